#pragma once
// The data set: a cursor over rows with named fields, edit states and listeners. Tables and
// queries are data sets; data-aware controls and reports bind to data sets through a
// DataSource.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/value.h"

namespace db {

class DataSet;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// One field of the current record. Owned by its data set; valid while the data set is open.
class Field {
 public:
  Field(DataSet& owner, int index, FieldDef def)
      : owner_(owner), index_(index), def_(std::move(def)) {}

  const std::string& name() const { return def_.name; }
  FieldType type() const { return def_.type; }
  int width() const { return def_.width; }
  int decimals() const { return def_.decimals; }
  int index() const { return index_; }
  const FieldDef& def() const { return def_; }
  DataSet& dataSet() const { return owner_; }

  // Text of the field (UTF-8, trailing blanks removed; numbers as plain text with a decimal
  // comma; dates "dd-MM-yyyy"; logical "T"/"F").
  std::string asString() const;
  void setAsString(const std::string& value);
  double asFloat() const;
  void setAsFloat(double value);
  core::Currency asCurrency() const;
  void setAsCurrency(core::Currency value);
  long long asInteger() const;
  void setAsInteger(long long value);
  core::Date asDate() const;
  void setAsDate(core::Date value);
  bool asBoolean() const;
  void setAsBoolean(bool value);
  Value asValue() const;
  void setValue(const Value& value);
  // Takes the value of `source` (a field of another data set) as setValue(source.asValue())
  // would; a date, and a text of the same width, is taken as its stored bytes, without
  // decoding it.
  void assign(const Field& source);
  // Blank in the file.
  bool isNull() const;
  void clear();

  // Persistent field formats: the mask used to show the value and to edit it
  // (core::formatFloat masks for numbers).
  std::string displayFormat;
  std::string editFormat;
  std::string displayLabel;
  // Text as a control shows it (displayFormat applied), or as an edit shows it (editFormat).
  std::string displayText() const;
  std::string editText() const;

 private:
  // The value of the stored bytes `raw` as each reader gives it.
  std::string decodeString(std::string_view raw) const;
  double decodeFloat(std::string_view raw) const;
  core::Date decodeDate(std::string_view raw) const;

  DataSet& owner_;
  int index_;
  FieldDef def_;
};

class DataSetListener {
 public:
  virtual ~DataSetListener() = default;
  // Opened, closed, scrolled, refreshed, filtered, re-sorted: everything shown may differ.
  virtual void dataSetChanged(DataSet&) {}
  // A field of the current record changed (nullptr: the whole record).
  virtual void recordChanged(DataSet&, const Field*) {}
  virtual void stateChanged(DataSet&) {}
  // The data set is being destroyed: forget it.
  virtual void dataSetDestroyed(DataSet&) {}
};

struct LocateOptions {
  bool caseInsensitive = false;
  bool partialKey = false;
};

using Bookmark = long long;  // physical record number, 0 for none

class DataSet {
 public:
  DataSet() = default;
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;
  virtual ~DataSet();

  // A name for messages (the component name, "bKonfig").
  std::string name;
  // Free integer the system's code uses as a counter or mode.
  int Tag = 0;

  virtual void open() = 0;
  virtual void close() = 0;
  bool active() const { return state_ != DataSetState::Inactive; }
  DataSetState state() const { return state_; }

  // Cursor over the rows the filter, range and master link let through.
  virtual void first() = 0;
  virtual void last() = 0;
  virtual void next() = 0;
  virtual void prior() = 0;
  // Moves up to n rows (negative: back); returns how many were moved.
  virtual int moveBy(int n) = 0;
  virtual bool eof() const = 0;
  virtual bool bof() const = 0;
  virtual bool isEmpty() = 0;
  // Physical record number (1-based) of the current row, 0 when there is none.
  virtual int recNo() const = 0;
  // Number of rows visible through filter, range and master link.
  virtual int recordCount() = 0;
  virtual Bookmark bookmark() const = 0;
  virtual void gotoBookmark(Bookmark b) = 0;
  // Re-reads the current view (rows another process appended or changed).
  virtual void refresh() = 0;

  // Editing. post() writes at once; cancel() drops the changes; remove() deletes the row.
  virtual void edit() = 0;
  virtual void insert() = 0;
  virtual void append() = 0;
  virtual void post() = 0;
  virtual void cancel() = 0;
  virtual void remove() = 0;

