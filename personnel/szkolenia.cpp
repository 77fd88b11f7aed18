#include "personnel/szkolenia.h"

#include <fcntl.h>
#include <unistd.h>

#include "app/zrzuty_arkusza.h"
#include "data/arkusz.h"
#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/error.h"

namespace {

std::string t(db::DataSet& d, const char* n) {
  return d.fieldByName(n).asString();
}

}  // namespace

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
  const std::string klucz = core::trim(core::left(kluczSortowania(nazwisko, false, true), 15));
  return core::padRight(klucz, 15, U'-') + dopelnijLiczbe(static_cast<int>(numer), 5, "0");
}

std::string kluczOsobyIDaty(const std::string& kluczOsoby, core::Date plan) {
  return kluczOsoby + (plan.isEmpty() ? std::string(8, ' ') : plan.toDbf());
}

std::string tytulPrzegladuSzkolen(const WyborSzkolen& w) {
  const std::string od = w.od.toString(), do_ = w.do_.toString();
  if (w.tag == 14) return " Plan badań lekarskich.  Okres od dnia " + od + " do dnia " + do_ + ". ";
  return " Tabela przeglądania szkoleń.  Plan szkoleń  za okres od dnia " + od + " do dnia " + do_ +
         ". ";
}

BlokadaSkolenia::~BlokadaSkolenia() {
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<BlokadaSkolenia> BlokadaSkolenia::wez(const std::string& folder) {
  const std::string plik = dodajUkosnik(folder) + "SKOLENIE.LCK";
  const int fd = ::open(plik.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw core::FileError(plik, "Błąd otwarcia");
  // An open-file-description lock: another workstation, and another use in this program,
  // both see it.
  struct flock l {};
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
  const bool badania = w.tag == 14;
  for (z.first(); !z.eof(); z.next()) {
    const core::Date plan = z.fieldByName(badania ? "BaNastepne" : "Data_plan").asDate();
    if (plan.isEmpty() || plan < w.od || plan > w.do_) continue;
    const long long nr = z.fieldByName("NrPracowni").asInteger();
    if (w.tag == 12 && nr != w.nrPracowni) continue;
    if (w.tag == 13 && core::trim(t(z, "KodSzkolen")) != core::trim(w.kodSzkolenia)) continue;
    try {
      s.append();
      s.fieldByName("NrPracowni").setAsInteger(nr);
      s.fieldByName("Nazwisko").setAsString(t(z, "Nazwisko"));
      s.fieldByName("PierwszeIm").setAsString(t(z, "PierwszeIm"));
      s.fieldByName("Data_plan").setAsDate(plan);
      if (badania) {
        s.fieldByName("Nazwa").setAsString("Obowiązkowe badanie lekarskie");
        s.fieldByName("Informacja").setAsString("Termin następnego badania lekarskiego");
        s.fieldByName("FILTR_DATA").setAsString("N");
      } else {
        for (const char* p : {"KodSzkolen", "Nazwa", "TypSzkolen", "Informacja", "OSwiadectw",
                              "OUczestnik", "OPrzelozon"})
          s.fieldByName(p).setAsString(t(z, p));
        s.fieldByName("Data_start").setAsDate(z.fieldByName("Data_start").asDate());
        const core::Date koniec = z.fieldByName("Data_konie").asDate();
        s.fieldByName("Data_konie").setAsDate(koniec);
        s.fieldByName("FILTR_DATA").setAsString(koniec.isEmpty() ? "N" : "T");
      }
      const std::string klucz = kluczOsobySzkolenia(t(z, "Nazwisko"), nr);
      s.fieldByName("IND_PRACOW").setAsString(klucz);
      s.fieldByName("IND_PR_DAT").setAsString(kluczOsobyIDaty(klucz, plan));
      s.post();
      ++dodane;
    } catch (const db::Error&) {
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
    xlsZnakPowtorzony(o, wiersz, 1, kreska, 158);
  });
  return plik;
}
