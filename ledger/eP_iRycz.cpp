/*
 * Shows and calculates the flat-rate tax of the working month. The constructor builds the
 * controls, reads the rates, revenue and contributions from the tables and puts them into the
 * boxes as proposals. Leaving a box stores its number in the matching member, and the calculate
 * button passes those members to obliczRyczalt, keeps the answer in wynik_ and has pokazKwoty show
 * it. Printing works from the texts on the form, not from the members, so it follows what is
 * displayed at that moment.
 */
#include "ledger/eP_iRycz.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/eP_dRycz.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

// Each string becomes its own label in the right-hand column, so the line breaks are fixed here
// and are not wrapped by the layout.
const char* const kUwagi[] = {"Uwaga!",
                              "Wybrana przez Ciebie funkcja powoduje obliczenie ",
                              "zryczałtowanego podatku dochodowego od przychodów .",
                              "Kwoty na ubezpieczenia społeczne i zdrowotne podatnika ",
                              "podpowiadane są z miesiąca poprzedzającego miesiąc, ",
                              "za który wyliczany jest zryczałtowany podatek dochodowy.",
                              "Po sprawdzeniu kwot przychodu oraz składek na ubezpieczenia,",
                              "wykonaj obliczenie podatku wybierając klawisz  [Oblicz].",
                              "Kwota przychodu będąca podstawą do obliczenia podatku oraz  ",
                              "kwota podatku są zaokrąglane do pełnych złotych."};

const std::string kBladWydruku = "Błąd w przygotowaniu wydruku \"Ryczałt\"!";

// For the read-only labels: the unit and the comma in the format make this a text for display, not
// one to be parsed back.
std::string zl(core::Currency kwota) {
  return core::formatFloat(",0.00", kwota) + " zł";
}

// For the edit boxes: no unit and no comma in the format, because wyjscie parses the text of the
// box again. The unit is added in teksty for the printout.
std::string liczba(core::Currency kwota) {
  return core::formatFloat("0.00", kwota);
}

// An empty framed label for a calculated amount; pokazKwoty gives it its text.
QLabel* wartosc(QWidget* rodzic) {
  auto* l = new QLabel(rodzic);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(120);
  l->setFrameShape(QFrame::StyledPanel);
  return l;
}

// A caption that wraps onto a second line where its column is narrow.
QLabel* naglowek(const char* tekst, QWidget* rodzic) {
  auto* l = new QLabel(qs(tekst), rodzic);
  l->setWordWrap(true);
  return l;
}

// The limit of 14 characters fits eleven digits, a separator and two decimals. QLineEdit applies
// it to setText as well as to typing, so a longer text set by the program would be cut.
QLineEdit* poleIRycz(QWidget* rodzic) {
  auto* e = new QLineEdit(rodzic);
  e->setMaxLength(14);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(130);
  return e;
}

}  // namespace

