/*
 * Shows the archive of transfer orders and starts the work on them: adding, correcting, repeating,
 * printing and writing to a bank file. The letter in REJESTR_SZ steers most of it, choosing the
 * edit form through przeplywPrzelewu and deciding which printout a row may use. New orders get
 * their letter from the name of the pressed button. The handlers work on the current row of
 * bPrzelewy, the same table that the edit forms fill, and the side panel describes that row.
 */
#include "payments/pP_gPrze.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "payments/pP_dBudz.h"
#include "payments/pP_dKont.h"
#include "payments/pP_dZus.h"
#include "payments/pP_eBudz.h"
#include "payments/pP_ePrze.h"
#include "payments/pP_eZus.h"
#include "payments/pliki_przelewow.h"
#include "payments/polecenia_przelewu.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/error.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

db::Table& przelewyGPrze() {
  return BazyPlatnosci->bPrzelewy;
}

ui::GridFormDescription opisGPrze() {
  ui::GridFormDescription d;
  d.caption =
      " ::..  Wystawianie i drukowanie  poleceń przelewu  w rozliczeniach  z kontrahentami,  "
      "budżetem,  ZUS-em  ..::";
  d.source = &BazyPlatnosci->dsPrzelewy;
  d.columns = {
      {"REJESTR_SZ", " ", 24},      {"NRDOKUMENT", "Numer", 60}, {"OPISNUMERU", "Opis numeru", 100},
      {"WYSTAWIONO", "Data ", 90},  {"ZAPLATA0", "Kwota", 110},  {"NRKONTRAH", "Numer", 60},
      {"NAZWA1", "Kontrahent", 260}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

std::string html(const std::string& t) {
  return ui::ss(ui::qs(t).toHtmlEscaped());
}

const std::string kBladNowego =
    "Baza  danych  (z informacjami o kontach bankowych, kontrahentach lub urzędach skarbowych)  "
    "jest  niedostępna!    Powtórz  operację  za  chwilę  ...";
const std::string kBladPoprawy =
    "Baza  danych  (z informacjami o kontach bankowych)  jest  niedostępna!    Powtórz  operację "
    " za  chwilę  ...";

}  // namespace

// Describes one editing session without starting it: the tables it needs, each with the message
// for a failure, the preset result and a factory for the form. Letters other than 'B' and 'Z' lead
// to the counterparty form, so callers must rule out unknown ones themselves.
ui::EditFlow przeplywPrzelewu(char rodzaj, bool nowy) {
  ui::EditFlow f;
  const std::string blad = nowy ? kBladNowego : kBladPoprawy;
  f.tables = {{&BazyKsiega->bKontrahent, blad},
              {&BazyKsiega->bBazaBank, blad},
              {&BazyKsiega->bUrzad, blad},
              {&BazyFaktura->bRozrachunki, blad}};
  // The preset tells the form what to do on its first activation: the ZUS form, for example,
  // appends a row on mrYes and edits the current one on mrNo.
  f.presetResult = nowy ? ui::mrYes : ui::mrNo;
  // Goes with the preset: the form itself begins the append or edit, as formActivate of the ZUS
  // form shows.
  f.formStartsRow = true;
  switch (rodzaj) {
    case 'B':
      f.makeForm = [] { return std::make_unique<TDefinicjaPrzelewu_Podatki>(); };
      break;
    case 'Z':
      f.makeForm = [] { return std::make_unique<TDefinicjaPrzelewu_Zus>(); };
      break;
    default:
      f.makeForm = [rodzaj] {
        // Set when the form is being made and not when the flow is described, so the shared
        // parameter belongs to the form about to open.
        MKsiega().parametrOkna = rodzaj == 'K' ? kNaWlasneKonto : kNaObceKonto;
        return std::make_unique<TDefinicjaPrzelewu_Kontrahenci>();
      };
  }
  f.formFailureText = "Błąd w przygotowaniu tabeli \"Archiwum przelewów\"!";
  return f;
}

TTabelaPrzelewu_Archiwum::TTabelaPrzelewu_Archiwum(QWidget* parent)
    : ui::GridForm(opisGPrze(), parent) {
  auto* panel = new QWidget(this);
  auto* v = new QVBoxLayout(panel);
  PanelPrzelewu = new QLabel(panel);
  PanelPrzelewu->setObjectName("PanelPrzelewu");
  PanelPrzelewu->setMinimumWidth(380);
  PanelPrzelewu->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  PanelPrzelewu->setTextFormat(Qt::RichText);
  PanelPrzelewu->setWordWrap(true);
  v->addWidget(PanelPrzelewu);
  v->addStretch();
  // Adds one button at the end of the panel. The print buttons hand over a letter that
  // KlawNadrukClick compares with the row's own.
  auto przycisk = [this, panel, v](const char* nazwa, const char* napis, const char* ikona,
                                   std::function<void()> akcja) {
    auto* b = new QPushButton(ui::themeIcon(ikona), ui::qs(napis), panel);
    b->setObjectName(nazwa);
    connect(b, &QPushButton::clicked, this, akcja);
    v->addWidget(b);
  };
  przycisk("KlawElektroniczny", " Przelew elektroniczny ( zapis do pliku tekstowego )",
           ui::icons::kNew, [this] { KlawPrzelewElektronicznyClick(); });
  przycisk("KlawNadrukUrzad", "Nadruk przelewu na formularzu ( 2 odcinki ) do urzędu ",
           ui::icons::kPrint, [this] { KlawNadrukClick('B'); });
  przycisk("KlawNadrukKontrahent", "Nadruk przelewu na formularzu ( 2 ) do kontrahenta ",
           ui::icons::kPrint, [this] { KlawNadrukClick('P'); });
  przycisk("KlawNadrukZus", "Nadruk przelewu na formularzu ( 2 odcinki ) do Zus", ui::icons::kPrint,
           [this] { KlawNadrukClick('Z'); });
  setDetailPanel(panel);
  link_ = std::make_unique<ui::FieldLink>([this] { pokazPrzelew(); });
  link_->bind(&BazyPlatnosci->dsPrzelewy, "NAZWA1");

  addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć bieżący rekord?"); });
  addCommand("KlawPowtorz", "Powtórz", ui::icons::kNew, [this] { KlawPowtorzClick(); })
      ->setToolTip(
          "  Dopisanie nowego przelewu, na podstawie przelewu wskazanego podświetleniem w "
          "tabeli  ");
  const std::pair<const char*, const char*> nowe[] = {
      {"KlawWlasny", "Przelew na własne konto"},
      {"KlawKontrahent", "Przelew na konto kontrahenta"},
      {"KlawPodatki", "Przelew na podatki (u.skarbowy)"},
      {"KlawZus", "Przelew na konto ZUS"}};
  for (auto [nazwa, napis] : nowe) {
    // The handler needs its own string, as a structured binding cannot be captured before C++20.
    // DefiniowanieNowegoPrzelewu recognises these names, so a renamed button must be changed there
    // too.
    const std::string n = nazwa;
    addCommand(
        nazwa, napis, ui::icons::kNew, [this, n] { DefiniowanieNowegoPrzelewu(n); }, 0, false);
  }
  // The new orders stand above the printouts in the panel, so the command row fits 1024 px.
  int miejsce = 2;
  for (auto [nazwa, napis] : nowe) {
    QPushButton* b = command(nazwa);
    // The button is taken out of the command row's layout before it gets a new parent and a place
    // in the panel.
    commandRow()->removeWidget(b);
    b->setParent(panel);
    v->insertWidget(miejsce++, b);
  }
  addExitCommand();
  pokazPrzelew();
}

TTabelaPrzelewu_Archiwum::~TTabelaPrzelewu_Archiwum() = default;

// Builds the description as rich text, so the text fields pass through html to keep their
// characters from acting as markup. A closed or empty table clears the panel.
void TTabelaPrzelewu_Archiwum::pokazPrzelew() {
  db::Table& t = przelewyGPrze();
  if (!t.active() || t.isEmpty()) {
    PanelPrzelewu->clear();
    return;
  }
  auto f = [&t](const char* pole) { return html(t.fieldByName(pole).asString()); };
  std::string h = "<b>Odbiorca przelewu : </b><br>" + f("NAZWA1") + "<br>" + f("NAZWA2") + "<br>" +
                  f("ADRES1") + "<br>" + f("KODPOCZ") + " " + f("ADRES2") + "<br>" + f("BANK") +
                  "<br>" + f("KONTO_2") + " " + f("KONTO_8") + " " + f("KONTO") +
                  "<br><br><b>Tytułem :</b><br>";
  // Reads ZDARZENIE1 to ZDARZENIE6; an empty field still takes a line. In a ZUS order the first
  // two hold the payer's identifiers.
  for (int i = 1; i <= 6; ++i)
    h += html(t.fieldByName("ZDARZENIE" + std::to_string(i)).asString()) + "<br>";
  h += "<br><b>Kwota na przelewie :</b> " +
       core::formatFloat(",0.00", t.fieldByName("ZAPLATA0").asCurrency());
  PanelPrzelewu->setText(ui::qs(h));
}

void TTabelaPrzelewu_Archiwum::DefiniowanieNowegoPrzelewu(const std::string& przycisk) {
  // Names not listed here, which includes "KlawKontrahent", give 'P', a transfer to a
  // counterparty.
  const char rodzaj = przycisk == "KlawPodatki"  ? 'B'
                      : przycisk == "KlawZus"    ? 'Z'
                      : przycisk == "KlawWlasny" ? 'K'
                                                 : 'P';
  runNew(przeplywPrzelewu(rodzaj, true));
}

void TTabelaPrzelewu_Archiwum::KlawPoprawClick() {
  db::Table& t = przelewyGPrze();
  if (!t.active() || t.isEmpty()) return;
  const std::string rodzaj = t.fieldByName("REJESTR_SZ").asString();
  // Rows with a different or empty letter are left alone; przeplywPrzelewu would otherwise open
  // them in the counterparty form, and rodzaj[0] needs a character to read.
  if (rodzaj != "P" && rodzaj != "K" && rodzaj != "B" && rodzaj != "Z") return;
  runEdit(przeplywPrzelewu(rodzaj[0], false));
}

void TTabelaPrzelewu_Archiwum::KlawPowtorzClick() {
  db::Table& t = przelewyGPrze();
  if (!t.active() || t.isEmpty()) return;
  if (ui::ask("Czy dopisać do tabeli nowe polecenie przelewu na podstawie przelewu "
              "podświetlonego w tabeli ?",
              ui::mrYes, kTytulPytan) == ui::mrYes) {
    try {
      powtorzPolecenie(t);
    } catch (const db::Error& e) {
      ui::showRowError(e, t);
    } catch (const std::exception&) {
      ui::showWriteFailed(ui::tableFileName(t));
    }
    // Runs after a failure too, so the grid shows what the table really holds.
    t.refresh();
  }
  grid()->setFocus();
}

// Writes the current order alone to a bank file. The account is found by the number stored in the
// order, unlike the payroll form, which uses the bank table's current row.
void TTabelaPrzelewu_Archiwum::KlawPrzelewElektronicznyClick() {
  db::Table& t = przelewyGPrze();
  if (!t.active() || t.isEmpty()) return;
  db::Table& bank = BazyKsiega->bBazaBank;
  std::vector<KontoFirmy> konta;
  try {
    OtwartaTabela b(bank);
    // The accounts are copied into konta while the table is held open, so the rest of the method
    // does not depend on the bank table.
    for (bank.first(); !bank.eof(); bank.next()) konta.push_back(kontoFirmy(bank));
  } catch (const db::Error& e) {
    ui::showFailure(
        e, "Błąd otwarcia:  " + ui::tableFileName(bank) + "  Powtórz operację za chwilę  ...");
    return;
  }
  const int i = kontoPolecenia(konta, t.fieldByName("KONTO2").asString());
  // A negative index means that no account matched, and it must be caught before konta[i] is used.
  if (i < 0) {
    ui::info("Brak konta w bazie banków!");
    return;
  }
  if (!ustawieniaPlikuPoprawne(konta[i])) {
    ui::info(kSprawdzUstawieniaPrzelewow);
    return;
  }
  // The new path changes the copy in konta, and an empty one ends the work before a file is
  // written.
  konta[i].sciezka = ui::saveFileName(kTytulPlikuPrzelewow, konta[i].sciezka, {}, false);
  if (konta[i].sciezka.empty()) return;
  const WynikZapisu w = zapiszPolecenieDoPliku(
      konta[i], polecenieDoPliku(t),
      [](const std::string& p) { return ui::askYesNoCancel(p, ui::mrYes, kTytulPytan); });
  if (!w.komunikat.empty()) ui::info(w.komunikat);
  grid()->setFocus();
}

void TTabelaPrzelewu_Archiwum::KlawNadrukClick(char rodzaj) {
  db::Table& t = przelewyGPrze();
  if (!t.active() || t.isEmpty()) return;
  const std::string r = t.fieldByName("REJESTR_SZ").asString();
  // The 'P' printout serves both directions of counterparty transfers, "P" and "K"; the others
  // need their own letter. Pressing the tax button on a "Z" row therefore does nothing.
  const bool pasuje = rodzaj == 'P' ? (r == "P" || r == "K") : r == std::string(1, rodzaj);
  if (!pasuje) return;
  rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
  // Each of the three printouts has its own key for reading its settings into u; if that reading
  // fails, nothing is printed.
  const char* marginesy = rodzaj == 'P' ? "PP_" : rodzaj == 'B' ? "PPP" : "PPZ";
  try {
    czytajKonfiguracjeDrukow(BazyKsiega->bKonfigDruki, u, marginesy);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  if (rodzaj == 'P') {
    // The report belongs to w, so w has to stay alive until printAsSettings returns.
    TWydrukPrzelewu_Kontrahenci2Odcinki w(t);
    rep::printAsSettings(w.QuickRep1, u);
  } else if (rodzaj == 'B') {
    TWydrukPrzelewu_Podatki2Odcinki w(t);
    rep::printAsSettings(w.QuickRep1, u);
  } else {
    TWydrukPrzelewu_Zus2Odcinki w(t);
    rep::printAsSettings(w.QuickRep1, u);
  }
  // u was taken from the program state at the start and is handed back once printing is done, so a
  // later printout can start from it.
  zapamietajDrukarke(u, MKsiega());
  grid()->setFocus();
}
