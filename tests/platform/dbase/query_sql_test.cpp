// Local-SQL statements as the system's code writes them, over small table files.
#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"
#include "query_fixture.h"

namespace query_sql_test {

namespace {

using db::FieldDef;
using querytest::Record;

// Dates in these tests are written day first: "31-01-2012" is the last day of January.
core::Date d(const char* text) {
  return core::Date::parse(text);
}

// Names are in upper case here, while the statements write Rejestr_SZ or NrKontrah, so the cases
// depend on field names matching in any letter case. TYPFAKTURY gets no value from month().
const std::vector<FieldDef> kMonth = {
    FieldDef::word("SYSTEM_KPR"),         FieldDef::character("REJESTR_SZ", 1),
    FieldDef::character("REJESTR_KP", 1), FieldDef::character("REJESTR_TN", 1),
    FieldDef::word("NRKONTRAH"),          FieldDef::date("KSIEGOWANO"),
    FieldDef::date("SPRZEDANO"),          FieldDef::character("TYPREJESTR", 1),
    FieldDef::character("TYPFAKTURY", 1), FieldDef::character("TYPOPISVAT", 1),
    FieldDef::character("ZDARZENIE", 40), FieldDef::currency("KWOTA_NBR"),
    FieldDef::currency("ZAKUP1"),         FieldDef::currency("WYDATKI3"),
    FieldDef::currency("WYDATKI4"),
};

const std::vector<FieldDef> kCash = {
    FieldDef::character("NRFAKTURY", 10), FieldDef::date("WYSTAWIONO"), FieldDef::date("SPRZEDANO"),
    FieldDef::character("TYP_DOWODU", 5), FieldDef::word("NRKONTRAH"),
};

// The month is text with a leading zero, so statements compare it with '03'. A filter in
// ResultFilterCursorAndLocate compares the same field with the number 3.
const std::vector<FieldDef> kPayroll = {
    FieldDef::character("LPTYPLISTY", 2), FieldDef::character("LPROK", 4),
    FieldDef::character("LPMIESIAC", 2),  FieldDef::character("LPNRSYSTEM", 3),
    FieldDef::word("NRPRACOWNI"),         FieldDef::character("KOMORKAORG", 5),
    FieldDef::character("KOD_STANOW", 5), FieldDef::date("DATAWYPLA"),
    FieldDef::character("NAZWISKO", 30),  FieldDef::character("LPMCWYPLA", 2),
};

const std::vector<FieldDef> kPersons = {
    FieldDef::character("NAZWISKO", 30),   FieldDef::character("PIERWSZEIM", 20),
    FieldDef::character("KODLISTAOB", 10), FieldDef::character("WIDOCZNYLP", 1),
    FieldDef::word("NRPRACOWNI"),
};

const std::vector<FieldDef> kContracts = {
    FieldDef::character("NAZWISKO", 30),
    FieldDef::character("UMCZYUMOWA", 1),
    FieldDef::character("CZYSPOLECZ", 1),
    FieldDef::character("CZYZDROWOT", 1),
};

const std::vector<FieldDef> kLeaves = {
    FieldDef::character("NAZWISKO_0", 30),
    FieldDef::date("DATAODDNIA"),
    FieldDef::character("COWPISANO", 1),
    FieldDef::character("KODURLOPU", 2),
};

// The arguments follow the order of the fields, except that TYPFAKTURY is left out and WYDATKI4 is
// fixed at zero. Rows chosen by "(WYDATKI3<>0) or (WYDATKI4<>0)" are therefore found through
// WYDATKI3. The three amounts at the end default to zero, so a row stands out in an amount test
// only where its call gives one.
Record month(const char* kpr, const char* sz, const char* kp, const char* tn, const char* nrk,
             const char* ksiegowano, const char* sprzedano, const char* rejestr,
             const char* opisVat, const char* zdarzenie, const char* kwotaNbr = "0.0000",
             const char* zakup1 = "0.0000", const char* wydatki3 = "0.0000") {
  return {{{"SYSTEM_KPR", kpr},
           {"REJESTR_SZ", sz},
           {"REJESTR_KP", kp},
           {"REJESTR_TN", tn},
           {"NRKONTRAH", nrk},
           {"KSIEGOWANO", ksiegowano},
           {"SPRZEDANO", sprzedano},
           {"TYPREJESTR", rejestr},
           {"TYPOPISVAT", opisVat},
           {"ZDARZENIE", zdarzenie},
           {"KWOTA_NBR", kwotaNbr},
           {"ZAKUP1", zakup1},
           {"WYDATKI3", wydatki3},
           {"WYDATKI4", "0.0000"}}};
}

// The company folder: table files are stored in lower case, the statements name them in
// upper case.
class QuerySql : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, and the tables are then shared by its tests. A
  // test must not change them, since the expected rows elsewhere depend on them; tests that need
  // other data write it to a subfolder of their own.
  static void SetUpTestSuite() {
    folder_ = new fixtures::TempFolder("query");
    const std::string f = folder_->path() + "/";
    querytest::writeTable(
        f + "sty2012.dbf", kMonth,
        {month("3", "S", "K", "A", "5", "05-01-2012", "04-01-2012", "1", "T", "Sprzedaż towarów"),
         month("1", "Z", "K", " ", "17", "10-01-2012", "09-01-2012", "2", " ", "Zakup usług",
               "0.0000", "50.0000"),
         month("2", "X", " ", "N", "5", "20-01-2012", "19-01-2012", "1", "", "", "12.5000"),
         month("4", "P", "N", "A", "8", "31-01-2012", "30-01-2012", "3", "A", "Najem", "0.0000",
               "0.0000", "7.0000")});
    // Apart from its flag this record would pass the ledger condition, because its REJESTR_KP is
    // "K". That 99 is missing from the results is thus due to the deletion alone.
    Record removed = month("99", "S", "K", "A", "5", "02-02-2012", "02-02-2012", "1", "", "");
    removed.deleted = true;
    // The numbers stand in the file as 6, 99, 5, so a result in record order (6, 5) can be told
    // from one sorted by SYSTEM_KPR (5, 6).
    querytest::writeTable(
        f + "lut2012.dbf", kMonth,
        {month("6", "S", "K", "A", "5", "03-02-2012", "03-02-2012", "1", "", ""), removed,
         month("5", "Z", "N", "A", "9", "04-02-2012", "04-02-2012", "1", "", "")});
    // Record 7 has a blank REJESTR_KP and drops out of the ledger; of this table only 8 reaches
    // the union.
    querytest::writeTable(
        f + "mar2012.dbf", kMonth,
        {month("7", "S", " ", "A", "5", "01-03-2012", "01-03-2012", "1", "", ""),
         month("8", "D", "K", "A", "5", "02-03-2012", "02-03-2012", "1", "", "")});
    // The two dates are set apart on purpose of the range cases: 2/2012 is issued in January but
    // sold in February, so it is listed by WYSTAWIONO and not by SPRZEDANO. Only 1/2012 has a
    // TYP_DOWODU; the other three leave it out and are found with IS NULL.
    querytest::writeTable(f + "kas2012.dbf", kCash,
                          {{{{"NRFAKTURY", "3/2012"},
                             {"WYSTAWIONO", "15-01-2012"},
                             {"SPRZEDANO", "14-01-2012"},
                             {"NRKONTRAH", "5"}}},
                           {{{"NRFAKTURY", "1/2012"},
                             {"WYSTAWIONO", "02-01-2012"},
                             {"SPRZEDANO", "03-01-2012"},
                             {"TYP_DOWODU", "PKO"},
                             {"NRKONTRAH", "5"}}},
                           {{{"NRFAKTURY", "2/2012"},
                             {"WYSTAWIONO", "10-01-2012"},
                             {"SPRZEDANO", "01-02-2012"},
                             {"NRKONTRAH", "17"}}},
                           {{{"NRFAKTURY", "4/2012"},
                             {"WYSTAWIONO", "01-02-2012"},
                             {"SPRZEDANO", "01-02-2012"},
                             {"NRKONTRAH", "5"}}}});
    auto payroll = [](const char* typ, const char* mies, const char* nrsys, const char* nr,
                      const char* komorka, const char* stanowisko, const char* wyplata,
                      const char* nazwisko, const char* mcWyplaty) {
      return Record{{{"LPTYPLISTY", typ},
                     {"LPROK", "2016"},
                     {"LPMIESIAC", mies},
                     {"LPNRSYSTEM", nrsys},
                     {"NRPRACOWNI", nr},
                     {"KOMORKAORG", komorka},
                     {"KOD_STANOW", stanowisko},
                     {"DATAWYPLA", wyplata},
                     {"NAZWISKO", nazwisko},
                     {"LPMCWYPLA", mcWyplaty}}};
    };
    // Kowalski is paid on 31-03-2016, one day past the range that ends on 30-03 and exactly on the
    // limit of the one that ends on 31-03. His LPMCWYPLA "04" differs from his LPMIESIAC "03", so
    // a statement that mixed up the two fields would give other rows.
    querytest::writeTable(f + "lpmc2016.dbf", kPayroll,
                          {payroll("LP", "03", "", "1", "K1", "S1", "10-03-2016", "Nowak", "03"),
                           payroll("LP", "03", "", "2", "K2", "S1", "31-03-2016", "Kowalski", "04"),
                           payroll("LD", "03", "007", "1", "K1", "S2", "15-03-2016", "Nowak", "03"),
                           payroll("LR", "03", "", "3", "", "", "05-03-2016", "Zając", "03"),
                           payroll("LP", "04", "", "1", "K1", "S1", "10-04-2016", "Nowak", "04")});
    auto person = [](const char* nazwisko, const char* imie, const char* kod, const char* lp,
                     const char* nr) {
      return Record{{{"NAZWISKO", nazwisko},
                     {"PIERWSZEIM", imie},
                     {"KODLISTAOB", kod},
                     {"WIDOCZNYLP", lp},
                     {"NRPRACOWNI", nr}}};
    };
    // The surnames separate Polish alphabetical order from order by character code. By code Ć, Ł
    // and Ż all come after Z, while the expected order puts Ćwik before Lis, Łukasik between Lis
    // and Zieliński, and Żak last. Lis alone has "_" in WIDOCZNYLP and is dropped by the condition
    // on 'X'.
    querytest::writeTable(
        f + "lpbiorca.dbf", kPersons,
        {person("Żak", "Jan", "B2", "X", "1"), person("Łukasik", "Anna", "A1", "X", "2"),
         person("Lis", "Piotr", "C3", "_", "3"), person("Adamski", "Ewa", "A0", "X", "4"),
         person("Ćwik", "Olga", "B1", "X", "5"), person("Zieliński", "Marek", "B3", "X", "6")});
    auto contract = [](const char* n, const char* u, const char* s, const char* z) {
      return Record{{{"NAZWISKO", n}, {"UMCZYUMOWA", u}, {"CZYSPOLECZ", s}, {"CZYZDROWOT", z}}};
    };
    // Each record settles one part of the condition: A passes by CZYSPOLECZ, B by CZYZDROWOT, C
    // fails on UMCZYUMOWA although both others are "T", and D fails because both are "N".
    querytest::writeTable(f + "ummc2016.dbf", kContracts,
                          {contract("A", "U", "T", "N"), contract("B", "U", "N", "T"),
                           contract("C", "R", "T", "T"), contract("D", "U", "N", "N")});
    auto leave = [](const char* n, const char* from, const char* what, const char* code) {
      return Record{
          {{"NAZWISKO_0", n}, {"DATAODDNIA", from}, {"COWPISANO", what}, {"KODURLOPU", code}}};
    };
    // NOWAK and ADAMSKI share 10-03-2016, so the second sort key decides between them. BAK is
    // dropped by its "+", and the second ADAMSKI row lies in April, outside the range asked.
    querytest::writeTable(
        f + "lpurlopy.dbf", kLeaves,
        {leave("NOWAK", "10-03-2016", "-", "1"), leave("ADAMSKI", "10-03-2016", "-", "3"),
         leave("BAK", "05-03-2016", "+", "1"), leave("CEGLA", "01-03-2016", "-", "1"),
         leave("ADAMSKI", "02-04-2016", "-", "1")});
  }
  static void TearDownTestSuite() {
    delete folder_;
    // Leaves no dangling pointer behind, so a repeated run of the suite in the same process starts
    // again from SetUpTestSuite().
    folder_ = nullptr;
  }

