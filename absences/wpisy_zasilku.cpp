/*
 * Applies the rules of a sickness entry and moves its data between tables and plain structures.
 * The functions for codes, dates, day counts and overlaps work on values alone, while the later
 * ones go through db tables and datasets. Time-card writing joins both sides: a card row is loaded
 * into an array, changed by wpiszChorobeDoDni and stored again inside one edit. The base readers
 * return rows grouped by year, and wpiszPodstaweZasilku copies a finished base into an entry.
 * Codes are compared as trimmed text, so order tests such as "below 2" are character comparisons.
 */
#include "absences/wpisy_zasilku.h"

#include <algorithm>

#include "absences/karty_czasu.h"
#include "data/otwarta_tabela.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

std::string t(const std::string& s) {
  return core::trim(s);
}

// Gives the three-digit number used in column names for 1 to 99: 4 becomes "004" and 11 becomes
// "011".
std::string nnn(int c) {
  return c < 10 ? "00" + std::to_string(c) : "0" + std::to_string(c);
}

// The target is assigned only after parsing succeeds, so on failure it keeps its former value;
// ustawieniaZasilkowe relies on that when it ignores the result.
bool dataTekstu(const std::string& tekst, core::Date& data) {
  try {
    data = core::Date::parse(t(tekst));
    return true;
  } catch (const std::exception&) {
    // Reported: false tells the caller the text is no date.
    return false;
  }
}

}  // namespace

std::string symbolDniaZasilku(const std::string& kodZasilku) {
  const std::string k = t(kodZasilku);
  if (k == "0") return "Wch";
  if (k == "1") return "Zch";
  if (k == "2") return "Zmc";
  if (k == "3") return "Zop";
  if (k == "4") return "Uwy";
  return {};
}

WyborKoduZasilku wybierzKodZasilku(const std::string& kodZasilku) {
  const std::string k = t(kodZasilku);
  if (k == "2") return {"311", 100};
  // Code "3" sets a ZUS code but leaves the percent at -1, so the two members have to be tested
  // separately.
  if (k == "3") return {"312", -1};
  if (k == "4") return {"121", 100};
  return {};
}

bool kodyUbezpieczenWidoczne(const std::string& kodZasilku) {
  const std::string k = t(kodZasilku);
  return k == "2" || k == "4";
}

// The cases are tried in order and the first that fits wins: contracts only, continuation of the
// previous entry, then the day limit.
KodyNowegoZasilku kodyNowegoZasilku(const std::string& kodZasilku, bool tylkoUmowy,
                                    core::Date dataOdDnia, const PoprzedniWpisZasilku& poprzedni,
                                    int dniWykorzystane, int limit) {
  KodyNowegoZasilku k;
  // As text, an empty code sorts below "2" just as "0" and "1" do, so all three go on; "2", "3"
  // and "4" return with zmienione still false and the entry keeps its codes.
  if (!(t(kodZasilku) < "2")) return k;
  k.zmienione = true;
  // Tested before the continuation, so a contracts-only person gets this pair even when the
  // previous entry ended the day before.
  if (tylkoUmowy) {
    k.kodZasilku = "1";
    k.kodPrzerwy = "313";
    return k;
  }
  const std::string poprzedniKod = t(poprzedni.kodZasilku);
  // The empty-date test comes first, so no day is added to a missing date. A previous entry ending
  // 31 March is continued by one starting 1 April, but not by one starting 2 April. A previous
  // code "0" is not copied either, because the limit must be weighed again for it.
  if (poprzedni.dataDoDnia != core::Date{} && dataOdDnia == poprzedni.dataDoDnia.addDays(1) &&
      !poprzedniKod.empty() && !(poprzedniKod < "1")) {
    k.kopiujPoprzedni = true;
    k.kodZasilku = poprzedniKod;
    k.kodPrzerwy = t(poprzedni.kodPrzerwy);
    return k;
  }
  // The comparison is strict: with a limit of 33, 32 used days still give "0" / "331", while 33
  // give "1" / "313".
  if (dniWykorzystane < limit) {
    k.kodZasilku = "0";
    k.kodPrzerwy = "331";
  } else {
    k.kodZasilku = "1";
    k.kodPrzerwy = "313";
  }
  return k;
}

