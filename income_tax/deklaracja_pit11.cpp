/*
 * Builds the PIT-11 and PIT-40 records: payer, person and tax office first, then the amounts
 * gathered from payroll and contract tables. Both fetches follow one path: zero the fields, visit
 * the counted payouts, add each to the row chosen by its kind, limit the work costs, then compute
 * the totals. The record itself carries the state between steps, so the period or year, the
 * person's number and the cost marks have to be in it before a fetch. Tables that cannot be read
 * become returned messages, and the amounts already added stay.
 */
#include "income_tax/deklaracja_pit11.h"

#include <initializer_list>
#include <optional>

#include "data/otwarta_tabela.h"
#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "income_tax/plik_pit.h"
#include "platform/core/files.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

using core::Currency;

namespace {

const Currency kZeroPit11{};

// The fetches add to what a field holds, so without this a second fetch would double the amounts.
void zeruj(WierszDeklaracji& d, std::initializer_list<const char*> pola) {
  for (const char* p : pola) d.ustawKwote(p, kZeroPit11);
}

void zerujWiersz(WierszDeklaracji& d, const std::string& wiersz) {
  for (const char* s : {"_Przych", "_Koszty", "_Dochod", "_Zalicz"})
    d.ustawKwote(wiersz + s, kZeroPit11);
}

void dodaj(WierszDeklaracji& d, const std::string& pole, Currency kwota) {
  d.ustawKwote(pole, d.kwota(pole) + kwota);
}

// One payout row's fields as the fetch reads them.
struct WierszWyplaty {
  // A reference, not a copy: the values are those of the table's current row and change when the
  // table moves.
  db::Table& t;
  Currency k(const char* pole) const { return t.fieldByName(pole).asCurrency(); }
  // zaokraglijDoGroszy of one row's sum.
  Currency r(std::initializer_list<const char*> pola) const {
    // The parts are summed first and rounded once, so fractions of a grosz in them do not pile up
    // as separate roundings.
    Currency s;
    for (const char* p : pola) s += k(p);
    return zaokraglijDoGroszy(s);
  }
  std::string typ() const { return core::trim(t.fieldByName("LpTypListy").asString()); }
  Currency skladkiSpoleczne() const { return r({"Ubezp001M4", "Ubezp002M4", "Ubezp003M4"}); }
};

bool jestRodzajem(const std::string& typ, std::initializer_list<const char*> rodzaje) {
  for (const char* r : rodzaje)
    if (typ == r) return true;
  return false;
}

// Visits the counted rows of the payroll and contract tables of `rok` - 1 and `rok`: payout
// date inside [od, do] and the person's number. Unreadable tables go into the messages.
template <class Lista, class Umowa>
std::vector<std::string> przegladajWyplaty(const std::string& folder, int rok, core::Date od,
                                           core::Date do_, long long numer, Lista lista,
                                           Umowa umowa) {
  std::vector<std::string> bledy;
  // The previous year's tables are read too because the payout date decides, not the table's year:
  // a December 2006 list paid on 10 January 2007 stands in LpMc2006 and belongs to 2007.
  const std::pair<const char*, int> zrodla[] = {
      {"LpMc", rok - 1}, {"LpMc", rok}, {"UmMc", rok - 1}, {"UmMc", rok}};
  for (auto [przedrostek, r] : zrodla) {
    const std::string plik = przedrostek + std::to_string(r) + ".dbf";
    // A table that does not exist is passed over without a message; one that exists but cannot be
    // read is reported.
    if (!core::fileExistsIgnoreCase(folder, plik)) continue;
    db::Table t;
    t.setFolder(folder);
    t.setTableName(plik);
    try {
      const OtwartaTabela o(t);
      const bool listaPlac = std::string(przedrostek) == "LpMc";
      for (t.first(); !t.eof(); t.next()) {
        const core::Date wyplata = t.fieldByName("DataWypla").asDate();
        // A row without a payout date is not counted; both ends of the range are.
        if (wyplata == core::Date{} || wyplata < od || do_ < wyplata) continue;
        if (t.fieldByName("NrPracowni").asInteger() != numer) continue;
        const WierszWyplaty w{t};
        // Payroll rows count as they are, contract rows only when CzyPodatek is "T".
        if (listaPlac)
          lista(w);
        else if (core::trim(t.fieldByName("CzyPodatek").asString()) == "T")
          umowa(w);
      }
    } catch (const std::exception& e) {
      // Rows visited before the failure have already been added, and the loop goes on to the next
      // table.
      bledy.push_back(ui::failureText(e, "Błąd otwarcia:  " + plik + "  Powtórz za chwilę  ..."));
    }
  }
  return bledy;
}

// The revenue of a bill: gross pay, sick pay, the benefits paid with it and the allowances, all
// of which its advance was computed on.
Currency przychodRachunku(const WierszWyplaty& w) {
  return w.r({"Lista012M4", "Rozne001M4", "Rozne003M4", "Rozne004M4", "Rozne005M4", "Rozne006M4"});
}

// The payroll revenue of a row: the same, with the two further allowances of a list.
Currency przychodListy(const WierszWyplaty& w) {
  return przychodRachunku(w) + w.k("Rozne013M4") + w.k("Rozne014M4");
}

// The source of income of a bill by its kind.
enum class ZrodloRachunku {
  Praca,      // outwork (art. 12 ust. 1)
  Osobiscie,  // mandate, specific work, managerial contract (art. 13 pkt 8, 9)
  Autorskie,  // authors' rights, the 50 % costs of art. 22 ust. 9 pkt 3
  Ryczalt,    // lump-sum tax of art. 30 ust. 1 pkt 5a: neither form's
  Inne,       // no revenue row, contributions only
};

// The lump-sum test has to come first: the kinds "UB", "R6", "UC" and "R7" can be taxed either
// way, and those that reach the next test are known to be taxed by the scale. An unlisted kind
// ends as Inne.
ZrodloRachunku zrodloRachunku(const WierszWyplaty& w) {
  const std::string typ = w.typ();
  if (rachunekRyczaltowy(w.t)) return ZrodloRachunku::Ryczalt;
  // A flat-rate kind taxed by the scale: a bill to the payer's own employee.
  if (jestRodzajem(typ, {"UB", "R6", "UC", "R7"})) return ZrodloRachunku::Osobiscie;
  if (jestRodzajem(typ, {"UN", "R5"})) return ZrodloRachunku::Praca;
  if (jestRodzajem(typ, {"UA", "R3"})) return ZrodloRachunku::Autorskie;
  if (jestRodzajem(typ, {"UZ", "R1", "UD", "R2", "UM", "R4"})) return ZrodloRachunku::Osobiscie;
  return ZrodloRachunku::Inne;
}

// The revenue, costs and advance fields of a form's row.
struct PolaWiersza {
  const char *przychod, *koszty, *zaliczka;
};

// These two rows have the same field names on both forms, so they are shared; the authors' rights
// row differs and is chosen in polaRachunku.
constexpr PolaWiersza kPraca{"C01_Przych", "C01_Koszty", "C01_Zalicz"};
constexpr PolaWiersza kOsobiscie{"C07_Przych", "C07_Koszty", "C07_Zalicz"};

// Adds a payout row's revenue, costs and advance to the row's fields.
void dodajWiersz(WierszDeklaracji& d, const PolaWiersza& p, Currency przychod,
                 const WierszWyplaty& w) {
  // Costs and advance are rounded to the grosz for each payout before being added.
  dodaj(d, p.przychod, przychod);
  dodaj(d, p.koszty, w.r({"LpKoszty"}));
  dodaj(d, p.zaliczka, w.r({"Rozne008M4"}));
}

// The row a bill of the source feeds on the PIT-11 or the PIT-40; none for a lump-sum bill or
// one of no row.
std::optional<PolaWiersza> polaRachunku(ZrodloRachunku z, bool pit40) {
  switch (z) {
    case ZrodloRachunku::Praca:
      return kPraca;
    case ZrodloRachunku::Osobiscie:
      return kOsobiscie;
    case ZrodloRachunku::Autorskie:
      // On the PIT-11 the revenue goes to CKwota_007 while costs and advance go to row C11;
      // obliczPit11 joins them again when it computes C11_Dochod.
      return pit40 ? PolaWiersza{"C08_Przych", "C08_Koszty", "C08_Zalicz"}
                   : PolaWiersza{"CKwota_007", "C11_Koszty", "C11_Zalicz"};
    case ZrodloRachunku::Ryczalt:
    case ZrodloRachunku::Inne:
      break;
  }
  return std::nullopt;
}

// Zero is the sign of an unreadable year. pobierzPit40 calls this before it zeroes anything, so
// the exception leaves the record's amounts as they were.
int rokTekstu(const std::string& rok) {
  const int r = core::Period::yearFromText(rok);
  if (r == 0)
    throw core::UserError("Rok deklaracji  \"" + core::trim(rok) + "\"  nie jest rokiem.");
  return r;
}

}  // namespace

