#pragma once
// TTabela_BudzetowychStopProcentowych: the tax-arrears interest rates (stopyBud.dbf) with the
// calculator of tax-arrears interest.
#include "app/stopy_procentowe.h"

class TTabela_BudzetowychStopProcentowych : public TTabela_StopProcentowych {
 public:
  TTabela_BudzetowychStopProcentowych();
};
