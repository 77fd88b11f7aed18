/*
 * Builds the editor for the monthly PIT-4 and links its hooks to the calculation functions. The
 * first page holds the payer, the second a grid of eight income sources, the third the ten amounts
 * with the explanation and signer. Column names in the grid and the amount list are composed from
 * loop numbers and must match the caption arrays by position. The hooks change the row they are
 * given: nowyRekord starts it, pobierz brings in amounts from the payroll folder, oblicz works
 * from the row alone, and akceptuj tests it.
 */
#include "income_tax/d4_eDekl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/deklaracja_pit4.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

namespace {

// Screen captions for the columns C1_ to C8_, one entry for each in number order; the line breaks
// inside them shape the labels in the grid.
const char* const kZrodlaEDekl[] = {
    "1. Wynagrodzenie ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej \n"
    "zasiłki pieniężne z ubezpiecznia społecznego wypłacane przez zakład pracy ",
    "2. Dniówki obrachunkowe i udziały w dochodzie podzielnym rolniczej spóldzielni \n"
    "produkcyjnej lub innej spółdzielni zajmującej się produkcją rolną \n"
    "oraz zasiłki z ubezpieczenia społecznego ",
    "3. Emerytury - renty krajowe, renty strukturalne, renty socjalne, świadczenia \n"
    "pieniężne dla cywilnych ofiar wojny  ",
    "4. Emerytury - renty zagraniczne ",
    "5. Zasiłki pieniężne z ubezpieczenia społecznego wypłacane przez organ rentowy ",
    "6. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym ",
    "7. Świadczenia wypłacone z Funduszu Pracy oraz z FGŚP ",
    "8. Inne przychody "};

// Captions for CKwota_001 to CKwota_010, found by number minus one. The commas alone separate
// entries, as several captions span two literals.
const char* const kKwotyEDekl[] = {
    "Kwota zaliczek, których pobór został ograniczony na podstawie aert.32 ust.2 ustawy :",
    "Kwota przypadająca do pobrania w związku z ograniczeniem poboru zaliczek w poprzednich "
    "miesiącach, \ndokonanym na podstawie art32 ust.2 ustawy : ",
    "Kwota dodatkowo pobranego podatku wynikającego z rozliczenia za rok ubiegły :",
    "Zaliczenie nadpłaty wynikającej z rozliczenia za rok ubiegły : ",
    "Zwrot nadpłaty w gotówce, wynikającej z rozliczenia za rok ubiegły : ",
    "Kwota pobranego podatku, przekazana na PFRON oraz zakładowy fundusz rehabilitacji osób "
    "niepełnosprawnych : ",
    "Kwota pobranych zaliczek na podatek dochodowy od wypłat należności z tytułu działalności "
    "określonej w art.13 pkt 2 i 4-9 : ",
    "Kwota pobranego podatku do przekazania do urzędu skarbowego : ",
    "Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku dochodowego z "
    "poz.51 - art.28 Ordynacja podatkowa : ",
    "Kwota do wpłaty : "};

}  // namespace

