#include "platform/dbase/key_index.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/mman.h>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/beside.h"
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

// The keys a sort orders: slots of `slot` bytes one after another, each a key of `width` bytes
// or, for a text tag, the text whose collation key it stands for.
struct Slots {
  const char* data;
  size_t slot;
  bool texts;
  size_t width;

  std::string_view at(std::uint32_t i) const {
    return {data + static_cast<size_t>(i) * slot, slot};
  }
  // Bytes [offset, offset + 8) of key i as one big-endian number, zeros past its end.
  std::uint64_t head(std::uint32_t i, size_t offset) const {
    const std::string_view k = at(i);
    if (texts) return collation::sortKeyBytes(k, offset);
    std::uint64_t h = 0;
    if (offset + 8 <= k.size()) {
      std::memcpy(&h, k.data() + offset, 8);
      if constexpr (std::endian::native == std::endian::little) h = __builtin_bswap64(h);
    } else {
      for (size_t j = offset; j < offset + 8; ++j)
        h = h << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0u);
    }
    return h;
  }
  // Whether key i goes before key j, the two agreeing before `offset`.
  bool less(std::uint32_t i, std::uint32_t j, size_t offset) const {
    if (texts) return collation::compareSortKeysFrom(at(i), at(j), offset) < 0;
    return at(i).substr(offset) < at(j).substr(offset);
  }
  // Equal keys are equal slots (a text's key is made of the text alone).
  bool same(std::uint32_t i, std::uint32_t j) const {
    return std::memcmp(data + static_cast<size_t>(i) * slot, data + static_cast<size_t>(j) * slot,
                       slot) == 0;
  }
  // head(i, from), and for keys that agree in their first `from` + 8 bytes a mark: equal
  // marks other than 0 tell equal keys without reading them again.
  std::uint64_t markedHead(std::uint32_t i, size_t from, std::uint32_t& mark) const {
    if (texts) return collation::sortKeyBytesMarked(at(i), from, mark);
    mark = 0;
    return head(i, from);
  }
  // Asks for key i to be brought to the cache.
  void fetch(std::uint32_t i) const {
    const char* k = data + static_cast<size_t>(i) * slot;
    for (size_t at = 0; at < slot; at += 64) __builtin_prefetch(k + at);
    __builtin_prefetch(k + slot - 1);
  }
};

// The order Less gives keys of one width, equal keys kept in the order given: a radix sort on
// eight bytes of the keys at a time, taken as one number, then within each run that agrees in
// those bytes the rest by their next eight bytes. Small runs are left to an insertion sort, and
// a run of one key throughout is seen as such. The keys lie in memory in another order than
// the refs, so those read next are fetched ahead.
struct KeyRef {
  std::uint64_t head;
  std::uint32_t at;
  std::uint32_t mark;  // equal and not 0: equal keys (Slots::mark)
};

// How far ahead of the ref at hand the keys are fetched.
constexpr std::ptrdiff_t kFetchAhead = 32;

// Refs that fit the cache beside their spare ones.
constexpr size_t kCachedRefs = 32768;
// Refs enough to be worth ordering on two processors.
constexpr size_t kSplitRefs = 262144;
// Memory of a build large enough to be taken in beside the reading of the rows.
constexpr size_t kFilledBesideBytes = 16 << 20;

