#pragma once
// The settlement commands of the menu "  &Płatności  ": the unsettled lists, the payments of a
// counterparty, cash vouchers KP and KW with their archive, bank statements, and the cash, bank
// and counterparty reports with their opening balance.
#include <string>

#include "payments/raport_kasowy.h"

class TMKsiega;

void MPwszystkieClick();
// `strona` "S" / "Z"; `poleDaty` "" (all), "WYSTAWIONO" or "PLATNOSC" (asks the range).
void MPnieuregulowane(const std::string& strona, const std::string& poleDaty);
void MPkontrahentClick();
void mRozliczoneDokumentyKontrahentClick();
// "KP" or "KW".
void KasaKPClick(const std::string& rodzaj);
void ArchiwumKPKWClick();
void mRejestracjaBankowychClick();
void mWydrukRKasaBankClick(RodzajRaportu rodzaj);

void podlaczPoleceniaRozrachunkow(TMKsiega& okno);
