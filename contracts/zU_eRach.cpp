/*
 * Carries a single bill row of the shared contracts table from its first proposed values to
 * acceptance. The free functions work on the row itself and turn failures into messages; the base
 * form decides when they run, and the derived form lays out the controls bound to the same row.
 * Showing the form arms a one-time set-up on the next activation, which takes the mode from the
 * modal result and starts the row. After that, edits come back through the table's listener and
 * raise the red mark, "OBLICZ" lowers it, and validation refuses while it stands. Sickness records
 * picked up on the way are kept until the caller has posted the row and asks for them to be
 * stamped.
 */
#include "contracts/zU_eRach.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "contracts/obliczanie_rachunku.h"
#include "contracts/rachunek_w_tabeli.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace umowy {

// Works on a row the caller has already put into append state, and does not post it. Person and
// payer fields are looked up by name and may be absent from their tables, whereas the fields of
// the bill row are addressed directly.
void wypelnijNowyRachunek(db::DataSet& w, const std::string& rodzaj, const PrzekazanieRachunku& u,
                          core::Date dataRachunku, db::DataSet& biorca, db::DataSet& dawca) {
  w.fieldByName("LpTypListy").setAsString(rodzaj);
  w.fieldByName("UmCzyUmowa").setAsString(u.klasa);
  // A column that the person's table lacks is skipped, so the bill keeps whatever the append gave
  // it there.
  for (const char* pole : {"NrPracowni", "Nazwisko", "PierwszeIm", "BiorcPESEL", "KomorkaOrg",
                           "KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4", "Kod_Stanow"})
    if (db::Field* z = biorca.findField(pole)) w.fieldByName(pole).setValue(z->asValue());
  w.fieldByName("NazwiskoIm")
      .setAsString(tekstPrzycietyJesliJest(biorca, "Nazwisko") + " " +
                   tekstPrzycietyJesliJest(biorca, "PierwszeIm"));
  // Builds one line from up to five parts. Code "00-001", town "Warszawa", street "Prosta", house
  // "5" and flat "12" give "00-001 Warszawa, Prosta 5 / 12". With street and house both empty the
  // comma part is left out, and with no flat the slash is.
  std::string adres = tekstPrzycietyJesliJest(biorca, "BiorKodPoc") + " " +
                      tekstPrzycietyJesliJest(biorca, "BiorMiejsc");
  const std::string ulica = core::trim(tekstPrzycietyJesliJest(biorca, "BiorcUlica") + " " +
                                       tekstPrzycietyJesliJest(biorca, "BiorNrDomu"));
  if (!ulica.empty()) adres += ", " + ulica;
  if (!tekstPrzycietyJesliJest(biorca, "BiorcLokal").empty())
    adres += " / " + tekstPrzycietyJesliJest(biorca, "BiorcLokal");
  // The text is trimmed before it is cut, so outer blanks do not use up the 70 characters.
  w.fieldByName("AdresMiesz").setAsString(core::left(core::trim(adres), 70));
  w.fieldByName("DataRachun").setAsDate(dataRachunku);
  w.fieldByName("Rozne012M4").setAsCurrency({});
  w.fieldByName("Rozne012M9").setAsInteger(stawkaRyczaltuNowegoRachunku(rodzaj));
  w.fieldByName("CzySpolecz").setAsString(u.czySpolecz);
  w.fieldByName("CzyZdrowot").setAsString(u.czyZdrowot);
  w.fieldByName("CzyPodatek").setAsString(u.czyPodatek);
  w.fieldByName("BIORKONTO3").setAsString(u.biorKonto3);
  // A contract number of zero means there is none, and is stored as an empty field rather than as
  // 0.
  if (u.umNrUmowy != 0)
    w.fieldByName("UmNrUmowy").setAsInteger(u.umNrUmowy);
  else
    w.fieldByName("UmNrUmowy").clear();
  w.fieldByName("UmNrUmOpis").setAsString(u.umNrUmOpis);
  if (u.dataUmowy.isEmpty())
    w.fieldByName("DataUmowy").clear();
  else
    w.fieldByName("DataUmowy").setAsDate(u.dataUmowy);
  w.fieldByName("KwotaUmowy").setAsCurrency(u.kwotaUmowy);
  // The gross starts as the whole contract amount; the user or the sickness take-over may change
  // it later.
  w.fieldByName("KwotaBruto").setAsCurrency(u.kwotaUmowy);
  w.fieldByName("KodUmTresc").setAsString(core::trim(u.kodUmTresc));
  // With the payer's switch on "T", the payout is the bill date plus the payer's number of days: a
  // bill of 10 March with 14 days proposes 24 March. A payer table without the day column counts
  // as 0 days, so payout and bill date are then the same.
  if (tekstPrzycietyJesliJest(dawca, "KiedyUmowa") == "T" && !dataRachunku.isEmpty()) {
    const db::Field* dni = dawca.findField("KtoryUmowa");
    const core::Date wyplata = dataRachunku.addDays(dni ? static_cast<int>(dni->asInteger()) : 0);
    w.fieldByName("DataWypla").setAsDate(wyplata);
    // The tax date is written here explicitly because the form ignores row changes while it fills
    // a new row, so the listener that normally derives this date from the payout stays silent.
    w.fieldByName("DatPodatek").setAsDate(terminDo20Dnia(wyplata));
  }
  if (tekstPrzycietyJesliJest(dawca, "Parametr_3") == "T")
    for (const char* pole : {"Potro001M4", "Potro002M4", "Potro003M4", "Potro004M4"})
      if (const db::Field* z = biorca.findField(pole))
        w.fieldByName(pole).setAsCurrency(z->asCurrency());
}

