// The two pay calculators through their menu commands over the seeded company of May 2015:
// the values prepared from the year's scale and the month's rates, the boxes, the radio
// groups, " Oblicz" from the gross and from the net, and a year without a scale row.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <memory>

#include "firma_plac.h"
#include "payroll/pL_kList.h"
#include "payroll/pL_kUmow.h"
#include "payroll/polecenia_kalkulatorow.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

using namespace place_test;
using ui::qs;
using ui::ss;

namespace {

// Compared letter for letter in ListaPlacPolaIGrupy, so the double space before "Powtórz" matters.
const char* kNieLiczba = "Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...";
const char* kBrakRoku = "Brak tabeli z podatkiem dochodowym dla przeglądanego roku!";

std::string tekst(QLineEdit* e) {
  return ss(e->text());
}
// Finds a result label by its caption. With no such label it returns "(brak ...)", so a wrong
// caption fails the comparison by name instead of dereferencing null.
std::string wynik(const TKalkulatorWynagrodzenia& f, const std::string& podpis) {
  QLabel* l = f.wynik(podpis);
  return l ? ss(l->text()) : "(brak " + podpis + ")";
}
// setText does not leave the box, so the exit handler is called by hand. It does the number check
// and the formatting, "3000" becoming "3 000,00" or the like. Its result is dropped here; a test
// that needs it calls MaskEditExit itself.
void wpisz(TKalkulatorWynagrodzenia& f, int numer, const std::string& t) {
  f.MaskEdit(numer)->setText(qs(t));
  f.MaskEditExit(numer);
}
// Goes through a press, because setChecked in Qt emits toggled but not clicked. The group must
// hold a button with this id: QButtonGroup::button gives null otherwise.
void wybierz(QButtonGroup* grupa, int pozycja) {
  ui::press(*grupa->button(pozycja));
}

// Each test gets a fresh company and driver. The driver is declared last and so is destroyed
// first, while the company still stands.
struct KalkulatoryFormularze : ::testing::Test {
  FirmaPlac firma;
  ui::GTestDriver driver;
};

}  // namespace

