// The payer settings through the menu command: the boxes open per payer kind, the number
// checks that only warn, the birth date taken from a PESEL, the folder button, and the row
// posted on " &Zatwierdź" or left as it was on "&Rezygnuj".
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "data/tworzenie_ksiegowosc.h"
#include "firma_plac.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kU_sUrza.h"
#include "payroll/pK_Platn.h"
#include "payroll/polecenia_plac.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"

namespace konfiguracja_platnika_test {

using namespace place_test;

namespace {

std::unique_ptr<db::Table> dawca(const FirmaPlac& f) {
  auto t = std::make_unique<db::Table>();
  t->setFolder(f.program);
  t->setTableName("LPDAWCA.dBF");
  t->open();
  t->first();
  return t;
}

void wpiszIWyjdz(TKonfiguracja_PlatnikaSkladek& f, ui::DBEdit* e, const std::string& tekst,
                 void (TKonfiguracja_PlatnikaSkladek::*wyjscie)()) {
  e->setText(ui::qs(""));
  ui::typeText(*e, tekst);
  (f.*wyjscie)();
}

struct KonfiguracjaPlatnika : ::testing::Test {
  FirmaPlac firma;
  ui::GTestDriver driver;
  void SetUp() override { driver.onMessage("Sprawdź ...", ui::mrOk); }
};

}  // namespace

TEST_F(KonfiguracjaPlatnika, ZapisujeWierszIPrzelaczaZestawy) {
  driver.answerFileDialog(firma.program + "PLATNIK");
  driver.onForm<TKonfiguracja_PlatnikaSkladek>([](TKonfiguracja_PlatnikaSkladek& f) {
    // The seeded payer is a legal person: the organisation set is open.
    EXPECT_FALSE(f.DBEdit10->isEnabled());
    EXPECT_TRUE(f.zestawOrganizacji.front()->isEnabled());
    EXPECT_TRUE(f.CzyBudzet->isEnabled());
    f.DBRadioGroup3->item(1)->click();
    EXPECT_TRUE(f.DBEdit10->isEnabled());
    EXPECT_FALSE(f.CzyRejestr->isEnabled());
    EXPECT_FALSE(f.przyciskiOrganizacji.front()->isVisibleTo(&f));
    // A NIP with dashes passes when its digits do and is kept as typed; an empty box is not
    // tested; a wrong REGON only warns.
    wpiszIWyjdz(f, f.DBEdit2, "123-456-32-18", &TKonfiguracja_PlatnikaSkladek::DBEdit2Exit);
    wpiszIWyjdz(f, f.DBEdit3, "", &TKonfiguracja_PlatnikaSkladek::DBEdit3Exit);
    wpiszIWyjdz(f, f.DBEdit3, "12345678512345", &TKonfiguracja_PlatnikaSkladek::DBEdit3Exit);
    // A valid PESEL replaces the birth date.
    BazyLista->bDawca.fieldByName("DATAURODZE").setAsDate(core::Date::fromYmd(1990, 1, 1));
    wpiszIWyjdz(f, f.DBEdit10, "44051401359", &TKonfiguracja_PlatnikaSkladek::DBEdit10Exit);
    f.BitBtn1Click();
    // Back to a legal person: the personal data stays, its boxes are closed.
    f.DBRadioGroup3->item(0)->click();
    EXPECT_FALSE(f.DBEdit10->isEnabled());
    ui::press(*f.KlawZatwierdz);
  });
  mKonfiguracjaPlatnikaClick();
  EXPECT_EQ(
      driver.messageTexts(),
      std::vector<std::string>{"Numer REGON płatnika składek jest nieprawidłowy! Sprawdź ..."});
  auto w = dawca(firma);
  db::Table& t = *w;
  EXPECT_EQ(t.fieldByName("DAWCANIP").asString(), "123-456-32-18");
  EXPECT_EQ(t.fieldByName("DAWCAREGON").asString(), "12345678512345");
  EXPECT_EQ(t.fieldByName("DAWCAPESEL").asString(), "44051401359");
  EXPECT_EQ(t.fieldByName("DATAURODZE").asDate(), core::Date::fromYmd(1944, 5, 14));
  EXPECT_EQ(t.fieldByName("OSOBAFIZPR").asString(), "P");
  EXPECT_EQ(t.fieldByName("SCIEZKAPP").asString(), firma.program + "PLATNIK/");
  EXPECT_TRUE(driver.failures().empty());
}

// A natural person paying for himself alone (the person file empty) is proposed the 10th
// (code 2, art. 47 ust. 1 pkt 1 of the social insurance act); with staff the 15th (code 3)
// stays, and so does a deadline chosen before.
TEST_F(KonfiguracjaPlatnika, OsobaFizycznaBezPracownikowDoDziesiatego) {
  const struct {
    bool pracownik;
    const char* przed;
    const char* po;
  } przypadki[] = {{false, "1", "1"}, {false, "3", "2"}, {true, "3", "3"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.pracownik ? "staff " : "alone ") + p.przed);
    if (p.pracownik) firma.dodajPracownika(1, "Nowak", "3000");
    {
      auto w = dawca(firma);
      w->edit();
      w->fieldByName("TERMINSKLA").setAsString(p.przed);
      w->post();
    }
    driver.onForm<TKonfiguracja_PlatnikaSkladek>(
        [](TKonfiguracja_PlatnikaSkladek& k) {
          k.DBRadioGroup3->item(1)->click();
          ui::press(*k.KlawZatwierdz);
        },
        1);
    mKonfiguracjaPlatnikaClick();
    EXPECT_EQ(dawca(firma)->fieldByName("TERMINSKLA").asString(), p.po);
  }
}

