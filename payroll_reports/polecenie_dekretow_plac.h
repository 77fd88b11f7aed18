#pragma once
// The menu command that posts the working month's payroll or contract bills into the tax
// ledger: it asks, gives the posting the data modules' tables and shows what happened.
#include <string>

#include "payroll_reports/dekrety_plac.h"

// "LISTA" or "UMOWA": the question, the gathering, the posting. Shows the messages and, only
// after a run that posted, the closing message of its kind.
WynikDekretow wpiszDekretyDoKsiegi(const std::string& rodzaj);
