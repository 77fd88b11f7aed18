#pragma once
// The menu commands of the monthly and yearly information, the sales structure, the input-VAT
// coefficient and its correction, the flat-rate register and the simplified record.
class TMKsiega;

void MInformacjaClick(TMKsiega& okno);
// The yearly information from the year table (its stock values posted afterwards), and by
// one register code picked first.
void MInfoRocznaClick(TMKsiega& okno);
void mInfoRocznaAnalizaClick(TMKsiega& okno);

// The sales structure over the working month's table, the input-VAT coefficient and its
// correction (their forms open the declaration table themselves).
void MInfoStrukturaClick(TMKsiega& okno);
void mStrukturaZaRokClick(TMKsiega& okno);
void mKorektaDekVat7Click(TMKsiega& okno);
// The flat-rate revenue register of the month and of the year, and the simplified record.
void MPrzychodRyczaltClick();
void MPrzychodRyczaltRokClick();
void mUproszczonaEwidencjaClick();

void podlaczPoleceniaInformacji(TMKsiega& okno);
