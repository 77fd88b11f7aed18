#pragma once
// Tokens of the filter language and of local SQL: names, quoted texts, numbers, bare
// dd-MM-yyyy dates, ":name" / "?" placeholders and operators.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace db::sql {

enum class TokenKind {
  Name,       // a field name or a keyword (AND, SELECT, ...)
  Text,       // '...' or "..." with the quotes removed and doubled quotes undone
  Number,     // 12, 0.5, 007 (the text as written)
  Date,       // 01-03-2016 written without quotes
  Parameter,  // :FromDate, :Szukaj_ZakresDaty.FromDate, ? (text holds the name, "" for ?)
  Operator,   // = <> < > <= >= ( ) , * -
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  std::size_t pos = 0;  // byte offset in the source text

  bool isOperator(std::string_view op) const { return kind == TokenKind::Operator && text == op; }
  // A name equal to `keyword` regardless of letter case.
  bool isKeyword(std::string_view keyword) const;
};

// Splits `text` into tokens ending with an End token. Throws db::Error naming `source` on an
// unterminated quote or a character outside the language.
std::vector<Token> tokenize(std::string_view text, const std::string& source);

// Throws db::Error(source, what + " at position n in \"text\"").
[[noreturn]] void fail(const std::string& source, std::string_view text, std::size_t pos,
                       const std::string& what);

// The tokens of one text read from the front, for the parsers.
class TokenCursor {
 public:
  TokenCursor(const std::string& text, const std::string& source)
      : text_(text), source_(source), tokens_(tokenize(text, source)) {}

 protected:
  const Token& peek() const { return tokens_[at_]; }
  // The current token, moving past it (the End token stays).
  const Token& take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
  bool atEnd() const { return peek().kind == TokenKind::End; }
  [[noreturn]] void fail(std::size_t pos, const std::string& what) const {
    sql::fail(source_, text_, pos, what);
  }
  // Fails unless the whole text has been read.
  void expectEnd() const {
    if (!atEnd()) fail(peek().pos, "unexpected \"" + peek().text + "\"");
  }

  const std::string& text_;
  const std::string& source_;

 private:
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

}  // namespace db::sql
