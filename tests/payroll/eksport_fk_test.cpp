// The export of a payout period into the financial-accounting system's FKPLACE.DBF: a table
// laid out as that system lays it out, filled by the three exports and read back by Debian's
// python3-dbfread.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "data/GBazyLis.h"
#include "data/tworzenie_place.h"
#include "firma_plac.h"
#include "payroll/eksport_fk.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/schema.h"
#include "tabela_fk.h"

namespace place_test {
namespace {

using core::Currency;

// Each row: the named fields as dbfread gives them (numbers with two decimals, dates
// dd-MM-yyyy, blank numbers "None"), O_TRESC as the hex of its stored bytes.
constexpr const char* kCzytnik = R"PY(
import sys, datetime
from dbfread import DBF
sys.stdout.reconfigure(encoding='utf-8')
pola = sys.argv[2].split(',')
t = DBF(sys.argv[1], encoding='cp1250', char_decode_errors='strict', load=True)
surowe = DBF(sys.argv[1], raw=True, load=True)
def tekst(v):
    if v is None:
        return 'None'
    if isinstance(v, float) or isinstance(v, int):
        return '%.2f' % v
    if isinstance(v, datetime.date):
        return 'D' + v.strftime('%d-%m-%Y')
    return v.strip()
for r, s in zip(t.records, surowe.records):
    print('|'.join([tekst(r[p]) for p in pola] + [s['O_TRESC'].rstrip(b' ').hex()]))
)PY";

// Two folders are in play: the company's, made by FirmaPlac with the data modules over it, and a
// separate one for FKPLACE.DBF. A test fills the company tables, runs an export and judges it by
// the returned counts, by the stored rows as another program reads them, and by whether the index
// file is still there.
struct Eksport : ::testing::Test {
  FirmaPlac firma;
  fixtures::TempFolder fk{"fk"};
  // Collects the questions of all exports run in one test and is not emptied between them, so a
  // check of its size counts from the start of the test.
  std::vector<std::string> pytania;
  bool odpowiedz = false;

  TabeleEksportuFK tabele() { return {BazyLista->bBazaPomoc, BazyLista->bDawca}; }
  // The working period is December 2015 while the date range is May, so a document number with
  // 05/2015 in the expected rows cannot have come from the working period.
  ParametryEksportuFK parametry() {
    ParametryEksportuFK p;
    p.path5 = fk.path();  // without the closing separator
    p.folderFirmy = firma.program;
    p.okresRoboczy = core::Period::month(2015, 12);
    p.od = core::Date::fromYmd(2015, 5, 1);
    p.doDnia = core::Date::fromYmd(2015, 5, 31);
    // The callback holds the fixture, not a copy of the answer: changing odpowiedz later also
    // changes the reply given through parameters made earlier.
    p.zapytaj = [this](const std::string& q) {
      pytania.push_back(q);
      return odpowiedz;
    };
    return p;
  }

