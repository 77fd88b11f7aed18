// The archive commands of the invoice menu: one counterparty's archive, the sales statement
// (its query, payments, page sums and rate structure) and the sales analysis (FAK_ANAL rows).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/xD_sData.h"
#include "archiwum_firma.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/fA_dZest.h"
#include "invoicing/fA_gFakt.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/polecenia_archiwum_faktur.h"
#include "invoicing/wydruk_archiwum_faktur.h"
#include "ledger/kK_sKont.h"
#include "platform/core/files.h"
#include "platform/dbase/query.h"

namespace faktury_test {
namespace {

std::string tekst(const rep::Page& s, const std::string& nazwa) {
  const rep::PageItem* i = s.itemNamed(nazwa);
  return i ? core::trim(i->text) : "<brak>";
}
std::vector<std::string> teksty(const rep::Page& s, const std::string& nazwa) {
  std::vector<std::string> w;
  for (const rep::PageItem* i : s.itemsNamed(nazwa)) w.push_back(core::trim(i->text));
  return w;
}

// "1 234,00" from whole złote, written out independently of the number formatter.
std::string zl(long long zlote) {
  std::string t = std::to_string(zlote);
  for (int at = int(t.size()) - 3; at > 0; at -= 3) t.insert(at, " ");
  return t + ",00";
}

class PoleceniaArchiwum : public ArchiwumFirmy {
 protected:
  std::vector<rep::Document> wydruki;
  decltype(wydrukArchiwumFaktur) poprzedni;
  void SetUp() override {
    ArchiwumFirmy::SetUp();
    ustawKonfig({{"FirmaDruk", "Biuro ALFA"}, {"MiastoDruk", "Warszawa"}});
    poprzedni = wydrukArchiwumFaktur;
    wydrukArchiwumFaktur = [this](rep::Report& r, const std::string&) {
      wydruki.push_back(r.prepare());
      return true;
    };
  }
  void TearDown() override {
    wydrukArchiwumFaktur = poprzedni;
    ArchiwumFirmy::TearDown();
  }
  void okres(const char* od, const char* do_, int razy = 1) {
    driver.onForm<TSzukaj_ZakresDaty>(
        [od, do_](TSzukaj_ZakresDaty& f) {
          f.OdDataZakres->setText(QString::fromUtf8(od));
          f.DoDataZakres->setText(QString::fromUtf8(do_));
          ui::press(*f.KlawZatwierdz);
        },
        razy);
  }
  // FAK_ANAL.dBF as the analysis left it, in the order of its index for all items.
  std::vector<Wiersz> analiza(bool wgNazwy) {
    db::Table t("analiza");
    t.setFolder(folder);
    t.setTableName("FAK_ANAL.dBF");
    if (wgNazwy) {
      t.setIndexDefs({{"IndexNazwa", "Nazwa0"}});
      t.setIndexName("IndexNazwa");
    }
    return wiersze(t);
  }
};

TEST_F(PoleceniaArchiwum, ArchiwumJednegoKontrahenta) {
  driver.onForm<TKontrahent_Szukaj>(
      [](TKontrahent_Szukaj& f) {
        ASSERT_TRUE(BazyKsiega->bKontrahent.locate("NrKontrah", {db::Value(7LL)}));
        f.setModalResult(ui::mrOk);
      },
      1);
  int faktur = -1;
  long long systemNr = 0;
  driver.onForm<TArchiwumFaktur_Przegladanie>(
      [&](TArchiwumFaktur_Przegladanie& f) {
        faktur = BazyFaktura->bFakNagArch.recordCount();
        systemNr = BazyFaktura->bFakNagArch.fieldByName("SYSTEM_NR").asInteger();
        ui::press(*f.KlawExit);
      },
      1);
  mArchiwumDlaKontrahentaClick();
  EXPECT_EQ(faktur, 1);
  EXPECT_EQ(systemNr, nr[7]);
  EXPECT_FALSE(BazyFaktura->bFakNagArch.active());
  EXPECT_FALSE(BazyFaktura->bFakNagArch.filtered());
  EXPECT_FALSE(BazyKsiega->bKontrahent.active());
  // The picker given up opens nothing.
  driver.onForm<TKontrahent_Szukaj>(ui::mrCancel, 1);
  mArchiwumDlaKontrahentaClick();
  EXPECT_EQ(driver.formsShown().size(), 3u);
}

TEST_F(PoleceniaArchiwum, ZestawienieWgDatyWystawieniaIDostawy) {
  okres("01-01-2012", "31-01-2012", 2);
  MZestFakturClick(0);
  MZestFakturClick(1);
  ASSERT_EQ(wydruki.size(), 2u);
  EXPECT_EQ(MKsiega().parametrOkna,
            "Wydruk zestawienia sprzedaży (wg daty dostawy towaru/wykonania usługi) za okres od "
            "dnia 01-01-2012 do dnia 31-01-2012.");

  const rep::Page& s = wydruki[0].pages.at(0);
  ASSERT_EQ(wydruki[0].pageCount(), 1);
  EXPECT_EQ(tekst(s, "QRLabelTytul"),
            "Wydruk zestawienia sprzedaży (wg daty wystawienia dokumentu) za okres od dnia "
            "01-01-2012 do dnia 31-01-2012.");
  EXPECT_EQ(tekst(s, "H_2"), "Wystawiono");
  // Issued in January, in number order; invoice 10 was issued on 1 February.
  EXPECT_EQ(teksty(s, "D_1"),
            (std::vector<std::string>{"1/FV/2012", "2/FV/2012", "3/FV/2012", "4/FV/2012",
                                      "5/FV/2012", "6/FV/2012", "7/FV/2012", "8/FV/2012",
                                      "9/FV/2012", "11/FV/2012", "12/FV/2012"}));
  // Invoice 1: paid 50,00 and 30,00, the later voucher's date.
  EXPECT_EQ(teksty(s, "D_3").at(0), "25-01-2012");
  EXPECT_EQ(teksty(s, "D2_3").at(0), "80,00");
  EXPECT_EQ(teksty(s, "D2_3").at(1), "");
  EXPECT_EQ(teksty(s, "D_4").at(0), "Hurtownia ALFA");
  EXPECT_EQ(teksty(s, "D2_4").at(0), "00-950 Warszawa Polna 1");
  // Invoice 4 is 100,00 EUR net, 23,00 EUR VAT at 4 zł the euro: its line and the sums count
  // it in złoty, as its month row does, and its own amounts stand under them with the currency.
  EXPECT_EQ(teksty(s, "D_6").at(3), "400,00");
  EXPECT_EQ(teksty(s, "D_7").at(3), "92,00");
  EXPECT_EQ(teksty(s, "D_8").at(3), "492,00");
  EXPECT_EQ(teksty(s, "D2_6").at(3), "100,00 EUR");
  EXPECT_EQ(teksty(s, "D2_7").at(3), "23,00 EUR");
  EXPECT_EQ(teksty(s, "D2_8").at(3), "123,00 EUR");
  EXPECT_EQ(teksty(s, "D_8").at(0), "24,60");
  EXPECT_EQ(teksty(s, "D2_8").at(0), "");
  EXPECT_EQ(wierszFaktury(BazyKsiega->bMiesiac, 4).at("Kwota_N22"), "400");
  // Net 20+100+10+400-50+200+100+440+100+50+300, VAT and gross of the same invoices.
  EXPECT_EQ(tekst(s, "SP_6"), "1 670,00");
  EXPECT_EQ(tekst(s, "SC_6"), "0,00");
  EXPECT_EQ(tekst(s, "SR_6"), "1 670,00");
  EXPECT_EQ(tekst(s, "SR_7"), "215,90");
  EXPECT_EQ(tekst(s, "SR_8"), "1 885,90");
  EXPECT_EQ(tekst(s, "SP_NAPIS"), "Suma strony");
  EXPECT_EQ(tekst(s, "SC_NAPIS"), "Przeniesienie");
  // The rates in the order they first appear, each with its net and VAT (invoice 4 in złoty),
  // and the not-taxed and exempt sales under their symbols.
  const std::vector<std::vector<std::string>> struktura = {{"23 %", "730,00", "167,90"},
                                                           {"8 %", "500,00", "40,00"},
                                                           {"5 %", "100,00", "5,00"},
                                                           {"3 %", "100,00", "3,00"}};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ((std::vector<std::string>{tekst(s, "QRLabelStawka" + n), tekst(s, "QRLabelNetto" + n),
                                        tekst(s, "QRLabelVat" + n)}),
              struktura[i]);
  }
  EXPECT_EQ(tekst(s, "QRLabelSymbol1"), "");
  EXPECT_EQ(tekst(s, "QRLabelSymbol3"), "ZW.");
  EXPECT_EQ(tekst(s, "QRLabelSuma3"), "40,00");
  EXPECT_EQ(tekst(s, "QRLabelSymbol4"), "NIE");
  EXPECT_EQ(tekst(s, "QRLabelSuma4"), "200,00");

