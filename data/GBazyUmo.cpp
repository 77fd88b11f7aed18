#include "data/GBazyUmo.h"

#include <stdexcept>

#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"

TBazyUmowy* BazyUmowy = nullptr;

namespace {

enum class RodzajWzoru { UmowaZRachunkiem, Umowa, Rachunek };

struct Wzor {
  const char* rodzaj;
  RodzajWzoru tworca;
};

// In the order of the files "UmZlec1.dbf" .. "UmZlec21.dbf".
constexpr Wzor kWzory[21] = {
    {"UZ", RodzajWzoru::UmowaZRachunkiem},
    {"UD", RodzajWzoru::UmowaZRachunkiem},
    {"UA", RodzajWzoru::UmowaZRachunkiem},
    {"UM", RodzajWzoru::UmowaZRachunkiem},
    {"U1", RodzajWzoru::Umowa},
    {"R1", RodzajWzoru::Rachunek},
    {"D1", RodzajWzoru::Umowa},
    {"R2", RodzajWzoru::Rachunek},
    {"A1", RodzajWzoru::Umowa},
    {"R3", RodzajWzoru::Rachunek},
    {"M1", RodzajWzoru::Umowa},
    {"R4", RodzajWzoru::Rachunek},
    {"UN", RodzajWzoru::UmowaZRachunkiem},
    {"N1", RodzajWzoru::Umowa},
    {"R5", RodzajWzoru::Rachunek},
    {"UB", RodzajWzoru::UmowaZRachunkiem},
    {"B1", RodzajWzoru::Umowa},
    {"R6", RodzajWzoru::Rachunek},
    {"UC", RodzajWzoru::UmowaZRachunkiem},
    {"C1", RodzajWzoru::Umowa},
    {"R7", RodzajWzoru::Rachunek},
};

std::string plikWzoru(int n) {
  return "UmZlec" + std::to_string(n) + ".dbf";
}

}  // namespace

TBazyUmowy::TBazyUmowy()
    : wzory_{&bUmowa1z,  &bUmowa1d, &bUmowa1a,  &bUmowa1m,  &bUmowa2z,  &bUmowa2rz, &bUmowa2d,
             &bUmowa2rd, &bUmowa2a, &bUmowa2ra, &bUmowa2m,  &bUmowa2rm, &bUmowa1n,  &bUmowa2n,
             &bUmowa2rn, &bUmowa1b, &bUmowa2b,  &bUmowa2rb, &bUmowa1c,  &bUmowa2c,  &bUmowa2rc} {
  zarejestrujKomponent(bUmowy);
  zarejestrujKomponent(bKodTresc);
  zarejestrujKomponent(bKilkaLat);
  // The template creators point their work component at the company too.
  zarejestrujKomponent(bUPomoc);
  for (db::Table* t : wzory_) zarejestrujKomponent(*t);
  bUmowy.setTableName("UmMc2011.dbf");
  bKodTresc.setTableName("KODTRESC.DBF");
  for (int n = 1; n <= 21; ++n) wzory_[n - 1]->setTableName("UMZLEC" + std::to_string(n) + ".DBF");
  bKilkaLat.setTableName("UM_KILKA.dbf");
  ustawFormatyKwot(bUmowy, "UMMC");
}

TBazyUmowy::~TBazyUmowy() {
  wyrejestrujKomponent(bUmowy);
  wyrejestrujKomponent(bKodTresc);
  wyrejestrujKomponent(bKilkaLat);
  wyrejestrujKomponent(bUPomoc);
  for (db::Table* t : wzory_) wyrejestrujKomponent(*t);
}

db::Table& TBazyUmowy::wzorUmowy(int n) {
  if (n < 1 || n > 21) throw std::out_of_range("wording template " + std::to_string(n));
  return *wzory_[n - 1];
}

void TBazyUmowy::BazyUmowyCreate() {
  if (!trybBiura()) ustawFolderUmow(katalogProgramu());
}

void TBazyUmowy::ustawFolderUmow(const std::string& folder) {
  if (brakTabeli(folder, "konfig.dbf")) return;
  const std::string& rok = MKsiega().rokRoboczy;
  const std::string ummc = "UMMC" + rok + ".dBF";
  wskazLubUtworz(
      bUmowy, folder, ummc, [&](db::Table& t) { utworzUmowy(t, ummc); }, "UMMC");
  wskazLubUtworz(bKodTresc, folder, "KodTresc.dbf", [](db::Table& t) { utworzKodyTresci(t); });
  bUPomoc.close();
  bUPomoc.setFolder(folder);
  for (int n = 1; n <= 21; ++n) {
    const Wzor& w = kWzory[n - 1];
    wskazLubUtworz(*wzory_[n - 1], folder, plikWzoru(n), [&](db::Table&) {
      bUPomoc.setFolder(folder);
      switch (w.tworca) {
        case RodzajWzoru::UmowaZRachunkiem:
          utworzWzorUmowyZRachunkiem(bUPomoc, w.rodzaj);
          break;
        case RodzajWzoru::Umowa:
          utworzWzorUmowy(bUPomoc, w.rodzaj);
          break;
        case RodzajWzoru::Rachunek:
          utworzWzorRachunku(bUPomoc, w.rodzaj);
          break;
      }
      bUPomoc.close();
    });
  }
  wskazLubUtworz(bKilkaLat, folder, "UM_KILKA.dBF", [](db::Table& t) { utworzUmowyKilkaLat(t); });
}
