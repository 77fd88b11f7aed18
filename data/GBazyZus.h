#pragma once
// TBazyZus: the ZUS code dictionaries and the ZUS work tables.
#include <array>
#include <string>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/table.h"

class TBazyZus {
 public:
  TBazyZus();
  TBazyZus(const TBazyZus&) = delete;
  TBazyZus& operator=(const TBazyZus&) = delete;
  void BazyZusCreate();
  // The dictionaries live in the program folder: the argument is not used.
  void ustawFolderZus(const std::string& folder);

  db::Table bZusKod01{"bZusKod01"}, bZusKod02{"bZusKod02"}, bZusKod03{"bZusKod03"},
      bZusKod04{"bZusKod04"}, bZusKod05{"bZusKod05"}, bZusKod06{"bZusKod06"};
  db::Table bZusRcx{"bZusRcx"}, bZusRsa{"bZusRsa"}, bZusRza{"bZusRza"};
  db::DataSource dsZusKod01{&bZusKod01}, dsZusKod02{&bZusKod02}, dsZusKod03{&bZusKod03},
      dsZusKod04{&bZusKod04}, dsZusKod05{&bZusKod05}, dsZusKod06{&bZusKod06}, dsZusRcx{&bZusRcx},
      dsZusRsa{&bZusRsa}, dsZusRza{&bZusRza};

 private:
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyZus* BazyZus;
