#pragma once
// The link of a data-aware control to one field of a data source: it follows the data set
// (opened, scrolled, edited, closed) and writes the control's value into the record buffer.
// The file sees the value only when the data set posts.
#include <functional>
#include <string>

#include "platform/dbase/dataset.h"

namespace ui {

class FieldLink : public db::DataSetListener {
 public:
  explicit FieldLink(std::function<void()> refresh);
  ~FieldLink() override;
  FieldLink(const FieldLink&) = delete;
  FieldLink& operator=(const FieldLink&) = delete;

  void bind(db::DataSource* source, const std::string& fieldName);
  db::DataSource* dataSource() const { return source_; }
  const std::string& fieldName() const { return fieldName_; }
  // The data set behind the source (follows a source pointed elsewhere), nullptr when none.
  db::DataSet* dataSet();
  // The field of the current record; nullptr while the data set is closed, the source is
  // disabled or the field is absent.
  db::Field* field();

  // The control never changes the field.
  bool readOnly = false;
  // Puts a browsing data set into edit state; false when the field cannot be changed now.
  bool startEdit();
  // Writes through `change` (without refreshing the writing control); false when the value
  // is refused (a text that is not a number or a date) or the field cannot be changed.
  bool write(const std::function<void(db::Field&)>& change);
  // Asks the control to show the field again.
  void refresh();

  void dataSetChanged(db::DataSet&) override { refresh(); }
  void recordChanged(db::DataSet&, const db::Field* changed) override;
  void stateChanged(db::DataSet&) override { refresh(); }
  void dataSetDestroyed(db::DataSet&) override;

 private:
  void attach(db::DataSet* set);

  std::function<void()> refresh_;
  db::DataSource* source_ = nullptr;
  db::DataSet* attached_ = nullptr;
  std::string fieldName_;
  bool writing_ = false;
};

}  // namespace ui
