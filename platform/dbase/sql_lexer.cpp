/*
 * Splits filter and local-SQL text into tokens in one pass from left to right, the first character
 * of each token choosing its kind. The character tests compare ASCII ranges directly, so the
 * locale plays no part and a letter outside ASCII is accepted only within quotes. Each token keeps
 * the byte offset where it began, which the parsers hand to fail for the position in a message.
 * The list ends with an End token, so TokenCursor can peek without a bounds check.
 */
#include "platform/dbase/sql_lexer.h"

#include "platform/dbase/error.h"

namespace db::sql {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isNameChar(char c) {
  return isNameStart(c) || isDigit(c);
}

std::size_t digitsAt(std::string_view text, std::size_t i) {
  std::size_t n = 0;
  while (i + n < text.size() && isDigit(text[i + n])) ++n;
  return n;
}

// Length of a bare d-M-yyyy date starting at i, 0 when there is none.
std::size_t dateLength(std::string_view text, std::size_t i) {
  // Only the shape is tested, not the calendar: "1-3-2016" gives 8, while "10-5" gives 0 and is
  // left to be read as a number.
  std::size_t day = digitsAt(text, i);
  if (day < 1 || day > 2 || i + day >= text.size() || text[i + day] != '-') return 0;
  std::size_t j = i + day + 1;
  std::size_t month = digitsAt(text, j);
  if (month < 1 || month > 2 || j + month >= text.size() || text[j + month] != '-') return 0;
  std::size_t k = j + month + 1;
  // digitsAt counts the whole run, so a year of five digits is refused here rather than cut to
  // four.
  if (digitsAt(text, k) != 4) return 0;
  std::size_t end = k + 4;
  if (end < text.size() && isNameChar(text[end])) return 0;
  return end - i;
}

}  // namespace

bool Token::isKeyword(std::string_view keyword) const {
  // Equal sizes are settled first, which keeps keyword[i] within range below.
  if (kind != TokenKind::Name || text.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char a = text[i], b = keyword[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

void fail(const std::string& source, std::string_view text, std::size_t pos,
          const std::string& what) {
  throw Error(
      source,
      what + " at position " + std::to_string(pos + 1) + " in \"" + std::string(text) + "\"",
      ErrorKind::Expression);
}

std::vector<Token> tokenize(std::string_view text, const std::string& source) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    Token t;
    t.pos = i;
    if (c == '\'' || c == '"') {
      t.kind = TokenKind::Text;
      std::size_t j = i + 1;
      for (;;) {
        // Reported at the opening quote, since the end of the text would not show which quote was
        // left open.
        if (j >= text.size()) fail(source, text, i, "unterminated quoted text");
        if (text[j] == c) {
          // A doubled quote stands for one: 'it''s' gives it's. The other kind of quote needs no
          // doubling.
          if (j + 1 < text.size() && text[j + 1] == c) {
            t.text += c;
            j += 2;
            continue;
          }
          break;
        }
        t.text += text[j++];
      }
      i = j + 1;
    } else if (isDigit(c)) {
      // Tried before a number, or 1-3-2016 would fall apart into three numbers and two "-"
      // operators.
      if (std::size_t length = dateLength(text, i)) {
        t.kind = TokenKind::Date;
        t.text = std::string(text.substr(i, length));
        i += length;
      } else {
        t.kind = TokenKind::Number;
        std::size_t n = digitsAt(text, i);
        // The dot belongs to the number only when a digit follows; in "12." it is left behind and
        // then fails as an unexpected character.
        if (i + n + 1 < text.size() && text[i + n] == '.' && isDigit(text[i + n + 1]))
          n += 1 + digitsAt(text, i + n + 1);
        if (i + n < text.size() && isNameStart(text[i + n]))
          fail(source, text, i, "malformed number");
        t.text = std::string(text.substr(i, n));
        i += n;
      }
    } else if (isNameStart(c)) {
      t.kind = TokenKind::Name;
      std::size_t j = i;
      while (j < text.size() && isNameChar(text[j])) ++j;
      t.text = std::string(text.substr(i, j - i));
      i = j;
    } else if (c == ':') {
      t.kind = TokenKind::Parameter;
      std::size_t j = i + 1;
      if (j >= text.size() || !isNameStart(text[j]))
        fail(source, text, i, "parameter without a name");
      // A dot joins two names, as in ":A.B", giving "A.B"; a dot with no name after it ends the
      // parameter.
      while (j < text.size() && (isNameChar(text[j]) || (text[j] == '.' && j + 1 < text.size() &&
                                                         isNameStart(text[j + 1]))))
        ++j;
      t.text = std::string(text.substr(i + 1, j - i - 1));
      i = j;
    } else if (c == '?') {
      t.kind = TokenKind::Parameter;
      ++i;
    } else if (c == '<' || c == '>') {
      t.kind = TokenKind::Operator;
      std::size_t n = 1;
      if (i + 1 < text.size() && (text[i + 1] == '=' || (c == '<' && text[i + 1] == '>'))) n = 2;
      t.text = std::string(text.substr(i, n));
      i += n;
    } else if (c == '=' || c == '(' || c == ')' || c == ',' || c == '*' || c == '-') {
      t.kind = TokenKind::Operator;
      t.text = std::string(1, c);
      ++i;
    } else {
      fail(source, text, i, "unexpected character");
    }
    tokens.push_back(std::move(t));
  }
  // Its kind is End by default, and its position is one past the last byte, where errors about a
  // missing part point.
  Token end;
  end.pos = text.size();
  tokens.push_back(end);
  return tokens;
}

}  // namespace db::sql
