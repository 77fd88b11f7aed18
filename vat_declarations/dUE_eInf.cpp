/*
 * Builds the entry pages of one VAT-UE statement and keeps them tied to the current row of a
 * single table. FormularzInformacjiVatUE supplies the building blocks, and a derived constructor
 * calls them page by page, because a block lands on the page added last. The boxes write through
 * the data source, while code that needs the whole row goes through the table and
 * TInformacjaVatUE. TInformacjaUniaEuropejska_Edycja starts the row on its first activation and
 * can then fill it from the period summary which the list window left in the work table. Neither
 * class posts or cancels the row.
 */
#include "vat_declarations/dUE_eInf.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <optional>

#include "app/numery.h"
#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/pola_deklaracji.h"
#include "kits/wielkie_litery.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "ledger/urzad_deklaracji.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/tabela_vatue.h"
#include "vat_declarations/zestawienie_vatue.h"

namespace {

db::Table& tabelaDUEEInf() {
  return BazyRejestr->bDekVatUE;
}

constexpr const char* kBlednyNipVatUE = "Numer  NIP  jest nieprawidłowy! Sprawdź ...";

}  // namespace

FormularzInformacjiVatUE::FormularzInformacjiVatUE(QWidget* parent)
    : ui::EditForm(" Wprowadź informacje o dokonanych dostawach / nabyciach towarów : ", parent) {
  KlawZatwierdz->setText(ui::qs("&Zatwierdź"));
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));
}

// The column name also becomes the object name, so a box can be found by its column. A zero
// dlugosc or szerokosc sets nothing and leaves the widget's own default.
ui::DBEdit* FormularzInformacjiVatUE::pole(const std::string& nazwa, int dlugosc, int szerokosc) {
  auto* e = new ui::DBEdit(this);
  e->setObjectName(ui::qs(nazwa));
  e->bind(&BazyRejestr->dsDekVatUE, nazwa);
  if (dlugosc) e->setMaxLength(dlugosc);
  if (szerokosc) e->setFixedWidth(szerokosc);
  return e;
}

