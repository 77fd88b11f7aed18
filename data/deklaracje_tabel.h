#pragma once
// A table component declared once. Its declaration names the component and its catalogue
// entry; the entry gives the layout, the index tags, the file name and the folder (program or
// company), and the entry's file name says how the file is named: fixed, by the working year
// ("FAKN{rok}.DBF") or by the working month ("{mies}{rok}.dBF"). From that one declaration the
// data module sets the component's design-time name, order and display formats, registers it
// for the undo of a failed opening and for the period switch, and its folder setter points it
// at its file and creates the file when missing.
#include <functional>
#include <string>
#include <vector>

#include "data/katalog.h"
#include "platform/dbase/table.h"

// How a missing file is made: `komponent` is pointed at its folder and at `plik`.
using TworcaTabeli = std::function<void(db::Table& komponent, const std::string& plik)>;

struct DeklaracjaTabeli {
  // `klucz` empty: a work component of the company folder that its users point wherever they
  // need it; it only takes part in the undo of an opening.
  DeklaracjaTabeli(db::Table& komponent, std::string klucz = {});

  // The active index tag, at design time and after every pointing.
  DeklaracjaTabeli& aktywnyIndeks(std::string indeks);
  // Display and edit formats on the numeric fields of the layout (ustawFormatyKwot).
  DeklaracjaTabeli& zFormatami();
  // The file is made by `utworz` instead of from the catalogue entry with its seed rows.
  DeklaracjaTabeli& tworzonaPrzez(TworcaTabeli utworz);
  // The folder setter only points at the file; another routine makes it (its own command,
  // the start-up).
  DeklaracjaTabeli& bezTworzenia();
  // The period switch names a year-named file `przedrostek` + year + ".dBF": the name of the
  // catalogue in another letter case, which file names ignore.
  DeklaracjaTabeli& wOkresieJako(std::string przedrostek);

  const OpisTabeli* opis() const;  // nullptr for a work component
  NazewnictwoTabeli nazewnictwo() const;
  bool wFolderzeFirmy() const;

  db::Table* komponent;
  std::string klucz;
  std::string indeks;
  bool formaty = false;
  TworcaTabeli utworz;
  bool tworzona = true;
  std::string przedrostekOkresu;
};

// The declarations of one data module, in the order its folder setter goes through them. While
// it exists its components are registered for the undo of an opening (the company ones) and
// for the period switch (the year- and month-named ones).
class TabeleModulu {
 public:
  explicit TabeleModulu(std::vector<DeklaracjaTabeli> deklaracje);
  ~TabeleModulu();
  TabeleModulu(const TabeleModulu&) = delete;
  TabeleModulu& operator=(const TabeleModulu&) = delete;

  // Points the program-folder components at the program folder, creating missing files.
  void wskazTabeleProgramu() const;
  // Points the company components at `folder` for the working year and month of the state,
  // creating missing files (every month of the year for a month-named one); nothing when the
  // folder holds no company. Throws BladOtwarciaFirmy when a table cannot be created.
  void wskazTabeleFirmy(const std::string& folder) const;
  // The folder setter of a module: both of the above.
  void ustawFolder(const std::string& folder) const;
  // The declaration of a component of this module; throws std::out_of_range when absent.
  const DeklaracjaTabeli& deklaracja(const db::Table& komponent) const;

  const std::vector<DeklaracjaTabeli>& deklaracje() const { return deklaracje_; }

 private:
  std::vector<DeklaracjaTabeli> deklaracje_;
};

// The year placeholder of the design-time file names ("STY2012.dBF").
inline constexpr const char* kRokProjektowy = "2012";

// Points `d`'s component at its file in `folder` for year `rok` and month `miesiac`,
// creating the file when missing (and when the declaration creates it).
void wskazTabeleDeklaracji(const DeklaracjaTabeli& d, const std::string& folder,
                           const std::string& rok, int miesiac);

// Every year- and month-named declaration of the data modules that exist, in module order.
std::vector<const DeklaracjaTabeli*> tabeleOkresu();

// The catalogue entries of the company tables that the data modules existing now declare and
// an opening checks (makes when missing, or refuses to open without when the company's books
// speak of them), in module order, each once.
std::vector<const OpisTabeli*> tabeleSprawdzaneFirmy();
