/*
 * Lays out the yearly information as one landscape page: firm lines, title, column headings,
 * twelve month rows, a totals row and the stock calculation. The constructor does it all, moving a
 * running y down one band and placing labels and rules at that height. The amounts are texts read
 * from the form, so the form must be filled before this object is built; no sum is worked out
 * here.
 */
#include "ledger_reports/eR_dRocz.h"

#include <QLabel>

#include "ledger_reports/eR_iRocz.h"
#include "platform/forms/qt_text.h"

namespace {

const rep::Font kTekst = rep::Font::points("Arial", 8);
const rep::Font kPogrubiony = rep::Font::points("Arial", 8).withBold();
const rep::Font kTytul = rep::Font::points("Arial", 11).withBold();

}  // namespace

TBazaRoczna_Wydruk::TBazaRoczna_Wydruk(const TBazaRoczna_Informacja& f,
                                       const std::array<std::string, 4>& firma) {
  rep::Report& r = QuickRep1;
  r.title = "Informacja roczna";
  r.page.orientation = rep::Orientation::Landscape;
  rep::Band& b = r.addBand(rep::BandType::Title, 700);
  // One counter numbers both labels and rules, so no two items placed here share a number in their
  // names.
  int n = 0;
  auto napis = [&](double x, double y, const std::string& t, const rep::Font& font = kTekst,
                   double szer = 0, rep::Alignment a = rep::Alignment::Left) {
    b.addLabel("T" + std::to_string(++n), x, y, t, font, szer, a);
  };
  double y = 0;
  for (int i = 0; i < 4; ++i) napis(760, y + 13 * i, firma[i]);
  y += 60;
  napis(0, y, f.podpis(), kTytul, 1040, rep::Alignment::Center);
  y += 30;
  // Columns: month, then ten amounts.
  const double x0 = 0, w0 = 90, w = 94;
  // Left edge of amount column k: x(0) is 90 and x(9) is 936. x(10), 1030, is the right edge of
  // the table and so the length of the rules.
  auto x = [&](int k) { return x0 + w0 + k * w; };
  auto regula = [&](double yy) {
    b.addShape("R" + std::to_string(++n), rep::Shape::Kind::HorizontalLine, 0, yy, x(10), 1);
  };
  regula(y);
  const std::pair<int, const char*> grupy[] = {
      {0, "Przychód"}, {5, "Wydatki (koszty)"}, {8, "Dochód"}};
  // Columns 3 and 4 stand under no group, so their own headings below start higher, at y + 2
  // instead of y + 16.
  for (const auto& [k, t] : grupy)
    napis(x(k), y + 2, t, kPogrubiony, k == 8 ? 2 * w : 3 * w, rep::Alignment::Center);
  napis(0, y + 20, "Miesiąc", kPogrubiony, w0);
  const char* glowki[10][4] = {{"sprzedane", "towary, usługi", "", ""},
                               {"pozostałe", "przychody", "", ""},
                               {"razem", "", "", ""},
                               {"Zakup towarów", "handlowych", "i materiałów", "wg cen zakupu"},
                               {"Koszty", "uboczne", "zakupu", ""},
                               {"wynagrodzenia", "w gotówce", "", ""},
                               {"pozostałe", "wydatki", "", ""},
                               {"razem", "", "", ""},
                               {"miesiąca", "", "", ""},
                               {"narastająco", "", "", ""}};
  for (int k = 0; k < 10; ++k)
    for (int l = 0; l < 4; ++l)
      if (*glowki[k][l])
        napis(x(k), y + (k == 3 || k == 4 ? 2 : 16) + 12 * l, glowki[k][l], kTekst, w,
              rep::Alignment::Center);
  y += 66;
  for (int k = 0; k < 8; ++k)
    napis(x(k), y, std::to_string(7 + k), kTekst, w, rep::Alignment::Center);
  y += 14;
  regula(y);
  y += 3;
  // Maps each printed column to the form's column. kReprezentacja is not listed, so representation
  // gets no column on paper.
  const int kolumny[10] = {kSprzedaz,     kPozostalyPrzychod, kPrzychod,         kZakup,
                           kUboczne,      kWynagrodzenia,     kPozostaleWydatki, kWydatki,
                           kDochodMiesieczny, kDochodNarastajaco};
  for (int m = 1; m <= 12; ++m) {
    napis(0, y, std::string(kNazwyMiesiecy[m - 1]) + " ", kTekst, w0);
    for (int k = 0; k < 10; ++k)
      napis(x(k), y, f.tekst(m, kolumny[k]), kTekst, w - 4, rep::Alignment::Right);
    y += 15;
  }
  regula(y);
  y += 3;
  // Column 8 gets no total. Column 9 takes the income before stock from LabelDochodBezRem, a label
  // the form keeps hidden.
  for (int k = 0; k < 8; ++k)
    napis(x(k), y, f.tekst(13, kolumny[k]), kPogrubiony, w - 4, rep::Alignment::Right);
  napis(x(9), y, ui::ss(f.LabelDochodBezRem->text()), kPogrubiony, w - 4, rep::Alignment::Right);
  y += 30;
  auto zl = [](const QLabel* l) { return ui::ss(l->text()) + " zł"; };
  const std::string zakupy = f.tekst(13, kZakup) + " zł";
  const std::string uboczne = f.tekst(13, kUboczne) + " zł";
  // The signs show how the rows combine: opening stock 100, closing 40, purchases 500 and
  // incidental costs 20 give 580; income 1000 less 580 and expenses 200 gives 220.
  const std::pair<const char*, std::string> blok[] = {
      {"Remanent początkowy : ( + ) ", zl(f.LabelRemPoczatek)},
      {"Remanent końcowy : ( - ) ", zl(f.LabelRemKoniec)},
      {"Zakup towarów handlowych i materiałów : ( + ) ", zakupy},
      {"Koszt uboczny zakupu : ( + ) ", uboczne},
      {"Zakup towarów handlowych z uwzględnieniem remanentów : ( = ) ", zl(f.LabelZakupNetto)},
      {"Przychód razem : ( + ) ", f.tekst(13, kPrzychod) + " zł"},
      {"Zakup towarów handlowych z uwzględnieniem remanentów : ( - ) ", zl(f.LabelZakupNetto)},
      {"Wydatki razem  : ( - ) ", f.tekst(13, kWydatki) + " zł"},
      {"Dochód / Strata z uwzględnieniem remanentów : ( = ) ", zl(f.LabelDochodZRem)}};
  // The block starts at y = 386; nine rows of 15 and two gaps of 4 end it at 529, inside the
  // band's 700.
  int i = 0;
  for (const auto& [t, v] : blok) {
    const bool ostatni = i == 8;
    napis(400, y, t, ostatni ? kPogrubiony : kTekst, 440, rep::Alignment::Right);
    napis(840, y, v, ostatni ? kPogrubiony : kTekst, 140, rep::Alignment::Right);
    y += 15;
    // The incidental costs and the expenses close their sums.
    if (i == 3 || i == 7) {
      // Runs from 860 to 980, the right edge of the amounts (840 + 140).
      b.addShape("R" + std::to_string(++n), rep::Shape::Kind::HorizontalLine, 860, y, 120, 1);
      y += 4;
    }
    ++i;
  }
}
