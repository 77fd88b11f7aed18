/*
 * Edits a whole statement: the header fields are bound straight to the current row of the header
 * table, while the rows of parts C and D are changed in two working copies. The first activation
 * starts or opens the header and fills the copies; the buttons then alter the copies and refresh
 * the totals. Confirming runs `validate`, which stores a new header and then carries the copies
 * over to the real tables. NR_RELACJA ties rows to their header, and in a copy a value below 1
 * marks a row that has not been stored yet.
 */
#include "vat_declarations/d27_eVat.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include "app/numery.h"
#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "kits/pola_deklaracji.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "ledger/urzad_deklaracji.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "vat_declarations/d27_eRek.h"
#include "vat_declarations/informacja_vat27.h"

namespace {

db::Table& naglowkiEVat() {
  return BazyRejestr->bDekVat27;
}

QPushButton* przyciskD27EVat(QWidget* rodzic, const char* nazwa, const char* napis,
                             const char* ikona) {
  auto* b = new QPushButton(ui::themeIcon(ikona), ui::qs(napis), rodzic);
  b->setObjectName(nazwa);
  // Keeps Enter in a dialog field from pressing one of these buttons, for instance the one that
  // deletes a row.
  b->setAutoDefault(false);
  return b;
}

// Copies the four data fields of a row (`kopiujPozycjeVat27`).
void kopiujPozycje(db::DataSet& z, db::DataSet& do_) {
  // The keys NR_RELACJA and NR_KOLEJNY are left to the caller, because copying works in both
  // directions and new rows get their numbers only when stored. The target must already be in
  // append or edit state.
  for (const char* p : {"ZMIANADAN0", "VAT_NRNIP0", "NAZWA_NAB0"})
    do_.fieldByName(p).setAsString(z.fieldByName(p).asString());
  do_.fieldByName("KWOTA_TRA0").setAsCurrency(z.fieldByName("KWOTA_TRA0").asCurrency());
}

}  // namespace