  // The fixed amounts make the expected sums easy to trace: 97,60 + 15 = 112.60 in KWOTA5 and 700
  // + 28,24 = 728.24 in KWOTA10. The month of the bill and the month of its payout are separate,
  // so that a bill can be paid outside its own month.
  void rachunek(const std::string& nr, const std::string& komorka, const std::string& nazwisko,
                const char* spolecz, const char* zdrowot, const char* brutto, int dzienWyplaty,
                int miesiac = 5, int miesiacWyplaty = 5) {
    firma.dodaj("UMMC2015.dBF", [&](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString("UZ");
      t.fieldByName("LpRok").setAsString("2015");
      // The month is stored as two digits, 5 as "05".
      t.fieldByName("LpMiesiac")
          .setAsString(miesiac < 10 ? "0" + std::to_string(miesiac) : std::to_string(miesiac));
      t.fieldByName("LpNrReczny").setAsString(nr);
      t.fieldByName("KomorkaOrg").setAsString(komorka);
      t.fieldByName("NazwiskoIm").setAsString(nazwisko);
      t.fieldByName("Nazwisko").setAsString(nazwisko);
      // The number is also stored as an integer, so nr must begin with digits or std::stoi throws.
      // With the suffix "/2015" below, bill 12 appears in ONR_WLASNY as 12/2015.
      t.fieldByName("UmNrUmowy").setAsInteger(std::stoi(nr));
      t.fieldByName("UmNrUmOpis").setAsString("/2015");
      // The two flags choose the start of SZABLON: T and T give US, N and T give UZ, N and N give
      // UB. The unit code follows, as in USADM.
      t.fieldByName("CzySpolecz").setAsString(spolecz);
      t.fieldByName("CzyZdrowot").setAsString(zdrowot);
      t.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2015, miesiacWyplaty, dzienWyplaty));
      t.fieldByName("KwotaBruto").setAsCurrency(Currency::parse(brutto));
      t.fieldByName("Rozne008M4").setAsCurrency(Currency::parse("57"));
      t.fieldByName("Ubezp001M4").setAsCurrency(Currency::parse("97,60"));
      t.fieldByName("Ubezp002M4").setAsCurrency(Currency::parse("15"));
      t.fieldByName("Wypla001M4").setAsCurrency(Currency::parse("700"));
      t.fieldByName("Wypla002M4").setAsCurrency(Currency::parse("28,24"));
      t.fieldByName("Pracodawca").setAsCurrency(Currency::parse("1206,10"));
    });
  }

  // The list belongs to May but is paid in June 2015, so an export has to be given a June range to
  // find these rows; the May range of parametry() misses them.
  void wierszListy(const std::string& typ, const std::string& nrSystem, const std::string& komorka,
                   const std::string& nazwisko, const char* brutto, const char* potracenie,
                   int dzienWyplaty = 10) {
    firma.dodaj("LPMC2015.dBF", [&](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("LpRok").setAsString("2015");
      t.fieldByName("LpMiesiac").setAsString("05");
      t.fieldByName("LpNrSystem").setAsString(nrSystem);
      t.fieldByName("KomorkaOrg").setAsString(komorka);
      t.fieldByName("Nazwisko").setAsString(nazwisko);
      t.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2015, 6, dzienWyplaty));
      t.fieldByName("Lista012M4").setAsCurrency(Currency::parse(brutto));
      // Comes out negated in KWOTA16: -10.00 for one row, -20.00 for two.
      t.fieldByName("Lista011M4").setAsCurrency(Currency::parse("10"));
      // The four decimals show where rounding happens. Two rows give 200,0098, and with 2,0025
      // added 202,0123, stored as 202.01; rounding each row first would give 202.00.
      t.fieldByName("Rozne001M4").setAsCurrency(Currency::parse("100,0049"));
      t.fieldByName("Rozne003M4").setAsCurrency(Currency::parse("20"));
      // All five free components get the same amount; whether one is added or deducted depends on
      // the payer row, not on this one.
      for (int n = 1; n <= 5; ++n)
        t.fieldByName("Potro00" + std::to_string(n) + "M4")
            .setAsCurrency(Currency::parse(potracenie));
      t.fieldByName("Wypla002M4").setAsCurrency(Currency::parse("2000"));
      t.fieldByName("Pracodawca").setAsCurrency(Currency::parse("3618,30"));
    });
  }

  // The rows of FKPLACE.DBF, the named fields of each separated by "|".
  std::vector<std::string> wiersze(const std::string& pola) {
    int kod = 0;
    // The path and the field list are joined with a space into the reader's arguments, so pola is
    // written without spaces. The reader puts O_TRESC after the named fields, which is why
    // expected rows end with one column more than pola names.
    const std::string wynik =
        fixtures::runPython(kCzytnik, fk.file("FKPLACE.DBF") + " " + pola, kod);
    // Not fatal: when the reader fails, its output is shown here and still split into rows, so the
    // comparison in the test fails as well.
    EXPECT_EQ(kod, 0) << wynik;
    std::vector<std::string> w;
    std::istringstream in(wynik);
    for (std::string l; std::getline(in, l);) w.push_back(l);
    return w;
  }

  // Tells whether an export went through its pass: the index made along with the table is gone
  // after a completed pass and stays when the export stops before it.
  bool indeksIstnieje() const { return core::fileExists(fk.file("FKPLACE1.NTX")); }
};

