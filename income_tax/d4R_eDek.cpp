/*
 * Builds the editor for the annual PIT-4R and supplies the steps that differ from the monthly
 * form. The constructor lays out the payer page, two pages of the month grid and a closing page
 * with the explanation and signer. A new declaration is put together in nowyRekord, which draws on
 * the PIT-4 table, the payroll folder and the payer tables and gathers the messages from these
 * steps. After that, oblicz and akceptuj work from the row alone.
 */
#include "income_tax/d4R_eDek.h"

#include <QHBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/deklaracja_pit4.h"
#include "platform/forms/qt_text.h"

// The monthly PIT-4 editor passes true to the base class, sets up KlawPobierz and overrides
// pobierz. This one passes false and does neither, since its data is collected when the record is
// created.
TEdycja_DekPit4R::TEdycja_DekPit4R(QWidget* parent)
    : EdycjaDekPit4(" Wprowadź informacje do DEKLARACJI  PIT-4R : ", false, parent) {
  setObjectName("TEdycja_DekPit4R");
  KlawOblicz->setToolTip(ui::qs("  Obliczenie deklaracji PIT-4R  "));

  stronaPierwsza = addPage("  A, B,  ");
  addRow("Identyfikator podatkowy NIP płatnika ", pole("DawcaNIP", 150));
  addNote("DEKLARACJA  ROCZNA  PIT-4R  O  POBRANYCH  ZALICZKACH  NA  PODATEK  DOCHODOWY ");
  addRow("Rok", tylkoOdczyt(pole("LpRok", 50)));
  addNote("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI ");
  addNote(" Urząd skarbowy, do którego adresowana jest deklaracja ");
  addRow("Urząd skarbowy", urzad());
  // addRow takes the pair as one widget, so both boxes share a container; the stretch at the end
  // keeps them together on the left.
  auto* cel = new QWidget(this);
  auto* lc = new QHBoxLayout(cel);
  lc->setContentsMargins(0, 0, 0, 0);
  lc->addWidget(znak("CelZlozeni", "1.złożenie deklaracji  "));
  lc->addWidget(znak("CelKorekta", "2.korekta deklaracji "));
  lc->addStretch(1);
  addNote("Cel złożenia formularza   (zaznacz właściwy kwadrat, znak X ) : ");
  addRow("", cel);
  addNote("B. DANE PŁATNIKA  ");
  auto* rodzaj = new QWidget(this);
  auto* lr = new QHBoxLayout(rodzaj);
  lr->setContentsMargins(0, 0, 0, 0);
  lr->addWidget(znak("D_Rodzaj1", "1.płatnik niebędący osobą fizyczną "));
  lr->addWidget(znak("D_Rodzaj2", "2.osoba fizyczna "));
  lr->addStretch(1);
  addNote("Rodzaj płatnika   (zaznacz właściwy kwadrat) : ");
  addRow("", rodzaj);
  addRow("Nazwa pełna, REGON * ", {pole("D_Nazwa1", 420), pole("DawcaRegon", 130)});
  // The date needs its own control, so it is created and bound by hand, to the same data source as
  // the declaration's other fields.
  auto* urodziny = new ui::DBDateEdit(this);
  urodziny->setObjectName("P_URODZINY");
  urodziny->bind(&BazyLista->dsDekPit4, "P_URODZINY");
  addRow("Nazwisko, imię, urodz. ** ",
         {pole("D_Nazwa2", 250), pole("P_IMIE1", 180), urodziny});
  addNote(" UWAGA ! ");
  addNote(
      " W przypadku wyboru \" osoba fizyczna \" dane o adresie zamieszkania pobierane są z "
      "tabeli \"Informacja o właścicielach firmy\" ,");
  addNote(" w przeciwnym razie, z tabeli \" Pracodawca, Informacje o firmie ...\".");

  addPage("  C,  ");
  addNote(
      "C. WYKAZ NALEŻNYCH ZALICZEK NA PODATEK DOCHODOWY ZA POSZCZEGÓLNE MIESIĄCE ROKU "
      "PODATKOWEGO ");
  const std::string w1 =
      "1.  Zaliczki na podatek obliczone przez płatników, o których mowa w art.31 i art.42e "
      "ust.1, od dochodów wymienionych w tych przepisach ";
  // The number after each caption is the row of the form, the same one the printed pages pass to
  // wierszPit4R; 0 is the count of taxpayers that goes with row 1. Rows 3, 11 and 13 have their
  // flags the other way round from the rest because they hold results, for instance row 3 as the
  // sum of rows 1 and 2.
  siatka({{"Liczba podatników", 0, true},
          {w1, 1, true},
          {"2.  Zaliczki na podatek obliczone przez płatników, o których mowa w art.33-35 "
           "ustawy, od dochodów wymienionych w tych przepisach ",
           2, true},
          {"3.  Suma należnych zaliczek za poszczególne miesiące roku podatkowego wykazanych w "
           "wierszach 1 i 2 ",
           3, false, true},
          {"4.  Zaliczki na podatek, których pobór został ograniczony na podstawie art.32 ust.2 "
           "ustawy ",
           4, true},
          {"5.  Zaliczki, które przypadały do pobrania w związku z ograniczeniem poboru zaliczek "
           "w poprzednich miesiącach na podst.art.32 ust.2 ustawy ",
           5, true},
          {"6.  Dodatkowo pobrany podatek wynikający z rozliczenia za rok ubiegły ", 6, true,
           false, 5}});
  // Continues part C, hence the same tab caption. The page is kept in stronaPoObliczeniu and
  // contains the result rows 11 and 13.
  stronaPoObliczeniu = addPage("  C,  ");
  siatka({{"7.  Nadpłaty wynikające z rozliczenia za rok ubiegły oraz zwrot nadpłat w gotówce "
           "zaliczone na poczet należnej zaliczki ",
           7, true},
          {"8.  Pobrany podatek, przekazany na PFRON oraz zakładowy fundusz rehabilitacji osób "
           "niepełnosprawnych ",
           8, true},
          {"9.  Zaliczki na podatek pobrane od świadczeń z tytułu działalności określonej w "
           "art.13  pkt 2 i 4-9 oraz art.18  ustawy ",
           9, true},
          {"10. Zaliczki na podatek pobrane od innych należności, w tym wynikających z umowy "
           "aktywizacyjnej ",
           10, true},
          {"11.  Pobrany podatek do przekazania do urzędu skarbowego za poszczególne miesiące "
           "roku podatkowego ",
           11, false, true},
          {"12. Wynagrodzenie z tytułu terminowego wpłacania podatku dochodowego za poszczególne "
           "miesiące, zgodnie z art.28 Ordynacji podatkowej ",
           12, true},
          {"13.  Kwoty do wpłaty ", 13, false, true}});

  addPage("  D, E,  ");
  addNote("D. WYJAŚNIENIE DOTYCZĄCE WPŁATY ");
  for (const char* w : {"WYJASNIE_1", "WYJASNIE_2", "WYJASNIE_3"}) addRow("", pole(w, 500));
  addNote(
      "E. OŚWIADCZENIE PŁATNIKA  LUB OSOBY WYZNACZONEJ DO OBLICZENIA I POBRANIA PODATKU ");
  addRow("Nazwisko : ", pole("D_Nazwisko", 200));
  addRow("Imię : ", pole("D_Imie", 200));
  addRow("Kwota do wpłaty w roku :", kwota("CKwota_010", false, true));
  resize(1010, 700);
}

