/*
 * Draws the VAT-UE statement, its VAT-UEK correction, the VAT-UE/A, B and C attachments, and a
 * summary list of the transactions. The three official forms share one path: the constructor
 * copies the data set's row into a TInformacjaVatUE, then a Rysunek places frames and values at
 * fixed coordinates on two page-high bands, Title for page 1 and Summary for page 2. The summary
 * list works differently: it walks the data set once for the totals, rewinds it, and leaves the
 * rows to a ColumnPrintout. All drawing is set up in the constructors, so a finished object only
 * needs printing.
 */
#include "vat_declarations/dUE_dInf.h"

#include "data/pomocnicze.h"
#include "kits/formularz_urzedowy.h"
#include "kits/naglowek_wydruku.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "vat_declarations/informacja_vatue.h"

namespace {

using F = FormularzUrzedowy;
constexpr double kSzerokoscDUEDInf = 726;
// Each form band is given this height so that it fills a page of its own. The footer is measured
// up from it, so changing it moves the footer but not the rows.
constexpr double kWysokoscStrony = 1060;

// A position without a value gives an empty text, so its box stays blank instead of showing a
// zero. The mask can leave leading spaces, hence the trim.
std::string kwotaPozycji(const TInformacjaVatUE& d, char grupa, int numer) {
  const std::string pole = polePozycjiVatUE(grupa, numer, "_Kwota");
  if (!d.maWartosc(pole)) return {};
  return core::trim(core::formatFloat("### ### ##0.00", d.kwota(pole)));
}

// Where the cells of a position row stand.
struct Kolumny {
  // The defaults fit the goods rows of the statement. Other layouts are given as braced lists in
  // this order, so a new member must go at the end. The country box runs from 49 to 137, where the
  // number box begins.
  double kraj = 49, nip = 137, kwotaOd = 473, kwotaDo = 638, trans = 678;
  double wysokosc = 28;
};

// Holds the record by reference, so the record must outlive it. The constructors keep both as
// locals and make one Rysunek for each band.
struct Rysunek {
  F f;
  const TInformacjaVatUE& d;

