/*
 * Runs the window of multi-year contracts: it builds the grid, the detail panel and the print bar
 * over one shared table and acts on the row the cursor stands on. Creating, editing and showing
 * all pass through pokazEdytor, which takes a mode number in and posts or cancels the row on the
 * way out. Entering rates and issuing bills are modes of the window itself: zablokuj freezes the
 * grid and the other commands, and odblokuj must follow to release them. The printing commands
 * share the printer or picture choice and leave the names of saved pictures in zapisanePliki.
 */
#include "contracts/zK_gKilk.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/xK_sKale.h"
#include "contracts/dokumenty_umow.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/umowy_kilkuletnie.h"
#include "contracts/zK_dKilk.h"
#include "contracts/zK_eKilk.h"
#include "contracts/zapis_umowy.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/wiersz_wazny.h"
#include "data/znaki.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/forms/wait_cursor.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

const char* const kCaption =
    " ::..  Tabela wystawionych  \"Umów zlecenia, o Dzieło \" na okresy dłuższe niż rok "
    "podatkowy  ( umowy kilkuletnie )  ..::";
const char* const kBrakZleceniobiorcy =
    "Brak zleceniobiorcy w tabeli pracowników! Sprawdź ustawienia \"widoczności\" ...";

// Handlers fetch the table through here instead of keeping a pointer, so they all move and edit
// the same cursor. BazyUmowy must already exist, as it is dereferenced unchecked.
db::Table& kilkaLat() {
  return BazyUmowy->bKilkaLat;
}

std::string przytnij(const std::string& t) {
  return core::trim(t);
}

// Does nothing on a closed table or one in Browse state, so error paths can call it without
// knowing whether an edit had begun or was already posted.
void anuluj(db::DataSet& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

ui::GridFormDescription opisGKilk() {
  ui::GridFormDescription d;
  d.caption = kCaption;
  d.source = &BazyUmowy->dsKilkaLat;
  d.columns = {{"ZNAKPOMOC", " ", 18},
               {"LPTYPLISTY", "  ", 26},
               {"DATAUMOWY", "Data umowy", 80},
               {"UMNRUMOWY", "Numer", 50},
               {"UMNRUMOPIS", "umowy", 90},
               {"KWOTAUMOWY", "Kwota z umowy", 90},
               {"NAZWISKOIM", "Nazwisko", 180},
               {"NRPRACOWNI", "Nr prac.", 55},
               {"KOMORKAORG", "Komórka", 55},
               {"DATARACHUN", "Data rachunku", 85},
               {"OD_KIEDYUM", "Początek umowy", 90},
               {"DO_KIEDYUM", "Koniec umowy", 90},
               {"CZYAKTYWNA", "aktywna", 50},
               {"LISTA004M4", "Kwota umowy", 90}};
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"Nazwisko"};
  d.searchLength = 20;
  return d;
}

struct RodzajKilkaLat {
  const char* rodzaj;
  const char* tytul;
};
// The order here is the order of the rows on the panel. The code must stay two characters long,
// because it becomes the end of the button's name and KlawNowaClick cuts exactly two characters
// back out of it.
const RodzajKilkaLat kRodzaje[] = {{"U1", "Wystawianie umowy zlecenia "},
                                   {"D1", "Wystawianie umowy o dzieło "},
                                   {"A1", "Wystawianie umowy o dzieło ( autorska )"},
                                   {"M1", "Wystawianie umowy o dzieło ( menedżerska )"},
                                   {"B1", "Wystawianie umowy o dzieło ( ryczałtowa )"}};

}  // namespace

