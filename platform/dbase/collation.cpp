#include "platform/dbase/collation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/codepage.h"

namespace db::collation {

namespace {

struct Weights {
  std::array<std::uint8_t, 256> primary{};
  std::array<std::uint8_t, 256> secondary{};
  std::array<bool, 256> alone{};  // no other byte has both of this byte's weights
};

Weights makeWeights() {
  return [] {
    Weights w;
    const std::u32string capitals = U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";
    const std::u32string smalls = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
    std::array<int, 256> letter;
    letter.fill(-1);
    for (std::size_t i = 0; i < capitals.size(); ++i) {
      letter[static_cast<unsigned char>(
          core::encodeChar(capitals[i], core::CodePage::Windows1250))] = static_cast<int>(i);
      const auto small =
          static_cast<unsigned char>(core::encodeChar(smalls[i], core::CodePage::Windows1250));
      letter[small] = static_cast<int>(i);
      w.secondary[small] = 2;
    }
    // 1: blank and NUL (padding); then the bytes below "A"; then the alphabet; then the rest.
    int next = 2;
    for (int b = 1; b < 'A'; ++b)
      if (b != ' ') w.primary[b] = static_cast<std::uint8_t>(next++);
    const int alphabet = next;
    next += static_cast<int>(capitals.size());
    for (int b = 'A'; b < 256; ++b)
      if (letter[b] < 0) w.primary[b] = static_cast<std::uint8_t>(next++);
    for (int b = 'A'; b < 256; ++b)
      if (letter[b] >= 0) w.primary[b] = static_cast<std::uint8_t>(alphabet + letter[b]);
    w.primary[0] = w.primary[' '] = 1;
    for (int b = 0; b < 256; ++b)
      if (w.secondary[b] == 0) w.secondary[b] = 1;
    std::array<int, 256 * 256> holders{};
    for (int b = 0; b < 256; ++b) ++holders[w.primary[b] * 256 + w.secondary[b]];
    for (int b = 0; b < 256; ++b) w.alone[b] = holders[w.primary[b] * 256 + w.secondary[b]] == 1;
    return w;
  }();
}

const Weights& weights() {
  static const Weights w = makeWeights();
  return w;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

int byLevel(const std::array<std::uint8_t, 256>& level, std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = level[static_cast<unsigned char>(a[i])];
    const int y = level[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace

int compare(std::string_view a, std::string_view b) {
  const Weights& w = weights();
  a = trimRight(a);
  b = trimRight(b);
  if (int c = byLevel(w.primary, a, b)) return c;
  if (int c = byLevel(w.secondary, a, b)) return c;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string sortKey(std::string_view text) {
  std::string key(3 * text.size() + 2, '\0');
  writeSortKey(text, key.data());
  return key;
}

void writeSortKey(std::string_view text, char* out) {
  // Primary weights, a 0 (below every weight: a shorter text sorts first), the secondary
  // weights, a 0, the bytes. Padding weighs 1, the least, so a padded key sorts as the text.
  // Eight characters at a time go through local bytes, so that each store to `out` (which
  // could alias the weights) is one write of eight bytes rather than a store per byte.
  const Weights& w = weights();
  const size_t n = text.size();
  char* second = out + n + 1;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    char p[8], s[8];
    for (size_t b = 0; b < 8; ++b) {
      const auto c = static_cast<unsigned char>(text[i + b]);
      p[b] = static_cast<char>(w.primary[c]);
      s[b] = static_cast<char>(w.secondary[c]);
    }
    std::memcpy(out + i, p, 8);
    std::memcpy(second + i, s, 8);
  }
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out[i] = static_cast<char>(w.primary[c]);
    second[i] = static_cast<char>(w.secondary[c]);
  }
  out[n] = '\0';
  out[2 * n + 1] = '\0';
  std::memcpy(out + 2 * n + 2, text.data(), n);
}

namespace {

// Byte `j` of sortKey(text) (see writeSortKey), 0 past its end.
unsigned sortKeyByte(const Weights& w, std::string_view text, size_t j) {
  const size_t n = text.size();
  if (j < n) return w.primary[static_cast<unsigned char>(text[j])];
  if (j == n || j == 2 * n + 1 || j >= 3 * n + 2) return 0;
  if (j <= 2 * n) return w.secondary[static_cast<unsigned char>(text[j - n - 1])];
  return static_cast<unsigned char>(text[j - 2 * n - 2]);
}

int sign(int c) {
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int compareSortKeys(std::string_view a, std::string_view b) {
  return compareSortKeysFrom(a, b, 0);
}

int compareSortKeysFrom(std::string_view a, std::string_view b, size_t from) {
  // The keys of one width agree in where their zeros lie, so they compare level by level; a
  // level's bytes the keys are known to share are not weighed again (the texts' own bytes,
  // the last level, are compared whole unless the agreement reaches into them).
  const Weights& w = weights();
  const size_t n = std::min(a.size(), b.size());
  size_t start = from;
  for (const auto* level : {&w.primary, &w.secondary}) {
    for (size_t i = std::min(start, n); i < n; ++i) {
      const int x = (*level)[static_cast<unsigned char>(a[i])];
      const int y = (*level)[static_cast<unsigned char>(b[i])];
      if (x != y) return x < y ? -1 : 1;
    }
    start = start > n ? start - n - 1 : 0;
  }
  const size_t skip = std::min(start, n);
  return sign(std::memcmp(a.data() + skip, b.data() + skip, n - skip));
}

int compareSortKeyWith(std::string_view text, std::string_view key) {
  const Weights& w = weights();
  const size_t n = std::min(key.size(), text.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = w.primary[static_cast<unsigned char>(text[i])];
    const int y = static_cast<unsigned char>(key[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  const size_t width = 3 * text.size() + 2;
  for (size_t j = n; j < std::min(width, key.size()); ++j) {
    const int x = static_cast<int>(sortKeyByte(w, text, j));
    const int y = static_cast<unsigned char>(key[j]);
    if (x != y) return x < y ? -1 : 1;
  }
  return width == key.size() ? 0 : (width < key.size() ? -1 : 1);
}

const std::uint32_t* pairedWeights() {
  static const std::vector<std::uint32_t> paired = [] {
    const Weights& w = weights();
    // A blank shares its weights with NUL only, which no marked text holds there.
    const auto shared = [&w](unsigned b) { return b != ' ' && !w.alone[b]; };
    std::vector<std::uint32_t> t(65536);
    for (unsigned a = 0; a < 256; ++a)
      for (unsigned b = 0; b < 256; ++b)
        t[a | b << 8] = static_cast<std::uint32_t>(w.primary[a]) << 8 | w.primary[b] |
                        static_cast<std::uint32_t>(w.secondary[a] - 1) << 16 |
                        static_cast<std::uint32_t>(w.secondary[b] - 1) << 17 |
                        (shared(a) || shared(b) ? kSharedWeights : 0);
    return t;
  }();
  return paired.data();
}

std::uint64_t sortKeyBytes(std::string_view text, size_t offset) {
  const Weights& w = weights();
  if (offset + 8 <= text.size()) return sortKeyBytesAt(pairedWeights(), text, offset);
  std::uint64_t v = 0;
  for (size_t j = offset; j < offset + 8; ++j) v = v << 8 | sortKeyByte(w, text, j);
  return v;
}

std::uint64_t sortKeyBytesMarked(std::string_view text, size_t from, std::uint32_t& mark) {
  if (from + 8 > text.size()) {
    mark = 0;
    return sortKeyBytes(text, from);
  }
  return sortKeyBytesMarkedAt(pairedWeights(), text, from, mark);
}

std::uint32_t equalTextMark(std::string_view text, size_t from) {
  std::uint32_t mark;
  sortKeyBytesMarked(text, from, mark);
  return mark;
}

}  // namespace db::collation
