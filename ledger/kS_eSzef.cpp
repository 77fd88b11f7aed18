/*
 * Builds and runs the tabbed edit form for one row of the owners table, with its boxes bound to
 * that table's data source. The constructor lays out the pages and wires the handlers.
 * formActivate then takes the mode left by the opener, starts the new row or the change, and sets
 * which boxes are open. The six income sources share one index, 0 to 5, across the share boxes,
 * the mode lists, the mode links and zrodlaUdzialow(), so their order has to agree everywhere.
 * Showing the PIT-5 page offers data for business 1, and formClose lifts the filter the form puts
 * on a shared code table.
 */
#include "ledger/kS_eSzef.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyZus.h"
#include "data/pomocnicze.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

// Looked up through BazyKsiega on each call rather than kept, so that object has to exist for as
// long as the form is in use.
db::Table& podatnik() {
  return BazyKsiega->bPodatnik;
}

// Indexed from 0 while the share fields are numbered from 1, so month 4 takes kMiesiace[3], "IV".
const char* const kMiesiace[] = {"I",   "II",   "III", "IV", "V",  "VI",
                                 "VII", "VIII", "IX",  "X",  "XI", "XII"};

// The leading letter is more than decoration: the stored values are derived from these texts
// through pierwszeZnaki, and ustawPolaUdzialow compares the field with "P" and "U". Rewording an
// entry must keep its first character.
const std::vector<std::string> kTrybyUdzialu = {
    "K - kwotowy lub pojedynczy właściciel",
    "P - procentowy, stały przez cały rok udział wspólnika w dochodzie ",
    "U - procentowy, zmienny w każdym miesiącu udział wspólnika w dochodzie"};

const std::vector<std::string> kTerminy = {
    "1 - dla dek.składanych do 5 dnia następnego miesiąca za miesiąc poprzedni",
    "2 - dla dek.składanych do 10 dnia następnego miesiąca za miesiąc poprzedni",
    "3 - dla dek.składanych do 15 dnia następnego miesiąca za miesiąc poprzedni (kodu nie "
    "stosują płatnicy, dla których ma zastosowanie kod 4)",
    "4 - dla dek.składanych do 15 dnia następnego miesiąca za miesiąc poprzedni przez "
    "wspólników spółek (jednoosobowych z o.o., s.c., s.j., s.k., s.p.), którzy opłacają składki "
    "wyłącznie za siebie, natomiast spółka zatrudnia pracowników lub inne osoby, podlegające z "
    "tego tytułu ubezpieczeniom, oraz przez osoby podlegające dobrowolnie ubezpieczeniu "
    "zdrowotnemu",
    "5 - dla dek.składanych za sędziów i prokuratorów, żołnierzy lub funkcjonariuszy za których "
    "jest obowiązek opłacenia składek na ubezpieczenia społeczne po rozwiązaniu lub wygaśnięciu "
    "stosunku służbowego"};

}  // namespace

