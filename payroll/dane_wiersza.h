#pragma once
// What a basic-list row takes from the person file, the time card, the leave file, the
// sickness file and the PIT-40 results of the previous year. Plain records in; the callers
// read the tables (one pass each for a whole list) and post the row.
#include <string>
#include <vector>

#include "data/rekord.h"

// The month's list key "yyyymm000": its year and month.
std::string rokKlucza(const std::string& K);
std::string miesiacKlucza(const std::string& K);
// The year of a list's key as a number; throws core::UserError naming the key when it holds no
// year, so that no year's tables are looked for under a year 0.
int rokListy(const std::string& K);

// Fixed components or the time card's amounts, overtime rates and hours, unit, health fund,
// position and the part of the month the person is employed. `karty` are the person's time
// card rows of the month (empty for a person without a card or without a card that month);
// H the month's working hours of the person, the divisor of derived hourly rates.
void pobierzInformacjeZKatotekiPracownika(Rekord& wiersz, const Rekord& osoba, const Rekord& dawca,
                                          const std::vector<Rekord>& karty, core::Currency H);

// Leave pay, days and hours of the month's leave taken, with the reductions the payer's
// switches ask for. `wpisy` may hold other persons' and months' entries: only the row's
// person's "-" entries of K's month count.
void pobierzInformacjeZKatotekiUrlopow(Rekord& wiersz, const Rekord& osoba, const Rekord& dawca,
                                       const std::vector<Rekord>& wpisy, const std::string& K,
                                       core::Currency H);

// Sick pay, benefits, sickness days and hours of the month, with the reductions for sickness.
// Gives the positions in `wpisy` of the entries taken, which the caller stamps with the row's
// payout once the row is posted.
std::vector<size_t> pobierzInformacjeZKatotekiZasilkow(Rekord& wiersz, const Rekord& osoba,
                                                       const Rekord& dawca,
                                                       const std::vector<Rekord>& wpisy,
                                                       const std::string& K);

// The tax due and the overpayment of the person's PIT-40 of the year before K's year (the
// last matching declaration wins); no declaration leaves the row's amounts as they are.
void pobierzInformacjePIT40(Rekord& wiersz, const std::vector<Rekord>& deklaracje,
                            const std::string& K);
