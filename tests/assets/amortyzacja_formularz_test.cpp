// The depreciation table from its menu command: the computation and its refusal, the
// correction panel (nothing written is said, a rate change only for linear assets, a sold
// asset refused), the row editor and the asset's card printout; with the screenshots of the
// table, its panel and the row editor.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "assets/operacje_srodka.h"
#include "assets/polecenia_srodkow.h"
#include "assets/tA_dAmor.h"
#include "assets/tA_eAmor.h"
#include "assets/tA_gAmor.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/screenshot.h"
#include "zrzuty_srodkow.h"

namespace amortyzacja_formularz_test {

namespace {

using core::Currency;
using core::Date;

Currency zl(const char* t) {
  return Currency::parse(t);
}

class TabelaAmortyzacji : public ::testing::Test {
 protected:
  ZrzutSrodkow z;
  ui::GTestDriver driver;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;

  void SetUp() override {
    e.open();
    a.open();
    KartaSrodka liniowa;
    wprowadzSrodek(liniowa);
    KartaSrodka degresywna;
    degresywna.nazwa = "Koparka";
    degresywna.nrEwidency = "ST/9";
    degresywna.metoda = "D";
    degresywna.stawka = 20;
    degresywna.stawkaKst = 10;
    degresywna.przyjecie = Date::fromYmd(2023, 10, 2);
    wprowadzSrodek(degresywna);
    a.close();
    e.close();
  }
  // Runs the menu command with `skrypt` playing the user on the table.
  void naTabeli(std::function<void(TAmortyzacjaSrodkowTrwalych_Tabela&)> skrypt) {
    driver.onForm<TAmortyzacjaSrodkowTrwalych_Tabela>(
        [skrypt](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
          skrypt(t);
          ui::press(*t.KlawExit);
        },
        1);
    MAmortyzacjaSrTrClick();
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(e.active());
  }
  int wierszeSrodka(int numer) {
    db::Table t("liczenie");
    t.setFolder(a.folder());
    t.setTableName(a.tableName());
    t.open();
    int n = 0;
    for (t.first(); !t.eof(); t.next())
      if (t.fieldByName("System_Sro").asInteger() == numer) ++n;
    return n;
  }
  void wpiszPanel(TAmortyzacjaSrodkowTrwalych_Tabela&, Date data, const char* w1, const char* w2) {
    e.fieldByName("DatKorekty").setAsDate(data);
    e.fieldByName("WarKorekty").setAsCurrency(zl(w1));
    e.fieldByName("UmoKorekty").setAsCurrency(zl(w2));
  }
};

TEST_F(TabelaAmortyzacji, NaliczenieIOdmowaPowtorzenia) {
  driver.onMessage("Czy wykonać funkcję naliczenia rat amortyzacyjnych", ui::mrYes, 2);
  driver.onMessage("Operacja naliczenia amortyzacji jest możliwa", ui::mrOk, 1);
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.first();  // acceptance-date order: the linear asset first
    EXPECT_EQ(core::trim(e.fieldByName("NrEwidency").asString()), "ST/1");
    t.BitBtn7Click();
    EXPECT_EQ(a.recordCount(), 173) << "the lower grid shows the asset's rows";
    t.BitBtn7Click();
  });
  EXPECT_EQ(wierszeSrodka(1), 173);
}

TEST_F(TabelaAmortyzacji, PanelBezZapisuMowiDlaczego) {
  driver.onMessage("Brak daty operacji!  Nic nie zostało zapisane ...", ui::mrOk, 1);
  driver.onMessage("Data operacji jest wcześniejsza niż data przyjęcia", ui::mrOk, 1);
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.first();
    t.BitBtn12Click(t.BitBtn9);
    EXPECT_TRUE(t.panelOtwarty());
    EXPECT_FALSE(t.TabelaDokument->isEnabled());
    EXPECT_FALSE(t.KlawExit->isEnabled());
    EXPECT_EQ(t.Label1->text().toStdString(), "Data korekty umorzenia :");
    wpiszPanel(t, Date(), "100", "0");
    t.KlawDobrzeClick();
    EXPECT_FALSE(t.panelOtwarty());
    EXPECT_TRUE(t.KlawExit->isEnabled());
    t.BitBtn12Click(t.BitBtn10);
    wpiszPanel(t, Date::fromYmd(2020, 1, 1), "0", "0");
    t.KlawDobrzeClick();
  });
  EXPECT_EQ(wierszeSrodka(1), 1);
}

