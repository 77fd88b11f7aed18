// The archive window's header correction, search and reprints, through the forms test driver.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/xK_sKale.h"
#include "archiwum_firma.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/fA_gFakt.h"
#include "invoicing/polecenia_archiwum_faktur.h"
#include "invoicing/wydruk_archiwum_faktur.h"
#include "ledger/kK_sKont.h"
#include "platform/core/files.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/reports/report.h"

namespace faktury_test {
namespace {

class OknoArchiwum : public ArchiwumFirmy {
 protected:
  void SetUp() override {
    ArchiwumFirmy::SetUp();
    otworzArchiwum();
  }
  void TearDown() override {
    zamknijArchiwum();
    ArchiwumFirmy::TearDown();
  }
  void kalendarz(core::Date data) {
    driver.onForm<TSzukaj_Kalendarz>(
        [data](TSzukaj_Kalendarz& f) {
          if (data.isEmpty()) {
            f.setModalResult(ui::mrCancel);
          } else {
            f.ustawDate(data);
            f.setModalResult(ui::mrOk);
          }
        },
        1);
  }
  std::string naglowek(const char* pole) {
    return BazyFaktura->bFakNagArch.fieldByName(pole).asString();
  }
};

TEST_F(OknoArchiwum, PoprawkaNaglowkaPrzenosiDaneDoWierszaMiesiacaIRozrachunku) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(12);
  const Wiersz miesiacPrzed = wierszFaktury(BazyKsiega->bMiesiac, 12);
  const Wiersz rozPrzed = wierszFaktury(BazyFaktura->bRozrachunki, 12);

  okno.klawPoprawClick();
  EXPECT_FALSE(okno.TabelaDokument->isEnabled());
  EXPECT_FALSE(okno.DBGrid2->isEnabled());
  EXPECT_TRUE(okno.GrupaWydruku->isHidden());
  EXPECT_FALSE(okno.KlawDobrze->isHidden());
  EXPECT_TRUE(okno.edycjeNaglowka.front()->isEnabled());

  driver.onForm<TKontrahent_Szukaj>(
      [](TKontrahent_Szukaj& f) {
        ASSERT_TRUE(BazyKsiega->bKontrahent.locate("NrKontrah", {db::Value(7LL)}));
        f.setModalResult(ui::mrOk);
      },
      1);
  okno.KlawNabywcaClick(true);
  BazyFaktura->bFakNagArch.fieldByName("NRFAKTURY").setAsString("13");
  BazyFaktura->bFakNagArch.fieldByName("OPISNUMERU").setAsString("/A");
  kalendarz(core::Date::fromYmd(2012, 2, 5));
  okno.KalendarzClick(0);
  ui::press(*okno.KlawDobrze);

  EXPECT_TRUE(okno.TabelaDokument->isEnabled());
  EXPECT_FALSE(okno.GrupaWydruku->isHidden());
  // The counterparty's second address line is the header's first one.
  EXPECT_EQ(naglowek("ADRES1"), "B-ulica");
  EXPECT_EQ(naglowek("ADRES2"), "A-miasto");
  EXPECT_EQ(naglowek("NRKONTRAH"), "7");
  EXPECT_EQ(naglowek("KODKRAJU"), "PL");
  EXPECT_EQ(naglowek("WYSTAWIONO"), "05-02-2012");

  const Wiersz m = wierszFaktury(BazyKsiega->bMiesiac, 12);
  const std::pair<const char*, const char*> miesiac[] = {{"Kontrahent", "Kowalski Jan Usługi"},
                                                         {"Adres", "00-001 B-ulica A-miasto"},
                                                         {"NrKontrah", "7"},
                                                         {"NrNip", "5250000000"},
                                                         {"Zdarzenie", "Sprzedaż  13/A"},
                                                         {"Nr_Faktury", "13/A"},
                                                         {"Nr_Wlasny", "13/A"},
                                                         {"Wystawiono", "05-02-2012"},
                                                         {"Ksiegowano", "05-02-2012"},
                                                         {"Sprzedano", "15-02-2012"}};
  for (const auto& [pole, wartosc] : miesiac) EXPECT_EQ(m.at(pole), wartosc) << pole;
  // Amounts and register codes stay.
  for (const char* pole : {"Kwota_N7", "Kwota_V7", "Kwota_BRUT", "Platnosc_K", "Rejestr_KP",
                           "Rejestr_TN", "System_Kpr"})
    EXPECT_EQ(m.at(pole), miesiacPrzed.at(pole)) << pole;

