/*
 * Gathers the pay and the employer's contributions of one month from the payroll or contract
 * tables and posts them as internal vouchers. `zaksiegujDekretyPlac` drives the work:
 * `zbierzDekretyPlac` picks the collector by kind, `dowodyDekretow` turns the entries into
 * vouchers, and the results of posting are counted. The collectors scan the tables of the year
 * before and of the working year, since a December list can be paid in January. Messages gathered
 * on the way do not stop the posting of the entries that were collected, but they make the result
 * unsuccessful.
 */
#include "payroll_reports/dekrety_plac.h"

#include <optional>

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

std::string bladOtwarcia(const std::string& plik) {
  return "Błąd otwarcia:  " + plik + "  Powtórz za chwilę  ...";
}

// The contract tables lack some of the payroll's optional items: they count as 0 there.
core::Currency sumaDekretyPlac(db::DataSet& w, std::initializer_list<const char*> pola) {
  core::Currency s;
  for (const char* p : pola) s += kwotaPolaJesliJest(w, p);
  return s;
}

// With `narzutyWiersza` this makes up the employer's cost as `WyliczListePlac` adds it in its step
// 23, less `Rozne009M4`, `Rozne011M4`, `Rozne012M4` and the `Potro` items. Payroll rows get those
// added in `zbierzListy`; contract bills are taken without them.
core::Currency placaWiersza(db::DataSet& w) {
  return sumaDekretyPlac(w, {"Lista012M4", "Rozne001M4", "Rozne005M4", "Rozne006M4", "Rozne010M4",
                             "Rozne013M4", "Rozne014M4"});
}

core::Currency narzutyWiersza(db::DataSet& w) {
  return sumaDekretyPlac(w, {"PlatEmeryt", "PlatRentow", "PlatWypadk", "PlatFunPra", "PlatFunGSP"});
}

std::string tekst(db::DataSet& w, const char* pole) {
  return w.fieldByName(pole).asString();
}

// An empty date must give empty text: `dodajDekret` tells a missing payout date by the length of
// this text.
std::string dataTekst(db::DataSet& w, const char* pole) {
  const core::Date d = w.fieldByName(pole).asDate();
  return d.isEmpty() ? std::string() : d.toString();
}

// One total of an entry kind while the tables are read.
struct Suma {
  core::Currency kwota;
  std::string numer;  // month/year of the last counted row
  std::string data;   // its payout date as text, empty when it had none
  bool liczono = false;
  // The number and date are overwritten at each call, so the row counted last, in table order,
  // names the whole total.
  void dodaj(core::Currency k, db::DataSet& w) {
    kwota += k;
    numer = tekst(w, "LpMiesiac") + "/" + tekst(w, "LpRok");
    data = dataTekst(w, "DataWypla");
    liczono = true;
  }
};

// Opens a payroll or contract table of the folder for reading; nothing when its file is not
// there. Closed by the caller's scope.
struct TabelaRoku {
  db::Table t;
  bool jest = false;
  TabelaRoku(const std::string& folder, const std::string& plik) {
    // A missing file is no error and leaves `jest` false; a file that is there but fails to open
    // throws to the caller, who then drops the totals.
    if (!core::fileExistsIgnoreCase(folder, plik)) return;
    t.setFolder(folder);
    t.setTableName(plik);
    t.open();
    jest = true;
  }
};

// The working month and the month before it as the tables store them, compared as stored text.
struct MiesiaceDekretow {
  std::string W, M;   // the working year and month
  // For January 2009 these are December and 2008; for March 2009, February and 2009. `PY`
  // therefore differs from `rokPoprzedni` except in January, and the two can't be swapped.
  std::string P, PY;  // the month before it and its year
  std::string rokPoprzedni;
  explicit MiesiaceDekretow(core::Period okres)
      : W(okres.yearText()),
        M(okres.monthText()),
        P(okres.next(-1).monthText()),
        PY(okres.next(-1).yearText()),
        rokPoprzedni(std::to_string(okres.year() - 1)) {}
};

// The entry of a total, or the message naming it when the last counted row had no payout date.
void dodajDekret(ZebraneDekrety& z, const Suma& s, const std::string& prefiks,
                 const std::string& opis, std::optional<core::Date> data, bool wynagrodzenia) {
  // Tested by the flag and not by the amount, so counted rows that add up to zero still make an
  // entry.
  if (!s.liczono) return;
  const std::string numer = prefiks + s.numer;
  // Checked even when `data` gives the posting date, so a total whose last row is unpaid is held
  // back either way. Without `data` the text is parsed below and has to be a full date.
  if (core::trim(s.data).size() != 10) {
    z.komunikaty.push_back("Dekret \"" + numer + "\" na kwotę " +
                           core::formatFloat(",0.00", s.kwota) +
                           " zł nie został wpisany do \"Księgi przychodów\": ostatni wiersz "
                           "wliczony do niego nie ma daty wypłaty!");
    return;
  }
  DekretPlac d;
  // Cut to the same 20 that `dowodyDekretow` sets as the length for comparing numbers; change both
  // together.
  d.numer = core::left(numer, 20);
  d.opis = opis + s.numer;
  d.ksiegowano = data ? *data : core::Date::parse(s.data);
  (wynagrodzenia ? d.wynagrodzenia : d.pozostale) = s.kwota;
  z.dekrety.push_back(d);
}

