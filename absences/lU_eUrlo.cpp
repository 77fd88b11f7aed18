/*
 * Runs the form for one row of the shared leave table, from opening it to accepting or cancelling
 * it, and keeps the person's time card in step. otworzWpis prepares the row on the first
 * activation, and the controls then write straight into its fields. Leaving the end date fills in
 * days and hours, and the calculation button turns the hours into pay. validate completes the
 * derived fields and writes the days into the card, while formClose restores them after a
 * cancelled edit. The form never posts the row itself.
 */
#include "absences/lU_eUrlo.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "absences/karty_czasu.h"
#include "absences/wpisy_urlopu.h"
#include "absences/wynagrodzenie_urlopowe.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/kalendarz.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

TBazyLista& bazyEUrlo() {
  return *BazyLista;
}
db::Table& urlopy() {
  return bazyEUrlo().bUrlopy;
}
// A closed or empty person table gives an empty text, so comparisons such as == "T" simply come
// out false.
std::string osoba(const char* poleEUrlo) {
  db::Table& b = bazyEUrlo().bBiorca;
  return b.active() && !b.isEmpty() ? core::trim(b.fieldByName(poleEUrlo).asString())
                                    : std::string();
}
std::string dawca(const char* poleEUrlo) {
  db::Table& d = bazyEUrlo().bDawca;
  return d.active() && !d.isEmpty() ? core::trim(d.fieldByName(poleEUrlo).asString())
                                    : std::string();
}
// Unlike the two readers above, this one has no check of its own and needs the leave table open.
std::string tekst(const char* poleEUrlo) {
  return core::trim(urlopy().fieldByName(poleEUrlo).asString());
}
core::Date poleEUrlo(const char* nazwa) {
  return urlopy().fieldByName(nazwa).asDate();
}

// The card table of year `rok`: the data module's one for the working year, else a table of its
// own on that year's file.
struct TabelaKartRoku {
  // Filled only for a year other than the working one. `tabela` points either here or at the data
  // module's table, so it must not be used after this object is gone.
  std::unique_ptr<db::Table> wlasna;
  db::Table* tabela = nullptr;
  explicit TabelaKartRoku(int rok) {
    db::Table& robocza = bazyEUrlo().bCzasPracy;
    if (std::to_string(rok) == MKsiega().okresRoboczy.yearText()) {
      tabela = &robocza;
      return;
    }
    wlasna = std::make_unique<db::Table>("bCzasPracy");
    wlasna->setFolder(bazyEUrlo().bUrlopy.folder());
    // For 2003 the name is CZAS2003.dBF, looked up in the folder of the leave table.
    wlasna->setTableName("CZAS" + std::to_string(rok) + ".dBF");
    tabela = wlasna.get();
  }
  bool istnieje() const {
    return core::fileExistsIgnoreCase(tabela->folder(), tabela->tableName());
  }
};

}  // namespace

void zmienKarteCzasuUrlopu(db::DataSet& urlop, bool wpisz, core::Date od, core::Date doDnia) {
  // Without a start date there is no year to choose a card table by, so nothing is changed.
  if (od == core::Date{}) return;
  const int numer = static_cast<int>(urlop.fieldByName("NrPracowni").asInteger());
  const std::string nazwisko = core::trimRight(urlop.fieldByName("Nazwisko").asString());
  // The start date alone decides which year's card table is used.
  TabelaKartRoku karty(od.year());
  if (!karty.istnieje()) {
    // Only a leave taken ("-") reports the missing card; an entitlement ends here silently.
    if (core::trim(urlop.fieldByName("CoWpisano").asString()) == "-")
      ui::info("Brak KARTY CZASU PRACY dla  " + nazwisko + ".  Sprawdź ...");
    return;
  }
  std::string komunikat;
  try {
    OtwartaTabela tabela(*karty.tabela);
    komunikat =
        indywidualneDniRoboczeWpisUrlopu(*tabela, urlop, numer, wpisz, od, doDnia, nazwisko);
    // The table may be the data module's shared one, so a filter must not stay on for its other
    // users.
    tabela->setFiltered(false);
  } catch (const db::Error& e) {
    // The error ends here as a message and does not reach the caller, which goes on as after a
    // successful change.
    komunikat = ui::failureText(e, "Tabela z I.K.C.P. jest zablokowana. Przerwa dla " +
                                       std::to_string(numer) +
                                       " nie została wprowadzona. Powtórz operację ...");
  }
  if (!komunikat.empty()) ui::info(komunikat);
}

