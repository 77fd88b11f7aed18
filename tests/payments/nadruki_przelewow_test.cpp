// The overprints of the transfer forms read from their laid-out pages: every item at its
// offset shifted by the margins set, twice (the second slip 398 units lower), values spread
// over their boxes and cut where the form ends.
#include <gtest/gtest.h>

#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "payments/pP_dBudz.h"
#include "payments/pP_dKont.h"
#include "payments/pP_dZus.h"
#include "platform/reports/printout.h"

namespace {

// Puts transfer orders in a payments table of its own for a form to print. The form is given the
// table itself and the tests move no cursor in between, so the record posted last is the one laid
// out. The folder is declared before the table and so outlives it, as members are destroyed in
// reverse order.
struct Polecenia {
  fixtures::TempFolder katalog{"nadruki"};
  db::Table prz{"bPrzelewy"};
  Polecenia() {
    prz.setFolder(katalog.path() + "/");
    utworzDokumentyPlatnosci(prz, "PRZ2007.dBF");
    prz.open();
  }
  // Values go in as text, amounts with a decimal comma ("1234,56"). The date is the same for each
  // order, and the tests expect it printed as "09-03-2007".
  void polecenie(std::initializer_list<std::pair<const char*, std::string>> pola) {
    prz.append();
    for (const auto& [pole, wartosc] : pola) prz.fieldByName(pole).setAsString(wartosc);
    prz.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2007, 3, 9));
    prz.post();
  }
};

// Gives the first item of that name, or null when the page has none; the tests use the null to
// prove that a box was left out. The pointer leads into the page, so the Document has to be kept
// while it is read.
const rep::PageItem* element(const rep::Page& s, const std::string& nazwa) {
  const auto w = s.itemsNamed(nazwa);
  return w.empty() ? nullptr : w.front();
}

// The margins have to be applied before prepare(), which lays the pages out.
rep::Document rozloz(rep::Report& r, long long lewy, long long gorny) {
  rep::UserPrintSettings u;
  u.marginLeft = lewy;
  u.marginTop = gorny;
  rep::applySettings(r, u);
  return r.prepare();
}

// x and y are offsets on the first slip with both margins at zero; the text is the same on both
// slips.
struct Pozycja {
  const char* nazwa;
  double x, y;
  const char* tekst;
};

// l and t are the shift expected, which is not always the margin set. With t = 25, "Data" at y =
// 610 has to lie at 635 and "Data_2" at 25 + 610 + 398 = 1033. A missing item ends only this
// helper, not the test that called it.
void sprawdz(const rep::Page& s, const std::vector<Pozycja>& pozycje, double l, double t) {
  for (const Pozycja& p : pozycje) {
    for (int odcinek = 0; odcinek < 2; ++odcinek) {
      const std::string nazwa = std::string(p.nazwa) + (odcinek ? "_2" : "");
      const rep::PageItem* e = element(s, nazwa);
      ASSERT_NE(e, nullptr) << nazwa;
      EXPECT_DOUBLE_EQ(e->box.left, l + p.x) << nazwa;
      EXPECT_DOUBLE_EQ(e->box.top, t + p.y + 398 * odcinek) << nazwa;
      EXPECT_EQ(e->text, p.tekst) << nazwa;
    }
  }
}