// Has to come first in a derived constructor: it opens the page that later rows join until the
// next addPage, and it creates the NIP, month and quarter boxes, which pokazOkres and the NIP
// check use without testing for null.
void FormularzInformacjiVatUE::stronaAB(const std::string& naglowek) {
  TabSheetAB = addPage("  A, B  ");
  addNote(naglowek);
  DBEditNip = pole("P_NIP", 13, 140);
  DBEditNip->installEventFilter(this);
  addRow("Identyfikator podatkowy NIP podatnika", DBEditNip);
  ui::DBEdit* rok = pole("D_ROK", 4, 60);
  DBEditMiesiac = pole("D_MIESIAC", 2, 40);
  DBEditKwartal = pole("D_KWARTAL", 1, 30);
  // The period is set when the statement is created, so these boxes only display it and take no
  // focus.
  for (ui::DBEdit* e : {rok, DBEditMiesiac, DBEditKwartal}) {
    e->setFieldReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  LabelOkresM = addRow("Miesiąc / kwartał, rok", {DBEditMiesiac, DBEditKwartal, rok});
  addNote("A. MIEJSCE SKŁADANIA INFORMACJI");
  ui::DBEdit* urzad = pole("US_Nazwa0", 60, 0);
  ui::DBEdit* kod = pole("US_NazwaNr", 4, 60);
  kod->setFieldReadOnly(true);
  kod->setFocusPolicy(Qt::NoFocus);
  auto* szukaj = new QToolButton(this);
  szukaj->setObjectName("KlawSzukaj");
  szukaj->setIcon(ui::themeIcon(ui::icons::kFind));
  szukaj->setToolTip(ui::qs(" Lista urzędów skarbowych  "));
  connect(szukaj, &QToolButton::clicked, this, [this] { KlawSzukajClick(); });
  addRow("Naczelnik urzędu skarbowego, do którego adresowana jest informacja", {urzad, kod, szukaj})
      ->setWordWrap(true);
  addNote("B. DANE IDENTYFIKACYJNE PODATNIKA");
  for (const auto& [n, opis] : {std::pair{"D_Rodzaj1", "1.podatnik nie będący osobą fizyczną "},
                                std::pair{"D_Rodzaj2", "2.osoba fizyczna "}}) {
    ui::DBEdit* z = pole(n, 1, 28);
    z->setAlignment(Qt::AlignCenter);
    wielkieLitery(*z);
    addRow(opis, z);
  }
  addNote("Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia, PESEL ** ");
  addWide(pole("D_Nazwa1", 60, 0));
  addWide(pole("D_Nazwa2", 60, 0));
  setFirstFocus(DBEditNip);
}

void FormularzInformacjiVatUE::podpisINotatki() {
  addNote("G. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA");
  addRow("Imię", pole("D_Imie", 25, 0));
  addRow("Nazwisko", pole("D_Nazwisko", 25, 0));
  ui::DBEdit* wypelniono = pole("Wypelniono", 10, 110);
  auto* kalendarz = new QToolButton(this);
  kalendarz->setObjectName("PodpowiedzKalendarzWypelniono");
  kalendarz->setIcon(ui::themeIcon(ui::icons::kCalendar));
  kalendarz->setToolTip("Kalendarz");
  connect(kalendarz, &QToolButton::clicked, this, [this] { PodpowiedzKalendarzWypelnionoClick(); });
  addRow("Data wypełnienia", {wypelniono, kalendarz});
  addRow("Telefon kontaktowy", pole("D_Telefon", 20, 0));
  addNote("Uwagi do deklaracji, notatki  ( 3x80 znaków )");
  for (const char* n : {"Notatki_1", "Notatki_2", "Notatki_3"}) addWide(pole(n, 80, 0));
}

// Column names are put together from the group letter, the number padded to two digits and a
// suffix: group D gives D07_Kraj for 7 and D13_Kraj for 13. The row takes four grid cells from
// kolumna on, label included, and a fifth for the mark outside group U.
ui::DBEdit* FormularzInformacjiVatUE::pozycja(QGridLayout* siatka, int wiersz, int kolumna,
                                              char grupa, int numer, const std::string& opis) {
  auto nazwa = [&](const char* p) {
    std::string s(1, grupa);
    if (numer < 10) s += '0';
    return s + std::to_string(numer) + p;
  };
  auto* etykieta = new QLabel(ui::qs(opis), this);
  siatka->addWidget(etykieta, wiersz, kolumna);
  ui::DBEdit* kraj = pole(nazwa("_Kraj"), 2, 34);
  wielkieLitery(*kraj);
  etykieta->setBuddy(kraj);
  siatka->addWidget(kraj, wiersz, kolumna + 1);
  siatka->addWidget(pole(nazwa("_NrNip"), 13, 106), wiersz, kolumna + 2);
  ui::DBEdit* kwota = pole(nazwa("_Kwota"), 18, 86);
  kwota->setAlignment(Qt::AlignRight);
  siatka->addWidget(kwota, wiersz, kolumna + 3);
  if (grupa != 'U') {
    ui::DBEdit* trans = pole(nazwa("_Trans"), 1, 24);
    trans->setAlignment(Qt::AlignCenter);
    wielkieLitery(*trans);
    siatka->addWidget(trans, wiersz, kolumna + 4);
  }
  return kwota;
}

// Positions run down one column before the next begins. The row count is rounded up: 21 to 66 in
// three columns gives (66 - 21 + 3) / 3 = 16 rows, filled 16, 16 and 14. Position 40 has i = 19,
// so it lands in grid row 1 + 3 = 4 of the second column, row 0 being the headings.
void FormularzInformacjiVatUE::pozycje(char grupa, int od, int doNumeru, int kolumn) {
  auto* blok = new QWidget(this);
  auto* siatka = new QGridLayout(blok);
  siatka->setContentsMargins(0, 0, 0, 0);
  siatka->setHorizontalSpacing(4);
  siatka->setVerticalSpacing(2);
  // Cells in one block: label, country, number and amount, then the mark for goods, then a spacer.
  // The second block therefore starts at grid column 6 for goods and at 5 for services.
  const int szerokosc = grupa == 'U' ? 5 : 6;
  const int wierszy = (doNumeru - od + kolumn) / kolumn;
  for (int k = 0; k < kolumn; ++k) {
    const int c = k * szerokosc;
    siatka->addWidget(new QLabel(ui::qs("Kraj"), blok), 0, c + 1);
    siatka->addWidget(new QLabel(ui::qs("Numer VAT"), blok), 0, c + 2);
    siatka->addWidget(new QLabel(ui::qs("Kwota w zł"), blok), 0, c + 3);
    if (grupa != 'U') siatka->addWidget(new QLabel(ui::qs("T"), blok), 0, c + 4);
    if (k + 1 < kolumn) siatka->setColumnMinimumWidth(c + szerokosc - 1, 18);
  }
  for (int n = od; n <= doNumeru; ++n) {
    const int i = n - od;
    pozycja(siatka, 1 + i % wierszy, (i / wierszy) * szerokosc, grupa, n,
            (n < 10 ? "0" : "") + std::to_string(n) + ".");
  }
  siatka->setColumnStretch(kolumn * szerokosc, 1);
  addWide(blok);
}

// Reads the row, so it has to run after the row has been started; both derived forms call it late
// in their activation.
void FormularzInformacjiVatUE::pokazOkres() {
  const bool kwartal = tabelaDUEEInf().fieldByName("DeklaVat7K").asString() == "K";
  DBEditMiesiac->setVisible(!kwartal);
  DBEditKwartal->setVisible(kwartal);
}

bool FormularzInformacjiVatUE::validate() {
  return nipDeklaracjiWpisany(tabelaDUEEInf(), kBrakNipInformacjiVatUE);
}

bool FormularzInformacjiVatUE::DBEditNipExit() {
  return nipPolaPoprawny(DBEditNip, kBlednyNipVatUE);
}

void FormularzInformacjiVatUE::KlawSzukajClick() {
  wybierzUrzadDoDeklaracji(this, tabelaDUEEInf(), "US_NazwaNr", "US_Nazwa0",
                           "Błąd przygotowania tabeli:  \"urzędy\"");
}

void FormularzInformacjiVatUE::PodpowiedzKalendarzWypelnionoClick() {
  podpowiedzDateDeklaracji(this, tabelaDUEEInf(), "Wypelniono");
}

bool FormularzInformacjiVatUE::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // The result is not used: the event goes on to the base filter whichever way the check ends.
  if (zdarzenie->type() == QEvent::FocusOut && obiekt == DBEditNip) DBEditNipExit();
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}

