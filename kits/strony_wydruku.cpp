/*
 * Sends a report either to the printer or to picture files, one per page. For files,
 * drukujLubZapiszStrony hands a naming function to zapiszStronyWydruku, which loads and saves the
 * pages in turn; for paper it prints with the program's settings. The result is what savePage
 * returned for the last page, and empty text after printing, a failure or a report without pages.
 */
#include "kits/strony_wydruku.h"

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/date.h"
#include "platform/forms/messages.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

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
    for (std::size_t s = 0; d.pages.has(s); ++s) {
      // Pages are indexed from 0 but named from 1. Both variables are overwritten on each pass, so
      // the message and the result name the last page only.
      baza = nazwa(static_cast<int>(s) + 1, core::Date::today().toString());
      plik = rep::savePage(d.pages.load(s), baza, formatGrafiki(stan.formatPlikuGraficznego));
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
  // The printer is remembered only when printing reports success, so a failed or abandoned
  // printout leaves the stored choice alone.
  if (rep::printAsSettings(raport, ustawienia, blad, rodzic, urzadzeniaWydruku()))
    zapamietajDrukarke(ustawienia, stan);
  return {};
}
