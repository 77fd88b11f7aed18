#pragma once
// What the fixed-asset printouts share: the rows of a table that pass a condition, the page
// header " Użytkownik : " with the company and town, the title, the print date and the page,
// and printing as the user's settings say.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reports/report.h"
#include "platform/reports/rows.h"

namespace db {
class DataSet;
}

// The rows of `zbior` for which `warunek` holds, in the data set's order (no condition: all).
class WierszeZWarunkiem : public rep::Rows {
 public:
  WierszeZWarunkiem(db::DataSet& zbior, std::function<bool(db::DataSet&)> warunek);
  void first() override;
  void next() override;
  void prior() override;
  bool eof() const override;
  bool isEmpty() override;
  bool hasField(const std::string& field) override;
  std::string text(const std::string& field) override;
  std::string displayText(const std::string& field) override;
  double number(const std::string& field) override;
  core::Currency currency(const std::string& field) override;

 private:
  bool pasuje();
  db::DataSet& zbior_;
  std::function<bool(db::DataSet&)> warunek_;
  std::unique_ptr<rep::Rows> wiersze_;
  bool eof_ = true;
};

// The page header of the register printouts: " Użytkownik : " + company + town at the left,
// the title in the middle, "Data druku" with the date and "Strona:" with the page at the
// right. Returns the band (height `wysokosc`).
rep::Band& naglowekWydrukuSrodkow(rep::Report& raport, const std::string& firma,
                                  const std::string& miasto, const std::string& tytul,
                                  const std::string& dataDruku, double wysokosc = 44);

// A page footer with the system's name.
void stopkaWydrukuSrodkow(rep::Report& raport);

// Prints as the user's settings say (printer, duplex when `dwustronnie`, preview), keeps the
// printer chosen in a preview; shows `blad` on failure.
bool drukujWgUstawien(rep::Report& raport, const std::string& blad, bool dwustronnie = true);

// A line of an asset document: its caption, its value and the room it takes.
struct WierszDokumentuSrodka {
  std::string napis, wartosc;
  double wysokosc = 22;
};
// One framed copy of an asset document (OT, LT) at `gora` of the band: the company's four
// lines, the document's title between rules (named "NUMER"), then the lines (values named
// "W1", "W2", ...) and a rule under them. Returns the top of that rule.
double kopiaDokumentuSrodka(rep::Band& b, double gora, const std::array<std::string, 4>& naglowek,
                            const std::string& tytul,
                            const std::vector<WierszDokumentuSrodka>& wiersze);
// A field's text as a control shows it, without trailing blanks.
std::string tekstPola(db::DataSet& zbior, const char* pole);

// A money cell as the print events fill it: "### ### ##0.00", or `zero` for 0.
std::string kwotaLubZnak(core::Currency kwota, const std::string& zero);