bool rachunekRyczaltowy(db::Table& t) {
  if (!jestRodzajem(core::trim(t.fieldByName("LpTypListy").asString()), {"UB", "R6", "UC", "R7"}))
    return false;
  // For these kinds the bill is lump-sum unless the column holds an explicit 0. A "UB" bill with 0
  // gives false, while one with a null value, or from a table without the column, gives true.
  const db::Field* stawka = t.findField("Rozne012M9");
  return !stawka || stawka->isNull() || stawka->asInteger() != 0;
}

// Two ten-character dates joined with no separator, as in "01-01-200731-12-2007";
// nowaInformacjaPit11 cuts this text by position, so the layout must not change.
std::string okresPit11(const std::string& rok) {
  return "01-01-" + rok + "31-12-" + rok;
}

// The signatory is taken from the last row of the whole table, so the caller's filter is lifted
// for the reading and put back on both the normal and the failing path. An empty table gives two
// empty names.
std::pair<std::string, std::string> podpisujacyPit11(db::Table& t) {
  const std::string filtr = core::trim(t.filter());
  const bool filtrowana = t.filtered();
  std::pair<std::string, std::string> p;
  t.setFiltered(false);
  t.setFilter("");
  try {
    if (!t.isEmpty()) {
      t.last();
      p = {core::trimRight(t.fieldByName("D_Imie").asString()),
           core::trimRight(t.fieldByName("D_Nazwisko").asString())};
    }
  } catch (const std::exception&) {
    t.setFilter(filtr);
    t.setFiltered(filtrowana);
    throw;
  }
  t.setFilter(filtr);
  t.setFiltered(filtrowana);
  return p;
}

