// The spreadsheet (.xls, BIFF3) writer.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "data/arkusz.h"
#include "fixtures/temp_folder.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"

namespace {

// Checks the writer byte by byte: each expected record is put together by hand and compared with
// what the writer puts into a string stream. zHex turns spaced hex pairs into raw bytes, rekord
// puts the type and length in front, and oczekiwanyNaglowek joins such records into the whole
// opening of a sheet. The cell tests compare single records, and the last test writes a real file
// and has Python's xlrd read it back, so a misreading shared by writer and transcription would
// still show.
std::string zHex(const std::string& hex) {
  std::string wynik;
  std::istringstream in(hex);
  unsigned bajt;
  while (in >> std::hex >> bajt) wynik += static_cast<char>(bajt);
  return wynik;
}

// Type and length go low byte first, and the length counts only dane, not these four bytes: type
// 0x0209 with 6 bytes of data starts 09 02 06 00.
std::string rekord(unsigned typ, const std::string& dane) {
  std::string r;
  r += static_cast<char>(typ & 0xFF);
  r += static_cast<char>(typ >> 8);
  r += static_cast<char>(dane.size() & 0xFF);
  r += static_cast<char>(dane.size() >> 8);
  return r + dane;
}

std::string liczbaDouble(double v) {
  char b[8];
  std::memcpy(b, &v, 8);
  // Copies the double as it lies in memory, so the byte order is the machine's own. The explicit
  // size of 8 matters because most round numbers contain zero bytes: on a little-endian machine
  // 17.0 is 00 00 00 00 00 00 31 40.
  return std::string(b, 8);
}

// The prologue transcribed record by record.
std::string oczekiwanyNaglowek() {
  std::string p;
  // Appends to p straight away, so the order of the calls below is the order of the records in the
  // file.
  auto r = [&p](unsigned typ, const char* hex) { p += rekord(typ, zHex(hex)); };
  r(0x0209, "00 00 10 00 EC 15");
  r(0x0042, "54 03");
  r(0x0042, "E2 04");
  r(0x000D, "01 00");
  r(0x000C, "64 00");
  r(0x000F, "01 00");
  r(0x0011, "00 00");
  r(0x0010, "FC A9 F1 D2 4D 62 50 3F");
  r(0x005F, "01 00");
  r(0x000E, "01 00");
  r(0x0022, "00 00");
  r(0x002A, "00 00");
  r(0x002B, "00 00");
  r(0x0082, "01 00");
  r(0x0080, "00 00 00 00 00 00 00 00");
  r(0x0225, "00 00 FF 00");
  r(0x008C, "30 00 30 00");
  r(0x008D, "00 00");
  r(0x0081, "C1 04");
  for (int i = 0; i < 4; ++i) r(0x0231, "C8 00 00 00 FF 7F 05 41 72 69 61 6C");
  r(0x0014, "");
  r(0x0015, "");
  r(0x0083, "00 00");
  r(0x0084, "00 00");
  r(0x0026, "5B 34 AE C9 64 32 E9 3F");
  r(0x0027, "5B 34 AE C9 64 32 E9 3F");
  r(0x0028, "8A 1D 3C FC FD 7E EF 3F");
  r(0x0029, "8A 1D 3C FC FD 7E EF 3F");
  r(0x0040, "00 00");
  r(0x0056, "17 00");
  const char* formaty[] = {
      "General",
      "0",
      "0.00",
      "#,##0",
      "#,##0.00",
      "#,##0\\ \"zł\";\\-#,##0\\ \"zł\"",
      "#,##0\\ \"zł\";[Red]\\-#,##0\\ \"zł\"",
      "#,##0.00\\ \"zł\";\\-#,##0.00\\ \"zł\"",
      "#,##0.00\\ \"zł\";[Red]\\-#,##0.00\\ \"zł\"",
      "0%",
      "0.00%",
      "0.00E+00",
      "#\" \"?/?",
      "#\" \"?"
      "?/?"
      "?",
      "yyyy/mm/dd",
      "dd/mmm/yy",
      "dd/mmm",
      "mmm/yy",
      "h:mm\\ AM/PM",
      "h:mm:ss\\ AM/PM",
      "hh:mm",
      "hh:mm:ss",
      "yyyy/mm/dd\\ hh:mm",
      "d/m/yyyy;@",
      "dd\\.mm\\.yyyy",
      "0.000",
      "# ##0.00",
      "#,##0\\ _z_ł;[Red]\\-#,##0\\ _z_ł",
      "#,##0.00\\ _z_ł;\\-#,##0.00\\ _z_ł",
      "#,##0.00\\ _z_ł;[Red]\\-#,##0.00\\ _z_ł",
      "##0.0E+0",
      "mm:ss",
      "@",
      "_-* #,##0\\ \"zł\"_-;\\-* #,##0\\ \"zł\"_-;_-* \"-\"\\ \"zł\"_-;_-@_-",
      "_-* #,##0\\ _z_ł_-;\\-* #,##0\\ _z_ł_-;_-* \"-\"\\ _z_ł_-;_-@_-",
      "_-* #,##0.00\\ \"zł\"_-;\\-* #,##0.00\\ \"zł\"_-;_-* \"-\"??\\ \"zł\"_-;_-@_-",
      "_-* #,##0.00\\ _z_ł_-;\\-* #,##0.00\\ _z_ł_-;_-* \"-\"??\\ _z_ł_-;_-@_-",
  };
  // A comma lost between two literals would silently join two formats into one; the count catches
  // that.
  static_assert(std::size(formaty) == 37);
  for (const char* f : formaty) {
    // Converted before it is measured, since the length byte counts Windows-1250 bytes: "zł" takes
    // three bytes in UTF-8 but two here.
    const std::string tekst = core::fromUtf8(f, core::CodePage::Windows1250);
    p += rekord(0x001E, static_cast<char>(tekst.size()) + tekst);
  }
  r(0x0019, "00 00");
  r(0x0243, "00 00 F5 03 F0 FF 00 CE 00 00 00 00");
  for (int i = 0; i < 2; ++i) r(0x0243, "01 00 F5 F7 F0 FF 00 CE 00 00 00 00");
  for (int i = 0; i < 2; ++i) r(0x0243, "02 00 F5 F7 F0 FF 00 CE 00 00 00 00");
  for (int i = 0; i < 10; ++i) r(0x0243, "00 00 F5 F7 F0 FF 00 CE 00 00 00 00");
  r(0x0243, "00 00 01 00 00 00 00 CE 00 00 00 00");
  r(0x0243, "01 24 F5 FB F0 FF 00 CE 00 00 00 00");
  r(0x0243, "01 22 F5 FB F0 FF 00 CE 00 00 00 00");
  r(0x0243, "01 09 F5 FB F0 FF 00 CE 00 00 00 00");
  r(0x0243, "01 23 F5 FB F0 FF 00 CE 00 00 00 00");
  r(0x0243, "01 1A 01 04 00 00 00 CE 00 00 00 00");
  // Cells refer to these records by position, counted from 0 at the first 0x0243. This one is 21
  // and the next three are 22, 23 and 24 (hex 16, 17, 18), with formats 0.000, General and 0.00,
  // the numbers seen in the cell records tested below.
  r(0x0243, "00 18 01 04 00 00 00 CE 00 00 00 00");
  r(0x0243, "00 19 01 04 00 00 00 CE 00 00 00 00");
  r(0x0243, "00 00 01 04 00 00 00 CE 00 00 00 00");
  r(0x0243, "00 02 01 04 00 00 00 CE 00 00 00 00");
  r(0x0243, "00 20 01 04 00 00 00 CE 00 00 00 00");
  r(0x0293, "10 A0 03 FF");
  r(0x0055, "0A 00");
  r(0x007D, "00 00 00 00 49 0F 0F 00 00 00 79 20");
  r(0x0200, "00 00 06 00 00 00 06 00 00 00");
  return p;
}

// The closing record goes into the same stream, so it must land right after the 1583 bytes of the
// prologue: type 0x000A with no data, four bytes, 1587 in all.
TEST(Arkusz, NaglowekIKoniecBajtPoBajcie) {
  std::ostringstream plik;
  xlsNaglowek(plik);
  const std::string naglowek = plik.str();
  EXPECT_EQ(naglowek.size(), 1583u);
  EXPECT_EQ(naglowek, oczekiwanyNaglowek());
  xlsKoniec(plik);
  EXPECT_EQ(plik.str().size(), 1587u);
  EXPECT_EQ(plik.str().substr(1583), zHex("0A 00 00 00"));
}

// Callers count rows and columns from 1, the file from 0: row 2, column 3 is stored as 01 00 02
// 00. A text's record length is 8 plus its bytes, so 250 signs give 258, written 02 01. A column
// width is stored as 256 times the width plus 200: 7 gives 1992, written C8 07.
TEST(Arkusz, RekordyKomorekISzerokosci) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(std::ostream&)> zapis;
    std::string bajty;
  };
  const Przypadek przypadki[] = {
      {"pusty tekst", [](std::ostream& f) { xlsTekst(f, 1, 1, ""); },
       zHex("04 02 08 00 00 00 00 00 17 00 00 00")},
      {"polskie litery", [](std::ostream& f) { xlsTekst(f, 2, 3, "Łódź"); },
       zHex("04 02 0C 00 01 00 02 00 17 00 04 00 A3 F3 64 9F")},
      {"linia", [](std::ostream& f) { xlsZnakPowtorzony(f, 3, 1, "=", 250); },
       zHex("04 02 02 01 02 00 00 00 17 00 FA 00") + std::string(250, '=')},
      {"szerokość", [](std::ostream& f) { xlsSzerokoscKolumny(f, 3, 34, 7); },
       zHex("7D 00 0C 00 02 00 21 00 C8 07 0F 00 00 00 79 20")},
      {"kwota", [](std::ostream& f) { xlsLiczba(f, 1, 2, 1234.5, 2); },
       zHex("03 02 0E 00 00 00 01 00 18 00") + liczbaDouble(1234.5)},
      {"trzy miejsca", [](std::ostream& f) { xlsLiczba(f, 1, 2, 1234.5, 1); },
       zHex("03 02 0E 00 00 00 01 00 16 00") + liczbaDouble(1234.5)},
      {"styl ogólny", [](std::ostream& f) { xlsLiczba(f, 5, 5, -0.25, 0); },
       zHex("03 02 0E 00 04 00 04 00 17 00") + liczbaDouble(-0.25)},
      {"całkowita", [](std::ostream& f) { xlsLiczbaCalkowita(f, 10, 1, 17); },
       zHex("03 02 0E 00 09 00 00 00 17 00") + liczbaDouble(17.0)},
  };
  for (const auto& p : przypadki) {
    std::ostringstream plik;
    p.zapis(plik);
    EXPECT_EQ(plik.str(), p.bajty) << p.nazwa;
  }
  // Of 300 letters 255 are kept: 4 bytes of record head, 8 of position, style and text length,
  // then the text.
  std::ostringstream dlugi;
  xlsTekst(dlugi, 1, 1, std::string(300, 'x'));
  EXPECT_EQ(dlugi.str().size(), 4u + 8u + 255u);
}

