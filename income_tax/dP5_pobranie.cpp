/*
 * Fills the K and M lines of a PIT-5 declaration from the monthly ledger tables. pobierzZKsiegi
 * works out the months, sums the company's own tables into K1 and M1, then takes the other four
 * lines from the folders the taxpayer card names. The sums of a line pass through wypelnijLinie,
 * which applies the owner's share and adds the amount carried forward. A table or line that fails
 * leaves a message and the fetch goes on with the next. The card has to stay on the taxpayer's row
 * throughout.
 */
#include "income_tax/dP5_pobranie.h"

#include <optional>

#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "platform/core/date.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

using core::Currency;

namespace {

// Raw sums of one line, before the share is applied; a fresh object starts from zero.
struct Sumy {
  Currency przychod, koszty;
};

// A share column that cannot be read.
struct BladUdzialu {
  // Quoted in the message of wypelnijLinie, so the user knows which card column to correct.
  std::string kolumna;
};

// Adds the rows of one month table with the ledger mark to the sums; a table that cannot be
// read is a message, the amounts summed before stay.
void sumujMiesiac(const std::string& folder, const std::string& plik, const std::string& znakK,
                  const std::string& znakN, Sumy& k, Sumy& n, WynikPobraniaPit5& wynik) {
  db::Table t("bBazaPomoc");
  try {
    t.setFolder(folder);
    t.setTableName(plik);
    t.setReadOnly(true);
    t.open();
    for (t.first(); !t.eof(); t.next()) {
      // An empty mark argument matches nothing, so a row with a blank Rejestr_KP is not counted
      // when the caller passes "" for the kind it does not want.
      const std::string znak = core::trim(t.fieldByName("Rejestr_KP").asString());
      Sumy* s = !znakK.empty() && znak == znakK   ? &k
                : !znakN.empty() && znak == znakN ? &n
                                                  : nullptr;
      if (!s) continue;
      for (const char* p : {"PRZYCHOD1", "PRZYCHOD2", "PRZYCHOD3"})
        s->przychod += t.fieldByName(p).asCurrency();
      for (const char* p : {"ZAKUP1", "ZAKUP2", "WYDATKI1", "WYDATKI2", "WYDATKI3", "WYDATKI4"})
        s->koszty += t.fieldByName(p).asCurrency();
    }
  } catch (const std::exception& e) {
    wynik.komunikaty.push_back(ui::failureText(e, "Błąd otwarcia:  " + folder + plik));
    wynik.tabeleOdczytane = false;
  }
  // Reached after a failure too, because the exception ends in the catch above.
  t.close();
}

// The share of the line: the amounts whole with the flag "K", otherwise the percentage of the
// card's column, kept in `udzial`; a column that cannot be read throws BladUdzialu.
Sumy zUdzialem(db::DataSet& karta, const std::string& flaga, const std::string& kolumna, Sumy s,
               std::optional<core::Rate>& udzial) {
  // Left empty when the share is whole, which tells wypelnijLinie to leave the "_UDZIAL" field
  // alone.
  udzial.reset();
  if (core::trim(karta.fieldByName(flaga).asString()) == "K") return s;
  db::Field* f = karta.findField(kolumna);
  core::Rate procent;
  try {
    // BladUdzialu does not derive from std::exception, so this throw passes the handlers below
    // unchanged. They turn an unreadable value into the same error as a missing column.
    if (!f) throw BladUdzialu{kolumna};
    procent = stawkaPola(*f);
  } catch (const db::Error&) {
    throw BladUdzialu{kolumna};
  } catch (const std::exception&) {
    throw BladUdzialu{kolumna};
  }
  udzial = procent;
  // Revenue and costs are rounded separately: a 33 % share of 1000.01 is 330.0033 and is kept as
  // 330.00.
  return {zaokraglijDoGroszy(procentKwoty(s.przychod, procent)),
          zaokraglijDoGroszy(procentKwoty(s.koszty, procent))};
}

// Describes one line by the stems of its field names, which are completed by joining: "DK2" with
// "_PRZYCH", or "DK2_Udz_" with the suffix "03" to give the March share column "DK2_Udz_03".
struct Linia {
  const char* kod;        // "K1" .. "M2" in the messages
  const char* pole;       // "DK1" .. "DM2"
  const char* poprzedni;  // "PK1" .. "PM2"
  const char* flaga;      // the card's share flag
  const char* udzialy;    // the card's share columns without the month
  bool dzialalnosc;       // NIP and REGON besides name and place
};

void wypelnijLinie(TDeklaracjaPit5& d, db::DataSet& karta, const Linia& l, Sumy s,
                   const std::string& przyrostek, std::vector<std::string>& komunikaty) {
  const std::string pole = l.pole, poprzedni = l.poprzedni;
  try {
    std::optional<core::Rate> udzial;
    // The share is read before anything is written, so a column that cannot be read leaves the
    // line's amounts untouched, as the message below says.
    s = zUdzialem(karta, l.flaga, l.udzialy + przyrostek, s, udzial);
    // The share applied stands in the line's "Udział %", as the amounts show it taken.
    if (udzial) d.ustawKwote(pole + "_UDZIAL", core::Currency::fromRaw(udzial->raw()));
    // The line is overwritten with carried plus new, not added to itself, so repeating the fetch
    // gives the same result. With 5000.00 carried and 250.00 from this period it becomes 5250.00.
    d.ustawKwote(pole + "_PRZYCH", d.kwota(poprzedni + "_Przych") + s.przychod);
    d.ustawKwote(pole + "_KOSZTY", d.kwota(poprzedni + "_Koszty") + s.koszty);
    std::vector<std::string> teksty = {"_Nazwa", "Miejsce"};
    if (l.dzialalnosc) teksty = {"_NIP", "_Regon", "_Nazwa", "Miejsce"};
    for (const std::string& t : teksty)
      d.ustawTekst(pole + t, karta.fieldByName(pole + t).asString());
  } catch (const BladUdzialu& b) {
    komunikaty.push_back("Nie można odczytać udziału z kolumny \"" + b.kolumna +
                         "\" karty podatnika.  Kwoty w polu \" " + l.kod +
                         " \" nie zostały zmienione.  Sprawdź ...");
  } catch (const std::exception&) {
    // Reported: the fetch's messages name the field left as it was.
    komunikaty.push_back(std::string("Błąd! Wprowadzenie danych do pola \" ") + l.kod + " \".");
  }
}

}  // namespace

