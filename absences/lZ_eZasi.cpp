/*
 * Edits or shows one sickness entry, with fields bound to the current row of the shared table
 * `bZasilki`. The first activation builds `stan_` from the person's other entries and puts the row
 * into insert or edit, unless the form is only for viewing. Leaving the fields then checks and
 * fills in values, and `KlawObliczClick` computes the benefit from the row, `stan_` and the tables
 * gathered by `zrodla`. For a person with a full time card, a correction first takes the old days
 * off the card; `validate` writes the accepted ones and `formClose` restores the old ones after a
 * cancel.
 */
#include "absences/lZ_eZasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "absences/wpisy_zasilku.h"
#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/GBazyZus.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& zasilki() {
  return BazyLista->bZasilki;
}

// A date that cannot be read comes back as an empty `core::Date{}`, which the calendar and overlap
// checks take to mean that no date is given.
core::Date dataPola(db::DataSet& d, const std::string& pole) {
  try {
    return d.fieldByName(pole).asDate();
  } catch (const std::exception&) {
    // Sound fallback: the form's shown date only; the computation reads the entry itself.
    return {};
  }
}

// Asked before the handlers write to the row. It also makes them do nothing in view mode, where
// the table is never put into edit by this form.
bool edytowany(db::DataSet& d) {
  return d.state() == db::DataSetState::Edit || d.state() == db::DataSetState::Insert;
}

// `klucz` is the key in the list and `pole` the field of the entry that receives it; the user sees
// the column NAZWA.
ui::DBLookupComboBox* lista(QWidget* rodzic, db::DataSource* zrodlo, const std::string& klucz,
                            const std::string& pole, int szerokosc) {
  auto* l = new ui::DBLookupComboBox(rodzic);
  l->setListSource(zrodlo, klucz, "NAZWA");
  l->bind(&BazyLista->dsZasilki, pole);
  l->setFixedWidth(szerokosc);
  return l;
}

}  // namespace

