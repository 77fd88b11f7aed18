// The VAT-27 statements through their forms: the menu command with its counters and linked
// rows, a new statement with a typed part C row, editing with a deleted row, corrections up to
// the refused tenth filing, the XML button; the printout's sheets and page model; and the
// screenshots of the forms and the printout pages.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "fixtures/wybor_okresu.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/files.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/messages.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"
#include "vat_declarations/d27_dVat.h"
#include "vat_declarations/d27_eRek.h"
#include "vat_declarations/d27_eVat.h"
#include "vat_declarations/d27_gTab.h"
#include "vat_declarations/firma_vat7.h"
#include "vat_declarations/plik_vat27.h"
#include "vat_declarations/polecenia_informacji_vat27.h"
#include "vat_declarations/teksty_w_polach.h"

namespace informacje_vat27_formularze_test {

namespace {

using vat7_test::Pola;

// Gives the company fixture row-level access to tables. Both helpers open the table and close it
// again themselves, so tests call them before the menu command opens the tables and after it has
// finished with them.
struct FirmaVat27 : vat7_test::FirmaVat7 {
  void dodaj(db::Table& t, const std::vector<Pola>& wiersze) {
    t.open();
    for (const Pola& w : wiersze) {
      t.append();
      // Every value goes in as text and the field's own type converts it, so amounts are written
      // with a decimal comma. They come back without trailing zeros: a total of 125,50 reads as
      // "125,5".
      for (const auto& [pole, wartosc] : w) t.fieldByName(pole).setAsString(wartosc);
      t.post();
    }
    t.close();
  }
  // Returns the named fields of every row, in the order the table delivers them. An empty table
  // gives an empty vector, which the tests use to show that nothing was stored.
  std::vector<Pola> wiersze(db::Table& t, const std::vector<const char*>& pola) {
    t.open();
    std::vector<Pola> w;
    for (t.first(); !t.eof(); t.next()) {
      Pola p;
      for (const char* n : pola) p.push_back({n, t.fieldByName(n).asString()});
      w.push_back(p);
    }
    t.close();
    return w;
  }
};

// A monthly header for 2015. "nr" links it to its part C and D rows, and "cel" is the filing
// number: 1 for the first filing, higher for corrections. The total is a fixed 300 whatever rows a
// test adds, so a test can tell a recalculated total from an untouched one.
Pola naglowek(const char* nr, const char* mc, const char* cel) {
  return {{"NR_RELACJA", nr},    {"VAT_ROK", "2015"}, {"VAT_MIESIA", mc},
          {"MC_KWARTAL", "M"},   {"CEL_ZLOZEN", cel}, {"VAT_NR_NIP", "5260001246"},
          {"KOD_URZAD", "1471"}, {"PODATNIK", "1"},   {"PELNANAZWA", "Firma"},
          {"RAZEM_TABC", "300"}};
}

// A row for part C or part D, since both tables take the same fields. NR_RELACJA ties it to its
// header, while NR_KOLEJNY is numbered on its own.
Pola pozycja(const char* nr, const char* kolejny, const char* nip, const char* kwota) {
  return {{"NR_RELACJA", nr},
          {"NR_KOLEJNY", kolejny},
          {"VAT_NRNIP0", nip},
          {"NAZWA_NAB0", std::string("Nabywca ") + nip},
          {"KWOTA_TRA0", kwota}};
}

// Queues the script for the table form, then runs the menu command and leaves through the exit
// button. An ASSERT that fails inside the script returns only from the script, so the form is
// still closed.
void wTabeli(std::function<void(TInformacjaVat27_Tabela&)> skrypt, ui::GTestDriver& driver) {
  driver.onForm<TInformacjaVat27_Tabela>([skrypt](TInformacjaVat27_Tabela& f) {
    skrypt(f);
    ui::press(*f.KlawExit);
  });
  // The whole dialogue runs inside this call, so handlers for further forms and messages must be
  // registered on the driver before wTabeli is called.
  mInformacjaVat27Click();
}

TEST(InformacjeVat27Formularze, NowaZWpisanymWierszem) {
  FirmaVat27 f;
  // January does not directly precede the chosen March, so the command is expected to report that
  // there is no previous statement. The numbers 4 and 7 differ so that the header counter and the
  // row counter cannot be mistaken for each other.
  f.dodaj(BazyRejestr->bDekVat27, {naglowek("4", "01", "1")});
  f.dodaj(BazyRejestr->bDekVat27C, {pozycja("4", "7", "111", "300")});
  ui::GTestDriver driver;
  fixtures::wybierzOkresDeklaracji(driver, "2015", "03");
  driver.onMessage(kBrakPoprzedniejInformacjiVat27, ui::mrOk, 1);
  driver.onForm<TInformacjaVat27_EdycjaRekordu>([](TInformacjaVat27_EdycjaRekordu& r) {
    EXPECT_FALSE(r.CheckZmiana->isEnabled());
    r.EditNazwa->setText("NABYWCA");
    r.EditNip->setText("526-000-12-46");
    r.EditKwota->setText("1234,5");
    ui::press(*r.KlawZatwierdz);
  });
  driver.onForm<TInformacjaVat27_Edycja>([](TInformacjaVat27_Edycja& e) {
    EXPECT_EQ(e.trybEdycji, TrybVat27::Nowy);
    ui::typeText(*e.DBEdit3, "526-000-12-46");
    // Opens the row form, which the handler registered above fills in and accepts. The part C
    // total is up to date as soon as control returns here.
    ui::press(*e.KlawNowyC);
    // The total is right-aligned to 15 characters: seven spaces and the eight of "1 234,50".
    EXPECT_EQ(e.Edit13->text().toStdString(), "       1 234,50");
    ui::press(*e.KlawZatwierdz);
  });
  wTabeli(
      [](TInformacjaVat27_Tabela& t) {
        // The counters hold the next free numbers, one above the highest stored: header 4 gives 5
        // and row 7 gives 8. The saved records below must carry exactly these.
        EXPECT_EQ(t.liczniki.naglowek, 5);
        EXPECT_EQ(t.liczniki.c, 8);
        ui::press(*t.KlawNowy);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const auto n = f.wiersze(BazyRejestr->bDekVat27,
                           {"NR_RELACJA", "VAT_MIESIA", "CEL_ZLOZEN", "RAZEM_TABC", "VAT_INDEKS"});
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[1], (Pola{{"NR_RELACJA", "5"},
                        {"VAT_MIESIA", "03"},
                        {"CEL_ZLOZEN", "1"},
                        {"RAZEM_TABC", "1234,5"},
                        {"VAT_INDEKS", ""}}));
  const auto c =
      f.wiersze(BazyRejestr->bDekVat27C, {"NR_RELACJA", "NR_KOLEJNY", "VAT_NRNIP0", "KWOTA_TRA0"});
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[1], (Pola{{"NR_RELACJA", "5"},
                        {"NR_KOLEJNY", "8"},
                        {"VAT_NRNIP0", "526-000-12-46"},
                        {"KWOTA_TRA0", "1234,5"}}));
  EXPECT_FALSE(BazyRejestr->bDekVat27.active());
}

// "Pobierz" of a new March statement reads the register of the company's month tables: the
// kind "A" documents of February whose VAT falls in March ("N", 111: 100) and March's own ("A"
// or a blank period: 111: 20,50, 222: 5), not March's "N" (333: 7 000, April's) nor another
// kind of register. Per buyer: 111 120,50, 222 5; part C 125,50, kept on "Zatwierdź".
TEST(InformacjeVat27Formularze, PobierzZRejestruMiesiecyFirmy) {
  FirmaVat27 f;
  // Appends documents to the table of one month of 2015, creating the table first if the company
  // folder does not have it yet.
  const auto miesiac = [&f](int m, std::vector<Pola> dokumenty) {
    db::Table t;
    t.setFolder(f.program);
    const std::string plik = nazwaMiesiaca(1, core::Period::month(2015, m));
    if (!core::fileExistsIgnoreCase(f.program, plik)) utworzBazeMiesiaca(t, plik);
    t.setTableName(plik);
    f.dodaj(t, dokumenty);
  };
  const auto dokument = [](const char* sz, const char* tn, const char* nip, const char* kwota) {
    return Pola{{"Rejestr_SZ", sz},
                {"Rejestr_TN", tn},
                {"NrNip", nip},
                {"Kontrahent", std::string("Nabywca ") + nip},
                {"Kwota_NBR", kwota}};
  };
  // Each document that must be left out would change the total visibly. Counting February's own
  // 9000 would give 9125,50 instead of 125,50, March's "N" 7 125,50 and the "S" register 126,50.
  miesiac(2, {dokument("A", "N", "111", "100"), dokument("A", "A", "111", "9000")});
  miesiac(3, {dokument("A", "A", "111", "20,50"), dokument("A", "", "222", "5"),
              dokument("A", "N", "333", "7000"), dokument("S", "A", "444", "1")});
  ui::GTestDriver driver;
  fixtures::wybierzOkresDeklaracji(driver, "2015", "03");
  driver.onMessage(kBrakPoprzedniejInformacjiVat27, ui::mrOk, 1);
  driver.onForm<TInformacjaVat27_Edycja>([](TInformacjaVat27_Edycja& e) {
    ui::typeText(*e.DBEdit3, "526-000-12-46");
    ui::press(*e.KlawPobierz);
    EXPECT_EQ(e.Edit13->text().trimmed().toStdString(), "125,50");
    EXPECT_EQ(e.KlawPobierz->text().toStdString(), "MARZEC 2015");
    ui::press(*e.KlawZatwierdz);
  });
  wTabeli([](TInformacjaVat27_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  // Compares the full list of messages, so a warning raised while reading the registers would fail
  // the test too.
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kBrakPoprzedniejInformacjiVat27});
  const auto n = f.wiersze(BazyRejestr->bDekVat27, {"VAT_MIESIA", "RAZEM_TABC"});
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0], (Pola{{"VAT_MIESIA", "03"}, {"RAZEM_TABC", "125,5"}}));
  auto c = f.wiersze(BazyRejestr->bDekVat27C, {"VAT_NRNIP0", "NAZWA_NAB0", "KWOTA_TRA0"});
  // The order of the collected buyers is not part of the check. Sorting puts the rows in order of
  // NIP, the first field read.
  std::sort(c.begin(), c.end());
  EXPECT_EQ(c, (std::vector<Pola>{
                   {{"VAT_NRNIP0", "111"}, {"NAZWA_NAB0", "Nabywca 111"}, {"KWOTA_TRA0", "120,5"}},
                   {{"VAT_NRNIP0", "222"}, {"NAZWA_NAB0", "Nabywca 222"}, {"KWOTA_TRA0", "5"}}}));
}