void nowaInformacjaPit11(WierszDeklaracji& d, const std::string& parametrOkna,
                         const std::pair<std::string, std::string>& podpisujacy) {
  d.ustawTekst("SymbolDruk", kSymbolPit11);
  d.ustawDate("Od_DataPit", core::Date::parse(core::copy(parametrOkna, 1, 10)));
  d.ustawDate("Do_DataPit", core::Date::parse(core::copy(parametrOkna, 11, 10)));
  // Month and year come from the second date: in "01-01-200731-12-2007" characters 14 and 15 are
  // "12", and 17 to 20 are "2007".
  d.ustawTekst("LpMiesiac", core::copy(parametrOkna, 14, 2));
  d.ustawTekst("LpRok", core::copy(parametrOkna, 17, 4));
  d.ustawTekst("D_Imie", podpisujacy.first);
  d.ustawTekst("D_Nazwisko", podpisujacy.second);
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("OBOWIAZEK", "1");
}

void nowyPit40(WierszDeklaracji& d, const std::string& rok,
               const std::pair<std::string, std::string>& podpisujacy) {
  d.ustawTekst("SymbolDruk", kSymbolPit40);
  // The PIT-40 covers a full year, so its month is fixed at 12 and no period dates are set.
  d.ustawTekst("LpMiesiac", "12");
  d.ustawTekst("LpRok", rok);
  d.ustawTekst("D_Imie", podpisujacy.first);
  d.ustawTekst("D_Nazwisko", podpisujacy.second);
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("OBOWIAZEK", "1");
}