// Reads the whole sickness file into memory, lets zasilkiDoRachunku choose the entries and
// amounts, then writes the results to the bill row. Nothing is written to the sickness file here;
// that waits until the bill is posted, so a cancelled bill leaves no stamps.
std::vector<int> pobierzZasilkiRachunku(db::Table& u) {
  std::vector<int> doOstemplowania;
  try {
    // The period is settled before the row's index text is read further down for the year and
    // month.
    umowy::ustawOkresRachunku(u);
    db::Table& z = BazyLista->bZasilki;
    ui::TableGuard tabela({{&z}}, false);
    // A table that cannot be opened is raised as an error so that it ends in the same message as
    // any other failure here.
    if (!tabela) throw db::Error(z.tableName(), "open", db::ErrorKind::Open);
    std::vector<umowy::WpisZasilku> wpisy;
    std::vector<int> rekordy;
    for (z.first(); !z.eof(); z.next()) {
      wpisy.push_back({core::trim(z.fieldByName("LPROK").asString()),
                       core::trim(z.fieldByName("LPMIESIAC").asString()),
                       static_cast<int>(z.fieldByName("NrPracowni").asInteger()),
                       z.fieldByName("KL4WYPLATY").asCurrency(),
                       static_cast<int>(z.fieldByName("DniZasilek").asInteger())});
      // Kept in step with `wpisy`: position i in both vectors is the same record. A filter added
      // to this loop must skip both pushes or neither.
      rekordy.push_back(z.recNo());
    }
    const std::string indeks = u.fieldByName("LpNrIndeks").asString();  // "yyyymm..."
    // The index text gives the period by position: "202403..." is cut into "2024" and "03".
    const umowy::ZasilkiRachunku wynik = umowy::zasilkiDoRachunku(
        core::Period::fromTexts(core::copy(indeks, 1, 4), core::copy(indeks, 5, 2)),
        static_cast<int>(u.fieldByName("NrPracowni").asInteger()),
        u.fieldByName("KwotaUmowy").asCurrency(),
        core::trim(BazyLista->bDawca.fieldByName("CZYWYPLACA").asString()) == "T", wpisy);
    u.fieldByName("Rozne003M4").setAsCurrency(wynik.rozne003M4);
    u.fieldByName("KwotaBruto").setAsCurrency(wynik.kwotaBruto);
    u.fieldByName("Lista007M4").setAsCurrency(wynik.kwotaBruto);
    // The result holds positions in `wpisy`, which are turned back into record numbers. This comes
    // after the amounts are written, so an error on the way returns an empty list and nothing is
    // stamped later.
    for (std::size_t i : wynik.wpisy) doOstemplowania.push_back(rekordy[i]);
  } catch (const std::exception&) {
    ui::info("Błąd w trakcie pobierania informacji z  \"Kartoteki zasiłków\".\nPracownik:  " +
             core::trim(BazyLista->bBiorca.fieldByName("Nazwisko").asString()) + " " +
             core::trim(BazyLista->bBiorca.fieldByName("PierwszeIm").asString()));
  }
  return doOstemplowania;
}

