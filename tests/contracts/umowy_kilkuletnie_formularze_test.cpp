/*
 * Drives the screens and printouts of multi-year contracts against a company built for the test.
 * Kilkuletnie opens the shared global tables, fills in the first contractor and replaces the
 * printer with a callback that stores documents. Tests add contracts through it, call the click
 * handlers of the forms directly, and then check the stored pages, the table rows or the columns
 * of the files. Answers for modal forms and messages have to be registered with the driver before
 * the click that raises them. The screenshot samples reuse the same fixture and keep it alive as
 * long as their widget.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include "../personnel/firma_kadr.h"
#include "contracts/lB_gList.h"
#include "contracts/zK_dKilk.h"
#include "contracts/zK_eKilk.h"
#include "contracts/zK_gKilk.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "data/stan.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"

namespace umowy_kilkuletnie_formularze_test {

using core::Currency;
using core::Date;

namespace {

db::Table& k() {
  return BazyUmowy->bKilkaLat;
}

// Opens an edit only from Browse, so several calls in a row fill one and the same edit, and a row
// just appended is continued. It does not post: the caller has to.
void ustaw(db::Table& t, const char* pole, const std::string& wartosc) {
  if (t.state() == db::DataSetState::Browse) t.edit();
  t.fieldByName(pole).setAsString(wartosc);
}

// The company with its multi-year contracts open, the contractor with the data the extra lines
// print, and the printouts caught instead of printed.
struct Kilkuletnie {
  // Copied before the constructor body replaces the print callback, since members are initialised
  // first. The destructor puts this copy back.
  rep::PrintDevices urzadzenia = urzadzeniaWydruku();
  std::vector<rep::Document> wydruki;
  // Opened in this order by the constructor and closed by the destructor. k() goes through
  // BazyUmowy, so the company has to exist before this object is made.
  std::vector<db::Table*> tabele = {&k(), &BazyLista->bBiorca, &BazyLista->bDawca,
                                    &BazyKsiega->bKonfig};
  // The people are added before bBiorca is opened here, and first() then stands on Kowalski, the
  // contractor whose PESEL, NIP and document number the layout test looks for.
  explicit Kilkuletnie(kadry_test::FirmaKadr& firma) {
    firma.dodajOsoby({{7, "Kowalski"}, {8, "Nowak", "Anna"}});
    for (db::Table* t : tabele) t->open();
    db::Table& b = BazyLista->bBiorca;
    b.first();
    // This call starts the edit of the row; the setters below continue it up to the single post.
    ustaw(b, "BiorcPESEL", "80010112345");
    ustaw(b, "BiorcaNIP", "873-000-11-22");
    ustaw(b, "SeriaNumer", "ABC123456");
    b.fieldByName("DataUrodze").setAsDate(Date::fromYmd(1980, 1, 1));
    b.post();
    MKsiega().podgladWydruku = false;
    // The callback holds this, so the object must stay in place while the callback is installed.
    // Each printed document is copied into wydruki.
    urzadzeniaWydruku().print = [this](const rep::Document& dok, const rep::PrintSettings&) {
      wydruki.push_back(dok);
    };
  }
  // The devices are restored first, because the callback writes into wydruki, which is about to be
  // destroyed. A table that a test has already closed is skipped, and a row left in Edit or
  // Append, for instance after a failed ASSERT, is cancelled before closing.
  ~Kilkuletnie() {
    urzadzeniaWydruku() = urzadzenia;
    for (db::Table* t : tabele) {
      if (!t->active()) continue;
      if (t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
  static void konfig(const char* pole, bool wlaczony) {
    ustaw(BazyKsiega->bKonfig, pole, wlaczony ? "T" : "N");
    // Posting at once leaves the table in Browse, so the value is in the row before a form or
    // printout reads it.
    BazyKsiega->bKonfig.post();
  }
  // A contract with the wording of the mandate template.
  static void umowa(int nr, const std::string& nazwisko, const char* aktywna, const char* kwota,
                    double stawka = 0, double godziny = 0, const char* premia = "0") {
    db::Table& t = k();
    t.append();
    t.fieldByName("LpTypListy").setAsString("U1");
    t.fieldByName("NrPracowni").setAsInteger(nr);
    t.fieldByName("Nazwisko").setAsString(nazwisko);
    t.fieldByName("PierwszeIm").setAsString("Jan");
    t.fieldByName("NazwiskoIm").setAsString(nazwisko + " Jan");
    t.fieldByName("AdresMiesz").setAsString("33-100 Tarnów Krakowska 5/");
    t.fieldByName("DataUmowy").setAsDate(Date::fromYmd(2011, 6, 1));
    t.fieldByName("Od_KiedyUM").setAsDate(Date::fromYmd(2011, 6, 1));
    t.fieldByName("Do_KiedyUM").setAsDate(Date::fromYmd(2013, 5, 31));
    t.fieldByName("UmNrUmowy").setAsInteger(12);
    t.fieldByName("CzyAktywna").setAsString(aktywna);
    t.fieldByName("KwotaUmowy").setAsCurrency(Currency::parse(kwota));
    t.fieldByName("Lista001M7").setAsFloat(stawka);
    t.fieldByName("Lista001M8").setAsFloat(godziny);
    // The hours' pay is stored as a ready product beside its rate and hours: 25 x 160 gives 4000.
    // The commission goes to a field of its own and is not part of it.
    t.fieldByName("Lista001M4").setAsFloat(stawka * godziny);
    t.fieldByName("Lista004M4").setAsCurrency(Currency::parse(premia));
    t.fieldByName("TrescOpis1").setAsString("Prowadzenie zajęć");
    // Each printed line gets a wording of its own, so that a test can find it on the page and
    // measure where it stands.
    for (const auto& [pole, tekst] : std::vector<std::pair<const char*, const char*>>{
             {"UmLinia01A", "UMOWA ZLECENIA NR"},
             {"UmLinia02A", "zawarta w dniu"},
             {"UmLinia04A", "a Panem/Panią"},
             {"UmLinia05A", "zamieszkałym"},
             {"UmLinia06A", "zwanym dalej Zleceniobiorcą"},
             {"UmLinia07A", "1. Zleceniodawca zleca"},
             {"UmLinia09A", "Wynagrodzenie wynosi"},
             {"UmLinia11A", "Podpisy stron"}})
      t.fieldByName(pole).setAsString(tekst);
    t.post();
  }
};

// Gives the first match or nullptr, which lets a test check both presence and absence. A result
// that is used for its box has to be checked for nullptr first.
const rep::PageItem* tekst(const rep::Page& s, const std::string& czesc) {
  const auto w = s.findTexts(czesc);
  return w.empty() ? nullptr : w.front();
}

class UmowyKilkuletnieFormularze : public kadry_test::Kadry {};

TEST_F(UmowyKilkuletnieFormularze, WydrukUmowyWUkladachStrony) {
  Kilkuletnie tabele(firma);
  // Without the letterhead an amount of 0 pushes the wording and the description 18 units down,
  // from 182 and 200 to 200 and 218, while the signatures stay at 319. In both letterhead rows the
  // offsets are 148, 166 and 262, although their amounts differ.
  struct {
    bool firmowy, daneOsoby;
    const char* kwota;
    double linia07, opis1, linia11;  // below the title line, 1/96 inch
  } przypadki[] = {{false, false, "1000", 182, 200, 319},
                   {false, false, "0", 200, 218, 319},
                   {true, false, "0", 148, 166, 262},
                   {true, true, "1000", 148, 166, 262},
                   {false, true, "1000", 182, 200, 319}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.kwota) + (p.firmowy ? " firmowy" : "") +
                 (p.daneOsoby ? " dane osoby" : ""));
    // Both parameters are posted before the printout object is built from the configuration table.
    Kilkuletnie::konfig("Parametr_5", p.firmowy);
    Kilkuletnie::konfig("Parametr_1", p.daneOsoby);
    k().close();
    k().open();
    Kilkuletnie::umowa(7, "Kowalski", "T", p.kwota);
    // Each round adds one more contract to the same table, so the printout has to be placed on the
    // newest one.
    k().last();
    BazyLista->bBiorca.first();
    TWydrukUmowy_UmowaKilkaLat w(k(), BazyLista->bBiorca, BazyKsiega->bKonfig);
    const rep::Document d = w.QuickRep1.prepare();
    ASSERT_EQ(d.pageCount(), 1);
    const rep::Page& s = d.pages.front();
    const rep::PageItem* tytul = tekst(s, "UMOWA ZLECENIA NR");
    ASSERT_NE(tytul, nullptr);
    // Offsets are measured from the title, so the expected numbers do not depend on how far down
    // the page the title itself starts.
    const double gora = tytul->box.top;
    ASSERT_NE(tekst(s, "1. Zleceniodawca zleca"), nullptr);
    EXPECT_NEAR(tekst(s, "1. Zleceniodawca zleca")->box.top - gora, p.linia07, 0.5);
    EXPECT_NEAR(tekst(s, "Prowadzenie zajęć")->box.top - gora, p.opis1, 0.5);
    EXPECT_NEAR(tekst(s, "Podpisy stron")->box.top - gora, p.linia11, 0.5);
    // The amount in words of currency is expected exactly in the cases where it is not 0.
    EXPECT_EQ(s.hasText("1000,00 zł"), std::string(p.kwota) != "0");
    EXPECT_EQ(tekst(s, "PESEL : 80010112345     NIP : 873-000-11-22     nr dowodu : ABC123456") !=
                  nullptr,
              p.daneOsoby);
    // The address moves from line 4 to line 6 with the person's data.
    const rep::PageItem* adres = tekst(s, "zamieszkałym  33-100 Tarnów");
    ASSERT_NE(adres, nullptr);
    // The person's data push the address down by 40 units on plain paper, from 92 to 132, and by
    // 32 with the letterhead, from 80 to 112.
    const double liniaAdresu = p.daneOsoby ? (p.firmowy ? 112 : 132) : (p.firmowy ? 80 : 92);
    EXPECT_NEAR(adres->box.top - gora, liniaAdresu, 0.5);
  }
}

TEST_F(UmowyKilkuletnieFormularze, ZestawienieAktywnychZWyplataIZnakiemZera) {
  Kilkuletnie tabele(firma);
  // An agreed amount of 0 with a rate and hours: its payout comes from 25 x 160 plus the
  // commission of 100. The next contract is inactive and must stay off the list.
  Kilkuletnie::umowa(7, "Kowalski", "T", "0", 25, 160, "100");
  Kilkuletnie::umowa(8, "Nowak", "N", "900");
  Kilkuletnie::umowa(8, "Zawada", "T", "500");
  k().first();
  TUmowyZleceniaDzielo_TabelaKilkaLat siatka;
  siatka.KlawZestawienieClick();
  ASSERT_EQ(tabele.wydruki.size(), 1u);
  const rep::Page& s = tabele.wydruki.front().pages.front();
  EXPECT_NE(tekst(s, "Kowalski"), nullptr);
  EXPECT_EQ(tekst(s, "Nowak"), nullptr);
  // 25,00 x 160 + 100,00, in the line and in the sum; a contract without hours pays out 0,00
  // by this list, written as a number; the commission of 0 as the zero sign.
  EXPECT_EQ(s.findTexts("4100,00").size(), 2u);
  EXPECT_TRUE(s.hasText("0,00"));
  EXPECT_TRUE(s.hasText("500,00"));
  // The sign is taken from the settings, so the test holds for whichever sign is configured there.
  const auto zera = s.findTexts(MKsiega().znakKwotyZero);
  EXPECT_FALSE(zera.empty());
  EXPECT_TRUE(s.hasText(" Razem :"));
  // The filter is lifted again.
  EXPECT_FALSE(k().filtered());
  // All three contracts are counted, the inactive one included, which shows that the listing left
  // no restriction on the table.
  EXPECT_EQ(k().recordCount(), 3);
}

// With only an inactive contract in the table the listing has no lines, and no document may reach
// the print callback.
TEST_F(UmowyKilkuletnieFormularze, ZestawieniePustePoczatekNieDrukujeNiczego) {
  Kilkuletnie tabele(firma);
  Kilkuletnie::umowa(8, "Nowak", "N", "900");
  TUmowyZleceniaDzielo_TabelaKilkaLat siatka;
  siatka.KlawZestawienieClick();
  EXPECT_TRUE(tabele.wydruki.empty());
}

TEST_F(UmowyKilkuletnieFormularze, NowaUmowaZEdytoraNumerowanaIZapisana) {
  Kilkuletnie tabele(firma);
  // With the parameter off the number comes from UmDokument: the contract takes 30 and the counter
  // moves on to 31.
  Kilkuletnie::konfig("Parametr_0", false);
  ustaw(BazyKsiega->bKonfig, "UmDokument", "30");
  BazyKsiega->bKonfig.post();
  driver.onForm<TSzukaj_Pracownikow>(ui::mrOk);
  // Runs when the editor opens during the click below. The amount has three decimals on purpose:
  // 1234.567 must be stored as 1234,57.
  driver.onForm<TOknoEdycji_UmowaKilkaLat>([](TOknoEdycji_UmowaKilkaLat& f) {
    k().fieldByName("KwotaUmowy").setAsFloat(1234.567);
    f.confirm();
  });
  TUmowyZleceniaDzielo_TabelaKilkaLat siatka;
  // The handler is told which button was pressed by its name, and this one must give a contract of
  // kind D1, which has no social contributions.
  siatka.KlawNowaClick("KlawNowaD1");
  ASSERT_EQ(k().recordCount(), 1);
  k().first();
  EXPECT_EQ(k().fieldByName("LpTypListy").asString(), "D1");
  EXPECT_EQ(k().fieldByName("CzySpolecz").asString(), "N");
  EXPECT_EQ(k().fieldByName("CzyAktywna").asString(), "T");
  EXPECT_EQ(k().fieldByName("LpNrReczny").asString(), "1");
  EXPECT_EQ(k().fieldByName("UmNrUmowy").asInteger(), 30);
  EXPECT_EQ(k().fieldByName("KwotaUmowy").asCurrency(), Currency::parse("1234,57"));
  EXPECT_FALSE(core::trim(k().fieldByName("UmLinia01A").asString()).empty());
  // The row is read again before the counter is checked, so that the check sees the stored value.
  BazyKsiega->bKonfig.refresh();
  EXPECT_EQ(BazyKsiega->bKonfig.fieldByName("UmDokument").asInteger(), 31);
}

// --- Screenshots ---

struct ProbkaKilkuletnich {
  // Declared before tabele, which is built from it. Members are destroyed in reverse order, so the
  // company outlives the tables.
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::unique_ptr<Kilkuletnie> tabele = std::make_unique<Kilkuletnie>(*firma);
  std::shared_ptr<QWidget> formularz;
  ProbkaKilkuletnich() {
    Kilkuletnie::umowa(7, "Kowalski", "T", "0", 25, 160, "100");
    Kilkuletnie::umowa(8, "Nowak", "T", "1500");
    Kilkuletnie::umowa(8, "Zawada", "N", "900");
    k().first();
  }
  // The widget goes first, as it may still use the open tables, and the fixture closes those
  // tables while the company still exists.
  ~ProbkaKilkuletnich() {
    formularz.reset();
    tabele.reset();
  }
};

// Builds a form over sample data. The returned pointer shares ownership of the whole sample but
// points at the widget, so company, tables and form live until the last copy is released.
template <class F>
std::shared_ptr<QWidget> probka() {
  // The sample comes first, so the form is constructed when the tables are open and stand on the
  // first contract.
  auto p = std::make_shared<ProbkaKilkuletnich>();
  auto f = std::make_shared<F>();
  p->formularz = f;
  return std::shared_ptr<QWidget>(p, f.get());
}

// Shows a printout as a picture in a label: the listing when lista is true, otherwise the contract
// of the first row. Ownership works as in probka.
std::shared_ptr<QWidget> probkaWydruku(bool lista) {
  auto p = std::make_shared<ProbkaKilkuletnich>();
  auto obraz = std::make_shared<QLabel>();
  p->formularz = obraz;
  // Kept outside the branches, because the report object that prepares it ends with its branch.
  rep::Document d;
  if (lista) {
    TUmowyZleceniaDzielo_WydrukZestawienia w(k(), BazyKsiega->bKonfig, BazyLista->bDawca,
                                             "Umowy kilkuletnie", "15-03-2012", ".");
    d = w.QuickRep1.prepare();
  } else {
    BazyLista->bBiorca.first();
    TWydrukUmowy_UmowaKilkaLat w(k(), BazyLista->bBiorca, BazyKsiega->bKonfig);
    d = w.QuickRep1.prepare();
  }
  // A report without pages leaves the label blank, since front() on an empty list would be
  // undefined.
  if (!d.pages.empty()) obraz->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front(), 96)));
  return std::shared_ptr<QWidget>(p, obraz.get());
}

// The registrars are namespace objects built at program start. They are given lambdas, so the
// company and its tables need not exist at that moment.
const ui::ScreenshotRegistrar s1({"TUmowyZleceniaDzielo_TabelaKilkaLat",
                                  [] { return probka<TUmowyZleceniaDzielo_TabelaKilkaLat>(); },
                                  {1024, 740}});
const ui::ScreenshotRegistrar s2({"TTabela_Pracownikow_ListaDoUmowy",
                                  [] { return probka<TTabela_Pracownikow_ListaDoUmowy>(); },
                                  {1024, 740}});
const ui::ScreenshotRegistrar s3({"TOknoEdycji_UmowaKilkaLat",
                                  [] { return probka<TOknoEdycji_UmowaKilkaLat>(); },
                                  {1000, 720}});
// 794 x 1123 is an A4 sheet at 96 dots per inch, the resolution used by probkaWydruku.
const ui::ScreenshotRegistrar s4({"TWydrukUmowy_UmowaKilkaLat",
                                  [] { return probkaWydruku(false); },
                                  {794, 1123}});
const ui::ScreenshotRegistrar s5({"TUmowyZleceniaDzielo_WydrukZestawienia",
                                  [] { return probkaWydruku(true); },
                                  {794, 1123}});

}  // namespace

namespace {

TEST_F(UmowyKilkuletnieFormularze, PanelRachunkowOdmawiaBezStawekNaDzienWyplaty) {
  Kilkuletnie tabele(firma);
  Kilkuletnie::umowa(7, "Kowalski", "T", "1000");
  k().first();
  ustaw(k(), "ZnakPomoc", "#");
  k().post();
  // A tax row for 2011, while every contribution row starts in 2012.
  {
    db::Table& p = BazyKsiega->bDochodowy;
    p.open();
    p.first();
    // The values of the first row are copied out before append, which moves the table to a new
    // record. The new row is then a full copy with only the year changed.
    std::vector<std::pair<std::string, db::Value>> wiersz;
    for (int i = 0; i < p.fieldCount(); ++i)
      wiersz.emplace_back(p.field(i).name(), p.field(i).asValue());
    p.append();
    for (auto& [pole, wartosc] : wiersz) p.fieldByName(pole).setValue(wartosc);
    p.fieldByName("ROK").setAsString("2011");
    p.post();
    p.close();
  }
  driver.onMessage("", ui::mrOk);
  TUmowyZleceniaDzielo_TabelaKilkaLat siatka;
  siatka.KlawWystawUmowyClick();
  EXPECT_EQ(siatka.MaskEdit1->text().toStdString(), "31-03-2012");
  // The year 2011 now has its tax row, so the refusal must come from the contributions: the
  // message has to name their table and the payout date.
  siatka.MaskEdit2->setText("31-12-2011");
  siatka.KlawRozpocznijClick();
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_NE(driver.messageTexts()[0].find("UBSKALA"), std::string::npos)
      << driver.messageTexts()[0];
  EXPECT_NE(driver.messageTexts()[0].find("31-12-2011"), std::string::npos);
  // No tax row for 2010: its own message, and the panel closes.
  driver.clearRecords();
  siatka.MaskEdit2->setText("31-12-2010");
  siatka.KlawRozpocznijClick();
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{"Brak tabeli z podatkiem dochodowym dla 2010 roku!"}));
  EXPECT_FALSE(siatka.PanelRachunku->isVisibleTo(&siatka));
  // With the rates of the payout date the bill is issued and the contract unmarked.
  driver.clearRecords();
  // No date is typed after the panel is opened again, so the run uses the dates it proposes.
  siatka.KlawWystawUmowyClick();
  siatka.KlawRozpocznijClick();
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, "UMMC2012.dBF", "KwotaBruto"),
            (std::vector<std::string>{"1000"}));
  EXPECT_EQ(firma.kolumna("UM_KILKA.dBF", "ZnakPomoc"), (std::vector<std::string>{""}));
}

TEST_F(UmowyKilkuletnieFormularze, ListaOsobWystawiaUmowyZRachunkiemINumeruje) {
  Kilkuletnie tabele(firma);
  Kilkuletnie::konfig("Parametr_0", false);
  ustaw(BazyKsiega->bKonfig, "UmDokument", "50");
  BazyKsiega->bKonfig.post();
  // Closed on purpose: the run has to manage the counter by itself and leave the table closed, as
  // the last check confirms.
  BazyKsiega->bKonfig.close();
  db::Table& b = BazyLista->bBiorca;
  // Both contractors are marked and given 100 hours at 20,00 in March, with the total of 2000
  // written directly.
  for (b.first(); !b.eof(); b.next()) {
    ustaw(b, "ZnakPomoc", "#");
    b.fieldByName("UmowaG1MAR").setAsInteger(100);
    b.fieldByName("UmowaK1MAR").setAsFloat(20);
    b.fieldByName("UmowaK0MAR").setAsFloat(2000);
    b.post();
  }
  driver.onMessage("", ui::mrOk);
  TTabela_Pracownikow_ListaDoUmowy lista;
  lista.KlawWystawianieClick("KlawWystawianie");
  EXPECT_TRUE(lista.Panel1->isVisibleTo(&lista));
  EXPECT_EQ(lista.ustawienia.data1, Date::fromYmd(2012, 3, 1));
  EXPECT_EQ(lista.ustawienia.data3, Date::fromYmd(2012, 3, 31));
  // A payout before the bill date is refused with a word and the panel stays open.
  lista.ustawienia.data3 = Date::fromYmd(2012, 3, 30);
  lista.KlawRozpocznijClick();
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_NE(driver.messageTexts()[0].find("Data wypłaty"), std::string::npos);
  EXPECT_TRUE(lista.Panel1->isVisibleTo(&lista));
  driver.clearRecords();
  lista.ustawienia.data3 = Date::fromYmd(2012, 4, 5);
  lista.KlawRozpocznijClick();
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_FALSE(lista.Panel1->isVisibleTo(&lista));
  const std::string plik = "UMMC2012.dBF";
  // The two contracts take 50 and 51, which leaves 52 in the counter.
  EXPECT_EQ(firma.kolumna(plik, "UmNrUmowy"), (std::vector<std::string>{"50", "51"}));
  EXPECT_EQ(firma.kolumna(plik, "LpNrReczny"), (std::vector<std::string>{"1", "2"}));
  // The payout is in April, so the tax falls due on 20 May 2012. That is a Sunday, and the date
  // moves to Monday the 21st.
  EXPECT_EQ(firma.kolumna(plik, "DatPodatek"),
            (std::vector<std::string>{"21-05-2012", "21-05-2012"}));
  EXPECT_EQ(firma.kolumna("KONFIG.dBF", "UmDokument"), (std::vector<std::string>{"52"}));
  EXPECT_FALSE(BazyKsiega->bKonfig.active());
}

}  // namespace

}  // namespace umowy_kilkuletnie_formularze_test