TUmowyZleceniaDzielo_TabelaKilkaLat::TUmowyZleceniaDzielo_TabelaKilkaLat(QWidget* rodzic)
    : ui::GridForm(opisGKilk(), rodzic) {
  setObjectName("TUmowyZleceniaDzielo_TabelaKilkaLat");
  // A row matches by a fragment of the surname or by the complete employee number. Numbers are
  // compared as whole text after trimming, so " 12 " finds number 12 but neither 120 nor, when
  // typed as "012", number 12.
  pattern().setMatcher([](db::DataSet& t, const std::string& tekst) {
    return zawieraTekst(tekst, t.fieldByName("Nazwisko").asString()) ||
           std::to_string(t.fieldByName("NrPracowni").asInteger()) == przytnij(tekst);
  });
  setDetailPanel(panelSzczegolow());
  addBar(pasekWydruku());
  addCommand(
      "KlawPokaz", "Pokaż", "", [this] { KlawPokazClick(); }, Qt::Key_F3);
  addCommand(
      "KlawPopraw", "-Popraw", "", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addDeleteCommand([](db::DataSet& t) {
    return "Czy usunąć dokument dla  \"" + przytnij(t.fieldByName("NazwiskoIm").asString()) +
           "\" ?";
  });
  // The table is read again after a deletion, so the grid and the detail labels follow the row
  // that is current now.
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addCommand("KlawPowtorz", "Powtórz", "", [this] { KlawPowtorzClick(); });
  addCommand(
      "KlawIndeks", "Indeks", "", [this] { KlawIndeksClick(); }, 0, false);
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

QWidget* TUmowyZleceniaDzielo_TabelaKilkaLat::panelSzczegolow() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel2");
  auto* pion = new QVBoxLayout(panel);
  pion->setContentsMargins(2, 2, 2, 2);
  pion->setSpacing(3);
  auto* dane = new QFormLayout();
  db::DataSource* u = &BazyUmowy->dsKilkaLat;
  // Adds a label that follows the current row. An empty caption gives the text the full width of
  // the form instead of a captioned row.
  auto pole = [&](const char* podpis, const char* nazwa, const char* p) {
    auto* l = new ui::DBLabel(panel);
    l->setObjectName(nazwa);
    l->setWordWrap(true);
    l->bind(u, p);
    if (*podpis)
      dane->addRow(qs(podpis), l);
    else
      dane->addRow(l);
  };
  pole("", "DBTextNazwisko", "NazwiskoIm");
  pole("", "DBTextAdres", "AdresMiesz");
  auto* numer = new ui::DBLabel(panel);
  // The label is bound to one field but prints two: number "7" with description "UZ/2024" shows as
  // "7 UZ/2024".
  numer->textOf = [](db::DataSet& t) {
    return przytnij(t.fieldByName("UmNrUmowy").asString()) + " " +
           przytnij(t.fieldByName("UmNrUmOpis").asString());
  };
  numer->bind(u, "UmNrUmowy");
  dane->addRow(qs("Numer umowy  "), numer);
  pole("Kwota brutto z umowy ", "DBTextKwota", "KwotaUmowy");
  pole("Data wystawienia rachunku ", "DBTextDataRachunku", "DataRachun");
  pole("Data wypłaty rachunku ", "DBTextDataWyplaty", "DataWypla");
  pion->addLayout(dane);

  // The hourly rates, premium and commission the bills are computed from.
  panelStawek_ = new QGroupBox(panel);
  panelStawek_->setObjectName("PanelStawek");
  auto* s = new QGridLayout(panelStawek_);
  s->setContentsMargins(4, 2, 4, 2);
  s->setVerticalSpacing(2);
  s->addWidget(new QLabel(qs("Stawka ( netto )")), 0, 0, 1, 2);
  s->addWidget(new QLabel(qs("Liczba godzin")), 0, 2, 1, 2);
  s->addWidget(new QLabel(qs(" Wynagrodzenie")), 0, 3, 1, 2, Qt::AlignRight);
  // Makes a box that starts disabled and carries its field's name as the object name, which
  // KlawDobrzeClick later reads back as the field to recompute. With `wpis` true the box joins
  // stawki_, whose order of creation is also the order in which Enter moves; with false it only
  // displays a result.
  auto pudelko = [&](const std::string& p, int dlugosc, bool wpis = true) {
    auto* e = new ui::DBEdit(panelStawek_);
    e->bind(u, p);
    e->setObjectName(qs(p));
    e->setMaxLength(dlugosc);
    e->setFixedWidth(64);
    e->setEnabled(false);
    if (wpis) {
      stawki_.push_back(e);
      const std::string nazwa = p;
      connect(e, &QLineEdit::editingFinished, this, [this, nazwa] {
        // Qt sends editingFinished when a box merely loses focus, so outside the entry mode the
        // signal must not reach a row that is not being edited.
        if (!wpisStawek_) return;
        try {
          umowy::przeliczStawkeKilkaLat(kilkaLat(), nazwa);
        } catch (const db::Error& e) {
          ui::showError(e);
        }
      });
      // Enter moves on in the order of the boxes, then to the button.
      connect(e, &QLineEdit::returnPressed, this, [this, e] {
        // The box looks itself up when Enter is pressed, since stawki_ is still growing while the
        // handlers are being connected. The last box passes the focus to KlawDobrze, which is
        // created only after the boxes.
        const auto it = std::find(stawki_.begin(), stawki_.end(), e);
        if (it != stawki_.end() && it + 1 != stawki_.end())
          (*(it + 1))->setFocus();
        else if (KlawDobrze)
          KlawDobrze->setFocus();
      });
    } else {
      e->setFieldReadOnly(true);
    }
    return e;
  };
  // `para` is both the grid row and the last digit of the field names: 1 gives Lista001M7 and
  // Lista001M8 to type in and Lista001M4 as the read-only result.
  for (int para = 1; para <= 2; ++para) {
    const std::string n = "Lista00" + std::to_string(para);
    s->addWidget(pudelko(n + "M7", 10), para, 0);
    s->addWidget(new QLabel(qs("[ zł / godz.] ")), para, 1);
    s->addWidget(pudelko(n + "M8", 5), para, 2);
    s->addWidget(new QLabel(qs(" ( netto ) = ")), para, 3);
    s->addWidget(pudelko(n + "M4", 12, false), para, 4);
  }
  s->addWidget(new QLabel(qs("Premia ( brutto )")), 3, 0, 1, 2);
  s->addWidget(pudelko("Lista004M4", 10), 3, 2);
  s->addWidget(new QLabel(qs("Prowizja (brutto )")), 4, 0, 1, 2);
  s->addWidget(pudelko("Lista005M4", 10), 4, 2);
  KlawDobrze = new QPushButton(qs("Wprowadź dane do rachunku"), panelStawek_);
  KlawDobrze->setObjectName("KlawDobrze");
  connect(KlawDobrze, &QPushButton::clicked, this, [this] { KlawDobrzeClick(); });
  s->addWidget(KlawDobrze, 5, 0, 1, 5);
  pion->addWidget(panelStawek_);

  KlawWystawUmowy = new QPushButton(qs("Wystaw rachunki do umów zaznaczonych w tabeli"), panel);
  KlawWystawUmowy->setObjectName("KlawWystawUmowy");
  connect(KlawWystawUmowy, &QPushButton::clicked, this, [this] { KlawWystawUmowyClick(); });
  pion->addWidget(KlawWystawUmowy);

  PanelRachunku = new QGroupBox(panel);
  PanelRachunku->setObjectName("PanelRachunku");
  auto* r = new QGridLayout(PanelRachunku);
  r->setContentsMargins(4, 2, 4, 2);
  // Builds one row of the bill panel: caption, masked date and a calendar button. `pole` is a
  // reference to the form's own pointer, so the new box is stored in MaskEdit1 or MaskEdit2 for
  // the other handlers.
  auto dataZKalendarzem = [&](int wiersz, const char* podpis, QLineEdit*& pole, const char* nazwa) {
    r->addWidget(new QLabel(qs(podpis)), wiersz, 0);
    pole = new QLineEdit(PanelRachunku);
    pole->setObjectName(nazwa);
    // With an input mask Qt keeps the separators in the text, so an untouched box reads "--" and
    // not an empty string. Code that parses it has to expect that.
    pole->setInputMask("99-99-9999");
    pole->setFixedWidth(90);
    r->addWidget(pole, wiersz, 1);
    auto* k = new QPushButton(qs("..."), PanelRachunku);
    k->setFixedWidth(28);
    // The pointer is copied because `pole` refers to a parameter of this helper, which is gone by
    // the time the button is clicked.
    QLineEdit* p = pole;
    connect(k, &QPushButton::clicked, this, [this, p] {
      core::Date d;
      try {
        d = core::Date::parse(p->text().toStdString());
      } catch (const std::exception&) {
        // Sound fallback: a date not yet whole opens the calendar on the proposed day.
      }
      // Covers both a text that failed to parse and one that parsed to an empty date.
      if (d.isEmpty()) d = MKsiega().dataPodpowiadana;
      core::Date wybrana;
      if (pokazKalendarz(d, wybrana, this) == ui::mrOk) p->setText(qs(wybrana.toString()));
    });
    r->addWidget(k, wiersz, 2);
  };
  dataZKalendarzem(0, "Data wystawienia rachunku : ", MaskEdit1, "MaskEdit1");
  dataZKalendarzem(1, "Data wypłaty rachunku : ", MaskEdit2, "MaskEdit2");
  auto* rozpocznij = new QPushButton(qs("Rozpocznij wystawianie"), PanelRachunku);
  rozpocznij->setObjectName("KlawRozpocznij");
  connect(rozpocznij, &QPushButton::clicked, this, [this] { KlawRozpocznijClick(); });
  auto* rezygnuj = new QPushButton(qs("Rezygnuj"), PanelRachunku);
  rezygnuj->setObjectName("KlawRezygnuj");
  connect(rezygnuj, &QPushButton::clicked, this, [this] { KlawRezygnujClick(); });
  r->addWidget(rozpocznij, 2, 0);
  r->addWidget(rezygnuj, 2, 1, 1, 2);
  // The panel and KlawWystawUmowy take turns: KlawWystawUmowyClick shows the panel and hides the
  // button, KlawRezygnujClick swaps them back.
  PanelRachunku->setVisible(false);
  pion->addWidget(PanelRachunku);

  auto* rodzaje = new QGridLayout();
  rodzaje->setVerticalSpacing(1);
  int n = 0;
  for (const RodzajKilkaLat& k : kRodzaje) {
    auto* l = new QLabel(qs(k.tytul), panel);
    l->setWordWrap(true);
    // The name carries the kind to the click handler, for example "KlawNowaD1" for D1.
    const std::string nazwa = std::string("KlawNowa") + k.rodzaj;
    auto* b = new QPushButton(qs("nowa umowa "), panel);
    b->setObjectName(qs(nazwa));
    connect(b, &QPushButton::clicked, this, [this, nazwa] { KlawNowaClick(nazwa); });
    nowe_.push_back(b);
    rodzaje->addWidget(l, n, 0);
    rodzaje->addWidget(b, n, 1);
    ++n;
  }
  pion->addLayout(rodzaje);
  pion->addStretch();
  panel->setFixedWidth(380);
  return panel;
}

QWidget* TUmowyZleceniaDzielo_TabelaKilkaLat::pasekWydruku() {
  auto* pasek = new QWidget(this);
  auto* uklad = new QHBoxLayout(pasek);
  uklad->setContentsMargins(0, 0, 0, 0);
  // The object name given here is the key by which zablokuj and odblokuj find the button, so a
  // renamed or added button has to be changed in both of their lists too.
  auto przycisk = [&](const char* nazwa, const char* napis, std::function<void()> akcja) {
    auto* k = new QPushButton(qs(napis), pasek);
    k->setObjectName(nazwa);
    connect(k, &QPushButton::clicked, this, akcja);
    uklad->addWidget(k);
    return k;
  };
  przycisk("KlawDruk", "Wydruk", [this] { KlawDrukClick(); });
  drukCzyGrafika = new QButtonGroup(pasek);
  const char* const cele[] = {"drukarka", "p.graficzny"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(qs(cele[i]), pasek);
    // The index becomes the button's id: 0 is the printer, 1 the picture file. Both printing
    // commands test checkedId() against 1.
    drukCzyGrafika->addButton(r, i);
    uklad->addWidget(r);
  }
  drukCzyGrafika->button(0)->setChecked(true);
  przycisk("KlawZestawienie", " Zestawienie", [this] { KlawZestawienieClick(); });
  uklad->addSpacing(12);
  przycisk("KlawPojedynczo", "Zaznacz / & Odznacz ", [this] { KlawPojedynczoClick(); });
  przycisk("KlawZaznacz", "Zaznacz", [this] { KlawZaznaczClick(1); });
  przycisk("KlawOdznacz", "Odznacz", [this] { KlawZaznaczClick(0); });
  uklad->addStretch();
  return pasek;
}

// Opens the person search only for `wybor` 1; any other value counts as a choice already made and
// returns true. False means the user left the window without accepting, and the callers then stop.
bool TUmowyZleceniaDzielo_TabelaKilkaLat::WybierzZleceniobiorce(int wybor) {
  if (wybor != 1) return true;
  TSzukaj_Pracownikow okno;
  okno.RadioGroup1Tag = 4;
  return okno.showModal() == ui::mrOk;
}

// Moves the person table to the contractor of the current contract, matched by employee number. It
// reports a missing person and a table error itself, so callers only need to return on false.
// Editing, showing and printing call it first, because they work with the person row it leaves
// current.
bool TUmowyZleceniaDzielo_TabelaKilkaLat::znajdzZleceniobiorce() {
  db::Table& b = BazyLista->bBiorca;
  bool jest = false;
  try {
    b.first();
    jest = b.active() &&
           b.locate("NrPracowni", {db::Value(kilkaLat().fieldByName("NrPracowni").asInteger())});
  } catch (const db::Error& e) {
    ui::showError(e);
    return false;
  }
  if (!jest) ui::info(kBrakZleceniobiorcy);
  return jest;
}

// Opens the editor in mode 6 (new), 7 (edit) or 9 (show). The mode travels as the form's modal
// result, so it must be set before showModal, which then returns the user's answer in its place.
// Only an accepted 6 or 7 is posted here; a closed editor, or mode 9 whatever its answer, ends in
// anuluj so that the table is not left in an edit.
void TUmowyZleceniaDzielo_TabelaKilkaLat::pokazEdytor(const std::string& rodzaj, int tryb) {
  db::Table& k = kilkaLat();
  try {
    TOknoEdycji_UmowaKilkaLat okno(rodzaj);
    okno.setModalResult(tryb);
    // For showing, whole pages are disabled, which also disables every control placed on them, and
    // the confirm button is switched off separately.
    if (tryb == 9) {
      for (int i = 0; i < okno.pages()->count(); ++i) okno.pages()->widget(i)->setEnabled(false);
      if (okno.KlawZatwierdz) okno.KlawZatwierdz->setEnabled(false);
    }
    const int wynik = okno.showModal();
    if (tryb != 9 && wynik == ui::mrOk) {
      // The running number is written only to a new contract, just before posting; an edited one
      // keeps the number it has.
      if (tryb == 6) k.fieldByName("LpNrReczny").setAsString(std::to_string(nastepnyNumerReczny));
      k.post();
    } else {
      anuluj(k);
    }
  } catch (const db::Error& e) {
    // The cancel comes before the message, so the row is already released while the user is
    // reading.
    anuluj(k);
    if (tryb == 6)
      ui::info("Nie udało się dopisać nowej umowy!   " + ui::errorText(e));
    else if (tryb == 7)
      ui::showRowError(e, k);
  } catch (const std::exception& e) {
    anuluj(k);
    if (tryb == 7) ui::showFailure(e, "Błąd przygotowania: \"Poprawianie umowy\"");
    if (tryb == 6)
      ui::showFailure(e, "Nie udało się przygotować nowej umowy!   Powtórz za chwilę ...");
  }
  grid()->setFocus();
}

// Expects a name made of "KlawNowa" and a two-letter kind; "KlawNowaA1" yields "A1". The prefix is
// skipped by length and not compared.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawNowaClick(const std::string& nazwaPrzycisku) {
  if (!WybierzZleceniobiorce(1)) return;
  const std::string rodzaj = nazwaPrzycisku.substr(std::string("KlawNowa").size(), 2);
  try {
    // The next number is taken before the editor opens: if the largest is 41, the member holds 42
    // until pokazEdytor writes it. If the numbers cannot be read, no editor is shown.
    nastepnyNumerReczny = umowy::najwiekszyNumerReczny(kilkaLat()) + 1;
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  pokazEdytor(rodzaj, 6);
}

// Ignores the click when the table is empty or the row's type has no matching kind of bill.
// Emptiness is tested first, so no field is read without a row.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawPoprawClick() {
  db::Table& k = kilkaLat();
  if (k.isEmpty() ||
      umowy::rodzajRachunkuKilkaLat(przytnij(k.fieldByName("LpTypListy").asString())).empty())
    return;
  if (!znajdzZleceniobiorce()) return;
  pokazEdytor(przytnij(k.fieldByName("LpTypListy").asString()), 7);
}