  void naglowek(double y, const std::string& tekst) {
    f.ramka(0, y, kSzerokoscDUEDInf, 16, true);
    f.tekst({}, 4, y + 1, tekst, F::arial(11, true));
  }
  // One position row: the boxes and, named by the position's fields, its values.
  void pozycja(char grupa, int numer, double y, const Kolumny& k, const std::string& opis = {}) {
    const double h = k.wysokosc;
    f.ramka(0, y, kSzerokoscDUEDInf, h);
    f.tekst({}, 4, y + 6, opis.empty() ? std::to_string(numer) + "." : opis, F::arial(9), 44);
    f.ramka(k.kraj, y, 88, h);
    f.ramka(k.nip, y, k.kwotaOd - k.nip - 4, h);
    f.ramka(k.kwotaOd, y, k.kwotaDo - k.kwotaOd, h);
    // The same name serves as the key of the value in the record and as the name of the printed
    // label, so the two cannot drift apart.
    const auto nazwa = [&](const char* p) { return polePozycjiVatUE(grupa, numer, p); };
    f.tekst(nazwa("_Kraj"), k.kraj + 4, y + 4, d.tekst(nazwa("_Kraj")), F::arial(19), 80);
    f.tekst(nazwa("_NrNip"), k.nip + 4, y + 4, d.tekst(nazwa("_NrNip")), F::arial(19),
            k.kwotaOd - k.nip - 8);
    // The width is 4 less than the box, which keeps the right-aligned amount clear of the border.
    f.tekst(nazwa("_Kwota"), k.kwotaOd, y + 4, kwotaPozycji(d, grupa, numer), F::times(19),
            k.kwotaDo - k.kwotaOd - 4, rep::Alignment::Right);
    // Services have no three-party box, so k.trans is not read for group U and its layouts can
    // leave it at 0.
    if (grupa != 'U') {
      f.ramka(k.trans - 8, y, 40, h);
      f.tekst(nazwa("_Trans"), k.trans, y + 5, d.tekst(nazwa("_Trans")), F::arial(16), 24,
              rep::Alignment::Center);
    }
  }
  void naglowekKolumn(double y, const Kolumny& k, bool towary) {
    // The caption has two lines, so the height is set on the returned label.
    f.tekst({}, k.kraj, y, "Kod\nkraju", F::arial(8), 88, rep::Alignment::Center).height = 24;
    f.tekst({}, k.nip, y, "Numer Identyfikacyjny VAT kontrahenta", F::arial(8), k.kwotaOd - k.nip,
            rep::Alignment::Center);
    f.tekst({}, k.kwotaOd, y, "Kwota transakcji w zł", F::arial(8), k.kwotaDo - k.kwotaOd,
            rep::Alignment::Center);
    if (towary)
      f.tekst({}, k.trans - 10, y, "Transakcje\ntrójstronne", F::arial(8), 48,
              rep::Alignment::Center)
          .height = 24;
  }
  // NIP boxes: its digits, one a box, from the given lefts.
  void nip(const std::vector<double>& lewe, double y) {
    // Separators and letters are dropped first, so only digits take up boxes. Positions count from
    // 1. A ten-digit number in the thirteen boxes of an attachment leaves the last three drawn but
    // empty.
    const std::string n = tylkoCyfry(d.tekst("P_NIP"));
    for (std::size_t i = 0; i < lewe.size(); ++i) {
      // The number of lefts chooses the width: ten boxes are 19 wide, and the longer row of the
      // attachments uses 17 because its boxes stand closer together.
      f.ramka(lewe[i], y, lewe.size() == 10 ? 19 : 17, 20);
      const std::string z = core::charAt(n, i + 1);
      if (!z.empty())
        f.tekst("Nip" + std::to_string(i + 1), lewe[i], y + 1, z, F::arial(16, true),
                lewe.size() == 10 ? 19 : 17, rep::Alignment::Center);
    }
  }
  // Month, quarter and year boxes; the other kind of period stays blank.
  void okres(double y, double m1, double m2, double q, const double (&r)[4]) {
    f.tekst({}, m1, y - 14, "Miesiąc", F::arial(8));
    f.tekst({}, q - 10, y - 14, "Kwartał", F::arial(8));
    f.tekst({}, r[0], y - 14, "Rok", F::arial(8));
    // Month and year are split by character position, not by value. A month held as " 3" leaves
    // the first box blank and puts 3 in the second, while "12" fills both.
    const std::string mc = d.tekst("D_MIESIAC"), kw = d.tekst("D_KWARTAL"), rok = d.tekst("D_ROK");
    const auto kratka = [&](const std::string& nazwa, double x, const std::string& z) {
      f.ramka(x, y, 19, 20);
      if (!core::trim(z).empty())
        f.tekst(nazwa, x, y + 1, z, F::arial(16, true), 19, rep::Alignment::Center);
    };
    kratka("Miesiac1", m1, core::charAt(mc, 1));
    kratka("Miesiac2", m2, core::charAt(mc, 2));
    kratka("Kwartal", q, core::charAt(kw, 1));
    for (int i = 0; i < 4; ++i)
      kratka("Rok" + std::to_string(i + 1), r[i], core::charAt(rok, i + 1));
  }
  // Everything is placed relative to the three given heights. With 330, 363 and 387 the heading
  // stands at 290 and the name box runs from 349 to 409, clear of the next heading at 430.
  void podatnik(double yRodzaj, double yNazwa1, double yNazwa2) {
    naglowek(yRodzaj - 40, "B. DANE IDENTYFIKACYJNE PODATNIKA");
    f.pole(0, yRodzaj - 22, kSzerokoscDUEDInf, 30, "Rodzaj podatnika");
    f.znak("D_RODZAJ1", 183, yRodzaj, d.tekst("D_Rodzaj1"), "1. podatnik niebędący osobą fizyczną");
    f.znak("D_RODZAJ2", 502, yRodzaj, d.tekst("D_Rodzaj2"), "2. osoba fizyczna");
    f.pole(0, yNazwa1 - 14, kSzerokoscDUEDInf, yNazwa2 - yNazwa1 + 36,
           "Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia, PESEL **");
    f.tekst("D_NAZWA1", 55, yNazwa1, d.tekst("D_Nazwa1"), F::times(16, false, true), 660);
    f.tekst("D_NAZWA2", 55, yNazwa2, d.tekst("D_Nazwa2"), F::times(16, false, true), 660);
  }
  // The two heights carry the rest of the page. With 781 for the telephone line, heading H stands
  // at 809, the office's box runs from 825 to 875, and the notice starts at 897.
  void podpis(double yImie, double yTelefon) {
    naglowek(yImie - 34, "G. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA");
    f.pole(0, yImie - 16, 363, 36, "Imię");
    f.tekst("D_IMIE", 71, yImie, d.tekst("D_Imie"), F::times(16, false, true), 280);
    f.pole(363, yImie - 16, 363, 36, "Nazwisko");
    f.tekst("D_NAZWISKO", 447, yImie + 3, d.tekst("D_Nazwisko"), F::times(16, false, true), 270);
    f.pole(0, yTelefon - 14, 242, 36, "Telefon kontaktowy");
    f.tekst("D_TELEFON", 55, yTelefon, d.tekst("D_Telefon"), F::times(16, false, true), 180);
    f.pole(242, yTelefon - 14, 242, 36, "Data wypełnienia (dzień-miesiąc-rok)");
    const core::Date data = d.data("Wypelniono");
    // An unset date is printed as blank, to be filled in by hand.
    f.tekst("WYPELNIONO", 249, yTelefon - 2, data == core::Date{} ? "" : data.toString(),
            F::times(16, true), 220);
    f.pole(484, yTelefon - 14, 242, 36, "Podpis");
    naglowek(yTelefon + 28, "H. ADNOTACJE URZĘDU SKARBOWEGO");
    f.pole(0, yTelefon + 44, kSzerokoscDUEDInf, 50, "Uwagi urzędu skarbowego", true);
    f.tekst({}, 0, yTelefon + 100, "Pouczenie", F::arial(10, true), kSzerokoscDUEDInf,
            rep::Alignment::Center);
    rep::Label& p = f.tekst("Pouczenie", 0, yTelefon + 116,
                            "Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność "
                            "przewidziana w Kodeksie karnym skarbowym.",
                            F::arial(8), kSzerokoscDUEDInf);
    p.wordWrap = true;
  }
  // The "/2" is fixed text, so this footer suits only forms of exactly two pages. The form name
  // stands at 1060 - 22 = 1038, the lower limit for the rows above it.
  void stopka(const std::string& formularz, const char* strona) {
    f.tekst("Formularz", 0, kWysokoscStrony - 22, formularz, F::arial(14, true));
    f.tekst("Strona", kSzerokoscDUEDInf - 40, kWysokoscStrony - 20, strona, F::arial(11, true));
    f.tekst("Stron", kSzerokoscDUEDInf - 28, kWysokoscStrony - 20, "/2", F::arial(11));
  }
};

void strona(rep::Report& r) {
  r.page.leftMargin = 9;
  r.page.topMargin = 5;
  r.page.rightMargin = 9;
  r.page.bottomMargin = 5;
  // The forms attach no data set to the report, so it has no rows of its own and must still print.
  r.printIfEmpty = true;
}

// The heading of the statement and correction forms on page 1.
void naglowekFormularza(Rysunek& s, const std::string& nazwa, const std::string& tytul,
                        double yOkresu, double m1, double m2, double q, const double (&rok)[4]) {
  s.f.tekst({}, 0, 0, "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD.", F::arial(8));
  s.f.pole(0, 16, 300, 48, "1. Identyfikator podatkowy NIP podatnika");
  s.nip({82, 101, 120, 139, 158, 177, 196, 215, 234, 253}, 39);
  s.f.pole(300, 16, 426, 48, "2. Nr dokumentu", true);
  s.f.tekst("Nazwa", 0, 70, nazwa, F::arial(20, true));
  s.f.tekst({}, 140, 68, tytul, F::arial(11, true), 586).height = 40;
  s.okres(yOkresu, m1, m2, q, rok);
  // This heading follows the period boxes, at 183 for a period height of 135, but the office box
  // below stays at 248. A much greater height would make them collide.
  s.naglowek(yOkresu + 48, "A. MIEJSCE SKŁADANIA INFORMACJI");
  s.f.pole(0, 248, kSzerokoscDUEDInf, 36,
           "Naczelnik urzędu skarbowego, do którego adresowana jest informacja");
  s.f.tekst("US_NAZWA0", 47, 262, s.d.tekst("US_Nazwa0"), F::times(16, false, true), 660);
}

TInformacjaVatUE wiersz(db::DataSet& d) {
  return TInformacjaVatUE::zWiersza(d);
}

}  // namespace