// A macro, because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the helper and let the test go on.
#define WYMAGA_DBFREAD()                     \
  if (!fixtures::pythonHasModule("dbfread")) \
  GTEST_SKIP() << "Debian's python3-dbfread is missing (apt-get install python3-dbfread)"

// Bills go out one row each, in the order they were entered and not by surname. The range includes
// its last day: the bill paid on May 31st is exported, the one of June 1st is not.
TEST_F(Eksport, PojedynczeRachunkiRazIKluczCalyMazoviaWNazwisku) {
  WYMAGA_DBFREAD();
  // With false O_DATA is a true date field, which the reader marks with a leading D; with true it
  // is a text field.
  utworzTabeleFK(fk.path(), false);
  rachunek("12", "ADM", "Żółć Łukasz", "T", "T", "1000", 10);
  rachunek("1", "ADM", "Nowak Jan", "N", "T", "500", 15);
  rachunek("2", "", "Kos Ewa", "N", "N", "300", 31);
  rachunek("3", "ADM", "Lis Adam", "T", "T", "400", 1, 6, 6);  // paid June 1st: outside
  const WynikEksportuFK w = eksportujUmowyDoFK(tabele(), parametry());
  EXPECT_EQ(w.dodane, 3);
  EXPECT_EQ(w.niezapisane, 0);
  EXPECT_EQ(w.blad, "");
  EXPECT_FALSE(indeksIstnieje());
  EXPECT_EQ(podpisPrzeslania(w.dodane, " umowy !"), "Przesłano 3 umowy !");

  const std::string pola =
      "ONR_DOWOD,SZABLON,ONR_WLASNY,O_DATA,NR_SYSTEM,KWOTA1,KWOTA2,KWOTA5,KWOTA10,KWOTA11,"
      "KWOTA12,KWOTA15,KWOTA16,ONR_KONTR,ONR_BAZA";
  // KWOTA16 stays blank for bills, read as None, which differs from the 0.00 stored in KWOTA12 and
  // KWOTA15. The bill without a unit gets the bare template UB.
  const std::vector<std::string> oczekiwane = {
      "05/2015/12|USADM|12/2015|D10-05-2015|0.00|1000.00|57.00|112.60|728.24|1206.10|0.00|0.00|"
      "None|0.00|A|555a203a20a1a2928d209c756b61737a",
      "05/2015/1|UZADM|1/2015|D15-05-2015|0.00|500.00|57.00|112.60|728.24|1206.10|0.00|0.00|None|"
      "0.00|A|555a203a204e6f77616b204a616e",
      "05/2015/2|UB|2/2015|D31-05-2015|0.00|300.00|57.00|112.60|728.24|1206.10|0.00|0.00|None|"
      "0.00|A|555a203a204b6f7320457761",
  };
  EXPECT_EQ(wiersze(pola), oczekiwane);

  // A second run over the same period finds every bill and asks nothing.
  core::writeFile(fk.file("FKPLACE1.NTX"), "indeks");
  const WynikEksportuFK drugi = eksportujUmowyDoFK(tabele(), parametry());
  EXPECT_EQ(drugi.dodane, 0);
  EXPECT_TRUE(pytania.empty());
  EXPECT_EQ(wiersze(pola).size(), 3u);
  // The pass ran through: the peer's index goes although nothing was added.
  EXPECT_FALSE(indeksIstnieje());
}

TEST_F(Eksport, DataTekstemGdyPoleTekstoweIFolderZUkosnikiem) {
  WYMAGA_DBFREAD();
  utworzTabeleFK(fk.path(), true);
  rachunek("7", "PRD", "Nowak Jan", "T", "T", "1000", 10);
  ParametryEksportuFK p = parametry();
  // The closing separator is a backslash here, while parametry() gives none; both forms must lead
  // to the same table.
  p.path5 = fk.path() + "\\";
  EXPECT_EQ(eksportujUmowyDoFK(tabele(), p).dodane, 1);
  // No D before the date: the reader got a string, so the export itself wrote it as dd-MM-yyyy.
  EXPECT_EQ(wiersze("ONR_DOWOD,O_DATA"),
            std::vector<std::string>{"05/2015/7|10-05-2015|555a203a204e6f77616b204a616e"});
}

