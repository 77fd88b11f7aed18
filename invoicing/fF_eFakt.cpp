/*
 * Runs the entry form for one working invoice, whose header and lines live in the tables behind
 * nagEFakt and poz, with the input widgets bound to them. FormCreate fills in defaults; activation
 * puts the header into Edit and computes the totals, which are computed again after changes to
 * lines or co-financing amounts. Print commands check with moznaDrukowac, post the mark through
 * ustawZnak, print, and return to Edit with doEdycji. KlawDobrzeClick posts, asks its questions
 * and registers a snapshot of the invoice. A handler that posts the header but keeps the form open
 * has to call doEdycji.
 */
#include "invoicing/fF_eFakt.h"

#include <optional>

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "invoicing/fF_dFakd.h"
#include "invoicing/fF_dFakt.h"
#include "invoicing/fF_ePopr.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"
#include "invoicing/formularze.h"
#include "invoicing/numer_faktury.h"
#include "invoicing/ustawienia_faktur.h"
#include "invoicing/wydruk_faktury.h"
#include "ledger/kK_sKont.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

namespace {

db::Table& nagEFakt() {
  return BazyFaktura->bFakNaglowek;
}
db::Table& poz() {
  return BazyFaktura->bFakPozycje;
}
db::Table& konfigEFakt() {
  return BazyKsiega->bKonfig;
}
std::string pole(const char* nazwa) {
  return nagEFakt().fieldByName(nazwa).asString();
}

const char* const kBladWydruku = "Błąd w przygotowaniu wydruku faktury !";

// The current line in a line dialog: posted on OK (true), given up otherwise.
template <class Okno>
bool poprawPozycje(QWidget* rodzic) {
  // The line stays in Edit for as long as the dialog is open. formActivate relies on that state to
  // leave the totals alone when the dialog closes, so the caller recalculates after a true result.
  poz().edit();
  Okno okno(rodzic);
  if (okno.showModal() == ui::mrOk) {
    poz().post();
    return true;
  }
  poz().cancel();
  return false;
}

}  // namespace

// The tables are matched by position, so their order must follow the fields of TabeleRejestracji;
// two tables of the same type would swap without an error.
TabeleRejestracji tabeleRejestracjiFaktury() {
  return {BazyKsiega->bMiesiac,       BazyKsiega->bRok,          BazyFaktura->bFakNagArch,
          BazyFaktura->bFakPozArch,   BazyFaktura->bRozrachunki, BazyKsiega->bMetodaKasowa,
          BazyKsiega->bKonfig,        BazyKsiega->bDokument,     BazyKsiega->bKontrahent,
          &BazyFaktura->bFakNaglowek, &BazyFaktura->bFakPozycje};
}

SumyFaktury obliczFaktura() {
  return obliczFaktura(nagEFakt(), poz(), konfigEFakt());
}

// Registers without the form and its questions: the choices come ready in u. A pending header edit
// is posted first, so that the snapshot is taken from a stored record, and the header is not put
// back into Edit afterwards.
WynikRejestracji zarejestrujFaktureRobocza(const UstawieniaRejestracji& u) {
  db::Table& n = nagEFakt();
  if (n.state() != db::DataSetState::Browse) n.post();
  return zarejestrujFakture(fakturaZTabel(n, poz()), u, tabeleRejestracjiFaktury());
}

// SzukajNabywcaClick calls this and, after mrOk, copies from the current record of bKontrahent.
// Whatever is assigned here instead must therefore leave that table on the chosen contractor.
std::function<int()> pokazWyborKontrahenta = [] {
  // The one picker of the program; a command run without it (tests) creates it for the call.
  std::unique_ptr<TKontrahent_Szukaj> wlasny;
  TKontrahent_Szukaj* wybor = Kontrahent_Szukaj;
  if (!wybor) {
    wlasny = std::make_unique<TKontrahent_Szukaj>();
    wybor = wlasny.get();
  }
  MKsiega().parametrOkna = "REJESTRACJA";
  return wybor->showModal();
};

