// The asset dictionaries: the picker's filter by mark, the unique codes of locations and
// persons, the classification checks, the family's forms through the test driver, and their
// screenshots.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "assets/slowniki_srodkow.h"
#include "assets/tK_eKart.h"
#include "assets/tK_gKart.h"
#include "assets/tK_sKart.h"
#include "assets/tL_eLoka.h"
#include "assets/tL_gLoka.h"
#include "assets/tL_sLoka.h"
#include "assets/tU_eUzyt.h"
#include "assets/tU_gUzyt.h"
#include "assets/tU_sUzyt.h"
#include "data/GBazySro.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "zrzuty_srodkow.h"

namespace slowniki_test {

namespace {

// Walks the rows the current filter lets through and returns their trimmed codes in table order.
// It leaves the cursor past the last row, so a test that reads a record afterwards has to position
// the table again.
std::vector<std::string> kody(db::Table& t, const char* pole) {
  std::vector<std::string> k;
  for (t.first(); !t.eof(); t.next()) k.push_back(core::trim(t.fieldByName(pole).asString()));
  return k;
}

// Members are built in the order written: z comes before b, which dereferences the global pointer
// BazySrodki. They go in reverse, so the driver is gone before z closes the tables. SetUp gives
// each test the same rows: five classification groups, three locations and three persons.
class Slowniki : public ::testing::Test {
 protected:
  ZrzutSrodkow z;
  ui::GTestDriver driver;
  TBazySrodki& b = *BazySrodki;
  void SetUp() override { przykladoweSlowniki(z); }
};

// The fragment is looked for in the name as well as the code, ignoring case and Polish accents:
// "magazyn" finds "Magazyn główny" and "WISNIEW" finds "Zofia Wiśniewska".
TEST_F(Slowniki, FiltrPoZnakuKodzieINazwieBezPolskichZnakow) {
  db::Table& l = b.bSrTrLokalizacja;
  ASSERT_TRUE(filtrujSlownik(l, "magazyn", "Kod_Lokali", "Lokalizaca", true));
  EXPECT_EQ(kody(l, "Kod_Lokali"), std::vector<std::string>{"MAG1"});
  // The table filter tests only the mark, so the fragment typed by the user is not part of the
  // expression.
  EXPECT_EQ(l.filter(), "ZNAKPOMOC='?'");
  ASSERT_TRUE(filtrujSlownik(b.bSrTrUzytkownik, "WISNIEW", "Kod_Uzytko", "Uzytkownik", true));
  EXPECT_EQ(kody(b.bSrTrUzytkownik, "Kod_Uzytko"), std::vector<std::string>{"ZW"});
  // By code too, and nothing found leaves an empty list.
  ASSERT_TRUE(filtrujSlownik(l, "hala", "Kod_Lokali", "Lokalizaca", true));
  // HALA matches by its code and by "Hala produkcyjna nr 2", yet it is listed once.
  EXPECT_EQ(kody(l, "Kod_Lokali"), std::vector<std::string>{"HALA"});
  // The result says whether a filter was put on, not whether it found a row: it is true here
  // although the list is empty.
  ASSERT_TRUE(filtrujSlownik(l, "xyz", "Kod_Lokali", "Lokalizaca", true));
  EXPECT_TRUE(l.isEmpty());
  // An empty fragment removes the filter; the marks stay in the table.
  EXPECT_FALSE(filtrujSlownik(l, "  ", "Kod_Lokali", "Lokalizaca", true));
  // Two blanks count as an empty fragment, so all three sample locations are back.
  EXPECT_EQ(kody(l, "Kod_Lokali").size(), 3u);
  EXPECT_NE(l.fieldByName("ZnakPomoc").asString(), "?");
}

// The code is trimmed before it is compared: blanks alone are refused as empty, " MAG1" collides
// with the stored MAG1, and MAG2 is free.
TEST_F(Slowniki, KodUnikalnyPoObcieciu) {
  db::Table& l = b.bSrTrLokalizacja;
  EXPECT_FALSE(kodSlownikaPoprawny(l, "Kod_Lokali", "   "));
  EXPECT_FALSE(kodSlownikaPoprawny(l, "Kod_Lokali", " MAG1"));
  EXPECT_TRUE(kodSlownikaPoprawny(l, "Kod_Lokali", "MAG2"));
}

// Both ends of the range are allowed: 0 and 100 pass, while 100,01 and -1 are refused.
TEST_F(Slowniki, StawkaKlasyfikacjiOd0Do100) {
  db::Table& k = b.bSrTrKartoteka;
  k.first();
  struct {
    const char* stawka;
    BladKlasyfikacji wynik;
  } przypadki[] = {{"0", BladKlasyfikacji::Poprawny},
                   {"100", BladKlasyfikacji::Poprawny},
                   {"100,01", BladKlasyfikacji::BlednaStawka},
                   {"-1", BladKlasyfikacji::BlednaStawka}};
  for (const auto& p : przypadki) {
    // Each case edits the same first record and cancels, so no rate is stored and the next case
    // starts from the sample values.
    k.edit();
    k.fieldByName("Stawka_KST").setAsCurrency(core::Currency::parse(p.stawka));
    EXPECT_EQ(sprawdzKlasyfikacje(k), p.wynik) << p.stawka;
    k.cancel();
  }
  k.edit();
  // After the last cancel the record holds a correct rate and name again, which leaves the blank
  // symbol as its only fault.
  k.fieldByName("Numer_KST").setAsString(" ");
  EXPECT_EQ(sprawdzKlasyfikacje(k), BladKlasyfikacji::BrakSymbolu);
  // The symbol is put right first, so that the check gets past it and reports the missing name.
  k.fieldByName("Numer_KST").setAsString("010");
  k.fieldByName("Nazwa_KST").setAsString("");
  EXPECT_EQ(sprawdzKlasyfikacje(k), BladKlasyfikacji::BrakNazwy);
  k.cancel();
}

// A repeated code is refused and the user corrects it in the same form.
TEST_F(Slowniki, NowaLokalizacjaPowtorzonySymbolIPoprawka) {
  // The replies are registered before the command runs, because the form and the message open
  // inside runCommand.
  driver.onMessage("Unikalny symbol jest nieprawidłowy lub powtórzony!  Sprawdź ...", ui::mrOk, 1);
  driver.onForm<TLokalizacjaSrodkowTrwalych_Edycja>(
      [](TLokalizacjaSrodkowTrwalych_Edycja& e) {
        // In lower case the code still collides with the stored MAG1.
        e.PoleTypu->setText("mag1");
        e.PoleOpisu->setText("Magazyn zapasowy");
        ui::press(*e.KlawZatwierdz);
        // A refusal must leave the form open, or the second attempt below would have nothing to
        // work on.
        EXPECT_TRUE(e.isRunning());
        e.PoleTypu->setText("MAG2");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TLokalizacjaSrodkowTrwalych_Tabela grid;
  grid.pattern().runCommand("KlawNowy");
  // Exactly one row is added, so the refused attempt left nothing in the table.
  EXPECT_EQ(kody(b.bSrTrLokalizacja, "Kod_Lokali"),
            (std::vector<std::string>{"BIURO", "MAG1", "HALA", "MAG2"}));
  // The walk in kody ended past the last row; last() steps back to the new location.
  b.bSrTrLokalizacja.last();
  EXPECT_EQ(b.bSrTrLokalizacja.fieldByName("Lokalizaca").asString(), "Magazyn zapasowy");
}

TEST_F(Slowniki, PoprawaOsobyZmieniaTylkoNazwe) {
  db::Table& u = b.bSrTrUzytkownik;
  // KlawPopraw works on the current row, so the cursor picks the person to correct, here JK.
  u.first();
  driver.onForm<TUzytkownikSrodkowTrwalych_Edycja>(
      [](TUzytkownikSrodkowTrwalych_Edycja& e) {
        // The code is hidden during a correction. Register rows refer to persons by this code, so
        // only the name may change.
        EXPECT_FALSE(e.PoleTypu->isVisible());
        EXPECT_EQ(ui::ss(e.PoleOpisu->text()), "Jan Kowalski");
        e.PoleOpisu->setText("Jan Kowalski-Nowak");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TUzytkownikSrodkowTrwalych_Tabela grid;
  grid.pattern().runCommand("KlawPopraw");
  u.first();
  EXPECT_EQ(core::trim(u.fieldByName("Kod_Uzytko").asString()), "JK");
  EXPECT_EQ(core::trim(u.fieldByName("Uzytkownik").asString()), "Jan Kowalski-Nowak");
}

TEST_F(Slowniki, UsuniecieLokalizacjiPytaOSymbol) {
  driver.onMessage("Czy usunąć z tabeli pozycję:  \"BIURO\" ?", ui::mrYes, 1);
  TLokalizacjaSrodkowTrwalych_Tabela grid;
  // The command deletes the current row, and the question quotes the code of that row.
  b.bSrTrLokalizacja.first();
  grid.pattern().runCommand("KlawUsun");
  EXPECT_EQ(kody(b.bSrTrLokalizacja, "Kod_Lokali"), (std::vector<std::string>{"MAG1", "HALA"}));
}

TEST_F(Slowniki, NowaGrupaKlasyfikacjiZeStawkaZero) {
  driver.onForm<TKlasyfikacjaSrodkowTrwalych_Edycja>(
      [](TKlasyfikacjaSrodkowTrwalych_Edycja& e) {
        // The new record already has the rate 0 when the form opens. The handler leaves it alone,
        // and the form still accepts the record.
        EXPECT_EQ(BazySrodki->bSrTrKartoteka.fieldByName("Stawka_KST").asFloat(), 0);
        ui::typeText(*e.DBEdit1, "491");
        ui::typeText(*e.DBEdit2, "Komputery przenośne");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TKlasyfikacjaSrodkowTrwalych_Tabela grid;
  grid.pattern().runCommand("KlawNowy");
  // Five sample groups and the new one.
  EXPECT_EQ(b.bSrTrKartoteka.recordCount(), 6);
  // Two groups may share one symbol.
  ASSERT_TRUE(filtrujSlownik(b.bSrTrKartoteka, "491", "Numer_KST", "Nazwa_KST", false));
  // recordCount follows the filter: of the six rows it counts the sample group 491 and the one
  // just added.
  EXPECT_EQ(b.bSrTrKartoteka.recordCount(), 2);
}

TEST_F(Slowniki, WyborZatwierdzaTylkoNiepustaListe) {
  TLokalizacjaSrodkowTrwalych_Szukaj wybor;
  // The handler is registered first, because showModal does not return until the form closes.
  driver.onForm<TLokalizacjaSrodkowTrwalych_Szukaj>(
      [](TLokalizacjaSrodkowTrwalych_Szukaj& s) {
        s.EditFiltr->setText("nic");
        // Setting the text alone does not filter; the click applies it. No sample code or name
        // contains "nic", so the list becomes empty.
        s.KlawFiltrClick();
        s.pattern().runCommand("KlawZatwierdz");
        EXPECT_TRUE(s.isRunning()) << "an empty list chooses nothing";
        s.EditFiltr->setText("hala");
        s.KlawFiltrClick();
        s.pattern().runCommand("KlawZatwierdz");
      },
      1);
  EXPECT_EQ(wybor.showModal(), ui::mrOk);
  // The choice is passed on through the table itself: after the form closes, the cursor stands on
  // the chosen row.
  EXPECT_EQ(core::trim(b.bSrTrLokalizacja.fieldByName("Kod_Lokali").asString()), "HALA");
}

// It stands above the registrars that copy it, because objects at namespace scope in one source
// file are initialised in the order written.
const QSize kRozmiar{1280, 1024};

// Only the registration happens at program start. The lambda runs when the picture is made, so the
// tables are not touched before then.
ui::ScreenshotRegistrar r1(
    {"TKlasyfikacjaSrodkowTrwalych_Tabela",
     [] { return zrzutSrodkow<TKlasyfikacjaSrodkowTrwalych_Tabela>(przykladoweSlowniki); },
     kRozmiar});
ui::ScreenshotRegistrar r2({"TKlasyfikacjaSrodkowTrwalych_Edycja",
                            [] {
                              // The classification form edits the table's record directly, so the
                              // table is put into edit state. The cursor is on the first row,
                              // group 010, and the destructor of ZrzutSrodkow cancels the edit.
                              return zrzutSrodkow<TKlasyfikacjaSrodkowTrwalych_Edycja>(
                                  [](ZrzutSrodkow& z) {
                                    przykladoweSlowniki(z);
                                    BazySrodki->bSrTrKartoteka.edit();
                                  });
                            },
                            {900, 400}});
ui::ScreenshotRegistrar r3(
    {"TKlasyfikacjaSrodkowTrwalych_Szukaj",
     [] { return zrzutSrodkow<TKlasyfikacjaSrodkowTrwalych_Szukaj>(przykladoweSlowniki); },
     {900, 560}});
ui::ScreenshotRegistrar r4(
    {"TLokalizacjaSrodkowTrwalych_Tabela",
     [] { return zrzutSrodkow<TLokalizacjaSrodkowTrwalych_Tabela>(przykladoweSlowniki); },
     kRozmiar});
// No edit() is needed here: the form is shown over a table that is only being browsed.
ui::ScreenshotRegistrar r5(
    {"TLokalizacjaSrodkowTrwalych_Edycja",
     [] { return zrzutSrodkow<TLokalizacjaSrodkowTrwalych_Edycja>(przykladoweSlowniki); },
     {800, 300}});
ui::ScreenshotRegistrar r6(
    {"TLokalizacjaSrodkowTrwalych_Szukaj",
     [] { return zrzutSrodkow<TLokalizacjaSrodkowTrwalych_Szukaj>(przykladoweSlowniki); },
     {800, 520}});
ui::ScreenshotRegistrar r7(
    {"TUzytkownikSrodkowTrwalych_Tabela",
     [] { return zrzutSrodkow<TUzytkownikSrodkowTrwalych_Tabela>(przykladoweSlowniki); },
     kRozmiar});
ui::ScreenshotRegistrar r8(
    {"TUzytkownikSrodkowTrwalych_Edycja",
     [] { return zrzutSrodkow<TUzytkownikSrodkowTrwalych_Edycja>(przykladoweSlowniki); },
     {800, 300}});
ui::ScreenshotRegistrar r9(
    {"TUzytkownikSrodkowTrwalych_Szukaj",
     [] { return zrzutSrodkow<TUzytkownikSrodkowTrwalych_Szukaj>(przykladoweSlowniki); },
     {800, 520}});

}  // namespace

}  // namespace slowniki_test
