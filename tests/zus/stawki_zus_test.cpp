// The ZUS rate table and the owners' contribution amounts: the valid row in entry order, the
// copy for a new tax year, and the owners' calculator through the menu command and the forms.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "data/GBazy.h"
#include "data/wiersz_wazny.h"
#include "personnel/firma_kadr.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"
#include "zus/polecenia_zus.h"
#include "zus/stawki_zus.h"
#include "zus/uD_eDzia.h"
#include "zus/uD_gDzia.h"
#include "zus/uS_eSkal.h"
#include "zus/uS_gSkal.h"

namespace stawki_zus_test {

using core::Currency;
using core::Date;

namespace {

using Zus = kadry_test::Kadry;

Currency zl(const char* t) {
  return Currency::parse(t);
}

// The amounts of a field in every row of a company table, in file order.
std::vector<Currency> kwoty(const char* plik, const char* pole) {
  db::Table t;
  t.setFolder(katalogProgramu());
  t.setTableName(plik);
  t.open();
  std::vector<Currency> w;
  for (t.first(); !t.eof(); t.next()) w.push_back(t.fieldByName(pole).asCurrency());
  t.close();
  return w;
}

// Appends a rate row starting on `od` whose payer's accident rate marks it.
void dopiszStawki(db::Table& t, Date od, const char* znak) {
  t.append();
  t.fieldByName("DataOdDnia").setAsDate(od);
  t.fieldByName("PlatWypadk").setAsCurrency(zl(znak));
  t.post();
}

TEST_F(Zus, WierszWaznyWKolejnosciWpisania) {
  db::Table& t = BazyKsiega->bUbSkladki;
  t.open();
  // The seeds start on 01-02-2012, 01-04-2012, 01-04-2015 and 01-01-2016 (accident 1,67 /
  // 1,93 / 1,80 / 1,80);
  // a row entered last starts earlier than the seeds' last.
  dopiszStawki(t, Date::fromYmd(2013, 1, 1), "9,99");
  struct {
    Date dzien;
    bool jest;
    const char* wypadkowe;
  } przypadki[] = {
      {Date::fromYmd(2020, 1, 1), true, "9,99"},    // after every start: the last row entered
      {Date::fromYmd(2013, 1, 1), true, "9,99"},    // on the row's own start date
      {Date::fromYmd(2012, 12, 31), true, "1,93"},  // before it: the seed then in force
      {Date::fromYmd(2012, 2, 1), true, "1,67"},
      {Date::fromYmd(2012, 1, 31), false, ""},  // before every row: none
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dzien.toString());
    ASSERT_EQ(ustawWierszNaDzien(t, p.dzien), p.jest);
    if (p.jest) {
      EXPECT_EQ(t.fieldByName("PlatWypadk").asCurrency(), zl(p.wypadkowe));
    }
  }
  t.close();
}

// A new company's table has the small payers' accident rate of 1,67 % until 31-03-2012 and
// 1,93 % from 01-04-2012 to 31-03-2015, for the owner and the payer alike.
TEST_F(Zus, NowaTabelaStawekWypadkowych) {
  db::Table& t = BazyKsiega->bUbSkladki;
  t.open();
  const struct {
    Date dzien;
    const char* wypadkowe;
  } przypadki[] = {
      {Date::fromYmd(2012, 3, 15), "1,67"}, {Date::fromYmd(2012, 3, 31), "1,67"},
      {Date::fromYmd(2012, 4, 1), "1,93"},  {Date::fromYmd(2013, 5, 1), "1,93"},
      {Date::fromYmd(2014, 3, 31), "1,93"}, {Date::fromYmd(2015, 4, 1), "1,80"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dzien.toString());
    ASSERT_TRUE(ustawWierszNaDzien(t, p.dzien));
    EXPECT_EQ(t.fieldByName("PlatWypadk").asCurrency(), zl(p.wypadkowe));
    EXPECT_EQ(t.fieldByName("Wypadkowe").asCurrency(), zl(p.wypadkowe));
  }
  t.close();
}

TEST(StawkiZus, PoczatekKopiiNaNowyRok) {
  EXPECT_EQ(zus::poczatekKopiiStawek(Date::fromYmd(2015, 4, 1)), Date::fromYmd(2016, 4, 1));
  EXPECT_EQ(zus::poczatekKopiiStawek(Date::fromYmd(2016, 2, 29)), Date::fromYmd(2017, 2, 28));
  EXPECT_EQ(zus::pytanieOPowtorzenie(Date::fromYmd(2015, 4, 1)),
            "Czy dopisać do tabeli informacje o nowym roku podatkowym na podstawie  01-04-2015 "
            "roku ?");
}

TEST_F(Zus, PowtorzKopiujeOstatniWierszNaNowyRok) {
  // The copy is made from the last row although the first is highlighted.
  driver.onMessage("na podstawie  01-01-2016 roku ?", ui::mrYes, 1);
  driver.onMessage("na podstawie  01-01-2017 roku ?", ui::mrNo, 1);
  driver.onMessage("na podstawie  29-02-2016 roku ?", ui::mrYes, 1);
  driver.onForm<TStawkiUbezpieczenioweZus_Tabela>(
      [](TStawkiUbezpieczenioweZus_Tabela& f) {
        f.dataSet().first();
        f.KlawPowtorzClick();
        f.KlawPowtorzClick();  // answered No: nothing
        // A row starting on 29 February is copied onto 28 February of the next year.
        db::DataSet& t = f.dataSet();
        t.edit();
        t.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2016, 2, 29));
        t.post();
        f.KlawPowtorzClick();
        EXPECT_EQ(t.fieldByName("DataOdDnia").asDate(), Date::fromYmd(2017, 2, 28));
        f.closeForm();
      },
      1);
  MTabelaStawekUbezpieczeniowychClick();
  const auto daty = firma.kolumna("UBSKALA.dBF", "DataOdDnia");
  ASSERT_EQ(daty.size(), 6u);
  EXPECT_EQ(daty[5], "28-02-2017");
  // Every rate copied, the empty ones left empty.
  for (const char* pole : zus::kPolaStawek)
    EXPECT_EQ(firma.kolumna("UBSKALA.dBF", pole)[4], firma.kolumna("UBSKALA.dBF", pole)[3])
        << pole;
  EXPECT_EQ(kwoty("UBSKALA.dBF", "PlatWypadk")[4], zl("1,80"));
  EXPECT_EQ(driver.messageTexts().size(), 3u);
  EXPECT_TRUE(driver.failures().empty());
  EXPECT_FALSE(BazyKsiega->bUbSkladki.active());
}

