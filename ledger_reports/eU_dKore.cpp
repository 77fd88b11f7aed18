/*
 * Lays out the printed page of the input VAT correction from the texts of its form. Two blocks of
 * twelve months come first, then the coefficients and the two correction totals, and last the free
 * text about single assets. Nothing is recalculated, so columns 4 and 8 print as dots if the form
 * has not calculated yet.
 */
#include "ledger_reports/eU_dKore.h"

#include <algorithm>

#include "ledger_reports/informacja_roczna.h"
#include "ledger_reports/eU_iKore.h"
#include "ledger_reports/uklad_informacji.h"
#include "platform/core/text.h"

TWydrukInfoVat7_KorektaPodatkuNaliczonego::TWydrukInfoVat7_KorektaPodatkuNaliczonego(
    const TInformacjaVat7_KorektaPodatkuNaliczonego& f, const std::array<std::string, 4>& firma) {
  rep::Report& r = QuickRep1;
  r.title = "Korekta Vat";
  rep::Band& pasmo = r.addBand(rep::BandType::Title, 1000);
  UkladInformacji u(pasmo, 20, 146);
  u.firma(firma);
  u.tytul(f.naglowek() + ".");
  const double x[4] = {140, 290, 440, 590};
  const char* bloki[2] = {"Zakupy towarów i usług zaliczanych do środków trwałych",
                          "Zakupy towarów pozostałych   "};
  // Block b takes the form's columns 4 * b + 1 to 4 * b + 4: for b = 1 and i = 2 in March the
  // label is M3_7.
  for (int b = 0; b < 2; ++b) {
    u.sekcja(bloki[b]);
    u.wiersz("", {{x[0], "do sprzedaży "}, {x[1], "do sprzedaży "}, {x[2], "kwota z deklaracji "},
                  {x[3], "kwota wg nowego "}});
    u.naglowki({{x[0], "opodatkowanej "},
                {x[1], "opodatkow. i zwolnionej "},
                {x[2], "( przed korektą ) "},
                {x[3], "współczynnika "}});
    for (int m = 1; m <= 12; ++m) {
      UkladInformacji::Komorki k;
      for (int i = 0; i < 4; ++i)
        k.push_back({x[i], f.etykiety.tekst("M" + std::to_string(m) + "_" +
                                            std::to_string(4 * b + i + 1))});
      u.wiersz(std::string(kNazwyMiesiecy[m - 1]) + " ", k);
    }
    u.odstep(14);
  }
  u.regula();
  const double w = x[3];
  // StaryWsp already contains its percent sign and is only trimmed, while the box below holds a
  // bare number and gets the sign here.
  u.wiersz("Współczynnik używany do rozliczania pod.naliczonego w bieżącym roku podatkowym : ",
           {{w, core::trim(f.etykiety.tekst("StaryWsp"))}});
  u.wiersz("Współczynnik, użyty do ustalenia kwot korekty podatku naliczonego za rok podatkowy :",
           {{w, ui::ss(f.MaskEdit2->text()) + " % "}});
  u.wiersz("Kwota korekty podatku nalicznego od nabycia środków trwałych : ",
           {{w, core::trim(f.etykiety.tekst("KorektaSrodkow")) + " zł "}}, true);
  u.wiersz("Kwota korekty podatku nalicznego od pozostałych nabyć : ",
           {{w, core::trim(f.etykiety.tekst("KorektaPozostalych")) + " zł "}}, true);
  // The assets corrected in parts and those left to the user, under the totals; the band grows
  // to hold them.
  u.odstep();
  u.akapit(f.etykiety.tekst("Czesci"));
  // The paragraph has no fixed length, so the height can be settled only after it is placed; max
  // keeps at least the initial 1000.
  pasmo.height = std::max(pasmo.height, u.y() + 20);
}
