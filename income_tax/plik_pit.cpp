#include "income_tax/plik_pit.h"

#include "data/moduly.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

struct OpisPit {
  const char* schemat;
  bool etdNaKorzeniu;
  const char* kod;
  AtrybutyXml atrybuty;
  const char* wariant;
  const char* pytanie;
};

const OpisPit& opis(DeklaracjaPit r) {
  static const OpisPit kOpisy[] = {
      {"/wzor/2015/12/22/3031/",
       true,
       "PIT-4R",
       {{"kodSystemowy", "PIT-4R (6)"},
        {"kodPodatku", "PIT"},
        {"rodzajZobowiazania", "P"},
        {"wersjaSchemy", "1-0E"}},
       "6",
       "Czy przygotować  \"DEKLARACJĘ PIT-4R \"  w postaci pliku XML ?\n( PIT4R - rrrr - NIP - "
       "nazwa.XML )"},
      {"/wzor/2015/12/21/3014/",
       true,
       "PIT-8AR",
       {{"kodSystemowy", "PIT-8AR (6)"},
        {"kodPodatku", "PPR"},
        {"rodzajZobowiazania", "P"},
        {"wersjaSchemy", "1-0E"}},
       "6",
       "Czy przygotować  \"DEKLARACJĘ PIT-8AR \"  w postaci pliku XML ?\n( PIT8AR - rrrr - NIP - "
       "nazwa.XML )"},
      {"/wzor/2016/01/11/3066/",
       false,
       "PIT-11",
       {{"kodPodatku", "PIT"},
        {"kodSystemowy", "PIT-11 (23)"},
        {"rodzajZobowiazania", "Z"},
        {"wersjaSchemy", "1-0E"}},
       "23",
       "Czy przygotować  \"INFORMACJĘ PIT-11\"  w postaci pliku XML ?\n( PIT11 - rrrr - PESEL - "
       "nazwisko.XML )"},
      {"/wzor/2014/12/22/1949/",
       true,
       "PIT-11Z",
       {{"wersjaSchemy", "2-0E"},
        {"rodzajZobowiazania", "Z"},
        {"kodSystemowy", "PIT-11 (21)"},
        {"kodPodatku", "PIT"}},
       "21",
       "Czy przygotować  \"INFORMACJĘ ZBIORCZĄ PIT-11Z\"  w postaci pliku XML ?\n( PIT11Z(21) - "
       "rrrr - Numer NIP.XML )"},
      {"/wzor/2016/01/07/3063/",
       false,
       "PIT-40",
       {{"kodPodatku", "PIT"},
        {"kodSystemowy", "PIT-40 (22)"},
        {"rodzajZobowiazania", "Z"},
        {"wersjaSchemy", "1-0E"}},
       "22",
       "Czy przygotować  \"ROCZNE OBLICZENIE PODATKU PIT-40\"  w postaci pliku XML ?\n( PIT40 - "
       "rrrr - PESEL - nazwisko.XML )"},
  };
  return kOpisy[static_cast<int>(r)];
}

bool oznaczone(const WierszDeklaracji& d, const char* pole) {
  return !core::trim(d.tekst(pole)).empty();
}

// The last component of the company folder (a final slash not taken).
std::string ostatniaCzesc(std::string folder) {
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  const std::size_t p = folder.find_last_of("/\\");
  return p == std::string::npos ? folder : folder.substr(p + 1);
}

}  // namespace

std::string przestrzenEtd() {
  return adresSchematu("/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/");
}

void korzenPit(PlikXml& x, DeklaracjaPit r) {
  const OpisPit& o = opis(r);
  AtrybutyXml a = {{"xmlns", adresSchematu(o.schemat)}};
  if (o.etdNaKorzeniu) a.push_back({"xmlns:etd", przestrzenEtd()});
  x.otworz("Deklaracja", a);
}

std::string celZlozeniaPit(const WierszDeklaracji& d) {
  return !oznaczone(d, "CelZlozeni") && oznaczone(d, "CelKorekta") ? "2" : "1";
}

std::string rokPit(DeklaracjaPit r, const WierszDeklaracji& d) {
  if (r == DeklaracjaPit::Pit11 || r == DeklaracjaPit::Pit11Z) {
    const core::Date od = d.data("Od_DataPit");
    if (od == core::Date{}) throw BladDanychXml{"Brak daty początku okresu informacji."};
    return czescDaty('R', od);
  }
  return d.tekst("LpRok");
}

