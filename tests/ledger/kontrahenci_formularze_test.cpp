// The counterparty picker, edit form and catalogue through the forms test driver.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <stdexcept>

#include "fixtures/klawisze.h"
#include "kartoteki_pomoc.h"
#include "ledger/kK_eKont.h"
#include "ledger/kK_gKont.h"
#include "ledger/kK_sKont.h"
#include "ledger/kontrahenci.h"
#include "ledger/polecenia_kartotek.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/qt_text.h"

namespace kartoteki_test {
namespace {

// Drives the counterparty dialogs through their widgets and compares the outcome with the KONTRAH
// table. A test fills the table, queues scripts and message answers on the driver, then opens a
// dialog; the script runs inside the modal call and has to close the form itself. Picker, edit
// form and catalogue work on one table component, bKontrahent, so a cursor, filter or index left
// by one is met by the next. The picker is created after the company is set up and released before
// it is torn down.
class Kontrahenci : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    utworzKontrahent_Szukaj();
  }
  void TearDown() override {
    zwolnijKontrahent_Szukaj();
    FirmaTestowa::TearDown();
  }
  db::Table& k() { return BazyKsiega->bKontrahent; }
  std::string nazwa0() { return k().fieldByName("NAZWA0").asString(); }
  // Posts and closes the settings table so that the value is stored before the picker is shown.
  // The picker already exists by then, created in SetUp, so it has to take the criterion at each
  // showing.
  void ustawIndexKontr(const std::string& wartosc) {
    db::Table& konfig = BazyKsiega->bKonfig;
    konfig.open();
    konfig.edit();
    konfig.fieldByName("INDEXKONTR").setAsString(wartosc);
    konfig.post();
    konfig.close();
  }
  // Shows the picker with a script; returns its result.
  int pokaz(std::function<void(TKontrahent_Szukaj&)> skrypt) {
    // The script has to be queued first, because showModal returns only once the picker has been
    // closed from inside it.
    driver.onForm<TKontrahent_Szukaj>(std::move(skrypt), 1);
    return Kontrahent_Szukaj->showModal();
  }
  // Fills the edit form as the user types and confirms it.
  static std::function<void(TKontrahent_Edycja&)> wpisz(const std::string& nazwa,
                                                        const std::string& nip,
                                                        bool platnik = true) {
    // Captures by value: the script runs after wpisz has returned, when references to its
    // parameters would be dangling.
    return [=](TKontrahent_Edycja& f) {
      ui::typeText(*f.EditNazwa0, nazwa);
      ui::typeText(*f.EditNrNip, nip);
      // A new card starts with the VAT payer box checked, so one press clears it. On a card
      // already marked as a non-payer the same press would set it.
      if (!platnik) ui::press(*f.CheckPlatnikVat);
      ui::press(*f.KlawZatwierdz);
    };
  }
};

TEST_F(Kontrahenci, PickerStajeNaNajdluzszymPoczatku) {
  ustawIndexKontr("S");
  dodajKontrahentow({{"KOZA", "", 2}, {"KOWAL", "", 1}, {"ADAM", "", 3}});
  struct {
    const char* parametr;
    const char* wiersz;
    const char* wSzukaniu;
  } przypadki[] = {{"REJESTRACJAKOW", "KOWAL", "KOW"},
                   {"REJESTRACJAKOX", "KOWAL", "KOX"},
                   {"REJESTRACJAkoz", "KOZA", "koz"},
                   {"REJESTRACJA", "ADAM", ""}};
  // KOX begins no name, so the longest beginning that does, KO, decides, and the first such name
  // in order is KOWAL, ahead of KOZA. The search box still shows KOX as it was passed. The
  // lower-case koz finds KOZA, so case does not matter for the match.
  for (const auto& p : przypadki) {
    k().first();
    // One string carries both the caller and the search text: what follows REJESTRACJA lands in
    // the search box, and with nothing after it the picker stands on the first name, ADAM.
    MKsiega().parametrOkna = p.parametr;
    std::string szukane;
    EXPECT_EQ(pokaz([&](TKontrahent_Szukaj& f) {
                szukane = ui::ss(f.Edit1->text());
                ui::press(*f.KlawZatwierdz);
              }),
              ui::mrOk);
    EXPECT_EQ(nazwa0(), p.wiersz) << p.parametr;
    EXPECT_EQ(szukane, p.wSzukaniu) << p.parametr;
  }
}

