// The cash-method road: a small taxpayer's sales and purchases in the country wait in the
// cash-method register; each payment, whole or a part, is accepted on the payment panel in the
// month it was made, and a sale to a buyer who is no VAT payer still unpaid is moved in the month
// of the act's 180th day (typed by the user, or set by the form's button and then checked by the
// register's mark of the month); the documents the method does not reach are saved by the VAT
// register with their payment status. The program's fetch, computation and file compared with
// the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "firma_programu.h"
#include "ledger/metoda_kasowa.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

using law::vat::Rodzaj;

void wprowadzKasowo(FolderFirmy& f, const Przypadek& c, const Dokument& d) {
  const core::Date koniec =
      core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1).lastDayOfMonth();
  const bool wMetodzie = d.rodzaj == Rodzaj::Zakup || d.rodzaj == Rodzaj::Eksport ||
                         (d.rodzaj == Rodzaj::Wdt && !law::vat::art42_ust1_pkt1(d)) ||
                         (d.rodzaj == Rodzaj::Sprzedaz &&
                          std::none_of(d.linie.begin(), d.linie.end(), [](const auto& l) {
                            return l.symbol == law::vat::Symbol::oo;
                          }));
  const bool zaplacony = !d.zaplaty.empty() && d.zaplaty.front().data <= koniec;
  if (!wMetodzie) {
    wprowadzDoRejestru(f, c, d, zaplacony ? "B" : "A");
    return;
  }
  f.karta(d);
  auto w = wierszRejestru(d, c.wpis(d));
  w.erase("SPRZEDANO");
  w.erase("TYPFAKTURY");
  // "X" a sale, "P" a purchase of the cash-method register.
  w.insert_or_assign("REJESTR_SZ", std::string(1, law::vat::sprzedaz(d.rodzaj) ? 'X' : 'P'));
  w["KSIEGOWANO"] = d.wystawiono.toString();
  // The day of the supply typed as "Data wydania"; for a buyer who is no VAT payer the day of
  // the tax obligation typed from the act, or set by the form's "180" button.
  w["MK_PODATKU"] = d.dostawa.toString();
  if (law::vat::sprzedaz(d.rodzaj) && !d.podatnikVat)
    w["MK_ZAPLATY"] =
        (c.wpis(d).przycisk180 ? obowiazekBezZaplaty(d.dostawa) : law::vat::art21_ust1_pkt2(d))
            .toString();
  f.dokumentKasowy(d.wystawiono.year(), w);
  zaplatyKasowe(f, c, d, w["NR_FAKTURY"]);
}

}  // namespace

TEST(WyroczniaVat, MetodaKasowa) {
  const std::string droga = "metoda kasowa";
  law::Pokrycie pokrycie("VAT-7K: metoda kasowa");
  law::vat::Profil p;
  p.rodzaje = kRodzajeRejestru;
  p.memorialowa = false;
  std::vector<std::string> wiersze = wierszeVat7();
  std::erase(wiersze, "VAT-7 P_67 and the VAT-ZD");
  p.lata = {2014, 2015, 2016};
  pokrycie.oczekujWszystkich(wiersze, {droga}, {"*"});
  pokrycie.oczekujWszystkich(
      {"*"}, {droga},
      {"quarterly cash-method trader (small taxpayer)", "firm trading in the EU",
       "owner paying his own ZUS", "partnership or company (not a natural person)",
       law::vat::kFirmaZeSrodkami});
  sprawdzDroge(droga, pokrycie, p, [](FolderFirmy& f, Przypadek& c) {
    for (const Dokument& d : c.dokumenty) wprowadzKasowo(f, c, d);
    return true;
  });
}

}  // namespace vat_drogi
