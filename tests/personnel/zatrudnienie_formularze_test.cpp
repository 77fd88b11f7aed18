// The average employment form over fixture payroll rows, and the attendance list's pages.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "app/aMKsiega.h"
#include "firma_kadr.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lL_Obecn.h"
#include "personnel/lZ_Srede.h"
#include "platform/forms/main_window_parts.h"
#include "platform/reports/printout.h"

namespace kadry_test {
namespace {

using core::Date;

// Runs the average employment form and the attendance list from their click handlers to the
// printed pages, over payroll rows written into the fixture's tables. The constructor swaps the
// shared print devices for lambdas that collect documents in wydruki, whether previewed or
// printed; the destructor puts the earlier devices back, since the lambdas hold a pointer to this
// fixture. A test writes its people and rows first, then registers answers and form checks with
// the driver, and calls the handler last, because those checks run while the form is open.
class Zatrudnienie : public Kadry {
 protected:
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  std::vector<rep::Document> wydruki;
  Zatrudnienie() {
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
    urzadzeniaWydruku().print = [this](const rep::Document& d, const rep::PrintSettings&) {
      wydruki.push_back(d);
    };
  }
  ~Zatrudnienie() override { urzadzeniaWydruku() = poprzednie; }

  // Adds the person through the fixture, then finds the record again in a separate table object to
  // fill in the employment dates, the working time as the fraction c1/c2 and the attendance list
  // code.
  void osoba(int nr, Date przyjecie, Date zwolnienie, const char* c1, const char* c2,
             const char* kod = "") {
    firma.dodajOsoby({{nr, "Osoba" + std::to_string(nr), "Imię" + std::to_string(nr)}});
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPBIORCA.dBF");
    t.open();
    t.locate("NrPracowni", {db::Value(static_cast<long long>(nr))});
    t.edit();
    t.fieldByName("Przyjecie").setAsDate(przyjecie);
    t.fieldByName("Zwolnienie").setAsDate(zwolnienie);
    t.fieldByName("WymPracyC1").setAsString(c1);
    t.fieldByName("WymPracyC2").setAsString(c2);
    t.fieldByName("KodListaOb").setAsString(kod);
    t.post();
  }
  // Each tuple is person number, two-digit month and list type. The surname comes from the number
  // alone, so a row may name a person who was never added.
  void lista(const std::vector<std::tuple<int, const char*, const char*>>& wiersze) {
    db::Table& l = BazyLista->bListaPlac;
    l.open();
    for (auto [nr, mc, typ] : wiersze) {
      l.append();
      l.fieldByName("NrPracowni").setAsInteger(nr);
      l.fieldByName("LpMiesiac").setAsString(mc);
      l.fieldByName("LpTypListy").setAsString(typ);
      l.fieldByName("Nazwisko").setAsString("Osoba" + std::to_string(nr));
      l.post();
    }
    l.close();
  }
};

TEST_F(Zatrudnienie, FormularzLiczyZListPodstawowych) {
  osoba(1, Date::fromYmd(2011, 1, 1), {}, "1", "1");
  osoba(2, Date::fromYmd(2012, 3, 2), {}, "1", "2");
  // Number 9 has no person record and causes the message expected below. In March person 1 is only
  // on an LD list, so person 2 alone makes the month: 0 at the start, 1/2 at the end, 0,25 on
  // average.
  lista({{1, "01", "LP"}, {1, "02", "LP"}, {1, "03", "LD"}, {2, "03", "LP"}, {9, "04", "LP"}});
  driver.onMessage("Brak pracownika:  \"9 - Osoba9\"", ui::mrOk, 1);
  driver.onForm<TSrednieZatrudnienie_Informacja>([](TSrednieZatrudnienie_Informacja& f) {
    EXPECT_EQ(f.LabelRok->text().toStdString(), "Aktualnie przeglądany rok :  2012");
    EXPECT_EQ(f.wartosc(0, 2), "1,00");
    EXPECT_EQ(f.wartosc(2, 0), "0,00");  // the additional list does not count
    EXPECT_EQ(f.wartosc(2, 1), "0,50");
    EXPECT_EQ(f.wartosc(2, 2), "0,25");
    // Running average: (1 + 1 + 0,25) / 3 = 0,75. By December the same 2,25 is divided by 12,
    // which rounds to 0,19.
    EXPECT_EQ(f.wartosc(2, 3), "0,75");
    EXPECT_EQ(f.wartosc(11, 3), "0,19");
    f.KlawDrukClick();
    f.closeForm();
  });
  mSrednieZatrudnienieClick();
  ASSERT_EQ(wydruki.size(), 1u);
  EXPECT_EQ(wydruki[0].pageCount(), 1);
  EXPECT_TRUE(wydruki[0].pages[0].hasText("0,75"));
  EXPECT_TRUE(wydruki[0].pages[0].hasText(" Rok bieżący : 2012"));
}

TEST_F(Zatrudnienie, PostepLiczeniaIZamykanieEsc) {
  osoba(1, Date::fromYmd(2011, 1, 1), {}, "1", "1");
  // Three of the four rows are LP, which gives the bar its maximum. The row of the missing person
  // 9 is among them, so it has to advance the bar too.
  lista({{1, "01", "LP"}, {1, "02", "LD"}, {1, "02", "LP"}, {9, "04", "LP"}});
  // The main window's progress group, with the company state the fixture opened.
  const StanProgramu stan = MKsiega();
  TMKsiega okno;
  // Assigns only the StanProgramu part of the window, so its widgets, such as the progress bar,
  // stay as built.
  static_cast<StanProgramu&>(okno) = stan;
  driver.onMessage("Brak pracownika:  \"9 - Osoba9\"", ui::mrOk, 1);
  driver.onForm<TSrednieZatrudnienie_Informacja>([&](TSrednieZatrudnienie_Informacja& f) {
    // Computed while created: the bar went over the three basic-list rows and is hidden again.
    EXPECT_EQ(okno.ProgressBar0->maximum(), 3);
    EXPECT_EQ(okno.ProgressBar0->position(), 3);
    EXPECT_TRUE(okno.ProgressBar0->isHidden());
    EXPECT_EQ(f.wartosc(1, 2), "1,00");
    // The presses with a modifier come first: after a plain Esc the result is mrCancel and the
    // mrNone check could not hold.
    for (Qt::KeyboardModifiers m : {Qt::ShiftModifier, Qt::ControlModifier}) {
      ui::pressKey(*f.Tabela, Qt::Key_Escape, m);
      EXPECT_EQ(f.modalResult(), ui::mrNone) << int(m);
    }
    ui::pressKey(*f.Tabela, Qt::Key_Escape);
    EXPECT_EQ(f.modalResult(), ui::mrCancel);
  });
  mSrednieZatrudnienieClick();
  EXPECT_EQ(driver.formsShown().size(), 1u);
}

int zacienione(const rep::Page& p) {
  int n = 0;
  for (const rep::PageItem& i : p.items)
    if (i.kind == rep::PageItem::Kind::Rectangle && i.fill == rep::FillStyle::Solid &&
        i.fillColor != rep::kWhite)
      ++n;
  return n;
}

TEST_F(Zatrudnienie, ListaObecnosciStronyILutyPrzestepny) {
  // Codes A1 to A4 belong to one group, but a page holds three people, so the fourth opens a
  // second document.
  for (int nr = 1; nr <= 4; ++nr) osoba(nr, {}, {}, "1", "1", ("A" + std::to_string(nr)).c_str());
  MKsiega().okresRoboczy = core::Period::month(MKsiega().okresRoboczy.year(), 2);
  driver.onMessage("Czy wydrukować listę obecności za miesiąc ", ui::mrYes, 1);
  mWydrukListyObecnosciClick();
  ASSERT_EQ(wydruki.size(), 2u);
  const rep::Page& p1 = wydruki[0].pages.at(0);
  EXPECT_TRUE(p1.hasText("Imię1 Osoba1"));
  EXPECT_TRUE(p1.hasText("Imię3 Osoba3"));
  const rep::Page& p2 = wydruki[1].pages.at(0);
  EXPECT_TRUE(p2.hasText("Imię4 Osoba4"));
  EXPECT_FALSE(p2.hasText("Imię1 Osoba1"));
  EXPECT_TRUE(p1.hasText("29"));
  EXPECT_FALSE(p1.hasText("30"));
  EXPECT_FALSE(p1.hasText("31"));
  // Days off of the base plan are shaded: 8 weekend days of February 2012, six boxes each.
  std::vector<int> wolne;
  bool znaleziony = false;
  ASSERT_TRUE(dniWolneMiesiaca(core::Period::month(2012, 2), wolne, znaleziony));
  EXPECT_TRUE(znaleziony);
  EXPECT_GE(wolne.size(), 8u);
  // With just the eight weekend days this makes 8 * 6 = 48 shaded boxes.
  EXPECT_EQ(zacienione(p1), static_cast<int>(wolne.size()) * 6);
  // No basic-list person: nothing printed, no message.
  wydruki.clear();
}

TEST_F(Zatrudnienie, ListaObecnosciBezOsobNicNieDrukuje) {
  driver.onMessage("Czy wydrukować listę obecności za miesiąc ", ui::mrYes, 1);
  mWydrukListyObecnosciClick();
  EXPECT_TRUE(wydruki.empty());
  EXPECT_EQ(driver.messages().size(), 1u);
}

}  // namespace
}  // namespace kadry_test