// Orders `n` refs stably by the bytes `passes` (lowest first) of their heads, with `spare`
// room for as many; a byte that all the refs share needs no pass (a few long heads shared by
// many keys leave most bytes so). Refs that outgrow the cache are first spread by the highest
// of the bytes in which they differ, each bucket then ordered within the cache; the others by a
// pass per byte, lowest first, their counts taken in one reading (a pass only reorders the
// refs).
void orderHeads(KeyRef* refs, size_t n, KeyRef* spare, const int* passes, int passCount) {
  if (passCount == 0 || n < 2) return;
  int left[8];
  int leftCount = 0;
  if (n > kCachedRefs && passCount > 1) {
    std::uint64_t differ = 0;
    for (size_t i = 1; i < n; ++i) differ |= refs[i].head ^ refs[0].head;
    for (int p = 0; p < passCount; ++p)
      if ((differ >> (8 * passes[p])) & 0xFF) left[leftCount++] = passes[p];
    passes = left;
    passCount = leftCount;
  }
  if (n > kCachedRefs && passCount > 1) {
    const int shift = 8 * passes[passCount - 1];
    size_t start[256] = {};
    for (size_t i = 0; i < n; ++i) ++start[(refs[i].head >> shift) & 0xFF];
    size_t at = 0;
    for (size_t& s : start) at += std::exchange(s, at);
    size_t begin[256];
    std::copy(std::begin(start), std::end(start), begin);
    for (size_t i = 0; i < n; ++i) spare[start[(refs[i].head >> shift) & 0xFF]++] = refs[i];
    const auto order = [&](int first, int last) {
      for (int b = first; b < last; ++b) {
        const size_t from = begin[b], count = start[b] - from;
        orderHeads(spare + from, count, refs + from, passes, passCount - 1);
        std::copy(spare + from, spare + from + count, refs + from);
      }
    };
    // The buckets lie apart: many refs are ordered on two processors, the buckets holding the
    // second half of them beside this thread.
    int half = 256;
    if (n >= kSplitRefs)
      for (half = 1; half < 256 && start[half - 1] < n / 2;) ++half;
    if (half == 256) return order(0, 256);
    detail::Beside other([&] { order(half, 256); });
    order(0, other.started() ? half : 256);
    return;
  }
  size_t start[8][256];
  for (int p = 0; p < passCount; ++p) std::fill(std::begin(start[p]), std::end(start[p]), 0);
  for (size_t i = 0; i < n; ++i)
    for (int p = 0; p < passCount; ++p) ++start[p][(refs[i].head >> (8 * passes[p])) & 0xFF];
  // Each pass moves the refs from one of the two arrays to the other.
  KeyRef* from = refs;
  KeyRef* to = spare;
  for (int p = 0; p < passCount; ++p) {
    const int shift = 8 * passes[p];
    if (start[p][(refs[0].head >> shift) & 0xFF] == n) continue;  // one byte throughout
    size_t at = 0;
    for (size_t& s : start[p]) at += std::exchange(s, at);
    for (size_t i = 0; i < n; ++i) to[start[p][(from[i].head >> shift) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != refs) std::copy(from, from + n, refs);
}

// Refs enough, and the share of them one run must hold, for the keys to be laid out in the
// refs' order before the runs are ordered.
constexpr size_t kLaidOutRefs = 65536;
constexpr size_t kLaidOutShare = 16;

// The length of the longest run of equal heads in [first, last).
size_t longestRun(const KeyRef* first, const KeyRef* last) {
  size_t longest = 0;
  for (const KeyRef* i = first; i != last;) {
    const KeyRef* j = i + 1;
    while (j != last && j->head == i->head) ++j;
    longest = std::max(longest, static_cast<size_t>(j - i));
    i = j;
  }
  return longest;
}

// `agreed`: the slots of the refs agree in their first `agreed` bytes (not past `offset`).
void orderKeys(const Slots& keys, KeyRef* first, KeyRef* last, size_t offset, KeyRef* spare,
               size_t agreed) {
  const size_t n = static_cast<size_t>(last - first);
  if (n < 2 || offset >= keys.width) return;
  if (n < 48) {
    // By insertion, which meets equal keys (often all of a small run) once each.
    for (KeyRef* i = first + 1; i != last; ++i) {
      const KeyRef x = *i;
      KeyRef* j = i;
      for (; j != first; --j) {
        const KeyRef& p = *(j - 1);
        if ((x.mark != 0 && x.mark == p.mark) || keys.same(x.at, p.at) ||
            !keys.less(x.at, p.at, offset))
          break;
        *j = p;
      }
      *j = x;
    }
    return;
  }
  if (first->mark != 0 &&
      std::all_of(first + 1, last, [m = first->mark](const KeyRef& r) { return r.mark == m; }))
    return;  // one key throughout
  const bool top = offset == 0;
  if (top) {
    // The bytes every slot shares with the first (their keys share as many, from the start)
    // are found in one reading of the slots, which lie in their order here.
    const char* one = keys.at(first->at).data();
    const auto halves = detail::eachHalf(n - 1, kSplitRefs, keys.slot, [&](size_t from, size_t to) {
      size_t shared = keys.slot;
      for (const KeyRef* it = first + 1 + from; shared != 0 && it != first + 1 + to; ++it) {
        const char* k = keys.at(it->at).data();
        if (std::memcmp(one, k, shared) != 0)
          shared = static_cast<size_t>(std::mismatch(one, one + shared, k).first - one);
      }
      return shared;
    });
    const size_t shared = std::min(halves[0], halves[1]);
    if (shared == keys.slot) return;  // one key throughout
    offset = agreed = shared;
  }
  // The heads from `offset` on; beside them (`lcp`) the bytes from `agreed` every slot shares
  // with the first (a key's first `slot` bytes weigh its text's bytes one by one, so equal slot
  // bytes are equal key bytes there), so that a run whose keys share a long stretch (a name's
  // common start) is read again once from its end, not eight bytes at a time. Marked where the
  // slots agree before `offset`, so that the runs of equal keys below need not read them again.
  const char* const one = keys.at(first->at).data();
  bool plain = false;
  size_t shared = 0;
  const auto readHeads = [&](bool marked, bool lcp) {
    first->head =
        marked ? keys.markedHead(first->at, offset, first->mark) : keys.head(first->at, offset);
    plain = lcp;
    const size_t lcpFrom = agreed;
    using Read = std::pair<std::uint64_t, size_t>;
    const auto halves = detail::eachHalf(
        n - 1, kSplitRefs, Read{0, plain ? keys.slot : 0}, [&](size_t from, size_t to) {
          std::uint64_t d = 0;
          size_t same = plain ? keys.slot : 0;
          for (KeyRef *it = first + 1 + from, *end = first + 1 + to; it != end; ++it) {
            if (end - it > kFetchAhead) keys.fetch((it + kFetchAhead)->at);
            it->head =
                marked ? keys.markedHead(it->at, offset, it->mark) : keys.head(it->at, offset);
            d |= it->head ^ first->head;
            if (same > lcpFrom) {
              const char* k = keys.at(it->at).data();
              if (std::memcmp(one + lcpFrom, k + lcpFrom, same - lcpFrom) != 0)
                same = static_cast<size_t>(
                    std::mismatch(one + lcpFrom, one + same, k + lcpFrom).first - one);
            }
          }
          return Read{d, same};
        });
    if (lcp) shared = agreed = std::min(halves[0].second, halves[1].second);
    return halves[0].first | halves[1].first;
  };
  std::uint64_t differ =
      readHeads(top || (keys.texts && agreed >= offset), !top && agreed < keys.slot);
  // Leading bytes that every key shares are passed over (a lead byte, a name's common start):
  // the heads are read again from the first byte in which some keys differ, so that they
  // reach as far into the keys as they can and fewer runs are left to read them again.
  for (;;) {
    const size_t lead = differ == 0 ? 8 : static_cast<size_t>(std::countl_zero(differ) / 8);
    if (lead == 0) break;
    const size_t next = std::max(offset + lead, plain ? shared : size_t{0});
    if (next >= keys.width) return;  // equal to their ends
    if (differ == 0 && (!plain || shared == keys.slot)) {
      // All agree in these bytes: one key throughout leaves nothing to order.
      bool all = true;
      for (const KeyRef* it = first + 1; all && it != last; ++it)
        all = keys.same(first->at, it->at);
      if (all) return;
    }
    offset = next;
    differ = readHeads(keys.texts && agreed >= offset, agreed < offset && agreed < keys.slot);
  }
  // Whether these bytes are the last of the keys, so that equal heads are equal keys.
  const bool ending = offset + 8 >= keys.width;
  // The bytes in which some keys differ; the others need no pass.
  int passes[8];
  int passCount = 0;
  for (int b = 0; b < 8; ++b)
    if ((differ >> (8 * b)) & 0xFF) passes[passCount++] = b;
  orderHeads(first, n, spare, passes, passCount);
  if (ending) return;
  // The runs of equal heads by the rest of their keys (in `in`), each run with room of its size
  // in its own stretch of `room`.
  const auto runs = [&](const Slots& in, KeyRef* from, KeyRef* to, KeyRef* room) {
    KeyRef* ahead = from;  // the refs before it have their keys fetched
    for (KeyRef* i = from; i != to;) {
      KeyRef* j = i + 1;
      while (j != to && j->head == i->head) ++j;
      for (KeyRef* until = to - j > kFetchAhead ? j + kFetchAhead : to; ahead < until; ++ahead)
        in.fetch(ahead->at);
      orderKeys(in, i, j, offset + 8, room, agreed);
      i = j;
    }
  };
  const auto allRuns = [&](const Slots& in) {
    if (n < kSplitRefs) return runs(in, first, last, spare);
    // Of many refs, the runs from the one nearest the middle on beside this thread.
    KeyRef* middle = first + n / 2;
    while (middle != last && middle->head == (middle - 1)->head) ++middle;
    detail::Beside beside([&] { runs(in, middle, last, spare + (middle - first)); });
    runs(in, first, beside.started() ? middle : last, spare);
  };
  if (!top || n < kLaidOutRefs || longestRun(first, last) < n / kLaidOutShare) return allRuns(keys);
  // Long runs (keys that share long heads) would read their keys again, out of their order in
  // memory, at every level they descend: their keys are first copied in the refs' order, so
  // that those readings go along memory. The refs point into the copy meanwhile; equal keys
  // stay in the order given, as the copy keeps it within each run.
  KeyIndex::KeyBuffer copy(n * keys.slot, false);
  std::vector<std::uint32_t> given(n);
  detail::inHalves(n, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (to - i > kFetchAhead) keys.fetch(first[i + kFetchAhead].at);
      std::memcpy(copy.get() + i * keys.slot, keys.at(first[i].at).data(), keys.slot);
      given[i] = first[i].at;
      first[i].at = static_cast<std::uint32_t>(i);
    }
  });
  allRuns(Slots{copy.get(), keys.slot, keys.texts, keys.width});
  detail::inHalves(n, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) first[i].at = given[first[i].at];
  });
}

