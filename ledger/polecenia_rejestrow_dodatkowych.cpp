/*
 * Runs the commands of the additional registers: cash method, flat-rate information, margin goods,
 * PCC and per-diem rates. The simple ones describe one table and leave the rest to
 * wykonajPolecenie. The margin commands handle their tables themselves, because they work with
 * filters that have to be set before opening and removed afterwards. Two of them, the goods picker
 * and the date range, meet in pokazRejestrMarzy, which shows the same grid under a different
 * filter and title.
 */
#include "ledger/polecenia_rejestrow_dodatkowych.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/stan.h"
#include "ledger/eK_gMKas.h"
#include "ledger/eP_iRycz.h"
#include "ledger/kJ_Diety.h"
#include "ledger/marza.h"
#include "ledger/rM_Rejestr.h"
#include "ledger/rM_Towar.h"
#include "ledger/rP_Pcc.h"
#include "platform/dbase/value.h"
#include "platform/forms/main_window_parts.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

void mMetodaKasowaClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Metoda kasowa\"!");
  p.tabele = {{&BazyKsiega->bMetodaKasowa, ""}};
  wykonajPolecenie(p, formularz<TMetodaKasowa_Tabela>());
}

void MInfoRyczaltClick(TMKsiega& okno) {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu informacji \"Ryczałt\"!");
  p.tabele = {{&BazyKsiega->bMiesiac, ""}};
  // The window does its long work in the constructor and reports progress from there, so the bar
  // is shown before construction and hidden before the window appears.
  wykonajPolecenie(p, [&okno] {
    okno.czyWidocznyProgressBar(true);
    // Declared outside the try so that the window lives on until showModal.
    std::unique_ptr<TZryczaltowanyPrzychod_Informacja> f;
    try {
      f = std::make_unique<TZryczaltowanyPrzychod_Informacja>([&okno](long long n, long long z) {
        // The maximum goes first, so that the new position is measured against the new total.
        okno.ProgressBar0->setMaximum(static_cast<int>(z));
        okno.ProgressBar0->setPosition(static_cast<int>(n));
      });
    } catch (...) {
      // The bar is hidden on failure too; the rethrow passes the error on to wykonajPolecenie.
      okno.czyWidocznyProgressBar(false);
      throw;
    }
    okno.czyWidocznyProgressBar(false);
    return f->showModal();
  });
}

void mTabelaMarzaClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Ewidencja Marża\"");
  db::Table& t = BazyRejestr->bMarzaTabela;
  // Any filter left on the goods table is removed before opening, so the grid lists all goods.
  t.setFilter("");
  t.setFiltered(false);
  p.tabele = {{&t, ""}};
  wykonajPolecenie(p, formularz<TMarza_Towary_Tabela>());
}

namespace {

const char* const kRejestrMarzyNiedostepny =
    "Baza  danych  (z rejestrem Vat marża)  jest  niedostępna!    Powtórz za chwilę  ...";

// Shows the register's grid over MARZAREJ filtered by `filtr`; the table is closed and its
// filter removed in every case.
void pokazRejestrMarzy(const std::string& filtr, const std::string& tytul) {
  db::Table& r = BazyRejestr->bMarzaRejestr;
  try {
    // The filter is in place before the table is opened, so the grid starts with the chosen rows
    // only.
    r.setFilter(filtr);
    r.setFiltered(true);
    ui::TableGuard tabela;
    // When the opening is refused, no window is shown and control goes straight to the cleanup
    // below.
    if (tabela.open(r, kRejestrMarzyNiedostepny)) {
      TMarza_Rejestr_Tabela f;
      f.setCaption(tytul);
      f.showModal();
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, kRejestrMarzyNiedostepny);
  }
  // Reached after success and after a caught failure alike, so the next user of this shared table
  // does not inherit the filter.
  r.close();
  r.setFilter("");
  r.setFiltered(false);
}

}  // namespace

void mRejestracjaMarzaClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& t = BazyRejestr->bMarzaTabela;
  const std::string niedostepna =
      "Baza  danych  (z tabelą do Vat Marża)  jest  niedostępna!    Powtórz za chwilę  ...";
  try {
    ui::TableGuard tabela;
    if (tabela.open(t, niedostepna)) {
      TMarza_Towary_Szukaj wybor;
      // After each register is closed the picker comes back, until it ends with something other
      // than mrOk. The goods table stays open all the while, and its current row is the chosen
      // item.
      while (wybor.showModal() == ui::mrOk) {
        const std::string symbol = t.fieldByName("INDEXMARZA").asString();
        MKsiega().parametrOkna = symbol;
        // Only "H" counts as trade; any other value, a blank one included, is titled KOMIS.
        const std::string rodzaj =
            t.fieldByName("RODZ_MARZA").asString() == "H" ? "HANDEL" : "KOMIS";
        // Exceptions derived from std::exception are handled inside, so a register that fails
        // still returns the user to the picker.
        pokazRejestrMarzy(filtrTowaruMarzy(symbol),
                          " Rejestr Vat marża " + rodzaj + "  dla towaru:  \"" +
                              t.fieldByName("OPIS_MARZA").asString() + "\"");
      }
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, niedostepna);
  }
  // Leaves the table closed and unfiltered for the other commands that share it.
  t.close();
  t.setFilter("");
  t.setFiltered(false);
}

void mMarzaZakupySprzedaz(bool zakupy) {
  if (!MKsiega().czyFirmaOtwarta) return;
  TSzukaj_ZakresDaty zakres;
  if (zakres.showModal() != ui::mrOk) return;
  core::Date od, do_;
  // Dates that cannot be read end the command without a message.
  try {
    od = zakres.podajDateOd();
    do_ = zakres.podajDateDo();
  } catch (const std::exception&) {
    return;
  }
  // Both ends belong to the range, so the same date given twice selects that single day. The last
  // condition keeps purchases ("Z") or sales ("S").
  const std::string filtr = "(KSIEGOWANO>=" + db::quoteDate(od) +
                            ") and (KSIEGOWANO<=" + db::quoteDate(do_) +
                            ") and (REJESTR_SZ=" + db::quote(zakupy ? "Z" : "S") + ")";
  pokazRejestrMarzy(filtr, std::string(zakupy ? " ZAKUPY" : " SPRZEDAŻ") +
                               " - rejestr Vat marża wg daty księgowania za okres od " +
                               od.toString() + " do " + do_.toString() + ".");
}

void mRejestrPCCClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Rejestr PCC\"");
  p.tabele = {{&BazyRejestr->bRejPcc, ""}};
  wykonajPolecenie(p, formularz<TPodatekCC_Tabela>());
}

void mTabelaDietyKrajoweClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Diety krajowe\"!");
  p.tabele = {{&BazyKsiega->bDiety, ""}};
  wykonajPolecenie(p, formularz<TDietyKrajowe_Tabela>());
}

void podlaczPoleceniaRejestrowDodatkowych(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MRejestracja", "Rejestracja dokumentów do rozliczenia metodą kasową"},
                      [](int) { mMetodaKasowaClick(); });
  // The handler keeps a reference to the window for its progress bar, so the window must outlive
  // the handler.
  okno.ustawPolecenie(S{"MRejestracja", "Informacja o przychodzie zryczałtowanym"},
                      [&okno](int) { MInfoRyczaltClick(okno); });
  okno.ustawPolecenie(S{"MRejestracja", "Rejestr podatku od czynności cywilnoprawnych"},
                      [](int) { mRejestrPCCClick(); });
  okno.ustawPolecenie(S{"MTabela", "Tabela z wysokością diety w podróżach krajowych "},
                      [](int) { mTabelaDietyKrajoweClick(); });
  const std::string marza = "Rejestr Vat marża dla towarów handlowych";
  okno.ustawPolecenie(S{"MRejestracja", marza, "Rejestracja  i  rozliczenie towarów wg marży"},
                      [](int) { mRejestracjaMarzaClick(); });
  okno.ustawPolecenie(S{"MRejestracja", marza, "Tabela towarów handlowych do rozliczenia marżą"},
                      [](int) { mTabelaMarzaClick(); });
  // The two items share one command; true selects purchases, false sales.
  okno.ustawPolecenie(S{"MRejestracja", marza, "Przeglądanie, przeniesienie i wydruk zakupów"},
                      [](int) { mMarzaZakupySprzedaz(true); });
  okno.ustawPolecenie(S{"MRejestracja", marza, "Przeglądanie, przeniesienie i wydruk sprzedaży"},
                      [](int) { mMarzaZakupySprzedaz(false); });
}
