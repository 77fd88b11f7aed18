// The settlement commands with their forms, played through the forms test driver over the
// sample company: a receipt paying three open items with the counter raised, its correction and
// deletion from the archive, the unsettled lists with their sums, and bank statements.
#include "payments/polecenia_rozrachunkow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "app/xD_sData.h"
#include "firma_platnosci.h"
#include "ledger/kB_sBank.h"
#include "payments/dokument_zaplaty.h"
#include "payments/pK_eBank.h"
#include "payments/pK_eKasa.h"
#include "payments/pK_gKasa.h"
#include "payments/pR_eRozr.h"
#include "payments/pR_gRozr.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"

namespace polecenia_test {

namespace {

using namespace platnosci_test;

class PoleceniaRozrachunkow : public ::testing::Test {
 protected:
  FirmaPlatnosci firma;
  ui::GTestDriver driver;

  void SetUp() override {
    dodajKontrahentow();
    dodajRozrachunki();
    dodajDokumenty();
    for (db::Table* t :
         {&BazyFaktura->bRozrachunki, &BazyPlatnosci->bKasa, &BazyKsiega->bKontrahent})
      t->close();
  }
  // An open amount as the file holds it, read by a table of its own.
  core::Currency otwarta(long long nr, const char* pole = "KWOTA_WN") {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName(BazyFaktura->bRozrachunki.tableName());
    t.open();
    EXPECT_TRUE(t.locate("SYSTEM_NR", {db::Value(nr)}));
    return t.fieldByName(pole).asCurrency();
  }
  long long licznik(const char* pole) {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("KONFIG.dBF");
    t.open();
    return t.fieldByName(pole).asInteger();
  }
  // Chooses the item with the document number `numer` in slot k of a voucher form.
  static void wybierz(FormularzDokumentuZaplaty& f, int k, const std::string& numer) {
    f.DBLookupComboBoxEnter(k);
    WyborPozycjiZaplaty& w = *f.DBLookupComboBox[k - 1];
    for (int i = 0; i < w.count(); ++i)
      if (w.itemText(i).toStdString() == numer) {
        w.wybierz(i);
        f.DBLookupComboBoxExit(k);
        return;
      }
    ADD_FAILURE() << numer << " is not offered in slot " << k;
  }
};

TEST_F(PoleceniaRozrachunkow, WplataKpTrzechPozycjiPoprawkaIUsuniecie) {
  driver.onForm<TEdycja_DokumentowKasowych>(
      [this](TEdycja_DokumentowKasowych& f) {
        EXPECT_EQ(f.caption(), " Wprowadź informacje do wystawienia dokumentu  KP :");
        db::Table& k = BazyPlatnosci->bKasa;
        EXPECT_EQ(k.fieldByName("NRDOKUMENT").asInteger(), 17);
        k.fieldByName("NRKONTRAH").setAsInteger(1);
        wybierz(f, 1, "FV 7/2012");
        wybierz(f, 2, "FV 9/2012");
        wybierz(f, 3, "FV 12/2012");
        k.fieldByName("ZAPLATA1").setAsCurrency(zl("300"));
        f.obliczPoleceniePrzelewu();
        EXPECT_EQ(k.fieldByName("ZAPLATA0").asCurrency(), zl("1000,50"));
        ui::press(*f.KlawZapamietaj);
      },
      1);
  KasaKPClick("KP");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(otwarta(11), zl("700"));
  EXPECT_EQ(otwarta(12), zl("0"));
  EXPECT_EQ(otwarta(13), zl("0"));
  EXPECT_EQ(licznik("KPDOKUMENT"), 18);
  EXPECT_FALSE(BazyFaktura->bRozrachunki.active());
  EXPECT_FALSE(BazyFaktura->bRozrachunki.exclusive());

  // A cancelled KW leaves its counter and the table as they were.
  driver.onForm<TEdycja_DokumentowKasowych>(
      [](TEdycja_DokumentowKasowych& f) { ui::press(*f.KlawRezygnuj); }, 1);
  KasaKPClick("KW");
  EXPECT_EQ(licznik("KWDOKUMENT"), 5);

  // From the cash archive: the correction 300 -> 250 and then the deletion.
  driver.onForm<TTabela_DokumentowKasowychBankowych>([](TTabela_DokumentowKasowychBankowych& f) {
    db::Table& k = BazyPlatnosci->bKasa;
    EXPECT_EQ(k.recordCount(), 3);  // the two stored vouchers and the new one, no bank entry
    ASSERT_TRUE(k.locate("NRDOKUMENT", {db::Value(17LL)}));
    f.KlawPoprawClick();
    f.KlawUsunClick();
    EXPECT_EQ(k.recordCount(), 2);
    f.setModalResult(ui::mrCancel);
  });
  driver.onForm<TEdycja_DokumentowBankowych>([](TEdycja_DokumentowBankowych& f) {
    EXPECT_TRUE(f.poprawa());
    EXPECT_FALSE(f.DBLookupComboBox[0]->isEnabled());
    EXPECT_FALSE(f.KlawSzukaj->isEnabled());
    BazyPlatnosci->bKasa.fieldByName("ZAPLATA1").setAsCurrency(zl("250"));
    ui::press(*f.KlawZapamietaj);
    db::Table& r = BazyFaktura->bRozrachunki;
    ASSERT_TRUE(r.locate("SYSTEM_NR", {db::Value(11LL)}));
    EXPECT_EQ(r.fieldByName("KWOTA_WN").asCurrency(), zl("750"));
  });
  driver.onMessage("Czy poprawić bieżący dokument?", ui::mrYes);
  driver.onMessage("Czy usunąć bieżący dokument?", ui::mrYes);
  ArchiwumKPKWClick();
  EXPECT_EQ(otwarta(11), zl("1000"));
  EXPECT_EQ(otwarta(12), zl("500"));
  EXPECT_EQ(otwarta(13), zl("200,50"));
  EXPECT_TRUE(BazyPlatnosci->bKasa.filter().empty());
  EXPECT_TRUE(driver.failures().empty());
}

// A new KP is proposed on the suggested date of the working month (15-03-2012 here), and the
// cash table stores its payment on the voucher's date, also when the user dates it otherwise.
// The cash table of the company is a link to another firm's file: the voucher command says once
// that the file lies outside the company folder, by its name, and shows no form whose saves
// would answer "Powtórz za chwilę" again after every OK; the other firm's file stays as it was.
TEST_F(PoleceniaRozrachunkow, DowodKpNaKasieDowiazanejSpozaFolderuFirmyNazywaPrzyczyne) {
  db::Table& kasa = BazyPlatnosci->bKasa;
  const std::string plik = kasa.path();
  const std::string obcy = firma.katalog.subfolder("F2") + "/" + core::fileNameOf(plik);
  std::filesystem::rename(plik, obcy);
  std::filesystem::create_symlink(obcy, plik);
  const std::string przed = core::readFile(obcy);
  driver.onMessage("Plik  ", ui::mrOk);
  KasaKPClick("KP");
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "Plik  " + core::fileNameOf(plik) +
                "  jest dowiązaniem do pliku spoza folderu firmy: zmiany w nim nie są "
                "zapisywane.\nUmieść plik tabeli w folderze firmy ...");
  EXPECT_TRUE(driver.formsShown().empty());
  EXPECT_FALSE(kasa.active());
  EXPECT_EQ(core::readFile(obcy), przed);
}

TEST_F(PoleceniaRozrachunkow, WplataKpNaDatePodpowiadanaIPlatnoscNaDateDowodu) {
  const struct {
    core::Date wpisana;  // empty: the proposal kept
    core::Date zapisana;
  } przypadki[] = {
      {{}, core::Date::fromYmd(2012, 3, 15)},
      {core::Date::fromYmd(2012, 3, 29), core::Date::fromYmd(2012, 3, 29)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zapisana.toString());
    core::Date proponowana;
    long long numer = 0;
    driver.onForm<TEdycja_DokumentowKasowych>(
        [&](TEdycja_DokumentowKasowych& f) {
          db::Table& k = BazyPlatnosci->bKasa;
          proponowana = k.fieldByName("WYSTAWIONO").asDate();
          if (p.wpisana != core::Date{}) k.fieldByName("WYSTAWIONO").setAsDate(p.wpisana);
          k.fieldByName("NRKONTRAH").setAsInteger(1);
          wybierz(f, 1, "FV 7/2012");
          k.fieldByName("ZAPLATA1").setAsCurrency(zl("10"));
          f.obliczPoleceniePrzelewu();
          ui::press(*f.KlawZapamietaj);
          numer = k.fieldByName("NRDOKUMENT").asInteger();
        },
        1);
    KasaKPClick("KP");
    EXPECT_EQ(proponowana, core::Date::fromYmd(2012, 3, 15));
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName(BazyPlatnosci->bKasa.tableName());
    t.open();
    bool jest = false;
    for (t.first(); !t.eof(); t.next()) {
      if (t.fieldByName("NRDOKUMENT").asInteger() != numer ||
          t.fieldByName("REJESTR_SZ").asString() != "S")
        continue;
      jest = true;
      EXPECT_EQ(t.fieldByName("WYSTAWIONO").asDate(), p.zapisana);
      EXPECT_EQ(t.fieldByName("PLATNOSC").asDate(), p.zapisana);
    }
    EXPECT_TRUE(jest);
  }
  EXPECT_TRUE(driver.failures().empty());
}

TEST_F(PoleceniaRozrachunkow, ListyNieuregulowanychZSumami) {
  struct Przypadek {
    std::function<void()> polecenie;
    int wiersze, wszystkie;
    const char* tytul;
    const char* suma;
    bool edycja;
  } przypadki[] = {
      {[] { MPwszystkieClick(); }, 6, 7, "Suma rozrachunków z kontrahentami", "1 320,50 zł", true},
      {[] { MPnieuregulowane("Z", ""); }, 3, 3, "Suma zobowiązań", "380,00 zł", false},
      {[] { MPnieuregulowane("S", ""); }, 3, 4, "Suma należności", "1 700,50 zł", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    driver.onForm<TRozrachunkiKontrahenci_Tabela>(
        [&p](TRozrachunkiKontrahenci_Tabela& f) {
          db::Table& r = BazyFaktura->bRozrachunki;
          EXPECT_TRUE(r.exclusive());
          EXPECT_EQ(r.recordCount(), p.wiersze);  // FV 2/2012 is paid: hidden
          EXPECT_EQ(ui::ss(f.TytulSumy->text()), p.tytul);
          EXPECT_EQ(ui::ss(f.KwotaSumy->text()), p.suma);
          EXPECT_EQ(f.KlawNowy->isEnabled(), p.edycja);
          f.KlawUkryjClick();
          EXPECT_EQ(ui::ss(f.KlawUkryj->text()), "Ukryj zapłacone dokumenty");
          EXPECT_EQ(r.recordCount(), p.wszystkie);
          f.KlawUkryjClick();
          EXPECT_EQ(r.recordCount(), p.wiersze);
          f.setModalResult(ui::mrCancel);
        },
        1);
    p.polecenie();
    EXPECT_FALSE(BazyFaktura->bRozrachunki.active());
  }
  // A cancelled date range shows nothing and empties parametrOkna.
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrCancel, 1);
  MKsiega().parametrOkna = "W";
  MPnieuregulowane("S", "PLATNOSC");
  EXPECT_EQ(MKsiega().parametrOkna, "");
  EXPECT_TRUE(driver.failures().empty());
}

TEST_F(PoleceniaRozrachunkow, NowaPozycjaZNumeremSystemuIUsuniecieTylkoNiezaplaconej) {
  const long long numer = licznik("SYSTEM_NR");
  driver.onForm<TRozrachunkiKontrahenci_Tabela>([](TRozrachunkiKontrahenci_Tabela& f) {
    db::Table& r = BazyFaktura->bRozrachunki;
    f.KlawNowy->click();
    ASSERT_TRUE(r.locate("NR_FAKTURY", {db::Value(std::string("FV 100/2012"))}));
    EXPECT_EQ(r.fieldByName("KWOTA_WN").asCurrency(), zl("99"));
    f.KlawUsunClick();  // nothing paid: removed
    EXPECT_FALSE(r.locate("NR_FAKTURY", {db::Value(std::string("FV 100/2012"))}));
    ASSERT_TRUE(r.locate("NR_FAKTURY", {db::Value(std::string("FV 7/2012"))}));
    r.edit();
    r.fieldByName("KWOTA_WN").setAsCurrency(zl("10"));
    r.post();
    f.KlawUsunClick();  // partly paid: kept
    EXPECT_TRUE(r.locate("NR_FAKTURY", {db::Value(std::string("FV 7/2012"))}));
    f.setModalResult(ui::mrCancel);
  });
  driver.onForm<TRozrachunkiKontrahenci_Edycja>([](TRozrachunkiKontrahenci_Edycja& f) {
    db::Table& r = BazyFaktura->bRozrachunki;
    r.fieldByName("NR_FAKTURY").setAsString("  ");
    ui::press(*f.KlawZatwierdz);  // refused: no number
    EXPECT_TRUE(f.isRunning());
    r.fieldByName("NR_FAKTURY").setAsString("FV 100/2012");
    f.DBRadioGroup1->item(0)->click();
    r.fieldByName("PLATNOSC_K").setAsCurrency(zl("99"));
    f.DBEdit31Exit();
    ui::press(*f.KlawZatwierdz);
  });
  driver.onMessage("Czy usunąć dokument numer", ui::mrYes);
  driver.onMessage("Wprowadzany dokument", ui::mrOk);
  driver.onMessage("Dokument jest częściowo", ui::mrOk);
  MPwszystkieClick();
  EXPECT_EQ(licznik("SYSTEM_NR"), numer + 1);
  const auto teksty = driver.messageTexts();
  EXPECT_NE(std::find(teksty.begin(), teksty.end(),
                      "Wprowadzany dokument nie posiada numeru! Wprowadź ..."),
            teksty.end());
  EXPECT_NE(std::find(teksty.begin(), teksty.end(),
                      "Dokument jest częściowo rozliczony! Usuń zapłaty i powtórz działanie ..."),
            teksty.end());
}

TEST_F(PoleceniaRozrachunkow, WyciagiBankoweDlaKontaZKodem) {
  db::Table& bank = BazyKsiega->bBazaBank;
  otworz(bank);
  bank.append();
  bank.fieldByName("NAZWABANKU").setAsString("Bank Testowy");
  bank.post();
  bank.close();
  // The only account has no bank code: refused.
  driver.onMessage("Brak kodu banku", ui::mrOk);
  mRejestracjaBankowychClick();
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_EQ(driver.messageTexts()[0],
            "Brak kodu banku (max 5 znaków)!  Wprowadź w ramach funkcji  \"TABELA KONT "
            "BANKOWYCH\" .");
  otworz(bank);
  bank.edit();
  bank.fieldByName("TYP_DOWODU").setAsString("PKO");
  bank.post();
  bank.close();
  driver.onForm<TTabela_DokumentowKasowychBankowych>([](TTabela_DokumentowKasowychBankowych& f) {
    db::Table& k = BazyPlatnosci->bKasa;
    EXPECT_EQ(k.recordCount(), 1);  // the entry of account PKO only
    EXPECT_TRUE(f.KlawWydruk->isHidden());
    EXPECT_FALSE(f.BitBtn1->isHidden());
    f.BitBtn1Click("KW");
    EXPECT_EQ(k.recordCount(), 2);
    EXPECT_EQ(f.propozycje().numerWyciagu, 1);  // USTAW_DATE is not "P"
    f.setModalResult(ui::mrCancel);
  });
  driver.onForm<TEdycja_DokumentowBankowych>([](TEdycja_DokumentowBankowych& f) {
    db::Table& k = BazyPlatnosci->bKasa;
    EXPECT_EQ(k.fieldByName("TYP_DOWODU").asString(), "PKO");
    EXPECT_EQ(k.fieldByName("REJESTR_SZ").asString(), "Z");
    k.fieldByName("NRKONTRAH").setAsInteger(2);
    wybierz(f, 1, "FZ 44/2012");
    ui::press(*f.KlawZapamietaj);
  });
  mRejestracjaBankowychClick();
  EXPECT_EQ(otwarta(15, "KWOTA_MA"), zl("0"));
  EXPECT_TRUE(driver.failures().empty());
}

}  // namespace

