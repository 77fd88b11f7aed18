#pragma once
// The menu commands of the transfer orders: the order archive, the orders appended from
// przelewy.dbf and the wage transfers of payroll lists and contracts.
class TMKsiega;

void podlaczPoleceniaPrzelewow(TMKsiega& okno);

void ArchiwumPrzelewowClick();
void MDolaczaniePrzelewowClick();
void mPrzelewyListaUmowyClick();
