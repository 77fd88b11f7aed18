#pragma once
// The "Tabela" menu commands of the company card files: bank accounts, tax offices, owners
// and the income-tax scale.
class TMKsiega;

void podlaczPoleceniaKartotekFirmy(TMKsiega& okno);

void mBazaBankowClick();
void mUrzadSkarbowyClick();
void MWlascicielClick();
void MTabelaStawekPodatkowychClick();
