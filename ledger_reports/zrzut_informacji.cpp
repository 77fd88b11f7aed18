/*
 * Writes the monthly and the yearly statement as spreadsheet cells, each call naming its own row
 * and column. Both functions take already computed figures through `d.info`, which they
 * dereference without a check, so it must be set. The month adds up its VAT totals here and takes
 * its cumulative ledger figures from `d.narastajaco`; the year takes its totals from `info` and
 * works out only the stock adjustment itself. There is no running row counter, so inserting a line
 * means renumbering the rows below it in that function.
 */
#include "ledger_reports/zrzut_informacji.h"

#include "data/arkusz.h"
#include "ledger_reports/informacja_roczna.h"

namespace {

// A rule of `ile` em dashes (character 151 of Windows-1250).
void regula(std::ostream& o, int w, int k, int ile) {
  xlsZnakPowtorzony(o, w, k, "—", ile);
}

// Amounts become double only here, at output with two decimals; the sums are formed in Currency
// beforehand, so they carry no binary rounding.
void kwota(std::ostream& o, int w, int k, core::Currency c) {
  xlsLiczba(o, w, k, c.toDouble(), 2);
}

}  // namespace

// Reads four lines of `d.naglowek` and eight labels of `d.stawki`. The VAT table fills rows 7 to
// 22, the ledger table rows 25 to 48.
void zrzutInformacjiMiesiecznej(std::ostream& o, const DaneZrzutuMiesiaca& d) {
  const SumyVat& a = d.info->okresVat;
  const auto& K = d.info->ksiegi;  // P1 P2 P3 Z1 Z2 W1 W2 W3 W4
  const auto& C = d.narastajaco.sumy;  // P1 P2+P3 Z1 Z2 W1 W2 W3 W4
  xlsSzerokoscKolumny(o, 1, 1, 8);
  xlsSzerokoscKolumny(o, 2, 20, 16);
  xlsTekst(o, 1, 1, "Data: " + d.dzis.toString());
  for (int i = 0; i < 4; ++i) xlsTekst(o, 1 + i, 8, d.naglowek[i]);
  xlsTekst(o, 5, 2, "\" Informacja Miesięczna \"  -  " + d.okres);
  regula(o, 6, 1, 80);
  xlsTekst(o, 7, 2, "Sprzedaż (dostawy w kraju)");
  xlsTekst(o, 7, 4, "Dostawy wewnątrzwspólnotowe");
  xlsTekst(o, 7, 6, "Zakupy (nabycie w kraju)");
  xlsTekst(o, 7, 8, "Nabycia wewnątrzwspólnotowe");
  for (int k = 2; k <= 8; k += 2) {
    xlsTekst(o, 8, k, "Kwota netto");
    xlsTekst(o, 8, k + 1, "Kwota VAT");
  }
  regula(o, 9, 1, 80);
  // The first four rates hold net and VAT side by side, so the index moves by two per rate. For i
  // = 1, row 11 takes sales from a[3] and a[4], purchases from a[15] and a[16], acquisitions from
  // a[28] and a[29].
  for (int i = 0; i < 4; ++i) {
    const int w = 10 + i;
    xlsTekst(o, w, 1, d.stawki[i]);
    kwota(o, w, 2, a[1 + 2 * i]);
    kwota(o, w, 3, a[2 + 2 * i]);
    kwota(o, w, 6, a[13 + 2 * i]);
    kwota(o, w, 7, a[14 + 2 * i]);
    kwota(o, w, 8, a[26 + 2 * i]);
    kwota(o, w, 9, a[27 + 2 * i]);
  }
  // From here the rates have a net amount only, one slot each, and the VAT columns stay empty.
  xlsTekst(o, 14, 1, d.stawki[4]);
  kwota(o, 14, 2, a[9]);
  kwota(o, 14, 6, a[21]);
  kwota(o, 14, 8, a[34]);
  xlsTekst(o, 15, 1, d.stawki[5]);
  kwota(o, 15, 2, a[10]);
  // The only amount in the deliveries column, which is why the total row prints a[25] directly
  // instead of a sum.
  kwota(o, 15, 4, a[25]);
  kwota(o, 15, 6, a[22]);
  xlsTekst(o, 16, 1, d.stawki[6]);
  kwota(o, 16, 2, a[11]);
  kwota(o, 16, 6, a[23]);
  kwota(o, 16, 8, a[35]);
  xlsTekst(o, 17, 1, d.stawki[7]);
  kwota(o, 17, 2, a[12]);
  kwota(o, 17, 6, a[24]);
  kwota(o, 17, 8, a[36]);
  regula(o, 18, 1, 80);
  // Net totals take the odd slots of the four paired rates plus the net-only slots; the VAT totals
  // take the even ones. A new rate has to be added both to its row and to these sums.
  const core::Currency nS = a[1] + a[3] + a[5] + a[7] + a[9] + a[10] + a[11] + a[12];
  const core::Currency vS = a[2] + a[4] + a[6] + a[8];
  const core::Currency nZ = a[13] + a[15] + a[17] + a[19] + a[21] + a[22] + a[23] + a[24];
  const core::Currency vZ = a[14] + a[16] + a[18] + a[20];
  // Acquisitions start at an even slot, so here net is even and VAT odd, the reverse of sales and
  // purchases. There are three net-only slots, as row 15 has no acquisitions amount.
  const core::Currency nN = a[26] + a[28] + a[30] + a[32] + a[34] + a[35] + a[36];
  const core::Currency vN = a[27] + a[29] + a[31] + a[33];
  xlsTekst(o, 19, 1, " Razem ");
  kwota(o, 19, 2, nS);
  kwota(o, 19, 3, vS);
  kwota(o, 19, 4, a[25]);
  kwota(o, 19, 6, nZ);
  kwota(o, 19, 7, vZ);
  kwota(o, 19, 8, nN);
  kwota(o, 19, 9, vN);
  regula(o, 20, 1, 80);
  xlsTekst(o, 21, 2, "Podsumowanie");
  xlsTekst(o, 22, 2, "(sprzedaż + nabycia - zakupy) :");
  kwota(o, 22, 4, nS - nZ + a[25]);
  kwota(o, 22, 5, vS - vZ + vN);

  xlsTekst(o, 25, 2, "\" Podatkowa księga przychodów i rozchodów \"  -  " + d.okres);
  regula(o, 26, 1, 52);
  xlsTekst(o, 27, 3, "Aktualny miesiąc");
  xlsTekst(o, 27, 5, "Narastająco z aktualnym miesiącem");
  regula(o, 28, 1, 52);
  // Puts the month in column 3 and the cumulative amount in column 5. A null caption leaves column
  // 1 empty, as row 40 needs.
  auto wiersz = [&](int w, const char* podpis, core::Currency miesiac, core::Currency narast) {
    if (podpis) xlsTekst(o, w, 1, podpis);
    kwota(o, w, 3, miesiac);
    kwota(o, w, 5, narast);
  };
  auto reguly9 = [&](int w) {
    regula(o, w, 3, 9);
    regula(o, w, 5, 9);
  };
  const NarastajacoKsiegi& n = d.narastajaco;
  wiersz(29, "Sprzedaż tow.i usług ", K[0], C[0]);
  wiersz(30, "Pozostałe przychody ", K[1], C[1]);
  reguly9(31);
  wiersz(32, "Przychody ", K[0] + K[1], n.przychody());
  // From this row on the two arrays are one position apart: K[3] pairs with C[2], and so on to
  // K[8] with C[7].
  wiersz(34, "Zakup towarów ", K[3], C[2]);
  wiersz(35, "Koszt uboczny zakupu", K[4], C[3]);
  wiersz(37, "Wydatki na reklamę ", K[5], C[4]);
  wiersz(38, "Wynagrodzenia ", K[6], C[5]);
  wiersz(39, "Pozostałe wydatki ", K[7], C[6]);
  wiersz(40, nullptr, K[8], C[7]);
  reguly9(41);
  // Shared by rows 42, 45 and 47, so the month's expenses, costs and income agree with each other.
  const core::Currency wydatki = K[5] + K[6] + K[7] + K[8];
  wiersz(42, "Wydatki razem ", wydatki, n.wydatki());
  regula(o, 43, 1, 52);
  wiersz(44, "Przychody ", K[0] + K[1], n.przychody());
  wiersz(45, "Zakup, koszt zakupu  ", K[3] + K[4] + wydatki, n.koszty());
  reguly9(46);
  wiersz(47, "Dochód ", K[0] + K[1] - K[3] - K[4] - wydatki, n.dochod());
  regula(o, 48, 1, 52);
}

