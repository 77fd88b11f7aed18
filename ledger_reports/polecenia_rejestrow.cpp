/*
 * Prints the VAT registers, the tax book and their yearly summaries. A menu command asks the user,
 * gathers rows where needed, puts its title into parametrOkna and opens the shared query
 * bQueryPomoc; drukujRejestr or drukujKsiege then picks the report forms by the layout setting.
 * The title must be set before the settings are read, because they take it from there. The
 * browsing windows enter through drukujPrzeglad with rows of their own and skip the gathering and
 * the query.
 */
#include "ledger_reports/polecenia_rejestrow.h"

#include <type_traits>

#include "app/aMKsiega.h"
#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "ledger/eM_qMies.h"
#include "ledger_reports/ewidencja.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

// Prints one report form as the user's settings say; the printer chosen in a preview is kept.
bool drukuj(WydrukRejestru& w, const std::string& blad) {
  rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
  const bool ok = rep::printAsSettings(w.report, u, blad, nullptr, urzadzeniaWydruku());
  // Runs whatever the print returned, so the printer choice survives a failed print.
  zapamietajDrukarke(u, MKsiega());
  return ok;
}

// Runs `f` and shows `blad` when it throws; returns whether it printed.
template <class F>
bool bezpiecznie(const std::string& blad, F&& f) {
  try {
    // Callers build the report form inside f, so a failure in its constructor is caught here like
    // one during printing.
    return f();
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return false;
  }
}

// The closing of the query in every case.
struct ZamknijZapytanie {
  db::Query& q;
  // Commands declare this guard before they open the query, so a failure halfway through opening
  // is cleaned up as well.
  ~ZamknijZapytanie() {
    q.close();
    q.unprepare();
  }
};

// Points bQueryPomoc (bound to dsBazaPomoc) at the lines of `sql`, opens it, and reads the
// printing settings from KONFIG with parametrOkna as the title. Throws on failure.
UstawieniaRejestru przygotujWydruk(const std::vector<std::string>& sql, bool ksiega) {
  TBazyKsiega& k = *BazyKsiega;
  db::Query& q = k.bQueryPomoc;
  // The statement left by the previous command has to go first, since addSql adds a line to what
  // is already there.
  q.close();
  q.unprepare();
  q.clearSql();
  for (const std::string& linia : sql) q.addSql(linia);
  k.dsBazaPomoc.dataSet = &q;
  q.prepare();
  q.open();
  // KONFIG is open only while the settings are copied out. The query stays open for the caller,
  // whose ZamknijZapytanie closes it.
  OtwartaTabela konfig(k.bKonfig);
  return czytajUstawieniaRejestru(k.bKonfig, MKsiega(), ksiega);
}

std::string sciezkaPomocniczej() {
  return dodajUkosnik(BazyKsiega->bMiesiac.folder()) + "MIEPOMOC.DBF";
}

// pobierzEwidencje with its messages; bMiesiac points at the working month afterwards.
void pobierzZKomunikatami(const std::string& rodzaj, const UstawieniaEwidencji& ust) {
  TBazyKsiega& k = *BazyKsiega;
  const StanProgramu& stan = MKsiega();
  try {
    const auto wynik = pobierzEwidencje(rodzaj, k.bMiesiac, k.bBazaPomoc, ust, stan.okresRoboczy);
    // A source table that could not be opened does not stop the gathering; each one is named in
    // its own message and the print goes on without its rows.
    for (const std::string& plik : wynik.nieotwarte) ui::info("Błąd otwarcia:  " + plik);
  } catch (const db::Error& e) {
    // The gathering moves bMiesiac between tables and may stop on any of them. The name is
    // restored because later steps and commands work from the same object.
    k.bMiesiac.setTableName(nazwaMiesiaca(1, stan.okresRoboczy));
    ui::showFailure(e,
                    "Błąd w przygotowaniu pomocniczej bazy MIEPOMOC.DBF!  Spróbuj za chwilę ...");
  }
}

