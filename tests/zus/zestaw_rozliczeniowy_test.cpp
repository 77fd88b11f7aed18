// The monthly settlement set: the rows of the three work tables from the company's payroll,
// bills, contracts, owners, benefits and leave, the KEDU documents written from them, and the
// settlement form through its menu command.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/tworzenie_place.h"
#include "fixtures/okres.h"
#include "fixtures/temp_folder.h"
#include "personnel/firma_kadr.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/lT_tRZus.h"
#include "zus/polecenia_zus.h"
#include "zus/zestaw_rozliczeniowy.h"

using core::Currency;
using core::Date;

namespace {

using Pola = std::vector<std::pair<std::string, std::string>>;

void ustaw(db::DataSet& t, const Pola& pola) {
  for (const auto& [pole, wartosc] : pola) {
    db::Field& f = t.fieldByName(pole);
    if (wartosc.size() == 10 && wartosc[2] == '-' && wartosc[5] == '-')
      f.setAsDate(Date::parse(wartosc));
    else
      f.setAsString(wartosc);
  }
}

void dopisz(db::Table& t, const std::vector<Pola>& wiersze) {
  OtwartaTabela o(t);
  for (const Pola& w : wiersze) {
    t.append();
    ustaw(t, w);
    t.post();
  }
}

// The payroll row of a 2015 pay of 4 000,00 gross at the published rates.
Pola wierszListy4000(const std::string& nr, const std::string& mc) {
  return {{"NrPracowni", nr},        {"LpRkWypla", "2015"},     {"LpMcWypla", mc},
          {"PodSkEmRen", "4000.00"}, {"Lista012M4", "4000.00"}, {"Rozne002M4", "3451.60"},
          {"Ubezp001M4", "390.40"},  {"Ubezp002M4", "60.00"},   {"Ubezp003M4", "98.00"},
          {"Rozne007M4", "310.64"},  {"PlatEmeryt", "390.40"},  {"PlatRentow", "260.00"},
          {"PlatWypadk", "72.00"},   {"PlatFunPra", "98.00"},   {"PlatFunGSP", "4.00"}};
}

Pola osoba(const std::string& nr, const std::string& nazwisko, const std::string& pesel,
           Pola dalej = {}) {
  Pola p = {{"NrPracowni", nr},    {"Nazwisko", nazwisko},     {"PierwszeIm", "Jan"},
            {"BiorcPESEL", pesel}, {"WidocznyLP", "X"},        {"WidocznyUZ", "X"},
            {"KodTytulu1", "01"},  {"KodTytulu2", "10"},       {"KodTytulu3", "0"},
            {"KodTytulu4", "0"},   {"Przyjecie", "01-01-2010"}};
  p.insert(p.end(), dalej.begin(), dalej.end());
  return p;
}

class Rozliczenie : public kadry_test::Kadry {
 protected:
  fixtures::TempFolder katalog{"rozliczenie"};
  std::string folderPP = katalog.path() + "/PP";
  std::vector<std::string> komunikaty;

  Rozliczenie() {
    core::createFolders(folderPP);
    core::writeFile(folderPP + "/PLATNIK.REP", "x");
    db::Table& d = BazyLista->bDawca;
    OtwartaTabela o(d);
    d.first();
    d.edit();
    ustaw(d, {{"SciezkaPP", folderPP + "\\"},
              {"SymbolPlat", "FIRMA"},
              {"DawcaNIP", "123-456-32-18"},
              {"NazwaSkrot", "Łąka & Syn"},
              {"TerminSkla", "2"},
              {"SWIADCENIE", "520.00"}});
    d.post();
    MKsiega().okresRoboczy = core::Period::month(2015, 5);
    MKsiega().dataPodpowiadana = Date::fromYmd(2015, 6, 10);
  }

  // The payer is an owner filing his own contributions with the staff.
  static void wlascicielPlatnikiem() {
    db::Table& p = BazyKsiega->bPodatnik;
    OtwartaTabela o(p);
    if (p.isEmpty())
      p.append();
    else {
      p.first();
      p.edit();
    }
    ustaw(p, {{"KodTytulu1", "05"},
              {"KodTytulu2", "10"},
              {"KodTytulu3", "0"},
              {"KodTytulu4", "0"},
              {"SamWlascic", "X"},
              {"CzyJestRza", "_"},
              {"CzyWlascic", "X"},
              {"InneSklZus", "_"},
              {"P_Nazwis", "Szef"},
              {"P_PESEL", "70010112345"}});
    p.post();
  }

  void osoby(const std::vector<Pola>& o) { dopisz(BazyLista->bBiorca, o); }

  // A table of the payroll or contracts family made by its creator and filled.
  static void tabelaRoku(db::Table& wzor, const std::string& plik,
                         void (*utworz)(db::Table&, const std::string&),
                         const std::vector<Pola>& wiersze) {
    db::Table t;
    t.setFolder(wzor.folder());
    utworz(t, plik);
    t.setTableName(plik);
    dopisz(t, wiersze);
  }
  static void listaPlac(const std::string& rok, const std::vector<Pola>& w) {
    tabelaRoku(BazyLista->bListaPlac, "LPMC" + rok + ".DBF", &utworzListePlac, w);
  }
  static void umowy(const std::string& rok, const std::vector<Pola>& w) {
    tabelaRoku(BazyUmowy->bUmowy, "UMMC" + rok + ".DBF", &utworzUmowy, w);
  }

  // The set of the period gathered from the fixture company's tables.
  zus::ZestawRozliczeniowy zbierz(const std::string& rok, const std::string& mc) {
    const core::Period okres = zus::okresRozliczeniowy(rok, mc);
    EXPECT_FALSE(okres.isEmpty());
    const int r = okres.year();
    auto l0 = ::tabelaRoku(BazyLista->bListaPlac.folder(), "LpMc", r - 1);
    auto l1 = ::tabelaRoku(BazyLista->bListaPlac.folder(), "LpMc", r);
    auto u0 = ::tabelaRoku(BazyUmowy->bUmowy.folder(), "UmMc", r - 1);
    auto u1 = ::tabelaRoku(BazyUmowy->bUmowy.folder(), "UmMc", r);
    auto u2 = ::tabelaRoku(BazyUmowy->bUmowy.folder(), "UmMc", r);
    OtwartaTabela os(BazyLista->bBiorca, Dostep::Wylaczny), pod(BazyKsiega->bPodatnik),
        ubd(BazyKsiega->bUbDzialalnosc), ubs(BazyKsiega->bUbSkladki), zas(BazyLista->bZasilki),
        url(BazyLista->bUrlopy);
    zus::ZrodlaZestawu z;
    z.listyPlac = {l0.get(), l1.get()};
    z.rachunki = {u0.get(), u1.get()};
    z.umowyTrwajace = {u2.get()};
    z.osoby = &*os;
    z.podatnik = &*pod;
    z.ubdzial = &*ubd;
    z.ubskala = &*ubs;
    z.zasilki = &*zas;
    z.urlopy = &*url;
    z.podstawaZdrowotnaWychowawczego = Currency::parse("520");
    return zus::zbierzZestawRozliczeniowy(
        okres, z, [this](const std::string& t) { komunikaty.push_back(t); });
  }

