/*
 * Places the values of the current VAT-7 record on two report pages and leaves the boxes
 * themselves to the paper. The constructor does all the work: it adds the bands, wraps each page
 * in a Strona with that page's margins, then goes through lists of coordinates and lets Strona
 * turn the fields into labels. Amounts are found by position number through polePozycjiVat7, so a
 * list entry holds a number and a place, not a field name. The record is read during construction
 * and the result stays in QuickRep1.
 */
#include "vat_declarations/dV7_dV_0.h"

#include "data/pomocnicze.h"
#include "platform/core/text.h"
#include "vat_declarations/deklaracja_vat7.h"

namespace {

rep::Font times(double piksele, bool pogrubiona = false, bool kursywa = false) {
  rep::Font f = rep::Font::pixels("Times New Roman", piksele);
  f.bold = pogrubiona;
  f.italic = kursywa;
  return f;
}

// One page of the form: its band and the margins that shift every item on it.
struct Strona {
  rep::Band& pasek;
  // Added to the x and y of each label, so the coordinates in the constructor are those of the
  // form with both margins at zero.
  double l, t;
  db::DataSet& d;

  std::string pole(const char* nazwa) const { return d.fieldByName(nazwa).asString(); }
  void tekst(const std::string& nazwa, double x, double y, const std::string& tresc,
             rep::Font font) {
    pasek.addLabel(nazwa, l + x, t + y, tresc, std::move(font)).height = 22;
  }
  void kratki(const std::string& nazwa, const std::vector<double>& xs, double y,
              const std::string& tresc) {
    // Each character gets its own label, named nazwa plus the box number from 1; charAt counts
    // from 1 while xs counts from 0. A text shorter than xs leaves the last boxes blank and a
    // longer one loses its tail: "3" for the two month boxes fills only the one at 220.
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const std::string znak = core::charAt(tresc, i + 1);
      if (!znak.empty()) tekst(nazwa + std::to_string(i + 1), xs[i], y, znak, times(19));
    }
  }
  void znak(const std::string& nazwa, double x, double y, const char* zrodlo) {
    tekst(nazwa, x, y, pole(zrodlo), times(16, true));
  }
  // The amount as the table shows it, right-aligned in 125 units.
  void kwota(const std::string& nazwa, double x, double y, const char* zrodlo) {
    rep::Label& k = pasek.addLabel(nazwa, l + x, t + y, d.fieldByName(zrodlo).displayText(),
                                   times(19), 125, rep::Alignment::Right);
    k.height = 22;
  }
};

int margines(db::DataSet& k, const char* pole) {
  try {
    return rep::marginByte(k.fieldByName(pole).asInteger());
  } catch (const std::exception&) {
    // Sound fallback: a margin that cannot be read prints with none.
    return 0;
  }
}

// Left edges of the base and tax columns. Amounts are 125 wide and right-aligned, so they end at
// 499 and 692 before the margin is added.
constexpr double kPodstawa = 374, kPodatek = 567;

}  // namespace

