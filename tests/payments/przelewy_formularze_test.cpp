// The transfer-order archive and the menu commands driven as a user would: the repeated
// order, its failure reported, the bank-file export by the payer's account, the new tax and
// ZUS orders, and the append command with and without przelewy.dbf.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <filesystem>
#include <map>

#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "firma_przelewow.h"
#include "ledger/kK_sKont.h"
#include "ledger/kU_sUrza.h"
#include "payments/pP_eBudz.h"
#include "payments/pP_ePrze.h"
#include "payments/pP_eZus.h"
#include "payments/pP_gLpUm.h"
#include "payments/pP_gPrze.h"
#include "payments/pliki_przelewow.h"
#include "payments/polecenia_przelewow.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"

namespace {

using przelewy_test::FirmaPrzelewow;

int liczbaPolecen() {
  db::Table& p = BazyPlatnosci->bPrzelewy;
  int n = 0;
  for (p.first(); !p.eof(); p.next()) ++n;
  return n;
}

TEST(ArchiwumPrzelewow, PowtorzenieIJegoBlad) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  driver.onMessage("Czy dopisać do tabeli nowe polecenie przelewu", ui::mrYes);
  driver.onForm<TTabelaPrzelewu_Archiwum>([&](TTabelaPrzelewu_Archiwum& f) {
    db::Table& p = BazyPlatnosci->bPrzelewy;
    p.first();  // the counterparty order of 10-06-2011
    f.KlawPowtorzClick();
    EXPECT_EQ(liczbaPolecen(), 4);
    p.first();
    p.next();
    EXPECT_EQ(p.fieldByName("WYSTAWIONO").asString(), "10-06-2011");
    EXPECT_EQ(p.fieldByName("TYP_DOWODU").asString(), "");
    EXPECT_EQ(p.fieldByName("ZAPLATA0").asString(), "1480,5");
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  EXPECT_EQ(driver.messageTexts().size(), 1u);

  // A table that cannot take the new row: the failure is reported and nothing is added.
  driver.clearRecords();
  db::Table& p = BazyPlatnosci->bPrzelewy;
  p.setReadOnly(true);
  driver.onMessage("Błąd", ui::mrOk);
  driver.onForm<TTabelaPrzelewu_Archiwum>([&](TTabelaPrzelewu_Archiwum& f) {
    p.first();
    f.KlawPowtorzClick();
    EXPECT_EQ(liczbaPolecen(), 4);
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  p.setReadOnly(false);
  const auto teksty = driver.messageTexts();
  ASSERT_EQ(teksty.size(), 2u);
  EXPECT_NE(teksty[1].find("Błąd"), std::string::npos) << teksty[1];
}

TEST(ArchiwumPrzelewow, EksportDoPlikuKontaPlatnika) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  const std::string plik = firma.katalog.path() + "/przelewy.pli";
  driver.onMessage(kKoniecPrzygotowaniaPliku, ui::mrOk);
  driver.onMessage("Brak konta w bazie banków!", ui::mrOk);
  driver.answerFileDialog(plik);
  driver.onForm<TTabelaPrzelewu_Archiwum>([&](TTabelaPrzelewu_Archiwum& f) {
    db::Table& p = BazyPlatnosci->bPrzelewy;
    p.first();
    f.KlawPrzelewElektronicznyClick();
    EXPECT_TRUE(core::fileExists(plik));
    EXPECT_EQ(core::readFile(plik).substr(0, 27), "110,20110610,148050,1050144");
    core::removeFile(plik);
    // An order whose payer account is empty matches no account (not the first one).
    p.edit();
    p.fieldByName("KONTO2").setAsString("");
    p.post();
    f.KlawPrzelewElektronicznyClick();
    EXPECT_FALSE(core::fileExists(plik));
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{kKoniecPrzygotowaniaPliku, "Brak konta w bazie banków!"}));
}

// The account's path is a field of a company's table and may name any file (here the program
// folder's password table): it is only proposed in the save dialog. Cancelled, nothing is
// written; another file chosen, the order goes there and the named file stays as it was.
TEST(ArchiwumPrzelewow, SciezkaKontaJestTylkoProponowanaWOknieZapisu) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  const std::string hasla = firma.katalog.path() + "/hasla.dbf";
  core::writeFile(hasla, "hasła biura");
  db::Table& bank = BazyKsiega->bBazaBank;
  bank.open();
  bank.edit();
  bank.fieldByName("SCIEZKAPEL").setAsString(hasla);
  bank.post();
  bank.close();
  const std::string wybrany = firma.katalog.path() + "/wybrany.pli";
  driver.answerFileDialog("");
  driver.answerFileDialog(wybrany);
  driver.onMessage(kKoniecPrzygotowaniaPliku, ui::mrOk);
  driver.onForm<TTabelaPrzelewu_Archiwum>([&](TTabelaPrzelewu_Archiwum& f) {
    BazyPlatnosci->bPrzelewy.first();
    f.KlawPrzelewElektronicznyClick();
    EXPECT_FALSE(core::fileExists(wybrany));
    f.KlawPrzelewElektronicznyClick();
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  EXPECT_EQ(core::readFile(hasla), "hasła biura");
  EXPECT_EQ(core::readFile(wybrany).substr(0, 27), "110,20110610,148050,1050144");
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kKoniecPrzygotowaniaPliku});
}

TEST(ArchiwumPrzelewow, NowePoleceniaPodatkowIZus) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  // The tax office chosen for VAT: its VAT account and the symbol "VAT7".
  driver.onForm<TUrzadSkarbowy_Szukaj>(ui::mrYes);
  driver.onForm<TDefinicjaPrzelewu_Podatki>([](TDefinicjaPrzelewu_Podatki& f) {
    f.KlawSzukajUrzeduClick();
    f.setModalResult(ui::mrOk);
  });
  driver.onForm<TDefinicjaPrzelewu_Zus>([](TDefinicjaPrzelewu_Zus& f) {
    EXPECT_EQ(f.wybranyFundusz(), 0);  // no fund until one is chosen
    f.wybierzFundusz(3);
    f.setModalResult(ui::mrOk);
  });
  driver.onForm<TTabelaPrzelewu_Archiwum>([&](TTabelaPrzelewu_Archiwum& f) {
    f.DefiniowanieNowegoPrzelewu("KlawPodatki");
    f.DefiniowanieNowegoPrzelewu("KlawZus");
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  db::Table& p = BazyPlatnosci->bPrzelewy;
  p.open();
  bool podatek = false, zus = false;
  for (p.first(); !p.eof(); p.next()) {
    const std::string r = p.fieldByName("REJESTR_SZ").asString();
    if (r == "B" && p.fieldByName("ZAPLATA0").asCurrency().isZero()) {
      EXPECT_EQ(p.fieldByName("NRFAKTURY5").asString(), "VAT7");
      podatek = true;
      EXPECT_EQ(p.fieldByName("KONTO_2").asString(), "48");
      EXPECT_EQ(p.fieldByName("ADRES1").asString(), "Wadowicka 10");
      EXPECT_EQ(p.fieldByName("ZDARZENIE1").asString(), "6771234567");
      EXPECT_EQ(p.fieldByName("NRFAKTURY2").asString(), "2011");
      EXPECT_EQ(p.fieldByName("NRFAKTURY4").asString(), "06");
      EXPECT_EQ(p.fieldByName("NRKONTRAH").asInteger(), 0);
    }
    if (r == "Z" && p.fieldByName("KONTO_2").asString() == "73") {
      zus = true;
      EXPECT_EQ(p.fieldByName("KONTO").asString(), "0000261395300000");
      EXPECT_EQ(p.fieldByName("KONTO_8").asString(), "10101023");
      EXPECT_EQ(p.fieldByName("ZDARZENIE2").asString(), "123456789");
      EXPECT_EQ(p.fieldByName("NRFAKTURY5").asString(), "S");
    }
  }
  p.close();
  EXPECT_TRUE(podatek);
  EXPECT_TRUE(zus);
}

// A new order of the working month is dated on the suggested date (the status bar's), not on
// the computer's day: the order to a counterparty and the tax order alike.
TEST(ArchiwumPrzelewow, NowePolecenieNaDatePodpowiadana) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2011, 6, 29);
  std::map<std::string, std::pair<core::Date, core::Date>> daty;
  const auto zapamietaj = [&](const char* przycisk) {
    db::Table& p = BazyPlatnosci->bPrzelewy;
    daty[przycisk] = {p.fieldByName("WYSTAWIONO").asDate(), p.fieldByName("PLATNOSC").asDate()};
  };
  driver.onForm<TDefinicjaPrzelewu_Kontrahenci>([&](TDefinicjaPrzelewu_Kontrahenci& f) {
    zapamietaj("KlawKontrahent");
    f.setModalResult(ui::mrCancel);
  });
  driver.onForm<TDefinicjaPrzelewu_Podatki>([&](TDefinicjaPrzelewu_Podatki& f) {
    zapamietaj("KlawPodatki");
    f.setModalResult(ui::mrCancel);
  });
  driver.onForm<TTabelaPrzelewu_Archiwum>([&](TTabelaPrzelewu_Archiwum& f) {
    f.DefiniowanieNowegoPrzelewu("KlawKontrahent");
    f.DefiniowanieNowegoPrzelewu("KlawPodatki");
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  ASSERT_EQ(daty.size(), 2u);
  for (const auto& [przycisk, d] : daty) {
    EXPECT_EQ(d.first, core::Date::fromYmd(2011, 6, 29)) << przycisk;
    EXPECT_EQ(d.second, core::Date::fromYmd(2011, 6, 29)) << przycisk;
  }
}

// A tax order typed by hand: the recipient's boxes and the taxpayer's identifier take typing,
// the office picker opens over an empty office table, and an order without its identifier is
// refused with the message and the focus in the identifier.
TEST(PolecenieNaPodatki, OdbiorcaIIdentyfikatorWpisywaneBezIdentyfikatoraOdmowa) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  db::Table& urzedy = BazyKsiega->bUrzad;
  urzedy.open();
  urzedy.emptyTable();
  urzedy.close();
  driver.onForm<TUrzadSkarbowy_Szukaj>(ui::mrCancel);
  // The sample has no tax offices: the picker says where the list is filled.
  driver.onMessage("Tabela urzędów skarbowych jest pusta.", ui::mrOk);
  driver.onMessage(kBrakIdentyfikatora, ui::mrOk);
  driver.onForm<TDefinicjaPrzelewu_Podatki>([](TDefinicjaPrzelewu_Podatki& f) {
    f.KlawSzukajUrzeduClick();
    const std::pair<const char*, const char*> wpisy[] = {{"NAZWA1", "Pierwszy Urząd Skarbowy"},
                                                         {"KODPOCZ", "31-036"},
                                                         {"ADRES2", "Kraków"},
                                                         {"ADRES1", "Wielicka 20"},
                                                         {"KONTO_2", "37"},
                                                         {"KONTO_8", "10101270"},
                                                         {"KONTO", "0004 8922 2300 0000"}};
    for (const auto& [pole, tekst] : wpisy) {
      auto* e = f.findChild<ui::DBEdit*>(ui::qs(pole));
      ASSERT_NE(e, nullptr) << pole;
      ui::typeText(*e, tekst);
    }
    f.DBEditIdentyfikator->setFocus();
    f.DBEditIdentyfikator->selectAll();
    ui::pressKey(*f.DBEditIdentyfikator, Qt::Key_Backspace);
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    EXPECT_EQ(f.focusWidget(), f.DBEditIdentyfikator);
    ui::typeText(*f.DBEditIdentyfikator, "85010112345");
    f.DBEditTypIdentyfikatora->selectAll();
    ui::typeText(*f.DBEditTypIdentyfikatora, "P");
    ui::press(*f.KlawZatwierdz);
  });
  driver.onForm<TTabelaPrzelewu_Archiwum>([](TTabelaPrzelewu_Archiwum& f) {
    f.DefiniowanieNowegoPrzelewu("KlawPodatki");
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{"Tabela urzędów skarbowych jest pusta.\nWprowadź urzędy w  "
                                      "Tabela → \"Tabela urzędów skarbowych\", a potem wybierz "
                                      "urząd.",
                                      kBrakIdentyfikatora}));
  EXPECT_EQ(driver.formsShown()[2], "TUrzadSkarbowy_Szukaj");
  db::Table& p = BazyPlatnosci->bPrzelewy;
  p.open();
  ASSERT_TRUE(p.locate("NAZWA1", {db::Value(std::string("Pierwszy Urząd Skarbowy"))}));
  const std::pair<const char*, const char*> zapisane[] = {{"REJESTR_SZ", "B"},
                                                          {"KODPOCZ", "31-036"},
                                                          {"ADRES2", "Kraków"},
                                                          {"ADRES1", "Wielicka 20"},
                                                          {"KONTO_2", "37"},
                                                          {"KONTO_8", "10101270"},
                                                          {"KONTO", "0004 8922 2300 0000"},
                                                          {"ZDARZENIE1", "85010112345"},
                                                          {"NRFAKTURY1", "P"}};
  for (const auto& [pole, wartosc] : zapisane)
    EXPECT_EQ(p.fieldByName(pole).asString(), wartosc) << pole;
  p.close();
}

// The bytes of every file of a folder, by name.
std::map<std::string, std::string> plikiFolderu(const std::string& folder) {
  std::map<std::string, std::string> pliki;
  for (const auto& p : std::filesystem::directory_iterator(folder))
    if (p.is_regular_file())
      pliki[p.path().filename().string()] = core::readFile(p.path().string());
  return pliki;
}

// Without przelewy.dbf in the company folder the command asks its question and then does
// nothing: no table written or made, nothing more shown. With the file there, No joins
// nothing and Yes joins its order.
TEST(PoleceniaPrzelewow, DolaczanieBezPlikuNicNieRobi) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  const std::string folder = BazyKsiega->bKonfig.folder();
  const std::string pomocnicza = BazyKsiega->bBazaPomoc.tableName();
  const auto przed = plikiFolderu(folder);
  ASSERT_EQ(przed.count("przelewy.dbf"), 0u);
  driver.onMessage("Czy wykonać dołączenie", ui::mrYes, 1);
  MDolaczaniePrzelewowClick();
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "Czy wykonać dołączenie dokumentów polecenia przelewu z pomocniczej bazy danych ?");
  EXPECT_EQ(driver.messages()[0].defaultButton, ui::mrNo);
  EXPECT_EQ(driver.messages()[0].title, "Potwierdzenie");
  EXPECT_EQ(plikiFolderu(folder), przed);
  EXPECT_FALSE(BazyPlatnosci->bPrzelewy.active());
  EXPECT_EQ(BazyKsiega->bBazaPomoc.tableName(), pomocnicza);

