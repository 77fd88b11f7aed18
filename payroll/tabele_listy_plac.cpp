/*
 * Fills TabeleListyPlac by position from the two global data modules, which must exist before the
 * call.
 */
#include "payroll/tabele_listy_plac.h"

#include "data/GBazy.h"
#include "data/GBazyLis.h"

TabeleListyPlac tabeleListyPlac() {
  TBazyLista& l = *BazyLista;
  TBazyKsiega& k = *BazyKsiega;
  return {l.bListaPlac, l.bBiorca,  l.bDawca,    l.bMinimalna, l.bRobocze,  l.bCzasPracy,
          l.bUrlopy,    l.bZasilki, l.bDekPit11, k.bDochodowy, k.bUbSkladki};
}
