#include "ledger_reports/polecenia_informacji.h"

#include <memory>

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/stan.h"
#include "ledger/xW_sWaru.h"
#include "ledger_reports/eM_iMies.h"
#include "ledger_reports/eR_iRocz.h"
#include "ledger_reports/eT_iStru.h"
#include "ledger_reports/eU_iKore.h"
#include "ledger_reports/eU_iStru.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/forms/main_window_parts.h"

namespace {

// Creates the form F while the main window's progress group is shown (the form computes while
// it is built), hides the group again, shows the form and frees it.
template <class F, class... A>
int zPostepem(TMKsiega& okno, A&&... argumenty) {
  okno.czyWidocznyProgressBar(true);
  std::unique_ptr<F> f;
  try {
    f = std::make_unique<F>(
        [&okno](int n) { okno.ProgressBar0->setMaximum(n); },
        [&okno](int n) { okno.ProgressBar0->setPosition(n); }, std::forward<A>(argumenty)...);
  } catch (...) {
    okno.czyWidocznyProgressBar(false);
    throw;
  }
  okno.czyWidocznyProgressBar(false);
  return f->showModal();
}

}  // namespace

void MInformacjaClick(TMKsiega& okno) {
  wykonajPolecenie(
      Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Informacja miesięczna\"!"),
      [&okno] { return zPostepem<TBazaMiesiac_Informacja>(okno); });
}

void MInfoRocznaClick(TMKsiega& okno) {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& rok = BazyKsiega->bRok;
  ui::TableGuard tabele;
  if (!tabele.open(rok)) return;
  MKsiega().parametrOkna.clear();
  try {
    zPostepem<TBazaRoczna_Informacja>(okno);
  } catch (const std::exception&) {
    ui::info("Błąd w przygotowaniu tabeli \"Informacja roczna\"!");
  }
  // The stock values typed into row 13.
  try {
    if (rok.state() == db::DataSetState::Edit) rok.post();
  } catch (const std::exception&) {
    rok.cancel();
    ui::info("Błąd zapisu:  " + rok.tableName());
  }
}

void mInfoRocznaAnalizaClick(TMKsiega& okno) {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& rejestr = BazyKsiega->bRejestr;
  ui::TableGuard tabele;
  if (!tabele.open(rejestr, "Błąd otwarcia:  " + rejestr.tableName() + "   Powtórz za chwilę  ..."))
    return;
  try {
    TSzukaj_RodzajRejestru wybor;
    wybor.pokaz(wybor.DBLookupComboBox1);
    if (wybor.showModal() != ui::mrOk) return;
    std::string kod = TSzukaj_RodzajRejestru::kod(wybor.DBLookupComboBox1);
    if (kod.size() > 255) kod.resize(255);
    MKsiega().parametrOkna = kod;
    zPostepem<TBazaRoczna_Informacja>(okno);
  } catch (const std::exception&) {
    // A failure of either form ends the command without a message.
  }
}

void MInfoStrukturaClick(TMKsiega& okno) {
  Polecenie p =
      Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Struktura sprzedaży\"!");
  p.tabele = {{&BazyKsiega->bMiesiac, ""}};
  wykonajPolecenie(p, [&okno] { return zPostepem<TStrukturaSprzedazy_Informacja>(okno); });
}

void mStrukturaZaRokClick(TMKsiega& okno) {
  wykonajPolecenie(Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Wskaźnik do VAT7\"!"),
                   [&okno] { return zPostepem<TInformacjaVat7_WskaznikStrukturySprzedazy>(okno); });
}

void mKorektaDekVat7Click(TMKsiega& okno) {
  wykonajPolecenie(Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Korekta VAT\""),
                   [&okno] { return zPostepem<TInformacjaVat7_KorektaPodatkuNaliczonego>(okno); });
}

void podlaczPoleceniaInformacji(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MRejestracja", "Informacja  &miesięczna o sprzedaży, zakupach, dochodzie"},
                      [&okno](int) { MInformacjaClick(okno); });
  okno.ustawPolecenie(S{"MRejestracja", "Informacja  &roczna o dochodzie, remanentach"},
                      [&okno](int) { MInfoRocznaClick(okno); });
  okno.ustawPolecenie(S{"MRejestracja", "Informacja  roczna o dochodzie wg rejestru  ( analiza )"},
                      [&okno](int) { mInfoRocznaAnalizaClick(okno); });
  okno.ustawPolecenie(S{"MRejestracja", "Struktura sprzedaży na podstawie zakupów"},
                      [&okno](int) { MInfoStrukturaClick(okno); });
  okno.ustawPolecenie(S{"MWydruk", "Wskaźnik do rozliczenia pod.naliczonego  ( dek. VAT-7 )"},
                      [&okno](int) { mStrukturaZaRokClick(okno); });
  okno.ustawPolecenie(S{"MWydruk", "Ustalenie korekty podatku naliczonego  ( dek. VAT-7 )"},
                      [&okno](int) { mKorektaDekVat7Click(okno); });
}
