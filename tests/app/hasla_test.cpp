/*
 * Exercises password protection from the key derivation up to the store kept in the program
 * folder. A password is trimmed, salted and hashed into a ZapisHasla, which MagazynHasel keeps per
 * operator and per kind, and zgodneHaslo() compares a typed text with such a record. The last test
 * carries passwords from the columns of the older konfDruk.dbf into the store and expects them to
 * be wiped there.
 */
#include "app/hasla.h"

#include <gtest/gtest.h>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"

namespace {

TEST(Hasla, Pbkdf2WektoryOpublikowane) {
  // RFC 7914, section 11, first vector.
  EXPECT_EQ(naSzesnastkowy(pbkdf2Sha256("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  // The widely published SHA-256 counterpart of the RFC 6070 vectors, two iterations.
  EXPECT_EQ(naSzesnastkowy(pbkdf2Sha256("password", "salt", 2, 32)),
            "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
}

class HaslaTest : public ::testing::Test {
 protected:
  // Two iterations keep the repeated derivations quick, and records are made and compared under
  // the same count.
  void SetUp() override { ustawLiczbeIteracjiHasla(2); }
  fixtures::TempFolder folder;
  std::string katalog() const { return dodajUkosnik(folder.path()); }
};

TEST_F(HaslaTest, SolonyZapisSprawdzaPrzyciete) {
  const ZapisHasla a = zabezpieczHaslo(" Ab1 ");
  const ZapisHasla b = zabezpieczHaslo("Ab1");
  // Both texts trim to the same password, yet each record draws its own salt, so equal passwords
  // cannot be recognised by comparing records.
  EXPECT_NE(a.sol, b.sol);
  EXPECT_NE(a.skrot, b.skrot);
  EXPECT_TRUE(zgodneHaslo(a, "Ab1"));
  EXPECT_TRUE(zgodneHaslo(b, "  Ab1"));
  EXPECT_FALSE(zgodneHaslo(a, "ab1"));
  EXPECT_TRUE(zgodneHaslo(ZapisHasla::zTekstu(a.tekst()), "Ab1"));
  // Nothing stored is the empty password.
  EXPECT_TRUE(zgodneHaslo({}, ""));
  EXPECT_FALSE(zgodneHaslo({}, "x"));
  EXPECT_TRUE(zgodneHaslo(zabezpieczHaslo(""), "   "));
}

TEST_F(HaslaTest, MagazynTrzymaObaHaslaOsobno) {
  MagazynHasel m(katalog());
  m.zapisz(3, RodzajHasla::Startowe, zabezpieczHaslo("start"));
  m.zapisz(3, RodzajHasla::ZamknietychOkresow, zabezpieczHaslo("stare"));
  m.zapisz(3, RodzajHasla::Startowe, zabezpieczHaslo("nowe"));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(3, RodzajHasla::Startowe), "nowe"));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(3, RodzajHasla::ZamknietychOkresow), "stare"));
  EXPECT_TRUE(m.odczytaj(4, RodzajHasla::Startowe).pusty());
  m.usunHaslaOperatora(3);
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(3, RodzajHasla::Startowe), ""));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(3, RodzajHasla::ZamknietychOkresow), ""));
}

TEST_F(HaslaTest, WypelnienieStaregoUkladu) {
  // Trimming leaves 2 characters, and four '$' bring them to the width of 6.
  EXPECT_EQ(uzupelnijHaslo(" ab "), "ab$$$$");
  EXPECT_EQ(usunWypelnienieHasla("ab$$$$"), "ab");
  EXPECT_EQ(usunWypelnienieHasla("$$$$$$"), "");
}

TEST_F(HaslaTest, PrzejecieStarychHaselRazIWszystkoNaDolar) {
  db::Table druk("bKonfigDruki");
  druk.setFolder(katalog());
  druk.setTableName("konfDruk.dbf");
  utworzKonfigDruki(druk, true);
  MagazynHasel m(katalog());
  EXPECT_FALSE(przejmijStareHasla(druk, m)) << "a fresh table holds no old password";

  // Operator 2: start-up password "xy", closed-period password "q"; operator 16: "z".
  druk.open();
  druk.edit();
  // A password is spread over the columns: its k-th character is in Pk_MarSpr at the operator's
  // position, counted from 1. Closed-period passwords sit 16 further on, so operator 2's 'q' goes
  // to position 2 + 16 = 18.
  auto ustaw = [&](int k, int pozycja, char c) {
    auto& pole = druk.fieldByName("P" + std::to_string(k) + "_MarSpr");
    std::string t = pole.asString();
    t[std::size_t(pozycja) - 1] = c;
    pole.setAsString(t);
  };
  ustaw(1, 2, 'x');
  ustaw(2, 2, 'y');
  ustaw(1, 18, 'q');
  ustaw(1, 16, 'z');
  druk.post();
  druk.close();

  EXPECT_TRUE(przejmijStareHasla(druk, m));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(2, RodzajHasla::Startowe), "xy"));
  EXPECT_FALSE(zgodneHaslo(m.odczytaj(2, RodzajHasla::Startowe), "x"));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(2, RodzajHasla::ZamknietychOkresow), "q"));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(16, RodzajHasla::Startowe), "z"));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(1, RodzajHasla::Startowe), ""));

  druk.open();
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(druk.fieldByName("P" + std::to_string(k) + "_MarSpr").asString(),
              std::string(32, '$'));
  // The wipe leaves P0_MarSpr alone: it still has '1' at positions 1 and 16.
  EXPECT_EQ(druk.fieldByName("P0_MarSpr").asString().substr(0, 16), "1000000000000001");
  druk.close();
  EXPECT_FALSE(przejmijStareHasla(druk, m)) << "taken over once only";
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(2, RodzajHasla::Startowe), "xy"));
}

}  // namespace