// Only builds and binds the controls; the row itself is first touched in otworzWpis.
TEdycja_UrlopowaKartoteka::TEdycja_UrlopowaKartoteka(QWidget* rodzic)
    : ui::EditForm(" Wprowadź :", rodzic) {
  TBazyLista& b = bazyEUrlo();
  db::DataSource* ds = &b.dsUrlopy;
  addPage("  Karta urlopowa   ");
  KodUrlopu = addLookup("Kod urlopu : ", ds, "KodUrlopu", &b.dsUrlopKod, "KodUrlopu", "Nazwa");
  DataOdDnia = addDate("Urlop od dnia : ", ds, "DataOdDnia");
  DataOdDnia->button()->setToolTip("Kalendarz");
  // Built by hand so that the label from addRow can be kept: otworzWpis hides the control and its
  // label together for an entitlement.
  DataDoDnia = new ui::DBDateEdit(this);
  DataDoDnia->bind(ds, "DataDoDnia");
  DataDoDnia->button()->setToolTip("Kalendarz");
  etykietaDoDnia = addRow(" do ", DataDoDnia);
  Lista006M8 = new ui::DBEdit(this);
  Lista006M8->bind(ds, "Lista006M8");
  etykietaDni = addRow("Liczba dni urlopu", Lista006M8);
  Lista006MG = addEdit("Liczba godzin urlopu", ds, "Lista006MG");
  KodPrzerwy = new ui::DBLookupComboBox(this);
  KodPrzerwy->setListSource(&BazyZus->dsZusKod06, "KodPrzerwy", "Nazwa");
  KodPrzerwy->bind(ds, "KodPrzerwy");
  KodPrzerwy->setMaxVisibleItems(33);
  // The names of the break codes are long: the list shows them, the box keeps its width.
  for (QComboBox* c : {static_cast<QComboBox*>(KodUrlopu), static_cast<QComboBox*>(KodPrzerwy)}) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(40);
  }
  KodUrlopu->setMaxVisibleItems(8);
  etykietaPrzerwy = addRow("Kod przerwy w pracy", KodPrzerwy);
  addSection();
  JedenDzien = new ui::DBEdit(this);
  JedenDzien->bind(ds, "JedenDzien");
  etykietaJedenDzien =
      addRow(" Wynagrodzenie za jeden dzień urlopu ( dla starych LP )", JedenDzien);
  JednaGodzi = new ui::DBEdit(this);
  JednaGodzi->bind(ds, "JednaGodzi");
  etykietaJednaGodzi = addRow(" Wynagrodzenie za jedną godzinę urlopu", JednaGodzi);
  Lista006M4 = new ui::DBEdit(this);
  Lista006M4->bind(ds, "Lista006M4");
  etykietaLista006M4 = addRow(" Wynagrodzenie za urlop", Lista006M4);

  // The base months of the leave pay and their sums, read only.
  panelPodstawy = new QWidget(this);
  auto* siatka = new QGridLayout(panelPodstawy);
  siatka->setContentsMargins(0, 4, 0, 0);
  siatka->setVerticalSpacing(0);
  const char* naglowki[] = {"", "Rok", "Mc", "Wypłata", "Dni", "Godziny", "Kwota"};
  for (int k = 0; k < 7; ++k) siatka->addWidget(new QLabel(ui::qs(naglowki[k])), 0, k);
  const char* czesci[] = {"_RkUtw", "_McUtw", "_Wypla", "_DnRob", "_GdRob", "_Kwota"};
  for (int s = 1; s <= 12; ++s) {
    // The bound field name is put together from "Url", the sign of the slot and the part's suffix.
    const std::string znak(1, znakSlotuUrlopu(s));
    // Slots 1 to 6 fill the left block and 7 to 12 the right one. Slot 8 gets row 1 + 7 % 6 = 2
    // and first column 7 / 6 * 7 = 7.
    const int wiersz = 1 + (s - 1) % 6, kolumna = (s - 1) / 6 * 7;
    siatka->addWidget(new QLabel(ui::qs(std::to_string(s) + ".")), wiersz, kolumna);
    for (int k = 0; k < 6; ++k) {
      auto* l = new ui::DBLabel(panelPodstawy);
      l->bind(ds, "Url" + znak + czesci[k]);
      siatka->addWidget(l, wiersz, kolumna + 1 + k);
    }
  }
  for (int k = 0; k < 7; ++k) siatka->addWidget(new QLabel(ui::qs(naglowki[k])), 0, 7 + k);
  const char* sumy[][2] = {{"LpDni3Mce", "Dni"},
                           {"LpGodz3Mce", "Godziny"},
                           {"LpNadg3Mce", "Nadgodziny"},
                           {"LpSuma3Mce", "Razem"}};
  // The sums share row 7 below both blocks. Each takes three columns, one for the caption and two
  // for the value, so the last caption stands in column 9.
  for (int k = 0; k < 4; ++k) {
    siatka->addWidget(new QLabel(ui::qs(sumy[k][1])), 7, 3 * k);
    auto* l = new ui::DBLabel(panelPodstawy);
    l->bind(ds, sumy[k][0]);
    siatka->addWidget(l, 7, 3 * k + 1, 1, 2);
  }
  addWide(panelPodstawy);

  KlawOblicz = new QPushButton(ui::qs(" &Oblicz"), this);
  addRowButton(KlawOblicz);
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  // activated comes only from a choice made by the user, so reloading the list or setting the
  // field in code does not overwrite the paid flag and the break code.
  connect(KodUrlopu, qOverload<int>(&QComboBox::activated), this, [this] { KodUrlopuCloseUp(); });
  connect(DataOdDnia->edit(), &QLineEdit::editingFinished, this, [this] { DataOdDniaExit(); });
  connect(DataDoDnia->edit(), &QLineEdit::editingFinished, this, [this] { DataDoDniaExit(); });
  // The calendar buttons open at the day the entry suggests when no date is typed yet.
  connect(DataOdDnia->button(), &QToolButton::clicked, this,
          [this] { podpowiedzKalendarza(true); });
  connect(DataDoDnia->button(), &QToolButton::clicked, this,
          [this] { podpowiedzKalendarza(false); });
  connect(JednaGodzi, &QLineEdit::editingFinished, this, [this] { JednaGodziExit(); });
  setFirstFocus(KodUrlopu);
}

