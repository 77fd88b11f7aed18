// The invoicing road: each generated sale written as the invoice its form leaves (its header
// with the rate slots, the buyer's country and number, a correction's kind, its lines) and
// registered by the program's own registration into the tables of the company folder, in the
// ledger month of the invoice or, when the registration refuses that month, in the month of
// its tax point as the user is told. The program's fetch, computation and file compared with
// the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>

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

// The invoice of a document as its form leaves it: the buyer's card copied into the header (a
// Polish buyer's NIP as the user wrote it on the card, none for a buyer who is no VAT payer),
// the kind chosen from the list, the day of an advance, the purchase price of goods sold by the
// margin, the rates in their slots, one line per line of the document.
Faktura faktura(const Przypadek& c, const Dokument& d) {
  Faktura f;
  WierszFaktury& n = f.naglowek;
  n.ustaw("TypFaktury", std::string(d.koryguje  ? "FAKTURA VAT KORYGUJĄCA"
                                    : d.nabycie ? "FAKTURA VAT MARŻA"
                                                : "FAKTURA VAT"));
  n.ustaw("NrFaktury", core::Currency::fromUnits(d.id));
  n.ustaw("OpisNumeru", std::string("/FV"));
  n.ustaw("NrKontrah", core::Currency::fromUnits(d.kontrahent));
  n.ustaw("Nazwa1", "KONTRAHENT " + std::to_string(d.kontrahent));
  n.ustaw("NettoBruto", std::string("N"));
  n.ustaw("Wystawiono", d.wystawiono);
  n.ustaw("Sprzedano", d.dostawa);
  if (d.zaliczka) n.ustaw("Zaliczka", *d.zaliczka);
  n.ustaw("KodKraju", kodKrajuKarty(d));
  n.ustaw("NrNip", d.kraj == "PL"   ? (d.podatnikVat ? nipTekstem(d.kontrahent, c.wpis(d).zapisNip)
                                                     : std::string())
                   : d.nrUE.empty() ? std::string()
                                    : d.kraj + d.nrUE);
  n.ustaw("STAWKA_22", core::Currency::fromUnits(23));
  n.ustaw("STAWKA_7", core::Currency::fromUnits(8));
  n.ustaw("STAWKA_12", core::Currency::fromUnits(5));
  // An invoice's amount outside the country is its "Kwota_NIE".
  for (const auto& [pole, g] : kolumnyStawek(d, "Kwota_NIE")) n.ustaw(pole, zlote(g));
  n.ustaw("KWOTA_NBR", zlote(d.netto()));
  n.ustaw("KWOTA_VBR", zlote(d.vat()));
  n.ustaw("KWOTA_BBR", zlote(d.brutto()));
  if (d.nabycie) n.ustaw("KwotaZakup", zlote(*d.nabycie));
  for (const Linia& l : d.linie) {
    WierszFaktury p;
    p.ustaw("Towar", std::string("TOWAR ") + law::vat::nazwa(l.symbol));
    p.ustaw("CenaSprz", zlote(l.netto));
    p.ustaw("IloscTowar", core::Currency::fromUnits(1));
    p.ustaw("VatStawka", core::Currency::fromUnits(law::vat::procent(l.symbol)));
    // The symbol of the slot outside the country is the form's "NIE".
    p.ustaw("VatSymbol",
            std::string(l.symbol == law::vat::Symbol::np ? "NIE" : law::vat::nazwa(l.symbol)));
    p.ustaw("WartSprz", zlote(l.netto));
    p.ustaw("VatSprz", zlote(l.vat));
    p.ustaw("BruttoSprz", zlote(l.netto + l.vat));
    p.ustaw("FakturaKor", core::Currency::fromUnits(1));
    if (d.nabycie) p.ustaw("KwotaZakup", zlote(*d.nabycie));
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
// without the buyer's VAT number, a margin sale kept in its own register): the user then
// leaves it out.
bool zafakturuj(FolderFirmy& f, const Przypadek& c, const Dokument& d) {
  f.karta(d);
  const Faktura fv = faktura(c, d);
  const OkresDokumentu okres = okresFaktury(fv.naglowek);
  if (!zarejestruj(f, fv, core::Period::monthOf(okres.ksiega)).zarejestrowano &&
      // Refused in the ledger month: registered in the month of its tax point.
      !zarejestruj(f, fv, core::Period::monthOf(okres.vat)).zarejestrowano)
    return false;
  // A firm on the cash method: each payment accepted on the payment panel.
  if (c.firma.kasowa) zaplatyKasowe(f, c, d, numerFaktury(d.id, "/FV"));
  return true;
}

}  // namespace

TEST(WyroczniaVat, Fakturowanie) {
  const std::string droga = "fakturowanie";
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: fakturowanie");
  law::vat::Profil p;
  p.rodzaje = {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Eksport, Rodzaj::Wdt, Rodzaj::UslugaUE};
  p.korekty = true;
  p.bezOo = true;
  p.zaliczki = true;
  // A margin sale is not invoiced here: the registration refuses it and names the margin
  // register, whose transfer books the margin.
  p.marza = false;
  pokrycie.oczekujWszystkich(
      {"VAT-7 P_10", "VAT-7 P_11", "VAT-7 P_12", "VAT-7 P_13", "VAT-7 P_15, P_16",
       "VAT-7 P_17, P_18", "VAT-7 P_19, P_20", "VAT-7 P_21", "VAT-7 P_22", "VAT-7 P_39, P_40",
       "VAT-7 P_19, P_20 (a sale of the cash method paid later)",
       "VAT-7 P_10 .. P_20 (an advance received before the supply)", "VAT-UE part C: P_Dc",
       "VAT-UE part E: P_Ua .. P_Uc"},
      {droga}, {"*"});
  std::vector<std::string> rodzaje;
  for (const std::string& r : law::vat::wszystkieRodzajeFirmy())
    if (r != "firm with exempt and taxed sales") rodzaje.push_back(r);
  pokrycie.oczekujWszystkich({"*"}, {droga}, rodzaje);
  sprawdzDroge(droga, pokrycie, p,
               [](FolderFirmy& f, Przypadek& c) {
                 // The seller named in the invoice header lines, as the installation asks for it.
                 fixtures::ustawSprzedawce(f.folder(), "FIRMA PRÓBNA SP. Z O.O.");
                 std::vector<int> odrzucone;
                 for (const Dokument& d : c.dokumenty)
                   if (!zafakturuj(f, c, d)) odrzucone.push_back(d.id);
                 std::erase_if(c.dokumenty, [&](const Dokument& d) {
                   return std::count(odrzucone.begin(), odrzucone.end(), d.id) ||
                          std::count(odrzucone.begin(), odrzucone.end(), d.koryguje);
                 });
                 return true;
               },
               // An intra-EU supply at 0 % without the buyer's number is refused by the
               // registration with its message.
               {"kontrahent: z UE bez numeru VAT"});
}

}  // namespace vat_drogi
