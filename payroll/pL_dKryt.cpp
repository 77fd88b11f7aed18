#include "payroll/pL_dKryt.h"

#include <vector>

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

namespace {

constexpr const char* kMaska = "### ### ##0.00";

std::string p(rep::Rows& w, const char* nazwa) { return core::trimRight(w.text(nazwa)); }

// The payer's caption lines of a component ("LISTA001"); empty when its switch M3 is not "T"
// (the column stays, its amounts still print and add up).
std::string podpis(db::DataSet& dawca, const std::string& skladnik) {
  if (dawca.isEmpty()) return {};
  auto tekst = [&dawca](const std::string& pole) {
    return dawca.findField(pole) ? core::trim(dawca.fieldByName(pole).asString()) : std::string();
  };
  if (dawca.findField(skladnik + "M3") && tekst(skladnik + "M3") != "T") return {};
  return core::trim(tekst(skladnik + "M1") + " " + tekst(skladnik + "M2"));
}

// A summed amount column of two components, `gorny` above `dolny`.
rep::Column para(db::DataSet& dawca, const std::string& gorny, const std::string& dolny,
                 double szerokosc = 74) {
  rep::Column c;
  c.caption = podpis(dawca, gorny);
  c.field = gorny + "M4";
  c.width = szerokosc;
  c.mask = kMaska;
  c.alignment = rep::Alignment::Right;
  c.summed = true;
  rep::CellLine l;
  l.caption = podpis(dawca, dolny);
  l.field = dolny + "M4";
  c.under = l;
  return c;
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

TWydruk_ListyPlac::TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig,
                                     db::DataSet& bDawca, const std::string& tytul,
                                     const std::string& dataWydruku)
    : TWydruk_ListyPlac(wiersze, bKonfig, bDawca, tytul, dataWydruku, false) {}

TWydruk_ListyPlac::TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig,
                                     db::DataSet& bDawca, const std::string& tytul,
                                     const std::string& dataWydruku, bool dodatkowa) {
  rep::Report& r = QuickRep1;
  r.title = dodatkowa ? "Dodatkowa Lista Plac" : "Lista Plac";
  r.page.orientation = rep::Orientation::Landscape;
  r.page.topMargin = 15;
  r.page.bottomMargin = 5;
  r.page.leftMargin = 5;
  r.page.rightMargin = 10;
  r.printDate = dataWydruku;
  r.setDataSet(wiersze);
  if (bDawca.active()) bDawca.first();
  rep::addPageFrame(r, ramka(bKonfig, tytul, dataWydruku));

  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("Lp.", 22));
  rep::Column osoba;
  osoba.caption = "Nazwisko i imię";
  osoba.width = 130;
  osoba.text = [](rep::Rows& w) { return p(w, "NAZWISKO") + " " + p(w, "PIERWSZEIM"); };
  rep::CellLine komorka;
  komorka.caption = dodatkowa ? "Lista / komórka" : "Komórka";
  komorka.text = [dodatkowa](rep::Rows& w) {
    return (dodatkowa ? p(w, "LPTYPLISTY") + " " + p(w, "LPNRSYSTEM") + "  " : std::string()) +
           p(w, "KOMORKAORG");
  };
  osoba.under = komorka;
  k.push_back(osoba);
  for (auto [g, d] : std::vector<std::pair<const char*, const char*>>{
           {"LISTA001", "LISTA002"}, {"LISTA003", "LISTA004"}, {"LISTA005", "LISTA006"},
           {"LISTA007", "LISTA008"}, {"LISTA009", "LISTA010"}, {"LISTA011", "ROZNE001"},
           {"ROZNE003", "ROZNE004"}, {"LISTA012", "UBEZP001"}, {"UBEZP002", "UBEZP003"},
           {"ROZNE007", "ROZNE008"}, {"POTRO001", "POTRO002"}, {"WYPLA001", "WYPLA002"}})
    k.push_back(para(bDawca, g, d));
  // The components without a caption of the payer's.
  for (std::size_t i = 2; i < k.size(); ++i) {
    if (k[i].caption.empty() && (k[i].field == "LISTA012M4" || k[i].field == "ROZNE007M4" ||
                                 k[i].field == "WYPLA001M4"))
      k[i].caption = k[i].field == "LISTA012M4"   ? "Płaca brutto"
                     : k[i].field == "ROZNE007M4" ? "Ubezp. zdrowotne"
                                                  : "Wypłata gotówka";
    if (k[i].under && k[i].under->caption.empty()) {
      const std::string& f = k[i].under->field;
      if (f == "ROZNE008M4") k[i].under->caption = "Podatek";
      if (f == "WYPLA002M4") k[i].under->caption = "Wypłata ROR";
    }
  }
  rep::ColumnStyle styl;
  styl.ruleUnderRows = true;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);
  kolumny_->addTotals(" Razem :");
}

TWydruk_Dodatkowej_ListyPlac::TWydruk_Dodatkowej_ListyPlac(db::DataSet& wiersze,
                                                           db::DataSet& bKonfig,
                                                           db::DataSet& bDawca,
                                                           const std::string& tytul,
                                                           const std::string& dataWydruku)
    : TWydruk_ListyPlac(wiersze, bKonfig, bDawca, tytul, dataWydruku, true) {}

TWydruk_ListyPlac_Kryterium::TWydruk_ListyPlac_Kryterium(db::DataSet& wiersze,
                                                         db::DataSet& bKonfig,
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

std::string nazwaStronyWydruku(const std::string& path4, const std::string& przedrostek,
                               int strona, const std::string& data) {
  return folderEksportu(path4) + przedrostek + std::to_string(strona) + "_" + data;
}

std::string drukujLubZapiszStrony(rep::Report& raport, bool plikGraficzny,
                                  const std::string& path4, const std::string& przedrostek,
                                  const std::string& komunikat, const std::string& blad,
                                  QWidget* rodzic) {
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  try {
    if (!plikGraficzny) {
      if (rep::printAsSettings(raport, ustawienia, blad, rodzic)) zapamietajDrukarke(ustawienia, stan);
      return {};
    }
    const rep::Document d = raport.prepare();
    const std::string data = core::Date::today().toString();
    std::string baza, plik;
    for (std::size_t s = 0; s < d.pages.size(); ++s) {
      baza = nazwaStronyWydruku(path4, przedrostek, static_cast<int>(s) + 1, data);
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
