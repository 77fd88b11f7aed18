// The VAT-UE and VAT-UEK e-declaration files line by line: name, header, subject, the filled
// positions of a statement and the "Było" / "Jest" pairs of a correction; the refusals and the
// file written with the company's tables, checked by xmllint.
#include <gtest/gtest.h>

#include "data/moduly.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "vat_declarations/firma_xml.h"
#include "vat_declarations/plik_vatue.h"

namespace plik_vatue_test {

namespace {

// Text input lets a test give an amount with a decimal comma, as "1234,5" in Odmowy, which the
// refusal there prints as 1234,50.
core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

// The shared starting point is a monthly statement, not a correction, of a taxpayer that is not a
// natural person. Tests overwrite single fields of it. The period depends on three fields that
// must agree: "M" goes with a filled D_MIESIAC and a blank D_KWARTAL, "K" with the reverse.
TInformacjaVatUE marzec2015() {
  TInformacjaVatUE d;
  d.ustawTekst("D_ROK", "2015");
  d.ustawTekst("D_MIESIAC", "03");
  d.ustawTekst("D_KWARTAL", " ");
  d.ustawTekst("DeklaVat7K", "M");
  d.ustawTekst("P_NIP", "526-000-12-46");
  d.ustawTekst("D_Nazwa1", "Firma Ąęś-2 sp.");
  d.ustawTekst("US_NazwaNr", "1471");
  d.ustawTekst("D_Rodzaj1", "X");
  return d;
}

// Builds the field names of one position from its code, so "D05" fills D05_Kraj, D05_NrNip,
// D05_Kwota and D05_Trans. In the expected XML a trans of "X" becomes 2 and an empty one becomes
// 1; the U positions have no such element.
void pozycja(TInformacjaVatUE& d, const char* p, const char* kraj, const char* nip,
             const char* kwota = nullptr, const char* trans = "") {
  const std::string s(p);
  d.ustawTekst(s + "_Kraj", kraj);
  d.ustawTekst(s + "_NrNip", nip);
  // A null amount leaves the field untouched, which is not the same as zero: the statement test
  // expects an empty P_Nc for the first and "0" in P_Uc for the second.
  if (kwota) d.ustawKwote(s + "_Kwota", zl(kwota));
  d.ustawTekst(s + "_Trans", trans);
}

// Splits the content at '\n' and strips the '\r', so "a\r\nb\r\n" gives "a" and "b" and the
// expected lists need no line ends. The checks are EXPECT because googletest allows ASSERT only in
// functions returning void.
std::vector<std::string> wiersze(const PlikXml& x) {
  std::vector<std::string> w = core::split(x.tresc(), '\n');
  // The last line must end with CRLF too, so the split leaves an empty piece at the end; it is
  // checked and then dropped.
  EXPECT_EQ(w.back(), "");
  w.pop_back();
  for (std::string& s : w) {
    EXPECT_EQ(s.back(), '\r') << s;
    s.pop_back();
  }
  return w;
}

// The lines between "<tns:PozycjeSzczegolowe>" and its closing tag.
std::vector<std::string> pozycje(const PlikXml& x) {
  const auto w = wiersze(x);
  auto a = std::find(w.begin(), w.end(), "<tns:PozycjeSzczegolowe>");
  auto b = std::find(w.begin(), w.end(), "</tns:PozycjeSzczegolowe>");
  EXPECT_NE(a, w.end());
  EXPECT_NE(b, w.end());
  // The range starts after the opening tag and stops before the closing one. When the two tags are
  // neighbours it is empty, which is how a statement without filled positions is recognised.
  return {a + 1, b};
}

// The file name joins the form, year, period, the NIP's digits and the shortened company name.
// Polish letters become plain capitals, while spaces, dots and hyphens disappear: "Firma Ąęś-2
// sp." gives FIRMAAES2SP.
TEST(PlikVatUE, NazwaPlikuIFolderBiura) {
  TInformacjaVatUE d = marzec2015();
  EXPECT_EQ(nazwaPlikuVatUE(d), "VATUE_2015_03_5260001246_FIRMAAES2SP.XML");
  EXPECT_EQ(podfolderBiuraVatUE(d), "VAT_2015_03");
  // In a quarterly correction the period part is the quarter, "2", without a leading zero. The
  // correction changes the file prefix to VATUEK but leaves the folder name alone. The long
  // company name is cut after 12 characters, to PRZEDSIEBIOR.
  d.ustawTekst("DeklaVat7K", "K");
  d.ustawTekst("D_MIESIAC", "  ");
  d.ustawTekst("D_KWARTAL", "2");
  d.ustawTekst("KorektaVAT", "X");
  d.ustawTekst("D_Nazwa1", "Przedsiębiorstwo Handlowe ŁÓDŹ");
  EXPECT_EQ(nazwaPlikuVatUE(d), "VATUEK_2015_2_5260001246_PRZEDSIEBIOR.XML");
  EXPECT_EQ(podfolderBiuraVatUE(d), "VAT_2015_2");
}

// Positions with gaps between them come out in order, the D ones as Grupa1, the N ones as Grupa2
// and the U ones as Grupa3. A position needs a two-character country and a VAT number to be
// written, so D06 and D07 must leave no trace.
TEST(PlikVatUE, InformacjaWierszPoWierszu) {
  TInformacjaVatUE d = marzec2015();
  pozycja(d, "D05", "DE", "811111111", "1500", "X");
  pozycja(d, "D06", "D", "811111111", "9");  // one-character country code
  pozycja(d, "D07", "FR", "", "9");          // no VAT number
  // A negative amount and the characters <, & and > in a VAT number must survive, the latter as
  // XML entities.
  pozycja(d, "D09", "AT", "U<1&2>", "-20");
  // A missing amount does not drop the position: country and number are enough, and P_Nc is
  // written empty.
  pozycja(d, "N01", "CZ", "12345678");  // no amount
  pozycja(d, "U66", "SK", "2020", "0");
  // No natural person is passed, so the company data in the last argument fills the subject.
  // PelnaNazwa comes from there and not from D_Nazwa1, which the expected lines do not contain.
  const PlikXml x = plikInformacjiVatUE(d, std::nullopt, {"Firma & <Syn>", "123456785"});
  // The whole file is compared as one list, so a missing, additional or moved line fails the test.
  // Period and office code must stay in this order inside Naglowek.
  EXPECT_EQ(wiersze(x),
            (std::vector<std::string>{
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                "<tns:Deklaracja "
                "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/"
                "DefinicjeTypy/\" xmlns:tns=\"http://crd.gov.pl/wzor/2013/06/18/1215/\">",
                "<tns:Naglowek>",
                "<tns:KodFormularza kodSystemowy=\"VAT-UE (3)\" "
                "wersjaSchemy=\"1-0E\">VAT-UE</tns:KodFormularza>",
                "<tns:WariantFormularza>3</tns:WariantFormularza>",
                "<tns:Rok>2015</tns:Rok>",
                "<tns:Miesiac>03</tns:Miesiac>",
                "<tns:CelZlozenia>1</tns:CelZlozenia>",
                "<tns:KodUrzedu>1471</tns:KodUrzedu>",
                "</tns:Naglowek>",
                "<tns:Podmiot1 rola=\"Podatnik\">",
                "<etd:OsobaNiefizyczna>",
                "<etd:NIP>5260001246</etd:NIP>",
                "<etd:PelnaNazwa>Firma &amp; &lt;Syn&gt;</etd:PelnaNazwa>",
                "<etd:REGON>123456785</etd:REGON>",
                "</etd:OsobaNiefizyczna>",
                "</tns:Podmiot1>",
                "<tns:PozycjeSzczegolowe>",
                "<tns:Grupa1>",
                "<tns:P_Da>DE</tns:P_Da>",
                "<tns:P_Db>811111111</tns:P_Db>",
                "<tns:P_Dc>1500</tns:P_Dc>",
                "<tns:P_Dd>2</tns:P_Dd>",
                "</tns:Grupa1>",
                "<tns:Grupa1>",
                "<tns:P_Da>AT</tns:P_Da>",
                "<tns:P_Db>U&lt;1&amp;2&gt;</tns:P_Db>",
                "<tns:P_Dc>-20</tns:P_Dc>",
                "<tns:P_Dd>1</tns:P_Dd>",
                "</tns:Grupa1>",
                "<tns:Grupa2>",
                "<tns:P_Na>CZ</tns:P_Na>",
                "<tns:P_Nb>12345678</tns:P_Nb>",
                "<tns:P_Nc></tns:P_Nc>",
                "<tns:P_Nd>1</tns:P_Nd>",
                "</tns:Grupa2>",
                "<tns:Grupa3>",
                "<tns:P_Ua>SK</tns:P_Ua>",
                "<tns:P_Ub>2020</tns:P_Ub>",
                "<tns:P_Uc>0</tns:P_Uc>",
                "</tns:Grupa3>",
                "</tns:PozycjeSzczegolowe>",
                "<tns:Pouczenie>Za podanie nieprawdy lub zatajenie prawdy grozi "
                "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.</tns:Pouczenie>",
                "</tns:Deklaracja>"}));
  // No filled position: an empty element.
  EXPECT_EQ(pozycje(plikInformacjiVatUE(marzec2015(), std::nullopt, {})),
            std::vector<std::string>{});
}

// In a correction the positions work in pairs: the odd number is "Było" and the even one "Jest".
// D01 with D02 therefore gives one Grupa1 holding P_DB elements followed by P_DJ elements.
TEST(PlikVatUE, KorektaKwartalnaOsobyFizycznej) {
  TInformacjaVatUE d = marzec2015();
  d.ustawTekst("KorektaVAT", "X");
  d.ustawTekst("DeklaVat7K", "K");
  d.ustawTekst("D_MIESIAC", "  ");
  d.ustawTekst("D_KWARTAL", "4");
  d.ustawTekst("D_Rodzaj1", " ");
  d.ustawTekst("D_Rodzaj2", "X");
  pozycja(d, "D01", "DE", "1", "100");
  pozycja(d, "D02", "DE", "1", "80", "X");
  pozycja(d, "D04", "FR", "2", "50");  // its "Było" is empty: a supply added
  pozycja(d, "N05", "AT", "3", "7");   // "Jest" empty: an acquisition removed
  pozycja(d, "N13", "AT", "4", "7");   // past the pairs
  // U11 and U12 form the last pair, the sixth, and must still be written, whereas N13 must not be.
  pozycja(d, "U11", "SK", "5", "1");
  pozycja(d, "U12", "SK", "5", "2");
  // With a natural person given, the company data may stay empty: the subject is then the
  // OsobaFizyczna block, without a REGON.
  const PlikXml x = plikInformacjiVatUE(
      d, PodatnikXml{"Jan & Syn", "Kowalski", core::Date::fromYmd(1970, 1, 2)}, {});
  const auto w = wiersze(x);
  // The correction has its own namespace, ending in 1214, where the statement uses 1215.
  EXPECT_EQ(w[1],
            "<tns:Deklaracja "
            "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/"
            "DefinicjeTypy/\" xmlns:tns=\"http://crd.gov.pl/wzor/2013/06/18/1214/\">");
  // The system code is spelled "VATUEK (3)" without a hyphen, although the element's text is
  // VAT-UEK. The statement's code, "VAT-UE (3)", does have one.
  EXPECT_EQ(w[3],
            "<tns:KodFormularza kodSystemowy=\"VATUEK (3)\" "
            "wersjaSchemy=\"1-0E\">VAT-UEK</tns:KodFormularza>");
  // Kwartal takes the place of Miesiac at index 6, so the later header lines keep their positions.
  EXPECT_EQ(w[6], "<tns:Kwartal>4</tns:Kwartal>");
  // The purpose stays 1 in a correction as well; the form code and namespace tell the two apart.
  EXPECT_EQ(w[7], "<tns:CelZlozenia>1</tns:CelZlozenia>");
  // Indexes 11 to 16 are the six lines of the person block, after ten lines up to the end of the
  // header and the Podmiot1 tag.
  EXPECT_EQ(std::vector<std::string>(w.begin() + 11, w.begin() + 17),
            (std::vector<std::string>{"<etd:OsobaFizyczna>", "<etd:NIP>5260001246</etd:NIP>",
                                      "<etd:ImiePierwsze>Jan &amp; Syn</etd:ImiePierwsze>",
                                      "<etd:Nazwisko>Kowalski</etd:Nazwisko>",
                                      "<etd:DataUrodzenia>1970-01-02</etd:DataUrodzenia>",
                                      "</etd:OsobaFizyczna>"}));
  // An empty side of a pair is left out entirely instead of being written as empty elements: the
  // FR group has just P_DJ lines and the AT group just P_NB lines.
  EXPECT_EQ(pozycje(x), (std::vector<std::string>{
                            "<tns:Grupa1>",
                            "<tns:P_DBa>DE</tns:P_DBa>",
                            "<tns:P_DBb>1</tns:P_DBb>",
                            "<tns:P_DBc>100</tns:P_DBc>",
                            "<tns:P_DBd>1</tns:P_DBd>",
                            "<tns:P_DJa>DE</tns:P_DJa>",
                            "<tns:P_DJb>1</tns:P_DJb>",
                            "<tns:P_DJc>80</tns:P_DJc>",
                            "<tns:P_DJd>2</tns:P_DJd>",
                            "</tns:Grupa1>",
                            "<tns:Grupa1>",
                            "<tns:P_DJa>FR</tns:P_DJa>",
                            "<tns:P_DJb>2</tns:P_DJb>",
                            "<tns:P_DJc>50</tns:P_DJc>",
                            "<tns:P_DJd>1</tns:P_DJd>",
                            "</tns:Grupa1>",
                            "<tns:Grupa2>",
                            "<tns:P_NBa>AT</tns:P_NBa>",
                            "<tns:P_NBb>3</tns:P_NBb>",
                            "<tns:P_NBc>7</tns:P_NBc>",
                            "<tns:P_NBd>1</tns:P_NBd>",
                            "</tns:Grupa2>",
                            "<tns:Grupa3>",
                            "<tns:P_UBa>SK</tns:P_UBa>",
                            "<tns:P_UBb>5</tns:P_UBb>",
                            "<tns:P_UBc>1</tns:P_UBc>",
                            "<tns:P_UJa>SK</tns:P_UJa>",
                            "<tns:P_UJb>5</tns:P_UJb>",
                            "<tns:P_UJc>2</tns:P_UJc>",
                            "</tns:Grupa3>",
                        }));
}

// A company whose files go to a temporary program folder.
struct FirmaXml : vat_xml_test::FirmaPlikowXml {
  // The company name carries & and <Syn> so that escaping is also tested on text that arrives
  // through the tables.
  FirmaXml() : FirmaPlikowXml("plik-vatue", "Handel & <Syn> sp. z o.o.") {}
};

// Two names meet here: the file name is built from the statement's D_Nazwa1, while PelnaNazwa
// holds the name given to the fixture.
TEST(PlikVatUE, ZapisZTabelamiFirmy) {
  FirmaXml f;
  TInformacjaVatUE d = marzec2015();
  pozycja(d, "D01", "DE", "811111111", "1500");
  pozycja(d, "N01", "FR", "A<B", "1");
  WynikPlikuXml w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
  // ASSERT stops the test here, because the later steps read the file at w.sciezka.
  ASSERT_TRUE(w.zapisano) << w.komunikat;
  const std::string folderXml = f.folder + "PlikiXML/";
  EXPECT_EQ(w.sciezka, folderXml + "VATUE_2015_03_5260001246_FIRMAAES2SP.XML");
  EXPECT_EQ(w.komunikat, "DEKLARACJA VAT-UE została zapisana w folderze :\n  " + folderXml +
                             "\npod nazwą :\n  VATUE_2015_03_5260001246_FIRMAAES2SP.XML");
  const std::string t = core::readFile(w.sciezka);
  EXPECT_NE(t.find("<etd:PelnaNazwa>Handel &amp; &lt;Syn&gt; sp. z o.o.</etd:PelnaNazwa>"),
            std::string::npos);

  // The shell lookup reports through the exit code whether xmllint exists. It comes last, so the
  // checks above have run even where the tool is absent and the test is skipped.
  int kod = 0;
  fixtures::runCommand("command -v xmllint", kod);
  if (kod != 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  // With --noout and no schema, xmllint checks that the file is well formed, not that it fits the
  // form's schema. The "A<B" VAT number would break it if written unescaped.
  fixtures::runCommand("xmllint --noout '" + w.sciezka + "' 2>&1", kod);
  EXPECT_EQ(kod, 0);
}

TEST(PlikVatUE, Odmowy) {
  FirmaXml f;
  TInformacjaVatUE d = marzec2015();
  // A single space counts as no office code, just as an unfilled field would.
  d.ustawTekst("US_NazwaNr", " ");
  WynikPlikuXml w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
  EXPECT_FALSE(w.zapisano);
  // The refusal says where the code is chosen and where it comes from.
  EXPECT_EQ(w.komunikat,
            "Kod urzędu skarbowego nie został wprowadzony.  Wprowadź ...\nWybierz urząd na "
            "pierwszej stronie deklaracji przyciskiem listy urzędów skarbowych (obok kodu "
            "urzędu); kod to \"Kod urzędu skarbowego dla potrzeb transmisji .XML "
            "(e-deklaracja)\" tego urzędu w  Tabela → \"Tabela urzędów skarbowych\".");

  // A typed fraction is refused by its position, and an older file stays as it was.
  d = marzec2015();
  const std::string plik = f.folder + "PlikiXML/" + nazwaPlikuVatUE(d);
  // This first save must succeed, since it creates the file whose survival is checked below.
  // Positions do not enter the file name, so the second attempt aims at the same path.
  ASSERT_TRUE(zapiszPlikVatUE(d, f.podatnik, f.dawca).zapisano);
  const std::string dawny = core::readFile(plik);
  pozycja(d, "U07", "DE", "1", "1234,5");
  w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
  EXPECT_FALSE(w.zapisano);
  EXPECT_EQ(w.komunikat,
            "Błąd przygotowania \"Deklaracji VAT-UE\"\nKwota pozycji U07 (1234,50) nie jest kwotą "
            "w pełnych złotych.  Popraw informację ...");
  // Comparing the content, not just the file's existence, shows that a refused save neither
  // truncates nor rewrites the earlier file.
  EXPECT_EQ(core::readFile(plik), dawny);

  // An unreadable owners' table gives no file without the owner's name.
  d = marzec2015();
  d.ustawTekst("KorektaVAT", "X");
  d.ustawTekst("D_Rodzaj1", "");
  d.ustawTekst("D_Rodzaj2", "X");
  // The owners' table is needed because D_Rodzaj2 marks a natural person. Plain text in place of
  // the table makes reading it fail.
  core::writeFile(f.folder + "PODATNIK.dBF", "uszkodzona");
  w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
  EXPECT_FALSE(w.zapisano);
  EXPECT_EQ(w.komunikat, "Błąd przygotowania \"Deklaracji VAT-UEK\"\nBłąd odczytu:  PODATNIK.dBF");
  // The correction's name starts with VATUEK, so the VATUE file saved earlier in this test cannot
  // be mistaken for it.
  EXPECT_FALSE(core::fileExists(f.folder + "PlikiXML/" + nazwaPlikuVatUE(d)));
}

// A natural person's statement and its correction name the owner as the VAT-7 file does: an
// owner row without first name, surname or birth date refuses the file with the VAT-7's words;
// the owner is found by the NIP's digits however either is written.
TEST(PlikVatUE, OsobaFizycznaJakWDeklaracjiVat7) {
  // The common ending of both refusals starts with a space because it continues the sentence after
  // the list of missing data.
  const std::string gdzie =
      " podatnika.\nWprowadź je w  Tabela → \"Informacje  o właścicielach firmy\" (właściciel o "
      "tym samym NIP co w deklaracji), a potem przygotuj plik ponownie.";
  for (bool korekta : {false, true}) {
    SCOPED_TRACE(korekta);
    // A new company for each pass matters: the first refusal expects no matching owner, and an
    // owner added in the previous pass would change its text.
    FirmaXml f;
    TInformacjaVatUE d = marzec2015();
    if (korekta) d.ustawTekst("KorektaVAT", "X");
    d.ustawTekst("D_Rodzaj1", "");
    d.ustawTekst("D_Rodzaj2", "X");
    // No owner has been added yet, so the message lists first name, surname and birth date
    // together.
    WynikPlikuXml w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
    EXPECT_FALSE(w.zapisano);
    EXPECT_EQ(w.komunikat, std::string(korekta ? kBladPlikuVatUEK : kBladPlikuVatUE) +
                               "\nDeklaracja podatnika będącego osobą fizyczną (NIP "
                               "526-000-12-46) nie ma imienia, nazwiska ani daty urodzenia" +
                               gdzie);
    EXPECT_FALSE(core::fileExists(f.folder + "PlikiXML/" + nazwaPlikuVatUE(d)));
    // The owner's NIP typed without hyphens is the same NIP; its missing birth date is named.
    f.wlasciciel("5260001246", {});
    w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
    EXPECT_EQ(w.komunikat, std::string(korekta ? kBladPlikuVatUEK : kBladPlikuVatUE) +
                               "\nDeklaracja podatnika będącego osobą fizyczną (NIP "
                               "526-000-12-46) nie ma daty urodzenia" +
                               gdzie);
    // Completes the same owner row: first() is relied on to land on it, and post() stores the date
    // before the table is closed and the save is tried again.
    f.podatnik.open();
    f.podatnik.first();
    f.podatnik.edit();
    f.podatnik.fieldByName("P_URODZINY").setAsDate(core::Date::fromYmd(1970, 1, 2));
    f.podatnik.post();
    f.podatnik.close();
    w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
    ASSERT_TRUE(w.zapisano) << w.komunikat;
    // The CRLFs inside the searched text require the four elements to follow one another directly,
    // in this order.
    EXPECT_NE(core::readFile(w.sciezka).find(
                  "<etd:NIP>5260001246</etd:NIP>\r\n<etd:ImiePierwsze>Jan</etd:ImiePierwsze>"
                  "\r\n<etd:Nazwisko>Kowalski</etd:Nazwisko>\r\n<etd:DataUrodzenia>1970-"
                  "01-02</etd:DataUrodzenia>"),
              std::string::npos);
  }
}

// VAT-UE (3) serves the statements up to December 2016 and the fourth quarter of 2016; from
// January 2017 VAT-UE (4) applies, so a later period is refused before anything is read.
TEST(PlikVatUE, OkresyWariantu) {
  // The cases sit on both sides of the limit: December and the fourth quarter of 2016 are
  // accepted, January and the first quarter of 2017 are not. A row fills either the month or the
  // quarter and leaves the other blank.
  const struct {
    const char* rok;
    const char* miesiac;
    const char* kwartal;
    bool zapisany;
  } przypadki[] = {{"2014", "01", " ", true},  {"2016", "12", " ", true},
                   {"2016", "  ", "4", true},  {"2017", "01", " ", false},
                   {"2017", "  ", "1", false}, {"2020", "06", " ", false}};
  for (const auto& p : przypadki) {
    for (bool korekta : {false, true}) {
      SCOPED_TRACE(std::string(p.rok) + p.miesiac + p.kwartal + (korekta ? " K" : ""));
      FirmaXml f;
      TInformacjaVatUE d = marzec2015();
      if (korekta) d.ustawTekst("KorektaVAT", "X");
      d.ustawTekst("D_ROK", p.rok);
      d.ustawTekst("D_MIESIAC", p.miesiac);
      d.ustawTekst("D_KWARTAL", p.kwartal);
      // The period kind follows from the quarter: a " " gives "M", while "4" gives "K".
      d.ustawTekst("DeklaVat7K", std::string(p.kwartal) == " " ? "M" : "K");
      const WynikPlikuXml w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
      EXPECT_EQ(w.zapisano, p.zapisany) << w.komunikat;
      if (!p.zapisany) {
        // Statement and correction share this text, which has no "Błąd przygotowania" heading,
        // unlike the refusals over amounts or owners.
        EXPECT_EQ(w.komunikat,
                  "Plik XML informacji VAT-UE (3) / VAT-UEK (3) służy okresom do grudnia 2016 "
                  "roku (informacja kwartalna: do IV kwartału 2016 roku).\nInformacji (ani jej "
                  "korekty) za późniejszy okres nie można przygotować w postaci pliku XML.");
        EXPECT_FALSE(core::fileExists(f.folder + "PlikiXML/" + nazwaPlikuVatUE(d)));
      }
    }
  }
}

// A partnership whose payer record is empty files its VAT-UE with the full name of the
// statement's header and without REGON; without any full name the file is refused.
TEST(PlikVatUE, FirmaBezDanychPlatnikaNazwaZNaglowka) {
  // The empty fixture name below stands for the empty payer record, so the two passes differ only
  // in whether the header can supply a name.
  for (const char* nazwa : {"Handel Nowak sp. j.", ""}) {
    SCOPED_TRACE(nazwa);
    vat_xml_test::FirmaPlikowXml f("plik-vatue-bez-platnika", "");
    TInformacjaVatUE d = marzec2015();
    d.ustawTekst("D_Nazwa1", nazwa);
    const WynikPlikuXml w = zapiszPlikVatUE(d, f.podatnik, f.dawca);
    // The expected result follows from the name itself: saved when it has at least one character,
    // refused when it is empty.
    EXPECT_EQ(w.zapisano, *nazwa != '\0') << w.komunikat;
    if (!w.zapisano) {
      EXPECT_NE(w.komunikat.find("nie ma pełnej nazwy podatnika"), std::string::npos);
      // A refused save leaves nothing to read, so the content checks apply to the named company
      // alone.
      continue;
    }
    const std::string t = core::readFile(w.sciezka);
    EXPECT_NE(t.find("<etd:PelnaNazwa>Handel Nowak sp. j.</etd:PelnaNazwa>"), std::string::npos);
    // Without a REGON the element is omitted altogether, not written empty.
    EXPECT_EQ(t.find("REGON"), std::string::npos);
  }
}

}  // namespace

}  // namespace plik_vatue_test
