/*
 * Shows the person table in a grid with a detail panel beside it and runs the commands on its
 * current row. The menu function sets the first filter, opens the tables and runs the form; after
 * that the grid, the panel, the editor and the handlers all work on one shared table object, so
 * moving the row or changing the filter in one place shows in the others. The group buttons and
 * the search criterion both end up as that table's filter. New, correction and view share edytuj,
 * which keeps the editor's dictionaries open only while the editor runs.
 */
#include "personnel/lP_gPrac.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/polecenie.h"
#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "kits/kartoteki_formularze.h"
#include "personnel/lP_dPrac.h"
#include "personnel/lP_ePrac.h"
#include "personnel/pracownicy.h"
#include "personnel/pracownicy_arkusz.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;
using ui::ss;

namespace {

// Looks the table up at each call, so BazyLista has to exist before the form is built or a handler
// runs.
db::Table& biorcy() {
  return BazyLista->bBiorca;
}

ui::GridFormDescription opisGPrac() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela z informacjami o pracownikach, zleceniobiorcach  ..::";
  d.source = &BazyLista->dsBiorca;
  d.columns = {{"NAZWISKO", "Nazwisko", 150},
               {"PIERWSZEIM", "Imię ", 100},
               {"NRPRACOWNI", "Numer", 50},
               {"GODZINETAT", "e/g", 30},
               {"KOSZTYPRZY", "k.u.", 30},
               {"ULGATAKNIE", "u.p.", 30},
               {"WIDOCZNYLP", "w.LP", 34},
               {"WIDOCZNYUZ", "w.UM", 34},
               {"KOMORKAORG", "Komórka", 60},
               {"KOD_STANOW", "Stanowisko", 70},
               {"BIORCPESEL", "PESEL", 100},
               {"BIORCANIP", "NIP", 110},
               {"SERIANUMER", "Dow.osobisty", 90},
               {"PRZYJECIE", "Data przyjęcia", 90},
               {"ZWOLNIENIE", "D.zwolnienia", 90},
               {"WYMPRACYC1", "Et", 30},
               {"WYMPRACYC2", "at", 30}};
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"NAZWISKO"};
  d.searchKind = ui::SearchKind::Contains;
  d.searchLength = 20;
  d.contains = [](const std::string& t, const std::string& v) { return zawieraTekst(t, v); };
  d.fullWorkArea = true;
  return d;
}

// The tables the person editor reads, opened for its time.
std::vector<ui::TableGuard::Entry> tabeleEdytora(const std::string& blad) {
  TBazyZus& z = *BazyZus;
  TBazyLista& l = *BazyLista;
  std::vector<ui::TableGuard::Entry> t;
  // The ten dictionaries share one message, so an open failure is reported without naming the
  // table. A table the editor starts to read has to be added here, or it may be closed when the
  // editor asks for it.
  for (db::DataSet* d : std::initializer_list<db::DataSet*>{
           &z.bZusKod01, &z.bZusKod02, &z.bZusKod03, &z.bZusKod04, &z.bZusKod05, &l.bGminaKod,
           &BazyKsiega->bUrzad, &l.bDawca, &l.bKomorka, &l.bStanowisko})
    t.push_back({d, blad});
  return t;
}

}  // namespace

