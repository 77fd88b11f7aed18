#include "payments/zaplaty.h"

#include <algorithm>

#include "platform/dbase/error.h"
#include "platform/dbase/value.h"

namespace {

const char* const kBladRozrachunkow =
    "Baza  danych  (z nierozliczonymi dokumentami)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";

struct Zapis {
  db::Bookmark wiersz;
  long long systemNr;
  core::Currency przed, po;
};

void ustaw(db::Table& t, const Zapis& z, const std::string& pole, core::Currency kwota) {
  t.gotoBookmark(z.wiersz);
  t.edit();
  try {
    t.fieldByName(pole).setAsCurrency(kwota);
    t.post();
  } catch (...) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    throw;
  }
}

// Sets back the items written so far; the numbers of those that could not be set back.
std::vector<long long> cofnij(db::Table& t, const std::vector<Zapis>& zapisane,
                              const std::string& pole) {
  std::vector<long long> nieudane;
  for (const Zapis& z : zapisane) {
    try {
      ustaw(t, z, pole, z.przed);
    } catch (const std::exception&) {
      nieudane.push_back(z.systemNr);
    }
  }
  return nieudane;
}

}  // namespace

std::string poleKwotyRodzaju(const std::string& rodzaj) {
  return rodzaj == "KP" ? "KWOTA_WN" : "KWOTA_MA";
}
std::string poleKwotyDokumentu(const std::string& rejestrSZ) {
  return rejestrSZ == "S" ? "KWOTA_WN" : "KWOTA_MA";
}
std::string rodzajDokumentu(const std::string& rejestrSZ) {
  return rejestrSZ == "Z" ? "KW" : "KP";
}

NiespojneRozrachunki::NiespojneRozrachunki(const std::string& przyczyna,
                                           std::vector<long long> pozycje)
    : std::runtime_error(przyczyna), pozycje_(std::move(pozycje)) {}

void zmienRozrachunki(db::Table& t, const std::string& pole,
                      const std::vector<PozycjaZaplaty>& zmiany,
                      const std::function<void()>& dokument) {
  // Every item found and checked before anything is written; an item named twice is one write.
  std::vector<Zapis> plan;
  for (const PozycjaZaplaty& z : zmiany) {
    if (z.systemNr <= 0 || z.kwota == core::Currency()) continue;
    auto jest = std::find_if(plan.begin(), plan.end(),
                             [&](const Zapis& p) { return p.systemNr == z.systemNr; });
    if (jest != plan.end()) {
      jest->po += z.kwota;
      continue;
    }
    if (!t.locate("SYSTEM_NR", {db::Value(z.systemNr)})) continue;
    const core::Currency przed = t.fieldByName(pole).asCurrency();
    plan.push_back({t.bookmark(), z.systemNr, przed, przed + z.kwota});
  }
  for (const Zapis& z : plan) {
    t.gotoBookmark(z.wiersz);
    t.edit();  // the record lock: fails here, before any write, when the item is in use
    t.cancel();
  }
  std::vector<Zapis> zapisane;
  try {
    for (const Zapis& z : plan) {
      ustaw(t, z, pole, z.po);
      zapisane.push_back(z);
    }
    if (dokument) dokument();
  } catch (const std::exception& e) {
    const std::vector<long long> nieudane = cofnij(t, zapisane, pole);
    if (!nieudane.empty()) throw NiespojneRozrachunki(e.what(), nieudane);
    throw;
  }
}

void zapiszNowyDokument(db::Table& bKasa, db::Table& bRozrachunki, const std::string& rodzaj) {
  std::vector<PozycjaZaplaty> zmiany;
  for (const PozycjaZaplaty& p : pozycjeZaplaty(bKasa)) zmiany.push_back({p.systemNr, -p.kwota});
  zmienRozrachunki(bRozrachunki, poleKwotyRodzaju(rodzaj), zmiany, [&] { bKasa.post(); });
}

void zapiszPoprawioneDokumenty(db::Table& bKasa, db::Table& bRozrachunki,
                               const PozycjeZaplaty& przed) {
  bKasa.fieldByName("PLATNOSC").setAsDate(bKasa.fieldByName("WYSTAWIONO").asDate());
  const PozycjeZaplaty po = pozycjeZaplaty(bKasa);
  std::vector<PozycjaZaplaty> zmiany;
  for (int k = 0; k < 6; ++k) zmiany.push_back({po[k].systemNr, przed[k].kwota - po[k].kwota});
  const std::string rodzaj = rodzajDokumentu(bKasa.fieldByName("REJESTR_SZ").asString());
  zmienRozrachunki(bRozrachunki, poleKwotyRodzaju(rodzaj), zmiany, [&] { bKasa.post(); });
}

void usunDokumentZaplaty(db::Table& bKasa, db::Table& bRozrachunki) {
  std::vector<PozycjaZaplaty> zmiany;
  for (const PozycjaZaplaty& p : pozycjeZaplaty(bKasa)) zmiany.push_back(p);
  const std::string pole = poleKwotyDokumentu(bKasa.fieldByName("REJESTR_SZ").asString());
  zmienRozrachunki(bRozrachunki, pole, zmiany, [&] { bKasa.remove(); });
}

std::string komunikatZaplaty(const std::exception& e) {
  if (const auto* n = dynamic_cast<const NiespojneRozrachunki*>(&e)) {
    std::string numery;
    for (long long nr : n->pozycje()) numery += (numery.empty() ? "" : ", ") + std::to_string(nr);
    return std::string(kBladRozrachunkow) +
           "\nNie udało się przywrócić kwot rozrachunków o numerach: " + numery +
           ". Sprawdź je w module \"Płatności\" ...";
  }
  return kBladRozrachunkow;
}
