#include "data/tworzenie_place.h"

#include <initializer_list>
#include <stdexcept>

#include "data/katalog.h"

namespace {

// A creator without a file name builds the file its component names (the entry's own name
// when the component has none yet).
void utworz(db::Table& komponent, const char* nazwa, bool zDanymi = true) {
  utworzTabele(komponent, opisTabeli(nazwa), zDanymi);
}

// A creator with a file name points its component at it and leaves it there.
void utworzPlik(db::Table& komponent, const char* nazwa, const std::string& plik) {
  utworzTabele(komponent, opisTabeli(nazwa), plik, false);
}

}  // namespace

void utworzRyczalt(db::Table& bRyczalt) {
  utworz(bRyczalt, "RYCZALT");
}
void utworzPojazdy(db::Table& bPojazd) {
  utworz(bPojazd, "POJAZD");
}
void utworzTrasy(db::Table& bTrasa) {
  utworz(bTrasa, "TRASA");
}
void utworzCele(db::Table& bCele) {
  utworz(bCele, "CELE");
}
void utworzPrzejazdy(db::Table& bAutoPrzejazdy, const std::string& nazwa) {
  utworzPlik(bAutoPrzejazdy, "PRZEJAZDY", nazwa);
}
void utworzKosztyAuta(db::Table& bAutoKoszty, const std::string& nazwa) {
  utworzPlik(bAutoKoszty, "KOSZTYAUTA", nazwa);
}
void utworzKartotekeKst(db::Table& bSrTrKartoteka) {
  utworz(bSrTrKartoteka, "SRTRKART");
}
void utworzEwidencjeSrodkow(db::Table& bSrTrEwidencja) {
  utworz(bSrTrEwidencja, "SRTREWID");
}
void utworzAmortyzacje(db::Table& bSrTrAmortyzacja) {
  utworz(bSrTrAmortyzacja, "SRTRAMOR");
}
void utworzLokalizacje(db::Table& bSrTrLokalizacja) {
  utworz(bSrTrLokalizacja, "SRTRLOKA");
}
void utworzUzytkownikow(db::Table& bSrTrUzytkownik) {
  utworz(bSrTrUzytkownik, "SRTRUZYT");
}

// A dictionary whose rows fail half-way is removed and the error goes to the caller, so the
// next opening builds it again instead of keeping a partial list.
void utworzZusKod01(db::Table& bZusKod01) {
  utworz(bZusKod01, "ZUSKOD01");
}
void utworzZusKod02(db::Table& bZusKod02) {
  utworz(bZusKod02, "ZUSKOD02");
}
void utworzZusKod03(db::Table& bZusKod03) {
  utworz(bZusKod03, "ZUSKOD03");
}
void utworzZusKod04(db::Table& bZusKod04) {
  utworz(bZusKod04, "ZUSKOD04");
}
void utworzZusKod05(db::Table& bZusKod05) {
  utworz(bZusKod05, "ZUSKOD05");
}
void utworzZusKod06(db::Table& bZusKod06) {
  utworz(bZusKod06, "ZUSKOD06");
}

void utworzDawce(db::Table& bDawca, bool zDomyslnymi) {
  // The folders of the health-fund statement file and of the files for the ZUS payer program
  // default to the folder the table is made in (a folder of this machine, not a drive letter).
  OpisTabeli opis = opisTabeli("LPDAWCA");
  for (WierszStartowy& wiersz : opis.wiersze)
    for (const char* pole : {"SciezkaNFZ", "SciezkaPP"}) wiersz.emplace_back(pole, bDawca.folder());
  utworzTabele(bDawca, opis, zDomyslnymi);
}
void utworzBiorcow(db::Table& bBiorca) {
  utworz(bBiorca, "LPBIORCA");
}

