// Filter texts as the system's code builds them, over a few records of a wide layout.
#include <gtest/gtest.h>

#include <set>

#include "expr_fixture.h"
#include "platform/dbase/error.h"
#include "platform/dbase/expr.h"
#include "platform/dbase/value.h"

namespace expr_filter_test {

namespace {

using db::FieldDef;
using exprtest::Values;

// Compiles filter texts against one in-memory table layout and checks which of four stored records
// each text selects. The layout gives the field types and positions, and the records are built
// from it once, as the padded bytes a table file holds. matchingRows joins the two: it compiles a
// text, runs the result on the records and returns the numbers of those that match. The tests
// compare these sets with expected ones, bind parameters, or require that a malformed text throws.
// The rows are shared between cases, so changing one stored value can change many expected sets.
const std::vector<FieldDef>& layout() {
  // Order counts here: storedRecord lays out a record by walking this list, and the compiled
  // expression later asks for a field by its index. Both must therefore work from this same list.
  static const std::vector<FieldDef> fields = {
      FieldDef::character("REJESTR_SZ", 1),  FieldDef::character("REJESTR_KP", 1),
      FieldDef::character("REJESTR_TN", 1),  FieldDef::word("NRKONTRAH"),
      FieldDef::date("KSIEGOWANO"),          FieldDef::date("WYSTAWIONO"),
      FieldDef::character("ZNAKWYBORU", 1),  FieldDef::character("TYP_DOWODU", 5),
      FieldDef::character("INDEXMARZA", 5),  FieldDef::currency("KWOTA_NBR"),
      FieldDef::currency("WYDATKI3"),        FieldDef::currency("WYDATKI4"),
      FieldDef::character("DOKZAPLATA", 10), FieldDef::character("ZDARZENIE", 40),
      FieldDef::character("LPTYPLISTY", 2),  FieldDef::character("LPROK", 4),
      FieldDef::character("LPMIESIAC", 2),   FieldDef::character("LPNRSYSTEM", 3),
      FieldDef::word("NRPRACOWNI"),          FieldDef::character("WIDOCZNYLP", 1),
      FieldDef::character("WIDOCZNYUZ", 1),  FieldDef::character("WIDOCZNYLS", 1),
      FieldDef::character("SYMBOLDRUK", 10), FieldDef::character("STATUS", 1),
      FieldDef::word("ROKUMORZEN"),          FieldDef::character("ZNAKPOMOC", 1),
      FieldDef::character("FILTERED3", 1),   FieldDef::character("KONTRAHENT", 40),
      FieldDef::character("TYPREJESTR", 1),  FieldDef::boolean("ZAPLACONO"),
  };
  return fields;
}

// Rows 1 to 4.
const std::vector<std::vector<std::string>>& records() {
  // Built on the first call and kept, so the many cases do not encode the records again.
  static const std::vector<std::vector<std::string>> rows = [] {
    // A field left out of a row is stored blank, and the filters see a blank as null. Row 3 has no
    // NRKONTRAH and is found by IS NULL, while row 4 stores 0 and is found by NRKONTRAH=0. For
    // ZAPLACONO both the blank of row 3 and the "?" of row 4 count as null. Keys are looked up by
    // layout name, so a misspelt key raises no error and just leaves its field blank.
    std::vector<Values> values = {
        {{"REJESTR_SZ", "S"},
         {"REJESTR_KP", "K"},
         {"REJESTR_TN", "A"},
         {"NRKONTRAH", "5"},
         {"KSIEGOWANO", "15-01-2012"},
         {"WYSTAWIONO", "10-01-2012"},
         {"ZNAKWYBORU", "N"},
         {"INDEXMARZA", "M1"},
         {"KWOTA_NBR", "0.0000"},
         {"WYDATKI3", "12.5000"},
         {"WYDATKI4", "0.0000"},
         {"DOKZAPLATA", "DOKUMENT"},
         {"ZDARZENIE", "Sprzedaż towarów"},
         {"LPTYPLISTY", "LP"},
         {"LPROK", "2016"},
         {"LPMIESIAC", "03"},
         {"LPNRSYSTEM", "007"},
         {"NRPRACOWNI", "1"},
         {"WIDOCZNYLP", "X"},
         {"WIDOCZNYUZ", "_"},
         {"WIDOCZNYLS", "_"},
         {"SYMBOLDRUK", "UMOWA"},
         {"STATUS", "A"},
         {"ROKUMORZEN", "0"},
         {"ZNAKPOMOC", "?"},
         {"FILTERED3", "?"},
         {"KONTRAHENT", "O'Brien"},
         {"TYPREJESTR", "1"},
         {"ZAPLACONO", "T"}},
        {{"REJESTR_SZ", "Z"},       {"REJESTR_KP", "N"},          {"REJESTR_TN", " "},
         {"NRKONTRAH", "17"},       {"KSIEGOWANO", "31-01-2012"}, {"WYSTAWIONO", "01-02-2012"},
         {"ZNAKWYBORU", "N"},       {"TYP_DOWODU", "PKO"},        {"INDEXMARZA", "M2"},
         {"KWOTA_NBR", "100.0000"}, {"WYDATKI3", "0.0000"},       {"WYDATKI4", "0.0000"},
         {"DOKZAPLATA", "ZAPŁATA"}, {"ZDARZENIE", "Zakup usług"}, {"LPTYPLISTY", "LD"},
         {"LPROK", "2016"},         {"LPMIESIAC", "04"},          {"LPNRSYSTEM", "008"},
         {"NRPRACOWNI", "2"},       {"WIDOCZNYLP", "_"},          {"WIDOCZNYUZ", "X"},
         {"WIDOCZNYLS", "_"},       {"SYMBOLDRUK", "PIT-2"},      {"STATUS", "S"},
         {"ROKUMORZEN", "3"},       {"ZNAKPOMOC", " "},           {"FILTERED3", " "},
         {"KONTRAHENT", "Łódź"},    {"TYPREJESTR", "2"},          {"ZAPLACONO", "F"}},
        {{"REJESTR_SZ", "D"},
         {"REJESTR_TN", "N"},
         {"KSIEGOWANO", "01-02-2012"},
         {"ZNAKWYBORU", "T"},
         {"WYDATKI3", "-3.0000"},
         {"DOKZAPLATA", "DOKUMENT"},
         {"LPTYPLISTY", "LR"},
         {"LPROK", "2015"},
         {"LPMIESIAC", "12"},
         {"NRPRACOWNI", "3"},
         {"WIDOCZNYLP", "_"},
         {"WIDOCZNYUZ", "_"},
         {"WIDOCZNYLS", "_"},
         {"SYMBOLDRUK", "ZAŚWIA"},
         {"ROKUMORZEN", "1"},
         {"ZNAKPOMOC", "?"},
         {"KONTRAHENT", "Kowalski"}},
        {{"REJESTR_SZ", "P"},
         {"REJESTR_KP", "K"},
         {"REJESTR_TN", "A"},
         {"NRKONTRAH", "0"},
         {"WYSTAWIONO", "31-12-2011"},
         {"ZNAKWYBORU", "N"},
         {"TYP_DOWODU", "BPH"},
         {"INDEXMARZA", "M1"},
         {"KWOTA_NBR", "0.0000"},
         {"WYDATKI3", "0.0000"},
         {"WYDATKI4", "7.0000"},
         {"DOKZAPLATA", "ZAPŁATA"},
         {"ZDARZENIE", "Sprzedaż towarów"},
         {"LPTYPLISTY", "LP"},
         {"LPROK", "2016"},
         {"LPMIESIAC", "03"},
         {"LPNRSYSTEM", "007"},
         {"NRPRACOWNI", "4"},
         {"WIDOCZNYLP", "X"},
         {"WIDOCZNYUZ", "X"},
         {"WIDOCZNYLS", "X"},
         {"SYMBOLDRUK", "PIT8AR"},
         {"STATUS", "A"},
         {"ROKUMORZEN", "2"},
         {"FILTERED3", "?"},
         {"KONTRAHENT", "ŁÓDŹ"},
         {"TYPREJESTR", "3"},
         {"ZAPLACONO", "?"}},
    };
    std::vector<std::vector<std::string>> out;
    // storedRecord turns the readable values into stored bytes: "15-01-2012" becomes 20120115,
    // texts become Windows-1250 padded on the right. A number must not be longer than its field's
    // width, because its left padding is the width minus the length, an unsigned subtraction.
    for (const auto& v : values) out.push_back(exprtest::storedRecord(layout(), v));
    return out;
  }();
  return rows;
}

// An empty set means that the text compiled but matched nothing. A text that does not compile
// throws out of here instead, so the two outcomes cannot be confused.
std::set<int> matchingRows(const std::string& text, const std::vector<db::Value>& params = {}) {
  // Compiled once and then applied to the records one by one. "bTest" is the source name that a
  // compile error reports through file().
  auto e = db::Expression::compile(text, layout(), "bTest", params);
  std::set<int> rows;
  // The index starts at 0 but the expected sets count rows from 1, hence the + 1 on insertion.
  for (std::size_t i = 0; i < records().size(); ++i)
    if (exprtest::matches(*e, records()[i])) rows.insert(static_cast<int>(i) + 1);
  return rows;
}

// One filter text and the 1-based rows it must select, compared as a whole set, so an extra row
// fails as surely as a missing one.
struct FilterCase {
  std::string text;
  std::set<int> rows;
};

// The filter texts the system's code builds, with values of the fixture rows.
const FilterCase kFilters[] = {
    {"NRKONTRAH=5", {1}},
    {"NRKONTRAH=17", {2}},
    {"NRKONTRAH=0", {4}},  // a blank number is null, not 0
    {"(NRKONTRAH=17) AND ( ZnakWyboru ='N')", {2}},
    {"( ZnakWyboru ='N')", {1, 2, 4}},
    {"(ZNAKWYBORU='N')", {1, 2, 4}},
    {"(REJESTR_SZ='S') and ( ZnakWyboru ='N')", {1}},
    {"REJESTR_SZ='Z' and NRKONTRAH=17", {2}},
    {"(KSIEGOWANO>='01-01-2012') and (KSIEGOWANO<='31-01-2012') and (REJESTR_SZ='Z')", {2}},
    {"(KSIEGOWANO>='01-01-2012') and (KSIEGOWANO<='31-01-2012')", {1, 2}},
    // As texts "01-02-2012" < "02-01-2012"; as dates it is later.
    {"KSIEGOWANO>='02-01-2012'", {1, 2, 3}},
    {"KSIEGOWANO>=01-02-2012 and KSIEGOWANO<=29-02-2012", {3}},
    {"(WYSTAWIONO>=01-01-2012) and (WYSTAWIONO<=31-01-2012) and (REJESTR_SZ='S')", {1}},
    {"(KSIEGOWANO>=01-02-2012) and (KSIEGOWANO<=29-02-2012) and (SYMBOLDRUK='ZAŚWIA')", {3}},
    {"(WYSTAWIONO>=01-01-2012) and (WYSTAWIONO<=31-01-2012) and (REJESTR_SZ='S') and ( "
     "ZnakWyboru ='N')",
     {1}},
    {"KSIEGOWANO IS NULL", {4}},
    {"KSIEGOWANO=''", {4}},
    {"TYP_DOWODU=''", {1, 3}},
    {"Typ_Dowodu='PKO'", {2}},
    {"TYP_DOWODU IS NULL", {1, 3}},
    {"(NRKONTRAH='5') and (TYP_DOWODU IS NULL)", {1}},
    {"(NRKONTRAH='17') and (TYP_DOWODU IS NULL)", {}},
    {"NRKONTRAH IS NULL", {3}},
    {"INDEXMARZA='M1'", {1, 4}},
    {"WIDOCZNYLP='X' or WIDOCZNYUZ='X' or WIDOCZNYLS='X'", {1, 2, 4}},
    {"WIDOCZNYLP='_' and WIDOCZNYUZ='_' and WIDOCZNYLS='_'", {3}},
    {"WIDOCZNYLP='_' and WIDOCZNYUZ='_'", {3}},
    {"WIDOCZNYLP='X'", {1, 4}},
    {"WIDOCZNYUZ='X'", {2, 4}},
    {"WIDOCZNYLS='X'", {4}},
    {"LPTYPLISTY='LP' and LPROK=2016 and LPMIESIAC=03", {1, 4}},
    {"LPTYPLISTY='LP' and LPROK=2016 and LPMIESIAC=3", {1, 4}},
    {"LPTYPLISTY='LD' and LPROK=2016 and LPMIESIAC=04 and LPNRSYSTEM=008", {2}},
    {"LPROK=2015", {3}},
    {"LpRok=2016", {1, 2, 4}},
    {"(LpTypListy='LP') and (LpRok='2016') and (LpMiesiac='03')", {1, 4}},
    {"(LpTypListy='LD') and (LpRok='2016') and (LpMiesiac='04') and (LPNRSYSTEM='008')", {2}},
    {"(LpTypListy='LR') and (LpRok='2015')", {3}},
    {"(LPMIESIAC='03')and(LPROK='2016')", {1, 4}},
    {"(ZNAKWYBORU='N') and (STATUS='A')", {1, 4}},
    {"SymbolDruk<>'PIT8AR'", {1, 2, 3}},
    {"SymbolDruk='PIT8AR'", {4}},
    {"((Rejestr_SZ='Z') or (Rejestr_SZ='P') or (Rejestr_SZ='N') or (Rejestr_SZ='U') or "
     "(Rejestr_SZ='T')) and (DokZaplata='ZAPŁATA')",
     {2, 4}},
    {"((Rejestr_SZ='S') or (Rejestr_SZ='X') or (Rejestr_SZ='D'))", {1, 3}},
    {"DOKZAPLATA='DOKUMENT'", {1, 3}},
    {"(LPMIESIAC=3) and (LPROK=2016) and ((Status='A')or(Status='S'))", {1, 4}},
    {"ROKUMORZEN>0 and LPROK=2016", {2, 4}},
    {"(TYPREJESTR='1' or TYPREJESTR='2')and LPROK=2016", {1, 2}},
    {"STATUS<>'S'", {1, 3, 4}},
    {"FILTERED3='?'", {1, 4}},
    {"ZNAKPOMOC='?'", {1, 3}},
    {"KONTRAHENT='O''Brien'", {1}},
    {"KONTRAHENT='Łódź'", {2}},
    {"KONTRAHENT='Kowalski   '", {3}},
    {"(Rejestr_TN=\"A\")or(Rejestr_TN=\" \")", {1, 2, 4}},
    {"Rejestr_SZ=\"D\"", {3}},
    {"(Rejestr_KP=\"K\") or (Rejestr_KP=\"N\")", {1, 2, 4}},
    {"((Rejestr_KP=\"K\")or(Rejestr_KP=\"N\")) and ((WYDATKI3<>0) or (WYDATKI4<>0))", {1, 4}},
    {"(KWOTA_NBR<>0)", {2}},
    {"((WYDATKI3<>0) or (WYDATKI4<>0))", {1, 3, 4}},
    {"WYDATKI3<0", {3}},
    {"WYDATKI3=-3", {3}},
    {"WYDATKI3=12.5", {1}},
    {"NOT (REJESTR_SZ='S')", {2, 3, 4}},
    {"not REJESTR_SZ='S' AND not REJESTR_SZ='Z'", {3, 4}},
    {"Not(REJESTR_SZ='S') Or REJESTR_SZ='S'", {1, 2, 3, 4}},
    {"REJESTR_SZ='S' OR REJESTR_SZ='Z' AND NRKONTRAH=5", {1}},  // and binds tighter
    {"rejestr_sz = 'S'", {1}},
    {"5=NRKONTRAH", {1}},
    {"0<ROKUMORZEN", {2, 3, 4}},
    {"NRKONTRAH>=5 and NRKONTRAH<=17", {1, 2}},
    {"ZAPLACONO='T'", {1}},
    {"ZAPLACONO IS NULL", {3, 4}},
    {"", {1, 2, 3, 4}},
    {"   ", {1, 2, 3, 4}},
};

// The table also fixes how values compare. LPMIESIAC=3 finds the stored "03", since an unquoted
// number is compared as a number even with a character field. Text keeps its case, so 'Łódź' finds
// row 2 but not the "ŁÓDŹ" of row 4, though field names and keywords may be in any case. Blanks
// differ by type: STATUS<>'S' includes row 3 with its blank text, but KWOTA_NBR<>0 leaves out row
// 3 with its blank amount.
TEST(ExpressionFilter, ShapesOfTheSystemSelectTheExpectedRows) {
  for (const auto& c : kFilters) {
    // The cases share one expectation, so the trace is what tells which text failed.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(matchingRows(c.text), c.rows);
  }
}

// The values carry no names, so only their order can tie them to the placeholders: the first value
// goes to the first placeholder in the text.
struct ParamCase {
  std::string text;
  std::vector<db::Value> params;
  std::set<int> rows;
};

// The day comes first, as in the fixture rows: "10-01-2012" is 10 January.
core::Date d(const char* text) {
  return core::Date::parse(text);
}

TEST(ExpressionFilter, ParametersBindByPositionAsValues) {
  // Range ends are inclusive: from 31-12-2011 to 10-01-2012 finds row 4 on the first day and row 1
  // on the last. A value need not have the field's own type: a text binds to a date field and
  // 2016LL to the character field LPROK. Currency::fromRaw takes scaled units, so 10000 is less
  // than the 12.5000 of row 1. A null value compared with = finds the blank fields, as IS NULL
  // does.
  const ParamCase cases[] = {
      {"(WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate)",
       {d("01-01-2012"), d("31-01-2012")},
       {1}},
      {"(WYSTAWIONO>=:Szukaj_ZakresDaty.FromDate) and (WYSTAWIONO<=:Szukaj_ZakresDaty.ToDate)",
       {d("31-12-2011"), d("10-01-2012")},
       {1, 4}},
      {"(NrKontrah=:nrKontrahenta)", {17LL}, {2}},
      {"(Zdarzenie=:cRodzajRejestru)", {std::string("Sprzedaż towarów")}, {1, 4}},
      {"(KONTRAHENT=:cNazwiskoImie)", {std::string("O'Brien")}, {1}},
      // A quote inside a value is part of the value, never of the condition.
      {"(KONTRAHENT=:cNazwiskoImie)", {std::string("x' or KONTRAHENT<>'")}, {}},
      {"(LpRok='2016') and (NrPracowni=:nPracownika) and (LpTypListy<>'LR')", {4LL}, {4}},
      {"NRKONTRAH=?", {5LL}, {1}},
      {"(WYSTAWIONO>=:FromDate)", {std::string("01-01-2012")}, {1, 2}},
      {"LPROK=:rok", {2016LL}, {1, 2, 4}},
      {"WYDATKI3>:kwota", {core::Currency::fromRaw(10000)}, {1}},
      {"TYP_DOWODU=:kod", {db::Value()}, {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(matchingRows(c.text, c.params), c.rows);
  }
}

// The helpers' results are joined straight into the text, so they must bring their own delimiters
// and escape what is inside.
TEST(ExpressionFilter, QuotingHelperKeepsValuesWhole) {
  EXPECT_EQ(matchingRows("KONTRAHENT=" + db::quote("O'Brien")), std::set<int>{1});
  // Were the inner quote to end the literal, the text would read KONTRAHENT='x' or KONTRAHENT<>''
  // and select all four rows, as none has a blank KONTRAHENT. The empty set shows that the value
  // stayed whole.
  EXPECT_EQ(matchingRows("KONTRAHENT=" + db::quote("x' or KONTRAHENT<>'")), std::set<int>{});
  EXPECT_EQ(matchingRows("KSIEGOWANO=" + db::quoteDate(d("31-01-2012"))), std::set<int>{2});
}

// The errors must come from compile itself, as no record is ever read here. No parameters are
// passed either, which is why NRKONTRAH=:nrKontrahenta fails here though the same form works with
// a value.
TEST(ExpressionFilter, MalformedTextsThrowNamingTheSource) {
  // Several texts are near misses of accepted ones. NRKONTRAH='5' compiles but 'abc' is no number,
  // 5=NRKONTRAH compiles but 5=5 names no field, and 31-02-2012 has the form of a date but is no
  // day of the calendar.
  const char* texts[] = {
      "NRKONTRAH=",
      "(NRKONTRAH=5",
      "NRKONTRAH=5)",
      "KONTRAHENT='abc",
      "NIEMA=1",
      "NRKONTRAH='abc'",
      "KSIEGOWANO>='31-02-2012'",
      "KSIEGOWANO>=32-01-2012",
      "KSIEGOWANO>=5",
      "NRKONTRAH=5 and",
      "=5",
      "NRKONTRAH==5",
      "NRKONTRAH=5 NRKONTRAH=6",
      "NRKONTRAH=:nrKontrahenta",
      "NRKONTRAH=5 & NRKONTRAH=6",
      "5=5",
      "NRKONTRAH=NRPRACOWNI",
      "KONTRAHENT IS",
      "KONTRAHENT IS 5",
      "and",
      "()",
      "NRKONTRAH=5x",
      "ZAPLACONO>'T'",
      "NRKONTRAH=-",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Written out instead of EXPECT_THROW because the caught error is inspected too. ADD_FAILURE
    // does not stop the test, so the remaining texts are still tried after one that compiles.
    try {
      db::Expression::compile(text, layout(), "bTest");
      ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
      // The error has to carry the source name given to compile, so that whoever reads it can tell
      // where the bad filter came from.
      EXPECT_EQ(e.file(), "bTest");
    }
  }
}

}  // namespace

}  // namespace expr_filter_test
