/*
 * Carries out the payroll commands of the main window's menu. A handler returns at once when no
 * company is open, then prepares the tables it needs, shows its form or runs its calculation, and
 * turns failures there into messages. Handlers and forms share the program state (working period,
 * parametrOkna, wartoscPrzekazana) and the table objects of BazyLista, so a value meant for a form
 * is stored before the form is constructed. podlaczPoleceniaPlac ties menu paths to the handlers,
 * with a scope, tag or code choosing the variant.
 */
#include "payroll/polecenia_plac.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "payroll/lL_wDoda.h"
#include "payroll/listy_dodatkowe.h"
#include "payroll/pK_Platn.h"
#include "payroll/pK_Sklad.h"
#include "payroll/pL_Oblic.h"
#include "payroll/pL_gDoda.h"
#include "payroll/pL_gList.h"
#include "payroll/pL_pKryt.h"
#include "payroll/poprawianie_listy.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/expr.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

namespace {

const std::string kTytulPoleceniaPlac = "System zarządzania \"TOLMAR\"";

std::string miesiacRoboczyOpis() {
  const StanProgramu& s = MKsiega();
  return nazwaMiesiaca(2, s.okresRoboczy);
}

std::string formaA(const db::Table& t) {
  return "Błąd otwarcia:  " + ui::tableFileName(t) + "  Powtórz za chwilę  ...";
}

// The payroll table filtered to the month's rows of one kind, closed and unfiltered again at
// the end of the command.
struct FiltrListy {
  db::Table& t;
  explicit FiltrListy(db::Table& tabela, const std::string& warunek) : t(tabela) {
    // The table object is shared, so one left open elsewhere is closed first; the open() that
    // follows then starts on the filtered rows.
    if (t.active()) t.close();
    t.setFilter(warunek);
    t.setFiltered(true);
  }
  // Runs on every way out of the command, also after a failed open(). The exception from close()
  // is caught because one leaving a destructor would end the program.
  ~FiltrListy() {
    try {
      t.close();
    } catch (...) {
      // Sound fallback: closing after a failure: the first failure is the one the user read.
    }
    // Cleared even when closing failed: a filter left on the shared table would hide rows from the
    // next command that opens it.
    t.setFiltered(false);
    t.setFilter("");
  }
};

}  // namespace

void mTworzenieClick(const std::string& zakres) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  if (ui::ask("Czy utworzyć \"Listę płac\" za miesiąc  " + miesiacRoboczyOpis() +
                  "  na podstawie stałych składników płacowych ?",
              ui::mrYes, kTytulPoleceniaPlac) != ui::mrYes)
    return;
  db::Table& dawca = BazyLista->bDawca;
  try {
    OtwartaTabela d(dawca);
    // Stored before the form is constructed, because the constructor below takes no scope
    // argument.
    s.parametrOkna = zakres;
    TListaPlac__Obliczenia f;
    f.setWindowTitle(ui::qs(" Lista za " + s.okresRoboczy.monthText() + " / " +
                            s.okresRoboczy.yearText() + ". Wprowadź warunek :"));
    d->first();
    // A payer table without rows gives an empty text, which below counts the same as any value
    // other than "N".
    const std::string kiedy =
        d->isEmpty() ? "" : core::trim(d->fieldByName("KIEDYLISTA").asString());
    bool utworzona = false;
    // The condition form is skipped only for "WSZYSCY" with KIEDYLISTA other than "N". With "N",
    // or for "KOMORKA" and "PRACOWNIK", the list is created only after the form is confirmed.
    if (kiedy != "N" && zakres == "WSZYSCY")
      utworzona = f.UtworzNowaListePlac();
    else if (f.showModal() == ui::mrOk)
      utworzona = f.UtworzNowaListePlac();
    // Still false when the form was cancelled or the creation itself returned false; neither case
    // shows the closing message.
    if (utworzona)
      ui::info(
          "Tworzenie \"Listy płac\" za miesiąc  " + miesiacRoboczyOpis() +
          "  zostało zakończone.\nListę pokazuje menu \"ListaPłac\", \"Przeglądanie z możliwością "
          "poprawienia listy płac\".");
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, formaA(dawca)));
  }
}

void mLpPrzegladanieClick() {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  db::Table& t = BazyLista->bListaPlac;
  // Declared before the form, so it is destroyed after it: the form goes first, then the table is
  // closed and the filter removed.
  FiltrListy filtr(t, "LPTYPLISTY='LP' and LPROK=" + db::quote(s.okresRoboczy.yearText()) +
                          " and LPMIESIAC=" + db::quote(s.okresRoboczy.monthText()));
  try {
    t.open();
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, formaA(t)));
    return;
  }
  try {
    TListaPlac_Tabela f;
    f.setWindowTitle(ui::qs("Lista Płac za miesiąc  " + miesiacRoboczyOpis()));
    f.showModal();
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, "Błąd w przygotowaniu tabeli \"Lista płac\""));
  }
}