// Read afresh from the current person and payer rows on each call, so those rows must not move
// while the form is open, or the days taken out on opening may not be put back.
bool TEdycja_UrlopowaKartoteka::kartaZUrlopami() const {
  return osoba("Czas_Pracy") == "T" && dawca("PARAMETR_6") == "P";
}

void TEdycja_UrlopowaKartoteka::pokazPrzerwe(bool pokaz) {
  KodPrzerwy->setVisible(pokaz);
  etykietaPrzerwy->setVisible(pokaz);
}

void TEdycja_UrlopowaKartoteka::formActivate() {
  otworzWpis();
  ui::EditForm::formActivate();
}

void TEdycja_UrlopowaKartoteka::otworzWpis() {
  {
    // A form can be activated many times; without this flag each return to it would append another
    // row or take the days out of the card again.
    if (otwarty_) return;
    otwarty_ = true;
    db::Table& u = urlopy();
    db::Table& kody = bazyEUrlo().bUrlopKod;
    const bool nowy = trybWpisu != Tryb::Edycja;
    if (trybWpisu == Tryb::NowyUrlop) {
      // The latest entry has to be read before the append below, which moves to a new blank row.
      // An empty table leaves no date.
      u.last();
      koniecOstatniegoWpisu = u.isEmpty() ? core::Date{} : poleEUrlo("DataDoDnia");
    }
    if (nowy) {
      u.append();
      u.fieldByName("CoWpisano").setAsString(trybWpisu == Tryb::NowyUrlop ? "-" : "+");
      if (trybWpisu == Tryb::NowyWymiar) {
        const int rok = MKsiega().okresRoboczy.year();
        // An entitlement starts on 1 January of the working year, provided that the year gives a
        // valid date.
        if (core::Date::isValid(rok, 1, 1))
          u.fieldByName("DataOdDnia").setAsDate(core::Date::fromYmd(rok, 1, 1));
      }
      // A new row starts as paid leave with code 1, which is why the break code is hidden below.
      u.fieldByName("KodUrlopu").setAsString("1");
      u.fieldByName("CzyPlatny").setAsString("T");
      db::Table& b = bazyEUrlo().bBiorca;
      u.fieldByName("NrPracowni").setAsInteger(b.fieldByName("NrPracowni").asInteger());
      u.fieldByName("Nazwisko").setAsString(b.fieldByName("Nazwisko").asString());
      u.fieldByName("PierwszeIm").setAsString(b.fieldByName("PierwszeIm").asString());
      pokazPrzerwe(false);
    } else {
      pokazPrzerwe(tekst("CzyPlatny") == "N");
      // The row's days leave the card while it is changed; they come back on confirm or cancel.
      if (kartaZUrlopami())
        zmienKarteCzasuUrlopu(u, false, poleEUrlo("DataOdDnia"), poleEUrlo("DataDoDnia"));
      // Editing starts after the card has been changed, so the dates taken out there are those of
      // the stored row.
      u.edit();
    }
    // Taken from the row and not from the mode, because Edycja serves both leaves and
    // entitlements.
    const bool wymiar = tekst("CoWpisano") == "+";
    for (QWidget* w : std::initializer_list<QWidget*>{DataDoDnia, etykietaDoDnia})
      w->setVisible(!wymiar);
    for (QWidget* w : std::initializer_list<QWidget*>{
             JedenDzien, JednaGodzi, Lista006M4, etykietaJedenDzien, etykietaJednaGodzi,
             etykietaLista006M4, KlawOblicz, panelPodstawy})
      w->setVisible(!wymiar);
    // An entitlement can only have a paid code. The filter sits on the shared code table and
    // formClose takes it off again.
    kody.setFilter(wymiar ? "CZYPLATNY='T'" : "");
    kody.setFiltered(wymiar);
    // The list must be reloaded after the filter changes, or it would still offer the earlier set
    // of codes.
    KodUrlopu->reloadList();
    etykietaDni->setText(
        ui::qs(wymiar ? "Wymiar urlopu ( liczba dni wolnych w roku )" : "Liczba dni urlopu"));
  }
}