void utworzListePlac(db::Table& bListaPlac, const std::string& nazwa) {
  // Only the exact upper-case names are work tables; "lp_pomoc.dbf" is a plain row table.
  const char* uklad = "LPMC";
  if (nazwa == "LP_POMOC.DBF")
    uklad = "LP_POMOC";
  else if (nazwa == "NAZWISKO.DBF")
    uklad = "NAZWISKO";
  else if (nazwa == "LP_NFZ.DBF")
    uklad = "LP_NFZ";
  utworzPlik(bListaPlac, uklad, nazwa);
}
void utworzKomorki(db::Table& bKomorka) {
  utworz(bKomorka, "LPKOMORG");
}
void utworzStanowiska(db::Table& bStanowisko) {
  utworz(bStanowisko, "LPSTANOW");
}
void utworzZlecenia(db::Table& bZlecenie) {
  utworz(bZlecenie, "LPZLECEN");
}
void utworzInneFirmy(db::Table& bInneFirmy, const std::string& nazwa) {
  utworzPlik(bInneFirmy, "LPIN", nazwa);
}

void utworzKodyUrlopow(db::Table& bUrlopKod) {
  utworz(bUrlopKod, "URLOPKOD");
}
void utworzPlaceMinimalne(db::Table& bMinimalna, bool zDomyslnymi) {
  utworz(bMinimalna, "LPMINIMA", zDomyslnymi);
}
void utworzKodyGmin(db::Table& bGminaKod) {
  utworz(bGminaKod, "GMINAKOD");
}
void utworzKodyZasilkow(db::Table& bZasilkiKod) {
  utworz(bZasilkiKod, "ZASILKOD");
}
void utworzUrlopy(db::Table& bUrlopy) {
  utworz(bUrlopy, "LPURLOPY");
}
void utworzZasilki(db::Table& bZasilki) {
  utworz(bZasilki, "LPZASILK");
}
void utworzSwiadectwa(db::Table& bSwiadectwo) {
  utworz(bSwiadectwo, "LPSWIADE");
}
void utworzInformacje(db::Table& bInformacja, bool zPustymRekordem) {
  utworz(bInformacja, "LPINFORM", zPustymRekordem);
}
void utworzKartyCzasuPracy(db::Table& bCzasPracy, const std::string& nazwa) {
  utworzPlik(bCzasPracy, "CZAS", nazwa);
}
void utworzSzkolenia(db::Table& bSzkolenia) {
  utworz(bSzkolenia, "LPSZKOLE");
}
void utworzKodySzkolen(db::Table& bSzkoleniaKody) {
  utworz(bSzkoleniaKody, "KODSZKOL");
}

void utworzDekPit4(db::Table& bDekPit4) {
  utworz(bDekPit4, "DEKPIT4");
}
void utworzDekPit11(db::Table& bDekPit11) {
  utworz(bDekPit11, "DEKPIT11");
}

void utworzUmowy(db::Table& bUmowy, const std::string& nazwa) {
  utworzPlik(bUmowy, "UMMC", nazwa);
}
void utworzKodyTresci(db::Table& bKodTresc) {
  utworz(bKodTresc, "KODTRESC");
}
void utworzUmowyKilkaLat(db::Table& bKilkaLat) {
  utworz(bKilkaLat, "UM_KILKA");
}

namespace {

// The template of a kind from the family the creator handles (`numery`, by template number).
void utworzWzor(db::Table& bUPomoc, const std::string& rodzaj, std::initializer_list<int> numery,
                const char* creator) {
  const int numer = numerWzoruUmowy(rodzaj);
  bool znany = false;
  for (int n : numery) znany = znany || n == numer;
  if (!znany) throw std::invalid_argument(std::string(creator) + ": no template kind " + rodzaj);
  const std::string nazwa = "UMZLEC" + std::to_string(numer);
  const OpisTabeli& opis = opisTabeli(nazwa);
  utworzTabele(bUPomoc, opis, opis.plik, true);
}

}  // namespace

void utworzWzorUmowyZRachunkiem(db::Table& bUPomoc, const std::string& rodzaj) {
  utworzWzor(bUPomoc, rodzaj, {1, 2, 3, 4, 13, 16, 19}, "utworzWzorUmowyZRachunkiem");
}
void utworzWzorUmowy(db::Table& bUPomoc, const std::string& rodzaj) {
  utworzWzor(bUPomoc, rodzaj, {5, 7, 9, 11, 14, 17, 20}, "utworzWzorUmowy");
}
void utworzWzorRachunku(db::Table& bUPomoc, const std::string& rodzaj) {
  utworzWzor(bUPomoc, rodzaj, {6, 8, 10, 12, 15, 18, 21}, "utworzWzorRachunku");
}
