// The personnel forms for the screenshot tool, each over a small sample company. With
// TOLMAR_SCREENSHOTS set to a folder, Screenshots.Kadry writes their PNGs there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include "firma_kadr.h"
#include "personnel/lD_DniRo.h"
#include "personnel/lG_Gminy.h"
#include "personnel/lK_Komor.h"
#include "personnel/lM_Minim.h"
#include "personnel/lP_dPrac.h"
#include "personnel/lP_ePrac.h"
#include "personnel/lP_gPrac.h"
#include "personnel/lP_gStal.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lT_Stano.h"
#include "personnel/lU_KUrlo.h"
#include "personnel/lZ_sKody.h"
#include "platform/forms/gtest_form_rules.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace kadry_test::zrzuty_test {
namespace {

// The sample company with its dictionaries filled and open, for as long as a form lives.
struct Probka {
  // Declared before formularz, so it is built before the constructor body touches any table, and
  // as a member it is destroyed after the form.
  std::shared_ptr<FirmaKadr> firma = std::make_shared<FirmaKadr>();
  // Empty until zrzut or stronaWydruku fills it. It keeps the form alive inside the sample, so
  // that one pointer to the sample is enough for the caller.
  std::shared_ptr<QWidget> formularz;
  // The dictionaries are filled first, then the people, and last the first person is completed
  // with values that refer back to the dictionaries. bUrlopKod, bMinimalna and bRobocze are opened
  // here but given no rows by this constructor.
  Probka() {
    TBazyLista& b = *BazyLista;
    for (db::Table* t :
         {&b.bKomorka, &b.bStanowisko, &b.bUrlopKod, &b.bGminaKod, &b.bMinimalna, &b.bRobocze})
      t->open();
    // Only the first element names std::pair: the list takes its type from it, and the bare braces
    // after it are converted to that type. Dropping the name would leave the loop without a
    // deducible type.
    for (auto [kod, nazwa] :
         {std::pair{"001", "Zarząd"}, {"MAG", "Magazyn"}, {"PRD", "Produkcja"}}) {
      b.bKomorka.append();
      b.bKomorka.fieldByName("KodKomorka").setAsString(kod);
      b.bKomorka.fieldByName("Nazwa").setAsString(nazwa);
      b.bKomorka.post();
    }
    // The third name is much longer than the other two, so a column or field too narrow for it
    // shows in the picture.
    for (auto [kod, nazwa] : {std::pair{"KS", "Księgowa"},
                              {"MG", "Magazynier"},
                              {"KIE", "Kierownik działu sprzedaży hurtowej"}}) {
      b.bStanowisko.append();
      b.bStanowisko.fieldByName("Kod_Stanow").setAsString(kod);
      b.bStanowisko.fieldByName("Stanowisko").setAsString(nazwa);
      b.bStanowisko.post();
    }
    const char* gminy[][3] = {{"1261011", "Tarnów", "tarnowski"},
                              {"0261011", "Bielsko-Biała", "bielski"},
                              {"1465011", "Warszawa", "Warszawa"}};
    for (auto* g : gminy) {
      b.bGminaKod.append();
      b.bGminaKod.fieldByName("KodGminy").setAsString(g[0]);
      b.bGminaKod.fieldByName("NazwaGminy").setAsString(g[1]);
      b.bGminaKod.fieldByName("NazwaPowia").setAsString(g[2]);
      b.bGminaKod.post();
    }
    // The appends leave the cursor on the row posted last. Going back to the first gives the form
    // a fixed starting record.
    b.bGminaKod.first();
    // The third and fourth people stop after the sixth value, so the pictures hold both fuller and
    // sparser records.
    firma->dodajOsoby(
        {{1, "Kowalski", "Jan", "X", "_", "_", "80010112340", "M", core::Date::fromYmd(1980, 1, 1)},
         {2, "Nowakowska", "Anna", "X", "X", "_", "81020212345", "K",
          core::Date::fromYmd(1981, 2, 2)},
         {3, "Żółkiewski", "Stanisław", "_", "X", "_"},
         {4, "Wiśniewska-Zając", "Ewa", "_", "_", "X"}});
    // bBiorca has to be open before the edit that follows. The code tables join it here so that
    // they are open by the time a form is constructed.
    for (db::Table* t :
         {&b.bBiorca, &b.bDawca, &BazyZus->bZusKod01, &BazyZus->bZusKod02, &BazyZus->bZusKod03,
          &BazyZus->bZusKod04, &BazyZus->bZusKod05, &BazyKsiega->bKodSwiat, &BazyKsiega->bUrzad})
      t->open();
    db::Table& o = b.bBiorca;
    // Only the record that comes first in the table gets the address, employment and pay below;
    // the other people keep what dodajOsoby gave them.
    o.first();
    o.edit();
    o.fieldByName("BiorKodPoc").setAsString("33-100");
    o.fieldByName("BiorMiejsc").setAsString("Tarnów");
    o.fieldByName("BiorcUlica").setAsString("ul. Krakowska");
    o.fieldByName("BiorNrDomu").setAsString("12");
    o.fieldByName("BiorcLokal").setAsString("4");
    o.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(2010, 5, 1));
    o.fieldByName("KodTytulu1").setAsString("01");
    o.fieldByName("KodTytulu2").setAsString("10");
    o.fieldByName("KodTytulu3").setAsString("0");
    o.fieldByName("KodTytulu4").setAsString("0");
    // MAG is one of the KodKomorka values appended above, so the code has a matching dictionary
    // row. A changed code there must be changed here too.
    o.fieldByName("KomorkaOrg").setAsString("MAG");
    // fromUnits takes whole units, not ten-thousandths: 3200 means 3 200,00, which is 32 000 000
    // as a raw value.
    o.fieldByName("Lista001M4").setAsCurrency(core::Currency::fromUnits(3200));
    o.fieldByName("Lista004M4").setAsCurrency(core::Currency::fromUnits(320));
    o.fieldByName("GodzinEtat").setAsString("E");
    o.fieldByName("WymPracyC1").setAsString("1");
    o.fieldByName("WymPracyC2").setAsString("1");
    // Commits the whole edit at once and ends the edit state before any form sees the table.
    o.post();
  }
  // Runs when the last pointer handed out by a factory is released. The form goes first, then the
  // tables are put back in order, and firma is released last of all, after this body.
  ~Probka() {
    // Without this the form would still exist while its tables are cancelled below, since members
    // are destroyed only after the destructor body.
    formularz.reset();
    TBazyLista& b = *BazyLista;
    // A form may leave one of these dictionaries in the middle of an edit or an append. Testing
    // active() first keeps a closed table from being asked to cancel.
    for (db::Table* t :
         {&b.bKomorka, &b.bStanowisko, &b.bUrlopKod, &b.bGminaKod, &b.bMinimalna, &b.bRobocze})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
    // Done for every form, not just for the one whose hook calls filtrujRozszerzenia, so the next
    // sample does not depend on which picture came before.
    BazyZus->bZusKod02.setFiltered(false);
  }
};

