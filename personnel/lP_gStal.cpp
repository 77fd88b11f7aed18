/*
 * Lists the persons in a grid beside edit boxes bound to the same current row, and lets the
 * amounts of one person at a time be changed. One list of components and fields drives both the
 * layout of the boxes and their enabling. A correction begins by putting the row into edit state,
 * goes on with the grid and search locked so the row cannot change under the boxes, and ends with
 * a check and a post. The flag poprawianie_ is true for just that time.
 */
#include "personnel/lP_gStal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/polecenie.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "kits/wzor_slownika.h"
#include "personnel/pracownicy.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

db::Table& biorcyGStal() {
  return BazyLista->bBiorca;
}

ui::GridFormDescription opisGStal() {
  ui::GridFormDescription d;
  d.caption = "  ::..  Kartoteka stałych składników wynagrodzenia  ..::";
  d.source = &BazyLista->dsBiorca;
  d.columns = {
      {"NAZWISKO", "Nazwisko", 150}, {"PIERWSZEIM", "Imię ", 100}, {"NRPRACOWNI", "Numer", 50}};
  d.searchCaption = "Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"NAZWISKO"};
  d.searchKind = ui::SearchKind::Contains;
  d.contains = [](const std::string& t, const std::string& v) { return zawieraTekst(t, v); };
  d.fullWorkArea = false;
  return d;
}

}  // namespace

// Built on the first call and kept for the life of the program, so references to it stay valid. In
// each entry the last field is the amount ending in M4; the constructor relies on this when it
// puts the last box into the amount column.
const std::vector<PolaSkladnika>& polaStalychSkladnikow() {
  static const std::vector<PolaSkladnika> pola = [] {
    std::vector<PolaSkladnika> p = {{"Lista001", {"Lista001M7", "Lista001M8", "Lista001M4"}},
                                    {"Lista002", {"Lista002M7", "Lista002M8", "Lista002M4"}},
                                    {"Lista003", {"Lista003M7", "Lista003M8", "Lista003M4"}},
                                    {"Lista004", {"Lista004M9", "Lista004M4"}},
                                    {"Lista005", {"Lista005M4"}}};
    // These components have only the amount: "Potro001" gives the single field "Potro001M4". Their
    // order here is the order of the rows on screen.
    for (const char* s : {"Lista007", "Lista008", "Lista009", "Lista010", "Lista011", "Rozne005",
                          "Rozne006", "Rozne013", "Rozne014", "Rozne009", "Rozne010", "Rozne011",
                          "Rozne012", "Potro001", "Potro002", "Potro003", "Potro004", "Potro005"})
      p.push_back({s, {std::string(s) + "M4"}});
    return p;
  }();
  return pola;
}

TTabela_Pracownikow_StaleSkladniki::TTabela_Pracownikow_StaleSkladniki(QWidget* rodzic)
    : ui::GridForm(opisGStal(), rodzic) {
  TabelaDokument = grid();
  pattern().searchBox()->setToolTip(qs("  [ Enter ] - rozpoczyna i kontynuuje wyszukiwanie  "));
  // Pages of 19 rows.
  stronaWierszy(*this, 19);
  addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); }, Qt::Key_F5)
      ->setToolTip(qs("  Poprawianie listy płac dla zaznaczonego w tabeli pracownika  "));
  addExitCommand(" &Wyjście");
  // Esc on the grid is ignored during a correction, so it cannot close the form over a row still
  // in edit state.
  TabelaDokument->addKey(Qt::Key_Escape, [this] {
    if (!poprawianie_) setModalResult(ui::mrCancel);
  });

  auto* prawy = new QWidget(this);
  auto* kolumna = new QVBoxLayout(prawy);
  auto* siatka = new QGridLayout;
  siatka->setVerticalSpacing(1);
  db::DataSource* ds = &BazyLista->dsBiorca;
  db::DataSource* dawca = &BazyLista->dsDawca;
  int w = 0;
  for (const PolaSkladnika& s : polaStalychSkladnikow()) {
    // The component's name comes from the payer's table in two parts, M1 in column 0 and M2 in
    // column 1.
    for (int i = 1; i <= 2; ++i) {
      auto* l = new ui::DBLabel(prawy);
      l->bind(dawca, s.skladnik + "M" + std::to_string(i));
      l->setMinimumWidth(80);
      siatka->addWidget(l, w, i - 1);
    }
    // Boxes and captions alternate from column 2, and the amount always goes to column 6. With
    // three fields the boxes are in 2, 4 and 6 and the captions in 3 and 5. With two, the box is
    // in 2, the percent caption spans 3 to 5 and the amount is in 6. A lone amount goes straight
    // to 6, so the amounts line up.
    int k = 2;
    for (std::size_t j = 0; j < s.pola.size(); ++j) {
      auto* e = new ui::DBEdit(prawy);
      e->bind(ds, s.pola[j]);
      e->setAlignment(Qt::AlignRight);
      e->setFixedWidth(110);
      e->setEnabled(false);
      // The key is in upper case, and lookups must use core::upper as well: operator[] with
      // another spelling would add an empty entry with a null pointer.
      pola[core::upper(s.pola[j])] = e;
      const bool ostatnie = j + 1 == s.pola.size();
      // The rate and hours boxes stand before the amount, the percent after it.
      int kol = ostatnie ? 6 : k;
      siatka->addWidget(e, w, kol);
      if (!ostatnie && s.pola.size() == 3)
        siatka->addWidget(new QLabel(qs(j == 0 ? "zł / godz.  x " : " = "), prawy), w, k + 1);
      if (!ostatnie && s.pola.size() == 2)
        siatka->addWidget(new QLabel(qs("% płacy podstawowej"), prawy), w, k + 1, 1, 3);
      k += 2;
    }
    ++w;
  }
  siatka->setColumnStretch(7, 1);
  kolumna->addLayout(siatka);
  KlawDobrze = new QPushButton(ui::themeIcon(ui::icons::kOk), qs("&Zatwierdź"), prawy);
  KlawDobrze->hide();
  connect(KlawDobrze, &QPushButton::clicked, this, [this] { KlawDobrzeClick(); });
  kolumna->addWidget(KlawDobrze, 0, Qt::AlignRight);
  kolumna->addStretch();
  setDetailPanel(prawy);
  resize(1010, 700);
}

