/*
 * Runs the payroll menu commands from code to printed page. A code is looked up in a fixed table
 * of `PolecenieListy` rows; the row then steers the question, the picker, the where line, the
 * title, the form and the output. Steps pass data on through shared objects: the rows in
 * `bQueryPomoc`, captions in `parametrOkna`, the variant in `wartoscPrzekazana`. Summaries first
 * add the month's rows up into LP_POMOC.DBF and then query that file instead of the year table.
 * Contribution and pay-card codes are handed to their own dispatchers.
 */
#include "payroll_reports/lSqlMenu.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "data/ustawienia_wydruku.h"
#include "kits/postep_glowny.h"
#include "kits/strony_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "payroll/lD_dList.h"
#include "payroll/lL_dLisa.h"
#include "payroll/lL_dList.h"
#include "payroll/lL_wDoda.h"
#include "payroll_reports/lL_dPase.h"
#include "payroll_reports/lL_dPask.h"
#include "payroll_reports/polecenia_kartotek_plac.h"
#include "payroll_reports/skladki_plac.h"
#include "payroll_reports/zapytanie_pomocy.h"
#include "payroll_reports/zrzuty_plac.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

using W = WyborPolecenia;
using S = SumaPolecenia;
using O = WyjsciePolecenia;
using F = FormularzPolecenia;

const std::string kTytulLSqlMenu = "System zarządzania \"TOLMAR\"";
const std::string kBladSql = "Błąd otwarcia:  baza zapytań SQL!    Powtórz za chwilę ...";
const std::string kBladTabelLSqlMenu =
    "Błąd otwarcia:  lista płac, konfiguracja, informacje o firmie!    Powtórz za chwilę ...";
const std::string kBladPionowej = "Błąd wydruku:  \"Lista płac\"!  Spróbuj ponownie ...";
const std::string kBladPoziomej = "Błąd wydruku  \"Lista płac\"!  Spróbuj ponownie ...";
const std::string kBladDodatkowej = "Błąd wydruku  \"Dodatkowa lista\"!  Spróbuj ponownie ...";
const std::string kBladPaskow = "Błąd wydruku:  \"Paski wynagrodzeń\"!  Spróbuj ponownie ...";
const std::string kBladPomocy =
    "Błąd w przygotowaniu pomocniczej bazy  LP_POMOC.DBF!  Spróbuj ponownie ...";

