#include "app/okres.h"

#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/GBazyFak.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/GBazyRej.h"
#include "data/GBazyUmo.h"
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
  if (BazyKsiega) {
    k.push_back({&BazyKsiega->bMiesiac, "", KomponentOkresu::Miesieczny});
    k.push_back({&BazyKsiega->bRok, "", KomponentOkresu::RokZbiorczy});
    k.push_back({&BazyKsiega->bMetodaKasowa, "MKas"});
    k.push_back({&BazyKsiega->bKorektaPD, "K_PD"});
    k.push_back({&BazyKsiega->bKorektaVAT, "KVAT"});
  }
  if (BazyAuto) {
    k.push_back({&BazyAuto->bAutoPrzejazdy, "Prze"});
    k.push_back({&BazyAuto->bAutoKoszty, "Kosz"});
  }
  if (BazyFaktura) {
    k.push_back({&BazyFaktura->bFakNagArch, "FAKN"});
    k.push_back({&BazyFaktura->bFakPozArch, "FAKP"});
    k.push_back({&BazyFaktura->bRozrachunki, "Roz"});
  }
  if (BazyPlatnosci) {
    k.push_back({&BazyPlatnosci->bKasa, "Kas"});
    k.push_back({&BazyPlatnosci->bPrzelewy, "Prz"});
  }
  if (BazyLista) {
    k.push_back({&BazyLista->bListaPlac, "LpMc"});
    k.push_back({&BazyLista->bCzasPracy, "Czas"});
    k.push_back({&BazyLista->bInneFirmy, "LpIn"});
  }
  if (BazyUmowy) k.push_back({&BazyUmowy->bUmowy, "UmMc"});
  if (BazyRejestr) {
    k.push_back({&BazyRejestr->bDekPit5, "Pit5"});
    k.push_back({&BazyRejestr->bRejPcc, "RPCC"});
  }
  return k;
}

void przestawOkres(const std::vector<KomponentOkresu>& komponenty, int miesiac,
                   const std::string& rok) {
  for (const auto& k : komponenty) {
    std::string plik;
    switch (k.rodzaj) {
      case KomponentOkresu::Miesieczny:
        plik = nazwaMiesiaca(1, miesiac, rok);
        break;
      case KomponentOkresu::RokZbiorczy:
        plik = nazwaMiesiaca(1, 13, rok);
        break;
      case KomponentOkresu::Roczny:
        plik = k.przedrostek + rok + ".dBF";
        break;
    }
    // A choice happens between commands, when every component is closed.
    if (k.komponent->active()) k.komponent->close();
    k.komponent->setTableName(plik);
  }
}
