// The invoicing road: each generated sale written as an invoice (its header with the rate
// slots, the buyer's country and number, a correction's kind) and taken into the month as the
// registration of the invoice takes it: its register kind, its period and the month row's rate
// columns from the invoice's own mapping, posted by the document save. The program's fetch,
// computation and file compared with the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "data/okres_vat.h"
#include "data/tworzenie_ksiegowosc.h"
#include "firma_programu.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "platform/core/currency.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

using law::vat::Rodzaj;
using law::vat::Symbol;

void naglowek(db::Table& n, const Dokument& d) {
  auto ustaw = [&](const char* pole, const std::string& w) { n.fieldByName(pole).setAsString(w); };
  ustaw("Wystawiono", d.wystawiono.toString());
  ustaw("Sprzedano", d.dostawa.toString());
  ustaw("KodKraju", kodKrajuKarty(d));
  ustaw("NrNip", d.nrUE.empty() ? std::string() : d.kraj + d.nrUE);
  ustaw("TypFaktury", d.koryguje ? "FAKTURA VAT KORYGUJĄCA" : "FAKTURA VAT");
  ustaw("STAWKA_22", "23");
  ustaw("STAWKA_7", "8");
  ustaw("STAWKA_12", "5");
  // An invoice's amount outside the country is its "Kwota_NIE".
  const auto s = kolumnyStawek(d, "Kwota_NIE");
  for (const auto& [pole, g] : s) ustaw(pole.c_str(), kwotaTekst(g));
}

void zafakturuj(FolderFirmy& f, db::Table& n, const Dokument& d) {
  f.karta(d);
  n.open();
  n.append();
  naglowek(n, d);
  n.post();
  const std::string rodzaj = rodzajSprzedazyFaktury(n);
  const OkresDokumentu okres = okresFaktury(n);
  core::Date ksiega = okres.ksiega;
  std::string tn = rejestrTNWMiesiacu(okres.vat, core::Period::monthOf(ksiega));
  if (tn.empty()) {
    // Refused in the ledger month: registered in the month of its tax point, as the user is told.
    ksiega = okres.vat;
    tn = "A";
  }
  std::map<std::string, std::string> w = {{"REJESTR_SZ", rodzaj},
                                          {"REJESTR_TN", tn},
                                          {"NRKONTRAH", std::to_string(d.kontrahent)},
                                          {"NR_FAKTURY", "FV/" + std::to_string(d.id)},
                                          {"WYSTAWIONO", d.wystawiono.toString()},
                                          {"SPRZEDANO", d.dostawa.toString()},
                                          {"KWOTA_NETT", kwotaTekst(d.netto())},
                                          {"KWOTA_VATT", kwotaTekst(d.vat())},
                                          {"KWOTA_BRUT", kwotaTekst(d.brutto())}};
  f.zaksieguj(ksiega, w, [&](db::Table& m) {
    zapiszKwotyStawekWMiesiacu(m, n, core::Currency::fromUnits(1));
  });
  n.remove();
  n.close();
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
    db::Table n("bFakNaglowek");
    n.setFolder(f.folder());
    utworzFakNaglowek(n, "FAKNAG.dBF");
    for (const Dokument& d : c.dokumenty) zafakturuj(f, n, d);
    return true;
  });
}

}  // namespace vat_drogi