  // The settlement form from the menu for the period; returns the result text.
  std::string uruchom(const std::string& rok, const std::string& mc) {
    std::string wynik;
    driver.onForm<TTransmisjaDoPlatnikaRozliczeniowe>(
        [&](TTransmisjaDoPlatnikaRozliczeniowe& f) {
          f.ComboBox1->setCurrentText(ui::qs(rok));
          f.ComboBox2->setCurrentText(ui::qs(mc));
          ui::press(*f.KlawZatwierdz);
          wynik = ui::ss(f.Label8->text());
          f.setModalResult(ui::mrCancel);
        },
        1);
    mTransmisjaRozliczeniowychClick();
    return wynik;
  }
  std::string plik(const std::string& rokMc) const {
    return folderPP + "/" + rokMc + "-FIRMA-rozliczeniowe.xml";
  }
};

// The whole set from the menu: a 2015 payroll row of 4 000,00 gross gives the published
// amounts, and the file is well-formed KEDU in the documents' order.
TEST_F(Rozliczenie, WierszListy4000ZMenu) {
  osoby({osoba("1", "Kowalski", "80010112340")});
  listaPlac("2015", {wierszListy4000("1", "05")});
  EXPECT_EQ(uruchom("2015", "05"),
            "Plik rozliczeniowy za okres  05 2015  został poprawnie przygotowany!");
  const std::string x = core::readFile(plik("201505"));
  for (const char* fragment :
       {"<ZUSRCA status_kontroli=\"0\" "
        "id_dokumentu=\"1\">\r\n<I><p1><p1>01</p1><p2>2015-05</p2></p1></I>\r\n"
        "<II>\r\n<p1>1234563218</p1>\r\n<p6>Łąka &amp; Syn</p6>\r\n</II>\r\n"
        "<III status_kontroli=\"0\" id_bloku=\"1\">\r\n<A>\r\n<p1>Kowalski</p1>\r\n<p2>Jan</p2>\r\n"
        "<p3>P</p3>\r\n<p4>80010112340</p4>\r\n</A>\r\n<B>\r\n<p1>\r\n<p1>0110</p1>\r\n<p2>0</"
        "p2>\r\n"
        "<p3>0</p3>\r\n</p1>\r\n<p4>4000.00</p4>\r\n<p5>4000.00</p5>\r\n<p6>4000.00</p6>\r\n"
        "<p7>390.40</p7>\r\n<p8>60.00</p8>\r\n<p9>98.00</p9>\r\n<p11>390.40</p11>\r\n"
        "<p12>260.00</p12>\r\n<p14>72.00</p14>\r\n<p28>1270.80</p28>\r\n</B>\r\n<C>\r\n"
        "<p1>3451.60</p1>\r\n<p4>310.64</p4>\r\n</C>\r\n<D>\r\n<p1>0.00</p1>\r\n<p2>0.00</p2>\r\n"
        "<p3>0.00</p3>\r\n<p4>0.00</p4>\r\n</D>\r\n</III>\r\n<V><p1>2015-06-10</p1></V>\r\n"
        "</ZUSRCA>\r\n<ZUSDRA status_kontroli=\"0\" id_dokumentu=\"2\">\r\n"
        "<I><p1>2</p1><p2><p1>01</p1><p2>2015-05</p2></p2></I>\r\n",
        "</II>\r\n<III>\r\n<p1>1</p1>\r\n<p3>1.80</p3>\r\n</III>\r\n<VIII>\r\n<p1>98.00</p1>\r\n"
        "<p2>4.00</p2>\r\n<p3>102.00</p3>\r\n</VIII>\r\n<XI><p1>2015-06-10</p1></XI>\r\n"
        "</ZUSDRA>\r\n</KEDU>\r\n"})
    EXPECT_NE(x.find(fragment), std::string::npos) << fragment;
  int kod = 0;
  fixtures::runCommand("command -v xmllint", kod);
  if (kod != 0) GTEST_SKIP() << "xmllint is not installed";
  auto xpath = [&](const std::string& wyrazenie) {
    return core::trim(fixtures::runCommand(
        "xmllint --xpath \"" + wyrazenie + "\" '" + plik("201505") + "' 2>&1", kod));
  };
  fixtures::runCommand("xmllint --noout '" + plik("201505") + "' 2>&1", kod);
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(xpath("local-name(/*)"), "KEDU");
  EXPECT_EQ(xpath("namespace-uri(/*)"), "http://www.zus.pl/2013/KEDU_4");
  EXPECT_EQ(xpath("string(/*/@wersja_schematu)"), "1");
  EXPECT_EQ(xpath("string(/*/@*[local-name()='schemaLocation'])"),
            "http://www.zus.pl/2013/KEDU_4 kedu_4.xsd");
  EXPECT_EQ(xpath("count(/*/*)"), "3");
  EXPECT_EQ(xpath("local-name(/*/*[2])"), "ZUSRCA");
  EXPECT_EQ(xpath("local-name(/*/*[3])"), "ZUSDRA");
  EXPECT_EQ(xpath("string(/*/*[3]/@id_dokumentu)"), "2");
  EXPECT_EQ(xpath("string(/*/*[2]/*[local-name()='III']/@id_bloku)"), "1");
  EXPECT_TRUE(driver.failures().empty());
  // The work tables stay with the run's rows.
  EXPECT_EQ(firma.kolumna("Zus_RCX.dbf", "Identyfika"), std::vector<std::string>{"80010112340"});
}

// The refusals of the form: no payer file, an existing file kept, no rate for the period, an
// invalid period or description.
TEST_F(Rozliczenie, OdmowyFormularza) {
  osoby({osoba("1", "Kowalski", "80010112340")});
  listaPlac("2015", {wierszListy4000("1", "05")});
  const std::string nieprzygotowany =
      "  nie został przygotowany! Sprawdź dane płatnika w  Pracodawca → \"Podstawowe informacje o "
      "firmie, płatniku składek\"  i załóż płatnika w  Z u s → \"Zakładanie płatnika składek\" ...";
  // An existing file kept by answering No is not reported as prepared.
  core::writeFile(plik("201505"), "stary");
  driver.onMessage("Plik z dokumentami za okres 05 2015 istnieje !", ui::mrNo, 1);
  EXPECT_EQ(uruchom("2015", "05"), "Plik rozliczeniowy za okres 05 2015" + nieprzygotowany);
  EXPECT_EQ(core::readFile(plik("201505")), "stary");
  // No rate row valid in January 2012 (the table starts in February): nothing is written.
  driver.onMessage("UBSKALA", ui::mrOk, 1);
  EXPECT_EQ(uruchom("2012", "01"), "Plik rozliczeniowy za okres 01 2012" + nieprzygotowany);
  EXPECT_FALSE(core::fileExists(plik("201201")));
  // Without PLATNIK.REP nothing is made.
  std::filesystem::remove(folderPP + "/PLATNIK.REP");
  driver.onMessage("Płatnik składek  \"FIRMA\"  nie został wprowadzony!", ui::mrOk, 1);
  EXPECT_EQ(uruchom("2015", "04"), "Plik rozliczeniowy za okres 04 2015" + nieprzygotowany);
  EXPECT_FALSE(core::fileExists(plik("201504")));
  // A month "13" or a description with ".." or "\" does nothing.
  for (const char* opis : {"", "..\\inny", "a:b"}) {
    driver.onForm<TTransmisjaDoPlatnikaRozliczeniowe>(
        [opis](TTransmisjaDoPlatnikaRozliczeniowe& f) {
          if (*opis)
            f.Edit2->setText(opis);
          else
            f.ComboBox2->setCurrentText("13");
          ui::press(*f.KlawZatwierdz);
          EXPECT_FALSE(f.KlawZatwierdz->isHidden());
          f.setModalResult(ui::mrCancel);
        },
        1);
    mTransmisjaRozliczeniowychClick();
  }
  EXPECT_TRUE(driver.failures().empty());
}

// Esc closes the form before a run, after a prepared set and after a refusal.
TEST_F(Rozliczenie, EscZamykaFormularzWKazdymStanie) {
  osoby({osoba("1", "Kowalski", "80010112340")});
  listaPlac("2015", {wierszListy4000("1", "05")});
  driver.onMessage("Płatnik składek  \"FIRMA\"  nie został wprowadzony!", ui::mrOk, 1);
  for (const char* stan : {"przed", "przygotowany", "odmowa"}) {
    const std::string s = stan;
    if (s == "odmowa") std::filesystem::remove(folderPP + "/PLATNIK.REP");
    int wynik = -1;
    driver.onForm<TTransmisjaDoPlatnikaRozliczeniowe>(
        [&](TTransmisjaDoPlatnikaRozliczeniowe& f) {
          f.ComboBox1->setCurrentText("2015");
          f.ComboBox2->setCurrentText("05");
          if (s != "przed") {
            ui::press(*f.KlawZatwierdz);
            EXPECT_TRUE(f.KlawZatwierdz->isHidden()) << s;
          }
          // The driver fails the test when the form is still open after its script.
          ui::pressKey(*f.KlawRezygnuj, Qt::Key_Escape);
          wynik = f.modalResult();
        },
        1);
    mTransmisjaRozliczeniowychClick();
    EXPECT_EQ(wynik, ui::mrCancel) << s;
  }
  EXPECT_TRUE(driver.failures().empty());
}

TEST_F(Rozliczenie, NazwaPlikuZSymbolemIBez) {
  std::string z, bez;
  driver.onForm<TTransmisjaDoPlatnikaRozliczeniowe>(
      [&](TTransmisjaDoPlatnikaRozliczeniowe& f) {
        f.ComboBox1->setCurrentText("2016");
        f.ComboBox2->setCurrentText("03");
        z = f.plikRozliczeniowy();
        f.setModalResult(ui::mrCancel);
      },
      1);
  mTransmisjaRozliczeniowychClick();
  EXPECT_EQ(z, folderPP + "/201603-FIRMA-rozliczeniowe.xml");
  {
    db::Table& d = BazyLista->bDawca;
    OtwartaTabela o(d);
    d.first();
    d.edit();
    d.fieldByName("SymbolPlat").setAsString("");
    d.post();
  }
  driver.onForm<TTransmisjaDoPlatnikaRozliczeniowe>(
      [&](TTransmisjaDoPlatnikaRozliczeniowe& f) {
        f.ComboBox1->setCurrentText("2016");
        f.ComboBox2->setCurrentText("03");
        bez = f.plikRozliczeniowy();
        f.setModalResult(ui::mrCancel);
      },
      1);
  mTransmisjaRozliczeniowychClick();
  EXPECT_EQ(bez, folderPP + "/201603rozliczeniowe.xml");
}

namespace {
// An RCA row of Nowak under the title given (parts "0", "0").
zus::WierszRcx wierszRcx(const char* k1, const char* k2) {
  zus::WierszRcx w;
  w.nazwisko = "Nowak";
  w.kod1 = k1;
  w.kod2 = k2;
  w.kod3 = "0";
  w.kod4 = "0";
  return w;
}
// The KEDU file of March 2016 of the one RCA row, its contributions summed.
std::string plikJednegoWierszaRca(zus::WierszRcx w) {
  w.zsumuj();
  zus::ZestawRozliczeniowy z;
  z.rcx.push_back(w);
  zus::NaglowekRozliczenia n{
      core::Period::month(2016, 3), "2", "1.80", {}, Date::fromYmd(2016, 4, 1)};
  zus::PlikKedu kedu(n.dataWypelnienia);
  zus::dopiszDokumentyRozliczeniowe(kedu, z, n, nullptr, nullptr, [](const std::string&) {});
  return kedu.tresc();
}
}  // namespace

// The RCA block's elements by title: employee, "0510"/"0570", "0511" and a "12" benefit title.
TEST(DokumentyRozliczeniowe, BlokRcaWedlugTytulu) {
  struct Przypadek {
    const char *k1, *k2;
    std::vector<const char*> sa, niema;
    const char* zdrowotna;
  } przypadki[] = {
      {"01",
       "10",
       {"<p5>", "<p6>", "<p9>", "<p11>", "<p12>", "<p14>"},
       {"<p10>", "<p13>", "<p15>"},
       "<p4>"},
      {"05", "10", {"<p9>", "<p10>", "<p11>"}, {"<p13>", "<p14>", "<p15>"}, "<p4>"},
      {"05", "70", {"<p9>", "<p10>"}, {"<p14>"}, "<p4>"},
      {"05", "11", {"<p13>", "<p14>", "<p11>"}, {"<p9>", "<p10>"}, "<p2>"},
      {"12", "10", {"<p9>", "<p14>", "<p15>", "<p16>"}, {"<p11>", "<p12>", "<p10>"}, "<p3>"},
  };
  for (const Przypadek& p : przypadki) {
    zus::WierszRcx w = wierszRcx(p.k1, p.k2);
    w.pracChorob = Currency::parse("50");
    w.platWypadk = Currency::parse("34");
    w.pracZdrZus = Currency::parse("10");
    const std::string x = plikJednegoWierszaRca(w);
    const std::string b = x.substr(x.find("<B>"), x.find("</B>") - x.find("<B>"));
    for (const char* e : p.sa) EXPECT_NE(b.find(e), std::string::npos) << p.k1 << p.k2 << e;
    for (const char* e : p.niema) EXPECT_EQ(b.find(e), std::string::npos) << p.k1 << p.k2 << e;
    EXPECT_NE(x.find(std::string("<C>\r\n<p1>0.00</p1>\r\n") + p.zdrowotna + "10.00"),
              std::string::npos)
        << p.k1 << p.k2;
    EXPECT_NE(b.find("<p28>84.00</p28>"), std::string::npos);
  }
}

// The sickness and accident bases of an employee's row are written however small (0,10 zł gives
// neither contribution a grosz); a mandate's row without the voluntary sickness insurance has
// no sickness base, and a base without contributions on a title other than an employee's is
// written as before, not at all.
TEST(DokumentyRozliczeniowe, PodstawyChorobowaIWypadkowaPracownika) {
  const struct {
    const char *k1, *k2, *podstawa, *chorobowa, *wypadkowa;
    const char *p5, *p6;  // the elements written, nullptr when left out
  } przypadki[] = {
      {"01", "10", "0.10", "0", "0", "<p5>0.10</p5>", "<p6>0.10</p6>"},
      {"01", "10", "0", "0", "0", nullptr, nullptr},
      {"04", "11", "0.10", "0", "0", nullptr, nullptr},
      {"04", "11", "1000", "0", "18", nullptr, "<p6>1000.00</p6>"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.k1) + p.k2 + " " + p.podstawa);
    zus::WierszRcx w = wierszRcx(p.k1, p.k2);
    w.pwsEmRent = w.pwsChoWyp = Currency::parse(p.podstawa);
    w.pracChorob = Currency::parse(p.chorobowa);
    w.platWypadk = Currency::parse(p.wypadkowa);
    const std::string x = plikJednegoWierszaRca(w);
    const std::string b = x.substr(x.find("<B>"), x.find("</B>") - x.find("<B>"));
    for (const auto& [znacznik, oczekiwany] : {std::pair{"<p5>", p.p5}, std::pair{"<p6>", p.p6}})
      if (oczekiwany)
        EXPECT_NE(b.find(oczekiwany), std::string::npos) << znacznik;
      else
        EXPECT_EQ(b.find(znacznik), std::string::npos) << znacznik;
  }
}

