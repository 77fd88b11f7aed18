/*
 * Lets the user split a month's gross sales over seven rates in proportion to gross purchases. The
 * constructor builds the widgets, then takes captions and rates from the configuration and
 * proposed amounts from the month table. Leaving a box stores its amount in bruttoZakupu_ or
 * bruttoSprzedazy_, and KlawObliczClick calculates from those members, not from the box texts, and
 * writes the results into named labels. Printing copies the boxes and labels, so the sales figures
 * on paper stay zero until a calculation has succeeded.
 */
#include "ledger_reports/eT_iStru.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger_reports/eT_dStru.h"
#include "platform/core/numfmt.h"

using ui::qs;

namespace {

// These name tables run in parallel: position i is one rate throughout, and the amounts lie in the
// same order in bruttoZakupu_ and in the result of obliczStrukture. The printout repeats the names
// as literals, so a name changed here must be changed there too.
const char* const kPodpisyZakupu[7] = {"Label13", "Label12", "Label4", "Label7",
                                       "Label8",  "Label9",  "Label10"};
const char* const kPodpisySprzedazy[7] = {"Label41", "Label40", "Label31", "Label35",
                                          "Label36", "Label37", "Label38"};
// Captions shown until the symbols of the working period replace them.
const char* const kProjektowaneIStru[7] = {"22%", "7%", "D1%", "D2%", "0K%", "0E%", "ZW."};
const char* const kUdzialy[7] = {"Netto22S", "Netto7S",  "NettoD1S", "NettoD2S",
                                 "Netto0KS", "Netto0ES", "NettoZwS"};
const char* const kBrutto[7] = {"Netto22B", "Netto7B",  "NettoD1B", "NettoD2B",
                                "Netto0KB", "Netto0EB", "NettoZWB"};
const char* const kNetto[7] = {"Netto22Z", "Netto7Z",  "NettoD1Z", "NettoD2Z",
                               "Netto0KZ", "Netto0EZ", "NettoZWZ"};
// Only the first four positions have a VAT label, which is why loops over seven rates test i < 4
// before touching kVat.
const char* const kVat[4] = {"Vat22Z", "Vat7Z", "VatD1Z", "VatD2Z"};

std::string zlIStru(core::Currency c) {
  return core::formatFloat(",0.00", c) + " zł";
}
// Text for the edit boxes: no unit and no thousands separators, because the user edits it and it
// is read back as an amount.
std::string pole(core::Currency c) {
  return core::formatFloat("0.00", c);
}
std::string procent(double p) {
  return core::formatFloat("0.000000", p);
}

}  // namespace

