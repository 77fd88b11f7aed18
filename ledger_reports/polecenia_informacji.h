#pragma once
// The menu commands of the monthly and yearly information, the sales structure, the input-VAT
// coefficient and its correction, the flat-rate register and the simplified record.
class TMKsiega;

void MInformacjaClick(TMKsiega& okno);
// The yearly information from the year table (its stock values posted afterwards), and by
// one register code picked first.
void MInfoRocznaClick(TMKsiega& okno);
void mInfoRocznaAnalizaClick(TMKsiega& okno);

void podlaczPoleceniaInformacji(TMKsiega& okno);
