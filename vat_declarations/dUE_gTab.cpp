/*
 * Runs the list of VAT-UE statements and the path from the monthly data to a stored, printed or
 * exported statement. A month or quarter button gathers that period into the shared work table
 * shown in the lower grid; a new statement then takes its suggested kind of period from there, and
 * the edit form copies the amounts from the same table. Editing goes through an EditFlow that
 * chooses the statement or the correction form and hands it the mode as a preset result. Form
 * printouts and the XML file work on the current row, so the position of the upper grid decides
 * what they contain.
 */
#include "vat_declarations/dUE_gTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/formularz_urzedowy.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"
#include "vat_declarations/dUE_dInf.h"
#include "vat_declarations/dUE_eInf.h"
#include "vat_declarations/dUE_eKor.h"
#include "vat_declarations/plik_vatue.h"
#include "vat_declarations/tabela_vat7.h"
#include "vat_declarations/tabela_vatue.h"
#include "vat_declarations/zestawienie_vatue.h"

namespace {

db::Table& tabelaDUEGTab() {
  return BazyRejestr->bDekVatUE;
}

// Holds the period summary. The edit form reads this same table when it copies amounts, so what
// zbierz wrote last is what gets copied.
db::Table& praca() {
  return BazyKsiega->bBazaPomoc;
}

ui::GridFormDescription opisDUEGTab() {
  ui::GridFormDescription d;
  d.caption =
      " ::.. Informacja podsumowująca  VAT-UE  o dokonanych  wewnątrzwspólnotowych dostawach / "
      "nabyciach towarów  ..::";
  d.source = &BazyRejestr->dsDekVatUE;
  d.columns = {{"D_KWARTAL", "K", 26},
               {"D_MIESIAC", "M-c", 36},
               {"D_ROK", "Rok", 45},
               {"KOREKTAVAT", "Korekta", 55, false, {}, 0xFF0000},
               {"WYPELNIONO", "Data wypełnienia", 100},
               {"P_NIP", "Nr NIP", 100},
               {"D_VATUE_A", "UE/A", 40},
               {"D_VATUE_B", "UE/B", 40},
               {"D_VATUE_C", "UE/C", 40},
               {"D_NAZWA1", "Nazwa firmy ", 220}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// A null ikona gives a button without an icon. The action is moved into the connection and lives
// as long as the button, so whatever it captures has to live that long too.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const std::string& napis,
                      const char* ikona, std::function<void()> akcja) {
  auto* b = new QPushButton(ikona ? ui::themeIcon(ikona) : QIcon(), ui::qs(napis), rodzic);
  b->setObjectName(nazwa);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [akcja = std::move(akcja)] { akcja(); });
  return b;
}

// `okres` is the period of a new statement (modes 6 and 10).
ui::EditFlow przeplywDUEGTab(int tryb, bool korekta, const std::string& blad,
                             core::Period okres = {}) {
  ui::EditFlow f;
  // Called only after this function has returned, so both values are captured by copy. The
  // correction form gets no period because it doesn't start new rows.
  f.makeForm = [korekta, okres]() -> std::unique_ptr<ui::Form> {
    if (korekta) return std::make_unique<TInformacjaUniaEuropejska_EdycjaKorekta>();
    auto form = std::make_unique<TInformacjaUniaEuropejska_Edycja>();
    form->okresNowej = okres;
    return form;
  };
  f.presetResult = tryb;
  // The form itself appends the row or puts it into edit state while it activates, and the preset
  // mode tells the statement form which of the two to do.
  f.formStartsRow = true;
  f.formFailureText = blad;
  return f;
}

constexpr const char* kRzymskie[] = {"I",   "II",   "III", "IV", "V",  "VI",
                                     "VII", "VIII", "IX",  "X",  "XI", "XII"};

}  // namespace