TTabela_Pracownikow::TTabela_Pracownikow(QWidget* rodzic) : ui::GridForm(opisGPrac(), rodzic) {
  TabelaDokument = grid();
  pattern().searchBox()->setToolTip(qs("  [ Enter ] - rozpoczyna i kontynuuje wyszukiwanie  "));
  // A row matches when the surname contains the typed text or when the whole person number equals
  // it. Both numbers are trimmed first, so "12" finds a number stored as "  12" but not 112.
  pattern().setMatcher([](db::DataSet& t, const std::string& tekst) {
    return zawieraTekst(tekst, t.fieldByName("Nazwisko").asString()) ||
           core::trim(t.fieldByName("NrPracowni").asString()) == core::trim(tekst);
  });
  addCommand("KlawDruk", "Wydruk", ui::icons::kPrint, [this] { KlawDrukClick(); });
  addCommand(
      "KlawExcel", "Wstaw do Excela", ui::icons::kPrint, [this] { KlawExcelClick(); }, 0, false);
  addCommand("KlawPokaz", "- Pokaż", "document-open", [this] { KlawPokazClick(); });
  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addCommand("KlawPowtorz", "Powtórz", "edit-copy", [this] { KlawPowtorzClick(); })
      ->setToolTip(qs("  Dopisanie nowej pozycji, na podstawie informacji o pracowniku "
                      "zaznaczonym w tabeli  "));
  addCommand("KlawUsun", "Ukryj", ui::icons::kDelete, [this] { KlawUsunClick(); })
      ->setToolTip(qs("  Ukrywanie pracownika w tabeli!   Przywrócenie następuje przez "
                      "uzupełnienie pól z informacjami o widoczności.  "));
  addCommand(
      "KlawFpFgsp", "Wstaw 55 / 60", "view-calendar", [this] { KlawFpFgspClick(); }, 0, false)
      ->setToolTip(qs("  Wstawia datę początku zwolnienia z płacenia składek FP, FGŚP. Kobiety "
                      "55 lat, mężczyźni 60 lat.  "));
  addExitCommand();
  TabelaDokument->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });

  // The details of the current person and the group choice, beside the grid.
  auto* prawy = new QWidget(this);
  auto* kolumna = new QVBoxLayout(prawy);
  kolumna->setContentsMargins(0, 0, 0, 0);
  auto* napisGrupy = new QLabel(qs("Zaznacz, jaka grupa osób ma być widoczna w tabeli : "), prawy);
  napisGrupy->setWordWrap(true);
  kolumna->addWidget(napisGrupy);
  auto* ramka = new QFrame(prawy);
  ramka->setFrameShape(QFrame::StyledPanel);
  auto* grupy = new QGridLayout(ramka);
  grupy->setVerticalSpacing(0);
  grupy->setContentsMargins(4, 2, 4, 2);
  RadioGroup1 = new QButtonGroup(ramka);
  // The button ids are the group numbers 0 to 7 that grupa() returns and wybierzGrupe() tells
  // apart, so the order of the names from nazwaGrupy must stay in step with them.
  for (int i = 0; i < 8; ++i) {
    auto* r = new QRadioButton(qs(nazwaGrupy(i)), ramka);
    RadioGroup1->addButton(r, i);
    grupy->addWidget(r, i, 0);
  }
  // setChecked does not emit idClicked, so this only marks the button and sets no filter. The
  // filter that belongs to group 0 is set by mPracownikClick before the form is shown.
  RadioGroup1->button(0)->setChecked(true);
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int i) { wybierzGrupe(i); });
  kolumna->addWidget(ramka);
  PanelSzczegolow panel(prawy);
  db::DataSource* ds = &BazyLista->dsBiorca;
  panel.dodaj("", ds,
              {{"NAZWISKO", "PIERWSZEIM"},
               {"BIORKODPOC", "BIORMIEJSC"},
               {"BIORCULICA", "BIORNRDOMU", "BIORCLOKAL"}});
  panel.dodaj("PESEL,  kod ubezpieczenia,  przyjęty / zwolniony", ds,
              {{"BIORCPESEL"},
               {"KODTYTULU1", "KODTYTULU2", "KODTYTULU3", "KODTYTULU4"},
               {"PRZYJECIE", "ZWOLNIENIE"}});
  panel.dodaj("Urząd skarbowy,  stanowisko,  komórka", ds,
              {{"NAZURZEDU"}, {"STANOWISKO"}, {"KOMORKAORG"}});
  panel.dodaj("Płaca podstawowa,  premia % i kwotowa  ( zł )", ds,
              {{"LISTA001M4", "LISTA004M4", "LISTA005M4"}});
  panel.dodaj("Konto bankowe ", ds, {{"BIORKONTO0", "BIORKONTO1", "BIORKONTO2"}});
  panel.dodaj("Informacja ", ds, {{"INFORTRESC"}, {"INFO2TRESC"}, {"INFOUWAGI"}, {"INFO2UWAGI"}});
  panel.zakoncz();
  kolumna->addWidget(panel.widget(), 1);
  prawy->setFixedWidth(350);
  setDetailPanel(prawy);
}

// After a criterion was chosen this gives 6, not 7, because wybierzGrupe moves the mark on to the
// empty item.
int TTabela_Pracownikow::grupa() const {
  return RadioGroup1->checkedId();
}

