/*
 * Prepares and shows a read-only list of documents chosen by a variant number held in the shared
 * program state. The variant decides which condition the user is asked for; the answer becomes a
 * query, and the query feeds the grid and the detail panel. This preparation runs before the form
 * itself is constructed, because the grid needs its columns and source by then. The configuration
 * table and the query stay open while the window lives, for the print and spreadsheet commands,
 * and are closed with it.
 */
#include "ledger/eM_qMies.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "app/xD_sData.h"
#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "kits/postep_glowny.h"
#include "kits/xW_sWaru.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/kK_sKont.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/podwojne_dokumenty.h"
#include "ledger/szukanie_dokumentow.h"
#include "ledger/widok_dokumentu.h"
#include "ledger/xS_sSzuk.h"
#include "platform/core/date.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

// Holds the print callback in a local static, created on the first call, so it can be set from
// another file without depending on the order in which globals are initialised.
DrukPrzegladu& drukPrzegladu() {
  static DrukPrzegladu druk;
  return druk;
}

const char* const kBlednieWprowadzone =
    "Warunki  przeglądania  zostały  błędnie  wprowadzone!   Powtórz ... ";
const char* const kBladPowtorz = "Błąd! Powtórz czynność ...";

// The variant travels as a currency amount. Dividing the raw value by the scale gives whole units
// and drops any fraction, so 43 units give variant 43.
int wariant() {
  return static_cast<int>(MKsiega().wartoscPrzekazana.raw() / core::Currency::kScale);
}

// The cast is unchecked: the data set passed must really be a table. A query passed here would be
// undefined behaviour.
std::string otwarcie(const db::DataSet& t) {
  return "Błąd otwarcia:  " + static_cast<const db::Table&>(t).tableName();
}

// A failure while the browse is prepared, shown by its cause; once one is shown the browse
// does not add that its conditions were given wrongly.
struct Zgloszenia {
  bool byl = false;
  void pokaz(const std::exception& e, const std::string& staly) {
    ui::showFailure(e, staly);
    byl = true;
  }
};

// The list table a condition needs, open for the time of its picker.
struct Lista {
  ui::TableGuard straz;
  bool ok;
  // straz must stay declared before ok, since members are initialised in declaration order and ok
  // uses the guard. The |= records a failed opening without erasing an earlier one.
  Lista(db::Table& t, Zgloszenia& z) : ok(straz.open(t, otwarcie(t))) { z.byl |= !ok; }
};