// The payer's DRA sums the fund contributions of the RCA rows; an RSA row writes its break code
// only when it has three characters and its days only when there are some.
TEST(DokumentyRozliczeniowe, FunduszeDraIPrzerwyRsa) {
  zus::ZestawRozliczeniowy z;
  for (const char* fp : {"24.50", "12.25"}) {
    zus::WierszRcx w;
    w.platFunPra = Currency::parse(fp);
    z.rcx.push_back(w);
  }
  z.liczbaUbezpieczonych = 2;
  zus::WierszRsa a, b;
  a.kodPrzerwy = "31";
  b.kodPrzerwy = "151";
  b.dni = 0;
  a.od = a.do_ = b.od = b.do_ = Date::fromYmd(2016, 3, 10);
  z.rsa = {a, b};
  zus::NaglowekRozliczenia n{
      core::Period::month(2016, 3), "2", "1.80", {}, Date::fromYmd(2016, 4, 1)};
  zus::PlikKedu kedu(n.dataWypelnienia);
  zus::dopiszDokumentyRozliczeniowe(kedu, z, n, nullptr, nullptr, [](const std::string&) {});
  const std::string x = kedu.tresc();
  EXPECT_NE(x.find("<III>\r\n<p1>2</p1>\r\n<p3>1.80</p3>\r\n</III>\r\n<VIII>\r\n<p1>36.75</p1>\r\n"
                   "<p2>0.00</p2>\r\n<p3>36.75</p3>\r\n</VIII>"),
            std::string::npos);
  EXPECT_NE(x.find("<p2>000</p2>\r\n<p3>2016-03-10</p3>\r\n<p4>2016-03-10</p4>\r\n</B>"),
            std::string::npos);
  EXPECT_NE(x.find("<p2>151</p2>"), std::string::npos);
  EXPECT_NE(x.find("<ZUSRSA status_kontroli=\"0\" id_dokumentu=\"2\">"), std::string::npos);
  EXPECT_NE(x.find("<ZUSDRA status_kontroli=\"0\" id_dokumentu=\"3\">"), std::string::npos);
  EXPECT_NE(x.find("<III status_kontroli=\"0\" id_bloku=\"2\">"), std::string::npos);
}

