#include "invoicing/ustawienia_faktur.h"

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

std::optional<BladUstawien> sprawdzUstawieniaFaktur(db::DataSet& k) {
  const auto tekst = [&](const char* pole) { return k.fieldByName(pole).asString(); };
  const std::string nb = tekst("NettoBruto");
  if (nb != "B" && nb != "N")
    return BladUstawien{"Wprowadź poprawnie sposób wystawia przez firmę Faktur Vat ...",
                        "NettoBruto"};
  const std::string dm = tekst("DzienCzyMc");
  if (dm != "D" && dm != "M")
    return BladUstawien{
        "Wprowadź poprawnie co ma być drukowane na fakturze: dzień, czy miesiąc sprzedaży ...",
        "DzienCzyMc"};
  const std::string n = tekst("Naglowek");
  if (n.size() != 1 || n[0] < '0' || n[0] > '9')
    return BladUstawien{"Wprowadź poprawnie cyfrę od 0 do 9 ...", "Naglowek"};
  const long long dz = k.fieldByName("DzieWaluty").asInteger();
  if (dz < 1 || dz > 100)
    return BladUstawien{"Wprowadź poprawnie dzielnik waluty np.: 1, 10 lub 100 ...", "DzieWaluty"};
  if (core::trim(tekst("Fak_Platno")).empty() || core::trim(tekst("Fak_Ksiega")).empty())
    return BladUstawien{
        "Wprowadź poprawnie sposób rejestrowania faktur w pozostałych modułach programu ...",
        "Fak_Platno"};
  return std::nullopt;
}

bool symbolUwagiPoprawny(db::DataSet& uwagi, const std::string& symbol) {
  const std::string s = core::trim(symbol);
  if (s.empty()) return false;
  for (uwagi.first(); !uwagi.eof(); uwagi.next())
    if (core::trim(uwagi.fieldByName("UwagiFakt0").asString()) == s) return false;
  return true;
}
