/*
 * Provides the shared building blocks of contract forms and the plain contract form built from
 * them. The helpers find the open template, fill a new row from the contractor, create bound
 * controls, and manage contract numbers kept in KONFIG. A number is handled in two steps:
 * zaproponujNumerUmowy only shows the next one when the row is started, and podniesLicznikUmow
 * takes the real one under the record lock when the form is accepted. The form itself listens to
 * the contracts table and completes dates and rounding as fields change.
 */
#include "contracts/zU_eUmow.h"

#include <QLabel>

#include "contracts/dokumenty_umow.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/zU_gOpisy.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace umowy {

namespace {

// Writes a text cut to the field's width.
void wpisz(db::DataSet& t, const char* pole, const std::string& tekst) {
  db::Field& f = t.fieldByName(pole);
  // A field that reports no width takes the whole text; otherwise the excess is dropped, so 34
  // characters in a field of 30 lose the last 4.
  f.setAsString(f.width() > 0 ? core::left(tekst, f.width()) : tekst);
}

// postcode, town, street, house number "/" flat number, each trimmed.
std::string adres(db::DataSet& t, const char* kod, const char* miasto, const char* ulica,
                  const char* dom, const char* lokal) {
  // The separators are fixed, so a house number 5 without a flat ends the text with "5/".
  return tekstPrzycietyJesliJest(t, kod) + " " + tekstPrzycietyJesliJest(t, miasto) + " " +
         tekstPrzycietyJesliJest(t, ulica) + " " + tekstPrzycietyJesliJest(t, dom) + "/" +
         tekstPrzycietyJesliJest(t, lokal);
}

// KONFIG for one step, opened when it is not and closed again after; false with the message
// when it cannot be opened.
class Konfig {
 public:
  Konfig() : k_(BazyKsiega->bKonfig) {
    // A table that was already open belongs to someone else: otwarta_ stays false and the
    // destructor leaves it open.
    if (k_.active()) return;
    try {
      k_.open();
      otwarta_ = true;
    } catch (const db::Error& e) {
      // The failure ends here with a message and is not passed on, so the code using this object
      // must check ok() before it calls t().
      ui::showFailure(e, "Błąd otwarcia:  " + k_.tableName() + "   Spróbuj za chwilę ...");
    }
  }
  ~Konfig() {
    if (otwarta_) k_.close();
  }
  bool ok() const { return k_.active(); }
  db::Table& t() { return k_; }

 private:
  db::Table& k_;
  bool otwarta_ = false;
};

}  // namespace

// Both ends are allowed: 1 and 65535 pass, 0 and 65536 do not. The proposal and the counter use
// the same test, so they agree on what can be issued.
bool numerUmowyDozwolony(long long numer) {
  return numer >= 1 && numer <= 65535;
}

// The two member pointers choose which template index and which kind code of a family to read, so
// the same search serves the plain contracts and the contracts with a bill.
db::Table& ostatniOtwartyWzor(int RodzinaUmow::*wzor, const char* RodzinaUmow::*rodzajWzoru,
                              std::string* rodzaj) {
  const std::vector<RodzinaUmow>& rodziny = rodzinyUmow();
  std::size_t wybrana = 0;
  // The search has no early exit, so the last open template wins: with families 2 and 4 open the
  // result is 4. Family 0 is the default and is returned untested when no later one is open, which
  // is why the loop starts at 1. The list of families must not be empty.
  for (std::size_t i = 1; i < rodziny.size(); ++i)
    if (BazyUmowy->wzorUmowy(rodziny[i].*wzor).active()) wybrana = i;
  if (rodzaj) *rodzaj = rodziny[wybrana].*rodzajWzoru;
  return BazyUmowy->wzorUmowy(rodziny[wybrana].*wzor);
}

db::Table& otwartyWzorUmowy(std::string* rodzaj) {
  return ostatniOtwartyWzor(&RodzinaUmow::wzorUmowy, &RodzinaUmow::umowa, rodzaj);
}

