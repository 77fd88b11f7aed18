#include "income_tax/plik_pit11.h"

#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "income_tax/deklaracja_pit11.h"
#include "platform/core/file_name.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

enum class Rodzaj {
  Kwota,        // the field, when one of the condition fields (by default the field) is not 0
  KwotaZawsze,  // the field, 0 included
  Tekst,        // the text field, when it is not blank
  Zero,         // the fixed amount "0.00", when the condition field is not 0
  Wiersz,       // the form's amount of a row with its "of which" sub-row, when it is not 0
};

struct Pozycja {
  int poz;
  const char* pole;
  Rodzaj rodzaj = Rodzaj::Kwota;
  const char* warunek1 = nullptr;
  const char* warunek2 = nullptr;
};

// The amount positions of the PIT-11 (variant 23) from P_29 to P_75.
const std::vector<Pozycja>& pozycjePit11() {
  static const std::vector<Pozycja> p = {
      {29, "C01_Przych", Rodzaj::Wiersz},
      {30, "C01_Koszty", Rodzaj::Wiersz},
      {31, "C01_Dochod"},
      {32, "C01_Zwolni"},
      {33, "C01_Zalicz", Rodzaj::Kwota, "C01_Przych", "C02_Przych"},
      {34, "C02_Przych"},
      {35, "C02_Koszty"},
      {36, "C03_Przych"},
      {37, "C03_Dochod"},
      {38, "C03_Zalicz"},
      {39, "C04_Przych"},
      {40, "C04_Dochod"},
      {41, "C04_Zwolni"},
      {42, "C04_Zalicz"},
      {43, "C05_Przych"},
      {44, "C05_Dochod"},
      {45, "C05_Zalicz"},
      {46, "C06_Przych"},
      {47, "C06_Dochod"},
      {48, "C06_Zalicz"},
      {49, "C07_Przych"},
      {50, "C07_Koszty"},
      {51, "C07_Dochod"},
      {52, "C07_Zalicz"},
      {53, "C08_Przych"},
      {54, "C08_Koszty"},
      {55, "C08_Dochod"},
      {56, "C08_Zalicz"},
      {57, "C11_Przych", Rodzaj::Wiersz},
      {58, "C11_Dochod"},
      {59, "C11_Zalicz"},
      {60, "CKwota_007"},
      {61, "C11_Koszty"},
      {62, "C13_Przych"},
      {63, "C13_Koszty"},
      {64, "C13_Dochod"},
      {65, "C13_Zalicz"},
      {66, "C12_Przych"},
      {67, "C12_Dochod"},
      {68, "C12_Zwolni"},
      {69, "C12_Zalicz"},
      {70, "CKwota_001"},
      {71, "CKwota_005"},
      {72, "CKwota_002"},
      {73, "CKwota_006"},
      {74, "CKwota_003"},
      {75, "CKwota_004"},
  };
  return p;
}

// The positions of the PIT-40 (variant 22) from P_29 to P_77.
const std::vector<Pozycja>& pozycjePit40() {
  static const std::vector<Pozycja> p = {
      {29, "C01_Przych"},
      {30, "C01_Koszty"},
      {31, "C01_Dochod"},
      {32, "C01_Zalicz", Rodzaj::Kwota, "C01_Przych"},
      {33, "C02_Przych"},
      {34, "C02_Koszty"},
      {35, "C03_Przych"},
      {36, "C03_Dochod"},
      {37, "C03_Zalicz"},
      {38, "C04_Przych"},
      {39, "C04_Dochod"},
      {40, "C04_Zalicz"},
      {41, "C06_Przych"},
      {42, "C06_Dochod"},
      {43, "C06_Zalicz"},
      {44, "C07_Przych"},
      {45, "C07_Koszty"},
      {46, "C07_Dochod"},
      {47, "C07_Zalicz"},
      {48, nullptr, Rodzaj::Zero, "C08_Dochod"},
      {49, "C08_Dochod"},
      {50, "C08_Zalicz"},
      {51, "C08_Przych"},
      {52, "C08_Koszty"},
      {53, "C09_Przych"},
      {54, "C09_Koszty"},
      {55, "C09_Dochod"},
      {56, "C09_Zalicz"},
      {57, "C10_Przych"},
      {58, "C10_Koszty"},
      {59, "C10_Dochod"},
      {60, "C10_Zalicz"},
      {61, "CKwota_001"},
      {62, "CKwota_013"},
      {63, "CKwota_002"},
      {64, "Od_Dochodu", Rodzaj::Tekst},
      {65, "CKwota_016"},
      {66, "CKwota_003"},
      {67, "CKwota_004", Rodzaj::KwotaZawsze},
      {68, "CKwota_005"},
      {69, "CKwota_006"},
      {70, "CKwota_007"},
      {71, "CKwota_014"},
      {72, "CKwota_008"},
      {73, "Od_Podatku", Rodzaj::Tekst},
      {74, "CKwota_017"},
      {75, "CKwota_009"},
      {76, "CKwota_010"},
      {77, "CKwota_011"},
  };
  return p;
}