TEST_F(KonfiguracjaPlatnika, NumeryZlePodaneOstrzegaja) {
  const struct {
    const char* nip;
    const char* pesel;
    std::vector<std::string> komunikaty;
  } przypadki[] = {
      {"1234563219", "", {"Numer NIP płatnika składek jest nieprawidłowy! Sprawdź ..."}},
      {"123456321", "", {"Numer NIP płatnika składek jest nieprawidłowy! Sprawdź ..."}},
      {"  ", "44051401358", {"Numer PESEL płatnika składek jest nieprawidłowy! Sprawdź ..."}},
      {"PL 1234563218", "", {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nip);
    driver.clearRecords();
    driver.onForm<TKonfiguracja_PlatnikaSkladek>(
        [&p](TKonfiguracja_PlatnikaSkladek& f) {
          f.DBRadioGroup3->item(1)->click();
          wpiszIWyjdz(f, f.DBEdit2, p.nip, &TKonfiguracja_PlatnikaSkladek::DBEdit2Exit);
          wpiszIWyjdz(f, f.DBEdit10, p.pesel, &TKonfiguracja_PlatnikaSkladek::DBEdit10Exit);
          ui::press(*f.KlawRezygnuj);
        },
        1);
    mKonfiguracjaPlatnikaClick();
    EXPECT_EQ(driver.messageTexts(), p.komunikaty);
  }
  // Cancelled: the row is as seeded.
  auto w = dawca(firma);
  db::Table& t = *w;
  EXPECT_EQ(core::trim(t.fieldByName("DAWCANIP").asString()), "");
  EXPECT_TRUE(driver.failures().empty());
}

TEST_F(KonfiguracjaPlatnika, OsobaFizycznaOtwieraZestawOsobowy) {
  {
    auto w = dawca(firma);
    db::Table& t = *w;
    t.edit();
    t.fieldByName("OSOBAFIZPR").setAsString("F");
    t.post();
  }
  driver.onForm<TKonfiguracja_PlatnikaSkladek>([](TKonfiguracja_PlatnikaSkladek& f) {
    EXPECT_TRUE(f.DBEdit10->isEnabled());
    EXPECT_FALSE(f.zestawOrganizacji.front()->isEnabled());
    f.coMaBycWidoczne(7);  // any other value changes nothing
    EXPECT_TRUE(f.DBEdit10->isEnabled());
    ui::press(*f.KlawRezygnuj);
  });
  mKonfiguracjaPlatnikaClick();
  EXPECT_TRUE(driver.failures().empty());
}

// What the owner card knows is offered to a payer record nobody filled in, when the company has
// one owner (a cooperating person is not one): a natural person, his identification, birth,
// address and tax office, the deadline of the 10th of a payer without staff. A record with a
// NIP typed, or a company of two owners, is left as it is. The tax-office picker leaves the
// user on the page he was on.
TEST_F(KonfiguracjaPlatnika, PustyPlatnikJedynegoWlascicielaBierzeDaneZKartyWlasciciela) {
  struct Przypadek {
    const char* opis;
    bool drugiWlasciciel;
    const char* wpisanyNip;
    bool uzupelniony;
    bool spolka = false;  // the partners' PIT-5 pages hold their partnership's data
  };
  for (const Przypadek& p :
       {Przypadek{"one owner", false, "", true}, Przypadek{"two owners", true, "", false},
        Przypadek{"NIP typed", false, "1234563218", false},
        Przypadek{"two partners", true, "", false, true}}) {
    SCOPED_TRACE(p.opis);
    {
      db::Table w;
      w.setFolder(firma.program);
      w.setTableName("PODATNIK.DBF");
      utworzPodatnika(w);
      w.open();
      auto osoba = [&w](std::vector<std::pair<const char*, const char*>> pola) {
        w.append();
        for (const auto& [pole, wartosc] : pola) w.fieldByName(pole).setAsString(wartosc);
        w.post();
      };
      osoba({{"P_NAZWIS", "Kowalska"}, {"P_IMIE1", "Anna"}, {"CZYWLASCIC", "_"}});
      osoba({{"P_NAZWIS", "Kowalski"},
             {"P_IMIE1", "Jan"},
             {"P_IMIE2", "Piotr"},
             {"P_NIP", "526-000-12-46"},
             {"P_PESEL", "44051401359"},
             {"P_URODZINY", "14-05-1944"},
             {"P_ULICA", "Długa"},
             {"P_KODPOCZ", "45-001"},
             {"US_NAZWA0", "Urząd Skarbowy w Opolu"},
             {"CZYWLASCIC", "X"}});
      if (p.drugiWlasciciel && !p.spolka) osoba({{"P_NAZWIS", "Nowak"}, {"CZYWLASCIC", "X"}});
      if (p.spolka) {
        // The first partner's page as a sole trader's would hold it (his own NIP) is passed
        // over; the second's holds the partnership's.
        w.last();
        w.edit();
        w.fieldByName("DK1_NIP").setAsString("526-000-12-46");
        w.post();
        osoba({{"P_NAZWIS", "Nowak"},
               {"P_NIP", "111-111-11-11"},
               {"CZYWLASCIC", "X"},
               {"DK1_NIP", "123-456-32-18"},
               {"DK1_REGON", "111111110"},
               {"DK1_NAZWA", "Piekarnia Kowalski i Nowak s.c."},
               {"DK1MIEJSCE", "Opole"}});
      }
      w.close();
      // The payer record as a new company has it, with the NIP of the case.
      auto d = dawca(firma);
      d->edit();
      for (const char* pole : {"NAZWISKO", "PIERWSZEIM", "DRUGIEIMIE", "DAWCAPESEL", "DATAURODZE",
                               "DAWCAULICA", "DAWCAKODPO", "NAZURZEDU"})
        d->fieldByName(pole).setAsString("");
      d->fieldByName("DAWCANIP").setAsString(p.wpisanyNip);
      d->fieldByName("OSOBAFIZPR").setAsString("P");
      d->fieldByName("TERMINSKLA").setAsString("3");
      d->post();
    }
    {
      db::Table u;
      u.setFolder(firma.program);
      u.setTableName("URZAD.DBF");
      u.open();
      if (u.isEmpty()) {
        u.append();
        u.fieldByName("NRURZEDU").setAsInteger(1);
        u.fieldByName("US_NAZWA0").setAsString("Urząd Skarbowy w Opolu");
        u.fieldByName("US_MIEJSCO").setAsString("Opole");
        u.post();
      }
      u.close();
    }
    bool napis = false, osobowe = false;
    int stronaPoUrzedzie = -1;
    driver.clearRecords();
    if (p.uzupelniony) driver.onMessage(kPlatnikZWlasciciela, ui::mrOk, 1);
    if (p.spolka) driver.onMessage(kPlatnikZeSpolki, ui::mrOk, 1);
    driver.onForm<TUrzadSkarbowy_Szukaj>(ui::mrCancel, 1);
    driver.onForm<TKonfiguracja_PlatnikaSkladek>(
        [&](TKonfiguracja_PlatnikaSkladek& f) {
          osobowe = f.DBEdit10->isEnabled();
          f.pages()->setCurrentIndex(1);
          ui::press(*f.KlawSzukaj);
          stronaPoUrzedzie = f.pages()->currentIndex();
          ui::press(*f.KlawZatwierdz);
        },
        1);
    mKonfiguracjaPlatnikaClick();
    EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
    const std::vector<std::string> teksty = driver.messageTexts();
    napis = std::find(teksty.begin(), teksty.end(), kPlatnikZWlasciciela) != teksty.end();
    EXPECT_EQ(napis, p.uzupelniony);
    EXPECT_EQ(osobowe, p.uzupelniony);
    EXPECT_EQ(stronaPoUrzedzie, 1);
    auto w = dawca(firma);
    std::string zapisane;
    for (const char* pole :
         {"OSOBAFIZPR", "DAWCANIP", "NAZWISKO", "PIERWSZEIM", "DRUGIEIMIE", "DAWCAPESEL",
          "DATAURODZE", "DAWCAULICA", "DAWCAKODPO", "NAZURZEDU", "TERMINSKLA"})
      zapisane += core::trim(w->fieldByName(pole).asString()) + "|";
    EXPECT_EQ(zapisane, p.uzupelniony
                            ? "F|526-000-12-46|Kowalski|Jan|Piotr|44051401359|14-05-1944|Długa|"
                              "45-001|Urząd Skarbowy w Opolu|2|"
                        : p.spolka ? "S|123-456-32-18|||||||||3|"
                                   : std::string("P|") + p.wpisanyNip + "|||||||||3|");
    EXPECT_EQ(std::count(teksty.begin(), teksty.end(), kPlatnikZeSpolki), p.spolka ? 1 : 0);
    std::string spolki;
    for (const char* pole : {"DAWCAREGON", "NAZWAPELNA", "DAWCMIEJSC"})
      spolki += core::trim(w->fieldByName(pole).asString()) + "|";
    if (p.spolka) {
      EXPECT_EQ(spolki, "111111110|Piekarnia Kowalski i Nowak s.c.|Opole|");
    }
  }
}

// The payer's name typed past its width says so under the box, naming it, with no message
// that the next key would close.
TEST_F(KonfiguracjaPlatnika, NazwaDluzszaNizPoleMowiOTymPodPolem) {
  std::string znak;
  int szerokosc = 0;
  driver.onForm<TKonfiguracja_PlatnikaSkladek>(
      [&](TKonfiguracja_PlatnikaSkladek& f) {
        for (ui::DBEdit* e : f.findChildren<ui::DBEdit*>())
          if (e->link().fieldName() == "NAZWAPELNA") {
            e->setFocus();
            szerokosc = e->maxLength();
            ui::typeText(*e, std::string(szerokosc + 5, 'W'));
            if (QLabel* l = e->tooLongSign()) znak = ui::ss(l->text());
          }
        ui::press(*f.KlawRezygnuj);
      },
      1);
  mKonfiguracjaPlatnikaClick();
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_TRUE(driver.messageTexts().empty());
  ASSERT_GT(szerokosc, 0);
  EXPECT_EQ(znak, "Pole  \"Nazwa / Firma  ( zgodnie z aktem prawnym )\"  mieści najwyżej " +
                      std::to_string(szerokosc) +
                      " znaków: dalszy tekst nie zostanie zapamiętany.");
}

// The deadline list's open items are read whole: item 4 (partners of a partnership that
// employs), longer than the screen is wide, goes on in further lines within the screen.
TEST_F(KonfiguracjaPlatnika, TerminyCzytelneWCalosciNaEkranie) {
  int wysokosc4 = 0, wysokosc1 = 0, linia = 0, szerokoscListy = 0, szerokoscEkranu = 0;
  bool bezSkrotow = false;
  driver.onForm<TKonfiguracja_PlatnikaSkladek>(
      [&](TKonfiguracja_PlatnikaSkladek& f) {
        for (DBListaWartosci* c : f.findChildren<DBListaWartosci*>()) {
          if (c->count() < 4 || !c->itemText(3).startsWith("4 - ")) continue;
          f.pages()->setCurrentWidget(c->parentWidget());
          c->showPopup();
          QAbstractItemView* v = c->view();
          wysokosc4 = v->visualRect(v->model()->index(3, 0)).height();
          wysokosc1 = v->visualRect(v->model()->index(0, 0)).height();
          linia = c->fontMetrics().height();
          szerokoscListy = v->window()->width();
          szerokoscEkranu = c->screen()->availableGeometry().width();
          bezSkrotow = v->textElideMode() == Qt::ElideNone;
          c->hidePopup();
        }
        ui::press(*f.KlawRezygnuj);
      },
      1);
  mKonfiguracjaPlatnikaClick();
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_TRUE(bezSkrotow);
  EXPECT_GE(wysokosc4, 3 * linia) << "wrapped over lines";
  EXPECT_LT(wysokosc1, 2 * linia) << "a short item keeps one line";
  EXPECT_GT(szerokoscListy, 0);
  EXPECT_LE(szerokoscListy, szerokoscEkranu);
}

// The command's own texts: a table held by another workstation, the form failing.
TEST_F(KonfiguracjaPlatnika, BledyPolecenia) {
  const std::string niedostepna =
      "Baza  danych  (z informacjami o Płatniku Składek)  jest  niedostępna!    Powtórz za "
      "chwilę  ...";
  const struct {
    const char* plik;
    bool wylacznie;  // the other workstation holds it alone; otherwise it merely has it open
  } przypadki[] = {{"LPDAWCA.dBF", false}, {"URZAD.dBF", true}, {"GMINAKOD.dBF", true}};
  driver.onMessage("", ui::mrOk);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    driver.clearRecords();
    db::Table inna;
    inna.setFolder(firma.program);
    inna.setTableName(p.plik);
    inna.setExclusive(p.wylacznie);
    inna.open();
    mKonfiguracjaPlatnikaClick();
    EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{niedostepna});
    EXPECT_TRUE(driver.formsShown().empty());
  }
  driver.clearRecords();
  driver.onForm<TKonfiguracja_PlatnikaSkladek>(
      [](TKonfiguracja_PlatnikaSkladek&) { throw std::runtime_error("formularz"); }, 1);
  // A fault of the program: neither the exception's own line nor a reason to retry.
  mKonfiguracjaPlatnikaClick();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{"Nieoczekiwany błąd programu."});
}

}  // namespace konfiguracja_platnika_test
