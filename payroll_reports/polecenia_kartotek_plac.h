#pragma once
// The dispatcher's commands over a person's or the firm's year: the pay information by year
// (31 lists created in the year, 32 lists paid in the year, 36 bills paid in the year), the
// yearly pay cards (33 short card, 34 from lists, 35 from bills, 37 to 39 the same for every
// person) and the pay analyses over a date range (61 to 68); their menu items are bound in
// polecenia_raportow_plac.
#include <string>

bool czyPolecenieKartotek(int kod);
// Runs one of these commands; the dispatcher guards that only one runs at a time.
void wykonajPolecenieKartotek(int kod);

// The question and the title of the pay information commands 31, 32, 36.
std::string pytanieInformacji(int kod, const std::string& rok);
std::string tytulInformacji(int kod, const std::string& rok, const std::string& osoba);
