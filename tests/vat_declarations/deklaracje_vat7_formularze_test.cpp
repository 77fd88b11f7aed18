// The VAT-7 declarations through their forms: the menu command, a new declaration without and
// with the previous period's, the refusal of a period that has one, "&Zatwierdź" waiting for
// "&Oblicz", the NIP box, correction in place from May 2004, the view mode, filing a
// correction and the XML button; and the screenshots of the forms.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>
#include <cstdlib>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/klawisze.h"
#include "fixtures/konfig_firmy.h"
#include "fixtures/temp_folder.h"
#include "fixtures/wybor_okresu.h"
#include "kits/kF_oDekl.h"
#include "kits/polecenia_konfiguracji_drukow.h"
#include "ledger/kU_sUrza.h"
#include "platform/core/files.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "vat_declarations/dV7_eVat.h"
#include "vat_declarations/dV7_gVat.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/firma_vat7.h"
#include "vat_declarations/plik_vat7.h"
#include "vat_declarations/polecenia_deklaracji_vat7.h"
#include "vat_declarations/wiersze_tabel.h"

namespace deklaracje_vat7_formularze_test {

namespace {

using vat7_test::FirmaVat7;
using vat7_test::miesieczna;
using vat7_test::Pola;

// Runs the menu command with `skrypt` playing the user in the table form.
void wTabeli(std::function<void(TDeklaracja_Vat7_Tabela&)> skrypt, ui::GTestDriver& driver) {
  driver.onForm<TDeklaracja_Vat7_Tabela>([skrypt](TDeklaracja_Vat7_Tabela& f) {
    skrypt(f);
    ui::press(*f.KlawExit);
  });
  MDeklaracjaVAT7Click();
}

// The company files the VAT-7K (KONFIG "DeklaVat7K" "K").
void kwartalnaFirma() {
  db::Table& k = BazyKsiega->bKonfig;
  k.open();
  k.edit();
  k.fieldByName("DeklaVat7K").setAsString("K");
  k.post();
  k.close();
}

void wybierzOkres(ui::GTestDriver& driver, const char* rok, const char* miesiac) {
  fixtures::wybierzOkresDeklaracji(driver, rok, miesiac);
}

TEST(DeklaracjeVat7Formularze, NowaBezPoprzedniejCzekaNaOblicz) {
  FirmaVat7 f;
  ui::GTestDriver driver;
  wybierzOkres(driver, "2015", "03");
  driver.onMessage(kBrakPoprzedniejDeklaracji, ui::mrOk);
  driver.onMessage(kBrakNipDeklaracji, ui::mrOk);
  driver.onForm<TDeklaracja_Vat7_Edycja>([](TDeklaracja_Vat7_Edycja& e) {
    EXPECT_EQ(e.trybEdycji, 6);
    EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
    EXPECT_NE(e.LabelOkres->text().toStdString().find("za   03  /  2015"), std::string::npos);
    // Carried purchases cannot be reached with "L".
    EXPECT_FALSE(e.kwota("DD21_Netto")->isEnabled());
    db::Table& t = BazyRejestr->bDekVat7;
    t.fieldByName("DC6_Netto").setAsString("1000");
    t.fieldByName("DC6_Vat").setAsString("230");
    ui::press(*e.KlawOblicz);
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    EXPECT_EQ(e.pages()->currentWidget(), e.TabSheet4);
    // Without a NIP the form stays open.
    ui::press(*e.KlawZatwierdz);
    EXPECT_TRUE(e.modalResult() == ui::mrNone);
    ui::typeText(*e.DBEdit3, "526-000-12-46");
    ui::press(*e.KlawZatwierdz);
  });
  wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const auto w = f.wiersze({"D_ROK", "D_MIESIAC", "DeklaVat7K", "DD4_Netto", "DE4_Vat", "P_NIP",
                            "D_Nalezn_N", "CelZlozeni"});
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0], (Pola{{"D_ROK", "2015"},
                        {"D_MIESIAC", "03"},
                        {"DeklaVat7K", "M"},
                        {"DD4_Netto", "100"},
                        {"DE4_Vat", "230"},
                        {"P_NIP", "526-000-12-46"},
                        {"D_Nalezn_N", "X"},
                        {"CelZlozeni", "X"}}));
}

