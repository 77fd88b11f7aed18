/*
 * Runs the yearly pay information, the pay cards and the pay analyses, with
 * wykonajPolecenieKartotek choosing one of three routines by code. Each routine asks first, then
 * gathers the payouts as rows, in a work table or straight from a year's file, and hands them to a
 * report printed through drukuj. The routines share the tables, the query and the data source of
 * BazyLista, and pass the report title through parametrOkna of the program state. Small guard
 * objects open these shared tables and release them on leaving a scope, so the order of
 * declarations and the extent of blocks matter.
 */
#include "payroll_reports/polecenia_kartotek_plac.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/aMKsiega.h"
#include "app/xD_sData.h"
#include "contracts/zU_dZest.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "data/ustawienia_wydruku.h"
#include "kits/postep_glowny.h"
#include "kits/urzadzenia_wydruku.h"
#include "payroll/lL_dList.h"
#include "payroll_reports/kartoteki_plac.h"
#include "payroll_reports/lL_dKaLp.h"
#include "payroll_reports/lL_dKaUm.h"
#include "payroll_reports/lL_dKart.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

const std::string kTytul = "System zarządzania \"TOLMAR\"";
const std::string kBladTabel =
    "Błąd otwarcia:  lista płac, konfiguracja, informacje o firmie!    Powtórz za chwilę ...";
const std::string kBladPracownikow = "Błąd otwarcia:  pracownicy!    Powtórz za chwilę ...";
const std::string kBladKartotek =
    "Błąd otwarcia:  pracownicy, konfiguracja, listy płac, umowy!   Powtórz za chwilę ...";
const std::string kPomoc = "LP_POMOC.DBF";

// The main window's bar moved to a position, never past its maximum.
class Postep {
 public:
  explicit Postep(int maksimum) : bar_(maksimum), maksimum_(maksimum) {}
  // Moves forward one step at a time: at position 3 of 6, ustaw(8) makes three steps and stops at
  // 6. A target at or below the current position does nothing.
  void ustaw(int pozycja) {
    for (pozycja = std::min(pozycja, maksimum_); pozycja_ < pozycja; ++pozycja_) bar_.krok();
  }
  void krok() { ustaw(pozycja_ + 1); }

 private:
  PostepGlowny bar_;
  int maksimum_, pozycja_ = 0;
};

// The persons table for a command: unfiltered and open; closed and unfiltered again at the end.
struct Pracownicy {
  // A reference to the shared table, so two of these alive at once would close it under each
  // other.
  db::Table& t = BazyLista->bBiorca;
  // The filter is cleared before opening, so an old one cannot hide persons from the picker or the
  // loops. If open() throws, the destructor does not run, but the filter is already cleared.
  Pracownicy() {
    if (t.active()) t.close();
    t.setFiltered(false);
    t.setFilter("");
    t.open();
  }
  ~Pracownicy() {
    // An exception leaving a destructor would end the program, hence the catch around the closing.
    try {
      t.close();
    } catch (...) {
      // Sound fallback: closing after a failure; the first failure is the one the user read.
    }
    t.setFiltered(false);
    t.setFilter("");
  }
};

// The person picked in the persons picker opened on `grupa`; nothing on cancel.
std::optional<long long> wybierzOsobe(int grupa) {
  TSzukaj_Pracownikow wybor;
  wybor.RadioGroup1Tag = grupa;
  db::Table& b = BazyLista->bBiorca;
  // The result is read from the row on which the picker leaves the shared table, so bBiorca must
  // be open before the call, as Pracownicy makes it. An empty table counts as a cancel.
  if (wybor.showModal() != ui::mrOk || b.isEmpty()) return std::nullopt;
  return b.fieldByName("NrPracowni").asInteger();
}

std::string nazwiskoImie(db::DataSet& b) {
  return core::trim(b.fieldByName("Nazwisko").asString()) + " " +
         core::trim(b.fieldByName("PierwszeIm").asString());
}