TEST_F(KalkulatoryFormularze, ListaPlacZBruttoINetto) {
  // Set inside the form's handler. Without it the test could pass with the form never shown and
  // none of the expectations in the handler run.
  bool pokazany = false;
  // Registered before the command below opens the form; the body runs while the form is open, and
  // the press of KlawExit at its end closes it.
  driver.onForm<TKalkulator_ListyPlac>([&](TKalkulator_ListyPlac& f) {
    pokazany = true;
    EXPECT_EQ(ss(f.Label1->text()), "Wynagrodzenie pracownika w m-cu  MAJ 2015");
    EXPECT_EQ(tekst(f.MaskEdit1), "0,00");
    EXPECT_EQ(tekst(f.MaskEdit2), "111,25");
    EXPECT_EQ(tekst(f.MaskEdit3), "18,00");
    EXPECT_EQ(tekst(f.MaskEdit4), "46,33");
    // The captions of the tax group are built from the thresholds of the year's scale, so they
    // change with the seeded scale row.
    EXPECT_EQ(ss(f.RadioGroup4->button(0)->text()), "      do 85528,00");
    EXPECT_EQ(ss(f.RadioGroup4->button(2)->text()), "ponad 0,00");
    // The rates of the row of April 2015, the last starting before May.
    EXPECT_EQ(tekst(f.stawkaPracownika[Emerytalne]), "9,76");
    EXPECT_EQ(tekst(f.stawkaPracodawcy[Wypadkowe]), "1,80");
    EXPECT_EQ(tekst(f.stawkaPracownika[Zdrowotne]), "9,00");
    // A grid cell without a use is either disabled or hidden. isVisibleTo asks about the cell
    // relative to the form, so the answer does not depend on the form being on the screen.
    EXPECT_FALSE(f.stawkaPracodawcy[Zdrowotne]->isEnabled());
    EXPECT_FALSE(f.kwotaPracownika[FunduszPracy]->isVisibleTo(&f));
    // Enter goes from the amount through the parameters to the rates and " Oblicz".
    const std::vector<QWidget*> kolejnosc = {f.MaskEdit1,
                                             f.MaskEdit4,
                                             f.MaskEdit2,
                                             f.MaskEdit3,
                                             f.stawkaPracownika[Emerytalne],
                                             f.stawkaPracodawcy[Emerytalne],
                                             f.KlawOblicz};
    EXPECT_EQ(ui::inFocusOrder(f, kolejnosc), kolejnosc);

    // Contributions 13,71 % = 411,30 leave 2 588,70. Less costs 111,25 the income is 2 477, tax 18
    // % = 445,86 less relief 46,33 = 399,53. Health is 232,98, of which 200,62 is deducted, so the
    // advance is 198,91, rounded to 199. Payout 2 588,70 - 232,98 - 199 = 2 156,72.
    wpisz(f, 1, "3000");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Wynagrodzenie do wypłaty"), "2 156,72 zł");
    EXPECT_EQ(wynik(f, "Całkowity koszt pracodawcy"), "3 618,30 zł");
    EXPECT_EQ(wynik(f, "Podatek dochodowy do wpłaty"), "199,00 zł");
    // Both sides together: the employee's 411,30, the employer's 618,30 and health 232,98.
    EXPECT_EQ(wynik(f, "Ubezpieczenia ZUS do wpłaty"), "1 262,58 zł");
    // 9,76 % of 3 000 is 292,80, paid once by each side.
    EXPECT_EQ(ss(f.kwotaRazem[Emerytalne]->text()), "585,60 zł");

    f.RadioGroup1->button(1)->setChecked(true);
    // The net just computed does not lead back to exactly 3 000: the advance was rounded to whole
    // złote, while the gross is derived without that rounding. The result is a grosz lower on both
    // gross and payout.
    wpisz(f, 1, "2156,72");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Wynagrodzenie brutto"), "2 999,99 zł");
    EXPECT_EQ(wynik(f, "Wynagrodzenie do wypłaty"), "2 156,71 zł");

    // The health contribution kept within the tax.
    f.RadioGroup1->button(0)->setChecked(true);
    // The base is 690,32 and the tax 579 * 18 % - 46,33 = 57,89. Health at 9 % would be 62,13, so
    // it is cut to 57,89; 53,50 of it is deductible and 4,39 is left over.
    wpisz(f, 1, "800");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Podatek dochodowy"), "57,89 zł");
    EXPECT_EQ(ss(f.kwotaPracownika[Zdrowotne]->text()), "57,89 zł");
    EXPECT_EQ(wynik(f, "Ub.zdrowotne (nieodliczane)"), "4,39 zł");
    EXPECT_EQ(wynik(f, "Wynagrodzenie do wypłaty"), "628,43 zł");
    ui::press(*f.KlawExit);
  });
  mKalkulatorPracownikClick();
  EXPECT_TRUE(pokazany);
  EXPECT_TRUE(driver.messageTexts().empty());
}

