/*
 * Runs the invoice archive commands and ties them to their menu entries. The browsing commands
 * hand a list of tables and the archive form to wykonajPolecenie; the one for a single
 * counterparty filters the headers first. The printing commands ask for a period, put a title into
 * the shared parametrOkna, open their tables under guards, fill a query or a work table and print
 * from it. They all work on shared datasets, so local objects undo the filter, the index choice
 * and the open query on every way out.
 */
#include "invoicing/polecenia_archiwum_faktur.h"

#include <memory>

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/fA_dAnal.h"
#include "invoicing/fA_dZest.h"
#include "invoicing/fA_gFakt.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/wydruk_archiwum_faktur.h"
#include "ledger/kK_sKont.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

// The period of a printout; an empty end date is asked for again, since it would select
// nothing. False when the dialog is given up.
bool okresWydruku(core::Date& od, core::Date& do_) {
  od = do_ = {};
  for (;;) {
    TSzukaj_ZakresDaty zakres;
    // After a round without an end date, the start date already given is offered again; after an
    // unreadable date both were cleared, so the dialog opens without a preset.
    if (!od.isEmpty()) zakres.ustawDateOd(od);
    if (zakres.showModal() != ui::mrOk) return false;
    try {
      od = zakres.podajDateOd();
      do_ = zakres.podajDateDo();
    } catch (const std::exception&) {
      // Sound fallback: a date not yet whole is asked for again.
      od = do_ = {};
    }
    if (!do_.isEmpty()) return true;
    ui::info(
        "Wprowadź datę końcową okresu ( do dnia ) !   Bez niej nie zostanie wybrana żadna "
        "faktura.");
  }
}

// The counterparty picker of the program (one of its own when there is none).
int pokazWyborKontrahentaPoleceniaArchiwum() {
  // Owns the temporary picker, which therefore lives until the modal call has returned; the
  // program's shared picker is never owned here.
  std::unique_ptr<TKontrahent_Szukaj> wlasny;
  TKontrahent_Szukaj* wybor = Kontrahent_Szukaj;
  if (!wybor) {
    wlasny = std::make_unique<TKontrahent_Szukaj>();
    wybor = wlasny.get();
  }
  MKsiega().parametrOkna = "REJESTRACJA";
  return wybor->showModal();
}

// The archive headers' filter is cleared and switched off when the command ends.
struct BezFiltra {
  db::Table& t;
  ~BezFiltra() {
    t.setFiltered(false);
    t.setFilter({});
  }
};

}  // namespace

void MArchiwumFakturClick() {
  Polecenie p;
  const std::string platnosci =
      "Baza danych (z podpowiedzią form płatności) jest niedostępna!  Powtórz za chwilę  ...";
  // Each table is paired with the message for the case when it cannot be opened; the two payment
  // dictionaries share one text.
  p.tabele = {
      {&BazyFaktura->bFakNagArch,
       "Baza danych (z archiwum faktur - nagłówek faktury) jest niedostępna!  Powtórz za chwilę  "
       "..."},
      {&BazyFaktura->bFakPozArch,
       "Baza danych (z archiwum faktur - treść faktury) jest niedostępna!  Powtórz za chwilę  ..."},
      {&BazyFaktura->bPlatnosci, platnosci},
      {&BazyFaktura->bDoZaplaty, platnosci},
      {&BazyKsiega->bBazaBank,
       "Baza danych (z informacjami o kontach bankowych) jest niedostępna!  Powtórz za chwilę  "
       "..."}};
  p.bladPrzygotowania = "Błąd w przygotowaniu \"Archiwum faktur\"!";
  wykonajPolecenie(p, formularz<TArchiwumFaktur_Przegladanie>());
}

void mArchiwumDlaKontrahentaClick() {
  // The check stands first because this command opens the counterparties itself, before
  // wykonajPolecenie is reached.
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& kontrahenci = BazyKsiega->bKontrahent;
  ui::TableGuard kartoteka;
  if (!kartoteka.open(kontrahenci,
                      "Baza  danych  (z informacjami o kontrahentach)  jest  niedostępna!    "
                      "Powtórz za chwilę  ..."))
    return;
  // The choice is read from the current row of the shared counterparty table, so an empty table is
  // ruled out before NRKONTRAH is taken from it.
  if (pokazWyborKontrahentaPoleceniaArchiwum() != ui::mrOk || kontrahenci.isEmpty()) return;
  const long long nr = kontrahenci.fieldByName("NRKONTRAH").asInteger();
  db::Table& naglowki = BazyFaktura->bFakNagArch;
  // Declared before the filter is set, so the filter also goes when a later step throws.
  // MArchiwumFakturClick uses the same headers table and clears no filter itself, so a filter left
  // behind would show it one counterparty only.
  BezFiltra bezFiltra{naglowki};
  naglowki.setFilter("NRKONTRAH=" + std::to_string(nr));
  naglowki.setFiltered(true);
  const std::string banki =
      "Baza danych (konta bankowe) jest niedostępna!   Powtórz za chwilę  ...";
  const std::string platnosci =
      "Baza danych (formy płatności) jest niedostępna!   Powtórz za chwilę  ...";
  Polecenie p;
  // The amount-to-pay wordings are opened too, so the header shows its wording here as well.
  p.tabele = {
      {&naglowki, "Baza danych (archiwum faktur) jest niedostępna!   Powtórz za chwilę  ..."},
      {&BazyFaktura->bFakPozArch,
       "Baza danych (archiwum pozycji faktur) jest niedostępna!   Powtórz za chwilę  ..."},
      {&BazyFaktura->bPlatnosci, platnosci},
      {&BazyFaktura->bDoZaplaty, platnosci},
      {&BazyKsiega->bBazaBank, banki}};
  p.bladPrzygotowania = banki;
  wykonajPolecenie(p, formularz<TArchiwumFaktur_Przegladanie>());
}