  const Wiersz r = wierszFaktury(BazyFaktura->bRozrachunki, 12);
  const std::pair<const char*, const char*> rozrachunek[] = {
      {"Nazwa0", "KOWAL"},          {"Kontrahent", "Kowalski Jan Usługi"},
      {"Nr_Faktury", "13/A"},       {"Zdarzenie", "Sprzedaż  13/A"},
      {"Wystawiono", "05-02-2012"}, {"Adres", "00-001 B-ulica A-miasto"}};
  for (const auto& [pole, wartosc] : rozrachunek) EXPECT_EQ(r.at(pole), wartosc) << pole;
  for (const char* pole : {"Kwota_WN", "Kwota_MA", "Platnosc_K"})
    EXPECT_EQ(r.at(pole), rozPrzed.at(pole)) << pole;
}

TEST_F(OknoArchiwum, RezygnacjaIPoprawkaFakturySpozaMiesiaca) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(1);
  okno.klawPoprawClick();
  kalendarz(core::Date::fromYmd(2012, 3, 1));
  okno.KalendarzClick(1);
  EXPECT_EQ(naglowek("SPRZEDANO"), "01-03-2012");
  ui::press(*okno.KlawRezygnuj);
  EXPECT_EQ(naglowek("SPRZEDANO"), "16-01-2012");
  EXPECT_TRUE(okno.TabelaDokument->isEnabled());

  // Invoice 9 stands in another month: only its open item follows the header.
  naFakture(9);
  okno.klawPoprawClick();
  BazyFaktura->bFakNagArch.fieldByName("NAZWA1").setAsString("Sklep DELTA");
  driver.onMessage(kNieMaWRejestrze, ui::mrOk, 1);
  ui::press(*okno.KlawDobrze);
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kNieMaWRejestrze});
  EXPECT_EQ(wierszFaktury(BazyFaktura->bRozrachunki, 9).at("Kontrahent"), "Sklep DELTA");

  // Closing the window while the header is corrected gives the correction up.
  driver.onForm<TArchiwumFaktur_Przegladanie>(
      [](TArchiwumFaktur_Przegladanie& f) {
        f.klawPoprawClick();
        BazyFaktura->bFakNagArch.fieldByName("NAZWA1").setAsString("Sklep EPSILON");
        f.closeForm();
      },
      1);
  okno.showModal();
  EXPECT_EQ(BazyFaktura->bFakNagArch.state(), db::DataSetState::Browse);
  EXPECT_EQ(naglowek("NAZWA1"), "Sklep DELTA");
}

TEST_F(OknoArchiwum, DofinansowanieReszta) {
  const struct {
    const char *brutto, *finanse, *opFinanse, *nabywca, *oczekiwane;
  } przypadki[] = {{"1000", "600", "200", "150", "50"},
                   {"100", "80", "30", "10", "-20"},
                   {"100", "10,005", "0", "0", "89,99"}};
  db::Table& n = BazyFaktura->bFakNagArch;
  naFakture(1);
  n.edit();
  for (const auto& p : przypadki) {
    n.fieldByName("KWOTA_BBR").setAsString(p.brutto);
    n.fieldByName("KWFINANSE").setAsString(p.finanse);
    n.fieldByName("OPFINANSE").setAsString(p.opFinanse);
    n.fieldByName("KWNABYWCA").setAsString(p.nabywca);
    przeliczDofinansowanie(n);
    EXPECT_EQ(n.fieldByName("OPNABYWCA").asCurrency(), c(p.oczekiwane)) << p.finanse;
  }
  n.cancel();
}

