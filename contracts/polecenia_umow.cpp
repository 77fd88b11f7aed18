/*
 * Binds the civil-contract menu items to commands that show modal forms over shared tables. A
 * command names the tables it needs in a Polecenie and hands it to wykonajPolecenie together with
 * the action that shows the form. The browse commands ask for a period first and pass it, with the
 * criterion's code, to the browse form through the program state of MKsiega(). Filters are set on
 * the global table objects, so commands that set them hold a ZdejmijFiltry, which lifts them once
 * the modal form has closed. podlaczPoleceniaUmow makes the connection between menu captions and
 * these functions.
 */
#include "contracts/polecenia_umow.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "app/xD_sData.h"
#include "contracts/lB_gList.h"
#include "contracts/przegladanie_umow.h"
#include "contracts/zK_gKilk.h"
#include "contracts/zU_gOpisy.h"
#include "contracts/zU_gUmow.h"
#include "contracts/zU_kUmow.h"
#include "contracts/zU_qUmow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "personnel/pracownicy.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"

namespace {

const char* const kBladTabeli = "Błąd w przygotowaniu tabeli \"Umowy Zlecenia\"";
const char* const kTekstP =
    "Baza  danych  (z informacjami o pracodawcy)  jest  niedostępna!    Powtórz za chwilę  ...";
const char* const kTekstB =
    "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz za chwilę  ...";
// Narrows the person table to those marked as contractors, for the commands that issue documents
// from the whole list. The two commands that pick one person by name pass an empty condition
// instead, so a person without this mark can be picked there.
const char* const kFiltrZleceniobiorcow = "WIDOCZNYUZ='X'";
const char* const kBladPrzegladania = "Błąd w przygotowaniu tabeli \"Przeglądanie umów\"";

// Lifts the filters of the person and contracts tables when the command ends, in every case.
struct ZdejmijFiltry {
  // Works on the global tables, so it must be declared before the command runs and live until it
  // returns. The destructor then covers the cancelled dialog, the normal end and an exception
  // alike; without it the next command would open these tables still narrowed.
  ~ZdejmijFiltry() {
    ustawFiltrGrupy(BazyLista->bBiorca, {});
    BazyUmowy->bUmowy.setFiltered(false);
    BazyUmowy->bUmowy.setFilter({});
  }
};

// The grid over the contracts table, with its tables opened (and the contracts table in its
// natural order) and closed again afterwards.
void pokazTabeleUmow(int tag, bool zBiorcami) {
  Polecenie p = Polecenie::zKomunikatem(kBladTabeli);
  p.tabele.push_back({&BazyLista->bDawca, kTekstP});
  if (zBiorcami) p.tabele.push_back({&BazyLista->bBiorca, kTekstB});
  BazyUmowy->bUmowy.setIndexName("");
  p.tabele.push_back({&BazyUmowy->bUmowy});
  wykonajPolecenie(p, [tag] {
    TUmowyZleceniaDzielo_Tabela f;
    f.Tag = tag;
    return f.showModal();
  });
}

// The period dialog preset to the working month; false when it is not confirmed or a date
// is wrong (said so).
bool wybierzOkres(core::Date& od, core::Date& do_) {
  TSzukaj_ZakresDaty zakres;
  const core::Date poczatek = MKsiega().okresRoboczy.firstDay();
  zakres.ustawDateOd(poczatek);
  // The preset covers the whole working month: for February 2024 it runs from the 1st to the 29th.
  zakres.ustawDateDo(ostatniDzienMiesiaca(poczatek));
  if (zakres.showModal() != ui::mrOk) return false;
  // The two dates are read in turn, so a wrong end date leaves od already overwritten. The caller
  // may use od and do_ only after a true result.
  try {
    od = zakres.podajDateOd();
    do_ = zakres.podajDateDo();
  } catch (const std::exception&) {
    ui::info("Błędna data okresu.");
    return false;
  }
  return true;
}

// The browse of the criterion with the period asked for; the criterion's table, when it has
// one, is open and stands on the chosen row.
int pokazPrzegladanie(int tag, const std::string& dopisek) {
  core::Date od, do_;
  if (!wybierzOkres(od, do_)) return ui::mrCancel;
  StanProgramu& s = MKsiega();
  // The form takes no arguments, so the criterion travels in the program state and has to be set
  // before the form is created. The text is the two dates followed by the addition;
  // kryteriumZParametru reads it back by position, ten characters for each date and the rest from
  // the 21st. The code goes separately, as a whole currency amount: criterion 12 is passed as 12
  // units.
  s.parametrOkna = od.toString() + do_.toString() + dopisek;
  s.wartoscPrzekazana = core::Currency::fromUnits(tag);
  TUmowyZleceniaDzielo_Przegladanie f;
  return f.showModal();
}

}  // namespace