void MZestFakturClick(int tag) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  core::Date od, do_;
  if (!okresWydruku(od, do_)) return;
  // The title waits in the shared program state until it is copied into the printout's settings
  // below.
  s.parametrOkna = tytulZestawienia(tag, od, do_);

  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig,
                   "Baza danych z konfiguracją systemu jest niedostępna!   Powtórz za chwilę  ..."))
    return;
  // The company data and the rate symbols are read from the first configuration row.
  konfig.first();
  db::Query& q = BazyFaktura->bFakQuery;
  // Declared before the query is prepared, so it also runs when preparing or opening fails. The
  // printout is local to a later try block and is destroyed before the query closes under it.
  // Errors are held inside because an exception leaving a destructor would end the program.
  struct ZamknijZapytanie {
    db::Query& q;
    ~ZamknijZapytanie() {
      try {
        q.close();
        q.unprepare();
      } catch (const std::exception&) {
        // Sound fallback: closing the query after the printout; what was printed stands.
      }
    }
  } zamknijZapytanie{q};
  try {
    przygotujZapytanieZestawienia(q, BazyFaktura->bFakNagArch.path(), tag, od, do_);
    BazyFaktura->dsFakQuery.dataSet = &q;
    q.open();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  SQL!");
    return;
  }
  db::Table& kasa = BazyPlatnosci->bKasa;
  const std::string bladKasy =
      "Błąd otwarcia:  " + ui::tableFileName(kasa) + "   Powtórz za chwilę  ...";
  if (!tabele.open(BazyPlatnosci->bPrzelewy, bladKasy) || !tabele.open(kasa, bladKasy)) return;
  // A period without invoices gives no page.
  if (q.isEmpty()) return;
  try {
    TArchiwumFaktur_WydrukZestawienia::Ustawienia u;
    u.tytul = s.parametrOkna;
    u.firmaDruk = konfig.fieldByName("FIRMADRUK").asString();
    u.miastoDruk = konfig.fieldByName("MIASTODRUK").asString();
    u.dataWydruku = s.dataPodpowiadana.toString();
    // The symbols are passed by position, so their order 0K, 0E, ZW, BR matters.
    u.symbole = {
        konfig.fieldByName("SYMBOL0K").asString(), konfig.fieldByName("SYMBOL0E").asString(),
        konfig.fieldByName("SYMBOLZW").asString(), konfig.fieldByName("SYMBOLBR").asString()};
    u.znakKwotyZero = s.znakKwotyZero;
    u.wysokosc1152 = s.wydrukCP == "C";
    u.tag = tag;
    TArchiwumFaktur_WydrukZestawienia wydruk(q, BazyPlatnosci->bPrzelewy, kasa, u);
    wydrukArchiwumFaktur(wydruk.QuickRep1, "Błąd wydruku  ...");
  } catch (const std::exception&) {
    ui::info("Błąd wydruku  ...");
  }
}

