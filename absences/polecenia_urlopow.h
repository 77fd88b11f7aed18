#pragma once
// The menu commands of the leave file: one person's leave file in the person-picker loop (also
// the tool button), the printouts and spreadsheets of all leaves by kind, and the yearly
// leave-usage information printed or dumped to a spreadsheet.
class TMKsiega;

void podlaczPoleceniaUrlopow(TMKsiega& okno);

// "Kartoteka urlopów oraz innych przerw w pracy".
void mKartotekaUrlopowClick();
// The ten items of "Wydruki z kartoteki urlopów, przerw w pracy": `rodzaj` the kind.
void mWydrukUrlopowWszystkieClick(int rodzaj);
// "Zbiorcza informacja o wykorzystaniu urlopów" > "wydruk urlopów".
void mInformacjaWykorzystanieUrlopowClick();
// "Zbiorcza informacja o wykorzystaniu urlopów" > "zrzut do arkusza Excel".
void mInformacjaWykorzystanieUrlopowExcelClick(TMKsiega* okno = nullptr);
