// The payroll list forms for the screenshot tool, each over a small sample company with a
// month's basic list. With TOLMAR_SCREENSHOTS set to a folder, Screenshots.Place writes their
// PNGs there.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <cstdlib>
#include <memory>

#include "data/stan.h"
#include "firma_plac.h"
#include "payroll/lD_dList.h"
#include "payroll/lL_dLisa.h"
#include "payroll/lL_dList.h"
#include "payroll/lL_wDoda.h"
#include "payroll/pK_Platn.h"
#include "payroll/pK_Sklad.h"
#include "payroll/pL_Oblic.h"
#include "payroll/pL_dKryt.h"
#include "payroll/pL_eDoda.h"
#include "payroll/pL_eList.h"
#include "payroll/pL_gDoda.h"
#include "payroll/pL_gList.h"
#include "payroll/pL_pKryt.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace place_test::zrzuty_test {
namespace {

// The sample company with two persons on May's list, the payroll table open on it.
struct Probka {
  // Declared before the form, so by C++ member order it is destroyed after it; the company still
  // exists while the destructor body drops the form and closes the tables.
  std::shared_ptr<FirmaPlac> firma = std::make_shared<FirmaPlac>();
  std::shared_ptr<QWidget> formularz;
  // Order matters: the persons go in first, then UtworzNowaListePlac makes the May list, and only
  // then is the payroll table opened for a form to show. Both tables stay open until the
  // destructor.
  Probka() {
    firma->dodajPracownika(1, "Kowalski", "3000");
    firma->dodajPracownika(2, "Nowakowska-Wiśniewska", "4250,50", [](db::Table& t) {
      t.fieldByName("PierwszeIm").setAsString("Agnieszka");
      t.fieldByName("Lista005M4").setAsCurrency(core::Currency::fromUnits(300));
      t.fieldByName("BiorKonto3").setAsString("X");
    });
    ParametryListy p;
    p.D1 = core::Date::fromYmd(2015, 5, 1);
    p.D2 = core::Date::fromYmd(2015, 5, 31);
    p.W = p.D2;
    p.T = core::Date::fromYmd(2015, 6, 22);
    UtworzNowaListePlac(tabeleListyPlac(), p);
    // Only the first element spells out std::pair; the braced second one takes its type from it.
    // Each pass adds one row to the company's table.
    for (auto [kod, nazwa] : {std::pair{"ADM", "Administracja"}, {"PRD", "Produkcja"}})
      firma->dodaj("LPKOMORG.dBF", [&](db::Table& t) {
        t.fieldByName("KodKomorka").setAsString(kod);
        t.fieldByName("Nazwa").setAsString(nazwa);
      });
    BazyLista->bListaPlac.open();
    BazyLista->bDawca.open();
    MKsiega().operatorZalogowany = 16;
  }
  // The form goes first, while its tables are still open. A row left in edit or insert state by a
  // scene is cancelled before the close, so sample edits such as those of edytor are never posted.
  ~Probka() {
    formularz.reset();
    for (db::Table* t : {&BazyLista->bListaPlac, &BazyLista->bDawca}) {
      // Testing active() first matters for a scene that closed the table itself, as the
      // TListyPlac_Przegladanie one does.
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
};

// Gives back a factory, not a form: the company and the form are made only when the factory is
// called, so registering scenes at program start touches no table. `po` runs on the finished form,
// with the sample tables open.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> po = {}) {
  return [po] {
    auto p = std::make_shared<Probka>();
    auto f = std::make_shared<F>();
    // The default `po` is an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (po) po(*f);
    p->formularz = f;
    // Aliasing shared_ptr: it points at the form but owns the Probka. Once the caller drops it,
    // ~Probka releases the form and closes the tables; returning `f` alone would destroy the
    // company at the end of this lambda.
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

// A separate factory because parametrOkna has to be set between making the company and
// constructing the form; the `po` of zrzut runs too late for that. `zakres` is kept as a bare
// pointer, so pass a string literal.
std::function<std::shared_ptr<QWidget>()> oblicz(const char* zakres) {
  return [zakres] {
    auto p = std::make_shared<Probka>();
    MKsiega().parametrOkna = zakres;
    auto f = std::make_shared<TListaPlac__Obliczenia>();
    f->setWindowTitle(" Lista za 05 / 2015. Wprowadź warunek :");
    p->formularz = f;
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

// Opens the row editor on one page, counted from 0. The cursor is moved before edit(), which puts
// the current row in edit state; ~Probka cancels that edit later. The window title is fixed text
// and does not follow the row.
std::function<std::shared_ptr<QWidget>()> edytor(int strona) {
  return zrzut<TListaPlac_Edycja>([strona](TListaPlac_Edycja& f) {
    BazyLista->bListaPlac.last();
    BazyLista->bListaPlac.edit();
    f.setWindowTitle("Lista płac za  05/2015  dla  Nowakowska-Wiśniewska Agnieszka");
    f.pages()->setCurrentIndex(strona);
  });
}

// Registrars at namespace scope run their constructors before main, so every scene here is
// registered by the time Screenshots.Place asks for the list.
const ui::ScreenshotRegistrar r1({"TListaPlac__Obliczenia", oblicz("KOMORKA"), {620, 170}});
const ui::ScreenshotRegistrar r2({"TListaPlac_Tabela",
                                  zrzut<TListaPlac_Tabela>([](TListaPlac_Tabela& f) {
                                    f.setWindowTitle("Lista Płac za miesiąc  MAJ 2015");
                                  }),
                                  {1280, 1024}});
// The number in the scene name is the page index plus one: edytor(0) gives "-1" and edytor(1)
// gives "-2".
const ui::ScreenshotRegistrar r3({"TListaPlac_Edycja-1", edytor(0), {1010, 640}});
const ui::ScreenshotRegistrar r4({"TListaPlac_Edycja-2", edytor(1), {1010, 640}});

const ui::ScreenshotRegistrar r5({"TTabela_Dodatkowej_ListyPlac",
                                  [] {
                                    auto p = std::make_shared<Probka>();
                                    // Set before the form is constructed, as in oblicz, which is
                                    // why this scene does not go through zrzut. One string carries
                                    // both parts that the title shows apart: number 001 and name
                                    // Premia.
                                    MKsiega().parametrOkna = "001Premia";
                                    auto f = std::make_shared<TTabela_Dodatkowej_ListyPlac>(0);
                                    f->setWindowTitle(
                                        " ::..  Dodatkowa lista płac  nr 001 \"Premia\"   za "
                                        "miesiąc  MAJ 2015  ..::");
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1280, 1024}});
const ui::ScreenshotRegistrar r6(
    {"TEdycja_Dodatkowej_ListyPlac",
     zrzut<TEdycja_Dodatkowej_ListyPlac>([](TEdycja_Dodatkowej_ListyPlac& f) {
       BazyLista->bListaPlac.last();
       BazyLista->bListaPlac.edit();
       // Fields can be written only after edit(). The form already exists here, so it has to pick
       // these values up from the table rather than in its constructor.
       BazyLista->bListaPlac.fieldByName("DODAT001M7").setAsString("T");
       BazyLista->bListaPlac.fieldByName("DODAT001M8").setAsString("T");
       f.setWindowTitle("Lista płac za  05/2015  dla  Kowalski Jan");
     }),
     {1000, 640}});

const ui::ScreenshotRegistrar r7({"TListyPlac_Przegladanie",
                                  [] {
                                    auto p = std::make_shared<Probka>();
                                    // Probka opened this table; here the form starts with it
                                    // closed.
                                    BazyLista->bListaPlac.close();
                                    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(21);
                                    auto f = std::make_shared<TListyPlac_Przegladanie>();
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1280, 1024}});

// The first page of a printout of the sample list's rows.
template <class W>
std::function<std::shared_ptr<QWidget>()> zrzutWydruku(
    std::function<std::unique_ptr<W>(db::DataSet& wiersze, db::DataSet& konfig)> zbuduj) {
  // The paper form is built, laid out and drawn inside this call, and only a label holding the
  // picture is returned. The label takes the place of the form in Probka, so cleanup is the same
  // as for the other scenes.
  return [zbuduj] {
    auto p = std::make_shared<Probka>();
    db::Table& konfig = BazyKsiega->bKonfig;
    // Probka neither opens nor closes the configuration table, so this lambda does both. It stays
    // open until prepare() has laid out the pages.
    konfig.open();
    std::unique_ptr<W> w = zbuduj(BazyLista->bListaPlac, konfig);
    const rep::Document d = w->QuickRep1.prepare();
    konfig.close();
    auto l = std::make_shared<QLabel>();
    // Drawing uses the prepared document, and the label keeps its own pixmap, so the printout may
    // go when the lambda ends. front() needs at least one page, which the sample rows must
    // provide.
    l->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
    p->formularz = l;
    return std::shared_ptr<QWidget>(p, l.get());
  };
}

// The three list printouts over the sample rows, as the dispatcher hands them over.
template <class W>
std::function<std::shared_ptr<QWidget>()> lista(const char* tytul, int rodzaj) {
  // The three shared values are set before the printout is constructed. `rodzaj` travels as a
  // whole Currency amount: 0 for both basic list layouts, 3 for the additional lists.
  return zrzutWydruku<W>([tytul, rodzaj](db::DataSet& w, db::DataSet& k) {
    MKsiega().parametrOkna = tytul;
    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(rodzaj);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2015, 6, 22);
    return std::make_unique<W>(w, k, BazyLista->bDawca);
  });
}
const ui::ScreenshotRegistrar r8({"Wydruk_ListyPlac",
                                  lista<TWydruk_ListyPlac>("LISTA PŁAC za MAJ 2015", 0),
                                  {794, 1123}});
const ui::ScreenshotRegistrar r8a({"Wydruk_ListyPlac_Landscape",
                                   lista<TWydruk_ListyPlac_Landscape>("LISTA PŁAC za MAJ 2015", 0),
                                   {1123, 794}});
const ui::ScreenshotRegistrar r8b(
    {"Wydruk_Dodatkowej_ListyPlac",
     lista<TWydruk_Dodatkowej_ListyPlac>("Wszystkie dodatkowe Listy Płac za MAJ 2015", 3),
     {794, 1123}});
// This printout gets its title, field name and date as constructor arguments, not through the
// shared values, so it calls zrzutWydruku directly instead of lista.
const ui::ScreenshotRegistrar r9(
    {"Wydruk_ListyPlac_Kryterium",
     zrzutWydruku<TWydruk_ListyPlac_Kryterium>([](db::DataSet& w, db::DataSet& k) {
       return std::make_unique<TWydruk_ListyPlac_Kryterium>(
           w, k, "Lista Płac za MAJ 2015.  Kryterium:  Płaca podstawowa.", "LISTA001M4",
           "22-06-2015");
     }),
     {794, 1123}});

// The payer settings on each page, the row in edit state as the command leaves it.
std::function<std::shared_ptr<QWidget>()> platnik(int strona) {
  return zrzut<TKonfiguracja_PlatnikaSkladek>([strona](TKonfiguracja_PlatnikaSkladek& f) {
    BazyLista->bDawca.first();
    BazyLista->bDawca.edit();
    // Written into the open edit only to fill the boxes of the picture; ~Probka cancels it.
    BazyLista->bDawca.fieldByName("NAZWAPELNA").setAsString("Przedsiębiorstwo Usługowe TOLMAR");
    BazyLista->bDawca.fieldByName("DAWCANIP").setAsString("123-456-32-18");
    f.coMaBycWidoczne(0);
    f.pages()->setCurrentIndex(strona);
  });
}
const ui::ScreenshotRegistrar r10({"TKonfiguracja_PlatnikaSkladek-1", platnik(0), {1010, 740}});
const ui::ScreenshotRegistrar r11({"TKonfiguracja_PlatnikaSkladek-2", platnik(1), {1010, 740}});

// Same steps as platnik, but this form has two visibility calls, and both come before the page is
// chosen. Pages 0 to 3 are registered below as "-1" to "-4".
std::function<std::shared_ptr<QWidget>()> skladniki(int strona) {
  return zrzut<TKonfiguracja_SkladnikowWynagrodzenia>(
      [strona](TKonfiguracja_SkladnikowWynagrodzenia& f) {
        BazyLista->bDawca.first();
        BazyLista->bDawca.edit();
        f.coMaBycWidoczne(0);
        f.coMaBycWidoczneUmowa(0);
        f.pages()->setCurrentIndex(strona);
      });
}
const ui::ScreenshotRegistrar r12({"TKonfiguracja_SkladnikowWynagrodzenia-1",
                                   skladniki(0),
                                   {1010, 740}});
const ui::ScreenshotRegistrar r13({"TKonfiguracja_SkladnikowWynagrodzenia-2",
                                   skladniki(1),
                                   {1010, 740}});
const ui::ScreenshotRegistrar r14({"TKonfiguracja_SkladnikowWynagrodzenia-3",
                                   skladniki(2),
                                   {1010, 740}});
const ui::ScreenshotRegistrar r15({"TKonfiguracja_SkladnikowWynagrodzenia-4",
                                   skladniki(3),
                                   {1010, 740}});
const ui::ScreenshotRegistrar r16({"TWybor_Dodatkowej_ListyPlac",
                                   zrzut<TWybor_Dodatkowej_ListyPlac>([](auto& f) {
                                     f.pokazNazwe(true);
                                     f.EditNumer->setText("1");
                                   }),
                                   {620, 160}});

// The longest surname of the sample ("Nowakowska-Wiśniewska") reads whole in the list grid.
TEST(ListaPlacTabela, DlugieNazwiskoCaleWKolumnie) {
  // The first pair of brackets makes the factory with no extra step, the second runs it. `w` must
  // live through the test, since it owns the company as well as the form.
  std::shared_ptr<QWidget> w = zrzut<TListaPlac_Tabela>()();
  auto& f = static_cast<TListaPlac_Tabela&>(*w);
  // Measured in the grid's own font, so the check holds whatever font the machine has. The column
  // needs the text width plus 8 pixels: a name 150 wide requires at least 158.
  const QFontMetrics litery(f.grid()->font());
  EXPECT_GE(f.grid()->columnWidth(0), litery.horizontalAdvance("Nowakowska-Wiśniewska") + 8);
}

// Ctrl+Tab and Ctrl+PgDn turn the row editor's pages (the second holds the days, dates,
// contributions and tax), from any box.
TEST(ListaPlacEdycja, CtrlTabICtrlPgDnZmieniajaZakladke) {
  ui::GTestDriver driver;
  std::shared_ptr<QWidget> w = edytor(0)();
  auto& f = static_cast<TListaPlac_Edycja&>(*w);
  // Registered before showModal(), which does not return until the form is closed; the key presses
  // therefore run from inside the modal form.
  driver.onForm<TListaPlac_Edycja>([](TListaPlac_Edycja& e) {
    ASSERT_NE(e.focusWidget(), nullptr);
    ui::pressKey(*e.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(e.pages()->currentIndex(), 1);
    // Focus must move to the new page along with the tab; otherwise the next key would go to a box
    // on the hidden page. Each press below asks for focusWidget() again for the same reason.
    EXPECT_TRUE(e.pages()->currentWidget()->isAncestorOf(e.focusWidget()));
    // From the second page, index 1, the next page is index 0: turning wraps round, and PageUp
    // from 0 wraps back to 1.
    ui::pressKey(*e.focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(e.pages()->currentIndex(), 0);
    ui::pressKey(*e.focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(e.pages()->currentIndex(), 1);
    // Ends the modal loop; without it showModal() would keep waiting.
    e.setModalResult(ui::mrCancel);
  });
  f.showModal();
}

TEST(Screenshots, Place) {
  // An unset or an empty variable both lead to the temporary folder, so the scenes are still drawn
  // in an ordinary run and the pictures vanish with the folder.
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("place-zrzuty");
  const std::string folder = cel && *cel ? cel : temp.path();
  // Compares with the whole registry, so scenes registered by other files linked into the same
  // test program count too.
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder), int(ui::registeredScreenshots().size()));
}

}  // namespace
}  // namespace place_test::zrzuty_test
