#include "ledger/kU_sUrza.h"

#include "data/GBazy.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/forms/focus_rules.h"

TUrzadSkarbowy_Szukaj::TUrzadSkarbowy_Szukaj(QWidget* parent)
    : WyborZKartoteki(" Wprowadź początkowy fragment miejscowości : ", &BazyKsiega->dsUrzad,
                      {{"US_MIEJSCO", "Miejscowość", 160},
                       // The office's own code, which the declarations carry, not its number
                       // in this list.
                       {"KOD_URZEDU", "Kod", 50},
                       {"US_NAZWA0", "Nazwa urzędu", 300},
                       {"US_ULICA", "Ulica", 160},
                       {"US_NRDOMU", "Nr domu", 60}},
                      " Wprowadź początkowy fragment :", "US_MIEJSCO", parent) {
  KlawDochodowy = dodajWybor("KlawDochodowy", " Zatwierdź ( p.dochodowy )", kUrzadDlaDochodowego);
  KlawVat = dodajWybor("KlawVat", " Zatwierdź ( p.Vat )", kUrzadDlaVat);
  KlawRezygnuj = dodajRezygnacje();
  // Every character key typed in the grid chooses the office for income tax.
  grid()->onCharacter = [this](const std::string&) { wybierz(kUrzadDlaDochodowego); };
  ui::setEmptyListText(
      *this,
      "Tabela urzędów skarbowych jest pusta.\nWprowadź urzędy w  Tabela → \"Tabela urzędów "
      "skarbowych\", a potem wybierz urząd.");
  resize(860, 520);
}
