#include "platform/dbase/key_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/mman.h>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/codec.h"
#include "platform/dbase/collation.h"
#include "platform/dbase/error.h"

namespace db {

namespace {

// A number's key: nine bytes that compare as the numbers do. A number of a field of at most
// four decimals is an amount, read from its digits as Field::asCurrency reads it: a lead byte 2
// and its ten-thousandths, so that amounts a double cannot tell apart (922 337 203 685 477,5806
// and ,5807) keep their order and a search finds the one it names. A number past the range of
// an amount goes by its double, with the lead byte 1 below the amounts and 3 above them; every
// number of a field of more decimals goes by its double with the lead byte 1.
bool amountField(const FieldDef& field) {
  return field.decimals <= 4;
}

void writeKeyBits(char lead, std::uint64_t bits, char* out) {
  out[0] = lead;
  for (int i = 0; i < 8; ++i) out[1 + i] = static_cast<char>((bits >> (56 - 8 * i)) & 0xFF);
}

void writeAmountKey(core::Currency c, char* out) {
  writeKeyBits('\2', static_cast<std::uint64_t>(c.raw()) ^ (std::uint64_t(1) << 63), out);
}

// `amounts`: whether the field's numbers are amounts, so that this one lies past their range.
void writeNumberKey(double v, bool amounts, char* out) {
  if (v == 0.0) v = 0.0;  // -0 and 0 are one key
  std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const bool negative = bits & (std::uint64_t(1) << 63);
  bits = negative ? ~bits : bits | (std::uint64_t(1) << 63);
  writeKeyBits(amounts && !negative ? '\3' : '\1', bits, out);
}

constexpr size_t kNumberKeyWidth = 9;
constexpr size_t kDateKeyWidth = 8;

// The key of a number given as an amount or as a double.
std::string numberKey(const FieldDef& field, std::optional<core::Currency> amount, double v) {
  std::string key(kNumberKeyWidth, '\0');
  if (amountField(field)) {
    if (!amount) {
      try {
        amount = core::Currency::fromDouble(v);
      } catch (const std::out_of_range&) {
      }
    }
    if (amount) {
      writeAmountKey(*amount, key.data());
      return key;
    }
  } else if (amount) {
    v = amount->toDouble();  // a field of more decimals holds no amount
  }
  writeNumberKey(v, amountField(field), key.data());
  return key;
}

// A blank number: below every number's key (those begin with 1, 2 or 3).
const std::string kBlankNumber(kNumberKeyWidth, '\0');
// Whole numbers below this in magnitude are amounts.
constexpr long long kLargestWholeAmount = INT64_MAX / core::Currency::kScale;

// The order Less gives keys, equal keys kept in the order given: a radix sort on eight bytes
// of the keys at a time, taken as one number (a key that ends within them is padded with zero
// bytes), then within each run that agrees in those bytes: the keys ending there first, the
// shorter before the longer (it is the other's prefix), and the rest by their next eight bytes.
// Small runs are left to an insertion sort of the bytes past the ones they share.
// The keys lie in memory in another order than the refs, so those read next are fetched ahead.
struct KeyRef {
  std::uint64_t head;
  std::uint32_t size;
  std::uint32_t at;
};

// How far ahead of the ref at hand the keys are fetched.
constexpr std::ptrdiff_t kFetchAhead = 32;

// Asks for bytes [from, to) of `key` to be brought to the cache.
void fetchAhead(std::string_view key, size_t from, size_t to) {
  to = std::min(to, key.size());
  if (from >= to) return;
  for (size_t at = from; at < to; at += 64) __builtin_prefetch(key.data() + at);
  __builtin_prefetch(key.data() + to - 1);
}

// The keys to order, `tail` telling how many bytes at the end of a key determine all of it
// (a text's key ends with the text): two keys of one size are equal when those bytes are, and
// that is all a run of equal keys needs to read. 0 when no such bytes are known.
template <class KeyAt>
void orderKeys(const KeyAt& keyAt, size_t tail, KeyRef* first, KeyRef* last, size_t offset,
               std::unique_ptr<KeyRef[]>& spare) {
  const size_t n = static_cast<size_t>(last - first);
  if (n < 2) return;
  if (n < 48) {
    // By insertion, which meets equal keys (often all of a small run) once each.
    for (KeyRef* i = first + 1; i != last; ++i) {
      const KeyRef x = *i;
      const std::string_view k = keyAt(x.at).substr(offset);
      KeyRef* j = i;
      for (; j != first; --j) {
        const std::string_view p = keyAt((j - 1)->at).substr(offset);
        if (tail != 0 && k.size() == p.size() && k.size() >= tail &&
            std::memcmp(k.data() + k.size() - tail, p.data() + p.size() - tail, tail) == 0)
          break;
        if (!(k < p)) break;
        *j = *(j - 1);
      }
      *j = x;
    }
    return;
  }
  std::uint64_t differ = 0;
  for (KeyRef* it = first; it != last; ++it) {
    if (last - it > kFetchAhead) fetchAhead(keyAt((it + kFetchAhead)->at), offset, offset + 8);
    const std::string_view k = keyAt(it->at);
    std::uint64_t head = 0;
    if (offset + 8 <= k.size()) {
      std::memcpy(&head, k.data() + offset, 8);
      if constexpr (std::endian::native == std::endian::little) head = __builtin_bswap64(head);
    } else {
      for (size_t j = offset; j < offset + 8; ++j)
        head = head << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0u);
    }
    it->head = head;
    differ |= head ^ first->head;
  }
  // The bytes in which some keys differ; the others need no pass. Their counts are taken in
  // one reading: a pass only reorders the refs.
  int passes[8];
  int passCount = 0;
  for (int b = 0; b < 8; ++b)
    if ((differ >> (8 * b)) & 0xFF) passes[passCount++] = b;
  size_t start[8][256];
  for (int p = 0; p < passCount; ++p) std::fill(std::begin(start[p]), std::end(start[p]), 0);
  for (const KeyRef* it = first; it != last; ++it)
    for (int p = 0; p < passCount; ++p) ++start[p][(it->head >> (8 * passes[p])) & 0xFF];
  // Each pass moves the refs from one of the two arrays to the other.
  KeyRef* from = first;
  KeyRef* to = spare.get();
  for (int p = 0; p < passCount; ++p) {
    const int shift = 8 * passes[p];
    size_t at = 0;
    for (size_t& s : start[p]) at += std::exchange(s, at);
    for (size_t i = 0; i < n; ++i) to[start[p][(from[i].head >> shift) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != first) std::copy(from, from + n, first);
  const size_t end = offset + 8;
  KeyRef* ahead = first;  // the refs before it have their keys fetched
  for (KeyRef* i = first; i != last;) {
    KeyRef* j = i + 1;
    bool oneSize = true;
    for (; j != last && j->head == i->head; ++j) oneSize = oneSize && j->size == i->size;
    // Keys ending within these bytes by their length, before the longer ones.
    if (!oneSize)
      std::stable_sort(i, j, [end](const KeyRef& a, const KeyRef& b) {
        return std::min<size_t>(a.size, end + 1) < std::min<size_t>(b.size, end + 1);
      });
    for (KeyRef* until = last - j > kFetchAhead ? j + kFetchAhead : last; ahead < until; ++ahead)
      if (ahead->size > end)
        fetchAhead(keyAt(ahead->at),
                   tail != 0 && ahead->size - end > tail ? ahead->size - tail : end, ahead->size);
    KeyRef* longer = std::partition_point(i, j, [end](const KeyRef& r) { return r.size <= end; });
    orderKeys(keyAt, tail, longer, j, end, spare);
    i = j;
  }
}

// The positions 0..n-1 of keys `keyAt` in the tag's order, equal keys in the order of their
// positions, each plus `first`; `tail` as orderKeys takes it.
template <class KeyAt>
std::vector<std::uint32_t> keyOrder(std::uint32_t n, const KeyAt& keyAt, size_t tail,
                                    std::uint32_t first) {
  // Left unfilled: every ref is written before it is read.
  auto order = std::make_unique_for_overwrite<KeyRef[]>(n);
  auto spare = std::make_unique_for_overwrite<KeyRef[]>(n);
  for (std::uint32_t i = 0; i < n; ++i)
    order[i] = {0, static_cast<std::uint32_t>(keyAt(i).size()), i};
  orderKeys(keyAt, tail, order.get(), order.get() + n, 0, spare);
  std::vector<std::uint32_t> positions;
  positions.reserve(n);
  for (size_t i = 0; i < n; ++i) positions.push_back(order[i].at + first);
  return positions;
}

// The bytes at the end of a key of `field` that determine the whole key (orderKeys' tail).
size_t determiningTail(const FieldDef& field) {
  return field.type == FieldType::Character ? static_cast<size_t>(std::max(field.width, 0)) : 0;
}

}  // namespace

KeyIndex::KeyIndex(IndexDef def, int fieldIndex, FieldDef field, int offset)
    : def_(std::move(def)),
      fieldIndex_(fieldIndex),
      field_(std::move(field)),
      offset_(offset),
      width_(keyWidth(field_)) {}

KeyIndex::KeyBuffer::KeyBuffer(size_t bytes) {
  if (bytes == 0) return;
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(p);
  bytes_ = bytes;
  // Either may be refused (an older system, no huge pages free): the pages then come as used.
  madvise(p, bytes, MADV_HUGEPAGE);
  madvise(p, bytes, MADV_POPULATE_WRITE);
}

KeyIndex::KeyBuffer::~KeyBuffer() {
  if (data_) munmap(data_, bytes_);
}

// ---- positions ----

void KeyIndex::Iter::settle() const {
  if (index_ && version_ != index_->version_) index_->reseek(*this);
}

KeyIndex::Iter& KeyIndex::Iter::operator++() {
  settle();
  if (!index_ || entry_.recno == 0) return *this;
  if (onBase_)
    base_ = index_->liveFrom(base_ + 1);
  else
    ++over_;
  index_->place(*this);
  return *this;
}

KeyIndex::Iter& KeyIndex::Iter::operator--() {
  settle();
  if (!index_) return *this;
  const KeyIndex& x = *index_;
  const std::uint32_t b = x.liveBefore(base_);
  const bool hasBase = b != kNoBase;
  const bool hasOver = over_ != x.overlay_.begin();
  if (!hasBase && !hasOver) return *this;  // at the first entry
  if (hasBase && hasOver) {
    const std::uint32_t r = x.order_[b];
    const auto o = std::prev(over_);
    if (less(x.baseKey(r), r, o->key, o->recno))
      over_ = o;
    else
      base_ = b;
  } else if (hasBase) {
    base_ = b;
  } else {
    --over_;
  }
  x.place(*this);
  return *this;
}

std::uint32_t KeyIndex::liveFrom(std::uint32_t p) const {
  const std::uint32_t n = baseSize();
  if (p >= n) return n;
  if (deadCount_ == 0) return p;
  size_t w = p >> 6;
  std::uint64_t live = ~dead_[w] & (~std::uint64_t(0) << (p & 63));
  while (live == 0 && ++w < dead_.size()) live = ~dead_[w];
  if (live == 0) return n;
  return std::min(n, static_cast<std::uint32_t>(w * 64 + std::countr_zero(live)));
}

std::uint32_t KeyIndex::liveBefore(std::uint32_t p) const {
  if (p == 0) return kNoBase;
  if (deadCount_ == 0) return p - 1;
  size_t w = (p - 1) >> 6;
  std::uint64_t live = ~dead_[w] & (~std::uint64_t(0) >> (63 - ((p - 1) & 63)));
  while (live == 0 && w > 0) live = ~dead_[--w];
  if (live == 0) return kNoBase;
  return static_cast<std::uint32_t>(w * 64 + 63 - std::countl_zero(live));
}

std::uint32_t KeyIndex::baseBound(std::string_view key, std::uint32_t recno, bool after) const {
  // Dead entries keep their place in the order, so the base is searched as one sorted array.
  const auto it = std::partition_point(order_.begin(), order_.end(), [&](std::uint32_t r) {
    return after ? !less(key, recno, baseKey(r), r) : less(baseKey(r), r, key, recno);
  });
  return static_cast<std::uint32_t>(it - order_.begin());
}

void KeyIndex::place(const Iter& it) const {
  const bool hasBase = it.base_ < baseSize();
  const bool hasOver = it.over_ != overlay_.end();
  it.version_ = version_;
  if (hasBase) {
    const std::uint32_t r = order_[it.base_];
    if (!hasOver || less(baseKey(r), r, it.over_->key, it.over_->recno)) {
      it.onBase_ = true;
      it.entry_ = {baseKey(r), r};
      return;
    }
  }
  it.onBase_ = false;
  it.entry_ = hasOver ? Entry{it.over_->key, it.over_->recno} : Entry{};
}

KeyIndex::Iter KeyIndex::at(std::uint32_t base, Overlay::const_iterator over) const {
  Iter it;
  it.index_ = this;
  it.base_ = liveFrom(base);
  it.over_ = over;
  place(it);
  return it;
}

void KeyIndex::reseek(const Iter& it) const {
  const std::uint32_t r = it.entry_.recno;
  it.base_ = baseSize();
  it.over_ = overlay_.end();
  if (r != 0) {
    if (r < basePos_.size() && basePos_[r] != kNoBase && !dead(basePos_[r])) {
      it.base_ = basePos_[r];
      it.over_ = overlay_.lower_bound(Entry{baseKey(r), r});
    } else if (auto o = overlayOf_.find(r); o != overlayOf_.end()) {
      it.over_ = o->second;
      it.base_ = liveFrom(baseBound(o->second->key, r, false));
    }
  }
  place(it);
}

KeyIndex::Iter KeyIndex::begin() const {
  fileDeferredForRead();
  return at(0, overlay_.begin());
}

KeyIndex::Iter KeyIndex::end() const {
  fileDeferredForRead();
  return at(baseSize(), overlay_.end());
}

KeyIndex::Iter KeyIndex::lowerBound(std::string_view key, std::uint32_t recno) const {
  fileDeferredForRead();
  return at(baseBound(key, recno, false), overlay_.lower_bound(Entry{key, recno}));
}

KeyIndex::Iter KeyIndex::upperBound(std::string_view key, std::uint32_t recno) const {
  fileDeferredForRead();
  return at(baseBound(key, recno, true), overlay_.upper_bound(Entry{key, recno}));
}

KeyIndex::Iter KeyIndex::entryOf(std::uint32_t recno) const {
  fileDeferredForRead();
  Iter it;
  it.index_ = this;
  it.entry_.recno = recno;
  reseek(it);
  return it;
}

std::optional<std::string_view> KeyIndex::filedKey(std::uint32_t recno) const {
  fileDeferredForRead();
  if (recno < basePos_.size() && basePos_[recno] != kNoBase && !dead(basePos_[recno]))
    return baseKey(recno);
  if (auto o = overlayOf_.find(recno); o != overlayOf_.end()) return o->second->key;
  return std::nullopt;
}

size_t KeyIndex::size() const {
  fileDeferredForRead();
  return order_.size() - deadCount_ + overlay_.size();
}

// ---- changes ----

void KeyIndex::startBuild(std::uint32_t records) {
  clear();
  keys_ = KeyBuffer(static_cast<size_t>(records) * width_);
  keySlots_ = records;
}

void KeyIndex::finishBuild(std::uint32_t records) {
  order_ = keyOrder(
      records, [this](std::uint32_t at) { return baseKey(at + 1); }, determiningTail(field_), 1);
  clearDead(records);
  basePos_.assign(static_cast<size_t>(records) + 1, kNoBase);
  for (std::uint32_t p = 0; p < records; ++p) basePos_[order_[p]] = p;
  ++version_;
  built_ = true;
}

void KeyIndex::clear() {
  deferred_.clear();
  overlay_.clear();
  overlayOf_.clear();
  order_.clear();
  dead_.clear();
  deadCount_ = 0;
  basePos_.clear();
  keys_ = KeyBuffer();
  keySlots_ = 0;
  ++version_;
}

bool KeyIndex::takeOut(std::uint32_t recno) {
  if (recno < basePos_.size() && basePos_[recno] != kNoBase && !dead(basePos_[recno])) {
    markDead(basePos_[recno], true);
    ++deadCount_;
    return true;
  }
  if (auto o = overlayOf_.find(recno); o != overlayOf_.end()) {
    overlay_.erase(o->second);
    overlayOf_.erase(o);
    return true;
  }
  return false;
}

void KeyIndex::put(std::string key, std::uint32_t recno) {
  if (key.size() != width_)
    throw Error(def_.name, "Key of another width for index " + def_.name, ErrorKind::Other);
  const std::uint32_t known = static_cast<std::uint32_t>(basePos_.size());
  if (deferring_ && (known == 0 || recno >= known) &&
      (deferred_.empty() || recno > deferred_.back().recno)) {
    deferred_.push_back({std::move(key), recno});
    return;
  }
  fileDeferred();
  takeOut(recno);
  ++version_;
  if (recno >= basePos_.size()) basePos_.resize(static_cast<size_t>(recno) + 1, kNoBase);
  const std::uint32_t p = basePos_[recno];
  if (p != kNoBase && baseKey(recno) == key) {
    // Back under its key in the base.
    markDead(p, false);
    --deadCount_;
    return;
  }
  const auto it = overlay_.insert({std::move(key), recno}).first;
  overlayOf_[recno] = it;
  if (outgrown()) merge({});
}

void KeyIndex::eraseRecord(std::uint32_t recno) {
  fileDeferred();
  if (!takeOut(recno)) return;
  ++version_;
  if (outgrown()) merge({});
}

size_t KeyIndex::overlayLimit() const {
  // A share of the base: the merges of a growing tag cost a constant per entry put.
  return 1024 + order_.size() / 16;
}

bool KeyIndex::outgrown() const {
  return overlay_.size() > overlayLimit() || deadCount_ > overlayLimit();
}

void KeyIndex::merge(const std::vector<Noted>& noted) {
  // The overlay and the noted entries in order, then merged with the live base entries.
  std::vector<Entry> extra;
  extra.reserve(overlay_.size() + noted.size());
  {
    auto o = overlay_.begin();
    auto n = noted.begin();
    while (o != overlay_.end() || n != noted.end()) {
      if (n == noted.end() || (o != overlay_.end() && less(o->key, o->recno, n->key, n->recno)))
        extra.push_back({o->key, o->recno}), ++o;
      else
        extra.push_back({n->key, n->recno}), ++n;
    }
  }
  std::uint32_t top = static_cast<std::uint32_t>(basePos_.empty() ? 0 : basePos_.size() - 1);
  for (const Entry& e : extra) top = std::max(top, e.recno);
  std::vector<std::uint32_t> order;
  order.reserve(order_.size() - deadCount_ + extra.size());
  {
    std::uint32_t p = liveFrom(0);
    auto e = extra.begin();
    while (p < baseSize() || e != extra.end()) {
      if (e == extra.end() ||
          (p < baseSize() && less(baseKey(order_[p]), order_[p], e->key, e->recno))) {
        order.push_back(order_[p]);
        p = liveFrom(p + 1);
      } else {
        order.push_back(e->recno);
        ++e;
      }
    }
  }
  if (top > keySlots_) {
    const std::uint32_t slots = std::max(top, keySlots_ + keySlots_ / 2);
    KeyBuffer keys(static_cast<size_t>(slots) * width_);
    if (keySlots_ != 0)
      std::memcpy(keys.get(), keys_.get(), static_cast<size_t>(keySlots_) * width_);
    keys_ = std::move(keys);
    keySlots_ = slots;
  }
  // Only records outside the live base take a new base key, so no key read above changes.
  for (const Entry& e : extra)
    std::memcpy(keys_.get() + static_cast<size_t>(e.recno - 1) * width_, e.key.data(), width_);
  order_ = std::move(order);
  clearDead(baseSize());
  deadCount_ = 0;
  basePos_.assign(static_cast<size_t>(top) + 1, kNoBase);
  for (std::uint32_t p = 0; p < baseSize(); ++p) basePos_[order_[p]] = p;
  overlayOf_.clear();
  overlay_.clear();
  ++version_;
}

void KeyIndex::fileDeferred() {
  if (deferred_.empty()) return;
  std::vector<Noted> noted = std::move(deferred_);
  deferred_.clear();
  // The records were noted in ascending order, so equal keys keep it.
  const std::vector<std::uint32_t> order = keyOrder(
      static_cast<std::uint32_t>(noted.size()),
      [&noted](std::uint32_t at) { return std::string_view(noted[at].key); },
      determiningTail(field_), 0);
  std::vector<Noted> sorted;
  sorted.reserve(noted.size());
  for (std::uint32_t at : order) sorted.push_back(std::move(noted[at]));
  ++version_;
  basePos_.resize(std::max(basePos_.size(), static_cast<size_t>(noted.back().recno) + 1), kNoBase);
  if (overlay_.size() + sorted.size() > overlayLimit()) {
    merge(sorted);
    return;
  }
  // In key order each entry belongs after the one filed before it.
  Overlay::iterator hint = overlay_.end();
  for (Noted& e : sorted) {
    const std::uint32_t r = e.recno;
    hint = overlay_.emplace_hint(hint, OverlayEntry{std::move(e.key), r});
    overlayOf_[r] = hint;
    ++hint;
  }
}

bool KeyIndex::filedRight(const Entry& e, const char* record) const {
  std::string_view stored(record + offset_, field_.width);
  if (field_.type == FieldType::Character) {
    // A text's key ends with the text itself.
    const size_t w = stored.size();
    return e.key.size() == 3 * w + 2 && e.key.substr(2 * w + 2) == stored;
  }
  char key[kNumberKeyWidth];
  if (width_ <= sizeof key) {
    writeKey(field_, stored, key);
    return e.key == std::string_view(key, width_);
  }
  return e.key == keyOf(field_, stored);
}

namespace {

// The width of the key of `stored` bytes of a field of type `type`.
size_t keySize(FieldType type, size_t stored) {
  switch (type) {
    case FieldType::Numeric:
    case FieldType::Float:
      return kNumberKeyWidth;
    case FieldType::Date:
      return kDateKeyWidth;
    case FieldType::Character:
      return 3 * stored + 2;
    default:
      return stored;
  }
}

}  // namespace

size_t KeyIndex::keyWidth(const FieldDef& field) {
  return keySize(field.type, static_cast<size_t>(std::max(field.width, 0)));
}

void KeyIndex::writeKey(const FieldDef& field, std::string_view stored, char* out) {
  switch (field.type) {
    case FieldType::Numeric:
    case FieldType::Float:
      if (amountField(field)) {
        if (auto c = codec::parseCurrency(stored)) return writeAmountKey(*c, out);
      }
      if (auto v = codec::parseNumber(stored))
        writeNumberKey(*v, amountField(field), out);
      else
        std::memcpy(out, kBlankNumber.data(), kNumberKeyWidth);
      return;
    case FieldType::Date:
      // A date read from its digits is stored as those digits (eight of them).
      if (codec::parseDate(stored).isEmpty())
        std::memset(out, ' ', kDateKeyWidth);
      else
        std::memcpy(out, codec::trimmed(stored).data(), kDateKeyWidth);
      return;
    case FieldType::Character:
      collation::writeSortKey(stored, out);
      return;
    default:
      std::memcpy(out, stored.data(), stored.size());
  }
}

std::string KeyIndex::keyOf(const FieldDef& field, std::string_view stored) {
  std::string key(keySize(field.type, stored.size()), '\0');
  writeKey(field, stored, key.data());
  return key;
}

std::string KeyIndex::keyOfValue(const FieldDef& field, const Value& value,
                                 const std::string& source) {
  if (std::holds_alternative<std::monostate>(value)) return keyOf(field, std::string());
  switch (field.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      if (auto d = std::get_if<double>(&value)) return numberKey(field, std::nullopt, *d);
      if (auto i = std::get_if<long long>(&value)) {
        if (amountField(field) && *i > -kLargestWholeAmount && *i < kLargestWholeAmount)
          return numberKey(field, core::Currency::fromUnits(*i), 0);
        return numberKey(field, std::nullopt, static_cast<double>(*i));
      }
      if (auto c = std::get_if<core::Currency>(&value)) return numberKey(field, *c, 0);
      if (auto s = std::get_if<std::string>(&value)) {
        std::string t = core::trim(*s);
        if (t.empty()) return kBlankNumber;
        try {
          if (amountField(field)) return numberKey(field, core::Currency::parse(t), 0);
        } catch (const std::exception&) {
        }
        try {
          return numberKey(field, std::nullopt, core::strToFloat(t));
        } catch (const std::exception&) {
        }
      }
      throw Error(source, "Invalid key for field " + field.name, ErrorKind::Other);
    }
    case FieldType::Date: {
      core::Date d;
      if (auto x = std::get_if<core::Date>(&value)) {
        d = *x;
      } else if (auto s = std::get_if<std::string>(&value)) {
        try {
          d = core::Date::parse(core::trim(*s));
        } catch (const std::exception&) {
          throw Error(source, "Invalid key for field " + field.name, ErrorKind::Other);
        }
      } else {
        throw Error(source, "Invalid key for field " + field.name, ErrorKind::Other);
      }
      return d.isEmpty() ? std::string(8, ' ') : d.toDbf();
    }
    case FieldType::Character:
      return collation::sortKey(codec::encodeValue(value, field, source));
    default:
      return codec::encodeValue(value, field, source);
  }
}

}  // namespace db
