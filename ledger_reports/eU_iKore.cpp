/*
 * Shows the year's input VAT from the declarations and works out its correction for a newly
 * entered coefficient. The constructor builds the table, fills deklaracje_ from the VAT-7 table
 * and then tries to add the fixed assets that are corrected in parts. MaskEdit2Exit turns the box
 * into wspolczynnik_, and KlawObliczClick passes both members to obliczKorekte and writes the
 * results into labels. A failed read of the assets does not stop the form: its message waits in
 * bladEwidencji_ and appears with the first calculation.
 */
#include "ledger_reports/eU_iKore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/GBazySro.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/metoda_kasowa.h"
#include "ledger_reports/eU_dKore.h"
#include "ledger_reports/informacja_roczna.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

using ui::qs;

namespace {

// The name of the label in month m and column k, for example M3_7; the printout builds the same
// names, so the pattern must match there.
std::string komorka(int m, int k) {
  return "M" + std::to_string(m) + "_" + std::to_string(k);
}

std::string zlote(core::Currency c) {
  return core::formatFloat("### ### ##0", c);
}

// The assets corrected in parts, each with its figures, and those left to the user.
std::string opisCzesci(const KorektaNaliczonego& k, const std::string& bladEwidencji) {
  std::string t;
  // The heading appears only when there are assets to list, so remarks can also stand alone.
  if (!k.czesci.empty())
    t = "W korekcie środków trwałych: środki o wartości początkowej ponad 15 000 zł "
        "(art. 91 ust. 2 ustawy):";
  // With one coefficient the line can be checked by hand: tax of 10 000, a new coefficient of 80
  // against 70 at purchase and 5 years read as 10 000 x (80 - 70) % / 5 = 200. The size test also
  // keeps begin() from being dereferenced on an empty set.
  for (const CzescKorektySrodka& c : k.czesci) {
    // One coefficient of deduction gives the whole computation, several the tax and the part.
    const std::string wspolczynnik =
        c.wspolczynnikiNabycia.size() == 1
            ? " x (" + core::formatFloat("0.00", k.wspolczynnik) + " - " +
                  core::formatFloat("0.00",
                                    core::Currency::fromRaw(*c.wspolczynnikiNabycia.begin())) +
                  ") % / " + std::to_string(c.lata)
            : " odliczony w okresach o różnych współczynnikach";
    t += "\n  nr " + c.numer + " \"" + c.nazwa + "\", rok " + std::to_string(c.rokOkresu) + " z " +
         std::to_string(c.lata) + ": " +
         core::trim(core::formatFloat("### ### ##0.00", c.podatek)) + wspolczynnik + " = " +
         core::trim(core::formatFloat("### ### ##0.00", c.kwota)) + " zł";
  }
  // A copy, because k is const and the register's error has to follow the remarks of the
  // calculation.
  std::vector<std::string> uwagi = k.uwagi;
  if (!bladEwidencji.empty()) uwagi.push_back(bladEwidencji);
  // The line break goes in only after earlier text, so a lone remark does not start with a blank
  // line.
  for (const std::string& u : uwagi) t += (t.empty() ? "" : "\n") + u;
  return t;
}

}  // namespace