// The order of building matters in places: groups stand in the side panel in the order of the
// grupa calls, and the quarter and month buttons are stored in ascending order because the click
// handlers find them at number - 1.
TInformacjaUniaEuropejska_Tabela::TInformacjaUniaEuropejska_Tabela(QWidget* parent)
    : ui::GridForm(opisDUEGTab(), parent) {
  setObjectName("TInformacjaUniaEuropejska_Tabela");

  KlawNowy = addCommand(
      "KlawNowy", "&Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  KlawUsun = addDeleteCommand(
      [](db::DataSet& t) { return pytanieUsunieciaVatUE(TInformacjaVatUE::zWiersza(t)); });
  KlawPowtorz = addCommand("KlawPowtorz", "Korekta deklaracji", ui::icons::kNew,
                           [this] { KlawPowtorzClick(); });

  // The period summary under the statements, with its own navigation and printout.
  auto* dol = new QWidget(this);
  auto* uklad = new QVBoxLayout(dol);
  uklad->setContentsMargins(0, 0, 0, 0);
  TabelaZestawienie = new ui::DBGrid(dol);
  TabelaZestawienie->setObjectName("TabelaZestawienie");
  TabelaZestawienie->setDataSource(&BazyKsiega->dsBazaPomoc);
  TabelaZestawienie->setColumns({{"NR_KWARTAL", "K", 26},
                                 {"NR_MIESIAC", "M-c", 36},
                                 {"REJESTR_SZ", "D/N", 34},
                                 {"KODKRAJU", "Kraj", 36},
                                 {"NRNIP", "Nr identyfikacyjny VAT", 150},
                                 {"KWOTA_NETT", "Kwota dostaw / nabyć", 140},
                                 {"KWOTA_NBR", "Kwota usług", 100},
                                 {"NRKONTRAH", "Kontrahent", 70},
                                 {"KONTRAHENT", "Kontrahent", 200},
                                 {"ADRES", "Adres", 200}});
  TabelaZestawienie->setGridReadOnly(true);
  TabelaZestawienie->addKey(Qt::Key_Escape, [this] { reject(); });
  uklad->addWidget(TabelaZestawienie, 1);
  wzorZestawienia_ = new ui::GridFormPattern(*this, *TabelaZestawienie);
  auto* pasek = new QHBoxLayout;
  pasek->addWidget(wzorZestawienia_->navigationBar());
  pasek->addStretch(1);
  KlawDrukuj = przycisk(dol, "KlawDrukuj", "Wydruk zestawienia", ui::icons::kPrint,
                        [this] { KlawDrukujClick(); });
  pasek->addWidget(KlawDrukuj);
  uklad->addLayout(pasek);
  // The cast relies on the base class using a box layout for the form; with another kind of layout
  // the behaviour would be undefined.
  static_cast<QBoxLayout*>(layout())->addWidget(dol, 1);

  // The right-hand panel.
  auto* boczny = new QWidget(this);
  boczny->setFixedWidth(300);
  auto* prawy = new QVBoxLayout(boczny);
  prawy->setContentsMargins(0, 0, 0, 0);
  prawy->setSpacing(2);
  auto grupa = [&](const std::string& tytul) {
    auto* g = new QGroupBox(ui::qs(tytul), boczny);
    prawy->addWidget(g);
    return g;
  };
  {
    auto* l = new QVBoxLayout(grupa(" Informacja  VAT-UE  za "));
    okres_ = new QLabel(boczny);
    okres_->setAlignment(Qt::AlignCenter);
    l->addWidget(okres_);
  }
  DrukVatUE = przycisk(boczny, "DrukVatUE", " VAT-UE  ( dwie strony )", ui::icons::kPrint,
                       [this] { DrukVatUEClick(); });
  DrukVatUE->setToolTip(ui::qs(" Wydruk informacji VAT-UE lub korekty VAT-UEK  "));
  (new QVBoxLayout(grupa(" Wydruk  \" INFORMACJI  VAT-UE ( 3 )\" ")))->addWidget(DrukVatUE);
  {
    auto* l = new QVBoxLayout(grupa(" Wydruk załącznków do \" Informacji VAT-UE \" "));
    DrukVatUE_A = przycisk(boczny, "DrukVatUE_A", " VAT-UE / A   ( dwie strony )",
                           ui::icons::kPrint, [this] { DrukZalacznikaClick('D'); });
    DrukVatUE_B = przycisk(boczny, "DrukVatUE_B", " VAT-UE / B   ( dwie strony )",
                           ui::icons::kPrint, [this] { DrukZalacznikaClick('N'); });
    DrukVatUE_C = przycisk(boczny, "DrukVatUE_C", " VAT-UE / C   ( dwie strony )",
                           ui::icons::kPrint, [this] { DrukZalacznikaClick('U'); });
    for (QPushButton* b : {DrukVatUE_A, DrukVatUE_B, DrukVatUE_C}) l->addWidget(b);
  }
  klawEVat = przycisk(boczny, "klawEVat", " E-Deklaracja VAT-UE (K)", ui::icons::kNew,
                      [this] { klawEVatClick(); });
  (new QVBoxLayout(grupa(" Przygotowanie \"Informacji VAT-UE\" w pliku XML ")))
      ->addWidget(klawEVat);
  {
    QGroupBox* g = grupa(" Zestawienie dostaw i nabyć towarów VAT-UE ");
    auto* l = new QVBoxLayout(g);
    auto* uwaga = new QLabel(ui::qs(" Przed stworzeniem informacji Vat-UE, "
                                    "należy przygotować zestawienie dostaw i nabyć towarów, "
                                    "wykorzystując poniższe przyciski."),
                             g);
    uwaga->setWordWrap(true);
    l->addWidget(uwaga);
    auto* siatka = new QGridLayout;
    siatka->setSpacing(2);
    const char* kwartaly[] = {"I  kwartał", "II  kwartał", "III kwartał", "IV kwartał"};
    for (int q = 1; q <= 4; ++q) {
      // Two quarters share a row and each spans three cells, the width of three month buttons: q =
      // 3 goes to row 1, column 0. The temporary name lives until the call ends, and by then
      // przycisk has copied it into the object name.
      QPushButton* b = przycisk(g, ("Klaw" + std::to_string(q) + "K").c_str(), kwartaly[q - 1],
                                nullptr, [this, q] { Klaw1KClick(q); });
      b->setProperty("Tag", q);
      przyciskiKwartalow.push_back(b);
      siatka->addWidget(b, (q - 1) / 2, ((q - 1) % 2) * 3, 1, 3);
    }
    for (int m = 1; m <= 12; ++m) {
      QPushButton* b = przycisk(g, ("BitBtn" + std::to_string(m)).c_str(), kRzymskie[m - 1],
                                nullptr, [this, m] { BitBtn1Click(m); });
      b->setProperty("Tag", m);
      przyciskiMiesiecy.push_back(b);
      // Months go below the two quarter rows, six to a row: m = 7 gives row 2 + 6 / 6 = 3 and
      // column 0.
      siatka->addWidget(b, 2 + (m - 1) / 6, (m - 1) % 6);
    }
    l->addLayout(siatka);
  }
  prawy->addStretch(1);
  KlawExit = przycisk(boczny, "KlawExit", " Wyjście", ui::icons::kExit, [this] { reject(); });
  prawy->addWidget(KlawExit);
  setDetailPanel(boczny);

  // Run once at the end of the constructor and again on a click in the grid. formActivate writes
  // the label itself, after moving to another row.
  auto pokazOkres = [this] {
    db::Table& t = tabelaDUEGTab();
    if (!t.active() || t.isEmpty()) {
      okres_->clear();
      return;
    }
    const TInformacjaVatUE d = TInformacjaVatUE::zWiersza(t);
    okres_->setText(ui::qs(d.numerOkresu() + " / " + d.tekst("D_ROK")));
  };
  connect(grid(), &ui::DBGrid::clicked, this, pokazOkres);
  pokazOkres();
}