TEST_F(Kontrahenci, KryteriumZKonfiguracji) {
  dodajKontrahentow({{"BETA", "111-11-11-111", 2}, {"ALFA", "999", 1}});
  // S searches by name, where ALFA comes first; N searches by tax number, where 111 puts BETA
  // before 999. X is no known setting and ends up on the tax number as well.
  for (auto [wartosc, pole, pierwszy] :
       {std::tuple{"S", "NAZWA0", "ALFA"}, {"N", "NRNIP", "BETA"}, {"X", "NRNIP", "BETA"}}) {
    ustawIndexKontr(wartosc);
    MKsiega().parametrOkna = "";
    std::string poleSzukania;
    pokaz([&](TKontrahent_Szukaj& f) {
      poleSzukania = f.poleSzukania;
      ui::press(*f.KlawRezygnuj);
    });
    EXPECT_EQ(poleSzukania, pole) << wartosc;
    // A change of the criterion starts the table at its first row in the new order.
    if (std::string(wartosc) != "X") {
      // X is left out because it searches NRNIP just as N did in the round before: the criterion
      // does not change, so no move to the first row is promised.
      EXPECT_EQ(nazwa0(), pierwszy) << wartosc;
    }
  }
}

// The picker as the ledger and the cash vouchers show it: one Enter, as the window system
// delivers it to the search box holding the focus, chooses the highlighted counterparty,
// with a search text or without one; the keypad's Enter as the main one.
TEST_F(Kontrahenci, JedenEnterWybieraPodswietlonego) {
  ustawIndexKontr("S");
  dodajKontrahentow({{"KOZA", "", 2}, {"KOWAL", "", 1}, {"ADAM", "", 3}});
  struct Przypadek {
    const char* okno;  // who opens the picker: the ledger's registration or a KP voucher
    const char* tekst;
    int klawisz;
    const char* wybrany;
  };
  for (const Przypadek& p : {Przypadek{"REJESTRACJA", "", Qt::Key_Return, "ADAM"},
                             Przypadek{"REJESTRACJA", "kow", Qt::Key_Return, "KOWAL"},
                             Przypadek{"REJESTRACJA", "koz", Qt::Key_Enter, "KOZA"},
                             Przypadek{"KP", "", Qt::Key_Return, "ADAM"},
                             Przypadek{"KP", "kow", Qt::Key_Return, "KOWAL"}}) {
    SCOPED_TRACE(std::string(p.okno) + " " + p.tekst);
    k().first();
    MKsiega().parametrOkna = p.okno;
    int poJednym = ui::mrNone;
    EXPECT_EQ(pokaz([&](TKontrahent_Szukaj& f) {
                EXPECT_EQ(f.focusWidget(), f.Edit1);
                // The key code is counted from the letter a, so the texts in the table have to
                // stay within lower-case a to z.
                for (const char* c = p.tekst; *c; ++c)
                  fixtures::klawiszDoFokusu(f, Qt::Key_A + (*c - 'a'), QString(QChar(*c)));
                fixtures::klawiszDoFokusu(f, p.klawisz);
                // Read straight after the single Enter, while the script still runs. This shows
                // that the key itself set the result and that no second one was needed.
                poJednym = f.modalResult();
              }),
              ui::mrOk);
    EXPECT_EQ(poJednym, ui::mrOk);
    EXPECT_EQ(nazwa0(), p.wybrany);
  }
}

TEST_F(Kontrahenci, PustaTabelaNieZatwierdzaINumerujePierwszego) {
  k().open();
  MKsiega().parametrOkna = "REJESTRACJA";
  // Queued before the picker opens, because F4 in the picker's script brings up the edit form
  // while the picker is still modal.
  driver.onForm<TKontrahent_Edycja>(wpisz("pierwszy", "526-000-12-46"));
  EXPECT_EQ(pokaz([](TKontrahent_Szukaj& f) {
              // With no row to act on, the confirm button, Enter in the grid and the edit button
              // must all leave the picker open. Only after F4 has added a card does the same
              // confirm button close it with mrOk.
              ui::press(*f.KlawZatwierdz);
              ui::pressKey(*f.DBGrid1, Qt::Key_Return);
              ui::press(*f.KlawPopraw);
              EXPECT_FALSE(f.isHidden());
              ui::pressKey(*f.DBGrid1, Qt::Key_F4);
              ui::press(*f.KlawZatwierdz);
            }),
            ui::mrOk);
  // The name was typed in lower case and is stored in capitals. The first card in an empty table
  // gets number 1.
  EXPECT_EQ(nazwa0(), "PIERWSZY");
  EXPECT_EQ(k().fieldByName("NRKONTRAH").asInteger(), 1);
  EXPECT_TRUE(k().fieldByName("PLATNIKVAT").asBoolean());
  EXPECT_EQ(kolumna("KONTRAH.dBF", "NRKONTRAH"), (std::vector<std::string>{"1"}));
}