void drukRejestru(bool sprzedaz, const std::string& rodzaj) {
  // Shared by sales and purchases: the flag picks the texts and the report forms, while rodzaj
  // picks the rows gathered into MIEPOMOC.DBF and takes part in the title.
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (ui::ask(sprzedaz ? "Czy wydrukować \"Rejestr Vat sprzedaży\" ?"
                       : "Czy wydrukować \"Rejestr Vat zakupów\" ?",
              ui::mrYes) != ui::mrYes)
    return;
  TBazyKsiega& k = *BazyKsiega;
  UstawieniaEwidencji ust;
  try {
    ust = czytajUstawieniaEwidencji(k.bKonfig);
  } catch (const db::Error& e) {
    // Reported, but the command goes on: the assignment did not take place, so ust keeps its
    // default values for the gathering and the title.
    ui::showFailure(e, "Błąd otwarcia:  " + k.bKonfig.tableName());
  }
  pobierzZKomunikatami(rodzaj, ust);
  ZamknijZapytanie zamknij{k.bQueryPomoc};
  // Must come before przygotujWydruk, which reads the title from parametrOkna into the settings.
  stan.parametrOkna = tytulRejestru(sprzedaz, rodzaj, ust.kwartalnie, stan.okresRoboczy);
  UstawieniaRejestru u;
  try {
    u = przygotujWydruk({"Select * from " + db::quote(sciezkaPomocniczej())}, false);
  } catch (const std::exception& e) {
    ui::showFailure(
        e, "Błąd otwarcia:  " + k.bKonfig.tableName() + " lub Query!  Powtórz za chwilę  ...");
    return;
  }
  // The rows are passed as an open query; zamknij closes it only after the printing has returned.
  drukujRejestr(sprzedaz, k.bQueryPomoc, u, stan.ukladWydrukuKsiegi);
}

// The yearly information of the year table through one report form.
template <class Formularz>
void informacjaRoczna(const std::string& pytanie, const std::string& tytul) {
  // Formularz decides both the form printed and, further down, which kind of settings is read. The
  // rows come straight from the year table, so nothing is gathered first.
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (ui::ask(pytanie, ui::mrYes) != ui::mrYes) return;
  TBazyKsiega& k = *BazyKsiega;
  db::Query& q = k.bQueryPomoc;
  ZamknijZapytanie zamknij{q};
  stan.parametrOkna = tytul + stan.okresRoboczy.yearText() + ".";
  // Month 13 stands for the whole year here and gives the name of the year table in the same
  // folder as the months.
  const std::string rok =
      dodajUkosnik(k.bMiesiac.folder()) + nazwaMiesiaca(1, 13, stan.okresRoboczy.yearText());
  try {
    q.close();
    q.unprepare();
    q.clearSql();
    q.addSql("Select * from " + db::quote(rok));
    k.dsBazaPomoc.dataSet = &q;
    q.prepare();
    q.open();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  baza z wydrukiem!");
    return;
  }
  UstawieniaRejestru u;
  try {
    OtwartaTabela konfig(k.bKonfig);
    // The last argument marks a print of the tax book. It is true for the book's form and false
    // for the VAT register form, the two types this template is used with.
    u = czytajUstawieniaRejestru(k.bKonfig, stan,
                                 std::is_same_v<Formularz, TWydrukKsiega2007_Kwoty>);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + k.bKonfig.tableName() + "  Powtórz za chwilę  ...");
    return;
  }
  const std::string blad = "Błąd w przygotowaniu wydruku \"Informacja roczna\"!";
  bezpiecznie(blad, [&] {
    Formularz w(q, u);
    return drukuj(w, blad);
  });
}

}  // namespace

bool drukujRejestr(bool sprzedaz, db::DataSet& wiersze, const UstawieniaRejestru& u,
                   const std::string& uklad, std::string blad) {
  // An empty text means the caller has no wording of its own; drukujPrzeglad passes one,
  // drukRejestru does not.
  if (blad.empty())
    blad = sprzedaz ? "Błąd w przygotowaniu wydruku  \"Rejestr sprzedaży\"!"
                    : "Błąd w przygotowaniu wydruku  \"Rejestr zakupów\"!";
  // Layout "N" prints two reports in turn from the same rows, first the descriptions and then the
  // amounts.
  if (uklad == "N") {
    bool ok = bezpiecznie(blad, [&] {
      TWydrukRejestr_Opis opis(wiersze, u);
      return drukuj(opis, blad);
    });
    // The first report has moved through the rows, so the second needs the cursor back at the
    // start.
    wiersze.first();
    // The second print stands to the left of && on purpose: it runs even when the first one
    // failed, and the result is true only if both succeeded. With ok written first, a failed first
    // part would suppress the second.
    return bezpiecznie(blad,
                       [&] {
                         if (sprzedaz) {
                           TWydrukRejestr_Spr w(wiersze, u);
                           return drukuj(w, blad);
                         }
                         TWydrukRejestr_Zak w(wiersze, u);
                         return drukuj(w, blad);
                       }) &&
           ok;
  }
  // Layout "L" puts everything into a single report, so no rewinding is needed.
  if (uklad == "L")
    return bezpiecznie(blad, [&] {
      if (sprzedaz) {
        TWydrukRejestr_SprA4 w(wiersze, u);
        return drukuj(w, blad);
      }
      TWydrukRejestr_ZakA4 w(wiersze, u);
      return drukuj(w, blad);
    });
  // Any other layout prints nothing and shows no message; only the false result tells the caller.
  return false;
}

