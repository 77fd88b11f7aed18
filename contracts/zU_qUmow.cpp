/*
 * Collects the contracts and bills that meet a criterion into a work table, shows them through a
 * query in a read-only grid with a side panel, and sends them to a printout or a spreadsheet. The
 * criterion arrives through the shared program state: the code in wartoscPrzekazana and the period
 * in parametrOkna. The selection must be complete before the base form is built, because the grid
 * binds to it at once. Both outputs walk the same query the grid shows, so they return it to the
 * first row afterwards. The destructor detaches the data source and closes what the form used.
 */
#include "contracts/zU_qUmow.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <memory>
#include <stdexcept>

#include "contracts/przegladanie_umow.h"
#include "contracts/zU_dZest.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/stan.h"
#include "data/sumowanie_wierszy.h"
#include "data/znaki.h"
#include "kits/postep_glowny.h"
#include "kits/strony_wydruku.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/print_target.h"
#include "platform/forms/qt_text.h"

namespace k = kryterium_umow;

namespace {

const char* const kBladWydruku = "Błąd w przygotowaniu wydruku \"PRZEGLĄDANIE UZ\"";

// The code travels as a currency amount, a scaled integer; dividing by the scale gives the whole
// number back, so a raw value of 3 * kScale gives 3. A fraction would be dropped.
int kodKryterium() {
  return static_cast<int>(MKsiega().wartoscPrzekazana.raw() / core::Currency::kScale);
}

ui::GridFormDescription opisQUmow() {
  ui::GridFormDescription d;
  d.source = &BazyLista->dsBazaPomoc;
  const std::pair<const char*, const char*> kolumny[] = {
      {"LPTYPLISTY", "Rodzaj"},
      {"DATAUMOWY", "Data umowy"},
      {"DATAWYPLA", "Data wypłaty"},
      {"WYPLA001M4", "Wypłata gotówka"},
      {"NAZWISKO", "Nazwisko"},
      {"PIERWSZEIM", "Imię "},
      {"NRPRACOWNI", "Numer"},
      {"KOMORKAORG", "Komórka"},
      {"UMNRUMOWY", "Nr umowy"},
      {"UMNRUMOPIS", "Opis numeru"},
      {"DATARACHUN", "Data rachunku"},
      {"LPNRSYSTEM", "nr listy"},
      {"LPKOSZTY", "Koszty u.przych."},
      {"LPULGA", "Ulga podatkowa"},
      {"LISTA012M4", "Wynagrodzenie"},
      {"UBEZP001M4", "Ub. emerytalne"},
      {"UBEZP002M4", "Ub. rentowe"},
      {"UBEZP003M4", "Ub. chorobowe"},
      {"ROZNE001M4", "Tylko zdrowotne"},
      {"ROZNE005M4", "Tylko podatek"},
      {"ROZNE010M4", "nie podlega"},
      {"WYPLA001M4", "Wypłata"},
      {"PRACODAWCA", "Koszt pracodawcy"},
  };
  for (const auto& [p, tytul] : kolumny) {
    ui::GridColumn c{p, tytul};
    const std::string f = p;
    // The length test must come first: substr(8) throws on a name shorter than eight characters,
    // such as "LPULGA". "LISTA012M4" has ten characters and ends in "M4", so it is shown as an
    // amount, while "NRPRACOWNI" has ten but ends in "NI" and stays plain.
    if ((f.size() == 10 && f.substr(8) == "M4") || f == "LPKOSZTY" || f == "LPULGA" ||
        f == "PRACODAWCA")
      c.text = [f](db::DataSet& t) {
        // The field name is captured by value, since the loop's string is gone by the time the
        // grid asks for the text.
        return core::formatFloat(",0.00;", t.fieldByName(f).asCurrency());
      };
    d.columns.push_back(c);
  }
  d.searchCaption = " Wprowadź fragment nazwiska : ";
  d.searchFields = {"NAZWISKO", "NRPRACOWNI"};
  // Besides a fragment, a value equal to the typed text apart from outer blanks is accepted, so
  // "12" finds a number stored as "  12".
  d.contains = [](const std::string& tekst, const std::string& wartosc) {
    return zawieraTekst(tekst, wartosc) || core::trim(wartosc) == core::trim(tekst);
  };
  return d;
}

// The current row's amounts and dates beside the grid.
QWidget* panelWiersza(db::DataSource* zrodlo, QWidget* rodzic) {
  const std::pair<const char*, const char*> pola[] = {
      {"NAZWISKO", "Nazwisko"},
      {"PIERWSZEIM", "Imię"},
      {"LISTA012M4", "Wynagrodzenie podlegające ubezpieczeniom i podatkowi"},
      {"UBEZP001M4", "Ubezpieczenie emerytalne"},
      {"UBEZP002M4", "Ubezpieczenie rentowe"},
      {"UBEZP003M4", "Ubezpieczenie chorobowe"},
      {"ROZNE001M4", "Wynagrodzenie podlegające tylko ubezpieczeniu zdrowotnemu"},
      {"ROZNE005M4", "Wynagrodzenie nie podlegające ubezpieczeniom"},
      {"ROZNE007M4", "Ubezpieczenie zdrowotne"},
      {"ROZNE008M4", "Podatek dochodowy"},
      {"ROZNE010M4", "Wynagrodzenie wolne od ubezpieczeń i podatku"},
      {"DATAUMOWY", "Data umowy"},
      {"DATARACHUN", "Data rachunku"},
      {"DATAWYPLA", "Data wypłaty"},
      {"WYPLA001M4", "Wypłata"},
      {"PRACODAWCA", "Koszt całkowity pracodawcy"},
  };
  auto* przewijany = new QScrollArea(rodzic);
  przewijany->setObjectName("PanelWiersza");
  przewijany->setWidgetResizable(true);
  przewijany->setFixedWidth(300);
  przewijany->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* wnetrze = new QWidget(przewijany);
  auto* siatka = new QGridLayout(wnetrze);
  siatka->setVerticalSpacing(1);
  for (const auto& [p, podpis] : pola) {
    // Taken once per pair, before anything is added, so that the label and its edit share a row.
    // An empty QGridLayout already reports one row, so the first pair lands in row 1.
    const int r = siatka->rowCount();
    auto* l = new QLabel(ui::qs(podpis), wnetrze);
    l->setWordWrap(true);
    auto* e = new ui::DBEdit(wnetrze);
    e->setObjectName(QString("Panel_") + p);
    e->bind(zrodlo, p);
    e->setFieldReadOnly(true);
    e->setReadOnly(true);
    // Without focus the panel's edits stay out of the Tab order and the keyboard remains with the
    // grid.
    e->setFocusPolicy(Qt::NoFocus);
    const bool tekst = std::string(p) == "NAZWISKO" || std::string(p) == "PIERWSZEIM";
    e->setFixedWidth(tekst ? 150 : 90);
    // Everything but the two name fields is aligned right, the dates included.
    if (!tekst) e->setAlignment(Qt::AlignRight);
    siatka->addWidget(l, r, 0);
    siatka->addWidget(e, r, 1);
  }
  // The stretch goes to the row after the last pair, which takes up the spare height and keeps the
  // pairs together at the top.
  siatka->setRowStretch(siatka->rowCount(), 1);
  przewijany->setWidget(wnetrze);
  return przewijany;
}

// The caption przygotuj() made for the form being built.
std::string podpisFormularza;

// Builds the selection before the grid binds to it: the criterion read, NAZWISK2.DBF made
// afresh and filled from both years, the query over it opened and KONFIG opened for the
// outputs. Keeps the caption for the form.
void przygotuj() {
  StanProgramu& s = MKsiega();
  const SumowanieWierszaUmowy sumowanie = [](const std::string& tryb, db::DataSet& zrodlo) {
    return sumujWierszUmowyDoBazyPomoc(tryb, zrodlo, BazyLista->bBazaPomoc);
  };
  const int kod = kodKryterium();
  // parametrOkna has to be read here, because further down it is overwritten with the name of the
  // work file.
  KryteriumUmow kryterium = kryteriumZParametru(kod, s.parametrOkna, core::Date::today());
  std::string nazwa;
  // The name for the caption comes from the current row of a table that is already open. With that
  // table closed or empty the name stays empty, and the criterion keeps what kryteriumZParametru()
  // gave it.
  if (kod == k::kZleceniobiorca) {
    db::Table& b = BazyLista->bBiorca;
    if (b.active() && !b.isEmpty())
      nazwa = tekstPrzyciety(b, "Nazwisko") + " " + tekstPrzyciety(b, "PierwszeIm");
  } else if (kod == k::kOpis) {
    db::Table& t = BazyUmowy->bKodTresc;
    if (t.active() && !t.isEmpty()) kryterium.kodTresci = nazwa = tekstPrzyciety(t, "KodUmTresc");
  } else if (kod == k::kKomorka) {
    db::Table& t = BazyLista->bKomorka;
    if (t.active() && !t.isEmpty()) {
      kryterium.komorka = tekstPrzyciety(t, "KodKomorka");
      nazwa = kryterium.komorka + " " + tekstPrzyciety(t, "Nazwa");
    }
  }
  const std::string podpis = podpisPrzegladaniaUmow(kryterium, nazwa);

  PostepGlowny postep(5);
  postep.krok();
  const WyborUmow wybor =
      zbierzUmowyWgKryterium(BazyLista->bBazaPomoc, BazyUmowy->bUmowy.folder(),
                             s.okresRoboczy.year(), kryterium, sumowanie, postep.krokFn());
  // A source file that could not be opened is reported and the form is still built from the rows
  // gathered.
  for (const std::string& plik : wybor.bledne)
    ui::info("Błąd otwarcia:  " + plik + "  Powtórz za chwilę  ...");
  s.parametrOkna = wybor.plikRoboczy;
  otworzZapytaniePrzegladania(BazyLista->bQueryPomoc, wybor.plikRoboczy, kod);
  // The shared data source is pointed at the query once it is open; the grid and the side panel
  // both read through it until the destructor detaches it.
  BazyLista->dsBazaPomoc.dataSet = &BazyLista->bQueryPomoc;
  if (!BazyKsiega->bKonfig.active()) BazyKsiega->bKonfig.open();
  postep.krok();
  podpisFormularza = podpis;
}

}  // namespace