namespace {

TEST_F(PoleceniaRozrachunkow, RaportyWybierajaDokumentySwojegoRodzaju) {
  db::Table& kasa = BazyPlatnosci->bKasa;
  kasa.open();
  struct Przypadek {
    RodzajRaportu rodzaj;
    int odDnia;
    const char* stanPoprzedni;
    std::vector<long long> numery;  // NRDOKUMENT in date order
  } przypadki[] = {{RodzajRaportu::Kasowy, 1, "0", {16, 4}},
                   {RodzajRaportu::Kasowy, 8, "-70", {}},
                   {RodzajRaportu::Bankowy, 1, "0", {3}},
                   {RodzajRaportu::Bankowy, 10, "1230", {}},
                   {RodzajRaportu::Kontrahenta, 1, "0", {16, 4}}};
  for (const Przypadek& p : przypadki) {
    ParametryRaportu r;
    r.rodzaj = p.rodzaj;
    r.kodBanku = "PKO";
    r.nrKontrah = 2;
    r.od = core::Date::fromYmd(2012, 3, p.odDnia);
    r.doDnia = core::Date::fromYmd(2012, 3, 31);
    SCOPED_TRACE(tytulRaportu(r));
    if (p.rodzaj != RodzajRaportu::Kontrahenta) {
      EXPECT_EQ(stanPoprzedniRaportu(kasa, r), zl(p.stanPoprzedni));
    }
    db::Query q("bFakQuery");
    przygotujZapytanieRaportu(q, kasa.path(), r);
    q.open();
    std::vector<long long> numery;
    for (q.first(); !q.eof(); q.next()) numery.push_back(q.fieldByName("NRDOKUMENT").asInteger());
    EXPECT_EQ(numery, p.numery);
    q.close();
  }
}

}  // namespace

