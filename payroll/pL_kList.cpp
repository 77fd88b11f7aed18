/*
 * Sets up the pay calculator for an employee on the basic payroll list. The base class supplies
 * the window and the data in dane_; here three radio groups are added that fill the relief, costs
 * and tax rate from the tax scale record. A click stores the value in dane_ and redisplays its
 * box, and oblicz hands the data to the shared pay computation.
 */
#include "payroll/pL_kList.h"

#include <QAbstractButton>

#include "platform/core/numfmt.h"
#include "platform/forms/qt_text.h"

using core::Currency;
using ui::qs;

namespace {

// A free function, because its result is needed as an argument of the base constructor, before
// this object's own members exist.
TKalkulatorWynagrodzenia::Ustawienia ustawienia() {
  TKalkulatorWynagrodzenia::Ustawienia u;
  u.tytul =
      " ::..  Kalkulator wynagrodzenia pracownika wypłacanego na podstawie \" Listy płac \"  ..:: ";
  u.uwagi = {"Wybrana przez Ciebie funkcja powoduje obliczenie wynagrodzenia pracownika",
             "zatrudnionego na pełnym etacie w zależności od zdefiniowanych parametrów.",
             "Po wprowadzeniu kwoty wynagrodzenia oraz sprawdzeniu podpowiadanych przez program ",
             "parametrów wynagrodzenia, wykonaj obliczenie wybierając klawisz   [Oblicz].",
             "Kalkulator uwzględnia obniżenie skł.na ubezp.zdrowotne w zależności od "
             "pod.dochodowego."};
  u.miesiac = "Wynagrodzenie pracownika w m-cu  ";
  u.dlugoscKwoty = 15;
  u.dlugoscStawki = 14;
  u.podpisPodatku = "Podatek dochodowy ";
  return u;
}

}  // namespace

TKalkulator_ListyPlac::TKalkulator_ListyPlac(QWidget* parent)
    : TKalkulatorWynagrodzenia(ustawienia(), parent) {
  // Each group is tied to a box number and a field of dane_: 2 is costs, 3 the rate, 4 the relief.
  // The click handlers must use the same pairs.
  RadioGroup2 = dodajGrupe("  Ulga podatkowa  [zł]  ", 4, &dane_.ulga, {"tak", "nie"});
  RadioGroup3 = dodajGrupe("  Koszty uzyskania przychodu  [zł]   ", 2, &dane_.koszty,
                           {"normalne", "podwyższone", "nie ma"});
  RadioGroup4 =
      dodajGrupe("  Skala podatkowa  [%]  ", 3, &dane_.stopa, {"      do ", "ponad ", "ponad "});
  zakonczUklad();
  // The boxes are fetched by number only after the groups that were given these numbers have been
  // added.
  MaskEdit2 = MaskEdit(2);
  MaskEdit3 = MaskEdit(3);
  MaskEdit4 = MaskEdit(4);
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
  connect(RadioGroup3, &QButtonGroup::idClicked, this, [this] { RadioGroup3Click(); });
  connect(RadioGroup4, &QButtonGroup::idClicked, this, [this] { RadioGroup4Click(); });

  // The starting values are set here because idClicked answers only to user clicks. Without a
  // scale record the captions stay without amounts.
  if (std::optional<Rekord> skala = rokPodatkowy()) {
    dane_.koszty = skala->kwota("PrKosztyNo");
    dane_.stopa = skala->kwota("Stopa1");
    dane_.ulga = skala->kwota("PrUlga");
    auto kwota = [&](const char* pole) {
      return core::floatToStrF(skala->kwota(pole).toDouble(), 2);
    };
    // With thresholds of 1000 and 2000 the buttons read up to 1000, over 1000 and over 2000, in
    // line with Stopa1, Stopa2 and Stopa3.
    RadioGroup4->button(0)->setText(qs("      do " + kwota("Podstawa1")));
    RadioGroup4->button(1)->setText(qs("ponad " + kwota("Podstawa1")));
    RadioGroup4->button(2)->setText(qs("ponad " + kwota("Podstawa2")));
  }
  for (int n : {2, 3, 4}) pokazWartosc(n);
  wczytajStawki();
}

// The caller passes the box number and the matching field of dane_ together. Without a scale
// record both the value and the box stay as they were.
void TKalkulator_ListyPlac::zeSkali(int numer, Currency& wartosc, const char* pole) {
  if (std::optional<Rekord> skala = rokPodatkowy()) {
    wartosc = skala->kwota(pole);
    pokazWartosc(numer);
  }
}

void TKalkulator_ListyPlac::RadioGroup2Click() {
  if (RadioGroup2->checkedId() == 0) {
    zeSkali(4, dane_.ulga, "PrUlga");
  } else {
    dane_.ulga = {};
    pokazWartosc(4);
  }
}

void TKalkulator_ListyPlac::RadioGroup3Click() {
  switch (RadioGroup3->checkedId()) {
    case 0:
      zeSkali(2, dane_.koszty, "PrKosztyNo");
      break;
    case 1:
      zeSkali(2, dane_.koszty, "PrKosztyPo");
      break;
    // Covers the third button, "nie ma": the costs are reset without reading the scale.
    default:
      dane_.koszty = {};
      pokazWartosc(2);
  }
}

void TKalkulator_ListyPlac::RadioGroup4Click() {
  const char* stopy[] = {"Stopa1", "Stopa2", "Stopa3"};
  // checkedId is -1 when no button is checked; the lower bound turns that into 0, so Stopa1 is
  // used and the index stays inside the array.
  zeSkali(3, dane_.stopa, stopy[std::max(0, RadioGroup4->checkedId())]);
}

WynikKalkulatora TKalkulator_ListyPlac::oblicz(const DaneKalkulatora& dane) {
  return obliczWynagrodzeniePracownika(dane);
}