std::string sprawdzDatyZasilku(const std::string& odTekst, const std::string& doTekst,
                               bool pelnaKarta) {
  core::Date od, doDnia;
  // The order of the conditions matters: lengths are tested before parsing, and the dates are
  // compared with an empty date only after dataTekstu has filled them. Once this test is passed,
  // both dates hold parsed values for the checks below.
  if (t(odTekst).size() < 10 || t(doTekst).size() < 10 || !dataTekstu(odTekst, od) ||
      !dataTekstu(doTekst, doDnia) || od == core::Date{} || doDnia == core::Date{})
    return "Data początku lub końca zwolnienia lekarskiego jest wprowadzona nieprawidłowo!  "
           "Sprawdź ...";
  if (doDnia < od)
    return "Data końca jest mniejsza od wprowadzonej daty początku zwolnienia lekarskiego!  "
           "Wprowadź poprawnie ...";
  // Year and month are both compared, since March of one year and March of the next would
  // otherwise count as one month.
  if (pelnaKarta && (od.year() != doDnia.year() || od.month() != doDnia.month()))
    return "Początek i koniec zasiłku chorobowego muszą zawierać się w tym samym miesiącu! "
           "(Indywidualna KARTA CZASU PRACY)";
  return {};
}

bool miesiacListyZasilkuPoprawny(const std::string& lpMiesiac) {
  const std::string m = t(lpMiesiac);
  // The length test is needed beside the text comparison: "011" lies between "01" and "12" as
  // text, yet it is no valid month.
  return m.size() == 2 && m >= "01" && m <= "12";
}

bool rokListyZasilkuPoprawny(const std::string& lpRok) {
  // A text of another length stops at the first condition, so its year is not evaluated.
  return t(lpRok).size() == 4 && core::Period::yearFromText(lpRok) >= 2000;
}

std::array<int, 10> dniZasilkuWgKodow(const std::vector<DniWpisuZasilku>& wpisy,
                                      const std::string& rok) {
  std::array<int, 10> dni{};
  for (const DniWpisuZasilku& w : wpisy) {
    if (t(w.lpRok) != t(rok)) continue;
    const std::string k = t(w.kodZasilku);
    // Only a single digit picks its own slot. An empty code, a letter or a longer text such as
    // "12" is added to slot 0, together with the days of code "0".
    const int slot = k.size() == 1 && k[0] >= '0' && k[0] <= '9' ? k[0] - '0' : 0;
    dni[static_cast<std::size_t>(slot)] += w.dniZasilek;
  }
  return dni;
}

// Walks from the last entry backwards. With entries of 1-10 March and 11-20 March, 10 days each,
// the last one adds 10 and expects an end on 10 March; the earlier one matches and the result is
// 20.
int dniNieprzerwanegoZwolnienia(const std::vector<DniWpisuZasilku>& wpisy) {
  if (wpisy.empty()) return 0;
  int dni = 0;
  // Starting from the last entry's own end makes the first pass match, so that entry is counted
  // without a special case.
  core::Date oczekiwany = wpisy.back().dataDoDnia;
  for (auto w = wpisy.rbegin(); w != wpisy.rend(); ++w) {
    // The end must equal the expected day exactly, so a gap and an overlap both end the chain, and
    // older entries are not looked at.
    if (w->dataDoDnia != oczekiwany) break;
    dni += w->dniZasilek;
    oczekiwany = w->dataOdDnia.addDays(-1);
  }
  return dni;
}

std::string etykietaDniZasilku(const std::string& nazwa, int dni) {
  return t(nazwa).empty() ? std::string() : std::to_string(dni) + " dni";
}

core::Date pierwszyWspolnyDzien(core::Date od1, core::Date do1, core::Date od2, core::Date do2) {
  // The shared part runs from the later start to the earlier end. Periods of 1-10 and 8-15 give 8
  // to 10, so the 8th is returned; 1-10 and 12-15 give 12 to 10, which is no period.
  const core::Date od = std::max(od1, od2), doDnia = std::min(do1, do2);
  return od <= doDnia ? od : core::Date{};
}