TEST(DeklaracjeVat7Formularze, NowaZPoprzedniejIOkresIstniejacy) {
  FirmaVat7 f;
  Pola grudzien = miesieczna("2014", "12");
  grudzien.push_back({"DE9_Vat", "321"});
  grudzien.push_back({"DD4_Netto", "0,85"});
  grudzien.push_back({"D_Nazwa1", "Firma"});
  f.deklaracje({grudzien, miesieczna("2015", "02")});
  ui::GTestDriver driver;
  wybierzOkres(driver, "2015", "01");
  driver.onForm<TDeklaracja_Vat7_Edycja>([](TDeklaracja_Vat7_Edycja& e) {
    EXPECT_EQ(e.trybEdycji, 10);
    ui::press(*e.KlawOblicz);
    ui::press(*e.KlawZatwierdz);
  });
  wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  auto w = f.wiersze({"D_MIESIAC", "DD11_Przen", "DD4_Netto", "D_Nazwa1", "Wypelniono"});
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[2], (Pola{{"D_MIESIAC", "01"},
                        {"DD11_Przen", "321"},
                        {"DD4_Netto", "85"},
                        {"D_Nazwa1", "Firma"},
                        {"Wypelniono", "20-04-2015"}}));

  driver.clearRecords();
  wybierzOkres(driver, "2015", "02");
  driver.onMessage(kDeklaracjaIstnieje, ui::mrOk);
  wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kDeklaracjaIstnieje});
  EXPECT_EQ(f.wiersze({"D_ROK"}).size(), 3u);
}

// A quarterly company: the table holds 2014's third quarter (P_19 8 000, P_10 2 000), the
// fourth (10 000 / 1 000, coefficient 85), the fourth's correction filed later (11 000 / 1 000)
// and 2015's second quarter (P_10 50 000, not of 2014). The first quarter of 2015 starts with
// the proportion of 2014 (art. 90 ust. 4): (8 000 + 11 000) / (8 000 + 11 000 + 2 000 + 1 000)
// = 19 000 / 22 000 = 86,36 % → 87, not the fourth quarter's 85. Set back to 100 with exempt
// sales and purchases used for both kinds of sale, "&Oblicz" warns (art. 90 ust. 8), in the one
// form of the monthly and the quarterly declaration.
TEST(DeklaracjeVat7Formularze, KwartalnaZProporcjaRokuPoprzedniego) {
  FirmaVat7 f;
  kwartalnaFirma();
  auto kwartalna = [](const char* rok, const char* kw, const char* dc6, const char* dc1) {
    return Pola{{"D_ROK", rok},      {"D_MIESIAC", "  "},     {"D_KWARTAL", kw},
                {"DeklaVat7K", "K"}, {"P_NIP", "5260001246"}, {"DC6_Netto", dc6},
                {"DC1_Netto", dc1},  {"DD4_Netto", "85"}};
  };
  f.deklaracje({kwartalna("2014", "3", "8000", "2000"), kwartalna("2014", "4", "10000", "1000"),
                kwartalna("2014", "4", "11000", "1000"), kwartalna("2015", "2", "0", "50000")});
  ui::GTestDriver driver;
  driver.onForm<TWybierzDeklaracje_Vat7_Pit4>(
      [](TWybierzDeklaracje_Vat7_Pit4& o) {
        o.ComboBox1->setEditText("2015");
        o.ComboBox3->setEditText("1");
        ui::press(*o.KlawZatwierdz);
      },
      1);
  driver.onMessage("art. 90 ust. 8", ui::mrOk);
  driver.onForm<TDeklaracja_Vat7_Edycja>([](TDeklaracja_Vat7_Edycja& e) {
    EXPECT_EQ(e.trybEdycji, 10);
    db::Table& t = BazyRejestr->bDekVat7;
    EXPECT_EQ(t.fieldByName("D_KWARTAL").asString(), "1");
    EXPECT_EQ(t.fieldByName("DD4_Netto").asCurrency(), core::Currency::fromUnits(87));
    ui::press(*e.KlawOblicz);
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    for (const auto& [pole, kwota] : {std::pair{"DD4_Netto", "100"},
                                      {"DC1_Netto", "1000"},
                                      {"DC6_Netto", "4000"},
                                      {"DC6_Vat", "920"},
                                      {"DD34_Netto", "1000"},
                                      {"DD34_Vat", "230"}})
      t.fieldByName(pole).setAsString(kwota);
    ui::press(*e.KlawOblicz);
    ui::press(*e.KlawRezygnuj);
  });
  wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  // Only the second computation, at 100 %, warned.
  const std::vector<std::string> teksty = driver.messageTexts();
  ASSERT_EQ(teksty.size(), 1u);
  EXPECT_NE(teksty[0].find("proporcja (art. 90 ustawy) wynosi 100 %"), std::string::npos);
}