void TEdycja_UrlopowaKartoteka::KodUrlopuCloseUp() {
  db::Table& u = urlopy();
  // The list has written the chosen code into the row.
  const std::string kod = tekst("KodUrlopu");
  std::string platny;
  db::Table& kody = bazyEUrlo().bUrlopKod;
  // The code list follows this table: it must not reload while the table is searched.
  kody.disableControls();
  // The search runs to the end, so with duplicate codes the last one counts. When none matches,
  // `platny` stays empty and wybierzKodUrlopu decides on the code alone.
  for (kody.first(); !kody.eof(); kody.next())
    if (core::trim(kody.fieldByName("KodUrlopu").asString()) == core::trim(kod))
      platny = core::trim(kody.fieldByName("CzyPlatny").asString());
  kody.enableControls();
  const WyborKoduUrlopu w = wybierzKodUrlopu(kod, platny);
  u.fieldByName("CzyPlatny").setAsString(w.czyPlatny);
  u.fieldByName("KodPrzerwy").setAsString(w.kodPrzerwy);
  pokazPrzerwe(w.pokazPrzerwe);
  if (w.pokazPrzerwe) KodPrzerwy->setFocus();
}

void TEdycja_UrlopowaKartoteka::podpowiedzKalendarza(bool poczatek) {
  ui::DBDateEdit* e = poczatek ? DataOdDnia : DataDoDnia;
  // A date already present wins over the suggestion, and without an open calendar there is nothing
  // to set.
  if (!e->calendar() || !e->date().isEmpty()) return;
  const StanProgramu& s = MKsiega();
  const core::Date dzien = poczatek
                               ? dzienKalendarzaPoczatku({}, s.okresRoboczy, koniecOstatniegoWpisu)
                               : poleEUrlo("DataOdDnia");
  if (dzien.isEmpty()) return;
  e->calendar()->setSelectedDate(QDate(dzien.year(), dzien.month(), dzien.day()));
}

void TEdycja_UrlopowaKartoteka::DataOdDniaExit() {
  const std::string t = core::trim(ui::ss(DataOdDnia->edit()->text()));
  // Ten characters are a full date. A shorter, unfinished text falls through both tests and leaves
  // the focus alone.
  if (t.size() >= 10) {
    // For an entitlement the end date is hidden, so the next field is the number of days.
    if (DataDoDnia->isVisibleTo(this))
      DataDoDnia->edit()->setFocus();
    else
      Lista006M8->setFocus();
    return;
  }
  if (t.empty()) {
    DataOdDnia->openCalendar();
    podpowiedzKalendarza(true);
  }
}

