/*
 * Splits the VAT-ZD items into sheets of eight and prints them on a two-page form that is built
 * once and refilled for each sheet. arkuszeVatZD makes the sheets; the constructor draws the
 * frames, fills in the taxpayer's data and keeps pointers to the labels that change.
 * wypelnijArkusz then puts one sheet into those labels, so the report has to be printed or copied
 * before the next sheet is filled in.
 */
#include "vat_declarations/dV7_dVzd.h"

#include "kits/formularz_urzedowy.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

using F = FormularzUrzedowy;

// The spaces in the pattern separate thousands and can remain as blanks in front of a small
// amount; trimming them keeps the right-aligned text clean. Two decimals are always written, also
// for zero.
std::string kwotaDV7DVzd(core::Currency k) {
  return core::trim(core::formatFloat("### ### ##0.00", k));
}

// An unset date prints as an empty cell.
std::string data(core::Date d) {
  return d == core::Date{} ? std::string() : d.toString();
}

}  // namespace

// Without saWiersze there are no sheets at all. Otherwise the items are cut into groups of eight
// numbered from 1: 17 items give sheets of 8, 8 and 1, while exactly 8 give one sheet and no empty
// second one.
std::vector<ArkuszVatZD> arkuszeVatZD(const ZestawienieVatZD& z) {
  std::vector<ArkuszVatZD> arkusze;
  if (!z.saWiersze) return arkusze;
  // The second condition lets the loop run once even when pozycje is empty, so saWiersze with no
  // items still yields one blank sheet for the totals.
  for (std::size_t i = 0; i < z.pozycje.size() || arkusze.empty(); i += 8) {
    ArkuszVatZD a;
    a.numer = static_cast<int>(arkusze.size()) + 1;
    for (std::size_t j = i; j < z.pozycje.size() && j < i + 8; ++j)
      a.pozycje.push_back(z.pozycje[j]);
    arkusze.push_back(std::move(a));
  }
  // The totals go on the last sheet alone. back() is valid because the loop has made at least one
  // sheet.
  arkusze.back().zSumami = true;
  return arkusze;
}

