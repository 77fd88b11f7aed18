/*
 * Builds and drives the edit form for one yearly tax declaration of one person, in a PIT-40 or a
 * PIT-11 variant chosen by pit40_. The page methods lay out controls bound to the fields of the
 * current row, so typed values go through the data source, while fetch and compute work on a
 * WierszDeklaracji copy that is written back with zapisz. Activation either appends a prefilled
 * row or puts the current one into edit. After that, fetching runs into computing, and computing
 * is what unlocks KlawZatwierdz. The pages have to be built before activation, which uses the
 * radio group and StronaAB they create.
 */
#include "income_tax/edycja_pit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/deklaracja_pit11.h"
#include "kits/pola_deklaracji.h"
#include "ledger/urzad_deklaracji.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

// The blank first entry lets the user leave the kind of number unset. The leading digits are part
// of the texts and skip from 4 to 8, so an item's position in the list is not its code.
const std::vector<std::string> kRodzajeNumeru = {"",
                                                 "1 NUMER IDENTYFIKACYJNY TIN",
                                                 "2 NUMER UBEZPIECZENIOWY",
                                                 "3 PASZPORT",
                                                 "4 URZĘDOWY DOKUMENT STWIERDZAJĄCY TOŻSAMOŚĆ",
                                                 "8 INNY RODZAJ IDENTYFIKACJI PODATKOWEJ ",
                                                 "9 INNY DOKUMENT STWIERDZAJĄCY TOŻSAMOŚĆ"};

// The country name of the country table without its leading "- ".
std::string nazwaKraju(const std::string& kod) {
  // A closed country table or a blank code gives an empty name, the same result as a code that is
  // not found.
  db::Table& k = BazyKsiega->bKodSwiat;
  if (!k.active() || core::trim(kod).empty()) return {};
  // The search moves the cursor of the shared bKodSwiat table. Copying starts at the third
  // character, so "- POLSKA" becomes "POLSKA", with at most 28 characters kept and the padding on
  // the right trimmed.
  if (k.locate("KODKRAJU", {db::Value(kod)}))
    return core::trimRight(core::copy(k.fieldByName("NAZWAKRAJU").asString(), 3, 28));
  return {};
}

}  // namespace

// pit40_ gets its value after the base constructor has finished, so code that reads it, such as
// the page methods, must not be run from the base constructor.
EdycjaDeklaracjiPit::EdycjaDeklaracjiPit(const std::string& caption, bool pit40, QWidget* parent)
    : EdycjaWierszaPit(caption, true, " Pobranie kwot z list płac i rachunków do umów ", parent),
      pit40_(pit40) {}

// Both variants edit rows of the same table; pit40_ makes no difference here.
db::Table& EdycjaDeklaracjiPit::tabela() const {
  return BazyLista->bDekPit11;
}

// The page methods also bind check boxes, dates and lookups straight to dsDekPit11. Returning
// another source here without changing them would split the form between two sources.
db::DataSource* EdycjaDeklaracjiPit::zrodlo() const {
  return &BazyLista->dsDekPit11;
}

// Lays out one line: the description takes the spare width and the amount cells follow in order.
// `odczyt` and `wolna` are column positions counted from 0, and -1 matches no column. The `odczyt`
// cell gets true as the last argument of kwota; both that cell and the `wolna` cell get false for
// the middle one, whatever `zmiany` says.
void EdycjaDeklaracjiPit::wierszKwot(const std::string& opis,
                                     std::initializer_list<const char*> pola, bool zmiany,
                                     int odczyt, int wolna) {
  auto* wiersz = new QWidget(this);
  auto* l = new QHBoxLayout(wiersz);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(4);
  auto* napis = new QLabel(ui::qs(opis), wiersz);
  napis->setWordWrap(false);
  QFont f = napis->font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  napis->setFont(f);
  l->addWidget(napis, 1);
  int i = 0;
  for (const char* p : pola) {
    // A null field name holds its place with a blank as wide as a heading of naglowekKwot, so the
    // later amounts stay under their own headings.
    if (!p) {
      auto* puste = new QWidget(wiersz);
      puste->setFixedWidth(110);
      l->addWidget(puste);
    } else {
      l->addWidget(kwota(p, zmiany && i != odczyt && i != wolna, i == odczyt));
    }
    // Blanks are counted too, which keeps `odczyt` and `wolna` tied to columns rather than to the
    // fields present.
    ++i;
  }
  addWide(wiersz);
}

