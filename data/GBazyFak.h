/*
 * Holds the invoice tables, a data source for each, and the list that moves them between folders
 * together. An object is constructed first and given a folder afterwards, through
 * ustawFolderFaktur.
 */
#pragma once
// TBazyFaktura: invoices, the goods catalogue, payment forms and open items.
#include <string>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"

class TBazyFaktura {
 public:
  TBazyFaktura();
  ~TBazyFaktura();
  // Copying is barred because the data sources and tabele_ refer to this object's own tables.
  TBazyFaktura(const TBazyFaktura&) = delete;
  TBazyFaktura& operator=(const TBazyFaktura&) = delete;
  void BazyFakturaCreate();
  void ustawFolderFaktur(const std::string& folder);

  db::Table bMagazyn{"bMagazyn"};
  db::Table bFakNaglowek{"bFakNaglowek"};
  db::Table bFakPozycje{"bFakPozycje"};
  db::Table bFakNagArch{"bFakNagArch"};
  // Detail of bFakNagArch: moving the header's cursor changes which lines are seen here.
  db::Table bFakPozArch{"bFakPozArch"};
  db::Table bPlatnosci{"bPlatnosci"};
  db::Table bRozrachunki{"bRozrachunki"};
  db::Table bUwagi{"bUwagi"};
  db::Table bDoZaplaty{"bDoZaplaty"};
  // Not in the tabele_ list, so ustawFolderFaktur leaves it alone.
  db::Query bFakQuery{"bFakQuery"};
  db::DataSource dsMagazyn{&bMagazyn}, dsFakNaglowek{&bFakNaglowek}, dsFakPozycje{&bFakPozycje},
      dsFakNagArch{&bFakNagArch}, dsFakPozArch{&bFakPozArch}, dsPlatnosci{&bPlatnosci},
      dsRozrachunki{&bRozrachunki}, dsUwagi{&bUwagi}, dsDoZaplaty{&bDoZaplaty}, dsFakQuery;

 private:
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyFaktura* BazyFaktura;
