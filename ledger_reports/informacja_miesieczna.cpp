/*
 * Turns month tables and the year table into the figures of the monthly information.
 * obliczInformacjeMiesieczna reads the previous month's table for documents carried into the VAT
 * period, then the working month's table for VAT, ledger columns and the year row, all gathered in
 * one InformacjaMiesieczna. zapiszMiesiacWRoku later stores that year row, and czytajKontroleRoku
 * reads the control figures back. Rows of the year table are found by position, record m being
 * month m.
 */
#include "ledger_reports/informacja_miesieczna.h"

#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

// Positions matter: dodajDoSumVat picks nets as 0, 2, 4, 6, 8 to 11 and VAT as 1, 3, 5, 7, so a
// reordering would shift amounts between figures without any error.
const std::array<const char*, 12> kKwotyVat = {"KWOTA_N22", "KWOTA_V22", "KWOTA_N7", "KWOTA_V7",
                                               "KWOTA_N12", "KWOTA_V12", "KWOTA_N2", "KWOTA_V2",
                                               "KWOTA_N0K", "KWOTA_N0E", "KWOTA_NZW", "KWOTA_NBR"};
// Entries 0 to 2 are income and 3 to 8 are costs; the loops that start at 3 depend on this split.
const std::array<const char*, 9> kKolumnyKsiegi = {"PRZYCHOD1", "PRZYCHOD2", "PRZYCHOD3",
                                                   "ZAKUP1",    "ZAKUP2",    "WYDATKI1",
                                                   "WYDATKI2",  "WYDATKI3",  "WYDATKI4"};

namespace {

// Plain "Z" purchases are left out, so callers that want them test for "Z" separately.
bool nabycie(const std::string& sz) {
  return sz == "N" || sz == "U" || sz == "T";
}

core::Currency sumaInformacjaMiesieczna(const KwotyVat& k, std::initializer_list<int> ktore) {
  core::Currency s;
  for (int i : ktore) s += k[i];
  return s;
}

}  // namespace

KwotyVat kwotyVat(db::DataSet& d) {
  KwotyVat k{};
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = d.fieldByName(kKwotyVat[i]).asCurrency();
  return k;
}

