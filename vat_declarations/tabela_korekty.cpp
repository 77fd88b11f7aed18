/*
 * Builds and runs the grid form of a correction register for income tax or VAT. The kind, columns,
 * side panel, period buttons and row editor come from the OpisTabeliKorekty given to the
 * constructor. A period button turns into a filter on the register table, and the commands work on
 * that same table through rejestr(). Fetching and settling go back to the unfiltered view first. A
 * row being added or changed stays pending while its editor is open: mrOk posts it, any other
 * answer cancels it.
 */
#include "vat_declarations/tabela_korekty.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "vat_declarations/konfiguracja_korekt.h"

using ui::qs;

namespace {

// The data source is chosen by the same kind as the table in rejestr(). The two choices must stay
// paired, or the grid would show one register while the commands changed the other. `BazyKsiega`
// must already exist here.
ui::GridFormDescription opisSiatki(const OpisTabeliKorekty& o) {
  ui::GridFormDescription d;
  d.caption = o.tytul;
  d.source = o.rodzaj == RodzajKorekty::PodatekDochodowy ? &BazyKsiega->dsKorektaPD
                                                         : &BazyKsiega->dsKorektaVAT;
  d.columns = o.kolumny;
  d.searchCaption = " Wprowadź nr księgi, dokumentu lub nazwę kontrahenta :";
  d.searchFields = {"SYSTEM_KPR", "NR_FAKTURY", "KONTRAHENT", "ADRES"};
  d.contains = zawieraTekst;
  return d;
}

}  // namespace

// Both registers share these columns except the correction amount, whose field and title the
// caller gives. The field must exist in that register's table; panelDokumentuKorekty takes one in
// the same way.
std::vector<ui::GridColumn> kolumnyDokumentuKorekty(const char* poleKorekty,
                                                    const char* tytulKorekty) {
  return {{"DOKZAPLATA", "Rodzaj", 80},
          {"SYSTEM_KPR", "nr księgi", 60},
          {"REJESTR_SZ", "Rej.", 30},
          {"KSIEGOWANO", "Data księg.", 80},
          {"NR_FAKTURY", "Nr dokumentu", 120},
          {"NR_WLASNY", "Nr dokumentu zapłaty", 120},
          {"PLATNOSC_K", "Kwota brutto", 90},
          {"KONTRAHENT", "Kontrahent", 200},
          {"WYSTAWIONO", "Wystawiono", 80},
          {"PLATNOSC", "Ter. płatności", 80},
          {poleKorekty, tytulKorekty, 80},
          {"DEKLARA_MC", "Mc", 30},
          {"DEKLARA_KW", "Kw", 30},
          {"DEKLARA_RK", "Rok", 40},
          {"ZDARZENIE", "Zdarzenie", 160}};
}

std::vector<std::pair<std::string, std::string>> panelDokumentuKorekty(const char* poleKorekty,
                                                                       const char* napisKorekty) {
  return {{"Kontrahent ", "KONTRAHENT"},          {"Adres ", "ADRES"},
          {"Nr dokumentu ", "NR_FAKTURY"},        {"Data wystawienia ", "WYSTAWIONO"},
          {"Termin / data zapłaty ", "PLATNOSC"}, {napisKorekty, poleKorekty}};
}

// Operator 16 may change the range. For the others the date boxes and their buttons are disabled,
// so the dates put into the dialog beforehand stand. It has to be called before the dialog is
// shown; controls that are null are passed over.
void ograniczZakresDlaOperatora(TSzukaj_ZakresDaty& d, int operatorZalogowany) {
  if (operatorZalogowany == 16) return;
  for (QWidget* w : std::initializer_list<QWidget*>{
           d.OdDataZakres, d.DoDataZakres, d.Od_Kalendarz, d.Do_Kalendarz, d.SpeedButton13,
           d.SpeedButton14, d.SpeedButton15, d.SpeedButton16})
    if (w) w->setEnabled(false);
  for (auto* b : d.OdMiesiac)
    if (b) b->setEnabled(false);
  for (auto* b : d.DoMiesiac)
    if (b) b->setEnabled(false);
}

