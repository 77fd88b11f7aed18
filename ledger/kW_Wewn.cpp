/*
 * Keeps the templates of internal vouchers and turns a month row plus a template into a printed
 * voucher. For printing, drukujDowodWewnetrzny opens the templates, the picker leaves the shared
 * cursor on the chosen one, and TDowodWewnetrzny_Dowod copies both current rows into dowod_ when
 * it is constructed. The user may then change the six text lines; the print button collects them
 * through dowod() and passes them to TDowodWewnetrzny_Wydruk. Those changes reach the paper only
 * and are not written back to the template.
 */
#include "ledger/kW_Wewn.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/znaki.h"
#include "ledger/slowniki.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

// Template fields count from 1, so linia(1) is "LINIA_0001". The three zeros are fixed text, so
// the four-digit pattern holds only for 1 to 9.
std::string linia(int i) {
  return "LINIA_000" + std::to_string(i);
}

std::vector<EdycjaSlownika::Pole> szescLinii() {
  std::vector<EdycjaSlownika::Pole> pola;
  // Only the first line carries a caption; the other five have an empty one and read as its
  // continuation.
  for (int i = 1; i <= 6; ++i) pola.push_back({i == 1 ? " Treść dowodu : " : "", linia(i), 80});
  return pola;
}

QPushButton* przyciskWewn(QWidget* rodzic, const char* napis, const char* ikona) {
  auto* b = new QPushButton(qs(napis), rodzic);
  b->setIcon(ui::themeIcon(ikona));
  // In a Qt dialog an auto-default button can answer Enter. It is switched off because the voucher
  // form uses Enter to move the focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TDowodWewnetrzny_Edycja::TDowodWewnetrzny_Edycja(QWidget* rodzic)
    : EdycjaSlownika({.tytul = "Wprowadź treść dowodu wewnętrznego : ",
                      .zakladka = "  Dowód wewnętrzny  ",
                      .tabela = &BazyKsiega->bWewDowod,
                      .napisSymbolu = " Symbol dowodu : ",
                      .poleSymbolu = "TYP_DOWODU",
                      .szerokoscSymbolu = 5,
                      .podpowiedzSymbolu = {},
                      .pola = szescLinii(),
                      .symbolPoprawny = symbolDowoduPoprawny,
                      .bladSymbolu =
                          [](const std::string& symbol) {
                            return "Unikalny symbol  \"" + symbol +
                                   "\"  dowodu wewnętrznego jest nieprawidłowy lub powtórzony!  "
                                   "Sprawdź ...";
                          },
                      .stale = {},
                      .symbolBezOdstepow = false},
                     rodzic) {
  resize(820, 320);
}

TDowodWewnetrzny_Tabela::TDowodWewnetrzny_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Tabela z przykładami dowodów wewnętrznych  ..::",
           .tabela = &BazyKsiega->bWewDowod,
           .zrodlo = &BazyKsiega->dsWewDowod,
           .kolumny = {{"TYP_DOWODU", "Symbol", 70},
                       {"LINIA_0001", "Treść dowodu wewnętrznego", 380},
                       {"LINIA_0002", "", 380}},
           .edycja =
               [] {
                 // The explicit conversion makes the lambda return a pointer to the base form, not
                 // to the concrete class.
                 return std::unique_ptr<ui::Form>(std::make_unique<TDowodWewnetrzny_Edycja>());
               },
           .poleSymbolu = "TYP_DOWODU",
           .bladFormularza = "Błąd w przygotowaniu tabeli  \"Dowód wewnętrzny\" !",
           .bladUsuwaniaZNazwaPliku = true,
           .formularzZaczynaWiersz = true},
          rodzic) {
  resize(960, 560);
}

namespace {

ui::GridFormDescription opisWyboruWzoru() {
  ui::GridFormDescription d;
  d.caption = " Wprowadź początkowy fragment tekstu :";
  d.source = &BazyKsiega->dsWewDowod;
  d.columns = {{"LINIA_0001", "Treść dowodu wewnętrznego", 560}};
  d.searchCaption = " Wprowadź początkowy fragment :";
  d.searchFields = {"LINIA_0001"};
  // The search compares the typed text with the beginning of the template's first line, which is
  // also the only column shown.
  d.searchKind = ui::SearchKind::StartsWith;
  d.fullWorkArea = false;
  d.navigation = false;
  return d;
}

}  // namespace

TDowodWewnetrzny_Szukaj::TDowodWewnetrzny_Szukaj(QWidget* rodzic)
    : ui::GridForm(opisWyboruWzoru(), rodzic) {
  DBGrid1 = grid();
  Edit1 = pattern().searchBox();
  KlawZatwierdz = addChooseCommand(" Zatwierdź");
  KlawRezygnuj = addExitCommand(" Rezygnuj");
  resize(700, 480);
}