TEST(NadrukPrzelewu, KontrahentNaDwochOdcinkachPrzyMarginesach) {
  Polecenia p;
  // Three runs of 40 letters fill three fields, while a line of the form takes 60, so the text of
  // a line shows where it was cut.
  const std::string tytul = std::string(40, 'a') + std::string(40, 'b') + std::string(40, 'c');
  p.polecenie({{"REJESTR_SZ", "P"},
               {"NAZWA1", "Hurtownia Łódź"},
               {"NAZWA2", "s.c."},
               {"KODPOCZ", "90-001"},
               {"ADRES2", "Łódź"},
               {"ADRES1", "Piotrkowska 1"},
               {"KONTO_2", "6"},
               {"KONTO_8", "10901362"},
               {"KONTO", "0000 0001 0123 4567"},
               {"KONTO0", "12"},
               {"KONTO1", "1050144"},
               {"KONTO2", "1000 0022"},
               {"DLUZNIK1", "Żółw"},
               {"DLUZNIK2", "Sp. z o.o."},
               {"DLUZNIK3", "ul. Długa 5"},
               {"DLUZNIK4", "Kraków"},
               {"ZDARZENIE1", tytul.substr(0, 40)},
               {"ZDARZENIE2", tytul.substr(40, 40)},
               {"ZDARZENIE3", tytul.substr(80, 40)},
               {"ZDARZENIE4", "poza polem"},
               {"ZAPLATA0", "1234,56"}});
  // The sort-code boxes stand 18 units apart: the first at 266, the eighth at 266 + 7 * 18 = 392.
  // KONTO1 has only seven digits here, so the box at 374 is the payer's last.
  const std::vector<Pozycja> pozycje = {
      {"OdbiorcaNazwa", 227, 318, "Hurtownia Łódź s.c."},
      {"OdbiorcaAdres", 227, 350, "90-001 Łódź Piotrkowska 1"},
      {"OdbiorcaKontrolne1", 228, 382, "6"},
      {"OdbiorcaRozliczeniowy1", 266, 382, "1"},
      {"OdbiorcaRozliczeniowy8", 392, 382, "2"},
      {"OdbiorcaKonto", 417, 382, "0000 0001 0123 4567"},
      {"Znak", 371, 414, "X"},
      {"Kwota", 523, 414, "1 234,56"},
      {"PlatnikKontrolne2", 244, 446, "2"},
      {"PlatnikRozliczeniowy7", 374, 446, "4"},
      {"PlatnikKonto", 417, 446, "1000 0022"},
      {"PlatnikNazwa", 227, 478, "Żółw Sp. z o.o."},
      {"PlatnikNazwa2", 227, 510, "ul. Długa 5 Kraków"},
      {"DataNapis", 235, 610, "Data: "},
      {"Data", 267, 610, "09-03-2007"},
  };
  // In the last row the expected shift is each margin less 256: 300 gives 44 and 256 gives 0.
  struct {
    long long lewy, gorny;
    double l, t;
  } marginesy[] = {{0, 0, 0, 0}, {10, 25, 10, 25}, {300, 256, 44, 0}};
  // A new form for each pair keeps the shift of one pair out of the next.
  for (const auto& m : marginesy) {
    TWydrukPrzelewu_Kontrahenci2Odcinki w(p.prz);
    const rep::Document d = rozloz(w.QuickRep1, m.lewy, m.gorny);
    ASSERT_EQ(d.pageCount(), 1);
    const rep::Page& s = d.pages[0];
    sprawdz(s, pozycje, m.l, m.t);
    // The title's first line ends exactly after character 60, the second after 120.
    EXPECT_EQ(element(s, "Tytul1")->text, std::string(40, 'a') + std::string(20, 'b'));
    EXPECT_EQ(element(s, "Tytul2_2")->text, std::string(20, 'b') + std::string(40, 'c'));
    EXPECT_DOUBLE_EQ(element(s, "Tytul1")->box.left, m.l + 226);
    EXPECT_DOUBLE_EQ(element(s, "Tytul2_2")->box.top, m.t + 574 + 398);
    // Missing characters leave their boxes empty; the eighth payer box has none.
    EXPECT_EQ(element(s, "OdbiorcaKontrolne2"), nullptr);
    EXPECT_EQ(element(s, "PlatnikRozliczeniowy8"), nullptr);
    EXPECT_EQ(element(s, "Kwota")->box.width, 201);
  }
  EXPECT_EQ(TWydrukPrzelewu_Kontrahenci2Odcinki::kTytulOkna,
            "Przelew Na Druku ( format A4 - 2 odcinki )");
}