// The condition of a variant as the user gives it; nullopt when cancelled or failed (its
// message shown).
std::optional<OdpowiedzWarunku> zapytaj(WarunekWariantu warunek, Zgloszenia& z) {
  TBazyKsiega& k = *BazyKsiega;
  OdpowiedzWarunku o;
  switch (warunek) {
    case WarunekWariantu::Brak:
      // A variant without a condition returns an empty answer, not nullopt, so the query is still
      // built.
      return o;
    case WarunekWariantu::Kontrahent: {
      Lista l(k.bKontrahent, z);
      if (!l.ok) return std::nullopt;
      // Uses the application's picker when there is one and otherwise makes its own. The owner is
      // declared outside the if so that the picker outlives the modal call.
      std::unique_ptr<TKontrahent_Szukaj> wlasny;
      TKontrahent_Szukaj* wybor = Kontrahent_Szukaj;
      if (!wybor) wybor = (wlasny = std::make_unique<TKontrahent_Szukaj>()).get();
      if (wybor->showModal() != ui::mrOk) return std::nullopt;
      try {
        // The choice is read from the table's current row, where the picker left it, so this must
        // happen while l still holds the table open.
        o.nrKontrahenta = k.bKontrahent.fieldByName("NRKONTRAH").asInteger();
      } catch (const std::exception& e) {
        z.pokaz(e, otwarcie(k.bKontrahent));
        return std::nullopt;
      }
      return o;
    }
    case WarunekWariantu::ZakresDat: {
      try {
        TSzukaj_ZakresDaty d;
        if (d.showModal() != ui::mrOk) return std::nullopt;
        o.od = d.podajDateOd();
        o.doDnia = d.podajDateDo();
      } catch (const std::exception& e) {
        z.pokaz(e, kBladPowtorz);
        return std::nullopt;
      }
      return o;
    }
    case WarunekWariantu::Zdarzenie: {
      Lista l(k.bZdarzenia, z);
      if (!l.ok) return std::nullopt;
      TSzukaj_ZdarzenGospodarczych wybor;
      if (wybor.showModal() != ui::mrOk) return std::nullopt;
      try {
        o.tekst = k.bZdarzenia.fieldByName("ZDARZENIE").asString();
      } catch (const std::exception& e) {
        z.pokaz(e, otwarcie(k.bZdarzenia));
        return std::nullopt;
      }
      return o;
    }
    case WarunekWariantu::Rejestr:
    case WarunekWariantu::RodzajDokumentu:
    case WarunekWariantu::OpisVat:
    case WarunekWariantu::OpisVatIKolumna: {
      // Chosen in step with the list below: the register and document kind each have their own
      // table and list, while both VAT description variants share bPomocVat and DBLookupComboBox3.
      db::Table& t = warunek == WarunekWariantu::Rejestr           ? k.bRejestr
                     : warunek == WarunekWariantu::RodzajDokumentu ? k.bDokument
                                                                   : k.bPomocVat;
      Lista l(t, z);
      if (!l.ok) return std::nullopt;
      TSzukaj_RodzajRejestru d;
      ui::DBLookupComboBox* lista = warunek == WarunekWariantu::Rejestr ? d.DBLookupComboBox1
                                    : warunek == WarunekWariantu::RodzajDokumentu
                                        ? d.DBLookupComboBox2
                                        : d.DBLookupComboBox3;
      d.pokaz(lista);
      // The combined variant shows a second list in the same dialog, and its text goes into
      // kolumna beside the code in tekst.
      if (warunek == WarunekWariantu::OpisVatIKolumna) d.pokaz(d.ComboBox1);
      if (d.showModal() != ui::mrOk) return std::nullopt;
      o.tekst = TSzukaj_RodzajRejestru::kod(lista);
      if (warunek == WarunekWariantu::OpisVatIKolumna)
        o.kolumna = TSzukaj_RodzajRejestru::tekst(d.ComboBox1);
      return o;
    }
    case WarunekWariantu::KolumnaKsiegi: {
      try {
        TSzukaj_RodzajRejestru d;
        d.pokaz(d.ComboBox2);
        if (d.showModal() != ui::mrOk) return std::nullopt;
        o.kolumna = TSzukaj_RodzajRejestru::tekst(d.ComboBox2);
      } catch (const std::exception& e) {
        z.pokaz(e, kBladPowtorz);
        return std::nullopt;
      }
      return o;
    }
    case WarunekWariantu::Szukanie: {
      TSzukaj_DowolnegoDokumentu d;
      if (d.showModal() != ui::mrOk) return std::nullopt;
      return o;
    }
    case WarunekWariantu::Podwojne: {
      // Variant 43 checks the whole year; any other variant that leads here checks the working
      // month. The progress bar is sized to match, with 17 or 6 steps.
      const bool calyRok = wariant() == 43;
      PostepGlowny postep(calyRok ? 17 : 6, true);
      postep.krok();
      const WynikPodwojnych w = sprawdzPodwojneDokumenty(
          calyRok, k.bMiesiac, k.bBazaPomoc, k.bBazaPomoc1, dodajUkosnik(k.bKonfig.folder()),
          MKsiega().okresRoboczy, postep.tekstFn(), postep.krokFn());
      // Months that could not be read and failed helper tables are reported, but an answer is
      // still returned, so the browse goes on with what was prepared.
      for (const auto& p : w.pominieteMiesiace)
        ui::info(pominietyMiesiac(p.miesiac, p.blad, "analizie podwójnych dokumentów"));
      if (w.bladPodwojnych)
        ui::info(ui::failureText(
            w.bladPodwojnych,
            "Błąd w przygotowaniu pomocniczej (1) bazy danych.  Spróbuj ponownie ..."));
      if (w.bladPomocniczej)
        ui::info(ui::failureText(
            w.bladPomocniczej,
            "Błąd w przygotowaniu pomocniczej (2) bazy danych.  Spróbuj ponownie ..."));
      return o;
    }
    case WarunekWariantu::Korekta: {
      try {
        TSzukaj_ZakresDaty d;
        // The dialog starts with the working month as its range, for example 1 to 29 February in a
        // leap year; the user may change both ends.
        d.ustawDateOd(MKsiega().okresRoboczy.firstDay());
        d.ustawDateDo(MKsiega().okresRoboczy.lastDay());
        if (d.showModal() != ui::mrOk) return std::nullopt;
        o.od = d.podajDateOd();
        o.doDnia = d.podajDateDo();
      } catch (const std::exception& e) {
        z.pokaz(e, kBladPowtorz);
        return std::nullopt;
      }
      WynikSkanu w;
      {
        // The inner block ends the progress display before the messages about files that could not
        // be opened.
        PostepGlowny postep(24);
        try {
          w = dokumentyDoKorektyVat(k.bMiesiac, k.bBazaPomoc, o.od, o.doDnia,
                                    MKsiega().okresRoboczy, postep.krokFn());
        } catch (const db::Error& e) {
          // After a failure w stays empty, so no files are listed below. The answer is still
          // returned, and the recorded failure keeps the general message about wrong conditions
          // from being added.
          k.bBazaPomoc.close();
          z.pokaz(e, "Błąd tworzenia bazy:  MIEPOMOC.DBF");
        }
      }
      for (const std::string& plik : w.nieotwarte) ui::info("Błąd otwarcia:  " + plik);
      return o;
    }
    // An unknown variant gives nullopt with no message of its own; przygotuj() then shows the
    // general one.
    case WarunekWariantu::Nieznany:
      break;
  }
  return std::nullopt;
}

}  // namespace

