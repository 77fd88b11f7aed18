/*
 * Shows the PIT-8AR rows of bDekPit4 in a grid with a side panel, print buttons and an
 * e-declaration button. Adding and editing share one EditFlow that differs by mode, and the
 * outputs are produced from the current row. The table is the same one the PIT-4 window uses, so
 * both windows act on one cursor and data source.
 */
#include "income_tax/d8A_gPit.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "income_tax/d8AR_dP1.h"
#include "income_tax/d8AR_dP2.h"
#include "income_tax/d8A_ePit.h"
#include "income_tax/deklaracja_pit4.h"
#include "income_tax/plik_pit4.h"
#include "income_tax/siatka_pit.h"
#include "kits/formularz_urzedowy.h"
#include "kits/kartoteki_formularze.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/printout.h"

namespace {

db::Table& tabelaD8AGPit() {
  return BazyLista->bDekPit4;
}

ui::GridFormDescription opisD8AGPit() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela z  DEKLARACJĄ  PIT-8AR  O ZRYCZAŁTOWANYM PODATKU DOCHODOWYM  ..::";
  d.source = &BazyLista->dsDekPit4;
  d.columns = {{"SymbolDruk", "Symbol", 70},
               {"LpRok", "Rok", 50},
               {"DawcaNIP", "Nr NIP", 110},
               {"CKwota_003", "Podatek do wpłaty", 110}};
  return d;
}

// The mode is mrYes for a new row and mrNo for an edit. It reaches the form as trybOtwarcia and
// the flow as presetResult, and it also selects the failure text.
ui::EditFlow przeplywD8AGPit(int tryb) {
  ui::EditFlow f;
  // Capturing the mode by value keeps it valid when the flow calls the factory later.
  f.makeForm = [tryb]() -> std::unique_ptr<ui::Form> {
    auto e = std::make_unique<TDeklaracja_PIT8AR_Edycja>();
    e->trybOtwarcia = tryb;
    return e;
  };
  f.presetResult = tryb;
  f.formStartsRow = true;
  f.formFailureText =
      tryb == ui::mrYes ? "Błąd: - wprowadzanie PIT-8AR" : "Błąd: - poprawianie PIT-8AR";
  return f;
}

}  // namespace