TInformacjaVat27_Edycja::TInformacjaVat27_Edycja(TrybVat27 tryb, LicznikiVat27& liczniki,
                                                 QWidget* parent)
    : ui::EditForm(" Wprowadź informacje o obrocie krajowym : ", parent),
      trybEdycji(tryb),
      liczniki_(liczniki) {
  setObjectName("TInformacjaVat27_Edycja");
  db::DataSource* ds = &BazyRejestr->dsDekVat27;
  // The name serves both as object name and as the header column to bind. A length or width of 0
  // leaves the default of the widget.
  auto pole = [&](const char* n, int dlugosc, int szerokosc = 0) {
    auto* e = new ui::DBEdit(this);
    e->setObjectName(n);
    e->bind(ds, n);
    if (dlugosc) e->setMaxLength(dlugosc);
    if (szerokosc) e->setFixedWidth(szerokosc);
    return e;
  };
  // Also takes the field out of the tab order. It is used for the period, set when the header is
  // created, and for the office code, which is changed through the picker.
  auto tylkoOdczyt = [](ui::DBEdit* e) {
    e->setFieldReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
  };

  TabSheet1 = addPage("  VAT - 27  ");
  DBEdit3 = pole("VAT_NR_NIP", 13, 150);
  DBEdit3->installEventFilter(this);
  addRow("Identyfikator podatkowy NIP podatnika", DBEdit3);
  addRow("Rok, miesiąc / kwartał",
         {tylkoOdczyt(pole("VAT_ROK", 4, 60)), tylkoOdczyt(pole("VAT_MIESIA", 2, 40))});
  auto* szukaj = new QToolButton(this);
  szukaj->setObjectName("KlawSzukaj");
  szukaj->setIcon(ui::themeIcon(ui::icons::kFind));
  szukaj->setToolTip(ui::qs(" Lista urzędów skarbowych  "));
  connect(szukaj, &QToolButton::clicked, this, [this] { KlawSzukajClick(); });
  addRow("Urząd skarbowy", {tylkoOdczyt(pole("KOD_URZAD", 4, 60)), szukaj});
  addRow("Nazwa urzędu skarbowego", pole("NAZWAURZAD", 62));
  addRadio("Rodzaj podatnika", ds, "PODATNIK",
           {"1. podatnik nie będący osobą fizyczną", "2. osoba fizyczna"}, {"1", "2"}, 2);
  addRow("Nazwa pełna", pole("PELNANAZWA", 62));
  addRow("Nazwisko", pole("NAZWISKO", 26));
  addRow("Pierwsze imię", pole("IMIE", 26));
  addNote("E. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA");
  addRow("Imię", pole("H_IMIE", 26));
  addRow("Nazwisko", pole("H_NAZWISKO", 26));
  addRow("Telefon kontaktowy", pole("H_TELEFON", 26));
  auto* kalendarz = new QToolButton(this);
  kalendarz->setObjectName("PodpowiedzKalendarzWypelniono");
  kalendarz->setIcon(ui::themeIcon(ui::icons::kCalendar));
  kalendarz->setToolTip("Kalendarz");
  connect(kalendarz, &QToolButton::clicked, this, [this] { PodpowiedzKalendarzWypelnionoClick(); });
  addRow("Data wypełnienia", {pole("WYPELNIONO", 10, 110), kalendarz});

  const std::vector<ui::GridColumn> kolumny = {
      {"ZMIANADAN0", "Zmiana danych", 60},
      {"VAT_NRNIP0", "Nr identyfikacyjny VAT", 150},
      {"KWOTA_TRA0", "Kwota transakcji", 120},
      {"NAZWA_NAB0", "Nazwa lub nazwisko i imię nabywcy", 420}};
  // Builds the page of one part. The widget pointers are passed by reference so that the members
  // of the form are set, and the click handlers capture `czesc` by value because they run long
  // after this call has ended.
  auto strona = [&](const char* tytul, char czesc, ui::DBGrid*& grid, QPushButton*& nowy,
                    QPushButton*& popraw, QPushButton*& usun, QLineEdit*& razem) {
    QWidget* s = addPage(tytul);
    grid = new ui::DBGrid(this);
    grid->setObjectName(czesc == 'C' ? "TabelaC" : "TabelaD");
    grid->setDataSource(czesc == 'C' ? &dsKopiaC_ : &dsKopiaD_);
    grid->setColumns(kolumny);
    grid->setGridReadOnly(true);
    grid->setMinimumHeight(360);
    addWide(grid);
    auto* pasek = new QWidget(this);
    auto* l = new QHBoxLayout(pasek);
    l->setContentsMargins(0, 0, 0, 0);
    nowy =
        przyciskD27EVat(pasek, czesc == 'C' ? "KlawNowyC" : "KlawNowyD", "&Nowy", ui::icons::kNew);
    popraw = przyciskD27EVat(pasek, czesc == 'C' ? "KlawPoprawC" : "KlawPoprawD", "&Popraw",
                             ui::icons::kEdit);
    usun = przyciskD27EVat(pasek, czesc == 'C' ? "KlawUsunC" : "KlawUsunD", "Usuń",
                           ui::icons::kDelete);
    connect(nowy, &QPushButton::clicked, this, [this, czesc] { KlawNowyPoprawClick(czesc, true); });
    connect(popraw, &QPushButton::clicked, this,
            [this, czesc] { KlawNowyPoprawClick(czesc, false); });
    connect(usun, &QPushButton::clicked, this, [this, czesc] { KlawUsunClick(czesc); });
    razem = new QLineEdit(pasek);
    razem->setObjectName(czesc == 'C' ? "Edit13" : "Edit11");
    razem->setReadOnly(true);
    razem->setFocusPolicy(Qt::NoFocus);
    razem->setAlignment(Qt::AlignRight);
    razem->setFixedWidth(150);
    for (QWidget* w :
         {static_cast<QWidget*>(nowy), static_cast<QWidget*>(popraw), static_cast<QWidget*>(usun)})
      l->addWidget(w);
    l->addStretch(1);
    l->addWidget(new QLabel(ui::qs("Razem : "), pasek));
    l->addWidget(razem);
    addWide(pasek);
    return s;
  };
  TabSheet2 =
      strona("  Dostawy towarów  ", 'C', TabelaC, KlawNowyC, KlawPoprawC, KlawUsunC, Edit13);
  TabSheet3 =
      strona("  Świadczenie usług  ", 'D', TabelaD, KlawNowyD, KlawPoprawD, KlawUsunD, Edit11);
  addPage("  Informacje dodatkowe  ");
  addNote("Uwagi do deklaracji, notatki  ( 3x80 znaków )");
  for (const char* n : {"NOTATKI_1", "NOTATKI_2", "NOTATKI_3"}) addWide(pole(n, 80));

  KlawPobierz = przyciskD27EVat(this, "KlawPobierz", " &Pobierz kwoty z  \"rejestrów vat\"",
                                ui::icons::kFind);
  KlawPobierz->setToolTip(ui::qs(" Pobranie kwot netto z tabeli dla wybranego kwartału"));
  connect(KlawPobierz, &QPushButton::clicked, this, [this] { KlawPobierzClick(); });
  addRowButton(KlawPobierz);
  KlawZatwierdz->setText(ui::qs("&Zatwierdź"));
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));
  setFirstFocus(DBEdit3);
  resize(900, 640);
}