TEST_F(Eksport, BrakTabeliWKataloguMowiGdzieSzukano) {
  rachunek("7", "PRD", "Nowak Jan", "T", "T", "1000", 10);
  // Tries a real folder without the table and a path of blanks alone; both must end in the same
  // message rather than in an exception.
  for (const std::string& path5 : {fk.path(), std::string("   ")}) {
    ParametryEksportuFK p = parametry();
    p.path5 = path5;
    // The three exports share one signature, so they can be run from one list of functions.
    for (auto eksport : {eksportujUmowyDoFK, eksportujListyDoFK, eksportujKomorkiDoFK}) {
      const WynikEksportuFK w = eksport(tabele(), p);
      EXPECT_EQ(w.dodane, 0);
      EXPECT_NE(w.blad.find("FKPLACE.DBF  nie istnieje w katalogu"), std::string::npos) << w.blad;
    }
  }
}

TEST_F(Eksport, WierszZaSzerokiNieZapisanyIZgloszony) {
  WYMAGA_DBFREAD();
  // In a field six characters wide 999.99 just fits, while 1000.00 needs seven.
  utworzTabeleFK(fk.path(), false, 6);  // KWOTA1 holds at most 999.99
  rachunek("1", "ADM", "Nowak Jan", "T", "T", "1000", 10);
  rachunek("2", "ADM", "Kos Ewa", "T", "T", "999,99", 11);
  const WynikEksportuFK w = eksportujUmowyDoFK(tabele(), parametry());
  EXPECT_EQ(w.dodane, 1);
  // The row that does not fit is counted and left out, and the export goes on to the next bill.
  EXPECT_EQ(w.niezapisane, 1);
  EXPECT_EQ(wiersze("ONR_DOWOD,KWOTA1"),
            std::vector<std::string>{"05/2015/2|999.99|555a203a204b6f7320457761"});
  // A refused row does not stop the pass, so the index is removed here too.
  EXPECT_FALSE(indeksIstnieje());
}

TEST_F(Eksport, BrakTabeliUmowZostawiaIndeks) {
  utworzTabeleFK(fk.path(), false);
  // The target table is in place, so the error has to come from the missing table of bills.
  core::removeFile(core::resolveFile(firma.program, "UMMC2015.dBF"));
  const WynikEksportuFK w = eksportujUmowyDoFK(tabele(), parametry());
  EXPECT_EQ(w.dodane, 0);
  EXPECT_NE(w.blad.find("Błąd w dostępie do "), std::string::npos) << w.blad;
  // No pass took place and the target is unchanged, so its index must stay.
  EXPECT_TRUE(indeksIstnieje());
}

