#pragma once
// Local-SQL queries over table files: SELECT from quoted file paths with WHERE, ORDER BY,
// UNION and UNION ALL, parameters by position.
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"

namespace db {

class Query : public DataSet {
 public:
  Query();
  explicit Query(std::string componentName);
  ~Query() override;

  // The SQL text, in lines as the system's code adds them.
  std::vector<std::string> sql;
  void clearSql() { sql.clear(); }
  void addSql(const std::string& line) { sql.push_back(line); }
  // Parameters in the order they stand in the text (":FromDate", ":Szukaj_ZakresDaty.FromDate").
  void setParam(int index, const Value& value);
  void setParam(const std::string& name, const Value& value);
  int paramCount();
  // A live result (editing a row of a one-table result writes the table).
  bool requestLive = false;

  void prepare();
  void unprepare();
  void open() override;
  void close() override;

  void first() override;
  void last() override;
  void next() override;
  void prior() override;
  int moveBy(int n) override;
  bool eof() const override;
  bool bof() const override;
  bool isEmpty() override;
  int recNo() const override;
  int recordCount() override;
  Bookmark bookmark() const override;
  void gotoBookmark(Bookmark b) override;
  void refresh() override;

  void edit() override;
  void insert() override;
  void append() override;
  void post() override;
  void cancel() override;
  void remove() override;

  bool locate(const std::string& fields, const std::vector<Value>& values,
              LocateOptions options = {}) override;

  std::string rawField(int index) const override;
  void setRawField(int index, std::string_view bytes) override;

 protected:
  void filterChanged() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace db
