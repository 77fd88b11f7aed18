#include "payments/rozrachunki.h"

#include <string>

#include "platform/dbase/error.h"

PozycjeZaplaty pozycjeZaplaty(db::DataSet& bKasa) {
  PozycjeZaplaty p;
  for (int k = 1; k <= 6; ++k) {
    p[k - 1].systemNr = bKasa.fieldByName("SYSTEM_NR" + std::to_string(k)).asInteger();
    p[k - 1].kwota = bKasa.fieldByName("ZAPLATA" + std::to_string(k)).asCurrency();
  }
  return p;
}

bool rozliczony(core::Currency kwotaWn, core::Currency kwotaMa) {
  return kwotaWn == kwotaMa;
}

bool czesciowoRozliczony(core::Currency kwotaWn, core::Currency kwotaMa, core::Currency platnoscK) {
  return kwotaWn + kwotaMa != platnoscK;
}

char znakWyboru(core::Currency kwotaWn, core::Currency kwotaMa, long long systemNr,
                const PozycjeZaplaty* dokument) {
  if (rozliczony(kwotaWn, kwotaMa)) return 'T';
  if (dokument)
    for (const PozycjaZaplaty& p : *dokument)
      if (p.systemNr == systemNr && kwotaMa + kwotaWn == p.kwota) return 'T';
  return 'N';
}

int oznaczNieuregulowaneRozrachunki(db::DataSet& t, const PozycjeZaplaty* dokument,
                                    const std::function<void(int)>& postep) {
  int nieudane = 0, wiersz = 0;
  for (t.first(); !t.eof(); t.next()) {
    const char znak =
        znakWyboru(t.fieldByName("KWOTA_WN").asCurrency(), t.fieldByName("KWOTA_MA").asCurrency(),
                   t.fieldByName("SYSTEM_NR").asInteger(), dokument);
    try {
      t.edit();
      t.fieldByName("ZNAKWYBORU").setAsString(std::string(1, znak));
      t.post();
    } catch (const db::Error&) {
      if (t.state() != db::DataSetState::Browse) t.cancel();
      ++nieudane;
    }
    if (postep) postep(++wiersz);
  }
  return nieudane;
}

SumyRozrachunkow sumyRozrachunkow(db::DataSet& t) {
  SumyRozrachunkow s;
  const db::Bookmark b = t.bookmark();
  for (t.first(); !t.eof(); t.next()) {
    s.naleznosci += t.fieldByName("KWOTA_WN").asCurrency();
    s.zobowiazania += t.fieldByName("KWOTA_MA").asCurrency();
  }
  if (b) t.gotoBookmark(b);
  return s;
}

core::Currency sumaDlaTrybu(const SumyRozrachunkow& s, const std::string& tryb) {
  return tryb == "Z" ? s.zobowiazania - s.naleznosci : s.naleznosci - s.zobowiazania;
}

std::string tytulSumy(const std::string& tryb) {
  if (tryb == "W") return "Suma rozrachunków z kontrahentami";
  if (tryb == "N") return "Suma należności";
  if (tryb == "Z") return "Suma zobowiązań";
  if (tryb == "K") return "Suma rozrachunków z kontrahentem";
  return "Należność/Zobowiązanie";
}
