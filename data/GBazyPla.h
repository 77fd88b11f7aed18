#pragma once
// TBazyPlatnosci: cash vouchers, bank statements and transfer orders.
#include <string>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/table.h"

class TBazyPlatnosci {
 public:
  TBazyPlatnosci();
  ~TBazyPlatnosci();
  TBazyPlatnosci(const TBazyPlatnosci&) = delete;
  TBazyPlatnosci& operator=(const TBazyPlatnosci&) = delete;
  void BazyPlatnosciCreate();
  void ustawFolderPlatnosci(const std::string& folder);

  db::Table bKasa{"bKasa"};
  db::Table bPrzelewy{"bPrzelewy"};
  db::Table bLpPrzelew{"bLpPrzelew"};
  db::DataSource dsKasa{&bKasa}, dsPrzelewy{&bPrzelewy}, dsLpPrzelew{&bLpPrzelew};

 private:
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyPlatnosci* BazyPlatnosci;
