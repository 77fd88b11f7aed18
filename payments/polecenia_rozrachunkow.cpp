/*
 * Runs the settlement commands of the payments menu, from the choice of a counterparty, account or
 * date range to the browser, form or printout that shows the result. A command opens its tables
 * through a local ui::TableGuard and narrows them with FiltrPolecenia, both of which unwind when
 * the command ends. The mode or title for the next window travels in MKsiega().parametrOkna, so it
 * is set before that window is built. podlaczPoleceniaRozrachunkow stores the main window used for
 * progress and binds the menu paths to the commands, which do nothing while no company is open.
 */
#include "payments/polecenia_rozrachunkow.h"

#include <QPointer>

#include "app/aMKsiega.h"
#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "ledger/kB_sBank.h"
#include "ledger/kK_sKont.h"
#include "payments/lista_rozrachunkow.h"
#include "payments/pK_dRaport.h"
#include "payments/pK_eKasa.h"
#include "payments/pK_gKasa.h"
#include "payments/pR_gRozr.h"
#include "payments/rozrachunki.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

// The window the commands were attached to; cleared when it goes.
QPointer<TMKsiega> glowne;

std::string bladOtwarcia(const db::DataSet& t) {
  return "Błąd otwarcia:  " + ui::tableFileName(t) + "  Powtórz za chwilę  ...";
}

// The main window's progress group for one walk over a table.
class Postep {
 public:
  // With no main window attached, or once it has been destroyed, the object does nothing and the
  // walk runs without progress.
  explicit Postep(int maksimum) {
    if (!glowne) return;
    glowne->czyWidocznyProgressBar(true);
    glowne->ProgressBar0->setMaximum(maksimum);
  }
  ~Postep() {
    if (glowne) glowne->czyWidocznyProgressBar(false);
  }
  // The destructor of a copy would hide the bar while the first object's walk was still running.
  Postep(const Postep&) = delete;
  Postep& operator=(const Postep&) = delete;
  // The returned function captures nothing and tests the window again at each step, so it may
  // outlive this object and the window.
  std::function<void(int)> krok() const {
    return [](int n) {
      if (glowne) glowne->ProgressBar0->setPosition(n);
    };
  }
};

// A filter set on a table for one command and cleared, switched off, in every case.
class FiltrPolecenia {
 public:
  // The old filter is switched off before its text is replaced. An empty text leaves the table
  // unfiltered, which is how commands ask for the whole table. An earlier filter is not saved, so
  // after the command the table has none.
  FiltrPolecenia(db::DataSet& t, const std::string& filtr) : t_(t) {
    t_.setFiltered(false);
    t_.setFilter(filtr);
    if (!filtr.empty()) t_.setFiltered(true);
  }
  ~FiltrPolecenia() {
    t_.setFiltered(false);
    t_.setFilter("");
  }
  FiltrPolecenia(const FiltrPolecenia&) = delete;
  FiltrPolecenia& operator=(const FiltrPolecenia&) = delete;

 private:
  db::DataSet& t_;
};

// The counterparty picked on the card file, opened for the choice; false when none was.
struct WybranyKontrahent {
  // Stays 0 until a row is picked; the counterparty report also treats 0 as no choice.
  long long numer = 0;
  std::string nazwa1;
};
bool wybierzKontrahenta(WybranyKontrahent& k, const std::string& bladKartoteki) {
  db::Table& kontrahenci = BazyKsiega->bKontrahent;
  ui::TableGuard tabele;
  if (!tabele.open(kontrahenci, bladKartoteki)) return false;
  kontrahenci.setFiltered(false);
  // The card form moves the current row of bKontrahent, so after mrOk the chosen counterparty is
  // read from the table itself. The values are copied out while the guard still holds the table.
  if (!Kontrahent_Szukaj || Kontrahent_Szukaj->showModal() != ui::mrOk) return false;
  k.numer = kontrahenci.fieldByName("NRKONTRAH").asInteger();
  k.nazwa1 = kontrahenci.fieldByName("NAZWA1").asString();
  return true;
}