// Writes into the current row of w, which the caller must already have put into append or edit.
// The role in rodzaj decides the insurance flags, so callers that store another kind have to
// overwrite LpTypListy afterwards.
void wypelnijNowaUmowe(db::DataSet& w, const std::string& rodzaj, db::DataSet& biorca,
                       core::Date dataUmowy) {
  w.fieldByName("LpTypListy").setAsString(rodzaj);
  w.fieldByName("UmCzyUmowa").setAsString("U");
  // A field missing on either side is skipped, so the two tables need not have the same structure.
  for (const char* pole :
       {"NrPracowni", "Nazwisko", "PierwszeIm", "BiorcPESEL", "KomorkaOrg", "KodKasyNfz",
        "Kod_Stanow", "KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4", "BIORKONTO3"})
    if (db::Field* z = biorca.findField(pole))
      if (db::Field* c = w.findField(pole)) {
        // Text is cut to the width of the target field; other types are copied as values.
        if (c->type() == db::FieldType::Character)
          c->setAsString(core::left(z->asString(), c->width()));
        else
          c->setValue(z->asValue());
      }
  wpisz(w, "NazwiskoIm",
        tekstPrzycietyJesliJest(biorca, "Nazwisko") + " " +
            tekstPrzycietyJesliJest(biorca, "PierwszeIm"));
  wpisz(w, "AdresMiesz",
        adres(biorca, "BiorKodPoc", "BiorMiejsc", "BiorcUlica", "BiorNrDomu", "BiorcLokal"));
  if (dataUmowy.isEmpty())
    w.fieldByName("DataUmowy").clear();
  else
    w.fieldByName("DataUmowy").setAsDate(dataUmowy);
  // Contributions are charged by default only on mandates and outwork, as the person's
  // registrations allow.
  std::string spolecz = "N", zdrowot = "N";
  // The two flags are judged separately. Social insurance needs both "X" marks and a DSpoleczne
  // date, health insurance only a DZdrowotne date, so a person with just the latter gets "N" and
  // "T".
  if (rodzaj == "U1" || rodzaj == "N1") {
    const db::Field* dS = biorca.findField("DSpoleczne");
    const db::Field* dZ = biorca.findField("DZdrowotne");
    if (tekstPrzycietyJesliJest(biorca, "Emerytalne") == "X" &&
        tekstPrzycietyJesliJest(biorca, "Rentowe") == "X" && dS && !dS->asDate().isEmpty())
      spolecz = "T";
    if (dZ && !dZ->asDate().isEmpty()) zdrowot = "T";
  }
  // A mandate or a contract for specific work with the payer's own employee is insured as his
  // employment (ZUS system act art. 8 ust. 2a), judged by the day it is made as the bills are;
  // outwork keeps its own title.
  if (rodzaj != "N1" && umowy::pracownikPlatnikaWiersza(biorca, {dataUmowy, {}, {}, {}, {}}))
    spolecz = zdrowot = "T";
  // Written only now, after the employee rule has had the chance to override what the
  // registrations gave.
  w.fieldByName("CzySpolecz").setAsString(spolecz);
  w.fieldByName("CzyZdrowot").setAsString(zdrowot);
  // Tax is switched on for every role; the user can clear it on the form.
  w.fieldByName("CzyPodatek").setAsString("T");
}

// Keeps the flags consistent: social insurance brings health insurance and tax with it, and health
// insurance brings tax. With social "N" and health "T" only the tax flag is set. A social flag
// that is neither "T" nor "N" changes nothing.
void uzgodnijZnacznikiUmowy(db::DataSet& w) {
  const std::string spolecz = tekstPrzycietyJesliJest(w, "CzySpolecz");
  if (spolecz == "T") {
    w.fieldByName("CzyZdrowot").setAsString("T");
    w.fieldByName("CzyPodatek").setAsString("T");
  } else if (spolecz == "N" && tekstPrzycietyJesliJest(w, "CzyZdrowot") == "T") {
    w.fieldByName("CzyPodatek").setAsString("T");
  }
}