// On screen positions 01 to 20 of a group stay on the statement's pages and the rest go to the
// attachment pages, up to 71 for D and N and 66 for U. The printouts divide them differently, from
// 13 on. No data is touched here, since the row is started in formActivate.
TInformacjaUniaEuropejska_Edycja::TInformacjaUniaEuropejska_Edycja(QWidget* parent)
    : FormularzInformacjiVatUE(parent) {
  setObjectName("TInformacjaUniaEuropejska_Edycja");
  stronaAB("INFORMACJA PODSUMOWUJĄCA O DOKONANYCH WEWNĄTRZWSPÓLNOTOWYCH TRANSAKCJACH");

  TabSheetCD = addPage("  C, D  ");
  addNote("C. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW");
  pozycje('D', 1, 20, 2);
  addRow("Numer załącznika VAT-UE/A", pole("Nr_VatUE_A", 2, 40));
  addNote("D. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW");
  pozycje('N', 1, 20, 2);
  addRow("Numer załącznika VAT-UE/B", pole("Nr_VatUE_B", 2, 40));
  addPage("  E  ");
  addNote("E. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYM ŚWIADCZENIU USŁUG");
  pozycje('U', 1, 20, 2);
  addRow("Numer załącznika VAT-UE/C", pole("Nr_VatUE_C", 2, 40));
  addPage("VAT-UE / A");
  pozycje('D', 21, 71, 3);
  addPage("VAT-UE / B");
  pozycje('N', 21, 71, 3);
  addPage("VAT-UE / C");
  pozycje('U', 21, 66, 3);
  addPage("  F, G  ");
  addNote("F. INFORMACJA O ZAŁĄCZNIKACH");
  addRow("Liczba załączników VAT-UE/A, VAT-UE/B, VAT-UE/C",
         {pole("D_VatUE_A", 2, 40), pole("D_VatUE_B", 2, 40), pole("D_VatUE_C", 2, 40)});
  podpisINotatki();

  KlawPobierz = new QPushButton(ui::themeIcon(ui::icons::kFind),
                                ui::qs(" &Pobierz kwoty z  \"rejestrów vat\""), this);
  KlawPobierz->setObjectName("KlawPobierz");
  KlawPobierz->setAutoDefault(false);
  connect(KlawPobierz, &QPushButton::clicked, this, [this] { KlawPobierzClick(); });
  addRowButton(KlawPobierz);
  resize(990, 720);
}