// The marks of every open item brought up to date, then the browser over the base condition.
void pokazRozrachunki(const std::string& warunek, const std::string& tryb, bool edycja) {
  db::Table& r = BazyFaktura->bRozrachunki;
  ui::TableGuard tabele;
  if (!tabele.open(r, bladOtwarcia(r), true)) return;
  try {
    // A filter left on the table would hide rows from the walk below and their marks would stay
    // out of date.
    FiltrPolecenia bezFiltra(r, "");
    {
      // The inner block ends the progress display before the modal browser opens.
      Postep postep(r.recordCount());
      oznaczNieuregulowaneRozrachunki(r, nullptr, postep.krok());
    }
    FiltrPolecenia filtr(r, filtrNieuregulowanych(warunek));
    MKsiega().parametrOkna = tryb;
    try {
      TRozrachunkiKontrahenci_Tabela f;
      // The form receives the bare condition here, while the table carries the one extended by
      // filtrNieuregulowanych.
      f.Hint = warunek;
      for (QPushButton* k : {f.KlawNowy, f.KlawPopraw, f.KlawUsun}) k->setEnabled(edycja);
      f.showModal();
    } catch (const db::Error&) {
      // Passed on to the outer handler, so that a table failure is reported with the table's
      // message and not as a failure of the form.
      throw;
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Rozrachunki\"!");
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, bladOtwarcia(r));
  }
}

// The account for bank statements and the bank report: the only one, or the one picked.
bool wybierzKontoBankowe(std::string& kod, const std::string& bladKont) {
  db::Table& bank = BazyKsiega->bBazaBank;
  ui::TableGuard tabele;
  if (!tabele.open(bank, bladKont)) return false;
  bank.setFiltered(false);
  // An empty table also goes to the picker, since only a count of exactly 1 makes the choice
  // unnecessary.
  if (bank.recordCount() != 1) {
    TFirmoweKontaBankowe_Szukaj wybor;
    if (wybor.showModal() != ui::mrOk) return false;
  } else {
    bank.first();
  }
  // The code can be empty even when the result is true; the caller has to test it.
  kod = core::trim(bank.fieldByName("TYP_DOWODU").asString());
  return true;
}

// Shows the archive of bKasa under one filter. The filter object is declared before the guard, so
// it is destroyed after it: the guard lets the table go first, then the filter is cleared. An
// empty `podpis` keeps the form's own caption.
void pokazArchiwum(TrybArchiwum tryb, const std::string& filtr, const std::string& podpis,
                   const std::string& bladFormularza) {
  db::Table& k = BazyPlatnosci->bKasa;
  FiltrPolecenia filtrKasy(k, filtr);
  ui::TableGuard tabele;
  if (!tabele.open(k, bladOtwarcia(k))) return;
  try {
    TTabela_DokumentowKasowychBankowych f(tryb);
    if (!podpis.empty()) f.setCaption(podpis);
    f.showModal();
  } catch (const std::exception&) {
    ui::info(bladFormularza);
  }
}

}  // namespace

void MPwszystkieClick() {
  // The only one of the unsettled lists that enables the new, edit and delete buttons.
  pokazRozrachunki("", "W", true);
}

void MPnieuregulowane(const std::string& strona, const std::string& poleDaty) {
  std::string warunek = warunekStrony(strona);
  if (!poleDaty.empty()) {
    TSzukaj_ZakresDaty zakres;
    core::Date od, doDnia;
    bool wybrany = zakres.showModal() == ui::mrOk;
    if (wybrany) {
      // Reading the dates can throw on a bad entry; that counts as a cancelled choice, as does an
      // empty date at either end.
      try {
        od = zakres.podajDateOd();
        doDnia = zakres.podajDateDo();
      } catch (const std::exception&) {
        wybrany = false;
      }
    }
    if (!wybrany || od.isEmpty() || doDnia.isEmpty()) {
      MKsiega().parametrOkna = "";
      return;
    }
    warunek = warunekStrony(strona, poleDaty, od, doDnia);
  }
  // Side "S" opens the browser in mode "N", any other side in mode "Z"; both are for viewing only.
  pokazRozrachunki(warunek, strona == "S" ? "N" : "Z", false);
}