// The copies are opened exclusively, so closing them frees their files for the next editor.
TInformacjaVat27_Edycja::~TInformacjaVat27_Edycja() {
  kopiaC.close();
  kopiaD.close();
}

void TInformacjaVat27_Edycja::formActivate() {
  ui::EditForm::formActivate();
  // Activation can come again, for example on return from another window. A second pass would
  // start another header and fill the copies anew, so only the first one does the work.
  if (aktywowany_) return;
  aktywowany_ = true;
  db::Table& t = naglowkiEVat();
  if (trybEdycji == TrybVat27::Edycja) {
    t.edit();
  } else {
    // The previous header is read into a value before `append`, which moves the table to a new
    // row. With an empty table the statement is created as if no previous one had been asked for.
    std::optional<TNaglowekVat27> poprzedni;
    if (trybEdycji == TrybVat27::NowyZPoprzedniego && !t.isEmpty())
      poprzedni = TNaglowekVat27::zWiersza(t);
    try {
      // The new header is worked out before `append`, so a failure at this step leaves no row
      // begun.
      const TNaglowekVat27 n = nowyNaglowekVat27(okresNowej, poprzedni ? &*poprzedni : nullptr,
                                                 MKsiega().dataPodpowiadana);
      t.append();
      n.doWiersza(t);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w czasie tworzenia nowej \"Informacji\"!  Spróbuj ponownie ...");
    }
  }
  pages()->setCurrentWidget(TabSheet1);
  przygotujKopie();
  // The totals shown first are those stored in the header, not a fresh sum of the rows. These two
  // boxes carry the totals from here on: `przelicz` and the download write them and `validate`
  // reads them back.
  Edit13->setText(ui::qs(kwotaWKratkachVat27(t.fieldByName("RAZEM_TABC").asCurrency())));
  Edit11->setText(ui::qs(kwotaWKratkachVat27(t.fieldByName("RAZEM_TABD").asCurrency())));
}

void TInformacjaVat27_Edycja::przygotujKopie() {
  const std::string folder = BazyRejestr->bDekVat27C.folder();
  // Both copies go through the same steps. One that cannot be created or opened is skipped and
  // stays inactive, which is why the other methods test `active()` before using a copy.
  for (auto [kopia, plik, zrodlo] :
       {std::tuple{&kopiaC, "DEK_27Cr.dBF", &BazyRejestr->bDekVat27C},
        std::tuple{&kopiaD, "DEK_27Dr.dBF", &BazyRejestr->bDekVat27D}}) {
    if (!utworzDekVat27Pozycje(*kopia, folder, plik)) continue;
    kopia->setFolder(folder);
    kopia->setTableName(plik);
    kopia->setIndexName("IndexKOD");
    kopia->setExclusive(true);
    try {
      kopia->open();
    } catch (const std::exception& e) {
      ui::showFailure(e, std::string("Błąd otwarcia:  ") + plik);
      continue;
    }
    // A new statement begins with empty copies, even when it is based on the previous one: that
    // mode takes over header data, not rows.
    if (trybEdycji != TrybVat27::Edycja || !zrodlo->active()) continue;
    // The rows are copied as the source shows them, with no test of NR_RELACJA, so the source must
    // already be limited to this statement.
    for (zrodlo->first(); !zrodlo->eof(); zrodlo->next()) {
      try {
        kopia->append();
        // Both keys are kept so that `zapiszPozycje` can tell a stored row from a new one and find
        // it again by NR_KOLEJNY.
        kopia->fieldByName("NR_RELACJA")
            .setAsInteger(zrodlo->fieldByName("NR_RELACJA").asInteger());
        kopia->fieldByName("NR_KOLEJNY")
            .setAsInteger(zrodlo->fieldByName("NR_KOLEJNY").asInteger());
        kopiujPozycje(*zrodlo, *kopia);
        kopia->post();
      } catch (const std::exception&) {
        // Drops the half-written row before passing the error on, so the copy is not left in
        // append state.
        if (kopia->state() != db::DataSetState::Browse) kopia->cancel();
        throw;
      }
    }
    kopia->first();
  }
}