// Switches the whole form between browsing and correcting. What could move to another row or leave
// the form by its exit button is disabled while the boxes are open.
void TTabela_Pracownikow_StaleSkladniki::ustawPoprawianie(bool tak) {
  poprawianie_ = tak;
  pattern().navigationBar()->setEnabled(!tak);
  pattern().searchBox()->setEnabled(!tak);
  TabelaDokument->setEnabled(!tak);
  command("KlawPopraw")->setEnabled(!tak);
  command("KlawExit")->setEnabled(!tak);
  KlawDobrze->setVisible(tak);
  db::Table& d = BazyLista->bDawca;
  for (const PolaSkladnika& s : polaStalychSkladnikow()) {
    // A component counts as used when the payer's M3 field holds "T". With the payer's table
    // closed or empty the field is not read and no box opens.
    const bool uzywany =
        d.active() && !d.isEmpty() && d.fieldByName(s.skladnik + "M3").asString() == "T";
    for (const std::string& p : s.pola) pola[core::upper(p)]->setEnabled(tak && uzywany);
  }
}

void TTabela_Pracownikow_StaleSkladniki::KlawPoprawClick() {
  db::Table& t = biorcyGStal();
  if (!t.active() || t.isEmpty()) return;
  // The row is put into edit state first and the form switched only afterwards, so a refusal
  // leaves the grid usable and the boxes disabled.
  try {
    t.edit();
  } catch (const db::Error& e) {
    ui::showFailure(e,
                    "Baza  danych  (dla pracownika)  jest  niedostępna!    Powtórz  operację  za  "
                    "chwilę  ...");
    return;
  }
  ustawPoprawianie(true);
}

void TTabela_Pracownikow_StaleSkladniki::KlawDobrzeClick() {
  db::Table& t = biorcyGStal();
  // A box that fails its check stops the confirmation with the correction still on and the row
  // unposted. Disabled boxes are not checked. The map goes by field name, so the first box to
  // complain need not be the topmost one.
  for (auto& [nazwa, e] : pola)
    if (e->isEnabled() && !e->checkValue()) return;
  try {
    // Post is called only when the row is still being edited. After a failed post the correction
    // ends too, with the row cancelled, and the user has to start it again.
    if (t.state() != db::DataSetState::Browse) t.post();
  } catch (const db::Error& e) {
    // Not written: the user is told so, and the person's row goes back as it was.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showRowError(e, t);
  }
  ustawPoprawianie(false);
  pattern().clearSearch();
  TabelaDokument->setFocus();
}

void mKartotekaStalychClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& t = biorcyGStal();
  // Set before opening, so the form shows only the persons of group 3 from the start; the empty
  // filter after the command removes it for the next user of the table.
  ustawFiltrGrupy(t, filtrGrupyTabeli(3));
  Polecenie p = Polecenie::zKomunikatem(
      "Baza  danych  (z informacjami o pracodawcy)  jest  niedostępna!    Powtórz za chwilę  ...");
  p.tabele = {{&t,
               "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz za "
               "chwilę  ..."},
              {&BazyLista->bDawca,
               "Baza  danych  (z informacjami o pracodawcy)  jest  niedostępna!    Powtórz za "
               "chwilę  ..."}};
  wykonajPolecenie(p, formularz<TTabela_Pracownikow_StaleSkladniki>());
  ustawFiltrGrupy(t, {});
}
