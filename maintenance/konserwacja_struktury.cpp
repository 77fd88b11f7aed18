// The structure update: every short table copied aside, built anew by its creator beside
// itself, filled from the copy and put in place by a rename under the update's mark; a table
// that cannot be rebuilt stays as it was and is named.
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "data/aktualizacja_w_toku.h"
#include "data/kalendarz.h"
#include "data/katalog.h"
#include "data/moduly.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "data/znaki.h"
#include "maintenance/konserwacja.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

namespace {

using Tworca =
    std::function<void(db::Table& t, const std::string& folder, const std::string& plik)>;

enum class Wykonczenie { Brak, UstawieniaWydruku, FakturaRobocza, Dawca, Biorcy };

struct KrokStruktury {
  int nr;
  const char* plik;  // "{rok}" stands for the year of a year family; "" the month family
  Folder folder;
  int dlugosc;     // record length of the current layout
  bool rozna;      // rebuilt also when longer
  int ostatniRok;  // 0: no year family
  bool flagaMdx;
  Wykonczenie wykonczenie;
  Tworca utworz;
};

template <void (*F)(db::Table&)>
Tworca bez() {
  return [](db::Table& t, const std::string&, const std::string&) { F(t); };
}
template <void (*F)(db::Table&, bool)>
Tworca bezDanych() {
  return [](db::Table& t, const std::string&, const std::string&) { F(t, false); };
}
template <void (*F)(db::Table&, const std::string&)>
Tworca zNazwa() {
  return [](db::Table& t, const std::string&, const std::string& plik) { F(t, plik); };
}
template <void (*F)(db::Table&, const std::string&, const std::string&)>
Tworca zFolderem() {
  return
      [](db::Table& t, const std::string& folder, const std::string& plik) { F(t, folder, plik); };
}

const std::vector<KrokStruktury>& krokiStruktury() {
  using W = Wykonczenie;
  const Folder C = Folder::Firmy, P = Folder::Programu;
  static const std::vector<KrokStruktury> kroki = {
      {1, "", C, 833, false, 2002, false, W::Brak, zNazwa<utworzBazeMiesiaca>()},
      {2, "BAZABANK.dBF", C, 380, false, 0, false, W::Brak, bez<utworzBazeBank>()},
      {3, "KONFIG.dBF", C, 1409, false, 0, false, W::Brak, bezDanych<utworzKonfig>()},
      {4, "KONFDRUK.dBF", P, 699, false, 0, false, W::UstawieniaWydruku,
       bezDanych<utworzKonfigDruki>()},
      {5, "URZAD.dBF", P, 291, false, 0, true, W::Brak, bez<utworzUrzedy>()},
      {6, "PODATNIK.dBF", C, 3170, false, 0, false, W::Brak, bez<utworzPodatnika>()},
      {7, "PIT5{rok}.dBF", C, 7398, false, 2002, false, W::Brak, zFolderem<utworzDekPit5>()},
      {8, "DEKVAT7.dBF", C, 2184, false, 0, false, W::Brak, zFolderem<utworzDekVat7>()},
      {9, "DEKVATUE.dBF", C, 8224, false, 0, false, W::Brak, zFolderem<utworzDekVatUE>()},
      {10, "KONTRAH.dBF", C, 618, false, 0, true, W::Brak, bez<utworzKontrahentow>()},
      {11, "ZDARZEN.dBF", C, 44, false, 0, true, W::Brak, bez<utworzZdarzenia>()},
      {12, "PODDOCH.dBF", P, 415, false, 0, false, W::Brak, bezDanych<utworzSkalePodatku>()},
      {13, "UBSKALA.dBF", C, 489, false, 0, false, W::Brak, bezDanych<utworzSkladkiUb>()},
      {14, "UBDZIAL.dBF", C, 269, false, 0, false, W::Brak, bezDanych<utworzDzialalnoscUb>()},
      {15, "FAKN{rok}.dBF", C, 1552, false, 2002, true, W::Brak, zNazwa<utworzFakNaglowek>()},
      {16, "FAKNAG.dBF", C, 1552, false, 0, false, W::FakturaRobocza,
       [](db::Table& t, const std::string&, const std::string&) {
         utworzFakNaglowek(t, "FAKNAG.DBF");
       }},
      {17, "FAKP{rok}.dBF", C, 401, false, 2002, true, W::Brak, zNazwa<utworzFakPozycje>()},
      {18, "FAKPOZ.dBF", C, 401, false, 0, false, W::Brak,
       [](db::Table& t, const std::string&, const std::string&) {
         utworzFakPozycje(t, "FAKPOZ.DBF");
       }},
      {19, "KAS{rok}.dBF", C, 1016, false, 2002, true, W::Brak, zNazwa<utworzDokumentyPlatnosci>()},
      {20, "ROZ{rok}.dBF", C, 310, false, 2002, true, W::Brak, zNazwa<utworzRozrachunki>()},
      {21, "PRZ{rok}.dBF", C, 1016, false, 2002, true, W::Brak, zNazwa<utworzDokumentyPlatnosci>()},
      {22, "LPMC{rok}.dBF", C, 1704, false, 2003, false, W::Brak, zNazwa<utworzListePlac>()},
      {23, "LPZASILK.dBF", C, 1134, false, 0, true, W::Brak, bez<utworzZasilki>()},
      {24, "LPURLOPY.dBF", C, 994, true, 0, true, W::Brak, bez<utworzUrlopy>()},
      {25, "CZAS{rok}.dBF", C, 4895, false, 2003, false, W::Brak, zNazwa<utworzKartyCzasuPracy>()},
      {26, "LPDAWCA.dBF", C, 1947, false, 0, false, W::Dawca, bezDanych<utworzDawce>()},
      {27, "LPBIORCA.dBF", C, 3722, true, 0, true, W::Biorcy, bez<utworzBiorcow>()},
      {28, "LPDNIROB.dBF", C, 235, false, 0, false, W::Brak,
       [](db::Table& t, const std::string&, const std::string&) {
         utworzKalendarzDniRoboczych(t, "2000", false);
       }},
      {29, "LPSWIADE.dBF", C, 3865, false, 0, true, W::Brak, bez<utworzSwiadectwa>()},
      {30, "LPINFORM.dBF", C, 1921, false, 0, false, W::Brak, bezDanych<utworzInformacje>()},
      {31, "DEKPIT11.dBF", C, 2536, false, 0, false, W::Brak, bez<utworzDekPit11>()},
      {32, "DEKPIT4.dBF", C, 5445, false, 0, false, W::Brak, bez<utworzDekPit4>()},
      {33, "UMMC{rok}.dBF", C, 2496, false, 2003, true, W::Brak, zNazwa<utworzUmowy>()},
      {34, "UM_KILKA.dBF", C, 7082, false, 0, true, W::Brak, bez<utworzUmowyKilkaLat>()},
      {35, "SRTRAMOR.dBF", C, 205, false, 0, true, W::Brak, bez<utworzAmortyzacje>()},
      {36, "SRTREWID.dBF", C, 975, false, 0, true, W::Brak, bez<utworzEwidencjeSrodkow>()},
  };
  return kroki;
}

bool doPrzebudowy(const KrokStruktury& k, int dlugosc, bool wymus) {
  const int wymagana = k.dlugosc + (wymus ? 1 : 0);
  return k.rozna ? dlugosc != wymagana : dlugosc < wymagana;
}

// The name with its last three characters replaced ("KONTRAH.dBF" -> "KONTRAH.dBA").
std::string zamienKoncowke(const std::string& plik, const std::string& koncowka) {
  return plik.size() < 3 ? plik + koncowka : plik.substr(0, plik.size() - 3) + koncowka;
}

// The index file of a table, when there is one beside it.
std::string plikIndeksu(const std::string& folder, const std::string& plik) {
  const std::string mdx = core::fileNameOf(core::changeExtension(plik, ".MDX"));
  return core::fileExistsIgnoreCase(folder, mdx) ? core::fileNameOf(core::resolveFile(folder, mdx))
                                                 : std::string();
}

// The old print-settings record gets the form versions and margins of the two later forms.
void uzupelnijUstawieniaWydruku(db::Table& t) {
  OtwartaTabela otwarta(t);
  if (t.isEmpty()) return;
  t.first();
  auto pusty = [&](const char* pole) { return core::trim(t.fieldByName(pole).asString()).empty(); };
  auto ustaw = [&](std::initializer_list<std::pair<const char*, const char*>> wartosci) {
    t.edit();
    for (const auto& [pole, wartosc] : wartosci) t.fieldByName(pole).setAsString(wartosc);
    t.post();
  };
  if (pusty("DrukVatUE"))
    ustaw({{"DrukVatUE", "VATUE_2006"},
           {"UE1MarLeft", "40"},
           {"UE1MarTop", "50"},
           {"UE2MarLeft", "40"},
           {"UE2MarTop", "50"},
           {"KartaPitUE", "D"}});
  if (pusty("DrukPit4R"))
    ustaw({{"DrukPit4R", "PIT4R_2007"},
           {"R41MarLeft", "40"},
           {"R42MarLeft", "40"},
           {"R43MarLeft", "40"},
           {"R44MarLeft", "40"},
           {"R41MarTop", "50"},
           {"R42MarTop", "50"},
           {"R43MarTop", "50"},
           {"R44MarTop", "50"},
           {"KartaPit4R", "D"}});
}

void uzupelnijDawce(db::Table& t) {
  OtwartaTabela otwarta(t);
  if (t.isEmpty()) return;
  t.first();
  if (t.fieldByName("DniL4Pra50").asInteger() != 0) return;
  try {
    t.edit();
    t.fieldByName("DniL4Pra50").setAsInteger(14);
    t.post();
  } catch (const db::Error&) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
  }
}

