#include "platform/dbase/key_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/codec.h"
#include "platform/dbase/collation.h"
#include "platform/dbase/error.h"

namespace db {

namespace {

std::string numberKey(double v) {
  if (v == 0.0) v = 0.0;  // -0 and 0 are one key
  std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  bits = (bits & (std::uint64_t(1) << 63)) ? ~bits : bits | (std::uint64_t(1) << 63);
  std::string key(9, '\1');
  for (int i = 0; i < 8; ++i) key[1 + i] = static_cast<char>((bits >> (56 - 8 * i)) & 0xFF);
  return key;
}

const std::string kBlankNumber(1, '\0');

// The order Less gives keys, equal keys kept in the order given: a radix sort on eight bytes
// of the keys at a time, taken as one number (a key that ends within them is padded with zero
// bytes), then within each run that agrees in those bytes: the keys ending there first, the
// shorter before the longer (it is the other's prefix), and the rest by their next eight bytes.
// Small runs are left to a comparison sort of the bytes past the ones they share.
struct KeyRef {
  std::uint64_t head;
  std::uint32_t size;
  std::uint32_t at;
};

void orderKeys(const std::vector<KeyIndex::Entry>& entries, std::vector<KeyRef>::iterator first,
               std::vector<KeyRef>::iterator last, size_t offset, std::vector<KeyRef>& spare) {
  const size_t n = static_cast<size_t>(last - first);
  if (n < 2) return;
  if (n < 48) {
    std::stable_sort(first, last, [&](const KeyRef& a, const KeyRef& b) {
      return entries[a.at].key.compare(offset, std::string::npos, entries[b.at].key, offset) < 0;
    });
    return;
  }
  for (auto it = first; it != last; ++it) {
    const std::string& k = entries[it->at].key;
    std::uint64_t head = 0;
    for (size_t j = offset; j < offset + 8; ++j)
      head = head << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0u);
    it->head = head;
  }
  spare.resize(std::max(spare.size(), n));
  for (int shift = 0; shift < 64; shift += 8) {
    size_t start[256] = {};
    for (auto it = first; it != last; ++it) ++start[(it->head >> shift) & 0xFF];
    if (start[(first->head >> shift) & 0xFF] == n) continue;  // a byte every key shares
    size_t at = 0;
    for (size_t& s : start) at += std::exchange(s, at);
    for (auto it = first; it != last; ++it) spare[start[(it->head >> shift) & 0xFF]++] = *it;
    std::copy(spare.begin(), spare.begin() + static_cast<std::ptrdiff_t>(n), first);
  }
  const size_t end = offset + 8;
  for (auto i = first; i != last;) {
    auto j = i + 1;
    while (j != last && j->head == i->head) ++j;
    // Keys ending within these bytes by their length, before the longer ones.
    std::stable_sort(i, j, [end](const KeyRef& a, const KeyRef& b) {
      return std::min<size_t>(a.size, end + 1) < std::min<size_t>(b.size, end + 1);
    });
    auto longer = std::partition_point(i, j, [end](const KeyRef& r) { return r.size <= end; });
    orderKeys(entries, longer, j, end, spare);
    i = j;
  }
}

// The positions of `entries` in the order Less gives them, equal keys in the order given.
std::vector<std::uint32_t> keyOrder(const std::vector<KeyIndex::Entry>& entries) {
  const size_t n = entries.size();
  std::vector<KeyRef> order(n), spare;
  for (std::uint32_t i = 0; i < n; ++i)
    order[i] = {0, static_cast<std::uint32_t>(entries[i].key.size()), i};
  orderKeys(entries, order.begin(), order.end(), 0, spare);
  std::vector<std::uint32_t> positions(n);
  for (size_t i = 0; i < n; ++i) positions[i] = order[i].at;
  return positions;
}

}  // namespace