TDeklaracja_VatZD_WydrukPoltax::TDeklaracja_VatZD_WydrukPoltax(db::DataSet& d) {
  rep::Report& r = QuickRep1;
  r.title = "Zawiadomienie VAT-ZD";
  r.page.leftMargin = 8;
  r.page.topMargin = 4;
  r.page.rightMargin = 9;
  r.page.bottomMargin = 5;
  r.printIfEmpty = true;
  auto pole = [&d](const char* n) { return d.fieldByName(n).asString(); };

  rep::Band& p1 = r.addBand(rep::BandType::Title, 1050);
  p1.width = 756;
  p1.orientation = rep::Orientation::Portrait;
  F f(p1);
  f.tekst("POLTAX", 0, 0, "POLTAX", F::arial(9, true));
  f.tekst({}, 60, 0,
          "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, "
          "KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI",
          F::arial(8), 690);
  f.pole(0, 16, 320, 44, "1. Identyfikator podatkowy NIP podatnika (wierzyciela)");
  f.kratki("Nip", 8, 32, 13, pole("P_NIP"), F::arial(16, true));
  f.pole(320, 16, 200, 44, "2. Nr dokumentu", true);
  f.pole(520, 16, 236, 44, "3. Status", true);
  f.tekst("Nazwa", 0, 70, "VAT-ZD", F::arial(20, true));
  f.tekst({}, 110, 66, "ZAWIADOMIENIE O SKORYGOWANIU PODSTAWY OPODATKOWANIA", F::arial(12, true));
  f.tekst({}, 110, 82, "ORAZ KWOTY PODATKU NALEŻNEGO", F::arial(12, true));
  f.pole(0, 110, 150, 44, "4. Miesiąc");
  f.kratki("Miesiac", 20, 126, 2, pole("D_MIESIAC"), F::arial(16, true));
  f.pole(150, 110, 150, 44, "5. Kwartał");
  f.kratki("Kwartal", 170, 126, 1, pole("D_KWARTAL"), F::arial(16, true));
  f.pole(300, 110, 200, 44, "6. Rok");
  f.kratki("Rok", 320, 126, 4, pole("D_ROK"), F::arial(16, true));
  f.pole(600, 160, 156, 44, "7. Nr załącznika");
  // Created empty and kept by pointer, since the attachment number differs from sheet to sheet
  // while the rest of this page stays the same.
  numer_ = &f.tekst("NrZalacznika", 651, 181, "", F::arial(16, true));
  f.ramka(0, 220, 756, 16, true);
  f.tekst({}, 4, 221, "A. DANE IDENTYFIKACYJNE PODATNIKA (WIERZYCIELA)", F::arial(11, true));
  f.pole(0, 236, 756, 26, "8. Rodzaj podatnika");
  f.znak("Rodzaj1", 200, 242, pole("D_Rodzaj1"), "1. podatnik niebędący osobą fizyczną");
  f.znak("Rodzaj2", 500, 242, pole("D_Rodzaj2"), "2. osoba fizyczna");
  f.pole(0, 262, 756, 34, "9. Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia **");
  f.dwaTeksty("Nazwa1", "Nazwa2", 55, 399, 276, 752, pole("D_Nazwa1"), pole("D_Nazwa2"),
              F::times(16, false, true));
  f.tekst("Stopka", 0, 1026, "VAT-ZD(1)   1/2", F::arial(11, true));

  // The second page lies on its side, so its width and height are set apart from those of the
  // first.
  rep::Band& p2 = r.addBand(rep::BandType::Summary, 756);
  p2.width = 1055;
  p2.orientation = rep::Orientation::Landscape;
  p2.forceNewPage = true;
  F g(p2);
  g.ramka(0, 0, 1055, 36, true);
  g.tekst({}, 4, 2,
          "B. DANE IDENTYFIKACYJNE DŁUŻNIKA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY "
          "OPODATKOWANIA ORAZ PODATKU NALEŻNEGO",
          F::arial(11, true), 1040)
      .wordWrap = true;
  struct Kolumna {
    double x, w;
    const char* opis;
  };
  // The columns adjoin: each x is the previous x plus its width, and the last ends at 894 + 161 =
  // 1055, the width of the band. Changing one width means moving all columns to its right.
  const Kolumna kolumny[] = {{0, 40, "a. Lp."},
                             {40, 272, "b. Nazwa podatnika (dłużnika)"},
                             {312, 120, "c. Identyfikator podatkowy NIP podatnika (dłużnika)"},
                             {432, 163, "d. Nr faktury / Data wystawienia faktury"},
                             {595, 147, "e. Data upływu terminu płatności"},
                             {742, 152, "f. Kwota korekty podstawy opodatkowania (zł, gr)"},
                             {894, 161, "g. Kwota korekty podatku należnego (zł, gr)"}};
  for (const Kolumna& k : kolumny) {
    g.ramka(k.x, 40, k.w, 100);
    rep::Label& naglowek = g.tekst({}, k.x + 2, 44, k.opis, F::arial(10), k.w - 4);
    naglowek.wordWrap = true;
    naglowek.height = 92;
  }
  rep::Font kursywa = F::arial(11);
  kursywa.italic = true;
  // Eight rows, the same number arkuszeVatZD puts on a sheet; the two have to change together.
  // Frames start at 142 and the last ends at 590, just above the totals at 594. The printed number
  // is the row's place on the sheet, so the ninth item shows as 1. on the second sheet.
  for (int s = 0; s < 8; ++s) {
    const double y = 146 + 56.0 * s;
    for (const Kolumna& k : kolumny) g.ramka(k.x, y - 4, k.w, 56);
    g.tekst({}, 4, y, std::to_string(s + 1) + ".", F::arial(11), 32, rep::Alignment::Center);
    const std::string n = std::to_string(s + 1);
    auto& c = komorki_[s];
    // Each text keeps within its column: a long name prints smaller, never over the NIP.
    const auto wKolumnie = [&](const char* nazwa, int kolumna, double dy) {
      const Kolumna& k = kolumny[kolumna];
      return &g.tekst(nazwa + n, k.x + 3, y + dy, "", kursywa, k.w - 6);
    };
    // The index of each cell is a contract with wypelnijWierszeVatZD, which fills them by the same
    // numbers. Name and address share one column, as do invoice number and issue date, the second
    // text 14 units lower.
    c[0] = wKolumnie("ZD_Nazwa", 1, 0);
    c[1] = wKolumnie("ZD_Adres", 1, 14);
    c[2] = wKolumnie("ZD_Nip", 2, 0);
    c[3] = wKolumnie("ZD_Faktura", 3, 0);
    c[4] = wKolumnie("ZD_Wystawiono", 3, 14);
    c[5] = wKolumnie("ZD_Platnosc", 4, 0);
    c[6] = &g.tekst("ZD_Netto" + n, 745, y, "", F::times(16), 138, rep::Alignment::Right);
    c[7] = &g.tekst("ZD_Vat" + n, 897, y, "", F::times(16), 138, rep::Alignment::Right);
  }
  g.ramka(595, 594, 147, 30);
  g.tekst({}, 598, 598, "Ogółem kwoty", F::arial(10, true));
  g.pole(742, 594, 152, 30, "10.");
  g.pole(894, 594, 161, 30, "11.");
  // Same x and width as the amounts in the rows, so the totals line up under their columns.
  suma10_ = &g.tekst("Poz10", 745, 598, "", F::times(16), 138, rep::Alignment::Right);
  suma11_ = &g.tekst("Poz11", 897, 598, "", F::times(16), 138, rep::Alignment::Right);
  g.tekst({}, 742, 626, "Suma kwot z kol. f i g.", F::arial(9));
  g.tekst("Stopka", 0, 732, "VAT-ZD(1)   2/2", F::arial(11, true));
}

