// The administrator's repair tools: the routines on small year tables, the form's functions
// and the two menu commands (the tools for operator 16 only, the export over KONFIG's row).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <memory>

#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "firma_plac.h"
#include "payroll/naprawa_danych.h"
#include "payroll/pN_Narze.h"
#include "payroll/pT_DoFK.h"
#include "payroll/polecenia_fk.h"
#include "platform/core/files.h"
#include "platform/dbase/schema.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "tabela_fk.h"

namespace place_test {
namespace {

using core::Currency;

struct Naprawa : ::testing::Test {
  FirmaPlac firma;

  void wiersz(const char* typ, int osoba, const std::function<void(db::Table&)>& reszta) {
    firma.dodaj("LPMC2015.dBF", [&](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("NrPracowni").setAsInteger(osoba);
      reszta(t);
    });
  }
  // Each row's field values as text, in record order.
  std::vector<std::string> kolumna(const std::string& plik, const std::string& pole) {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName(plik);
    t.open();
    std::vector<std::string> w;
    for (t.first(); !t.eof(); t.next()) w.push_back(t.fieldByName(pole).asString());
    return w;
  }
  // A table of the company, closed.
  std::unique_ptr<db::Table> tabela(const std::string& plik) {
    auto t = std::make_unique<db::Table>();
    t->setFolder(firma.program);
    t->setTableName(plik);
    return t;
  }
};

void kwota(db::Table& t, const char* pole, const char* wartosc) {
  t.fieldByName(pole).setAsCurrency(Currency::parse(wartosc));
}

TEST(PolaPrzeniesienia, TylkoDwaRozneKwotyWierszaListy) {
  struct Przypadek {
    const char* z;
    const char* na;
    const char* blad;  // "" accepted, else a part of the message
  } przypadki[] = {
      {"LISTA007M4", "LISTA009M4", ""},
      {" lista007m4 ", "Potro003M4", ""},
      {"ROZNE011M4", "WYPLA002M4", ""},
      {"LISTA007M4", "lista007M4", "podano dwa razy"},
      {"LISTA007M4", "NAZWISKO", "\"NAZWISKO\"  nie jest polem kwoty"},
      {"LISTA099M4", "LISTA009M4", "\"LISTA099M4\"  nie jest polem kwoty"},
      {"LISTA006M8", "LISTA009M4", "\"LISTA006M8\""},  // a day count, not an amount
      {"", "LISTA009M4", "nie jest polem kwoty"},
  };
  for (const auto& p : przypadki) {
    const std::string blad = sprawdzPolaPrzeniesienia(p.z, p.na);
    if (*p.blad == '\0')
      EXPECT_EQ(blad, "") << p.z << " -> " << p.na;
    else
      EXPECT_NE(blad.find(p.blad), std::string::npos) << p.z << " -> " << p.na << ": " << blad;
  }
}

TEST_F(Naprawa, PrzeniesienieKwotyTylkoNaListachTegoRodzaju) {
  for (const char* typ : {"LP", "LD", "LP"})
    wiersz(typ, 1, [](db::Table& t) {
      kwota(t, "LISTA007M4", "100");
      kwota(t, "LISTA009M4", "50");
    });
  auto t_ = tabela("LPMC2015.dBF");
  db::Table& t = *t_;
  t.open();
  EXPECT_EQ(przeniesKwote(t, "LP", "LISTA007M4", "LISTA009M4"), 2);
  t.close();
  EXPECT_EQ(kolumna("LPMC2015.dBF", "LISTA007M4"), (std::vector<std::string>{"0", "100", "0"}));
  EXPECT_EQ(kolumna("LPMC2015.dBF", "LISTA009M4"), (std::vector<std::string>{"150", "50", "150"}));
}

TEST_F(Naprawa, NumeracjaUmowIPustaTabela) {
  auto t_ = tabela("UMMC2015.dBF");
  db::Table& t = *t_;
  t.open();
  EXPECT_EQ(ponumerujUmowy(t), 0);
  t.close();
  for (int i = 0; i < 3; ++i)
    firma.dodaj("UMMC2015.dBF", [](db::Table& u) { u.fieldByName("LpNrReczny").setAsString("x"); });
  t.open();
  EXPECT_EQ(ponumerujUmowy(t), 3);
  t.close();
  EXPECT_EQ(kolumna("UMMC2015.dBF", "LpNrReczny"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Naprawa, KomorkaIStanowiskoZKartotekiOsob) {
  firma.dodajPracownika(1, "Kowalski", "3000", [](db::Table& t) {
    t.fieldByName("KomorkaOrg").setAsString("PRD");
    t.fieldByName("Kod_Stanow").setAsString("S01");
  });
  wiersz("LP", 1, [](db::Table& t) { t.fieldByName("KomorkaOrg").setAsString("ADM"); });
  wiersz("LD", 2, [](db::Table& t) { t.fieldByName("KomorkaOrg").setAsString("ADM"); });
  auto biorcy_ = tabela("LPBIORCA.dBF");
  db::Table& biorcy = *biorcy_;
  biorcy.open();
  for (const char* pole : {"KomorkaOrg", "Kod_Stanow"}) {
    auto t_ = tabela("LPMC2015.dBF");
    db::Table& t = *t_;
    t.open();
    EXPECT_EQ(uzupelnijZKartotekiOsob(t, biorcy, pole), 1);
  }
  EXPECT_EQ(kolumna("LPMC2015.dBF", "KomorkaOrg"), (std::vector<std::string>{"PRD", "ADM"}));
  EXPECT_EQ(kolumna("LPMC2015.dBF", "Kod_Stanow"), (std::vector<std::string>{"S01", ""}));
}

TEST_F(Naprawa, PodstawaWynagrodzeniaZNajwyzszejPlacyOsobyPrzyChorobie) {
  struct Wiersz {
    const char* typ;
    int osoba;
    const char* placa;
    const char* chorobowe;
    const char* zasilek;
    const char* podstawa;
    const char* oczekiwana;
  } wiersze[] = {
      {"LP", 1, "3000", "0", "0", "0", "3000"},     // no sickness: its own basic pay
      {"LP", 1, "1200", "300", "0", "0", "4100"},   // sick pay: the person's largest of the year
      {"LD", 1, "4100", "0", "0", "0", "0"},        // additional lists are not filled...
      {"LP", 2, "2000", "0", "150", "0", "2000"},   // ...but give their basic pay above
      {"LP", 2, "1000", "0", "0", "2500", "2500"},  // already filled: left alone
      {"LP", 3, "0", "100", "0", "0", "0"},         // nothing above 0: 0
  };
  for (const Wiersz& w : wiersze)
    wiersz(w.typ, w.osoba, [&](db::Table& t) {
      kwota(t, "LISTA001M4", w.placa);
      kwota(t, "ROZNE001M4", w.chorobowe);
      kwota(t, "ROZNE003M4", w.zasilek);
      kwota(t, "LISTA001M0", w.podstawa);
    });
  auto t_ = tabela("LPMC2015.dBF");
  db::Table& t = *t_;
  t.open();
  EXPECT_EQ(uzupelnijPodstaweWynagrodzenia(t), 4);
  t.close();
  std::vector<std::string> oczekiwane;
  for (const Wiersz& w : wiersze) oczekiwane.push_back(w.oczekiwana);
  EXPECT_EQ(kolumna("LPMC2015.dBF", "LISTA001M0"), oczekiwane);
}

TEST_F(Naprawa, StawkaGodzinNocnychWMiesiacuJakZapisany) {
  for (const char* m : {"04", "05", "04"})
    firma.dodaj("CZAS2015.dBF", [&](db::Table& t) { t.fieldByName("LpMiesiac").setAsString(m); });
  auto t_ = tabela("CZAS2015.dBF");
  db::Table& t = *t_;
  t.open();
  EXPECT_EQ(ustawStawkeGodzinNocnych(t, "4", Currency::parse("2")), 0);
  EXPECT_EQ(ustawStawkeGodzinNocnych(t, "04", stawkaGodzinNocnych("2,5")), 2);
  t.close();
  EXPECT_EQ(kolumna("CZAS2015.dBF", "NOCNE_32"), (std::vector<std::string>{"2,5", "", "2,5"}));
  EXPECT_EQ(stawkaGodzinNocnych("abc"), Currency::parse("1,88"));
  EXPECT_EQ(stawkaGodzinNocnych(" 3.10 "), Currency::parse("3,1"));
}

// --- The form and the commands.

struct Narzedzia : Naprawa {
  ui::GTestDriver driver;
  void SetUp() override {
    wiersz("LP", 1, [](db::Table& t) {
      kwota(t, "LISTA007M4", "100");
      kwota(t, "LISTA009M4", "50");
    });
  }
};

TEST_F(Narzedzia, TylkoAdministratorOtwieraIWykonuje) {
  int pokazane = 0;
  driver.onForm<TTabela_RozneFunkcje>([&](TTabela_RozneFunkcje& f) {
    ++pokazane;
    f.setModalResult(ui::mrCancel);
  });
  MKsiega().operatorZalogowany = 15;
  mNarzedziaClick();
  EXPECT_EQ(pokazane, 0);
  MKsiega().operatorZalogowany = 16;
  mNarzedziaClick();
  EXPECT_EQ(pokazane, 1);

  // A form left open when the operator changes does nothing for the new one.
  TTabela_RozneFunkcje f;
  MKsiega().operatorZalogowany = 15;
  for (QPushButton* b :
       {f.BitBtn1, f.BitBtn2, f.BitBtn3, f.BitBtn4, f.BitBtn5, f.BitBtn6, f.BitBtn7, f.BitBtn8})
    ui::press(*b);
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(ui::ss(f.BitBtn1->text()), "Wykonaj");
  EXPECT_EQ(kolumna("LPMC2015.dBF", "LISTA009M4"), std::vector<std::string>{"50"});
}

TEST_F(Narzedzia, PrzeniesienieZPotwierdzeniemINazwaPolaSprawdzona) {
  MKsiega().operatorZalogowany = 16;
  TTabela_RozneFunkcje f;
  f.Edit2->setText("LISTA09M4");
  driver.onMessage("nie jest polem kwoty", ui::mrOk, 1);
  ui::press(*f.BitBtn1);
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "Pole  \"LISTA09M4\"  nie jest polem kwoty listy płac  ( np. LISTA007M4 ) !");
  f.Edit2->setText(" LISTA009M4 ");
  driver.onMessage("Czy wykonać funkcję przeniesienia kwot", ui::mrNo, 1);
  ui::press(*f.BitBtn1);
  EXPECT_EQ(kolumna("LPMC2015.dBF", "LISTA009M4"), std::vector<std::string>{"50"});
  driver.onMessage("Czy wykonać funkcję przeniesienia kwot", ui::mrYes, 1);
  ui::press(*f.BitBtn1);
  EXPECT_EQ(driver.messages().back().text,
            "Czy wykonać funkcję przeniesienia kwot ( LP ) z pola  \"LISTA007M4\" do pola "
            "\"LISTA009M4\" ?");
  EXPECT_EQ(driver.messages().back().defaultButton, ui::mrNo);
  EXPECT_EQ(driver.messages().back().title, "Potwierdzenie");
  EXPECT_EQ(kolumna("LPMC2015.dBF", "LISTA009M4"), std::vector<std::string>{"150"});
  EXPECT_EQ(ui::ss(f.BitBtn1->text()), "Wykonano");
}

TEST_F(Narzedzia, EksportZFormularzaIZapisSciezki) {
  fixtures::TempFolder fk("fk");
  utworzTabeleFK(fk.path());
  firma.dodaj("UMMC2015.dBF", [](db::Table& t) {
    t.fieldByName("LpMiesiac").setAsString("05");
    t.fieldByName("LpRok").setAsString("2015");
    t.fieldByName("LpNrReczny").setAsString("4");
    t.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2015, 5, 1));
  });
  driver.onForm<TSzukaj_ZakresDaty>([](TSzukaj_ZakresDaty& d) { d.setModalResult(ui::mrOk); });
  driver.onMessage("Czy wykonać przesłanie umów", ui::mrYes);
  std::string podpis;
  driver.onForm<TTransmisjaDokumentow_DoFK>([&](TTransmisjaDokumentow_DoFK& f) {
    EXPECT_EQ(BazyKsiega->bKonfig.state(), db::DataSetState::Edit);
    EXPECT_EQ(f.focusWidget(), f.KlawRezygnuj);
    ui::pressKey(*f.DBEdit1, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.KlawZatwierdz);
    BazyKsiega->bKonfig.fieldByName("PATH5").setAsString(fk.path());
    ui::press(*f.KlawUmowy);
    podpis = ui::ss(f.KlawUmowy->text());
    ui::press(*f.KlawZatwierdz);
  });
  mTransmisjaDoFKClick();
  EXPECT_EQ(podpis, "Przesłano 1 umowy !");
  EXPECT_EQ(driver.messages().front().text,
            "Czy wykonać przesłanie umów (zlecenia, o dzieło, ...) do \"FK\" według  DATY "
            "WYPŁATY  za okres od  01-05-2015  do  01-05-2015 ?");
  EXPECT_EQ(driver.messages().front().title, "System zarządzania \"TOLMAR\"");
  auto konfig_ = tabela("KONFIG.dBF");
  db::Table& konfig = *konfig_;
  konfig.open();
  EXPECT_EQ(konfig.fieldByName("PATH5").asString(), fk.path());
}

}  // namespace
}  // namespace place_test
