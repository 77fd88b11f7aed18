#include "payroll/eksport_fk.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/sumowanie_wierszy.h"
#include "data/tworzenie_place.h"
#include "platform/core/codepage.h"
#include "platform/core/currency.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

using core::Currency;

// Keys are compared whole, without regard to letter case or the blanks that pad a field.
std::string kluczPorownania(const std::string& klucz) {
  return core::upper(core::trim(klucz));
}

// One posting row as the financial-accounting system receives it. `tresc` stays in the
// tables' code page, `trescMazovia` (a person's name) follows it recoded to Mazovia.
struct WierszFK {
  std::string szablon, dowod, wlasny, tresc, trescMazovia;
  core::Date data;
  // KWOTA1 .. KWOTA16; an empty one is not written.
  std::array<std::optional<Currency>, 16> kwoty;
};

const char* const kPolaFK[] = {"NR_SYSTEM", "SZABLON",    "ONR_DOWOD", "ONR_WLASNY", "O_TRESC",
                               "O_DATA",    "O_ZLECENIE", "ONR_KONTR", "ONR_BAZA",   "I_KSIEGUJ"};

std::string nazwaKwoty(int n) {
  return "KWOTA" + std::to_string(n);
}

// Values go into the peer's fields in whatever type its file gives them.
void ustawTekst(db::Field& f, const std::string& tekst) {
  f.setAsString(tekst);
}

void ustawKwote(db::Field& f, Currency kwota) {
  if (f.type() == db::FieldType::Character)
    f.setAsString(core::formatFloat("0.00", kwota.toDouble()));
  else
    f.setAsCurrency(kwota);
}

void ustawDate(db::Field& f, core::Date data) {
  if (f.type() == db::FieldType::Date)
    f.setAsDate(data);
  else
    f.setAsString(data.toString());
}

// The bytes of a character field: the first part in Windows-1250, the rest in Mazovia, cut
// to the field's width and padded with blanks.
void ustawTekstMazovia(db::Field& f, const std::string& tekst, const std::string& mazovia) {
  if (f.type() != db::FieldType::Character) {
    f.setAsString(tekst + mazovia);
    return;
  }
  std::string bajty = core::fromUtf8(tekst, core::CodePage::Windows1250) +
                      core::fromUtf8(mazovia, core::CodePage::Mazovia);
  bajty.resize(static_cast<std::size_t>(f.width()), ' ');
  f.dataSet().setRawField(f.index(), bajty);
}

// FKPLACE.DBF open shared for appending, with the document numbers it holds and the gross
// amount of the first row of each.
class TabelaFK {
 public:
  TabelaFK(const std::string& folder, bool zKwota16) {
    t_.setFolder(folder);
    t_.setTableName(kTabelaFK);
    t_.open();
    for (const char* p : kPolaFK)
      if (!t_.fieldExists(p)) brak_ = p;
    for (int n = 1; n <= (zKwota16 ? 16 : 15); ++n)
      if (!t_.fieldExists(nazwaKwoty(n))) brak_ = nazwaKwoty(n);
    if (!brak_.empty()) return;
    db::Field& dowod = t_.fieldByName("ONR_DOWOD");
    if (dowod.type() == db::FieldType::Character) szerokoscDowodu_ = dowod.width();
    db::Field& kwota1 = t_.fieldByName("KWOTA1");
    for (t_.first(); !t_.eof(); t_.next())
      klucze_.emplace(kluczPorownania(dowod.asString()), kwota1.asCurrency());
  }

  // The field the file lacks ("" when it has them all).
  const std::string& brakujacePole() const { return brak_; }

  // The stored gross amount of the document, when the document is in the table.
  std::optional<Currency> znajdz(const std::string& dowod) const {
    auto it = klucze_.find(jakZapisany(dowod));
    if (it == klucze_.end()) return std::nullopt;
    return it->second;
  }