// The query over a file, closed and unprepared again at the end, the data source let go.
struct Zapytanie {
  // The query is shared as well. The object has to outlive a report that reads from it, so the
  // callers declare it before the report.
  db::Query& q = BazyLista->bQueryPomoc;
  // Puts the statement together from an empty text: the select over the file, then the optional
  // where or order clause. The parameter is set before prepare() and open(), and an earlier result
  // is closed first.
  void otworz(const std::string& sciezka, const std::string& dalej = {},
              const std::optional<db::Value>& parametr = std::nullopt) {
    if (q.active()) q.close();
    q.clearSql();
    q.addSql(db::selectAllFrom(sciezka));
    if (!dalej.empty()) q.addSql(dalej);
    if (parametr) q.setParam(0, *parametr);
    BazyLista->dsBazaPomoc.dataSet = &q;
    q.prepare();
    q.open();
  }
  void zamknij() {
    // The data source lets go before the query closes, so nothing attached to it is left looking
    // at a closed query.
    BazyLista->dsBazaPomoc.dataSet = nullptr;
    try {
      q.close();
      q.unprepare();
    } catch (...) {
      // Sound fallback: closing after a failure; the first failure is the one the user read.
    }
  }
  ~Zapytanie() { zamknij(); }
};

// The work table made afresh in the company folder and pointed at by `bBazaPomoc`.
db::Table& nowaPomoc(const std::string& folder, const std::string& plik, const char* indeks) {
  // The table is closed before its folder and name change, and the index name is set after the
  // file has been created. An empty indeks leaves the rows without an index order. Callers open
  // the result through OtwartaTabela.
  db::Table& pomoc = BazyLista->bBazaPomoc;
  if (pomoc.active()) pomoc.close();
  pomoc.setFolder(folder);
  pomoc.setTableName(plik);
  utworzListePlac(pomoc, plik);
  pomoc.setIndexName(indeks);
  return pomoc;
}

bool drukuj(rep::Report& r, bool podglad, bool dwustronnie, const std::string& blad) {
  StanProgramu& s = MKsiega();
  rep::UserPrintSettings u = ustawieniaWydruku(s);
  u.preview = podglad;
  // Two-sided printing needs both the caller's consent and the user's setting; the full pay cards
  // pass false and so stay one-sided.
  u.duplex = dwustronnie && s.wydrukDwustronny;
  const bool ok = rep::printAsSettings(r, u, blad, nullptr, urzadzeniaWydruku());
  // Done only after a successful print, so a failed one leaves the remembered printer alone.
  if (ok) zapamietajDrukarke(u, s);
  return ok;
}