// The year's first proportion counts the previous year's supplies taxed at the buyer (P_31)
// among those carrying the right to deduct (art. 90 ust. 3). Worked: 2014 with P_19 6 000,
// P_31 3 000 and P_10 1 000: 9 000 / 10 000 = 90 %; without P_31 it would be 6 000 / 7 000,
// 86 %. A year of P_31 alone beside exempt sales: 500 / (500 + 500) = 50 %.
TEST(DeklaracjeVat7Formularze, ProporcjaRokuZDostawamiOpodatkowanymiUNabywcy) {
  FirmaVat7 f;
  auto m = [](const char* rok, const char* mc, const char* dc6, const char* dc7v, const char* dc1) {
    Pola p = miesieczna(rok, mc);
    p.insert(p.end(), {{"DC6_Netto", dc6}, {"DC7_Vat", dc7v}, {"DC1_Netto", dc1}});
    return p;
  };
  // 2012: only a correction of the taxed sales beside exempt ones, the coefficient 0, not a
  // negative one.
  f.deklaracje({m("2014", "11", "6000", "0", "1000"), m("2014", "12", "0", "3000", "0"),
                m("2013", "12", "0", "500", "500"), m("2012", "12", "-100", "0", "400")});
  db::Table& t = BazyRejestr->bDekVat7;
  t.open();
  EXPECT_EQ(proporcjaRokuPoprzedniego(t, 2015), core::Currency::fromUnits(90));
  EXPECT_EQ(proporcjaRokuPoprzedniego(t, 2014), core::Currency::fromUnits(50));
  EXPECT_EQ(proporcjaRokuPoprzedniego(t, 2013), core::Currency{});
  t.close();
}

TEST(DeklaracjeVat7Formularze, PoprawianieOdMaja2004INip) {
  FirmaVat7 f;
  f.deklaracje({miesieczna("2004", "04"), miesieczna("2004", "05")});
  ui::GTestDriver driver;
  driver.onMessage(kBlednyNip, ui::mrOk);
  int pokazano = 0;
  driver.onForm<TDeklaracja_Vat7_Edycja>([&](TDeklaracja_Vat7_Edycja& e) {
    ++pokazano;
    EXPECT_EQ(e.trybEdycji, 7);
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    // Entering an amount asks for another computation.
    QFocusEvent wejscie(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e.kwota("DC6_Netto"), &wejscie);
    EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
    // Nine digits are refused; the hyphens of ten are not.
    e.DBEdit3->setText("526000124");
    EXPECT_FALSE(e.DBEdit3Exit());
    e.DBEdit3->setText("526-000-12-46");
    EXPECT_TRUE(e.DBEdit3Exit());
    ui::press(*e.KlawRezygnuj);
  });
  wTabeli(
      [](TDeklaracja_Vat7_Tabela& t) {
        BazyRejestr->bDekVat7.first();
        ui::press(*t.KlawPopraw);
        BazyRejestr->bDekVat7.last();
        ui::press(*t.KlawPopraw);
      },
      driver);
  EXPECT_EQ(pokazano, 1);
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kBlednyNip});
}