TEST_F(Kontrahenci, NipNieplatnikaZapisanyPoKomunikacie) {
  k().open();
  driver.onMessage("Numer NIP kontrahenta nie został wprowadzony! Sprawdź ...", ui::mrOk);
  // The number 123 brings up the message in both halves of this test. For a non-payer the card is
  // saved after it; for a VAT payer the form stays open.
  driver.onForm<TKontrahent_Edycja>(wpisz("MALY", "123", false), 1);
  EXPECT_TRUE(dodajKontrahenta("blad"));
  EXPECT_EQ(kolumna("KONTRAH.dBF", "NAZWA0"), (std::vector<std::string>{"MALY"}));

  // The same as a VAT payer stays open; the user gives up.
  bool zostal = false;
  driver.onForm<TKontrahent_Edycja>(
      [&](TKontrahent_Edycja& f) {
        // The ready script is called directly, not queued, so that the form can still be examined
        // after its confirm was refused. Without the cancel that follows, the modal call would not
        // end.
        wpisz("DUZY", "123")(f);
        zostal = !f.isHidden() && f.focusWidget() == f.EditNrNip;
        ui::press(*f.KlawRezygnuj);
      },
      1);
  EXPECT_FALSE(dodajKontrahenta("blad"));
  EXPECT_TRUE(zostal);
  EXPECT_EQ(kolumna("KONTRAH.dBF", "NAZWA0"), (std::vector<std::string>{"MALY"}));
  EXPECT_EQ(driver.messageTexts().size(), 2u);
}

TEST_F(Kontrahenci, KontrahentUniiZDowolnymNipem) {
  k().open();
  driver.onForm<TKontrahent_Edycja>([](TKontrahent_Edycja& f) {
    ui::typeText(*f.EditNazwa0, "BERLIN");
    ui::typeText(*f.EditNrNip, "DE123");
    f.LookupKodKraju->setCurrentIndex(f.LookupKodKraju->findText("- Niemcy"));
    // Setting the index from code does not emit activated in Qt, which reports only a user's
    // choice, so the signal is sent by hand to let the form react to the country.
    emit f.LookupKodKraju->activated(f.LookupKodKraju->currentIndex());
    ui::press(*f.KlawZatwierdz);
  });
  EXPECT_TRUE(dodajKontrahenta("blad"));
  EXPECT_EQ(kolumna("KONTRAH.dBF", "KODKRAJU"), (std::vector<std::string>{"DE"}));
}

TEST_F(Kontrahenci, FiltrPustyAPotemWszystkie) {
  dodajKontrahentow({{"A", "", 1, "Hurtownia"}, {"B", "", 2, "Sklep"}});
  MKsiega().parametrOkna = "";
  pokaz([](TKontrahent_Szukaj& f) {
    f.Edit2->setText("nikt");
    ui::press(*f.KlawFiltr);
    EXPECT_TRUE(f.Edit2->text().isEmpty());
    ui::press(*f.KlawZatwierdz);  // an empty filtered table cannot be confirmed
    ui::press(*f.KlawRezygnuj);
  });
  EXPECT_TRUE(k().isEmpty());
  // Starts at a count no table can have, so a script that never ran cannot pass for an empty or a
  // full table.
  int wiersze = -1;
  // The filter outlives the cancelled picker, as the empty table above shows. Showing the picker
  // again has to lift it, and both rows are back.
  EXPECT_EQ(pokaz([&](TKontrahent_Szukaj& f) {
              wiersze = k().recordCount();
              ui::pressKey(*f.DBGrid1, Qt::Key_Escape);
            }),
            ui::mrCancel);
  EXPECT_EQ(wiersze, 2);
}

