#pragma once
// What the issuing form decides before it hands the invoice to a printout: the mark, its
// letter, the report title and the names of the page pictures.
#include <string>

// Kinds in English: "INVOICE", "ADVANCE" (seven characters) or "PROFORMA" (eight) at the start.
bool rodzajAngielski(const std::string& typFaktury);
// "ORYGINAŁ" / "KOPIA", or "ORIGINAL" / "COPY" on the English kinds.
std::string znakOryginalu(const std::string& typFaktury, bool kopia);
// "O" for an original, "K" for a copy.
std::string literaZnaku(const std::string& znak);
// Number and description, each trimmed, without the characters no file name may hold.
std::string czystyNumer(const std::string& numer, const std::string& opisNumeru);
// The extension of a picture format setting: "0" ".bmp", "2" ".jpg", anything else ".wmf".
std::string rozszerzenieObrazu(const std::string& formatPlikuGraficznego);
// Path4 (trimmed, nothing added) + "Faktura" + page + "-" + clean number + "-" + letter, no
// extension.
std::string nazwaPlikuStrony(const std::string& path4, int strona, const std::string& czysty,
                             const std::string& litera);

// --- Texts of the printouts ---

#include "platform/core/currency.h"
#include "platform/core/date.h"

// The mark as the page prints it: a duplicate stored as "X" with its date ("X15-01-2026")
// reads "DUPLIKAT z dnia 15-01-2026"; every other mark prints as stored.
std::string tekstZnaku(const std::string& orygiKopia);
// A whole quantity as "2", any other with three decimals ("2,500").
std::string tekstIlosci(core::Currency ilosc);
// A discount of 5 per cent as "5%", of 2,5 as "2,5%", none as "".
std::string tekstRabatu(core::Currency procent);
// The date of sale as "MM-yyyy" when DzienCzyMc is "M", else the whole date.
std::string tekstDatySprzedazy(core::Date data, const std::string& dzienCzyMc);
// The bank line: name, three blanks, (when given) the SWIFT code and two blanks, Konto0,
// then two blanks before each group of four of Konto1 and Konto2 and the rest of Konto2.
std::string liniaBanku(const std::string& nazwa, const std::string* swift,
                       const std::string& konto0, const std::string& konto1,
                       const std::string& konto2);

// The wording before the invoice's gross amount and the amount printed after it. A negative
// amount (a correction lowering the invoice) is what the buyer gets back: it prints without
// its sign after "Kwota do zwrotu :" ("Kwota zwrócona :" where the wording says it was
// paid, "Total refund :" in English); any other amount keeps the invoice's own wording.
struct KwotaFaktury {
  std::string opis;
  core::Currency kwota;
  bool zwrot = false;
};
KwotaFaktury kwotaFaktury(const std::string& opisDoZaplaty, core::Currency brutto, bool angielski);