// The order matters: the controls come first because loading the rates already writes to labels,
// and the boxes are filled last, when all the amounts have been read. `postep` is called from
// inside this constructor, so the caller gets progress before it has a finished form.
TZryczaltowanyPrzychod_Informacja::TZryczaltowanyPrzychod_Informacja(
    const std::function<void(long long, long long)>& postep, QWidget* rodzic)
    : ui::Form(rodzic) {
  setCaption(
      "Informacja o zryczałtowanym przychodzie oraz wysokości podatku dochodowego w ramach "
      "przeglądanego miesiąca.");
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  const StanProgramu& stan = MKsiega();
  auto* uklad = new QVBoxLayout(this);
  LabelOkres = new QLabel(this);
  LabelOkres->setText(
      qs("Aktualnie przeglądany miesiąc :  " + nazwaMiesiaca(2, stan.okresRoboczy)));
  LabelOkres->setStyleSheet("font-weight: bold;");
  uklad->addWidget(LabelOkres);

  auto* srodek = new QHBoxLayout;
  auto* lewa = new QVBoxLayout;
  auto* przychodyGr = new QGroupBox(this);
  auto* p = new QGridLayout(przychodyGr);
  p->addWidget(new QLabel(qs("Stawka ryczałtu"), przychodyGr), 0, 0);
  p->addWidget(new QLabel(qs("Kwota przychodu netto"), przychodyGr), 0, 1);
  p->addWidget(new QLabel(qs("Procent udziału [%] "), przychodyGr), 0, 2);
  for (int i = 0; i < 5; ++i) {
    // The captions "( 1 ) %" to "( 5 ) %" stand in for the rates and remain visible when no rates
    // are found for the year.
    LabelStawka[i] = new QLabel(qs("( " + std::to_string(i + 1) + " ) %"), przychodyGr);
    EditPrzychod[i] = poleIRycz(przychodyGr);
    LabelUdzial[i] = wartosc(przychodyGr);
    p->addWidget(LabelStawka[i], i + 1, 0);
    p->addWidget(EditPrzychod[i], i + 1, 1);
    p->addWidget(LabelUdzial[i], i + 1, 2);
  }
  LabelPrzychodRazem = wartosc(przychodyGr);
  LabelUdzialRazem = wartosc(przychodyGr);
  p->addWidget(new QLabel(qs("Razem :"), przychodyGr), 6, 0);
  p->addWidget(LabelPrzychodRazem, 6, 1);
  p->addWidget(LabelUdzialRazem, 6, 2);
  lewa->addWidget(przychodyGr);

  auto* odliczeniaGr = new QGroupBox(this);
  auto* o = new QGridLayout(odliczeniaGr);
  EditSpoleczne = poleIRycz(odliczeniaGr);
  EditInne = poleIRycz(odliczeniaGr);
  o->addWidget(new QLabel(qs("Składka na ubezpieczenie społeczne podatnika : "), odliczeniaGr), 0,
               0);
  o->addWidget(EditSpoleczne, 0, 1);
  o->addWidget(new QLabel(qs("Inne przysługujące podatnikowi odliczenia : "), odliczeniaGr), 1, 0);
  o->addWidget(EditInne, 1, 1);
  lewa->addWidget(odliczeniaGr);

  auto* podatekGr = new QGroupBox(this);
  auto* t = new QGridLayout(podatekGr);
  t->addWidget(new QLabel(qs("Stawka ryczałtu"), podatekGr), 0, 0);
  t->addWidget(naglowek("Odliczenia od przychodu", podatekGr), 0, 1);
  t->addWidget(naglowek("Podstawa opodatkowania \n(kwota przychodu po zaokrągleniu)", podatekGr), 0,
               2);
  t->addWidget(naglowek("Kwota zryczałtowanego podatku", podatekGr), 0, 3);
  for (int i = 0; i < 5; ++i) {
    LabelStawka2[i] = new QLabel(qs("( " + std::to_string(i + 1) + " ) %"), podatekGr);
    LabelOdliczenie[i] = wartosc(podatekGr);
    LabelPodstawa[i] = wartosc(podatekGr);
    LabelPodatek[i] = wartosc(podatekGr);
    t->addWidget(LabelStawka2[i], i + 1, 0);
    t->addWidget(LabelOdliczenie[i], i + 1, 1);
    t->addWidget(LabelPodstawa[i], i + 1, 2);
    t->addWidget(LabelPodatek[i], i + 1, 3);
  }
  LabelOdliczenieRazem = wartosc(podatekGr);
  LabelPodstawaRazem = wartosc(podatekGr);
  LabelPodatekRazem = wartosc(podatekGr);
  t->addWidget(new QLabel(qs("Razem :"), podatekGr), 6, 0);
  t->addWidget(LabelOdliczenieRazem, 6, 1);
  t->addWidget(LabelPodstawaRazem, 6, 2);
  t->addWidget(LabelPodatekRazem, 6, 3);
  lewa->addWidget(podatekGr);

  auto* zdrowotneGr = new QGroupBox(this);
  auto* z = new QGridLayout(zdrowotneGr);
  EditZdrowotne = poleIRycz(zdrowotneGr);
  z->addWidget(
      naglowek("Składka na ubezpieczenie zdrowotne płacona przez podatnika : ", zdrowotneGr), 0, 0);
  z->addWidget(EditZdrowotne, 0, 1);
  LabelDoZaplaty = wartosc(zdrowotneGr);
  LabelDoZaplatyZaokr = wartosc(zdrowotneGr);
  LabelDoZaplatyZaokr->setStyleSheet("font-weight: bold;");
  z->addWidget(naglowek("Kwota zryczałtowanego podatku dochodowego podlegająca wpłacie do "
                        "Urzędu Skarbowego : ",
                        zdrowotneGr),
               1, 0);
  z->addWidget(LabelDoZaplaty, 1, 1);
  z->addWidget(LabelDoZaplatyZaokr, 2, 1);
  lewa->addWidget(zdrowotneGr);
  srodek->addLayout(lewa, 3);

  auto* prawa = new QVBoxLayout;
  auto* uwagi = new QGroupBox(this);
  auto* u = new QVBoxLayout(uwagi);
  for (const char* linia : kUwagi) {
    auto* l = new QLabel(qs(linia), uwagi);
    l->setStyleSheet("color: maroon;");
    u->addWidget(l);
  }
  prawa->addWidget(uwagi);
  prawa->addStretch(1);
  KlawOblicz = new QPushButton(qs(" Oblicz"), this);
  KlawDruk = new QPushButton(qs(" Wydruk"), this);
  RadioDrukarka = new QRadioButton(qs("drukarka"), this);
  RadioPlik = new QRadioButton(qs("plik graficzny"), this);
  // Both radio buttons have the form as parent, so Qt makes them exclude each other, and
  // KlawDrukClick needs to test only this one.
  RadioDrukarka->setChecked(true);
  KlawWyjscie = new QPushButton(qs(" Wyjście"), this);
  for (QWidget* w :
       std::initializer_list<QWidget*>{KlawOblicz, KlawDruk, RadioDrukarka, RadioPlik, KlawWyjscie})
    prawa->addWidget(w);
  srodek->addLayout(prawa, 1);
  uklad->addLayout(srodek);

  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  connect(KlawDruk, &QPushButton::clicked, this, [this] { KlawDrukClick(); });
  connect(KlawWyjscie, &QPushButton::clicked, this, [this] { closeForm(); });
  // Every box is tied to the member that the calculation reads, so a new box needs its own line
  // here or its text never reaches the result. The index is captured by value because the handler
  // runs long after the loop has ended. The result of wyjscie is not needed, as it has already
  // reported the error and returned the focus.
  for (int i = 0; i < 5; ++i)
    przyWyjsciu(EditPrzychod[i], [this, i] { wyjscie(EditPrzychod[i], przychody_[i]); });
  przyWyjsciu(EditSpoleczne, [this] { wyjscie(EditSpoleczne, spoleczne_); });
  przyWyjsciu(EditInne, [this] { wyjscie(EditInne, inne_); });
  przyWyjsciu(EditZdrowotne, [this] { wyjscie(EditZdrowotne, zdrowotne_); });

  // The rates of the working year.
  TBazyKsiega& b = *BazyKsiega;
  {
    // A table that is already active is used as it stands; only a closed one is opened through the
    // guard, whose life ends with this block.
    ui::TableGuard skala;
    if (!b.bDochodowy.active()) skala.open(b.bDochodowy);
    std::optional<std::array<double, 5>> s;
    // The table is tested again because opening it may have failed. Then s stays empty and the
    // user gets the same message as for a year without rates, while stawki_ keeps its zeros.
    if (b.bDochodowy.active()) s = stawkiRyczaltu(b.bDochodowy, stan.okresRoboczy.yearText());
    if (s) {
      // The rates are kept as numbers for the calculation and shown with one decimal in both
      // tables, so a rate of 3 gets the same caption in the upper and the lower one.
      stawki_ = *s;
      for (int i = 0; i < 5; ++i) {
        const std::string napis = core::trim(core::formatFloat("0.0", stawki_[i]) + " %");
        LabelStawka[i]->setText(qs(napis));
        LabelStawka2[i]->setText(qs(napis));
      }
    } else {
      ui::info("Brak tabeli z podatkiem dochodowym dla przeglądanego roku!");
    }
  }
  // The month's revenue by class.
  if (b.bMiesiac.active()) {
    // The row count is taken once before the scan, so the progress has a fixed total. The callback
    // is optional and is tested on each row, since calling an empty std::function throws. With the
    // month table closed this step is skipped and the revenue stays at zero.
    const long long wierszy = b.bMiesiac.recordCount();
    przychody_ = przychodyWgKlas(b.bMiesiac, [&](long long n) {
      if (postep) postep(n, wierszy);
    });
  }
  // The owner's contributions of the month before.
  {
    ui::TableGuard skladki;
    if (!b.bUbDzialalnosc.active()) skladki.open(b.bUbDzialalnosc);
    if (b.bUbDzialalnosc.active()) {
      // The first day of the working month is the reference date: for March it is 1 March, and the
      // contributions looked for are those before it.
      const core::Date pierwszy = stan.okresRoboczy.firstDay();
      // The owner's card, when it can be read: his own bases or his health-only filing.
      ui::TableGuard podatnicy;
      // The owner's table is optional. When it cannot be opened, the contributions are taken from
      // their own table alone; when that one cannot be opened either, this whole step is skipped
      // and both amounts stay zero.
      if (!b.bPodatnik.active()) podatnicy.open(b.bPodatnik);
      const SkladkiWlasciciela s =
          b.bPodatnik.active() ? skladkiWlascicielaRyczaltu(b.bUbDzialalnosc, b.bPodatnik, pierwszy)
                               : skladkiPrzedMiesiacem(b.bUbDzialalnosc, pierwszy);
      spoleczne_ = s.spoleczne;
      zdrowotne_ = s.zdrowotne;
    }
  }
  for (int i = 0; i < 5; ++i) EditPrzychod[i]->setText(qs(liczba(przychody_[i])));
  EditSpoleczne->setText(qs(liczba(spoleczne_)));
  // The other deductions have no source table: the box starts at zero and only the user changes
  // it.
  EditInne->setText(qs(liczba(inne_)));
  EditZdrowotne->setText(qs(liczba(zdrowotne_)));
  // No calculation has run yet, so this shows the real revenue total beside the initial values of
  // wynik_.
  pokazKwoty();
  resize(1000, 760);
}