// The memory the sort of `n` keys works in.
// Below this a key buffer comes from the heap (glibc serves it without a mapping of its own).
constexpr size_t kMappedBufferFrom = 64 * 1024;

size_t sortBytes(std::uint32_t n) {
  return 2 * static_cast<size_t>(n) * sizeof(KeyRef);
}

// The positions 0..n-1 of `keys` in the tag's order, equal keys in the order of their
// positions, each plus `first`; in `work`, if it has sortBytes(n).
std::vector<std::uint32_t> keyOrder(std::uint32_t n, const Slots& keys, std::uint32_t first,
                                    const KeyIndex::KeyBuffer* work = nullptr) {
  // Every ref is written before it is read.
  KeyIndex::KeyBuffer own;
  if (!work || work->size() < sortBytes(n)) {
    own = KeyIndex::KeyBuffer(sortBytes(n));
    work = &own;
  }
  KeyRef* const order = reinterpret_cast<KeyRef*>(work->get());
  detail::inHalves(n, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) order[i] = {0, static_cast<std::uint32_t>(i), 0};
  });
  orderKeys(keys, order, order + n, 0, order + n, 0);
  std::vector<std::uint32_t> positions(n);
  detail::inHalves(n, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) positions[i] = order[i].at + first;
  });
  return positions;
}

