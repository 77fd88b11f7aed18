#pragma once
// A walk over every row of a data set with its controls disabled (a grid does not follow the
// cursor meanwhile), after which the data set stands again on the row it stood on.
#include "platform/dbase/dataset.h"

template <class F>
void dlaKazdegoWiersza(db::DataSet& tabela, F&& f) {
  if (tabela.isEmpty()) return;
  struct Wstrzymanie {
    db::DataSet& t;
    db::Bookmark miejsce;
    ~Wstrzymanie() { t.enableControls(); }
  } w{tabela, tabela.bookmark()};
  tabela.disableControls();
  for (tabela.first(); !tabela.eof(); tabela.next()) f();
  tabela.gotoBookmark(w.miejsce);
}