// The focus starts on the calculate button, as the boxes already hold proposals.
void TZryczaltowanyPrzychod_Informacja::formActivate() {
  KlawOblicz->setFocus();
}

// Spaces around the number are ignored, so " 150 " gives 150, and an empty box counts as zero.
// When the text is no number, parse throws before the assignment: `kwota` keeps its previous value
// while the box still shows the wrong text for correction.
bool TZryczaltowanyPrzychod_Informacja::wyjscie(QLineEdit* edit, core::Currency& kwota) {
  const std::string tekst = core::trim(ui::ss(edit->text()));
  if (tekst.empty()) {
    kwota = core::Currency();
    return true;
  }
  try {
    kwota = core::Currency::parse(tekst);
  } catch (const std::exception&) {
    ui::info("Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...");
    fokusZPowrotem(edit);
    return false;
  }
  return true;
}

// Revenue comes from the current amounts, everything else from the last result in wynik_. The
// totals are summed here from the five classes, so they agree with the rows above them. The tax to
// pay is shown twice, before and after rounding. It runs at construction and after a calculation,
// not when a box is left.
void TZryczaltowanyPrzychod_Informacja::pokazKwoty() {
  core::Currency razem, odliczenia, podstawy, podatki;
  double udzialy = 0;
  for (int i = 0; i < 5; ++i) {
    razem += przychody_[i];
    udzialy += wynik_.udzialy[i];
    odliczenia += wynik_.odliczenia[i];
    podstawy += wynik_.podstawy[i];
    podatki += wynik_.podatki[i];
    LabelUdzial[i]->setText(qs(core::formatFloat("0.000000", wynik_.udzialy[i])));
    LabelOdliczenie[i]->setText(qs(zl(wynik_.odliczenia[i])));
    LabelPodstawa[i]->setText(qs(zl(wynik_.podstawy[i])));
    LabelPodatek[i]->setText(qs(zl(wynik_.podatki[i])));
  }
  LabelPrzychodRazem->setText(qs(zl(razem)));
  LabelUdzialRazem->setText(qs(core::formatFloat("0.000000", udzialy)));
  LabelOdliczenieRazem->setText(qs(zl(odliczenia)));
  LabelPodstawaRazem->setText(qs(zl(podstawy)));
  LabelPodatekRazem->setText(qs(zl(podatki)));
  LabelDoZaplaty->setText(qs(zl(wynik_.doZaplaty)));
  LabelDoZaplatyZaokr->setText(qs(zl(wynik_.doZaplatyZaokraglony)));
}

