#pragma once
// Generated firms and periods of documents for the oracle of the VAT act, across every dimension
// of its values and with their edges: the 180th and 181st day, a December supply invoiced in
// January, a mixed document with every symbol, an EU buyer with and without a number, two cards
// of one EU buyer, amounts ending at 50 groszy.
#include <rapidcheck.h>

#include <map>
#include <string>
#include <vector>

#include "law/vat/akt.h"

namespace law::vat {

// What the user types or chooses for one document beyond the act's values.
struct Wpis {
  // How the counterparty's NIP is written on the document: 0 "5260001210", 1 "526-000-12-10",
  // 2 "PL5260001210".
  int zapisNip = 0;
  // An intra-EU supply without the buyer's number put by hand in the register's kind "D".
  bool rodzajD = false;
  // The 180th day of an unpaid sale set by the cash-method form's button, not typed.
  bool przycisk180 = false;
};
const char* nazwaZapisuNip(int zapis);

struct Przypadek {
  Firma firma;
  core::Period okres;
  std::vector<Dokument> dokumenty;
  // How a source system writes a rate: 0 "23", 1 "23%", 2 "23 %".
  int zapisStawek = 0;
  std::map<int, Wpis> wpisy;  // by the document's id
  const Wpis& wpis(const Dokument& d) const;
  // A period of a run of declarations: the excess the previous declaration carries (P_41, the
  // oracle's own) and the refund the user types (P_55, its term of 60 days in P_57).
  long long nadwyzka = 0, zwrot = 0;
};

// What a road can carry: the kinds of document, and whether the firm may be on the cash method.
struct Profil {
  std::vector<Rodzaj> rodzaje;
  bool kasowa = true, memorialowa = true;
  bool zleDlugi = false;         // unpaid sales corrected under art. 89a
  bool korekty = false;          // corrections of sales
  bool ooObokInnych = false;     // an "oo" line beside other symbols in one document
  bool wszystkieSymbole = true;  // zw and np lines in sales
  bool bezOo = false;            // no supply taxed at the buyer
  bool bezNp = false;            // no line supplied abroad
  bool bezSrodkow = false;       // purchases neither fixed assets nor of mixed use
  bool zmianaOkresu = false;     // a monthly firm may turn to quarters within the year
  bool zaliczki = false;         // sales invoiced for an advance received before the supply
  bool marza = false;            // sales of used goods by the margin scheme
  std::vector<int> lata = {2014, 2015, 2016};  // the years of the periods
  bool rodzajRecznie = false;                  // the road's user chooses the register kind by hand
};

// The generator of a road's cases. It walks every value of each dimension in turn (the periods
// of the years, the kinds of document, the symbols, the payments, the counterparties, the ways a
// NIP is written) on the first documents of its successive cases, so that every value is reached
// within as many cases as the dimension has values, whatever the seed; the rest is drawn.
rc::Gen<Przypadek> przypadek(const Profil& p);
// The cells of the values a case reaches on a road (a period, a kind of document, a symbol, a
// payment, a kind of counterparty, a way of writing a NIP), and every cell the generator of
// `p` walks: the coverage table expects them all.
std::vector<std::string> wartosci(const Przypadek& c);
std::vector<std::string> wszystkieWartosci(const Profil& p);
std::string opis(const Przypadek& p);
// The kinds of firm of the design's list that the case is one of.
std::vector<std::string> rodzajeFirmy(const Przypadek& p);
// Every kind of that list the generators produce for every road of a period's documents.
const std::vector<std::string>& wszystkieRodzajeFirmy();
// The kinds a road reaches only when it carries fixed assets ("firm with a car and fixed
// assets") or a year of declarations ("firm changing its settings within the year"); the roads
// that do expect them by name.
inline constexpr const char* kFirmaZeSrodkami = "firm with a car and fixed assets";
inline constexpr const char* kFirmaZeZmiana = "firm changing its settings within the year";

}  // namespace law::vat
