/*
 * Turns operators' passwords into salted hashes, stores them in a table and checks typed text
 * against them. zabezpieczHaslo builds a record with a random salt, MagazynHasel::zapisz puts it
 * in the operator's row, odczytaj brings it back, and zgodneHaslo repeats the derivation with the
 * stored salt and count. Reads and writes of the store pass through otworz, which decides whether
 * a missing table may be created. przejmijStareHasla sends the old clear-text characters down the
 * same path.
 */
#include "app/hasla.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "data/katalog.h"
#include "data/moduly.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"

namespace {

int iteracjeNowychHasel = 120000;
// Both lengths are in bytes and double in hex: 16 gives the 32 characters of SOL and 32 gives the
// 64 of SKROT. Changing either one means changing the table's field widths too.
constexpr int kDlugoscSoli = 16;
constexpr int kDlugoscSkrotu = 32;

// Reads two digits a byte, so "4f" becomes 4 * 16 + 15 = 79. One wrong digit empties the whole
// result, and an odd last character is ignored.
std::vector<unsigned char> zSzesnastkowego(const std::string& tekst) {
  std::vector<unsigned char> wynik;
  auto wartosc = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i + 1 < tekst.size(); i += 2) {
    const int a = wartosc(tekst[i]), b = wartosc(tekst[i + 1]);
    if (a < 0 || b < 0) return {};
    wynik.push_back(static_cast<unsigned char>(a * 16 + b));
  }
  return wynik;
}

// The salt travels in a std::string that may contain zero bytes; pbkdf2Sha256 passes its size
// along, so none of it is cut off.
std::string bajtyNaTekst(const std::vector<unsigned char>& bajty) {
  return std::string(bajty.begin(), bajty.end());
}

const OpisTabeli& opisMagazynu() {
  static const OpisTabeli opis = [] {
    OpisTabeli t;
    t.nazwa = "HASLA";
    t.plik = MagazynHasel::kPlik;
    t.folder = FolderTabeli::Programu;
    t.pola = polaTabeli("NROPER:W RODZAJ:C1 ITERACJE:I SOL:C32 SKROT:C64");
    return t;
  }();
  return opis;
}

}  // namespace

// Throws unless OpenSSL reports success, so a partly filled buffer never gets out as a hash.
std::vector<unsigned char> pbkdf2Sha256(const std::string& haslo, const std::string& sol,
                                        int iteracje, int dlugosc) {
  std::vector<unsigned char> wynik(static_cast<std::size_t>(dlugosc));
  if (PKCS5_PBKDF2_HMAC(haslo.data(), int(haslo.size()),
                        reinterpret_cast<const unsigned char*>(sol.data()), int(sol.size()),
                        iteracje, EVP_sha256(), dlugosc, wynik.data()) != 1)
    throw std::runtime_error("PBKDF2");
  return wynik;
}

// High half first, the order zSzesnastkowego reads: 79 gives 79 >> 4 = 4 and 79 & 15 = 15, hence
// "4f".
std::string naSzesnastkowy(const std::vector<unsigned char>& bajty) {
  static const char* cyfry = "0123456789abcdef";
  std::string wynik;
  for (unsigned char b : bajty) {
    wynik += cyfry[b >> 4];
    wynik += cyfry[b & 15];
  }
  return wynik;
}

int liczbaIteracjiHasla() {
  return iteracjeNowychHasel;
}
// Held at 1 or more, because zgodneHaslo refuses a non-empty record with a smaller count.
void ustawLiczbeIteracjiHasla(int iteracje) {
  iteracjeNowychHasel = iteracje < 1 ? 1 : iteracje;
}

// "$" can separate the parts because the salt and hash from zabezpieczHaslo are hex. An empty
// record gives empty text, which zTekstu turns back into an empty record.
std::string ZapisHasla::tekst() const {
  if (pusty()) return {};
  return std::to_string(iteracje) + "$" + sol + "$" + skrot;
}