// Through the panel and "Usuń": a correction dated before one already entered keeps it, and
// deleting a correction takes back the instalments on it; a rate change of another month than
// the acceptance month or a January is refused with the reason (art. 22i ust. 5).
TEST_F(TabelaAmortyzacji, KorektyWDowolnejKolejnosciIUsuniecieKorekty) {
  driver.onMessage("Czy wykonać funkcję naliczenia rat amortyzacyjnych", ui::mrYes, 1);
  driver.onMessage("Wydatki na ulepszenie środka trwałego", ui::mrYes, 2);
  driver.onMessage("Czy usunąć bieżący rekord ?", ui::mrYes, 1);
  driver.onMessage(
      "Stawkę amortyzacyjną można zmienić od miesiąca przyjęcia środka trwałego do "
      "ewidencji (05.2023) albo od stycznia kolejnego roku!",
      ui::mrOk, 1);
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.first();
    t.BitBtn7Click();
    for (auto [data, kwota] : {std::pair{Date::fromYmd(2025, 9, 15), "2000"},
                               std::pair{Date::fromYmd(2025, 6, 20), "1000"}}) {
      t.BitBtn12Click(t.BitBtn9);
      wpiszPanel(t, data, kwota, "0");
      t.KlawDobrzeClick();
    }
    std::vector<std::string> korekty;
    Currency ostatniaWartosc, ostatnieUmorzenie;
    for (a.first(); !a.eof(); a.next()) {
      if (core::trim(a.fieldByName("Status").asString()) == "K")
        korekty.push_back(a.fieldByName("DataOperac").asDate().toString());
      ostatniaWartosc = a.fieldByName("AktWartosc").asCurrency();
      ostatnieUmorzenie = a.fieldByName("AktUmorzen").asCurrency();
    }
    EXPECT_EQ(korekty, (std::vector<std::string>{"20-06-2025", "15-09-2025"}));
    EXPECT_EQ(ostatniaWartosc, zl("13000"));
    EXPECT_EQ(ostatnieUmorzenie, zl("13000"));

    ASSERT_TRUE(a.locate("DataOperac", {db::Value(Date::fromYmd(2025, 9, 15))}));
    t.klawUsunClick();
    a.last();
    EXPECT_EQ(a.fieldByName("AktWartosc").asCurrency(), zl("11000"));
    EXPECT_EQ(a.fieldByName("AktUmorzen").asCurrency(), zl("11000"));

    t.BitBtn12Click(t.BitBtn12);
    wpiszPanel(t, Date::fromYmd(2024, 3, 10), "10", "0");
    t.KlawDobrzeClick();
    EXPECT_DOUBLE_EQ(e.fieldByName("Stawka_Amo").asFloat(), 7);
  });
}

// Art. 22g ust. 17: expenses of a year up to 3 500 zł are a cost, not an improvement; the panel
// asks before raising the value by them (a price correction may be meant). No writes nothing,
// Yes writes the correction; 2 000,00 + 1 600,00 of the same year pass the limit unasked.
TEST_F(TabelaAmortyzacji, UlepszenieDo3500ZPytaniem) {
  driver.onMessage("Czy wykonać funkcję naliczenia rat amortyzacyjnych", ui::mrYes, 1);
  driver.onMessage("w 2025 r. wyniosą 2 000,00 zł, nie więcej niż 3 500,00 zł", ui::mrNo, 1);
  driver.onMessage("w 2025 r. wyniosą 2 000,00 zł, nie więcej niż 3 500,00 zł", ui::mrYes, 1);
  const auto korekty = [this] {
    int n = 0;
    for (a.first(); !a.eof(); a.next())
      if (core::trim(a.fieldByName("Status").asString()) == "K") ++n;
    return n;
  };
  naTabeli([&](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.first();
    t.BitBtn7Click();
    for (int proba : {0, 1}) {
      t.BitBtn12Click(t.BitBtn9);
      wpiszPanel(t, Date::fromYmd(2025, 6, 20), "2000", "0");
      t.KlawDobrzeClick();
      EXPECT_FALSE(t.panelOtwarty());
      EXPECT_EQ(korekty(), proba) << "No writes nothing, Yes the correction";
    }
    t.BitBtn12Click(t.BitBtn9);
    wpiszPanel(t, Date::fromYmd(2025, 9, 15), "1600", "0");
    t.KlawDobrzeClick();
    EXPECT_EQ(korekty(), 2);
    a.last();
    EXPECT_EQ(a.fieldByName("AktWartosc").asCurrency(), zl("13600"));
  });
}

