/*
 * Fills and copies the fields of transfer orders: for counterparties, taxes and ZUS, and for rows
 * taken over from przelewy.dbf. The fill functions change only the current row and leave posting
 * to the caller; powtorzPolecenie and dolaczPoleceniaPrzelewu post their rows themselves. An order
 * holds a payer block (DLUZNIK1-4, KONTO0-2), a recipient block (NAZWA1 to KONTO) and six
 * positions whose amounts add up to ZAPLATA0. Accounts are kept in three parts, check digits, sort
 * code and number, and rozbijKonto makes that split for appended rows.
 */
#include "payments/polecenia_przelewu.h"

#include <array>
#include <vector>

#include "app/numery.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

namespace {

std::string n(int i) {
  return std::to_string(i);
}

// Copies through the text form of the field, so it serves number fields too, as with NRKONTRAH in
// the append.
void przepisz(db::DataSet& do_, const char* poleDo, db::DataSet& z, const char* poleZ) {
  do_.fieldByName(poleDo).setAsString(z.fieldByName(poleZ).asString());
}
void ustaw(db::DataSet& t, const char* pole, const std::string& wartosc) {
  t.fieldByName(pole).setAsString(wartosc);
}

// The payer block of an order from a company account: name lines, bank, account and code.
void platnikZKonta(db::DataSet& p, db::DataSet& bank) {
  for (int i = 1; i <= 4; ++i)
    p.fieldByName("DLUZNIK" + n(i)).setAsString(bank.fieldByName("DLUZNIK" + n(i)).asString());
  przepisz(p, "NAZWABANKU", bank, "NAZWABANKU");
  przepisz(p, "KONTO0", bank, "KONTO0");
  przepisz(p, "KONTO1", bank, "KONTO1");
  przepisz(p, "KONTO2", bank, "KONTO2");
  przepisz(p, "TYP_DOWODU", bank, "TYP_DOWODU");
}

// The order matters: funduszZus takes entry fundusz - 1, and the 11th digit of each account number
// is the fund's own number (1, 2, 3), which funduszPolecenia reads back.
const std::array<FunduszZus, 3> kFundusze = {{
    {"Ubezpieczenia społeczne", "83", "0000261395100000"},
    {"Ubezpieczenie zdrowotne", "78", "0000261395200000"},
    {"Fundusz Pracy  i  FGŚP", "73", "0000261395300000"},
}};

// Guards the strToInt calls below: blanks around the digits are allowed, but an empty text, a sign
// or a decimal point gives false.
bool liczba(const std::string& s) {
  const std::string t = core::trim(s);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// ZAPLATA0 is overwritten, not added to, so this can be called again after any change of a
// position.
void obliczPoleceniePrzelewu(db::DataSet& p) {
  core::Currency suma;
  for (int i = 1; i <= 6; ++i) suma += p.fieldByName("ZAPLATA" + n(i)).asCurrency();
  p.fieldByName("ZAPLATA0").setAsCurrency(suma);
}

// Leaves ZAPLATA0 as it was; the caller resets or recalculates the total.
void wyczyscPozycjePrzelewu(db::DataSet& p, int i) {
  p.fieldByName("ZDARZENIE" + n(i)).setAsString("");
  p.fieldByName("NRFAKTURY" + n(i)).setAsString("");
  p.fieldByName("SYSTEM_NR" + n(i)).setAsInteger(0);
  p.fieldByName("ZAPLATA" + n(i)).setAsCurrency({});
}

// With naObceKonto the company pays and fills the payer block. Otherwise it receives the money:
// its name lines and account go to the recipient fields and NRKONTRAH becomes 0, so a counterparty
// is to be set after this call, not before.
void kontoFirmyDoPolecenia(db::DataSet& p, db::DataSet& bank, bool naObceKonto) {
  if (naObceKonto) {
    platnikZKonta(p, bank);
    return;
  }
  p.fieldByName("NRKONTRAH").setAsInteger(0);
  przepisz(p, "NAZWA1", bank, "DLUZNIK1");
  przepisz(p, "NAZWA2", bank, "DLUZNIK2");
  ustaw(p, "KODPOCZ", "");
  przepisz(p, "ADRES1", bank, "DLUZNIK3");
  przepisz(p, "ADRES2", bank, "DLUZNIK4");
  przepisz(p, "NAZWABANKU", bank, "NAZWABANKU");
  przepisz(p, "KONTO_2", bank, "KONTO0");
  przepisz(p, "KONTO_8", bank, "KONTO1");
  przepisz(p, "KONTO", bank, "KONTO2");
}

void kontrahentDoPolecenia(db::DataSet& p, db::DataSet& k, bool naObceKonto) {
  p.fieldByName("NRKONTRAH").setAsInteger(k.fieldByName("NRKONTRAH").asInteger());
  if (naObceKonto) {
    for (const char* f :
         {"NAZWA1", "NAZWA2", "KODPOCZ", "ADRES1", "ADRES2", "BANK", "KONTO_2", "KONTO_8", "KONTO"})
      przepisz(p, f, k, f);
    // The positions may describe settlements of the counterparty chosen before, so they are
    // emptied together with the total.
    for (int i = 1; i <= 6; ++i) wyczyscPozycjePrzelewu(p, i);
    p.fieldByName("ZAPLATA0").setAsCurrency({});
    return;
  }
  const std::string nazwa1 = k.fieldByName("NAZWA1").asString();
  // DLUZNIK1 takes the first 25 characters of the name, and characters 26 to 40 move to the head
  // of DLUZNIK2. A 30-character NAZWA1 thus leaves its last 5 characters in front of NAZWA2.
  ustaw(p, "DLUZNIK1", core::left(nazwa1, 25));
  ustaw(p, "DLUZNIK2", core::trim(core::copy(nazwa1, 26, 15)) + k.fieldByName("NAZWA2").asString());
  przepisz(p, "DLUZNIK3", k, "ADRES1");
  przepisz(p, "DLUZNIK4", k, "ADRES2");
  przepisz(p, "KONTO0", k, "KONTO_2");
  przepisz(p, "KONTO1", k, "KONTO_8");
  przepisz(p, "KONTO2", k, "KONTO");
}

// Register Z is used for orders the company pays and S for money it receives. A number of zero or
// less becomes 0: (true, 17) ends in NRKONTRAH=17, (true, -3) in NRKONTRAH=0.
std::string filtrRozrachunkowPolecenia(bool naObceKonto, long long nrKontrah) {
  return std::string(naObceKonto ? "REJESTR_SZ='Z' and NRKONTRAH="
                                 : "REJESTR_SZ='S' and NRKONTRAH=") +
         std::to_string(nrKontrah > 0 ? nrKontrah : 0);
}

// Position i must be 1 to 6, as the field names are built from it. The amount is the open balance
// seen from the paying side: for an outgoing order with KWOTA_MA 500 and KWOTA_WN 200 it is 300.
// The total is recalculated at once.
void rozrachunekDoPozycji(db::DataSet& p, db::DataSet& r, int i, bool naObceKonto) {
  const std::string nr = r.fieldByName("NR_FAKTURY").asString();
  p.fieldByName("ZDARZENIE" + n(i))
      .setAsString(nr + " z dn." + r.fieldByName("WYSTAWIONO").asDate().toString());
  p.fieldByName("SYSTEM_NR" + n(i)).setAsInteger(r.fieldByName("SYSTEM_NR").asInteger());
  p.fieldByName("NRFAKTURY" + n(i)).setAsString(nr);
  const core::Currency wn = r.fieldByName("KWOTA_WN").asCurrency();
  const core::Currency ma = r.fieldByName("KWOTA_MA").asCurrency();
  p.fieldByName("ZAPLATA" + n(i)).setAsCurrency(naObceKonto ? ma - wn : wn - ma);
  obliczPoleceniePrzelewu(p);
}

void kontoFirmyDoPodatku(db::DataSet& p, db::DataSet& bank) {
  platnikZKonta(p, bank);
  // Tax orders use position 1 for the payer's identifier and its type, not for an invoice.
  przepisz(p, "ZDARZENIE1", bank, "PODATKIIDE");
  przepisz(p, "NRFAKTURY1", bank, "PODATKITYP");
}

void urzadDoPodatku(db::DataSet& p, db::DataSet& u, bool dlaVat) {
  p.fieldByName("NRKONTRAH").setAsInteger(0);
  przepisz(p, "NAZWA1", u, "US_NAZWA0");
  ustaw(p, "NAZWA2", "");
  przepisz(p, "KODPOCZ", u, "US_KODPOCZ");
  ustaw(p, "ADRES1",
        u.fieldByName("US_ULICA").asString() + " " + u.fieldByName("US_NRDOMU").asString());
  przepisz(p, "ADRES2", u, "US_MIEJSCO");
  ustaw(p, "BANK", "");
  // The three account parts must come from the same set, VAT or the other tax, or the order would
  // carry a mixed account number.
  const char* k0 = dlaVat ? "USV_KONTO0" : "USD_KONTO0";
  const char* k1 = dlaVat ? "USV_KONTO1" : "USD_KONTO1";
  const char* k2 = dlaVat ? "USV_KONTO2" : "USD_KONTO2";
  przepisz(p, "KONTO_2", u, k0);
  przepisz(p, "KONTO_8", u, k1);
  przepisz(p, "KONTO", u, k2);
  ustaw(p, "NRFAKTURY5", dlaVat ? "VAT7" : "PIT");
}

void kontrahentDoPodatku(db::DataSet& p, db::DataSet& k) {
  p.fieldByName("NRKONTRAH").setAsInteger(k.fieldByName("NRKONTRAH").asInteger());
  for (const char* f :
       {"NAZWA1", "NAZWA2", "KODPOCZ", "ADRES1", "ADRES2", "BANK", "KONTO_2", "KONTO_8", "KONTO"})
    przepisz(p, f, k, f);
  p.fieldByName("ZAPLATA0").setAsCurrency({});
  // Position 1 is left alone because kontoFirmyDoPodatku fills it. NRFAKTURY5 is emptied to drop
  // the VAT7 or PIT mark that urzadDoPodatku sets.
  for (const char* f : {"ZDARZENIE2", "NRFAKTURY2", "NRFAKTURY3", "NRFAKTURY4", "NRFAKTURY5"})
    ustaw(p, f, "");
}

void kontoFirmyDoZus(db::DataSet& p, db::DataSet& bank) {
  platnikZKonta(p, bank);
  przepisz(p, "ZDARZENIE1", bank, "ZUSNIP");
  przepisz(p, "NRFAKTURY1", bank, "ZUSTYP");
  przepisz(p, "ZDARZENIE2", bank, "ZUSIDE");
}

// Accepts 1 to 3; for any other number at() throws std::out_of_range.
const FunduszZus& funduszZus(int fundusz) {
  return kFundusze.at(static_cast<std::size_t>(fundusz - 1));
}

// Recognises the fund by the 11th character of the account number: "0000261395200000" has 2 there,
// so the result is 2. The 0 for other accounts must not be passed to funduszZus.
int funduszPolecenia(const std::string& konto) {
  const std::string c = core::charAt(core::trim(konto), 11);
  if (c == "1" || c == "2" || c == "3") return c[0] - '0';
  return 0;
}

// Finds the owner's contribution in force before the 5th of the month. The rows must be in
// ascending order of DATAODDNIA, because the search walks back from the last one, and it leaves
// the cursor of u moved. With rows from 1 January and 5 March, March still takes the January row:
// a row starting on the 5th itself does not count.
core::Currency skladkaWlasciciela(db::DataSet& u, const std::string& rok,
                                  const std::string& miesiac, int fundusz,
                                  core::Period okresRoboczy) {
  auto dzienPiaty = [](const std::string& r, const std::string& m, core::Date& d) {
    if (!liczba(r) || !liczba(m)) return false;
    const int rr = static_cast<int>(core::strToInt(core::trim(r)));
    const int mm = static_cast<int>(core::strToInt(core::trim(m)));
    if (!core::Date::isValid(rr, mm, 5)) return false;
    d = core::Date::fromYmd(rr, mm, 5);
    return true;
  };
  core::Date dzien;
  // A year or month that is not a number, or a month such as 13, falls back to the working period;
  // if that is not a single month, the result is zero.
  if (!dzienPiaty(rok, miesiac, dzien)) {
    if (!okresRoboczy.isMonth()) return {};
    dzien = core::Date::fromYmd(okresRoboczy.year(), okresRoboczy.month(), 5);
  }
  // The first slot only makes the fund number usable as the index; the range check below keeps it
  // from being read.
  static const char* pola[] = {"", "SPOLECZNE", "ZDRDLAZUS", "FUNDUSZE"};
  if (fundusz < 1 || fundusz > 3 || u.isEmpty()) return {};
  u.last();
  while (u.fieldByName("DATAODDNIA").asDate() >= dzien) {
    u.prior();
    if (u.bof()) return {};  // the first row starts on or after the day: none in force
  }
  return u.fieldByName(pola[fundusz]).asCurrency();
}

void powtorzPolecenie(db::Table& t) {
  // The values are gathered first, since after append the fields belong to the new row. TYP_DOWODU
  // is not carried over.
  std::vector<std::pair<std::string, db::Value>> wartosci;
  for (int i = 0; i < t.fieldCount(); ++i) {
    db::Field& f = t.field(i);
    if (core::equalsIgnoreCase(f.name(), "TYP_DOWODU")) continue;
    wartosci.emplace_back(f.name(), f.asValue());
  }
  try {
    t.append();
    for (const auto& [nazwa, wartosc] : wartosci) t.fieldByName(nazwa).setValue(wartosc);
    t.post();
  } catch (...) {
    // Drops the half-filled row before the error goes on to the caller, so the table is not left
    // in the middle of an insert.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    throw;
  }
}

namespace {
// IBAN check of a Polish account: the digits after the check digits, "PL" as 2521 and the check
// digits, taken as one number, leave 1 when divided by 97.
bool cyfryKontrolneIbanZgodne(const std::string& cyfry26) {
  // The remainder is carried digit by digit, because the 30-digit number fits no integer type; the
  // running value never exceeds 969. The text must be exactly 26 digits, which both callers check
  // first.
  int reszta = 0;
  for (char c : cyfry26.substr(2) + "2521" + cyfry26.substr(0, 2))
    reszta = (reszta * 10 + (c - '0')) % 97;
  return reszta == 1;
}
}  // namespace

// Splits an account into its parts and leaves the outputs untouched when no split fits, so callers
// set them beforehand and test them afterwards.
void rozbijKonto(const std::string& tekst, std::string& kontrolne, std::string& rozliczeniowy,
                 std::string& numer) {
  const std::string k = kluczSortowania(tekst, true, false);
  auto sprawdzony = [](const std::string& osiem) {
    return osiem.size() == 8 && tylkoCyfry(osiem) == osiem && CheckKONTO(osiem);
  };
  // A full 26-digit account with sound IBAN check digits is split 2 + 8 + 16 even when its
  // first eight digits pass the sort-code check by chance.
  const bool pelnyRachunek = k.size() == 26 && tylkoCyfry(k) == k && sprawdzony(k.substr(2, 8)) &&
                             cyfryKontrolneIbanZgodne(k);
  // An account written without check digits: 24 digits give 8 + 16, and kontrolne keeps the
  // caller's value. In the next branch two check digits come first, so 26 digits give 2 + 8 + 16.
  if (!pelnyRachunek && k.size() >= 8 && sprawdzony(k.substr(0, 8))) {
    rozliczeniowy = k.substr(0, 8);
    numer = k.substr(8);
  } else if (k.size() >= 10 && sprawdzony(k.substr(2, 8))) {
    kontrolne = k.substr(0, 2);
    rozliczeniowy = k.substr(2, 8);
    numer = k.substr(10);
  }
}

namespace {

// The recipient account of a row of przelewy.dbf split into its three parts. An account in
// IBAN form ("PL61 1090 ...") has its country prefix taken off first; another country's prefix
// is refused by name, as is an account that is no NRB or does not split into sort code and
// number. Returns why the row cannot become an order ("" when it can).
std::string kontoOdbiorcy(db::DataSet& zrodlo, std::string& kontrolne, std::string& rozliczeniowy,
                          std::string& numer) {
  std::string konto = core::trim(zrodlo.fieldByName("KONTO").asString());
  auto litera = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (konto.size() >= 2 && litera(konto[0]) && litera(konto[1])) {
    const std::string prefiks = core::upper(konto.substr(0, 2));
    if (prefiks != "PL")
      return "rachunek odbiorcy ma prefiks kraju \"" + prefiks +
             "\" (przyjmowane są tylko rachunki krajowe NRB)";
    konto = konto.substr(2);
  }
  const std::string cyfry = tylkoCyfry(konto);
  // The length is tested first because the check-digit function cuts the text at fixed places.
  if (cyfry.size() != 26 || !cyfryKontrolneIbanZgodne(cyfry))
    return "rachunek odbiorcy nie jest poprawnym numerem rachunku bankowego (NRB)";
  // Blanks stand for "not found": if rozbijKonto sets nothing, the trimmed parts are empty and the
  // row is refused below.
  kontrolne = rozliczeniowy = numer = "  ";
  rozbijKonto(cyfry, kontrolne, rozliczeniowy, numer);
  if (core::trim(rozliczeniowy).empty() || core::trim(numer).empty())
    return "rachunek odbiorcy nie daje się podzielić na numer rozliczeniowy banku i numer "
           "rachunku";
  return {};
}

// Why a row of przelewy.dbf cannot become an order ("" when it can).
std::string bladWierszaPrzelewu(db::DataSet& zrodlo) {
  if (zrodlo.fieldByName("ZAPLATA0").asCurrency() <= core::Currency{})
    return "kwota przelewu nie jest większa od zera";
  // The parts are thrown away here; only the reason for refusal counts.
  std::string k2, k8, k;
  return kontoOdbiorcy(zrodlo, k2, k8, k);
}

}  // namespace

std::string dolaczPoleceniaPrzelewu(db::Table& bPrzelewy, db::Table& zrodlo,
                                    const std::function<void(int, int)>& postep) {
  const std::string bladZrodla =
      "Błąd otwarcia:  " + zrodlo.tableName() + "  Powtórz operację za chwilę  ...";
  // A row that cannot make a sound order stays in the source file, named in the message, so
  // that it can be mended there and appended again.
  std::string odrzucone;
  try {
    // The count is read once, before rows are removed, so the progress maximum stays the same
    // throughout.
    const int ile = zrodlo.recordCount();
    zrodlo.first();
    while (!zrodlo.eof()) {
      if (postep) postep(zrodlo.recNo(), ile);
      // The row is judged before insert, so a refused one never opens a record in the order table.
      if (const std::string blad = bladWierszaPrzelewu(zrodlo); !blad.empty()) {
        odrzucone += "\nwiersz " + std::to_string(zrodlo.recNo()) + " (" +
                     core::trim(zrodlo.fieldByName("NAZWA1").asString()) + "): " + blad;
        zrodlo.next();
        continue;
      }
      bPrzelewy.insert();
      try {
        auto z = [&](const char* pole) { return zrodlo.fieldByName(pole).asString(); };
        const std::string rodzaj = core::trim(z("REJESTR_SZ"));
        // A row without a register becomes an ordinary "P" order.
        ustaw(bPrzelewy, "REJESTR_SZ", rodzaj.empty() ? "P" : rodzaj);
        for (const char* f : {"NRDOKUMENT", "OPISNUMERU", "NRKONTRAH", "NAZWA1", "NAZWA2", "ADRES1",
                              "ADRES2", "KODPOCZ", "BANK"})
          przepisz(bPrzelewy, f, zrodlo, f);
        std::string k2, k8, k;
        // The returned reason can be ignored, as bladWierszaPrzelewu has already accepted this
        // same row.
        kontoOdbiorcy(zrodlo, k2, k8, k);
        ustaw(bPrzelewy, "KONTO_2", k2);
        ustaw(bPrzelewy, "KONTO_8", k8);
        ustaw(bPrzelewy, "KONTO", k);
        for (const char* f : {"DLUZNIK1", "DLUZNIK2", "DLUZNIK3", "DLUZNIK4", "NAZWABANKU"})
          przepisz(bPrzelewy, f, zrodlo, f);
        // The payer's account is joined and split anew. Unlike the recipient's, it does not decide
        // whether the row is accepted; parts that are not found stay empty.
        std::string p0, p1, p2;
        rozbijKonto(z("KONTO1") + z("KONTO2"), p0, p1, p2);
        ustaw(bPrzelewy, "KONTO0", p0);
        ustaw(bPrzelewy, "KONTO1", p1);
        ustaw(bPrzelewy, "KONTO2", p2);
        for (const char* f : {"WYSTAWIONO", "PLATNOSC"})
          bPrzelewy.fieldByName(f).setAsDate(zrodlo.fieldByName(f).asDate());
        // The total is copied as it stands, not summed from the six positions, so the order
        // carries the amount that was checked.
        bPrzelewy.fieldByName("ZAPLATA0")
            .setAsCurrency(zrodlo.fieldByName("ZAPLATA0").asCurrency());
        for (int i = 1; i <= 6; ++i) {
          bPrzelewy.fieldByName("SYSTEM_NR" + n(i))
              .setAsInteger(zrodlo.fieldByName("SYSTEM_NR" + n(i)).asInteger());
          bPrzelewy.fieldByName("NRFAKTURY" + n(i))
              .setAsString(zrodlo.fieldByName("NRFAKTURY" + n(i)).asString());
          bPrzelewy.fieldByName("ZAPLATA" + n(i))
              .setAsCurrency(zrodlo.fieldByName("ZAPLATA" + n(i)).asCurrency());
          bPrzelewy.fieldByName("ZDARZENIE" + n(i))
              .setAsString(zrodlo.fieldByName("ZDARZENIE" + n(i)).asString());
        }
        bPrzelewy.post();
      } catch (...) {
        if (bPrzelewy.state() != db::DataSetState::Browse) bPrzelewy.cancel();
        throw;
      }
      // Removal follows the post, so a failed write leaves the row in the source. There is no
      // next() here: the loop relies on remove() bringing up the following row.
      zrodlo.remove();
    }
  } catch (const db::Error& e) {
    // A failure ends the run at the current row, and its text is returned in place of the list of
    // refused rows. Rows moved earlier are already gone from the source, so a repeated run does
    // not append them twice.
    return ui::failureText(e, bladZrodla);
  } catch (const std::exception& e) {
    return ui::failureText(e, bladZrodla);
  }
  if (odrzucone.empty()) return {};
  return "Nie dołączono poleceń przelewu z pliku  " + zrodlo.tableName() +
         "  (pozostały w nim do poprawienia):" + odrzucone;
}