// `u` must stand on the posted bill, since the payout fields are read from its current row for
// every record. An empty list returns before the sickness table is touched.
void ostemplujZasilkiRachunku(db::Table& u, const std::vector<int>& rekordy) {
  if (rekordy.empty()) return;
  db::Table& z = BazyLista->bZasilki;
  ui::TableGuard tabela({{&z}});
  if (!tabela) return;
  for (int rekord : rekordy) {
    // The try block sits inside the loop, so one record that fails does not stop the ones after
    // it.
    try {
      z.setRecNo(rekord);
      z.edit();
      z.fieldByName("LpRkWypla").setAsString(u.fieldByName("LpRkWypla").asString());
      z.fieldByName("LpMcWypla").setAsString(u.fieldByName("LpMcWypla").asString());
      z.fieldByName("DataWypla").setValue(u.fieldByName("DataWypla").asValue());
      z.post();
    } catch (const db::Error& e) {
      // An edit left half done is dropped, so that the next record starts from browse state.
      if (z.state() != db::DataSetState::Browse) z.cancel();
      ui::showError(e);
    }
  }
}

TabeleStawekRachunku tabeleStawekRachunku() {
  return {BazyLista->bMinimalna, BazyKsiega->bDochodowy, BazyKsiega->bUbSkladki, BazyLista->bBiorca,
          BazyLista->bDawca};
}

// The three results matter to the caller: empty leaves the form's mark as it was, false raises it,
// and true clears it. A database error is shown here and counts as false.
std::optional<bool> obliczRachunekOkna(db::Table& u, const std::string& pytanie,
                                       const KomunikatyStawek& komunikaty) {
  const core::Date rachunek = u.fieldByName("DataRachun").asDate();
  if (rachunek.isEmpty()) return std::nullopt;
  // The payout date is what the computation receives. If it is missing and the user answers yes,
  // the bill date stands in for this run only; the payout field itself stays empty. Any other
  // answer ends without computing.
  core::Date d = u.fieldByName("DataWypla").asDate();
  if (d.isEmpty()) {
    if (ui::ask(pytanie, ui::mrNo, "System zarządzania \"TOLMAR\"") != ui::mrYes)
      return std::nullopt;
    d = rachunek;
  }
  try {
    return obliczRachunekFormularza(u, tabeleStawekRachunku(), d, komunikaty);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  return false;
}

bool zmienZnakRachunkuOkna(db::Table& u) {
  try {
    zmienZnakRachunku(u);
    return true;
  } catch (const db::Error&) {
    ui::info("Nie udało się zmienić znaku rachunku; kwoty pozostały bez zmian.");
  }
  return false;
}

}  // namespace umowy

const char* const OknoRachunku::kBrakDatyDoObliczenia =
    "Data wystawienia rachunku nie została wprowadzona!  Wprowadź ją ( \"z dnia\" ) i wykonaj "
    "funkcję \"OBLICZ\" ...";

// Must not be empty: the form recognises an uncomputed bill by the mark's label having text.
const char* const OknoRachunku::kZmieniono =
    "Zmieniono dane do Rachunku!  Wykonaj funkcję \"OBLICZ\" ";

namespace {

db::DataSource* zrodlo() {
  return &BazyUmowy->dsUmowy;
}
db::Table& umowyTabela() {
  return BazyUmowy->bUmowy;
}

}  // namespace

// The base class is initialised first, so the title is read from `opis` before the member takes
// the rest over by move.
OknoRachunku::OknoRachunku(Opis opis, QWidget* rodzic)
    : ui::EditForm(opis.tytul, rodzic), opis_(std::move(opis)) {}

// The table belongs to the data module rather than to the form, so without this it would go on
// notifying a destroyed form.
OknoRachunku::~OknoRachunku() {
  umowyTabela().removeListener(this);
}

// Called once the controls exist, because recordChanged writes to the mark's label.
void OknoRachunku::sledzZmiany() {
  umowyTabela().addListener(this);
}

QPushButton* OknoRachunku::utworzMinus(QWidget* strona) {
  KlawMinus = new QPushButton(qs("( -1 )"), strona);
  KlawMinus->setObjectName("KlawMinus");
  connect(KlawMinus, &QPushButton::clicked, this, [this] { KlawMinusClick(); });
  // Turning a bill round is the administrator's.
  KlawMinus->setVisible(MKsiega().operatorZalogowany == 16);
  return KlawMinus;
}

