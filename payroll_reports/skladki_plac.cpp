/*
 * Builds the contribution statements by copying matching payroll and contract rows into a work
 * table, opening a query over that table and sending the result to a printout, picture files, a
 * spreadsheet or the health file. The command code decides each step: which tables are read, which
 * rows pass, whether rows are summed per unit and which output is made. wykonajPolecenieSkladek
 * runs the steps in order and stops at the first one that fails or is declined. The steps share
 * the data modules' components and two fields of the program state, so the work table must be
 * filled and closed before the query opens.
 */
#include "payroll_reports/skladki_plac.h"

#include <memory>
#include <optional>

#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/sumowanie_wierszy.h"
#include "data/tworzenie_place.h"
#include "data/ustawienia_wydruku.h"
#include "kits/postep_glowny.h"
#include "kits/strony_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "payroll/lL_wDoda.h"
#include "payroll_reports/lL_dSNfz.h"
#include "payroll_reports/lL_dSZus.h"
#include "payroll_reports/plik_nfz.h"
#include "payroll_reports/zapytanie_pomocy.h"
#include "payroll_reports/zrzuty_plac.h"
#include "personnel/lZ_sKody.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

const std::string kTytulSkladkiPlac = "System zarządzania \"TOLMAR\"";

// For these codes rows of the same KomorkaOrg are summed into one work row, and the choice of work
// table, index and messages follows from the same test.
bool naJednostki(int kod) {
  return kod == 142 || kod == 143;
}
bool nfz(int kod) {
  return kod == 71 || kod == 72;
}
// Codes 44 and 143 also read payroll tables but are missing here on purpose: zbierzWierszeSkladek
// handles them itself. A code found both here and in zUmowami, such as 41, gets lists and
// contracts in one statement.
bool zListami(int kod) {
  switch (kod) {
    case 41:
    case 141:
    case 135:
    case 42:
    case 45:
    case 47:
    case 48:
    case 49:
    case 142:
    case 71:
    case 72:
      return true;
    default:
      return false;
  }
}
bool zUmowami(int kod) {
  switch (kod) {
    case 41:
    case 141:
    case 135:
    case 43:
    case 46:
    case 142:
      return true;
    default:
      return false;
  }
}

// Whether a row of a payroll (or contract) table belongs to the command.
bool wierszPolecenia(int kod, db::DataSet& w, const std::string& rok, const std::string& miesiac,
                     const WyborSkladek& wybor) {
  // The payout range replaces the month test for this code. Both ends count: with a range from the
  // 1st to the 10th, a list paid on the 10th is taken, and a row without a payout date is left
  // out.
  if (kod == 44) {
    const core::Date d = w.fieldByName("DataWypla").asDate();
    return tekstPrzyciety(w, "LpTypListy") == "LP" && !d.isEmpty() && d >= wybor.od &&
           d <= wybor.do_;
  }
  // This code goes by the month and year in LpMiesiac and LpRok; the codes below go by LpMcWypla
  // and LpRkWypla, so a list made in one month and paid in the next falls into different
  // statements.
  if (kod == 143)
    return tekstPrzyciety(w, "LpMiesiac") == miesiac && tekstPrzyciety(w, "LpRok") == rok;
  if (tekstPrzyciety(w, "LpMcWypla") != miesiac || tekstPrzyciety(w, "LpRkWypla") != rok)
    return false;
  const std::string typ = tekstPrzyciety(w, "LpTypListy");
  switch (kod) {
    case 42:
    case 43:
      return tekstPrzyciety(w, "KomorkaOrg") == wybor.klucz;
    case 47:
      return typ == "LP";
    case 48:
      return typ == "LD" && tekstPrzyciety(w, "LpNrSystem") == wybor.klucz;
    case 49:
      return (typ == "LS" || typ == "LR") && tekstPrzyciety(w, "LpNrSystem") == wybor.klucz;
    case 71:
    case 72:
      // Only rows whose two amounts differ belong to the reduced health statement: 250.00 against
      // 300.00 is kept, 300.00 against 300.00 is dropped.
      return w.fieldByName("Rozne007M4").asCurrency() != w.fieldByName("PracZdrZus").asCurrency();
    default:
      return true;
  }
}

