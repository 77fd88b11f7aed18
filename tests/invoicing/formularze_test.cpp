// The issuing form's buyer and receiver, its date boxes, its print buttons and the discount
// dialog; the goods picker's search, price results and name filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "app/xK_sKale.h"
#include "firma_faktur.h"
#include "fixtures/klawisze.h"
#include "invoicing/fU_gUwag.h"
#include "invoicing/magazyn.h"
#include "invoicing/polecenia_faktur.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"
#include "wystawianie.h"

namespace faktury_test {
namespace {

// Enter and the numeric keypad's Enter, which comes with the keypad's modifier.
const struct {
  int klawisz;
  Qt::KeyboardModifiers modyfikator;
  const char* opis;
} kKlawiszeEnter[] = {{Qt::Key_Return, Qt::NoModifier, "Enter"},
                      {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};

// Reads the stored field of the header's current row, not a control, so a test sees what the form
// has written to the table at the moment of the call.
std::string naglowek(const char* pole) {
  return BazyFaktura->bFakNaglowek.fieldByName(pole).asString();
}
// Reads the line the table's cursor stands on, so the result depends on the last move. The paging
// test uses this to learn where a navigation button has led.
std::string pozycja(const char* pole) {
  return BazyFaktura->bFakPozycje.fieldByName(pole).asString();
}

TEST_F(Wystawianie, NabywcaIOdbiorcaZKartotekiLubCzyszczeni) {
  // One snapshot of the header. Members ending in X belong to the receiver and the others to the
  // buyer, while those beginning with linia hold text shown on the form. The snapshots and
  // expected values are filled by position, so a new member must be added at the same place in
  // each initializer.
  struct Stan {
    std::string nrX, nazwa1X, nazwa2X, adres1X, adres2X, kodX, liniaNazwyX, liniaAdresuX;
    std::string nr, nazwa1, kodKraju, liniaNazwy;
  };
  std::vector<Stan> stany;
  // The handler is only registered here. It runs when MDefinicjaFakturyClick() below shows the
  // form, and its last press closes the form so that the call can return and the checks can run.
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    const auto zapisz = [&] {
      stany.push_back({naglowek("NrKontrahX"), naglowek("Nazwa1X"), naglowek("Nazwa2X"),
                       naglowek("Adres1X"), naglowek("Adres2X"), naglowek("KodPoczX"),
                       ui::ss(f.OdbiorcaNazwa->text()), ui::ss(f.OdbiorcaAdres->text()),
                       naglowek("NrKontrah"), naglowek("Nazwa1"), naglowek("KodKraju"),
                       ui::ss(f.NabywcaNazwa->text())});
    };
    // The receiver is chosen before the buyer, so the first snapshot shows that this choice leaves
    // the buyer's fields empty.
    ui::press(*f.KlawOdbiorca);
    zapisz();
    // The buyer's card note becomes the receiver's second name line.
    ui::press(*f.KlawNabywca);
    zapisz();
    // From here the choice of a card is answered with Cancel. The same buttons then clear the
    // party instead of keeping the earlier one, first the receiver and then the buyer, which gives
    // the third and fourth snapshots.
    odpowiedzWyboru = ui::mrCancel;
    ui::press(*f.KlawOdbiorca);
    zapisz();
    ui::press(*f.KlawNabywca);
    zapisz();
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  // This must stop the test on a mismatch, because the loop below indexes stany up to 3.
  ASSERT_EQ(stany.size(), 4u);
  // The card's street goes into Adres1X and its town into Adres2X.
  const Stan odbiorca{"5",      "Jan Kowal", "",           "Długa 2",
                      "Kraków", "30-001",    "Jan Kowal ", "30-001 Długa 2 Kraków",
                      "",       "",          "",           " "};
  const Stan nabywca{"5",
                     "Jan Kowal",
                     "Anna Kowal",
                     "Długa 2",
                     "Kraków",
                     "30-001",
                     "Jan Kowal Anna Kowal",
                     "30-001 Długa 2 Kraków",
                     "5",
                     "Jan Kowal",
                     "PL",
                     "Jan Kowal "};
  // A cleared party has the number "0", whereas a buyer not yet chosen reads as empty in the first
  // snapshot. The shown lines keep their separators when the parts are empty: one space between
  // two names, two between post code, street and town.
  const Stan bezOdbiorcy{"0", "", "", "", "", "", "", "  ", "5", "Jan Kowal", "PL", "Jan Kowal "};
  const Stan bezNikogo{"0", "", "", "", "", "", "", "  ", "0", "", "", " "};
  const Stan oczekiwane[] = {odbiorca, nabywca, bezOdbiorcy, bezNikogo};
  for (std::size_t i = 0; i < 4; ++i) {
    // The index tells which press failed: 0 receiver chosen, 1 buyer chosen, 2 receiver cleared, 3
    // buyer cleared.
    SCOPED_TRACE(i);
    const Stan& s = stany[i];
    const Stan& o = oczekiwane[i];
    EXPECT_EQ(s.nrX, o.nrX);
    EXPECT_EQ(s.nazwa1X, o.nazwa1X);
    EXPECT_EQ(s.nazwa2X, o.nazwa2X);
    EXPECT_EQ(s.adres1X, o.adres1X);
    EXPECT_EQ(s.adres2X, o.adres2X);
    EXPECT_EQ(s.kodX, o.kodX);
    EXPECT_EQ(s.liniaNazwyX, o.liniaNazwyX);
    EXPECT_EQ(s.liniaAdresuX, o.liniaAdresuX);
    EXPECT_EQ(s.nr, o.nr);
    EXPECT_EQ(s.nazwa1, o.nazwa1);
    EXPECT_EQ(s.kodKraju, o.kodKraju);
    EXPECT_EQ(s.liniaNazwy, o.liniaNazwy);
  }
  // The choices must leave the customer table closed.
  EXPECT_FALSE(BazyKsiega->bKontrahent.active());
}

// The keypad's Enter follows the same order as the main Enter.
TEST_F(Wystawianie, EnterPrzechodziPrzezNaglowekWKolejnosci) {
  for (const auto& [klawisz, modyfikator, opis] : kKlawiszeEnter) {
    SCOPED_TRACE(opis);
    std::vector<std::string> bledy;
    driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
      // Each pair is a start and the widget Enter must lead to. The first eleven form one chain
      // from DBLookupComboBox2 to KlawNowy; the last is a side entry, where FDoZaplaty joins the
      // chain at NazwaBanku.
      const std::vector<std::pair<QWidget*, QWidget*>> kroki = {
          {f.DBLookupComboBox2, f.NrFaktury}, {f.NrFaktury, f.OpisNumeru},
          {f.OpisNumeru, f.Wystawiono},       {f.Wystawiono, f.Sprzedano},
          {f.Sprzedano, f.Platnosc},          {f.Platnosc, f.Zaliczka},
          {f.Zaliczka, f.FormaPlatn},         {f.FormaPlatn, f.NazwaBanku},
          {f.NazwaBanku, f.TypRejestr},       {f.TypRejestr, f.Uprawniona},
          {f.Uprawniona, f.KlawNowy},         {f.FDoZaplaty, f.NazwaBanku}};
      for (const auto& [z, na] : kroki) {
        // Focus is set afresh for each pair, so one wrong step is reported once and does not spoil
        // the steps after it.
        z->setFocus();
        // A composite box may hand the focus to an inner editor, so the key goes to the widget
        // that really has it. For the same reason the check below also accepts a focus inside the
        // expected widget.
        QWidget* fokus = f.focusWidget();
        ui::pressKey(fokus ? *fokus : *z, klawisz, modyfikator);
        QWidget* teraz = f.focusWidget();
        if (!(teraz == na || (teraz && na->isAncestorOf(teraz))))
          bledy.push_back(z->objectName().toStdString() + " -> " +
                          (teraz ? teraz->metaObject()->className() : "nic"));
      }
      ui::press(*f.KlawRezygnuj);
    });
    MDefinicjaFakturyClick();
    // Wrong steps are collected while the form is open and reported here: their number, then the
    // first one as start and class of the widget reached.
    EXPECT_TRUE(bledy.empty()) << bledy.size() << " " << (bledy.empty() ? "" : bledy[0]);
  }
}

TEST_F(Wystawianie, StronaPozycjiToDziesiecLinii) {
  db::Table& p = BazyFaktura->bFakPozycje;
  p.open();
  // Twenty-five lines make two full pages and a half one, so that paging has to stop at an end
  // that is not a multiple of ten.
  for (int i = 1; i <= 25; ++i) {
    p.append();
    p.fieldByName("Towar").setAsString("Towar " + std::to_string(i));
    p.post();
  }
  p.close();
  std::vector<std::string> linie;
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    using N = ui::Navigation;
    // A page moves the cursor ten lines and stops at the last one: 1, 11, 21, then 25 instead of
    // 31. Going back counts from the cursor and not from a page boundary, so 25 leads to 15.
    for (N n : {N::First, N::PageForward, N::PageForward, N::PageForward, N::PageBack, N::Last,
                N::PageBack}) {
      ui::press(*f.wzor->navigationButton(n));
      linie.push_back(pozycja("Towar"));
    }
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  EXPECT_EQ(linie, (std::vector<std::string>{"Towar 1", "Towar 11", "Towar 21", "Towar 25",
                                             "Towar 15", "Towar 25", "Towar 15"}));
}

// A text box of the invoice typed past its width says so under the box, naming it by its
// caption, while typing on goes into the box: no message takes the key.
TEST_F(Wystawianie, TekstDluzszyNizPoleMowiOTymPodPolem) {
  std::string znak, wPolu;
  bool fokusWPolu = false;
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    f.Uprawniona->setFocus();
    ui::typeText(*f.Uprawniona, "Katarzyna Wiśniewska-Zawadzka i dalej");
    // The sign may be missing. Then znak stays empty and the comparison below fails with a
    // readable message instead of the test crashing on a null pointer.
    if (QLabel* l = f.Uprawniona->tooLongSign()) znak = ui::ss(l->text());
    fokusWPolu = f.focusWidget() == f.Uprawniona;
    wPolu = ui::ss(f.Uprawniona->text());
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(znak,
            "Pole  \"Upoważniony(a) do odbioru\"  mieści najwyżej 25 znaków: dalszy tekst nie "
            "zostanie zapamiętany.");
  EXPECT_TRUE(fokusWPolu);
  // The limit counts characters, not bytes: the kept text has 25 letters and signs, with "ś"
  // counted once although it takes two bytes in UTF-8.
  EXPECT_EQ(wPolu, "Katarzyna Wiśniewska-Zawa");
}

TEST_F(Wystawianie, DatyZeWspolnegoKalendarza) {
  // The dialog is preset with the box's date and answers with the 20th of the same month;
  // the fifth showing is cancelled.
  std::vector<std::string> ustawione;
  // This handler serves the first four showings of the calendar, as the count in its last argument
  // says. The one registered after it takes the fifth.
  driver.onForm<TSzukaj_Kalendarz>(
      [&](TSzukaj_Kalendarz& k) {
        ustawione.push_back(k.podajDate().toString());
        const core::Date d = k.podajDate();
        k.ustawDate(core::Date::fromYmd(d.year(), d.month(), 20));
        ui::press(*k.KlawZatwierdz);
      },
      4);
  driver.onForm<TSzukaj_Kalendarz>([&](TSzukaj_Kalendarz& k) {
    ustawione.push_back(k.podajDate().toString());
    // A date unlike the others is set before cancelling, so that a form which took it over in
    // spite of Cancel would show it in the results.
    k.ustawDate(core::Date::fromYmd(2012, 1, 1));
    ui::press(*k.KlawRezygnuj);
  });
  std::vector<std::string> daty;
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    // The advance gets a date in another month, which shows that the calendar starts from each
    // box's own date: the 20th chosen there gives 20-03-2012.
    BazyFaktura->bFakNaglowek.fieldByName("Zaliczka").setAsString("05-03-2012");
    // The boxes are opened in this order on purpose. When the payment date's turn comes, the issue
    // date is already 20-01-2012, yet the calendar still starts at 23-01-2012: changing the issue
    // date does not move the payment date.
    for (ui::DBDateEdit* d : {f.Wystawiono, f.Sprzedano, f.Platnosc, f.Zaliczka})
      ui::press(*d->button());
    ui::press(*f.Wystawiono->button());
    for (const char* p : {"Wystawiono", "Sprzedano", "Platnosc", "Zaliczka"})
      daty.push_back(naglowek(p));
    // The box's own text is compared too, so the chosen date must reach the screen as well as the
    // table.
    daty.push_back(ui::ss(f.Platnosc->edit()->text()));
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  // New invoice: issue and sale on the suggested date, payment seven days later.
  EXPECT_EQ(ustawione, (std::vector<std::string>{"16-01-2012", "16-01-2012", "23-01-2012",
                                                 "05-03-2012", "20-01-2012"}));
  EXPECT_EQ(daty, (std::vector<std::string>{"20-01-2012", "20-01-2012", "20-01-2012", "20-03-2012",
                                            "20-01-2012"}));
  // Six forms: the invoice and five showings of the calendar.
  EXPECT_EQ(driver.formsShown().size(), 6u);
}

TEST_F(Wystawianie, RabatTrzymaCenePoRabacieWPozycji) {
  std::vector<std::string> w;
  driver.onForm<TFaktura_Edycja_Rabat>(
      [&](TFaktura_Edycja_Rabat& f) {
        db::Table& p = BazyFaktura->bFakPozycje;
        // While the dialog is open, BruttoSprz holds the price of one piece after the discount.
        // Once the dialog is closed the same field holds the gross amount of the line, so its
        // meaning depends on when it is read.
        w.push_back(pozycja("BruttoSprz"));  // no discount yet: the price itself
        p.fieldByName("ProceRabat").setAsString("10");
        // The value was written straight to the table, with no box being left, so the exit handler
        // is called by hand to make the price follow: 100 less 10 % is 90.
        f.ProceRabatExit();
        w.push_back(pozycja("BruttoSprz"));
        w.push_back(ui::ss(f.CenaPoRabacie->text()));
        p.fieldByName("BruttoSprz").setAsString("85");
        // The calculation also runs backwards: a price of 85 typed against 100 gives a discount of
        // 15 %, which replaces the 10 % entered before.
        f.CenaPoRabacieExit();
        w.push_back(pozycja("ProceRabat"));
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TFaktura_Edycja_Rabat>(
      [&](TFaktura_Edycja_Rabat& f) {
        // The second showing spoils the price and gives up. The line must then read as it did
        // after the first showing, so Cancel has to bring back the amounts and not only close the
        // dialog.
        BazyFaktura->bFakPozycje.fieldByName("BruttoSprz").setAsString("1");
        ui::press(*f.KlawRezygnuj);
      },
      1);
  std::string razem;
  driver.onForm<TFaktura_Edycja>([&](TFaktura_Edycja& f) {
    ui::press(*f.KlawNowy);
    for (int i = 0; i < 2; ++i) {
      f.KlawRabatClick();
      // Taken after each dialog, the confirmed one and the cancelled one. For 85,00 a piece the
      // net is 2 x 85 = 170, the tax at 23 % is 39,10 and the gross 209,10.
      w.push_back(pozycja("WartSprz") + " " + pozycja("VatSprz") + " " + pozycja("BruttoSprz"));
    }
    razem = ui::ss(f.BruttoKontrola->text());
    ui::press(*f.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  // Price 100,00, two pieces at 23 %: 15 % off gives 85,00 a piece.
  EXPECT_EQ(w, (std::vector<std::string>{"100", "90", "90,00", "15", "170 39,1 209,1",
                                         "170 39,1 209,1"}));
  EXPECT_EQ(razem, "209,10");
}

// What reached the preview window and the printer: the report's title and the mark the
// header held then.
// The working invoice's lines removed, so that the next case starts from an empty invoice.
void usunPozycjeRobocze() {
  db::Table& poz = BazyFaktura->bFakPozycje;
  poz.open();
  // The loop goes back to the first line before each removal, so it does not depend on where
  // remove() leaves the cursor. An empty table passes straight through.
  while (!poz.isEmpty()) {
    poz.first();
    poz.remove();
  }
  poz.close();
}

struct Wydruk {
  std::string urzadzenie, tytul, znak;
  // The defaulted comparison lets whole lists be compared, so the number and order of the outputs
  // count as well as their contents.
  bool operator==(const Wydruk&) const = default;
};

TEST_F(Wystawianie, PrzyciskiWydrukuZnakIUrzadzenie) {
  struct Przypadek {
    const char* przycisk;
    const char* rodzaj;
    bool podglad;
    std::vector<Wydruk> oczekiwane;
  };
  // The mark follows the language of the invoice kind: ORYGINAŁ for a Polish one, ORIGINAL or COPY
  // for an English one. The button without a mark makes two outputs; with the preview on, only the
  // first goes to the preview and the second straight to the printer.
  const Przypadek przypadki[] = {
      {"ORYGINAŁ", "FAKTURA VAT", true, {{"podgląd", "1O", "ORYGINAŁ"}}},
      {"KOPIA", "PROFORMA INVOICE", false, {{"drukarka", "1K", "COPY"}}},
      {"ORYGINAŁ", "INVOICE", true, {{"podgląd", "1O", "ORIGINAL"}}},
      {"BEZ OPISU", "FAKTURA VAT", true, {{"podgląd", "", ""}, {"drukarka", "", ""}}},
      {"BEZ OPISU", "FAKTURA VAT", false, {{"drukarka", "", ""}, {"drukarka", "", ""}}},
      // The co-financed layout takes the Polish marks on every kind.
      {"dof. KOPIA", "INVOICE", true, {{"podgląd", "", "KOPIA"}}},
      {"dof. PUSTA", "FAKTURA VAT", false, {{"drukarka", "", ""}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.przycisk) + " " + p.rodzaj);
    std::vector<Wydruk> wydruki;
    MKsiega().podgladWydruku = p.podglad;
    // Reset for each case, since a preview in an earlier case changes it. The value -1 also shows
    // afterwards that printing without a preview leaves the printer's index alone.
    MKsiega().indeksDrukarki = -1;
    driver.onForm<TFaktura_Edycja>(
        [&](TFaktura_Edycja& f) {
          // The preview receives the printer's index by reference; setting it to 2 plays the part
          // of a user choosing another printer in the window.
          f.urzadzeniaWydruku.preview = [&](rep::Report& r, int& drukarka, QWidget*) {
            wydruki.push_back({"podgląd", r.title, naglowek("OrygiKopia")});
            drukarka = 2;
          };
          f.urzadzeniaWydruku.print = [&](const rep::Document& d, const rep::PrintSettings&) {
            // The mark is read inside the callback because the header holds one mark at a time,
            // and the one that matters is that of the copy now going out.
            wydruki.push_back({"drukarka", d.title, naglowek("OrygiKopia")});
          };
          const std::map<std::string, QPushButton*> przyciski = {
              {"ORYGINAŁ", f.KlawDrukOryginal},
              {"KOPIA", f.KlawDrukKopia},
              {"BEZ OPISU", f.KlawDrukOryginalKopia},
              {"dof. KOPIA", f.BitBtn2},
              {"dof. PUSTA", f.BitBtn3}};
          // Without lines no button prints.
          ui::press(*przyciski.at(p.przycisk));
          EXPECT_TRUE(wydruki.empty());
          ui::press(*f.KlawNowy);
          BazyFaktura->bFakNaglowek.fieldByName("TypFaktury").setAsString(p.rodzaj);
          // The co-financed layout is for an invoice with co-financing.
          if (std::string(p.przycisk).rfind("dof.", 0) == 0)
            BazyFaktura->bFakNaglowek.fieldByName("KwFinanse").setAsCurrency(c("100"));
          ui::press(*przyciski.at(p.przycisk));
          ui::press(*f.KlawRezygnuj);
        },
        1);
    MDefinicjaFakturyClick();
    EXPECT_EQ(wydruki, p.oczekiwane);
    // The printer chosen in the preview is the one used next time.
    EXPECT_EQ(MKsiega().indeksDrukarki, p.podglad ? 2 : -1);
    // This covers the first press too: a print button used on an invoice without lines does
    // nothing and shows no message.
    EXPECT_TRUE(driver.messageTexts().empty());
    // The next case starts from an empty invoice.
    usunPozycjeRobocze();
  }
}

// A correction names the invoice it corrects and the reason (art. 106j ust. 2): printed without
// them, it asks for them first, the corrected invoice's date taken from the archive; given up,
// nothing is printed. The co-financing panel's buttons print nothing for an invoice without
// co-financing.
TEST_F(Wystawianie, KorektaPytaOFaktureIPodstaweADofinansowanieOKwoty) {
  // The archive gets the invoice that the correction will name. Its number 7 and its description
  // "/FV/2012" together make the "7/FV/2012" typed into the dialog below.
  db::Table& arch = BazyFaktura->bFakNagArch;
  arch.open();
  arch.append();
  arch.fieldByName("System_Nr").setAsInteger(3);
  arch.fieldByName("NrFaktury").setAsInteger(7);
  arch.fieldByName("OpisNumeru").setAsString("/FV/2012");
  arch.fieldByName("Wystawiono").setAsDate(core::Date::fromYmd(2012, 1, 10));
  arch.post();
  arch.close();
  for (bool uzupelnia : {true, false}) {
    SCOPED_TRACE(uzupelnia ? "uzupełnia" : "rezygnuje");
    // The messages of the previous pass are dropped, since the checks below count them and look at
    // them by position.
    driver.clearRecords();
    driver.onMessage("", ui::mrOk);
    int wydrukow = 0;
    std::string data;
    driver.onForm<TFaktura_Edycja_Korekta>(
        [&](TFaktura_Edycja_Korekta& k) {
          if (!uzupelnia) {
            // The giving-up pass leaves the dialog with nothing typed, so the header's three
            // fields stay empty and printing has to be refused.
            k.setModalResult(ui::mrCancel);
            return;
          }
          ui::typeText(*k.TytKorekty, "Zwrot towaru");
          ui::typeText(*k.DoFaktury, "7/FV/2012");
          k.confirm();
          // The date was not typed by the test: confirming the dialog found the archived invoice
          // by its number and wrote its issue date to the header.
          data = BazyFaktura->bFakNaglowek.fieldByName("FaktZDnia").asString();
        },
        1);
    driver.onForm<TFaktura_Edycja>(
        [&](TFaktura_Edycja& f) {
          // Both outputs raise one counter, so the test does not depend on whether the preview is
          // switched on.
          f.urzadzeniaWydruku.preview = [&](rep::Report&, int&, QWidget*) { ++wydrukow; };
          f.urzadzeniaWydruku.print = [&](const rep::Document&, const rep::PrintSettings&) {
            ++wydrukow;
          };
          ui::press(*f.KlawNowy);
          // Pressed after a line has been added, so that the lack of co-financing is what stops
          // the printing and not an empty invoice.
          ui::press(*f.BitBtn1);
          EXPECT_EQ(wydrukow, 0) << "no co-financing";
          db::Table& n = BazyFaktura->bFakNaglowek;
          n.fieldByName("TypFaktury").setAsString("FAKTURA VAT KORYGUJĄCA");
          // The three fields are emptied so that printing has to ask for them. The message
          // expected after giving up names the three as missing.
          for (const char* pole : {"TytKorekty", "DoFaktury", "FaktZDnia"}) n.fieldByName(pole).clear();
          ui::press(*f.KlawDrukOryginal);
          ui::press(*f.KlawRezygnuj);
        },
        1);
    MDefinicjaFakturyClick();
    const std::vector<std::string> teksty = driver.messageTexts();
    ASSERT_FALSE(teksty.empty());
    EXPECT_EQ(teksty[0].rfind("Faktura nie ma dofinansowania", 0), 0u) << teksty[0];
    if (uzupelnia) {
      EXPECT_EQ(data, "10-01-2012");
      EXPECT_EQ(wydrukow, 1);
      // Only the co-financing message is expected here: once the dialog is filled in, the
      // correction prints without a complaint.
      EXPECT_EQ(teksty.size(), 1u);
    } else {
      EXPECT_EQ(wydrukow, 0);
      ASSERT_EQ(teksty.size(), 2u);
      EXPECT_EQ(teksty[1],
                "Faktura korygująca nie została wydrukowana: brak \"Podstawa udzielenia "
                "korekty\", \"Korekta do faktury nr\", \"z dnia\" ...");
    }
    usunPozycjeRobocze();
  }
}

// At 1024 x 768 the line grid shows every column, "Vat", "Kwota VAT" and "Kwota brutto"
// included, without a horizontal scroll bar, and the name column has room for its whole
// title "Nazwa towaru lub usługi" on one line.
TEST_F(Wystawianie, SiatkaPozycjiCalaNaEkranie1024x768) {
  ui::setWorkArea(QRect(0, 0, 1024, 768));
  int dlugosc = 0, szerokosc = 0, nazwa = 0, tytul = 0;
  driver.onForm<TFaktura_Edycja>(
      [&](TFaktura_Edycja& f) {
        f.resize(1024, 768);
        // Lets the pending resize and layout events run; the widths measured next would otherwise
        // be those from before the resize.
        QApplication::processEvents();
        QHeaderView* h = f.DBGrid1->horizontalHeader();
        // This is the total width of the columns. If it is not greater than the viewport's width,
        // no horizontal scrolling is needed.
        dlugosc = h->length();
        szerokosc = f.DBGrid1->viewport()->width();
        nazwa = h->sectionSize(0);
        tytul = h->fontMetrics().horizontalAdvance(
            f.DBGrid1->model()->headerData(0, Qt::Horizontal).toString());
        ui::press(*f.KlawRezygnuj);
      },
      1);
  MDefinicjaFakturyClick();
  // The work area is a setting outside the form, so it is put back before the checks and later
  // tests do not inherit the small screen.
  ui::clearWorkArea();
  EXPECT_GT(szerokosc, 0);
  EXPECT_LE(dlugosc, szerokosc);
  EXPECT_GE(nazwa, tytul + 8) << "the name column is squeezed";
}

// Fills the goods table with five items and leaves it open. The names differ in case, in Polish
// letters and in where "farb" stands, which the search and filter tests rely on.
class WyborTowaru : public FirmaFaktur {
 protected:
  void SetUp() override {
    FirmaFaktur::SetUp();
    db::Table& m = BazyFaktura->bMagazyn;
    m.open();
    int nr = 0;
    for (const char* t :
         {"Farba biała", "Kabel miedziany", "Lakier do farb", "FARBA olejna", "Pędzel"}) {
      m.append();
      m.fieldByName("System_Tow").setAsInteger(++nr);
      m.fieldByName("Towar").setAsString(t);
      // The search key is derived from the name by indeksTowaru(), so it has to be written with
      // each item for the picker's search to find it.
      m.fieldByName("IndexTowar").setAsString(indeksTowaru(t));
      // Item n's prices: n001, n002, n003 and the gross price n004.
      int k = 0;
      for (const char* p : {"CenaSprz0", "CenaSprz1", "CenaSprz2", "CenaZakupu"})
        m.fieldByName(p).setAsCurrency(core::Currency::fromUnits(nr * 1000 + ++k));
      m.post();
    }
  }
  void TearDown() override {
    BazyFaktura->bMagazyn.close();
    FirmaFaktur::TearDown();
  }
  // The picker works on this same table, so after it closes the cursor still stands on the chosen
  // row and the choice can be read here.
  static std::string towar() { return BazyFaktura->bMagazyn.fieldByName("Towar").asString(); }
  // The names the grid shows, in its order.
  static std::vector<std::string> widoczne() {
    db::Table& m = BazyFaktura->bMagazyn;
    std::vector<std::string> w;
    // Walks the table itself, so rows hidden by the filter are skipped. It leaves the cursor past
    // the last row; a caller that needs a certain row must find it again.
    for (m.first(); !m.eof(); m.next()) w.push_back(towar());
    return w;
  }
};

TEST_F(WyborTowaru, SzukaniePoPoczatkuKlucza) {
  // Each text follows the one before; a text no key begins with leaves the cursor.
  const struct {
    const char* tekst;
    const char* towar;
  } przypadki[] = {{"kab", "Kabel miedziany"}, {"farba o", "FARBA olejna"},
                   {"xyz", "FARBA olejna"},    {"pe", "Pędzel"},
                   {"pę", "Pędzel"},           {"FARBA", "Farba biała"}};
  std::vector<std::string> znalezione;
  std::string cena;
  driver.onForm<TMagazyn_Szukaj>([&](TMagazyn_Szukaj& f) {
    for (const auto& p : przypadki) {
      // Setting the text runs the search at once, so the row can be read on the next line. Case
      // does not matter, and "pe" finds the same item as "pę".
      f.Szukaj->setText(ui::qs(p.tekst));
      znalezione.push_back(towar());
    }
    f.Szukaj->setText("kab");
    cena = ui::ss(f.KlawCena[3]->text());
    ui::press(*f.KlawCena[1]);
  });
  TMagazyn_Szukaj wybor;
  EXPECT_EQ(wybor.showModal(), ui::mrRetry);  // price (2) is result 4
  for (std::size_t i = 0; i < std::size(przypadki); ++i)
    EXPECT_EQ(znalezione[i], przypadki[i].towar) << przypadki[i].tekst;
  // "Kabel miedziany" is the second item, so its fourth price is 2 x 1000 + 4. The caption is
  // trimmed because only the amount matters here.
  EXPECT_EQ(core::trim(cena), "2 004,00");
  EXPECT_EQ(towar(), "Kabel miedziany");
}

TEST_F(WyborTowaru, EnterWybieraCeneWedlugRodzajuFaktury) {
  const struct {
    int tag;
    bool netto, brutto;
    int wynik;
  } przypadki[] = {{0, true, false, ui::mrOk}, {1, false, true, 8}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tag);
    bool netto = false, brutto = false;
    driver.onForm<TMagazyn_Szukaj>(
        [&](TMagazyn_Szukaj& f) {
          netto = f.KlawCena[0]->isEnabled() && f.KlawCena[2]->isEnabled();
          brutto = f.KlawCena[3]->isEnabled();
          // Enter on the grid takes the price that suits the kind of invoice: with Tag 0 the
          // picker closes with mrOk, with Tag 1 with 8, where the gross button is the one enabled.
          ui::pressKey(*f.DBGrid1, Qt::Key_Return);
        },
        1);
    TMagazyn_Szukaj wybor;
    // The tag has to be set before the picker is shown, as it decides which price buttons are
    // enabled.
    wybor.Tag = p.tag;
    EXPECT_EQ(wybor.showModal(), p.wynik);
    EXPECT_EQ(netto, p.netto);
    EXPECT_EQ(brutto, p.brutto);
  }
}

// Keys as the window system delivers them to the shown picker: the beginning of a name, then
// one Enter chooses the row the search stands on; the keypad's Enter as the main one.
TEST_F(WyborTowaru, EnterZPolaSzukaniaIZSiatkiWybieraWiersz) {
  for (const auto& [klawisz, modyfikator, opis] : kKlawiszeEnter) {
    SCOPED_TRACE(opis);
    int poPierwszym = ui::mrNone;
    driver.onForm<TMagazyn_Szukaj>(
        [&](TMagazyn_Szukaj& f) {
          fixtures::klawiszDoFokusu(f, Qt::Key_K, "k");
          fixtures::klawiszDoFokusu(f, Qt::Key_A, "a");
          fixtures::klawiszDoFokusu(f, klawisz, {}, modyfikator);
          // Read right after the first Enter, while the handler still runs: the key must choose
          // the row at once and not merely move from the search box to the grid.
          poPierwszym = f.modalResult();
        },
        1);
    TMagazyn_Szukaj wybor;
    EXPECT_EQ(wybor.showModal(), ui::mrOk);
    EXPECT_EQ(poPierwszym, ui::mrOk);
    EXPECT_EQ(towar(), "Kabel miedziany");
  }
}

// The invoice's "&Nowy" reached and pressed by Enter opens the picker, whose row Enter chooses
// for the new line; the keypad's Enter does all of it as the main one.
TEST_F(WyborTowaru, PozycjaFakturyWybieranaKlawiszemEnter) {
  for (const auto& [klawisz, modyfikator, opis] : kKlawiszeEnter) {
    SCOPED_TRACE(opis);
    std::vector<std::string> pozycje;
    driver.onForm<TMagazyn_Szukaj>(
        [&](TMagazyn_Szukaj& f) {
          for (const char* litera : {"p", "e"})
            fixtures::klawiszDoFokusu(f, 0, QString::fromUtf8(litera));
          fixtures::klawiszDoFokusu(f, klawisz, {}, modyfikator);
        },
        1);
    // After the picker closes, the new line opens in its own dialog. It has to be confirmed, or
    // the invoice form would not get back to the test.
    driver.onForm<TFaktura_Edycja_Popraw>(
        [](TFaktura_Edycja_Popraw& f) { ui::press(*f.KlawZatwierdz); }, 1);
    driver.onForm<TFaktura_Edycja>(
        [&](TFaktura_Edycja& f) {
          // Uprawniona is the last box before KlawNowy in the Enter order, so the first Enter
          // moves to the button and the second presses it.
          f.Uprawniona->setFocus();
          fixtures::klawiszDoFokusu(f, klawisz, {}, modyfikator);
          EXPECT_EQ(f.focusWidget(), static_cast<QWidget*>(f.KlawNowy));
          fixtures::klawiszDoFokusu(f, klawisz, {}, modyfikator);
          db::Table& p = BazyFaktura->bFakPozycje;
          // The second Enter returns only after the picker and the line's dialog have closed, so
          // the new line is already in the table here.
          for (p.first(); !p.eof(); p.next()) pozycje.push_back(p.fieldByName("Towar").asString());
          ui::press(*f.KlawRezygnuj);
        },
        1);
    MDefinicjaFakturyClick();
    EXPECT_EQ(pozycje, std::vector<std::string>{"Pędzel"});
    // The table outlives the form: a line left from the first pass would make the second pass find
    // two.
    usunPozycjeRobocze();
  }
}

TEST_F(WyborTowaru, FiltrNazwyPokazujeTylkoZaznaczone) {
  std::vector<std::string> poFiltrze, poPustym, poEnter;
  std::string pole;
  driver.onForm<TMagazyn_Szukaj>(
      [&](TMagazyn_Szukaj& f) {
        // The text may stand anywhere in the name and in either case, so "farb" also keeps "Lakier
        // do farb".
        f.Filtr->setText("farb");
        ui::press(*f.KlawFiltr);
        poFiltrze = widoczne();
        pole = ui::ss(f.Filtr->text());
        // An empty text leaves the filter as it is.
        ui::press(*f.KlawFiltr);
        poPustym = widoczne();
        // A new text replaces the earlier filter and does not narrow it: among the three items now
        // shown, none contains "kab". Enter in the box does the same as the button.
        f.Filtr->setText("kab");
        ui::pressKey(*f.Filtr, Qt::Key_Return);
        poEnter = widoczne();
        ui::press(*f.command("KlawExit"));
      },
      1);
  std::vector<std::string> nastepnym;
  driver.onForm<TMagazyn_Szukaj>(
      [&](TMagazyn_Szukaj& f) {
        nastepnym = widoczne();
        ui::press(*f.command("KlawExit"));
      },
      1);
  TMagazyn_Szukaj wybor;
  EXPECT_EQ(wybor.showModal(), ui::mrCancel);
  const std::vector<std::string> farby = {"Farba biała", "FARBA olejna", "Lakier do farb"};
  EXPECT_EQ(poFiltrze, farby);
  EXPECT_EQ(pole, "");
  EXPECT_EQ(poPustym, farby);
  EXPECT_EQ(poEnter, std::vector<std::string>{"Kabel miedziany"});
  // The marks stay in the table; the next showing starts unfiltered.
  TMagazyn_Szukaj nowy;
  nowy.showModal();
  EXPECT_EQ(nastepnym.size(), 5u);
  db::Table& m = BazyFaktura->bMagazyn;
  // The row has to be found first, since the mark is read from the current one; a failed search
  // stops the test here.
  ASSERT_TRUE(m.locate("TOWAR", {db::Value(std::string("Kabel miedziany"))}));
  EXPECT_EQ(m.fieldByName("ZnakPomoc").asString(), "?");
}

}  // namespace
}  // namespace faktury_test

namespace faktury_test {
namespace {

TEST_F(FirmaFaktur, UwagiZeSlownikaZastepujaTrzyLinie) {
  db::Table& u = BazyFaktura->bUwagi;
  u.open();
  // The first column is the remark's short code and the other three its lines. The second remark
  // has an empty last line, to show that blanks are copied too.
  const std::vector<std::array<const char*, 4>> wzory = {
      {"A", "Dziękujemy za zakupy.", "Zapraszamy ponownie.", "Do zobaczenia."},
      {"ZW", "Zwolnienie z podatku", "art. 43 ust. 1", ""}};
  for (const auto& w : wzory) {
    u.append();
    for (int i = 0; i < 4; ++i) u.fieldByName("UwagiFakt" + std::to_string(i)).setAsString(w[i]);
    u.post();
  }
  u.close();
  otworzFakture();
  // Old text stands in the three lines, so a line the dialog failed to overwrite would show up as
  // "stara".
  ustawNaglowek({{"UwagiFakt1", "stara"}, {"UwagiFakt2", "stara"}, {"UwagiFakt3", "stara"}});
  // The header is put into edit mode before the dialog, which writes to its fields, and is posted
  // only after the checks.
  BazyFaktura->bFakNaglowek.edit();
  std::string wybrany;
  driver.onForm<TUwagiDoFaktury_Szukaj>([&](TUwagiDoFaktury_Szukaj& f) {
    // The text is longer than the code "ZW" but begins that remark's first line, so the match
    // comes from the wording and not from the code.
    f.Szukaj->setText("zwol");
    wybrany = BazyFaktura->bUwagi.fieldByName("UwagiFakt0").asString();
    ui::press(*f.command("KlawZatwierdz"));
  });
  driver.onForm<TFaktura_Edycja_Uwagi>([](TFaktura_Edycja_Uwagi& f) {
    // Opens the remark picker from within this dialog. The handler above answers it, and the call
    // returns with the three lines already taken over, ready to be confirmed.
    f.KlawSzukajClick();
    ui::press(*f.KlawZatwierdz);
  });
  TFaktura_Edycja_Uwagi uwagi;
  EXPECT_EQ(uwagi.showModal(), ui::mrOk);
  EXPECT_EQ(wybrany, "ZW");
  // Blank lines of the remark replace what was there too.
  EXPECT_EQ(naglowek("UwagiFakt1"), "Zwolnienie z podatku");
  EXPECT_EQ(naglowek("UwagiFakt2"), "art. 43 ust. 1");
  EXPECT_EQ(naglowek("UwagiFakt3"), "");
  // The picker must leave the table of remarks closed, as it was before the dialog.
  EXPECT_FALSE(BazyFaktura->bUwagi.active());
  BazyFaktura->bFakNaglowek.post();
  zamknijFakture();
}

}  // namespace
}  // namespace faktury_test