void MPkontrahentClick() {
  WybranyKontrahent k;
  if (!wybierzKontrahenta(k, bladOtwarcia(BazyKsiega->bKontrahent))) return;
  pokazRozrachunki(warunekKontrahenta(k.numer), "K", false);
}

void mRozliczoneDokumentyKontrahentClick() {
  WybranyKontrahent k;
  if (!wybierzKontrahenta(k,
                          "Baza  danych  (z informacjami o kontrahentach)  jest  niedostępna!    "
                          "Powtórz za chwilę  ..."))
    return;
  // For counterparty number 125 the filter is NRKONTRAH=125.
  pokazArchiwum(TrybArchiwum::Kontrahenta, "NRKONTRAH=" + std::to_string(k.numer),
                "Zapłaty dokumentów dla kontrahenta " + k.nazwa1,
                "Błąd w przygotowaniu wydruku \"Rozrachunki\"");
}

void KasaKPClick(const std::string& rodzaj) {
  TBazyKsiega& b = *BazyKsiega;
  const bool kw = rodzaj == "KW";
  // The KP and KW texts differ only in spacing; `spacja` adds the space before the exclamation
  // mark.
  auto tekst = [kw](const std::string& co, bool spacja) {
    return kw ? "Baza  danych  (z " + co + ")  jest  niedostępna" + (spacja ? " !" : "!") +
                    "    Powtórz za chwilę  ..."
              : "Baza danych  (z " + co + ")  jest niedostępna" + (spacja ? " !" : "!") +
                    "    Powtórz za chwilę  ...";
  };
  const std::string bladKasy = tekst("archiwum dokumentów kasowych", true);
  db::Table& kasa = BazyPlatnosci->bKasa;
  FiltrPolecenia bezFiltra(kasa, "");
  // Every table is open shared, so several workstations may issue vouchers at once: the save
  // locks the counter's row and the open items it pays in one unit of work, for that moment.
  ui::TableGuard tabele;
  // The tables are opened in this order and the first failure ends the command with that table's
  // own message.
  if (!tabele.open(b.bKontrahent, tekst("informacjami o kontrahentach", false)) ||
      !tabele.open(BazyFaktura->bRozrachunki, tekst("nierozliczonymi dokumentami", false)) ||
      !tabele.open(b.bKonfig, tekst("konfiguracją Systemu", true)) || !tabele.open(kasa, bladKasy))
    return;
  MKsiega().parametrOkna = rodzaj;
  try {
    TEdycja_DokumentowKasowych f;
    f.setModalResult(ui::mrYes);
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, bladKasy);
  }
  // A voucher left unposted, whether the form was closed or threw, is dropped here so that the
  // shared table does not stay in edit or insert state.
  if (kasa.state() != db::DataSetState::Browse) kasa.cancel();
}

void ArchiwumKPKWClick() {
  pokazArchiwum(TrybArchiwum::Kasowy, "TYP_DOWODU=''", "",
                "Błąd w przygotowaniu tabeli \"Archiwum kasowe\"!");
}

