// The ZUS and health-contribution statements for the screenshot tool: the first page of each
// over a small company of January 2024. With TOLMAR_SCREENSHOTS set to a folder,
// Screenshots.RaportyPlac writes their PNGs there.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <cstdlib>
#include <memory>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "payroll/firma_plac.h"
#include "payroll_reports/lL_dSNfz.h"
#include "payroll_reports/lL_dSZus.h"
#include "payroll_reports/skladki_plac.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace {

using Pola = std::vector<std::pair<const char*, std::string>>;

// A small company with two payroll rows, made anew for each picture. It also owns the finished
// widget, so both last equally long.
struct Probka {
  place_test::FirmaPlac firma{"2024", "01"};
  std::shared_ptr<QWidget> formularz;
  Probka() {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LpMc2024.dbf");
    utworzListePlac(t, "LpMc2024.dbf");
    t.open();
    // Kowalski's amounts agree with one another and should be changed together: UbezpZus51 is
    // 414,80 + 63,75 + 104,13 + 414,80 + 276,25 + 70,55 = 1344,28, UbezpZus53 is 104,13 + 4,25 =
    // 108,38, and LpRoznica is 330,05 - 284,23 = 45,82. The second person has a long surname and
    // many amounts left unset, which shows how the layout copes with both.
    const Pola osoby[] = {{{"Nazwisko", "Kowalski"},
                           {"PierwszeIm", "Jan"},
                           {"Lista012M4", "4250"},
                           {"Ubezp001M4", "414,80"},
                           {"Ubezp002M4", "63,75"},
                           {"Ubezp003M4", "104,13"},
                           {"Rozne007M4", "330,05"},
                           {"PracZdrZus", "330,05"},
                           {"PracZdrowo", "284,23"},
                           {"LpRoznica", "45,82"},
                           {"PlatEmeryt", "414,80"},
                           {"PlatRentow", "276,25"},
                           {"PlatWypadk", "70,55"},
                           {"PlatFunPra", "104,13"},
                           {"PlatFunGSP", "4,25"},
                           {"UbezpZus51", "1344,28"},
                           {"UbezpZus53", "108,38"}},
                          {{"Nazwisko", "Nowakowska-Wiśniewska"},
                           {"PierwszeIm", "Agnieszka"},
                           {"Lista012M4", "1200"},
                           {"Rozne001M4", "310,50"},
                           {"Ubezp001M4", "117,12"},
                           {"Rozne007M4", "50"},
                           {"PracZdrZus", "93,19"},
                           {"BiorcPESEL", "85020312345"}}};
    for (const Pola& o : osoby) {
      t.append();
      // Fields common to both persons. The creation and payout months place the rows in January
      // 2024, the month collected for the statements.
      for (const auto& [p, v] : Pola{{"LpTypListy", "LP"},
                                     {"LpRok", "2024"},
                                     {"LpMiesiac", "01"},
                                     {"LpRkWypla", "2024"},
                                     {"LpMcWypla", "01"}})
        t.fieldByName(p).setAsString(v);
      for (const auto& [p, v] : o) t.fieldByName(p).setAsString(v);
      t.post();
    }
    t.close();
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2024, 2, 2);
    MKsiega().znakKwotyZero = ".";
  }
};

// Returns a function that does the work only when called, so registering a picture at program
// start touches no tables. It captures `praca` and `tytul` as pointers, so they must be texts that
// live as long as the program, such as literals.
template <class W>
std::function<std::shared_ptr<QWidget>()> zestawienie(const char* praca, const char* tytul,
                                                      bool pozioma) {
  return [=] {
    auto p = std::make_shared<Probka>();
    db::Table& w = BazyLista->bBazaPomoc;
    w.setFolder(p->firma.program);
    w.setTableName(praca);
    utworzListePlac(w, praca);
    w.open();
    // Every row of the month, as the statement of all persons takes them.
    zbierzWierszeSkladek(41, p->firma.program, core::Period::month(2024, 1), {}, w,
                         BazyLista->bBiorca);
    // Not every work table has the address fields. This one field stands for the group: if it is
    // found, the others are written without a further test.
    if (w.findField("BiorKodPoc"))
      for (w.first(); !w.eof(); w.next()) {
        w.edit();
        for (const auto& [pole, v] : Pola{{"RodzajDoku", "0"},
                                          {"BiorKodPoc", "45-100"},
                                          {"BiorMiejsc", "Opole"},
                                          {"BiorcUlica", "Długa"},
                                          {"BiorNrDomu", "5"},
                                          {"KodGminy", "1661011"},
                                          {"BiorcGmina", "Opole"}})
          w.fieldByName(pole).setAsString(v);
        w.post();
      }
    // Closed before the query below opens the same file by its full path.
    w.close();
    db::Query& q = BazyLista->bQueryPomoc;
    q.clearSql();
    q.addSql(db::selectAllFrom(p->firma.program + praca));
    q.open();
    BazyKsiega->bKonfig.open();
    BazyLista->bDawca.open();
    // The title is passed through shared state and set before the report is built and prepared.
    MKsiega().parametrOkna = tytul;
    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(1);
    std::unique_ptr<W> raport;
    // The two reports have different constructors, so the choice is made at compile time; an
    // ordinary `if` would have to compile both calls for each `W`. The health statement takes the
    // payer table and ignores `pozioma`.
    if constexpr (std::is_same_v<W, TWydrukSkladekNfzListaPlac>)
      raport = std::make_unique<W>(q, BazyKsiega->bKonfig, BazyLista->bDawca);
    else
      raport = std::make_unique<W>(q, BazyKsiega->bKonfig, pozioma);
    // The pages are prepared while the query and both tables are open. The document is then all
    // the picture needs, so they can be closed.
    const rep::Document d = raport->QuickRep1.prepare();
    q.close();
    BazyKsiega->bKonfig.close();
    BazyLista->bDawca.close();
    auto l = std::make_shared<QLabel>();
    l->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
    p->formularz = l;
    // The returned pointer shows the label but shares ownership of the sample. Returning `l` alone
    // would let the company go as soon as this function ends.
    return std::shared_ptr<QWidget>(p, l.get());
  };
}

const char* const kTytulZus =
    "Zestawienie składek na ubezpieczenia ZUS od wynagrodzeń wypłaconych w miesiącu STYCZEŃ 2024.";
const ui::ScreenshotRegistrar r1({"TWydrukSkladekZus",
                                  zestawienie<TWydrukSkladekZus>("NAZWISKO.DBF", kTytulZus, false),
                                  {794, 1123}});
// The same statement laid sideways: `pozioma` is true, and width and height change places.
const ui::ScreenshotRegistrar r2({"TWydrukSkladekZus_Landscape",
                                  zestawienie<TWydrukSkladekZus>("NAZWISKO.DBF", kTytulZus, true),
                                  {1123, 794}});
const ui::ScreenshotRegistrar r3(
    {"TWydrukSkladekNfzListaPlac",
     zestawienie<TWydrukSkladekNfzListaPlac>(
         "LP_NFZ.DBF",
         "Zestawienie obniżonych składek na ubezpieczenie zdrowotne za  STYCZEŃ 2024.", false),
     {794, 1123}});

TEST(Screenshots, RaportyPlac) {
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("raporty-plac-zrzuty");
  // An unset or empty variable sends the pictures to the temporary folder, so the test still draws
  // every one of them in an ordinary run.
  const std::string folder = cel && *cel ? cel : temp.path();
  // The expected number comes from the registry, so a newly registered picture is covered without
  // changing this test.
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder), int(ui::registeredScreenshots().size()));
}

}  // namespace
