#pragma once
// The menu command of the VAT-27 statements.
class TMKsiega;
void mInformacjaVat27Click();
void podlaczPoleceniaInformacjiVat27(TMKsiega& okno);