// The accident rate of the period is the row valid on its last day; none before the table.
TEST_F(Rozliczenie, StopaWypadkowaOkresu) {
  dopisz(BazyKsiega->bUbSkladki, {{{"DataOdDnia", "01-04-2016"}, {"PlatWypadk", "0.67"}}});
  OtwartaTabela s(BazyKsiega->bUbSkladki);
  const std::pair<const char*, const char*> przypadki[] = {
      {"2016-03", "1.80"}, {"2016-04", "0.67"}, {"2015-03", "1.93"}, {"2012-01", ""}};
  for (const auto& [okres, stopa] : przypadki) {
    const core::Period o =
        zus::okresRozliczeniowy(std::string(okres).substr(0, 4), std::string(okres).substr(5));
    EXPECT_EQ(zus::okresKedu(o), okres);
    const auto st = zus::stopaWypadkowaOkresu(*s, o);
    EXPECT_EQ(st ? zus::kwotaDoKedu(*st) : "", stopa) << okres;
  }
  EXPECT_TRUE(zus::okresRozliczeniowy("2016", "13").isEmpty());
  EXPECT_TRUE(zus::okresRozliczeniowy("2016", "1").isEmpty());
  EXPECT_TRUE(zus::okresRozliczeniowy("", "01").isEmpty());
  EXPECT_TRUE(zus::okresRozliczeniowy("16", "01").isEmpty());
  EXPECT_EQ(zus::okresRozliczeniowy(" 2016 ", "03"), core::Period::month(2016, 3));
}