TEST_F(Zus, StawkiNowyWierszZDataPodpowiadana) {
  driver.onForm<TStawkiUbezpieczenioweZus_Edycja>([](TStawkiUbezpieczenioweZus_Edycja& f) {
    EXPECT_EQ(ui::ss(f.DataOdDnia->edit()->text()), "15-03-2012");
    ASSERT_EQ(f.Stawki.size(), 18u);
    EXPECT_EQ(f.Stawki.front()->objectName().toStdString(), "Emerytalne");
    EXPECT_EQ(f.Stawki[7]->objectName().toStdString(), "PracEmeryt");
    EXPECT_EQ(f.Stawki[12]->objectName().toStdString(), "PlatEmeryt");
    EXPECT_FALSE(f.Stawki.back()->isEnabled());  // the owner's guaranteed fund
    EXPECT_EQ(f.Stawki.front()->maxLength(), 5);
    ui::typeText(*f.Stawki.front(), "19,52");
    ui::press(*f.KlawZatwierdz);
  });
  driver.onForm<TStawkiUbezpieczenioweZus_Tabela>([](TStawkiUbezpieczenioweZus_Tabela& f) {
    f.pattern().runCommand("KlawNowy");
    f.closeForm();
  });
  MTabelaStawekUbezpieczeniowychClick();
  const auto daty = firma.kolumna("UBSKALA.dBF", "DataOdDnia");
  ASSERT_EQ(daty.size(), 5u);  // the four seeds and the new row
  EXPECT_EQ(daty.back(), "15-03-2012");
  EXPECT_EQ(kwoty("UBSKALA.dBF", "Emerytalne").back(), zl("19,52"));
}