TFaktura_Edycja::TFaktura_Edycja(QWidget* parent) : ui::Form(parent) {
  setCaption(" Wprowadź informacje niezbędne do wystawienia faktury :");
  // The title bar then offers no way out that would bypass the post in KlawDobrzeClick or
  // KlawRezygnujClick.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* glowny = new QVBoxLayout(this);

  // Header.
  auto* gora = new QHBoxLayout;
  auto* g = new QGridLayout;
  gora->addLayout(g, 3);
  db::DataSource* ds = &BazyFaktura->dsFakNaglowek;
  int r = 0;
  // Puts a caption in column c and its widget in c + 1 of the current row r. It does not advance
  // r: two pairs share a row, with c 0 and 2, and the code below raises r once the row is full.
  const auto napis = [&](const std::string& t, QWidget* w, int c = 0) {
    auto* l = new QLabel(ui::qs(t), this);
    l->setWordWrap(true);
    l->setMaximumWidth(c == 0 ? 200 : 170);
    l->setBuddy(w);
    g->addWidget(l, r, c);
    g->addWidget(w, r, c + 1);
  };
  DBLookupComboBox2 = new ui::DBLookupComboBox(this);
  DBLookupComboBox2->setListSource(&BazyKsiega->dsDokument, "Opis_Typu", "Opis_Typu");
  DBLookupComboBox2->bind(ds, "TypFaktury");
  DBLookupComboBox2->setToolTip(ui::qs("Rodzaj faktury"));
  napis("Rodzaj faktury :", DBLookupComboBox2);
  auto* numer = new QHBoxLayout;
  NrFaktury = new ui::DBEdit(this);
  NrFaktury->bind(ds, "NrFaktury");
  NrFaktury->setMaxLength(6);
  NrFaktury->setMaximumWidth(80);
  NrFaktury->setToolTip(ui::qs("Numer kolejny faktury "));
  OpisNumeru = new ui::DBEdit(this);
  OpisNumeru->bind(ds, "OpisNumeru");
  OpisNumeru->setToolTip(ui::qs("Stały opis numeru faktury"));
  numer->addWidget(NrFaktury);
  numer->addWidget(OpisNumeru);
  g->addLayout(numer, r, 2, 1, 2);
  ++r;
  const auto data = [&](const char* p, const std::string& t, int c) {
    auto* d = new ui::DBDateEdit(this);
    d->bind(ds, p);
    kalendarzWspolny(d, nagEFakt(), p);
    napis(t, d, c);
    return d;
  };
  Wystawiono = data("Wystawiono", "Data wystawienia : ", 0);
  Sprzedano = data("Sprzedano", "Data dostawy towaru / wykonania usługi  : ", 2);
  ++r;
  Platnosc = data("Platnosc", "Termin zapłaty : ", 0);
  Zaliczka = data("Zaliczka", "Data zaliczki : ", 2);
  ++r;
  FormaPlatn = new ui::DBLookupComboBox(this);
  FormaPlatn->setListSource(&BazyFaktura->dsPlatnosci, "FPlatnosci", "FPlatnosci");
  FormaPlatn->bind(ds, "FormaPlatn");
  napis("Forma płatności : ", FormaPlatn);
  NazwaBanku = new ui::DBLookupComboBox(this);
  NazwaBanku->setListSource(&BazyKsiega->dsBazaBank, "NazwaBanku", "NazwaBanku");
  NazwaBanku->bind(ds, "NazwaBanku");
  NazwaBanku->setToolTip(ui::qs("Nazwa banku na który ma być wysłana płatność"));
  napis("Konto bankowe : ", NazwaBanku, 2);
  ++r;
  TypRejestr = new ui::DBLookupComboBox(this);
  TypRejestr->setListSource(&BazyKsiega->dsRejestr, "TypRejestr", "OpRejestru");
  TypRejestr->bind(ds, "TypRejestr");
  napis("Rodzaj rejestru sprzedaży : ", TypRejestr);
  Uprawniona = new ui::DBEdit(this);
  Uprawniona->bind(ds, "Uprawniona");
  napis("Upoważniony(a) do odbioru : ", Uprawniona, 2);
  ++r;
  GrupaWaluty = new QGroupBox(this);
  auto* w = new QHBoxLayout(GrupaWaluty);
  // The two entries that are not field names become fixed texts: the empty one " = " and the dash
  // "PLN". The row thus reads like the conversion line on the printout: description, units,
  // symbol, equals sign, rate, PLN.
  for (const char* p : {"OpisWaluty", "DzieWaluty", "SymbWaluty", "", "KursWaluty", "-"}) {
    if (*p == '\0' || *p == '-') {
      w->addWidget(new QLabel(ui::qs(*p ? "PLN" : " = "), GrupaWaluty));
      continue;
    }
    auto* e = new ui::DBEdit(GrupaWaluty);
    e->bind(ds, p);
    // The number of units is not typed in; FormCreate copies it from KONFIG together with the
    // currency symbol.
    if (std::string(p) == "DzieWaluty") e->setFieldReadOnly(true);
    if (std::string(p) == "OpisWaluty")
      e->setToolTip(ui::qs(" Numer tabeli i dzień przyjętego do obliczeń kursu walut "));
    w->addWidget(e, std::string(p) == "OpisWaluty" ? 3 : 1);
  }
  g->addWidget(GrupaWaluty, r++, 0, 1, 4);

  auto* strony = new QGridLayout;
  KlawNabywca = przycisk(this, "Nabywca", [this] { SzukajNabywcaClick(true); });
  KlawOdbiorca = przycisk(this, "Odbiorca", [this] { SzukajNabywcaClick(false); });
  NabywcaNazwa = new QLabel(this);
  NabywcaAdres = new QLabel(this);
  OdbiorcaNazwa = new QLabel(this);
  OdbiorcaAdres = new QLabel(this);
  for (QLabel* l : {NabywcaNazwa, NabywcaAdres, OdbiorcaNazwa, OdbiorcaAdres})
    l->setFrameShape(QFrame::StyledPanel);
  strony->addWidget(KlawNabywca, 0, 0, 2, 1);
  strony->addWidget(NabywcaNazwa, 0, 1);
  strony->addWidget(NabywcaAdres, 1, 1);
  strony->addWidget(KlawOdbiorca, 2, 0, 2, 1);
  strony->addWidget(OdbiorcaNazwa, 2, 1);
  strony->addWidget(OdbiorcaAdres, 3, 1);
  g->addLayout(strony, r++, 0, 1, 4);

  auto* obraz = new QVBoxLayout;
  NaglowekFaktury = new QLabel(this);
  NaglowekFaktury->setFixedSize(240, 37);
  NaglowekFaktury->setScaledContents(true);
  NaglowekFaktury->setFrameShape(QFrame::StyledPanel);
  NaglowekFaktury->setToolTip(ui::qs("Nagłówek graficzny faktury (plik FAKTURA0.BMP)"));
  obraz->addWidget(NaglowekFaktury);
  for (const char* t :
       {"Graficzny nagłówek faktury w postaci pliku o wymiarach",
        "wysokość 110 pikseli, szerokość 720 pikseli.",
        "Plik o nazwie FAKTURA0.BMP należy umieścić", "w folderze programu np. SYSTEM TOLMAR."}) {
    auto* l = new QLabel(ui::qs(t), this);
    l->setWordWrap(true);
    l->setFixedWidth(240);
    obraz->addWidget(l);
  }
  obraz->addStretch();
  gora->addLayout(obraz, 1);
  glowny->addLayout(gora);

  // Lines.
  auto* zakladki = new QTabWidget(this);
  auto* strona = new QWidget(zakladki);
  zakladki->addTab(strona, ui::qs("  Pozycje na fakturze  "));
  auto* linie = new QHBoxLayout(strona);
  DBGrid1 = new ui::DBGrid(strona);
  DBGrid1->setDataSource(&BazyFaktura->dsFakPozycje);
  // The amounts' titles in two lines and the name taking what they leave, so that at
  // 1024 x 768 "Vat", "Kwota VAT" and "Kwota brutto" stand in the grid without a scroll bar;
  // the line commands stand beside the page buttons, leaving the width to the grid.
  DBGrid1->setColumns({{"Towar", "Nazwa towaru lub usługi", 150},
                       {"IloscTowar", "Ilość", 55},
                       {"CenaSprz", "Cena jedn.\nnetto", 85},
                       {"ProceRabat", "Rabat", 45},
                       {"WartSprz", "Wartość\nnetto", 80, true},
                       {"VatSymbol", "Vat", 35, true},
                       {"VatSprz", "Kwota\nVAT", 75, true},
                       {"BruttoSprz", "Kwota\nbrutto", 80, true}});
  DBGrid1->horizontalHeader()->setMinimumSectionSize(40);
  DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  wzor = new ui::GridFormPattern(*this, *DBGrid1);
  auto* lewa = new QVBoxLayout;
  auto* nadSiatka = new QHBoxLayout;
  nadSiatka->addWidget(wzor->navigationBar());
  nadSiatka->addStretch();
  nadSiatka->addWidget(wzor->commandBar());
  lewa->addLayout(nadSiatka);
  lewa->addWidget(DBGrid1, 1);
  linie->addLayout(lewa, 4);
  // This button is kept in a member because it is the end of the Enter path and takes the focus
  // after a contractor has been chosen.
  KlawNowy = wzor->addCommand(
      "KlawNowy", "&Nowy", "list-add", [this] { KlawNowyClick(); }, 0, false);
  wzor->addCommand("KlawPopraw", "&Popraw", "document-edit", [this] { KlawPoprawClick(); });
  wzor->addCommand("KlawUsun", "&Usuń", "list-remove", [this] { KlawUsunClick(); });
  wzor->addCommand("KlawRabat", "&Rabat", "", [this] { KlawRabatClick(); });
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { KlawPoprawClick(); });
  auto* prawa = new QVBoxLayout;
  KlawUwagi = przycisk(this, "Uwagi do faktury", [this] { KlawUwagiClick(); });
  KlawKorekta = przycisk(this, "Uwagi do korekty", [this] { KlawKorektaClick(); });
  prawa->addWidget(KlawUwagi);
  prawa->addWidget(KlawKorekta);
  FDoZaplaty = new ui::DBLookupComboBox(this);
  FDoZaplaty->setListSource(&BazyFaktura->dsDoZaplaty, "FDoZaplaty", "FDoZaplaty");
  FDoZaplaty->bind(ds, "FDoZaplaty");
  FDoZaplaty->setToolTip(ui::qs(" Do zapłaty / Zapłacono "));
  prawa->addWidget(FDoZaplaty);
  NettoKontrola = new QLabel(this);
  VatKontrola = new QLabel(this);
  BruttoKontrola = new QLabel(this);
  for (QLabel* l : {NettoKontrola, VatKontrola, BruttoKontrola}) {
    l->setAlignment(Qt::AlignRight);
    l->setFrameShape(QFrame::StyledPanel);
    prawa->addWidget(l);
  }
  prawa->addStretch();
  linie->addLayout(prawa, 1);
  glowny->addWidget(zakladki, 1);

  // Co-financing.
  auto* dof = new QGroupBox(this);
  auto* d = new QGridLayout(dof);
  d->addWidget(
      new QLabel(ui::qs("Dofinansowanie              Do zapłaty                    Zaliczka"), dof),
      0, 1, 1, 3);
  std::vector<QWidget*> kwoty;
  int c = 1;
  d->addWidget(new QLabel(ui::qs("Nabywca : "), dof), 1, 0);
  for (const char* p : {"KwFinanse", "KwNabywca", "KwZaliczka"}) {
    auto* e = new ui::DBEdit(dof);
    e->bind(ds, p);
    if (std::string(p) == "KwNabywca") e->setToolTip(ui::qs(" Kwota do zapłaty przez Nabywce "));
    // Qt sends editingFinished on loss of focus as well as on Enter, so it can arrive while the
    // header is posted and in Browse; the field must not be written then. The amount is rounded to
    // whole grosze before the totals are computed from it. Capturing p is sound because it points
    // to a string literal.
    connect(e, &QLineEdit::editingFinished, this, [this, p] {
      if (nagEFakt().state() == db::DataSetState::Browse) return;
      zaokraglijPoleDoGroszy(nagEFakt().fieldByName(p));
      obliczFaktura();
    });
    e->setMaximumWidth(140);
    kwoty.push_back(e);
    d->addWidget(e, 1, c++);
  }
  c = 1;
  d->addWidget(new QLabel(ui::qs("Opiekun : "), dof), 2, 0);
  for (const char* p : {"OpFinanse", "OpNabywca", "OpZaliczka"}) {
    auto* e = new ui::DBEdit(dof);
    e->bind(ds, p);
    // The carer's amount to pay is read-only, so it needs no rounding handler. ClickFocus takes it
    // out of the Tab order and, through the test further down, out of the Enter path.
    if (std::string(p) == "OpNabywca") {
      e->setFieldReadOnly(true);
      e->setFocusPolicy(Qt::ClickFocus);
      e->setToolTip(ui::qs(" Kwota do zapłaty przez Opiekuna "));
    } else {
      connect(e, &QLineEdit::editingFinished, this, [this, p] {
        if (nagEFakt().state() == db::DataSetState::Browse) return;
        zaokraglijPoleDoGroszy(nagEFakt().fieldByName(p));
        obliczFaktura();
      });
    }
    e->setMaximumWidth(140);
    kwoty.push_back(e);
    d->addWidget(e, 2, c++);
  }
  // The number picks the mark in BitBtn1Click: 1 is the original, 2 the copy, and 3 leaves the
  // mark empty.
  BitBtn3 = przycisk(dof, "PUSTA", [this] { BitBtn1Click(3); });
  BitBtn1 = przycisk(dof, "ORYGINAŁ", [this] { BitBtn1Click(1); });
  BitBtn2 = przycisk(dof, "KOPIA", [this] { BitBtn1Click(2); });
  d->addWidget(BitBtn3, 1, 4);
  d->addWidget(BitBtn1, 1, 5);
  d->addWidget(BitBtn2, 2, 5);
  glowny->addWidget(dof);

  // Bottom bar.
  auto* dol = new QHBoxLayout;
  KlawDrukOryginal = przycisk(this, "&ORYGINAŁ", [this] { KlawDrukOryginalClick(false); });
  KlawDrukKopia = przycisk(this, "&KOPIA", [this] { KlawDrukOryginalClick(true); });
  KlawDrukOryginalKopia =
      przycisk(this, " BEZ OPISU   ( 2 kopie ) ", [this] { KlawDrukOryginalKopiaClick(); });
  // This choice is read in KlawDrukOryginalClick. The two unmarked copies and the co-financed
  // layout are sent through printAsSettings whichever button is checked.
  Drukarka = new QRadioButton(ui::qs("drukarka"), this);
  PlikGraficzny = new QRadioButton(ui::qs("p.graficzny"), this);
  Drukarka->setChecked(true);
  KlawDobrze = przycisk(this, "Rejestracja faktury / Nowa faktura", [this] { KlawDobrzeClick(); });
  KlawRezygnuj =
      przycisk(this, "     Zapamiętanie faktury / Wyjście", [this] { KlawRezygnujClick(); });
  for (QWidget* x : std::initializer_list<QWidget*>{KlawDrukOryginal, KlawDrukKopia,
                                                    KlawDrukOryginalKopia, Drukarka, PlikGraficzny})
    dol->addWidget(x);
  dol->addStretch();
  dol->addWidget(KlawDobrze);
  dol->addWidget(KlawRezygnuj);
  glowny->addLayout(dol);
  setEnterMovesFocus(true);
  // Enter through the header in its order, then to "&Nowy"; from the amount-to-pay wording
  // back to the bank account; from a co-financing amount to "PUSTA".
  const std::vector<QWidget*> kolejnosc = {DBLookupComboBox2, NrFaktury,  OpisNumeru, Wystawiono,
                                           Sprzedano,         Platnosc,   Zaliczka,   FormaPlatn,
                                           NazwaBanku,        TypRejestr, Uprawniona, KlawNowy};
  // Twelve widgets give eleven links. KlawNowy, the last, has no successor, so Enter on it is left
  // to the base form.
  for (std::size_t i = 0; i + 1 < kolejnosc.size(); ++i) poEnter_[kolejnosc[i]] = kolejnosc[i + 1];
  poEnter_[FDoZaplaty] = NazwaBanku;
  for (QWidget* k : kwoty)
    if (k->focusPolicy() != Qt::ClickFocus) poEnter_[k] = BitBtn3;
  // The lines' page buttons move ten lines.
  for (const auto& [ktory, o] :
       {std::pair{ui::Navigation::PageBack, -10}, std::pair{ui::Navigation::PageForward, 10}}) {
    QToolButton* b = wzor->navigationButton(ktory);
    // Without this the pattern's own handler would run as well, and one click would move the
    // cursor twice.
    QObject::disconnect(b, &QToolButton::clicked, wzor, nullptr);
    connect(b, &QToolButton::clicked, this, [this, o] {
      if (poz().active()) poz().moveBy(o);
      DBGrid1->setFocus();
    });
  }
  // The lines' context menu.
  DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
  // The menu calls the same methods as the buttons, so their checks for an empty invoice apply
  // here too.
  for (const auto& [napis, akcja] :
       std::initializer_list<std::pair<const char*, void (TFaktura_Edycja::*)()>>{
           {"Nowy", &TFaktura_Edycja::KlawNowyClick},
           {"Popraw", &TFaktura_Edycja::KlawPoprawClick},
           {"Usuń", &TFaktura_Edycja::KlawUsunClick},
           {"Rabat", &TFaktura_Edycja::KlawRabatClick}}) {
    auto* a = new QAction(ui::qs(napis), DBGrid1);
    connect(a, &QAction::triggered, this, [this, akcja] { (this->*akcja)(); });
    DBGrid1->addAction(a);
  }
  resize(1000, 740);

  // Has to come last: it fills labels, retitles a grid column and enables a button, all of which
  // must exist by then.
  FormCreate();
}

