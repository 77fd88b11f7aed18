#pragma once
// TSrednieZatrudnienie_Informacja: the company's average employment in the working year,
// computed from the basic payroll lists when the form is created, with its one-page printout
// TSrednieZatrudnienie_WydrukInformacja; mSrednieZatrudnienieClick is the menu command.
#include <array>
#include <string>

#include "personnel/zatrudnienie.h"
#include "platform/forms/form.h"
#include "platform/reports/report.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TSrednieZatrudnienie_Informacja : public ui::Form {
  Q_OBJECT
 public:
  explicit TSrednieZatrudnienie_Informacja(QWidget* rodzic = nullptr);
  QLabel* LabelRok = nullptr;
  QTableWidget* Tabela = nullptr;
  QPushButton* KlawDruk = nullptr;
  QPushButton* KlawExit = nullptr;
  const SrednieZatrudnienie& wyniki() const { return wyniki_; }
  // The value shown in month m (0..11), column k (0..3).
  std::string wartosc(int m, int k) const;
  void KlawDrukClick();

 private:
  SrednieZatrudnienie wyniki_;
};

class TSrednieZatrudnienie_WydrukInformacja {
 public:
  // The values copied from the screen form; the heading lines from KONFIG.
  TSrednieZatrudnienie_WydrukInformacja(const TSrednieZatrudnienie_Informacja& ekran,
                                        const std::array<std::string, 4>& naglowek,
                                        const std::string& rok);
  rep::Report QuickRep1;
};

// Reads the working year's basic lists and the persons and computes (messages shown).
SrednieZatrudnienie policzSrednieZatrudnienie();
void mSrednieZatrudnienieClick();
