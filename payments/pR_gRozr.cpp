/*
 * Shows the open settlement items in a grid with a detail panel and a sum, and runs the commands
 * on them. Everything works on the one shared table bRozrachunki: the grid, the edit form, the
 * sums and the printout follow its current row, filter and index, so a change made by one is seen
 * by the others. Adding, correcting and deleting end in FormShow, which sums the rows again and
 * restores the standard order. The caller supplies Hint, used when the filter is switched, and
 * parametrOkna, which picks the title and the sum shown.
 */
#include "payments/pR_gRozr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/znaki.h"
#include "ledger/numer_systemowy.h"
#include "payments/lista_rozrachunkow.h"
#include "payments/pR_dRozr.h"
#include "payments/pR_eRozr.h"
#include "payments/rozrachunki.h"
#include "platform/core/numfmt.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

db::Table& tabelaGRozr() {
  return BazyFaktura->bRozrachunki;
}

ui::GridFormDescription opisRozrachunkow() {
  ui::GridFormDescription d;
  d.caption = "Tabela przeglądania nierozliczonych (niezapłaconych w całości) dokumentów.";
  d.source = &BazyFaktura->dsRozrachunki;
  d.columns = {{"REJESTR_SZ", "  ", 24},
               {"NR_FAKTURY", "Numer dokumentu", 130},
               {"WYSTAWIONO", "Data faktury", 90},
               {"PLATNOSC", "Termin płatności", 120},
               {"PLATNOSC_K", "Kwota z dokumentu", 130},
               {"NAZWA0", "Symbol", 100},
               {"KWOTA_WN", "Kwota należności", 125},
               {"KWOTA_MA", "Kwota zobowiązań", 130},
               {"KONTRAHENT", "Nazwa kontrahenta", 300}};
  d.searchCaption = " Wprowadź fragment  nr-u faktury lub nazwy kontrahenta : ";
  d.searchFields = {"NR_FAKTURY", "NAZWA0", "KONTRAHENT", "ADRES"};
  // The search text is compared by zawieraTekst with the four fields above, so a fragment can
  // match the document number, the symbol, the name or the address.
  d.contains = zawieraTekst;
  return d;
}

// The current row's details beside the grid, with the sum panel under them.
QWidget* panelSzczegolowGRozr(QWidget* rodzic, QLabel*& tytul, QLabel*& kwota) {
  auto* panel = new QWidget(rodzic);
  panel->setFixedWidth(300);
  auto* uklad = new QVBoxLayout(panel);
  auto* dane = new QGroupBox(panel);
  auto* siatka = new QGridLayout(dane);
  db::DataSource* ds = &BazyFaktura->dsRozrachunki;
  int w = 0;
  // Adds one line of the grid layout: the caption uses the present row number and the value's w++
  // moves on to the next, so the order of the calls below is the order on screen.
  auto wiersz = [&](const char* napis, const char* pole) {
    auto* wartosc = new ui::DBLabel(dane);
    wartosc->bind(ds, pole);
    wartosc->setWordWrap(true);
    siatka->addWidget(new QLabel(qs(napis), dane), w, 0, Qt::AlignTop);
    siatka->addWidget(wartosc, w++, 1);
  };
  wiersz("Nazwa :", "KONTRAHENT");
  wiersz("Adres :", "ADRES");
  wiersz("NIP :", "NRNIP");
  wiersz("Data wystawienia :", "WYSTAWIONO");
  wiersz("Nr dokumentu :", "NR_FAKTURY");
  wiersz("Numer własny :", "NR_WLASNY");
  wiersz("Termin płatności :", "PLATNOSC");
  wiersz("Opis :", "ZDARZENIE");
  wiersz("Kwota na dokumencie:", "PLATNOSC_K");
  // Spans both columns as a heading for the two amounts, so it has to advance `w` itself.
  siatka->addWidget(new QLabel(qs("Kwota, która pozostała do zapłaty:"), dane), w++, 0, 1, 2);
  wiersz("Należność", "KWOTA_WN");
  wiersz("Zobowiązanie", "KWOTA_MA");
  uklad->addWidget(dane);
  auto* suma = new QGroupBox(panel);
  auto* s = new QVBoxLayout(suma);
  // The two labels go back to the form through the reference parameters; FormShow fills them in
  // later.
  tytul = new QLabel(qs("Należność/Zobowiązanie"), suma);
  kwota = new QLabel(suma);
  QFont f = kwota->font();
  f.setBold(true);
  kwota->setFont(f);
  kwota->setAlignment(Qt::AlignRight);
  s->addWidget(tytul);
  s->addWidget(kwota);
  uklad->addWidget(suma);
  uklad->addStretch(1);
  return panel;
}

