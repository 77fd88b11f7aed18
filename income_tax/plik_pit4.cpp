/*
 * Turns one declaration row into the XML text of the annual PIT-4R or the PIT-8AR. Both builders
 * go the same way: `poczatek` writes the common frame, the month grid is gathered as pairs of
 * position number and text, `pozycje` writes them, and the instructions and the closing tag end
 * the document. The two save functions check that the current row is of their kind and pass the
 * builder on to `zapiszWierszPit`. A negative amount leaves a builder as a `BladDanychXml`
 * exception, so no half-built text is returned.
 */
#include "income_tax/plik_pit4.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/pola_wiersza.h"
#include "income_tax/deklaracja_pit4.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

constexpr const char* kEgzekucja =
    " zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w "
    "administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.).";

// The forms differ only in the range of positions, so it comes in as ready text: "157 do 168"
// gives "kwot z poz. od 157 do 168 lub wpłacenia ich".
std::string pouczenie1(const char* pozycje) {
  return std::string("W przypadku niewpłacenia w obowiązującym terminie kwot z poz. od ") +
         pozycje +
         " lub wpłacenia ich w niepełnej wysokości niniejsza deklaracja stanowi podstawę do "
         "wystawienia tytułu wykonawczego," +
         kEgzekucja;
}

// The root element is still open after this; each builder closes "Deklaracja" itself as its last
// step.
void poczatek(PlikXml& x, DeklaracjaPit r, const WierszDeklaracji& d) {
  korzenPit(x, r);
  naglowekPit(x, r, d);
  podmiot1Pit(x, r, d);
}

void pozycje(PlikXml& x, std::vector<std::pair<int, std::string>> p) {
  // The pairs arrive row by row and month by month, which need not be the order of their numbers.
  // Sorting the numbers as integers puts P_9 before P_10, which sorting the element names would
  // not.
  std::sort(p.begin(), p.end());
  x.otworz("PozycjeSzczegolowe");
  for (const auto& [n, v] : p) x.element("P_" + std::to_string(n), v);
  x.zamknij("PozycjeSzczegolowe");
}

// The amount of position `n` (form row `wiersz`, month `m`): the form's amounts are never
// negative, so a file holding one is not written and the position is named.
std::string kwotaPozycji(const WierszDeklaracji& d, const std::string& nazwa, int n, int wiersz,
                         int m, const char* formularz) {
  const core::Currency k = d.kwota(nazwa);
  // Only amounts below zero are refused; a zero that was entered passes and is written.
  if (k < core::Currency{})
    throw BladDanychXml{"Pozycja P_" + std::to_string(n) + " (wiersz " + std::to_string(wiersz) +
                        ", miesiąc " + std::to_string(m) + ") zawiera kwotę ujemną " + kwotaXml(k) +
                        ".  Formularz " + formularz +
                        " nie przewiduje kwot ujemnych, popraw deklarację ..."};
  return kwotaXml(k);
}

}  // namespace

PlikXml plikPit4R(const WierszDeklaracji& d) {
  PlikXml x;
  poczatek(x, DeklaracjaPit::Pit4R, d);
  std::vector<std::pair<int, std::string>> p;
  for (int wiersz = 0; wiersz <= 13; ++wiersz)
    for (int m = 1; m <= 12; ++m) {
      const std::optional<int> n = pozycjaPit4R(wiersz, m);
      const std::string nazwa = nazwaPolaDeklaracji(wiersz, m);
      // A box without a number on the form or without a value gets no element at all, while a
      // stored zero is written. The test also has to come before `*n` is read. Row 0 holds whole
      // numbers instead of amounts, so it skips the currency format and the check for negatives.
      if (!n || !d.maWartosc(nazwa)) continue;
      // An advance returned to a taxpayer has its own row (7), never a negative amount.
      p.emplace_back(*n, wiersz == 0 ? std::to_string(d.liczba(nazwa).value_or(0))
                                     : kwotaPozycji(d, nazwa, *n, wiersz, m, "PIT-4R"));
    }
  pozycje(x, std::move(p));
  x.element("Pouczenie1", pouczenie1("157 do 168"));
  x.element("Pouczenie2", kPouczeniePit);
  x.element("Objasnienie",
            "Kwoty podatku i wynagrodzenia przysługującego płatnikom z tytułu terminowego "
            "wpłacenia podatku dochodowego, zgodnie z art. 63 Ordynacji podatkowej, zaokrągla się "
            "do pełnych złotych.");
  x.zamknij("Deklaracja");
  return x;
}

PlikXml plikPit8AR(const WierszDeklaracji& d) {
  PlikXml x;
  poczatek(x, DeklaracjaPit::Pit8AR, d);
  std::vector<std::pair<int, std::string>> p;
  for (int r = 1; r <= 17; ++r)
    for (int m = 1; m <= 12; ++m) {
      // The position number follows from the form row `r`, but the field name from its group
      // `grupaPit8AR(r)`; the two must not be swapped. An error message names the form row.
      const std::string nazwa = nazwaPolaDeklaracji(grupaPit8AR(r), m);
      if (!d.maWartosc(nazwa)) continue;
      // A remuneration typed above the tax leaves a negative amount to pay.
      const int n = pozycjaPit8AR(r, m);
      p.emplace_back(n, kwotaPozycji(d, nazwa, n, r, m, "PIT-8AR"));
    }
  pozycje(x, std::move(p));
  x.element("Pouczenie1", pouczenie1("201 do 212"));
  x.element("Pouczenie2", kPouczeniePit);
  x.zamknij("Deklaracja");
  return x;
}

WynikPlikowPit zapiszPlikPit4R(db::Table& t, const std::string& poleFolderu,
                               const std::string& katalogFirmy) {
  // An empty table or a row of another kind gives an empty result, without messages or failures.
  // `isEmpty` is tested first so that no field is read without a row.
  if (t.isEmpty() || tekstPrzyciety(t, "LpMiesiac") != kMiesiacPit4R) return {};
  return zapiszWierszPit(t, DeklaracjaPit::Pit4R, poleFolderu, katalogFirmy, kBladPlikuPit4R,
                         "DEKLARACJA PIT-4R została zapisana w folderze :", plikPit4R);
}

WynikPlikowPit zapiszPlikPit8AR(db::Table& t, const std::string& poleFolderu,
                                const std::string& katalogFirmy) {
  // The PIT-8AR is known by its `SymbolDruk`, unlike the PIT-4R, which is known by the month
  // field.
  if (t.isEmpty() || tekstPrzyciety(t, "SymbolDruk") != kSymbolPit8AR) return {};
  return zapiszWierszPit(t, DeklaracjaPit::Pit8AR, poleFolderu, katalogFirmy, kBladPlikuPit8AR,
                         "DEKLARACJA PIT-8AR została zapisana w folderze :", plikPit8AR);
}
