#pragma once
// The table component: one dBase file opened by folder and file name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"

namespace db {

class FlushBatch;
class TableFile;  // the open file, its indexes and locks
struct MasterLink;

class Table : public DataSet {
 public:
  Table();
  explicit Table(std::string componentName);
  ~Table() override;

  // Settable while closed.
  void setFolder(const std::string& folder);
  const std::string& folder() const { return folder_; }
  void setTableName(const std::string& fileName);
  const std::string& tableName() const { return tableName_; }
  // folder + table name, resolved without regard to letter case.
  std::string path() const;
  bool exists() const;
  void setExclusive(bool exclusive);
  bool exclusive() const { return exclusive_; }
  void setReadOnly(bool readOnly);
  bool readOnly() const;

  // Index tags of the table. The file keeps no index (we write no .MDX; one written elsewhere
  // is retired on the first write, see the README): whoever creates or opens the table tells
  // it its tags, settable while closed (the data modules set their design-time indexes), and
  // each tag is built from the data in memory when first used and kept right under every
  // insert, edit and delete, here and in other processes. Character keys go by the Polish
  // collation (collation.h), numeric keys by value, date keys by date; equal keys stay in
  // record order.
  void setIndexDefs(std::vector<IndexDef> defs);
  // Active index tag by name ("" for record order). May be changed while open; a tag that is
  // not among the index definitions throws db::Error (on open when set while closed).
  void setIndexName(const std::string& tag);
  const std::string& indexName() const { return indexName_; }
  std::vector<IndexDef> indexDefs() const;

  // Shared opens: rows another process appended are taken in when the cursor moves past the
  // end (and by recordCount); its changes show at once (the file is read through a mapping),
  // and the indexes take them in before the next move or search, each search checking the
  // record it answers with. An open that is not read-only is refused (db::Error, Outside,
  // naming the table) when the table's name is a link to a file outside its folder (a link
  // within it is followed) or its file has a second link: whatever is written through the table
  // goes into a file of its own folder.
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
  // Goes to a physical record number.
  void setRecNo(int recordNumber);
  int recordCount() override;
  Bookmark bookmark() const override;
  void gotoBookmark(Bookmark b) override;
  void refresh() override;

  // edit() locks the record until post() or cancel() (or close); a record another open is
  // editing, or one deleted elsewhere, is a db::Error of kind RecordInUse. post() writes only
  // the fields the edit changed, over the record as it stands in the file; remove() takes the
  // record's lock for the moment of the delete.
  void edit() override;
  void insert() override;
  void append() override;
  void post() override;
  void cancel() override;
  void remove() override;

  bool locate(const std::string& fields, const std::vector<Value>& values,
              LocateOptions options = {}) override;

  // The next value of a counter field of the current row: locks the record (waiting at most
  // about five seconds, then db::Error of kind Locked), reads the field from the file, writes
  // it raised by one, unlocks and returns the new value. Two workstations never get one
  // number. Allowed in browse state and while this table edits the row (the edit keeps the
  // new value and posts only the fields it changed).
  std::int64_t nextNumber(const std::string& field);
  // Posts the row being inserted (after append or insert) with `field` set to one more than
  // the largest value among the table's rows (deleted rows not counted; 1 for an empty
  // table), the largest found and the row appended under the header lock, so that two
  // workstations numbering one table by its largest key never post one number. Returns it.
  std::int64_t postWithNextNumber(const std::string& field);
  // The same with the number at least `atLeast` (numbers of another table the row must stay
  // above); when the number would exceed `largestAllowed` nothing is posted, the row stays
  // being inserted and 0 is returned.
  std::int64_t postWithNextNumber(const std::string& field, std::int64_t atLeast,
                                  std::int64_t largestAllowed);

  // On the active index: exact key, or the first row whose key is not smaller.
  bool findKey(const Value& key);
  void findNearest(const Value& key);
  // Restricts the view to keys between low and high (inclusive) on the active index.
  void setRange(const Value& low, const Value& high);
  void cancelRange();

  // Shows only rows whose `detailField` equals the master's current `masterField`; an inserted
  // row takes that value.
  void setMasterSource(DataSource* master, const std::string& masterField,
                       const std::string& detailField);
  void clearMasterSource();

  void setShowDeleted(bool show);
  bool showDeleted() const;
  bool isDeleted() const;
  // Removes every row.
  void emptyTable();
  // 1 + the sum of the field widths of the open table.
  int recordSize() const;
  // Makes the posted writes durable.
  void flush();
  // The same within `batch`, beside other files: the writes go to the file now, and the
  // batch's wait() makes them durable (the table stays open until then).
  void flushIn(FlushBatch& batch);

  std::string rawField(int index) const override;
  void setRawField(int index, std::string_view bytes) override;
  // Sets every field of the record being edited or inserted from `bytes`, the fields' stored
  // bytes one after another, cut to the record or padded with spaces, as setRawField does.
  void setRawFields(std::string_view bytes);
  // A field of the row the cursor stands on is copied out of the file and the copy checked:
  // one that holds a NUL byte (what a cut leaves) is compared with the file, and fails naming
  // the table (db::Error, Damaged) when another program cut the row while it was read.
  std::string_view storedField(int index) const override;
  // The stored bytes of every field of the current record, one after another (as setRawFields
  // takes them), copied and checked as storedField's are; valid until the next call.
  std::string_view storedFields() const;
  std::string errorSource() const override;

 protected:
  void filterChanged() override;

 private:
  friend struct MasterLink;
  friend class UnitOfWork;
  // The open file (null while closed).
  TableFile* openFile() const;
  // Posts a modified edit, cancels an unmodified one (before moving, filtering, ...).
  void checkBrowseMode();
  void afterMove();
  void startNew();
  void masterChanged();
  // The open of the file at `p` that may write into it: refused (db::Error, Outside) when its
  // name is a link out of the table's folder or its file has a second link, wherever that
  // may lie, so that nothing written through the table goes into another company's file.
  std::unique_ptr<TableFile> openForWriting(const std::string& p) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string folder_;
  std::string tableName_;
  std::string indexName_;
  bool exclusive_ = false;
};

// Appends every row of `source` to `target`, fields matched by position; fields beyond the
// shorter layout stay blank. Both are opened when closed and left as found. A text longer
// than its target field is cut, or with TextOverflow::Fail stops the move with an Error (the
// rows appended before it stay).
enum class TextOverflow { Cut, Fail };
void batchMoveAppend(DataSet& source, Table& target, TextOverflow overflow = TextOverflow::Cut);

}  // namespace db