// Rows go to the page opened by the latest addPage, so the order of the calls is the layout. The
// row itself is opened later, in formActivate.
TSzefWlascicielPodatnik_Edycja::TSzefWlascicielPodatnik_Edycja(QWidget* parent)
    : ui::EditForm(
          " Wprowadź informacje o właścicielu firmy oraz konfiguracji ustawień do PIT-5 oraz "
          "Płatnika : ",
          parent) {
  db::DataSource* ds = &BazyKsiega->dsPodatnik;
  // Makes a bound box without placing it, for rows that hold several boxes; the caller hands it to
  // addRow. A width of 0 leaves the box its natural size.
  auto pole = [&](const std::string& nazwa, int szerokosc = 0) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, nazwa);
    if (szerokosc > 0) e->setFixedWidth(szerokosc);
    return e;
  };
  // The size hint follows the fixed count of 40 characters instead of the longest entry. Without
  // this the texts of kTerminy, some of them several lines long, would stretch the whole form.
  auto lista = [&](const std::string& caption, const char* nazwa,
                   const std::vector<std::string>& pozycje) {
    auto* l = new DBListaWartosci(pozycje, pierwszeZnaki(pozycje), this);
    l->bind(ds, nazwa);
    l->setMinimumContentsLength(40);
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    addRow(caption, l);
    return l;
  };
  // Twelve monthly shares of a source, under the months' numerals.
  int zrodloNr = 0;
  // Adds a source's mode list, its twelve boxes and the line explaining the mode. It returns the
  // January box, because leaving that one has a handler of its own.
  auto udzialy = [&](const ZrodloUdzialow& zrodlo, const char* trybCaption) {
    // The number comes from the order of the calls, not from the argument: businesses 1 to 4 get 0
    // to 3, the rentals 4 and 5. Calls made in another order would file the boxes under the wrong
    // source, since the handlers look up zrodlaUdzialow() by this number.
    const int nr = zrodloNr++;
    lTrybUdzialu[nr] = lista(trybCaption, zrodlo.trybPole, kTrybyUdzialu);
    auto* wiersz = new QWidget(this);
    auto* l = new QHBoxLayout(wiersz);
    l->setContentsMargins(0, 0, 0, 0);
    ui::DBEdit* styczen = nullptr;
    // Months run from 1 because poleUdzialu takes them so, while the arrays start at 0: for March
    // m is 3, the numeral is kMiesiace[2] and the box goes to eUdzialy[nr][2].
    for (int m = 1; m <= 12; ++m) {
      auto* kolumna = new QVBoxLayout;
      kolumna->addWidget(new QLabel(kMiesiace[m - 1], wiersz), 0, Qt::AlignHCenter);
      ui::DBEdit* e = pole(poleUdzialu(zrodlo, m));
      e->setParent(wiersz);
      e->setMaxLength(5);
      // As wide as its five characters: twelve months beside the caption fit 1024 pixels.
      e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(5, '0')) + 12);
      kolumna->addWidget(e);
      l->addLayout(kolumna);
      eUdzialy[nr][m - 1] = e;
      if (m == 1) styczen = e;
    }
    l->addStretch(1);
    addRow("Udziały w miesiącach (%) : ", wiersz);
    // What the mode makes of the boxes, under them.
    opisTrybuUdzialu[nr] = new QLabel(this);
    // Still empty at this point; ustawPolaUdzialow writes the text once the mode is known.
    addRow("", opisTrybuUdzialu[nr]);
    return styczen;
  };

  // Identification.
  addPage("  Informacje identyfikacyjne  ");
  eNazwisko = addEdit("Nazwisko : ", ds, "P_NAZWIS");
  addEdit("Pierwsze imię : ", ds, "P_IMIE1");
  addEdit("Drugie imię : ", ds, "P_IMIE2");
  addEdit("Imię ojca : ", ds, "P_IMIE3");
  addEdit("Imię matki : ", ds, "P_IMIE4");
  eUrodziny = pole("P_URODZINY", 110);
  KlawKalendarz = new QToolButton(this);
  KlawKalendarz->setText("...");
  KlawKalendarz->setToolTip("Kalendarz");
  addRow("Data urodzenia : ", {eUrodziny, KlawKalendarz});
  addEdit("Miejsce urodzenia : ", ds, "P_MIEJSCE");
  eNip = pole("P_NIP", 140);
  ePesel = pole("P_PESEL", 140);
  eRegon = pole("P_REGON", 160);
  addRow("NIP : ",
         {eNip, new QLabel("  PESEL : ", this), ePesel, new QLabel("  REGON : ", this), eRegon});
  lista("Dokument tożsamości : ", "RODZAJDOKU", {"1 - dowód osobisty", "2 - paszport"});
  addEdit("Seria i numer dokumentu : ", ds, "SERIANUMER")->setFixedWidth(140);
  addEdit("Telefon : ", ds, "P_TELEFON");
  addEdit("Faks : ", ds, "P_FAKS");
  // The list is bound to the country's code alone. The name in the next box is a separate field,
  // which lKrajChange passes on together with the code when a country is picked.
  lKraj = addLookup("Kraj : ", ds, "P_KRAJ_NR", &BazyKsiega->dsKodSwiat, "KODKRAJU", "NAZWAKRAJU");
  addEdit("Nazwa kraju : ", ds, "P_KRAJ");
  addEdit("Województwo : ", ds, "P_WOJEWODZ");
  addEdit("Powiat : ", ds, "P_POWIAT");
  addEdit("Gmina : ", ds, "P_GMINA");
  addRow("Ulica : ", {pole("P_ULICA", 260), new QLabel("  Nr domu : ", this), pole("P_NRDOMU", 60),
                      new QLabel("  Nr lokalu : ", this), pole("P_NRMIESZ", 60)});
  addRow("Miejscowość : ",
         {pole("P_MIEJSCOW", 260), new QLabel("  Kod pocztowy : ", this), pole("P_KODPOCZ", 70)});
  addEdit("Poczta : ", ds, "P_POCZTA");

  // PIT-5: business 1, the tax office and the way of settling.
  auto dzialalnosc = [&](int d) {
    // Some field names have an underscore after this prefix and some do not: for business 2 the
    // prefix is "DK2", giving "DK2_NIP" and "DK2_NAZWA" but "DK2MIEJSCE" and "DK2SCIEZKA".
    const std::string p = "DK" + std::to_string(d);
    naglowekSekcji(*this, d == 1 ? "Działalność gospodarcza prowadzona w tej firmie :"
                                 : "Działalność gospodarcza ( " + std::to_string(d) + " ) :");
    eNipDzialalnosci[d - 1] = pole(p + "_NIP", 140);
    eRegonDzialalnosci[d - 1] = pole(p + "_REGON", 160);
    addRow("NIP : ",
           {eNipDzialalnosci[d - 1], new QLabel("  REGON : ", this), eRegonDzialalnosci[d - 1]});
    addEdit("Pełna nazwa : ", ds, p + "_NAZWA");
    addEdit("Miejsce prowadzenia : ", ds, p + "MIEJSCE");
    // Business 1 is the one run in this company, so only the others have a folder of documents to
    // name.
    if (d > 1) addEdit("Folder z dokumentami : ", ds, p + "SCIEZKA");
    eStyczen[d - 1] = udzialy(zrodlaUdzialow()[d - 1], "Udział w dochodzie : ");
  };
  // Kept so that the page-change handler can recognise this page by its widget; inserting another
  // page before it does no harm.
  stronaPit5 = addPage("  Deklaracja PIT-5  ");
  dzialalnosc(1);
  naglowekSekcji(
      *this, "Miejsce składania deklaracji PIT-5, PIT-5L, PIT-4R, PIT-11   ( Urząd skarbowy ) : ");
  // The two office codes are labels and cannot be typed here; they belong to the office chosen
  // with the Szukaj button. The name, address and account below stay open for typing.
  auto* kod = new ui::DBLabel(this);
  kod->bind(ds, "KODURZEDU");
  auto* kodXml = new ui::DBLabel(this);
  kodXml->bind(ds, "US_NAZWANR");
  KlawSzukaj = new QPushButton("&Szukaj", this);
  addRow("Kod : ", {kod, new QLabel("   Kod urzędu (e-deklaracja) : ", this), kodXml, KlawSzukaj});
  addEdit("Nazwa urzędu : ", ds, "US_NAZWA0");
  addRow("Adres : ", {pole("US_NAZWA1", 70), pole("US_NAZWA2", 200), pole("US_NAZWA3", 200),
                      pole("US_NAZWA4", 120)});
  addRow("Konto : ", {pole("US_KONTO3", 40), pole("US_KONTO1", 100), pole("US_KONTO2", 260)});
  lista("Rozliczenie podatku dochodowego : ", "CZYLINIOWY",
        {"O - na zasadach ogólnych, miesięcznie", "K - na zasadach ogólnych, kwartalnie",
         "L - podatek liniowy, miesięcznie", "N - podatek liniowy, kwartalnie"});

  addPage("  Dek.PIT-5 (2)  ");
  dzialalnosc(2);
  dzialalnosc(3);
  addPage("  Dek.PIT-5 (3)  ");
  dzialalnosc(4);
  naglowekSekcji(*this, "Najem, podnajem, dzierżawa w tej firmie :");
  addEdit("Źródło przychodu : ", ds, "DM1_NAZWA");
  addEdit("Miejsce położenia : ", ds, "DM1MIEJSCE");
  eStyczen[4] = udzialy(zrodlaUdzialow()[4], "Udział w dochodzie : ");
  naglowekSekcji(*this, "Najem, podnajem, dzierżawa ( 2 ) :");
  addEdit("Źródło przychodu : ", ds, "DM2_NAZWA");
  addEdit("Miejsce położenia : ", ds, "DM2MIEJSCE");
  addEdit("Folder z dokumentami : ", ds, "DM2SCIEZKA");
  eStyczen[5] = udzialy(zrodlaUdzialow()[5], "Udział w dochodzie : ");

  // ZUS settings.
  addPage("  Transmisja do Płatnika  ");
  lista("Dokumenty rozliczeniowe : ", "SAMWLASCIC",
        {"X - razem z pracownikami i osobami współpracującymi ( RCA, DRA )",
         "_ - właściciel składa DRA samodzielnie", "N - właściciel nie składa tu dokumentów"});
  // The box stores "X" when checked and "_" when not. ustawNipWlasciciela and the count of owners
  // in stronaPit5Pokazana compare with exactly these characters.
  cbCzyWlascic = addCheck(
      "Zaznacz,  jeżeli Płatnik jest osobą prowadzącą działalność gospodarczą ( właściciel ),  "
      "odznacz,  jeżeli jest osobą współpracującą. ",
      ds, "CZYWLASCIC", "X", "_");
  eNipWlascic = addEdit("NIP właściciela : ", ds, "NIPWLASCIC");
  eNipWlascic->setFixedWidth(140);
  lista("Termin składania : ", "TERMINSKLA", kTerminy);
  addCheck("Zaznacz,  jeżeli właściciel składa DRA z RZA ( tylko ubezpieczenie zdrowotne ). ", ds,
           "CZYJESTRZA", "X", "_");
  addEdit("Nazwa skrócona : ", ds, "NAZWASKROT");
  cbInneSklZus = addCheck(
      " Zaznacz,  jeżeli właściciel  ( osoba współpracująca )  ma indywidualne składniki "
      "ubezpieczenia społecznego, ...",
      ds, "INNESKLZUS", "X", "_");
  const std::pair<const char*, const char*> skladniki[] = {
      {"Podstawa ubezpieczeń społecznych (zł) : ", "UBPODSTAWA"},
      {"Podstawa ubezpieczenia zdrowotnego (zł) : ", "ZDPODSTAWA"},
      {"Emerytalne (%) : ", "EMERYTALNE"},
      {"Rentowe (%) : ", "RENTOWE"},
      {"Chorobowe (%) : ", "CHOROBOWE"},
      {"Wypadkowe (%) : ", "WYPADKOWE"},
      {"Zdrowotne (odliczane) : ", "ZDROWOTNE"},
      {"Zdrowotne : ", "ZDRDLAZUS"},
      {"Fundusz Pracy (%) : ", "FUNPRACY"},
      {"FGŚP (%) : ", "FUNGWSWPRA"}};
  // Two entries go into each row and i + 1 is read unchecked, so the list must keep an even
  // length. The ten entries give five rows, with i at 0, 2, 4, 6 and 8.
  for (std::size_t i = 0; i < std::size(skladniki); i += 2) {
    ui::DBEdit* a = pole(skladniki[i].second, 110);
    ui::DBEdit* b = pole(skladniki[i + 1].second, 110);
    addRow(skladniki[i].first,
           {a, new QLabel(ui::qs(std::string("   ") + skladniki[i + 1].first), this), b});
    // Collected so that ustawSkladniki can open and close all ten together.
    eSkladniki.push_back(a);
    eSkladniki.push_back(b);
  }
  TBazyZus& z = *BazyZus;
  // Each of the four lists reads a code table of its own, so the filter lKodTytulu2Enter puts on
  // the second leaves the choices in the others alone.
  lKodTytulu1 = addLookup("Kod tytułu ubezpieczenia (1) : ", ds, "KODTYTULU1", &z.dsZusKod01,
                          "KODTYTULU1", "NAZWA");
  lKodTytulu2 = addLookup("Kod tytułu ubezpieczenia (2) : ", ds, "KODTYTULU2", &z.dsZusKod02,
                          "KODTYTULU2", "NAZWA");
  addLookup("Kod tytułu ubezpieczenia (3) : ", ds, "KODTYTULU3", &z.dsZusKod03, "KODTYTULU3",
            "NAZWA");
  addLookup("Kod tytułu ubezpieczenia (4) : ", ds, "KODTYTULU4", &z.dsZusKod04, "KODTYTULU4",
            "NAZWA");
  // Has to come after the last addLookup, as it reaches only lists that already exist. The country
  // list on the first page is among them.
  for (auto* l : findChildren<ui::DBLookupComboBox*>()) {
    l->setMinimumContentsLength(50);
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }

  przyWyjsciu(ePesel, [this] { ePeselExit(); });
  przyWyjsciu(eNip, [this] { eNipExit(eNip); });
  przyWyjsciu(eRegon, [this] { eRegonExit(eRegon); });
  // The box pointers are captured by value, because the loop variables are gone by the time a
  // handler runs. One handler each for NIP and REGON thus serves all four businesses.
  for (int d = 0; d < 4; ++d) {
    ui::DBEdit* n = eNipDzialalnosci[d];
    ui::DBEdit* r = eRegonDzialalnosci[d];
    przyWyjsciu(n, [this, n] { eNipExit(n); });
    przyWyjsciu(r, [this, r] { eRegonExit(r); });
  }
  przyWyjsciu(eNipWlascic, [this] { eNipWlascicExit(); });
  // Two routes lead from a mode to its boxes. The list's activated signal comes only from the
  // user's choice, and there the shares are rewritten too. The field link also follows a change of
  // row or record, and there the boxes are only opened or closed, with no shares written.
  for (int s = 0; s < 6; ++s) {
    przyWyjsciu(eStyczen[s], [this, s] { eStyczenExit(s); });
    connect(lTrybUdzialu[s], &QComboBox::activated, this, [this, s] { lTrybUdzialuChange(s); });
    trybUdzialu_[s] = std::make_unique<ui::FieldLink>([this, s] { ustawPolaUdzialow(s); });
    // Bound after the link is stored, because ustawPolaUdzialow asks trybUdzialu_ for the field
    // and takes the mode for "K" while the slot is empty.
    trybUdzialu_[s]->bind(ds, zrodlaUdzialow()[s].trybPole);
  }
  przyWejsciu(lKodTytulu2, [this] { lKodTytulu2Enter(); });
  connect(KlawKalendarz, &QToolButton::clicked, this, [this] { KlawKalendarzClick(); });
  connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
  // The clicked signal does not fire when the check state is set from code, so showing a row in
  // the form does not by itself fill in default contributions.
  connect(cbInneSklZus, &QCheckBox::clicked, this, [this] { cbInneSklZusClick(); });
  connect(cbCzyWlascic, &QCheckBox::clicked, this, [this] { cbCzyWlascicClick(); });
  connect(lKraj, &QComboBox::activated, this, [this](int i) { lKrajChange(i); });
  connect(pages(), &QTabWidget::currentChanged, this, [this](int i) {
    // Page changes before activation are ignored, since the row has not been opened for writing
    // yet and nothing could be offered in it.
    if (aktywowany_ && pages()->widget(i) == stronaPit5) stronaPit5Pokazana();
  });
  setFirstFocus(eNazwisko);
  // The row is checked as a whole. An empty message lets it pass without calling refuse; otherwise
  // refuse gets the message, with the surname box as the place to return to.
  validation = [this] {
    const std::string blad = bladPodatnika(podatnik());
    return blad.empty() || refuse(blad, eNazwisko);
  };
  resize(1000, 740);
}

