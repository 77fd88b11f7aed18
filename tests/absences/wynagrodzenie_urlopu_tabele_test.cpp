// Leave pay over the stored tables: the yearly payroll tables read, the snapshots written into
// the leave row.
#include <gtest/gtest.h>

#include "absences/wynagrodzenie_urlopowe.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "firma_kart.h"
#include "platform/core/files.h"

namespace karty_test {
namespace {

using core::Date;

// Leave in March 2010 rests on December to February: 3000 + 3100 + 2900 = 9000. The rows of 7777
// (person 2) and 5000 (list type LD) are decoys that would show in the sum if the selection by
// person or by list type failed.
TEST_F(Karty, WynagrodzenieUrlopuZTabelListPlac) {
  const std::string folder = dodajUkosnik(BazyLista->bListaPlac.folder());
  dodajListe(folder, 2009, 12, "LP", 1, "3000", "168");
  dodajListe(folder, 2009, 12, "LP", 2, "7777", "168");
  dodajListe(folder, 2010, 1, "LD", 1, "5000", "10");
  dodajListe(folder, 2010, 1, "LP", 1, "3100", "152");
  dodajListe(folder, 2010, 2, "LP", 1, "2900", "160");
  UstawieniaUrlopowe u;
  u.skladnik[1] = true;
  const Date marzec = Date::fromYmd(2010, 3, 10);
  // The three months before March reach back into December, so the oldest yearly table needed is
  // 2009.
  const int od = najstarszyRokPodstawyUrlopu(marzec, u);
  EXPECT_EQ(od, 2009);
  // 2008 has no table and is skipped.
  const ListyPlacRokiem listy = czytajListyPlacUrlopu(folder, 1, 2008, 2010);
  EXPECT_EQ(listy.count(2008), 0u);
  ASSERT_EQ(listy.at(2009).size(), 1u);
  const PodstawaUrlopu p = wypiszKwotyZeStarychListPlac(listy, 1, marzec, u);
  EXPECT_EQ(p.suma, zl("9000"));

  db::Table& urlopy = BazyLista->bUrlopy;
  urlopy.open();
  urlopy.append();
  urlopy.fieldByName("CoWpisano").setAsString("-");
  urlopy.fieldByName("Url5_Kwota").setAsCurrency(zl("123"));  // left by an earlier computation
  // Months are written oldest first: slot 1 is December 2009, slot 3 February 2010. Slot 5 is not
  // used by this base and has to be emptied, or the old 123 would remain in the row.
  wpiszPodstaweUrlopu(urlopy, p);
  urlopy.post();
  urlopy.first();
  EXPECT_EQ(urlopy.fieldByName("Url1_RkUtw").asString(), "2009");
  EXPECT_EQ(urlopy.fieldByName("Url2_McUtw").asString(), "01");
  EXPECT_EQ(urlopy.fieldByName("Url3_Kwota").asCurrency(), zl("2900"));
  EXPECT_EQ(urlopy.fieldByName("Url3_GdRob").asCurrency(), zl("160"));
  EXPECT_TRUE(urlopy.fieldByName("Url5_Kwota").isNull());
  // 168 + 152 + 160 = 480 hours, which is 60 days of eight hours.
  EXPECT_EQ(urlopy.fieldByName("LpGodz3Mce").asInteger(), 480);
  EXPECT_EQ(urlopy.fieldByName("LpDni3Mce").asInteger(), 60);
  EXPECT_EQ(urlopy.fieldByName("LpSuma3Mce").asCurrency(), zl("9000"));
  urlopy.close();
}

}  // namespace
}  // namespace karty_test