// Activation moves to the last row in the table's current order, so a row chosen before is not
// kept.
void TInformacjaUniaEuropejska_Tabela::formActivate() {
  ui::GridForm::formActivate();
  db::Table& t = tabelaDUEGTab();
  if (t.active() && !t.isEmpty()) {
    t.last();
    const TInformacjaVatUE d = TInformacjaVatUE::zWiersza(t);
    okres_->setText(ui::qs(d.numerOkresu() + " / " + d.tekst("D_ROK")));
  }
}

// Works in a fixed order: cards, months, work table, messages. A failure to read the cards ends it
// before the screen or the work table has changed, and nothing is written until the gathering is
// done.
void TInformacjaUniaEuropejska_Tabela::zbierz(core::Period okres, QPushButton* b) {
  KartyKontrahentowUE karty;
  try {
    karty = wczytajKartyKontrahentowUE(BazyKsiega->bKontrahent);
  } catch (const std::exception& e) {
    ui::showFailure(e,
                    okres.isQuarter()
                        ? "Baza  danych  (z tabelą kontrahentów)  jest  niedostępna!   Powtórz za "
                          "chwilę ..."
                        : "Baza  danych  (z tabelą kontrahentów)  jest  niedostępna!   Powtórz za "
                          "chwilę  ...");
    return;
  }
  const QString napis = b->text();
  setCursor(Qt::WaitCursor);
  TabelaMiesiecy miesiace(BazyKsiega->bMiesiac.folder());
  // The callback shows on the pressed button the month it is called with. repaint draws it at
  // once, because a queued update would wait until control is back in the event loop.
  const ZebraneZestawienieVatUE z = zbierzZestawienieVatUE(miesiace, okres, karty, [&](int m) {
    b->setText(ui::qs(nazwaMiesiaca(2, core::Period::month(okres.year(), m))));
    b->repaint();
  });
  b->setText(napis);
  try {
    // The grid is cut off while the rows are written. Both the normal path and the handler switch
    // the controls on again, or the grid would stop following the table.
    praca().disableControls();
    zapiszZestawienieVatUE(praca(), z.wiersze);
    praca().enableControls();
  } catch (const db::Error& e) {
    praca().enableControls();
    unsetCursor();
    ui::showError(e);
    return;
  }
  unsetCursor();
  for (const std::string& k : z.komunikaty) ui::info(k);
  TabelaZestawienie->setFocus();
}

