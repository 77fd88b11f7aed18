/*
 * Shows one declaration in data-bound boxes on five tabs and runs the fetch, the computation and
 * the input checks on it. The boxes and the handlers share one table row: a handler copies the row
 * into a TDeklaracjaVat7, changes the copy and writes it back. The constructor builds the boxes,
 * and the first activation then puts the row into the state its mode needs, so the mode and, for a
 * new declaration, the period must be set before the form is shown. Confirming is unlocked by a
 * successful computation or by correction mode, and locked again by a fetch or by focus entering
 * an editable amount box.
 */
#include "vat_declarations/dV7_eVat.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <optional>

#include "app/numery.h"
#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/pola_deklaracji.h"
#include "kits/wielkie_litery.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "ledger/urzad_deklaracji.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/pobranie_vat7.h"

namespace {

db::Table& tabelaDV7EVat() {
  return BazyRejestr->bDekVat7;
}

db::DataSource* zrodlo() {
  return &BazyRejestr->dsDekVat7;
}

QPushButton* przyciskPaska(QWidget* rodzic, const std::string& napis, const char* ikona) {
  auto* b = new QPushButton(ui::themeIcon(ikona), ui::qs(napis), rodzic);
  // Qt lets a focused auto-default button in a dialog answer Enter; switched off, Enter does not
  // start a fetch or a computation.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Makes a box bound to the column `nazwa`. The column name also becomes the object name, which
// kwotaOpuszczona reads back to find the column, so the two must stay equal. A `dlugosc` of 0 sets
// no length limit. Amount boxes are registered here too, so a plain text box takes no part in
// locking the confirm button unless it is added by hand, as DBEdit60 is.
ui::DBEdit* TDeklaracja_Vat7_Edycja::pole(const std::string& nazwa, int dlugosc, bool kwota,
                                          bool tylkoOdczyt) {
  auto* e = new ui::DBEdit(this);
  e->setObjectName(ui::qs(nazwa));
  e->bind(zrodlo(), nazwa);
  if (dlugosc) e->setMaxLength(dlugosc);
  if (kwota) {
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(130);
    // Read-only amounts are listed as well, so kwota() finds them, but they stay out of
    // kwotyEdytowane. The name is stored in upper case because kwota() compares in upper case.
    kwoty_.push_back({core::upper(nazwa), e});
    if (!tylkoOdczyt) {
      kwotyEdytowane.push_back(e);
      // Without the filter, eventFilter would not see the focus entering or leaving this box: no
      // locking of the confirm button and no rounding.
      e->installEventFilter(this);
    }
  }
  if (tylkoOdczyt) {
    e->setFieldReadOnly(true);
    // Keeps Tab and mouse clicks from stopping on a box that cannot be typed into.
    e->setFocusPolicy(Qt::NoFocus);
  }
  return e;
}

// A one-character box for the form's tick squares, typed in upper case. It is not an amount, so
// changing a mark does not ask for another computation.
ui::DBEdit* TDeklaracja_Vat7_Edycja::znak(const std::string& nazwa) {
  ui::DBEdit* e = pole(nazwa, 1, false);
  e->setFixedWidth(28);
  e->setAlignment(Qt::AlignCenter);
  wielkieLitery(*e);
  return e;
}

// Finds an amount box by column name, ignoring case. Returns nullptr for a column that was not
// created as an amount: "DD4_Netto", for instance, is made with `kwota` false and is reached
// through DBEdit60 instead.
ui::DBEdit* TDeklaracja_Vat7_Edycja::kwota(const std::string& nazwa) const {
  for (const auto& [n, e] : kwoty_)
    if (n == core::upper(nazwa)) return e;
  return nullptr;
}

// One line of the form: caption, base box, tax box. An empty column name puts a blank widget of
// the same 130 pixels in that place, so "DE2_Vat", which has no base, still stands in the tax
// column. At least one of the two names is expected, since the caption needs a box as its buddy.
void TDeklaracja_Vat7_Edycja::wiersz(const std::string& opis, const std::string& podstawa,
                                     const std::string& podatek, bool tylkoOdczyt) {
  auto miejsce = [this] {
    auto* w = new QWidget(this);
    w->setFixedWidth(130);
    return w;
  };
  QWidget* a = podstawa.empty() ? miejsce() : pole(podstawa, 18, true, tylkoOdczyt);
  QWidget* b = podatek.empty() ? miejsce() : pole(podatek, 18, true, tylkoOdczyt);
  // The caption takes the width the two amount columns leave, wrapped when longer.
  auto* w = new QWidget(this);
  auto* linia = new QHBoxLayout(w);
  linia->setContentsMargins(0, 0, 0, 0);
  auto* napis = new QLabel(ui::qs(opis), w);
  napis->setWordWrap(true);
  // The buddy is the base box, or the tax box in rows that have no base.
  napis->setBuddy(podstawa.empty() ? b : a);
  linia->addWidget(napis, 1);
  linia->addWidget(a);
  linia->addWidget(b);
  addWide(w);
}

// Headings above the amounts. The stretch on the left and the 130 pixel widths repeat the layout
// of wiersz, so a change of column width has to be made in pole, wiersz and here together.
void TDeklaracja_Vat7_Edycja::naglowekKolumn(QLabel* a, QLabel* b) {
  auto* w = new QWidget(this);
  auto* linia = new QHBoxLayout(w);
  linia->setContentsMargins(0, 0, 0, 0);
  linia->addStretch(1);
  for (QLabel* l : {a, b}) {
    l->setFixedWidth(130);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    linia->addWidget(l);
  }
  addWide(w);
}

// Builds the tabs in order: the rows that follow an addPage belong to that tab. No row is read or
// changed here; that waits for formActivate, when the caller has set the mode.
TDeklaracja_Vat7_Edycja::TDeklaracja_Vat7_Edycja(QWidget* parent)
    : ui::EditForm(" Wprowadź informacje o podatniku oraz kwoty do  DEKLARACJI  VAT-7, VAT-7K : ",
                   parent) {
  setObjectName("TDeklaracja_Vat7_Edycja");

  TabSheet1 = addPage("  A, B,  ");
  DBEdit3 = pole("P_NIP", 13, false);
  DBEdit3->setFixedWidth(140);
  // The NIP box is not an amount, so pole gives it no filter; this one brings its focus-out to
  // DBEdit3Exit.
  DBEdit3->installEventFilter(this);
  addRow("Identyfikator podatkowy NIP podatnika", DBEdit3);
  LabelOkres = new QLabel(this);
  addWide(LabelOkres);
  addNote("A.  MIEJSCE  I  CEL  SKŁADANIA  DEKLARACJI");
  ui::DBEdit* urzad = pole("US_Nazwa0", 60, false);
  // The office code is read-only because it comes with the office chosen from the list in
  // KlawSzukajClick, which is given both columns.
  ui::DBEdit* kodUrzedu = pole("US_NazwaNr", 4, false, true);
  kodUrzedu->setFixedWidth(60);
  auto* szukaj = new QToolButton(this);
  szukaj->setObjectName("KlawSzukaj");
  szukaj->setIcon(ui::themeIcon(ui::icons::kFind));
  szukaj->setToolTip(ui::qs(" Lista urzędów skarbowych  "));
  connect(szukaj, &QToolButton::clicked, this, [this] { KlawSzukajClick(); });
  addRow("Urząd skarbowy, do którego adresowana jest deklaracja", {urzad, kodUrzedu, szukaj});
  addRow("1.złożenie deklaracji", znak("CelZlozeni"));
  addRow("2.korekta deklaracji", znak("CelKorekta"));
  addNote("B.  DANE  IDENTYFIKACYJNE  PODATNIKA");
  addRow("1.podatnik niebędący osobą fizyczną", znak("D_Rodzaj1"));
  addRow("2.osoba fizyczna", znak("D_Rodzaj2"));
  addNote("Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia **");
  addWide(pole("D_Nazwa1", 60, false));
  addWide(pole("D_Nazwa2", 60, false));

  TabSheet2 = addPage("  C,  ");
  addNote("C.  ROZLICZENIE  PODATKU  NALEŻNEGO");
  {
    auto* a = new QLabel(ui::qs("Podstawa opodatkowania w zł"), this);
    auto* b = new QLabel(ui::qs("Podatek należny w zł"), this);
    naglowekKolumn(a, b);
  }
  // Caption, base column, tax column. The column names do not follow the visible layout: row 13
  // shows "DC7_Vat" in the base column, and row 14 pairs "MD6_Vat" as base with "MD7_Vat" as tax.
  // The array size must match the number of rows, since a missing row would leave null pointers
  // that wiersz would receive as strings.
  const std::array<std::array<const char*, 3>, 21> sekcjaC = {{
      {"1. Dostawa towarów oraz świadczenie usług, na terytorium kraju, zwolniona od podatku",
       "DC1_Netto", ""},
      {"2. Dostawa towarów oraz świadczenie usług poza terytorium kraju", "DC7_Netto", ""},
      {"2a. w tym świadczenie usług, o których mowa w art.100 ust.1 pkt 4 ustawy", "MC7_Netto", ""},
      {"3. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 0%",
       "DC3_Netto", ""},
      {"3a. w tym dostawa towarów, o której mowa w art.129 ustawy", "DC2A_Netto", ""},
      {"4. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 3% "
       "albo 5%",
       "DC41_Netto", "DC41_Vat"},
      {"5. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 7% "
       "albo 8%",
       "DC5_Netto", "DC5_Vat"},
      {"6. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 22% "
       "albo 23%",
       "DC6_Netto", "DC6_Vat"},
      {"7. Wewnątrzwspólnotowa dostawa towarów", "MC1_Netto", ""},
      {"8. Eksport towarów", "DC2_Netto", ""},
      {"9. Wewnątrzwspólnotowe nabycie towarów", "MC2_Netto", "MC2_Vat"},
      {"10. Import towarów podlegający rozliczeniu zgodnie z art.33a ustawy", "MC6_Netto",
       "MC6_Vat"},
      {"11. Import usług z wyłączeniem usług nabywanych od podatników podatku od wartości "
       "dodanej, do których stosuje się art. 28b ustawy",
       "MC3_Netto", "MC3_Vat"},
      {"12. Import usług nabywanych od podatników podatku od wartości dodanej, do których "
       "stosuje się  art.28b",
       "MC8_Netto", "MC8_Vat"},
      {"13. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie "
       "z art.17 ust.1 pkt 7 lub 8 ustawy ( wypełnia dostawca )",
       "DC7_Vat", ""},
      {"14. Dostawa towarów, dla których podatnikiem jest nabywca zgodnie z art.17 ust.1 pkt 5 "
       "( wypełnia nabywca )",
       "MD6_Vat", "MD7_Vat"},
      {"15. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie "
       "z art.17 ( wypełnia nabywca )",
       "MC4_Netto", "MC4_Vat"},
      {"16. Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa "
       "w art.14 ust.5 ustawy",
       "", "DC8_Vat"},
      {"17. Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup kas rejestrujących, o "
       "których mowa w art. 111 ust. 6 ustawy",
       "", "DC42_Vat"},
      {"18. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, "
       "wykazanego w poz.24, podlegająca wpłacie w terminie, o którym mowa w art.103 ust.3, w "
       "związku z ust.4 ustawy",
       "", "MC5_Vat"},
      {"RAZEM :", "DC9_Netto", "DC9_Vat"},
  }};
  // The total row is recognised by its caption alone and made read-only. Rewording "RAZEM :" in
  // the table without changing this comparison would open the totals to typing.
  for (const auto& [opis, podstawa, podatek] : sekcjaC)
    wiersz(opis, podstawa, podatek, std::string(opis) == "RAZEM :");

  TabSheet3 = addPage("  D.1,  ");
  addNote("D.  ROZLICZENIE  PODATKU  NALICZONEGO");
  addNote("D.1.  PRZENIESIENIA");
  {
    auto* a = new QLabel(ui::qs("Wartość netto w zł"), this);
    auto* b = new QLabel(ui::qs("Podatek naliczony w zł"), this);
    naglowekKolumn(a, b);
  }
  wiersz("Kwota nadwyżki z poprzedniej deklaracji", "", "DD11_Przen");
  const char* grupy[] = {
      "Zakupy towarów i usług zaliczanych do środków trwałych, związane wyłącznie ze sprzedażą "
      "opodatkowaną",
      "Zakupy towarów i usług zaliczanych do środków trwałych, związane ze sprzedażą zwolnioną "
      "oraz opodatkowaną",
      "Zakupy towarów pozostałych, związane wyłącznie ze sprzedażą opodatkowaną",
      "Zakupy towarów pozostałych, związane ze sprzedażą zwolnioną oraz opodatkowaną"};
  addNote("ZAKUPY TOWARÓW I USŁUG, NIE ROZLICZONE W POPRZEDNICH MIESIĄCACH");
  // The column names are built from the group number: g = 3 gives "DD23_Netto" and "DD23_Vat".
  // wiersz has to run before kwota(), which only finds boxes already registered; a nullptr
  // collected here would be dereferenced in formActivate.
  for (int g = 1; g <= 4; ++g) {
    const std::string n = std::to_string(g);
    wiersz(grupy[g - 1], "DD2" + n + "_Netto", "DD2" + n + "_Vat");
    zakupyPrzeniesione.push_back(kwota("DD2" + n + "_Netto"));
    zakupyPrzeniesione.push_back(kwota("DD2" + n + "_Vat"));
  }
  addNote("ZAKUPY TOWARÓW I USŁUG (Z UWZGLĘDNIENIEM KOREKT), PODLEGAJĄCE ROZLICZENIU W MIESIĄCU");
  // The same four captions for "DD31" to "DD34". These boxes are not collected, so they stay
  // editable whatever jakLiczyc7 returns.
  for (int g = 1; g <= 4; ++g) {
    const std::string n = std::to_string(g);
    wiersz(grupy[g - 1], "DD3" + n + "_Netto", "DD3" + n + "_Vat");
  }
  // The coefficient is a percentage, not an amount, so it is created as a plain box and then given
  // by hand the filter and the place in kwotyEdytowane that pole gives to amounts. Entering it
  // therefore locks the confirm button, and leaving it runs both DBEdit60Exit and kwotaOpuszczona.
  DBEdit60 = pole("DD4_Netto", 8, false);
  DBEdit60->setFixedWidth(90);
  DBEdit60->setAlignment(Qt::AlignRight);
  DBEdit60->installEventFilter(this);
  kwotyEdytowane.push_back(DBEdit60);
  addRow("Wskaźnik, ustalony na podstawie struktury sprzedaży za poprzedni rok",
         {DBEdit60, new QLabel(" % ", this)})
      ->setWordWrap(true);

  TabSheet4 = addPage("  D.2, D.3, E,  ");
  addNote("D.2.  NABYCIE  TOWARÓW  I  USŁUG  ORAZ  PODATEK  NALICZONY  Z  UWZGLĘDNIENIEM  KOREKT");
  wiersz("Nabycie towarów i usług zaliczanych u podatnika do środków trwałych", "MD1_Netto",
         "MD1_Vat", true);
  wiersz("Nabycie towarów i usług pozostałych", "MD2_Netto", "MD2_Vat", true);
  addNote("D.3.  PODATEK  NALICZONY  -  DO  ODLICZENIA  ( w zł )");
  wiersz("Korekta podatku naliczonego od nabycia środków trwałych", "", "MD3_Vat");
  wiersz("Korekta podatku naliczonego od pozostałych nabyć", "", "MD4_Vat");
  wiersz("Korekta podatku naliczonego, o której mowa w art.89b ust.1 ustawy", "", "DD12_Przen");
  wiersz("Razem kwota podatku naliczonego do odliczenia", "", "DD43_Vat", true);
  addNote("E.  OBLICZENIE  WYSOKOŚCI  ZOBOWIĄZANIA  PODATKOWEGO  LUB  KWOTY  ZWROTU  ( w zł )");
  wiersz(
      "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie "
      "rozliczeniowym",
      "", "DE2_Vat");
  wiersz("Kwota podatku objęta zaniechaniem poboru", "", "DE3_Vat");
  wiersz("Kwota podatku podlegającego wpłacie do urzędu skarbowego", "", "DE4_Vat", true);
  wiersz(
      "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie "
      "rozliczeniowym",
      "", "DE6_Vat");
  wiersz("Nadwyżka podatku naliczonego nad należnym", "", "DE7_Vat", true);
  wiersz("Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", "", "DE8_Vat");
  // Has to follow the row that creates "DE8_Vat", otherwise the lookup gives nullptr and the Enter
  // handling below never matches.
  DBEdit59 = kwota("DE8_Vat");
  wiersz("w tym kwota do zwrotu w terminie 25 dni", "", "MD9_Vat");
  wiersz("w tym kwota do zwrotu w terminie 60 dni", "", "MD8_Vat");
  wiersz("w tym kwota do zwrotu w terminie 180 dni", "", "MD5_Vat");
  wiersz("Kwota do przeniesienia na następny okres rozliczeniowy", "", "DE9_Vat", true);

  TabSheet5 = addPage("  F, G, H,  ");
  addNote("F.  INFORMACJE  DODATKOWE");
  addNote("Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w:");
  addRow("art.119 ustawy", {znak("Informa_F2")});
  addRow("art.120 ust.4 i 5 ustawy", {znak("Informa_F3")});
  addRow("art.122 ustawy", {znak("Informa_F4")});
  addRow("art.136 ustawy", {znak("Informa_F5")});
  // A yes/no question is kept in two one-character columns, one for each answer, so both names
  // have to be passed in the order shown on the form.
  auto takNie = [this](const std::string& opis, const char* tak, const char* nie) {
    addRow(opis, {new QLabel("1. tak", this), znak(tak), new QLabel("2. nie", this), znak(nie)})
        ->setWordWrap(true);
  };
  takNie(
      "Podatnik w okresie rozliczeniowym dokonał zwiększenia podatku naliczonego na podstawie "
      "art.89b ust.4 ustawy",
      "D_Nalicz_T", "D_Nalicz_N");
  takNie("Wniosek o zwrot podatku", "D_Zwrot1", "D_Zwrot2");
  takNie("Wniosek o przyspieszenie terminu zwrotu podatku", "D_Zwrot3", "D_Zwrot4");
  addNote("G. INFORMACJA O ZAŁĄCZNIKACH");
  takNie("VAT-ZD", "D_Nalezn_T", "D_Nalezn_N");
  ui::DBEdit* zalaczniki = pole("Zalaczn_ZD", 4, false);
  zalaczniki->setFixedWidth(60);
  addRow("Liczba załączników VAT-ZD", zalaczniki);
  addNote("H.  OŚWIADCZENIE  PODATNIKA  LUB  OSOBY  REPREZENTUJĄCEJ  PODATNIKA");
  addRow("Imię", pole("D_Imie", 25, false));
  addRow("Nazwisko", pole("D_Nazwisko", 25, false));
  addRow("Telefon kontaktowy", pole("D_Telefon", 20, false));
  ui::DBEdit* wypelniono = pole("Wypelniono", 10, false);
  wypelniono->setFixedWidth(110);
  auto* kalendarz = new QToolButton(this);
  kalendarz->setObjectName("PodpowiedzKalendarzWypelniono");
  kalendarz->setIcon(ui::themeIcon(ui::icons::kCalendar));
  kalendarz->setToolTip("Kalendarz");
  connect(kalendarz, &QToolButton::clicked, this, [this] { PodpowiedzKalendarzWypelnionoClick(); });
  addRow("Data wypełnienia", {wypelniono, kalendarz});
  addNote("Uwagi do deklaracji, notatki  ( 3x80 znaków ) :");
  for (const char* n : {"Notatki_1", "Notatki_2", "Notatki_3"}) addWide(pole(n, 80, false));

  // The tool bar: fetch and computation before the confirm and cancel buttons.
  KlawPobierz = przyciskPaska(this, " &Pobierz kwoty z  \"rejestrów vat\"", ui::icons::kFind);
  KlawPobierz->setObjectName("KlawPobierz");
  KlawPobierz->setToolTip(
      ui::qs(" Pobranie kwot netto oraz podatku vat z miesiąca (kwartału),  "
             "za który przygotowywana jest deklaracja. "));
  KlawOblicz = przyciskPaska(this, "&Oblicz", ui::icons::kEdit);
  KlawOblicz->setObjectName("KlawOblicz");
  KlawOblicz->setToolTip(ui::qs(" Obliczenie deklaracji VAT-7. "));
  connect(KlawPobierz, &QPushButton::clicked, this, [this] { KlawPobierzClick(); });
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  addRowButton(KlawPobierz);
  addRowButton(KlawOblicz);
  KlawZatwierdz->setText(ui::qs("&Zatwierdź"));
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));
  // Nothing can be confirmed until KlawObliczClick accepts the computation, or formActivate finds
  // mode 7.
  KlawZatwierdz->setEnabled(false);
  setFirstFocus(DBEdit3);
  // Wide enough for each box's caption to stand on one or two whole lines.
  resize(1010, 750);
  // Enter in the refund box settles the carry-forward before the focus moves on.
  keyPreview = [this](QKeyEvent& k) {
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // tested. The false returned afterwards lets the key go on to its usual handling.
    if ((k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) && focusWidget() == DBEdit59)
      DBEdit59KeyPress();
    return false;
  };
}

