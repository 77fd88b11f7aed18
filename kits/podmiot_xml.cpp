#include "kits/podmiot_xml.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

std::optional<PodatnikXml> czytajPodatnikaXml(db::Table& t, const std::string& nip) {
  std::optional<PodatnikXml> p;
  try {
    t.open();
    for (t.first(); !t.eof(); t.next()) {
      if (t.fieldByName("P_NIP").asString() != core::trimRight(nip)) continue;
      p = PodatnikXml{t.fieldByName("P_IMIE1").asString(), t.fieldByName("P_NAZWIS").asString(),
                      t.fieldByName("P_URODZINY").asDate()};
      break;
    }
    t.close();
  } catch (const std::exception&) {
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
    x.element(prefiks + "REGON", platnik.regon);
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
