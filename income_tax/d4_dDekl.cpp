/*
 * Draws the simplified one-page PIT-4 printout into QuickRep1 as the object is constructed.
 * Everything sits on one page-high Title band: a fixed heading with the payer, then eight source
 * rows, their total and ten amounts placed by a running y. Column names are composed from the loop
 * numbers, so the order of the two caption arrays decides which text stands beside which value.
 * Nothing is calculated here; totals are printed as stored in the row.
 */
#include "income_tax/d4_dDekl.h"

#include "income_tax/formularz_pit.h"
#include "kits/formularz_urzedowy.h"
#include "platform/core/text.h"

namespace {

using F = FormularzUrzedowy;

// Entry n - 1 describes the columns that start with Cn_, so entries cannot be reordered without
// relabelling the amounts.
const char* const kZrodla[] = {
    "1. Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego ",
    "2. Dniówki obrachunkowe i udziały w dochodzie spółdzielni rolniczej ",
    "3. Emerytury - renty krajowe oraz inne świadczenia ",
    "4. Emerytury - renty zagraniczne",
    "5. Zasiłki pieniężne z ubezpieczenia społecznego ",
    "6. Należności za pracę przypadające tymczasowo aresztowanym ",
    "7. Świadczenia wypłacone z Funduszu Pracy oraz z FGŚP ",
    "8. Inne przychody"};

// Ten captions for CKwota_001 to CKwota_010, in that order. Adjacent literals with no comma
// between them form one caption, so a lost comma would shift all later captions by one.
const char* const kKwoty[] = {
    "Kwota zaliczek, których pobór został ograniczony na podstawie art.32 ust.2 ustawy",
    "Kwota przypadająca do pobrania w związku z ograniczeniem poboru zaliczek w poprzednich "
    "miesiącach,",
    "Kwota dodatkowo pobranego podatku wynikającego z rozliczenia za rok ubiegły",
    "Zaliczenie nadpłaty wynikającej z rozliczenia za rok ubiegły",
    "Zwrot nadpłaty w gotówce, wynikającej z rozliczenia za rok ubiegły",
    "Kwota pobranego podatku, przekazana na PFRON oraz zakładowy fundusz rehabilitacji osób "
    "niepełnosprawnych ",
    "Kwota pobranych zaliczek na podatek dochodowy od wypłat z tytułu działalności określonej "
    "w art.13, art.18.",
    "Kwota pobranego podatku do przekazania do urzędu skarbowego",
    "Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku dochodowego ",
    "Kwota do wpłaty "};

}  // namespace