  // "{F}" in a line stands for the company folder with its trailing "/".
  static std::vector<std::string> lines(const std::vector<std::string>& text) {
    // The folder's path is known only at run time, after SetUpTestSuite(), which is why the
    // statements carry a mark that is replaced here.
    std::vector<std::string> out;
    for (const auto& line : text)
      out.push_back(core::replaceAll(line, "{F}", folder_->path() + "/"));
    return out;
  }

  // Moves the cursor: the query is left past its last row. A caller that reads a field afterwards
  // has to call first() or locate a row before it does.
  static std::vector<std::string> column(db::Query& q, const std::string& field) {
    std::vector<std::string> values;
    for (q.first(); !q.eof(); q.next()) values.push_back(q.fieldByName(field).asString());
    return values;
  }

  static fixtures::TempFolder* folder_;
};

fixtures::TempFolder* QuerySql::folder_ = nullptr;

// One statement with its expected result. The entries of sql are added as separate lines, params
// are bound by position, and values lists one field of the result in row order, so an unexpected
// order fails as well as a wrong row.
struct SqlCase {
  std::vector<std::string> sql;
  std::vector<db::Value> params;
  std::string field;  // the column listed
  std::vector<std::string> values;
};

// Values stand in double quotes here and in single quotes in other statements; both must be read
// as text. In the January table this condition keeps records 3 ("S") and 2 ("X").
const std::string S4 =
    "((Rejestr_SZ=\"S\")or(Rejestr_SZ=\"D\")or(Rejestr_SZ=\"X\")or(Rejestr_SZ=\"A\"))";
// The counterpart for January's other two records, 1 ("Z") and 4 ("P"). No letter occurs in both
// S4 and P6, so a record falls under one of them at most.
const std::string P6 =
    "((Rejestr_SZ=\"Z\")or(Rejestr_SZ=\"P\")or(Rejestr_SZ=\"N\")or(Rejestr_SZ=\"U\")or(Rejestr_"
    "SZ=\"T\")or(Rejestr_SZ=\"B\"))";
// Drops record 2, whose REJESTR_KP is blank. Together with the range 06-01 to 31-01 on Ksiegowano
// it leaves 1 and 4; record 4 is dated 31-01, so the upper limit counts as inside.
const std::string K2 = "((Rejestr_KP=\"K\")or(Rejestr_KP=\"N\"))";
// Holds the word "where" itself and can be added as a whole line, once for each SELECT of a union.
const std::string kLedger = "where (Rejestr_KP=\"K\") or (Rejestr_KP=\"N\")";
// Ends inside an open string and an open bracket. Each use has to go on with "')" before it adds a
// further condition.
const std::string kPayrollMonth = "where (LpTypListy='LP') and (LpRok='2016') and (LpMiesiac='03";

// Runs each statement through the full cycle of a query: add the lines, bind, prepare, open, read,
// close, unprepare. Where a case has no ORDER BY, the rows are expected in the order of the
// records.
TEST_F(QuerySql, StatementsOfTheSystemGiveTheirRowsInOrder) {
  // Two cases show the ordering. In the union of three months the ledger rows are 3, 1, 4 from
  // January, 6, 5 from February and 8 from March; the ORDER BY after the last part sorts them all
  // together into 1, 3, 4, 5, 6, 8. In the payroll list sorted by LPMCWYPLA the records carry 03,
  // 04, 03, 03, 04 for persons 1, 2, 1, 3, 1. Rows with equal keys keep their record order, which
  // gives 1, 1, 3 and then 2, 1.
  const SqlCase cases[] = {
      // Month tables: registers and the ledger.
      {{"Select * from '{F}STY2012.DBF'"}, {}, "SYSTEM_KPR", {"3", "1", "2", "4"}},
      {{"Select * from '{F}STY2012.DBF'", kLedger, "ORDER BY SYSTEM_KPR"},
       {},
       "SYSTEM_KPR",
       {"1", "3", "4"}},
      {{"Select * from '{F}STY2012.DBF'", kLedger, " UNION ", "Select * from '{F}LUT2012.DBF'",
        kLedger, " UNION ", "Select * from '{F}MAR2012.DBF'", kLedger, "ORDER BY SYSTEM_KPR"},
       {},
       "SYSTEM_KPR",
       {"1", "3", "4", "5", "6", "8"}},
      {{"Select * from '{F}STY2012.DBF'", "where Rejestr_SZ=\"S\""}, {}, "SYSTEM_KPR", {"3"}},
      {{"Select * from '{F}STY2012.DBF'", "where " + S4 + " and (NrKontrah=:nrKontrahenta)"},
       {5LL},
       "SYSTEM_KPR",
       {"3", "2"}},
      {{"Select * from '{F}STY2012.DBF'",
        "where " + S4 + " and (Sprzedano>=:FromDate) and (Sprzedano<=:ToDate)"},
       {d("01-01-2012"), d("10-01-2012")},
       "SYSTEM_KPR",
       {"3"}},
      {{"Select * from '{F}STY2012.DBF'", "where " + S4 + " and (TypRejestr=:cRodzajRejestru)"},
       {std::string("1")},
       "SYSTEM_KPR",
       {"3", "2"}},
      {{"Select * from '{F}STY2012.DBF'",
        "where " + S4 + " and ((Rejestr_TN=\"A\")or(Rejestr_TN=\" \"))"},
       {},
       "SYSTEM_KPR",
       {"3"}},
      {{"Select * from '{F}STY2012.DBF'",
        "where ((Rejestr_SZ=\"S\")or(Rejestr_SZ=\"X\")) and (KWOTA_NBR<>0)"},
       {},
       "SYSTEM_KPR",
       {"2"}},
      {{"Select * from '{F}STY2012.DBF'", "where (Rejestr_SZ=\"Z\")or(Rejestr_SZ=\"P\")"},
       {},
       "SYSTEM_KPR",
       {"1", "4"}},
      {{"Select * from '{F}STY2012.DBF'",
        "where (Rejestr_SZ=\"Z\") and ((Rejestr_TN=\"A\")or(Rejestr_TN=\" \")) and "
        "((TypOpisVat=\"T\") or (TypOpisVat=\" \")) and (ZAKUP1<>0)"},
       {},
       "SYSTEM_KPR",
       {"1"}},
      {{"Select * from '{F}STY2012.DBF'", "where " + P6 + " and (TypOpisVat=:cRodzajRejestru)"},
       {std::string("A")},
       "SYSTEM_KPR",
       {"4"}},
      {{"Select * from '{F}STY2012.DBF'", "where " + K2 + " and ((WYDATKI3<>0) or (WYDATKI4<>0))"},
       {},
       "SYSTEM_KPR",
       {"4"}},
      {{"Select * from '{F}STY2012.DBF'",
        "where " + K2 + " and (Ksiegowano>=:FromDate) and (Ksiegowano<=:ToDate)"},
       {d("06-01-2012"), d("31-01-2012")},
       "SYSTEM_KPR",
       {"1", "4"}},
      {{"Select * from '{F}STY2012.DBF'", "where " + K2 + " and (Zdarzenie=:cRodzajRejestru)"},
       {std::string("Sprzedaż towarów")},
       "SYSTEM_KPR",
       {"3"}},
      {{"Select * from '{F}STY2012.DBF'", "where (Rejestr_KP=\"N\")"}, {}, "SYSTEM_KPR", {"4"}},
      // Deleted records are not part of a result.
      {{"Select * from '{F}LUT2012.DBF'"}, {}, "SYSTEM_KPR", {"6", "5"}},
      // Cash, bank and invoice statements.
      {{"SELECT * FROM '{F}KAS2012.dBF'",
        "WHERE (WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate) and (TYP_DOWODU IS NULL)",
        "ORDER BY WYSTAWIONO"},
       {d("01-01-2012"), d("31-01-2012")},
       "NRFAKTURY",
       {"2/2012", "3/2012"}},
      {{"SELECT * FROM '{F}KAS2012.dBF'",
        "WHERE (WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate) and (TYP_DOWODU=" +
            db::quote("PKO") + ")",
        "ORDER BY WYSTAWIONO"},
       {d("01-01-2012"), d("31-01-2012")},
       "NRFAKTURY",
       {"1/2012"}},
      {{"SELECT * FROM '{F}KAS2012.dBF'",
        "WHERE (WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate) and (NRKONTRAH='5') and "
        "(TYP_DOWODU IS NULL)",
        "ORDER BY WYSTAWIONO"},
       {d("01-01-2012"), d("31-01-2012")},
       "NRFAKTURY",
       {"3/2012"}},
      {{"SELECT * FROM '{F}KAS2012.DBF'", "WHERE (SPRZEDANO>=:FromDate) and (SPRZEDANO<=:ToDate)",
        "ORDER BY NRFAKTURY"},
       {d("01-01-2012"), d("31-01-2012")},
       "NRFAKTURY",
       {"1/2012", "3/2012"}},
      {{"SELECT * FROM '{F}KAS2012.DBF'", "WHERE (WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate)",
        "ORDER BY NRFAKTURY"},
       {d("01-01-2012"), d("31-01-2012")},
       "NRFAKTURY",
       {"1/2012", "2/2012", "3/2012"}},
      // Payroll lists.
      {{"SELECT * FROM '{F}LPMC2016.DBF'", kPayrollMonth + "')"},
       {},
       "NAZWISKO",
       {"Nowak", "Kowalski"}},
      {{"SELECT * FROM '{F}LPMC2016.DBF'", kPayrollMonth + "') and (KomorkaOrg=:cNazwiskoImie)"},
       {std::string("K2")},
       "NAZWISKO",
       {"Kowalski"}},
      {{"SELECT * FROM '{F}LPMC2016.DBF'", kPayrollMonth + "') and (NrPracowni=:nPracownika)"},
       {1LL},
       "NAZWISKO",
       {"Nowak"}},
      {{"SELECT * FROM '{F}LPMC2016.DBF'", kPayrollMonth + "') and (Kod_Stanow=:cNazwiskoImie)"},
       {std::string("S1")},
       "NAZWISKO",
       {"Nowak", "Kowalski"}},
      {{"SELECT * FROM '{F}LPMC2016.DBF'",
        kPayrollMonth + "') and (DataWypla>=:Szukaj_ZakresDaty.FromDate) and "
                        "(DataWypla<=:Szukaj_ZakresDaty.ToDate)"},
       {d("01-03-2016"), d("30-03-2016")},
       "NAZWISKO",
       {"Nowak"}},
      {{"Select * from '{F}LPMC2016.DBF'",
        "where (LpTypListy='LD') and (LpRok='2016') and (LpMiesiac='03') and (LPNRSYSTEM='007')"},
       {},
       "NAZWISKO",
       {"Nowak"}},
      {{"SELECT * FROM '{F}LPMC2016.DBF'",
        "where (LpTypListy='LD') and (LpRok='2016') and (LpMiesiac='03') and (LpNrSystem='007')"},
       {},
       "NAZWISKO",
       {"Nowak"}},
      {{"Select * from '{F}LPMC2016.DBF'", "where (LpTypListy='LR') and (LpRok='2016')"},
       {},
       "NAZWISKO",
       {"Zając"}},
      {{"Select * from '{F}LPMC2016.DBF'",
        "where (LpRok='2016') and (NrPracowni=:nPracownika) and (LpTypListy<>'LR')"},
       {1LL},
       "LPTYPLISTY",
       {"LP", "LD", "LP"}},
      {{"SELECT * FROM '{F}LPMC2016.DBF'", "where (LpRok='2016') and (LpMiesiac='04')"},
       {},
       "NAZWISKO",
       {"Nowak"}},
      {{"Select * from '{F}LPMC2016.DBF' ORDER BY LPMCWYPLA"},
       {},
       "NRPRACOWNI",
       {"1", "1", "3", "2", "1"}},
      // Persons: a field list, and surnames in alphabetical order.
      {{"SELECT Nazwisko,PierwszeIm,KodListaOb from '{F}LPBIORCA.DBF'", "WHERE ( WIDOCZNYLP='X' )",
        "ORDER BY KodListaOb"},
       {},
       "NAZWISKO",
       {"Adamski", "Łukasik", "Ćwik", "Żak", "Zieliński"}},
      {{"Select * from '{F}LPBIORCA.DBF' ORDER BY NAZWISKO"},
       {},
       "NAZWISKO",
       {"Adamski", "Ćwik", "Lis", "Łukasik", "Zieliński", "Żak"}},
      // Contracts with insurance.
      {{"SELECT * FROM '{F}UMMC2016.DBF'",
        "WHERE (UMCZYUMOWA='U') AND ((CZYSPOLECZ='T') OR (CZYZDROWOT='T'))"},
       {},
       "NAZWISKO",
       {"A", "B"}},
      // Leaves of a range, in either order of two keys.
      {{"SELECT * FROM '{F}LPURLOPY.DBF'",
        "WHERE (DataOdDnia>=:FromDate) and (DataOdDnia<=:ToDate) and (CoWpisano='-')",
        "ORDER BY DataOdDnia, Nazwisko_0"},
       {d("01-03-2016"), d("31-03-2016")},
       "NAZWISKO_0",
       {"CEGLA", "ADAMSKI", "NOWAK"}},
      {{"SELECT * FROM '{F}LPURLOPY.DBF'",
        "WHERE (DataOdDnia>=:FromDate) and (DataOdDnia<=:ToDate) and (CoWpisano='-') and "
        "(KodUrlopu=:kod)",
        "ORDER BY Nazwisko_0, DataOdDnia"},
       {d("01-03-2016"), d("31-03-2016"), std::string("1")},
       "NAZWISKO_0",
       {"CEGLA", "NOWAK"}},
  };
  for (const auto& c : cases) {
    // The second line mostly holds the condition and so identifies a case better than the first,
    // which many cases share. Statements of one line fall back on the first.
    SCOPED_TRACE(c.sql.size() > 1 ? c.sql[1] : c.sql[0]);
    db::Query q("bQueryPomoc");
    q.clearSql();
    for (const auto& line : lines(c.sql)) q.addSql(line);
    // A dotted name such as :Szukaj_ZakresDaty.FromDate must count as one parameter. A mismatch
    // ends the whole test here, before a value is bound to a position that does not exist.
    ASSERT_EQ(q.paramCount(), static_cast<int>(c.params.size()));
    for (std::size_t i = 0; i < c.params.size(); ++i) q.setParam(static_cast<int>(i), c.params[i]);
    // The values are bound before prepare() and must still hold when open() runs.
    q.prepare();
    q.open();
    EXPECT_EQ(column(q, c.field), c.values);
    // column() has left the cursor past the last row, so the count must not depend on where the
    // cursor stands.
    EXPECT_EQ(q.recordCount(), static_cast<int>(c.values.size()));
    q.close();
    q.unprepare();
  }
}

TEST_F(QuerySql, FieldListGivesOnlyThoseFields) {
  db::Query q("bQueryPomoc");
  for (const auto& line : lines({"SELECT Nazwisko,PierwszeIm,KodListaOb from '{F}LPBIORCA.DBF'"}))
    q.addSql(line);
  q.open();
  ASSERT_EQ(q.fieldCount(), 3);
  // Field positions start at 0. The name comes back as the table spells it, not as "PierwszeIm"
  // from the statement.
  EXPECT_EQ(q.field(1).name(), "PIERWSZEIM");
  // The field exists in the table, but the statement did not ask for it.
  EXPECT_FALSE(q.fieldExists("WIDOCZNYLP"));
  // open() leaves the cursor on the first row, Żak Jan, so no first() is needed.
  EXPECT_EQ(q.fieldByName("PierwszeIm").asString(), "Jan");
}

TEST_F(QuerySql, ParametersBindByNameOrPositionAsValues) {
  db::Query q("bQueryPomoc");
  for (const auto& line :
       lines({"SELECT * FROM '{F}LPMC2016.DBF'",
              kPayrollMonth + "') and (DataWypla>=:Szukaj_ZakresDaty.FromDate) and "
                              "(DataWypla<=:Szukaj_ZakresDaty.ToDate)"}))
    q.addSql(line);
  // The text after the dot belongs to the name: the two parameters share the part before it and
  // are still distinct.
  EXPECT_EQ(q.paramCount(), 2);
  q.setParam("Szukaj_ZakresDaty.FromDate", d("01-03-2016"));
  // The colon is optional when a parameter is named; the line above does without it.
  q.setParam(":Szukaj_ZakresDaty.ToDate", d("31-03-2016"));
  q.open();
  // The limit of 31-03-2016 is Kowalski's own date, so he is included here, unlike in the case
  // that ends on 30-03.
  EXPECT_EQ(column(q, "NAZWISKO"), (std::vector<std::string>{"Nowak", "Kowalski"}));
  q.close();
  // A value with a quote is a value: it matches nothing and changes nothing.
  q.clearSql();
  for (const auto& line :
       lines({"SELECT * FROM '{F}LPMC2016.DBF'", "where (KomorkaOrg=:cNazwiskoImie)"}))
    q.addSql(line);
  // Pasted into the text, this would end the string after K1 and add a second condition. Bound as
  // a value it is compared as a whole, and no KOMORKAORG equals it.
  q.setParam(0, std::string("K1') or (LpRok<>'"));
  q.open();
  EXPECT_TRUE(q.isEmpty());
  q.close();
  // The statement now has one parameter, so 0 is the only valid position, and the names of the
  // previous statement are gone. Both calls are made on a closed query, which still knows its
  // parameters.
  EXPECT_THROW(q.setParam(1, std::string("x")), db::Error);
  EXPECT_THROW(q.setParam("nieMa", std::string("x")), db::Error);
}

TEST_F(QuerySql, PathWithQuoteAndOtherLetterCase) {
  const std::string folder = folder_->subfolder("O'Brien");
  // The table has the same name as one in the company folder, but 1 record instead of 4, so the
  // counts below show which folder was read.
  querytest::writeTable(folder + "/ummc2016.dbf", kContracts,
                        {Record{{{"NAZWISKO", "X"}, {"UMCZYUMOWA", "U"}}}});
  db::Query q("bQueryPomoc");
  // The apostrophe in the folder name would end the quoted path early, so the path has to go
  // through quote().
  q.addSql("Select * from " + db::quote(folder + "/UMMC2016.DBF"));
  q.open();
  EXPECT_EQ(column(q, "NAZWISKO"), std::vector<std::string>{"X"});
  q.close();
  // An apostrophe inside the path is written twice, as the SQL rule for quoted text asks.
  EXPECT_EQ(db::selectAllFrom("/firmy/O'Brien/A.DBF"), "Select * from '/firmy/O''Brien/A.DBF'");
  q.clearSql();
  q.addSql(db::selectAllFrom(folder + "/UMMC2016.DBF"));
  q.addSql("where NAZWISKO='X'");
  q.open();
  EXPECT_EQ(q.recordCount(), 1);
  q.close();
  q.clearSql();
  // After FROM, text in double quotes names a table file, whereas in a condition it is a value.
  // This path leads to the shared folder, hence 4 records.
  q.addSql("Select * from \"" + folder_->path() + "/UMMC2016.DBF\"");
  q.open();
  EXPECT_EQ(q.recordCount(), 4);
}

TEST_F(QuerySql, UnionTakesFieldsByPositionIntoTheFirstLayout) {
  const std::string folder = folder_->subfolder("union");
  // This first table sets the layout of the result: 6 characters and 2 decimals. The second one
  // has other field names, a wider text and 4 decimals, so its rows have to be fitted into this
  // layout.
  querytest::writeTable(folder + "/a.dbf",
                        {FieldDef::character("NAZWA", 6), FieldDef::currency("KWOTA", 2)},
                        {Record{{{"NAZWA", "Bąk"}, {"KWOTA", "2.50"}}}});
  querytest::writeTable(folder + "/b.dbf",
                        {FieldDef::character("OPIS", 10), FieldDef::currency("SUMA", 4)},
                        {Record{{{"OPIS", "Adamczewski"}, {"SUMA", "12.3456"}}},
                         Record{{{"OPIS", "Bąk"}, {"SUMA", "2.5000"}}}});
  db::Query q("bQueryPomoc");
  q.addSql("Select * from " + db::quote(folder + "/A.DBF"));
  q.addSql(" UNION ");
  q.addSql("Select * from " + db::quote(folder + "/B.DBF"));
  q.addSql("ORDER BY NAZWA");
  q.open();
  // Three rows go in and two come out. The second table's "Bąk" with 2.5000 becomes 2.50 in the
  // first layout and equals the first table's row, so the duplicates must be found after the
  // conversion. "Adamczewski" is cut to 6 characters.
  EXPECT_EQ(column(q, "NAZWA"), (std::vector<std::string>{"Adamcz", "Bąk"}));
  q.first();
  // 12.3456 is rounded to the first table's 2 decimals, 12.35. The raw value counts
  // ten-thousandths, so that is 123500; cutting the digits off would give 123400.
  EXPECT_EQ(q.fieldByName("KWOTA").asCurrency(), core::Currency::fromRaw(123500));
}

TEST_F(QuerySql, UnionAllKeepsEqualRowsAndUnionJoinsFromTheLeft) {
  const std::string folder = folder_->subfolder("union_all");
  const Record bak{{{"NAZWA", "Bąk"}, {"KWOTA", "2.50"}}};
  // Three records, two of them equal: one use of the table adds 3 rows to a UNION ALL but only 2
  // distinct rows to a UNION.
  querytest::writeTable(folder + "/a.dbf",
                        {FieldDef::character("NAZWA", 6), FieldDef::currency("KWOTA", 2)},
                        {bak, bak, Record{{{"NAZWA", "Żak"}, {"KWOTA", "1.00"}}}});
  const std::string a = "Select * from " + db::quote(folder + "/A.DBF");
  struct Case {
    std::vector<std::string> sql;
    int rows;
  };
  // The last two cases fix the grouping. From the left, UNION ALL then UNION makes 3 + 3 + 3 = 9
  // rows and reduces them to 2, while UNION then UNION ALL makes 2 and adds 3, which is 5. Grouped
  // from the right the results would be swapped: 3 + 2 = 5 and 2.
  const Case cases[] = {
      {{a, "UNION ALL", a}, 6},
      {{a, "union all", a, "ORDER BY NAZWA"}, 6},
      {{a, "UNION", a}, 2},
      {{a, "UNION ALL", a, "UNION", a}, 2},  // the UNION applies to all before it
      {{a, "UNION", a, "UNION ALL", a}, 5},
  };
  for (const Case& c : cases) {
    // Entry 1 is the first joining word. Entry 3, present only in the longer statements, is the
    // second joining word or the ORDER BY.
    SCOPED_TRACE(c.sql.at(1) + " " + (c.sql.size() > 3 ? c.sql[3] : ""));
    db::Query q("bQueryPomoc");
    for (const auto& line : c.sql) q.addSql(line);
    q.open();
    EXPECT_EQ(q.recordCount(), c.rows);
    q.close();
  }
}

// A result wider and longer than the blocks its rows are read back in: every row in the order
// asked, whole, and as the table stood when the query opened, also after the table is written
// anew; a filter and a locate over it read the same rows.
TEST_F(QuerySql, LargeSortedResultGivesTheTableAsItStoodAtTheOpening) {
  const std::string folder = folder_->subfolder("large");
  const std::vector<FieldDef> fields = {FieldDef::integer("NR"), FieldDef::character("OPIS", 250)};
  constexpr int kRows = 3000;  // about 12 blocks of rows
  auto opis = [](int nr, const char* kind) {
    // The Polish letters close the text, so a row that is cut short or joined wrongly from two
    // blocks shows in the comparison. The longest text has 215 characters and fits the field of
    // 250.
    return std::string(kind) + " " + std::to_string(nr) + std::string(200, 'x') + "ąę";
  };
  std::vector<Record> rows;
  // Written from 3000 down to 1, so the order by NR is the reverse of the record order and cannot
  // come out right without sorting.
  for (int nr = kRows; nr >= 1; --nr)
    rows.push_back(Record{{{"NR", std::to_string(nr)}, {"OPIS", opis(nr, "Dokument")}}});
  querytest::writeTable(folder + "/rok.dbf", fields, rows);
  db::Query q("bQueryPomoc");
  q.addSql("Select * from " + db::quote(folder + "/ROK.DBF"));
  q.addSql("ORDER BY NR");
  q.open();
  std::vector<Record> changed;
  for (int nr = 1; nr <= 10; ++nr)
    changed.push_back(Record{{{"NR", std::to_string(nr)}, {"OPIS", opis(nr, "Zmieniony")}}});
  // Has to come after open() and before the first row is checked. The new file has 10 records that
  // begin with "Zmieniony"; a row fetched from it would differ in its text, and the count would no
  // longer be 3000.
  querytest::writeTable(folder + "/rok.dbf", fields, changed);
  ASSERT_EQ(q.recordCount(), kRows);
  int nr = 0;
  for (q.first(); !q.eof(); q.next()) {
    ++nr;
    // ASSERT stops at the first wrong row instead of reporting up to 3000 of them.
    ASSERT_EQ(q.fieldByName("NR").asInteger(), nr);
    ASSERT_EQ(q.fieldByName("OPIS").asString(), opis(nr, "Dokument"));
  }
  EXPECT_EQ(nr, kRows);
  q.setFilter("NR>2990");
  q.setFiltered(true);
  // Rows 2991 to 3000 pass the filter.
  EXPECT_EQ(q.recordCount(), 10);
  EXPECT_TRUE(q.locate("NR", {2995LL}));
  // The text still begins with "Dokument", so the filtered rows also come from the result as it
  // was at the opening.
  EXPECT_EQ(q.fieldByName("OPIS").asString(), opis(2995, "Dokument"));
  q.close();
}

TEST_F(QuerySql, ResultFilterCursorAndLocate) {
  db::Query q("bQueryPomoc");
  for (const auto& line : lines({"Select * from '{F}LPMC2016.DBF'"})) q.addSql(line);
  q.open();
  EXPECT_EQ(q.recordCount(), 5);
  q.last();
  EXPECT_EQ(q.recNo(), 5);
  // From row 5 only 4 steps lead back to row 1. The return value is the distance really moved,
  // with its sign, not the one asked for.
  EXPECT_EQ(q.moveBy(-10), -4);
  EXPECT_TRUE(q.bof());
  // Field names are joined by ";" and take one value each, in the same order. "nowak" matches only
  // because letter case is ignored, and "LD" then singles out record 3 among the three rows of
  // Nowak.
  EXPECT_TRUE(q.locate("NAZWISKO;LPTYPLISTY", {std::string("nowak"), std::string("LD")},
                       {.caseInsensitive = true}));
  EXPECT_EQ(q.fieldByName("LPNRSYSTEM").asString(), "007");
  EXPECT_TRUE(q.locate("NRPRACOWNI", {3LL}));
  EXPECT_EQ(q.fieldByName("NAZWISKO").asString(), "Zając");
  EXPECT_TRUE(q.locate("NAZWISKO", {std::string("Kow")}, {.partialKey = true}));
  EXPECT_EQ(q.recNo(), 2);
  // Without partialKey the whole value has to match. The failed search leaves the cursor on row 2,
  // which is the row bookmarked next.
  EXPECT_FALSE(q.locate("NAZWISKO", {std::string("Kow")}));
  db::Bookmark b = q.bookmark();
  q.setFilter("NAZWISKO='Nowak' and LPMIESIAC=3");
  q.setFiltered(true);
  // Nowak has three rows, two of them for month "03" and one for "04". The text "03" has to equal
  // the number 3 for this count.
  EXPECT_EQ(q.recordCount(), 2);
  // The bookmark marks Kowalski's row, which the filter hides. Once the filter is off, the same
  // bookmark works again.
  EXPECT_THROW(q.gotoBookmark(b), db::Error);
  q.setFiltered(false);
  q.gotoBookmark(b);
  EXPECT_EQ(q.fieldByName("NAZWISKO").asString(), "Kowalski");
  // The string is not closed, yet setting the text is accepted; the error comes when the filter is
  // switched on.
  q.setFilter("NAZWISKO='Nowak");
  EXPECT_THROW(q.setFiltered(true), db::Error);
}

TEST_F(QuerySql, ReadOnlyResultRefusesEdits) {
  // requestLive is not set here, so the result is read-only although it comes from a single table.
  db::Query q("bQueryPomoc");
  for (const auto& line : lines({"Select * from '{F}LPMC2016.DBF'"})) q.addSql(line);
  q.open();
  EXPECT_THROW(q.edit(), db::Error);
  EXPECT_THROW(q.append(), db::Error);
  EXPECT_THROW(q.remove(), db::Error);
  // A refused call must not leave the query halfway into an edit or an append.
  EXPECT_EQ(q.state(), db::DataSetState::Browse);
}

TEST_F(QuerySql, MalformedStatementsThrowNamingTheQuery) {
  // Besides broken syntax the list has statements that read well but cannot be run: a field the
  // table lacks, a union of tables with 5 and 4 fields, and a parameter without a value. A table
  // name without quotes and a DELETE are refused too.
  const std::vector<std::string> statements[] = {
      {""},
      {"SELECT"},
      {"SELECT * FROM"},
      {"SELECT * FROM LPBIORCA"},
      {"SELECT * '{F}LPBIORCA.DBF'"},
      {"SELECT FROM '{F}LPBIORCA.DBF'"},
      {"SELECT NAZWISKO, FROM '{F}LPBIORCA.DBF'"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "WHERE"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "WHERE (NAZWISKO='a'"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "WHERE NAZWISKO='a"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "WHERE NIEMA=1"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "ORDER NAZWISKO"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "ORDER BY NIEMA"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "ORDER BY"},
      {"SELECT NIEMA FROM '{F}LPBIORCA.DBF'"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "UNION", "SELECT * FROM '{F}UMMC2016.DBF'"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "UNION"},
      {"SELECT * FROM '{F}LPBIORCA.DBF' extra"},
      {"DELETE FROM '{F}LPBIORCA.DBF'"},
      {"SELECT * FROM '{F}LPBIORCA.DBF'", "WHERE NRPRACOWNI=:nPracownika"},  // no value set
  };
  for (const auto& text : statements) {
    SCOPED_TRACE(text.back());
    db::Query q("bQueryPomoc");
    for (const auto& line : lines(text)) q.addSql(line);
    try {
      q.open();
      // Reached only when open() did not throw. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
      // The error's file() carries the name given to the query, which tells the reader of a
      // message which query was at fault.
      EXPECT_EQ(e.file(), "bQueryPomoc");
    }
    // A query whose opening failed must count as closed.
    EXPECT_FALSE(q.active());
  }
}

TEST_F(QuerySql, MissingTableIsAnErrorNamingTheFile) {
  db::Query q("bQueryPomoc");
  for (const auto& line : lines({"SELECT * FROM '{F}NIEMA.DBF'"})) q.addSql(line);
  try {
    q.open();
    ADD_FAILURE() << "no error";
  } catch (const db::Error& e) {
    // Here the statement itself is well formed, so file() points to the table and not to the
    // query. Only the end of the path is searched for, because the folder differs between runs.
    EXPECT_NE(e.file().find("NIEMA.DBF"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(q.active());
}

}  // namespace

}  // namespace query_sql_test