// The table of commands: code, kind of list, choice, summing, output, form, variant.
const std::vector<PolecenieListy>& polecenia() {
  // Built on the first call and not changed afterwards, which `polecenieListy` relies on: it hands
  // out pointers to the elements. Adding rows later could move them and leave such pointers
  // dangling.
  static const std::vector<PolecenieListy> t = [] {
    std::vector<PolecenieListy> v = {
        {11, "LP", W::Brak, S::Brak, O::Wydruk, F::Lista, 0},
        {12, "LP", W::Komorka, S::Brak, O::Wydruk, F::Lista, 0},
        {13, "LP", W::Pracownik, S::Brak, O::Wydruk, F::Lista, 0},
        {16, "LP", W::Stanowisko, S::Brak, O::Wydruk, F::Lista, 0},
        {18, "LP", W::ZakresDat, S::Brak, O::Wydruk, F::Lista, 0},
        {14, "LP", W::Brak, S::Calosc, O::Wydruk, F::Lista, 1},
        {15, "LP", W::Brak, S::Komorka, O::Wydruk, F::Lista, 2},
        {17, "LP", W::Brak, S::Stanowisko, O::Wydruk, F::Lista, 3},
        {111, "LP", W::Brak, S::Brak, O::Obrazy, F::Lista, 0},
        {112, "LP", W::Komorka, S::Brak, O::Obrazy, F::Lista, 0},
        {116, "LP", W::Stanowisko, S::Brak, O::Obrazy, F::Lista, 0},
        {131, "LP", W::Brak, S::Brak, O::Arkusz, F::Lista, 0},
        {127, "LR", W::Brak, S::Brak, O::Wydruk, F::Dodatkowa, 3, true},
    };
    // The additional, special and lump-sum lists share one pattern of codes.
    struct Rodzaj {
      // One kind of additional list with its codes. Zero in `wgNumerow` means the kind has no
      // summaries, and `wgKomorek` is then not read either.
      const char* typ;
      int wszystkie, jedna, wgNumerow, wgKomorek, arkusz;
    };
    // LD, for instance, yields 21 and 22 for print, 121 and 122 for pictures, 132 for the
    // spreadsheet and 27 and 28 for the summaries. LR yields 25, 26, 125, 126 and 134 only. New
    // codes must stay clear of the fixed rows above, such as 127, because the lookup takes the
    // first match.
    for (const Rodzaj& r : {Rodzaj{"LD", 21, 22, 27, 28, 132}, Rodzaj{"LS", 23, 24, 29, 30, 133},
                            Rodzaj{"LR", 25, 26, 0, 0, 134}}) {
      v.push_back({r.wszystkie, r.typ, W::Brak, S::Brak, O::Wydruk, F::Dodatkowa, 3});
      v.push_back({r.jedna, r.typ, W::NumerListy, S::Brak, O::Wydruk, F::Dodatkowa, 3});
      v.push_back({r.wszystkie + 100, r.typ, W::Brak, S::Brak, O::Obrazy, F::Dodatkowa, 3});
      v.push_back({r.jedna + 100, r.typ, W::NumerListy, S::Brak, O::Obrazy, F::Dodatkowa, 3});
      v.push_back({r.arkusz, r.typ, W::Brak, S::Brak, O::Arkusz, F::Dodatkowa, 3});
      if (r.wgNumerow) {
        v.push_back({r.wgNumerow, r.typ, W::Brak, S::NumerListy, O::Wydruk, F::Dodatkowa, 0});
        v.push_back({r.wgKomorek, r.typ, W::Brak, S::Komorka, O::Wydruk, F::Dodatkowa, 1});
      }
    }
    // The payslips: each print command, its twin with the address (code + 100) and its
    // page pictures (code + 150); a single person and the payout range only for print.
    struct Pasek {
      // Code of the plain print command; the codes of the twins are derived from it.
      int kod;
      const char* typ;
      WyborPolecenia wybor;
      int wariant;
    };
    // Code 51 becomes 51, 151 and 201. Code 53 stops after 53 and 153, and 59 has no twin. The
    // highest code made here is 208, within the 255 that the dispatcher accepts.
    for (const Pasek& k : {Pasek{51, "LP", W::Brak, 51}, Pasek{52, "LP", W::Komorka, 51},
                           Pasek{53, "LP", W::Pracownik, 51}, Pasek{59, "LP", W::ZakresDat, 51},
                           Pasek{54, "LD", W::Brak, 54}, Pasek{55, "LD", W::NumerListy, 54},
                           Pasek{56, "LS", W::Brak, 54}, Pasek{57, "LS", W::NumerListy, 54},
                           Pasek{58, "UM", W::Brak, 58}}) {
      v.push_back({k.kod, k.typ, k.wybor, S::Brak, O::Wydruk, F::Pasek, k.wariant});
      if (k.kod == 59) continue;
      v.push_back({k.kod + 100, k.typ, k.wybor, S::Brak, O::Wydruk, F::PasekAdres, k.wariant});
      if (k.kod == 53) continue;
      v.push_back({k.kod + 150, k.typ, k.wybor, S::Brak, O::Obrazy, F::Pasek, k.wariant});
    }
    return v;
  }();
  return t;
}

// True for both payslip forms, whatever the output, so picture commands count as payslips too.
bool pasek(const PolecenieListy& p) {
  return p.formularz == F::Pasek || p.formularz == F::PasekAdres;
}

// The code of the basic-list print command whose texts a picture or dump command shares.
int kodWydruku(int kod) {
  // 131 shares the texts of 11, and 101 to 119 lose their hundred: 112 becomes 12, 116 becomes 16.
  // Other codes come back unchanged. It suits only the "LP" lists, so callers sort out payslips,
  // summaries and additional lists first.
  return kod == 131 ? 11 : kod > 100 && kod < 120 ? kod - 100 : kod;
}

// The singular form opens a title and is capitalised; the plural follows "Wszystkie" and is not. A
// kind other than LD or LS gets the lump-sum word.
std::string slowoRodzaju(const std::string& typ, bool jedna) {
  if (typ == "LD") return jedna ? "Dodatkowa" : "dodatkowe";
  if (typ == "LS") return jedna ? "Specjalna" : "specjalne";
  return jedna ? "Zryczałtowana" : "zryczałtowane";
}

// Texts up to the limit pass unchanged and longer ones keep their left part. It is applied to what
// goes into `parametrOkna` and to picture paths, while the query is given the full path.
std::string przytnij(std::string t) {
  if (t.size() > kDlugoscKrotkiegoTekstu) t = core::left(t, kDlugoscKrotkiegoTekstu);
  return t;
}