std::string komunikatUrlopuWChorobie(const std::vector<OkresUrlopu>& urlopy, int nr, core::Date od,
                                     core::Date doDnia) {
  core::Date pierwszy;
  for (const OkresUrlopu& u : urlopy) {
    if (u.nrPracowni != nr) continue;
    const core::Date d = pierwszyWspolnyDzien(u.od, u.doDnia, od, doDnia);
    // Keeps the earliest shared day over the person's leaves, so the order of the list does not
    // affect the message.
    if (!d.isEmpty() && (pierwszy.isEmpty() || d < pierwszy)) pierwszy = d;
  }
  if (pierwszy.isEmpty()) return {};
  return "W \"Tabeli urlopów\" jest data " + pierwszy.toString() + ". Sprawdź ...";
}

void wpiszChorobeDoDni(DniKartyZasilku& dni, int od, int doDnia, const std::string& kodZasilku,
                       bool wpisz) {
  const std::string symbol = symbolDniaZasilku(kodZasilku);
  // Clamping to 1..31 keeps the loop away from the totals at index 0 and from the end of the
  // array.
  for (int d = std::max(od, 1); d <= std::min(doDnia, 31); ++d) {
    DzienKartyZasilku& dz = dni[static_cast<std::size_t>(d)];
    if (wpisz) {
      dz.praca = {};
      dz.symbol = symbol;
    } else {
      // Removal copies the plan over the work whatever the day held before, so hours that differed
      // from the plan before the sickness do not come back.
      dz.praca = dz.plan;
      dz.symbol.clear();
    }
  }
  // The totals are rebuilt from zero, so repeating the call does not add them twice. For 20
  // planned days of 8 hours with two of them sick, the plan stays 160 and the work becomes 144.
  dni[0].plan = dni[0].praca = {};
  for (int d = 1; d <= 31; ++d) {
    dni[0].plan += dni[static_cast<std::size_t>(d)].plan;
    dni[0].praca += dni[static_cast<std::size_t>(d)].praca;
  }
}

std::string indywidualneDniRoboczeWpisChoroba(const std::string& folder, int nrPracowni, bool wpisz,
                                              core::Date doDnia, core::Date od,
                                              const std::string& kodZasilku,
                                              const std::string& nazwisko) {
  // A card row covers one month, so a period that crosses months is turned away before the table
  // is opened.
  if (od == core::Date{} || doDnia < od || od.year() != doDnia.year() ||
      od.month() != doDnia.month())
    return {};
  const std::string blad =
      "Przerwa dla " + std::to_string(nrPracowni) + " nie została wprowadzona.";
  const std::string rok = std::to_string(od.year()), miesiac = dzienKarty(od.month());
  db::Table karty;
  karty.setFolder(folder);
  karty.setTableName("CZAS" + rok + ".DBF");
  // The filter leaves the person's card for that month, which is why first() below is enough to
  // stand on it.
  karty.setFilter("(LPROK=" + db::quote(rok) + ") and (LPMIESIAC=" + db::quote(miesiac) +
                  ") and (NRPRACOWNI=" + std::to_string(nrPracowni) + ")");
  karty.setFiltered(true);
  try {
    OtwartaTabela otwarta(karty);
    if (karty.isEmpty())
      return "Brak indywidualnej KARTY CZASU PRACY dla  " + t(nazwisko) + ".  Sprawdź ...";
    karty.first();
    // The inner try handles failures while the table is still open, as cancelling the edit needs;
    // the outer one catches those of opening the table and finding the card.
    try {
      DniKartyZasilku dni{};
      // The whole month is loaded although few days change, because the totals are summed over all
      // 31 days.
      for (int d = 1; d <= 31; ++d) {
        DzienKartyZasilku& dz = dni[static_cast<std::size_t>(d)];
        dz.plan = karty.fieldByName("Plann_" + dzienKarty(d)).asCurrency();
        dz.praca = karty.fieldByName("Praca_" + dzienKarty(d)).asCurrency();
        dz.symbol = karty.fieldByName("NieSb_" + dzienKarty(d)).asString();
      }
      wpiszChorobeDoDni(dni, od.day(), doDnia.day(), kodZasilku, wpisz);
      // Editing begins only after the reading and calculation, so an error in those steps leaves
      // no half-changed row.
      karty.edit();
      // Only the days of the period are written back; the other days serve the totals and stay as
      // stored.
      for (int d = od.day(); d <= doDnia.day(); ++d) {
        const DzienKartyZasilku& dz = dni[static_cast<std::size_t>(d)];
        karty.fieldByName("Praca_" + dzienKarty(d)).setAsCurrency(dz.praca);
        karty.fieldByName("NieSb_" + dzienKarty(d)).setAsString(dz.symbol);
      }
      karty.fieldByName("Plann_00").setAsCurrency(dni[0].plan);
      karty.fieldByName("Praca_00").setAsCurrency(dni[0].praca);
      karty.post();
    } catch (const std::exception& e) {
      // An error during reading finds the table in Browse with nothing to undo, hence the state
      // test before cancel.
      if (karty.state() != db::DataSetState::Browse) karty.cancel();
      return ui::failureText(
          e, "Tabela z I.K.C.P. jest zablokowana.\n" + blad + "\nPowtórz operację ...");
    }
  } catch (const std::exception& e) {
    return ui::failureText(e,
                           "Tabela z I.K.C.P. jest zablokowana. " + blad + " Powtórz operację ...");
  }
  return {};
}