TEST_F(OknoArchiwum, SzukanieWNumerzeINazwieNabywcy) {
  const struct {
    const char* tekst;
    std::vector<int> kolejne;  // Enter, then every space; 0: " KONIEC TABELI"
  } przypadki[] = {{"alfa", {1, 5, 11, 0}},
                   {"NOWAK", {12, 0}},
                   {"7/fv", {7, 0}},
                   {"gotowkowy", {7, 0}},
                   {"Omega", {0}}};
  TArchiwumFaktur_Przegladanie okno;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    BazyFaktura->bFakNagArch.first();
    okno.Edit1->clear();
    ui::typeText(*okno.Edit1, p.tekst);
    for (std::size_t i = 0; i < p.kolejne.size(); ++i) {
      if (i == 0)
        ui::pressKey(*okno.Edit1, Qt::Key_Return);
      else
        ui::pressKey(*okno.Edit1, Qt::Key_Space, Qt::NoModifier, " ");
      if (p.kolejne[i] == 0) {
        EXPECT_EQ(okno.Edit1->text().toStdString(), " KONIEC TABELI");
      } else {
        EXPECT_EQ(BazyFaktura->bFakNagArch.fieldByName("SYSTEM_NR").asInteger(), nr[p.kolejne[i]]);
      }
    }
  }
  // A letter in the header grid becomes the search text.
  okno.Edit1->setText("xyz");
  ui::pressKey(*okno.TabelaDokument, Qt::Key_N, Qt::NoModifier, "n");
  EXPECT_EQ(okno.Edit1->text().toStdString(), "N");
}

TEST_F(OknoArchiwum, WydrukPonownyZapisujeZnakIStronyJakoObrazy) {
  const std::string eksport = katalog.subfolder("eksport") + "/";
  ustawKonfig({{"Path4", eksport}});
  MKsiega().formatPlikuGraficznego = "2";
  const struct {
    const char* przycisk;
    core::Date data;  // the duplicate's date dialog: empty = cancelled
    const char* znak;
    const char* litera;
  } przypadki[] = {{"Oryginał", {}, "ORYGINAŁ", "O"},
                   {"Kopia", {}, "KOPIA", "K"},
                   {"DUPLIKAT", core::Date::fromYmd(2026, 12, 14), "X14-12-2026", "D"},
                   {"DUPLIKAT", {}, "DUPLIKAT", "D"},
                   {"BEZ OPISU", {}, "", "P"}};
  TArchiwumFaktur_Przegladanie okno;
  okno.drukCzyGrafika->button(1)->setChecked(true);
  naFakture(1);
  const Wiersz miesiacPrzed = wierszFaktury(BazyKsiega->bMiesiac, 1);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.przycisk) + " " + p.znak);
    driver.clearRecords();
    if (std::string(p.przycisk) == "DUPLIKAT") kalendarz(p.data);
    const std::string baza = eksport + "Faktura1-1FV2012-" + p.litera;
    const std::string komunikat =
        "Faktura numer  \"1/FV/2012\" została zapisana w pliku \"" + baza + "\"";
    driver.onMessage(komunikat, ui::mrOk, 1);
    okno.BitBtn3Click(p.przycisk);
    EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{komunikat});
    EXPECT_EQ(naglowek("ORYGIKOPIA"), p.znak);
    EXPECT_TRUE(core::fileExists(baza + ".jpg"));
  }
  EXPECT_EQ(wierszFaktury(BazyKsiega->bMiesiac, 1), miesiacPrzed);

  // On the printer: the job title is the clean number and the letter; the co-financed layout
  // stores the button's caption.
  std::vector<std::string> tytuly;
  const auto poprzedni = wydrukArchiwumFaktur;
  wydrukArchiwumFaktur = [&](rep::Report& r, const std::string&) {
    tytuly.push_back(r.title);
    return true;
  };
  okno.drukCzyGrafika->button(0)->setChecked(true);
  okno.BitBtn3Click("Kopia");
  okno.BitBtn6Click("DUPLIKAT");
  EXPECT_EQ(naglowek("ORYGIKOPIA"), "DUPLIKAT");
  okno.BitBtn6Click("BEZ OPISU");
  EXPECT_EQ(naglowek("ORYGIKOPIA"), "");
  wydrukArchiwumFaktur = poprzedni;
  ASSERT_EQ(tytuly.size(), 3u);
  EXPECT_EQ(tytuly[0], "1FV2012K");
}

