#include "assets/tL_eLoka.h"

#include <QLineEdit>

#include "assets/slowniki_srodkow.h"
#include "data/GBazySro.h"

TLokalizacjaSrodkowTrwalych_Edycja::TLokalizacjaSrodkowTrwalych_Edycja(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = " Wprowadź unikalny symbol oraz miejsce lokalizacji : ",
           .zakladka = "  Podstawowe informacje o lokalizacji środka trwałego  ",
           .tabela = &BazySrodki->bSrTrLokalizacja,
           .napisSymbolu = " Symbol : ",
           .poleSymbolu = "Kod_Lokali",
           .szerokoscSymbolu = 5,
           .podpowiedzSymbolu = "Unikalny symbol (do 5 znaków) ",
           .pola = {{" Miejsce lokalizacji : ", "Lokalizaca", 30}},
           .symbolPoprawny =
               [](db::DataSet& t, const std::string& kod) {
                 return kodSlownikaPoprawny(t, "Kod_Lokali", kod);
               },
           .bladSymbolu =
               [](const std::string&) {
                 return std::string(
                     "Unikalny symbol jest nieprawidłowy lub powtórzony!  Sprawdź ...");
               },
           .stale = {},
           .symbolBezOdstepow = false},
          rodzic) {
  PoleTypu = EditSymbol;
  PoleTypu->setObjectName("PoleTypu");
  PoleOpisu = EditPola.front();
  PoleOpisu->setObjectName("PoleOpisu");
  setEnterMovesFocus(true);
  resize(620, 220);
}
