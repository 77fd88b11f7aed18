/*
 * Collects the internal voucher's tables from three data modules, which must exist before the
 * call.
 */
#include "ledger/tabele_dowodu_wewnetrznego.h"

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"

// The list fills TabeleDowodu by position, so its order must follow that type.
TabeleDowodu tabeleDowoduWewnetrznego() {
  return {BazyKsiega->bKonfig,       BazyKsiega->bRok,     BazyKsiega->bMiesiac,
          BazyFaktura->bRozrachunki, BazyPlatnosci->bKasa, BazyKsiega->bKontrahent};
}