// Takes in every page of [data, data + bytes) not taken yet, as zeros; a page written
// meanwhile stays as written.
void takePages(char* data, size_t bytes) {
  if (data && bytes) madvise(data, bytes, MADV_POPULATE_WRITE);
}

int sign(int c) {
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

KeyIndex::KeyIndex(IndexDef def, int fieldIndex, FieldDef field, int offset)
    : def_(std::move(def)),
      fieldIndex_(fieldIndex),
      field_(std::move(field)),
      offset_(offset),
      width_(keyWidth(field_)),
      keepsTexts_(field_.type == FieldType::Character),
      slot_(keepsTexts_ ? static_cast<size_t>(std::max(field_.width, 0)) : width_) {}

KeyIndex::KeyBuffer::KeyBuffer(size_t bytes, bool filled) {
  if (bytes == 0) return;
  if (bytes < kMappedBufferFrom) {
    data_ = static_cast<char*>(std::calloc(bytes, 1));
    if (!data_) throw std::bad_alloc();
    bytes_ = bytes;
    return;
  }
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(p);
  bytes_ = bytes;
  mapped_ = true;
  // Either may be refused (an older system, no huge pages free): the pages then come as used.
  madvise(p, bytes, MADV_HUGEPAGE);
  if (filled) fill();
}

void KeyIndex::KeyBuffer::fill() const {
  if (mapped_) takePages(data_, bytes_);
}

KeyIndex::KeyBuffer::~KeyBuffer() {
  if (mapped_)
    munmap(data_, bytes_);
  else
    std::free(data_);
}

// ---- keys as the base keeps them ----

void KeyIndex::writeSlot(const char* record, char* out) const {
  const std::string_view stored(record + offset_, field_.width);
  if (keepsTexts_)
    std::memcpy(out, stored.data(), slot_);
  else
    writeKey(field_, stored, out);
}

void KeyIndex::writeOut(const char* slot, std::string& out) const {
  out.resize(width_);
  if (keepsTexts_)
    collation::writeSortKey(std::string_view(slot, slot_), out.data());
  else
    std::memcpy(out.data(), slot, width_);
}

// A key holds its text whole after its two levels of weights (slotOf), and equal texts have
// equal keys: so texts told equal by their bytes, as one surname in many rows, are not weighed.
int KeyIndex::compareTextSlot(std::string_view slot, std::string_view key) const {
  if (key.size() == width_ && slotOf(key) == slot) return 0;
  return collation::compareSortKeyWith(slot, key);
}

int KeyIndex::compareSlots(std::string_view a, std::string_view b) const {
  if (!keepsTexts_) return sign(a.compare(b));
  if (a == b) return 0;
  return collation::compareSortKeys(a, b);
}

// ---- positions ----

KeyIndex::Iter& KeyIndex::Iter::operator=(const Iter& other) {
  index_ = other.index_;
  version_ = other.version_;
  base_ = other.base_;
  over_ = other.over_;
  onBase_ = other.onBase_;
  entry_ = other.entry_;
  text_ = other.text_;
  if (text_) entry_.key = {};
  return *this;
}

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
    if (x.lessSlot(x.baseSlot(r), r, o->key, o->recno))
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
    const int c = compareSlot(baseSlot(r), key);
    return c < 0 || (c == 0 && (after ? r <= recno : r < recno));
  });
  return static_cast<std::uint32_t>(it - order_.begin());
}

