/*
 * Builds, locks and prints the work table of trainings or medical examinations planned in a
 * period. The table is created anew from a fixed layout, then filled from a source data set, and
 * each row carries two text keys that the indexes use to sort by person and by person with date.
 * The spreadsheet reads the table in whatever order and filter it has. The lock stands apart: none
 * of the other routines takes it, so the caller must hold it while the table is created and used.
 */
#include "personnel/szkolenia.h"

#include <fcntl.h>
#include <unistd.h>

#include <unordered_map>

#include "app/zrzuty_arkusza.h"
#include "data/arkusz.h"
#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/error.h"

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// widths of the key fields match the key routines: 15 + 5 = 20 for IND_PRACOW and 20 + 8 = 28 for
// IND_PR_DAT; a change to one side needs the other.
const OpisTabeli& opisTabeliSkolenia() {
  static const OpisTabeli opis = nowyOpisTabeli(
      "SKOLENIE", "SKOLENIE.DBF", FolderTabeli::Firmy,
      "NrPracowni:W Nazwisko:C31 PierwszeIm:C22 KodSzkolen:C2 Nazwa:C80 TypSzkolen:C1 "
      "Data_plan:D Data_start:D Data_konie:D Informacja:C80 OSwiadectw:C20 OUczestnik:C20 "
      "OPrzelozon:C20 FILTR_DATA:C1 IND_PRACOW:C20 IND_PR_DAT:C28",
      0, {{"Index_PLAN", "DATA_PLAN"}, {"Index_PRAC", "IND_PRACOW"}, {"Index_PRDA", "IND_PR_DAT"}});
  return opis;
}

std::string kluczOsobySzkolenia(const std::string& nazwisko, long long numer) {
  // The sort key holds letters of the first half of the code table only: cut and filled by
  // bytes.
  std::string klucz = kluczSortowania(nazwisko, false, true);
  // Fixed widths let a plain text comparison sort by name first and by number next. A 5-byte name
  // key gets ten "-", and number 42 becomes 00042, 20 bytes in all.
  if (klucz.size() > 15) klucz.resize(15);
  klucz.append(15 - klucz.size(), '-');
  const std::string liczba = std::to_string(static_cast<int>(numer));
  if (liczba.size() < 5) klucz.append(5 - liczba.size(), '0');
  return klucz += liczba;
}

std::string kluczOsobyIDaty(const std::string& kluczOsoby, core::Date plan) {
  // Eight spaces stand in for an empty date, so the key keeps its width and sorts before the
  // person's dated ones.
  return kluczOsoby + (plan.isEmpty() ? std::string(8, ' ') : plan.toDbf());
}

std::string tytulPrzegladuSzkolen(const WyborSzkolen& w) {
  const std::string od = w.od.toString(), do_ = w.do_.toString();
  if (w.tag == 14) return " Plan badań lekarskich.  Okres od dnia " + od + " do dnia " + do_ + ". ";
  return " Tabela przeglądania szkoleń.  Plan szkoleń  za okres od dnia " + od + " do dnia " + do_ +
         ". ";
}

