// The invoicing road: each generated sale written as the invoice its form leaves (its header
// with the rate slots, the buyer's country and number, a correction's kind, its lines) and
// registered by the program's own registration into the tables of the company folder, in the
// ledger month of the invoice or, when the registration refuses that month, in the month of
// its tax point as the user is told. The program's fetch, computation and file compared with
// the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "firma_programu.h"
#include "fixtures/tabele_faktury.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"
#include "platform/core/currency.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

using law::vat::Linia;
using law::vat::Rodzaj;

core::Currency zlote(law::vat::Grosze g) {
  return core::Currency::fromRaw(g * (core::Currency::kScale / 100));
}

// The invoice of a document as its form leaves it: the buyer's card copied into the header,
// the rates in their slots, one line per line of the document.
Faktura faktura(const Dokument& d) {
  Faktura f;
  WierszFaktury& n = f.naglowek;
  n.ustaw("TypFaktury", std::string(d.koryguje ? "FAKTURA VAT KORYGUJĄCA" : "FAKTURA VAT"));
  n.ustaw("NrFaktury", core::Currency::fromUnits(d.id));
  n.ustaw("OpisNumeru", std::string("/FV"));
  n.ustaw("NrKontrah", core::Currency::fromUnits(d.kontrahent));
  n.ustaw("Nazwa1", "KONTRAHENT " + std::to_string(d.kontrahent));
  n.ustaw("NettoBruto", std::string("N"));
  n.ustaw("Wystawiono", d.wystawiono);
  n.ustaw("Sprzedano", d.dostawa);
  n.ustaw("KodKraju", kodKrajuKarty(d));
  n.ustaw("NrNip", d.nrUE.empty() ? std::string() : d.kraj + d.nrUE);
  n.ustaw("STAWKA_22", core::Currency::fromUnits(23));
  n.ustaw("STAWKA_7", core::Currency::fromUnits(8));
  n.ustaw("STAWKA_12", core::Currency::fromUnits(5));
  // An invoice's amount outside the country is its "Kwota_NIE".
  for (const auto& [pole, g] : kolumnyStawek(d, "Kwota_NIE")) n.ustaw(pole, zlote(g));
  n.ustaw("KWOTA_NBR", zlote(d.netto()));
  n.ustaw("KWOTA_VBR", zlote(d.vat()));
  n.ustaw("KWOTA_BBR", zlote(d.brutto()));
  for (const Linia& l : d.linie) {
    WierszFaktury p;
    p.ustaw("Towar", std::string("TOWAR ") + law::vat::nazwa(l.symbol));
    p.ustaw("CenaSprz", zlote(l.netto));
    p.ustaw("IloscTowar", core::Currency::fromUnits(1));
    p.ustaw("VatStawka", core::Currency::fromUnits(law::vat::procent(l.symbol)));
    p.ustaw("VatSymbol", std::string(law::vat::nazwa(l.symbol)));
    p.ustaw("WartSprz", zlote(l.netto));
    p.ustaw("VatSprz", zlote(l.vat));
    p.ustaw("BruttoSprz", zlote(l.netto + l.vat));
    p.ustaw("FakturaKor", core::Currency::fromUnits(1));
    f.pozycje.push_back(std::move(p));
  }
  return f;
}

// Registers the invoice in the working month `okres`.
WynikRejestracji zarejestruj(FolderFirmy& f, const Faktura& faktura, core::Period okres) {
  fixtures::TabeleFaktury t(f.folder(), okres);
  t.utworz();
  const WynikRejestracji w = zarejestrujFakture(faktura, {true, true, okres}, t.otworz());
  t.zamknij();
  return w;
}

// False when the registration refuses the invoice in both months (an intra-EU supply at 0 %
// without the buyer's VAT number): the road then enters no case.
bool zafakturuj(FolderFirmy& f, const Dokument& d) {
  f.karta(d);
  const Faktura fv = faktura(d);
  const OkresDokumentu okres = okresFaktury(fv.naglowek);
  if (zarejestruj(f, fv, core::Period::monthOf(okres.ksiega)).zarejestrowano) return true;
  // Refused in the ledger month: registered in the month of its tax point.
  return zarejestruj(f, fv, core::Period::monthOf(okres.vat)).zarejestrowano;
}

}  // namespace

TEST(WyroczniaVat, Fakturowanie) {
  const std::string droga = "fakturowanie";
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: fakturowanie");
  law::vat::Profil p;
  p.rodzaje = {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Eksport, Rodzaj::Wdt};
  p.kasowa = false;
  p.korekty = true;
  p.bezOo = true;
  pokrycie.oczekujWszystkich(
      {"VAT-7 P_10", "VAT-7 P_11", "VAT-7 P_13", "VAT-7 P_15, P_16", "VAT-7 P_17, P_18",
       "VAT-7 P_19, P_20", "VAT-7 P_21", "VAT-7 P_22", "VAT-7 P_39, P_40", "VAT-UE part C: P_Dc"},
      {droga}, {"*"});
  std::vector<std::string> rodzaje;
  for (const std::string& r : law::vat::wszystkieRodzajeFirmy())
    if (r != "quarterly cash-method trader (small taxpayer)" &&
        r != "firm with exempt and taxed sales")
      rodzaje.push_back(r);
  pokrycie.oczekujWszystkich({"*"}, {droga}, rodzaje);
  sprawdzDroge(droga, pokrycie, p, [](FolderFirmy& f, const Przypadek& c) {
    // The seller named in the invoice header lines, as the installation asks for it.
    fixtures::ustawSprzedawce(f.folder(), "FIRMA PRÓBNA SP. Z O.O.");
    for (const Dokument& d : c.dokumenty)
      if (!zafakturuj(f, d)) return false;
    return true;
  });
}

}  // namespace vat_drogi