// Fields of the persons table that an older copy may lack.
const char* const kPolaOpcjonalneBiorcy[] = {"KOD_STANOW", "CzyL4Umowy", "FP_OdKiedy", "FP_DoKiedy",
                                             "FG_OdKiedy", "FG_DoKiedy", "US_NazwaNr", "P_Kraj_Nr",
                                             "PESEL_NIP",  "Bior2Wojew", "Bio2Powiat", "Bio2Poczta",
                                             "StanCywiln", "UbeNaZycie", "KodListaOb"};

bool opcjonalnePoleBiorcy(const std::string& nazwa) {
  for (const char* p : kPolaOpcjonalneBiorcy)
    if (core::upper(nazwa) == core::upper(p)) return true;
  return false;
}

void przepiszPole(db::Field& cel, db::Field& zrodlo) {
  if (cel.type() == db::FieldType::Numeric || cel.type() == db::FieldType::Float) {
    if (cel.decimals() > 0)
      cel.setAsCurrency(zrodlo.asCurrency());
    else
      cel.setAsInteger(zrodlo.asInteger());
  } else if (cel.type() == zrodlo.type()) {
    cel.setValue(zrodlo.asValue());
  } else {
    cel.setAsString(zrodlo.asString());
  }
}

// Persons are copied by field name; a copy lacking a field that every layout has is refused
// as a whole before anything is written, so the persons are never left only in the copy. A
// row that cannot be written (a full disk) fails the rebuild, naming the person: the table is
// put in place with every person or not at all.
void przepiszBiorcow(db::Table& kopia, db::Table& nowa) {
  OtwartaTabela otwartaKopia(kopia);
  OtwartaTabela otwartaNowa(nowa);
  for (int i = 0; i < nowa.fieldCount(); ++i) {
    const std::string nazwa = nowa.field(i).name();
    const std::string duze = core::upper(nazwa);
    if (duze == "NAZWISKO0" || duze == "ZNAKPOMOC" || duze == "NRPRACODOS") continue;
    if (!opcjonalnePoleBiorcy(nazwa) && !kopia.fieldExists(nazwa))
      throw std::runtime_error("Brak pola " + nazwa + " w kopii tabeli osób");
  }
  for (kopia.first(); !kopia.eof(); kopia.next()) {
    try {
      nowa.append();
      for (int i = 0; i < nowa.fieldCount(); ++i) {
        db::Field& cel = nowa.field(i);
        const std::string duze = core::upper(cel.name());
        if (duze == "NAZWISKO0") {
          cel.setAsString(core::left(
              kluczSortowania(kopia.fieldByName("NAZWISKO").asString(), false, true), 15));
        } else if (duze == "ZNAKPOMOC" || duze == "NRPRACODOS") {
          cel.clear();
        } else if (opcjonalnePoleBiorcy(cel.name())) {
          try {
            if (kopia.fieldExists(cel.name())) przepiszPole(cel, kopia.fieldByName(cel.name()));
          } catch (const std::exception&) {
            cel.clear();
          }
        } else {
          przepiszPole(cel, kopia.fieldByName(cel.name()));
        }
      }
      nowa.post();
    } catch (const std::exception& e) {
      if (nowa.state() != db::DataSetState::Browse) nowa.cancel();
      throw std::runtime_error("Błąd append:  " + kopia.fieldByName("NAZWISKO").asString() + ": " +
                               e.what());
    }
  }
}

