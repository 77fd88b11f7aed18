/*
 * Parses one local-SQL statement by descending through its clauses over the tokens of TokenCursor,
 * failing at the first token that does not fit. A WHERE condition is not analysed: its end is
 * found by its tokens, its source text is copied out and its placeholders join the statement's one
 * parameter list. Each select with a condition records its slice of that list, which holds because
 * selects are parsed in text order.
 */
#include "platform/dbase/sql_query.h"

#include "platform/dbase/sql_lexer.h"

namespace db::sql {

namespace {

class StatementParser : TokenCursor {
 public:
  StatementParser(const std::string& text, const std::string& source) : TokenCursor(text, source) {}

  Statement parse() {
    Statement s;
    if (atEnd()) fail(0, "empty SQL text");
    s.selects.push_back(parseSelect(s));
    while (peek().isKeyword("UNION")) {
      take();
      const bool all = peek().isKeyword("ALL");
      if (all) take();
      s.selects.push_back(parseSelect(s));
      // The flag goes on the select to the right of UNION, so it is set once that one is parsed.
      s.selects.back().unionAll = all;
    }
    if (peek().isKeyword("ORDER")) {
      take();
      expectKeyword("BY");
      s.orderBy.push_back(name("field name expected in ORDER BY"));
      while (peek().isOperator(",")) {
        take();
        s.orderBy.push_back(name("field name expected in ORDER BY"));
      }
    }
    expectEnd();
    return s;
  }

 private:
  void expectKeyword(const char* keyword) {
    if (!peek().isKeyword(keyword)) fail(peek().pos, std::string(keyword) + " expected");
    take();
  }
  std::string name(const char* what) {
    if (peek().kind != TokenKind::Name) fail(peek().pos, what);
    return take().text;
  }

  Select parseSelect(Statement& s) {
    Select select;
    expectKeyword("SELECT");
    if (peek().isOperator("*")) {
      take();
    } else {
      select.columns.push_back(name("field list or * expected after SELECT"));
      while (peek().isOperator(",")) {
        take();
        select.columns.push_back(name("field name expected after \",\""));
      }
    }
    expectKeyword("FROM");
    if (peek().kind != TokenKind::Text) fail(peek().pos, "quoted table path expected after FROM");
    select.path = take().text;
    if (select.path.empty()) fail(peek().pos, "empty table path");
    if (peek().isKeyword("WHERE")) {
      take();
      std::size_t begin = peek().pos;
      // With two placeholders in the first condition and one in the second, the selects get first
      // positions 0 and 2 and counts 2 and 1.
      select.firstParameter = s.parameters.size();
      int depth = 0;
      // UNION or ORDER ends the condition only outside parentheses; within quotes they are Text
      // tokens and never match.
      while (peek().kind != TokenKind::End &&
             !(depth == 0 && (peek().isKeyword("UNION") || peek().isKeyword("ORDER")))) {
        if (peek().isOperator("(")) ++depth;
        if (peek().isOperator(")")) --depth;
        if (peek().kind == TokenKind::Parameter) s.parameters.push_back(peek().text);
        take();
      }
      select.parameterCount = s.parameters.size() - select.firstParameter;
      // Cut from the source, as the tokens have lost their quotes and the ":" of parameters.
      select.condition = text_.substr(begin, peek().pos - begin);
      if (select.condition.find_first_not_of(" \t\r\n") == std::string::npos)
        fail(begin, "condition expected after WHERE");
    }
    return select;
  }
};

}  // namespace

Statement parseStatement(const std::string& text, const std::string& source) {
  // The parser keeps references to both strings, so it must not outlive this call.
  return StatementParser(text, source).parse();
}

}  // namespace db::sql