// The account is chosen here and not through wybierzKontoBankowe, because that function's guard
// ends on return, while this one has to hold BAZABANK open as long as the archive is shown.
void mRejestracjaBankowychClick() {
  db::Table& bank = BazyKsiega->bBazaBank;
  ui::TableGuard tabele;
  if (!tabele.open(bank, bladOtwarcia(bank))) return;
  bank.setFiltered(false);
  if (bank.recordCount() != 1) {
    TFirmoweKontaBankowe_Szukaj wybor;
    if (wybor.showModal() != ui::mrOk) return;
  } else {
    bank.first();
  }
  const std::string kod = core::trim(bank.fieldByName("TYP_DOWODU").asString());
  // The archive is filtered by this code, so an account without one is refused before the window
  // opens.
  if (kod.empty()) {
    ui::info(
        "Brak kodu banku (max 5 znaków)!  Wprowadź w ramach funkcji  \"TABELA KONT BANKOWYCH\" .");
    return;
  }
  MKsiega().parametrOkna = kod;
  // The account stays the current row of BAZABANK while the archive is open.
  pokazArchiwum(TrybArchiwum::Bankowy, "TYP_DOWODU=" + db::quote(kod), "",
                "Błąd w przygotowaniu tabeli \"Archiwum przelewów\"");
}

// Gathers the choices first (account, date range, counterparty), then computes the opening
// balance, runs the query and prints. Cancelling a choice ends the command before any query is
// run.
void mWydrukRKasaBankClick(RodzajRaportu rodzaj) {
  StanProgramu& stan = MKsiega();
  // Cleared so that the balance of an earlier report is not printed again; the counterparty report
  // skips the calculation below and keeps this zero.
  stan.wartoscPrzekazana = core::Currency();
  ParametryRaportu p;
  p.rodzaj = rodzaj;
  if (rodzaj == RodzajRaportu::Bankowy) {
    if (!wybierzKontoBankowe(
            p.kodBanku, "Baza danych (konta bankowe) jest niedostępna!   Powtórz za chwilę  ..."))
      return;
    if (p.kodBanku.empty()) return;
  }
  {
    TSzukaj_ZakresDaty zakres;
    try {
      // Proposes the range from 1 January of the working year: for a working period of May 2024 it
      // starts on 2024-01-01. On failure the form keeps its own start date.
      zakres.ustawDateOd(core::Date::fromYmd(stan.okresRoboczy.year(), 1, 1));
    } catch (const std::exception&) {
    }
    if (zakres.showModal() != ui::mrOk) return;
    try {
      p.od = zakres.podajDateOd();
      p.doDnia = zakres.podajDateDo();
    } catch (const std::exception&) {
      return;
    }
    if (p.od.isEmpty() || p.doDnia.isEmpty()) return;
  }
  if (rodzaj == RodzajRaportu::Kontrahenta) {
    WybranyKontrahent k;
    if (!wybierzKontrahenta(k, bladOtwarcia(BazyKsiega->bKontrahent)) || k.numer == 0) return;
    p.nrKontrah = k.numer;
    p.nazwaKontrahenta = k.nazwa1;
  }
  db::Table& kasa = BazyPlatnosci->bKasa;
  if (rodzaj != RodzajRaportu::Kontrahenta) {
    // The balance is taken from a walk over the whole archive, so no filter may be active; the
    // block closes the guard and filter before the query runs.
    FiltrPolecenia bezFiltra(kasa, "");
    ui::TableGuard tabele(
        {{&kasa, "Baza danych (archiwum kasa/bank) jest niedostępna!  Powtórz za chwilę  ..."}});
    if (tabele.ok()) {
      try {
        Postep postep(kasa.recordCount());
        stan.wartoscPrzekazana = stanPoprzedniRaportu(kasa, p, postep.krok());
      } catch (const db::Error& e) {
        ui::showFailure(
            e, "Baza danych (archiwum kasa/bank) jest niedostępna!  Powtórz za chwilę  ...");
      }
    }
  }
  stan.parametrOkna = tytulRaportu(p);
  db::Query& q = BazyFaktura->bFakQuery;
  // The query object is shared through BazyFaktura, so it is closed and unprepared on every way
  // out, a failed open included. It is declared before the printout, which reads from it, and
  // therefore acts after the printout is gone.
  struct Zamknij {
    db::Query& q;
    ~Zamknij() {
      q.close();
      q.unprepare();
    }
  } zamknij{q};
  try {
    przygotujZapytanieRaportu(q, kasa.path(), p);
    q.prepare();
    q.open();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  SQL!");
    return;
  }
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, bladOtwarcia(konfig))) return;
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  const std::string blad = "Błąd w przygotowaniu wydruku \"Raport kasowy\"!";
  try {
    TWydruk_RaportuKasowegoBankowego wydruk(
        q,
        {konfig.fieldByName("FIRMADRUK").asString(), konfig.fieldByName("MIASTODRUK").asString(),
         stan.parametrOkna, stan.dataPodpowiadana.toString()},
        stan.wartoscPrzekazana);
    // The printer choice is remembered only when the printing function reports success.
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, blad))
      zapamietajDrukarke(ustawienia, stan);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}