// The calculation setting from the print configuration, "L" when that table is closed or has no
// row. "Z" opens the carried purchases in formActivate; the value is also handed to the creation
// and the computation of a declaration.
std::string TDeklaracja_Vat7_Edycja::jakLiczyc7() const {
  db::Table& k = BazyKsiega->bKonfigDruki;
  if (k.active() && !k.isEmpty()) return k.fieldByName("JakLiczyc7").asString();
  return "L";
}

// A copy of the current row. Changes to it reach the table only through zapisz, so a handler that
// returns early leaves the row as it was.
TDeklaracjaVat7 TDeklaracja_Vat7_Edycja::deklaracja() const {
  return TDeklaracjaVat7::zWiersza(tabelaDV7EVat());
}

// Writes the whole copy back into the current row, which has to be in an edit or insert state.
// formActivate sees to that in modes 6, 7 and 10; in view mode the buttons are disabled and the
// focus and Enter handlers stop at the Browse state.
void TDeklaracja_Vat7_Edycja::zapisz(const TDeklaracjaVat7& d) {
  d.doWiersza(tabelaDV7EVat());
}

void TDeklaracja_Vat7_Edycja::formActivate() {
  ui::EditForm::formActivate();
  // A window can be activated many times, for example after a message box closes. Without this
  // flag each return would append another row in modes 6 and 10.
  if (aktywowany_) return;
  aktywowany_ = true;
  // A mode set directly in trybEdycji takes precedence over the one in the modal result. The
  // result is then cleared, because it carried the mode and must not be taken for the user's
  // answer.
  if (trybEdycji == 0) trybEdycji = modalResult();
  setModalResult(ui::mrNone);
  if (jakLiczyc7() != "Z")
    for (ui::DBEdit* e : zakupyPrzeniesione) {
      e->setEnabled(false);
      e->setFocusPolicy(Qt::NoFocus);
      e->setStyleSheet("background: palette(window)");
    }
  db::Table& t = tabelaDV7EVat();
  if (trybEdycji == 6 || trybEdycji == 10) {
    std::optional<TDeklaracjaVat7> poprzednia;
    // Read before append(), which moves the table off the previous row. In mode 10 with an empty
    // table there is nothing to continue, and the declaration starts as in mode 6.
    if (trybEdycji == 10 && !t.isEmpty()) poprzednia = TDeklaracjaVat7::zWiersza(t);
    // proporcjaRokuPoprzedniego also works on the table, so the whole declaration is put together
    // before the new row exists.
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(okresNowej, poprzednia ? &*poprzednia : nullptr,
                                           MKsiega().dataPodpowiadana, jakLiczyc7(),
                                           proporcjaRokuPoprzedniego(t, okresNowej.year()));
    naglowekZUstawienPlatnika(d, BazyLista->bDawca, BazyKsiega->bUrzad);
    t.append();
    zapisz(d);
  } else if (trybEdycji == 7) {
    t.edit();
    // A correction starts from an existing row and can be confirmed without a new computation, as
    // long as no editable amount box is entered.
    KlawZatwierdz->setEnabled(true);
  } else if (trybEdycji == 9) {
    tylkoPodglad();
  }
  // Read after the mode branches, so a new declaration shows its own period. With "K" in
  // DeklaVat7K, quarter 2 of 2014 ends the caption with "2  /  2014"; otherwise the month stands
  // in place of the quarter.
  const bool kwartal = t.fieldByName("DeklaVat7K").asString() == "K";
  LabelOkres->setText(ui::qs("VAT- 7    DEKLARACJA DLA  PODATKU  OD TOWARÓW  I  USŁUG  za   " +
                             t.fieldByName(kwartal ? "D_KWARTAL" : "D_MIESIAC").asString() +
                             "  /  " + t.fieldByName("D_ROK").asString()));
  pages()->setCurrentWidget(TabSheet1);
}

