/*
 * Runs the register of tax on civil-law transactions: browsing, adding, changing, deleting and
 * printing its documents, and exchanging data with the ledger of the working month. For a new
 * document the grid form appends, posts or cancels the row, while the edit form only writes into
 * the current row through its bound boxes. A document gets its system number just before it is
 * posted, and until then the edit form treats the number 0 as the mark of a new document. The
 * ledger commands open the month's tables through a guard for the length of the operation.
 */
#include "ledger/rP_Pcc.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/numer_systemowy.h"
#include "ledger/podatek_pcc.h"
#include "ledger/rP_Wydruk.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

db::Table& rejestrPcc() {
  return BazyRejestr->bRejPcc;
}

const char* const kKonfigNiedostepnyPcc =
    "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz za chwilę  ...";
const char* const kZdarzeniaNiedostepne =
    "Baza  danych  (z podpowiedzią zdarzeń gospodarczych)  jest  niedostępna!    Powtórz za "
    "chwilę  ...";
const char* const kKontrahenciNiedostepni =
    "Baza  danych  (z informacjami o kontrahentach)  jest  niedostępna !    Powtórz za chwilę  "
    "...";

// Mind the two dates, used the same way throughout this register: WYSTAWIONO holds the day of the
// entry and KSIEGOWANO the day the document was issued. The search also looks in SYSTEM_KPR and
// ADRES, which are not columns here, so a row may match on a text the grid does not show.
ui::GridFormDescription opisPcc() {
  ui::GridFormDescription d;
  d.caption = " ::..  Rejestr podatku  od czynności cywilnoprawnych  ..::";
  d.source = &BazyRejestr->dsRejPcc;
  d.columns = {{"ZNAKWYBORU", "", 20},
               {"WYSTAWIONO", "Data wpisu", 86},
               {"KSIEGOWANO", "D.wystawienia", 86},
               {"NR_FAKTURY", "Nr dokumentu", 130},
               {"ZAKUP1", "Kw. należności", 110},
               {"STAWKAPCC", "[%]", 50},
               {"KWOTAPCC", "Kw. podatku", 100},
               {"POZYCKWITU", "Pozycja kwitu", 90},
               {"KONTRAHENT", "Imię i nazwisko sprzedawcy", 220},
               {"UWAGI", "Uwagi", 160}};
  d.searchCaption = " Wprowadź nr księgi, dokumentu lub nazwę kontrahenta :";
  d.searchFields = {"SYSTEM_KPR", "NR_FAKTURY", "KONTRAHENT", "ADRES"};
  d.contains = zawieraTekst;
  return d;
}

std::string nazwaMiesiacaRoboczego() {
  const StanProgramu& s = MKsiega();
  return nazwaMiesiaca(2, s.okresRoboczy);
}

}  // namespace

TPodatekCC_Tabela::TPodatekCC_Tabela(QWidget* rodzic) : ui::GridForm(opisPcc(), rodzic) {
  setDetailPanel(panelDokumentuRejestru(
      this, &BazyRejestr->dsRejPcc,
      {{"Kwota należności ", "ZAKUP1"}, {"Stawka PCC ", "STAWKAPCC"}, {"Kwota PCC ", "KWOTAPCC"}}));
  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  // The edit form needs both lookup tables. KONFIG, which KlawNowyClick opens as well, is not
  // listed, as only a new document draws a number from it.
  ui::EditFlow popraw;
  popraw.makeForm = [] { return std::make_unique<TPodatekCC_Edycja>(); };
  popraw.tables = {{&BazyKsiega->bZdarzenia, kZdarzeniaNiedostepne},
                   {&BazyKsiega->bKontrahent, kKontrahenciNiedostepni}};
  addEditCommand(popraw);
  addDeleteCommand([](db::DataSet& t) {
    return "Czy usunąć dokument numer \"" + t.fieldByName("NR_FAKTURY").asString() + "\" ?";
  });
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addCommand(
      "KlawDrukuj", "Wydruk", ui::icons::kPrint, [this] { KlawDrukujClick(); }, 0, false);
  addCommand(
      "KlawWpiszDekret", " wpisz dokumenty z RPCC do \"Księgi\"", "",
      [this] { KlawWpiszDekretClick(); }, 0, false);
  addCommand(
      "KlawUzupelnij", "uzupełnij pozycję kwitu na podstawie \"Księgi\"", "",
      [this] { KlawUzupelnijClick(); }, 0, false);
  addExitCommand();
  clearSearchAfterEdit = true;
  // The suggested entry date starts from the program's date and then belongs to this window.
  // KlawNowyClick moves it on to the date of the last saved document when pamietajDateKsiegowania
  // is set.
  podpowiadanaDataKsiegowania = MKsiega().dataPodpowiadana.toString();
  pamietajDateKsiegowania = konfiguracjaPamietaDate();
}

