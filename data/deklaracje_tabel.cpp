/*
 * Turns table declarations into configured components and files on disk. Constructing a
 * TabeleModulu gives its components their design-time settings and enters the module and its year-
 * and month-named declarations in two lists shared by the whole program; destroying it takes them
 * out again. The folder setter passes declarations one by one to wskazTabeleDeklaracji, which
 * points at the file, creates it, or refuses to open the company. The period switch and the
 * opening check read the shared lists, so they see just the modules alive at that moment.
 */
#include "data/deklaracje_tabel.h"

#include <algorithm>
#include <stdexcept>

#include "data/moduly.h"
#include "data/stan.h"
#include "data/tabele_utracone.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

// The list is built at its first use, so a module constructed as a global can already register.
// Its pointers lead into the modules' own vectors and are valid only as long as those modules.
std::vector<const DeklaracjaTabeli*>& okresowe() {
  static std::vector<const DeklaracjaTabeli*> lista;
  return lista;
}

std::vector<const TabeleModulu*>& moduly() {
  static std::vector<const TabeleModulu*> lista;
  return lista;
}

}  // namespace

DeklaracjaTabeli::DeklaracjaTabeli(db::Table& komponent, std::string klucz)
    : komponent(&komponent), klucz(std::move(klucz)) {}

DeklaracjaTabeli& DeklaracjaTabeli::aktywnyIndeks(std::string nazwa) {
  indeks = std::move(nazwa);
  return *this;
}

DeklaracjaTabeli& DeklaracjaTabeli::zFormatami() {
  formaty = true;
  return *this;
}

DeklaracjaTabeli& DeklaracjaTabeli::tworzonaPrzez(TworcaTabeli tworca) {
  utworz = std::move(tworca);
  return *this;
}

// Wins over tworzonaPrzez: the pointing tests `tworzona` first, so a creator given as well is not
// called.
DeklaracjaTabeli& DeklaracjaTabeli::bezTworzenia() {
  tworzona = false;
  return *this;
}

DeklaracjaTabeli& DeklaracjaTabeli::wOkresieJako(std::string przedrostek) {
  przedrostekOkresu = std::move(przedrostek);
  return *this;
}

const OpisTabeli* DeklaracjaTabeli::opis() const {
  return klucz.empty() ? nullptr : &opisTabeli(klucz);
}

NazewnictwoTabeli DeklaracjaTabeli::nazewnictwo() const {
  return klucz.empty() ? NazewnictwoTabeli::Stale : nazewnictwoTabeli(*opis());
}

// A work component counts as a company one and so takes part in the undo, yet wskazTabeleFirmy
// passes over it, having no entry to name its file from.
bool DeklaracjaTabeli::wFolderzeFirmy() const {
  return klucz.empty() || opis()->folder == FolderTabeli::Firmy;
}

namespace {

// Tables of the program folder made again when missing, whose loss the user of an installation
// in use is told of: the operators with their rights, and the print settings.
bool zapowiadanaPoOdtworzeniu(const OpisTabeli& opis) {
  return opis.folder == FolderTabeli::Programu && (core::equalsIgnoreCase(opis.nazwa, "OPERATOR") ||
                                                   core::equalsIgnoreCase(opis.nazwa, "KONFDRUK"));
}

}  // namespace

// Needs a declaration with a key, since the entry is dereferenced at once; both callers here see
// to that.
void wskazTabeleDeklaracji(const DeklaracjaTabeli& d, const std::string& folder,
                           const std::string& rok, int miesiac) {
  const OpisTabeli& opis = *d.opis();
  const std::string plik = plikTabeli(opis, rok, miesiac);
  // Asked before the pointing below, which may create the file and so wipe out the evidence that
  // it was missing.
  const bool zapowiedz = d.tworzona && zapowiadanaPoOdtworzeniu(opis) && brakTabeli(folder, plik) &&
                         !pierwszaInstalacja(folder);
  // A missing table is made only for what the company has not used yet: a month table for a
  // month nothing of the company speaks of, also in a year whose other months hold documents.
  const auto utracona = [&] {
    switch (d.nazewnictwo()) {
      case NazewnictwoTabeli::Miesieczne:
        return miesiacUzywany(folder, rok, miesiac);
      case NazewnictwoTabeli::Roczne:
        return tabelaUtracona(folder, rok);
      case NazewnictwoTabeli::Stale:
        break;
    }
    return tabelaUtracona(folder, std::string());
  };
  // Thrown before anything is created, so an empty new table cannot take the place of a lost one.
  // The costlier question of use is asked last, for a missing company table only.
  if (d.tworzona && opis.folder == FolderTabeli::Firmy && brakTabeli(folder, plik) && utracona())
    throw BladOtwarciaFirmy(plik, tekstBrakuTabeli(plik), true);
  if (!d.tworzona) {
    wskazTabele(*d.komponent, folder, plik, d.klucz);
  } else if (d.utworz) {
    wskazLubUtworz(
        *d.komponent, folder, plik, [&](db::Table& t) { d.utworz(t, plik); }, d.klucz);
  } else {
    wskazLubUtworz(
        *d.komponent, folder, plik, [&](db::Table& t) { utworzTabele(t, opis, plik); }, d.klucz);
  }
  if (!d.indeks.empty() && d.komponent->indexName() != d.indeks)
    d.komponent->setIndexName(d.indeks);
  if (zapowiedz && !brakTabeli(folder, plik)) zapamietajOdtworzonaTabele(plik);
  // A file of 0 bytes or cut short under its header is no table: the firm does not open as if
  // it were one.
  sprawdzUcietaTabele(folder, plik);
}