// Art. 22h ust. 2: the method stays until the asset is written off, and a closed year's
// write-offs were posted with it. "Usuń naliczenie" in 2024 of an asset written off from June
// 2023 (10 000,00 at 7 %: 7/12 of 700,00 in 2023) names what it would take from 2023 and asks;
// No keeps every row.
TEST_F(TabelaAmortyzacji, UsuniecieNaliczeniaNazywaLataZamkniete) {
  driver.onMessage("Czy wykonać funkcję naliczenia rat amortyzacyjnych", ui::mrYes, 1);
  driver.onMessage("Czy wykonać funkcję usunięcia naliczonych wpisów amortyzacyjnych", ui::mrYes,
                   2);
  driver.onMessage(
      "Usunięcie naliczenia usunie też wpisy amortyzacyjne lat zamkniętych: 2023 "
      "(7 rat, 408,33 zł)",
      ui::mrNo, 1);
  driver.onMessage(
      "Usunięcie naliczenia usunie też wpisy amortyzacyjne lat zamkniętych: 2023 "
      "(7 rat, 408,33 zł)",
      ui::mrYes, 1);
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.first();
    t.BitBtn7Click();
    t.BitBtn8Click();
    EXPECT_EQ(wierszeSrodka(1), 173);
    t.BitBtn8Click();
    EXPECT_EQ(wierszeSrodka(1), 1);
  });
}

TEST_F(TabelaAmortyzacji, Metoda30ZPytaniem) {
  e.open();
  a.open();
  KartaSrodka k;
  k.nazwa = "Prasa";
  k.nrEwidency = "ST/30";
  k.metoda = "A";
  k.przyjecie = Date::fromYmd(2024, 2, 5);
  const int numer = wprowadzSrodek(k);
  a.close();
  e.close();
  driver.onMessage("Czy wykonać funkcję naliczenia rat amortyzacyjnych", ui::mrYes, 2);
  driver.onMessage("Metoda \"A\" (odpis 30 % w pierwszym roku) nie ma podstawy w ustawie", ui::mrNo,
                   1);
  driver.onMessage("Metoda \"A\" (odpis 30 % w pierwszym roku) nie ma podstawy w ustawie",
                   ui::mrYes, 1);
  naTabeli([&](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    ASSERT_TRUE(e.locate("System_Sro", {db::Value(static_cast<double>(numer))}));
    t.BitBtn7Click();
    EXPECT_EQ(wierszeSrodka(numer), 1);
    t.BitBtn7Click();
    EXPECT_GT(wierszeSrodka(numer), 1);
  });
}

TEST_F(TabelaAmortyzacji, ZmianaStawkiTylkoLiniowejISprzedanyOdmowiony) {
  driver.onMessage("Wybrany środek trwały ma ustwiony parametr likwidacja/sprzedaż!", ui::mrOk, 1);
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.last();  // the degressive asset
    t.BitBtn12Click(t.BitBtn12);
    EXPECT_FALSE(t.panelOtwarty()) << "no panel, no message";
    e.first();
    t.BitBtn12Click(t.BitBtn12);
    EXPECT_EQ(t.Label3->text().toStdString(), "Nowa stawka w [ % ] :");
    EXPECT_FALSE(t.DBEdit4->isVisibleTo(t.Panel2));
    wpiszPanel(t, Date::fromYmd(2023, 5, 20), "10", "0");
    t.KlawDobrzeClick();
    EXPECT_EQ(core::trim(e.fieldByName("Status").asString()), "A");
    EXPECT_DOUBLE_EQ(e.fieldByName("Stawka_Amo").asFloat(), 10);
    t.BitBtn12Click(t.BitBtn10);
    EXPECT_EQ(t.Label1->text().toStdString(), "Data sprzedaży/ likwidacji :");
    wpiszPanel(t, Date::fromYmd(2024, 2, 10), "-10000", "0");
    e.fieldByName("DokKorekty").setAsString("LT/5");
    t.KlawDobrzeClick();
    EXPECT_EQ(core::trim(e.fieldByName("Status").asString()), "S");
    t.BitBtn12Click(t.BitBtn9);
    EXPECT_FALSE(t.panelOtwarty());
  });
}