void zrzutInformacjiRocznej(std::ostream& o, const DaneZrzutuRoku& d) {
  const InformacjaRoczna& info = *d.info;
  xlsSzerokoscKolumny(o, 1, 1, 10);
  xlsSzerokoscKolumny(o, 2, 20, 16);
  xlsTekst(o, 1, 1, "Data: " + d.dzis.toString());
  for (int i = 0; i < 4; ++i) xlsTekst(o, 1 + i, 8, d.naglowek[i]);
  xlsTekst(o, 5, 2, d.podpis);
  regula(o, 6, 1, 96);
  xlsTekst(o, 7, 3, "Przychód");
  xlsTekst(o, 7, 5, "Zakup towarów");
  xlsTekst(o, 7, 6, "Koszty");
  xlsTekst(o, 7, 8, "Wydatki (koszty)");
  xlsTekst(o, 7, 10, "Dochód");
  xlsTekst(o, 8, 1, "Miesiąc");
  regula(o, 8, 2, 26);
  xlsTekst(o, 8, 5, "handlowych");
  xlsTekst(o, 8, 6, "uboczne");
  regula(o, 8, 7, 26);
  regula(o, 8, 10, 18);
  const char* w9[] = {"sprzedane", "pozostałe", "razem",   "i materiałów", "zakupu",
                      "wynagrodzenia", "pozostałe", "razem", "miesiąca", "narastająco"};
  for (int k = 0; k < 10; ++k) xlsTekst(o, 9, 2 + k, w9[k]);
  xlsTekst(o, 10, 2, "towary, usługi");
  xlsTekst(o, 10, 3, "przychody");
  xlsTekst(o, 10, 5, "wg cen zakupu");
  xlsTekst(o, 10, 7, "w gotówce");
  xlsTekst(o, 10, 8, "wydatki");
  regula(o, 11, 1, 96);
  for (int k = 0; k < 8; ++k) {
    // Right-aligns the column number in 13 characters: 7 gets twelve spaces before it, 10 gets
    // eleven.
    std::string n = std::to_string(7 + k);
    xlsTekst(o, 12, 2 + k, std::string(13 - n.size(), ' ') + n);
  }
  regula(o, 13, 2, 90);
  // The printed columns: the representation is inside the expenses.
  const int kolumny[10] = {kSprzedaz,     kPozostalyPrzychod, kPrzychod,         kZakup,
                           kUboczne,      kWynagrodzenia,     kPozostaleWydatki, kWydatki,
                           kDochodMiesieczny, kDochodNarastajaco};
  // `info.wiersze` is indexed by month number from 1, while the month names start at 0. January
  // lands in row 14 and December in row 25, just above the rule in row 26.
  for (int m = 1; m <= 12; ++m) {
    xlsTekst(o, 13 + m, 1, kNazwyMiesiecy[m - 1]);
    for (int k = 0; k < 10; ++k) kwota(o, 13 + m, 2 + k, info.wiersze[m][kolumny[k]]);
  }
  regula(o, 26, 2, 90);
  // Only the first eight columns are totalled. Monthly income in column 10 stays blank, and column
  // 11 receives the income before stock instead of a sum of cumulative values.
  for (int k = 0; k < 8; ++k) kwota(o, 27, 2 + k, info.razem()[kolumny[k]]);
  kwota(o, 27, 11, info.dochodBezRemanentow());
  regula(o, 28, 1, 96);
  const WierszRoczny& r = info.razem();
  const core::Currency O = d.remanentPoczatkowy, C = d.remanentKoncowy;
  // Cost of goods corrected by stock: with opening stock 100, purchases 500, side costs 20 and
  // closing stock 30 it is 590.
  const core::Currency zakupZRem = O + r[kZakup] + r[kUboczne] - C;
  auto linia = [&](int w, const char* tekst, core::Currency c) {
    xlsTekst(o, w, 7, tekst);
    kwota(o, w, 11, c);
  };
  linia(29, "Remanent początkowy: (+)", O);
  // Closing stock is printed with its own sign; the caption's (-) tells the reader it is
  // subtracted.
  linia(30, "Remanent końcowy: (-)", C);
  linia(31, "Zakup towarów handlowych i materiałów: (+)", r[kZakup]);
  linia(32, "Koszt uboczny zakupu: (+)", r[kUboczne]);
  regula(o, 33, 11, 9);
  linia(34, "Zakup towarów handlowych z uwzględnieniem remanentów: (=)", zakupZRem);
  regula(o, 35, 7, 45);
  linia(36, "Przychód razem: (+)", r[kPrzychod]);
  linia(37, "Zakup towarów handlowych z uwzględnieniem remanentów: (-)", zakupZRem);
  linia(38, "Wydatki razem: (-)", r[kWydatki]);
  regula(o, 39, 11, 9);
  // Repeats the `zakupZRem` formula inline, so a change to one must be made in both. With revenue
  // 1000, adjusted purchases 590 and expenses 200 the result is 210; a loss comes out negative.
  linia(40, "Dochód / Strata z uwzględnieniem remanentów: (=)",
        r[kPrzychod] - (O - C + r[kZakup] + r[kUboczne]) - r[kWydatki]);
}