TInformacjaUniaEuropejska_WydrukPoltax::TInformacjaUniaEuropejska_WydrukPoltax(db::DataSet& ds) {
  rep::Report& r = QuickRep1;
  r.title = "Informacja VAT-UE";
  strona(r);
  // The row is read once, before any drawing, and both pages use this copy.
  const TInformacjaVatUE d = wiersz(ds);
  // Services have no three-party column, so the number box is wider and the amount moves right, to
  // 497 through 662.
  const Kolumny towary, uslugi{49, 137, 497, 662, 0};

  Rysunek s{F(r.addBand(rep::BandType::Title, kWysokoscStrony)), d};
  naglowekFormularza(s, "VAT-UE",
                     "INFORMACJA PODSUMOWUJĄCA  O DOKONANYCH\nWEWNĄTRZWSPÓLNOTOWYCH TRANSAKCJACH",
                     135, 241, 261, 397, {465, 485, 505, 525});
  s.podatnik(330, 363, 387);
  s.naglowek(430, "C. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW");
  s.naglowekKolumn(450, towary, true);
  // Rows are 28 high and 29 apart. The twelfth starts at 479 + 29 * 11 = 798 and ends at 826,
  // above the heading at 842.
  for (int n = 1; n <= 12; ++n) s.pozycja('D', n, 479 + 29 * (n - 1), towary);
  s.naglowek(842, "D. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW");
  s.naglowekKolumn(862, towary, true);
  // Only five acquisitions fit here: the fifth ends at 1006 + 28 = 1034, just above the footer.
  // Page 2 goes on from number 6, so the two loops must be changed together.
  for (int n = 1; n <= 5; ++n) s.pozycja('N', n, 890 + 29 * (n - 1), towary);
  s.stopka("VAT-UE(3)", "1");

  Rysunek s2{F(r.addBand(rep::BandType::Summary, kWysokoscStrony)), d};
  for (int n = 6; n <= 12; ++n) s2.pozycja('N', n, 32 + 29 * (n - 6), towary);
  s2.naglowek(250, "E. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYM ŚWIADCZENIU USŁUG");
  s2.naglowekKolumn(270, uslugi, false);
  // The twelfth row ends at 620 + 28 = 648, which leaves 2 before heading F at 650.
  for (int n = 1; n <= 12; ++n) s2.pozycja('U', n, 301 + 29 * (n - 1), uslugi);
  s2.naglowek(650, "F. INFORMACJA O ZAŁĄCZNIKACH");
  s2.f.pole(0, 668, kSzerokoscDUEDInf, 40, "Liczba załączników VAT-UE/A, VAT-UE/B, VAT-UE/C");
  s2.f.tekst("D_VATUE_A", 113, 684, d.tekst("D_VatUE_A"), F::times(16, true), 60);
  s2.f.tekst("D_VATUE_B", 345, 684, d.tekst("D_VatUE_B"), F::times(16, true), 60);
  s2.f.tekst("D_VATUE_C", 577, 684, d.tekst("D_VatUE_C"), F::times(16, true), 60);
  s2.podpis(745, 781);
  s2.stopka("VAT-UE(3)", "2");
}