void naglowekPit(PlikXml& x, DeklaracjaPit r, const WierszDeklaracji& d) {
  const OpisPit& o = opis(r);
  x.otworz("Naglowek");
  x.element("KodFormularza", o.kod, o.atrybuty);
  x.element("WariantFormularza", o.wariant);
  x.element("CelZlozenia", celZlozeniaPit(d), {{"poz", "P_6"}});
  x.element("Rok", rokPit(r, d));
  x.element("KodUrzedu", r == DeklaracjaPit::Pit11Z ? "0000" : d.tekst("US_NazwaNr"));
  x.zamknij("Naglowek");
}

bool platnikFizycznyPit(const WierszDeklaracji& d) {
  if (oznaczone(d, "D_Rodzaj1") || !oznaczone(d, "D_Rodzaj2")) return false;
  return oznaczone(d, "D_Nazwa2") || !oznaczone(d, "D_Nazwa1");
}

std::string dataPit(core::Date data, const std::string& opisDaty) {
  if (data == core::Date{}) throw BladDanychXml{"Brak daty: " + opisDaty + "."};
  return dataXml(data);
}

bool opcjaPit(const WierszDeklaracji& d, const std::string& pole) {
  return core::length(core::trim(d.tekst(pole))) == 1;
}

void podmiot1Pit(PlikXml& x, DeklaracjaPit r, const WierszDeklaracji& d) {
  x.otworz("Podmiot1", {{"rola", "Płatnik"}});
  const std::string nip = tylkoCyfry(d.tekst("DawcaNIP"));
  const bool fizyczna = platnikFizycznyPit(d);
  // A payer that is not a natural person is named by its full name: a file without it would be
  // refused by the tax office, so it is refused here, saying where the name is typed.
  if (!fizyczna && core::trim(d.tekst("D_Nazwa1")).empty())
    throw BladDanychXml{"Płatnik niebędący osobą fizyczną (NIP " + core::trim(d.tekst("DawcaNIP")) +
                        ") nie ma pełnej nazwy.\n" + kGdziePelnaNazwaXml};
  if (fizyczna || r == DeklaracjaPit::Pit40) {
    if (fizyczna) dataPit(d.data("P_URODZINY"), "data urodzenia płatnika");
    podmiotXml(x, "", fizyczna, nip,
               PodatnikXml{d.tekst("P_IMIE1"), d.tekst("D_Nazwa2"), d.data("P_URODZINY")},
               PlatnikXml{d.tekst("D_Nazwa1"), d.tekst("DawcaRegon")});
  } else {
    // The shared definitions' elements in a container of the form's own namespace; the PIT-11
    // root does not declare "etd", so each element does.
    const AtrybutyXml a =
        r == DeklaracjaPit::Pit11 ? AtrybutyXml{{"xmlns:etd", przestrzenEtd()}} : AtrybutyXml{};
    x.otworz("OsobaNiefizyczna");
    x.element("etd:NIP", nip, a);
    x.element("etd:PelnaNazwa", d.tekst("D_Nazwa1"), a);
    // The REGON is optional in the block: an empty one is left out, not written blank.
    if (!core::trim(d.tekst("DawcaRegon")).empty())
      x.element("etd:REGON", d.tekst("DawcaRegon"), a);
    x.zamknij("OsobaNiefizyczna");
  }
  x.zamknij("Podmiot1");
}

