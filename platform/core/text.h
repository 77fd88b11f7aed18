#pragma once
// Text helpers. Every text inside the program is UTF-8; these helpers count, cut, pad and
// index characters (code points), never bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Number of characters.
std::size_t length(std::string_view text);
// The first n characters.
std::string left(std::string_view text, std::size_t n);
std::string right(std::string_view text, std::size_t n);
// Characters from the 1-based position `from`, at most `count` of them, as the system's routines
// index texts (copy(text, 3, 2) of "abcdef" is "cd"); positions past the end give "".
std::string copy(std::string_view text, std::size_t from, std::size_t count = std::string::npos);
// 1-based position of the first occurrence of `what`, 0 when absent.
std::size_t pos(std::string_view what, std::string_view text);
// The 1-based character at position n as UTF-8 ("" past the end).
std::string charAt(std::string_view text, std::size_t n);
// Pads with `fill` on the right (padRight) or left (padLeft) up to `width` characters;
// a longer text is returned unchanged.
std::string padRight(std::string_view text, std::size_t width, char32_t fill = U' ');
std::string padLeft(std::string_view text, std::size_t width, char32_t fill = U' ');
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
// Upper and lower case with the Polish (and other Latin-2) letters.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// UTF-8 <-> code points. Invalid bytes decode as U+FFFD.
std::u32string toU32(std::string_view utf8);
// The character at byte `i`, moving `i` past it: a walk over the characters without a copy.
char32_t nextChar(std::string_view utf8, std::size_t& i);
std::string fromU32(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

}  // namespace core
