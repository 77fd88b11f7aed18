/*
 * Keeps ten dBase tables together with one data source each and the declaration list that works on
 * them, reached from elsewhere through a global pointer.
 */
#pragma once
// TBazyRejestr: the declarations and the special registers.
#include <string>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/table.h"

class TBazyRejestr {
 public:
  TBazyRejestr();
  ~TBazyRejestr();
  // Copying is barred because each data source holds the address of a table in its own object; a
  // copy's sources would still point into the original.
  TBazyRejestr(const TBazyRejestr&) = delete;
  TBazyRejestr& operator=(const TBazyRejestr&) = delete;
  void BazyRejestrCreate();
  void ustawFolderRejestrow(const std::string& folder);

  db::Table bDekPit5{"bDekPit5"};
  db::Table bDekVat7{"bDekVat7"};
  db::Table bRejPcc{"bRejPcc"};
  db::Table bMarzaTabela{"bMarzaTabela"};
  db::Table bMarzaRejestr{"bMarzaRejestr"};
  db::Table bDekVatUE{"bDekVatUE"};
  db::Table bDekVat27{"bDekVat27"};
  db::Table bDekVat27C{"bDekVat27C"};
  db::Table bDekVat27D{"bDekVat27D"};
  db::Table bPomoc{"bPomoc"};
  db::DataSource dsDekPit5{&bDekPit5}, dsDekVat7{&bDekVat7}, dsRejPcc{&bRejPcc},
      dsMarzaTabela{&bMarzaTabela}, dsMarzaRejestr{&bMarzaRejestr}, dsDekVatUE{&bDekVatUE},
      dsDekVat27{&bDekVat27}, dsDekVat27C{&bDekVat27C}, dsDekVat27D{&bDekVat27D}, dsPomoc{&bPomoc};

 private:
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyRejestr* BazyRejestr;
