/*
 * Gathers wage transfers into the bLpPrzelew table, lets the user correct or delete them and
 * writes them to one bank file. A gathering button passes its kind code to
 * wypelnijBazeInformacjamiOPrzelewach, which points a helper table at the working year's payroll
 * or contract file and adds transfers for the chosen dates. The amount field is locked except
 * between KlawPoprawClick and the Enter key or loss of focus handled in eventFilter. The paying
 * account is the current row of bBazaBank, which the bank list moves and the file writer reads.
 */
#include "payments/pP_gLpUm.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "payments/formularze_przelewow.h"
#include "payments/pliki_przelewow.h"
#include "payments/przelewy_wynagrodzen.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& lpPrzelew() {
  return BazyPlatnosci->bLpPrzelew;
}

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela przygotowywania przelewów z listy płac oraz umów zlecenia  ..::";
  d.source = &BazyPlatnosci->dsLpPrzelew;
  d.columns = {{"LPTYPLISTY", " ", 30},
               {"NAZWISKO", "Nazwisko", 200},
               {"DATAWYPLA", "D.wypłaty", 90},
               {"WYPLA002M4", "Kwota przelewu", 120},
               {"LPNRRECZNY", "Opis przelewu", 160}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// The first text is the kind code that the gathering step receives, the second the button's
// caption. The buttons appear in this order.
const std::pair<const char*, const char*> kPrzyciski[] = {
    {"LP", "Pobranie informacji z podstawowej listy płac"},
    {"LD", "Pobranie informacji z dodatkowych list płac"},
    {"UZ", "Pobranie informacji z rachunków do Umowy Zlecenia"},
    {"UD", "Pobranie informacji z rachunków do Umowy o Dzieło"},
    {"UA", "Pobranie informacji z Umów o Dzieło ( autorska )"},
    {"UM", "Pobranie informacji z Umów o Dzieło  ( menedżerska )"},
    {"UN", "Pobranie informacji z Umów o pracę nakładczą"},
    {"UB", "Pobranie informacji z Umów ryczałtowych"},
};

}  // namespace

