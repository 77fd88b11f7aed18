/*
 * Reads the taxpayer of a declaration from its tables, checks that the needed data is there,
 * writes the taxpayer's XML block and saves the finished file. Failures travel as BladOdczytuXml
 * or BladDanychXml, which zapiszPlikDeklaracji catches around the caller's builder and turns into
 * the user's message. Reading accepts incomplete data, so sprawdzPodmiotXml has to run before
 * podmiotXml writes the block.
 */
#include "kits/podmiot_xml.h"

#include <vector>

#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

std::optional<PodatnikXml> czytajPodatnikaXml(db::Table& t, const std::string& nip) {
  std::optional<PodatnikXml> p;
  const std::string cyfry = tylkoCyfry(nip);
  try {
    t.open();
    for (t.first(); !t.eof(); t.next()) {
      // A NIP without digits matches no row; otherwise it would equal the first row whose P_NIP is
      // blank and bring in that owner.
      if (cyfry.empty() || tylkoCyfry(t.fieldByName("P_NIP").asString()) != cyfry) continue;
      p = PodatnikXml{t.fieldByName("P_IMIE1").asString(), t.fieldByName("P_NAZWIS").asString(),
                      t.fieldByName("P_URODZINY").asDate()};
      break;
    }
    t.close();
  } catch (const std::exception&) {
    // The table is closed on the failure path too, and only its file name goes on to the caller.
    t.close();
    throw BladOdczytuXml{core::fileNameOf(t.path())};
  }
  return p;
}

PlatnikXml czytajPlatnikaXml(db::Table& t) {
  PlatnikXml p;
  try {
    t.open();
    t.first();
    // An empty table is no error: both fields stay empty, which czytajPodmiotXml then fills from
    // the header.
    if (!t.eof()) {
      p.pelnaNazwa = t.fieldByName("NAZWAPELNA").asString();
      p.regon = t.fieldByName("DAWCAREGON").asString();
    }
    t.close();
  } catch (const std::exception&) {
    t.close();
    throw BladOdczytuXml{core::fileNameOf(t.path())};
  }
  return p;
}

PodmiotXml czytajPodmiotXml(bool fizyczna, const std::string& nip, db::Table& bPodatnik,
                            db::Table& bDawca, const PlatnikXml& naglowek) {
  PodmiotXml p;
  p.fizyczna = fizyczna;
  p.nip = nip;
  if (fizyczna) {
    p.podatnik = czytajPodatnikaXml(bPodatnik, nip);
    return p;
  }
  p.platnik = czytajPlatnikaXml(bDawca);
  // Each field falls back on its own, so the name may come from the header while REGON stays from
  // the payer record. A value of blanks counts as empty.
  if (core::trim(p.platnik.pelnaNazwa).empty()) p.platnik.pelnaNazwa = naglowek.pelnaNazwa;
  if (core::trim(p.platnik.regon).empty()) p.platnik.regon = naglowek.regon;
  return p;
}

std::string brakiPodatnikaXml(const std::optional<PodatnikXml>& podatnik) {
  std::vector<std::string> braki;
  if (!podatnik || core::trim(podatnik->imie).empty()) braki.push_back("imienia");
  if (!podatnik || core::trim(podatnik->nazwisko).empty()) braki.push_back("nazwiska");
  // A default-constructed date stands for a missing one, and a missing owner lacks all three
  // values.
  if (!podatnik || podatnik->urodziny == core::Date{}) braki.push_back("daty urodzenia");
  std::string tekst;
  // " ani " goes before the last item and a comma before the others: for two gaps, i = 1 gives i +
  // 1 == 2, hence "imienia ani nazwiska".
  for (std::size_t i = 0; i < braki.size(); ++i)
    tekst += (i == 0 ? "" : i + 1 == braki.size() ? " ani " : ", ") + braki[i];
  return tekst;
}