// A stream only sets its error flags by default, so the writer itself has to turn a failed write
// into FileError, in the prologue and in a cell alike.
TEST(Arkusz, BladZapisuZglaszany) {
  std::ofstream zamkniety;  // never opened
  EXPECT_THROW(xlsNaglowek(zamkniety), core::FileError);
  EXPECT_THROW(xlsTekst(zamkniety, 1, 1, "a"), core::FileError);
}

// The month keeps its leading zero but the hour and minute do not, so 9:05 becomes 9-5. Spaces
// around the folder are dropped and a missing slash is added, except for an empty folder, where a
// slash would point at the root.
TEST(Arkusz, NazwaPliku) {
  const core::DateTime chwila(core::Date::fromYmd(2009, 3, 14), 9, 5);
  EXPECT_EQ(nazwaPlikuXls("/eksport/", "Szkolenia", chwila),
            "/eksport/Szkolenia_14-03-2009_9-5.xls");
  EXPECT_EQ(nazwaPlikuXls(" /eksport ", "Szkolenia", chwila),
            "/eksport/Szkolenia_14-03-2009_9-5.xls");
  EXPECT_EQ(
      nazwaPlikuXls("/x/", "Urlopy", core::DateTime(core::Date::fromYmd(2010, 12, 31), 23, 59)),
      "/x/Urlopy_31-12-2010_23-59.xls");
  EXPECT_EQ(nazwaPlikuXls("", "Urlopy", chwila), "Urlopy_14-03-2009_9-5.xls");
}