  // Appends the row; a row that cannot be written is cancelled and false returned.
  bool dopisz(const WierszFK& w) {
    try {
      t_.append();
      ustawKwote(t_.fieldByName("NR_SYSTEM"), Currency());
      ustawTekst(t_.fieldByName("SZABLON"), w.szablon);
      ustawTekst(t_.fieldByName("ONR_DOWOD"), w.dowod);
      ustawTekst(t_.fieldByName("ONR_WLASNY"), w.wlasny);
      ustawTekstMazovia(t_.fieldByName("O_TRESC"), w.tresc, w.trescMazovia);
      ustawDate(t_.fieldByName("O_DATA"), w.data);
      ustawTekst(t_.fieldByName("O_ZLECENIE"), "");
      for (int n = 1; n <= 16; ++n)
        if (w.kwoty[n - 1]) ustawKwote(t_.fieldByName(nazwaKwoty(n)), *w.kwoty[n - 1]);
      ustawKwote(t_.fieldByName("ONR_KONTR"), Currency());
      ustawTekst(t_.fieldByName("ONR_BAZA"), "A");
      ustawTekst(t_.fieldByName("I_KSIEGUJ"), "");
      t_.post();
    } catch (const std::exception&) {
      // Reported: the row is counted among those not sent.
      try {
        if (t_.state() != db::DataSetState::Browse) t_.cancel();
      } catch (const std::exception&) {
        // Sound fallback: the row was never written; the next one is tried.
      }
      return false;
    }
    klucze_.emplace(jakZapisany(w.dowod), w.kwoty[0].value_or(Currency()));
    return true;
  }

 private:
  // The key as the document-number field keeps it: a longer number is stored cut.
  std::string jakZapisany(const std::string& dowod) const {
    return kluczPorownania(szerokoscDowodu_ > 0 ? core::left(dowod, szerokoscDowodu_) : dowod);
  }

  db::Table t_{"bBazaPomoc"};
  std::string brak_;
  int szerokoscDowodu_ = 0;
  std::unordered_map<std::string, Currency> klucze_;
};

std::string sprawdz(const std::string& co) {
  return "Błąd w dostępie do " + co + "!  Sprawdź ...";
}

// The common start: the folder named, the table found and opened. Null with the reason in
// `wynik` when the export cannot go on.
std::unique_ptr<TabelaFK> otworzFK(const ParametryEksportuFK& p, WynikEksportuFK& wynik,
                                   bool zKwota16) {
  const std::string folder = folderFK(p.path5);
  if (folder.empty() || !core::fileExistsIgnoreCase(folder, kTabelaFK)) {
    wynik.blad = "Tabela  " + std::string(kTabelaFK) + "  nie istnieje w katalogu  \"" +
                 (folder.empty() ? core::trim(p.path5) : folder) +
                 "\" !  Sprawdź ścieżkę dostępu ...";
    return nullptr;
  }
  std::unique_ptr<TabelaFK> fk;
  try {
    fk = std::make_unique<TabelaFK>(folder, zKwota16);
  } catch (const std::exception&) {
    // Reported: the export's failure names the table.
    wynik.blad = sprawdz(folder + kTabelaFK);
    return nullptr;
  }
  if (!fk->brakujacePole().empty()) {
    wynik.blad = "W tabeli  " + folder + kTabelaFK + "  brak pola  " + fk->brakujacePole() +
                 "  !  Sprawdź ...";
    return nullptr;
  }
  return fk;
}

// The peer rebuilds its index from the table: a stale one must not stay beside rows added.
void usunIndeksFK(const ParametryEksportuFK& p) {
  const std::string folder = folderFK(p.path5);
  if (core::fileExistsIgnoreCase(folder, kIndeksFK))
    core::removeFile(core::resolveFile(folder, kIndeksFK));
}

// Appends the row and counts the outcome.
void dopisz(TabelaFK& fk, const WierszFK& w, WynikEksportuFK& wynik) {
  if (fk.dopisz(w))
    ++wynik.dodane;
  else
    ++wynik.niezapisane;
}

bool wOkresie(db::DataSet& t, const ParametryEksportuFK& p) {
  const core::Date d = t.fieldByName("DataWypla").asDate();
  return !d.isEmpty() && d >= p.od && d <= p.doDnia;
}

Currency kwota(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asCurrency();
}

Currency suma(db::DataSet& t, std::initializer_list<const char*> pola) {
  Currency s;
  for (const char* p : pola) s += kwota(t, p);
  return s;
}

