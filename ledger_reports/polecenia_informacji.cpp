/*
 * Carries out the menu commands for the information forms and for two printed records. The forms
 * are built through zPostepem, which ties their calculation to the main window's progress bar. The
 * printed records follow one path: ask the user, open the rows in the shared query bQueryPomoc,
 * read company data from KONFIG, then build the report and print it. The title travels through the
 * shared field parametrOkna, so the order of its assignments matters. podlaczPoleceniaInformacji
 * ties the commands to the menu and must run before they can be chosen there.
 */
#include "ledger_reports/polecenia_informacji.h"

#include <memory>

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "kits/xW_sWaru.h"
#include "ledger/ryczalt.h"
#include "ledger_reports/eM_iMies.h"
#include "ledger_reports/eR_iRocz.h"
#include "ledger_reports/eT_iStru.h"
#include "ledger_reports/eU_iKore.h"
#include "ledger_reports/eU_iStru.h"
#include "ledger_reports/eW_dRycz.h"
#include "ledger_reports/eW_dUpro.h"
#include "ledger_reports/ewidencja.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/main_window_parts.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

// Creates the form F while the main window's progress group is shown (the form computes while
// it is built), hides the group again, shows the form and frees it.
template <class F, class... A>
int zPostepem(TMKsiega& okno, A&&... argumenty) {
  // The group must be visible before the form is built, because the two callbacks passed to the
  // constructor move the bar during that time.
  okno.czyWidocznyProgressBar(true);
  std::unique_ptr<F> f;
  try {
    f = std::make_unique<F>(
        [&okno](int n) { okno.ProgressBar0->setMaximum(n); },
        [&okno](int n) { okno.ProgressBar0->setPosition(n); }, std::forward<A>(argumenty)...);
  } catch (...) {
    // Hides the group on failure too, then passes the exception on, so that the calling command
    // can show its own message.
    okno.czyWidocznyProgressBar(false);
    throw;
  }
  okno.czyWidocznyProgressBar(false);
  return f->showModal();
}

// Prints a report as the user's settings say; the printer chosen in a preview is kept.
bool drukujInformacji(rep::Report& r, const std::string& blad) {
  rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
  const bool ok = rep::printAsSettings(r, u, blad, nullptr, urzadzeniaWydruku());
  // Runs whether or not the print succeeded, so a printer picked in the preview is kept even if
  // printing then failed.
  zapamietajDrukarke(u, MKsiega());
  return ok;
}

// The query bQueryPomoc over one table of the company folder, bound to dsBazaPomoc; closed
// and unprepared again when the command ends.
struct ZapytaniePomocnicze {
  db::Query& q = BazyKsiega->bQueryPomoc;
  void otworz(const std::string& plik) {
    // The query is shared by several commands, so whatever statement the last one left is closed,
    // unprepared and cleared before the new line is added.
    q.close();
    q.unprepare();
    q.clearSql();
    q.addSql("Select * from " + db::quote(plik));
    BazyKsiega->dsBazaPomoc.dataSet = &q;
    q.prepare();
    q.open();
  }
  // Runs on every way out of a command, early returns included. Where the guard is declared before
  // the report, the report is destroyed first and never outlives its open rows.
  ~ZapytaniePomocnicze() {
    q.close();
    q.unprepare();
  }
};

