// The issuing form through the test driver: an invoice written from the goods catalogue,
// registered and saved as pictures; the catalogue's numbering and rates; the settings and
// dictionary checks.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "data/GBazyLis.h"
#include "data/tworzenie_place.h"
#include "firma_faktur.h"
#include "fixtures/klawisze.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/fF_ePopr.h"
#include "invoicing/fF_kKonf.h"
#include "invoicing/fM_eMaga.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_sumy.h"
#include "invoicing/magazyn.h"
#include "invoicing/polecenia_faktur.h"
#include "invoicing/ustawienia_faktur.h"
#include "platform/core/files.h"
#include "platform/forms/qt_text.h"
#include "wystawianie.h"

namespace faktury_test {
namespace {

// Walks the whole path of a sale: buyer, one line, registration. Two pieces at 100,00 give 200
// net, 46 tax at 23 % and 246,00 gross, and the same net and tax must reach the month's register.
TEST_F(Wystawianie, FakturaZMagazynuRejestrowana) {
  std::string brutto;
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    ui::press(*f.KlawNabywca);
    ui::press(*f.KlawNowy);
    // The total is copied out while the form is open, because KlawDobrze ends it and the check
    // comes after the command returns.
    brutto = ui::ss(f.BruttoKontrola->text());
    ui::press(*f.KlawDobrze);
  });
  MDefinicjaFakturyClick();
  EXPECT_EQ(brutto, "246,00");
  EXPECT_TRUE(driver.messageTexts().empty());
  const auto mies = wiersze(BazyKsiega->bMiesiac);
  ASSERT_EQ(mies.size(), 1u);
  EXPECT_EQ(mies[0].at("Kwota_N22"), "200");
  EXPECT_EQ(mies[0].at("Kwota_V22"), "46");
  EXPECT_EQ(mies[0].at("Kontrahent"), "Jan Kowal");
  // The card's town and street change places in the invoice header.
  EXPECT_EQ(mies[0].at("Adres"), "30-001 Długa 2 Kraków");
  EXPECT_EQ(mies[0].at("Ksiegowano"), "16-01-2012");
  EXPECT_EQ(wiersze(BazyFaktura->bRozrachunki).at(0).at("Nazwa0"), "KOWAL");
  // Registration moves the counter from 1 to 2, ready for the next invoice.
  EXPECT_EQ(wiersze(BazyKsiega->bKonfig).at(0).at("NrFaktury"), "2");
  // The command must leave the header table closed and no longer exclusive, or later work on it
  // would start from the wrong state.
  EXPECT_FALSE(BazyFaktura->bFakNaglowek.active());
  EXPECT_FALSE(BazyFaktura->bFakNaglowek.exclusive());
}

