/*
 * Runs a register of outside wages from the menu command to the printout.
 * mInneFirmyWynagrodzeniaClick sets up and opens the table, then shows the grid modally; the grid
 * starts the editor through przeplyw, and a new row first needs an employee picked from bBiorca.
 * Grid, editor and printout share the single table behind inne(), so its state and cursor are
 * common to them. Year and month fields are not typed but derived from the two dates when the
 * editor validates.
 */
#include "personnel/lI_gInne.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/znaki.h"
#include "kits/kartoteki_formularze.h"
#include "kits/urzadzenia_wydruku.h"
#include "kits/wzor_slownika.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

// Used as the grid caption, the editor title and the printed heading, so a change shows in all
// three places.
const char* kTytul =
    " Informacja o dodatkowych wynagrodzeniach pracownika uzyskanych w innych firmach .";

db::Table& inne() {
  return BazyLista->bInneFirmy;
}

ui::GridFormDescription opisGInne() {
  ui::GridFormDescription d;
  d.caption = kTytul;
  d.source = &BazyLista->dsInneFirmy;
  d.columns = {{"NAZWISKO", "Nazwisko", 150},         {"PIERWSZEIM", "Imię ", 100},
               {"NRPRACOWNI", "Numer", 50},           {"LPKWBRUTTO", "Kwota BRUTTO", 100},
               {"DATA_FIRMA", "Data dokumentu", 95},  {"DATAWYPLA", "Data wypłaty", 95},
               {"LpNrReczny", "Numer dokumentu", 140}};
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"NAZWISKO"};
  d.searchKind = ui::SearchKind::Contains;
  return d;
}

}  // namespace

// The document date and the payment date each give their own year and month. A document of 28
// December 2023 paid on 10 January 2024 belongs to December 2023 in LpRok and LpMiesiac, and to
// January 2024 in LpRkWypla and LpMcWypla. The row must already be open for writing.
void ustawOkresyInnejFirmy(db::DataSet& w) {
  const core::Date firma = w.fieldByName("Data_Firma").asDate();
  const core::Date wypla = w.fieldByName("DataWypla").asDate();
  w.fieldByName("LpRok").setAsString(czescDaty('R', firma));
  w.fieldByName("LpMiesiac").setAsString(czescDaty('M', firma));
  w.fieldByName("LpRkWypla").setAsString(czescDaty('R', wypla));
  w.fieldByName("LpMcWypla").setAsString(czescDaty('M', wypla));
}

TEdycja_InneFirmyWynagrodzenia::TEdycja_InneFirmyWynagrodzenia(QWidget* rodzic)
    : ui::EditForm(kTytul, rodzic) {
  db::DataSource* ds = &BazyLista->dsInneFirmy;
  addPage(" Informacja o dodatkowych wynagrodzeniach pracownika ");
  auto data = [&](const std::string& podpis, const std::string& pole) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setMaxLength(10);
    e->setFixedWidth(100);
    auto* b = new QToolButton(this);
    b->setText(QStringLiteral("..."));
    // pole is captured by copy, since the reference parameter of the outer lambda is gone by the
    // time the button is clicked.
    connect(b, &QToolButton::clicked, this, [this, e, pole] {
      db::Table& t = inne();
      core::Date wybrana;
      // The calendar opens in Browse state too, but the chosen day is then dropped, as the row is
      // not being edited.
      if (pokazKalendarz(t.fieldByName(pole).asDate(), wybrana, this) == ui::mrOk &&
          t.state() != db::DataSetState::Browse)
        t.fieldByName(pole).setAsDate(wybrana);
      e->setFocus();
    });
    addRow(podpis, {e, b});
    return e;
  };
  DataFirma = data("Data wystawienia dokumentu : ", "DATA_FIRMA");
  DataWypla = data("Data wypłaty dokumentu : ", "DATAWYPLA");
  Kwota = new ui::DBEdit(this);
  Kwota->bind(ds, "LpKwBrutto");
  Kwota->setMaxLength(15);
  Kwota->setFixedWidth(140);
  addRow("Kwota wynagrodzenia brutto : ",
         {Kwota, new QLabel(qs("zł "), this),
          new QLabel(qs(" ( uwzględniana w obliczeniach ) "), this)});
  Numer = addEdit("Numer dokumentu : ", ds, "LpNrReczny", 20);
  // The field stores T or N, not the captions; KlawNowyClick starts new rows with T.
  addRadio(
      "  Zaznacz,  jeżeli kwota ma być uwzględniona przy obliczaniu składek ZUS ( "
      "ograniczenie )  ",
      ds, "CZYPRZYZUS", {" TAK", " NIE"}, {"T", "N"}, 2);
  przyWyjsciu(Kwota, [this] { KwotaExit(); });
  resize(720, 320);
}