// One document may feed several ranges. An "N" row with KWOTA_N22 100 and KWOTA_V22 22 adds 100 to
// entries 13 and 26 and 22 to entries 14 and 27.
void dodajDoSumVat(SumyVat& s, const std::string& sz, const KwotyVat& k, bool zOdwrotnym) {
  const core::Currency wszystkie =
      sumaInformacjaMiesieczna(k, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  const core::Currency netto = sumaInformacjaMiesieczna(k, {0, 2, 4, 6, 8, 9, 10, 11});
  const core::Currency vat = sumaInformacjaMiesieczna(k, {1, 3, 5, 7});
  if (sz == "S")
    for (int i = 0; i < 12; ++i) s[1 + i] += k[i];
  if (sz == "Z" || nabycie(sz))
    for (int i = 0; i < 12; ++i) s[13 + i] += k[i];
  if (sz == "D") s[25] += wszystkie;
  if (nabycie(sz)) {
    for (int i = 0; i < 8; ++i) s[26 + i] += k[i];
    s[34] += k[8] + k[9];
    s[35] += k[10];
    s[36] += k[11];
  }
  if (!zOdwrotnym) return;
  if (sz == "A") s[37] += wszystkie;
  // A "B" document enters none of the purchase entries 13 to 24; with net 100 and VAT 22 it adds
  // 100 to 37 and 38, and 22 to 39 and 40.
  if (sz == "B") {
    s[37] += netto;
    s[38] += netto;
    s[39] += vat;
    s[40] += vat;
  }
}

// Touches okresVat alone: the document counts, ledger columns and year row belong to the working
// month.
void sumujPoprzedniMiesiac(db::DataSet& t, InformacjaMiesieczna& info,
                           const std::function<void(int)>& krok) {
  for (t.first(); !t.eof(); t.next()) {
    if (krok) krok(t.recNo());
    if (wOkresieVat(WierszeOkresuVat::Przeniesione, tekstPrzyciety(t, "REJESTR_TN")))
      dodajDoSumVat(info.okresVat, tekstPrzyciety(t, "REJESTR_SZ"), kwotyVat(t));
  }
}

// The VAT split, the year row and the ledger columns are decided independently, so a row kept out
// of the VAT period still counts in the other two.
void sumujMiesiac(db::DataSet& t, InformacjaMiesieczna& info,
                  const std::function<void(int)>& krok) {
  for (t.first(); !t.eof(); t.next()) {
    if (krok) krok(t.recNo());
    const std::string sz = tekstPrzyciety(t, "REJESTR_SZ");
    if (sz == "S" || sz == "D") ++info.liczbaSprzedazy;
    if (sz == "Z" || sz == "N") ++info.liczbaZakupow;
    const std::string tn = tekstPrzyciety(t, "REJESTR_TN");
    // The next-month test comes first, so a row lands in at most one VAT set. The false keeps
    // entries 37 to 40 of naNastepny at zero.
    if (okresNastepny(tn))
      dodajDoSumVat(info.naNastepny, sz, kwotyVat(t), false);
    else if (wOkresieVat(WierszeOkresuVat::Wlasne, tn))
      dodajDoSumVat(info.okresVat, sz, kwotyVat(t));
    // Runs for each row whatever its REJESTR_TN or REJESTR_KP, since the year row covers the whole
    // month table.
    const KwotyWierszaRoku wklad = wkladDoWierszaRoku(t);
    for (std::size_t i = 0; i < wklad.size(); ++i) info.wierszRoku[i] += wklad[i];
    const std::string kp = tekstPrzyciety(t, "REJESTR_KP");
    if (kp == "K" || kp == "N") {
      ++info.liczbaWpisowKsiegi;
      for (std::size_t i = 0; i < kKolumnyKsiegi.size(); ++i)
        info.ksiegi[i] += t.fieldByName(kKolumnyKsiegi[i]).asCurrency();
    }
  }
}

InformacjaMiesieczna obliczInformacjeMiesieczna(db::Table& bMiesiac, core::Period okresRoboczy,
                                                const std::function<void(int)>& maksimum,
                                                const std::function<void(int)>& postep) {
  InformacjaMiesieczna info;
  const std::string biezacy = nazwaMiesiaca(1, okresRoboczy);
  const std::string poprzedni = nazwaMiesiaca(1, okresRoboczy.next(-1));
  bMiesiac.close();
  if (core::fileExistsIgnoreCase(bMiesiac.folder(), poprzedni)) {
    bMiesiac.setTableName(poprzedni);
    // The inner guard is destroyed before the handler runs, so the name is set back to the working
    // month after the guard has let go of the table.
    try {
      OtwartaTabela t(bMiesiac);
      if (maksimum) maksimum(bMiesiac.recordCount());
      sumujPoprzedniMiesiac(bMiesiac, info, postep);
    } catch (...) {
      bMiesiac.setTableName(biezacy);
      throw;
    }
  }
  // Must stand between the two passes: here okresVat holds just the carried-in part, or zeros when
  // there is no previous table.
  info.zPoprzedniego = info.okresVat;
  bMiesiac.setTableName(biezacy);
  OtwartaTabela t(bMiesiac);
  if (maksimum) maksimum(bMiesiac.recordCount());
  sumujMiesiac(bMiesiac, info, postep);
  return info;
}

// A table shorter than `miesiac` gives the cumulative income of the rows it has, with przychody
// and koszty left at zero.
KontrolaRoku czytajKontroleRoku(db::DataSet& rok, int miesiac) {
  KontrolaRoku k;
  rok.first();
  for (int m = 1; m <= miesiac && !rok.eof(); ++m, rok.next()) {
    k.dochodOdPoczatkuRoku += rok.fieldByName("PRZYCHOD1").asCurrency() +
                              rok.fieldByName("PRZYCHOD2").asCurrency() +
                              rok.fieldByName("PRZYCHOD3").asCurrency();
    for (std::size_t i = 3; i < kKolumnyKsiegi.size(); ++i)
      k.dochodOdPoczatkuRoku -= rok.fieldByName(kKolumnyKsiegi[i]).asCurrency();
  }
  // Positions again from the start, because the loop above has left the cursor one past record m.
  rok.first();
  rok.moveBy(miesiac - 1);
  if (rok.eof()) return k;
  k.przychody = rok.fieldByName("PRZYCHOD1").asCurrency() + rok.fieldByName("PRZYCHOD2").asCurrency();
  for (std::size_t i = 3; i < kKolumnyKsiegi.size(); ++i)
    k.koszty += rok.fieldByName(kKolumnyKsiegi[i]).asCurrency();
  return k;
}

// Existing rows are renumbered in place and the lacking ones appended: with 10 rows, numbers 1 to
// 10 are edits and 11 to 13 are appends. This relies on next() reaching the end after a posted
// append.
void uzupelnijRok(db::DataSet& rok) {
  if (rok.recordCount() >= 13) return;
  rok.first();
  for (int i = 1; i <= 13; ++i) {
    try {
      if (!rok.eof())
        rok.edit();
      else
        rok.append();
      rok.fieldByName("SYSTEM_NR").setAsInteger(i);
      rok.fieldByName("SYSTEM_KPR").setAsInteger(i);
      rok.post();
    } catch (const std::exception&) {
      // Drops the pending edit or append so that the move to the next row does not start from an
      // unfinished record.
      rok.cancel();
    }
    rok.next();
  }
}

// The repair precedes the reading so that record m exists even in a short table, unless a post
// failed.
KontrolaRoku kontrolaRoku(db::Table& bRok, int miesiac) {
  OtwartaTabela t(bRok, Dostep::Wylaczny);
  uzupelnijRok(bRok);
  return czytajKontroleRoku(bRok, miesiac);
}

// The first twelve entries of wierszRoku are taken as the VAT amounts in kKwotyVat order.
KwotyVat kwotyWierszaRoku(const InformacjaMiesieczna& info) {
  KwotyVat k{};
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = info.wierszRoku[i];
  return k;
}

KontrolaRoku zapiszMiesiacWRoku(db::Table& bRok, int miesiac, const InformacjaMiesieczna& info) {
  OtwartaTabela t(bRok);
  bRok.first();
  bRok.moveBy(miesiac - 1);
  // The table is not completed here, so a missing record m is an error rather than an append.
  if (bRok.eof()) throw db::Error(bRok.tableName(), "Brak wiersza miesiąca");
  bRok.edit();
  // A failure while setting or posting fields cancels the edit, so no half-filled row stays
  // pending; the caller still gets the error.
  try {
    ustawWierszRoku(bRok, info.wierszRoku);
    bRok.post();
  } catch (...) {
    bRok.cancel();
    throw;
  }
  return czytajKontroleRoku(bRok, miesiac);
}

// `kod` is compared exactly as passed, and an empty one selects rows whose TYPOPISVAT reads empty.
// "B" documents are not counted.
SumyRodzajuZakupu sumujRodzajZakupu(db::DataSet& t, const std::string& kod) {
  SumyRodzajuZakupu s;
  for (t.first(); !t.eof(); t.next()) {
    const std::string sz = tekstPrzyciety(t, "REJESTR_SZ");
    if (!(sz == "Z" || nabycie(sz))) continue;
    if (tekstPrzyciety(t, "TYPOPISVAT") != kod) continue;
    ++s.liczba;
    const KwotyVat k = kwotyVat(t);
    for (std::size_t i = 0; i < k.size(); ++i) s.kwoty[i] += k[i];
  }
  return s;
}

// Stops at the end of a short table, so lacking months add nothing.
NarastajacoKsiegi sumujNarastajaco(db::DataSet& rok, int miesiac) {
  NarastajacoKsiegi n;
  rok.first();
  for (int m = 1; m <= miesiac && !rok.eof(); ++m, rok.next()) {
    auto f = [&](const char* p) { return rok.fieldByName(p).asCurrency(); };
    n.sumy[0] += f("PRZYCHOD1");
    n.sumy[1] += f("PRZYCHOD2") + f("PRZYCHOD3");
    n.sumy[2] += f("ZAKUP1");
    n.sumy[3] += f("ZAKUP2");
    n.sumy[4] += f("WYDATKI1");
    n.sumy[5] += f("WYDATKI2");
    n.sumy[6] += f("WYDATKI3");
    n.sumy[7] += f("WYDATKI4");
  }
  return n;
}