// Does its work once only. A window is activated again after each dialog it opens closes, and a
// second pass in mode 6 would append another row.
void TSzefWlascicielPodatnik_Edycja::formActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  db::Table& t = podatnik();
  // The modal result carries the mode in, so it is read before it is cleared. Left in place, 6 or
  // 7 could be taken for the form's own answer.
  trybEdycji = modalResult();
  setModalResult(ui::mrNone);
  // With no row there is nobody to name, and the constructor's caption stays.
  if (t.active() && !t.isEmpty()) setCaption(tytulEdycjiPodatnika(t));
  pages()->setCurrentIndex(0);
  // Mode 6 appends a row and gives it its defaults, mode 7 opens the current one. Any other value
  // opens nothing, and the handlers that test for Browse then write nothing.
  if (trybEdycji == 6) {
    t.append();
    nowyPodatnik(t);
  } else if (trybEdycji == 7) {
    t.edit();
  }
  // Comes after the row is opened: ustawSkladniki fills in default contributions when the field
  // holds "X", but skips that in Browse.
  ustawSkladniki(t.fieldByName("INNESKLZUS").asString() == "X");
  ustawNipWlasciciela();
  eNazwisko->setFocus();
}

// A blank box is accepted silently, and a wrong number brings a message without holding the user
// in the box. A correct one replaces the birth date even if one was already entered: a number
// beginning 900115 stands for 15 January 1990.
void TSzefWlascicielPodatnik_Edycja::ePeselExit() {
  const std::string tekst = ui::ss(ePesel->text());
  if (core::trim(tekst).empty()) return;
  const std::string blad = bladNumeru(RodzajNumeru::Pesel, tekst);
  if (!blad.empty()) {
    ui::info(blad);
    return;
  }
  try {
    podatnik().fieldByName("P_URODZINY").setAsDate(dataUrodzeniaZPesel(tylkoCyfry(tekst)));
  } catch (const std::exception&) {
    // A PESEL with a right check digit but an impossible date leaves the birth date alone.
  }
}

