#pragma once
// The main window's commands of the payroll lists: creation of the month's basic list (all
// persons, a unit, one person), browsing and correcting it, and the recalculation of the
// accident contribution of a payout month.
#include <string>

class TMKsiega;

// `zakres` "WSZYSCY", "KOMORKA" or "PRACOWNIK".
void mTworzenieClick(const std::string& zakres);
void mLpPrzegladanieClick();
// Tag 0 additional, 1 special, 2 lump-sum list.
void mTworzenieListyDodatkowejClick(int tag);
// The criterion code of the browsing items (2-7, 11, 12, 21-47).
void mPrzegladanieListPlacWgZadanegoKryterium(int tag);
void mPrzeliczenieWypadkowegoClick();
// The payer settings over the single LPDAWCA row: posted on " &Zatwierdź", else cancelled.
void mKonfiguracjaPlatnikaClick();
// The pay-component settings over the same row, posted or cancelled likewise.
void mKonfiguracjaSkladnikowClick();

void podlaczPoleceniaPlac(TMKsiega& okno);
