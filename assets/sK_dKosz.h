#pragma once
// TWydrukAutoKoszty ("Zestawienie wydatków"): one car's running costs of a month, A4
// portrait, with the month's total; printed also for a month without costs.
#include <memory>

#include "assets/wydruki_aut.h"

std::unique_ptr<ZestawienieMiesiacaAut> TWydrukAutoKoszty(db::DataSet& koszty, db::DataSet& pojazd);
// The command: the picked car's costs of the working month.
void MZKosztyClick();