// Makes at most two entries, pay and contributions, each a total over both years' tables.
void zbierzListy(ZebraneDekrety& z, const std::string& folder, core::Period okres) {
  const MiesiaceDekretow m(okres);
  const std::string &W = m.W, &M = m.M, &P = m.P, &PY = m.PY;
  Suma placa, narzuty;
  bool pelne = true;
  // In these years a month takes the lists drawn up for it; in 2005-2008 it takes the pay paid out
  // in it and the contributions on the pay paid out the month before.
  const bool lataStare = okres.year() <= 2004 || okres.year() >= 2009;
  for (const std::string& rok : {m.rokPoprzedni, W}) {
    const std::string plik = "LpMc" + rok + ".dbf";
    const bool biezacy = rok == W;
    try {
      // The optional components count as pay only where the payer pays them out ("T").
      std::vector<std::string> dodatki;
      // The payer's settings are needed only if there is a table to count, so a missing payroll
      // file raises no message about them.
      if (biezacy && core::fileExistsIgnoreCase(folder, plik)) {
        db::Table dawca;
        dawca.setFolder(folder);
        dawca.setTableName("LPDAWCA.dbf");
        try {
          dawca.open();
          dawca.first();
          for (int i = 1; i <= 5; ++i) {
            const std::string nr = "Potro00" + std::to_string(i);
            if (!dawca.eof() && dawca.fieldByName(nr + "M6").asString() == "T")
              dodatki.push_back(nr + "M4");
          }
        } catch (const std::exception& e) {
          z.komunikaty.push_back(ui::failureText(e, bladOtwarcia("LPDAWCA.dbf")));
          // Without the settings the pay would come out too low, so the table is skipped and the
          // totals are given up.
          pelne = false;
          continue;
        }
      }
      TabelaRoku tabela(folder, plik);
      if (!tabela.jest) continue;
      db::Table& w = tabela.t;
      for (w.first(); !w.eof(); w.next()) {
        const std::string lpRok = tekst(w, "LpRok");
        const std::string lpMc = tekst(w, "LpMiesiac");
        const std::string rkWyp = tekst(w, "LpRkWypla");
        const std::string mcWyp = tekst(w, "LpMcWypla");
        const int rokListy = core::Period::yearFromText(lpRok);
        const bool lata2005do2008 = rokListy >= 2005 && rokListy <= 2008;
        auto pensja = [&] {
          core::Currency k =
              placaWiersza(w) + sumaDekretyPlac(w, {"Rozne009M4", "Rozne011M4", "Rozne012M4"});
          for (const std::string& d : dodatki) k += w.fieldByName(d).asCurrency();
          return k;
        };
        // The rule follows the year of the list, not the working year, which carries rows over the
        // change in 2009. A December 2008 list paid in January 2009 gives its pay to January and
        // its contributions to February, while the January 2009 list gives both to January. The
        // last branch can't take a row twice: it needs the list year to equal a working year
        // outside 2005-2008.
        if (rkWyp == W && mcWyp == M && lata2005do2008) {
          placa.dodaj(pensja(), w);
        } else if (rkWyp == PY && mcWyp == P && lata2005do2008) {
          narzuty.dodaj(narzutyWiersza(w), w);
        } else if (lpRok == W && lpMc == M && lataStare) {
          placa.dodaj(pensja(), w);
          narzuty.dodaj(narzutyWiersza(w), w);
        }
      }
    } catch (const std::exception& e) {
      // The loop goes on to the other table, so the user learns of both failures at once.
      z.komunikaty.push_back(ui::failureText(e, bladOtwarcia(plik)));
      pelne = false;
    }
  }
  // A total of an incomplete scan would be posted for good: nothing of it then.
  if (!pelne) return;
  dodajDekret(z, narzuty, "NARZUTY ", "Narzuty do listy płac ", okres.lastDay(), false);
  // Up to 2008 the pay is posted on the payout date of the last counted row, from 2009 on the last
  // day of the month.
  dodajDekret(z, placa, "LP ", "Lista płac za ",
              okres.year() >= 2009 ? std::optional<core::Date>(okres.lastDay()) : std::nullopt,
              true);
}