// An invoice's number identifies it: one typed by hand into the sales register ("FV 1/2012")
// stops the registration of invoice 1/2012 with a question, "Nie" leaving the form open with
// nothing written; another number ("FV 11/2012") asks nothing.
TEST_F(Wystawianie, NumerUzytyWRejestrzePytaPrzedRejestracja) {
  // One row per run: the number already in the register, whether the question is expected, the
  // answer given, and the rows left in the month.
  struct Przypadek {
    const char* wRejestrze;
    bool pytanie;
    int odpowiedz;
    std::size_t wierszy;  // month rows after the registration
  };
  // After "Nie" the month keeps just the typed row, after "Tak" it has two. "FV 11/2012" ends with
  // the same characters as 1/2012, so it shows that the numbers are compared whole and not by
  // their ending.
  const Przypadek przypadki[] = {{"FV 1/2012", true, ui::mrNo, 1},
                                 {"FV 1/2012", true, ui::mrYes, 2},
                                 {"FV 11/2012", false, ui::mrNone, 2}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.wRejestrze) + (p.odpowiedz == ui::mrNo ? " Nie" : ""));
    // A separate table object on the month's file prepares the register, leaving the data module's
    // own table alone. It is closed again before the command runs.
    db::Table m;
    m.setFolder(BazyKsiega->bMiesiac.folder());
    m.setTableName(BazyKsiega->bMiesiac.tableName());
    m.open();
    // Rows of the previous case are removed first, as they would change both the row count and the
    // search for a repeated number.
    while (!m.isEmpty()) {
      m.first();
      m.remove();
    }
    m.append();
    m.fieldByName("REJESTR_SZ").setAsString("S");
    m.fieldByName("NR_FAKTURY").setAsString(p.wRejestrze);
    m.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 1, 5));
    m.post();
    m.close();
    driver.clearRecords();
    // The question quotes the invoice's number without a prefix, and the register's document as it
    // was typed, with its issue date of 5 January.
    const std::string pytanie =
        "UWAGA!\nNumer faktury  \"1/2012\"  jest już w rejestrze sprzedaży:  dokument  \"FV "
        "1/2012\" z dnia 05-01-2012.\nNumer faktury ją identyfikuje i nie może się powtórzyć.\n"
        "Czy mimo to zarejestrować fakturę z tym numerem ?";
    if (p.pytanie) driver.onMessage(pytanie, p.odpowiedz, 1);
    bool otwarta = false;
    driver.onForm<TFaktura_Edycja>(
        [&](TFaktura_Edycja& f) {
          ui::press(*f.KlawNabywca);
          ui::press(*f.KlawNowy);
          // The number is set by hand to 1 and "/2012" because a registration advances the
          // counter, and each case needs 1/2012 again.
          BazyFaktura->bFakNaglowek.fieldByName("NrFaktury").setAsInteger(1);
          BazyFaktura->bFakNaglowek.fieldByName("OpisNumeru").setAsString("/2012");
          ui::press(*f.KlawDobrze);
          // No modal result after KlawDobrze means the registration was stopped. The form is then
          // closed with KlawRezygnuj, otherwise the command would not return.
          otwarta = f.modalResult() == ui::mrNone;
          if (otwarta) ui::press(*f.KlawRezygnuj);
        },
        1);
    MDefinicjaFakturyClick();
    EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    EXPECT_EQ(otwarta, p.odpowiedz == ui::mrNo);
    const std::vector<std::string> teksty = driver.messageTexts();
    // The full text is counted, so a question naming another document or date would not pass.
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), pytanie), p.pytanie ? 1 : 0);
    EXPECT_EQ(wiersze(BazyKsiega->bMiesiac).size(), p.wierszy);
  }
}

// The first click on "Rejestracja faktury / Nowa faktura" registers a correction, whatever box
// the click leaves just after typing: what leaving it does (the amount rounded and the totals
// recomputed, a half-typed date given back) neither eats the click nor keeps the form open.
TEST_F(Wystawianie, KorektaRejestrowanaPierwszymKliknieciemPoWpisaniu) {
  // Each case gives the box to type in, as a function because the form does not exist yet, and the
  // text left in it. "16-01" lacks its year, and "10,005" has a third decimal place that must be
  // rounded on leaving.
  const struct {
    const char* opis;
    std::function<QLineEdit*(TFaktura_Edycja&)> pole;
    const char* tekst;
  } przypadki[] = {
      {"text", [](TFaktura_Edycja& f) -> QLineEdit* { return f.Uprawniona; }, "Jan Nowak"},
      {"number description", [](TFaktura_Edycja& f) -> QLineEdit* { return f.OpisNumeru; },
       "/K/2012"},
      {"date", [](TFaktura_Edycja& f) { return f.Wystawiono->edit(); }, "16-01-2012"},
      {"half-typed date", [](TFaktura_Edycja& f) { return f.Wystawiono->edit(); }, "16-01"},
      {"co-financing amount",
       [](TFaktura_Edycja& f) -> QLineEdit* {
         // The amount box is found by the table field it is linked to. If none matches, the null
         // result is caught by the ASSERT in the handler.
         for (ui::DBEdit* e : f.findChildren<ui::DBEdit*>())
           if (e->link().fieldName() == "KwFinanse") return e;
         return nullptr;
       },
       "10,005"},
  };
  // The cases share one company, so the month's rows add up: one after the first case, two after
  // the second and so on.
  std::size_t zarejestrowane = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    int wynik = ui::mrNone;
    driver.onForm<TFaktura_Edycja>(
        [&](TFaktura_Edycja& f) {
          ui::press(*f.KlawNabywca);
          ui::press(*f.KlawNowy);
          db::Table& n = BazyFaktura->bFakNaglowek;
          // The header is turned into a correction with its title and the number and date of the
          // invoice it corrects.
          n.fieldByName("TypFaktury").setAsString("FAKTURA VAT KORYGUJĄCA");
          n.fieldByName("TytKorekty").setAsString("Zwrot towaru");
          n.fieldByName("DoFaktury").setAsString("7/FV/2012");
          n.fieldByName("FaktZDnia").setAsDate(core::Date::fromYmd(2012, 1, 10));
          // Qt delivers focus events just to widgets of the active window. Without this step the
          // box would not gain and lose focus, and what happens on leaving it would go untested.
          QApplication::setActiveWindow(&f);
          QApplication::processEvents();
          QLineEdit* pole = p.pole(f);
          // A failed ASSERT leaves the handler alone, not the test. wynik then stays mrNone and
          // the check after the command fails as well.
          ASSERT_NE(pole, nullptr);
          pole->setFocus();
          pole->clear();
          ui::typeText(*pole, p.tekst);
          // A mouse click is used here in place of ui::press, since the case is about the click
          // that takes the user out of the box.
          fixtures::kliknijMysza(*f.KlawDobrze);
          wynik = f.modalResult();
        },
        1);
    MDefinicjaFakturyClick();
    EXPECT_EQ(wynik, ui::mrOk) << "the form stays open";
    EXPECT_EQ(wiersze(BazyKsiega->bMiesiac).size(), ++zarejestrowane);
  }
  EXPECT_TRUE(driver.messageTexts().empty());
}