// Brings the working header to the state the form starts from. A zero invoice number asks for
// default choices, a zero gross total for fresh dates and numbering; an invoice with both already
// set keeps its values. The header is edited here and posted at the end, and formActivate opens it
// for editing again.
void TFaktura_Edycja::FormCreate() {
  db::Table& n = nagEFakt();
  const std::string obraz = core::resolveFile(n.folder(), "FAKTURA0.BMP");
  if (core::fileExists(obraz)) NaglowekFaktury->setPixmap(QPixmap(ui::qs(obraz)));
  n.first();
  n.edit();
  db::Table& k = konfigEFakt();
  k.first();
  // Gives the field of the table's first record, or empty text when the table is closed or has no
  // records. It moves the table's cursor to that record.
  const auto pierwszy = [](db::Table& t, const char* p) {
    if (!t.active() || t.isEmpty()) return std::string{};
    t.first();
    return t.fieldByName(p).asString();
  };
  // This test has to precede the copying of NrFaktury from KONFIG below, after which the number
  // may no longer be zero and the defaults would be skipped.
  if (n.fieldByName("NrFaktury").asInteger() == 0) {
    n.fieldByName("TypFaktury").setAsString(pierwszy(BazyKsiega->bDokument, "Opis_Typu"));
    n.fieldByName("FormaPlatn").setAsString(pierwszy(BazyFaktura->bPlatnosci, "FPlatnosci"));
    n.fieldByName("NazwaBanku").setAsString(pierwszy(BazyKsiega->bBazaBank, "NazwaBanku"));
    n.fieldByName("FDoZaplaty").setAsString(pierwszy(BazyFaktura->bDoZaplaty, "FDoZaplaty"));
  }
  const bool waluta = core::length(core::trim(k.fieldByName("SymbWaluty").asString())) == 3;
  // A zero gross total stands for an invoice not yet filled in, even if it already has a number.
  // With DniZwloki at 14, an invoice dated the 1st becomes payable on the 15th.
  if (kwotaPolaWGroszach(n.fieldByName("KWOTA_BBR")).isZero()) {
    const core::Date dzis = MKsiega().dataPodpowiadana;
    n.fieldByName("Wystawiono").setAsDate(dzis);
    n.fieldByName("Sprzedano").setAsDate(dzis);
    n.fieldByName("Platnosc")
        .setAsDate(dzis.addDays(static_cast<int>(k.fieldByName("DniZwloki").asInteger())));
    // With Parametr_4 set to "T" the dates and the type come from the last archived invoice in
    // INAGLOWEK order, replacing the values set just above. The archive is opened for this alone
    // and closed on both paths.
    if (k.fieldByName("Parametr_4").asString() == "T") {
      db::Table& arch = BazyFaktura->bFakNagArch;
      try {
        arch.open();
        arch.setIndexName("INAGLOWEK");
        arch.last();
        for (const char* p : {"Wystawiono", "Sprzedano", "Platnosc", "TypFaktury"})
          n.fieldByName(p).setValue(arch.isEmpty() ? db::Value{} : arch.fieldByName(p).asValue());
        arch.close();
      } catch (const std::exception&) {
        // Sound fallback: the new invoice keeps today's dates, shown on the form to be changed.
        if (arch.active()) arch.close();
      }
    }
    for (const char* p : {"NrFaktury", "OpisNumeru", "NettoBruto", "DzienCzyMc"})
      n.fieldByName(p).setValue(k.fieldByName(p).asValue());
    // The condition is the one the printout uses, a trimmed symbol of three characters. Clearing
    // both fields otherwise keeps an old currency from turning a złoty invoice into a foreign one.
    if (waluta) {
      n.fieldByName("SymbWaluty").setValue(k.fieldByName("SymbWaluty").asValue());
      n.fieldByName("DzieWaluty").setValue(k.fieldByName("DzieWaluty").asValue());
    } else {
      n.fieldByName("SymbWaluty").clear();
      n.fieldByName("DzieWaluty").clear();
    }
  }
  GrupaWaluty->setVisible(waluta);
  pokazNabywce();
  pokazOdbiorce();
  const bool brutto = n.fieldByName("NettoBruto").asString() == "B";
  // The price column is addressed by its place in the list given to setColumns in the constructor.
  // A column inserted before it would get the wrong title.
  auto kolumny = DBGrid1->gridModel().columns();
  kolumny[2].title = brutto ? "Cena jedn.\nbrutto" : "Cena jedn.\nnetto";
  DBGrid1->setColumns(kolumny);
  // Set here for the type already stored, because the activated signal connected below comes from
  // a user's choice and not from a value set by code.
  KlawKorekta->setEnabled(rodzajKorygujacy(n.fieldByName("TypFaktury").asString()));
  n.post();
  connect(DBLookupComboBox2, &QComboBox::activated, this, [this] {
    const std::string litera =
        literaRodzajuDokumentu(BazyKsiega->bDokument, DBLookupComboBox2->keyValue());
    KlawKorekta->setEnabled(litera == "K" || litera == "J");
  });
}