void pozycjeXml(PlikXml& x, const WierszDeklaracji& d, const std::vector<Pozycja>& lista,
                const std::string& prefiks, int przesuniecie) {
  for (const Pozycja& p : lista) {
    const std::string znacznik = prefiks + "P_" + std::to_string(p.poz - przesuniecie);
    auto niezero = [&](const char* pole) { return pole && !d.kwota(pole).isZero(); };
    switch (p.rodzaj) {
      case Rodzaj::Kwota:
        if (p.warunek1 ? niezero(p.warunek1) || niezero(p.warunek2) : niezero(p.pole))
          x.element(znacznik, kwotaXml(d.kwota(p.pole)));
        break;
      case Rodzaj::KwotaZawsze:
        x.element(znacznik, kwotaXml(d.kwota(p.pole)));
        break;
      case Rodzaj::Tekst:
        if (!core::trim(d.tekst(p.pole)).empty()) x.element(znacznik, d.tekst(p.pole));
        break;
      case Rodzaj::Zero:
        if (niezero(p.warunek1)) x.element(znacznik, "0.00");
        break;
      case Rodzaj::Wiersz:
        if (const core::Currency k = kwotaFormularzaPit11(d, p.pole); !k.isZero())
          x.element(znacznik, kwotaXml(k));
        break;
    }
  }
}

// The number of the first cost mark set among `ile` of them ("" when none is).
std::string znakKosztow(const WierszDeklaracji& d, int ile) {
  const int rodzaj = rodzajKosztowPracy(d, ile);
  return rodzaj ? std::to_string(rodzaj) : std::string();
}

// The PIT-11 positions; the PIT-11Z writes them four lower and without the residence mark.
void pozycjeInformacjiPit11(PlikXml& x, const WierszDeklaracji& d, const std::string& prefiks,
                            int przesuniecie) {
  auto nr = [&](int n) { return prefiks + "P_" + std::to_string(n - przesuniecie); };
  if (przesuniecie == 0) x.element("P_10", d.tekst("OBOWIAZEK"));
  const std::string koszty = znakKosztow(d, 4);
  if (!koszty.empty()) x.element(nr(28), koszty);
  pozycjeXml(x, d, pozycjePit11(), prefiks, przesuniecie);
  x.element(nr(76), opcjaPit(d, "Infor_PITR") ? "1" : "2");
}

std::string sukces(const std::string& tekst, const std::string& folder, const std::string& plik) {
  return tekst + "\n  " + folder + "\npod nazwą :\n  " + plik;
}

// A blank country code of the residence becomes "PL" in the row (a failure is ignored).
void uzupelnijKrajPit(db::Table& t) {
  if (!tekstPrzyciety(t, "P_Kraj_Pr").empty()) return;
  try {
    t.edit();
    t.fieldByName("P_Kraj_Pr").setAsString("PL");
    t.post();
  } catch (const std::exception&) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    throw;
  }
}

// Writes one file; on failure the message says why and false is returned.
bool zapiszJeden(const PlikXml& x, const std::string& sciezka, const std::string& blad,
                 WynikPlikowPit& w) {
  try {
    x.zapisz(sciezka);
  } catch (const core::FileNameTooLong& e) {
    w.komunikaty.push_back(blad + "\n" + e.message());
    ++w.nieudane;
    return false;
  } catch (const std::exception&) {
    // Reported: the run's messages name the file, counted among the failed.
    w.komunikaty.push_back(blad);
    ++w.nieudane;
    return false;
  }
  w.zapisane.push_back(sciezka);
  return true;
}

