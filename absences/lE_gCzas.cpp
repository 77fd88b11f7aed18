/*
 * Runs the grid of time cards for the working month and the actions on it. The menu command
 * filters the shared card table to the year and month, opens it and shows the form modally; the
 * form's methods then work on that same open table and its current row. New cards are appended and
 * filled before the editor appears, and this code posts or cancels them according to the editor's
 * result. A card marked "TAK" in SPRAWDZONY refuses editing and deletion until the mark is
 * removed. Helper tables stay open only for the duration of one action.
 */
#include "absences/lE_gCzas.h"

#include <QPushButton>
#include <algorithm>

#include "absences/karty_czasu.h"
#include "absences/lE_dCzMc.h"
#include "absences/lE_eCzas.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/wiersz_wazny.h"
#include "data/znaki.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

namespace {

// BazyLista must already be set here; the menu command tests that before it builds the form.
db::Table& karty() {
  return BazyLista->bCzasPracy;
}

// Only "TAK", with surrounding spaces ignored, counts as verified. An empty field or another value
// leaves the card open to editing and deletion.
bool sprawdzona(db::DataSet& k) {
  return core::trim(k.fieldByName("SPRAWDZONY").asString()) == "TAK";
}

// Empty text gives false, so a blank entry is not taken for a number; a sign or an inner space
// also gives false.
bool sameCyfry(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Runs in the constructor's initialiser list and takes the address of a data source inside
// BazyLista, so that object must exist before the form and outlive it.
ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption = " ::..  Karta ewidencji czasu pracy pracownika  ..::";
  d.source = &BazyLista->dsCzasPracy;
  d.columns = {{"SPRAWDZONY", "T / N", 44},          {"NAZWISKO", "Nazwisko", 170},
               {"PIERWSZEIM", "Imię ", 110},         {"NRPRACOWNI", "Kod", 44},
               {"PLANN_00", "Godziny planowane", 0}, {"PRACA_00", "Godz. przepracowane", 0},
               {"PRACA_32", "zł/godz.", 0},          {"GODZ1_00", "Nadgodziny 50 %", 0},
               {"GODZ1_32", "zł/godz.", 0},          {"GODZ2_00", "Nadgodziny 100 %", 0},
               {"GODZ2_32", "zł/godz.", 0},          {"NOCNE_00", "Godziny nocne", 0},
               {"NOCNE_32", "zł/godz.", 0},          {"DELEG_00", "Dni delegacji", 0},
               {"DELEG_32", "dieta w zł", 0},        {"KodZlecena", "Zlecenie", 0}};
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"NAZWISKO", "NRPRACOWNI"};
  d.searchLength = 20;
  // A surname contains the text; a person's number equals it.
  d.contains = [](const std::string& tekst, const std::string& wartosc) {
    const std::string t = core::trim(tekst), w = core::trim(wartosc);
    // With 12 sought, a field holding 012 matches because both convert to 12, while 120 does not,
    // and a surname fails the digit test. The different fallbacks -1 and -2 keep two digit strings
    // that fail to convert from comparing equal.
    if (sameCyfry(w)) return sameCyfry(t) && core::strToIntDef(t, -1) == core::strToIntDef(w, -2);
    return zawieraTekst(t, w);
  };
  return d;
}

}  // namespace

std::string podpisTabeliKart(core::Period okres) {
  // No working month (no company open) names January.
  return " \"Indywidualne karty czasu pracy\"  za miesiąc  " +
         nazwaMiesiaca(2, std::max(okres.month(), 1), okres.yearText()) + ".";
}

