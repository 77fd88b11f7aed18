#pragma once
// The month's ZUS settlement of the roads: the set gathered and written into a KEDU file as the
// settlement form does, and the blocks of a person's reports read back from it.
#include <string>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "porownanie.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/plik_kedu.h"
#include "zus/zestaw_rozliczeniowy.h"

namespace law::payroll::drogi {

// A PESEL of one born 1 January 1985 with a serial of the person's number and its check digit.
inline std::string pesel(int nr) {
  std::string s = "850101" + std::to_string(1000 + nr % 9000);
  const int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += (s[i] - '0') * wagi[i];
  return s + std::to_string((10 - suma % 10) % 10);
}

// The month's settlement set gathered and written into a KEDU file as the settlement form does.
inline std::string plikRozliczeniowy(int r, int m) {
  const core::Period okres = core::Period::month(r, m);
  const std::string lf = BazyLista->bListaPlac.folder(), uf = BazyUmowy->bUmowy.folder();
  auto l0 = tabelaRoku(lf, "LpMc", r - 1), l1 = tabelaRoku(lf, "LpMc", r);
  auto u0 = tabelaRoku(uf, "UmMc", r - 1), u1 = tabelaRoku(uf, "UmMc", r),
       u2 = tabelaRoku(uf, "UmMc", r);
  OtwartaTabela os(BazyLista->bBiorca), pod(BazyKsiega->bPodatnik), ubd(BazyKsiega->bUbDzialalnosc),
      ubs(BazyKsiega->bUbSkladki), zas(BazyLista->bZasilki), url(BazyLista->bUrlopy);
  zus::ZrodlaZestawu z;
  z.listyPlac = {l0.get(), l1.get()};
  z.rachunki = {u0.get(), u1.get()};
  z.umowyTrwajace = {u2.get()};
  z.osoby = &*os;
  z.podatnik = &*pod;
  z.ubdzial = &*ubd;
  z.ubskala = &*ubs;
  z.zasilki = &*zas;
  z.urlopy = &*url;
  std::vector<std::string> komunikaty;
  auto k = [&](const std::string& t) { komunikaty.push_back(t); };
  const zus::ZestawRozliczeniowy zestaw = zus::zbierzZestawRozliczeniowy(okres, z, k);
  const core::Date dzien = core::Date::fromYmd(r, m, 28);
  zus::NaglowekRozliczenia n{okres, "1", "1.80", {}, dzien};
  zus::PlikKedu kedu(dzien);
  zus::dopiszDokumentyRozliczeniowe(kedu, zestaw, n, nullptr, nullptr, k);
  return kedu.tresc();
}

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

// The amount of tag `p` of part `czesc` in the RCA's block III of the person with `pesel`; -1
// when the file has none.
inline Grosze kwotaRca(const std::string& xml, const std::string& pesel, const std::string& czesc,
                       const std::string& p) {
  return kwotaBloku(blokRaportu(xml, "ZUSRCA", pesel), czesc, p);
}

}  // namespace law::payroll::drogi