TDefinicjaPrzelewu_ListyPlacUmowy::TDefinicjaPrzelewu_ListyPlacUmowy(QWidget* parent)
    : ui::GridForm(opis(), parent) {
  if (lpPrzelew().active()) lpPrzelew().fieldByName("WYPLA002M4").displayFormat = ",0.00";
  const StanProgramu& s = MKsiega();
  // The working month; January of this year while none is open.
  const core::Period okres = s.okresRoboczy.isMonth()
                                 ? s.okresRoboczy
                                 : core::Period::month(core::Date::today().year(), 1);
  // The whole month is proposed, with its last day as the execution date: for February 2023 that
  // is 1 to 28 February, executed on the 28th.
  dataOd = okres.firstDay();
  dataDo = okres.lastDay();
  dataRealizacji = dataDo;

  auto* panel = new QWidget(this);
  auto* v = new QVBoxLayout(panel);
  auto* pracownik = new GrupaPol("Pracownik  ( odbiorca przelewu )", panel);
  PanelPracownik = new QLabel(pracownik);
  PanelPracownik->setTextFormat(Qt::RichText);
  pracownik->wiersz("", PanelPracownik);
  EditKwota = pracownik->pole("Kwota na przelewie", &BazyPlatnosci->dsLpPrzelew, "WYPLA002M4", 140);
  // Brings Enter and loss of focus in the amount field to this form's eventFilter, where the
  // correction is saved or dropped.
  EditKwota->installEventFilter(this);
  v->addWidget(pracownik);

  auto* pracodawca = new GrupaPol("Pracodawca  ( wystawca przelewu )", panel);
  DBLookupComboBox1 = new ui::DBLookupComboBox(pracodawca);
  DBLookupComboBox1->setToolTip("Nazwa banku z którego ma być wysłana płatność");
  DBLookupComboBox1->setListSource(&BazyKsiega->dsBazaBank, "NAZWABANKU", "NAZWABANKU");
  connect(DBLookupComboBox1, &QComboBox::activated, this, [this](int) {
    db::Table& b = BazyKsiega->bBazaBank;
    // The choice is kept as the table's current row and not in the list, since that row supplies
    // the account for the bank file.
    if (b.active()) b.locate("NAZWABANKU", {db::Value(DBLookupComboBox1->keyValue())});
    pokazKonto();
  });
  pracodawca->wiersz("", DBLookupComboBox1);
  LabelKonto = new QLabel(pracodawca);
  pracodawca->wiersz("", LabelKonto);
  v->addWidget(pracodawca);

  auto* daty = new GrupaPol(
      "Przygotowanie  poleceń  płatniczych  od  wypłat  dokonanych  w  dniach ", panel);
  // Builds one date line: a label, handed back through etykieta, and a button opening the
  // calendar. The click handler keeps a reference to d long after this call, so d has to be a
  // member of the form; a local variable would dangle.
  auto data = [&](const char* opis, QLabel*& etykieta, core::Date& d, GrupaPol* g) {
    auto* w = new QWidget(g);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    etykieta = new QLabel(w);
    etykieta->setMinimumWidth(90);
    auto* b = new QToolButton(w);
    b->setText("...");
    connect(b, &QToolButton::clicked, this, [this, &d] { wybierzDate(d); });
    h->addWidget(etykieta);
    h->addWidget(b);
    h->addStretch();
    g->wiersz(opis, w);
  };
  data(" od ", LabelOd, dataOd, daty);
  data(" do ", LabelDo, dataDo, daty);
  data("Wprowadź datę realizacji przelewów przez program bankowy ", LabelRealizacja, dataRealizacji,
       daty);
  v->addWidget(daty);
  for (auto [rodzaj, napis] : kPrzyciski) {
    auto* b = new QPushButton(ui::qs(napis), panel);
    // A structured binding cannot be captured by a lambda before C++20, so the code is copied into
    // an ordinary string that the click handler then owns.
    const std::string r = rodzaj;
    connect(b, &QPushButton::clicked, this, [this, r] { wypelnijBazeInformacjamiOPrzelewach(r); });
    v->addWidget(b);
  }
  ProgressBar1 = new QProgressBar(panel);
  ProgressBar1->setVisible(false);
  v->addWidget(ProgressBar1);
  v->addStretch();
  setDetailPanel(panel);

  PanelKwota = new QLabel(this);
  PanelKwota->setObjectName("Kwota");
  PanelKwota->setFrameShape(QFrame::Panel);
  PanelKwota->setMinimumWidth(160);
  PanelKwota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  commandRow()->addWidget(PanelKwota);
  addCommand("KlawPopraw", "Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć bieżący rekord?"); });
  // The total is computed after the refresh, so that it no longer counts the deleted row.
  afterDelete = [this](db::DataSet& t) {
    t.refresh();
    ObliczSumeKwotNaPrzelewach();
  };
  addCommand(
      "KlawElektroniczny", "Przelew elektroniczny", ui::icons::kNew,
      [this] { KlawPrzelewElektronicznyClick(); }, 0, false);
  addExitCommand();

  // The employee and account labels are plain QLabels with no data binding of their own. These
  // links supply pokazPracownika and pokazKonto as the callbacks for the two data sources.
  link_ = std::make_unique<ui::FieldLink>([this] { pokazPracownika(); });
  link_->bind(&BazyPlatnosci->dsLpPrzelew, "NAZWISKO");
  linkKonta_ = std::make_unique<ui::FieldLink>([this] { pokazKonto(); });
  linkKonta_->bind(&BazyKsiega->dsBazaBank, "KONTO2");
  // The amount starts locked; KlawPoprawClick is the one place that unlocks it.
  zablokujKwote(true);
  pokazDaty();
  pokazPracownika();
  pokazKonto();
}

TDefinicjaPrzelewu_ListyPlacUmowy::~TDefinicjaPrzelewu_ListyPlacUmowy() = default;

// The total is recomputed on each activation, after the base class has done its part, and the
// focus ends in the grid.
void TDefinicjaPrzelewu_ListyPlacUmowy::formActivate() {
  ui::GridForm::formActivate();
  ObliczSumeKwotNaPrzelewach();
}

void TDefinicjaPrzelewu_ListyPlacUmowy::pokazDaty() {
  LabelOd->setText(ui::qs(dataOd.toString()));
  LabelDo->setText(ui::qs(dataDo.toString()));
  LabelRealizacja->setText(ui::qs(dataRealizacji.toString()));
}

// d is one of the form's three date members and changes just when the calendar is closed with
// mrOk. Without a calendar window the date stays as it was.
void TDefinicjaPrzelewu_ListyPlacUmowy::wybierzDate(core::Date& d) {
  if (Szukaj_Kalendarz) {
    Szukaj_Kalendarz->ustawDate(d);
    if (Szukaj_Kalendarz->showModal() == ui::mrOk) d = Szukaj_Kalendarz->podajDate();
  }
  pokazDaty();
}