// Sets the printing callback for the windows of this kind, replacing the previous one. Without one
// the print command does nothing.
void ustawDrukPrzegladu(DrukPrzegladu druk) {
  drukPrzegladu() = std::move(druk);
}

// Maps a variant to the first number of its printout family: 15 gives 11, 207 gives 201 and 35
// gives 31. Zero, as for 22 or 43, means that no printout belongs to the variant.
int rodzinaWydrukuPrzegladu(int w) {
  if (w >= 11 && w <= 21) return 11;
  if (w >= 201 && w <= 214) return 201;
  if (w >= 31 && w <= 39) return 31;
  return 0;
}

// Asks for the condition, builds the query and opens it, in that order. Each failure is caught on
// the way, so the window can still be constructed with gotowa false or without rate symbols.
TBazaMiesiac_Przegladanie::Przygotowanie TBazaMiesiac_Przegladanie::przygotuj() {
  Przygotowanie p;
  StanProgramu& s = MKsiega();
  TBazyKsiega& k = *BazyKsiega;
  db::Query& q = k.bQueryPomoc;
  // The query object is shared, so an earlier result and its prepared statement are released
  // before new text is set.
  q.close();
  q.unprepare();
  const int w = wariant();
  Zgloszenia zgloszenia;
  std::optional<ZapytaniePrzegladu> z;
  if (const auto odp = zapytaj(warunekWariantu(w), zgloszenia)) {
    try {
      z = zapytaniePrzegladu(w, *odp, dodajUkosnik(k.bMiesiac.folder()), s.okresRoboczy);
    } catch (const std::invalid_argument&) {
      ui::info(otwarcie(k.bPomocVat));
    }
  }
  if (z) {
    // One state field serves twice: it holds the path while the query is being set, then the
    // title, which the constructor takes as the window caption.
    s.parametrOkna = z->sciezka;
    ustawZapytaniePrzegladu(q, *z);
    s.parametrOkna = z->tytul;
  }
  // KONFIG stays open while the window lives: the printouts read the rate captions there.
  try {
    k.bKonfig.open();
    p.symbole = stawkiOkresu(k.bKonfig, s.okresRoboczy).symbole;
  } catch (const db::Error& e) {
    // A failure here costs only the rate symbols, which stay empty; the query is still opened.
    ui::showFailure(e, otwarcie(k.bKonfig));
  }
  // Connected even when no query was built, because the grid and the panel are bound to this
  // source in either case.
  k.dsBazaPomoc.dataSet = &q;
  if (z) {
    try {
      q.prepare();
      q.open();
      p.gotowy = true;
    } catch (const db::Error& e) {
      zgloszenia.pokaz(e, {});
    }
  }
  // Shown when the browse is not ready and no failure has been recorded. A cancelled dialog also
  // ends here, since cancelling records nothing.
  if (!p.gotowy && !zgloszenia.byl) ui::info(kBlednieWprowadzone);
  return p;
}

ui::GridFormDescription TBazaMiesiac_Przegladanie::opis(const Przygotowanie& p) {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela przeglądania dokumentów  ..::";
  d.source = &BazyKsiega->dsBazaPomoc;
  d.columns = kolumnyDokumentu(p.symbole);
  d.searchCaption = " Wprowadź nr księgi, dokumentu lub nazwę kontrahenta :";
  d.searchFields = {"SYSTEM_KPR", "NR_FAKTURY", "KONTRAHENT", "ADRES"};
  d.contains = [](const std::string& szukany, const std::string& tekst) {
    return zawieraTekst(szukany, tekst);
  };
  return d;
}

TBazaMiesiac_Przegladanie::TBazaMiesiac_Przegladanie(QWidget* parent)
    : TBazaMiesiac_Przegladanie(przygotuj(), parent) {}

