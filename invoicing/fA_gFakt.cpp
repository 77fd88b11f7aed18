/*
 * Runs the window over the archive of issued invoices: browsing and searching headers, correcting
 * a header or its lines, deleting and reprinting. The handlers work on the shared tables of
 * BazyFaktura and BazyKsiega, so the current row of bFakNagArch decides which invoice they touch.
 * A line change ends in przeliczIZaksiegujFakture, which receives the row not yet posted. A header
 * change runs in an edit mode switched by coMaBycWidoczne and ends in a post followed by
 * przeniesDaneNaglowka. A reprint first stores its mark in the header, then opens the
 * configuration and prints.
 */
#include "invoicing/fA_gFakt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/fA_eFakt.h"
#include "invoicing/fF_dFakd.h"
#include "invoicing/fF_dFakt.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/formularze.h"
#include "invoicing/wydruk_archiwum_faktur.h"
#include "invoicing/wydruk_faktury.h"
#include "ledger/kK_sKont.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/picture_files.h"

namespace {

db::Table& nag() {
  return BazyFaktura->bFakNagArch;
}
db::Table& pozGFakt() {
  return BazyFaktura->bFakPozArch;
}
// A closed or merely browsed table gives false, so callers can use this as the condition for post,
// cancel and field writes.
bool zmieniany(const db::DataSet& t) {
  return t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert;
}
void anuluj(db::DataSet& t) {
  try {
    if (zmieniany(t)) t.cancel();
  } catch (const std::exception&) {
    // Sound fallback: giving up the edit after a failure; that failure is the one reported.
  }
}

// The line dialog over the line in edit or insert state: kept in that state on OK (the
// re-post writes it with the books), given up otherwise or when the dialog fails (with the
// message). True when the line is to be written.
bool potwierdzPozycje(QWidget* rodzic, db::Table& p) {
  int wynik = ui::mrCancel;
  try {
    // The dialog lives only inside the try block, so its bound fields are gone before anuluj takes
    // the row out of its editing state below.
    TArchiwumFaktur_EdycjaPopraw dialog(rodzic);
    wynik = dialog.showModal();
  } catch (const db::Error& e) {
    anuluj(p);
    ui::showRowError(e, p);
    return false;
  }
  if (wynik != ui::mrOk) anuluj(p);
  return wynik == ui::mrOk;
}

// A table the handler opened itself is closed when it ends.
struct ZamknijJesliOtwarta {
  db::Table& t;
  // State of the table before the handler touched it. When true, the destructor leaves the table
  // open for whoever opened it.
  bool byla;
  ~ZamknijJesliOtwarta() {
    if (!byla && t.active()) t.close();
  }
};

const char* const kKonfiguracjaWydruku =
    "Baza danych (z konfiguracją Systemu) jest niedostępna!   Powtórz za chwilę ...";
const char* const kBladWydrukuGFakt = "Błąd w przygotowaniu wydruku faktury !";

// The amount to pay as the archive shows it: a currency invoice's with its currency.
std::string kwotaZWaluta(db::DataSet& n) {
  const std::string kwota = n.fieldByName("KWOTA_BBR").displayText();
  return czynnikWalutyFaktury(n).waluta ? kwota + " " + walutaFaktury(n) : kwota;
}

ui::GridFormDescription opisGFakt() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela z archiwum wystawionych faktur Vat  ..::";
  d.source = &BazyFaktura->dsFakNagArch;
  d.columns = {{"NRFAKTURY", "Numer", 50},
               {"WYSTAWIONO", "Data ", 86},
               {"KWOTA_BBR", "Należność ( zł )", 96, false, kwotaZWaluta},
               {"NAZWA1", "Nazwa kontrahenta", 180},
               {"ADRES1", "Miejscowość", 110},
               {"ADRES2", "Ulica", 110},
               {"NRKONTRAH", "Kontrahent", 64},
               {"NETTOBRUTO", " ", 20},
               {"OPISNUMERU", "Opis numeru", 90}};
  d.searchCaption = "Wprowadź  numer faktury lub fragment nazwy kontrahenta : ";
  d.searchKind = ui::SearchKind::Contains;
  d.searchLength = 20;
  d.fullWorkArea = false;
  return d;
}

}  // namespace

// The bundle is filled by position, so two tables of the same type could be swapped here without
// the compiler noticing. It is built again at each call from the tables currently held by the two
// data modules.
TabeleArchiwumFaktur tabeleArchiwumFaktur() {
  return {BazyFaktura->bFakNagArch, BazyFaktura->bFakPozArch,  BazyKsiega->bMiesiac,
          BazyKsiega->bRok,         BazyFaktura->bRozrachunki, BazyKsiega->bKonfig,
          BazyKsiega->bKontrahent};
}

