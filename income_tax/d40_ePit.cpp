/*
 * Builds the editor window for one annual PIT-40 and links its hooks to the calculation functions.
 * The constructor adds the pages in tab order and ties each input to a column of the declaration
 * by name, so the screen itself holds no amounts. The overrides at the end are for the base editor
 * to call: each takes the row being edited by reference and passes it on to be changed in place.
 * Only pobierz and nowyRekord look beyond that row, to the PIT-11 table and the working period.
 */
#include "income_tax/d40_ePit.h"

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/deklaracja_pit11.h"

TEdycja_DeklaracjiPit40::TEdycja_DeklaracjiPit40(QWidget* parent)
    : EdycjaDeklaracjiPit(
          " Wprowadź informacje do deklaracji  PIT-40  w celu rocznego obliczenia "
          "podatku od dochodu : ",
          true, parent) {
  setObjectName("TEdycja_DeklaracjiPit40");
  stronaPlatnika(true);
  stronaOsoby();

  StronaKwot = stronaZrodel("  F,  ");
  // Caption numbers and column prefixes do not run in step: row 3 uses C04, row 4 uses C06 and row
  // 7 uses C09. Rows 2 to 4 pass nullptr where rows 5 to 7 name a Koszty column, because these
  // sources have no costs to enter.
  wierszZrodla(
      "2. Dniówki obrachunkowe i udziały w dochodzie podzielnym rolniczej spóldzielni \n"
      "produkcyjnej lub innej spółdzielni zajmującej się produkcją rolną \n"
      "oraz zasiłki z ubezpieczenia społecznego ",
      "C03_Przych", nullptr, "C03_Dochod", "C03_Zalicz");
  wierszZrodla("3. Emerytury - renty zagraniczne ", "C04_Przych", nullptr, "C04_Dochod",
               "C04_Zalicz");
  wierszZrodla("4. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym ",
               "C06_Przych", nullptr, "C06_Dochod", "C06_Zalicz");
  wierszZrodla(
      "5. Działalność wykonywana osobiście, o której mowa w art.13 ustawy \n"
      "( w tym z umowy zlecenia i o dzieło ) ",
      "C07_Przych", "C07_Koszty", "C07_Dochod", "C07_Zalicz");
  wierszZrodla("6. Prawa autorskie i inne prawa, o których mowa w art.18 ustawy ", "C08_Przych",
               "C08_Koszty", "C08_Dochod", "C08_Zalicz");
  wierszZrodla("7. Inne źródła, niewymienione w wierszach od 1 do 6 ", "C09_Przych", "C09_Koszty",
               "C09_Dochod", "C09_Zalicz");
  wierszKwot("8. RAZEM  Suma kwot z wierszy od 1 do 7 ",
             {"C10_Przych", "C10_Koszty", "C10_Dochod", "C10_Zalicz"}, false);

  StronaWyniku = addPage("  G, H,  ");
  // Wraps a single column in the list that wierszKwot expects. The last argument is an index into
  // that list, so 0 marks the only field as read-only and -1 marks none.
  auto kwota = [&](const char* opis, const char* pole, bool zmiany, bool odczyt = false) {
    wierszKwot(opis, {pole}, zmiany, odczyt ? 0 : -1);
  };
  kwota("Składki na ubezpieczenia społeczne ", "CKwota_001", true);
  kwota("w tym zagraniczne, o których mowa w art.26 ust.1 pkt 2a ustawy ", "CKwota_013", true);
  kwota("Zwrot nienależnie pobranych świadczeń, o których mowa w art.26 ust.1 pkt 5 ustawy ",
        "CKwota_002", true);
  addRow("Inne odliczenia od dochodu  ( tytuł )", pole("Od_Dochodu", 400));
  kwota("Inne odliczenia od dochodu ", "CKwota_016", true);
  kwota("Podstawa obliczenia podatku  ( po zaokrągleniu do pełnego złotego ) ", "CKwota_003", false,
        true);
  kwota("Obliczony podatek  -  zgdnie z art.27 ustawy ", "CKwota_004", false, true);
  kwota("Doliczenia do podatku ", "CKwota_005", true);
  kwota("Podatek ", "CKwota_006", false, true);
  kwota("Składka na ubezpieczenie zdrowotne", "CKwota_007", false, true);
  kwota("w tym zagraniczne, o których mowa w art.27b ust.1 pkt 2 ustawy ", "CKwota_014", true);
  kwota("Kwota składki na ubezpieczenie zdrowotne, możliwa do odliczenia w roku podatkowym ",
        "CKwota_008", true);
  addRow("Inne odliczenia od podatku  ( tytuł )", pole("Od_Podatku", 400));
  kwota("Inne odliczenia od podatku ", "CKwota_017", true);
  kwota(
      "PODATEK należny (po zaokrągleniu do pełnych dziesiątek groszy, po 1.1.2006 do pełnego "
      "złotego)",
      "CKwota_009", false, true);
  // This field and the next hold the two directions of one difference. By their captions, tax of
  // 1000 against advances of 900 belongs here as 100, while advances of 1200 belong below as 200.
  kwota(
      "Różnica pomiędzy podatkiem należnym a sumą zaliczek pobranych przez płatnika, DO "
      "ZAPŁATY  ",
      "CKwota_010", false, true);
  kwota(
      "Różnica pomiędzy sumą zaliczek pobranych przez płatnika a podatkiem należnym, "
      "NADPŁATA  ",
      "CKwota_011", false, true);
  resize(1010, 740);
}

std::vector<std::string> TEdycja_DeklaracjiPit40::pobierz(WierszDeklaracji& d) {
  return pobierzPit40(d, BazyLista->bDekPit11.folder());
}

void TEdycja_DeklaracjiPit40::oblicz(WierszDeklaracji& d) {
  obliczPit40(d);
}

// Both arguments are worked out before nowyPit40 starts, so the signer is read from the PIT-11
// table before the new row is filled.
void TEdycja_DeklaracjiPit40::nowyRekord(WierszDeklaracji& d) {
  nowyPit40(d, MKsiega().okresRoboczy.yearText(), podpisujacyPit11(BazyLista->bDekPit11));
}
