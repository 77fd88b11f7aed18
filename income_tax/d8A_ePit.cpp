/*
 * Builds the edit form of the annual PIT-8AR: a first page with payer, purpose, total and signer,
 * then two pages holding the month grid of section C. The controls are bound to fields of the
 * declaration row, while the overrides supply what the shared base form needs for a new row, the
 * fetch, the calculation and the acceptance test. Those overrides delegate to the PIT-8AR
 * functions and keep no state of their own.
 */
#include "income_tax/d8A_ePit.h"

#include <QHBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/deklaracja_pit4.h"
#include "platform/forms/qt_text.h"

namespace {

// The index equals the row number on the form, which is why entry 0 is blank. The same number is
// passed to grupaPit8AR and wierszCzytanyPit8AR, so inserting or reordering a text would put
// captions beside the wrong amounts.
const char* const kWiersze[] = {
    "",
    "1. Wygrane w konkursach, grach i zakładach wzajemnych oraz nagrody  związane ze sprzedażą "
    "premiową (art.30 ust. 1 pkt 2 ustawy) ",
    "2. Świadczenia otrzymane przez emerytów lub rencistów będących byłymi pracownikami  "
    "(art.30 ust.1 pkt 4 ustawy) ",
    "3. Świadczenia pieniężne otrzymane przez funkcjonariuszy służb mundurowych oraz "
    "żołnierzy,  wymienione w art.30 ust.1 pkt 4a ustawy ",
    "4. Jednorazowe odszkodowania za skrócenie wypowiedzenia wypłacane żołnierzom zwalnianym z "
    "zawodowej służby wojskowej (art.30 ust.1 pkt 13 ustawy) ",
    "5. Kwoty wypłat z indywidualnego konta zabezpieczenia emerytalnego (art. 30 ust.1 pkt 14 "
    "ustawy)",
    "6. Należności osób zagranicznych, wymienione w art.29 ustawy ",
    "7. Odsetki od pożyczek (z wyjątkiem gdy udzielanie pożyczek jest przedmiotem działalności "
    "gospodarczej), \n odsetki i dyskonto od popierów wartościowych (art.30a ust.1 pkt 1 i 2 "
    "ustawy) ",
    "8. Odsetki lub inne przychody od środków pieniężnych zgromadzonych na rachunku podatnika "
    "lub w innych formach oszczędzania, inwestowania (art.30a ust.1 pkt 3) ",
    "9. Dywidendy i inne przychody z tytułu udziału w zyskach osób prawnych  (art.30a ust.1 pkt "
    "4 ustawy) ",
    "10. Dochód z tytułu udziału w funduszach kapitałowych (art.30a ust.1 pkt 5 ustawy) ",
    "11. Kwoty wypłacane po śmierci członka otwartego funduszu emerytalnego  (art.30a ust.1 pkt "
    "6 ustawy) ",
    "12. Dochody członka pracowniczego funduszu emerytalnego, z tytułu przeniesienia akcji "
    "(art.30a ust.1 pkt 7 ustawy) ",
    "13. Przychody z tytułu zbycia prawa poboru akcji (art.30a ust.1 pkt 8 ustawy) ",
    "14. Inne należności niewymienione  w wierszach 1 - 13 ",
    "15. Suma pobranego zryczałtowanego podatku do przekazania do urzędu skarbowego za "
    "poszczególne miesiące z wierszy 1 - 14 ",
    "16. Wynagrodzenie z tytułu terminowego wpłacenia podatku dochodowego za poszczególne "
    "miesiące - zgodnie z art.28 Ordynacji podatkowej ",
    "17. Kwota do wpłaty za poszczególne miesiące roku podatkowego "};

}  // namespace