// KWOTA1 .. KWOTA9, the same fields in both kinds of export: the gross amount from
// `poleBrutto`, the tax and the contributions.
void kwotyWspolne(db::DataSet& r, const char* poleBrutto, WierszFK& w) {
  w.kwoty[0] = kwota(r, poleBrutto);
  w.kwoty[1] = kwota(r, "Rozne008M4");
  w.kwoty[2] = kwota(r, "PlatEmeryt");
  w.kwoty[3] = kwota(r, "PlatRentow");
  w.kwoty[4] = suma(r, {"Ubezp001M4", "Ubezp002M4", "Ubezp003M4"});
  w.kwoty[5] = kwota(r, "Rozne007M4");
  w.kwoty[6] = kwota(r, "PlatWypadk");
  w.kwoty[7] = kwota(r, "PlatFunPra");
  w.kwoty[8] = kwota(r, "PlatFunGSP");
}

// Amounts of a contract bill or of a unit's bills summed.
void kwotyUmowy(db::DataSet& r, const char* poleBrutto, WierszFK& w) {
  kwotyWspolne(r, poleBrutto, w);
  w.kwoty[9] = suma(r, {"Wypla001M4", "Wypla002M4"});
  w.kwoty[10] = kwota(r, "Pracodawca");
  for (int n = 12; n <= 15; ++n) w.kwoty[n - 1] = Currency();
}

// Adds a free component into a posting amount, rounded to grosze after each addition.
void dodajSkladnik(std::optional<Currency>& pole, Currency skladnik) {
  pole = zaokraglijDoGroszy(pole.value_or(Currency()) + skladnik);
}

// Amounts of a list's rows of one unit summed; `dodawane[i]` tells whether free component
// i + 1 is added to the pay (else deducted).
void kwotyListy(db::DataSet& r, const std::array<bool, 5>& dodawane, WierszFK& w) {
  kwotyWspolne(r, "Lista012M4", w);
  w.kwoty[9] = suma(r, {"Rozne001M4", "Rozne005M4", "Rozne006M4", "Rozne013M4", "Rozne014M4",
                        "Rozne009M4", "Rozne010M4", "Rozne011M4", "Rozne012M4"});
  w.kwoty[10] = suma(r, {"Rozne003M4", "Rozne004M4"});
  for (int i = 0; i < 5; ++i) {
    const Currency s = kwota(r, nazwaSkladnika("Potro", i + 1, "M4").c_str());
    if (dodawane[i])
      dodajSkladnik(w.kwoty[9], s);
    else
      dodajSkladnik(w.kwoty[i == 2 ? 12 : 11], s);
  }
  w.kwoty[13] = suma(r, {"Wypla001M4", "Wypla002M4"});
  w.kwoty[14] = kwota(r, "Pracodawca");
  w.kwoty[15] = -kwota(r, "Lista011M4");
}

std::string kluczListy(db::DataSet& t) {
  return t.fieldByName("LpMiesiac").asString() + "/" + t.fieldByName("LpRok").asString() + "/" +
         core::trim(t.fieldByName("KomorkaOrg").asString()) + "/" +
         t.fieldByName("LpNrSystem").asString();
}

// How a summed export adds one source row into the work table ("NOWY" or "DODAJ").
using Sumowanie = bool (*)(const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc);

