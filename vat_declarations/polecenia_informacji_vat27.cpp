/*
 * Opens the VAT-27 statement tables for exclusive use, works out the next free numbers and shows
 * the list of statements. The header table is opened and scanned first, then the two detail
 * tables, which are tied to it afterwards. A failure at one step shows its message and ends the
 * command before the form.
 */
#include "vat_declarations/polecenia_informacji_vat27.h"

#include <algorithm>

#include "app/aMKsiega.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "platform/forms/messages.h"
#include "vat_declarations/d27_gTab.h"

namespace {

// Reads every row and leaves the cursor at the end. Numbers 3, 7, 5 give 7, so the caller goes on
// from 8; an empty table gives 0 and numbering starts at 1.
long long najwiekszy(db::Table& t, const char* pole) {
  long long n = 0;
  for (t.first(); !t.eof(); t.next()) n = std::max(n, t.fieldByName(pole).asInteger());
  return n;
}

}  // namespace

void mInformacjaVat27Click() {
  if (!BazyKsiega || !BazyRejestr || !MKsiega().czyFirmaOtwarta) return;
  TBazyRejestr& r = *BazyRejestr;
  // Declared before the first open, so every return below closes the tables and gives up exclusive
  // use. The details are unlinked and closed before their header table.
  struct Zamkniecie {
    TBazyRejestr& r;
    ~Zamkniecie() {
      for (db::Table* t : {&r.bDekVat27C, &r.bDekVat27D}) {
        t->clearMasterSource();
        t->close();
        t->setExclusive(false);
      }
      r.bDekVat27.close();
      r.bDekVat27.setExclusive(false);
      BazyKsiega->bKonfigDruki.close();
    }
  } zamkniecie{r};
  LicznikiVat27 liczniki;
  try {
    r.bDekVat27.setExclusive(true);
    r.bDekVat27.setIndexName("IndexVAT");
    r.bDekVat27.open();
    liczniki.naglowek = najwiekszy(r.bDekVat27, "NR_RELACJA") + 1;
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + r.bDekVat27.tableName());
    return;
  }
  for (auto [t, licznik] :
       {std::pair{&r.bDekVat27C, &liczniki.c}, std::pair{&r.bDekVat27D, &liczniki.d}}) {
    try {
      t->setExclusive(true);
      t->setIndexName("IndexNRR");
      t->open();
      *licznik = najwiekszy(*t, "NR_KOLEJNY") + 1;
      // Linked only after the scan: the link narrows the table to the current statement, and the
      // highest number would then miss rows of the others.
      t->setMasterSource(&r.dsDekVat27, "NR_RELACJA", "NR_RELACJA");
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  " + t->path());
      return;
    }
  }
  try {
    BazyKsiega->bKonfigDruki.open();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + BazyKsiega->bKonfigDruki.tableName());
    return;
  }
  try {
    r.bDekVat27.last();
    TInformacjaVat27_Tabela f;
    f.liczniki = liczniki;
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu: \"VAT-27\"");
  }
}

void podlaczPoleceniaInformacjiVat27(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "VAT-27   Informacja podsumowująca w obrocie krajowym"},
      [](int) { mInformacjaVat27Click(); });
}
