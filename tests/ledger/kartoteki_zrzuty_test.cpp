// The card-file forms for the screenshot tool, each over a small sample company. With
// TOLMAR_SCREENSHOTS set to a folder, Screenshots.KartotekiKsiegi writes their PNGs there.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <cstdlib>

#include "data/GBazy.h"
#include "data/stan.h"
#include "firma_przykladowa.h"
#include "fixtures/temp_folder.h"
#include "ledger/kD_Doku.h"
#include "ledger/kK_eKont.h"
#include "ledger/kK_gKont.h"
#include "ledger/kK_sKont.h"
#include "ledger/kR_Rejs.h"
#include "ledger/kW_Wewn.h"
#include "ledger/kZ_eZdar.h"
#include "ledger/kZ_gZdar.h"
#include "ledger/kZ_sZdar.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"

namespace kartoteki_zrzuty_test {

namespace {

// The card files' sample rows, added once to the open company.
void dodajKartoteki() {
  // This function is handed to every form's screenshot, so it has to cope with being called again
  // on a company that already has the rows.
  TBazyKsiega& b = *BazyKsiega;
  // Tables that are already open are left as they are. bPomocVat and bKodKraju are only opened; no
  // rows are added to them here.
  for (db::Table* t : {&b.bKontrahent, &b.bZdarzenia, &b.bDokument, &b.bRejestr, &b.bPomocVat,
                       &b.bKodKraju, &b.bWewDowod, &b.bMiesiac})
    if (!t->active()) t->open();
  // KOWALSKI is the first row ever added and so serves as the mark that the samples exist. Without
  // this check each further call would add the whole set again.
  if (b.bKontrahent.locate("NAZWA0", {db::Value(std::string("KOWALSKI"))})) {
    // The cursor goes back to the first row, as after the first filling, so every form starts from
    // the same place.
    b.bKontrahent.first();
    return;
  }
  // The columns follow the field list in the loop below: short name, two name lines, street, town,
  // postal code, NIP.
  const char* kontrahenci[][7] = {
      {"KOWALSKI", "Zakład Usług Remontowych", "Jan Kowalski", "ul. Długa 12", "Kraków", "30-001",
       "526-000-12-46"},
      {"ŁÓDŹ-MET", "Łódzkie Zakłady Metalowe", "Spółka z o.o.", "ul. Piotrkowska 104", "Łódź",
       "90-001", "725-100-00-00"},
      {"ZBYSZKO", "Hurtownia Spożywcza Zbyszko", "", "ul. Polna 3", "Gdańsk", "80-100",
       "584-000-00-00"},
      {"BERLIN", "Berliner Handel GmbH", "", "Unter den Linden 5", "Berlin", "10117",
       "DE123456789"},
  };
  int numer = 1;
  for (auto* w : kontrahenci) {
    db::Table& k = b.bKontrahent;
    k.append();
    // The rows get 1 to 4, but numer has already moved on after this line, and the later uses in
    // the loop see the raised value.
    k.fieldByName("NRKONTRAH").setAsInteger(numer++);
    // Each pair ties a field to its column in the sample row. Only the first spells out std::pair,
    // which fixes the type for the remaining ones.
    for (auto [pole, i] : {std::pair{"NAZWA0", 0},
                           {"NAZWA1", 1},
                           {"NAZWA2", 2},
                           {"ADRES1", 3},
                           {"ADRES2", 4},
                           {"KODPOCZ", 5},
                           {"NRNIP", 6}})
      k.fieldByName(pole).setAsString(w[i]);
    // numer is 5 only while the fourth row is being filled, so BERLIN alone is marked as not a VAT
    // payer. Adding or reordering rows changes who that is.
    k.fieldByName("PLATNIKVAT").setAsBoolean(numer != 5);
    // The last digit is the raised number, so KOWALSKI gets "12 345 67 82" and BERLIN a number
    // ending in 5.
    k.fieldByName("TELEFON").setAsString("12 345 67 8" + std::to_string(numer));
    k.fieldByName("BANK").setAsString("Bank Spółdzielczy");
    k.fieldByName("KONTO_2").setAsString("12");
    k.fieldByName("KONTO_8").setAsString("10901014");
    k.fieldByName("KONTO").setAsString("0000 0000 1234 5678");
    k.fieldByName("INFORTRESC").setAsString("Zadzwonić w sprawie umowy");
    k.fieldByName("INFORMDATA").setAsDate(core::Date::fromYmd(2012, 4, 2));
    // The comparison goes through std::string because w[0] is a plain pointer. Only the foreign
    // firm has a country code, which fits its NIP without the Polish form.
    if (std::string(w[0]) == "BERLIN") k.fieldByName("KODKRAJU").setAsString("DE");
    k.post();
  }
  b.bKontrahent.first();
  // Description, sale or purchase register, book register and book position, in the order of the
  // four setAsString calls below.
  const char* zdarzenia[][4] = {{"Sprzedaż usług remontowych", "S", "K", "P1"},
                                {"Zakup materiałów", "Z", "K", "Z1"},
                                {"Zakup paliwa", "Z", "K", "W3"},
                                {"Wynagrodzenia", "_", "K", "W2"}};
  for (auto* w : zdarzenia) {
    db::Table& z = b.bZdarzenia;
    z.append();
    z.fieldByName("ZDARZENIE").setAsString(w[0]);
    z.fieldByName("REJESTR_SZ").setAsString(w[1]);
    z.fieldByName("REJESTR_KP").setAsString(w[2]);
    z.fieldByName("POZYCJA_KP").setAsString(w[3]);
    z.fieldByName("TYPFAKTURY").setAsString("F");
    // Only purchases carry a VAT description; the blank for "S" and "_" agrees with what
    // sprawdzZdarzenie leaves for those registers.
    z.fieldByName("TYPOPISVAT").setAsString(std::string(w[1]) == "Z" ? "T" : " ");
    z.fieldByName("REJESTR_TN").setAsString("A");
    z.fieldByName("VAT_KOSZTY").setAsString("2");
    z.post();
  }
  b.bZdarzenia.first();
  for (auto [s, n] : {std::pair{"USL", "Usługi remontowe"}, {"HAN", "Handel"}}) {
    b.bRejestr.append();
    b.bRejestr.fieldByName("REJESTR_SZ").setAsString("_");
    b.bRejestr.fieldByName("TYPREJESTR").setAsString(s);
    b.bRejestr.fieldByName("OPREJESTRU").setAsString(n);
    b.bRejestr.post();
  }
  b.bWewDowod.append();
  b.bWewDowod.fieldByName("TYP_DOWODU").setAsString("ZAK");
  b.bWewDowod.fieldByName("LINIA_0001").setAsString("Zakup od osoby nieprowadzącej działalności");
  b.bWewDowod.fieldByName("LINIA_0002").setAsString("na podstawie oświadczenia sprzedającego");
  b.bWewDowod.post();
  // One booked document in the month's table, with its amount in ZAKUP1, one of the columns
  // kwotaDowoduWewnetrznego counts.
  b.bMiesiac.append();
  b.bMiesiac.fieldByName("NR_FAKTURY").setAsString("DW 1/03/2012");
  b.bMiesiac.fieldByName("KSIEGOWANO").setAsDate(core::Date::fromYmd(2012, 3, 15));
  b.bMiesiac.fieldByName("ZAKUP1").setAsCurrency(core::Currency::fromUnits(1234));
  b.bMiesiac.post();
}

// Makes the factory that a registrar keeps: dodajKartoteki is passed on as a function and not
// called here. przygotuj is an optional step for bringing the form into the state to be pictured;
// left out, it is an empty std::function.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> przygotuj = {}) {
  return probki::zrzutFormularza<F>(dodajKartoteki, std::move(przygotuj));
}

// Must stay above the registrars: objects of one source file are initialised in order of
// definition, and r1 copies this size.
const QSize kEkran{1280, 1024};

// The registrars are namespace-scope objects, so they register before any test runs, when no
// company is open yet. That is why each holds a factory and not a finished form.
ui::ScreenshotRegistrar r1({"TKontrahent_Tabela", zrzut<TKontrahent_Tabela>(), kEkran});
ui::ScreenshotRegistrar r2({"TKontrahent_Edycja", zrzut<TKontrahent_Edycja>(), {800, 720}});
// The criterion is chosen before the text is typed; "ŁÓ" is the beginning of the sample short name
// ŁÓDŹ-MET.
ui::ScreenshotRegistrar r3({"TKontrahent_Szukaj",
                            zrzut<TKontrahent_Szukaj>([](TKontrahent_Szukaj& f) {
                              f.wybierzKryterium(0);
                              f.Edit1->setText("ŁÓ");
                            }),
                            {900, 600}});
ui::ScreenshotRegistrar r4({"TTabela_ZdarzenGospodarczych",
                            zrzut<TTabela_ZdarzenGospodarczych>(),
                            {860, 600}});
ui::ScreenshotRegistrar r5(
    {"TEdycja_ZdarzenGospodarczych",
     zrzut<TEdycja_ZdarzenGospodarczych>([](TEdycja_ZdarzenGospodarczych& f) {
       f.coMaBycWidoczneRejestr(1);
     }),
     {1024, 580}});
ui::ScreenshotRegistrar r6({"TSzukaj_ZdarzenGospodarczych",
                            zrzut<TSzukaj_ZdarzenGospodarczych>(),
                            {700, 520}});
ui::ScreenshotRegistrar r7({"TTypyDokumentow_Tabela", zrzut<TTypyDokumentow_Tabela>(), {760, 560}});
ui::ScreenshotRegistrar r8({"TTypyDokumentow_Edycja", zrzut<TTypyDokumentow_Edycja>(), {560, 220}});
ui::ScreenshotRegistrar r9({"TRejestryDoAnalizy_Tabela",
                            zrzut<TRejestryDoAnalizy_Tabela>(),
                            {760, 560}});
ui::ScreenshotRegistrar r10({"TRejestryDoAnalizy_Edycja",
                             zrzut<TRejestryDoAnalizy_Edycja>(),
                             {560, 220}});
ui::ScreenshotRegistrar r11({"TDowodWewnetrzny_Tabela",
                             zrzut<TDowodWewnetrzny_Tabela>(),
                             {960, 560}});
ui::ScreenshotRegistrar r12({"TDowodWewnetrzny_Edycja",
                             zrzut<TDowodWewnetrzny_Edycja>(),
                             {820, 320}});
ui::ScreenshotRegistrar r13({"TDowodWewnetrzny_Szukaj",
                             zrzut<TDowodWewnetrzny_Szukaj>(),
                             {700, 480}});
ui::ScreenshotRegistrar r14({"TDowodWewnetrzny_Dowod",
                             zrzut<TDowodWewnetrzny_Dowod>(),
                             {820, 420}});

// The forms are drawn on every run. With the variable unset or empty the pictures go to a
// temporary folder, so the test still proves that each form can be built and pictured.
TEST(Screenshots, KartotekiKsiegi) {
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("kartoteki-zrzuty");
  const std::string folder = cel && *cel ? cel : temp.path();
  // Kept in a named variable so that whatever it returns lives until all the pictures are taken.
  const auto firma = probki::firmaPrzykladowa();
  // The count is compared with the whole registry, so registrars from other source files linked
  // into the same program are included.
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder), int(ui::registeredScreenshots().size()));
}

}  // namespace

}  // namespace kartoteki_zrzuty_test
