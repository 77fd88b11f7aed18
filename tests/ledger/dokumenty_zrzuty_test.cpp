// The document grid, the editor (a sale and a purchase), the VAT-rate and settings forms and
// the VAT-7 classification for the screenshot tool, over a small sample company.
// Screenshots.WriteRegistered renders them (into TOLMAR_SCREENSHOTS when set).
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "data/stan.h"
#include "firma_przykladowa.h"
#include "fixtures/zrzuty.h"
#include "ledger/eM_eMies.h"
#include "ledger/eM_gMies.h"
#include "ledger/kF_oFirm.h"
#include "ledger/kF_oVaty.h"
#include "ledger/kP_gPomo.h"
#include "platform/forms/screenshot.h"

namespace dokumenty_zrzuty_test {

namespace {

// One sample document, all as text literals, so the struct owns nothing. Empty strings and the '_'
// register carry meaning, and dodajDokumenty branches on them when it decides which dates and
// amounts to fill.
struct Wiersz {
  const char *rejestr, *ksiega, *numer, *kontrahent, *adres, *zdarzenie, *data;
  // Amounts use a decimal comma. An empty netto stands for 4800 and an empty vat for a document
  // without tax; kolumna is itself a field name of bMiesiac, the one that receives netto.
  const char *netto, *vat, *kolumna;
};

// The month's sample documents, added once to the open company.
void dodajDokumenty() {
  TBazyKsiega& b = *BazyKsiega;
  MKsiega().uprawnieniaOperatora = std::string(21, 'T');
  // Tables already open are skipped, so the function can run again for each form.
  for (db::Table* t : {&b.bKonfig, &b.bKonfigDruki, &b.bDokument, &b.bRejestr, &b.bPomocVat,
                       &b.bZdarzenia, &b.bKontrahent, &b.bMiesiac, &b.bRok})
    if (!t->active()) t->open();
  db::Table& m = b.bMiesiac;
  // The first document marks the whole set as present. Its number must stay equal to the first
  // entry of wiersze, otherwise a repeated call would append all the rows again.
  if (m.locate("NR_FAKTURY", {db::Value(std::string("FV 1/03/2012"))})) return;
  const Wiersz wiersze[] = {
      {"S", "K", "FV 1/03/2012", "Zakład Usług Remontowych Jan Kowalski",
       "30-001 Kraków ul. Długa 12", "Sprzedaż usług remontowych", "02-03-2012", "1000", "230",
       "PRZYCHOD1"},
      {"Z", "K", "FZ 118/2012", "Łódzkie Zakłady Metalowe Spółka z o.o.",
       "90-001 Łódź ul. Piotrkowska 104", "Zakup materiałów", "05-03-2012", "2450,5", "563,62",
       "ZAKUP1"},
      {"_", "K", "LP 03/2012", "", "", "Wynagrodzenia", "10-03-2012", "", "", "WYDATKI2"},
      {"D", "K", "FV 2/03/2012", "Berliner Handel GmbH", "10117 Berlin Unter den Linden 5",
       "Dostawa wewnątrzwspólnotowa", "12-03-2012", "3200", "", "PRZYCHOD1"},
      {"Z", "K", "FZ 7/03", "Hurtownia Spożywcza Zbyszko", "80-100 Gdańsk ul. Polna 3",
       "Zakup paliwa", "15-03-2012", "245,9", "56,56", "WYDATKI3"},
  };
  int nr = 101;
  for (const Wiersz& w : wiersze) {
    m.append();
    m.fieldByName("SYSTEM_NR").setAsInteger(nr++);
    // The first element spells out std::pair so that the loop can deduce one element type for the
    // remaining braced pairs.
    for (auto [pole, wartosc] : {std::pair{"REJESTR_SZ", w.rejestr},
                                 {"REJESTR_KP", w.ksiega},
                                 {"REJESTR_TN", "A"},
                                 {"NR_FAKTURY", w.numer},
                                 {"KONTRAHENT", w.kontrahent},
                                 {"ADRES", w.adres},
                                 {"ZDARZENIE", w.zdarzenie},
                                 {"KSIEGOWANO", w.data},
                                 {"STATUSDOKU", "B"},
                                 {"PLATNOSC_T", "_"},
                                 {"TYPFAKTURY", "F"}})
      m.fieldByName(pole).setAsString(wartosc);
    // The payroll entry "LP 03/2012" has register '_' and gets only its KSIEGOWANO date.
    if (*w.rejestr != '_') {
      m.fieldByName("WYSTAWIONO").setAsString(w.data);
      m.fieldByName("SPRZEDANO").setAsString(w.data);
    }
    const bool bezVat = *w.vat == 0;
    // The fallback keeps an empty text away from parse; only the payroll entry uses it.
    const core::Currency netto = core::Currency::parse(*w.netto ? w.netto : "4800");
    const core::Currency vat = bezVat ? core::Currency() : core::Currency::parse(w.vat);
    if (*w.rejestr != '_') {
      // "FV 1/03/2012" puts 1000 in KWOTA_N22 and 230 in KWOTA_V22, giving a gross of 1230. "FV
      // 2/03/2012" has no tax, so its 3200 goes to KWOTA_N0E and the gross stays 3200.
      m.fieldByName(bezVat ? "KWOTA_N0E" : "KWOTA_N22").setAsCurrency(netto);
      if (!bezVat) m.fieldByName("KWOTA_V22").setAsCurrency(vat);
      m.fieldByName("KWOTA_NETT").setAsCurrency(netto);
      m.fieldByName("KWOTA_VATT").setAsCurrency(vat);
      m.fieldByName("KWOTA_BRUT").setAsCurrency(netto + vat);
    }
    // Runs for the '_' register too: the payroll entry's 4800 lands in WYDATKI2 and in no KWOTA_
    // field.
    m.fieldByName(w.kolumna).setAsCurrency(netto);
    m.post();
  }
  // Going to the first row before moving by two selects the third row wherever the cursor stood.
  b.bRok.first();
  b.bRok.moveBy(2);
}

// Cancels what a form left in edit.
void sprzatnij() {
  // The tables are shared by all the forms, and naDokumencie leaves bMiesiac in edit. Cancelling
  // drops the pending changes, so the sample rows stay as they were posted; closed tables are
  // passed over before their state is asked for.
  for (db::Table* t : {&BazyKsiega->bMiesiac, &BazyKsiega->bKonfig, &BazyKsiega->bKonfigDruki})
    if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
}

// Binds the sample data and the cleanup to form F, leaving only the preparation to the caller. The
// default empty function serves forms that need none.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> przygotuj = {}) {
  return probki::zrzutFormularza<F>(dodajDokumenty, std::move(przygotuj), sprzatnij);
}

// The editor on a sample document, as "-Popraw" shows it.
std::function<void(TBazaMiesiac_Edycja&)> naDokumencie(const char* numer) {
  // The lambda keeps the bare pointer and runs later, so numer must outlive it, as the string
  // literals passed below do.
  return [numer](TBazaMiesiac_Edycja& e) {
    db::Table& m = BazyKsiega->bMiesiac;
    // The cursor has to move first, because edit works on the current row and would otherwise open
    // another document.
    m.locate("NR_FAKTURY", {db::Value(std::string(numer))});
    m.edit();
    e.pokazDokument();
  };
}

const QSize kEkran{1280, 1024};

// Registrars are built during static initialization, before a company is open. BazyKsiega is
// therefore touched only inside the functions they are given, not while they are constructed.
ui::ScreenshotRegistrar r1({"TBazaMiesiac_Tabela",
                            zrzut<TBazaMiesiac_Tabela>([](TBazaMiesiac_Tabela&) {
                              BazyKsiega->bMiesiac.locate("NR_FAKTURY",
                                                          {db::Value(std::string("FZ 118/2012"))});
                            }),
                            kEkran});
ui::ScreenshotRegistrar r2({"TBazaMiesiac_Edycja_Sprzedaz",
                            zrzut<TBazaMiesiac_Edycja>(naDokumencie("FV 1/03/2012")),
                            {1011, 675}});
ui::ScreenshotRegistrar r3({"TBazaMiesiac_Edycja_Zakup",
                            zrzut<TBazaMiesiac_Edycja>(naDokumencie("FZ 118/2012")),
                            {1011, 675}});
ui::ScreenshotRegistrar r4({"TKonfiguracja_StawekPodatkuVat",
                            zrzut<TKonfiguracja_StawekPodatkuVat>(),
                            {900, 480}});
ui::ScreenshotRegistrar r5({"TKonfiguracja_NazwaFirmy",
                            zrzut<TKonfiguracja_NazwaFirmy>(),
                            {1000, 720}});
// The same form as in r5, switched to its second page, as page indexes start at 0.
ui::ScreenshotRegistrar r6({"TKonfiguracja_NazwaFirmy_Ksiega",
                            zrzut<TKonfiguracja_NazwaFirmy>([](TKonfiguracja_NazwaFirmy& f) {
                              f.Strony->setCurrentIndex(1);
                            }),
                            {1000, 720}});
ui::ScreenshotRegistrar r7({"TTabelaPomocyDoVat7", zrzut<TTabelaPomocyDoVat7>(), {700, 420}});

// The document forms are registered, each over the sample month.
TEST(Screenshots, DokumentyKsiegi) {
  // The first list holds beginnings of registered names: "TKonfiguracja_" covers r4 to r6. The
  // second gives all seven names in full, each with a text; the first three texts come from
  // wiersze, so a change there has to be repeated here.
  fixtures::sprawdzZrzuty(
      {"TBazaMiesiac_Tabela", "TBazaMiesiac_Edycja", "TKonfiguracja_", "TTabelaPomocyDoVat7"},
      {{"TBazaMiesiac_Tabela", "Łódzkie Zakłady Metalowe Spółka z o.o."},
       {"TBazaMiesiac_Edycja_Sprzedaz", "FV 1/03/2012"},
       {"TBazaMiesiac_Edycja_Zakup", "FZ 118/2012"},
       {"TKonfiguracja_StawekPodatkuVat", "23%"},
       {"TKonfiguracja_NazwaFirmy", "Nazwa firmy : "},
       {"TKonfiguracja_NazwaFirmy_Ksiega", " Podatkowej księgi przychodów "},
       {"TTabelaPomocyDoVat7", "Zakup paliwa,oleju,gazu - nie przysługuje odliczenie podatku"}});
}

}  // namespace

}  // namespace dokumenty_zrzuty_test