TEdycja_ZasilkowChorobowych::TEdycja_ZasilkowChorobowych(QWidget* rodzic)
    : ui::EditForm(" Wprowadź informacje o chorobie na podstawie druku ZLA :", rodzic) {
  setObjectName("TEdycja_ZasilkowChorobowych");
  db::DataSource* ds = &BazyLista->dsZasilki;
  addPage("  Karta zasiłkowa   ");
  addLabel("Nazwisko : ", ds, "Nazwisko");
  addLabel("Imię : ", ds, "PierwszeIm");

  // The button is returned through the reference parameter, since the signals are connected later
  // through the member pointers.
  auto data = [&](const std::string& podpis, const std::string& pole, QToolButton*& przycisk) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    // Ten characters is the length of a full date, and `DBEdit2Exit` relies on it to tell a
    // finished date from a partial one.
    e->setMaxLength(10);
    e->setFixedWidth(100);
    przycisk = new QToolButton(this);
    przycisk->setText(QStringLiteral("..."));
    przycisk->setToolTip(ui::qs("Kalendarz"));
    addRow(podpis, {e, przycisk});
    return e;
  };
  // The numbers run against the reading order: `DBEdit2` is the first day and `DBEdit1` the last.
  DBEdit2 = data("Zwolnienie lekarskie od dnia : ", "DataOdDnia", PodpowiedzKalendarz);
  DBEdit1 = data("do dnia : ", "DataDoDnia", PodpowiedzKalendarz1);
  auto liczbaDni = [&](const std::string& pole) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setFixedWidth(70);
    return e;
  };
  DniZasilek = liczbaDni("DniZasilek");
  DniZasRobo = liczbaDni("DniZasRobo");
  GodZasRobo = liczbaDni("GodZasRobo");
  addRow("Dni kalendarzowe : ", {DniZasilek, new QLabel(ui::qs("  robocze : "), this), DniZasRobo,
                                 new QLabel(ui::qs("  godziny robocze : "), this), GodZasRobo});
  DniZasWypl = liczbaDni("DniZasWypl");
  addRow("Dni do wypłaty : ", DniZasWypl);

  DBLookupComboBox1 = lista(this, &BazyLista->dsZasilkiKod, "KodZasilku", "KodZasilku", 320);
  addRow("Rodzaj zasiłku : ", DBLookupComboBox1);
  KodPrzerwy = lista(this, &BazyZus->dsZusKod06, "KodPrzerwy", "KodPrzerwy", 520);
  addRow("Kod świadczenia / przerwy ", KodPrzerwy);
  KodChoroby = new ui::DBComboBox(this);
  // The first item is empty, so an entry may have no illness code.
  KodChoroby->setItems({"", "A", "B", "C", "D", "E"});
  KodChoroby->bind(ds, "KodChoroby");
  KodChoroby->setFixedWidth(70);
  addRow("Kod choroby ", KodChoroby);
  // The four lists are the parts of one insurance title code. Their common label is kept in a
  // member so that it can be hidden with them.
  DBLookupComboBox3 = lista(this, &BazyZus->dsZusKod01, "KodTytulu1", "Kod1Tytul1", 150);
  DBLookupComboBox4 = lista(this, &BazyZus->dsZusKod02, "KodTytulu2", "Kod1Tytul2", 150);
  DBLookupComboBox5 = lista(this, &BazyZus->dsZusKod03, "KodTytulu3", "Kod1Tytul3", 110);
  DBLookupComboBox6 = lista(this, &BazyZus->dsZusKod04, "KodTytulu4", "Kod1Tytul4", 110);
  EtykietaKodow =
      addRow("Kod do ZUS RCA (1211xx - 1240xx)",
             {DBLookupComboBox3, DBLookupComboBox4, DBLookupComboBox5, DBLookupComboBox6});

  DBEdit10 = new ui::DBEdit(this);
  DBEdit10->bind(ds, "LpMiesiac");
  DBEdit10->setFixedWidth(40);
  DBEdit11 = new ui::DBEdit(this);
  DBEdit11->bind(ds, "LpRok");
  DBEdit11->setFixedWidth(60);
  addRow("Wynagrodzenie (zasiłek) będzie rozliczone(y) w LP za miesiąc ",
         {DBEdit10, new QLabel(ui::qs(" / "), this), DBEdit11});

  addSection();
  auto kwota = [&](const std::string& pole) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setFixedWidth(120);
    return e;
  };
  DBEdit9 = kwota("LpSred6Mcy");
  addRow("Średnia  przyjęta do obliczeń", DBEdit9);
  ProcentZas = kwota("ProcentZas");
  addRow("Procent wynagrodzenia / zasiłku ", ProcentZas);
  DBEdit4 = kwota("JedenDzien");
  addRow("Wynagrodzenie za jeden dzień ", DBEdit4);
  KL4Wyplaty = addLabel("Kwota za cały okres (brutto) ", ds, "KL4Wyplaty");
  KL4Podatek = addLabel("Zaliczka na podatek ", ds, "KL4Podatek");
  KL4Zasilek = addLabel("Kwota do wypłaty (netto) ", ds, "KL4Zasilek");

  // The first note shows progress and the main result, the second an additional warning.
  Komunikat = addNote("");
  Komunikat1 = addNote("");
  for (QLabel* l : {Komunikat, Komunikat1}) l->setStyleSheet(QStringLiteral("color: red;"));

  KlawOblicz = new QPushButton(ui::qs(" &Oblicz"), this);
  KlawOblicz->setObjectName("KlawOblicz");
  addRowButton(KlawOblicz);
  KlawZatwierdz->setText(ui::qs("&Zatwierdź"));
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));

  connect(PodpowiedzKalendarz, &QToolButton::clicked, this, [this] { PodpowiedzKalendarzClick(); });
  connect(PodpowiedzKalendarz1, &QToolButton::clicked, this,
          [this] { PodpowiedzKalendarz1Click(); });
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  // `activated` is sent when the user picks an item and not when the program changes it, so
  // loading an entry does not overwrite its percentage.
  connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1CloseUp(); });
  przyWyjsciu(DBEdit2, [this] { DBEdit2Exit(); });
  przyWyjsciu(DBEdit1, [this] { DBEdit1Exit(); });
  przyWejsciu(DBLookupComboBox4, [this] { DBLookupComboBox4Enter(); });
  // These three share a handler because changing any of them leads to the same recount. The daily
  // rate has its own, since there the typed value is the starting point.
  for (QWidget* w : {static_cast<QWidget*>(DBEdit9), static_cast<QWidget*>(ProcentZas),
                     static_cast<QWidget*>(DniZasWypl)})
    przyWyjsciu(w, [this] { DBEdit9Exit(); });
  przyWyjsciu(DBEdit4, [this] { DBEdit4Exit(); });
  przyWyjsciu(DBEdit10, [this] { DBEdit10Exit(); });
  przyWyjsciu(DBEdit11, [this] { DBEdit11Exit(); });
  // Sets the first state of the title code fields; `formActivate` repeats it once the row is
  // ready.
  wyswietlKodyUbezpieczen();
  resize(900, 640);
}

