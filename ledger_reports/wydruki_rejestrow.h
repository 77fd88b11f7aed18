#pragma once
// The VAT register printouts and the ledger printouts on the printout kit: description parts
// and amounts parts on A4 portrait, and the landscape forms holding both. Each reads the rows
// of the data set it is given (bQueryPomoc) and prints the title of its settings. The page
// model of report.prepare() is what tests read.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

struct StanProgramu;

// What the register and ledger printouts take from KONFIG and the program state.
struct UstawieniaRejestru {
  std::string tytul;
  std::string dataWydruku;
  std::string firmaDruk, miastoDruk;
  std::array<std::string, 4> naDokumencie;  // NaDokKpKw1..4, the landscape header
  std::array<std::string, 4> symbole = {"22%", "7%", "D1%", "D2%"};  // slots 22, 7, 12, 2
  std::array<bool, 8> wlaczone = {true, true, true, true,
                                  true, true, true, true};  // .. 0K 0E ZW BR
  bool nrRejestr = false;       // Nr_Rejestr "T": the entry number under the running number
  std::string czcionkaPionowa;  // WyFont_R_P / WyFont_K_P as stored
  std::string czcionkaPozioma;  // WyFont_R_L / WyFont_K_L
  std::string znakZero = ".";
  bool kreska = false;        // kreskaMiedzyPozycjami "T"
  bool papierCiagly = false;  // wydrukCP "C"
};

// Reads the open KONFIG record and the state; `ksiega` picks the ledger's font settings.
UstawieniaRejestru czytajUstawieniaRejestru(db::DataSet& bKonfig, const StanProgramu& stan,
                                            bool ksiega);
// The font size of a setting: 7..12, else the default.
int rozmiarCzcionki(const std::string& ustawienie, int domyslny);

// One printout: the report with its kit over the given rows.
class WydrukRejestru {
 public:
  virtual ~WydrukRejestru() = default;
  rep::Report report;
  std::unique_ptr<rep::ColumnPrintout> kit;
  // Text of the product line in the footer of description parts and landscape forms.
  static const char* const kStopka;
  // The product line under a rule at the foot of every page.
  static void dodajStopkeProduktu(rep::Report& report);

 protected:
  WydrukRejestru(db::DataSet& wiersze, const UstawieniaRejestru& u, bool poziomy, bool opisowy);
  // `linieNaglowka`: caption lines the column header holds at least.
  void zbuduj(std::vector<rep::Column> kolumny, bool sumy, std::size_t linieNaglowka = 1);
  UstawieniaRejestru u_;
  bool poziomy_;
  bool opisowy_;
  double rozmiar_;
};

// Description part of any register (A4 portrait).
class TWydrukRejestr_Opis : public WydrukRejestru {
 public:
  TWydrukRejestr_Opis(db::DataSet& wiersze, const UstawieniaRejestru& u);
};
// Amounts parts (A4 portrait), sales and purchases.
class TWydrukRejestr_Spr : public WydrukRejestru {
 public:
  TWydrukRejestr_Spr(db::DataSet& wiersze, const UstawieniaRejestru& u, bool poziomy = false);
};
class TWydrukRejestr_Zak : public WydrukRejestru {
 public:
  TWydrukRejestr_Zak(db::DataSet& wiersze, const UstawieniaRejestru& u, bool poziomy = false);
};
// The whole register on A4 landscape.
class TWydrukRejestr_SprA4 : public TWydrukRejestr_Spr {
 public:
  TWydrukRejestr_SprA4(db::DataSet& wiersze, const UstawieniaRejestru& u)
      : TWydrukRejestr_Spr(wiersze, u, true) {}
};
class TWydrukRejestr_ZakA4 : public TWydrukRejestr_Zak {
 public:
  TWydrukRejestr_ZakA4(db::DataSet& wiersze, const UstawieniaRejestru& u)
      : TWydrukRejestr_Zak(wiersze, u, true) {}
};

// The ledger (KPiR): description part, amounts part (Tag 1: the register code in "Lp."),
// landscape form.
class TWydrukKsiega2007_Opis : public WydrukRejestru {
 public:
  TWydrukKsiega2007_Opis(db::DataSet& wiersze, const UstawieniaRejestru& u);
};
class TWydrukKsiega2007_Kwoty : public WydrukRejestru {
 public:
  TWydrukKsiega2007_Kwoty(db::DataSet& wiersze, const UstawieniaRejestru& u, int tag = 0,
                          bool poziomy = false);
};
class TWydrukKsiega2007_A4 : public TWydrukKsiega2007_Kwoty {
 public:
  TWydrukKsiega2007_A4(db::DataSet& wiersze, const UstawieniaRejestru& u)
      : TWydrukKsiega2007_Kwoty(wiersze, u, 0, true) {}
};
