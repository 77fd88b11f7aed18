#pragma once
// The menu commands of data maintenance: backup and restore (beside the tables and on another
// drive), re-indexing, the structure update, the first installation, the choice of a client
// firm, sending and fetching the month's documents, and the import of documents from other
// vendors' systems.
class TMKsiega;

void podlaczPoleceniaKonserwacji(TMKsiega& okno);

// The commands themselves; each checks the open company and the operator's right itself.
void MArchiwizacjaBazClick();
void mOdtworzenieBazClick();
void MIndeksowanieClick();
void MAktualizacjaStrukturClick();
// The update rebuilding every table of every year, without a question of its own (the payroll
// repair tools run it).
void wymuszonaAktualizacjaStrukturFirmy();
void MInstalacjaSystemuClick();
void MWyborFirmyClick();
void MImportDokumentowClick();