// Shared by the owner's own NIP and those of the four businesses. A wrong number is reported, but
// the focus moves on, unlike in eRegonExit.
void TSzefWlascicielPodatnik_Edycja::eNipExit(ui::DBEdit* box) {
  const std::string blad = bladNumeruNiepustego(RodzajNumeru::Nip, ui::ss(box->text()));
  if (!blad.empty()) ui::info(blad);
}

void TSzefWlascicielPodatnik_Edycja::eRegonExit(ui::DBEdit* box) {
  const std::string blad = bladNumeruNiepustego(RodzajNumeru::Regon, ui::ss(box->text()));
  if (blad.empty()) return;
  // The message comes before the focus is returned, because a window opened afterwards would take
  // the focus away again.
  ui::info(blad);
  fokusZPowrotem(box);
}

// Works as eRegonExit does, holding the user at a wrong number. It matters only while
// ustawNipWlasciciela keeps the box enabled, as a disabled box cannot be entered or left.
void TSzefWlascicielPodatnik_Edycja::eNipWlascicExit() {
  const std::string blad = bladNumeruNiepustego(RodzajNumeru::Nip, ui::ss(eNipWlascic->text()));
  if (blad.empty()) return;
  ui::info(blad);
  fokusZPowrotem(eNipWlascic);
}