TEST_F(Eksport, ListyWgListIKomorekZeSkladnikamiIPytaniemODuplikat) {
  WYMAGA_DBFREAD();
  utworzTabeleFK(fk.path(), false);
  // Free component 1 is added to the pay, the others deducted.
  firma.zmien("LPDAWCA.dBF", [](db::Table& t) {
    t.fieldByName("Potro001M6").setAsString("T");
    for (int n = 2; n <= 5; ++n)
      t.fieldByName("Potro00" + std::to_string(n) + "M6").setAsString("N");
  });
  // The component 1,0050 lies on the edge of rounding. KWOTA12 adds it three times with rounding
  // after each step: 1,01, then 2,015 to 2,02, then 3,025 to 3,03. Rounding once at the end would
  // give 3,02.
  wierszListy("LP", "000", "PRD", "Zając", "3000", "1,0050");
  // Here rounding at each step loses the fraction: 2,00, 4,00, 6,00, where one rounding of 6,0075
  // would give 6,01.
  wierszListy("LP", "000", "ADM", "Bąk", "2000", "2,0025");
  // The unit in small letters must join ADM: gross pay 2000 + 1000 = 3000,00 in one row.
  wierszListy("LP", "000", "adm", "Adamski", "1000", "0");
  // The same unit with another list number makes a document of its own, ADM/001.
  wierszListy("LD", "001", "ADM", "Cichy", "500", "0");
  wierszListy("LP", "000", "ADM", "Poza", "700", "0", 1);  // June 1st: outside the period
  ParametryEksportuFK p = parametry();
  // Starts on June 5th so that the row paid on the 1st falls outside; its 700 would otherwise
  // raise the gross pay of ADM/000 to 3700.
  p.od = core::Date::fromYmd(2015, 6, 5);
  p.doDnia = core::Date::fromYmd(2015, 6, 30);
  const WynikEksportuFK w = eksportujListyDoFK(tabele(), p);
  EXPECT_EQ(w.dodane, 3);
  EXPECT_EQ(w.blad, "");
  EXPECT_TRUE(pytania.empty());
  EXPECT_FALSE(indeksIstnieje());
  // In surname order of each group's first row: Bąk (ADM, with Adamski), Cichy, Zając.
  // KWOTA10: the sums of Rozne001M4 (100.0049 a row) with component 1 added, rounded to grosze;
  // KWOTA12 components 2, 4, 5 and KWOTA13 component 3, each rounded after its addition.
  const std::string pola =
      "ONR_DOWOD,SZABLON,ONR_WLASNY,O_DATA,KWOTA1,KWOTA10,KWOTA11,KWOTA12,KWOTA13,KWOTA14,"
      "KWOTA15,KWOTA16";
  const std::string tresc1 =
      core::fromUtf8("Lista płac 05/2015/ADM/000", core::CodePage::Windows1250);
  auto hex = [](const std::string& s) {
    std::string h;
    char b[3];
    // Unsigned, because a signed byte above 7f would be extended to an int: b3 would print as
    // ffffffb3 and be cut to "ff" by the three-character buffer.
    for (unsigned char c : s) {
      std::snprintf(b, sizeof b, "%02x", c);
      h += b;
    }
    return h;
  };
  const std::vector<std::string> oczekiwane = {
      "05/2015/ADM/000|LPADM|05/2015/ADM/000|D10-06-2015|3000.00|202.01|40.00|6.00|2.00|4000.00|"
      "7236.60|-20.00|" +
          hex(tresc1),
      "05/2015/ADM/001|LPADM|05/2015/ADM/001|D10-06-2015|500.00|100.00|20.00|0.00|0.00|2000.00|"
      "3618.30|-10.00|" +
          hex(core::fromUtf8("Lista płac 05/2015/ADM/001", core::CodePage::Windows1250)),
      "05/2015/PRD/000|LPPRD|05/2015/PRD/000|D10-06-2015|3000.00|101.01|20.00|3.03|1.01|2000.00|"
      "3618.30|-10.00|" +
          hex(core::fromUtf8("Lista płac 05/2015/PRD/000", core::CodePage::Windows1250)),
  };
  EXPECT_EQ(wiersze(pola), oczekiwane);

  // Again: one question per list and unit; No keeps the stored rows alone.
  const WynikEksportuFK drugi = eksportujListyDoFK(tabele(), p);
  EXPECT_EQ(drugi.dodane, 0);
  // Fatal, because the first question is read by index next.
  ASSERT_EQ(pytania.size(), 3u);
  EXPECT_EQ(pytania[0],
            "Lista płac numer \"05/2015/ADM/000\" istnieje w FK!\rStara kwota brutto w FK: "
            "3000,00 zł\rNowa kwota z płac do FK: 3000,00 zł\rCzy pomimo to  d o ł ą c z y ć  ?");
  // Yes appends the rows a second time instead of replacing the stored ones, so three rows become
  // six.
  odpowiedz = true;
  EXPECT_EQ(eksportujListyDoFK(tabele(), p).dodane, 3);
  EXPECT_EQ(wiersze("ONR_DOWOD").size(), 6u);
}