TArchiwumFaktur_Przegladanie::TArchiwumFaktur_Przegladanie(QWidget* parent)
    : ui::GridForm(opisGFakt(), parent) {
  TabelaDokument = grid();
  TabelaDokument->setObjectName("TabelaDokument");
  Edit1 = pattern().searchBox();
  Edit1->setObjectName("Edit1");
  Edit1->setToolTip(ui::qs("  [ Enter ] - rozpoczyna i kontynuuje wyszukiwanie  "));
  // Spaces around the typed text are trimmed off before the comparison, so they do not spoil a
  // match.
  pattern().setMatcher(
      [](db::DataSet& n, const std::string& tekst) { return fakturaPasuje(n, core::trim(tekst)); });
  // Enter in the grid searches on and puts the focus back on the grid, so the key can be pressed
  // again for another match.
  TabelaDokument->onEnter = [this] {
    pattern().search(false);
    TabelaDokument->setFocus();
  };
  // The page buttons move by 12 invoices.
  for (auto [ktory, oIle] :
       {std::pair{ui::Navigation::PageBack, -12}, std::pair{ui::Navigation::PageForward, 12}}) {
    QToolButton* b = pattern().navigationButton(ktory);
    // Drops the connections the button already has; otherwise one click would run the inherited
    // step as well as the jump of 12.
    b->disconnect();
    // The capture is written with an initialiser because a structured binding cannot be captured
    // by its plain name in C++17.
    connect(b, &QToolButton::clicked, this, [this, oIle = oIle] {
      if (nag().active() && !nag().isEmpty()) nag().moveBy(oIle);
      TabelaDokument->setFocus();
    });
  }

  KlawUsun = addCommand("KlawUsun", "Usuń", "edit-delete", [this] { KlawUsunClick(); });
  klawPopraw = addCommand("klawPopraw", "Popraw", "document-edit", [this] { klawPoprawClick(); });
  setDetailPanel(panelNaglowka());

  // The cast is unchecked, so this relies on the base form using a vertical box layout; the line
  // grid and the bottom row are appended under what it already holds.
  auto* glowny = static_cast<QVBoxLayout*>(layout());
  DBGrid2 = new ui::DBGrid(this);
  DBGrid2->setObjectName("DBGrid2");
  DBGrid2->setDataSource(&BazyFaktura->dsFakPozArch);
  DBGrid2->setColumns({{"TOWAR", "Nazwa towaru lub usługi", 300},
                       {"ILOSCTOWAR", "Ilość", 70},
                       {"CENASPRZ", "Cena jednostkowa", 112},
                       {"ProceRabat", "Rabat", 50},
                       {"WARTSPRZ", "Kwota netto", 90},
                       {"VATSYMBOL", "Vat", 40},
                       {"VATSPRZ", "Kwota VAT", 86},
                       {"BRUTTOSPRZ", "Kwota brutto", 90}});
  DBGrid2->setMinimumHeight(130);
  MenuFakturaArchiwum = new QMenu(this);
  MenuFakturaArchiwum->setObjectName("MenuFakturaArchiwum");
  MenuFakturaArchiwum->addAction(ui::qs("Dopisz nową pozycję do faktury"), this,
                                 [this] { NowyClick(); });
  MenuFakturaArchiwum->addAction(ui::qs("Popraw zaznaczoną pozycję"), this,
                                 [this] { PoprawClick(); });
  MenuFakturaArchiwum->addAction(ui::qs("Usuń zaznaczoną pozycję z faktury"), this,
                                 [this] { UsunClick(); });
  // With this policy the grid emits a signal instead of handling the menu itself. The point
  // arrives in viewport coordinates, hence the mapping through the viewport and not through the
  // grid.
  DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DBGrid2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    MenuFakturaArchiwum->popup(DBGrid2->viewport()->mapToGlobal(p));
  });
  glowny->addWidget(DBGrid2, 1);
  glowny->addWidget(panelDolny());

  resize(1016, 701);
  // FormCreate: the co-financing panel is shown.
  Panel2->setVisible(true);
  // Has to come last: it touches the calendar buttons, the print group, the exit button and the
  // fields created by panelNaglowka and panelDolny.
  coMaBycWidoczne(0);
}

