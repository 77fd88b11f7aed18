#pragma once
// The flat-rate revenue information: the month's revenue by flat-rate class, the deductions
// spread over the classes, the tax of each class and the tax to pay.
#include <array>
#include <string>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"

using KwotyKlas = std::array<core::Currency, 5>;

// Revenue (PRZYCHOD1 + PRZYCHOD2) of every row of the month table by class: TYPFAKTURY "2" ..
// "5" gives that class, anything else class 1.
KwotyKlas przychodyWgKlas(db::DataSet& bMiesiac);

struct PodatekRyczaltu {
  std::array<double, 5> udzialy{};  // percent of the total revenue
  KwotyKlas odliczenia{}, podstawy{}, podatki{};
  core::Currency doZaplaty;             // the classes' tax less the health contribution
  core::Currency doZaplatyZaokraglony;  // 0 when nothing is due
};

// Nothing is computed (all zero) when the total revenue is 0. Before 2006 the due is rounded
// to ten groszy, from 2006 on to whole złoty.
PodatekRyczaltu obliczRyczalt(const KwotyKlas& przychody, const std::array<double, 5>& stawki,
                              core::Currency spoleczne, core::Currency inneOdliczenia,
                              core::Currency zdrowotne, const std::string& rokRoboczy);

// What the user is told after saving the information's page as a picture: the file's name,
// or the failure when the page could not be rendered or written.
std::string komunikatZapisuRyczaltu(bool zapisany, const std::string& nazwaBezRozszerzenia);