struct Przebudowa {
  bool wymus;
  Postep& postep;
  std::vector<std::string> nieudane;
  // The folders whose hidden folder of the update is ready; a table of any other is not built.
  std::vector<std::string> gotowe;

  // One table file of a step built anew in the hidden folder beside it and filled from its
  // copy; the table in place is not touched. The file's name as it is spelt in the folder,
  // "" when there is no such file or it cannot be rebuilt (then it is named).
  std::string zbuduj(const KrokStruktury& k, const std::string& folder,
                     const std::string& plikWzor) {
    if (!core::fileExistsIgnoreCase(folder, plikWzor)) return {};
    const std::string plik = core::fileNameOf(core::resolveFile(folder, plikWzor));
    if (std::find(gotowe.begin(), gotowe.end(), folder) == gotowe.end()) {
      nieudane.push_back(plik);
      return {};
    }
    const std::string kopia = zamienKoncowke(plik, "dBA");
    const std::string indeks = plikIndeksu(folder, plik);
    if (!kopiujBaze(folder + plik, folder + kopia) ||
        (!indeks.empty() && !kopiujBaze(folder + indeks, folder + zamienKoncowke(indeks, "mdA")))) {
      nieudane.push_back(plik);
      return {};
    }
    if (k.nr != 14 && k.nr != 16) postep.napis(plik);
    const std::string obok = folder + kFolderAktualizacji + "/";
    try {
      db::Table nowa("bPrzebudowana");
      nowa.setFolder(obok);
      nowa.setTableName(plik);
      k.utworz(nowa, obok, plik);
      nowa.close();
      nowa.setFolder(obok);
      nowa.setTableName(plik);
      nowa.setIndexDefs({});
      if (k.wykonczenie == Wykonczenie::FakturaRobocza) {
        // The header of the invoice being written comes back in place of the blank row.
        OtwartaTabela otwarta(nowa);
        nowa.emptyTable();
      }
      if (k.flagaMdx) wyczyscZnacznikMdx(folder + kopia);
      db::Table stara("bBazaPomoc");
      stara.setFolder(folder);
      stara.setTableName(kopia);
      if (k.wykonczenie == Wykonczenie::Biorcy) {
        przepiszBiorcow(stara, nowa);
      } else {
        db::batchMoveAppend(stara, nowa, db::TextOverflow::Fail);
        if (k.wykonczenie == Wykonczenie::UstawieniaWydruku) uzupelnijUstawieniaWydruku(nowa);
        if (k.wykonczenie == Wykonczenie::Dawca) uzupelnijDawce(nowa);
      }
    } catch (const std::exception&) {
      usunPlik(core::resolveFile(obok, plik));
      nieudane.push_back(plik);
      return {};
    }
    db::killStepOutsideUnit();
    return plik;
  }

