#pragma once

namespace db {
class Query;
}  // namespace db

// Closes and unprepares the work query `TBazyLista.bQueryPomoc` and points `dsBazaPomoc` at
// nothing when a command's scope ends, whatever happens.
struct ZamknijZapytaniePomocy {
  db::Query& q;
  ~ZamknijZapytaniePomocy();
};