// Builds and writes the file of one declaration row.
template <class Tresc>
bool zapiszDeklaracje(const WierszDeklaracji& d, DeklaracjaPit r, const std::string& folder,
                      const std::string& blad, Tresc tresc, WynikPlikowPit& w, std::string& nazwa) {
  try {
    nazwa = nazwaPlikuPit(r, d);
    return zapiszJeden(tresc(d), folder + nazwa, blad, w);
  } catch (const BladDanychXml& b) {
    w.komunikaty.push_back(blad + "\n" + b.komunikat);
  } catch (const NiedozwolonyZnakXml& b) {
    w.komunikaty.push_back(blad + "\n" + b.komunikat);
  } catch (const BladOdczytuXml& b) {
    w.komunikaty.push_back(blad + "\nBłąd odczytu:  " + b.plik);
  } catch (const std::exception&) {
    // Reported: the run's messages name the file, counted among the failed.
    w.komunikaty.push_back(blad);
  }
  ++w.nieudane;
  return false;
}

std::optional<PodatnikXml> pierwszyWlasciciel(db::Table& t) {
  std::optional<PodatnikXml> p;
  try {
    const OtwartaTabela o(t);
    t.first();
    if (!t.eof())
      p = PodatnikXml{t.fieldByName("P_Imie1").asString(), t.fieldByName("P_Nazwis").asString(),
                      t.fieldByName("P_Urodziny").asDate()};
  } catch (const std::exception&) {
    throw BladOdczytuXml{core::fileNameOf(t.path())};
  }
  return p;
}

bool jestPit11(db::Table& t) {
  return tekstPrzyciety(t, "SymbolDruk") == kSymbolPit11;
}

}  // namespace

PlikXml plikPit11(const WierszDeklaracji& d) {
  PlikXml x;
  korzenPit(x, DeklaracjaPit::Pit11);
  naglowekPit(x, DeklaracjaPit::Pit11, d);
  podmiot1Pit(x, DeklaracjaPit::Pit11, d);
  podmiot2Pit(x, DeklaracjaPit::Pit11, d);
  x.otworz("PozycjeSzczegolowe");
  pozycjeInformacjiPit11(x, d, "", 0);
  x.zamknij("PozycjeSzczegolowe");
  zakonczeniePit(x);
  return x;
}

PlikXml plikPit40(const WierszDeklaracji& d) {
  PlikXml x;
  korzenPit(x, DeklaracjaPit::Pit40);
  naglowekPit(x, DeklaracjaPit::Pit40, d);
  podmiot1Pit(x, DeklaracjaPit::Pit40, d);
  podmiot2Pit(x, DeklaracjaPit::Pit40, d);
  x.otworz("PozycjeSzczegolowe");
  x.element("P_9", d.tekst("OBOWIAZEK"));
  const std::string koszty = znakKosztow(d, 5);
  if (!koszty.empty()) x.element("P_28", koszty);
  pozycjeXml(x, d, pozycjePit40(), "", 0);
  x.zamknij("PozycjeSzczegolowe");
  zakonczeniePit(x);
  return x;
}