// Disabling a tab panel disables every box in it, so the boxes need no separate handling. The
// cancel button is left enabled as the way out.
void TDeklaracja_Vat7_Edycja::tylkoPodglad() {
  for (QWidget* z : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5}) z->setEnabled(false);
  KlawPobierz->setEnabled(false);
  KlawOblicz->setEnabled(false);
  KlawZatwierdz->setEnabled(false);
}

void TDeklaracja_Vat7_Edycja::KlawPobierzClick() {
  // Locked before anything can fail: whether the fetch succeeds or not, the declaration has to be
  // computed before it can be confirmed.
  KlawZatwierdz->setEnabled(false);
  setCursor(Qt::WaitCursor);
  TDeklaracjaVat7 d = deklaracja();
  bool kasowa = false;
  try {
    kasowa = czyMetodaKasowa(BazyKsiega->bKonfig);
  } catch (const std::exception& e) {
    // Fetched as for a company outside the method, a cash-method company's unpaid sales would
    // fall due at once: nothing is fetched.
    unsetCursor();
    // The copy has not been written back at this point, so the row keeps its earlier amounts.
    ui::info(odmowaBezMetodyKasowej(e, "Kwoty deklaracji nie zostały pobrane"));
    return;
  }
  TabelaMiesiecy miesiace(BazyKsiega->bMiesiac.folder());
  const std::vector<std::string> bledy =
      pobierzKwotyVat7(d, {miesiace, BazyKsiega->bKontrahent, BazyKsiega->bKorektaVAT}, kasowa);
  // The row is written even when the fetch returned messages. They are shown one by one
  // afterwards, once the normal cursor is back.
  zapisz(d);
  unsetCursor();
  for (const std::string& b : bledy) ui::info(b);
  pages()->setCurrentWidget(TabSheet2);
}

