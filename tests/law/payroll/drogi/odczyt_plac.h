#pragma once
// What the roads read back of the program's own files: a person's payroll rows of a year, and
// the month's settlement file of the ZUS with a person's amounts in its RCA.
#include <string>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/rekord.h"
#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"
#include "porownanie.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/plik_kedu.h"
#include "zus/zestaw_rozliczeniowy.h"

namespace law::payroll::drogi {

// The rows of person `nr` in the payroll table of `rok`, in the order they were written.
inline std::vector<Rekord> wierszeListy(const std::string& folder, int rok, int nr) {
  db::Table t;
  t.setFolder(folder);
  t.setTableName("LPMC" + std::to_string(rok) + ".dBF");
  t.open();
  std::vector<Rekord> w;
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("NrPracowni").asInteger() == nr) w.push_back(Rekord::zBiezacego(t));
  t.close();
  return w;
}

// A PESEL of a man born 1 January 1985 with a serial of the person's number and its check digit.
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

}  // namespace law::payroll::drogi
