#pragma once
// The rules of an open item (a row of the year's settlements table): when it is settled, when
// something has been paid on it, and its selection mark ZNAKWYBORU, which every filtered list of
// open items recomputes right before filtering on it.
#include <array>
#include <functional>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"

// One payment slot of a cash or bank document: the open item it pays (0 = none) and the amount.
struct PozycjaZaplaty {
  long long systemNr = 0;
  core::Currency kwota;
};
using PozycjeZaplaty = std::array<PozycjaZaplaty, 6>;

// The six slots SYSTEM_NR1..6 / ZAPLATA1..6 of the current cash or bank document.
PozycjeZaplaty pozycjeZaplaty(db::DataSet& bKasa);

// Settled exactly when both open amounts are equal (in ordinary use both 0).
bool rozliczony(core::Currency kwotaWn, core::Currency kwotaMa);
// Something has been paid (or the item is settled): the open amounts no longer add up to the
// amount of the document.
bool czesciowoRozliczony(core::Currency kwotaWn, core::Currency kwotaMa, core::Currency platnoscK);

// The selection mark: "T" settled, "N" not. With `dokument`, the extended rule of the payment
// choosers: an item that one slot of the document pays in full counts as settled too.
char znakWyboru(core::Currency kwotaWn, core::Currency kwotaMa, long long systemNr = 0,
                const PozycjeZaplaty* dokument = nullptr);

// Rewrites ZNAKWYBORU of every row that passes the table's filter, from the first; each row is
// posted on its own, a row that cannot be written is cancelled and keeps its mark. `postep` is
// told the number of rows done. Returns the number of rows that could not be written.
int oznaczNieuregulowaneRozrachunki(db::DataSet& bRozrachunki,
                                    const PozycjeZaplaty* dokument = nullptr,
                                    const std::function<void(int)>& postep = {});

// Sums of the open amounts of the rows passing the filter; the current row is kept.
struct SumyRozrachunkow {
  core::Currency naleznosci, zobowiazania;
};
SumyRozrachunkow sumyRozrachunkow(db::DataSet& bRozrachunki);
// The browser's sum for its mode: payables minus receivables in mode "Z", else the reverse.
core::Currency sumaDlaTrybu(const SumyRozrachunkow& s, const std::string& tryb);
std::string tytulSumy(const std::string& tryb);
