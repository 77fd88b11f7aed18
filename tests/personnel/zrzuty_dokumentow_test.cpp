// The HR documents' forms and printout pages for the screenshot tool, over a sample person
// with one document of each kind.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <memory>

#include "app/xD_sData.h"
#include "firma_kadr.h"
#include "personnel/dokumenty_kadr.h"
#include "personnel/lI_gInne.h"
#include "personnel/lL_Obecn.h"
#include "personnel/lS_dDoku.h"
#include "personnel/lS_dSwia.h"
#include "personnel/lS_eAnek.h"
#include "personnel/lS_eInfo.h"
#include "personnel/lS_ePit2.h"
#include "personnel/lS_ePt12.h"
#include "personnel/lS_eSwia.h"
#include "personnel/lS_eUmow.h"
#include "personnel/lS_eZasw.h"
#include "personnel/lS_gSwia.h"
#include "personnel/lS_kSzko.h"
#include "personnel/lS_pSzko.h"
#include "personnel/lZ_Srede.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/render.h"

namespace kadry_test::zrzuty_dokumentow_test {
namespace {

// Builds the pictures of the HR forms and printouts: each ScreenshotRegistrar joins a name and a
// size with a factory that makes a fresh sample company, fills its tables and returns a form or a
// label showing a printed page. ProbkaDokumentow holds person 7 with the documents, and
// ProbkaRejestrow adds rows of the other registers. Forms and reports reach the tables through the
// global BazyLista, so the sample must exist before they are built and must outlive them. For that
// the returned pointer shares ownership of the sample, not just of the widget.
struct ProbkaDokumentow {
  std::shared_ptr<FirmaKadr> firma = std::make_shared<FirmaKadr>();
  std::shared_ptr<QWidget> formularz;
  ProbkaDokumentow() {
    firma->dodajOsoby({{7, "Wiśniewska", "Katarzyna"}});
    TBazyLista& b = *BazyLista;
    b.bBiorca.open();
    b.bBiorca.edit();
    b.bBiorca.fieldByName("STANOWISKO").setAsString("Specjalista ds. kadr i płac");
    b.bBiorca.fieldByName("PRZYJECIE").setAsDate(core::Date::fromYmd(2008, 4, 1));
    b.bBiorca.fieldByName("ZWOLNIENIE").setAsDate(core::Date::fromYmd(2012, 3, 31));
    b.bBiorca.fieldByName("BiorMiejsc").setAsString("Tarnów");
    b.bBiorca.fieldByName("BiorKodPoc").setAsString("33-100");
    b.bBiorca.fieldByName("BiorcUlica").setAsString("Lwowska");
    b.bBiorca.fieldByName("BiorNrDomu").setAsString("12");
    b.bBiorca.fieldByName("BiorcPESEL").setAsString("85031512344");
    b.bBiorca.fieldByName("BiorcaNIP").setAsString("873-100-20-30");
    b.bBiorca.fieldByName("WymPracyC1").setAsString("1");
    b.bBiorca.fieldByName("WymPracyC2").setAsString("1");
    // Posted before the documents are made, since the fillers below are handed this table and the
    // employer's.
    b.bBiorca.post();
    b.bDawca.open();
    // An employer row may be there already; it is then edited, so that no second one is added.
    if (b.bDawca.isEmpty())
      b.bDawca.append();
    else
      b.bDawca.edit();
    b.bDawca.fieldByName("NazwaPelna").setAsString("Przedsiębiorstwo Handlowe TOLMAR sp. z o.o.");
    b.bDawca.fieldByName("DAWCMIEJSC").setAsString("Tarnów");
    b.bDawca.fieldByName("DAWCAKODPO").setAsString("33-100");
    b.bDawca.fieldByName("DAWCAULICA").setAsString("Krakowska");
    b.bDawca.fieldByName("DAWCNRDOMU").setAsString("5");
    b.bDawca.fieldByName("DawcaREGON").setAsString("850123456");
    b.bDawca.post();
    b.bInformacja.open();
    db::Table& d = b.bSwiadectwo;
    // Limits the shared table to the documents of person 7 before it is opened; the editors and
    // the summary printout below work on this filtered view.
    d.setFilter(filtrDokumentowOsoby(7));
    d.setFiltered(true);
    d.setIndexName("IdataDruku");
    d.open();
    const core::Date dzien = core::Date::fromYmd(2012, 3, 15);
    // Appends one record for each kind that rodzajeDokumentow lists. The filler runs on the record
    // still being appended, and fields set by hand come after it, so that the sample values stand.
    for (const RodzajDokumentu& r : rodzajeDokumentow()) {
      d.append();
      if (r.kod == "UMOWA") wypelnijUmowe(d, b.bBiorca, b.bDawca, dzien);
      if (r.kod == "ANEKS") wypelnijAneks(d, b.bBiorca, b.bDawca, "01-04-2008", dzien);
      // Both tax forms share one filler; the flag is true for PIT-12 only.
      if (r.kod == "PIT-2" || r.kod == "PIT-12")
        wypelnijPit(d, b.bBiorca, b.bDawca, r.kod == "PIT-12", "2012", dzien);
      if (r.kod == "ZAŚWIA") {
        wypelnijZaswiadczenie(d, b.bBiorca, b.bDawca, dzien);
        std::array<MiesiacZarobkow, 3> m = miesiaceZaswiadczenia(dzien);
        // Just the first of the three months gets amounts; the other two stay as
        // miesiaceZaswiadczenia returned them.
        m[0].przychod = core::Currency::parse("3200");
        m[0].ubezpieczenia = core::Currency::parse("438.72");
        m[0].koszty = core::Currency::parse("111.25");
        const auto l = linieTabeliZarobkow(m);
        // The table starts at the second line field: i = 0 goes to LiniaNr002, i = 7 to LiniaNr009
        // and i = 8 to LiniaNr010, whose number takes one zero less. The names have room for nine
        // lines at most.
        for (std::size_t i = 0; i < l.size(); ++i)
          d.fieldByName(i + 2 < 10 ? "LiniaNr00" + std::to_string(i + 2) : "LiniaNr010")
              .setAsString(l[i]);
      }
      if (r.kod == "INFORM") {
        wypelnijInformacje(d, b.bBiorca, b.bDawca, dzien);
        d.fieldByName("LiniaNr001")
            .setAsString("Informujemy, że od 1 kwietnia 2012 r. zmienia się");
        d.fieldByName("LiniaNr002").setAsString("rozkład czasu pracy w dziale kadr.");
      }
      if (r.kod == "SPRACY") {
        // The hours agree with the days at eight a day: 3 days and 24 hours, 5 days and 40 hours.
        // The closing date, 31 March 2012, is the dismissal date given to the person above, and
        // all three periods end before it.
        LinieSwiadectwa l = obliczSwiadectwo(
            {{"-", "1", "T", core::Date::fromYmd(2012, 2, 1), core::Date::fromYmd(2012, 2, 3),
              core::Currency::parse("3"), core::Currency::parse("24")},
             {"-", "2", "N", core::Date::fromYmd(2010, 5, 4), core::Date::fromYmd(2010, 5, 8),
              core::Currency::parse("5"), core::Currency::parse("40")}},
            {{"0", core::Date::fromYmd(2012, 1, 9), core::Date::fromYmd(2012, 1, 13),
              core::Currency::parse("5")}},
            core::Date::fromYmd(2012, 3, 31));
        wypelnijSwiadectwo(d, b.bBiorca, b.bDawca, "01-04-2008", l, dzien);
      }
      if (r.kod == "UMOWA") {
        d.fieldByName("DataUmowa").setAsDate(core::Date::fromYmd(2008, 3, 28));
        d.fieldByName("DataPraca").setAsDate(core::Date::fromYmd(2008, 4, 1));
        d.fieldByName("OkresWymia").setAsString("czas nieokreślony");
        d.fieldByName("LiniaNr003").setAsString("Tarnów, ul. Krakowska 5");
        d.fieldByName("LiniaNr005").setAsString("pełny etat");
        d.fieldByName("LiniaNr007").setAsString("wynagrodzenie zasadnicze 3 200,00 zł miesięcznie");
      }
      d.post();
    }
  }
  // The form goes first, before the edits on the tables it uses are cancelled. The company itself
  // is a member, so it is destroyed only after this body has finished.
  ~ProbkaDokumentow() {
    formularz.reset();
    TBazyLista& b = *BazyLista;
    // A form may have left a record half edited or appended; that change is dropped instead of
    // being posted.
    for (db::Table* t : {&b.bSwiadectwo, &b.bInformacja})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
    b.bSwiadectwo.setFiltered(false);
  }
};

// Returns a factory and builds nothing yet. When called, the factory makes the sample before F, so
// that the form's constructor finds the tables filled, and then runs po, if given, on the finished
// form.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> po = {}) {
  return [po] {
    auto p = std::make_shared<ProbkaDokumentow>();
    auto f = std::make_shared<F>();
    if (po) po(*f);
    p->formularz = f;
    // Aliasing pointer: it points at the form but counts references to the sample. Dropping the
    // last one destroys the sample, whose destructor releases the form. Returning f itself would
    // let the sample go at the end of this call.
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

// An editor over the sample document of its kind `kod`, on page `strona`.
template <class F>
std::function<std::shared_ptr<QWidget>()> edytor(const char* kod, int strona = 0) {
  // kod is captured as a bare pointer, so it has to outlive the factory, as the string literals
  // passed below do. The record is found before show, and a form without pages ignores strona.
  return zrzut<F>([strona, kod](F& f) {
    BazyLista->bSwiadectwo.locate("SYMBOLDRUK", {db::Value(std::string(kod))});
    f.show();
    if (f.pages()) f.pages()->setCurrentIndex(strona);
  });
}

// Page `strona` of the printout of the document of kind `kod`.
std::function<std::shared_ptr<QWidget>()> strona(const std::string& kod, int numer = 1) {
  // numer counts from 1 and is turned into an index, so page 2 is pages.at(1); at throws if the
  // document is shorter.
  return [kod, numer] {
    auto p = std::make_shared<ProbkaDokumentow>();
    db::Table& d = BazyLista->bSwiadectwo;
    d.locate("SYMBOLDRUK", {db::Value(kod)});
    auto w = wydrukDokumentu(d);
    const rep::Document doc = w->QuickRep1.prepare();
    auto label = std::make_shared<QLabel>();
    label->setPixmap(
        QPixmap::fromImage(rep::renderPage(doc.pages.at(static_cast<std::size_t>(numer - 1)))));
    p->formularz = label;
    return std::shared_ptr<QWidget>(p, label.get());
  };
}

std::shared_ptr<QWidget> stronaZestawienia() {
  auto p = std::make_shared<ProbkaDokumentow>();
  // The sample left the table filtered to person 7, so the list covers that person's documents.
  // Only its first page is drawn.
  TSwiadectwoUmowyAneksy_Wydruk w(BazyLista->bSwiadectwo, "Przedsiębiorstwo Handlowe TOLMAR",
                                  "Tarnów", "15-03-2012");
  const rep::Document d = w.QuickRep1.prepare();
  auto label = std::make_shared<QLabel>();
  label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
  p->formularz = label;
  return std::shared_ptr<QWidget>(p, label.get());
}

const ui::ScreenshotRegistrar d1({"TSwiadectwoUmowyAneksy",
                                  zrzut<TSwiadectwoUmowyAneksy>(),
                                  {1280, 1024}});
// The suffix in the name counts from 1 while the tab index counts from 0, so -1 opens page 0.
const ui::ScreenshotRegistrar d2({"TOknoEdycjiUmowyOPrace-1",
                                  edytor<TOknoEdycjiUmowyOPrace>("UMOWA", 0),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d3({"TOknoEdycjiUmowyOPrace-2",
                                  edytor<TOknoEdycjiUmowyOPrace>("UMOWA", 1),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d4({"TOknoEdycjiAnksuDoUmowyOPrace",
                                  edytor<TOknoEdycjiAnksuDoUmowyOPrace>("ANEKS"),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d5({"TOknoEdycjiSwiadectwaPracy-1",
                                  edytor<TOknoEdycjiSwiadectwaPracy>("SPRACY", 0),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d6({"TOknoEdycjiSwiadectwaPracy-2",
                                  edytor<TOknoEdycjiSwiadectwaPracy>("SPRACY", 1),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d7({"TOknoEdycjiSwiadectwaPracy-3",
                                  edytor<TOknoEdycjiSwiadectwaPracy>("SPRACY", 2),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d8({"TOknoEdycjiSwiadectwaPracy-4",
                                  edytor<TOknoEdycjiSwiadectwaPracy>("SPRACY", 3),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d9({"TOknoEdycjiZaswiadczenie",
                                  edytor<TOknoEdycjiZaswiadczenie>("ZAŚWIA"),
                                  {1000, 720}});
const ui::ScreenshotRegistrar d10({"TOknoEdycjiInformacja-1",
                                   edytor<TOknoEdycjiInformacja>("INFORM", 0),
                                   {1000, 720}});
const ui::ScreenshotRegistrar d11({"TOknoEdycjiInformacja-2",
                                   edytor<TOknoEdycjiInformacja>("INFORM", 1),
                                   {1000, 720}});
const ui::ScreenshotRegistrar d12({"TOknoEdycjiOswiadczeniePit2",
                                   edytor<TOknoEdycjiOswiadczeniePit2>("PIT-2"),
                                   {1000, 720}});
const ui::ScreenshotRegistrar d13({"TOknoEdycjiOswiadczeniePit12",
                                   edytor<TOknoEdycjiOswiadczeniePit12>("PIT-12"),
                                   {1000, 720}});
const ui::ScreenshotRegistrar d14({"TWydrukUmowyOPrace", strona("UMOWA"), {794, 1123}});
const ui::ScreenshotRegistrar d15({"TWydrukAneksuDoUmowyOPrace", strona("ANEKS"), {794, 1123}});
const ui::ScreenshotRegistrar d16({"TWydrukSwiadectwaPracy-1", strona("SPRACY"), {794, 1123}});
// Printout pages count from 1, unlike the editor tabs above, so the -2 picture asks for page 2.
const ui::ScreenshotRegistrar d17({"TWydrukSwiadectwaPracy-2", strona("SPRACY", 2), {794, 1123}});
const ui::ScreenshotRegistrar d18({"TWydrukZaswiadczenie", strona("ZAŚWIA"), {794, 1123}});
const ui::ScreenshotRegistrar d19({"TWydrukInformacji", strona("INFORM"), {794, 1123}});
const ui::ScreenshotRegistrar d20({"TWydrukDeklarcjiPit2", strona("PIT-2"), {794, 1123}});
const ui::ScreenshotRegistrar d21({"TWydrukDeklarcjiPit12", strona("PIT-12"), {794, 1123}});
const ui::ScreenshotRegistrar d22({"TSwiadectwoUmowyAneksy_Wydruk",
                                   stronaZestawienia,
                                   {794, 1123}});

// A page of a report as a picture.
std::shared_ptr<QWidget> obrazStrony(std::shared_ptr<ProbkaDokumentow> p, rep::Report& r) {
  // The report is prepared only here, after the caller has finished setting it up. It may be
  // destroyed once this returns, since the label keeps the drawn page. front needs a report with
  // at least one page.
  const rep::Document d = r.prepare();
  auto label = std::make_shared<QLabel>();
  label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
  p->formularz = label;
  return std::shared_ptr<QWidget>(p, label.get());
}

// The sample with rows of the other registers: wages from other employers, payroll rows of
// January and February, trainings.
struct ProbkaRejestrow : ProbkaDokumentow {
  ProbkaRejestrow() {
    TBazyLista& b = *BazyLista;
    db::Table& i = b.bInneFirmy;
    i.setIndexName("IndexNazwi");
    i.open();
    // The explicit std::pair fixes the element type of the list, so the second entry can be bare
    // braces. Amounts are stored as text with a decimal comma.
    for (auto [kwota, numer] : {std::pair{"1250,5", "FV 12/2012"}, {"980", "RK 3/03/2012"}}) {
      i.append();
      i.fieldByName("NrPracowni").setAsInteger(7);
      i.fieldByName("Nazwisko").setAsString("Wiśniewska");
      i.fieldByName("PierwszeIm").setAsString("Katarzyna");
      i.fieldByName("Data_Firma").setAsDate(core::Date::fromYmd(2012, 3, 5));
      i.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2012, 3, 10));
      i.fieldByName("LpKwBrutto").setAsString(kwota);
      i.fieldByName("LpNrReczny").setAsString(numer);
      i.fieldByName("CZYPRZYZUS").setAsString("T");
      i.post();
    }
    db::Table& l = b.bListaPlac;
    l.open();
    // Basic-list rows for January, February and March. The person is employed full time up to 31
    // March, so each of these months averages 1,00 and the running average falls to 3 / 12 = 0,25
    // by December.
    for (const char* mc : {"01", "02", "03"}) {
      l.append();
      l.fieldByName("NrPracowni").setAsInteger(7);
      l.fieldByName("LpMiesiac").setAsString(mc);
      l.fieldByName("LpTypListy").setAsString("LP");
      l.post();
    }
    l.close();
    db::Table& s = b.bSzkolenia;
    s.open();
    for (auto [kod, nazwa] :
         {std::pair{"BH", "Szkolenie okresowe BHP"}, {"PP", "Ochrona przeciwpożarowa"}}) {
      s.append();
      s.fieldByName("NrPracowni").setAsInteger(7);
      s.fieldByName("Nazwisko").setAsString("Wiśniewska");
      s.fieldByName("PierwszeIm").setAsString("Katarzyna");
      s.fieldByName("KodSzkolen").setAsString(kod);
      s.fieldByName("Nazwa").setAsString(nazwa);
      s.fieldByName("TypSzkolen").setAsString("O");
      s.fieldByName("Data_plan").setAsDate(core::Date::fromYmd(2012, 4, 16));
      s.post();
    }
    // Only BH gets an entry in the code table; PP appears in the training rows alone.
    b.bSzkoleniaKody.open();
    b.bSzkoleniaKody.append();
    b.bSzkoleniaKody.fieldByName("KodSzkolen").setAsString("BH");
    b.bSzkoleniaKody.fieldByName("Nazwa").setAsString("Szkolenie okresowe BHP");
    b.bSzkoleniaKody.fieldByName("TypSzkolen").setAsString("O");
    b.bSzkoleniaKody.post();
  }
  // This body runs before the base destructor, so the form has to be released here already, ahead
  // of the cancels. It runs even when the sample is held as a shared_ptr to the base, because
  // make_shared recorded the real type for deletion.
  ~ProbkaRejestrow() {
    formularz.reset();
    TBazyLista& b = *BazyLista;
    for (db::Table* t : {&b.bInneFirmy, &b.bSzkolenia, &b.bSzkoleniaKody})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
  }
};

// Takes the same steps as zrzut over the larger sample; po sees the tables as the form's
// constructor left them.
template <class F>
std::function<std::shared_ptr<QWidget>()> rejestr(std::function<void(F&)> po = {}) {
  return [po] {
    auto p = std::make_shared<ProbkaRejestrow>();
    auto f = std::make_shared<F>();
    if (po) po(*f);
    p->formularz = f;
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

std::shared_ptr<QWidget> stronaInnychFirm() {
  auto p = std::make_shared<ProbkaRejestrow>();
  auto w = std::make_shared<TWydruk_InneFirmyWynagrodzenia>(
      BazyLista->bInneFirmy, "Przedsiębiorstwo Handlowe TOLMAR", "Tarnów", "15-03-2012");
  return obrazStrony(p, w->QuickRep1);
}

// The figures are worked out while ekran is constructed, and the printout is built from that form,
// which is not shown here. ekran is declared before w, so it is destroyed after it.
std::shared_ptr<QWidget> stronaZatrudnienia() {
  auto p = std::make_shared<ProbkaRejestrow>();
  TSrednieZatrudnienie_Informacja ekran;
  TSrednieZatrudnienie_WydrukInformacja w(
      ekran,
      {"Przedsiębiorstwo Handlowe TOLMAR", "ul. Krakowska 5", "33-100 Tarnów", "NIP 873-000-00-00"},
      "2012");
  return obrazStrony(p, w.QuickRep1);
}

// The period is given twice, for the days off and for the printout, and both must name the same
// month. The captions are set before obrazStrony prepares the report, or they would be missing
// from the picture.
std::shared_ptr<QWidget> stronaListyObecnosci() {
  auto p = std::make_shared<ProbkaRejestrow>();
  std::vector<int> wolne;
  bool z = false;
  dniWolneMiesiaca(core::Period::month(2012, 2), wolne, z);
  TPracownik_WydrukListyObecnosci w(core::Period::month(2012, 2),
                                    {"TOLMAR", "ul. Krakowska 5", "33-100 Tarnów", ""}, wolne, z);
  w.Nazwiska[0]->caption = "Katarzyna Wiśniewska";
  w.Nazwiska[1]->caption = "Jan Nowak";
  return obrazStrony(p, w.QuickRep1);
}

std::shared_ptr<QWidget> przegladSzkolen(bool wydruk) {
  auto p = std::make_shared<ProbkaRejestrow>();
  auto driver = std::make_shared<ui::TestDriver>();
  // The dialog's answer and wartoscPrzekazana are both set before the browsing form is
  // constructed, so a date range dialog opened on the way gets OK instead of waiting for a user.
  driver->onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(11);
  auto f = std::make_shared<TSzkoleniaPrzegladanie_Tabela>();
  if (wydruk) {
    TSzkoleniaPrzegladanie_Wydruk w(f->dataSet(), f->windowTitle().toStdString(), false,
                                    "Przedsiębiorstwo Handlowe TOLMAR", "Tarnów", "15-03-2012");
    auto strona = obrazStrony(p, w.QuickRep1);
    struct Razem {
      std::shared_ptr<QWidget> s;
      std::shared_ptr<TSzkoleniaPrzegladanie_Tabela> f;
      std::shared_ptr<ui::TestDriver> d;
    };
    // Here the sample holds the label, so the form needs an owner of its own. Members are
    // destroyed in reverse order: the driver, then the form, then the label with its sample, so
    // the form goes while its tables still exist.
    auto r = std::make_shared<Razem>(Razem{strona, f, driver});
    return std::shared_ptr<QWidget>(r, strona.get());
  }
  p->formularz = f;
  struct Razem {
    std::shared_ptr<ProbkaDokumentow> p;
    std::shared_ptr<ui::TestDriver> d;
  };
  // Keeps the driver for as long as the widget is held; on release the driver goes first, then the
  // sample together with the form.
  auto r = std::make_shared<Razem>(Razem{p, driver});
  return std::shared_ptr<QWidget>(r, f.get());
}

const ui::ScreenshotRegistrar d23({"TTabela_InneFirmyWynagrodzenia",
                                   rejestr<TTabela_InneFirmyWynagrodzenia>(),
                                   {1280, 1024}});
const ui::ScreenshotRegistrar d24({"TEdycja_InneFirmyWynagrodzenia",
                                   rejestr<TEdycja_InneFirmyWynagrodzenia>(),
                                   {720, 320}});
const ui::ScreenshotRegistrar d25({"TWydruk_InneFirmyWynagrodzenia",
                                   stronaInnychFirm,
                                   {794, 1123}});
const ui::ScreenshotRegistrar d26({"TSrednieZatrudnienie_Informacja",
                                   rejestr<TSrednieZatrudnienie_Informacja>(),
                                   {760, 520}});
const ui::ScreenshotRegistrar d27({"TSrednieZatrudnienie_WydrukInformacja",
                                   stronaZatrudnienia,
                                   {794, 1123}});
const ui::ScreenshotRegistrar d28({"TPracownik_WydrukListyObecnosci",
                                   stronaListyObecnosci,
                                   {794, 1123}});
const ui::ScreenshotRegistrar d29({"TSzkoleniaKody_Tabela",
                                   rejestr<TSzkoleniaKody_Tabela>(),
                                   {560, 480}});
// Written out because this editor is given a constructor argument, which rejestr has no way to
// pass.
const ui::ScreenshotRegistrar d30({"TSzkoleniaKody_Edycja",
                                   [] {
                                     auto p = std::make_shared<ProbkaRejestrow>();
                                     auto f = std::make_shared<TSzkoleniaKody_Edycja>(true);
                                     p->formularz = f;
                                     return std::shared_ptr<QWidget>(p, f.get());
                                   },
                                   {460, 243}});
const ui::ScreenshotRegistrar d31({"TSzkoleniaKody_Szukaj",
                                   rejestr<TSzkoleniaKody_Szukaj>(),
                                   {460, 420}});
const ui::ScreenshotRegistrar d32({"TSzkoleniaKartoteka_Tabela",
                                   rejestr<TSzkoleniaKartoteka_Tabela>(),
                                   {1280, 1024}});
const ui::ScreenshotRegistrar d33(
    {"TSzkoleniaKartoteka_Edycja",
     rejestr<TSzkoleniaKartoteka_Edycja>([](TSzkoleniaKartoteka_Edycja&) {
       // The edit starts once the form is constructed and is never posted here; the destructor of
       // the sample cancels it.
       BazyLista->bSzkolenia.edit();
     }),
     {900, 560}});
const ui::ScreenshotRegistrar d34({"TSzkoleniaPrzegladanie_Tabela",
                                   [] { return przegladSzkolen(false); },
                                   {1280, 1024}});
const ui::ScreenshotRegistrar d35({"TSzkoleniaPrzegladanie_Wydruk",
                                   [] { return przegladSzkolen(true); },
                                   {794, 1123}});

}  // namespace
}  // namespace kadry_test::zrzuty_dokumentow_test