// Applies the same conditions as KlawPoprawClick, but mode 9 means nothing is posted.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawPokazClick() {
  db::Table& k = kilkaLat();
  if (k.isEmpty() ||
      umowy::rodzajRachunkuKilkaLat(przytnij(k.fieldByName("LpTypListy").asString())).empty())
    return;
  if (!znajdzZleceniobiorce()) return;
  pokazEdytor(przytnij(k.fieldByName("LpTypListy").asString()), 9);
}

// Repeats the current contract for another person chosen in the search window. The counter's table
// is borrowed: it is opened if needed and closed again only if it was closed before.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawPowtorzClick() {
  db::Table& k = kilkaLat();
  if (k.isEmpty() || !WybierzZleceniobiorce(1)) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  const bool byla = konfig.active();
  bool dostepna = byla;
  if (!byla) {
    try {
      konfig.open();
      dostepna = true;
    } catch (const db::Error&) {
      // Reported: the command says the counter's table could not be opened.
    }
  }
  umowy::WynikPowtorzenia w;
  try {
    // A null pointer tells the routine that the counter's table is unavailable; the repetition is
    // still attempted.
    w = umowy::powtorzUmoweKilkaLat(k, BazyLista->bBiorca, dostepna ? &konfig : nullptr);
  } catch (const db::Error&) {
    // Reported: the contract is not added, and the command says so.
  }
  if (!byla && konfig.active()) konfig.close();
  // The counter message is held back when its table was open and the contract was not added,
  // because the message below then tells the user what matters.
  if (w.bladLicznika && (!dostepna || w.dodana))
    ui::info("Błąd otwarcia:  " + konfig.tableName() + "   Spróbuj za chwilę ...");
  if (!w.dodana) ui::info("Problem z dopisaniem nowego dokumentu!   Sprawdź ...");
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawIndeksClick() {
  db::Table& k = kilkaLat();
  const std::string teraz = k.indexName();
  // Each click moves one step round the circle: no index, IDataUmowy, INazwisko, then no index
  // again. An unknown index name also leads back to no index.
  k.setIndexName(teraz.empty() ? "IDataUmowy" : teraz == "IDataUmowy" ? "INazwisko" : "");
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawPojedynczoClick() {
  umowy::przelaczZnakKilkaLat(kilkaLat());
  grid()->setFocus();
}

// Marks the active contracts for `tag` 1 and clears the marks for 0.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawZaznaczClick(int tag) {
  try {
    // Declared inside the try block so that the wait cursor is gone before the handler shows an
    // error.
    const ui::WaitCursor czekaj;
    umowy::zaznaczAktywne(kilkaLat(), tag == 1);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  grid()->setFocus();
}

// Freezes the window so that the current row cannot be changed from the grid while a mode is
// running. With `wpisStawek` true the rates panel stays usable, since the rates are being typed
// there; with false it is locked as well. A name that finds no button is skipped.
void TUmowyZleceniaDzielo_TabelaKilkaLat::zablokuj(bool wpisStawek) {
  grid()->setEnabled(false);
  for (QPushButton* b : nowe_) b->setEnabled(false);
  for (const char* n :
       {"KlawPokaz", "KlawPopraw", "KlawUsun", "KlawPowtorz", "KlawIndeks", "KlawExit", "KlawDruk",
        "KlawZestawienie", "KlawPojedynczo", "KlawZaznacz", "KlawOdznacz"})
    if (QPushButton* b = findChild<QPushButton*>(n)) b->setEnabled(false);
  KlawWystawUmowy->setEnabled(false);
  if (!wpisStawek) panelStawek_->setEnabled(false);
}

// Enables everything zablokuj can disable, whichever mode was running, so it must be called only
// once the mode has ended.
void TUmowyZleceniaDzielo_TabelaKilkaLat::odblokuj() {
  grid()->setEnabled(true);
  for (QPushButton* b : nowe_) b->setEnabled(true);
  for (const char* n :
       {"KlawPokaz", "KlawPopraw", "KlawUsun", "KlawPowtorz", "KlawIndeks", "KlawExit", "KlawDruk",
        "KlawZestawienie", "KlawPojedynczo", "KlawZaznacz", "KlawOdznacz"})
    if (QPushButton* b = findChild<QPushButton*>(n)) b->setEnabled(true);
  KlawWystawUmowy->setEnabled(true);
  panelStawek_->setEnabled(true);
  grid()->setFocus();
}

// One button serves both ends of the rate entry, and wpisStawek_ tells which press this is. The
// first puts the row in edit and opens the boxes; the second recomputes, posts and locks them
// again.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawDobrzeClick() {
  db::Table& k = kilkaLat();
  if (!wpisStawek_) {
    if (k.isEmpty()) return;
    try {
      // The edit is requested before anything on screen changes, so a refused edit leaves the
      // window as it was.
      k.edit();
    } catch (const db::Error& e) {
      ui::showRowError(e, k);
      return;
    }
    wpisStawek_ = true;
    zablokuj(true);
    for (ui::DBEdit* e : stawki_) {
      e->setEnabled(true);
      e->setStyleSheet("background: white;");
    }
    KlawDobrze->setText(qs("Zatwierdź"));
    KlawDobrze->setFocus();
    return;
  }
  try {
    // Every rate box is recomputed from its field name once more, so the posted amounts do not
    // depend on which boxes the user happened to leave.
    for (ui::DBEdit* e : stawki_) umowy::przeliczStawkeKilkaLat(k, e->objectName().toStdString());
    k.post();
  } catch (const db::Error& e) {
    ui::showRowError(e, k);
    // The mode stays on after a failed post: the boxes remain open and the user can correct the
    // values and confirm again.
    return;
  }
  // Cleared before the boxes are disabled, because disabling a focused box can send
  // editingFinished, and the posted row must not be recomputed then.
  wpisStawek_ = false;
  for (ui::DBEdit* e : stawki_) {
    e->setEnabled(false);
    e->setStyleSheet({});
  }
  KlawDobrze->setText(qs("Wprowadź dane do rachunku"));
  odblokuj();
}

