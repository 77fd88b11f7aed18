#pragma once
// The menu commands of the additional registers: the cash method, the flat-rate information,
// the margin register, the PCC register and the per-diem rates.
class TMKsiega;

void podlaczPoleceniaRejestrowDodatkowych(TMKsiega& okno);

// The commands themselves, as the menu items run them.
void mMetodaKasowaClick();
void MInfoRyczaltClick(TMKsiega& okno);
void mTabelaMarzaClick();
void mRejestracjaMarzaClick();
void mMarzaZakupySprzedaz(bool zakupy);
void mRejestrPCCClick();
void mTabelaDietyKrajoweClick();
