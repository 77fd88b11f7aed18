#pragma once
// The application state as a type: what the main window holds (`TMKsiega` derives from
// StanProgramu) and what a routine is handed as a parameter. The running program's state
// itself is reached through data/stan.h, which only the windows and commands open.
#include <array>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"

struct StanProgramu {
  bool czyFirmaOtwarta = false;
  // The company's open month, as its configuration (KONFIG.DBF: ROK, MIESIAC) holds it.
  core::Period okresKonfiguracji;
  // The working month: the open month, or an earlier one chosen to look at.
  core::Period okresRoboczy;
  // The other small values one form hands to the next (a key, a title, a kind).
  std::string parametrOkna;
  core::Currency wartoscPrzekazana;
  core::Date dataPodpowiadana = core::Date::today();
  // The closed-period password of the logged-in operator, kept only as its salted hash.
  std::string hasloOperatora;
  int operatorZalogowany = 0;
  std::string uprawnieniaOperatora;
  int indeksDrukarki = -1;
  bool podgladWydruku = true;
  bool wydrukDwustronny = false;
  std::string znakKwotyZero = ".";
  std::string wydrukCP = "P";
  std::string kreskaMiedzyPozycjami = "N";
  std::string ukladWydrukuKsiegi = "L";
  std::string formatPlikuGraficznego;
  // The mount point of the removable drive used for document transfer ("" for none).
  std::string napedTransmisji;
  // The open company's four name lines, shown in the main window's company labels.
  std::array<std::string, 4> nazwaFirmy;
  // Called after the state changed in a way the window shows (company, period, operator).
  virtual void stanZmieniony() {}
  virtual ~StanProgramu() = default;
};

// The date suggested for new documents kept in the working month as the period changes (a
// company opened, a month closed, another month chosen): the suggested date when it lies in
// the working month, else `dzis` when it does, else the month's last day when the month is
// behind `dzis` and its first day when it is ahead.
core::Date dataWMiesiacuRoboczym(core::Date podpowiadana, core::Date dzis, core::Period okres);
void dopasujDatePodpowiadana(StanProgramu& stan, core::Date dzis = core::Date::today());

// 1 while the tables could be opened, 0 after a failure of the base tables.
extern int dostepBazDanych;