TInformacjaUniaEuropejska_WydrukKorektaPoltax::TInformacjaUniaEuropejska_WydrukKorektaPoltax(
    db::DataSet& ds) {
  rep::Report& r = QuickRep1;
  r.title = "Korekta informacji VAT-UEK";
  strona(r);
  const TInformacjaVatUE d = wiersz(ds);
  // The pairs stand closer than the statement's rows.
  const Kolumny towary{103, 187, 479, 638, 678, 24}, uslugi{103, 187, 497, 662, 0, 24};

  Rysunek s{F(r.addBand(rep::BandType::Title, kWysokoscStrony)), d};
  naglowekFormularza(s, "VAT-UEK",
                     "KOREKTA INFORMACJI PODSUMOWUJĄCEJ O DOKONANYCH\nWEWNĄTRZWSPÓLNOTOWYCH "
                     "TRANSAKCJACH",
                     142, 239, 259, 401, {465, 485, 505, 526});
  s.f.tekst({}, 600, 128, "Numer załącznika", F::arial(8));
  s.f.tekst("NrZalaczn1", 600, 142, d.tekst("NrZalaczn1"), F::times(16, true), 40);
  s.f.tekst({}, 644, 142, "/", F::times(16, true));
  s.f.tekst("NrZalaczn2", 658, 142, d.tekst("NrZalaczn2"), F::times(16, true), 40);
  s.podatnik(330, 363, 387);
  // Rows come in pairs, the odd one with the old state and the even one with the new: 1 gives
  // "Było 01", 2 gives "Jest 02", and from 10 on no zero is added.
  const auto opis = [](int n) {
    return std::string(n % 2 ? "Było " : "Jest ") + (n < 10 ? "0" : "") + std::to_string(n);
  };
  s.naglowek(430, "C. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW");
  s.naglowekKolumn(452, towary, true);
  // The tops are listed because the spacing alternates: 31 within the first pair (483 to 514),
  // then 38 to the next pair (514 to 552). The list needs one entry for each of the twelve rows.
  const double dostawy[] = {483, 514, 552, 584, 623, 654, 692, 724, 762, 794, 832, 864};
  for (int n = 1; n <= 12; ++n) s.pozycja('D', n, dostawy[n - 1], towary, opis(n));
  s.naglowek(910, "D. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW");
  s.naglowekKolumn(932, towary, true);
  // The first pair is kept whole on page 1, ending at 995 + 24 = 1019 above the footer. The
  // remaining five pairs go to page 2.
  s.pozycja('N', 1, 963, towary, opis(1));
  s.pozycja('N', 2, 995, towary, opis(2));
  s.stopka("VAT-UEK(3)", "1");

  Rysunek s2{F(r.addBand(rep::BandType::Summary, kWysokoscStrony)), d};
  // Ten tops for rows 3 to 12, so row n takes entry n - 3. Starting the loop lower would read
  // before the array.
  const double nabycia[] = {32, 61, 97, 127, 162, 192, 227, 257, 293, 322};
  for (int n = 3; n <= 12; ++n) s2.pozycja('N', n, nabycia[n - 3], towary, opis(n));
  s2.naglowek(360, "E. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYM ŚWIADCZENIU USŁUG");
  s2.naglowekKolumn(380, uslugi, false);
  const double us[] = {409, 440, 475, 505, 540, 570, 605, 636, 671, 701, 736, 766};
  for (int n = 1; n <= 12; ++n) s2.pozycja('U', n, us[n - 1], uslugi, opis(n));
  s2.podpis(824, 857);
  s2.stopka("VAT-UEK(3)", "2");
}

