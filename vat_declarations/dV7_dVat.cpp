/*
 * Draws the complete VAT-7 or VAT-7K form, frames and captions included, and fills it from the
 * current record. One flag, read from DeklaVat7K, switches the title, legal basis, period box and
 * footer between the two variants, while the numbered positions are the same for both. The
 * constructor works down each page with a running y: it takes rows from small tables, passes them
 * to RysunekDV7DVat, which draws the frame and the amount, and then steps y by the height used.
 * Inserting a row therefore moves whatever follows it on that page, except the footer, which has a
 * fixed place.
 */
#include "vat_declarations/dV7_dVat.h"

#include "data/pomocnicze.h"
#include "kits/formularz_urzedowy.h"
#include "platform/core/text.h"
#include "vat_declarations/deklaracja_vat7.h"

namespace {

using F = FormularzUrzedowy;
// Full width of the form. Boxes set side by side have to add up to it, as 300 + 200 + 226 do in
// the top row and 242 three times in the signature row.
constexpr double kSzerokosc = 726;
// Where the amounts start in the base and tax columns. pozycja draws its box 4 units further left
// and 129 wide, so the boxes span 397 to 526 and 589 to 718, both inside the form's width.
constexpr double kPodstawaDVat = 401, kPodatekDVat = 593;
constexpr double kWierszDV7DVat = 26;

// How an amount becomes text: A and B pass the currency value through kwotaRegulyA or
// kwotaRegulyB, C prints what the field itself displays. wiersz takes A unless told otherwise; the
// totals 39, 40 and 49 use C, and section E chooses for each row.
enum class Regula { A, B, C };

// Ties the drawing kit of one page to the record. It doesn't remember how far down the page the
// drawing has come: the caller passes y each time and has to advance it.
struct RysunekDV7DVat {
  F f;
  db::DataSet& d;

  std::string pole(const char* n) const { return d.fieldByName(n).asString(); }
  std::string kwota(const char* n, Regula r) const {
    db::Field& p = d.fieldByName(n);
    if (r == Regula::C) return p.displayText();
    return r == Regula::A ? kwotaRegulyA(p.asCurrency()) : kwotaRegulyB(p.asCurrency());
  }
  void naglowek(double y, const std::string& tekst) {
    f.ramka(0, y, kSzerokosc, 16, true);
    f.tekst({}, 4, y + 1, tekst, F::arial(11, true));
  }
  // A box with its number at kolumna's left edge and the amount of its position inside.
  void pozycja(int numer, double x, double y, Regula r) {
    f.pole(x - 4, y, 129, kWierszDV7DVat, std::to_string(numer) + ".");
    f.kwota("Poz" + std::to_string(numer), x, y + 6, kwota(polePozycjiVat7(numer), r));
  }
  // A row with the positions of its base and its tax; 0 for a column the row has not.
  void wiersz(double y, const std::string& opis, int nrPodstawy, int nrPodatku,
              Regula r = Regula::A) {
    // The description box ends at 395, 2 units before the base box, and is drawn even if the row
    // lacks a column. The height is fixed: a long description wraps inside its label but doesn't
    // make the row taller, so callers can step by kWierszDV7DVat.
    f.pole(0, y, kPodstawaDVat - 6, kWierszDV7DVat, "");
    f.tekst({}, 4, y + 3, opis, F::arial(9), kPodstawaDVat - 14).wordWrap = true;
    // Zero can stand for a missing column because the position numbers on this form start at 10.
    if (nrPodstawy) pozycja(nrPodstawy, kPodstawaDVat, y, r);
    if (nrPodatku) pozycja(nrPodatku, kPodatekDVat, y, r);
  }
  // The page number and "/2" are separate labels 12 units apart that read together as 1/2 or 2/2.
  // The label names repeat on both pages, so a name such as "Strona" does not identify one label
  // in the whole report.
  void stopka(double y, bool k, const char* strona) {
    f.tekst("Formularz", 0, y, k ? "VAT-7K" : "VAT-7", F::arial(14, true));
    f.tekst("Wersja", 70, y + 2, k ? "(10)" : "(16)", F::arial(11));
    f.tekst("Strona", kSzerokosc - 40, y + 2, strona, F::arial(11, true));
    f.tekst("Stron", kSzerokosc - 28, y + 2, "/2", F::arial(11));
  }
};

}  // namespace