// Computes on a copy and stores the result even when the refund terms are refused, so the user
// sees the figures on the D.2, D.3, E tab while correcting them. An empty `terminy` means the
// terms were accepted.
void TDeklaracja_Vat7_Edycja::KlawObliczClick() {
  TDeklaracjaVat7 d = deklaracja();
  const std::optional<std::string> terminy = obliczDeklaracjeVat7(d, jakLiczyc7());
  zapisz(d);
  pages()->setCurrentWidget(TabSheet4);
  // Terms that do not make up the refund keep the declaration from being confirmed.
  KlawZatwierdz->setEnabled(!terminy);
  if (terminy) ui::info(*terminy);
  // The remark about the coefficient only informs; it does not affect the confirm button.
  if (auto uwaga = uwagaWspolczynnika(d)) ui::info(*uwaga);
}

// Looks at the NIP in the table row, whereas DBEdit3Exit tests the box when the focus leaves it.
bool TDeklaracja_Vat7_Edycja::validate() {
  return nipDeklaracjiWpisany(tabelaDV7EVat(), kBrakNipDeklaracji);
}

bool TDeklaracja_Vat7_Edycja::DBEdit3Exit() {
  return nipPolaPoprawny(DBEdit3, kBlednyNip);
}

// The text is checked first, in any table state; a refused value brings a message and returns the
// focus to the box. An accepted value is stored and the amounts that depend on it are recalculated
// straight away, without waiting for "&Oblicz".
bool TDeklaracja_Vat7_Edycja::DBEdit60Exit() {
  double w = 0;
  if (auto komunikat = sprawdzWskaznik(DBEdit60->text().toStdString(), w)) {
    ui::info(*komunikat);
    DBEdit60->setFocus();
    return false;
  }
  db::Table& t = tabelaDV7EVat();
  if (t.state() == db::DataSetState::Browse) return true;
  TDeklaracjaVat7 d = deklaracja();
  // The cast drops any fraction, so 85.7 would be stored as 85.
  d.ustawKwote("DD4_Netto", core::Currency::fromUnits(static_cast<long long>(w)));
  przeliczPoWskazniku(d);
  zapisz(d);
  return true;
}

