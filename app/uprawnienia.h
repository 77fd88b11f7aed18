#pragma once
// The operators' 21 rights and what each shows on the main window: menus (by component
// name), menu items (by caption), separators and tool buttons (by component name). Right 21
// is stored only. The same table decides whether a command may run, so a right refused
// hides, disables and refuses its commands alike.
#include <map>
#include <string>
#include <vector>

inline constexpr int kLiczbaUprawnien = 21;

// True when character k (1..21) of the rights text is "T".
bool maUprawnienie(const std::string& uprawnienia, int k);

struct ElementyUprawnienia {
  int prawo;
  std::vector<std::string> elementy;
};
// Rights 1..20 in the order they are applied, each with the elements it shows.
const std::vector<ElementyUprawnienia>& tabelaUprawnien();

// Visibility of every element any right names, for an operator's rights in the given layout
// (the combined separators and items included; the two tool-bar rows "ToolBar13",
// "ToolBar14" and the F-K transmission item are shown). Elements no right names are absent:
// they keep their designed visibility.
std::map<std::string, bool> widocznoscElementow(const std::string& uprawnienia, bool trybBiura);

// Whether the operator's rights let an element run: its path from the top menu's component
// name through the submenus' captions to the item's caption (a tool button: its name alone).
// Every element of the path that a right names must be shown.
bool elementDozwolony(const std::vector<std::string>& sciezka, const std::string& uprawnienia,
                      bool trybBiura);

// Operators are configured by operator 16 alone, through the item right 10 shows. A change
// of the operator form that leaves him inactive or without right 10 would lock everybody out
// of the operator configuration (and, with every operator unticked, out of the program): ""
// when the change may be stored, otherwise the message refusing it.
inline constexpr int kAdministrator = 16;
inline constexpr int kPrawoKonfiguracjiOperatorow = 10;
std::string sprawdzZmianeOperatorow(bool administratorAktywny, bool administratorMaPrawo);

// Captions of the main window's elements the rights table names.
namespace element {
inline const std::string kWyslij = "Wyślij zarejestrowane dokumenty do napędu  A:, E:, ...";
inline const std::string kPobierz = "Pobierz dokumenty z zewnętrznego napędu  A:, E:, ...";
inline const std::string kTransmisjaFK = "Transmisja dokumentów do \" F-K \"";
inline const std::string kOdtworzenieZewnetrzne = "Odtworzenie baz danych z zewnętrznego archiwum";
inline const std::string kInstalacja = "Instalacja systemu  ( po raz pierwszy )";
inline const std::string kKonfiguracjaOperatorow = "Konfiguracja uprawnień operatorów";
}  // namespace element
