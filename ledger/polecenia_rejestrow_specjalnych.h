#pragma once
// The menu commands of the special registers: documents settled by the cash method.
class TMKsiega;

void podlaczPoleceniaRejestrowSpecjalnych(TMKsiega& okno);

// The commands themselves, as the menu items run them.
void mMetodaKasowaClick();
