#include "payroll_reports/zapytanie_pomocy.h"

#include "data/GBazyLis.h"
#include "platform/dbase/query.h"

ZamknijZapytaniePomocy::~ZamknijZapytaniePomocy() {
  BazyLista->dsBazaPomoc.dataSet = nullptr;
  try {
    q.close();
    q.unprepare();
  } catch (...) {
    // Sound fallback: closing after a failure; the first failure is the one the user read.
  }
}