// The rows carry no page argument and land on the page opened last, so addPage has to come first
// and the headings before the amounts.
QWidget* EdycjaDeklaracjiPit::stronaZrodel(const std::string& tytul) {
  QWidget* strona = addPage(tytul);
  naglowekKwot({"Przychód", "Koszty", "Dochód", "Zaliczka"});
  wierszZrodla(
      "1. Należności ze stosunku: pracy, służbowego, spółdzielczego i z nakładczej, \n"
      "zasiłki pieniężne z ubezpiecznia społecznego wypłacone przez zakład pracy ",
      "C01_Przych", "C01_Koszty", "C01_Dochod", "C01_Zalicz");
  // This line has just revenue and costs; the two nulls leave the income and advance columns
  // blank.
  wierszZrodla(
      "    Przychody, do których zastosowano odliczenie kosztów art.22 ust.9 pkt 3 ustawy ",
      "C02_Przych", "C02_Koszty", nullptr, nullptr);
  return strona;
}

// Column 2, the income, is the read-only position in both variants. For PIT-11 column 3 is also
// exempted: C01_Przych and C01_Koszty pass true as the middle argument of kwota, C01_Dochod and
// C01_Zalicz false. For PIT-40 the -1 exempts no further column, so C01_Zalicz passes true as
// well.
void EdycjaDeklaracjiPit::wierszZrodla(const std::string& opis, const char* p, const char* k,
                                       const char* d, const char* z) {
  wierszKwot(opis, {p, k, d, z}, true, 2, pit40_ ? -1 : 3);
}

void EdycjaDeklaracjiPit::naglowekKwot(std::initializer_list<const char*> kolumny) {
  auto* wiersz = new QWidget(this);
  auto* l = new QHBoxLayout(wiersz);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(4);
  auto* zrodla = new QLabel(ui::qs("Źródła przychodów"), wiersz);
  QFont f = zrodla->font();
  f.setBold(true);
  zrodla->setFont(f);
  l->addWidget(zrodla, 1);
  for (const char* k : kolumny) {
    auto* n = new QLabel(ui::qs(k), wiersz);
    n->setFont(f);
    n->setAlignment(Qt::AlignCenter);
    n->setFixedWidth(110);
    l->addWidget(n);
  }
  addWide(wiersz);
}

void EdycjaDeklaracjiPit::stronaPlatnika(bool zPodpisem) {
  db::DataSource* ds = &BazyLista->dsDekPit11;
  StronaAB = addPage(zPodpisem ? "  A, B, I,  " : "  A, B,  ");
  addRow("1. Identyfikator podatkowy NIP płatnika", pole("DawcaNIP", 150));
  if (pit40_)
    addRow("4. Rok", tylkoOdczyt(pole("LpRok", 60)));
  else
    addRow("Za okres  od  -  do",
           {tylkoOdczyt(pole("Od_DataPit", 100)), tylkoOdczyt(pole("Do_DataPit", 100))});
  auto* szukaj = new QToolButton(this);
  szukaj->setObjectName("KlawSzukaj");
  szukaj->setIcon(ui::themeIcon(ui::icons::kFind));
  szukaj->setToolTip(ui::qs(" Lista urzędów skarbowych  "));
  connect(szukaj, &QToolButton::clicked, this, [this] { KlawSzukajClick(); });
  // The office number is read-only as it comes from the office list: KlawSzukajClick passes both
  // field names to the picker, so name and number are chosen together.
  addRow("5. Urząd skarbowy",
         {pole("NazUrzedu", 520), tylkoOdczyt(pole("US_NazwaNr", 50)), szukaj});
  auto* cel = new QWidget(this);
  auto* lc = new QHBoxLayout(cel);
  lc->setContentsMargins(0, 0, 0, 0);
  // Four separate fields, each storing "X" when ticked and a single space when not.
  for (auto [p, napis] : {std::pair{"CelZlozeni", "1. złożenie informacji"},
                          std::pair{"CelKorekta", "2. korekta informacji"},
                          std::pair{"D_Rodzaj1", "1. płatnik niebędący osobą fizyczną"},
                          std::pair{"D_Rodzaj2", "2. osoba fizyczna"}}) {
    auto* c = new ui::DBCheckBox(napis, cel);
    c->setObjectName(p);
    c->setValues("X", " ");
    c->bind(ds, p);
    lc->addWidget(c);
  }
  lc->addStretch(1);
  addRow("6. Cel złożenia,  7. Rodzaj płatnika", cel);
  addRow("8. Nazwa pełna,  REGON", {pole("D_Nazwa1", 420), pole("DawcaRegon", 130)});
  addRow("9. Nazwisko, pierwsze imię", {pole("D_Nazwa2", 300), pole("P_IMIE1", 200)});
  auto* urodziny = new ui::DBDateEdit(this);
  urodziny->setObjectName("P_URODZINY");
  urodziny->bind(ds, "P_URODZINY");
  addRow("    data urodzenia", urodziny);
  addNote(
      "Dane płatnika będącego osobą fizyczną pochodzą z tabeli \"Informacje o właścicielach "
      "firmy\", dane innych płatników z \"Konfiguracji płatnika\".");
  if (zPodpisem) {
    addNote("I. PODPIS PŁATNIKA LUB OSOBY REPREZENTUJĄCEJ PŁATNIKA");
    addRow("Imię,  nazwisko", {pole("D_Imie", 200), pole("D_Nazwisko", 200)});
  }
}