// Builds the header panel. Fields made through edycja and lista also enter edycjeNaglowka or
// listyNaglowka, and coMaBycWidoczne enables only what is in those lists; a control created
// directly, such as the amount label, stays outside the mode switch.
QWidget* TArchiwumFaktur_Przegladanie::panelNaglowka() {
  db::DataSource* ds = &BazyFaktura->dsFakNagArch;
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setMaximumWidth(440);
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(6, 4, 6, 4);
  g->setVerticalSpacing(2);
  // A max of 0 means that no length limit is set on the control.
  const auto edycja = [&](const char* pole, int max = 0) {
    auto* e = new ui::DBEdit(panel);
    e->bind(ds, pole);
    if (max > 0) e->setMaxLength(max);
    edycjeNaglowka.push_back(e);
    return e;
  };
  const auto napis = [&](const char* t) { return new QLabel(ui::qs(t), panel); };
  const auto lista = [&](const char* pole, db::DataSource* zrodlo, const char* poleListy) {
    auto* l = new ui::DBLookupComboBox(panel);
    l->setListSource(zrodlo, poleListy, poleListy);
    l->bind(ds, pole);
    listyNaglowka.push_back(l);
    return l;
  };
  // Grid row being filled. The increment sits on the last widget of a row, so a widget added to an
  // existing row must go before that call.
  int r = 0;
  KlawNabywca = przycisk(panel, "Nabywca", [this] { KlawNabywcaClick(true); });
  g->addWidget(napis("Nabywca :"), r, 0);
  g->addWidget(edycja("NAZWA1"), r, 1, 1, 3);
  g->addWidget(KlawNabywca, r++, 4);
  auto* adres = new QHBoxLayout;
  auto* kod = edycja("KODPOCZ");
  kod->setMaximumWidth(64);
  adres->addWidget(kod);
  adres->addWidget(edycja("ADRES1"));
  g->addLayout(adres, r++, 1, 1, 3);
  g->addWidget(edycja("ADRES2"), r++, 1, 1, 3);
  KlawOdbiorca = przycisk(panel, "Odbiorca", [this] { KlawNabywcaClick(false); });
  g->addWidget(napis("Odbiorca :"), r, 0);
  g->addWidget(edycja("NAZWA1X"), r, 1, 1, 3);
  g->addWidget(KlawOdbiorca, r++, 4);
  auto* numer = new QHBoxLayout;
  numer->addWidget(edycja("TYPFAKTURY"), 3);
  numer->addWidget(edycja("NRFAKTURY", 6), 1);
  numer->addWidget(edycja("OPISNUMERU"), 2);
  g->addLayout(numer, r++, 0, 1, 5);

  const char* daty[4][2] = {{" Wystawiona :", "WYSTAWIONO"},
                            {"Data dostawy /\nwykonania uslugi :", "SPRZEDANO"},
                            {"Ter.płatności :", "PLATNOSC"},
                            {"Data zaliczki :", "ZALICZKA"}};
  // Two dates per row: i = 3 gives kolumna 3 and wiersz r + 1, so its caption goes into column 2
  // and its date into column 3 over two columns. KalendarzClick gets the same i, so the order of
  // daty must match kPola there.
  for (int i = 0; i < 4; ++i) {
    auto* data = new ui::DBLabel(panel);
    data->bind(ds, daty[i][1]);
    data->setFrameShape(QFrame::Panel);
    data->setFrameShadow(QFrame::Sunken);
    data->setMinimumWidth(80);
    Kalendarz[i] = new QToolButton(panel);
    Kalendarz[i]->setText("...");
    Kalendarz[i]->setToolTip(ui::qs("Kalendarz"));
    connect(Kalendarz[i], &QToolButton::clicked, this, [this, i] { KalendarzClick(i); });
    const int kolumna = (i % 2) * 3;
    const int wiersz = r + i / 2;
    g->addWidget(napis(daty[i][0]), wiersz, kolumna == 0 ? 0 : 2);
    auto* d = new QHBoxLayout;
    d->addWidget(data);
    d->addWidget(Kalendarz[i]);
    g->addLayout(d, wiersz, kolumna == 0 ? 1 : 3, 1, kolumna == 0 ? 1 : 2);
  }
  // The four dates took two rows, which the loop counted from r without moving it.
  r += 2;
  g->addWidget(lista("FORMAPLATN", &BazyFaktura->dsPlatnosci, "FPLATNOSCI"), r, 0, 1, 2);
  g->addWidget(lista("NAZWABANKU", &BazyKsiega->dsBazaBank, "NAZWABANKU"), r++, 2, 1, 3);
  g->addWidget(napis("Upoważniony(a) do odbioru : "), r, 0, 1, 2);
  g->addWidget(edycja("UPRAWNIONA"), r++, 2, 1, 3);
  for (int i = 1; i <= 3; ++i) {
    if (i == 1) g->addWidget(napis("Uwagi : "), r, 0);
    g->addWidget(edycja(("UWAGIFAKT" + std::to_string(i)).c_str()), r++, 1, 1, 4);
  }
  g->addWidget(lista("FDOZAPLATY", &BazyFaktura->dsDoZaplaty, "FDOZAPLATY"), r, 0, 1, 2);
  auto* brutto = new ui::DBLabel(panel);
  brutto->bind(ds, "KWOTA_BBR");
  brutto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont f = brutto->font();
  f.setBold(true);
  brutto->setFont(f);
  g->addWidget(brutto, r, 2, 1, 2);
  auto* waluta = new ui::DBLabel(panel);
  waluta->setObjectName("WalutaKwoty");
  // The label is bound to SYMBWALUTY but shows what walutaFaktury makes of the whole header, the
  // same text that the grid adds to currency amounts.
  waluta->textOf = [](db::DataSet& n) { return " " + walutaFaktury(n) + " "; };
  waluta->bind(ds, "SYMBWALUTY");
  g->addWidget(waluta, r++, 4);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  KlawDobrze = przycisk(panel, "Zatwierdź", [this] { KlawDobrzeClick(); });
  KlawRezygnuj = przycisk(panel, "Rezygnuj", [this] { KlawRezygnujClick(); });
  przyciski->addWidget(KlawDobrze);
  przyciski->addWidget(KlawRezygnuj);
  g->addLayout(przyciski, r++, 0, 1, 5);
  g->setRowStretch(r, 1);
  return panel;
}

