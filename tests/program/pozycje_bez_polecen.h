#pragma once
// What the menu walk does not run, item by item: the menu items and tool-bar-only buttons that
// have no command yet, and the items with a command that the walk's session (the administrator,
// operator 16, in a single firm's installation, not the accounting office's) finds disabled or
// hidden on purpose, each with why. MenuWszystkieTest.ListaPozycjiBezPolecenJestDokladna
// checks the lists exactly: an item listed here that has a command, an item without one that
// is not listed, or a caption the menu no longer has, fails. Whoever binds an item removes its
// line; when every item is bound the first two lists are empty.
#include <string>
#include <vector>

namespace menu_test {

// A menu item: its top menu's component name, the captions of its submenus, its own caption,
// spelt as the window shows them.
using Sciezka = std::vector<std::string>;

inline const std::vector<Sciezka> kPozycjeBezPolecenia = {
    // "  KsięgaP&rzychodów  "
    // "  &Wydruki  "
    {"MWydruk", "PIT-5 ,  PIT-5L   Deklaracja na podatek dochodowy "},
    // "  &Samochód  "
    // "  &Tabela  "
    // "  Po&moc  "
    // "  &ListaPłac  "
    {"mPlace", "Wydruk podstawowej listy płac za bieżący miesiąc",
     "podsumowanie  zus  wg komórek organizacyjnych"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc", "dla wszystkich pracowników"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc", "dla komórki organizacyjnej"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc", "dla pojedynczego pracownika"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc",
     "dla wszystkich pracowników wg daty wypłaty"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc",
     "dla wszystkich pracowników z adresem"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc",
     "dla komórki organizacyjnej z adresem"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc",
     "dla pojedynczego pracownika z adresem"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc",
     "dla wszystkich pracowników w postaci pliku graficznego"},
    {"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc",
     "dla komórki organizacyjnej  w postaci pliku graficznego"},
    {"mPlace", "Wydruk pasków z listy dodatkowej za bieżący m-c ", "wszystkie listy"},
    {"mPlace", "Wydruk pasków z listy dodatkowej za bieżący m-c ", "pojedyncza lista"},
    {"mPlace", "Wydruk pasków z listy dodatkowej za bieżący m-c ", "wszystkie listy z adresem"},
    {"mPlace", "Wydruk pasków z listy dodatkowej za bieżący m-c ", "pojedyncza lista z adresem"},
    {"mPlace", "Wydruk pasków z listy dodatkowej za bieżący m-c ",
     "wszystkie listy w postaci pliku graficznego"},
    {"mPlace", "Wydruk pasków z listy dodatkowej za bieżący m-c ",
     "pojedyncza lista w postaci pliku graficznego"},
    {"mPlace", "Wydruk pasków z listy specjalnej za bieżący m-c ", "wszystkie listy"},
    {"mPlace", "Wydruk pasków z listy specjalnej za bieżący m-c ", "pojedyncza lista"},
    {"mPlace", "Wydruk pasków z listy specjalnej za bieżący m-c ", "wszystkie listy z adresem"},
    {"mPlace", "Wydruk pasków z listy specjalnej za bieżący m-c ", "pojedyncza lista z adresem"},
    {"mPlace", "Wydruk pasków z listy specjalnej za bieżący m-c ",
     "wszystkie listy w postaci pliku graficznego"},
    {"mPlace", "Wydruk pasków z listy specjalnej za bieżący m-c ",
     "pojedyncza lista w postaci pliku graficznego"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "dla wszystkich pracowników ( listy, umowy )"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "dla pracowników  ( wszystkie listy płac )"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "dla pracowników  ( wszystkie umowy )"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "dla  komórki  organizacyjnej  ( wszystkie listy płac )"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "dla  komórki  organizacyjnej  ( wszystkie umowy )"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "podsumowanie ( listy, umowy ) wg komórek organizacyjnych"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca", "podstawowa lista płac"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "podstawowa lista płac wg daty wypłaty"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "pojedyncza dodatkowa lista płac"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "pojedyncza specjalna lista płac"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "dla wszystkich ( listy, umowy ) w postaci pliku graficznego"},
    {"mPlace", "Wydruk składek Zus z podziałem: pracownik, pracodawca",
     "zrzut do arkusza Excel dla wszystkich pracowników ( listy, umowy )"},
    {"mPlace", "Zestawienie obniżonych składek Nfz na ubezp.zdrowotne", "dokument pisemny"},
    {"mPlace", "Zestawienie obniżonych składek Nfz na ubezp.zdrowotne", "plik elektroniczny"},
    {"mPlace", "PIT-&8AR   Deklaracja roczna o zryczałtowanym podatku "},
    {"mPlace", "Wpisz dekret  z listy płac  do  \" Podatkowej księgi \""},
    // "  Kartoteki  "
    {"mKartoteki", "Kartoteka urlopów oraz innych przerw w pracy"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy",
     "wydruk kartoteki  ( wszystkie urlopy )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy", "wydruk  ( urlop wypoczynkowy )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy", "wydruk  ( urlop bezpłatny )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy", "wydruk  ( urlop na żądanie )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy",
     "wydruk  ( urlop okolicznościowy )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy",
     "zrzut do arkusza Excel  ( wszystkie urlopy )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy",
     "zrzut do arkusza Excel  ( urlop wypoczynkowy )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy",
     "zrzut do arkusza Excel  ( urlop bezpłatny )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy",
     "zrzut do arkusza Excel  ( urlop na żądanie )"},
    {"mKartoteki", "Wydruki z kartoteki urlopów, przerw w pracy",
     "zrzut do arkusza Excel  ( urlop okolicznościowy )"},
    {"mKartoteki", "Zbiorcza informacja o wykorzystaniu urlopów", "wydruk urlopów"},
    {"mKartoteki", "Zbiorcza informacja o wykorzystaniu urlopów", "zrzut do arkusza Excel"},
    // "  &UmowyZlecenia  "
    {"mUmowy", "Wystawianie umów zlecenia na podstawie listy zleceniobiorców"},
    {"mUmowy", "Wystawianie umów, ... na okresy dłuższe niż rok podatkowy"},
    {"mUmowy", "Wydruk pasków RMUA z rachunków do umów za bieżący miesiąc", "wszystkie umowy"},
    {"mUmowy", "Wydruk pasków RMUA z rachunków do umów za bieżący miesiąc",
     "wszystkie umowy z adresem"},
    {"mUmowy", "Wydruk pasków RMUA z rachunków do umów za bieżący miesiąc",
     "wszystkie umowy w postaci pliku graficznego"},
    {"mUmowy", "Wpisz umowy zlecenia, o dzieło, ...  do  \" Podatkowej księgi \""},
    // "  &Z u s  "
    {"mProgramPlatnika", "Transmisja dokumentów rozliczeniowych"},
    // "  Pracownik  "
    // "  InformacjaDeklaracje  "
    {"mInformacjaDeklaracje",
     "PIT-11  Informacja o dochodach,   PIT-40  roczne obliczenie podatku"},
    {"mInformacjaDeklaracje", "Zestawienie  wystawionych  PIT-11,  PIT-40  w przeglądanym roku"},
    {"mInformacjaDeklaracje", "PIT-4,  PIT-4R  Deklaracja na zaliczkę na podatek dochodowy "},
    {"mInformacjaDeklaracje", "Konfiguracja wydruku deklaracji  PIT-11,  PIT-40 ,  PIT-4R"},
    // "  Pracodawca  "
    {"mPracodawca", "Sortowanie list płac wg miesięca utworzenia, nazwiska"},
};

// A tool-bar-only button: its component name and the hint it shows.
struct PrzyciskBezPolecenia {
  std::string nazwa;
  std::string podpowiedz;
};

inline const std::vector<PrzyciskBezPolecenia> kPrzyciskiBezPolecenia = {
    {"SpeedButton18", " Wydruk zestawienia składek na ZUS dla wszystkich pracowników "},
};

// An item with a command that the walk's session cannot run, and why.
struct PozycjaWylaczona {
  Sciezka sciezka;
  std::string powod;
};

inline const std::vector<PozycjaWylaczona> kPozycjeWylaczone = {
    {{"MOperacje", "Wybór firmy do rejestracji dokumentów"},
     "tylko w biurze rachunkowym: wybór firmy klienta biura; poza biurem ukryta"},
    {{"Pomoc1", "Narzędzia"},
     "ukryta z założenia, wywoływana skrótem Shift+Ctrl+F10: narzędzia administratora "
     "(operator 16), sprawdzone w testach płac"},
};

}  // namespace menu_test
