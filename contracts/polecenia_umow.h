#pragma once
// The menu commands of civil contracts: the grid of the year's contracts and bills (also the
// tool button), the grid of one contractor's documents, the grid of the contracts of a period,
// the bulk issue from the contractors' hours, the multi-year contracts, the commission
// descriptions, the contract settings and the browse of contracts and bills by
// criterion.
class TMKsiega;

void podlaczPoleceniaUmow(TMKsiega& okno);

void mUmowyZlecenieClick();
void mWystawianieUmowWgNazwiskaClick();
void mWystawianieRachunkowWgDatyClick();
// The contracts issued in one run from the list of contractors' hours and rates.
void mWystawianieUmowWgListyClick();
// The grid of the contracts longer than a tax year.
void mWystawianieUmowZlecenianaKilkuletnieClick();
void mTrescUmowyClick();
void mKonfiguracjaUmowClick();
// The browse by the criterion `tag` (the codes of kryterium_umow); 8, 9 and 11 pick their
// contractor, description or unit first.
void mPrzegladanieUmowWgZadanegoKryterium(int tag);
void wgZleceniobiorcyClick();
void wgOpisuZleceniaClick();
void wgKomorkiOrganizacyjnejClick();
