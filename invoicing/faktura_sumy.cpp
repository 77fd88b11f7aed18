/*
 * Turns invoice lines into rounded money figures without touching a table. obliczSumyFaktury
 * groups the lines by VAT rate and derives the VAT from each group's sum, while obliczPozycje
 * values one line by itself, so the two round at different points. The rabat functions convert
 * between a discount percentage and a discounted price. Products and ratios stay exact until a
 * rounding call, and binary floating values serve only the discount percentages.
 */
#include "invoicing/faktura_sumy.h"

#include <cmath>

#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"

namespace {

using core::Currency;
using core::ExactAmount;

double d(Currency c) {
  return c.toDouble();
}

// Hundred percent in ten-thousandths of a percent.
constexpr std::int64_t kSto = 100 * Currency::kScale;

// `procent` % of an amount (a discount, the VAT of a net amount), and the VAT at `procent` % within
// a gross amount, held exactly.
ExactAmount procentOd(Currency kwota, Currency procent) {
  return ExactAmount::ratio(kwota, procent.raw(), kSto);
}
// 23 % within 123,00 is 230000 / 1230000 of it, which is 23,00.
ExactAmount procentWBrutto(Currency brutto, Currency procent) {
  return ExactAmount::ratio(brutto, procent.raw(), procent.raw() + kSto);
}

}  // namespace

SumyFaktury obliczSumyFaktury(const std::vector<PozycjaDoSumy>& pozycje, bool brutto,
                              const SymboleBezStawki& symbole, core::Currency finanse,
                              core::Currency opFinanse, core::Currency kwNabywca) {
  SumyFaktury s;
  std::array<core::Currency, 4> suma{};
  for (const PozycjaDoSumy& p : pozycje) {
    // The unit discount is rounded to grosze before it is multiplied: 10 % of 9,99 becomes 1,00,
    // so ten pieces come to 89,90. obliczPozycje gives 89,91 for the same line, so these totals
    // are not the sum of the stored line values.
    const core::Currency rabat = zaokraglijDoGroszy(procentOd(p.cena, p.procent));
    const core::Currency w =
        zaokraglijDoGroszy(ExactAmount::product(p.cena - rabat, p.ilosc).scaled(p.korekta, 1));
    if (p.stawka > core::Currency{}) {
      int slot = -1;
      // A slot already holding the rate is sought first; only then is the first empty one taken,
      // so a rate never occupies two slots.
      for (int k = 0; k < 4 && slot < 0; ++k)
        if (!s.sloty[k].stawka.isZero() && s.sloty[k].stawka == p.stawka) slot = k;
      for (int k = 0; k < 4 && slot < 0; ++k)
        if (s.sloty[k].stawka.isZero()) {
          slot = k;
          s.sloty[k].stawka = p.stawka;
          s.sloty[k].symbol = p.symbol;
        }
      if (slot < 0)
        ++s.pozycjePozaSlotami;
      else
        suma[slot] += w;
    } else {
      if (p.symbol == symbole.zeroKraj) s.zeroKraj += w;
      if (p.symbol == symbole.zeroEksport) s.zeroEksport += w;
      if (p.symbol == symbole.zwolnione) s.zwolnione += w;
      if (p.symbol == symbole.nieopodatkowane) s.nieopodatkowane += w;
    }
    s.rabat += ExactAmount::product(p.ilosc, rabat)
                   .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
  }
  // These amounts carry no VAT, so they enter the net and the gross totals unchanged.
  const core::Currency bezStawki = s.zeroKraj + s.zeroEksport + s.zwolnione + s.nieopodatkowane;
  core::Currency n, v, b;
  for (int k = 0; k < 4; ++k) {
    SlotStawki& slot = s.sloty[k];
    if (brutto) {
      slot.brutto = zaokraglijDoGroszy(suma[k]);
      slot.vat = zaokraglijDoGroszy(procentWBrutto(suma[k], slot.stawka));
      slot.netto = zaokraglijDoGroszy(slot.brutto - slot.vat);
    } else {
      slot.netto = zaokraglijDoGroszy(suma[k]);
      // The VAT is taken from the slot's sum, not line by line: two lines of 0,02 at 23 % would
      // each round to 0,00, but their sum of 0,04 gives 0,01.
      slot.vat = zaokraglijDoGroszy(procentOd(suma[k], slot.stawka));
      slot.brutto = zaokraglijDoGroszy(slot.netto + slot.vat);
    }
    n += slot.netto;
    v += slot.vat;
    b += slot.brutto;
  }
  s.netto = zaokraglijDoGroszy(n + bezStawki);
  s.vat = zaokraglijDoGroszy(v);
  // Under both pricings gross equals net plus VAT, because under gross pricing each slot's net was
  // made as gross less VAT.
  s.brutto = brutto ? zaokraglijDoGroszy(b + bezStawki) : zaokraglijDoGroszy(s.netto + s.vat);
  s.doZaplatyOpiekun = zaokraglijDoGroszy(s.brutto - finanse - opFinanse - kwNabywca);
  return s;
}

