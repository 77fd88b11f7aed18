/*
 * Builds and runs the window in which a PIT-5 declaration is edited, with boxes bound by field
 * name to the current row of the PIT-5 table and spread over tabs. The fetch and compute buttons
 * read that row into a TDeklaracjaPit5, work on the copy and write it back. Confirming is disabled
 * at first: a computation enables it, and entering an amount box disables it again, so changed
 * amounts have to be computed anew. An incomplete fetch blocks confirming until a later fetch
 * succeeds. An event filter refreshes the yearly contribution sums when a monthly box loses focus.
 */
#include "income_tax/dP5_eDek.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "income_tax/dP5_deklaracja.h"
#include "income_tax/dP5_pobranie.h"
#include "kits/pola_deklaracji.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

// The window keeps no row of its own: reads and writes go to the current row of this shared table,
// and the boxes are bound to its data source below.
db::Table& tabelaDP5EDek() {
  return BazyRejestr->bDekPit5;
}

db::DataSource* zrodlo() {
  return &BazyRejestr->dsDekPit5;
}

// The year the declaration is for (its D_ROK; the working year on a row without one): the
// December advance is made in January of the next year, over the months of its own year.
std::string rokDeklaracji(const TDeklaracjaPit5& d) {
  const std::string rok = core::trim(d.tekst("D_ROK"));
  // A text that is not four characters long after trimming, an empty one included, gives way to
  // the working year.
  return rok.size() == 4 ? rok : MKsiega().okresRoboczy.yearText();
}

