/*
 * Builds the list of company tables on the first call, from what nine data modules declare, and
 * returns that same list afterwards.
 */
#include "data/tabele_firmy.h"

#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/GBazyFak.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/GBazyRej.h"
#include "data/GBazySro.h"
#include "data/GBazyUmo.h"
#include "data/GBazyZus.h"
#include "data/deklaracje_tabel.h"

const std::vector<const OpisTabeli*>& tabeleFirmy() {
  static const std::vector<const OpisTabeli*> tabele = [] {
    // Modules of their own, pointed at nothing: their declarations are what counts.
    TBazyKsiega ksiega;
    TBazyFaktura faktura;
    TBazyPlatnosci platnosci;
    TBazyAuto auto_;
    TBazySrodki srodki;
    TBazyLista lista;
    TBazyUmowy umowy;
    TBazyZus zus;
    TBazyRejestr rejestr;
    // The list is taken while the modules still exist; they are destroyed only after it is made.
    return tabeleSprawdzaneFirmy();
  }();
  return tabele;
}
