// The card files' routines without windows: counterparty numbering, check and look-up, the
// typical-entry rule, the dictionaries' symbol checks and the internal voucher's amount.
#include <gtest/gtest.h>

#include "kartoteki_pomoc.h"
#include "ledger/kontrahenci.h"
#include "ledger/slowniki.h"
#include "ledger/zdarzenia.h"
#include "platform/core/currency.h"

namespace kartoteki_test {
namespace {

using Procedury = FirmaTestowa;

// Runs the routines straight on the fixture company's tables or on plain values, and checks both
// the returned verdict and the state left in the table. The numbering tests insert a row and let
// the routine number and store it, while the look-up and filter tests first fill the table through
// dodajKontrahentow. The rule tests walk lists of cases that pair the input with the expected
// result. Every TEST_F gets a newly made company, so no test depends on rows left by another.
long long dodajNowego(const std::string& nazwa) {
  db::Table& k = BazyKsiega->bKontrahent;
  k.insert();
  k.fieldByName("NAZWA0").setAsString(nazwa);
  // There is no post() after this call: it assigns the number and also stores the row.
  nadajNumerKontrahenta(k);
  return k.fieldByName("NRKONTRAH").asInteger();
}

TEST_F(Procedury, PierwszyKontrahentDostajeNumerJeden) {
  // The table has to be opened by hand here, because dodajKontrahentow, which otherwise opens it,
  // is not used.
  BazyKsiega->bKontrahent.open();
  EXPECT_EQ(dodajNowego("ALFA"), 1);
  // Read through a component of its own, so the number must have reached the file and not just the
  // edit buffer.
  EXPECT_EQ(kolumna("KONTRAH.dBF", "NRKONTRAH"), (std::vector<std::string>{"1"}));
}

TEST_F(Procedury, NumerPoNajwyzszymMimoLuk) {
  // The higher number goes in first and gaps are left: the new number is the highest plus one, 7 +
  // 1 = 8, not the row count plus one (3) nor the first free number (1).
  dodajKontrahentow({{"BETA", "", 7}, {"ALFA", "", 3}});
  EXPECT_EQ(dodajNowego("GAMMA"), 8);
  // The cursor stays on the row just numbered, so a caller can go on reading it.
  EXPECT_EQ(BazyKsiega->bKontrahent.fieldByName("NAZWA0").asString(), "GAMMA");
}

TEST_F(Procedury, NumerPozaZakresemNieZapisujeWierszaZZerem) {
  // 65535 is already taken, so the next number would be 65536, which is refused.
  dodajKontrahentow({{"OSTATNI", "", 65535}});
  db::Table& k = BazyKsiega->bKontrahent;
  k.insert();
  k.fieldByName("NAZWA0").setAsString("NOWY");
  EXPECT_THROW(nadajNumerKontrahenta(k), BladNumeruKontrahenta);
  // The failed call also drops the pending insert. Were the table left in insert state, a later
  // post could store a counterparty without a proper number.
  EXPECT_EQ(k.state(), db::DataSetState::Browse);
  EXPECT_EQ(kolumna("KONTRAH.dBF", "NAZWA0"), (std::vector<std::string>{"OSTATNI"}));
}

// The checks run in a fixed order. A blank name refuses the entry even with a good NIP; next, the
// country code DE lets "123" through without a message; only then is the NIP judged. For a VAT
// payer a bad NIP means refusal, while for others the entry is accepted but the message is still
// returned, so przyjety and komunikat must be read separately.
TEST(OcenaKontrahenta, KolejnoscReguly) {
  struct Przypadek {
    const char* nazwa;
    const char* kraj;
    const char* nip;
    bool platnik;
    bool przyjety;
    const char* komunikat;
  } przypadki[] = {
      {"  ", "", "526-000-12-46", true, false,
       "Nazwa skrócona lub nazwa kontrahenta nie zostały wprowadzone! Sprawdź ..."},
      {"KOWAL", "DE", "123", true, true, ""},
      {"KOWAL", "", "526-000-12-46", true, true, ""},
      {"KOWAL", "", "5260001245", true, false,
       "Numer NIP kontrahenta jest nieprawidłowy! Sprawdź ..."},
      {"KOWAL", "", "5260001245", false, true,
       "Numer NIP kontrahenta jest nieprawidłowy! Sprawdź ..."},
      {"KOWAL", "", "123", false, true,
       "Numer NIP kontrahenta nie został wprowadzony! Sprawdź ..."},
      {"KOWAL", "", "123", true, false,
       "Numer NIP kontrahenta nie został wprowadzony! Sprawdź ..."},
  };
  // The NIP check digit explains the cases: 526000124 weighted by 6,5,7,2,3,4,5,6,7 gives 127, and
  // 127 mod 11 = 6, so the ending 46 is right and 45 is wrong. "123" gets the message for a number
  // not entered rather than for an invalid one.
  for (const auto& p : przypadki) {
    const OcenaKontrahenta o = ocenKontrahenta(p.nazwa, p.kraj, p.nip, p.platnik);
    EXPECT_EQ(o.przyjety, p.przyjety) << p.nazwa << " " << p.nip;
    EXPECT_EQ(o.komunikat, p.komunikat) << p.nazwa << " " << p.nip;
  }
}

TEST_F(Procedury, WyszukanieWgNipuLubNazwySkroconej) {
  // One NIP is stored with dashes and one without, so the cases prove that dashes are ignored both
  // in the typed text and in the table. Names match regardless of case and outer blanks, Polish
  // letters included.
  dodajKontrahentow({{"KOWAL", "526-000-12-46", 1}, {"ŁOŚ", "7770001111", 2}, {"KOZA", "", 3}});
  db::Table& k = BazyKsiega->bKontrahent;
  struct {
    const char* wpisany;
    const char* znaleziony;
  } przypadki[] = {{"5260001246", "KOWAL"},  {"526-000-12-46", "KOWAL"},
                   {"777-000-11-11", "ŁOŚ"}, {" koza ", "KOZA"},
                   {"łoś", "ŁOŚ"},           {"Kowal", "KOWAL"}};
  for (const auto& p : przypadki) {
    ASSERT_TRUE(znajdzKontrahentaWgNipLubNazwy(k, p.wpisany)) << p.wpisany;
    EXPECT_EQ(k.fieldByName("NAZWA0").asString(), p.znaleziony) << p.wpisany;
  }
  // "kozioł" shares its first three letters with KOZA, but a partial match does not count.
  EXPECT_FALSE(znajdzKontrahentaWgNipLubNazwy(k, "kozioł"));
  // Nothing is left of "---" once the dashes are gone, and it must not match KOZA, whose NIP is
  // empty.
  EXPECT_FALSE(znajdzKontrahentaWgNipLubNazwy(k, "---"));
  EXPECT_EQ(tekstSzukaniaKontrahenta("  kozioł "), "KOZIOŁ");
}

TEST_F(Procedury, FiltrNazwOdnajdujeFragmentINieZostawiaPustegoPoUsunieciu) {
  dodajKontrahentow({{"A", "", 1, "Hurtownia Zbyszko"}, {"B", "", 2, "Piekarnia"}});
  db::Table& k = BazyKsiega->bKontrahent;
  // The fragment is found inside NAZWA1, "Hurtownia Zbyszko", without regard to case; the short
  // name "A" does not contain it.
  filtrujKontrahentow(k, "zbysz");
  EXPECT_EQ(k.recordCount(), 1);
  EXPECT_EQ(k.fieldByName("NAZWA0").asString(), "A");
  filtrujKontrahentow(k, "nikt");
  EXPECT_TRUE(k.isEmpty());
  // Removing the filter has to bring back both rows even though the last filter matched none.
  usunFiltrKontrahentow(k);
  EXPECT_EQ(k.recordCount(), 2);
}

// With kp "K", register S refuses Z1 and Z refuses P1. An accepted entry is also tidied: kp "_"
// turns the position into "__", typOpisVat survives for Z, B and P but is blanked for S, A, X and
// "_", and typFaktury is blanked only for "_".
TEST(RegulaZdarzenia, PrzypadkiReguly) {
  struct Przypadek {
    const char* sz;
    const char* kp;
    const char* pozycja;
    bool przyjete;
    const char* pozycjaPo;
    const char* opisVatPo;
    const char* typFakturyPo;
  } przypadki[] = {
      {"S", "K", "Z1", false, "Z1", "T", "F"}, {"S", "K", "P2", true, "P2", " ", "F"},
      {"A", "_", "P1", true, "__", " ", "F"},  {"Z", "_", "Z1", true, "__", "T", "F"},
      {"Z", "K", "P1", false, "P1", "T", "F"}, {"B", "N", "W1", true, "W1", "T", "F"},
      {"_", "K", "P1", true, "P1", " ", " "},  {"_", "_", "__", true, "__", " ", " "},
      {"X", "K", "P1", true, "P1", " ", "F"},  {"P", "K", "W3", true, "W3", "T", "F"},
  };
  for (const auto& p : przypadki) {
    ZdarzenieGospodarcze z;
    z.zdarzenie = "Zakup paliwa";
    z.rejestrSZ = p.sz;
    z.rejestrKP = p.kp;
    z.pozycjaKP = p.pozycja;
    z.typOpisVat = "T";
    z.typFaktury = "F";
    EXPECT_EQ(sprawdzZdarzenie(z), p.przyjete) << p.sz << p.kp << p.pozycja;
    // For refused entries only the verdict is checked; their expected values afterwards are not
    // compared.
    if (!p.przyjete) continue;
    EXPECT_EQ(z.pozycjaKP, p.pozycjaPo) << p.sz << p.kp << p.pozycja;
    EXPECT_EQ(z.typOpisVat, p.opisVatPo) << p.sz << p.kp << p.pozycja;
    EXPECT_EQ(z.typFaktury, p.typFakturyPo) << p.sz << p.kp << p.pozycja;
  }
  // A default entry fails only for want of a description: once one is set, the other defaults
  // pass.
  ZdarzenieGospodarcze domyslne;
  EXPECT_FALSE(sprawdzZdarzenie(domyslne));
  domyslne.zdarzenie = "Opis";
  EXPECT_TRUE(sprawdzZdarzenie(domyslne));
}

// The register letter gives a mode, and the mode decides which fields show: 0 hides the VAT
// description, 1 shows it, and 2, for "_", hides all four fields.
TEST(RegulaZdarzenia, TrybyRejestrow) {
  for (const char* s : {"S", "D", "A"}) EXPECT_EQ(trybRejestruZdarzenia(s), 0) << s;
  for (const char* s : {"Z", "N", "U", "T", "B"}) EXPECT_EQ(trybRejestruZdarzenia(s), 1) << s;
  EXPECT_EQ(trybRejestruZdarzenia("_"), 2);
  EXPECT_FALSE(widocznoscZdarzenia(0).opisVat);
  EXPECT_TRUE(widocznoscZdarzenia(0).typDokumentu);
  EXPECT_TRUE(widocznoscZdarzenia(1).opisVat);
  const WidocznoscZdarzenia brak = widocznoscZdarzenia(2);
  EXPECT_FALSE(brak.typDokumentu || brak.opisVat || brak.nastepnyMiesiac || brak.udzialVat);
}

TEST_F(Procedury, SymboleSlownikow) {
  db::Table& d = BazyKsiega->bDokument;
  d.open();
  EXPECT_FALSE(symbolDokumentuPoprawny(d, "F"));  // seeded
  EXPECT_FALSE(symbolDokumentuPoprawny(d, " "));
  EXPECT_TRUE(symbolDokumentuPoprawny(d, "Q"));
  db::Table& r = BazyKsiega->bRejestr;
  r.open();
  r.append();
  r.fieldByName("TYPREJESTR").setAsString("AB");
  r.post();
  EXPECT_FALSE(symbolRejestruPoprawny(r, "AB"));
  // For registers a leading blank does not make a symbol new: " AB" still collides with "AB",
  // while " ABC" is free.
  EXPECT_FALSE(symbolRejestruPoprawny(r, " AB"));
  EXPECT_FALSE(symbolRejestruPoprawny(r, "   "));
  EXPECT_TRUE(symbolRejestruPoprawny(r, " ABC"));
  db::Table& w = BazyKsiega->bWewDowod;
  w.open();
  w.append();
  w.fieldByName("TYP_DOWODU").setAsString("AB");
  w.post();
  EXPECT_FALSE(symbolDowoduPoprawny(w, "AB"));
  // Vouchers differ from registers: a trailing blank is ignored, but a leading one counts, so "
  // AB" is accepted beside "AB".
  EXPECT_FALSE(symbolDowoduPoprawny(w, "AB "));
  EXPECT_TRUE(symbolDowoduPoprawny(w, " AB"));
  EXPECT_FALSE(symbolDowoduPoprawny(w, ""));
}

// Amounts of one row are added up: 1000 + 200 = 1 200,00 and 100 + 50 = 150,00. WYDATKI5 is left
// out, so 70 there alone gives 0,00. In the last case the income cancels out, 100 - 100 = 0, and
// the 12,50 comes from WYDATKI4.
TEST_F(Procedury, KwotaDowoduWewnetrznego) {
  struct {
    std::vector<std::pair<const char*, const char*>> kwoty;
    const char* oczekiwana;
  } przypadki[] = {
      {{{"PRZYCHOD1", "1000"}, {"PRZYCHOD2", "200"}}, "1 200,00 zł"},
      {{{"ZAKUP1", "100"}, {"WYDATKI3", "50"}}, "150,00 zł"},
      {{{"WYDATKI5", "70"}}, "0,00 zł"},
      {{{"PRZYCHOD1", "100"}, {"PRZYCHOD3", "-100"}, {"WYDATKI4", "12,5"}}, "12,50 zł"},
  };
  db::Table& m = BazyKsiega->bMiesiac;
  m.open();
  for (const auto& p : przypadki) {
    // Each case gets a row of its own, so amounts from the previous case cannot leak into the sum,
    // which is taken from the current row.
    m.append();
    for (const auto& [pole, kwota] : p.kwoty)
      m.fieldByName(pole).setAsCurrency(core::Currency::parse(kwota));
    m.post();
    EXPECT_EQ(kwotaDowoduWewnetrznego(m).toString(), p.oczekiwana);
  }
}

}  // namespace
}  // namespace kartoteki_test
