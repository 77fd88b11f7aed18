#pragma once
// The main window's menu as data: two rows of top menus, each with its items, submenus and
// separators, captions exactly as the window shows them (with their "&" accelerators and
// spacing), Tags and shortcuts. The window builds its menu bars from this; the rights table
// names the same captions and component names.
#include <string>
#include <vector>

struct PozycjaMenu {
  // The component name where the window or the rights need one (top menus, named
  // separators); otherwise empty and the caption names the item.
  std::string nazwa;
  std::string napis;  // caption; empty for a separator
  int tag = 0;
  std::string skrot;  // "Ctrl+R", "Shift+Ctrl+F10", "F1"
  bool separator = false;
  // Hidden as designed (no right shows it).
  bool ukryta = false;
  std::vector<PozycjaMenu> pozycje;

  // What the rights and the command handlers call the element: its name, else its caption.
  const std::string& identyfikator() const { return nazwa.empty() ? napis : nazwa; }
};

// Top menus of the first row ("  KsięgaP&rzychodów  " .. "  Po&moc  ") and of the second row
// ("  &ListaPłac  " .. "  Pracodawca  ").
const std::vector<PozycjaMenu>& menuPierwszyRzad();
const std::vector<PozycjaMenu>& menuDrugiRzad();

// A tool button: its component, the tool bar it sits on, its hint, and the path of the menu
// item whose command it repeats (empty for the tool-bar-only buttons). A separator of a
// group ("ToolButton4") has an empty hint.
struct PrzyciskNarzedzi {
  std::string nazwa;
  std::string pasek;
  std::string podpowiedz;
  std::vector<std::string> polecenie;
  std::string ikona;
};
// The twelve tool bars of the first row (ToolBar1, 4, 5, 3, 6, 9) and the second (ToolBar2,
// 7, 8, 11, 12, 10), each with its buttons and group separators in order.
struct PasekNarzedzi {
  std::string nazwa;
  std::vector<PrzyciskNarzedzi> przyciski;
};
const std::vector<PasekNarzedzi>& paskiPierwszyRzad();
const std::vector<PasekNarzedzi>& paskiDrugiRzad();
