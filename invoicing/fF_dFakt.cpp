/*
 * Builds the printed invoice in two stages. The constructor creates the bands and their elements
 * at base positions, with the texts that do not depend on data. When the report starts,
 * QuickRep1BeforePrint chooses the working or the archived tables, works out the kind letter, the
 * header spread and the shift, then moves and hides elements. Last it calls QRBand1BeforePrint and
 * QRBand4BeforePrint, which fill in the texts from naglowek_ and so depend on that choice.
 * Elements are mostly found by name, so a name given in the constructor has to match its use in
 * the later steps.
 */
#include "invoicing/fF_dFakt.h"

#include <map>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/znaki.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"
#include "invoicing/wydruk_faktury.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

using core::Currency;
using rep::Alignment;
using rep::Font;
using rep::Label;

constexpr const char* kMaska = "### ### ##0.00";

Font arialDFakt(double size, bool bold = false, bool italic = false, bool underline = false) {
  Font f = Font::points("Arial", size);
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  return f;
}
Font opisDFakt(bool podkreslony = false) {
  return arialDFakt(8, false, true, podkreslony);
}

// The letters whose captions are replaced by English ones. J is a correction as well, so it goes
// through both the English and the correction branches of QuickRep1BeforePrint. The same test also
// changes the arguments given to kwotaFaktury and kwotaSlownie.
bool angielski(char l) {
  return l == 'I' || l == 'J' || l == 'X' || l == 'Y';
}

// Captions replaced on the English kinds, by element name.
const std::map<std::string, std::string>& napisyAngielskie() {
  // Built on the first call and shared afterwards. An empty text is a replacement too: it blanks
  // the Polish caption, so of the pair KolVat1 and KolVat2 just "Tax" remains. A key that no band
  // holds is passed over in silence, so an element renamed in the constructor would keep its
  // Polish caption.
  static const std::map<std::string, std::string> m = {
      {"Sprzedawca", "Seller :"},
      {"KontoBankowe", "Bank account :"},
      {"Nabywca", "Buyer :"},
      {"TerminZaplaty", "Date of payment:"},
      {"DataZaliczki", "Date of advance:"},
      {"NipNabywcy", "NIP :"},
      {"DataDostawy", "Invoice date:"},
      {"KolLp", "No."},
      {"KolNazwa", "Description"},
      {"KolPkwiu", ""},
      {"KolJm", "Unit"},
      {"KolIlosc", "Quantity"},
      {"KolCena1", ""},
      {"KolRabat", "Discount"},
      {"KolNetto", "Net amount"},
      {"KolStawka", ""},
      {"KolVat1", ""},
      {"KolVat2", "Tax"},
      {"KolBrutto", "Gross amount"},
      {"Uwagi", "Careful :"},
      {"Razem", "Total :"},
      {"ZDnia", "from day :"},
      {"KorektaDokumentu", "Correction :"},
      {"FormaPlatnosci", "Due payment :"},
      {"Slownie", "Say :"},
      {"PodpisNabywcy", "Signature of buyer"},
      {"PodpisSprzedawcy", "Signature of seller"},
  };
  return m;
}

}  // namespace

// Adds a label to the title band and records its base top and multiplier in polozenia_, from which
// QuickRep1BeforePrint computes the real top. A label added to the band directly would not follow
// the header spread. When a right edge is given, left is ignored and the box ends at that edge:
// 638 gives left 378 and width 260, so captions of different lengths all stop just before the
// values at 639.
Label& TFaktura_Wydruk::tytul(const std::string& nazwa, double left, double podstawa, int mnoznik,
                              const std::string& tekst, Font font, double prawaKrawedz) {
  Label& l = QRBand1->addLabel(nazwa, left, podstawa, tekst, font);
  if (prawaKrawedz > 0) {
    l.width = 260;
    l.left = prawaKrawedz - l.width;
    l.alignment = Alignment::Right;
  } else {
    // Tytul starts at 376, and 376 + 342 is the full band width of 718.
    l.width = nazwa == "Tytul" ? 342 : 300;
  }
  // The pointer is used again at each print, so the label must keep its address while more
  // elements are added. The bands hold their elements through pointers, which allows this.
  polozenia_.push_back({&l, podstawa, mnoznik});
  return l;
}