// The sheet read back by a reader we did not write.
TEST(Arkusz, OdczytPrzezXlrd) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  fixtures::TempFolder folder("tolmar-xls");
  const std::string sciezka = folder.file("Zrzut_1-1-2020_9-5.xls");
  {
    // Binary mode keeps 0A bytes from being widened to 0D 0A on Windows. The stream lives in its
    // own block so that it is flushed and closed before Python opens the file.
    std::ofstream plik(sciezka, std::ios::binary);
    xlsNaglowek(plik);
    xlsSzerokoscKolumny(plik, 1, 1, 30);
    xlsSzerokoscKolumny(plik, 2, 4, 12);
    xlsTekst(plik, 1, 1, "Zażółć gęślą jaźń");
    xlsTekst(plik, 1, 2, "ŻÓŁW, Łódź & \"Ś\"");
    xlsZnakPowtorzony(plik, 2, 1, "-", 10);
    xlsLiczba(plik, 3, 1, 1234.56, 2);
    xlsLiczba(plik, 3, 2, -0.125, 1);
    xlsLiczba(plik, 3, 3, 7.5, 0);
    xlsLiczbaCalkowita(plik, 3, 4, -42);
    // The largest 32-bit int, which a double holds exactly; the empty rows in between must not
    // shift it from 11,8.
    xlsLiczbaCalkowita(plik, 12, 9, 2147483647);
    xlsKoniec(plik);
  }
  // Prints each non-empty cell as row,column|type|value|format, then the column widths.
  // formatting_info is needed for the formats and widths, and writing UTF-8 bytes directly keeps
  // the console's encoding away from the Polish letters.
  const char* skrypt = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sh = book.sheet_by_index(0)
