#pragma once
// The main window's payroll print items that enter the payroll command dispatcher.
class TMKsiega;

// Each bound item passes its Tag (the command code); nothing while no company is open.
void podlaczPoleceniaRaportowPlac(TMKsiega& okno);
// The year information, pay card and pay analysis items (polecenia_kartotek_plac).
void podlaczPoleceniaKartotekPlac(TMKsiega& okno);