// Collects plain pointers and folders and owns nothing. It is called anew for each computation, so
// tables opened or closed in the meantime are taken into account.
ZrodlaZasilku TEdycja_ZasilkowChorobowych::zrodla() const {
  TBazyLista& b = *BazyLista;
  ZrodlaZasilku z;
  z.dawca = &b.bDawca;
  z.biorca = &b.bBiorca;
  z.robocze = &b.bRobocze;
  z.urlopy = &b.bUrlopy;
  // This table and the scale below are optional: when not open they are passed as null.
  z.minimalna = b.bMinimalna.active() ? &b.bMinimalna : nullptr;
  z.skala = BazyKsiega && BazyKsiega->bUbSkladki.active() ? &BazyKsiega->bUbSkladki : nullptr;
  z.folderKart = b.bCzasPracy.folder();
  z.folderList = b.bListaPlac.folder();
  // Without the contracts module the folder of the payroll lists is used instead.
  z.folderUmow = BazyUmowy ? BazyUmowy->bUmowy.folder() : b.bListaPlac.folder();
  return z;
}

void TEdycja_ZasilkowChorobowych::formActivate() {
  // A window is activated again each time focus returns to it, for instance after the calendar or
  // a message. Without this flag each return would append another row or take the days off the
  // card again.
  if (aktywowany_) return;
  aktywowany_ = true;
  db::Table& z = zasilki();
  TBazyLista& b = *BazyLista;
  stan_ = StanZasilku{};
  stan_.tryb = tryb;
  stan_.dniWykorzystane = static_cast<int>(core::strToIntDef(tylkoCyfry(dniKodu0), 0));
  if (tryb == TrybZasilku::Edycja) {
    stan_.limitDniPracodawcy = limitDniDlaWpisu(z, b.bBiorca, b.bDawca);
    const int dni = static_cast<int>(z.fieldByName("DniZasilek").asInteger());
    // The entry being corrected is already in the count of days used, so its own days are taken
    // out while the rest is below the limit. With 20 used, 5 of them here and a limit of 33, 15
    // remain; with 45 used, 40 is not below 33 and the count stays 45.
    if (stan_.dniWykorzystane - dni < stan_.limitDniPracodawcy) stan_.dniWykorzystane -= dni;
  }
  if (tryb != TrybZasilku::Podglad && z.active() && !z.isEmpty()) {
    // The person's other entries, for the chain of incapacity the base is computed for.
    const db::Bookmark tu = z.bookmark();
    // For a new entry every row counts as another one, since the new row is not there yet. For a
    // correction the entry's own row is recognised by its bookmark and skipped.
    for (z.first(); !z.eof(); z.next())
      if (tryb == TrybZasilku::Nowy || !(z.bookmark() == tu))
        stan_.inneWpisy.push_back({dataPola(z, "DataOdDnia"), dataPola(z, "DataDoDnia")});
    z.gotoBookmark(tu);
  }
  if (tryb == TrybZasilku::Nowy) {
    if (z.active() && !z.isEmpty()) {
      // The previous entry must be read before `append`, which leaves the cursor on a blank row.
      z.last();
      stan_.poprzedni = poprzedniWpisZasilku(z);
    }
    z.append();
    z.fieldByName("NrPracowni").setAsInteger(b.bBiorca.fieldByName("NrPracowni").asInteger());
    z.fieldByName("Nazwisko").setAsString(b.bBiorca.fieldByName("Nazwisko").asString());
    z.fieldByName("PierwszeIm").setAsString(b.bBiorca.fieldByName("PierwszeIm").asString());
    // The percentage of the previous entry is offered as a starting value, and choosing a benefit
    // code can replace it.
    z.fieldByName("ProcentZas").setAsCurrency(stan_.poprzedni.procentZas);
  } else if (tryb == TrybZasilku::Edycja) {
    // The old dates and code are kept because `formClose` needs them after a cancel, when the row
    // may hold other values.
    staryOd_ = dataPola(z, "DataOdDnia");
    staryDo_ = dataPola(z, "DataDoDnia");
    staryKod_ = tekstPrzyciety(z, "KodZasilku");
    if (pelnaKartaCzasu(b.bBiorca, b.bDawca)) {
      // Takes the entry's days off the time card before the correction; the flag is false here and
      // true where days are written. The last day is passed before the first. An error is shown,
      // but the correction goes on.
      const std::string blad = indywidualneDniRoboczeWpisChoroba(
          zrodla().folderKart, static_cast<int>(z.fieldByName("NrPracowni").asInteger()), false,
          staryDo_, staryOd_, staryKod_, tekstPrzyciety(b.bBiorca, "Nazwisko"));
      if (!blad.empty()) ui::info(blad);
    }
    const db::Bookmark tu = z.bookmark();
    z.prior();
    // On the first row `prior` cannot move and sets `bof`, so such an entry has no previous one
    // and the defaults stay.
    if (!z.bof() && !(z.bookmark() == tu)) stan_.poprzedni = poprzedniWpisZasilku(z);
    z.gotoBookmark(tu);
    // Editing starts only after the cursor is back, since the look at the previous row moved it
    // away.
    z.edit();
  }
  // The period of the base is carried over from the previous entry and stays empty if there is
  // none.
  stan_.dataOd6Mcy = stan_.poprzedni.dataOd6Mcy;
  stan_.dataDo6Mcy = stan_.poprzedni.dataDo6Mcy;
  wyswietlKodyUbezpieczen();
  Komunikat->clear();
  Komunikat1->clear();
  drugiZPlacyMinimalnej_ = false;
  if (tryb == TrybZasilku::Podglad) {
    setViewOnly(true);
    KlawOblicz->setEnabled(false);
    KlawZatwierdz->setEnabled(false);
    KlawRezygnuj->setFocus();
  } else if (tryb == TrybZasilku::Nowy) {
    DBEdit2->setFocus();
  } else {
    KlawZatwierdz->setFocus();
  }
}

