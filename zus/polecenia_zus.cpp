#include "zus/polecenia_zus.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "zus/uD_gDzia.h"
#include "zus/uS_gSkal.h"

namespace {

Polecenie tabela(db::Table& t, const std::string& nazwa) {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"" + nazwa + "\"!");
  p.tabele = {ui::TableGuard::Entry{&t}};
  return p;
}

}  // namespace

void MTabelaStawekUbezpieczeniowychClick() {
  wykonajPolecenie(tabela(BazyKsiega->bUbSkladki, "Stawki ubezpieczeniowe"),
                   formularz<TStawkiUbezpieczenioweZus_Tabela>());
}

void MUbezpieczeniaWlascicieliClick() {
  wykonajPolecenie(tabela(BazyKsiega->bUbDzialalnosc, "Ubezpieczenia właścicieli"),
                   formularz<TKwotyUbezpieczeniaZusDzialalnosc_Tabela>());
}

void podlaczPoleceniaZus(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MTabela", "Tabela  stawek ubezpieczeniowych  ZUS"},
                      [](int) { MTabelaStawekUbezpieczeniowychClick(); });
  okno.ustawPolecenie(S{"MTabela", "Kwoty  ubezpieczeń  ZUS  dla właścicieli"},
                      [](int) { MUbezpieczeniaWlascicieliClick(); });
}
