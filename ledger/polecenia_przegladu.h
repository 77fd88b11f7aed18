#pragma once
// The menu commands of the document browse: the three browse submenus, the search, the
// duplicate check of the month and the year, the list for the VAT correction and the two
// sorts of the working month.
class TMKsiega;

// Browses in variant `wariant` (wartoscPrzekazana); the search (41) shows the window only
// when its criterion was accepted.
void mPrzegladanieMiesiacaKsiegaRejestr(int wariant);
// Sorts the working month: "DATADOKUMENTU" or "NUMERDOKUMENTU".
void sortujBiezacyMiesiac(const char* klucz);

void podlaczPoleceniaPrzegladu(TMKsiega& okno);