  // By delivery date: invoice 10 (delivered 31 January) in, invoice 12 (15 February) out.
  const rep::Page& d = wydruki[1].pages.at(0);
  EXPECT_EQ(tekst(d, "H_2"), "Data p.VAT");
  const auto numery = teksty(d, "D_1");
  EXPECT_EQ(numery.size(), 11u);
  EXPECT_EQ(numery.at(9), "10/FV/2012");
  EXPECT_EQ(numery.at(10), "11/FV/2012");
  EXPECT_EQ(teksty(d, "D_2").at(9), "31-01-2012");
}

TEST_F(PoleceniaArchiwum, PustaDataKoncowaJestPonownieWymagana) {
  driver.onForm<TSzukaj_ZakresDaty>(
      [](TSzukaj_ZakresDaty& f) {
        f.OdDataZakres->setText("01-01-2012");
        f.DoDataZakres->clear();
        ui::press(*f.KlawZatwierdz);
      },
      2);
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrCancel, 2);
  driver.onMessage("Wprowadź datę końcową okresu", ui::mrOk, 2);
  MZestFakturClick(0);
  mDlaPojedynczegoTowaruClick(2);
  EXPECT_EQ(driver.formsShown(), std::vector<std::string>(4, "TSzukaj_ZakresDaty"));
  EXPECT_EQ(driver.messageTexts().size(), 2u);
  EXPECT_TRUE(wydruki.empty());
  EXPECT_FALSE(core::fileExistsIgnoreCase(folder, "FAK_ANAL.dBF"));

