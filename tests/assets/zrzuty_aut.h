#pragma once
// The sample rows of the car forms: the seed rates, two cars, routes, hint texts, and trips
// and running costs of the first car in the working year 2024.
#include "zrzuty_srodkow.h"

void przykladoweAuta(ZrzutSrodkow& z);