// January is the one box open in mode "P", so leaving it is the moment to bring the other eleven,
// closed to typing, into line. A row in Browse is not open for writing and is left alone.
void TSzefWlascicielPodatnik_Edycja::eStyczenExit(int zrodlo) {
  db::Table& t = podatnik();
  if (t.state() == db::DataSetState::Browse) return;
  rozlozUdzialy(t, zrodlaUdzialow()[zrodlo]);
}

void TSzefWlascicielPodatnik_Edycja::lTrybUdzialuChange(int zrodlo) {
  db::Table& t = podatnik();
  if (t.state() != db::DataSetState::Browse) rozlozUdzialy(t, zrodlaUdzialow()[zrodlo]);
  ustawPolaUdzialow(zrodlo);
  // Source 0 is business 1, the only one for which stronaPit5Pokazana offers data, so the other
  // sources have nothing to take back.
  if (zrodlo == 0) wycofajWlasneDaneDzialalnosci();
}

// Goes by the stored field, not by the list, so it is right after a change of row as well. "U"
// opens twelve boxes, "P" only the one with m equal to 0, and "K", a blank or any other value
// none. Without a field the mode counts as "K".
void TSzefWlascicielPodatnik_Edycja::ustawPolaUdzialow(int zrodlo) {
  const db::Field* pole = trybUdzialu_[zrodlo] ? trybUdzialu_[zrodlo]->field() : nullptr;
  const std::string tryb = pole ? core::trim(pole->asString()) : "K";
  for (int m = 0; m < 12; ++m) {
    const bool otwarte = tryb == "U" || (tryb == "P" && m == 0);
    ui::DBEdit* e = eUdzialy[zrodlo][m];
    e->setEnabled(otwarte);
    e->setFocusPolicy(otwarte ? Qt::StrongFocus : Qt::NoFocus);
  }
  const char* opis = tryb == "P"   ? "Udział ze stycznia obowiązuje w każdym miesiącu roku."
                     : tryb == "U" ? "Udział wpisuje się w każdym miesiącu."
                                   : "Przy udziale kwotowym lub pojedynczym właścicielu udziałów "
                                     "w miesiącach się nie wpisuje (są zerowane).";
  opisTrybuUdzialu[zrodlo]->setText(ui::qs(opis));
}

