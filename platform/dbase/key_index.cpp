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

}  // namespace

void KeyIndex::assign(std::vector<Entry> all) {
  std::sort(all.begin(), all.end(), Less());
  std::uint32_t top = 0;
  for (const Entry& e : all) top = std::max(top, e.recno);
  deferred_.clear();
  entries_.clear();
  byRecord_.assign(static_cast<size_t>(top) + 1, entries_.end());
  for (Entry& e : all) {
    std::uint32_t r = e.recno;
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
  // Sorted as Less orders them: by the keys' first eight bytes taken as one number (a radix
  // sort, which keeps equal ones in the order noted: by record number), then, among keys that
  // agree in those bytes, by length where one ends within them and by the rest where not.
  struct Ref {
    std::uint64_t head;
    std::uint32_t size;
    std::uint32_t at;
  };
  const size_t n = deferred_.size();
  std::vector<Ref> order(n), moved(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::string& k = deferred_[i].key;
    std::uint64_t head = 0;
    for (size_t j = 0; j < 8; ++j)
      head = head << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0u);
    order[i] = {head, static_cast<std::uint32_t>(k.size()), i};
  }
  for (int shift = 0; shift < 64; shift += 8) {
    size_t start[256] = {};
    for (const Ref& ref : order) ++start[(ref.head >> shift) & 0xFF];
    if (start[(order[0].head >> shift) & 0xFF] == n) continue;  // a byte every key shares
    size_t at = 0;
    for (size_t& s : start) at += std::exchange(s, at);
    for (const Ref& ref : order) moved[start[(ref.head >> shift) & 0xFF]++] = ref;
    order.swap(moved);
  }
  const auto restLess = [this](const Ref& a, const Ref& b) {
    if (a.size > 8 && b.size > 8)
      return deferred_[a.at].key.compare(8, std::string::npos, deferred_[b.at].key, 8) < 0;
    return a.size < b.size;
  };
  for (size_t i = 0; i < n;) {
    size_t j = i + 1;
    bool alike = true;
    for (; j < n && order[j].head == order[i].head; ++j)
      alike = alike && order[j].size == order[i].size && order[j].size <= 8;
    if (!alike) std::stable_sort(order.begin() + i, order.begin() + j, restLess);
    i = j;
  }
  // In key order each entry belongs after the one filed before it: the hint is right whenever
  // no older entry lies between them, and the set's own order holds either way.
  Iter hint = entries_.end();
  for (const Ref& ref : order) {
    Entry& e = deferred_[ref.at];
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