// The flat-rate register of the month ("M") or of the year ("R").
void drukRyczaltu(bool rok) {
  // Both variants share this path; they differ in the kind passed to pobierzEwidencje, the title
  // and the error texts. The rows are first gathered into MIEPOMOC.DBF and the report reads that
  // file, not the month tables.
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (ui::ask(rok ? "Czy wydrukować \"Ewidencję przychodów zryczałtowanych\" za bieżący rok "
                    "rozrachunkowy?"
                  : "Czy wydrukować \"Ewidencję przychodów zryczałtowanych\" ?",
              ui::mrYes) != ui::mrYes)
    return;
  TBazyKsiega& b = *BazyKsiega;
  const std::string bladRoku =
      "Błąd otwarcia:  " + b.bKonfig.tableName() + " lub Query!  Powtórz za chwilę  ...";
  try {
    pobierzEwidencje(rok ? "R" : "M", b.bMiesiac, b.bBazaPomoc, UstawieniaEwidencji{},
                     stan.okresRoboczy);
  } catch (const std::exception& e) {
    // The gathering works through bMiesiac and may stop while it points at another table, so the
    // working month's name is set again before the message is shown.
    b.bMiesiac.setTableName(nazwaMiesiaca(1, stan.okresRoboczy));
    ui::showFailure(e, rok ? bladRoku : "Błąd otwarcia:  baza z wydrukiem!");
    return;
  }
  stan.parametrOkna = dodajUkosnik(b.bMiesiac.folder()) + "MIEPOMOC.DBF";
  // The path is copied out before parametrOkna is overwritten with the title on the next lines.
  const std::string plik = stan.parametrOkna;
  stan.parametrOkna =
      "Ewidencja przychodów zryczałtowanych za " +
      (rok ? stan.okresRoboczy.yearText() + " rok." : nazwaMiesiaca(2, stan.okresRoboczy));
  ZapytaniePomocnicze zapytanie;
  try {
    zapytanie.otworz(plik);
  } catch (const std::exception& e) {
    ui::showFailure(e, rok ? bladRoku : "Błąd otwarcia:  baza z wydrukiem!");
    return;
  }
  UstawieniaRyczaltu u;
  // Held in a pointer outside the try so that KONFIG stays open while the report is built and
  // printed. It is declared after the query guard, so KONFIG is closed first and the query second.
  std::unique_ptr<OtwartaTabela> konfig;
  try {
    konfig = std::make_unique<OtwartaTabela>(b.bKonfig);
    u.firmaDruk = core::trim(b.bKonfig.fieldByName("FIRMADRUK").asString());
    u.miastoDruk = core::trim(b.bKonfig.fieldByName("MIASTODRUK").asString());
    // Only "T" turns this on; an empty field or any other text counts as no.
    u.nrRejestr = core::trim(b.bKonfig.fieldByName("NR_REJESTR").asString()) == "T";
  } catch (const std::exception& e) {
    ui::showFailure(
        e,
        rok ? bladRoku : "Błąd otwarcia:  " + b.bKonfig.tableName() + "  Powtórz za chwilę  ...");
    return;
  }
  u.tytul = stan.parametrOkna;
  u.dataWydruku = stan.dataPodpowiadana.toString();
  u.znakZero = stan.znakKwotyZero;
  u.papierCiagly = stan.wydrukCP == "C";
  // The rates are passed as a function, so the tax scale table is opened only when the function is
  // called and closed again as it returns. They are looked up for the year of the working period
  // at that moment.
  u.stawki = [] {
    db::Table& skala = BazyKsiega->bDochodowy;
    try {
      OtwartaTabela t(skala);
      return stawkiRyczaltu(skala, MKsiega().okresRoboczy.yearText());
    } catch (const std::exception&) {
      // A table that cannot be opened or read gives an empty optional instead of an exception, so
      // the report has to cope with having no rates.
      return std::optional<std::array<double, 5>>{};
    }
  };
  const std::string blad = rok ? "Błąd w przygotowaniu wydruku \"Ewidencja ryczałtowa\""
                               : "Błąd w przygotowaniu wydruku \"Ewidencji ryczałt\"!";
  // The constructor is inside the try because building the report can fail as well as printing it.
  try {
    TWydrukPrzychodowZryczaltowanych w(zapytanie.q, u);
    drukujInformacji(w.QuickRep1, blad);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}

}  // namespace

void MPrzychodRyczaltClick() {
  drukRyczaltu(false);
}

void MPrzychodRyczaltRokClick() {
  drukRyczaltu(true);
}

