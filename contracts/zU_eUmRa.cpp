/*
 * Builds the form that edits a contract together with its bill in one row, and fills such a row
 * when it is new. The constructor finds the open template, keeps its kind in rodzaj_, and binds
 * two kinds of controls: captions to the template, values to the contracts table. zacznijWiersz
 * then puts the template and the row into edit, zmianaPola carries the contract's date and amount
 * over to the bill while the user types, and validate raises the contract counter last. The layout
 * depends on rodzaj_, so the template has to be open before the form is created.
 */
#include "contracts/zU_eUmRa.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "contracts/obliczanie_rachunku.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/zU_eRach.h"
#include "contracts/zU_eUmow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace umowy {

db::Table& otwartyWzorUmowyZRachunkiem(std::string* rodzaj) {
  return ostatniOtwartyWzor(&RodzinaUmow::wzorZRachunkiem, &RodzinaUmow::zRachunkiem, rodzaj);
}

void wypelnijNowaUmoweZRachunkiem(db::DataSet& w, const std::string& rodzaj, db::DataSet& biorca,
                                  db::DataSet& dawca, core::Date data) {
  // Mandates and outwork take their insurance from the person as their contracts do; the
  // work contracts charge none.
  const std::string rola = rodzaj == "UZ" ? "U1" : rodzaj == "UN" ? "N1" : "D1";
  // This call has to come first. It writes the contract role and "U" into LpTypListy and
  // UmCzyUmowa, and picks the insurance flags by that role; the lines below then replace both
  // values. For "UZ" the row gets "U1" here and ends up with "UZ" and "S".
  wypelnijNowaUmowe(w, rola, biorca, data);
  w.fieldByName("LpTypListy").setAsString(rodzaj);
  w.fieldByName("UmCzyUmowa").setAsString("S");
  w.fieldByName("Rozne012M4").setAsCurrency({});
  w.fieldByName("Rozne012M9").setAsInteger(stawkaRyczaltuNowegoRachunku(rodzaj));
  const db::Field* kiedy = dawca.findField("KiedyUmowa");
  // The bill is dated only when the payer's row has the field, it holds "T" after trimming, and a
  // date was passed in.
  if (kiedy && core::trim(kiedy->asString()) == "T" && !data.isEmpty()) {
    const db::Field* dni = dawca.findField("KtoryUmowa");
    // The payout falls KtoryUmowa days after the bill date, or on the same day when the payer has
    // no such field. With 25 March and 10 days it is 4 April, and the tax date is then worked out
    // from 4 April, not from 25 March.
    const core::Date wyplata = data.addDays(dni ? static_cast<int>(dni->asInteger()) : 0);
    w.fieldByName("DataRachun").setAsDate(data);
    w.fieldByName("DataWypla").setAsDate(wyplata);
    w.fieldByName("DatPodatek").setAsDate(terminDo20Dnia(wyplata));
  } else {
    // Only the bill date is cleared; the payout and tax dates are left as they stand in the row.
    w.fieldByName("DataRachun").clear();
  }
}

}  // namespace umowy

namespace {

db::DataSource* zrodloEUmRa() {
  return &BazyUmowy->dsUmowy;
}
db::Table& umowyTabelaEUmRa() {
  return BazyUmowy->bUmowy;
}

// Pads the number to two digits to match the field names: 9 gives "09" and 11 stays "11", each
// followed by the letter.
std::string liniaEUmRa(const char* przedrostek, int n, const char* litera = "A") {
  return std::string(przedrostek) + (n < 10 ? "0" : "") + std::to_string(n) + litera;
}

}  // namespace