void TInformacjaVat27_Edycja::przelicz(char czesc) {
  db::Table& k = czesc == 'C' ? kopiaC : kopiaD;
  // Summing goes through the rows, so the current one is remembered and restored to keep the grid
  // where the user left it. The value 0 means there is nothing to return to.
  const db::Bookmark b = k.isEmpty() ? 0 : k.bookmark();
  // An inactive copy gives a total of zero.
  const core::Currency s = k.active() ? sumaPozycjiVat27(k) : core::Currency{};
  if (b) k.gotoBookmark(b);
  (czesc == 'C' ? Edit13 : Edit11)->setText(ui::qs(kwotaWKratkachVat27(s)));
}

void TInformacjaVat27_Edycja::KlawNowyPoprawClick(char czesc, bool nowy) {
  db::Table& k = czesc == 'C' ? kopiaC : kopiaD;
  if (!k.active() || (!nowy && k.isEmpty())) return;
  TInformacjaVat27_EdycjaRekordu e(this);
  // The change mark belongs to corrections. In a first statement the box is disabled and unticked;
  // in a correction a new row starts ticked, while an existing row shows its stored mark, set
  // further down.
  const bool korekta = TNaglowekVat27::zWiersza(naglowkiEVat()).korekta();
  e.CheckZmiana->setEnabled(korekta);
  e.CheckZmiana->setChecked(korekta);
  if (!nowy) {
    e.EditNazwa->setText(ui::qs(k.fieldByName("NAZWA_NAB0").asString()));
    e.EditNip->setText(ui::qs(k.fieldByName("VAT_NRNIP0").asString()));
    e.ustawKwote(k.fieldByName("KWOTA_TRA0").asCurrency());
    e.CheckZmiana->setChecked(core::trim(k.fieldByName("ZMIANADAN0").asString()) == "X");
  }
  if (e.showModal() != ui::mrOk) return;
  try {
    if (nowy) {
      k.append();
      // Zero keys mark the row as not yet stored; the real numbers are given in `zapiszPozycje`,
      // so cancelling the editor uses up none.
      k.fieldByName("NR_RELACJA").setAsInteger(0);
      k.fieldByName("NR_KOLEJNY").setAsInteger(0);
    } else {
      k.edit();
    }
    k.fieldByName("NAZWA_NAB0").setAsString(e.EditNazwa->text().toStdString());
    k.fieldByName("VAT_NRNIP0").setAsString(e.EditNip->text().toStdString());
    k.fieldByName("KWOTA_TRA0").setAsCurrency(e.kwota());
    k.fieldByName("ZMIANADAN0").setAsString(e.CheckZmiana->isChecked() ? "X" : "");
    k.post();
  } catch (const std::exception&) {
    // A failed write is undone so the copy can be edited again.
    if (k.state() != db::DataSetState::Browse) k.cancel();
    ui::info("Błąd w tabeli:  \"VAT-27\"");
  }
  przelicz(czesc);
}

