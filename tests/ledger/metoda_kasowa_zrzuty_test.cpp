// The cash-method table, its edit form and its printout for the screenshot tool, over a small
// sample company, and the printout's running totals. Screenshots.WriteRegistered renders them
// (into TOLMAR_SCREENSHOTS when set).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>
#include <tuple>

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "firma_przykladowa.h"
#include "fixtures/zrzuty.h"
#include "ledger/eK_dMKas.h"
#include "ledger/eK_eMKas.h"
#include "ledger/eK_gMKas.h"
#include "ledger/metoda_kasowa.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

namespace metoda_kasowa_zrzuty_test {

namespace {

// Three waiting documents in the open company's cash-method table (made when missing).
void dodajDokumentyKasowe() {
  TBazyKsiega& b = *BazyKsiega;
  db::Table& k = b.bMetodaKasowa;
  if (k.folder().empty()) k.setFolder(b.bKonfig.folder());
  if (k.tableName().empty()) k.setTableName("MKAS2012.dBF");
  if (!k.active() && !std::filesystem::exists(k.folder() + "/" + k.tableName()))
    utworzMetodeKasowa(k, k.tableName());
  for (db::Table* t : {&b.bKonfig, &b.bDokument, &b.bRejestr, &b.bPomocVat, &b.bZdarzenia,
                       &b.bKontrahent, &b.bMetodaKasowa})
    if (!t->active()) t->open();
  MKsiega().znakKwotyZero = "-";
  if (!k.isEmpty()) return;
  const char* dokumenty[][8] = {
      {"P", "FZ 12/03/2012", "Łódzkie Zakłady Metalowe Spółka z o.o.", "90-001 Łódź",
       "Zakup materiałów", "1000", "230", "0"},
      {"X", "FV 3/03/2012", "Zakład Usług Remontowych Jan Kowalski", "30-001 Kraków",
       "Sprzedaż usług remontowych", "2000", "460", "1000"},
      {"P", "FZ 7/03", "Hurtownia Spożywcza Zbyszko", "80-100 Gdańsk", "Zakup paliwa", "300", "0",
       "0"}};
  int nr = 201;
  for (auto* d : dokumenty) {
    k.append();
    k.fieldByName("SYSTEM_NR").setAsInteger(nr++);
    for (auto [pole, i] : {std::pair{"REJESTR_SZ", 0},
                           {"NR_FAKTURY", 1},
                           {"KONTRAHENT", 2},
                           {"ADRES", 3},
                           {"ZDARZENIE", 4},
                           {"KWOTA_N22", 5},
                           {"KWOTA_V22", 6},
                           {"MK_KWBRUTO", 7}})
      k.fieldByName(pole).setAsString(d[i]);
    const core::Currency netto = core::Currency::parse(d[5]), vat = core::Currency::parse(d[6]);
    k.fieldByName("KWOTA_NETT").setAsCurrency(netto);
    k.fieldByName("KWOTA_VATT").setAsCurrency(vat);
    k.fieldByName("KWOTA_BRUT").setAsCurrency(netto + vat);
    for (const char* pole : {"WYSTAWIONO", "SPRZEDANO", "KSIEGOWANO", "MK_PODATKU"})
      k.fieldByName(pole).setAsDate(core::Date::fromYmd(2012, 3, 2));
    k.fieldByName("MK_ZAPLATY").setAsDate(core::Date::fromYmd(2012, nr == 202 ? 3 : 8, 29));
    k.post();
  }
  k.first();
}

// Cancels what a form left in edit.
void sprzatnij() {
  db::Table& k = BazyKsiega->bMetodaKasowa;
  if (k.active() && k.state() != db::DataSetState::Browse) k.cancel();
}

template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> przygotuj = {}) {
  return probki::zrzutFormularza<F>(dodajDokumentyKasowe, std::move(przygotuj), sprzatnij);
}

rep::Document wydrukKasowy() {
  TMetodaKasowa_Wydruk wydruk(BazyKsiega->bMetodaKasowa, "Firma Testowa", "Tarnów", "15-03-2012");
  return wydruk.QuickRep1.prepare();
}

ui::ScreenshotRegistrar r1({"TMetodaKasowa_Tabela", zrzut<TMetodaKasowa_Tabela>(), {1280, 1024}});
ui::ScreenshotRegistrar r2({"TMetodaKasowa_Tabela_Zaplata",
                            zrzut<TMetodaKasowa_Tabela>([](TMetodaKasowa_Tabela& f) {
                              f.EditKwota->setText("1230,00");
                              f.coMaBycWidoczne(1);
                            }),
                            {1280, 1024}});
ui::ScreenshotRegistrar r3({"TMetodaKasowa_Edycja",
                            zrzut<TMetodaKasowa_Edycja>([](TMetodaKasowa_Edycja& f) {
                              f.ustawRejestr();
                            }),
                            {1000, 740}});
ui::ScreenshotRegistrar r4({"Wydruk_MetodaKasowa",
                            probki::zrzutStrony(dodajDokumentyKasowe, wydrukKasowy),
                            {794, 1123}});

// The cash-method forms and printout are registered, each over the sample documents.
TEST(Screenshots, MetodaKasowa) {
  fixtures::sprawdzZrzuty({"TMetodaKasowa", "Wydruk_MetodaKasowa"},
                          {{"TMetodaKasowa_Tabela", "Hurtownia Spożywcza Zbyszko"},
                           {"TMetodaKasowa_Tabela_Zaplata", "1230,00"},
                           {"TMetodaKasowa_Edycja", "FZ 12/03/2012"},
                           {"Wydruk_MetodaKasowa", "FV 3/03/2012"}});
}

TEST(WydrukMetodyKasowej, NarastajacoSprzedazMinusZakupy) {
  probki::FirmaPrzykladowa firma("kasowa");
  dodajDokumentyKasowe();
  MKsiega().znakKwotyZero = "-";
  TMetodaKasowa_Wydruk wydruk(BazyKsiega->bMetodaKasowa, "Firma Testowa", "Tarnów", "15-03-2012");
  rep::Document d = wydruk.QuickRep1.prepare();
  ASSERT_EQ(d.pageCount(), 1);
  const rep::Page& s = d.pages[0];
  // VAT 230 (purchase), 460 (sale), 0 (purchase): 460 - 230; gross 2460 - 1230 - 300.
  EXPECT_FALSE(s.findTexts("230,00").empty());
  EXPECT_FALSE(s.findTexts("930,00").empty());
  EXPECT_FALSE(s.findTexts("Narastająco").empty());
  EXPECT_FALSE(s.findTexts("Ewidencja dokumentów, które nie spełniają").empty());
  bool zeroJakoZnak = false;
  for (const rep::PageItem* p : s.itemsNamed("D_6")) zeroJakoZnak |= p->text == "-";
  EXPECT_TRUE(zeroJakoZnak);
}

// Clicks an item of a lookup list with the mouse: the list opened, the item's row of the
// popup pressed and released.
void kliknijPozycjeListy(QComboBox& lista, int pozycja) {
  lista.showPopup();
  QAbstractItemView* widok = lista.view();
  const QRect r = widok->visualRect(widok->model()->index(pozycja, 0));
  for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(typ, QPointF(r.center()), widok->viewport()->mapToGlobal(QPointF(r.center())),
                  Qt::LeftButton, typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(widok->viewport(), &e);
  }
}

// A new document keeps what the form showed when it is saved: the defaults of a new row are
// set once, not again when the form comes back from the question "Czy zapamiętać ...". A
// choice by mouse acts as the keyboard's: a click on "Sprzedaż" enables "+180" at once, a
// click on an item of "Opis do VAT" stores it.
TEST(EdycjaMetodyKasowej, NowyDokumentZapisujeToCoPokazanoMyszaIKlawiatura) {
  probki::FirmaPrzykladowa firma("kasowa-nowy");
  dodajDokumentyKasowe();
  TBazyKsiega& b = *BazyKsiega;
  b.bPomocVat.append();
  b.bPomocVat.fieldByName("TYPFAKTURY").setAsString("Q");
  b.bPomocVat.fieldByName("OPIS_TYPU").setAsString("Zakupy do próby");
  b.bPomocVat.post();
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 3, 1);
  ui::GTestDriver driver;
  driver.onMessage("Czy zapamiętać", ui::mrYes);
  struct Przypadek {
    bool sprzedaz;
    const char* numer;
  };
  for (const Przypadek p : {Przypadek{true, "FV 9/2012"}, Przypadek{false, "FZ 9/2012"}}) {
    SCOPED_TRACE(p.numer);
    bool plus180 = !p.sprzedaz, opisWlaczony = p.sprzedaz;
    driver.onForm<TMetodaKasowa_Edycja>(
        [&](TMetodaKasowa_Edycja& f) {
          if (p.sprzedaz) {
            f.RadioRejestrSZ->item(0)->click();
            plus180 = f.Klaw180->isEnabled();
            opisWlaczony = f.LookupTypOpisVat->isEnabled();
          } else {
            kliknijPozycjeListy(*f.LookupTypOpisVat,
                                f.LookupTypOpisVat->findText("Zakupy do próby"));
          }
          f.DataKsiegowania->edit()->selectAll();
          ui::typeText(*f.DataKsiegowania->edit(), "20-03-2012");
          emit f.DataKsiegowania->edit()->editingFinished();
          ui::typeText(*f.EditNrFaktury, p.numer);
          f.confirm();
        },
        1);
    TMetodaKasowa_Tabela tabela;
    tabela.show();
    ui::press(*tabela.command("KlawNowy"));
    EXPECT_TRUE(plus180);
    EXPECT_FALSE(opisWlaczony);
    db::Table& k = b.bMetodaKasowa;
    k.last();
    EXPECT_EQ(k.fieldByName("NR_FAKTURY").asString(), p.numer);
    EXPECT_EQ(k.fieldByName("REJESTR_SZ").asString(), p.sprzedaz ? "X" : "P");
    EXPECT_EQ(k.fieldByName("KSIEGOWANO").asDate(), core::Date::fromYmd(2012, 3, 20));
    EXPECT_EQ(k.fieldByName("MK_PODATKU").asDate(), core::Date::fromYmd(2012, 3, 20));
    EXPECT_EQ(k.fieldByName("TYPOPISVAT").asString(), p.sprzedaz ? "" : "Q");
  }
}