TEST_F(KalkulatoryFormularze, ListaPlacPolaIGrupy) {
  // Needed before the form opens, since the two bad entries below raise the message while the
  // form's handler is still running.
  driver.onMessage("Powtórz", ui::mrOk);
  driver.onForm<TKalkulator_ListyPlac>([&](TKalkulator_ListyPlac& f) {
    // Rows run in order, and each group ends on item 0. That shows the starting value coming back,
    // and leaves MaskEdit3 at 18,00 for the "abc" row of the next table.
    const struct {
      QButtonGroup* grupa;
      int pozycja;
      QLineEdit* pole;
      const char* wartosc;
    } grupy[] = {
        {f.RadioGroup3, 1, f.MaskEdit2, "139,06"}, {f.RadioGroup3, 2, f.MaskEdit2, "0,00"},
        {f.RadioGroup3, 0, f.MaskEdit2, "111,25"}, {f.RadioGroup4, 1, f.MaskEdit3, "32,00"},
        {f.RadioGroup4, 2, f.MaskEdit3, "0,00"},   {f.RadioGroup4, 0, f.MaskEdit3, "18,00"},
        {f.RadioGroup2, 1, f.MaskEdit4, "0,00"},   {f.RadioGroup2, 0, f.MaskEdit4, "46,33"},
    };
    for (const auto& g : grupy) {
      wybierz(g.grupa, g.pozycja);
      EXPECT_EQ(tekst(g.pole), g.wartosc) << g.pozycja;
    }
    // The order counts here too: a refused text brings back the last accepted value, so "1 2,x"
    // shows the 12,50 of the row before. An empty box is accepted as zero, and 1,625 rounds up to
    // 1,63.
    const struct {
      int numer;
      const char* wpisany;
      const char* pokazany;
      bool liczba;
    } pola[] = {
        {5, "1,625", "1,63", true}, {5, "", "0,00", true},        {3, "abc", "18,00", false},
        {1, "12,5", "12,50", true}, {1, "1 2,x", "12,50", false},
    };
    for (const auto& p : pola) {
      SCOPED_TRACE(p.wpisany);
      f.MaskEdit(p.numer)->setText(qs(p.wpisany));
      EXPECT_EQ(f.MaskEditExit(p.numer), p.liczba);
      EXPECT_EQ(tekst(f.MaskEdit(p.numer)), p.pokazany);
    }
    // Box 5 holds the employee's pension rate. It was emptied above, so the data read from the
    // form must carry zero instead of the seeded 9,76.
    EXPECT_EQ(f.dane().stawki.pracownik[Emerytalne], core::Currency{});
    ui::press(*f.KlawExit);
  });
  mKalkulatorPracownikClick();
  EXPECT_EQ(driver.messageTexts(), (std::vector<std::string>{kNieLiczba, kNieLiczba}));
}

