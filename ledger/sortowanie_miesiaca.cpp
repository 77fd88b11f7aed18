/*
 * Rewrites a month table in sorted order with fresh ledger numbers, and proposes the number to
 * start from. The rows are read into memory with their sort keys, sorted, and written to a second
 * table in the same folder, named with a leading "~", which is then renamed over the month's file.
 * Numbers are given out during the writing, so they follow the sorted order. Proposing and
 * numbering use one test of what a ledger row is.
 */
#include "ledger/sortowanie_miesiaca.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"

namespace {

bool wierszKsiegi(db::Table& t) {
  const std::string kp = core::trim(t.fieldByName("REJESTR_KP").asString());
  return kp == "K" || kp == "N";
}

struct Wiersz {
  core::Date ksiegowano;
  int numer = 0;
  bool ksiega = false;
  std::vector<std::string> pola;  // stored bytes of every field
};

}  // namespace

RodzajSortowania rodzajSortowania(const std::string& parametrOkna) {
  // Any other text, not just "DATADOKUMENTU", sorts by date alone.
  return parametrOkna == "NUMERDOKUMENTU" ? RodzajSortowania::DataINumer : RodzajSortowania::Data;
}

int liczbaZNumeruDokumentu(const std::string& nrFaktury) {
  int wynik = 0;
  // "123/05" gives 123 and "FV 7" gives 0. The limit of six characters counts leading zeros and
  // keeps the result within int.
  for (std::size_t i = 0; i < nrFaktury.size() && i < 6; ++i) {
    const char c = nrFaktury[i];
    if (c < '0' || c > '9') break;
    wynik = wynik * 10 + (c - '0');
  }
  return wynik;
}

std::uint16_t proponowanyNumerPoczatkowy(db::Table& bMiesiac, core::Period okresRoboczy) {
  std::uint16_t numer = 1;
  if (okresRoboczy.month() == 1) return numer;
  // Points the table back on every way out, exceptions included. Declared before the guard that
  // opens the table, so it is destroyed after it and the name changes only once that guard is
  // gone.
  struct Powrot {
    db::Table& t;
    std::string nazwa;
    ~Powrot() { t.setTableName(nazwa); }
  } powrot{bMiesiac, nazwaMiesiaca(1, okresRoboczy)};
  bMiesiac.setTableName(nazwaMiesiaca(1, okresRoboczy.next(-1)));
  if (!bMiesiac.exists()) return numer;
  OtwartaTabela t(bMiesiac);
  // Searched from the end, past rows outside the ledger: a last ledger row numbered 41 proposes
  // 42.
  for (t->last(); !t->bof(); t->prior()) {
    if (wierszKsiegi(bMiesiac)) {
      numer = static_cast<std::uint16_t>(t->fieldByName("SYSTEM_KPR").asInteger() + 1);
      break;
    }
    if (t->recNo() <= 1) break;
  }
  return numer;
}

void sortujMiesiac(db::Table& bMiesiac, RodzajSortowania rodzaj, std::uint16_t numerPoczatkowy,
                   const std::function<void()>& krok) {
  namespace fs = std::filesystem;
  const std::string nazwa = bMiesiac.tableName();
  const std::string folder = bMiesiac.folder();
  const std::string nazwaObok = "~" + nazwa;
  const fs::path sciezka = bMiesiac.path();

  // Held exclusively from the first read until the sorted copy has replaced it.
  OtwartaTabela miesiac(bMiesiac, Dostep::Wylaczny);
  std::vector<Wiersz> wiersze;
  const int pola = miesiac->fieldCount();
  // Stays -1 when the table has no such column; the rows are then sorted but not numbered.
  int kolumnaKpr = -1;
  for (int i = 0; i < pola; ++i)
    if (core::equalsIgnoreCase(miesiac->field(i).name(), "SYSTEM_KPR")) kolumnaKpr = i;
  for (miesiac->first(); !miesiac->eof(); miesiac->next()) {
    Wiersz w;
    w.ksiegowano = miesiac->fieldByName("KSIEGOWANO").asDate();
    // With a date-only sort the second key is 0 in each row, so the date alone decides.
    w.numer = rodzaj == RodzajSortowania::DataINumer
                  ? liczbaZNumeruDokumentu(miesiac->fieldByName("NR_FAKTURY").asString())
                  : 0;
    w.ksiega = wierszKsiegi(bMiesiac);
    for (int i = 0; i < pola; ++i) w.pola.push_back(miesiac->rawField(i));
    wiersze.push_back(std::move(w));
  }
  const auto ksiegi =
      std::count_if(wiersze.begin(), wiersze.end(), [](const Wiersz& w) { return w.ksiega; });
  // Starting at 65530, six ledger rows end at 65535 and fit; a seventh would need 65536 and is
  // refused.
  const long long ostatni = static_cast<long long>(numerPoczatkowy) + ksiegi - 1;
  if (ostatni > kNajwiekszyNumerKsiegi) throw NumeracjaPozaZakresem(ostatni);
  // Equal keys keep the previous record order.
  std::stable_sort(wiersze.begin(), wiersze.end(), [](const Wiersz& a, const Wiersz& b) {
    if (a.ksiegowano != b.ksiegowano) return a.ksiegowano < b.ksiegowano;
    return a.numer < b.numer;
  });

  db::Table obok("bSortowanie");
  obok.setFolder(folder);
  const fs::path sciezkaObok = fs::path(folder) / nazwaObok;
  try {
    utworzBazeMiesiaca(obok, nazwaObok);
    {
      OtwartaTabela nowa(obok, Dostep::Wylaczny);
      int numer = numerPoczatkowy;
      for (const Wiersz& w : wiersze) {
        nowa->append();
        for (int i = 0; i < pola; ++i) nowa->setRawField(i, w.pola[i]);
        // Must follow the raw copy, which brings the old number along. Rows outside the ledger get
        // 0 and use up no number.
        if (kolumnaKpr >= 0) nowa->field(kolumnaKpr).setAsInteger(w.ksiega ? numer++ : 0);
        nowa->post();
        if (krok) krok();
      }
      // On the disk before it takes the month's name: a power failure after the rename must
      // find the sorted rows under it, not a file whose writes never reached the disk.
      nowa->flush();
      // Closed here so that the copy is no longer held open when it is renamed.
      nowa.zamknij();
    }
    try {
      core::renameFile(sciezkaObok.string(), sciezka.string());
    } catch (const core::FileError&) {
      throw db::Error(nazwa, "Błąd zapisu", db::ErrorKind::Write);
    }
  } catch (...) {
    // This form of remove reports through the code instead of throwing, so the first error is the
    // one passed on.
    std::error_code pomin;
    fs::remove(sciezkaObok, pomin);
    throw;
  }
}