void TEdycja_UrlopowaKartoteka::DataDoDniaExit() {
  db::Table& u = urlopy();
  if (DataDoDnia->edit()->text().trimmed().isEmpty()) {
    DataDoDnia->openCalendar();
    podpowiedzKalendarza(false);
    DataDoDnia->edit()->setFocus();
    return;
  }
  // The typed texts are checked first; the date fields are read for counting only when there is no
  // message.
  const std::string komunikat = sprawdzDatyUrlopu(core::trim(ui::ss(DataOdDnia->edit()->text())),
                                                  core::trim(ui::ss(DataDoDnia->edit()->text())));
  if (!komunikat.empty()) {
    ui::info(komunikat);
    DataDoDnia->edit()->setFocus();
    return;
  }
  const core::Date od = poleEUrlo("DataOdDnia"), doDnia = poleEUrlo("DataDoDnia");
  // Both start at zero and are written to the row below even after a message, so a missing card
  // gives 0 days and 0 hours.
  int dni = 0;
  core::Currency godziny;
  try {
    // With a full card the days and hours both come from the card; otherwise they come from the
    // calendar of the person's plan.
    if (kartaZUrlopami()) {
      TabelaKartRoku karty(od.year());
      std::string m;
      if (karty.istnieje())
        m = policzDniRoboczeWgKartyCzasu(
            *karty.tabela, static_cast<int>(core::strToIntDef(osoba("NrPracowni"), 0)), dni,
            godziny, od, doDnia);
      else
        m = "Brak KARTY CZASU PRACY dla  " + osoba("Nazwisko") + ".  Sprawdź ...";
      if (!m.empty()) ui::info(m);
    } else {
      const std::string plan = osoba("Kalendarz");
      db::Table& robocze = bazyEUrlo().bRobocze;
      dni = static_cast<int>(policzDniRoboczeWgKalendarza(robocze, 1, plan, od, doDnia).toDouble());
      // The first call gave the days, this one gives the hours of the plan, still to be scaled by
      // the person's working time. A sum of 40 with a factor of 0.5 becomes 20.00 hours; rounding
      // comes only after the exact product.
      const core::Currency suma = policzDniRoboczeWgKalendarza(robocze, 0, plan, od, doDnia);
      const core::Currency f = wymiarCzasuPracy(osoba("WymPracyC1"), osoba("WymPracyC2"));
      godziny = zaokraglijDoGroszy(core::ExactAmount::product(suma, f));
    }
  } catch (const BladKalendarza& e) {
    ui::info(e.what());
  }
  u.fieldByName("Lista006M8").setAsInteger(dni);
  u.fieldByName("Lista006MG").setAsCurrency(godziny);
  KlawOblicz->setFocus();
}

void TEdycja_UrlopowaKartoteka::JednaGodziExit() {
  db::Table& u = urlopy();
  // Leaving the field can also be reported when the row is not being edited, and then its fields
  // must not be set.
  if (u.state() == db::DataSetState::Browse) return;
  // 16 hours at 12.50 give 200.00. This replaces any pay entered or calculated before.
  u.fieldByName("Lista006M4")
      .setAsCurrency(zaokraglijDoGroszy(core::ExactAmount::product(
          u.fieldByName("Lista006MG").asCurrency(), u.fieldByName("JednaGodzi").asCurrency())));
}

