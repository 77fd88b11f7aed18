// The month's payroll rows by criterion: which rows each code takes, the caption, the work
// table held while the form shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <filesystem>

#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "firma_plac.h"
#include "payroll/lL_wDoda.h"
#include "payroll/pL_dKryt.h"
#include "payroll/pL_pKryt.h"
#include "payroll/polecenia_plac.h"
#include "payroll/przegladanie_list.h"
#include "platform/forms/gtest_driver.h"
#include "seedy.h"

using core::Currency;
using namespace place_test;

namespace {

// One payroll row as text. The amounts are strings because zl parses them when the row is written.
struct Wiersz {
  const char* typ;
  const char* mc;
  const char* nr;
  const char* nazwisko;
  const char* gotowka;
  const char* nadgodziny;
  const char* potracenie;
};

// Adds six rows to the 2015 payroll file: five of May and one of April. The tests below rely on
// the exact mix, so another row here changes their expected counts and printed amounts.
void dodajWiersze(const FirmaPlac& f) {
  // Adamski's deduction is negative on purpose: a criterion has to take amounts other than zero,
  // not just positive ones. The April row matches Zielińska's amounts, so only the month keeps it
  // out.
  const Wiersz w[] = {
      {"LP", "05", "000", "Zielińska", "100", "50", "0"},
      {"LP", "05", "000", "Adamski", "0", "0", "-20"},
      {"LP", "04", "000", "Kwietniowy", "100", "50", "0"},
      {"LD", "05", "001", "Dodatkowy", "10", "0", "0"},
      {"LD", "05", "002", "Dodatkowy", "10", "0", "0"},
      {"LS", "05", "001", "Specjalny", "10", "0", "0"},
  };
  for (const Wiersz& x : w)
    f.dodaj("LPMC2015.dBF", [&](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(x.typ);
      t.fieldByName("LpRok").setAsString("2015");
      t.fieldByName("LpMiesiac").setAsString(x.mc);
      t.fieldByName("LpNrSystem").setAsString(x.nr);
      t.fieldByName("Nazwisko").setAsString(x.nazwisko);
      t.fieldByName("Wypla001M4").setAsCurrency(zl(x.gotowka));
      t.fieldByName("Lista002M4").setAsCurrency(zl(x.nadgodziny));
      t.fieldByName("Potro001M4").setAsCurrency(zl(x.potracenie));
    });
}

}  // namespace

TEST(PrzegladanieList, WierszeWgKodu) {
  // Checks how many rows each code takes. Code 3 finds both LD rows, while code 2 also needs the
  // list number: "002" finds one and "000" none. Code 11 finds only Zielińska, although the LD and
  // LS rows have cash too. The unknown code 99 selects nothing.
  FirmaPlac f;
  dodajWiersze(f);
  struct Przypadek {
    int kod;
    const char* numer;
    int wierszy;
  } przypadki[] = {{3, "", 2},  {2, "002", 1}, {2, "000", 0}, {4, "", 1},  {6, "", 0},
                   {11, "", 1}, {12, "", 0},   {22, "", 1},   {43, "", 1}, {99, "", 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kod);
    // Both tables are opened afresh for each case, and the work table is created again before it
    // is opened, so the count for one code can't include rows left by the previous one.
    db::Table lista;
    lista.setFolder(f.program);
    lista.setTableName("LPMC2015.dBF");
    lista.open();
    db::Table nazwiska;
    nazwiska.setFolder(f.program);
    nazwiska.setTableName("NAZWISKO.DBF");
    utworzListePlac(nazwiska, "NAZWISKO.DBF");
    nazwiska.open();
    EXPECT_EQ(
        wybierzWierszeWgKryterium(lista, nazwiska, p.kod, core::Period::month(2015, 5), p.numer),
        p.wierszy);
    // The returned count has to agree with what was really written to the work table.
    EXPECT_EQ(nazwiska.recordCount(), p.wierszy);
  }
}

// The captions are compared to the letter, double spaces included: a component's name follows two
// spaces after the colon, the cash wording only one.
TEST(PrzegladanieList, Tytuly) {
  EXPECT_EQ(tytulPrzegladania(2, "MAJ 2015", "000", ""),
            "Dodatkowa Lista Płac numer 000  za miesiąc MAJ 2015");
  EXPECT_EQ(tytulPrzegladania(11, "MAJ 2015", "", ""),
            "Lista Płac za MAJ 2015.  Kryterium: wypłata gotówka.");
  EXPECT_EQ(tytulPrzegladania(21, "MAJ 2015", "", "Płaca podstawowa"),
            "Lista Płac za MAJ 2015.  Kryterium:  Płaca podstawowa.");
  // Deduction codes run in step with the component number: 43 is the first component, so 47 is the
  // fifth.
  EXPECT_EQ(kryteriumListy(47).pole, "POTRO005M4");
}

