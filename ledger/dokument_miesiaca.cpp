/*
 * Translates the one-letter codes of a registered document into signs, column sides and open-item
 * sides, and picks the VAT rates for a month. The code functions depend only on their arguments,
 * and each has a default for unlisted letters. The rates are read afresh from the configuration
 * record on every call.
 */
#include "ledger/dokument_miesiaca.h"

#include "platform/core/text.h"

int znakNetto(char rejestrSZ) {
  switch (rejestrSZ) {
    case 'S':
    case 'D':
    case 'X':
      return 1;
    case 'N':
      return 0;
    default:
      return -1;
  }
}

int znakPodatku(char rejestrSZ) {
  switch (rejestrSZ) {
    case 'S':
    case 'D':
    case 'X':
    case 'N':
      return 1;
    default:
      return -1;
  }
}

StronaDokumentu stronaDokumentu(char rejestrSZ) {
  switch (rejestrSZ) {
    case 'S':
    case 'D':
    case 'X':
    case 'A':
      return StronaDokumentu::Sprzedaz;
    case 'Z':
    case 'N':
    case 'P':
    case 'U':
    case 'T':
    case 'B':
      return StronaDokumentu::Zakup;
    default:
      return StronaDokumentu::Brak;
  }
}

bool wKsiedze(char rejestrKP) {
  return rejestrKP == 'K' || rejestrKP == 'N';
}

// Revenue decides only for letters without a fixed side; exactly zero gives 'Z'.
char stronaRozrachunku(char rejestrSZ, core::Currency przychody) {
  switch (rejestrSZ) {
    case 'S':
    case 'D':
    case 'X':
      return 'S';
    case 'Z':
    case 'N':
    case 'P':
    case 'U':
      return 'Z';
    default:
      return przychody > core::Currency() ? 'S' : 'Z';
  }
}

char znakPola(db::DataSet& dane, const char* pole) {
  const std::string tekst = dane.fieldByName(pole).asString();
  return tekst.empty() ? '_' : tekst[0];
}

// Whole months are compared: a start date of 15 March already gives all of March the second set.
bool drugiZestawStawek(core::Period okres, core::Date dataNowe) {
  return okres >= core::Period::monthOf(dataNowe);
}

StawkiVat stawkiOkresu(db::DataSet& bKonfig, core::Period okres) {
  static constexpr std::array<const char*, 8> kSloty = {"22", "7",  "12", "2",
                                                        "0K", "0E", "ZW", "BR"};
  const bool drugi = drugiZestawStawek(okres, bKonfig.fieldByName("DATANOWE_1").asDate());
  StawkiVat s;
  for (int i = 0; i < 8; ++i) {
    const std::string slot = kSloty[i];
    // Only the first four slots have a second set: slot 0 then reads STAWKA22_1 and SYMBOL22_1,
    // but still TAKNIE22. Slots from 4 on carry a symbol and a switch, no rate.
    const std::string przyrostek = (drugi && i < 4) ? "_1" : "";
    if (i < 4) s.stawki[i] = bKonfig.fieldByName("STAWKA" + slot + przyrostek).asFloat();
    s.symbole[i] = bKonfig.fieldByName("SYMBOL" + slot + przyrostek).asString();
    s.wlaczone[i] = bKonfig.fieldByName("TAKNIE" + slot).asBoolean();
  }
  return s;
}

std::string opisWylaczonejStawki(const std::string& symbol) {
  // A blank symbol still gives a readable sentence, "Stawka ta jest wyłączona".
  const std::string nazwa = core::trim(symbol).empty() ? "ta" : core::trim(symbol);
  return "Stawka " + nazwa +
         " jest wyłączona.  Włącza się ją w menu  \"Konfiguracja\" → \"Konfiguracja stawek "
         "podatku Vat\",  w kolumnie \"Tak / Nie\".";
}