bool drukujKsiege(db::DataSet& wiersze, const UstawieniaRejestru& u, const std::string& uklad,
                  const std::string& blad) {
  // Same scheme as in drukujRejestr: two reports over the same rows, with a rewind between them
  // and the second tried even if the first failed.
  if (uklad == "N") {
    const bool ok = bezpiecznie(blad, [&] {
      TWydrukKsiega2007_Opis opis(wiersze, u);
      return drukuj(opis, blad);
    });
    wiersze.first();
    return bezpiecznie(blad,
                       [&] {
                         TWydrukKsiega2007_Kwoty w(wiersze, u);
                         return drukuj(w, blad);
                       }) &&
           ok;
  }
  if (uklad == "L")
    return bezpiecznie(blad, [&] {
      TWydrukKsiega2007_A4 w(wiersze, u);
      return drukuj(w, blad);
    });
  return false;
}

void ESwydruk(const std::string& rodzaj) {
  drukRejestru(true, rodzaj);
}
void EZwydruk(const std::string& rodzaj) {
  drukRejestru(false, rodzaj);
}

void drukujPrzeglad(int rodzina, db::DataSet& wiersze) {
  const StanProgramu& stan = MKsiega();
  // The family number chooses the print: 31 is the tax book, 11 the sales register, and every
  // other value is treated as purchases.
  const bool ksiega = rodzina == 31;
  UstawieniaRejestru u;
  try {
    // No title is set here, so the settings are read with whatever parametrOkna holds at the time
    // of the call.
    u = czytajUstawieniaRejestru(BazyKsiega->bKonfig, stan, ksiega);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + BazyKsiega->bKonfig.tableName());
    return;
  }
  if (ksiega) {
    drukujKsiege(wiersze, u, stan.ukladWydrukuKsiegi);
    return;
  }
  const bool sprzedaz = rodzina == 11;
  drukujRejestr(sprzedaz, wiersze, u, stan.ukladWydrukuKsiegi,
                sprzedaz ? "Błąd w przygotowaniu wydruku  \"Ewidencja sprzedaży\"!"
                         : "Błąd w przygotowaniu wydruku  \"Ewidencja zakupów\"!");
}

void MKsiegaPrzychodowClick() {
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (ui::ask("Czy wydrukować \"Podatkową księgę przychodów i rozchodów\" ?", ui::mrYes) !=
      ui::mrYes)
    return;
  TBazyKsiega& k = *BazyKsiega;
  const std::string okres = okresRozliczeniaPodatnika(k.bPodatnik);
  // The period codes "K" and "N" are treated alike and passed as one flag. The returned value
  // brings both the SQL lines and the matching title, so the two cannot drift apart.
  const ZapytanieKsiegi z = zapytanieKsiegi(dodajUkosnik(k.bMiesiac.folder()), stan.okresRoboczy,
                                            okres == "K" || okres == "N");
  ZamknijZapytanie zamknij{k.bQueryPomoc};
  stan.parametrOkna = z.tytul;
  UstawieniaRejestru u;
  try {
    // The statement may have several lines; przygotujWydruk adds them in the order given. The true
    // marks the settings as those of the tax book.
    u = przygotujWydruk(z.sql, true);
  } catch (const std::exception& e) {
    ui::showFailure(
        e, "Baza danych (z konfiguracją lub wydrukiem) jest niedostępna!   Powtórz za chwilę  ...");
    return;
  }
  drukujKsiege(k.bQueryPomoc, u, stan.ukladWydrukuKsiegi);
}

