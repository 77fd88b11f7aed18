/*
 * Sums one year's write-offs from the operation table into a grid of months and kinds, and
 * prepares the voucher that posts a month's cost. The rows are read once from first to last, which
 * leaves the cursor at the end, and the derived columns are filled only after that pass. Month
 * text is parsed into a number first; the voucher functions write that number back as two digits.
 */
#include "assets/informacja_srodkow.h"

#include "data/pomocnicze.h"
#include "platform/core/text.h"

InformacjaMiesieczna policzInformacjeMiesieczna(db::DataSet& amortyzacja, const std::string& rok,
                                                const std::function<void()>& postep) {
  InformacjaMiesieczna info;
  static const std::string kRodzaje = "SWNO";
  for (amortyzacja.first(); !amortyzacja.eof(); amortyzacja.next()) {
    if (postep) postep();
    if (amortyzacja.fieldByName("RokSro").asString() != rok) continue;
    const std::string status = amortyzacja.fieldByName("Status").asString();
    if (status != "A" && status != "S") continue;
    const std::string rodzaj = amortyzacja.fieldByName("Rodzaj_Sro").asString();
    // The position of the letter in "SWNO" is the column: "N" gives 2, which is kNiematerialne.
    // The length test keeps a longer text from being judged by its first character.
    const std::size_t kolumna = rodzaj.size() == 1 ? kRodzaje.find(rodzaj[0]) : std::string::npos;
    if (kolumna == std::string::npos) continue;
    const std::string m = amortyzacja.fieldByName("MiesiacSro").asString();
    // Both characters are tested before the arithmetic; "19" passes here and is dropped by the
    // range test below.
    if (m.size() != 2 || m[0] < '0' || m[0] > '1' || m[1] < '0' || m[1] > '9') continue;
    const int miesiac = (m[0] - '0') * 10 + (m[1] - '0');
    if (miesiac < 1 || miesiac > 12) continue;
    core::Currency& komorka = info.wartosci[miesiac - 1][kolumna];
    komorka = zaokraglijDoGroszy(komorka + amortyzacja.fieldByName("ZmUmorzen").asCurrency());
  }
  for (int m = 0; m < 12; ++m) {
    auto& w = info.wartosci[m];
    w[4] = zaokraglijDoGroszy(w[0] + w[1] + w[2] + w[3]);
    // January's total is its own amount and each later month builds on the one before, so the loop
    // must run upward.
    w[5] = m == 0 ? w[4] : zaokraglijDoGroszy(info.wartosci[m - 1][5] + w[4]);
  }
  return info;
}

std::optional<int> miesiacZPola(const std::string& tekst) {
  const std::string t = core::trim(tekst);
  // At most two characters keep the number below 100; "3" and "03" both give 3, while "00" fails
  // the range test.
  if (t.empty() || t.size() > 2) return std::nullopt;
  int m = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    m = m * 10 + (c - '0');
  }
  if (m < 1 || m > 12) return std::nullopt;
  return m;
}

std::string dwieCyfry(int miesiac) {
  return std::string(1, static_cast<char>('0' + miesiac / 10)) +
         static_cast<char>('0' + miesiac % 10);
}

std::string komunikatZlegoMiesiaca(const std::string& tekst) {
  return "Miesiąc \"" + core::trim(tekst) +
         "\" jest niepoprawny!   Wybierz miesiąc od 01 do 12 ...";
}

std::string numerDowoduAmortyzacji(int miesiac, const std::string& rok) {
  return dwieCyfry(miesiac) + "/" + rok + "/AMORTYZACJA";
}

core::Date dataDowoduAmortyzacji(core::Period okresRoboczy) {
  return okresRoboczy.lastDay();
}

DowodWewnetrzny dowodAmortyzacji(int miesiac, core::Period okresRoboczy,
                                 const std::array<std::string, 4>& n, core::Currency kwota) {
  DowodWewnetrzny d;
  d.numer = numerDowoduAmortyzacji(miesiac, okresRoboczy.yearText());
  // A number such as 03/2012/AMORTYZACJA has 19 characters, so a change of its form has to be
  // matched here.
  d.dlugoscPorownania = 19;
  d.miesiac = dwieCyfry(miesiac);
  d.miesiacRoboczy = okresRoboczy.monthText();
  d.ksiegowano = dataDowoduAmortyzacji(okresRoboczy);
  d.kontrahent = core::trim(n[0]) + " " + core::trim(n[1]);
  d.adres = core::trim(n[2]) + " " + core::trim(n[3]);
  d.zdarzenie = "Amortyzacja środków trwałych";
  d.kwota = kwota;
  d.zeraWInnychKwotach = true;
  d.komunikatInnyMiesiac = "Wybrany do transmisji miesiąc " + d.miesiac +
                           " nie jest zgodny z bieżącym miesiącem księgowania w programie! ";
  d.pytanie = "Czy wpisać dowód wewnętrzny do \"Podatkowej księgi przychodów\" ?";
  return d;
}
