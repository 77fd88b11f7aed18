/*
 * Checks printed contract documents on three levels: small text helpers, single pages examined by
 * text and position, and the print commands of the contracts grid. A test first builds
 * TabeleWydruku, which opens the shared global tables and swaps the global print callback, then
 * adds rows with dokument() and sets switches with konfig(). From there the page is either built
 * directly by strona() or produced by a click, in which case it lands in wydruki. The helpers work
 * on those global tables, so a TabeleWydruku must be alive whenever they are called. The end of
 * the code reuses the same helpers to supply three sample pages for screenshots.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <filesystem>

#include "../personnel/firma_kadr.h"
#include "contracts/zU_gUmow.h"
#include "contracts/zU_wUmow.h"
#include "contracts/zapis_umowy.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"

namespace wydruki_umow_test {

using core::Currency;
using core::Date;

namespace {

db::Table& u() {
  return BazyUmowy->bUmowy;
}

// Starts an edit only from Browse, so a row begun by append() stays the row being written and
// several calls in a row build up one change. Nothing is stored until the caller posts.
void ustaw(db::Table& t, const char* pole, const std::string& wartosc) {
  if (t.state() == db::DataSetState::Browse) t.edit();
  t.fieldByName(pole).setAsString(wartosc);
}

// A company with the contractor, the payer and KONFIG open, the wording templates of the
// documents printed open, and the printouts caught instead of printed.
struct TabeleWydruku {
  // Copied during member initialisation, before the constructor body replaces the print callback,
  // so the destructor has the former devices to put back.
  rep::PrintDevices urzadzenia = urzadzeniaWydruku();
  std::vector<rep::Document> wydruki;

  explicit TabeleWydruku(kadry_test::FirmaKadr& firma) {
    // Number 7 is the one dokument() writes to NrPracowni, which ties the documents to this
    // person.
    firma.dodajOsoby({{7, "Kowalski"}});
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca, &BazyKsiega->bKonfig})
      t->open();
    db::Table& b = BazyLista->bBiorca;
    b.first();
    ustaw(b, "ImieOjca", "Adam");
    ustaw(b, "ImieMatki", "Ewa");
    ustaw(b, "BiorcPESEL", "80010112345");
    ustaw(b, "BiorcaNIP", "873-000-11-22");
    ustaw(b, "SeriaNumer", "ABC123456");
    b.fieldByName("DataUrodze").setAsDate(Date::fromYmd(1980, 1, 1));
    b.post();
    db::Table& d = BazyLista->bDawca;
    d.first();
    // Two halves of one deduction label; the R7 test expects them joined as "Składka związkowa".
    ustaw(d, "Potro003M1", "Składka");
    ustaw(d, "Potro003M2", "związkowa");
    d.post();
    MKsiega().podgladWydruku = false;
    // The callback captures this and stores a copy of each document. It must not outlive the
    // object, which is why the destructor restores the saved devices.
    urzadzeniaWydruku().print = [this](const rep::Document& dok, const rep::PrintSettings&) {
      wydruki.push_back(dok);
    };
  }
  // A test that stops at a failed ASSERT can leave a row half edited, so a pending change is
  // cancelled before its table is closed.
  ~TabeleWydruku() {
    urzadzeniaWydruku() = urzadzenia;
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca, &BazyKsiega->bKonfig}) {
      if (t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
  static void konfig(const char* pole, bool wlaczony) {
    // The print commands close KONFIG after them.
    if (!BazyKsiega->bKonfig.active()) BazyKsiega->bKonfig.open();
    // Switches are stored as the letters T and N and posted at once, so the next printout built
    // reads the new value.
    ustaw(BazyKsiega->bKonfig, pole, wlaczony ? "T" : "N");
    BazyKsiega->bKonfig.post();
  }
  // A document of `rodzaj` for the contractor, posted and current.
  static void dokument(const std::string& rodzaj,
                       const std::vector<std::pair<const char*, std::string>>& pola = {}) {
    db::Table& t = u();
    t.append();
    t.fieldByName("LpTypListy").setAsString(rodzaj);
    t.fieldByName("NrPracowni").setAsInteger(7);
    t.fieldByName("NazwiskoIm").setAsString("Kowalski Jan");
    t.fieldByName("AdresMiesz").setAsString("33-100 Tarnów Krakowska 5/");
    t.fieldByName("DataUmowy").setAsDate(Date::fromYmd(2012, 6, 1));
    // Applied after the defaults, so an entry in pola can replace one of them: {"NrPracowni",
    // "99"} overrides the 7 set above.
    for (const auto& [pole, wartosc] : pola) t.fieldByName(pole).setAsString(wartosc);
    t.post();
  }
  // The first page of the current document's printout built over `wzor` (and `wzorUmowy`).
  static rep::Page strona(const std::string& klasa, db::Table& wzor,
                          db::Table* wzorUmowy = nullptr) {
    // The templates are opened and closed within each call, so a test can change a template's
    // wording between two calls, as the letterhead test does.
    wzor.open();
    if (wzorUmowy) wzorUmowy->open();
    umowy::DaneWydrukuUmowy dane{
        u(), wzor, wzorUmowy, BazyLista->bBiorca, BazyLista->bDawca, BazyKsiega->bKonfig};
    const rep::Document dok = umowy::wydrukUmowy(klasa, dane)->QuickRep1.prepare();
    wzor.close();
    if (wzorUmowy) wzorUmowy->close();
    // ASSERT macros work only in functions returning void, so a wrong page count is recorded here
    // and the test carries on.
    EXPECT_EQ(dok.pageCount(), 1);
    return dok.pages.front();
  }
};

// Gives the first match or null when there is none, so callers check for null before reading the
// box. Use the result only while the page it came from is alive.
const rep::PageItem* tekst(const rep::Page& s, const std::string& czesc) {
  const auto w = s.findTexts(czesc);
  return w.empty() ? nullptr : w.front();
}

// Gives the database tests a suite name of their own. GoogleTest does not allow TEST and TEST_F in
// one suite, hence the separate WydrukiUmowLinie for tests that need no fixture.
class WydrukiUmow : public kadry_test::Kadry {};

TEST(WydrukiUmowLinie, CzesciPrzycieteLaczoneDwiemaSpacjamiAKwotyZMaska) {
  EXPECT_EQ(umowy::zlozLinie({" W dniu ", "01-06-2012", "w Tarnowie  "}),
            "W dniu  01-06-2012  w Tarnowie");
  EXPECT_EQ(umowy::kwotaWydruku(Currency::parse("1234.5")), "1 234,50 zł");
  // Zero is still formatted here; leaving a zero amount off the contract page is checked
  // separately in the page test.
  EXPECT_EQ(umowy::kwotaWydruku(Currency()), "0,00 zł");
}

TEST(WydrukiUmowLinie, NazwaObrazuNieWychodziZFolderuEksportu) {
  // Separators, the colon and the inner tab each become one underscore, so "C:\" turns into "C__",
  // while dots and spaces stay. The newline at the end of the last name leaves no underscore
  // behind.
  const std::tuple<const char*, const char*> przypadki[] = {
      {"Kowalski Jan", "/e/UZ_Kowalski Jan_05-07-2012"},
      {"../../etc/passwd", "/e/UZ_.._.._etc_passwd_05-07-2012"},
      {"C:\\Windows x", "/e/UZ_C__Windows x_05-07-2012"},
      {"Nowak\tEwa\n", "/e/UZ_Nowak_Ewa_05-07-2012"},
  };
  for (const auto& [nazwisko, plik] : przypadki) {
    SCOPED_TRACE(nazwisko);
    // The folder is passed with a trailing backslash, and the expected path has a single forward
    // slash in its place.
    EXPECT_EQ(umowy::nazwaObrazuUmowy("/e\\", "UZ", nazwisko, Date::fromYmd(2012, 7, 5)), plik);
  }
}

TEST_F(WydrukiUmow, UmowaKwotaSlownieIDaneOsobyWedlugKonfiguracji) {
  TabeleWydruku tabele(firma);
  struct Przypadek {
    const char* kwota;
    bool daneOsoby;
    const char* kwotaTekst;
  };
  // A null kwotaTekst means that neither the amount nor its wording may appear. The last two rows
  // differ only in daneOsoby, so they isolate the effect of that switch.
  const Przypadek przypadki[] = {
      {"0", false, nullptr}, {"1234.5", false, "1 234,50 zł"}, {"1234.5", true, "1 234,50 zł"}};
  // Negative means not measured yet; the first case sets the height that the later ones must
  // match.
  double wysokosc07 = -1;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.kwota) + (p.daneOsoby ? " z danymi osoby" : ""));
    TabeleWydruku::konfig("Parametr_1", p.daneOsoby);
    TabeleWydruku::dokument("U1", {{"KwotaUmowy", p.kwota},
                                   {"KodTytulu1", "04"},
                                   {"KodTytulu2", "11"},
                                   {"KodTytulu3", "0"},
                                   {"KodTytulu4", "0"}});
    const rep::Page s = TabeleWydruku::strona("U", BazyUmowy->bUmowa2z);
    EXPECT_NE(tekst(s, "Kowalski Jan"), nullptr);
    if (p.kwotaTekst) {
      EXPECT_TRUE(s.hasText(p.kwotaTekst));
      EXPECT_TRUE(s.hasText("słownie : " + core::trim(kwotaSlownie("", "", 1234.5))));
      // Guards the check above: if kwotaSlownie returned an empty text, the search would be for
      // the bare label and prove little.
      EXPECT_NE(kwotaSlownie("", "", 1234.5).find("tysiąc dwieście trzydzieści cztery"),
                std::string::npos);
    } else {
      EXPECT_TRUE(s.findTexts("zł").empty());
      EXPECT_TRUE(s.findTexts("słownie").empty());
    }
    // Comparing the search result with the flag tests both directions: the line must be present
    // when the switch is on and absent when it is off.
    EXPECT_EQ(tekst(s, "PESEL : 80010112345     NIP : 873-000-11-22     nr dowodu : ABC123456") !=
                  nullptr,
              p.daneOsoby);
    EXPECT_EQ(tekst(s, "kod tytułu ubezpieczenia : 04 11 0 0") != nullptr, p.daneOsoby);
    // Point 1 stands at the same height in both variants.
    const rep::PageItem* punkt1 = tekst(s, "1. ZLECENIOBIORCA zobowiązuje się");
    ASSERT_NE(punkt1, nullptr);
    if (wysokosc07 < 0) wysokosc07 = punkt1->box.top;
    EXPECT_DOUBLE_EQ(punkt1->box.top, wysokosc07);
  }
}

TEST_F(WydrukiUmow, RachunekR7PlatnikZWzoruC1PotraceniaIDataWyplaty) {
  TabeleWydruku tabele(firma);
  BazyUmowy->bUmowa2c.open();
  // Marker text in the C template; finding it on the page shows that R7 takes its payer line from
  // here.
  ustaw(BazyUmowy->bUmowa2c, "UmLinia02C", "Płatnik umów ryczałtowych C");
  BazyUmowy->bUmowa2c.post();
  BazyUmowy->bUmowa2c.close();
  struct Przypadek {
    bool dataWyplaty;
  };
  for (const Przypadek p : {Przypadek{false}, Przypadek{true}}) {
    SCOPED_TRACE(p.dataWyplaty ? "z datą wypłaty" : "bez daty wypłaty");
    TabeleWydruku::konfig("Parametr_2", p.dataWyplaty);
    TabeleWydruku::dokument("R7", {{"KwotaBruto", "1000"},
                                   {"Potro002M4", "0"},
                                   {"Potro003M4", "50"},
                                   {"Wypla001M4", "820"},
                                   {"DataWypla", "03-07-2012"}});
    // The catcher lives through both passes, so it is emptied to let the size check below count
    // this click alone.
    tabele.wydruki.clear();
    TUmowyZleceniaDzielo_Tabela siatka;
    // Selects the document just added, after the grid has been constructed. On the second pass the
    // table already holds two R7 rows.
    u().last();
    siatka.KlawWydrukClick();
    ASSERT_EQ(tabele.wydruki.size(), 1u);
    const rep::Page& s = tabele.wydruki.front().pages.front();
    EXPECT_TRUE(s.hasText("Płatnik umów ryczałtowych C"));
    EXPECT_TRUE(s.hasText("Składka związkowa"));
    EXPECT_TRUE(s.hasText("50,00 zł"));
    EXPECT_EQ(s.findTexts("Potrącenie").size(), 0u);
    // The words spell out the payout, not the gross.
    EXPECT_NE(tekst(s, "słownie:  " + core::trim(kwotaSlownie("", "", 820))), nullptr);
    EXPECT_EQ(tekst(s, core::trim(kwotaSlownie("", "", 1000))), nullptr);
    // DataWypla is filled in on both passes, so only Parametr_2 decides whether the label and the
    // date are printed.
    EXPECT_EQ(s.hasText("Data wypłaty "), p.dataWyplaty);
    EXPECT_EQ(s.hasText("03-07-2012"), p.dataWyplaty);
    EXPECT_TRUE(s.hasText("Adam, Ewa"));
  }
}

TEST_F(WydrukiUmow, PapierFirmowyZaczynaNizejIKonczySieTamGdzieZwykle) {
  TabeleWydruku tabele(firma);
  // One document serves all three layouts, because strona() takes the layout from its klasa
  // argument and not from the document's type.
  TabeleWydruku::dokument("UZ", {{"KwotaUmowy", "2000"}, {"UmNrUmowy", "12"}});
  struct Przypadek {
    const char* klasa;
    db::Table* wzor;
    db::Table* wzorUmowy;
    const char* tytul;
    // How much lower the title must stand when Parametr_5 is on.
    double przesuniecie;
    const char* ostatnia;
  };
  const Przypadek przypadki[] = {
      {"S", &BazyUmowy->bUmowa1z, nullptr, "UMOWA ZLECENIE NR", 156, "RaLinia20A"},
      {"U", &BazyUmowy->bUmowa2z, nullptr, "UMOWA ZLECENIE NR", 156, "UmLinia54A"},
      {"R", &BazyUmowy->bUmowa2rz, &BazyUmowy->bUmowa2z, "R A C H U N E K", 180, "RaLinia26A"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.klasa);
    p.wzor->open();
    // The marker goes into the field printed last in this layout, so its bottom edge shows where
    // the text ends.
    ustaw(*p.wzor, p.ostatnia, "OSTATNIA LINIA");
    p.wzor->post();
    p.wzor->close();
    double tytul[2], koniec[2];
    for (int firmowy = 0; firmowy < 2; ++firmowy) {
      TabeleWydruku::konfig("Parametr_5", firmowy == 1);
      const rep::Page s = TabeleWydruku::strona(p.klasa, *p.wzor, p.wzorUmowy);
      ASSERT_NE(tekst(s, p.tytul), nullptr);
      tytul[firmowy] = tekst(s, p.tytul)->box.top;
      ASSERT_NE(tekst(s, "OSTATNIA LINIA"), nullptr);
      koniec[firmowy] = tekst(s, "OSTATNIA LINIA")->box.bottom();
    }
    EXPECT_DOUBLE_EQ(tytul[1] - tytul[0], p.przesuniecie);
    // The last closing line ends near 960 of the band in both layouts (the band starts at
    // the top margin).
    for (double k : koniec) EXPECT_NEAR(k - tytul[0], 960, 25);
  }
}

TEST_F(WydrukiUmow, ObrazPierwszejStronyWFolderzeEksportu) {
  TabeleWydruku tabele(firma);
  MKsiega().formatPlikuGraficznego = "2";
  TabeleWydruku::dokument("UZ", {{"NazwiskoIm", "Kowalski/Jan"}});
  // Registered before the click, since the message appears while the click is being handled.
  driver.onMessage("", ui::mrOk);
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.drukCzyGrafika->button(1)->setChecked(true);
  u().last();
  siatka.KlawWydrukClick();
  // The slash in "Kowalski/Jan" becomes an underscore in the file name, while the message below
  // keeps the name as entered and gives the path without its extension.
  const std::string baza = firma.eksport + "/UZ_Kowalski_Jan_" + Date::today().toString();
  EXPECT_TRUE(std::filesystem::exists(baza + ".jpg"));
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_EQ(driver.messageTexts().front(),
            "Umowa \"Kowalski/Jan\" została zapisana w pliku \"" + baza + "\"");
  EXPECT_TRUE(tabele.wydruki.empty());
}

TEST_F(WydrukiUmow, ZaznaczoneDrukujaSieMimoBleduJednego) {
  TabeleWydruku tabele(firma);
  TabeleWydruku::dokument("UZ", {{"ZnakPomoc", "#"}});
  // No person has number 99, so this marked document fails. The marked D1 added after it must
  // still print, giving two printouts and one message from three marked rows.
  TabeleWydruku::dokument("R1", {{"ZnakPomoc", "#"}, {"NrPracowni", "99"}});
  TabeleWydruku::dokument("U1", {{"ZnakPomoc", " "}});
  TabeleWydruku::dokument("D1", {{"ZnakPomoc", "#"}});
  driver.onMessage("", ui::mrOk);
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.KlawDlaZaznaczonychClick();
  EXPECT_EQ(tabele.wydruki.size(), 2u);
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{"Brak zleceniobiorcy w tabeli pracowników!"}));
  // Printing leaves the marks in place, including that of the failed document; the single space
  // reads back as an empty text.
  EXPECT_EQ(firma.kolumna(u().tableName(), "ZnakPomoc"),
            (std::vector<std::string>{"#", "#", "", "#"}));
}

// The first page of a printout, for the screenshot tool.
struct ProbkaWydruku {
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::unique_ptr<TabeleWydruku> tabele = std::make_unique<TabeleWydruku>(*firma);
  std::shared_ptr<QLabel> obraz = std::make_shared<QLabel>();
  // Runs before the members are destroyed, so the tables are closed and the devices restored while
  // firma still exists.
  ~ProbkaWydruku() { tabele.reset(); }
};

std::shared_ptr<QWidget> probkaWydruku(const std::string& rodzaj) {
  auto p = std::make_shared<ProbkaWydruku>();
  TabeleWydruku::dokument(rodzaj, {{"KwotaUmowy", "2000"},
                                   {"KwotaBruto", "2000"},
                                   {"UmNrUmowy", "12"},
                                   {"UmNrUmOpis", "/UZ/2012"},
                                   {"TrescOpis1", "Przygotowanie dokumentacji"},
                                   {"Od_KiedyUM", "01-06-2012"},
                                   {"Do_KiedyUM", "30-06-2012"},
                                   {"DataRachun", "30-06-2012"},
                                   {"DataWypla", "07-07-2012"},
                                   {"Ubezp001M4", "195.2"},
                                   {"Ubezp002M4", "30"},
                                   {"Rozne002M4", "1774.8"},
                                   {"Rozne007M4", "159.73"},
                                   {"PracZdrowo", "137.55"},
                                   {"LpKoszty", "354.96"},
                                   {"LpPodstawa", "1420"},
                                   {"LpPodatek", "255.6"},
                                   {"Rozne008M4", "118"},
                                   {"Wypla001M4", "1497.07"},
                                   {"Potro003M4", "50"}});
  // UZ maps to S, U1 to U and any other type to R, the one layout here that also needs the
  // contract template.
  const std::string klasa = rodzaj == "UZ" ? "S" : rodzaj == "U1" ? "U" : "R";
  TBazyUmowy& b = *BazyUmowy;
  const rep::Page s = klasa == "S"   ? TabeleWydruku::strona("S", b.bUmowa1z)
                      : klasa == "U" ? TabeleWydruku::strona("U", b.bUmowa2z)
                                     : TabeleWydruku::strona("R", b.bUmowa2rz, &b.bUmowa2z);
  p->obraz->setPixmap(QPixmap::fromImage(rep::renderPage(s, 96)));
  // The aliasing constructor returns a pointer to the label that shares ownership of the whole
  // sample, so the company and its tables live as long as the widget is held.
  return std::shared_ptr<QWidget>(p, p->obraz.get());
}

// Registrars are constructed during static initialisation, before a QApplication exists. Passing a
// lambda puts off creating the label and pixmap, which need one.
const ui::ScreenshotRegistrar w1({"TWydrukUmowy_UmowaZRachunkiem",
                                  [] { return probkaWydruku("UZ"); },
                                  {794, 1123}});
const ui::ScreenshotRegistrar w2({"TWydrukUmowy_Umowa",
                                  [] { return probkaWydruku("U1"); },
                                  {794, 1123}});
const ui::ScreenshotRegistrar w3({"TWydrukUmowy_Rachunek",
                                  [] { return probkaWydruku("R1"); },
                                  {794, 1123}});

}  // namespace

}  // namespace wydruki_umow_test