TInformacjaVat7_KorektaPodatkuNaliczonego::TInformacjaVat7_KorektaPodatkuNaliczonego(
    const std::function<void(int)>& maksimum, const std::function<void(int)>& postep,
    QWidget* rodzic)
    : ui::Form(rodzic) {
  setCaption(
      " Tabela do ustalenia wartości kwot korekty podatku naliczonego od nabycia środków "
      "trwałych oraz pozostałych nabyć.");
  // Enter is not set to move the focus here; in MaskEdit2 it starts the calculation instead.
  setEscapeCloses(true);
  auto* uklad = new QVBoxLayout(this);
  auto* glowny = new QLabel(qs(naglowek()), this);
  glowny->setStyleSheet("font-weight: bold;");
  uklad->addWidget(glowny);
  auto* tabela = new QGroupBox(this);
  auto* g = new QGridLayout(tabela);
  g->setVerticalSpacing(1);
  g->addWidget(new QLabel(qs("Zakupy towarów i usług zaliczanych do śr.trwałych, "), tabela), 0, 1,
               1, 4, Qt::AlignCenter);
  g->addWidget(new QLabel(qs("Zakupy towarów pozostałych,"), tabela), 0, 5, 1, 4, Qt::AlignCenter);
  const char* glowki[4] = {
      "do sprzedaży \nopodatkowanej", "do sprzedaży \nopodatkowanej\ni zwolnionej",
      "kwota\nz deklaracji\n(przed korektą)", "kwota wg\nnowego \nwspółczynnika"};
  // Both halves use the same four headings: k = 5 gives glowki[1] in grid column 6.
  for (int k = 0; k < 8; ++k) {
    auto* l = new QLabel(qs(glowki[k % 4]), tabela);
    l->setAlignment(Qt::AlignRight);
    g->addWidget(l, 1, 1 + k);
  }
  // Rows 0 and 1 hold the headings, so January is row 2 and December row 13. The grid column
  // equals the number in the label's name, with column 0 left for the month.
  for (int m = 1; m <= 12; ++m) {
    g->addWidget(new QLabel(qs(std::string(kNazwyMiesiecy[m - 1]) + " "), tabela), 1 + m, 0);
    for (int k = 1; k <= 8; ++k)
      g->addWidget(etykiety.nowa(komorka(m, k), tabela, true, 92), 1 + m, k);
  }
  uklad->addWidget(tabela);
  auto* w = new QGridLayout;
  w->addWidget(new QLabel(qs("Współczynnik używany w bieżącym roku podatkowym : "), this), 0, 0);
  w->addWidget(etykiety.nowa("StaryWsp", this, true, 100), 0, 1);
  w->addWidget(
      new QLabel(qs("Współczynnik do korekty podatku naliczonego za rok podatkowy :"), this), 1, 0);
  MaskEdit2 = new QLineEdit(this);
  MaskEdit2->setMaxLength(6);
  MaskEdit2->setFixedWidth(100);
  MaskEdit2->setAlignment(Qt::AlignRight);
  w->addWidget(MaskEdit2, 1, 1);
  w->addWidget(new QLabel(qs("Korekta podatku nalicznego od nabycia środków trwałych : "), this), 2,
               0);
  w->addWidget(etykiety.nowa("KorektaSrodkow", this, true, 120), 2, 1);
  w->addWidget(new QLabel(qs(" zł "), this), 2, 2);
  w->addWidget(new QLabel(qs("Korekta podatku nalicznego od pozostałych nabyć : "), this), 3, 0);
  w->addWidget(etykiety.nowa("KorektaPozostalych", this, true, 120), 3, 1);
  w->addWidget(new QLabel(qs(" zł "), this), 3, 2);
  auto* uwagi = new QVBoxLayout;
  for (const char* l :
       {"Uwaga!  ", "  Wybrana przez Ciebie funkcja powoduje obliczenie ",
        "kwot korekty podatku naliczonego od nabycia śr.trwałych", "oraz pozostałych nabyć.",
        "Kwotę korekty ustala się na podstawie nowego współczynnika",
        "ustalonego na koniec bieżącego roku podatkowego."}) {
    auto* u = new QLabel(qs(l), this);
    u->setStyleSheet("color: maroon;");
    uwagi->addWidget(u);
  }
  auto* srodek = new QHBoxLayout;
  srodek->addLayout(w);
  srodek->addLayout(uwagi);
  uklad->addLayout(srodek);
  uklad->addWidget(new QLabel(
      qs("Kwoty korekt należy wpisać do pozycji  D.3. przy definiowaniu  \"Deklaracji  VAT-7\".  "),
      this));
  uklad->addWidget(
      new QLabel(qs("( tylko na pierwszej deklaracji w nowym roku podatkowym ) "), this));
  // Empty until KlawObliczClick fills it; the text may run to many lines, hence the word wrap.
  QLabel* czesci = etykiety.nowa("Czesci", this, false);
  czesci->setWordWrap(true);
  uklad->addWidget(czesci);
  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  KlawOblicz = new QPushButton(qs(" Oblicz"), this);
  KlawDruk = new QPushButton(qs("wy&Druk"), this);
  KlawExit = new QPushButton(qs(" &Wyjście"), this);
  for (QWidget* b : std::initializer_list<QWidget*>{KlawOblicz, KlawDruk, KlawExit})
    dol->addWidget(b);
  uklad->addLayout(dol);
  // The box is read again before calculating, and text that is not an amount stops the
  // calculation.
  connect(KlawOblicz, &QPushButton::clicked, this, [this] {
    if (MaskEdit2Exit()) KlawObliczClick();
  });
  connect(KlawDruk, &QPushButton::clicked, this, [this] { KlawDrukClick(); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { closeForm(); });
  przyWyjsciu(MaskEdit2, [this] { MaskEdit2Exit(); });
  // The focus moves to the button first, so that a return to the box requested by MaskEdit2Exit
  // comes later and is not undone here.
  connect(MaskEdit2, &QLineEdit::returnPressed, this, [this] {
    KlawOblicz->setFocus();
    if (MaskEdit2Exit()) KlawObliczClick();
  });

  // The progress is counted in twelve steps whatever the number of callbacks: the first reports 2,
  // the eleventh 12, and later ones stay at 12.
  if (maksimum) maksimum(12);
  int pozycja = 1;
  if (postep) postep(pozycja);
  OkresyOdliczenia okresy;
  {
    // This read stands outside the try below, so a failure here leaves the constructor as an
    // exception. The block ends the life of dek before the same table is opened again.
    OtwartaTabela dek(BazyRejestr->bDekVat7);
    deklaracje_ = czytajDeklaracjeKorekty(BazyRejestr->bDekVat7, MKsiega().okresRoboczy, [&](int) {
      if (postep) postep(std::min(++pozycja, 12));
    });
  }
  // The fixed-asset register gives the assets corrected in parts; one that cannot be read (or
  // a declaration of a wrong period) is named, and the fixed assets are then corrected as the
  // declarations give them.
  try {
    {
      OtwartaTabela dek(BazyRejestr->bDekVat7);
      okresy = czytajOkresyOdliczenia(BazyRejestr->bDekVat7);
    }
    // Both the deduction periods and this flag must be known before the register is read, as
    // czytajSrodkiKorekty takes them together with the year found in the declarations.
    bool metodaKasowa = false;
    {
      OtwartaTabela konfig(BazyKsiega->bKonfig);
      metodaKasowa = metodaKasowaFirmy(BazyKsiega->bKonfig);
    }
    OtwartaTabela ewidencja(BazySrodki->bSrTrEwidencja);
    // The assignment happens only after the whole read has succeeded; on an exception srodki keeps
    // what czytajDeklaracjeKorekty left in it.
    deklaracje_.srodki = czytajSrodkiKorekty(BazySrodki->bSrTrEwidencja, BazyKsiega->bBazaPomoc,
                                             dodajUkosnik(BazyKsiega->bMiesiac.folder()),
                                             deklaracje_.rok, okresy, metodaKasowa);
  } catch (const std::exception& e) {
    // Only stored here; opisCzesci adds it as the last remark when the user calculates.
    bladEwidencji_ = ui::failureText(e, "Błąd odczytu ewidencji środków trwałych") +
                     " - korekty środków trwałych o wartości ponad 15 000 zł nie obliczono.";
  }
  etykiety.ustaw("StaryWsp", core::formatFloat("0.00", deklaracje_.staryWspolczynnik) + " % ");
  MaskEdit2->setText(qs(core::formatFloat("0.00", 0.0)));
  for (int m = 1; m <= 12; ++m) {
    const MiesiacKorekty& x = deklaracje_.miesiace[m];
    const core::Currency k[6] = {x.dd31, x.dd32, x.md1, x.dd33, x.dd34, x.md2};
    // Columns 4 and 8 are skipped because they depend on the new coefficient. So i = 3 puts dd33
    // into column 5, and the two skipped columns show a dot until the calculation.
    const int kolumny[6] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i) etykiety.ustaw(komorka(m, kolumny[i]), zlote(k[i]));
    etykiety.ustaw(komorka(m, 4), ".");
    etykiety.ustaw(komorka(m, 8), ".");
  }
  resize(1010, 660);
}

