#include "income_tax/d11_ePit.h"

#include <QHBoxLayout>

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/deklaracja_pit11.h"
#include "platform/forms/qt_text.h"

TEdycja_DeklaracjiPit11::TEdycja_DeklaracjiPit11(QWidget* parent)
    : EdycjaDeklaracjiPit(
          " Wprowadź informacje do deklaracji  PIT-11  o dochodach oraz o "
          "pobranych zaliczkach na podatek dochodowy :",
          false, parent) {
  setObjectName("TEdycja_DeklaracjiPit11");
  stronaPlatnika(false);
  stronaOsoby();

  StronaKwot = stronaZrodel("  E,  ");
  StronaWyniku = StronaKwot;
  wierszZrodla(
      "2. Należności z tytułu członkowsta w rolniczej spóldzielni produkcyjnej lub innej \n"
      "spółdzielni zajmującej się produkcją rolną oraz zasiłki pieniężne z ub.społecznego",
      "C03_Przych", nullptr, "C03_Dochod", "C03_Zalicz");
  wierszZrodla("3. Emerytury - renty zagraniczne ", "C04_Przych", nullptr, "C04_Dochod",
               "C04_Zalicz");
  wierszZrodla("4. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym ",
               "C05_Przych", nullptr, "C05_Dochod", "C05_Zalicz");
  wierszZrodla("5. Świadczenia wypłacone z Funduszów: Pracy i Gw. Świadczeń Pracowniczych ",
               "C06_Przych", nullptr, "C06_Dochod", "C06_Zalicz");
  wierszZrodla(
      "6. Działalność wykonywana osbiście, o której mowa w art.13  pkt 2,4,6 (z wyjątkiem 7)\n"
      "i 7-9 ustawy, w tym umowy zlecenia i o dzieło ",
      "C07_Przych", "C07_Koszty", "C07_Dochod", "C07_Zalicz");
  wierszZrodla(
      "7. Czynności związane z pełnieniem obowiązków społecznych lub obywatelskich \n"
      "(art.13 pkt 5 i 6 ustawy) - należy wpisać kwoty z PIT-R ",
      "C08_Przych", "C08_Koszty", "C08_Dochod", "C08_Zalicz");
  wierszZrodla("8. Prawa autorskie i inne prawa, o których mowa w art.18 ustawy ", "C11_Przych",
               "C11_Koszty", "C11_Dochod", "C11_Zalicz");
  wierszZrodla(
      "    W poz. należy wykazać przychody do których zastosowano koszty uzyskania \n"
      "    przychodów na podstawie art.22 ust.9 pkt 1-3.",
      "CKwota_007", nullptr, nullptr, nullptr);
  wierszZrodla("9. Należności wynikające z umowy aktywizacyjnej ", "C13_Przych", "C13_Koszty",
               "C13_Dochod", "C13_Zalicz");
  wierszZrodla("10. Inne źródła ", "C12_Przych", nullptr, "C12_Dochod", "C12_Zalicz");

  addPage("  F, G,  ");
  addNote("Dochód zwolniony od podatku");
  wierszKwot("1. Należności ze stosunku: pracy, służbowego, spółdzielczego i z nakładczej ",
             {"C01_Zwolni"}, false);
  wierszKwot("3. Emerytury - renty zagraniczne ", {"C04_Zwolni"}, false);
  wierszKwot("10. Inne źródła ", {"C12_Zwolni"}, false);
  addNote("F. Składki i przychody");
  wierszKwot(
      "Składki na ubezpieczenia społeczne, o których mowa w przepisach ustawy, "
      "podlegające odliczeniu od dochodu",
      {"CKwota_001"}, false);
  wierszKwot("w tym zagraniczne, o których mowa  w art.26 ust.1 pkt 2a ustawy", {"CKwota_005"},
             false);
  wierszKwot(
      "Składki na ubezpieczenie zdrowotne, o których mowa w przepisach ustawy, "
      "podlegające odliczeniu od podatku",
      {"CKwota_002"}, false);
  wierszKwot("w tym zagraniczne, o których  mowa w art.27b ust.1 pkt 2 ustawy", {"CKwota_006"},
             false);
  wierszKwot(
      "Przychody otrzymywane z zagranicy, o których mowa w art.21 ust.1 pkt 74 ustawy,\n"
      "między innymi renty inwalidzkie (wojenne)",
      {"CKwota_003"}, false);
  wierszKwot(
      "Przychody pochodzące ze środków bezzwrotnej pomocy zagranicznej, o których mowa w "
      "art.21 ust.1 pkt 46 ustawy ",
      {"CKwota_004"}, false);
  addNote(
      "Do niniejszej informacji dołączono informację PIT-R  ( należy zaznaczyć właściwy "
      "kwadrat, znak X ) : ");
  auto* pitR = new QWidget(this);
  auto* l = new QHBoxLayout(pitR);
  l->setContentsMargins(0, 0, 0, 0);
  for (auto [p, napis] : {std::pair{"Infor_PITR", "1. TAK "}, std::pair{"Infor_PIT8", "2. NIE"}}) {
    auto* c = new ui::DBCheckBox(napis, pitR);
    c->setObjectName(p);
    c->setValues("X", " ");
    c->bind(&BazyLista->dsDekPit11, p);
    l->addWidget(c);
  }
  l->addStretch(1);
  addWide(pitR);
  addNote("G. PODPIS PŁATNIKA LUB OSOBY REPREZENTUJĄCEJ PŁATNIKA");
  addRow("Imię,  nazwisko", {pole("D_Imie", 200), pole("D_Nazwisko", 200)});
  resize(1010, 740);
}

std::vector<std::string> TEdycja_DeklaracjiPit11::pobierz(WierszDeklaracji& d) {
  return pobierzPit11(d, BazyLista->bDekPit11.folder());
}

void TEdycja_DeklaracjiPit11::oblicz(WierszDeklaracji& d) {
  obliczPit11(d);
}

void TEdycja_DeklaracjiPit11::nowyRekord(WierszDeklaracji& d) {
  nowaInformacjaPit11(d, MKsiega().parametrOkna, podpisujacyPit11(BazyLista->bDekPit11));
}