void TEdycja_ZasilkowChorobowych::kalendarz(const std::string& pole, core::Date od, QWidget* wroc) {
  db::Table& z = zasilki();
  core::Date wybrana;
  // The date is written only when it was confirmed and the row is being edited; the focus returns
  // to the field in either case.
  if (pokazKalendarz(od, wybrana, this) == ui::mrOk && edytowany(z))
    z.fieldByName(pole).setAsDate(wybrana);
  wroc->setFocus();
}

void TEdycja_ZasilkowChorobowych::PodpowiedzKalendarzClick() {
  db::Table& z = zasilki();
  core::Date od = dataPola(z, "DataOdDnia");
  // With no date yet, the calendar opens on the later of two days: the first of the working month
  // or the day after the previous entry. For May 2024, an entry that ended on 10 May gives 11 May,
  // and one that ended on 20 April gives 1 May.
  if (od == core::Date{}) {
    const StanProgramu& s = MKsiega();
    const int r = s.okresRoboczy.year();
    const int m = s.okresRoboczy.month();
    const core::Date poczatek =
        core::Date::isValid(r, m, 1) ? core::Date::fromYmd(r, m, 1) : core::Date::today();
    const core::Date koniec = stan_.poprzedni.dataDoDnia;
    od = poczatek > koniec ? poczatek : koniec.addDays(1);
  }
  kalendarz("DataOdDnia", od, DBEdit2);
}