ZapisHasla ZapisHasla::zTekstu(const std::string& tekst) {
  const auto czesci = core::split(tekst, '$');
  ZapisHasla z;
  if (czesci.size() != 3) return z;
  try {
    z.iteracje = std::stoi(czesci[0]);
  } catch (const std::exception&) {
    return {};
  }
  z.sol = czesci[1];
  z.skrot = czesci[2];
  return z;
}

ZapisHasla zabezpieczHaslo(const std::string& haslo) {
  std::vector<unsigned char> sol(kDlugoscSoli);
  // A new salt for each call gives two operators with the same password different hashes. The raw
  // bytes go into the derivation and their hex form into the record, so a check has to decode the
  // salt first.
  if (RAND_bytes(sol.data(), kDlugoscSoli) != 1) throw std::runtime_error("RAND_bytes");
  ZapisHasla z;
  z.iteracje = iteracjeNowychHasel;
  z.sol = naSzesnastkowy(sol);
  z.skrot = naSzesnastkowy(
      pbkdf2Sha256(core::trim(haslo), bajtyNaTekst(sol), z.iteracje, kDlugoscSkrotu));
  return z;
}

bool zgodneHaslo(const ZapisHasla& zapis, const std::string& wpisane) {
  const std::string haslo = core::trim(wpisane);
  if (zapis.pusty()) return haslo.empty();
  const auto sol = zSzesnastkowego(zapis.sol);
  const auto oczekiwany = zSzesnastkowego(zapis.skrot);
  // A hash that cannot be decoded is refused here; comparing zero bytes below would otherwise
  // count as a match.
  if (oczekiwany.empty() || zapis.iteracje < 1) return false;
  const auto obliczony =
      pbkdf2Sha256(haslo, bajtyNaTekst(sol), zapis.iteracje, int(oczekiwany.size()));
  // CRYPTO_memcmp takes the same time wherever the first difference lies, unlike an ordinary
  // comparison.
  return CRYPTO_memcmp(obliczony.data(), oczekiwany.data(), oczekiwany.size()) == 0;
}

// Just points the component at the file; nothing is opened or created before the first call of
// otworz.
MagazynHasel::MagazynHasel(const std::string& folder) {
  tabela_.setFolder(folder);
  tabela_.setTableName(kPlik);
}

OtwartaTabela MagazynHasel::otworz() {
  // A missing store is made only for a new installation, or for the take-over of an earlier
  // installation's passwords (which fills it): anywhere else it was lost, and an empty one
  // would let operator 1 in with every right and no password. An unreadable one lets nobody
  // in either.
  if (!tabela_.exists()) {
    if (!tworzenieDozwolone_ && !pierwszaInstalacja(tabela_.folder())) throw BrakMagazynuHasel();
    utworzTabele(tabela_, opisMagazynu(), kPlik, false);
  }
  return OtwartaTabela(tabela_);
}

BrakMagazynuHasel::BrakMagazynuHasel()
    : core::UserError(std::string("Brak pliku haseł operatorów  ") + MagazynHasel::kPlik +
                      "  w folderze programu.\nLogowanie nie jest możliwe: odtwórz ten plik z "
                      "kopii bezpieczeństwa.") {}