// Builds the bottom row: the ordinary reprint group, the co-financing panel with its own reprint
// buttons, and the exit button.
QWidget* TArchiwumFaktur_Przegladanie::panelDolny() {
  auto* dol = new QWidget(this);
  auto* rzad = new QHBoxLayout(dol);
  rzad->setContentsMargins(0, 0, 0, 0);

  GrupaWydruku = new QGroupBox(ui::qs("  Wydruk FAKTURY VAT  "), dol);
  auto* w = new QGridLayout(GrupaWydruku);
  KlawBezOpisu = przycisk(GrupaWydruku, "BEZ OPISU", [this] { BitBtn3Click("BEZ OPISU"); });
  KlawOryginal = przycisk(GrupaWydruku, "Oryginał", [this] { BitBtn3Click("Oryginał"); });
  KlawKopia = przycisk(GrupaWydruku, "Kopia", [this] { BitBtn3Click("Kopia"); });
  KlawDuplikat = przycisk(GrupaWydruku, "DUPLIKAT", [this] { BitBtn3Click("DUPLIKAT"); });
  w->addWidget(KlawBezOpisu, 0, 0);
  w->addWidget(KlawOryginal, 0, 1);
  w->addWidget(KlawKopia, 0, 2);
  w->addWidget(KlawDuplikat, 0, 3);
  drukCzyGrafika = new QButtonGroup(GrupaWydruku);
  auto* drukarka = new QRadioButton(ui::qs("drukarka"), GrupaWydruku);
  auto* grafika = new QRadioButton(ui::qs("plik graficzny"), GrupaWydruku);
  // The ids matter: BitBtn3Click takes 1 as saving to picture files and anything else as printing.
  drukCzyGrafika->addButton(drukarka, 0);
  drukCzyGrafika->addButton(grafika, 1);
  drukarka->setChecked(true);
  w->addWidget(drukarka, 1, 0, 1, 2);
  w->addWidget(grafika, 1, 2, 1, 2);
  rzad->addWidget(GrupaWydruku);

  Panel2 = new QFrame(dol);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameShape(QFrame::StyledPanel);
  auto* p = new QGridLayout(Panel2);
  p->setVerticalSpacing(2);
  p->addWidget(new QLabel(ui::qs("Dofinansowanie              Do zapłaty                    "
                                 "Zaliczka"),
                          Panel2),
               0, 1, 1, 3);
  const char* pola[2][3] = {{"KWFINANSE", "KWNABYWCA", "KWZALICZKA"},
                            {"OPFINANSE", "OPNABYWCA", "OPZALICZKA"}};
  const char* wiersze[2] = {"Nabywca : ", "Opiekun : "};
  for (int r = 0; r < 2; ++r) {
    p->addWidget(new QLabel(ui::qs(wiersze[r]), Panel2), r + 1, 0);
    for (int k = 0; k < 3; ++k) {
      auto* e = new ui::DBEdit(Panel2);
      e->bind(&BazyFaktura->dsFakNagArch, pola[r][k]);
      e->setMaximumWidth(100);
      p->addWidget(e, r + 1, k + 1);
      // OPNABYWCA, at r = 1 and k = 1, skips the registration below, so coMaBycWidoczne does not
      // enable it in edit mode and no recalculation hangs on it.
      if (r == 1 && k == 1) {
        e->setEnabled(false);  // the carer's share is computed
        continue;
      }
      edycjeDofinansowania.push_back(e);
      connect(e, &QLineEdit::editingFinished, this, [this] { DBEdit8Exit(); });
      connect(e, &QLineEdit::returnPressed, this, [this] { KlawDobrze->setFocus(); });
    }
  }
  // The caption doubles as the mark: BitBtn6Click writes it into ORYGIKOPIA, so changing the
  // wording here changes what is stored in the header.
  const char* napisy[4] = {"ORYGINAŁ", "KOPIA", "DUPLIKAT", "BEZ OPISU"};
  auto* przyciski = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    const std::string napis = napisy[i];
    KlawDofinansowanie[i] = przycisk(Panel2, napis, [this, napis] { BitBtn6Click(napis); });
    przyciski->addWidget(KlawDofinansowanie[i]);
  }
  p->addLayout(przyciski, 3, 0, 1, 4);
  rzad->addWidget(Panel2);
  rzad->addStretch();

  KlawExit = addExitCommand();
  KlawExit->setParent(dol);
  rzad->addWidget(KlawExit, 0, Qt::AlignBottom);
  return dol;
}

