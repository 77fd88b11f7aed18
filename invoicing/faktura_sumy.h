#pragma once
// The totals of an invoice from its lines (the rate slots, the zero-rated, exempt and
// not-taxed sums, net, VAT and gross totals, discount and co-financing remainder) and the
// values of one line. Plain routines without tables, so the issuing form, the posting and the
// archive compute alike.
#include <array>
#include <string>
#include <vector>

#include "platform/core/currency.h"

// What the totals read of one invoice line.
struct PozycjaDoSumy {
  core::Currency cena;     // CenaSprz: net, or gross under gross pricing
  core::Currency ilosc;    // IloscTowar, three decimals
  core::Currency procent;  // ProceRabat, discount in per cent
  int korekta = 1;         // FakturaKor: -1 a line before the correction, else 1
  core::Currency stawka;   // VatStawka in per cent, 0 or less: no rate
  std::string symbol;      // VatSymbol
};

// The KONFIG symbols of the lines without a rate.
struct SymboleBezStawki {
  std::string zeroKraj, zeroEksport, zwolnione, nieopodatkowane;  // Symbol0K/0E/ZW/BR
};

// One of the four rate slots, filled in the order the positive rates first appear.
struct SlotStawki {
  core::Currency stawka;  // 0: empty slot
  std::string symbol;
  core::Currency netto, vat, brutto;
};

struct SumyFaktury {
  std::array<SlotStawki, 4> sloty;
  core::Currency zeroKraj, zeroEksport, zwolnione, nieopodatkowane;  // KWOTA_N0K/N0E/NZW, Kwota_NIE
  core::Currency netto, vat, brutto;                                 // KWOTA_NBR/VBR/BBR
  core::Currency rabat;                                              // KwotaRabat
  core::Currency doZaplatyOpiekun;                                   // OpNabywca
  // Lines whose rate found no free slot (a fifth rate): left out of every total.
  int pozycjePozaSlotami = 0;
};

// Shown once for every line with a fifth rate; an invoice with such lines is neither
// printed nor posted.
inline const std::string kKomunikatPiecStawek =
    "Na fakturze nie może być więcej niż 4 różne stawki podatku Vat!";

// The totals of the lines in table order. `brutto`: gross pricing (NettoBruto "B").
// `finanse`, `opFinanse`, `kwNabywca`: KwFinanse, OpFinanse, KwNabywca of the header.
SumyFaktury obliczSumyFaktury(const std::vector<PozycjaDoSumy>& pozycje, bool brutto,
                              const SymboleBezStawki& symbole, core::Currency finanse = {},
                              core::Currency opFinanse = {}, core::Currency kwNabywca = {});

// The control labels: two decimals with a space between thousands, no currency text.
std::string tekstSumyKontrolnej(core::Currency kwota);

// The stored values of one line (WartSprz, VatSprz, BruttoSprz) from price, quantity,
// discount and rate, each rounded once from the unrounded product.
struct WartosciPozycji {
  core::Currency netto, vat, brutto;
};
WartosciPozycji obliczPozycje(core::Currency cena, core::Currency ilosc, core::Currency procent,
                              core::Currency stawka, bool brutto);

// A typed quantity: three decimals, a half going to the even thousandth.
core::Currency zaokraglijIlosc(core::Currency ilosc);

// The discount dialog: the discount of a unit price in grosze and the percentage that gives
// exactly that discount (unrounded; the stored field keeps four decimals). A price of 0
// keeps the percentage as typed.
struct RabatPozycji {
  core::Currency cenaPoRabacie;
  double procent = 0;
};
RabatPozycji rabatZProcentu(core::Currency cena, core::Rate procent);
RabatPozycji rabatZCeny(core::Currency cena, core::Currency cenaPoRabacie);