// Starts the bill mode with the rates panel locked too. Both dates are proposed as the last day of
// the working period, so for February 2023 each box shows 28-02-2023.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawWystawUmowyClick() {
  zablokuj(false);
  KlawWystawUmowy->setVisible(false);
  PanelRachunku->setVisible(true);
  const core::Date koniec = MKsiega().okresRoboczy.lastDay();
  MaskEdit1->setText(qs(koniec.toString()));
  MaskEdit2->setText(qs(koniec.toString()));
}

// Ends the bill mode. It serves the cancel button as well as the end of a run, so it must not
// assume that no bills were issued.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawRezygnujClick() {
  PanelRachunku->setVisible(false);
  KlawWystawUmowy->setVisible(true);
  odblokuj();
}

// Issues the bills in a fixed order: dates, tables, tax year, rate rows, then the bills. Most
// early returns leave the panel open with the typed dates, so the user can correct them or try
// again; a missing tax year closes the mode.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawRozpocznijClick() {
  core::Date rachunek, wyplata;
  try {
    rachunek = core::Date::parse(MaskEdit1->text().toStdString());
    wyplata = core::Date::parse(MaskEdit2->text().toStdString());
  } catch (const std::exception&) {
    // Sound fallback: dates not yet whole start nothing; the user sees them as typed.
    return;
  }
  if (rachunek.isEmpty() || wyplata.isEmpty()) return;
  db::Table& u = BazyUmowy->bUmowy;
  db::Table& poddoch = BazyKsiega->bDochodowy;
  db::Table& skala = BazyKsiega->bUbSkladki;
  db::Table& minima = BazyLista->bMinimalna;
  auto blad = [](db::Table& t) {
    return "Błąd otwarcia:  " + ui::tableFileName(t) + "   Powtórz za chwilę ...";
  };
  {
    u.setIndexName("");
    ui::TableGuard tabele({{&u, blad(u)}});
    if (!tabele) return;
    if (!tabele.open(poddoch, blad(poddoch))) return;
    try {
      // The tax table follows the year of the payout, not of the bill: a bill dated 31-12-2023 and
      // paid on 05-01-2024 is taxed by the table for 2024.
      if (!umowy::ustawRokPodatkowy(poddoch, wyplata.year())) {
        ui::info("Brak tabeli z podatkiem dochodowym dla " + std::to_string(wyplata.year()) +
                 " roku!");
        KlawRezygnujClick();
        return;
      }
    } catch (const db::Error& e) {
      ui::showFailure(e, blad(poddoch));
      return;
    }
    for (db::Table* t : {&skala, &minima}) {
      if (!tabele.open(*t, blad(*t))) return;
      // No rate valid at the payout date: nothing is computed from a later row.
      std::string ostrzezenie;
      // An empty answer means the table has a usable row for the payout date. A refusal stops the
      // run before any bill is written, while a warning is only shown and the run goes on.
      const std::string odmowa = wierszStawekNaDzien(*t, t->tableName(), wyplata, ostrzezenie);
      if (!odmowa.empty()) {
        ui::info(odmowa);
        return;
      }
      if (!ostrzezenie.empty()) ui::info(ostrzezenie);
    }
    umowy::WynikRachunkow w;
    try {
      // Called only after the tax year and the rate rows have been settled, as the tables are
      // handed over for the calculation. `w` is declared outside the try so that the messages and
      // the list of contracts left out can be shown after it.
      w = umowy::wystawRachunkiKilkaLat(
          kilkaLat(), u, {poddoch, skala, minima, BazyLista->bBiorca, BazyLista->bDawca}, rachunek,
          wyplata, u.folder());
    } catch (const db::Error& e) {
      ui::showError(e);
    }
    for (const std::string& m : w.komunikaty) ui::info(m);
    const std::string pozostale = umowy::komunikatPozostawionych(w.pozostawione);
    if (!pozostale.empty()) ui::info(pozostale);
  }
  // Reached also after a failed run, so the window does not stay locked. The table guard has gone
  // out of scope by then.
  KlawRezygnujClick();
}

