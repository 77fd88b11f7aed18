#include "zus/dokumenty_zgloszeniowe.h"

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/text.h"

namespace zus {

namespace {

void jesliJest(PlikXml& x, const char* znacznik, const std::string& wartosc) {
  if (!core::trim(wartosc).empty()) x.element(znacznik, wartosc);
}

// The insurance title code: four parts in one nested element p1.
void kodTytulu(PlikXml& x, db::DataSet& o) {
  x.otworz("p1");
  x.element("p1", tekstPrzyciety(o, "KodTytulu1") + tekstPrzyciety(o, "KodTytulu2"));
  x.element("p2", tekstPrzyciety(o, "KodTytulu3"));
  x.element("p3", tekstPrzyciety(o, "KodTytulu4"));
  x.zamknij("p1");
}

void blokTozsamosci(PlikXml& x, db::DataSet& o) {
  x.otworz("IV");
  jesliJest(x, "p1", tekstPrzyciety(o, "DrugieImie"));
  jesliJest(x, "p2", tekstPrzyciety(o, "NazwiskoRo"));
  x.element("p3", tekstPrzyciety(o, "Obywatelst"));
  x.element("p4", tekstPrzyciety(o, "BiorcaPlec"));
  x.zamknij("IV");
}

// An address block: the postal code only with exactly five digits.
void blokAdresu(PlikXml& x, const char* blok, db::DataSet& o, const char* kod, const char* miasto,
                const char* gmina, const char* ulica, const char* dom, const char* lokal,
                const char* telefon) {
  x.otworz(blok);
  const std::string cyfry = tylkoCyfry(tekstPrzyciety(o, kod));
  if (cyfry.size() == 5) x.element("p1", cyfry);
  x.element("p2", tekstPrzyciety(o, miasto));
  x.element("p3", tekstPrzyciety(o, gmina));
  x.element("p4", tekstPrzyciety(o, ulica));
  x.element("p5", tekstPrzyciety(o, dom));
  x.element("p6", tekstPrzyciety(o, lokal));
  x.element("p7", tekstPrzyciety(o, telefon));
  x.zamknij(blok);
}

void adresPierwszy(PlikXml& x, const char* blok, db::DataSet& o) {
  blokAdresu(x, blok, o, "BiorKodPoc", "BiorMiejsc", "BiorcGmina", "BiorcUlica", "BiorNrDomu",
             "BiorcLokal", "BioTelefon");
}

void adresDrugi(PlikXml& x, const char* blok, db::DataSet& o) {
  blokAdresu(x, blok, o, "Bio2KodPoc", "Bio2Miejsc", "Bior2Gmina", "Bior2Ulica", "Bio2NrDomu",
             "Bior2Lokal", "Bi2Telefon");
}

std::string dataDokumentyZgloszeniowe(db::DataSet& o, const char* pole) {
  return dataKedu(o.fieldByName(pole).asDate());
}

}  // namespace

std::optional<RodzajZgloszenia> rodzajZgloszenia(const std::string& parametr) {
  const std::string p = core::trim(parametr);
  if (p == "ZUA") return RodzajZgloszenia::ZUA;
  if (p == "ZZA") return RodzajZgloszenia::ZZA;
  if (p == "ZWUA") return RodzajZgloszenia::ZWUA;
  return std::nullopt;
}

std::string nazwaDokumentu(RodzajZgloszenia r) {
  switch (r) {
    case RodzajZgloszenia::ZUA:
      return "ZUSZUA";
    case RodzajZgloszenia::ZZA:
      return "ZUSZZA";
    case RodzajZgloszenia::ZWUA:
      break;
  }
  return "ZUSZWUA";
}

std::string opisZestawuZgloszen(const std::string& symbol, const std::string& parametr,
                                db::DataSet& osoby, int& zaznaczonych) {
  std::string opis = symbol + "-" + parametr;
  zaznaczonych = 0;
  if (osoby.active()) {
    for (osoby.first(); !osoby.eof(); osoby.next()) {
      if (osoby.fieldByName("ZnakPomoc").asString() != "#") continue;
      ++zaznaczonych;
      if (core::length(core::trim(opis)) < 200) opis += "-" + tekstPrzyciety(osoby, "Nazwisko");
    }
    osoby.first();
  }
  if (zaznaczonych == 0) return "W poprzedniej tabeli nie zaznaczono żadnego pracownika";
  return opis;
}

std::optional<std::string> brakDatyZgloszenia(RodzajZgloszenia r, db::DataSet& o) {
  struct Wymagana {
    const char* pole;
    const char* nazwa;
  };
  std::vector<Wymagana> daty = {{"DataUrodze", "daty urodzenia"}};
  if (r == RodzajZgloszenia::ZUA)
    daty.push_back({"DSpoleczne", "daty powstania obowiązku ubezpieczeń społecznych"});
  if (r != RodzajZgloszenia::ZWUA)
    daty.push_back({"DZdrowotne", "daty powstania obowiązku ubezpieczenia zdrowotnego"});
  for (const Wymagana& d : daty)
    if (o.fieldByName(d.pole).asDate().isEmpty())
      return "Osoba  \"" + tekstPrzyciety(o, "Nazwisko") + " " + tekstPrzyciety(o, "PierwszeIm") +
             "\"  nie ma wpisanej " + d.nazwa +
             "!  Dokument nie może zostać przygotowany.  "
             "Sprawdź ...";
  return std::nullopt;
}

void dopiszDokumentZgloszeniowy(PlikKedu& plik, RodzajZgloszenia r, int numer,
                                const IdentyfikacjaPlatnika& platnik, db::DataSet& o,
                                core::Date podpowiadana, core::Date dzis) {
  PlikXml& x = plik.xml();
  const std::string dokument = nazwaDokumentu(r);
  plik.otworzDokument(dokument, numer);
  x.elementWBloku("I", "p1", "true");
  plik.blokII(platnik);
  x.otworz("III");
  jesliJest(x, "p1", tekstPrzyciety(o, "BiorcPESEL"));
  x.element("p3", tekstPrzyciety(o, "RodzajDoku"));
  x.element("p4", tekstPrzyciety(o, "SeriaNumer"));
  x.element("p5", tekstPrzyciety(o, "Nazwisko"));
  x.element("p6", tekstPrzyciety(o, "PierwszeIm"));
  x.element("p7", dataDokumentyZgloszeniowe(o, "DataUrodze"));
  x.zamknij("III");
  const std::string dzien = dataKedu(podpowiadana);
  switch (r) {
    case RodzajZgloszenia::ZUA:
      blokTozsamosci(x, o);
      x.otworz("V");
      kodTytulu(x, o);
      x.zamknij("V");
      x.otworz("VI");
      x.element("p1", dataDokumentyZgloszeniowe(o, "DSpoleczne"));
      x.element("p2", logicznaDoKedu(tekstPrzyciety(o, "Emerytalne")));
      x.element("p3", logicznaDoKedu(tekstPrzyciety(o, "Rentowe")));
      x.element("p4", logicznaDoKedu(tekstPrzyciety(o, "Chorobowe")));
      x.element("p5", logicznaDoKedu(tekstPrzyciety(o, "Wypadkowe")));
      x.zamknij("VI");
      x.otworz("VII");
      x.element("p1", dataDokumentyZgloszeniowe(o, "DZdrowotne"));
      x.element("p2", tekstPrzyciety(o, "KodKasyNfz"));
      x.zamknij("VII");
      adresPierwszy(x, "XI", o);
      adresDrugi(x, "XII", o);
      x.elementWBloku("XIV", "p1", dzien);
      break;
    case RodzajZgloszenia::ZZA:
      blokTozsamosci(x, o);
      x.otworz("V");
      kodTytulu(x, o);
      x.zamknij("V");
      x.otworz("VI");
      x.element("p1", dataDokumentyZgloszeniowe(o, "DZdrowotne"));
      x.element("p2", tekstPrzyciety(o, "KodKasyNfz"));
      x.zamknij("VI");
      adresPierwszy(x, "VIII", o);
      adresDrugi(x, "IX", o);
      x.elementWBloku("XI", "p1", dzien);
      break;
    case RodzajZgloszenia::ZWUA: {
      const core::Date koniec = o.fieldByName("Zwolnienie").asDate();
      const std::string powod = tekstPrzyciety(o, "KodWyrejes");
      x.otworz("IV");
      kodTytulu(x, o);
      x.element("p2", dataKedu(koniec.isEmpty() ? dzis : koniec.addDays(1)));
      x.element("p3", core::length(powod) == 3 ? powod : "100");
      x.zamknij("IV");
      x.elementWBloku("V", "p1", dzien);
      break;
    }
  }
  plik.zamknijDokument(dokument);
}

}  // namespace zus