void mUproszczonaEwidencjaClick() {
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (ui::ask("Czy wydrukować \"Uproszczoną ewidencję przychodów,kosztów oraz ustalenia podatku "
              "Vat\" ?",
              ui::mrYes) != ui::mrYes)
    return;
  TBazyKsiega& b = *BazyKsiega;
  // Taken from bMiesiac once and used both for the working month's rows and for the earlier
  // months, so both come from the same folder.
  const std::string folder = dodajUkosnik(b.bMiesiac.folder());
  const core::Period okres = stan.okresRoboczy;
  ZapytaniePomocnicze zapytanie;
  UstawieniaUproszczonej u;
  std::unique_ptr<OtwartaTabela> konfig;
  stan.parametrOkna = "Uproszczona ewidencja przychodów, kosztów za " + nazwaMiesiaca(2, okres);
  try {
    // Here the query reads the month table directly, with no MIEPOMOC.DBF in between. Opening the
    // rows and KONFIG share one try, hence the message that names both.
    zapytanie.otworz(folder + nazwaMiesiaca(1, okres));
    konfig = std::make_unique<OtwartaTabela>(b.bKonfig);
    for (int i = 0; i < 4; ++i)
      u.firma[i] =
          core::trim(b.bKonfig.fieldByName("NADOKKPKW" + std::to_string(i + 1)).asString());
  } catch (const std::exception& e) {
    ui::showFailure(
        e, "Błąd otwarcia:  " + b.bKonfig.tableName() + " lub Query!  Powtórz za chwilę  ...");
    return;
  }
  u.tytul = stan.parametrOkna;
  u.dataWydruku = stan.dataPodpowiadana.toString();
  u.znakZero = stan.znakKwotyZero;
  // Folder and period are captured by value, so the function does not depend on this command's
  // local variables. It reads through bBazaPomoc, not through the query that feeds the report, and
  // so leaves the report's current row alone.
  u.poprzednieMiesiace = [folder, okres] {
    return sumyPoprzednichMiesiecy(BazyKsiega->bBazaPomoc, folder, okres);
  };
  const std::string blad = "Błąd w przygotowaniu wydruku \"Uproszczona ewidencja\"";
  try {
    TWydrukUproszczonaEwidencja w(zapytanie.q, u);
    drukujInformacji(w.QuickRep1, blad);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
  // Reached after a failed print too, because the catch above does not return. The earlier months
  // are read through this table.
  b.bBazaPomoc.close();
}

void MInformacjaClick(TMKsiega& okno) {
  wykonajPolecenie(
      Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Informacja miesięczna\"!"),
      [&okno] { return zPostepem<TBazaMiesiac_Informacja>(okno); });
}

void MInfoRocznaClick(TMKsiega& okno) {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& rok = BazyKsiega->bRok;
  ui::TableGuard tabele;
  // The guard keeps the year table open until the command ends, which the post after the form
  // relies on.
  if (!tabele.open(rok)) return;
  // The same form is built by mInfoRocznaAnalizaClick with a register code in this field, so a
  // text left by an earlier command must not reach it here.
  MKsiega().parametrOkna.clear();
  try {
    zPostepem<TBazaRoczna_Informacja>(okno);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Informacja roczna\"!");
  }
  // The stock values typed into row 13.
  try {
    // An edit may still be pending when the form closes. It is posted while the table is open,
    // even if the form ended with an error; with no pending edit nothing is written.
    if (rok.state() == db::DataSetState::Edit) rok.post();
  } catch (const std::exception&) {
    // Drops the refused edit, so that the table does not stay in edit state when it is closed.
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
    // Any answer but OK ends the command before the yearly form is built and leaves parametrOkna
    // as it was.
    if (wybor.showModal() != ui::mrOk) return;
    std::string kod = TSzukaj_RodzajRejestru::kod(wybor.DBLookupComboBox1);
    if (kod.size() > 255) kod.resize(255);
    // The code has to be in place before zPostepem runs, as the form computes while it is built
    // and gets no register code as an argument.
    MKsiega().parametrOkna = kod;
    zPostepem<TBazaRoczna_Informacja>(okno);
  } catch (const std::exception&) {
    // A failure of either form ends the command without a message.
  }
}

void MInfoStrukturaClick(TMKsiega& okno) {
  Polecenie p =
      Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Struktura sprzedaży\"!");
  // The month table is named in the command here; the two VAT-7 commands below name none.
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
  // The commands keep a reference to the window, so it must outlive them. The int they receive is
  // not used. The path texts are written with their accelerators and double spaces; keep them in
  // step with the menu.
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
  okno.ustawPolecenie(S{"MWydruk", "Ewidencja przychodów zryczałtowanych"},
                      [](int) { MPrzychodRyczaltClick(); });
  okno.ustawPolecenie(S{"MWydruk", "Informacja roczna  ( Przychód zryczałtowany )"},
                      [](int) { MPrzychodRyczaltRokClick(); });
  okno.ustawPolecenie(S{"MWydruk", "Uproszczona ewidencja przychodów, kosztów, Vat"},
                      [](int) { mUproszczonaEwidencjaClick(); });
}
