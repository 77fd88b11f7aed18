#include "payments/zaplaty.h"

#include <algorithm>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"

namespace {

const char* const kBladRozrachunkow =
    "Baza  danych  (z nierozliczonymi dokumentami)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";

// One open item of the unit: where it stands and what is added to its open amount.
struct Zapis {
  db::Bookmark wiersz;
  std::uint32_t rekord;
  long long systemNr;
  core::Currency zmiana;
};

// Adds the change to the amount as it stands under the unit's lock (another workstation may
// have paid on the item since it was found).
void dodaj(db::Table& t, const Zapis& z, const std::string& pole) {
  t.gotoBookmark(z.wiersz);
  t.edit();
  try {
    db::Field& f = t.fieldByName(pole);
    f.setAsCurrency(f.asCurrency() + z.zmiana);
    t.post();
  } catch (...) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    throw;
  }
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
                      const std::function<void()>& dokument, const UdzialZaplaty& udzial) {
  // Every item found before anything is locked; an item named twice is one write.
  std::vector<Zapis> plan;
  for (const PozycjaZaplaty& z : zmiany) {
    if (z.systemNr <= 0 || z.kwota == core::Currency()) continue;
    auto jest = std::find_if(plan.begin(), plan.end(),
                             [&](const Zapis& p) { return p.systemNr == z.systemNr; });
    if (jest != plan.end()) {
      jest->zmiana += z.kwota;
      continue;
    }
    if (!t.locate("SYSTEM_NR", {db::Value(z.systemNr)})) continue;
    plan.push_back({t.bookmark(), static_cast<std::uint32_t>(t.recNo()), z.systemNr, z.kwota});
  }
  db::UnitOfWork zapis(t.folder(), udzial.opis);
  try {
    // The rows in one call, so that two workstations paying the same items take them in one
    // order; the wait for each is bounded, and nothing is written before all are held.
    std::vector<std::pair<db::Table*, std::uint32_t>> wiersze;
    for (const Zapis& z : plan) wiersze.push_back({&t, z.rekord});
    if (db::Table* k = udzial.bKasa) {
      zapis.enlist(*k);
      if (k->state() != db::DataSetState::Insert && k->recNo() > 0)
        wiersze.push_back({k, static_cast<std::uint32_t>(k->recNo())});
    }
    if (db::Table* konfig = udzial.bKonfig)
      wiersze.push_back({konfig, static_cast<std::uint32_t>(konfig->recNo())});
    zapis.enlist(t);
    zapis.lockRows(std::move(wiersze));
    for (const Zapis& z : plan) dodaj(t, z, pole);
    if (dokument) dokument();
    zapis.commit();
  } catch (const std::exception& e) {
    try {
      zapis.rollback();
    } catch (const std::exception&) {
      std::vector<long long> pozycje;
      for (const Zapis& z : plan) pozycje.push_back(z.systemNr);
      throw NiespojneRozrachunki(e.what(), pozycje);
    }
    throw;
  }
}

std::string opisZaplaty(db::DataSet& bKasa, const std::string& co) {
  const bool bankowy = !core::trim(bKasa.fieldByName("TYP_DOWODU").asString()).empty();
  const std::string rodzaj = rodzajDokumentu(bKasa.fieldByName("REJESTR_SZ").asString());
  std::string opis = co + (bankowy ? " wpisu bankowego " : " dowodu ") + rodzaj;
  if (bankowy)
    opis += " numer \"" + std::to_string(bKasa.fieldByName("NRDOKUMENT").asInteger()) +
            core::trim(bKasa.fieldByName("OPISNUMERU").asString()) + "\"";
  return opis + " z dnia " + bKasa.fieldByName("WYSTAWIONO").asDate().toString() + " na kwotę " +
         core::formatFloat(",0.00", bKasa.fieldByName("ZAPLATA0").asCurrency()) + " zł";
}

void zapiszNowyDokument(db::Table& bKasa, db::Table& bRozrachunki, const std::string& rodzaj) {
  std::vector<PozycjaZaplaty> zmiany;
  for (const PozycjaZaplaty& p : pozycjeZaplaty(bKasa)) zmiany.push_back({p.systemNr, -p.kwota});
  zmienRozrachunki(bRozrachunki, poleKwotyRodzaju(rodzaj), zmiany, [&] { bKasa.post(); },
                   {&bKasa, nullptr, opisZaplaty(bKasa, "zapis")});
}

void zapiszPoprawioneDokumenty(db::Table& bKasa, db::Table& bRozrachunki,
                               const PozycjeZaplaty& przed) {
  bKasa.fieldByName("PLATNOSC").setAsDate(bKasa.fieldByName("WYSTAWIONO").asDate());
  const PozycjeZaplaty po = pozycjeZaplaty(bKasa);
  std::vector<PozycjaZaplaty> zmiany;
  for (int k = 0; k < 6; ++k) zmiany.push_back({po[k].systemNr, przed[k].kwota - po[k].kwota});
  const std::string rodzaj = rodzajDokumentu(bKasa.fieldByName("REJESTR_SZ").asString());
  zmienRozrachunki(bRozrachunki, poleKwotyRodzaju(rodzaj), zmiany, [&] { bKasa.post(); },
                   {&bKasa, nullptr, opisZaplaty(bKasa, "poprawa")});
}

void usunDokumentZaplaty(db::Table& bKasa, db::Table& bRozrachunki) {
  std::vector<PozycjaZaplaty> zmiany;
  for (const PozycjaZaplaty& p : pozycjeZaplaty(bKasa)) zmiany.push_back(p);
  const std::string pole = poleKwotyDokumentu(bKasa.fieldByName("REJESTR_SZ").asString());
  zmienRozrachunki(bRozrachunki, pole, zmiany, [&] { bKasa.remove(); },
                   {&bKasa, nullptr, opisZaplaty(bKasa, "usunięcie")});
}

std::string komunikatZaplaty(const std::exception& e) {
  if (const auto* n = dynamic_cast<const NiespojneRozrachunki*>(&e)) {
    std::string numery;
    for (long long nr : n->pozycje()) numery += (numery.empty() ? "" : ", ") + std::to_string(nr);
    return std::string(kBladRozrachunkow) +
           "\nNie udało się przywrócić kwot rozrachunków o numerach: " + numery +
           ". Sprawdź je w module \"Płatności\" ...";
  }
  return ui::failureText(e, kBladRozrachunkow);
}
