#pragma once
// Single-byte code pages at the file edges. Inside the program texts are UTF-8; table files
// hold Windows-1250. A character that the target cannot hold becomes "?".
#include <string>
#include <string_view>

namespace core {

enum class CodePage {
  Windows1250,  // the tables' code page
  Iso8859_2,    // ZUS payer file, HTML page
  Cp852,        // imports, bank files
  Mazovia,      // payroll export table, imports
};

std::string toUtf8(std::string_view bytes, CodePage page);
std::string fromUtf8(std::string_view utf8, CodePage page);
// The code point of one byte of a code page (bytes without a character map to U+FFFD).
char32_t decodeByte(unsigned char byte, CodePage page);
// The byte of a code point in a code page, or '?' when the page has none.
char encodeChar(char32_t c, CodePage page);
bool canEncode(char32_t c, CodePage page);

}  // namespace core