// Flags are true only for an exact "T" after trimming, and the arrays are indexed by the column
// number itself, from 1 to 11.
UstawieniaZasilkowe ustawieniaZasilkowe(db::DataSet& dawca, db::DataSet& biorca) {
  UstawieniaZasilkowe u;
  auto tekst = [](db::DataSet& d, const std::string& pole) {
    return t(d.fieldByName(pole).asString());
  };
  u.mceZasilek = static_cast<int>(dawca.fieldByName("MceZasilek").asInteger());
  for (int c = 1; c <= 11; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const std::string s = "Lista" + nnn(c);
    u.z1[i] = tekst(dawca, s + "Z1") == "T";
    // Z2 is read for components 4, 5 and 7 to 11, and U2 for 5 and 7 to 11. The remaining slots
    // keep the values the structure starts with.
    if (c == 4 || c == 5 || c >= 7) u.z2[i] = tekst(dawca, s + "Z2") == "T";
    if (c == 5 || c >= 7) u.u2[i] = tekst(dawca, s + "U2") == "T";
  }
  u.urlopZKartoteki = tekst(dawca, "JakUrlop") == "W";
  u.nrPracowni = static_cast<int>(biorca.fieldByName("NrPracowni").asInteger());
  // A damaged hire date throws as the other fields do: it decides the months of the base.
  u.przyjecie = biorca.fieldByName("Przyjecie").asDate();
  // The terms-change date is kept as text; only a full date limits the months.
  const std::string zmiana = tekst(biorca, "ZmianUmowy");
  // The result is ignored on purpose: ten characters that form no date leave the field at its
  // initial value instead of throwing.
  if (zmiana.size() == 10) dataTekstu(zmiana, u.zmianUmowy);
  u.godzinowy = tekst(biorca, "GodzinEtat") == "G";
  // Both marks are required; either one alone does not make the person contracts-only.
  u.tylkoUmowy = tekst(biorca, "WidocznyLp") == "_" && tekst(biorca, "WidocznyUz") == "X";
  u.czyL4Umowy = tekst(biorca, "CzyL4Umowy") == "T";
  return u;
}

namespace {

// Calls wiersz once per existing year file, in ascending order, with the table open. The table is
// local to the pass, so the callback must copy what it needs and keep no reference to it.
template <typename F>
void czytajRoki(const std::string& folder, const std::string& przedrostek, int odRoku, int doRoku,
                F&& wiersz) {
  for (int rok = odRoku; rok <= doRoku; ++rok) {
    const std::string plik = przedrostek + std::to_string(rok) + ".dbf";
    if (!core::fileExistsIgnoreCase(folder, plik)) continue;
    db::Table tabela;
    tabela.setFolder(folder);
    tabela.setTableName(plik);
    OtwartaTabela otwarta(tabela);
    wiersz(rok, tabela);
  }
}

}  // namespace