// The amounts the summaries add: the basic list's items and the additional lists' own.
const std::vector<std::string>& polaSumy(bool podstawowa) {
  // These names are looked up in both the year table and the work table, so a field added here
  // must exist in both or the summing throws.
  static const std::vector<std::string> lp = [] {
    std::vector<std::string> v = {"LpKoszty", "LpUlga"};
    // Builds numbered field names with three digits: 1 gives "Lista001M4" and 12 gives
    // "Lista012M4". The padding holds for numbers below 100.
    auto seria = [&v](const char* g, int od, int doIlu) {
      for (int i = od; i <= doIlu; ++i)
        v.push_back(g + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "M4");
    };
    seria("Lista", 1, 12);
    seria("Ubezp", 1, 3);
    seria("Rozne", 1, 14);
    seria("Potro", 1, 5);
    for (const char* p : {"Wypla001M4", "Wypla002M4", "PlatEmeryt", "PlatRentow", "PlatWypadk",
                          "PlatFunPra", "PlatFunGSP"})
      v.push_back(p);
    return v;
  }();
  static const std::vector<std::string> ld = {
      "LpKoszty",   "LpUlga",     "Dodat001M4", "Dodat001M9", "Ubezp001M4", "Ubezp002M4",
      "Ubezp003M4", "Rozne002M4", "Rozne007M4", "Rozne008M4", "Potro001M4", "Potro002M4",
      "Potro003M4", "Potro004M4", "Wypla001M4", "Wypla002M4", "PlatEmeryt", "PlatRentow",
      "PlatWypadk", "PlatFunPra", "PlatFunGSP"};
  return podstawowa ? lp : ld;
}

// What the user chose in a run.
struct Wybrane {
  // `klucz` holds a unit code, a position code or a list number, `numer` a person, and `od` and
  // `do_` the payout range. Only the fields of the command's own choice are filled; the others
  // keep their defaults.
  std::string klucz;
  long long numer = 0;
  core::Date od, do_;
};

// Closes a picker's table and takes its filter off again, whatever happens.
struct TabelaWyboru {
  db::Table& t;
  // The close is shielded because an exception leaving a destructor would end the program. The
  // filter is taken off after it even when closing failed, so the next user of the shared table
  // does not inherit a narrowed view.
  ~TabelaWyboru() {
    try {
      t.close();
    } catch (...) {
      // Sound fallback: closing after a failure; the first failure is the one the user read.
    }
    t.setFiltered(false);
    t.setFilter("");
  }
};

// Unit or position picker over its table: the chosen code, nothing when cancelled or failed.
template <class Picker>
std::optional<std::string> wybierzKod(db::Table& t, const char* pole, const std::string& bladOtw,
                                      const std::string& bladCreate) {
  // Declared before the open, so a failed open is cleaned up too. The picker is created later and
  // therefore destroyed first, while its table is still open.
  TabelaWyboru zamknij{t};
  try {
    t.open();
  } catch (const std::exception&) {
    ui::info(bladOtw);
    return std::nullopt;
  }
  try {
    Picker wybor;
    // OK on an empty table counts as a cancel, since there is no row to take a code from.
    if (wybor.showModal() != ui::mrOk || t.isEmpty()) return std::nullopt;
    // The code is read from the row the picker left current. The string is made before the guard
    // closes the table.
    return core::trim(t.fieldByName(pole).asString());
  } catch (const std::exception&) {
    ui::info(bladCreate);
    return std::nullopt;
  }
}

// Fills the part of `w` that the command's choice needs. False means that the user cancelled or
// that a failure was already reported, so the caller stops without a message of its own. A list
// number is not asked for here: the caller has it by then, and that choice falls to the default
// branch with the commands that need none.
bool wybierz(const PolecenieListy& p, Wybrane& w) {
  TBazyLista& bl = *BazyLista;
  const bool paski = pasek(p);
  switch (p.wybor) {
    case W::Komorka: {
      auto k = wybierzKod<TKomorkaOrganizacyjna_Szukaj>(
          bl.bKomorka, "KodKomorka",
          paski ? "Błąd otwarcia:  komórki organizacyjne !   Powtórz za chwilę  ..."
                : "Błąd otwarcia:  komórki organizacyjne !   Powtórz za chwilę ...",
          paski ? "Błąd tabeli:  komórki organizacyjne !   Powtórz za chwilę ..."
                : "Błąd create:  komórki organizacyjne !");
      if (!k) return false;
      w.klucz = *k;
      return true;
    }
    case W::Stanowisko: {
      auto k = wybierzKod<TStanowiskaWFirmie_Szukaj>(
          bl.bStanowisko, "Kod_Stanow",
          "Błąd otwarcia:  stanowiska w firmie !   Powtórz za chwilę  ...",
          "Błąd create:  stanowiska w firmie !");
      if (!k) return false;
      w.klucz = *k;
      return true;
    }
    case W::Pracownik: {
      db::Table& b = bl.bBiorca;
      TabelaWyboru zamknij{b};
      try {
        // The table may still be open from elsewhere. It is closed first so that it reopens with
        // the filter that limits the people offered.
        if (b.active()) b.close();
        b.setFilter("WIDOCZNYLP='X'");
        b.setFiltered(true);
        b.open();
      } catch (const std::exception& e) {
        ui::showFailure(e, "Błąd otwarcia:  pracownicy !   Powtórz za chwilę  ...");
        return false;
      }
      try {
        TSzukaj_Pracownikow wybor;
        wybor.RadioGroup1Tag = 3;
        if (wybor.showModal() != ui::mrOk || b.isEmpty()) return false;
        // Unlike units and positions, a person is kept as a number, and is bound to the query as
        // one.
        w.numer = b.fieldByName("NrPracowni").asInteger();
        return true;
      } catch (const std::exception& e) {
        ui::showFailure(e, paski ? "Błąd tabeli:  pracownicy !   Powtórz za chwilę ..."
                                 : "Błąd create:  pracownicy !");
        return false;
      }
    }
    case W::ZakresDat: {
      const StanProgramu& s = MKsiega();
      try {
        TSzukaj_ZakresDaty zakres;
        zakres.ustawDateOd(s.okresRoboczy.firstDay());
        // The range offered is the whole working month; for February 2024 that is the 1st to the
        // 29th. The user may change both ends before they are read back.
        zakres.ustawDateDo(ostatniDzienMiesiaca(zakres.podajDateOd()));
        if (zakres.showModal() != ui::mrOk) return false;
        w.od = zakres.podajDateOd();
        w.do_ = zakres.podajDateDo();
        return true;
      } catch (const std::exception& e) {
        ui::showFailure(e, "Błąd tabeli:  zakres dat !   Powtórz za chwilę ...");
        return false;
      }
    }
    default:
      return true;
  }
}

