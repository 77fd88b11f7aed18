/*
 * Handles the work certificate: the editor with its four pages, and the calculation that supplies
 * a new certificate's leave and sickness lines. For a new row wypelnijNowy first calls
 * linieSwiadectwaOsoby, which reads the current person's leave and sickness entries, and passes
 * the result on with the person and employer data. The calculation depends on the person table
 * standing on the right row, because the number, the dismissal date and the calendar settings all
 * come from there. Before acceptance validate checks the date boxes and then the employment
 * period.
 */
#include "personnel/lS_eSwia.h"

#include "data/GBazyLis.h"
#include "data/kalendarz.h"
#include "data/stan.h"
#include "personnel/dokumenty_kadr.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

// Turns line numbers into field names in the order given, so 3 becomes LINIANR003 and 33 becomes
// LINIANR033.
std::vector<std::string> pola(std::initializer_list<int> numery) {
  std::vector<std::string> w;
  for (int n : numery) w.push_back("LINIANR0" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  return w;
}

// Opens the table, collects one person's entries and closes the table again, also after a database
// error. The assignment happens only when wpisy returns, so a failure in either step yields an
// empty list and the caller carries on with the other file.
template <class Wpis>
std::vector<Wpis> czytaj(db::Table& t, long long numer,
                         std::vector<Wpis> (*wpisy)(db::DataSet&, long long)) {
  std::vector<Wpis> w;
  try {
    t.open();
    w = wpisy(t, numer);
  } catch (const db::Error& e) {
    ui::showFailure(e, ui::openFailedText(t.tableName()));
  }
  t.close();
  return w;
}

}  // namespace

LinieSwiadectwa linieSwiadectwaOsoby(core::Date dataPodpowiadana) {
  db::Table& b = BazyLista->bBiorca;
  const long long nr = b.fieldByName("NrPracowni").asInteger();
  // The certificate's end date is worked out from the dismissal date and the suggested date, and
  // it is then handed to the calculation as its limit.
  const core::Date koniec =
      koniecSwiadectwa(b.fieldByName("ZWOLNIENIE").asDate(), dataPodpowiadana);
  db::Table& u = BazyLista->bUrlopy;
  db::Table& z = BazyLista->bZasilki;
  // Both index names are set before czytaj opens the tables.
  u.setIndexName("IodDnUrlop");
  z.setIndexName("IodZasilek");
  const auto urlopy = czytaj<WpisUrlopu>(u, nr, &wpisyUrlopow);
  const auto zasilki = czytaj<WpisZasilku>(z, nr, &wpisyZasilkow);
  // The days of a leave begun the year before are counted on the company's calendar; a calendar
  // that cannot be read is reported once and counts nothing.
  const std::string plan = core::trim(b.fieldByName("Kalendarz").asString());
  const std::string c1 = b.fieldByName("WymPracyC1").asString();
  const std::string c2 = b.fieldByName("WymPracyC2").asString();
  bool bladPokazany = false;
  // The calculation calls this back for a span of days. The calendar error is caught here, so that
  // the span counts as zero and the remaining lines are still worked out; the flag lives outside
  // the function because it must last across calls.
  auto dniUrlopu = [&](core::Date od, core::Date doDnia) {
    try {
      return dniUrlopuWgKalendarza(BazyLista->bRobocze, plan, c1, c2, od, doDnia);
    } catch (const BladKalendarza& e) {
      if (!bladPokazany) ui::info(e.what());
      bladPokazany = true;
      return DniGodzinySwiadectwa{};
    }
  };
  return obliczSwiadectwo(urlopy, zasilki, koniec, dniUrlopu);
}