bool MagazynHasel::dostepny() {
  try {
    const OtwartaTabela magazyn = otworz();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Needs the table open and leaves it standing on the row found: odczytaj reads and zapisz edits
// that current row. With duplicates the first row wins.
bool MagazynHasel::znajdz(int operatorNr, RodzajHasla rodzaj) {
  const std::string r(1, static_cast<char>(rodzaj));
  for (tabela_.first(); !tabela_.eof(); tabela_.next())
    if (tabela_.fieldByName("NROPER").asInteger() == operatorNr &&
        tabela_.fieldByName("RODZAJ").asString() == r)
      return true;
  return false;
}

ZapisHasla MagazynHasel::odczytaj(int operatorNr, RodzajHasla rodzaj) {
  const OtwartaTabela magazyn = otworz();
  ZapisHasla z;
  if (znajdz(operatorNr, rodzaj)) {
    z.iteracje = int(tabela_.fieldByName("ITERACJE").asInteger());
    z.sol = core::trim(tabela_.fieldByName("SOL").asString());
    z.skrot = core::trim(tabela_.fieldByName("SKROT").asString());
  }
  return z;
}

void MagazynHasel::zapisz(int operatorNr, RodzajHasla rodzaj, const ZapisHasla& zapis) {
  OtwartaTabela magazyn = otworz();
  if (znajdz(operatorNr, rodzaj)) {
    tabela_.edit();
  } else {
    // The two key fields are written just for a new row; an existing one already holds them, since
    // znajdz matched on both.
    tabela_.append();
    tabela_.fieldByName("NROPER").setAsInteger(operatorNr);
    tabela_.fieldByName("RODZAJ").setAsString(std::string(1, static_cast<char>(rodzaj)));
  }
  tabela_.fieldByName("ITERACJE").setAsInteger(zapis.iteracje);
  tabela_.fieldByName("SOL").setAsString(zapis.sol);
  tabela_.fieldByName("SKROT").setAsString(zapis.skrot);
  magazyn.zapisz();
}

// The rows stay in the table with count 0 and empty salt and hash, which zgodneHaslo matches with
// the empty password alone.
void MagazynHasel::usunHaslaOperatora(int operatorNr) {
  zapisz(operatorNr, RodzajHasla::Startowe, {});
  zapisz(operatorNr, RodzajHasla::ZamknietychOkresow, {});
}

// "abc" becomes "abc$$$", and "abcdefgh" is cut to "abcdef".
std::string uzupelnijHaslo(const std::string& haslo) {
  return core::padRight(core::left(core::trim(haslo), 6), 6, U'$');
}

std::string usunWypelnienieHasla(const std::string& tekst) {
  return core::replaceAll(tekst, "$", "");
}

bool przejmijStareHasla(db::Table& bKonfigDruki, MagazynHasel& magazyn) {
  OtwartaTabela konfiguracja(bKonfigDruki, Dostep::Wylaczny);
  // The old layout is stored crosswise: znaki[k] holds character k+1 of all 32 passwords, first
  // the 16 start-up ones, then the 16 for closed periods. Operator 3 therefore has its characters
  // at index 2 and index 18 of each text.
  std::u32string znaki[6];
  bool saZnaki = false;
  for (int k = 0; k < 6; ++k) {
    znaki[k] =
        core::toU32(bKonfigDruki.fieldByName("P" + std::to_string(k + 1) + "_MarSpr").asString());
    // Short fields are filled up so that index n + 15, at most 31, always exists.
    znaki[k].resize(32, U'$');
    for (char32_t c : znaki[k])
      if (c != U'$' && c != U' ') saZnaki = true;
  }
  if (!saZnaki) return false;
  // Has to come before the first zapisz, which would otherwise throw BrakMagazynuHasel when the
  // store is missing from an installation with data.
  magazyn.pozwolUtworzyc();
  // The hashes are stored first: should wiping the old characters fail, the next run takes
  // them over again.
  for (int n = 1; n <= 16; ++n) {
    std::u32string startowe, zamkniete;
    for (int k = 0; k < 6; ++k) {
      startowe += znaki[k][n - 1];
      zamkniete += znaki[k][n + 15];
    }
    magazyn.zapisz(n, RodzajHasla::Startowe,
                   zabezpieczHaslo(usunWypelnienieHasla(core::fromU32(startowe))));
    magazyn.zapisz(n, RodzajHasla::ZamknietychOkresow,
                   zabezpieczHaslo(usunWypelnienieHasla(core::fromU32(zamkniete))));
  }
  // After this wipe saZnaki stays false on the next run, which is what makes the take-over happen
  // once.
  bKonfigDruki.edit();
  for (int k = 1; k <= 6; ++k)
    bKonfigDruki.fieldByName("P" + std::to_string(k) + "_MarSpr").setAsString(std::string(32, '$'));
  konfiguracja.zapisz();
  return true;
}