TFaktura_Wydruk::TFaktura_Wydruk() {
  QuickRep1.page.leftMargin = QuickRep1.page.topMargin = QuickRep1.page.rightMargin = 10;
  QuickRep1.page.bottomMargin = 15;
  QuickRep1.printIfEmpty = false;

  // The height is provisional: QuickRep1BeforePrint sets it again from the spread, the picture and
  // the presence of a receiver.
  QRBand1 = &QuickRep1.addBand(rep::BandType::Title, 320);
  QRBand1->width = 718;
  QRBand1->addPicture("Naglowekfakturydruk", 0, 0, 720, 110, {});
  tytul("Sprzedawca", 1, 115, 0, "Sprzedawca:", opisDFakt(true));
  tytul("NaFaktura7", 0, 118, 0, {}, arialDFakt(10), 636);
  tytul("Wystawiono", 639, 118, 0, {}, arialDFakt(10));
  // The lines stand at 130, 145 and so on to 205. Line i has multiplier i, so every unit of spread
  // widens the gap between neighbours by one pixel. NaFaktura7 is not in this column: it stands on
  // the right with multiplier 0.
  for (int i = 1; i <= 6; ++i)
    tytul("NaFaktura" + std::to_string(i), 9, 115 + 15 * i, i, {}, arialDFakt(9, i <= 4));
  tytul("Tytul", 376, 140, 2, {}, arialDFakt(10, true, false, true));
  tytul("OrygiKopia", 408, 160, 3, {}, arialDFakt(10, true));
  tytul("MetodaKasowa", 560, 160, 3, "metoda kasowa", arialDFakt(10, true));
  tytul("KorektaDokumentu", 376, 175, 4, "Korekta dokumentu:", opisDFakt());
  tytul("DoFaktury", 476, 175, 4, {}, arialDFakt(10));
  tytul("ZDnia", 602, 175, 4, "z dnia:", opisDFakt());
  tytul("FaktZDnia", 639, 173, 4, {}, arialDFakt(10));
  tytul("DataDostawy", 0, 191, 5, "Data dostawy towarów / wykonania usługi: ", opisDFakt(), 638);
  tytul("DataSprzedazy", 639, 189, 5, {}, arialDFakt(10));
  tytul("TerminZaplaty", 0, 208, 6, "Termin zapłaty: ", opisDFakt(), 638);
  tytul("Platnosc", 639, 206, 6, {}, arialDFakt(10));
  tytul("KontoBankowe", 1, 224, 7, "Konto bankowe:", opisDFakt(true));
  tytul("DataZaliczki", 0, 225, 7, "Data zaliczki: ", opisDFakt(), 638);
  tytul("Zaliczka", 639, 223, 7, {}, arialDFakt(10));
  tytul("Bank", 9, 240, 8, {}, arialDFakt(9)).width = 700;
  tytul("Nabywca", 2, 256, 9, "Nabywca:", opisDFakt(true));
  tytul("Nazwa1", 57, 254, 9, {}, arialDFakt(10, true)).width = 600;
  tytul("Nazwa2", 57, 268, 9, {}, arialDFakt(10, true)).width = 600;
  tytul("AdresNabywcy", 57, 282, 10, {}, arialDFakt(10, true)).width = 600;
  tytul("NipNabywcy", 28, 302, 11, " NIP:", opisDFakt());
  tytul("NrNip", 57, 300, 11, {}, arialDFakt(10, true));
  tytul("Odbiorca", 2, 322, 12, "Odbiorca:", opisDFakt(true));
  tytul("NazwaOdbiorcy", 57, 320, 12, {}, arialDFakt(10, true)).width = 600;
  tytul("AdresOdbiorcy", 57, 338, 13, {}, arialDFakt(10, true)).width = 600;
  tytul("NipOdbiorcy", 28, 358, 14, " NIP:", opisDFakt());
  tytul("NrNipX", 57, 356, 14, {}, arialDFakt(10, true));

  QRBand2 = &QuickRep1.addBand(rep::BandType::ColumnHeader, 32);
  QRBand2->width = 718;
  QRBand3 = &QuickRep1.addBand(rep::BandType::Detail, 25);
  QRBand3->width = 718;
  struct Kolumna {
    const char* nazwa;
    double left, width;
    Alignment a;
    const char* naglowek;
    const char* naglowek2;
    const char* pole;
  };
  // The columns run up to the band's edge at 718, and the summary band repeats their edges: net at
  // 460, VAT ending at 635, gross from 635. If a column moves, the totals and the rate rows have
  // to move with it. A null pole marks a cell that the detail band's beforePrint fills.
  const Kolumna kolumny[] = {
      {"Lp", 0, 21, Alignment::Center, "L.p.", nullptr, nullptr},
      {"Nazwa", 21, 196, Alignment::Left, "Nazwa towaru lub usługi  ", nullptr, "TOWAR"},
      {"Pkwiu", 216, 66, Alignment::Left, "P.K.W.i U.", nullptr, "SWW_KU"},
      {"Jm", 282, 30, Alignment::Center, "J.m.", nullptr, "JEDNOSTKA"},
      {"Ilosc", 312, 42, Alignment::Center, "Ilość", nullptr, nullptr},
      {"Cena", 354, 70, Alignment::Right, "Cena jednost.", "netto", "CENASPRZ"},
      {"Rabat", 422, 38, Alignment::Right, "Rabat ", nullptr, nullptr},
      {"Netto", 460, 80, Alignment::Right, "Wartość netto", nullptr, "WARTSPRZ"},
      {"Stawka", 540, 30, Alignment::Right, " Stawka ", nullptr,
       "VATSYMBOL"},  // caption runs right
      {"Vat", 570, 65, Alignment::Right, " Kwota ", " podatku ", "VATSPRZ"},
      {"Brutto", 635, 83, Alignment::Right, "Wartość brutto", nullptr, "BRUTTOSPRZ"},
  };
  QRBand2->addRule(0);
  // The lower rule has a name because it moves with the spread; the unnamed upper one is skipped
  // when the captions are placed.
  QRBand2->addRule(30).name = "DolnaLinia";
  for (const Kolumna& k : kolumny) {
    // The suffix steers the layout too. A caption in two lines becomes, for instance, KolCena1 and
    // KolCena2, and QuickRep1BeforePrint places captions by the last character of their names. A
    // new column whose name ended in 1 or 2 would be placed as half of a pair.
    const std::string n = k.nazwa;
    // The rate caption is wider than its column: it runs on to the right, over the VAT column's
    // free left part, instead of over the net value.
    QRBand2->addLabel(k.naglowek2 ? "Kol" + n + "1" : "Kol" + n, k.left, 8, k.naglowek, opisDFakt(),
                      n == "Stawka" ? 40 : k.width, n == "Stawka" ? Alignment::Left : k.a);
    if (k.naglowek2)
      QRBand2->addLabel("Kol" + n + "2", k.left, 15, k.naglowek2, opisDFakt(), k.width, k.a);
    rep::Label& wartosc =
        k.pole ? QRBand3->addField("Poz" + n, k.left, 4, k.width, k.pole, arialDFakt(8), k.a)
               : QRBand3->addLabel("Poz" + n, k.left, 4, {}, arialDFakt(8), k.width, k.a);
    // The mask goes to the four amount fields. The test of k.pole has to come first, since
    // addField is what gives a DataText; for the plain labels of Lp, Ilosc and Rabat the cast
    // would be invalid.
    if (k.pole && std::string(k.pole) != "TOWAR" && std::string(k.pole) != "SWW_KU" &&
        std::string(k.pole) != "JEDNOSTKA" && std::string(k.pole) != "VATSYMBOL")
      static_cast<rep::DataText&>(wartosc).mask = kMaska;
    // A long name goes on in further lines of its column; the row grows with it.
    if (n == "Nazwa") rep::wrapInBand(wartosc);
  }
  QRBand3->addRule(0);
  QRBand3->addLabel("KorektaPozycji", 2, 2, {}, arialDFakt(8, true), 200);
  // Fills the cells that are computed and not bound to a field. The counter is raised before use,
  // so the first line shows 1. FAKTURAKOR equal to 1 marks a line as it stands after the
  // correction, other values one from before it. The mark is written for all kinds, and
  // QuickRep1BeforePrint decides whether it is visible. The kind letter is read through this at
  // print time, so it need not be known when the object is built.
  QRBand3->beforePrint = [this](rep::Band& b, bool&) {
    ++lp_;
    rep::Rows& r = *b.report().rows();
    b.get<Label>("PozLp").caption = std::to_string(lp_);
    b.get<Label>("PozIlosc").caption = tekstIlosci(r.currency("ILOSCTOWAR"));
    b.get<Label>("PozRabat").caption = tekstRabatu(r.currency("PROCERABAT"));
    const bool po = r.number("FAKTURAKOR") == 1;
    b.get<Label>("KorektaPozycji").caption = literaRodzaju == 'J'
                                                 ? (po ? "PAST CORRECTION" : "BEFORE CORRECTION")
                                                 : (po ? "PO KOREKCIE" : "PRZED KOREKTĄ");
  };

  QRBand4 = &QuickRep1.addBand(rep::BandType::Summary, 268);
  QRBand4->width = 718;
  rep::Band& p = *QRBand4;
  p.addRule(0);
  p.addLabel("Uwagi", 2, 4, "Uwagi:", opisDFakt(true));
  for (int i = 1; i <= 3; ++i)
    p.addLabel("UwagiFakt" + std::to_string(i), 8, 5 + 14 * i, {}, arialDFakt(8), 400);
  p.addLabel("Razem", 418, 4, "Razem:", opisDFakt());
  p.addLabel("RazemNetto", 460, 4, {}, arialDFakt(8, true), 80, Alignment::Right);
  p.addLabel("RazemVat", 540, 4, {}, arialDFakt(8, true), 95, Alignment::Right);
  p.addLabel("RazemBrutto", 635, 4, {}, arialDFakt(8, true), 83, Alignment::Right);
  p.addShape("LiniaRazem", rep::Shape::Kind::HorizontalLine, 414, 18, 304, 1);
  // Eight slots are as many as QRBand4BeforePrint can fill: four taxed rates and four untaxed
  // ones. They all start at top 20 and get their own rows there.
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i);
    p.addLabel("StawkaNetto" + n, 460, 20, {}, arialDFakt(8), 80, Alignment::Right);
    p.addLabel("StawkaSymbol" + n, 540, 20, {}, arialDFakt(8), 30, Alignment::Right);
    p.addLabel("StawkaVat" + n, 570, 20, {}, arialDFakt(8), 65, Alignment::Right);
    p.addLabel("StawkaBrutto" + n, 635, 20, {}, arialDFakt(8), 83, Alignment::Right);
  }
  p.addLabel("PodstawaKorekty", 2, 64, "Podstawa korekty: ", opisDFakt(), 400);
  p.addLabel("TytKorekty", 96, 64, {}, arialDFakt(10), 500);
  p.addLabel("DoZaplaty", 2, 92, {}, opisDFakt(true));
  p.addLabel("KwotaDoZaplaty", 96, 86, {}, arialDFakt(12, true), 300);
  p.addLabel("Slownie", 2, 108, "Słownie:", opisDFakt());
  p.addLabel("KwotaSlownie", 61, 108, {}, arialDFakt(8), 655);
  p.addLabel("FormaPlatnosci", 2, 123, "Forma płatności:", opisDFakt(true));
  p.addLabel("FormaPlatn", 96, 123, {}, arialDFakt(10), 300);
  p.addShape("KropkiNabywcy", rep::Shape::Kind::HorizontalLine, 82, 179, 200, 1);
  p.addShape("KropkiSprzedawcy", rep::Shape::Kind::HorizontalLine, 518, 179, 200, 1);
  p.addLabel("UprawnionaNabywcy", 2, 191, {}, arialDFakt(8), 280, Alignment::Right);
  p.addLabel("UprawnionaSprzedawcy", 418, 191, {}, arialDFakt(8), 300, Alignment::Right);
  p.addLabel("PodpisNabywcy", 2, 202, "Podpis osoby upoważnionej do odbioru faktury Vat",
             opisDFakt(), 280, Alignment::Right);
  p.addLabel("PodpisSprzedawcy", 318, 202, "Podpis osoby upoważnionej do wystawienia faktury Vat",
             opisDFakt(), 400, Alignment::Right);
  for (int i = 1; i <= 3; ++i)
    p.addLabel("StFaktura" + std::to_string(i), 96, 219, {}, arialDFakt(8), 600);
  p.addLabel("LiniaWaluty", 2, 263, {}, arialDFakt(8), 700);

  QRBand5 = &QuickRep1.addBand(rep::BandType::PageFooter, 20);
  QRBand5->width = 718;
  QRBand5->addRule(0);
  QRBand5->addLabel("Strona", 637, 4, "Strona:", opisDFakt());
  QRBand5->addSystemData("NumerStrony", 677, 4, rep::SystemData::Kind::PageNumber, {},
                         arialDFakt(8));

  // What depends on data waits for this hook, so the object can be built before the kind of
  // invoice is known.
  QuickRep1.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

