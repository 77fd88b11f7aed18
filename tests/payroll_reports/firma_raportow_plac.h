/*
 * Writes payroll tables to a company folder and records each report that a command previews as a
 * Podglad. A test constructs FirmaRaportow, optionally replaces tables with lista or umowy and
 * registers dialog answers, then runs a command and reads the printed texts with teksty. The
 * command and the fixture meet only through table files and shared state such as MKsiega,
 * BazyLista and urzadzeniaWydruku. Tables and dialog answers therefore have to be in place before
 * the command starts.
 */
#pragma once
// The fixture of the payroll report tests: March 2024 with two years of payroll rows (a
// December list paid in January, the basic list of March with a person without a unit and a
// payout in April, additional, special and lump-sum lists), three persons, two units and two
// positions; printouts recorded instead of previewed, message boxes and pickers scripted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "kits/urzadzenia_wydruku.h"
#include "payroll/firma_plac.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/printout.h"

namespace raporty_plac {

using Pola = std::vector<std::pair<const char*, std::string>>;

// What a preview received: the pages and the hand-over state.
struct Podglad {
  rep::Document strony;
  std::string tytul;  // parametrOkna
  int wariant = -1;
  std::string zadanie;  // the print-job title
  rep::Orientation orientacja = rep::Orientation::Portrait;
};

// Member order matters: urzadzenia copies the print devices before the constructor body replaces
// the preview. The installed hook captures this, so a fixture must stay where it was constructed
// and not be copied or moved.
struct FirmaRaportow {
  place_test::FirmaPlac firma{"2024", "03"};
  ui::GTestDriver driver;
  rep::PrintDevices urzadzenia = urzadzeniaWydruku();
  std::vector<Podglad> podglady;
  // Optional hook run inside the preview, while the command has not yet finished, so a test can
  // read a query that the command closes afterwards.
  std::function<void()> wPodgladzie;