// Fills a new annual declaration in a fixed order: signer, yearly amounts, then payer details.
// Messages from the last two steps are returned in one list, amounts first.
std::vector<std::string> TEdycja_DekPit4R::nowyRekord(WierszDeklaracji& d) {
  db::Table& t = tabela();
  // Read while the table still stands on its present row, because nowyPit4R receives the same
  // table and may move it.
  const auto podpisujacy = podpisujacyPit4(t);
  // An empty table has no row to come back to.
  const db::Bookmark b = t.isEmpty() ? db::Bookmark{} : t.bookmark();
  std::vector<std::string> komunikaty = nowyPit4R(d, t, MKsiega().okresRoboczy.yearText(),
                                                  podpisujacy, BazyLista->bListaPlac.folder());
  // Puts the table back on the row it had before the amounts were gathered; a default bookmark
  // means it was empty at the start.
  if (b != db::Bookmark{}) t.gotoBookmark(b);
  // Both payer tables are passed because, as the note on the first page tells the user, a natural
  // person's address comes from the owners' table and other payers' data from the employer's.
  for (std::string& k : wypelnijPlatnikaRoczny(d, BazyLista->bDawca, BazyKsiega->bPodatnik))
    komunikaty.push_back(std::move(k));
  return komunikaty;
}

std::vector<std::string> TEdycja_DekPit4R::oblicz(WierszDeklaracji& d) {
  return obliczPit4R(d);
}

bool TEdycja_DekPit4R::akceptuj(const WierszDeklaracji& d) const {
  return akceptacjaPit4R(d);
}

// Warning text that belongs to akceptuj; if the test there changes, this message must still
// describe the reason for refusal.
const char* TEdycja_DekPit4R::ostrzezenieAkceptacji() const {
  return kBrakNipPit4R;
}