// A typed box of whole złoty holds whole złoty once left, so the row stored, its printout and
// its file agree; the purchase groups keep their grosze.
TEST(DeklaracjeVat7Formularze, WpisanaKwotaZaokraglonaPoWyjsciuZPola) {
  FirmaVat7 f;
  ui::GTestDriver driver;
  wybierzOkres(driver, "2015", "03");
  driver.onMessage(kBrakPoprzedniejDeklaracji, ui::mrOk);
  driver.onForm<TDeklaracja_Vat7_Edycja>([](TDeklaracja_Vat7_Edycja& e) {
    const std::pair<const char*, const char*> wpisane[] = {
        {"MD3_Vat", "12,50"}, {"DE8_Vat", "3875,34"}, {"DC42_Vat", "7,49"}, {"DD33_Vat", "10,55"}};
    for (const auto& [pole, tekst] : wpisane) {
      ui::DBEdit* box = e.kwota(pole);
      ui::typeText(*box, tekst);
      QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(box, &wyjscie);
    }
    db::Table& t = BazyRejestr->bDekVat7;
    EXPECT_EQ(t.fieldByName("MD3_Vat").asCurrency(), core::Currency::fromUnits(13));
    EXPECT_EQ(t.fieldByName("DE8_Vat").asCurrency(), core::Currency::fromUnits(3875));
    EXPECT_EQ(e.kwota("DE8_Vat")->text().toStdString().find(",34"), std::string::npos);
    // The coefficient is the whole percent rounded up.
    e.DBEdit60->clear();
    ui::typeText(*e.DBEdit60, "80,20");
    QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e.DBEdit60, &wyjscie);
    EXPECT_EQ(t.fieldByName("DD4_Netto").asCurrency(), core::Currency::fromUnits(81));
    ui::typeText(*e.DBEdit3, "526-000-12-46");
    ui::press(*e.KlawOblicz);
    ui::press(*e.KlawZatwierdz);
  });
  wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  // Input tax 11 (10,55 rounded by the computation) + 13 against 7 due: the refund is 17.
  const auto w = f.wiersze({"MD3_Vat", "DE8_Vat", "DC42_Vat", "DD33_Vat"});
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0],
            (Pola{{"MD3_Vat", "13"}, {"DE8_Vat", "17"}, {"DC42_Vat", "7"}, {"DD33_Vat", "10,55"}}));
}

TEST(DeklaracjeVat7Formularze, PodgladKorektaIPlikXml) {
  FirmaVat7 f;
  // A period the file's form variant serves.
  Pola marzec = miesieczna("2016", "03");
  marzec.push_back({"US_NazwaNr", "1471"});
  marzec.push_back({"D_Nazwa1", "Firma & Syn"});
  marzec.push_back({"CelZlozeni", "X"});
  marzec.push_back({"DE4_Vat", "230"});
  f.deklaracje({marzec});
  ui::GTestDriver driver;
  driver.onForm<TDeklaracja_Vat7_Edycja>([](TDeklaracja_Vat7_Edycja& e) {
    EXPECT_FALSE(e.TabSheet2->isEnabled());
    EXPECT_FALSE(e.KlawPobierz->isEnabled());
    EXPECT_FALSE(e.KlawOblicz->isEnabled());
    EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
    ui::press(*e.KlawRezygnuj);
  });
  driver.onMessage("Czy wprowadzić korektę deklaracji Vat-7 na podstawie deklaracji za  03/2016 ?",
                   ui::mrYes);
  driver.onMessage("Czy przygotować", ui::mrYes);
  driver.onMessage("DEKLARACJA VAT-7 została zapisana", ui::mrOk);
  wTabeli(
      [](TDeklaracja_Vat7_Tabela& t) {
        ui::press(*t.KlawPokaz);
        ui::press(*t.KlawPowtorz);
        ui::press(*t.klawEVat);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const auto w = f.wiersze({"CelZlozeni", "CelKorekta", "DE4_Vat", "Wypelniono"});
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1], (Pola{{"CelZlozeni", ""},
                        {"CelKorekta", "X"},
                        {"DE4_Vat", "230"},
                        {"Wypelniono", "20-04-2015"}}));
  // The XML file of the row the table stood on: the correction.
  const std::string plik = f.program + "PlikiXML/VAT7_2016_03_5260001246_FIRMASYN.XML";
  ASSERT_TRUE(core::fileExists(plik));
  EXPECT_NE(core::readFile(plik).find("<CelZlozenia poz=\"P_7\">2</CelZlozenia>"),
            std::string::npos);
}