  {
    db::Table zrodlo("bZrodlo");
    zrodlo.setFolder(folder);
    utworzDokumentyPlatnosci(zrodlo, "przelewy.dbf");
    zrodlo.open();
    przelewy_test::wiersz(zrodlo, {{"REJESTR_SZ", "P"},
                                   {"NAZWA1", "Łódzka Hurtownia"},
                                   {"KONTO", "73109013620000000101234567"},
                                   {"WYSTAWIONO", "03-06-2011"},
                                   {"ZAPLATA0", "150,25"}});
    zrodlo.close();
  }
  auto polecen = [] {
    OtwartaTabela p(BazyPlatnosci->bPrzelewy);
    return liczbaPolecen();
  };
  ASSERT_EQ(polecen(), 3);
  for (const int odpowiedz : {ui::mrNo, ui::mrYes}) {
    driver.clearRecords();
    driver.onMessage("Czy wykonać dołączenie", odpowiedz, 1);
    MDolaczaniePrzelewowClick();
    EXPECT_EQ(driver.messages().size(), 1u);
  }
  EXPECT_EQ(polecen(), 4) << "No joins nothing, Yes the one order";
}

}  // namespace

namespace {

TEST(PrzelewyWynagrodzen, ZebraneIZapisaneDoPliku) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  db::Table& lista = BazyLista->bListaPlac;
  db::Table& biorca = BazyLista->bBiorca;
  lista.open();
  biorca.open();
  przelewy_test::wiersz(biorca, {{"NRPRACOWNI", "3"},
                                 {"NAZWISKO", "Łukasik"},
                                 {"PIERWSZEIM", "Zofia"},
                                 {"BIORKONTO0", "61"},
                                 {"BIORKONTO1", "10901362"},
                                 {"BIORKONTO2", "0000 0001 0123 4567"},
                                 {"BIORKONTO3", "X"}});
  przelewy_test::wiersz(lista, {{"LPTYPLISTY", "LP"},
                                {"LPROK", "2011"},
                                {"LPMIESIAC", "05"},
                                {"NRPRACOWNI", "3"},
                                {"DATAWYPLA", "30-06-2011"},
                                {"WYPLA002M4", "2150,40"}});
  lista.close();
  biorca.close();
  const std::string plik = firma.katalog.path() + "/przelewy.pli";
  driver.answerFileDialog(plik);
  driver.answerFileDialog(firma.katalog.path() + "/brak/place.pli");
  driver.onMessage("Czy przygotować polecenia płatnicze od wynagrodzeń", ui::mrYes);
  driver.onMessage("Czy na podstawie informacji", ui::mrYes);
  driver.onMessage("", ui::mrOk);
  driver.onForm<TDefinicjaPrzelewu_ListyPlacUmowy>([&](TDefinicjaPrzelewu_ListyPlacUmowy& f) {
    EXPECT_EQ(f.dataOd, core::Date::fromYmd(2011, 6, 1));
    EXPECT_EQ(f.dataDo, core::Date::fromYmd(2011, 6, 30));
    f.wypelnijBazeInformacjamiOPrzelewach("LP");
    EXPECT_EQ(core::trim(ui::ss(f.PanelKwota->text())), "2 150,40");
    f.KlawPrzelewElektronicznyClick();
    EXPECT_EQ(core::readFile(plik).substr(0, 23), "110,20110630,215040,105");
    // The account's file in a folder that is not there: an error, no file, no closing words.
    BazyKsiega->bBazaBank.edit();
    BazyKsiega->bBazaBank.fieldByName("SCIEZKAPEL")
        .setAsString(firma.katalog.path() + "/brak/place.pli");
    BazyKsiega->bBazaBank.post();
    f.KlawPrzelewElektronicznyClick();
    EXPECT_FALSE(core::fileExists(firma.katalog.path() + "/brak/place.pli"));
    f.setModalResult(ui::mrCancel);
  });
  mPrzelewyListaUmowyClick();
  const auto teksty = driver.messageTexts();
  ASSERT_EQ(teksty.size(), 5u);
  EXPECT_EQ(teksty[2], kKoniecPrzygotowaniaPliku);
  EXPECT_EQ(teksty[4], kBlednaSciezkaPliku);
}

}  // namespace

