#pragma once
// The one order of texts of the tables (Windows-1250): the Polish alphabet of the tables'
// language driver. Letters go by the alphabet A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś
// T U V W X Y Z Ź Ż with case ignored; blanks, digits and signs below "A" come before the
// letters, other letters and signs after them. Texts equal so far are ordered capitals before
// small letters, then by their bytes. Trailing blanks do not count. Index tags on character
// fields, filters and ORDER BY all use it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace db::collation {

// <0, 0 or >0; 0 only for texts whose bytes are equal (trailing blanks aside).
int compare(std::string_view a, std::string_view b);
// Bytes whose plain byte order is the order of compare(), for the index tags. A key ends with
// the text's own bytes, so `text` is the tail of its key.
std::string sortKey(std::string_view text);
// The same key written at `out` (3 * text.size() + 2 bytes).
void writeSortKey(std::string_view text, char* out);

// What the tags ask of keys they keep as texts, without writing the keys out:
// the sign of sortKey(a) against sortKey(b) for texts of one width,
int compareSortKeys(std::string_view a, std::string_view b);
// the same for texts whose keys are known to agree in their first `from` bytes,
int compareSortKeysFrom(std::string_view a, std::string_view b, size_t from);
// the sign of sortKey(text) against a key of any width,
int compareSortKeyWith(std::string_view text, std::string_view key);
// and bytes [offset, offset + 8) of sortKey(text) as one big-endian number, zeros past its end.
std::uint64_t sortKeyBytes(std::string_view text, size_t offset);
// For texts of one width that agree in their first `from` bytes and in bytes [from, from + 8)
// of their keys: a mark that, when two such texts have the same one and it is not 0, tells
// that the texts are equal. 0 when those bytes cannot tell (a byte whose weights another byte
// has too, anything but blanks past them), so that the texts must be compared.
std::uint32_t equalTextMark(std::string_view text, size_t from);
// sortKeyBytes(text, from) with equalTextMark(text, from) at `mark`, in one reading.
std::uint64_t sortKeyBytesMarked(std::string_view text, size_t from, std::uint32_t& mark);

// For the tags' sort, which reads the heads of many texts: the weights of each two bytes packed
// in one number (65 536 of them, the first byte in the index's low eight bits): the first
// weights of the two at bits 8-15 and 0-7, their second weights less one at bits 16 and 17, and
// kSharedWeights when another byte has both weights of either of them too (a blank aside: it
// shares them with NUL only, which no marked text holds there) ...
constexpr std::uint32_t kSharedWeights = 1u << 18;
const std::uint32_t* pairedWeights();
// ... and with them, inline, sortKeyBytes(text, from) and sortKeyBytesMarked(text, from, mark)
// of bytes that lie in the key's first level (from + 8 <= text.size()): four readings of the
// table for eight bytes. `bytes`: the eight text bytes as stored, the first in the low byte.
inline std::uint64_t pairedBytes(const std::uint32_t* paired, std::uint64_t bytes,
                                 std::uint32_t& all) {
  std::uint64_t v = 0;
  all = 0;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t e = paired[(bytes >> (16 * i)) & 0xFFFF];
    v |= static_cast<std::uint64_t>(e & 0xFFFF) << (48 - 16 * i);
    all |= (e >> 16 & 3) << (2 * i) | (e & kSharedWeights);
  }
  return v;
}
inline std::uint64_t storedBytes(const char* at) {
  std::uint64_t bytes;
  std::memcpy(&bytes, at, 8);
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
  return bytes;
}
inline std::uint64_t sortKeyBytesAt(const std::uint32_t* paired, std::string_view text,
                                    size_t from) {
  std::uint32_t all;
  return pairedBytes(paired, storedBytes(text.data() + from), all);
}
// The mark of eight bytes whose pairedBytes gave `all`.
inline std::uint32_t markOf(std::uint32_t all) {
  return all & kSharedWeights ? 0 : 1u << 8 | (all & 0xFF);
}
inline std::uint64_t sortKeyBytesMarkedAt(const std::uint32_t* paired, std::string_view text,
                                          size_t from, std::uint32_t& mark) {
  std::uint32_t all;
  const std::uint64_t v = pairedBytes(paired, storedBytes(text.data() + from), all);
  mark = 0;
  // Equal first weights of bytes each alone in its two weights are equal bytes once their
  // second weights (capital or small) are equal too: those go into the mark, if the rest is
  // blanks.
  size_t j = from + 8;
  for (std::uint64_t word; j + 8 <= text.size(); j += 8) {
    std::memcpy(&word, text.data() + j, 8);
    if (word != 0x2020202020202020ull) return v;
  }
  for (; j < text.size(); ++j)
    if (text[j] != ' ') return v;
  mark = markOf(all);
  return v;
}

}  // namespace db::collation