void TSzefWlascicielPodatnik_Edycja::KlawKalendarzClick() {
  db::Table& t = podatnik();
  // The shared calendar is used if there is one; otherwise a temporary one is made, and only that
  // one is deleted at the end. The date is written on OK alone, and only into a row open for
  // writing.
  const bool wlasny = Szukaj_Kalendarz == nullptr;
  TSzukaj_Kalendarz* kalendarz = wlasny ? new TSzukaj_Kalendarz(this) : Szukaj_Kalendarz;
  kalendarz->ustawDate(t.fieldByName("P_URODZINY").asDate());
  if (kalendarz->showModal() == ui::mrOk && t.state() != db::DataSetState::Browse)
    t.fieldByName("P_URODZINY").setAsDate(kalendarz->podajDate());
  if (wlasny) delete kalendarz;
}

void TSzefWlascicielPodatnik_Edycja::KlawSzukajClick() {
  TUrzadSkarbowy_Szukaj wybor(this);
  const int wynik = wybor.showModal();
  // Either way of choosing an office will do here; any other result, such as a cancelled dialog,
  // leaves the owner's office as it was. The dialog returns just the kind of choice, and the
  // office's data are taken from bUrzad.
  if (wynik == kUrzadDlaDochodowego || wynik == kUrzadDlaVat)
    przepiszUrzadPodatnikowi(BazyKsiega->bUrzad, podatnik());
}