// Works in two stages. The payer table gives the NIP and the kind of payer; a payer of a kind
// other than "F" is completed from the same row, while "F" leads on to the owners' table for the
// name and birth date.
std::vector<std::string> wypelnijPlatnikaPit(WierszDeklaracji& d, db::Table& bDawca,
                                             db::Table& bPodatnik) {
  std::vector<std::string> komunikaty;
  // Declared outside the first try because it decides whether the second stage runs.
  std::string rodzaj;
  try {
    const OtwartaTabela o(bDawca);
    bDawca.first();
    if (!bDawca.eof()) {
      d.ustawTekst("DawcaNIP", bDawca.fieldByName("DawcaNIP").asString());
      rodzaj = core::trim(bDawca.fieldByName("OSOBAFIZPR").asString());
      if (rodzaj != "F") {
        // A general partnership is a payer that is not a natural person, as a company is.
        d.ustawTekst("D_Rodzaj1", "X");
        d.ustawTekst("D_Rodzaj2", " ");
        d.ustawTekst("D_Nazwa1", bDawca.fieldByName("NAZWAPELNA").asString());
        d.ustawTekst("D_Nazwa2", "");
        d.ustawTekst("DawcaRegon", bDawca.fieldByName("DawcaREGON").asString());
      }
    }
  } catch (const std::exception& e) {
    komunikaty.push_back(ui::failureText(e, "Błąd otwarcia:  " + core::fileNameOf(bDawca.path())));
    return komunikaty;
  }
  // Also ends here when the payer table is empty, with the record unchanged.
  if (rodzaj != "F") return komunikaty;
  d.ustawTekst("D_Rodzaj1", " ");
  d.ustawTekst("D_Rodzaj2", "X");
  try {
    const OtwartaTabela o(bPodatnik);
    // The first owner in the table is taken as the payer.
    bPodatnik.first();
    if (bPodatnik.eof()) {
      komunikaty.push_back(kBrakWlascicieli);
    } else {
      d.ustawTekst("D_Nazwa1", "");
      d.ustawTekst("D_Nazwa2", bPodatnik.fieldByName("P_Nazwis").asString());
      d.ustawTekst("P_IMIE1", bPodatnik.fieldByName("P_Imie1").asString());
      d.ustawDate("P_URODZINY", bPodatnik.fieldByName("P_Urodziny").asDate());
    }
  } catch (const std::exception& e) {
    komunikaty.push_back(
        ui::failureText(e, "Błąd otwarcia:  " + core::fileNameOf(bPodatnik.path())));
  }
  return komunikaty;
}

std::vector<std::string> wypelnijUrzadPit(WierszDeklaracji& d, const WierszDeklaracji& osoba,
                                          db::Table& bUrzad) {
  // The name kept with the person is written first as a fallback. It stays when there is no office
  // code, when the code is not found, or when the table cannot be opened.
  d.ustawTekst("NazUrzedu", osoba.tekst("NAZURZEDU"));
  const long long kod = osoba.liczba("KodUrzedu").value_or(0);
  if (kod <= 0) return {};
  try {
    const OtwartaTabela o(bUrzad);
    for (bUrzad.first(); !bUrzad.eof(); bUrzad.next()) {
      if (bUrzad.fieldByName("NrUrzedu").asInteger() != kod) continue;
      auto p = [&](const char* pole) {
        return core::trimRight(bUrzad.fieldByName(pole).asString());
      };
      // Replaces the fallback with name, postcode and town, street and number, the three parts
      // divided by commas.
      d.ustawTekst("NazUrzedu", p("US_Nazwa0") + "," + p("US_KodPocz") + " " + p("US_Miejsco") +
                                    "," + p("US_Ulica") + " " + p("US_NrDomu"));
      d.ustawTekst("US_NazwaNr", p("KOD_URZEDU"));
      break;
    }
  } catch (const std::exception& e) {
    return {ui::failureText(e, "Błąd otwarcia:  " + core::fileNameOf(bUrzad.path()))};
  }
  return {};
}