// With all three seller lines empty the registration must refuse with a message, write no register
// row and leave the counter at 1.
TEST_F(Wystawianie, BezSprzedawcyRejestracjaMowiGdzieGoWpisac) {
  ustawKonfig({{"NAFAKTURA1", ""}, {"NAFAKTURA2", ""}, {"NAFAKTURA3", ""}});
  // The driver is given a fragment of the message; the full text is compared after the command.
  driver.onMessage("Konfiguracja wystawiania faktur", ui::mrOk, 1);
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    ui::press(*f.KlawNabywca);
    ui::press(*f.KlawNowy);
    ui::press(*f.KlawDobrze);
    EXPECT_TRUE(f.isRunning()) << "the invoice stays in the form";
    // The refused form is still running, so it has to be closed for the command to return.
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_EQ(driver.messageTexts()[0], kKomunikatBrakSprzedawcy);
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
  EXPECT_EQ(wiersze(BazyKsiega->bKonfig).at(0).at("NrFaktury"), "1");
}

// Seller lines without a NIP take the one of the payer settings when the command opens; with
// no NIP known the registration asks, saying where the NIP is typed, and "Nie" keeps the
// invoice in the form.
TEST_F(Wystawianie, NipSprzedawcyZUstawienPlatnikaLubPytanie) {
  // A known NIP is written into the third seller line with the prefix "NIP: " and nothing is
  // asked. With none known the line stays empty, and the answer decides whether a row is
  // registered.
  const struct {
    const char* nipPlatnika;
    int odpowiedz;
    const char* linia3;
    std::size_t pytania;
    std::size_t zarejestrowane;
  } przypadki[] = {
      {"525-000-00-01", ui::mrNone, "NIP: 525-000-00-01", 0, 1},
      {"", ui::mrNo, "", 1, 0},
      {"", ui::mrYes, "", 1, 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.nipPlatnika) + " " + std::to_string(p.odpowiedz));
    // The first case fills this line from the payer settings, so it is emptied again before each
    // run.
    ustawKonfig({{"NAFAKTURA3", ""}});
    db::Table& dawca = BazyLista->bDawca;
    utworzDawce(dawca, true);
    dawca.open();
    dawca.first();
    dawca.edit();
    dawca.fieldByName("DAWCANIP").setAsString(p.nipPlatnika);
    dawca.post();
    dawca.close();
    driver.clearRecords();
    if (p.pytania) driver.onMessage("nie zawiera numeru NIP sprzedawcy", p.odpowiedz, 1);
    driver.onForm<TFaktura_Edycja>(
        [&](TFaktura_Edycja& f) {
          ui::press(*f.KlawNabywca);
          ui::press(*f.KlawNowy);
          ui::press(*f.KlawDobrze);
          // After "Nie" the form is still running and must be given up; after a registration it
          // has already ended and needs no second button.
          if (f.isRunning()) ui::press(*f.KlawRezygnuj);
        },
        1);
    // Rows from earlier cases stay in the month, so the growth is compared and not the total: 0 to
    // 1, then 1 to 1, then 1 to 2.
    const std::size_t przed = wiersze(BazyKsiega->bMiesiac).size();
    MDefinicjaFakturyClick();
    EXPECT_EQ(driver.messageTexts().size(), p.pytania);
    // The size check above does not stop the test, so the list is tested for being empty before
    // its first element is read.
    if (p.pytania && !driver.messageTexts().empty()) {
      EXPECT_EQ(driver.messageTexts()[0], kPytanieBrakNipuSprzedawcy);
    }
    EXPECT_EQ(wiersze(BazyKsiega->bMiesiac).size() - przed, p.zarejestrowane);
    EXPECT_EQ(core::trim(wiersze(BazyKsiega->bKonfig).at(0).at("NAFAKTURA3")), p.linia3);
    EXPECT_TRUE(driver.failures().empty());
  }
}

