/*
 * Builds the coefficient form and fills it while it is being constructed. The declared and the
 * recorded sales of the twelve months are read into `miesiace_` and shown in a grid, and the
 * declared columns are added up into `wartosci_`. `wartosci_` is the common state: the amount
 * boxes show it, leaving a box rewrites one element, and KlawObliczClick reads elements 1 to 4.
 * The labels have to exist before they are filled, and the sums have to be ready before the first
 * calculation at the end of the constructor.
 */
#include "ledger_reports/eU_iStru.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger_reports/eU_dStru.h"
#include "ledger_reports/informacja_roczna.h"
#include "platform/core/numfmt.h"

using ui::qs;

namespace {

const char* const kMaskaIStru = "### ### ##0.00";
// Each element becomes a label of its own, so the breaks here are the line breaks on the screen. A
// comma lost between two strings would silently join two lines into one.
const char* const kUwaga[] = {"Uwaga!  ",
                              "  Wybrana przez Ciebie funkcja powoduje obliczenie ",
                              "struktury sprzedaży za przeglądany rok podatkowy. ",
                              "Współczynnik ustala się jako udział rocznego obrotu z tytułu ",
                              "czynności, w związku z którymi przysługuje prawo do obniżenia",
                              "kwot podatku należnego, w całkowitym obrocie.",
                              "Współczynnik w procentach zaokrągla się w górę do",
                              "najbliższej liczby całkowitej.",
                              "W przypadku, gdy wyliczona proporcja przekroczyła 98 %,",
                              "podatnik ma prawo do odliczenia całej kwoty pod.naliczonego.",
                              "Natomiast wtedy, gdy proporcja nie przekroczyła 2 %, podatnik",
                              "nie ma prawa do obniżenia kwoty podatku należnego.",
                              "W celu obliczenia współczynnika naciśnij  klawisz  [Oblicz]."};

// Text for an amount box: no spaces between thousands and no needless zeros after the decimal
// sign, so a whole 1200 shows as 1200. The month cells use kMaskaIStru instead.
std::string liczba(core::Currency c) {
  return core::formatFloat("0.##", c);
}

}  // namespace