void TEdycja_ZasilkowChorobowych::PodpowiedzKalendarz1Click() {
  db::Table& z = zasilki();
  core::Date doDnia = dataPola(z, "DataDoDnia");
  // An empty last day opens the calendar at the first day, from which the user has to move the
  // least.
  if (doDnia == core::Date{}) doDnia = dataPola(z, "DataOdDnia");
  kalendarz("DataDoDnia", doDnia, DBEdit1);
}

void TEdycja_ZasilkowChorobowych::DBEdit2Exit() {
  if (tryb == TrybZasilku::Podglad) return;
  const std::string t = core::trim(ui::ss(DBEdit2->text()));
  // Only the length is looked at here: a full date leads on to the last day, an empty field opens
  // the calendar and a partial one gets the focus back. Whether the date is right is checked in
  // `DBEdit1Exit`.
  if (t.size() >= 10) {
    DBEdit1->setFocus();
  } else if (t.empty()) {
    PodpowiedzKalendarzClick();
  } else {
    fokusZPowrotem(DBEdit2);
  }
}

// Both dates are checked here, from the plainest test to the dearest, and each next one runs only
// if `blad` is still empty. The row is filled in only when they have all passed.
void TEdycja_ZasilkowChorobowych::DBEdit1Exit() {
  db::Table& z = zasilki();
  if (tryb == TrybZasilku::Podglad || !edytowany(z)) return;
  Komunikat->setText(ui::qs("P r o s z ę   c z e k a ć   . . . "));
  const std::string od = core::trim(ui::ss(DBEdit2->text()));
  const std::string doDnia = core::trim(ui::ss(DBEdit1->text()));
  if (doDnia.empty()) {
    Komunikat->clear();
    PodpowiedzKalendarz1Click();
    // The focus goes back to the field, so that leaving it again runs the checks on the date just
    // picked.
    fokusZPowrotem(DBEdit1);
    return;
  }
  TBazyLista& b = *BazyLista;
  std::string blad = sprawdzDatyZasilku(od, doDnia, false);
  if (blad.empty() && tryb != TrybZasilku::Edycja) {
    const core::Date poczatek = dataPola(z, "DataOdDnia");
    const core::Date koniec = stan_.poprzedni.dataDoDnia;
    // Asks when the new leave starts on or before the last day of the previous one: after an end
    // on 10 May, a start on 10 May is questioned and one on 11 May is not. A refusal becomes an
    // ordinary error text.
    if (koniec != core::Date{} && !(poczatek > koniec) &&
        !ui::askYes("Data końca poprzedniego zwolnienia lekarskiego jest większa lub równa dacie "
                    "początku nowego zwolnienia!  Czy, pomimo to, wprowadzić nowy wpis do bazy "
                    "zasiłków chorobowych ?",
                    ui::mrYes, ui::applicationTitle()))
      blad =
          "Wprowadzona data początku zwolnienia lekarskiego jest mniejsza lub równa dacie końca "
          "poprzedniego zwolnienia lekarskiego!";
  }
  if (blad.empty() && pelnaKartaCzasu(b.bBiorca, b.bDawca))
    blad = sprawdzDatyZasilku(od, doDnia, true);
  if (blad.empty()) {
    try {
      blad = wypelnijPoDacieKonca(z, stan_, zrodla());
    } catch (const std::exception& e) {
      // An exception is turned into the same text as a failed check, so there is one way of
      // reporting below.
      blad = ui::failureText(e, {});
    }
  }
  Komunikat->clear();
  if (!blad.empty()) {
    ui::info(blad);
    fokusZPowrotem(DBEdit1);
    return;
  }
  KlawOblicz->setFocus();
}

