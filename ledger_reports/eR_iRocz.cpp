/*
 * Shows a tax year's income month by month, with a totals row and the effect of the opening and
 * closing stock. The constructor builds the widgets, then fills info_ either from the year table
 * or, when the window parameter holds a criterion, from the register, and writes the amounts into
 * the labels. In the year-table mode, leaving a stock field updates info_ and the stock results.
 * The printout copies the label texts, while the spreadsheet dump works from info_, so the two
 * must be kept in step.
 */
#include "ledger_reports/eR_iRocz.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger_reports/eR_dRocz.h"
#include "ledger_reports/obraz_wydruku.h"
#include "ledger_reports/zrzut_informacji.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

const char* const kMaskaIRocz = "### ### ##0.00";

// The form's amounts all pass through this one mask, and the printout repeats the resulting text.
std::string kwotaIRocz(core::Currency c) {
  return core::formatFloat(kMaskaIRocz, c);
}

}  // namespace

TBazaRoczna_Informacja::TBazaRoczna_Informacja(const std::function<void(int)>& maksimum,
                                               const std::function<void(int)>& postep,
                                               QWidget* rodzic)
    : ui::Form(rodzic) {
  setCaption("Informacja o dochodzie ...");
  setEscapeCloses(true);
  const StanProgramu& stan = MKsiega();
  // Trimmed, so a parameter of spaces alone counts as no criterion and selects the year table
  // below.
  const std::string kod = core::trim(stan.parametrOkna);
  const int n = std::clamp(stan.okresRoboczy.month(), 1, 12);
  auto* uklad = new QVBoxLayout(this);
  auto* siatka = new QGridLayout;
  siatka->setVerticalSpacing(0);
  siatka->setHorizontalSpacing(4);
  // Columns of the screen: sales over other income, income, purchases over incidental costs,
  // representation / wages / other expenses stacked, expenses, monthly and cumulative income.
  struct Kolumna {
    int kolumna, linia;
    const char* naglowek;
  };
  // The position in this table is also the column index of komorki and info_.wiersze, so its order
  // must match constants such as kReprezentacja and kDochodMiesieczny. kolumna is the grid column,
  // linia the line inside a month's block of three.
  const Kolumna kolumny[kKolumnRocznych] = {
      {1, 0, "Sprzedane towary"},  {1, 1, "Pozostały przychód"}, {2, 0, "Przychód "},
      {3, 0, "Zakup towarów "},    {3, 1, "Koszty uboczne "},    {4, 0, "Reprezentacja"},
      {4, 1, " Wynagrodzenia"},    {4, 2, "Pozostałe wydatki"},  {5, 0, " Wydatki "},
      {6, 0, "Dochód miesięczny"}, {7, 0, "Dochód narastajaco"}};
  std::array<QLabel*, kKolumnRocznych> naglowki{};
  for (int k = 0; k < kKolumnRocznych; ++k) {
    naglowki[k] = new QLabel(qs(kolumny[k].naglowek), this);
    naglowki[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    naglowki[k]->setStyleSheet("font-weight: bold;");
    siatka->addWidget(naglowki[k], kolumny[k].linia, kolumny[k].kolumna);
  }
  // The headings use grid rows 0 to 2. Each month then takes three rows: January starts at 3,
  // December at 36 and the totals at 39.
  const int pierwszy = 3;
  auto* poczatek = new QHBoxLayout;
  poczatek->addWidget(new QLabel(qs("Remanenty"), this));
  poczatek->addWidget(new QLabel(qs("POCZĄTKOWY:"), this));
  DBEdit1 = new ui::DBEdit(this);
  DBEdit1->setMaxLength(14);
  DBEdit1->setFixedWidth(120);
  LabelRemPoczatek = new QLabel(qs("Rem.początek"), this);
  poczatek->addWidget(DBEdit1);
  poczatek->addWidget(LabelRemPoczatek);
  poczatek->addStretch(1);
  uklad->addLayout(poczatek);
  for (int m = 1; m <= 13; ++m) {
    const int w = pierwszy + (m - 1) * 3;
    auto* podpis = new QLabel(
        qs(m <= 12 ? " " + std::string(kNazwyMiesiecy[m - 1]) + " " : " Razem : "), this);
    if (m == 13) podpis->setStyleSheet("font-weight: bold;");
    siatka->addWidget(podpis, w, 0, 3, 1);
    for (int k = 0; k < kKolumnRocznych; ++k) {
      auto* l = new QLabel(this);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(100);
      // Grid columns 2, 5, 6 and 7 hold one amount per month, so their label spans all three rows.
      // The other columns stack their amounts by linia.
      const bool pojedyncza = kolumny[k].kolumna == 2 || kolumny[k].kolumna >= 5;
      if (pojedyncza)
        siatka->addWidget(l, w, kolumny[k].kolumna, 3, 1);
      else
        siatka->addWidget(l, w + kolumny[k].linia, kolumny[k].kolumna);
      // The label is hidden, not left out: the filling loop at the end of the constructor writes
      // to every column of row 13.
      if (m == 13 && k >= kDochodMiesieczny) l->hide();
      komorki[m][k] = l;
    }
    if (m < 13) {
      auto* linia = new QFrame(this);
      linia->setFrameShape(QFrame::HLine);
      linia->setFrameShadow(QFrame::Sunken);
      siatka->addWidget(linia, w + 2, 0, 1, 8, Qt::AlignBottom);
    }
  }
  uklad->addLayout(siatka);
  auto* koniec = new QHBoxLayout;
  koniec->addWidget(new QLabel(qs("KOŃCOWY : "), this));
  DBEdit2 = new ui::DBEdit(this);
  DBEdit2->setMaxLength(14);
  DBEdit2->setFixedWidth(120);
  LabelRemKoniec = new QLabel(qs("Rem.końcowy"), this);
  koniec->addWidget(DBEdit2);
  koniec->addWidget(LabelRemKoniec);
  koniec->addStretch(1);
  // This label and LabelDochodBezRem never appear on screen; they carry their texts to the
  // printout.
  LabelZakupNetto = new QLabel(this);
  LabelZakupNetto->hide();
  LabelDochodBezRem = new QLabel(this);
  LabelDochodBezRem->hide();
  koniec->addWidget(new QLabel(qs("z uwzględnieniem remanentów :"), this));
  LabelDochodZRem = new QLabel(this);
  LabelDochodZRem->setStyleSheet("font-weight: bold;");
  LabelDochodZRem->setMinimumWidth(110);
  LabelDochodZRem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  koniec->addWidget(LabelDochodZRem);
  uklad->addLayout(koniec);

  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  KlawDruk = new QPushButton(qs("Wydruk"), this);
  KlawDruk->setToolTip(qs("  Wydruk informacji o przeglądanym roku podatkowym  "));
  drukarka = new QRadioButton(qs("drukarka"), this);
  plikGraficzny = new QRadioButton(qs("plik graficzny"), this);
  drukarka->setChecked(true);
  KlawExcel = new QPushButton(qs("Wstaw do Excela"), this);
  KlawExit = new QPushButton(qs(" Wyjście"), this);
  KlawExit->setToolTip(qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));
  // The list type is spelled out because the pointers differ in class and a plain braced list
  // would not deduce a common type.
  for (QWidget* w :
       std::initializer_list<QWidget*>{KlawDruk, drukarka, plikGraficzny, KlawExcel, KlawExit})
    dol->addWidget(w);
  uklad->addLayout(dol);
  connect(KlawDruk, &QPushButton::clicked, this, [this] { KlawDrukClick(); });
  connect(KlawExcel, &QPushButton::clicked, this, [this] { KlawExcelClick(); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { closeForm(); });
  // Both stock fields share one handler, which rereads both values. Enter moves the focus on to
  // KlawExit and so takes the user out of the field.
  for (ui::DBEdit* e : {DBEdit1, DBEdit2}) {
    przyWyjsciu(e, [this] { DBEdit1Exit(); });
    connect(e, &QLineEdit::returnPressed, this, [this] { KlawExit->setFocus(); });
  }

  // From 2007 on the representation column is gone; its amounts stay in the expenses.
  if (stan.okresRoboczy.year() >= 2007) {
    // Only hidden, so the column indexes stay the same for every year and the cells are still
    // filled.
    naglowki[kReprezentacja]->hide();
    for (int m = 1; m <= 13; ++m) komorki[m][kReprezentacja]->hide();
  }
  // An empty std::function throws when called, hence the test. The range is set before the loaders
  // below receive postep.
  if (maksimum) maksimum(13);
  TBazyKsiega& b = *BazyKsiega;
  if (kod.empty()) {
    db::Table& rok = b.bRok;
    info_ = informacjaZRoku(rok, n, postep);
    // The opening stock is kept in WYDATKI3 and the closing stock in PRZYCHOD2; DBEdit1Exit reads
    // the same two fields.
    DBEdit1->bind(&b.dsRok, "WYDATKI3");
    DBEdit2->bind(&b.dsRok, "PRZYCHOD2");
    // Row 13 stays in edit mode: the caller posts the typed stock values.
    if (info_.maRemanenty) rok.edit();
    pokazRemanenty();
  } else {
    // The callback gets the month number and the exception, and tells the user about it in a
    // message.
    info_ = informacjaWgRejestru(
        b.bBazaPomoc, dodajUkosnik(b.bMiesiac.folder()), stan.okresRoboczy, kod,
        [](int m, const std::exception& e) { ui::info(pominietyMiesiac(m, &e)); }, postep);
    // A criterion run offers no stock entry: the fields stay unbound and hidden. The three results
    // are set directly, since pokazRemanenty would also refill the two labels just cleared.
    DBEdit1->hide();
    DBEdit2->hide();
    LabelRemPoczatek->clear();
    LabelRemKoniec->clear();
    LabelZakupNetto->setText(qs(kwotaIRocz(info_.zakupZRemanentami())));
    LabelDochodBezRem->setText(qs(kwotaIRocz(info_.dochodBezRemanentow())));
    LabelDochodZRem->setText(qs(kwotaIRocz(info_.dochodZRemanentami())));
  }
  for (int m = 1; m <= 13; ++m)
    for (int k = 0; k < kKolumnRocznych; ++k) {
      komorki[m][k]->setText(qs(kwotaIRocz(info_.wiersze[m][k])));
      // Only the monthly income cell turns red, and only below zero: -0.01 is red, 0.00 is not.
      // The totals row is left out.
      if (m <= 12 && info_.wiersze[m][kDochodMiesieczny] < core::Currency())
        komorki[m][k]->setStyleSheet(k == kDochodMiesieczny ? "color: red;" : "");
    }
  resize(1000, 740);
}

// Rows run from 1 to 13 and columns from 0; row 0 has no labels and the indexes are not checked.
// Hidden cells return their text too.
std::string TBazaRoczna_Informacja::tekst(int m, int k) const {
  return ui::ss(komorki[m][k]->text());
}

bool TBazaRoczna_Informacja::naCzerwono(int m) const {
  // The style sheet is the only record of the colour, so this test depends on the word "red" set
  // by the constructor.
  return komorki[m][kDochodMiesieczny]->styleSheet().contains("red");
}

// Refreshes just the labels that depend on stock; the month rows do not change with it.
void TBazaRoczna_Informacja::pokazRemanenty() {
  LabelRemPoczatek->setText(qs(kwotaIRocz(info_.remanentPoczatkowy)));
  LabelRemKoniec->setText(qs(kwotaIRocz(info_.remanentKoncowy)));
  LabelZakupNetto->setText(qs(kwotaIRocz(info_.zakupZRemanentami())));
  LabelDochodBezRem->setText(qs(kwotaIRocz(info_.dochodBezRemanentow())));
  LabelDochodZRem->setText(qs(kwotaIRocz(info_.dochodZRemanentami())));
}

void TBazaRoczna_Informacja::DBEdit1Exit() {
  // Without stock values, or with the year table closed, there is nothing to reread and the labels
  // stay as they are.
  if (info_.analiza || !info_.maRemanenty) return;
  db::Table& rok = BazyKsiega->bRok;
  if (!rok.active()) return;
  // Read from the table's current record, not from the edit boxes, so the record must still be the
  // one with the stock values. Nothing is posted here.
  info_.remanentPoczatkowy = rok.fieldByName("WYDATKI3").asCurrency();
  info_.remanentKoncowy = rok.fieldByName("PRZYCHOD2").asCurrency();
  pokazRemanenty();
}

std::string TBazaRoczna_Informacja::podpis() const {
  const StanProgramu& stan = MKsiega();
  std::string s = " Podatkowa księga przychodów i rozchodów za okres od " +
                  nazwaMiesiaca(2, 1, stan.okresRoboczy.yearText()) + " do " +
                  nazwaMiesiaca(2, stan.okresRoboczy);
  const std::string kod = core::trim(stan.parametrOkna);
  // The trimmed text only decides whether a criterion is shown; the parameter itself is appended
  // untrimmed.
  return kod.empty() ? s + "." : s + ".   Kryterium : " + stan.parametrOkna + ".";
}

void TBazaRoczna_Informacja::formActivate() {
  // Replaces the constructor's provisional caption, taking the period and criterion as they stand
  // at this activation.
  setCaption(podpis());
}

void TBazaRoczna_Informacja::KlawDrukClick() {
  drukujLubZapiszObraz(
      [this](db::DataSet& konfig) -> std::unique_ptr<WydrukInformacji> {
        // Built anew for each printout from the current labels, so stock values changed since
        // opening are included. konfig supplies the firm's heading lines.
        return std::make_unique<TBazaRoczna_Wydruk>(*this, liniePieczeci(konfig));
      },
      plikGraficzny->isChecked(), "Informacja roczna",
      "Informacja roczna została zapisana w pliku:", "Błąd wydruku:  \"Informacja roczna\"");
}

void TBazaRoczna_Informacja::KlawExcelClick() {
  zrzutDoArkusza("Czy wykonać zrzut do arkusza Excel \" Informacji rocznej \"  ?",
                 "InformacjaRoczna", "\"Informacja roczna\"",
                 [this](std::ostream& o, db::DataSet& konfig) {
                   DaneZrzutuRoku d;
                   d.naglowek = liniePieczeci(konfig);
                   d.podpis = podpis();
                   // Points at the form's own member, not a copy, so d must not outlive the form.
                   d.info = &info_;
                   // In analysis mode both stock amounts of d keep their initial values.
                   if (!info_.analiza) {
                     d.remanentPoczatkowy = info_.remanentPoczatkowy;
                     d.remanentKoncowy = info_.remanentKoncowy;
                   }
                   d.dzis = core::Date::today();
                   zrzutInformacjiRocznej(o, d);
                 });
}