void KeyIndex::place(const Iter& it) const {
  const bool hasBase = it.base_ < baseSize();
  const bool hasOver = it.over_ != overlay_.end();
  it.version_ = version_;
  if (hasBase) {
    const std::uint32_t r = order_[it.base_];
    if (!hasOver || lessSlot(baseSlot(r), r, it.over_->key, it.over_->recno)) {
      it.onBase_ = true;
      // A text's key is written out when the position is read.
      it.text_ = keepsTexts_ ? baseSlot(r).data() : nullptr;
      it.entry_ = {keepsTexts_ ? std::string_view() : baseSlot(r), r};
      return;
    }
  }
  it.onBase_ = false;
  it.text_ = nullptr;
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
    if (inBase(r)) {
      it.base_ = basePos_[r];
      it.over_ = overlay_.lower_bound(BaseProbe{this, baseSlot(r), r});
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

std::optional<std::string> KeyIndex::filedKey(std::uint32_t recno) const {
  fileDeferredForRead();
  if (inBase(recno)) {
    std::string key;
    writeOut(baseSlot(recno).data(), key);
    return key;
  }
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
  const size_t keyBytes = static_cast<size_t>(records) * slot_;
  if (keyBytes + sortBytes(records) >= kFilledBesideBytes) {
    // The system hands out (and clears) the pages of the keys and of the sort beside the reading
    // of the rows, which writes the keys in order behind it.
    keys_ = KeyBuffer(keyBytes, false);
    sortWork_ = KeyBuffer(sortBytes(records), false);
    filling_ = std::make_unique<detail::Beside>(
        [keys = keys_.get(), keyBytes, work = sortWork_.get(), workBytes = sortWork_.size()] {
          takePages(keys, keyBytes);
          takePages(work, workBytes);
        });
    if (!filling_->started()) {
      filling_.reset();
      keys_.fill();
      sortWork_.fill();
    }
  } else {
    keys_ = KeyBuffer(keyBytes);
  }
  keySlots_ = records;
}

void KeyIndex::finishBuild(std::uint32_t records) {
  endFilling();
  order_ = keyOrder(records, Slots{keys_.get(), slot_, keepsTexts_, width_}, 1, &sortWork_);
  sortWork_ = KeyBuffer();
  clearDead(records);
  basePos_.assign(static_cast<size_t>(records) + 1, kNoBase);
  detail::inHalves(records, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t p = from; p < to; ++p) basePos_[order_[p]] = static_cast<std::uint32_t>(p);
  });
  ++version_;
  built_ = true;
}