void TEdycja_ZasilkowChorobowych::DBLookupComboBox1CloseUp() {
  db::Table& z = zasilki();
  // Done before the test of the edit state, so the fields fit the code in view mode too.
  wyswietlKodyUbezpieczen();
  if (!edytowany(z)) return;
  const WyborKoduZasilku w = wybierzKodZasilku(tekstPrzyciety(z, "KodZasilku"));
  if (!w.kodPrzerwy.empty()) z.fieldByName("KodPrzerwy").setAsString(w.kodPrzerwy);
  // A negative percentage means that the code suggests none and the present one stays; zero is a
  // real value and is written.
  if (w.procent >= 0)
    z.fieldByName("ProcentZas").setAsCurrency(core::Currency::fromUnits(w.procent));
  KlawOblicz->setFocus();
}

void TEdycja_ZasilkowChorobowych::wyswietlKodyUbezpieczen() {
  // The table is tested first, since a field of a closed one cannot be read. When closed, the
  // title code fields are hidden.
  const bool widoczne =
      zasilki().active() && kodyUbezpieczenWidoczne(tekstPrzyciety(zasilki(), "KodZasilku"));
  for (QWidget* w :
       {static_cast<QWidget*>(EtykietaKodow), static_cast<QWidget*>(DBLookupComboBox3),
        static_cast<QWidget*>(DBLookupComboBox4), static_cast<QWidget*>(DBLookupComboBox5),
        static_cast<QWidget*>(DBLookupComboBox6)})
    w->setVisible(widoczne);
}

void TEdycja_ZasilkowChorobowych::DBLookupComboBox4Enter() {
  if (!BazyZus) return;
  db::Table& k = BazyZus->bZusKod02;
  try {
    // The second part of the code depends on the first, so the list is narrowed on each entry into
    // the field, when the first may have changed. The filter is on a shared table and lasts until
    // `formClose` removes it.
    k.setFilter("KODTYTULU1=" + db::quote(tekstPrzyciety(zasilki(), "Kod1Tytul1")));
    k.setFiltered(true);
    DBLookupComboBox4->reloadList();
  } catch (const std::exception&) {
    // Sound fallback: the list of titles stays unfiltered; the entry is checked on saving.
    DBLookupComboBox3->setFocus();
  }
}

void TEdycja_ZasilkowChorobowych::DBEdit9Exit() {
  db::Table& z = zasilki();
  if (!edytowany(z)) return;
  // The flag is false here and true in `DBEdit4Exit`, which tells the recount whether the daily
  // rate was the field just left.
  przeliczKwotyZasilku(z, false);
  // The warning of a low average follows the average as corrected.
  if (drugiZPlacyMinimalnej_) Komunikat1->setText(ui::qs(ostrzezeniePlacyMinimalnej(z, zrodla())));
  KlawZatwierdz->setFocus();
}

void TEdycja_ZasilkowChorobowych::DBEdit4Exit() {
  db::Table& z = zasilki();
  if (!edytowany(z)) return;
  przeliczKwotyZasilku(z, true);
  KlawZatwierdz->setFocus();
}

void TEdycja_ZasilkowChorobowych::DBEdit10Exit() {
  if (!edytowany(zasilki())) return;
  // The value is taken from the row and not from the text of the field. A wrong month keeps the
  // user in the field; the year is treated in the same way below.
  if (miesiacListyZasilkuPoprawny(tekstPrzyciety(zasilki(), "LpMiesiac")))
    KlawOblicz->setFocus();
  else
    fokusZPowrotem(DBEdit10);
}