// The group must be 'D', 'N' or 'U'. The letter, title and row ranges treat everything but D and N
// as services, while the column layout tests for U itself, so another letter would mix the two.
ZalacznikVatUEPoltax::ZalacznikVatUEPoltax(db::DataSet& ds, char grupa) {
  rep::Report& r = QuickRep1;
  const std::string litera = grupa == 'D' ? "A" : grupa == 'N' ? "B" : "C";
  r.title = "Załącznik VAT-UE/" + litera;
  strona(r);
  const TInformacjaVatUE d = wiersz(ds);
  const bool towary = grupa != 'U';
  const Kolumny k = towary ? Kolumny{} : Kolumny{49, 137, 545, 710, 0};
  const char* tytuly[] = {"INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW",
                          "INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW",
                          "INFORMACJA O WEWNĄTRZWSPÓLNOTOWYM ŚWIADCZENIU USŁUG"};
  const int t = grupa == 'D' ? 0 : grupa == 'N' ? 1 : 2;

  Rysunek s{F(r.addBand(rep::BandType::Title, kWysokoscStrony)), d};
  s.f.pole(0, 16, 320, 48, "1. Identyfikator podatkowy NIP podatnika");
  s.nip({66, 83, 100, 117, 135, 153, 171, 189, 207, 224, 241, 259, 276}, 39);
  s.f.pole(320, 16, 406, 48, "2. Nr dokumentu", true);
  s.f.tekst("Nazwa", 0, 70, "VAT-UE/" + litera, F::arial(20, true));
  s.f.tekst({}, 160, 72, tytuly[t], F::arial(11, true), 560);
  s.okres(135, 241, 261, 397, {465, 485, 505, 525});
  s.f.tekst({}, 600, 121, "7. Numer załącznika", F::arial(8));
  // The label has one name in all three attachments, while the value comes from the field of the
  // attachment's own letter, such as Nr_VatUE_A for group D.
  s.f.tekst("Nr_VatUE", 634, 135, d.tekst("Nr_VatUE_" + litera), F::times(16, true), 60);
  s.podatnik(234, 267, 291);
  s.naglowekKolumn(330, k, towary);
  // Rows of page 1 and page 2: from, to, first top, last top.
  struct Zakres {
    int od, doNumeru;
    double pierwszy, ostatni;
  };
  // Numbering starts at 13 because the statement itself holds positions 1 to 12. Each page 2 range
  // begins right after its page 1 range ends: 35 is followed by 36, and for services 33 by 34.
  const Zakres z1 = grupa == 'D'   ? Zakres{13, 35, 386, 1001}
                    : grupa == 'N' ? Zakres{13, 35, 382, 998}
                                   : Zakres{13, 33, 386, 1006};
  const Zakres z2 = grupa == 'D'   ? Zakres{36, 71, 34, 1010}
                    : grupa == 'N' ? Zakres{36, 71, 34, 1009}
                                   : Zakres{34, 66, 34, 994};
  const auto wiersze = [&](Rysunek& rys, const Zakres& z) {
    // The step is spread evenly so that the last row lands on ostatni. For services on page 1 it
    // is (1006 - 386) / (33 - 13) = 31. A range needs at least two rows, or the divisor would be
    // zero.
    const double krok = (z.ostatni - z.pierwszy) / (z.doNumeru - z.od);
    for (int n = z.od; n <= z.doNumeru; ++n)
      rys.pozycja(grupa, n, z.pierwszy + krok * (n - z.od), k);
  };
  wiersze(s, z1);
  s.stopka("VAT-UE/" + litera + "(3)", "1");
  Rysunek s2{F(r.addBand(rep::BandType::Summary, kWysokoscStrony)), d};
  wiersze(s2, z2);
  s2.stopka("VAT-UE/" + litera + "(3)", "2");
}