TOknoEdycjiSwiadectwaPracy::TOknoEdycjiSwiadectwaPracy(QWidget* rodzic)
    : TOknoEdycjiDokumentu("Wprowadź informacje do Świadectwa pracy :", rodzic) {
  addPage("  Świadectwo  cz.I.  ");
  addRow("Numer REGON-EKD : ", edycja("DAWCAREGON", 160));
  wiersz({{"Miejscowość i data : ", "MIASTODATA"}});
  wierszDaty("", "DATADRUKU");
  uwaga("ŚWIADECTWO PRACY ");
  uwaga("1. Stwierdza się, że : ");
  wiersz({{"nazwisko i imię pracownika ", "NAZWISKO"}, {"", "PIERWSZEIM"}});
  wiersz({{"imiona rodziców ", "IMIEOJCA"}, {"", "IMIEMATKI"}});
  wierszDaty("data urodzenia ", "DATAURODZE");
  linie("był zatrudniony ( pracodawca )", {"NAZWAPELNA", "NAZWAPELN1", "NAZWAPELN2"});
  wierszDaty("w okresie od ", "DATAUMOWA");
  wierszDaty("do ", "DATAPRACA");
  addRow("w wymiarze czasu pracy ", edycja("OKRESWYMIA", 600));
  linie("2. W okresie zatrudnienia pracownik wykonywał pracę : ", pola({1, 2, 3, 33}));
  uwaga("(zajmowane stanowiska lub pełnione funkcje )");

  addPage("  Świadectwo  cz.II.  ");
  uwaga("3. Stosunek pracy ustał w wyniku : ");
  linie("a) rozwiązania ", pola({4, 5}));
  uwaga("( tryb i podstawa prawna rozwiązania stosunku pracy )");
  linie("b) ", pola({6, 7}));
  uwaga("( szczególne przypadki rozwiązania stosunku pracy )");
  linie("c) wygaśnięcia ", pola({8, 9}));
  uwaga("( podstawa prawna wygaśnięcia stosunku pracy )");
  uwaga("4. W okresie zatrudnienia pracownik : ");
  linie("1) wykorzystał urlop wypoczynkowy ", pola({10}));
  linie("w tym ", pola({11}));
  linie("2) korzystał z urlopu bezpłatnego ", pola({12}));
  linie("3) wykorzystał urlop wychowawczy ", pola({13}));
  linie("4) był niezdolny do pracy przez ", pola({14}));

  addPage("  Świadectwo  cz.III.  ");
  uwaga("5) wykorzystał zwolnienie od pracy przewidziane w art.188 Kodeksu pracy ");
  linie("", pola({15}));
  uwaga(
      "6) został zastosowany skrócony okres wypowiedzenia umowy o pracę na podst.art.36 p.1 "
      "Kodeksu pracy ");
  linie("", pola({16}));
  linie("7) odbył służbę wojskową w okresie ", pola({17}));
  uwaga("8) wykonywał pracę w szczególnych warunkach lub w szczególnym charakterze ");
  linie("", pola({18, 19}));
  uwaga(
      "9) wykorzystał dodatkowy urlop albo inne uprawnienia lub świadczenia przewidziane "
      "przepisami prawa pracy ");
  linie("", pola({20, 21}));
  linie("10) ", pola({22, 23, 34, 35, 36}));

  addPage("  Świadectwo  cz.IV.  ");
  linie("c.d. 10) ", pola({37, 38, 39, 24}));
  linie("11) ", pola({25}));
  linie("5. Informacje o zajęciu wynagrodzenia : ", pola({26, 27, 28}));
  linie("6. Informacje uzupełniające : ", pola({29, 30, 31}));
  uwaga("POUCZENIE");
  linie(". . .  do Sądu Rejonowego - Pracy w ", pola({32}));
  resize(1000, 700);
}

void TOknoEdycjiSwiadectwaPracy::wypelnijNowy(db::Table& d) {
  // The lines are computed before anything is written to the new row; messages about unreadable
  // files therefore appear while it is still unfilled.
  const LinieSwiadectwa l = linieSwiadectwaOsoby(MKsiega().dataPodpowiadana);
  wypelnijSwiadectwo(d, BazyLista->bBiorca, BazyLista->bDawca, MKsiega().parametrOkna, l,
                     MKsiega().dataPodpowiadana);
}

bool TOknoEdycjiSwiadectwaPracy::validate() {
  // A date text that was refused is not in the row, so it has to be caught before the period is
  // judged from the fields.
  if (!datyPoprawne()) return false;
  if (okresDokumentuKompletny(dokument())) return true;
  ui::warning(
      "Świadectwo pracy nie zawiera prawidłowo wprowadzonego okresu zatrudnienia!  Sprawdź ...");
  return false;
}
