// The client table, the client editor (new firm and the administrator's change), the
// company copy form and the client list printout for the screenshot tool, over a small
// accounting office of their own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <memory>

#include "data/GBazy.h"
#include "data/otwarcie.h"
#include "data/tworzenie_ksiegowosc.h"
#include "maintenance/eB_dBiur.h"
#include "maintenance/eB_eBiur.h"
#include "maintenance/eB_gBiur.h"
#include "maintenance/xC_sCopy.h"
#include "maintenance/yT_kTran.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"
#include "wspolne.h"

namespace {

// An office with four client firms, while the forms live.
struct Biuro {
  // Foldery is a member, so the program folder is already switched when the constructor body runs,
  // and is switched back only after the destructor body has ended.
  testy::Foldery foldery;
  Biuro() {
    // Modules left by an earlier form go first, then the state is emptied and office mode set, so
    // that the new modules are made under these settings.
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawTrybBiura(true);
    utworzModulyDanych();
    MKsiega().operatorZalogowany = 16;
    // Only the year is fixed; the month stays whatever the state held, so a period of May becomes
    // May 2024.
    MKsiega().okresRoboczy = core::Period::month(2024, MKsiega().okresRoboczy.month());
    MKsiega().nazwaFirmy = {"Piekarnia Pod Lipą", "Anna Wiśniewska", "ul. Lipowa 4",
                            "33-100 Tarnów"};
    // The folder comes first, then the four lines that go to KLIENT1 to KLIENT4.
    const char* firmy[][5] = {
        {"Klienci Biura/F1", "Hurtownia Elektryczna", "Volt s.c.", "ul. Prądowa 1",
         "20-001 Lublin"},
        {"Klienci Biura/F2", "Zakład Stolarski", "Jan Nowak", "ul. Leśna 12", "34-500 Zakopane"},
        {"Klienci Biura/F3", "Apteka Pod Orłem", "mgr Ewa Kowalska", "Rynek 7", "30-001 Kraków"},
        {"Klienci Biura/F4", "Auto-Serwis", "Bracia Zając", "ul. Warsztatowa 3", "90-001 Łódź"}};
    // Runs parallel to firmy by index: the first firm gets an empty WARUNEK, the second "FG". A
    // firm added above needs an entry here and a higher loop bound.
    const char* warunki[] = {"", "FG", "XB", "B"};
    for (int i = 0; i < 4; ++i)
      testy::dodajWiersz(katalogProgramu(), "biuro.dbf",
                         {{"PATHBIURO", firmy[i][0]},
                          {"KLIENT1", firmy[i][1]},
                          {"KLIENT2", firmy[i][2]},
                          {"KLIENT3", firmy[i][3]},
                          {"KLIENT4", firmy[i][4]},
                          {"WARUNEK", warunki[i]}});
  }
  // Some of the functions below leave bBiuro open, so it is closed here, before its module is
  // released and while the temporary folder still exists.
  ~Biuro() {
    if (BazyKsiega) BazyKsiega->bBiuro.close();
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
  }
};

// Makes the office, then the form over it, and ties both to the one returned pointer. F has to be
// named by the caller, since it can't be deduced from a lambda.
template <class F>
std::shared_ptr<QWidget> zFirma(std::function<std::unique_ptr<F>()> utworz) {
  struct Zrzut {
    std::unique_ptr<Biuro> biuro = std::make_unique<Biuro>();
    std::unique_ptr<F> forma;
    // The form goes while the modules it may use are still there; biuro follows as a member.
    ~Zrzut() { forma.reset(); }
  };
  // Building Zrzut builds the office, so utworz() may already use BazyKsiega and MKsiega().
  auto z = std::make_shared<Zrzut>();
  z->forma = utworz();
  // The pointer shows the form but owns the whole Zrzut: releasing the last copy destroys the form
  // and then the office, and the widget is never deleted on its own.
  return std::shared_ptr<QWidget>(z, z->forma.get());
}

std::shared_ptr<QWidget> tabelaKlientow() {
  return zFirma<TTabelaKlientowBiura_Tabela>(
      [] { return std::make_unique<TTabelaKlientowBiura_Tabela>(); });
}

std::shared_ptr<QWidget> nowyKlient() {
  return zFirma<TTabelaKlientowBiura_Edycja>([] {
    auto e = std::make_unique<TTabelaKlientowBiura_Edycja>(true);
    e->Edit1->setText("Klienci Biura/F5");
    e->nazwy[0]->setText("Kwiaciarnia Róża");
    e->nazwy[1]->setText("Maria Kwiatkowska");
    e->ComboBox1->setCurrentText("2024");
    return e;
  });
}

std::shared_ptr<QWidget> poprawKlienta() {
  return zFirma<TTabelaKlientowBiura_Edycja>([] {
    auto e = std::make_unique<TTabelaKlientowBiura_Edycja>(false);
    // The panels are switched and the fields filled by hand; the texts repeat the second firm of
    // Biuro and are not read from its table, so a change there must be made here too.
    e->Panel4->hide();
    e->Panel7->hide();
    e->Panel8->show();
    e->nazwy[0]->setText("Zakład Stolarski");
    e->nazwy[1]->setText("Jan Nowak");
    e->nazwy[2]->setText("ul. Leśna 12");
    e->nazwy[3]->setText("34-500 Zakopane");
    e->CheckBox1->setChecked(true);
    e->E[0]->setText("1");
    e->E[1]->setText("2");
    return e;
  });
}

std::shared_ptr<QWidget> kopiaFirmy() {
  return zFirma<TKopiujFirme_DyskNaped>([] {
    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(1);
    BazyKsiega->bBiuro.open();
    // One step past the first record: in the order of appending this is the second firm, F2. The
    // cursor is placed before the form is made and filled.
    BazyKsiega->bBiuro.first();
    BazyKsiega->bBiuro.next();
    auto f = std::make_unique<TKopiujFirme_DyskNaped>();
    f->wypelnij();
    f->DriveComboBox1->setCurrentText("/media/pendrive/");
    return f;
  });
}

std::shared_ptr<QWidget> wydrukKlientow() {
  // The widget shown is a label with the page's picture, so zFirma doesn't fit. Members are
  // destroyed from the last up: the label, the report, then the office whose table the report was
  // given.
  struct Zrzut {
    std::unique_ptr<Biuro> biuro = std::make_unique<Biuro>();
    std::unique_ptr<TTabelaKlientowBiura_Wydruk> wydruk;
    std::unique_ptr<QLabel> strona;
  };
  auto z = std::make_shared<Zrzut>();
  BazyKsiega->bBiuro.open();
  z->wydruk = std::make_unique<TTabelaKlientowBiura_Wydruk>(BazyKsiega->bBiuro);
  rep::Document dokument = z->wydruk->QuickRep1.prepare();
  z->strona = std::make_unique<QLabel>();
  // Only the first page is shown. The pixmap holds its own picture, so dokument may end with this
  // function.
  z->strona->setPixmap(QPixmap::fromImage(rep::renderPage(dokument.pages.front())));
  return std::shared_ptr<QWidget>(z, z->strona.get());
}

// The import form over a company whose KONFIG chose Subiekt GT and its file.
std::shared_ptr<QWidget> importDokumentow() {
  struct Zrzut {
    std::unique_ptr<Biuro> biuro = std::make_unique<Biuro>();
    std::unique_ptr<TTransmisjaDokumentow_ZInnychSystemow> forma;
    // Biuro closes only bBiuro, so bKonfig is closed here, after the form and before the modules
    // go.
    ~Zrzut() {
      forma.reset();
      BazyKsiega->bKonfig.close();
    }
  };
  auto z = std::make_shared<Zrzut>();
  db::Table& konfig = BazyKsiega->bKonfig;
  konfig.setFolder(z->biuro->foldery.firma);
  konfig.setTableName("KONFIG.dBF");
  // No row is appended in this function: the edit below works on the one the creator puts in.
  utworzKonfig(konfig, true);
  konfig.open();
  konfig.edit();
  konfig.fieldByName("JAKISYSTEM").setAsString("S");
  konfig.fieldByName("PATH1").setAsString("/home/biuro/subiekt/dane.epp");
  konfig.post();
  // Made only after the post, so that the form finds both settings already in the table.
  z->forma = std::make_unique<TTransmisjaDokumentow_ZInnychSystemow>();
  return std::shared_ptr<QWidget>(z, z->forma.get());
}

// These objects are built before main runs, and each hands over a function, not a finished widget.
// The two views of the client editor share a class, so a suffix keeps their names apart.
ui::ScreenshotRegistrar r1({"TTabelaKlientowBiura_Tabela", tabelaKlientow, {1024, 600}});
ui::ScreenshotRegistrar r2({"TTabelaKlientowBiura_Edycja_Nowy", nowyKlient, {640, 330}});
ui::ScreenshotRegistrar r3({"TTabelaKlientowBiura_Edycja_Popraw", poprawKlienta, {640, 330}});
ui::ScreenshotRegistrar r4({"TKopiujFirme_DyskNaped", kopiaFirmy, {520, 266}});
ui::ScreenshotRegistrar r6({"TTransmisjaDokumentow_ZInnychSystemow",
                            importDokumentow,
                            {1024, 470}});
ui::ScreenshotRegistrar r5({"TTabelaKlientowBiura_Wydruk", wydrukKlientow, {794, 1123}});

}  // namespace