out = []
for r in range(sh.nrows):
    for c in range(sh.ncols):
        cell = sh.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            continue
        fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
        v = cell.value if cell.ctype == xlrd.XL_CELL_TEXT else repr(float(cell.value))
        out.append('%d,%d|%d|%s|%s' % (r, c, cell.ctype, v, fmt))
for c in sorted(sh.colinfo_map):
    out.append('col %d %d' % (c, sh.colinfo_map[c].width))
sys.stdout.buffer.write('\n'.join(out).encode('utf-8'))
)";
  int rc = 0;
  const std::string wynik = fixtures::runPython(skrypt, sciezka, rc);
  // Stops here when the script fails, showing its output instead of a long comparison with the
  // expected cells.
  ASSERT_EQ(rc, 0) << wynik;
  EXPECT_EQ(wynik,
            "0,0|1|Zażółć gęślą jaźń|General\n"
            "0,1|1|ŻÓŁW, Łódź & \"Ś\"|General\n"
            "1,0|1|----------|General\n"
            "2,0|2|1234.56|0.00\n"
            "2,1|2|-0.125|0.000\n"
            "2,2|2|7.5|General\n"
            "2,3|2|-42.0|General\n"
            "11,8|2|2147483647.0|General\n"
            "col 0 7880\n"
            "col 1 3272\n"
            "col 2 3272\n"
            "col 3 3272");
}

}  // namespace
