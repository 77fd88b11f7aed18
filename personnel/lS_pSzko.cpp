/*
 * Shows a grid of training rows gathered into a work table for one of several variants selected by
 * a tag. nSzkoleniaPrzegladanieClick stores the tag in the shared program state, and the form's
 * constructor reads it, builds the bars and commands, and runs the preparation, which asks for the
 * criteria, locks, creates and fills the work table. The filter, the sort order, the printout and
 * the spreadsheet all use that same table. Preparation can be abandoned, so przygotowany() has to
 * be tested before showModal. The destructor closes the table and resets the settings made on it.
 */
#include "personnel/lS_pSzko.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "app/xD_sData.h"
#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/arkusz.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/formularz_urzedowy.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lS_kSzko.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

// A shared table object of the data module, not one owned by the form, so a filter or exclusive
// mode set on it outlives the form unless the destructor resets it.
db::Table& skolenie() {
  return BazyLista->bBazaPomoc;
}

// Runs in the base class initialiser, before przygotuj has created the work table. The columns
// therefore name fields that must exist in the table built later by utworzTabeleSkolenia.
ui::GridFormDescription opisPSzko() {
  // The helper source of the data module shows the work table here.
  BazyLista->dsBazaPomoc.dataSet = &BazyLista->bBazaPomoc;
  ui::GridFormDescription d;
  d.source = &BazyLista->dsBazaPomoc;
  d.columns = {{"NAZWISKO", "Nazwisko pracownika", 140},
               {"PIERWSZEIM", "Imię", 90},
               {"KODSZKOLEN", "Kod", 36},
               {"NAZWA", "Nazwa szkolenia", 200},
               {"TYPSZKOLEN", "Typ", 34},
               {"DATA_PLAN", "D.planowana", 85},
               {"DATA_START", "Rozpoczęcie", 85},
               {"DATA_KONIE", "Zakończenie", 85},
               {"INFORMACJA", "Informacja o szkoleniu", 200}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// The button ids are the positions in the caption list, so the click handlers receive 0, 1, 2 and
// must agree with the order of the captions. The list must not be empty, because button 0 is
// checked without a test.
QButtonGroup* grupa(QWidget* rodzic, QHBoxLayout* rzad, const std::string& tytul,
                    const std::vector<std::string>& pozycje) {
  auto* g = new QGroupBox(qs(tytul), rodzic);
  auto* u = new QHBoxLayout(g);
  auto* b = new QButtonGroup(rodzic);
  for (std::size_t i = 0; i < pozycje.size(); ++i) {
    auto* r = new QRadioButton(qs(pozycje[i]), g);
    b->addButton(r, static_cast<int>(i));
    u->addWidget(r);
  }
  b->button(0)->setChecked(true);
  rzad->addWidget(g);
  return b;
}

}  // namespace

TSzkoleniaPrzegladanie_Tabela::TSzkoleniaPrzegladanie_Tabela(QWidget* rodzic)
    : ui::GridForm(opisPSzko(), rodzic) {
  // Undoes the scaling of Currency::fromUnits used by the menu command: tag 12 is held as raw
  // 120000 and divided back to 12.
  wybor_.tag = static_cast<int>(MKsiega().wartoscPrzekazana.raw() / 10000);
  auto* pasek = new QWidget(this);
  auto* rzad = new QHBoxLayout(pasek);
  rzad->setContentsMargins(0, 0, 0, 0);
  RG_Filtrowanie = grupa(pasek, rzad, "  Zaznacz,  jakie szkolenia mają być widoczne w tabeli ?  ",
                         {"wszystkie", "niezakończone"});
  RG_Sortowanie = grupa(pasek, rzad, "  Wybierz sposób sortowania w tabeli  ",
                        {"planowana data", "nazwisko pracownika", "nazwisko + data"});
  addBar(pasek);
  connect(RG_Filtrowanie, &QButtonGroup::idClicked, this, [this](int i) { filtruj(i); });
  connect(RG_Sortowanie, &QButtonGroup::idClicked, this, [this](int i) { sortuj(i); });
  addCommand("KlawDrukuj", "Wydruk", ui::icons::kPrint, [this] { KlawDrukujClick(); });
  addCommand(
      "KlawExcel", "Wstaw do Excela", ui::icons::kPrint, [this] { KlawExcelClick(); }, 0, false);
  addExitCommand(" Wyjście");
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  // Must come before the title is set, since przygotuj writes parametrOkna. It does so ahead of
  // its first possible early return, so the title is fresh even when the preparation is abandoned.
  przygotowany_ = przygotuj();
  setWindowTitle(qs(MKsiega().parametrOkna));
}

// The body closes the table first; the lock in blokada_ is a member and is released only after the
// body ends, so another workstation cannot get it while the table is still open here.
TSzkoleniaPrzegladanie_Tabela::~TSzkoleniaPrzegladanie_Tabela() {
  db::Table& s = skolenie();
  s.close();
  s.setFiltered(false);
  s.setFilter({});
  s.setExclusive(false);
}

// Returns false as soon as a step fails or a required choice is missing. Cancelling the date
// dialog is not such a case: the whole working year stays in force, for instance 1 January to 31
// December 2024 for a working period of May 2024.
bool TSzkoleniaPrzegladanie_Tabela::przygotuj() {
  StanProgramu& stan = MKsiega();
  TBazyLista& b = *BazyLista;
  const int rok = stan.okresRoboczy.year();
  wybor_.od = core::Date::fromYmd(rok, 1, 1);
  wybor_.do_ = core::Date::fromYmd(rok, 12, 31);
  {
    TSzukaj_ZakresDaty zakres;
    zakres.ustawDateOd(wybor_.od);
    zakres.ustawDateDo(wybor_.do_);
    if (zakres.showModal() == ui::mrOk) {
      try {
        wybor_.od = zakres.podajDateOd();
        wybor_.do_ = zakres.podajDateDo();
      } catch (const std::exception&) {
        // Sound fallback: the overview keeps the range it had.
      }
    }
  }
  // Built before the person or the code is picked, so of the user's choices only the date range is
  // known to it.
  stan.parametrOkna = tytulPrzegladuSzkolen(wybor_);
  if (wybor_.tag == 12) {
    ui::TableGuard t;
    if (!t.open(b.bBiorca,
                "Błąd otwarcia:  " + ui::tableFileName(b.bBiorca) + "  Powtórz za chwilę  ..."))
      return false;
    bool wybrany = false;
    try {
      TSzukaj_Pracownikow p;
      p.RadioGroup1Tag = 0;
      // Confirming on an empty table counts as no choice, because there would be no current row to
      // take the number from.
      wybrany = p.showModal() == ui::mrOk && !b.bBiorca.isEmpty();
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu:  \"Szukaj pracownika\"");
    }
    // The picker leaves its choice as the current row of bBiorca, so the number has to be read
    // before the guard closes the table.
    if (wybrany) wybor_.nrPracowni = b.bBiorca.fieldByName("NrPracowni").asInteger();
    t.closeAll();
    // bBiorca is shared, so a filter left by the picker would hide persons from the next code that
    // opens it.
    b.bBiorca.setFiltered(false);
    b.bBiorca.setFilter({});
    if (!wybrany) return false;
  }
  if (wybor_.tag == 13) {
    ui::TableGuard t;
    if (!t.open(b.bSzkoleniaKody, "Błąd otwarcia:  " + ui::tableFileName(b.bSzkoleniaKody) +
                                      "  Powtórz za chwilę  ..."))
      return false;
    bool wybrany = false;
    try {
      TSzkoleniaKody_Szukaj p;
      wybrany = p.showModal() == ui::mrOk && !b.bSzkoleniaKody.isEmpty();
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu:  \"Szukaj szkolenie\"");
    }
    // As with the person, the choice is the current row, read while the guard still has the table
    // open.
    if (wybrany) wybor_.kodSzkolenia = b.bSzkoleniaKody.fieldByName("KodSzkolen").asString();
    if (!wybrany) return false;
  }
  const std::string folder = BazyKsiega->bKonfig.folder();
  try {
    // Taken before the table is created, because the work table sits under a fixed name in the
    // company folder and two workstations would overwrite each other's rows. Keeping it in a
    // member makes the lock last as long as the form.
    blokada_ = BlokadaSkolenia::wez(folder);
  } catch (const std::exception& e) {
    // The lock file cannot be made (a read-only folder, say): named, not taken for a busy table.
    ui::showFailure(e, {});
    return false;
  }
  // An empty pointer means that another workstation has the table, whereas a failure to make the
  // lock arrives as an exception above.
  if (!blokada_) {
    ui::info("Tabela  SKOLENIE.DBF  jest używana na innym stanowisku!   Spróbuj ponownie ...");
    return false;
  }
  try {
    utworzTabeleSkolenia(skolenie(), folder);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  SZKOLENIE.DBF!   Spróbuj ponownie ...");
    return false;
  }
  // Tag 14 takes its rows from the table of persons, the other tags from the table of trainings.
  db::Table& zrodlo = wybor_.tag == 14 ? b.bBiorca : b.bSzkolenia;
  try {
    zrodlo.open();
    // The rows are copied into the work table, so the source is needed only for this call and is
    // closed at once, in the error path too.
    wypelnijTabeleSkolenia(skolenie(), zrodlo, wybor_);
    zrodlo.close();
  } catch (const db::Error& e) {
    zrodlo.close();
    ui::showFailure(e, "Błąd otwarcia:  " + ui::tableFileName(zrodlo));
    return false;
  }
  skolenie().first();
  return true;
}