// The base form is built first, from `opis` while it is still whole, and only then is `opis` moved
// into `opis_`. The constructor body must therefore read `opis_`.
TabelaKorekty::TabelaKorekty(OpisTabeliKorekty opis, QWidget* rodzic)
    : ui::GridForm(opisSiatki(opis), rodzic), opis_(std::move(opis)) {
  TabelaDokument = grid();
  auto* prawy = new QWidget(this);
  panelBoczny = new QVBoxLayout(prawy);
  panelBoczny->setContentsMargins(0, 0, 0, 0);
  auto* szczegoly = new QWidget(prawy);
  auto* siatka = new QGridLayout(szczegoly);
  siatka->setContentsMargins(0, 0, 0, 0);
  int w = 0;
  for (const auto& [napis, pole] : opis_.panel) {
    auto* wartosc = new ui::DBLabel(szczegoly);
    wartosc->bind(description().source, pole);
    wartosc->setMaximumWidth(250);
    siatka->addWidget(new QLabel(qs(napis), szczegoly), w, 0);
    siatka->addWidget(wartosc, w++, 1);
  }
  panelBoczny->addWidget(szczegoly);

  RG_Filtrowanie = new QGroupBox(prawy);
  RG_Filtrowanie->setObjectName("RG_Filtrowanie");
  auto* wybor = new QGridLayout(RG_Filtrowanie);
  wybor->setSpacing(2);
  auto* napisOkresu = new QLabel(qs(opis_.napisOkresu), RG_Filtrowanie);
  napisOkresu->setWordWrap(true);
  wybor->addWidget(napisOkresu, 0, 0, 1, 5);
  okresy = new QButtonGroup(RG_Filtrowanie);
  // The button's id is its position in `okresy`, which filtruj() and tekstOkresu() rely on.
  // Buttons stand five to a row under the caption: position 7 goes to row 2, column 2.
  for (int i = 0; i < static_cast<int>(opis_.okresy.size()); ++i) {
    auto* r = new QRadioButton(qs(opis_.okresy[i]), RG_Filtrowanie);
    okresy->addButton(r, i);
    wybor->addWidget(r, 1 + i / 5, i % 5);
  }
  // idClicked comes from a user's click and not from setChecked, which is why ustawOkres() calls
  // filtruj() itself.
  connect(okresy, &QButtonGroup::idClicked, this, [this](int) {
    filtruj();
    TabelaDokument->setFocus();
  });
  panelBoczny->addWidget(RG_Filtrowanie);
  prawy->setFixedWidth(430);
  setDetailPanel(prawy);

  // dodajPrzycisk() adds to `panelBoczny`, so the side panel has to be built before this point.
  KlawPobierzDokumenty =
      dodajPrzycisk("KlawPobierzDokumenty", "Sprawdź i pobierz dokumenty do korekty",
                    [this] { KlawPobierzDokumentyClick(); });
  addCommand(
      "KlawNowy", "- Rozlicz dokument ( zapłata )", ui::icons::kNew, [this] { KlawNowyClick(); },
      Qt::Key_F4);
  addCommand(
      "KlawPopraw", "- Popraw informacje o dokumencie", ui::icons::kEdit,
      [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  // Both starts show every row: either the first button stands for all periods, or no button is
  // checked.
  ustawOkres(opis_.pierwszyWszystkie ? 0 : -1);
}

// The focus returns to the grid after the action, so the keyboard works on the rows again. The
// button belongs to its Qt parent; the caller must not delete the returned pointer.
QPushButton* TabelaKorekty::dodajPrzycisk(const std::string& nazwa, const std::string& napis,
                                          std::function<void()> akcja) {
  auto* k = new QPushButton(qs(napis), this);
  k->setObjectName(qs(nazwa));
  connect(k, &QPushButton::clicked, this, [this, akcja] {
    akcja();
    TabelaDokument->setFocus();
  });
  panelBoczny->addWidget(k);
  return k;
}

db::Table& TabelaKorekty::rejestr() const {
  return opis_.rodzaj == RodzajKorekty::PodatekDochodowy ? BazyKsiega->bKorektaPD
                                                         : BazyKsiega->bKorektaVAT;
}

// The caption is composed at each activation, so it follows a change of the working month. The
// cursor is moved after the base activation, and only if the table is open by then.
void TabelaKorekty::formActivate() {
  setCaption(" ::..  " + opis_.tytul + "  ..::       AKTUALNY miesiąc analizy to :  " +
             nazwaMiesiaca(2, MKsiega().okresRoboczy));
  ui::GridForm::formActivate();
  if (dataSet().active()) dataSet().last();
}

// Any text in DEKLAVAT7K other than "M" means quarterly; a blank field counts as "M", monthly.
bool TabelaKorekty::kwartalnyPodatnik() {
  std::string deklaracja = "M";
  czytajKonfiguracjeLubPrzekaz(BazyKsiega->bKonfig, [&](db::Table& k) {
    const std::string v = core::trim(k.fieldByName("DEKLAVAT7K").asString());
    if (!v.empty()) deklaracja = v;
  });
  return deklaracja != "M";
}

int TabelaKorekty::wybranyOkres() const {
  return okresy->checkedId();
}

std::string TabelaKorekty::tekstOkresu() const {
  const int i = wybranyOkres();
  return i < 0 ? "" : opis_.okresy[i];
}

// A negative position means no button checked. An exclusive group does not let its checked button
// be cleared, so exclusivity is lifted for the loop and then restored.
void TabelaKorekty::ustawOkres(int pozycja) {
  if (pozycja < 0) {
    okresy->setExclusive(false);
    for (QAbstractButton* b : okresy->buttons()) b->setChecked(false);
    okresy->setExclusive(true);
  } else {
    okresy->button(pozycja)->setChecked(true);
  }
  filtruj();
}

// Turns the checked button into a filter on the working period's year. When the first button means
// all periods, position 3 is month "03"; otherwise counting starts at zero and position 3 is month
// "04". Position 0 of the first layout, or no button at all, gives an empty filter and every row.
void TabelaKorekty::filtruj() {
  db::Table& t = rejestr();
  const int i = wybranyOkres();
  const std::string rok = db::quote(MKsiega().okresRoboczy.yearText());
  std::string filtr;
  if (opis_.pierwszyWszystkie) {
    if (i > 0)
      filtr =
          "(DEKLARA_MC=" + db::quote(dopelnijLiczbe(i, 2, "0")) + ") and (DEKLARA_RK=" + rok + ")";
  } else if (i >= 0 && i < 12) {
    filtr = "(DEKLARA_MC=" + db::quote(dopelnijLiczbe(i + 1, 2, "0")) + ") and (DEKLARA_RK=" + rok +
            ")";
  } else if (i >= 12) {
    // Quarters follow the twelve months: position 12 is quarter 1, position 15 quarter 4.
    filtr = "(DEKLARA_KW=" + db::quote(std::to_string(i - 11)) + ") and (DEKLARA_RK=" + rok + ")";
  }
  // Showing every row again keeps the cursor on its row; a period starts at its first row.
  const bool naWierszu = filtr.empty() && t.active() && !t.isEmpty();
  const db::Bookmark wiersz = naWierszu ? t.bookmark() : db::Bookmark{0};
  t.setFilter(filtr);
  t.setFiltered(!filtr.empty());
  // The filter is set on a closed table too; only the cursor moves below need it open.
  if (!t.active()) return;
  t.first();
  if (naWierszu) {
    try {
      t.gotoBookmark(wiersz);
    } catch (const db::Error&) {
      // Sound fallback: the row is no longer there; the cursor goes to the first.
      t.first();
    }
  }
}

// Proposes a date range for the working period, lets the user confirm or change it, and has
// pobierzDokumenty() bring the documents into the register. Cancelling the dialog fetches nothing.
void TabelaKorekty::KlawPobierzDokumentyClick() {
  db::Table& t = rejestr();
  StanProgramu& s = MKsiega();
  const bool vat = opis_.rodzaj == RodzajKorekty::PodatekVat;
  // Only VAT can be quarterly; for income tax the configuration is not even read.
  const bool kwartalny = vat && kwartalnyPodatnik();
  auto [od, doDnia] = zakresPobrania(s.okresRoboczy, kwartalny);
  // The period filter is lifted before the fetch, so rows of other periods are not hidden in the
  // table handed to pobierzDokumenty().
  ustawOkres(opis_.pierwszyWszystkie ? 0 : -1);
  {
    TSzukaj_ZakresDaty dialog;
    dialog.ustawDateOd(od);
    dialog.ustawDateDo(doDnia);
    ograniczZakresDlaOperatora(dialog, s.operatorZalogowany);
    if (dialog.showModal() == ui::mrOk) {
      ParametryPobrania p;
      p.folder = t.folder();
      p.okres = s.okresRoboczy;
      p.kwartalny = kwartalny;
      try {
        p.od = dialog.podajDateOd();
        p.doDnia = dialog.podajDateDo();
        // Progress is written on the button itself. Events are processed so that it repaints, but
        // user input is held back, so a second click cannot start another fetch inside this one.
        p.postep = [this](const std::string& m) {
          KlawPobierzDokumenty->setText(qs(m));
          QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        WynikPobrania w = pobierzDokumenty(t, opis_.rodzaj, p);
        for (const std::string& plik : w.nieotwarte) ui::info("Błąd otwarcia:  " + plik);
        if (w.niezapisane > 0)
          ui::info("Nie zapisano w tabeli  " + std::to_string(w.niezapisane) +
                   "  pobranych dokumentów.  Powtórz pobieranie ...");
      } catch (const std::exception& e) {
        ui::showFailure(e, "Błąd! Powtórz czynność ...");
      }
    }
  }
  if (t.active()) {
    t.first();
    t.refresh();
  }
  KlawPobierzDokumenty->setText(qs("Koniec pobierania dokumentów do korekty"));
}

// Adds a payment to the document under the cursor: dodajZaplate() prepares the row, the editor
// completes it, and only mrOk saves it.
void TabelaKorekty::KlawNowyClick() {
  db::Table& t = rejestr();
  // With the filter gone the new payment row stays visible whatever its period. When every row is
  // already shown this is skipped, and the cursor stays on the document to be settled.
  if (opis_.pierwszyWszystkie ? wybranyOkres() != 0 : wybranyOkres() >= 0)
    ustawOkres(opis_.pierwszyWszystkie ? 0 : -1);
  if (!t.active() || t.isEmpty()) return;
  const bool kwartalny = opis_.rodzaj == RodzajKorekty::PodatekVat && kwartalnyPodatnik();
  std::optional<DokumentZaplaty> dok;
  try {
    dok = dodajZaplate(t, opis_.rodzaj, MKsiega().okresRoboczy, kwartalny);
  } catch (const db::Error& e) {
    // A failure may leave a half-made row pending; it is withdrawn before the message.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showError(e);
    return;
  }
  // No result means there is no payment to enter, so the editor is not opened.
  if (!dok) return;
  // Set before the editor is created, so the amount is available from its constructor on.
  MKsiega().wartoscPrzekazana = dok->doZaplaty;
  try {
    std::unique_ptr<EdycjaKorekty> f = opis_.edytor();
    f->trybEdycji = kZaplata;
    f->dokument = *dok;
    if (f->showModal() == ui::mrOk) {
      t.post();
      t.flush();
    } else {
      t.cancel();
    }
  } catch (const db::Error&) {
    // A failed post can leave the row in edit, so it is cancelled; a row already back in Browse
    // has nothing to cancel.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::info("Błąd zapisu :  " + t.folder() + t.tableName());
  }
  t.refresh();
}

void TabelaKorekty::KlawPoprawClick() {
  db::Table& t = rejestr();
  if (!t.active() || t.isEmpty()) return;
  // VAT rows with "B" in STATUS_NR1 are not opened for editing, and no message is shown. For
  // income tax the field is not read.
  if (opis_.rodzaj == RodzajKorekty::PodatekVat && t.fieldByName("STATUS_NR1").asString() == "B")
    return;
  try {
    // The row is taken into edit before the editor appears, so a record in use elsewhere stops the
    // command before the user types anything.
    t.edit();
    std::unique_ptr<EdycjaKorekty> f = opis_.edytor();
    f->trybEdycji = kDokument;
    if (f->showModal() == ui::mrOk) {
      t.post();
      t.flush();
    } else {
      t.cancel();
    }
  } catch (const db::Error& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    // A record in use gets its own message, because nothing was being saved yet; other failures
    // are reported as a failed write.
    if (e.kind() == db::ErrorKind::RecordInUse)
      ui::showError(e);
    else
      ui::info("Błąd zapisu :  " + t.tableName());
  }
  t.refresh();
}

// Only composes the question with the document number of the current row; the rest is left to
// runDelete().
void TabelaKorekty::KlawUsunClick() {
  db::Table& t = rejestr();
  if (!t.active() || t.isEmpty()) return;
  runDelete("Czy usunąć dokument numer \"" + t.fieldByName("NR_FAKTURY").asString() + "\" ?");
}