// An invoice left with KlawRezygnuj stays as the working invoice together with its number. The
// counter is moved to 9 between the two openings, yet the second one must still show 1, and
// nothing is registered.
TEST_F(Wystawianie, ZapamietanaFakturaZachowujeNumer) {
  driver.onForm<TFaktura_Edycja>(
      [&](TFaktura_Edycja& f) {
        ui::press(*f.KlawNowy);
        ui::press(*f.KlawRezygnuj);
      },
      1);
  MDefinicjaFakturyClick();
  ustawKonfig({{"NrFaktury", "9"}});
  std::string numer;
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    numer = ui::ss(f.NrFaktury->text());
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  EXPECT_EQ(numer, "1");
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
}

// With the picture box checked, the print button saves the page to the Path4 folder. Format "0"
// gives a .bmp file.
TEST_F(Wystawianie, StronyZapisaneJakoObrazy) {
  const std::string eksport = katalog.subfolder("eksport") + "/";
  ustawKonfig({{"Path4", eksport}, {"OpisNumeru", "/FV/12"}});
  MKsiega().formatPlikuGraficznego = "0";
  driver.onMessage("została zapisana", ui::mrOk);
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    ui::press(*f.KlawNowy);
    f.PlikGraficzny->setChecked(true);
    ui::press(*f.KlawDrukOryginal);
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  // The file name takes the invoice number without its slashes, 1/FV/12 becoming 1FV12. The
  // message gives the path without the extension, which the check of the file below adds.
  EXPECT_EQ(driver.messageTexts()[0], "Faktura numer  \"1/FV/12\" została zapisana w pliku \"" +
                                          eksport + "Faktura1-1FV12-O\"");
  EXPECT_TRUE(core::fileExists(eksport + "Faktura1-1FV12-O.bmp"));
}

// Path4 names a folder that was not created, so the save must fail with one message. Here the path
// carries its extension, .jpg for format "2", and the number has no description after it.
TEST_F(Wystawianie, ObrazyBezFolderuToBlad) {
  ustawKonfig({{"Path4", katalog.path() + "/brak/"}});
  MKsiega().formatPlikuGraficznego = "2";
  // The picture that could not be written is named by its path.
  const std::string blad =
      "Operacja na pliku  " + katalog.path() + "/brak/Faktura1-1-O.jpg  nie powiodła się.";
  driver.onMessage(blad, ui::mrOk);
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    ui::press(*f.KlawNowy);
    f.PlikGraficzny->setChecked(true);
    ui::press(*f.KlawDrukOryginal);
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{blad});
}

// Lines with five different rates are written straight into the working invoice, past the line
// dialog, and the table is closed before the command opens it. Neither the picture nor the
// registration may then go through.
TEST_F(Wystawianie, PiecStawekBlokujeWydrukIRejestracje) {
  db::Table& p = BazyFaktura->bFakPozycje;
  p.open();
  for (const char* stawka : {"23", "8", "5", "3", "7"}) {
    p.append();
    p.fieldByName("Towar").setAsString(std::string("Towar ") + stawka);
    p.fieldByName("CenaSprz").setAsCurrency(c("10"));
    p.fieldByName("IloscTowar").setAsCurrency(c("1"));
    p.fieldByName("VatStawka").setAsCurrency(c(stawka));
    p.fieldByName("VatSymbol").setAsString(std::string(stawka) + "%");
    p.post();
  }
  p.close();
  MKsiega().formatPlikuGraficznego = "0";
  driver.onMessage(kKomunikatPiecStawek, ui::mrOk);
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    f.PlikGraficzny->setChecked(true);
    ui::press(*f.KlawDrukOryginal);
    ui::press(*f.KlawDobrze);
    // KlawDobrze was refused, so the form still has to be left by giving up.
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  // Once when the totals are computed, then the refused picture save and registration.
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>(3, kKomunikatPiecStawek));
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
}

