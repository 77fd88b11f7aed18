#pragma once
// TBazyAuto: cars, their trips and running costs.
#include <string>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/table.h"

class TBazyAuto {
 public:
  TBazyAuto();
  ~TBazyAuto();
  TBazyAuto(const TBazyAuto&) = delete;
  TBazyAuto& operator=(const TBazyAuto&) = delete;
  void BazyAutoCreate();
  void ustawFolderAuto(const std::string& folder);
  // The program-folder part of the setter, also run when a company failed to open.
  void wskazTabeleProgramu();

  db::Table bRyczalt{"bRyczalt"};
  db::Table bPojazd{"bPojazd"};
  // The vehicles' kinds, made by their first non-car vehicle (zapiszRodzajPojazdu).
  db::Table bRodzajPojazdu{"bRodzajPojazdu"};
  db::Table bTrasa{"bTrasa"};
  db::Table bCele{"bCele"};
  db::Table bAutoPrzejazdy{"bAutoPrzejazdy"};
  db::Table bAutoKoszty{"bAutoKoszty"};
  db::DataSource dsRyczalt{&bRyczalt}, dsPojazd{&bPojazd}, dsTrasa{&bTrasa}, dsCele{&bCele},
      dsAutoPrzejazdy{&bAutoPrzejazdy}, dsAutoKoszty{&bAutoKoszty};

 private:
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyAuto* BazyAuto;
