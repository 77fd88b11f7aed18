// The road of a sale through the windows, as the user walks it: an invoice and its correction
// issued and registered from the issuing form, the two rows in the month's VAT register, and
// the month's VAT-7 made in its own form by "Pobierz" and "Oblicz" from that register.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "data/GBazyRej.h"
#include "fixtures/wybor_okresu.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/fF_ePopr.h"
#include "invoicing/polecenia_faktur.h"
#include "platform/forms/qt_text.h"
#include "vat_declarations/dV7_eVat.h"
#include "vat_declarations/dV7_gVat.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/polecenia_deklaracji_vat7.h"
#include "wystawianie.h"

namespace faktury_test {
namespace {

// The line dialog of a correction: `ilosc` of the item, marked as the original invoice's line
// (before the correction) when `przedKorekta`.
std::function<void(TFaktura_Edycja_Popraw&)> wierszKorekty(const char* ilosc, bool przedKorekta) {
  return [ilosc, przedKorekta](TFaktura_Edycja_Popraw& f) {
    BazyFaktura->bFakPozycje.fieldByName("IloscTowar").setAsCurrency(c(ilosc));
    EXPECT_TRUE(f.FakturaKor->isVisibleTo(&f));
    f.FakturaKor->setChecked(przedKorekta);
    ui::press(*f.KlawZatwierdz);
  };
}

// January 2012 at 23 %: the invoice of two at 100,00 (200 / 46) and its correction taking one
// back (before: two, after: one; -100 / -23). The register holds both as issued; the VAT-7 of
// January fetches 200 - 100 = 100 net and 46 - 23 = 23 tax at 23 % (P_19, P_20), totals
// P_39 100 and P_40 23, no input tax, 23 to pay (P_52).
TEST_F(Wystawianie, FakturaIKorektaZFormularzaWRejestrzeIWDeklaracjiVat7) {
  driver.onForm<TFaktura_Edycja>(
      [](TFaktura_Edycja& f) {
        ui::press(*f.KlawNabywca);
        ui::press(*f.KlawNowy);
        EXPECT_EQ(ui::ss(f.BruttoKontrola->text()), "246,00");
        ui::press(*f.KlawDobrze);
      },
      1);
  MDefinicjaFakturyClick();

  driver.onForm<TFaktura_Edycja>(
      [this](TFaktura_Edycja& f) {
        ui::press(*f.KlawNabywca);
        db::Table& n = BazyFaktura->bFakNaglowek;
        if (n.state() == db::DataSetState::Browse) n.edit();
        n.fieldByName("TypFaktury").setAsString("FAKTURA VAT KORYGUJĄCA");
        n.fieldByName("TytKorekty").setAsString("Zwrot towaru");
        n.fieldByName("DoFaktury").setAsString("1/FV/2012");
        n.fieldByName("FaktZDnia").setAsDate(core::Date::fromYmd(2012, 1, 16));
        wierszPozycji = wierszKorekty("2", true);
        ui::press(*f.KlawNowy);
        wierszPozycji = wierszKorekty("1", false);
        ui::press(*f.KlawNowy);
        EXPECT_EQ(ui::ss(f.BruttoKontrola->text()), "-123,00");
        ui::press(*f.KlawDobrze);
      },
      1);
  MDefinicjaFakturyClick();
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_TRUE(driver.messageTexts().empty()) << driver.messageTexts().front();

  const auto mies = wiersze(BazyKsiega->bMiesiac);
  ASSERT_EQ(mies.size(), 2u);
  const std::vector<std::pair<const char*, const char*>> pola[] = {
      {{"Rejestr_SZ", "S"}, {"Kwota_N22", "200"}, {"Kwota_V22", "46"}, {"Kontrahent", "Jan Kowal"}},
      {{"Rejestr_SZ", "S"},
       {"Kwota_N22", "-100"},
       {"Kwota_V22", "-23"},
       {"Kontrahent", "Jan Kowal"}}};
  for (std::size_t i = 0; i < 2; ++i)
    for (const auto& [pole, wartosc] : pola[i])
      EXPECT_EQ(mies[i].at(pole), wartosc) << "row " << i << " " << pole;

  driver.clearRecords();
  fixtures::wybierzOkresDeklaracji(driver, "2012", "01");
  driver.onMessage(kBrakPoprzedniejDeklaracji, ui::mrOk);
  driver.onForm<TDeklaracja_Vat7_Edycja>([](TDeklaracja_Vat7_Edycja& e) {
    ui::press(*e.KlawPobierz);
    ui::press(*e.KlawOblicz);
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    ui::typeText(*e.DBEdit3, "526-000-12-46");
    ui::press(*e.KlawZatwierdz);
  });
  driver.onForm<TDeklaracja_Vat7_Tabela>([](TDeklaracja_Vat7_Tabela& t) {
    ui::press(*t.KlawNowy);
    ui::press(*t.KlawExit);
  });
  MDeklaracjaVAT7Click();
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kBrakPoprzedniejDeklaracji});

  const auto deklaracje = wiersze(BazyRejestr->bDekVat7);
  ASSERT_EQ(deklaracje.size(), 1u);
  const Wiersz& d = deklaracje[0];
  EXPECT_EQ(d.at("D_ROK"), "2012");
  EXPECT_EQ(d.at("D_MIESIAC"), "01");
  const std::pair<int, const char*> pozycje[] = {{19, "100"}, {20, "23"}, {39, "100"},
                                                 {40, "23"},  {45, "0"},  {52, "23"}};
  for (const auto& [numer, kwota] : pozycje)
    EXPECT_EQ(d.at(polePozycjiVat7(numer)), kwota) << "P_" << numer;
}

}  // namespace
}  // namespace faktury_test