// March 2016 walked through the forms: "Pobierz" reads the company's month table (a sale at
// 23 % 1 000,40 / 230,09 and a purchase for taxed sales 300 / 69; a sale of April's VAT period
// is not March's), "Oblicz" settles it, "Zatwierdź" keeps it, and the table's XML button writes
// the file. In whole złoty P_19 1 000, P_20 230, P_39 1 000, P_40 230, P_44 300, P_45 69,
// P_49 69, to pay P_52 230 - 69 = 161.
TEST(DeklaracjeVat7Formularze, PobierzObliczIPlikZMiesiacaFirmy) {
  FirmaVat7 f;
  {
    db::Table t;
    t.setFolder(f.program);
    utworzBazeMiesiaca(t, nazwaMiesiaca(1, core::Period::month(2016, 3)));
    vat_wiersze_test::wypelnij(
        t,
        {{{"Rejestr_SZ", "S"},
          {"Rejestr_TN", "A"},
          {"Kwota_N22", "1000,40"},
          {"Kwota_V22", "230,09"}},
         {{"Rejestr_SZ", "S"}, {"Rejestr_TN", "N"}, {"Kwota_N22", "5000"}, {"Kwota_V22", "1150"}},
         {{"Rejestr_SZ", "Z"},
          {"Rejestr_TN", "A"},
          {"TypOpisVat", "T"},
          {"Kwota_N22", "300"},
          {"Kwota_V22", "69"}}});
  }
  ui::GTestDriver driver;
  wybierzOkres(driver, "2016", "03");
  driver.onMessage(kBrakPoprzedniejDeklaracji, ui::mrOk);
  driver.onForm<TDeklaracja_Vat7_Edycja>([](TDeklaracja_Vat7_Edycja& e) {
    ui::press(*e.KlawPobierz);
    ui::press(*e.KlawOblicz);
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    db::Table& t = BazyRejestr->bDekVat7;
    t.fieldByName("US_NazwaNr").setAsString("1471");
    t.fieldByName("D_Nazwa1").setAsString("Firma Próbna");
    t.fieldByName("CelZlozeni").setAsString("X");
    ui::typeText(*e.DBEdit3, "526-000-12-46");
    ui::press(*e.KlawZatwierdz);
  });
  driver.onMessage("Czy przygotować", ui::mrYes);
  driver.onMessage("DEKLARACJA VAT-7 została zapisana", ui::mrOk);
  wTabeli(
      [](TDeklaracja_Vat7_Tabela& t) {
        ui::press(*t.KlawNowy);
        ui::press(*t.klawEVat);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const std::pair<int, const char*> pozycje[] = {{19, "1000"}, {20, "230"}, {39, "1000"},
                                                 {40, "230"},  {44, "300"}, {45, "69"},
                                                 {49, "69"},   {52, "161"}};
  std::vector<const char*> pola;
  for (const auto& [numer, kwota] : pozycje) pola.push_back(polePozycjiVat7(numer));
  const auto w = f.wiersze(pola);
  ASSERT_EQ(w.size(), 1u);
  for (std::size_t i = 0; i < std::size(pozycje); ++i)
    EXPECT_EQ(w[0][i].second, pozycje[i].second) << "P_" << pozycje[i].first;
  const std::string plik = f.program + "PlikiXML/VAT7_2016_03_5260001246_FIRMAPROBNA.XML";
  ASSERT_TRUE(core::fileExists(plik));
  const std::string xml = core::readFile(plik);
  for (const char* element : {"<P_19>1000</P_19>", "<P_20>230</P_20>", "<P_44>300</P_44>",
                              "<P_45>69</P_45>", "<P_52>161</P_52>"})
    EXPECT_NE(xml.find(element), std::string::npos) << element;
}

// A declaration of a period the file's form variant does not serve is refused at the XML
// button at once, with no question first; one it can serve is still asked about.
TEST(DeklaracjeVat7Formularze, PlikZaOkresBezWariantuOdmowionyBezPytania) {
  struct Przypadek {
    const char* rok;
    const char* miesiac;
    bool pytanie;
  };
  for (const Przypadek& p : {Przypadek{"2016", "07", false}, Przypadek{"2015", "12", false},
                             Przypadek{"2016", "06", true}}) {
    SCOPED_TRACE(std::string(p.rok) + "-" + p.miesiac);
    FirmaVat7 f;
    f.deklaracje({miesieczna(p.rok, p.miesiac)});
    ui::GTestDriver driver;
    driver.onMessage("Czy przygotować", ui::mrNo);
    driver.onMessage(kOkresPlikuVat7, ui::mrOk);
    wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.klawEVat); }, driver);
    EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    const std::vector<std::string> teksty = driver.messageTexts();
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0] == kPytanieVat7Xml, p.pytanie);
    EXPECT_EQ(teksty[0] == kOkresPlikuVat7, !p.pytanie);
  }
}