void TZryczaltowanyPrzychod_Informacja::KlawObliczClick() {
  core::Currency razem;
  for (const auto& r : przychody_) razem += r;
  // Shares of a zero total have no meaning, so nothing is calculated; the previous result and its
  // labels stay as they were.
  if (razem.isZero()) return;
  wynik_ = obliczRyczalt(przychody_, stawki_, spoleczne_, inne_, zdrowotne_,
                         MKsiega().okresRoboczy.yearText());
  // The revenue boxes are rewritten from the numbers used, so a typed 150 gets its two decimals.
  // The printout copies these texts.
  for (int i = 0; i < 5; ++i) EditPrzychod[i]->setText(qs(liczba(przychody_[i])));
  pokazKwoty();
}

// Amount labels already carry the unit, edit boxes do not, so it is added only to the texts taken
// from boxes. The firm lines stay empty here, because they come from the configuration table and
// KlawDrukClick fills them.
TekstyRyczaltu TZryczaltowanyPrzychod_Informacja::teksty() const {
  TekstyRyczaltu t;
  const StanProgramu& stan = MKsiega();
  t.okres = nazwaMiesiaca(2, stan.okresRoboczy);
  for (int i = 0; i < 5; ++i) {
    t.stawki[i] = ui::ss(LabelStawka[i]->text());
    t.przychody[i] = ui::ss(EditPrzychod[i]->text()) + " zł";
    t.udzialy[i] = ui::ss(LabelUdzial[i]->text());
    t.odliczenia[i] = ui::ss(LabelOdliczenie[i]->text());
    t.podstawy[i] = ui::ss(LabelPodstawa[i]->text());
    t.podatki[i] = ui::ss(LabelPodatek[i]->text());
  }
  t.przychodRazem = ui::ss(LabelPrzychodRazem->text());
  t.udzialRazem = ui::ss(LabelUdzialRazem->text());
  t.odliczenieRazem = ui::ss(LabelOdliczenieRazem->text());
  t.podstawaRazem = ui::ss(LabelPodstawaRazem->text());
  t.podatekRazem = ui::ss(LabelPodatekRazem->text());
  t.spoleczne = ui::ss(EditSpoleczne->text()) + " zł";
  t.inne = ui::ss(EditInne->text()) + " zł";
  t.zdrowotne = ui::ss(EditZdrowotne->text()) + " zł";
  // The printout gets the rounded tax to pay, not the unrounded amount shown above it on the form.
  t.doZaplaty = ui::ss(LabelDoZaplatyZaokr->text());
  return t;
}