// Gives the paths in poEnter_ priority over the base form's handling of Enter. Only a key press on
// the focused widget of this very window counts. The search climbs through the parents, because
// the focus may be on an inner part of a compound control while the map holds the control itself.
// Returning true consumes the key, so the base form does not move the focus a second time.
bool TFaktura_Edycja::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this && watched == focusWidget()) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (ui::isPlainEnter(*k))
      for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
        if (const auto it = poEnter_.find(w); it != poEnter_.end()) {
          it->second->setFocus();
          return true;
        }
  }
  return ui::Form::eventFilter(watched, event);
}

// Edits only from Browse, so it can be called at any time: a header already being edited keeps its
// unsaved changes.
void TFaktura_Edycja::doEdycji() {
  if (nagEFakt().active() && nagEFakt().state() == db::DataSetState::Browse) nagEFakt().edit();
}

void TFaktura_Edycja::formActivate() {
  if (!nagEFakt().active()) return;
  doEdycji();
  // A line dialog just closed: its caller posts or cancels the line and recomputes then.
  // Walking the lines now would post a line still being edited.
  if (poz().active() && poz().state() != db::DataSetState::Browse) return;
  // Only the first activation tells of a fifth rate; later ones follow closed dialogs.
  const bool pierwsza = !aktywowany_;
  // Set before the calculation, since closing a message shown there activates the form again, and
  // that nested call must already count as a later one.
  aktywowany_ = true;
  obliczFaktura(pierwsza);
  // Every activation that gets this far moves the focus to the buyer button. Handlers that want it
  // elsewhere set it after their dialog has closed.
  KlawNabywca->setFocus();
}

