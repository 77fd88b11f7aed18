// Every form of the shell registered with the screenshot tool: the shared test
// Screenshots.WriteRegistered renders them (scripts/screenshots keeps the PNGs).
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

#include "app/aMKsiega.h"
#include "app/aOProgramie.h"
#include "app/dV_wVat7.h"
#include "app/hO_Haslo.h"
#include "app/hO_Opera.h"
#include "app/hasla.h"
#include "app/polecenia_powloki.h"
#include "app/xD_sData.h"
#include "app/xK_sKale.h"
#include "app/xM_hOkr.h"
#include "app/xM_sMies.h"
#include "app/xN_oNume.h"
#include "app/xO_sOpen.h"
#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/okno_glowne.h"
#include "fixtures/temp_folder.h"
#include "platform/core/date.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"

namespace zrzuty_test {

namespace {

// A program folder holding a single company open at March 2014, the data modules and the
// main window on a work area of the given size, with operator 16 logged in when asked.
struct Program {
  // The order of the steps matters. The program folder is set and the company's configuration
  // written into it before TMKsiega is constructed, and the data modules exist before
  // stanZmieniony() and the login run. The work area is set ahead of the window, so the window is
  // built with the requested size already in force.
  Program(QSize ekran, bool zalogowany) {
    ustawLiczbeIteracjiHasla(2);
    ui::setWorkArea(QRect(QPoint(0, 0), ekran));
    katalog = dodajUkosnik(folder.path());
    ustawKatalogProgramu(katalog);
    fixtures::utworzKonfigFirmy(katalog, "2014", "03");
    okno = std::make_unique<TMKsiega>();
    podlaczPoleceniaPowloki(*okno);
    utworzModulyDanych();
    okno->nazwaFirmy = {"Przedsiębiorstwo Handlowo-Usługowe", "\"ALFA\" s.c.", "ul. Długa 5 m. 12",
                        "00-950 Warszawa"};
    okno->stanZmieniony();
    // The login comes last, on a window that already has its company name and data modules.
    // Without it the window stays as it is before an operator logs in, which is the state the
    // TMKsiega_logowanie shot shows.
    if (zalogowany) fixtures::zaloguj(*okno, "16");
  }
  // The window goes first, while the data modules still exist, and the work area override is
  // lifted at the end so that the next shot does not inherit it. The remaining members are
  // destroyed after this body, in reverse order of declaration.
  ~Program() {
    okno.reset();
    zwolnijModulyDanych();
    ui::clearWorkArea();
  }
  // Declared first and so destroyed last: the temporary folder outlives the window, the password
  // store and the form built over it.
  fixtures::TempFolder folder{"tolmar-zrzut"};
  std::string katalog;
  std::unique_ptr<TMKsiega> okno;
  // Must stay above formularz. The operator and password forms are constructed from *magazyn, and
  // reverse destruction order removes the form before the store it was given.
  std::unique_ptr<MagazynHasel> magazyn;
  std::unique_ptr<QWidget> formularz;
};

// The returned pointer shares ownership of the whole Program but points at its window. The
// renderer sees a plain widget, and dropping the last copy runs ~Program, which deletes the
// window; the pointer never deletes the widget itself.
std::shared_ptr<QWidget> oknoGlowne(QSize ekran, bool zalogowany) {
  auto p = std::make_shared<Program>(ekran, zalogowany);
  return std::shared_ptr<QWidget>(p, p->okno.get());
}

// A form of the shell shown over the main window's program, so its tables and state exist.
template <class F>
std::shared_ptr<QWidget> wProgramie(const std::function<std::unique_ptr<F>(Program&)>& utworz) {
  // The program is complete, with operator 16 logged in, before utworz runs, so the callback may
  // open tables or fill p.magazyn. F has to be named at the call, because it cannot be deduced
  // from a lambda passed as std::function.
  auto p = std::make_shared<Program>(QSize(1280, 1024), true);
  // The form is handed to the program before the aliasing pointer is made, so both live exactly as
  // long as the returned pointer.
  p->formularz = utworz(*p);
  return std::shared_ptr<QWidget>(p, p->formularz.get());
}

// For forms shown without a Program: no folder, data modules or main window is set up here. F
// needs a default constructor, and an omitted przygotuj is an empty std::function, which the test
// below skips.
template <class F>
std::shared_ptr<QWidget> sam(const std::function<void(F&)>& przygotuj = {}) {
  auto f = std::make_shared<F>();
  if (przygotuj) przygotuj(*f);
  return f;
}

// These are namespace-scope objects, constructed during static initialisation. The widgets are
// therefore made inside lambdas and not here, since a QWidget needs a QApplication to exist first.
// An entry holds the shot's name, the lambda that builds the widget and a size.
const ui::ScreenshotRegistrar rejestracje[] = {
    ui::ScreenshotRegistrar{{"TMKsiega_logowanie",
                             [] {
                               return oknoGlowne({1280, 1024}, false);
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TMKsiega",
                             [] {
                               return oknoGlowne({1280, 1024}, true);
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TMKsiega_1024x768",
                             [] {
                               // The same logged-in window as above on a smaller work area, to
                               // show how its layout copes with 1024 x 768.
                               return oknoGlowne({1024, 768}, true);
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TOknoEdycjiOperator",
                             [] {
                               return wProgramie<TOknoEdycjiOperator>([](Program& p) {
                                 // Kept in the Program and not in a local variable: the form is
                                 // given a reference to the store and is still in use after this
                                 // lambda returns.
                                 p.magazyn = std::make_unique<MagazynHasel>(p.katalog);
                                 // The rights show from the open table, as once shown.
                                 BazyKsiega->bOperator.open();
                                 return std::make_unique<TOknoEdycjiOperator>(*p.magazyn);
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TOknoEdycjiHaslo",
                             [] {
                               return wProgramie<TOknoEdycjiHaslo>([](Program& p) {
                                 p.magazyn = std::make_unique<MagazynHasel>(p.katalog);
                                 return std::make_unique<TOknoEdycjiHaslo>(*p.magazyn);
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TBrWyborMiesiaca_haslo",
                             [] {
                               return wProgramie<TBrWyborMiesiaca>([](Program&) {
                                 auto f = std::make_unique<TBrWyborMiesiaca>();
                                 // Rows count from 0, so this selects the second entry. The
                                 // password label and edit are then shown directly, without going
                                 // through the form's own handling of a protected month.
                                 f->ListBox1->setCurrentRow(1);
                                 f->LabelHasla->show();
                                 f->Edit1->show();
                                 f->Edit1->setText("abc");
                                 return f;
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TBrHasloOkresu",
                             [] {
                               return wProgramie<TBrHasloOkresu>([](Program&) {
                                 auto f = std::make_unique<TBrHasloOkresu>("MARZEC 2014");
                                 f->Edit1->setText("abc");
                                 return f;
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TSzukaj_Kalendarz",
                             [] {
                               return sam<TSzukaj_Kalendarz>([](TSzukaj_Kalendarz& f) {
                                 f.ustawDate(core::Date::fromYmd(2014, 3, 5));
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TSzukaj_ZakresDaty",
                             [] {
                               return sam<TSzukaj_ZakresDaty>([](TSzukaj_ZakresDaty& f) {
                                 // The range is deliberately reversed: it starts on 10 May 2016
                                 // and ends on 1 May. Both dates are in place before the confirm
                                 // click, so the shot shows the form after it has dealt with an
                                 // end earlier than the start.
                                 f.ustawDateOd(core::Date::fromYmd(2016, 5, 10));
                                 f.ustawDateDo(core::Date::fromYmd(2016, 5, 1));
                                 f.KlawZatwierdzClick();
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TWybierzDeklaracje_Vat7_Pit4",
                             [] {
                               // Built by hand because sam() can only default-construct a form and
                               // this one is given an argument.
                               return std::shared_ptr<QWidget>(
                                   std::make_shared<TWybierzDeklaracje_Vat7_Pit4>("M"));
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TSzukaj_DyskNaped", [] { return sam<TSzukaj_DyskNaped>(); }, {}}},
    ui::ScreenshotRegistrar{{"TSprawdzNumery",
                             [] {
                               return sam<TSprawdzNumery>([](TSprawdzNumery& f) {
                                 // The index ties the two halves together: sprawdz(i) follows the
                                 // text put into edycje[i]. The texts go in before the checks, so
                                 // the shot shows three checked fields, the last holding a number
                                 // of only five digits.
                                 f.edycje[0]->setText("44051401359");
                                 f.edycje[1]->setText("123-456-32-18");
                                 f.edycje[2]->setText("12345");
                                 f.sprawdz(0);
                                 f.sprawdz(1);
                                 f.sprawdz(2);
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TOProgramie", [] { return sam<TOProgramie>(); }, {}}},
    ui::ScreenshotRegistrar{{"TStartEkran", [] { return sam<TStartEkran>(); }, {520, 241}}},
};

}  // namespace

}  // namespace zrzuty_test
