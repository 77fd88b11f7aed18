// Registering the documents of the month through the forms, as a user does: the menu command,
// the document grid and the editor, scripted by the forms test driver on a fixture company.
#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/hasla.h"
#include "app/xK_sKale.h"
#include "app/xM_hOkr.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "kartoteki_pomoc.h"
#include "ledger/eM_eMies.h"
#include "ledger/eM_gMies.h"
#include "ledger/kK_sKont.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/polecenia_ksiegi.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/qt_text.h"

namespace dokumenty_formularze_test {

namespace {

using Edytor = TBazaMiesiac_Edycja;
using Tabela = TBazaMiesiac_Tabela;

core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

// The editor as the user has it: its window active (again, after a picker or a message), so
// the focus moving between its boxes is seen by them.
void aktywny(Edytor& e) {
  e.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(e.isActiveWindow());
}

// The amount a month row holds in the file (an empty field is 0).
core::Currency kwotaWPliku(const std::string& tekst) {
  return tekst.empty() ? core::Currency() : zl(tekst.c_str());
}

// Types over what the box shows, as a user who selected it does.
void wpisz(QLineEdit& pole, const std::string& tekst) {
  pole.selectAll();
  ui::typeText(pole, tekst);
}

class Dokumenty : public kartoteki_test::FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    MKsiega().uprawnieniaOperatora = std::string(21, 'T');
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 3, 10);
    utworzKontrahent_Szukaj();
  }
  void TearDown() override {
    zwolnijKontrahent_Szukaj();
    FirmaTestowa::TearDown();
  }
  // A typical entry with the given fields, appended to its card file.
  static void dodajZdarzenie(std::initializer_list<std::pair<const char*, const char*>> pola) {
    db::Table& z = BazyKsiega->bZdarzenia;
    z.open();
    z.append();
    for (auto [pole, wartosc] : pola) z.fieldByName(pole).setAsString(wartosc);
    z.post();
    z.close();
  }
  // The typical-entry picker, the next `ile` times it is shown, takes the first entry.
  void wybieraPierwszeZdarzenie(int ile) {
    driver.onForm<TSzukaj_ZdarzenGospodarczych>(
        [](TSzukaj_ZdarzenGospodarczych& s) {
          BazyKsiega->bZdarzenia.first();
          ui::press(*s.KlawZatwierdz);
        },
        ile);
  }

  // A sale of `netto` at the basic rate, marked unpaid, saved through the grid's "- Nowy".
  void nowaSprzedazNiezaplacona(const std::string& numer, const std::string& netto) {
    driver.onForm<Edytor>(
        [numer, netto](Edytor& e) {
          wpisz(*e.DBEdit5, numer);
          ui::press(*e.DBRadioGroup1->item(0));
          wpisz(*e.PolaVat[0], netto);
          e.opuszczonoPoleVat(0);
          ui::press(*e.DBCheckBox3);
          ui::press(*e.KlawDalej);
        },
        1);
    driver.onForm<Edytor>([](Edytor& e) { ui::press(*e.KlawRezygnuj); }, 1);
    wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  }
  // Runs the menu command with the grid doing `skrypt`, then closes the grid.
  void wGridzie(std::function<void(Tabela&)> skrypt) {
    driver.onForm<Tabela>(
        [skrypt](Tabela& t) {
          skrypt(t);
          t.setModalResult(ui::mrCancel);
        },
        1);
    MRejestracjaDokumentowClick();
  }
  // One document as the editor's script fills it: number, register kind (radio item), net of
  // slot 1, and the button that saves it.
  static void wypelnij(Edytor& e, const std::string& numer, int rejestr, const std::string& netto,
                       QPushButton* Edytor::*przycisk) {
    wpisz(*e.DBEdit5, numer);
    ui::press(*e.DBRadioGroup1->item(rejestr));
    if (!netto.empty()) {
      EXPECT_TRUE(e.PolaVat[0]->isEnabled());
      wpisz(*e.PolaVat[0], netto);
      EXPECT_EQ(e.PolaVat[0]->text().toStdString(), netto);
      EXPECT_EQ(BazyKsiega->bMiesiac.fieldByName("KWOTA_N22").asString(), netto);
      e.opuszczonoPoleVat(0);
    }
    ui::press(*(e.*przycisk));
  }
  std::vector<std::string> miesiac(const std::string& pole) { return kolumna("MAR2012.dBF", pole); }
  core::Currency rok(const std::string& pole) {
    db::Table t;
    t.setFolder(program);
    t.setTableName("ROK2012.dBF");
    t.open();
    t.setRecNo(3);
    const core::Currency k = t.fieldByName(pole).asCurrency();
    t.close();
    return k;
  }
  long long licznik() { return std::stoll(kolumna("KONFIG.dBF", "SYSTEM_NR").at(0)); }
  void ustawKonfig(const char* pole, const std::string& wartosc) {
    db::Table t;
    t.setFolder(program);
    t.setTableName("KONFIG.dBF");
    t.open();
    t.edit();
    t.fieldByName(pole).setAsString(wartosc);
    t.post();
    t.close();
  }
};

TEST_F(Dokumenty, TrzyDokumentyDostajaKolejneNumery) {
  const long long przed = licznik();
  driver.onForm<Edytor>([](Edytor& e) { wypelnij(e, "FV 1", 0, "100", &Edytor::KlawDalej); }, 1);
  driver.onForm<Edytor>([](Edytor& e) { wypelnij(e, "FV 2", 0, "100", &Edytor::KlawDalej); }, 1);
  driver.onForm<Edytor>([](Edytor& e) { wypelnij(e, "FV 3", 0, "100", &Edytor::KlawDobrze); }, 1);
  driver.onMessage("Czy zapamiętać księgowany dokument ?", ui::mrYes);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_EQ(miesiac("SYSTEM_NR"),
            (std::vector<std::string>{std::to_string(przed), std::to_string(przed + 1),
                                      std::to_string(przed + 2)}));
  EXPECT_EQ(licznik(), przed + 3);
  EXPECT_EQ(miesiac("KWOTA_N22"), (std::vector<std::string>{"100", "100", "100"}));
  EXPECT_EQ(miesiac("SYSTEM_KPR"), (std::vector<std::string>{"", "", ""}));  // 0
  EXPECT_EQ(rok("KWOTA_N22"), zl("300"));
  EXPECT_EQ(rok("KWOTA_V22"), zl("69"));
  // Only " &Zatwierdź" asked; the default button of its question is Yes.
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].defaultButton, ui::mrYes);

  // " &Rezygnuj" on a new empty row leaves no row behind.
  driver.onForm<Edytor>([](Edytor& e) { ui::press(*e.KlawRezygnuj); }, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_EQ(miesiac("SYSTEM_NR").size(), 3u);
  EXPECT_EQ(licznik(), przed + 3);
}

TEST_F(Dokumenty, DataKsiegowaniaPodpowiadanaZPoprzedniego) {
  for (const char* ustaw : {"P", "B"}) {
    SCOPED_TRACE(ustaw);
    ustawKonfig("USTAW_DATE", ustaw);
    std::string drugaData;
    driver.onForm<Edytor>(
        [](Edytor& e) {
          EXPECT_EQ(e.DBEdit23->link().field()->asString(), "10-03-2012");
          wpisz(*e.DBEdit23, "");
          e.DBEdit23->link().field()->setAsString("05-03-2012");
          wypelnij(e, "A", 2, "", &Edytor::KlawDalej);
        },
        1);
    driver.onForm<Edytor>(
        [&drugaData](Edytor& e) {
          drugaData = e.DBEdit23->link().field()->asString();
          ui::press(*e.KlawRezygnuj);
        },
        1);
    wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
    EXPECT_EQ(drugaData, std::string(ustaw) == "P" ? "05-03-2012" : "10-03-2012");
  }
}

