#pragma once
// One VAT-7 or VAT-7K declaration, a row of DEKVAT7.dBF, held in memory by field name, and the
// computations of its derived boxes: the box computation of "&Oblicz", the carry-over into a
// new declaration, and the two quick recomputations of the edit form.
#include <optional>
#include <string>

#include "kits/wiersz_deklaracji.h"
#include "platform/core/period.h"

class TDeklaracjaVat7 : public WierszDeklaracji {
 public:
  // Every field of the current row of a data set with the DEKVAT7 layout.
  static TDeklaracjaVat7 zWiersza(db::DataSet& wiersz) {
    TDeklaracjaVat7 d;
    d.wczytaj(wiersz);
    return d;
  }

  // Period and kind.
  bool kwartalna() const { return tekst("DeklaVat7K") == "K"; }
  // The month of a monthly, the quarter of a quarterly declaration; empty when the row names
  // no such period.
  core::Period okres() const;
};

// The period fields of a declaration row of the VAT-7 layout (VAT-7, VAT-UE): D_ROK with
// D_MIESIAC of a month or D_KWARTAL of a quarter, and the kind DeklaVat7K ("M" or "K").
void ustawOkresDeklaracji(WierszDeklaracji& d, core::Period okres);

// An amount position of the form (10 to 59) and the declaration's field it shows: the one map the
// file, the printouts and the form share.
struct PozycjaVat7 {
  int numer;
  const char* pole;
};
// In the order of the form.
inline constexpr PozycjaVat7 kPozycjeVat7[] = {
    {10, "DC1_Netto"},  {11, "DC7_Netto"},  {12, "MC7_Netto"},  {13, "DC3_Netto"},
    {14, "DC2A_Netto"}, {15, "DC41_Netto"}, {16, "DC41_Vat"},   {17, "DC5_Netto"},
    {18, "DC5_Vat"},    {19, "DC6_Netto"},  {20, "DC6_Vat"},    {21, "MC1_Netto"},
    {22, "DC2_Netto"},  {23, "MC2_Netto"},  {24, "MC2_Vat"},    {25, "MC6_Netto"},
    {26, "MC6_Vat"},    {27, "MC3_Netto"},  {28, "MC3_Vat"},    {29, "MC8_Netto"},
    {30, "MC8_Vat"},    {31, "DC7_Vat"},    {32, "MD6_Vat"},    {33, "MD7_Vat"},
    {34, "MC4_Netto"},  {35, "MC4_Vat"},    {36, "DC8_Vat"},    {37, "DC42_Vat"},
    {38, "MC5_Vat"},    {39, "DC9_Netto"},  {40, "DC9_Vat"},    {41, "DD11_Przen"},
    {42, "MD1_Netto"},  {43, "MD1_Vat"},    {44, "MD2_Netto"},  {45, "MD2_Vat"},
    {46, "MD3_Vat"},    {47, "MD4_Vat"},    {48, "DD12_Przen"}, {49, "DD43_Vat"},
    {50, "DE2_Vat"},    {51, "DE3_Vat"},    {52, "DE4_Vat"},    {53, "DE6_Vat"},
    {54, "DE7_Vat"},    {55, "DE8_Vat"},    {56, "MD9_Vat"},    {57, "MD8_Vat"},
    {58, "MD5_Vat"},    {59, "DE9_Vat"}};
// The field of amount position `numer` (10 to 59).
constexpr const char* polePozycjiVat7(int numer) {
  return kPozycjeVat7[numer - kPozycjeVat7[0].numer].pole;
}
static_assert([] {
  int numer = 10;
  for (const PozycjaVat7& p : kPozycjeVat7)
    if (p.numer != numer++) return false;
  return numer == 60;
}());

