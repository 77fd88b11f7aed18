#pragma once
// An index tag kept in memory: the keys of one field in ascending order, rows with equal keys
// in record order. Character keys go by the tables' Polish collation (collation.h), numeric
// keys by value, date keys by date; a blank key sorts first. The keys of one field all have
// one width (keyWidth).
//
// The entries filed when the tag is built from the whole table lie in one sorted array, the
// base: what each record was filed under in one buffer in record order, the record numbers in
// key order beside it. A text tag's base keeps the texts themselves (a third of their keys'
// width) and compares them by the collation as their keys compare; a position writes a base
// entry's key out when it is read. The other tags' bases keep the keys. The base holds its own
// copy, never the record in the file, so that its order stands while another program changes
// a record until this one takes the change in.
// An entry put after the build goes to a small ordered tree, the overlay, and the base entry
// its record had is marked dead (put back to life when the record takes its old key again);
// searches and steps merge the two. When the overlay or the dead entries outgrow a share of
// the base, all of it becomes one base again.
//
// What a read may change: the entries of deferred appends (deferAppends) wait in a list until
// the tag is next read, and the first read files them, which may merge the overlay into the
// base. That is the one change a const member makes (fileDeferredForRead); every other change
// goes through build, put, eraseRecord and clear.
//
// What a step costs: a step between two changes is constant time (the next live base entry is
// found 64 dead marks at a time). After a change of the entries a position finds its record
// again on its next use: a record in the base by its base position, plus a search of the
// overlay (O(log of the overlay)); a record in the overlay by its entry, plus a binary search
// of the base (O(log n)). A put or a removal costs a tree insert or a dead mark, and a merge
// (O(n)) comes once the overlay or the dead marks pass 1024 + n/16 of them, so that it costs a
// constant per change. Filing k deferred appends costs their sort (O(k)) and k tree inserts, or
// one merge when they would outgrow the overlay; the deferred entries lie in one buffer.
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/dbase/beside.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/value.h"

namespace db {

class KeyIndex {
 public:
  // An entry as a search or a step sees it; the key lies in the tag or in the position that
  // gave it, and is read before either next changes.
  struct Entry {
    std::string_view key;
    std::uint32_t recno = 0;
  };
  // The tag's order: by key (bytes), equal keys by record number.
  static bool less(std::string_view ak, std::uint32_t ar, std::string_view bk, std::uint32_t br) {
    const int c = ak.compare(bk);
    return c < 0 || (c == 0 && ar < br);
  }
  static bool less(const Entry& a, const Entry& b) { return less(a.key, a.recno, b.key, b.recno); }