void TInformacjaVat27_Edycja::KlawUsunClick(char czesc) {
  db::Table& k = czesc == 'C' ? kopiaC : kopiaD;
  if (!k.active() || k.isEmpty()) return;
  if (!ui::askYes("Czy na pewno usunąć wskazany wiersz w tabeli ?", ui::mrNo)) return;
  try {
    // The deletion concerns the copy alone. The row stays there marked as deleted, and that mark
    // later tells `zapiszPozycje` to remove the stored row.
    k.remove();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  k.refresh();
  przelicz(czesc);
}

void TInformacjaVat27_Edycja::KlawPobierzClick() {
  if (!kopiaC.active()) return;
  const TNaglowekVat27 n = TNaglowekVat27::zWiersza(naglowkiEVat());
  setCursor(Qt::WaitCursor);
  TabelaMiesiecy miesiace(BazyKsiega->bMiesiac.folder());
  const int rok = n.okres().year();
  // The callback puts the name of the month being read on the button. It repaints at once because
  // the event loop does not run during the download, and a normal update would wait until the end.
  const WynikPobraniaVat27 w = pobierzCzescCVat27(kopiaC, n, miesiace, [&](int m) {
    KlawPobierz->setText(ui::qs(nazwaMiesiaca(2, core::Period::month(rok, m))));
    KlawPobierz->repaint();
  });
  unsetCursor();
  // Messages are collected and shown after the work, with the normal cursor back.
  for (const std::string& k : w.komunikaty) ui::info(k);
  // The total comes from the download result, so the copy need not be summed again.
  Edit13->setText(ui::qs(kwotaWKratkachVat27(w.razem)));
  pages()->setCurrentWidget(TabSheet2);
}

// Carries one copy over to its table. A new row is appended under header `nr` and takes the next
// number: with `licznik` at 41 it gets 41 and the counter moves to 42. A stored row is looked up
// by NR_KOLEJNY, then removed if deleted in the copy, otherwise overwritten, even when nothing in
// it has changed.
void TInformacjaVat27_Edycja::zapiszPozycje(db::Table& kopia, db::Table& tabela, long long& licznik,
                                            long long nr) {
  if (!kopia.active() || !tabela.active()) return;
  // Without this the walk would pass over deleted rows, and their stored counterparts would
  // remain.
  kopia.setShowDeleted(true);
  for (kopia.first(); !kopia.eof(); kopia.next()) {
    const bool usuniety = kopia.isDeleted();
    const long long relacja = kopia.fieldByName("NR_RELACJA").asInteger();
    try {
      if (relacja < 1) {
        // Added and deleted within the same session: nothing was stored, so there is nothing to
        // remove and no number is spent.
        if (usuniety) continue;
        tabela.append();
        tabela.fieldByName("NR_RELACJA").setAsInteger(nr);
        tabela.fieldByName("NR_KOLEJNY").setAsInteger(licznik++);
        kopiujPozycje(kopia, tabela);
        tabela.post();
      } else if (tabela.locate("NR_KOLEJNY",
                               {db::Value(kopia.fieldByName("NR_KOLEJNY").asInteger())})) {
        if (usuniety) {
          tabela.remove();
        } else {
          tabela.edit();
          kopiujPozycje(kopia, tabela);
          tabela.post();
        }
      }
    } catch (const std::exception&) {
      // Takes the table out of append or edit state before the error goes further.
      if (tabela.state() != db::DataSetState::Browse) tabela.cancel();
      throw;
    }
  }
  kopia.setShowDeleted(false);
}

// The order matters: the tax number is checked before anything is written, and the header is
// posted before the rows, which need its number. Returning false keeps the editor open.
bool TInformacjaVat27_Edycja::validate() {
  db::Table& t = naglowkiEVat();
  if (core::trim(t.fieldByName("VAT_NR_NIP").asString()).empty()) {
    ui::warning(kBrakNipInformacjiVat27);
    return false;
  }
  // The totals are parsed from the text boxes, so what is stored is what the user sees.
  t.fieldByName("RAZEM_TABC").setAsCurrency(kwotaZKratekVat27(Edit13->text().toStdString()));
  t.fieldByName("RAZEM_TABD").setAsCurrency(kwotaZKratekVat27(Edit11->text().toStdString()));
  if (trybEdycji != TrybVat27::Edycja) {
    t.fieldByName("NR_RELACJA").setAsInteger(liczniki_.naglowek);
    try {
      t.post();
    } catch (const db::Error& e) {
      // The statement was not stored: the user learns why and the editor stays open.
      ui::showRowError(e, t);
      return false;
    }
    // The counter moves only after a successful post, so a repeated attempt after an error uses
    // the same number.
    ++liczniki_.naglowek;
  }
  // Read from the row itself, so it holds in both cases: the number just given to a new header or
  // that of the statement being edited.
  const long long nr = t.fieldByName("NR_RELACJA").asInteger();
  zapiszPozycje(kopiaC, BazyRejestr->bDekVat27C, liczniki_.c, nr);
  zapiszPozycje(kopiaD, BazyRejestr->bDekVat27D, liczniki_.d, nr);
  return true;
}

bool TInformacjaVat27_Edycja::DBEdit3Exit() {
  return nipPolaPoprawny(DBEdit3, "Numer  NIP  jest nieprawidłowy! Sprawdź ...");
}

// The choice is written into the header row, which `formActivate` has already put into edit or
// append state.
void TInformacjaVat27_Edycja::KlawSzukajClick() {
  wybierzUrzadDoDeklaracji(this, naglowkiEVat(), "KOD_URZAD", "NAZWAURZAD",
                           "Błąd tabeli:  \"urzędy\"");
}

void TInformacjaVat27_Edycja::PodpowiedzKalendarzWypelnionoClick() {
  podpowiedzDateDeklaracji(this, naglowkiEVat(), "WYPELNIONO");
}

bool TInformacjaVat27_Edycja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // The result of the check is not used here, so the focus moves on even when the number is wrong.
  if (zdarzenie->type() == QEvent::FocusOut && obiekt == DBEdit3) DBEdit3Exit();
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}