void OknoRachunku::utworzPrzyciskiObliczen() {
  KlawPobierz = new QPushButton(qs("&Pobierz zasiłek chorobowy"), this);
  KlawPobierz->setObjectName("KlawPobierz");
  connect(KlawPobierz, &QPushButton::clicked, this, [this] { KlawPobierzClick(); });
  KlawOblicz = new QPushButton(qs("&Oblicz"), this);
  KlawOblicz->setObjectName("KlawOblicz");
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
}

// `kwota` makes the control for each field, so the calling form chooses its kind and binding. It
// receives the row widget as parent, which places the controls in the same widget as their
// captions.
QWidget* OknoRachunku::skladkiPracodawcy(
    QWidget* strona, const std::string& napis,
    const std::function<QWidget*(QWidget*, const char*)>& kwota) {
  auto* pracodawca = new QWidget(strona);
  auto* rzad = new QHBoxLayout(pracodawca);
  rzad->setContentsMargins(0, 0, 0, 0);
  if (!napis.empty()) rzad->addWidget(new QLabel(qs(napis), pracodawca));
  const std::pair<const char*, const char*> skladki[] = {{"U.emer. ", "PlatEmeryt"},
                                                         {"U.rent. ", "PlatRentow"},
                                                         {"U.wyp.", "PlatWypadk"},
                                                         {"FP ", "PlatFunPra"},
                                                         {"FGŚP ", "PlatFunGSP"}};
  for (const auto& [opis, pole] : skladki) {
    rzad->addWidget(new QLabel(qs(opis), pracodawca));
    rzad->addWidget(kwota(pracodawca, pole));
  }
  return pracodawca;
}

void OknoRachunku::dodajZnacznikZmian(QWidget* strona) {
  znacznikZmian = new QLabel(strona);
  znacznikZmian->setObjectName("znacznikZmian");
  znacznikZmian->setStyleSheet("color: red; font-weight: bold;");
  addWide(znacznikZmian);
}

// The label's text is the state itself, with no separate flag: validate() reads it back, so
// anything else written to this label would block acceptance.
void OknoRachunku::ustawZmiane(bool zmieniono) {
  znacznikZmian->setText(zmieniono ? qs(kZmieniono) : QString());
}

// Filters the table's notifications down to edits of inputs by the user. Writes made by the form
// itself, notifications without a field and everything in view mode are ignored.
void OknoRachunku::recordChanged(db::DataSet& t, const db::Field* pole) {
  if (wlasnyZapis_ || !pole || tryb_ == 9) return;
  // The derived form is asked first; when it answers true, neither the mark nor the tax date is
  // touched here.
  if (zmianaPola(t, *pole)) return;
  static const char* const wejscia[] = {"DATARACHUN", "DATAWYPLA",  "DATPODATEK", "KWOTABRUTO",
                                        "ROZNE012M9", "ROZNE012M4", "LISTA011M4", "CZYSPOLECZ",
                                        "CZYZDROWOT", "CZYPODATEK", "BIORKONTO3"};
  const std::string nazwa = core::upper(pole->name());
  // Names are compared in upper case, so the extra inputs may be given in mixed case: "Potro001M4"
  // matches the field POTRO001M4.
  const bool wejscie =
      std::find(std::begin(wejscia), std::end(wejscia), nazwa) != std::end(wejscia) ||
      std::any_of(opis_.wejscia.begin(), opis_.wejscia.end(),
                  [&](const std::string& n) { return core::upper(n) == nazwa; });
  if (!wejscie) return;
  ustawZmiane(true);
  // Clearing the payout date raises the mark but leaves the tax date as it stands. The guard keeps
  // the write to DatPodatek, itself an input, from coming back through this method.
  if (nazwa == "DATAWYPLA" && !pole->asDate().isEmpty()) {
    wlasnyZapis_ = true;
    t.fieldByName("DatPodatek").setAsDate(terminDo20Dnia(pole->asDate()));
    wlasnyZapis_ = false;
  }
}