// Closing the window in the middle of a header correction counts as giving it up. This must happen
// before the base class closes the form, while the table can still be cancelled.
void TArchiwumFaktur_Przegladanie::formClose() {
  if (trybEdycji_ == 1) KlawRezygnujClick();
  ui::GridForm::formClose();
}

// A closed table counts as empty, which lets the handlers use this one test before they read the
// current invoice.
bool TArchiwumFaktur_Przegladanie::archiwumPuste() const {
  return !nag().active() || nag().isEmpty();
}

void TArchiwumFaktur_Przegladanie::pokaz(const WynikArchiwum& wynik) {
  for (const std::string& t : wynik.komunikaty()) ui::info(t);
}

// --- Deletion ---

void TArchiwumFaktur_Przegladanie::KlawUsunClick() {
  if (archiwumPuste()) return;
  const std::string pytanie = "Czy usunąć zaznaczoną w górnej tabeli Fakturę VAT   \"" +
                              nag().fieldByName("NrFaktury").asString() +
                              nag().fieldByName("OpisNumeru").asString() + "\"  ?";
  if (ui::ask(pytanie, ui::mrNo) == ui::mrYes)
    pokaz(usunFaktureZArchiwum(tabeleArchiwumFaktur(), MKsiega().okresRoboczy));
  TabelaDokument->setFocus();
}

// --- Line corrections ---

void TArchiwumFaktur_Przegladanie::NowyClick() {
  // Without an invoice there is nothing a line could belong to.
  if (archiwumPuste()) return;
  db::Table& magazyn = BazyFaktura->bMagazyn;
  const bool otwarty = magazyn.active();
  if (!otwarty) {
    try {
      magazyn.open();
    } catch (const std::exception& e) {
      ui::showFailure(e, "Baza danych (z magazynem) jest niedostępna!   Powtórz za chwilę ...");
      return;
    }
  }
  // Declared only once the table is open, so the returns below, early ones included, close a table
  // this handler opened.
  const ZamknijJesliOtwarta zamknij{magazyn, otwarty};

  int cena = 0;
  {
    TMagazyn_Szukaj wybor(this);
    // The picker is told through Tag whether the invoice is counted from gross prices (1) or net
    // prices (0).
    wybor.Tag = nag().fieldByName("NETTOBRUTO").asString() == "B" ? 1 : 0;
    cena = wybor.showModal();
  }
  // The picker's result says which price was chosen, and poleCenyWyboru turns it into the field
  // read further down. A null name means no price was picked, and then no row is appended.
  const char* poleCeny = poleCenyWyboru(cena);
  if (!poleCeny || magazyn.isEmpty()) return;
  db::Table& p = pozGFakt();
  try {
    p.append();
    // These fields carry the same names in the warehouse and in the invoice lines. Only the price
    // changes its name, from the chosen price field to CENASPRZ.
    for (const char* pole : {"TOWAR", "SWW_KU", "JEDNOSTKA", "VATSYMBOL"})
      p.fieldByName(pole).setAsString(magazyn.fieldByName(pole).asString());
    for (const char* pole : {"VATSTAWKA"})
      p.fieldByName(pole).setAsCurrency(magazyn.fieldByName(pole).asCurrency());
    p.fieldByName("SYSTEM_TOW").setAsInteger(magazyn.fieldByName("SYSTEM_TOW").asInteger());
    p.fieldByName("CENASPRZ").setAsCurrency(magazyn.fieldByName(poleCeny).asCurrency());
  } catch (const db::Error& e) {
    // The failure may come after the row was appended, so the half-filled row is dropped before
    // the message is shown.
    anuluj(p);
    ui::showRowError(e, p);
    return;
  }
  if (!potwierdzPozycje(this, p)) return;
  pokaz(przeliczIZaksiegujFakture(tabeleArchiwumFaktur(), ZmianaPozycji::zapis(p),
                                  MKsiega().okresRoboczy));
}

