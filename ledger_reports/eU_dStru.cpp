/*
 * Lays out the printed page of the VAT coefficient from its form: twelve months in two pairs of
 * columns, the totals, the turnover corrections, and the coefficient with its proportion. Monthly
 * figures are copied from labels as they stand, whereas the editable boxes pass through
 * liczbaPola, which reformats them.
 */
#include "ledger_reports/eU_dStru.h"

#include "ledger_reports/informacja_roczna.h"
#include "ledger_reports/eU_iStru.h"
#include "ledger_reports/uklad_informacji.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {


// A box printed only when its text reads as a number.
std::string liczbaPola(const QLineEdit* e) {
  try {
    return core::formatFloat("### ### ##0.00", core::Currency::parse(core::trim(ui::ss(e->text()))));
  } catch (const std::exception&) {
    // Text that cannot be parsed leaves an empty cell instead of stopping the whole printout.
    return {};
  }
}

}  // namespace

TWydrukInfoVat7_WskaznikStrukturySprzedazy::TWydrukInfoVat7_WskaznikStrukturySprzedazy(
    const TInformacjaVat7_WskaznikStrukturySprzedazy& f, const std::array<std::string, 4>& firma) {
  rep::Report& r = QuickRep1;
  r.title = "Współczynnik Vat";
  const double szer = 150;
  UkladInformacji u(r.addBand(rep::BandType::Title, 900), 20, szer);
  u.firma(firma);
  u.tytul(f.naglowek() + ".");
  const double x[4] = {100, 250, 410, 560};
  const rep::Font grupa = rep::Font::points("Arial", 9).withBold();
  // Each group heading spans two columns: 2 * 150 from x = 100 ends at 400, where the second
  // column ends, just before the next group at 410.
  u.pasmo().addLabel("Grupa1", x[0], u.y(), "Informacja na podstawie deklaracji VAT-7", grupa,
                     2 * szer, rep::Alignment::Center);
  u.pasmo().addLabel("Grupa2", x[2], u.y(), "Informacja na podstawie danych miesięcznych", grupa,
                     2 * szer, rep::Alignment::Center);
  // The group headings were placed straight on the band, which does not move the layout's
  // position; without this step the column headings would print over them.
  u.odstep(18);
  u.naglowki({{x[0], "Sprzedaż opodatkowana "},
              {x[1], "Sprzedaż ogółem "},
              {x[2], "Sprzedaż opodatkowana "},
              {x[3], "Sprzedaż ogółem "}});
  for (int m = 1; m <= 12; ++m) {
    UkladInformacji::Komorki k;
    for (int i = 0; i < 4; ++i)
      k.push_back({x[i], f.etykiety.tekst("M" + std::to_string(m) + "_" + std::to_string(i + 1))});
    u.wiersz(std::string(kNazwyMiesiecy[m - 1]) + " ", k);
  }
  // The totals come from boxes 1 and 2 and cover only the first pair of columns.
  u.suma({{x[0], liczbaPola(f.MaskEdit[1])}, {x[1], liczbaPola(f.MaskEdit[2])}});
  u.odstep(20);
  u.wiersz("Kwota korekty sprzedaży (obrotu) opodatkowanego : ", {{x[3], liczbaPola(f.MaskEdit[3])}});
  u.wiersz("Kwota korekty obrotu bez prawa obniżenia podatku należnego : ",
           {{x[3], liczbaPola(f.MaskEdit[4])}});
  u.odstep(20);
  u.wiersz("Współczynnik do rozliczenia podatku naliczonego : ",
           {{x[3], core::trim(f.etykiety.tekst("Wspolczynnik")) + " % "}}, true);
  u.wiersz("", {{x[2], f.etykiety.tekst("Proporcja")}});
}
