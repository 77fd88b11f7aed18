#pragma once
// The main-window commands of the ledger: registering the month's documents, the VAT rates,
// the company settings and the VAT-7 purchase classification.
class TMKsiega;

void podlaczPoleceniaKsiegi(TMKsiega& okno);

void MRejestracjaDokumentowClick();
void MKonfiguracjaRejestracjaClick();
void MParametryClick();
void mTypyPomocyVATClick();
