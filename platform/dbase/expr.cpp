/*
 * Compiles a condition text into a tree of small test objects and evaluates that tree against the
 * raw bytes of a record. The Parser descends from OR to AND to NOT and parentheses, down to
 * comparisons of one field with one value. Field names, types and value conversions are settled at
 * that stage, so matches() needs only a reader that returns stored bytes by field position. The
 * nodes hold their own copies of positions and values and do not refer back to the field list or
 * the parameters. The positions must still mean the same fields when records are read.
 */
#include "platform/dbase/expr.h"

#include <charconv>
#include <cstdio>

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/dbase/codec.h"
#include "platform/dbase/collation.h"
#include "platform/dbase/error.h"
#include "platform/dbase/sql_lexer.h"

namespace db {

namespace {

using sql::Token;
using sql::TokenKind;

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

// Needed when the value is written first: 5 < N is turned into N > 5. Equality and inequality read
// the same both ways.
Op mirrored(Op op) {
  switch (op) {
    case Op::Lt:
      return Op::Gt;
    case Op::Le:
      return Op::Ge;
    case Op::Gt:
      return Op::Lt;
    case Op::Ge:
      return Op::Le;
    default:
      return op;
  }
}

// `cmp` is a three-way result (negative, zero, positive), so one switch serves texts, numbers and
// dates.
bool holds(Op op, int cmp) {
  switch (op) {
    case Op::Eq:
      return cmp == 0;
    case Op::Ne:
      return cmp != 0;
    case Op::Lt:
      return cmp < 0;
    case Op::Le:
      return cmp <= 0;
    case Op::Gt:
      return cmp > 0;
    case Op::Ge:
      return cmp >= 0;
  }
  return false;
}

// A zero byte counts as padding like a blank, so a field filled up with either trims to the same
// text.
bool isPad(char c) {
  return c == ' ' || c == '\0';
}

// Returns a view into `raw`, valid only as long as those bytes are.
std::string_view trimmedRight(std::string_view raw) {
  std::size_t n = raw.size();
  while (n > 0 && isPad(raw[n - 1])) --n;
  return raw.substr(0, n);
}

bool isBlank(std::string_view raw) {
  return codec::isBlank(raw);
}

// A number as dBase stores it; false for anything else.
bool parseNumber(std::string_view text, double& value) {
  auto number = codec::parseNumber(text);
  // On failure `value` keeps what the caller put there, so the result must be tested before it is
  // used.
  if (number) value = *number;
  return number.has_value();
}

int compareBytes(std::string_view a, std::string_view b) {
  // Bytes compare as unsigned, so a letter above 0x7F comes after all of ASCII. That is enough for
  // equality and for dates; the order of texts goes through collation.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareNumbers(double a, double b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

class Constant : public Expression {
 public:
  // True stands for an empty condition, false for an order comparison with null.
  explicit Constant(bool value) : value_(value) {}
  bool matches(const RawFieldReader&) const override { return value_; }

 private:
  bool value_;
};

// A chain of terms joined by AND, or by OR, kept flat so that a long chain costs no depth.
using Terms = std::vector<std::shared_ptr<const Expression>>;

class And : public Expression {
 public:
  explicit And(Terms terms) : terms_(std::move(terms)) {}
  bool matches(const RawFieldReader& r) const override {
    // Stops at the first false term, so the fields of later terms are not read for that record.
    for (const auto& t : terms_)
      if (!t->matches(r)) return false;
    return true;
  }

 private:
  Terms terms_;
};

class Or : public Expression {
 public:
  explicit Or(Terms terms) : terms_(std::move(terms)) {}
  bool matches(const RawFieldReader& r) const override {
    // Stops at the first true term.
    for (const auto& t : terms_)
      if (t->matches(r)) return true;
    return false;
  }

 private:
  Terms terms_;
};

class Not : public Expression {
 public:
  explicit Not(std::shared_ptr<const Expression> a) : a_(std::move(a)) {}
  // There is no third, unknown result: on a blank numeric field N = 5 is false, so NOT N = 5 is
  // true, although N <> 5 is false as well.
  bool matches(const RawFieldReader& r) const override { return !a_->matches(r); }

 private:
  std::shared_ptr<const Expression> a_;
};

// Blank in the file means null, for every field type (an unknown mark too for a logical field).
class IsNull : public Expression {
 public:
  IsNull(int field, bool logical) : field_(field), logical_(logical) {}
  bool matches(const RawFieldReader& r) const override {
    std::string_view raw = r(field_);
    return logical_ ? !codec::parseLogical(raw).has_value() : isBlank(raw);
  }

 private:
  int field_;
  bool logical_;
};

// A character field against a text. Trailing blanks do not count. A literal written as a number
// ("LPROK=2016", "LPMIESIAC=3") also matches a field holding the same number ("2016", "03").
class TextCompare : public Expression {
 public:
  // `bytes` is the value in the table's code page with its padding already trimmed, since
  // matches() trims only the field. `number` counts only when `numeric` is set.
  TextCompare(int field, Op op, std::string bytes, bool numeric, double number, bool encodable)
      : field_(field),
        op_(op),
        bytes_(std::move(bytes)),
        numeric_(numeric),
        number_(number),
        encodable_(encodable) {}
  bool matches(const RawFieldReader& r) const override {
    std::string_view raw = trimmedRight(r(field_));
    double value = 0;
    // If the field does not hold a number, the literal is compared as written: for the literal 3,
    // a field "03" matches by value, while "A3" goes on to be compared with the text "3".
    if (numeric_ && parseNumber(raw, value)) return holds(op_, compareNumbers(value, number_));
    // A text with a character the table's code page cannot hold equals no stored text.
    if (!encodable_ && (op_ == Op::Eq || op_ == Op::Ne)) return op_ == Op::Ne;
    // Equality needs identical bytes, so a difference of case counts; only the order comparisons
    // use the collation.
    if (op_ == Op::Eq || op_ == Op::Ne) return holds(op_, compareBytes(raw, bytes_));
    return holds(op_, collation::compare(raw, bytes_));
  }

 private:
  int field_;
  Op op_;
  std::string bytes_;
  bool numeric_;
  double number_;
  bool encodable_;
};

// A numeric field against a number; a blank (null) field satisfies no comparison.
class NumberCompare : public Expression {
 public:
  NumberCompare(int field, Op op, double number) : field_(field), op_(op), number_(number) {}
  bool matches(const RawFieldReader& r) const override {
    double value = 0;
    // Leaving before the operator is looked at makes even <> false for a blank field.
    if (!parseNumber(r(field_), value)) return false;
    return holds(op_, compareNumbers(value, number_));
  }

 private:
  int field_;
  Op op_;
  double number_;
};

// A date field against a date: "yyyyMMdd" texts order as the dates do. A blank (null) field
// satisfies no comparison.
class DateCompare : public Expression {
 public:
  DateCompare(int field, Op op, std::string yyyymmdd)
      : field_(field), op_(op), key_(std::move(yyyymmdd)) {}
  bool matches(const RawFieldReader& r) const override {
    std::string_view raw = r(field_);
    if (isBlank(raw)) return false;
    // As eight digits, 20240131 sorts before 20240201 byte by byte, so the stored date need not be
    // decoded for each row.
    return holds(op_, compareBytes(raw.substr(0, 8), key_));
  }

 private:
  int field_;
  Op op_;
  std::string key_;
};

class LogicalCompare : public Expression {
 public:
  LogicalCompare(int field, bool equal, bool value) : field_(field), equal_(equal), value_(value) {}
  bool matches(const RawFieldReader& r) const override {
    auto stored = codec::parseLogical(r(field_));
    // A mark that is neither true nor false satisfies neither = nor <>. Otherwise the inner result
    // must agree with equal_: stored false, value true and <> give false == false, so the row
    // matches.
    return stored && (*stored == value_) == equal_;
  }

 private:
  int field_;
  bool equal_;
  bool value_;
};

// One side of a comparison once parsed: a field or a value.
struct Operand {
  // Within the text NULL is accepted only after IS; an operand of kind Null comes from a parameter
  // value.
  enum Kind { Field, Null, Text, Number, Date, Bool } kind = Null;
  int field = -1;
  std::string text;  // Text: UTF-8; Number: as written
  double number = 0;
  core::Date date;
  bool boolean = false;
  std::size_t pos = 0;
};

std::string numberText(double value) {
  char buffer[64];
  // Ten significant digits drop the binary tail of a double: 0.1 + 0.2 gives "0.3". The text
  // matters only against a character field whose content is not a number.
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

// A Value holding none of the types tested here keeps the default kind, Null.
Operand fromValue(const Value& value) {
  Operand o;
  if (auto s = std::get_if<std::string>(&value)) {
    o.kind = Operand::Text;
    o.text = *s;
  } else if (auto i = std::get_if<long long>(&value)) {
    o.kind = Operand::Number;
    o.number = static_cast<double>(*i);
    o.text = std::to_string(*i);
  } else if (auto d = std::get_if<double>(&value)) {
    o.kind = Operand::Number;
    o.number = *d;
    o.text = numberText(*d);
  } else if (auto c = std::get_if<core::Currency>(&value)) {
    o.kind = Operand::Number;
    o.number = c->toDouble();
    o.text = numberText(o.number);
  } else if (auto t = std::get_if<core::Date>(&value)) {
    // An empty date turns into Null, so "=" with such a parameter finds the rows where the field
    // is blank.
    o.kind = t->isEmpty() ? Operand::Null : Operand::Date;
    o.date = *t;
  } else if (auto b = std::get_if<bool>(&value)) {
    o.kind = Operand::Bool;
    o.boolean = *b;
  }
  return o;
}

// Reserved words cannot serve as operands, so "A = AND" is reported at AND itself and not as an
// unknown field.
bool isKeyword(const Token& t) {
  for (const char* k : {"AND", "OR", "NOT", "IS", "NULL"})
    if (t.isKeyword(k)) return true;
  return false;
}

class Parser : sql::TokenCursor {
 public:
  Parser(const std::string& text, const std::vector<FieldDef>& fields, const std::string& source,
         const std::vector<Value>& params)
      : TokenCursor(text, source), fields_(fields), params_(params) {}

  std::shared_ptr<const Expression> parse() {
    if (atEnd()) return std::make_shared<Constant>(true);
    auto e = parseOr();
    // parseOr stops at the first token it cannot use; without this check the end of "A=1 B=2"
    // would be dropped silently.
    expectEnd();
    return e;
  }

 private:
  // OR binds loosest: A OR B AND C becomes Or(A, And(B, C)). A single term is returned as it is,
  // without a wrapping node.
  std::shared_ptr<const Expression> parseOr() {
    Terms terms{parseAnd()};
    while (peek().isKeyword("OR")) {
      take();
      terms.push_back(parseAnd());
    }
    return terms.size() == 1 ? terms.front() : std::make_shared<Or>(std::move(terms));
  }

  std::shared_ptr<const Expression> parseAnd() {
    Terms terms{parseUnary()};
    while (peek().isKeyword("AND")) {
      take();
      terms.push_back(parseUnary());
    }
    return terms.size() == 1 ? terms.front() : std::make_shared<And>(std::move(terms));
  }

  // Parentheses and NOT nest by recursion: bounded, so that a text nested without end is an
  // error, not an overflow of the stack.
  static constexpr int kMaxNesting = 200;
  // Holds one level for as long as it is in scope and gives it back on leaving, so depth_ measures
  // how deep the text nests, not how many parentheses it has. "NOT (" takes two levels.
  struct Nesting {
    Parser& p;
    explicit Nesting(Parser& parser, std::size_t pos) : p(parser) {
      if (++p.depth_ > kMaxNesting) p.fail(pos, "expression nested too deeply");
    }
    ~Nesting() { --p.depth_; }
  };

  std::shared_ptr<const Expression> parseUnary() {
    if (peek().isKeyword("NOT")) {
      Nesting nesting(*this, take().pos);
      // NOT takes only the next unary term: NOT A=1 AND B=2 negates A=1 and leaves B=2 alone.
      return std::make_shared<Not>(parseUnary());
    }
    if (peek().isOperator("(")) {
      std::size_t open = take().pos;
      Nesting nesting(*this, open);
      auto e = parseOr();
      // The error points at the opening parenthesis, since the place where the closing one belongs
      // is not known.
      if (!peek().isOperator(")")) fail(open, "missing \")\"");
      take();
      return e;
    }
    return parseComparison();
  }

  std::shared_ptr<const Expression> parseComparison() {
    Operand left = parseOperand();
    if (peek().isKeyword("IS")) {
      take();
      if (!peek().isKeyword("NULL")) fail(peek().pos, "expected NULL after IS");
      take();
      if (left.kind != Operand::Field) fail(left.pos, "IS NULL needs a field");
      return nullTest(left.field, Op::Eq);
    }
    const Token& t = peek();
    Op op;
    if (t.isOperator("="))
      op = Op::Eq;
    else if (t.isOperator("<>"))
      op = Op::Ne;
    else if (t.isOperator("<"))
      op = Op::Lt;
    else if (t.isOperator("<="))
      op = Op::Le;
    else if (t.isOperator(">"))
      op = Op::Gt;
    else if (t.isOperator(">="))
      op = Op::Ge;
    else
      fail(t.pos,
           t.kind == TokenKind::End ? "comparison expected at the end" : "comparison expected");
    take();
    Operand right = parseOperand();
    // Swapping puts the field on the left, where comparison() expects it. If neither side is a
    // field, the check after this one fails; two fields are caught by the one after that.
    if (left.kind != Operand::Field) {
      std::swap(left, right);
      op = mirrored(op);
    }
    if (left.kind != Operand::Field) fail(left.pos, "a comparison needs a field");
    if (right.kind == Operand::Field) fail(right.pos, "two fields cannot be compared");
    return comparison(left.field, op, right);
  }

  Operand parseOperand() {
    const Token& t = peek();
    Operand o;
    o.pos = t.pos;
    switch (t.kind) {
      case TokenKind::Name: {
        if (isKeyword(t)) fail(t.pos, "field or value expected before \"" + t.text + "\"");
        o.kind = Operand::Field;
        o.field = fieldIndex(t);
        break;
      }
      case TokenKind::Text:
        o.kind = Operand::Text;
        o.text = t.text;
        break;
      case TokenKind::Number:
        o.kind = Operand::Number;
        o.text = t.text;
        parseNumber(t.text, o.number);
        break;
      case TokenKind::Date:
        o.kind = Operand::Date;
        o.date = date(t.text, t.pos);
        break;
      case TokenKind::Parameter: {
        // Parameters are used up in order of appearance. The name after ":" serves only this
        // message, so a name written twice takes two values.
        if (parameter_ >= params_.size())
          fail(t.pos, "no value for parameter " + (t.text.empty() ? "?" : ":" + t.text));
        // fromValue returns a new operand with position 0, so the place in the text is kept here
        // and put back for later error messages.
        std::size_t pos = o.pos;
        o = fromValue(params_[parameter_++]);
        o.pos = pos;
        break;
      }
      case TokenKind::Operator:
        if (t.text == "-") {
          // The sign is consumed here and the number by the take() after the switch. A minus is
          // accepted only before a literal number, not before a field or a parameter.
          take();
          const Token& n = peek();
          if (n.kind != TokenKind::Number) fail(n.pos, "number expected after \"-\"");
          o.kind = Operand::Number;
          o.text = "-" + n.text;
          parseNumber(n.text, o.number);
          o.number = -o.number;
          break;
        }
        fail(t.pos, "field or value expected before \"" + t.text + "\"");
      case TokenKind::End:
        fail(t.pos, "field or value expected at the end");
    }
    take();
    return o;
  }

  int fieldIndex(const Token& t) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      // The field's name is wrapped in a token so that it is matched by the same isKeyword rule as
      // the reserved words. The first match wins, and its index is what the reader is given for
      // each record.
      Token name;
      name.kind = TokenKind::Name;
      name.text = fields_[i].name;
      if (name.isKeyword(t.text)) return static_cast<int>(i);
    }
    fail(t.pos, "unknown field \"" + t.text + "\"");
  }

  core::Date date(const std::string& text, std::size_t pos) const {
    // A failed parse is turned into an error of this parser, which carries the position of the
    // text.
    try {
      return core::Date::parse(text);
    } catch (const std::exception&) {
      fail(pos, "not a date: \"" + text + "\"");
    }
  }

  // With null, = and <> become a test for blank. Null has no order, so <, <=, > and >= match no
  // row at all.
  std::shared_ptr<const Expression> nullTest(int field, Op op) const {
    auto test = std::make_shared<IsNull>(field, fields_[field].type == FieldType::Logical);
    if (op == Op::Eq) return test;
    if (op == Op::Ne) return std::make_shared<Not>(test);
    return std::make_shared<Constant>(false);
  }

  // Converts the value to the field's type once, before rows are read. A pairing with no
  // conversion, such as a date field with a number, is an error and not a comparison that matches
  // nothing.
  std::shared_ptr<const Expression> comparison(int field, Op op, Operand value) const {
    const FieldDef& def = fields_[field];
    if (value.kind == Operand::Null) return nullTest(field, op);
    switch (def.type) {
      case FieldType::Character: {
        bool numeric = value.kind == Operand::Number;
        // Dates and logical values get a text form here; a number keeps both its text and its
        // value, and TextCompare chooses between them for each row.
        if (value.kind == Operand::Date) value.text = value.date.toString();
        if (value.kind == Operand::Bool) value.text = value.boolean ? "T" : "F";
        bool encodable = true;
        std::string bytes = core::fromUtf8(value.text, core::CodePage::Windows1250);
        for (char32_t c : core::toU32(value.text))
          if (!core::canEncode(c, core::CodePage::Windows1250)) encodable = false;
        return std::make_shared<TextCompare>(field, op, std::string(trimmedRight(bytes)), numeric,
                                             value.number, encodable);
      }
      case FieldType::Numeric:
      case FieldType::Float:
        if (value.kind == Operand::Text) {
          // A blank text means null for a numeric field, so it is tested before parsing, which
          // would refuse it.
          if (isBlank(value.text)) return nullTest(field, op);
          if (!parseNumber(value.text, value.number))
            fail(value.pos, "field " + def.name + " is compared with a text that is not a number");
        } else if (value.kind != Operand::Number) {
          fail(value.pos, "field " + def.name + " is numeric");
        }
        return std::make_shared<NumberCompare>(field, op, value.number);
      case FieldType::Date:
        if (value.kind == Operand::Text) {
          if (isBlank(value.text)) return nullTest(field, op);
          value.date = date(value.text, value.pos);
        } else if (value.kind != Operand::Date) {
          fail(value.pos, "field " + def.name + " is a date");
        }
        // Stored as the eight-digit text that DateCompare cuts from the field, so both sides have
        // the same form.
        return std::make_shared<DateCompare>(field, op, value.date.toDbf());
      case FieldType::Logical: {
        if (op != Op::Eq && op != Op::Ne) fail(value.pos, "a logical field has no order");
        bool b = value.boolean;
        if (value.kind == Operand::Text) {
          std::string_view t = trimmedRight(value.text);
          if (t.empty()) return nullTest(field, op);
          // Only a single letter is recognised: a longer text such as "TRUE" becomes '\0' here and
          // ends in the error below.
          char c = t.size() == 1 ? t[0] : '\0';
          if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
            b = true;
          else if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
            b = false;
          else
            fail(value.pos, "field " + def.name + " is logical");
        } else if (value.kind != Operand::Bool) {
          fail(value.pos, "field " + def.name + " is logical");
        }
        return std::make_shared<LogicalCompare>(field, op == Op::Eq, b);
      }
      case FieldType::Memo:
        // Memo is the one type that leaves the switch, and so reaches the error after it.
        break;
    }
    fail(value.pos, "field " + def.name + " cannot be compared");
  }

  const std::vector<FieldDef>& fields_;
  const std::vector<Value>& params_;
  int depth_ = 0;
  std::size_t parameter_ = 0;
};

}  // namespace

std::shared_ptr<const Expression> Expression::compile(const std::string& text,
                                                      const std::vector<FieldDef>& fields,
                                                      const std::string& source,
                                                      const std::vector<Value>& params) {
  // The Parser lives only for this statement, which is why it can hold `fields` and `params` by
  // reference.
  return Parser(text, fields, source, params).parse();
}

}  // namespace db
