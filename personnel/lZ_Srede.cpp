/*
 * Computes the average employment for each month of the working year and shows it as a grid of
 * twelve months by four values, with a one-page printout. policzSrednieZatrudnienie reads persons
 * and payroll rows into memory and passes them to the calculation. The form runs it once in its
 * constructor, and the printout takes its texts from the form's cells, so paper and screen agree.
 */
#include "personnel/lZ_Srede.h"

#include <map>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/formularz_urzedowy.h"
#include "kits/postep_glowny.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

// Index 0 is January. The screen rows and the printed rows both use these captions by the same
// month index.
const char* kMiesiace[12] = {"Styczeń ",  "Luty ",        "Marzec ",   "Kwiecień ",
                             "Maj ",      "Czerwiec ",    "Lipiec ",   "Sierpień ",
                             "Wrzesień ", "Październik ", "Listopad ", "Grudzień "};

// The list's month "01".."12" as a number; 0 for a text that is none.
int miesiacListy(const std::string& t) {
  return core::Period::monthFromText(t);
}

}  // namespace

// Copies both tables into memory first, so the calculation itself needs neither of them open. A
// table that cannot be opened adds no data, and the calculation still runs with what was read.
SrednieZatrudnienie policzSrednieZatrudnienie() {
  TBazyLista& b = *BazyLista;
  // The main window's progress group, shown for the whole computation; its maximum is the
  // number of basic-list rows and it advances by one per row.
  PostepGlowny postep;
  std::vector<WierszListyZatrudnienia> wiersze;
  // Keyed by the person's number; if a number occurs twice, the later row replaces the earlier
  // one.
  std::map<long long, OsobaZatrudnienia> osoby;
  {
    ui::TableGuard t;
    if (t.open(b.bBiorca,
               "Błąd otwarcia:  " + ui::tableFileName(b.bBiorca) + "  Powtórz za chwilę  ...")) {
      for (b.bBiorca.first(); !b.bBiorca.eof(); b.bBiorca.next())
        osoby[b.bBiorca.fieldByName("NrPracowni").asInteger()] = {
            b.bBiorca.fieldByName("Przyjecie").asDate(),
            b.bBiorca.fieldByName("Zwolnienie").asDate(),
            b.bBiorca.fieldByName("WymPracyC1").asString(),
            b.bBiorca.fieldByName("WymPracyC2").asString()};
    }
  }
  {
    db::Table& l = b.bListaPlac;
    // Set before the table is opened, so the loop meets only the rows of list type LP.
    l.setFilter("LPTYPLISTY='LP'");
    l.setFiltered(true);
    ui::TableGuard t;
    if (t.open(l, "Błąd otwarcia:  " + ui::tableFileName(l) + "  Powtórz za chwilę  ...")) {
      for (l.first(); !l.eof(); l.next())
        wiersze.push_back({l.fieldByName("NrPracowni").asInteger(),
                           miesiacListy(l.fieldByName("LpMiesiac").asString()),
                           l.fieldByName("Nazwisko").asString()});
    }
    // Closes the table while the filter is still set; left to the end of the block, the closing
    // would come after the filter is removed. The filter has to go because the table object is
    // shared.
    t.closeAll();
    l.setFiltered(false);
    l.setFilter({});
  }
  // The maximum has to be known before krokFn is handed over, since the bar moves one step per
  // row.
  postep.ustawMaksimum(static_cast<int>(wiersze.size()));
  return obliczSrednieZatrudnienie(
      MKsiega().okresRoboczy.year(), wiersze,
      [&](long long nr) -> std::optional<OsobaZatrudnienia> {
        // A payroll row may name a person who is not in the map; the empty result lets the
        // calculation tell that apart from a person with empty dates.
        auto i = osoby.find(nr);
        if (i == osoby.end()) return std::nullopt;
        return i->second;
      },
      [](const std::string& k) { ui::info(k); }, postep.krokFn());
}

