/*
 * Sets up the reminders report over a dataset supplied by the caller: page frame first, then three
 * columns. The constructor prints nothing; the caller passes QuickRep1 to the printing routine.
 */
#include "app/lC_dPrzy.h"

#include "data/stan.h"

TPrzypomnieniaInformacji_Wydruk::TPrzypomnieniaInformacji_Wydruk(db::DataSet& przypomnienia,
                                                                 const std::string& tytul,
                                                                 const std::string& firma,
                                                                 const std::string& miasto) {
  QuickRep1.title = "Przypomnienia";
  QuickRep1.printIfEmpty = false;
  QuickRep1.setDataSet(przypomnienia);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + firma, miasto};
  ramka.title = tytul;
  // The date comes from the program state, not from the system clock.
  ramka.printDate = MKsiega().dataPodpowiadana.toString();
  ramka.pageOfCount = false;
  rep::addPageFrame(QuickRep1, ramka);
  rep::Column data;
  data.caption = "Data przypomnienia";
  data.field = "KSIEGOWANO";
  data.width = 80;
  data.alignment = rep::Alignment::Center;
  rep::Column kto;
  kto.caption = "Imię nazwisko  ( nazwa firmy ) ";
  kto.field = "KONTRAHENT";
  kto.width = 200;
  rep::Column tresc;
  tresc.caption = "Treść informacji do przypomnienia ";
  // In the work table ADRES carries the reminder text, as it does in the grid.
  tresc.field = "ADRES";
  tresc.width = 230;
  // Declared after QuickRep1, so it is destroyed before the report it was built on.
  kolumny_ =
      std::make_unique<rep::ColumnPrintout>(QuickRep1, std::vector<rep::Column>{data, kto, tresc});
}