const char* const kMiesiace[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                 "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                 "Wrzesień", "Październik", "Listopad", "Grudzień"};

// Must give the same suffixes as the yearly sums read, so April is "04" and not "4".
std::string dwieCyfryEDek(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

QLabel* naglowek(QWidget* rodzic, const std::string& tekst) {
  auto* l = new QLabel(ui::qs(tekst), rodzic);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  return l;
}

}  // namespace

// Creates a box bound to the field and enters it in pola_ under its upper-case name, where pole()
// finds it. Amounts and results are right-aligned and 100 wide unless a width is given; for the
// other kinds a width of 0 leaves the size to the layout. A later box for the same field would
// replace the earlier one in the map.
ui::DBEdit* TDeklaracja_Pit5_Edycja::utworz(const std::string& nazwa, Rodzaj rodzaj,
                                            int szerokosc) {
  auto* e = new ui::DBEdit(this);
  e->setObjectName(ui::qs(nazwa));
  e->bind(zrodlo(), nazwa);
  pola_[core::upper(nazwa)] = e;
  if (rodzaj == Rodzaj::Kwota || rodzaj == Rodzaj::Wynik) {
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(szerokosc ? szerokosc : 100);
  } else if (szerokosc) {
    e->setFixedWidth(szerokosc);
  }
  if (rodzaj == Rodzaj::Kwota) {
    // Boxes in this list disable the confirm button when they get the focus; without the filter on
    // the next line eventFilter would not see that happen.
    zmieniajace_.push_back(e);
    e->installEventFilter(this);
  }
  if (rodzaj == Rodzaj::Wynik) {
    // Results are written by the computation, so they can neither be typed nor reached with the
    // Tab key.
    e->setFieldReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  return e;
}

// Letter case does not matter. A name without a box gives nullptr, so a caller that is not sure of
// the name has to test the result.
ui::DBEdit* TDeklaracja_Pit5_Edycja::pole(const std::string& nazwa) const {
  auto it = pola_.find(core::upper(nazwa));
  return it == pola_.end() ? nullptr : it->second;
}

QWidget* TDeklaracja_Pit5_Edycja::kalendarz(const std::string& nazwa, const std::string& p) {
  auto* b = new QToolButton(this);
  b->setObjectName(ui::qs(nazwa));
  b->setIcon(ui::themeIcon(ui::icons::kCalendar));
  b->setToolTip("Kalendarz");
  // The field name is captured by value because the click comes long after this call has returned.
  connect(b, &QToolButton::clicked, this,
          [this, p] { podpowiedzDateDeklaracji(this, tabelaDP5EDek(), p.c_str()); });
  return b;
}

QWidget* TDeklaracja_Pit5_Edycja::zKalendarzem(const std::string& przycisk, const std::string& p,
                                               bool tylkoOdczyt) {
  auto* w = new QWidget(this);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  // A read-only date borrows the kind of a result. An editable one is of kind Data, which stays
  // out of zmieniajace_, so entering a date does not call for a new computation.
  ui::DBEdit* e = utworz(p, tylkoOdczyt ? Rodzaj::Wynik : Rodzaj::Data, 100);
  // The attachment's period dates are read-only yet stay in the Tab order.
  if (tylkoOdczyt) e->setFocusPolicy(Qt::StrongFocus);
  l->addWidget(e);
  l->addWidget(kalendarz(przycisk, p));
  l->addStretch(1);
  return w;
}

// Lines of a business (NIP, REGON, name, place) or of a rental source (name, place), each on
// two rows: the identity texts, then the share and the four amounts.
void TDeklaracja_Pit5_Edycja::linieDzialalnosci(const std::vector<std::string>& linie, bool zNip) {
  auto* w = new QWidget(this);
  auto* s = new QGridLayout(w);
  s->setContentsMargins(0, 0, 0, 0);
  s->setHorizontalSpacing(4);
  s->setVerticalSpacing(2);
  // Runs down the grid: one row for the heads of the identity texts, one for the heads of the
  // amounts, then two rows for an ordinary line or one for a totals line.
  int r = 0;
  const std::vector<std::string> teksty =
      zNip ? std::vector<std::string>{"NIP ", "REGON ", "Nazwa pełna", "Miejsce działalności"}
           : std::vector<std::string>{"Źródło przychodu", "Miejsce położenia"};
  // Column 0 is left for the line numbers. The rental source spans columns 1 to 3, so that the
  // place starts in column 4 in both layouts.
  if (zNip) {
    for (int i = 0; i < 3; ++i) s->addWidget(naglowek(w, teksty[i]), r, i + 1);
    s->addWidget(naglowek(w, teksty[3]), r, 4, 1, 2);
  } else {
    s->addWidget(naglowek(w, teksty[0]), r, 1, 1, 3);
    s->addWidget(naglowek(w, teksty[1]), r, 4, 1, 2);
  }
  ++r;
  // The share and the four amounts stand in fixed columns under their own heads.
  auto kwoty = [w](std::vector<QWidget*> pola) {
    // Heads and boxes go through the same builder with equal widths, 70 for the share and 100 for
    // an amount, so they line up however the outer grid stretches its columns.
    auto* rzad = new QWidget(w);
    auto* l = new QHBoxLayout(rzad);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    for (QWidget* p : pola) l->addWidget(p);
    l->addStretch(1);
    return rzad;
  };
  // A list holding nothing but AB7 or AC7 makes a totals line: no identity texts, no share, and
  // four read-only amounts, since sumaZalacznika computes them. Passed together with other lines,
  // AB7 would be laid out as an ordinary one.
  const bool sumy = linie.size() == 1 && (linie[0] == "AB7" || linie[0] == "AC7");
  {
    std::vector<QWidget*> glowki;
    int i = 0;
    for (const char* n : {"Udział % ", "Przychód ", "Koszty ", "Dochód ", "Strata "}) {
      QLabel* g = naglowek(w, n);
      g->setFixedWidth(i++ == 0 ? 70 : 100);
      glowki.push_back(g);
    }
    // A totals line has no share; the blank head keeps its width, so that the other heads stay
    // above their amounts.
    if (sumy) static_cast<QLabel*>(glowki[0])->clear();
    s->addWidget(kwoty(glowki), r, 1, 1, 5);
  }
  ++r;
  for (const std::string& l : linie) {
    // The number shown is the last character of the line's name: "AB3" gives "3.".
    s->addWidget(new QLabel(ui::qs(sumy ? "RAZEM" : l.substr(l.size() - 1) + "."), w), r, 0);
    QWidget* udzial = nullptr;
    if (!sumy) {
      if (zNip) {
        s->addWidget(utworz(l + "_NIP", Rodzaj::Tekst, 110), r, 1);
        s->addWidget(utworz(l + "_Regon", Rodzaj::Tekst, 110), r, 2);
        s->addWidget(utworz(l + "_Nazwa", Rodzaj::Tekst), r, 3, 1, 1);
        s->addWidget(utworz(l + "Miejsce", Rodzaj::Tekst), r, 4, 1, 2);
      } else {
        s->addWidget(utworz(l + "_Nazwa", Rodzaj::Tekst), r, 1, 1, 3);
        s->addWidget(utworz(l + "Miejsce", Rodzaj::Tekst), r, 4, 1, 2);
      }
      ++r;
      udzial = utworz(l + "_Udzial", Rodzaj::Kwota, 70);
    } else {
      // An empty widget as wide as the share box keeps the totals under their heads.
      udzial = new QWidget(w);
      udzial->setFixedWidth(70);
    }
    // Revenue and costs can be typed except on a totals line, while income and loss are computed
    // on both kinds of line.
    const Rodzaj wejscie = sumy ? Rodzaj::Wynik : Rodzaj::Kwota;
    s->addWidget(
        kwoty({udzial, utworz(l + "_Przych", wejscie), utworz(l + "_Koszty", wejscie),
               utworz(l + "_Dochod", Rodzaj::Wynik), utworz(l + "_Strata", Rodzaj::Wynik)}),
        r, 1, 1, 5);
    ++r;
  }
  s->setColumnStretch(3, 1);
  s->setColumnStretch(4, 1);
  addWide(w);
}

void TDeklaracja_Pit5_Edycja::rzadSkladek(const std::string& rzad, const std::string& opis,
                                          bool zmienia) {
  auto* w = new QWidget(this);
  auto* s = new QGridLayout(w);
  s->setContentsMargins(0, 0, 0, 0);
  s->setHorizontalSpacing(2);
  s->addWidget(new QLabel(ui::qs(opis), w), 0, 0, 1, 7);
  for (int m = 1; m <= 12; ++m) {
    // Two blocks of six months, each with the names above the boxes. August, m = 8, gives r = 3
    // and k = 1: its name stands in row 3 and its box in row 4 of the second column.
    const int r = 1 + (m - 1) / 6 * 2, k = (m - 1) % 6;
    s->addWidget(naglowek(w, kMiesiace[m - 1]), r, k);
    // With zmienia, entering a month's box disables the confirm button, as its amount feeds a
    // deduction. Without it the box is plain text and merely has its yearly sum refreshed.
    ui::DBEdit* e = utworz(rzad + dwieCyfryEDek(m), zmienia ? Rodzaj::Kwota : Rodzaj::Tekst, 95);
    e->setAlignment(Qt::AlignRight);
    // Needed for the boxes of kind Tekst, which utworz leaves without a filter. For an amount box
    // this is a repeated installation, which Qt treats as a move, so the event is not handled
    // twice.
    e->installEventFilter(this);
    (rzad.starts_with("KWSP") ? spoleczne_ : zdrowotne_).push_back(e);
    s->addWidget(e, r + 1, k);
  }
  // The yearly sum takes a seventh column beside the second half of the year, in the rows of its
  // names and boxes.
  s->addWidget(naglowek(w, "Razem"), 3, 6);
  s->addWidget(utworz(rzad + "13", Rodzaj::Wynik, 105), 4, 6);
  addWide(w);
}

void TDeklaracja_Pit5_Edycja::kwotaWiersza(const std::string& opis, const std::string& p,
                                           Rodzaj rodzaj) {
  // A text gets a width of 330; for the other kinds 0 lets utworz choose its own.
  ui::DBEdit* e = utworz(p, rodzaj, rodzaj == Rodzaj::Tekst ? 330 : 0);
  QLabel* l = addRow(opis, e);
  l->setWordWrap(true);
  // Remembered so that the caption can be hidden together with its box.
  podpisy_[e] = l;
}

// Makes the pages and their boxes first, then the buttons, then hides what the linear form does
// not use, and finally wraps the pages in scroll areas. This order matters: hiding needs the boxes
// to exist, and wrapping has to carry over which tabs are hidden.
TDeklaracja_Pit5_Edycja::TDeklaracja_Pit5_Edycja(QWidget* parent)
    : ui::EditForm(
          "Wprowadź wszystkie niezbędne kwoty do  DEKLARACJI  PIT-5  ( PIT-5L ) oraz załącznika "
          "PIT-5/A : ",
          parent) {
  setObjectName("TDeklaracja_Pit5_Edycja");
  using R = Rodzaj;

  strony.push_back(addPage("  A, B, N,  "));
  kwotaWiersza("Numer identyfikacji podatkowej ", "P_NIP", R::Tekst);
  pole("P_NIP")->setFixedWidth(140);
  // Starts with the monthly wording; formActivate replaces it for a quarterly taxpayer.
  Label4 = new QLabel(ui::qs(" DEKLARACJA  NA  ZALICZKĘ  MIESIĘCZNĄ  NA  PODATEK  DOCHODOWY  za "),
                      this);
  // The period is part of the declaration's key, so it is shown here but cannot be typed.
  addRow("", {Label4, utworz("D_MIESIAC", R::Wynik, 40), new QLabel("/", this),
              utworz("D_ROK", R::Wynik, 60)});
  addNote("A. MIEJSCE SKŁADANIA DEKLARACJI ");
  addRow("Urząd skarbowy", utworz("US_NAZWA0", R::Tekst));
  addNote("B. DANE PODATNIKA  ");
  addRow("Nazwisko, pierwsze imię",
         {utworz("P_NAZWIS", R::Tekst, 250), utworz("P_IMIE1", R::Tekst, 200)});
  addRow("Data urodzenia", zKalendarzem("PodpowiedzKalendarz", "P_URODZINY", false));
  addRow("Kraj, województwo, powiat",
         {utworz("P_KRAJ", R::Tekst, 200), utworz("P_WOJEWODZ", R::Tekst, 200),
          utworz("P_POWIAT", R::Tekst, 200)});
  addRow("Gmina, ulica, nr domu, nr lokalu",
         {utworz("P_GMINA", R::Tekst, 200), utworz("P_ULICA", R::Tekst, 200),
          utworz("P_NRDOMU", R::Tekst, 60), utworz("P_NRMIESZ", R::Tekst, 60)});
  addRow("Miejscowość, kod pocztowy, poczta",
         {utworz("P_MIEJSCOW", R::Tekst, 200), utworz("P_KODPOCZ", R::Tekst, 70),
          utworz("P_POCZTA", R::Tekst, 200)});
  addNote("Uwagi do deklaracji, notatki  ( 3x80 znaków )");
  for (const char* n : {"NOTATKI_1", "NOTATKI_2", "NOTATKI_3"}) addWide(utworz(n, R::Tekst));

  strony.push_back(addPage("  K,   "));
  addNote("K. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA  ");
  linieDzialalnosci({"DK1", "DK2", "DK3", "DK4"}, true);

  // Kept in a member of its own, as the linear form hides this page further down.
  stronaL = addPage("  L,  ");
  strony.push_back(stronaL);
  addNote(
      "L. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA (Prowadzona na terenie specjalnej strefy "
      "ekonomicznej) ");
  for (const char* l : {"DL1", "DL2"}) {
    const std::string p = l;
    // Leaves the line number after "DL", so the notes read "1." and "2.".
    addNote(std::string(l).substr(2) + ".");
    addRow("Rodzaj  działalności ", utworz(p + "_NAZWA", R::Tekst));
    addRow("NIP, REGON, miejsce",
           {utworz(p + "_NIP", R::Tekst, 110), utworz(p + "_REGON", R::Tekst, 110),
            utworz(p + "MIEJSCE", R::Tekst)});
    addRow("Numer zezwolenia, data wydania zezwolenia, data rozpoczęcia działalności",
           {utworz(p + "ZEZWOLE", R::Tekst, 200),
            zKalendarzem("PodpowiedzKalendarz" + p + "Wydano", p + "_WYDANO", false),
            zKalendarzem(
                p == "DL1" ? "PodpowiedzKalendarzDL1Rozpoczeto" : "PodpowiedzKalendarzDL2Rozpocz",
                p + "ROZPOCZ", false)})
        ->setWordWrap(true);
    addRow(
        "1.podatnik korzysta z preferencji i zwolnień , 2.podatnik korzysta z preferencji , "
        "3.podatnik korzysta ze zwolnienia ",
        {utworz(p + "_ZASAD1", R::Tekst, 28), utworz(p + "_ZASAD2", R::Tekst, 28),
         utworz(p + "_ZASAD3", R::Tekst, 28)})
        ->setWordWrap(true);
    addRow("Udział %, przychód, koszty, dochód, strata",
           {utworz(p + "_UDZIAL", R::Kwota, 70), utworz(p + "_PRZYCH", R::Kwota),
            utworz(p + "_KOSZTY", R::Kwota), utworz(p + "_DOCHOD", R::Wynik),
            utworz(p + "_STRATA", R::Wynik)});
    addRow(
        "Dochód zwolniony od podatku , kwota zwiększająca podstawę opodatkowania / "
        "zmniejszająca stratę ",
        {utworz(p + "_DOCHZW", R::Kwota), utworz(p + "_KWOTA", R::Kwota)})
        ->setWordWrap(true);
  }

  strony.push_back(addPage("  M, C, D,  "));
  addNote("M. NAJEM, PODNAJEM, DZIERŻAWA ORAZ INNE UMOWY O PODOBNYM CHARAKTERZE ");
  linieDzialalnosci({"DM1", "DM2"}, false);
  addNote("C. USTALENIE DOCHODU / STRATY  ");
  const std::pair<const char*, const char*> c[] = {
      {"1.Pozarolnicza działalność gospodarcza ", "DC1"},
      {"2.Najem, dzierżawa oraz inne umowy ... ", "DC2"},
      {"RAZEM ", "DC3"}};
  // Part C comes entirely out of obliczDeklaracjePit5, hence the read-only boxes.
  for (const auto& [opis, l] : c) {
    const std::string p = l;
    addRow(opis, {utworz(p + "_PRZYCH", R::Wynik), utworz(p + "_KOSZTY", R::Wynik),
                  utworz(p + "_DOCHOD", R::Wynik), utworz(p + "_STRATA", R::Wynik)});
  }
  addNote("D. DOCHÓD PO ODLICZENIU DOCHODU ZWOLNIONEGO I STRAT   ");
  kwotaWiersza("Dochód zwolniony od podatku - na podstawie art.21 ust.1 pkt 63a ustawy",
               "DD1DOCHOD2", R::Kwota);
  kwotaWiersza("Straty z lat ubiegłych", "DD1DOCHOD3", R::Kwota);
  kwotaWiersza("Dochód po odliczeniu dochodu zwolnionego i strat ", "DD1DOCHOD4", R::Wynik);

  strony.push_back(addPage("  E, F, G,  "));
  addNote("E. ODLICZENIA OD DOCHODU ");
  // This row's sum does not enter a deduction, unlike that of the row below, so editing it leaves
  // the confirm button as it is.
  rzadSkladek("KWSP_DOS", "Składki na ubezpieczenia społeczne przysługujące do odliczenia", false);
  rzadSkladek("KWSP_ZAP", "Składki na ubezpieczenia społeczne zapłacone, podlegające odliczeniu",
              true);
  kwotaWiersza("E.1 Składki na ubezpieczenia społeczne", "DE1SKLADKI", R::Kwota);
  kwotaWiersza("Odliczenia od dochodu - na podstawie art.26 ust.1 pkt 5-6a i 9 ustawy",
               "DE1_ODLICZ", R::Kwota);
  kwotaWiersza("E.2 Wydatki mieszkaniowe - rodzaj", "DE5_WYDAT0", R::Tekst);
  kwotaWiersza("kwota", "DE3_WYDAT2", R::Kwota);
  kwotaWiersza("E.3 Inne odliczenia - rodzaj", "DE5_WYDAT1", R::Tekst);
  kwotaWiersza("kwota", "DE5_WYDAT2", R::Kwota);
  kwotaWiersza("F. Odliczenie z tytułu wydatków inwestycyjnych", "DF1_WYDAT1", R::Kwota);
  kwotaWiersza("G. Dochód zwolniony od podatku", "DG1_DOCHOD", R::Kwota);

  strony.push_back(addPage("  H, I, J,  "));
  kwotaWiersza("H. Dochód po odliczeniach", "DH1_DOCHOD", R::Wynik);
  kwotaWiersza("I. Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę", "DI1_PODST1",
               R::Kwota);
  kwotaWiersza("Podstawa obliczenia podatku  (zaokrąglona do pełnych złotych)", "DI1_PODST2",
               R::Wynik);
  kwotaWiersza("J.1 Podatek od podstawy", "DJ1PODATEK", R::Wynik);
  rzadSkladek("KWZD_DOS", "Składka na ubezpieczenie zdrowotne przysługująca do odliczenia", false);
  rzadSkladek("KWZD_ZAP", "Składka na ubezpieczenie zdrowotne zapłacona, podlegająca odliczeniu",
              true);
  kwotaWiersza("J.2 Składka na ubezpieczenie zdrowotne", "DJ2ZDROWOT", R::Kwota);

  // Kept in a member because KlawObliczClick brings this page forward to show the result.
  stronaJ = addPage("  J,  ");
  strony.push_back(stronaJ);
  kwotaWiersza("Ulgi inwestycyjne przyznane przed dniem 1 stycznia 1992 r.", "DJ2ULGIINW",
               R::Kwota);
  kwotaWiersza("Ulgi za wyszkolenie uczniów lub zatrudnienie w celu przygotowania zawodowego",
               "DJ2ULGISZK", R::Kwota);
  kwotaWiersza("Inne odliczenia - rodzaj", "DJ2_INNEOP", R::Tekst);
  kwotaWiersza("kwota", "DJ2_INNEKW", R::Kwota);
  kwotaWiersza("J.3 Podatek po odliczeniach od początku roku", "DJ4PODATEK", R::Wynik);
  kwotaWiersza("Suma należnych zaliczek za poprzednie okresy", "DJ4ZALPOPR", R::Kwota);
  kwotaWiersza("Należna zaliczka za okres", "DJ4ZALMIES", R::Wynik);
  kwotaWiersza("Suma należnych zaliczek od początku roku", "DJ4ZALSUMA", R::Wynik);
  addNote("J.4 Decyzja organu podatkowego");
  addRow("Numer i data decyzji", {utworz("DJ3_NRDEC", R::Tekst, 250),
                                  zKalendarzem("PodpowiedzKalendarzDecyzja", "DJ3_DATDEC", false)});
  kwotaWiersza("Kwota do zrealizowania w niniejszej deklaracji", "DJ3_KWDEC", R::Kwota);
  kwotaWiersza("J.5 Zryczałtowany podatek od dochodu z remanentu likwidacyjnego", "DJ5REMLIKW",
               R::Kwota);
  kwotaWiersza("KWOTA DO ZAPŁATY ", "DJ5PODATEK", R::Wynik);
  kwotaWiersza("Kwota odsetek", "DJ5ODSETKI", R::Kwota);

  strony.push_back(addPage(" Pit5A - A, B, "));
  {
    // The taxpayer once more, read-only (the boxes of the first page stay the ones by name).
    auto tylkoDoOdczytu = [this](const char* n, int szerokosc) {
      // Made without utworz, so that pola_ still leads to the P_NIP box of the first page, where
      // validate sends the focus.
      auto* e = new ui::DBEdit(this);
      e->bind(zrodlo(), n);
      e->setFieldReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
      e->setFixedWidth(szerokosc);
      return e;
    };
    addRow("NIP, nazwisko, imię, data urodzenia",
           {tylkoDoOdczytu("P_NIP", 140), tylkoDoOdczytu("P_NAZWIS", 220),
            tylkoDoOdczytu("P_IMIE1", 180), tylkoDoOdczytu("P_URODZINY", 100)});
  }
  addRow("za okres od ", {zKalendarzem("SpeedButton1", "OD_PIT5A", true), new QLabel("do", this),
                          zKalendarzem("SpeedButton2", "DO_PIT5A", true)});
  linieDzialalnosci({"AB1", "AB2", "AB3"}, true);
  strony.push_back(addPage(" Pit5A - B, "));
  linieDzialalnosci({"AB4", "AB5", "AB6"}, true);
  addNote("RAZEM - POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA  ");
  // Passed in a list of its own, because that is how linieDzialalnosci recognises a totals line.
  linieDzialalnosci({"AB7"}, true);
  strony.push_back(addPage(" Pit5A - C, "));
  linieDzialalnosci({"AC1", "AC2", "AC3", "AC4", "AC5", "AC6"}, false);
  addNote("RAZEM - NAJEM ");
  linieDzialalnosci({"AC7"}, false);

  KlawPobierz = new QPushButton(ui::themeIcon(ui::icons::kFind), ui::qs(" &Pobierz"), this);
  KlawPobierz->setObjectName("KlawPobierz");
  KlawOblicz = new QPushButton(ui::themeIcon(ui::icons::kEdit), ui::qs("&Oblicz"), this);
  KlawOblicz->setObjectName("KlawOblicz");
  for (QPushButton* b : {KlawPobierz, KlawOblicz}) {
    // In a Qt dialog an auto-default button can react to Enter, which would start a fetch or a
    // computation by accident.
    b->setAutoDefault(false);
    addRowButton(b);
  }
  connect(KlawPobierz, &QPushButton::clicked, this, [this] { KlawPobierzClick(); });
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  // A second name for the same button, so enabling or disabling one acts on the other.
  KlawDobrze = KlawZatwierdz;
  KlawDobrze->setObjectName("KlawDobrze");
  KlawDobrze->setText(ui::qs("&Zatwierdź"));
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));
  // Stays disabled until KlawObliczClick has run, so that the computed fields belong to the
  // amounts entered.
  KlawDobrze->setEnabled(false);
  setFirstFocus(pole("P_NIP"));

  // Linear tax: no special economic zone and none of the deductions the linear form lacks.
  db::Table& t = tabelaDP5EDek();
  // Read once, while the window is being built. When the table is not open the form counts as
  // empty and nothing is hidden.
  const std::string forma = t.active() ? core::trim(t.fieldByName("CZYLINIOWY").asString()) : "";
  if (forma == "L" || forma == "N") {
    // indexOf can find the page at this point; after the loop at the end the tabs hold scroll
    // areas instead of the pages.
    pages()->setTabVisible(pages()->indexOf(stronaL), false);
    std::vector<std::string> ukryte = {"DE1_ODLICZ", "DE5_WYDAT0", "DE3_WYDAT2", "DE5_WYDAT1",
                                       "DE5_WYDAT2", "DF1_WYDAT1", "DG1_DOCHOD", "DJ2ULGIINW",
                                       "DJ2ULGISZK", "DJ2_INNEKW", "DJ2_INNEOP"};
    for (const char* l : {"DM1", "DM2"})
      for (const char* f :
           {"_NAZWA", "MIEJSCE", "_UDZIAL", "_PRZYCH", "_KOSZTY", "_DOCHOD", "_STRATA"})
        ukryte.push_back(std::string(l) + f);
    for (const char* f : {"_PRZYCH", "_KOSZTY", "_DOCHOD", "_STRATA"})
      ukryte.push_back(std::string("DC2") + f);
    // Hiding a box does not clear its field: the value stays in the row and still takes part in
    // the computation.
    for (const std::string& n : ukryte)
      if (ui::DBEdit* e = pole(n)) e->setVisible(false);
    // These two lose their captions as well. The look-up in podpisy_ works because kwotaWiersza
    // made both rows.
    for (const char* n : {"DD1DOCHOD2", "DD1DOCHOD4"})
      if (ui::DBEdit* e = pole(n)) {
        e->setVisible(false);
        podpisy_[e]->setVisible(false);
      }
  }
  // A fixed window of 1018 x 701 at the top left; its pages scroll on a smaller screen.
  for (int i = 0; i < pages()->count(); ++i) {
    QWidget* strona = pages()->widget(i);
    auto* przewijanie = new QScrollArea;
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    // Text and visibility are read before removeTab, which discards them. The tab goes back at the
    // same index, so the loop's count and the order of the pages hold.
    const QString tytul = pages()->tabText(i);
    const bool widoczna = pages()->isTabVisible(i);
    pages()->removeTab(i);
    // removeTab does not delete the page; the scroll area becomes its owner here.
    przewijanie->setWidget(strona);
    pages()->insertTab(i, przewijanie, tytul);
    // A newly inserted tab is visible, so one hidden for the linear form has to be hidden again.
    pages()->setTabVisible(i, widoczna);
  }
  pages()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFixedSize(1018, 701);
  move(0, 0);
}