void podmiot2Pit(PlikXml& x, DeklaracjaPit r, const WierszDeklaracji& d) {
  const bool pit40 = r == DeklaracjaPit::Pit40;
  // The "poz" numbers of the PIT-40 are one lower than those of the PIT-11.
  auto poz = [&](int n, const char* litera = "") {
    return AtrybutyXml{{"poz", "P_" + std::to_string(pit40 ? n - 1 : n) + litera}};
  };
  x.otworz("Podmiot2", {{"rola", "Podatnik"}});
  x.otworz("OsobaFizyczna");
  if (core::trim(d.tekst("PESEL_NIP")) == "N")
    x.element("NIP", tylkoCyfry(d.tekst("BiorcaNIP")));
  else
    x.element("PESEL", tylkoCyfry(d.tekst("BiorcPESEL")));
  x.element("ImiePierwsze", d.tekst("PierwszeIm"));
  x.element("Nazwisko", d.tekst("Nazwisko"));
  x.element("DataUrodzenia", dataPit(d.data("DataUrodze"), "data urodzenia podatnika"));
  if (core::trim(d.tekst("OBOWIAZEK")) == "2") {
    x.element("NrId", d.tekst("Z_NRPODATN"), poz(12));
    x.element("RodzajNrId", core::left(d.tekst("Z_RODZAJNR"), 1), poz(13));
    x.element("KodKrajuWydania", d.tekst("Z_KRAJ_KOD"), poz(14, "A"));
  }
  x.zamknij("OsobaFizyczna");
  x.otworz("AdresZamieszkania", {{"rodzajAdresu", "RAD"}});
  if (pit40) x.otworz("AdresPol");
  x.element("KodKraju", d.tekst("P_Kraj_Pr"), poz(18, "A"));
  x.element("Wojewodztwo", d.tekst("BiorcWojew"));
  x.element("Powiat", d.tekst("BiorPowiat"));
  x.element("Gmina", d.tekst("BiorcGmina"));
  if (!core::trim(d.tekst("BiorcUlica")).empty())
    x.element("Ulica", d.tekst("BiorcUlica"), poz(22));
  x.element("NrDomu", d.tekst("BiorNrDomu"), poz(23));
  if (!core::trim(d.tekst("BiorcLokal")).empty())
    x.element("NrLokalu", d.tekst("BiorcLokal"), poz(24));
  x.element("Miejscowosc", d.tekst("BiorMiejsc"), poz(25));
  x.element("KodPocztowy", d.tekst("BiorKodPoc"), poz(26));
  x.element("Poczta", d.tekst("BiorPoczta"));
  if (pit40) x.zamknij("AdresPol");
  x.zamknij("AdresZamieszkania");
  x.zamknij("Podmiot2");
}

void zakonczeniePit(PlikXml& x) {
  x.element("Pouczenie", kPouczeniePit);
  x.zamknij("Deklaracja");
}

std::string czescNazwyPlikuPit(const std::string& tekst) {
  std::string s = usunZnakiPliku(tekst);
  std::string wynik;
  for (char c : s)
    if (c != '.') wynik += c;
  return wynik;
}

std::string nazwaPlikuPit(DeklaracjaPit r, const WierszDeklaracji& d) {
  auto klucz = [&](const char* pole) { return kluczNazwyPlikuXml(d.tekst(pole)); };
  auto czesc = [&](const char* pole) { return czescNazwyPlikuPit(d.tekst(pole)); };
  switch (r) {
    case DeklaracjaPit::Pit4R:
      return "PIT4R_" + czesc("LpRok") + "_" + czesc("DawcaNIP") + "_" + klucz("D_Nazwa1") +
             klucz("D_Nazwa2") + ".XML";
    case DeklaracjaPit::Pit8AR:
      return "PIT8AR_" + czesc("LpRok") + "_" + czesc("DawcaNIP") + "_" + klucz("D_Nazwa1") +
             klucz("D_Nazwa2") + ".XML";
    case DeklaracjaPit::Pit11:
      return "PIT11_" + rokPit(r, d) + "_" + czesc("BiorcPESEL") + "_" + klucz("Nazwisko") + ".XML";
    case DeklaracjaPit::Pit11Z:
      return "PIT11Z_" + rokPit(r, d) + "_" + czesc("DawcaNIP") + ".XML";
    case DeklaracjaPit::Pit40:
      return "PIT40_" + czesc("LpRok") + "_" + czesc("BiorcPESEL") + "_" + klucz("Nazwisko") +
             ".XML";
  }
  return {};
}

FolderPit folderPlikowPit(const std::string& poleFolderu, const std::string& katalogFirmy) {
  FolderPit f;
  const std::string tekst = core::trim(poleFolderu);
  if (core::length(tekst) >= 4) {
    if (!core::folderExists(tekst)) {
      f.komunikat = "Błędna konfiguracja:  " + tekst;
      return f;
    }
    f.ok = true;
    f.folder = dodajUkosnik(tekst);
    return f;
  }
  f.folder = folderPlikowXml(ostatniaCzesc(katalogFirmy));
  try {
    if (!core::folderExists(f.folder)) core::createFolders(f.folder);
  } catch (const std::exception&) {
    // Reported: the file's message names the folder.
    f.komunikat = "Błędna konfiguracja:  " + f.folder;
    return f;
  }
  f.ok = true;
  return f;
}

std::string pytaniePlikuPit(DeklaracjaPit r) {
  return opis(r).pytanie;
}
