#include "payroll/pL_dKryt.h"

#include <vector>

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "ledger_reports/polecenia_rejestrow.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

namespace {

constexpr const char* kMaska = "### ### ##0.00";

std::string p(rep::Rows& w, const char* nazwa) {
  return core::trimRight(w.text(nazwa));
}

rep::PageFrame ramka(db::DataSet& bKonfig, const std::string& tytul, const std::string& data) {
  rep::PageFrame r;
  r.companyLines = {" Użytkownik : " + core::trim(bKonfig.fieldByName("FIRMADRUK").asString()),
                    core::trim(bKonfig.fieldByName("MIASTODRUK").asString())};
  r.title = tytul;
  r.printDate = data;
  r.pageOfCount = false;
  r.pagePrefix = "Strona:";
  return r;
}

}  // namespace

TWydruk_ListyPlac_Kryterium::TWydruk_ListyPlac_Kryterium(db::DataSet& wiersze, db::DataSet& bKonfig,
                                                         const std::string& tytul,
                                                         const std::string& pole,
                                                         const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Skladki Zus";
  r.page.orientation = rep::Orientation::Portrait;
  r.printDate = dataWydruku;
  r.setDataSet(wiersze);
  rep::addPageFrame(r, ramka(bKonfig, tytul, dataWydruku));
  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("", 30));
  rep::Column osoba;
  osoba.caption = "Nazwisko i imię ";
  osoba.width = 330;
  osoba.text = [](rep::Rows& w) {
    return p(w, "NAZWISKO") + " " + p(w, "PIERWSZEIM") + "   " + p(w, "KOMORKAORG");
  };
  k.push_back(osoba);
  rep::Column kwota;
  kwota.caption = "Kwota dla wybranego kryterium";
  kwota.field = pole;
  kwota.width = 160;
  kwota.mask = kMaska;
  kwota.alignment = rep::Alignment::Right;
  kwota.summed = true;
  kwota.zeroText = "";
  k.push_back(kwota);
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k));
  kolumny_->addTotals(" Razem :");
}

std::string nazwaStronyWydruku(const std::string& path4, const std::string& przedrostek, int strona,
                               const std::string& data) {
  return folderEksportu(path4) + przedrostek + std::to_string(strona) + "_" + data;
}

std::string zapiszStronyWydruku(
    rep::Report& raport,
    const std::function<std::string(int strona, const std::string& data)>& nazwa,
    const std::string& komunikat, const std::string& blad) {
  StanProgramu& stan = MKsiega();
  try {
    const rep::Document d = raport.prepare();
    std::string baza, plik;
    for (std::size_t s = 0; s < d.pages.size(); ++s) {
      baza = nazwa(static_cast<int>(s) + 1, core::Date::today().toString());
      plik = rep::savePage(d.pages[s], baza, formatGrafiki(stan.formatPlikuGraficznego));
    }
    if (plik.empty()) return {};
    ui::info(komunikat + "\r\"" + baza + "\"");
    return plik;
  } catch (const std::exception&) {
    ui::info(blad);
    return {};
  }
}

std::string drukujLubZapiszStrony(rep::Report& raport, bool plikGraficzny, const std::string& path4,
                                  const std::string& przedrostek, const std::string& komunikat,
                                  const std::string& blad, QWidget* rodzic) {
  if (plikGraficzny)
    return zapiszStronyWydruku(
        raport,
        [&](int strona, const std::string& data) {
          return nazwaStronyWydruku(path4, przedrostek, strona, data);
        },
        komunikat, blad);
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  if (rep::printAsSettings(raport, ustawienia, blad, rodzic, urzadzeniaWydruku()))
    zapamietajDrukarke(ustawienia, stan);
  return {};
}