// The year comes from the working period, and the button is passed for its progress caption: month
// 5 is element 4.
void TInformacjaUniaEuropejska_Tabela::BitBtn1Click(int miesiac) {
  zbierz(core::Period::month(MKsiega().okresRoboczy.year(), miesiac),
         przyciskiMiesiecy[miesiac - 1]);
}

void TInformacjaUniaEuropejska_Tabela::Klaw1KClick(int kwartal) {
  zbierz(core::Period::quarter(MKsiega().okresRoboczy.year(), kwartal),
         przyciskiKwartalow[kwartal - 1]);
}

// Settles the period and the mode, then leaves the row to the edit form. Without a summary or
// without statements the matching arguments are empty strings, as there is no row to read.
void TInformacjaUniaEuropejska_Tabela::KlawNowyClick() {
  try {
    db::Table& t = tabelaDUEGTab();
    db::Table& p = praca();
    const bool zestawienie = p.active() && !p.isEmpty();
    const std::string rodzaj =
        rodzajNowejInformacjiVatUE(zestawienie ? p.fieldByName("NR_KWARTAL").asString() : "",
                                   zestawienie ? p.fieldByName("NR_MIESIAC").asString() : "",
                                   t.isEmpty() ? "" : t.fieldByName("D_KWARTAL").asString());
    core::Period okres;
    {
      // The inner block destroys the dialog before the edit form opens.
      TWybierzDeklaracje_Vat7_Pit4 wybor(rodzaj, this);
      if (wybor.showModal() != ui::mrOk) return;
      okres = wybor.wynik();
    }
    const NowaDeklaracja n = sprawdzNowaDeklaracje(t, okres);
    if (n == NowaDeklaracja::Istnieje) {
      ui::info(kInformacjaVatUEIstnieje);
      return;
    }
    if (n == NowaDeklaracja::BezPoprzedniej) ui::info(kBrakPoprzedniejInformacjiVatUE);
    // In mode 10 the form reads the previous statement from the row on which the table stands, so
    // nothing may move the table between the check and this call.
    runNew(przeplywDUEGTab(n == NowaDeklaracja::ZPoprzedniej ? 10 : 6, false,
                           "Błąd:  pytanie o rodzaj deklaracji.", okres));
  } catch (const std::exception&) {
    // Failures in the choice of period, the check and the start of the form share this one
    // message, and the focus still returns to the grid.
    ui::info("Błąd:  pytanie o rodzaj deklaracji.");
  }
  grid()->setFocus();
}

void TInformacjaUniaEuropejska_Tabela::KlawPoprawClick() {
  db::Table& t = tabelaDUEGTab();
  if (t.isEmpty()) return;
  const bool korekta = TInformacjaVatUE::zWiersza(t).korekta();
  runEdit(przeplywDUEGTab(7, korekta,
                          korekta ? "Błąd edycji:  \"VAT-UEK\"" : "Błąd edycji:  \"VAT-UE\""));
}

// Stores the correction straight from the current statement without opening a form; its positions
// are changed later through KlawPoprawClick, which recognises the row as a correction.
void TInformacjaUniaEuropejska_Tabela::KlawPowtorzClick() {
  db::Table& t = tabelaDUEGTab();
  if (t.isEmpty()) return;
  if (!ui::askYes(pytanieKorektyVatUE(TInformacjaVatUE::zWiersza(t)), ui::mrYes)) return;
  try {
    wprowadzKorekteInformacjiVatUE(t, MKsiega().dataPodpowiadana);
  } catch (const db::Error& e) {
    // The correction was not stored: the user learns why.
    ui::showRowError(e, t);
  }
  // Runs after a failed attempt too, so the grid shows what is really stored.
  t.refresh();
  grid()->setFocus();
}