TEST_F(Dokumenty, UsuniecieIPowtorzenieTrzymajaWierszRoku) {
  driver.onForm<Edytor>([](Edytor& e) { wypelnij(e, "FV 12", 0, "100", &Edytor::KlawDalej); }, 1);
  driver.onForm<Edytor>(
      [](Edytor& e) {
        wpisz(*e.DBEdit5, "PAR 7");
        ui::press(*e.DBRadioGroup2->item(0));  // ledger, no VAT register
        wpisz(*e.DBEdit30, "40");
        ui::press(*e.KlawDalej);
      },
      1);
  driver.onForm<Edytor>([](Edytor& e) { ui::press(*e.KlawRezygnuj); }, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_EQ(rok("WYDATKI3"), zl("40"));

  driver.onMessage("Czy usunąć dokument numer \"PAR 7\" ?", ui::mrYes);
  wGridzie([](Tabela& t) {
    BazyKsiega->bMiesiac.last();
    t.wzor->runCommand("KlawUsun");
    // Repeat the VAT document that is left.
    BazyKsiega->bMiesiac.first();
    t.wzor->runCommand("KlawPowtorz");
  });
  EXPECT_EQ(driver.messages().at(0).defaultButton, ui::mrYes);
  EXPECT_EQ(miesiac("NR_FAKTURY"), (std::vector<std::string>{"FV 12", "FV 12"}));
  const auto numery = miesiac("SYSTEM_NR");
  EXPECT_NE(numery[0], numery[1]);
  EXPECT_EQ(miesiac("SYSTEM_KPR"), (std::vector<std::string>{"", ""}));  // 0
  EXPECT_EQ(miesiac("PLATNOSC_T"), (std::vector<std::string>{"_", "_"}));
  EXPECT_EQ(miesiac("KSIEGOWANO")[1], "10-03-2012");
  EXPECT_EQ(rok("WYDATKI3"), zl("0"));
  EXPECT_EQ(rok("KWOTA_N22"), zl("200"));
  EXPECT_EQ(rok("KWOTA_V22"), zl("46"));
}

TEST_F(Dokumenty, RozrachunekIdzieZaZnacznikiemNiezaplaconego) {
  driver.onForm<Edytor>(
      [](Edytor& e) {
        ASSERT_TRUE(e.Panel4->isVisibleTo(&e));
        wpisz(*e.DBEdit5, "FZ 9");
        ui::press(*e.DBRadioGroup1->item(1));  // purchase
        wpisz(*e.PolaVat[0], "1000");
        e.opuszczonoPoleVat(0);
        ui::press(*e.DBCheckBox3);
        EXPECT_EQ(e.DB_AnalizaPlatnosci->itemIndex(), 2);  // "A"
        EXPECT_EQ(e.DBEdit32->link().field()->asString(), "10-03-2012");
        EXPECT_EQ(e.DBEdit31->link().field()->asCurrency(), zl("1230"));
        ui::press(*e.KlawDalej);
      },
      1);
  driver.onForm<Edytor>([](Edytor& e) { ui::press(*e.KlawRezygnuj); }, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_EQ(kolumna("Roz2012.dbf", "KWOTA_MA"), (std::vector<std::string>{"1230"}));
  EXPECT_EQ(kolumna("Roz2012.dbf", "REJESTR_SZ"), (std::vector<std::string>{"Z"}));

  // Clearing the flag neutralises the item.
  driver.onForm<Edytor>(
      [](Edytor& e) {
        ui::press(*e.DBCheckBox3);
        EXPECT_EQ(e.DB_AnalizaPlatnosci->itemIndex(), 0);  // "B"
        ui::press(*e.KlawDobrze);
      },
      1);
  driver.onMessage("Czy zapamiętać", ui::mrYes);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawPopraw"); });
  EXPECT_EQ(kolumna("Roz2012.dbf", "KWOTA_MA"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(kolumna("Roz2012.dbf", "PLATNOSC_K"), (std::vector<std::string>{"0"}));
}

// The open-item table stays open from the form's first save until the form closes, so the
// next saves find their item through its tag of numbers: the second save of one form brings
// the item it finds there in line, and the form leaves the table closed.
TEST_F(Dokumenty, RozrachunkiOtwarteOdPierwszegoZapisuDoZamknieciaFormularza) {
  driver.onForm<Edytor>(
      [](Edytor& e) {
        wpisz(*e.DBEdit5, "FZ 11");
        ui::press(*e.DBRadioGroup1->item(1));  // purchase
        wpisz(*e.PolaVat[0], "1000");
        e.opuszczonoPoleVat(0);
        ui::press(*e.DBCheckBox3);
        ui::press(*e.KlawDobrze);
      },
      1);
  driver.onForm<Edytor>(
      [](Edytor& e) {
        wpisz(*e.DBEdit31, "2460");  // the amount to pay
        ui::press(*e.KlawDobrze);
      },
      1);
  driver.onMessage("Czy zapamiętać", ui::mrYes);
  bool otwartaPoPierwszym = false;
  wGridzie([&](Tabela& t) {
    t.wzor->runCommand("KlawNowy");
    otwartaPoPierwszym = BazyFaktura->bRozrachunki.active();
    t.wzor->runCommand("KlawPopraw");
  });
  EXPECT_TRUE(otwartaPoPierwszym);
  EXPECT_FALSE(BazyFaktura->bRozrachunki.active());
  EXPECT_EQ(kolumna("Roz2012.dbf", "KWOTA_MA"), (std::vector<std::string>{"2460"}));
  EXPECT_EQ(kolumna("Roz2012.dbf", "NR_FAKTURY"), (std::vector<std::string>{"FZ 11"}));
}

TEST_F(Dokumenty, UsuniecieStajeGdyRozrachunkuNieMoznaZmienic) {
  nowaSprzedazNiezaplacona("FS 4", "100");
  ASSERT_EQ(kolumna("Roz2012.dbf", "KWOTA_WN"), (std::vector<std::string>{"123"}));

  db::Table inny;
  inny.setFolder(program);
  inny.setTableName("Roz2012.dbf");
  inny.setExclusive(true);
  inny.open();
  driver.onMessage("Czy usunąć dokument", ui::mrYes);
  driver.onMessage("nie został usunięty", ui::mrOk, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawUsun"); });
  inny.close();
  EXPECT_EQ(miesiac("NR_FAKTURY"), (std::vector<std::string>{"FS 4"}));
  EXPECT_EQ(rok("KWOTA_N22"), zl("100"));
  EXPECT_EQ(kolumna("Roz2012.dbf", "KWOTA_WN"), (std::vector<std::string>{"123"}));
  EXPECT_NE(driver.messageTexts().back().find("( rozrachunki ) jest niedostępna"),
            std::string::npos);

  // Once the table is free, the deletion neutralises the item and the row goes.
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawUsun"); });
  EXPECT_TRUE(miesiac("NR_FAKTURY").empty());
  EXPECT_EQ(rok("KWOTA_N22"), zl("0"));
  EXPECT_EQ(kolumna("Roz2012.dbf", "KWOTA_WN"), (std::vector<std::string>{"0"}));
}

// A document paid in part is not deleted into a negative open item: the deletion names the
// payments and stays until they are removed; then it goes and its item is neutralised.
TEST_F(Dokumenty, UsuniecieZaplaconegoCzekaNaUsuniecieZaplat) {
  nowaSprzedazNiezaplacona("FS 5", "10000");
  ASSERT_EQ(kolumna("Roz2012.dbf", "KWOTA_WN"), (std::vector<std::string>{"12300"}));
  const long long numer = std::stoll(miesiac("SYSTEM_NR").at(0));
  db::Table& kasa = BazyPlatnosci->bKasa;
  kasa.open();
  kasa.append();
  kasa.fieldByName("REJESTR_SZ").setAsString("S");
  kasa.fieldByName("SYSTEM_NR1").setAsInteger(numer);
  kasa.fieldByName("ZAPLATA1").setAsCurrency(zl("5000"));
  kasa.post();
  kasa.close();
  driver.onMessage("ma zapłaty", ui::mrOk, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawUsun"); });
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_EQ(driver.messageTexts()[0],
            "Dokument numer \"FS 5\" ma zapłaty w module \"Płatności\" (5 000,00 zł).\n"
            "Usunięty, zostawiłby ujemny rozrachunek: usuń najpierw jego zapłaty, a potem "
            "dokument.\nDokument nie został usunięty !");
  EXPECT_EQ(miesiac("NR_FAKTURY"), (std::vector<std::string>{"FS 5"}));
  EXPECT_EQ(kolumna("Roz2012.dbf", "KWOTA_WN"), (std::vector<std::string>{"12300"}));

  kasa.open();
  kasa.first();
  kasa.remove();
  kasa.close();
  driver.onMessage("Czy usunąć dokument numer \"FS 5\"", ui::mrYes, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawUsun"); });
  EXPECT_TRUE(miesiac("NR_FAKTURY").empty());
  EXPECT_EQ(kolumna("Roz2012.dbf", "KWOTA_WN"), (std::vector<std::string>{"0"}));
}

TEST_F(Dokumenty, SzukanieWGridzie) {
  db::Table& m = BazyKsiega->bMiesiac;
  m.open();
  for (const char* numer : {"FV 1", "FV 12/2012", "FV 3", "KP 112"}) {
    m.append();
    m.fieldByName("NR_FAKTURY").setAsString(numer);
    m.post();
  }
  m.close();
  wGridzie([](Tabela& t) {
    db::DataSet& d = BazyKsiega->bMiesiac;
    QLineEdit* szukaj = t.wzor->searchBox();
    szukaj->setText("12");
    ui::pressKey(*szukaj, Qt::Key_Return);
    EXPECT_EQ(d.fieldByName("NR_FAKTURY").asString(), "FV 12/2012");
    szukaj->setText("12");
    ui::pressKey(*szukaj, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(d.fieldByName("NR_FAKTURY").asString(), "KP 112");
    ui::pressKey(*szukaj, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(szukaj->text().toStdString(), " KONIEC TABELI");
    // A letter typed in the list starts a new search text.
    ui::pressKey(*t.TabelaDokument, Qt::Key_K, Qt::NoModifier, "k");
    EXPECT_EQ(szukaj->text().toStdString(), "K");
  });
}

TEST_F(Dokumenty, KontrahentWgNipLubNazwyIZPickera) {
  dodajKontrahentow({{"KOWAL", "526-000-12-46", 7, "Jan Kowal"}, {"NOWAK", "725-100-00-00", 9}});
  {
    db::Table& k = BazyKsiega->bKontrahent;
    k.first();
    k.edit();
    k.fieldByName("NR_FAKTURY").setAsString("FV/");
    k.fieldByName("KODPOCZ").setAsString("30-001");
    k.fieldByName("ADRES1").setAsString("ul. Długa 1");
    k.fieldByName("ADRES2").setAsString("Kraków");
    k.post();
    k.close();
  }
  driver.onForm<TKontrahent_Szukaj>(
      [](TKontrahent_Szukaj& s) {
        // The picker starts searching at the name typed in the NIP box.
        EXPECT_EQ(MKsiega().parametrOkna, "REJESTRACJANOW");
        BazyKsiega->bKontrahent.locate("NRKONTRAH", {db::Value(9LL)});
        ui::press(*s.KlawZatwierdz);
      },
      1);
  driver.onForm<Edytor>(
      [](Edytor& e) {
        db::DataSet& m = BazyKsiega->bMiesiac;
        e.DBEdit9->setText("5260001246");
        e.DBEdit9Enter();
        EXPECT_EQ(m.fieldByName("NRKONTRAH").asInteger(), 7);
        EXPECT_EQ(m.fieldByName("KONTRAHENT").asString(), "Jan Kowal");
        EXPECT_EQ(m.fieldByName("ADRES").asString(), "30-001 Kraków ul. Długa 1");
        EXPECT_EQ(m.fieldByName("NR_FAKTURY").asString(), "FV/");
        e.DBEdit9->setText("nowak");
        e.DBEdit9Enter();
        EXPECT_EQ(m.fieldByName("NRKONTRAH").asInteger(), 9);
        e.DBEdit9->setText("now");
        e.DBEdit9Enter();
        EXPECT_EQ(m.fieldByName("NRKONTRAH").asInteger(), 9);
        ui::press(*e.KlawSzukaj);
        EXPECT_EQ(m.fieldByName("NRKONTRAH").asInteger(), 9);
        EXPECT_EQ(MKsiega().parametrOkna, "REJESTRACJA");
        ui::press(*e.KlawRezygnuj);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
}

// A NIP typed into the shown editor and left with Tab takes its counterparty as Enter does
// (the focus goes on to the document number); one no counterparty has leaves the picker to
// start at it; a box passed through without a change leaves the document's counterparty.
TEST_F(Dokumenty, KontrahentWgNipPoTabulatorze) {
  dodajKontrahentow({{"KOWAL", "526-000-12-46", 7, "Jan Kowal"}, {"NOWAK", "725-100-00-00", 9}});
  driver.onForm<Edytor>(
      [](Edytor& e) {
        db::DataSet& m = BazyKsiega->bMiesiac;
        QApplication::setActiveWindow(&e);
        QApplication::processEvents();
        const auto wpiszITab = [&](const char* nip) {
          e.DBEdit9->setFocus();
          QApplication::processEvents();
          ui::typeText(*e.DBEdit9, nip);
          ui::pressKey(*e.DBEdit9, Qt::Key_Tab);
          QApplication::processEvents();
        };
        wpiszITab("526-000-12-46");
        EXPECT_EQ(m.fieldByName("NRKONTRAH").asInteger(), 7);
        EXPECT_EQ(m.fieldByName("KONTRAHENT").asString(), "Jan Kowal");
        EXPECT_EQ(e.focusWidget(), static_cast<QWidget*>(e.DBEdit5));
        m.fieldByName("KONTRAHENT").setAsString("Jan Kowal, oddział");
        e.DBEdit9->setFocus();
        QApplication::processEvents();
        ui::pressKey(*e.DBEdit9, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(m.fieldByName("KONTRAHENT").asString(), "Jan Kowal, oddział");
        e.DBEdit9->clear();
        wpiszITab("nowy");
        EXPECT_EQ(m.fieldByName("NRKONTRAH").asInteger(), 7);
        EXPECT_EQ(MKsiega().parametrOkna, "REJESTRACJANOWY");
        ui::press(*e.KlawRezygnuj);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
}

TEST_F(Dokumenty, ZdarzenieGospodarczeUstawiaDokumentIUdzialVat) {
  dodajZdarzenie({{"ZDARZENIE", "Paliwo"},
                  {"REJESTR_SZ", "Z"},
                  {"REJESTR_KP", "K"},
                  {"TYPOPISVAT", "T"},
                  {"POZYCJA_KP", "W3"},
                  {"REJESTR_TN", "N"},
                  {"VAT_KOSZTY", "1"}});
  wybieraPierwszeZdarzenie(1);
  driver.onForm<TSzukaj_ZdarzenGospodarczych>(ui::mrCancel, 1);
  driver.onForm<Edytor>(
      [](Edytor& e) {
        db::DataSet& m = BazyKsiega->bMiesiac;
        ui::press(*e.KlawOpis);
        EXPECT_TRUE(e.wybranoZdarzenie)
            << ::testing::PrintToString(ui::TestDriver::active()->formsShown());
        EXPECT_EQ(m.fieldByName("ZDARZENIE").asString(), "Paliwo");
        EXPECT_EQ(m.fieldByName("REJESTR_SZ").asString(), "Z");
        EXPECT_EQ(m.fieldByName("REJESTR_TN").asString(), "N");
        EXPECT_TRUE(e.PolaVat[0]->isEnabled());
        EXPECT_TRUE(e.DBEdit30->isEnabled());
        EXPECT_FALSE(e.DBEdit24->isEnabled());
        wpisz(*e.PolaVat[0], "100");
        e.opuszczonoPoleVat(0);
        EXPECT_EQ(m.fieldByName("KWOTA_N22").asCurrency(), zl("50"));
        EXPECT_EQ(m.fieldByName("KWOTA_V22").asCurrency(), zl("11,5"));
        EXPECT_EQ(m.fieldByName("KWOTA_NBR").asCurrency(), zl("61,5"));
        EXPECT_EQ(m.fieldByName("WYDATKI3").asCurrency(), zl("111,5"));
        // A cancelled picker forgets the entry: the VAT is deducted in full again.
        ui::press(*e.KlawOpis);
        EXPECT_FALSE(e.wybranoZdarzenie);
        wpisz(*e.PolaVat[0], "100");
        e.opuszczonoPoleVat(0);
        EXPECT_EQ(m.fieldByName("KWOTA_V22").asCurrency(), zl("23"));
        EXPECT_EQ(m.fieldByName("KWOTA_NBR").asCurrency(), zl("0"));
        ui::press(*e.KlawRezygnuj);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
}

// The deductible share of a typical entry applies to the net amount typed, once: the amounts
// after Enter or Tab are the share of what was typed, leaving the box again unchanged keeps
// them, and the saved row holds them.
TEST_F(Dokumenty, UdzialVatRazZWpisanejKwoty) {
  struct Przypadek {
    const char* udzial;
    int slot;  // 0: 23 %, 1: 8 %
    const char* wpisana;
    int klawisz;  // leaving the box the first time
    const char *netto, *vat, *nbr, *nettoRazem, *brutto;
  };
  const Przypadek przypadki[] = {
      {"1", 0, "200", Qt::Key_Return, "100", "23", "123", "223", "246"},
      {"1", 0, "100", Qt::Key_Tab, "50", "11,5", "61,5", "111,5", "123"},
      {"2", 0, "100", Qt::Key_Return, "100", "23", "0", "100", "123"},
      {"0", 0, "100", Qt::Key_Tab, "0", "0", "123", "123", "123"},
      {"2", 1, "100", Qt::Key_Tab, "100", "8", "0", "100", "108"},
      {"1", 1, "100", Qt::Key_Return, "50", "4", "54", "104", "108"},
      {"0", 1, "100", Qt::Key_Tab, "0", "0", "108", "108", "108"},
  };
  dodajZdarzenie(
      {{"ZDARZENIE", "Samochód"}, {"REJESTR_SZ", "Z"}, {"REJESTR_KP", "_"}, {"POZYCJA_KP", "__"}});
  db::Table& z = BazyKsiega->bZdarzenia;
  const char* polaNetto[] = {"KWOTA_N22", "KWOTA_N7"};
  const char* polaVat[] = {"KWOTA_V22", "KWOTA_V7"};
  int numer = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.udzial) + " slot " + std::to_string(p.slot + 1) + " " + p.wpisana);
    z.open();
    z.first();
    z.edit();
    z.fieldByName("VAT_KOSZTY").setAsString(p.udzial);
    z.post();
    z.close();
    wybieraPierwszeZdarzenie(1);
    driver.onForm<Edytor>(
        [&](Edytor& e) {
          db::DataSet& m = BazyKsiega->bMiesiac;
          const auto kwoty = [&] {
            std::vector<std::string> k;
            for (const char* pole : {polaNetto[p.slot], polaVat[p.slot], "KWOTA_NBR", "KWOTA_NETT",
                                     "KWOTA_VATT", "KWOTA_BRUT"})
              k.push_back(m.fieldByName(pole).asCurrency().toString());
            return k;  // as "11,50 zł", readable when a case fails
          };
          wpisz(*e.DBEdit5, "FZ " + std::to_string(++numer));
          ui::press(*e.KlawOpis);
          aktywny(e);
          ui::DBEdit* netto = e.PolaVat[p.slot * 2];
          wpisz(*netto, p.wpisana);
          ui::pressKey(*netto, p.klawisz);
          EXPECT_NE(e.focusWidget(), netto);
          const std::vector<std::string> poPierwszym = kwoty();
          std::vector<std::string> oczekiwane;
          for (const char* k : {p.netto, p.vat, p.nbr, p.nettoRazem, p.vat, p.brutto})
            oczekiwane.push_back(zl(k).toString());
          EXPECT_EQ(poPierwszym, oczekiwane);
          // Back into the box and out of it, by either key, with nothing typed.
          ui::pressKey(*netto, Qt::Key_Tab);
          ui::pressKey(*netto, Qt::Key_Return);
          EXPECT_EQ(kwoty(), poPierwszym);
          ui::press(*e.KlawDalej);
        },
        1);
    driver.onForm<Edytor>([](Edytor& e) { ui::press(*e.KlawRezygnuj); }, 1);
    wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
    ASSERT_EQ(miesiac("NR_FAKTURY").size(), std::size_t(numer));
    EXPECT_EQ(kwotaWPliku(miesiac(polaNetto[p.slot]).back()), zl(p.netto));
    EXPECT_EQ(kwotaWPliku(miesiac(polaVat[p.slot]).back()), zl(p.vat));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_NBR").back()), zl(p.nbr));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_BRUT").back()), zl(p.brutto));
    EXPECT_EQ(kwotaWPliku(miesiac("PLATNOSC_K").back()), zl(p.brutto));
  }
}

// Typing past a text box's width in the editor is said by a sign under the box, naming it and
// its width, and the record keeps what fits: the event, the counterparty, the address, both
// numbers. Typing on goes into the box (no message takes the key) and keeps the sign up; room
// again, or another box, takes it down. No message box is shown.
TEST_F(Dokumenty, TekstDluzszyNizPoleEdytoraMowiOTym) {
  struct Przypadek {
    ui::DBEdit* Edytor::*pole;
    const char* nazwa;
    const char* kolumna;
    int szerokosc;
  };
  const Przypadek przypadki[] = {{&Edytor::DBEdit36, "Zdarzenie", "ZDARZENIE", 30},
                                 {&Edytor::DBEdit7, "Kontrahent", "KONTRAHENT", 60},
                                 {&Edytor::DBEdit8, "Adres", "ADRES", 60},
                                 {&Edytor::DBEdit5, "Nr dokumentu", "NR_FAKTURY", 20},
                                 {&Edytor::DBEdit6, "Numer własny", "NR_WLASNY", 20}};
  const std::string dlugi =
      "Samochód PO 12345 - ewidencja przebiegu pojazdu za marzec, paliwo i myjnia w Poznaniu";
  driver.onForm<Edytor>(
      [&](Edytor& e) {
        aktywny(e);
        for (const Przypadek& p : przypadki) {
          SCOPED_TRACE(p.nazwa);
          ui::DBEdit* pole = e.*p.pole;
          pole->setFocus();
          wpisz(*pole, dlugi);
          EXPECT_EQ(core::trimRight(BazyKsiega->bMiesiac.fieldByName(p.kolumna).asString()),
                    core::trimRight(core::left(dlugi, p.szerokosc)));
          QLabel* znak = pole->tooLongSign();
          ASSERT_NE(znak, nullptr);
          EXPECT_EQ(ui::ss(znak->text()), "Pole  \"" + std::string(p.nazwa) +
                                              "\"  mieści najwyżej " + std::to_string(p.szerokosc) +
                                              " znaków: dalszy tekst nie zostanie zapamiętany.");
          EXPECT_TRUE(e.rect().contains(QRect(znak->mapTo(&e, QPoint()), znak->size())));
          EXPECT_EQ(e.focusWidget(), pole);
        }
        // The event: a space and more words typed on stay out, the sign stays up; a character
        // taken back makes room and takes it down.
        e.DBEdit36->setFocus();
        wpisz(*e.DBEdit36, dlugi);
        ui::typeText(*e.DBEdit36, " i dalej");
        EXPECT_EQ(e.focusWidget(), e.DBEdit36);
        EXPECT_NE(e.DBEdit36->tooLongSign(), nullptr);
        EXPECT_EQ(e.DBEdit36->text().size(), 30);
        ui::pressKey(*e.DBEdit36, Qt::Key_Backspace);
        EXPECT_EQ(e.DBEdit36->tooLongSign(), nullptr);
        ui::typeText(*e.DBEdit36, "xy");
        EXPECT_NE(e.DBEdit36->tooLongSign(), nullptr) << "told again in the same visit";
        e.DBEdit5->setFocus();
        EXPECT_EQ(e.DBEdit36->tooLongSign(), nullptr);
        ui::press(*e.KlawRezygnuj);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_TRUE(driver.messageTexts().empty());
}

// A fuel invoice of a car also in private use (art. 86a: half the VAT deducted) is entered at
// 50 % in the editor itself, with no typical entry: the share chosen in the list before the net
// (by the keyboard) or after it (by the mouse) halves the deducted net and VAT, the rest goes
// to KWOTA_NBR, and the gross stays as invoiced: 200 net + 46 VAT = 246. A sale has no share.
TEST_F(Dokumenty, PolowaVatSamochoduWybranaWEdytorze) {
  struct Przypadek {
    bool poKwocie;  // chosen after the net was typed, as the mouse picks it
  };
  int numer = 0;
  for (const Przypadek& p : {Przypadek{false}, Przypadek{true}}) {
    SCOPED_TRACE(p.poKwocie ? "after the net" : "before the net");
    bool sprzedazBezUdzialu = false;
    driver.onForm<Edytor>(
        [&](Edytor& e) {
          aktywny(e);
          wpisz(*e.DBEdit5, "FZ paliwo " + std::to_string(++numer));
          ui::press(*e.DBRadioGroup1->item(0));
          sprzedazBezUdzialu = !e.ListaUdzialuVat->isEnabled();
          ui::press(*e.DBRadioGroup1->item(1));  // purchase
          EXPECT_TRUE(e.ListaUdzialuVat->isEnabled());
          if (!p.poKwocie) {
            e.ListaUdzialuVat->setFocus();
            ui::pressKey(*e.ListaUdzialuVat, Qt::Key_Down);
          }
          wpisz(*e.PolaVat[0], "200");
          ui::pressKey(*e.PolaVat[0], Qt::Key_Tab);
          if (p.poKwocie) {
            e.ListaUdzialuVat->setCurrentIndex(1);
            emit e.ListaUdzialuVat->activated(1);
          }
          EXPECT_EQ(e.ListaUdzialuVat->currentIndex(), 1);
          ui::press(*e.KlawDalej);
        },
        1);
    driver.onForm<Edytor>([](Edytor& e) { ui::press(*e.KlawRezygnuj); }, 1);
    wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
    EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    EXPECT_TRUE(sprzedazBezUdzialu);
    ASSERT_EQ(miesiac("NR_FAKTURY").size(), std::size_t(numer));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_N22").back()), zl("100"));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_V22").back()), zl("23"));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_NBR").back()), zl("123"));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_BRUT").back()), zl("246"));
  }
}

// Fuel of 300,00 + 69,00 zł for a car also in private use: the cost in the ledger is the net
// and the VAT not deducted, 150,00 + 184,50 = 334,50 zł (art. 86a of the VAT act with art. 23
// ust. 1 pkt 43 lit. a of the PIT act). Filled from the amounts before the 50 % share is
// chosen, by the column's button or its "=", the column follows the share as the nets do; a
// split keeps its other part; a figure of the user's own stays, and the save asks about it.
TEST_F(Dokumenty, KolumnaKosztowPodazaZaUdzialemVat) {
  struct Przypadek {
    const char* nazwa;
    const char* zakupTowarow;  // typed into column 10 first ("" none)
    const char* wlasna;        // typed into column 13 instead of a button ("" none)
    bool saldo;                // the "=" of column 13, else its column button
    const char* z1;
    const char* w3;
    bool pytanie;
  };
  const Przypadek przypadki[] = {
      {"the balance button", "", "", true, "", "334,5", false},
      {"the column button", "", "", false, "", "334,5", false},
      {"split, the rest by the balance", "100", "", true, "100", "234,5", false},
      {"a figure of the user's own", "", "250", false, "", "250", true},
  };
  driver.onMessage("Czy zapamiętać księgowany dokument ?", ui::mrYes);
  int numer = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    driver.onMessage("Kwota NETTO w Ewidencji Vat jest różna", ui::mrYes, p.pytanie ? 1 : 0);
    driver.onForm<Edytor>(
        [&](Edytor& e) {
          aktywny(e);
          wpisz(*e.DBEdit5, "FZ paliwo " + std::to_string(++numer));
          ui::press(*e.DBRadioGroup2->item(0));
          ui::press(*e.DBRadioGroup1->item(1));
          wpisz(*e.PolaVat[0], "300");
          ui::pressKey(*e.PolaVat[0], Qt::Key_Tab);
          if (*p.zakupTowarow) wpisz(*e.DBEdit26, p.zakupTowarow);
          if (*p.wlasna) {
            wpisz(*e.DBEdit30, p.wlasna);
          } else {
            const auto& klawisze = p.saldo ? e.KlawiszeSalda : e.KlawiszeKolumn;
            const auto w3 = std::find_if(klawisze.begin(), klawisze.end(),
                                         [](const auto& k) { return k.first == "W3"; });
            ASSERT_NE(w3, klawisze.end());
            ui::press(*w3->second);
            EXPECT_EQ(e.DBEdit30->text().toStdString(), p.zakupTowarow[0] ? "200,00" : "300,00");
          }
          e.ListaUdzialuVat->setCurrentIndex(1);
          emit e.ListaUdzialuVat->activated(1);
          ui::press(*e.KlawDobrze);
        },
        1);
    wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
    EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    ASSERT_EQ(miesiac("NR_FAKTURY").size(), std::size_t(numer));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_N22").back()), zl("150"));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_V22").back()), zl("34,5"));
    EXPECT_EQ(kwotaWPliku(miesiac("KWOTA_NBR").back()), zl("184,5"));
    EXPECT_EQ(kwotaWPliku(miesiac("ZAKUP1").back()), kwotaWPliku(p.z1));
    EXPECT_EQ(kwotaWPliku(miesiac("WYDATKI3").back()), zl(p.w3));
    const auto teksty = driver.messageTexts();
    EXPECT_EQ(std::count_if(teksty.begin(), teksty.end(),
                            [](const std::string& t) { return t.find("jest różna") != t.npos; }),
              p.pytanie ? 1 : 0);
    driver.clearRecords();
  }
}

// A new installation has the 5 % rate switched off: its slot in the editor says so and where
// it is switched on, over its label and its boxes; a rate in use says nothing.
TEST_F(Dokumenty, WylaczonaStawkaMowiGdzieJaWlaczyc) {
  const std::string opis =
      "Stawka 5% jest wyłączona.  Włącza się ją w menu  \"Konfiguracja\" → \"Konfiguracja "
      "stawek podatku Vat\",  w kolumnie \"Tak / Nie\".";
  driver.onForm<Edytor>(
      [&](Edytor& e) {
        ui::press(*e.DBRadioGroup1->item(1));
        EXPECT_EQ(ui::ss(e.EtykietyStawek[2]->text()), "5%");
        EXPECT_FALSE(e.PolaVat[4]->isEnabled());
        EXPECT_EQ(ui::ss(e.EtykietyStawek[2]->toolTip()), opis);
        EXPECT_EQ(ui::ss(e.PolaVat[4]->toolTip()), opis);
        EXPECT_EQ(ui::ss(e.PolaVat[5]->toolTip()), opis);
        EXPECT_TRUE(e.PolaVat[0]->isEnabled());
        EXPECT_TRUE(e.EtykietyStawek[0]->toolTip().isEmpty());
        EXPECT_TRUE(e.PolaVat[0]->toolTip().isEmpty());
        ui::press(*e.KlawRezygnuj);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
}

// A net whose gross the row cannot store is refused: the box gets back its amount, the user is
// told, and the focus comes back to the box; a net past 10^13 zł is saved with its grosz.
TEST_F(Dokumenty, KwotaPolaVatPozaZakresem) {
  const std::string odmowa =
      "Kwota  -122 999 999 999 999,99 zł  nie zmieści się w dokumencie.\nKwoty dokumentu, także "
      "sumy netto, Vat i brutto, mogą wynosić od -99 999 999 999 999,99 zł do 922 337 203 685 "
      "477,58 zł.\nPopraw  ...";
  driver.onMessage("nie zmieści się w dokumencie", ui::mrOk, 1);
  driver.onMessage("Czy zapamiętać księgowany dokument ?", ui::mrYes, 1);
  driver.onForm<Edytor>(
      [](Edytor& e) {
        wpisz(*e.DBEdit5, "FV 1");
        ui::press(*e.DBRadioGroup1->item(0));
        aktywny(e);
        db::DataSet& m = BazyKsiega->bMiesiac;
        wpisz(*e.PolaVat[0], "-99999999999999,99");
        ui::pressKey(*e.PolaVat[0], Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(e.focusWidget(), e.PolaVat[0]);
        EXPECT_TRUE(m.fieldByName("KWOTA_N22").asCurrency().isZero());
        EXPECT_TRUE(m.fieldByName("KWOTA_BRUT").asCurrency().isZero());
        wpisz(*e.PolaVat[0], "98765432109876,54");
        ui::pressKey(*e.PolaVat[0], Qt::Key_Return);
        ui::press(*e.KlawDobrze);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_EQ(driver.messageTexts().at(0), odmowa);
  db::Table t;
  t.setFolder(program);
  t.setTableName("MAR2012.dBF");
  t.open();
  ASSERT_EQ(t.recordCount(), 1);
  t.first();
  const auto bajty = [&](const char* pole) {
    return core::trim(t.rawField(t.fieldByName(pole).index()));
  };
  EXPECT_EQ(bajty("KWOTA_N22"), "98765432109876.5400");
  EXPECT_EQ(bajty("KWOTA_V22"), "22716049385271.6000");
  EXPECT_EQ(bajty("KWOTA_BRUT"), "121481481495148.1400");
  t.close();
}

// After a typical entry the posting date is selected, so the date typed replaces it; the box
// takes a date's ten characters, a text that is no date is named with its box and keeps the
// focus, and a date outside the working month is asked about before the document is saved.
TEST_F(Dokumenty, DataKsiegowaniaPoZdarzeniu) {
  dodajZdarzenie({{"ZDARZENIE", "Usługi"}, {"REJESTR_SZ", "_"}, {"REJESTR_KP", "_"}});
  wybieraPierwszeZdarzenie(1);
  const std::string zlaData =
      "Tekst \"32-03-2012\" w polu \"Data księgowania\" nie jest prawidłową datą !\n"
      "Wprowadź datę w postaci DD-MM-RRRR  ...";
  const std::string pytanie =
      "UWAGA!\nData księgowania 05-04-2012 nie należy do miesiąca MARZEC 2012 !\n"
      "Czy zapamiętać księgowany dokument ?";
  driver.onMessage(zlaData, ui::mrOk, 3);
  driver.onMessage(pytanie, ui::mrNo, 1);
  driver.onMessage(pytanie, ui::mrYes, 1);
  driver.onForm<Edytor>(
      [](Edytor& e) {
        aktywny(e);
        db::Field& ksiegowano = *e.DBEdit23->link().field();
        wpisz(*e.DBEdit5, "FU 1");
        ui::press(*e.KlawOpis);
        ASSERT_EQ(e.focusWidget(), e.DBEdit23);
        EXPECT_EQ(e.DBEdit23->selectedText().toStdString(), "10-03-2012");
        EXPECT_EQ(e.DBEdit23->maxLength(), 10);
        ui::typeText(*e.DBEdit23, "15-03-20123");
        EXPECT_EQ(e.DBEdit23->text().toStdString(), "15-03-2012");
        EXPECT_EQ(ksiegowano.asString(), "15-03-2012");

        // Neither Enter nor Tab nor saving takes a date that is none.
        const auto zlaData = [&](const std::function<void()>& wyjscie) {
          aktywny(e);
          e.DBEdit23->setFocus();
          e.DBEdit23->selectAll();
          ui::typeText(*e.DBEdit23, "32-03-2012");
          wyjscie();
          QApplication::processEvents();
          EXPECT_EQ(e.focusWidget(), e.DBEdit23);
          EXPECT_EQ(e.DBEdit23->selectedText().toStdString(), "32-03-2012");
          EXPECT_EQ(ksiegowano.asString(), "15-03-2012");
        };
        zlaData([&] { ui::pressKey(*e.DBEdit23, Qt::Key_Return); });
        zlaData([&] { ui::pressKey(*e.DBEdit23, Qt::Key_Tab); });
        zlaData([&] { ui::press(*e.KlawDalej); });
        EXPECT_TRUE(e.isRunning());

        wpisz(*e.DBEdit23, "05-04-2012");
        ui::press(*e.KlawDalej);  // "No": the form stays, on the date
        EXPECT_TRUE(e.isRunning());
        EXPECT_EQ(e.focusWidget(), e.DBEdit23);
        EXPECT_EQ(e.DBEdit23->selectedText().toStdString(), "05-04-2012");
        ui::press(*e.KlawDalej);
      },
      1);
  driver.onForm<Edytor>([](Edytor& e) { ui::press(*e.KlawRezygnuj); }, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{zlaData, zlaData, zlaData, pytanie, pytanie}));
  EXPECT_EQ(driver.messages()[3].defaultButton, ui::mrNo);
  EXPECT_EQ(miesiac("KSIEGOWANO"), (std::vector<std::string>{"05-04-2012"}));
}

TEST_F(Dokumenty, NowyDokumentZaczynaBezRejestruIKsiegi) {
  driver.onForm<Edytor>(
      [](Edytor& e) {
        for (auto* p : e.PolaVat) EXPECT_FALSE(p->isEnabled());
        for (auto* p : {e.DBEdit24, e.DBEdit26, e.DBEdit30}) EXPECT_FALSE(p->isEnabled());
        EXPECT_TRUE(e.DBEdit32->isEnabled());
        EXPECT_TRUE(e.DBEdit31->isEnabled());
        EXPECT_TRUE(e.KlawDalej->isEnabled());
        // S, then "nie dotyczy": the slot amounts and totals go.
        ui::press(*e.DBRadioGroup1->item(0));
        wpisz(*e.PolaVat[0], "100");
        e.opuszczonoPoleVat(0);
        ui::press(*e.DBRadioGroup1->item(2));
        db::DataSet& m = BazyKsiega->bMiesiac;
        EXPECT_EQ(m.fieldByName("KWOTA_N22").asCurrency(), zl("0"));
        EXPECT_EQ(m.fieldByName("KWOTA_BRUT").asCurrency(), zl("0"));
        EXPECT_FALSE(e.PolaVat[0]->isEnabled());
        ui::press(*e.KlawRezygnuj);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
}

TEST_F(Dokumenty, ZapisPozaOtwartymMiesiacemINiezgodnaKsiega) {
  // The company is open in April; the working month is March.
  ustawKonfig("MIESIAC", "04");
  MKsiega().okresKonfiguracji = core::Period::month(MKsiega().okresKonfiguracji.year(), 4);
  driver.onForm<Edytor>(
      [](Edytor& e) {
        wpisz(*e.DBEdit5, "FZ 1");
        ui::press(*e.DBRadioGroup2->item(0));
        ui::press(*e.DBRadioGroup1->item(1));
        wpisz(*e.PolaVat[0], "100");
        e.opuszczonoPoleVat(0);
        wpisz(*e.DBEdit26, "90");
        ui::press(*e.KlawDobrze);
        // "No" to the mismatch keeps the form open.
        EXPECT_TRUE(e.isRunning());
        ui::press(*e.KlawRezygnuj);
      },
      1);
  driver.onMessage("nie jest bieżącym miesiącem", ui::mrYes, 1);
  // March is closed: its password (the operator's empty one) is asked after "Tak".
  driver.onForm<TBrHasloOkresu>([](TBrHasloOkresu& h) { h.Edit1KeyPress(true); }, 1);
  driver.onMessage("Kwota NETTO w Ewidencji Vat jest różna", ui::mrNo, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].text,
            "UWAGA!\nMARZEC 2012  nie jest bieżącym miesiącem do księgowania dokumentów !\n"
            "Czy zapamiętać księgowany dokument ?");
  EXPECT_EQ(driver.messages()[0].defaultButton, ui::mrNo);
  EXPECT_EQ(driver.messages()[1].defaultButton, ui::mrNo);
  EXPECT_TRUE(miesiac("NR_FAKTURY").empty());
}

// The month is closed by another workstation while the editor is open: the save reads the
// open period again and asks as it does outside the open month; "No" keeps the form open.
TEST_F(Dokumenty, MiesiacZamknietyWTrakcieEdycjiPytaPrzyZapisie) {
  driver.onForm<Edytor>(
      [this](Edytor& e) {
        wpisz(*e.DBEdit5, "FZ 1");
        ustawKonfig("MIESIAC", "04");
        ui::press(*e.KlawDobrze);
        EXPECT_TRUE(e.isRunning());
        ui::press(*e.KlawRezygnuj);
      },
      1);
  driver.onMessage("nie jest bieżącym miesiącem", ui::mrNo, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "UWAGA!\nMARZEC 2012  nie jest bieżącym miesiącem do księgowania dokumentów !\n"
            "Czy zapamiętać księgowany dokument ?");
  EXPECT_EQ(MKsiega().okresKonfiguracji.monthText(), "04");
  EXPECT_TRUE(miesiac("NR_FAKTURY").empty());
}

// Another workstation (a real process) closes the month while the editor is open: "Tak" to
// the warning saves only with the closed-period password, as choosing a closed month asks
// it; a wrong one is asked again, Esc keeps the form open with nothing saved.
TEST_F(Dokumenty, MiesiacZamknietyNaInnymStanowiskuWymagaHasla) {
  zapomnijOkresZHaslem();  // as after the operator's login
  MKsiega().hasloOperatora = zabezpieczHaslo("tajne").tekst();
  driver.onForm<Edytor>(
      [this](Edytor& e) {
        wpisz(*e.DBEdit5, "FZ 9");
        // The other workstation ends March as the month closing does: KONFIG moves on.
        const pid_t inne = dbtest::spawn([this] { ustawKonfig("MIESIAC", "04"); });
        ASSERT_EQ(dbtest::exitCode(inne), 0);
        ui::press(*e.KlawDobrze);
        e.closeIfRequested();
        EXPECT_TRUE(e.isRunning()) << "no password, no save";
        ui::press(*e.KlawDobrze);
      },
      1);
  driver.onMessage("nie jest bieżącym miesiącem", ui::mrYes, 2);
  int pytania = 0;
  driver.onForm<TBrHasloOkresu>(
      [&](TBrHasloOkresu& h) {
        ++pytania;
        h.Edit1->setText("zle");
        h.Edit1KeyPress(true);
        EXPECT_EQ(h.modalResult(), ui::mrNone) << "a wrong password is asked again";
        EXPECT_TRUE(h.Edit1->text().isEmpty());
        if (pytania == 1) {
          h.Edit1KeyPress(false);  // Esc
        } else {
          h.Edit1->setText("tajne");
          h.Edit1KeyPress(true);
        }
      },
      2);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_EQ(pytania, 2);
  EXPECT_EQ(MKsiega().okresKonfiguracji.monthText(), "04");
  EXPECT_EQ(miesiac("NR_FAKTURY"), std::vector<std::string>{"FZ 9"});
}

// An amount wider than its field is refused in the form, naming the box, and the document
// typed so far stays on the screen; once corrected it is saved.
TEST_F(Dokumenty, ZbytDuzaKwotaTrzymaFormularzZDokumentem) {
  driver.onForm<Edytor>(
      [](Edytor& e) {
        wpisz(*e.DBEdit5, "FZ 2");
        ui::press(*e.DBRadioGroup2->item(0));
        ui::press(*e.DBRadioGroup1->item(1));
        wpisz(*e.DBEdit26, "1234567890123456789");
        ui::press(*e.KlawDobrze);
        e.closeIfRequested();
        EXPECT_TRUE(e.isRunning());
        EXPECT_EQ(e.DBEdit26->text().toStdString(), "1234567890123456789");
        EXPECT_EQ(e.DBEdit5->text().toStdString(), "FZ 2");
        wpisz(*e.DBEdit26, "12345,67");
        ui::press(*e.KlawDobrze);
      },
      1);
  driver.onMessage("Czy zapamiętać księgowany dokument ?", ui::mrYes);
  driver.onMessage("Kwota NETTO w Ewidencji Vat jest różna", ui::mrYes);
  driver.onMessage("Pole  \"Zakup towarów\"", ui::mrOk, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  const auto teksty = driver.messageTexts();
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(),
                       "Pole  \"Zakup towarów\"  :  \"1234567890123456789\"  jest za dużą "
                       "kwotą !\nPopraw  ..."),
            1);
  EXPECT_EQ(miesiac("NR_FAKTURY"), std::vector<std::string>{"FZ 2"});
  EXPECT_EQ(miesiac("ZAKUP1"), std::vector<std::string>{"12345,67"});
}

TEST_F(Dokumenty, BrakNumeruTrzymaFormularz) {
  driver.onForm<Edytor>(
      [](Edytor& e) {
        ui::press(*e.KlawDalej);
        EXPECT_TRUE(e.isRunning());
        ui::press(*e.KlawRezygnuj);
      },
      1);
  driver.onMessage("Wprowadzany dokument nie posiada numeru !", ui::mrOk, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_TRUE(miesiac("NR_FAKTURY").empty());
}

// Art. 42 ust. 1 pkt 1: an intra-EU supply needs the buyer's VAT number. A "D" document
// without one is not saved (P_21 would count it and the VAT-UE could not list it); the form
// keeps it for the number or for another register.
TEST_F(Dokumenty, DostawaWewnatrzwspolnotowaBezNumeruVatNabywcy) {
  driver.onForm<Edytor>(
      [](Edytor& e) {
        wpisz(*e.DBEdit5, "WDT 1");
        ui::press(*e.DBRadioGroup1->item(3));
        ui::press(*e.KlawDalej);
        EXPECT_TRUE(e.isRunning());
        ui::press(*e.KlawRezygnuj);
      },
      1);
  driver.onMessage("Dostawa wewnątrzwspólnotowa (rejestr \"D\") nie ma numeru", ui::mrOk, 1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  EXPECT_TRUE(miesiac("NR_FAKTURY").empty());
  const auto teksty = driver.messageTexts();
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(), kDostawaUEBezNumeru), 1);
}

TEST_F(Dokumenty, ZestawStawekWedlugOkresu) {
  // From April 2012 on the second set: March still takes the first.
  ustawKonfig("DATANOWE_1", "01-04-2012");
  wGridzie([](Tabela& t) {
    EXPECT_EQ(t.TabelaDokument->columnTitle(14), "Kwota 22%");
    EXPECT_EQ(t.TabelaDokument->columnTitle(17), "Vat 7%");
    EXPECT_EQ(t.EtykietyStawek[0]->text().toStdString(), "22% ");
  });
  driver.onForm<Edytor>(
      [](Edytor& e) {
        EXPECT_EQ(e.stawkiVatOkresu[0], 22);
        ui::press(*e.KlawRezygnuj);
      },
      1);
  wGridzie([](Tabela& t) { t.wzor->runCommand("KlawNowy"); });
  ustawKonfig("DATANOWE_1", "01-03-2012");
  wGridzie([](Tabela& t) { EXPECT_EQ(t.TabelaDokument->columnTitle(14), "Kwota 23%"); });
}

TEST_F(Dokumenty, DziesiecDokumentowSamaKlawiatura) {
  dodajKontrahentow({{"KOWAL", "526-000-12-46", 7}});
  BazyKsiega->bKontrahent.close();
  constexpr int kIle = 10;
  for (int n = 1; n <= kIle; ++n)
    driver.onForm<Edytor>(
        [n](Edytor& e) {
          const auto klawisz = [&e](int k, const std::string& tekst = {}) {
            QWidget* f = e.focusWidget();
            ASSERT_NE(f, nullptr);
            ui::pressKey(*f, k, Qt::NoModifier, tekst);
          };
          const auto pisz = [&e](const std::string& tekst) {
            auto* pole = qobject_cast<QLineEdit*>(e.focusWidget());
            ASSERT_NE(pole, nullptr);
            wpisz(*pole, tekst);
          };
          ASSERT_EQ(e.focusWidget(), e.DBEdit9);
          pisz("kowal");
          klawisz(Qt::Key_Return);  // counterparty found, on to the document number
          ASSERT_EQ(e.focusWidget(), e.DBEdit5);
          pisz("FZ " + std::to_string(n));
          klawisz(Qt::Key_Return);  // own number
          klawisz(Qt::Key_Return);  // Enter passes "&Opis" by, on to the event
          ASSERT_EQ(e.focusWidget(), e.DBEdit36);
          klawisz(Qt::Key_Backtab);  // back to "&Opis"
          klawisz(Qt::Key_Return);   // the picker: the first entry
          ASSERT_EQ(e.focusWidget(), e.DBEdit23);
          klawisz(Qt::Key_Return);  // to the first net box
          ASSERT_EQ(e.focusWidget(), e.PolaVat[0]);
          pisz(std::to_string(100 * n));
          klawisz(Qt::Key_Return);  // VAT computed on leaving
          while (e.focusWidget() != e.KlawDobrze && e.focusWidget() != e.KlawDalej)
            klawisz(Qt::Key_Return);
          if (e.focusWidget() == e.KlawDobrze && n < kIle) klawisz(Qt::Key_Tab);
          ASSERT_EQ(e.focusWidget(), n < kIle ? e.KlawDalej : e.KlawDobrze);
          klawisz(Qt::Key_Return);
        },
        1);
  dodajZdarzenie({{"ZDARZENIE", "Towary"},
                  {"REJESTR_SZ", "Z"},
                  {"REJESTR_KP", "K"},
                  {"POZYCJA_KP", "Z1"},
                  {"VAT_KOSZTY", "2"}});
  wybieraPierwszeZdarzenie(kIle);
  driver.onMessage("Czy zapamiętać księgowany dokument ?", ui::mrYes);
  wGridzie([](Tabela& t) { ui::pressKey(*t.TabelaDokument, Qt::Key_F4); });
  ASSERT_EQ(miesiac("NR_FAKTURY").size(), std::size_t(kIle));
  EXPECT_EQ(miesiac("NR_FAKTURY").back(), "FZ 10");
  EXPECT_EQ(miesiac("NRKONTRAH"), std::vector<std::string>(kIle, "7"));
  EXPECT_EQ(rok("KWOTA_N22"), zl("-5500"));
  EXPECT_EQ(rok("KWOTA_V22"), zl("-1265"));
  EXPECT_EQ(rok("ZAKUP1"), zl("5500"));
}

}  // namespace

}  // namespace dokumenty_formularze_test