  // The tables built for one step put in place together; the old index files, which belong to
  // the old layout, go (their copies stay as ".mdA").
  void wstaw(const std::string& folder, const std::vector<std::string>& zbudowane) {
    if (zbudowane.empty()) return;
    std::vector<std::string> indeksy;
    for (const std::string& plik : zbudowane) indeksy.push_back(plikIndeksu(folder, plik));
    try {
      wstawPrzebudowaneTabele(folder, zbudowane);
    } catch (const std::exception&) {
      nieudane.insert(nieudane.end(), zbudowane.begin(), zbudowane.end());
      return;
    }
    for (const std::string& indeks : indeksy)
      if (!indeks.empty()) usunPlik(folder + indeks);
  }

  void przebuduj(const KrokStruktury& k, const std::string& folder, const std::string& plik) {
    const std::string zbudowany = zbuduj(k, folder, plik);
    if (!zbudowany.empty()) wstaw(folder, {zbudowany});
  }

  void krok(const KrokStruktury& k, const std::string& folderFirmy, const std::string& rok) {
    const std::string folder = k.folder == Folder::Programu ? katalogProgramu() : folderFirmy;
    if (k.ostatniRok == 0) {
      if (doPrzebudowy(k, dlugoscRekordu(folder, k.plik), wymus)) przebuduj(k, folder, k.plik);
      return;
    }
    const int rokRoboczy = core::Period::yearFromText(rok);
    for (int r = rokRoboczy; r >= k.ostatniRok; --r) {
      const std::string y = std::to_string(r);
      if (k.plik[0] == '\0') {
        // The month family is judged by January: the whole year is rebuilt or none of it, so
        // its tables are put in place together once all of them are built.
        if (!doPrzebudowy(k, dlugoscRekordu(folder, nazwaMiesiaca(1, 1, y)), wymus)) continue;
        const std::size_t przed = nieudane.size();
        std::vector<std::string> zbudowane;
        for (int m = 1; m <= 13; ++m) {
          const std::string plik = zbuduj(k, folder, nazwaMiesiaca(1, m, y));
          if (!plik.empty()) zbudowane.push_back(plik);
        }
        if (nieudane.size() == przed) {
          wstaw(folder, zbudowane);
          continue;
        }
        // One month that cannot be rebuilt leaves the whole year as it was.
        for (const std::string& plik : zbudowane) {
          usunPlik(core::resolveFile(folder + kFolderAktualizacji + "/", plik));
          nieudane.push_back(plik);
        }
      } else {
        const std::string plik = plikWgWzoru(k.plik, y);
        if (doPrzebudowy(k, dlugoscRekordu(folder, plik), wymus)) przebuduj(k, folder, plik);
      }
    }
  }

