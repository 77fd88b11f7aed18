#pragma once
// The menu commands of the ZUS tables: the contribution-rate table and the owners' amounts.
class TMKsiega;

void podlaczPoleceniaZus(TMKsiega& okno);

// The commands themselves, as the menu items run them.
void MTabelaStawekUbezpieczeniowychClick();
void MUbezpieczeniaWlascicieliClick();