void EdycjaDeklaracjiPit::stronaOsoby() {
  db::DataSource* ds = &BazyLista->dsDekPit11;
  StronaCD = addPage(pit40_ ? "  C, D, E,  " : "  C, D,  ");
  addRow("Identyfikator NIP,  PESEL", {pole("BiorcaNIP", 150), pole("BiorcPESEL", 130)});
  if (!pit40_)
    addRadio("  Jaki identyfikator na informacji PIT-11 ?   ", ds, "PESEL_NIP", {"NIP", "PESEL"},
             {"N", "P"}, 2);
  DBRadioGroup1 = addRadio("Obowiązek podatkowy", ds, "OBOWIAZEK",
                           {"1. nieograniczony obowiązek podatkowy ( rezydent ) ",
                            "2. ograniczony obowiązek podatkowy ( nierezydent ) "},
                           {"1", "2"}, 2);
  DBRadioGroup1->setObjectName("DBRadioGroup1");
  // `clicked` fires on user action and not when the record sets the selection, which is why
  // formActivate calls coMaBycWidoczne itself after loading.
  for (int i = 0; i < 2; ++i)
    connect(DBRadioGroup1->item(i), &QAbstractButton::clicked, this,
            [this] { DBRadioGroup1Click(); });
  ui::DBEdit* nr = pole("Z_NRPODATN", 320);
  auto* rodzaj = new ui::DBComboBox(this);
  rodzaj->setObjectName("Z_RODZAJNR");
  rodzaj->addItems([] {
    QStringList l;
    for (const std::string& s : kRodzajeNumeru) l << ui::qs(s);
    return l;
  }());
  rodzaj->bind(ds, "Z_RODZAJNR");
  auto* kraj = new ui::DBLookupComboBox(this);
  kraj->setObjectName("DBLookupComboBox1");
  kraj->setListSource(&BazyKsiega->dsKodSwiat, "KODKRAJU", "NAZWAKRAJU");
  kraj->bind(ds, "Z_KRAJ_KOD");
  kraj->setFixedWidth(200);
  // `activated` reports a choice made by the user, so loading a record does not rewrite the stored
  // country name.
  connect(kraj, qOverload<int>(&QComboBox::activated), this,
          [this] { DBLookupComboBox1CloseUp(); });
  ui::DBEdit* wydal = tylkoOdczyt(pole("Z_KRAJWYDA", 200));
  QLabel* l1 = addRow("Zagraniczny numer identyfikacyjny", nr);
  QLabel* l2 = addRow("Rodzaj numeru identyfikacyjnego", rodzaj);
  QLabel* l3 = addRow("Kraj wydania", {kraj, wydal});
  // The captions are listed with their controls so that coMaBycWidoczne greys out both together.
  poleNierezydenta = {l1, nr, l2, rodzaj, l3, kraj, wydal};
  addRow("Nazwisko, pierwsze imię", {pole("Nazwisko", 300), pole("PierwszeIm", 200)});
  auto* urodzony = new ui::DBDateEdit(this);
  urodzony->setObjectName("DataUrodze");
  urodzony->bind(ds, "DataUrodze");
  addRow("Data urodzenia", urodzony);
  auto* krajZam = new ui::DBLookupComboBox(this);
  krajZam->setObjectName("DBLookupComboBox2");
  krajZam->setListSource(&BazyKsiega->dsKodSwiat, "KODKRAJU", "NAZWAKRAJU");
  krajZam->bind(ds, "P_Kraj_Pr");
  krajZam->setFixedWidth(200);
  if (!pit40_)
    connect(krajZam, qOverload<int>(&QComboBox::activated), this,
            [this] { DBLookupComboBox2CloseUp(); });
  addRow("Kraj", {krajZam, tylkoOdczyt(pole("BiorcaKraj", 200))});
  addRow("Województwo,  powiat", {pole("BiorcWojew", 220), pole("BiorPowiat", 220)});
  addRow("Gmina,  ulica", {pole("BiorcGmina", 220), pole("BiorcUlica", 250)});
  addRow("Nr domu,  nr lokalu", {pole("BiorNrDomu", 70), pole("BiorcLokal", 70)});
  addRow("Miejscowość,  kod,  poczta",
         {pole("BiorMiejsc", 220), pole("BiorKodPoc", 70), pole("BiorPoczta", 220)});
  if (pit40_) {
    auto* pitR = new ui::DBCheckBox(
        "Jeżeli do ninieszego formularza dołączono  PIT-R, należy zaznaczyć kwadrat : ", this);
    pitR->setObjectName("Infor_PITR");
    pitR->setValues("X", " ");
    pitR->bind(ds, "Infor_PITR");
    addWide(pitR);
  }
  addNote(pit40_ ? "E. Koszty uzyskania przychodów" : "D. Koszty uzyskania przychodów");
  const std::vector<const char*> opisy = {
      "1. z tytułu jednego stosunku pracy", "2. z tytułu więcej niż jednego stosunku pracy",
      "3. z jednego stosunku pracy, podwyższone w związku z zamieszkaniem poza miejscowością "
      "zakładu pracy",
      "4. z więcej niż jednego stosunku pracy, podwyższone w związku z zamieszkaniem poza "
      "miejscowością zakładu pracy",
      "5. na podstawie wydatków faktycznie poniesionych, udokumentowanych wyłącznie imiennymi "
      "biletami okresowymi "};
  // The boxes bind to Informac_1 onwards: i = 0 gives "Informac_1", and the last is Informac_5 for
  // PIT-40 or Informac_4 for PIT-11. `opisy` must keep at least as many texts as the larger count.
  for (std::size_t i = 0; i < (pit40_ ? 5u : 4u); ++i) {
    const std::string n = "Informac_" + std::to_string(i + 1);
    auto* c = new ui::DBCheckBox(opisy[i], this);
    c->setObjectName(ui::qs(n));
    c->setValues("X", " ");
    c->bind(ds, n);
    addWide(c);
  }
}

