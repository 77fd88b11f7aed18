#pragma once
// The menu command of the PIT-5 / PIT-5L declarations.
class TMKsiega;

void MDeklaracjaPIT5Click();
void podlaczPoleceniaPit5(TMKsiega& okno);