void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawDrukClick() {
  db::Table& k = kilkaLat();
  if (k.isEmpty() ||
      umowy::rodzajRachunkuKilkaLat(przytnij(k.fieldByName("LpTypListy").asString())).empty())
    return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  // The configuration is needed for both the printout and the picture folder, so without it
  // nothing is printed.
  if (!tabele.open(konfig, "Błąd otwarcia:  konfiguracja.    Powtórz za chwilę  ...")) return;
  if (!znajdzZleceniobiorce()) return;
  const char* const bladWydruku = "Błąd przygotowania wydruku:  \"UMOWY ZLECENIA\"!";
  // Cleared before the attempt, so a failed printout does not leave the names of an earlier one.
  zapisanePliki.clear();
  try {
    TWydrukUmowy_UmowaKilkaLat wydruk(k, BazyLista->bBiorca, konfig);
    rep::UserPrintSettings ustawienia = ustawieniaWydruku(MKsiega());
    if (drukCzyGrafika->checkedId() != 1) {
      rep::printAsSettings(wydruk.QuickRep1, ustawienia, bladWydruku, this, urzadzeniaWydruku());
      zapamietajDrukarke(ustawienia, MKsiega());
    } else {
      const rep::Document dokument = wydruk.QuickRep1.prepare();
      // Only the first page is saved as a picture. A document without pages is turned into an
      // exception, so that it ends in the same message as any other failure.
      if (dokument.pages.empty()) throw std::runtime_error("no page");
      const std::string nazwisko = przytnij(k.fieldByName("NazwiskoIm").asString());
      const std::string baza = umowy::nazwaObrazuUmowy(konfig.fieldByName("PATH4").asString(),
                                                       k.fieldByName("LpTypListy").asString(),
                                                       nazwisko, core::Date::today());
      zapisanePliki.push_back(rep::savePage(dokument.pages.front(), baza,
                                            formatGrafiki(MKsiega().formatPlikuGraficznego)));
      ui::info("Umowa \"" + nazwisko + "\" została zapisana w pliku \"" + baza + "\"");
    }
  } catch (const std::exception&) {
    ui::info(bladWydruku);
  }
  grid()->setFocus();
}