TDeklaracja_PIT8AR_Tabela::TDeklaracja_PIT8AR_Tabela(QWidget* parent)
    : ui::GridForm(opisD8AGPit(), parent) {
  setObjectName("TDeklaracja_PIT8AR_Tabela");
  db::DataSource* ds = &BazyLista->dsDekPit4;
  auto* boczny = new QWidget(this);
  QVBoxLayout* uklad = ukladBoczny(boczny);
  PanelSzczegolow panel(boczny);
  panel.dodaj("Deklaracja  PIT-8AR  za", ds, {{"LpRok"}});
  panel.dodaj("Dane płatnika ( identyfikacyjne ) ", ds,
              {{"D_Nazwa1"},
               {"D_Nazwa2"},
               {"DawcaKodPo", "DawcMiejsc"},
               {"DawcaUlica", "DawcNrDomu", "DawcaLokal"}});
  panel.dodaj("Kwota zryczałtowanego podatku do wplaty : ", ds, {{"CKwota_003"}});
  panel.zakoncz();
  uklad->addWidget(panel.widget());

  auto* druk = new QGroupBox(ui::qs(" Wydruki, pliki "), boczny);
  auto* l = new QVBoxLayout(druk);
  l->setContentsMargins(4, 2, 4, 2);
  const char* podpowiedz = "  Wydruk  deklaracji  PIT - 8AR  ( 2 strony , dupleks )  ";
  // Both buttons lead to the same handler; the flag tells it which pair of pages to print. They
  // are separate jobs because each report class holds two pages, the two sides of one sheet.
  klawPit8AR_12 = przyciskPit(druk, "klawPit8AR_12", "  PIT - 8AR  ( strony 1 , 2 )",
                              ui::icons::kPrint, [this] { klawPit8AR_Click(true); });
  klawPit8AR_34 = przyciskPit(druk, "klawPit8AR_34", "  PIT - 8AR  ( strony 3 , 4 )",
                              ui::icons::kPrint, [this] { klawPit8AR_Click(false); });
  for (QPushButton* b : {klawPit8AR_12, klawPit8AR_34}) b->setToolTip(ui::qs(podpowiedz));
  KlawEDek8AR = przyciskPit(druk, "KlawEDek8AR", " E-Deklaracja  PIT-8AR  (6)", ui::icons::kNew,
                            [this] { KlawEDek8ARClick(); });
  KlawEDek8AR->setToolTip(ui::qs("  DEKLARACJA ROCZNA  PIT - 8AR  w postaci pliku XML "));
  for (QPushButton* b : {klawPit8AR_12, klawPit8AR_34, KlawEDek8AR}) l->addWidget(b);
  Edit2 = poleFolderuXml(druk, l, false);
  // The folder is loaded once, while the window is being built, since this class does not override
  // formActivate.
  wczytajFolderXml(Edit2);
  uklad->addWidget(druk);
  uklad->addStretch(1);
  boczny->setFixedWidth(300);
  setDetailPanel(boczny);

  KlawNowy = addCommand(
      "KlawNowy", "&Nowy ", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  KlawUsun = addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  KlawExit = addExitCommand();
  // Makes the last row current at the start; without rows the cursor is not moved.
  if (!tabelaD8AGPit().isEmpty() && !tabelaD8AGPit().eof()) tabelaD8AGPit().last();
}

// No period is asked for here: the edit form takes the year from the working period when it sets
// up the new row.
void TDeklaracja_PIT8AR_Tabela::KlawNowyClick() {
  runNew(przeplywD8AGPit(ui::mrYes));
  tabelaD8AGPit().refresh();
}

// The refresh after the edit makes the grid and the side panel show the stored row.
void TDeklaracja_PIT8AR_Tabela::KlawPoprawClick() {
  if (tabelaD8AGPit().isEmpty()) return;
  runEdit(przeplywD8AGPit(ui::mrNo));
  tabelaD8AGPit().refresh();
}

// The empty check comes before the question, so the user is not asked to confirm deleting a row
// that does not exist.
void TDeklaracja_PIT8AR_Tabela::KlawUsunClick() {
  if (tabelaD8AGPit().isEmpty()) return;
  runDelete("Czy usunąć wskazaną deklarację ?", ui::mrYes);
}

// The report class is chosen here and passed on as a factory, so the row reading, printer settings
// and error message are common to both page pairs. Focus returns to the grid afterwards so that
// keyboard work can go on.
void TDeklaracja_PIT8AR_Tabela::klawPit8AR_Click(bool strony12) {
  if (tabelaD8AGPit().isEmpty()) return;
  drukujWierszPit(this, tabelaD8AGPit(), UstawieniaDruku::UrzedoweDwustronne,
                  "Błąd w przygotowaniu wydruku \"Pit-8AR\"",
                  strony12 ? drukiem<TDeklaracja_PIT8AR_WydrukPoltaxStr12>()
                           : drukiem<TDeklaracja_PIT8AR_WydrukPoltaxStr34>());
  grid()->setFocus();
}

// The file is written from the current row after a confirmation whose preset answer is no. The
// target folder is taken from the edit field at the moment of the click, so a path typed there
// counts.
void TDeklaracja_PIT8AR_Tabela::KlawEDek8ARClick() {
  if (tabelaD8AGPit().isEmpty()) return;
  if (!ui::askYes(pytaniePlikuPit(DeklaracjaPit::Pit8AR), ui::mrNo)) return;
  // Each returned message gets its own box. The loop holds on to the returned result, so its
  // message list stays valid throughout.
  for (const std::string& k :
       zapiszPlikPit8AR(tabelaD8AGPit(), Edit2->text().toStdString(), tabelaD8AGPit().folder())
           .komunikaty)
    ui::info(k);
  grid()->setFocus();
}