// Reads the counter without locking or raising it, so two workstations may be shown the same
// number. The number counts only once podniesLicznikUmow has run.
void zaproponujNumerUmowy(db::DataSet& w) {
  db::Table& k = BazyKsiega->bKonfig;
  const bool byla = k.active();
  try {
    if (!byla) k.open();
    const long long numer = k.isEmpty() ? 0 : k.fieldByName("UmDokument").asInteger();
    // Nothing is proposed when KONFIG is empty, when Parametr_0 is "T" (numbering by hand), or
    // when the counter is out of range; the number fields then stay as they were.
    if (!k.isEmpty() && core::trim(k.fieldByName("Parametr_0").asString()) != "T" &&
        numerUmowyDozwolony(numer)) {
      w.fieldByName("UmNrUmowy").setAsInteger(numer);
      w.fieldByName("UmNrUmOpis").setAsString(k.fieldByName("UmOpisNr").asString());
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + k.tableName() + "   Spróbuj za chwilę ...");
  }
  // Reached after an error too, so a table opened here does not stay open.
  if (!byla && k.active()) k.close();
}

// Returns the number written into the contract, or 0 when none was written. With numbering by hand
// the result is 0 even if zawsze made the counter go up, and the number the user typed is kept.
// Database errors are passed on to the caller, and k must already be open.
long long podniesLicznikUmow(db::Table& k, db::DataSet& w, bool zawsze) {
  if (k.isEmpty()) return 0;
  const bool automatyczna = tekstPrzycietyJesliJest(k, "Parametr_0") != "T";
  if (!automatyczna && !zawsze) return 0;
  try {
    // The edit holds the counter's record lock and reads it as another workstation left it.
    k.edit();
    const long long numer = k.fieldByName("UmDokument").asInteger();
    if (!numerUmowyDozwolony(numer)) {
      // The edit is dropped before the message appears, so the record is not kept locked while the
      // user reads it.
      k.cancel();
      if (!automatyczna) return 0;
      // Removes the number proposed earlier, so that it cannot pass for one taken from the
      // counter.
      w.fieldByName("UmNrUmowy").clear();
      ui::info(
          "Wyczerpano numery umów ( największy numer to 65535 )!  Wprowadź numer umowy "
          "ręcznie lub ustaw numer kolejny w konfiguracji umów ...");
      return 0;
    }
    // The counter holds the next free number. From 17 the contract gets 17 and 18 is stored; 65535
    // can still be issued, after which 65536 is stored and the next attempt is refused. The post
    // comes before the contract is written, so a failed post leaves the contract's number
    // untouched.
    k.fieldByName("UmDokument").setAsInteger(numer + 1);
    k.post();
    if (!automatyczna) return 0;
    w.fieldByName("UmNrUmowy").setAsInteger(numer);
    w.fieldByName("UmNrUmOpis").setAsString(k.fieldByName("UmOpisNr").asString());
    return numer;
  } catch (...) {
    // An edit still open after an error is cancelled, which gives up the record lock before the
    // error goes on.
    if (k.state() != db::DataSetState::Browse) k.cancel();
    throw;
  }
}

// Passes false for zawsze, so with numbering by hand the counter is left alone. When KONFIG cannot
// be opened the message has already been shown and the result is 0.
long long pobierzNumerUmowy(db::DataSet& w) {
  Konfig konfig;
  if (!konfig.ok()) return 0;
  return podniesLicznikUmow(konfig.t(), w, false);
}

