#include "data/otwarta_tabela.h"

#include "data/pomocnicze.h"
#include "platform/core/files.h"

OtwartaTabela::OtwartaTabela(db::Table& tabela, Dostep dostep)
    : tabela_(tabela), wylacznaPrzed_(tabela.exclusive()), doOdczytuPrzed_(tabela.readOnly()) {
  const bool wylacznie = dostep == Dostep::Wylaczny;
  const bool doOdczytu = dostep == Dostep::DoOdczytu;
  try {
    if (tabela_.exclusive() != wylacznie || tabela_.readOnly() != doOdczytu) {
      tabela_.close();
      tabela_.setExclusive(wylacznie);
      tabela_.setReadOnly(doOdczytu);
    }
    tabela_.open();
  } catch (...) {
    zamknij();
    throw;
  }
}

OtwartaTabela::~OtwartaTabela() {
  try {
    zamknij();
  } catch (...) {
    // Sound fallback: leaving the scope while a failure unwinds must not hide it; the table is
    // left to the next opening.
  }
}

void OtwartaTabela::zapisz() {
  if (tabela_.active() && tabela_.state() != db::DataSetState::Browse) tabela_.post();
}

void OtwartaTabela::zamknij() {
  if (zamknieta_) return;
  zamknieta_ = true;
  try {
    if (tabela_.active() && tabela_.state() != db::DataSetState::Browse) tabela_.cancel();
  } catch (...) {
    // Sound fallback: closing drops the pending row as well; the close below still runs.
  }
  tabela_.close();
  tabela_.setExclusive(wylacznaPrzed_);
  tabela_.setReadOnly(doOdczytuPrzed_);
}

std::unique_ptr<db::Table> tabelaRoku(const std::string& folder, const std::string& przedrostek,
                                      int rok) {
  const std::string nazwa = przedrostek + liczbaZZerami(rok, 4) + ".dbf";
  if (!core::fileExistsIgnoreCase(folder, nazwa)) return nullptr;
  auto t = std::make_unique<db::Table>();
  t->setFolder(folder);
  t->setTableName(nazwa);
  t->open();
  return t;
}