TEST_F(TabelaAmortyzacji, EdytorWierszaPrzenosiSumy) {
  driver.onMessage("Czy wykonać funkcję naliczenia rat amortyzacyjnych", ui::mrYes, 1);
  driver.onMessage("należy do roku zamkniętego 2023", ui::mrYes, 1);
  driver.onForm<TAmortyzacjaSrodkowTrwalych_Edycja>(
      [](TAmortyzacjaSrodkowTrwalych_Edycja& ed) {
        ed.DBEdit4->selectAll();
        ui::typeText(*ed.DBEdit4, "100");
        ui::press(*ed.KlawZatwierdz);
      },
      1);
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.first();
    t.BitBtn7Click();
    a.first();
    a.next();  // June 2023, 58,33
    t.klawPoprawClick();
    a.first();
    a.next();
    EXPECT_EQ(a.fieldByName("ZmUmorzen").asCurrency(), zl("100"));
    a.next();
    EXPECT_EQ(a.fieldByName("AktUmorzen").asCurrency(), zl("158,33"));
    a.last();
    EXPECT_EQ(a.fieldByName("ZmUmorzen").asCurrency(), zl("25,03") - zl("41,67"));
    EXPECT_EQ(a.fieldByName("AktUmorzen").asCurrency(), zl("10000"));
  });
}

// Art. 22h ust. 2: "Popraw" and "Usuń" of one row of a closed year (2023, the working year being
// 2024) name the year and what changes, and ask with No as the default. The June 2023
// instalment of 58,33 (10 000,00 at 7 %: 2023 holds 7/12 of 700,00 = 408,33) deleted leaves
// 350,00 for 2023; a row of 2024 deleted changes no closed year and asks nothing more.
TEST_F(TabelaAmortyzacji, WierszRokuZamknietegoZPytaniem) {
  const std::string usuniecie =
      "Usunięcie wpisu z dnia 30-06-2023 (Amortyzacja CZERWIEC 2023, 58,33 zł) zmieni odpisy "
      "lat zamkniętych, już zaliczone do kosztów tych lat: 2023 (350,00 zł zamiast 408,33 zł)";
  driver.onMessage("Czy wykonać funkcję naliczenia rat amortyzacyjnych", ui::mrYes, 1);
  driver.onMessage(
      "Wpis z dnia 30-06-2023 (Amortyzacja CZERWIEC 2023, 58,33 zł) należy do roku "
      "zamkniętego 2023: jego poprawienie zmieni odpisy tego roku",
      ui::mrNo, 1);
  driver.onMessage("Czy usunąć bieżący rekord ?", ui::mrYes, 3);
  driver.onMessage(usuniecie, ui::mrNo, 1);
  driver.onMessage(usuniecie, ui::mrYes, 1);
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    e.first();
    t.BitBtn7Click();
    a.first();
    a.next();             // June 2023
    t.klawPoprawClick();  // declined: no editor
    EXPECT_EQ(a.fieldByName("ZmUmorzen").asCurrency(), zl("58,33"));
    t.klawUsunClick();
    EXPECT_EQ(wierszeSrodka(1), 173);
    ASSERT_TRUE(a.locate("DataOperac", {db::Value(Date::fromYmd(2023, 6, 30))}));
    t.klawUsunClick();
    EXPECT_EQ(wierszeSrodka(1), 172);
    ASSERT_TRUE(a.locate("DataOperac", {db::Value(Date::fromYmd(2024, 2, 29))}));
    t.klawUsunClick();
    EXPECT_EQ(wierszeSrodka(1), 171);
  });
}

TEST_F(TabelaAmortyzacji, WydrukKartotekiSrodka) {
  e.open();
  a.open();
  e.first();
  naliczAmortyzacje(e, a);
  a.setMasterSource(&BazySrodki->dsSrTrEwidencja, "SYSTEM_SRO", "SYSTEM_SRO");
  TAmortyzacjaSrodkowTrwalych_Wydruk w(a, e, {"Jantar s.c.", "ul. Ozimska 19", "45-001 Opole", ""});
  rep::Document d = w.QuickRep2.prepare();
  a.close();
  a.clearMasterSource();
  e.close();
  ASSERT_GE(d.pageCount(), 4);
  const rep::Page& p = d.pages.front();
  for (const char* t : {"KARTOTEKA ", "Jantar s.c.", "Tokarka TUR-50", "Zakup środka trwałego",
                        "10 000,00", "58,33"})
    EXPECT_FALSE(p.findTexts(t).empty()) << t;
  EXPECT_FALSE(d.pagesWithText(" Koniec zestawienia ").empty());
  const auto ostatnia = d.pagesWithText("Amortyzacja WRZESIEŃ 2037");
  ASSERT_EQ(ostatnia.size(), 1u);
  EXPECT_FALSE(d.pages[ostatnia[0] - 1].findTexts("25,03").empty());
}