namespace {

TEST(PolecenieKontrahenta, NowePolecenieZPozycjamiRozrachunkow) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  utworzKontrahent_Szukaj();
  driver.onForm<TKontrahent_Szukaj>([](TKontrahent_Szukaj& f) {
    BazyKsiega->bKontrahent.locate("NRKONTRAH", {db::Value(5LL)});
    f.setModalResult(ui::mrOk);
  });
  driver.onForm<TDefinicjaPrzelewu_Kontrahenci>([](TDefinicjaPrzelewu_Kontrahenci& f) {
    db::Table& p = BazyPlatnosci->bPrzelewy;
    EXPECT_EQ(p.fieldByName("REJESTR_SZ").asString(), "P");
    EXPECT_EQ(p.fieldByName("DLUZNIK1").asString(), "Zakład Usług Remontowych");
    EXPECT_EQ(p.fieldByName("TYP_DOWODU").asString(), "BSK");
    f.KlawSzukajClick();
    EXPECT_EQ(p.fieldByName("NAZWA1").asString(), "Hurtownia Spożywcza Zbyszko");
    f.wejscieDoListy(1);
    ASSERT_EQ(f.ListaFaktur[0]->count(), 2);
    f.wybranoFakture(1, 0);
    f.wyjscieZListy();
    f.wejscieDoListy(2);
    f.wybranoFakture(2, 1);
    f.wyjscieZListy();
    EXPECT_EQ(p.fieldByName("ZDARZENIE1").asString(), "FZ 12/06/2011 z dn.02-06-2011");
    EXPECT_EQ(p.fieldByName("ZAPLATA1").asCurrency(), core::Currency::parse("1000"));
    EXPECT_EQ(p.fieldByName("SYSTEM_NR2").asInteger(), 32);
    EXPECT_EQ(p.fieldByName("ZAPLATA0").asCurrency(), core::Currency::parse("1480,50"));
    // Esc in slot 1's list empties the slot (it drops out of the total at once) and leaves
    // the form open; Enter in slot 2's amount goes on to slot 3's list.
    f.ListaFaktur[0]->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.ListaFaktur[0], &esc);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    EXPECT_EQ(p.fieldByName("ZAPLATA0").asCurrency(), core::Currency::parse("480,50"));
    f.DBEditZaplata[1]->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.DBEditZaplata[1], &enter);
    EXPECT_EQ(f.focusWidget(), f.ListaFaktur[2]);
    EXPECT_EQ(p.fieldByName("NRFAKTURY1").asString(), "");
    f.setModalResult(ui::mrOk);
  });
  driver.onForm<TTabelaPrzelewu_Archiwum>([](TTabelaPrzelewu_Archiwum& f) {
    f.DefiniowanieNowegoPrzelewu("KlawKontrahent");
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  zwolnijKontrahent_Szukaj();
  db::Table& p = BazyPlatnosci->bPrzelewy;
  p.open();
  EXPECT_EQ(liczbaPolecen(), 4);
  bool jest = false;
  for (p.first(); !p.eof(); p.next())
    if (p.fieldByName("ZAPLATA0").asCurrency() == core::Currency::parse("480,50")) jest = true;
  p.close();
  EXPECT_TRUE(jest);
}

}  // namespace