TDeklaracja_Vat7_WydrukPoltax::TDeklaracja_Vat7_WydrukPoltax(db::DataSet& d) {
  rep::Report& r = QuickRep1;
  r.title = "Deklaracja VAT-7";
  r.page.leftMargin = 9;
  r.page.topMargin = 5;
  r.page.rightMargin = 9;
  r.page.bottomMargin = 5;
  r.printIfEmpty = true;
  // Exactly "K" makes the form quarterly; any other content, an empty field included, gives the
  // monthly VAT-7.
  const bool k = d.fieldByName("DeklaVat7K").asString() == "K";

  RysunekDV7DVat s{F(r.addBand(rep::BandType::Title, 1062)), d};
  s.f.tekst("POLTAX", 0, 0, "POLTAX", F::arial(9, true));
  s.f.tekst({}, 60, 0,
            "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, "
            "KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI",
            F::arial(8), 666);
  s.f.pole(0, 16, 300, 44, "1. Identyfikator podatkowy NIP podatnika");
  s.f.kratki("Nip", 8, 32, 13, s.pole("P_NIP"), F::arial(16, true));
  // Boxes 2 and 3, like box 74 on the second page, are drawn with the extra true and receive no
  // data from the record.
  s.f.pole(300, 16, 200, 44, "2. Nr dokumentu", true);
  s.f.pole(500, 16, 226, 44, "3. Status", true);
  s.f.tekst("Nazwa", 0, 66, k ? "VAT-7K" : "VAT-7", F::arial(20, true));
  s.f.tekst({}, 90, 70, "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG", F::arial(12, true));
  s.f.pole(450, 62, 110, 40, k ? "4. Kwartał" : "4. Miesiąc");
  // Quarter and month share the same two boxes and the label name "Okres"; a quarter, being one
  // digit, leaves the second box blank.
  if (k)
    s.f.kratki("Okres", 460, 78, 2, s.pole("D_KWARTAL"), F::arial(16, true));
  else
    s.f.kratki("Okres", 460, 78, 2, s.pole("D_MIESIAC"), F::arial(16, true));
  s.f.pole(560, 62, 166, 40, "5. Rok");
  s.f.kratki("Rok", 580, 78, 4, s.pole("D_ROK"), F::arial(16, true));
  s.f.tekst("Podstawa", 0, 106,
            std::string("Podstawa prawna: ") +
                (k ? "Art.99 ust.2 lub 3 ustawy" : "Art.99 ust.1 ustawy") +
                " z dnia 11 marca 2004 r. o podatku od towarów i usług, zwanej dalej „ustawą”.",
            F::arial(9), kSzerokosc);
  s.f.tekst("Skladajacy", 0, 120,
            k ? "Składający: Mali podatnicy, o których mowa w art.2 pkt 25 ustawy, obowiązani "
                "do składania deklaracji za okresy kwartalne, zgodnie z art.99 ust.2 lub 3 "
                "ustawy."
              : "Składający: Podatnicy, o których mowa w art.15 ustawy, obowiązani do składania "
                "deklaracji za okresy miesięczne zgodnie z art. 99 ust. 1 ustawy.",
            F::arial(9), kSzerokosc);
  s.naglowek(138, "A. MIEJSCE I CEL SKŁADANIA DEKLARACJI");
  s.f.pole(0, 154, kSzerokosc, 34, "6. Urząd skarbowy, do którego adresowana jest deklaracja");
  s.f.tekst("Urzad", 20, 168, s.pole("US_Nazwa0"), F::times(16, false, true), 700);
  s.f.pole(0, 188, kSzerokosc, 24, "7. Cel złożenia formularza");
  s.f.znak("CelZlozeni", 250, 193, s.pole("CelZlozeni"), "1. złożenie deklaracji");
  s.f.znak("CelKorekta", 450, 193, s.pole("CelKorekta"), "2. korekta deklaracji");
  s.naglowek(214, "B. DANE IDENTYFIKACYJNE PODATNIKA");
  s.f.pole(0, 230, kSzerokosc, 24, "8. Rodzaj podatnika");
  s.f.znak("Rodzaj1", 150, 235, s.pole("D_Rodzaj1"), "1. podatnik niebędący osobą fizyczną");
  s.f.znak("Rodzaj2", 450, 235, s.pole("D_Rodzaj2"), "2. osoba fizyczna");
  s.f.pole(0, 254, kSzerokosc, 34,
           "9. Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia **");
  s.f.dwaTeksty("Nazwa1", "Nazwa2", 55, 199, 268, kSzerokosc - 4, s.pole("D_Nazwa1"),
                s.pole("D_Nazwa2"), F::times(16, false, true));
  s.naglowek(292, "C. ROZLICZENIE PODATKU NALEŻNEGO");
  s.f.tekst({}, kPodstawaDVat, 310, "Podstawa opodatkowania w zł", F::arial(9), 121,
            rep::Alignment::Center);
  s.f.tekst({}, kPodatekDVat, 310, "Podatek należny w zł", F::arial(9), 121,
            rep::Alignment::Center);
  // One row of section C: its description, the position number of the base and that of the tax,
  // with 0 where the form has no such box.
  struct W {
    const char* opis;
    int n1;
    int n2;
  };
  // The order here is the order on paper. The numbers select both the printed box number and the
  // field, so they must agree with polePozycjiVat7. Row 18 also names poz.24 in its text, which is
  // the tax position of row 9; renumbering one means editing the other.
  const W sekcjaC[] = {
      {"1. Dostawa towarów oraz świadczenie usług, na terytorium kraju, zwolnione od podatku", 10,
       0},
      {"2. Dostawa towarów oraz świadczenie usług poza terytorium kraju", 11, 0},
      {"2a. w tym świadczenie usług, o których mowa w art.100 ust.1 pkt 4 ustawy", 12, 0},
      {"3. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 0%", 13,
       0},
      {"3a. w tym dostawa towarów, o której mowa w art.129 ustawy", 14, 0},
      {"4. ... opodatkowane stawką 3% albo 5%", 15, 16},
      {"5. ... opodatkowane stawką 7% albo 8%", 17, 18},
      {"6. ... opodatkowane stawką 22% albo 23%", 19, 20},
      {"7. Wewnątrzwspólnotowa dostawa towarów", 21, 0},
      {"8. Eksport towarów", 22, 0},
      {"9. Wewnątrzwspólnotowe nabycie towarów", 23, 24},
      {"10. Import towarów podlegający rozliczeniu zgodnie z art.33a ustawy", 25, 26},
      {"11. Import usług z wyłączeniem usług nabywanych od podatników podatku od wartości "
       "dodanej, do których stosuje się art.28b ustawy",
       27, 28},
      {"12. Import usług nabywanych od podatników podatku od wartości dodanej, do których "
       "stosuje się art.28b ustawy",
       29, 30},
      {"13. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie "
       "z art.17 ust.1 pkt 7 lub 8 ustawy (wypełnia dostawca)",
       31, 0},
      {"14. Dostawa towarów, dla których podatnikiem jest nabywca zgodnie z art.17 ust.1 pkt 5 "
       "ustawy (wypełnia nabywca)",
       32, 33},
      {"15. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie "
       "z art.17 ust.1 pkt 7 lub 8 ustawy (wypełnia nabywca)",
       34, 35},
      {"16. Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa w "
       "art.14 ust.5 ustawy",
       0, 36},
      {"17. Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup kas rejestrujących, o "
       "którym mowa w art.111 ust.6 ustawy",
       0, 37},
      {"18. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, "
       "wykazana w poz.24, podlegająca wpłacie w terminie, o którym mowa w art.103 ust.3, w "
       "związku z ust.4 ustawy",
       0, 38},
  };
  // Twenty rows of 26 take y from 326 to 846, where the total row goes. Section D then starts at
  // 878 and the row of position 41 ends at 938, which leaves 98 units above the footer at 1036.
  // Three more rows would still fit, a fourth would run into the footer.
  double y = 326;
  for (const W& w : sekcjaC) {
    s.wiersz(y, w.opis, w.n1, w.n2);
    y += kWierszDV7DVat;
  }
  s.wiersz(y, "Razem", 39, 40, Regula::C);
  y += kWierszDV7DVat + 6;
  s.naglowek(y, "D. ROZLICZENIE PODATKU NALICZONEGO");
  s.naglowek(y + 16, "D.1. PRZENIESIENIA");
  s.wiersz(y + 34, "Kwota nadwyżki z poprzedniej deklaracji", 0, 41);
  s.stopka(1036, k, "1");

  rep::Band& drugi = r.addBand(rep::BandType::Summary, 1062);
  // Without the forced break the summary band could follow the title band directly instead of
  // opening the second sheet.
  drugi.forceNewPage = true;
  RysunekDV7DVat s2{F(drugi), d};
  s2.f.tekst({}, 0, 0, "POLTAX", F::arial(9, true));
  // y is reused and starts again near the top, since coordinates are relative to the band. s2 must
  // be used from here on; drawing through s would land on the first page.
  y = 20;
  s2.naglowek(y, "D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z UWZGLĘDNIENIEM KOREKT");
  s2.f.tekst({}, kPodstawaDVat, y + 18, "Wartość netto w zł", F::arial(9), 121,
             rep::Alignment::Center);
  s2.f.tekst({}, kPodatekDVat, y + 18, "Podatek naliczony w zł", F::arial(9), 121,
             rep::Alignment::Center);
  y += 34;
  s2.wiersz(y, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych", 42, 43);
  // Here y is advanced inside the call, before the row is drawn, so afterwards it still points to
  // the top of the last row. That is why the next heading adds a full row height plus a gap of 4:
  // rows at 54 and 80, heading at 110.
  s2.wiersz(y += kWierszDV7DVat, "Nabycie towarów i usług pozostałych", 44, 45);
  s2.naglowek(y += kWierszDV7DVat + 4, "D.3. PODATEK NALICZONY - DO ODLICZENIA (w zł)");
  y += 18;
  s2.wiersz(y, "Korekta podatku naliczonego od nabycia środków trwałych", 0, 46);
  s2.wiersz(y += kWierszDV7DVat, "Korekta podatku naliczonego od pozostałych nabyć", 0, 47);
  s2.wiersz(y += kWierszDV7DVat,
            "Korekta podatku naliczonego, o której mowa w art.89b ust.1 ustawy", 0, 48);
  s2.wiersz(y += kWierszDV7DVat, "Razem kwota podatku naliczonego do odliczenia", 0, 49, Regula::C);
  s2.naglowek(y += kWierszDV7DVat + 4,
              "E. OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU (w zł)");
  y += 18;
  // Each row has only a tax-column position, and the rule is part of the table because it differs
  // by row: 53 and 55 use A, the others B. Position 52 is quoted by number in the notice at the
  // foot of the page.
  const std::tuple<const char*, int, Regula> sekcjaE[] = {
      {"Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie "
       "rozliczeniowym",
       50, Regula::B},
      {"Kwota podatku objęta zaniechaniem poboru", 51, Regula::B},
      {"Kwota podatku podlegająca wpłacie do urzędu skarbowego", 52, Regula::B},
      {"Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie "
       "rozliczeniowym",
       53, Regula::A},
      {"Nadwyżka podatku naliczonego nad należnym", 54, Regula::B},
      {"Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", 55, Regula::A},
  };
  for (const auto& [opis, n, regula] : sekcjaE) {
    s2.wiersz(y, opis, 0, n, regula);
    y += kWierszDV7DVat;
  }
  // Positions 56 to 58 share one box instead of having rows of their own, so they are drawn
  // without pozycja: the number goes into the caption and the amount starts 100 units to the right
  // of it, at 120, 360 and 600.
  s2.f.pole(0, y, kSzerokosc, 36, "w tym kwota do zwrotu");
  const std::tuple<int, double, const char*> terminy[] = {{56, 20, "w terminie 25 dni"},
                                                          {57, 260, "w terminie 60 dni"},
                                                          {58, 500, "w terminie 180 dni"}};
  for (const auto& [n, x, opis] : terminy) {
    s2.f.tekst({}, x, y + 12, std::to_string(n) + ". " + opis, F::arial(9));
    s2.f.kwota("Poz" + std::to_string(n), x + 100, y + 12, s2.kwota(polePozycjiVat7(n), Regula::A));
  }
  y += 36;
  s2.wiersz(y, "Kwota do przeniesienia na następny okres rozliczeniowy", 0, 59);
  y += kWierszDV7DVat + 4;
  s2.naglowek(y, "F. INFORMACJE DODATKOWE");
  y += 18;
  s2.f.pole(0, y, kSzerokosc, 40,
            "Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w:");
  const std::tuple<const char*, double, const char*, const char*> art[] = {
      {"Poz60", 10, "Informa_F2", "60. art.119 ustawy"},
      {"Poz61", 190, "Informa_F3", "61. art.120 ust.4 lub 5 ustawy"},
      {"Poz62", 410, "Informa_F4", "62. art.122 ustawy"},
      {"Poz63", 570, "Informa_F5", "63. art.136 ustawy"}};
  for (const auto& [n, x, p, opis] : art) s2.f.znak(n, x, y + 18, s2.pole(p), opis);
  y += 40;
  // Draws a yes/no question and moves y on by its 26 units, which it can do because y is captured
  // by reference. The two marks come from two separate fields and nothing here keeps them from
  // both being set. The order of the calls is thus the order on the form, and callers must not add
  // the row height again.
  auto takNie = [&](const char* n, const char* opis, const char* tak, const char* nie) {
    s2.f.pole(0, y, kSzerokosc, 26, opis);
    s2.f.znak(std::string(n) + "T", 450, y + 6, s2.pole(tak), "1. tak");
    s2.f.znak(std::string(n) + "N", 560, y + 6, s2.pole(nie), "2. nie");
    y += 26;
  };
  takNie("Poz64",
         "64. Podatnik w okresie rozliczeniowym dokonał zwiększenia podatku naliczonego na "
         "podstawie art.89b ust.4 ustawy",
         "D_Nalicz_T", "D_Nalicz_N");
  takNie("Poz65", "65. Wniosek o zwrot podatku", "D_Zwrot1", "D_Zwrot2");
  takNie("Poz66", "66. Wniosek o przyspieszenie terminu zwrotu podatku", "D_Zwrot3", "D_Zwrot4");
  // The questions have already moved y past their last row, so only the gap of 4 is added here,
  // unlike the headings above that follow a plain row.
  s2.naglowek(y += 4, "G. INFORMACJA O ZAŁĄCZNIKACH");
  y += 18;
  takNie("Poz67",
         "67. Zawiadomienie o skorygowaniu podstawy opodatkowania oraz kwoty podatku "
         "należnego (VAT-ZD)",
         "D_Nalezn_T", "D_Nalezn_N");
  s2.f.pole(0, y, kSzerokosc, 26, "68. Liczba dołączonych zawiadomień VAT-ZD");
  s2.f.tekst("Poz68", 450, y + 6, s2.pole("Zalaczn_ZD"), F::times(16));
  y += 30;
  s2.naglowek(y, "H. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA");
  y += 18;
  s2.f.pole(0, y, 363, 36, "69. Imię");
  s2.f.tekst("Poz69", 20, y + 14, s2.pole("D_Imie"), F::times(16, false, true));
  s2.f.pole(363, y, 363, 36, "70. Nazwisko");
  s2.f.tekst("Poz70", 383, y + 14, s2.pole("D_Nazwisko"), F::times(16, false, true));
  y += 36;
  s2.f.pole(0, y, 242, 44, "71. Podpis");
  s2.f.pole(242, y, 242, 44, "72. Telefon kontaktowy");
  s2.f.tekst("Poz72", 262, y + 18, s2.pole("D_Telefon"), F::times(16, false, true));
  s2.f.pole(484, y, 242, 44, "73. Data wypełnienia (dzień-miesiąc-rok)");
  // The unset date is tested first so that the boxes stay blank instead of showing digits of a
  // date nobody entered. The parts are joined without separators, in the day, month, year order
  // that the caption promises, to fill eight boxes.
  const core::Date data = d.fieldByName("Wypelniono").asDate();
  const std::string cyfry =
      data == core::Date{} ? ""
                           : czescDaty('D', data) + czescDaty('M', data) + czescDaty('R', data);
  s2.f.kratki("Data", 500, y + 18, 8, cyfry, F::times(16, true));
  y += 48;
  s2.naglowek(y, "I. ADNOTACJE URZĘDU SKARBOWEGO");
  s2.f.pole(0, y + 16, kSzerokosc, 50, "74. Uwagi urzędu skarbowego", true);
  y += 70;
  s2.f.tekst({}, 0, y, "Pouczenie", F::arial(10, true), kSzerokosc, rep::Alignment::Center);
  // The text has its own line breaks and also wraps within the form's width, so the label needs
  // the larger height set below. It starts at 878 and ends at 938, clear of the footer. Its poz.52
  // must keep matching the number in section E.
  rep::Label& p = s2.f.tekst(
      "Pouczenie", 0, y + 16,
      "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.52 lub wpłacenia jej w "
      "niepełnej wysokości, niniejsza deklaracja stanowi podstawę do wystawienia tytułu\n"
      "wykonawczego zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu "
      "egzekucyjnym w administracji (Dz.U. z 2014 r. poz.1619, z późn. zm.).\n"
      "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie "
      "grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.",
      F::arial(8), kSzerokosc);
  p.wordWrap = true;
  p.height = 60;
  // Placed at a fixed height and not from y, so both pages carry the footer at the same level.
  // Content added to this page must therefore end above 1036.
  s2.stopka(1036, k, "2");
}