void mDlaPojedynczegoTowaruClick(int tag) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  core::Date od, do_;
  if (!okresWydruku(od, do_)) return;
  s.parametrOkna = tytulAnalizy(od, do_);

  // Stays 0 unless tag 1 asks for one item; the number and the tag both go to wypelnijAnalize.
  long long towar = 0;
  if (tag == 1) {
    db::Table& magazyn = BazyFaktura->bMagazyn;
    ui::TableGuard katalog;
    if (!katalog.open(magazyn,
                      "Błąd otwarcia  :" + ui::tableFileName(magazyn) + " Powtórz za chwilę  ..."))
      return;
    TMagazyn_Szukaj wybor;
    const int r = wybor.showModal();
    // The results 1, 4, 6 and 8 count as a choice; with others the command ends before the work
    // table is touched. The chosen item is the catalogue's current row, so an empty catalogue ends
    // it too.
    if ((r != 1 && r != 4 && r != 6 && r != 8) || magazyn.isEmpty()) return;
    towar = magazyn.fieldByName("SYSTEM_TOW").asInteger();
    // At most 50 characters of the item's name are added to the title.
    s.parametrOkna += "  Dla:" + core::left(magazyn.fieldByName("TOWAR").asString(), 50);
  }

  db::Table& analiza = BazyKsiega->bBazaPomoc;
  db::Table& naglowki = BazyFaktura->bFakNagArch;
  // The analysis reads the headers by INRFAKTUR, and this sets them back to INAGLOWEK. It is
  // declared before the guard named tabele, so it is destroyed after that guard, and the active
  // test covers headers that are already closed by then.
  struct Przywroc {
    db::Table& naglowki;
    ~Przywroc() {
      if (naglowki.active()) naglowki.close();
      naglowki.setIndexName("INAGLOWEK");
    }
  } przywroc{naglowki};
  // Failures under this guard are reported by the code below, through failureText.
  ui::TableGuard tabele({}, false);
  try {
    // The work table is a shared helper dataset, so it is closed before it is pointed at the
    // analysis file in the configuration's folder. The file is created before the table is opened
    // further down.
    analiza.close();
    analiza.setFolder(BazyKsiega->bKonfig.folder());
    analiza.setTableName("FAK_ANAL.dBF");
    analiza.setIndexName("");
    BazyKsiega->dsBazaPomoc.dataSet = &analiza;
    utworzAnalize(analiza.path());
    analiza.setIndexDefs({{"IndexNazwa", "Nazwa0"}});
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd create: FAK_ANAL.DBF   Spróbuj ponownie ...");
    return;
  }
  const char* bladArchiwum =
      "Baza danych (archiwum faktur) jest niedostępna!  Powtórz za chwilę ...";
  try {
    // The printout of all items runs in the order of Nazwa0, by the index defined above; for one
    // item no index is used.
    analiza.setIndexName(tag == 2 ? "IndexNazwa" : "");
    // The headers may still be open from other work, so they are closed before the index is
    // changed and opened again under the guard.
    naglowki.close();
    naglowki.setIndexName("INRFAKTUR");
    if (!tabele.open(analiza, bladArchiwum) || !tabele.open(naglowki, bladArchiwum) ||
        !tabele.open(BazyFaktura->bFakPozArch, bladArchiwum)) {
      ui::info(tabele.failureText());
      return;
    }
    // A text returned by the filling is shown as a message and the printout still follows; only an
    // exception stops the command here.
    if (const std::string braki =
            wypelnijAnalize(analiza, naglowki, BazyFaktura->bFakPozArch, tag, towar, od, do_);
        !braki.empty())
      ui::info(braki);
  } catch (const std::exception& e) {
    ui::showFailure(e, bladArchiwum);
    return;
  }
  db::Table& konfig = BazyKsiega->bKonfig;
  if (!tabele.open(konfig, "Baza danych (konfiguracja) jest niedostępna!  Powtórz za chwilę ...")) {
    ui::info(tabele.failureText());
    return;
  }
  konfig.first();
  try {
    TArchiwumFaktur_WydrukAnalizy::Ustawienia u;
    u.tytul = s.parametrOkna;
    u.firmaDruk = konfig.fieldByName("FIRMADRUK").asString();
    u.miastoDruk = konfig.fieldByName("MIASTODRUK").asString();
    u.dataWydruku = s.dataPodpowiadana.toString();
    u.wysokosc1152 = s.wydrukCP == "C";
    // Filling may leave any row current, so the table is set back to its first row before the
    // printout is built.
    analiza.first();
    TArchiwumFaktur_WydrukAnalizy wydruk(analiza, tag, u);
    wydrukArchiwumFaktur(wydruk.QuickRep1, "Błąd wydruku  ...");
  } catch (const std::exception&) {
    ui::info("Błąd wydruku  ...");
  }
}

void podlaczPoleceniaArchiwumFaktur(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MFaktura", "Archiwum wystawionych faktur", "wszystkie faktury"},
                      [](int) { MArchiwumFakturClick(); });
  okno.ustawPolecenie(S{"MFaktura", "Archiwum wystawionych faktur", "dla kontrahenta"},
                      [](int) { mArchiwumDlaKontrahentaClick(); });
  // Both entries of a pair share one handler, and the tag it receives tells them apart.
  for (const char* pozycja :
       {" wg daty wystawienia faktury", " wg daty dostawy towaru / wykonania usługi"})
    okno.ustawPolecenie(S{"MFaktura", "Wydruk zestawienia faktur", pozycja},
                        [](int tag) { MZestFakturClick(tag); });
  for (const char* pozycja : {"dla pojedynczego towaru", "dla wszystkich towarów"})
    okno.ustawPolecenie(S{"MFaktura", "Analiza sprzedaży towarów", pozycja},
                        [](int tag) { mDlaPojedynczegoTowaruClick(tag); });
}
