/*
 * Binds the contract tables and 21 wording templates to their files and moves them all to a
 * company folder. The constructor lines up the template addresses first, then builds declarations
 * that carry a creator for each template. A creator works through the shared table bUPomoc and
 * picks one of three routines from a constant row, so bUPomoc must follow the folder in use.
 */
#include "data/GBazyUmo.h"

#include <stdexcept>

#include "data/moduly.h"
#include "data/tworzenie_place.h"

TBazyUmowy* BazyUmowy = nullptr;

namespace {

enum class RodzajWzoru { UmowaZRachunkiem, Umowa, Rachunek };

// Row n - 1 serves template n: the code handed to the creator and the choice of creator. For n =
// 6, row 5 gives "R1" and Rachunek.
struct Wzor {
  const char* rodzaj;
  RodzajWzoru tworca;
};

// In the order of the files "UmZlec1.dbf" .. "UmZlec21.dbf".
constexpr Wzor kWzoryGBazyUmo[21] = {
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

}  // namespace

// The address order must match kWzoryGBazyUmo, as both are indexed by n - 1: the sixth address is
// bUmowa2rz, the sixth row "R1". wzory_ is declared before tabele_, so it is filled by the time
// deklaracje() reads it.
TBazyUmowy::TBazyUmowy()
    : wzory_{&bUmowa1z,  &bUmowa1d, &bUmowa1a,  &bUmowa1m,  &bUmowa2z,  &bUmowa2rz, &bUmowa2d,
             &bUmowa2rd, &bUmowa2a, &bUmowa2ra, &bUmowa2m,  &bUmowa2rm, &bUmowa1n,  &bUmowa2n,
             &bUmowa2rn, &bUmowa1b, &bUmowa2b,  &bUmowa2rb, &bUmowa1c,  &bUmowa2c,  &bUmowa2rc},
      tabele_(deklaracje()) {}

TBazyUmowy::~TBazyUmowy() = default;

std::vector<DeklaracjaTabeli> TBazyUmowy::deklaracje() {
  std::vector<DeklaracjaTabeli> d = {
      DeklaracjaTabeli(bUmowy, "UMMC").zFormatami().wOkresieJako("UmMc"), {bKodTresc, "KODTRESC"}};
  // Each template is made by the creator of its family, through the auxiliary component.
  for (int n = 1; n <= 21; ++n)
    d.push_back(DeklaracjaTabeli(*wzory_[n - 1], "UMZLEC" + std::to_string(n))
                    .tworzonaPrzez([this, n](db::Table& wzor, const std::string&) {
                      const Wzor& w = kWzoryGBazyUmo[n - 1];
                      // The creator writes through bUPomoc and not through wzor, so the work table
                      // has to take over wzor's folder first.
                      bUPomoc.setFolder(wzor.folder());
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
                      // Leaves the work table closed, so the next creator call changes its folder
                      // from a closed state.
                      bUPomoc.close();
                    }));
  d.push_back({bKilkaLat, "UM_KILKA"});
  // The template creators point their work component at the company too.
  d.push_back({bUPomoc});
  return d;
}

db::Table& TBazyUmowy::wzorUmowy(int n) {
  // n counts from 1: 0 and 22 throw here instead of indexing outside the array.
  if (n < 1 || n > 21) throw std::out_of_range("wording template " + std::to_string(n));
  return *wzory_[n - 1];
}

void TBazyUmowy::BazyUmowyCreate() {
  // When trybBiura() is true no folder is set here, and ustawFolderUmow has to be called later
  // with one.
  if (!trybBiura()) ustawFolderUmow(katalogProgramu());
}

void TBazyUmowy::ustawFolderUmow(const std::string& folder) {
  // A folder for which brakFirmy() is true leaves the tables pointing where they were.
  if (brakFirmy(folder)) return;
  bUPomoc.close();
  bUPomoc.setFolder(folder);
  tabele_.wskazTabeleFirmy(folder);
}