TPodatekCC_Tabela::~TPodatekCC_Tabela() = default;

void TPodatekCC_Tabela::formActivate() {
  ui::GridForm::formActivate();
  // The register opens on its last record; a closed table is left alone, having no row to go to.
  if (dataSet().active()) dataSet().last();
}

// Adds documents in a loop over one form instance: mrOk saves the row and ends, mrRetry saves it
// and starts the next one, and any other result cancels the row and ends. If one of the three
// tables cannot be opened, nothing is appended.
void TPodatekCC_Tabela::KlawNowyClick() {
  TBazyKsiega& b = *BazyKsiega;
  ui::TableGuard tabele({{&b.bKonfig, kKonfigNiedostepnyPcc},
                         {&b.bZdarzenia, kZdarzeniaNiedostepne},
                         {&b.bKontrahent, kKontrahenciNiedostepni}});
  if (!tabele) return;
  db::Table& r = rejestrPcc();
  TSzukaj_ZdarzenGospodarczych zdarzenia;
  TPodatekCC_Edycja edycja;
  int wynik = ui::mrNone;
  do {
    try {
      r.append();
      r.fieldByName("WYSTAWIONO").setAsString(podpowiadanaDataKsiegowania);
      wynik = edycja.showModal();
      if (wynik == ui::mrOk || wynik == ui::mrRetry) {
        // The number is drawn only after the form is accepted, so a cancelled document uses none.
        // It also has to stay 0 while the form is open, because formActivate recognises a new row
        // by it.
        r.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(b.bKonfig));
        r.post();
        const std::string data = core::trim(r.fieldByName("WYSTAWIONO").asString());
        // A date with a four-digit year and two separators has 10 characters. An empty or shorter
        // text therefore leaves the earlier suggestion in place.
        if (pamietajDateKsiegowania && core::length(data) == 10) podpowiadanaDataKsiegowania = data;
      } else {
        r.cancel();
      }
    } catch (const db::Error& e) {
      // The error may come before the row is opened or while it is being posted, so the row is
      // cancelled only if it is still open. The break ends the series even when the user asked for
      // another document.
      if (r.state() != db::DataSetState::Browse) r.cancel();
      ui::showRowError(e, r);
      break;
    }
  } while (wynik == ui::mrRetry);
  pattern().clearSearch();
  grid()->setFocus();
}

void TPodatekCC_Tabela::KlawDrukujClick() {
  drukujRejestrPcc();
  grid()->setFocus();
}