ListyZasilkuRokiem czytajListyZasilku(const std::string& folder, int nrPracowni, int odRoku,
                                      int doRoku) {
  ListyZasilkuRokiem listy;
  czytajRoki(folder, "LpMc", odRoku, doRoku, [&](int rok, db::Table& tb) {
    // The year's key is created before any row is examined, so a file without rows of this person
    // gives an empty list, while a missing file gives no key.
    std::vector<WierszListyZasilku>& wiersze = listy[rok];
    auto kw = [&tb](const std::string& pole) { return tb.fieldByName(pole).asCurrency(); };
    for (tb.first(); !tb.eof(); tb.next()) {
      if (tb.fieldByName("NrPracowni").asInteger() != nrPracowni) continue;
      WierszListyZasilku w;
      w.lpTypListy = t(tb.fieldByName("LpTypListy").asString());
      w.lpRok = t(tb.fieldByName("LpRok").asString());
      w.lpMiesiac = t(tb.fieldByName("LpMiesiac").asString());
      w.nrPracowni = nrPracowni;
      w.dniRobocze = kw("DniRobocze");
      w.dniZasRobo = kw("DniZasRobo");
      w.lista006M8 = kw("Lista006M8");
      w.lista006M9 = kw("Lista006M9");
      w.lista001M0 = kw("Lista001M0");
      for (int c = 1; c <= 11; ++c) w.m4[static_cast<std::size_t>(c)] = kw("Lista" + nnn(c) + "M4");
      // The same amount is kept twice, in m4[6] and in its own member, so a change to one must
      // reach the other.
      w.lista006M4 = w.m4[6];
      w.lista012M4 = kw("Lista012M4");
      w.ubezp001M4 = kw("Ubezp001M4");
      w.ubezp002M4 = kw("Ubezp002M4");
      w.ubezp003M4 = kw("Ubezp003M4");
      w.dodat001M5 = t(tb.fieldByName("Dodat001M5").asString());
      w.dodat001M6 = t(tb.fieldByName("Dodat001M6").asString());
      wiersze.push_back(std::move(w));
    }
  });
  return listy;
}

RachunkiZasilkuRokiem czytajRachunkiZasilku(const std::string& folder, int nrPracowni, int odRoku,
                                            int doRoku) {
  RachunkiZasilkuRokiem rachunki;
  // Follows the same walk as the payroll lists, but keeps every row of the person without
  // recording a list type.
  czytajRoki(folder, "UmMc", odRoku, doRoku, [&](int rok, db::Table& tb) {
    std::vector<RachunekZasilku>& wiersze = rachunki[rok];
    auto kw = [&tb](const std::string& pole) { return tb.fieldByName(pole).asCurrency(); };
    for (tb.first(); !tb.eof(); tb.next()) {
      if (tb.fieldByName("NrPracowni").asInteger() != nrPracowni) continue;
      RachunekZasilku r;
      r.lpRok = t(tb.fieldByName("LpRok").asString());
      r.lpMiesiac = t(tb.fieldByName("LpMiesiac").asString());
      r.nrPracowni = nrPracowni;
      r.ubezpZus51 = kw("UbezpZus51");
      r.lista012M4 = kw("Lista012M4");
      r.ubezp001M4 = kw("Ubezp001M4");
      r.ubezp002M4 = kw("Ubezp002M4");
      r.ubezp003M4 = kw("Ubezp003M4");
      wiersze.push_back(std::move(r));
    }
  });
  return rachunki;
}