// 31, 32, 36: everything of one person in the working year on the list or contracts form.
void informacjaRoczna(int kod) {
  StanProgramu& s = MKsiega();
  const std::string& rok = s.okresRoboczy.yearText();
  if (ui::ask(pytanieInformacji(kod, rok), ui::mrYes, kTytul) != ui::mrYes) return;
  s.wartoscPrzekazana = core::Currency::fromUnits(1);
  TBazyLista& bl = *BazyLista;
  const std::string folder = dodajUkosnik(bl.bListaPlac.folder());
  // Declared outside the try below, because the rows must stay open after the persons table is
  // closed.
  Zapytanie q;
  // Made once a person is chosen: its length depends on the code, and a cancelled picker then
  // shows no bar.
  std::optional<Postep> postep;
  std::string tytul;
  try {
    // Lives until the end of this try, so the persons table is closed before the report is built;
    // the name for the title is therefore read inside.
    Pracownicy pracownicy;
    const std::optional<long long> nr = wybierzOsobe(kod == 36 ? 4 : 0);
    if (!nr) return;
    tytul = tytulInformacji(kod, rok, nazwiskoImie(pracownicy.t));
    if (kod == 31) {
      postep.emplace(3);
      postep->ustaw(1);
      // For 2012 the file is "LPMC2012.DBF" in the folder of the pay lists.
      const std::string sciezka = folder + "LPMC" + rok + ".DBF";
      s.parametrOkna = sciezka;
      try {
        // Rows of list type 'LR' are left out. The person's number goes in as the parameter, the
        // year as quoted text.
        q.otworz(sciezka,
                 "where (LpRok=" + db::quote(rok) +
                     ") and (NrPracowni=:nPracownika) and (LpTypListy<>'LR')",
                 db::Value(*nr));
      } catch (const std::exception& e) {
        ui::showFailure(e, kBladTabel);
        return;
      }
    } else {
      postep.emplace(6);
      postep->ustaw(1);
      db::Table& pomoc = nowaPomoc(folder, kPomoc, "INrIndeks");
      {
        // This block ends the guard of the work table before the query opens the same file.
        OtwartaTabela praca(pomoc);
        postep->ustaw(2);
        // The second argument picks the source: true for the pay lists (32), false for the
        // contracts (36).
        zbierzWyplatyOsoby(folder, kod == 32, rok, *nr, SumowanieKartoteki::Wiersz, pomoc);
        postep->ustaw(3);
      }
      postep->ustaw(4);
      s.parametrOkna = folder + kPomoc;
      try {
        q.otworz(folder + kPomoc);
      } catch (const std::exception& e) {
        ui::showFailure(e, kBladTabel);
        return;
      }
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladPracownikow);
    return;
  }
  // Replaces the file path put here while the rows were being gathered.
  s.parametrOkna = tytul;
  postep->ustaw(kod == 31 ? 2 : 5);
  try {
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    OtwartaTabela dawca(bl.bDawca);
    dawca->first();
    // Both owners are declared outside the branches, since raport points into the one that gets
    // filled and must stay valid until drukuj returns.
    std::unique_ptr<TWydruk_ListyPlac> lista;
    std::unique_ptr<TWydrukUmowy_ZestawienieZleceniaDzielo> umowy;
    rep::Report* raport;
    if (kod == 36) {
      umowy = std::make_unique<TWydrukUmowy_ZestawienieZleceniaDzielo>(
          q.q, *konfig, *dawca, tytul, s.dataPodpowiadana.toString(), s.znakKwotyZero);
      raport = &umowy->QuickRep1;
    } else {
      // Always the portrait list, whatever the landscape setting says.
      lista = std::make_unique<TWydruk_ListyPlac>(q.q, *konfig, *dawca);
      raport = &lista->QuickRep1;
    }
    postep->ustaw(kod == 31 ? 3 : 6);
    drukuj(*raport, s.podgladWydruku, true, kBladTabel);
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladTabel);
  }
}