TDeklaracja_Vat7_NadrukNaDruku::TDeklaracja_Vat7_NadrukNaDruku(db::DataSet& d,
                                                               db::DataSet& konfDruk) {
  rep::Report& r = QuickRep1;
  r.title = "Deklaracja VAT-7";
  r.page.leftMargin = 9;
  r.page.topMargin = 5;
  r.page.rightMargin = 9;
  r.page.bottomMargin = 5;
  r.printIfEmpty = true;
  // The first band is made tall enough for boxes 36 to 41, which the paper form has below
  // its first 812 units.
  Strona s1{r.addBand(rep::BandType::Title, 1000),
            static_cast<double>(margines(konfDruk, "V71MarLeft")),
            static_cast<double>(margines(konfDruk, "V71MarTop")), d};
  // s1 is used again below, so the title band it refers to has to stay valid while more bands are
  // added.
  rep::Band& drugi = r.addBand(rep::BandType::Summary, 1054);
  drugi.forceNewPage = true;
  Strona s2{drugi, static_cast<double>(margines(konfDruk, "V72MarLeft")),
            static_cast<double>(margines(konfDruk, "V72MarTop")), d};
  r.addBand(rep::BandType::PageFooter, 40);

  // Ten boxes for ten digits: a separator left in the number would use up a box and push the last
  // digit out.
  s1.kratki("Nip", {42, 62, 82, 102, 122, 142, 162, 182, 202, 222}, 0,
            tylkoCyfry(s1.pole("P_NIP")));
  if (s1.pole("DeklaVat7K") == "K")
    s1.kratki("Kwartal", {232}, 60, s1.pole("D_KWARTAL"));
  else
    s1.kratki("Miesiac", {220, 240}, 60, s1.pole("D_MIESIAC"));
  s1.kratki("Rok", {296, 316, 336, 356}, 60, s1.pole("D_ROK"));
  s1.znak("CelZlozeni", 432, 146, "CelZlozeni");
  s1.znak("CelKorekta", 582, 146, "CelKorekta");
  s1.tekst("Urzad", 20, 148, s1.pole("US_Nazwa0"), times(16, false, true));
  s1.znak("Rodzaj1", 122, 212, "D_Rodzaj1");
  s1.znak("Rodzaj2", 461, 212, "D_Rodzaj2");
  s1.tekst("Nazwa", 20, 244,
           core::trim(s1.pole("D_Nazwa1")) + " " + core::trim(s1.pole("D_Nazwa2")),
           times(16, false, true));
  struct Pozycja {
    int numer;
    double x, y;
  };
  // Number, left edge and top of each position; a base and its tax share one y, as 15 and 16 do at
  // 447. Box 41 is the lowest: 22 high from 963, it ends at 985 and leaves 15 units of the band
  // for the top margin.
  const Pozycja strona1[] = {
      {10, kPodstawa, 302}, {11, kPodstawa, 331}, {12, kPodstawa, 360}, {13, kPodstawa, 389},
      {14, kPodstawa, 418}, {15, kPodstawa, 447}, {16, kPodatek, 447},  {17, kPodstawa, 476},
      {18, kPodatek, 476},  {19, kPodstawa, 505}, {20, kPodatek, 505},  {21, kPodstawa, 535},
      {22, kPodstawa, 564}, {23, kPodstawa, 594}, {24, kPodatek, 594},  {25, kPodstawa, 623},
      {26, kPodatek, 623},  {27, kPodstawa, 652}, {28, kPodatek, 652},  {29, kPodstawa, 681},
      {30, kPodatek, 681},  {31, kPodstawa, 716}, {32, kPodstawa, 745}, {33, kPodatek, 745},
      {34, kPodstawa, 774}, {35, kPodatek, 774},  {36, kPodatek, 805},  {37, kPodatek, 832},
      {38, kPodatek, 860},  {39, kPodstawa, 891}, {40, kPodatek, 891},  {41, kPodatek, 963}};
  for (const Pozycja& p : strona1)
    s1.kwota("Poz" + std::to_string(p.numer), p.x, p.y, polePozycjiVat7(p.numer));

  // Positions 56, 57 and 58 stand side by side at 450, so 56 needs an x of its own to the left of
  // the base column.
  const Pozycja strona2[] = {{42, kPodstawa, 22},  {43, kPodatek, 22},  {44, kPodstawa, 54},
                             {45, kPodatek, 54},   {46, kPodatek, 108}, {47, kPodatek, 140},
                             {48, kPodatek, 170},  {49, kPodatek, 202}, {50, kPodatek, 258},
                             {51, kPodatek, 290},  {52, kPodatek, 322}, {53, kPodatek, 354},
                             {54, kPodatek, 386},  {55, kPodatek, 418}, {56, 196, 450},
                             {57, kPodstawa, 450}, {58, kPodatek, 450}, {59, kPodatek, 482}};
  for (const Pozycja& p : strona2)
    s2.kwota("Poz" + std::to_string(p.numer), p.x, p.y, polePozycjiVat7(p.numer));
  // Marks print the field's own text, so an answer stays blank on paper only while its field is
  // empty.
  const std::tuple<const char*, double, double, const char*> znaki[] = {
      {"Poz60", 230, 540, "Informa_F2"},  {"Poz61", 338, 540, "Informa_F3"},
      {"Poz62", 494, 540, "Informa_F4"},  {"Poz63", 607, 540, "Informa_F5"},
      {"Poz64T", 292, 572, "D_Nalicz_T"}, {"Poz64N", 390, 572, "D_Nalicz_N"},
      {"Poz65T", 184, 638, "D_Zwrot1"},   {"Poz65N", 232, 638, "D_Zwrot2"},
      {"Poz66T", 507, 638, "D_Zwrot3"},   {"Poz66N", 604, 638, "D_Zwrot4"},
      {"Poz67T", 152, 670, "D_Nalezn_T"}, {"Poz67N", 248, 670, "D_Nalezn_N"}};
  for (const auto& [nazwa, x, y, pole] : znaki) s2.znak(nazwa, x, y, pole);
  s2.tekst("Poz68", 660, 674, s2.pole("Zalaczn_ZD"), times(16));
  s2.tekst("Poz69", 40, 730, s2.pole("D_Imie"), times(16, false, true));
  s2.tekst("Poz70", 210, 730, s2.pole("D_Nazwisko"), times(16, false, true));
  s2.tekst("Poz72", 40, 762, s2.pole("D_Telefon"), times(16, false, true));
  // An unset date gives no digits and leaves the boxes blank. Otherwise day, month and year run
  // together, so 5 March 2015 has to arrive as 05032015 to fill the eight boxes; the steps of 27
  // after 300 and 347 set the three parts apart.
  const core::Date data = d.fieldByName("Wypelniono").asDate();
  const std::string cyfry =
      data == core::Date{} ? ""
                           : czescDaty('D', data) + czescDaty('M', data) + czescDaty('R', data);
  s2.kratki("Data", {280, 300, 327, 347, 374, 394, 414, 434}, 756, cyfry);
}
