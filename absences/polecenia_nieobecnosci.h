#pragma once
// The menu commands of absences and working time: the month's time cards, the yearly working-
// time card for one person or all, and the two spreadsheet dumps of the time cards.
class TMKsiega;

void podlaczPoleceniaNieobecnosci(TMKsiega& okno);