// LP_POMOC.DBF made afresh and filled from the year table; false after the message of the
// stage that failed, so that no incomplete summary is printed.
bool przygotujPodsumowanie(const PolecenieListy& p, const std::string& folder,
                           PostepGlowny& postep) {
  const StanProgramu& s = MKsiega();
  db::Table& pomoc = BazyLista->bBazaPomoc;
  try {
    // The shared work table has to be closed before it is given a folder and name and its file is
    // created again. The new table matters, because the summing adds to whatever rows it finds.
    if (pomoc.active()) pomoc.close();
    pomoc.setFolder(folder);
    pomoc.setTableName("LP_POMOC.DBF");
    utworzListePlac(pomoc, "LP_POMOC.DBF");
    pomoc.setIndexName("INrIndeks");
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladPomocy);
    return false;
  }
  // Lives to the end of the function, so the table stays open through the summing and is let go
  // before the caller queries the same file.
  std::optional<OtwartaTabela> praca;
  try {
    praca.emplace(pomoc, Dostep::Wylaczny);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  LP_POMOC.DBF  Powtórz za chwilę  ...");
    return false;
  }
  // Points the shared source at the work table for now; the caller switches it to the query once
  // that is set up.
  BazyLista->dsBazaPomoc.dataSet = &pomoc;
  postep.krok();
  const std::string plik = "LpMc" + s.okresRoboczy.yearText() + ".dbf";
  try {
    // The year table, LpMc2024.dbf for 2024, is opened through a local object that lasts only for
    // the summing. A failure to open it and a failure while adding both end in the message below.
    db::Table rok;
    rok.setFolder(folder);
    rok.setTableName(plik);
    rok.open();
    sumujListyMiesiaca(p, rok, pomoc, s.okresRoboczy);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + plik + "  Powtórz za chwilę  ...");
    return false;
  }
  postep.krok();
  return true;
}

}  // namespace

std::string pytanieBrakuDanychPlatnika(db::DataSet& dawca) {
  std::string brak;
  // A field holding only spaces counts as missing. With NIP and the short name blank the list
  // reads "NIP, nazwy skróconej"; with nothing missing the result is empty and the caller asks
  // nothing.
  for (auto [pole, nazwa] : {std::pair{"DawcaNIP", "NIP"},
                             {"DawcaREGON", "REGON"},
                             {"NazwaSkrot", "nazwy skróconej"}})
    if (core::trim(dawca.fieldByName(pole).asString()).empty())
      brak += (brak.empty() ? "" : ", ") + std::string(nazwa);
  if (brak.empty()) return {};
  return "Na paskach nie będzie danych płatnika składek: brak  " + brak +
         ".\nWpisz je w  Pracodawca → \"Podstawowe informacje o firmie, płatniku składek\".\n"
         "Czy mimo to wydrukować paski ?";
}

const PolecenieListy* polecenieListy(int kod) {
  // The pointer refers to the static table, so it stays valid and the caller does not own it.
  for (const PolecenieListy& p : polecenia())
    if (p.kod == kod) return &p;
  return nullptr;
}