  FirmaRaportow() {
    MKsiega().podgladWydruku = true;
    // This lies after the working month of March 2024, yet the range dialog is still expected to
    // offer 1 to 31 March.
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2024, 4, 2);
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      Podglad p;
      p.strony = r.prepare();
      p.tytul = MKsiega().parametrOkna;
      // Brings the raw scaled amount back to whole units and drops any fraction: a passed value of
      // 5 units is recorded as 5.
      p.wariant = static_cast<int>(MKsiega().wartoscPrzekazana.raw() / core::Currency::kScale);
      p.zadanie = r.title;
      p.orientacja = r.page.orientation;
      // Stored before the hook below runs, so the hook already finds this preview as the last
      // element of podglady.
      podglady.push_back(std::move(p));
      if (wPodgladzie) wPodgladzie();
    };
    lista("LPMC2023.dBF", {
                              {{"LpTypListy", "LP"},
                               {"LpRok", "2023"},
                               {"LpMiesiac", "12"},
                               {"LpNrIndeks", "202312000"},
                               {"NrPracowni", "1"},
                               {"Nazwisko", "Kowalski"},
                               {"KomorkaOrg", "A1"},
                               {"DataWypla", "10-01-2024"},
                               {"LpRkWypla", "2024"},
                               {"LpMcWypla", "01"},
                               {"Lista001M4", "2900"}},
                              {{"LpTypListy", "LR"},
                               {"LpRok", "2023"},
                               {"LpMiesiac", "12"},
                               {"LpNrSystem", "001"},
                               {"NrPracowni", "2"},
                               {"Nazwisko", "Nowak"},
                               {"Dodat001M4", "70"}},
                          });
    // The list index does not identify a list by itself: 202403001 occurs under LD, LS and LR, so
    // a report has to look at the type too. The February row gives person 1 the surname Lutowy,
    // which shows at once if a March report picks it up.
    lista("LPMC2024.dBF",
          {
              osoba("LP", "03", "000", 1, "Kowalski", "A1", "S1", "10-03-2024", "3000", "2000"),
              osoba("LP", "03", "000", 2, "Nowak", "A1", "S2", "12-03-2024", "4000", "3000"),
              osoba("LP", "03", "000", 3, "Zieliński", "", "S1", "05-04-2024", "1000", "800"),
              osoba("LP", "02", "000", 1, "Lutowy", "A1", "S1", "10-02-2024", "3000", "2000"),
              osoba("LD", "03", "001", 1, "Kowalski", "A1", "S1", "15-03-2024", "0", "400", "500"),
              osoba("LD", "03", "002", 2, "Nowak", "A1", "S2", "16-03-2024", "0", "250", "300"),
              osoba("LD", "03", "001", 2, "Nowak", "A1", "S2", "17-03-2024", "0", "150", "200"),
              osoba("LS", "03", "001", 3, "Zieliński", "", "S1", "18-03-2024", "0", "90", "100"),
              osoba("LR", "03", "001", 1, "Kowalski", "A1", "S1", "19-03-2024", "0", "40", "50"),
              osoba("LR", "01", "001", 2, "Nowak", "A1", "S2", "19-01-2024", "0", "50", "60"),
          });
    for (int nr : {1, 2, 3})
      firma.dodaj("LPBIORCA.dBF", [nr](db::Table& t) {
        t.fieldByName("NrPracowni").setAsInteger(nr);
        t.fieldByName("Nazwisko")
            .setAsString(nr == 1   ? "Kowalski"
                         : nr == 2 ? "Nowak"
                                   : "Zieliński");
        // Satisfies the filter WIDOCZNYLP='X' that wybory expects on the person picker.
        t.fieldByName("WidocznyLP").setAsString("X");
      });
    // No payroll row uses B2, so it is a unit without payouts.
    for (const char* k : {"A1", "B2"})
      firma.dodaj("LPKOMORG.dBF",
                  [k](db::Table& t) { t.fieldByName("KodKomorka").setAsString(k); });
    for (const char* k : {"S1", "S2"})
      firma.dodaj("LPSTANOW.dBF",
                  [k](db::Table& t) { t.fieldByName("Kod_Stanow").setAsString(k); });
    // The payer block of the payslips.
    firma.zmien("LPDAWCA.dBF", [](db::Table& t) {
      t.fieldByName("DawcaNIP").setAsString("525-000-00-01");
      t.fieldByName("DawcaREGON").setAsString("123456785");
      t.fieldByName("NazwaSkrot").setAsString("TOLMAR");
    });
  }
  // Puts back the whole device set, including a print hook replaced by a test or a derived
  // fixture. Without this the shared devices would keep a preview lambda pointing to a destroyed
  // object.
  ~FirmaRaportow() { urzadzeniaWydruku() = urzadzenia; }

  static Pola osoba(const char* typ, const char* mc, const char* nr, int numer,
                    const char* nazwisko, const char* komorka, const char* stanowisko,
                    const char* wyplata, const char* placa, const char* gotowka,
                    const char* dodatek = "0") {
    // Month and list number are joined as text, so both need their leading zeros: "03" and "001"
    // give the index "202403001".
    return {{"LpTypListy", typ},
            {"LpRok", "2024"},
            {"LpMiesiac", mc},
            {"LpNrSystem", nr},
            {"LpNrIndeks", std::string("2024") + mc + nr},
            {"LpNrReczny", std::string("Lista ") + nr},
            {"NrPracowni", std::to_string(numer)},
            {"Nazwisko", nazwisko},
            {"PierwszeIm", "Jan"},
            {"KomorkaOrg", komorka},
            {"Kod_Stanow", stanowisko},
            {"DataWypla", wyplata},
            {"Lista001M4", placa},
            {"Wypla001M4", gotowka},
            {"Dodat001M4", dodatek},
            {"PlatEmeryt", "10"}};
  }

  // The payroll table `plik`, created anew with `wiersze`.
  void lista(const std::string& plik, const std::vector<Pola>& wiersze) const {
    tabela(plik, wiersze, utworzListePlac);
  }

  // The contracts table `plik`, created anew with `wiersze`.
  void umowy(const std::string& plik, const std::vector<Pola>& wiersze) const {
    tabela(plik, wiersze, utworzUmowy);
  }

  // What the user picks when a command asks: unit A1, person 2 among the visible ones, and the
  // payout range `od` .. `doDnia` in place of the working month offered.
  void wybory(core::Date od, core::Date doDnia) {
    // The handlers run later, when the command opens the dialog. The pick is made by moving the
    // shared table to the wanted row before closing with OK.
    driver.onForm<TKomorkaOrganizacyjna_Szukaj>([](TKomorkaOrganizacyjna_Szukaj& p) {
      BazyLista->bKomorka.locate("KodKomorka", {db::Value(std::string("A1"))});
      p.setModalResult(ui::mrOk);
    });
    driver.onForm<TSzukaj_Pracownikow>([](TSzukaj_Pracownikow& p) {
      // Checked inside the open dialog, because the group and the filter are what the command
      // prepared before showing it.
      EXPECT_EQ(p.RadioGroup1Tag, 3);
      EXPECT_EQ(BazyLista->bBiorca.filter(), "WIDOCZNYLP='X'");
      BazyLista->bBiorca.locate("NrPracowni", {db::Value(2LL)});
      p.setModalResult(ui::mrOk);
    });
    // Both dates are captured by value, since the handler outlives this call and references to the
    // parameters would dangle.
    driver.onForm<TSzukaj_ZakresDaty>([od, doDnia](TSzukaj_ZakresDaty& p) {
      EXPECT_EQ(p.podajDateOd(), core::Date::fromYmd(2024, 3, 1));
      EXPECT_EQ(p.podajDateDo(), core::Date::fromYmd(2024, 3, 31));
      p.ustawDateOd(od);
      p.ustawDateDo(doDnia);
      p.setModalResult(ui::mrOk);
    });
  }

  void konfig(const char* pole, const std::string& wartosc) const {
    // Captures by reference, which holds only because the change is applied before zmien returns.
    firma.zmien("KONFIG.dBF", [&](db::Table& t) { t.fieldByName(pole).setAsString(wartosc); });
  }

  // The export folder in the company folder, set in KONFIG.
  std::string eksport() const {
    // KONFIG holds a short path.
    const std::string f = firma.program + "o/";
    // An already existing folder is no error, so eksport may be called repeatedly. The path is
    // built by plain joining and relies on firma.program ending with a separator.
    std::filesystem::create_directories(f);
    konfig("PATH4", f);
    return f;
  }

 private:
  // The function passed as utworz decides the table's structure, which lets payroll lists and
  // contracts share the filling loop. An empty wiersze leaves a table without rows.
  void tabela(const std::string& plik, const std::vector<Pola>& wiersze,
              void (*utworz)(db::Table&, const std::string&)) const {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName(plik);
    utworz(t, plik);
    t.open();
    for (const Pola& w : wiersze) {
      t.append();
      // Values go in as text whatever the field's type, so amounts and dates must be written in
      // the form the field parses, such as "10-01-2024".
      for (const auto& [p, v] : w) t.fieldByName(p).setAsString(v);
      t.post();
    }
    // Closed here so that the command under test opens the file itself.
    t.close();
  }
};

// The texts of a named printable over every page.
inline std::vector<std::string> teksty(const rep::Document& d, const std::string& nazwa) {
  // Texts come in page order, one for each occurrence, so a repeated line gives several entries.
  // An unknown name gives an empty vector rather than an error.
  std::vector<std::string> v;
  for (const rep::Page& p : d.pages)
    for (const rep::PageItem* i : p.itemsNamed(nazwa)) v.push_back(i->text);
  return v;
}

}  // namespace raporty_plac
