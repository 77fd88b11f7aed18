// The line writer of the declaration files: the bytes of a small file, escaped texts and
// attributes, amounts and dates, the file-name key, the schema host setting and the folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/moduly.h"
#include "data/plik_xml.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"

namespace {

TEST(PlikXml, WierszePlikuBezZnacznikaKolejnosciBajtow) {
  PlikXml x;
  x.otworz("Deklaracja", {{"xmlns", "http://a/"}, {"b", "1"}});
  x.element("Nazwa", "  Kowalski & Syn <s.c.> \"Ala\"  ");
  x.element("Pusty", "");
  x.zamknij("Deklaracja");
  EXPECT_EQ(x.tresc(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Deklaracja xmlns=\"http://a/\" b=\"1\">\r\n"
            "<Nazwa>Kowalski &amp; Syn &lt;s.c.&gt; &quot;Ala&quot;</Nazwa>\r\n"
            "<Pusty></Pusty>\r\n"
            "</Deklaracja>\r\n");

  fixtures::TempFolder katalog("plik-xml");
  const std::string plik = katalog.file("A.XML");
  core::writeFile(plik, "stary");
  x.zapisz(plik);
  EXPECT_EQ(core::readFile(plik), x.tresc());
  // Only the finished file is in the folder, no temporary one beside it.
  int plikow = 0;
  for (const auto& p : std::filesystem::directory_iterator(katalog.path())) (void)p, ++plikow;
  EXPECT_EQ(plikow, 1);
  EXPECT_THROW(x.zapisz(katalog.path() + "/brak/A.XML"), core::FileError);
  EXPECT_FALSE(core::fileExists(katalog.path() + "/brak/A.XML"));
}

TEST(PlikXml, PolskieZnakiWUtf8) {
  PlikXml x;
  x.element("N", "Zażółć gęślą jaźń");
  EXPECT_NE(x.tresc().find("<N>Zażółć gęślą jaźń</N>\r\n"), std::string::npos);
}

TEST(PlikXml, KwotyDatyIKluczNazwy) {
  const std::pair<const char*, const char*> kwoty[] = {{"0", "0"},           {"1000", "1000"},
                                                       {"-12,5", "-12.5"},   {"1234,56", "1234.56"},
                                                       {"0,0001", "0.0001"}, {"-0,5", "-0.5"}};
  for (const auto& [kwota, tekst] : kwoty)
    EXPECT_EQ(kwotaXml(core::Currency::parse(kwota)), tekst) << kwota;
  EXPECT_EQ(dataXml(core::Date::fromYmd(2016, 3, 5)), "2016-03-05");
  EXPECT_EQ(dataXml(core::Date{}), "");
  EXPECT_EQ(kluczNazwyPlikuXml("Firma Ąęś-2 sp."), "FIRMAAES2SP");
  EXPECT_EQ(kluczNazwyPlikuXml("Przedsiębiorstwo Handlowe"), "PRZEDSIEBIOR");
  EXPECT_EQ(kluczNazwyPlikuXml("../../etc"), "ETC");
}

TEST(PlikXml, SerwerSchematowJestUstawieniem) {
  EXPECT_EQ(serwerSchematow(), "http://crd.gov.pl");
  EXPECT_EQ(adresSchematu("/wzor/2016/01/18/3120/"), "http://crd.gov.pl/wzor/2016/01/18/3120/");
  ustawSerwerSchematow("http://localhost:8080/");
  EXPECT_EQ(adresSchematu("/wzor/x/"), "http://localhost:8080/wzor/x/");
  ustawSerwerSchematow("http://crd.gov.pl");
}

TEST(PlikXml, FolderPlikowWgUkladuInstalacji) {
  fixtures::TempFolder katalog("plik-xml-folder");
  const std::string poprzedni = katalogProgramu();
  ustawKatalogProgramu(katalog.path() + "/");
  ustawTrybBiura(false);
  EXPECT_EQ(folderPlikowXml("VAT_2015_03"), katalog.path() + "/PlikiXML/");
  ustawTrybBiura(true);
  EXPECT_EQ(folderPlikowXml("VAT_2015_03"), katalog.path() + "/Klienci Biura roboczy/VAT_2015_03/");
  ustawTrybBiura(false);
  ustawKatalogProgramu(poprzedni);
}

}  // namespace
