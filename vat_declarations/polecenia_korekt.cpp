/*
 * Runs the menu commands of the correction registers. The two register commands share one template
 * that opens an existing table unfiltered under its form. The unpaid-documents command first
 * creates a fresh K_PLATNO work table, optionally asks for a counterparty, and passes the choice
 * to the form through `wartoscPrzekazana`.
 */
#include "vat_declarations/polecenia_korekt.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/katalog.h"
#include "data/stan.h"
#include "ledger/kK_sKont.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "vat_declarations/analiza_platnosci.h"
#include "vat_declarations/korekta_pd.h"
#include "vat_declarations/korekta_vat.h"

namespace {

// The register's table only when its file exists; shown unfiltered and left unfiltered.
template <class F>
void tabelaRejestru(db::Table& t, const std::string& blad) {
  // A company without this register file gets no form and no message.
  if (!t.exists()) return;
  t.setFilter("");
  t.setFiltered(false);
  Polecenie p = Polecenie::zKomunikatem(blad);
  p.tabele = {{&t, "Błąd otwarcia:  " + ui::tableFileName(t) + "  Powtórz za chwilę  ..."}};
  wykonajPolecenie(p, formularz<F>());
  // The table component is shared through BazyKsiega; a filter left by the form would hide rows
  // from its next user.
  t.setFilter("");
  t.setFiltered(false);
}

}  // namespace

void mTabelaKorektyPodatkuDochodowegoClick() {
  if (!BazyKsiega) return;
  tabelaRejestru<TKorektaPodatkuDochodowego_Tabela>(BazyKsiega->bKorektaPD,
                                                    "Błąd w przygotowaniu \"Korekta PD\"!");
}

void mTabelaKorektyPodatkuVatClick() {
  if (!BazyKsiega) return;
  tabelaRejestru<TKorektaPodatkuVAT_Tabela>(BazyKsiega->bKorektaVAT,
                                            "Błąd w przygotowaniu \"Korekta VAT\"!");
}

// Tag 1 asks for a counterparty before the list; any other value, such as the menu's 44, goes
// straight to it.
void mZestawienieKorekta_PDClick(int tag) {
  if (!BazyKsiega || !MKsiega().czyFirmaOtwarta) return;
  TBazyKsiega& b = *BazyKsiega;
  db::Table& lista = b.bBazaPomoc;
  const std::string folder = b.bKonfig.folder();
  const std::string plik = "K_PLATNO.dBF";
  // Closed, out of exclusive use and unfiltered again in every case.
  struct Sprzatanie {
    db::Table& t;
    ~Sprzatanie() {
      if (t.active()) t.close();
      t.setExclusive(false);
      t.setFilter("");
      t.setFiltered(false);
    }
  } sprzatanie{lista};
  try {
    // The VAT-UE command uses this same component, so it is closed and its folder and filter are
    // set anew before the file is created.
    if (lista.active()) lista.close();
    lista.setFolder(folder);
    lista.setFilter("");
    lista.setFiltered(false);
    utworzTabele(lista, opisTabeli("K_PLATNO"), plik);
    // An index name may remain from another work table, such as "IndexVatUE", and it does not
    // belong to this one.
    lista.setIndexName("");
    lista.setExclusive(true);
    lista.open();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + folder + plik + "  Powtórz za chwilę  ...");
    return;
  }
  // Cleared first because other commands pass values here too, such as the amount left to pay;
  // without a chosen counterparty the form finds zero.
  MKsiega().wartoscPrzekazana = core::Currency();
  if (tag == 1) {
    db::Table& k = b.bKontrahent;
    try {
      if (!k.active()) k.open();
      // The number comes from the row on which the picker left `bKontrahent`, so the table has to
      // stay open until it is read.
      if (Kontrahent_Szukaj && Kontrahent_Szukaj->showModal() == ui::mrOk)
        MKsiega().wartoscPrzekazana =
            core::Currency::fromUnits(k.fieldByName("NRKONTRAH").asInteger());
    } catch (const std::exception& e) {
      // The list is still shown after this failure, with zero as if no counterparty had been
      // chosen.
      MKsiega().wartoscPrzekazana = core::Currency();
      ui::showFailure(e);
    }
    if (k.active()) k.close();
  }
  try {
    TKorektaPodatkuAnalizaPlatnosci_Tabela f;
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu \"Analiza płatności!");
  }
}

void podlaczPoleceniaKorekt(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "TABELA z dokumentami do korekty podatku dochodowego"},
      [](int) { mTabelaKorektyPodatkuDochodowegoClick(); });
  okno.ustawPolecenie(TMKsiega::Sciezka{"MWydruk", "TABELA z dokumentami do korekty podatku VAT"},
                      [](int) { mTabelaKorektyPodatkuVatClick(); });
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "Zestawienie niezapłaconych dokumentów  ( wydruk, usuwanie ) "},
      [](int) { mZestawienieKorekta_PDClick(44); });
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk",
                        "Zestawienie niezapłaconych dokumentów dla kontrahenta ( wydruk ) "},
      [](int) { mZestawienieKorekta_PDClick(1); });
}