void KeyIndex::clear() {
  endFilling();
  sortWork_ = KeyBuffer();
  deferredSlots_.clear();
  deferredRecnos_.clear();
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
  if (inBase(recno)) {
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
  if (defers(recno)) {
    deferredSlots_.append(slotOf(key));
    deferredRecnos_.push_back(recno);
    return;
  }
  fileDeferred();
  takeOut(recno);
  ++version_;
  if (recno >= basePos_.size()) basePos_.resize(static_cast<size_t>(recno) + 1, kNoBase);
  const std::uint32_t p = basePos_[recno];
  if (p != kNoBase && baseSlot(recno) == slotOf(key)) {
    // Back under its key in the base.
    markDead(p, false);
    --deadCount_;
    return;
  }
  const auto it = overlay_.insert({std::move(key), recno}).first;
  overlayOf_[recno] = it;
  if (outgrown()) merge({});
}

void KeyIndex::putRecord(std::uint32_t recno, const char* record) {
  if (!defers(recno)) return put(keyOfRecord(record), recno);
  const size_t at = deferredSlots_.size();
  deferredSlots_.resize(at + slot_);
  writeSlot(record, deferredSlots_.data() + at);
  deferredRecnos_.push_back(recno);
}

bool KeyIndex::defers(std::uint32_t recno) const {
  const std::uint32_t known = static_cast<std::uint32_t>(basePos_.size());
  return deferring_ && (known == 0 || recno >= known) &&
         (deferredRecnos_.empty() || recno > deferredRecnos_.back());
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

void KeyIndex::merge(const std::vector<Slotted>& noted) {
  // The overlay and the noted entries in order, then merged with the live base entries.
  const auto before = [this](const Slotted& a, const Slotted& b) {
    const int c = compareSlots(a.slot, b.slot);
    return c < 0 || (c == 0 && a.recno < b.recno);
  };
  std::vector<Slotted> extra;
  extra.reserve(overlay_.size() + noted.size());
  {
    auto o = overlay_.begin();
    auto n = noted.begin();
    while (o != overlay_.end() || n != noted.end()) {
      if (n == noted.end() || (o != overlay_.end() && before({slotOf(o->key), o->recno}, *n)))
        extra.push_back({slotOf(o->key), o->recno}), ++o;
      else
        extra.push_back(*n), ++n;
    }
  }
  std::uint32_t top = static_cast<std::uint32_t>(basePos_.empty() ? 0 : basePos_.size() - 1);
  for (const Slotted& e : extra) top = std::max(top, e.recno);
  std::vector<std::uint32_t> order;
  order.reserve(order_.size() - deadCount_ + extra.size());
  {
    std::uint32_t p = liveFrom(0);
    auto e = extra.begin();
    while (p < baseSize() || e != extra.end()) {
      if (e == extra.end() || (p < baseSize() && before({baseSlot(order_[p]), order_[p]}, *e))) {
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
    endFilling();
    KeyBuffer keys(static_cast<size_t>(slots) * slot_);
    if (keySlots_ != 0)
      std::memcpy(keys.get(), keys_.get(), static_cast<size_t>(keySlots_) * slot_);
    keys_ = std::move(keys);
    keySlots_ = slots;
  }
  // Only records outside the live base take a new base slot, so no slot read above changes.
  for (const Slotted& e : extra)
    std::memcpy(keys_.get() + static_cast<size_t>(e.recno - 1) * slot_, e.slot.data(), slot_);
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
  if (deferredRecnos_.empty()) return;
  const std::string slots = std::exchange(deferredSlots_, std::string());
  const std::vector<std::uint32_t> recnos = std::exchange(deferredRecnos_, {});
  const Slots keys{slots.data(), slot_, keepsTexts_, width_};
  // The records were noted in ascending order, so equal keys keep it.
  const std::vector<std::uint32_t> order =
      keyOrder(static_cast<std::uint32_t>(recnos.size()), keys, 0);
  ++version_;
  basePos_.resize(std::max(basePos_.size(), static_cast<size_t>(recnos.back()) + 1), kNoBase);
  if (overlay_.size() + order.size() > overlayLimit()) {
    std::vector<Slotted> sorted;
    sorted.reserve(order.size());
    for (std::uint32_t at : order) sorted.push_back({keys.at(at), recnos[at]});
    merge(sorted);
    return;
  }
  // In key order each entry belongs after the one filed before it.
  Overlay::iterator hint = overlay_.end();
  for (std::uint32_t at : order) {
    const std::uint32_t r = recnos[at];
    std::string key;
    writeOut(keys.at(at).data(), key);
    hint = overlay_.emplace_hint(hint, OverlayEntry{std::move(key), r});
    overlayOf_[r] = hint;
    ++hint;
  }
}

bool KeyIndex::slotMatches(std::string_view slot, const char* record) const {
  const std::string_view stored(record + offset_, field_.width);
  if (keepsTexts_) return slot == stored;
  char key[kNumberKeyWidth];
  if (width_ <= sizeof key) {
    writeKey(field_, stored, key);
    return slot == std::string_view(key, width_);
  }
  return slot == keyOf(field_, stored);
}

bool KeyIndex::filedRight(const Entry& e, const char* record) const {
  return e.key.size() == width_ && slotMatches(slotOf(e.key), record);
}

bool KeyIndex::filedRight(const Iter& it, const char* record) const {
  it.settle();
  if (it.text_) return slotMatches({it.text_, slot_}, record);
  return filedRight(it.entry_, record);
}

bool KeyIndex::before(const Iter& a, const Iter& b) const {
  a.settle();
  b.settle();
  int c;
  if (a.text_ && b.text_)
    c = compareSlots({a.text_, slot_}, {b.text_, slot_});
  else if (a.text_)
    c = compareSlot({a.text_, slot_}, b.entry_.key);
  else if (b.text_)
    c = -compareSlot({b.text_, slot_}, a.entry_.key);
  else
    return less(a.entry_, b.entry_);
  return c < 0 || (c == 0 && a.entry_.recno < b.entry_.recno);
}

bool KeyIndex::filedRight(std::uint32_t recno, const char* record) const {
  fileDeferredForRead();
  if (inBase(recno)) return slotMatches(baseSlot(recno), record);
  const auto o = overlayOf_.find(recno);
  return o != overlayOf_.end() && slotMatches(slotOf(o->second->key), record);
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