// Copies the person's data into the record. The PIT-11 also takes PESEL_NIP and the Infor_PIT8
// mark, which the PIT-40 does not.
void wypelnijOsobePit(WierszDeklaracji& d, const WierszDeklaracji& osoba, bool pit40) {
  d.ustawLiczbe("NrPracowni", osoba.liczba("NrPracowni"));
  for (const char* p : {"BiorcaNIP", "BiorcPESEL", "Nazwisko", "PierwszeIm", "BiorcaKraj"})
    d.ustawTekst(p, osoba.tekst(p));
  d.ustawDate("DataUrodze", osoba.data("DataUrodze"));
  if (!pit40) d.ustawTekst("PESEL_NIP", osoba.tekst("PESEL_NIP"));
  d.ustawTekst("P_Kraj_Pr", osoba.tekst("P_KRAJ_NR"));
  // The two address lists are paired by index, so an entry added or moved in one needs the same
  // change in the other; the loop runs over the length of this one.
  static const char* const kAdres[] = {"BiorcWojew", "BiorPowiat", "BiorcGmina",
                                       "BiorcUlica", "BiorNrDomu", "BiorcLokal",
                                       "BiorMiejsc", "BiorKodPoc", "BiorPoczta"};
  static const char* const kZamieszkanie[] = {"Bior2Wojew", "Bio2Powiat", "Bior2Gmina",
                                              "Bior2Ulica", "Bio2NrDomu", "Bior2Lokal",
                                              "Bio2Miejsc", "Bio2KodPoc", "Bio2Poczta"};
  // A filled town in the second address switches the whole address over, so parts of the two are
  // not mixed. The PIT-40 keeps to the first address.
  const bool zamieszkanie = !pit40 && !core::trim(osoba.tekst("Bio2Miejsc")).empty();
  for (std::size_t i = 0; i < std::size(kAdres); ++i)
    d.ustawTekst(kAdres[i], osoba.tekst(zamieszkanie ? kZamieszkanie[i] : kAdres[i]));
  const std::string koszty = core::trim(osoba.tekst("KOSZTYPRZY"));
  // Any other value of KOSZTYPRZY sets neither mark.
  if (koszty == "_") d.ustawTekst("Informac_1", "X");
  if (koszty == "X") d.ustawTekst("Informac_3", "X");
  if (!pit40) d.ustawTekst("Infor_PIT8", "X");
}

int rodzajKosztowPracy(const WierszDeklaracji& d, int ile) {
  // The lowest mark wins: with marks 1 and 3 both set the result is 1. Zero means none is set.
  for (int i = 1; i <= ile; ++i)
    if (opcjaPit(d, "Informac_" + std::to_string(i))) return i;
  return 0;
}

// Returns a message when the limit cannot be found and nothing otherwise. It works on the year's
// total in C01_Koszty, so it has to run after the payouts have been added.
std::optional<std::string> ograniczKosztyPracyRoku(WierszDeklaracji& d, int rok,
                                                   const std::string& katalogProgramu) {
  // Mark 5 is the PIT-40's alone.
  const int rodzaj =
      rodzajKosztowPracy(d, core::trim(d.tekst("SymbolDruk")) == kSymbolPit40 ? 5 : 4);
  std::optional<Currency> limit;
  switch (rodzaj) {
    case 2:  // more than one relationship at once: the act's yearly amounts, no monthly one
      limit = Currency::parse("2002.05");
      break;
    case 4:  // the same with the increased costs
      limit = Currency::parse("2502.56");
      break;
    case 5:  // the costs actually borne, documented by season tickets: typed, not limited
      return std::nullopt;
    // Takes in marks 1 and 3 and a record with no mark; mark 3 asks for the higher limit.
    default:
      // Without the year's limit the costs of thirteen lists would stand above it unsaid.
      static const std::string kNieOgraniczone =
          "\nKoszty uzyskania przychodu nie zostały ograniczone do limitu roku.";
      try {
        limit = rocznyLimitKosztowPracy(std::to_string(rok), rodzaj == 3, katalogProgramu);
      } catch (const db::Error& e) {
        return ui::failureText(e, "Błąd otwarcia:  PODDOCH.DBF") + kNieOgraniczone;
      }
      if (!limit)
        return "Brak tabeli z podatkiem dochodowym dla roku " + std::to_string(rok) + "!" +
               kNieOgraniczone + "\n" + kGdzieSkalaPodatku;
  }
  // Lowers the costs and does not raise them: under mark 2, 2100.00 becomes 2002.05 and 1900.00
  // stays.
  if (d.kwota("C01_Koszty") > *limit) d.ustawKwote("C01_Koszty", *limit);
  return std::nullopt;
}