// Child-care leave from 10 February to 20 June: the month's part of it in the RSA, a benefit RCA
// row with the payer's health base, and the entry stamped with the period.
TEST_F(Rozliczenie, UrlopWychowawczyWMiesiacach) {
  osoby({osoba("1", "Nowak", "85010112345")});
  dopisz(BazyLista->bZasilki, {{{"NrPracowni", "1"},
                                {"KodZasilku", "4"},
                                {"DataOdDnia", "10-02-2015"},
                                {"DataDoDnia", "20-06-2015"},
                                {"KL4Wyplaty", "1000.00"},
                                {"KodPrzerwy", "121"},
                                {"Kod1Tytul1", "12"},
                                {"Kod1Tytul2", "11"},
                                {"Kod1Tytul3", "0"},
                                {"Kod1Tytul4", "0"}}});
  const std::pair<const char*, std::pair<Date, Date>> przypadki[] = {
      {"04", {Date::fromYmd(2015, 4, 1), Date::fromYmd(2015, 4, 30)}},
      {"06", {Date::fromYmd(2015, 6, 1), Date::fromYmd(2015, 6, 20)}},
      {"02", {Date::fromYmd(2015, 2, 10), Date::fromYmd(2015, 2, 28)}}};
  for (const auto& [mc, okres] : przypadki) {
    const zus::ZestawRozliczeniowy z = zbierz("2015", mc);
    ASSERT_EQ(z.rsa.size(), 1u) << mc;
    EXPECT_EQ(z.rsa[0].od, okres.first) << mc;
    EXPECT_EQ(z.rsa[0].do_, okres.second) << mc;
    EXPECT_EQ(z.rsa[0].dni, 0);
    EXPECT_TRUE(z.rsa[0].kwota.isZero());
    // The benefit row under the entry's title stands for the person: no row without amounts.
    ASSERT_EQ(z.rcx.size(), 1u);
    EXPECT_EQ(z.rcx[0].tytul(), "1211");
    EXPECT_EQ(z.rcx[0].pwsEmRent, Currency::parse("1000"));
    EXPECT_EQ(z.rcx[0].pwsZdrowo, Currency::parse("520"));
    EXPECT_EQ(z.rcx[0].platEmeryt, Currency::parse("195.20"));
    EXPECT_EQ(z.rcx[0].pracZdrZus, Currency::parse("46.80"));
    EXPECT_EQ(z.liczbaUbezpieczonych, 0);  // benefit rows are not counted
    EXPECT_EQ(firma.kolumna("LPZASILK.DBF", "LpMcWypla"), std::vector<std::string>{mc});
  }
}

// Sickness benefit with its days and amount; unpaid leave bounded to the month; paid leave none.
TEST_F(Rozliczenie, ZasilekIUrlopBezplatny) {
  osoby({osoba("1", "Nowak", "85010112345")});
  dopisz(BazyLista->bZasilki,
         {{{"NrPracowni", "1"},
           {"KodZasilku", "1"},
           {"DataOdDnia", "10-03-2015"},
           {"DataDoDnia", "20-03-2015"},
           {"KL4Wyplaty", "800.00"},
           {"DniZasilek", "11"},
           {"KodPrzerwy", "313"},
           {"LpRkWypla", "2015"},
           {"LpMcWypla", "03"}},
          {{"NrPracowni", "1"},
           {"KodZasilku", "1"},
           {"DataOdDnia", "23-03-2015"},
           {"DataDoDnia", "24-03-2015"},
           {"KL4Wyplaty", "0"},
           {"DniZasilek", "2"},
           {"LpRkWypla", "2015"},
           {"LpMcWypla", "03"}},
          {{"NrPracowni", "7"}, {"KodZasilku", "1"}, {"LpRkWypla", "2015"}, {"LpMcWypla", "03"}}});
  dopisz(BazyLista->bUrlopy,
         {{{"NrPracowni", "1"},
           {"LpRok", "2015"},
           {"LpMiesiac", "03"},
           {"CzyPlatny", "N"},
           {"KodPrzerwy", "111"},
           {"DataOdDnia", "25-02-2015"},
           {"DataDoDnia", "27-03-2015"}},
          {{"NrPracowni", "1"}, {"LpRok", "2015"}, {"LpMiesiac", "03"}, {"CzyPlatny", "T"}}});
  const zus::ZestawRozliczeniowy z = zbierz("2015", "03");
  ASSERT_EQ(z.rsa.size(), 3u);
  EXPECT_EQ(z.rsa[0].od, Date::fromYmd(2015, 3, 10));
  EXPECT_EQ(z.rsa[0].do_, Date::fromYmd(2015, 3, 20));
  EXPECT_EQ(z.rsa[0].dni, 11);
  EXPECT_EQ(z.rsa[0].kwota, Currency::parse("800"));
  EXPECT_EQ(z.rsa[1].dni, 0);
  EXPECT_EQ(z.rsa[2].kodPrzerwy, "111");
  EXPECT_EQ(z.rsa[2].od, Date::fromYmd(2015, 3, 1));
  EXPECT_EQ(z.rsa[2].do_, Date::fromYmd(2015, 3, 27));
  EXPECT_EQ(komunikaty,
            std::vector<std::string>{"Brak pracownika nr 7 w katalogu pracowników! Sprawdź ..."});
}

// Title 3000 for a person who left before the month, on every row of that person.
TEST_F(Rozliczenie, Tytul3000PoZwolnieniu) {
  osoby({osoba("1", "Nowak", "85010112345", {{"Zwolnienie", "31-03-2015"}, {"KodTytulu3", "1"}}),
         osoba("2", "Zając", "85010112346", {{"Zwolnienie", "01-04-2015"}})});
  listaPlac("2015", {wierszListy4000("1", "04"), wierszListy4000("2", "04")});
  const zus::ZestawRozliczeniowy z = zbierz("2015", "04");
  ASSERT_EQ(z.rcx.size(), 2u);
  EXPECT_EQ(z.rcx[0].tytul() + z.rcx[0].kod3 + z.rcx[0].kod4, "300010");
  EXPECT_EQ(z.rcx[1].tytul(), "0110");
}

