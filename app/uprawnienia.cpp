/*
 * Turns an operator's rights text into answers about which menu entries and buttons are shown and
 * may run. A constant table ties rights to element names; widocznoscElementow walks it into a map
 * from name to visibility, then corrects the entries that depend on several rights or on the
 * layout. elementDozwolony checks a whole menu path against that map. The map is built anew on
 * every call, so changed rights count from the next call on.
 */
#include "app/uprawnienia.h"

// Rights count from 1, the string from 0. The range tests stand before the read, so k = 0 or a
// text shorter than k gives false: with "TNT" right 3 is granted, right 2 and right 4 are refused.
bool maUprawnienie(const std::string& uprawnienia, int k) {
  return k >= 1 && std::size_t(k) <= uprawnienia.size() && uprawnienia[std::size_t(k) - 1] == 'T';
}

// Names are looked up by exact match, doubled spaces and "&" included, so a caption changed on the
// window must be changed here too, or its right no longer governs it. The table is built on the
// first call and the reference stays valid afterwards.
const std::vector<ElementyUprawnienia>& tabelaUprawnien() {
  static const std::vector<ElementyUprawnienia> tabela = {
      {1,
       {"Rejestracja  &dokumentów w księdze i rejestrze Vat",
        "Tabela  podpowiedzi  zdarzeń gospodarczych",
        "Informacja  &miesięczna o sprzedaży, zakupach, dochodzie",
        "Szukanie dokumentów wg zadanego kryterium",
        "Sprawdzenie, czy są podwójnie zarejestrowane dokumenty", "N4",
        "Import dokumentów z innych systemów komputerowych", element::kWyslij, element::kPobierz,
        "SpeedButton1", "SpeedButton5", "SpeedButton19", "SpeedButton7", "SpeedButton30",
        "SpeedButton8"}},
      {2,
       {"Rejestracja dokumentów do rozliczenia metodą kasową",
        "Rejestr podatku od czynności cywilnoprawnych", "Rejestr Vat marża dla towarów handlowych",
        "Struktura sprzedaży na podstawie zakupów", "Informacja o przychodzie zryczałtowanym"}},
      {11,
       {"Przeglądanie  \" Dokumenty  sprzedaży \"", "Przeglądanie  \" Dokumenty  zakupu \"",
        "Przeglądanie  \" Księga  podatkowa \""}},
      {20,
       {"Informacja  &roczna o dochodzie, remanentach",
        "Informacja  roczna o dochodzie wg rejestru  ( analiza )",
        "Informacja w postaci dokumentu Html", "Sortowanie dokumentów  w bieżącym miesiącu",
        "MWydruk", "SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12",
        "SpeedButton13", "SpeedButton14", "SpeedButton15", "SpeedButton16"}},
      {3,
       {"Wybór miesiąca, roku  do przeglądania dokumentów", "MKonfiguracja", "N30",
        "Zakończenie  bieżącego  miesiąca", "Zakończenie  bieżącego  roku", "ToolButton4",
        "SpeedButton20", "SpeedButton21", "SpeedButton22"}},
      {9, {"MTabela"}},
      {4, {"MFaktura", "ToolButton5", "SpeedButton23", "SpeedButton24", "SpeedButton25"}},
      {8,
       {"MPlatnosci", "ToolButton16", "SpeedButton26", "SpeedButton27", "SpeedButton28",
        "SpeedButton29", "ToolButton17", "SpeedButton34", "SpeedButton35", "SpeedButton36",
        "SpeedButton3"}},
      {5, {"mPrzelewy", "ToolButton6", "SpeedButton33", "SpeedButton37"}},
      {6,
       {"MPojazd", "ToolButton10", "SpeedButton38", "SpeedButton39", "SpeedButton40",
        "SpeedButton41", "SpeedButton42"}},
      {7,
       {"MSrodki", "ToolButton11", "SpeedButton43", "SpeedButton44", "SpeedButton45",
        "SpeedButton46"}},
      {12,
       {"mPlace", "Wpisz dekret  z listy płac  do  \" Podatkowej księgi \"",
        "Przelewy z Listy płac i Umów zlecenia", "ToolButton13", "SpeedButton59", "SpeedButton60",
        "SpeedButton56", "SpeedButton4", "SpeedButton6", "SpeedButton17", "SpeedButton18"}},
      {14, {"mKartoteki"}},
      {13,
       {"mUmowy", "Wpisz umowy zlecenia, o dzieło, ...  do  \" Podatkowej księgi \"",
        "ToolButton15", "SpeedButton54"}},
      {16,
       {"mKartotekaPracownika", "ToolButton12", "SpeedButton57", "SpeedButton58", "SpeedButton52",
        "ToolButton14"}},
      {17, {"mInformacjaDeklaracje"}},
      {18, {"mAnalizaWgDatyWyplaty"}},
      {19, {"mPracodawca"}},
      {15, {"mProgramPlatnika"}},
      {10,
       {"N13", "N58", "Odtworzenie baz danych z archiwum", element::kOdtworzenieZewnetrzne,
        element::kInstalacja, "Aktualizacja struktur baz danych  ( wszystkie lata )",
        element::kKonfiguracjaOperatorow}},
  };
  return tabela;
}

std::map<std::string, bool> widocznoscElementow(const std::string& uprawnienia, bool trybBiura) {
  std::map<std::string, bool> w;
  for (const auto& grupa : tabelaUprawnien()) {
    const bool pokaz = maUprawnienie(uprawnienia, grupa.prawo);
    for (const auto& e : grupa.elementy) w[e] = pokaz;
  }
  // The external-archive restore exists in the single-company layout only.
  if (trybBiura) w[element::kOdtworzenieZewnetrzne] = false;
  // These assignments must follow the table loop, because a later write to the same name wins.
  const bool r1 = maUprawnienie(uprawnienia, 1), r2 = maUprawnienie(uprawnienia, 2),
             r4 = maUprawnienie(uprawnienia, 4), r11 = maUprawnienie(uprawnienia, 11),
             r20 = maUprawnienie(uprawnienia, 20);
  w["N39"] = r1 || r2 || r11;
  w["N14"] = r1 || r20;
  w["N20"] = r1 || r20;
  // The table lists this item under right 1 alone. An operator with only right 4 gets false from
  // the loop and true here.
  w[element::kWyslij] = r1 || r4;
  w[element::kTransmisjaFK] = true;
  w["ToolBar13"] = true;
  w["ToolBar14"] = true;
  return w;
}

// One hidden step refuses the whole path, so an item under "MTabela" is refused without right 9
// even if no right names the item itself. Names missing from the map don't block, and an empty
// path is allowed.
bool elementDozwolony(const std::vector<std::string>& sciezka, const std::string& uprawnienia,
                      bool trybBiura) {
  const auto w = widocznoscElementow(uprawnienia, trybBiura);
  for (const std::string& e : sciezka) {
    const auto it = w.find(e);
    if (it != w.end() && !it->second) return false;
  }
  return true;
}

// Both conditions are needed: an active operator without the right is refused just like an
// inactive one who has it. The number 16 is written into the message and doesn't follow
// kAdministrator.
std::string sprawdzZmianeOperatorow(bool administratorAktywny, bool administratorMaPrawo) {
  if (administratorAktywny && administratorMaPrawo) return {};
  return "Zmiany nie zostały zatwierdzone: po nich nikt nie mógłby konfigurować operatorów.  "
         "Operator  Nr 16  musi pozostać aktywny i mieć uprawnienie  \"Odtworzenie z archiwum,  "
         "Aktualizacja struktur\"  (zakładka  \" Ustawienia wspólne \").";
}