// Activation can happen again whenever the window regains focus, so the set-up runs only on the
// first one after a show; otherwise a new row would be appended each time.
void OknoRachunku::formActivate() {
  if (pokazany_) {
    pokazany_ = false;
    // The caller passes the mode in through the modal result. It is taken over first and then
    // reset, so that it is not mistaken for the form's answer.
    tryb_ = modalResult();
    setModalResult(ui::mrNone);
    // Filling the row touches many inputs; with the guard set they do not count as changes by the
    // user.
    wlasnyZapis_ = true;
    try {
      zacznijWiersz(umowyTabela(), tryb_);
    } catch (const db::Error& e) {
      ui::showError(e);
    }
    wlasnyZapis_ = false;
    if (tryb_ == 9)
      for (QWidget* k : {Panel1, Panel2, static_cast<QWidget*>(KlawPobierz),
                         static_cast<QWidget*>(KlawOblicz), static_cast<QWidget*>(KlawZatwierdz)})
        k->setEnabled(false);
    pages()->setCurrentIndex(0);
    // Values the form opened with do not count as a change; the mark reports only what happens
    // from here on.
    ustawZmiane(false);
  }
  ui::EditForm::formActivate();
}

void OknoRachunku::KlawObliczClick() {
  // The rates of a bill are those of its date: without one nothing is computed, and the user
  // is told so.
  if (umowyTabela().fieldByName("DataRachun").asDate().isEmpty()) {
    ui::info(kBrakDatyDoObliczenia);
    brakDatyRachunku();
    return;
  }
  // The computation works on the row this form listens to, so its writes must not raise the mark
  // again.
  wlasnyZapis_ = true;
  const std::optional<bool> policzono = umowy::obliczRachunekOkna(
      umowyTabela(),
      "Data wypłaty " + opis_.nazwaRachunku +
          " nie została wprowadzona!  Czy wykonać obliczenia przyjmując do obliczeń datę "
          "wystawienia rachunku ?",
      opis_.komunikaty);
  wlasnyZapis_ = false;
  // The bill date was checked above, so an empty result means the user declined to use it as the
  // payout date. The mark and the current page stay as they were.
  if (!policzono) return;
  // A computation stopped by a refusal leaves the bill unaccepted until it is computed.
  ustawZmiane(!*policzono);
  if (stronaRachunku)
    pages()->setCurrentWidget(stronaRachunku);
  else
    pages()->setCurrentIndex(0);
}

// Does nothing without a bill date. The new list of records replaces the earlier one, so pressing
// the button twice does not stamp an entry twice.
void OknoRachunku::KlawPobierzClick() {
  db::Table& u = umowyTabela();
  if (u.fieldByName("DataRachun").asDate().isEmpty()) return;
  wlasnyZapis_ = true;
  wpisyZasilkow_ = umowy::pobierzZasilkiRachunku(u);
  wlasnyZapis_ = false;
  // The take-over writes the gross behind the listener's back, so the mark is raised by hand and
  // the bill must be computed again.
  ustawZmiane(true);
}

void OknoRachunku::ostemplujZasilki() {
  umowy::ostemplujZasilkiRachunku(umowyTabela(), wpisyZasilkow_);
  // Emptied so that a later call does not stamp the same entries for another bill.
  wpisyZasilkow_.clear();
}

void OknoRachunku::KlawMinusClick() {
  wlasnyZapis_ = true;
  // A bill that was turned round can be accepted without "OBLICZ"; after a failure the mark keeps
  // its earlier state.
  if (umowy::zmienZnakRachunkuOkna(umowyTabela())) ustawZmiane(false);
  wlasnyZapis_ = false;
}

// The checks run from hard to soft: a raised mark and a missing bill date refuse outright, while a
// missing payout date only asks and passes on yes.
bool OknoRachunku::validate() {
  db::Table& u = umowyTabela();
  if (!znacznikZmian->text().isEmpty())
    return refuse(
        "Informacje na rachunku do Umowy zostały zmienione. Wykonaj funkcję "
        "\"OBLICZ\" lub zrezygnuj z wprowadzonych zmian.");
  if (u.fieldByName("DataRachun").asDate().isEmpty()) {
    brakDatyRachunku();
    return false;
  }
  if (u.fieldByName("DataWypla").asDate().isEmpty() &&
      ui::ask("Data wypłaty " + opis_.nazwaRachunku +
                  " nie została wprowadzona!  Dokument nie pojawi się na zestawieniach do "
                  "deklaracji PIT-4 oraz ZUS DRA!\nCzy zapamiętać przygotowany dokument ?",
              ui::mrNo, "System zarządzania \"TOLMAR\"") != ui::mrYes)
    return false;
  return true;
}