// Health-only amounts move into the RCA row of the same identification only; each insured
// person is counted once.
TEST_F(Rozliczenie, ZdrowotnaDoRcaIJednoLiczenie) {
  osoby({osoba("1", "Nowak", "85010112345"),
         osoba("2", "Bez", "", {{"WidocznyLP", "_"}, {"KodTytulu1", ""}}),
         osoba("3", "Krótki", "8501", {{"WidocznyLP", "_"}, {"KodTytulu1", ""}})});
  listaPlac("2015", {wierszListy4000("1", "05")});
  Pola zdrowotna = {{"LpRkWypla", "2015"}, {"LpMcWypla", "05"},      {"CzySpolecz", "N"},
                    {"CzyZdrowot", "T"},   {"Rozne002M4", "100.00"}, {"Rozne007M4", "9.00"},
                    {"UmCzyUmowa", "R"}};
  Pola umowa = {{"UmCzyUmowa", "U"},          {"CzySpolecz", "N"},          {"CzyZdrowot", "T"},
                {"Od_KiedyUM", "01-01-2015"}, {"Do_KiedyUM", "31-12-2015"}, {"KodTytulu1", "04"},
                {"KodTytulu2", "11"},         {"KodTytulu3", "0"},          {"KodTytulu4", "0"}};
  auto z_ = [](Pola p, const std::string& nr) {
    p.push_back({"NrPracowni", nr});
    return p;
  };
  umowy("2015", {z_(zdrowotna, "1"), z_(zdrowotna, "2"), z_(zdrowotna, "3"), z_(umowa, "2"),
                 z_(umowa, "2")});
  const zus::ZestawRozliczeniowy z = zbierz("2015", "05");
  ASSERT_EQ(z.rcx.size(), 1u);
  EXPECT_EQ(z.rcx[0].pwsZdrowo, Currency::parse("3551.60"));
  EXPECT_EQ(z.rcx[0].pracZdrZus, Currency::parse("319.64"));
  // The person without an identifier and the one with a short PESEL keep their RZA rows.
  ASSERT_EQ(z.rza.size(), 3u);
  EXPECT_EQ(z.rza[0].nr, 2);
  EXPECT_EQ(z.rza[0].pwsZdrowo, Currency::parse("100"));
  EXPECT_EQ(z.rza[2].nr, 3);
  // Nowak, Bez (two running contracts) and Krótki.
  EXPECT_EQ(z.liczbaUbezpieczonych, 3);
}

// Owners filing alone: each DRA with his own bases, the individual rate only in his own.
TEST_F(Rozliczenie, WlascicieleZOsobnaDra) {
  db::Table& p = BazyKsiega->bPodatnik;
  Pola wlasciciel = {{"KodTytulu1", "05"}, {"KodTytulu2", "10"}, {"KodTytulu3", "0"},
                     {"KodTytulu4", "0"},  {"SamWlascic", "_"},  {"CzyJestRza", "_"},
                     {"TerminSkla", "1"}};
  Pola pierwszy = wlasciciel, drugi = wlasciciel;
  pierwszy.insert(pierwszy.end(), {{"P_Nazwis", "Pierwszy"},
                                   {"InneSklZus", "X"},
                                   {"UbPodstawa", "3000"},
                                   {"ZdPodstawa", "3200"},
                                   {"Wypadkowe", "1.67"}});
  drugi.insert(drugi.end(), {{"P_Nazwis", "Drugi"}, {"InneSklZus", "_"}, {"CzyJestRza", "X"}});
  {
    OtwartaTabela o(p);
    if (!p.isEmpty()) {
      p.first();
      p.edit();
      ustaw(p, pierwszy);
      p.post();
      p.append();
      ustaw(p, drugi);
      p.post();
    } else {
      o.zamknij();
      dopisz(p, {pierwszy, drugi});
    }
  }
  OtwartaTabela pod(p), ubd(BazyKsiega->bUbDzialalnosc);
  zus::ZestawRozliczeniowy z;
  zus::NaglowekRozliczenia n{
      core::Period::month(2015, 5), "2", "1.80", {}, Date::fromYmd(2015, 6, 1)};
  zus::PlikKedu kedu(n.dataWypelnienia);
  zus::dopiszDokumentyRozliczeniowe(kedu, z, n, &*pod, &*ubd,
                                    [this](const std::string& t) { komunikaty.push_back(t); });
  const std::string x = kedu.tresc();
  EXPECT_EQ(x.find("<ZUSRCA"), std::string::npos);
  const auto d1 = x.find("<ZUSDRA status_kontroli=\"0\" id_dokumentu=\"1\">");
  const auto d2 = x.find("<ZUSDRA status_kontroli=\"0\" id_dokumentu=\"2\">");
  ASSERT_NE(d1, std::string::npos);
  ASSERT_NE(d2, std::string::npos);
  const std::string a = x.substr(d1, d2 - d1), b = x.substr(d2);
  EXPECT_NE(a.find("<I><p1>1</p1><p2><p1>01</p1><p2>2015-05</p2></p2></I>"), std::string::npos);
  EXPECT_NE(a.find("<p7>Pierwszy</p7>"), std::string::npos);
  EXPECT_NE(a.find("<p1>1</p1>\r\n<p3>1.67</p3>"), std::string::npos);
  EXPECT_NE(
      a.find(
          "<p2>3000.00</p2>\r\n<p3>3000.00</p3>\r\n<p4>3000.00</p4>\r\n<p5>3200.00</p5>\r\n</X>"),
      std::string::npos);
  // The second owner: the period's rate, the UBDZIAL row of 1 April 2015, health only.
  EXPECT_NE(b.find("<p1>1</p1>\r\n<p3>1.80</p3>"), std::string::npos);
  EXPECT_NE(b.find("</p1>\r\n<p5>3104.57</p5>\r\n</X>"), std::string::npos);
  EXPECT_TRUE(komunikaty.empty());
}

