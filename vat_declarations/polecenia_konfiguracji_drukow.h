#pragma once
// The menu command of the transfer-order print margins: the margins form with only its tab
// "  Polecenia przelewu  ".
class TMKsiega;

void podlaczPoleceniaKonfiguracjiDrukow(TMKsiega& okno);

void KonfiguracjaPPClick();