// Bills are summed by unit: 1000 + 500 = 1500.00 for ADM, with KWOTA5 2 × 112,60 = 225.20 and
// KWOTA10 2 × 728,24 = 1456.48. The date of the ADM row is Nowak's payout on the 10th, not Lis's
// on the 12th.
TEST_F(Eksport, RachunkiWgKomorekBezKomorkiOsobno) {
  WYMAGA_DBFREAD();
  utworzTabeleFK(fk.path(), false);
  rachunek("1", "ADM", "Nowak Jan", "T", "T", "1000", 10);
  rachunek("2", "", "Kos Ewa", "T", "T", "300", 11);
  // The payout date decides: although the bill is of April, it is counted under UM/05/2015/ADM.
  // Its unit in small letters also joins ADM.
  rachunek("3", "adm", "Lis Adam", "T", "T", "500", 12, 4);  // an April bill paid in May
  const WynikEksportuFK w = eksportujKomorkiDoFK(tabele(), parametry());
  EXPECT_EQ(w.dodane, 2);
  EXPECT_TRUE(pytania.empty());
  // Kos (no unit) comes before Nowak (ADM, with Lis's bill) in surname order.
  EXPECT_EQ(
      wiersze("ONR_DOWOD,SZABLON,O_DATA,KWOTA1,KWOTA5,KWOTA10,KWOTA13,KWOTA16"),
      (std::vector<std::string>{
          "UM/05/2015/|US|D11-05-2015|300.00|112.60|728.24|0.00|None|" +
              std::string("52616368756e6b6920646f20756df377") + "20554d2f30352f323031352f",
          "UM/05/2015/ADM|USADM|D10-05-2015|1500.00|225.20|1456.48|0.00|None|" +
              std::string("52616368756e6b6920646f20756df377") + "20554d2f30352f323031352f41444d",
      }));
  odpowiedz = false;
  // Both documents exist already and the answer is No, so nothing is added and one question is
  // asked for each.
  EXPECT_EQ(eksportujKomorkiDoFK(tabele(), parametry()).dodane, 0);
  ASSERT_EQ(pytania.size(), 2u);
  // A bill without a unit still has a document number, ending in the slash.
  EXPECT_EQ(pytania[0],
            "Umowy numer \"UM/05/2015/\" dla komórki istnieją w FK! Czy pomimo to dołączyć ?");
}

// Needs no dbfread: the counts, the error text and the index are enough to judge the result.
TEST_F(Eksport, TabelaRoboczaZajetaNicNieZapisuje) {
  utworzTabeleFK(fk.path(), false);
  wierszListy("LP", "000", "ADM", "Bąk", "2000", "0");
  // The work table is made beforehand so that another table object can open it and hold it when
  // the export wants to prepare it.
  BazyLista->bBazaPomoc.setFolder(firma.program);
  utworzListePlac(BazyLista->bBazaPomoc, "NAZWISKO.DBF");
  db::Table inna;
  inna.setFolder(firma.program);
  inna.setTableName("NAZWISKO.DBF");
  inna.open();
  ParametryEksportuFK p = parametry();
  p.od = core::Date::fromYmd(2015, 6, 1);
  p.doDnia = core::Date::fromYmd(2015, 6, 30);
  const WynikEksportuFK w = eksportujListyDoFK(tabele(), p);
  EXPECT_EQ(w.dodane, 0);
  EXPECT_EQ(w.blad, "Błąd w przygotowaniu pomocniczej bazy  NAZWISKO.DBF   Spróbuj ponownie ...");
  // The export stopped while preparing its work table, before touching FKPLACE, so the index is
  // kept.
  EXPECT_TRUE(indeksIstnieje());
  // Frees the work table; without this the second export would meet the same obstacle.
  inna.close();
  // Free again: the export runs, and holds the work table alone meanwhile.
  EXPECT_EQ(eksportujListyDoFK(tabele(), p).dodane, 1);
}

}  // namespace
}  // namespace place_test
