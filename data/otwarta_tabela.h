#pragma once
// A table open for one scope, the way every routine that reads or writes a table works: opened
// shared or exclusively on entry; on leaving, however it is left, a row still being edited or
// inserted is cancelled, the table is closed and its former exclusivity set back.
#include <memory>
#include <string>

#include "platform/dbase/table.h"

// Shared, exclusive, or shared for reading only: a table read so may be a link to another
// company's file (no write goes through it).
enum class Dostep { Wspolny, Wylaczny, DoOdczytu };

class OtwartaTabela {
 public:
  // Opens `tabela` in the mode asked for; a table already open in that mode stays as it is,
  // one open in the other mode is closed first (the mode changes only on a closed table). A
  // failure to open is thrown as the engine's error, with the table closed and its mode set
  // back.
  explicit OtwartaTabela(db::Table& tabela, Dostep dostep = Dostep::Wspolny);
  ~OtwartaTabela();
  OtwartaTabela(const OtwartaTabela&) = delete;
  OtwartaTabela& operator=(const OtwartaTabela&) = delete;

  db::Table& operator*() const { return tabela_; }
  db::Table* operator->() const { return &tabela_; }

  // Posts the row being edited or inserted (nothing when the table is browsing).
  void zapisz();
  // Cancels what is pending, closes and sets the mode back now; a failure to close is thrown
  // here, unlike in the destructor, which keeps quiet so as not to hide the failure that ends
  // the scope.
  void zamknij();

 private:
  db::Table& tabela_;
  bool wylacznaPrzed_;
  bool doOdczytuPrzed_;
  bool zamknieta_ = false;
};

// The year's table of a family of period tables ("LpMc", "UmMc" + four-digit year + ".dbf") in
// `folder`, opened shared for a walk; null when the year has no table there.
std::unique_ptr<db::Table> tabelaRoku(const std::string& folder, const std::string& przedrostek,
                                      int rok);