// 33 to 35 and 37 to 39: the yearly pay cards of one chosen person or of every person.
void kartotekiPracownikow(int kod) {
  StanProgramu& s = MKsiega();
  const std::string& rok = s.okresRoboczy.yearText();
  if (ui::ask("Czy wydrukować  \"KARTOTEKI PRACOWNIKÓW\"  na podstawie wszystkich list płac oraz "
              "umów zlecenia, o dzieło wypłaconych w  " +
                  rok + " roku ?",
              ui::mrYes, kTytul) != ui::mrYes)
    return;
  const bool wszyscy = kod >= 37;
  if (wszyscy && ui::ask("U W A G A !\rWydruk bez podglądu na ekranie !\rC z y  w y k o n a ć  ?",
                         ui::mrYes, kTytul) != ui::mrYes)
    return;
  // The code splits into three choices: 33 and 37 give the short card from lists and contracts
  // together, 34 and 38 the full card from lists, 35 and 39 the full card from contracts. So 38
  // means every person, full card, lists only.
  const bool skrocona = kod == 33 || kod == 37;
  const bool zList = kod == 33 || kod == 34 || kod == 37 || kod == 38;
  const bool zUmow = kod == 33 || kod == 35 || kod == 37 || kod == 39;
  s.wartoscPrzekazana = core::Currency::fromUnits(1);
  TBazyLista& bl = *BazyLista;
  const std::string folder = dodajUkosnik(bl.bListaPlac.folder());
  // Kept outside the try so that the table stays open for the picker and the loop, while a failed
  // opening gets its own message.
  std::optional<Pracownicy> pracownicy;
  long long wybrany = 0;
  try {
    pracownicy.emplace();
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladKartotek);
    return;
  }
  // A picker cancelled or failing ends the command without a message.
  try {
    if (!wszyscy) {
      const std::optional<long long> nr = wybierzOsobe(kod == 35 ? 4 : 0);
      if (!nr) return;
      wybrany = *nr;
    }
  } catch (const std::exception&) {
    // Sound fallback: nothing is printed; the picker's table says its failure when opened.
    return;
  }
  db::Table& b = pracownicy->t;
  // The run over all persons goes straight to the printer, as the second question warned; a
  // preview would stop at each card.
  const bool podglad = !wszyscy && s.podgladWydruku;
  try {
    // The short card reads the work rows in the order they were written, as a query over the
    // file gives them: the work table is opened without an index and read as it stays open.
    db::Table& pomoc = nowaPomoc(folder, kPomoc, skrocona ? "" : "INrIndeks");
    // Opened exclusively, since the table is emptied and refilled for each person while it stays
    // open.
    OtwartaTabela praca(pomoc, Dostep::Wylaczny);
    bl.dsBazaPomoc.dataSet = &pomoc;
    OtwartaTabela dawca(bl.bDawca);
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    // Made once before the loop, so the year's sources are set up one time and not again for each
    // person. An empty one means that source is not wanted.
    std::optional<WyplatyRoku> listy, umowy;
    // The card from the lists is laid out once and takes each person in turn.
    std::optional<TWydrukKartotekiPracownikaListy> kartaListy;
    if (zList) listy.emplace(folder, true, rok);
    if (zUmow) umowy.emplace(folder, false, rok);
    // With three persons the loop asks for positions 2, 3 and 4, and ustaw holds the last at 3.
    // For a single person the bar has two steps.
    Postep postep(wszyscy ? std::max(b.recordCount(), 1) : 2);
    postep.ustaw(1);
    int krok = 1;
    for (b.first(); !b.eof(); b.next()) {
      const long long nr = b.fieldByName("NrPracowni").asInteger();
      if (!wszyscy && nr != wybrany) continue;
      if (wszyscy) {
        const bool lp = core::trim(b.fieldByName("WidocznyLP").asString()) == "X";
        const bool uz = core::trim(b.fieldByName("WidocznyUZ").asString()) == "X";
        // Code 37 takes a person marked for lists or contracts, 38 needs the list mark, 39 the
        // contract mark. The marks are not tested for a person picked by hand.
        if (!(kod == 37 ? lp || uz : kod == 38 ? lp : uz)) {
          postep.ustaw(++krok);
          continue;
        }
      }
      // Without this the card would also show the rows of the person before.
      pomoc.emptyTable();
      {
        // The work table is held alone: the person's rows are written at once.
        db::AppendBatch partia(pomoc);
        const auto naMiesiac = SumowanieKartoteki::MiesiacWyplaty;
        if (listy) listy->zbierz(nr, naMiesiac, pomoc);
        // The short card takes contracts by month of payment, like the lists; the full contracts
        // card asks for them as Wiersz.
        if (umowy) umowy->zbierz(nr, skrocona ? naMiesiac : SumowanieKartoteki::Wiersz, pomoc);
        // Ends the batch before the table is tested for rows and printed.
        partia.end();
      }
      const std::string osoba = nazwiskoImie(b);
      if (skrocona) {
        s.parametrOkna = "KARTOTEKA PRACOWNIKA  z wypłat w  " + rok + " roku.";
        if (!pomoc.isEmpty()) {
          // A card that cannot be made or printed is reported; the next person follows.
          const std::string blad =
              "Błąd wydruku:  skrócona kartoteka pracownika " + core::trim(osoba) + ".";
          // Caught here and not by the outer handler, which would end the run for the persons
          // still waiting.
          try {
            TWydrukKartotekiPracownika karta(pomoc, b, *konfig, s.parametrOkna);
            drukuj(karta.QuickRep1, podglad, true, blad);
          } catch (const std::exception& e) {
            ui::showFailure(e, blad);
          }
        }
      } else if (!pomoc.isEmpty()) {
        s.parametrOkna =
            std::string(zList ? "KARTOTEKA PRACOWNIKA ( wynagrodzenia z list płac )   "
                              : "KARTOTEKA PRACOWNIKA ( wynagrodzenia z tytułu umów )   ") +
            osoba + "   z wypłat w  " + rok + " roku.";
        const std::string blad = zList ? "Błąd wydruku:  lista płac." : "Błąd wydruku:  umowy.";
        try {
          if (zList) {
            // The first person with rows creates the card; later ones only change its person and
            // title. The contracts card below is built again for each person.
            if (kartaListy)
              kartaListy->ustawOsobe(b, s.parametrOkna);
            else
              kartaListy.emplace(pomoc, b, *konfig, *dawca, s.parametrOkna, s.znakKwotyZero);
            drukuj(kartaListy->QuickRep1, podglad, false, blad);
          } else {
            TWydrukKartotekiPracownikaUmowy karta(pomoc, b, *konfig, *dawca, s.parametrOkna,
                                                  s.znakKwotyZero);
            drukuj(karta.QuickRep1, podglad, false, blad);
          }
        } catch (const std::exception& e) {
          ui::showFailure(e, blad);
        }
      }
      postep.ustaw(++krok);
      // The picked person has been handled, so the remaining rows need not be read.
      if (!wszyscy) break;
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladKartotek);
  }
  // Reached after a caught failure too, so the data source does not keep pointing at the work
  // table.
  bl.dsBazaPomoc.dataSet = nullptr;
}