// The company turned quarterly in July 2016: its first VAT-7K, for the third quarter, is told at
// once that its file cannot be written; the next quarter is not told again, nor is a first
// quarter the file serves.
TEST(DeklaracjeVat7Formularze, PierwszaKwartalnaPoCzerwcu2016MowiOPliku) {
  struct Przypadek {
    const char* rok;
    const char* kwartal;
    std::vector<Pola> wczesniej;
    bool powiedziano;
  };
  Pola kwartal3 = {{"D_ROK", "2016"},
                   {"D_MIESIAC", "  "},
                   {"D_KWARTAL", "3"},
                   {"DeklaVat7K", "K"},
                   {"P_NIP", "5260001246"}};
  const Przypadek przypadki[] = {
      {"2016", "3", {miesieczna("2016", "05"), miesieczna("2016", "06")}, true},
      {"2016", "4", {miesieczna("2016", "06"), kwartal3}, false},
      {"2016", "2", {miesieczna("2016", "03")}, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.rok) + "/" + p.kwartal);
    FirmaVat7 f;
    kwartalnaFirma();
    f.deklaracje(p.wczesniej);
    ui::GTestDriver driver;
    driver.onForm<TWybierzDeklaracje_Vat7_Pit4>(
        [&p](TWybierzDeklaracje_Vat7_Pit4& o) {
          o.ComboBox1->setEditText(p.rok);
          o.ComboBox3->setEditText(p.kwartal);
          ui::press(*o.KlawZatwierdz);
        },
        1);
    driver.onMessage(kOkresNowejBezPliku, ui::mrOk);
    driver.onMessage(kBrakPoprzedniejDeklaracji, ui::mrOk);
    driver.onForm<TDeklaracja_Vat7_Edycja>(
        [](TDeklaracja_Vat7_Edycja& e) { ui::press(*e.KlawRezygnuj); });
    wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
    EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    const std::vector<std::string> teksty = driver.messageTexts();
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), std::string(kOkresNowejBezPliku)),
              p.powiedziano ? 1 : 0);
  }
}

TEST(DeklaracjeVat7Formularze, KonfiguracjaDeklaracjiPokazujeZakladkeVat7) {
  FirmaVat7 f;
  ui::GTestDriver driver;
  bool pokazany = false;
  driver.onForm<TKonfiguracja_DeklaracjiPodatkowych_Przelewow>(
      [&](TKonfiguracja_DeklaracjiPodatkowych_Przelewow& k) {
        pokazany = true;
        EXPECT_TRUE(k.zakladkaWidoczna(k.TabSheet1));
        EXPECT_FALSE(k.zakladkaWidoczna(k.TabSheet3));
        ui::press(*k.KlawRezygnuj);
      });
  MKonfiguracjaPIT5Click();
  EXPECT_TRUE(pokazany);
}

// The forms as the screenshot tool builds them, over a company with two declarations.
struct Zrzut {
  std::unique_ptr<FirmaVat7> firma = std::make_unique<FirmaVat7>();
  std::shared_ptr<QWidget> form;
  ~Zrzut() {
    form.reset();
    db::Table& t = BazyRejestr->bDekVat7;
    if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
    t.close();
    BazyKsiega->bKonfigDruki.close();
  }
};