// The comma operator makes przygotuj() finish before the description is built and before the base
// constructor runs, so the grid finds an open query. If przygotuj() throws, no form comes into
// being.
TUmowyZleceniaDzielo_Przegladanie::TUmowyZleceniaDzielo_Przegladanie(QWidget* rodzic)
    : ui::GridForm((przygotuj(), opisQUmow()), rodzic) {
  // Read again here because przygotuj() runs before the members exist; a value set that early
  // would be lost to the default initializer of kod_.
  kod_ = kodKryterium();
  setWindowTitle(ui::qs(podpisFormularza));
  setDetailPanel(panelWiersza(&BazyLista->dsBazaPomoc, this));
  KlawDrukuj = addCommand(
      "KlawDrukuj", "Wydruk", "print", [this] { KlawDrukujClick(); }, 0, false);
  const ui::PrintTargetChoice cel = ui::makePrintTargetChoice(this, Qt::Horizontal);
  drukCzyGrafika = cel.group;
  commandRow()->addWidget(cel.box);
  KlawExcel = addCommand(
      "KlawExcel", " Wstaw do Excela", "x-office-spreadsheet", [this] { KlawExcelClick(); }, 0,
      false);
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

std::string TUmowyZleceniaDzielo_Przegladanie::KlawDrukujClick() {
  TBazyLista& bl = *BazyLista;
  db::DataSet& q = bl.bQueryPomoc;
  std::string plik;
  if (!q.active() || q.isEmpty()) return plik;
  StanProgramu& s = MKsiega();
  const std::string tytul = ui::ss(windowTitle());
  s.parametrOkna = tytul;
  // The two handlers tell the failures apart: the inner one reports trouble with KONFIG or the
  // printout, the outer one a payer's table that would not open.
  try {
    OtwartaTabela dawca(bl.bDawca);
    try {
      db::Table& konfig = BazyKsiega->bKonfig;
      if (!konfig.active()) konfig.open();
      // Declared after dawca, so the printout is destroyed before the payer's table is released.
      TWydrukUmowy_ZestawienieZleceniaDzielo w(q, konfig, *dawca, tytul,
                                               s.dataPodpowiadana.toString(), s.znakKwotyZero);
      plik = drukujLubZapiszStrony(
          w.QuickRep1, drukCzyGrafika->checkedId() == 1, konfig.fieldByName("PATH4").asString(),
          "UmowyPrzeglądanie_",
          "Przeglądane umowy zlecenia,o dzieło zostały zapisane w pliku:", kBladWydruku, this);
    } catch (const std::exception& e) {
      ui::showFailure(e, kBladWydruku);
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + bl.bDawca.tableName() + "   Powtórz za chwilę ...");
  }
  // Reached after a reported failure too, so the grid is back on the first row wherever the
  // printout left the query.
  q.first();
  grid()->setFocus();
  return plik;
}

std::string TUmowyZleceniaDzielo_Przegladanie::KlawExcelClick() {
  if (ui::ask("Czy wykonać zrzut do arkusza Excel przeglądanego zestawienia ?") != ui::mrYes)
    return {};
  TBazyLista& bl = *BazyLista;
  db::DataSet& q = bl.bQueryPomoc;
  std::string plik;
  try {
    db::Table& konfig = BazyKsiega->bKonfig;
    if (!konfig.active()) konfig.open();
    const std::string path4 = konfig.fieldByName("PATH4").asString();
    // One moment serves both the file name and the dump, so the two cannot differ when the clock
    // moves on in between.
    const core::DateTime chwila = core::DateTime::now();
    // Named before the dump starts, because the error message needs it; the handlers clear it
    // again so that a failed dump returns "".
    plik = plikZrzutuUmow(path4, chwila);
    // Without the payer's row the caption cells stay empty and the dump goes on.
    std::unique_ptr<OtwartaTabela> dawca;
    try {
      dawca = std::make_unique<OtwartaTabela>(bl.bDawca);
    } catch (const std::exception&) {
      // Sound fallback: without the payer's row the caption cells stay empty.
      dawca.reset();
    }
    const ZrzutUmow z =
        zrzucUmowyDoExcela(q, dawca ? &**dawca : nullptr, path4, ui::ss(windowTitle()), chwila);
    // Rows that were not written in full turn the closing message into a warning; the file name is
    // returned all the same.
    if (z.niepelneWiersze.empty())
      ui::info(komunikatZrzutuUmow(z));
    else
      ui::warning(komunikatZrzutuUmow(z));
  } catch (const core::FileError&) {
    ui::info("Błąd otwarcia:  " + plik);
    plik.clear();
  } catch (const db::Error& e) {
    ui::showError(e);
    plik.clear();
  }
  q.first();
  grid()->setFocus();
  return plik;
}

TUmowyZleceniaDzielo_Przegladanie::~TUmowyZleceniaDzielo_Przegladanie() {
  TBazyLista& bl = *BazyLista;
  // Detached before the query closes: the grid and panel are child widgets, still alive at this
  // point, and would otherwise follow the query while it shuts down.
  bl.dsBazaPomoc.dataSet = nullptr;
  // A destructor must not let an exception out, as that would end the program.
  try {
    BazyKsiega->bKonfig.close();
    bl.bQueryPomoc.close();
    bl.bQueryPomoc.unprepare();
    bl.bQueryPomoc.requestLive = true;
  } catch (...) {
    // Sound fallback: closing the form after a failure: the first failure is the one the user read.
  }
}
