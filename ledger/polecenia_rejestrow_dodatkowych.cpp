#include "ledger/polecenia_rejestrow_dodatkowych.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "ledger/eK_gMKas.h"
#include "ledger/eP_iRycz.h"
#include "platform/forms/main_window_parts.h"

void mMetodaKasowaClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Metoda kasowa\"!");
  p.tabele = {{&BazyKsiega->bMetodaKasowa, ""}};
  wykonajPolecenie(p, formularz<TMetodaKasowa_Tabela>());
}

void MInfoRyczaltClick(TMKsiega& okno) {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu informacji \"Ryczałt\"!");
  p.tabele = {{&BazyKsiega->bMiesiac, ""}};
  wykonajPolecenie(p, [&okno] {
    okno.czyWidocznyProgressBar(true);
    std::unique_ptr<TZryczaltowanyPrzychod_Informacja> f;
    try {
      f = std::make_unique<TZryczaltowanyPrzychod_Informacja>([&okno](long long n, long long z) {
        okno.ProgressBar0->setMaximum(static_cast<int>(z));
        okno.ProgressBar0->setPosition(static_cast<int>(n));
      });
    } catch (...) {
      okno.czyWidocznyProgressBar(false);
      throw;
    }
    okno.czyWidocznyProgressBar(false);
    return f->showModal();
  });
}

void podlaczPoleceniaRejestrowDodatkowych(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MRejestracja", "Rejestracja dokumentów do rozliczenia metodą kasową"},
                      [](int) { mMetodaKasowaClick(); });
  okno.ustawPolecenie(S{"MRejestracja", "Informacja o przychodzie zryczałtowanym"},
                      [&okno](int) { MInfoRyczaltClick(okno); });
}