void TFaktura_Edycja::obliczFaktura(bool zKomunikatem) {
  // The leading :: picks the free function, which does the arithmetic on the tables; name lookup
  // would otherwise stop at this method. The rest only shows the result.
  const SumyFaktury s = ::obliczFaktura();
  // The form is activated again when the message closes: that activation recomputes quietly.
  if (zKomunikatem && !komunikatPokazany_) {
    komunikatPokazany_ = true;
    // One message for each line left out of the totals: two such lines give two messages.
    for (int i = 0; i < s.pozycjePozaSlotami; ++i) ui::info(kKomunikatPiecStawek);
    komunikatPokazany_ = false;
  }
  NettoKontrola->setText(ui::qs(tekstSumyKontrolnej(s.netto)));
  VatKontrola->setText(ui::qs(tekstSumyKontrolnej(s.vat)));
  BruttoKontrola->setText(ui::qs(tekstSumyKontrolnej(s.brutto)));
}

void TFaktura_Edycja::pokazNabywce() {
  NabywcaNazwa->setText(ui::qs(pole("Nazwa1") + " " + pole("Nazwa2")));
  NabywcaAdres->setText(ui::qs(pole("KodPocz") + " " + pole("Adres1") + " " + pole("Adres2")));
}

void TFaktura_Edycja::pokazOdbiorce() {
  // The name depends on a receiver having been chosen, since choosing a buyer can also write
  // Nazwa2X. The address has no such condition.
  OdbiorcaNazwa->setText(nagEFakt().fieldByName("NrKontrahX").asInteger() != 0
                             ? ui::qs(pole("Nazwa1X") + " " + pole("Nazwa2X"))
                             : QString());
  OdbiorcaAdres->setText(ui::qs(pole("KodPoczX") + " " + pole("Adres1X") + " " + pole("Adres2X")));
}