// Looks inside the scroll areas, since the tabs hold those and not the pages themselves. A page
// that is not found counts as not visible.
bool TDeklaracja_Pit5_Edycja::stronaWidoczna(QWidget* strona) const {
  for (int i = 0; i < pages()->count(); ++i) {
    auto* p = qobject_cast<QScrollArea*>(pages()->widget(i));
    if (p && p->widget() == strona) return pages()->isTabVisible(i);
  }
  return false;
}

void TDeklaracja_Pit5_Edycja::formActivate() {
  // The first page first, so the focus goes into its first box and not out of sight.
  pages()->setCurrentIndex(0);
  ui::EditForm::formActivate();
  db::Table& t = tabelaDP5EDek();
  if (kwartalnaForma(t.fieldByName("CZYLINIOWY").asString()))
    Label4->setText(ui::qs(" DEKLARACJA  NA  ZALICZKĘ  KWARTALNĄ  NA  PODATEK  DOCHODOWY  za "));
  // The buttons write to the row and the yearly sums are not refreshed in Browse state, so editing
  // starts as soon as the window opens. A row already being edited or inserted is left as it is.
  if (t.state() == db::DataSetState::Browse) t.edit();
}

void TDeklaracja_Pit5_Edycja::KlawPobierzClick() {
  db::Table& t = tabelaDP5EDek();
  TDeklaracjaPit5 d = TDeklaracjaPit5::zWiersza(t);
  setCursor(Qt::WaitCursor);
  const WynikPobraniaPit5 wynik =
      pobierzZKsiegi(d, BazyKsiega->bPodatnik, BazyKsiega->bMiesiac.folder(), rokDeklaracji(d));
  // Written back even after an incomplete fetch, so the boxes show what was read; the flag set
  // below is what keeps it from being confirmed.
  d.doWiersza(t);
  unsetCursor();
  // Figures without a month that could not be read are not accepted until a fetch succeeds.
  pobranieNieudane_ = !wynik.tabeleOdczytane;
  if (pobranieNieudane_) KlawDobrze->setEnabled(false);
  for (const std::string& k : wynik.komunikaty) ui::info(k);
  if (pobranieNieudane_) ui::info(kPobranieNiepelne);
}

