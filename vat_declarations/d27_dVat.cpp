/*
 * Draws one sheet of the statement as a printed form, using absolute coordinates inside two bands
 * 1060 high: the Title band is page one, the Summary band page two. The small helpers draw section
 * headings, column captions and row slots, and the constructor calls them from top to bottom.
 * Header values are read by field name from `n`, rows come as pointers from the lists in `a`.
 * Slots beyond the end of a list are still drawn, without values, so the layout stays the same for
 * a short statement.
 */
#include "vat_declarations/d27_dVat.h"

#include "data/pomocnicze.h"
#include "kits/formularz_urzedowy.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

using F = FormularzUrzedowy;
// Full width of the form; boxes standing side by side must add up to it, as in 280 + 250 + 196 =
// 726 or 3 * 242 = 726.
constexpr double kSzerokoscD27DVat = 726;
constexpr double kWiersz = 30;

// Trimming drops blanks that the spaced mask may leave before a small amount, so the right
// alignment of the label alone decides where the digits stand.
std::string kwotaD27DVat(core::Currency k) {
  return core::trim(core::formatFloat("### ### ##0.00", k));
}

void naglowek(F& f, double y, const std::string& tekst) {
  f.ramka(0, y, kSzerokoscD27DVat, 16, true);
  f.tekst({}, 4, y + 1, tekst, F::arial(11, true));
}

// The x positions follow the cells drawn by `slot` (30, 90, 422 and 576), so a column moved there
// has to be moved here too. `nazwa` is a parameter because part C names a buyer and part D a
// recipient of services.
void naglowekKolumn(F& f, double y, const char* nazwa) {
  f.tekst({}, 30, y, "Nastąpiła\nzmiana\ndanych", F::arial(7), 60, rep::Alignment::Center).height =
      30;
  f.tekst({}, 92, y, nazwa, F::arial(8), 330, rep::Alignment::Center);
  rep::Label& nip = f.tekst({}, 424, y, "Numer identyfikacji podatkowej (NIP) nabywcy", F::arial(8),
                            150, rep::Alignment::Center);
  nip.height = 30;
  nip.wordWrap = true;
  f.tekst({}, 576, y, "Kwota transakcji w zł, gr", F::arial(8), 150, rep::Alignment::Center);
}

// Slot `n` of a part ("C" or "D") with its four cells a..d.
void slot(F& f, const std::string& czesc, int n, double y, const TPozycjaVat27* w) {
  // The prefix makes label names distinct per slot: slot 20 of part C gets "C20_a" to "C20_d".
  const std::string p = czesc + std::to_string(n) + "_";
  f.ramka(0, y, kSzerokoscD27DVat, kWiersz);
  f.tekst({}, 2, y + 8, std::to_string(n) + ".", F::arial(9), 26);
  f.ramka(30, y + 4, 22, 22);
  f.tekst({}, 54, y + 8, "Tak", F::arial(8));
  f.ramka(90, y, 332, kWiersz);
  f.ramka(422, y, 154, kWiersz);
  // A null `w` means an unused slot: frames, number and "Tak" are already drawn, and just the four
  // values are left out.
  if (!w) return;
  f.tekst(p + "a", 30, y + 5, w->zmianaDan0, F::arial(13, true), 22, rep::Alignment::Center);
  f.tekst(p + "b", 94, y + 6, w->nazwaNab0, F::arial(10), 326);
  f.tekst(p + "c", 426, y + 6, w->vatNrNip0, F::arial(12), 148);
  f.tekst(p + "d", 580, y + 6, kwotaD27DVat(w->kwotaTra0), F::times(16), 140,
          rep::Alignment::Right);
}

}  // namespace