// An owner's own DRA: with only the first part of his title chosen he gets none, and the user is
// told whom it concerns (no file may pass for whole without him). With the whole title, a DRA of
// January 2017 on the owners' amounts of 2016 (the newest row, 2 576,40 and 3 210,59) comes with
// the warning that names UBDZIAL; one of 2016 does not.
TEST_F(Rozliczenie, WlascicielZOsobnaDraTytulIRokPoNajnowszymWierszu) {
  db::Table& p = BazyKsiega->bPodatnik;
  const Pola wlasciciel = {{"P_Nazwis", "Samotny"}, {"P_Imie1", "Jan"},  {"KodTytulu1", "05"},
                           {"SamWlascic", "_"},     {"CzyJestRza", "_"}, {"TerminSkla", "1"},
                           {"InneSklZus", "_"},     {"KodTytulu2", ""},  {"KodTytulu3", ""},
                           {"KodTytulu4", ""}};
  {
    OtwartaTabela o(p);
    if (!p.isEmpty()) {
      p.first();
      p.edit();
      ustaw(p, wlasciciel);
      p.post();
    } else {
      o.zamknij();
      dopisz(p, {wlasciciel});
    }
  }
  auto plik = [&](const char* rok) {
    komunikaty.clear();
    OtwartaTabela pod(p), ubd(BazyKsiega->bUbDzialalnosc);
    zus::NaglowekRozliczenia n{
        fixtures::okres(std::string(rok) + "01"), "2", "1.80", {}, Date::fromYmd(2017, 2, 1)};
    zus::PlikKedu kedu(n.dataWypelnienia);
    const bool caly = zus::dopiszDokumentyRozliczeniowe(
        kedu, {}, n, &*pod, &*ubd, [this](const std::string& t) { komunikaty.push_back(t); });
    return std::pair{caly, kedu.tresc()};
  };
  auto [niepelny, bezDra] = plik("2017");
  EXPECT_FALSE(niepelny);
  EXPECT_EQ(bezDra.find("<ZUSDRA"), std::string::npos);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("Samotny Jan"), std::string::npos);
  EXPECT_NE(komunikaty[0].find("niepełny kod tytułu"), std::string::npos);
  {
    OtwartaTabela o(p);
    p.first();
    p.edit();
    ustaw(p, {{"KodTytulu2", "10"}, {"KodTytulu3", "0"}, {"KodTytulu4", "0"}});
    p.post();
  }
  for (const char* rok : {"2016", "2017"}) {
    SCOPED_TRACE(rok);
    auto [caly, x] = plik(rok);
    EXPECT_TRUE(caly);
    EXPECT_NE(
        x.find("<p2>2433.00</p2>\r\n<p3>2433.00</p3>\r\n<p4>2433.00</p4>\r\n<p5>3210.59</p5>"),
        std::string::npos);
    if (std::string(rok) == "2016") {
      EXPECT_TRUE(komunikaty.empty());
    } else {
      ASSERT_EQ(komunikaty.size(), 1u);
      EXPECT_NE(komunikaty[0].find("UBDZIAL.DBF"), std::string::npos);
    }
  }
}

// The staff's documents and the owners' DRAs of one file: every document has a number of its
// own, counted on from the payer's documents (RCA 1, RSA 2, the payer's DRA 3, the owners' DRAs
// 4 and 5).
TEST_F(Rozliczenie, DokumentyPlikuNumerowaneRaz) {
  db::Table& p = BazyKsiega->bPodatnik;
  Pola wlasciciel = {{"KodTytulu1", "05"},  {"KodTytulu2", "10"}, {"KodTytulu3", "0"},
                     {"KodTytulu4", "0"},   {"SamWlascic", "_"},  {"CzyJestRza", "_"},
                     {"TerminSkla", "1"},   {"InneSklZus", "X"},  {"UbPodstawa", "3000"},
                     {"ZdPodstawa", "3200"}};
  {
    OtwartaTabela o(p);
    for (const char* nazwisko : {"Pierwszy", "Drugi"}) {
      if (nazwisko[0] == 'P' && !p.isEmpty()) {
        p.first();
        p.edit();
      } else {
        p.append();
      }
      ustaw(p, wlasciciel);
      ustaw(p, {{"P_Nazwis", nazwisko}});
      p.post();
    }
  }
  zus::ZestawRozliczeniowy z;
  zus::WierszRcx rca;
  rca.nazwisko = "Nowak";
  z.rcx.push_back(rca);
  zus::WierszRsa rsa;
  rsa.kodPrzerwy = "331";
  rsa.od = rsa.do_ = Date::fromYmd(2015, 5, 4);
  z.rsa.push_back(rsa);
  z.liczbaUbezpieczonych = 1;
  OtwartaTabela pod(p), ubd(BazyKsiega->bUbDzialalnosc);
  zus::NaglowekRozliczenia n{
      core::Period::month(2015, 5), "2", "1.80", {}, Date::fromYmd(2015, 6, 1)};
  zus::PlikKedu kedu(n.dataWypelnienia);
  zus::dopiszDokumentyRozliczeniowe(kedu, z, n, &*pod, &*ubd,
                                    [this](const std::string& t) { komunikaty.push_back(t); });
  const std::string x = kedu.tresc();
  std::vector<std::string> dokumenty;
  const std::string id = "id_dokumentu=\"";
  for (auto i = x.find(id); i != std::string::npos; i = x.find(id, i + 1)) {
    const auto poczatek = x.rfind('<', i) + 1;
    dokumenty.push_back(x.substr(poczatek, x.find(' ', poczatek) - poczatek) + " " +
                        x.substr(i + id.size(), x.find('"', i + id.size()) - i - id.size()));
  }
  EXPECT_EQ(dokumenty,
            (std::vector<std::string>{"ZUSRCA 1", "ZUSRSA 2", "ZUSDRA 3", "ZUSDRA 4", "ZUSDRA 5"}));
  EXPECT_NE(x.find("<p7>Drugi</p7>"), std::string::npos);
  EXPECT_TRUE(komunikaty.empty());
}

