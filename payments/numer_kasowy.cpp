/*
 * Proposes a cash voucher number from the counter of its kind and, at saving, settles the final
 * number and moves the counter past it.
 */
#include "payments/numer_kasowy.h"

namespace {
std::string poleLicznika(const std::string& rodzaj) {
  return rodzaj == "KW" ? "KWDOKUMENT" : "KPDOKUMENT";
}
}  // namespace

PropozycjaNumeru propozycjaNumeruKasowego(db::DataSet& bKonfig, const std::string& rodzaj) {
  return {bKonfig.fieldByName(poleLicznika(rodzaj)).asInteger(),
          bKonfig.fieldByName(rodzaj == "KW" ? "KWOPISNR" : "KPOPISNR").asString()};
}

long long zajmijNumerKasowy(db::Table& bKonfig, const std::string& rodzaj, long long wpisany,
                            long long zaproponowany) {
  const std::string pole = poleLicznika(rodzaj);
  // nextNumber returns the raised counter: with 15 stored it gives 16, and the voucher gets 15.
  if (wpisany == zaproponowany) return bKonfig.nextNumber(pole) - 1;
  bKonfig.edit();
  try {
    bKonfig.fieldByName(pole).setAsInteger(wpisany + 1);
    bKonfig.post();
  } catch (...) {
    // The edit is dropped before the error goes on to the caller.
    if (bKonfig.state() != db::DataSetState::Browse) bKonfig.cancel();
    throw;
  }
  return wpisany;
}