// 61 to 68: the payouts of a date range within one year, per month, person, unit or position.
void analizaWynagrodzen(const Analiza& a) {
  StanProgramu& s = MKsiega();
  core::Date od, do_;
  {
    // The block removes the dialog once its dates are copied out. It proposes 1 January to 31
    // December of the working year.
    TSzukaj_ZakresDaty zakres;
    const int rok = s.okresRoboczy.year();
    zakres.ustawDateOd(core::Date::fromYmd(rok, 1, 1));
    zakres.ustawDateDo(core::Date::fromYmd(rok, 12, 31));
    if (zakres.showModal() != ui::mrOk) return;
    od = zakres.podajDateOd();
    do_ = zakres.podajDateDo();
  }
  if (czescDaty('R', od) != czescDaty('R', do_)) {
    ui::info("Uwaga!  Wprowdzone daty muszą należeć do jednego roku.");
    return;
  }
  const std::string tOd = od.toString(), tDo = do_.toString();
  if (ui::ask("Czy wydrukować zestawienie wszystkich wynagrodzeń wypłaconych  w okresie od  " +
                  tOd + "  do  " + tDo + " ?",
              ui::mrYes, kTytul) != ui::mrYes)
    return;
  TBazyLista& bl = *BazyLista;
  const std::string folder = dodajUkosnik(bl.bListaPlac.folder());
  Postep postep(6);
  postep.ustaw(1);
  db::Table& pomoc = bl.bBazaPomoc;
  try {
    nowaPomoc(folder, a.pomoc, a.indeks);
  } catch (const std::exception& e) {
    ui::showFailure(e, std::string("Błąd w przygotowaniu pomocniczej bazy  ") + a.pomoc +
                           "   Spróbuj ponownie ...");
    pomoc.setFolder(folder);
    pomoc.setTableName(a.pomoc);
    pomoc.setIndexName(a.indeks);
  }
  const std::string bladPomocy =
      std::string("Błąd otwarcia:  ") + a.pomoc + " Spróbuj ponownie ...";
  try {
    OtwartaTabela praca(pomoc);
    bl.dsBazaPomoc.dataSet = &pomoc;
    const int rok = s.okresRoboczy.year();
    // The year before is read too, so payouts within the range that are kept in the earlier file
    // are counted, such as a December list paid in January. Both years add to the same work table.
    for (int y : {rok - 1, rok}) {
      postep.krok();
      const std::string plik = std::string(a.lista ? "LpMc" : "UmMc") + std::to_string(y) + ".dbf";
      try {
        std::unique_ptr<db::Table> t = tabelaRoku(folder, a.lista ? "LpMc" : "UmMc", y);
        // A year without a table gives a null pointer and is skipped silently; an exception, by
        // contrast, stops the analysis.
        if (t) sumujAnalize(a, *t, pomoc, od, do_);
      } catch (const std::exception& e) {
        // An analysis missing part of a year would look complete: nothing is printed.
        ui::showFailure(e, "Błąd otwarcia:  " + plik + "  Spróbuj ponownie ...");
        bl.dsBazaPomoc.dataSet = nullptr;
        return;
      }
    }
    kluczDoNazwiska(a, pomoc);
  } catch (const std::exception& e) {
    ui::showFailure(e, bladPomocy);
    // Detached by hand here, because the Zapytanie whose destructor does it is declared further
    // down.
    bl.dsBazaPomoc.dataSet = nullptr;
    return;
  }
  postep.ustaw(6);
  s.parametrOkna = "ZESTAWIENIE wypłat za okres od  " + tOd + "  do  " + tDo + "  " + a.zakonczenie;
  Zapytanie q;
  // Optional so that the opening has its own message, yet the tables stay open for the printing
  // below.
  std::optional<OtwartaTabela> konfig, dawca;
  try {
    q.otworz(folder + a.pomoc,
             std::string("ORDER BY ") + (a.pomoc == kPomoc ? "LPMCWYPLA" : "NAZWISKO"));
    postep.ustaw(7);
    konfig.emplace(BazyKsiega->bKonfig);
    dawca.emplace(bl.bDawca);
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladTabel);
    return;
  }
  const std::string blad = "Błąd w przygotowaniu wydruku zestawienia!";
  try {
    // The class that prints the short card serves here as well: its title strip is removed and Tag
    // carries the code of the analysis.
    TWydrukKartotekiPracownika karta(q.q, bl.bBiorca, **konfig, s.parametrOkna);
    postep.ustaw(8);
    karta.usunPasekTytulowy();
    karta.Tag = a.kod;
    drukuj(karta.QuickRep1, s.podgladWydruku, true, blad);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}


}  // namespace