// One RCA row per person from all the period's payroll rows and social bills, under the title
// met first; the exceeding code copied when the sickness base passes the pension base; an owner
// filing with the staff gets his row from UBDZIAL.
// The owner's amounts of 2016: 60 % of the forecast average wage 4 055 zł (the cap of 121 650
// is thirty times of it) = 2 433,00 for the social contributions, 75 % of 4 280,78 zł =
// 3 210,59 for health; pension 19,52 % = 474,92, accident 1,80 % = 43,79, health 9 % = 288,95. A
// period past the newest row's year (2017 here) takes that row and says so once, naming the table
// and where it is filled in.
TEST_F(Rozliczenie, KwotyWlascicielaRoku2016IOkresPoNajnowszymWierszu) {
  wlascicielPlatnikiem();
  for (const char* rok : {"2016", "2017"}) {
    SCOPED_TRACE(rok);
    komunikaty.clear();
    const zus::ZestawRozliczeniowy z = zbierz(rok, "01");
    ASSERT_EQ(z.rcx.size(), 1u);
    EXPECT_EQ(z.rcx[0].pwsEmRent, Currency::parse("2433.00"));
    EXPECT_EQ(z.rcx[0].pracEmeryt, Currency::parse("474.92"));
    EXPECT_EQ(z.rcx[0].platWypadk, Currency::parse("43.79"));
    EXPECT_EQ(z.rcx[0].pracZdrZus, Currency::parse("288.95"));
    if (std::string(rok) == "2016") {
      EXPECT_TRUE(komunikaty.empty());
    } else {
      EXPECT_EQ(komunikaty,
                std::vector<std::string>{
                    "Uwaga: najnowszy wiersz tabeli \"UBDZIAL.DBF\" obowiązuje od 01-01-2016, a "
                    "obliczenia dotyczą dnia 01-01-2017. Do obliczeń przyjęto kwoty z tego "
                    "wiersza; jeżeli w 2017 roku obowiązują inne, wprowadź je w  Tabela → "
                    "\"Kwoty  ubezpieczeń  ZUS  dla właścicieli\"."});
    }
  }
}

// The owner with the staff in May 2015, on the owners' amounts row of 2015 (base 2 375,40) or on
// rates of his own on the same base (FP 2,45 %, FGŚP 0,10 %): on the full base (title 0510) the
// Labour Fund is 2,45 % = 58,20; on the preferential base of the first 24 months (title 0570,
// art. 18a ustawy o systemie ubezpieczeń społecznych) it is not due (art. 104 ust. 1 pkt 2 ustawy
// o promocji zatrudnienia); the FGŚP is never due on an owner's own insurance (art. 9 ust. 1
// ustawy o ochronie roszczeń pracowniczych: 2,38 would be 0,10 % of the base). The pension
// contribution, 19,52 % = 463,68, stays.
TEST_F(Rozliczenie, FunduszeWlascicielaWgPodstawy) {
  struct Przypadek {
    const char *kod2, *inne, *fundusz;
  } przypadki[] = {{"10", "_", "58.20"}, {"70", "_", "0"}, {"10", "X", "58.20"}, {"70", "X", "0"}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.kod2) + c.inne);
    wlascicielPlatnikiem();
    {
      db::Table& p = BazyKsiega->bPodatnik;
      OtwartaTabela o(p);
      p.first();
      p.edit();
      ustaw(p, {{"KodTytulu2", c.kod2},
                {"InneSklZus", c.inne},
                {"UbPodstawa", "2375.40"},
                {"ZdPodstawa", "3104.57"},
                {"Emerytalne", "19.52"},
                {"FunPracy", "2.45"},
                {"FunGwSwPra", "0.10"}});
      p.post();
    }
    const zus::ZestawRozliczeniowy z = zbierz("2015", "05");
    ASSERT_EQ(z.rcx.size(), 1u);
    EXPECT_EQ(z.rcx[0].platFunPra, Currency::parse(c.fundusz));
    EXPECT_TRUE(z.rcx[0].platFunGSP.isZero());
    EXPECT_EQ(z.rcx[0].pracEmeryt, Currency::parse("463.68"));
  }
}

TEST_F(Rozliczenie, WierszeRcaZListIRachunkow) {
  osoby({osoba("1", "Nowak", "85010112345", {{"Przekrocze", "1"}}),
         osoba("2", "Zając", "85010112346", {{"Przyjecie", "01-06-2015"}}),
         osoba("3", "Wrona", "85010112347", {{"Przyjecie", "31-05-2015"}})});
  Pola dodatkowa = {{"NrPracowni", "1"},    {"LpRkWypla", "2015"},   {"LpMcWypla", "05"},
                    {"PodSkEmRen", "9000"}, {"Lista012M4", "12000"}, {"Ubezp001M4", "10"},
                    {"PlatFunPra", "1.50"}};
  listaPlac("2015", {wierszListy4000("1", "05"), dodatkowa, wierszListy4000("1", "04")});
  umowy("2015", {{{"NrPracowni", "1"},
                  {"LpRkWypla", "2015"},
                  {"LpMcWypla", "05"},
                  {"CzySpolecz", "T"},
                  {"CzyZdrowot", "T"},
                  {"PodSkEmRen", "500"},
                  {"Rozne009M4", "20"},
                  {"KodTytulu1", "04"},
                  {"KodTytulu2", "11"},
                  {"KodTytulu3", "0"},
                  {"KodTytulu4", "0"}}});
  wlascicielPlatnikiem();
  const zus::ZestawRozliczeniowy z = zbierz("2015", "05");
  ASSERT_EQ(z.rcx.size(), 3u);
  const zus::WierszRcx& a = z.rcx[0];
  EXPECT_EQ(a.tytul(), "0110");
  EXPECT_EQ(a.przekrocze, "1");
  EXPECT_EQ(a.pwsEmRent, Currency::parse("13500"));
  EXPECT_EQ(a.pracEmeryt, Currency::parse("400.40"));
  EXPECT_EQ(a.kwZasiWych, Currency::parse("20"));
  EXPECT_EQ(a.suZasilkow, Currency::parse("20"));
  EXPECT_EQ(a.platFunPra, Currency::parse("99.50"));
  EXPECT_EQ(a.sumSkladek, Currency::parse("1591.44"));
  const zus::WierszRcx& s = z.rcx[1];
  EXPECT_EQ(s.nr, 0);
  EXPECT_EQ(s.nazwisko, "Szef");
  EXPECT_EQ(s.pwsEmRent, Currency::parse("2375.40"));
  EXPECT_EQ(s.pracEmeryt, Currency::parse("463.68"));
  EXPECT_TRUE(s.platEmeryt.isZero());
  EXPECT_EQ(s.platWypadk, Currency::parse("42.76"));
  EXPECT_EQ(s.pracZdrZus, Currency::parse("279.41"));
  // Hired on the period's last day: a row without amounts; hired a day later: none.
  EXPECT_EQ(z.rcx[2].nr, 3);
  EXPECT_TRUE(z.rcx[2].sumSkladek.isZero());
  EXPECT_EQ(z.liczbaUbezpieczonych, 3);
}

}  // namespace
