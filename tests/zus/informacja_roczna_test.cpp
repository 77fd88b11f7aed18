// The annual information for an insured person: the sections per payout month from the payroll
// and contract tables of two years, the benefits and breaks, and the printout's page model.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/firma_kadr.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"
#include "zus/informacja_roczna.h"
#include "zus/lL_dRocz.h"

namespace informacja_roczna_test {

using core::Currency;
using core::Date;

namespace {

// Fills payroll, contract, benefit and leave tables for person 7 and checks what the annual
// information makes of them. The fixture constructor writes the rows, so both fixture tests start
// from the same data. One test calls zbierz, which opens the tables and passes them to
// zbierzInformacjeRoczna, and compares sections and breaks with the amounts entered. The other
// runs the menu command and examines the document caught by the preview callback. The identifier
// test needs no tables.
Currency zl(const char* t) {
  return Currency::parse(t);
}

class InformacjaRoczna : public kadry_test::Kadry {
 protected:
  std::string folder = katalogProgramu();
  // A copy of the shared print devices, taken while the members are initialised and so before the
  // constructor body replaces the preview callback.
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  // Receives one prepared document for each call of the preview callback, which lets a test
  // inspect pages without a window.
  std::vector<rep::Document> wydruki;

  InformacjaRoczna() {
    MKsiega().okresRoboczy = core::Period::month(2015, 12);
    MKsiega().podgladWydruku = true;
    // The callback captures this, so it must not outlive the fixture; the destructor puts the
    // saved devices back.
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
    // Tables are needed for both years because rows are chosen by payout date: the December 2014
    // list lies in the 2014 table but counts in January 2015.
    for (int rok : {2014, 2015}) {
      db::Table l, u;
      utworzListePlac(l, folder + "LpMc" + std::to_string(rok) + ".dbf");
      utworzUmowy(u, folder + "UmMc" + std::to_string(rok) + ".dbf");
    }
    // A December 2014 list paid in January 2015, a March 2015 list and bill, a December 2015
    // list paid in 2016, another person's row.
    wiersz("LpMc2014", 7, "2015", "01", {{"PodSkEmRen", "1000"}, {"Ubezp001M4", "97,60"}});
    wiersz("LpMc2015", 7, "2015", "03",
           {{"PodSkEmRen", "4000"}, {"Lista012M4", "4000"}, {"Rozne002M4", "3451,60"},
            {"Ubezp001M4", "390,40"}, {"Ubezp002M4", "60"}, {"Ubezp003M4", "98"},
            {"Rozne007M4", "310,64"}, {"PlatEmeryt", "390,40"}, {"PlatRentow", "260"},
            {"PlatWypadk", "72"}, {"PlatFunPra", "98"}});
    // Lies in the 2015 table but is paid in 2016, so its 5000 must not appear in any section.
    wiersz("LpMc2015", 7, "2016", "01", {{"PodSkEmRen", "5000"}});
    wiersz("LpMc2015", 8, "2015", "03", {{"PodSkEmRen", "9999"}});
    wiersz("UmMc2015", 7, "2015", "03",
           {{"PodSkEmRen", "500"}, {"Ubezp001M4", "48,80"}, {"CzySpolecz", "T"}});
    // Same person and month as the bill above but with CzySpolecz "N", so the 777 must stay out of
    // the March base.
    wiersz("UmMc2015", 7, "2015", "03", {{"PodSkEmRen", "777"}, {"CzySpolecz", "N"}});
    // A maternity benefit paid in March, a child-care leave paid in May.
    BazyLista->bZasilki.open();
    zasilek("2", "03", "311", Date::fromYmd(2015, 3, 1), Date::fromYmd(2015, 3, 31), 31, "2000",
            Date::fromYmd(2015, 3, 31));
    // The period runs over five months while the payout falls on 10 May, which lets the test see
    // how the break is cut.
    zasilek("4", "05", "121", Date::fromYmd(2015, 2, 10), Date::fromYmd(2015, 6, 20), 0, "600",
            Date::fromYmd(2015, 5, 10));
    BazyLista->bZasilki.close();
    // Unpaid leave from 20 March to 10 April recorded in March.
    db::Table& u = BazyLista->bUrlopy;
    u.open();
    u.append();
    u.fieldByName("NrPracowni").setAsInteger(7);
    u.fieldByName("LpRok").setAsString("2015");
    u.fieldByName("LpMiesiac").setAsString("03");
    u.fieldByName("CzyPlatny").setAsString("N");
    u.fieldByName("KodPrzerwy").setAsString("111");
    u.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2015, 3, 20));
    u.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2015, 4, 10));
    u.post();
    u.close();
  }
  ~InformacjaRoczna() override { urzadzeniaWydruku() = poprzednie; }

  // Appends one row to a payroll or contract table, given by name without extension. The year and
  // month are those of the payout, not of the table.
  void wiersz(const std::string& tabela, int nr, const char* rok, const char* mc,
              const std::vector<std::pair<const char*, const char*>>& pola) {
    db::Table t;
    t.setFolder(folder);
    t.setTableName(tabela + ".dbf");
    t.open();
    t.append();
    t.fieldByName("NrPracowni").setAsInteger(nr);
    t.fieldByName("LpRkWypla").setAsString(rok);
    t.fieldByName("LpMcWypla").setAsString(mc);
    for (const auto& [p, w] : pola) {
      // Fields whose name starts with "Czy" hold text flags and the others money, so "T" for
      // CzySpolecz is stored as it is, while "97,60" is parsed as an amount.
      if (std::string(p).rfind("Czy", 0) == 0)
        t.fieldByName(p).setAsString(w);
      else
        t.fieldByName(p).setAsCurrency(zl(w));
    }
    t.post();
    t.close();
  }

  // Appends to the shared benefit table, which the caller must have opened and must close again.
  // Person 7 and payout year 2015 are fixed here.
  static void zasilek(const char* kod, const char* mc, const char* przerwa, Date od, Date do_,
                      int dni, const char* kwota, Date wyplata) {
    db::Table& z = BazyLista->bZasilki;
    z.append();
    z.fieldByName("NrPracowni").setAsInteger(7);
    z.fieldByName("KodZasilku").setAsString(kod);
    z.fieldByName("LpRkWypla").setAsString("2015");
    z.fieldByName("LpMcWypla").setAsString(mc);
    z.fieldByName("KodPrzerwy").setAsString(przerwa);
    z.fieldByName("DataOdDnia").setAsDate(od);
    z.fieldByName("DataDoDnia").setAsDate(do_);
    z.fieldByName("DataWypla").setAsDate(wyplata);
    z.fieldByName("DniZasilek").setAsInteger(dni);
    z.fieldByName("KL4Wyplaty").setAsCurrency(zl(kwota));
    z.post();
  }

  // The sources structure holds plain pointers, so the local table objects must live until the
  // collecting call returns. In both lists the previous year comes first.
  zus::InformacjaRoczna zbierz() {
    auto l0 = tabelaRoku(folder, "LpMc", 2014), l1 = tabelaRoku(folder, "LpMc", 2015);
    auto u0 = tabelaRoku(folder, "UmMc", 2014), u1 = tabelaRoku(folder, "UmMc", 2015);
    OtwartaTabela z(BazyLista->bZasilki), u(BazyLista->bUrlopy), s(BazyKsiega->bUbSkladki);
    zus::ZrodlaInformacjiRocznej zr;
    zr.listyPlac = {l0.get(), l1.get()};
    zr.umowy = {u0.get(), u1.get()};
    zr.zasilki = &*z;
    zr.urlopy = &*u;
    zr.stawki = &*s;
    return zus::zbierzInformacjeRoczna(7, "2015", zr);
  }
};