void TDefinicjaPrzelewu_ListyPlacUmowy::pokazPracownika() {
  db::Table& t = lpPrzelew();
  if (!t.active() || t.isEmpty()) {
    PanelPracownik->clear();
    return;
  }
  // The label shows rich text, so field values are escaped; a "<" or "&" in a name or address
  // would otherwise be read as markup.
  auto f = [&t](const char* p) {
    return ui::ss(ui::qs(t.fieldByName(p).asString()).toHtmlEscaped());
  };
  PanelPracownik->setText(ui::qs(f("NAZWISKO") + " " + f("PIERWSZEIM") + "<br>" + f("BIORKODPOC") +
                                 " " + f("BIORMIEJSC") + "<br>" + f("BIORCULICA") + " " +
                                 f("BIORNRDOMU") + " / " + f("BIORCLOKAL") + "<br>" +
                                 f("BIORKONTO0") + " " + f("BIORKONTO1") + " " + f("BIORKONTO2")));
}

void TDefinicjaPrzelewu_ListyPlacUmowy::pokazKonto() {
  db::Table& b = BazyKsiega->bBazaBank;
  if (!b.active() || b.isEmpty()) {
    LabelKonto->clear();
    return;
  }
  LabelKonto->setText(ui::qs(b.fieldByName("KONTO0").asString() + " " +
                             b.fieldByName("KONTO1").asString() + " " +
                             b.fieldByName("KONTO2").asString()));
  // Brings the list in line with the table's current row. Setting the index from code does not
  // emit activated, so the handler that locates the bank is not run again. A name missing from the
  // list leaves the shown choice unchanged.
  const int i = DBLookupComboBox1->findText(ui::qs(b.fieldByName("NAZWABANKU").asString()));
  if (i >= 0) DBLookupComboBox1->setCurrentIndex(i);
}

// Locking also takes away the focus policy, so neither Tab nor a click can enter the field, and
// the window's background colour marks it as inactive.
void TDefinicjaPrzelewu_ListyPlacUmowy::zablokujKwote(bool zablokuj) {
  EditKwota->setReadOnly(zablokuj);
  EditKwota->setFocusPolicy(zablokuj ? Qt::NoFocus : Qt::StrongFocus);
  EditKwota->setStyleSheet(zablokuj ? "background: palette(window);" : "");
}

// Besides showing the total this moves the focus to the grid, which callers such as formActivate
// rely on.
void TDefinicjaPrzelewu_ListyPlacUmowy::ObliczSumeKwotNaPrzelewach() {
  PanelKwota->setText(
      ui::qs(core::formatFloat("### ### ##0.00", sumaKwotNaPrzelewach(lpPrzelew())) + " "));
  grid()->setFocus();
}

// Answering no skips the gathering but still runs the closing steps. A database error ends the
// gathering with a message, while transfers that could not be added are reported one by one
// afterwards.
void TDefinicjaPrzelewu_ListyPlacUmowy::wypelnijBazeInformacjamiOPrzelewach(
    const std::string& rodzaj) {
  if (ui::ask("Czy przygotować polecenia płatnicze od wynagrodzeń\nza okres od " +
                  dataOd.toString() + " do " + dataDo.toString() + " ?",
              ui::mrYes, kTytulPytan) == ui::mrYes) {
    db::Table& zrodlo = BazyLista->bBazaPomoc;
    const std::string rok = MKsiega().okresRoboczy.yearText();
    try {
      OtwartaTabela biorcy(BazyLista->bBiorca);
      // The helper table may still be open on a different file, so it is closed before its folder,
      // name and index are changed.
      if (zrodlo.active()) zrodlo.close();
      zrodlo.setFolder(BazyKsiega->bKonfig.folder());
      // With 2024 as the working year, payroll kinds read LPMC2024.dBF and the others
      // UMMC2024.dBF. The year comes from the working period and not from dataOd or dataDo.
      zrodlo.setTableName((zListyPlac(rodzaj) ? "LPMC" : "UMMC") + rok + ".dBF");
      zrodlo.setIndexName("");
      OtwartaTabela z(zrodlo);
      ProgressBar1->setVisible(true);
      // The leading :: is needed because this method hides the free function of the same name. The
      // callback sets the maximum along with the value, since the number of rows is not known here
      // beforehand.
      const WynikZbierania w = ::wypelnijBazeInformacjamiOPrzelewach(
          zrodlo, BazyLista->bBiorca, lpPrzelew(), rodzaj, dataOd, dataDo, [this](int n, int ile) {
            ProgressBar1->setMaximum(ile);
            ProgressBar1->setValue(n);
          });
      for (const std::string& nazwisko : w.bledy)
        ui::info("Błąd w dopisaniu przelewu dla:  " + nazwisko);
    } catch (const db::Error& e) {
      ui::showError(e);
    }
    // Refreshed after an error as well, because some transfers may have been added before it
    // occurred.
    lpPrzelew().refresh();
  }
  ObliczSumeKwotNaPrzelewach();
  ProgressBar1->setVisible(false);
  grid()->setFocus();
}