TEST(NadrukPrzelewu, PodatkiIdentyfikatorOkresISymbol) {
  Polecenia p;
  // NAZWA2 is not given, yet the space that joins it stays, hence "Urząd Skarbowy " below. Of the
  // year 2007 only the last two digits are printed, and of "M - miesiąc" only the first letter.
  p.polecenie({{"REJESTR_SZ", "B"},
               {"NAZWA1", "Urząd Skarbowy"},
               {"ZDARZENIE1", "1234563218"},
               {"NRFAKTURY1", "N"},
               {"NRFAKTURY2", "2007"},
               {"NRFAKTURY3", "M - miesiąc"},
               {"NRFAKTURY4", "03"},
               {"NRFAKTURY5", "VAT7"},
               {"ZDARZENIE2", "decyzja 12/2007"},
               {"ZAPLATA0", "0"}});
  TWydrukPrzelewu_Podatki2Odcinki w(p.prz);
  const rep::Document d = rozloz(w.QuickRep1, 5, 7);
  sprawdz(d.pages[0],
          {{"OdbiorcaNazwa", 227, 318, "Urząd Skarbowy "},
           {"Identyfikator1", 226, 542, "1"},
           {"Identyfikator10", 397, 542, "8"},
           {"TypIdentyfikatora1", 512, 542, "N"},
           {"Rok1", 588, 542, "0"},
           {"Rok2", 607, 542, "7"},
           {"TypOkresu1", 626, 542, "M"},
           {"NumerOkresu1", 645, 542, "0"},
           {"NumerOkresu2", 664, 542, "3"},
           {"Symbol1", 227, 574, "V"},
           {"Symbol4", 284, 574, "7"},
           {"Zobowiazanie", 343, 574, "decyzja 12/2007"},
           {"Kwota", 523, 414, "0,00"},
           {"Data", 267, 610, "09-03-2007"}},
          5, 7);
  EXPECT_EQ(element(d.pages[0], "Identyfikator11"), nullptr);
  EXPECT_EQ(element(d.pages[0], "NumerOkresu3"), nullptr);
}

TEST(NadrukPrzelewu, ZusFunduszIDeklaracja) {
  Polecenia p;
  p.polecenie({{"REJESTR_SZ", "Z"},
               {"KONTO_2", "78"},
               {"KONTO_8", "10101023"},
               {"KONTO", "0000261395200000"},
               {"KONTO1", "10501445"},
               {"ZDARZENIE1", "1234563218"},
               {"NRFAKTURY1", "R"},
               {"ZDARZENIE2", "123456789"},
               {"NRFAKTURY2", "2007"},
               {"NRFAKTURY3", "02"},
               {"NRFAKTURY4", "01"},
               {"NRFAKTURY5", "S - składka za 1 m-c"},
               {"NRFAKTURY6", "dec. 7"},
               {"ZAPLATA0", "261,73"}});
  TWydrukPrzelewu_Zus2Odcinki w(p.prz);
  const rep::Document d = rozloz(w.QuickRep1, 0, 0);
  const rep::Page& s = d.pages[0];
  // This form has a grid of its own: boxes 19 units apart (227 + 9 * 19 = 398 for Nip10), the X at
  // 379 and the amount at 512. Fundusz1 is the 11th character of KONTO: 0000261395, then 2.
  sprawdz(s,
          {{"FunduszKontrolne1", 227, 382, "7"},
           {"FunduszKontrolne2", 246, 382, "8"},
           {"Fundusz1", 607, 382, "2"},
           {"Znak", 379, 414, "X"},
           {"Kwota", 512, 414, "261,73"},
           {"PlatnikRozliczeniowy8", 398, 446, "5"},
           {"Nip10", 398, 542, "8"},
           {"TypIdentyfikatora1", 436, 542, "R"},
           {"DrugiIdentyfikator9", 626, 542, "9"},
           {"TypWplaty1", 227, 574, "S"},
           {"NumerDeklaracji2", 284, 574, "1"},
           {"MiesiacDeklaracji1", 322, 574, "0"},
           {"RokDeklaracji4", 417, 574, "7"},
           {"Decyzja", 455, 574, "dec. 7"}},
          0, 0);
  EXPECT_EQ(element(s, "Data"), nullptr);  // the ZUS form prints no date
  EXPECT_EQ(element(s, "OdbiorcaNazwa"), nullptr);

  // A fund account shorter than 11 characters prints no fund digit.
  p.prz.edit();
  // Eleven characters with the leading blank but ten without it, so the missing digit shows that
  // the blank is not counted; otherwise the final 5 would be printed.
  p.prz.fieldByName("KONTO").setAsString(" 0000261395");
  p.prz.post();
  TWydrukPrzelewu_Zus2Odcinki krotki(p.prz);
  EXPECT_EQ(element(rozloz(krotki.QuickRep1, 0, 0).pages[0], "Fundusz1"), nullptr);
}

}  // namespace