TInformacjaVat7_WskaznikStrukturySprzedazy::TInformacjaVat7_WskaznikStrukturySprzedazy(
    const std::function<void(int)>& maksimum, const std::function<void(int)>& postep,
    QWidget* rodzic)
    : ui::Form(rodzic) {
  setCaption(
      " Obliczenie współczynnika do rozliczenia podatku naliczonego w oparciu o strukturę "
      "sprzedaży.");
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  auto* uklad = new QVBoxLayout(this);
  auto* glowny = new QLabel(qs(naglowek()), this);
  glowny->setStyleSheet("font-weight: bold;");
  uklad->addWidget(glowny);
  auto* srodek = new QHBoxLayout;
  auto* tabela = new QGroupBox(this);
  auto* g = new QGridLayout(tabela);
  g->setVerticalSpacing(1);
  g->addWidget(new QLabel(qs("Informacja na podstawie deklaracji VAT-7"), tabela), 0, 1, 1, 2,
               Qt::AlignCenter);
  g->addWidget(new QLabel(qs("Informacja na podstawie danych miesięcznych"), tabela), 0, 3, 1, 2,
               Qt::AlignCenter);
  // Column 0 holds the month names, so heading k stands in column 1 + k. Even k is taxed sales and
  // odd k total sales, first for the declarations, then for the monthly data.
  for (int k = 0; k < 4; ++k)
    g->addWidget(new QLabel(qs(k % 2 == 0 ? "Sprzedaż opodatkowana" : "Sprzedaż ogółem"), tabela),
                 1, 1 + k, Qt::AlignRight);
  for (int m = 1; m <= 12; ++m) {
    g->addWidget(new QLabel(qs(std::string(kNazwyMiesiecy[m - 1]) + " "), tabela), 1 + m, 0);
    // The name built here is the key by which the cell is filled later. A name that differs there
    // is ignored by `ustaw` without any message, and the cell stays blank.
    for (int k = 1; k <= 4; ++k)
      g->addWidget(etykiety.nowa("M" + std::to_string(m) + "_" + std::to_string(k), tabela, true,
                                 104),
                   1 + m, k);
  }
  g->addWidget(new QLabel(qs("Sprzedaż narastająco : "), tabela), 14, 0);
  // Boxes and amounts are both numbered from 1; element 0 of `MaskEdit` stays null, so loops over
  // the array must start at 1.
  for (int i = 1; i <= 4; ++i) {
    MaskEdit[i] = new QLineEdit(this);
    MaskEdit[i]->setMaxLength(18);
    MaskEdit[i]->setAlignment(Qt::AlignRight);
    MaskEdit[i]->setFixedWidth(104);
    // `i` is captured by value because the handler runs long after the loop has ended. Leaving a
    // box only stores its amount; the coefficient changes when KlawObliczClick runs.
    przyWyjsciu(MaskEdit[i], [this, i] { MaskEditExit(i); });
  }
  g->addWidget(MaskEdit[1], 14, 1);
  g->addWidget(MaskEdit[2], 14, 2);
  g->addWidget(new QLabel(qs("Kwota korekty sprzedaży (obrotu) opodatkowanego : "), tabela), 15, 0,
               1, 3, Qt::AlignRight);
  g->addWidget(MaskEdit[3], 15, 3);
  g->addWidget(
      new QLabel(qs("Kwota korekty obrotu bez prawa obniżenia podatku należnego : "), tabela), 16,
      0, 1, 3, Qt::AlignRight);
  g->addWidget(MaskEdit[4], 16, 3);
  srodek->addWidget(tabela);
  auto* uwagi = new QVBoxLayout;
  uwagi->setSpacing(0);
  for (const char* l : kUwaga) {
    auto* u = new QLabel(qs(l), this);
    u->setStyleSheet("color: maroon;");
    uwagi->addWidget(u);
  }
  uwagi->addStretch(1);
  uklad->addLayout(srodek);
  auto* wyniki = new QVBoxLayout;
  auto* wynik = new QHBoxLayout;
  wynik->addWidget(new QLabel(qs("Współczynnik do rozliczenia podatku naliczonego : "), this));
  QLabel* w = etykiety.nowa("Wspolczynnik", this, true, 100);
  w->setStyleSheet("font-weight: bold;");
  wynik->addWidget(w);
  wynik->addWidget(new QLabel(qs(" % "), this));
  wynik->addWidget(etykiety.nowa("Proporcja", this, false, 220));
  wynik->addStretch(1);
  wyniki->addLayout(wynik);
  wyniki->addWidget(new QLabel(
      qs("Współczynnik należy wpisać do odpowiedniej pozycji przy definiowaniu  Deklaracji  "
         "VAT-7.  "),
      this));
  wyniki->addWidget(
      new QLabel(qs("( obowiązuje począwszy od deklaracji za MAJ 2004 roku ) "), this));
  wyniki->addStretch(1);
  auto* spod = new QHBoxLayout;
  spod->addLayout(wyniki);
  spod->addLayout(uwagi);
  uklad->addLayout(spod);
  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  KlawOblicz = new QPushButton(qs(" Oblicz"), this);
  KlawDruk = new QPushButton(qs("wy&Druk"), this);
  KlawExit = new QPushButton(qs(" &Wyjście"), this);
  for (QWidget* b : std::initializer_list<QWidget*>{KlawOblicz, KlawDruk, KlawExit}) dol->addWidget(b);
  uklad->addLayout(dol);
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  connect(KlawDruk, &QPushButton::clicked, this, [this] { KlawDrukClick(); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { closeForm(); });

  const StanProgramu& stan = MKsiega();
  if (maksimum) maksimum(25);
  // `pozycja` is shared by the whole reading of declarations: the callback receives a step, not a
  // position, so the steps are added up and capped at 25, the maximum announced above.
  int pozycja = 1;
  if (postep) postep(pozycja);
  {
    // The inner block ends the life of `dek`, and with it the opening of the declaration table,
    // before the month tables are read.
    OtwartaTabela dek(BazyRejestr->bDekVat7);
    czytajDeklaracjeWskaznika(BazyRejestr->bDekVat7, stan.okresRoboczy, miesiace_, [&](int ile) {
      pozycja += ile;
      if (postep) postep(std::min(pozycja, 25));
    });
  }
  TBazyKsiega& b = *BazyKsiega;
  // The second source fills the other fields of the same `miesiace_`. Its progress value is passed
  // on as it comes, without being added to `pozycja`.
  czytajEwidencjeWskaznika(b.bBazaPomoc, dodajUkosnik(b.bMiesiac.folder()), stan.okresRoboczy,
                           miesiace_, [&](int p) {
                             if (postep) postep(p);
                           });
  for (int m = 1; m <= 12; ++m) {
    const MiesiacWskaznika& x = miesiace_[m];
    // The order of this array is the order of the grid columns, and label numbers are one higher
    // than the index. For March, k[2], the recorded taxed sales, goes to "M3_3".
    const core::Currency k[4] = {x.deklarowanaOpodatkowana, x.deklarowanaOgolem,
                                 x.ewidencjaOpodatkowana, x.ewidencjaOgolem};
    for (int i = 0; i < 4; ++i)
      etykiety.ustaw("M" + std::to_string(m) + "_" + std::to_string(i + 1),
                     core::formatFloat(kMaskaIStru, k[i]));
    // Only the declared amounts are summed. The recorded ones are shown for comparison and do not
    // enter the coefficient.
    wartosci_[1] += x.deklarowanaOpodatkowana;
    wartosci_[2] += x.deklarowanaOgolem;
  }
  // Elements 3 and 4 have not been touched yet, so both correction boxes open with 0.
  for (int i = 1; i <= 4; ++i) MaskEdit[i]->setText(qs(liczba(wartosci_[i])));
  // Called directly so that the form opens with a result already shown; it needs the labels and
  // the sums prepared above.
  KlawObliczClick();
  resize(1010, 740);
}

std::string TInformacjaVat7_WskaznikStrukturySprzedazy::naglowek() const {
  return "Struktura sprzedaży na podstawie roku podatkowego :  " +
         MKsiega().okresRoboczy.yearText();
}

// Gives false when the text is not a number; `wartosci_[i]` then keeps its last accepted amount,
// which the next calculation will use.
bool TInformacjaVat7_WskaznikStrukturySprzedazy::MaskEditExit(int i) {
  return wyjscieZKwoty(MaskEdit[i], wartosci_[i]);
}

// Works from `wartosci_`, not from the text of the boxes. When wspolczynnikStruktury returns no
// value, the coefficient shows 0 and the proportion label is emptied, so that no figure from an
// earlier calculation remains. With a proportion of 66.67 the form shows 67 and the exact figure
// in brackets.
void TInformacjaVat7_WskaznikStrukturySprzedazy::KlawObliczClick() {
  const auto w = wspolczynnikStruktury(wartosci_[1], wartosci_[2], wartosci_[3], wartosci_[4]);
  // The coefficient is the proportion rounded up to the whole percent; the exact proportion
  // stands beside it.
  etykiety.ustaw("Wspolczynnik", w ? core::formatFloat("0", w->wspolczynnik) : "0");
  etykiety.ustaw(
      "Proporcja",
      w ? "( proporcja " + core::trim(core::formatFloat(kMaskaIStru, w->proporcja)) + " % )" : "");
}

void TInformacjaVat7_WskaznikStrukturySprzedazy::KlawDrukClick() {
  // The printout is built inside the callback because its stamp lines come from the configuration
  // table, which is handed over only there. It receives this form by reference, not a copy of the
  // figures.
  drukujLubZapiszObraz(
      [this](db::DataSet& konfig) -> std::unique_ptr<WydrukInformacji> {
        return std::make_unique<TWydrukInfoVat7_WskaznikStrukturySprzedazy>(*this,
                                                                            liniePieczeci(konfig));
      },
      false, "", "", "Błąd w przygotowaniu wydruku \"Współczynnik Vat\"!",
      "  Powtórz operację za chwilę  ...");
}
