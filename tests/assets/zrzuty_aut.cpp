/*
 * Opens the six car tables through the caller's ZrzutSrodkow and appends sample rows to five of
 * them, leaving each of the five on its first row. The rate table is the exception: it is created
 * from its description and gets no rows here. Trips and costs name the car WA12345, so its row and
 * theirs must keep the same number. ZrzutSrodkow closes the tables in its destructor and must
 * outlive their use.
 */
#include "zrzuty_aut.h"

#include "data/GBazyAut.h"
#include "data/katalog.h"

namespace {

// Each row needs at least as many values as there are field names, since w[i] is not checked.
// Values are set as text, so decimals have a comma.
void wypelnijAuta(db::Table& t, const std::vector<std::vector<std::string>>& wiersze,
              const std::vector<const char*>& pola) {
  for (const auto& w : wiersze) {
    t.append();
    for (std::size_t i = 0; i < pola.size(); ++i) t.fieldByName(pola[i]).setAsString(w[i]);
    t.post();
  }
  t.first();
}

}  // namespace

void przykladoweAuta(ZrzutSrodkow& z) {
  TBazyAuto& b = *BazyAuto;
  utworzTabele(b.bRyczalt, opisTabeli("RYCZALT"));
  z.otworz({&b.bRyczalt, &b.bPojazd, &b.bTrasa, &b.bCele, &b.bAutoPrzejazdy, &b.bAutoKoszty});
  wypelnijAuta(b.bPojazd,
           {{"WA12345", "Opel Astra 1.6", "1598", "Jan Kowalski", "ul. Ozimska 19, 45-001 Opole"},
            {"OP7'77", "Fiat 126p", "652", "Anna Nowak", "ul. Krakowska 5, 45-002 Opole"}},
           {"P_NUMER", "P_MARKA", "POJEMNOSC", "WLASCICIEL", "ADRESWLASC"});
  wypelnijAuta(b.bTrasa,
           {{"Opole - Warszawa - Opole", "640"},
            {"OPOLE - WARSZAWA", "320"},
            {"Opole - Wrocław", "98,5"},
            {"Dojazd do Warszawę (hurtownia)", "12"}},
           {"TRASA", "KILOMETRY"});
  wypelnijAuta(b.bCele, {{"Zakup towaru"}, {"Spotkanie z klientem"}, {"Paliwo"}, {"Naprawa"}},
           {"CeleWyjazd"});
  // The amounts are distance times rate, rounded: 98,5 * 0,8358 = 82,33 and 640 * 0,8358 = 534,91.
  wypelnijAuta(b.bAutoPrzejazdy,
           {{"WA12345", "03", "04-03-2024", "Zakup towaru", "Opole - Wrocław", "98,5", "0,8358",
             "82,33"},
            {"WA12345", "03", "12-03-2024", "Spotkanie z klientem", "Opole - Warszawa - Opole",
             "640", "0,8358", "534,91"}},
           {"AutoNumer", "McWyjazd", "DataWyjazd", "CeleWyjazd", "TRASA", "KILOMETRY", "StawkaRycz",
            "Wartosc"});
  wypelnijAuta(b.bAutoKoszty,
           {{"WA12345", "03", "05-03-2024", "Paliwo", "FV 123/2024", "100"},
            {"WA12345", "03", "20-03-2024", "Naprawa", "R 7/03", "23,45"}},
           {"AutoNumer", "McWyjazd", "DataWyjazd", "CeleWyjazd", "NrRachunek", "Wartosc"});
}