void TDeklaracja_VatZD_WydrukPoltax::wyczyscWierszeVatZD() {
  for (auto& wiersz : komorki_)
    for (rep::Label* l : wiersz) l->caption.clear();
  suma10_->caption.clear();
  suma11_->caption.clear();
}

// slot counts from 1 to 8. Slot 0 turns into a huge index after the cast, and at() throws for it
// as it does for a slot past the last row.
void TDeklaracja_VatZD_WydrukPoltax::wypelnijWierszeVatZD(int slot, const PozycjaVatZD& p) {
  auto& c = komorki_.at(static_cast<std::size_t>(slot - 1));
  c[0]->caption = p.kontrahent;
  c[1]->caption = p.adres;
  c[2]->caption = p.nrNip;
  c[3]->caption = p.nrFaktury;
  c[4]->caption = data(p.wystawiono);
  c[5]->caption = data(p.platnosc);
  c[6]->caption = kwotaDV7DVzd(p.netto);
  c[7]->caption = kwotaDV7DVzd(p.vat);
}

void TDeklaracja_VatZD_WydrukPoltax::ustawNumerZalacznika(int n) {
  numer_->caption = std::to_string(n);
}

void TDeklaracja_VatZD_WydrukPoltax::ustawSumy(core::Currency netto, core::Currency vat) {
  suma10_->caption = kwotaDV7DVzd(netto);
  suma11_->caption = kwotaDV7DVzd(vat);
}

void TDeklaracja_VatZD_WydrukPoltax::wypelnijArkusz(const ArkuszVatZD& a,
                                                    const ZestawienieVatZD& z) {
  // Clearing comes first because the labels still hold the previous sheet: with 17 items, the
  // single row of sheet 3 would otherwise be followed by rows 2 to 8 of sheet 2. It also removes
  // totals left from a last sheet printed earlier.
  wyczyscWierszeVatZD();
  ustawNumerZalacznika(a.numer);
  for (std::size_t i = 0; i < a.pozycje.size(); ++i)
    wypelnijWierszeVatZD(static_cast<int>(i) + 1, a.pozycje[i]);
  // The sums are those of the whole statement, not of this sheet, which is why the other sheets
  // leave both boxes empty.
  if (a.zSumami) ustawSumy(z.sumaNetto, z.sumaVat);
}
