/*
 * Checks whether a new declaration can be started, files corrections and rewrites the declarations
 * table in period order. The checks take a row's period from okresWiersza and answer both by the
 * returned value and by the row they leave the table on, so a caller continuing that row must read
 * it before moving the cursor. The re-sort holds the rows in memory, writes them to a work file
 * and renames that over the table as its last step.
 */
#include "vat_declarations/tabela_vat7.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "vat_declarations/deklaracja_vat7.h"

core::Period okresWiersza(db::DataSet& t, const std::string& rodzaj) {
  const std::string rok = t.fieldByName("D_ROK").asString();
  return rodzaj == "M" ? core::Period::fromTexts(rok, t.fieldByName("D_MIESIAC").asString())
                       : core::Period::quarterFromTexts(rok, t.fieldByName("D_KWARTAL").asString());
}

NowaDeklaracja sprawdzNowaDeklaracje(db::DataSet& t, core::Period okres) {
  const std::string rodzaj = okres.isQuarter() ? "K" : "M";
  return sprawdzNowaDeklaracje(t, okres,
                               [&rodzaj](db::DataSet& w) { return okresWiersza(w, rodzaj); });
}

// The forward pass covers the table first, so an existing period is reported even where the
// previous one is there too. The second pass walks back from the end, so of a declaration and its
// later appended correction it finds the correction. For March 2015 it stops on the last row of
// February 2015.
NowaDeklaracja sprawdzNowaDeklaracje(db::DataSet& t, core::Period okres,
                                     const std::function<core::Period(db::DataSet&)>& okresW) {
  for (t.first(); !t.eof(); t.next())
    if (okresW(t) == okres) return NowaDeklaracja::Istnieje;
  const core::Period poprzedni = okres.next(-1);
  const int wierszy = t.recordCount();
  t.last();
  for (int i = 0; i < wierszy; ++i, t.prior())
    if (okresW(t) == poprzedni) return NowaDeklaracja::ZPoprzedniej;
  return NowaDeklaracja::BezPoprzedniej;
}

// A month opens a quarter when its number leaves 1 on division by 3: April gives 4 % 3 = 1 and so
// the first quarter, May gives 2 and an empty period.
core::Period okresPoprzedniInnegoRodzaju(core::Period okres) {
  if (okres.isMonth())
    return okres.month() % 3 == 1 ? okres.quarterPeriod().next(-1) : core::Period();
  if (okres.isQuarter()) return core::Period::month(okres.year(), okres.firstMonth()).next(-1);
  return {};
}

NowaDeklaracja sprawdzNowaDeklaracjeVat7(db::DataSet& t, core::Period okres) {
  const NowaDeklaracja n = sprawdzNowaDeklaracje(t, okres);
  const core::Period inny = okresPoprzedniInnegoRodzaju(okres);
  if (n != NowaDeklaracja::BezPoprzedniej || inny.isEmpty()) return n;
  const std::string innyRodzaj = okres.isMonth() ? "K" : "M";
  const int wierszy = t.recordCount();
  t.last();
  for (int i = 0; i < wierszy; ++i, t.prior())
    if (okresWiersza(t, innyRodzaj) == inny) return NowaDeklaracja::ZPoprzedniej;
  return n;
}

bool moznaPoprawicWiersz(db::DataSet& t, const std::string& rodzaj) {
  // A row of the other kind (the firm changed from months to quarters or back) is judged by
  // its own period.
  core::Period okres = okresWiersza(t, rodzaj);
  if (okres.isEmpty()) okres = okresWiersza(t, rodzaj == "M" ? "K" : "M");
  if (okres.isEmpty()) return false;
  // Each kind has its own limit: April 2004 as a month is refused, while the second quarter of
  // 2004, which contains it, passes.
  return okres >= (okres.isMonth() ? core::Period::month(2004, 5) : core::Period::quarter(2004, 2));
}

void wprowadzKorekteDeklaracji(db::Table& t, core::Date dataPodpowiadana) {
  const TDeklaracjaVat7 kopia = TDeklaracjaVat7::zWiersza(t);
  try {
    t.append();
    kopia.doWiersza(t);
    // Set after the copy, so that these values replace what doWiersza brought from the corrected
    // row.
    t.fieldByName("Wypelniono").setAsDate(dataPodpowiadana);
    t.fieldByName("CelZlozeni").setAsString(" ");
    t.fieldByName("CelKorekta").setAsString("X");
    for (const char* p : {"Notatki_1", "Notatki_2", "Notatki_3"}) t.fieldByName(p).clear();
    t.post();
  } catch (...) {
    if (t.state() == db::DataSetState::Insert) t.cancel();
    throw;
  }
}

void uporzadkujDeklaracjeVat7(db::Table& t, int rokDo,
                              const std::function<void(int, int)>& postep) {
  if (rokDo < 2000) return;
  const std::string folder = t.folder();
  const std::string sciezka = t.path();

  // Every row with its place: year and month or quarter, or none.
  struct Miejsce {
    bool umieszczony;
    int rok, numer;
    // Index into wiersze, so that sorting moves these small records and not whole declarations.
    std::size_t kolejnosc;
  };
  std::vector<TDeklaracjaVat7> wiersze;
  std::vector<Miejsce> miejsca;
  t.setExclusive(true);
  try {
    t.open();
    for (t.first(); !t.eof(); t.next()) {
      wiersze.push_back(TDeklaracjaVat7::zWiersza(t));
      // A month's row by its month, a quarter's by its quarter.
      core::Period okres = okresWiersza(t, "M");
      if (okres.isEmpty()) okres = okresWiersza(t, "K");
      const int rok = okres.year();
      // Months and quarters share one scale here: within a year, February and the second quarter
      // both get 2 and keep their order.
      const int numer = okres.isMonth() ? okres.month() : okres.quarter();
      const bool umieszczony = !okres.isEmpty() && rok >= 2000 && rok <= rokDo;
      miejsca.push_back({umieszczony, rok, numer, miejsca.size()});
    }
    t.close();
  } catch (...) {
    t.close();
    t.setExclusive(false);
    throw;
  }
  t.setExclusive(false);
  std::stable_sort(miejsca.begin(), miejsca.end(), [](const Miejsce& a, const Miejsce& b) {
    if (a.umieszczony != b.umieszczony) return a.umieszczony;
    // Two rows without a place compare as equal, and the stable sort then keeps their order.
    if (!a.umieszczony) return false;
    return a.rok != b.rok ? a.rok < b.rok : a.numer < b.numer;
  });

  // The backup copy beside the table, as the earlier versions kept it.
  core::copyFile(sciezka, core::joinPath(folder, "DEKVAT7.dba"));

  const std::string roboczy = "DEKVAT7.new";
  db::Table nowa("bDekVat7");
  try {
    utworzDekVat7(nowa, folder, roboczy);
    nowa.open();
    // The work file is the program's alone until it is renamed: one batch of appends.
    db::AppendBatch wsad(nowa);
    const int n = static_cast<int>(miejsca.size());
    for (int i = 0; i < n; ++i) {
      nowa.append();
      wiersze[miejsca[i].kolejnosc].doWiersza(nowa);
      nowa.post();
      if (postep) postep(i + 1, n);
    }
    wsad.end();
    nowa.flush();
    nowa.close();
    // Comes after the batch is ended and the work table closed; up to here the old file has not
    // been written to.
    core::renameFile(core::joinPath(folder, roboczy), sciezka);
  } catch (...) {
    nowa.close();
    core::removeFile(core::joinPath(folder, roboczy));
    throw;
  }
}
