/*
 * Saves a contract row together with its wording rows, and names its picture file.
 * zapiszDokumentIWzory enlists the tables, locks the rows, posts them and commits, in that order;
 * a failure at any of these steps cancels what is still being edited and is rethrown.
 */
#include "contracts/zapis_umowy.h"

#include <cstdint>
#include <utility>

#include "data/pomocnicze.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"

namespace umowy {

namespace {

bool wEdycji(const db::Table& t) {
  return t.active() &&
         (t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert);
}

std::string opisZapisu(db::Table& umowy) {
  return "zapis umowy \"" + core::trim(umowy.fieldByName("NazwiskoIm").asString()) + "\"";
}

}  // namespace

void zapiszDokumentIWzory(db::Table& umowy, const std::vector<db::Table*>& wzory) {
  auto anuluj = [&] {
    for (db::Table* t : wzory)
      if (wEdycji(*t)) t->cancel();
    if (wEdycji(umowy)) umowy.cancel();
  };
  try {
    db::UnitOfWork zapis(umowy.folder(), opisZapisu(umowy));
    std::vector<std::pair<db::Table*, std::uint32_t>> wiersze;
    zapis.enlist(umowy);
    // A row being inserted has no stored record to lock yet, so only rows in Edit state give their
    // number.
    if (umowy.state() == db::DataSetState::Edit)
      wiersze.push_back({&umowy, static_cast<std::uint32_t>(umowy.recNo())});
    for (db::Table* t : wzory) {
      if (!wEdycji(*t)) continue;
      zapis.enlist(*t);
      if (t->state() == db::DataSetState::Edit)
        wiersze.push_back({t, static_cast<std::uint32_t>(t->recNo())});
    }
    // All locks are requested before the first post, so a failure here comes before any row is
    // written.
    zapis.lockRows(std::move(wiersze));
    umowy.post();
    for (db::Table* t : wzory)
      if (wEdycji(*t)) t->post();
    zapis.commit();
  } catch (...) {
    anuluj();
    throw;
  }
}

std::string nazwaObrazuUmowy(const std::string& path4, const std::string& rodzaj,
                             const std::string& nazwiskoIm, core::Date dzien) {
  std::string nazwa;
  for (char c : core::trim(nazwiskoIm)) {
    // Where char is signed, letters coded above 0x7f would be negative, pass the "< 0x20" test and
    // turn into "_".
    const auto z = static_cast<unsigned char>(c);
    nazwa += (c == '/' || c == '\\' || c == ':' || z < 0x20 || z == 0x7f) ? '_' : c;
  }
  return folderEksportu(path4) + core::trim(rodzaj) + "_" + nazwa + "_" + dzien.toString();
}

}  // namespace umowy