std::vector<UrlopDoPodstawy> czytajUrlopyDoPodstawy(db::Table& urlopy, int nrPracowni) {
  std::vector<UrlopDoPodstawy> wynik;
  OtwartaTabela otwarta(urlopy);
  for (urlopy.first(); !urlopy.eof(); urlopy.next()) {
    // Rows are selected by person only; year and month travel with each amount so that the
    // receiver can match them.
    if (urlopy.fieldByName("NrPracowni").asInteger() != nrPracowni) continue;
    wynik.push_back({nrPracowni, t(urlopy.fieldByName("LPROK").asString()),
                     t(urlopy.fieldByName("LPMIESIAC").asString()),
                     urlopy.fieldByName("LISTA006M4").asCurrency()});
  }
  return wynik;
}

void wpiszPodstaweZasilku(db::DataSet& wpis, const PodstawaZasilku& p) {
  for (int s = 1; s <= 12; ++s) {
    const std::string z = std::string("Zas") + znakSlotuZasilku(s);
    const MiesiacPodstawyZasilku& m = p.sloty[static_cast<std::size_t>(s - 1)];
    // Clearing the fields matters when a base is calculated again, since an empty slot would
    // otherwise still show the month stored earlier.
    if (m.pusty()) {
      for (const char* pole : {"_RkUtw", "_McUtw", "_DnRob", "_Robcz", "_Kwota", "_Umowy"})
        wpis.fieldByName(z + pole).clear();
      continue;
    }
    wpis.fieldByName(z + "_RkUtw").setAsString(m.rok);
    wpis.fieldByName(z + "_McUtw").setAsString(m.miesiac);
    wpis.fieldByName(z + "_DnRob").setAsInteger(m.dnRob);
    wpis.fieldByName(z + "_Robcz").setAsInteger(m.robcz);
    wpis.fieldByName(z + "_Kwota").setAsCurrency(m.kwota);
    wpis.fieldByName(z + "_Umowy").setAsCurrency(m.umowy);
  }
  // The sums are written even if every slot is empty, and posting the record is left to the
  // caller.
  wpis.fieldByName("ZasKwartal").setAsCurrency(p.zasKwartal);
  wpis.fieldByName("ZasPolrocz").setAsCurrency(p.zasPolrocz);
  wpis.fieldByName("ZasCalyRok").setAsCurrency(p.zasCalyRok);
  wpis.fieldByName("LpSuma6Mcy").setAsCurrency(p.lpSuma6Mcy);
  wpis.fieldByName("UZSuma6Mcy").setAsCurrency(p.uzSuma6Mcy);
  wpis.fieldByName("LpMcy6Mcy").setAsInteger(p.lpMcy6Mcy);
  wpis.fieldByName("LpSred6Mcy").setAsCurrency(p.lpSred6Mcy);
}

PoprzedniWpisZasilku poprzedniWpisZasilku(db::DataSet& wpis) {
  PoprzedniWpisZasilku p;
  p.dataDoDnia = wpis.fieldByName("DataDoDnia").asDate();
  p.lpSred6Mcy = wpis.fieldByName("LpSred6Mcy").asCurrency();
  p.dataOd6Mcy = wpis.fieldByName("DataOd6Mcy").asDate();
  p.dataDo6Mcy = wpis.fieldByName("DataDo6Mcy").asDate();
  p.procentZas = wpis.fieldByName("ProcentZas").asCurrency();
  p.kodZasilku = t(wpis.fieldByName("KodZasilku").asString());
  p.kodChoroby = t(wpis.fieldByName("KodChoroby").asString());
  p.kodPrzerwy = t(wpis.fieldByName("KodPrzerwy").asString());
  for (const char* pole : {"Kod1Tytul1", "Kod1Tytul2", "Kod1Tytul3", "Kod1Tytul4"}) {
    const std::string c = t(wpis.fieldByName(pole).asString());
    // The last digit of the field name sets the width: two characters for the first two codes, one
    // for the others. Padding keeps each code at a fixed position, so "05", "", "1", "" become
    // "05", two blanks, "1" and a blank, six characters in all.
    const std::size_t szer = std::string(pole).back() <= '2' ? 2 : 1;
    p.kodTytulu += c + std::string(c.size() < szer ? szer - c.size() : 0, ' ');
  }
  return p;
}