// Button 1 leaves the rows whose FILTR_DATA is N, button 0 shows all rows. The cursor goes to the
// first row because the current one may have dropped out of the filter.
void TSzkoleniaPrzegladanie_Tabela::filtruj(int i) {
  db::Table& s = skolenie();
  s.setFilter(i == 1 ? "FILTR_DATA='N'" : "");
  s.setFiltered(i == 1);
  s.first();
  grid()->setFocus();
}

void TSzkoleniaPrzegladanie_Tabela::sortuj(int i) {
  // The order must match the captions of RG_Sortowanie: planned date, person, person with date.
  // The clamp keeps an index outside 0..2 from reading past the array.
  static const char* indeksy[3] = {"Index_PLAN", "Index_PRAC", "Index_PRDA"};
  db::Table& s = skolenie();
  s.setIndexName(indeksy[std::clamp(i, 0, 2)]);
  s.first();
  grid()->setFocus();
}

void TSzkoleniaPrzegladanie_Tabela::KlawDrukujClick() {
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard t;
  if (!t.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) + "  Powtórz za chwilę  ..."))
    return;
  try {
    StanProgramu& stan = MKsiega();
    rep::UserPrintSettings u = ustawieniaWydruku(stan);
    // The report gets the same table object as the grid, so the filter and order chosen on screen
    // apply to the printout. Tag 14 switches it to the headings for examinations.
    TSzkoleniaPrzegladanie_Wydruk w(skolenie(), windowTitle().toStdString(), wybor_.tag == 14,
                                    konfig.fieldByName("FIRMADRUK").asString(),
                                    konfig.fieldByName("MIASTODRUK").asString(),
                                    stan.dataPodpowiadana.toString());
    // The printer choice is remembered only when printAsSettings reports success.
    if (rep::printAsSettings(w.QuickRep1, u, "Błąd wydruku \"Szkolenia\"", this,
                             urzadzeniaWydruku()))
      zapamietajDrukarke(u, stan);
  } catch (const std::exception&) {
    ui::info("Błąd wydruku \"Szkolenia\"");
  }
  grid()->setFocus();
}