namespace {

// By keyboard: Enter goes through the recipient's account (check digits, sort code, number)
// to the first slot; Down and Enter in a slot's list take the invoice and move on. By mouse:
// the invoice picked in the drop-down, which takes the focus while open and gives it back
// (as the window system reports it), is the one taken.
TEST(PolecenieKontrahenta, RachunekIListaFakturZKlawiaturyIMyszy) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  utworzKontrahent_Szukaj();
  driver.onForm<TKontrahent_Szukaj>([](TKontrahent_Szukaj& f) {
    BazyKsiega->bKontrahent.locate("NRKONTRAH", {db::Value(5LL)});
    f.setModalResult(ui::mrOk);
  });
  driver.onForm<TDefinicjaPrzelewu_Kontrahenci>([](TDefinicjaPrzelewu_Kontrahenci& f) {
    f.activateWindow();
    QApplication::processEvents();
    db::Table& p = BazyPlatnosci->bPrzelewy;
    f.KlawSzukajClick();
    const auto klawisz = [](QWidget* w, int k) {
      QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    };
    QWidget* kolejne[] = {f.findChild<QWidget*>("KONTO_2"), f.findChild<QWidget*>("KONTO_8"),
                          f.findChild<QWidget*>("KONTO"), f.ListaFaktur[0]};
    kolejne[0]->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < 4; ++i) {
      klawisz(f.focusWidget(), Qt::Key_Return);
      EXPECT_EQ(f.focusWidget(), kolejne[i]) << i;
    }
    ASSERT_EQ(f.ListaFaktur[0]->count(), 2);
    klawisz(f.ListaFaktur[0], Qt::Key_Down);
    klawisz(f.ListaFaktur[0], Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.DBEditZdarzenie[0]);
    EXPECT_EQ(p.fieldByName("ZDARZENIE1").asString(), "FZ 12/06/2011 z dn.02-06-2011");

    QComboBox* lista = f.ListaFaktur[1];
    lista->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(lista->count(), 2);
    QFocusEvent doListy(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(lista, &doListy);
    // The drop-down closes on the click: the item is current, the focus comes back, and the
    // choice is reported for the item then current.
    lista->setCurrentIndex(1);
    QFocusEvent zListy(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(lista, &zListy);
    if (lista->currentIndex() >= 0) emit lista->activated(lista->currentIndex());
    EXPECT_EQ(p.fieldByName("SYSTEM_NR2").asInteger(), 32);
    f.setModalResult(ui::mrCancel);
  });
  driver.onForm<TTabelaPrzelewu_Archiwum>([](TTabelaPrzelewu_Archiwum& f) {
    f.DefiniowanieNowegoPrzelewu("KlawKontrahent");
    f.setModalResult(ui::mrCancel);
  });
  ArchiwumPrzelewowClick();
  zwolnijKontrahent_Szukaj();
}

}  // namespace