TEST_F(KalkulatoryFormularze, UmowaZlecenia) {
  driver.onForm<TKalkulator_UmowyZlecenia>([&](TKalkulator_UmowyZlecenia& f) {
    EXPECT_EQ(ss(f.Label1->text()), "Wynagrodzenie zleceniobiorcy w m-cu  MAJ 2015");
    // Costs are a percentage here, not an amount in złote as in the employment calculator.
    EXPECT_EQ(tekst(f.MaskEdit2), "20,00");
    EXPECT_EQ(tekst(f.MaskEdit3), "18,00");
    EXPECT_EQ(ss(f.RadioGroup2->button(0)->text()), "18 %");

    // The base is 1 000 - 137,10 = 862,90. Costs of 20 % are 172,58, so the tax is 690 * 18 % =
    // 124,20. The advance 124,20 - 66,87 = 57,33 becomes 57, and the payout is 862,90 - 77,66 - 57
    // = 728,24.
    wpisz(f, 1, "1000");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Podstawa ubezp.zdrowotnego"), "862,90 zł");
    EXPECT_EQ(wynik(f, "Podatek dochodowy"), "124,20 zł");
    EXPECT_EQ(wynik(f, "Wynagrodzenie do wypłaty"), "728,24 zł");
    EXPECT_EQ(wynik(f, "Całkowity koszt pracodawcy"), "1 206,10 zł");

    // Costs of 50 % lower the tax to 431 * 18 % = 77,58, just under the 9 % health contribution of
    // 77,66, which is therefore cut to the tax.
    wybierz(f.RadioGroup3, 1);
    EXPECT_EQ(tekst(f.MaskEdit2), "50,00");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(ss(f.kwotaPracownika[Zdrowotne]->text()), "77,58 zł");
    EXPECT_EQ(wynik(f, "Wynagrodzenie do wypłaty"), "774,32 zł");
    wybierz(f.RadioGroup3, 0);

    f.RadioGroup1->button(1)->setChecked(true);
    // The derived gross is 1 000,53 and its advance of 57,47 is rounded down to 57, so the payout
    // comes out 42 grosze above the amount asked for.
    wpisz(f, 1, "728,24");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Wynagrodzenie brutto"), "1 000,53 zł");
    EXPECT_EQ(wynik(f, "Wynagrodzenie do wypłaty"), "728,66 zł");
    f.RadioGroup1->button(0)->setChecked(true);

    // Social insurance off and on again.
    wybierz(f.RadioGroup4, 1);
    // The health rows are missing from this list on purpose: switching social insurance off must
    // leave them at their rates, as checked after the loop.
    for (int r : {Emerytalne, Rentowe, Chorobowe, Wypadkowe, FunduszPracy, FunduszGSP}) {
      EXPECT_EQ(tekst(f.stawkaPracownika[r]), "0,00") << r;
      EXPECT_EQ(tekst(f.stawkaPracodawcy[r]), "0,00") << r;
    }
    EXPECT_EQ(tekst(f.stawkaPracownika[Zdrowotne]), "9,00");
    // Typed again because the box still holds the net amount 728,24. With no contributions the
    // health base is the whole gross.
    wpisz(f, 1, "1000");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Podstawa ubezp.zdrowotnego"), "1 000,00 zł");
    EXPECT_EQ(wynik(f, "Suma składek na ubezpieczenia społeczne  ( 51 )"), "0,00 zł");
    wybierz(f.RadioGroup4, 0);
    EXPECT_EQ(tekst(f.stawkaPracodawcy[Rentowe]), "6,50");

    // Health insurance off: the whole tax is paid, in whole złote.
    wybierz(f.RadioGroup5, 1);
    // The deductible rate has to go to zero with the main one, otherwise the advance would still
    // be lowered by 7,75 % of the base.
    EXPECT_EQ(tekst(f.stawkaPracownika[ZdrowotneOdliczane]), "0,00");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Podatek dochodowy do wpłaty"), "124,00 zł");
    wybierz(f.RadioGroup5, 0);
    EXPECT_EQ(tekst(f.stawkaPracownika[Zdrowotne]), "9,00");

    // The first tax item restores the year's rate after the box was typed over.
    wpisz(f, 3, "12");
    // Moving to another item first makes the return to item 0 a real change. The 18,00 then comes
    // from the scale, not from the typed 12.
    wybierz(f.RadioGroup2, 1);
    EXPECT_EQ(tekst(f.MaskEdit3), "0,00");
    wybierz(f.RadioGroup2, 0);
    EXPECT_EQ(tekst(f.MaskEdit3), "18,00");
    ui::press(*f.KlawExit);
  });
  mKalkulatorZleceniobiorcaClick();
  EXPECT_TRUE(driver.messageTexts().empty());
}

// Builds its own company for March 2017, so it does not use the fixture.
TEST(KalkulatoryFormularzeRoku, RokBezSkaliPodatkuOstrzegaILiczy) {
  FirmaPlac firma("2017", "03");
  ui::GTestDriver driver;
  driver.onMessage(kBrakRoku, ui::mrOk);
  driver.onForm<TKalkulator_ListyPlac>([&](TKalkulator_ListyPlac& f) {
    EXPECT_EQ(tekst(f.MaskEdit2), "0,00");
    EXPECT_EQ(tekst(f.MaskEdit3), "0,00");
    // The contribution rates do not depend on the tax scale: the latest rates row still applies in
    // 2017.
    EXPECT_EQ(tekst(f.stawkaPracownika[Emerytalne]), "9,76");
    wybierz(f.RadioGroup3, 1);  // the scale is read again: the box keeps its value
    EXPECT_EQ(tekst(f.MaskEdit2), "0,00");
    wpisz(f, 1, "1000");
    ui::press(*f.KlawOblicz);
    EXPECT_EQ(wynik(f, "Podatek dochodowy"), "0,00 zł");
    ui::press(*f.KlawExit);
  });
  driver.onForm<TKalkulator_UmowyZlecenia>(ui::mrCancel);
  mKalkulatorPracownikClick();
  mKalkulatorZleceniobiorcaClick();
  // One warning when the first calculator opens, one when its costs item is pressed and the scale
  // read again, one when the second calculator opens.
  EXPECT_EQ(driver.messageTexts(), (std::vector<std::string>{kBrakRoku, kBrakRoku, kBrakRoku}));
}