TStrukturaSprzedazy_Informacja::TStrukturaSprzedazy_Informacja(
    const std::function<void(int)>& maksimum, const std::function<void(int)>& postep,
    QWidget* rodzic)
    : ui::Form(rodzic) {
  setCaption(
      "Informacja o strukturze sprzedaży na podstawie zakupów w ramach przeglądanego miesiąca");
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  const StanProgramu& stan = MKsiega();
  auto* uklad = new QVBoxLayout(this);
  QLabel* naglowek = etykiety.nowa("Label1", this, false);
  naglowek->setText(qs("Aktualnie przeglądany miesiąc :  " + nazwaMiesiaca(2, stan.okresRoboczy)));
  naglowek->setStyleSheet("font-weight: bold;");
  uklad->addWidget(naglowek);
  auto* srodek = new QHBoxLayout;
  auto* zakup = new QGroupBox(qs("Zakup "), this);
  auto* z = new QGridLayout(zakup);
  z->addWidget(new QLabel(qs("Kwota brutto"), zakup), 0, 1, Qt::AlignRight);
  z->addWidget(new QLabel(qs("Procent udziału [%] "), zakup), 0, 2, Qt::AlignRight);
  auto* sprzedaz = new QGroupBox(qs("Sprzedaż "), this);
  auto* s = new QGridLayout(sprzedaz);
  // MaskEdit[0] stays null, so the index matches the box numbers 1..8. Qt's default tab order
  // follows creation, and making the boxes here, before the buttons, leads the focus through the
  // purchases to the sales box and then to KlawOblicz.
  for (int i = 1; i <= 8; ++i) {
    MaskEdit[i] = new QLineEdit(i == 8 ? sprzedaz : zakup);
    MaskEdit[i]->setMaxLength(18);
    MaskEdit[i]->setAlignment(Qt::AlignRight);
    MaskEdit[i]->setFixedWidth(120);
    // The index is captured by value, since i is gone by the time the box is left.
    przyWyjsciu(MaskEdit[i], [this, i] { MaskEditExit(i); });
  }
  s->addWidget(MaskEdit[8], 0, 1);
  s->addWidget(new QLabel(qs("Kwota brutto"), sprzedaz), 1, 1, Qt::AlignRight);
  s->addWidget(new QLabel(qs("Kwota netto"), sprzedaz), 1, 2, Qt::AlignRight);
  s->addWidget(new QLabel(qs("Kwota vat "), sprzedaz), 1, 3, Qt::AlignRight);
  // The sales grid lies one row lower than the purchase grid, because its row 0 holds MaskEdit[8]
  // and its row 1 the headings. Rate i = 0 is therefore purchase row 1 and sales row 2, and the
  // totals stand in rows 8 and 9.
  for (int i = 0; i < 7; ++i) {
    etykiety.nowa(kPodpisyZakupu[i], zakup, false)->setText(qs(kProjektowaneIStru[i]));
    z->addWidget(etykiety(kPodpisyZakupu[i]), i + 1, 0);
    z->addWidget(MaskEdit[i + 1], i + 1, 1);
    z->addWidget(etykiety.nowa(kUdzialy[i], zakup, true, 110), i + 1, 2);
    etykiety.nowa(kPodpisySprzedazy[i], sprzedaz, false)->setText(qs(kProjektowaneIStru[i]));
    s->addWidget(etykiety(kPodpisySprzedazy[i]), i + 2, 0);
    s->addWidget(etykiety.nowa(kBrutto[i], sprzedaz, true, 120), i + 2, 1);
    s->addWidget(etykiety.nowa(kNetto[i], sprzedaz, true, 120), i + 2, 2);
    if (i < 4) s->addWidget(etykiety.nowa(kVat[i], sprzedaz, true, 110), i + 2, 3);
  }
  z->addWidget(new QLabel(qs("Razem :"), zakup), 8, 0);
  z->addWidget(etykiety.nowa("NettoRazemS", zakup, true, 120), 8, 1);
  z->addWidget(etykiety.nowa("ProcentRazem", zakup, true, 110), 8, 2);
  s->addWidget(new QLabel(qs("Razem :"), sprzedaz), 9, 0);
  s->addWidget(etykiety.nowa("NettoRazemB", sprzedaz, true, 120), 9, 1);
  s->addWidget(etykiety.nowa("NettoRazemZ", sprzedaz, true, 120), 9, 2);
  s->addWidget(etykiety.nowa("VatRazemZ", sprzedaz, true, 110), 9, 3);
  srodek->addWidget(zakup);
  srodek->addWidget(sprzedaz);
  uklad->addLayout(srodek);
  auto* uwaga = new QLabel(
      qs("Uwaga! Sprawdź podpowiadane kwoty zakupów brutto, wprowadź kwotę sprzedaży brutto "
         "towarów ogółem,\na następnie naciśnij klawisz [ Oblicz ]."),
      this);
  uwaga->setStyleSheet("color: maroon;");
  uklad->addWidget(uwaga);
  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  KlawOblicz = new QPushButton(qs(" Oblicz"), this);
  KlawDruk = new QPushButton(qs(" Wydruk"), this);
  KlawDruk->setToolTip(qs(" Wydruk informacji o strukturze sprzedaży "));
  drukarka = new QRadioButton(qs("drukarka"), this);
  plikGraficzny = new QRadioButton(qs("plik graficzny"), this);
  // The two radio buttons share a parent and so exclude each other; testing plikGraficzny alone is
  // enough when printing.
  drukarka->setChecked(true);
  KlawExit = new QPushButton(qs(" Wyjście"), this);
  for (QWidget* w :
       std::initializer_list<QWidget*>{KlawOblicz, KlawDruk, drukarka, plikGraficzny, KlawExit})
    dol->addWidget(w);
  uklad->addLayout(dol);
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  connect(KlawDruk, &QPushButton::clicked, this, [this] { KlawDrukClick(); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { closeForm(); });

  TBazyKsiega& b = *BazyKsiega;
  // The captions and rates of the period; an unreadable KONFIG leaves the designed captions
  // and zero rates.
  try {
    OtwartaTabela konfig(b.bKonfig);
    // The rates are read completely before the first caption is changed, so a failed read cannot
    // leave a mixture of designed and current symbols.
    const StawkiVat st = stawkiOkresu(b.bKonfig, stan.okresRoboczy);
    for (int i = 0; i < 7; ++i) {
      etykiety.ustaw(kPodpisyZakupu[i], st.symbole[i]);
      etykiety.ustaw(kPodpisySprzedazy[i], st.symbole[i]);
    }
    stawki_ = st.stawki;
  } catch (const std::exception&) {
  }
  db::Table& m = b.bMiesiac;
  // The callbacks may be empty, and calling an empty std::function throws, hence the test. The
  // maximum is announced before the records are gathered, so the progress has its range from the
  // start.
  if (maksimum && m.active()) maksimum(m.recordCount());
  // Without an open month table the amounts stay at zero and the user can still type them in.
  if (m.active()) {
    const ZakupySprzedazMiesiaca zs = zbierzZakupySprzedaz(m, postep);
    bruttoZakupu_ = zs.bruttoZakupu;
    bruttoSprzedazy_ = zs.bruttoSprzedazy;
  }
  // The purchase total is summed here so that it is visible before the first calculation; the
  // shares and the sales figures start at zero.
  core::Currency razem;
  for (int i = 0; i < 7; ++i) {
    MaskEdit[i + 1]->setText(qs(pole(bruttoZakupu_[i])));
    razem += bruttoZakupu_[i];
    etykiety.ustaw(kUdzialy[i], procent(0));
    etykiety.ustaw(kBrutto[i], zlIStru({}));
    etykiety.ustaw(kNetto[i], zlIStru({}));
    if (i < 4) etykiety.ustaw(kVat[i], zlIStru({}));
  }
  MaskEdit[8]->setText(qs(pole(bruttoSprzedazy_)));
  etykiety.ustaw("NettoRazemS", zlIStru(razem));
  etykiety.ustaw("ProcentRazem", procent(0));
  for (const char* n : {"NettoRazemB", "NettoRazemZ", "VatRazemZ"}) etykiety.ustaw(n, zlIStru({}));
  resize(1000, 420);
}

// The purchases are already proposed, so the focus starts in the sales box, the amount the user is
// asked to enter.
void TStrukturaSprzedazy_Informacja::formActivate() {
  MaskEdit[8]->setFocus();
}

// Stores the amount of box i in its member: boxes 1..7 go to bruttoZakupu_[0..6] and box 8 to
// bruttoSprzedazy_. An i outside 1..8 would index outside the array.
bool TStrukturaSprzedazy_Informacja::MaskEditExit(int i) {
  return wyjscieZKwoty(MaskEdit[i], i == 8 ? bruttoSprzedazy_ : bruttoZakupu_[i - 1]);
}

void TStrukturaSprzedazy_Informacja::KlawObliczClick() {
  const std::optional<StrukturaSprzedazy> s =
      obliczStrukture(bruttoZakupu_, bruttoSprzedazy_, stawki_);
  // No result means nothing is touched: the figures of the previous calculation, or the initial
  // zeros, stay on the form.
  if (!s) return;
  etykiety.ustaw("NettoRazemS", zlIStru(s->bruttoZakupuRazem));
  // The boxes are rewritten from the stored amounts, so the inputs on screen are the ones held
  // beside the results.
  for (int i = 0; i < 7; ++i) MaskEdit[i + 1]->setText(qs(pole(bruttoZakupu_[i])));
  MaskEdit[8]->setText(qs(pole(bruttoSprzedazy_)));
  for (int i = 0; i < 7; ++i) {
    etykiety.ustaw(kUdzialy[i], procent(s->udzial[i]));
    etykiety.ustaw(kBrutto[i], zlIStru(s->brutto[i]));
    etykiety.ustaw(kNetto[i], zlIStru(s->netto[i]));
    if (i < 4) etykiety.ustaw(kVat[i], zlIStru(s->vat[i]));
  }
  etykiety.ustaw("ProcentRazem", procent(s->udzialRazem));
  etykiety.ustaw("NettoRazemZ", zlIStru(s->nettoRazem));
  etykiety.ustaw("VatRazemZ", zlIStru(s->vatRazem));
  etykiety.ustaw("NettoRazemB", zlIStru(s->bruttoRazem));
}

void TStrukturaSprzedazy_Informacja::KlawDrukClick() {
  drukujLubZapiszObraz(
      [this](db::DataSet& konfig) -> std::unique_ptr<WydrukInformacji> {
        // The page is built inside the callback because its heading lines come from the konfig
        // data set handed in there; it reads this form, which must still exist at that point.
        return std::make_unique<TStrukturySprzedazy_Wydruk>(*this, liniePieczeci(konfig));
      },
      plikGraficzny->isChecked(), "Struktura sprzedaży",
      "Struktura sprzedaży została zapisana w pliku:", "Błąd wydruku \"Struktura sprzedaży\"");
}
