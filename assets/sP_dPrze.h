#pragma once
// TWydrukAutoPrzejazdy ("Ewidencja przebiegu pojazdu "): one car's trips of a month, A4
// portrait, with the month's kilometres and value; nothing is printed for a month without
// trips.
#include <memory>

#include "assets/wydruki_aut.h"

std::unique_ptr<ZestawienieMiesiacaAut> TWydrukAutoPrzejazdy(db::DataSet& przejazdy,
                                                             db::DataSet& pojazd);
// The command: the picked car's trips of the working month.
void MZEwidencjaClick();
