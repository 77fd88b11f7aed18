#pragma once
// The menu commands of the fixed assets: the three dictionaries, the register and the
// depreciation table (with their tool buttons).
class TMKsiega;

void podlaczPoleceniaSrodkow(TMKsiega& okno);

void MEwidencjaSrTrClick();
void MAmortyzacjaSrTrClick();
void MKartotekaSrTrClick();
void mLokalizacjaSrTrClick();
void mUzytkownikSrTrClick();