PlikXml plikPit11Z(const std::vector<WierszDeklaracji>& osoby, const PlatnikPit11Z& platnik) {
  if (osoby.empty()) throw BladDanychXml{"Brak zaznaczonych informacji PIT-11."};
  const WierszDeklaracji& p = osoby.front();
  PlikXml x;
  korzenPit(x, DeklaracjaPit::Pit11Z);
  naglowekPit(x, DeklaracjaPit::Pit11Z, p);
  x.otworz("Podmiot1", {{"rola", "Płatnik"}});
  const std::string nip = tylkoCyfry(p.tekst("DawcaNIP"));
  const bool fizyczna = platnikFizycznyPit(p);
  if (fizyczna) {
    if (!platnik.wlasciciel) throw BladDanychXml{kBrakWlascicieli};
    dataPit(platnik.wlasciciel->urodziny, "data urodzenia płatnika");
  }
  podmiotXml(x, "etd:", fizyczna, nip, platnik.wlasciciel, platnik.dawca);
  x.zamknij("Podmiot1");
  for (const WierszDeklaracji& d : osoby) {
    x.otworz("Pozycja", {{"typ", "G"}});
    x.element("KodUrzeduP", d.tekst("US_NazwaNr"));
    x.otworz("Podmiot2", {{"rola", "Podatnik"}});
    x.otworz("etd:OsobaFizyczna");
    if (core::trim(d.tekst("PESEL_NIP")) == "N")
      x.element("etd:NIP", tylkoCyfry(d.tekst("BiorcaNIP")));
    else
      x.element("etd:PESEL", tylkoCyfry(d.tekst("BiorcPESEL")));
    x.element("etd:ImiePierwsze", d.tekst("PierwszeIm"));
    x.element("etd:Nazwisko", d.tekst("Nazwisko"));
    x.element("etd:DataUrodzenia",
              dataPit(d.data("DataUrodze"), "data urodzenia podatnika " + d.tekst("Nazwisko")));
    x.zamknij("etd:OsobaFizyczna");
    x.otworz("etd:AdresZamieszkania", {{"rodzajAdresu", "RAD"}});
    x.otworz("etd:AdresPol");
    for (auto [element, field] : {std::pair{"KodKraju", "P_Kraj_Pr"},
                                  {"Wojewodztwo", "BiorcWojew"},
                                  {"Powiat", "BiorPowiat"},
                                  {"Gmina", "BiorcGmina"},
                                  {"Ulica", "BiorcUlica"},
                                  {"NrDomu", "BiorNrDomu"},
                                  {"NrLokalu", "BiorcLokal"},
                                  {"Miejscowosc", "BiorMiejsc"},
                                  {"KodPocztowy", "BiorKodPoc"},
                                  {"Poczta", "BiorPoczta"}})
      x.element(std::string("etd:") + element, d.tekst(field));
    x.zamknij("etd:AdresPol");
    x.zamknij("etd:AdresZamieszkania");
    x.zamknij("Podmiot2");
    x.otworz("PozycjeSzczegolowe");
    pozycjeInformacjiPit11(x, d, "", 4);
    x.zamknij("PozycjeSzczegolowe");
    x.zamknij("Pozycja");
  }
  zakonczeniePit(x);
  return x;
}

WynikPlikowPit zapiszPlikiPit11(db::Table& t, bool zaznaczone, const std::string& poleFolderu,
                                const std::string& katalogFirmy) {
  WynikPlikowPit w;
  const FolderPit f = folderPlikowPit(poleFolderu, katalogFirmy);
  if (!f.ok) {
    w.komunikaty.push_back(f.komunikat);
    return w;
  }
  if (t.isEmpty()) return w;
  std::vector<std::string> pominiete;
  int wybrane = 0;
  auto jeden = [&]() {
    ++wybrane;
    uzupelnijKrajPit(t);
    const std::string nazwisko = tekstPrzyciety(t, "Nazwisko");
    if (tekstPrzyciety(t, "US_NazwaNr").empty()) {
      w.komunikaty.push_back("Brak numeru Urzędu Skarbowego dla " + nazwisko + ".  Wprowadź ...");
      ++w.nieudane;
      pominiete.push_back(nazwisko);
      return;
    }
    WierszDeklaracji d;
    d.wczytaj(t);
    std::string nazwa;
    if (!zapiszDeklaracje(d, DeklaracjaPit::Pit11, f.folder, kBladPlikuPit11, plikPit11, w,
                          nazwa)) {
      pominiete.push_back(nazwisko);
      return;
    }
    if (!zaznaczone)
      w.komunikaty.push_back(
          sukces("INFORMACJA PIT-11 została zapisana w folderze :", f.folder, nazwa));
  };
  if (!zaznaczone) {
    // The cursor may stand at the end (after a search); the current row counts first.
    if (t.eof()) t.last();
    for (;;) {
      if (jestPit11(t)) {
        jeden();
        break;
      }
      t.next();
      if (t.eof()) break;
    }
    return w;
  }
  for (t.first(); !t.eof(); t.next())
    if (tekstPrzyciety(t, "ZnakPomoc") == "#" && jestPit11(t)) jeden();
  // The closing box says what was written and what was not.
  if (wybrane == 0) {
    w.komunikaty.push_back(
        "Brak zaznaczonych informacji PIT-11  -  żaden plik nie został zapisany.");
  } else if (w.zapisane.empty()) {
    w.komunikaty.push_back("Żadna z zaznaczonych informacji PIT-11 nie została zapisana.");
  } else {
    std::string s = "INFORMACJE PIT-11 zostały zapisane w folderze :\n  " + f.folder +
                    "\nZapisane pliki:  " + std::to_string(w.zapisane.size());
    if (!pominiete.empty()) {
      s += "\nNie zapisano:  " + std::to_string(pominiete.size()) + "  (";
      for (std::size_t i = 0; i < pominiete.size(); ++i) s += (i ? ", " : " ") + pominiete[i];
      s += " )";
    }
    w.komunikaty.push_back(s);
  }
  return w;
}