// Items 0 to 5 replace the table's filter with the group's own. Item 7 turns the search box's text
// into a filter and then marks item 6, also when the text was refused and the message shown. Item
// 6 itself changes no filter, so clicking it only goes back to the first row.
void TTabela_Pracownikow::wybierzGrupe(int i) {
  db::Table& t = biorcy();
  RadioGroup1->button(i)->setChecked(true);
  if (i == 7) {
    if (!ustawFiltrKryterium(t, ss(pattern().searchBox()->text())))
      ui::info(
          "Błędnie wprowadzone krytrium przeglądania w polu \"Wprowadź fragment nazwiska "
          "pracownika\"!  Sprawdź ...");
    // The empty item: the criterion stays in force.
    RadioGroup1->button(6)->setChecked(true);
  } else if (i != 6) {
    ustawFiltrGrupy(t, filtrGrupyTabeli(i));
  }
  // The row that was current may not belong to the new group, so the grid starts from the first
  // one. A closed table is left alone.
  if (t.active()) t.first();
  TabelaDokument->setFocus();
}

// Two messages are in play: bladOtwarcia goes with the dictionaries when they are opened, while
// `blad` is shown for an exception out of the editor. In either case the code goes on to the end,
// so the filter is put back and the grid refreshed whatever happened.
void TTabela_Pracownikow::edytuj(int tryb, bool podglad, const std::string& blad) {
  const std::string bladOtwarcia = podglad ? "Błąd otwarcia jednej z baz pomocniczych! "
                                           : "Błąd otwarcia pomocniczych baz danych!\n"
                                             "Powtórz za chwilę  ...";
  // The filter sits on the shared table object and would outlive whoever set it. It is cleared
  // before the editor fills its lists and switched off again after the editor is gone.
  BazyZus->bZusKod02.setFiltered(false);
  BazyZus->bZusKod02.setFilter({});
  // A new person is checked and numbered against every person; the group's filter (or the
  // criterion in force) comes back afterwards.
  const std::string filtr = biorcy().filter();
  const bool filtrowany = biorcy().filtered();
  {
    // The inner block sets the life of the guard: the dictionaries are released at its end, before
    // the person filter is restored.
    ui::TableGuard tabele(tabeleEdytora(bladOtwarcia));
    if (tabele.ok()) {
      if (tryb == TEdycja_Pracownikow::Nowy) ustawFiltrGrupy(biorcy(), filtrGrupyTabeli(1));
      try {
        TEdycja_Pracownikow f(this);
        // The mode has to be set before showModal, because showing the form is what fills the
        // lists and loads the row of a correction.
        f.trybEdycji = tryb;
        if (podglad) f.tylkoPodglad();
        f.showModal();
        // Runs after the form closes with any result. An error while flushing lands in the same
        // handler as an error in the editor.
        biorcy().flush();
      } catch (const std::exception&) {
        ui::info(blad);
      }
    }
    BazyZus->bZusKod02.setFiltered(false);
  }
  if (tryb == TEdycja_Pracownikow::Nowy) {
    // Taken while the filter of group 1 is still in force, so a person just added can be marked
    // before the old filter may hide him. 0 stands for an empty table and skips the jump below.
    const db::Bookmark b = biorcy().isEmpty() ? 0 : biorcy().bookmark();
    biorcy().setFilter(filtr);
    biorcy().setFiltered(filtrowany);
    try {
      if (b) biorcy().gotoBookmark(b);
    } catch (const db::Error&) {
      // Sound fallback: the grid stands on its first row when the last one is filtered away.
      biorcy().first();
    }
  }
  biorcy().refresh();
  TabelaDokument->setFocus();
}

void TTabela_Pracownikow::KlawNowyClick() {
  edytuj(TEdycja_Pracownikow::Nowy, false, "Błąd:  \"Nowy pracownik\"");
}

void TTabela_Pracownikow::KlawPoprawClick() {
  edytuj(TEdycja_Pracownikow::Poprawa, false, "Błąd:  \"Popraw pracownika\"");
}

// Viewing is a correction with the pages disabled: the Poprawa mode makes the editor load the
// current row, and `podglad` locks it before it is shown.
void TTabela_Pracownikow::KlawPokazClick() {
  edytuj(TEdycja_Pracownikow::Poprawa, true, "Błąd w edycji tabeli \"Pracownicy\"");
}

