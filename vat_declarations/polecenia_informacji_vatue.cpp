/*
 * Creates the work table of the VAT-UE summary, connects it to its data source and then shows the
 * list of VAT-UE statements. If the work table cannot be made or opened, the command ends before
 * the form.
 */
#include "vat_declarations/polecenia_informacji_vatue.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/forms/messages.h"
#include "vat_declarations/dUE_gTab.h"

void mInformacjaWewnatrzwspolnotowaClick() {
  if (!BazyKsiega || !BazyRejestr) return;
  // The work table of the period summary, created empty each time.
  db::Table& praca = BazyKsiega->bBazaPomoc;
  // Runs on every way out, also after a failed creation, so the shared data source does not keep
  // pointing at a closed work table.
  struct Zamkniecie {
    db::Table& t;
    ~Zamkniecie() {
      t.close();
      BazyKsiega->dsBazaPomoc.dataSet = nullptr;
    }
  } zamkniecie{praca};
  try {
    // The file must exist before the index is named and the table opened; it is made in the folder
    // of the month tables.
    utworzZestawienieVatUE(praca, BazyKsiega->bMiesiac.folder());
    praca.setIndexName("IndexVatUE");
    praca.open();
    BazyKsiega->dsBazaPomoc.dataSet = &praca;
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu pomocniczej bazy VAT_UE.DBF   Spróbuj ponownie ...");
    return;
  }
  const std::string niedostepna =
      "Baza  danych  (z informacją VAT-UE)  jest  niedostępna !    Powtórz za chwilę  ...";
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"VAT-UE\"");
  p.tabele = {{&BazyRejestr->bDekVatUE, niedostepna}, {&BazyKsiega->bKonfigDruki, niedostepna}};
  wykonajPolecenie(p, formularz<TInformacjaUniaEuropejska_Tabela>());
}

void podlaczPoleceniaInformacjiVatUE(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "VAT-UE   Informacja o wewnątrzwspólnotowych transakcjach  "},
      [](int) { mInformacjaWewnatrzwspolnotowaClick(); });
}