TEST(PrzegladanieList, FormularzWgNazwiskaZTabelaTrzymanaNaWylacznosc) {
  FirmaPlac f;
  ui::GTestDriver driver;
  dodajWiersze(f);
  // Only registers the handler. It runs when the command further down shows the form, so the
  // settings changed in between are already in force by then.
  driver.onForm<TListyPlac_Przegladanie>([&](TListyPlac_Przegladanie& p) {
    EXPECT_EQ(p.windowTitle().toStdString(),
              "Lista Płac za MAJ 2015.  Kryterium:  Składnik ( 1 ).");
    db::DataSet& q = p.dataSet();
    std::vector<std::string> nazwiska;
    for (q.first(); !q.eof(); q.next()) nazwiska.push_back(q.fieldByName("NAZWISKO").asString());
    EXPECT_EQ(nazwiska, (std::vector<std::string>{"Adamski"}));
    // A second table object on the same file stands for another user. Its open must fail as long
    // as the form is showing.
    db::Table inny;
    inny.setFolder(f.program);
    inny.setTableName("NAZWISKO.DBF");
    EXPECT_ANY_THROW(inny.open());
    // Ends the modal form. Without it the command below would not return.
    p.setModalResult(ui::mrCancel);
  });
  // The component's caption from the payer's settings.
  f.zmien("LPDAWCA.dBF", [](db::Table& t) {
    // The caption is stored in two parts, joined by a space into "Składnik ( 1 )" in the title the
    // handler expects.
    t.fieldByName("Potro001M1").setAsString("Składnik");
    t.fieldByName("Potro001M2").setAsString("( 1 )");
  });
  mPrzegladanieListPlacWgZadanegoKryterium(43);
  db::Table poZamknieciu;
  poZamknieciu.setFolder(f.program);
  poZamknieciu.setTableName("NAZWISKO.DBF");
  // The same open that failed inside the handler must succeed now, which shows that closing the
  // form released the work table.
  EXPECT_NO_THROW(poZamknieciu.open());
  EXPECT_TRUE(driver.failures().empty());
}

namespace {

// The export folder of the company's settings, made in the company folder.
std::string folderObrazow(const FirmaPlac& f) {
  // (the setting holds a short path)
  const std::string folder = f.program + "o/";
  // Made before the setting points to it. The path keeps its closing slash, because the expected
  // file names are appended to it directly.
  std::filesystem::create_directories(folder);
  f.zmien("KONFIG.dBF", [&](db::Table& t) { t.fieldByName("PATH4").setAsString(folder); });
  return folder;
}

}  // namespace

// Both printouts saved as pictures: every page under the export folder, named by the kind of
// lists, the page number and today's date, in the picture format of the settings.
TEST(PrzegladanieList, WydrukiZapisaneJakoObrazyStron) {
  // One printout: the criterion code, full or short form, the picture format setting, and the file
  // prefix, extension and message expected from them.
  struct Przypadek {
    int kod;
    bool skrocony;
    const char* format;
    const char* przedrostek;
    const char* rozszerzenie;
    const char* komunikat;
  };
  // Between them the cases cover the three format settings: "0" gives .bmp, "1" .wmf and "2" .jpg.
  // Code 3 shows extra lists, which have their own prefix and message.
  const Przypadek przypadki[] = {
      {43, false, "0", "ListyPrzeglądanie_", ".bmp", "Przeglądane listy płac zostały zapisane"},
      {3, false, "2", "ListyDodatkowePrzeglądanie_", ".jpg",
       "Przeglądane listy dodatkowe,specjalne zostały zapisane"},
      {11, false, "1", "ListyPrzeglądanie_", ".wmf", "Przeglądane listy płac zostały zapisane"},
      {43, true, "1", "ListyKryterium_", ".wmf", "Przeglądane listy płac zostały zapisane"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.kod) + (p.skrocony ? " skrócony" : " pełny"));
    // A new company and driver for every case, so files and handlers of one case can't satisfy the
    // next.
    FirmaPlac f;
    ui::GTestDriver driver;
    dodajWiersze(f);
    const std::string folder = folderObrazow(f);
    MKsiega().formatPlikuGraficznego = p.format;
    // For the first case this is the folder followed by ListyPrzeglądanie_1_, today's date and
    // .bmp, where 1 is the page number.
    const std::string oczekiwany =
        folder + p.przedrostek + "1_" + core::Date::today().toString() + p.rozszerzenie;
    // Declared outside the handler, so the path it receives can still be checked once the form has
    // closed.
    std::string plik;
    driver.onMessage(p.komunikat, ui::mrOk, 1);
    driver.onForm<TListyPlac_Przegladanie>(
        [&](TListyPlac_Przegladanie& fm) {
          // Selects output to pictures, which must be done before the print button's method is
          // called.
          fm.drukCzyGrafika->button(1)->setChecked(true);
          plik = p.skrocony ? fm.KlawSkroconyClick() : fm.KlawDrukujClick();
          fm.setModalResult(ui::mrCancel);
        },
        1);
    mPrzegladanieListPlacWgZadanegoKryterium(p.kod);
    EXPECT_EQ(plik, oczekiwany);
    // The name has Polish letters in UTF-8. u8path reads it as such, where a plain narrow string
    // could be taken in the system code page on Windows.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(oczekiwany)));
    EXPECT_TRUE(driver.failures().empty());
  }
}

