#include "invoicing/fP_gForm.h"

#include "data/GBazyFak.h"

TFormaPlatnosci_Edycja::TFormaPlatnosci_Edycja(QWidget* parent)
    : EdycjaTekstuSlownika("  Sposób zapłaty faktury  ", &BazyFaktura->dsPlatnosci, "FPlatnosci",
                           parent) {}

TFormaPlatnosci_Tabela::TFormaPlatnosci_Tabela(QWidget* parent)
    : TabelaSlownika(" ::..  Tabela form płatności za faktury  ..::", &BazyFaktura->dsPlatnosci,
                     {{"FPlatnosci", "Formy płatności", 300}}, "FPlatnosci", parent) {}

void TFormaPlatnosci_Tabela::edytuj(bool nowy) {
  edytujWierszSlownika(
      tabela(), nowy,
      [this] {
        TFormaPlatnosci_Edycja f(this);
        return f.showModal();
      },
      "Błąd w przygotowaniu tabeli  \"Formy płatności\" !");
}

TKwotaDoZaplaty_Edycja::TKwotaDoZaplaty_Edycja(QWidget* parent)
    : EdycjaTekstuSlownika("  Opis na fakturze \" Do zapłaty \"", &BazyFaktura->dsDoZaplaty,
                           "FDoZaplaty", parent) {}

TKwotaDoZaplaty_Tabela::TKwotaDoZaplaty_Tabela(QWidget* parent)
    : TabelaSlownika(
          " ::..  Tabela ze wzorami opisu  \"Kwota do zapłaty\"  ..::", &BazyFaktura->dsDoZaplaty,
          {{"FDoZaplaty", "Opis pola na fakturze", 300}}, "FDoZaplaty", parent) {}

void TKwotaDoZaplaty_Tabela::edytuj(bool nowy) {
  edytujWierszSlownika(
      tabela(), nowy,
      [this] {
        TKwotaDoZaplaty_Edycja f(this);
        return f.showModal();
      },
      "Błąd w przygotowaniu tabeli  \"Do zapłaty\" !");
}
