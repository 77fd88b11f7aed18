/*
 * Shows the pay calculator for a civil contract, built on the shared calculator form, which
 * receives its texts and field widths from ustawieniaKUmow. The option groups write the costs, the
 * tax rate and the insurance rates into dane_, and the boxes are then redrawn from it. oblicz
 * passes the data it is given to obliczWynagrodzenieZleceniobiorcy, so the arithmetic lives
 * outside the form.
 */
#include "payroll/pL_kUmow.h"

#include <QAbstractButton>

#include "platform/core/numfmt.h"
#include "platform/forms/qt_text.h"

using core::Currency;
using ui::qs;

namespace {

TKalkulatorWynagrodzenia::Ustawienia ustawieniaKUmow() {
  TKalkulatorWynagrodzenia::Ustawienia u;
  u.tytul =
      " ::..  Kalkulator wynagrodzenia zleceniobiorcy na podstawie Umowy Zlecenia, o Dzieło, "
      "Autorskiej, Ryczałtowej  ..::";
  u.uwagi = {"Wybrana przez Ciebie funkcja powoduje obliczenie ",
             "wynagrodzenia pracownika zatrudnionego na Umowę. ",
             "Po wprowadzeniu kwoty wynagrodzenia oraz sprawdzeniu ",
             "podpowiadanych przez program parametrów wynagrodzenia,",
             "wykonaj obliczenie wybierając klawisz  [Oblicz]."};
  u.miesiac = "Wynagrodzenie zleceniobiorcy w m-cu  ";
  u.dlugoscKwoty = 14;
  u.dlugoscStawki = 6;
  u.podpisPodatku = "Podatek dochodowy";
  return u;
}

}  // namespace

TKalkulator_UmowyZlecenia::TKalkulator_UmowyZlecenia(QWidget* parent)
    : TKalkulatorWynagrodzenia(ustawieniaKUmow(), parent) {
  RadioGroup4 = dodajGrupe("  Ub.społeczne  ", {"tak", "nie"});
  RadioGroup5 = dodajGrupe("  Ub.zdrowotne  ", {"tak", "nie"});
  RadioGroup3 =
      dodajGrupe("  Koszty uzyskania przychodu  [%]   ", 2, &dane_.koszty, {"20%", "50%", "  0%"});
  RadioGroup2 = dodajGrupe("  Podatek dochodowy  [%]  ", 3, &dane_.stopa, {"19 %", "  0%"});
  // The boxes are fetched only after the layout is finished; the numbers 2 and 3 are the ones
  // given to the costs and tax groups above.
  zakonczUklad();
  MaskEdit2 = MaskEdit(2);
  MaskEdit3 = MaskEdit(3);
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
  connect(RadioGroup3, &QButtonGroup::idClicked, this, [this] { RadioGroup3Click(); });
  connect(RadioGroup4, &QButtonGroup::idClicked, this, [this] { RadioGroup4Click(); });
  connect(RadioGroup5, &QButtonGroup::idClicked, this, [this] { RadioGroup5Click(); });

  // Without a row for the tax year, stopaRoku_ stays zero and the first tax button keeps its
  // built-in caption "19 %". With one, the caption is the rate without decimals, so 18 gives "18
  // %".
  if (std::optional<Rekord> skala = rokPodatkowy()) {
    dane_.koszty = skala->kwota("UmKosztyUZ");
    dane_.stopa = stopaRoku_ = skala->kwota("UmPodatek");
    RadioGroup2->button(0)->setText(qs(core::floatToStrF(stopaRoku_.toDouble(), 0) + " %"));
  }
  for (int n : {2, 3}) pokazWartosc(n);
  wczytajStawki();
}

void TKalkulator_UmowyZlecenia::ubezpieczenie(QButtonGroup* grupa,
                                              void (*ustaw)(StawkiKalkulatora&,
                                                            const StawkiKalkulatora&, bool)) {
  const bool tak = grupa->checkedId() == 0;
  StawkiKalkulatora wTabeli;
  if (tak) {
    std::optional<StawkiKalkulatora> s = stawkiMiesiaca();
    // With no rates for the month, "tak" leaves dane_ and the boxes as they were. "nie" needs no
    // lookup and passes the empty wTabeli.
    if (!s) return;
    wTabeli = *s;
  }
  ustaw(dane_.stawki, wTabeli, tak);
  pokazStawki();
}

void TKalkulator_UmowyZlecenia::RadioGroup4Click() {
  ubezpieczenie(RadioGroup4, ustawStawkiSpoleczne);
}

void TKalkulator_UmowyZlecenia::RadioGroup5Click() {
  ubezpieczenie(RadioGroup5, ustawStawkiZdrowotne);
}

void TKalkulator_UmowyZlecenia::RadioGroup3Click() {
  const int procent[] = {20, 50, 0};
  // checkedId() is -1 when nothing is chosen; max turns that into index 0, so the costs fall back
  // to 20.
  dane_.koszty = Currency::fromUnits(procent[std::max(0, RadioGroup3->checkedId())]);
  pokazWartosc(2);
}

void TKalkulator_UmowyZlecenia::RadioGroup2Click() {
  dane_.stopa = RadioGroup2->checkedId() == 0 ? stopaRoku_ : Currency{};
  pokazWartosc(3);
}

WynikKalkulatora TKalkulator_UmowyZlecenia::oblicz(const DaneKalkulatora& dane) {
  return obliczWynagrodzenieZleceniobiorcy(dane);
}