void TDeklaracja_Pit5_Edycja::KlawObliczClick() {
  db::Table& t = tabelaDP5EDek();
  TDeklaracjaPit5 d = TDeklaracjaPit5::zWiersza(t);
  // The year passed on is the declaration's own: for December 2006 computed in January 2007 it is
  // 2006.
  obliczDeklaracjePit5(d, rokDeklaracji(d), katalogProgramu());
  d.doWiersza(t);
  // Brings forward the page with the amount to pay, found through the scroll area that holds it.
  for (int i = 0; i < pages()->count(); ++i)
    if (auto* p = qobject_cast<QScrollArea*>(pages()->widget(i)); p && p->widget() == stronaJ)
      pages()->setCurrentIndex(i);
  // After an incomplete fetch the computation still runs and shows its figures, but confirming
  // stays blocked.
  KlawDobrze->setEnabled(!pobranieNieudane_);
}

// Called by eventFilter when a monthly social contribution box loses the focus. The sums are made
// on a copy of the row, and just the three fields they concern are written back, leaving the other
// fields untouched.
void TDeklaracja_Pit5_Edycja::DBEdit103Exit() {
  db::Table& t = tabelaDP5EDek();
  // Setting a field needs a row in edit or insert state, so in Browse there is nothing to refresh.
  if (t.state() == db::DataSetState::Browse) return;
  TDeklaracjaPit5 d = TDeklaracjaPit5::zWiersza(t);
  sumujSkladkiSpoleczne(d);
  for (const char* p : {"KWSP_DOS13", "KWSP_ZAP13", "DE1SKLADKI"})
    t.fieldByName(p).setAsCurrency(d.kwota(p));
}

