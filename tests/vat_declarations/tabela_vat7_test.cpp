// The operations of the VAT-7 declarations table: the period before, a new declaration's
// checks, the correction cut-off, filing a correction, and the re-sort by period with its
// failure leaving the file as it was.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <tuple>

#include "data/katalog.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "fixtures/okres.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/tabela_vat7.h"
#include "vat_declarations/tabela_vatue.h"

namespace {

struct Deklaracje {
  fixtures::TempFolder katalog{"tabela-vat7"};
  std::string folder = katalog.path() + "/";
  db::Table t{"bDekVat7"};

  // Rows of year, month, quarter, correction mark, the amount due.
  explicit Deklaracje(const std::vector<std::array<const char*, 4>>& wiersze) {
    utworzDekVat7(t, folder, "DEKVAT7.dBF");
    t.open();
    int kwota = 0;
    for (const auto& [rok, mc, kw, korekta] : wiersze) {
      t.append();
      t.fieldByName("D_ROK").setAsString(rok);
      t.fieldByName("D_MIESIAC").setAsString(mc);
      t.fieldByName("D_KWARTAL").setAsString(kw);
      t.fieldByName("CelKorekta").setAsString(korekta);
      t.fieldByName("DE4_Vat").setAsCurrency(core::Currency::fromUnits(++kwota));
      t.fieldByName("Notatki_1").setAsString("uwaga");
      t.post();
    }
  }
  // "rok/mc/kw/korekta" of every row in table order.
  std::string kolejnosc() {
    const bool otwarta = t.active();
    if (!otwarta) t.open();
    std::string s;
    for (t.first(); !t.eof(); t.next())
      s += (s.empty() ? "" : " ") + t.fieldByName("D_ROK").asString() + "/" +
           t.fieldByName("D_MIESIAC").asString() + t.fieldByName("D_KWARTAL").asString() +
           t.fieldByName("CelKorekta").asString();
    if (!otwarta) t.close();
    return s;
  }
};

TEST(TabelaVat7, OkresPoprzedni) {
  const std::array<const char*, 3> przypadki[] = {{"201501", "M", "201412"},
                                                  {"201512", "M", "201511"},
                                                  {"201510", "M", "201509"},
                                                  {"20151", "K", "20144"},
                                                  {"20153", "K", "20152"}};
  for (const auto& [okres, rodzaj, poprzedni] : przypadki)
    EXPECT_EQ(fixtures::okres(okres).next(-1), fixtures::okres(poprzedni)) << okres << rodzaj;
}

TEST(TabelaVat7, NowaDeklaracjaSzukaOkresuIPoprzedniej) {
  Deklaracje d({{"2014", "12", "", ""}, {"2014", "12", "", "X"}, {"2014", "11", "", ""}});
  EXPECT_EQ(sprawdzNowaDeklaracje(d.t, core::Period::month(2014, 12)), NowaDeklaracja::Istnieje);
  // January continues December's later filing (the correction).
  EXPECT_EQ(sprawdzNowaDeklaracje(d.t, core::Period::month(2015, 1)), NowaDeklaracja::ZPoprzedniej);
  EXPECT_EQ(d.t.recNo(), 2);
  EXPECT_EQ(sprawdzNowaDeklaracje(d.t, core::Period::month(2015, 3)),
            NowaDeklaracja::BezPoprzedniej);
  EXPECT_EQ(sprawdzNowaDeklaracje(d.t, core::Period::quarter(2015, 1)),
            NowaDeklaracja::BezPoprzedniej);
  Deklaracje pusta({});
  EXPECT_EQ(sprawdzNowaDeklaracje(pusta.t, core::Period::month(2015, 1)),
            NowaDeklaracja::BezPoprzedniej);
}

// A firm changing from the month to the quarter (or back) carries the excess of its last
// declaration of the other kind (art. 87 ust. 1): the third quarter follows June, July follows the
// second quarter, the first quarter follows December, January the fourth quarter; a month
// inside a quarter follows no quarter. The table stands on the row the new one continues (a
// later correction of it the nearest the end), whose P_59 becomes the new one's P_41.
TEST(TabelaVat7, ZmianaRodzajuDeklaracjiZPoprzedniejInnegoRodzaju) {
  struct Przypadek {
    std::vector<std::array<const char*, 4>> wiersze;
    const char* okres;
    const char* rodzaj;
    NowaDeklaracja wynik;
    int wiersz;
  };
  const Przypadek przypadki[] = {
      {{{"2015", "05", "", ""}, {"2015", "06", "", ""}, {"2015", "06", "", "X"}},
       "20153",
       "K",
       NowaDeklaracja::ZPoprzedniej,
       3},
      {{{"2015", "", "2", ""}, {"2015", "", "1", ""}},
       "201507",
       "M",
       NowaDeklaracja::ZPoprzedniej,
       1},
      {{{"2015", "", "2", ""}}, "201508", "M", NowaDeklaracja::BezPoprzedniej, 0},
      {{{"2014", "12", "", ""}}, "20151", "K", NowaDeklaracja::ZPoprzedniej, 1},
      {{{"2014", "", "4", ""}}, "201501", "M", NowaDeklaracja::ZPoprzedniej, 1},
      {{{"2015", "05", "", ""}}, "20153", "K", NowaDeklaracja::BezPoprzedniej, 0},
      {{{"2015", "", "2", ""}, {"2015", "", "3", ""}}, "20153", "K", NowaDeklaracja::Istnieje, 0}};
  for (const Przypadek& p : przypadki) {
    Deklaracje d(p.wiersze);
    EXPECT_EQ(sprawdzNowaDeklaracjeVat7(d.t, fixtures::okres(p.okres)), p.wynik)
        << p.okres << p.rodzaj;
    if (p.wynik == NowaDeklaracja::ZPoprzedniej) {
      EXPECT_EQ(d.t.recNo(), p.wiersz) << p.okres;
    }
  }
  TDeklaracjaVat7 czerwiec =
      nowaDeklaracjaVat7(core::Period::month(2015, 6), nullptr, core::Date{}, "L");
  czerwiec.ustawKwote("DE9_Vat", core::Currency::fromUnits(1234));
  const TDeklaracjaVat7 kwartal =
      nowaDeklaracjaVat7(core::Period::quarter(2015, 3), &czerwiec, core::Date{}, "L");
  EXPECT_EQ(kwartal.kwota("DD11_Przen"), core::Currency::fromUnits(1234));
  EXPECT_EQ(kwartal.tekst("DeklaVat7K"), "K");
}

TEST(TabelaVat7, PoprawianieOdMaja2004) {
  Deklaracje d({{"2004", "04", "", ""},
                {"2004", "05", "", ""},
                {"2004", "", "1", ""},
                {"2004", "", "2", ""}});
  const std::pair<const char*, bool> oczekiwane[] = {
      {"M", false}, {"M", true}, {"K", false}, {"K", true}};
  d.t.first();
  for (const auto& [rodzaj, mozna] : oczekiwane) {
    EXPECT_EQ(moznaPoprawicWiersz(d.t, rodzaj), mozna) << d.t.recNo();
    d.t.next();
  }
}

TEST(TabelaVat7, KorektaJestKopiaNaKoncuTabeli) {
  Deklaracje d({{"2015", "03", "", ""}, {"2015", "04", "", ""}});
  d.t.first();
  d.t.edit();
  d.t.fieldByName("CelZlozeni").setAsString("X");
  d.t.fieldByName("P_NIP").setAsString("526-000-12-46");
  d.t.post();
  wprowadzKorekteDeklaracji(d.t, core::Date::fromYmd(2015, 5, 6));
  EXPECT_EQ(d.t.recordCount(), 3);
  d.t.last();
  EXPECT_EQ(d.t.recNo(), 3);
  EXPECT_EQ(d.t.fieldByName("D_MIESIAC").asString(), "03");
  EXPECT_EQ(d.t.fieldByName("P_NIP").asString(), "526-000-12-46");
  EXPECT_EQ(d.t.fieldByName("DE4_Vat").asCurrency(), core::Currency::fromUnits(1));
  EXPECT_EQ(d.t.fieldByName("CelZlozeni").asString(), "");
  EXPECT_EQ(d.t.fieldByName("CelKorekta").asString(), "X");
  EXPECT_EQ(d.t.fieldByName("Notatki_1").asString(), "");
  EXPECT_EQ(d.t.fieldByName("Wypelniono").asDate(), core::Date::fromYmd(2015, 5, 6));
}

TEST(TabelaVat7, SortowanieWgOkresuZachowujeKazdyWiersz) {
  Deklaracje d({{"2014", "03", "", ""},
                {"2013", "12", "", ""},
                {"2016", "01", "", ""},
                {"2014", "01", "", ""},
                {"2014", "", "2", ""},
                {"2013", "01", "", ""},
                {"2014", "03", "", "X"},
                {"1999", "05", "", ""},
                {"2014", "02", "", ""},
                {"2014", "xx", "", ""}});
  d.t.close();
  int wierszy = 0;
  uporzadkujDeklaracjeVat7(d.t, 2015, [&](int, int n) { wierszy = n; });
  EXPECT_EQ(wierszy, 10);
  EXPECT_EQ(d.kolejnosc(),
            "2013/01 2013/12 2014/01 2014/2 2014/02 2014/03 2014/03X 2016/01 1999/05 2014/xx");
  EXPECT_TRUE(core::fileExists(d.folder + "DEKVAT7.dba"));
  EXPECT_FALSE(core::fileExists(d.folder + "DEKVAT7.new"));
  // The amounts travel with their rows.
  d.t.open();
  d.t.first();
  EXPECT_EQ(d.t.fieldByName("DE4_Vat").asCurrency(), core::Currency::fromUnits(6));
  EXPECT_EQ(d.t.fieldByName("Notatki_1").asString(), "uwaga");
  d.t.close();
}

TEST(TabelaVat7, NieudaneSortowanieZostawiaPlikBezZmian) {
  Deklaracje d({{"2014", "03", "", ""},
                {"2013", "12", "", ""},
                {"2014", "01", "", ""},
                {"2013", "01", "", ""}});
  d.t.close();
  const std::string przed = core::readFile(d.folder + "DEKVAT7.dBF");
  EXPECT_THROW(uporzadkujDeklaracjeVat7(d.t, 2015,
                                        [](int i, int) {
                                          if (i == 3) throw std::runtime_error("dysk pełny");
                                        }),
               std::runtime_error);
  EXPECT_EQ(core::readFile(d.folder + "DEKVAT7.dBF"), przed);
  EXPECT_FALSE(core::fileExists(d.folder + "DEKVAT7.new"));
  // A configuration year before 2000 has nothing to place rows in.
  uporzadkujDeklaracjeVat7(d.t, 1999);
  EXPECT_EQ(core::readFile(d.folder + "DEKVAT7.dBF"), przed);
  EXPECT_EQ(d.kolejnosc(), "2014/03 2013/12 2014/01 2013/01");
}

// A new declaration without a previous one takes the taxpayer from the payer settings: NIP,
// kind and name, and the office of the settings with its code (1009) looked up by its number
// in the office list (3); what the previous declaration carried over stays. The first VAT-UE
// statement of a company takes its header the same way.
TEST(TabelaVat7, NowaDeklaracjaZUstawienPlatnika) {
  fixtures::TempFolder katalog{"naglowek-vat7"};
  const std::string folder = katalog.path() + "/";
  db::Table dawca{"bDawca"}, urzad{"bUrzad"};
  dawca.setFolder(folder);
  dawca.setTableName("LPDAWCA.dBF");
  utworzDawce(dawca, true);
  urzad.setFolder(folder);
  utworzTabele(urzad, opisTabeli("URZAD"), "URZAD.dBF");
  urzad.open();
  for (const auto& [nr, kod, nazwa] : {std::tuple{1, "1471", "Urząd Skarbowy Warszawa-Bemowo"},
                                       std::tuple{3, "1009", "Urząd Skarbowy Łódź-Bałuty"}}) {
    urzad.append();
    urzad.fieldByName("NRURZEDU").setAsInteger(nr);
    urzad.fieldByName("KOD_URZEDU").setAsString(kod);
    urzad.fieldByName("US_NAZWA0").setAsString(nazwa);
    urzad.post();
  }
  urzad.close();
  const auto platnik = [&](const char* rodzaj) {
    dawca.open();
    dawca.first();
    dawca.edit();
    dawca.fieldByName("DAWCANIP").setAsString("725-000-12-46");
    dawca.fieldByName("OSOBAFIZPR").setAsString(rodzaj);
    dawca.fieldByName("NAZWAPELNA").setAsString("ŚLUSARNIA ŻĄDŁO sp. z o.o.");
    dawca.fieldByName("NAZWISKO").setAsString("Żądło");
    dawca.fieldByName("PIERWSZEIM").setAsString("Łukasz");
    dawca.fieldByName("DATAURODZE").setAsDate(core::Date::fromYmd(1992, 7, 21));
    dawca.fieldByName("KODURZEDU").setAsInteger(3);
    dawca.fieldByName("NAZURZEDU").setAsString("Urząd Skarbowy Łódź-Bałuty");
    dawca.post();
    dawca.close();
  };
  const struct {
    const char* rodzaj;
    const char* rodzaj1;
    const char* rodzaj2;
    const char* nazwa1;
    const char* nazwa2;
  } przypadki[] = {
      {"P", "X", "", "ŚLUSARNIA ŻĄDŁO sp. z o.o.", ""},
      {"F", "", "X", "Żądło Łukasz", "21-07-1992"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    platnik(p.rodzaj);
    // The first VAT-7 and the first VAT-UE statement alike.
    TDeklaracjaVat7 vat7 =
        nowaDeklaracjaVat7(core::Period::month(2016, 1), nullptr, core::Date{}, "L");
    TInformacjaVatUE vatUE =
        nowaInformacjaVatUE(core::Period::month(2016, 1), nullptr, core::Date{});
    for (WierszDeklaracji* d : std::initializer_list<WierszDeklaracji*>{&vat7, &vatUE}) {
      naglowekZUstawienPlatnika(*d, dawca, urzad);
      EXPECT_EQ(d->tekst("P_NIP"), "725-000-12-46");
      EXPECT_EQ(core::trim(d->tekst("D_Rodzaj1")), p.rodzaj1);
      EXPECT_EQ(core::trim(d->tekst("D_Rodzaj2")), p.rodzaj2);
      EXPECT_EQ(d->tekst("D_Nazwa1"), p.nazwa1);
      EXPECT_EQ(d->tekst("D_Nazwa2"), p.nazwa2);
      EXPECT_EQ(d->tekst("US_NazwaNr"), "1009");
      EXPECT_EQ(d->tekst("US_Nazwa0"), "Urząd Skarbowy Łódź-Bałuty");
      EXPECT_FALSE(dawca.active());
      EXPECT_FALSE(urzad.active());
    }
  }
  // Carried over from the previous declaration: kept as it was.
  TDeklaracjaVat7 poprzednia =
      nowaDeklaracjaVat7(core::Period::month(2015, 12), nullptr, core::Date{}, "L");
  poprzednia.ustawTekst("P_NIP", "111-111-11-11");
  poprzednia.ustawTekst("US_NazwaNr", "1471");
  poprzednia.ustawTekst("US_Nazwa0", "Urząd Skarbowy Warszawa-Bemowo");
  poprzednia.ustawTekst("D_Rodzaj1", "X");
  poprzednia.ustawTekst("D_Nazwa1", "Firma");
  TDeklaracjaVat7 d =
      nowaDeklaracjaVat7(core::Period::month(2016, 1), &poprzednia, core::Date{}, "L");
  naglowekZUstawienPlatnika(d, dawca, urzad);
  EXPECT_EQ(d.tekst("P_NIP"), "111-111-11-11");
  EXPECT_EQ(d.tekst("US_NazwaNr"), "1471");
  EXPECT_EQ(d.tekst("D_Nazwa1"), "Firma");
}

}  // namespace
