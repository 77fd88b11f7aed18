/*
 * Judges a chosen month against the open one, and points the period-named tables at the files of a
 * given month. ocenOkres only gives a verdict; the switch itself is made by przestawOkres, over
 * the list that komponentyOkresu builds from the table declarations.
 */
#include "app/okres.h"

#include "data/deklaracje_tabel.h"
#include "data/moduly.h"
#include "data/pomocnicze.h"

OcenaOkresu ocenOkres(core::Period wybrany, core::Period otwarty, const std::string& katalogFirmy) {
  if (wybrany.isMonth() && otwarty.isMonth()) {
    // The year is compared first, because a month of a later year is also a later month: with
    // March 2024 open, February 2025 gives ZamknieteLata and May 2024 ZamknieteMiesiace.
    if (wybrany.year() > otwarty.year()) return OcenaOkresu::ZamknieteLata;
    if (wybrany > otwarty) return OcenaOkresu::ZamknieteMiesiace;
  }
  // isMonth() comes first so that no table name is built from an empty choice. Even the open month
  // is refused when its table is missing.
  if (!wybrany.isMonth() || brakTabeli(katalogFirmy, nazwaMiesiaca(1, wybrany)))
    return OcenaOkresu::BrakBazy;
  if (wybrany == otwarty) return OcenaOkresu::Otwarty;
  return OcenaOkresu::WymagaHasla;
}

std::string komunikatOkresu(OcenaOkresu ocena) {
  switch (ocena) {
    case OcenaOkresu::ZamknieteLata:
      return " Funkcja  umożliwia  dostęp  do  przeglądania  zamkniętych  lat ! ";
    case OcenaOkresu::ZamknieteMiesiace:
      return " Funkcja  umożliwia  dostęp  wyłącznie  do  zamkniętych  miesięcy ! ";
    case OcenaOkresu::BrakBazy:
      return " Brak  bazy  danych  na  dysku  dla  wybranego  miesiąca ! ";
    default:
      return {};
  }
}

std::vector<KomponentOkresu> komponentyOkresu() {
  std::vector<KomponentOkresu> k;
  for (const DeklaracjaTabeli* d : tabeleOkresu()) {
    const bool miesieczny = d->nazewnictwo() == NazewnictwoTabeli::Miesieczne;
    const std::string& przedrostek = d->przedrostekOkresu;
    k.push_back({d->komponent, przedrostek.empty() ? d->opis()->plik : przedrostek,
                 miesieczny ? KomponentOkresu::Miesieczny : KomponentOkresu::Roczny});
  }
  return k;
}

void przestawOkres(const std::vector<KomponentOkresu>& komponenty, core::Period okres) {
  const std::string rok = okres.yearText();
  for (const auto& k : komponenty) {
    std::string plik;
    // A pattern decides the name whatever the kind says. A plain prefix such as "ABC" gives
    // "ABC2024.dBF" for a month of 2024.
    if (jestWzorem(k.przedrostek))
      plik = plikWgWzoru(k.przedrostek, rok, okres.month());
    else if (k.rodzaj == KomponentOkresu::Miesieczny)
      plik = nazwaMiesiaca(1, okres);
    else if (k.rodzaj == KomponentOkresu::RokZbiorczy)
      plik = nazwaMiesiaca(1, 13, rok);
    else
      plik = k.przedrostek + rok + ".dBF";
    // A choice happens between commands, when every component is closed.
    if (k.komponent->active()) k.komponent->close();
    k.komponent->setTableName(plik);
  }
}