void EdycjaDeklaracjiPit::formActivate() {
  ui::EditForm::formActivate();
  // A window can be activated many times, for instance after a message box closes. Without this
  // guard a new declaration would be appended again on each return.
  if (aktywowany_) return;
  aktywowany_ = true;
  // The caller may hand over the opening mode through the modal result. It is read first and then
  // cleared, so that the leftover value is not taken for the form's answer.
  if (trybOtwarcia == 0) trybOtwarcia = modalResult();
  setModalResult(ui::mrNone);
  db::Table& t = tabela();
  // mrYes means a new declaration; any other mode edits the current row.
  if (trybOtwarcia == ui::mrYes) {
    WierszDeklaracji d;
    nowyRekord(d);
    std::vector<std::string> komunikaty =
        wypelnijPlatnikaPit(d, BazyLista->bDawca, BazyKsiega->bPodatnik);
    WierszDeklaracji osoba;
    // With a closed or empty person table `osoba` stays blank, and the steps below still run with
    // it.
    if (BazyLista->bBiorca.active() && !BazyLista->bBiorca.isEmpty())
      osoba.wczytaj(BazyLista->bBiorca);
    for (const std::string& k : wypelnijUrzadPit(d, osoba, BazyKsiega->bUrzad))
      komunikaty.push_back(k);
    wypelnijOsobePit(d, osoba, pit40_);
    // The row is filled in memory first and written once the table is in insert state. Messages
    // wait until after the write, so the user reads them with the data already on the form.
    t.append();
    zapisz(d);
    for (const std::string& k : komunikaty) ui::info(k);
  } else {
    t.edit();
  }
  // A PIT-11 has to be computed before it can be accepted, even when an existing row is reopened;
  // a PIT-40 can be accepted at once.
  KlawZatwierdz->setEnabled(pit40_);
  // Index 0 is the resident and 1 the non-resident, so the foreign number fields open for the
  // non-resident alone.
  coMaBycWidoczne(DBRadioGroup1 && DBRadioGroup1->itemIndex() > 0);
  pages()->setCurrentWidget(StronaAB);
}

