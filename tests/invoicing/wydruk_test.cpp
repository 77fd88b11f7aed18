// The invoice printouts as laid-out pages: the header spread by NAGLOWEK and the picture,
// rate rows closing up, the kinds' captions and marks, the co-financed balance.
#include <gtest/gtest.h>

#include <QImage>

#include "firma_faktur.h"
#include "invoicing/fF_dFakd.h"
#include "invoicing/fF_dFakt.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/faktura_tabele.h"
#include "invoicing/wydruk_faktury.h"
#include "platform/reports/page.h"
#include "platform/reports/report.h"

namespace faktury_test {
namespace {

// Each test starts with an open invoice that has a complete header but no lines. The tests add
// lines and overwrite single header fields, and the printouts read both from the shared tables,
// not from arguments.
class WydrukFaktury : public FirmaFaktur {
 protected:
  void SetUp() override {
    // The base set-up comes first because the tables behind BazyKsiega are used right after it.
    // TearDown undoes the steps in reverse order.
    FirmaFaktur::SetUp();
    BazyKsiega->bBazaBank.open();
    otworzFakture();
    ustawNaglowek({{"TypFaktury", "FAKTURA VAT"},
                   {"NrFaktury", "12"},
                   {"OpisNumeru", "/2012"},
                   {"Nazwa1", "Firma Handlowa"},
                   {"Nazwa2", "Jan Kowalski"},
                   {"Wystawiono", "12-05-2012"},
                   {"Sprzedano", "12-05-2012"},
                   {"FDoZaplaty", "Kwota do zapłaty :"},
                   {"OrygiKopia", "ORYGINAŁ"}});
  }
  void TearDown() override {
    zamknijFakture();
    BazyKsiega->bBazaBank.close();
    FirmaFaktur::TearDown();
  }
  // Writes the header picture into the test folder under the name the printout looks for. The
  // ASSERT leaves only this helper, so a failed save is recorded but the calling test goes on.
  void obrazNaglowka() {
    QImage obraz(720, 110, QImage::Format_RGB32);
    obraz.fill(Qt::gray);
    ASSERT_TRUE(obraz.save(QString::fromStdString(folder + "FAKTURA0.BMP"), "BMP"));
  }
  // Computes the totals into the header record and then lays out the invoice. The header has to be
  // in edit state while obliczFaktura fills it, and posted before przygotuj, so that the page
  // shows the current lines. Call it again after any change to the lines or header.
  rep::Document drukuj() {
    BazyFaktura->bFakNaglowek.edit();
    obliczFaktura();
    BazyFaktura->bFakNaglowek.post();
    TFaktura_Wydruk w;
    return w.przygotuj();
  }
  // The top of an element within the page's printable area.
  static double gora(const rep::Page& s, const std::string& nazwa) {
    // A missing element is recorded as a failure and gives -1, so the test carries on to its other
    // checks instead of dereferencing null.
    const rep::PageItem* e = s.itemNamed(nazwa);
    EXPECT_NE(e, nullptr) << nazwa;
    return e ? e->box.top - rep::mm(10) : -1;
  }
};

TEST_F(WydrukFaktury, NaglowekRozsuwanyCyfraIObrazem) {
  dodajPozycje("Farba", "10", "2", "23", "23%");
  ustawKonfig({{"NaFaktura1", "Sprzedawca sp. z o.o."},
               {"NaFaktura2", "ul. Długa 1"},
               {"NaFaktura3", "00-001 Warszawa"},
               {"NaFaktura4", "NIP 111"},
               {"NaFaktura5", "tel. 1"},
               {"NaFaktura6", "konto"}});
  obrazNaglowka();
  // The NAGLOWEK digit is added to the 15-pixel step between the seller's lines and also once
  // before the first. With "3" line i stands at 130 + 15i + 3(i + 1): the first at 133, the sixth
  // at 205 + 18 = 223.
  const struct {
    const char* cyfra;
    std::array<double, 6> gory;
  } przypadki[] = {{"0", {130, 145, 160, 175, 190, 205}}, {"3", {133, 151, 169, 187, 205, 223}}};
  for (const auto& p : przypadki) {
    ustawKonfig({{"Naglowek", p.cyfra}});
    BazyKsiega->bKonfig.refresh();
    const rep::Document d = drukuj();
    ASSERT_EQ(d.pageCount(), 1);
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(gora(d.pages[0], "NaFaktura" + std::to_string(i + 1)), p.gory[i], 0.01)
          << p.cyfra << " " << i;
  }
  // Without the picture everything of the title band stands 100 pixels higher.
  ustawKonfig({{"Naglowek", "0"}});
  BazyKsiega->bKonfig.refresh();
  // Removing the file between two prints is enough to change the layout, as the next print finds
  // no picture: the first line moves from 130 to 30.
  std::remove((folder + "FAKTURA0.BMP").c_str());
  const rep::Document bez = drukuj();
  EXPECT_NEAR(gora(bez.pages[0], "NaFaktura1"), 30, 0.01);
  EXPECT_NEAR(gora(bez.pages[0], "Tytul"), 40, 0.01);
  EXPECT_TRUE(bez.pages[0].hasText("FAKTURA VAT   12/2012"));
  EXPECT_TRUE(bez.pages[0].hasText("ORYGINAŁ"));
}

TEST_F(WydrukFaktury, WierszeStawekBezPrzerwIteksty) {
  // One taxed line and one exempt line, so only the first rate slot is in use. The exempt row has
  // to close up directly under it, 14 pixels lower (16, then 30), with no space left for the empty
  // slots.
  dodajPozycje("Usługa", "10", "2", "8", "8%", "5");
  dodajPozycje("Lek", "3", "2,5", "0", "ZW", "2,5");
  ustawKonfig({{"SymbolZW", "ZW"}, {"DzienCzyMc", "M"}});
  ustawNaglowek({{"DzienCzyMc", "M"}});
  const rep::Document d = drukuj();
  const rep::Page& s = d.pages.at(0);
  const double razem = gora(s, "RazemBrutto");
  EXPECT_NEAR(gora(s, "StawkaNetto0") - razem, 16, 0.01);
  EXPECT_NEAR(gora(s, "StawkaNetto1") - razem, 30, 0.01);
  EXPECT_EQ(s.itemNamed("StawkaSymbol0")->text, "8%");
  EXPECT_EQ(s.itemNamed("StawkaSymbol1")->text, "ZW");
  // Only two rate rows are printed, so a third must not exist at all, not even as an empty
  // element.
  EXPECT_EQ(s.itemNamed("StawkaNetto2"), nullptr);
  const auto ilosci = s.itemsNamed("PozIlosc");
  ASSERT_EQ(ilosci.size(), 2u);
  // A whole quantity prints without decimals, a fractional one with three.
  EXPECT_EQ(ilosci[0]->text, "2");
  EXPECT_EQ(ilosci[1]->text, "2,500");
  const auto rabaty = s.itemsNamed("PozRabat");
  EXPECT_EQ(rabaty[0]->text, "5%");
  EXPECT_EQ(rabaty[1]->text, "2,5%");
  // The "M" setting drops the day from the sale date, so 12-05-2012 prints as 05-2012.
  EXPECT_EQ(s.itemNamed("DataSprzedazy")->text, "05-2012");
  EXPECT_TRUE(s.hasText("Kwota do zapłaty :"));
  EXPECT_NE(s.itemNamed("PodstawaKorekty")->text.find("Kwota udzielonego rabatu wynosi: "),
            std::string::npos);
}

TEST_F(WydrukFaktury, RodzajeFaktur) {
  // The line with -1 is the state before the correction and the other the state after it. The same
  // two lines stay for all three kinds below; only TypFaktury changes.
  dodajPozycje("Towar", "100", "1", "23", "23%", "0", -1);
  dodajPozycje("Towar", "80", "1", "23", "23%");
  ustawNaglowek({{"TypFaktury", "FAKTURA VAT KORYGUJĄCA"}, {"DoFaktury", "7/2012"}});
  rep::Document d = drukuj();
  EXPECT_TRUE(d.pages[0].hasText("PRZED KOREKTĄ"));
  EXPECT_TRUE(d.pages[0].hasText("PO KOREKCIE"));
  EXPECT_TRUE(d.pages[0].hasText("Korekta dokumentu:"));

  ustawNaglowek({{"TypFaktury", "INVOICE"}});
  d = drukuj();
  EXPECT_TRUE(d.pages[0].hasText("Invoice date:"));
  // The lines total 98,40 - 123,00 zł: an amount to return, in English.
  EXPECT_TRUE(d.pages[0].hasText("Total refund :"));
  // The kind decides the captions, not the lines: an INVOICE shows no correction headings even
  // though a line with -1 is present.
  EXPECT_FALSE(d.pages[0].hasText("PO KOREKCIE"));

  ustawNaglowek({{"TypFaktury", "FAKTURA VAT MARŻA"}});
  d = drukuj();
  // A margin invoice shows gross amounts only, so the net column, the rate rows and the net total
  // are gone while the gross total stays.
  EXPECT_FALSE(d.pages[0].hasText("Wartość netto"));
  EXPECT_EQ(d.pages[0].itemNamed("StawkaNetto0"), nullptr);
  EXPECT_NE(d.pages[0].itemNamed("RazemBrutto"), nullptr);
  EXPECT_EQ(d.pages[0].itemNamed("RazemNetto"), nullptr);
}

// A duplicate stored as "X" and its date prints the word and the date at the mark's place, on
// both layouts; the other marks print as stored.
TEST_F(WydrukFaktury, DuplikatZDataDrukujeSlowo) {
  dodajPozycje("Farba", "10", "2", "23", "23%");
  obrazNaglowka();
  // Only "X" followed by a date is expanded. A bare "X" is the edge case: with no date to print it
  // stays as it is.
  const struct {
    const char* zapisany;
    const char* wydrukowany;
  } przypadki[] = {{"X15-01-2026", "DUPLIKAT z dnia 15-01-2026"},
                   {"DUPLIKAT", "DUPLIKAT"},
                   {"KOPIA", "KOPIA"},
                   {"X", "X"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zapisany);
    ustawNaglowek({{"OrygiKopia", p.zapisany}});
    const rep::Document d = drukuj();
    const rep::PageItem* znak = d.pages.at(0).itemNamed("OrygiKopia");
    ASSERT_NE(znak, nullptr);
    EXPECT_EQ(znak->text, p.wydrukowany);
    EXPECT_NEAR(znak->box.left - rep::mm(10), 408, 0.01);
    EXPECT_NEAR(gora(d.pages[0], "OrygiKopia"), 160, 0.01);
    // The stored form must not show up anywhere else on the page either.
    EXPECT_TRUE(d.pages[0].findTexts("X15").empty());
    TFaktura_Wydruk_Dofinansowanie dofinansowanie;
    // The second layout is prepared without another calculation, since drukuj has already posted
    // the header it reads.
    const rep::Document dd = dofinansowanie.przygotuj();
    ASSERT_NE(dd.pages.at(0).itemNamed("OrygiKopia"), nullptr);
    EXPECT_EQ(dd.pages[0].itemNamed("OrygiKopia")->text, p.wydrukowany);
  }
}

// A long item name wraps within its column, whole, and the rows after it move down; the
// co-financed layout does the same.
TEST_F(WydrukFaktury, DlugaNazwaTowaruZawijaSieWKolumnie) {
  const std::string nazwa =
      "Remont mieszkania (budownictwo mieszkaniowe objęte społecznym programem "
      "mieszkaniowym) wraz z materiałami";
  dodajPozycje(nazwa.c_str(), "1000", "1", "8", "8%");
  dodajPozycje("Farba", "10", "2", "23", "23%");
  // Shared by both layouts, which differ here only in the width of the name column. An ASSERT
  // inside leaves just the lambda, so the second layout is still checked when the first one fails.
  const auto sprawdz = [&](const rep::Document& d, double szerokosc) {
    const rep::Page& s = d.pages.at(0);
    const auto nazwy = s.itemsNamed("PozNazwa");
    const auto lp = s.itemsNamed("PozLp");
    ASSERT_EQ(nazwy.size(), 2u);
    ASSERT_EQ(lp.size(), 2u);
    ASSERT_GE(nazwy[0]->lines.size(), 3u);
    // Joining the printed lines with single spaces must give back the stored name. This proves
    // that the text breaks only at spaces and that nothing is cut off or repeated.
    std::string cala;
    for (const std::string& linia : nazwy[0]->lines) {
      EXPECT_LE(rep::textWidth(nazwy[0]->font, linia), szerokosc + 0.01) << linia;
      cala += (cala.empty() ? "" : " ") + linia;
    }
    EXPECT_EQ(cala, nazwa);
    EXPECT_EQ(nazwy[0]->lines.front(), "Remont mieszkania (budownictwo");
    // The second row starts under the whole name, its values on one line.
    EXPECT_GE(lp[1]->box.top, nazwy[0]->box.bottom());
    EXPECT_DOUBLE_EQ(nazwy[1]->box.top, lp[1]->box.top);
    EXPECT_EQ(nazwy[1]->lines, std::vector<std::string>{"Farba"});
    // The totals have to move down with the rows, or a long name would push the last line into
    // them.
    EXPECT_GE(s.itemNamed("RazemBrutto")->box.top, nazwy[1]->box.bottom());
  };
  sprawdz(drukuj(), 196);
  TFaktura_Wydruk_Dofinansowanie dofinansowanie;
  sprawdz(dofinansowanie.przygotuj(), 200);
}

// A correction that lowers the invoice (100 zł net at 23 % corrected to 80 zł: 98,40 - 123,00
// = -24,60 zł gross) prints what the buyer gets back, without a sign, in figures and words; a
// raising one keeps the amount to pay.
TEST_F(WydrukFaktury, KorektaZwrotuDrukujeKwoteDoZwrotu) {
  // wzor is the caption stored in the header and opis the one expected in print. A refund turns
  // "do zapłaty" into "do zwrotu" and "zapłacona" into "zwrócona". Both directions give the same
  // 24,60 zł, so only the caption tells them apart.
  const struct {
    const char* typ;
    const char* wzor;
    const char* przed;
    const char* po;
    const char* opis;
    const char* kwota;
    const char* slowa;
  } przypadki[] = {
      {"FAKTURA VAT KORYGUJĄCA", "Kwota do zapłaty :", "100", "80", "Kwota do zwrotu :", "24,60 zł",
       "dwadzieścia cztery złote sześćdziesiąt groszy"},
      {"FAKTURA VAT KORYGUJĄCA", "Kwota zapłacona :", "100", "80", "Kwota zwrócona :", "24,60 zł",
       "dwadzieścia cztery złote sześćdziesiąt groszy"},
      {"FAKTURA VAT KORYGUJĄCA", "Kwota do zapłaty :", "80", "100",
       "Kwota do zapłaty :", "24,60 zł", "dwadzieścia cztery złote sześćdziesiąt groszy"},
      {"INVOICE", "Kwota do zapłaty :", "100", "80", "Total refund :", "24,60 zł", "twenty"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.wzor) + " " + p.przed + " -> " + p.po);
    // Empties the invoice before each case; lines left from the previous one would be added to the
    // new total.
    BazyFaktura->bFakPozycje.first();
    while (!BazyFaktura->bFakPozycje.isEmpty()) BazyFaktura->bFakPozycje.remove();
    dodajPozycje("Towar", p.przed, "1", "23", "23%", "0", -1);
    dodajPozycje("Towar", p.po, "1", "23", "23%");
    ustawNaglowek({{"TypFaktury", p.typ}, {"DoFaktury", "7/2012"}, {"FDoZaplaty", p.wzor}});
    const rep::Document d = drukuj();
    const rep::Page& s = d.pages.at(0);
    EXPECT_EQ(s.itemNamed("DoZaplaty")->text, p.opis);
    EXPECT_EQ(s.itemNamed("KwotaDoZaplaty")->text, p.kwota);
    const std::string slowa = s.itemNamed("KwotaSlownie")->text;
    // rfind with position 0 can match only at the start, so this is a prefix test. It lets the
    // English case check just its first word.
    EXPECT_EQ(slowa.rfind(p.slowa, 0), 0u) << slowa;
  }
}

TEST_F(WydrukFaktury, DofinansowanieSaldo) {
  dodajPozycje("Turnus", "1500", "1", "8", "8%");
  ustawNaglowek(
      {{"KwNabywca", "1000"}, {"KwZaliczka", "200"}, {"OpNabywca", "500"}, {"OpZaliczka", "0"}});
  TFaktura_Wydruk_Dofinansowanie w;
  rep::Document d = w.przygotuj();
  // The balance is both shares less both advances, taken from the header: 1000 + 500 - 200 - 0 =
  // 1300.
  EXPECT_EQ(d.pages.at(0).itemNamed("Saldo")->text, "1 300,00 zł");
  EXPECT_NE(d.pages[0].itemNamed("KwotaKwZaliczka"), nullptr);
  // Now each advance equals its share, so the balance is zero. The paid captions appear, and the
  // balance and advance rows are left out instead of printing 0,00.
  ustawNaglowek({{"KwZaliczka", "1000"}, {"OpZaliczka", "500"}});
  // The same object prepares a second document, so przygotuj must start afresh and carry nothing
  // over from the first.
  d = w.przygotuj();
  EXPECT_TRUE(d.pages[0].hasText("Kwota zapłacona przez nabywcę :"));
  EXPECT_TRUE(d.pages[0].hasText("Kwota zapłacona przez opiekuna :"));
  EXPECT_EQ(d.pages[0].itemNamed("Saldo"), nullptr);
  EXPECT_EQ(d.pages[0].itemNamed("KwotaKwZaliczka"), nullptr);
}

}  // namespace
}  // namespace faktury_test