std::vector<std::string> pobierzPit11(WierszDeklaracji& d, const std::string& folder,
                                      const std::string& katalogProgramu) {
  const core::Date od = d.data("Od_DataPit");
  const core::Date do_ = d.data("Do_DataPit");
  // Rows left out here, such as C02, keep what the record holds, and obliczPit11 still counts
  // them.
  for (const char* w : {"C01", "C07", "C09", "C10"}) zerujWiersz(d, w);
  zeruj(d, {"CKwota_007", "C11_Koszty", "C11_Dochod", "C11_Zalicz", "CKwota_001", "CKwota_002"});
  // Contributions are added for each counted row, including a bill whose source has no revenue
  // row.
  auto skladki = [&](const WierszWyplaty& w) {
    dodaj(d, "CKwota_001", w.skladkiSpoleczne());
    dodaj(d, "CKwota_002", w.r({"PracZdrowo"}));
  };
  std::vector<std::string> bledy;
  // With either date missing no payout is read, and the zeroed fields stay at zero.
  if (od != core::Date{} && do_ != core::Date{}) {
    // A record without a person's number searches for -1, so it does not pick up rows numbered 0.
    bledy = przegladajWyplaty(
        folder, od.year(), od, do_, d.liczba("NrPracowni").value_or(-1),
        [&](const WierszWyplaty& w) {
          const std::string typ = w.typ();
          // An "LR" list is left out altogether, contributions included.
          if (typ == "LR") return;
          dodajWiersz(d, typ == "LS" ? kOsobiscie : kPraca, przychodListy(w), w);
          skladki(w);
        },
        [&](const WierszWyplaty& w) {
          const ZrodloRachunku z = zrodloRachunku(w);
          if (z == ZrodloRachunku::Ryczalt) return;
          if (const auto p = polaRachunku(z, false)) dodajWiersz(d, *p, przychodRachunku(w), w);
          skladki(w);
        });
  }
  if (od != core::Date{})
    if (auto blad = ograniczKosztyPracyRoku(d, od.year(), katalogProgramu)) bledy.push_back(*blad);
  // Without revenue in row C01 the two cost marks have nothing to describe. They are removed after
  // the limit step, because that step reads them.
  if (d.kwota("C01_Przych").isZero()) {
    d.ustawTekst("Informac_1", "");
    d.ustawTekst("Informac_3", "");
  }
  obliczPit11(d);
  return bledy;
}

void obliczPit11(WierszDeklaracji& d) {
  auto k = [&](const std::string& p) { return d.kwota(p); };
  // One income stands for rows C01 and C02 together: revenues of 30000 and 5000 with costs of 1300
  // and 200 give 33500.
  d.ustawKwote("C01_Dochod", k("C01_Przych") + k("C02_Przych") - k("C01_Koszty") - k("C02_Koszty"));
  // These rows have no costs subtracted, so income equals revenue.
  for (const char* w : {"C03", "C04", "C05", "C06"})
    d.ustawKwote(std::string(w) + "_Dochod", k(std::string(w) + "_Przych"));
  for (const char* w : {"C07", "C08", "C09", "C10", "C12", "C13"})
    d.ustawKwote(std::string(w) + "_Dochod",
                 k(std::string(w) + "_Przych") - k(std::string(w) + "_Koszty"));
  d.ustawKwote("C11_Dochod", k("C11_Przych") + k("CKwota_007") - k("C11_Koszty"));
}