void TInformacjaUniaEuropejska_Edycja::formActivate() {
  ui::EditForm::formActivate();
  // Only the first activation, before the modal loop clears it, carries the caller's mode.
  trybEdycji = modalResult();
  db::Table& t = tabelaDUEEInf();
  if (!wstawiony_ && (trybEdycji == 6 || trybEdycji == 10 || trybEdycji == 7)) {
    // Set before the work starts, so that a later activation can't append a second row, even after
    // a failure.
    wstawiony_ = true;
    // The preset mode has to leave the modal result, or it would stand there as the form's answer.
    setModalResult(ui::mrNone);
    if (trybEdycji == 7) {
      t.edit();
    } else {
      std::optional<TInformacjaVatUE> poprzednia;
      // The previous statement is copied out first, because append moves the table off its row.
      // Mode 6 passes a null pointer instead.
      if (trybEdycji == 10 && !t.isEmpty()) poprzednia = TInformacjaVatUE::zWiersza(t);
      try {
        TInformacjaVatUE d = nowaInformacjaVatUE(okresNowej, poprzednia ? &*poprzednia : nullptr,
                                                 MKsiega().dataPodpowiadana);
        // The first statement has no previous one: its header comes from the payer settings,
        // as the VAT-7's does.
        naglowekZUstawienPlatnika(d, BazyLista->bDawca, BazyKsiega->bUrzad);
        // The statement is complete by now, so a failure while preparing it leaves no half-made
        // row in the table.
        t.append();
        d.doWiersza(t);
      } catch (const std::exception& e) {
        // Mode 10 reports the failure and keeps the form up, while mode 6 lets the exception out.
        if (trybEdycji == 10)
          ui::showFailure(e, "Błąd w czasie tworzenia nowej \"Informacji\"!  Spróbuj ponownie ...");
        else
          throw;
      }
    }
  }
  pokazOkres();
  pages()->setCurrentWidget(TabSheetAB);
}

// Values go from the row into TInformacjaVatUE, through kopiujZestawienieVatUE, and back to the
// row only when w.skopiowano is set, so a refused copy leaves the row as it was. A closed work
// table counts as an empty list.
void TInformacjaUniaEuropejska_Edycja::KlawPobierzClick() {
  db::Table& t = tabelaDUEEInf();
  // Fields can be written only in edit or insert state, so in browse state the button does
  // nothing.
  if (t.state() == db::DataSetState::Browse) return;
  setCursor(Qt::WaitCursor);
  WynikKopiowaniaVatUE w;
  try {
    std::vector<TZestawienieVatUE> wiersze;
    db::Table& praca = BazyKsiega->bBazaPomoc;
    if (praca.active()) wiersze = wczytajZestawienieVatUE(praca);
    TInformacjaVatUE d = TInformacjaVatUE::zWiersza(t);
    w = kopiujZestawienieVatUE(d, std::move(wiersze), MKsiega().okresRoboczy.year());
    if (w.skopiowano) d.doWiersza(t);
  } catch (const db::Error& e) {
    unsetCursor();
    ui::showError(e);
    return;
  }
  unsetCursor();
  if (!w.komunikat.empty()) ui::info(w.komunikat);
  if (w.skopiowano) pages()->setCurrentWidget(TabSheetCD);
}