std::function<std::shared_ptr<QWidget>()> zrzut(int zakladka) {
  return [zakladka] {
    auto z = std::make_shared<Zrzut>();
    Pola m = miesieczna("2015", "03");
    m.push_back({"D_Nazwa1", "Przedsiębiorstwo Handlowe „Zorza” sp. z o.o."});
    m.push_back({"DC6_Netto", "12345"});
    m.push_back({"DC6_Vat", "2839"});
    m.push_back({"DE4_Vat", "1200"});
    m.push_back({"CelZlozeni", "X"});
    z->firma->deklaracje({miesieczna("2015", "02"), m});
    BazyKsiega->bKonfigDruki.open();
    BazyRejestr->bDekVat7.open();
    BazyRejestr->bDekVat7.last();
    if (zakladka < 0) {
      z->form = std::make_shared<TDeklaracja_Vat7_Tabela>();
    } else {
      auto e = std::make_shared<TDeklaracja_Vat7_Edycja>();
      QWidget* strony[] = {e->TabSheet1, e->TabSheet2, e->TabSheet3, e->TabSheet4, e->TabSheet5};
      e->pages()->setCurrentWidget(strony[zakladka]);
      z->form = e;
    }
    return std::shared_ptr<QWidget>(z, z->form.get());
  };
}

ui::ScreenshotRegistrar r0({"TDeklaracja_Vat7_Tabela", zrzut(-1)});
ui::ScreenshotRegistrar r1({"TDeklaracja_Vat7_Edycja_AB", zrzut(0), {}});
ui::ScreenshotRegistrar r2({"TDeklaracja_Vat7_Edycja_C", zrzut(1), {}});
ui::ScreenshotRegistrar r3({"TDeklaracja_Vat7_Edycja_D1", zrzut(2), {}});
ui::ScreenshotRegistrar r4({"TDeklaracja_Vat7_Edycja_D2E", zrzut(3), {}});
ui::ScreenshotRegistrar r5({"TDeklaracja_Vat7_Edycja_FGH", zrzut(4), {}});

TEST(Screenshots, DeklaracjeVat7) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("vat7-zrzuty");
  const std::string folder = cel && *cel ? cel : temp.path();
  EXPECT_EQ(
      ui::expectRegisteredScreenshots(
          folder, [](const std::string& nazwa) { return nazwa.rfind("TDeklaracja_Vat7", 0) == 0; }),
      6);
}

using fixtures::klawiszDoFokusu;

// The office list of the declaration's first page: one Enter on the office the search found,
// typed into the shown picker, fills the office and its code.
TEST(DeklaracjeVat7Formularze, UrzadZListyWybieranyEnterem) {
  FirmaVat7 f;
  f.deklaracje({miesieczna("2015", "03")});
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  for (auto [miasto, kod] : {std::pair{"Kraków", "1206"}, std::pair{"Opole", "1609"}}) {
    u.append();
    u.fieldByName("US_NAZWA0").setAsString(std::string("Urząd Skarbowy ") + miasto);
    u.fieldByName("US_MIEJSCO").setAsString(miasto);
    u.fieldByName("KOD_URZEDU").setAsString(kod);
    u.post();
  }
  u.close();
  ui::GTestDriver driver;
  driver.onForm<TUrzadSkarbowy_Szukaj>(
      [](TUrzadSkarbowy_Szukaj& w) {
        EXPECT_TRUE(w.isVisible());
        klawiszDoFokusu(w, Qt::Key_O, "o");
        klawiszDoFokusu(w, Qt::Key_Return);
      },
      1);
  std::string kod, nazwa;
  driver.onForm<TDeklaracja_Vat7_Edycja>([&](TDeklaracja_Vat7_Edycja& e) {
    ui::press(*e.findChild<QToolButton*>("KlawSzukaj"));
    kod = BazyRejestr->bDekVat7.fieldByName("US_NazwaNr").asString();
    nazwa = BazyRejestr->bDekVat7.fieldByName("US_Nazwa0").asString();
    ui::press(*e.KlawRezygnuj);
  });
  wTabeli([](TDeklaracja_Vat7_Tabela& t) { ui::press(*t.KlawPopraw); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(kod, "1609");
  EXPECT_EQ(nazwa, "Urząd Skarbowy Opole");
}

}  // namespace

}  // namespace deklaracje_vat7_formularze_test