std::string pytaniePolecenia(const PolecenieListy& p, const std::string& C,
                             const std::string& rok) {
  // The order of the tests matters. The whole-year command and some summaries also use the
  // additional-list form, so both must be recognised before the test on the form, or they would
  // get the question about a month's lists.
  if (pasek(p)) return "Czy wydrukować \"Paski pracownicze\" za miesiąc  " + C + "  ?";
  if (p.calyRok)
    return "Czy wydrukować wszystkie \"Zryczałtowane listy płac\" za rok  " + rok + " ?";
  if (p.suma != S::Brak)
    return std::string("Czy wydrukować podsumowanie \"") +
           (p.typ == "LP" ? "Listy płac" : "Dodatkowych list płac") +
           "\" zgodnie z wybranym kryterium\rza miesiąc  " + C + "  ?";
  if (p.formularz == F::Dodatkowa)
    return p.wybor == W::NumerListy
               ? "Czy wydrukować pojedynczą \"Dodatkową listę płac\"\rza miesiąc  " + C + "  ?"
               : "Czy wydrukować wszystkie \"Dodatkowe listy płac\"\rza miesiąc  " + C + "  ?";
  // Has to come before the switch, where `kodWydruku` would turn 131 into 11 and give it the print
  // question.
  if (p.kod == 131)
    return "Czy wykonać zrzut do arkusza Excel \"Listę płac\" wg daty wypłaty za miesiąc  " + C +
           " ?";
  switch (kodWydruku(p.kod)) {
    case 12:
      return "Czy wydrukować \"Listę płac\" dla wybranej komórki organizacyjnej za miesiąc  " + C +
             " ?";
    case 13:
      return "Czy wydrukować \"Listy płac\" dla pojedynczego pracownika za miesiąc  " + C + " ?";
    case 16:
      return "Czy wydrukować \"Listę płac\" dla wybranego stanowiska w firmie za miesiąc  " + C +
             " ?";
    case 18:
      return "Czy wydrukować \"Listę płac\" wg daty wypłaty za miesiąc  " + C + " ?";
    default:
      return "Czy wydrukować \"Listę płac\" za miesiąc  " + C + "  ?";
  }
}

std::string tytulPolecenia(const PolecenieListy& p, const std::string& C, const std::string& rok,
                           const std::string& klucz, const std::string& od,
                           const std::string& do_) {
  // Payslips carry the month caption alone. The later tests follow the same order as in
  // `pytaniePolecenia`, for the same reason. Here 131 needs no case of its own, because it shares
  // the title of code 11.
  if (pasek(p)) return C;
  if (p.calyRok) return "\"Zryczałtowane listy płac\"  za rok  " + rok + ".";
  if (p.suma != S::Brak) {
    if (p.typ == "LP")
      return "Podsumowanie \"Podstawowej listy płac\" dla wszystkich pracowników za miesiąc " + C +
             ".";
    return "Podsumowanie " + std::string(p.typ == "LD" ? "Dodatkowej" : "Specjalnej") +
           " Listy Płac wg \"" +
           (p.suma == S::NumerListy ? "numeru listy" : "komórki organizacyjnej") +
           "\" za miesiąc " + C;
  }
  if (p.formularz == F::Dodatkowa)
    return p.wybor == W::NumerListy
               ? slowoRodzaju(p.typ, true) + " Lista Płac numer " + klucz + " za miesiąc " + C
               : "Wszystkie " + slowoRodzaju(p.typ, false) + " Listy Płac za " + C;
  switch (kodWydruku(p.kod)) {
    case 12:
      return "LISTA PŁAC za " + C + " dla komórki organizacyjnej " + klucz + ".";
    case 13:
      return "LISTA PŁAC za " + C + ".";
    case 16:
      return "LISTA PŁAC za " + C + " dla stanowiska w firmie " + klucz + ".";
    case 18:
      return "LISTA PŁAC za " + C + " dla wypłaty w dniach od " + od + " do " + do_ + ".";
    default:
      return "LISTA PŁAC za " + C;
  }
}

std::string warunekPolecenia(const PolecenieListy& p, core::Period okres) {
  // A summary reads LP_POMOC.DBF, whose rows were already picked by kind, year and month, so it
  // needs no condition.
  if (p.suma != S::Brak) return {};
  const std::string rok = okres.yearText();
  // The bills of the contracts table are taken whatever their kind.
  std::string w = p.typ == "UM" ? "where (LpRok=" + db::quote(rok) + ")"
                                : "where (LpTypListy=" + db::quote(p.typ) +
                                      ") and (LpRok=" + db::quote(rok) + ")";
  // Leaves before the month is added, which is what widens code 127 to the year.
  if (p.calyRok) return w;
  w += " and (LpMiesiac=" + db::quote(okres.monthText()) + ")";
  switch (p.wybor) {
    // The caller binds values by position, not by name. Each choice therefore has one placeholder
    // at index 0, except the date range, where the start must stay at 0 and the end at 1.
    case W::Komorka:
      return w + " and (KomorkaOrg=:cNazwiskoImie)";
    case W::Stanowisko:
      return w + " and (Kod_Stanow=:cNazwiskoImie)";
    case W::Pracownik:
      return w + " and (NrPracowni=:nPracownika)";
    case W::ZakresDat:
      return w +
             " and (DataWypla>=:Szukaj_ZakresDaty.FromDate) and "
             "(DataWypla<=:Szukaj_ZakresDaty.ToDate)";
    case W::NumerListy:
      return w + " and (LPNRSYSTEM=:nrListy)";
    default:
      return w;
  }
}