// The configuration table supplies both the firm lines and the picture folder, so it is opened
// before anything else, and without it nothing is printed. The guard is declared at the top of the
// method to outlive both reads.
void TZryczaltowanyPrzychod_Informacja::KlawDrukClick() {
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!konfig.active() && !tabele.open(konfig)) return;
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  try {
    TekstyRyczaltu t = teksty();
    // The fields are numbered from 1 and the array from 0: firma[0] comes from NADOKKPKW1,
    // firma[3] from NADOKKPKW4.
    for (int i = 0; i < 4; ++i)
      t.firma[i] = konfig.fieldByName("NADOKKPKW" + std::to_string(i + 1)).asString();
    TZryczaltowanyPrzychod_Wydruk wydruk(t);
    if (RadioDrukarka->isChecked()) {
      // The printer is remembered only when printing reports success, so a failed or abandoned
      // printout leaves the stored choice alone.
      if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, kBladWydruku))
        zapamietajDrukarke(ustawienia, stan);
    } else {
      // The folder and the file name are joined with nothing between them, so PATH4 has to end
      // with its own separator.
      const std::string nazwa =
          core::trim(konfig.fieldByName("PATH4").asString()) + "Zryczałtowany przychód";
      // A page that could not be rendered or written is reported by savePictures itself.
      if (!rep::savePictures(wydruk.QuickRep1, ustawienia, nazwa, true, kBladWydruku).empty())
        ui::info(komunikatZapisuRyczaltu(true, nazwa));
    }
  } catch (const std::exception& e) {
    // Errors from reading the fields and from building the page end here too, so the form stays
    // open after a failed printout.
    ui::showFailure(e, kBladWydruku);
  }
}