void mPrzegladanieUmowWgZadanegoKryterium(int tag) {
  if (!MKsiega().czyFirmaOtwarta) return;
  // No table is listed, because these criteria need nothing but the period and the code.
  Polecenie p = Polecenie::zKomunikatem(kBladPrzegladania);
  wykonajPolecenie(p, [tag] { return pokazPrzegladanie(tag, {}); });
}

void wgZleceniobiorcyClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, {});
  Polecenie p = Polecenie::zKomunikatem(kTekstB);
  p.tabele = {{&BazyLista->bBiorca, kTekstB}};
  wykonajPolecenie(p, []() -> int {
    {
      // The picker stands in a block of its own so that it is destroyed before the period dialog
      // and the browse appear. The person table itself stays on the picked row, which is read just
      // below.
      TSzukaj_Pracownikow wybor;
      wybor.RadioGroup1Tag = 4;
      if (wybor.showModal() != ui::mrOk) return ui::mrCancel;
    }
    // Read only after the picker was confirmed. The number becomes the addition to the parameter,
    // so contractor 57 puts "57" at the 21st and 22nd characters.
    const long long nr = BazyLista->bBiorca.fieldByName("NrPracowni").asInteger();
    return pokazPrzegladanie(kryterium_umow::kZleceniobiorca, std::to_string(nr));
  });
}

void wgOpisuZleceniaClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const char* const tekst =
      "Baza  danych  (z podpowiedzią opisu zleceń)  jest  niedostępna!    Powtórz za chwilę  ...";
  Polecenie p = Polecenie::zKomunikatem(tekst);
  p.tabele = {{&BazyUmowy->bKodTresc, tekst}};
  wykonajPolecenie(p, []() -> int {
    {
      TOpisyDoUmowyZleceniaDzielo_Szukaj wybor;
      if (wybor.showModal() != ui::mrOk) return ui::mrCancel;
    }
    // The description code is trimmed because spelniaKryterium compares it for equality with the
    // trimmed KodUmTresc of the contract row.
    return pokazPrzegladanie(kryterium_umow::kOpis,
                             core::trim(BazyUmowy->bKodTresc.fieldByName("KodUmTresc").asString()));
  });
}

void wgKomorkiOrganizacyjnejClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const char* const tekst =
      "Baza  danych  (z podpowiedzią komórek organizacyjnych)  jest  niedostępna!    Powtórz za "
      "chwilę  ...";
  Polecenie p = Polecenie::zKomunikatem(tekst);
  p.tabele = {{&BazyLista->bKomorka, tekst}};
  wykonajPolecenie(p, []() -> int {
    {
      TKomorkaOrganizacyjna_Szukaj wybor;
      if (wybor.showModal() != ui::mrOk) return ui::mrCancel;
    }
    // The picked unit is not part of the parameter. It is available only from bKomorka, which
    // stays open on the chosen row while the browse runs inside this action.
    return pokazPrzegladanie(kryterium_umow::kKomorka, {});
  });
}

void mUmowyZlecenieClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, kFiltrZleceniobiorcow);
  pokazTabeleUmow(1, true);
}

void mWystawianieUmowWgListyClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, kFiltrZleceniobiorcow);
  Polecenie p = Polecenie::zKomunikatem(kBladTabeli);
  p.tabele = {{&BazyLista->bDawca, kTekstP}, {&BazyLista->bBiorca, kTekstB}};
  wykonajPolecenie(p, formularz<TTabela_Pracownikow_ListaDoUmowy>());
}

void mWystawianieUmowZlecenianaKilkuletnieClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, kFiltrZleceniobiorcow);
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Umowy kilku letnie\"");
  BazyUmowy->bKilkaLat.setIndexName("");
  p.tabele = {
      {&BazyLista->bDawca, kTekstP}, {&BazyLista->bBiorca, kTekstB}, {&BazyUmowy->bKilkaLat}};
  wykonajPolecenie(p, formularz<TUmowyZleceniaDzielo_TabelaKilkaLat>());
}

void mWystawianieUmowWgNazwiskaClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, {});
  // The person table stays open on the picked contractor while the grid shows their rows.
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Szukaj pracownika\"");
  p.tabele = {{&BazyLista->bDawca, kTekstP}, {&BazyLista->bBiorca, kTekstB}};
  wykonajPolecenie(p, []() -> int {
    int wynik = ui::mrCancel;
    {
      TSzukaj_Pracownikow wybor;
      wybor.RadioGroup1Tag = 4;
      wynik = wybor.showModal();
    }
    if (wynik != ui::mrOk) return wynik;
    db::Table& u = BazyUmowy->bUmowy;
    // The filter can be built only here, inside the action, since the contractor's number is known
    // once the picker has been confirmed. It is placed on the contracts table before the nested
    // command opens it.
    u.setFilter("NrPracowni=" +
                std::to_string(BazyLista->bBiorca.fieldByName("NrPracowni").asInteger()));
    u.setFiltered(true);
    u.setIndexName("");
    // A second command runs inside the first: the outer one keeps the payer and person tables
    // open, while this one adds the contracts table for the time of the grid. Its result is
    // returned as the result of the whole.
    Polecenie umowy = Polecenie::zKomunikatem(kBladTabeli);
    umowy.tabele = {{&u}};
    return wykonajPolecenie(umowy, [] {
      TUmowyZleceniaDzielo_Tabela f;
      f.Tag = 0;
      return f.showModal();
    });
  });
}

void mWystawianieRachunkowWgDatyClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  core::Date od, do_;
  // The period is asked for before any filter is touched, so cancelling leaves the tables as they
  // were.
  if (!wybierzOkres(od, do_)) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, kFiltrZleceniobiorcow);
  db::Table& u = BazyUmowy->bUmowy;
  // Both ends belong to the period, and it is the day the contract was made that counts, not the
  // bill or payout date.
  u.setFilter("(DATAUMOWY>=" + db::quoteDate(od) + ") and (DATAUMOWY<=" + db::quoteDate(do_) + ")");
  u.setFiltered(true);
  pokazTabeleUmow(1, true);
}

void mTrescUmowyClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Opisy zleceń\"");
  p.tabele = {{&BazyUmowy->bKodTresc,
               "Baza  danych  (z opisami zleceń do Umów Zlecenia, o Dzieło, ...)  jest  "
               "niedostępna!    Powtórz za chwilę  ..."}};
  wykonajPolecenie(p, formularz<TOpisyDoUmowyZleceniaDzielo_Tabela>());
}

void mKonfiguracjaUmowClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Konfiguracja programu\"");
  p.tabele = {{&BazyKsiega->bKonfig,
               "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna!    Powtórz za chwilę  "
               "..."}};
  p.edytowaneRekordy = {&BazyKsiega->bKonfig};
  wykonajPolecenie(p, formularz<TUmowyZleceniaDzielo_Konfiguracja>());
}

void podlaczPoleceniaUmow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie umów zlecenia, o dzieło, rachunków do umów, ..."},
                      [](int) { mUmowyZlecenieClick(); });
  okno.ustawPoleceniePrzycisku("SpeedButton54", [](int) { mUmowyZlecenieClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie umów, rachunków dla pojedynczego zleceniobiorcy"},
                      [](int) { mWystawianieUmowWgNazwiskaClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie rachunków do umów wystawionych w zadanym okresie"},
                      [](int) { mWystawianieRachunkowWgDatyClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie umów zlecenia na podstawie listy zleceniobiorców"},
                      [](int) { mWystawianieUmowWgListyClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie umów, ... na okresy dłuższe niż rok podatkowy"},
                      [](int) { mWystawianieUmowZlecenianaKilkuletnieClick(); });
  const S przegladanie{"mUmowy", "Przeglądanie umów, rachunków do umów wg zadanego kryterium"};
  // Builds the path of one item in the browse submenu by adding its caption to a copy of the
  // common path, so the common part stays unchanged for the next item.
  auto pozycja = [&przegladanie](const std::string& napis) {
    S s = przegladanie;
    s.push_back(napis);
    return s;
  };
  // The captions are parts of the menu path, so their uneven spacing has to stay exactly as in the
  // menu. The numbers are criterion codes. Codes 8, 9 and 11 are absent because their items first
  // need a contractor, a description or a unit to be picked, and are bound to their own commands
  // after the loop.
  const std::pair<const char*, int> kryteria[] = {{"data rachunku ( wg nazwiska )", 1},
                                                  {"data rachunku ( wg numeru )", 13},
                                                  {"data wypłaty ( wszystkie )", 12},
                                                  {"data wypłaty  ( gotówka )", 2},
                                                  {"data wypłaty   ( ROR )", 7},
                                                  {"umowy zlecenia", 3},
                                                  {"umowy o dzieło", 4},
                                                  {"umowy autorskie", 5},
                                                  {"umowy menedżerskie", 6},
                                                  {"umowy o pracę nakładczą", 10},
                                                  {"umowa ryczałtowa", 14},
                                                  {"dla zaznaczonych znakiem  #", 15},
                                                  {"umowy o dzieło z rachunkiem ", 16}};
  // The code is captured by value, since the command runs long after this loop and its variables
  // are gone.
  for (const auto& [napis, tag] : kryteria)
    okno.ustawPolecenie(pozycja(napis), [tag](int) { mPrzegladanieUmowWgZadanegoKryterium(tag); });
  okno.ustawPolecenie(pozycja("wg zleceniobiorcy"), [](int) { wgZleceniobiorcyClick(); });
  okno.ustawPolecenie(pozycja("wg opisu zlecenia"), [](int) { wgOpisuZleceniaClick(); });
  okno.ustawPolecenie(pozycja("wg komórki organizacyjnej"),
                      [](int) { wgKomorkiOrganizacyjnejClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Tabela z opisami zleceń do wystawianych umów"},
                      [](int) { mTrescUmowyClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Konfiguracja wystawiania umów  oraz list płac"},
                      [](int) { mKonfiguracjaUmowClick(); });
}
