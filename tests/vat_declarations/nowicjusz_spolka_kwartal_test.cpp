// A partnership's first quarter as a new user drives it through the windows: a fuel invoice of
// a car also in private use entered in the ledger editor at 50 % with its cost column filled
// by "=", then the firm's first VAT-7 made from the month, saved and printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "fixtures/konfig_firmy.h"
#include "fixtures/temp_folder.h"
#include "fixtures/wybor_okresu.h"
#include "kits/urzadzenia_wydruku.h"
#include "ledger/eM_eMies.h"
#include "ledger/eM_gMies.h"
#include "ledger/kK_sKont.h"
#include "ledger/polecenia_ksiegi.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/printout.h"
#include "vat_declarations/dV7_eVat.h"
#include "vat_declarations/dV7_gVat.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/polecenia_deklaracji_vat7.h"

namespace nowicjusz_spolka_kwartal_test {

namespace {

// A company of January 2016 made through the system's own start-up, every right granted.
class NowicjuszSpolkaKwartal : public ::testing::Test {
 protected:
  fixtures::TempFolder katalog{"spolka-kwartal"};
  std::string program = katalog.subfolder("program") + "/";
  std::string poprzedni = katalogProgramu();
  ui::GTestDriver driver;

  void SetUp() override {
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::month(2016, 1);
    fixtures::utworzKonfigFirmy(program, "2016", "01");
    utworzModulyDanych();
    MKsiega().okresKonfiguracji = core::Period::month(2016, 1);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2016, 1, 29);
    MKsiega().uprawnieniaOperatora = std::string(21, 'T');
    MKsiega().czyFirmaOtwarta = true;
    utworzKontrahent_Szukaj();
  }
  void TearDown() override {
    zwolnijKontrahent_Szukaj();
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedni);
  }
  // A field of every row of a company table.
  std::vector<std::string> kolumna(const std::string& plik, const std::string& pole) {
    db::Table t;
    t.setFolder(program);
    t.setTableName(plik);
    t.open();
    std::vector<std::string> w;
    for (t.first(); !t.eof(); t.next()) w.push_back(core::trim(t.fieldByName(pole).asString()));
    t.close();
    return w;
  }
};

void wpisz(QLineEdit& pole, const std::string& tekst) {
  pole.selectAll();
  ui::typeText(pole, tekst);
}

// The purpose marks of the declaration editor's first page.
std::string znakNaEkranie(TDeklaracja_Vat7_Edycja& e, const std::string& pole) {
  for (ui::DBEdit* b : e.findChildren<ui::DBEdit*>())
    if (b->link().fieldName() == pole) return core::trim(b->text().toStdString());
  return "<brak>";
}

