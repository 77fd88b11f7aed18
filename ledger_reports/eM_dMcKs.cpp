/*
 * Lays out the ledger page of the monthly information. The month column is copied as text from the
 * labels of the open form, while the cumulative column is formatted here from the sums the caller
 * has already read. The page is complete once the constructor returns.
 */
#include "ledger_reports/eM_dMcKs.h"

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger_reports/eM_iMies.h"
#include "ledger_reports/uklad_informacji.h"
#include "platform/core/numfmt.h"

namespace {

std::string zl(core::Currency c) {
  return core::formatFloat(",0.00", c) + " zł";
}

}  // namespace

TBazaMiesiac_Wydruk_McKsiega::TBazaMiesiac_Wydruk_McKsiega(const TBazaMiesiac_Informacja& f,
                                                           const std::array<std::string, 4>& firma,
                                                           const NarastajacoKsiegi& n) {
  rep::Report& r = QuickRep1;
  r.title = "Info Ksiega";
  r.caption = "Wydruk informacji miesięcznej  KSIĘGA";
  UkladInformacji u(r.addBand(rep::BandType::Title, 1000), 20, 240);
  u.firma(firma);
  const StanProgramu& stan = MKsiega();
  u.tytul("Podatkowa  księga  przychodów  i  rozchodów  za  " +
          nazwaMiesiaca(2, stan.okresRoboczy));
  const double k1 = 230, k2 = 478;
  u.naglowki({{k1, "Aktualny miesiąc"}, {k2, "Narastająco z aktualnym miesiącem"}});
  // tekst gives an empty string for a name the form does not know, so a renamed label leaves a
  // blank cell here and raises no error.
  auto t = [&f](const char* nazwa) { return f.tekst(nazwa); };
  // P2 and P3 share one slot, so Z1 is at index 2 here but at index 3 in the form's own ledger
  // sums.
  const auto& c = n.sumy;  // P1, P2+P3, Z1, Z2, W1..W4
  u.wiersz("Sprzedaż towarów i usług ", {{k1, t("Przychod1K")}, {k2, zl(c[0])}});
  u.wiersz("Pozostałe przychody ", {{k1, t("Przychod2K")}, {k2, zl(c[1])}});
  u.suma({{k1, t("PrzychodyRazem")}, {k2, zl(n.przychody())}}, "Razem przychody ");
  u.odstep();
  u.wiersz("Zakup towarów ", {{k1, t("Zakup1K")}, {k2, zl(c[2])}});
  u.wiersz("Koszt uboczny zakupu ", {{k1, t("Zakup2K")}, {k2, zl(c[3])}});
  u.odstep();
  // The advertising row is gone from 2007 on.
  if (stan.okresRoboczy.year() < 2007)
    u.wiersz("Wydatki na reklamę ", {{k1, t("Wydatki1K")}, {k2, zl(c[4])}});
  u.wiersz("Wynagrodzenia ", {{k1, t("Wydatki2K")}, {k2, zl(c[5])}});
  u.wiersz("Pozostałe wydatki ", {{k1, t("Wydatki3K")}, {k2, zl(c[6])}});
  u.wiersz("", {{k1, t("Wydatki4K")}, {k2, zl(c[7])}});
  u.suma({{k1, t("WydatkiRazem")}, {k2, zl(n.wydatki())}}, "Razem wydatki ");
  u.odstep(20);
  u.regula();
  // The month figures below the rule come from the form's control labels, filled from the year
  // table, and not from the month's documents as above. A difference between the two therefore
  // shows on paper.
  u.wiersz("Przychody ", {{k1, t("PrzychodyKontrola")}, {k2, zl(n.przychody())}}, true);
  u.wiersz("Zakupy, wydatki ", {{k1, t("KosztyKontrola")}, {k2, zl(n.koszty())}}, true);
  u.suma({{k1, t("DochodKontrola")}, {k2, zl(n.dochod())}}, "Dochód ");
}
