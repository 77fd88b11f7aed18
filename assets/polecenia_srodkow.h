#pragma once
// The menu commands of the fixed assets: the three dictionaries, the register and the
// depreciation table, the monthly information and the register printouts by criterion (with
// their tool buttons).
class TMKsiega;

void podlaczPoleceniaSrodkow(TMKsiega& okno);

void MEwidencjaSrTrClick();
void MAmortyzacjaSrTrClick();
void MKartotekaSrTrClick();
void mLokalizacjaSrTrClick();
void mUzytkownikSrTrClick();
void MRozlicznieSrTrClick();
// The items of the register printouts by criterion: the item's tag is the criterion.
void mPrzegladanieSrodkowTrwalychWgKryterium(int kod);