  static void usunPlik(const std::string& sciezka) {
    try {
      core::removeFile(sciezka);
    } catch (const std::exception&) {
    }
  }
};

}  // namespace

std::vector<std::string> aktualizujStrukturyBaz(const std::string& folderFirmy,
                                                const std::string& rokRoboczy, bool wymus,
                                                Postep& postep) {
  // An update cut short is finished first; one that cannot be is not built over. What a run
  // cut short before its mark left beside the tables goes.
  for (const std::string& folder : {folderFirmy, katalogProgramu()}) {
    const DokonczenieAktualizacji d = dokonczAktualizacje(folder, true);
    if (d.znacznik && !d.dokonczone) {
      ui::info(d.komunikat);
      return {};
    }
  }
  Przebudowa p{wymus, postep, {}, {}};
  for (const std::string& folder : {folderFirmy, katalogProgramu()}) {
    try {
      przygotujFolderAktualizacji(folder);
      p.gotowe.push_back(folder);
    } catch (const std::exception&) {
      // Its tables cannot be built beside them: each is named as not rebuilt.
    }
  }
  postep.pokaz(38, 1);
  struct Ukryj {
    Postep& p;
    ~Ukryj() { p.ukryj(); }
  } ukryj{postep};
  for (const KrokStruktury& k : krokiStruktury()) {
    if (k.nr >= 2 && k.nr != 25) postep.krok();
    if (k.nr == 28 || k.nr == 36) postep.krok();
    p.krok(k, folderFirmy, rokRoboczy);
  }
  postep.krok();
  return p.nieudane;
}