TEST(KalkulatoryFormularzeRoku, BezOtwartejFirmyNicNieRobi) {
  FirmaPlac firma;
  // Cleared after the company is set up, so that the closed flag is what stops the commands.
  MKsiega().czyFirmaOtwarta = false;
  ui::GTestDriver driver;
  mKalkulatorPracownikClick();
  mKalkulatorZleceniobiorcaClick();
  EXPECT_TRUE(driver.formsShown().empty());
}

// Each calculator opened and closed by its command leaves no widget of it behind, and the two
// amounts the user reads first (the net pay, the employer's whole cost) are in bold beside the
// plain ones.
TEST_F(KalkulatoryFormularze, ZamknietyNieZostawiaKontrolekAKwotyWaznePogrubione) {
  // Gives one letter per caption, so a failed comparison shows which amount has the wrong weight.
  const auto pogrubienia = [](const TKalkulatorWynagrodzenia& f) {
    std::string p;
    for (const char* podpis :
         {"Wynagrodzenie brutto", "Wynagrodzenie do wypłaty", "Całkowity koszt pracodawcy"})
      p += f.wynik(podpis)->font().bold() ? "B" : "-";
    return p;
  };
  driver.onForm<TKalkulator_ListyPlac>([&](TKalkulator_ListyPlac& f) {
    EXPECT_EQ(pogrubienia(f), "-BB");
    ui::press(*f.KlawExit);
  });
  driver.onForm<TKalkulator_UmowyZlecenia>([&](TKalkulator_UmowyZlecenia& f) {
    EXPECT_EQ(pogrubienia(f), "-BB");
    ui::press(*f.KlawExit);
  });
  // Counted before the first form is created. The loop opens each calculator twice, so a widget
  // left behind by any round raises the final count.
  const qsizetype przed = QApplication::allWidgets().size();
  for (int i = 0; i < 2; ++i) {
    mKalkulatorPracownikClick();
    mKalkulatorZleceniobiorcaClick();
  }
  EXPECT_EQ(QApplication::allWidgets().size(), przed);
  EXPECT_EQ(driver.formsShown().size(), 4u);
}

namespace {

// The calculators for the screenshot tool, computed from the gross over the sample company.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzutKalkulatora(const char* kwota) {
  // The pointer is captured, not the text, so the amount must outlive the function; the callers
  // pass literals.
  return [kwota] {
    auto firma = std::make_shared<FirmaPlac>();
    auto f = std::make_shared<F>();
    f->MaskEdit1->setText(qs(kwota));
    f->MaskEditExit(1);
    // Runs the button's handler directly, since the form is not shown here.
    f->KlawObliczClick();
    auto razem =
        std::make_shared<std::pair<std::shared_ptr<FirmaPlac>, std::shared_ptr<F>>>(firma, f);
    // The returned pointer aliases the form but owns the pair, which keeps the company alive as
    // long as the picture needs it. A pair destroys its second member first, so the form goes
    // before its company.
    return std::shared_ptr<QWidget>(razem, f.get());
  };
}

// Registered during static initialisation; the company and form are built later, when the stored
// function is called.
const ui::ScreenshotRegistrar k1({"TKalkulator_ListyPlac",
                                  zrzutKalkulatora<TKalkulator_ListyPlac>("3000"),
                                  {}});
const ui::ScreenshotRegistrar k2({"TKalkulator_UmowyZlecenia",
                                  zrzutKalkulatora<TKalkulator_UmowyZlecenia>("1000"),
                                  {}});

}  // namespace