BlokadaSkolenia::~BlokadaSkolenia() {
  // Closing the descriptor is what releases the lock; SKOLENIE.LCK itself stays in the folder.
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<BlokadaSkolenia> BlokadaSkolenia::wez(const std::string& folder) {
  const std::string plik = dodajUkosnik(folder) + "SKOLENIE.LCK";
  const int fd = ::open(plik.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw core::FileError(plik, "Błąd otwarcia");
  // An open-file-description lock: another workstation, and another use in this program,
  // both see it.
  struct flock l {};
  // The zeroed start and length cover the whole file, and this kind of lock needs l_pid to be 0.
  // F_OFD_SETLK does not wait: a lock held elsewhere fails at once. Any failure of the call gives
  // nullptr, while a file that cannot be opened throws.
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &l) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<BlokadaSkolenia>(new BlokadaSkolenia(fd));
}

void utworzTabeleSkolenia(db::Table& tabela, const std::string& folder) {
  tabela.close();
  tabela.setFolder(dodajUkosnik(folder));
  tabela.setTableName("SKOLENIE.DBF");
  utworzTabele(tabela, opisTabeliSkolenia(), "SKOLENIE.DBF", false);
  tabela.setIndexDefs(opisTabeliSkolenia().indeksy);
  tabela.setIndexName("Index_PLAN");
  tabela.setExclusive(true);
  tabela.open();
}

int wypelnijTabeleSkolenia(db::Table& s, db::DataSet& z, const WyborSzkolen& w) {
  int dodane = 0;
  // The work table is the program's own: its rows go in one batch.
  db::AppendBatch partia(s);
  // Tag 14 reads the person file: the planned date comes from BaNastepne, and the training-only
  // fields are neither looked up nor copied.
  const bool badania = w.tag == 14;
  // Every field is looked up once, not per row.
  db::Field& zPlan = z.fieldByName(badania ? "BaNastepne" : "Data_plan");
  db::Field& zNumer = z.fieldByName("NrPracowni");
  db::Field& zNazwisko = z.fieldByName("Nazwisko");
  db::Field& zImie = z.fieldByName("PierwszeIm");
  // The training code is read only when the choice is by code (the medical plan's source has none).
  db::Field* zKod = w.tag == 13 ? &z.fieldByName("KodSzkolen") : nullptr;
  db::Field& sNumer = s.fieldByName("NrPracowni");
  db::Field& sNazwisko = s.fieldByName("Nazwisko");
  db::Field& sImie = s.fieldByName("PierwszeIm");
  db::Field& sPlan = s.fieldByName("Data_plan");
  db::Field& sNazwa = s.fieldByName("Nazwa");
  db::Field& sInformacja = s.fieldByName("Informacja");
  db::Field& sFiltr = s.fieldByName("FILTR_DATA");
  db::Field& sIndPracow = s.fieldByName("IND_PRACOW");
  db::Field& sIndPrDat = s.fieldByName("IND_PR_DAT");
  std::vector<std::pair<db::Field*, db::Field*>> kopiowane;
  db::Field* zStart = nullptr;
  db::Field* zKoniec = nullptr;
  db::Field* sStart = nullptr;
  db::Field* sKoniec = nullptr;
  if (!badania) {
    for (const char* p : {"KodSzkolen", "Nazwa", "TypSzkolen", "Informacja", "OSwiadectw",
                          "OUczestnik", "OPrzelozon"})
      kopiowane.emplace_back(&z.fieldByName(p), &s.fieldByName(p));
    zStart = &z.fieldByName("Data_start");
    zKoniec = &z.fieldByName("Data_konie");
    sStart = &s.fieldByName("Data_start");
    sKoniec = &s.fieldByName("Data_konie");
  }
  // A person has many trainings: the person's key is made once for each number and name.
  std::unordered_map<long long, std::pair<std::string, std::string>> kluczeOsob;
  std::string kluczIData;
  for (z.first(); !z.eof(); z.next()) {
    const core::Date plan = zPlan.asDate();
    // Both ends of the period belong to it, and a row without a planned date is left out under
    // each tag.
    if (plan.isEmpty() || plan < w.od || plan > w.do_) continue;
    const long long nr = zNumer.asInteger();
    if (w.tag == 12 && nr != w.nrPracowni) continue;
    // zKod is set only for tag 13, so this test must keep the same condition or it would follow a
    // null pointer.
    if (w.tag == 13 && core::trim(zKod->asString()) != core::trim(w.kodSzkolenia)) continue;
    try {
      s.append();
      sNumer.setAsInteger(nr);
      sNazwisko.assign(zNazwisko);
      sImie.assign(zImie);
      sPlan.assign(zPlan);
      if (badania) {
        sNazwa.setAsString("Obowiązkowe badanie lekarskie");
        sInformacja.setAsString("Termin następnego badania lekarskiego");
        sFiltr.setAsString("N");
      } else {
        for (const auto& [zPole, sPole] : kopiowane) sPole->assign(*zPole);
        sStart->assign(*zStart);
        sKoniec->assign(*zKoniec);
        // "T" marks a training that has an end date, "N" one without it; examinations get "N"
        // throughout.
        sFiltr.setAsString(zKoniec->asDate().isEmpty() ? "N" : "T");
      }
      std::string nazwisko = zNazwisko.asString();
      auto osoba = kluczeOsob.find(nr);
      // A cached key serves only while the surname is the same; the same number with another
      // surname gets a new key, which replaces the entry.
      if (osoba == kluczeOsob.end() || osoba->second.first != nazwisko) {
        // The key must be made before the surname is moved into the map entry.
        std::string klucz = kluczOsobySzkolenia(nazwisko, nr);
        osoba =
            kluczeOsob.insert_or_assign(nr, std::pair(std::move(nazwisko), std::move(klucz))).first;
      }
      const std::string& klucz = osoba->second.second;
      sIndPracow.setAsString(klucz);
      kluczIData = kluczOsobyIDaty(klucz, plan);
      sIndPrDat.setAsString(kluczIData);
      s.post();
      ++dodane;
    } catch (const db::Error&) {
      // Sound fallback: a row of the trainings' overview, a work table no figure is declared
      // from; the walk goes on and the count returned leaves it out.
      if (s.state() != db::DataSetState::Browse) s.cancel();
    }
  }
  partia.end();
  return dodane;
}

std::string zrzutSzkolen(db::DataSet& s, const std::string& folder, const std::string& tytul,
                         core::DateTime teraz) {
  const std::string plik = nazwaPlikuXls(folder, "Szkolenia", teraz);
  const std::string kreska = "—";
  zapiszArkusz(plik, [&](std::ostream& o) {
    xlsSzerokoscKolumny(o, 1, 6, 8);
    xlsSzerokoscKolumny(o, 2, 3, 40);
    xlsSzerokoscKolumny(o, 5, 5, 40);
    xlsSzerokoscKolumny(o, 7, 13, 20);
    xlsTekst(o, 1, 1, "Data: " + teraz.date().toString());
    xlsTekst(o, 2, 2, tytul);
    xlsZnakPowtorzony(o, 3, 1, kreska, 158);
    const char* naglowki[13] = {"Numer",
                                "Nazwisko pracownika",
                                "Pierwsze imię",
                                "Kod",
                                "Nazwa szkolenia",
                                "Typ",
                                "Planowana data szkolenia",
                                "Data rozpoczęcia",
                                "Data zakończenia",
                                "Informacja o szkoleniu",
                                "Ocena ze świadectwa",
                                "Ocena użytkownika",
                                "Ocena przełożonego"};
    // naglowki and pola are paired by position: entry k of both belongs to column k + 1, so a
    // column added or moved must change in both, along with the 13.
    for (int k = 0; k < 13; ++k) xlsTekst(o, 4, k + 1, naglowki[k]);
    xlsZnakPowtorzony(o, 5, 1, kreska, 158);
    int wiersz = 6;
    const char* pola[13] = {"NRPRACOWNI", "NAZWISKO",   "PIERWSZEIM", "KODSZKOLEN", "NAZWA",
                            "TYPSZKOLEN", "DATA_PLAN",  "DATA_START", "DATA_KONIE", "INFORMACJA",
                            "OSWIADECTW", "OUCZESTNIK", "OPRZELOZON"};
    for (s.first(); !s.eof(); s.next()) {
      for (int k = 0; k < 13; ++k) xlsTekst(o, wiersz, k + 1, s.fieldByName(pola[k]).asString());
      ++wiersz;
    }
    // wiersz is one past the last data row here, so an empty table gets its closing line in row 6.
    xlsZnakPowtorzony(o, wiersz, 1, kreska, 158);
  });
  return plik;
}
