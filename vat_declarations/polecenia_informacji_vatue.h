#pragma once
// The menu command of the VAT-UE statements.
class TMKsiega;
void mInformacjaWewnatrzwspolnotowaClick();
void podlaczPoleceniaInformacjiVatUE(TMKsiega& okno);