void TEdycja_InneFirmyWynagrodzenia::KwotaExit() {
  db::Table& t = inne();
  // A row that is only being viewed must not be written to when the focus leaves the amount.
  if (t.state() == db::DataSetState::Browse) return;
  db::Field& f = t.fieldByName("LpKwBrutto");
  zaokraglijPoleDoGroszy(f);
}

// Completes the row instead of judging it: the result is true in every case, and in Browse state
// nothing is written. The amount is rounded again here so that the result does not depend on the
// focus having left its field.
bool TEdycja_InneFirmyWynagrodzenia::validate() {
  db::Table& t = inne();
  if (t.state() != db::DataSetState::Browse) {
    KwotaExit();
    ustawOkresyInnejFirmy(t);
  }
  return true;
}

TTabela_InneFirmyWynagrodzenia::TTabela_InneFirmyWynagrodzenia(QWidget* rodzic)
    : ui::GridForm(opisGInne(), rodzic) {
  stronaWierszy(*this, 19);
  // A row matches by surname or by the whole personnel number: typing 12 finds number 12, but not
  // 112 through its number. Blanks around the text are ignored for the number only.
  pattern().setMatcher([](db::DataSet& t, const std::string& tekst) {
    return zawieraTekst(tekst, t.fieldByName("NAZWISKO").asString()) ||
           t.fieldByName("NRPRACOWNI").asString() == core::trim(tekst);
  });
  addViewCommand(przeplyw(), "- Pokaż", 0);
  // New has its own handler because an employee must be chosen before the editor can open; View
  // and Edit use the plain flow.
  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addEditCommand(przeplyw(), "- Popraw");
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć bieżący rekord?"); });
  addCommand("KlawDruk", "Wydruk", ui::icons::kPrint, [this] { KlawDrukClick(); });
  addExitCommand(" Wyjście");

  auto* prawy = new QWidget(this);
  prawy->setFixedWidth(220);
  auto* kolumna = new QVBoxLayout(prawy);
  for (const char* p :
       {"NAZWISKO", "PIERWSZEIM", "DATA_FIRMA", "DATAWYPLA", "LPNRRECZNY", "LPKWBRUTTO"}) {
    auto* l = new ui::DBLabel(prawy);
    l->bind(&BazyLista->dsInneFirmy, p);
    kolumna->addWidget(l);
  }
  kolumna->addStretch();
  setDetailPanel(prawy);
}

// Builds a fresh flow on each call, so the fillNewRow that KlawNowyClick adds does not leak into
// View or Edit.
ui::EditFlow TTabela_InneFirmyWynagrodzenia::przeplyw() const {
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TEdycja_InneFirmyWynagrodzenia>(); };
  f.formFailureText = "Błąd edycji:  inne wynagrodzenia";
  return f;
}

void TTabela_InneFirmyWynagrodzenia::KlawNowyClick() {
  db::Table& b = BazyLista->bBiorca;
  {
    // This block keeps the guard alive through both the search and the editor, because fillNewRow
    // reads the chosen employee from b through a reference. The guard ends before the filter is
    // cleared below.
    ui::TableGuard t;
    if (!t.open(b, "Błąd otwarcia:  " + ui::tableFileName(b))) return;
    // Stays false when the search throws, so after the message no editor opens. Confirming the
    // search with no rows in b also counts as no choice.
    bool wybrany = false;
    try {
      TSzukaj_Pracownikow wybor;
      wybor.RadioGroup1Tag = 3;
      wybrany = wybor.showModal() == ui::mrOk && !b.isEmpty();
    } catch (const std::exception&) {
      ui::info("Błąd szukania:  " + ui::tableFileName(b));
    }
    if (wybrany) {
      ui::EditFlow f = przeplyw();
      // The number and names are copied into the new row, so the grid, the search and the printout
      // read them without going back to the employee table.
      f.fillNewRow = [&b](db::DataSet& w) {
        w.fieldByName("NrPracowni").setAsInteger(b.fieldByName("NrPracowni").asInteger());
        w.fieldByName("Nazwisko").setAsString(b.fieldByName("NAZWISKO").asString());
        w.fieldByName("Nazwisko_0").setAsString(b.fieldByName("NAZWISKO0").asString());
        w.fieldByName("PierwszeIm").setAsString(b.fieldByName("PierwszeIm").asString());
        w.fieldByName("CZYPRZYZUS").setAsString("T");
      };
      runNew(f);
    }
  }
  // b is shared with other code, so a filter set during the search must not outlast it.
  b.setFiltered(false);
  b.setFilter({});
}