void podlaczPoleceniaRozrachunkow(TMKsiega& okno) {
  // Nothing happens while no company is open.
  auto zFirma = [](std::function<void()> polecenie) {
    // The company is tested at the moment of the click, so the commands can be bound once, before
    // one is opened. The integer passed by the menu is ignored.
    return [polecenie](int) {
      if (MKsiega().czyFirmaOtwarta) polecenie();
    };
  };
  // The QPointer does not own the window and turns null when it is destroyed.
  glowne = &okno;
  using S = TMKsiega::Sciezka;
  const std::string P = "MPlatnosci";
  okno.ustawPolecenie(S{P, "&Wszystkie nieuregulowane dokumenty"},
                      zFirma([] { MPwszystkieClick(); }));
  for (const auto& [podmenu, strona] :
       {std::pair{"nieuregulowane &Należności", "S"}, {"nieuregulowane &Zobowiązania", "Z"}}) {
    // The lambdas need a variable of their own to capture, as a structured binding cannot be
    // captured in C++17; they hold it by value because they run long after the loop.
    const std::string s = strona;
    okno.ustawPolecenie(S{P, podmenu, "wszystkie"}, zFirma([s] { MPnieuregulowane(s, ""); }));
    okno.ustawPolecenie(S{P, podmenu, "wg daty wystawienia"},
                        zFirma([s] { MPnieuregulowane(s, "WYSTAWIONO"); }));
    okno.ustawPolecenie(S{P, podmenu, "wg terminu płatności"},
                        zFirma([s] { MPnieuregulowane(s, "PLATNOSC"); }));
  }
  okno.ustawPolecenie(S{P, "nieuregulowane dokumenty z &Kontrahentem"},
                      zFirma([] { MPkontrahentClick(); }));
  okno.ustawPolecenie(S{P, "Szukanie zapłat dokumentów dla kontrahenta"},
                      zFirma([] { mRozliczoneDokumentyKontrahentClick(); }));
  okno.ustawPolecenie(S{P, "Wydruk raportu z płatnościami dla kontrahenta"},
                      zFirma([] { mWydrukRKasaBankClick(RodzajRaportu::Kontrahenta); }));
  okno.ustawPolecenie(S{P, "Wystawianie dokumentu   K P"}, zFirma([] { KasaKPClick("KP"); }));
  okno.ustawPolecenie(S{P, "Wystawianie dokumentu   K W"}, zFirma([] { KasaKPClick("KW"); }));
  okno.ustawPolecenie(S{P, "Archiwum dokumentów kasowych"}, zFirma([] { ArchiwumKPKWClick(); }));
  okno.ustawPolecenie(S{P, "Wydruk raportu kasowego"},
                      zFirma([] { mWydrukRKasaBankClick(RodzajRaportu::Kasowy); }));
  okno.ustawPolecenie(S{P, "Rejestracja wyciągów bankowych"},
                      zFirma([] { mRejestracjaBankowychClick(); }));
  okno.ustawPolecenie(S{P, "Wydruk raportu bankowego"},
                      zFirma([] { mWydrukRKasaBankClick(RodzajRaportu::Bankowy); }));
}