// Runs for each box in kwotyEdytowane as the focus leaves it. Nothing happens when no row is being
// edited, when the box holds text it has refused, or when the column is not kept in whole złoty.
void TDeklaracja_Vat7_Edycja::kwotaOpuszczona(ui::DBEdit& e) {
  db::Table& t = tabelaDV7EVat();
  if (t.state() == db::DataSetState::Browse || e.holdsRefusedText()) return;
  // The object name is the column name set by the method pole, which this local variable hides.
  const std::string pole = e.objectName().toStdString();
  if (!kwotaWZlotych(pole)) return;
  TDeklaracjaVat7 d = deklaracja();
  zaokraglijWpisanaKwote(d, pole);
  // Only this one column is written, not the whole declaration, and an empty amount stays empty
  // instead of turning into zero.
  if (d.maWartosc(pole)) t.fieldByName(pole).setAsCurrency(d.kwota(pole));
}

// Recalculates what follows from the refund. The confirm button stays locked, because entering the
// box locked it, so "&Oblicz" is still needed afterwards.
void TDeklaracja_Vat7_Edycja::DBEdit59KeyPress() {
  if (tabelaDV7EVat().state() == db::DataSetState::Browse) return;
  TDeklaracjaVat7 d = deklaracja();
  przeliczPoZwrocie(d);
  zapisz(d);
}