TCzasPracy_Tabela::TCzasPracy_Tabela(QWidget* rodzic) : ui::GridForm(opis(), rodzic) {
  KlawZatwierdz = addCommand("KlawZatwierdz", "Zaznacz sprawdzoną kartę", "emblem-default",
                             [this] { KlawZatwierdzClick(); });
  KlawDrukuj = addCommand("KlawDrukuj", "druk plan", "document-print", [this] { drukuj(0); });
  KlawWykonanie = addCommand("KlawWykonanie", "Wydruk", "document-print", [this] { drukuj(1); });
  KlawPokaz = addCommand("KlawPokaz", "- Pokaż", "document-open", [this] { KlawPokazClick(); });
  // This button and KlawDodajNowych share one handler: true builds a card for one chosen person,
  // false goes through the person table.
  KlawNowy = addCommand(
      "KlawNowy", "- Nowy", "document-new", [this] { KlawDodajNowychClick(true); }, Qt::Key_F4,
      false);
  KlawPopraw = addCommand(
      "KlawPopraw", "-Popraw", "document-edit", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  KlawUsun = addCommand("KlawUsun", "Usuń", "edit-delete", [this] { KlawUsunClick(); });
  KlawDodajNowych = addCommand(
      "KlawDodajNowych", "Dodaj nowe \"karty pracy\"", "list-add",
      [this] { KlawDodajNowychClick(false); }, 0, false);
  addExitCommand();
  // Cancelling the grid undoes nothing, since the actions have already written their changes and
  // the menu command ignores the modal result.
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

// The caption is rebuilt on activation, so it follows the working month held in the program state
// at that moment.
void TCzasPracy_Tabela::formActivate() {
  const StanProgramu& s = MKsiega();
  setCaption(podpisTabeliKart(s.okresRoboczy));
  ui::GridForm::formActivate();
}

// Both ways of adding cards share the preparation: the calendar, the two rate tables, the payer
// and the persons are opened first, and a missing rate row ends the action before a card is
// appended. The tables are held by scoped objects, so an early return releases them too.
void TCzasPracy_Tabela::KlawDodajNowychClick(bool jednaOsoba) {
  const StanProgramu& s = MKsiega();
  if (!s.okresRoboczy.isMonth()) return;
  const core::Date pierwszy = s.okresRoboczy.firstDay();
  db::Table& k = karty();
  TBazyLista& b = *BazyLista;
  db::Table& biorca = b.bBiorca;
  // Declared outside the try block so that the names collected so far are still reported when a
  // database error ends the loop early.
  std::vector<std::string> bezKarty;
  {
    // Points at the table about to be opened, so the handler at the end can name the one that
    // failed. It must be moved on before the next table is opened.
    db::Table* otwierana = &b.bRobocze;
    try {
      OtwartaTabela kalendarz(b.bRobocze);
      otwierana = &BazyKsiega->bDiety;
      OtwartaTabela diety(BazyKsiega->bDiety);
      // A missing rate row is named, so the user knows which table to complete.
      if (!ustawWierszNaDzien(*diety, pierwszy)) {
        ui::info("Brak stawki diety krajowej obowiązującej od " + pierwszy.toString() +
                 ".  Uzupełnij tabelę diet ...");
        return;
      }
      otwierana = &b.bMinimalna;
      OtwartaTabela minimalna(b.bMinimalna);
      if (!ustawWierszNaDzien(*minimalna, pierwszy)) {
        ui::info("Brak kwoty minimalnego wynagrodzenia obowiązującej od " + pierwszy.toString() +
                 ".  Uzupełnij tabelę minimalnego wynagrodzenia ...");
        return;
      }
      // Both amounts come from the rows positioned for the first day of the month. They are read
      // once and passed unchanged to each card built in this run.
      const core::Currency dieta = diety->fieldByName("DietaKwota").asCurrency();
      const core::Currency placa = minimalna->fieldByName("KMinimalna").asCurrency();
      // A month past the newest rows of the tables is said before the cards take their amounts.
      for (const std::string& o :
           {ostrzezenieNajnowszegoWiersza(*diety, diety->tableName(), pierwszy),
            ostrzezenieNajnowszegoWiersza(*minimalna, minimalna->tableName(), pierwszy)})
        if (!o.empty()) ui::info(o);
      otwierana = &b.bDawca;
      OtwartaTabela dawca(b.bDawca);
      otwierana = &biorca;
      // A filter left on the person table would hide people from the picker and from the loop, so
      // it is cleared before opening.
      biorca.setFiltered(false);
      biorca.setFilter("");
      OtwartaTabela osoby(biorca);
      // Clears the person filter on every way out, including returns and exceptions. Being
      // declared after the opened table, the guard is destroyed first, while that table is still
      // held open.
      struct ZdejmijFiltr {
        db::Table& t;
        ~ZdejmijFiltr() {
          t.setFiltered(false);
          t.setFilter("");
        }
      } filtrOsob{biorca};
      otwierana = &k;
      // Scans the cards from the top and so moves the card cursor, leaving it on the match or at
      // the end. The month filter limits the scan, so a card from another month is no duplicate.
      auto maKarte = [&](long long numer) {
        for (k.first(); !k.eof(); k.next())
          if (k.fieldByName("NrPracowni").asInteger() == numer) return true;
        return false;
      };
      // Leaves the new card unposted; the caller must post or cancel it.
      auto zbuduj = [&] {
        k.append();
        przygotujKarteCzasuPracy(k, biorca, b.bRobocze, b.bDawca, dieta, placa, s.okresRoboczy);
      };
      if (jednaOsoba) {
        int wynik = ui::mrCancel;
        try {
          TSzukaj_Pracownikow wybor(this);
          wybor.Tag = TSzukaj_Pracownikow::kTrybKartyCzasu;
          wynik = wybor.showModal();
        } catch (const std::exception&) {
          ui::info("Błąd w module \"Szukaj pracownika\"");
          return;
        }
        if (wynik != ui::mrOk) return;
        // The picker's choice is read from the current row of the person table, which also
        // supplies the person's data to the new card.
        const long long numer = biorca.fieldByName("NrPracowni").asInteger();
        // The search walks through the same table the grid displays, hence the controls are
        // disabled around it.
        k.disableControls();
        const bool jest = maKarte(numer);
        k.enableControls();
        if (jest &&
            !ui::askYes("P r a c o w n i k  \"" +
                            core::trimRight(biorca.fieldByName("Nazwisko").asString()) +
                            "\"  jest powtórzony.\nCzy przygotować kolejną kartę pracy dla tego "
                            "pracownika ?",
                        ui::mrNo, ui::applicationTitle()))
          return;
        // Building the card lies inside the try as well, so a card that fails halfway through
        // preparation is cancelled just like one that fails on posting.
        try {
          zbuduj();
          TCzasPracy_Edycja edytor(this);
          edytor.trybKarty = TCzasPracy_Edycja::Tryb::Nowa;
          if (edytor.showModal() == ui::mrOk)
            k.post();
          else
            k.cancel();
        } catch (const db::Error& e) {
          // The pending row is dropped before the message appears, so the table is not left in
          // edit state while the user reads it.
          if (k.state() != db::DataSetState::Browse) k.cancel();
          ui::showRowError(e, k);
        } catch (const std::exception& e) {
          if (k.state() != db::DataSetState::Browse) k.cancel();
          ui::showFailure(e, "Błąd w przygotowaniu edycji \"Karta pracy\"");
        }
      } else {
        if (!ui::askYes("Czy do tabeli dodać nowe karty czasu pracy dla wszystkich pracowników "
                        "z parametrem \"Indywidualna karta czasu pracy\" ?",
                        ui::mrNo))
          return;
        for (biorca.first(); !biorca.eof(); biorca.next()) {
          // Only persons with "X" in WidocznyLP and "T" in Czas_Pracy receive a card.
          if (core::trim(biorca.fieldByName("WidocznyLP").asString()) != "X" ||
              core::trim(biorca.fieldByName("Czas_Pracy").asString()) != "T")
            continue;
          const std::string nazwisko = core::trimRight(biorca.fieldByName("Nazwisko").asString());
          k.disableControls();
          const bool jest = maKarte(biorca.fieldByName("NrPracowni").asInteger());
          k.enableControls();
          // Unlike the single-person path, a duplicate is not offered a second card here: it is
          // reported and the loop goes on. Running the command twice therefore adds cards only for
          // those who still lack one.
          if (jest) {
            ui::info("P r a c o w n i k   \"" + nazwisko + "\"  jest powtórzony.  Sprawdź ...");
            continue;
          }
          // The try covers one person, so a failed card does not stop the cards of those who
          // follow.
          try {
            zbuduj();
            k.post();
          } catch (const std::exception&) {
            // Reported: the persons left without a card are named to the user.
            if (k.state() != db::DataSetState::Browse) k.cancel();
            bezKarty.push_back(nazwisko + " " +
                               core::trimRight(biorca.fieldByName("PierwszeIm").asString()));
          }
        }
      }
      // One flush serves both paths, after the whole loop in the case of many persons.
      k.flush();
    } catch (const db::Error& e) {
      ui::showFailure(e, "Błąd otwarcia:  " + otwierana->tableName() + " Powtórz za chwilę ...");
    }
  }
  // The cards that could not be written are named rather than dropped in silence.
  if (!bezKarty.empty()) {
    std::string lista;
    for (const std::string& o : bezKarty) lista += "\n" + o;
    ui::info("Nie udało się zapisać karty czasu pracy dla pracowników:" + lista);
  }
  if (k.active()) k.refresh();
  grid()->setFocus();
}

// Editing and viewing share this path. A verified card can still be viewed but not edited, and an
// empty grid does nothing.
void TCzasPracy_Tabela::edytuj(bool podglad) {
  db::Table& k = karty();
  if (!k.active() || k.isEmpty()) return;
  if (!podglad && sprawdzona(k)) return;
  TBazyLista& b = *BazyLista;
  const std::string powtorz = podglad ? " Powtórz  za  chwilę  ..." : " Powtórz za chwilę  ...";
  const std::string powtorzOperacje =
      podglad ? " Powtórz  operację  za  chwilę  ..." : " Powtórz operację za chwilę  ...";
  // The nesting decides which message appears: the outer handler reports the calendar table, the
  // middle one the payer table, and the inner ones deal with the editor, so its errors are not
  // reported as a failed opening.
  try {
    OtwartaTabela kalendarz(b.bRobocze);
    try {
      OtwartaTabela dawca(b.bDawca);
      try {
        TCzasPracy_Edycja edytor(this);
        edytor.setCaption(caption());
        edytor.trybKarty =
            podglad ? TCzasPracy_Edycja::Tryb::Podglad : TCzasPracy_Edycja::Tryb::Edycja;
        const int wynik = edytor.showModal();
        if (!podglad) {
          // The editor may return OK without having changed the card; the table is then still in
          // Browse state and there is nothing to post. In view mode neither post nor cancel is
          // called.
          if (wynik == ui::mrOk && k.state() != db::DataSetState::Browse) {
            k.post();
            k.flush();
          } else if (k.state() != db::DataSetState::Browse) {
            k.cancel();
          }
        }
      } catch (const db::Error& e) {
        if (k.state() != db::DataSetState::Browse) k.cancel();
        ui::showRowError(e, k);
      } catch (const std::exception& e) {
        if (k.state() != db::DataSetState::Browse) k.cancel();
        ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Karta pracy\"!");
      }
    } catch (const db::Error& e) {
      ui::showFailure(e, "Błąd otwarcia  :" + b.bDawca.tableName() + powtorz);
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia  :" + b.bRobocze.tableName() + powtorzOperacje);
  }
  grid()->setFocus();
}

void TCzasPracy_Tabela::drukuj(int rodzaj) {
  drukujKarteMiesiaca(rodzaj);
  grid()->setFocus();
}

void TCzasPracy_Tabela::KlawPoprawClick() {
  edytuj(false);
}

void TCzasPracy_Tabela::KlawPokazClick() {
  edytuj(true);
}

// Verified cards are refused silently, before the question is asked.
void TCzasPracy_Tabela::KlawUsunClick() {
  db::Table& k = karty();
  if (!k.active() || k.isEmpty() || sprawdzona(k)) return;
  // One filled NieSb_ field among the 31 days is enough to switch to the question that warns of
  // links with benefits or leave. The links do not block the deletion.
  bool powiazana = false;
  for (int d = 1; d <= 31; ++d)
    if (!core::trim(k.fieldByName("NieSb_" + dzienKarty(d)).asString()).empty()) powiazana = true;
  const std::string pytanie =
      powiazana ? "Na KARCIE CZASU PRACY pracownika istnieją powiązania z kartoteką zasiłków lub "
                  "urlopów.  Czy usunąć kartę czasu pracy ?"
                : "Czy usunąć KARTĘ CZASU PRACY dla wskazanego podświetleniem w tabeli "
                  "pracownika ?";
  if (ui::askYes(pytanie, ui::mrYes)) {
    try {
      k.remove();
      k.flush();
    } catch (const std::exception&) {
      ui::info("Błąd ! Sprawdź ...");
    }
  }
  grid()->setFocus();
}

// Works as a toggle: a verified card loses its mark and becomes editable again, another one
// receives "TAK".
void TCzasPracy_Tabela::KlawZatwierdzClick() {
  db::Table& k = karty();
  if (!k.active() || k.isEmpty()) return;
  try {
    k.edit();
    k.fieldByName("SPRAWDZONY").setAsString(sprawdzona(k) ? "" : "TAK");
    k.post();
    k.flush();
  } catch (const db::Error& e) {
    if (k.state() != db::DataSetState::Browse) k.cancel();
    // The mark that could not be written is reported, not dropped in silence.
    ui::showRowError(e, k);
  }
  grid()->setFocus();
}

// Does nothing unless a company is open and the shared tables exist.
void mEdycjaCzasuPracyClick() {
  const StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyLista) return;
  db::Table& k = BazyLista->bCzasPracy;
  // The filter is in place before the table opens and stays on while the form is shown; adding
  // cards relies on it to look for duplicates within the month only.
  k.setFilter("LPROK=" + db::quote(s.okresRoboczy.yearText()) +
              " and LPMIESIAC=" + db::quote(s.okresRoboczy.monthText()));
  k.setFiltered(true);
  try {
    OtwartaTabela tabela(k);
    try {
      TCzasPracy_Tabela okno;
      okno.showModal();
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Karta pracy\"");
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + dodajUkosnik(k.folder()) + k.tableName() +
                           "  Powtórz za chwilę  ...");
  }
  // Reached after failures handled above as well, so the shared table does not keep the month
  // filter for its next user.
  k.setFiltered(false);
  k.setFilter("");
}
