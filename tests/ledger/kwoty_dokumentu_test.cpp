// The editor's amounts: VAT per slot with the deductible share, totals, ledger columns, the
// save check, the amount to pay and the correction dates.
#include "ledger/kwoty_dokumentu.h"

#include <gtest/gtest.h>

#include "ledger/dokument_miesiaca.h"
#include "platform/core/text.h"
#include "platform/forms/typed_text.h"
#include "tabele_ksiegi.h"

namespace kwoty_dokumentu_test {

namespace {

using ksiega_test::zl;
const std::array<double, 4> kStawki = {23, 8, 5, 0};

KwotyDokumentu zakup(char rejestr = 'Z') {
  KwotyDokumentu k;
  k.rejestrSZ = rejestr;
  k.rejestrKP = 'K';
  return k;
}

TEST(KwotyDokumentu, PodatekStawkiZUdzialem) {
  struct {
    char udzial;
    const char* wpisana;
    const char *netto, *podatek, *nbr, *sumaNetto, *sumaVat, *brutto;
  } przypadki[] = {
      {'2', "100", "100", "23", "0", "100", "23", "123"},
      {'1', "100", "50", "11,5", "61,5", "111,5", "11,5", "123"},
      // 16,665 and 3,835 round up; the rest is 16,66 + 3,83.
      {'1', "33,33", "16,67", "3,84", "20,49", "37,16", "3,84", "41"},
      {'0', "100", "0", "0", "123", "123", "0", "123"},
      // A typed amount with more decimals is rounded to the grosz first.
      {'2', "10,005", "10,01", "2,3", "0", "10,01", "2,3", "12,31"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(1, p.udzial) + " " + p.wpisana);
    KwotyDokumentu k = zakup();
    k.vat[11] = zl("99");  // slot 1 starts the not-deducted sum afresh
    opuscPoleVat(k, 0, zl(p.wpisana), kStawki, p.udzial);
    EXPECT_EQ(k.vat[0], zl(p.netto));
    EXPECT_EQ(k.vat[1], zl(p.podatek));
    EXPECT_EQ(k.vat[11], zl(p.nbr));
    EXPECT_EQ(k.netto, zl(p.sumaNetto));
    EXPECT_EQ(k.podatek, zl(p.sumaVat));
    EXPECT_EQ(k.brutto, zl(p.brutto));
  }
}

TEST(KwotyDokumentu, DalszeStawkiDodajaDoNiepodlegajacego) {
  KwotyDokumentu k = zakup();
  opuscPoleVat(k, 0, zl("100"), kStawki, '1');
  EXPECT_EQ(k.vat[11], zl("61,5"));
  opuscPoleVat(k, 2, zl("200"), kStawki, '0');
  EXPECT_EQ(k.vat[2], zl("0"));
  EXPECT_EQ(k.vat[3], zl("0"));
  EXPECT_EQ(k.vat[11], zl("277,5"));
  // Full share on slot 2 leaves the not-deducted sum as it is.
  opuscPoleVat(k, 2, zl("200"), kStawki, '2');
  EXPECT_EQ(k.vat[3], zl("16"));
  EXPECT_EQ(k.vat[11], zl("277,5"));
  // Leaving a VAT or zero-rate box rounds its amount.
  opuscPoleVat(k, 8, zl("1,005"), kStawki, '2');
  EXPECT_EQ(k.vat[8], zl("1,01"));
}

// Where the buyer assesses the tax himself (reverse charge, WNT, import of services) the supplier
// is owed the net: 2 000 at 23 % is 2 000 gross and to pay, not 2 460.
TEST(KwotyDokumentu, BruttoBezPodatkuSamonaliczenia) {
  for (char r : {'B', 'N', 'T', 'U', 'Z', 'S'}) {
    KwotyDokumentu k = zakup(r);
    opuscPoleVat(k, 0, zl("2000"), kStawki, '2');
    const char* brutto = r == 'Z' || r == 'S' ? "2460" : "2000";
    EXPECT_EQ(k.brutto, zl(brutto)) << r;
    if (r != 'N') {
      EXPECT_EQ(domyslnaKwotaDoZaplaty(k), zl(brutto)) << r;
    }
  }
}

TEST(KwotyDokumentu, KolumnyKsiegi) {
  KwotyDokumentu k = zakup();
  opuscPoleVat(k, 0, zl("100"), kStawki, '2');
  k.typOpisVat = 'N';
  EXPECT_EQ(obliczKwotyKsiega(k, "Z1"), kStronaZakupu);
  EXPECT_EQ(k.ksiega[Z1], zl("123"));
  k.typOpisVat = 'T';
  obliczKwotyKsiega(k, "Z1");
  EXPECT_EQ(k.ksiega[Z1], zl("100"));
  // A code of no column of the side clears the side's columns.
  obliczKwotyKsiega(k, "");
  EXPECT_EQ(k.ksiega[Z1], zl("0"));
  EXPECT_EQ(obliczKwotyKsiega(k, "__"), -1);

  // Balance: ZAKUP2 takes what ZAKUP1 leaves of the net.
  k.ksiega[Z1] = zl("80");
  EXPECT_EQ(obliczSaldoKsiega(k, "Z2"), kStronaZakupu);
  EXPECT_EQ(k.ksiega[Z2], zl("20"));
  // B has column buttons but no balance.
  KwotyDokumentu b = zakup('B');
  opuscPoleVat(b, 0, zl("100"), kStawki, '2');
  EXPECT_EQ(obliczSaldoKsiega(b, "Z1"), -1);
  EXPECT_EQ(obliczKwotyKsiega(b, "W3"), kStronaZakupu);
  EXPECT_EQ(b.ksiega[W3], zl("100"));

  // Sale side: revenue columns, costs cleared.
  KwotyDokumentu s = zakup('S');
  s.ksiega[Z1] = zl("5");
  opuscPoleVat(s, 0, zl("100"), kStawki, '2');
  EXPECT_EQ(obliczKwotyKsiega(s, "P2"), kStronaSprzedazy);
  EXPECT_EQ(s.ksiega[P2], zl("100"));
  EXPECT_EQ(s.ksiega[P1], zl("0"));
  EXPECT_EQ(s.ksiega[Z1], zl("0"));
  s.ksiega[P2] = zl("30");
  obliczSaldoKsiega(s, "P1");
  EXPECT_EQ(s.ksiega[P1], zl("70"));

  // Outside the ledger nothing happens.
  KwotyDokumentu poza = zakup();
  poza.rejestrKP = '_';
  EXPECT_EQ(obliczKwotyKsiega(poza, "Z1"), -1);
}

TEST(KwotyDokumentu, SprawdzenieNettoZKsiega) {
  KwotyDokumentu k = zakup();
  opuscPoleVat(k, 0, zl("100"), kStawki, '2');
  k.ksiega[Z1] = zl("100");
  EXPECT_TRUE(nettoZgodneZKsiega(k));
  k.ksiega[Z1] = zl("90");
  EXPECT_FALSE(nettoZgodneZKsiega(k));
  // D and N are not compared, nor is a document outside the ledger.
  for (char r : {'D', 'N'}) {
    k.rejestrSZ = r;
    EXPECT_TRUE(nettoZgodneZKsiega(k));
  }
  k.rejestrSZ = 'Z';
  k.rejestrKP = '_';
  EXPECT_TRUE(nettoZgodneZKsiega(k));
  KwotyDokumentu s = zakup('S');
  opuscPoleVat(s, 0, zl("100"), kStawki, '2');
  s.ksiega[P1] = zl("100");
  EXPECT_TRUE(nettoZgodneZKsiega(s));
}

TEST(KwotyDokumentu, KwotaDoZaplatyIDatyKorekty) {
  KwotyDokumentu k = zakup();
  opuscPoleVat(k, 0, zl("1000"), kStawki, '2');
  EXPECT_EQ(domyslnaKwotaDoZaplaty(k), zl("1230"));
  k.rejestrSZ = 'N';
  EXPECT_EQ(domyslnaKwotaDoZaplaty(k), zl("0"));
  KwotyDokumentu ksiegowy = zakup('_');
  ksiegowy.ksiega[W3] = zl("40");
  ksiegowy.ksiega[W5] = zl("7");  // not part of the ledger sum
  EXPECT_EQ(domyslnaKwotaDoZaplaty(ksiegowy), zl("40"));

  const auto d = [](int dzien, int miesiac) { return core::Date::fromYmd(2012, miesiac, dzien); };
  DatyKorekty w = datyKorekty(d(15, 3), d(1, 3), d(2, 3), false);
  EXPECT_EQ(w.podatekDochodowy, d(14, 4));
  EXPECT_EQ(w.podatekVat, d(12, 8));
  w = datyKorekty(d(15, 5), d(1, 3), d(2, 3), false);
  EXPECT_EQ(w.podatekDochodowy, d(30, 5));
  EXPECT_EQ(w.podatekVat, d(12, 10));
  w = datyKorekty(d(15, 5), d(1, 3), d(2, 3), true);
  EXPECT_EQ(w.podatekVat, d(2, 3));
}

TEST(KwotyDokumentu, ZapisIOdczytWiersza) {
  ksiega_test::TabeleKsiegi t;
  t.dokument({{"REJESTR_SZ", "Z"}, {"REJESTR_KP", "K"}, {"TYPOPISVAT", "N"}});
  KwotyDokumentu k = czytajKwoty(t.bMiesiac);
  EXPECT_EQ(k.rejestrSZ, 'Z');
  EXPECT_EQ(k.typOpisVat, 'N');
  opuscPoleVat(k, 0, zl("100"), kStawki, '2');
  obliczKwotyKsiega(k, "Z1");
  t.bMiesiac.edit();
  zapiszKwoty(t.bMiesiac, k);
  t.bMiesiac.post();
  EXPECT_EQ(t.bMiesiac.fieldByName("KWOTA_BRUT").asCurrency(), zl("123"));
  EXPECT_EQ(t.bMiesiac.fieldByName("ZAKUP1").asCurrency(), zl("123"));
  EXPECT_EQ(t.bMiesiac.fieldByName("KWOTA_V22").asCurrency(), zl("23"));
}

// A box typed in a month row and left: the boxes and the sums are worked out on the typed
// digits and stored to the grosz, the largest amounts too; an amount the row cannot store is
// refused and the row keeps what it held.
TEST(KwotyDokumentu, PoleVatNaWpisanychCyfrach) {
  const std::string zaDuza =
      "  nie zmieści się w dokumencie.\nKwoty dokumentu, także sumy netto, Vat i brutto, mogą "
      "wynosić od -99 999 999 999 999,99 zł do 922 337 203 685 477,58 zł.\nPopraw  ...";
  struct Przypadek {
    const char* opis;
    const char* wczesniej;  // KWOTA_N22 typed and left before, "" for none
    int pozycja;
    const char* wpisana;
    char udzial;
    // The stored fields afterwards (trimmed), and the refusal; a refused box keeps the typed
    // text here (the editor puts back what the box held), the other fields stay as they were.
    std::vector<std::pair<const char*, const char*>> pola;
    std::string odmowa;
  };
  const Przypadek przypadki[] = {
      {"net at 23 %, past 10^13",
       "",
       0,
       "98 765 432 109 876,54",
       '2',
       {{"KWOTA_N22", "98765432109876.5400"},
        {"KWOTA_V22", "22716049385271.6000"},
        {"KWOTA_NETT", "98765432109876.5400"},
        {"KWOTA_BRUT", "121481481495148.1400"}},
       ""},
      {"half share of the same",
       "",
       0,
       "98765432109876,54",
       '1',
       {{"KWOTA_N22", "49382716054938.2700"},
        {"KWOTA_V22", "11358024692635.8000"},
        {"KWOTA_NBR", "60740740747574.0700"},
        {"KWOTA_NETT", "110123456802512.3400"},
        {"KWOTA_BRUT", "121481481495148.1400"}},
       ""},
      {"the largest net at 0 %",
       "",
       6,
       "99 999 999 999 999,99",
       '2',
       {{"KWOTA_N2", "99999999999999.9900"},
        {"KWOTA_V2", ""},
        {"KWOTA_BRUT", "99999999999999.9900"}},
       ""},
      {"a net-only box, half a grosz below zero",
       "",
       8,
       "-0,005",
       '2',
       {{"KWOTA_N0K", "-0.0100"}, {"KWOTA_BRUT", "-0.0100"}},
       ""},
      {"small net at 8 %",
       "",
       2,
       "100",
       '2',
       {{"KWOTA_V7", "8.0000"}, {"KWOTA_BRUT", "108.0000"}},
       ""},
      {"a grosz of VAT rounded down", "", 0, "0,05", '2', {{"KWOTA_V22", "0.0100"}}, ""},
      // -99 999 999 999 999,99 + -23 000 000 000 000,00: 15 digits and the sign are 21 places.
      {"gross below what the field holds",
       "",
       0,
       "-99 999 999 999 999,99",
       '2',
       {{"KWOTA_N22", "-99999999999999.9900"}, {"KWOTA_V22", ""}, {"KWOTA_BRUT", ""}},
       "Kwota  -122 999 999 999 999,99 zł" + zaDuza},
      // 100 000 000 000 000 + 900 000 000 000 000 is past every amount.
      {"net sum past the amount range",
       "100 000 000 000 000",
       8,
       "900 000 000 000 000",
       '2',
       {{"KWOTA_N0K", "900000000000000.0000"},
        {"KWOTA_N22", "100000000000000.0000"},
        {"KWOTA_NETT", "100000000000000.0000"},
        {"KWOTA_BRUT", "123000000000000.0000"}},
       "Kwota  ponad 922 337 203 685 477,58 zł" + zaDuza},
  };
  const std::array<double, 4> stawki = {23, 8, 5, 0};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ksiega_test::TabeleKsiegi t;
    t.dokument({{"REJESTR_SZ", "Z"}, {"REJESTR_KP", "_"}});
    t.bMiesiac.edit();
    std::string odmowa;
    const auto wpisz = [&](int pozycja, const char* tekst) {
      db::Field& pole = t.bMiesiac.fieldByName(kPolaVat[pozycja]);
      ui::setTypedText(pole, tekst);
      KwotyDokumentu k = czytajKwoty(t.bMiesiac);
      const KwotyDokumentu przed = k;
      odmowa = opuscPoleVat(k, pozycja, k.vat[pozycja], stawki, p.udzial);
      if (odmowa.empty()) {
        zapiszKwoty(t.bMiesiac, k);
      } else {
        EXPECT_EQ(k.vat, przed.vat);
        EXPECT_EQ(k.brutto, przed.brutto);
      }
    };
    if (*p.wczesniej) wpisz(0, p.wczesniej);
    wpisz(p.pozycja, p.wpisana);
    t.bMiesiac.post();
    EXPECT_EQ(odmowa, p.odmowa);
    for (const auto& [nazwa, bajty] : p.pola)
      EXPECT_EQ(core::trim(t.bMiesiac.rawField(t.bMiesiac.fieldByName(nazwa).index())), bajty)
          << nazwa;
  }
}

TEST(KwotyDokumentu, UdzialZeZdarzenia) {
  EXPECT_EQ(udzialVat(false, "1"), '2');
  EXPECT_EQ(udzialVat(true, "1"), '1');
  EXPECT_EQ(udzialVat(true, "0"), '0');
  EXPECT_EQ(udzialVat(true, "2"), '2');
  EXPECT_EQ(udzialVat(true, ""), '2');
}

}  // namespace

}  // namespace kwoty_dokumentu_test
