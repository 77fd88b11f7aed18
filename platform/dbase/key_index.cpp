#include "platform/dbase/key_index.h"

#include <algorithm>
#include <array>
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

// The amount of a number stored as blanks, a minus perhaps and at most fourteen digits (a
// whole number, what most numbers a tag is on hold), as codec::parseCurrency reads it, in one
// reading; nothing for any other form.
std::optional<core::Currency> wholeAmount(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;
  const bool negative = i < n && s[i] == '-';
  if (negative) ++i;
  const size_t digits = i;
  std::int64_t v = 0;
  for (; i < n && static_cast<unsigned char>(s[i] - '0') < 10; ++i) v = v * 10 + (s[i] - '0');
  if (i == digits || i - digits > 14) return std::nullopt;
  while (i < n && s[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  const std::int64_t raw = v * core::Currency::kScale;
  return core::Currency::fromRaw(negative ? -raw : raw);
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

// Asks for the line of `p` to be brought to the cache. GCC's dead code elimination drops
// __builtin_prefetch from the loops that fetch keys ahead (12.2 kept none of them), so on x86
// it is an instruction the compiler must keep.
inline void prefetch(const void* p) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
  __builtin_prefetch(p);
#endif
}

// Long heads that many of the texts a sort orders begin with (a firm's kind, "Przedsiębiorstwo
// Handlowe "), learned from a sample of them (learnSharedHeads). A text that begins with head h
// (the first of them it begins with) is known as far as h goes, and the eight bytes past it are
// weighed once, where its key is first read (deep[at]): the sort reads the key again only past
// them, and only for the keys those bytes leave equal.
struct SharedHeads {
  static constexpr int kMost = 15;
  static constexpr size_t kLongest = 64;
  int count = 0;
  // Head h (1..count): its bytes (a sampled slot's first length[h]), at most kLongest, and so
  // many eight at a time, as numbers (`words` of them), with the bits of those bytes in
  // `within`.
  const char* bytes[kMost + 1];
  std::uint32_t length[kMost + 1];
  size_t words = 0;
  // Head 0 stands for none: its bytes agree with every text.
  std::uint64_t word[kMost + 1][kLongest / 8] = {};
  std::uint64_t within[kMost + 1][kLongest / 8] = {};
  // The heads by their first eight bytes: those of one slot of `byLead` (leadSlot) in order,
  // as many as the longest of them (`leads`), 0 after them.
  static constexpr int kLeadBits = 6;
  std::uint8_t byLead[1 << kLeadBits][kMost] = {};
  size_t leads = 0;
  // Head h's first weights of its first eight bytes.
  std::uint64_t firstWeights[kMost + 1] = {};
  // Where the bytes past a head's eight deep ones lie, as words (`restWords` of them, the bytes
  // not past them masked off): a mark needs them blanks. None when some head has more than
  // kLongest of them: then they are looked at one by one.
  size_t restWords = 0;
  bool restInWords = true;
  std::uint32_t restAt[kMost + 1][kLongest / 8];
  std::uint64_t restMask[kMost + 1][kLongest / 8];
  static size_t leadSlot(std::uint64_t lead) {
    return static_cast<size_t>((lead * 0x9E3779B97F4A7C15ull) >> (64 - kLeadBits));
  }
  // By position: the weights of the eight bytes past the head the key begins with (if it
  // does).
  std::uint64_t* deep = nullptr;
};

// The keys a sort orders: slots of `slot` bytes one after another, each a key of `width` bytes
// or, for a text tag, the text whose collation key it stands for.
struct Slots {
  const char* data;
  size_t slot;
  bool texts;
  size_t width;
  const std::uint32_t* paired = texts ? collation::pairedWeights() : nullptr;
  const SharedHeads* shared = nullptr;

  std::string_view at(std::uint32_t i) const {
    return {data + static_cast<size_t>(i) * slot, slot};
  }
  // Bytes [offset, offset + 8) of key i as one big-endian number, zeros past its end.
  std::uint64_t head(std::uint32_t i, size_t offset) const {
    const std::string_view k = at(i);
    if (texts)
      return offset + 8 <= slot ? collation::sortKeyBytesAt(paired, k, offset)
                                : collation::sortKeyBytes(k, offset);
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
  std::uint64_t markedHead(std::uint32_t i, size_t from, std::uint16_t& mark) const {
    std::uint32_t m = 0;
    const std::uint64_t h = !texts ? head(i, from)
                            : from + 8 <= slot
                                ? collation::sortKeyBytesMarkedAt(paired, at(i), from, m)
                                : collation::sortKeyBytesMarked(at(i), from, m);
    mark = static_cast<std::uint16_t>(m);
    return h;
  }
  // Asks for key i to be brought to the cache.
  void fetch(std::uint32_t i) const {
    const char* k = data + static_cast<size_t>(i) * slot;
    for (size_t at = 0; at < slot; at += 64) prefetch(k + at);
    prefetch(k + slot - 1);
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
  std::uint16_t mark;  // equal and not 0: equal keys (Slots::markedHead)
  // Of a key that begins with a shared head (SharedHeads): its number, and above it from bit
  // 4 the key's mark at the bytes past the head; otherwise 0.
  std::uint16_t shared;
};
static_assert(sizeof(KeyRef) == 16);

// The first byte of [from, to) in which `a` and `b` part, or `to`: eight bytes at a time.
size_t partAt(const char* a, const char* b, size_t from, size_t to) {
  for (; from + 8 <= to; from += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + from, 8);
    std::memcpy(&y, b + from, 8);
    if (x != y) {
      const std::uint64_t d = x ^ y;
      return from + static_cast<size_t>(std::endian::native == std::endian::little
                                            ? std::countr_zero(d) / 8
                                            : std::countl_zero(d) / 8);
    }
  }
  for (; from < to; ++from)
    if (a[from] != b[from]) return from;
  return to;
}

// How far ahead of the ref at hand the keys are fetched.
constexpr std::ptrdiff_t kFetchAhead = 32;

// Refs that fit the cache beside their spare ones.
constexpr size_t kCachedRefs = 32768;
// Refs enough to be worth ordering on two processors.
constexpr size_t kSplitRefs = 32768;
// Memory of a build large enough to be taken in beside the reading of the rows: below it a second
// helper costs more in its wakeups than the zeroing it takes off the caller.
constexpr size_t kFilledBesideBytes = 32 << 20;
// The memory taken in beside at a time (a huge page).
constexpr size_t kFilledStretch = 2 << 20;

// Groups of the buckets [0, buckets) with about as many refs each, at most `groups` (33 at
// most), `ends[b]` where bucket b ends: group g is [bounds[g], bounds[g + 1]). Returns how many.
size_t groupBuckets(const size_t* ends, size_t buckets, size_t n, size_t* bounds, size_t groups) {
  bounds[0] = 0;
  size_t b = 0;
  for (size_t g = 1; g < groups; ++g) {
    while (b < buckets && ends[b] <= n * g / groups) ++b;
    bounds[g] = b;
  }
  bounds[groups] = buckets;
  return groups;
}

// The most bits of a head a pass of orderHeads orders by.
constexpr int kDigitBits = 11;
// The counts of one reading of orderHeads' refs: at most (64 + want - 1) / want digits of `want`
// bits, 8 of 8, ..., 6 of 11.
constexpr size_t kHeadCounts = size_t{6} << kDigitBits;
static_assert(kDigitBits == 11);

// Room for orderHeads' counts (48 KiB), off the stack: a helper thread's is small, and the sort
// may stand several orderings deep on it. Taken once for the orderings one thread does in turn.
using HeadCounts = std::unique_ptr<std::uint32_t[]>;
std::uint32_t* countsIn(HeadCounts& counts) {
  if (!counts) counts = std::make_unique_for_overwrite<std::uint32_t[]>(kHeadCounts);
  return counts.get();
}

// Orders `n` refs stably by their heads, with `spare` room for as many, and returns where they
// lie in order (refs or spare); the heads differ only in the bits of `differ`. Bits that all the
// refs share need no pass (a few long heads shared by many keys leave most so, and the bytes of
// digits or letters vary in a few bits each): the passes take digits of up to kDigitBits bits,
// each from the lowest bit in which the refs differ that the passes before left. Refs that
// outgrow the cache are first spread by the highest digit in which they differ, each bucket then
// ordered within the cache by the bits in which its own refs differ (seen as they are counted);
// the others by a pass per digit, lowest first, their counts taken in one reading (a pass only
// reorders the refs). `counts`: room for them. Each spreading orders by kDigitBits bits more, so
// the spreadings stand at most 64 / kDigitBits deep.
KeyRef* orderHeads(KeyRef* refs, size_t n, KeyRef* spare, std::uint64_t differ,
                   HeadCounts& counts) {
  if (differ == 0 || n < 2) return refs;
  const int high = 63 - std::countl_zero(differ);
  if (n > kCachedRefs && high - std::countr_zero(differ) >= kDigitBits) {
    const int shift = high + 1 - kDigitBits;
    constexpr size_t kBuckets = size_t{1} << kDigitBits;
    std::vector<size_t> start(kBuckets, 0), begin(kBuckets);
    std::vector<std::uint64_t> one(kBuckets), apart(kBuckets, 0);
    for (size_t i = 0; i < n; ++i) {
      const std::uint64_t h = refs[i].head;
      const size_t b = (h >> shift) & (kBuckets - 1);
      if (start[b]++ == 0) one[b] = h;
      apart[b] |= h ^ one[b];
    }
    size_t at = 0;
    for (size_t& c : start) at += std::exchange(c, at);
    std::copy(start.begin(), start.end(), begin.begin());
    for (size_t i = 0; i < n; ++i)
      spare[start[(refs[i].head >> shift) & (kBuckets - 1)]++] = refs[i];
    // The buckets lie apart: those of many refs are ordered on two processors, in groups.
    size_t bounds[33];
    const size_t groups =
        groupBuckets(start.data(), kBuckets, n, bounds, detail::piecesOf(n, kSplitRefs));
    detail::forPieces(groups, [&](size_t g) {
      HeadCounts own;  // each group on the thread that takes it
      for (size_t b = bounds[g]; b < bounds[g + 1]; ++b) {
        const size_t from = begin[b], count = start[b] - from;
        if (count == 0) continue;
        const KeyRef* const ordered = orderHeads(spare + from, count, refs + from, apart[b], own);
        if (ordered != refs + from) std::copy(ordered, ordered + count, refs + from);
      }
    });
    return refs;
  }
  // Digits of about as many bits as the refs need to spread: fewer counts to clear than refs to
  // move.
  const int want = std::clamp(static_cast<int>(std::bit_width(n)) - 1, 8, kDigitBits);
  int shifts[8];
  int digits = 0;
  for (std::uint64_t left = differ; left != 0;) {
    const int low = std::countr_zero(left);
    shifts[digits++] = low;
    left = low + want >= 64 ? 0 : left & (~std::uint64_t{0} << (low + want));
  }
  const size_t buckets = size_t{1} << want;
  const std::uint64_t mask = buckets - 1;
  std::uint32_t* const count = countsIn(counts);
  std::fill(count, count + digits * buckets, 0u);
  for (size_t i = 0; i < n; ++i)
    for (int d = 0; d < digits; ++d) ++count[d * buckets + ((refs[i].head >> shifts[d]) & mask)];
  // Each pass moves the refs from one of the two arrays to the other.
  KeyRef* from = refs;
  KeyRef* to = spare;
  for (int d = 0; d < digits; ++d) {
    const int shift = shifts[d];
    std::uint32_t* const c = count + d * buckets;
    if (c[(refs[0].head >> shift) & mask] == n) continue;  // one digit throughout
    std::uint32_t at = 0;
    for (size_t b = 0; b < buckets; ++b) at += std::exchange(c[b], at);
    for (size_t i = 0; i < n; ++i) to[c[(from[i].head >> shift) & mask]++] = from[i];
    std::swap(from, to);
  }
  return from;
}

// Orders `n` numbers at `a` by their bits [low, bits) (those above are zeros) in passes of some
// of those bits each, lowest first, `b` room for as many. Numbers equal in those bits keep the
// order given: so numbers that come ascending by their bits below `low` end ascending.
void orderLow(std::uint64_t* a, std::uint64_t* b, size_t n, int bits, int low) {
  if (n < 2 || bits <= low) return;
  // Digits of about as many bits as the numbers need to spread: fewer counts to clear than
  // numbers to move.
  const int want = std::clamp(static_cast<int>(std::bit_width(n)) - 1, 4, 11);
  const int passes = (bits - low + want - 1) / want;
  const int digit = (bits - low + passes - 1) / passes;
  std::uint32_t count[1 << 11];
  std::uint64_t* from = a;
  std::uint64_t* to = b;
  const std::uint64_t mask = (std::uint64_t(1) << digit) - 1;
  for (int p = 0, shift = low; p < passes; ++p, shift += digit) {
    std::fill(count, count + (size_t{1} << digit), 0u);
    for (size_t i = 0; i < n; ++i) ++count[(from[i] >> shift) & mask];
    std::uint32_t at = 0;
    for (size_t d = 0; d <= mask; ++d) at += std::exchange(count[d], at);
    for (size_t i = 0; i < n; ++i) to[count[(from[i] >> shift) & mask]++] = from[i];
    std::swap(from, to);
  }
  if (from != a) std::copy(from, from + n, a);
}

// Orders `n` distinct numbers of `bits` bits (the others zeros) at `a` ascending, `b` room for
// as many, when they come ascending by their bits below `low`; returns where they lie in order
// (a or b). Many are first spread by their highest eleven bits into `b` (in the order given),
// each bucket then ordered there within the cache by its lower bits from `low`.
const std::uint64_t* orderNumbers(std::uint64_t* a, std::uint64_t* b, size_t n, int bits, int low) {
  if (n <= kCachedRefs || bits - low <= 11) {
    orderLow(a, b, n, bits, low);
    return a;
  }
  const int shift = bits - 11;
  const size_t buckets = size_t{1} << 11;
  std::vector<size_t> start(buckets, 0);
  for (size_t i = 0; i < n; ++i) ++start[a[i] >> shift];
  size_t at = 0;
  for (size_t& c : start) at += std::exchange(c, at);
  const std::vector<size_t> begin(start);
  for (size_t i = 0; i < n; ++i) b[start[a[i] >> shift]++] = a[i];
  // Bits above a bucket's lower ones are its own throughout, so they reorder nothing. The
  // buckets of many numbers are ordered on two processors, in groups.
  size_t bounds[33];
  const size_t groups =
      groupBuckets(start.data(), buckets, n, bounds, detail::piecesOf(n, kSplitRefs));
  detail::forPieces(groups, [&](size_t g) {
    for (size_t d = bounds[g]; d < bounds[g + 1]; ++d)
      orderLow(b + begin[d], a + begin[d], start[d] - begin[d], shift, low);
  });
  return b;
}

// Runs of fewer refs are ordered by insertion.
constexpr std::ptrdiff_t kInsertedRefs = 48;

// Orders a small run by insertion, which meets equal keys (often all of a small run) once each.
void orderByInsertion(const Slots& keys, KeyRef* first, KeyRef* last, size_t offset) {
  if (offset >= keys.width) return;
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
}

// Refs [first, last) to order by their keys from `offset` on, with room of as many at `spare`;
// their slots agree in their first `agreed` bytes (not past `offset`).
struct Run {
  KeyRef* first;
  KeyRef* last;
  size_t offset;
  KeyRef* spare;
  size_t agreed;
};

// Splits of a run onto two processors stand at most this deep: past it the runs are ordered on
// the thread at hand.
constexpr int kSplitDepth = 2;

void orderRun(const Slots& keys, const Run& run, HeadCounts& counts, int split,
              std::vector<Run>& later);

// Orders the runs of `later` and those they leave, one after another on this thread: the sort
// goes deeper into the keys without going deeper into the stack.
void orderRuns(const Slots& keys, std::vector<Run>& later, int split) {
  HeadCounts counts;
  while (!later.empty()) {
    const Run run = later.back();
    later.pop_back();
    orderRun(keys, run, counts, split, later);
  }
}

void orderKeys(const Slots& keys, KeyRef* first, KeyRef* last, size_t offset, KeyRef* spare,
               size_t agreed) {
  std::vector<Run> later{{first, last, offset, spare, agreed}};
  orderRuns(keys, later, 0);
}

// Orders `run` by the heads of its keys at its offset; the runs of equal heads that need more
// of their keys are added to `later` (or, of many refs, ordered on two processors).
void orderRun(const Slots& keys, const Run& run, HeadCounts& counts, int split,
              std::vector<Run>& later) {
  KeyRef* const first = run.first;
  KeyRef* const last = run.last;
  KeyRef* const spare = run.spare;
  size_t offset = run.offset;
  size_t agreed = run.agreed;
  const size_t n = static_cast<size_t>(last - first);
  if (n < 2 || offset >= keys.width) return;
  if (last - first < kInsertedRefs) return orderByInsertion(keys, first, last, offset);
  if (first->mark != 0 &&
      std::all_of(first + 1, last, [m = first->mark](const KeyRef& r) { return r.mark == m; }))
    return;  // one key throughout
  // The heads are read from where the keys part. A key's first `slot` bytes weigh its text's
  // bytes one by one (the other keys are their slots), so bytes that every slot shares with the
  // first are bytes that every key shares: so many are guessed from a few slots, and the reading
  // of the heads from their end checks them (a name's common start, the kind of firm, is passed
  // over in one reading rather than eight bytes at a time, or read again). Marked where the
  // slots agree before the heads, so that the runs of equal keys below need not read them again.
  const char* const one = keys.at(first->at).data();
  size_t guess = agreed;
  if (agreed < keys.slot) {
    guess = keys.slot;
    for (size_t k = 1; k <= 8 && guess > agreed; ++k) {
      const char* other = keys.at(first[k * (n - 1) / 8].at).data();
      guess = partAt(one, other, agreed, guess);
    }
  }
  // The guess goes no further than the shared head the first key begins with (if it reaches
  // so far): the bytes past it are weighed already.
  const SharedHeads* const shared = keys.shared;
  if (shared && first->shared != 0) {
    const size_t head = shared->length[first->shared & 15];
    if (offset <= head && guess > head) guess = head;
  }
  // Heads from `offset`, marked when `marked`; beside them the bytes of [agreed, checked) every
  // slot shares with the first (agreed + what they share).
  const auto readHeads = [&](bool marked, size_t checked) {
    // A key that begins with shared head h reaching `offset` is not read: its head is the
    // head's weights from there (top[h]) and its deep bytes after them (shifted by shift[h],
    // 64 when it has none), and its slot shares what the head's does with the first.
    bool known[SharedHeads::kMost + 1] = {};
    std::uint64_t top[SharedHeads::kMost + 1];
    int shift[SharedHeads::kMost + 1];
    size_t sameAs[SharedHeads::kMost + 1];
    for (int h = 1; shared && h <= shared->count; ++h) {
      const size_t length = shared->length[h];
      if (offset > length) continue;
      const size_t k = length - offset;
      const std::uint64_t bytes =
          collation::sortKeyBytesAt(keys.paired, {shared->bytes[h], keys.slot}, offset);
      known[h] = true;
      top[h] = k >= 8 ? bytes : k == 0 ? 0 : bytes & ~std::uint64_t{0} << (64 - 8 * k);
      shift[h] = k >= 8 ? 64 : static_cast<int>(8 * k);
      sameAs[h] = partAt(one, shared->bytes[h], agreed, checked);
    }
    const auto take = [&](KeyRef& r, size_t& same) {
      if (const unsigned h = r.shared & 15; h != 0 && known[h]) {
        r.head = shift[h] < 64 ? top[h] | shared->deep[r.at] >> shift[h] : top[h];
        if (marked) r.mark = shift[h] == 0 ? static_cast<std::uint16_t>(r.shared >> 4) : 0;
        same = std::min(same, sameAs[h]);
        return;
      }
      r.head = marked ? keys.markedHead(r.at, offset, r.mark) : keys.head(r.at, offset);
      if (same > agreed) same = partAt(one, keys.at(r.at).data(), agreed, same);
    };
    size_t firstSame = checked;
    take(*first, firstSame);
    using Read = std::pair<std::uint64_t, size_t>;
    return detail::eachPiece(
        n - 1, kSplitRefs, Read{0, checked},
        [&](size_t from, size_t to) {
          std::uint64_t d = 0;
          size_t same = checked;
          for (KeyRef *it = first + 1 + from, *end = first + 1 + to; it != end; ++it) {
            if (end - it > kFetchAhead) {
              const KeyRef& ahead = *(it + kFetchAhead);
              const unsigned h = ahead.shared & 15;
              if (h == 0 || !known[h])
                keys.fetch(ahead.at);
              else if (shift[h] < 64)
                prefetch(shared->deep + ahead.at);
            }
            take(*it, same);
            d |= it->head ^ first->head;
          }
          return Read{d, same};
        },
        [](const Read& a, const Read& b) {
          return Read{a.first | b.first, std::min(a.second, b.second)};
        });
  };
  std::uint64_t differ;
  bool marks = false;     // the heads carry their marks
  size_t known = offset;  // every key shares its bytes before this (the slots before `agreed`)
  offset = std::max(known, guess);
  for (;;) {
    // The slots are checked as far as the heads stand: so far they pass over them, and the
    // marks need them to agree there.
    const size_t checked = offset <= keys.slot ? offset : agreed;
    const bool marked = keys.texts && checked >= offset;
    const auto [d, same] = readHeads(marked, checked);
    if (same < checked) {
      agreed = same;
      if (offset > std::max(known, same)) {
        // The heads passed over bytes in which some slot parts from the first: read again from
        // where they part.
        offset = std::max(known, same);
        continue;
      }
      // The heads stand, but not the marks.
      if (marked)
        for (KeyRef* it = first; it != last; ++it) it->mark = 0;
      marks = false;
    } else {
      agreed = checked;
      marks = marked;
    }
    if (agreed == keys.slot) return;  // one key throughout
    differ = d;
    // Leading bytes of the heads that every key shares (bytes of equal weights) are passed over
    // too.
    const size_t lead = differ == 0 ? 8 : static_cast<size_t>(std::countl_zero(differ) / 8);
    if (lead == 0) break;
    offset = known = offset + lead;
    if (offset >= keys.width) return;  // equal to their ends
  }
  // Whether these bytes are the last of the keys, so that equal heads are equal keys.
  const bool ending = offset + 8 >= keys.width;
  if (const KeyRef* ordered = orderHeads(first, n, spare, differ, counts); ordered != first)
    std::copy(ordered, ordered + n, first);
  if (ending) return;
  // The runs of equal heads by the rest of their keys, each run with room of its size in its own
  // stretch of `room`. Their keys are fetched ahead, unless the heads carry marks: then a run of
  // one text throughout (most runs of many) reads none of them. Within a run the refs keep the
  // order of the keys in memory, so that its reading goes along it. A small run is ordered at
  // once (its keys just fetched), a larger one left to `more`, with its own stretch of the spare
  // room, in the order of the runs.
  const auto runs = [&](KeyRef* from, KeyRef* to, std::vector<Run>& more) {
    const size_t before = more.size();
    KeyRef* ahead = marks ? to : from;  // the refs before it have their keys fetched
    for (KeyRef* i = from; i != to;) {
      KeyRef* j = i + 1;
      while (j != to && j->head == i->head) ++j;
      for (KeyRef* until = to - j > kFetchAhead ? j + kFetchAhead : to; ahead < until; ++ahead)
        if (!shared || (ahead->shared & 15) == 0 || shared->length[ahead->shared & 15] < offset + 8)
          keys.fetch(ahead->at);
      if (j - i >= kInsertedRefs)
        more.push_back({i, j, offset + 8, spare + (i - first), agreed});
      else if (j - i > 1)
        orderByInsertion(keys, i, j, offset + 8);
      i = j;
    }
    std::reverse(more.begin() + static_cast<std::ptrdiff_t>(before), more.end());
  };
  // Of many refs, the runs on two processors, in pieces that begin where a run begins.
  const size_t pieces = split < kSplitDepth ? detail::piecesOf(n, kSplitRefs) : 1;
  if (pieces < 2) return runs(first, last, later);
  KeyRef* bounds[33];
  bounds[0] = first;
  for (size_t p = 1; p < pieces; ++p) {
    KeyRef* at = std::max(bounds[p - 1], first + n * p / pieces);
    while (at != last && at != first && at->head == (at - 1)->head) ++at;
    bounds[p] = at;
  }
  bounds[pieces] = last;
  detail::forPieces(pieces, [&](size_t p) {
    std::vector<Run> more;
    runs(bounds[p], bounds[p + 1], more);
    orderRuns(keys, more, split + 1);
  });
}

// Below this a key buffer comes from the heap (glibc serves it without a mapping of its own).
constexpr size_t kMappedBufferFrom = 64 * 1024;
// From this a key buffer lies in huge pages: its pages are taken in at a fault of each 2 MiB,
// but for those of the huge page the bytes it keeps end in, taken in small pages.
constexpr size_t kHugeBufferFrom = 1 << 20;
constexpr size_t kHugePage = 2 << 20;
constexpr size_t kSmallPage = 4096;

size_t roundUp(size_t n, size_t to) {
  return (n + to - 1) / to * to;
}

// The memory the sort of `n` keys works in.
size_t sortBytes(std::uint32_t n) {
  return 2 * static_cast<size_t>(n) * sizeof(KeyRef);
}

// Keys of at most this many bytes that are not texts may be ordered as numbers.
constexpr size_t kNumberedKeyBytes = 16;

// The order of keyOrder (below) for keys of at most kNumberedKeyBytes that are not texts, when
// the bits in which they differ and the positions fit one number each: those numbers ordered,
// in `work` (2n of them), with no refs and no run of equal keys to keep in order (their
// positions order them). False when they do not fit.
bool orderAsNumbers(std::uint32_t n, const Slots& keys, std::uint32_t first, std::uint64_t* work,
                    std::uint32_t* out) {
  using Wide = unsigned __int128;
  if (keys.texts || keys.slot > kNumberedKeyBytes || n < 2) return false;
  // Key i as one big-endian number of kNumberedKeyBytes, zeros past its end.
  const size_t slot = keys.slot;
  const auto wide = [&](size_t i) {
    const char* k = keys.data + i * slot;
    std::uint64_t high = 0, low = 0;
    if (slot >= 8) {
      std::memcpy(&high, k, 8);
      if constexpr (std::endian::native == std::endian::little) high = __builtin_bswap64(high);
      for (size_t j = 8; j < slot; ++j) low = low << 8 | static_cast<unsigned char>(k[j]);
      if (slot > 8) low <<= 8 * (16 - slot);
    } else if (slot != 0) {
      for (size_t j = 0; j < slot; ++j) high = high << 8 | static_cast<unsigned char>(k[j]);
      high <<= 8 * (8 - slot);
    }
    return static_cast<Wide>(high) << 64 | low;
  };
  const Wide one = wide(0);
  const Wide differ = detail::eachPiece(
      n - 1, kSplitRefs, Wide{0},
      [&](size_t from, size_t to) {
        Wide d = 0;
        for (size_t i = from + 1; i < to + 1; ++i) d |= wide(i) ^ one;
        return d;
      },
      [](Wide a, Wide b) { return a | b; });
  const auto hi = static_cast<std::uint64_t>(differ >> 64);
  const auto lo = static_cast<std::uint64_t>(differ);
  const int atBits = static_cast<int>(std::bit_width(n - 1u));
  int low = 0, bits = 0;
  if (differ != 0) {
    low = lo != 0 ? std::countr_zero(lo) : 64 + std::countr_zero(hi);
    const int high = hi != 0 ? 127 - std::countl_zero(hi) : 63 - std::countl_zero(lo);
    bits = high - low + 1;
  }
  if (bits + atBits > 64) return false;
  const Wide mask = (Wide{1} << bits) - 1;
  detail::inPieces(n, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      work[i] = static_cast<std::uint64_t>((wide(i) >> low) & mask) << atBits | i;
  });
  // The positions are written ascending, and the sort keeps the order of equal keys: it need
  // not order by them.
  const std::uint64_t* const ordered = orderNumbers(work, work + n, n, bits + atBits, atBits);
  const std::uint64_t atMask = (std::uint64_t(1) << atBits) - 1;
  detail::inPieces(n, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      out[i] = static_cast<std::uint32_t>(ordered[i] & atMask) + first;
  });
  return true;
}

// Texts at least this many to be worth learning their shared heads from a sample, the sample's
// size, and heads at least this long to be worth it.
constexpr std::uint32_t kSharedHeadsFrom = 4096;
constexpr size_t kSharedHeadsSample = 128;
constexpr size_t kLongHead = 16;

// The shared heads (see SharedHeads) of the `n` texts of `keys`, from a sample of them spread
// over them: the heads that at least one in sixteen of the sample begins with, each as long as
// the sample's texts that begin with it agree (unless most of those fall into longer heads of
// their own, "Przedsiębiorstwo " into "Przedsiębiorstwo Handlowe " and "Przedsiębiorstwo
// Usługowe "), at most slot - 8 bytes (and kLongest) and at least kLongHead.
void learnSharedHeads(const Slots& keys, std::uint32_t n, SharedHeads& heads) {
  heads.count = 0;
  const size_t slot = keys.slot;
  if (!keys.texts || n < kSharedHeadsFrom || slot < kLongHead + 8) return;
  constexpr size_t samples = kSharedHeadsSample, kLeast = samples / 16;
  std::vector<const char*> sample(samples);
  for (size_t i = 0; i < samples; ++i)
    sample[i] = keys.at(static_cast<std::uint32_t>(i * (n - 1) / (samples - 1))).data();
  std::sort(sample.begin(), sample.end(),
            [slot](const char* a, const char* b) { return std::memcmp(a, b, slot) < 0; });
  // agree[i]: the bytes sample[i] and sample[i + 1] agree in.
  std::vector<size_t> agree(samples - 1);
  for (size_t i = 0; i + 1 < samples; ++i) agree[i] = partAt(sample[i], sample[i + 1], 0, slot);
  // The samples [from, to), at least kLeast of them, agree in their first `length` bytes; those
  // they part at split them into runs.
  const auto learn = [&](const auto& self, size_t from, size_t to) -> void {
    const size_t length = *std::min_element(agree.begin() + from, agree.begin() + to - 1);
    size_t inLong = 0;
    for (size_t i = from; i < to;) {
      size_t j = i + 1;
      while (j < to && agree[j - 1] > length) ++j;
      if (j - i >= kLeast) inLong += j - i;
      i = j;
    }
    if (length >= kLongHead && (length >= slot || 4 * inLong < 3 * (to - from))) {
      if (heads.count == SharedHeads::kMost) return;
      const int h = ++heads.count;
      heads.bytes[h] = sample[from];
      heads.length[h] =
          static_cast<std::uint32_t>(std::min({length, slot - 8, SharedHeads::kLongest}));
      return;
    }
    for (size_t i = from; i < to;) {
      size_t j = i + 1;
      while (j < to && agree[j - 1] > length) ++j;
      if (j - i >= kLeast) self(self, i, j);
      i = j;
    }
  };
  learn(learn, 0, samples);
  for (int h = 1; h <= heads.count; ++h)
    heads.words = std::max(heads.words, (heads.length[h] + 7) / size_t{8});
  for (int h = 1; h <= heads.count; ++h)
    for (size_t i = 0; i < heads.words; ++i) {
      const size_t bytes =
          std::min<size_t>(8, heads.length[h] > 8 * i ? heads.length[h] - 8 * i : 0);
      char w[8] = {}, m[8] = {};
      std::memcpy(w, heads.bytes[h] + 8 * i, bytes);
      std::memset(m, 0xFF, bytes);
      std::memcpy(&heads.word[h][i], w, 8);
      std::memcpy(&heads.within[h][i], m, 8);
    }
  for (int h = 1; h <= heads.count; ++h) {
    const size_t rest = slot - heads.length[h] - 8;
    heads.restInWords = heads.restInWords && rest <= SharedHeads::kLongest;
    heads.restWords = std::max(heads.restWords, (rest + 7) / 8);
  }
  if (!heads.restInWords) heads.restWords = 0;
  for (int h = 1; h <= heads.count; ++h)
    for (size_t i = 0; i < heads.restWords; ++i) {
      const size_t from = heads.length[h] + 8 + 8 * i;
      const size_t at = std::min(from, slot - 8);
      char m[8] = {};
      for (size_t b = 0; b < 8; ++b) m[b] = at + b >= from && at + b < from + 8 ? '\xFF' : 0;
      heads.restAt[h][i] = static_cast<std::uint32_t>(at);
      std::memcpy(&heads.restMask[h][i], m, 8);
    }
  size_t slotted[1 << SharedHeads::kLeadBits] = {};
  for (int h = 1; h <= heads.count; ++h) {
    heads.firstWeights[h] = collation::sortKeyBytesAt(keys.paired, {heads.bytes[h], slot}, 0);
    const size_t lead = SharedHeads::leadSlot(heads.word[h][0]);
    heads.byLead[lead][slotted[lead]++] = static_cast<std::uint8_t>(h);
    heads.leads = std::max(heads.leads, slotted[lead]);
  }
}

// The shared head of `heads` key `k` (a slot of Words * 8 bytes at least, heads.words) begins
// with, 0 for none: those of its first eight bytes, each against all the key's words that a
// head may have, with no branch to guess (the key's lead tells nothing of which head it has).
template <size_t Words>
int sharedHeadOf(const SharedHeads& heads, const char* k) {
  std::uint64_t word[Words];
  std::memcpy(word, k, sizeof word);
  const std::uint8_t* const lead = heads.byLead[SharedHeads::leadSlot(word[0])];
  int found = 0;
  for (size_t j = heads.leads; j-- > 0;) {
    const int h = lead[j];
    std::uint64_t apart = 0;
    for (size_t i = 0; i < Words; ++i) apart |= (word[i] ^ heads.word[h][i]) & heads.within[h][i];
    found = apart == 0 ? h : found;
  }
  return found;
}

// The weights of the eight bytes of slot `k` past shared head h and its mark there, as
// collation::sortKeyBytesMarkedAt gives them, in one reading of the bytes.
std::uint64_t deepOf(const SharedHeads& heads, const std::uint32_t* paired, size_t slot, int h,
                     const char* k, std::uint32_t& mark) {
  const size_t from = heads.length[h];
  if (!heads.restInWords) return collation::sortKeyBytesMarkedAt(paired, {k, slot}, from, mark);
  std::uint32_t all;
  const std::uint64_t v = collation::pairedBytes(paired, collation::storedBytes(k + from), all);
  std::uint64_t apart = 0;
  for (size_t i = 0; i < heads.restWords; ++i) {
    std::uint64_t w;
    std::memcpy(&w, k + heads.restAt[h][i], 8);
    apart |= (w ^ 0x2020202020202020ull) & heads.restMask[h][i];
  }
  mark = apart != 0 ? 0 : collation::markOf(all);
  return v;
}

// Refs [from, to) of the keys, each marked with the shared head its key begins with (heads.words
// being Words) and weighed past it.
// The sign of the first weights of the texts of slots `a` and `b` in their first `length` bytes
// (at most keys.slot - 8).
int compareHeadWeights(const Slots& keys, const char* a, const char* b, size_t length) {
  for (size_t at = 0; at < length; at += 8) {
    std::uint64_t x = collation::sortKeyBytesAt(keys.paired, {a, keys.slot}, at);
    std::uint64_t y = collation::sortKeyBytesAt(keys.paired, {b, keys.slot}, at);
    if (length - at < 8) {
      const std::uint64_t within = ~std::uint64_t{0} << (64 - 8 * (length - at));
      x &= within;
      y &= within;
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Whether slot `k`, which begins with no shared head, has the first weights of one in its
// bytes (the head in other case, say): its key then orders among that head's keys.
bool nearHead(const SharedHeads& heads, const Slots& keys, const char* k) {
  const std::uint64_t w = collation::sortKeyBytesAt(keys.paired, {k, keys.slot}, 0);
  bool maybe = false;
  for (int h = 1; h <= heads.count; ++h) maybe |= w == heads.firstWeights[h];
  if (!maybe) return false;
  for (int h = 1; h <= heads.count; ++h)
    if (w == heads.firstWeights[h] &&
        compareHeadWeights(keys, k, heads.bytes[h], heads.length[h]) == 0)
      return true;
  return false;
}

// What weighShared saw of its keys: how many begin with each shared head (0: none), and whether
// one that begins with none is near a head (nearHead).
struct Weighed {
  std::uint32_t count[SharedHeads::kMost + 1] = {};
  bool near = false;
};

// Refs [from, to) of the keys, each marked with the shared head its key begins with (heads.words
// being Words) and weighed past it.
template <size_t Words>
Weighed weighShared(const SharedHeads& heads, const Slots& keys, KeyRef* work, size_t from,
                    size_t to) {
  Weighed seen;
  for (size_t i = from; i < to; ++i) {
    KeyRef& r = work[i];
    r = {0, static_cast<std::uint32_t>(i), 0, 0};
    const char* const k = keys.at(r.at).data();
    const int h = sharedHeadOf<Words>(heads, k);
    ++seen.count[h];
    if (h != 0) {
      std::uint32_t mark;
      heads.deep[i] = deepOf(heads, keys.paired, keys.slot, h, k, mark);
      r.shared = static_cast<std::uint16_t>(h | mark << 4);
    } else if (!seen.near) {
      seen.near = nearHead(heads, keys, k);
    }
  }
  return seen;
}

// The order of keyOrder (below) taken head by head, when the keys of each shared head lie
// together in it: when no key of another head or of none is near it (nearHead), every key of no
// head goes wholly before or after a head's keys, as their first weights within the head tell.
// The refs (work, n of them, weighed in `pieces` pieces as `seen` tells) are spread by their
// heads into the spare half of the work, the keys of each head ordered there past it, those of
// none from their start, and the positions written out with each head's keys put in among
// those of none where the head goes. False, with nothing changed, when the keys do not lie so.
bool orderByHeads(const Slots& keys, const SharedHeads& heads, std::uint32_t n, std::uint32_t first,
                  KeyRef* work, std::uint32_t* out, const Weighed* seen, size_t pieces) {
  const int count = heads.count;
  for (size_t p = 0; p < pieces; ++p)
    if (seen[p].near) return false;
  for (int a = 1; a <= count; ++a)
    for (int b = a + 1; b <= count; ++b)
      if (compareHeadWeights(keys, heads.bytes[a], heads.bytes[b],
                             std::min(heads.length[a], heads.length[b])) == 0)
        return false;
  // Group h lies at [begin[h], begin[h + 1]) of the spare half, piece p's refs of it from
  // at[p][h] on, in the order given.
  size_t begin[SharedHeads::kMost + 2] = {};
  for (int h = 0; h <= count; ++h) {
    size_t total = 0;
    for (size_t p = 0; p < pieces; ++p) total += seen[p].count[h];
    begin[h + 1] = begin[h] + total;
  }
  std::array<std::array<size_t, SharedHeads::kMost + 1>, 32> at;
  for (int h = 0; h <= count; ++h) {
    size_t next = begin[h];
    for (size_t p = 0; p < pieces; ++p) {
      at[p][h] = next;
      next += seen[p].count[h];
    }
  }
  KeyRef* const spare = work + n;
  detail::forPieces(pieces, [&](size_t p) {
    size_t* const to = at[p].data();
    for (size_t i = n * p / pieces, end = n * (p + 1) / pieces; i < end; ++i)
      spare[to[work[i].shared & 15]++] = work[i];
  });
  for (int h = 0; h <= count; ++h) {
    const size_t known = h == 0 ? 0 : heads.length[h];
    orderKeys(keys, spare + begin[h], spare + begin[h + 1], known, work + begin[h], known);
  }
  // The heads in their order, each with where its keys go among those of none.
  int byOrder[SharedHeads::kMost];
  for (int h = 1; h <= count; ++h) {
    int j = h - 1;
    for (; j > 0 && compareHeadWeights(keys, heads.bytes[h], heads.bytes[byOrder[j - 1]],
                                       std::min(heads.length[h], heads.length[byOrder[j - 1]])) < 0;
         --j)
      byOrder[j] = byOrder[j - 1];
    byOrder[j] = h;
  }
  size_t place[SharedHeads::kMost];
  for (int j = 0; j < count; ++j) {
    const int h = byOrder[j];
    place[j] = static_cast<size_t>(
        std::partition_point(spare, spare + begin[1],
                             [&](const KeyRef& r) {
                               return compareHeadWeights(keys, keys.at(r.at).data(), heads.bytes[h],
                                                         heads.length[h]) < 0;
                             }) -
        spare);
  }
  size_t written = 0;
  const auto put = [&](const KeyRef* from, size_t many) {
    detail::inPieces(many, kSplitRefs, [&](size_t a, size_t b) {
      for (size_t i = a; i < b; ++i) out[written + i] = from[i].at + first;
    });
    written += many;
  };
  size_t none = 0;  // the keys of none written so far
  for (int j = 0; j < count; ++j) {
    const int h = byOrder[j];
    put(spare + none, place[j] - none);
    none = place[j];
    put(spare + begin[h], begin[h + 1] - begin[h]);
  }
  put(spare + none, begin[1] - none);
  return true;
}

// The positions 0..n-1 of `keys` in the tag's order, equal keys in the order of their
// positions, each plus `first`, written at `out`; the sort works in `work` (sortBytes(n)), and
// for texts in `deep` too, room for n numbers (it may be out's own memory) or none.
void keyOrder(std::uint32_t n, const Slots& keys, std::uint32_t first, KeyRef* work,
              std::uint32_t* out, std::uint64_t* deep) {
  if (orderAsNumbers(n, keys, first, reinterpret_cast<std::uint64_t*>(work), out)) return;
  // Texts many enough learn the heads they share from a sample of them.
  SharedHeads heads;
  if (deep) learnSharedHeads(keys, n, heads);
  Slots sorted = keys;
  if (heads.count != 0) {
    heads.deep = deep;
    sorted.shared = &heads;
  }
  // Every ref is written before it is read; a key that begins with a shared head is weighed
  // past it now.
  using Weigh = Weighed (*)(const SharedHeads&, const Slots&, KeyRef*, size_t, size_t);
  static constexpr Weigh kWeigh[] = {nullptr,        nullptr,        weighShared<2>,
                                     weighShared<3>, weighShared<4>, weighShared<5>,
                                     weighShared<6>, weighShared<7>, weighShared<8>};
  static_assert(std::size(kWeigh) == SharedHeads::kLongest / 8 + 1 && kLongHead == 16);
  const size_t pieces = detail::piecesOf(n, kSplitRefs);
  std::array<Weighed, 32> seen;
  detail::forPieces(pieces, [&](size_t p) {
    const size_t from = n * p / pieces, to = n * (p + 1) / pieces;
    if (heads.count != 0) {
      seen[p] = kWeigh[heads.words](heads, sorted, work, from, to);
      return;
    }
    for (size_t i = from; i < to; ++i) work[i] = {0, static_cast<std::uint32_t>(i), 0, 0};
  });
  if (heads.count != 0 && orderByHeads(sorted, heads, n, first, work, out, seen.data(), pieces))
    return;
  orderKeys(sorted, work, work + n, 0, work + n, 0);
  detail::inPieces(n, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) out[i] = work[i].at + first;
  });
}

std::vector<std::uint32_t> keyOrder(std::uint32_t n, const Slots& keys) {
  KeyIndex::KeyBuffer work(sortBytes(n));
  std::vector<std::uint32_t> positions(n);
  keyOrder(n, keys, 0, reinterpret_cast<KeyRef*>(work.get()), positions.data(), nullptr);
  return positions;
}

// Where the parts of a base lie in its block, in bytes from its start: the slots of `slots`
// records at 0, the order of `entries` entries, the positions of `positions` records (with room
// for `room`) and the dead marks of the entries, `end` past them.
struct Layout {
  size_t order, positions, dead, end;
  Layout(size_t slot, size_t slots, size_t entries, size_t room) {
    order = roundUp(slot * slots, 64);
    positions = roundUp(order + entries * sizeof(std::uint32_t), 64);
    dead = roundUp(positions + room * sizeof(std::uint32_t), 64);
    end = dead + (entries + 63) / 64 * sizeof(std::uint64_t);
  }
};

// The room for the positions of `records` records (record 0 among them): as many again as the
// appends put before the merge they bring (overlayLimit) take, so that they stay in the block.
size_t positionsRoom(size_t records) {
  return records + 2 + 1024 + records / 16;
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

KeyIndex::KeyBuffer::KeyBuffer(size_t bytes, bool filled, size_t kept) {
  if (bytes == 0) return;
  if (bytes < kMappedBufferFrom) {
    data_ = static_cast<char*>(std::calloc(bytes, 1));
    if (!data_) throw std::bad_alloc();
    bytes_ = bytes;
    return;
  }
  const bool huge = bytes >= kHugeBufferFrom;
  const size_t length = huge ? roundUp(bytes, kHugePage) : bytes;
  // A huge one is mapped a huge page longer and cut to the huge pages it holds whole.
  const size_t asked = huge ? length + kHugePage : length;
  void* p = mmap(nullptr, asked, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  char* at = static_cast<char*>(p);
  if (huge) {
    char* const aligned =
        reinterpret_cast<char*>(roundUp(reinterpret_cast<std::uintptr_t>(at), kHugePage));
    if (aligned != at) munmap(at, static_cast<size_t>(aligned - at));
    if (aligned + length != at + asked)
      munmap(aligned + length, static_cast<size_t>(at + asked - (aligned + length)));
    at = aligned;
    // It may be refused (an older system, no huge pages free): the pages then come as used.
    madvise(at, length, MADV_HUGEPAGE);
    // The huge page the kept bytes end in, unless they fill it, comes in small pages, so that
    // neither the whole buffer nor what a shrink keeps holds more than they take.
    kept = kept == 0 ? bytes : std::min(kept, bytes);
    smallFrom_ = kept / kHugePage * kHugePage;
    smallTo_ = kept % kHugePage == 0 ? smallFrom_ : std::min(length, smallFrom_ + kHugePage);
    if (smallTo_ != smallFrom_) madvise(at + smallFrom_, smallTo_ - smallFrom_, MADV_NOHUGEPAGE);
  }
  data_ = at;
  bytes_ = bytes;
  mapped_ = length;
  huge_ = huge;
  if (filled) fill();
}

void KeyIndex::KeyBuffer::fill(size_t bytes) const {
  if (mapped_) takePages(data_, std::min(bytes, bytes_));
}

void KeyIndex::KeyBuffer::shrink(size_t bytes) {
  if (!mapped_ || bytes >= bytes_) return;
  const bool small = !huge_ || (bytes >= smallFrom_ && bytes <= smallTo_);
  const size_t keep = std::min(mapped_, roundUp(bytes, small ? kSmallPage : kHugePage));
  if (keep < mapped_) munmap(data_ + keep, mapped_ - keep);
  mapped_ = keep;
  bytes_ = bytes;
  smallTo_ = std::min(smallTo_, keep);
  smallFrom_ = std::min(smallFrom_, smallTo_);
  if (keep == 0) data_ = nullptr;
}

KeyIndex::KeyBuffer::~KeyBuffer() {
  if (mapped_)
    munmap(data_, mapped_);
  else
    std::free(data_);
}

template <typename T>
void KeyIndex::Numbers<T>::resize(size_t n, T fill) {
  if (n > room_) {
    const size_t room = std::max(n, room_ + room_ / 2);
    KeyBuffer own(room * sizeof(T));
    if (size_ != 0) std::memcpy(own.get(), data_, size_ * sizeof(T));
    data_ = reinterpret_cast<T*>(own.get());
    room_ = room;
    own_ = std::move(own);
  }
  for (size_t i = size_; i < n; ++i) data_[i] = fill;
  size_ = n;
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
  const Layout at(slot_, records, records, positionsRoom(records));
  sortAt_ = roundUp(at.end, 64);
  const size_t bytes = sortAt_ + sortBytes(records);
  block_ = KeyBuffer(bytes, false, at.end);
  keys_ = block_.get();
  keySlots_ = records;
  // Keys ordered as numbers take half the sort's memory (the rest, if they do not fit, as they
  // come to it).
  const size_t used =
      keepsTexts_ || slot_ > kNumberedKeyBytes ? bytes : sortAt_ + sortBytes(records) / 2;
  if (used >= kFilledBesideBytes) {
    // The system hands out (and clears) the block's pages beside the reading of the rows, which
    // writes the keys in order behind it, a stretch at a time; those it has not come to when
    // the sort begins are taken in as they are first written.
    const size_t stretches = (used + kFilledStretch - 1) / kFilledStretch;
    filling_ = std::make_unique<detail::Pieces>(stretches, [data = block_.get(), used](size_t p) {
      takePages(data + p * kFilledStretch, std::min(kFilledStretch, used - p * kFilledStretch));
    });
    if (!filling_->beside()) filling_.reset();
  }
  if (!filling_) block_.fill(used);
}

void KeyIndex::finishBuild(std::uint32_t records) {
  endFilling();
  const Layout at(slot_, keySlots_, keySlots_, positionsRoom(keySlots_));
  char* const block = block_.get();
  const auto order = reinterpret_cast<std::uint32_t*>(block + at.order);
  // The sort may weigh the heads of texts in the order's memory and the positions' after it
  // (Layout leaves room for two numbers a record there), both written once it is done.
  keyOrder(records, Slots{keys_, slot_, keepsTexts_, width_}, 1,
           reinterpret_cast<KeyRef*>(block + sortAt_), order,
           reinterpret_cast<std::uint64_t*>(block + at.order));
  order_.place(order, records, records);
  // The block's marks are zeros as mapped.
  dead_.place(reinterpret_cast<std::uint64_t*>(block + at.dead), (records + 63) / 64,
              (keySlots_ + 63) / 64);
  deadCount_ = 0;
  basePos_.place(reinterpret_cast<std::uint32_t*>(block + at.positions), 0,
                 positionsRoom(keySlots_));
  basePos_.resize(1, kNoBase);
  basePos_.resize(static_cast<size_t>(records) + 1, 0);
  detail::inPieces(records, kSplitRefs, [&](size_t from, size_t to) {
    for (size_t p = from; p < to; ++p) basePos_[order_[p]] = static_cast<std::uint32_t>(p);
  });
  // The sort's work is given back.
  block_.shrink(at.end);
  sortAt_ = 0;
  ++version_;
  built_ = true;
}

void KeyIndex::clear() {
  endFilling();
  deferredSlots_.clear();
  deferredRecnos_.clear();
  overlay_.clear();
  overlayOf_.clear();
  order_.clear();
  dead_.clear();
  deadCount_ = 0;
  basePos_.clear();
  block_ = KeyBuffer();
  keys_ = nullptr;
  keySlots_ = 0;
  sortAt_ = 0;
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
  // One new block: the slots (room for half as many again past them when the records outgrow
  // it), the order merged, the positions and no dead marks.
  const std::uint32_t slots =
      top > keySlots_ ? std::max(top, keySlots_ + keySlots_ / 2) : keySlots_;
  const size_t entries = order_.size() - deadCount_ + extra.size();
  const size_t room = positionsRoom(top);
  const Layout at(slot_, slots, entries, room);
  endFilling();
  KeyBuffer block(at.end);
  char* const keys = block.get();
  const auto order = reinterpret_cast<std::uint32_t*>(keys + at.order);
  {
    size_t k = 0;
    std::uint32_t p = liveFrom(0);
    auto e = extra.begin();
    while (p < baseSize() || e != extra.end()) {
      if (e == extra.end() || (p < baseSize() && before({baseSlot(order_[p]), order_[p]}, *e))) {
        order[k++] = order_[p];
        p = liveFrom(p + 1);
      } else {
        order[k++] = e->recno;
        ++e;
      }
    }
  }
  if (keySlots_ != 0) std::memcpy(keys, keys_, static_cast<size_t>(keySlots_) * slot_);
  // Only records outside the live base take a new base slot.
  for (const Slotted& e : extra)
    std::memcpy(keys + static_cast<size_t>(e.recno - 1) * slot_, e.slot.data(), slot_);
  block_ = std::move(block);
  keys_ = keys;
  keySlots_ = slots;
  order_.place(order, entries, entries);
  dead_.place(reinterpret_cast<std::uint64_t*>(keys + at.dead), (entries + 63) / 64,
              (entries + 63) / 64);
  deadCount_ = 0;
  basePos_.place(reinterpret_cast<std::uint32_t*>(keys + at.positions), 0, room);
  basePos_.resize(static_cast<size_t>(top) + 1, kNoBase);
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
      keyOrder(static_cast<std::uint32_t>(recnos.size()), keys);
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
        if (auto c = wholeAmount(stored)) return writeAmountKey(*c, out);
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
