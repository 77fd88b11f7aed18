/*
 * Shows the rows of BazyLista->bDekPit4 in a grid where monthly and annual declarations share one
 * table; a row is annual when its LpMiesiac equals kMiesiacPit4R. The commands work on the table's
 * current row, so the grid, side panel, printouts, file and transfer all depend on the same
 * cursor. Adding, editing and viewing go through one EditFlow that picks the form class and the
 * opening mode, and both ways of adding first look for an existing row of that period.
 */
#include "income_tax/d4_gDekl.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "income_tax/d4R_dP12.h"
#include "income_tax/d4R_dP34.h"
#include "income_tax/d4R_eDek.h"
#include "income_tax/d4_dDekl.h"
#include "income_tax/d4_eDekl.h"
#include "income_tax/deklaracja_pit4.h"
#include "income_tax/plik_pit4.h"
#include "income_tax/przelew_pit4.h"
#include "income_tax/siatka_pit.h"
#include "kits/formularz_urzedowy.h"
#include "kits/kartoteki_formularze.h"
#include "kits/urzadzenia_wydruku.h"
#include "ledger/kB_sBank.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

db::Table& tabelaGDekl() {
  return BazyLista->bDekPit4;
}

// Reads from whichever row is current, so moving the cursor changes the answer. The value is
// trimmed because it gets compared and joined with other text.
std::string poleGDekl(const char* nazwa) {
  return core::trim(tabelaGDekl().fieldByName(nazwa).asString());
}

ui::GridFormDescription opisGDekl() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela z miesięczną informacją PIT-4  oraz  DEKLARACJĄ ROCZNĄ  PIT-4R  ..::";
  d.source = &BazyLista->dsDekPit4;
  d.columns = {{"LpMiesiac", "M-c", 35},
               {"LpRok", "Rok", 45},
               {"D_Nazwa1", "Nazwa firmy ", 180},
               {"CKwota_010", "Kwota do wpłaty", 95},
               {"DawcaNIP", "Nr NIP", 100},
               {"C1do8Razem", "Zaliczki  \"LP\"", 90},
               {"CKwota_007", "Zaliczki  \"UZ\"", 90},
               {"CKwota_001", "Ograniczony pobór", 90},
               {"CKwota_002", "Kwota do pobrania", 90},
               {"CKwota_003", "Za rok ubiegły", 90},
               {"CKwota_004", "Zaliczenie nadpłaty", 90},
               {"CKwota_005", "Zwrot nadpłaty", 90},
               {"CKwota_006", "Kwota na PFRON", 90}};
  return d;
}

// `okres` is the month of a new monthly row.
ui::EditFlow przeplyw(bool roczny, int tryb, core::Period okres = {}) {
  ui::EditFlow f;
  // The captures are by value because the flow runs this factory after przeplyw has returned and
  // its parameters are gone.
  f.makeForm = [roczny, tryb, okres]() -> std::unique_ptr<ui::Form> {
    std::unique_ptr<EdycjaDekPit4> e;
    if (roczny) {
      e = std::make_unique<TEdycja_DekPit4R>();
    } else {
      auto miesieczna = std::make_unique<TEdycja_DekPit4>();
      // The period matters for a new row; editing and viewing pass the default, empty one.
      miesieczna->okresNowej = okres;
      e = std::move(miesieczna);
    }
    e->trybOtwarcia = tryb;
    return e;
  };
  // The same mode goes to the form and to the flow: mrYes for a new row, mrNo for an edit, mrNone
  // for a view. Keep the two equal.
  f.presetResult = tryb;
  f.formStartsRow = true;
  f.formFailureText = roczny ? "Błąd w przygotowaniu tabeli \"Edycja Pit-4R\""
                             : "Błąd w przygotowaniu tabeli \"Edycja Pit-4\"";
  return f;
}

// Expects the year followed directly by the LpMiesiac code, so the annual row of a year is looked
// up as the year text plus kMiesiacPit4R. An empty table gives false.
bool istnieje(const std::string& rokMiesiac) {
  db::Table& t = tabelaGDekl();
  bool jest = false;
  // The scan moves the shared cursor and does not stop at a match. Afterwards the last row is
  // current, whichever row was selected before and whichever one matched.
  for (t.first(); !t.eof(); t.next())
    if (poleGDekl("LpRok") + poleGDekl("LpMiesiac") == rokMiesiac) jest = true;
  if (!t.isEmpty()) t.last();
  return jest;
}