void TTabela_InneFirmyWynagrodzenia::KlawDrukClick() {
  db::Table& t = inne();
  if (!t.active() || t.isEmpty()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard g;
  // The configuration table has to be open before the report is built, because the company name
  // and town in the page heading come from it.
  if (!g.open(konfig)) return;
  try {
    StanProgramu& stan = MKsiega();
    rep::UserPrintSettings u = ustawieniaWydruku(stan);
    TWydruk_InneFirmyWynagrodzenia w(t, konfig.fieldByName("FIRMADRUK").asString(),
                                     konfig.fieldByName("MIASTODRUK").asString(),
                                     stan.dataPodpowiadana.toString());
    // The report reads the same table the grid shows, so it has to start from the first row. The
    // user's position is not kept: the cursor is put on the first row again afterwards.
    t.first();
    if (rep::printAsSettings(w.QuickRep1, u, "Błąd w przygotowaniu wydruku \"LP\"", this,
                             urzadzeniaWydruku()))
      zapamietajDrukarke(u, stan);
    t.first();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu wydruku \"LP\"");
  }
}

// Only lays out the report; the caller positions the rows and starts the printing. kolumny_ is
// built on QuickRep1 and declared after it, so it is destroyed first.
TWydruk_InneFirmyWynagrodzenia::TWydruk_InneFirmyWynagrodzenia(db::DataSet& wiersze,
                                                               const std::string& firmaDruk,
                                                               const std::string& miastoDruk,
                                                               const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Wynagrodzenia z innych firm";
  r.printDate = dataWydruku;
  r.setDataSet(wiersze);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + core::trim(firmaDruk), core::trim(miastoDruk)};
  ramka.title = kTytul;
  ramka.printDate = dataWydruku;
  ramka.pageOfCount = false;
  ramka.pagePrefix = "Strona:";
  rep::addPageFrame(r, ramka);
  auto tekst = [](const char* naglowek, double szer, std::function<std::string(rep::Rows&)> f) {
    rep::Column c;
    c.caption = naglowek;
    c.width = szer;
    c.text = std::move(f);
    return c;
  };
  // The widths add up to 26 + 230 + 90 + 90 + 140 + 100 = 676; count a new column against that
  // total.
  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("", 26));
  k.push_back(tekst("Nazwisko i imię ", 230, [](rep::Rows& w) {
    return core::trim(w.text("NAZWISKO")) + " " + core::trim(w.text("PIERWSZEIM"));
  }));
  k.push_back(tekst("Data wystawienia", 90, [](rep::Rows& w) { return w.text("DATA_FIRMA"); }));
  k.push_back(tekst("Data wypłaty", 90, [](rep::Rows& w) { return w.text("DATAWYPLA"); }));
  k.push_back(tekst("Nr dokumentu", 140, [](rep::Rows& w) { return w.text("LPNRRECZNY"); }));
  // Bound to a field instead of a text function, unlike the columns before it, because this column
  // is formatted by a mask and summed. The sum uses the same mask, so totals look like the amounts
  // above them.
  rep::Column kwota;
  kwota.caption = "Kwota brutto ";
  kwota.field = "LPKWBRUTTO";
  kwota.width = 100;
  kwota.mask = "### ### ##0.00";
  kwota.alignment = rep::Alignment::Right;
  kwota.summed = true;
  k.push_back(kwota);
  rep::ColumnStyle styl;
  styl.sumMask = "### ### ##0.00";
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);
  kolumny_->addTotals(" Razem :");
}

// Does nothing unless a company is open. Filter and index are set before the guard opens the
// table, and the filter is cleared after the inner block has ended the guard, whether or not
// opening succeeded.
void mInneFirmyWynagrodzeniaClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& t = inne();
  t.setFilter({});
  t.setFiltered(true);
  t.setIndexName("IndexNazwi");
  {
    ui::TableGuard g;
    if (g.open(t, "Błąd otwarcia:  " + ui::tableFileName(t))) {
      // The form is destroyed before g, and catching here lets the filter reset below run after a
      // failure as well.
      try {
        TTabela_InneFirmyWynagrodzenia f;
        f.showModal();
      } catch (const std::exception&) {
        ui::info("Błąd tabeli:  inne firmy!");
      }
    }
  }
  t.setFilter({});
  t.setFiltered(false);
}
