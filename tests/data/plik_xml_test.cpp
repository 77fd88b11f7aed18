// The line writer of the declaration files: the bytes of a small file, escaped texts and
// attributes, amounts and dates, the file-name key, the schema host setting and the folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/moduly.h"
#include "data/plik_xml.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"

namespace {

TEST(PlikXml, WierszePlikuBezZnacznikaKolejnosciBajtow) {
  // A fresh writer is enough to begin with: by the time the first element is opened, the XML
  // declaration already stands as the first line of the text.
  PlikXml x;
  x.otworz("Deklaracja", {{"xmlns", "http://a/"}, {"b", "1"}});
  // The value loses its outer spaces but keeps the inner ones, and the quotation marks are escaped
  // in element text as well as the angle brackets and the ampersand. Each element takes one line
  // ending in CR LF.
  x.element("Nazwa", "  Kowalski & Syn <s.c.> \"Ala\"  ");
  // An empty value still gives an opening and a closing tag on one line, not the self-closing
  // form.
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
  // The file exists beforehand with other content, so the comparison below holds only if saving
  // replaces it whole; appending or leaving the old text would fail.
  core::writeFile(plik, "stary");
  x.zapisz(plik);
  EXPECT_EQ(core::readFile(plik), x.tresc());
  // Only the finished file is in the folder, no temporary one beside it.
  int plikow = 0;
  for (const auto& p : std::filesystem::directory_iterator(katalog.path())) (void)p, ++plikow;
  EXPECT_EQ(plikow, 1);
  // A missing parent folder is not created on the way: saving throws, and the check after it makes
  // sure that no file appeared there.
  EXPECT_THROW(x.zapisz(katalog.path() + "/brak/A.XML"), core::FileError);
  EXPECT_FALSE(core::fileExists(katalog.path() + "/brak/A.XML"));
}

// Characters XML 1.0 does not allow are refused wherever they stand, naming the element or
// attribute, and nothing of the line is taken; tab, LF and CR are allowed and kept.
TEST(PlikXml, ZnakiNiedozwoloneWXmlOdrzucone) {
  struct Przypadek {
    const char* opis;
    // Each row brings its own call, so the same check runs through every way text gets in:
    // element, otworz with an attribute, elementWBloku and a ready-made wiersz, where the name has
    // to be found inside the line itself (p2, not p1 or I).
    std::function<void(PlikXml&)> zapis;
    const char* pole;  // nullptr: written
    // The code point, shown in decimal in the message: the bytes EF BF BF decode to U+FFFF and are
    // reported as 65535. In the "blok" row 0x7F is allowed and passes, so the code reported is
    // that of the 0x1F after it, 31. The NUL row gives the string length explicitly, because a
    // plain literal would end at the NUL and test only "A".
    unsigned kod;
  } przypadki[] = {
      {"element", [](PlikXml& x) { x.element("Nazwisko", "Nowak\x01ski"); }, "Nazwisko", 1},
      {"escape", [](PlikXml& x) { x.element("Imie", "Jan\x1b"); }, "Imie", 27},
      {"NUL", [](PlikXml& x) { x.element("Miasto", std::string("A\0B", 3)); }, "Miasto", 0},
      {"U+FFFF", [](PlikXml& x) { x.element("Ulica", "Długa \xEF\xBF\xBF"); }, "Ulica", 0xFFFF},
      {"atrybut", [](PlikXml& x) { x.otworz("Deklaracja", {{"kod", "PIT\x02"}}); }, "kod", 2},
      {"blok", [](PlikXml& x) { x.elementWBloku("I", "p1", "a\x7f\x1f"); }, "p1", 31},
      {"wiersz", [](PlikXml& x) { x.wiersz("<I><p1>01</p1><p2>Nowak\x03</p2></I>"); }, "p2", 3},
      {"tab", [](PlikXml& x) { x.element("Opis", "a\tb"); }, nullptr, 0},
      {"linie", [](PlikXml& x) { x.element("Opis", "a\r\nb"); }, nullptr, 0},
      {"polskie", [](PlikXml& x) { x.element("Opis", "Łódź \xEF\xBF\xBD"); }, nullptr, 0},
  };
  for (const Przypadek& p : przypadki) {
    PlikXml x;
    // Taken from the new writer instead of assuming empty text, so the later comparison does not
    // depend on what the writer starts with.
    const std::string przed = x.tresc();
    if (!p.pole) {
      EXPECT_NO_THROW(p.zapis(x)) << p.opis;
      EXPECT_NE(x.tresc(), przed) << p.opis;
      continue;
    }
    try {
      p.zapis(x);
      // Without this a call that throws nothing would pass unnoticed. It records the failure and
      // lets the loop go on to the remaining rows.
      ADD_FAILURE() << p.opis << ": written";
    } catch (const NiedozwolonyZnakXml& e) {
      EXPECT_EQ(e.pole, p.pole) << p.opis;
      EXPECT_EQ(e.komunikat, std::string("Pole  \"") + p.pole +
                                 "\"  zawiera niedozwolony znak (kod " + std::to_string(p.kod) +
                                 ")!  Plik nie został zapisany, popraw dane ...")
          << p.opis;
    }
    // A refused value must not leave its opening tag behind, so the text has to equal the snapshot
    // exactly, also after a refused attribute.
    EXPECT_EQ(x.tresc(), przed) << p.opis;
  }
}

// Bytes that are not well-formed UTF-8 would be written as the replacement character: they
// are refused like the control characters, naming the element and the byte that starts the
// broken sequence; well-formed characters of every length are written.
TEST(PlikXml, BajtySpozaUtf8Odrzucone) {
  const struct {
    const char* opis;
    std::string wartosc;
    // The first byte of the broken sequence, not the one that breaks it: for C5 followed by "x" it
    // is C5. Zero can stand for "written" because a zero byte is itself well-formed UTF-8 and so
    // never begins a broken sequence.
    unsigned bajt;  // 0: written
  } przypadki[] = {
      {"bajt 0xFF", "Nowak\xFFski", 0xFF},
      {"samotny bajt kontynuacji", "Nowak\x80", 0x80},
      {"Latin-2 zamiast UTF-8", "W\xB3odek", 0xB3},
      {"sekwencja ucięta na końcu", "Nowak\xC5", 0xC5},
      {"sekwencja przerwana", "\xC5x", 0xC5},
      {"postać nadmiarowa", "\xC0\xAF", 0xC0},
      {"trzybajtowa nadmiarowa", "\xE0\x80\xAF", 0xE0},
      {"surogat", "\xED\xA0\x80", 0xED},
      {"ponad U+10FFFF", "\xF4\x90\x80\x80", 0xF4},
      {"polskie litery", "Łódź Żółć", 0},
      {"trzy bajty", "€ 100", 0},
      {"cztery bajty", "\xF0\x9F\x98\x80", 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    PlikXml x;
    const std::string przed = x.tresc();
    if (p.bajt == 0) {
      EXPECT_NO_THROW(x.element("Nazwisko", p.wartosc));
      continue;
    }
    try {
      x.element("Nazwisko", p.wartosc);
      ADD_FAILURE() << "written";
    } catch (const NiedozwolonyZnakXml& e) {
      EXPECT_EQ(e.pole, "Nazwisko");
      // The wording differs from that for a forbidden character, as there is no code point to
      // name; the raw byte is given in decimal, so B3 reads as 179.
      EXPECT_EQ(e.komunikat,
                "Pole  \"Nazwisko\"  zawiera bajt, który nie jest znakiem UTF-8 (kod " +
                    std::to_string(p.bajt) + ")!  Plik nie został zapisany, popraw dane ...");
    }
    EXPECT_EQ(x.tresc(), przed);
  }
  PlikXml x;
  // The same refusal through the other two entries: a broken byte in the middle of a ready-made
  // line, and a sequence cut off at the end of an attribute.
  EXPECT_THROW(x.wiersz("<I><p1>01</p1><p2>Nowak\xFF</p2></I>"), NiedozwolonyZnakXml);
  EXPECT_THROW(x.otworz("Deklaracja", {{"kod", "PIT\xC3"}}), NiedozwolonyZnakXml);
}

TEST(PlikXml, PolskieZnakiWUtf8) {
  PlikXml x;
  x.element("N", "Zażółć gęślą jaźń");
  EXPECT_NE(x.tresc().find("<N>Zażółć gęślą jaźń</N>\r\n"), std::string::npos);
}

TEST(PlikXml, KwotyDatyIKluczNazwy) {
  // Amounts are parsed with a decimal comma and written with a point, without padding: 1000 gets
  // no decimals, while 0,0001 keeps all four places. In -0,5 the whole part is zero, so the sign
  // has to survive on its own.
  const std::pair<const char*, const char*> kwoty[] = {{"0", "0"},           {"1000", "1000"},
                                                       {"-12,5", "-12.5"},   {"1234,56", "1234.56"},
                                                       {"0,0001", "0.0001"}, {"-0,5", "-0.5"}};
  for (const auto& [kwota, tekst] : kwoty)
    EXPECT_EQ(kwotaXml(core::Currency::parse(kwota)), tekst) << kwota;
  EXPECT_EQ(dataXml(core::Date::fromYmd(2016, 3, 5)), "2016-03-05");
  EXPECT_EQ(dataXml(core::Date{}), "");
  // The key folds Polish letters to plain ones, turns to upper case, drops everything but letters
  // and digits, and is cut at 12 characters, as the next name shows. Dots and slashes go too, so a
  // name cannot lead to another folder.
  EXPECT_EQ(kluczNazwyPlikuXml("Firma Ąęś-2 sp."), "FIRMAAES2SP");
  EXPECT_EQ(kluczNazwyPlikuXml("Przedsiębiorstwo Handlowe"), "PRZEDSIEBIOR");
  EXPECT_EQ(kluczNazwyPlikuXml("../../etc"), "ETC");
}

TEST(PlikXml, SerwerSchematowJestUstawieniem) {
  EXPECT_EQ(serwerSchematow(), "http://crd.gov.pl");
  EXPECT_EQ(adresSchematu("/wzor/2016/01/18/3120/"), "http://crd.gov.pl/wzor/2016/01/18/3120/");
  // The host is given with a closing slash and the path begins with one, yet the address below has
  // a single slash between them.
  ustawSerwerSchematow("http://localhost:8080/");
  EXPECT_EQ(adresSchematu("/wzor/x/"), "http://localhost:8080/wzor/x/");
  // The setting outlives the test, so the default is put back for whatever runs after it in the
  // same process.
  ustawSerwerSchematow("http://crd.gov.pl");
}

TEST(PlikXml, FolderPlikowWgUkladuInstalacji) {
  fixtures::TempFolder katalog("plik-xml-folder");
  const std::string poprzedni = katalogProgramu();
  // Passed with a closing slash, which must not be doubled in the folders below. The period name
  // shows in the path only in office mode, where each one has its own folder.
  ustawKatalogProgramu(katalog.path() + "/");
  ustawTrybBiura(false);
  EXPECT_EQ(folderPlikowXml("VAT_2015_03"), katalog.path() + "/PlikiXML/");
  ustawTrybBiura(true);
  EXPECT_EQ(folderPlikowXml("VAT_2015_03"), katalog.path() + "/Klienci Biura roboczy/VAT_2015_03/");
  ustawTrybBiura(false);
  ustawKatalogProgramu(poprzedni);
}

}  // namespace
