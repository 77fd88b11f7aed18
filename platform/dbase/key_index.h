#pragma once
// An index tag kept in memory: the keys of one field in ascending order, rows with equal keys
// in record order. Character keys go by the tables' Polish collation (collation.h), numeric
// keys by value, date keys by date; a blank key sorts first.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/schema.h"
#include "platform/dbase/value.h"

namespace db {

class KeyIndex {
 public:
  struct Entry {
    std::string key;
    std::uint32_t recno;
  };
  struct Less {
    bool operator()(const Entry& a, const Entry& b) const {
      int c = a.key.compare(b.key);
      return c < 0 || (c == 0 && a.recno < b.recno);
    }
  };
  using Set = std::set<Entry, Less>;
  using Iter = Set::const_iterator;

  KeyIndex(IndexDef def, int fieldIndex, FieldDef field, int offset)
      : def_(std::move(def)), fieldIndex_(fieldIndex), field_(std::move(field)), offset_(offset) {}

  const IndexDef& def() const { return def_; }
  int fieldIndex() const { return fieldIndex_; }
  const FieldDef& field() const { return field_; }

  // The sortable key of a field's stored bytes, and of a whole record image.
  static std::string keyOf(const FieldDef& field, std::string_view stored);
  std::string keyOfRecord(const char* record) const {
    return keyOf(field_, std::string_view(record + offset_, field_.width));
  }
  // The key a value searches for (texts padded to the field's width); throws db::Error
  // (naming `source`) when the value cannot be a key of this field.
  static std::string keyOfValue(const FieldDef& field, const Value& value,
                                const std::string& source);

  bool built = false;
  // The entries in order; the entries of deferred appends are filed first.
  const Set& entries() const {
    if (!deferred_.empty()) fileDeferred();
    return entries_;
  }

  // Fills the tag from entries of records 1..n in any order.
  void assign(std::vector<Entry> all);
  void clear();
  // Adds record `recno` under `key`, replacing the entry the record had.
  void put(std::string key, std::uint32_t recno);
  // Removes the entry of record `recno`, whatever key it was filed under.
  void eraseRecord(std::uint32_t recno);
  // Whether `e` is filed under the key its record `record` holds now.
  bool filedRight(const Entry& e, const char* record) const;
  // The entry of record `recno`, or entries().end().
  Iter entryOf(std::uint32_t recno) const {
    if (!deferred_.empty()) fileDeferred();
    return recno < byRecord_.size() ? byRecord_[recno] : entries_.end();
  }

  // While deferring, a record put past every record the tag holds (an append) is only noted;
  // the noted entries are sorted and filed in one pass when the tag is next read or the
  // deferring ends, so a batch of appends does not pay a tree insert per row.
  void deferAppends(bool on) {
    deferring_ = on;
    if (!on) fileDeferred();
  }
  // Whether entries of appends wait to be filed.
  bool hasDeferred() const { return !deferred_.empty(); }

 private:
  void fileDeferred() const;

  // Mutable: a read of the tag files the deferred entries first.
  mutable Set entries_;
  mutable std::vector<Iter> byRecord_;   // entry of each record number (end() for none)
  mutable std::vector<Entry> deferred_;  // appends noted, records in ascending order
  bool deferring_ = false;
  IndexDef def_;
  int fieldIndex_;
  FieldDef field_;
  int offset_;
};

}  // namespace db
