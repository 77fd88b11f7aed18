#pragma once
// The flat-rate revenue information: the month's revenue by flat-rate class, the deductions
// spread over the classes, the tax of each class and the tax to pay.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

using KwotyKlas = std::array<core::Currency, 5>;

// Revenue (PRZYCHOD1 + PRZYCHOD2) of every row of the month table by class: TYPFAKTURY "2" ..
// "5" gives that class, anything else class 1.
// `postep` is told each row's number as the walk goes.
KwotyKlas przychodyWgKlas(db::DataSet& bMiesiac, const std::function<void(long long)>& postep = {});

// The five flat-rate percentages of the working year's row of the income-tax scale (ROK
// matched without regard to case, as a prefix); nothing when the year has no row.
std::optional<std::array<double, 5>> stawkiRyczaltu(db::DataSet& bDochodowy,
                                                    const std::string& rokRoboczy);

// The owner's contributions suggested for the month: from the last UBDZIAL row that starts
// before `pierwszyDzien`; zero when no row starts before it.
struct SkladkiWlasciciela {
  core::Currency spoleczne, zdrowotne;
};
SkladkiWlasciciela skladkiPrzedMiesiacem(db::DataSet& bUbDzialalnosc, core::Date pierwszyDzien);
// The same for the owner of the firm's only card of `bPodatnik` (open; with none or several
// cards the table's row as above): on bases of his own (`InneSklZus` "X") what his own DRA
// declares on them, as his PIT-5 deducts; filing health only (`CzyJestRza` "X") no social
// contribution.
SkladkiWlasciciela skladkiWlascicielaRyczaltu(db::DataSet& bUbDzialalnosc, db::DataSet& bPodatnik,
                                              core::Date pierwszyDzien);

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
