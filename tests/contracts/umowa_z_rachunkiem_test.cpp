#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "../personnel/firma_kadr.h"
#include "contracts/obliczanie_rachunku.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/zU_eUmRa.h"
#include "contracts/zU_gUmow.h"
#include "contracts/zapis_umowy.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

namespace umowa_z_rachunkiem_test {

using core::Currency;
using core::Date;

namespace {

db::Table& u() {
  return BazyUmowy->bUmowy;
}

// The contracts table, an insured contractor and the payer open; KONFIG's counter at
// `licznik`, numbering by hand as `reczna` says, the payer proposing the payout a week after
// the bill as `kiedyUmowa` says.
struct TabeleUmowyZRachunkiem {
  TabeleUmowyZRachunkiem(kadry_test::FirmaKadr& firma, long long licznik, bool reczna,
                         bool kiedyUmowa) {
    firma.dodajOsoby({{7, "Kowalski"}});
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca}) t->open();
    db::Table& b = BazyLista->bBiorca;
    b.first();
    b.edit();
    for (const char* pole : {"Emerytalne", "Rentowe", "Wypadkowe"})
      b.fieldByName(pole).setAsString("X");
    b.fieldByName("DSpoleczne").setAsDate(Date::fromYmd(2009, 1, 1));
    b.fieldByName("DZdrowotne").setAsDate(Date::fromYmd(2009, 1, 1));
    b.fieldByName("KosztyPrzy").setAsString("_");
    b.post();
    db::Table& d = BazyLista->bDawca;
    d.first();
    d.edit();
    d.fieldByName("NazwaPelna").setAsString("Firma Handlowa Sp. z o.o.");
    d.fieldByName("KiedyUmowa").setAsString(kiedyUmowa ? "T" : "N");
    d.fieldByName("KtoryUmowa").setAsInteger(7);
    d.post();
    db::Table k;
    k.setFolder(firma.program);
    k.setTableName("KONFIG.dBF");
    k.open();
    k.edit();
    k.fieldByName("UmDokument").setAsInteger(licznik);
    k.fieldByName("UmOpisNr").setAsString("/UZ");
    k.fieldByName("Parametr_0").setAsString(reczna ? "T" : "N");
    k.post();
    k.close();
  }
  ~TabeleUmowyZRachunkiem() {
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca}) {
      if (t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
};

long long licznik(kadry_test::FirmaKadr& firma) {
  return std::stoll(core::trim(firma.kolumna("KONFIG.dBF", "UmDokument").front()));
}

class UmowaZRachunkiem : public kadry_test::Kadry {};

TEST_F(UmowaZRachunkiem, NowaZSiatkiWymagaObliczeniaIZapisujeSieZeSwoimWzorem) {
  TabeleUmowyZRachunkiem tabele(firma, 41, false, false);
  MKsiega().dataPodpowiadana = Date::fromYmd(2012, 6, 10);
  driver.onMessage("nie została wprowadzona", ui::mrYes);
  driver.onMessage("", ui::mrOk);
  driver.onForm<TOknoEdycji_UmowaZRachunkiem>([&](TOknoEdycji_UmowaZRachunkiem& f) {
    EXPECT_EQ(u().fieldByName("LpTypListy").asString(), "UZ");
    EXPECT_EQ(u().fieldByName("UmCzyUmowa").asString(), "S");
    EXPECT_EQ(u().fieldByName("CzySpolecz").asString(), "T");
    EXPECT_EQ(u().fieldByName("UmNrUmowy").asInteger(), 41);
    EXPECT_EQ(core::trim(u().fieldByName("UmNrUmOpis").asString()), "/UZ");
    // Without the payer's proposal the bill date waits for the contract date.
    EXPECT_TRUE(u().fieldByName("DataRachun").asDate().isEmpty());
    u().fieldByName("DataUmowy").setAsDate(Date::fromYmd(2012, 6, 10));
    EXPECT_EQ(u().fieldByName("Do_KiedyUM").asDate(), Date::fromYmd(2012, 6, 30));
    EXPECT_EQ(u().fieldByName("DataRachun").asDate(), Date::fromYmd(2012, 6, 30));
    u().fieldByName("KwotaUmowy").setAsString("1000,005");
    EXPECT_EQ(u().fieldByName("KwotaUmowy").asCurrency(), Currency::parse("1000.01"));
    EXPECT_EQ(u().fieldByName("KwotaBruto").asCurrency(), Currency::parse("1000.01"));
    EXPECT_EQ(ui::ss(f.znacznikZmian->text()), TOknoEdycji_UmowaZRachunkiem::kZmieniono);
    ui::press(*f.KlawFirma);
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    ui::press(*f.KlawOblicz);
    EXPECT_TRUE(f.znacznikZmian->text().isEmpty());
    EXPECT_EQ(f.pages()->currentWidget(), f.Panel2) << "the computed bill is shown";
    EXPECT_EQ(u().fieldByName("Lista007M4").asCurrency(), Currency::parse("1000.01"));
    EXPECT_GT(u().fieldByName("Wypla001M4").asCurrency(), Currency());
    ui::press(*f.KlawZatwierdz);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaZRachunkiemClick("KlawNowaUZ");
  const std::vector<std::string> pytania = driver.messageTexts();
  ASSERT_EQ(pytania.size(), 3u);
  EXPECT_EQ(pytania[0],
            "Informacje na rachunku do Umowy zostały zmienione. Wykonaj funkcję \"OBLICZ\" lub "
            "zrezygnuj z wprowadzonych zmian.");
  EXPECT_EQ(pytania[1],
            "Data wypłaty \"Rachunku ...\" nie została wprowadzona!  Czy wykonać obliczenia "
            "przyjmując do obliczeń datę wystawienia rachunku ?");
  EXPECT_EQ(pytania[2],
            "Data wypłaty \"Rachunku ...\" nie została wprowadzona!  Dokument nie pojawi się na "
            "zestawieniach do deklaracji PIT-4 oraz ZUS DRA!\nCzy zapamiętać przygotowany "
            "dokument ?");
  EXPECT_EQ(firma.kolumna(u().tableName(), "UmNrUmowy"), (std::vector<std::string>{"41"}));
  EXPECT_EQ(firma.kolumna(u().tableName(), "LpNrReczny"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(licznik(firma), 42);
  // "&Firma" filled the kind's shared wording, saved with the document.
  EXPECT_EQ(core::trim(firma.kolumna("UMZLEC1.DBF", "UmLinia02C").front()),
            "Firma Handlowa Sp. z o.o.");
}

TEST(UmowaZRachunkiemPrzypadki, RodzajNumeracjaIDatyNowegoDokumentu) {
  struct Przypadek {
    const char* nazwa;
    const char* przycisk;
    bool reczna, kiedyUmowa;
    const char* spolecz;
    long long procent, numer;
  };
  const Przypadek przypadki[] = {
      // By hand: no number, and the counter still goes up on acceptance.
      {"mandate numbered by hand", "KlawNowaUZ", true, true, "T", 0, 0},
      {"work contract", "KlawNowaUD", false, true, "N", 0, 9},
      {"flat-rate work contract", "KlawNowaUB", false, true, "N", 18, 9},
      {"outwork", "KlawNowaUN", false, true, "T", 0, 9},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    kadry_test::FirmaKadr firma;
    ui::GTestDriver driver;
    TabeleUmowyZRachunkiem tabele(firma, 9, p.reczna, p.kiedyUmowa);
    MKsiega().dataPodpowiadana = Date::fromYmd(2012, 6, 26);
    driver.onForm<TOknoEdycji_UmowaZRachunkiem>(
        [&](TOknoEdycji_UmowaZRachunkiem& f) {
          EXPECT_EQ(u().fieldByName("CzySpolecz").asString(), p.spolecz);
          EXPECT_EQ(u().fieldByName("Rozne012M9").asInteger(), p.procent);
          EXPECT_EQ(u().fieldByName("DataRachun").asDate(), Date::fromYmd(2012, 6, 26));
          EXPECT_EQ(u().fieldByName("DataWypla").asDate(), Date::fromYmd(2012, 7, 3));
          EXPECT_EQ(u().fieldByName("DatPodatek").asDate(), Date::fromYmd(2012, 8, 20));
          ui::press(*f.KlawZatwierdz);
        },
        1);
    TUmowyZleceniaDzielo_Tabela siatka;
    siatka.Tag = 0;
    siatka.KlawNowaZRachunkiemClick(p.przycisk);
    u().refresh();
    u().last();
    ASSERT_EQ(u().recordCount(), 1);
    EXPECT_EQ(u().fieldByName("UmNrUmowy").asInteger(), p.numer);
    EXPECT_EQ(core::trim(u().fieldByName("UmCzyUmowa").asString()), "S");
    EXPECT_EQ(licznik(firma), 10);
  }
}

// Each family's "umowa z rachunkiem" button of the grid opens the form of its own kind: the
// row's kind, the caption naming it and the wording of its template ("UMOWA O DZIEŁO NR" for a
// work contract, not the mandate's).
TEST_F(UmowaZRachunkiem, PrzyciskRodzinyWybieraRodzajTytulIWzor) {
  TabeleUmowyZRachunkiem tabele(firma, 5, false, true);
  struct Przypadek {
    const char* przycisk;
    const char* rodzaj;
    const char* nazwa;
    const char* naglowek;
  };
  const Przypadek przypadki[] = {
      {"KlawNowaUZ", "UZ", "umowa zlecenie", "UMOWA ZLECENIE NR"},
      {"KlawNowaUD", "UD", "umowa o dzieło", "UMOWA O DZIEŁO NR"},
      {"KlawNowaUA", "UA", "umowa o dzieło ( autorska )", "UMOWA O DZIEŁO NR"},
      {"KlawNowaUN", "UN", "umowa o pracę nakładczą", "UMOWA O PRACĘ NAKŁADCZĄ NR"},
      {"KlawNowaUC", "UC", "umowa o dzieło ( ryczałtowa 'C' )", "UMOWA O DZIEŁO NR"},
  };
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.przycisk);
    std::string rodzaj, tytul, naglowek;
    driver.onForm<TOknoEdycji_UmowaZRachunkiem>(
        [&](TOknoEdycji_UmowaZRachunkiem& f) {
          rodzaj = core::trim(u().fieldByName("LpTypListy").asString());
          tytul = f.caption();
          for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text().contains("NR")) naglowek = core::trim(ui::ss(l->text()));
          for (QLineEdit* e : f.findChildren<QLineEdit*>())
            if (e->text().contains(" NR")) naglowek = core::trim(ui::ss(e->text()));
          ui::press(*f.KlawRezygnuj);
        },
        1);
    QPushButton* k = siatka.findChild<QPushButton*>(p.przycisk);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->text().toStdString(), "umowa z rachunkiem");
    ui::press(*k);
    EXPECT_EQ(rodzaj, p.rodzaj);
    EXPECT_EQ(tytul, std::string(" Wprowadź informacje do Umowy :  ") + p.nazwa);
    EXPECT_EQ(naglowek, p.naglowek);
  }
  EXPECT_EQ(u().recordCount(), 0);
}

TEST_F(UmowaZRachunkiem, BezDatyRachunkuPrzechodziNaRachunekBezKomunikatu) {
  TabeleUmowyZRachunkiem tabele(firma, 3, false, false);
  driver.onForm<TOknoEdycji_UmowaZRachunkiem>([&](TOknoEdycji_UmowaZRachunkiem& f) {
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    EXPECT_EQ(f.pages()->currentWidget(), f.Panel2);
    EXPECT_TRUE(driver.messageTexts().empty());
    ui::press(*f.KlawFirma);
    ui::press(*f.KlawRezygnuj);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaZRachunkiemClick("KlawNowaUZ");
  // Cancelled: no row, the counter where it was and the wording as it was.
  EXPECT_EQ(u().recordCount(), 0);
  EXPECT_EQ(licznik(firma), 3);
  EXPECT_NE(core::trim(firma.kolumna("UMZLEC1.DBF", "UmLinia02C").front()),
            "Firma Handlowa Sp. z o.o.");
}

// A bill saved from the grid that is paid before a bill of the same contractor computed alone
// (105 000,00 on 31-07-2012, all of it under the cap of 105 780, system act art. 19 ust. 1)
// names that bill: after the 1 000,00 of June it may carry only 104 780.
TEST_F(UmowaZRachunkiem, ZapisanyRachunekNazywaPozniejszyDoPrzeliczenia) {
  TabeleUmowyZRachunkiem tabele(firma, 41, false, false);
  const Date lipiec = Date::fromYmd(2012, 7, 31);
  u().append();
  for (auto [pole, wartosc] : {std::pair{"LpTypListy", "UZ"}, std::pair{"UmCzyUmowa", "S"},
                               std::pair{"Nazwisko", "Kowalski"}, std::pair{"CzySpolecz", "T"},
                               std::pair{"CzyZdrowot", "T"}, std::pair{"CzyPodatek", "T"}})
    u().fieldByName(pole).setAsString(wartosc);
  u().fieldByName("NrPracowni").setAsInteger(7);
  u().fieldByName("UmNrRachun").setAsInteger(9);
  u().fieldByName("DataRachun").setAsDate(lipiec);
  u().fieldByName("DataWypla").setAsDate(lipiec);
  u().fieldByName("KwotaBruto").setAsCurrency(Currency::parse("105000"));
  ASSERT_TRUE(umowy::obliczRachunekFormularza(u(), umowy::tabeleStawekRachunku(), lipiec));
  ASSERT_EQ(u().fieldByName("PodSkEmRen").asCurrency(), Currency::parse("105000"));
  u().post();
  MKsiega().dataPodpowiadana = Date::fromYmd(2012, 6, 10);
  driver.onMessage("nie została wprowadzona", ui::mrYes);
  driver.onMessage("Limity roczne", ui::mrOk, 1);
  driver.onForm<TOknoEdycji_UmowaZRachunkiem>([&](TOknoEdycji_UmowaZRachunkiem& f) {
    u().fieldByName("DataUmowy").setAsDate(Date::fromYmd(2012, 6, 10));
    u().fieldByName("KwotaUmowy").setAsString("1000");
    ui::press(*f.KlawOblicz);
    ui::press(*f.KlawZatwierdz);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaZRachunkiemClick("KlawNowaUZ");
  const std::vector<std::string> teksty = driver.messageTexts();
  ASSERT_FALSE(teksty.empty());
  EXPECT_NE(teksty.back().find("Kowalski: rachunek nr 9 z 31-07-2012"), std::string::npos)
      << teksty.back();
}

// "&Oblicz" on a new bill whose own date is still empty (it is filled when the contract date is
// chosen) says what is missing and shows the box, instead of doing nothing.
TEST_F(UmowaZRachunkiem, ObliczBezDatyRachunkuMowiCoBrakuje) {
  TabeleUmowyZRachunkiem tabele(firma, 3, false, false);
  driver.onMessage(TOknoEdycji_UmowaZRachunkiem::kBrakDatyDoObliczenia, ui::mrOk, 1);
  driver.onForm<TOknoEdycji_UmowaZRachunkiem>([&](TOknoEdycji_UmowaZRachunkiem& f) {
    f.show();
    u().fieldByName("KwotaUmowy").setAsString("1000");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(f.pages()->currentWidget(), f.Panel2);
    QWidget* fokus = f.focusWidget();
    EXPECT_TRUE(fokus == f.DataRachunku || f.DataRachunku->isAncestorOf(fokus));
    EXPECT_EQ(ui::ss(f.znacznikZmian->text()), TOknoEdycji_UmowaZRachunkiem::kZmieniono);
    ui::press(*f.KlawRezygnuj);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaZRachunkiemClick("KlawNowaUZ");
  EXPECT_EQ(driver.messageTexts().size(), 1u);
}

TEST_F(UmowaZRachunkiem, PoprawaIPodgladZSiatki) {
  TabeleUmowyZRachunkiem tabele(firma, 3, false, true);
  u().append();
  u().fieldByName("LpTypListy").setAsString("UD");
  u().fieldByName("UmCzyUmowa").setAsString("S");
  u().fieldByName("NrPracowni").setAsInteger(7);
  u().fieldByName("NazwiskoIm").setAsString("Kowalski Jan");
  u().fieldByName("DataRachun").setAsDate(Date::fromYmd(2012, 6, 30));
  u().fieldByName("DataWypla").setAsDate(Date::fromYmd(2012, 7, 7));
  u().post();
  int pokazane = 0;
  driver.onForm<TOknoEdycji_UmowaZRachunkiem>([&](TOknoEdycji_UmowaZRachunkiem& f) {
    ++pokazane;
    if (pokazane == 1) {
      EXPECT_EQ(u().state(), db::DataSetState::Edit);
      EXPECT_TRUE(BazyUmowy->bUmowa1d.active());
      u().fieldByName("UmNrRachun").setAsInteger(5);
      ui::press(*f.KlawZatwierdz);
    } else {
      EXPECT_FALSE(f.Panel1->isEnabled());
      EXPECT_FALSE(f.KlawOblicz->isEnabled());
      f.setModalResult(ui::mrCancel);
    }
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  u().first();
  siatka.KlawPoprawClick();
  siatka.KlawPokazClick();
  EXPECT_EQ(pokazane, 2);
  EXPECT_EQ(firma.kolumna(u().tableName(), "UmNrRachun"), (std::vector<std::string>{"5"}));
  EXPECT_FALSE(BazyUmowy->bUmowa1d.active());
}

// The document row and its wording are saved as one unit: a wording that cannot be saved
// takes the new document back with it.
TEST_F(UmowaZRachunkiem, NieudanyZapisWzoruCofaDokument) {
  TabeleUmowyZRachunkiem tabele(firma, 3, false, true);
  db::Table& wzor = BazyUmowy->bUmowa1z;
  wzor.open();
  wzor.edit();
  wzor.fieldByName("UmLinia02C").setAsString("Nowa nazwa");
  u().append();
  u().fieldByName("LpTypListy").setAsString("UZ");
  u().fieldByName("NazwiskoIm").setAsString("Kowalski Jan");
  // The template's row cannot be written (a full disk, a lost connection).
  wzor.beforePost = [](db::DataSet&) {
    throw db::Error("UMZLEC1.DBF", "write failed", db::ErrorKind::Write);
  };
  EXPECT_THROW(umowy::zapiszDokumentIWzory(u(), {&wzor}), db::Error);
  EXPECT_EQ(u().state(), db::DataSetState::Browse);
  EXPECT_EQ(wzor.state(), db::DataSetState::Browse);
  wzor.beforePost = nullptr;
  wzor.close();
  EXPECT_TRUE(firma.kolumna(u().tableName(), "NazwiskoIm").empty());
  EXPECT_EQ(firma.kolumna("UMZLEC1.DBF", "UmLinia02C").size(), 1u);
  EXPECT_NE(core::trim(firma.kolumna("UMZLEC1.DBF", "UmLinia02C").front()), "Nowa nazwa");
}

struct ProbkaUmowyZRachunkiem {
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::unique_ptr<TabeleUmowyZRachunkiem> tabele =
      std::make_unique<TabeleUmowyZRachunkiem>(*firma, 12, false, true);
  std::shared_ptr<QWidget> formularz;
  ~ProbkaUmowyZRachunkiem() {
    formularz.reset();
    BazyUmowy->bUmowa1z.close();
    tabele.reset();
  }
};

std::shared_ptr<QWidget> probka(int strona) {
  auto p = std::make_shared<ProbkaUmowyZRachunkiem>();
  BazyUmowy->bUmowa1z.open();
  u().append();
  umowy::wypelnijNowaUmoweZRachunkiem(u(), "UZ", BazyLista->bBiorca, BazyLista->bDawca,
                                      Date::fromYmd(2012, 6, 26));
  auto f = std::make_shared<TOknoEdycji_UmowaZRachunkiem>();
  f->pages()->setCurrentIndex(strona);
  p->formularz = f;
  return std::shared_ptr<QWidget>(p, f.get());
}

const ui::ScreenshotRegistrar r1({"TOknoEdycji_UmowaZRachunkiem",
                                  [] { return probka(0); },
                                  {1010, 745}});
const ui::ScreenshotRegistrar r2({"TOknoEdycji_UmowaZRachunkiem_Rachunek",
                                  [] { return probka(1); },
                                  {1010, 745}});

}  // namespace

namespace {

// The counter that cannot be written keeps the form open with the table layer's message; the
// next acceptance takes the number.
TEST_F(UmowaZRachunkiem, LicznikNiezapisanyZostawiaOknoOtwarte) {
  TabeleUmowyZRachunkiem tabele(firma, 20, false, true);
  db::Table& konfig = BazyKsiega->bKonfig;
  konfig.beforePost = [](db::DataSet&) {
    throw db::Error("KONFIG.DBF", "write failed", db::ErrorKind::Write);
  };
  driver.onMessage("", ui::mrOk);
  driver.onForm<TOknoEdycji_UmowaZRachunkiem>([&](TOknoEdycji_UmowaZRachunkiem& f) {
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    EXPECT_EQ(driver.messageTexts().size(), 1u);
    EXPECT_EQ(licznik(firma), 20);
    konfig.beforePost = nullptr;
    ui::press(*f.KlawZatwierdz);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaZRachunkiemClick("KlawNowaUZ");
  konfig.beforePost = nullptr;
  EXPECT_EQ(firma.kolumna(u().tableName(), "UmNrUmowy"), (std::vector<std::string>{"20"}));
  EXPECT_EQ(licznik(firma), 21);
}

}  // namespace

}  // namespace umowa_z_rachunkiem_test

namespace umowa_z_rachunkiem_test {

// Two authors' bills of 60 000,00 of one person paid in 2015, entered through the grid's
// "umowa z rachunkiem" in either order. Art. 22 ust. 9a of the PIT act: the 50 % costs of
// authors' rights come to at most half the first bracket's upper limit in the tax year
// (85 528 / 2 = 42 764). Worked by hand: the bill paid first keeps 30 000,00 of costs, a base of
// 30 000 and an advance of 18 % = 5 400; the one paid later 42 764 - 30 000 = 12 764,00 of
// costs, a base of 47 236 and an advance of 8 502,48, so 8 502. Entered later-paid first, the
// later one is computed with the full costs and is then named for recomputing when the earlier
// one is saved; recomputed, it takes the limit.
TEST_F(UmowaZRachunkiem, KosztyAutorskieDoLimituRokuWObuKolejnosciach) {
  TabeleUmowyZRachunkiem tabele(firma, 1, false, false);
  // In the contracts table of the working year 2015, and in the fixture's table of 2012 whose
  // bills are paid three years later: the limit counts the bills of the table they are entered
  // in whatever its year.
  for (const char* tabela : {"UmMc2015.dBF", "UmMc2012.dBF"}) {
    SCOPED_TRACE(tabela);
    u().close();
    if (std::string(tabela) == "UmMc2015.dBF") utworzUmowy(u(), tabela);
    u().setTableName(tabela);
    u().open();
    const Date czerwiec15 = Date::fromYmd(2015, 6, 15), czerwiec30 = Date::fromYmd(2015, 6, 30);
    TUmowyZleceniaDzielo_Tabela siatka;
    siatka.Tag = 0;
    auto wprowadz = [&](Date wyplata) {
      MKsiega().dataPodpowiadana = Date::fromYmd(2015, 6, 1);
      driver.onForm<TOknoEdycji_UmowaZRachunkiem>(
          [&](TOknoEdycji_UmowaZRachunkiem& f) {
            u().fieldByName("DataUmowy").setAsDate(Date::fromYmd(2015, 6, 1));
            u().fieldByName("DataRachun").setAsDate(wyplata);
            u().fieldByName("DataWypla").setAsDate(wyplata);
            for (const char* pole : {"CzySpolecz", "CzyZdrowot"})
              u().fieldByName(pole).setAsString("N");
            u().fieldByName("CzyPodatek").setAsString("T");
            u().fieldByName("KwotaUmowy").setAsString("60000");
            ui::press(*f.KlawOblicz);
            ui::press(*f.KlawZatwierdz);
          },
          1);
      siatka.KlawNowaZRachunkiemClick("KlawNowaUA");
    };
    struct Wynik {
      Currency koszty, zaliczka;
    };
    auto rachunek = [&](Date wyplata) {
      for (u().first(); !u().eof(); u().next())
        if (u().fieldByName("DataWypla").asDate() == wyplata)
          return Wynik{u().fieldByName("LpKoszty").asCurrency(),
                       u().fieldByName("Rozne008M4").asCurrency()};
      return Wynik{};
    };
    const Wynik pierwszy{Currency::parse("30000"), Currency::parse("5400")};
    const Wynik drugi{Currency::parse("12764"), Currency::parse("8502")};

    wprowadz(czerwiec15);
    wprowadz(czerwiec30);
    EXPECT_EQ(rachunek(czerwiec15).koszty, pierwszy.koszty);
    EXPECT_EQ(rachunek(czerwiec15).zaliczka, pierwszy.zaliczka);
    EXPECT_EQ(rachunek(czerwiec30).koszty, drugi.koszty);
    EXPECT_EQ(rachunek(czerwiec30).zaliczka, drugi.zaliczka);

    // The other order, in an empty year's table.
    while (!u().isEmpty()) {
      u().first();
      u().remove();
    }
    driver.onMessage("Limity roczne", ui::mrOk);
    wprowadz(czerwiec30);
    wprowadz(czerwiec15);
    const std::vector<std::string> teksty = driver.messageTexts();
    ASSERT_FALSE(teksty.empty());
    EXPECT_NE(teksty.back().find("z 30-06-2015 (UA)"), std::string::npos) << teksty.back();
    EXPECT_EQ(rachunek(czerwiec15).koszty, pierwszy.koszty);
    EXPECT_EQ(rachunek(czerwiec15).zaliczka, pierwszy.zaliczka);
    // "Popraw", "Oblicz" as the message asks.
    for (u().first(); u().fieldByName("DataWypla").asDate() != czerwiec30; u().next()) {
    }
    u().edit();
    ASSERT_TRUE(umowy::obliczRachunekFormularza(u(), umowy::tabeleStawekRachunku(), czerwiec30));
    u().post();
    EXPECT_EQ(rachunek(czerwiec30).koszty, drugi.koszty);
    EXPECT_EQ(rachunek(czerwiec30).zaliczka, drugi.zaliczka);
    while (!u().isEmpty()) {
      u().first();
      u().remove();
    }
  }
}

}  // namespace umowa_z_rachunkiem_test

namespace umowa_z_rachunkiem_test {

// A contract for specific work with the payer's own employee (hired 04-01-2010, on the basic
// lists) is proposed insured for social and health insurance, as his employment (ZUS system
// act art. 8 ust. 2a); once he is dismissed before the contract's date it is proposed uninsured
// again, as for anyone else.
TEST_F(UmowaZRachunkiem, DzieloWlasnegoPracownikaProponowaneZeSkladkami) {
  TabeleUmowyZRachunkiem tabele(firma, 9, false, true);
  db::Table& b = BazyLista->bBiorca;
  for (const char* zwolnienie : {"", "31-05-2012"}) {
    SCOPED_TRACE(zwolnienie);
    b.first();
    b.edit();
    b.fieldByName("WidocznyLP").setAsString("X");
    b.fieldByName("Przyjecie").setAsDate(Date::fromYmd(2010, 1, 4));
    if (*zwolnienie)
      b.fieldByName("Zwolnienie").setAsDate(Date::parse(zwolnienie));
    else
      b.fieldByName("Zwolnienie").clear();
    b.post();
    MKsiega().dataPodpowiadana = Date::fromYmd(2012, 6, 26);
    std::string spolecz, zdrowot;
    driver.onForm<TOknoEdycji_UmowaZRachunkiem>(
        [&](TOknoEdycji_UmowaZRachunkiem& f) {
          spolecz = core::trim(u().fieldByName("CzySpolecz").asString());
          zdrowot = core::trim(u().fieldByName("CzyZdrowot").asString());
          ui::press(*f.KlawRezygnuj);
        },
        1);
    TUmowyZleceniaDzielo_Tabela siatka;
    siatka.Tag = 0;
    siatka.KlawNowaZRachunkiemClick("KlawNowaUD");
    EXPECT_EQ(spolecz, *zwolnienie ? "N" : "T");
    EXPECT_EQ(zdrowot, *zwolnienie ? "N" : "T");
  }
}

}  // namespace umowa_z_rachunkiem_test

namespace umowa_z_rachunkiem_test {

namespace {

// An uninsured, taxed contract of `kwota` with its bill of the family of button `przycisk`, made
// on `zawarta` and paid on `wyplata`, entered through the grid's "umowa z rachunkiem" into an
// empty contracts table of 2015 ("Oblicz", "Zatwierdź"), every message acknowledged; `wFormie`
// looks at the form as it opens. The stored row is left current.
void wprowadzUmoweZRachunkiem(ui::TestDriver& driver, const char* przycisk, Date zawarta,
                              Date wyplata, const char* kwota,
                              const std::function<void()>& wFormie = {}) {
  u().close();
  utworzUmowy(u(), "UmMc2015.dBF");
  u().setTableName("UmMc2015.dBF");
  u().open();
  MKsiega().dataPodpowiadana = zawarta;
  driver.onMessage("", ui::mrOk);
  driver.onForm<TOknoEdycji_UmowaZRachunkiem>(
      [&](TOknoEdycji_UmowaZRachunkiem& f) {
        if (wFormie) wFormie();
        u().fieldByName("DataUmowy").setAsDate(zawarta);
        u().fieldByName("DataWypla").setAsDate(wyplata);
        for (const char* pole : {"CzySpolecz", "CzyZdrowot"})
          u().fieldByName(pole).setAsString("N");
        u().fieldByName("CzyPodatek").setAsString("T");
        u().fieldByName("KwotaUmowy").setAsString(kwota);
        ui::press(*f.KlawOblicz);
        ui::press(*f.KlawZatwierdz);
      },
      1);
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaZRachunkiemClick(przycisk);
  ASSERT_EQ(u().recordCount(), 1);
  u().first();
}

void oczekujKwot(std::initializer_list<std::pair<const char*, const char*>> oczekiwane) {
  for (const auto& [pole, kwota] : oczekiwane)
    EXPECT_EQ(u().fieldByName(pole).asCurrency(), Currency::parse(kwota)) << pole;
}

}  // namespace

// A student's mandate of 1 000,00 zł made on 4 May 2015 for the work of May, entered through the
// grid's "umowa z rachunkiem" and paid on 11 June to a person hired on 1 June: ZUS system act
// art. 8 ust. 2a looks at when the contract was made and its work done, so it is no employment.
// Worked by hand: no contribution, costs 20 % = 200,00, base 800, advance 144, payout 856,00.
TEST_F(UmowaZRachunkiem, ZlecenieSprzedZatrudnieniaBezSkladek) {
  TabeleUmowyZRachunkiem tabele(firma, 1, false, false);
  db::Table& b = BazyLista->bBiorca;
  b.first();
  b.edit();
  b.fieldByName("WidocznyLP").setAsString("X");
  b.fieldByName("Przyjecie").setAsDate(Date::fromYmd(2015, 6, 1));
  b.post();
  wprowadzUmoweZRachunkiem(driver, "KlawNowaUZ", Date::fromYmd(2015, 5, 4),
                           Date::fromYmd(2015, 6, 11), "1000");
  EXPECT_EQ(core::trim(u().fieldByName("CzySpolecz").asString()), "N");
  oczekujKwot({{"PodSkEmRen", "0"},
               {"Ubezp001M4", "0"},
               {"Rozne007M4", "0"},
               {"LpKoszty", "200"},
               {"Rozne008M4", "144"},
               {"Wypla001M4", "856"},
               {"PlatFunPra", "0"}});
}

// A flat-rate contract 'B' of 250,00 zł with an outside contractor, entered through the grid's
// "umowa z rachunkiem" at the 18 % the form proposes and paid on 10 June 2015: art. 30 ust. 1
// pkt 5a taxes flat only up to 200 zł, so it is taxed by the scale and the user is told. Worked
// by hand: costs 20 % = 50,00, base 200, advance 36, payout 214,00 (not 45 and 205,00), its
// rate 0 sending it to the PIT-4R and PIT-11.
TEST_F(UmowaZRachunkiem, RyczaltowaPonad200ZlWedlugSkali) {
  TabeleUmowyZRachunkiem tabele(firma, 1, false, false);
  wprowadzUmoweZRachunkiem(driver, "KlawNowaUB", Date::fromYmd(2015, 6, 1),
                           Date::fromYmd(2015, 6, 10), "250",
                           [] { EXPECT_EQ(u().fieldByName("Rozne012M9").asInteger(), 18); });
  EXPECT_EQ(u().fieldByName("Rozne012M9").asInteger(), 0);
  oczekujKwot(
      {{"LpKoszty", "50"}, {"LpPodstawa", "200"}, {"Rozne008M4", "36"}, {"Wypla001M4", "214"}});
  const std::vector<std::string> teksty = driver.messageTexts();
  EXPECT_NE(std::find(teksty.begin(), teksty.end(), std::string(umowy::kRyczaltPonad200)),
            teksty.end());
}

}  // namespace umowa_z_rachunkiem_test