// Does the same for the health contributions. DJ2ZDROWOT gets the full paid sum here and is
// limited to the tax at the next computation.
void TDeklaracja_Pit5_Edycja::DBEdit248Exit() {
  db::Table& t = tabelaDP5EDek();
  if (t.state() == db::DataSetState::Browse) return;
  TDeklaracjaPit5 d = TDeklaracjaPit5::zWiersza(t);
  sumujSkladkiZdrowotne(d);
  for (const char* p : {"KWZD_DOS13", "KWZD_ZAP13", "DJ2ZDROWOT"})
    t.fieldByName(p).setAsCurrency(d.kwota(p));
}

bool TDeklaracja_Pit5_Edycja::validate() {
  db::Table& t = tabelaDP5EDek();
  // Checked before the fields, so complete taxpayer data cannot get figures from an incomplete
  // fetch accepted.
  if (pobranieNieudane_) {
    ui::warning(kPobranieNiepelne);
    return false;
  }
  // Ten digits, or thirteen characters with the hyphens.
  if (core::length(core::trim(t.fieldByName("P_NIP").asString())) >= 10 &&
      !core::trim(t.fieldByName("D_MIESIAC").asString()).empty() &&
      core::length(t.fieldByName("D_ROK").asString()) >= 4)
    return true;
  ui::warning(kDeklaracjaBezNipu);
  // Whichever of the NIP, month or year is missing, the first page holds it. The focus goes to the
  // NIP, the one of the three that can be typed, and the page must be in front before its box can
  // take the focus.
  pages()->setCurrentIndex(0);
  pole("P_NIP")->setFocus();
  return false;
}

bool TDeklaracja_Pit5_Edycja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusIn) {
    // Entering an amount box is enough to require a new computation, even when nothing is typed in
    // it.
    for (ui::DBEdit* e : zmieniajace_)
      if (obiekt == e) KlawDobrze->setEnabled(false);
  }
  // The base class handles the event before the sums are refreshed, and its answer is returned
  // unchanged.
  const bool wynik = ui::EditForm::eventFilter(obiekt, zdarzenie);
  if (zdarzenie->type() == QEvent::FocusOut) {
    // The list holds the monthly boxes of both the KWSP_DOS and KWSP_ZAP rows, so leaving one in
    // either row refreshes both sums.
    for (ui::DBEdit* e : spoleczne_)
      if (obiekt == e) DBEdit103Exit();
    for (ui::DBEdit* e : zdrowotne_)
      if (obiekt == e) DBEdit248Exit();
  }
  return wynik;
}
