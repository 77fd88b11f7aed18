#pragma once
// Every table of a company, as the data modules declare it: the one set that the backup beside
// the tables, its restore and the company copy to and from another folder go by, so that no
// list of theirs falls behind the tables an opening needs.
#include <vector>

#include "data/katalog.h"

// The catalogue entries of the company tables an opening checks (makes when missing, or
// refuses to open without when the company's books speak of them), in the modules' order;
// read from the declarations of the nine data modules, made for the purpose and let go.
const std::vector<const OpisTabeli*>& tabeleFirmy();
