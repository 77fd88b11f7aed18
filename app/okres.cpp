#include "app/okres.h"

#include "data/deklaracje_tabel.h"
#include "data/moduly.h"
#include "data/pomocnicze.h"

OcenaOkresu ocenOkres(const std::string& rok, int miesiac, const std::string& rokKonfiguracji,
                      const std::string& miesiacKonfiguracji, const std::string& katalogFirmy) {
  // Years compare as texts, as the configuration stores them.
  if (rok > rokKonfiguracji) return OcenaOkresu::ZamknieteLata;
  int otwartyMiesiac = 0;
  try {
    otwartyMiesiac = std::stoi(miesiacKonfiguracji);
  } catch (const std::exception&) {
    otwartyMiesiac = 0;
  }
  if (rok == rokKonfiguracji && miesiac > otwartyMiesiac) return OcenaOkresu::ZamknieteMiesiace;
  if (miesiac < 1 || miesiac > 12 || brakTabeli(katalogFirmy, nazwaMiesiaca(1, miesiac, rok)))
    return OcenaOkresu::BrakBazy;
  if (rok == rokKonfiguracji && miesiac == otwartyMiesiac) return OcenaOkresu::Otwarty;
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

void przestawOkres(const std::vector<KomponentOkresu>& komponenty, int miesiac,
                   const std::string& rok) {
  for (const auto& k : komponenty) {
    std::string plik;
    if (jestWzorem(k.przedrostek))
      plik = plikWgWzoru(k.przedrostek, rok, miesiac);
    else if (k.rodzaj == KomponentOkresu::Miesieczny)
      plik = nazwaMiesiaca(1, miesiac, rok);
    else if (k.rodzaj == KomponentOkresu::RokZbiorczy)
      plik = nazwaMiesiaca(1, 13, rok);
    else
      plik = k.przedrostek + rok + ".dBF";
    // A choice happens between commands, when every component is closed.
    if (k.komponent->active()) k.komponent->close();
    k.komponent->setTableName(plik);
  }
}
