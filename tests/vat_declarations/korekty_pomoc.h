#pragma once
// A company folder of May 2012 with month tables of 2011 and 2012, the correction registers,
// KONFIG and the year table, made through the system's creators; rows written from field
// texts. No data module: the routines under test take their tables.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/daty_dialogow.h"
#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/konfig_firmy.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/dbase/table.h"
#include "vat_declarations/korekty.h"

namespace korekty_test {

using Pola = std::vector<std::pair<std::string, std::string>>;

inline void wiersz(db::Table& t, const Pola& pola) {
  t.append();
  for (const auto& [pole, wartosc] : pola) t.fieldByName(pole).setAsString(wartosc);
  t.post();
}

inline Pola operator+(Pola a, const Pola& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct FirmaKorekt {
  fixtures::TempFolder katalog{"korekty"};
  std::string folder = katalog.path() + "/";
  std::string rok = "2012", miesiac = "05";

  // The month table of `m` / `r` with the rows (created when missing).
  void miesiacZ(int m, const std::string& r, const std::vector<Pola>& wiersze) {
    db::Table t;
    t.setFolder(folder);
    const std::string plik = nazwaMiesiaca(1, m, r);
    if (!core::fileExists(folder + plik)) utworzBazeMiesiaca(t, plik);
    t.setTableName(plik);
    t.open();
    for (const Pola& w : wiersze) wiersz(t, w);
    t.close();
  }

  // A register component of this folder, created when missing, opened in its index order.
  std::unique_ptr<db::Table> rejestr(RodzajKorekty rodzaj, int r = 2012) {
    auto t = std::make_unique<db::Table>();
    t->setFolder(folder);
    const std::string plik = plikKorekty(rodzaj, r);
    if (!core::fileExists(folder + plik)) {
      if (rodzaj == RodzajKorekty::PodatekDochodowy)
        utworzKorektePD(*t, plik);
      else
        utworzKorekteVAT(*t, plik);
    }
    t->setTableName(plik);
    t->setIndexName("Ind_SYSTEM");
    t->open();
    return t;
  }

  ParametryPobrania pobranie(const std::string& od = "01-05-2012",
                             const std::string& doDnia = "31-05-2012",
                             bool kwartalny = false) const {
    ParametryPobrania p;
    p.folder = folder;
    p.okres = core::Period::fromTexts(rok, miesiac);
    p.od = core::Date::parse(od);
    p.doDnia = core::Date::parse(doDnia);
    p.kwartalny = kwartalny;
    return p;
  }
};

// The texts of the given fields of every row, one text per row joined by "/".
inline std::vector<std::string> wiersze(db::DataSet& t, const std::vector<std::string>& pola) {
  std::vector<std::string> w;
  for (t.first(); !t.eof(); t.next()) {
    std::string s;
    for (const std::string& p : pola) s += (s.empty() ? "" : "/") + t.fieldByName(p).asString();
    w.push_back(s);
  }
  return w;
}

}  // namespace korekty_test
