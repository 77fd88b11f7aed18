#include "invoicing/wydruk_faktury.h"

#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

bool rodzajAngielski(const std::string& t) {
  const std::string siedem = core::left(t, 7);
  return siedem == "INVOICE" || siedem == "ADVANCE" || core::left(t, 8) == "PROFORMA";
}

std::string znakOryginalu(const std::string& typFaktury, bool kopia) {
  if (rodzajAngielski(typFaktury)) return kopia ? "COPY" : "ORIGINAL";
  return kopia ? "KOPIA" : "ORYGINAŁ";
}

std::string literaZnaku(const std::string& znak) {
  return znak == "KOPIA" || znak == "COPY" ? "K" : "O";
}

std::string czystyNumer(const std::string& numer, const std::string& opisNumeru) {
  return usunZnakiPliku(core::trim(numer) + core::trim(opisNumeru));
}

std::string rozszerzenieObrazu(const std::string& f) {
  if (f == "0") return ".bmp";
  if (f == "2") return ".jpg";
  return ".wmf";
}

std::string nazwaPlikuStrony(const std::string& path4, int strona, const std::string& czysty,
                             const std::string& litera) {
  return core::trim(path4) + "Faktura" + std::to_string(strona) + "-" + czysty + "-" + litera;
}

std::string tekstZnaku(const std::string& znak) {
  if (core::left(znak, 1) != "X" || core::length(core::trim(znak)) != 11) return znak;
  const std::string data = core::copy(znak, 2, 10);
  try {
    core::Date::parse(data);
  } catch (const core::DateError&) {
    // Sound fallback: a mark without a whole date prints as it is stored.
    return znak;
  }
  return "DUPLIKAT z dnia " + data;
}

std::string tekstIlosci(core::Currency ilosc) {
  return core::formatFloat(ilosc.raw() % core::Currency::kScale == 0 ? "0" : "0.000", ilosc);
}

std::string tekstRabatu(core::Currency procent) {
  return procent.isZero() ? std::string{} : core::formatFloat("#0.##", procent) + "%";
}

std::string tekstDatySprzedazy(core::Date data, const std::string& dzienCzyMc) {
  const std::string t = data.isEmpty() ? std::string{} : data.toString();
  return dzienCzyMc == "M" ? core::copy(t, 4, 7) : t;
}

std::string liniaBanku(const std::string& nazwa, const std::string* swift,
                       const std::string& konto0, const std::string& konto1,
                       const std::string& konto2) {
  // Three blanks after the name; with the SWIFT code, two more before Konto0.
  std::string t = nazwa + "   ";
  if (swift) t += *swift + "  ";
  t += konto0 + "  " + core::copy(konto1, 1, 4) + "  " + core::copy(konto1, 5, 4);
  for (int i = 0; i < 4; ++i) t += "  " + core::copy(konto2, 1 + i * 4, 4);
  return t + "  " + core::copy(konto2, 17, 24);
}

KwotaFaktury kwotaFaktury(const std::string& opisDoZaplaty, core::Currency brutto, bool angielski) {
  if (brutto >= core::Currency{})
    return {angielski ? "Total payment :" : opisDoZaplaty, brutto, false};
  if (angielski) return {"Total refund :", -brutto, true};
  const bool zaplacona = core::lower(opisDoZaplaty).find("zapłacon") != std::string::npos;
  return {zaplacona ? "Kwota zwrócona :" : "Kwota do zwrotu :", -brutto, true};
}