TEST(EdycjaMetodyKasowej, PrzyciskDniaZostawiaMiesiacIRok) {
  probki::FirmaPrzykladowa firma("kasowa-dzien");
  dodajDokumentyKasowe();
  db::Table& k = BazyKsiega->bMetodaKasowa;
  k.first();
  k.edit();
  TMetodaKasowa_Edycja f;
  f.show();
  f.KlawD->click();
  EXPECT_EQ(f.DataKsiegowania->edit()->text().toStdString(), "-03-2012");
  k.cancel();
}

// A service to a taxpayer of another EU state owes no tax in the country (art. 28b ust. 1), so
// the cash method has nothing to defer; moved with its payment it would be a domestic sale of
// the payment's month, out of P_12 and the VAT-UE. A sale of 1 000 zł "NIE" to a card of DE
// with DE 123456789 is refused and sent to the month's register; at 23 %, to a Polish card or
// to a German card without the number it is asked about and saved as before.
TEST(EdycjaMetodyKasowej, UslugaDlaPodatnikaUEOdmowiona) {
  probki::FirmaPrzykladowa firma("kasowa-usluga-ue");
  dodajDokumentyKasowe();
  db::Table& karty = BazyKsiega->bKontrahent;
  for (const auto& [nr, kraj, nip] :
       {std::tuple{901, "DE", "DE 123 456 789"}, {902, "", "525-000-00-08"}, {903, "DE", "DE"}}) {
    karty.append();
    karty.fieldByName("NRKONTRAH").setAsInteger(nr);
    karty.fieldByName("KODKRAJU").setAsString(kraj);
    karty.fieldByName("NRNIP").setAsString(nip);
    karty.post();
  }
  const struct {
    int kontrahent;
    const char *n22, *nbr;
    bool odmowiony;
  } przypadki[] = {
      {901, "0", "1000", true},
      {901, "1000", "0", false},
      {902, "0", "1000", false},
      {903, "0", "1000", false},
  };
  for (const auto& p : przypadki) {
    ui::GTestDriver driver;
    driver.onMessage("Czy zapamiętać", ui::mrNo);
    driver.onMessage("", ui::mrOk);
    db::Table& k = BazyKsiega->bMetodaKasowa;
    k.first();
    k.edit();
    k.fieldByName("REJESTR_SZ").setAsString("X");
    k.fieldByName("NRKONTRAH").setAsInteger(p.kontrahent);
    k.fieldByName("KWOTA_N22").setAsString(p.n22);
    k.fieldByName("KWOTA_V22").setAsString("0");
    k.fieldByName("KWOTA_NBR").setAsString(p.nbr);
    TMetodaKasowa_Edycja f;
    f.show();
    f.confirm();
    const std::vector<std::string> teksty = driver.messageTexts();
    ASSERT_EQ(teksty.size(), 1u) << p.kontrahent << " " << p.n22;
    if (p.odmowiony)
      EXPECT_EQ(teksty[0], kKomunikatUslugaDlaPodatnikaUE);
    else
      EXPECT_EQ(teksty[0], "Czy zapamiętać księgowany dokument?") << p.kontrahent << " " << p.n22;
    k.cancel();
  }
}