void KeyIndex::assign(std::vector<Entry> all) {
  // The order is stable, so equal keys keep their record order when the records come in it.
  if (!std::is_sorted(all.begin(), all.end(),
                      [](const Entry& a, const Entry& b) { return a.recno < b.recno; }))
    std::sort(all.begin(), all.end(),
              [](const Entry& a, const Entry& b) { return a.recno < b.recno; });
  std::uint32_t top = all.empty() ? 0 : all.back().recno;
  deferred_.clear();
  entries_.clear();
  byRecord_.assign(static_cast<size_t>(top) + 1, entries_.end());
  {
    // In key order first, so the tree's nodes are made from entries read in turn.
    const std::vector<std::uint32_t> order = keyOrder(all);
    std::vector<Entry> sorted;
    sorted.reserve(all.size());
    for (std::uint32_t at : order) sorted.push_back(std::move(all[at]));
    all.swap(sorted);
  }
  for (Entry& e : all) {
    const std::uint32_t r = e.recno;
    byRecord_[r] = entries_.emplace_hint(entries_.end(), std::move(e));
  }
  built = true;
}

void KeyIndex::clear() {
  deferred_.clear();
  entries_.clear();
  byRecord_.clear();
}

void KeyIndex::put(std::string key, std::uint32_t recno) {
  if (deferring_ && recno >= byRecord_.size() &&
      (deferred_.empty() || recno > deferred_.back().recno)) {
    deferred_.push_back({std::move(key), recno});
    return;
  }
  eraseRecord(recno);
  if (recno >= byRecord_.size()) byRecord_.resize(static_cast<size_t>(recno) + 1, entries_.end());
  byRecord_[recno] = entries_.insert({std::move(key), recno}).first;
}

void KeyIndex::eraseRecord(std::uint32_t recno) {
  if (!deferred_.empty()) fileDeferred();
  if (recno >= byRecord_.size() || byRecord_[recno] == entries_.end()) return;
  entries_.erase(byRecord_[recno]);
  byRecord_[recno] = entries_.end();
}

void KeyIndex::fileDeferred() const {
  if (deferred_.empty()) return;
  // The records were noted in ascending order: the last is the highest.
  byRecord_.resize(static_cast<size_t>(deferred_.back().recno) + 1, entries_.end());
  const std::vector<std::uint32_t> order = keyOrder(deferred_);
  // In key order each entry belongs after the one filed before it: the hint is right whenever
  // no older entry lies between them, and the set's own order holds either way.
  Iter hint = entries_.end();
  for (std::uint32_t at : order) {
    Entry& e = deferred_[at];
    const std::uint32_t r = e.recno;
    const Iter it = entries_.emplace_hint(hint, std::move(e));
    byRecord_[r] = it;
    // The last entry's successor is the end, without climbing the tree to find it.
    hint = it == std::prev(entries_.end()) ? entries_.end() : std::next(it);
  }
  deferred_.clear();
}

bool KeyIndex::filedRight(const Entry& e, const char* record) const {
  std::string_view stored(record + offset_, field_.width);
  if (field_.type == FieldType::Character) {
    // A text's key ends with the text itself.
    const size_t w = stored.size();
    return e.key.size() == 3 * w + 2 && std::string_view(e.key).substr(2 * w + 2) == stored;
  }
  return e.key == keyOf(field_, stored);
}

std::string KeyIndex::keyOf(const FieldDef& field, std::string_view stored) {
  switch (field.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      auto v = codec::parseNumber(stored);
      return v ? numberKey(*v) : kBlankNumber;
    }
    case FieldType::Date:
      // A date read from its digits is stored as those digits.
      return codec::parseDate(stored).isEmpty() ? std::string(8, ' ')
                                                : std::string(codec::trimmed(stored));
    case FieldType::Character:
      return collation::sortKey(stored);
    default:
      return std::string(stored);
  }
}

std::string KeyIndex::keyOfValue(const FieldDef& field, const Value& value,
                                 const std::string& source) {
  if (std::holds_alternative<std::monostate>(value)) return keyOf(field, std::string());
  switch (field.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      if (auto d = std::get_if<double>(&value)) return numberKey(*d);
      if (auto i = std::get_if<long long>(&value)) return numberKey(static_cast<double>(*i));
      if (auto c = std::get_if<core::Currency>(&value)) return numberKey(c->toDouble());
      if (auto s = std::get_if<std::string>(&value)) {
        std::string t = core::trim(*s);
        if (t.empty()) return kBlankNumber;
        try {
          return numberKey(core::strToFloat(t));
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