void zbierzTabele(int kod, const std::string& folder, const std::string& plik, bool umowy,
                  const std::string& rok, const std::string& miesiac, const WyborSkladek& wybor,
                  db::Table& pomoc, db::Table& biorcy) {
  // A year without a table is no error, for example when the company has no data for the previous
  // year; it simply adds no rows.
  if (!core::fileExistsIgnoreCase(folder, plik)) return;
  try {
    db::Table t;
    t.setFolder(folder);
    t.setTableName(plik);
    t.open();
    for (t.first(); !t.eof(); t.next()) {
      if (!wierszPolecenia(kod, t, rok, miesiac, wybor)) continue;
      std::string tryb = "NOWY";
      // locate also moves pomoc to the row it finds, and DODAJ relies on that position to add to
      // it. With three rows of units A, B, A the first two create work rows and the third is added
      // to the first. Contracts of code 142 join the unit rows the lists have already made,
      // because the same work table is used.
      if (naJednostki(kod) &&
          pomoc.locate("KomorkaOrg", {db::Value(t.fieldByName("KomorkaOrg").asString())}))
        tryb = "DODAJ";
      if (umowy)
        sumujWierszUmowyDoBazyPomoc(tryb, t, pomoc);
      else
        sumujWierszListyDoBazyPomoc(tryb, t, pomoc, biorcy);
    }
  } catch (const std::exception& e) {
    // Turned into its own type so that the caller can tell a failed source table from a failed
    // work table and show this ready text as it is.
    throw BladTabeliSkladek(
        ui::failureText(e, "Błąd otwarcia:  " + plik + "  Spróbuj ponownie ..."));
  }
}

std::string tytul(int kod, const std::string& C) {
  if (nfz(kod)) return "Zestawienie obniżonych składek na ubezpieczenie zdrowotne za  " + C + ".";
  return std::string("Zestawienie składek na ubezpieczenia ZUS od wynagrodzeń ") +
         (kod == 143 ? "utworzonych" : "wypłaconych") + " w miesiącu " + C + ".";
}

std::string pytanie(int kod, const std::string& C) {
  if (nfz(kod))
    return "Czy przygotować \"Zestawienie obniżonych składek na ubezpieczenie zdrowotne\" od "
           "wynagrodzeń wypłaconych w miesiącu " +
           C + "  ?";
  if (naJednostki(kod))
    return "Czy wydrukować podsumowanie \"Listy płac ( zus )\" zgodnie z wybranym kryterium  za "
           "miesiąc " +
           C + " ?";
  return "Czy wydrukować \"Zestawienie składek na ubezpieczenia ZUS\" od wynagrodzeń wypłaconych "
         "w miesiącu " +
         C + "  ?";
}

// The command's choice; false when the command ends (a cancelled payout range).
bool wybierzSkladkiPlac(int kod, WyborSkladek& w) {
  StanProgramu& s = MKsiega();
  TBazyLista& bl = *BazyLista;
  // Closing this dialog without a choice, or an error in it, leaves klucz empty and the command
  // goes on; only the date range of code 44 can end it here.
  if (kod == 42 || kod == 43) {
    db::Table& k = bl.bKomorka;
    try {
      OtwartaTabela otwarta(k);
      try {
        TKomorkaOrganizacyjna_Szukaj wybor;
        if (wybor.showModal() == ui::mrOk && !k.isEmpty())
          w.klucz = core::trim(k.fieldByName("KodKomorka").asString());
      } catch (const std::exception&) {
        ui::info("Błąd tabeli:  komórka organizacyjna !");
      }
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  " + k.tableName());
    }
  } else if (kod == 48 || kod == 49) {
    try {
      TWybor_Dodatkowej_ListyPlac wybor;
      wybor.pokazNazwe(false);
      // The chosen list is read from parametrOkna, at most its first three characters. It has to
      // be copied now, because wykonajPolecenieSkladek later puts the statement's title into the
      // same field.
      if (wybor.showModal() == ui::mrOk) w.klucz = s.parametrOkna.substr(0, 3);
    } catch (const std::exception&) {
      ui::info("Błąd tabeli:  lista dodatkowa !");
    }
  } else if (kod == 44) {
    try {
      TSzukaj_ZakresDaty zakres;
      // The range offered at first is the whole working month; the end is worked out from the
      // start just set.
      zakres.ustawDateOd(s.okresRoboczy.firstDay());
      zakres.ustawDateDo(ostatniDzienMiesiaca(zakres.podajDateOd()));
      // Without a range there is nothing to compare the payout dates with.
      if (zakres.showModal() != ui::mrOk) return false;
      w.od = zakres.podajDateOd();
      w.do_ = zakres.podajDateDo();
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd tabeli:  zakres dat !   Powtórz za chwilę ...");
      return false;
    }
  }
  return true;
}

}  // namespace

bool poleceniePlacSkladek(int kod) {
  return (kod >= 41 && kod <= 49) || kod == 135 || kod == 141 || kod == 142 || kod == 143 ||
         nfz(kod);
}

