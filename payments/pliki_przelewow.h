#pragma once
// Bank transfer files for the outside banking programs: the record of each of the eight
// layouts, the code page of Polish letters the company account names, and the two writers
// (all prepared wage transfers into a new file; one counterparty order appended or in a new
// file). The layouts define no escape, so separators, quotes and control characters are
// removed from the values taken from the tables before they are written.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

// The company account as a row of BAZABANK.DBF gives it.
struct KontoFirmy {
  std::array<std::string, 4> dluznik;
  std::string nazwaBanku, konto0, konto1, konto2;
  std::string czyPrzelew, sciezka, format, polskie;
};
KontoFirmy kontoFirmy(db::DataSet& bBazaBank);

// One prepared wage transfer, a row of LPRZELEW.DBF.
struct PrzelewWynagrodzenia {
  std::string nazwisko, pierwszeIm, kodPoczty, miejscowosc, ulica, nrDomu, lokal;
  std::string konto0, konto1, konto2;
  core::Currency kwota;
  std::string nrReczny;
  long long nrPracownika = 0;
};
PrzelewWynagrodzenia przelewWynagrodzenia(db::DataSet& bLpPrzelew);

// One transfer order, a row of PRZ<rok>.
struct PolecenieDoPliku {
  std::string rejestrSZ;
  std::string nazwa1, nazwa2, kodPocz, adres1, adres2;
  std::string konto_2, konto_8, konto;
  std::array<std::string, 4> dluznik;
  std::string nazwaBanku, konto0, konto1, konto2;
  std::array<std::string, 4> zdarzenie;
  core::Currency zaplata0;
  core::Date wystawiono;
};
PolecenieDoPliku polecenieDoPliku(db::DataSet& bPrzelewy);

// The conversion mode of Polish letters: the first character of `PolskiePEl`, 5 when empty;
// -1 for a mode the account form does not offer (0, 2, 4, 5, 6).
int trybPolskichZnakow(const std::string& polskiePEl);
// The layout code, the first character of `Format_PEl` ('1'..'8'), or 0.
char kodFormatu(const std::string& formatPEl);
// Whether the account's transfers leave as a file: "P", a layout named and a path of at
// least 4 characters.
bool ustawieniaPlikuPoprawne(const KontoFirmy& konto);

// The bytes of one record (every line ended by CR LF), in Windows-1250 with the recoded
// values in the mode's code page. `oczyszczono` is set when a value lost a character that
// would have broken the layout.
std::string rekordWynagrodzenia(char format, const KontoFirmy& konto, const PrzelewWynagrodzenia& p,
                                core::Date dataRealizacji, int tryb, bool& oczyszczono);
// Layout 8 begins with this line.
std::string naglowekPliku(char format);
// Layouts 1 and 6 write the "110" record, layout 2 the VideoTEL line; others nothing ("").
std::string rekordPolecenia(char format, const KontoFirmy& konto, const PolecenieDoPliku& p,
                            int tryb, bool& oczyszczono);
// Layouts that have a record for wages, and for one order.
bool formatDlaWynagrodzen(char format);
bool formatDlaPolecenia(char format);

// The account's path (SCIEZKAPEL, a field of a company's table, which may name any file) is
// only proposed: the commands write the file the user confirms in the save dialog under this
// title, and nothing when it is cancelled.
inline const std::string kTytulPlikuPrzelewow = "Plik z przelewami elektronicznymi";
// Title of the questions of the transfer functions.
inline const std::string kTytulPytan = "System zarządzania \"TOLMAR\"";
// Messages of the writers.
inline const std::string kKoniecPrzygotowaniaPliku =
    "Przygotowanie pliku z przelewami elektronicznymi zostało zakończone !";
inline const std::string kBlednaSciezkaPliku =
    "Błędnie wprowadzona ścieżka do pliku na przelewy elektroniczne !  Sprawdź ...";
inline const std::string kSprawdzUstawieniaPrzelewow =
    "Sprawdź ustawienia do elektronicznego przekazywania przelewów w funkcji \"Tabela kont "
    "bankowych\" !";
inline const std::string kPlikIstnieje =
    "Na dysku istnieje plik z przelewami w postaci elektronicznej !";
inline const std::string kOczyszczonoWartosci =
    "Z nazw, adresów lub tytułów usunięto znaki, których format pliku nie dopuszcza "
    "(separatory, cudzysłowy, znaki sterujące).";

inline const std::string kBrakRachunkuOdbiorcy =
    "Polecenie przelewu nie ma rachunku odbiorcy: nie zostało zapisane do pliku.  Wprowadź "
    "rachunek ...";

// What the writer asks: does the existing file go (the wage writer: Yes replaces it, No
// keeps it), or, for one order, Yes append, No replace, Cancel stop.
using PytanieOPlik = std::function<int(const std::string& pytanie)>;

struct WynikZapisu {
  enum class Stan { Zapisano, Pozostawiono, BrakDanych, Zrezygnowano, BladUstawien, BladZapisu };
  Stan stan = Stan::BrakDanych;
  bool oczyszczono = false;
  std::string komunikat;  // what the command shows ("" nothing)
};

// All wage transfers into a new file `konto.sciezka`. The file is written aside and put in
// place only when complete, so a failure leaves the previous file (or none) behind; the
// closing message is given only after a complete write.
WynikZapisu zapiszPlikWynagrodzen(const KontoFirmy& konto,
                                  const std::vector<PrzelewWynagrodzenia>& przelewy,
                                  core::Date dataRealizacji, const PytanieOPlik& pytanie);
// One counterparty order ("P" only; others are left without a word) appended to the file
// or in a new one; written aside and renamed as well. An order without the recipient's
// account is not written (BrakDanych with kBrakRachunkuOdbiorcy).
WynikZapisu zapiszPolecenieDoPliku(const KontoFirmy& konto, const PolecenieDoPliku& polecenie,
                                   const PytanieOPlik& pytanie);

// The company account an order is paid from: the one whose account digits equal the digits
// of the order's payer account (`Konto2`); -1 when the order names none or none matches.
int kontoPolecenia(const std::vector<KontoFirmy>& konta, const std::string& konto2Polecenia);