TOknoEdycji_UmowaZRachunkiem::TOknoEdycji_UmowaZRachunkiem(QWidget* rodzic)
    : OknoRachunku({.tytul = " Wprowadź informacje do Umowy :",
                    .nazwaRachunku = "\"Rachunku ...\"",
                    .komunikaty = {.minima = "Baza  danych  (z tabelą kwot minimalnego "
                                             "wynagrodzenia)  jest  niedostępna!    Powtórz  "
                                             "operację  za  chwilę  ...",
                                   .podatek = "Baza  danych  (z tabelą stawek podatkowych)  jest  "
                                              "niedostępna!    Powtórz  operację  za  chwilę  ...",
                                   .skladki = "Baza  danych  (ze stawkami ubezpieczeniowymi)  "
                                              "jest  niedostępna!    Powtórz  operację  za  "
                                              "chwilę  ..."}},
                   rodzic) {
  setObjectName("TOknoEdycji_UmowaZRachunkiem");
  // Sets wzor_ and rodzaj_ in one step. Everything below that asks ryczaltowaUmowa() relies on
  // rodzaj_ being filled here.
  wzor_ = &umowy::otwartyWzorUmowyZRachunkiem(&rodzaj_);
  setCaption(umowy::tytulOknaUmowy(caption(), rodzaj_));
  dsWzor_.dataSet = wzor_;
  db::DataSource* u = zrodloEUmRa();
  db::DataSource* w = &dsWzor_;
  // The helpers below capture strona by reference, so a control lands on whichever page strona
  // points to when the helper is called. It is null until the first addPage, so no helper may run
  // before that.
  QWidget* strona = nullptr;
  auto fragment = [&](const std::string& pole, int szerokosc = 0) {
    return umowy::fragmentWzoru(strona, w, pole, szerokosc);
  };
  auto pole = [&](const char* nazwa, int szerokosc = 0) {
    return umowy::poleUmowy(strona, u, nazwa, szerokosc);
  };
  auto data = [&](const char* nazwa) { return umowy::dataUmowy(strona, u, nazwa); };
  auto etykieta = [&](QWidget* rodzic, const char* nazwa, int szerokosc = 90) {
    auto* l = new ui::DBLabel(rodzic);
    l->bind(u, nazwa);
    l->setObjectName(nazwa);
    l->setMinimumWidth(szerokosc);
    l->setStyleSheet("font-weight: bold;");
    return l;
  };

  // The contract, as the contract form shows it, with its free lines up to the 21st.
  Panel1 = strona = addPage("  Umowa  ");
  const umowy::PrzyciskiUmowy przyciski = umowy::dodajLinieUmowy(*this, strona, u, w, 21);
  KlawFirma = przyciski.firma;
  KlawOpis = przyciski.opis;
  connect(KlawFirma, &QPushButton::clicked, this, [this] { KlawFirmaClick(); });
  connect(KlawOpis, &QPushButton::clicked, this, [this] { KlawOpisClick(); });

  // The bill, as the bill form shows it, with its closing lines on the same tab.
  Panel2 = strona = addPage("  Rachunek  ");
  stronaRachunku = Panel2;
  // The control is kept in DataRachunku as well, because brakDatyRachunku has to move the focus to
  // it.
  auto* dataRachunku = data("DataRachun");
  DataRachunku = dataRachunku;
  addRow("", {fragment("RaLinia01A", 160), pole("UmNrRachun", 80), pole("UmNrRaOpis", 140),
              fragment("RaLinia01B", 120), dataRachunku});
  addRow("", {fragment("RaLinia02A", 80), fragment("UmLinia02C")});
  addRow("", {fragment("RaLinia03A", 80), etykieta(strona, "NazwiskoIm", 300)});
  addRow("", {fragment("RaLinia04A", 300), etykieta(strona, "UmNrUmowy", 60),
              etykieta(strona, "UmNrUmOpis", 110), fragment("RaLinia04B", 80),
              etykieta(strona, "DataUmowy", 90)});
  // The checkbox stores text, not a boolean: the three charge flags hold "T" or "N", while
  // BIORKONTO3 holds "X" or "_".
  auto znacznik = [&](const char* napis, const char* nazwa, const char* tak, const char* nie) {
    auto* c = new ui::DBCheckBox(napis, strona);
    c->setValues(tak, nie);
    c->bind(u, nazwa);
    c->setObjectName(nazwa);
    return c;
  };
  addRow("", {znacznik("ubezp. społeczne", "CzySpolecz", "T", "N"),
              znacznik("ubezp. zdrowotne", "CzyZdrowot", "T", "N"),
              znacznik("podatek dochodowy", "CzyPodatek", "T", "N"),
              znacznik("przelew na konto", "BIORKONTO3", "X", "_"), utworzMinus(strona)});
  addRow("Data wypłaty RACHUNKU  ",
         {data("DataWypla"), new QLabel(qs("Data wpłaty pod.dochodowego "), strona),
          data("DatPodatek")});

  // The amounts beside their caption fragments in two columns, as the sheet prints them.
  auto* kwoty = new QWidget(strona);
  auto* siatka = new QGridLayout(kwoty);
  siatka->setContentsMargins(0, 0, 0, 0);
  siatka->setVerticalSpacing(1);
  int wiersz = 0;
  // A pair takes two neighbouring grid columns: kolumna 0 fills 0 and 1, kolumna 1 fills 2 and 3.
  // The row does not advance here, so the caller increments wiersz once both halves are placed.
  auto para = [&](int kolumna, QWidget* napis, QWidget* kwota) {
    if (napis) siatka->addWidget(napis, wiersz, kolumna * 2);
    if (kwota) siatka->addWidget(kwota, wiersz, kolumna * 2 + 1);
  };
  // fragment() creates its edit on strona, so strona is switched to the grid's widget for one call
  // and then back to Panel2. Without the switch back, later rows of the tab would get the wrong
  // parent.
  auto napisKwoty = [&](const std::string& poleWzoru) {
    strona = kwoty;
    auto* e = fragment(poleWzoru, 230);
    strona = Panel2;
    return e;
  };
  auto kwotaWyliczona = [&](const char* nazwa) { return etykieta(kwoty, nazwa, 100); };
  auto kwotaWpisana = [&](const char* nazwa, int szerokosc = 110) {
    auto* e = new ui::DBEdit(kwoty);
    e->bind(u, nazwa);
    e->setObjectName(nazwa);
    e->setMaximumWidth(szerokosc);
    return e;
  };
  para(0, napisKwoty("RaLinia05A"), kwotaWpisana("KwotaBruto"));
  para(1, napisKwoty("RaLinia05B"), kwotaWyliczona("LpPodstawa"));
  ++wiersz;
  // Each entry pairs a caption field of the template with an amount field of the contract row.
  // lewe and prawe are walked by one index, so both must keep as many entries as the loop below
  // counts.
  const char* const lewe[][2] = {{"RaLinia06A", "Ubezp001M4"},
                                 {"RaLinia07A", "Ubezp002M4"},
                                 {"RaLinia08A", "Ubezp003M4"},
                                 {"RaLinia09A", "Rozne002M4"}};
  const char* const prawe[][2] = {{"RaLinia06B", "LpPodatek"},
                                  {"RaLinia07B", "Rozne007M4"},
                                  {"RaLinia08B", "PracZdrowo"},
                                  {"RaLinia09B", "Rozne008M4"}};
  for (int i = 0; i < 4; ++i, ++wiersz) {
    para(0, napisKwoty(lewe[i][0]), kwotaWyliczona(lewe[i][1]));
    QWidget* prawa = kwotaWyliczona(prawe[i][1]);
    QWidget* napis = napisKwoty(prawe[i][0]);
    // The flat-rate kinds deduct no health contribution from the tax.
    if (ryczaltowaUmowa() && std::string(prawe[i][1]) == "PracZdrowo") {
      // Both widgets are still created and placed in the grid, so the row count and the left
      // column stay the same for every kind.
      prawa->hide();
      napis->hide();
    }
    para(1, napis, prawa);
  }
  para(0, new QLabel(qs("Zasiłek chorobowy "), kwoty), kwotaWyliczona("Rozne003M4"));
  {
    auto* dodatkowe = new QWidget(kwoty);
    auto* rzad = new QHBoxLayout(dodatkowe);
    rzad->setContentsMargins(0, 0, 0, 0);
    // kwotaWpisana creates the edit on kwoty; adding it to this layout moves it under dodatkowe,
    // which then goes into the grid as a single cell.
    rzad->addWidget(kwotaWpisana("Rozne012M9", 50));
    // For the flat-rate kinds the first box is followed by a percent sign and the second box is
    // hidden; the other kinds show both boxes.
    rzad->addWidget(new QLabel(qs(ryczaltowaUmowa() ? " % " : " zł "), dodatkowe));
    QWidget* dodatek = kwotaWpisana("Rozne012M4");
    if (ryczaltowaUmowa()) dodatek->hide();
    rzad->addWidget(dodatek);
    rzad->addStretch();
    para(1, napisKwoty("RaLinia18A"), dodatkowe);
  }
  ++wiersz;
  para(0, napisKwoty("RaLinia10A"), kwotaWyliczona("LpKoszty"));
  para(1, new QLabel(qs("Talony ( z k.u.p., wg konfiguracji \"dodatek(5)\" )"), kwoty),
       kwotaWpisana("Lista011M4"));
  ++wiersz;
  para(0, napisKwoty("RaLinia10B"), kwotaWyliczona("Wypla001M4"));
  addWide(kwoty);

  addWide(skladkiPracodawcy(strona, "Pracodawca  ", [&](QWidget* rodzic, const char* nazwa) {
    return etykieta(rodzic, nazwa, 70);
  }));
  dodajZnacznikZmian(strona);
  for (int n : {11, 12, 13, 14, 15, 16, 17, 19, 20})
    addRow("", {fragment(liniaEUmRa("RaLinia", n), -1)});

  utworzPrzyciskiObliczen();
  addRowButton(KlawPobierz);
  addRowButton(KlawOblicz);
  pages()->setCurrentIndex(0);
  sledzZmiany();
  resize(1010, 745);
}

