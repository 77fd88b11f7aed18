// Writing a leave entry into the person's time card table and taking it out again.
#include <gtest/gtest.h>

#include "absences/karty_czasu.h"
#include "absences/wpisy_urlopu.h"
#include "firma_kart.h"
#include "platform/dbase/unit_of_work.h"

namespace karty_test {
namespace {

using core::Date;

// A card for February 2012 with five 8-hour days and one leave row of 12 hours, both for person 1.
// The tests pass the two tables to indywidualneDniRoboczeWpisUrlopu and read the card back through
// pole and tekst, so the tables stay open from SetUp to TearDown.
class UrlopWKarcie : public Karty {
 protected:
  void SetUp() override {
    db::Table& k = BazyLista->bCzasPracy;
    k.open();
    k.append();
    k.fieldByName("LpRok").setAsString("2012");
    k.fieldByName("LpMiesiac").setAsString("02");
    k.fieldByName("NrPracowni").setAsInteger(1);
    for (int d = 1; d <= 5; ++d) {
      k.fieldByName("Plann_" + dzienKarty(d)).setAsCurrency(zl("8"));
      k.fieldByName("Praca_" + dzienKarty(d)).setAsCurrency(zl("8"));
    }
    // The "_00" fields are the month's totals and are set by hand here: 5 days of 8 hours make 40.
    // Changing the loop above means changing both totals, and the sums expected in the tests.
    k.fieldByName("Plann_00").setAsCurrency(zl("40"));
    k.fieldByName("Praca_00").setAsCurrency(zl("40"));
    k.post();
    db::Table& u = BazyLista->bUrlopy;
    u.open();
    u.append();
    u.fieldByName("NrPracowni").setAsInteger(1);
    u.fieldByName("CoWpisano").setAsString("-");
    u.fieldByName("KodUrlopu").setAsString("1");
    u.fieldByName("CzyPlatny").setAsString("T");
    // 12 is not a multiple of the planned 8, so the second day of the leave is taken only in part.
    u.fieldByName("Lista006MG").setAsCurrency(zl("12"));
    u.post();
  }
  void TearDown() override {
    BazyLista->bUrlopy.close();
    BazyLista->bCzasPracy.close();
  }
  // Reads the record the table stands on, so a test calls k.first() after the writer has run and
  // before it reads.
  static core::Currency pole(const std::string& nazwa) {
    return BazyLista->bCzasPracy.fieldByName(nazwa).asCurrency();
  }
  static std::string tekst(const std::string& nazwa) {
    return BazyLista->bCzasPracy.fieldByName(nazwa).asString();
  }
};

TEST_F(UrlopWKarcie, WpisanieIZwolnienieDni) {
  db::Table& k = BazyLista->bCzasPracy;
  db::Table& u = BazyLista->bUrlopy;
  const Date od = Date::fromYmd(2012, 2, 1), doDnia = Date::fromYmd(2012, 2, 2);
  {
    // The unit of work covers the leave table's folder and is handed to the writer by pointer. The
    // commit comes after the writer has returned its empty message, and the block ends before the
    // card is read.
    db::UnitOfWork zapis(u.folder(), "urlop: KOWALSKI");
    zapis.enlist(u);
    EXPECT_EQ(indywidualneDniRoboczeWpisUrlopu(k, u, 1, true, od, doDnia, "KOWALSKI", &zapis), "");
    zapis.commit();
  }
  k.first();
  // 12 hours over two 8-hour days: a full day, then 4 hours.
  EXPECT_EQ(pole("Praca_01"), zl("0"));
  EXPECT_EQ(pole("NieGd_01"), zl("8"));
  EXPECT_EQ(pole("Praca_02"), zl("4"));
  EXPECT_EQ(pole("NieGd_02"), zl("4"));
  EXPECT_EQ(tekst("NieSb_02"), "Utr");
  // 40 - 8 - 4 = 28 worked hours, and the 12 taken hours appear in the absence total.
  EXPECT_EQ(pole("Praca_00"), zl("28"));
  EXPECT_EQ(pole("NieGd_00"), zl("12"));
  // A day outside the leave keeps a null absence field, not a zero.
  EXPECT_TRUE(k.fieldByName("NieGd_03").isNull());

  // Taking the leave out (an edit opened and cancelled writes it back the same way).
  EXPECT_EQ(indywidualneDniRoboczeWpisUrlopu(k, u, 1, false, od, doDnia, "KOWALSKI"), "");
  k.first();
  EXPECT_EQ(pole("Praca_01"), zl("8"));
  EXPECT_EQ(pole("Praca_02"), zl("8"));
  // Removal empties the absence field back to null, so the day looks as it did before the leave
  // was written.
  EXPECT_TRUE(k.fieldByName("NieGd_01").isNull());
  EXPECT_EQ(tekst("NieSb_01"), "");
  EXPECT_EQ(pole("Praca_00"), zl("40"));
}

TEST_F(UrlopWKarcie, BrakKartyLubWpisNieDoKarty) {
  db::Table& k = BazyLista->bCzasPracy;
  db::Table& u = BazyLista->bUrlopy;
  // No card for March, none for person 2.
  EXPECT_EQ(indywidualneDniRoboczeWpisUrlopu(k, u, 1, true, Date::fromYmd(2012, 3, 1),
                                             Date::fromYmd(2012, 3, 2), "KOWALSKI  "),
            "Brak KARTY CZASU PRACY dla  KOWALSKI.  Sprawdź ...");
  EXPECT_NE(indywidualneDniRoboczeWpisUrlopu(k, u, 2, true, Date::fromYmd(2012, 2, 1),
                                             Date::fromYmd(2012, 2, 2), "NOWAK"),
            "");
  // Spanning two months, or an entitlement: nothing is written.
  EXPECT_EQ(indywidualneDniRoboczeWpisUrlopu(k, u, 1, true, Date::fromYmd(2012, 2, 28),
                                             Date::fromYmd(2012, 3, 2), "KOWALSKI"),
            "");
  // With "+" in CoWpisano the dates and the card would fit, yet the writer leaves the card alone.
  u.edit();
  u.fieldByName("CoWpisano").setAsString("+");
  u.post();
  EXPECT_EQ(indywidualneDniRoboczeWpisUrlopu(k, u, 1, true, Date::fromYmd(2012, 2, 1),
                                             Date::fromYmd(2012, 2, 2), "KOWALSKI"),
            "");
  k.first();
  // A skipped entry returns the same empty text as a written one, so only the untouched total and
  // symbol show that nothing happened.
  EXPECT_EQ(pole("Praca_00"), zl("40"));
  EXPECT_EQ(tekst("NieSb_01"), "");
}

}  // namespace
}  // namespace karty_test