  // A period without invoices: nothing is printed.
  okres("01-06-2012", "30-06-2012");
  MZestFakturClick(0);
  EXPECT_TRUE(wydruki.empty());
}

TEST_F(PoleceniaArchiwum, AnalizaJednegoTowaru) {
  okres("01-01-2012", "31-01-2012");
  // The third price button chooses as the first does.
  driver.onForm<TMagazyn_Szukaj>(
      [](TMagazyn_Szukaj& f) {
        ASSERT_TRUE(BazyFaktura->bMagazyn.locate("System_Tow", {db::Value(1LL)}));
        f.setModalResult(6);
      },
      1);
  mDlaPojedynczegoTowaruClick(1);
  const auto w = analiza(false);
  // Every line of the item on an invoice issued in January, invoices in number order, the
  // correction's lines with their stored values.
  const std::vector<std::vector<std::string>> oczekiwane = {
      {"1/FV/2012", "Hurtownia ALFA", "2", "20"},  {"3/FV/2012", "Sklep BETA", "1", "10"},
      {"5/FV/2012", "Hurtownia ALFA", "2", "100"}, {"5/FV/2012", "Hurtownia ALFA", "1", "50"},
      {"8/FV/2012", "Sklep BETA", "1", "100"},     {"11/FV/2012", "Hurtownia ALFA", "5", "50"}};
  ASSERT_EQ(w.size(), oczekiwane.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    EXPECT_EQ((std::vector<std::string>{w[i].at("Nr_Faktury"), w[i].at("Nazwa0"),
                                        w[i].at("IloscTowar"), w[i].at("WartSprz")}),
              oczekiwane[i]);
    EXPECT_EQ(w[i].at("SYSTEM_TOW"), "1");
  }
  EXPECT_EQ(w[0].at("Nazwa"), "Hurtownia ALFA");
  EXPECT_EQ(w[0].at("Adres"), "Warszawa Polna 1");
  EXPECT_EQ(w[0].at("Wystawiono"), "16-01-2012");
  EXPECT_EQ(w[0].at("Jednostka"), "szt.");

  ASSERT_EQ(wydruki.size(), 1u);
  const rep::Page& s = wydruki[0].pages.at(0);
  EXPECT_EQ(tekst(s, "QRLabelTytul"),
            "Sprzedaż za okres od dnia 01-01-2012 do dnia 31-01-2012.  Dla:Farba biała");
  EXPECT_EQ(tekst(s, "H_3"), "Kontrahent");
  EXPECT_EQ(tekst(s, "ST_5"), "12,00");
  EXPECT_EQ(tekst(s, "ST_6"), "330,00");

  // The picker given up: no work table, nothing printed.
  core::removeFile(folder + "FAK_ANAL.dBF");
  okres("01-01-2012", "31-01-2012");
  driver.onForm<TMagazyn_Szukaj>(ui::mrCancel, 1);
  mDlaPojedynczegoTowaruClick(1);
  EXPECT_FALSE(core::fileExistsIgnoreCase(folder, "FAK_ANAL.dBF"));
  EXPECT_EQ(wydruki.size(), 1u);
}

