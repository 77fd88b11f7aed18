/*
 * Shows the counterparty catalogue as a grid with a detail panel, both reading one data source, so
 * moving in the grid changes the panel without code here. A description gives the base form its
 * columns and search rules, and the constructor then adds the panel and the commands. Adding,
 * changing, viewing and printing are passed to functions shared with other windows, and the focus
 * returns to the grid after them.
 */
#include "ledger/kK_gKont.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/znaki.h"
#include "ledger/kK_dKont.h"
#include "ledger/kK_eKont.h"
#include "ledger/kontrahenci.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

// The read-only check box of the detail panel: follows PLATNIKVAT, never writes it.
class PodgladPlatnika : public ui::DBCheckBox {
 public:
  using ui::DBCheckBox::DBCheckBox;

 protected:
  // The press never reaches the button, so the release that follows finds nothing held down and
  // does not toggle the box.
  void mousePressEvent(QMouseEvent*) override {}
  // Stops the space bar from toggling the box, should it ever get the focus.
  void keyPressEvent(QKeyEvent*) override {}
};

}  // namespace

namespace {

ui::GridFormDescription opisKatalogu() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela z informacjami o kontrahentach  ..::";
  d.source = &BazyKsiega->dsKontrahent;
  d.columns = {{"NAZWA0", "Nazwa skrócona", 130},
               {"NRNIP", "Numer NIP", 120},
               {"NRKONTRAH", "Numer", 60},
               {"NAZWA1", "Nazwa kontrahenta", 280},
               {"KODPOCZ", "Kod", 64},
               {"ADRES2", "Miejscowość", 150},
               {"ADRES1", "Adres", 220}};
  d.searchCaption = " Wprowadź fragment nazwy, nipu, telefonu, notatek :";
  // The search looks through these fields, several of which, such as the phone and the notes, are
  // not grid columns; a hit may therefore show no matching text in the row.
  d.searchFields = {"NAZWA0", "NAZWA1",  "NAZWA2",     "ADRES1",    "ADRES2",
                    "NRNIP",  "TELEFON", "ADRESEMAIL", "NOTATNIK1", "NOTATNIK2"};
  d.contains = zawieraTekst;
  return d;
}

// The current counterparty's details beside the grid.
QWidget* panelSzczegolowGKont(QWidget* rodzic) {
  db::DataSource* ds = &BazyKsiega->dsKontrahent;
  auto* szczegoly = new QGroupBox(rodzic);
  auto* formularz = new QFormLayout(szczegoly);
  // Makes one panel row from any number of fields, set side by side. An empty caption makes the
  // row read as a continuation of the one above, as with NAZWA2 under NAZWA1.
  auto wiersz = [&](const char* napis, std::initializer_list<const char*> pola) {
    auto* w = new QHBoxLayout;
    for (const char* p : pola) {
      auto* l = new ui::DBLabel(szczegoly);
      l->bind(ds, p);
      w->addWidget(l);
    }
    // The stretch takes up the spare width, which keeps the labels together on the left.
    w->addStretch(1);
    formularz->addRow(qs(napis), w);
  };
  wiersz("Nazwa ", {"NAZWA1"});
  wiersz("", {"NAZWA2"});
  wiersz("Adres ", {"KODPOCZ", "ADRES2"});
  wiersz("", {"ADRES1"});
  wiersz("NIP ", {"NRNIP", "KODKRAJU"});
  auto* platnik = new PodgladPlatnika("Czy jest płatnikiem VAT? ", szczegoly);
  platnik->bind(ds, "PLATNIKVAT");
  platnik->setFocusPolicy(Qt::NoFocus);
  // Puts the box to the right of its text, so the text stands where the other rows have their
  // captions.
  platnik->setLayoutDirection(Qt::RightToLeft);
  formularz->addRow(platnik);
  wiersz("Bank ", {"BANK"});
  wiersz("Konto ", {"KONTO_2", "KONTO_8", "KONTO"});
  wiersz("Telefon ", {"TELEFON"});
  wiersz("E-mail ", {"ADRESEMAIL"});
  wiersz("Notatki ", {"NOTATNIK1"});
  wiersz("", {"NOTATNIK2"});
  wiersz("Przypomnienia ", {"INFORMDATA", "INFORTRESC"});
  wiersz("", {"INFOR2DATA", "INFO2TRESC"});
  wiersz("", {"INFOR3DATA", "INFO3TRESC"});
  wiersz("", {"INFOR4DATA", "INFO4TRESC"});
  szczegoly->setMinimumWidth(360);
  return szczegoly;
}

}  // namespace

TKontrahent_Tabela::TKontrahent_Tabela(QWidget* rodzic) : ui::GridForm(opisKatalogu(), rodzic) {
  // Both pointers come from the base form, whose constructor has already run; they are kept for
  // use by the handlers.
  DBGrid1 = grid();
  wzor = &pattern();
  setDetailPanel(panelSzczegolowGKont(this));
  KlawIndeks = addCommand(
      "KlawIndeks", "Indeks", "view-sort", [this] { KlawIndeksClick(); }, 0, false);
  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew,
      [this] {
        dodajKontrahenta("Błąd: - wprowadzanie \"Kontrahenci\"");
        // Runs whether or not a record was added, so the arrow keys work in the grid again at
        // once.
        DBGrid1->setFocus();
      },
      Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit,
      [this] {
        poprawKontrahenta("Błąd: - poprawianie \"Kontrahenci\"");
        DBGrid1->setFocus();
      },
      Qt::Key_F5);
  addCommand("KlawPokaz", "- Pokaż", ui::icons::kView, [this] {
    pokazKontrahenta("Błąd w przygotowaniu tabeli \"Kontrahenci\"");
    DBGrid1->setFocus();
  });
  addDeleteCommand(
      [](db::DataSet& k) {
        // The question is composed when the command runs, so it names the row that is current at
        // that moment.
        return "Czy usunąć kontrahenta \" " + k.fieldByName("NAZWA1").asString() + " \" ?";
      },
      "Usuń", ui::mrNo);
  afterDelete = [](db::DataSet& k) { k.refresh(); };
  addCommand("KlawWydruk", "wydruk", ui::icons::kPrint, [this] { KlawWydrukClick(); });
  addExitCommand();
  // Bound to the grid, so this Escape acts while the grid has the focus.
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

void TKontrahent_Tabela::KlawIndeksClick() {
  db::Table& k = BazyKsiega->bKontrahent;
  // The name is compared without regard to case. Any order other than the short name one, not just
  // the NIP one, leads back to the short name, so a click always ends in one of the two known
  // orders.
  k.setIndexName(core::equalsIgnoreCase(k.indexName(), kIndeksNazwa0) ? kIndeksNrNip
                                                                      : kIndeksNazwa0);
  DBGrid1->setFocus();
}

void TKontrahent_Tabela::KlawWydrukClick() {
  drukujKatalogKontrahentow();
  DBGrid1->setFocus();
}
