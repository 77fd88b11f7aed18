/*
 * Works out an owner's social and health contributions from the card in the data set's current
 * row, which the caller must have positioned. The small readers turn an absent column into an
 * empty text or 0, so a missing mark counts as not set. skladkiWlasnychPodstaw does not test
 * wlasnePodstawyWlasciciela; that choice is left to its caller.
 */
#include "data/skladki_wlasciciela.h"

#include <string>

#include "platform/core/text.h"

using core::Currency;

namespace {
std::string tekstKarty(db::DataSet& p, const char* pole) {
  const db::Field* f = p.findField(pole);
  return f ? core::trim(f->asString()) : std::string();
}
Currency kwotaKarty(db::DataSet& p, const char* pole) {
  const db::Field* f = p.findField(pole);
  return f && !f->isNull() ? f->asCurrency() : Currency{};
}
core::Rate stawkaKarty(db::DataSet& p, const char* pole) {
  const db::Field* f = p.findField(pole);
  return f && !f->isNull() ? core::Rate(f->asFloat()) : core::Rate{};
}
}  // namespace

bool wlasnePodstawyWlasciciela(db::DataSet& p) {
  return tekstKarty(p, "InneSklZus") == "X";
}

bool tylkoZdrowotnaWlasciciela(db::DataSet& p) {
  return tekstKarty(p, "CzyJestRza") == "X";
}

SkladkiWlasnychPodstaw skladkiWlasnychPodstaw(db::DataSet& p) {
  SkladkiWlasnychPodstaw s;
  if (!tylkoZdrowotnaWlasciciela(p)) {
    const Currency ub = kwotaKarty(p, "UbPodstawa");
    // Each contribution is worked out on its own and then added, not taken once from the summed
    // rate.
    for (const char* pole : {"Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe"})
      s.spoleczne += core::skladka(stawkaKarty(p, pole), ub);
  }
  s.zdrowotne = core::skladka(stawkaZdrowotnejOdliczanej(stawkaKarty(p, "Zdrowotne")),
                              kwotaKarty(p, "ZdPodstawa"));
  return s;
}

core::Rate stawkaZdrowotnejOdliczanej(core::Rate naKarcie) {
  // The contribution paid is deducted up to 7,75 % of its base; an empty box does not make
  // his DRA declare less, so it takes the act's rate.
  constexpr core::Rate ustawowa = core::Rate::fromRaw(77500);  // 7,75 %
  // A card rate of 9 % gives 7,75 %, 5 % stays 5 %, and 0 or a negative one gives 7,75 %.
  if (naKarcie <= core::Rate{} || naKarcie > ustawowa) return ustawowa;
  return naKarcie;
}