// Follows the same path as NowyClick from the dialog onwards, but with the current line put into
// edit state instead of an appended one. An invoice without lines ends at the first test.
void TArchiwumFaktur_Przegladanie::PoprawClick() {
  db::Table& p = pozGFakt();
  if (archiwumPuste() || !p.active() || p.isEmpty()) return;
  try {
    p.edit();
  } catch (const db::Error& e) {
    anuluj(p);
    ui::showRowError(e, p);
    return;
  }
  if (!potwierdzPozycje(this, p)) return;
  pokaz(przeliczIZaksiegujFakture(tabeleArchiwumFaktur(), ZmianaPozycji::zapis(p),
                                  MKsiega().okresRoboczy));
}

void TArchiwumFaktur_Przegladanie::UsunClick() {
  db::Table& p = pozGFakt();
  if (archiwumPuste() || !p.active() || p.isEmpty()) return;
  if (ui::ask("Czy usunąć bieżącą pozycję faktury?", ui::mrNo) == ui::mrYes) {
    // The line is not deleted here: the request is passed on as a ZmianaPozycji, so the removal
    // goes through the same recalculation and booking as a changed line.
    pokaz(przeliczIZaksiegujFakture(tabeleArchiwumFaktur(), ZmianaPozycji::usuniecie(p),
                                    MKsiega().okresRoboczy));
  }
  DBGrid2->setFocus();
}

// --- Header correction ---

void TArchiwumFaktur_Przegladanie::coMaBycWidoczne(int tryb) {
  trybEdycji_ = tryb;
  const bool edycja = tryb == 1;
  // The grids, the navigation and the search are blocked while editing, because moving to another
  // invoice would take the cursor off the header being changed.
  TabelaDokument->setEnabled(!edycja);
  DBGrid2->setEnabled(!edycja);
  pattern().navigationBar()->setEnabled(!edycja);
  Edit1->parentWidget()->setEnabled(!edycja);
  pattern().commandBar()->setEnabled(!edycja);
  KlawExit->setVisible(!edycja);
  // The co-financing buttons disappear further down as well. Both reprint handlers post the header
  // themselves, so a reprint during a correction would write the unfinished changes.
  GrupaWydruku->setVisible(!edycja);
  for (QWidget* w : {static_cast<QWidget*>(KlawNabywca), static_cast<QWidget*>(KlawOdbiorca),
                     static_cast<QWidget*>(KlawDobrze), static_cast<QWidget*>(KlawRezygnuj)})
    w->setVisible(edycja);
  for (QToolButton* k : Kalendarz) k->setVisible(edycja);
  // An empty style sheet brings back the default look when the editing ends.
  const QString tlo = edycja ? "background: white;" : "";
  for (ui::DBEdit* e : edycjeNaglowka) {
    e->setEnabled(edycja);
    e->setStyleSheet(tlo);
  }
  for (ui::DBLookupComboBox* l : listyNaglowka) {
    l->setEnabled(edycja);
    l->setStyleSheet(tlo);
  }
  for (QPushButton* b : KlawDofinansowanie) b->setVisible(!edycja);
  for (ui::DBEdit* e : edycjeDofinansowania) {
    e->setEnabled(edycja);
    e->setStyleSheet(tlo);
  }
}

void TArchiwumFaktur_Przegladanie::klawPoprawClick() {
  if (archiwumPuste()) return;
  try {
    // The table goes into edit state before the controls change, so a failure here leaves the
    // window in browsing mode.
    nag().edit();
  } catch (const db::Error& e) {
    ui::showRowError(e, nag());
    return;
  }
  coMaBycWidoczne(1);
  KlawNabywca->setFocus();
}