void TEdycja_UrlopowaKartoteka::KlawObliczClick() {
  db::Table& u = urlopy();
  // Both dates must be complete; otherwise the button does nothing and shows no message.
  if (core::trim(ui::ss(DataOdDnia->edit()->text())).size() != 10 ||
      core::trim(ui::ss(DataDoDnia->edit()->text())).size() != 10)
    return;
  const core::Date od = poleEUrlo("DataOdDnia");
  UstawieniaUrlopowe ust;
  // A payer field that is not a number counts as 3.
  ust.mceUrlop = static_cast<int>(core::strToIntDef(dawca("MceUrlop"), 3));
  ust.kiedyLista = dawca("KIEDYLISTA");
  ust.parametr2 = dawca("Parametr_2");
  // Component 006 is the leave pay itself and has no flag.
  for (int i = 1; i <= 11; ++i) {
    if (i == 6) continue;
    // The number is padded to three digits: 3 gives Lista003U1 and 11 gives Lista011U1.
    const std::string nnn = (i < 10 ? "Lista00" : "Lista0") + std::to_string(i) + "U1";
    ust.skladnik[std::size_t(i)] = dawca(nnn.c_str()) == "T";
  }
  ust.godzinowy = osoba("GodzinEtat") == "G";
  const int numer = static_cast<int>(u.fieldByName("NrPracowni").asInteger());
  try {
    // Payroll lists are read from the oldest year the base can reach back to, up to the year in
    // which the leave starts.
    const ListyPlacRokiem listy =
        czytajListyPlacUrlopu(dodajUkosnik(bazyEUrlo().bListaPlac.folder()), numer,
                              najstarszyRokPodstawyUrlopu(od, ust), od.year());
    const PodstawaUrlopu p = wypiszKwotyZeStarychListPlac(listy, numer, od, ust);
    // The row is first written here, after the lists have been read and the base worked out, so an
    // error in those steps leaves it unchanged.
    wpiszPodstaweUrlopu(u, p);
    // The hours and the hourly pay already in the row go into the calculation, so the hours should
    // be filled in before the button is used.
    const WynagrodzenieUrlopu w =
        obliczWynagrodzenieUrlopu(p, u.fieldByName("Lista006MG").asCurrency(), tekst("CzyPlatny"),
                                  u.fieldByName("JednaGodzi").asCurrency());
    u.fieldByName("JednaGodzi").setAsCurrency(w.jednaGodzi);
    u.fieldByName("Lista006M4").setAsCurrency(w.lista006M4);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

bool TEdycja_UrlopowaKartoteka::validate() {
  db::Table& u = urlopy();
  const std::string od = core::trim(ui::ss(DataOdDnia->edit()->text()));
  // An incomplete start date refuses the entry without a message.
  if (od.size() != 10) return false;
  const core::Date poczatek = poleEUrlo("DataOdDnia");
  // Year, month and name key are derived from the row on every confirmation, so they follow a
  // changed date. They are set before the check below because it reads LpRok.
  u.fieldByName("LpRok").setAsString(poczatek == core::Date{} ? ""
                                                              : std::to_string(poczatek.year()));
  u.fieldByName("LpMiesiac")
      .setAsString(poczatek == core::Date{} ? "" : dzienKarty(poczatek.month()));
  u.fieldByName("Nazwisko_0")
      .setAsString(kluczNazwiskaUrlopu(u.fieldByName("Nazwisko").asString(),
                                       static_cast<int>(u.fieldByName("NrPracowni").asInteger())));
  if (!wpisUrlopuPrzyjety(tekst("KodUrlopu"), tekst("LpRok"))) {
    ui::info("Kod urlopu musi być cyfrą od 0 do 9.  Sprawdź ...");
    return false;
  }
  // Written only when the entry is accepted, so a refused confirmation leaves the card as it is.
  if (trybWpisu != Tryb::NowyWymiar && kartaZUrlopami())
    zmienKarteCzasuUrlopu(u, true, poczatek, poleEUrlo("DataDoDnia"));
  return true;
}

void TEdycja_UrlopowaKartoteka::formClose() {
  db::Table& u = urlopy();
  // Only a cancelled edit has days to give back: a new row took none out, and a form never
  // activated has not touched the card.
  if (modalResult() != ui::mrOk && trybWpisu == Tryb::Edycja && otwarty_ && kartaZUrlopami()) {
    // The row as stored goes back into the card.
    if (u.state() != db::DataSetState::Browse) u.cancel();
    // The cancel above has brought the stored values back, so these are the dates removed on
    // opening and not those typed since.
    zmienKarteCzasuUrlopu(u, true, poleEUrlo("DataOdDnia"), poleEUrlo("DataDoDnia"));
  }
  db::Table& kody = bazyEUrlo().bUrlopKod;
  // The code table is shared, so the filter set for an entitlement is removed however the form was
  // closed.
  kody.setFiltered(false);
  kody.setFilter("");
  ui::EditForm::formClose();
}