// The declarations are moved into the member first and registered by address afterwards. The
// vector must not grow or be reassigned later, or the shared list would hold dangling pointers;
// copying the module is barred for the same reason.
TabeleModulu::TabeleModulu(std::vector<DeklaracjaTabeli> deklaracje)
    : deklaracje_(std::move(deklaracje)) {
  for (const DeklaracjaTabeli& d : deklaracje_) {
    db::Table& t = *d.komponent;
    if (const OpisTabeli* opis = d.opis()) {
      t.setTableName(plikTabeli(*opis, kRokProjektowy));
      t.setIndexDefs(opis->indeksy);
      if (!d.indeks.empty()) t.setIndexName(d.indeks);
      if (d.formaty) ustawFormatyKwot(t, d.klucz);
      if (d.nazewnictwo() != NazewnictwoTabeli::Stale) okresowe().push_back(&d);
    }
    if (d.wFolderzeFirmy()) zarejestrujKomponent(t);
  }
  moduly().push_back(this);
}

// The addresses are removed while deklaracje_ still exists; members are destroyed only after this
// body.
TabeleModulu::~TabeleModulu() {
  moduly().erase(std::remove(moduly().begin(), moduly().end(), this), moduly().end());
  auto& lista = okresowe();
  for (const DeklaracjaTabeli& d : deklaracje_) {
    lista.erase(std::remove(lista.begin(), lista.end(), &d), lista.end());
    if (d.wFolderzeFirmy()) wyrejestrujKomponent(*d.komponent);
  }
}

// Program tables do not follow the working period: the design year and month 1 are passed as
// constants.
void TabeleModulu::wskazTabeleProgramu() const {
  for (const DeklaracjaTabeli& d : deklaracje_)
    if (!d.wFolderzeFirmy()) wskazTabeleDeklaracji(d, katalogProgramu(), kRokProjektowy, 1);
}

void TabeleModulu::wskazTabeleFirmy(const std::string& folder) const {
  if (brakFirmy(folder)) return;
  ZastanaFirma zastana;
  const StanProgramu& stan = MKsiega();
  const std::string& rok = stan.okresRoboczy.yearText();
  for (const DeklaracjaTabeli& d : deklaracje_) {
    if (d.klucz.empty() || !d.wFolderzeFirmy()) continue;
    // For a table not named by the month, the 1 only fills the parameter.
    if (d.nazewnictwo() != NazewnictwoTabeli::Miesieczne) {
      wskazTabeleDeklaracji(d, folder, rok, 1);
      continue;
    }
    // Every month of the year is there, and the component points at the working one.
    if (stan.okresRoboczy.isEmpty())
      throw BladOtwarciaFirmy(plikTabeli(*d.opis(), rok), "Nie wybrano miesiąca roboczego");
    const int miesiac = stan.okresRoboczy.month();
    for (int m = 1; m <= 12; ++m) wskazTabeleDeklaracji(d, folder, rok, m);
    // The loop leaves the component at December; with March as the working month this line brings
    // it back to March.
    wskazTabele(*d.komponent, folder, plikTabeli(*d.opis(), rok, miesiac), d.klucz);
  }
}

void TabeleModulu::ustawFolder(const std::string& folder) const {
  wskazTabeleProgramu();
  wskazTabeleFirmy(folder);
}

// Found by the component's address, not by its name or key.
const DeklaracjaTabeli& TabeleModulu::deklaracja(const db::Table& komponent) const {
  for (const DeklaracjaTabeli& d : deklaracje_)
    if (d.komponent == &komponent) return d;
  throw std::out_of_range("no declaration of " + komponent.name);
}

// A copy of the list, so modules may come and go while the caller walks it; the declarations
// pointed at still end with their module.
std::vector<const DeklaracjaTabeli*> tabeleOkresu() {
  return okresowe();
}

std::vector<const OpisTabeli*> tabeleSprawdzaneFirmy() {
  std::vector<const OpisTabeli*> opisy;
  for (const TabeleModulu* m : moduly())
    for (const DeklaracjaTabeli& d : m->deklaracje()) {
      // Tables made by another routine are left out, as are work components and program tables.
      if (d.klucz.empty() || !d.wFolderzeFirmy() || !d.tworzona) continue;
      const OpisTabeli* opis = d.opis();
      if (std::find(opisy.begin(), opisy.end(), opis) == opisy.end()) opisy.push_back(opis);
    }
  return opisy;
}
