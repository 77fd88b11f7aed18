#include "invoicing/faktura_sumy.h"

#include <cmath>

#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"

namespace {

double d(core::Currency c) {
  return c.toDouble();
}

}  // namespace

SumyFaktury obliczSumyFaktury(const std::vector<PozycjaDoSumy>& pozycje, bool brutto,
                              const SymboleBezStawki& symbole, core::Currency finanse,
                              core::Currency opFinanse, core::Currency kwNabywca) {
  SumyFaktury s;
  std::array<core::Currency, 4> suma{};
  for (const PozycjaDoSumy& p : pozycje) {
    const core::Currency rabat = zaokraglijDoGroszy(d(p.cena) * d(p.procent) / 100);
    const core::Currency w = zaokraglijDoGroszy(d(p.cena - rabat) * d(p.ilosc) * p.korekta);
    if (p.stawka > core::Currency{}) {
      int slot = -1;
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
    s.rabat += core::Currency::fromDouble(d(p.ilosc) * d(rabat));
  }
  const core::Currency bezStawki = s.zeroKraj + s.zeroEksport + s.zwolnione + s.nieopodatkowane;
  core::Currency n, v, b;
  for (int k = 0; k < 4; ++k) {
    SlotStawki& slot = s.sloty[k];
    const double r = d(slot.stawka);
    if (brutto) {
      slot.brutto = zaokraglijDoGroszy(d(suma[k]));
      slot.vat = zaokraglijDoGroszy(d(suma[k]) * r / (100 + r));
      slot.netto = zaokraglijDoGroszy(d(slot.brutto - slot.vat));
    } else {
      slot.netto = zaokraglijDoGroszy(d(suma[k]));
      slot.vat = zaokraglijDoGroszy(d(suma[k]) * r / 100);
      slot.brutto = zaokraglijDoGroszy(d(slot.netto + slot.vat));
    }
    n += slot.netto;
    v += slot.vat;
    b += slot.brutto;
  }
  s.netto = zaokraglijDoGroszy(d(n + bezStawki));
  s.vat = zaokraglijDoGroszy(d(v));
  s.brutto = brutto ? zaokraglijDoGroszy(d(b + bezStawki)) : zaokraglijDoGroszy(d(s.netto + s.vat));
  s.doZaplatyOpiekun = zaokraglijDoGroszy(d(s.brutto - finanse - opFinanse - kwNabywca));
  return s;
}

std::string tekstSumyKontrolnej(core::Currency kwota) {
  std::string t = kwota.toString();  // "1 234,56 zł"
  return t.size() >= 3 ? t.substr(0, t.size() - 4) : t;
}

WartosciPozycji obliczPozycje(core::Currency cena, core::Currency ilosc, core::Currency procent,
                              core::Currency stawka, bool brutto) {
  const double p = d(cena), r = d(stawka);
  const double wartosc = (p - d(procent) * p / 100) * d(ilosc);
  WartosciPozycji w;
  if (brutto) {
    w.brutto = zaokraglijDoGroszy(wartosc);
    w.vat = zaokraglijDoGroszy(r * d(w.brutto) / (r + 100));
    w.netto = zaokraglijDoGroszy(d(w.brutto - w.vat));
  } else {
    w.netto = zaokraglijDoGroszy(wartosc);
    w.vat = zaokraglijDoGroszy(r * d(w.netto) / 100);
    w.brutto = zaokraglijDoGroszy((r + 100) * d(w.netto) / 100);
  }
  return w;
}

core::Currency zaokraglijIlosc(double ilosc) {
  // Judged on six decimals, so that 1,2345 typed is the half it looks like.
  const double tysieczne = std::round(ilosc * 1e6) / 1e3;
  return core::Currency::fromRaw(static_cast<std::int64_t>(std::nearbyint(tysieczne)) * 10);
}

RabatPozycji rabatZProcentu(core::Currency cena, double procent) {
  const core::Currency rabat = zaokraglijDoGroszy(procent * d(cena) / 100);
  RabatPozycji r;
  r.cenaPoRabacie = cena - rabat;
  r.procent = cena.isZero() ? procent : d(rabat) * 100 / d(cena);
  return r;
}

RabatPozycji rabatZCeny(core::Currency cena, double cenaPoRabacie) {
  RabatPozycji r;
  r.cenaPoRabacie = zaokraglijDoGroszy(cenaPoRabacie);
  r.procent = cena.isZero() ? 0 : d(cena - r.cenaPoRabacie) * 100 / d(cena);
  return r;
}