bool TFaktura_Edycja::saPozycje() {
  return poz().active() && !poz().isEmpty();
}

// Adds a line in three steps: an article and price are chosen in the stock window, a new line is
// filled from the current stock record, and the line dialog completes it. The line is posted only
// on OK, and the totals follow. Tag tells the stock window whether the invoice counts in gross
// prices.
void TFaktura_Edycja::KlawNowyClick() {
  TMagazyn_Szukaj wybor(this);
  wybor.Tag = pole("NettoBruto") == "B" ? 1 : 0;
  const int wynik = wybor.showModal();
  // The window's result also says which price was chosen. A result without a price field means
  // that nothing was picked, and the method ends before a line is appended.
  const char* cena = poleCenyWyboru(wynik);
  if (!cena) return;
  db::Table& m = BazyFaktura->bMagazyn;
  db::Table& p = poz();
  try {
    p.append();
    for (const char* f : {"Towar", "SWW_KU", "Jednostka", "VatSymbol", "VatStawka", "System_Tow"})
      p.fieldByName(f).setValue(m.fieldByName(f).asValue());
    p.fieldByName("CenaSprz").setAsCurrency(m.fieldByName(cena).asCurrency());
    TFaktura_Edycja_Popraw linia(this);
    if (linia.showModal() == ui::mrOk) {
      p.post();
      obliczFaktura();
    } else {
      p.cancel();
    }
  } catch (const std::exception&) {
    // Sound fallback: the line is not added; the grid and the totals show the invoice without it.
    if (p.state() != db::DataSetState::Browse) p.cancel();
  }
  DBGrid1->setFocus();
}

void TFaktura_Edycja::KlawPoprawClick() {
  if (!saPozycje()) return;
  if (poprawPozycje<TFaktura_Edycja_Popraw>(this)) obliczFaktura();
  DBGrid1->setFocus();
}

void TFaktura_Edycja::KlawRabatClick() {
  if (!saPozycje()) return;
  if (poprawPozycje<TFaktura_Edycja_Rabat>(this)) obliczFaktura();
  poz().refresh();
  DBGrid1->setFocus();
}

void TFaktura_Edycja::KlawUsunClick() {
  if (!saPozycje()) return;
  if (ui::messageBox("Czy usunąć bieżącą pozycję faktury?", ui::kTitleConfirm, ui::Buttons::YesNo,
                     ui::mrYes, ui::Icon::Question) == ui::mrYes) {
    // The order matters: the totals are computed from the lines, so the deletion has to come
    // first.
    poz().remove();
    poz().refresh();
    obliczFaktura();
  }
  DBGrid1->setFocus();
}

void TFaktura_Edycja::KlawUwagiClick() {
  doEdycji();
  TFaktura_Edycja_Uwagi f(this);
  f.showModal();
}

void TFaktura_Edycja::KlawKorektaClick() {
  // moznaDrukowac opens this dialog too, and looks for the missing details in the header again as
  // soon as it returns.
  doEdycji();
  TFaktura_Edycja_Korekta f(this);
  f.showModal();
}

// Fills in the buyer or the receiver from the contractors' table. The picker works as a choice or
// a removal: closing it with anything but OK clears the party's number, name, address and NIP on
// the invoice. If the table cannot be opened, the invoice stays as it was.
void TFaktura_Edycja::SzukajNabywcaClick(bool nabywca) {
  db::Table& k = BazyKsiega->bKontrahent;
  ui::TableGuard tabela({}, false);
  if (!tabela.open(
          k,
          "Baza  danych  ( z kontrahentami )  jest  niedostępna !   Powtórz  operację  za  "
          "chwilę  ...")) {
    ui::info(tabela.failureText());
    KlawNowy->setFocus();
    return;
  }
  doEdycji();
  db::Table& n = nagEFakt();
  // The receiver's fields carry the buyer's names with an X added, so one suffix serves both:
  // Nazwa1 for the buyer, Nazwa1X for the receiver.
  const std::string x = nabywca ? "" : "X";
  const auto kopiuj = [&](const char* z, const std::string& na) {
    n.fieldByName(na).setValue(k.fieldByName(z).asValue());
  };
  if (pokazWyborKontrahenta() == ui::mrOk) {
    kopiuj("NrKontrah", "NrKontrah" + x);
    kopiuj("Nazwa1", "Nazwa1" + x);
    kopiuj("Nazwa2", "Nazwa2" + x);
    kopiuj("KodPocz", "KodPocz" + x);
    // The address lines are crossed: the contractor's Adres2 becomes the invoice's Adres1 and so
    // follows the postcode on the form and in print.
    kopiuj("Adres2", "Adres1" + x);
    kopiuj("Adres1", "Adres2" + x);
    kopiuj("NrNip", "NrNip" + x);
    if (nabywca) {
      kopiuj("KodKraju", "KodKraju");
      // The contractor's Notatnik2, where the table has that column, goes into the receiver's
      // second name line. Choosing a buyer after a receiver therefore replaces that line.
      if (k.findField("Notatnik2")) kopiuj("Notatnik2", "Nazwa2X");
    }
  } else {
    n.fieldByName("NrKontrah" + x).setAsInteger(0);
    for (const char* p : {"Nazwa1", "Nazwa2", "KodPocz", "Adres1", "Adres2", "NrNip"})
      n.fieldByName(p + x).clear();
    if (nabywca) n.fieldByName("KodKraju").clear();
  }
  pokazNabywce();
  pokazOdbiorce();
  KlawNowy->setFocus();
}

