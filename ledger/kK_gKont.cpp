#include "ledger/kK_gKont.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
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
  void mousePressEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent*) override {}
};

}  // namespace

TKontrahent_Tabela::TKontrahent_Tabela(QWidget* rodzic) : ui::Form(rodzic) {
  setCaption(" ::..  Tabela z informacjami o kontrahentach  ..::");
  db::DataSource* ds = &BazyKsiega->dsKontrahent;
  auto* uklad = new QVBoxLayout(this);
  auto* panele = new QHBoxLayout;
  uklad->addLayout(panele, 1);

  auto* lewy = new QVBoxLayout;
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(ds);
  DBGrid1->setColumns({{"NAZWA0", "Nazwa skrócona"},
                       {"NRNIP", "Numer NIP"},
                       {"NRKONTRAH", "Numer", 60},
                       {"NAZWA1", "Nazwa kontrahenta"},
                       {"KODPOCZ", "Kod"},
                       {"ADRES2", "Miejscowość"},
                       {"ADRES1", "Adres"}});
  lewy->addWidget(DBGrid1, 1);
  wzor = new ui::GridFormPattern(*this, *DBGrid1);
  wzor->setMatcher(
      [](db::DataSet& t, const std::string& tekst) { return kontrahentZawiera(t, tekst); });
  auto* paski = new QHBoxLayout;
  paski->addWidget(wzor->navigationBar());
  paski->addSpacing(12);
  paski->addWidget(wzor->searchBar(" Wprowadź fragment nazwy, nipu, telefonu, notatek :", 20), 1);
  lewy->addLayout(paski);
  panele->addLayout(lewy, 3);

  auto* szczegoly = new QGroupBox(this);
  auto* formularz = new QFormLayout(szczegoly);
  auto etykieta = [&](const char* pole) {
    auto* l = new ui::DBLabel(szczegoly);
    l->bind(ds, pole);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  auto wiersz = [&](const char* napis, std::initializer_list<const char*> pola) {
    auto* w = new QHBoxLayout;
    for (const char* p : pola) w->addWidget(etykieta(p));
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
  panele->addWidget(szczegoly, 2);

  KlawIndeks = wzor->addCommand(
      "KlawIndeks", "Indeks", "view-sort", [this] { KlawIndeksClick(); }, 0, false);
  wzor->addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew,
      [this] {
        dodajKontrahenta("Błąd: - wprowadzanie \"Kontrahenci\"");
        DBGrid1->setFocus();
      },
      Qt::Key_F4, false);
  wzor->addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit,
      [this] {
        poprawKontrahenta("Błąd: - poprawianie \"Kontrahenci\"");
        DBGrid1->setFocus();
      },
      Qt::Key_F5);
  wzor->addCommand("KlawPokaz", "- Pokaż", ui::icons::kView, [this] {
    pokazKontrahenta("Błąd w przygotowaniu tabeli \"Kontrahenci\"");
    DBGrid1->setFocus();
  });
  wzor->addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  wzor->addCommand("KlawWydruk", "wydruk", ui::icons::kPrint, [this] { KlawWydrukClick(); });
  wzor->addCommand(
      "KlawWyjscie", " Wyjście", ui::icons::kExit, [this] { setModalResult(ui::mrCancel); }, 0,
      false);
  uklad->addWidget(wzor->commandBar());
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  setEscapeCloses(true);
  fitToWorkArea();
}

void TKontrahent_Tabela::formActivate() {
  DBGrid1->setFocus();
}

void TKontrahent_Tabela::KlawIndeksClick() {
  db::Table& k = BazyKsiega->bKontrahent;
  k.setIndexName(core::equalsIgnoreCase(k.indexName(), kIndeksNazwa0) ? kIndeksNrNip
                                                                      : kIndeksNazwa0);
  DBGrid1->setFocus();
}

void TKontrahent_Tabela::KlawUsunClick() {
  db::Table& k = BazyKsiega->bKontrahent;
  if (!wzor->confirmDelete(
          "Czy usunąć kontrahenta \" " + k.fieldByName("NAZWA1").asString() + " \" ?", ui::mrNo))
    return;
  try {
    k.remove();
    k.refresh();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  DBGrid1->setFocus();
}

void TKontrahent_Tabela::KlawWydrukClick() {
  drukujKatalogKontrahentow();
  DBGrid1->setFocus();
}