void TSzefWlascicielPodatnik_Edycja::cbInneSklZusClick() {
  ustawSkladniki(cbInneSklZus->isChecked());
}

// ustawNipWlasciciela reads the field and not the check box, so the box must have stored its new
// value before this handler runs.
void TSzefWlascicielPodatnik_Edycja::cbCzyWlascicClick() {
  ustawNipWlasciciela();
}

// Switching off only closes the boxes; the figures in the row are not cleared here. Switching on
// also draws default contributions from bUbSkladki. If those cannot be read, the error is shown
// and the boxes stay open for typing.
void TSzefWlascicielPodatnik_Edycja::ustawSkladniki(bool wlaczone) {
  for (ui::DBEdit* e : eSkladniki) e->setEnabled(wlaczone);
  if (!wlaczone) return;
  db::Table& t = podatnik();
  if (t.state() == db::DataSetState::Browse) return;
  try {
    domyslneSkladkiPodatnika(t, BazyKsiega->bUbSkladki);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

// Open only for "_", a cooperating person, who has to name the owner. A blank field keeps the box
// closed, just as "X" does.
void TSzefWlascicielPodatnik_Edycja::ustawNipWlasciciela() {
  eNipWlascic->setEnabled(podatnik().fieldByName("CZYWLASCIC").asString() == "_");
}

// The filter is set on entering the list because the first code may have changed since the last
// visit. The entries have to be reloaded after filtering, or the list would go on showing the
// earlier ones.
void TSzefWlascicielPodatnik_Edycja::lKodTytulu2Enter() {
  db::Table& kody = BazyZus->bZusKod02;
  kody.setFilter(filtrKoduTytulu(podatnik().fieldByName("KODTYTULU1").asString()));
  kody.setFiltered(true);
  lKodTytulu2->reloadList();
}

void TSzefWlascicielPodatnik_Edycja::formClose() {
  // The code table is shared: no later user finds it filtered.
  db::Table& kody = BazyZus->bZusKod02;
  kody.setFiltered(false);
  kody.setFilter({});
}

// Three sources are tried in turn, and each fills only boxes still blank, so an earlier one wins
// over a later: the payer record, a partner's page, the owner's own numbers. Coming back to the
// page therefore does not overwrite what is already there.
void TSzefWlascicielPodatnik_Edycja::stronaPit5Pokazana() {
  db::Table& t = podatnik();
  if (!t.active() || t.state() == db::DataSetState::Browse) return;
  try {
    bool platnikSpolka = false;
    // The file need not exist; then this step is skipped and the next sources are still tried. A
    // table object of its own is opened for the reading, which leaves the shared ones at their
    // rows.
    if (core::fileExistsIgnoreCase(t.folder(), "LPDAWCA.DBF")) {
      db::Table dawca;
      dawca.setFolder(t.folder());
      dawca.setTableName("LPDAWCA.DBF");
      dawca.open();
      if (!dawca.isEmpty()) {
        przepiszPuste(t, dawca, polaDzialalnosciZPlatnika());
        platnikSpolka = core::trim(dawca.fieldByName("OSOBAFIZPR").asString()) == "S";
      }
      dawca.close();
    }
    // The other owners as the file holds them: the row being edited is not walked.
    db::Table zapisani;
    zapisani.setFolder(t.folder());
    zapisani.setTableName(t.tableName());
    zapisani.open();
    // A new row is not in the file yet, and dBase records are numbered from 1, so 0 matches none
    // of them and every stored owner counts as another.
    const int edytowany = trybEdycji == 6 ? 0 : t.recNo();
    // A partnership typed on another partner's page is this one's business too.
    if (naWspolnikuZDanymiSpolki(zapisani, edytowany))
      przepiszPuste(t, zapisani, polaDzialalnosciZeSpolki());
    // Cooperating persons, marked "_", are not counted. With two rows marked "X", one of them
    // being edited, inni is 1 and the owner is no longer the only one.
    int inni = 0;
    for (zapisani.first(); !zapisani.eof(); zapisani.next())
      if (zapisani.recNo() != edytowany &&
          core::trim(zapisani.fieldByName("CZYWLASCIC").asString()) == "X")
        ++inni;
    zapisani.close();
    const bool jedyny = core::trim(t.fieldByName("CZYWLASCIC").asString()) == "X" && inni == 0 &&
                        !platnikSpolka && !udzialWspolnika(t);
    // Source and target are the same row here: the values pass from the owner's own fields to
    // those of the business.
    if (jedyny) przepiszPuste(t, t, polaDzialalnosciZWlasciciela());
  } catch (const db::Error&) {
    // Nothing is offered while the tables cannot be read; the boxes are typed.
  }
}

void TSzefWlascicielPodatnik_Edycja::wycofajWlasneDaneDzialalnosci() {
  db::Table& t = podatnik();
  if (t.state() == db::DataSetState::Browse || !udzialWspolnika(t)) return;
  // A partner's share: the business is the partnership, not the owner's own NIP and REGON
  // that were offered while he looked like the only owner.
  for (const PolePrzepisania& p : polaDzialalnosciZWlasciciela()) {
    // Only a number still equal to the owner's own is cleared, so one typed for the partnership
    // stays. Both sides are trimmed, since padding must not make equal numbers differ, and a blank
    // own number is passed over as there is nothing to withdraw.
    const std::string wlasny = core::trim(t.fieldByName(p.zrodlo).asString());
    if (!wlasny.empty() && core::trim(t.fieldByName(p.cel).asString()) == wlasny)
      t.fieldByName(p.cel).setAsString("");
  }
}

void TSzefWlascicielPodatnik_Edycja::lKrajChange(int index) {
  // A negative index means that no entry is chosen, so there is neither a key nor a name to pass
  // on.
  if (index < 0) return;
  ustawKrajPodatnika(podatnik(), lKraj->keyValue(), ui::ss(lKraj->itemText(index)));
}