// Moves the documents of the working month into the ledger, after a question naming that month.
// The month's table and the yearly summary must both open before anything is transferred.
void TPodatekCC_Tabela::KlawWpiszDekretClick() {
  if (ui::ask("Czy przenieść dokumenty z \"Rejestru PCC\"\ndo \"Księgi przychodów\" w "
              "miesiącu : " +
                  nazwaMiesiacaRoboczego() + " ?",
              ui::mrYes, "Rejestr PCC") != ui::mrYes)
    return;
  const StanProgramu& s = MKsiega();
  const int miesiac = s.okresRoboczy.month();
  const core::Date od = core::Date::fromYmd(s.okresRoboczy.year(), miesiac, 1);
  TBazyKsiega& b = *BazyKsiega;
  const std::string miesiacNiedostepny =
      "Baza danych (z dokumentami miesiąca) jest niedostępna!    Powtórz za chwilę  ...";
  {
    ui::TableGuard tabele;
    if (!tabele.open(b.bRok,
                     "Baza danych (z podsumowaniami poszczególnych miesięcy) jest niedostępna!    "
                     "Powtórz za chwilę  ...",
                     true) ||
        !tabele.open(b.bMiesiac, miesiacNiedostepny, true))
      return;
    try {
      b.bRok.first();
      // The summary row of a month is found by position: for March the cursor goes to the first
      // row and then 2 further. This relies on one row per month, in calendar order, with none
      // missing.
      b.bRok.moveBy(miesiac - 1);
      przeniesDokumentyPcc(rejestrPcc(), b.bMiesiac, b.bRok, od, ostatniDzienMiesiaca(od));
    } catch (const db::Error& e) {
      ui::showFailure(e, miesiacNiedostepny);
    }
  }
  grid()->setFocus();
}

// Copies the receipt positions from the month's ledger back into this register. The question
// mentions a sorted ledger because the positions are taken from it as it stands.
void TPodatekCC_Tabela::KlawUzupelnijClick() {
  if (ui::ask("Czy uzupełnić pole  \"Pozycja kwitu\"  na podstawie posortowanej \"Księgi "
              "przychodów\" w miesiącu : " +
                  nazwaMiesiacaRoboczego() + " ?",
              ui::mrNo, "Rejestr PCC") != ui::mrYes)
    return;
  db::Table& m = BazyKsiega->bMiesiac;
  const std::string blad = "Błąd otwarcia:  " + m.folder() + m.tableName();
  {
    ui::TableGuard tabele({}, false);
    // A failed opening is reported here with the guard's own text, and the method ends before the
    // register is touched.
    if (!tabele.open(m, blad, true)) {
      ui::info(tabele.failureText());
      return;
    }
    try {
      uzupelnijPozycjeKwitu(m, rejestrPcc());
    } catch (const db::Error& e) {
      ui::showFailure(e, blad);
    }
  }
  // Rereads the register so that the grid shows the copied positions. This also happens after a
  // failed copy, which may have changed some rows already.
  rejestrPcc().refresh();
  grid()->setFocus();
}