TInformacjaUniaEuropejska_Zestawienie::TInformacjaUniaEuropejska_Zestawienie(
    db::DataSet& zestawienie, const std::string& firmaDruk, const std::string& miastoDruk,
    const std::string& dataDruku, const std::string& rokRoboczy) {
  rep::Report& r = QuickRep1;
  r.title = "Zestawienie wydruk WDT / WNT";
  r.caption = "Zestawienie wydruk WDT / WNT";
  r.page.leftMargin = r.page.topMargin = r.page.rightMargin = 10;
  r.page.bottomMargin = 15;
  // Unlike the forms, this list is not printed when it has no rows.
  r.printIfEmpty = false;
  r.printDate = dataDruku;
  // The sums of the summary, and the period of the title from the current row.
  core::Currency dostawy, uslugiDostaw, nabycia, uslugiNabyc;
  std::string okres;
  // The period is taken from the row the caller left current, so it must be read before the loop
  // below moves the cursor. A filled quarter wins over the month: "2" gives "kwartał 2". An empty
  // set leaves the period text blank.
  if (!zestawienie.isEmpty()) {
    const std::string kw = core::trim(zestawienie.fieldByName("NR_KWARTAL").asString());
    okres = kw.empty() ? "miesiąc " + zestawienie.fieldByName("NR_MIESIAC").asString()
                       : "kwartał " + kw;
  }
  for (zestawienie.first(); !zestawienie.eof(); zestawienie.next()) {
    // Every row not marked D counts as an acquisition. A D row with 100 and 20 and an N row with
    // 50 and 0 give deliveries of 100 goods and 20 services, and acquisitions of 50 and 0.
    const bool d = zestawienie.fieldByName("REJESTR_SZ").asString() == "D";
    (d ? dostawy : nabycia) += zestawienie.fieldByName("KWOTA_NETT").asCurrency();
    (d ? uslugiDostaw : uslugiNabyc) += zestawienie.fieldByName("KWOTA_NBR").asCurrency();
  }
  // The loop has left the cursor at the end, so it is set back before the report takes over the
  // rows.
  zestawienie.first();
  r.setDataSet(zestawienie);
  naglowekWydrukuPlatnosci(r, firmaDruk, miastoDruk,
                           "Zestawienie wewnątrzwspólnotowych dostaw i nabyć towarów, usług za   " +
                               okres + " / " + rokRoboczy + " rok.",
                           dataDruku);
  const auto kwota = [](const char* tytul, const char* pole) {
    rep::Column c;
    c.caption = tytul;
    c.field = pole;
    c.width = 90;
    c.alignment = rep::Alignment::Right;
    c.mask = "##0.00";
    // The lambda runs later, when rows are printed, so it keeps its own copy of the field name.
    const std::string p = pole;
    c.amount = [p](rep::Rows& w) { return w.currency(p); };
    return c;
  };
  rep::Column kod;
  kod.caption = "Kod i numer NIP";
  kod.text = [](rep::Rows& w) {
    return w.text("REJESTR_SZ") + "  " + w.text("KODKRAJU") + " " + w.text("NRNIP");
  };
  kod.width = 150;
  rep::Column nazwa;
  nazwa.caption = "Nazwa kontrahenta ";
  nazwa.text = [](rep::Rows& w) { return w.text("KONTRAHENT") + "  " + w.text("ADRES"); };
  nazwa.width = 330;
  rep::ColumnStyle styl;
  styl.ruleUnderRows = false;
  // Kept in a member so that the printout outlives this constructor. The column functions read
  // from the row they are handed and hold no reference to locals here.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{rep::Column::lineNumber(), kod,
                               kwota("Kwota towarów ", "KWOTA_NETT"),
                               kwota("Kwota usług ", "KWOTA_NBR"), nazwa},
      styl);
  rep::Band& suma = r.addBand(rep::BandType::Summary, 40);
  // The totals become fixed text here, while the columns read their values row by row. A total of
  // nothing is printed as a zero, not left blank as on the forms.
  const auto kw = [](core::Currency c) {
    return core::trim(core::formatFloat("### ### ##0.00", c));
  };
  const rep::Font font = F::arial(12, true);
  suma.addLabel("Dostawy", 0, 4, "Dostawy : ", font, 90);
  suma.addLabel("DostawyTowary", 90, 4, kw(dostawy), font, 120, rep::Alignment::Right);
  suma.addLabel("DostawyUslugi", 220, 4, kw(uslugiDostaw), font, 120, rep::Alignment::Right);
  suma.addLabel("Nabycia", 0, 20, "Nabycia : ", font, 90);
  suma.addLabel("NabyciaTowary", 90, 20, kw(nabycia), font, 120, rep::Alignment::Right);
  suma.addLabel("NabyciaUslugi", 220, 20, kw(uslugiNabyc), font, 120, rep::Alignment::Right);
}
