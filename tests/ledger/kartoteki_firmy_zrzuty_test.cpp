// The company card-file forms registered with the screenshot tool, each over a small company
// of its own; Screenshots.KartotekiFirmy writes their PNGs into TOLMAR_SCREENSHOTS.
#include <QImage>
#include <QTabWidget>
#include <cstdlib>
#include <memory>

#include "kartoteki_firmy_pomoc.h"
#include "ledger/kB_eBank.h"
#include "ledger/kB_gBank.h"
#include "ledger/kB_sBank.h"
#include "ledger/kS_eSzef.h"
#include "ledger/kS_gSzef.h"
#include "ledger/kT_eDoch.h"
#include "ledger/kT_gDoch.h"
#include "ledger/kU_eUrza.h"
#include "ledger/kU_gUrza.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"

namespace kartoteki_firmy_zrzuty_test {

namespace {

using kartoteki_test::Firma;

// The company, its open tables and the form; the form goes first, then the tables close.
struct Zrzut {
  // Declared first and so destroyed last: the form and the table pointers below refer to data
  // modules that this object deletes.
  std::unique_ptr<Firma> firma = std::make_unique<Firma>();
  // Not owned; the tables belong to the data modules of the company above.
  std::vector<db::Table*> otwarte;
  std::unique_ptr<QWidget> form;
  ~Zrzut() {
    form.reset();
    for (db::Table* t : otwarte) {
      // The edit forms are drawn over a row in Edit state, so the pending change is dropped before
      // the table is closed.
      if (t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
  void otworz(std::initializer_list<db::Table*> tabele) {
    for (db::Table* t : tabele) {
      t->open();
      // Recorded only after open() returns, so the destructor deals just with tables that were
      // really opened.
      otwarte.push_back(t);
    }
  }
};

// Each inner list is one row of field and value pairs, written as text; fields not named keep what
// append() gave them. The table must be open already. The cursor ends on the first row, which is
// the one an edit form then shows.
void wypelnij(db::Table& t,
              const std::vector<std::vector<std::pair<const char*, std::string>>>& w) {
  for (const auto& wiersz : w) {
    t.append();
    for (const auto& [pole, wartosc] : wiersz) t.fieldByName(pole).setAsString(wartosc);
    t.post();
  }
  t.first();
}

// The first account has every field the edit form is meant to show filled in; the second is
// shorter and serves the lists.
void banki(Zrzut& z) {
  db::Table& b = BazyKsiega->bBazaBank;
  z.otworz({&b});
  wypelnij(b, {{{"DLUZNIK1", "Nazwa firmy : Jantar s.c."},
                {"DLUZNIK2", "Adres firmy : ul. Długa 5"},
                {"DLUZNIK3", "Adres firmy : 45-001 Opole"},
                {"NAZWABANKU", "PKO Bank Polski S.A. Oddział 1 w Opolu"},
                {"KONTO0", "PL61"},
                {"KONTO1", "10205558"},
                {"KONTO2", "1111222233334444"},
                {"TYP_DOWODU", "PKO"},
                {"CZYPRZELEW", "P"},
                {"FORMAT_PEL", "1 - MultiCash (nazwa  *.pli)"},
                {"POLSKIEPEL", "0 - Windows 1250"},
                {"PODATKITYP", "N"},
                {"SCIEZKAPEL", "/home/jantar/przelewy/przelew.pli"}},
               {{"DLUZNIK1", "Nazwa firmy : Jantar s.c."},
                {"NAZWABANKU", "mBank S.A."},
                {"KONTO0", "PL27"},
                {"KONTO1", "11402004"},
                {"KONTO2", "0000300201355387"},
                {"TYP_DOWODU", "MB"}}});
}

void urzedy(Zrzut& z) {
  db::Table& u = BazyKsiega->bUrzad;
  z.otworz({&u});
  const char* miasta[][3] = {{"Opole", "Ozimska", "19"},
                             {"Kraków", "Wielicka", "72"},
                             {"Gdańsk", "Żeromskiego", "3"},
                             {"Łódź", "Piotrkowska", "46"},
                             {"Zabrze", "Wolności", "300"}};
  int n = 1;
  for (auto& m : miasta) {
    // Items in a braced list are evaluated left to right, so n has already grown when KOD_URZEDU
    // is built: Opole gets number 1 and code 1621, Zabrze number 5 and code 1661.
    wypelnij(u, {{{"NRURZEDU", std::to_string(n++)},
                  {"US_NAZWA0", std::string("Urząd Skarbowy w ") + m[0]},
                  {"US_MIEJSCO", m[0]},
                  {"US_ULICA", m[1]},
                  {"US_NRDOMU", m[2]},
                  {"US_KODPOCZ", "45-001"},
                  {"USD_KONTO0", "23"},
                  {"USD_KONTO1", "10101401"},
                  {"USD_KONTO2", "0000222222"},
                  {"USV_KONTO0", "45"},
                  {"USV_KONTO1", "10101401"},
                  {"USV_KONTO2", "0000333333"},
                  {"KOD_URZEDU", "16" + std::to_string(n) + "1"}}});
  }
}

void wlasciciele(Zrzut& z) {
  db::Table& p = BazyKsiega->bPodatnik;
  z.otworz({&p});
  for (auto [nazwisko, udzial] : {std::pair{"Nowak", "60"}, {"Kowalska", "40"}}) {
    p.append();
    nowyPodatnik(p);
    p.fieldByName("P_NAZWIS").setAsString(nazwisko);
    p.fieldByName("P_IMIE1").setAsString("Anna");
    p.fieldByName("P_MIEJSCOW").setAsString("Opole");
    p.fieldByName("P_KODPOCZ").setAsString("45-001");
    p.fieldByName("P_ULICA").setAsString("Długa");
    p.fieldByName("P_NRDOMU").setAsString("5");
    p.fieldByName("CZYUDZIALY").setAsString("P");
    p.fieldByName("UDZIALY_01").setAsString(udzial);
    // Needs the "P" mark and January's share set just above; it copies January to the whole year,
    // so the two owners make 60 + 40 = 100 in each month.
    rozlozUdzialy(p, zrodlaUdzialow()[0]);
    p.post();
  }
  p.first();
}

// Builds in a fixed order: company, then tables and rows, then the form, so the form's constructor
// already finds its data open and, for edit forms, the row in Edit state. The optional second
// function adjusts the finished form.
template <class F>
std::shared_ptr<QWidget> zrzut(std::function<void(Zrzut&)> przygotuj,
                               std::function<void(F&)> ustaw = {}) {
  auto z = std::make_shared<Zrzut>();
  przygotuj(*z);
  // The plain pointer keeps the type F for the set-up function; ownership passes to the record at
  // once, before that function runs.
  auto* f = new F;
  z->form.reset(f);
  if (ustaw) ustaw(*f);
  // Shares ownership of the record while pointing at the form, so releasing the last copy closes
  // the tables and removes the company as well.
  return std::shared_ptr<QWidget>(z, f);
}

// Must stay above the registrars: they read it while being initialised, and objects in one source
// file are initialised in order of definition.
const QSize kRozmiar{1280, 1024};

// Registration only stores a function. The company is created when that function is called, and
// each call gets a new one.
ui::ScreenshotRegistrar r1({"TFirmoweKontaBankowe_Tabela",
                            [] { return zrzut<TFirmoweKontaBankowe_Tabela>(banki); }, kRozmiar});
ui::ScreenshotRegistrar r2({"TFirmoweKontaBankowe_Edycja",
                            [] {
                              return zrzut<TFirmoweKontaBankowe_Edycja>([](Zrzut& z) {
                                banki(z);
                                // Comes after the rows are in, as filling them moves the cursor;
                                // the edit opens on the first account.
                                BazyKsiega->bBazaBank.edit();
                              });
                            },
                            kRozmiar});
ui::ScreenshotRegistrar r3({"TFirmoweKontaBankowe_Szukaj",
                            [] { return zrzut<TFirmoweKontaBankowe_Szukaj>(banki); },
                            {760, 520}});
ui::ScreenshotRegistrar r4({"TUrzadSkarbowy_Tabela",
                            [] { return zrzut<TUrzadSkarbowy_Tabela>(urzedy); }, kRozmiar});
ui::ScreenshotRegistrar r5({"TUrzadSkarbowy_Edycja",
                            [] {
                              return zrzut<TUrzadSkarbowy_Edycja>([](Zrzut& z) {
                                urzedy(z);
                                BazyKsiega->bUrzad.edit();
                              });
                            },
                            {1000, 560}});
ui::ScreenshotRegistrar r6({"TUrzadSkarbowy_Szukaj",
                            [] { return zrzut<TUrzadSkarbowy_Szukaj>(urzedy); },
                            {860, 520}});
ui::ScreenshotRegistrar r7({"TSzefWlascicielPodatnik_Tabela",
                            [] {
                              return zrzut<TSzefWlascicielPodatnik_Tabela>(
                                  [](Zrzut& z) {
                                    wlasciciele(z);
                                    // The owners' form also gets the tax office and country tables
                                    // open. The share check then runs on the finished form, over
                                    // shares that add up to 100.
                                    z.otworz({&BazyKsiega->bUrzad, &BazyKsiega->bKodSwiat});
                                  },
                                  [](auto& f) { f.sprawdzUdzialy(); });
                            },
                            kRozmiar});

// The owner's edit form on each of its five tabs.
std::shared_ptr<QWidget> edycjaWlasciciela(int zakladka) {
  return zrzut<TSzefWlascicielPodatnik_Edycja>(
      [](Zrzut& z) {
        wlasciciele(z);
        // The global module pointers are read inside the function because they point to this
        // company's modules only once the record has been created.
        TBazyZus& k = *BazyZus;
        z.otworz({&BazyKsiega->bUrzad, &BazyKsiega->bKodSwiat, &k.bZusKod01, &k.bZusKod02,
                  &k.bZusKod03, &k.bZusKod04});
        // Started last, with all the lookup tables already open, on the first owner, where
        // wlasciciele left the cursor.
        BazyKsiega->bPodatnik.edit();
      },
      [zakladka](auto& f) { f.pages()->setCurrentIndex(zakladka); });
}
// Tab indexes count from 0 and the names from 1, so Edycja_1 shows tab 0 and Edycja_5 tab 4.
ui::ScreenshotRegistrar r8({"TSzefWlascicielPodatnik_Edycja_1", [] { return edycjaWlasciciela(0); },
                            kRozmiar});
ui::ScreenshotRegistrar r9({"TSzefWlascicielPodatnik_Edycja_2", [] { return edycjaWlasciciela(1); },
                            kRozmiar});
ui::ScreenshotRegistrar r10({"TSzefWlascicielPodatnik_Edycja_3",
                             [] { return edycjaWlasciciela(2); }, kRozmiar});
ui::ScreenshotRegistrar r11({"TSzefWlascicielPodatnik_Edycja_4",
                             [] { return edycjaWlasciciela(3); }, kRozmiar});
ui::ScreenshotRegistrar r12({"TSzefWlascicielPodatnik_Edycja_5",
                             [] { return edycjaWlasciciela(4); }, kRozmiar});
ui::ScreenshotRegistrar r13({"TPodatekDochodowy_Tabela",
                             [] {
                               // No rows are added here: the tax scale table already gets its
                               // yearly rows when the company creates it.
                               return zrzut<TPodatekDochodowy_Tabela>(
                                   [](Zrzut& z) { z.otworz({&BazyKsiega->bDochodowy}); });
                             },
                             kRozmiar});
ui::ScreenshotRegistrar r14({"TPodatekDochodowy_Edycja",
                             [] {
                               return zrzut<TPodatekDochodowy_Edycja>([](Zrzut& z) {
                                 z.otworz({&BazyKsiega->bDochodowy});
                                 // Moves to the last row of the scale, so the form shows that year
                                 // and not the first one.
                                 BazyKsiega->bDochodowy.last();
                                 BazyKsiega->bDochodowy.edit();
                               });
                             },
                             kRozmiar});

// Only the forms of this file: the other card files' test writes everything registered.
TEST(Screenshots, KartotekiFirmy) {
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("tolmar-shots");
  // An unset variable and an empty one are treated alike: the pictures go to the temporary folder,
  // which disappears with the test.
  const std::string folder = cel && *cel ? cel : temp.path();
  const int zapisane = ui::expectRegisteredScreenshots(folder, [](const std::string& nazwa) {
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    return nazwa.rfind("TFirmoweKontaBankowe_", 0) == 0 || nazwa.rfind("TUrzadSkarbowy_", 0) == 0 ||
           nazwa.rfind("TSzefWlascicielPodatnik_", 0) == 0 ||
           nazwa.rfind("TPodatekDochodowy_", 0) == 0;
  });
  // Three bank account forms, three tax office forms, the owners' table with five edit tabs, and
  // two tax scale forms: 3 + 3 + 6 + 2 = 14. Registering another form under one of these prefixes
  // means raising the number.
  EXPECT_EQ(zapisane, 14);
}

}  // namespace

}  // namespace kartoteki_firmy_zrzuty_test