// Fills the buyer (true) or the recipient (false) from a chosen counterparty. Both live in the
// same header under the same field names, the recipient's with an X at the end.
void TArchiwumFaktur_Przegladanie::KlawNabywcaClick(bool nabywca) {
  db::Table& k = BazyKsiega->bKontrahent;
  const bool otwarty = k.active();
  if (!otwarty) {
    try {
      k.open();
    } catch (const std::exception& e) {
      ui::showFailure(e,
                      "Baza danych ( z kontrahentami ) jest  niedostępna!   Powtórz za chwilę ...");
      return;
    }
  }
  // Uses the shared picker when there is one; otherwise a private one is created and destroyed
  // with wlasny when the handler ends.
  TKontrahent_Szukaj* wybor = Kontrahent_Szukaj;
  std::unique_ptr<TKontrahent_Szukaj> wlasny;
  if (!wybor) {
    wlasny = std::make_unique<TKontrahent_Szukaj>(this);
    wybor = wlasny.get();
  }
  MKsiega().parametrOkna = "REJESTRACJA";
  if (wybor->showModal() == ui::mrOk && !k.isEmpty()) {
    db::Table& n = nag();
    if (!zmieniany(n)) n.edit();
    // For the recipient NAZWA1 is copied to NAZWA1X, and the counterparty's ADRES2 to ADRES1X.
    const std::string x = nabywca ? "" : "X";
    const auto kopiuj = [&](const char* z, const std::string& na) {
      n.fieldByName(na).setValue(k.fieldByName(z).asValue());
    };
    // The counterparty's second address line is the header's first and the other way round.
    kopiuj("NRKONTRAH", "NRKONTRAH" + x);
    kopiuj("NAZWA1", "NAZWA1" + x);
    kopiuj("NAZWA2", "NAZWA2" + x);
    kopiuj("KODPOCZ", "KODPOCZ" + x);
    kopiuj("ADRES2", "ADRES1" + x);
    kopiuj("ADRES1", "ADRES2" + x);
    kopiuj("NRNIP", "NRNIP" + x);
    // The country code is copied for the buyer only.
    if (nabywca) kopiuj("KodKraju", "KodKraju");
  }
  // Closing waits until the fields are copied, since kopiuj reads the current row of this table.
  if (!otwarty && k.active()) k.close();
}

// The number is the position of the calendar button in the header panel and picks the date field.
// Leaving the calendar without a choice changes nothing; the header enters edit state only after a
// date was picked.
void TArchiwumFaktur_Przegladanie::KalendarzClick(int ktory) {
  static const char* const kPola[4] = {"WYSTAWIONO", "SPRZEDANO", "PLATNOSC", "ZALICZKA"};
  db::Table& n = nag();
  core::Date wybrana;
  if (pokazKalendarz(n.fieldByName(kPola[ktory]).asDate(), wybrana, this) != ui::mrOk) return;
  if (!zmieniany(n)) n.edit();
  n.fieldByName(kPola[ktory]).setAsDate(wybrana);
}

// The guard matters because the co-financing fields can lose focus after the header was already
// posted or cancelled, when its fields must not be written.
void TArchiwumFaktur_Przegladanie::DBEdit8Exit() {
  if (zmieniany(nag())) przeliczDofinansowanie(nag());
}

// Browsing mode comes back before the post, so after a failure the user sees the stored header and
// has to start the correction again. przeniesDaneNaglowka runs only when the post did not fail, so
// it works from the header as saved.
void TArchiwumFaktur_Przegladanie::KlawDobrzeClick() {
  coMaBycWidoczne(0);
  try {
    if (zmieniany(nag())) nag().post();
  } catch (const db::Error& e) {
    anuluj(nag());
    ui::showRowError(e, nag());
    TabelaDokument->setFocus();
    return;
  }
  pokaz(przeniesDaneNaglowka(tabeleArchiwumFaktur()));
  TabelaDokument->setFocus();
}

void TArchiwumFaktur_Przegladanie::KlawRezygnujClick() {
  coMaBycWidoczne(0);
  TabelaDokument->setFocus();
  // The cancel comes last: whatever the field handlers write while the focus moves to the grid
  // still belongs to the edit and is discarded with it.
  anuluj(nag());
}

// --- Reprints ---

