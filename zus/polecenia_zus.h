#pragma once
// The menu commands of the ZUS tables (the contribution-rate table, the owners' amounts) and of
// the payer program (the payer's registration file, the monthly settlement set, the
// registration documents).
class TMKsiega;

void podlaczPoleceniaZus(TMKsiega& okno);

// The commands themselves, as the menu items run them.
void MTabelaStawekUbezpieczeniowychClick();
void MUbezpieczeniaWlascicieliClick();
void mZakladaniePlatnikaSkladekClick();
void mTransmisjaRozliczeniowychClick();
void mTransmisjaZUAClick();
void mTransmisjaZZAClick();
void mTransmisjaZWUAClick();