// The boxes stand side by side to fit 1024 x 768; Tab and Enter still reach them in the order
// of the document: kind, dates, counterparty, numbers, event, lists, amounts, remarks, the
// cash-method dates and the amount paid.
TEST(EdycjaMetodyKasowej, PolaWKolejnosciDokumentu) {
  probki::FirmaPrzykladowa firma("kasowa-kolejnosc");
  dodajDokumentyKasowe();
  db::Table& k = BazyKsiega->bMetodaKasowa;
  k.first();
  k.edit();
  TMetodaKasowa_Edycja f;
  f.show();
  std::vector<QWidget*> kolejne = {f.RadioRejestrSZ->item(0),
                                   f.DataWystawienia->edit(),
                                   f.DataSprzedazy->edit(),
                                   f.DataKsiegowania->edit(),
                                   f.KlawD,
                                   f.EditNip,
                                   f.EditKontrahent,
                                   f.EditAdres,
                                   f.KlawSzukaj,
                                   f.EditNrFaktury,
                                   f.EditNrWlasny,
                                   f.EditZdarzenie,
                                   f.KlawOpis,
                                   f.LookupTypFaktury,
                                   f.LookupTypRejestr,
                                   f.LookupTypOpisVat};
  kolejne.insert(kolejne.end(), f.Kwoty.begin(), f.Kwoty.end());
  for (QWidget* w :
       std::initializer_list<QWidget*>{f.EditUwagi, f.KlawU, f.DataPodatku->edit(),
                                       f.DataZaplaty->edit(), f.Klaw180, f.EditKwBruto})
    kolejne.push_back(w);
  EXPECT_EQ(ui::inFocusOrder(f, kolejne), kolejne);
  k.cancel();
}

}  // namespace

}  // namespace metoda_kasowa_zrzuty_test
