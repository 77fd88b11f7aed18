// The routines of the company card files: number checks, new-row defaults, the next
// tax-office number, owners' shares and contributions, and the tax-scale year copy.
#include "ledger/kartoteki_firmy.h"

#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "kartoteki_firmy_pomoc.h"
#include "ledger/skala_podatku.h"
#include "platform/dbase/process_fixture.h"

#include <set>

namespace {

using kartoteki_test::FolderFirmy;

TEST(NumeryKartotek, SprawdzaCyfryIKontrole) {
  struct Przypadek {
    RodzajNumeru rodzaj;
    const char* tekst;
    bool dobry;
  };
  // Check digits worked out with the usual weights: the first nine digits of NIP 5260250274 sum to
  // 169, and 169 mod 11 is 4, the last digit, so a final 5 fails. REGON 123456785 sums to 192, and
  // 192 mod 11 is 5. Dashes in a NIP and a space in a bank number are accepted, but 1020-555 has
  // only seven digits.
  const Przypadek przypadki[] = {
      {RodzajNumeru::Nip, "526-025-02-74", true},     {RodzajNumeru::Nip, "5260250275", false},
      {RodzajNumeru::Nip, "526025027", false},        {RodzajNumeru::Regon, "123456785", true},
      {RodzajNumeru::Regon, "12345678512345", false}, {RodzajNumeru::Pesel, "80010112340", true},
      {RodzajNumeru::Pesel, "80010112341", false},    {RodzajNumeru::Bank, "10205558", true},
      {RodzajNumeru::Bank, "1140 2004", true},        {RodzajNumeru::Bank, "1020-555", false},
      {RodzajNumeru::Bank, "10205559", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(bladNumeru(p.rodzaj, p.tekst).empty(), p.dobry) << p.tekst;
  EXPECT_EQ(bladNumeru(RodzajNumeru::Bank, "1020-555"),
            "Numer banku, w numerze konta jest nieprawidłowy! Sprawdź ...");
  // Three spaces count as empty and pass here, while any other text goes through the full check,
  // so "12" is refused.
  EXPECT_EQ(bladNumeruNiepustego(RodzajNumeru::Nip, "   "), "");
  EXPECT_EQ(bladNumeruNiepustego(RodzajNumeru::Nip, "12"), kBladNumeruNip);
}

TEST(NumeryKartotek, IdentyfikatorSprawdzanyWedlugTypu) {
  // An empty number is an error for type N, unlike in bladNumeruNiepustego, which lets blanks
  // through.
  EXPECT_EQ(bladIdentyfikatora("N", ""), "Numer  NIP  jest nieprawidłowy! Sprawdź ...");
  EXPECT_EQ(bladIdentyfikatora("R", "123456785"), "");
  EXPECT_EQ(bladIdentyfikatora("P", "123"), "Numer  PESEL  jest nieprawidłowy! Sprawdź ...");
  EXPECT_EQ(bladIdentyfikatora("1", ""), "") << "identity card is not checked";
  EXPECT_EQ(bladIdentyfikatora("2", "x"), "") << "passport is not checked";
}

TEST_F(FolderFirmy, NumerUrzeduPoNajwyzszym) {
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  u.append();
  u.fieldByName("US_MIEJSCO").setAsString("Opole");
  // The routine both numbers the row and posts it: the caller only appends and fills in the town,
  // and the table is back in Browse afterwards.
  EXPECT_EQ(zapiszNowyUrzad(u), 1) << "empty list";
  EXPECT_EQ(u.state(), db::DataSetState::Browse);
  // Towns run from "Miasto 4" for number 2 down to "Miasto 1" for number 5, so their order by name
  // is the reverse of their order by number.
  for (int n = 2; n <= 5; ++n) dodajUrzad(n, "Miasto " + std::to_string(6 - n));
  u.first();
  while (u.fieldByName("NRURZEDU").asInteger() != 3) u.next();
  u.remove();
  u.append();
  u.fieldByName("US_MIEJSCO").setAsString("Zabrze");
  // Rows 1, 2, 4 and 5 are left. Filling the gap would give 3 and counting rows would give 5; only
  // the highest number plus one gives 6.
  EXPECT_EQ(zapiszNowyUrzad(u), 6);
  EXPECT_EQ(u.fieldByName("NRURZEDU").asInteger(), 6);
  u.close();
}

TEST_F(FolderFirmy, DwaStanowiskaNigdyNieDostajaTegoSamegoNumeruUrzedu) {
  const std::string katalogUrzedow = BazyKsiega->bUrzad.folder();
  const std::string plik = BazyKsiega->bUrzad.tableName();
  constexpr int kNaStanowisko = 40;
  // Each process opens its own table object on the same file, so the two meet only through the
  // file, as two workstations would. The folder and file name are read beforehand from the
  // company's table, which stays closed until both have finished.
  auto stanowisko = [&] {
    db::Table u;
    u.setFolder(katalogUrzedow);
    u.setTableName(plik);
    u.open();
    for (int i = 0; i < kNaStanowisko; ++i) {
      u.append();
      u.fieldByName("US_MIEJSCO").setAsString("Miasto");
      zapiszNowyUrzad(u);
    }
    u.close();
  };
  const pid_t a = dbtest::spawn(stanowisko);
  const pid_t b = dbtest::spawn(stanowisko);
  // Both processes must have ended before the rows are counted; a failed one stops the test here,
  // as the totals below would mean nothing.
  ASSERT_EQ(dbtest::exitCode(a), 0);
  ASSERT_EQ(dbtest::exitCode(b), 0);
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  std::set<long long> numery;
  for (u.first(); !u.eof(); u.next()) numery.insert(u.fieldByName("NRURZEDU").asInteger());
  EXPECT_EQ(u.recordCount(), 2 * kNaStanowisko);
  u.close();
  // The set drops repeats, so 80 distinct values from 80 rows mean that no number was shared. With
  // numbering from 1, a highest value of 80 then leaves no room for a gap.
  EXPECT_EQ(numery.size(), 2u * kNaStanowisko) << "no number given twice";
  EXPECT_EQ(*numery.rbegin(), 2 * kNaStanowisko) << "and none skipped";
}

TEST_F(FolderFirmy, UrzadSzukanyWMiejscowosciLubUlicy) {
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  dodajUrzad(1, "Łódź", "Żeromskiego");
  // The search ignores case and Polish diacritics and accepts a fragment: "lodz" finds the town
  // Łódź and "zerom" the street Żeromskiego.
  EXPECT_TRUE(urzadZawiera(u, "lodz"));
  EXPECT_TRUE(urzadZawiera(u, "zerom"));
  EXPECT_FALSE(urzadZawiera(u, "Kraków"));
  u.edit();
  u.fieldByName("USD_KONTO0").setAsString("11");
  u.fieldByName("USV_KONTO0").setAsString("22");
  u.post();
  // The second argument picks the set of account fields, USD_ for income tax or USV_ for VAT;
  // element 0 is the KONTO0 part.
  EXPECT_EQ(kontoUrzedu(u, kUrzadDlaDochodowego)[0], "11");
  EXPECT_EQ(kontoUrzedu(u, kUrzadDlaVat)[0], "22");
  u.close();
}

TEST_F(FolderFirmy, UdzialyWspolnikowIRozkladStycznia) {
  db::Table& p = BazyKsiega->bPodatnik;
  p.open();
  for (const char* udzial : {"60", "40"}) {
    p.append();
    nowyPodatnik(p);
    p.fieldByName("UDZIALY_01").setAsString(udzial);
    p.fieldByName("CZYUDZIALY").setAsString("P");
    // January's share and the "P" mark must both be in the row before this call, which copies
    // January over the other months according to the mark.
    rozlozUdzialy(p, zrodlaUdzialow()[0]);
    p.post();
  }
  auto sumy = sumyUdzialow(p);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(tekstSumyUdzialu(sumy[m]), "100,00%") << m + 1;
  p.first();
  p.edit();
  // Only March of the first owner changes, from 60 to 50, and the shares are not spread again.
  // March therefore adds up to 50 + 40 = 90, while April stays at 100.
  p.fieldByName("UDZIALY_03").setAsString("50");
  p.post();
  sumy = sumyUdzialow(p);
  EXPECT_EQ(tekstSumyUdzialu(sumy[2]), "90,00%");
  EXPECT_EQ(tekstSumyUdzialu(sumy[3]), "100,00%");

  // "P" copies January to four decimals, "K" empties all months, "U" leaves them.
  const ZrodloUdzialow& dk3 = zrodlaUdzialow()[2];
  p.edit();
  p.fieldByName("DK3_UDZ_01").setAsString("33.3333");
  p.fieldByName("DK3_UDZ_07").setAsString("5");
  p.fieldByName("DK3_UDZIAL").setAsString("U");
  rozlozUdzialy(p, dk3);
  // July differs from January on purpose: a 5 that survives shows that "U" did not copy 33.3333
  // over it.
  EXPECT_EQ(p.fieldByName("DK3_UDZ_07").asCurrency(), core::Currency::fromUnits(5));
  p.fieldByName("DK3_UDZIAL").setAsString("P");
  rozlozUdzialy(p, dk3);
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(p.fieldByName(poleUdzialu(dk3, m)).asCurrency(), core::Currency::fromRaw(333333));
  p.fieldByName("DK3_UDZIAL").setAsString("K");
  rozlozUdzialy(p, dk3);
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(p.fieldByName(poleUdzialu(dk3, m)).asCurrency(), core::Currency{});
  // The DK3 shares were changed only in the edit buffer; cancelling leaves the stored row as it
  // was.
  p.cancel();
  p.close();
}

TEST_F(FolderFirmy, DomyslneSkladkiZOstatniegoWierszaStawek) {
  db::Table& p = BazyKsiega->bPodatnik;
  db::Table& ub = BazyKsiega->bUbSkladki;
  p.open();
  p.append();
  nowyPodatnik(p);
  EXPECT_EQ(p.fieldByName("TERMINSKLA").asString(), "2");
  EXPECT_EQ(p.fieldByName("DM2_UDZIAL").asString(), "K");
  // A base other than zero is put in first, so that the zero expected after the call proves the
  // routine clears it.
  p.fieldByName("UBPODSTAWA").setAsString("1000");
  // The rates table is handed over closed; the routine opens it for itself and takes the rates
  // from its last row.
  ASSERT_TRUE(domyslneSkladkiPodatnika(p, ub));
  EXPECT_FALSE(ub.active()) << "closed again";
  EXPECT_EQ(p.fieldByName("UBPODSTAWA").asCurrency(), core::Currency{});
  EXPECT_EQ(p.fieldByName("EMERYTALNE").asCurrency(), core::Currency::parse("19,52"));
  EXPECT_EQ(p.fieldByName("WYPADKOWE").asCurrency(), core::Currency::parse("1,80"));
  EXPECT_EQ(p.fieldByName("ZDRDLAZUS").asCurrency(), core::Currency::parse("9,00"));
  // Rates already set stay, and so do the bases.
  p.fieldByName("EMERYTALNE").setAsString("10");
  p.fieldByName("ZDPODSTAWA").setAsString("2000");
  EXPECT_FALSE(domyslneSkladkiPodatnika(p, ub));
  EXPECT_EQ(p.fieldByName("EMERYTALNE").asCurrency(), core::Currency::fromUnits(10));
  EXPECT_EQ(p.fieldByName("ZDPODSTAWA").asCurrency(), core::Currency::fromUnits(2000));
  p.cancel();
  p.close();
}

TEST_F(FolderFirmy, UrzadPrzepisanyWlascicielowi) {
  db::Table& u = BazyKsiega->bUrzad;
  db::Table& p = BazyKsiega->bPodatnik;
  u.open();
  p.open();
  dodajUrzad(7, "Kraków", "Wielicka");
  u.edit();
  u.fieldByName("KOD_URZEDU").setAsString("1213");
  u.fieldByName("US_KODPOCZ").setAsString("30-552");
  u.fieldByName("US_NRDOMU").setAsString("72");
  u.fieldByName("US_NRMIESZ").setAsString("3");
  u.fieldByName("USD_KONTO0").setAsString("45");
  u.fieldByName("USD_KONTO1").setAsString("10101270");
  u.fieldByName("USD_KONTO2").setAsString("0000222222");
  // The VAT account gets digits unlike the income tax one, so a copy taken from the wrong set
  // would show in US_KONTO1.
  u.fieldByName("USV_KONTO1").setAsString("99999999");
  u.post();
  p.append();
  przepiszUrzadPodatnikowi(u, p);
  // Two different numbers are copied: the office's running number 7 goes to KODURZEDU, and its
  // code 1213 to US_NAZWANR.
  EXPECT_EQ(p.fieldByName("KODURZEDU").asInteger(), 7);
  EXPECT_EQ(p.fieldByName("US_NAZWANR").asString(), "1213");
  EXPECT_EQ(p.fieldByName("US_NAZWA0").asString(), "Urząd Skarbowy Kraków");
  EXPECT_EQ(p.fieldByName("US_NAZWA1").asString(), "30-552");
  EXPECT_EQ(p.fieldByName("US_NAZWA2").asString(), "Kraków");
  EXPECT_EQ(p.fieldByName("US_NAZWA3").asString(), "Wielicka");
  EXPECT_EQ(p.fieldByName("US_NAZWA4").asString(), "72  / 3");
  // The account parts do not keep their indexes: USD_KONTO0 lands in US_KONTO3, while parts 1 and
  // 2 go to the fields of the same number.
  EXPECT_EQ(p.fieldByName("US_KONTO3").asString(), "45");
  EXPECT_EQ(p.fieldByName("US_KONTO1").asString(), "10101270");
  EXPECT_EQ(p.fieldByName("US_KONTO2").asString(), "0000222222");
  // The country name arrives with a leading dash and space, which are dropped before it is stored.
  ustawKrajPodatnika(p, "PL", "- POLSKA");
  EXPECT_EQ(p.fieldByName("P_KRAJ").asString(), "POLSKA");
  EXPECT_EQ(p.fieldByName("P_KRAJ_NR").asString(), "PL");
  p.cancel();
  p.close();
  u.close();
  EXPECT_EQ(filtrKoduTytulu("05"), "KODTYTULU1='05'");
}

TEST(SkalaPodatku, RokNowegoWierszaIZakresRoku) {
  // January yields the period's own year, and the later months tried here, March and December,
  // yield the next one. An empty period gives an empty text.
  EXPECT_EQ(rokNowegoWierszaSkali(core::Period::month(2012, 3)), "2013");
  EXPECT_EQ(rokNowegoWierszaSkali(core::Period::month(2012, 12)), "2013");
  EXPECT_EQ(rokNowegoWierszaSkali(core::Period::month(2012, 1)), "2012");
  EXPECT_EQ(rokNowegoWierszaSkali(core::Period()), "");
  // 1999 and 2031 lie just outside the accepted range of 2000 to 2030; the other two fail as
  // years, one too short and one with a letter in it.
  for (const char* zly : {"1999", "2031", "12", "20x4"}) EXPECT_FALSE(rokSkaliPoprawny(zly)) << zly;
  for (const char* dobry : {"2000", "2014", "2030"}) EXPECT_TRUE(rokSkaliPoprawny(dobry)) << dobry;
  EXPECT_FALSE(skalaDwuprogowa("2008"));
  EXPECT_TRUE(skalaDwuprogowa("2009"));
}

TEST_F(FolderFirmy, PowtorzenieRokuKopiujeWartosciIOdmawiaDrugiegoRoku) {
  db::Table& t = BazyKsiega->bDochodowy;
  t.open();
  ASSERT_EQ(ostatniRokSkali(t), "2016");
  t.edit();
  // These values differ from the seeded ones, so finding them in the new row proves that it was
  // copied from the edited last row. 123.4567 uses all four decimals, raw 1234567, and would
  // expose any rounding.
  t.fieldByName("STOPA5").setAsInteger(7);
  t.fieldByName("PODSTAWA4").setAsString("123.4567");
  t.fieldByName("NIELACZONY").setAsString("1.5");
  t.post();
  const int wierszy = t.recordCount();
  PowtorzenieRoku p = powtorzOstatniRok(t);
  EXPECT_EQ(p.wynik, WynikPowtorzenia::Dopisany);
  EXPECT_EQ(p.rok, "2017");
  ASSERT_EQ(t.recordCount(), wierszy + 1);
  t.last();
  EXPECT_EQ(t.fieldByName("ROK").asString(), "2017");
  EXPECT_EQ(t.fieldByName("STOPA1").asInteger(), 18);
  EXPECT_EQ(t.fieldByName("STOPA5").asInteger(), 7);
  EXPECT_EQ(t.fieldByName("PODSTAWA0").asCurrency(), core::Currency::parse("556,02"));
  EXPECT_EQ(t.fieldByName("PODSTAWA4").asCurrency(), core::Currency::fromRaw(1234567));
  EXPECT_EQ(t.fieldByName("NIELACZONY").asCurrency(), core::Currency::parse("1,5"));
  EXPECT_EQ(t.fieldByName("OGRANICZ30").asCurrency(), core::Currency::parse("121650"));
  EXPECT_EQ(t.fieldByName("UMKOSZTYUA").asCurrency(), core::Currency::fromUnits(50));

  // The last row is 2017; a 2018 further up refuses the copy.
  t.first();
  t.edit();
  t.fieldByName("ROK").setAsString("2018");
  t.post();
  // The last row is still 2017, so the copy would be 2018, which the first row now holds. The
  // result carries the refused year and the row count does not move.
  p = powtorzOstatniRok(t);
  EXPECT_EQ(p.wynik, WynikPowtorzenia::RokIstnieje);
  EXPECT_EQ(p.rok, "2018");
  EXPECT_EQ(t.recordCount(), wierszy + 1);
  EXPECT_EQ(komunikatPowtorzenia(p),
            "Rok podatkowy 2018 jest już w tabeli!   Drugi wiersz tego roku nie zostanie "
            "dopisany ...");
  t.close();
}

TEST_F(FolderFirmy, PodatekWgSkaliZDopisanegoRoku) {
  // The 2014 row rebuilt by hand and read back by the tax routine: 18 % up to 85 528 less
  // 556,02, 32 % above; base 100 000 gives 14 839,02 + 4 631,04.
  db::Table& t = BazyKsiega->bDochodowy;
  t.open();
  // With the seeded years gone, the 2013 row is the last one, so repeating it produces exactly the
  // 2014 row that the tax routine is asked for.
  t.emptyTable();
  t.append();
  t.fieldByName("ROK").setAsString("2013");
  t.fieldByName("STOPA1").setAsInteger(18);
  t.fieldByName("STOPA2").setAsInteger(32);
  t.fieldByName("PODSTAWA0").setAsString("556.02");
  t.fieldByName("PODSTAWA1").setAsString("85528");
  t.fieldByName("PODLINIOWY").setAsString("19");
  t.post();
  ASSERT_EQ(powtorzOstatniRok(t).wynik, WynikPowtorzenia::Dopisany);
  // The table is closed before the calculation, which is given the folder rather than this table
  // object.
  t.close();
  const core::Currency podatek =
      podatekWgSkali("2014", "O", core::Currency::fromUnits(100000), folder);
  // First part: 85 528 x 18 % = 15 395,04, less 556,02. Second part: 14 472 x 32 % = 4 631,04. The
  // "L" case below is a flat 19 % of the whole 100 000, with nothing deducted.
  EXPECT_EQ(zaokraglijDoGroszy(podatek), core::Currency::parse("19470,06"));
  EXPECT_EQ(
      zaokraglijDoGroszy(podatekWgSkali("2014", "L", core::Currency::fromUnits(100000), folder)),
      core::Currency::fromUnits(19000));
}

}  // namespace
