// The pay-component settings through the menu command: the payout-day boxes following their
// switches, the range tests with their resets, the rounding of the childcare base, the fixed
// switches, and the row posted on " &Zatwierdź".
#include <gtest/gtest.h>

#include <memory>

#include "firma_plac.h"
#include "payroll/pK_Sklad.h"
#include "payroll/polecenia_plac.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"

using namespace place_test;

namespace {

const char* kCalkowita = "Wprowadzony tekst nie jest liczbą całkowitą!  Powtórz ...";

struct KonfiguracjaSkladnikow : ::testing::Test {
  FirmaPlac firma;
  ui::GTestDriver driver;
  void SetUp() override {
    driver.onMessage("Wprowadź", ui::mrOk);
    driver.onMessage("Powtórz", ui::mrOk);
  }
};

void wpisz(TKonfiguracja_SkladnikowWynagrodzenia& f, const std::string& pole,
           const std::string& tekst) {
  auto* e = static_cast<ui::DBEdit*>(f.pola.at(pole));
  e->setText({});
  ui::typeText(*e, tekst);
}

}  // namespace

TEST_F(KonfiguracjaSkladnikow, ZakresyIZapis) {
  const struct {
    const char* pole;
    const char* tekst;
    long long wynik;
    const char* komunikat;
  } przypadki[] = {
      {"MCEURLOP", "13", 3,
       "Wprowadź zakres od 3 do 12 miesięcy w celu liczenia wynagrodzenia urlopowego."},
      {"MCEURLOP", "", 3, kCalkowita},
      {"MCEURLOP", "12", 12, nullptr},
      {"MCEZASILEK", "5", 6,
       "Wprowadź zakres od 6 do 12 miesięcy w celu liczenia wynagrodzenia (zasiłku) chorobowego."},
      {"KTORYDZIEN", "0", 0, nullptr},
      {"KTORYDZIEN", "21", 21, nullptr},
      {"KTORYDZIEN", "22", 5, "Wprowadź od 0 do 21 dni."},
      {"KTORYUMOWA", "22", 0, "Wprowadź od 0 do 21 dni."},
      {"DNIL4PRACO", "36", 33, "Wprowadź od 0 do 35 dni."},
      {"DNIL4PRA50", "40", 14, "Wprowadź od 0 do 35 dni."},
  };
  driver.onForm<TKonfiguracja_SkladnikowWynagrodzenia>(
      [&](TKonfiguracja_SkladnikowWynagrodzenia& f) {
        db::Table& t = BazyLista->bDawca;
        // Seeded "A": the payout-day box is closed until its switch is checked.
        EXPECT_FALSE(f.pola.at("KTORYDZIEN")->isEnabled());
        f.DBCheckBox31->click();
        EXPECT_TRUE(f.pola.at("KTORYDZIEN")->isEnabled());
        EXPECT_EQ(t.fieldByName("KIEDYLISTA").asString(), "N");
        EXPECT_FALSE(f.pola.at("KTORYUMOWA")->isEnabled());
        f.DBCheckBox90->click();
        EXPECT_TRUE(f.pola.at("KTORYUMOWA")->isEnabled());
        // A fixed switch shows its value but cannot be changed.
        EXPECT_FALSE(f.pola.at("Lista001M3")->isEnabled());
        EXPECT_TRUE(static_cast<QCheckBox*>(f.pola.at("Lista001M3"))->isChecked());
        for (const auto& p : przypadki) {
          SCOPED_TRACE(std::string(p.pole) + " " + p.tekst);
          driver.clearRecords();
          wpisz(f, p.pole, p.tekst);
          f.sprawdzZakres(p.pole);
          EXPECT_EQ(t.fieldByName(p.pole).asInteger(), p.wynik);
          EXPECT_EQ(driver.messageTexts(),
                    p.komunikat ? std::vector<std::string>{p.komunikat}
                                : std::vector<std::string>{});
        }
        // The over-50 days are tested by themselves: the employer's days stay.
        EXPECT_EQ(t.fieldByName("DNIL4PRACO").asInteger(), 33);
        wpisz(f, "SWIADCENIE", "520,125");
        f.DBEdit3Exit();
        wpisz(f, "Lista007M1", "Nocne");
        ui::press(*f.KlawZatwierdz);
      });
  mKonfiguracjaSkladnikowClick();
  db::Table t;
  t.setFolder(firma.program);
  t.setTableName("LPDAWCA.dBF");
  t.open();
  t.first();
  EXPECT_EQ(t.fieldByName("SWIADCENIE").asCurrency(), core::Currency::parse("520,13"));
  EXPECT_EQ(t.fieldByName("Lista007M1").asString(), "Nocne");
  EXPECT_EQ(t.fieldByName("KIEDYLISTA").asString(), "N");
  EXPECT_EQ(t.fieldByName("KTORYDZIEN").asInteger(), 5);
  EXPECT_EQ(t.fieldByName("DNIL4PRA50").asInteger(), 14);
  EXPECT_TRUE(driver.failures().empty());
}
