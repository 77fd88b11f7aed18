/*
 * Leads from the menu to the document browse and to the sorting of the working month. The windows
 * take no arguments: the variant or sort key is first put into the shared program state, and the
 * window is constructed afterwards. Most browse items share one handler that passes the item's tag
 * on as the variant, while the search and the duplicate checks use fixed numbers.
 */
#include "ledger/polecenia_przegladu.h"

#include "app/aMKsiega.h"
#include "data/stan.h"
#include "ledger/eM_qMies.h"
#include "ledger/eS_sSort.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

namespace {

// The commands without a message of their own: the engine's failure is shown as it is.
template <class F>
void bezKomunikatu(F&& f) {
  // Only db::Error is handled; any other exception goes on to the caller.
  try {
    f();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

const char* const kPrzegladanie = "Przeglądanie  \" Dokumenty  sprzedaży \"";
const char* const kZakupyPoleceniaPrzegladu = "Przeglądanie  \" Dokumenty  zakupu \"";
const char* const kKsiegaPoleceniaPrzegladu = "Przeglądanie  \" Księga  podatkowa \"";

}  // namespace

void mPrzegladanieMiesiacaKsiegaRejestr(int wariant) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  // Must be set before pokaz constructs the window, which is given no variant directly.
  s.wartoscPrzekazana = core::Currency::fromUnits(wariant);
  const bool szukanie = wariant == 41;
  const bool podwojne = wariant == 42 || wariant == 43;
  // For the search, the result is already examined after construction, before showModal: unless it
  // is mrOk, the window is dropped unseen. The other variants are shown without that test.
  auto pokaz = [szukanie] {
    TBazaMiesiac_Przegladanie f;
    if (!szukanie || f.modalResult() == ui::mrOk) f.showModal();
  };
  // The duplicate checks show the database error as it is; the variants below put a message of
  // their own with it and catch every std::exception.
  if (podwojne) {
    bezKomunikatu(pokaz);
    return;
  }
  try {
    pokaz();
  } catch (const std::exception& e) {
    ui::showFailure(
        e, szukanie ? "Błąd w przygotowaniu tabeli \"Przeglądanie miesiąca\"!"
                    : "Błąd w przygotowaniu tabeli \"Przeglądanie zarejestrowanych dokumentów\"!");
  }
}

void sortujBiezacyMiesiac(const char* klucz) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  // The key goes into the state before the window is constructed, for the same reason as the
  // variant above.
  s.parametrOkna = klucz;
  bezKomunikatu([] {
    TSortowanieBazaMiesiac f;
    f.showModal();
  });
}

void podlaczPoleceniaPrzegladu(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // The tag of the menu item is the variant, so one handler serves all the lists below. A new item
  // needs a tag that the table of variants knows.
  const auto przeglad = [](int tag) { mPrzegladanieMiesiacaKsiegaRejestr(tag); };
  for (const char* p :
       {"sprzedaż  ( dostawy )", "dostawy wewnątrzwspólnotowe", "sprzedaż ( odwrotne obciążenie )",
        "wg kontrahenta", "wg daty", "analiza firmy na podstawie sprzedaży", "wg dokumentu",
        "wg zdarzenia", "nie podlega Ustawie o Vat", "wg Vat (aktualny m-c)",
        "wg Vat (następny m-c)"})
    okno.ustawPolecenie(S{"MRejestracja", kPrzegladanie, p}, przeglad);
  // These captions are not copies of the sales ones: "wg Vat   (aktualny m-c)" has three blanks
  // here and one there. They are parts of the path, so keep the spacing.
  for (const char* p :
       {"zakupy  ( nabycia krajowe )", "nabycia wewnątrzwspólnotowe", "import usług",
        "dostawa, podatnikiem nabywca", "zakupy ( odwrotne obciążenie )", "wg kontrahenta",
        "wg daty", "analiza firmy na podstawie zakupów", "wg dokumentu", "wg opisu Vat",
        "wg zdarzenia", "wg opisu Vat oraz kol.KSIĘGI", "wg Vat   (aktualny m-c)",
        "wg Vat   (następny m-c)"})
    okno.ustawPolecenie(S{"MRejestracja", kZakupyPoleceniaPrzegladu, p}, przeglad);
  for (const char* p : {"wszystkie wpisy do księgi", "tylko działalność gospodarcza", "tylko najem",
                        "wg kontrahenta", "wg daty", "analiza firmy na podstawie księgi",
                        "wg zdarzenia", "wg kolumny KSIĘGI"})
    okno.ustawPolecenie(S{"MRejestracja", kKsiegaPoleceniaPrzegladu, p}, przeglad);
  okno.ustawPolecenie(S{"MRejestracja", "Szukanie dokumentów wg zadanego kryterium"},
                      [](int) { mPrzegladanieMiesiacaKsiegaRejestr(41); });
  const char* const podwojne = "Sprawdzenie, czy są podwójnie zarejestrowane dokumenty";
  // 42 checks the working month and 43 the whole year.
  okno.ustawPolecenie(S{"MRejestracja", podwojne, "bieżący miesiąc"},
                      [](int) { mPrzegladanieMiesiacaKsiegaRejestr(42); });
  okno.ustawPolecenie(S{"MRejestracja", podwojne, "w całym roku"},
                      [](int) { mPrzegladanieMiesiacaKsiegaRejestr(43); });
  // This item takes its variant from the tag, unlike the search and the duplicate checks.
  okno.ustawPolecenie(S{"MWydruk", "Zestawienie dokumentów do korekty podatku VAT"}, przeglad);
  const char* const sortowanie = "Sortowanie dokumentów  w bieżącym miesiącu";
  okno.ustawPolecenie(S{"MRejestracja", sortowanie, "wg daty"},
                      [](int) { sortujBiezacyMiesiac("DATADOKUMENTU"); });
  okno.ustawPolecenie(S{"MRejestracja", sortowanie, "wg daty i numeru"},
                      [](int) { sortujBiezacyMiesiac("NUMERDOKUMENTU"); });
}
