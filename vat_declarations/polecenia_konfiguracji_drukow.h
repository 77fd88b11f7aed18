#pragma once
// The menu commands of the print margins: the margins form with only its tab
// "  Polecenia przelewu  ", or only its tab "  Deklaracja   VAT-7,  VAT-7K  ".
class TMKsiega;

void podlaczPoleceniaKonfiguracjiDrukow(TMKsiega& okno);

void KonfiguracjaPPClick();
void MKonfiguracjaPIT5Click();