// The table with the correction panel open for a split, over a computed asset.
std::shared_ptr<QWidget> tabelaZPanelem(bool panel) {
  auto z = std::make_shared<ZrzutSrodkow>();
  przykladowaEwidencja(*z);
  db::Table& a = BazySrodki->bSrTrAmortyzacja;
  a.close();
  a.setMasterSource(&BazySrodki->dsSrTrEwidencja, "SYSTEM_SRO", "SYSTEM_SRO");
  a.open();
  BazySrodki->bSrTrEwidencja.first();
  struct Odlacz {
    ~Odlacz() { BazySrodki->bSrTrAmortyzacja.clearMasterSource(); }
  };
  auto odlacz = std::make_shared<Odlacz>();
  auto* f = new TAmortyzacjaSrodkowTrwalych_Tabela;
  z->form.reset(f);
  if (panel) f->BitBtn12Click(f->BitBtn13);
  auto trzymaj =
      std::make_shared<std::pair<std::shared_ptr<ZrzutSrodkow>, std::shared_ptr<Odlacz>>>(z,
                                                                                          odlacz);
  return std::shared_ptr<QWidget>(trzymaj, f);
}

ui::ScreenshotRegistrar r1({"TAmortyzacjaSrodkowTrwalych_Tabela",
                            [] { return tabelaZPanelem(false); },
                            {1280, 1024}});
ui::ScreenshotRegistrar r2({"TAmortyzacjaSrodkowTrwalych_Tabela_Panel",
                            [] { return tabelaZPanelem(true); },
                            {1280, 1024}});
// The card printout of the sample's first asset, its rows beside it.
ui::ScreenshotRegistrar r4(
    {"Wydruk_KartotekaSrodka",
     [] {
       auto z = std::make_shared<ZrzutSrodkow>();
       przykladowaEwidencja(*z);
       db::Table& e = BazySrodki->bSrTrEwidencja;
       db::Table& a = BazySrodki->bSrTrAmortyzacja;
       e.first();
       a.setMasterSource(&BazySrodki->dsSrTrEwidencja, "SYSTEM_SRO", "SYSTEM_SRO");
       TAmortyzacjaSrodkowTrwalych_Wydruk w(a, e,
                                            {"Jantar s.c.", "ul. Ozimska 19", "45-001 Opole", ""});
       auto strona = pierwszaStronaWydruku(w.QuickRep2);
       a.clearMasterSource();
       return std::shared_ptr<QWidget>(
           std::make_shared<std::pair<std::shared_ptr<ZrzutSrodkow>, std::shared_ptr<QWidget>>>(
               z, strona),
           strona.get());
     },
     {794, 1123}});
ui::ScreenshotRegistrar r3({"TAmortyzacjaSrodkowTrwalych_Edycja",
                            [] {
                              return zrzutSrodkow<TAmortyzacjaSrodkowTrwalych_Edycja>(
                                  [](ZrzutSrodkow& z) {
                                    przykladowaEwidencja(z);
                                    BazySrodki->bSrTrAmortyzacja.first();
                                    BazySrodki->bSrTrAmortyzacja.next();
                                    BazySrodki->bSrTrAmortyzacja.edit();
                                  });
                            },
                            {1280, 1024}});

}  // namespace

namespace {

// A text found in the inventory number or the name, in key order; a space goes on to the next
// match, and after the last the box says so.
TEST_F(TabelaAmortyzacji, SzukanieWNumerzeLubNazwie) {
  e.open();
  a.open();
  KartaSrodka ab;
  ab.nrEwidency = "AB-1";
  ab.nazwa = "Prasa";
  wprowadzSrodek(ab);
  KartaSrodka xab;
  xab.nrEwidency = "X/2";
  xab.nazwa = "Wiertarka XAB";
  xab.przyjecie = Date::fromYmd(2024, 1, 1);
  wprowadzSrodek(xab);
  a.close();
  e.close();
  naTabeli([this](TAmortyzacjaSrodkowTrwalych_Tabela& t) {
    t.Edit1->setText("ab");
    t.wzorSrodkow->search(true);
    EXPECT_EQ(core::trim(e.fieldByName("NrEwidency").asString()), "AB-1");
    t.wzorSrodkow->search(false);
    EXPECT_EQ(core::trim(e.fieldByName("NrEwidency").asString()), "X/2");
    t.wzorSrodkow->search(false);
    EXPECT_EQ(t.Edit1->text().toStdString(), " KONIEC TABELI");
    for (int i = 0; i < 3; ++i) t.KlawIndeksClick();
    EXPECT_EQ(e.indexName(), "IDataPrzy");
  });
}

}  // namespace

}  // namespace amortyzacja_formularz_test