// An empty selection prints nothing (no message either); the short printout is off for the
// extra lists and the cash or bank criteria.
TEST(PrzegladanieList, PustyWyborNicNieDrukujeSkroconyTylkoDlaSkladnika) {
  FirmaPlac f;
  ui::GTestDriver driver;
  dodajWiersze(f);
  folderObrazow(f);
  // Each code is paired with whether the short printout should be enabled. Code 12 selects no rows
  // and code 3 selects two, so the button depends on the kind of criterion and not on the number
  // of rows.
  for (auto [kod, skrocony] :
       std::vector<std::pair<int, bool>>{{44, true}, {3, false}, {12, false}, {21, true}}) {
    SCOPED_TRACE(kod);
    driver.onForm<TListyPlac_Przegladanie>(
        [s = skrocony](TListyPlac_Przegladanie& fm) {
          EXPECT_EQ(fm.KlawSkrocony->isEnabled(), s);
          // Only empty selections are printed here. Both methods are called directly, even where
          // the short button is disabled, and must return an empty path instead of a file name.
          if (fm.dataSet().isEmpty()) {
            fm.drukCzyGrafika->button(1)->setChecked(true);
            EXPECT_EQ(fm.KlawDrukujClick(), "");
            EXPECT_EQ(fm.KlawSkroconyClick(), "");
          }
          fm.setModalResult(ui::mrCancel);
        },
        1);
    mPrzegladanieListPlacWgZadanegoKryterium(kod);
  }
  EXPECT_TRUE(driver.failures().empty());
}

// The short printout: one line per row with the component's amount, a negative deduction
// included in the total, which starts again with every run.
TEST(PrzegladanieList, SkroconyWydrukSumujeKwotyKryterium) {
  // Prints straight from the payroll table with no criterion applied, so all seven rows appear,
  // including the April one and those with a zero amount.
  FirmaPlac f;
  dodajWiersze(f);
  f.dodaj("LPMC2015.dBF", [](db::Table& t) {
    t.fieldByName("LpTypListy").setAsString("LP");
    t.fieldByName("LpRok").setAsString("2015");
    t.fieldByName("LpMiesiac").setAsString("05");
    t.fieldByName("Nazwisko").setAsString("Bednarz");
    t.fieldByName("Potro001M4").setAsCurrency(zl("5,25"));
  });
  db::Table lista, konfig;
  lista.setFolder(f.program);
  lista.setTableName("LPMC2015.dBF");
  lista.open();
  konfig.setFolder(f.program);
  konfig.setTableName("KONFIG.dBF");
  konfig.open();
  TWydruk_ListyPlac_Kryterium w(lista, konfig, "Tytuł", "POTRO001M4", "22-06-2015");
  // The same report object is prepared twice. If the total were carried over, the second run would
  // end with -29,50 instead of -14,75.
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    const rep::Document d = w.QuickRep1.prepare();
    ASSERT_EQ(d.pageCount(), 1);
    const rep::Page& s = d.pages.front();
    EXPECT_TRUE(s.hasText("Tytuł"));
    EXPECT_TRUE(s.hasText("22-06-2015"));
    // The amounts as printed, without the mask's spacing.
    std::vector<std::string> kwoty;
    // Takes each text by value because the spaces are erased from it. Only texts with a decimal
    // comma are kept, which leaves out the names, the title and the date.
    for (std::string t : s.texts()) {
      std::erase(t, ' ');
      if (t.find(',') != std::string::npos) kwoty.push_back(t);
    }
    // Seven row amounts in table order, then the total: -20,00 + 5,25 = -14,75.
    EXPECT_EQ(kwoty, (std::vector<std::string>{"0,00", "-20,00", "0,00", "0,00", "0,00", "0,00",
                                               "5,25", "-14,75"}));
  }
}