// The same text reads differently by form: "2" is the second quarter on a quarterly form and
// February on a monthly one.
core::Period okresPobrania(const TDeklaracjaPit5& d, const std::string& rok) {
  const std::string okres = d.tekst("D_MIESIAC");
  return d.kwartalna() ? core::Period::quarterFromTexts(rok, okres)
                       : core::Period::fromTexts(rok, okres);
}

// The second quarter, for example, gives 4, 5 and 6.
std::vector<int> miesiaceOkresu(core::Period okres) {
  std::vector<int> miesiace;
  if (okres.isEmpty()) return miesiace;
  for (int m = okres.firstMonth(); m <= okres.lastMonth(); ++m) miesiace.push_back(m);
  return miesiace;
}

// A quarter uses the share of its closing month for the whole sum, so the second quarter reads the
// "06" column for April and May as well.
std::string przyrostekUdzialu(core::Period okres) {
  return okres.isEmpty() ? std::string() : dopelnijLiczbe(okres.lastMonth(), 2, "0");
}

std::string plikInnejDzialalnosci(const std::string& folder, const std::string& plik) {
  const std::string f = core::trim(folder);
  if (core::length(f) <= 4) return {};
  return core::joinPath(folderEksportu(f), plik);
}

WynikPobraniaPit5 pobierzZKsiegi(TDeklaracjaPit5& d, db::DataSet& karta,
                                 const std::string& folderFirmy, const std::string& rokRoboczy) {
  WynikPobraniaPit5 wynik;
  std::vector<std::string>& komunikaty = wynik.komunikaty;
  d.ustawKwote("DJ4ZALPOPR", d.kwota("PJ4ZALSUMA"));
  const core::Period okres = okresPobrania(d, rokRoboczy);
  const std::vector<int> miesiace = miesiaceOkresu(okres);
  const std::string przyrostek = przyrostekUdzialu(okres);
  auto plik = [&](int m) { return nazwaMiesiaca(1, m, rokRoboczy); };

  // K1 and M1 come from the same tables, so one pass splits the rows: mark "K" to the first, "N"
  // to the second.
  Sumy k1, m1;
  for (int m : miesiace)
    if (const std::string p = plik(m); !p.empty())
      sumujMiesiac(dodajUkosnik(folderFirmy), p, "K", "N", k1, m1, wynik);
  wypelnijLinie(d, karta, {"K1", "DK1", "PK1", "CZYUDZIALY", "Udzialy_", true}, k1, przyrostek,
                komunikaty);
  wypelnijLinie(d, karta, {"M1", "DM1", "PM1", "DM1_Udzial", "DM1_Udz_", false}, m1, przyrostek,
                komunikaty);

  const Linia inne[] = {{"K2", "DK2", "PK2", "DK2_Udzial", "DK2_Udz_", true},
                        {"K3", "DK3", "PK3", "DK3_Udzial", "DK3_Udz_", true},
                        {"K4", "DK4", "PK4", "DK4_Udzial", "DK4_Udz_", true},
                        {"M2", "DM2", "PM2", "DM2_Udzial", "DM2_Udz_", false}};
  for (const Linia& l : inne) {
    std::string folder;
    try {
      folder = karta.fieldByName(std::string(l.pole) + "Sciezka").asString();
    } catch (const std::exception&) {
      // Reported: the fetch's messages name the field left as it was.
      komunikaty.push_back(std::string("Błąd! Wprowadzenie danych do pola \" ") + l.kod + " \".");
      continue;
    }
    // The table of the period's last month decides whether a folder is used. When it is absent the
    // line is passed over without a message and keeps its contents; earlier months are not tested
    // here, and sumujMiesiac reports those that cannot be opened.
    const std::string ostatni = miesiace.empty() ? std::string() : plik(miesiace.back());
    const std::string sciezka = plikInnejDzialalnosci(folder, ostatni);
    if (sciezka.empty() || ostatni.empty() ||
        !core::fileExistsIgnoreCase(core::folderOf(sciezka), ostatni))
      continue;
    const std::string katalog = folderEksportu(core::trim(folder));
    Sumy s, pominiete;
    // The second letter of the stem tells rental ("DM2") from business ("DK2").
    const bool najem = l.pole[1] == 'M';
    // These lines want one kind of row, so the other kind gets an empty mark and `pominiete`
    // stands in for its sum.
    for (int m : miesiace)
      if (const std::string p = plik(m); !p.empty())
        sumujMiesiac(katalog, p, najem ? "" : "K", najem ? "N" : "", najem ? pominiete : s,
                     najem ? s : pominiete, wynik);
    wypelnijLinie(d, karta, l, s, przyrostek, komunikaty);
  }
  return wynik;
}
