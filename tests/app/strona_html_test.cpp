/*
 * Tests the HTML page about a company's result for a month. daneStronyHtml gathers the heading,
 * the VAT pair and the PIT-5 pairs from three tables, and zapiszStroneHtml writes them to a file.
 * The fixture creates the tables in a temporary folder, the tests add declarations with vat and
 * pit5, and strona runs both steps for March 2016 and returns the raw bytes. These are compared
 * with a page put together by hand, so encoding, escaping and padding all count, while other tests
 * look at the gathered data alone.
 */
#include "app/strona_html.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"

namespace {

// Ends inside the size attribute, so each use has to go on with the digit and the closing quote.
const std::string kF = "<font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"";

// The page as a browser receives it: ISO-8859-2 bytes written out by hand ("\xB1" is "ą",
// "\xB6" "ś", "\xB3" "ł"), each line ended by CR LF; the header lines keep the blanks that
// fill their 40-character fields.
std::string oczekiwanaStrona(const std::string& pit5) {
  // Only the PIT-5 rows come from the caller. The month, the amount 1 234,50 and the date
  // 05-04-2016 are fixed in this text and have to agree with strona and with the VAT row that the
  // test adds.
  const std::string m = "MARZEC 2016";
  // A literal is broken after a byte such as \xB1 when the next letter is a hex digit, because the
  // compiler would read "\xB1c" as one longer escape. The padding counts characters before
  // escaping: the firm's name has 18, so 22 blanks follow, though its escaped form is longer.
  return std::string("<HTML>\r\n<HEAD>\r\n") +
         "<META HTTP-EQUIV=\"content-type\" content=\"text/html; charset=ISO8859-2\">\r\n"
         "<TITLE> Informacja o wyniku finansowym za miesi\xB1"
         "c " +
         m +
         " </TITLE>\r\n"
         "</HEAD>\r\n<BODY bgcolor=\"FFFAE4\" text=\"#00005F\">\r\n"
         "<TABLE width=\"760\" border=\"2\" cellspacing=\"0\" cellpadding=\"0\" "
         "align=\"center\">\r\n"
         "<TR><TD><blockquote>\r\n"
         "<DIV align=\"right\">" +
         kF +
         "3\" color=\"#939393\"><i><b><BR>"
         "Firma &quot;A&amp;B&quot; &lt;s.c.&gt;" +
         std::string(22, ' ') + "<BR>ul. \xA6l\xB1ska 1" + std::string(28, ' ') + "<BR>" +
         std::string(40, ' ') + "<BR>O&#39;Neil" + std::string(34, ' ') +
         "</b></i></font></DIV>\r\n"
         "</blockquote></TD></TR>\r\n"
         "<TR bgcolor=\"DFE3E9\"><TD height=\"40\" valign=\"middle\">\r\n"
         "<DIV align=\"center\">" +
         kF +
         "4\" color=\"#939393\"><i><b> Informacja o wyniku "
         "finansowym za miesi\xB1"
         "c " +
         m +
         ". </b></i></font></DIV>\r\n"
         "</TD></TR>\r\n"
         "<TR><TD><TABLE width=\"740\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
         "align=\"center\">\r\n"
         "<TR><TD width=\"500\"><blockquote><DIV align=\"left\">" +
         kF +
         "3\" color=\"#939393\"><i><b><BR>Deklaracja rozliczeniowa Vat-7</b></i></font></DIV>"
         "</blockquote></TD><TD></TD></TR>\r\n"
         "<TR><TD width=\"500\"><blockquote><DIV align=\"right\">" +
         kF +
         "3\" color=\"#939393\"><i><b>kwota podlegaj\xB1"
         "ca wp\xB3"
         "acie do urz\xEA"
         "du "
         "skarbowego</b></i></font></DIV></blockquote></TD>\r\n"
         "<TD width=\"240\"><blockquote><DIV align=\"right\">" +
         kF +
         "3\" color=\"green\"><b>1 234,50 z\xB3</b></font></DIV></blockquote></TD></TR>\r\n"
         "</TABLE></TD></TR>\r\n"
         "<TR><TD><TABLE width=\"740\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
         "align=\"center\" frame=\"void\">\r\n"
         "<TR><TD width=\"500\"><blockquote><DIV align=\"left\">" +
         kF +
         "3\" color=\"#939393\"><i><b><BR>Deklaracja podatkowa Pit-5</b></i></font></DIV>"
         "</blockquote></TD><TD></TD></TR>\r\n" +
         pit5 +
         "</TABLE></TD></TR>\r\n"
         "<TR bgcolor=\"DFE3E9\"><TD height=\"20\" valign=\"middle\">\r\n"
         "<DIV align=\"center\">" +
         kF +
         "2\" color=\"#939393\"><i>Stan aktualny na dzie\xF1"
         " : 05-04-2016.</i></font></DIV>\r\n"
         "</TD></TR>\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n";
}

// Builds one row with a name cell and an amount cell. Both texts go in unchanged, so the caller
// passes them already escaped and in ISO-8859-2.
std::string paraPit5(const std::string& kto, const std::string& kwota) {
  return "<TR><TD width=\"500\"><blockquote><DIV align=\"right\">" + kF +
         "3\" color=\"#939393\"><i><b>" + kto + "</b></i></font></DIV></blockquote></TD>\r\n" +
         "<TD width=\"240\"><blockquote><DIV align=\"right\">" + kF + "3\" color=\"green\"><b>" +
         kwota + " z\xB3</b></font></DIV></blockquote></TD></TR>\r\n";
}

class StronaHtml : public testing::Test {
 protected:
  void SetUp() override {
    katalog = folder.path() + "/";
    bKonfig.setFolder(katalog);
    bKonfig.setTableName("KONFIG.dBF");
    utworzKonfig(bKonfig, true);
    bKonfig.setTableName("KONFIG.dBF");
    {
      OtwartaTabela k(bKonfig);
      bKonfig.edit();
      // The four lines cover the characters that HTML escapes, Polish letters that need recoding,
      // an empty line that still fills its 40 characters, and an apostrophe.
      bKonfig.fieldByName("NaDokKpKw1").setAsString("Firma \"A&B\" <s.c.>");
      bKonfig.fieldByName("NaDokKpKw2").setAsString("ul. Śląska 1");
      bKonfig.fieldByName("NaDokKpKw3").setAsString("");
      bKonfig.fieldByName("NaDokKpKw4").setAsString("O'Neil");
      k.zapisz();
    }
    // Both declaration tables start without rows, so a test sees only what it adds.
    utworzDekVat7(bDekVat7, katalog, "DEKVAT7.dBF");
    utworzDekPit5(bDekPit5, katalog, "DEKPIT5.dBF");
  }
  // A monthly row, or with `kwartal` a quarterly one; the excess of box 54 is `de5` + `de6`.
  void vat(const char* rok, const char* mies, int de4, int de5, int de6 = 0,
           const char* kwartal = nullptr) {
    OtwartaTabela t(bDekVat7);
    bDekVat7.append();
    bDekVat7.fieldByName("D_ROK").setAsString(rok);
    bDekVat7.fieldByName("D_MIESIAC").setAsString(mies);
    // Without a quarter these two fields stay as the append left them, which marks the row as
    // monthly.
    if (kwartal) {
      bDekVat7.fieldByName("DeklaVat7K").setAsString("K");
      bDekVat7.fieldByName("D_KWARTAL").setAsString(kwartal);
    }
    // The arguments are in hundredths of a zloty and the raw currency value in ten-thousandths,
    // hence the factor of 100: 123450 becomes 12345000, shown as 1 234,50. The LL suffix makes the
    // product 64-bit, where an int would overflow above 21474836.
    bDekVat7.fieldByName("DE4_Vat").setAsCurrency(core::Currency::fromRaw(de4 * 100LL));
    bDekVat7.fieldByName("DE5_Vat").setAsCurrency(core::Currency::fromRaw(de5 * 100LL));
    bDekVat7.fieldByName("DE6_Vat").setAsCurrency(core::Currency::fromRaw(de6 * 100LL));
    bDekVat7.fieldByName("DE7_Vat").setAsCurrency(core::Currency::fromRaw((de5 + de6) * 100LL));
    t.zapisz();
  }
  // The advance is in hundredths, so 5050 is shown as 50,50. No year is written, so the month
  // alone decides whether a row belongs on the page.
  void pit5(const char* mies, const char* nazwisko, const char* imie, int zaliczka) {
    OtwartaTabela t(bDekPit5);
    bDekPit5.append();
    bDekPit5.fieldByName("D_MIESIAC").setAsString(mies);
    bDekPit5.fieldByName("P_Nazwis").setAsString(nazwisko);
    bDekPit5.fieldByName("P_Imie1").setAsString(imie);
    bDekPit5.fieldByName("DJ4ZalMies").setAsCurrency(core::Currency::fromRaw(zaliczka * 100LL));
    t.zapisz();
  }
  // Reads the tables as they are at the moment of the call, so rows have to be added before it.
  // The file name is the same on each call, which lets a test put something at that path first or
  // check that a second run replaces the page.
  std::string strona() {
    const std::string plik = katalog + "infoHtml.htm";
    zapiszStroneHtml(daneStronyHtml(bKonfig, bDekVat7, bDekPit5, core::Period::month(2016, 3),
                                    core::Date::fromYmd(2016, 4, 5)),
                     plik);
    return core::readFile(plik);
  }

