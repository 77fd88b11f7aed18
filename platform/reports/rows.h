#pragma once
// The rows a report walks: a cursor with named fields. A db::DataSet is adapted by rowsOf();
// any other source (a list built in memory) implements the interface directly.
#include <memory>
#include <string>

#include "platform/core/currency.h"

namespace db {
class DataSet;
}

namespace rep {

class Rows {
 public:
  virtual ~Rows() = default;
  virtual void first() = 0;
  // Past the last row eof() turns true and the last row stays current, as on a data set.
  virtual void next() = 0;
  virtual void prior() = 0;
  virtual bool eof() const = 0;
  virtual bool isEmpty() = 0;
  virtual bool hasField(const std::string& field) = 0;
  // Field text (as the table layer gives it), the text a control shows (display format
  // applied), the number and the money value of a field of the current row.
  virtual std::string text(const std::string& field) = 0;
  virtual std::string displayText(const std::string& field) = 0;
  virtual double number(const std::string& field) = 0;
  virtual core::Currency currency(const std::string& field) = 0;
};

// One row without fields: the detail band of a printout made of fixed pages (title, detail,
// summary, one page each) prints once.
class SingleRow : public Rows {
 public:
  void first() override { eof_ = false; }
  void next() override { eof_ = true; }
  void prior() override { eof_ = false; }
  bool eof() const override { return eof_; }
  bool isEmpty() override { return false; }
  bool hasField(const std::string&) override { return false; }
  std::string text(const std::string&) override { return {}; }
  std::string displayText(const std::string&) override { return {}; }
  double number(const std::string&) override { return 0; }
  core::Currency currency(const std::string&) override { return {}; }

 private:
  bool eof_ = false;
};

// Rows over a data set (not owned; it must stay open while the report runs).
std::unique_ptr<Rows> rowsOf(db::DataSet& dataSet);

}  // namespace rep
