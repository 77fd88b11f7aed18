#pragma once
// The commands of the invoice menu: issuing an invoice, the goods catalogue, the three
// dictionaries and the invoicing settings.
class TMKsiega;

void podlaczPoleceniaFaktur(TMKsiega& okno);

void MDefinicjaFakturyClick();
void MMagazynClick();
void MFormyPlatnosciClick();
void mFakturaUwagiClick();
void mTabelaDoZaplatyClick();
// Invoice pages (true) or the cash-voucher page alone ("Konfiguracja dokumentów kasowych").
void MKonfiguracjaFakturaClick(bool faktury = true);