TEdycja_DekPit4::TEdycja_DekPit4(QWidget* parent)
    : EdycjaDekPit4(" Wprowadź informacje do DEKLARACJI  PIT-4 : ", true, parent) {
  setObjectName("TEdycja_DekPit4");
  KlawPobierz->setToolTip(
      ui::qs(" Pobranie kwot z List Płac oraz Umów Zlecenia, o Dzieło, . . .  "));
  KlawOblicz->setToolTip(ui::qs(" Obliczenie deklaracji PIT-4. "));

  stronaPierwsza = addPage("  A, B,  ");
  addRow("Identyfikator podatkowy NIP płatnika ", pole("DawcaNIP", 150));
  addNote("DEKLARACJA  PIT-4  NA ZALICZKĘ MIESIĘCZNĄ NA PODATEK DOCHODOWY OD KWOTY WYPŁAT w ");
  // Month and year are shown but not editable, because nowyRekord sets the period when the
  // declaration is created.
  addRow("Miesiąc,  rok", {tylkoOdczyt(pole("LpMiesiac", 35)), tylkoOdczyt(pole("LpRok", 50))});
  addNote("A. MIEJSCE SKŁADANIA DEKLARACJI ");
  addNote(" (Urząd skarbowy, do którego adresowana jest deklaracja) ");
  addRow("Urząd skarbowy", urzad());
  addNote("B. DANE PŁATNIKA  ");
  auto* rodzaj = new QWidget(this);
  auto* lr = new QHBoxLayout(rodzaj);
  lr->setContentsMargins(0, 0, 0, 0);
  lr->addWidget(znak("D_Rodzaj1", "1.płatnik niebędący osobą fizyczną "));
  lr->addWidget(znak("D_Rodzaj2", "2.osoba fizyczna "));
  lr->addStretch(1);
  addRow("Rodzaj płatnika (zaznacz właściwy kwadrat) : ", rodzaj);
  addNote("Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia ");
  addRow("", {pole("D_Nazwa1", 420), pole("D_Nazwa2", 180)});
  // The list shows NAZWAKRAJU and stores the matching KODKRAJU in P_Kraj_Nr. The country's name is
  // kept separately in DawcaKraj, which the handler below fills in.
  auto* kraj = new ui::DBLookupComboBox(this);
  kraj->setObjectName("DBLookupComboBox1");
  kraj->setListSource(&BazyKsiega->dsKodSwiat, "KODKRAJU", "NAZWAKRAJU");
  kraj->bind(&BazyLista->dsDekPit4, "P_Kraj_Nr");
  kraj->setFixedWidth(200);
  // The activated signal comes only from a choice made by the user, so moving to another
  // declaration does not overwrite a country name typed by hand. Passing this as context ends the
  // connection when the editor is destroyed.
  connect(kraj, qOverload<int>(&QComboBox::activated), this, [this] {
    db::Table& t = tabela();
    db::Table& k = BazyKsiega->bKodSwiat;
    // In Browse state the row is not open for editing and must not be written to; the lookup also
    // needs the country table to be open.
    if (t.state() == db::DataSetState::Browse || !k.active()) return;
    // Reads the code from the field, not from the list, so it relies on the control having stored
    // the choice by now. A code that is not found leaves DawcaKraj as it was. The search moves the
    // current row of bKodSwiat.
    if (k.locate("KODKRAJU", {db::Value(t.fieldByName("P_Kraj_Nr").asString())}))
      t.fieldByName("DawcaKraj")
          .setAsString(core::trimRight(core::copy(k.fieldByName("NAZWAKRAJU").asString(), 3, 28)));
  });
  addRow("Kraj ", {pole("DawcaKraj", 220), kraj});
  addRow("Województwo,  Powiat", {pole("DawcaWojew", 220), pole("DawcPowiat", 220)});
  addRow("Gmina,  Ulica", {pole("DawcaGmina", 220), pole("DawcaUlica", 250)});
  addRow("Nr domu,  Nr lokalu", {pole("DawcNrDomu", 70), pole("DawcaLokal", 70)});
  addRow("Miejscowość,  Kod pocztowy,  Poczta",
         {pole("DawcMiejsc", 220), pole("DawcaKodPo", 70), pole("DawcPoczta", 220)});

  addPage("  C,  ");
  addNote("C. OBLICZENIE POBRANEGO PODATKU ");
  auto* tabelaC = new QWidget(this);
  auto* g = new QGridLayout(tabelaC);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(2);
  const char* const naglowki[] = {"Źródła przychodów ", "Liczba pracowników ",
                                  "Suma wypłat w zł ", "Należne zaliczki w zł "};
  // Headings take grid row 0, so source n can use grid row n directly and the total goes in row 9.
  for (int i = 0; i < 4; ++i) g->addWidget(new QLabel(ui::qs(naglowki[i]), tabelaC), 0, i);
  for (int n = 1; n <= 8; ++n) {
    const std::string c = "C" + std::to_string(n);
    auto* opis = new QLabel(ui::qs(kZrodlaEDekl[n - 1]), tabelaC);
    QFont f = opis->font();
    // Scales the caption to 85 percent, for example 10 points to 8.5, since some captions run to
    // three lines in a fixed width of 520.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    opis->setFont(f);
    opis->setWordWrap(true);
    opis->setFixedWidth(520);
    g->addWidget(opis, n, 0);
    ui::DBEdit* liczba = pole(c + "_PLiczba", 70);
    liczba->setMaxLength(6);
    g->addWidget(liczba, n, 1);
    g->addWidget(kwota(c + "_Wyplaty", true), n, 2);
    g->addWidget(kwota(c + "_Zalicki", true), n, 3);
  }
  // The caption spans three columns to put the total under the advances, the only column that has
  // one. The field is read-only.
  g->addWidget(new QLabel(ui::qs("RAZEM  (suma kwot z wierszy od 1 do 8) "), tabelaC), 9, 0, 1, 3);
  g->addWidget(kwota("C1do8Razem", false, true), 9, 3);
  addWide(tabelaC);

  stronaPoObliczeniu = addPage("  C, D, E,  ");
  for (int n = 1; n <= 10; ++n) {
    // Amounts 8 and 10, the tax to pass on and the sum to pay in, are results and therefore
    // read-only; the other eight can be typed in.
    const bool odczyt = n == 8 || n == 10;
    auto* e = kwota("CKwota_" + std::string(n < 10 ? "00" : "0") + std::to_string(n), !odczyt,
                    odczyt);
    // Each amount gets a container of its own, and adding the field to that container's layout
    // makes it a child of it. The caption takes the spare width, which lines the amounts up on the
    // right.
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* opis = new QLabel(ui::qs(kKwotyEDekl[n - 1]), w);
    opis->setWordWrap(true);
    l->addWidget(opis, 1);
    l->addWidget(e);
    addWide(w);
  }
  addNote("D. WYJAŚNIENIE DOTYCZĄCE WPŁATY ");
  for (const char* w : {"WYJASNIE_1", "WYJASNIE_2", "WYJASNIE_3"}) addRow("", pole(w, 500));
  addNote(
      "E. OŚWIADCZENIE PŁATNIKA  LUB OSOBY WYZNACZONEJ DO OBLICZENIA I POBRANIA PODATKU ");
  addRow("Imię ,  Nazwisko ", {pole("D_Imie", 200), pole("D_Nazwisko", 200)});
  resize(1000, 700);
}

// The period and signer go in first and the payer's details after them. The messages returned come
// from the payer step alone.
std::vector<std::string> TEdycja_DekPit4::nowyRekord(WierszDeklaracji& d) {
  nowaInformacjaPit4(d, okresNowej, podpisujacyPit4(tabela()));
  return wypelnijPlatnikaPit4(d, BazyLista->bDawca, BazyKsiega->bPodatnik);
}

// Hands over the folder of the payroll table rather than the open table, leaving pobierzPit4 to
// find its sources there.
std::vector<std::string> TEdycja_DekPit4::pobierz(WierszDeklaracji& d) {
  return pobierzPit4(d, BazyLista->bListaPlac.folder());
}

std::vector<std::string> TEdycja_DekPit4::oblicz(WierszDeklaracji& d) {
  return obliczPit4(d);
}

bool TEdycja_DekPit4::akceptuj(const WierszDeklaracji& d) const {
  return akceptacjaPit4(d);
}

// Shown as the counterpart of akceptuj, so the text and the test have to be changed together.
const char* TEdycja_DekPit4::ostrzezenieAkceptacji() const {
  return kBrakNipPit4;
}