// The form shows a row and its subrow as one figure while the record stores them apart: C01_Przych
// of 30000 and C02_Przych of 5000 come out as 35000. Other fields are returned as stored.
Currency kwotaFormularzaPit11(const WierszDeklaracji& d, const std::string& pole) {
  static const std::pair<const char*, const char*> zPodwierszem[] = {
      {"C01_Przych", "C02_Przych"}, {"C01_Koszty", "C02_Koszty"}, {"C11_Przych", "CKwota_007"}};
  for (const auto& [wiersz, podwiersz] : zPodwierszem)
    if (pole == wiersz) return d.kwota(wiersz) + d.kwota(podwiersz);
  return d.kwota(pole);
}

std::vector<std::string> pobierzPit40(WierszDeklaracji& d, const std::string& folder,
                                      const std::string& katalogProgramu) {
  const int rok = rokTekstu(d.tekst("LpRok"));
  for (const char* w : {"C01", "C07", "C08"}) zerujWiersz(d, w);
  zeruj(d, {"CKwota_001", "CKwota_007", "CKwota_008"});
  // The health contribution goes into two fields on purpose: obliczPit40 may cut CKwota_008 down
  // to the tax, while CKwota_007 keeps the full sum.
  auto skladki = [&](const WierszWyplaty& w) {
    dodaj(d, "CKwota_001", w.skladkiSpoleczne());
    dodaj(d, "CKwota_007", w.r({"PracZdrowo"}));
    dodaj(d, "CKwota_008", w.r({"PracZdrowo"}));
  };
  std::vector<std::string> bledy;
  if (rok > 0)
    bledy = przegladajWyplaty(
        folder, rok, core::Date::fromYmd(rok, 1, 1), core::Date::fromYmd(rok, 12, 31),
        d.liczba("NrPracowni").value_or(-1),
        [&](const WierszWyplaty& w) {
          const std::string typ = w.typ();
          if (typ == "LR") return;
          // The board's special list pays for art. 13 pkt 7, a source of row 5, not of row 1.
          dodajWiersz(d, typ == "LS" ? kOsobiscie : kPraca, przychodListy(w), w);
          skladki(w);
        },
        [&](const WierszWyplaty& w) {
          const ZrodloRachunku z = zrodloRachunku(w);
          if (z == ZrodloRachunku::Ryczalt) return;
          if (const auto p = polaRachunku(z, true)) dodajWiersz(d, *p, przychodRachunku(w), w);
          skladki(w);
        });
  if (rok > 0)
    if (auto blad = ograniczKosztyPracyRoku(d, rok, katalogProgramu)) bledy.push_back(*blad);
  // Comes last, since the totals need the payouts added and the costs already limited.
  obliczPit40(d, katalogProgramu);
  return bledy;
}