void TArchiwumFaktur_Przegladanie::BitBtn3Click(const std::string& przycisk) {
  if (archiwumPuste()) return;
  // A non-empty text is the reason why the invoice cannot be reprinted; it is shown, and the
  // header stays untouched.
  if (const std::string p = przeszkodaFakturyArchiwum(nag(), pozGFakt()); !p.empty()) {
    ui::info(p);
    return;
  }
  db::Table& n = nag();
  core::Date data;
  // Only a duplicate asks for a date, with the calendar starting at today; for the other marks
  // data keeps its default value.
  if (przycisk == "DUPLIKAT") pokazKalendarz(core::Date::today(), data, this);
  // The result has two parts: znak goes into the header, while litera is added to the document
  // title and to the picture file names.
  const ZnakWydruku znak = znakWydrukuArchiwum(przycisk, data);
  try {
    n.edit();
    n.fieldByName("ORYGIKOPIA").setAsString(znak.znak);
    n.post();
  } catch (const std::exception&) {
    // Sound fallback: the reprint goes on with the mark stored before, which the page shows; its
    // amounts are the archived invoice's own.
    anuluj(n);
  }
  db::Table& konfig = BazyKsiega->bKonfig;
  const bool otwarty = konfig.active();
  try {
    if (!otwarty) konfig.open();
    // Path4, the folder setting for the pictures, is read from the current row, so the cursor is
    // placed on the first one.
    konfig.first();
  } catch (const std::exception& e) {
    ui::showFailure(e, kKonfiguracjaWydruku);
    return;
  }
  const ZamknijJesliOtwarta zamknij{konfig, otwarty};

  const std::string numer = n.fieldByName("NrFaktury").asString();
  const std::string opisNumeru = n.fieldByName("OpisNumeru").asString();
  const std::string czysty = czystyNumer(numer, opisNumeru);
  StanProgramu& s = MKsiega();
  try {
    TFaktura_Wydruk wydruk;
    // Set before the two ways part, so the printed document carries this title too.
    wydruk.QuickRep1.title = czysty + znak.litera;
    if (drukCzyGrafika->checkedId() != 1) {
      wydrukArchiwumFaktur(wydruk.QuickRep1, kBladWydrukuGFakt);
      return;
    }
    const rep::Document dokument = wydruk.przygotuj();
    std::string ostatni;
    for (const rep::Page& strona : dokument.pages) {
      // The page number is part of what the name is built from, and the result is cut to 255
      // characters before saving.
      const std::string baza = core::left(nazwaPlikuStrony(konfig.fieldByName("Path4").asString(),
                                                           strona.number, czysty, znak.litera),
                                          255);
      const std::string plik = rep::savePage(strona, baza, formatGrafiki(s.formatPlikuGraficznego));
      std::error_code blad;
      // A missing file and an empty one both count as a failed save. The exception ends the loop,
      // so later pages are not written, and the handler below reports it.
      if (!core::fileExists(plik) || std::filesystem::file_size(plik, blad) == 0)
        throw core::FileError(plik, "the page picture was not saved");
      ostatni = baza;
    }
    // ostatni is set only after a page was saved, so an empty value means the document had no
    // pages. That is reported as a failure and not as a saved invoice.
    if (ostatni.empty()) throw std::runtime_error("brak stron");
    ui::info("Faktura numer  \"" + numer + opisNumeru + "\" została zapisana w pliku \"" + ostatni +
             "\"");
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladWydrukuGFakt);
  }
}

// Reprints the co-financed form of the invoice, in the same steps as BitBtn3Click but only through
// the printing routine, with the mark taken straight from the button and no date asked for a
// duplicate.
void TArchiwumFaktur_Przegladanie::BitBtn6Click(const std::string& przycisk) {
  if (archiwumPuste()) return;
  if (const std::string p = przeszkodaFakturyArchiwum(nag(), pozGFakt()); !p.empty()) {
    ui::info(p);
    return;
  }
  db::Table& n = nag();
  try {
    n.edit();
    // KOPIA is stored as it stands, while BEZ OPISU becomes an empty mark.
    n.fieldByName("ORYGIKOPIA").setAsString(przycisk == "BEZ OPISU" ? "" : przycisk);
    n.post();
  } catch (const std::exception&) {
    // Sound fallback: the co-financed reprint stops before printing; nothing was written.
    anuluj(n);
    return;
  }
  db::Table& konfig = BazyKsiega->bKonfig;
  const bool otwarty = konfig.active();
  try {
    if (!otwarty) konfig.open();
    konfig.first();
  } catch (const std::exception& e) {
    ui::showFailure(e, kKonfiguracjaWydruku);
    return;
  }
  // Takes effect after the configuration is open, so it is closed again after printing, or after a
  // failure in printing, if this handler opened it.
  const ZamknijJesliOtwarta zamknij{konfig, otwarty};
  try {
    TFaktura_Wydruk_Dofinansowanie wydruk;
    wydrukArchiwumFaktur(wydruk.QuickRep1, "Błąd przygotowania wydruku faktury!");
  } catch (const std::exception&) {
    ui::info("Błąd przygotowania wydruku faktury!");
  }
}
