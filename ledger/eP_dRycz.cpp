/*
 * Builds the flat-rate printout in one pass: the constructor puts every line as a label into a
 * single title band, and the report is ready in QuickRep1 once it returns. A running height y is
 * moved down after each line or row, so the order of the statements is the order on paper. Nothing
 * is calculated or formatted here; amounts, units and totals arrive as finished texts. The first
 * half shows revenue and shares by rate, the second the deductions, tax bases and tax.
 */
#include "ledger/eP_dRycz.h"

namespace {

const rep::Font kTekst = rep::Font::points("Arial", 9);
const rep::Font kTytul = rep::Font::points("Arial", 11).withBold();
const rep::Font kKwota = rep::Font::points("Arial", 9).withBold();

}  // namespace

TZryczaltowanyPrzychod_Wydruk::TZryczaltowanyPrzychod_Wydruk(const TekstyRyczaltu& t) {
  rep::Report& r = QuickRep1;
  r.title = "Ryczałt";
  rep::Band& b = r.addBand(rep::BandType::Title, 900);
  double y = 0;
  // The four firm texts are joined in pairs, so i takes 0 and 2: "Firma0" holds texts 0 and 1 at
  // height 0, "Firma2" holds texts 2 and 3 at height 16.
  for (int i = 0; i < 4; i += 2) {
    b.addLabel("Firma" + std::to_string(i), 0, y, t.firma[i] + " " + t.firma[i + 1], kTekst);
    y += 16;
  }
  y += 24;
  b.addLabel("Tytul1", 0, y,
             " Struktura przychodów wg stawek ryczałtu na podstawie ewidencji za  " + t.okres,
             kTytul, 700, rep::Alignment::Center);
  y += 36;
  // Right-aligned columns end at start plus width: 300 + 180 = 480 and 520 + 180 = 700, the right
  // edge of the centred titles.
  const double k1 = 60, k2 = 300, k3 = 520, szer = 180;
  b.addLabel("NPrzychod", k2, y, "Kwota przychodu netto", kTekst, szer, rep::Alignment::Right);
  b.addLabel("NUdzial", k3, y, "Procent [%] ", kTekst, szer, rep::Alignment::Right);
  y += 20;
  b.addRule(y - 2);
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    b.addLabel("Stawka" + n, k1, y, t.stawki[i], kTekst);
    b.addLabel("Przychod" + n, k2, y, t.przychody[i], kTekst, szer, rep::Alignment::Right);
    b.addLabel("Udzial" + n, k3, y, t.udzialy[i], kTekst, szer, rep::Alignment::Right);
    y += 18;
  }
  b.addRule(y);
  y += 4;
  b.addLabel("PrzychodRazem", k2, y, t.przychodRazem, kKwota, szer, rep::Alignment::Right);
  b.addLabel("UdzialRazem", k3, y, t.udzialRazem, kKwota, szer, rep::Alignment::Right);
  y += 44;

  b.addLabel("Tytul2", 0, y,
             " Zryczałtowany podatek dochodowy po uwzględnieniu odliczeń od przychodu ", kTytul,
             700, rep::Alignment::Center);
  y += 36;
  b.addLabel("NSpoleczne", 0, y, " Składka na ubezpieczenie społeczne podatnika ", kTekst);
  b.addLabel("Spoleczne", k3, y, t.spoleczne, kTekst, szer, rep::Alignment::Right);
  y += 18;
  b.addLabel("NInne", 0, y, " Inne przysługujące podatnikowi odliczenia ", kTekst);
  b.addLabel("Inne", k3, y, t.inne, kTekst, szer, rep::Alignment::Right);
  y += 30;
  // The lower table has three amount columns, so they are narrower: they end at 340, 520 and 700,
  // keeping the right edge of the table above.
  const double c2 = 180, c3 = 360, c4 = 540, s2 = 160;
  b.addLabel("NOdliczenia", c2, y, "Odliczenia od przychodu ", kTekst, s2, rep::Alignment::Right);
  b.addLabel("NPodstawa", c3, y, "Podstawa opodatkowania ", kTekst, s2, rep::Alignment::Right);
  b.addLabel("NPodstawa2", c3, y + 14, "(kwota przychodu po zaokrągleniu) ",
             rep::Font::points("Arial", 7), s2, rep::Alignment::Right);
  b.addLabel("NPodatek", c4, y, "Kwota podatku ", kTekst, s2, rep::Alignment::Right);
  // The step is 34, not the 20 of the first table, because the small second caption line sits 14
  // lower.
  y += 34;
  b.addRule(y - 2);
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    b.addLabel("Stawka2" + n, k1, y, t.stawki[i], kTekst);
    b.addLabel("Odliczenie" + n, c2, y, t.odliczenia[i], kTekst, s2, rep::Alignment::Right);
    b.addLabel("Podstawa" + n, c3, y, t.podstawy[i], kTekst, s2, rep::Alignment::Right);
    b.addLabel("Podatek" + n, c4, y, t.podatki[i], kTekst, s2, rep::Alignment::Right);
    y += 18;
  }
  b.addRule(y);
  y += 4;
  b.addLabel("OdliczenieRazem", c2, y, t.odliczenieRazem, kKwota, s2, rep::Alignment::Right);
  b.addLabel("PodstawaRazem", c3, y, t.podstawaRazem, kKwota, s2, rep::Alignment::Right);
  b.addLabel("PodatekRazem", c4, y, t.podatekRazem, kKwota, s2, rep::Alignment::Right);
  y += 36;
  b.addLabel("NZdrowotne", 0, y, " Składka na ubezpieczenie zdrowotne podatnika ", kTekst);
  b.addLabel("Zdrowotne", k3, y, t.zdrowotne, kTekst, szer, rep::Alignment::Right);
  y += 30;
  b.addLabel("NDoZaplaty", 0, y,
             "Kwota podatku dochodowego podlegająca wpłacie do Urzędu Skarbowego ", kKwota);
  // With the steps above, this last line lies at 528 in a band 900 high.
  b.addLabel("DoZaplaty", k3, y, t.doZaplaty, kTytul, szer, rep::Alignment::Right);
}