const char* const kBladKonfigNowy =
    "Baza danych (z konfiguracją Systemu) jest niedostępna!   Powtórz za chwilę  ...";

}  // namespace

TRozrachunkiKontrahenci_Tabela::TRozrachunkiKontrahenci_Tabela(QWidget* rodzic)
    : ui::GridForm(opisRozrachunkow(), rodzic) {
  TabelaDokument = grid();
  setDetailPanel(panelSzczegolowGRozr(this, TytulSumy, KwotaSumy));
  TBazyKsiega& k = *BazyKsiega;

  ui::EditFlow nowy;
  nowy.makeForm = [] { return std::make_unique<TRozrachunkiKontrahenci_Edycja>(); };
  // A new item also needs bKonfig, because its number is drawn from there on saving. The
  // correction flow below keeps the existing number and so leaves that table out.
  nowy.tables = {
      {&k.bKonfig, kBladKonfigNowy},
      {&k.bZdarzenia,
       "Baza danych (z podpowiedzią zdarzeń gospodarczych) jest niedostępna!   Powtórz za chwilę "
       " ..."},
      {&k.bKontrahent,
       "Baza danych (z informacjami o kontrahentach) jest niedostępna!   Powtórz za chwilę  ..."}};
  // The item's identity is the company's next document number, taken as it is saved.
  nowy.beforePost = [](db::DataSet& t) {
    // Until this moment the row carries SYSTEM_NR 0, by which the edit form recognises a new item.
    // Drawing the number any earlier would make the form treat the row as a stored one.
    t.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(BazyKsiega->bKonfig));
  };
  nowy.formFailureText = "Błąd w przygotowaniu tabeli \"Rozrachunki\"!";
  ui::EditFlow popraw;
  popraw.makeForm = nowy.makeForm;
  popraw.tables = {
      {&k.bZdarzenia,
       "Baza  danych  (z podpowiedzią zdarzeń gospodarczych)  jest  niedostępna!    Powtórz za "
       "chwilę  ..."},
      {&k.bKontrahent,
       "Baza  danych  (z informacjami o kontrahentach)  jest  niedostępna!    Powtórz za chwilę  "
       "..."}};
  popraw.formFailureText = nowy.formFailureText;

  // The flows are local to the constructor, so the commands capture them by value. FormShow
  // follows both runNew and runEdit whatever their outcome.
  KlawNowy = addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew,
      [this, nowy] {
        runNew(nowy);
        FormShow();
      },
      Qt::Key_F4, false);
  KlawPopraw = addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit,
      [this, popraw] {
        runEdit(popraw);
        FormShow();
      },
      Qt::Key_F5);
  KlawUsun = addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addCommand(
      "KlawIndeks", "Indeks", "view-sort-ascending", [this] { KlawIndeksClick(); }, 0, false)
      ->setToolTip(
          qs("  Zmiana indeksu tabeli:  \"Nazwa skrócona\" ,  \"Termin płatności\" ,  \"Nazwa "
             "kontrahenta\"   "));
  // The caption is also the state of the switch: KlawUkryjClick compares it with kPokazWszystkie,
  // so the text here and there must stay the same constant.
  KlawUkryj = addCommand(
      "KlawUkryj", kPokazWszystkie, "view-filter", [this] { KlawUkryjClick(); }, 0, false);
  addCommand("KlawDrukuj", "Wydruk", ui::icons::kPrint, [this] { KlawDrukujClick(false); });
  addCommand("KlawDrukujKsiega", "Wydruk z numerem \"Księgi\"", ui::icons::kPrint,
             [this] { KlawDrukujClick(true); });
  addExitCommand();
}

void TRozrachunkiKontrahenci_Tabela::formShow() {
  FormShow();
}