// Both tables must be open and stand on the wanted rows, as nothing is moved or checked here. The
// result is a plain copy of texts, so later cursor moves don't change it.
WydrukDowoduWewnetrznego dowodWewnetrzny(db::DataSet& miesiac, db::DataSet& wzory) {
  WydrukDowoduWewnetrznego d;
  d.numer = miesiac.fieldByName("NR_FAKTURY").asString();
  d.data = miesiac.fieldByName("KSIEGOWANO").asDate().toString();
  // The array counts from 0 and the fields from 1: linie[0] comes from LINIA_0001 and linie[5]
  // from LINIA_0006.
  for (int i = 0; i < 6; ++i) d.linie[i] = wzory.fieldByName(linia(i + 1)).asString();
  // The figure and the words are both made from this one amount, so they cannot disagree on the
  // voucher.
  const core::Currency kwota = kwotaDowoduWewnetrznego(miesiac);
  d.kwota = kwota.toString();
  d.slownie = kwotaSlownie("", "", kwota.toDouble());
  return d;
}

TDowodWewnetrzny_Dowod::TDowodWewnetrzny_Dowod(QWidget* rodzic) : ui::Form(rodzic) {
  setCaption(" Wprowadź treść dowodu wewnętrznego : ");
  // The copy is taken before the widgets are created, because the labels and edit boxes below get
  // their first texts from it.
  dowod_ = dowodWewnetrzny(BazyKsiega->bMiesiac, BazyKsiega->bWewDowod);
  auto* uklad = new QVBoxLayout(this);
  auto* siatka = new QGridLayout;
  siatka->addWidget(new QLabel(qs("Dowód wewnętrzny Nr "), this), 0, 0);
  LabelNumer = new QLabel(qs(dowod_.numer), this);
  siatka->addWidget(LabelNumer, 0, 1);
  siatka->addWidget(new QLabel(qs("Data wystawienia, dn. "), this), 1, 0);
  LabelData = new QLabel(qs(dowod_.data), this);
  siatka->addWidget(LabelData, 1, 1);
  for (int i = 0; i < 6; ++i) {
    EditLinia[i] = new QLineEdit(qs(dowod_.linie[i]), this);
    // The limit equals the 80 given for these lines in szescLinii, so a line changed here is no
    // longer than the template form was set up for.
    EditLinia[i]->setMaxLength(80);
    EditLinia[i]->setMinimumWidth(EditLinia[i]->fontMetrics().horizontalAdvance(QString(70, 'n')));
    // The six lines take grid rows 2 to 7 across both columns, which is why the amount starts at
    // row 8. Another number of lines would shift the rows below.
    siatka->addWidget(EditLinia[i], 2 + i, 0, 1, 2);
  }
  siatka->addWidget(new QLabel(qs("Kwota do zaksięgowania :"), this), 8, 0);
  LabelKwota = new QLabel(qs(dowod_.kwota), this);
  siatka->addWidget(LabelKwota, 8, 1);
  siatka->addWidget(new QLabel(qs("Słownie :"), this), 9, 0);
  LabelSlownie = new QLabel(qs(dowod_.slownie), this);
  LabelSlownie->setWordWrap(true);
  siatka->addWidget(LabelSlownie, 9, 1);
  siatka->setColumnStretch(1, 1);
  uklad->addLayout(siatka, 1);
  auto* klawisze = new QHBoxLayout;
  KlawWydruk = przyciskWewn(this, " Wydruk", ui::icons::kPrint);
  KlawWyjscie = przyciskWewn(this, " Wyjście", ui::icons::kExit);
  klawisze->addStretch(1);
  klawisze->addWidget(KlawWydruk);
  klawisze->addWidget(KlawWyjscie);
  uklad->addLayout(klawisze);
  connect(KlawWydruk, &QPushButton::clicked, this, [this] { KlawWydrukClick(); });
  connect(KlawWyjscie, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  resize(820, 420);
}

void TDowodWewnetrzny_Dowod::formActivate() {
  KlawWydruk->setFocus();
}

WydrukDowoduWewnetrznego TDowodWewnetrzny_Dowod::dowod() const {
  // Starting from dowod_ keeps the number, date and amounts as they were read at construction;
  // only the lines are replaced by what the boxes hold now.
  WydrukDowoduWewnetrznego d = dowod_;
  for (int i = 0; i < 6; ++i) d.linie[i] = ui::ss(EditLinia[i]->text());
  return d;
}

void TDowodWewnetrzny_Dowod::KlawWydrukClick() {
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  // If the configuration table can't be opened, nothing is printed and the voucher form stays open
  // with the edited lines.
  if (!tabele.open(konfig,
                   "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz  "
                   "operację  za  chwilę  ..."))
    return;
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  // The voucher takes the printer last chosen, not the duplex setting.
  ustawienia.duplex = false;
  std::array<std::string, 4> naglowek;
  try {
    // The four header lines are read before the report is built, so a field error ends the command
    // before printing begins and leaves the form open.
    for (int i = 0; i < 4; ++i)
      naglowek[i] = konfig.fieldByName("NADOKKPKW" + std::to_string(i + 1)).asString();
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  TDowodWewnetrzny_Wydruk wydruk(dowod(), naglowek);
  // The printer is remembered only when printAsSettings returns true. The form closes with OK in
  // both cases.
  if (rep::printAsSettings(wydruk.QuickRep1, ustawienia)) zapamietajDrukarke(ustawienia, stan);
  tabele.closeAll();
  setModalResult(ui::mrOk);
}

TDowodWewnetrzny_Wydruk::TDowodWewnetrzny_Wydruk(const WydrukDowoduWewnetrznego& d,
                                                 const std::array<std::string, 4>& naglowek) {
  using rep::mm;
  rep::Report& r = QuickRep1;
  r.title = "Dowód wewnętrzny z rejestracji dokumentów";
  // The report is given no table to run through; everything stands in the title band as ready
  // text. The flag asks for it to be printed although there are no rows.
  r.printIfEmpty = true;
  // The lowest element is the signature frame, from 125 mm to 147 mm, so it fits in the 150 mm
  // band. Anything moved lower needs a taller band.
  rep::Band& b = r.addBand(rep::BandType::Title, mm(150));
  const rep::Font zwykla = rep::Font::points("Arial", 10);
  rep::Font gruba = rep::Font::points("Arial", 14);
  gruba.bold = true;
  b.addShape("QRShapeFirma", rep::Shape::Kind::Rectangle, 0, 0, mm(85), mm(26));
  // The lines start at 2, 7.5, 13 and 18.5 mm, inside the 26 mm company frame.
  for (int i = 0; i < 4; ++i)
    b.addLabel("QRLabelFirma" + std::to_string(i + 1), mm(3), mm(2 + 5.5 * i), naglowek[i], zwykla);
  b.addLabel("QRLabelDataNapis", mm(125), mm(2), "Data wystawienia:", zwykla);
  b.addLabel("QRLabelData", mm(160), mm(2), d.data, zwykla);
  b.addLabel("QRLabelNumer", 0, mm(38), "Dowód wewnętrzny Nr " + d.numer, gruba, mm(190),
             rep::Alignment::Center);
  // Six lines at 7 mm steps start from 55 mm down to 90 mm, above the amount at 103 mm.
  for (int i = 0; i < 6; ++i)
    b.addLabel("QRLabelLinia" + std::to_string(i + 1), mm(5), mm(55 + 7 * i), d.linie[i], zwykla);
  b.addLabel("QRLabelKwota", mm(5), mm(103), "Kwota do zaksięgowania : " + d.kwota, zwykla);
  auto& slownie =
      b.addLabel("QRLabelSlownie", mm(5), mm(110), "Słownie :  " + d.slownie, zwykla, mm(180));
  // A long amount in words wraps within 180 mm. It starts at 110 mm and the signature frame at 125
  // mm, which leaves 15 mm for the wrapped lines.
  slownie.wordWrap = true;
  b.addShape("QRShapePodpis", rep::Shape::Kind::Rectangle, mm(110), mm(125), mm(80), mm(22));
  b.addLabel("QRLabelPodpis", mm(112), mm(141), " Data i podpis osoby sporządzającej dowód  ",
             rep::Font::points("Arial", 8));
}

void drukujDowodWewnetrzny() {
  db::Table& miesiac = BazyKsiega->bMiesiac;
  // The voucher is made from the current month row, so without an open table and a row there is
  // nothing to do.
  if (!miesiac.active() || miesiac.isEmpty()) return;
  ui::TableGuard tabele;
  if (!tabele.open(BazyKsiega->bWewDowod,
                   "Baza  danych  (z dowodami wewnętrznymi)  jest  niedostępna!    Powtórz za "
                   "chwilę  ..."))
    return;
  TDowodWewnetrzny_Szukaj wybor;
  // The voucher form must be constructed after the picker closes, since its constructor reads the
  // template the picker left current. Any result but OK ends the command here.
  if (wybor.showModal() != ui::mrOk) return;
  TDowodWewnetrzny_Dowod dowod;
  dowod.showModal();
}