TWydrukDekPit4_0::TWydrukDekPit4_0(const WierszDeklaracji& d) {
  rep::Report& r = QuickRep1;
  formularz_pit::przygotujRaport(r, "PIT-4, informacja", strony_);
  F s(r.addBand(rep::BandType::Title, formularz_pit::kWysokoscStrony));
  const double W = formularz_pit::kSzerokosc;
  // Formats an amount column with the given pattern. In the usual reading of such patterns 0.00
  // keeps both decimals and 0.## shows them only when they are not zero, so 1250 ends in .00 only
  // with the first.
  auto k = [&](const std::string& pole, const char* wzor) {
    return kwotaWgWzoru(wzor, d.kwota(pole));
  };
  rep::Label& t = s.tekst({}, 0, 0,
                          "INFORMACJA DO DEKLARACJI   PIT-4  NA ZALICZKĘ MIESIĘCZNĄ NA PODATEK "
                          "DOCHODOWY ",
                          F::arial(12, true), W);
  // tekst returns a reference to the label already on the band, so wrapping and height can still
  // be set. The 36 units end just above the next line at 40.
  t.wordWrap = true;
  t.height = 36;
  s.tekst("DawcaNIP", 0, 40, d.tekst("DawcaNIP"), F::arial(11, true), 200);
  s.tekst("Okres", 220, 40,
          " W MIESIĄCU : " + d.tekst("LpMiesiac") + " / " + d.tekst("LpRok"), F::arial(11, true),
          300);
  s.tekst({}, 0, 70, "A. MIEJSCE SKŁADANIA DEKLARACJI", F::arial(10, true), W);
  s.tekst("NazUrzedu", 10, 86, d.tekst("NazUrzedu"), F::arial(10), W - 10);
  s.tekst({}, 0, 110, "B. DANE PŁATNIKA", F::arial(10, true), W);
  s.tekst("D_Nazwa1", 10, 126, d.tekst("D_Nazwa1"), F::arial(10), W - 10);
  s.tekst("D_Nazwa2", 10, 142, d.tekst("D_Nazwa2"), F::arial(10), W - 10);
  s.tekst("Miejscowosc", 10, 158, d.tekst("DawcaKodPo") + " " + d.tekst("DawcMiejsc"),
          F::arial(10), W - 10);
  // The spaces are added whatever the fields contain, so an empty flat number simply leaves a
  // trailing space.
  s.tekst("Ulica", 10, 174,
          d.tekst("DawcaUlica") + " " + d.tekst("DawcNrDomu") + " " + d.tekst("DawcaLokal"),
          F::arial(10), W - 10);
  s.tekst({}, 0, 200, "C. OBLICZENIE POBRANEGO PODATKU", F::arial(10, true), W);
  s.tekst({}, 400, 216, "Liczba\npodatników", F::arial(8, true), 80, rep::Alignment::Center)
      .height = 26;
  s.tekst({}, 480, 216, "Suma wypłat", F::arial(8, true), 120, rep::Alignment::Right);
  s.tekst({}, 600, 216, "Należne zaliczki", F::arial(8, true), 126, rep::Alignment::Right);
  double y = 246;
  // For n = 3 the caption is kZrodla[2], the columns are C3_PLiczba, C3_Wyplaty and C3_Zalicki,
  // and the row starts at 246 + 2 * 20 = 286.
  for (int n = 1; n <= 8; ++n) {
    const std::string c = "C" + std::to_string(n);
    s.ramka(0, y, W, 20);
    s.tekst({}, 4, y + 3, kZrodla[n - 1], F::arial(9), 396);
    // A count that is missing from the row prints as 0.
    s.tekst(c + "_PLiczba", 400, y + 3, std::to_string(d.liczba(c + "_PLiczba").value_or(0)),
            F::arial(9), 80, rep::Alignment::Center);
    s.tekst(c + "_Wyplaty", 480, y + 3, k(c + "_Wyplaty", "### ### ##0.00"), F::arial(9), 116,
            rep::Alignment::Right);
    s.tekst(c + "_Zalicki", 600, y + 3, k(c + "_Zalicki", "### ### ##0.##"), F::arial(9), 122,
            rep::Alignment::Right);
    y += 20;
  }
  // After eight rows y is 406. Only the advances have a total, taken from C1do8Razem.
  s.tekst({}, 4, y + 3, "Suma kwot z wierszy od 1 do 8.", F::arial(9, true), 500);
  s.tekst("C1do8Razem", 600, y + 3, k("C1do8Razem", "### ### ##0.##"), F::arial(9, true), 122,
          rep::Alignment::Right);
  y += 34;
  for (int n = 1; n <= 10; ++n) {
    // Pads the number to three digits: 1 gives CKwota_001 and 10 gives CKwota_010.
    const std::string p = "CKwota_" + std::string(n < 10 ? "00" : "0") + std::to_string(n);
    // Selects the amounts printed with the two-decimal pattern; the others use the shorter one.
    const bool grosze = n == 3 || n == 4 || n == 5 || n == 8 || n == 10;
    s.ramka(0, y, W, 26);
    rep::Label& o = s.tekst({}, 4, y + 2, kKwoty[n - 1], F::arial(8), 560);
    o.wordWrap = true;
    o.height = 24;
    s.tekst(p, 580, y + 6, k(p, grosze ? "### ### ##0.00" : "### ### ##0.##"),
            F::arial(10, n == 10), 142, rep::Alignment::Right);
    y += 26;
  }
  // The ten boxes take 260 units from 440, so y is 700 here and the signature lines fall at 760
  // and 772.
  s.tekst({}, 420, y + 60, "Podpis i pieczęć osoby odpowiedzialnej", F::arial(8), 300,
          rep::Alignment::Center);
  s.tekst({}, 420, y + 72, "za obliczenie i pobranie podatku", F::arial(8), 300,
          rep::Alignment::Center);
}