// A summed export: the source table's rows of the period gathered into NAZWISKO.DBF, one work
// row per group (the group's first row with the sums of all), the work table held
// exclusively for the run; then each work row, in surname order, handed to `wyslij`. With
// `kluczWNrReczny` a new work row keeps its group key in LpNrReczny. False when the work
// table failed (nothing was written).
bool eksportZbiorczy(db::Table& pomoc, const ParametryEksportuFK& p, const std::string& plikZrodla,
                     Sumowanie sumuj, const std::function<std::string(db::DataSet&)>& kluczGrupy,
                     bool kluczWNrReczny, const std::function<void(db::Table& wiersz)>& wyslij,
                     WynikEksportuFK& wynik) {
  if (pomoc.active()) pomoc.close();
  pomoc.setFolder(dodajUkosnik(p.folderFirmy));
  try {
    utworzListePlac(pomoc, "NAZWISKO.DBF");
  } catch (const std::exception& e) {
    wynik.blad = ui::failureText(
        e, "Błąd w przygotowaniu pomocniczej bazy  NAZWISKO.DBF   Spróbuj ponownie ...");
    return false;
  }
  std::optional<OtwartaTabela> nazwiska;
  try {
    pomoc.setIndexName("");
    nazwiska.emplace(pomoc, Dostep::Wylaczny);
  } catch (const std::exception&) {
    // Reported: the export's failure names the table.
    wynik.blad = "Błąd w dostępie do bazy:  NAZWISKO.DBF !  Sprawdź ...";
    return false;
  }
  db::Table zrodlo;
  zrodlo.setFolder(dodajUkosnik(p.folderFirmy));
  zrodlo.setTableName(plikZrodla);
  try {
    zrodlo.open();
    // The work row of each group, found by the whole key without regard to letter case.
    std::unordered_map<std::string, db::Bookmark> grupy;
    for (zrodlo.first(); !zrodlo.eof(); zrodlo.next()) {
      if (!wOkresie(zrodlo, p)) continue;
      const std::string klucz = kluczGrupy(zrodlo);
      auto it = grupy.find(kluczPorownania(klucz));
      if (it != grupy.end()) {
        pomoc.gotoBookmark(it->second);
        sumuj("DODAJ", zrodlo, pomoc);
        continue;
      }
      sumuj("NOWY", zrodlo, pomoc);
      if (kluczWNrReczny) {
        pomoc.edit();
        pomoc.fieldByName("LpNrReczny").setAsString(klucz);
        pomoc.post();
      }
      grupy.emplace(kluczPorownania(klucz), pomoc.bookmark());
    }
    zrodlo.close();
  } catch (const std::exception&) {
    // Reported: the export's failure names the table.
    wynik.blad = sprawdz(plikZrodla);
    return true;
  }
  pomoc.setIndexName("INazwisko");
  for (pomoc.first(); !pomoc.eof(); pomoc.next()) wyslij(pomoc);
  return true;
}

// Ends an export: the peer's index goes when the pass ran through or any row was added.
WynikEksportuFK zakoncz(const ParametryEksportuFK& p, WynikEksportuFK wynik, bool przebiegPelny) {
  if (przebiegPelny || wynik.dodane > 0) usunIndeksFK(p);
  return wynik;
}

}  // namespace

std::string folderFK(const std::string& path5) {
  return folderEksportu(path5);
}

std::string podpisPrzeslania(int dodane, const std::string& rodzaj) {
  return "Przesłano " + std::to_string(dodane) + rodzaj;
}

WynikEksportuFK eksportujUmowyDoFK(const TabeleEksportuFK&, const ParametryEksportuFK& p) {
  WynikEksportuFK wynik;
  std::unique_ptr<TabelaFK> fk = otworzFK(p, wynik, false);
  if (!fk) return wynik;
  const std::string plik = "UmMc" + p.okresRoboczy.yearText() + ".dbf";
  db::Table umowy("bBazaPomoc");
  umowy.setFolder(dodajUkosnik(p.folderFirmy));
  umowy.setTableName(plik);
  try {
    umowy.open();
    for (umowy.first(); !umowy.eof(); umowy.next()) {
      if (!wOkresie(umowy, p)) continue;
      WierszFK w;
      w.dowod = umowy.fieldByName("LpMiesiac").asString() + "/" +
                umowy.fieldByName("LpRok").asString() + "/" +
                core::trim(umowy.fieldByName("LpNrReczny").asString());
      if (fk->znajdz(w.dowod)) continue;
      const std::string spolecz = core::trim(umowy.fieldByName("CzySpolecz").asString());
      const std::string zdrowot = core::trim(umowy.fieldByName("CzyZdrowot").asString());
      const char* szablon = zdrowot != "T"   ? "UB"
                            : spolecz == "T" ? "US"
                            : spolecz == "N" ? "UZ"
                                             : "UB";
      w.szablon = szablon + core::trim(umowy.fieldByName("KomorkaOrg").asString());
      w.wlasny =
          umowy.fieldByName("UmNrUmowy").asString() + umowy.fieldByName("UmNrUmOpis").asString();
      w.tresc = umowy.fieldByName("LpTypListy").asString() + " : ";
      w.trescMazovia = umowy.fieldByName("NazwiskoIm").asString();
      w.data = umowy.fieldByName("DataWypla").asDate();
      kwotyUmowy(umowy, "KwotaBruto", w);
      dopisz(*fk, w, wynik);
    }
  } catch (const std::exception&) {
    // Reported: the export's failure names the table.
    wynik.blad = sprawdz(dodajUkosnik(p.folderFirmy) + plik);
    return zakoncz(p, wynik, false);
  }
  return zakoncz(p, wynik, true);
}

