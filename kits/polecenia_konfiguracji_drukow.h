#pragma once
// The menu commands of the print margins: the margins form with only its tab
// "  Polecenia przelewu  ", or only its tab "  Deklaracja   VAT-7,  VAT-7K  ".
#include <functional>

class TKonfiguracja_DeklaracjiPodatkowych_Przelewow;
class TMKsiega;

void podlaczPoleceniaKonfiguracjiDrukow(TMKsiega& okno);

void KonfiguracjaPPClick();
void MKonfiguracjaPIT5Click();
// The declarations' margins form over KONFDRUK with the tabs `zakladki` shows.
void konfiguracjaDeklaracji(
    const std::function<void(TKonfiguracja_DeklaracjiPodatkowych_Przelewow&)>& zakladki);
