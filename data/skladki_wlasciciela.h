#pragma once
// The contributions of one month an owner declares on bases of his own: his card in PODATNIK
// (`InneSklZus` "X") holds the bases `UbPodstawa`, `ZdPodstawa` and the rates his own DRA
// applies to them. What the declarations that deduct his contributions read.
#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"

struct SkladkiWlasnychPodstaw {
  core::Currency spoleczne;  // pension, disability, sickness and accident
  core::Currency zdrowotne;  // the deducted 7,75 % of the health base
};

// Whether the current owner card of `podatnik` declares bases of his own.
bool wlasnePodstawyWlasciciela(db::DataSet& podatnik);
// Whether he files health only (`CzyJestRza` "X"): no social contributions.
bool tylkoZdrowotnaWlasciciela(db::DataSet& podatnik);
// What his own DRA declares on them: the card's pension, disability, sickness and accident
// rates of `UbPodstawa` (none when he files health only) and its `Zdrowotne` rate of
// `ZdPodstawa` (`stawkaZdrowotnejOdliczanej`), each contribution through `core::skladka`.
SkladkiWlasnychPodstaw skladkiWlasnychPodstaw(db::DataSet& podatnik);
// The rate of the health base an owner deducts from his tax (PIT act art. 27b ust. 1 pkt 2: the
// contribution paid, up to 7,75 % of its base): his card's deductible rate, the act's 7,75 % when
// the box is empty or 0, never more than it.
core::Rate stawkaZdrowotnejOdliczanej(core::Rate naKarcie);
