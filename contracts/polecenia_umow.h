#pragma once
// The menu commands of civil contracts: the grid of the year's contracts and bills (also the
// tool button), the grid of one contractor's documents, the grid of the contracts of a period,
// the commission descriptions and the contract settings.
class TMKsiega;

void podlaczPoleceniaUmow(TMKsiega& okno);

void mUmowyZlecenieClick();
void mWystawianieUmowWgNazwiskaClick();
void mWystawianieRachunkowWgDatyClick();
void mTrescUmowyClick();
void mKonfiguracjaUmowClick();