std::string tekstSumyKontrolnej(core::Currency kwota) {
  std::string t = kwota.toString();  // "1 234,56 zł"
  return t.size() >= 3 ? t.substr(0, t.size() - 4) : t;
}

// For 9,99 with 10 % off and 10 pieces the exact product is 8,991 x 10 = 89,91.
WartosciPozycji obliczPozycje(core::Currency cena, core::Currency ilosc, core::Currency procent,
                              core::Currency stawka, bool brutto) {
  // (cena - procent % of cena) x ilosc, the discount not rounded first.
  const ExactAmount wartosc =
      ExactAmount::ratio(cena, kSto - procent.raw(), kSto).scaled(ilosc.raw(), Currency::kScale);
  WartosciPozycji w;
  if (brutto) {
    w.brutto = zaokraglijDoGroszy(wartosc);
    w.vat = zaokraglijDoGroszy(procentWBrutto(w.brutto, stawka));
    w.netto = zaokraglijDoGroszy(w.brutto - w.vat);
  } else {
    w.netto = zaokraglijDoGroszy(wartosc);
    w.vat = zaokraglijDoGroszy(procentOd(w.netto, stawka));
    w.brutto = zaokraglijDoGroszy(ExactAmount::ratio(w.netto, stawka.raw() + kSto, kSto));
  }
  return w;
}

// Ten raw units make one thousandth: 1,2345 becomes 1,234 and 1,2355 becomes 1,236.
core::Currency zaokraglijIlosc(core::Currency ilosc) {
  // On the stored digits, so that 1,2345 typed is the half it looks like.
  return ExactAmount(ilosc).round(10, core::Rounding::HalfEven);
}

// The percentage is worked back from the rounded discount: 10 % of 9,99 takes off 1,00, leaves
// 8,99 and returns about 10,01 %.
RabatPozycji rabatZProcentu(core::Currency cena, core::Rate procent) {
  const core::Currency rabat = zaokraglijDoGroszy(procentKwoty(cena, procent));
  RabatPozycji r;
  r.cenaPoRabacie = cena - rabat;
  r.procent = cena.isZero() ? procent.toDouble() : d(rabat) * 100 / d(cena);
  return r;
}

// A price raised above the original gives a negative percentage: 10,00 to 12,00 is -20. A zero
// original price gives 0, which avoids the division.
RabatPozycji rabatZCeny(core::Currency cena, core::Currency cenaPoRabacie) {
  RabatPozycji r;
  r.cenaPoRabacie = zaokraglijDoGroszy(cenaPoRabacie);
  r.procent = cena.isZero() ? 0 : d(cena - r.cenaPoRabacie) * 100 / d(cena);
  return r;
}