namespace {

TEST_F(PoleceniaRozrachunkow, PozycjaSzukaKontrahentaWgNipLubSymbolu) {
  otworz(BazyKsiega->bKontrahent);
  db::Table& r = BazyFaktura->bRozrachunki;
  otworz(r);
  struct Przypadek {
    const char* wpisany;
    const char* kontrahent;  // "" none found
    const char* parametr;
  } przypadki[] = {{"7250001122", "Łódzkie Zakłady Metalowe Spółka z o.o.", "REJESTRACJA"},
                   {"676-1-2-3", "Zakład Usług Remontowych Jan Kowalski", "REJESTRACJA"},
                   {"remont", "Zakład Usług Remontowych Jan Kowalski", "REJESTRACJA"},
                   {"kowal", "", "REJESTRACJAKOWAL"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wpisany);
    r.append();
    TRozrachunkiKontrahenci_Edycja f;
    f.DBEdit9->setText(ui::qs(p.wpisany));
    f.DBEdit9KeyPress();
    EXPECT_EQ(r.fieldByName("KONTRAHENT").asString(), p.kontrahent);
    EXPECT_EQ(MKsiega().parametrOkna, p.parametr);
    r.cancel();
  }
}

}  // namespace

namespace {

// Two KP vouchers typed at once on one company folder: while the voucher form is open, a second
// workstation opens the tables as the form's command does, starts its voucher with the same
// proposed number, pays on the same receivable and saves; the form then saves too. Each gets
// its own number and both payments reach the item.
TEST_F(PoleceniaRozrachunkow, DwaDowodyKpNaRazNaJednymFolderze) {
  driver.onForm<TEdycja_DokumentowKasowych>(
      [this](TEdycja_DokumentowKasowych& f) {
        db::Table& k = BazyPlatnosci->bKasa;
        k.fieldByName("NRKONTRAH").setAsInteger(1);
        wybierz(f, 1, "FV 7/2012");
        k.fieldByName("ZAPLATA1").setAsCurrency(zl("300"));

        db::Table kontrahenci, konfig, roz, kasa;
        for (auto [t, wzor] :
             {std::pair{&kontrahenci, &BazyKsiega->bKontrahent},
              std::pair{&konfig, &BazyKsiega->bKonfig}, std::pair{&roz, &BazyFaktura->bRozrachunki},
              std::pair{&kasa, &BazyPlatnosci->bKasa}}) {
          t->setFolder(wzor->folder());
          t->setTableName(wzor->tableName());
          t->open();
        }
        kasa.insert();
        nowyDowodKasowy(kasa, konfig, "KP", core::Date::fromYmd(2012, 3, 15));
        EXPECT_EQ(kasa.fieldByName("NRDOKUMENT").asInteger(), 17);
        kasa.fieldByName("NRKONTRAH").setAsInteger(1);
        kasa.fieldByName("SYSTEM_NR1").setAsInteger(11);
        kasa.fieldByName("ZAPLATA1").setAsCurrency(zl("400"));
        ZapisDokumentuZaplaty(ZapisDokumentuZaplaty::Tryb::NowyKasowy, kasa, roz, "KP", &konfig, 17)
            .zapisz();
        EXPECT_EQ(kasa.fieldByName("NRDOKUMENT").asInteger(), 17);

        ui::press(*f.KlawZapamietaj);
        EXPECT_EQ(f.modalResult(), ui::mrOk);
        EXPECT_EQ(k.fieldByName("NRDOKUMENT").asInteger(), 18);
      },
      1);
  KasaKPClick("KP");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(driver.failures().empty());
  EXPECT_EQ(otwarta(11), zl("300"));
  EXPECT_EQ(licznik("KPDOKUMENT"), 19);
}

// Alt+Z with the focus still in a "Wybierz fakturę do zapłaty" chooser, on a KP voucher and on
// a bank entry: the document is saved, and the chooser's close-up that follows (an arrow key
// choosing the next item) writes nothing into the posted row, shows nothing and ends nothing.
TEST_F(PoleceniaRozrachunkow, ZapisZFokusemWWyborzeFakturyNieZmieniaZapisanegoDokumentu) {
  auto zapiszZFokusemWWyborze = [this](FormularzDokumentuZaplaty& f, int kontrahent,
                                       const char* numer) {
    db::Table& k = BazyPlatnosci->bKasa;
    k.fieldByName("NRKONTRAH").setAsInteger(kontrahent);
    wybierz(f, 1, numer);
    f.DBLookupComboBoxEnter(2);  // the focus comes into the second chooser, its list filled
    WyborPozycjiZaplaty& w = *f.DBLookupComboBox[1];
    ASSERT_GT(w.count(), 0);
    ui::press(*f.KlawZapamietaj);
    ui::pressKey(w, Qt::Key_Down);
    EXPECT_EQ(k.state(), db::DataSetState::Browse);
    EXPECT_EQ(k.fieldByName("NRFAKTURY2").asString(), "");
  };
  driver.onForm<TEdycja_DokumentowKasowych>(
      [&](TEdycja_DokumentowKasowych& f) { zapiszZFokusemWWyborze(f, 1, "FV 9/2012"); }, 1);
  KasaKPClick("KP");

  db::Table& bank = BazyKsiega->bBazaBank;
  otworz(bank);
  bank.append();
  bank.fieldByName("NAZWABANKU").setAsString("Bank Testowy");
  bank.fieldByName("TYP_DOWODU").setAsString("PKO");
  bank.post();
  bank.close();
  driver.onForm<TTabela_DokumentowKasowychBankowych>([](TTabela_DokumentowKasowychBankowych& f) {
    f.BitBtn1Click("KW");
    f.setModalResult(ui::mrCancel);
  });
  driver.onForm<TEdycja_DokumentowBankowych>(
      [&](TEdycja_DokumentowBankowych& f) { zapiszZFokusemWWyborze(f, 2, "FZ 44/2012"); });
  mRejestracjaBankowychClick();

  EXPECT_EQ(otwarta(12), zl("0"));
  EXPECT_EQ(otwarta(11), zl("1000"));  // the item the chooser offered next stays open
  EXPECT_EQ(otwarta(15, "KWOTA_MA"), zl("0"));
  EXPECT_EQ(otwarta(16, "KWOTA_MA"), zl("30"));
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(driver.failures().empty());
}

}  // namespace

}  // namespace polecenia_test