std::string nazwaObrazuPolecenia(const PolecenieListy& p, core::Period okres,
                                 const std::string& klucz, int strona, const std::string& data) {
  const std::string nr = std::to_string(strona);
  // The key comes from table data or a dialog and may hold characters that a file name cannot,
  // hence the cleaned copy.
  const std::string bezpieczny = usunZnakiPliku(klucz);
  if (pasek(p)) {
    // The first page of all LP payslips is named "PLP_1_" and the date, and that of the contract
    // bills "PUM_1_" and the date. A chosen unit code or list number goes between prefix and page
    // number.
    const std::string przedrostek = p.typ == "UM" ? "PUM_" : "P" + p.typ + "_";
    return przedrostek + (p.wybor == W::Brak ? std::string() : bezpieczny + "_") + nr + "_" + data;
  }
  // For the basic list a chosen key stands at the very end, straight after the date.
  if (p.typ == "LP")
    return "LP_" + okres.monthText() + "_" + okres.yearText() + "_" + nr + "_" + data +
           (p.wybor == W::Brak ? std::string() : bezpieczny);
  // A single list puts its number next to the kind: page 2 of LR list 005 starts with "LR005_2_".
  // Without a number it is "LR_2_".
  if (p.wybor == W::NumerListy) return p.typ + bezpieczny + "_" + nr + "_" + data;
  return p.typ + "_" + nr + "_" + data;
}

// Walks the year table once and, for each matching row, finds or creates the work row of its key
// and adds the amounts to it. Two rows of unit A with `LpKoszty` 100 and 150 leave one row with
// 250; a row of unit B starts a second one. The work table should be empty at the start, since
// rows already there are added to. A month without matching rows leaves it unchanged.
void sumujListyMiesiaca(const PolecenieListy& p, db::DataSet& rokTabela, db::Table& pomoc,
                        core::Period okres) {
  const std::string rok = okres.yearText(), miesiac = okres.monthText();
  const bool podstawowa = p.typ == "LP";
  // A null key means one grand total, so the work table gets a single row.
  const char* klucz = p.suma == S::Komorka      ? "KomorkaOrg"
                      : p.suma == S::Stanowisko ? "Kod_Stanow"
                      : p.suma == S::NumerListy ? "LpNrSystem"
                                                : nullptr;
  db::DataSet& z = rokTabela;
  for (z.first(); !z.eof(); z.next()) {
    if (core::trim(z.fieldByName("LpTypListy").asString()) != p.typ ||
        z.fieldByName("LpRok").asString() != rok ||
        z.fieldByName("LpMiesiac").asString() != miesiac)
      continue;
    // Without a key the single row exists as soon as the table is not empty. With one, the key
    // text is searched for exactly as it is written to a new row below, so later rows of the same
    // key find it.
    bool jest;
    if (!klucz) {
      jest = !pomoc.isEmpty();
      if (jest) pomoc.first();
    } else {
      jest = pomoc.locate(klucz, {db::Value(z.fieldByName(klucz).asString())});
    }
    try {
      if (jest) {
        pomoc.edit();
      } else {
        pomoc.append();
        pomoc.fieldByName("LpTypListy").setAsString(p.typ);
        // A basic summary row gets a made-up index of year, month and "000"; the others take the
        // index of the first source row met for their key.
        pomoc.fieldByName("LpNrIndeks")
            .setAsString(podstawowa ? rok + miesiac + "000"
                                    : z.fieldByName("LpNrIndeks").asString());
        pomoc.fieldByName("LpRok").setAsString(rok);
        pomoc.fieldByName("LpMiesiac").setAsString(miesiac);
        if (klucz) pomoc.fieldByName(klucz).setAsString(z.fieldByName(klucz).asString());
        if (p.suma == S::NumerListy)
          pomoc.fieldByName("LpNrReczny").setAsString(z.fieldByName("LpNrReczny").asString());
      }
      // Overwritten by each source row, so the summary shows the payout date of the last row read
      // for the key.
      pomoc.fieldByName("DataWypla").setAsDate(z.fieldByName("DataWypla").asDate());
      for (const std::string& pole : polaSumy(podstawowa)) {
        db::Field& f = pomoc.fieldByName(pole);
        f.setAsCurrency(f.asCurrency() + z.fieldByName(pole).asCurrency());
      }
      pomoc.post();
    } catch (...) {
      // Drops the half-made edit so that the shared table is not left in edit or insert state,
      // then passes the failure on to the caller, who reports it.
      if (pomoc.state() != db::DataSetState::Browse) pomoc.cancel();
      throw;
    }
  }
}

void mWydrukZapytaniaSqlDoListPlac(int tag) {
  if (!MKsiega().czyFirmaOtwarta) return;
  wykonajPolecenieSqlMenu(tag);
}

