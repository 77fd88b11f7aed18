#pragma once
// The menu commands of the personnel records: the person file and its tool button, the fixed
// pay components, and the employer's dictionaries (units, positions, calendar, leave and
// municipality codes, minimum wage).
class TMKsiega;

void podlaczPoleceniaKadr(TMKsiega& okno);

// The commands themselves, as the menu items run them.
void mKomorkaOrganizacyjnaClick();
void mStanowiskaClick();
void mKalendarzDniRoboczychClick();
void mUrlopyClick();
void mKodGminyClick();
void mMinimalneWynagrodzenieClick();
