#pragma once
// A person's blocks of the reports of the month's ZUS settlement file (odczyt_plac.h
// `plikRozliczeniowy`) read back by title: the RCA rows of each title of insurance and the RSA
// rows.
#include <string>

#include "odczyt_plac.h"
#include "platform/core/currency.h"
#include "porownanie.h"

namespace law::payroll::drogi {

// The title of insurance (four digits) of a report's block III.
inline std::string tytulBloku(const std::string& blok) {
  const auto b = blok.find("<B>");
  if (b == std::string::npos) return {};
  const auto k = blok.find("</p1>", b);
  const auto s = blok.rfind("<p1>", k);
  return blok.substr(s + 4, k - s - 4);
}

// The block III of the report `dokument` ("ZUSRCA", "ZUSRSA") of the person with `pesel`: his
// first, or the one under title `tytul`; empty when the file has none.
inline std::string blokRaportu(const std::string& xml, const std::string& dokument,
                               const std::string& pesel, const std::string& tytul = {}) {
  const auto d = xml.find("<" + dokument);
  if (d == std::string::npos) return {};
  const auto koniecDokumentu = xml.find("</" + dokument + ">", d);
  for (auto i = xml.find("<III ", d); i != std::string::npos && i < koniecDokumentu;
       i = xml.find("<III ", i + 1)) {
    const auto k = xml.find("</III>", i);
    const std::string blok = xml.substr(i, k - i);
    if (blok.find("<p4>" + pesel + "</p4>") == std::string::npos) continue;
    if (tytul.empty() || tytulBloku(blok) == tytul) return blok;
  }
  return {};
}

// The text of tag `p` of part `czesc` ("B", "C") of a block III, past the title of insurance
// of part B (p1 with parts of its own); empty when the part has none.
inline std::string tekstBloku(const std::string& blok, const std::string& czesc,
                              const std::string& p) {
  const auto b = blok.find("<" + czesc + ">");
  if (b == std::string::npos) return {};
  const auto bk = blok.find("</" + czesc + ">", b);
  std::string w = blok.substr(b, bk - b);
  if (czesc == "B")
    if (const auto t = w.find("</p1>", w.find("</p1>") + 1); t != std::string::npos)
      w = w.substr(t);
  const auto s = w.find("<" + p + ">");
  if (s == std::string::npos) return {};
  const auto e = w.find("</" + p + ">", s);
  return w.substr(s + p.size() + 2, e - s - p.size() - 2);
}

// An amount of a block III in grosze: 0 when the tag is left out, -1 when there is no block.
inline Grosze kwotaBloku(const std::string& blok, const std::string& czesc, const std::string& p) {
  if (blok.empty()) return -1;
  const std::string t = tekstBloku(blok, czesc, p);
  return t.empty() ? 0 : core::Currency::parse(t).raw() / 100;
}

// The amount of tag `p` of part `czesc` ("B", "C") of the person's first RCA block III; -1 when
// the file has none.
inline Grosze kwotaRca(const std::string& xml, const std::string& pesel, const std::string& czesc,
                       const std::string& p) {
  return kwotaBloku(blokRaportu(xml, "ZUSRCA", pesel), czesc, p);
}

}  // namespace law::payroll::drogi