TEST_F(InformacjaRoczna, SekcjeMiesiecyIPrzerwy) {
  const zus::InformacjaRoczna i = zbierz();
  // Four sections: January from the 2014 list, March from the list and the bill together, and one
  // for each of the two benefits.
  ASSERT_EQ(i.miesiace.size(), 4u);
  EXPECT_EQ(i.miesiace[0].miesiac, "01");  // the December list paid in January
  EXPECT_EQ(i.miesiace[0].pwsEmRent, zl("1000"));
  const auto& marzec = i.miesiace[1];
  EXPECT_EQ(marzec.miesiac, "03");
  // 4000 from the list and 500 from the bill. The 777 without social insurance and the 9999 of
  // person 8 are left out.
  EXPECT_EQ(marzec.pwsEmRent, zl("4500"));  // the list and the bill with social insurance
  // 390,40 from the list and 48,80 from the bill.
  EXPECT_EQ(marzec.pracEmeryt, zl("439,20"));
  EXPECT_EQ(marzec.sumSkladek, zl("1630,24"));  // 439,20 + 60 + 98 + 310,64 + 390,40 + 260 + 72
  // The rows hold 98 twice, in Ubezp003M4 and in PlatFunPra, and the sum above counts it once.
  EXPECT_EQ(marzec.platFunPra, zl("98"));
  // Maternity: pension and disability financed by the payer at the total rates, no health.
  // The benefits follow in the order of the benefit file.
  auto swiadczenie = [&](const char* mc) {
    // Starts after the two payroll sections, because March occurs twice and a search from the
    // beginning would return the payroll section instead of the maternity one.
    for (size_t k = 2; k < i.miesiace.size(); ++k)
      if (i.miesiace[k].miesiac == mc) return i.miesiace[k];
    // Records the failure and returns an empty section, so the remaining checks still run.
    ADD_FAILURE() << mc;
    return zus::MiesiacInformacjiRocznej{};
  };
  const auto macierzynski = swiadczenie("03");
  EXPECT_EQ(macierzynski.miesiac, "03");
  EXPECT_EQ(macierzynski.platEmeryt, zl("390,40"));  // 2000 × 19,52 %
  EXPECT_EQ(macierzynski.platRentow, zl("160"));     // 2000 × 8 %
  EXPECT_EQ(macierzynski.pracZdrZus, Currency{});
  // Child care: the health contribution at 9 % on the same amount.
  const auto wychowawczy = swiadczenie("05");
  EXPECT_EQ(wychowawczy.miesiac, "05");
  EXPECT_EQ(wychowawczy.pracZdrZus, zl("54"));
  // With a base of 600: 54 is 9 %, 117,12 is 19,52 % and 48 is 8 %, together 219,12.
  EXPECT_EQ(wychowawczy.sumSkladek, zl("54") + zl("117,12") + zl("48"));

  ASSERT_EQ(i.przerwy.size(), 3u);
  auto przerwa = [&](const char* kod) {
    for (const auto& p : i.przerwy)
      if (p.kod == kod) return p;
    ADD_FAILURE() << kod;
    return zus::PrzerwaInformacjiRocznej{};
  };
  EXPECT_EQ(przerwa("311").dni, 31);
  EXPECT_EQ(przerwa("311").kwota, zl("2000"));
  // The child-care period cut to its payout month from the payout date.
  EXPECT_EQ(przerwa("121").od, Date::fromYmd(2015, 5, 10));
  EXPECT_EQ(przerwa("121").do_, Date::fromYmd(2015, 5, 31));
  // The benefit row carries 600, but this break is reported without an amount, unlike the
  // maternity break with its 2000.
  EXPECT_EQ(przerwa("121").kwota, Currency{});
  // The unpaid leave cut to its month.
  EXPECT_EQ(i.przerwy[2].miesiac, "03");
  // The leave was entered from 20 March to 10 April; the end is cut to 31 March and the start
  // stays. It follows the two benefit breaks, hence index 2.
  EXPECT_EQ(i.przerwy[2].od, Date::fromYmd(2015, 3, 20));
  EXPECT_EQ(i.przerwy[2].do_, Date::fromYmd(2015, 3, 31));
}