void zbierzWierszeSkladek(int kod, const std::string& folder, core::Period okres,
                          const WyborSkladek& wybor, db::Table& pomoc, db::Table& biorcy) {
  const std::string rok = okres.yearText(), miesiac = okres.monthText();
  const std::string poprzedni = std::to_string(okres.year() - 1);
  // This code selects by LpRok, so the table of the working year is enough and contracts are not
  // read.
  if (kod == 143) {
    zbierzTabele(kod, folder, "LpMc" + rok + ".dbf", false, rok, miesiac, wybor, pomoc, biorcy);
    return;
  }
  // Rows are chosen by payment month but stored in yearly tables, so the previous year is read
  // too. For January 2024 both LpMc2023.dbf and LpMc2024.dbf are searched, and a December 2023
  // list paid in January 2024 is found in the first.
  if (zListami(kod) || kod == 44)
    for (const std::string& r : {poprzedni, rok})
      zbierzTabele(kod, folder, "LpMc" + r + ".dbf", false, rok, miesiac, wybor, pomoc, biorcy);
  if (zUmowami(kod))
    for (const std::string& r : {poprzedni, rok})
      zbierzTabele(kod, folder, "UmMc" + r + ".dbf", true, rok, miesiac, wybor, pomoc, biorcy);
}