// The empty test comes first so that no field is read without a row. An empty table therefore
// counts as not annual, which is enough of a guard for the PIT-4R commands but not for the monthly
// ones.
bool roczny() {
  return !tabelaGDekl().isEmpty() && poleGDekl("LpMiesiac") == kMiesiacPit4R;
}

}  // namespace

TTabela_DekPit4::TTabela_DekPit4(QWidget* parent) : ui::GridForm(opisGDekl(), parent) {
  setObjectName("TTabela_DekPit4");
  db::DataSource* ds = &BazyLista->dsDekPit4;
  auto* boczny = new QWidget(this);
  QVBoxLayout* uklad = ukladBoczny(boczny);
  PanelSzczegolow panel(boczny);
  panel.dodaj("Deklaracja  PIT - 4  za", ds, {{"LpMiesiac", "LpRok"}});
  panel.dodaj("Dane podatnika (identyfikacyjne / personalne) ", ds,
              {{"D_Nazwa1"},
               {"D_Nazwa2"},
               {"DawcaKodPo", "DawcMiejsc"},
               {"DawcaUlica", "DawcNrDomu", "DawcaLokal"}});
  panel.dodaj("Kwota podatku podlegającego wpłacie do U.S.", ds, {{"CKwota_010"}});
  panel.zakoncz();
  uklad->addWidget(panel.widget());

  auto* druk = new QGroupBox(ui::qs(" Wydruki, pliki, przelew "), boczny);
  auto* l = new QVBoxLayout(druk);
  l->setContentsMargins(4, 2, 4, 2);
  klawPit4_0 = przyciskPit(druk, "klawPit4_0", "PIT-4  informacja", ui::icons::kPrint,
                           [this] { klawPit4_0Click(); });
  klawPit4R_12 = przyciskPit(druk, "klawPit4R_12", "  PIT - 4R  ( strony 1 , 2 )",
                             ui::icons::kPrint, [this] { klawPit4R_Click(true); });
  klawPit4R_34 = przyciskPit(druk, "klawPit4R_34", "  PIT - 4R  ( strony 3 , 4 )",
                             ui::icons::kPrint, [this] { klawPit4R_Click(false); });
  klawEVat = przyciskPit(druk, "klawEVat", " E-Deklaracja  PIT-4R (6)", ui::icons::kNew,
                         [this] { klawEVatClick(); });
  KlawPrzelew = przyciskPit(druk, "KlawPrzelew", " przelew bankowy", ui::icons::kNew,
                            [this] { KlawPrzelewClick(); });
  for (QPushButton* b : {klawPit4_0, klawPit4R_12, klawPit4R_34, klawEVat, KlawPrzelew})
    l->addWidget(b);
  Edit2 = poleFolderuXml(druk, l, true);
  uklad->addWidget(druk);
  uklad->addStretch(1);
  boczny->setFixedWidth(300);
  setDetailPanel(boczny);

  KlawNowy = addCommand(
      "KlawNowy", "&Nowy PIT-4 ", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  KlawRoczny = addCommand(
      "KlawRoczny", "Nowy PIT-4R", ui::icons::kNew, [this] { KlawRocznyClick(); }, 0, false);
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  KlawPokaz = addCommand("KlawPokaz", "Pokaż", ui::icons::kEdit, [this] { KlawPokazClick(); });
  KlawUsun = addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  KlawExit = addExitCommand();
  // Starts on the last row; an empty table is left alone.
  if (!tabelaGDekl().isEmpty()) tabelaGDekl().last();
}

// The folder is read again on activation, so the field picks up a setting changed while another
// window was in front.
void TTabela_DekPit4::formActivate() {
  wczytajFolderXml(Edit2);
  ui::GridForm::formActivate();
}

// The period is chosen before any row is started, so cancelling the dialog or a failure in it
// leaves the table untouched. The dialog lives inside the try block and is destroyed before the
// edit form opens; just the period is carried out of it.
void TTabela_DekPit4::KlawNowyClick() {
  core::Period okres;
  try {
    TWybierzDeklaracje_Vat7_Pit4 wybor("M", this);
    if (wybor.showModal() != ui::mrOk) return;
    okres = wybor.wynik();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu \"wybór Pit-4\"");
    return;
  }
  // compactText() has to give the same layout as LpRok joined with LpMiesiac, or duplicates would
  // go unnoticed.
  if (istnieje(okres.compactText())) {
    ui::info("Deklaracja PIT-4 za wybrany miesiąc istnieje! Sprawdź ...");
    grid()->setFocus();
    return;
  }
  runNew(przeplyw(false, ui::mrYes, okres));
  tabelaGDekl().refresh();
}