TEST_F(Kontrahenci, PoprawZapisujeZmianeIKlawiszeSiatki) {
  dodajKontrahentow({{"KOWAL", "", 1}});
  MKsiega().parametrOkna = "";
  driver.onForm<TKontrahent_Edycja>([](TKontrahent_Edycja& f) {
    EXPECT_TRUE(f.focusWidget() == f.EditNazwa0);
    f.EditAdres2->clear();
    ui::typeText(*f.EditAdres2, "Gdańsk");
    ui::typeText(*f.EditNrNip, "5260001246");
    ui::press(*f.KlawZatwierdz);
  });
  pokaz([](TKontrahent_Szukaj& f) {
    ui::pressKey(*f.DBGrid1, Qt::Key_F5);
    ui::typeText(*f.Edit1, "KOWX");
    // Backspace is pressed in the grid but works on the search box: it takes the X off KOWX and
    // moves the focus there.
    ui::pressKey(*f.DBGrid1, Qt::Key_Backspace);
    EXPECT_EQ(ui::ss(f.Edit1->text()), "KOW");
    EXPECT_TRUE(f.focusWidget() == f.Edit1);
    ui::pressKey(*f.DBGrid1, Qt::Key_Return);
  });
  EXPECT_EQ(kolumna("KONTRAH.dBF", "ADRES2"), (std::vector<std::string>{"Gdańsk"}));
}

TEST_F(Kontrahenci, KatalogNowyPoprawUsunISzukanie) {
  dodajKontrahentow({{"ALFA", "111", 4, "Alfa Sp. z o.o."}, {"BETA", "222", 9, "Beta s.c."}});
  k().close();
  driver.onForm<TKontrahent_Edycja>(wpisz("gamma", "526-000-12-46"), 1);
  // The answer is prepared here for the deletion further down. The text names the ALFA row, so
  // deleting another row would not match it.
  driver.onMessage("Czy usunąć kontrahenta \" Alfa Sp. z o.o. \" ?", ui::mrYes);
  driver.onForm<TKontrahent_Tabela>([&](TKontrahent_Tabela& f) {
    ui::pressKey(*f.DBGrid1, Qt::Key_F4);
    EXPECT_EQ(nazwa0(), "GAMMA");
    // The new number is one above the highest in use, 9 + 1 = 10, not the row count plus one,
    // which would give 3.
    EXPECT_EQ(k().fieldByName("NRKONTRAH").asInteger(), 10);
    ui::pressKey(*f.DBGrid1, 'S', Qt::NoModifier, "s");
    EXPECT_EQ(ui::ss(f.wzor->searchBox()->text()), "S");
    f.wzor->searchBox()->setText("s.c");
    // The text s.c occurs in "Beta s.c." and not in "Alfa Sp. z o.o.", so the first search stops
    // on BETA. The next one finds no further match and puts the end-of-table text into the search
    // box.
    f.wzor->search(true);
    EXPECT_EQ(nazwa0(), "BETA");
    f.wzor->search(false);
    EXPECT_EQ(ui::ss(f.wzor->searchBox()->text()), ui::GridFormPattern::kEndOfTable);
    k().first();
    f.wzor->runCommand("KlawUsun");
    ui::press(*f.KlawIndeks);
    EXPECT_EQ(k().indexName(), "IndNrNip");
    ui::pressKey(*f.DBGrid1, Qt::Key_Escape);
  });
  MenuKontrahentClick();
  EXPECT_EQ(kolumna("KONTRAH.dBF", "NAZWA0"), (std::vector<std::string>{"BETA", "GAMMA"}));
  EXPECT_FALSE(k().active());
}

