#pragma once
// TBazySrodki: the fixed-asset register and its depreciation.
#include <string>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/table.h"

class TBazySrodki {
 public:
  TBazySrodki();
  ~TBazySrodki();
  TBazySrodki(const TBazySrodki&) = delete;
  TBazySrodki& operator=(const TBazySrodki&) = delete;
  void BazySrodkiCreate();
  void ustawFolderSrodkow(const std::string& folder);
  // The program-folder part of the setter, also run when a company failed to open.
  void wskazTabeleProgramu();

  db::Table bSrTrKartoteka{"bSrTrKartoteka"};
  db::Table bSrTrEwidencja{"bSrTrEwidencja"};
  db::Table bSrTrAmortyzacja{"bSrTrAmortyzacja"};
  db::Table bSrTrLokalizacja{"bSrTrLokalizacja"};
  db::Table bSrTrUzytkownik{"bSrTrUzytkownik"};
  db::DataSource dsSrTrKartoteka{&bSrTrKartoteka}, dsSrTrEwidencja{&bSrTrEwidencja},
      dsSrTrAmortyzacja{&bSrTrAmortyzacja}, dsSrTrLokalizacja{&bSrTrLokalizacja},
      dsSrTrUzytkownik{&bSrTrUzytkownik};

 private:
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazySrodki* BazySrodki;
