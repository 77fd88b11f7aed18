/*
 * Lets a report read a database set through the Rows interface by forwarding each call to the set,
 * keeping no row or position of its own.
 */
#include "platform/dbase/dataset.h"
#include "platform/reports/rows.h"

namespace rep {

namespace {

class DataSetRows : public Rows {
 public:
  explicit DataSetRows(db::DataSet& set) : set_(set) {}
  void first() override { set_.first(); }
  void next() override { set_.next(); }
  void prior() override { set_.prior(); }
  bool eof() const override { return set_.eof(); }
  bool isEmpty() override { return set_.isEmpty(); }
  // An absent field shows as a null pointer from the lookup, which gives false here.
  bool hasField(const std::string& field) override { return set_.findField(field) != nullptr; }
  std::string text(const std::string& field) override { return set_.fieldByName(field).asString(); }
  std::string displayText(const std::string& field) override {
    return set_.fieldByName(field).displayText();
  }
  double number(const std::string& field) override { return set_.fieldByName(field).asFloat(); }
  core::Currency currency(const std::string& field) override {
    return set_.fieldByName(field).asCurrency();
  }

 private:
  // Borrowed, not owned: the set must outlive this object. Moving through the rows moves the set's
  // own cursor, so two adapters over one set disturb each other.
  db::DataSet& set_;
};

}  // namespace

std::unique_ptr<Rows> rowsOf(db::DataSet& dataSet) {
  return std::make_unique<DataSetRows>(dataSet);
}

}  // namespace rep
