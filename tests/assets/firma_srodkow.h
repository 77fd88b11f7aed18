#pragma once
// A company of March 2024 in a temporary program folder for the fixed-asset tests: KONFIG made,
// the data modules created over it (the asset tables among them, empty) and the company
// marked open; the previous program folder and state come back when it goes. Helpers enter an
// asset through the register's routine.
#include <string>

#include "assets/harmonogram.h"
#include "fixtures/temp_folder.h"

class FirmaSrodkow {
 public:
  FirmaSrodkow();
  ~FirmaSrodkow();
  FirmaSrodkow(const FirmaSrodkow&) = delete;
  FirmaSrodkow& operator=(const FirmaSrodkow&) = delete;
  const std::string& program() const { return program_; }

 private:
  fixtures::TempFolder katalog_;
  std::string program_;
  std::string poprzedniKatalog_;
};

// The asset's card fields as the register enters it.
struct KartaSrodka {
  std::string nazwa = "Tokarka TUR-50";
  std::string nrEwidency = "ST/1";
  std::string metoda = "L";
  std::string wartosc = "10000";
  double stawka = 7, stawkaKst = 7;
  core::Date przyjecie = core::Date::fromYmd(2023, 5, 15);
  std::string rodzaj = "S";
  std::string symbolKst = "491";
};

// Fills the card fields into the register's row being inserted or edited.
void wypelnijKarte(const KartaSrodka& karta);
// Enters the asset (the register open, the operation table open); returns its number.
int wprowadzSrodek(const KartaSrodka& karta);
