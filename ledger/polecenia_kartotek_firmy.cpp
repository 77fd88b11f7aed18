/*
 * Opens the company's card files from the menu. Three of the commands differ only in table,
 * message and window, so they share one template; the owner's card needs three tables at once and
 * builds its Polecenie itself. All of them end in wykonajPolecenie, and the last function binds
 * them to their menu paths.
 */
#include "ledger/polecenia_kartotek_firmy.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "ledger/kB_gBank.h"
#include "ledger/kS_gSzef.h"
#include "ledger/kT_gDoch.h"
#include "ledger/kU_gUrza.h"

namespace {

// A card file over one table: opened, its grid shown, closed in every case.
template <class F>
void pokazKartoteke(db::Table& tabela, const std::string& bladPrzygotowania) {
  if (!BazyKsiega) return;
  Polecenie p = Polecenie::zKomunikatem(bladPrzygotowania);
  // No message is attached to the table itself; bladPrzygotowania is the only text given.
  p.tabele = {{&tabela}};
  wykonajPolecenie(p, formularz<F>());
}

}  // namespace

void mBazaBankowClick() {
  pokazKartoteke<TFirmoweKontaBankowe_Tabela>(
      BazyKsiega->bBazaBank, "Błąd w przygotowaniu tabeli \"Informacja o kontach bankowych\"!");
}

void mUrzadSkarbowyClick() {
  pokazKartoteke<TUrzadSkarbowy_Tabela>(BazyKsiega->bUrzad,
                                        "Błąd w przygotowaniu tabeli \"Urzędy\"");
}

void MTabelaStawekPodatkowychClick() {
  pokazKartoteke<TPodatekDochodowy_Tabela>(BazyKsiega->bDochodowy,
                                           "Błąd w przygotowaniu tabeli \"Podatek dochodowy\"!");
}

void MWlascicielClick() {
  // Has to precede the dereference below; without the databases object the command does nothing.
  if (!BazyKsiega) return;
  TBazyKsiega& k = *BazyKsiega;
  const std::string urzedy =
      "Baza danych (z informacjami o urzędach skarbowych)jest niedostępna!    Powtórz za chwilę  "
      "...";
  Polecenie p =
      Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Informacje o właścicielu\"!");
  // The window works over all three tables, so each is listed with its own opening message. The
  // last two share one text, so the message alone does not tell which of them failed.
  p.tabele = {{&k.bPodatnik,
               "Baza danych (z informacjami o właścicielach) jest niedostępna!    Powtórz za "
               "chwilę  ..."},
              {&k.bUrzad, urzedy},
              {&k.bKodSwiat, urzedy}};
  wykonajPolecenie(p, formularz<TSzefWlascicielPodatnik_Tabela>());
}

void podlaczPoleceniaKartotekFirmy(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // The int handed over by the menu is unused, because each item has one fixed command.
  okno.ustawPolecenie(S{"MTabela", "Tabela  kont  bankowych"}, [](int) { mBazaBankowClick(); });
  okno.ustawPolecenie(S{"MTabela", "Tabela  urzędów  skarbowych"},
                      [](int) { mUrzadSkarbowyClick(); });
  okno.ustawPolecenie(S{"MTabela", "Informacje  o właścicielach firmy"},
                      [](int) { MWlascicielClick(); });
  okno.ustawPolecenie(S{"MTabela", "Tabela  stawek podatku dochodowego"},
                      [](int) { MTabelaStawekPodatkowychClick(); });
}