TBazaMiesiac_Przegladanie::TBazaMiesiac_Przegladanie(const Przygotowanie& p, QWidget* parent)
    : ui::GridForm(opis(p), parent), gotowy_(p.gotowy) {
  // Leaves a title bar without the usual system buttons, so the window is left through its own
  // exit command.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  TabelaDokument = grid();
  TabelaDokument->setObjectName("TabelaDokument");
  TabelaDokument->setGridReadOnly(true);
  cienPanelu(TabelaDokument);
  KlawDrukuj = addCommand(
      "KlawDrukuj", "Wydruk", ui::icons::kPrint, [this] { KlawDrukujClick(); }, 0, false);
  KlawExcel = addCommand(
      "KlawExcel", "Wstaw do Excela", "x-office-spreadsheet", [this] { KlawExcelClick(); }, 0,
      false);
  addExitCommand();
  // The panel stands 18 pixels from the right edge, with room for its shadow.
  auto* oprawa = new QWidget(this);
  auto* rozklad = new QHBoxLayout(oprawa);
  rozklad->setContentsMargins(0, 0, 12, 6);
  rozklad->addWidget(
      panelDokumentu(oprawa, &BazyKsiega->dsBazaPomoc, 314, false, p.symbole, EtykietyStawek));
  setDetailPanel(oprawa);
  // Only an opened query gives the window its title and mrOk; otherwise the caption from opis()
  // remains.
  if (gotowy_) {
    setCaption(MKsiega().parametrOkna);
    setModalResult(ui::mrOk);
  }
}

// Closing is repeated here because formClose() does not run for a window that was constructed but
// never shown. zamknij() must therefore bear being called twice.
TBazaMiesiac_Przegladanie::~TBazaMiesiac_Przegladanie() {
  zamknij();
}

void TBazaMiesiac_Przegladanie::formClose() {
  zamknij();
}

void TBazaMiesiac_Przegladanie::zamknij() {
  // The window may be destroyed after the data module, and then there is nothing left to close.
  if (!BazyKsiega) return;
  BazyKsiega->bKonfig.close();
  BazyKsiega->bQueryPomoc.close();
  BazyKsiega->bQueryPomoc.unprepare();
}

void TBazaMiesiac_Przegladanie::KlawDrukujClick() {
  StanProgramu& s = MKsiega();
  db::Query& q = BazyKsiega->bQueryPomoc;
  const int w = wariant();
  // Variants 41 to 45 have no printout family of their own, so the user picks the ledger form (31)
  // or the VAT register form (11). An empty result is not worth the question.
  if (q.active() && !q.isEmpty() && w >= 41 && w <= 45) {
    const int odp = ui::messageBox(
        "Czy wydruk wyszukiwania dokumentów ma być wg wzoru :\r\r\"TAK\" - podatkowej księgi "
        "przychodów\r\"NIE\" - rejestrów podatku Vat",
        "System zarządzania \"TOLMAR\"", ui::Buttons::YesNo, ui::mrYes, ui::Icon::Question);
    // The choice replaces the variant in the shared state, so a second print from this window uses
    // it without asking again.
    s.wartoscPrzekazana = core::Currency::fromUnits(odp == ui::mrYes ? 31 : 11);
  }
  // The variant is read afresh and not taken from w, because the question above may just have
  // changed it.
  const int rodzina = rodzinaWydrukuPrzegladu(wariant());
  if (rodzina == 0 || !drukPrzegladu() || !q.active()) return;
  // Printing walks the query from its first row, so the user's position is kept and restored. Zero
  // marks an empty result, which has no row to return to.
  const db::Bookmark tu = q.isEmpty() ? 0 : q.bookmark();
  q.first();
  drukPrzegladu()(rodzina, q);
  if (tu != 0) q.gotoBookmark(tu);
  TabelaDokument->setFocus();
}

void TBazaMiesiac_Przegladanie::KlawExcelClick() {
  if (!ui::askYes("Czy wykonać zrzut do arkusza Excel zestawienia przeglądanych dokumentów ?",
                  ui::mrYes))
    return;
  TBazyKsiega& k = *BazyKsiega;
  db::Query& q = k.bQueryPomoc;
  if (!q.active()) return;
  std::string plik;
  {
    PostepGlowny postep;
    const db::Bookmark tu = q.isEmpty() ? 0 : q.bookmark();
    try {
      ZrzutArkusza z;
      z.folder = folderEksportu(k.bKonfig.fieldByName("Path4").asString());
      z.okresRoboczy = MKsiega().okresRoboczy;
      z.chwila = core::DateTime::now();
      // The callback refers to the local progress object, so z must not outlive this block.
      z.ustawMaksimum = [&postep](int n) { postep.ustawMaksimum(n); };
      z.krok = postep.krokFn();
      plik = ZrzutExcelPodatkowaKsiega(q, "ZESTAWIENIE", k.bKonfig, z);
    } catch (const core::FileError& e) {
      ui::info("Błąd otwarcia:  " + e.path());
    } catch (const std::exception&) {
      ui::info(otwarcie(k.bKonfig));
    }
    // Placed after the catches so that the row is restored after a failed export as well.
    if (tu != 0) q.gotoBookmark(tu);
  }
  // The name stays empty when the export threw, so the success message follows only a finished
  // file.
  if (!plik.empty()) ui::info(komunikatZrzutu("Wprowadzone dokumenty", plik));
}