// Asks for no period: the year comes from the working period of MKsiega, and one annual row per
// year is accepted here.
void TTabela_DekPit4::KlawRocznyClick() {
  if (istnieje(MKsiega().okresRoboczy.yearText() + kMiesiacPit4R)) {
    ui::info("Deklaracja PIT-4R za bieżący rok podatkowy istnieje! Sprawdź ...");
    grid()->setFocus();
    return;
  }
  runNew(przeplyw(true, ui::mrYes));
  tabelaGDekl().refresh();
}

void TTabela_DekPit4::KlawPoprawClick() {
  if (tabelaGDekl().isEmpty()) return;
  // The current row decides between the annual and the monthly form, hence the empty check above:
  // without it an empty table would open the monthly form.
  runEdit(przeplyw(roczny(), ui::mrNo));
  tabelaGDekl().refresh();
}

void TTabela_DekPit4::KlawPokazClick() {
  if (tabelaGDekl().isEmpty()) return;
  // Viewing is not followed by a refresh, unlike adding and editing.
  runView(przeplyw(roczny(), ui::mrNone));
}

void TTabela_DekPit4::KlawUsunClick() {
  if (tabelaGDekl().isEmpty()) return;
  runDelete("Czy usunąć bieżący rekord?", ui::mrYes);
}

void TTabela_DekPit4::klawPit4_0Click() {
  // Both tests are needed, as roczny() is also false for an empty table.
  if (tabelaGDekl().isEmpty() || roczny()) return;
  // The guard stays in scope until the end of the method, so it covers the printing as well. If
  // bKonfig cannot be opened, nothing is printed.
  ui::TableGuard konfig(
      {{&BazyKsiega->bKonfig, "Błąd otwarcia:  " + ui::tableFileName(BazyKsiega->bKonfig) +
                                  "   Powtórz za chwilę  ..."}});
  if (!konfig) return;
  drukujWierszPit(this, tabelaGDekl(), UstawieniaDruku::Zwykle,
                  "Błąd w przygotowaniu wydruku \"PIT-4\"", drukiem<TWydrukDekPit4_0>());
  grid()->setFocus();
}

void TTabela_DekPit4::klawPit4R_Click(bool strony12) {
  // This also stops an empty table, for which roczny() is false.
  if (!roczny()) return;
  drukujWierszPit(this, tabelaGDekl(), UstawieniaDruku::UrzedoweDwustronne,
                  "Błąd w przygotowaniu wydruku \"Pit-4R\"",
                  strony12 ? drukiem<TDeklaracja_PIT4R_WydrukPoltaxStr12>()
                           : drukiem<TDeklaracja_PIT4R_WydrukPoltaxStr34>());
  grid()->setFocus();
}

void TTabela_DekPit4::klawEVatClick() {
  if (!roczny()) return;
  if (!ui::askYes(pytaniePlikuPit(DeklaracjaPit::Pit4R), ui::mrNo)) return;
  // The loop binds to a member of the returned temporary, which keeps that result alive until the
  // last message has been shown.
  for (const std::string& k :
       zapiszPlikPit4R(tabelaGDekl(), Edit2->text().toStdString(), tabelaGDekl().folder())
           .komunikaty)
    ui::info(k);
  grid()->setFocus();
}

void TTabela_DekPit4::KlawPrzelewClick() {
  db::Table& t = tabelaGDekl();
  if (t.isEmpty()) return;
  WierszDeklaracji d;
  // The row is copied into d first; the question and the transfer both work from that copy.
  d.wczytaj(t);
  if (!ui::askYes(pytaniePrzelewuPit4(d), ui::mrNo)) {
    grid()->setFocus();
    return;
  }
  db::Table& bank = BazyKsiega->bBazaBank;
  ui::TableGuard tabele;
  if (!tabele.open(bank, "Błąd otwarcia:  " + ui::tableFileName(bank))) return;
  // A single account is used without asking. With none or several, the selection dialog opens, and
  // leaving it without OK ends the command before any transfer is made.
  if (bank.recordCount() != 1) {
    TFirmoweKontaBankowe_Szukaj wybor(this);
    if (wybor.showModal() != ui::mrOk) {
      grid()->setFocus();
      return;
    }
  } else {
    bank.first();
  }
  // The function receives the bank table itself, not an account number, so the account to use must
  // be its current row by now.
  const WynikPrzelewuPit4 w = przelewPit4(d, bank, BazyKsiega->bUrzad, BazyLista->bDawca,
                                          BazyPlatnosci->bPrzelewy, MKsiega().dataPodpowiadana);
  // A message appears when the transfer was not saved; success passes silently here.
  if (!w.zapisany) ui::info(w.komunikat);
  grid()->setFocus();
}