TPodatekCC_Edycja::TPodatekCC_Edycja(QWidget* rodzic)
    : EdycjaDokumentuRejestru(&BazyRejestr->dsRejPcc, false, rodzic) {
  db::DataSource* ds = &BazyRejestr->dsRejPcc;
  addPage("  Podstawowe informacje o dokumencie  ");
  DataWpisu = new ui::DBDateEdit(this);
  // The entry date is bound to WYSTAWIONO and the issue date, further down, to KSIEGOWANO.
  // Swapping them would change which month a document is printed in.
  DataWpisu->bind(ds, "WYSTAWIONO");
  KlawDzien = dodajPrzyciskDnia(DataWpisu);
  addRow(" Data wpisu dokumentu, stwierdzającego dokonanie czynności cywilnoprawnej : ",
         {DataWpisu, KlawDzien});
  dodajKontrahenta(" Kontrahent (Nr  NIP) ");
  dodajNumer(" Numer dokumentu : ");
  DataWystawienia = addDate(" Data wystawienia dokumentu : ", ds, "KSIEGOWANO");
  // Makes one numeric box with its unit label, returned as a pair so that addRow can set them side
  // by side. The rate box is narrowed afterwards.
  auto kwota = [&](const char* pole, int dlugosc, const char* jednostka) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setMaxLength(dlugosc);
    e->setFixedWidth(150);
    return std::pair{e, new QLabel(qs(jednostka), this)};
  };
  auto [k, zl1] = kwota("ZAKUP1", 18, " zł ");
  EditKwota = k;
  addRow(" Kwota należności : ", {EditKwota, zl1});
  auto [s, pr] = kwota("STAWKAPCC", 5, " % ");
  EditStawka = s;
  EditStawka->setFixedWidth(60);
  addRow(" Stawka podatku od czynności cywilnoprawnych : ", {EditStawka, pr});
  auto [p, zl2] = kwota("KWOTAPCC", 18, " zł ");
  EditPodatek = p;
  addRow(" Kwota podatku od czynności cywilnoprawnych : ", {EditPodatek, zl2});
  dodajZdarzenie(" Zdarzenie : ");
  addEdit(" Uwagi : ", ds, "UWAGI", 60);
  addEdit(" Pozycja kwitu : ", ds, "POZYCKWITU", 30);
  poKontrahencie = DataWpisu->edit();

  przepiszDatePoWyjsciu(DataWpisu, "WYSTAWIONO", "KSIEGOWANO");
  // Rounds a field when its box is left. Fields can be written only while the row is being
  // inserted or edited, so in browse state nothing is done. The handlers below copy this lambda,
  // as they run long after the constructor has ended.
  auto zaokraglij = [](const char* pole) {
    db::Table& r = rejestrPcc();
    if (r.state() == db::DataSetState::Browse) return;
    zaokraglijPoleDoGroszy(r.fieldByName(pole));
  };
  przyWyjsciu(EditKwota, [zaokraglij] { zaokraglij("ZAKUP1"); });
  przyWyjsciu(EditPodatek, [zaokraglij] { zaokraglij("KWOTAPCC"); });
  // Only leaving the rate box computes the tax. A tax corrected by hand is merely rounded and
  // stays until the rate box is left again.
  przyWyjsciu(EditStawka, [this] { EditStawkaExit(); });
  resize(1000, 640);
}

// Sets up a row that has no system number yet. REJESTR_KP serves as the mark that this was done:
// on a later activation it already holds "K", so a rate typed in the meantime is not reset to 0.
// The base activation comes last and finds the row prepared.
void TPodatekCC_Edycja::formActivate() {
  db::Table& r = rejestrPcc();
  if (r.active() && r.state() != db::DataSetState::Browse) {
    const bool zapisany = r.fieldByName("SYSTEM_NR").asInteger() != 0;
    KlawNowy->setEnabled(!zapisany);
    if (!zapisany && r.fieldByName("REJESTR_KP").asString() != "K") {
      r.fieldByName("REJESTR_KP").setAsString("K");
      r.fieldByName("STAWKAPCC").setAsFloat(0);
    }
  }
  ui::EditForm::formActivate();
}

// For an amount of 1000.00 and a rate typed as 2.004, the rate becomes 2.00 and the tax 20.00. The
// rounded rate is written back first, so the stored rate is the one the tax was computed with.
void TPodatekCC_Edycja::EditStawkaExit() {
  db::Table& r = rejestrPcc();
  if (r.state() == db::DataSetState::Browse) return;
  try {
    const core::Currency stawka = kwotaPolaWGroszach(r.fieldByName("STAWKAPCC"));
    r.fieldByName("STAWKAPCC").setAsCurrency(stawka);
    r.fieldByName("KWOTAPCC")
        .setAsCurrency(
            podatekPcc(r.fieldByName("ZAKUP1").asCurrency(), core::Rate::fromAmount(stawka)));
  } catch (const std::exception&) {
    // A rate or amount that cannot be read or computed clears both fields, so no tax from an
    // earlier rate remains beside the failed one.
    r.fieldByName("STAWKAPCC").setAsFloat(0);
    r.fieldByName("KWOTAPCC").setAsFloat(0);
  }
}