TEST_F(PoleceniaArchiwum, AnalizaWszystkichTowarow) {
  okres("01-01-2012", "31-01-2012");
  mDlaPojedynczegoTowaruClick(2);
  const auto w = analiza(true);
  const std::vector<std::vector<std::string>> oczekiwane = {
      {"Farba biała", "12", "330"}, {"Komoda", "1", "200"},   {"Lakier", "2", "200"},
      {"Pędzel", "5", "700"},       {"Szpachla", "1", "100"}, {"Usługa", "1", "40"}};
  ASSERT_EQ(w.size(), oczekiwane.size());
  for (std::size_t i = 0; i < w.size(); ++i)
    EXPECT_EQ(
        (std::vector<std::string>{w[i].at("Nazwa0"), w[i].at("IloscTowar"), w[i].at("WartSprz")}),
        oczekiwane[i]);
  EXPECT_EQ(w[0].at("Nr_Faktury"), "");
  EXPECT_EQ(w[0].at("Wystawiono"), "");
  ASSERT_EQ(wydruki.size(), 1u);
  const rep::Page& s = wydruki[0].pages.at(0);
  EXPECT_EQ(tekst(s, "H_3"), "Nazwa towaru");
  EXPECT_TRUE(teksty(s, "D_1").empty());
  EXPECT_EQ(teksty(s, "D_3").size(), 6u);
  EXPECT_EQ(tekst(s, "ST_5"), "<brak>");
  EXPECT_EQ(tekst(s, "ST_6"), "1 570,00");
  EXPECT_EQ(BazyFaktura->bFakNagArch.indexName(), "INAGLOWEK");
}

// The statement over many invoices: page sums carried from page to page, and a fifth rate.
class ZestawienieStron : public FirmaFaktur {
 protected:
  // Two archived invoices of 10-01-2012, each with one line of 1,5 kg of item 9 named `nazwa`
  // worth 15 zł, summed by item into the work table FAK_ANAL.dBF; the text the fill returns.
  std::string analizaWszystkichTowarow(const std::string& nazwa,
                                       std::function<void(db::DataSet&)> przedZapisem = {}) {
    db::Table& n = BazyFaktura->bFakNagArch;
    db::Table& p = BazyFaktura->bFakPozArch;
    n.open();
    p.open();
    for (int i = 1; i <= 2; ++i) {
      n.append();
      n.fieldByName("System_Nr").setAsInteger(200 + i);
      n.fieldByName("NrFaktury").setAsInteger(i);
      n.fieldByName("Wystawiono").setAsString("10-01-2012");
      n.post();
      p.append();
      p.fieldByName("System_Tow").setAsInteger(9);
      p.fieldByName("Towar").setAsString(nazwa);
      p.fieldByName("Jednostka").setAsString("kg");
      p.fieldByName("IloscTowar").setAsString("1,5");
      p.fieldByName("WartSprz").setAsString("15");
      p.post();
    }
    analiza.setFolder(folder);
    analiza.setTableName("FAK_ANAL.dBF");
    utworzAnalize(analiza.path());
    analiza.setIndexDefs({{"IndexNazwa", "Nazwa0"}});
    analiza.setIndexName("IndexNazwa");
    analiza.open();
    analiza.beforePost = std::move(przedZapisem);
    const std::string w = wypelnijAnalize(analiza, n, p, 2, 0, core::Date::fromYmd(2012, 1, 1),
                                          core::Date::fromYmd(2012, 1, 31));
    analiza.beforePost = nullptr;
    analiza.close();
    p.close();
    n.close();
    return w;
  }
  db::Table analiza{"a"};
};

