#pragma once
// A company of a chosen working month for the information and report tests: the data modules
// over a temporary program folder, month tables filled from rows of field texts, printouts
// recorded instead of previewed, message boxes scripted.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/printout.h"

namespace raporty {

using Wiersz = std::vector<std::pair<const char*, std::string>>;

struct Firma {
  fixtures::TempFolder katalog{"raporty"};
  std::string poprzedni = katalogProgramu();
  std::string folder;
  rep::PrintDevices urzadzenia = urzadzeniaWydruku();
  std::vector<rep::Document> wydruki;
  ui::GTestDriver driver;
  std::string rok;
  int m;

  explicit Firma(const std::string& rokRoboczy = "2012", int miesiac = 3)
      : rok(rokRoboczy), m(miesiac) {
    folder = katalog.subfolder("program") + "/";
    ustawKatalogProgramu(folder);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::fromTexts(rok, std::to_string(m));
    {
      db::Table konfig("bKonfig");
      konfig.setFolder(folder);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
    }
    utworzModulyDanych();
    MKsiega().czyFirmaOtwarta = true;
    MKsiega().podgladWydruku = true;
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
  }
  ~Firma() {
    urzadzeniaWydruku() = urzadzenia;
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedni);
  }
  // A month table (file of month `mc` of year `r`) with the given rows.
  void miesiac(int mc, const std::vector<Wiersz>& wiersze, const std::string& r = {}) {
    tabela(nazwaMiesiaca(1, mc, r.empty() ? rok : r), wiersze);
  }
  // Any table of the month-table layout in the company folder (the year table included).
  void tabela(const std::string& plik, const std::vector<Wiersz>& wiersze) {
    db::Table& t = BazyKsiega->bMiesiac;
    utworzBazeMiesiaca(t, plik);
    t.open();
    for (const Wiersz& w : wiersze) {
      t.append();
      for (const auto& [p, v] : w) t.fieldByName(p).setAsString(v);
      t.post();
    }
    t.close();
    t.setTableName(nazwaMiesiaca(1, m, rok));
  }
  void konfig(const std::vector<std::pair<const char*, std::string>>& pola) {
    db::Table& k = BazyKsiega->bKonfig;
    k.open();
    k.edit();
    for (const auto& [p, v] : pola) k.fieldByName(p).setAsString(v);
    k.post();
    k.close();
  }
  // Texts of the first page of a printout, in layout order.
  static std::vector<std::string> teksty(const rep::Document& d, std::size_t strona = 0) {
    std::vector<std::string> t;
    if (strona < d.pages.size())
      for (const rep::PageItem& i : d.pages[strona].items)
        if (i.kind == rep::PageItem::Kind::Text) t.push_back(i.text);
    return t;
  }
};

// An amount written with the decimal comma.
inline core::Currency zl(const char* tekst) {
  return core::Currency::parse(tekst);
}

// A document row: register kind, VAT period and fields.
inline Wiersz dok(const char* sz, const char* tn, Wiersz pola) {
  pola.insert(pola.begin(), {{"REJESTR_SZ", sz}, {"REJESTR_TN", tn}});
  return pola;
}

}  // namespace raporty