void sprawdzPodmiotXml(const PodmiotXml& p) {
  if (!p.fizyczna) {
    if (core::trim(p.platnik.pelnaNazwa).empty())
      throw BladDanychXml{"Deklaracja podatnika niebędącego osobą fizyczną (NIP " +
                          core::trim(p.nip) + ") nie ma pełnej nazwy podatnika.\n" +
                          kGdziePelnaNazwaXml};
    return;
  }
  const std::string braki = brakiPodatnikaXml(p.podatnik);
  if (!braki.empty())
    throw BladDanychXml{"Deklaracja podatnika będącego osobą fizyczną (NIP " + core::trim(p.nip) +
                        ") nie ma " + braki + " podatnika.\n" + kGdzieDanePodatnikaXml};
}

void podmiotXml(PlikXml& x, const std::string& prefiks, const PodmiotXml& p) {
  // The NIP is reduced to digits here; the longer overload writes it exactly as given.
  podmiotXml(x, prefiks, p.fizyczna, tylkoCyfry(p.nip), p.podatnik, p.platnik);
}

void podmiotXml(PlikXml& x, const std::string& prefiks, bool fizyczna, const std::string& nip,
                const std::optional<PodatnikXml>& podatnik, const PlatnikXml& platnik) {
  if (fizyczna) {
    x.otworz(prefiks + "OsobaFizyczna");
    x.element(prefiks + "NIP", nip);
    if (podatnik) {
      x.element(prefiks + "ImiePierwsze", podatnik->imie);
      x.element(prefiks + "Nazwisko", podatnik->nazwisko);
      x.element(prefiks + "DataUrodzenia", dataXml(podatnik->urodziny));
    }
    x.zamknij(prefiks + "OsobaFizyczna");
  } else {
    x.otworz(prefiks + "OsobaNiefizyczna");
    x.element(prefiks + "NIP", nip);
    x.element(prefiks + "PelnaNazwa", platnik.pelnaNazwa);
    if (!core::trim(platnik.regon).empty()) x.element(prefiks + "REGON", platnik.regon);
    x.zamknij(prefiks + "OsobaNiefizyczna");
  }
}

WynikPlikuXml zapiszPlikDeklaracji(const std::string& podfolderBiura, const std::string& nazwa,
                                   const std::function<PlikXml()>& tresc,
                                   const std::string& bladPliku, const std::string& deklaracja) {
  WynikPlikuXml w;
  const std::string folder = folderPlikowXml(podfolderBiura);
  try {
    core::createFolders(folder);
  } catch (const std::exception&) {
    w.komunikat = "Błędna konfiguracja:  " + folder;
    return w;
  }
  try {
    // The two error structs do not derive from std::exception, so the last handler would not catch
    // them and they need handlers of their own. The folder and name are joined as they are, so the
    // folder must already end with a separator.
    tresc().zapisz(folder + nazwa);
  } catch (const BladOdczytuXml& b) {
    w.komunikat = bladPliku + "\nBłąd odczytu:  " + b.plik;
    return w;
  } catch (const BladDanychXml& b) {
    w.komunikat = bladPliku + "\n" + b.komunikat;
    return w;
  } catch (const std::exception&) {
    w.komunikat = bladPliku;
    return w;
  }
  w.zapisano = true;
  w.sciezka = folder + nazwa;
  w.komunikat = "DEKLARACJA " + deklaracja + " została zapisana w folderze :\n  " + folder +
                "\npod nazwą :\n  " + nazwa;
  return w;
}

bool ostatniRokWariantu(const std::string& rok, int ostatniRok) {
  const std::string cyfry = tylkoCyfry(rok);
  // Both lengths must be 4, so "2015 r" is refused although it has four digits. With ostatniRok
  // 2015, "2015" passes and "2016" does not. The size test comes first because std::stoi throws on
  // empty text.
  return cyfry.size() == 4 && core::length(core::trim(rok)) == 4 && std::stoi(cyfry) <= ostatniRok;
}