// The title is set even when the table is closed; the sum, the index and the focus need an open
// table and are left alone otherwise.
void TRozrachunkiKontrahenci_Tabela::FormShow() {
  db::Table& t = tabelaGRozr();
  const std::string tryb = MKsiega().parametrOkna;
  TytulSumy->setText(qs(tytulSumy(tryb)));
  if (!t.active()) return;
  SumyRozrachunkow s;
  // The bound controls are held still while the rows are summed. Each way out has to call
  // enableControls, which is why the catch block does so before passing the exception on.
  t.disableControls();
  try {
    s = sumyRozrachunkow(t);
  } catch (...) {
    t.enableControls();
    throw;
  }
  t.enableControls();
  // Both sides are summed in one pass and the mode then selects the figure to show.
  KwotaSumy->setText(qs(core::currencyToStr(sumaDlaTrybu(s, tryb))));
  // An order picked with KlawIndeksClick thus lasts until the next add, correction or deletion.
  // The comparison avoids setting an index that is already in use.
  if (t.indexName() != "INazwa0") t.setIndexName("INazwa0");
  TabelaDokument->setFocus();
}

// The user is asked first and the item is checked after that; a partly settled one is kept and a
// message shown. A database error during removal or refresh is reported for the row, and FormShow
// runs after a refusal too.
void TRozrachunkiKontrahenci_Tabela::KlawUsunClick() {
  db::Table& t = tabelaGRozr();
  if (!t.active() || t.isEmpty()) return;
  if (ui::askYes(pytanieUsunieciaRozrachunku(t), ui::mrYes)) {
    if (!moznaUsunacRozrachunek(t)) {
      ui::info(kCzesciowoRozliczony);
    } else {
      try {
        t.remove();
        t.refresh();
      } catch (const db::Error& e) {
        ui::showRowError(e, t);
      }
    }
  }
  FormShow();
}

void TRozrachunkiKontrahenci_Tabela::KlawIndeksClick() {
  db::Table& t = tabelaGRozr();
  if (!t.active()) return;
  // The next index is worked out from the name of the present one, so the cycle keeps no counter
  // and goes on correctly after FormShow has gone back to INazwa0.
  t.setIndexName(nastepnyIndeksRozrachunkow(t.indexName()));
  TabelaDokument->setFocus();
}

// Switches between showing and hiding settled items. The filter text is built anew each time from
// the caller's condition in Hint and the wanted state, so conditions do not pile up.
void TRozrachunkiKontrahenci_Tabela::KlawUkryjClick() {
  db::Table& t = tabelaGRozr();
  const bool pokaz = KlawUkryj->text() == qs(kPokazWszystkie);
  const std::string filtr = filtrPrzelacznika(Hint, pokaz);
  // Filtering is off while the text is replaced and comes back on only for a non-empty filter. The
  // filter is set on a closed table as well; just the refresh needs it open.
  t.setFiltered(false);
  t.setFilter(filtr);
  KlawUkryj->setText(qs(pokaz ? kUkryjZaplacone : kPokazWszystkie));
  if (!filtr.empty()) t.setFiltered(true);
  if (t.active()) t.refresh();
  TabelaDokument->setFocus();
}

void TRozrachunkiKontrahenci_Tabela::KlawDrukujClick(bool zNumeremKsiegi) {
  db::Table& t = tabelaGRozr();
  if (!t.active() || t.isEmpty()) return;
  // Own numbers are filled in from the month's folder before printing. A db::Error does not stop
  // the printout: the rows then print with the numbers they hold at that point.
  if (zNumeremKsiegi) {
    t.disableControls();
    try {
      uzupelnijNumeryZKsiegi(t, BazyKsiega->bMiesiac.folder());
    } catch (const db::Error&) {
    }
    t.enableControls();
  }
  // The company name and town of the header come from bKonfig, so it has to be open before the
  // printout is built. If it cannot be opened, the method ends without printing.
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) +
                               "  Powtórz operację za chwilę  ..."))
    return;
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  const std::string blad = "Błąd w przygotowaniu wydruku \"Rozrachunki\"";
  try {
    TRozrachunkiKontrahenci_Wydruk wydruk(
        t,
        {konfig.fieldByName("FIRMADRUK").asString(), konfig.fieldByName("MIASTODRUK").asString(),
         stan.dataPodpowiadana.toString(), stan.znakKwotyZero},
        zNumeremKsiegi);
    // The settings are a local copy. The printer goes back into the program state only when
    // printAsSettings returns true.
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, blad))
      zapamietajDrukarke(ustawienia, stan);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
  TabelaDokument->setFocus();
}
