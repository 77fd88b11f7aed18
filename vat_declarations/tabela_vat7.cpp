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

namespace {

int liczbaZTekstu(const std::string& tekst) {
  const std::string t = core::trim(tekst);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 9) return 0;
  return std::stoi(t);
}

std::string dwieCyfry(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string okresPoprzedni(const std::string& okres, const std::string& rodzaj) {
  const int rok = liczbaZTekstu(core::left(okres, 4));
  const int numer = liczbaZTekstu(core::copy(okres, 5));
  if (rodzaj == "M")
    return numer <= 1 ? std::to_string(rok - 1) + "12"
                      : core::left(okres, 4) + dwieCyfry(numer - 1);
  return numer <= 1 ? std::to_string(rok - 1) + "4"
                    : core::left(okres, 4) + std::to_string(numer - 1);
}

std::string okresWiersza(db::DataSet& t, const std::string& rodzaj) {
  return t.fieldByName("D_ROK").asString() +
         t.fieldByName(rodzaj == "M" ? "D_MIESIAC" : "D_KWARTAL").asString();
}

NowaDeklaracja sprawdzNowaDeklaracje(db::DataSet& t, const std::string& okres,
                                     const std::string& rodzaj) {
  return sprawdzNowaDeklaracje(t, okres, rodzaj,
                               [&rodzaj](db::DataSet& w) { return okresWiersza(w, rodzaj); });
}

NowaDeklaracja sprawdzNowaDeklaracje(db::DataSet& t, const std::string& okres,
                                     const std::string& rodzaj,
                                     const std::function<std::string(db::DataSet&)>& okresW) {
  for (t.first(); !t.eof(); t.next())
    if (okresW(t) == okres) return NowaDeklaracja::Istnieje;
  const std::string poprzedni = okresPoprzedni(okres, rodzaj);
  const int wierszy = t.recordCount();
  t.last();
  for (int i = 0; i < wierszy; ++i, t.prior())
    if (okresW(t) == poprzedni) return NowaDeklaracja::ZPoprzedniej;
  return NowaDeklaracja::BezPoprzedniej;
}

std::string okresPoprzedniInnegoRodzaju(const std::string& okres, const std::string& rodzaj) {
  const int rok = liczbaZTekstu(core::left(okres, 4));
  const int numer = liczbaZTekstu(core::copy(okres, 5));
  if (rok == 0 || numer == 0) return {};
  if (rodzaj == "M") {
    if (numer > 12 || (numer - 1) % 3 != 0) return {};
    return numer == 1 ? std::to_string(rok - 1) + "4"
                      : core::left(okres, 4) + std::to_string((numer - 1) / 3);
  }
  if (numer > 4) return {};
  return numer == 1 ? std::to_string(rok - 1) + "12"
                    : core::left(okres, 4) + dwieCyfry(3 * numer - 3);
}

NowaDeklaracja sprawdzNowaDeklaracjeVat7(db::DataSet& t, const std::string& okres,
                                         const std::string& rodzaj) {
  const NowaDeklaracja n = sprawdzNowaDeklaracje(t, okres, rodzaj);
  const std::string inny = okresPoprzedniInnegoRodzaju(okres, rodzaj);
  if (n != NowaDeklaracja::BezPoprzedniej || inny.empty()) return n;
  const std::string innyRodzaj = rodzaj == "M" ? "K" : "M";
  const int wierszy = t.recordCount();
  t.last();
  for (int i = 0; i < wierszy; ++i, t.prior())
    if (okresWiersza(t, innyRodzaj) == inny) return NowaDeklaracja::ZPoprzedniej;
  return n;
}

bool moznaPoprawicWiersz(db::DataSet& t, const std::string& rodzaj) {
  return okresWiersza(t, rodzaj) >= (rodzaj == "M" ? "200405" : "20042");
}

void wprowadzKorekteDeklaracji(db::Table& t, core::Date dataPodpowiadana) {
  const TDeklaracjaVat7 kopia = TDeklaracjaVat7::zWiersza(t);
  try {
    t.append();
    kopia.doWiersza(t);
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

void uporzadkujDeklaracjeVat7(db::Table& t, const std::string& rokKonfiguracji,
                              const std::function<void(int, int)>& postep) {
  const int rokDo = liczbaZTekstu(rokKonfiguracji);
  if (rokDo < 2000) return;
  const std::string folder = t.folder();
  const std::string sciezka = t.path();

  // Every row with its place: year and month or quarter, or none.
  struct Miejsce {
    bool umieszczony;
    int rok, numer;
    std::size_t kolejnosc;
  };
  std::vector<TDeklaracjaVat7> wiersze;
  std::vector<Miejsce> miejsca;
  t.setExclusive(true);
  try {
    t.open();
    for (t.first(); !t.eof(); t.next()) {
      wiersze.push_back(TDeklaracjaVat7::zWiersza(t));
      const int rok = liczbaZTekstu(t.fieldByName("D_ROK").asString());
      int numer = liczbaZTekstu(t.fieldByName("D_MIESIAC").asString());
      if (numer == 0) numer = liczbaZTekstu(t.fieldByName("D_KWARTAL").asString());
      const bool umieszczony = rok >= 2000 && rok <= rokDo && numer >= 1 && numer <= 12;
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
    core::renameFile(core::joinPath(folder, roboczy), sciezka);
  } catch (...) {
    nowa.close();
    core::removeFile(core::joinPath(folder, roboczy));
    throw;
  }
}