TEST_F(InformacjaRoczna, WydrukPrzerwyMiesiacaRaz) {
  db::Table b;
  b.setFolder(folder);
  b.setTableName("LPBIORCA.dBF");
  b.open();
  // The row has a NIP but no PESEL, so the printout has to fall back on the NIP and the letter N.
  b.append();
  b.fieldByName("NrPracowni").setAsInteger(7);
  b.fieldByName("Nazwisko").setAsString("Kowalska");
  b.fieldByName("PierwszeIm").setAsString("Anna");
  b.fieldByName("BiorcaNIP").setAsString("123-456-32-18");
  b.fieldByName("WidocznyLP").setAsString("X");
  b.post();
  b.close();
  // Nothing is marked here; the picker is simply accepted on the one person added.
  driver.onForm<TSzukaj_Pracownikow>([](TSzukaj_Pracownikow& f) { f.KlawZatwierdzClick(); }, 1);
  mWydrukInformacjiRocznejClick();
  // Has to stop the test on failure, because the next line takes the first document.
  ASSERT_EQ(wydruki.size(), 1u);
  const rep::Document& d = wydruki[0];
  // Both counts run over the whole document, so they don't depend on where the pages break.
  int sekcje = 0, przerwyMarca = 0;
  for (const rep::Page& p : d.pages) {
    sekcje += static_cast<int>(p.findTexts("Okres rozliczeniowy").size());
    for (const rep::PageItem* t : p.findTexts("Okres od 20-03-2015 do 31-03-2015"))
      przerwyMarca += t ? 1 : 0;
  }
  EXPECT_EQ(sekcje, 4);
  EXPECT_EQ(przerwyMarca, 1);  // under the first March section only
  EXPECT_FALSE(d.pagesWithText("N").empty());
  EXPECT_FALSE(d.pagesWithText("1234563218").empty());  // the NIP's digits as identifier
  EXPECT_TRUE(driver.failures().empty());
  EXPECT_FALSE(BazyLista->bBiorca.active());
  // With the screenshot folder set, the first page is kept there to be looked at.
  if (const char* zrzuty = std::getenv("TOLMAR_SCREENSHOTS"))
    rep::renderPage(d.pages.front()).save(
        QString::fromStdString(std::string(zrzuty) + "/TInformacjaRocznaDlaOsoby_Wydruk.png"));
}

// A full PESEL wins even when a NIP is present. A four-digit one is passed over for the NIP, whose
// hyphens are dropped, and when neither is usable both parts of the pair are empty.
TEST(InformacjaRocznaIdentyfikator, PeselAlboNip) {
  EXPECT_EQ(identyfikatorUbezpieczonego("80010112340", "1234563218"),
            std::make_pair(std::string("P"), std::string("80010112340")));
  EXPECT_EQ(identyfikatorUbezpieczonego("8001", "123-456-32-18"),
            std::make_pair(std::string("N"), std::string("1234563218")));
  EXPECT_EQ(identyfikatorUbezpieczonego("", "12"), std::make_pair(std::string(), std::string()));
}

}  // namespace

}  // namespace informacja_roczna_test