// Carries one command from question to output. Leaving early is normal: a cancel returns silently,
// a failure returns after its message, and the guards undo what was opened by then.
void wykonajPolecenieSqlMenu(int kod) {
  // Static, because the dialogs let the user reach the menu again while a run is in progress. Each
  // guard below clears it on leaving, including by an exception; otherwise one failed run would
  // block the commands until the program is restarted.
  static bool trwa = false;
  if (trwa || kod < 0 || kod > 255) return;
  // Contribution codes are tested first, so a code known both here and in the table would go to
  // the contribution dispatcher.
  if (poleceniePlacSkladek(kod)) {
    struct Trwa {
      bool& t;
      ~Trwa() { t = false; }
    } trwaGuard{trwa};
    trwa = true;
    wykonajPolecenieSkladek(kod);
    return;
  }
  const PolecenieListy* p = polecenieListy(kod);
  // The pay information by year, the yearly pay cards and the pay analyses.
  const bool kartoteki = czyPolecenieKartotek(kod);
  if (!p && !kartoteki) return;
  StanProgramu& s = MKsiega();
  TBazyLista& bl = *BazyLista;
  struct Trwa {
    bool& t;
    ~Trwa() { t = false; }
  } trwaGuard{trwa};
  trwa = true;
  if (kartoteki) {
    wykonajPolecenieKartotek(kod);
    return;
  }
  const std::string rok = s.okresRoboczy.yearText();
  const std::string C = nazwaMiesiaca(2, s.okresRoboczy);
  if (ui::ask(pytaniePolecenia(*p, C, rok), ui::mrYes, kTytulLSqlMenu) != ui::mrYes) return;
  // The variant reaches the form through the program state, since none of the report constructors
  // below receives it. It must be set before they run.
  s.wartoscPrzekazana = core::Currency::fromUnits(p->wariant);
  Wybrane w;
  const bool paski = pasek(*p);
  // The selection that runs: a cancelled list number prints the payslips of every list of
  // the kind.
  PolecenieListy wg = *p;
  // The dialog leaves its choice in `parametrOkna`, the first three characters being the list
  // number. It must be copied now, because the path and then the title overwrite that field. On
  // cancel only the payslips go on.
  if (p->wybor == W::NumerListy) {
    TWybor_Dodatkowej_ListyPlac dialog;
    dialog.pokazNazwe(false);
    if (dialog.showModal() == ui::mrOk)
      w.klucz = s.parametrOkna.substr(0, 3);
    else if (paski)
      wg.wybor = W::Brak;
    else
      return;
  }
  const bool podstawowa = p->typ == "LP";
  PostepGlowny postep(paski ? 3 : p->suma != S::Brak ? 5 : podstawowa ? 4 : 3);
  postep.krok();
  const std::string folder = dodajUkosnik(bl.bListaPlac.folder());
  // Uses `wg`, not `*p`, because the choice may just have been widened to all lists.
  if (!wybierz(wg, w)) return;

  db::Query& q = bl.bQueryPomoc;
  // Declared ahead of the opened tables and the report, so it is destroyed after them and the
  // query outlasts the report that reads it.
  const ZamknijZapytaniePomocy zamknijZapytanie{q};
  // In 2024 the contract bills come from UMMC2024.DBF and the other kinds from LPMC2024.DBF. A
  // summary replaces this path with that of the work table.
  std::string sciezka = folder + (p->typ == "UM" ? "UMMC" : "LPMC") + rok + ".DBF";
  if (p->suma != S::Brak) {
    if (!przygotujPodsumowanie(*p, folder, postep)) return;
    sciezka = folder + "LP_POMOC.DBF";
  }
  s.parametrOkna = przytnij(sciezka);
  try {
    if (q.active()) q.close();
    q.clearSql();
    q.addSql(db::selectAllFrom(sciezka));
    const std::string warunek = warunekPolecenia(wg, s.okresRoboczy);
    if (!warunek.empty()) q.addSql(warunek);
    // Must match the placeholders that `warunekPolecenia` wrote for the same `wg`. With no choice
    // the query has no parameter, and binding one would not fit it.
    switch (wg.wybor) {
      case W::Komorka:
      case W::Stanowisko:
      case W::NumerListy:
        q.setParam(0, db::Value(w.klucz));
        break;
      case W::Pracownik:
        q.setParam(0, db::Value(w.numer));
        break;
      case W::ZakresDat:
        q.setParam(0, db::Value(w.od));
        q.setParam(1, db::Value(w.do_));
        break;
      default:
        break;
    }
    bl.dsBazaPomoc.dataSet = &q;
    // Built from `*p` although the rows follow `wg`. The two differ only for payslips with a
    // cancelled list number, and a payslip title is the month alone.
    s.parametrOkna =
        przytnij(tytulPolecenia(*p, C, rok, w.klucz, w.od.toString(), w.do_.toString()));
    q.prepare();
    q.open();
  } catch (const std::exception& e) {
    ui::showFailure(e, paski || (podstawowa && p->suma == S::Brak) ? kBladSql : kBladTabelLSqlMenu);
    return;
  }
  postep.krok();
  // Held in optionals outside the try block, so both tables stay open until the run ends. The
  // payer table is put on its first row, the one that the payslip question checks.
  std::optional<OtwartaTabela> konfig, dawca;
  try {
    konfig.emplace(BazyKsiega->bKonfig);
    dawca.emplace(bl.bDawca);
    (*dawca)->first();
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladTabelLSqlMenu);
    return;
  }
  // The spreadsheet commands need no form or printer settings. They end here, with the query and
  // both tables still open during the dump.
  if (p->wyjscie == O::Arkusz) {
    zrzucWynagrodzeniaDoExcela();
    return;
  }
  if (paski) {
    // Any answer but yes ends the run. The check covers payslips saved as pictures as well.
    const std::string brak = pytanieBrakuDanychPlatnika(**dawca);
    if (!brak.empty() && ui::ask(brak, ui::mrNo, kTytulLSqlMenu) != ui::mrYes) return;
  }
  bool pozioma = false;
  if (p->formularz == F::Lista) {
    try {
      // Only the basic list has two layouts. The landscape one is taken when the setting, without
      // spaces, is exactly "L"; an empty value gives portrait.
      pozioma = core::trim((*konfig)->fieldByName("Wydruk_A4L").asString()) == "L";
    } catch (const std::exception& e) {
      ui::showFailure(e, kBladTabelLSqlMenu);
      return;
    }
  }
  // Chosen before the form is built, because a failure while building, saving or printing is
  // reported with the same text.
  const std::string blad = paski ? kBladPaskow
                           : p->formularz == F::Dodatkowa
                               ? (p->suma != S::Brak ? kBladDodatkowej : kBladPoziomej)
                           : pozioma ? kBladPoziomej
                                     : kBladPionowej;
  // The payslips with the address read every person.
  std::optional<OtwartaTabela> biorcy;
  if (p->formularz == F::PasekAdres) {
    try {
      biorcy.emplace(bl.bBiorca);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  " + bl.bBiorca.tableName());
      return;
    }
  }
  try {
    // Only one of the three owners is filled, and `raport` merely points to the report inside it.
    // The owners therefore have to stay in scope until saving or printing is done.
    std::unique_ptr<TWydruk_ListyPlac> lista;
    std::unique_ptr<TWydruk_Dodatkowej_ListyPlac> dodatkowa;
    std::unique_ptr<TWydruk_PaskowPracowniczych> pasekPlac;
    rep::Report* raport = nullptr;
    if (p->formularz == F::PasekAdres) {
      pasekPlac = std::make_unique<TWydruk_PaskowPracowniczychAdres>(q, **dawca, **biorcy);
      raport = &pasekPlac->QuickRep1;
    } else if (p->formularz == F::Pasek) {
      pasekPlac = std::make_unique<TWydruk_PaskowPracowniczych>(q, **dawca);
      raport = &pasekPlac->QuickRep1;
    } else if (p->formularz == F::Dodatkowa) {
      dodatkowa = std::make_unique<TWydruk_Dodatkowej_ListyPlac>(q, **konfig, **dawca);
      raport = &dodatkowa->QuickRep1;
    } else {
      if (pozioma)
        lista = std::make_unique<TWydruk_ListyPlac_Landscape>(q, **konfig, **dawca);
      else
        lista = std::make_unique<TWydruk_ListyPlac>(q, **konfig, **dawca);
      raport = &lista->QuickRep1;
    }
    postep.krok();
    if (p->wyjscie == O::Obrazy) {
      // The target folder comes from the `PATH4` setting. The function passed on is given a page
      // number and a date and returns that page's full path, cut to the short-text limit.
      const std::string eksport = folderEksportu((*konfig)->fieldByName("PATH4").asString());
      zapiszStronyWydruku(
          *raport,
          [&](int strona, const std::string& data) {
            return przytnij(eksport +
                            nazwaObrazuPolecenia(*p, s.okresRoboczy, w.klucz, strona, data));
          },
          paski ? "Paski pracownicze za \"" + C + "\" zostały zapisane w pliku:"
                : "Lista płac za \"" + C + "\" została zapisana w pliku:",
          blad);
      return;
    }
    rep::UserPrintSettings u = ustawieniaWydruku(s);
    // The payslips are printed on one side; their bar has no step left.
    if (paski)
      u.duplex = false;
    else
      postep.krok();
    // The printer is remembered only when the print call reports success, so a run that returns
    // false leaves the stored choice as it was.
    if (rep::printAsSettings(*raport, u, blad, nullptr, urzadzeniaWydruku()))
      zapamietajDrukarke(u, s);
  } catch (const std::exception&) {
    ui::info(blad);
  }
}