// A counterparty's name typed past its 40 characters is said to be cut, and the card keeps the
// 40 that fit.
TEST_F(Kontrahenci, NazwaDluzszaNizPoleMowiOTym) {
  k().close();
  std::string znak;
  driver.onForm<TKontrahent_Edycja>(
      [&](TKontrahent_Edycja& f) {
        ui::typeText(*f.EditNazwa0, "DELTA");
        ui::typeText(*f.EditNrNip, "526-000-12-46");
        f.EditNazwa1->setFocus();
        ui::typeText(*f.EditNazwa1, "Przedsiębiorstwo Handlowo-Usługowe DELTA Jan Kowalski");
        // The sign has to be read while the form is open. If there is none, znak stays empty and
        // the comparison below fails without a null pointer being used.
        if (QLabel* l = f.EditNazwa1->tooLongSign()) znak = ui::ss(l->text());
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TKontrahent_Tabela>([](TKontrahent_Tabela& f) {
    ui::pressKey(*f.DBGrid1, Qt::Key_F4);
    ui::pressKey(*f.DBGrid1, Qt::Key_Escape);
  });
  MenuKontrahentClick();
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(znak,
            "Pole  \"Nazwa kontrahenta\"  mieści najwyżej 40 znaków: dalszy tekst nie zostanie "
            "zapamiętany.");
  // Counted in letters, with ę and ł as one each: 16 + 1 + 17 + 1 + 5 = 40, which ends exactly
  // after DELTA.
  EXPECT_EQ(kolumna("KONTRAH.dBF", "NAZWA1"),
            (std::vector<std::string>{"Przedsiębiorstwo Handlowo-Usługowe DELTA"}));
}

TEST_F(Kontrahenci, KatalogPustyIBezFirmy) {
  driver.onForm<TKontrahent_Tabela>([](TKontrahent_Tabela& f) {
    for (const char* c : {"KlawPopraw", "KlawPokaz", "KlawUsun", "KlawWydruk"})
      f.wzor->runCommand(c);
    ui::press(*f.command("KlawExit"));
  });
  MenuKontrahentClick();
  EXPECT_TRUE(driver.messages().empty());
  // Without an open company the menu command shows nothing, so the count of forms stays at the one
  // from the first call.
  MKsiega().czyFirmaOtwarta = false;
  MenuKontrahentClick();
  EXPECT_EQ(driver.formsShown().size(), 1u);
}

TEST_F(Kontrahenci, KatalogPokazujeWszystkichPoFiltrzePickera) {
  dodajKontrahentow({{"A", "", 1, "Hurtownia"}, {"B", "", 2, "Sklep"}});
  // Leaves the shared table filtered down to one row and then closed. The catalogue has to drop
  // that filter when it opens, or it would list 1 counterparty, not 2.
  filtrujKontrahentow(k(), "sklep");
  k().close();
  int wiersze = 0;
  driver.onForm<TKontrahent_Tabela>([&](TKontrahent_Tabela& f) {
    wiersze = k().recordCount();
    f.closeForm();
  });
  MenuKontrahentClick();
  EXPECT_EQ(wiersze, 2);
}

TEST_F(Kontrahenci, PoprawWierszaZablokowanegoPrzezInnegoOperatora) {
  dodajKontrahentow({{"KOWAL", "", 1}});
  // A second table component on the same file plays the other operator; its open edit keeps the
  // row locked until the cancel at the end.
  db::Table inny("bInny");
  inny.setFolder(program);
  inny.setTableName("KONTRAH.dBF");
  inny.open();
  inny.edit();
  driver.onMessage(
      "Informacje o kontrahencie są zmieniane przez innego operatora!\n"
      "Powtórz za chwilę  ...",
      ui::mrOk);
  EXPECT_FALSE(poprawKontrahenta("blad"));
  EXPECT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_EQ(k().state(), db::DataSetState::Browse);
  inny.cancel();
  inny.close();
}

// A failure while the new row is being prepared leaves no row half added and is named by its
// cause: the command's retry text only for a table another workstation holds, the table's own
// failure for damage, and a fault of the program as one, never by its English line nor as a
// reason to retry.
TEST_F(Kontrahenci, NowyWierszNieprzygotowanyNazwanyPrzyczyna) {
  const std::string powtorz = "Błąd w czasie dodawania nowego kontrahenta!\nPowtórz za chwilę  ...";
  const std::string plik = program + "KONTRAH.dBF";
  struct {
    std::function<void()> awaria;
    std::string komunikat;
  } przypadki[] = {
      {[&] { throw db::Error(plik, "Locked", db::ErrorKind::Locked); }, powtorz},
      {[&] { throw db::Error(plik, "Damaged record", db::ErrorKind::Damaged); },
       "Plik  KONTRAH.dBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
       "bezpieczeństwa."},
      {[&] { throw db::Error(plik, "Read-only", db::ErrorKind::ReadOnly); },
       "Plik  KONTRAH.dBF  nie może być zapisany: folder lub nośnik jest tylko do odczytu."},
      {[] { throw std::logic_error("vector::_M_range_check"); }, "Nieoczekiwany błąd programu."},
  };
  k().open();
  const auto zwykly = k().onNewRecord;
  for (const auto& p : przypadki) {
    k().onNewRecord = [&](db::DataSet&) { p.awaria(); };
    driver.onMessage("", ui::mrOk, 1);
    EXPECT_FALSE(dodajKontrahenta("blad"));
    // The usual handler goes back before the ASSERT, which may leave the test early; the
    // replacement refers to p and must not outlive this round.
    k().onNewRecord = zwykly;
    ASSERT_FALSE(driver.messageTexts().empty());
    EXPECT_EQ(driver.messageTexts().back(), p.komunikat);
    EXPECT_EQ(k().state(), db::DataSetState::Browse);
  }
  EXPECT_EQ(driver.messageTexts().size(), 4u);
  EXPECT_TRUE(k().isEmpty());
}

}  // namespace
}  // namespace kartoteki_test