// Reads the kind taken from the template in the constructor. UB and UC change the sign beside the
// extra amount and hide two of the bill's amounts.
bool TOknoEdycji_UmowaZRachunkiem::ryczaltowaUmowa() const {
  return rodzaj_ == "UB" || rodzaj_ == "UC";
}

void TOknoEdycji_UmowaZRachunkiem::zacznijWiersz(db::Table& u, int tryb) {
  // Mode 9 leaves the template alone. In other modes it goes into edit only from Browse, so an
  // edit already under way is not started again, and an empty template is skipped.
  if (tryb != 9 && wzor_->active() && !wzor_->isEmpty() &&
      wzor_->state() == db::DataSetState::Browse)
    wzor_->edit();
  if (tryb == 6) {
    // The row must be appended before it is filled, since both calls below write into the current
    // row of u.
    u.append();
    umowy::wypelnijNowaUmoweZRachunkiem(u, rodzaj_, BazyLista->bBiorca, BazyLista->bDawca,
                                        MKsiega().dataPodpowiadana);
    // The number proposed; the counter is raised under its lock on acceptance.
    umowy::zaproponujNumerUmowy(u);
  } else if (tryb == 7) {
    u.edit();
  }
}

// Returns true for the two fields handled here, also when an empty contract date leaves nothing to
// do, and false for every other field.
bool TOknoEdycji_UmowaZRachunkiem::zmianaPola(db::DataSet& t, const db::Field& pole) {
  const std::string nazwa = core::upper(pole.name());
  if (nazwa == "DATAUMOWY") {
    if (pole.asDate().isEmpty()) return true;
    wlasnyZapis_ = true;
    const core::Date d = pole.asDate();
    // Only empty dates are filled, so what the user typed stays. A contract dated 10 May gets the
    // period 10 May to 31 May and a bill date of 31 May; if the period already ends on 15 June,
    // the bill date becomes 15 June.
    if (t.fieldByName("Od_KiedyUM").asDate().isEmpty()) t.fieldByName("Od_KiedyUM").setAsDate(d);
    if (t.fieldByName("Do_KiedyUM").asDate().isEmpty())
      t.fieldByName("Do_KiedyUM").setAsDate(ostatniDzienMiesiaca(d));
    // Remembered before the date is written, because after the write the field is no longer empty
    // and the test further down could not tell.
    const bool bezDatyRachunku = t.fieldByName("DataRachun").asDate().isEmpty();
    if (bezDatyRachunku)
      t.fieldByName("DataRachun").setAsDate(t.fieldByName("Do_KiedyUM").asDate());
    wlasnyZapis_ = false;
    // A new bill date is an input of the computation.
    if (bezDatyRachunku) ustawZmiane(true);
    return true;
  }
  if (nazwa == "KWOTAUMOWY") {
    wlasnyZapis_ = true;
    const core::Currency r = zaokraglijDoGroszy(pole.asCurrency());
    // The contract amount is written back only when rounding changed it, while the bill's gross
    // takes the rounded amount each time: 1234.567 gives 1234.57 in both fields.
    if (!(r == pole.asCurrency())) t.fieldByName("KwotaUmowy").setAsCurrency(r);
    t.fieldByName("KwotaBruto").setAsCurrency(r);
    wlasnyZapis_ = false;
    ustawZmiane(true);
    return true;
  }
  return false;
}