void wpiszFirmeDoWzoru(db::Table& wzor, db::DataSet& d) {
  // Without both tables open there is nothing to copy, and the call ends quietly.
  if (!wzor.active() || !d.active()) return;
  try {
    // A template already being edited keeps its pending changes. Nothing is posted here; the new
    // text stays in that edit.
    if (wzor.state() == db::DataSetState::Browse) wzor.edit();
    wzor.fieldByName("UmLinia02C")
        .setAsString(core::left(core::trim(d.fieldByName("NazwaPelna").asString()), 60));
    wzor.fieldByName("UmLinia03B")
        .setAsString(core::left(
            adres(d, "DawcaKodPo", "DawcMiejsc", "DawcaUlica", "DawcNrDomu", "DawcaLokal"), 70));
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

// Copies the code and the first two description lines from the chosen row of bKodTresc into the
// contract. The row of u must already be in append or edit, because this function does not start
// one.
void wybierzOpisUmowy(db::DataSet& u) {
  db::Table& o = BazyUmowy->bKodTresc;
  const bool byla = o.active();
  try {
    if (!byla) o.open();
  } catch (const db::Error& e) {
    ui::showFailure(e,
                    "Błąd otwarcia:  " + o.tableName() + "   Powtórz  operację  za  chwilę  ...");
    return;
  }
  try {
    TOpisyDoUmowyZleceniaDzielo_Szukaj wybor;
    // The choice is taken from the row on which the table stands after the dialog closes, so an
    // empty table is ruled out even after OK.
    if (wybor.showModal() == ui::mrOk && !o.isEmpty())
      for (const char* p : {"KodUmTresc", "TrescOpis1", "TrescOpis2"})
        u.fieldByName(p).setAsString(o.fieldByName(p).asString());
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  if (!byla) o.close();
}

ui::DBEdit* fragmentWzoru(QWidget* strona, db::DataSource* wzor, const std::string& pole,
                          int szerokosc) {
  auto* e = new ui::DBEdit(strona);
  e->bind(wzor, pole);
  e->setObjectName(ui::qs(pole));
  e->setStyleSheet("color: navy;");
  // A positive width is set as maximum here and as minimum below, which fixes it: 80 gives exactly
  // 80. With 0 or a negative width there is no maximum and the control can grow with the form.
  if (szerokosc > 0) e->setMaximumWidth(szerokosc);
  // A free line takes the form's width, a fragment between fields a fair share of it.
  e->setMinimumWidth(szerokosc < 0 ? 760 : szerokosc == 0 ? 260 : szerokosc);
  return e;
}

ui::DBEdit* poleUmowy(QWidget* strona, db::DataSource* umowa, const char* nazwa, int szerokosc) {
  auto* e = new ui::DBEdit(strona);
  e->bind(umowa, nazwa);
  e->setObjectName(nazwa);
  e->setStyleSheet("font-weight: bold;");
  // Zero leaves the width to the layout.
  if (szerokosc) e->setFixedWidth(szerokosc);
  return e;
}

ui::DBDateEdit* dataUmowy(QWidget* strona, db::DataSource* umowa, const char* nazwa) {
  auto* d = new ui::DBDateEdit(strona);
  d->bind(umowa, nazwa);
  d->setObjectName(nazwa);
  return d;
}

// Adds the rows in the order in which they read on the contract. The two buttons are only created
// here and handed back; connecting them is up to the form that calls this.
PrzyciskiUmowy dodajLinieUmowy(ui::EditForm& okno, QWidget* strona, db::DataSource* u,
                               db::DataSource* w, int ostatnia, int linieOpisu) {
  auto fragment = [&](const std::string& pole, int szerokosc = 0) {
    return fragmentWzoru(strona, w, pole, szerokosc);
  };
  auto pole = [&](const char* nazwa, int szerokosc = 0) {
    return poleUmowy(strona, u, nazwa, szerokosc);
  };
  auto data = [&](const char* nazwa) { return dataUmowy(strona, u, nazwa); };
  PrzyciskiUmowy p;
  p.firma = new QPushButton(ui::qs("&Firma"), strona);
  p.firma->setObjectName("KlawFirma");
  okno.addRow(
      "", {fragment("UmLinia01A", 300), pole("UmNrUmowy", 70), pole("UmNrUmOpis", 130), p.firma});
  okno.addRow("", {fragment("UmLinia02A", 80), data("DataUmowy"), fragment("UmLinia02B", 200),
                   fragment("UmLinia02C")});
  okno.addRow("",
              {fragment("UmLinia03A", 150), fragment("UmLinia03B"), fragment("UmLinia03C", 220)});
  auto* nazwisko = new ui::DBLabel(strona);
  nazwisko->bind(u, "NazwiskoIm");
  nazwisko->setStyleSheet("font-weight: bold;");
  okno.addRow("", {fragment("UmLinia04A", 420), nazwisko});
  okno.addRow("",
              {fragment("UmLinia05A", 150), pole("AdresMiesz", 380), fragment("UmLinia05B", 220)});
  okno.addRow("", {fragment("UmLinia06A", -1)});
  okno.addRow("", {fragment("UmLinia07A", -1)});
  p.opis = new QPushButton(ui::qs("&Opis"), strona);
  p.opis->setObjectName("KlawOpis");
  auto opis = [&](const char* nazwa) {
    auto* e = pole(nazwa);
    // Replaces the bold style set by poleUmowy instead of adding to it, so descriptions are italic
    // only.
    e->setStyleSheet("font-style: italic;");
    return e;
  };
  okno.addRow("", {p.opis, opis("TrescOpis1"), opis("TrescOpis2")});
  // More than 4 asks for all eight description lines, otherwise four are shown; the exact number
  // has no other effect.
  if (linieOpisu > 4) {
    okno.addRow("", {opis("TrescOpis3"), opis("TrescOpis4"), opis("TrescOpis5")});
    okno.addRow("", {opis("TrescOpis6"), opis("TrescOpis7"), opis("TrescOpis8")});
  } else {
    okno.addRow("", {opis("TrescOpis3"), opis("TrescOpis4")});
  }
  okno.addRow("", {fragment("UmLinia08A", 300), data("Od_KiedyUM"), fragment("UmLinia08B", 100),
                   data("Do_KiedyUM")});
  okno.addRow("", {fragment("UmLinia09A", 300), pole("KwotaUmowy", 130)});
  for (int n = 11; n <= ostatnia; ++n)
    okno.addRow(
        "", {fragment(std::string("UmLinia") + (n < 10 ? "0" : "") + std::to_string(n) + "A", -1)});
  return p;
}

void dodajKodTytulu(ui::EditForm& okno, QWidget* strona, db::DataSource* u) {
  auto pole = [&](const char* nazwa, int szerokosc) {
    return poleUmowy(strona, u, nazwa, szerokosc);
  };
  okno.addRow("Kod tytułu ubezpieczenia ", {pole("KodTytulu1", 60), pole("KodTytulu2", 30),
                                            pole("KodTytulu3", 30), pole("KodTytulu4", 30)});
  okno.addNote(
      "Uwaga!   Powyższy kod ubezpeczeń jest umieszczany na deklaracji rozliczeniowej ZUS "
      "zgodnie z wystawionym do tej umowy rachunkiem.");
}

// Writes back into the same row, which raises further change events, so the caller must ignore its
// own writes while this runs.
void uzupelnijPoZmianiePola(db::DataSet& t, const db::Field& pole) {
  const std::string nazwa = core::upper(pole.name());
  if (nazwa == "DATAUMOWY" && !pole.asDate().isEmpty()) {
    const core::Date d = pole.asDate();
    // Dates already entered are kept. A contract dated 10 February with an empty period gets 10
    // February and the last day of that month.
    if (t.fieldByName("Od_KiedyUM").asDate().isEmpty()) t.fieldByName("Od_KiedyUM").setAsDate(d);
    if (t.fieldByName("Do_KiedyUM").asDate().isEmpty())
      t.fieldByName("Do_KiedyUM").setAsDate(ostatniDzienMiesiaca(d));
  } else if (nazwa == "KWOTAUMOWY") {
    const core::Currency k = pole.asCurrency();
    const core::Currency r = zaokraglijDoGroszy(k);
    // Written back only when rounding made a difference, so an amount already in whole grosze
    // causes no second write.
    if (!(r == k)) t.fieldByName("KwotaUmowy").setAsCurrency(r);
  }
}

}  // namespace umowy

namespace {

db::DataSource* zrodloEUmow() {
  return &BazyUmowy->dsUmowy;
}
db::Table& umowyTabelaEUmow() {
  return BazyUmowy->bUmowy;
}

std::string liniaEUmow(int n) {
  return std::string("UmLinia") + (n < 10 ? "0" : "") + std::to_string(n) + "A";
}

}  // namespace

TOknoEdycji_Umowa::TOknoEdycji_Umowa(QWidget* rodzic)
    : ui::EditForm("Wprowadź informacje do Umowy :", rodzic) {
  setObjectName("TOknoEdycji_Umowa");
  // Sets the template and its kind together. rodzaj_ is used for the caption now and for filling a
  // new row later, so the template has to be open before the form is created.
  wzor_ = &umowy::otwartyWzorUmowy(&rodzaj_);
  setCaption(umowy::tytulOknaUmowy(caption(), rodzaj_));
  dsWzor_.dataSet = wzor_;
  db::DataSource* u = zrodloEUmow();
  db::DataSource* w = &dsWzor_;
  QWidget* strona = addPage("  Umowa  ");
  const umowy::PrzyciskiUmowy przyciski = umowy::dodajLinieUmowy(*this, strona, u, w, 20);
  KlawFirma = przyciski.firma;
  KlawOpis = przyciski.opis;
  connect(KlawFirma, &QPushButton::clicked, this, [this] { KlawFirmaClick(); });
  connect(KlawOpis, &QPushButton::clicked, this, [this] { KlawOpisClick(); });
  auto fragment = [&](const std::string& pole, int szerokosc) {
    return umowy::fragmentWzoru(strona, w, pole, szerokosc);
  };
  strona = addPage(" Umowa c.d.  ");
  for (int n = 21; n <= 42; ++n) addRow("", {fragment(liniaEUmow(n), -1)});

  strona = addPage("  Umowa c.d.  ");
  for (int n = 43; n <= 54; ++n) addRow("", {fragment(liniaEUmow(n), -1)});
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
              znacznik("przelew na konto", "BIORKONTO3", "X", "_")});
  umowy::dodajKodTytulu(*this, strona, u);
  pages()->setCurrentIndex(0);
  // From here on recordChanged receives the changes made to the contracts table, through this
  // form's controls or by other code.
  umowyTabelaEUmow().addListener(this);
  resize(1000, 720);
}

