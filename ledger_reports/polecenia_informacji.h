#pragma once
// The menu commands of the monthly and yearly information, the sales structure, the input-VAT
// coefficient and its correction, the flat-rate register and the simplified record.
class TMKsiega;

void MInformacjaClick(TMKsiega& okno);

void podlaczPoleceniaInformacji(TMKsiega& okno);
