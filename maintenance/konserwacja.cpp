// Table file helpers and the re-indexing.
#include "maintenance/konserwacja.h"

#include <fstream>
#include <stdexcept>

#include "data/katalog.h"
#include "data/moduly.h"
#include "data/otwarta_tabela.h"
#include "platform/core/files.h"
#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

void ustawPokazUsuniete(db::Table& tabela, bool pokaz) {
  tabela.disableControls();
  const bool przed = tabela.showDeleted();
  try {
    tabela.setShowDeleted(pokaz);
  } catch (const db::Error& e) {
    ui::info(ui::errorText(e));
    try {
      tabela.setShowDeleted(przed);
    } catch (const std::exception&) {
    }
  } catch (const std::exception& e) {
    ui::showFailure(e);
  }
  try {
    if (tabela.active()) tabela.refresh();
  } catch (const std::exception& e) {
    ui::showFailure(e);
  }
  tabela.enableControls();
}

bool czyRekordUsuniety(db::Table& tabela) {
  if (!tabela.active() || tabela.isEmpty() || tabela.eof()) return false;
  return tabela.isDeleted();
}

void wyczyscZnacznikMdx(const std::string& nazwaPliku) {
  std::fstream plik(nazwaPliku, std::ios::in | std::ios::out | std::ios::binary);
  if (!plik) throw core::UserError("Nie można otworzyć pliku " + nazwaPliku);
  plik.seekp(28);
  plik.put('\0');
  plik.flush();
  if (!plik) throw core::UserError("Błąd zapisu pliku " + nazwaPliku);
}

std::string dataPliku(const std::string& nazwaPliku) {
  if (!core::fileExists(nazwaPliku)) return {};
  try {
    const core::DateTime data = core::fileDate(nazwaPliku);
    if (data.date().serial() <= 0) return {};
    return data.date().toString();
  } catch (const std::exception&) {
    return {};
  }
}

int dlugoscRekordu(const std::string& folder, const std::string& plik) {
  if (!core::fileExistsIgnoreCase(folder, plik)) return 0;
  db::Table t("bBazaPomoc1");
  t.setFolder(folder);
  t.setTableName(core::fileNameOf(core::resolveFile(folder, plik)));
  try {
    OtwartaTabela otwarta(t);
    return t.recordSize();
  } catch (const std::exception&) {
    return 0;
  }
}

namespace {

struct KrokIndeksu {
  const char* plik;  // "{rok}" for the working year
  Folder folder;
  bool zKomunikatem;  // open items and cash: the message, then the next table
  const char* przedrostek;
};

const KrokIndeksu kKrokiIndeksu[] = {
    {"kontrah.dbf", Folder::Firmy, false, ""},     {"urzad.dbf", Folder::Programu, false, ""},
    {"zdarzen.dbf", Folder::Firmy, false, ""},     {"magazyn.dbf", Folder::Firmy, false, ""},
    {"FAKN{rok}.DBF", Folder::Firmy, false, ""},   {"FAKP{rok}.DBF", Folder::Firmy, false, ""},
    {"ROZ{rok}.DBF", Folder::Firmy, true, "ROZ"},  {"KAS{rok}.DBF", Folder::Firmy, true, "KAS"},
    {"PRZ{rok}.DBF", Folder::Firmy, false, ""},    {"PRZE{rok}.DBF", Folder::Firmy, false, ""},
    {"KOSZ{rok}.DBF", Folder::Firmy, false, ""},   {"SRTRKART.DBF", Folder::Programu, false, ""},
    {"SRTREWID.DBF", Folder::Firmy, false, ""},    {"SRTRAMOR.DBF", Folder::Firmy, false, ""},
    {"LpMinima.dbf", Folder::Programu, false, ""}, {"LpSwiade.dbf", Folder::Firmy, false, ""},
    {"LpUrlopy.dbf", Folder::Firmy, false, ""},    {"LpZasilk.dbf", Folder::Firmy, false, ""},
    {"LpBiorca.dbf", Folder::Firmy, false, ""},    {"GminaKod.dbf", Folder::Programu, false, ""},
    {"UMMC{rok}.DBF", Folder::Firmy, false, ""},   {"RPCC{rok}.DBF", Folder::Firmy, false, ""},
    {"MARZATAB.DBF", Folder::Firmy, false, ""},
};

// Every tag of the layout built from the table's data, under an exclusive open.
void przebudujIndeksy(const std::string& folder, const std::string& plik) {
  db::Table t("bIndeksowana");
  t.setFolder(folder);
  t.setTableName(plik);
  if (const OpisTabeli* opis = opisDlaPliku(plik)) t.setIndexDefs(opis->indeksy);
  OtwartaTabela otwarta(t, Dostep::Wylaczny);
  for (const db::IndexDef& indeks : t.indexDefs()) {
    t.setIndexName(indeks.name);
    t.first();
  }
  t.setIndexName("");
}

// Whether the table opens and its records are shorter than its layout's: a table of an older
// version, which the structure update brings to the layout.
bool staryUklad(const std::string& folder, const std::string& plik) {
  const OpisTabeli* opis = opisDlaPliku(plik);
  if (!opis) return false;
  const int teraz = dlugoscRekordu(folder, plik);
  return teraz > 0 && teraz < db::recordLength(opis->pola);
}

}  // namespace

void indeksujBazy(const std::string& folderFirmy, const std::string& rokRoboczy, Postep& postep,
                  const std::function<void(const std::string&)>& komunikat) {
  postep.pokaz(24, 1);
  struct Ukryj {
    Postep& p;
    ~Ukryj() { p.ukryj(); }
  } ukryj{postep};
  for (const KrokIndeksu& k : kKrokiIndeksu) {
    const std::string folder = k.folder == Folder::Programu ? katalogProgramu() : folderFirmy;
    const std::string plik = plikWgWzoru(k.plik, rokRoboczy);
    if (core::fileExistsIgnoreCase(folder, plik)) {
      const std::string nazwa = core::fileNameOf(core::resolveFile(folder, plik));
      try {
        przebudujIndeksy(folder, nazwa);
      } catch (const std::exception& e) {
        if (!k.zKomunikatem) throw;
        // A table that is a link or has a second name: the structure update would not mend
        // it (it cuts the table loose from the other company's, or is refused alike). The
        // update mends only an older, shorter layout; a damaged, busy or unreadable table is
        // named as any other is, with the restore where it is damaged.
        const auto* blad = dynamic_cast<const db::Error*>(&e);
        const std::string nieOdswiezony = std::string("Indeks do  ") + k.przedrostek + rokRoboczy +
                                          ".DBF  nie został odświeżony!    ";
        if (blad && blad->kind() == db::ErrorKind::Outside)
          komunikat(nieOdswiezony + ui::errorText(*blad));
        else if (staryUklad(folder, nazwa))
          komunikat(nieOdswiezony + "Wykonaj wcześniej  \"Aktualizację struktur baz danych\".");
        else
          komunikat(ui::failureText(e, {}));
      }
    }
    postep.krok();
  }
}