// The amounts form of a new row: start date, bases, then what `dalej` does.
void nowyWierszKwot(ui::GTestDriver& driver, const char* od,
                    std::function<void(TKwotyUbezpieczeniaZusDzialalnosc_Edycja&)> dalej) {
  driver.onForm<TKwotyUbezpieczeniaZusDzialalnosc_Edycja>(
      [=](TKwotyUbezpieczeniaZusDzialalnosc_Edycja& f) {
        f.DataOdDnia->edit()->clear();
        ui::typeText(*f.DataOdDnia->edit(), od);
        ui::typeText(*f.UbPodstawa, "2375,40");
        ui::typeText(*f.ZdPodstawa, "3104,57");
        dalej(f);
      },
      1);
  driver.onForm<TKwotyUbezpieczeniaZusDzialalnosc_Tabela>(
      [](TKwotyUbezpieczeniaZusDzialalnosc_Tabela& f) {
        f.pattern().runCommand("KlawNowy");
        f.closeForm();
      },
      1);
  MUbezpieczeniaWlascicieliClick();
}

TEST_F(Zus, KalkulatorUbezpieczenWlascicieli) {
  nowyWierszKwot(driver, "01-05-2015", [](TKwotyUbezpieczeniaZusDzialalnosc_Edycja& f) {
    ui::press(*f.ObliczKwoty);
    const char* oczekiwane[] = {"463,68", "190,03", "58,20",  "42,76",
                                "240,60", "279,41", "58,20", "0,00"};
    for (size_t i = 0; i < f.Kwoty.size(); ++i)
      EXPECT_EQ(BazyKsiega->bUbDzialalnosc.fieldByName(f.Kwoty[i]->objectName().toStdString())
                    .asCurrency(),
                zl(oczekiwane[i]))
          << i;
    ui::press(*f.KlawZatwierdz);
  });
  EXPECT_EQ(kwoty("UBDZIAL.dBF", "Spoleczne").back(), zl("754,67"));
  EXPECT_EQ(kwoty("UBDZIAL.dBF", "Fundusze").back(), zl("58,20"));

  // An amount typed after the computation counts in the totals.
  nowyWierszKwot(driver, "01-06-2015", [](TKwotyUbezpieczeniaZusDzialalnosc_Edycja& f) {
    ui::press(*f.ObliczKwoty);
    f.Kwoty[3]->clear();
    ui::typeText(*f.Kwoty[3], "50");
    ui::press(*f.KlawZatwierdz);
  });
  EXPECT_EQ(kwoty("UBDZIAL.dBF", "Spoleczne").back(), zl("761,91"));
  EXPECT_TRUE(driver.failures().empty());
}

TEST_F(Zus, KalkulatorPomijaWierszPrzed1999IRezygnacje) {
  const auto przed = firma.kolumna("UBDZIAL.dBF", "Emerytalne");
  // A row dated 31-12-1998: the calculator computes nothing.
  nowyWierszKwot(driver, "31-12-1998", [](TKwotyUbezpieczeniaZusDzialalnosc_Edycja& f) {
    ui::press(*f.ObliczKwoty);
    EXPECT_EQ(BazyKsiega->bUbDzialalnosc.fieldByName("Emerytalne").asCurrency(), Currency{});
    ui::press(*f.KlawZatwierdz);
  });
  // Computed, then cancelled: nothing is kept.
  nowyWierszKwot(driver, "01-05-2015", [](TKwotyUbezpieczeniaZusDzialalnosc_Edycja& f) {
    ui::press(*f.ObliczKwoty);
    ui::press(*f.KlawRezygnuj);
  });
  const auto po = firma.kolumna("UBDZIAL.dBF", "Emerytalne");
  ASSERT_EQ(po.size(), przed.size() + 1);
  EXPECT_EQ(firma.kolumna("UBDZIAL.dBF", "DataOdDnia").back(), "31-12-1998");
  EXPECT_EQ(core::trim(po.back()), "");  // nothing computed into the row
}

TEST_F(Zus, KalkulatorBezStawekNaDzien) {
  // Every rate row starts later than the amounts' row: said, nothing computed.
  driver.onMessage("Brak stawek obowiązujących w dniu 01-01-2005", ui::mrOk, 1);
  nowyWierszKwot(driver, "01-01-2005", [](TKwotyUbezpieczeniaZusDzialalnosc_Edycja& f) {
    ui::press(*f.ObliczKwoty);
    EXPECT_EQ(BazyKsiega->bUbDzialalnosc.fieldByName("Emerytalne").asCurrency(), Currency{});
    ui::press(*f.KlawRezygnuj);
  });
  EXPECT_EQ(driver.messageTexts().size(), 1u);
}

}  // namespace

}  // namespace stawki_zus_test