bool czyPolecenieKartotek(int kod) {
  return (kod >= 31 && kod <= 39) || analizaPolecenia(kod) != nullptr;
}

std::string pytanieInformacji(int kod, const std::string& rok) {
  if (kod == 36)
    return "Czy wydrukować wszystkie umowy zlecenia, o dzieło, ... dla wybranego pracownika "
           "wypłacone w  " +
           rok + " roku ?";
  // Code 31 asks about lists created in the year; a code other than 31 and 36 gets the wording for
  // lists paid in it.
  return std::string(
             "Czy wydrukować wszystkie \"Listy płac (podstawowe, dodatkowe)\" dla "
             "wybranego pracownika ") +
         (kod == 31 ? "utworzone" : "wypłacone") + " w  " + rok + " roku ?";
}

std::string tytulInformacji(int kod, const std::string& rok, const std::string& osoba) {
  if (kod == 36)
    return "Zestawienie wszystkich wypłaconych Umów Zlecenia, o Dzieło, ... w  " + rok +
           " roku dla " + osoba + ".";
  return std::string("Zestawienie wszystkich ") + (kod == 31 ? "utworzonych" : "wypłaconych") +
         " List Płac (podstawowe, dodatkowe) w  " + rok + " roku dla " + osoba + ".";
}

// The order of the tests matters: 31, 32 and 36 also satisfy czyPolecenieKartotek and have to be
// taken out before the pay cards, which leaves 33 to 35 and 37 to 39. An unknown code does
// nothing.
void wykonajPolecenieKartotek(int kod) {
  if (const Analiza* a = analizaPolecenia(kod)) {
    analizaWynagrodzen(*a);
  } else if (kod == 31 || kod == 32 || kod == 36) {
    informacjaRoczna(kod);
  } else if (czyPolecenieKartotek(kod)) {
    kartotekiPracownikow(kod);
  }
}