TEST_F(ZestawienieStron, SumyStronPrzeniesieniePiataStawka) {
  db::Table& n = BazyFaktura->bFakNagArch;
  n.open();
  const char* stawki[] = {"23", "8", "5", "3", "7"};
  for (int i = 1; i <= 70; ++i) {
    n.append();
    n.fieldByName("System_Nr").setAsInteger(100 + i);
    n.fieldByName("NrFaktury").setAsInteger(i);
    n.fieldByName("OpisNumeru").setAsString("/Z");
    n.fieldByName("Nazwa1").setAsString("Nabywca " + std::to_string(i));
    n.fieldByName("Wystawiono").setAsString("10-01-2012");
    n.fieldByName("KWOTA_NBR").setAsInteger(i);
    n.fieldByName("KWOTA_VBR").setAsString("1");
    n.fieldByName("KWOTA_BBR").setAsInteger(i + 1);
    n.fieldByName("STAWKA_22").setAsString(stawki[i % 5]);
    n.fieldByName("KWOTA_N22").setAsInteger(i);
    n.fieldByName("KWOTA_V22").setAsString("1");
    n.post();
  }
  n.close();
  db::Query q("q");
  przygotujZapytanieZestawienia(q, n.path(), 0, core::Date::fromYmd(2012, 1, 1),
                                core::Date::fromYmd(2012, 1, 31));
  q.open();
  db::Table& kasa = BazyPlatnosci->bKasa;
  db::Table& przelewy = BazyPlatnosci->bPrzelewy;
  kasa.open();
  przelewy.open();
  TArchiwumFaktur_WydrukZestawienia::Ustawienia u;
  u.tytul = "Zestawienie";
  u.symbole = {"0%K", "0%E", "ZW.", "NIE"};
  TArchiwumFaktur_WydrukZestawienia w(q, przelewy, kasa, u);
  const rep::Document d = w.przygotuj();
  ASSERT_GE(d.pageCount(), 2);
  long long przed = 0;
  for (const rep::Page& s : d.pages) {
    SCOPED_TRACE(s.number);
    long long naStronie = 0;
    for (const std::string& t : teksty(s, "D_1")) naStronie += std::stoll(t);  // "17/Z" -> 17
    EXPECT_EQ(tekst(s, "SC_6"), zl(przed));
    EXPECT_EQ(tekst(s, "SP_6"), zl(naStronie));
    przed += naStronie;
    EXPECT_EQ(tekst(s, "SR_6"), zl(przed));
  }
  EXPECT_EQ(przed, 70 * 71 / 2);
  EXPECT_EQ(tekst(d.pages[1], "SC_6"), tekst(d.pages[0], "SR_6"));
  EXPECT_EQ(tekst(d.pages.back(), "SR_6"), "2 485,00");
  // Rates 8, 5, 3, 7 and 23 appear in this order (invoice 1 has 8 %): the fifth, 23 %, goes
  // with its net plus VAT into the zero-rate export row.
  const rep::Page& ostatnia = d.pages.back();
  EXPECT_EQ(tekst(ostatnia, "QRLabelStawka1"), "8 %");
  EXPECT_EQ(tekst(ostatnia, "QRLabelStawka4"), "7 %");
  // 23 % on invoices 5, 10, ..., 70: nets 5+10+...+70 = 525, plus 14 x 1,00 VAT.
  EXPECT_EQ(tekst(ostatnia, "QRLabelSymbol2"), "0%E");
  EXPECT_EQ(tekst(ostatnia, "QRLabelSuma2"), "539,00");
  kasa.close();
  przelewy.close();
}

// A name longer than 80 characters goes on in the row's second line.
TEST_F(ZestawienieStron, AnalizaDlugiejNazwyTowaru) {
  const std::string nazwa =
      std::string(78, 'A') + "ĄĘ" + std::string(10, 'B') + "ŻŹ" + std::string(8, 'C');  // 100
  EXPECT_EQ(analizaWszystkichTowarow(nazwa), "");
  const auto w = wiersze(analiza);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].at("Nazwa0"), std::string(15, 'A'));
  EXPECT_EQ(w[0].at("Nazwa"), std::string(78, 'A') + "ĄĘ");
  EXPECT_EQ(w[0].at("Adres"), std::string(10, 'B') + "ŻŹ" + std::string(8, 'C'));
  EXPECT_EQ(w[0].at("IloscTowar"), "3");
  EXPECT_EQ(w[0].at("WartSprz"), "30");
  EXPECT_EQ(w[0].at("Jednostka"), "kg");
}

// A line whose addition into its item's row fails is cancelled and the walk goes on; the sums
// lack it, and the fill names the work table and how many lines they lack.
TEST_F(ZestawienieStron, AnalizaNazywaPozycjeNiedodaneITabele) {
  int zapisy = 0;
  const std::string w = analizaWszystkichTowarow("Farba", [&](db::DataSet&) {
    if (++zapisy == 2) throw db::Error(analiza.path(), "awaria", db::ErrorKind::Write);
  });
  EXPECT_EQ(w,
            "Nie udało się dodać do analizy sprzedaży 1 pozycji faktur: ich ilości i wartości "
            "nie są w niej ujęte.\nBłąd zapisu:  FAK_ANAL.dBF");
  const auto r = wiersze(analiza);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].at("IloscTowar"), "1,5");
  EXPECT_EQ(r[0].at("WartSprz"), "15");
}

}  // namespace
}  // namespace faktury_test
