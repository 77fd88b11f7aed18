#pragma once
// What the nine data modules share: the program folder, pointing a table component at its
// file (with the index tags of its layout) and creating the file when it is missing, and the
// opening of a company as one step that either completes or leaves every component as it was.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/katalog.h"
#include "platform/core/user_error.h"
#include "platform/dbase/table.h"

// The folder of the program file with a trailing "/"; the tests point it elsewhere.
const std::string& katalogProgramu();
void ustawKatalogProgramu(const std::string& folder);

// Single-company layout (false) or office layout (true), kept in the program folder's
// installation table "INSTALAC.DBF" (field TRYBBIURO "T" / "N"; missing table: single company).
// A table that cannot be read counts as the single-company layout here; the start refuses it.
bool trybBiura();
void ustawTrybBiura(bool biuro);
void utworzInstalacje(db::Table& bInstalacja);
// Throws BladOtwarciaFirmy when the installation table exists but cannot be read.
void sprawdzTabeleInstalacji();

// True when folder + file name does not exist (letter case ignored).
bool brakTabeli(const std::string& folder, const std::string& plik);
// True when `folder` holds no company: no configuration table KONFIG.DBF.
bool brakFirmy(const std::string& folder);

// Points the closed component at folder + file and gives it the index tags of its layout
// (from `klucz` in the catalogue, or found by the file name); the active index stays.
void wskazTabele(db::Table& komponent, const std::string& folder, const std::string& plik,
                 const std::string& klucz = {});
// The same, and creates the file through `utworz` when it is missing; the component stays
// pointed at folder + file afterwards.
void wskazLubUtworz(db::Table& komponent, const std::string& folder, const std::string& plik,
                    const std::function<void(db::Table&)>& utworz, const std::string& klucz = {});

// Every company-folder table component of the data modules registers here (through its
// module's declarations), so an opening can be undone.
void zarejestrujKomponent(db::Table& komponent);
void wyrejestrujKomponent(db::Table& komponent);

// While one exists, a table an opening finds missing in a company folder is judged by the
// folder as it was before the opening created anything in it: a company holds data once a
// month table of its ledger holds a document, a period once a month table of its year does
// (an opening that failed half-way leaves only empty tables, made again by the next one).
// Nested scopes share the outermost one's view.
class ZastanaFirma {
 public:
  ZastanaFirma();
  ~ZastanaFirma();
  ZastanaFirma(const ZastanaFirma&) = delete;
  ZastanaFirma& operator=(const ZastanaFirma&) = delete;

 private:
  bool wlasna_;
};
// True when the missing table `plik` of `folder` was lost rather than not made yet: a card
// file (`rok` empty) of a company that holds data, or a table of period `rok` that holds data.
// Such a table is refused by name, never replaced by an empty one. A month's document table is
// judged by its own month instead (miesiacUzywany).
bool tabelaUtracona(const std::string& folder, const std::string& rok);
// The message naming a lost table.
std::string tekstBrakuTabeli(const std::string& plik);
// True while the installation in program folder `program` holds no data yet: no client firm
// listed in its "biuro.dbf" and no document in its ledger. Only then are the operator and
// password tables made when missing.
bool pierwszaInstalacja(const std::string& program = katalogProgramu());

// An opening of a company in progress: remembers where every component pointed when it
// began; unless zatwierdz() is called, the destructor points every component back there.
class OtwieranieFirmy {
 public:
  OtwieranieFirmy();
  ~OtwieranieFirmy();
  OtwieranieFirmy(const OtwieranieFirmy&) = delete;
  OtwieranieFirmy& operator=(const OtwieranieFirmy&) = delete;
  void zatwierdz() { zatwierdzone_ = true; }
  void wycofaj();

 private:
  struct Wskazanie {
    db::Table* komponent;
    std::string folder, plik, indeks;
  };
  ZastanaFirma zastana_;
  std::vector<Wskazanie> wskazania_;
  bool zatwierdzone_ = false;
};

// Display and edit formats of the numeric field objects of a persistent-field component:
// money ",0.00;" / "#.##" on every 20-wide numeric field of the layout, then the exceptions.
void ustawFormatyKwot(db::DataSet& komponent, const std::string& klucz);

// A failure of an opening: which table and why; the opening has been undone. A lasting
// failure (a damaged or lost table, a read-only folder) is shown without the retry wording.
class BladOtwarciaFirmy : public core::UserError {
 public:
  BladOtwarciaFirmy(const std::string& plik, const std::string& tekst, bool trwaly = false)
      : core::UserError(tekst), plik_(plik), trwaly_(trwaly) {}
  const std::string& plik() const { return plik_; }
  bool trwaly() const { return trwaly_; }

 private:
  std::string plik_;
  bool trwaly_;
};

// The last failure of the base tables (which table, why), for the message that ends the
// start-up; and the same failure shown at once in an information box.
void zapamietajBladBazy(const BladOtwarciaFirmy& blad);
std::string tekstBleduBazy();
void pokazBladOtwarcia(const BladOtwarciaFirmy& blad);