void TFaktura_Wydruk::QuickRep1BeforePrint() {
  // Without the reset a second print of the same object, as KlawDrukOryginalKopiaClick makes,
  // would go on numbering from the first.
  lp_ = 0;
  db::Table& roboczy = BazyFaktura->bFakNaglowek;
  // The same test chooses header and lines, so a working header cannot be combined with archived
  // lines.
  naglowek_ = roboczy.active() ? static_cast<db::DataSet*>(&roboczy) : &BazyFaktura->bFakNagArch;
  pozycje_ = roboczy.active() ? static_cast<db::DataSet*>(&BazyFaktura->bFakPozycje)
                              : &BazyFaktura->bFakPozArch;
  QuickRep1.setDataSet(*pozycje_);
  db::DataSet& n = *naglowek_;
  const std::string typ = n.fieldByName("TypFaktury").asString();
  if (roboczy.active()) {
    // A letter outside the list gives 'F'. The space stands in for an empty result: it is not in
    // the list either, so an unknown document type is printed as 'F'.
    const std::string l = literaRodzajuDokumentu(BazyKsiega->bDokument, typ);
    literaRodzaju =
        std::string("KVJIXYR").find(l.empty() ? ' ' : l[0]) != std::string::npos ? l[0] : 'F';
  } else {
    literaRodzaju = literaRodzajuZOpisu(typ);
  }
  db::Table& konfig = BazyKsiega->bKonfig;
  const std::string naglowek = konfig.fieldByName("Naglowek").asString();
  // Just a single digit counts: "3" gives 3, while an empty field or "12" gives 0. The spread
  // therefore stays between 0 and 9.
  k = naglowek.size() == 1 && naglowek[0] >= '0' && naglowek[0] <= '9' ? naglowek[0] - '0' : 0;

  // 1. The header picture, or the header closed up by 100 pixels.
  rep::Picture& obraz = QRBand1->get<rep::Picture>("Naglowekfakturydruk");
  obraz.fileName = core::resolveFile(static_cast<db::Table&>(roboczy).folder(), "faktura0.bmp");
  // A picture that exists but cannot be loaded is treated like a missing one. The picture's height
  // then falls from 110 to 10, and s lifts the title elements by the same 100 pixels.
  const bool jestObraz = core::fileExists(obraz.fileName) && obraz.load();
  obraz.height = jestObraz ? 110 : 10;
  obraz.enabled = jestObraz;
  s = jestObraz ? 0 : 100;

  // 2. Captions by kind.
  const bool korekta = literaRodzaju == 'K' || literaRodzaju == 'J';
  const bool bezVat = literaRodzaju == 'V' || literaRodzaju == 'R';
  const bool ang = angielski(literaRodzaju);
  // A correction's row carries the before or after mark above its values, so the values drop from
  // 4 to 20 and the row grows from 25 to 38. Data fields are labels as well, so the cast catches
  // them too.
  QRBand3->height = korekta ? 38 : 25;
  for (auto& e : QRBand3->printables)
    if (e->name != "KorektaPozycji" && dynamic_cast<Label*>(e.get())) e->top = korekta ? 20 : 4;
  QRBand3->find("KorektaPozycji")->enabled = korekta;
  for (const char* nazwa : {"KorektaDokumentu", "DoFaktury", "ZDnia", "FaktZDnia"})
    QRBand1->find(nazwa)->enabled = korekta;
  const Currency rabat = n.fieldByName("KwotaRabat").asCurrency();
  Label& podstawa = QRBand4->get<Label>("PodstawaKorekty");
  // One label has two uses: the caption of the correction's reason, or, on other kinds with a
  // discount above zero, a whole sentence with the discount amount. On a correction the reason
  // takes precedence.
  podstawa.enabled = korekta || rabat > Currency{};
  podstawa.caption =
      korekta ? (literaRodzaju == 'J' ? "Correction description :" : "Podstawa korekty: ")
              : "Kwota udzielonego rabatu wynosi: " + core::formatFloat(kMaska, rabat) + " zł";
  QRBand4->get<Label>("TytKorekty").enabled = korekta;
  const bool brutto = n.fieldByName("NettoBruto").asString() == "B";
  QRBand2->get<Label>("KolCena2").caption =
      ang ? (brutto ? "Gross price" : "Net price") : (brutto ? "brutto" : "netto");
  QRBand2->find("KolRabat")->enabled = !rabat.isZero();
  QRBand4->find("Uwagi")->enabled = !core::trim(n.fieldByName("UwagiFakt1").asString()).empty();
  // Kinds V and R show gross values without net, rate or VAT. The lines lose those columns here;
  // QRBand4BeforePrint repeats the test for the totals and the rate rows, so the two places have
  // to agree.
  for (const char* nazwa : {"KolNetto", "KolStawka", "KolVat1", "KolVat2"})
    QRBand2->find(nazwa)->enabled = !bezVat;
  for (const char* nazwa : {"PozNetto", "PozStawka", "PozVat"})
    QRBand3->find(nazwa)->enabled = !bezVat;
  // This must come before the texts are filled, because QRBand1BeforePrint may still blank
  // DataZaliczki. The cast is unchecked, so a key in the map may name nothing but a label.
  if (ang)
    for (rep::Band* b : {QRBand1, QRBand2, QRBand4})
      for (const auto& [nazwa, napis] : napisyAngielskie())
        if (rep::Printable* e = b->find(nazwa)) static_cast<Label*>(e)->caption = napis;
  if (literaRodzaju == 'R') {
    QRBand4->get<Label>("PodpisNabywcy").caption =
        "Imię,nazwisko osoby upoważnionej do odbioru rachunku";
    QRBand4->get<Label>("PodpisSprzedawcy").caption =
        "Imię,nazwisko osoby upoważnionej do wystawienia rachunku";
  }

  // 3. Vertical layout.
  const bool odbiorca = !core::trim(n.fieldByName("Nazwa1X").asString()).empty();
  // The top is computed from the base and not from the current top, so printing twice gives the
  // same layout. DoFaktury, with base 175 and multiplier 4, stands at 175 + 12 - 100 = 87 when k
  // is 3 and there is no picture.
  for (const Polozenie& p : polozenia_) p.element->top = p.podstawa + p.mnoznik * k - s;
  // Without a second name line the first drops from 254 to 266, next to the address. This has to
  // follow the loop, which would put both elements back.
  if (core::trim(n.fieldByName("Nazwa2").asString()).empty()) {
    QRBand1->find("Nabywca")->top = 266 + 9 * k - s;
    QRBand1->find("Nazwa1")->top = 266 + 9 * k - s;
  }
  for (const char* nazwa : {"Odbiorca", "NazwaOdbiorcy", "AdresOdbiorcy", "NipOdbiorcy", "NrNipX"})
    QRBand1->find(nazwa)->enabled = odbiorca;
  // With k = 3 and no picture the band is 45 + 376 - 100 = 321 high with a receiver and 36 + 320 -
  // 100 = 256 without one.
  QRBand1->height = odbiorca ? 15 * k + 376 - s : 12 * k + 320 - s;
  QRBand2->height = 2 * k + 32;
  QRBand2->find("DolnaLinia")->top = 2 * k + 30;
  for (auto& e : QRBand2->printables) {
    if (e->name.empty() || e->name == "DolnaLinia") continue;
    // With k = 3 the halves of a two-line caption stand at 5 and 18 and a single line at 11, above
    // the lower rule at 36.
    const char ostatni = e->name.back();
    e->top = ostatni == '1' ? k + 2 : ostatni == '2' ? k + 15 : k + 8;
  }
  QRBand4->height = 4 * k + 268;
  // The three lines stand at 219, 235 and 251 when k is 0, and at 222, 241 and 260 when k is 3;
  // the currency line then follows at 275.
  for (int i = 1; i <= 3; ++i)
    QRBand4->find("StFaktura" + std::to_string(i))->top = i * k + 203 + 16 * i;
  QRBand4->find("LiniaWaluty")->top = 4 * k + 263;

  QRBand1BeforePrint();
  QRBand4BeforePrint();
}