// Deductions are listed as extra inputs, so editing one also calls for a new computation. The
// captions and locks on the second page are read from the payer row during construction, so that
// row must be in place before the form is created.
TOknoEdycji_Rachunek::TOknoEdycji_Rachunek(const std::string& rodzaj, QWidget* rodzic)
    : OknoRachunku({.tytul = "Wprowadź informacje do wystawianego rachunku :",
                    .nazwaRachunku = "rachunku",
                    .wejscia = {"Potro001M4", "Potro002M4", "Potro003M4", "Potro004M4"}},
                   rodzic),
      rodzaj_(rodzaj) {
  setObjectName("TOknoEdycji_Rachunek");
  db::DataSource* u = zrodlo();
  Panel1 = addPage("  Rachunek  ");
  auto wiersz = [&](const std::string& napis, std::initializer_list<QWidget*> kontrolki) {
    addRow(napis, kontrolki);
  };
  auto edycja = [&](const char* pole, int szerokosc) {
    auto* e = new ui::DBEdit(Panel1);
    e->bind(u, pole);
    e->setMaximumWidth(szerokosc);
    return e;
  };
  auto etykieta = [&](QWidget* rodzic, const char* pole) {
    auto* l = new ui::DBLabel(rodzic);
    l->bind(u, pole);
    l->setMinimumWidth(90);
    return l;
  };
  auto data = [&](const char* pole) {
    auto* d = new ui::DBDateEdit(Panel1);
    d->bind(u, pole);
    return d;
  };
  wiersz("RACHUNEK nr ", {edycja("UmNrRachun", 80), edycja("UmNrRaOpis", 150),
                          new QLabel(qs("z dnia"), Panel1), data("DataRachun")});
  wiersz("Zleceniobiorca : ", {etykieta(Panel1, "NazwiskoIm")});
  wiersz("do umowy nr ", {etykieta(Panel1, "UmNrUmowy"), etykieta(Panel1, "UmNrUmOpis"),
                          new QLabel(qs("z dnia"), Panel1), etykieta(Panel1, "DataUmowy")});
  auto* spolecz = new ui::DBCheckBox("ubezp. społeczne", Panel1);
  spolecz->bind(u, "CzySpolecz");
  auto* zdrowot = new ui::DBCheckBox("ubezp. zdrowotne", Panel1);
  zdrowot->bind(u, "CzyZdrowot");
  auto* podatek = new ui::DBCheckBox("podatek dochodowy", Panel1);
  podatek->bind(u, "CzyPodatek");
  auto* konto = new ui::DBCheckBox("przelew na konto", Panel1);
  // This field stores "X" for on and "_" for off, so the box is given its own pair of values.
  konto->setValues("X", "_");
  konto->bind(u, "BIORKONTO3");
  wiersz("", {spolecz, zdrowot, podatek, konto, utworzMinus(Panel1)});
  wiersz("Data wypłaty RACHUNKU  ",
         {data("DataWypla"), new QLabel(qs("Data wpłaty pod.dochodowego "), Panel1),
          data("DatPodatek")});
  auto* procent = edycja("Rozne012M9", 50);
  // The same field holds a percentage for R6 and R7 and an amount in złoty for the other kinds;
  // only the unit beside it changes.
  auto* jednostka = new QLabel(
      qs(umowy::klasaRodzaju(rodzaj_) == "R" && (rodzaj_ == "R6" || rodzaj_ == "R7") ? " % "
                                                                                     : " zł "),
      Panel1);
  auto* dodatek = edycja("Rozne012M4", 110);
  wiersz("Kwota brutto rachunku : ",
         {edycja("KwotaBruto", 130), new QLabel(qs("  stawka / kwota dodatkowa :"), Panel1),
          procent, jednostka, dodatek});
  // These two kinds work with the percentage alone, so the extra amount is not offered.
  if (rodzaj_ == "R6" || rodzaj_ == "R7") dodatek->hide();
  wiersz("Talony ( z k.u.p., wg konfiguracji \"dodatek(5)\" )", {edycja("Lista011M4", 130)});

  // The computed amounts, read only.
  auto* wyniki = new QWidget(Panel1);
  auto* siatka = new QGridLayout(wyniki);
  siatka->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, const char*> kwoty[] = {
      {"Koszty uzyskania", "LpKoszty"},      {"Podstawa opodatkowania", "LpPodstawa"},
      {"Ubezp. emerytalne", "Ubezp001M4"},   {"Ubezp. rentowe", "Ubezp002M4"},
      {"Ubezp. chorobowe", "Ubezp003M4"},    {"Podstawa ubezp. zdrowotnego", "Rozne002M4"},
      {"Zasiłek chorobowy", "Rozne003M4"},   {"Ubezp. zdrowotne", "Rozne007M4"},
      {"Zdrowotne odliczone", "PracZdrowo"}, {"Podatek", "LpPodatek"},
      {"Zaliczka na podatek", "Rozne008M4"}, {"Do wypłaty", "Wypla001M4"}};
  int n = 0;
  for (const auto& [napis, pole] : kwoty) {
    // Three pairs of caption and value fill each grid row. Item 7, "Ubezp. zdrowotne", goes to row
    // 2 with its caption in column 2 and its value in column 3.
    siatka->addWidget(new QLabel(qs(napis), wyniki), n / 3, (n % 3) * 2);
    auto* l = etykieta(wyniki, pole);
    l->setObjectName(pole);
    if (std::string(pole) == "PracZdrowo" && (rodzaj_ == "R6" || rodzaj_ == "R7")) l->hide();
    siatka->addWidget(l, n / 3, (n % 3) * 2 + 1);
    ++n;
  }
  addWide(wyniki);
  addNote("Pracodawca");
  // The caption is empty because the note just above already names the employer.
  addWide(skladkiPracodawcy(Panel1, "", etykieta));
  dodajZnacznikZmian(Panel1);

  Panel2 = addPage(" Rachunek c.d. ");
  addNote("  Potrącenia z wypłaty ( w zależności od konfiguracji składników wynagrodzenia )  ");
  for (int i = 1; i <= 4; ++i) {
    const std::string pole = "Potro00" + std::to_string(i) + "M4";
    std::string napis = "Potrącenie " + std::to_string(i) + " : ";
    const std::string m1 = "Potro00" + std::to_string(i) + "M1";
    const std::string m2 = "Potro00" + std::to_string(i) + "M2";
    db::Table& dawca = BazyLista->bDawca;
    // The payer's settings can rename a deduction: for the second one the caption joins Potro002M1
    // and Potro002M2. With the payer table closed or lacking the column, "Potrącenie 2 : "
    // remains.
    if (dawca.active() && dawca.findField(m1))
      napis =
          core::trim(dawca.fieldByName(m1).asString() + " " + dawca.fieldByName(m2).asString()) +
          " : ";
    ui::DBEdit* e = addEdit(napis, u, pole);
    e->setObjectName(pole);
    e->setMaximumWidth(130);
    const std::string m3 = "Potro00" + std::to_string(i) + "M3";
    // A deduction set to "N" by the payer cannot be edited or reached by keyboard, but its amount
    // stays visible.
    if (dawca.active() && dawca.findField(m3) &&
        core::trim(dawca.fieldByName(m3).asString()) == "N") {
      e->setEnabled(false);
      e->setFocusPolicy(Qt::NoFocus);
    }
  }

  utworzPrzyciskiObliczen();
  // Beside the confirm / cancel row.
  for (QBoxLayout* przyciski : layout()->findChildren<QBoxLayout*>())
    if (const int i = przyciski->indexOf(KlawZatwierdz); i >= 0) {
      // Both buttons are inserted at the same position, so the second pushes the first to the
      // right and the row reads fetch, compute, confirm.
      przyciski->insertWidget(i, KlawOblicz);
      przyciski->insertWidget(i, KlawPobierz);
      break;
    }
  sledzZmiany();
  resize(1000, 640);
}

// In mode 6 `przekazanie` must be filled before the form is shown, because it is read on the first
// activation. Any other mode than 6 or 7, viewing included, leaves the row as it is. Database
// errors pass through to formActivate, which shows them.
void TOknoEdycji_Rachunek::zacznijWiersz(db::Table& u, int tryb) {
  if (tryb == 6) {
    u.append();
    umowy::wypelnijNowyRachunek(u, rodzaj_, przekazanie, MKsiega().dataPodpowiadana,
                                BazyLista->bBiorca, BazyLista->bDawca);
  } else if (tryb == 7) {
    u.edit();
  }
}