void TOknoEdycji_UmowaZRachunkiem::KlawFirmaClick() {
  umowy::wpiszFirmeDoWzoru(*wzor_, BazyLista->bDawca);
}

void TOknoEdycji_UmowaZRachunkiem::KlawOpisClick() {
  umowy::wybierzOpisUmowy(umowyTabelaEUmRa());
}

void TOknoEdycji_UmowaZRachunkiem::brakDatyRachunku() {
  // The tab has to be brought forward first, because a control on a hidden page cannot take the
  // focus visibly.
  pages()->setCurrentWidget(Panel2);
  DataRachunku->setFocus();
}

bool TOknoEdycji_UmowaZRachunkiem::validate() {
  if (tryb_ == 9) return true;
  // The bill's own checks run before the counter is touched, so a form refused here does not use
  // up a contract number.
  if (!OknoRachunku::validate()) return false;
  db::Table& u = umowyTabelaEUmRa();
  if (tryb_ == 6) {
    // A contract with its bill raises the counter also under numbering by hand.
    db::Table& k = BazyKsiega->bKonfig;
    // The table is shared, so it is closed again only if this call opened it, on success and on
    // error alike. An error while opening or raising the counter is shown and keeps the form open.
    const bool byla = k.active();
    try {
      if (!byla) k.open();
      umowy::podniesLicznikUmow(k, u, true);
    } catch (const db::Error& e) {
      if (!byla && k.active()) k.close();
      ui::showError(e);
      return false;
    }
    if (!byla) k.close();
  }
  return true;
}