// Computes from the top of the form downwards, each step reading fields the earlier ones wrote, so
// the order matters. `k` reads the record at the moment of the call and sees those new values.
void obliczPit40(WierszDeklaracji& d, const std::string& katalogProgramu) {
  auto k = [&](const std::string& p) { return d.kwota(p); };
  auto suma = [&](std::initializer_list<const char*> wiersze, const char* kolumna) {
    Currency s;
    for (const char* w : wiersze) s += k(std::string(w) + kolumna);
    return s;
  };
  d.ustawKwote("C01_Dochod", k("C01_Przych") - k("C01_Koszty"));
  for (const char* w : {"C03", "C04", "C06"})
    d.ustawKwote(std::string(w) + "_Dochod", k(std::string(w) + "_Przych"));
  for (const char* w : {"C07", "C08", "C09"})
    d.ustawKwote(std::string(w) + "_Dochod",
                 k(std::string(w) + "_Przych") - k(std::string(w) + "_Koszty"));
  const auto przychody = {"C01", "C03", "C04", "C06", "C07", "C08", "C09"};
  d.ustawKwote("C10_Przych", suma(przychody, "_Przych"));
  // Rows C03, C04 and C06 are missing here because their income is taken without costs.
  d.ustawKwote("C10_Koszty", suma({"C01", "C07", "C08", "C09"}, "_Koszty"));
  d.ustawKwote("C10_Zalicz", suma(przychody, "_Zalicz"));
  d.ustawKwote("C10_Dochod", k("C10_Przych") - k("C10_Koszty"));

  Currency podstawa = k("C10_Dochod") - k("CKwota_001") - k("CKwota_002") - k("CKwota_016");
  // Deductions larger than the income give a base of zero: 1000 less 1200 is 0, not -200.
  if (podstawa < kZeroPit11) podstawa = kZeroPit11;
  podstawa = zaokraglijDoZlotych(podstawa);
  d.ustawKwote("CKwota_003", podstawa);
  // The scale of the record's own tax year, so a PIT-40 of another year keeps its scale.
  Currency podatek = podatekWgSkali(d.tekst("LpRok"), "O", podstawa, katalogProgramu);
  if (podatek < kZeroPit11) podatek = kZeroPit11;
  d.ustawKwote("CKwota_004", podatek);
  const Currency podatek6 = podatek + k("CKwota_005");
  d.ustawKwote("CKwota_006", podatek6);

  const Currency zdrowotna = k("CKwota_008"), inne12 = k("CKwota_012"), inne17 = k("CKwota_017");
  // Stays zero in the branches that cut a deduction, as the deductions then use up the whole tax.
  Currency nalezny;
  // Deductions may not exceed the tax, and are cut in a fixed order: CKwota_017 first, then
  // CKwota_012, then the health contribution. With a tax of 1000, health 700, CKwota_012 of 200
  // and CKwota_017 of 300, the first test fails at 1200 and the second passes at 900, so
  // CKwota_017 becomes 100 and the tax due is 0.
  if (zdrowotna + inne17 + inne12 <= podatek6) {
    nalezny = zaokraglijDoZlotych(podatek6 - zdrowotna - inne12 - inne17);
  } else if (zdrowotna + inne12 <= podatek6) {
    d.ustawKwote("CKwota_017", podatek6 - zdrowotna - inne12);
  } else if (zdrowotna <= podatek6) {
    d.ustawKwote("CKwota_012", podatek6 - zdrowotna);
    d.ustawKwote("CKwota_017", kZeroPit11);
  } else {
    d.ustawKwote("CKwota_008", podatek6);
    d.ustawKwote("CKwota_012", kZeroPit11);
    d.ustawKwote("CKwota_017", kZeroPit11);
  }
  d.ustawKwote("CKwota_009", nalezny);

  const Currency zaliczki = k("C10_Zalicz");
  // Equal amounts count as a payment of zero. A tax of 2500 against advances of 2700 gives 0 in
  // CKwota_010 and 200 in CKwota_011, so at most one of the two is above zero.
  const bool doZaplaty = !(nalezny - zaliczki < kZeroPit11);
  d.ustawKwote("CKwota_010", doZaplaty ? nalezny - zaliczki : kZeroPit11);
  d.ustawKwote("CKwota_011", doZaplaty ? kZeroPit11 : zaliczki - nalezny);
  // For later tax years CKwota_013 and CKwota_015 are not written and keep what they held.
  if (core::Period::yearFromText(d.tekst("LpRok")) <= 2007) {
    d.ustawKwote("CKwota_013", doZaplaty ? k("CKwota_010") - k("CKwota_012") : kZeroPit11);
    d.ustawKwote("CKwota_015", doZaplaty ? kZeroPit11 : k("CKwota_011") - k("CKwota_014"));
  }
}

bool nipPlatnikaPit(const WierszDeklaracji& d) {
  // Digits alone are counted, so separators do not matter: "123-456-78-90" has ten and passes,
  // nine digits do not.
  return tylkoCyfry(d.tekst("DawcaNIP")).size() > 9;
}
