#pragma once
// The one order of texts of the tables (Windows-1250): the Polish alphabet of the tables'
// language driver. Letters go by the alphabet A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś
// T U V W X Y Z Ź Ż with case ignored; blanks, digits and signs below "A" come before the
// letters, other letters and signs after them. Texts equal so far are ordered capitals before
// small letters, then by their bytes. Trailing blanks do not count. Index tags on character
// fields, filters and ORDER BY all use it.
#include <cstddef>
#include <cstdint>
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

}  // namespace db::collation
