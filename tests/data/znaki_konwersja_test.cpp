// Code pages of the outside files and search keys.
#include <gtest/gtest.h>

#include <fstream>

#include "data/znaki.h"
#include "fixtures/temp_folder.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"

namespace {

// The bytes a single-byte result stands for: its characters in Windows-1250, the five bytes
// that page leaves empty carried as U+0081 .. U+0098.
std::string bajty(const std::string& tekst) {
  std::string wynik;
  for (char32_t c : core::toU32(tekst)) {
    // ASCII goes out as it is. A character up to U+009F whose byte Windows-1250 leaves empty goes
    // out as that same byte: ł in CP852 is 0x88, is carried as U+0088 and becomes 0x88 again.
    if (c < 0x80 || (c <= 0x9F && core::decodeByte(static_cast<unsigned char>(c),
                                                   core::CodePage::Windows1250) == U'\uFFFD')) {
      wynik += static_cast<char>(c);
    } else {
      // A character the page cannot hold is recorded as a failure and the loop goes on, since an
      // ASSERT cannot be used in a function that returns a value.
      EXPECT_TRUE(core::canEncode(c, core::CodePage::Windows1250)) << static_cast<unsigned>(c);
      wynik += core::encodeChar(c, core::CodePage::Windows1250);
    }
  }
  return wynik;
}

// The letter table, transcribed: letter, Mazovia, ISO-8859-2 (0 unchanged), plain, 852.
struct Litera {
  const char* litera;
  // The rows of kLitery are filled by position, so the order of these fields must match the order
  // of the columns there.
  unsigned char w1250, mazovia, iso;
  char bez;
  unsigned char cp852;
};
const Litera kLitery[] = {
    {"ą", 0xB9, 0x86, 0xB1, 'a', 0xA5}, {"ć", 0xE6, 0x8D, 0, 'c', 0x86},
    {"ę", 0xEA, 0x91, 0, 'e', 0xA9},    {"ł", 0xB3, 0x92, 0, 'l', 0x88},
    {"ń", 0xF1, 0xA4, 0, 'n', 0xE4},    {"ó", 0xF3, 0xA2, 0, 'o', 0xA2},
    {"ś", 0x9C, 0x9E, 0xB6, 's', 0x98}, {"ż", 0xBF, 0xA7, 0, 'z', 0xBE},
    {"ź", 0x9F, 0xA6, 0xBC, 'z', 0xAB}, {"Ą", 0xA5, 0x8F, 0xA1, 'A', 0xA4},
    {"Ć", 0xC6, 0x95, 0, 'C', 0x8F},    {"Ę", 0xCA, 0x90, 0, 'E', 0xA8},
    {"Ł", 0xA3, 0x9C, 0, 'L', 0x9D},    {"Ń", 0xD1, 0xA5, 0, 'N', 0xE3},
    {"Ó", 0xD3, 0xA3, 0, 'O', 0xE0},    {"Ś", 0x8C, 0x98, 0xA6, 'S', 0x97},
    {"Ż", 0xAF, 0xA1, 0, 'Z', 0xBD},    {"Ź", 0x8F, 0xA0, 0xAC, 'Z', 0x8D},
};

std::string bajt(unsigned char b) {
  return std::string(1, static_cast<char>(b));
}

// Modes 2, 4, 5 and 6 lead from the letter to Mazovia, ISO-8859-2, plain ASCII and CP852. Modes 3
// and 7 take the results of 2 and 6 back to the letter, so each of those pairs must lose nothing.
TEST(KonwertujPolskieZnaki, TabelaLiterWKazdymTrybie) {
  for (const Litera& l : kLitery) {
    SCOPED_TRACE(l.litera);
    // Checks the table row and bajty() themselves first; if they disagreed, the comparisons below
    // would blame the conversion.
    ASSERT_EQ(bajty(l.litera), bajt(l.w1250));
    const std::string mazovia = konwertujPolskieZnaki(l.litera, 2);
    const std::string cp852 = konwertujPolskieZnaki(l.litera, 6);
    EXPECT_EQ(bajty(mazovia), bajt(l.mazovia));
    // A zero in the iso column means the Windows-1250 byte serves unchanged: ć stays 0xE6, while ą
    // moves from 0xB9 to 0xB1.
    EXPECT_EQ(bajty(konwertujPolskieZnaki(l.litera, 4)), bajt(l.iso ? l.iso : l.w1250));
    EXPECT_EQ(konwertujPolskieZnaki(l.litera, 5), std::string(1, l.bez));
    EXPECT_EQ(bajty(cp852), bajt(l.cp852));
    EXPECT_EQ(konwertujPolskieZnaki(mazovia, 3), l.litera);
    EXPECT_EQ(konwertujPolskieZnaki(cp852, 7), l.litera);
  }
}

// Compares whole sentences with an independent converter, so a mistake copied into both the letter
// table and the code would still show.
TEST(KonwertujPolskieZnaki, ZgodnieZIconv) {
  int rc = 0;
  fixtures::runCommand("iconv --version >/dev/null 2>&1", rc);
  if (rc != 0) GTEST_SKIP() << "iconv is not installed";
  std::string litery = "Zażółć gęślą jaźń, ZAŻÓŁĆ GĘŚLĄ JAŹŃ 0-9";
  // The stream written below is a temporary that closes at the end of its statement, so the text
  // is on disk before iconv reads the file.
  fixtures::TempFolder folder("tolmar-iconv");
  { std::ofstream(folder.file("litery.txt"), std::ios::binary) << litery; }
  struct Strona {
    const char* nazwa;
    int tryb;
  };
  for (const Strona s : {Strona{"CP852", 6}, Strona{"ISO-8859-2", 4}}) {
    const std::string wzor = fixtures::runCommand(
        "iconv -f UTF-8 -t " + std::string(s.nazwa) + " " + folder.file("litery.txt"), rc);
    ASSERT_EQ(rc, 0) << s.nazwa;
    EXPECT_EQ(bajty(konwertujPolskieZnaki(litery, s.tryb)), wzor) << s.nazwa;
  }
}

TEST(KonwertujPolskieZnaki, TrybyBezZmianIPuste) {
  EXPECT_EQ(konwertujPolskieZnaki("Łódź <&>", 0), "Łódź <&>");
  // An unknown mode, negative or too large included, gives an empty string and not the unchanged
  // text; mode 0 is the one that copies.
  for (int tryb : {1, 9, 10, 255, -1}) EXPECT_EQ(konwertujPolskieZnaki("Łódź", tryb), "") << tryb;
  // Only ź differs between Windows-1250 and ISO-8859-2 in this word.
  EXPECT_EQ(bajty(konwertujPolskieZnaki("Łódź", 4)),
            "\xA3\xF3"
            "d\xBC");
  // Characters outside the letter table are copied.
  EXPECT_EQ(konwertujPolskieZnaki("Café § 12", 2), "Café § 12");
  // Mode 2 cuts its result at 255 bytes, so 300 letters lose the last 45. Mode 8, tested below,
  // has no such limit.
  const std::string dlugi(300, 'a');
  EXPECT_EQ(konwertujPolskieZnaki(dlugi, 2).size(), 255u);
}

// Mode 8 returns UTF-8 with the five XML special characters escaped in one pass: the ampersand of
// a produced "&lt;" is not escaped again.
TEST(KonwertujPolskieZnaki, Utf8DlaXmlPelnyIZEscapowaniem) {
  struct Przypadek {
    const char* tekst;
    const char* wynik;
  };
  const Przypadek przypadki[] = {
      {"Łódź",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA"},
      {"A&B", "A&amp;B"},
      {"<Firma \"Ola\" & 'Syn'>", "&lt;Firma &quot;Ola&quot; &amp; &apos;Syn&apos;&gt;"},
      {"Müller Straße", "Müller Straße"},
      {"§ 5 ust. 2 – 10 °C „cytat” é €", "§ 5 ust. 2 – 10 °C „cytat” é €"},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(konwertujPolskieZnaki(p.tekst, 8), p.wynik) << p.tekst;

  // A broken byte becomes a replacement character, never a lone byte in the file.
  EXPECT_EQ(konwertujPolskieZnaki("a\xB3z", 8), "a\xEF\xBF\xBDz");
  // No cut: 300 letters of two bytes each come back whole.
  std::string dlugi;
  // Each ż takes two bytes, so the text is 600 bytes long, well past the 255 at which mode 2 cuts.
  for (int i = 0; i < 300; ++i) dlugi += "ż";
  EXPECT_EQ(konwertujPolskieZnaki(dlugi, 8), dlugi);
}

// A key keeps upper-case base letters, and digits when the first flag is set. Spaces and
// punctuation drop out, and so do foreign accented letters: "Ä é Š" leaves nothing, not "AES".
TEST(KluczSortowania, FormyKluczaIPorzadek) {
  struct Przypadek {
    const char* tekst;
    bool cyfry, dwuliterowy;
    const char* klucz;
  };
  const Przypadek przypadki[] = {
      {"Łódź 12", true, false, "LODZ12"},
      {"Łódź 12", false, false, "LODZ"},
      {"Łódź 12", false, true, "LlOoDZz"},
      {"Łódź 12", true, true, "LlOoDZz12"},
      {"żŻźŹ", false, true, "ZyZyZzZz"},
      {"ąćęłńóśżź", false, false, "ACELNOSZZ"},
      {"qvx-QVX.", false, false, "QVXQVX"},
      {"Ä é Š", true, false, ""},
      {"", true, true, ""},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(kluczSortowania(p.tekst, p.cyfry, p.dwuliterowy), p.klucz) << p.tekst;

  // The two-letter form sorts a Polish letter after its base letter and any letter after it,
  // and ż before ź.
  EXPECT_LT(kluczSortowania("az", false, true), kluczSortowania("ą", false, true));
  // The keys begin with Zy and Zz, so the second letter decides.
  EXPECT_LT(kluczSortowania("żaba", false, true), kluczSortowania("źrebię", false, true));
  // "zz" becomes "ZZ" and ż becomes "Zy"; a capital has a lower code than a small letter, which
  // puts the Polish letter after any plain pair.
  EXPECT_LT(kluczSortowania("zz", false, true), kluczSortowania("żaba", false, true));
  EXPECT_EQ(kluczSortowania(std::string(300, 'x'), false, false).size(), 255u);
}

// Both texts are compared as keys, so case, Polish marks, spaces and punctuation do not count. The
// characters must still be adjacent in the key: "12" is not found in A1B2. An empty search text
// matches everything here, even an empty text.
TEST(ZawieraTekst, KluczeZCyframiBezOgonkow) {
  struct Przypadek {
    const char* szukany;
    const char* tekst;
    bool wynik;
  };
  const Przypadek przypadki[] = {
      {"lodz", "Urząd w Łodzi", true}, {"ŁÓDŹ", "lodz", true},
      {"", "cokolwiek", true},         {"", "", true},
      {"abcd", "abc", false},  // longer than the text
      {"ul. 3", "ul 3 Maja", true},    {"xyz", "Urząd", false},
      {"12", "a1b2", false},           {"urzad", "U-R-Z-Ą-D", true},
      {"a - b", "abc", false},  // more characters than the text, although its key fits
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(zawieraTekst(p.szukany, p.tekst), p.wynik) << p.szukany << " / " << p.tekst;
}

}  // namespace