// Opens the current row's amount for correction. If the row cannot be put into edit state, the
// field is locked again, so an unlocked field goes with a row being edited.
void TDefinicjaPrzelewu_ListyPlacUmowy::KlawPoprawClick() {
  db::Table& t = lpPrzelew();
  if (!t.active() || t.isEmpty()) return;
  zablokujKwote(false);
  try {
    t.edit();
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
    zablokujKwote(true);
    return;
  }
  EditKwota->setFocus();
}

// Ends a correction started by KlawPoprawClick. Enter posts the row and moves the focus to the
// grid; that raises FocusOut, which then finds the table back in Browse state, has nothing to
// cancel, locks the field and renews the total.
bool TDefinicjaPrzelewu_ListyPlacUmowy::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditKwota) {
    db::Table& t = lpPrzelew();
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
          t.state() != db::DataSetState::Browse) {
        try {
          t.post();
        } catch (const db::Error& e) {
          // Cancelled before the message appears, so the row is no longer being edited when the
          // message takes the focus.
          t.cancel();
          ui::showRowError(e, t);
        }
        grid()->setFocus();
        // The key counts as handled, so the edit field does not process Enter a second time.
        return true;
      }
    }
    if (event->type() == QEvent::FocusOut) {
      zablokujKwote(true);
      // An amount not confirmed with Enter is dropped.
      if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
      ObliczSumeKwotNaPrzelewach();
    }
  }
  return ui::GridForm::eventFilter(watched, event);
}

void TDefinicjaPrzelewu_ListyPlacUmowy::KlawPrzelewElektronicznyClick() {
  if (ui::ask("Czy na podstawie informacji zawartych w tabeli przygotować polecenia płatnicze w "
              "postaci pliku, skąd będzie można je pobrać do programu bankowego ?",
              ui::mrYes, kTytulPytan) != ui::mrYes)
    return;
  db::Table& b = BazyKsiega->bBazaBank;
  // The order of the tests matters: the account settings are read from the bank row just when the
  // table is open and has one.
  if (!b.active() || b.isEmpty() || !ustawieniaPlikuPoprawne(kontoFirmy(b))) {
    ui::info(kSprawdzUstawieniaPrzelewow);
    return;
  }
  zakladaniePlikuNaPrzelewElektroniczny();
}

void TDefinicjaPrzelewu_ListyPlacUmowy::zakladaniePlikuNaPrzelewElektroniczny() {
  db::Table& t = lpPrzelew();
  std::vector<PrzelewWynagrodzenia> przelewy;
  // The loop moves the table's current row, so the user's place is kept and restored. An empty
  // bookmark is not used.
  const db::Bookmark miejsce = t.bookmark();
  for (t.first(); !t.eof(); t.next()) przelewy.push_back(przelewWynagrodzenia(t));
  if (miejsce) t.gotoBookmark(miejsce);
  KontoFirmy konto = kontoFirmy(BazyKsiega->bBazaBank);
  // The chosen path goes into the local konto, after the stored path has served as the dialog's
  // proposal. An empty result ends the work with no file written.
  konto.sciezka = ui::saveFileName(kTytulPlikuPrzelewow, konto.sciezka, {}, false);
  if (konto.sciezka.empty()) return;
  // The writer puts its questions through the callback, which keeps dialogs out of it, and an
  // empty komunikat means there is nothing to tell the user.
  const WynikZapisu w = zapiszPlikWynagrodzen(
      konto, przelewy, dataRealizacji,
      [](const std::string& p) { return ui::ask(p, ui::mrYes, kTytulPytan); });
  if (!w.komunikat.empty()) ui::info(w.komunikat);
  grid()->setFocus();
}
