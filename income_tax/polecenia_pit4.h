#pragma once
// The main-menu commands of the payer's declarations: "PIT-4,  PIT-4R  Deklaracja na zaliczkę
// na podatek dochodowy " (and its tool button) and "PIT-&8AR   Deklaracja roczna o
// zryczałtowanym podatku ".
class TMKsiega;

void mDeklaracjaPIT4Click();
void mDeklaracjaPIT8ARClick();
void podlaczPoleceniaPit4(TMKsiega& okno);
