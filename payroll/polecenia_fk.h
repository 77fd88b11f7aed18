#pragma once
// The main window's commands of the posting export to the financial-accounting system and of
// the administrator's payroll repair tools.

class TMKsiega;

// The export form over the open configuration row: posted on " &Zatwierdź" (keeping PATH5),
// cancelled otherwise.
void mTransmisjaDoFKClick();
// The repair tools, for the administrator (operator 16) only; for anyone else nothing.
void mNarzedziaClick();

void podlaczPoleceniaFK(TMKsiega& okno);
