#include "ledger/sumy_roku.h"

#include "ledger/dokument_miesiaca.h"

void RoznicaSumMiesiaca::wyczysc() {
  roznice_.fill(core::Currency());
}

void RoznicaSumMiesiaca::odejmij(db::DataSet& bMiesiac) {
  przenies(bMiesiac, -1, true);
}

void RoznicaSumMiesiaca::dodaj(db::DataSet& bMiesiac) {
  przenies(bMiesiac, 1, false);
}

void RoznicaSumMiesiaca::przenies(db::DataSet& bMiesiac, int kierunek, bool zastap) {
  const auto ustaw = [&](int i, core::Currency kwota, int znak) {
    const core::Currency wklad = kwota * (znak * kierunek);
    roznice_[i] = zastap ? wklad : roznice_[i] + wklad;
  };
  const char rejestr = znakPola(bMiesiac, "REJESTR_SZ");
  if (rejestr != '_')
    for (int i = 0; i < 12; ++i)
      ustaw(i, bMiesiac.fieldByName(kPolaVat[i]).asCurrency(),
            jestPolemPodatku(i) ? znakPodatku(rejestr) : znakNetto(rejestr));
  if (wKsiedze(znakPola(bMiesiac, "REJESTR_KP")))
    for (int i = 0; i < 10; ++i)
      ustaw(12 + i, bMiesiac.fieldByName(kPolaKsiegi[i]).asCurrency(), 1);
}

void RoznicaSumMiesiaca::zapisz(db::DataSet& bRok) const {
  try {
    bRok.edit();
    for (int i = 0; i < 22; ++i) {
      db::Field& pole = bRok.fieldByName(i < 12 ? kPolaVat[i] : kPolaKsiegi[i - 12]);
      pole.setAsCurrency(pole.asCurrency() + roznice_[i]);
    }
    bRok.post();
  } catch (...) {
    if (bRok.active()) bRok.cancel();
    throw;
  }
}
