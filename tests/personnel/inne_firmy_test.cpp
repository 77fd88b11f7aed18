// Wages from other employers: new rows from a chosen person through the editor, the amount
// rounded to grosze, the derived periods, the search by surname or number, and the total.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "firma_kadr.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lI_gInne.h"
#include "personnel/lP_sPrac.h"
#include "platform/forms/grid_form.h"
#include "platform/reports/printout.h"

namespace kadry_test {
namespace {

// Prints are caught rather than shown: the preview hook stores the pages prepared from a report in
// `wydruki`. The hook holds `this`, so the destructor must put the earlier devices back before the
// next test prints.
class InneFirmy : public Kadry {
 protected:
  // Copied before the constructor body replaces the preview, since member initialisers run first.
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  std::vector<rep::Document> wydruki;
  InneFirmy() {
    MKsiega().podgladWydruku = true;
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
    firma.dodajOsoby({{12, "Adamczyk", "Ewa"}, {3, "Zalewski", "Jan"}});
  }
  ~InneFirmy() override { urzadzeniaWydruku() = poprzednie; }

  void nowy(TTabela_InneFirmyWynagrodzenia& f, int osoba, const char* kwota, const char* data) {
    // Both answers are registered before KlawNowyClick, because the picker and the editor open
    // inside that call. The picker is confirmed on the row that locate found in bBiorca.
    driver.onForm<TSzukaj_Pracownikow>(
        [osoba](TSzukaj_Pracownikow& p) {
          BazyLista->bBiorca.locate("NrPracowni", {db::Value(static_cast<long long>(osoba))});
          ui::press(*p.KlawZatwierdz);
        },
        1);
    driver.onForm<TEdycja_InneFirmyWynagrodzenia>(
        [=](TEdycja_InneFirmyWynagrodzenia& e) {
          ui::typeText(*e.Kwota, kwota);
          // The exit handler is called directly, so the amount is handled before the date box is
          // typed into.
          e.KwotaExit();
          ui::typeText(*e.DataFirma, data);
          ui::press(*e.KlawZatwierdz);
        },
        1);
    f.KlawNowyClick();
  }
};

TEST_F(InneFirmy, TrzyKwotyDajaRazem60001) {
  driver.onForm<TTabela_InneFirmyWynagrodzenia>(
      [&](TTabela_InneFirmyWynagrodzenia& f) {
        // The point is taken as a decimal sign and 100.005 rounds up to 100,01, so the printed
        // total is 100,01 + 200 + 300 = 600,01.
        nowy(f, 3, "100.005", "05-03-2012");
        nowy(f, 12, "200", "");
        nowy(f, 3, "300", "06-03-2012");
        // The search: a person number stops at that person's row.
        f.pattern().searchBox()->setText("12");
        f.pattern().search(true);
        EXPECT_EQ(f.dataSet().fieldByName("NrPracowni").asInteger(), 12);
        f.pattern().searchBox()->setText("zal");
        f.pattern().search(true);
        EXPECT_EQ(f.dataSet().fieldByName("Nazwisko").asString(), "Zalewski");
        // Space in an empty box does nothing.
        f.pattern().searchBox()->setText("  ");
        f.pattern().search(false);
        EXPECT_EQ(f.dataSet().fieldByName("Nazwisko").asString(), "Zalewski");
        f.KlawDrukClick();
        f.closeForm();
      },
      1);
  mInneFirmyWynagrodzeniaClick();
  const auto plik = std::string("LPIN2012.dBF");
  EXPECT_EQ(firma.kolumna(plik, "LPKWBRUTTO"), (std::vector<std::string>{"100,01", "200", "300"}));
  // Year and month come from the date typed: 05-03-2012 gives 2012 and 03, while the second row,
  // with no date, keeps both empty.
  EXPECT_EQ(firma.kolumna(plik, "LPROK"), (std::vector<std::string>{"2012", "", "2012"}));
  EXPECT_EQ(firma.kolumna(plik, "LPMIESIAC"), (std::vector<std::string>{"03", "", "03"}));
  EXPECT_EQ(firma.kolumna(plik, "CZYPRZYZUS"), (std::vector<std::string>{"T", "T", "T"}));
  EXPECT_EQ(firma.kolumna(plik, "PIERWSZEIM"), (std::vector<std::string>{"Jan", "Ewa", "Jan"}));
  ASSERT_EQ(wydruki.size(), 1u);
  const std::vector<std::string> t = wydruki[0].pages.at(0).texts();
  const auto razem = std::find(t.begin(), t.end(), " Razem :");
  ASSERT_NE(razem, t.end());
  // The total is the text printed right after its caption, padded with two spaces.
  EXPECT_EQ(*(razem + 1), "  600,01");
  EXPECT_FALSE(BazyLista->bInneFirmy.active());
}

}  // namespace
}  // namespace kadry_test
