#include "ledger/polecenia_rejestrow_dodatkowych.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "ledger/eK_gMKas.h"

void mMetodaKasowaClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Metoda kasowa\"!");
  p.tabele = {{&BazyKsiega->bMetodaKasowa, ""}};
  wykonajPolecenie(p, formularz<TMetodaKasowa_Tabela>());
}

void podlaczPoleceniaRejestrowDodatkowych(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MRejestracja", "Rejestracja dokumentów do rozliczenia metodą kasową"},
                      [](int) { mMetodaKasowaClick(); });
}