std::string TInformacjaVat7_KorektaPodatkuNaliczonego::naglowek() const {
  return "Korekta podatku naliczonego dla roku podatkowego :  " + MKsiega().okresRoboczy.yearText();
}

// Returns true when wspolczynnik_ holds the box's value and the caller may calculate; on false the
// previous coefficient stays.
bool TInformacjaVat7_KorektaPodatkuNaliczonego::MaskEdit2Exit() {
  const std::string tekst = core::trim(ui::ss(MaskEdit2->text()));
  // An empty box counts as zero and is not passed to the amount check.
  if (tekst.empty()) {
    wspolczynnik_ = 0;
    return true;
  }
  core::Currency c;
  if (!wyjscieZKwoty(MaskEdit2, c)) return false;
  wspolczynnik_ = c.toDouble();
  // A coefficient outside 0..100 is taken, and the focus goes back to the box.
  if (wspolczynnik_ < 0 || wspolczynnik_ > 100) fokusZPowrotem(MaskEdit2);
  return true;
}

void TInformacjaVat7_KorektaPodatkuNaliczonego::KlawObliczClick() {
  const KorektaNaliczonego k = obliczKorekte(deklaracje_, wspolczynnik_);
  // The box is rewritten with the coefficient given in the result, so what is shown and printed
  // belongs to these corrections.
  MaskEdit2->setText(qs(core::formatFloat("0.00", k.wspolczynnik)));
  etykiety.ustaw("KorektaSrodkow", core::formatFloat("### ### ##0.00", k.korektaSrodkow));
  etykiety.ustaw("KorektaPozostalych", core::formatFloat("### ### ##0.00", k.korektaPozostalych));
  etykiety.ustaw("Czesci", opisCzesci(k, bladEwidencji_));
  // The months are indexed from 1. These columns show whole zlotys while the two totals keep two
  // decimals, so the visible figures need not add up exactly.
  for (int m = 1; m <= 12; ++m) {
    etykiety.ustaw(komorka(m, 4), zlote(k.srodkiTrwale[m]));
    etykiety.ustaw(komorka(m, 8), zlote(k.pozostale[m]));
  }
}

void TInformacjaVat7_KorektaPodatkuNaliczonego::KlawDrukClick() {
  // This form has no choice between printer and picture file, so false is passed where the sales
  // structure form passes the state of its radio button.
  drukujLubZapiszObraz(
      [this](db::DataSet& konfig) -> std::unique_ptr<WydrukInformacji> {
        return std::make_unique<TWydrukInfoVat7_KorektaPodatkuNaliczonego>(*this,
                                                                           liniePieczeci(konfig));
      },
      false, "", "", "Błąd w przygotowaniu wydruku \"Korekta Vat\"!",
      "  Powtórz operację za chwilę  ...");
}