void TFaktura_Wydruk::QRBand1BeforePrint() {
  db::DataSet& n = *naglowek_;
  db::Table& konfig = BazyKsiega->bKonfig;
  const auto t = [&](const char* pole) { return n.fieldByName(pole).asString(); };
  const auto ustaw = [&](const std::string& nazwa, const std::string& tekst) {
    QRBand1->get<Label>(nazwa).caption = tekst;
  };
  for (int i = 1; i <= 7; ++i) {
    const std::string pole = "NaFaktura" + std::to_string(i);
    ustaw(pole, konfig.fieldByName(pole).asString());
  }
  ustaw("Wystawiono", t("Wystawiono"));
  // NrFaktury and OpisNumeru are joined without a space, so any separator has to be part of
  // OpisNumeru: 15 and "/A" print as 15/A.
  ustaw("Tytul", t("TypFaktury") + "   " + t("NrFaktury") + t("OpisNumeru"));
  QuickRep1.caption = QRBand1->get<Label>("Tytul").caption;
  ustaw("OrygiKopia", tekstZnaku(t("OrygiKopia")));
  QRBand1->get<Label>("MetodaKasowa").enabled = metodaKasowaFirmy(konfig);
  ustaw("DoFaktury", t("DoFaktury"));
  ustaw("FaktZDnia", t("FaktZDnia"));
  ustaw("DataSprzedazy", tekstDatySprzedazy(n.fieldByName("Sprzedano").asDate(), t("DzienCzyMc")));
  ustaw("Platnosc", t("Platnosc"));
  ustaw("Zaliczka", t("Zaliczka"));
  // Without an advance date its caption goes too; it was set earlier, in Polish or in English.
  if (core::trim(t("Zaliczka")).empty()) ustaw("DataZaliczki", {});
  ustaw("Nazwa1", t("Nazwa1"));
  ustaw("Nazwa2", t("Nazwa2"));
  ustaw("AdresNabywcy", t("KodPocz") + " " + t("Adres1") + " " + t("Adres2"));
  ustaw("NrNip",
        core::trim(t("KodKraju")).empty() ? t("NrNip") : t("KodKraju") + "  " + t("NrNip"));
  ustaw("NazwaOdbiorcy", t("Nazwa1X") + " " + t("Nazwa2X"));
  ustaw("AdresOdbiorcy", t("KodPoczX") + " " + t("Adres1X") + " " + t("Adres2X"));
  ustaw("NrNipX", t("NrNipX"));
  // The first bank account whose name begins with the invoice's, letter case ignored.
  std::string bank;
  db::Table& banki = BazyKsiega->bBazaBank;
  // An empty name on the invoice matches the first account, since the comparison covers zero
  // characters. The loop moves the cursor of the shared bank table and leaves it on the match;
  // when nothing matches, the printed line is empty.
  const std::string szukany = core::upper(core::trim(t("NazwaBanku")));
  if (banki.active())
    for (banki.first(); !banki.eof(); banki.next()) {
      const std::string nazwa = banki.fieldByName("NazwaBanku").asString();
      if (core::left(core::upper(nazwa), core::length(szukany)) != szukany) continue;
      // SWIFTCODE is optional in the bank table; without the column the code is passed on as empty
      // text.
      const db::Field* swift = banki.findField("SWIFTCODE");
      const std::string kod = swift ? swift->asString() : std::string{};
      bank = liniaBanku(nazwa, &kod, banki.fieldByName("Konto0").asString(),
                        banki.fieldByName("Konto1").asString(),
                        banki.fieldByName("Konto2").asString());
      break;
    }
  ustaw("Bank", bank);
}

