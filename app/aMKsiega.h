#pragma once
// TMKsiega, the main window and the holder of the application state: two rows of menus and
// tool bars, the status bar, the company and product panels, the login group and the
// progress group. Every command starts here; each checks the logged-in operator's rights
// before it runs.
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/menu_glowne.h"
#include "data/stan.h"
#include "platform/forms/main_window_parts.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QFrame;
class QToolBar;
class QToolButton;

class TMKsiega : public QMainWindow, public StanProgramu {
  Q_OBJECT

 public:
  explicit TMKsiega(QWidget* parent = nullptr);
  ~TMKsiega() override;

  using Sciezka = std::vector<std::string>;
  using Obsluga = std::function<void(int tag)>;

  // The menu item at a path: the top menu's component name, the submenus' captions, the
  // item's caption (a separator by its name). nullptr when there is none.
  ui::MenuItem* pozycja(const Sciezka& sciezka) const;
  QMenu* menu(const std::string& nazwa) const;
  ui::ToolButton* przycisk(const std::string& nazwa) const;
  QAction* separatorPaska(const std::string& nazwa) const;
  QWidget* rzadPaskow(int rzad) const;  // 1: ToolBar13, 2: ToolBar14
  QMenuBar* pasekMenu(int rzad) const;

  // Gives a menu item its command; an item without one stays disabled. A path that names no
  // item of the menu throws std::invalid_argument, so a misspelt caption fails at start-up.
  void ustawPolecenie(const Sciezka& sciezka, Obsluga obsluga);
  // A tool-bar-only button's command; an unknown button throws std::invalid_argument.
  void ustawPoleceniePrzycisku(const std::string& nazwa, Obsluga obsluga);
  // Whether the item, or the tool-bar-only button, was given a command.
  bool maPolecenie(const Sciezka& sciezka) const;
  bool przyciskMaPolecenie(const std::string& nazwa) const;
  // The tool bar's action of a button: it, not the button, is shown and hidden.
  QAction* akcjaPrzycisku(const std::string& nazwa) const;
  // Runs the item's command as a click would: nothing when a right refuses it.
  void wykonaj(const Sciezka& sciezka);
  void kliknij(const std::string& przycisk);
  // Whether the operator's rights let the element run.
  bool dozwolone(const Sciezka& sciezka) const;

  // Shows or hides the progress group (frame, text and bar together).
  void czyWidocznyProgressBar(bool widoczny);
  ui::ProgressGroup* ProgressBar0 = nullptr;

  // Applies an operator's 21 rights to the menus and tool buttons.
  void ustawUprawnieniaOperatora(const std::string& uprawnienia);

  // The login group.
  QLineEdit* Edit1 = nullptr;      // operator number
  QLineEdit* Edit2 = nullptr;      // password
  QToolButton* BitBtn1 = nullptr;  // working period
  QToolButton* BitBtn2 = nullptr;  // company choice (office layout)
  bool grupaLogowaniaWidoczna() const;
  // Keys of the login fields (Enter, Esc) and leaving them, as the window's events call them.
  void Edit1KeyPress(int klawisz);
  bool Edit1Exit();
  void Edit2KeyPress(int klawisz);
  bool Edit2Exit();
  void MZmianaOperatoraClick();

  ui::StatusPanels* PasekStanu = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;

  // Fits the window and its panels to the work area.
  void dopasujDoEkranu();
  // Widens the tool bars to the buttons they show, within the window's width.
  void dopasujPaski();
  // The state changed (company, period, operator): the labels and panels follow.
  void stanZmieniony() override;
  // The working period's caption in status panel 0.
  void pokazOkres();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  void showEvent(QShowEvent* zdarzenie) override;
  void moveEvent(QMoveEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;

 private:
  // The button the login hands the focus to (company choice or period), when it takes it.
  QWidget* przyciskPoLogowaniu() const;
  void zbudujMenu();
  void dodajPozycje(QMenu* menu, const PozycjaMenu& p, Sciezka sciezka);
  void zbudujPaski();
  void zbudujPanele();
  void ustawWidocznosc(const std::map<std::string, bool>& widocznosc);
  // Disables what would do nothing for this operator or state: the period button without
  // right 3, the operator configuration for anyone but operator 16, submenus of disabled items.
  void ustawDostepnosc();
  // Places the window's frame inside the work area (the title bar included).
  void dopasujRamke();
  void pokazGrupeLogowania(bool pokaz);
  void rozmiescPanele();
  static std::string klucz(const Sciezka& sciezka);

  QMenuBar* rzad1_ = nullptr;
  QMenuBar* rzad2_ = nullptr;
  QWidget* ToolBar13 = nullptr;
  QWidget* ToolBar14 = nullptr;
  std::vector<QToolBar*> paski1_, paski2_;
  QFrame* PanelWyplnieniaMKsiega = nullptr;
  QFrame* p2 = nullptr;
  QFrame* P3 = nullptr;
  QFrame* p1 = nullptr;
  QFrame* P4 = nullptr;
  QFrame* Panel1 = nullptr;
  QFrame* Bevel2 = nullptr;
  QWidget* ToolBar15 = nullptr;
  std::vector<QWidget*> grupaLogowania_;

  std::map<std::string, ui::MenuItem*> pozycje_;
  std::map<std::string, QMenu*> menu_;
  std::map<std::string, std::vector<std::string>> elementyPozycji_;  // key -> path
  std::map<const QAction*, std::string> kluczeAkcji_;                // item -> key
  std::map<std::string, Obsluga> polecenia_;
  std::map<std::string, ui::ToolButton*> przyciski_;
  std::map<std::string, QAction*> akcjePrzyciskow_;
  bool ramkaDopasowana_ = false;
  std::map<std::string, QAction*> separatoryPaskow_;
  std::map<std::string, Sciezka> poleceniaPrzyciskow_;
  std::map<std::string, Obsluga> wlasnePoleceniaPrzyciskow_;
  bool przejecieHaselWykonane_ = false;
  bool wOpuszczaniu_ = false;
  int operatorWLogowaniu_ = 0;
  // A client firm open when the operator change began, open again after the next login.
  bool firmaPrzedZmiana_ = false;
};

// The main window while it exists (nullptr otherwise).
TMKsiega* oknoGlowne();