void TSzkoleniaPrzegladanie_Tabela::KlawExcelClick() {
  if (!ui::askYes("Czy wykonać zrzut do arkusza Excel \" Szkolenia \"  ?", ui::mrNo)) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard t;
  if (!t.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) + "  Powtórz za chwilę  ..."))
    return;
  const std::string folder = folderEksportu(konfig.fieldByName("PATH4").asString());
  // Worked out before the try so that the error message has a file name to show; on success it is
  // replaced by the name zrzutSzkolen returns.
  std::string plik = nazwaPlikuXls(folder, "Szkolenia", core::DateTime::now());
  try {
    plik = zrzutSzkolen(skolenie(), folder, windowTitle().toStdString(), core::DateTime::now());
    ui::info("\"Szkolenia\" zostały zapisane w pliku:\r\"" + plik + "\"");
  } catch (const std::exception&) {
    ui::info("Błąd otwarcia:  " + plik);
  }
  // Puts the grid back on the first row after success and failure alike, since the export shares
  // the cursor with the grid.
  skolenie().first();
}

// With badania set, the headings for start, end and grade are left blank, while the fields beneath
// them stay in the layout.
TSzkoleniaPrzegladanie_Wydruk::TSzkoleniaPrzegladanie_Wydruk(db::DataSet& s,
                                                             const std::string& tytul, bool badania,
                                                             const std::string& firmaDruk,
                                                             const std::string& miastoDruk,
                                                             const std::string& dataWydruku) {
  using F = FormularzUrzedowy;
  rep::Report& r = QuickRep1;
  r.title = "Szkolenia";
  r.printDate = dataWydruku;
  r.setDataSet(s);
  rep::Band& g = r.addBand(rep::BandType::PageHeader, 86);
  F n(g);
  n.tekst({}, 0, 0, " Użytkownik : " + core::trim(firmaDruk), F::arial(11), 400);
  n.tekst({}, 0, 16, core::trim(miastoDruk) + "  " + dataWydruku, F::arial(11), 400);
  g.addSystemData("Strona", 640, 0, rep::SystemData::Kind::PageNumber, "Strona:", F::arial(11));
  n.tekst({}, 0, 38, tytul, F::arial(12, true), 718, rep::Alignment::Center);
  // Left edges shared by the headings and the detail fields, so changing one value moves both. The
  // end date is the exception: it stands 65 to the right of the start date, at 575, and one line
  // lower.
  const double x[5] = {0, 170, 420, 510, 640};
  const char* naglowki[5] = {"Pracownik", badania ? "Nazwa" : "Nazwa szkolenia", "Planowana data",
                             badania ? "" : "Początek, koniec szkolenia ", badania ? "" : "Ocena"};
  for (int i = 0; i < 5; ++i) n.tekst({}, x[i], 66, naglowki[i], F::arial(10, true), 120);
  g.addRule(84);
  rep::Band& d = r.addBand(rep::BandType::Detail, 36);
  const rep::Font f = F::arial(11);
  d.addField("N", x[0], 2, 165, "NAZWISKO", f);
  d.addField("I", x[0], 18, 165, "PIERWSZEIM", f);
  d.addField("Z", x[1], 2, 245, "NAZWA", f);
  d.addField("P", x[2], 2, 85, "DATA_PLAN", f);
  d.addField("S", x[3], 2, 85, "DATA_START", f);
  d.addField("K", x[3] + 65, 18, 85, "DATA_KONIE", f);
  d.addField("O", x[4], 2, 78, "OSWIADECTW", f);
  d.addRule(34);
}

void nSzkoleniaPrzegladanieClick(int tag) {
  if (!MKsiega().czyFirmaOtwarta) return;
  // The constructor of the form reads this value, so it must be set before the form is created.
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(tag);
  try {
    TSzkoleniaPrzegladanie_Tabela f;
    if (f.przygotowany()) f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd create!  Spróbuj za chwilę  ...");
  }
}