TOknoEdycji_Umowa::~TOknoEdycji_Umowa() {
  // The table belongs to BazyUmowy and not to this form, so the listener has to be taken off, or
  // the table would go on calling a destroyed object.
  umowyTabelaEUmow().removeListener(this);
}

void TOknoEdycji_Umowa::formActivate() {
  if (pokazany_) {
    // Cleared at once, so that activating the window again, for instance after a dialog closes,
    // does not append a second row.
    pokazany_ = false;
    // The caller hands over the mode through the modal result: 6 starts a new row, 7 edits the
    // current one. It is kept in tryb_ and then reset, so that it is not taken for the form's own
    // result.
    tryb_ = modalResult();
    setModalResult(ui::mrNone);
    db::Table& u = umowyTabelaEUmow();
    // Filling the row changes many fields; the flag makes recordChanged ignore them, so only later
    // edits trigger the completion of dates and amounts.
    wlasnyZapis_ = true;
    try {
      if (wzor_->active() && !wzor_->isEmpty() && wzor_->state() == db::DataSetState::Browse)
        wzor_->edit();
      if (tryb_ == 6) {
        u.append();
        umowy::wypelnijNowaUmowe(u, rodzaj_, BazyLista->bBiorca, MKsiega().dataPodpowiadana);
        // The number proposed; the one taken under the counter's lock on acceptance.
        umowy::zaproponujNumerUmowy(u);
      } else if (tryb_ == 7) {
        u.edit();
      }
    } catch (const db::Error& e) {
      ui::showError(e);
    }
    wlasnyZapis_ = false;
  }
  ui::EditForm::formActivate();
}

void TOknoEdycji_Umowa::recordChanged(db::DataSet& t, const db::Field* pole) {
  // Skips the form's own writes, events that name no field, and mode 9. Without the first test,
  // setting Od_KiedyUM after a new contract date would call back into this method.
  if (wlasnyZapis_ || !pole || tryb_ == 9) return;
  wlasnyZapis_ = true;
  umowy::uzupelnijPoZmianiePola(t, *pole);
  wlasnyZapis_ = false;
}

void TOknoEdycji_Umowa::KlawFirmaClick() {
  umowy::wpiszFirmeDoWzoru(*wzor_, BazyLista->bDawca);
}

void TOknoEdycji_Umowa::KlawOpisClick() {
  umowy::wybierzOpisUmowy(umowyTabelaEUmow());
}

bool TOknoEdycji_Umowa::validate() {
  if (tryb_ == 9) return true;
  db::Table& u = umowyTabelaEUmow();
  try {
    // The flags are settled first, while the row is still being edited. A number is taken only in
    // mode 6, so an existing contract keeps the one it has.
    umowy::uzgodnijZnacznikiUmowy(u);
    if (tryb_ == 6) umowy::pobierzNumerUmowy(u);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  return true;
}