// Follows the numbering of goods: an empty catalogue starts at 1, the next gets 2, and once that
// one is renumbered to 7 the next gets 8.
TEST_F(FirmaFaktur, NumeracjaTowarow) {
  db::Table& m = BazyFaktura->bMagazyn;
  m.open();
  // The new record stays current after the call, so the edit and the removal below act on the item
  // added last.
  const auto dodaj = [&] {
    m.append();
    m.fieldByName("Towar").setAsString("x");
    return numerujTowar(m);
  };
  EXPECT_EQ(dodaj(), 1);
  EXPECT_EQ(dodaj(), 2);
  m.edit();
  m.fieldByName("System_Tow").setAsInteger(7);
  m.post();
  EXPECT_EQ(dodaj(), 8);
  m.remove();
  // With 8 removed the numbers left are 1 and 7, so 8 is given out again.
  EXPECT_EQ(dodaj(), 8);
  m.close();
}

// Both sets of rate settings, with and without the _1 ending, hold the same values, so the result
// does not depend on which of them the period selects.
TEST_F(FirmaFaktur, StawkaWpisanaWLiscieTowaruIOpuszczona) {
  ustawKonfig({{"TakNie22", "T"},
               {"Symbol22", "23%"},
               {"Stawka22", "23"},
               {"Symbol22_1", "23%"},
               {"Stawka22_1", "23"},
               {"TakNie7", "T"},
               {"Symbol7", "8%"},
               {"Stawka7", "8"},
               {"Symbol7_1", "8%"},
               {"Stawka7_1", "8"}});
  db::Table& m = BazyFaktura->bMagazyn;
  m.open();
  std::vector<std::pair<std::string, core::Currency>> wyniki;
  driver.onForm<TMagazyn_Edycja>([&](TMagazyn_Edycja& f) {
    // A symbol typed and left without choosing it from the list; then one that is not there.
    for (const char* tekst : {"8%", "XX"}) {
      f.VatSymbol->lineEdit()->setText(ui::qs(tekst));
      // Setting the text from code does not make QLineEdit emit editingFinished, so the signal is
      // sent by hand to stand for leaving the box.
      emit f.VatSymbol->lineEdit()->editingFinished();
      wyniki.push_back(
          {m.fieldByName("VatSymbol").asString(), m.fieldByName("VatStawka").asCurrency()});
    }
    ui::press(*f.KlawRezygnuj);
  });
  // The dialog edits the catalogue's current record, so a new one is begun before it opens and
  // cancelled afterwards, leaving the catalogue unchanged.
  m.append();
  {
    // The inner block destroys the form before the table it works on is cancelled and closed.
    TMagazyn_Edycja f;
    f.showModal();
  }
  m.cancel();
  m.close();
  ASSERT_EQ(wyniki.size(), 2u);
  EXPECT_EQ(wyniki[0].first, "8%");
  EXPECT_EQ(wyniki[0].second, c("8"));
  // An unknown symbol gives the 23 % rate, not the 8 % chosen just before it, and symbol and rate
  // change together.
  EXPECT_EQ(wyniki[1].first, "23%");
  EXPECT_EQ(wyniki[1].second, c("23"));
}