TEST(InformacjeVat27Formularze, RezygnacjaNieZostawiaSladu) {
  FirmaVat27 f;
  // February directly precedes the chosen March, so the new statement continues it and no message
  // about a missing predecessor is expected.
  f.dodaj(BazyRejestr->bDekVat27, {naglowek("1", "02", "1")});
  ui::GTestDriver driver;
  fixtures::wybierzOkresDeklaracji(driver, "2015", "03");
  driver.onForm<TInformacjaVat27_EdycjaRekordu>([](TInformacjaVat27_EdycjaRekordu& r) {
    // "111" is not a valid NIP, yet the row is accepted: the working copy holds one row
    // afterwards.
    r.EditNip->setText("111");
    ui::press(*r.KlawZatwierdz);
  });
  driver.onMessage("Numer  NIP  jest nieprawidłowy! Sprawdź ...", ui::mrOk, 2);
  driver.onForm<TInformacjaVat27_Edycja>([](TInformacjaVat27_Edycja& e) {
    // Continuing February's statement: its taxpayer data, a new first filing.
    EXPECT_EQ(e.trybEdycji, TrybVat27::NowyZPoprzedniego);
    db::Table& t = BazyRejestr->bDekVat27;
    EXPECT_EQ(t.fieldByName("PELNANAZWA").asString(), "Firma");
    EXPECT_EQ(t.fieldByName("VAT_MIESIA").asString(), "03");
    EXPECT_EQ(t.fieldByName("WYPELNIONO").asString(), "20-04-2015");
    // The last digit of a NIP is the sum of the first nine, weighted 6, 5, 7, 2, 3, 4, 5, 6, 7,
    // modulo 11. For 526000124 the sum is 127, which leaves 6, so ...1246 passes with its dashes
    // and ...1247 fails. The middle case is one digit short.
    for (const auto& [nip, dobry] :
         {std::pair{"526-000-12-46", true}, std::pair{"526000124", false},
          std::pair{"5260001247", false}}) {
      e.DBEdit3->setText(QString::fromUtf8(nip));
      EXPECT_EQ(e.DBEdit3Exit(), dobry) << nip;
    }
    ui::press(*e.KlawNowyC);
    // The row exists only in the form's working copy at this point. Giving up must discard it
    // together with the new header, which the two checks after the command confirm.
    EXPECT_EQ(e.kopiaC.recordCount(), 1);
    ui::press(*e.KlawRezygnuj);
  });
  wTabeli([](TInformacjaVat27_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(f.wiersze(BazyRejestr->bDekVat27, {"VAT_MIESIA"}).size(), 1u);
  EXPECT_TRUE(f.wiersze(BazyRejestr->bDekVat27C, {"VAT_NRNIP0"}).empty());
}

TEST(InformacjeVat27Formularze, PoprawaUsuwaWierszIKorekty) {
  FirmaVat27 f;
  // The header total of 300 agrees with rows 111 and 222 of statement 1. Row 333 belongs to
  // statement 2 and must survive the edit of the other one.
  f.dodaj(BazyRejestr->bDekVat27, {naglowek("1", "03", "1"), naglowek("2", "02", "1")});
  f.dodaj(BazyRejestr->bDekVat27C,
          {pozycja("1", "1", "111", "100"), pozycja("1", "2", "222", "200"),
           pozycja("2", "3", "333", "5")});
  ui::GTestDriver driver;
  driver.onMessage("Czy na pewno usunąć wskazany wiersz w tabeli ?", ui::mrYes, 1);
  driver.onForm<TInformacjaVat27_Edycja>(
      [](TInformacjaVat27_Edycja& e) {
        EXPECT_EQ(e.kopiaC.recordCount(), 2);
        e.kopiaC.first();  // "111" in NIP order
        // Deleting asks for confirmation, answered "yes" by the message handler above. Removing
        // 111 with its 100 leaves 200 of the 300.
        ui::press(*e.KlawUsunC);
        EXPECT_EQ(e.Edit13->text().toStdString(), "         200,00");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  driver.onMessage("Czy przygotwać korektę deklaracji VAT-27 ?", ui::mrYes);
  wTabeli(
      [](TInformacjaVat27_Tabela& t) {
        db::Table& n = BazyRejestr->bDekVat27;
        // Each button acts on the current header. Statement 1 is selected again before every
        // press, so the test does not depend on where the previous command left the cursor.
        ASSERT_TRUE(n.locate("NR_RELACJA", {db::Value(1LL)}));
        ui::press(*t.KlawPopraw);
        ASSERT_TRUE(n.locate("NR_RELACJA", {db::Value(1LL)}));
        ui::press(*t.KlawPowtorz);
        ASSERT_TRUE(n.locate("NR_RELACJA", {db::Value(1LL)}));
        // The correction is again made from the first filing, but the result must be number 3 and
        // not a second number 2. The next number therefore follows the filings already made for
        // the period, not the record it was started from.
        ui::press(*t.KlawPowtorz);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  // Only two rows remain in the whole table: the deleted one is gone, and the two corrections
  // brought no part C rows with them.
  EXPECT_EQ(f.wiersze(BazyRejestr->bDekVat27C, {"VAT_NRNIP0"}),
            (std::vector<Pola>{{{"VAT_NRNIP0", "222"}}, {{"VAT_NRNIP0", "333"}}}));
  const auto n = f.wiersze(BazyRejestr->bDekVat27,
                           {"NR_RELACJA", "CEL_ZLOZEN", "VAT_INDEKS", "RAZEM_TABC", "PELNANAZWA"});
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n[0][3], (std::pair<const char*, std::string>{"RAZEM_TABC", "200"}));
  // A correction takes over the taxpayer data but starts with an empty part C total. Its index
  // joins year, month and filing number: 2015, 03 and 2 give "2015032".
  EXPECT_EQ(n[2], (Pola{{"NR_RELACJA", "3"},
                        {"CEL_ZLOZEN", "2"},
                        {"VAT_INDEKS", "2015032"},
                        {"RAZEM_TABC", ""},
                        {"PELNANAZWA", "Firma"}}));
  EXPECT_EQ(n[3][1], (std::pair<const char*, std::string>{"CEL_ZLOZEN", "3"}));
  EXPECT_EQ(n[3][2], (std::pair<const char*, std::string>{"VAT_INDEKS", "2015033"}));
}

// A failed edit of a header: a record held elsewhere gives the command's fixed message, a
// damaged table its own text naming the table; the header stays as it was.
TEST(InformacjeVat27Formularze, NieudanaEdycjaZKomunikatemPolecenia) {
  FirmaVat27 f;
  f.dodaj(BazyRejestr->bDekVat27, {naglowek("1", "03", "1")});
  for (const db::ErrorKind rodzaj : {db::ErrorKind::RecordInUse, db::ErrorKind::Damaged}) {
    // A fresh driver for each kind of error keeps the message lists apart, so each pass can expect
    // exactly one message.
    ui::GTestDriver driver;
    // Throwing from the form's handler makes the edit fail while the header is open for editing,
    // and the command has to catch the error and report it.
    driver.onForm<TInformacjaVat27_Edycja>(
        [rodzaj](TInformacjaVat27_Edycja&) { throw db::Error("DEKVAT27.dBF", "edycja", rodzaj); });
    const std::string komunikat = rodzaj == db::ErrorKind::RecordInUse
                                      ? std::string(kBladEdycjiVat27)
                                      : ui::errorText(db::Error("DEKVAT27.dBF", "edycja", rodzaj));
    driver.onMessage(komunikat, ui::mrOk);
    wTabeli([](TInformacjaVat27_Tabela& t) { ui::press(*t.KlawPopraw); }, driver);
    EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{komunikat});
    // The total still reads 300 and there is still a single header, so the failed edit stored
    // nothing.
    EXPECT_EQ(f.wiersze(BazyRejestr->bDekVat27, {"RAZEM_TABC"}),
              (std::vector<Pola>{{{"RAZEM_TABC", "300"}}}));
  }
  // The loop compares the message with the constant itself, so only this line pins the wording.
  EXPECT_EQ(std::string(kBladEdycjiVat27), "Błąd edycji:  \"VAT-27\"");
}

TEST(InformacjeVat27Formularze, DziesiateZlozenieOdrzucone) {
  FirmaVat27 f;
  // Filings 1 and 9 already exist for March. A correction started from the first one would be
  // number 9 + 1 = 10, which the command refuses.
  f.dodaj(BazyRejestr->bDekVat27, {naglowek("1", "03", "1"), naglowek("2", "03", "9")});
  ui::GTestDriver driver;
  driver.onMessage("Czy przygotwać korektę deklaracji VAT-27 ?", ui::mrYes, 1);
  driver.onMessage(kDziesiateZlozenieVat27, ui::mrOk, 1);
  driver.onMessage(kPytanieVat27Xml, ui::mrYes, 1);
  driver.onMessage("DEKLARACJA VAT-27 została zapisana w folderze :", ui::mrOk, 1);
  wTabeli(
      [](TInformacjaVat27_Tabela& t) {
        BazyRejestr->bDekVat27.first();
        ui::press(*t.KlawPowtorz);
        // The XML button is pressed in the same session, to show that the refusal leaves the
        // command usable and a statement selected for export.
        ui::press(*t.klawEVat);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  // Still the two headers from the start: the refused correction left no record behind.
  EXPECT_EQ(f.wiersze(BazyRejestr->bDekVat27, {"CEL_ZLOZEN"}).size(), 2u);
  EXPECT_TRUE(
      core::fileExists(f.program + "PlikiXML/DeklaracjaVAT27_2015-03_5260001246_FIRMA.XML"));
}

// Returns "<brak>" when the page has no such item. This keeps a missing item apart from one that
// is present but blank: C20_c is not on the first page at all, while RazemC on the first sheet is
// there with empty text.
std::string tekst(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  return i ? i->text : "<brak>";
}

// Row number k gets the prefix followed by k and an amount of k times 100, so a printed value
// shows which row it came from: C30 carries 3 000,00.
std::vector<TPozycjaVat27> pozycje(int ile, const char* przedrostek) {
  std::vector<TPozycjaVat27> w(ile);
  for (int i = 0; i < ile; ++i) {
    w[i].vatNrNip0 = przedrostek + std::to_string(i + 1);
    w[i].nazwaNab0 = "Nabywca " + std::to_string(i + 1);
    w[i].kwotaTra0 = core::Currency::fromUnits(100 * (i + 1));
  }
  return w;
}

TNaglowekVat27 doWydruku(const char* cel, const char* podatnik) {
  // The second quarter of 2015, so the page must fill the quarter box and leave out the month.
  TNaglowekVat27 n = nowyNaglowekVat27(core::Period::quarter(2015, 2), nullptr, {});
  n.ustawTekst("VAT_NR_NIP", "526-000-12-46");
  n.ustawTekst("CEL_ZLOZEN", cel);
  n.ustawTekst("PODATNIK", podatnik);
  // These totals match the rows of ArkuszeIWiersze: 31 rows give 100 * (31 * 32 / 2) = 49 600 and
  // 12 rows give 100 * (12 * 13 / 2) = 7 800. Change them together with the row counts there.
  n.ustawKwote("RAZEM_TABC", core::Currency::parse("49600"));
  n.ustawKwote("RAZEM_TABD", core::Currency::parse("7800"));
  return n;
}

// A company's full name of 60 characters and a buyer's of 60 keep within their fields.
TEST(WydrukVat27, DlugieNazwyWPolach) {
  auto c = pozycje(3, "C");
  c[0].nazwaNab0 = "Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe „Budomex-Pol”";
  const auto arkusze = arkuszeVat27(c, {});
  TNaglowekVat27 n = doWydruku("1", "1");
  n.ustawTekst("PELNANAZWA", "Spółdzielnia Pracy Rzemiosł Artystycznych i Usług „Cepelia”");
  const rep::Document doc = TInformacjaVat27_WydrukPoltax(n, arkusze.at(0)).QuickRep1.prepare();
  vat7_test::tekstyWPolach(doc);
}

TEST(WydrukVat27, ArkuszeIWiersze) {
  // One sheet takes 30 rows of part C, 19 on its first page and 11 on its second, and 10 rows of
  // part D. With 31 and 12 rows both parts run over, by one row and by two, and share the second
  // sheet.
  const auto c = pozycje(31, "C"), d = pozycje(12, "D");
  const auto arkusze = arkuszeVat27(c, d);
  ASSERT_EQ(arkusze.size(), 2u);
  const TNaglowekVat27 n = doWydruku("2", "");
  const rep::Document a1 = TInformacjaVat27_WydrukPoltax(n, arkusze[0]).QuickRep1.prepare();
  const rep::Document a2 = TInformacjaVat27_WydrukPoltax(n, arkusze[1]).QuickRep1.prepare();
  ASSERT_EQ(a1.pageCount(), 2);
  EXPECT_EQ(tekst(a1.pages[0], "Zalacznik"), "1 / 2");
  EXPECT_EQ(tekst(a1.pages[0], "C19_c"), "C19");
  EXPECT_EQ(tekst(a1.pages[0], "C20_c"), "<brak>");
  EXPECT_EQ(tekst(a1.pages[1], "C30_d"), "3 000,00");
  EXPECT_EQ(tekst(a1.pages[1], "D10_c"), "D10");
  // Totals are printed on the last sheet only; earlier sheets keep the field blank.
  EXPECT_EQ(tekst(a1.pages[1], "RazemC"), "");
  EXPECT_EQ(tekst(a2.pages[0], "Zalacznik"), "2 / 2");
  // Item names start again from 1 on every sheet, so the first slot of sheet 2 holds row 31 of
  // part C.
  EXPECT_EQ(tekst(a2.pages[0], "C1_c"), "C31");
  EXPECT_EQ(tekst(a2.pages[1], "D1_c"), "D11");
  EXPECT_EQ(tekst(a2.pages[1], "D2_c"), "D12");
  EXPECT_EQ(tekst(a2.pages[1], "RazemC"), "49 600,00");
  EXPECT_EQ(tekst(a2.pages[1], "RazemD"), "7 800,00");
  // A correction marks box 2 of the purpose, an empty kind the natural person; a quarter.
  EXPECT_EQ(tekst(a1.pages[0], "Cel2"), "X");
  EXPECT_EQ(tekst(a1.pages[0], "Cel1"), "");
  EXPECT_EQ(tekst(a1.pages[0], "Rodzaj2"), "X");
  EXPECT_EQ(tekst(a1.pages[0], "Kwartal1"), "2");
  EXPECT_EQ(tekst(a1.pages[0], "Miesiac1"), "<brak>");
  std::string nip;
  // The NIP is printed one digit to a box. Joining the ten boxes also shows that the dashes of
  // 526-000-12-46 were dropped.
  for (int i = 1; i <= 10; ++i) nip += tekst(a1.pages[0], "Nip" + std::to_string(i));
  EXPECT_EQ(nip, "5260001246");
}

TEST(InformacjeVat27Formularze, WydrukArkuszPoArkuszu) {
  FirmaVat27 f;
  f.dodaj(BazyRejestr->bDekVat27, {naglowek("1", "03", "1")});
  std::vector<Pola> c, d;
  // Numbering from 101 keeps text order equal to numeric order. With plain numbers C10 would sort
  // before C2, and the row expected first on the second sheet would no longer be the 31st.
  for (int i = 1; i <= 31; ++i)
    c.push_back(
        pozycja("1", std::to_string(i).c_str(), ("C" + std::to_string(100 + i)).c_str(), "1"));
  for (int i = 1; i <= 12; ++i)
    d.push_back(
        pozycja("1", std::to_string(i).c_str(), ("D" + std::to_string(100 + i)).c_str(), "2"));
  f.dodaj(BazyRejestr->bDekVat27C, c);
  f.dodaj(BazyRejestr->bDekVat27D, d);
  std::vector<rep::Document> wydruki;
  // The devices are shared by the whole program, and the replacements below capture the local
  // vector by reference. They must be put back before this test ends, and before any ASSERT that
  // could return early.
  const rep::PrintDevices poprzednie = urzadzeniaWydruku();
  urzadzeniaWydruku().print = [&](const rep::Document& w, const rep::PrintSettings&) {
    wydruki.push_back(w);
  };
  // A preview receives the report rather than a finished document, so it is prepared here. Sheets
  // are collected the same way whichever device the command uses.
  urzadzeniaWydruku().preview = [&](rep::Report& r, int&, QWidget*) {
    wydruki.push_back(r.prepare());
  };
  ui::GTestDriver driver;
  wTabeli([](TInformacjaVat27_Tabela& t) { ui::press(*t.DrukVat27); }, driver);
  urzadzeniaWydruku() = poprzednie;
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  ASSERT_EQ(wydruki.size(), 2u);
  EXPECT_EQ(tekst(wydruki[0].pages[0], "Zalacznik"), "1 / 2");
  EXPECT_EQ(tekst(wydruki[1].pages[0], "C1_c"), "C131");
  EXPECT_EQ(tekst(wydruki[1].pages[1], "D2_c"), "D112");
  // The printed total is the header's stored 300, not a sum of the rows, which would be 31.
  EXPECT_EQ(tekst(wydruki[1].pages[1], "RazemC"), "300,00");
}

// Forms and printout pages as the screenshot tool builds them.
struct Zrzut {
  // Declared first and therefore destroyed last, so the company is still there while the form goes
  // and the tables are closed.
  std::unique_ptr<FirmaVat27> firma = std::make_unique<FirmaVat27>();
  LicznikiVat27 liczniki;
  std::shared_ptr<QWidget> form;
  ~Zrzut() {
    // The form goes before the tables it works on. The part tables are then unlinked from the
    // header before the header itself is closed.
    form.reset();
    for (db::Table* t : {&BazyRejestr->bDekVat27C, &BazyRejestr->bDekVat27D}) {
      t->clearMasterSource();
      t->close();
    }
    db::Table& n = BazyRejestr->bDekVat27;
    // The header may still be in edit or insert state when the form is gone; pending changes are
    // cancelled so that closing does not meet an unfinished record.
    if (n.active() && n.state() != db::DataSetState::Browse) n.cancel();
    n.close();
  }
};

// Only returns a builder; no database or widget is touched until it is called. "rodzaj" selects
// the table form (0), the edit form (1), the row form (2) or the printout (3). "strona" is the tab
// of the edit form or the page of the printout, counted from 0, and is ignored by the other two.
std::function<std::shared_ptr<QWidget>()> zrzut(int rodzaj, int strona) {
  return [rodzaj, strona]() -> std::shared_ptr<QWidget> {
    if (rodzaj == 3) {
      // The printout needs no company or tables. With 31 rows in part C there are two sheets, and
      // the first one is shown with all its part C rows filled.
      const auto c = pozycje(31, "526000124"), d = pozycje(3, "77700012");
      const auto a = arkuszeVat27(c, d);
      auto l = std::make_shared<QLabel>();
      l->setPixmap(QPixmap::fromImage(
          rep::renderPage(TInformacjaVat27_WydrukPoltax(doWydruku("1", "1"), a[0])
                              .QuickRep1.prepare()
                              .pages.at(strona))));
      return l;
    }
    auto z = std::make_shared<Zrzut>();
    Pola n = naglowek("1", "03", "1");
    // naglowek has already set PELNANAZWA to "Firma". Fields are assigned in list order, so this
    // later entry wins.
    n.push_back({"PELNANAZWA", "Przedsiębiorstwo Handlowe „Zorza” sp. z o.o."});
    z->firma->dodaj(BazyRejestr->bDekVat27, {naglowek("2", "02", "1"), n});
    z->firma->dodaj(BazyRejestr->bDekVat27C, {pozycja("1", "1", "5260001246", "1234,5"),
                                              pozycja("1", "2", "7770001234", "99")});
    db::Table& t = BazyRejestr->bDekVat27;
    t.open();
    // The forms are created here without the menu command, so the part tables are linked to the
    // header by NR_RELACJA at this point. They then show only the rows of the current header, and
    // ~Zrzut undoes the link.
    for (db::Table* w : {&BazyRejestr->bDekVat27C, &BazyRejestr->bDekVat27D}) {
      w->setIndexName("IndexNRR");
      w->open();
      w->setMasterSource(&BazyRejestr->dsDekVat27, "NR_RELACJA", "NR_RELACJA");
    }
    t.last();
    if (rodzaj == 0) {
      z->form = std::make_shared<TInformacjaVat27_Tabela>();
    } else if (rodzaj == 1) {
      auto e = std::make_shared<TInformacjaVat27_Edycja>(TrybVat27::Edycja, z->liczniki);
      e->pages()->setCurrentIndex(strona);
      z->form = e;
    } else {
      auto r = std::make_shared<TInformacjaVat27_EdycjaRekordu>();
      r->EditNazwa->setText("PRZEDSIĘBIORSTWO HANDLOWE");
      r->EditNip->setText("526-000-12-46");
      z->form = r;
    }
    // The returned pointer addresses the form but shares ownership of the whole Zrzut. When the
    // caller lets go of the widget, ~Zrzut runs and closes the tables.
    return std::shared_ptr<QWidget>(z, z->form.get());
  };
}

// Registration happens during static initialisation, before any test runs. That is acceptable
// because zrzut only hands over functions, and the forms are built later on demand.
const ui::ScreenshotRegistrar rejestracje[] = {
    ui::ScreenshotRegistrar{{"TInformacjaVat27_Tabela", zrzut(0, 0)}},
    ui::ScreenshotRegistrar{{"TInformacjaVat27_Edycja_1", zrzut(1, 0), {}}},
    ui::ScreenshotRegistrar{{"TInformacjaVat27_Edycja_2", zrzut(1, 1), {}}},
    ui::ScreenshotRegistrar{{"TInformacjaVat27_EdycjaRekordu", zrzut(2, 0), {}}},
    ui::ScreenshotRegistrar{{"Wydruk27_Vat27_1", zrzut(3, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"Wydruk27_Vat27_2", zrzut(3, 1), {794, 1123}}},
};

TEST(Screenshots, InformacjeVat27) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("vat27-zrzuty");
  // An unset and an empty variable are treated alike: the pictures then go to the temporary
  // folder, which must outlive the call below.
  const std::string folder = cel && *cel ? cel : temp.path();
  // The filter picks this set by name prefix: four form pictures and two printout pages make the
  // expected 6. A further registration with either prefix has to raise that number.
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder,
                                            [](const std::string& n) {
                                              return n.rfind("TInformacjaVat27", 0) == 0 ||
                                                     n.rfind("Wydruk27_", 0) == 0;
                                            }),
            6);
}

}  // namespace

}  // namespace informacje_vat27_formularze_test