  fixtures::TempFolder folder;
  std::string katalog;
  db::Table bKonfig{"bKonfig"}, bDekVat7{"bDekVat7"}, bDekPit5{"bDekPit5"};
};

// The page's name in the company folder is a link to the program folder's password table: the
// page takes the link's place, the password table stays as it was.
TEST_F(StronaHtml, DowiazaniePodNazwaStronyNieJestZapisywane) {
  const std::string hasla = folder.subfolder("program") + "/hasla.dbf";
  core::writeFile(hasla, "hasła biura");
  // The link has to be in place before strona runs, since it stands for what the writer finds at
  // the path.
  std::filesystem::create_symlink(hasla, katalog + "infoHtml.htm");
  // The password text contains no "<", so finding one shows that a page was read back and not the
  // link's target.
  EXPECT_NE(strona().find("<"), std::string::npos);
  EXPECT_EQ(core::readFile(hasla), "hasła biura");
  EXPECT_FALSE(std::filesystem::is_symlink(katalog + "infoHtml.htm"));
}

TEST_F(StronaHtml, ZapisujeStroneBajtPoBajcie) {
  vat("2016", "02", 999900, 0);  // another month
  vat("2016", "03", 0, 500);     // overwritten by the later row of the month
  vat("2016", "03", 123450, 0);
  // The blanks around the surname are dropped and the first name follows it. The pairs keep the
  // order of entry, with Żak before Kowalski, and the February row is left out.
  pit5("03", "  Żak ", "Łucja", 10000);
  pit5("02", "Nowak", "Jan", 20000);
  pit5("03", "Kowalski", "<Jan>", 5050);
  EXPECT_EQ(strona(), oczekiwanaStrona(paraPit5("\xAF"
                                                "ak \xA3ucja",
                                                "100,00") +
                                       paraPit5("Kowalski &lt;Jan&gt;", "50,50")));
  // A second run overwrites the file.
  EXPECT_EQ(strona(), oczekiwanaStrona(paraPit5("\xAF"
                                                "ak \xA3ucja",
                                                "100,00") +
                                       paraPit5("Kowalski &lt;Jan&gt;", "50,50")));
}

TEST_F(StronaHtml, BezDeklaracjiBrakDanych) {
  // Gathered before any declaration is added, to be set against the same call after a row of
  // zeros.
  const DaneStronyHtml d = daneStronyHtml(bKonfig, bDekVat7, bDekPit5, core::Period::month(2016, 3),
                                          core::Date::fromYmd(2016, 4, 5));
  EXPECT_EQ(d.vat.first, "brak danych");
  EXPECT_EQ(d.vat.second, "0,00 zł");
  EXPECT_TRUE(d.pit5.empty());
  // A declaration of zeros is not the same as none: the amount stays 0,00 zł, but the label
  // changes from "brak danych" to the one for an excess, as there is nothing to pay.
  vat("2016", "03", 0, 0);
  const DaneStronyHtml z = daneStronyHtml(bKonfig, bDekVat7, bDekPit5, core::Period::month(2016, 3),
                                          core::Date::fromYmd(2016, 4, 5));
  EXPECT_EQ(z.vat.first, "nadwyżka podatku naliczonego nad należnym, do zwrotu :");
  EXPECT_EQ(z.vat.second, "0,00 zł");
}

// The VAT pair of March 2016 reads the declaration's boxes 52 and 54 (the excess with the
// refund for cash registers), of a monthly row or of the first quarter's VAT-7K.
TEST_F(StronaHtml, ParaVatZPozycji52I54) {
  // The label is only a fragment to be found in the full text, while the amount must match
  // exactly. Quarterly cases leave the month blank, so only the quarter can tie them to March: "1"
  // is found and "2" gives "brak danych".
  const struct {
    const char* opis;
    const char* mies;
    int de4, de5, de6;
    const char* kwartal;
    const char* etykieta;
    const char* kwota;
  } przypadki[] = {
      {"excess with the cash registers", "03", 0, 30000, 20000, nullptr, "nadwyżka", "500,00 zł"},
      {"cash registers alone", "03", 0, 0, 50000, nullptr, "nadwyżka", "500,00 zł"},
      {"VAT-7K of the quarter", "  ", 123450, 0, 0, "1", "wpłacie", "1 234,50 zł"},
      {"VAT-7K excess", "  ", 0, 7000, 0, "1", "nadwyżka", "70,00 zł"},
      {"VAT-7K of another quarter", "  ", 123450, 0, 0, "2", "brak danych", "0,00 zł"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    {
      // Rows of earlier cases would otherwise remain, and the last case, which expects no data,
      // would find the March rows of the first two. The block ends the holder's life before vat
      // opens the same table again.
      OtwartaTabela t(bDekVat7);
      bDekVat7.emptyTable();
    }
    vat("2016", p.mies, p.de4, p.de5, p.de6, p.kwartal);
    const DaneStronyHtml d = daneStronyHtml(
        bKonfig, bDekVat7, bDekPit5, core::Period::month(2016, 3), core::Date::fromYmd(2016, 4, 5));
    EXPECT_NE(d.vat.first.find(p.etykieta), std::string::npos) << d.vat.first;
    EXPECT_EQ(d.vat.second, p.kwota);
  }
}

}  // namespace