void wykonajPolecenieSkladek(int kod) {
  StanProgramu& s = MKsiega();
  TBazyLista& bl = *BazyLista;
  const std::string C = nazwaMiesiaca(2, s.okresRoboczy);
  if (ui::ask(pytanie(kod, C), ui::mrYes, kTytulSkladkiPlac) != ui::mrYes) return;
  const bool jednostki = naJednostki(kod);
  const bool zdrowotne = nfz(kod);
  // Stored in the shared state before the choice is made, so it stays changed even if the user
  // then cancels the date range. The health codes leave the old value alone.
  if (!zdrowotne) s.wartoscPrzekazana = core::Currency::fromUnits(jednostki ? 2 : 1);
  WyborSkladek wybor;
  if (!wybierzSkladkiPlac(kod, wybor)) return;

  // Kept in an optional so that the payer's table, opened inside the try block, lives on to the
  // end of the command: the NFZ file check and the health printout read its first row.
  std::optional<OtwartaTabela> dawca;
  try {
    dawca.emplace(bl.bDawca);
    (*dawca)->first();
  } catch (const std::exception& e) {
    ui::showFailure(
        e, zdrowotne ? "Błąd otwarcia:  płatnik składek, oddziały NFZ!    Powtórz za chwilę ..."
           : jednostki ? "Błąd otwarcia ( informacje o płatniku składek )!   Powtórz za chwilę  ..."
                       : "Błąd otwarcia:  płatnik składek, firmia!    Powtórz za chwilę ...");
    return;
  }
  PostepGlowny postep(jednostki ? 5 : 6);
  postep.krok();
  const std::string folder = dodajUkosnik(BazyKsiega->bKonfig.folder());
  const std::string praca = zdrowotne ? "LP_NFZ.DBF" : jednostki ? "LP_POMOC.DBF" : "NAZWISKO.DBF";
  db::Table& pomoc = bl.bBazaPomoc;
  const std::string bladPomocy =
      jednostki ? "Błąd w przygotowaniu zestawienia ( baza pomocnicza )!  Powtórz za chwilę  ..."
                : "Błąd w przygotowaniu zestawienia ( baza pomocnicza )!     Powtórz za chwilę ...";
  try {
    // The component is shared with other commands and may still be open on another table, so it is
    // closed before its folder and name change. The index is named only after utworzListePlac has
    // made the table afresh.
    if (pomoc.active()) pomoc.close();
    pomoc.setFolder(folder);
    pomoc.setTableName(praca);
    utworzListePlac(pomoc, praca);
    pomoc.setIndexName(zdrowotne ? "" : jednostki ? "INrIndeks" : "INazwisko");
  } catch (const std::exception& e) {
    ui::showFailure(e, bladPomocy);
    return;
  }
  try {
    // This open table lasts only for the block, so the gathering is finished with the work file
    // before the query below reads it.
    OtwartaTabela otwarta(pomoc);
    bl.dsBazaPomoc.dataSet = &pomoc;
    postep.krok();
    zbierzWierszeSkladek(kod, folder, s.okresRoboczy, wybor, pomoc, bl.bBiorca);
  } catch (const BladTabeliSkladek& e) {
    // The data source is detached on both failure paths, or it would go on pointing at a work
    // table that is no longer in use.
    bl.dsBazaPomoc.dataSet = nullptr;
    // A statement of part of the rows would look complete: none then.
    ui::info(e.what());
    return;
  } catch (const std::exception& e) {
    bl.dsBazaPomoc.dataSet = nullptr;
    ui::showFailure(e, bladPomocy);
    return;
  }
  postep.krok();

  db::Query& q = bl.bQueryPomoc;
  // Declared before the query is opened so that each return below, and an exception too, closes it
  // and detaches dsBazaPomoc. As konfig is declared later, it is released first.
  const ZamknijZapytaniePomocy zamknij{q};
  std::optional<OtwartaTabela> konfig;
  try {
    if (q.active()) q.close();
    q.clearSql();
    // Only NAZWISKO.DBF is sorted here, by surname; the unit and health tables are read without an
    // ORDER BY.
    q.addSql(db::selectAllFrom(folder + praca) +
             (!zdrowotne && !jednostki ? " ORDER BY NAZWISKO" : ""));
    bl.dsBazaPomoc.dataSet = &q;
    // Overwrites whatever a selection dialog left in parametrOkna, so the title must be set after
    // wybierzSkladkiPlac and before the reports are built.
    s.parametrOkna = tytul(kod, C);
    q.prepare();
    q.open();
    // Only the health commands stop on an empty result; the ZUS statements go on to their output
    // with no rows.
    if (zdrowotne && q.isEmpty()) {
      ui::info(
          "Brak  danych  do  \"Zestawienia obniżonych składek na ubezpieczenie zdrowotne\"  za " +
          C + ".");
      return;
    }
    postep.krok();
    konfig.emplace(BazyKsiega->bKonfig);
  } catch (const std::exception& e) {
    ui::showFailure(
        e, zdrowotne   ? "Błąd otwarcia:  pomocnicza, konfiguracja!    Powtórz za chwilę ..."
           : jednostki ? "Błąd otwarcia:  pomocnicza, konfiguracja!    Powtórz za chwilę  ..."
                       : "Błą otwarcia:  pomocnicza, konfiguracja!   Powtórz za chwilę  ...");
    return;
  }
  // zrzucSkladkiZusDoExcela takes no arguments: it reads the shared bQueryPomoc and bKonfig, so it
  // can run only here, after both are open.
  if (kod == 135) {
    zrzucSkladkiZusDoExcela();
    return;
  }
  // The file is written only when CzyPlikNFZ is P and the trimmed NIP has exactly 13 characters.
  // Ten bare digits without separators have length 10 and lead to the message instead.
  if (kod == 72) {
    if (core::trim((*dawca)->fieldByName("CzyPlikNFZ").asString()) == "P" &&
        core::trim((*dawca)->fieldByName("DawcaNIP").asString()).size() == 13)
      zapiszPlikNfz();
    else
      ui::info(
          "Sprawdź numer NIP lub ustawienia pliku elektronicznego w funkcji \"Informacja o firmie, "
          "Konfiguracja NFZ\" !");
    return;
  }
  const std::string blad =
      zdrowotne ? "Błąd otwarcia:  pomocnicza, konfiguracja!    Powtórz za chwilę ..."
                : "Błąd w przygotowaniu wydruku  \"Zestawienie ZUS\"!  Spróbuj ponownie ...";
  try {
    // raport only points at a member of one of these two objects, so they must outlive the
    // printing or export. They are destroyed at the end of the try block, before the query they
    // read is closed.
    std::unique_ptr<TWydrukSkladekZus> zus;
    std::unique_ptr<TWydrukSkladekNfzListaPlac> zdrowie;
    rep::Report* raport = nullptr;
    if (zdrowotne) {
      zdrowie = std::make_unique<TWydrukSkladekNfzListaPlac>(q, **konfig, **dawca);
      raport = &zdrowie->QuickRep1;
    } else {
      if (core::trim((*konfig)->fieldByName("Wydruk_A4L").asString()) == "L")
        zus = std::make_unique<TWydrukSkladekZus_Landscape>(q, **konfig);
      else
        zus = std::make_unique<TWydrukSkladekZus>(q, **konfig);
      raport = &zus->QuickRep1;
    }
    postep.krok();
    if (kod == 141) {
      const std::string eksport = folderEksportu((*konfig)->fieldByName("PATH4").asString());
      // Each page gets its own file name from the callback: page 2 becomes ZUS_2_ followed by the
      // text passed in data, in the export folder derived from PATH4.
      zapiszStronyWydruku(
          *raport,
          [&](int strona, const std::string& data) {
            return eksport + "ZUS_" + std::to_string(strona) + "_" + data;
          },
          "Zestawienie ZUS za \"" + C + "\" zostało zapisane w pliku:", blad);
      return;
    }
    rep::UserPrintSettings u = ustawieniaWydruku(s);
    // The printer is remembered only when the printing call reports success, so a run that returns
    // false leaves the stored choice alone.
    if (rep::printAsSettings(*raport, u, blad, nullptr, urzadzeniaWydruku()))
      zapamietajDrukarke(u, s);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}