void TFaktura_Wydruk::QRBand4BeforePrint() {
  db::DataSet& n = *naglowek_;
  db::Table& konfig = BazyKsiega->bKonfig;
  rep::Band& p = *QRBand4;
  const auto t = [&](const char* pole) { return n.fieldByName(pole).asString(); };
  const auto kw = [&](const char* pole) { return n.fieldByName(pole).asCurrency(); };
  const auto ustaw = [&](const std::string& nazwa, const std::string& tekst) {
    p.get<Label>(nazwa).caption = tekst;
  };
  const bool bezVat = literaRodzaju == 'V' || literaRodzaju == 'R';
  const bool ang = angielski(literaRodzaju);
  for (int i = 1; i <= 3; ++i) {
    const std::string u = "UwagiFakt" + std::to_string(i);
    ustaw(u, n.fieldByName(u).asString());
    const std::string st = "StFaktura" + std::to_string(i);
    ustaw(st, konfig.fieldByName(st).asString());
  }
  ustaw("TytKorekty", t("TytKorekty"));

  // 1. Amount to pay and in words.
  const std::string waluta = core::trim(t("SymbWaluty"));
  // A trimmed symbol of exactly three characters switches the amount, the wording and the
  // conversion line to a foreign currency. Anything else prints the amount as złoty.
  const bool wWalucie = core::length(waluta) == 3;
  const Currency brutto = kw("KWOTA_BBR");
  const KwotaFaktury doZaplaty = kwotaFaktury(t("FDoZaplaty"), brutto, ang);
  ustaw("KwotaDoZaplaty", wWalucie ? core::formatFloat(kMaska, doZaplaty.kwota) + " " + waluta
                                   : doZaplaty.kwota.toString());
  ustaw("KwotaSlownie",
        kwotaSlownie(wWalucie ? waluta : "", ang ? "A" : "", doZaplaty.kwota.toDouble()));
  // 2. The złoty line of a currency copy with a stored rate.
  std::string linia;
  // The stored mark is compared, not the printed text, so an original or an unmarked print gets no
  // conversion line. The label is written in either case, which removes a line left by an earlier
  // print.
  if (wWalucie && t("OrygiKopia") == "KOPIA" && !n.fieldByName("KursWaluty").isNull()) {
    const CzynnikWaluty c = czynnikWalutyFaktury(n);
    if (c.poprawny)
      linia = t("OpisWaluty") + "   " + core::trim(t("DzieWaluty")) + " " + waluta + " = " +
              core::formatFloat("0.0000", kw("KursWaluty")) +
              (doZaplaty.zwrot ? " PLN.   Do zwrotu : " : " PLN.   Do zapłaty : ") +
              przeliczNaZlote(doZaplaty.kwota, c.czynnik).toString();
  }
  ustaw("LiniaWaluty", linia);
  // 3. Totals.
  ustaw("RazemNetto", core::formatFloat(kMaska, kw("KWOTA_NBR")));
  ustaw("RazemVat", core::formatFloat(kMaska, kw("KWOTA_VBR")));
  ustaw("RazemBrutto", core::formatFloat(kMaska, brutto));
  p.find("RazemNetto")->enabled = p.find("RazemVat")->enabled = !bezVat;
  // 4. Rate rows, closed up.
  struct Wiersz {
    Currency netto, vat, brutto;
    std::string symbol;
    bool pokaz;
  };
  std::vector<Wiersz> wiersze;
  // The fields stand in the order net, symbol, VAT, gross. The digits in a field's name do not
  // reach the page: the printed rate comes from the symbol field.
  const char* sloty[][5] = {{"KWOTA_N22", "SYMBOL_22", "KWOTA_V22", "KWOTA_B22", ""},
                            {"KWOTA_N7", "SYMBOL_7", "KWOTA_V7", "KWOTA_B7", ""},
                            {"KWOTA_N12", "SYMBOL_12", "KWOTA_V12", "KWOTA_B12", ""},
                            {"KWOTA_N2", "SYMBOL_2", "KWOTA_V2", "KWOTA_B2", ""}};
  if (!bezVat) {
    for (const auto& s : sloty)
      if (!kw(s[3]).isZero()) wiersze.push_back({kw(s[0]), kw(s[2]), kw(s[3]), t(s[1]), true});
    const char* bez[][2] = {{"KWOTA_N0K", "Symbol0K"},
                            {"KWOTA_N0E", "Symbol0E"},
                            {"KWOTA_NZW", "SymbolZW"},
                            {"Kwota_NIE", "SymbolBR"}};
    // An untaxed amount has no VAT, so its net value serves as gross too, and pokaz = false leaves
    // the VAT cell blank instead of printing a zero. These symbols come from KONFIG, not from the
    // invoice.
    for (const auto& b : bez)
      if (!kw(b[0]).isZero())
        wiersze.push_back({kw(b[0]), {}, kw(b[0]), konfig.fieldByName(b[1]).asString(), false});
  }
  // The rows fill the slots from the top without gaps: three rows take slots 0 to 2 at 20, 34 and
  // 48, and the other five are hidden. The continue below also keeps wiersze[i] from being read
  // past its end.
  for (int i = 0; i < 8; ++i) {
    const std::string nr = std::to_string(i);
    const bool jest = i < static_cast<int>(wiersze.size());
    for (const char* pole : {"StawkaNetto", "StawkaSymbol", "StawkaVat", "StawkaBrutto"}) {
      rep::Printable* e = p.find(pole + nr);
      e->enabled = jest;
      e->top = 20 + 14 * i;
    }
    if (!jest) continue;
    const Wiersz& w = wiersze[i];
    ustaw("StawkaNetto" + nr, core::formatFloat(kMaska, w.netto));
    ustaw("StawkaSymbol" + nr, w.symbol);
    ustaw("StawkaVat" + nr, w.pokaz ? core::formatFloat(kMaska, w.vat) : std::string{});
    ustaw("StawkaBrutto" + nr, core::formatFloat(kMaska, w.brutto));
  }
  // 5. Wording before the amount; signatures.
  ustaw("DoZaplaty", doZaplaty.opis);
  ustaw("FormaPlatn", t("FormaPlatn"));
  ustaw("UprawnionaNabywcy", t("Uprawniona"));
  ustaw("UprawnionaSprzedawcy", konfig.fieldByName("Uprawniona").asString());
}
