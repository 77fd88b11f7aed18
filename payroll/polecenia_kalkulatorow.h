#pragma once
// The main window's two pay calculators under "  Po&moc  ": with a company open, the form is
// created, shown modally and freed; no table is held open meanwhile.
class TMKsiega;

void mKalkulatorPracownikClick();
void mKalkulatorZleceniobiorcaClick();

void podlaczPoleceniaKalkulatorow(TMKsiega& okno);