TDeklaracja_PIT8AR_Edycja::TDeklaracja_PIT8AR_Edycja(QWidget* parent)
    : EdycjaDekPit4(
          " Wprowadź informacje do  DEKLARACJI  PIT-8AR  o zryczałtowanym podatku dochodowym :",
          true, parent) {
  setObjectName("TDeklaracja_PIT8AR_Edycja");
  KlawPobierz->setToolTip(ui::qs(" Pobranie kwot z ryczałtowych list płac "));
  KlawOblicz->setToolTip(ui::qs("  Obliczenie deklaracji  PIT- 8A  "));

  stronaPierwsza = addPage("  A, B  ");
  // The page set for after a calculation is the first one, where the total CKwota_003 is
  // displayed.
  stronaPoObliczeniu = stronaPierwsza;
  addRow("1. Numer podatkowy NIP płatnika", pole("DawcaNIP", 150));
  // The year is read-only because nowyRekord sets it from the working period.
  addRow("4. Rok", tylkoOdczyt(pole("LpRok", 50)));
  addNote("5. Urząd skarbowy, do którego adresowana jest deklaracja");
  addRow("", urzad());
  auto* cel = new QWidget(this);
  auto* lc = new QHBoxLayout(cel);
  lc->setContentsMargins(0, 0, 0, 0);
  lc->addWidget(znak("CelZlozeni", "1. złożenie deklaracji"));
  lc->addWidget(znak("CelKorekta", "2. korekta deklaracji"));
  lc->addStretch(1);
  addRow("6. Cel złożenia formularza", cel);
  auto* rodzaj = new QWidget(this);
  auto* lr = new QHBoxLayout(rodzaj);
  lr->setContentsMargins(0, 0, 0, 0);
  lr->addWidget(znak("D_Rodzaj1", "1. płatnik niebędący osobą fizyczną"));
  lr->addWidget(znak("D_Rodzaj2", "2. osoba fizyczna"));
  lr->addStretch(1);
  addRow("7. Rodzaj płatnika", rodzaj);
  addRow("8. Nazwa pełna, REGON *", {pole("D_Nazwa1", 420), pole("DawcaRegon", 130)});
  // The date editor is created and bound by hand, to the same data source as the grid window, and
  // then placed in the row beside the two name fields.
  auto* urodziny = new ui::DBDateEdit(this);
  urodziny->setObjectName("P_URODZINY");
  urodziny->bind(&BazyLista->dsDekPit4, "P_URODZINY");
  addRow("Nazwisko, imię, urodz. **",
         {pole("D_Nazwa2", 250), pole("P_IMIE1", 180), urodziny});
  addNote(
      "Dane płatnika będącego osobą fizyczną pochodzą z tabeli \"Informacje o właścicielach "
      "firmy\", dane innych płatników z \"Konfiguracji płatnika\".");
  addRow("Sumaryczna kwota do wpłaty : ", kwota("CKwota_003", false, true));
  addNote("D. PODPIS PŁATNIKA LUB OSOBY WYZNACZONEJ DO OBLICZENIA I POBRANIA PODATKU");
  addRow("Imię : ", pole("D_Imie", 200));
  addRow("Nazwisko : ", pole("D_Nazwisko", 200));

  // Both bounds are inclusive. Rows 15 and 17 are flagged as calculated, being the sum of the tax
  // and the amount to pay; row 16 between them, the remuneration, is not. The reference capture is
  // fine because the lambda is called within this constructor.
  auto wiersze = [&](int od, int do_) {
    std::vector<WierszSiatki> w;
    for (int r = od; r <= do_; ++r) {
      const bool liczony = r == 15 || r == 17;
      w.push_back({kWiersze[r], grupaPit8AR(r), wierszCzytanyPit8AR(r), liczony});
    }
    return w;
  };
  // The 17 rows are split 8 and 9 over two pages with the same caption. The ranges have to meet
  // without a gap or overlap, as a row left out could not be seen or edited.
  addPage(" C  ");
  siatka(wiersze(1, 8), 230);
  addPage(" C  ");
  siatka(wiersze(9, 17), 230);
  resize(1010, 700);
}

// Works in two steps: the row is first set up with the year of the working period and the signer
// found through the form's table, then the payer's details are filled in from bDawca and
// bPodatnik. The messages returned are those of the second step.
std::vector<std::string> TDeklaracja_PIT8AR_Edycja::nowyRekord(WierszDeklaracji& d) {
  nowyPit8AR(d, MKsiega().okresRoboczy.yearText(), podpisujacyPit4(tabela()));
  return wypelnijPlatnikaRoczny(d, BazyLista->bDawca, BazyKsiega->bPodatnik);
}

// The amounts come from payroll lists looked up in the folder of the bListaPlac table, so that
// table determines which data set is read.
std::vector<std::string> TDeklaracja_PIT8AR_Edycja::pobierz(WierszDeklaracji& d) {
  return pobierzPit8AR(d, BazyLista->bListaPlac.folder());
}

std::vector<std::string> TDeklaracja_PIT8AR_Edycja::oblicz(WierszDeklaracji& d) {
  return obliczPit8AR(d);
}

// Belongs together with ostrzezenieAkceptacji: this test decides and the text there names the
// reason, a missing NIP. A further condition here would need a matching warning.
bool TDeklaracja_PIT8AR_Edycja::akceptuj(const WierszDeklaracji& d) const {
  return akceptacjaPit8AR(d);
}

const char* TDeklaracja_PIT8AR_Edycja::ostrzezenieAkceptacji() const {
  return kBrakNipPit8AR;
}