  // Fields by position and by name (case-insensitive). fieldByName throws db::Error when absent.
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  Field& field(int index) { return *fields_.at(index); }
  Field& fieldByName(const std::string& name);
  Field* findField(const std::string& name);
  bool fieldExists(const std::string& name) { return findField(name) != nullptr; }
  std::vector<FieldDef> fieldDefs() const;
  // Names the field objects of this opening: a value no other opening of any data set had,
  // 0 while closed. Code that keeps Field pointers from one call to the next checks it.
  std::uint64_t fieldsId() const { return fieldsId_; }

  // Filter text in the engine's expression language, and whether it applies.
  void setFilter(const std::string& expression);
  const std::string& filter() const { return filter_; }
  void setFiltered(bool on);
  bool filtered() const { return filtered_; }

  // Locates the first row whose fields (names separated by ";") equal the values.
  virtual bool locate(const std::string& fields, const std::vector<Value>& values,
                      LocateOptions options = {}) = 0;

  // Data-aware controls stop following the cursor while disabled (a search moves it
  // through many rows); enabling again notifies them once.
  void disableControls() { ++controlsDisabled_; }
  void enableControls();
  bool controlsDisabled() const { return controlsDisabled_ > 0; }

  void addListener(DataSetListener* listener);
  void removeListener(DataSetListener* listener);

  // Event hooks of the system's code.
  std::function<void(DataSet&)> beforePost;
  std::function<void(DataSet&)> afterPost;
  std::function<void(DataSet&)> afterScroll;
  std::function<void(DataSet&)> onNewRecord;
  std::function<void(DataSet&)> beforeDelete;
  std::function<void(DataSet&)> afterOpen;
  std::function<void(DataSet&)> beforeClose;

  // Raw field text of the current record buffer, as stored (Windows-1250 bytes, padded).
  // Field reads and writes go through these; setRawField cuts `bytes` to the field's width or
  // pads them with blanks.
  virtual std::string rawField(int index) const = 0;
  virtual void setRawField(int index, std::string_view bytes) = 0;
  // The same bytes as one state of the data set's file held them, valid until the next call
  // (or until the cursor moves or the record changes): a table copies them out of its file and
  // checks the copy, since another program may cut the file while they are read (see Table).
  // Field reads take this way.
  virtual std::string_view storedField(int index) const {
    storedCopy_ = rawField(index);
    return storedCopy_;
  }

  // What an error of this data set names: the file of a table, else the component name.
  virtual std::string errorSource() const { return name; }

  // Formats of a persistent field object, kept while the data set is closed and given to the
  // field of that name each time it opens (field objects live only while open).
  void setFieldFormat(const std::string& fieldName, const std::string& displayFormat,
                      const std::string& editFormat = {}, const std::string& displayLabel = {});

 protected:
  // Creates the field objects of an opened layout (with the persistent formats).
  void buildFields(const std::vector<FieldDef>& defs);
  void clearFields();
  void setState(DataSetState state);
  void notifyDataSetChanged() {
    if (!listeners_.empty() && !controlsDisabled()) tellDataSetChanged();
  }
  void tellDataSetChanged();
  void notifyRecordChanged(const Field* field);
  // Called by setFilter/setFiltered so the concrete data set re-applies the filter.
  virtual void filterChanged() = 0;

  std::vector<std::unique_ptr<Field>> fields_;
  std::string filter_;
  bool filtered_ = false;

 private:
  struct FieldFormat {
    std::string displayFormat, editFormat, displayLabel;
  };
  std::map<std::string, FieldFormat> formats_;       // by upper-case field name
  std::unordered_map<std::string, int> fieldIndex_;  // upper-case name -> position
  std::uint64_t fieldsId_ = 0;
  mutable std::string storedCopy_;
  DataSetState state_ = DataSetState::Inactive;
  int controlsDisabled_ = 0;
  std::vector<DataSetListener*> listeners_;
};

// Links data-aware controls and detail tables to a data set.
class DataSource {
 public:
  explicit DataSource(DataSet* set = nullptr) : dataSet(set) {}
  DataSet* dataSet = nullptr;
  bool enabled = true;
  std::string name;
};

}  // namespace db
