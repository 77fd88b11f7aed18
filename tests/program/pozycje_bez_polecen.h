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
    // "  &Samochód  "
    // "  &Tabela  "
    // "  Po&moc  "
    // "  &ListaPłac  "
    // "  Kartoteki  "
    // "  &UmowyZlecenia  "
    // "  &Z u s  "
    // "  Pracownik  "
    // "  InformacjaDeklaracje  "
    // "  Pracodawca  "
};

// A tool-bar-only button: its component name and the hint it shows.
struct PrzyciskBezPolecenia {
  std::string nazwa;
  std::string podpowiedz;
};

inline const std::vector<PrzyciskBezPolecenia> kPrzyciskiBezPolecenia = {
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