// The dated duplicate prints the word and its date where the mark stands, not the stored text.
TEST_F(OknoArchiwum, DuplikatDrukujeSlowoIDate) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(1);
  std::vector<rep::Document> strony;
  const auto poprzedni = wydrukArchiwumFaktur;
  wydrukArchiwumFaktur = [&](rep::Report& r, const std::string&) {
    strony.push_back(r.prepare());
    return true;
  };
  kalendarz(core::Date::fromYmd(2026, 1, 15));
  okno.BitBtn3Click("DUPLIKAT");
  wydrukArchiwumFaktur = poprzedni;
  EXPECT_EQ(naglowek("ORYGIKOPIA"), "X15-01-2026");
  ASSERT_EQ(strony.size(), 1u);
  const rep::Page& s = strony[0].pages.at(0);
  const rep::PageItem* znak = s.itemNamed("OrygiKopia");
  ASSERT_NE(znak, nullptr);
  EXPECT_EQ(znak->text, "DUPLIKAT z dnia 15-01-2026");
  // The mark stands 20 pixels under the title.
  EXPECT_NEAR(znak->box.top - s.itemNamed("Tytul")->box.top, 20, 0.01);
  EXPECT_TRUE(s.findTexts("X15-01-2026").empty());
}

// The amount to pay of a currency invoice is labelled with its currency, in the grid and in
// the header panel; a złoty invoice's stays as it was.
TEST_F(OknoArchiwum, KwotaFakturyWWalucieZJejSymbolem) {
  TArchiwumFaktur_Przegladanie okno;
  okno.show();
  auto* waluta = okno.findChild<ui::DBLabel*>("WalutaKwoty");
  ASSERT_NE(waluta, nullptr);
  ui::DataSetModel& m = okno.TabelaDokument->gridModel();
  ASSERT_EQ(m.columns().at(2).field, "KWOTA_BBR");
  const struct {
    int faktura;
    const char* kwota;
    const char* waluta;
  } przypadki[] = {{4, "123,00 EUR", " EUR "}, {1, "24,60", " zł "}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.faktura);
    naFakture(p.faktura);
    const int wiersz = m.currentRow();
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(m.data(m.index(wiersz, 2), Qt::DisplayRole).toString().toStdString(), p.kwota);
    EXPECT_EQ(waluta->text().toStdString(), p.waluta);
  }
}

TEST_F(OknoArchiwum, PusteArchiwumNicNieRobi) {
  db::Table& n = BazyFaktura->bFakNagArch;
  n.setFilter("NRKONTRAH=99");
  n.setFiltered(true);
  TArchiwumFaktur_Przegladanie okno;
  ASSERT_TRUE(n.isEmpty());
  // No question, no picker, no dialog, no printout.
  okno.KlawUsunClick();
  okno.NowyClick();
  okno.PoprawClick();
  okno.UsunClick();
  okno.klawPoprawClick();
  okno.BitBtn3Click("Oryginał");
  okno.BitBtn6Click("KOPIA");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(driver.formsShown().empty());
  EXPECT_TRUE(okno.TabelaDokument->isEnabled());
  ui::typeText(*okno.Edit1, "alfa");
  ui::pressKey(*okno.Edit1, Qt::Key_Return);
  EXPECT_EQ(okno.Edit1->text().toStdString(), " KONIEC TABELI");
  n.setFiltered(false);
  n.setFilter({});
}

TEST_F(OknoArchiwum, PoprawionyNaglowekZostajeGdyKsiegiSaZajete) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(2);
  const Wiersz miesiacPrzed = wierszFaktury(BazyKsiega->bMiesiac, 2);
  // A whole-table rewrite elsewhere holds the month table.
  db::Table inny("inny");
  inny.setFolder(BazyKsiega->bMiesiac.folder());
  inny.setTableName(BazyKsiega->bMiesiac.tableName());
  inny.setExclusive(true);
  inny.open();
  okno.klawPoprawClick();
  BazyFaktura->bFakNagArch.fieldByName("NAZWA1").setAsString("Sklep OMEGA");
  driver.onMessage(kTabeleNaglowkaNiedostepne, ui::mrOk, 1);
  ui::press(*okno.KlawDobrze);
  inny.close();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kTabeleNaglowkaNiedostepne});
  EXPECT_EQ(naglowek("NAZWA1"), "Sklep OMEGA");
  EXPECT_EQ(wierszFaktury(BazyKsiega->bMiesiac, 2), miesiacPrzed);
  EXPECT_EQ(wierszFaktury(BazyFaktura->bRozrachunki, 2).at("Kontrahent"), "Sklep BETA");
}

}  // namespace
}  // namespace faktury_test