// The new rates apply from 01-01-2011, so December 2010 must still give 22 % and January 2011
// already 23 %. All other rates but the exempt one are switched off, which leaves two entries in
// the list.
TEST_F(FirmaFaktur, StawkiWedlugOkresuIUstawienia) {
  ustawKonfig({{"TakNie22", "T"},
               {"Symbol22", "22%"},
               {"Stawka22", "22"},
               {"Symbol22_1", "23%"},
               {"Stawka22_1", "23"},
               {"DataNowe_1", "01-01-2011"},
               {"TakNieZW", "T"},
               {"SymbolZW", "ZW."},
               {"TakNie7", "F"},
               {"TakNie12", "F"},
               {"TakNie2", "F"},
               {"TakNie0K", "F"},
               {"TakNie0E", "F"},
               {"TakNieBR", "F"}});
  db::Table& k = BazyKsiega->bKonfig;
  k.open();
  k.first();
  const auto stare = listaStawek(k, core::Period::month(2010, 12));
  const auto nowe = listaStawek(k, core::Period::month(2011, 1));
  ASSERT_EQ(stare.size(), 2u);
  EXPECT_EQ(stare[0].symbol, "22%");
  EXPECT_EQ(nowe[0].symbol, "23%");
  EXPECT_EQ(nowe[0].stawka, c("23"));
  EXPECT_EQ(nowe[1].symbol, "ZW.");

  // The trial values below are set on a record in edit state and dropped by cancel, so no divisor
  // tried here is stored.
  k.edit();
  EXPECT_FALSE(sprawdzUstawieniaFaktur(k).has_value());  // the defaults of a new company
  // Checks both ends of the divisor: 1 and 100 are accepted, their neighbours 0 and 101 are
  // refused.
  const struct {
    const char* dzielnik;
    bool dobry;
  } dzielniki[] = {{"1", true}, {"100", true}, {"0", false}, {"101", false}};
  for (const auto& d : dzielniki) {
    k.fieldByName("DzieWaluty").setAsString(d.dzielnik);
    const auto blad = sprawdzUstawieniaFaktur(k);
    EXPECT_EQ(!blad.has_value(), d.dobry) << d.dzielnik;
    if (blad) {
      // The error names the control it concerns, so the caller can tell which setting was wrong.
      EXPECT_EQ(blad->kontrolka, "DzieWaluty");
    }
  }
  k.cancel();
  k.close();

  db::Table& u = BazyFaktura->bUwagi;
  u.open();
  u.append();
  u.fieldByName("UwagiFakt0").setAsString("A");
  u.post();
  // Surrounding spaces do not make a symbol new: " A " repeats the stored "A" and is refused. A
  // blank symbol is refused too, while the unused "B" passes.
  EXPECT_FALSE(symbolUwagiPoprawny(u, " A "));
  EXPECT_FALSE(symbolUwagiPoprawny(u, "  "));
  EXPECT_TRUE(symbolUwagiPoprawny(u, "B"));
  u.close();
}

}  // namespace
}  // namespace faktury_test

namespace faktury_test {
namespace {

// A zero divisor stored beforehand makes the first press of KlawZatwierdz fail. The fields are
// then corrected in the same open form and the second press saves them.
TEST_F(FirmaFaktur, UstawieniaZapisywaneTylkoPoprawne) {
  ustawKonfig({{"DzieWaluty", "0"}});
  driver.onMessage("dzielnik waluty", ui::mrOk);
  driver.onForm<TKonfiguracja_WystawianiaFaktur_KpKw>([](TKonfiguracja_WystawianiaFaktur_KpKw& f) {
    ui::press(*f.KlawZatwierdz);  // refused: the divisor
    EXPECT_FALSE(f.isRunning() && f.modalResult() == ui::mrOk);
    BazyKsiega->bKonfig.fieldByName("DzieWaluty").setAsString("10");
    BazyKsiega->bKonfig.fieldByName("NaFaktura1").setAsString("Firma ABC");
    ui::press(*f.KlawZatwierdz);
  });
  MKonfiguracjaFakturaClick(false);
  // Exactly one message is expected: the first press is refused, the second must go through
  // silently.
  EXPECT_EQ(driver.messageTexts(),
            std::vector<std::string>{"Wprowadź poprawnie dzielnik waluty np.: 1, 10 lub 100 ..."});
  const auto k = wiersze(BazyKsiega->bKonfig).at(0);
  EXPECT_EQ(k.at("DzieWaluty"), "10");
  EXPECT_EQ(k.at("NaFaktura1"), "Firma ABC");
  // Once the settings command has ended, the table must be free of exclusive use.
  EXPECT_FALSE(BazyKsiega->bKonfig.exclusive());
}

}  // namespace
}  // namespace faktury_test
