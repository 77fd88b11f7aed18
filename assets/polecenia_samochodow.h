#pragma once
// The menu commands of the cars: the four dictionaries, the mileage log and running costs of
// one car with their month printouts, and the monthly settlement (their tool buttons follow
// the menu items).
class TMKsiega;

void podlaczPoleceniaSamochodow(TMKsiega& okno);

void MRyczaltClick();
void MPojazdyClick();
void MTrasyWyjazdowClick();
void MCeleWyjazdowClick();
void MEwidencjaPrzejazdowClick();
void MKosztyEksploatacjiClick();
void MRozliczenieMiesicaClick();
