#pragma once
// The menu commands of the PIT-11 information and the PIT-40 computations: one person's
// declarations, the summary of the working year, and the print settings of the declarations.
class TMKsiega;
void mDeklaracjaPIT11Click();
void mZestawieniePit11Pit40Click();
void mKonfiguracjaPit4Click();
void podlaczPoleceniaPit11(TMKsiega& okno);