void TEdycja_ZasilkowChorobowych::DBEdit11Exit() {
  if (!edytowany(zasilki())) return;
  if (rokListyZasilkuPoprawny(tekstPrzyciety(zasilki(), "LpRok")))
    KlawOblicz->setFocus();
  else
    fokusZPowrotem(DBEdit11);
}

void TEdycja_ZasilkowChorobowych::KlawObliczClick() {
  db::Table& z = zasilki();
  if (!edytowany(z)) return;
  Komunikat->clear();
  Komunikat1->clear();
  Komunikat->setText(ui::qs("P r o s z ę   c z e k a ć   . . . "));
  // Declared outside the `try`, so a failure can be put into the first message and shown in the
  // same way as a result.
  KomunikatyZasilku m;
  try {
    m = obliczZasilek(z, stan_, zrodla());
  } catch (const std::exception& e) {
    m.pierwszy = ui::failureText(e, {});
  }
  Komunikat->setText(ui::qs(m.pierwszy));
  Komunikat1->setText(ui::qs(m.drugi));
  // Remembered so that a later change of the average, the percentage or the paid days can refresh
  // the warning.
  drugiZPlacyMinimalnej_ = m.drugiZPlacyMinimalnej;
  wyswietlKodyUbezpieczen();
}

bool TEdycja_ZasilkowChorobowych::validate() {
  db::Table& z = zasilki();
  if (!edytowany(z)) return false;
  if (BazyKsiega) {
    const std::string blad = przyjmijZasilek(z, stan_, BazyKsiega->bDochodowy);
    // The text is only shown. Whether the entry is accepted is decided by `zasilekPrzyjety` below,
    // which looks at the row itself.
    if (!blad.empty()) ui::info(blad);
  }
  if (!zasilekPrzyjety(z)) return false;
  // The card follows only an entry that is accepted.
  TBazyLista& b = *BazyLista;
  // The card gets the new dates and code, with the flag true. If that fails the user is told, yet
  // the entry is still accepted; `kartaZapisana_` is set only when the card was written.
  if (pelnaKartaCzasu(b.bBiorca, b.bDawca)) {
    const std::string blad = indywidualneDniRoboczeWpisChoroba(
        zrodla().folderKart, static_cast<int>(z.fieldByName("NrPracowni").asInteger()), true,
        dataPola(z, "DataDoDnia"), dataPola(z, "DataOdDnia"), tekstPrzyciety(z, "KodZasilku"),
        tekstPrzyciety(b.bBiorca, "Nazwisko"));
    if (blad.empty())
      kartaZapisana_ = true;
    else
      ui::info(blad);
  }
  return true;
}

void TEdycja_ZasilkowChorobowych::formClose() {
  if (BazyZus) {
    // The second title-code list was limited to the first part while the form was open.
    BazyZus->bZusKod02.setFiltered(false);
    BazyZus->bZusKod02.setFilter("");
  }
  // After an acceptance `validate` has dealt with the card, and a new or viewed entry had no days
  // taken off at the start, so only a cancelled correction goes on.
  if (modalResult() == ui::mrOk || tryb != TrybZasilku::Edycja) return;
  TBazyLista& b = *BazyLista;
  // A cancelled edit gives the card back the days the entry had when the form opened.
  if (pelnaKartaCzasu(b.bBiorca, b.bDawca)) {
    // Uses the values remembered at the start and not those of the row, which the user may have
    // changed. The person's number is still read from the table, so it must remain on this
    // person's entry.
    const std::string blad = indywidualneDniRoboczeWpisChoroba(
        zrodla().folderKart, static_cast<int>(zasilki().fieldByName("NrPracowni").asInteger()),
        true, staryDo_, staryOd_, staryKod_, tekstPrzyciety(b.bBiorca, "Nazwisko"));
    if (!blad.empty()) ui::info(blad);
  }
}
