#pragma once
// The menu commands of civil contracts: the grid of the year's contracts and bills (also the
// tool button), the grid of one contractor's documents and the grid of the contracts of a
// period.
class TMKsiega;

void podlaczPoleceniaUmow(TMKsiega& okno);

void mUmowyZlecenieClick();
void mWystawianieUmowWgNazwiskaClick();
void mWystawianieRachunkowWgDatyClick();