void TDeklaracja_Vat7_Edycja::KlawSzukajClick() {
  wybierzUrzadDoDeklaracji(this, tabelaDV7EVat(), "US_NazwaNr", "US_Nazwa0",
                           "Błąd przygotowania tabeli:  \"urzędy\"");
}

void TDeklaracja_Vat7_Edycja::PodpowiedzKalendarzWypelnionoClick() {
  podpowiedzDateDeklaracji(this, tabelaDV7EVat(), "Wypelniono");
}

// Locks on entry, not on change: after a computation, just tabbing through "DE8_Vat" disables the
// confirm button until "&Oblicz" is pressed again. On leaving, the coefficient is checked before
// the general amount handling. The results of the exit methods are not used here, and the event
// goes on to the base class, so the box still does its own focus handling.
bool TDeklaracja_Vat7_Edycja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusIn) {
    for (ui::DBEdit* e : kwotyEdytowane)
      if (obiekt == e) KlawZatwierdz->setEnabled(false);
  } else if (zdarzenie->type() == QEvent::FocusOut) {
    if (obiekt == DBEdit3) DBEdit3Exit();
    if (obiekt == DBEdit60) DBEdit60Exit();
    for (ui::DBEdit* e : kwotyEdytowane)
      if (obiekt == e) kwotaOpuszczona(*e);
  }
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}