// The figures are computed here and not refreshed later, so a new form is needed to see changed
// payroll data.
TSrednieZatrudnienie_Informacja::TSrednieZatrudnienie_Informacja(QWidget* rodzic)
    : ui::Form(rodzic) {
  setWindowTitle(
      qs(" Informacja o średnim zatrudnieniu w firmie ( tylko pracownicy zatrudnieni "
         "na etacie )  w przeglądanym roku."));
  auto* uklad = new QVBoxLayout(this);
  LabelRok =
      new QLabel(qs("Aktualnie przeglądany rok :  " + MKsiega().okresRoboczy.yearText()), this);
  uklad->addWidget(LabelRok);
  Tabela = new QTableWidget(12, 4, this);
  Tabela->setHorizontalHeaderLabels(
      {qs("Początek miesiąca\n( liczba etatów )"), qs("Koniec miesiąca \n( liczba etatów )"),
       qs("Średnie zatrudnienie \nw miesiącu "), qs("Średnie zatrudnienie \nnarastająco ")});
  QStringList wiersze;
  for (const char* m : kMiesiace) wiersze << qs(m);
  Tabela->setVerticalHeaderLabels(wiersze);
  Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  uklad->addWidget(Tabela);
  auto* przyciski = new QHBoxLayout;
  KlawDruk = new QPushButton(ui::themeIcon(ui::icons::kPrint), qs("wydruk informacji "), this);
  KlawExit = new QPushButton(qs(" &Wyjście"), this);
  przyciski->addStretch();
  przyciski->addWidget(KlawDruk);
  przyciski->addWidget(KlawExit);
  uklad->addLayout(przyciski);
  connect(KlawDruk, &QPushButton::clicked, this, [this] { KlawDrukClick(); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  // Esc alone closes the form; with Shift or Ctrl it does nothing.
  setEscapeCloses(true);
  // Runs after the widgets exist, because the loop below writes the results straight into the
  // table's cells.
  wyniki_ = policzSrednieZatrudnienie();
  for (int m = 0; m < 12; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    const core::Currency w[4] = {wyniki_.poczatek[i], wyniki_.koniec[i], wyniki_.srednia[i],
                                 wyniki_.narastajaco[i]};
    for (int k = 0; k < 4; ++k) {
      auto* pole = new QTableWidgetItem(qs(tekstEtatow(w[k])));
      pole->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table widget takes ownership of the item, so it is not deleted here.
      Tabela->setItem(m, k, pole);
    }
  }
  resize(760, 520);
}

// Reads the cell's text rather than wyniki_, which gives the printout the same formatting as the
// screen. The indexes must stay within 0..11 and 0..3, because item() returns null for a cell that
// does not exist.
std::string TSrednieZatrudnienie_Informacja::wartosc(int m, int k) const {
  return Tabela->item(m, k)->text().toStdString();
}

void TSrednieZatrudnienie_Informacja::KlawDrukClick() {
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard t;
  if (!t.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) + "  Powtórz za chwilę  ..."))
    return;
  try {
    // The four heading lines come from the fields NaDokKpKw1 to NaDokKpKw4, hence i + 1 for an
    // index that starts at 0.
    std::array<std::string, 4> n;
    for (int i = 0; i < 4; ++i)
      n[static_cast<std::size_t>(i)] =
          konfig.fieldByName("NaDokKpKw" + std::to_string(i + 1)).asString();
    TSrednieZatrudnienie_WydrukInformacja w(*this, n, MKsiega().okresRoboczy.yearText());
    rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
    if (rep::printAsSettings(w.QuickRep1, u, "Błąd w przygotowaniu wydruku \"Zatrudnienie\"!", this,
                             urzadzeniaWydruku()))
      zapamietajDrukarke(u, MKsiega());
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu wydruku \"Zatrudnienie\"!");
  }
}

// Copies the texts of the open form while building the report, so the form must already be filled.
TSrednieZatrudnienie_WydrukInformacja::TSrednieZatrudnienie_WydrukInformacja(
    const TSrednieZatrudnienie_Informacja& ekran, const std::array<std::string, 4>& naglowek,
    const std::string& rok) {
  using F = FormularzUrzedowy;
  rep::Report& r = QuickRep1;
  r.title = "Informacja o średnim zatrudnieniu";
  // The report has no data set, as its whole content lies in one title band, so it must be allowed
  // to print without rows.
  r.printIfEmpty = true;
  rep::Band& b = r.addBand(rep::BandType::Title, 1000);
  F f(b);
  f.ramka(0, 0, 300, 80);
  for (int i = 0; i < 4; ++i)
    f.tekst({}, 6, 6 + 17 * i, core::trim(naglowek[static_cast<std::size_t>(i)]), F::arial(12),
            290);
  f.tekst({}, 0, 120, " Informacja o średnim zatrudnieniu w firmie ", F::arial(20, true), 718,
          rep::Alignment::Center);
  f.tekst({}, 0, 150, " Rok bieżący : " + rok, F::arial(14, true), 718, rep::Alignment::Center);
  const char* naglowki[4][3] = {{"Początek miesiąca ", "( liczba etatów ) ", ""},
                                {"Koniec miesiąca ", "( liczba etatów ) ", ""},
                                {"Średnie ", "zatrudnienie ", "w miesiącu "},
                                {"Średnie ", "zatrudnienie ", "narastająco "}};
  // The month names fill the first 150 units and four columns of 140 follow, starting at 150, 290,
  // 430 and 570 and ending at 710, within the 718 used for the centred titles.
  const double y0 = 200, x0 = 150, w = 140;
  for (int k = 0; k < 4; ++k) {
    f.ramka(x0 + w * k, y0, w, 56);
    for (int l = 0; l < 3; ++l)
      f.tekst({}, x0 + w * k, y0 + 4 + 16 * l, naglowki[k][l], F::arial(12), w,
              rep::Alignment::Center);
  }
  for (int m = 0; m < 12; ++m) {
    // The rows begin below the heading, which is 56 high: January at 256 and December at 256 + 28
    // * 11 = 564, ending at 592, clear of the signature line at 700.
    const double y = y0 + 56 + 28 * m;
    f.ramka(0, y, x0, 28);
    f.tekst({}, 6, y + 6, kMiesiace[m], F::arial(13), x0 - 8);
    for (int k = 0; k < 4; ++k) {
      f.ramka(x0 + w * k, y, w, 28);
      f.tekst({}, x0 + w * k, y + 6, ekran.wartosc(m, k), F::arial(13), w - 10,
              rep::Alignment::Right);
    }
  }
  f.tekst({}, 400, 700, " Data i podpis osoby sporządzającej zestawienie ", F::arial(11), 318,
          rep::Alignment::Center);
}

void mSrednieZatrudnienieClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  try {
    // Created inside the try because the constructor already reads the tables and computes.
    TSrednieZatrudnienie_Informacja f;
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Zatrudnienie\"!");
  }
}
