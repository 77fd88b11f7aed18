#pragma once
// Generated firms and periods of documents for the oracle of the VAT act, across every dimension
// of its values and with their edges: the 180th and 181st day, a December supply invoiced in
// January, a mixed document with every symbol, an EU buyer with and without a number, two cards
// of one EU buyer, amounts ending at 50 groszy.
#include <rapidcheck.h>

#include <string>
#include <vector>

#include "law/vat/akt.h"

namespace law::vat {

struct Przypadek {
  Firma firma;
  core::Period okres;
  std::vector<Dokument> dokumenty;
  // How a source system writes a rate: 0 "23", 1 "23%", 2 "23 %".
  int zapisStawek = 0;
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
};

rc::Gen<Przypadek> przypadek(const Profil& p);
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