WynikPlikowPit zapiszPlikPit11Z(db::Table& t, db::Table& bPodatnik, db::Table& bDawca,
                                const std::string& katalogFirmy) {
  WynikPlikowPit w;
  if (t.isEmpty()) return w;
  int brakKodu = 0;
  std::vector<WierszDeklaracji> osoby;
  for (t.first(); !t.eof(); t.next()) {
    if (tekstPrzyciety(t, "ZnakPomoc") != "#" || !jestPit11(t)) continue;
    uzupelnijKrajPit(t);
    if (tekstPrzyciety(t, "US_NazwaNr").empty()) {
      w.komunikaty.push_back("Brak kodu urzędu skarbowego.\n" + tekstPrzyciety(t, "Nazwisko") +
                             "  Wprowadź ...");
      ++brakKodu;
      continue;
    }
    osoby.emplace_back().wczytaj(t);
  }
  t.first();
  if (brakKodu > 0) {
    w.komunikaty.push_back("Przygotowanie pliku XML zostało przerwane!  Uzupełnij dane ...");
    return w;
  }
  if (osoby.empty()) {
    w.komunikaty.push_back(
        "Brak zaznaczonych informacji PIT-11  -  plik PIT-11Z nie został zapisany.");
    return w;
  }
  const FolderPit f = folderPlikowPit("", katalogFirmy);
  if (!f.ok) {
    w.komunikaty.push_back(f.komunikat);
    return w;
  }
  std::string nazwa;
  const bool ok = zapiszDeklaracje(
      osoby.front(), DeklaracjaPit::Pit11Z, f.folder, kBladPlikuPit11,
      [&](const WierszDeklaracji& pierwsza) {
        PlatnikPit11Z platnik;
        if (platnikFizycznyPit(pierwsza))
          platnik.wlasciciel = pierwszyWlasciciel(bPodatnik);
        else
          platnik.dawca = czytajPlatnikaXml(bDawca);
        return plikPit11Z(osoby, platnik);
      },
      w, nazwa);
  if (ok)
    w.komunikaty.push_back(
        sukces("INFORMACJA ZBIORCZA PIT-11Z została zapisana w folderze :", f.folder, nazwa));
  return w;
}

WynikPlikowPit zapiszPlikPit40(db::Table& t, const std::string& poleFolderu,
                               const std::string& katalogFirmy) {
  if (t.isEmpty() || tekstPrzyciety(t, "SymbolDruk") != kSymbolPit40) return {};
  uzupelnijKrajPit(t);
  return zapiszWierszPit(t, DeklaracjaPit::Pit40, poleFolderu, katalogFirmy, kBladPlikuPit40,
                         "INFORMACJA PIT-40 została zapisana w folderze :", plikPit40);
}

WynikPlikowPit zapiszWierszPit(db::Table& t, DeklaracjaPit rodzaj, const std::string& poleFolderu,
                               const std::string& katalogFirmy, const std::string& blad,
                               const std::string& tekstSukcesu,
                               const std::function<PlikXml(const WierszDeklaracji&)>& tresc) {
  WynikPlikowPit w;
  if (tekstPrzyciety(t, "US_NazwaNr").empty()) {
    w.komunikaty.push_back(kBrakKoduUrzeduPit);
    return w;
  }
  const FolderPit f = folderPlikowPit(poleFolderu, katalogFirmy);
  if (!f.ok) {
    w.komunikaty.push_back(f.komunikat);
    return w;
  }
  WierszDeklaracji d;
  d.wczytaj(t);
  std::string nazwa;
  if (zapiszDeklaracje(d, rodzaj, f.folder, blad, tresc, w, nazwa))
    w.komunikaty.push_back(sukces(tekstSukcesu, f.folder, nazwa));
  return w;
}