void mKwgRejestruZestawienieClick() {
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (ui::ask("Czy wydrukować zestawienie wg rejestrów (analiza) z \"Podatkowej księgi "
              "przychodów i rozchodów\" ?",
              ui::mrYes) != ui::mrYes)
    return;
  TBazyKsiega& k = *BazyKsiega;
  // Kind "C" is gathered with default settings; KONFIG is not read for them as it is in
  // drukRejestru.
  pobierzZKomunikatami("C", UstawieniaEwidencji{});
  ZamknijZapytanie zamknij{k.bQueryPomoc};
  stan.parametrOkna = sciezkaPomocniczej();
  // The path is copied into the statement before the next line replaces parametrOkna with the
  // title.
  const std::string sql = "Select * from " + db::quote(stan.parametrOkna);
  stan.parametrOkna = "Zestawienie wg rejestrów (analiza) na podstawie \"Podatkowej księgi\"  za " +
                      nazwaMiesiaca(2, stan.okresRoboczy) + ".";
  UstawieniaRejestru u;
  try {
    u = przygotujWydruk({sql}, true);
  } catch (const std::exception& e) {
    ui::showFailure(
        e, "Błąd otwarcia:  " + k.bKonfig.tableName() + " lub Query!  Powtórz za chwilę  ...");
    return;
  }
  const std::string blad = "Błąd w przygotowaniu wydruku \"Zestawienie\"";
  bezpiecznie(blad, [&] {
    // This summary uses the amounts form alone, whatever layout the user has chosen. Its rows come
    // from MIEPOMOC.DBF.
    TWydrukKsiega2007_Kwoty w(k.bQueryPomoc, u, 1);
    return drukuj(w, blad);
  });
}

void MInformacjaRocznaKsiegaClick() {
  informacjaRoczna<TWydrukKsiega2007_Kwoty>(
      "Czy wydrukować informację roczną z \"Podatkowej księgi przychodów i rozchodów\" ?",
      "Informacja roczna o dochodzie na podstawie \"Podatkowej księgi przychodów i rozchodów\" "
      "za ");
}

void InfoRokEwydrukPodstawowyClick() {
  // The sales register's form serves for the yearly VAT summary too, over the rows of the year
  // table.
  informacjaRoczna<TWydrukRejestr_Spr>(
      "Czy wydrukować informację roczną na podstawie miesięcznych Ewidencji VAT ?",
      "Informacja roczna na podstawie miesięcznych Rejestrów VAT za ");
}

void podlaczPoleceniaRejestrow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // Each caption is paired with the kind code its command passes on; a new register needs a line
  // here and a kind that pobierzEwidencje knows.
  const std::pair<const char*, const char*> sprzedaz[] = {
      {"Ewidencja  &sprzedaży  VAT  ( dostawy )", "S"},
      {"Wewnątrzwspólnotowa &dostawa towarów", "D"},
      {"Ewidencja sprzedaży  ( odwrotne obciążenie ) ", "A"}};
  for (const auto& [napis, rodzaj] : sprzedaz) {
    // A structured binding cannot be captured by a lambda in C++17, so the code is copied into a
    // string. The stored command then owns its copy after this loop has ended.
    const std::string r = rodzaj;
    okno.ustawPolecenie(S{"MWydruk", napis}, [r](int) { ESwydruk(r); });
  }
  const std::pair<const char*, const char*> zakupy[] = {
      {"Ewidencja  &zakupów  VAT  ( nabycia )", "Z"},
      {"Wewnątrzwspólnotowe &nabycie towarów", "N"},
      {"Import usług", "U"},
      {"Dostawa towarów, dla której podatnikiem jest nabywca", "T"},
      {"Ewidencja zakupów  ( odwrotne obciążenie ) ", "B"}};
  for (const auto& [napis, rodzaj] : zakupy) {
    const std::string r = rodzaj;
    okno.ustawPolecenie(S{"MWydruk", napis}, [r](int) { EZwydruk(r); });
  }
  okno.ustawPolecenie(S{"MWydruk", "&Podatkowa  księga  przychodów rozchodów "},
                      [](int) { MKsiegaPrzychodowClick(); });
  okno.ustawPolecenie(S{"MWydruk", "Informacja roczna   ( Księga podatkowa )"},
                      [](int) { MInformacjaRocznaKsiegaClick(); });
  okno.ustawPolecenie(S{"MWydruk", "Informacja roczna  ( Ewidencja sprzedaży, zakupów )"},
                      [](int) { InfoRokEwydrukPodstawowyClick(); });
  okno.ustawPolecenie(
      S{"MRejestracja", "Przeglądanie  \" Księga  podatkowa \"", "analiza firmy  -  zestawienie"},
      [](int) { mKwgRejestruZestawienieClick(); });
  // Hands drukujPrzeglad over as a callback, so the browsing side can print without calling this
  // code by name.
  ustawDrukPrzegladu(drukujPrzeglad);
}