void mTworzenieListyDodatkowejClick(int tag) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  TWybor_Dodatkowej_ListyPlac wybor;
  wybor.pokazNazwe(true);
  if (wybor.showModal() != ui::mrOk) return;
  db::Table& t = BazyLista->bListaPlac;
  // Built only after the choice form is confirmed, since the list number is read from parametrOkna
  // at this moment. Only its first three characters count, so "004 premie" selects list "004"; a
  // shorter text is used whole.
  FiltrListy filtr(t, "LPTYPLISTY=" + db::quote(rodzajListyDodatkowej(tag)) +
                          " and LPROK=" + db::quote(s.okresRoboczy.yearText()) +
                          " and LPMIESIAC=" + db::quote(s.okresRoboczy.monthText()) +
                          " and LPNRSYSTEM=" + db::quote(s.parametrOkna.substr(0, 3)));
  try {
    t.open();
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, formaA(t)));
    return;
  }
  try {
    // The tag that chose the list type in the filter also goes to the form, so both work on the
    // same kind of list.
    TTabela_Dodatkowej_ListyPlac f(tag);
    f.showModal();
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, "Błąd w przygotowaniu tabeli \"Lista dodatkowa\""));
  }
}

void mPrzegladanieListPlacWgZadanegoKryterium(int tag) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  // The criterion code reaches the form through the shared state, as a Currency, so it has to be
  // set before the form is constructed.
  s.wartoscPrzekazana = core::Currency::fromUnits(tag);
  try {
    TListyPlac_Przegladanie f;
    f.showModal();
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, {}));
  }
}

void mPrzeliczenieWypadkowegoClick() {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  core::Currency stawka;
  {
    OtwartaTabela u(BazyKsiega->bUbSkladki);
    // The rate comes from the last row of the table and stays 0 when no row is found. The inner
    // block closes the table before the question waits for an answer.
    u->last();
    if (!u->eof() && !u->isEmpty()) stawka = u->fieldByName("PlatWypadk").asCurrency();
  }
  // The question shows the month and the rate about to be applied, so the user can compare them
  // before stored rows are rewritten. Anything but an explicit yes ends the command.
  if (ui::ask("Czy przeliczyć kwotę ubezpieczenia wypadkowego dla wszystkich pracowników ( LP, "
              "LD ) za miesiąc  " +
                  miesiacRoboczyOpis() + "  wg  " + core::formatFloat("0.####", stawka.toDouble()) +
                  "% ?",
              ui::mrNo, kTytulPoleceniaPlac) != ui::mrYes)
    return;
  db::Table& t = BazyLista->bListaPlac;
  try {
    // Opened without a filter of this command: przeliczWypadkowe picks the rows itself, by list
    // type and payout month.
    OtwartaTabela l(t);
    przeliczWypadkowe(t, s.okresRoboczy, stawka);
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, formaA(t)));
  }
}

void mKonfiguracjaPlatnikaClick() {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  db::Table& dawca = BazyLista->bDawca;
  const std::string bladTabel =
      "Baza  danych  (z informacjami o Płatniku Składek)  jest  niedostępna!    Powtórz za "
      "chwilę  ...";
  // The dictionaries of the pickers, and the payer row held exclusively while it is edited.
  ui::TableGuard tabele({{&BazyKsiega->bUrzad, bladTabel},
                         {&BazyLista->bGminaKod, bladTabel},
                         {&BazyZus->bZusKod05, bladTabel},
                         {&BazyKsiega->bKodSwiat, bladTabel}});
  // The payer row is requested only when all four dictionaries opened; a failure of either step
  // ends the command before the form exists.
  if (!tabele || !tabele.open(dawca, bladTabel, true)) return;
  try {
    TKonfiguracja_PlatnikaSkladek f;
    const int wynik = f.showModal();
    // In Browse state nothing is pending, so there is nothing to post or cancel. Otherwise the
    // form's result decides, and closing the window in any way but OK drops the changes.
    if (dawca.state() != db::DataSetState::Browse) {
      if (wynik == ui::mrOk)
        dawca.post();
      else
        dawca.cancel();
    }
  } catch (const std::exception& e) {
    // The row must not stay in edit state after a failure, so a pending change is cancelled before
    // the message appears. This also covers a post() that threw.
    if (dawca.state() != db::DataSetState::Browse) dawca.cancel();
    ui::error(ui::failureText(e, "Błąd w przygotowaniu \"Płatnik składek\""));
  }
}

void mKonfiguracjaSkladnikowClick() {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  db::Table& dawca = BazyLista->bDawca;
  // No dictionaries are needed here, so the guard starts empty and takes just the payer row,
  // exclusively as above.
  ui::TableGuard tabele;
  if (!tabele.open(dawca, formaA(dawca), true)) return;
  try {
    TKonfiguracja_SkladnikowWynagrodzenia f;
    const int wynik = f.showModal();
    // The same rule as for the payer settings: a pending edit is posted on OK and cancelled on any
    // other result.
    if (dawca.state() != db::DataSetState::Browse) {
      if (wynik == ui::mrOk)
        dawca.post();
      else
        dawca.cancel();
    }
  } catch (const std::exception& e) {
    if (dawca.state() != db::DataSetState::Browse) dawca.cancel();
    ui::error(ui::failureText(e, "Błąd w przygotowaniu \"Konfiguracja wynagrodzenia\""));
  }
}