// Prints the active contracts by filtering the very table the grid shows. Errors are caught
// inside, so the lines that remove the filter and enable the controls again are reached after them
// too.
void TUmowyZleceniaDzielo_TabelaKilkaLat::KlawZestawienieClick() {
  db::Table& k = kilkaLat();
  zapisanePliki.clear();
  // Must be paired with enableControls at the end; in between, the grid does not follow the filter
  // and the printout's walk through the rows.
  k.disableControls();
  k.setFilter("CZYAKTYWNA='T'");
  k.setFiltered(true);
  try {
    k.first();
    if (!k.isEmpty()) {
      MKsiega().parametrOkna = windowTitle().toStdString();
      db::Table& konfig = BazyKsiega->bKonfig;
      ui::TableGuard tabele;
      // The result is not tested, unlike in KlawDrukClick: the listing is made without the
      // configuration as well, and pictures then get an empty folder prefix.
      tabele.open(konfig, "Błąd otwarcia:  konfiguracja.    Powtórz za chwilę  ...");
      const char* const blad = "Błąd w przygotowaniu wydruku \"ZESTAWIENIE UMÓW\"";
      try {
        TUmowyZleceniaDzielo_WydrukZestawienia wydruk(
            k, konfig, BazyLista->bDawca, MKsiega().parametrOkna,
            MKsiega().dataPodpowiadana.toString(), MKsiega().znakKwotyZero);
        rep::UserPrintSettings ustawienia = ustawieniaWydruku(MKsiega());
        if (drukCzyGrafika->checkedId() != 1) {
          rep::printAsSettings(wydruk.QuickRep1, ustawienia, blad, this, urzadzeniaWydruku());
          zapamietajDrukarke(ustawienia, MKsiega());
        } else {
          const rep::Document dokument = wydruk.QuickRep1.prepare();
          const std::string folder =
              konfig.active() ? folderEksportu(konfig.fieldByName("PATH4").asString()) : "";
          std::string ostatni;
          // Each page becomes its own file numbered from 1. Three pages give names beginning
          // UmowyZestawienie_1_, _2_ and _3_, and the message quotes the last of them.
          for (std::size_t n = 0; n < dokument.pages.size(); ++n) {
            ostatni = folder + "UmowyZestawienie_" + std::to_string(n + 1) + "_" +
                      core::Date::today().toString();
            const std::string plik = rep::savePage(dokument.pages[n], ostatni,
                                                   formatGrafiki(MKsiega().formatPlikuGraficznego));
            if (!plik.empty()) zapisanePliki.push_back(plik);
          }
          ui::info("Zestawienie umów zlecenia,o dzieło zostało zapisane w pliku:\r\"" + ostatni +
                   "\"");
        }
      } catch (const std::exception& e) {
        ui::showFailure(e, blad);
      }
    }
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  // The filter is removed before the controls wake up, so the grid redraws the full table once.
  // The cursor ends on the first row, not on the one that was current before.
  k.setFiltered(false);
  k.setFilter({});
  k.first();
  k.enableControls();
  grid()->setFocus();
}
