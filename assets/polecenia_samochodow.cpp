#include "assets/polecenia_samochodow.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "assets/sA_gAuto.h"
#include "assets/sC_gCele.h"
#include "assets/sR_gRycz.h"
#include "assets/sT_gTras.h"
#include "data/GBazyAut.h"

namespace {

// A picker leaves its filter by mark on the table: the dictionary's grid shows every entry.
Polecenie polecenie(db::Table& tabela, const std::string& blad) {
  if (!tabela.active()) {
    tabela.setFiltered(false);
    tabela.setFilter("");
  }
  Polecenie p = Polecenie::zKomunikatem(blad);
  p.tabele = {{&tabela}};
  return p;
}

}  // namespace

void MRyczaltClick() {
  wykonajPolecenie(polecenie(BazyAuto->bRyczalt, "Błąd w przygotowaniu tabeli \"Ryczałt auto\"!"),
                   formularz<TTabelaRyczalt>());
}

void MPojazdyClick() {
  wykonajPolecenie(
      polecenie(BazyAuto->bPojazd, "Błąd w przygotowaniu tabeli \"Pojazd w firmie\"!"),
      formularz<TSamochody_Tabela>());
}

void MTrasyWyjazdowClick() {
  wykonajPolecenie(
      polecenie(BazyAuto->bTrasa, "Błąd w przygotowaniu tabeli \"Trasy przejazdów\"!"),
      formularz<TTrasyPrzejazdow_Tabela>());
}

void MCeleWyjazdowClick() {
  wykonajPolecenie(polecenie(BazyAuto->bCele, "Błąd w przygotowaniu tabeli \"Cele przejazdów\"!"),
                   formularz<TCelePrzejazu_Tabela>());
}

void podlaczPoleceniaSamochodow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MPojazd", "Tabela ryczałtu dla samochodu osobowego"},
                      [](int) { MRyczaltClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Tabela pojazdów używanych w firmie  "},
                      [](int) { MPojazdyClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Trasy przejazdów"}, [](int) { MTrasyWyjazdowClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Tabela podpowiedzi do ewidencji "},
                      [](int) { MCeleWyjazdowClick(); });
}