WynikEksportuFK eksportujListyDoFK(const TabeleEksportuFK& tabele, const ParametryEksportuFK& p) {
  WynikEksportuFK wynik;
  std::unique_ptr<TabelaFK> fk = otworzFK(p, wynik, true);
  if (!fk) return wynik;
  std::array<bool, 5> dodawane{};
  try {
    OtwartaTabela dawca(tabele.dawca);
    dawca->first();
    for (int i = 0; i < 5; ++i)
      dodawane[i] =
          !dawca->isEmpty() &&
          core::trim(dawca->fieldByName(nazwaSkladnika("Potro", i + 1, "M6")).asString()) == "T";
  } catch (const std::exception&) {
    // Reported: the export's failure names the table.
    wynik.blad = sprawdz(tabele.dawca.tableName());
    return wynik;
  }
  const bool wykonano = eksportZbiorczy(
      tabele.pomoc, p, "LpMc" + p.okresRoboczy.yearText() + ".dBf", sumujWierszListyDoBazyPomoc,
      kluczListy, true,
      [&](db::Table& r) {
        WierszFK w;
        w.dowod = r.fieldByName("LpNrReczny").asString();
        const std::string jednostka = core::trim(r.fieldByName("KomorkaOrg").asString());
        w.szablon = "LP" + jednostka;
        w.wlasny = w.dowod;
        w.tresc = "Lista płac " + w.dowod;
        w.data = r.fieldByName("DataWypla").asDate();
        kwotyListy(r, dodawane, w);
        if (const auto stara = fk->znajdz(w.dowod)) {
          const std::string pytanie =
              "Lista płac numer \"" + w.dowod + "\" istnieje w FK!\rStara kwota brutto w FK: " +
              core::formatFloat("0.00", stara->toDouble()) +
              " zł\rNowa kwota z płac do FK: " + core::formatFloat("0.00", w.kwoty[0]->toDouble()) +
              " zł\rCzy pomimo to  d o ł ą c z y ć  ?";
          if (!p.zapytaj || !p.zapytaj(pytanie)) return;
        }
        dopisz(*fk, w, wynik);
      },
      wynik);
  if (!wykonano) return wynik;
  return zakoncz(p, wynik, wynik.blad.empty());
}

WynikEksportuFK eksportujKomorkiDoFK(const TabeleEksportuFK& tabele, const ParametryEksportuFK& p) {
  WynikEksportuFK wynik;
  std::unique_ptr<TabelaFK> fk = otworzFK(p, wynik, false);
  if (!fk) return wynik;
  const bool wykonano = eksportZbiorczy(
      tabele.pomoc, p, "UmMc" + p.okresRoboczy.yearText() + ".dbf", sumujWierszUmowyDoBazyPomoc,
      [](db::DataSet& t) { return t.fieldByName("KomorkaOrg").asString(); }, false,
      [&](db::Table& r) {
        WierszFK w;
        const std::string jednostka = core::trim(r.fieldByName("KomorkaOrg").asString());
        w.dowod = "UM/" + r.fieldByName("LpMiesiac").asString() + "/" +
                  r.fieldByName("LpRok").asString() + "/" + jednostka;
        w.szablon = "US" + jednostka;
        w.wlasny = w.dowod;
        w.tresc = "Rachunki do umów " + w.dowod;
        w.data = r.fieldByName("DataWypla").asDate();
        kwotyUmowy(r, "KWOTABRUTO", w);
        if (fk->znajdz(w.dowod)) {
          const std::string pytanie =
              "Umowy numer \"" + w.dowod + "\" dla komórki istnieją w FK! Czy pomimo to dołączyć ?";
          if (!p.zapytaj || !p.zapytaj(pytanie)) return;
        }
        dopisz(*fk, w, wynik);
      },
      wynik);
  if (!wykonano) return wynik;
  return zakoncz(p, wynik, wynik.blad.empty());
}