TEST_F(NowicjuszSpolkaKwartal, PaliwoPolowaVatIPierwszaDeklaracjaVat7) {
  // Fuel 300,00 + 69,00 zł at 23 %, column 13 filled by its "=", then "odliczany VAT 50 %":
  // 150,00 + 34,50 deducted, 184,50 not, the cost 150,00 + 184,50 = 334,50 zł.
  driver.onMessage("Czy zapamiętać księgowany dokument ?", ui::mrYes);
  driver.onForm<TBazaMiesiac_Edycja>(
      [](TBazaMiesiac_Edycja& e) {
        e.activateWindow();
        QApplication::processEvents();
        wpisz(*e.DBEdit5, "FV 12/01/2016");
        ui::press(*e.DBRadioGroup2->item(0));
        ui::press(*e.DBRadioGroup1->item(1));
        wpisz(*e.PolaVat[0], "300");
        ui::pressKey(*e.PolaVat[0], Qt::Key_Tab);
        const auto w3 = std::find_if(e.KlawiszeSalda.begin(), e.KlawiszeSalda.end(),
                                     [](const auto& k) { return k.first == "W3"; });
        ASSERT_NE(w3, e.KlawiszeSalda.end());
        ui::press(*w3->second);
        EXPECT_EQ(e.DBEdit30->text().toStdString(), "300,00");
        e.ListaUdzialuVat->setCurrentIndex(1);
        emit e.ListaUdzialuVat->activated(1);
        EXPECT_EQ(e.DBEdit30->text().toStdString(), "334,50");
        ui::press(*e.KlawDobrze);
      },
      1);
  driver.onForm<TBazaMiesiac_Tabela>(
      [](TBazaMiesiac_Tabela& t) {
        t.wzor->runCommand("KlawNowy");
        t.setModalResult(ui::mrCancel);
      },
      1);
  MRejestracjaDokumentowClick();
  ASSERT_TRUE(driver.failures().empty()) << driver.failures().front();
  for (const std::string& m : driver.messageTexts())
    EXPECT_EQ(m.find("jest różna"), std::string::npos) << m;
  EXPECT_EQ(kolumna("STY2016.dBF", "WYDATKI3"), std::vector<std::string>{"334,5"});
  EXPECT_EQ(kolumna("STY2016.dBF", "KWOTA_V22"), std::vector<std::string>{"34,5"});

  // The firm's first VAT-7: "1. złożenie deklaracji" marked on the screen, in the table and on
  // the printout; the purchase's 150,00 and 34,50 zł in P_44 and P_45 (whole złoty: 35).
  driver.clearRecords();
  fixtures::wybierzOkresDeklaracji(driver, "2016", "01");
  driver.onMessage(kBrakPoprzedniejDeklaracji, ui::mrOk);
  std::string naEkranie, korektaNaEkranie;
  driver.onForm<TDeklaracja_Vat7_Edycja>([&](TDeklaracja_Vat7_Edycja& e) {
    naEkranie = znakNaEkranie(e, "CelZlozeni");
    korektaNaEkranie = znakNaEkranie(e, "CelKorekta");
    ui::press(*e.KlawPobierz);
    ui::press(*e.KlawOblicz);
    ui::typeText(*e.DBEdit3, "526-000-12-46");
    ui::press(*e.KlawZatwierdz);
  });
  std::vector<rep::Document> wydruki;
  const rep::PrintDevices poprzednie = urzadzeniaWydruku();
  urzadzeniaWydruku().preview = [&](rep::Report& r, int&, QWidget*) {
    wydruki.push_back(r.prepare());
  };
  driver.onForm<TDeklaracja_Vat7_Tabela>([](TDeklaracja_Vat7_Tabela& t) {
    ui::press(*t.KlawNowy);
    ui::press(*t.DrukVat7);
    ui::press(*t.KlawExit);
  });
  MDeklaracjaVAT7Click();
  urzadzeniaWydruku() = poprzednie;
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(naEkranie, "X");
  EXPECT_EQ(korektaNaEkranie, "");
  EXPECT_EQ(kolumna("DEKVAT7.dBF", "CelZlozeni"), std::vector<std::string>{"X"});
  EXPECT_EQ(kolumna("DEKVAT7.dBF", "CelKorekta"), std::vector<std::string>{""});
  EXPECT_EQ(kolumna("DEKVAT7.dBF", polePozycjiVat7(44)), std::vector<std::string>{"150"});
  EXPECT_EQ(kolumna("DEKVAT7.dBF", polePozycjiVat7(45)), std::vector<std::string>{"35"});
  ASSERT_EQ(wydruki.size(), 1u);
  ASSERT_FALSE(wydruki[0].pages.empty());
  const rep::Page strona = wydruki[0].pages[0];
  const rep::PageItem* cel = strona.itemNamed("CelZlozeni");
  ASSERT_NE(cel, nullptr);
  EXPECT_EQ(cel->text, "X");
  const rep::PageItem* korekta = strona.itemNamed("CelKorekta");
  EXPECT_TRUE(!korekta || core::trim(korekta->text).empty());
}

}  // namespace

}  // namespace nowicjusz_spolka_kwartal_test