// Decides whether a print may start, and tells the user why not, except when there are no lines:
// then it returns silently. It may open the correction dialog on the way, so header fields can
// change during the call. The callers run it before ustawZnak, so a refused print leaves the
// stored mark unchanged.
bool TFaktura_Edycja::moznaDrukowac(bool dofinansowanie) {
  if (!saPozycje()) return false;
  // Totals that leave lines out are not printed.
  if (przeszkodaRejestracji(fakturaZTabel(nagEFakt(), poz()), konfigEFakt()) ==
      kKomunikatPiecStawek) {
    ui::info(kKomunikatPiecStawek);
    return false;
  }
  db::Table& n = nagEFakt();
  // One co-financed amount, the buyer's or the carer's, is enough for this layout; it is refused
  // when both are zero.
  if (dofinansowanie && n.fieldByName("KwFinanse").asCurrency().isZero() &&
      n.fieldByName("OpFinanse").asCurrency().isZero()) {
    ui::info(
        "Faktura nie ma dofinansowania: wzór z dofinansowaniem nie zostanie wydrukowany.\n"
        "Wpisz kwotę dofinansowania albo wydrukuj fakturę przyciskiem \"ORYGINAŁ\" lub "
        "\"KOPIA\" pod wyborem \"drukarka\" ...");
    return false;
  }
  // A correction names the invoice it corrects and the reason: asked for before it is printed.
  if (rodzajKorygujacy(n.fieldByName("TypFaktury").asString()) && !brakiKorekty(n).empty()) {
    KlawKorektaClick();
    // The details are checked again after the dialog, because the user may have closed it without
    // entering them.
    if (const std::string braki = brakiKorekty(n); !braki.empty()) {
      ui::info("Faktura korygująca nie została wydrukowana: brak " + braki + " ...");
      return false;
    }
  }
  return true;
}

// Stores the mark in the header, where the printout reads it from OrygiKopia, so it has to run
// before the report is prepared. It leaves the header posted and in Browse; the print methods
// return to Edit when they finish.
void TFaktura_Edycja::ustawZnak(const std::string& znak) {
  doEdycji();
  db::Field& f = nagEFakt().fieldByName("OrygiKopia");
  if (znak.empty())
    f.clear();
  else
    f.setAsString(znak);
  nagEFakt().post();
}

// Prints the marked invoice or saves its pages as pictures, depending on the radio buttons. The
// number cleaned by czystyNumer and the letter of the mark form the report's title and also go
// into the file names.
void TFaktura_Edycja::KlawDrukOryginalClick(bool kopia) {
  if (!moznaDrukowac()) return;
  const std::string znak = znakOryginalu(pole("TypFaktury"), kopia);
  ustawZnak(znak);
  const std::string czysty = czystyNumer(ui::ss(NrFaktury->text()), ui::ss(OpisNumeru->text()));
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  try {
    TFaktura_Wydruk wydruk;
    wydruk.QuickRep1.title = czysty + literaZnaku(znak);
    if (Drukarka->isChecked()) {
      if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, kBladWydruku, this, urzadzeniaWydruku))
        zapamietajDrukarke(ustawienia, stan);
    } else {
      // The settings have to be applied before the pages are laid out, because this path does not
      // go through printAsSettings.
      rep::applySettings(wydruk.QuickRep1, ustawienia);
      const rep::Document dokument = wydruk.przygotuj();
      // Holds the name of the last page saved, which the closing message shows: for three pages,
      // the third. If it is still empty after the loop there were no pages, and that is reported
      // as a failure.
      std::string ostatni;
      for (const rep::Page& strona : dokument.pages) {
        const std::string baza = nazwaPlikuStrony(konfigEFakt().fieldByName("Path4").asString(),
                                                  strona.number, czysty, literaZnaku(znak));
        const std::string plik = rep::savePage(strona, baza, ustawienia.pictureFormat);
        // A file that is missing or empty was not saved.
        std::error_code blad;
        if (!core::fileExists(plik) || std::filesystem::file_size(plik, blad) == 0)
          throw core::FileError(plik, "the page picture was not saved");
        ostatni = baza;
      }
      if (ostatni.empty()) throw std::runtime_error("brak stron");
      ui::info("Faktura numer  \"" + ui::ss(NrFaktury->text()) + ui::ss(OpisNumeru->text()) +
               "\" została zapisana w pliku \"" + ostatni + "\"");
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladWydruku);
  }
  // Placed after the catch, so the header returns to Edit whether the print succeeded or failed.
  doEdycji();
}

// Prints two copies without a mark from one report object. If the first call returns false, for
// instance because nothing was printed, the second copy is not started. The report is prepared
// anew for each copy, and its start resets the line numbers.
void TFaktura_Edycja::KlawDrukOryginalKopiaClick() {
  if (!moznaDrukowac()) return;
  ustawZnak({});
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  try {
    TFaktura_Wydruk wydruk;
    // The first copy as the settings say, the second straight to the printer.
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, rep::kPrintFailed, this,
                             urzadzeniaWydruku)) {
      zapamietajDrukarke(ustawienia, stan);
      // Copied after the first print, so the second copy starts from the settings as they stand
      // then. Only the preview is turned off, and ustawienia itself is not changed.
      rep::UserPrintSettings druga = ustawienia;
      druga.preview = false;
      rep::printAsSettings(wydruk.QuickRep1, druga, rep::kPrintFailed, this, urzadzeniaWydruku);
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladWydruku);
  }
  doEdycji();
}

