/*
 * Starts the forms behind the invoicing menu. Most commands only describe their tables and
 * messages in a Polecenie and leave the rest to wykonajPolecenie. Issuing an invoice goes step by
 * step instead: it takes the working header exclusively, opens the other tables, completes the
 * seller's lines and only then shows the form. The last function ties the commands to their menu
 * paths, where one settings command serves two entries.
 */
#include "invoicing/polecenia_faktur.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/stan.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/fF_kKonf.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/fP_gForm.h"
#include "invoicing/fU_gUwag.h"
#include "invoicing/faktura_tabele.h"
#include "invoicing/ustawienia_faktur.h"
#include "platform/forms/messages.h"

namespace {

// The working header, held exclusively while the form is open and closed in every case.
struct WylacznyNaglowek {
  db::Table& t;
  ~WylacznyNaglowek() {
    // Closing comes before the exclusive flag is reset; the active test covers the exit where the
    // header was never opened.
    if (t.active()) t.close();
    t.setExclusive(false);
  }
};

}  // namespace

void MDefinicjaFakturyClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& naglowek = BazyFaktura->bFakNaglowek;
  // Declared before the loop, so giving up the retry resets the exclusive flag too. It also
  // outlives the guard of the other tables, so the header is let go last.
  WylacznyNaglowek zamknij{naglowek};
  // Only one user at a time issues an invoice; the question comes after the engine's wait.
  for (;;) {
    try {
      otworzNaglowekFakturyWylacznie(naglowek);
      break;
    } catch (const std::exception& e) {
      // There is no limit on attempts: the loop ends when the header opens or the user declines.
      if (!ui::askRetry(e, "Brak dostępu do bazy danych.   Spróbować ponownie?")) return;
    }
  }
  ui::TableGuard tabele({}, false);
  // The first table that fails to open ends the command before the form is built.
  for (db::Table* t : {&BazyFaktura->bFakPozycje, &BazyKsiega->bKonfig, &BazyKsiega->bDokument,
                       &BazyFaktura->bPlatnosci, &BazyFaktura->bMagazyn, &BazyKsiega->bBazaBank,
                       &BazyKsiega->bRejestr, &BazyFaktura->bDoZaplaty})
    if (!tabele.open(*t, "Błąd otwarcia:  (bazy do fakturowania)!  Powtórz za chwilę  ...")) {
      ui::info(tabele.failureText());
      return;
    }
  // The seller's lines come from the company lines, which hold no NIP; the NIP the firm is
  // known by joins them. Were it not written now, the registration asks about it.
  try {
    // This runs before the form is created, so the form starts with the NIP line already posted. A
    // failure here does not stop the invoice.
    db::Table& konfig = BazyKsiega->bKonfig;
    konfig.first();
    if (!konfig.eof() && !sprzedawcaMaNip(konfig))
      uzupelnijNipSprzedawcy(
          konfig, znanyNipFirmy(BazyLista->bDawca, BazyRejestr->bDekVat7, BazyKsiega->bPodatnik));
  } catch (const std::exception&) {
    // Sound fallback: the seller's NIP stays unwritten; the registration asks about an invoice
    // without it.
  }
  try {
    TFaktura_Edycja f;
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Fakturowanie\"!");
  }
}

void MMagazynClick() {
  // A filter left on the shared catalogue would hide items from the form, so it is removed before
  // the table is opened.
  BazyFaktura->bMagazyn.setFilter({});
  BazyFaktura->bMagazyn.setFiltered(false);
  Polecenie p;
  p.tabele = {{&BazyFaktura->bMagazyn}};
  p.bladPrzygotowania = "Błąd w przygotowaniu tabeli \"Magazyn\"!";
  wykonajPolecenie(p, formularz<TMagazyn_Tabela>());
}

namespace {

// The dictionaries differ only in the form type F, the table and the error text, so one template
// runs them all.
template <class F>
void slownik(db::Table& t, const char* blad) {
  Polecenie p;
  p.tabele = {{&t}};
  p.bladPrzygotowania = blad;
  wykonajPolecenie(p, formularz<F>());
}

}  // namespace

void MFormyPlatnosciClick() {
  slownik<TFormaPlatnosci_Tabela>(BazyFaktura->bPlatnosci,
                                  "Błąd w przygotowaniu tabeli \"Forma zapłaty\"!");
}
void mFakturaUwagiClick() {
  slownik<TUwagiDoFaktury_Tabela>(BazyFaktura->bUwagi,
                                  "Błąd w przygotowaniu tabeli \"Uwagi do faktury\"!");
}
void mTabelaDoZaplatyClick() {
  slownik<TKwotaDoZaplaty_Tabela>(BazyFaktura->bDoZaplaty,
                                  "Błąd w przygotowaniu tabeli \"Do zapłaty\"!");
}

void MKonfiguracjaFakturaClick(bool faktury) {
  Polecenie p;
  p.tabele = {{&BazyKsiega->bKonfig, {}, true}};
  p.bladPrzygotowania = "Błąd w przygotowaniu tabeli \"Konfiguracja programu\"!";
  p.edytowaneRekordy = {&BazyKsiega->bKonfig};
  // A lambda is used here because the pages must be chosen between building the form and showing
  // it; it returns the dialog's result.
  wykonajPolecenie(p, [faktury] {
    TKonfiguracja_WystawianiaFaktur_KpKw f;
    f.pokazStrony(faktury);
    return f.showModal();
  });
}

void podlaczPoleceniaFaktur(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MFaktura", "Wystawianie faktury"}, [](int) { MDefinicjaFakturyClick(); });
  okno.ustawPolecenie(S{"MFaktura", "Magazyn"}, [](int) { MMagazynClick(); });
  okno.ustawPolecenie(S{"MFaktura", "Tabela form &płatości za fakturę"},
                      [](int) { MFormyPlatnosciClick(); });
  okno.ustawPolecenie(S{"MFaktura", "Tabela z wzorami uwag do faktur"},
                      [](int) { mFakturaUwagiClick(); });
  okno.ustawPolecenie(S{"MFaktura", "Tabela z wzorami   \" Do zapłaty \""},
                      [](int) { mTabelaDoZaplatyClick(); });
  okno.ustawPolecenie(S{"MFaktura", "Konfiguracja wystawiania faktur"},
                      [](int) { MKonfiguracjaFakturaClick(true); });
  okno.ustawPolecenie(S{"MPlatnosci", "Konfiguracja dokumentów kasowych"},
                      [](int) { MKonfiguracjaFakturaClick(false); });
}
