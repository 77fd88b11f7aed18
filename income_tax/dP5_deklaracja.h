#pragma once
// One PIT-5 / PIT-5L declaration, a row of PIT5<rok>.dBF held in memory by field name, and the
// routines around it without a window: the computation of "&Oblicz", the totals of the
// contribution rows, the owner's contributions of a month from UBDZIAL, the period keys and
// the new declaration carried over from the previous period.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kits/wiersz_deklaracji.h"
#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

class TDeklaracjaPit5 : public WierszDeklaracji {
 public:
  static TDeklaracjaPit5 zWiersza(db::DataSet& wiersz) {
    TDeklaracjaPit5 d;
    d.wczytaj(wiersz);
    return d;
  }
  // "K" and "N" file quarterly.
  bool kwartalna() const;
  // kluczPit5 of `P_NIP` and `D_MIESIAC`.
  std::string klucz() const;
};

// "K" or "N": a quarterly taxpayer.
bool kwartalnaForma(const std::string& czyLiniowy);

// Social rows: KWSP_DOS13, KWSP_ZAP13 and DE1SKLADKI := KWSP_ZAP13.
void sumujSkladkiSpoleczne(WierszDeklaracji& d);
// Health rows: KWZD_DOS13, KWZD_ZAP13 and DJ2ZDROWOT := KWZD_ZAP13.
void sumujSkladkiZdrowotne(WierszDeklaracji& d);

// The computation of "&Oblicz": every computed field from the stored line amounts and the typed
// deductions. The tax comes from the year's scale in PODDOCH.DBF of `katalogProgramu`
// (`rokRoboczy`, the year of the open table).
void obliczDeklaracjePit5(WierszDeklaracji& d, const std::string& rokRoboczy,
                          const std::string& katalogProgramu);

// The owner's contributions of one month.
struct SkladkiWlasciciela {
  core::Currency spoleczne;
  core::Currency zdrowotne;
};
inline constexpr const char* kUbezpieczeniaNiedostepne =
    "Baza danych (z ubezpieczeniami właścicieli) jest niedostępna!    Sprawdź kwoty na "
    "deklaracji ...";
// What follows the text of a lasting failure of the same table (damaged, missing).
inline constexpr const char* kSprawdzKwotyPit5 = "    Sprawdź kwoty na deklaracji ...";
// The row of UBDZIAL (`bUbDzialalnosc`, open) that starts before the first day of the month
// (the first row when none does): its `Spoleczne` (0 with `tylkoZdrowotna`, the owner card's
// `CzyJestRza` "X") and `Zdrowotne`. An empty table gives 0 and 0; a failure of the table
// throws.
SkladkiWlasciciela skladkiWlascicielaZTabeli(db::DataSet& bUbDzialalnosc, int rok, int miesiac,
                                             bool tylkoZdrowotna);

// The same with the table opened for the look-up and closed again in every case; a failure adds
// its text to `komunikaty` (kUbezpieczeniaNiedostepne while another workstation holds the table,
// the failure named and kSprawdzKwotyPit5 otherwise) and gives what was read so far.
SkladkiWlasciciela pobierzSkladkiWlasciciela(db::Table& bUbDzialalnosc, int rok, int miesiac,
                                             bool tylkoZdrowotna,
                                             std::vector<std::string>& komunikaty);

// The contributions of one month of an owner whose card has bases of his own (`InneSklZus` "X"):
// what his own DRA declares on them, the card's pension, disability, sickness and accident
// rates of `UbPodstawa` (none with `CzyJestRza` "X") and its `Zdrowotne` rate (the deducted
// 7,75 %, the act's when the box is empty) of `ZdPodstawa`, each through `core::skladka`.
SkladkiWlasciciela skladkiWlascicielaZKarty(db::DataSet& podatnik);

// The contributions of one month deducted for the owner of the current card of `podatnik`: his
// own bases where the card has them, else the owners' amounts row in force
// (`pobierzSkladkiWlasciciela`).
SkladkiWlasciciela skladkiWlascicielaMiesiaca(db::Table& bUbDzialalnosc, db::DataSet& podatnik,
                                              int rok, int miesiac,
                                              std::vector<std::string>& komunikaty);

// The period typed into the period window, read as a number (month 1..12, quarter 1..4) of the
// year `rok`: "" with the period in `okres`, or the message naming the text.
std::string sprawdzOkresPit5(bool kwartalny, int rok, const std::string& tekst,
                             core::Period& okres);
inline constexpr const char* kBrakPodatnikaOkna =
    "W bazie danych właścicieli brak podatnika o numerze NIP (musi zawierać 13 znaków)! "
    "Powtórz...";

// The picture file of the printout without its extension: the export folder PATH4 joined to
// "DeklaracjaPIT5", at most 255 characters.
std::string plikGraficznyPit5(const std::string& path4);

// Period keys: the previous period's text ("00" / "0" before the first), and the first period.
std::string poprzedniOkres(const std::string& okres);
bool pierwszyOkres(const std::string& okres);

// The key of a declaration: the owner's NIP, trimmed (ten digits or thirteen characters with
// the hyphens, as the owner editor and the VAT files take it), followed by the trimmed period.
std::string kluczPit5(const std::string& nip, const std::string& okres);
// The NIP as the period window puts it before the owner's name and the period: padded to its
// thirteen characters, so that the period stands at the fourteenth.
std::string nipOknaPit5(const std::string& nip);
// Whether a NIP of the window or of a declaration is the owner's `P_NIP`.
bool tenSamNipPit5(const std::string& a, const std::string& b);

// The first row of the table (from its first row) with the key, nullopt when none.
std::optional<TDeklaracjaPit5> znajdzDeklaracje(db::DataSet& bDekPit5, const std::string& klucz);

inline constexpr const char* kDeklaracjaIstnieje = "Deklaracja PIT-5 istnieje!  Sprawdź ...";
inline constexpr const char* kBrakPoprzedniej =
    "Brak  DEKLARACJI za poprzedni okres!\nSprawdź kwoty przychodu, kosztów oraz zaliczek na "
    "podatek dochodowy!";

struct NowaDeklaracjaPit5 {
  bool istnieje = false;                // the period already has a declaration: nothing made
  TDeklaracjaPit5 wiersz;               // the values of the new row
  std::vector<std::string> komunikaty;  // to show before the edit form, in order
};
// A new declaration for the month or quarter `okres` of the taxpayer with the window's `nip`
// (13 characters) on the current row of `bPodatnik`: the existence check, the previous period's
// cumulative values, the period's contributions by `skladki(miesiac)` (which adds its own
// message to `komunikaty` when it fails) and the year sums. The table is scanned, not changed.
NowaDeklaracjaPit5 nowaDeklaracjaPit5(
    db::DataSet& bDekPit5, db::DataSet& bPodatnik, const std::string& nip, core::Period okres,
    const std::function<SkladkiWlasciciela(int miesiac, std::vector<std::string>& komunikaty)>&
        skladki);

// The correction: the key of the previous declaration by the owner card's form of taxation
// ("K", "N": quarter - 1; "O", "L": month - 1 with two digits; nullopt for any other form and
// for the first period).
std::optional<std::string> kluczPoprzedniejKorekty(const std::string& nip, const std::string& okres,
                                                   const std::string& czyLiniowy);
// Sets on the row being edited what it takes from the previous declaration: PK1..PK4 and PM1,
// PM2 revenue and costs from its DK and DM lines, PJ4ZalSuma from its DJ4ZalSuma.
void przeniesZPoprzedniej(db::DataSet& wiersz, const TDeklaracjaPit5& poprzednia);