void TTabela_Pracownikow::KlawPowtorzClick() {
  if (!ui::askYes("Czy dopisać pracownika do tabeli na podstawie informacji wskazanych "
                  "podświetleniem w tabeli ?",
                  ui::mrNo)) {
    TabelaDokument->setFocus();
    return;
  }
  db::Table& t = biorcy();
  // The place is remembered before the filter changes, since kopiujPracownika works from the
  // current row and the new filter may move it. Unlike in edytuj, the former group does not come
  // back: button 1 is marked so that the choice on screen agrees with the filter left in force.
  const db::Bookmark b = t.bookmark();
  RadioGroup1->button(1)->setChecked(true);
  ustawFiltrGrupy(t, filtrGrupyTabeli(1));
  try {
    t.gotoBookmark(b);
    kopiujPracownika(t);
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
  }
  TabelaDokument->setFocus();
}

void TTabela_Pracownikow::KlawUsunClick() {
  if (!ui::askYes("Czy ukryć pracownika w przeglądanej tabeli?\n(przywrócenie pracownika "
                  "następuje przez zaznaczenie pól z informacjami o jego widoczności w "
                  "programie)",
                  ui::mrNo)) {
    TabelaDokument->setFocus();
    return;
  }
  db::Table& t = biorcy();
  try {
    ukryjPracownika(t);
  } catch (const db::Error& e) {
    // The person stays as he was, and the user learns why.
    ui::showRowError(e, t);
  }
  // Reached after success and failure alike, so the grid shows what the table really holds, and a
  // person the group's filter no longer admits drops out of view.
  t.refresh();
  TabelaDokument->setFocus();
}

void TTabela_Pracownikow::KlawFpFgspClick() {
  if (!ui::askYes("Czy wykonać wstawienie daty początku zwolnienia z płacenia składek FP , FGŚP "
                  "?\nKobiety: 55 lat. Mężczyźni 60 lat.",
                  ui::mrNo)) {
    TabelaDokument->setFocus();
    return;
  }
  db::Table& t = biorcy();
  try {
    // The callback receives the surname of a person who got no date and reports him at once, while
    // the run over the table is still going on. A db::Error ends the run and is shown below.
    wstawDatyZwolnienia(t, [](const std::string& nazwisko) {
      ui::info("Dla pracownika  \"" + nazwisko + "\"  nie została wpisana data! Sprawdź ...");
    });
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  t.refresh();
  TabelaDokument->setFocus();
}

// The inner try takes the failures of the printout, so the outer message about opening the table
// is kept for the opening itself. The configuration table stays open for the whole printout, and
// an empty person table prints nothing.
void TTabela_Pracownikow::KlawDrukClick() {
  try {
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    try {
      if (!biorcy().isEmpty()) drukujPracownikow(*konfig);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu wydruku \"Pracownicy\"!");
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + ui::tableFileName(BazyKsiega->bKonfig));
  }
  TabelaDokument->setFocus();
}

void TTabela_Pracownikow::KlawExcelClick() {
  if (!ui::askYes("Czy wykonać zrzut do arkusza Excel \" Informacja o pracownikach \"  ?",
                  ui::mrYes)) {
    TabelaDokument->setFocus();
    return;
  }
  // Declared outside the try because the closing message names the file. Both handlers return
  // early, so that message appears only when the dump went through without an exception.
  std::string plik;
  try {
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    const std::string folder = folderEksportu(konfig->fieldByName("PATH4").asString());
    plik = zrzutPracownikow(biorcy(), folder, core::DateTime::now());
  } catch (const db::Error& e) {
    ui::showFailure(e, ui::openFailedText(BazyKsiega->bKonfig.tableName()));
    TabelaDokument->setFocus();
    return;
  } catch (const core::FileError& e) {
    ui::info("Błąd otwarcia:  " + e.path());
    TabelaDokument->setFocus();
    return;
  }
  ui::info(komunikatZrzutu("Informacja o pracownikach", plik, true));
  TabelaDokument->setFocus();
}

void mPracownikClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& t = biorcy();
  // The filter is set before the table is opened, and its group must be the one whose button the
  // constructor marks, since the form does not apply it by itself.
  ustawFiltrGrupy(t, filtrGrupyTabeli(0));
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Pracownicy\"");
  p.tabele = {{&t, {}, true}, {&BazyKsiega->bKodSwiat}};
  wykonajPolecenie(p, formularz<TTabela_Pracownikow>());
  // The exclusive mode asked for above stays on the table object, so it is taken back here;
  // otherwise the next command to open this table would ask for it exclusively too.
  t.setExclusive(false);
  ustawFiltrGrupy(t, {});
}