TInformacjaVat27_WydrukPoltax::TInformacjaVat27_WydrukPoltax(const TNaglowekVat27& n,
                                                             const ArkuszVat27& a) {
  rep::Report& r = QuickRep1;
  r.title = "Informacja VAT-27";
  r.page.leftMargin = 9;
  r.page.topMargin = 5;
  r.page.rightMargin = 9;
  r.page.bottomMargin = 5;
  // No data set is attached to the report here and the whole form sits in the Title and Summary
  // bands, so it has to print without rows.
  r.printIfEmpty = true;

  F f(r.addBand(rep::BandType::Title, 1060));
  f.tekst({}, 0, 0, "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD.", F::arial(8));
  f.pole(0, 16, 280, 46, "1. Identyfikator podatkowy NIP podatnika");
  // The editor lets this field hold 13 characters while there are ten boxes, so the number passes
  // through `tylkoCyfry` before it is spread over them.
  f.kratki("Nip", 40, 34, 10, tylkoCyfry(n.tekst("VAT_NR_NIP")), F::arial(16, true));
  f.pole(280, 16, 250, 46, "2. Nr dokumentu", true);
  f.pole(530, 16, 196, 46, "3. Status", true);
  f.tekst("Nazwa", 0, 68, "VAT-27", F::arial(20, true));
  f.tekst({}, 110, 70, "INFORMACJA PODSUMOWUJĄCA W OBROCIE KRAJOWYM", F::arial(12, true));
  f.pole(0, 100, 240, 46, "4. Miesiąc / Kwartał");
  // VAT_MIESIA holds either a month or a quarter, and `kwartalna` decides which. The other set of
  // boxes gets an empty text. The quarter has a single box, so it is trimmed: " 3" must become
  // "3".
  const bool k = n.kwartalna();
  const std::string okres = n.tekst("VAT_MIESIA");
  f.kratki("Miesiac", 20, 118, 2, k ? "" : okres, F::arial(16, true));
  f.kratki("Kwartal", 120, 118, 1, k ? core::trim(okres) : "", F::arial(16, true));
  f.pole(240, 100, 200, 46, "5. Rok");
  f.kratki("Rok", 260, 118, 4, n.tekst("VAT_ROK"), F::arial(16, true));
  f.pole(440, 100, 286, 46, "6. Numer załącznika");
  f.tekst("Zalacznik", 470, 118, std::to_string(a.numer) + " / " + std::to_string(a.arkuszy),
          F::arial(16, true), 200);
  naglowek(f, 150, "A. MIEJSCE SKŁADANIA INFORMACJI");
  f.pole(0, 166, kSzerokoscD27DVat, 36, "7. Urząd skarbowy, do którego adresowana jest informacja");
  f.tekst("NazwaUrzad", 20, 180, n.tekst("NAZWAURZAD"), F::times(16, false, true), 700);
  f.pole(0, 202, kSzerokoscD27DVat, 26, "8. Cel złożenia formularza");
  // One flag drives both marks, so exactly one of the two boxes carries an X.
  const bool pierwsze = !n.korekta();
  f.znak("Cel1", 250, 208, pierwsze ? "X" : "", "1. złożenie informacji");
  f.znak("Cel2", 450, 208, pierwsze ? "" : "X", "2. korekta informacji");
  naglowek(f, 232, "B. DANE IDENTYFIKACYJNE PODATNIKA");
  f.pole(0, 248, kSzerokoscD27DVat, 26, "9. Rodzaj podatnika");
  // Only "1" counts as a taxpayer who is not a natural person; another value, or an empty field,
  // marks the second box.
  const bool firma = core::trim(n.tekst("PODATNIK")) == "1";
  f.znak("Rodzaj1", 150, 254, firma ? "X" : "", "1. podatnik niebędący osobą fizyczną");
  f.znak("Rodzaj2", 450, 254, firma ? "" : "X", "2. osoba fizyczna");
  f.pole(0, 274, kSzerokoscD27DVat, 40, "10. Nazwa pełna * / Nazwisko, pierwsze imię **");
  f.tekst("PelnaNazwa", 20, 290, n.tekst("PELNANAZWA"), F::times(15, false, true), 420);
  f.tekst("Nazwisko", 450, 290, core::trim(n.tekst("NAZWISKO") + " " + n.tekst("IMIE")),
          F::times(15, false, true), 270);
  naglowek(f, 318,
           "C. INFORMACJA O DOSTAWACH TOWARÓW, O KTÓRYCH MOWA W ART. 17 UST. 1 PKT 7 USTAWY");
  naglowekKolumn(f, 336, "Nazwa lub nazwisko i imię nabywcy");
  // Slot 1 starts at 370 and slot 19 at 370 + 30 * 18 = 910, ending at 940, clear of the footer at
  // 1040. Slot `s` shows element `s - 1`.
  for (int s = 1; s <= 19; ++s)
    slot(f, "C", s, 370 + kWiersz * (s - 1),
         s <= static_cast<int>(a.c.size()) ? a.c[s - 1] : nullptr);
  f.tekst("Formularz", 0, 1040, "VAT-27(1)", F::arial(12, true));
  f.tekst("Strona", kSzerokoscD27DVat - 40, 1040, "1/2", F::arial(11, true));

  F f2(r.addBand(rep::BandType::Summary, 1060));
  // Numbering goes on from page one while y starts again at 0 in the new band: slot 20 shows
  // `a.c[19]` at the top, and slot 30 ends at 330, where the total follows.
  for (int s = 20; s <= 30; ++s)
    slot(f2, "C", s, kWiersz * (s - 20), s <= static_cast<int>(a.c.size()) ? a.c[s - 1] : nullptr);
  double y = kWiersz * 11;
  f2.pole(422, y, 304, kWiersz, "11. Razem");
  // The total comes from the header, not from the rows of this sheet, because the rows of a
  // statement can be spread over several sheets. Without `zSumami` the box stays blank.
  f2.tekst("RazemC", 580, y + 8, a.zSumami ? kwotaD27DVat(n.kwota("RAZEM_TABC")) : "",
           F::times(16, true), 140, rep::Alignment::Right);
  y += kWiersz + 6;
  naglowek(f2, y,
           "D. INFORMACJA O ŚWIADCZONYCH USŁUGACH, O KTÓRYCH MOWA W ART. 17 UST. 1 PKT 8 USTAWY");
  naglowekKolumn(f2, y + 18, "Nazwa lub nazwisko i imię usługobiorcy");
  // Leaves room for the heading (16 high) and for the captions, which start at 18 and are 30 high.
  y += 52;
  for (int s = 1; s <= 10; ++s)
    slot(f2, "D", s, y + kWiersz * (s - 1),
         s <= static_cast<int>(a.d.size()) ? a.d[s - 1] : nullptr);
  y += kWiersz * 10;
  f2.pole(422, y, 304, kWiersz, "12. Razem");
  f2.tekst("RazemD", 580, y + 8, a.zSumami ? kwotaD27DVat(n.kwota("RAZEM_TABD")) : "",
           F::times(16, true), 140, rep::Alignment::Right);
  y += kWiersz + 6;
  naglowek(f2, y, "E. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA");
  y += 18;
  f2.pole(0, y, 363, 36, "13. Imię");
  f2.tekst("H_IMIE", 20, y + 14, n.tekst("H_IMIE"), F::times(16, false, true), 330);
  f2.pole(363, y, 363, 36, "14. Nazwisko");
  f2.tekst("H_NAZWISKO", 383, y + 14, n.tekst("H_NAZWISKO"), F::times(16, false, true), 330);
  y += 36;
  f2.pole(0, y, 242, 40, "15. Telefon kontaktowy");
  f2.tekst("H_TELEFON", 20, y + 16, n.tekst("H_TELEFON"), F::times(16, false, true), 210);
  f2.pole(242, y, 242, 40, "16. Data wypełnienia (dzień-miesiąc-rok)");
  // A default date stands for a field not filled in and prints as blank.
  const core::Date data = n.data("WYPELNIONO");
  f2.tekst("WYPELNIONO", 262, y + 16, data == core::Date{} ? "" : data.toString(),
           F::times(16, true), 210);
  f2.pole(484, y, 242, 40, "17. Podpis");
  y += 44;
  naglowek(f2, y, "F. ADNOTACJE URZĘDU SKARBOWEGO");
  f2.pole(0, y + 16, kSzerokoscD27DVat, 44, "18. Uwagi urzędu skarbowego", true);
  y += 64;
  f2.tekst({}, 0, y, "Pouczenie", F::arial(10, true), kSzerokoscD27DVat, rep::Alignment::Center);
  rep::Label& p = f2.tekst("Pouczenie", 0, y + 16,
                           "Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność "
                           "przewidziana w Kodeksie karnym skarbowym.",
                           F::arial(8), kSzerokoscD27DVat);
  p.wordWrap = true;
  f2.tekst("Formularz", 0, 1040, "VAT-27(1)", F::arial(12, true));
  f2.tekst("Strona", kSzerokoscD27DVat - 40, 1040, "2/2", F::arial(11, true));
}