// Unlike the lists, each bill paid in the month is an entry of its own, with its contractor; only
// the contributions on the previous month's bills are totalled.
void zbierzUmowy(ZebraneDekrety& z, const std::string& folder, core::Period okres) {
  const MiesiaceDekretow m(okres);
  const std::string &W = m.W, &M = m.M, &P = m.P, &PY = m.PY;
  Suma narzuty;
  bool pelne = true;
  for (const std::string& rok : {m.rokPoprzedni, W}) {
    const std::string plik = "UmMc" + rok + ".dbf";
    try {
      TabelaRoku tabela(folder, plik);
      if (!tabela.jest) continue;
      db::Table& w = tabela.t;
      for (w.first(); !w.eof(); w.next()) {
        const std::string rkWyp = tekst(w, "LpRkWypla");
        const std::string mcWyp = tekst(w, "LpMcWypla");
        if (rkWyp == W && mcWyp == M) {
          DekretPlac d;
          // The second slash is left out for a bill from the year before's table: contract 12,
          // description A, type UZ and manual number 3 give "12A/UZ/3" from the working year and
          // "12A/UZ3" from the earlier one.
          d.numer = core::left(core::trim(tekst(w, "UmNrUmowy")) + tekst(w, "UmNrUmOpis") + "/" +
                                   tekst(w, "LpTypListy") + (rok == W ? "/" : "") +
                                   core::trim(tekst(w, "LpNrReczny")),
                               20);
          d.opis = "Rachunek z dn." + dataTekst(w, "DataRachun");
          d.ksiegowano = w.fieldByName("DataWypla").asDate();
          d.wynagrodzenia = placaWiersza(w);
          d.kontrahent = tekst(w, "NazwiskoIm");
          d.adres = tekst(w, "AdresMiesz");
          z.dekrety.push_back(d);
        } else if (rkWyp == PY && mcWyp == P &&
                   core::Period::yearFromText(tekst(w, "LpRok")) >= 2005) {
          narzuty.dodaj(narzutyWiersza(w), w);
        }
      }
    } catch (const std::exception& e) {
      z.komunikaty.push_back(ui::failureText(e, bladOtwarcia(plik)));
      pelne = false;
    }
  }
  // Bills already collected stay in `z` and are posted, as each is complete by itself; only the
  // total depends on a full scan.
  if (!pelne) return;
  dodajDekret(z, narzuty, "UMOWY ", "Narzuty do rachunków ", okres.lastDay(), false);
}

}  // namespace

// The kind must be exactly "LISTA" or "UMOWA"; another text gives an empty result with no message.
ZebraneDekrety zbierzDekretyPlac(const std::string& rodzaj, const std::string& folder,
                                 core::Period okres) {
  ZebraneDekrety z;
  if (rodzaj == "LISTA") zbierzListy(z, folder, okres);
  if (rodzaj == "UMOWA") zbierzUmowy(z, folder, okres);
  return z;
}

std::vector<DowodWewnetrzny> dowodyDekretow(const std::vector<DekretPlac>& dekrety,
                                            core::Period okres) {
  const std::string miesiac = okres.monthText();
  std::vector<DowodWewnetrzny> v;
  for (const DekretPlac& d : dekrety) {
    DowodWewnetrzny w;
    w.numer = core::trim(d.numer);
    w.dlugoscPorownania = 20;
    w.miesiac = w.miesiacRoboczy = miesiac;
    w.ksiegowano = d.ksiegowano;
    w.kontrahent = d.kontrahent;
    w.adres = d.adres;
    w.zdarzenie = d.opis;
    // An entry made from a total fills just one of these two amounts, and a bill fills only the
    // pay.
    w.kwota = d.pozostale;
    w.kwotaWynagrodzen = d.wynagrodzenia;
    w.zeraWInnychKwotach = false;
    v.push_back(w);
  }
  return v;
}

WynikDekretow zaksiegujDekretyPlac(const std::string& rodzaj, const TabeleDowodu& tabele,
                                   core::Period okres) {
  WynikDekretow wynik;
  const std::string folder = dodajUkosnik(tabele.bKonfig.folder());
  ZebraneDekrety z = zbierzDekretyPlac(rodzaj, folder, okres);
  wynik.komunikaty = z.komunikaty;
  // Set before posting, so a message from collecting counts as failure even if the vouchers then
  // go through. A voucher found already posted is only counted and does not change it.
  wynik.udane = z.komunikaty.empty();
  for (const WynikDowodu& w : zaksiegujDowodyWewnetrzne(tabele, dowodyDekretow(z.dekrety, okres))) {
    if (w.stan == StanDowodu::Zaksiegowany) ++wynik.zaksiegowane;
    if (w.stan == StanDowodu::JuzZaksiegowany) ++wynik.juzBylo;
    if (w.stan == StanDowodu::Blad) {
      wynik.komunikaty.push_back(bladOtwarcia(w.tabela));
      wynik.udane = false;
    }
  }
  return wynik;
}