// Returns a recipe and builds nothing yet. The registrars below are constructed before main, when
// no widget may exist because Qt needs its application object first. The optional hook po sets the
// finished form up for its picture.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> po = {}) {
  // The hook is captured by value because the recipe is called long after zrzut has returned.
  return [po] {
    // The sample must come before the form, whose constructor then finds the tables open and
    // filled.
    auto p = std::make_shared<Probka>();
    auto f = std::make_shared<F>();
    // A default hook is an empty std::function, and calling one would throw, so it is skipped.
    if (po) po(*f);
    p->formularz = f;
    // The pointer aims at the form but shares ownership of the sample. Releasing it therefore runs
    // ~Probka, which destroys the form while the company still exists; returning f itself would
    // let the sample die at once.
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

// Each registrar gives the picture's name, the recipe for its widget and the size. Being namespace
// constants, they are registered before Screenshots.Kadry runs.
const ui::ScreenshotRegistrar r1({"TKomorkaOrganizacyjna_Tabela",
                                  zrzut<TKomorkaOrganizacyjna_Tabela>(),
                                  {760, 560}});
const ui::ScreenshotRegistrar r2({"TKomorkaOrganizacyjna_Edycja",
                                  zrzut<TKomorkaOrganizacyjna_Edycja>(),
                                  {560, 220}});
const ui::ScreenshotRegistrar r3({"TStanowiskaWFirmie_Tabela",
                                  zrzut<TStanowiskaWFirmie_Tabela>(),
                                  {760, 560}});
const ui::ScreenshotRegistrar r4({"TStanowiskaWFirmie_Edycja",
                                  zrzut<TStanowiskaWFirmie_Edycja>(),
                                  {820, 220}});
const ui::ScreenshotRegistrar r5({"TTabela_KodyUrlopow", zrzut<TTabela_KodyUrlopow>(), {760, 560}});
const ui::ScreenshotRegistrar r6({"TEdycja_KodyUrlopow", zrzut<TEdycja_KodyUrlopow>(), {600, 260}});
const ui::ScreenshotRegistrar r7({"TKodGminy_Tabela", zrzut<TKodGminy_Tabela>(), {760, 560}});
const ui::ScreenshotRegistrar r8({"TKodGminy_Edycja", zrzut<TKodGminy_Edycja>(), {560, 240}});
const ui::ScreenshotRegistrar r9({"TMinimalneWynagrodzenie_Tabela",
                                  zrzut<TMinimalneWynagrodzenie_Tabela>(),
                                  {560, 480}});
const ui::ScreenshotRegistrar r10({"TMinimalneWynagrodzenie_Edycja",
                                   zrzut<TMinimalneWynagrodzenie_Edycja>(),
                                   {520, 220}});
const ui::ScreenshotRegistrar r11({"TTabelaDniRobocze",
                                   zrzut<TTabelaDniRobocze>([](TTabelaDniRobocze& f) {
                                     // Moves the table to 15 March 2012 before the calendar is
                                     // loaded, because kalendarzZTabeli takes no date of its own.
                                     BazyLista->bRobocze.locate(
                                         "DZIENWROKU",
                                         {db::Value(core::Date::fromYmd(2012, 3, 15))});
                                     f.kalendarzZTabeli();
                                   }),
                                   {1280, 1024}});

// The person editor over the first person, on page `strona`.
std::function<std::shared_ptr<QWidget>()> edytor(int strona) {
  // strona is copied into the hook, since the parameter is gone by the time the picture is taken.
  return zrzut<TEdycja_Pracownikow>([strona](TEdycja_Pracownikow& f) {
    // The mode is set before przygotuj, so the preparation already runs in it.
    f.trybEdycji = TEdycja_Pracownikow::Poprawa;
    f.przygotuj();
    // Chosen last, so nothing done by przygotuj can move the editor to another page. Pages count
    // from 0.
    f.pages()->setCurrentIndex(strona);
  });
}

// Pictures a printed page instead of a form: the report is prepared over the sample, its first
// page is drawn to an image and a label shows it. It has the signature of a recipe, so r21
// registers it directly.
std::shared_ptr<QWidget> stronaWydruku() {
  auto p = std::make_shared<Probka>();
  TWydruk_Pracownikow w(BazyLista->bBiorca, "Przedsiębiorstwo Handlowe TOLMAR", "Tarnów",
                        "15-03-2012");
  const rep::Document d = w.QuickRep1.prepare();
  auto label = std::make_shared<QLabel>();
  // Takes the first page only and relies on the report having at least one. The label keeps its
  // own pixmap, so the report and the document may go when the function returns.
  label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
  p->formularz = label;
  return std::shared_ptr<QWidget>(p, label.get());
}

const ui::ScreenshotRegistrar r12({"TTabela_Pracownikow",
                                   zrzut<TTabela_Pracownikow>(),
                                   {1280, 1024}});
// The names count pages from 1 and the argument from 0, so TEdycja_Pracownikow-5 is edytor(4).
const ui::ScreenshotRegistrar r13({"TEdycja_Pracownikow-1", edytor(0), {1020, 700}});
const ui::ScreenshotRegistrar r14({"TEdycja_Pracownikow-2", edytor(1), {1020, 700}});
const ui::ScreenshotRegistrar r15({"TEdycja_Pracownikow-3", edytor(2), {1020, 700}});
const ui::ScreenshotRegistrar r16({"TEdycja_Pracownikow-4", edytor(3), {1020, 700}});
const ui::ScreenshotRegistrar r17({"TEdycja_Pracownikow-5", edytor(4), {1020, 700}});
const ui::ScreenshotRegistrar r18({"TKodyUbezpieczeniaZus_Szukaj",
                                   zrzut<TKodyUbezpieczeniaZus_Szukaj>([](auto& f) {
                                     f.filtrujRozszerzenia();
                                   }),
                                   {760, 700}});
const ui::ScreenshotRegistrar r19({"TKomorkaOrganizacyjna_Szukaj",
                                   zrzut<TKomorkaOrganizacyjna_Szukaj>(),
                                   {560, 480}});
const ui::ScreenshotRegistrar r20({"TStanowiskaWFirmie_Szukaj",
                                   zrzut<TStanowiskaWFirmie_Szukaj>(),
                                   {660, 480}});
const ui::ScreenshotRegistrar r21({"TWydruk_Pracownikow", stronaWydruku, {1123, 794}});

const ui::ScreenshotRegistrar r22({"TSzukaj_Pracownikow",
                                   zrzut<TSzukaj_Pracownikow>(),
                                   {820, 560}});
const ui::ScreenshotRegistrar r24({"TTabela_Pracownikow_StaleSkladniki",
                                   zrzut<TTabela_Pracownikow_StaleSkladniki>(),
                                   {1010, 700}});

// The person grid's panel reads whole on a 1024 x 768 screen: its captions ("PESEL,  kod
// ubezpieczenia,  przyjęty / zwolniony") and the values of the current person.
TEST(TabelaPracownikow, PanelCalyNaEkranie1024x768) {
  // The first parentheses make the recipe and the second run it. Holding w keeps the sample
  // company alive through the check.
  std::shared_ptr<QWidget> w = zrzut<TTabela_Pracownikow>()();
  // The lower bound of 10 keeps the test from passing when hardly any label was found to check.
  EXPECT_GE(ui::expectLabelsWholeOnSmallestScreen(*w), 10);
}

TEST(Screenshots, Kadry) {
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("kadry-zrzuty");
  // An empty variable counts as unset, and the pictures then go to the temporary folder, so the
  // forms are exercised even when nobody wants the files.
  const std::string folder = cel && *cel ? cel : temp.path();
  // Compared with the registry's own size, so a new registrar needs no change here.
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder), int(ui::registeredScreenshots().size()));
}

}  // namespace
}  // namespace kadry_test::zrzuty_test