 private:
  struct OverlayEntry {
    std::string key;
    std::uint32_t recno;
  };
  // A base entry looked for in the overlay, by what the base keeps of its key.
  struct BaseProbe {
    const KeyIndex* index;
    std::string_view slot;
    std::uint32_t recno;
  };
  struct OverlayLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return less(a.key, a.recno, b.key, b.recno);
    }
    bool operator()(const OverlayEntry& a, const BaseProbe& b) const {
      const int c = b.index->compareSlot(b.slot, a.key);
      return c > 0 || (c == 0 && a.recno < b.recno);
    }
    bool operator()(const BaseProbe& a, const OverlayEntry& b) const {
      return a.index->lessSlot(a.slot, a.recno, b.key, b.recno);
    }
  };
  using Overlay = std::set<OverlayEntry, OverlayLess>;

 public:
  // Memory of the base and of the sort that orders it, zeroed. A large one is a mapping of
  // anonymous memory: from 1 MiB in huge pages, aligned, where the system has them, so that
  // taking in its pages costs a fault of each 2 MiB rather than of each 4 KiB (which the
  // anonymous memory of the heap costs); the huge page that the bytes it keeps end in comes in
  // small pages, so that it holds no more than those bytes take. A small one (the few rows a
  // tag files after an append) comes from the heap, since a mapping costs system calls of its own.
  class KeyBuffer {
   public:
    KeyBuffer() = default;
    // `filled`: its pages taken in advance; otherwise as they are first written (or by fill()).
    // `kept`: the bytes a later shrink keeps (0: all of them).
    explicit KeyBuffer(size_t bytes, bool filled = true, size_t kept = 0);
    KeyBuffer(KeyBuffer&& other) noexcept { swap(other); }
    KeyBuffer& operator=(KeyBuffer&& other) noexcept {
      KeyBuffer gone(std::move(*this));
      swap(other);
      return *this;
    }
    ~KeyBuffer();
    char* get() const { return data_; }
    size_t size() const { return bytes_; }
    // Takes in every page of the first `bytes` not taken yet (as zeros); a page written meanwhile
    // stays as written.
    void fill(size_t bytes) const;
    void fill() const { fill(bytes_); }
    // Gives back the memory past the first `bytes`, but for the rest of the page they end in,
    // which stays whole: a huge page split costs a fault of each of its small pages when they
    // are next read, and the system frees the rest of it only when it runs short. Shrunk to the
    // `kept` it was made with, it ends within a small page of them.
    void shrink(size_t bytes);

   private:
    void swap(KeyBuffer& other) noexcept {
      std::swap(data_, other.data_);
      std::swap(bytes_, other.bytes_);
      std::swap(mapped_, other.mapped_);
      std::swap(huge_, other.huge_);
      std::swap(smallFrom_, other.smallFrom_);
      std::swap(smallTo_, other.smallTo_);
    }
    char* data_ = nullptr;
    size_t bytes_ = 0;
    size_t mapped_ = 0;  // the length of the mapping; 0 for memory of the heap
    bool huge_ = false;
    size_t smallFrom_ = 0, smallTo_ = 0;  // of a huge one: the stretch it has in small pages
  };

  // A position in the tag: at the entry of one record, or at the end. It stays at that
  // record's entry while the tag changes (the entry of another record put or removed, the
  // overlay merged into the base): it finds its place again on its next use. Two positions
  // are equal when they are at one record's entry (each record has one).
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    Iter() = default;
    // A copy writes a base entry's key out again when it is read, so that no position's key
    // lies in another position.
    Iter(const Iter& other) { *this = other; }
    Iter& operator=(const Iter& other);
    const Entry& operator*() const {
      settle();
      showKey();
      return entry_;
    }
    const Entry* operator->() const { return &**this; }
    // The record of the entry, without writing a text's key out.
    std::uint32_t recno() const {
      settle();
      return entry_.recno;
    }
    Iter& operator++();
    Iter& operator--();
    friend bool operator==(const Iter& a, const Iter& b) {
      return a.entry_.recno == b.entry_.recno;
    }

   private:
    friend class KeyIndex;
    void settle() const;
    void showKey() const {
      if (text_ && entry_.key.empty()) index_->writeOut(text_, key_), entry_.key = key_;
    }

    const KeyIndex* index_ = nullptr;
    mutable std::uint64_t version_ = 0;
    // The first live base entry and the first overlay entry not before this one; the entry
    // is the smaller of the two.
    mutable std::uint32_t base_ = 0;
    mutable Overlay::const_iterator over_;
    mutable bool onBase_ = false;
    mutable Entry entry_;  // record 0 at the end
    // At a text tag's base entry: its text, and its key once written out (entry_.key then).
    mutable const char* text_ = nullptr;
    mutable std::string key_;
  };

  KeyIndex(IndexDef def, int fieldIndex, FieldDef field, int offset);

  const IndexDef& def() const { return def_; }
  int fieldIndex() const { return fieldIndex_; }
  const FieldDef& field() const { return field_; }

  // The width of every key of `field`, and the key of its stored bytes written at `out`.
  static size_t keyWidth(const FieldDef& field);
  static void writeKey(const FieldDef& field, std::string_view stored, char* out);
  // The sortable key of a field's stored bytes, and of a whole record image.
  static std::string keyOf(const FieldDef& field, std::string_view stored);
  std::string keyOfRecord(const char* record) const {
    return keyOf(field_, std::string_view(record + offset_, field_.width));
  }
  // The key a value searches for (texts padded to the field's width); throws db::Error
  // (naming `source`) when the value cannot be a key of this field.
  static std::string keyOfValue(const FieldDef& field, const Value& value,
                                const std::string& source);

  // Whether the tag was built from the whole table (finishBuild); the table keeps a tag right
  // under its changes from then on.
  bool built() const { return built_; }

  // Reading the tag files the entries of deferred appends first.
  Iter begin() const;
  Iter end() const;
  // The first entry not before (key, recno), and the first after it.
  Iter lowerBound(std::string_view key, std::uint32_t recno) const;
  Iter upperBound(std::string_view key, std::uint32_t recno) const;
  // The entry of record `recno`, or end().
  Iter entryOf(std::uint32_t recno) const;
  // The key record `recno` is filed under, if it has an entry.
  std::optional<std::string> filedKey(std::uint32_t recno) const;
  // The number of entries.
  size_t size() const;

  // Fills the tag from records 1..n, each record's image given once (the tags of a table are
  // built in one reading of it): start(n), row(r, image) for r = 1..m in any order, finish(m)
  // with m <= n the records given.
  void startBuild(std::uint32_t records);
  void buildRow(std::uint32_t recno, const char* record) {
    writeSlot(record, keys_ + static_cast<size_t>(recno - 1) * slot_);
  }
  void finishBuild(std::uint32_t records);
  // A build that could not be finished: the tag is empty and not built.
  void abandonBuild() {
    clear();
    built_ = false;
  }
  void clear();
  // Adds record `recno` under `key` (of keyWidth), replacing the entry the record had.
  void put(std::string key, std::uint32_t recno);
  // Adds record `recno` under the key its image `record` holds; a deferred append is noted
  // without a key of its own on the heap.
  void putRecord(std::uint32_t recno, const char* record);
  // Removes the entry of record `recno`, whatever key it was filed under.
  void eraseRecord(std::uint32_t recno);
  // Whether `e` is filed under the key its record `record` holds now.
  bool filedRight(const Entry& e, const char* record) const;
  // The same for the entry at `it`, and whether position `a` stands before `b` (as
  // less(*a, *b)): without writing a text's key out, which a walk would pay at every step.
  bool filedRight(const Iter& it, const char* record) const;
  bool before(const Iter& a, const Iter& b) const;
  // Whether record `recno` has an entry under the key its image `record` holds.
  bool filedRight(std::uint32_t recno, const char* record) const;

  // While deferring, a record put past every record the tag holds (an append) is only noted;
  // the noted entries are sorted and filed in one pass when the tag is next read or the
  // deferring ends, so a batch of appends does not pay a tree insert per row.
  void deferAppends(bool on) {
    deferring_ = on;
    if (!on) fileDeferred();
  }
  // Whether entries of appends wait to be filed.
  bool hasDeferred() const { return !deferredRecnos_.empty(); }

 private:
  // An entry in the base's form: what a record is filed under as the base keeps it.
  struct Slotted {
    std::string_view slot;
    std::uint32_t recno;
  };
  static constexpr std::uint32_t kNoBase = UINT32_MAX;

  // What the base keeps of record `recno`'s key: its text (a text tag) or its key.
  std::string_view baseSlot(std::uint32_t recno) const {
    return {keys_ + static_cast<size_t>(recno - 1) * slot_, slot_};
  }
  void writeSlot(const char* record, char* out) const;
  // The part of a key the base keeps, and the key of what the base keeps written at `out`.
  std::string_view slotOf(std::string_view key) const {
    return keepsTexts_ ? key.substr(2 * slot_ + 2) : key;
  }
  void writeOut(const char* slot, std::string& out) const;
  // The sign of a slot's key against a key, and against another slot's key.
  int compareSlot(std::string_view slot, std::string_view key) const {
    if (keepsTexts_) return compareTextSlot(slot, key);
    const int c = slot.compare(key);
    return (c > 0) - (c < 0);
  }
  int compareTextSlot(std::string_view slot, std::string_view key) const;
  int compareSlots(std::string_view a, std::string_view b) const;
  bool lessSlot(std::string_view slot, std::uint32_t r, std::string_view key,
                std::uint32_t recno) const {
    const int c = compareSlot(slot, key);
    return c < 0 || (c == 0 && r < recno);
  }
  // Whether `slot` is what the base would keep of the key record image `record` holds.
  bool slotMatches(std::string_view slot, const char* record) const;
  // Whether a put of record `recno` is an append that waits among the deferred ones.
  bool defers(std::uint32_t recno) const;
  bool inBase(std::uint32_t recno) const {
    return recno < basePos_.size() && basePos_[recno] != kNoBase && !dead(basePos_[recno]);
  }
  std::uint32_t baseSize() const { return static_cast<std::uint32_t>(order_.size()); }
  bool dead(std::uint32_t p) const { return dead_[p >> 6] >> (p & 63) & 1; }
  void markDead(std::uint32_t p, bool on) {
    const std::uint64_t bit = std::uint64_t(1) << (p & 63);
    dead_[p >> 6] = on ? dead_[p >> 6] | bit : dead_[p >> 6] & ~bit;
  }
  // The first live base position from `p` on (the base's size when none), and the last live
  // one before `p` (kNoBase when none), found a word of marks at a time.
  std::uint32_t liveFrom(std::uint32_t p) const;
  std::uint32_t liveBefore(std::uint32_t p) const;
  // The first base position whose entry is not before (after: is after) (key, recno).
  std::uint32_t baseBound(std::string_view key, std::uint32_t recno, bool after) const;
  Iter at(std::uint32_t base, Overlay::const_iterator over) const;
  void place(const Iter& it) const;
  void reseek(const Iter& it) const;
  // Takes the entry of `recno` out (the base one marked dead); false when it had none.
  bool takeOut(std::uint32_t recno);
  size_t overlayLimit() const;
  bool outgrown() const;
  // One base of the live base entries, the overlay and `noted` (sorted, records past all).
  void merge(const std::vector<Slotted>& noted);
  void fileDeferred();
  // The change a read makes: the deferred entries filed before the read looks at the entries.
  // The tags belong to their table, never const themselves, so the read may file them.
  void fileDeferredForRead() const {
    if (!deferredRecnos_.empty()) const_cast<KeyIndex*>(this)->fileDeferred();
  }

  IndexDef def_;
  int fieldIndex_;
  FieldDef field_;
  int offset_;
  size_t width_;
  bool keepsTexts_;                   // the base keeps texts, not keys
  size_t slot_;                       // the bytes the base keeps of a key
  // A run of numbers of the base: in its block, or in memory of its own once it has outgrown
  // the room it has there.
  template <typename T>
  class Numbers {
   public:
    // `size` numbers at `at`, in memory that the tag holds, with room for `room` there.
    void place(T* at, size_t size, size_t room) {
      own_ = KeyBuffer();
      data_ = at;
      size_ = size;
      room_ = room;
    }
    void clear() { place(nullptr, 0, 0); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() const { return data_; }
    T* end() const { return data_ + size_; }
    T& operator[](size_t i) const { return data_[i]; }
    // The numbers past the present ones `fill`; past its room in memory of its own.
    void resize(size_t n, T fill);

   private:
    T* data_ = nullptr;
    size_t size_ = 0;
    size_t room_ = 0;
    KeyBuffer own_;
  };

  // The base lies in one block (see Layout in key_index.cpp): the slots, the order, the
  // positions and the dead marks, so that a build takes in one mapping's pages; while a tag is
  // built the sort's work follows them there (from sortAt_), given back once it is ordered.
  KeyBuffer block_;
  char* keys_ = nullptr;              // the base slot of record r at (r - 1) * slot_
  std::uint32_t keySlots_ = 0;        // records the block has slots for
  size_t sortAt_ = 0;
  // During a build of many rows the thread that takes in the block's pages beside the reading of
  // the rows (see startBuild). Declared after the block, so that it has ended before it goes.
  std::unique_ptr<detail::Pieces> filling_;
  void endFilling() { filling_.reset(); }
  Numbers<std::uint32_t> order_;    // the base's records in key order
  Numbers<std::uint64_t> dead_;     // a bit by base position
  std::uint32_t deadCount_ = 0;
  Numbers<std::uint32_t> basePos_;  // by record: its base position, or kNoBase
  Overlay overlay_;
  std::unordered_map<std::uint32_t, Overlay::iterator> overlayOf_;
  // Appends noted, records in ascending order: their slots one after another.
  std::string deferredSlots_;
  std::vector<std::uint32_t> deferredRecnos_;
  std::uint64_t version_ = 1;  // bumps with every change of the entries
  bool deferring_ = false;
  bool built_ = false;
};

}  // namespace db