// An empty list is let through with a blank statement: the period check is skipped, and the user
// gets whatever message zapiszPlikVatUE returns for it.
void TInformacjaUniaEuropejska_Tabela::klawEVatClick() {
  db::Table& t = tabelaDUEGTab();
  const TInformacjaVatUE d = t.isEmpty() ? TInformacjaVatUE{} : TInformacjaVatUE::zWiersza(t);
  // A period the file cannot be written for is said at once, not after the question.
  if (!t.isEmpty() && !okresPlikuVatUE(d)) {
    ui::info(kOkresPlikuVatUE);
    return;
  }
  if (!ui::askYes(kPytanieVatUEXml, ui::mrNo)) return;
  const WynikPlikuXml w = zapiszPlikVatUE(d, BazyKsiega->bPodatnik, BazyLista->bDawca);
  ui::info(w.komunikat);
}

namespace {

// Prints a report form of the current row as the user's settings say; a failure is reported.
template <class W>
void drukujFormularz(db::Table& t, QWidget* rodzic) {
  rep::UserPrintSettings u = ustawieniaFormularzaUrzedowego();
  W w(t);
  rep::printAsSettings(w.QuickRep1, u, "Błąd wydruku:  \"VAT-UE\"", rodzic, urzadzeniaWydruku());
  zapamietajDrukarke(u, MKsiega());
}

}  // namespace

void TInformacjaUniaEuropejska_Tabela::DrukVatUEClick() {
  db::Table& t = tabelaDUEGTab();
  if (t.isEmpty()) return;
  try {
    if (TInformacjaVatUE::zWiersza(t).korekta())
      drukujFormularz<TInformacjaUniaEuropejska_WydrukKorektaPoltax>(t, this);
    else
      drukujFormularz<TInformacjaUniaEuropejska_WydrukPoltax>(t, this);
  } catch (const std::exception&) {
    ui::info("Błąd wydruku:  \"VAT-UE\"");
  }
}

// A letter other than D or N leads to attachment C; the three buttons send just D, N and U.
void TInformacjaUniaEuropejska_Tabela::DrukZalacznikaClick(char grupa) {
  db::Table& t = tabelaDUEGTab();
  if (t.isEmpty()) return;
  try {
    if (grupa == 'D')
      drukujFormularz<TInformacjaUniaEuropejska_WydrukAPoltax>(t, this);
    else if (grupa == 'N')
      drukujFormularz<TInformacjaUniaEuropejska_WydrukBPoltax>(t, this);
    else
      drukujFormularz<TInformacjaUniaEuropejska_WydrukCPoltax>(t, this);
  } catch (const std::exception&) {
    ui::info("Błąd wydruku:  \"VAT-UE\"");
  }
}

void TInformacjaUniaEuropejska_Tabela::KlawDrukujClick() {
  db::Table& p = praca();
  if (!p.active() || p.isEmpty()) return;
  if (!ui::askYes("Czy wydrukować zestawienie wewnątrzwspólnotowych dostaw i nabyć towarów ?",
                  ui::mrYes))
    return;
  db::Table& konfig = BazyKsiega->bKonfig;
  // The company and town on the list come from the settings table, which has to be open before its
  // fields are read.
  ui::TableGuard tabele({{&konfig, "Błąd otwarcia:  " + konfig.tableName()}});
  if (!tabele) return;
  const std::string blad = "Błąd:  wydruk zestawienia WDT/WNT!";
  // Printing goes through the rows of the work table, so the grid is cut off for that time. The
  // handler keeps the exception here, which lets both paths reach first and enableControls below.
  p.disableControls();
  try {
    TInformacjaUniaEuropejska_Zestawienie w(
        p, konfig.fieldByName("FirmaDruk").asString(), konfig.fieldByName("MiastoDruk").asString(),
        MKsiega().dataPodpowiadana.toString(), MKsiega().okresRoboczy.yearText());
    rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
    rep::printAsSettings(w.QuickRep1, u, blad, this, urzadzeniaWydruku());
    zapamietajDrukarke(u, MKsiega());
  } catch (const std::exception&) {
    ui::info(blad);
  }
  p.first();
  p.enableControls();
}