// The same course as the other print commands, with the co-financed layout and the stricter check:
// the argument true makes moznaDrukowac require a co-financed amount.
void TFaktura_Edycja::BitBtn1Click(int ktory) {
  if (!moznaDrukowac(true)) return;
  // The co-financed layout always takes the Polish marks.
  ustawZnak(ktory == 1 ? "ORYGINAŁ" : ktory == 2 ? "KOPIA" : "");
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  try {
    TFaktura_Wydruk_Dofinansowanie wydruk;
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, kBladWydruku, this, urzadzeniaWydruku))
      zapamietajDrukarke(ustawienia, stan);
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladWydruku);
  }
  doEdycji();
}

// Registers the invoice and closes the form on success. The checks run from hard obstacles to
// questions: missing lines, obstacles from przeszkodaRejestracji, the seller's NIP, the number,
// the ledger month. Nothing is booked before all of them have passed, and a refusal after the post
// returns the header to Edit.
void TFaktura_Edycja::KlawDobrzeClick() {
  if (!saPozycje()) return;
  db::Table& n = nagEFakt();
  n.post();
  // Taken after the post, so the snapshot includes the last changes on the form. The obstacles,
  // the ledger month and the registration all use this one copy.
  const Faktura faktura = fakturaZTabel(n, poz());
  if (const std::string p = przeszkodaRejestracji(faktura, konfigEFakt()); !p.empty()) {
    ui::info(p);
    doEdycji();
    return;
  }
  db::Table& k = konfigEFakt();
  k.first();
  if (!sprzedawcaMaNip(k) &&
      ui::messageBox(kPytanieBrakNipuSprzedawcy, ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo,
                     ui::Icon::Warning) != ui::mrYes) {
    doEdycji();
    return;
  }
  const StanProgramu& s = MKsiega();
  // The month whose ledger the invoice belongs to: the supply's, or the when earlier.
  const core::Date ksiega = okresFaktury(faktura.naglowek).ksiega;
  // The year searched is that of the ledger month, not of the working period: a supply booked in
  // January is checked against the new year even while December is the working month. The working
  // period's year serves when there is no ledger date.
  if (!numerNieUzyty(ksiega.isEmpty() ? s.okresRoboczy.year() : ksiega.year())) {
    doEdycji();
    return;
  }
  // The question is asked only if Parametr_3 is "T" and the ledger date lies outside the working
  // period. No is the default answer.
  if (k.fieldByName("Parametr_3").asString() == "T" && !s.okresRoboczy.contains(ksiega) &&
      ui::messageBox("UWAGA!\nData wystawienia faktury nie jest zgodna z bieżącym miesiącem "
                     "księgowym.\nCzy zarejestrować fakturę ?",
                     ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo,
                     ui::Icon::Error) != ui::mrYes) {
    doEdycji();
    return;
  }
  // Turns a KONFIG setting into a decision: "N" means no, "P" asks the user, and any other value,
  // an empty one included, means yes.
  const auto chciane = [&](const char* p, const std::string& pytanie) {
    const std::string v = k.fieldByName(p).asString();
    if (v == "N") return false;
    if (v == "P")
      return ui::messageBox(pytanie, ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNone,
                            ui::Icon::Question) == ui::mrYes;
    return true;
  };
  UstawieniaRejestracji u;
  u.rozrachunek = chciane("Fak_Platno", "Czy dopisać fakturę do rejestru niezapłaconych faktur ?");
  u.ksiega =
      chciane("Fak_Ksiega", "Czy wprowadzić fakturę do modułu podatkowej księgi przychodów ?");
  u.okresRoboczy = s.okresRoboczy;
  const WynikRejestracji w = zarejestrujFakture(faktura, u, tabeleRejestracjiFaktury());
  // A message can accompany success as well as failure, so it is shown before the result is
  // tested. Only zarejestrowano decides whether the form closes.
  if (!w.komunikat.empty()) ui::info(w.komunikat);
  if (!w.zarejestrowano) {
    doEdycji();
    return;
  }
  setModalResult(ui::mrOk);
}

// True means that registration may go on: either the number is free in that year's registers, or
// the user accepted the repeated number or a failed search. No is the default in both questions.
bool TFaktura_Edycja::numerNieUzyty(int rok) {
  const std::string numer = numerFaktury(nagEFakt().fieldByName("NrFaktury").asInteger(),
                                         nagEFakt().fieldByName("OpisNumeru").asString());
  // An empty result means the number was not found. A failed search does not end up here as empty;
  // it leaves through the catch.
  std::optional<NumerWRejestrze> uzyty;
  try {
    uzyty = numerFakturyWRejestrze(konfigEFakt().folder(), rok, numer);
  } catch (const std::exception& e) {
    // Reported: the month table that cannot be read is named; the user decides.
    return ui::messageBox(ui::failureText(e, "Nie można sprawdzić, czy numer faktury  \"" + numer +
                                                 "\"  nie jest już użyty.") +
                              "\nCzy zarejestrować fakturę ?",
                          ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo,
                          ui::Icon::Warning) == ui::mrYes;
  }
  if (!uzyty) return true;
  return ui::messageBox(pytanieONumerUzyty(numer, *uzyty), ui::kTitleConfirm, ui::Buttons::YesNo,
                        ui::mrNo, ui::Icon::Warning) == ui::mrYes;
}

// Saves the header and leaves without checks, so an unfinished invoice stays in the working
// tables. When the form opens again, FormCreate keeps its dates and number as long as the stored
// gross total is not zero.
void TFaktura_Edycja::KlawRezygnujClick() {
  if (nagEFakt().active() && nagEFakt().state() != db::DataSetState::Browse) nagEFakt().post();
  setModalResult(ui::mrOk);
}