void podlaczPoleceniaPlac(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mPlace", "Tworzenie listy płac dla   wszystkich pracowników"},
                      [](int) { mTworzenieClick("WSZYSCY"); });
  okno.ustawPolecenie(S{"mPlace", "Tworzenie listy płac dla   komórki organizacyjnej"},
                      [](int) { mTworzenieClick("KOMORKA"); });
  okno.ustawPolecenie(S{"mPlace", "Tworzenie listy płac dla   pojedynczego pracownika"},
                      [](int) { mTworzenieClick("PRACOWNIK"); });
  okno.ustawPolecenie(S{"mPlace", "Przeglądanie z możliwością poprawienia listy płac"},
                      [](int) { mLpPrzegladanieClick(); });
  okno.ustawPolecenie(S{"mPlace", "Tworzenie, poprawianie dodatkowej listy płac"},
                      [](int) { mTworzenieListyDodatkowejClick(0); });
  okno.ustawPolecenie(S{"mPlace", "Tworzenie, poprawianie specjalnej listy płac"},
                      [](int) { mTworzenieListyDodatkowejClick(1); });
  okno.ustawPolecenie(S{"mPlace", "Tworzenie, poprawianie zryczałtowanych list płac"},
                      [](int) { mTworzenieListyDodatkowejClick(2); });
  // The numbers are the codes kryteriumListy understands. Codes 21 to 47 are positions in its
  // component table, so "premia procentowa", 24, selects LISTA004M4; a code changed here must be
  // changed there and in tytulPrzegladania too. In the last three submenus 3, 4 and 6 take all
  // lists of a type, while 2, 5 and 7 take one list by number.
  const std::pair<const char*, std::vector<std::pair<const char*, int>>> przegladanie[] = {
      {"Przeglądanie listy płac wg zadanego kryterium",
       {{"cała lista (gotówka)", 11},
        {"cała lista (ROR)", 12},
        {"płaca podstawowa", 21},
        {"godziny nadliczbowe  ( 1 )", 22},
        {"godziny nadliczbowe  ( 2 )", 23},
        {"premia procentowa", 24},
        {"premia kwotowa", 25},
        {"wynagrodzenie urlopowe", 26},
        {"dodatek  ( 1 )", 27},
        {"dodatek  ( 2 )", 28},
        {"dodatek  ( 3 )", 29},
        {"dodatek  ( 4 )", 30},
        {"dodatek  ( 5 )", 31},
        {"wynagrodzenie chorobowe", 32},
        {"zasiłek chorobowy", 33},
        {"zasiłek macierzyński", 34},
        {"dodatek  ( 1 )   bez Zus, z podatkiem", 35},
        {"dodatek  ( 2 )   bez Zus, z podatkiem", 36},
        {"dodatek  ( 3 )   bez Zus, z podatkiem", 37},
        {"dodatek  ( 4 )   bez Zus, z podatkiem", 38},
        {"delegacja", 39},
        {"ekwiwalent", 40},
        {"dodatek  ( 1 )  bez Zus, bez podatku", 41},
        {"dodatek  ( 2 )  bez Zus, bez podatku", 42},
        {"składnik ( 1 )", 43},
        {"składnik ( 2 )", 44},
        {"składnik ( 3 )", 45},
        {"składnik ( 4 )", 46},
        {"składnik ( 5 )", 47}}},
      {"Przeglądanie dodatkowych list płac", {{"wszystkie listy", 3}, {"pojedyncza lista", 2}}},
      {"Przeglądanie specjalnych list płac", {{"wszystkie listy", 4}, {"pojedyncza lista", 5}}},
      {"Przeglądanie zryczałtowanych list płac", {{"wszystkie listy", 6}, {"pojedyncza lista", 7}}},
  };
  // Each handler keeps its own copy of the code, because this local array no longer exists when
  // the menu item is clicked.
  for (const auto& [podmenu, pozycje] : przegladanie)
    for (const auto& [pozycja, kod] : pozycje)
      okno.ustawPolecenie(S{"mPlace", podmenu, pozycja},
                          [kod = kod](int) { mPrzegladanieListPlacWgZadanegoKryterium(kod); });
  okno.ustawPolecenie(S{"mPlace", "Przeliczenie ub. wypadkowego wg miesiąca wypłaty"},
                      [](int) { mPrzeliczenieWypadkowegoClick(); });
  okno.ustawPolecenie(S{"mPracodawca", "Podstawowe informacje o firmie, płatniku składek"},
                      [](int) { mKonfiguracjaPlatnikaClick(); });
  okno.ustawPolecenie(S{"mPracodawca", "Konfiguracja składników wynagrodzenia w firmie"},
                      [](int) { mKonfiguracjaSkladnikowClick(); });
}
