#pragma once
// The commission descriptions of contracts (KODTRESC.DBF): the grid
// TOpisyDoUmowyZleceniaDzielo_Tabela behind "Tabela z opisami zleceń do wystawianych umów", its
// edit form, and the picker the contract forms choose a description with.
#include <string>

#include "kits/wzor_slownika.h"

namespace db {
class DataSet;
}

// True when the trimmed code is exactly three characters long and no row holds it.
bool CzyKodOpisuUnikalny(db::DataSet& opisy, const std::string& kod);

class TOpisyDoUmowyZleceniaDzielo_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TOpisyDoUmowyZleceniaDzielo_Edycja(QWidget* rodzic = nullptr);
};

class TOpisyDoUmowyZleceniaDzielo_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TOpisyDoUmowyZleceniaDzielo_Tabela(QWidget* rodzic = nullptr);
};

class TOpisyDoUmowyZleceniaDzielo_Szukaj : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TOpisyDoUmowyZleceniaDzielo_Szukaj(QWidget* rodzic = nullptr);
};