// The box computation of "&Oblicz" over the current values: totals of section C, the input
// tax of section D after the coefficient, and the settlement of section E. The boxes of whole
// złoty are rounded first (half away from zero), as leaving them does. `jakLiczyc7` is the
// setting of KONFDRUK ("Z": no input tax in a period without taxable sales). The refund asked
// for is limited to the excess; the refund's terms (25, 60, 180 days) are kept as typed, and
// when some are typed that do not add up to the refund the message naming them is returned.
std::optional<std::string> obliczDeklaracjeVat7(TDeklaracjaVat7& d, const std::string& jakLiczyc7);

// A new declaration for the period `okres` (a month, or a quarter):
// continuing `poprzednia` (the previous period's declaration) when given, or empty otherwise.
// Its coefficient is the year's (art. 90 ust. 4): the previous declaration's within a year; the
// year's first declaration takes `proporcjaRoku` (proporcjaRokuPoprzedniego) when given, else
// the previous declaration's, else 100.
TDeklaracjaVat7 nowaDeklaracjaVat7(core::Period okres, const TDeklaracjaVat7* poprzednia,
                                   core::Date dataPodpowiadana, const std::string& jakLiczyc7,
                                   std::optional<core::Currency> proporcjaRoku = std::nullopt);
// The proportion of art. 90 ust. 3 and 4 for the year `rok` from the previous year's rows of the
// declarations table, monthly and quarterly alike (the row read last of a period counting, so a
// correction filed later replaces its declaration): their taxable sales (P_13, P_15, P_17, P_19,
// P_21, P_22) against those and the exempt ones (P_10), rounded up to the whole percent; nothing
// when they declare no such sales (art. 90 ust. 8: the first year's figure is an estimate agreed
// with the tax office, typed in). The cursor is left at the end of the table.
std::optional<core::Currency> proporcjaRokuPoprzedniego(db::DataSet& dekVat7, int rok);
// A declaration with exempt sales (P_10) and purchases used for taxed and exempt sales at a
// coefficient of 100 % would deduct those purchases' tax whole (art. 90 ust. 2-3): the warning
// that asks for the proportion, or nullopt.
std::optional<std::string> uwagaWspolczynnika(const TDeklaracjaVat7& d);

// The coefficient typed into `DD4_Netto`: the message that keeps the box open, or nullopt
// when the text is a number from 0 to 100; `wartosc` is then that number rounded up to the
// whole percent (80,20 gives 81), the value the box stores.
std::optional<std::string> sprawdzWskaznik(const std::string& tekst, double& wartosc);
// The quick recomputation after the coefficient box: this period's purchases only.
void przeliczPoWskazniku(TDeklaracjaVat7& d);
// Enter in the refund box: the amount to carry forward at once, without the limit.
void przeliczPoZwrocie(TDeklaracjaVat7& d);

// Whether an amount box holds whole złoty, as its position of the file and the printout do:
// every box but the purchase groups DD21 .. DD34 (which keep their grosze) and the coefficient.
bool kwotaWZlotych(const std::string& pole);
// A typed box that is left: a box of whole złoty gets its amount rounded (half away from zero),
// so the form, the printout and the file hold one figure; an empty box stays empty.
void zaokraglijWpisanaKwote(TDeklaracjaVat7& d, const std::string& pole);

// "M" or "K" from KONFIG's `DeklaVat7K`: "M" unless the trimmed value is one character.
std::string rodzajDeklaracji(const std::string& deklaVat7K);

namespace db {
class Table;
}

// The taxpayer's part of a new declaration's header that nothing filled (no previous
// declaration, or one without it) taken from the payer settings (LPDAWCA, first row): the
// NIP, the kind and name (a natural person "OSOBAFIZPR" "F" by surname and first name with the
// birth date, anyone else by the full name), and the tax office of the settings with its
// e-declaration code looked up by number in URZAD. Each part is filled only when empty. The
// tables are opened for the look-up and closed again; one that cannot be read fills nothing.
// The VAT-UE statement's header has the same fields and is filled the same way.
void naglowekZUstawienPlatnika(WierszDeklaracji& d, db::Table& bDawca, db::Table& bUrzad);
