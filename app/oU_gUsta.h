#pragma once
// TTabela_UstawowychStopProcentowych: the statutory interest rates (stopyUst.dbf) with the
// calculator of statutory interest.
#include "app/stopy_procentowe.h"

class TTabela_UstawowychStopProcentowych : public TTabela_StopProcentowych {
 public:
  TTabela_UstawowychStopProcentowych();
};
