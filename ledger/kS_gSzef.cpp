/*
 * Shows the company's owners in a grid over the same data source as their edit form, with a detail
 * panel that ends in a check of the partners' shares. The new and change commands come from one
 * flow description and differ in the mode number and the error text. The twelve sums are worked
 * out again when the form is shown and after each post or deletion.
 */
#include "ledger/kS_gSzef.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyZus.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kS_eSzef.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/forms/qt_text.h"

namespace {

ui::GridFormDescription opisGSzef() {
  ui::GridFormDescription d;
  d.caption =
      " ::..  Tabela  z informacjami o właścicielach firmy  ( płatnikach składek ZUS )   ..::";
  d.source = &BazyKsiega->dsPodatnik;
  d.columns = {{"P_NAZWIS", "Nazwisko", 200},      {"P_IMIE1", "Imię", 140},
               {"P_MIEJSCOW", "Miejscowość", 160}, {"P_KODPOCZ", "Kod Poczt.", 80},
               {"P_ULICA", "Ulica", 180},          {"P_NRDOMU", "Nr domu", 70}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

const char* const kNazwyMiesiecy[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                      "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                      "Wrzesień", "Październik", "Listopad", "Grudzień"};

}  // namespace

TSzefWlascicielPodatnik_Tabela::TSzefWlascicielPodatnik_Tabela(QWidget* parent)
    : ui::GridForm(opisGSzef(), parent) {
  db::DataSource* ds = &BazyKsiega->dsPodatnik;
  PanelSzczegolow panel(this);
  panel.dodaj("Nazwisko i imię właściciela  ", ds, {{"P_NAZWIS", "P_IMIE1"}});
  panel.dodaj("Adres zamieszkania ", ds,
              {{"P_KODPOCZ", "P_MIEJSCOW"}, {"P_ULICA", "P_NRDOMU", "P_NRMIESZ"}});
  panel.dodajTekst(" Sprawdzenie, \n czy bilansują się udziały procentowe wspólników. ");
  auto* sprawdzenie = new QGroupBox(this);
  auto* siatka = new QGridLayout(sprawdzenie);
  // Four months to a line, each name above its sum: for June m is 5, so the name goes to row 2 and
  // the sum to row 3, both in column 1.
  for (int m = 0; m < 12; ++m) {
    siatka->addWidget(new QLabel(kNazwyMiesiecy[m], sprawdzenie), (m / 4) * 2, m % 4);
    lSuma[m] = new QLabel(sprawdzenie);
    lSuma[m]->setObjectName(ui::qs("lSuma" + std::to_string(m + 1)));
    siatka->addWidget(lSuma[m], (m / 4) * 2 + 1, m % 4);
  }
  // The cast relies on the panel's widget being laid out by a QVBoxLayout; a different layout in
  // PanelSzczegolow would break it without a compile error.
  static_cast<QVBoxLayout*>(panel.widget()->layout())->addWidget(sprawdzenie);
  panel.zakoncz();
  setDetailPanel(panel.widget());

  // The mode travels as the preset modal result, and formStartsRow leaves the append or edit to
  // the form's formActivate. The four code tables are listed because the form's code lists read
  // from them.
  auto edycja = [this](int tryb, const char* blad) {
    TBazyZus& z = *BazyZus;
    ui::EditFlow f;
    f.makeForm = [] { return std::make_unique<TSzefWlascicielPodatnik_Edycja>(); };
    f.tables = {{&z.bZusKod01}, {&z.bZusKod02}, {&z.bZusKod03}, {&z.bZusKod04}};
    f.presetResult = tryb;
    f.formStartsRow = true;
    f.formFailureText = blad;
    f.afterPost = [this](db::DataSet&) { sprawdzUdzialy(); };
    return f;
  };
  addNewCommand(edycja(6, "Błąd: - wprowadzanie \"PODATNIK\""));
  addEditCommand(edycja(7, "Błąd: - poprawianie \"PODATNIK\""));
  addDeleteCommand(
      [](db::DataSet& t) {
        return "Czy usunąć podatnika \"" + t.fieldByName("P_NAZWIS").asString() + "\" ?";
      },
      "Usuń", ui::mrNo);
  afterDelete = [this](db::DataSet&) { sprawdzUdzialy(); };
  addExitCommand();
}

void TSzefWlascicielPodatnik_Tabela::formShow() {
  sprawdzUdzialy();
}

// With the table closed the labels keep their former texts.
void TSzefWlascicielPodatnik_Tabela::sprawdzUdzialy() {
  db::DataSet& t = dataSet();
  if (!t.active()) return;
  const auto sumy = sumyUdzialow(t);
  for (int m = 0; m < 12; ++m) lSuma[m]->setText(ui::qs(tekstSumyUdzialu(sumy[m])));
}
