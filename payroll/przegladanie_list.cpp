/*
 * Translates a browsing code into a selection of payroll rows and a window title. kryteriumListy
 * gives the list type, an optional amount field and whether one list number is wanted;
 * wybierzWierszeWgKryterium applies that to one month and copies the matching rows into a work
 * table, which must be open for appending. An unknown code yields an empty type and selects
 * nothing.
 */
#include "payroll/przegladanie_list.h"

#include <vector>

#include "platform/core/text.h"
#include "platform/dbase/table.h"

KryteriumListy kryteriumListy(int kod) {
  switch (kod) {
    case 3:
      return {"LD", "", false};
    case 2:
      return {"LD", "", true};
    case 4:
      return {"LS", "", false};
    case 5:
      return {"LS", "", true};
    case 6:
      return {"LR", "", false};
    case 7:
      return {"LR", "", true};
    case 11:
      return {"LP", "WYPLA001M4", false};
    case 12:
      return {"LP", "WYPLA002M4", false};
    default:
      break;
  }
  static const char* const skladniki[] = {
      "LISTA001M4", "LISTA002M4", "LISTA003M4", "LISTA004M4", "LISTA005M4", "LISTA006M4",
      "LISTA007M4", "LISTA008M4", "LISTA009M4", "LISTA010M4", "LISTA011M4", "ROZNE001M4",
      "ROZNE003M4", "ROZNE004M4", "ROZNE005M4", "ROZNE006M4", "ROZNE013M4", "ROZNE014M4",
      "ROZNE009M4", "ROZNE010M4", "ROZNE011M4", "ROZNE012M4", "POTRO001M4", "POTRO002M4",
      "POTRO003M4", "POTRO004M4", "POTRO005M4"};
  // The code minus 21 is the position in the table: 21 gives LISTA001M4, 32 gives ROZNE001M4 and
  // 47 the last entry, POTRO005M4. The names are not in numeric order, so entries must not be
  // sorted.
  if (kod >= 21 && kod <= 47) return {"LP", skladniki[kod - 21], false};
  return {};
}

std::string tytulPrzegladania(int kod, const std::string& C, const std::string& N,
                              const std::string& skladnik) {
  switch (kod) {
    case 3:
      return "Wszystkie dodatkowe Listy Płac za " + C;
    case 2:
      return "Dodatkowa Lista Płac numer " + N + "  za miesiąc " + C;
    case 4:
      return "Wszystkie specjalne Listy Płac za " + C;
    case 5:
      return "Specjalna Lista Płac numer " + N + "  za miesiąc " + C;
    case 6:
      return "Wszystkie zryczałtowane Listy Płac za " + C;
    case 7:
      return "Zryczałtowana Lista Płac numer " + N + "  za miesiąc " + C;
    case 11:
      return "Lista Płac za " + C + ".  Kryterium: wypłata gotówka.";
    case 12:
      return "Lista Płac za " + C + ".  Kryterium: wypłata ROR.";
    default:
      return "Lista Płac za " + C + ".  Kryterium:  " + skladnik + ".";
  }
}

int wybierzWierszeWgKryterium(db::DataSet& lista, db::Table& nazwiska, int kod, core::Period okres,
                              const std::string& numer) {
  const KryteriumListy k = kryteriumListy(kod);
  if (k.typ.empty()) return 0;
  const std::string rok = okres.yearText(), miesiac = okres.monthText();
  // Fields of the work table by position in the payroll table.
  std::vector<std::pair<int, int>> pary;
  // Fields are paired by name once, before the loop; a work-table field the payroll table lacks is
  // left unset.
  for (int i = 0; i < nazwiska.fieldCount(); ++i)
    if (db::Field* f = lista.findField(nazwiska.field(i).name())) pary.emplace_back(f->index(), i);
  db::Field& typ = lista.fieldByName("LpTypListy");
  db::Field& r = lista.fieldByName("LpRok");
  db::Field& m = lista.fieldByName("LpMiesiac");
  db::Field& nr = lista.fieldByName("LpNrSystem");
  // Null when the criterion names no amount field; rows are then taken whatever their amounts.
  db::Field* kwota = k.pole.empty() ? nullptr : &lista.fieldByName(k.pole);
  int ile = 0;
  for (lista.first(); !lista.eof(); lista.next()) {
    if (core::trim(typ.asString()) != k.typ || core::trim(r.asString()) != rok ||
        core::trim(m.asString()) != miesiac)
      continue;
    if (k.jednaLista && core::trim(nr.asString()) != numer) continue;
    // Only an exact zero drops the row; a negative amount is kept.
    if (kwota && kwota->asCurrency().isZero()) continue;
    // Rows are added to whatever the work table already holds, as nothing here empties it.
    nazwiska.append();
    for (auto [z, do_] : pary) nazwiska.field(do_).setValue(lista.field(z).asValue());
    nazwiska.post();
    ++ile;
  }
  return ile;
}
