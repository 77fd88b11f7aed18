#pragma once
// The commands of the application shell itself: the working period, the suggested date, the
// operator change, passwords and rights, the printer, the number checks, help, the engine note
// and the About window.
class TMKsiega;

void podlaczPoleceniaPowloki(TMKsiega& okno);

// Month closing: the open month of the company moves on to the next one, after a question.
void MKoniecMiesiacaClick();
// The date suggested for new documents (and printed as the print date), chosen in the shared
// calendar dialog; the status bar shows it.
void MZmianaDatyRejestracjiClick(TMKsiega& okno);
// The help file "TOLMAR.HLP" beside the program, opened with the desktop's viewer.
void MPomocClick();