// The fetched amounts must be stored before KlawObliczClick, because that method reads the
// declaration afresh. Fetch messages do not stop the computation; they are shown first and it runs
// afterwards.
void EdycjaDeklaracjiPit::KlawPobierzClick() {
  KlawPobierz->setCursor(Qt::WaitCursor);
  WierszDeklaracji d = deklaracja();
  const std::vector<std::string> bledy = pobierz(d);
  zapisz(d);
  KlawPobierz->unsetCursor();
  for (const std::string& b : bledy) ui::info(b);
  KlawObliczClick();
}

// Reads the row, computes on the copy and writes it back, then shows the result page and enables
// acceptance.
void EdycjaDeklaracjiPit::KlawObliczClick() {
  WierszDeklaracji d = deklaracja();
  oblicz(d);
  zapisz(d);
  pages()->setCurrentWidget(StronaWyniku);
  KlawZatwierdz->setEnabled(true);
}

// The payer's NIP is the one condition tested here; the variant just selects the warning text.
bool EdycjaDeklaracjiPit::validate() {
  if (nipPlatnikaPit(deklaracja())) return true;
  ui::warning(pit40_ ? kBrakNipPit40 : kBrakNipPit11);
  return false;
}

void EdycjaDeklaracjiPit::KlawSzukajClick() {
  wybierzUrzadDoDeklaracji(this, tabela(), "US_NazwaNr", "NazUrzedu",
                           "Błąd przygotowania tabeli:  \"urzędy\"", [](db::Table& u) {
                             // Trimming on the right removes field padding before the parts are
                             // joined. The result has the form "name,postcode town street number";
                             // the separators stay even where a part is empty.
                             auto p = [&](const char* f) {
                               return core::trimRight(u.fieldByName(f).asString());
                             };
                             return p("US_Nazwa0") + "," + p("US_KodPocz") + " " + p("US_Miejsco") +
                                    " " + p("US_Ulica") + " " + p("US_NrDomu");
                           });
}

void EdycjaDeklaracjiPit::DBLookupComboBox1CloseUp() {
  db::Table& t = tabela();
  // Field values can be set only while the row is being edited or inserted, so a choice made in
  // browse state is ignored. A blank or unknown code writes an empty name, which clears the
  // previous one.
  if (t.state() == db::DataSetState::Browse) return;
  t.fieldByName("Z_KRAJWYDA").setAsString(nazwaKraju(t.fieldByName("Z_KRAJ_KOD").asString()));
}

void EdycjaDeklaracjiPit::DBLookupComboBox2CloseUp() {
  db::Table& t = tabela();
  // Same rule as for the issuing country, applied here to the country of the person's address.
  if (t.state() == db::DataSetState::Browse) return;
  t.fieldByName("BiorcaKraj").setAsString(nazwaKraju(t.fieldByName("P_Kraj_Pr").asString()));
}

void EdycjaDeklaracjiPit::DBRadioGroup1Click() {
  coMaBycWidoczne(DBRadioGroup1->itemIndex() > 0);
}

// Enables or disables the foreign number fields; they stay visible, and their stored values are
// not cleared. Labels are left out of the focus change, since StrongFocus would make them stops on
// the Tab path.
void EdycjaDeklaracjiPit::coMaBycWidoczne(bool wlacz) {
  for (QWidget* w : poleNierezydenta) {
    w->setEnabled(wlacz);
    if (!qobject_cast<QLabel*>(w)) w->setFocusPolicy(wlacz ? Qt::StrongFocus : Qt::NoFocus);
  }
}
