/*
 * Walks UTF-8 text one code point at a time and builds counting, cutting, padding, case mapping
 * and searching on that walk. A single decoder turns bytes into code points, and appendUtf8 is its
 * counterpart for output. Character positions become byte offsets first, and the text is then cut
 * on those offsets, so a well-formed character is not split. No state is kept between calls; the
 * functions take views and return new strings.
 */
#include "platform/core/text.h"

#include <algorithm>

namespace core {

namespace {

// Decodes one character at `i`, moving `i` past it; malformed sequences give U+FFFD and
// consume a single byte so that the walk always advances.
char32_t next(std::string_view s, std::size_t& i) {
  // The cast matters where char is signed: a byte such as 0xC5 would be negative and pass the
  // ASCII test below. The caller must ensure i < s.size().
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t c = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
    min = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The last continuation byte would stand at i + extra, so a sequence cut off by the end of the
  // text is refused before the loop reads past it.
  if (i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: C5 82 gives 5, then (5 << 6) | 2 = 0x142.
    c = (c << 6) | (b & 0x3F);
  }
  // Refuses overlong forms (C0 80 would give 0, below the minimum 0x80), values above the Unicode
  // range and surrogates.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return c;
}

// Byte offset of the character with 0-based index n (text size when past the end).
std::size_t offsetOf(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  while (n > 0 && i < s.size()) {
    next(s, i);
    --n;
  }
  return i;
}

// Trimming drops blanks and control characters, as the system's trim routines do.
bool isSpace(unsigned char c) {
  return c <= ' ';
}

// Case pairs outside ASCII that the program's texts hold: Latin-1 and Latin Extended-A
// (every Latin-2 letter is there).
char32_t toUpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) return (c & 1) ? c - 1 : c;
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return (c & 1) ? c - 1 : c;
  if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
  return c;
}

// Mirrors toUpperChar range by range, so a pair added to one has to be added to the other.
char32_t toLowerChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) return (c & 1) ? c : c + 1;
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return (c & 1) ? c : c + 1;
  if (c == 0x179 || c == 0x17B || c == 0x17D) return c + 1;
  return c;
}

template <typename F>
std::string mapChars(std::string_view text, F f) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const char32_t c = next(text, i);
    const char32_t m = f(c);
    // Unchanged characters are copied as their source bytes. A malformed byte decodes to U+FFFD,
    // which both mappings leave alone, so the original byte survives instead of being replaced.
    if (m == c)
      out.append(text.substr(start, i - start));
    else
      appendUtf8(out, m);
  }
  return out;
}

}  // namespace

// Encodes in one to four bytes by size: U+0105 becomes C4 85. Surrogates and values past 0x10FFFF
// are written as U+FFFD.
void appendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string toU32(std::string_view utf8) {
  std::u32string out;
  // A character takes at least one byte, so the byte count is enough room.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) out += next(utf8, i);
  return out;
}

char32_t nextChar(std::string_view utf8, std::size_t& i) {
  return next(utf8, i);
}

std::string fromU32(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    next(text, i);
    ++n;
  }
  return n;
}

std::string left(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, offsetOf(text, n)));
}

std::string right(std::string_view text, std::size_t n) {
  const std::size_t len = length(text);
  // Also keeps len - n below from wrapping around, as both are unsigned.
  if (n >= len) return std::string(text);
  return std::string(text.substr(offsetOf(text, len - n)));
}

std::string copy(std::string_view text, std::size_t from, std::size_t count) {
  if (from < 1) from = 1;  // the system's routine treats positions below 1 as 1
  const std::size_t start = offsetOf(text, from - 1);
  if (start >= text.size()) return {};
  const std::string_view rest = text.substr(start);
  if (count == std::string::npos) return std::string(rest);
  return std::string(rest.substr(0, offsetOf(rest, count)));
}

// Searches bytes, then counts the characters before the match: "k" in "łąk" is found at byte 4,
// after two characters, which gives 3. An empty `what` counts as absent.
std::size_t pos(std::string_view what, std::string_view text) {
  if (what.empty()) return 0;
  const std::size_t at = text.find(what);
  if (at == std::string_view::npos) return 0;
  return length(text.substr(0, at)) + 1;
}

std::string charAt(std::string_view text, std::size_t n) {
  // copy would treat position 0 as 1, so it is turned away here.
  if (n < 1) return {};
  return copy(text, n, 1);
}

std::string padRight(std::string_view text, std::size_t width, char32_t fill) {
  std::string out(text);
  for (std::size_t len = length(text); len < width; ++len) appendUtf8(out, fill);
  return out;
}

std::string padLeft(std::string_view text, std::size_t width, char32_t fill) {
  std::string out;
  for (std::size_t len = length(text); len < width; ++len) appendUtf8(out, fill);
  out.append(text);
  return out;
}

// Testing single bytes is enough in UTF-8: the bytes of a character outside ASCII are 0x80 or
// more, so none of them passes for a blank.
std::string trimLeft(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(static_cast<unsigned char>(text[i]))) ++i;
  return std::string(text.substr(i));
}

std::string trimRight(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && isSpace(static_cast<unsigned char>(text[n - 1]))) --n;
  return std::string(text.substr(0, n));
}

std::string trim(std::string_view text) {
  return trimRight(trimLeft(text));
}

std::string upper(std::string_view text) {
  return mapChars(text, toUpperChar);
}
std::string lower(std::string_view text) {
  return mapChars(text, toLowerChar);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return upper(a) == upper(b);
}

// Gives one part more than there are separators: "a,,b" yields "a", "" and "b", and an empty text
// yields one empty part.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would match at every position, so the text is returned as it is.
  if (from.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Skips the inserted text, so the search ends even when `to` contains `from`: "a" to "aa"
    // turns "aa" into "aaaa".
    at += to.size();
  }
  return text;
}

}  // namespace core
