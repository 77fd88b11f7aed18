#include "payroll/tworzenie_listy.h"

#include <optional>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/kalendarz.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "payroll/dane_wiersza.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"

using core::Currency;

namespace {

const std::string kBrakMinimalnej =
    "Baza  danych  (z tabelą stawek podatkowych lub kwot minimalnego wynagrodzenia)  jest  "
    "niedostępna!    Powtórz  operację  za  chwilę  ...";
const std::string kBrakStawek =
    "Baza  danych  (ze stawkami ubezpieczeniowymi)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";
const std::string kBrakListy =
    "Baza  danych  (z Listą Płac)  jest  niedostępna!    Powtórz  operację  za  chwilę  ...";
const std::string kBrakPracownikow =
    "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";

std::string dwieCyfry(int n) {
  return liczbaZZerami(n, 2);
}
std::string rokTekst(core::Date d) {
  return liczbaZZerami(d.year(), 4);
}

// Every row of an open data set, read once.
std::vector<Rekord> wszystkieWiersze(db::DataSet& t) {
  std::vector<Rekord> w;
  for (t.first(); !t.eof(); t.next()) w.push_back(Rekord::zBiezacego(t));
  return w;
}

// A table file beside the working payroll table, opened for a walk; null when missing.
std::unique_ptr<db::Table> tabelaRoku(const std::string& folder, const std::string& przedrostek,
                                      int rok) {
  const std::string nazwa = przedrostek + liczbaZZerami(rok, 4) + ".dbf";
  if (!core::fileExistsIgnoreCase(folder, nazwa)) return nullptr;
  auto t = std::make_unique<db::Table>();
  t->setFolder(folder);
  t->setTableName(nazwa);
  t->open();
  return t;
}

std::string opisOsoby(const Rekord& o) {
  return o.tekst("Nazwisko") + " " + o.tekst("PierwszeIm");
}

}  // namespace

void sumujListyWgKlucza(db::DataSet& lista, const std::string& rokWyplaty, const std::string& K,
                        std::map<int, SumyNarastajace>& sumy) {
  db::Field& nr = lista.fieldByName("NrPracowni");
  db::Field& rk = lista.fieldByName("LpRkWypla");
  db::Field& klucz = lista.fieldByName("LpNrIndeks");
  db::Field& typ = lista.fieldByName("LpTypListy");
  db::Field& brutto = lista.fieldByName("Lista012M4");
  db::Field& podstawa = lista.fieldByName("LpPodstawa");
  for (lista.first(); !lista.eof(); lista.next()) {
    if (core::trim(rk.asString()) != rokWyplaty) continue;
    if (core::trim(klucz.asString()) >= K) continue;
    SumyNarastajace& s = sumy[static_cast<int>(nr.asInteger())];
    s.G += brutto.asCurrency();
    const std::string t = core::trim(typ.asString());
    if (t == "LP" || t == "LD") s.B += podstawa.asCurrency();
  }
}

void sumujUmowyRoku(db::DataSet& umowy, const std::string& rokWyplaty,
                    std::map<int, SumyNarastajace>& sumy) {
  db::Field& nr = umowy.fieldByName("NrPracowni");
  db::Field& rk = umowy.fieldByName("LpRkWypla");
  db::Field& brutto = umowy.fieldByName("Lista012M4");
  for (umowy.first(); !umowy.eof(); umowy.next())
    if (core::trim(rk.asString()) == rokWyplaty)
      sumy[static_cast<int>(nr.asInteger())].G += brutto.asCurrency();
}

namespace {
void sumujRokiListyIUmow(const std::string& folder, const std::string& rokWyplaty,
                         const std::string& K, std::map<int, SumyNarastajace>& sumy) {
  const int rok = std::stoi(rokKlucza(K));
  for (int r : {rok - 1, rok}) {
    if (auto t = tabelaRoku(folder, "LpMc", r)) sumujListyWgKlucza(*t, rokWyplaty, K, sumy);
    if (auto t = tabelaRoku(folder, "UmMc", r)) sumujUmowyRoku(*t, rokWyplaty, sumy);
  }
}
}  // namespace

SumyNarastajace sumyNarastajace(const std::string& folder, int nrPracowni,
                                const std::string& rokWyplaty, const std::string& K) {
  std::map<int, SumyNarastajace> sumy;
  sumujRokiListyIUmow(folder, rokWyplaty, K, sumy);
  return sumy[nrPracowni];
}

void KalendarzPlanow::wczytaj(db::DataSet& robocze, core::Date od, core::Date do_) {
  std::vector<std::pair<std::string, db::Field*>> pola;
  for (int p = 0; p <= 9; ++p) {
    const std::string nazwa = polePlanuKalendarza(std::to_string(p));
    pola.emplace_back(nazwa, &robocze.fieldByName(nazwa));
  }
  db::Field& dzien = robocze.fieldByName("DzienWRoku");
  for (robocze.first(); !robocze.eof(); robocze.next()) {
    const core::Date d = dzien.asDate();
    if (d < od || d > do_) continue;
    for (auto& [nazwa, pole] : pola) dni_[d][nazwa] = pole->asCurrency();
  }
}

void KalendarzPlanow::dodajDzien(core::Date dzien, const std::string& pole, Currency godziny) {
  dni_[dzien][pole] = godziny;
}

int KalendarzPlanow::dni(const std::string& plan, core::Date od, core::Date do_) const {
  if (!dni_.count(od)) return 0;
  const std::string pole = polePlanuKalendarza(plan);
  int n = 0;
  for (auto it = dni_.find(od); it != dni_.end() && it->first <= do_; ++it) {
    auto g = it->second.find(pole);
    if (g != it->second.end() && g->second > Currency{}) ++n;
  }
  return n;
}

Currency KalendarzPlanow::godziny(const std::string& plan, core::Date od, core::Date do_) const {
  if (!dni_.count(od)) return {};
  const std::string pole = polePlanuKalendarza(plan);
  Currency suma;
  for (auto it = dni_.find(od); it != dni_.end() && it->first <= do_; ++it) {
    auto g = it->second.find(pole);
    if (g != it->second.end()) suma += g->second;
  }
  return suma;
}

void dniIGodzinyKarty(const std::vector<Rekord>& karty, core::Date od, core::Date do_, int& dni,
                      Currency& godziny) {
  dni = 0;
  godziny = {};
  for (const Rekord& k : karty)
    for (int d = od.day(); d <= do_.day(); ++d) {
      const Currency plan = k.kw("Plann_" + dwieCyfry(d));
      godziny += plan;
      if (plan > Currency{}) ++dni;
    }
}

double wymiarEtatu(const Rekord& osoba) {
  try {
    size_t koniec1 = 0, koniec2 = 0;
    const std::string c1 = osoba.tekst("WymPracyC1"), c2 = osoba.tekst("WymPracyC2");
    const int licznik = std::stoi(c1, &koniec1), mianownik = std::stoi(c2, &koniec2);
    if (koniec1 != c1.size() || koniec2 != c2.size() || mianownik == 0) return 1;
    return static_cast<double>(licznik) / mianownik;
  } catch (const std::exception&) {
    return 1;
  }
}

Currency placaZaCzescMiesiaca(Currency placa, int dniOkresu, int dniMiesiaca) {
  if (dniMiesiaca == 0) return placa;
  return zaokraglijDoGroszy(placa.toDouble() * dniOkresu / dniMiesiaca);
}

std::string kluczListy(core::Date D2) {
  return rokTekst(D2) + dwieCyfry(D2.month()) + "000";
}

WynikTworzenia UtworzNowaListePlac(TBazyLista& bl, TBazyKsiega& bk, const ParametryListy& p,
                                   const std::function<void(int, int)>& postep) {
  WynikTworzenia wynik;
  auto przerwij = [&wynik](const std::string& komunikat) {
    wynik.komunikaty.push_back(komunikat);
    wynik.przerwane = true;
    return wynik;
  };
  // 1. The base calendar of the month.
  KalendarzPlanow kalendarz;
  try {
    OtwartaTabela robocze(bl.bRobocze);
    kalendarz.wczytaj(*robocze, p.D1, p.D2);
  } catch (const std::exception&) {
    return przerwij("Błąd w dostępie do kalendarza dni roboczych.  Sprawdź ...");
  }
  if (kalendarz.dni("0", p.D1, p.D2) == 0)
    return przerwij("Kalendarz dni roboczych dla  " + rokTekst(p.D1) +
                    " roku jest niezdefiniowany. Sprawdź ...");
  const std::string K = kluczListy(p.D2);
  const std::string rokWyplaty = rokTekst(p.W);

  // 3.-5. The rates, scale and minimum wage in force at the payout date.
  Currency minimalna;
  Rekord skala, stawki, dawca;
  try {
    OtwartaTabela m(bl.bMinimalna);
    const std::vector<Rekord> kwoty = wszystkieWiersze(*m);
    if (const Rekord* r = wierszWaznyNaDzien(kwoty, p.W)) minimalna = r->kw("KMinimalna");
    OtwartaTabela d(bk.bDochodowy);
    bool jest = false;
    for (d->first(); !d->eof(); d->next())
      if (core::trim(d->fieldByName("ROK").asString()) == rokWyplaty) {
        skala = Rekord::zBiezacego(*d);
        jest = true;
        break;
      }
    if (!jest) return przerwij("Brak tabeli z podatkiem dochodowym dla  " + rokWyplaty + "  roku!");
  } catch (const std::exception&) {
    return przerwij(kBrakMinimalnej);
  }
  try {
    OtwartaTabela u(bk.bUbSkladki);
    const std::vector<Rekord> wiersze = wszystkieWiersze(*u);
    if (const Rekord* r = wierszWaznyNaDzien(wiersze, p.W)) stawki = *r;
  } catch (const std::exception&) {
    return przerwij(kBrakStawek);
  }
  try {
    OtwartaTabela d(bl.bDawca);
    d->first();
    if (!d->eof()) dawca = Rekord::zBiezacego(*d);
  } catch (const std::exception&) {
    return przerwij(kBrakListy);
  }

  // The month's leave, sickness, time cards and last year's PIT-40, read once for everyone.
  std::map<int, std::vector<Rekord>> urlopy, zasilki, karty, pity;
  std::map<int, std::vector<int>> zasilkiRekordy;
  const std::string rokK = rokKlucza(K), mcK = miesiacKlucza(K);
  auto wczytajMiesiac = [&](db::Table& t, std::map<int, std::vector<Rekord>>& doMapy,
                            std::map<int, std::vector<int>>* numery, const char* opis) {
    try {
      OtwartaTabela o(t);
      db::Field& rok = o->fieldByName("LpRok");
      db::Field& mc = o->fieldByName("LpMiesiac");
      for (o->first(); !o->eof(); o->next()) {
        if (core::trim(rok.asString()) != rokK || core::trim(mc.asString()) != mcK) continue;
        Rekord r = Rekord::zBiezacego(*o);
        const int nr = static_cast<int>(r.liczba("NrPracowni"));
        doMapy[nr].push_back(std::move(r));
        if (numery) (*numery)[nr].push_back(o->recNo());
      }
    } catch (const std::exception&) {
      wynik.komunikaty.push_back(std::string("Błąd w trakcie pobierania informacji z  \"") + opis +
                                 "\".");
    }
  };
  if (bl.bUrlopy.exists()) wczytajMiesiac(bl.bUrlopy, urlopy, nullptr, "Kartoteki urlopów");
  if (bl.bZasilki.exists())
    wczytajMiesiac(bl.bZasilki, zasilki, &zasilkiRekordy, "Kartoteki zasiłków");
  if (bl.bCzasPracy.exists()) {
    try {
      OtwartaTabela o(bl.bCzasPracy);
      db::Field& rok = o->fieldByName("LpRok");
      db::Field& mc = o->fieldByName("LpMiesiac");
      for (o->first(); !o->eof(); o->next())
        if (core::trim(rok.asString()) == rokK && core::trim(mc.asString()) == mcK) {
          Rekord r = Rekord::zBiezacego(*o);
          karty[static_cast<int>(r.liczba("NrPracowni"))].push_back(std::move(r));
        }
    } catch (const std::exception&) {
      wynik.komunikaty.push_back("Błąd otwarcia:  " + bl.bCzasPracy.tableName() +
                                 "  Powtórz za chwilę  ...");
    }
  }
  if (dwieCyfry(p.W.month()) == "03" && bl.bDekPit11.exists()) {
    try {
      OtwartaTabela o(bl.bDekPit11);
      for (o->first(); !o->eof(); o->next())
        if (core::trim(o->fieldByName("SymbolDruk").asString()) == "PIT-40") {
          Rekord r = Rekord::zBiezacego(*o);
          pity[static_cast<int>(r.liczba("NrPracowni"))].push_back(std::move(r));
        }
    } catch (const std::exception&) {
      wynik.komunikaty.push_back("Błąd w trakcie pobierania informacji z  \"PIT-40\".");
    }
  }

  // 6. The payroll table and the persons.
  std::optional<OtwartaTabela> lista;
  try {
    lista.emplace(bl.bListaPlac);
  } catch (const std::exception&) {
    return przerwij(kBrakListy);
  }
  std::vector<Rekord> osoby;
  try {
    OtwartaTabela b(bl.bBiorca);
    osoby = wszystkieWiersze(*b);
  } catch (const std::exception&) {
    return przerwij(kBrakPracownikow);
  }

  // 8. Year-to-date sums and the persons already on the month's list, in one pass per table.
  std::map<int, SumyNarastajace> sumy;
  std::set<int> naLiscie;
  try {
    const std::string folder = dodajUkosnik(bl.bListaPlac.folder());
    const int rok = std::stoi(rokK);
    db::Field& nr = (*lista)->fieldByName("NrPracowni");
    db::Field& klucz = (*lista)->fieldByName("LpNrIndeks");
    for ((*lista)->first(); !(*lista)->eof(); (*lista)->next())
      if (core::trim(klucz.asString()) == K) naLiscie.insert(static_cast<int>(nr.asInteger()));
    sumujListyWgKlucza(**lista, rokWyplaty, K, sumy);
    if (auto t = tabelaRoku(folder, "LpMc", rok - 1)) sumujListyWgKlucza(*t, rokWyplaty, K, sumy);
    for (int r : {rok - 1, rok})
      if (auto t = tabelaRoku(folder, "UmMc", r)) sumujUmowyRoku(*t, rokWyplaty, sumy);
  } catch (const std::exception&) {
    return przerwij(kBrakListy);
  }

  const bool pelnaKarta = dawca.tekst("PARAMETR_6") == "P";
  const std::vector<Rekord> bezWpisow;
  auto wpisy = [&bezWpisow](const std::map<int, std::vector<Rekord>>& m,
                            int nr) -> const std::vector<Rekord>& {
    auto it = m.find(nr);
    return it == m.end() ? bezWpisow : it->second;
  };
  std::optional<OtwartaTabela> zasilkiZapis;
  const int ile = static_cast<int>(osoby.size());
  int licznik = 0;
  for (const Rekord& osoba : osoby) {
    if (postep) postep(++licznik, ile);
    const int nr = static_cast<int>(osoba.liczba("NrPracowni"));
    if (p.S.size() == 3) {
      if (osoba.tekst("WidocznyLP") != "X" || osoba.tekst("KomorkaOrg") != p.S) continue;
    } else if (p.S.size() == 6) {
      if (nr != std::atoi(p.S.c_str())) continue;
    } else if (osoba.tekst("WidocznyLP") != "X") {
      continue;
    }
    if (osoba.data("Przyjecie") > p.D2) continue;
    if (naLiscie.count(nr)) continue;
    const SumyNarastajace s = sumy.count(nr) ? sumy.at(nr) : SumyNarastajace{};
    try {
      Rekord w;
      w.ustawTekst("LpTypListy", "LP");
      w.ustawTekst("LpNrIndeks", K);
      w.ustawTekst("LpRok", rokK);
      w.ustawTekst("LpMiesiac", mcK);
      w.ustawDate("Od_KiedyLP", p.D1);
      w.ustawDate("Do_KiedyLP", p.D2);
      w.ustawTekst("LpNrSystem", "000");
      w.ustawTekst("LpRkWypla", rokWyplaty);
      w.ustawTekst("LpMcWypla", dwieCyfry(p.W.month()));
      w.ustawDate("DataWypla", p.W);
      w.ustawTekst("LpNrReczny", "");
      w.ustaw("NrPracowni", Currency::fromUnits(nr));
      w.ustawTekst("Nazwisko", osoba.tekst("Nazwisko"));
      w.ustawTekst("BiorcPESEL", osoba.tekst("BiorcPESEL"));
      std::string imie = osoba.tekst("PierwszeIm");
      if (dawca.tekst("Parametr_0") != "N")
        imie += " (" + osoba.tekst("WymPracyC1") + "/" + osoba.tekst("WymPracyC2") + ")";
      w.ustawTekst("PierwszeIm", core::left(imie, 22));
      w.ustaw("LpKwBrutto", R2(s.G));
      w.ustaw("LpKwDochod", R2(s.B));

      // 9. Days and hours of the month.
      const bool zKarty = osoba.tekst("CZAS_PRACY") == "T" && pelnaKarta;
      const std::string plan = osoba.tekst("Kalendarz");
      const double F = wymiarEtatu(osoba);
      auto godzinyPlanu = [&](core::Date od, core::Date do_) {
        return zaokraglijDoGroszy(kalendarz.godziny(plan, od, do_).toDouble() * F);
      };
      int dniMiesiaca = kalendarz.dni(plan, p.D1, p.D2);
      Currency godziny = godzinyPlanu(p.D1, p.D2);
      if (zKarty) {
        if (wpisy(karty, nr).empty())
          wynik.komunikaty.push_back("Brak indywidualnej KARTY CZASU PRACY dla pracownika Nr " +
                                     std::to_string(nr) + ". Sprawdź ...");
        else
          dniIGodzinyKarty(wpisy(karty, nr), p.D1, p.D2, dniMiesiaca, godziny);
      }
      w.ustaw("DniRobocze", Currency::fromUnits(dniMiesiaca));
      w.ustaw("GodRobocze", godziny);
      const Currency L = godziny;

      // 10. Fixed components, card amounts, period of employment.
      pobierzInformacjeZKatotekiPracownika(w, osoba, dawca, wpisy(karty, nr), godziny);

      // 11. Part of the month.
      const core::Date od = w.data("Od_KiedyLP"), do_ = w.data("Do_KiedyLP");
      if (!od.isEmpty() && !do_.isEmpty()) {
        if (od != p.D1 || do_ != p.D2) {
          int d = kalendarz.dni(plan, od, do_);
          Currency g = godzinyPlanu(od, do_);
          if (zKarty && !wpisy(karty, nr).empty())
            dniIGodzinyKarty(wpisy(karty, nr), od, do_, d, g);
          w.ustaw("GodRobocze", g);
          if (osoba.tekst("GODZINETAT") == "E" && d < dniMiesiaca) {
            w.ustaw("Lista001M4", placaZaCzescMiesiaca(w.kw("Lista001M4"), d, dniMiesiaca));
            w.ustaw("Lista001M0", w.kw("Lista001M4"));
          }
          w.ustaw("DniRobocze", Currency::fromUnits(d));
        }
      } else {
        w.ustaw("Lista001M4", Currency{});
      }

      // 12. Leave, sickness, the gross-up; 13. PIT-40 on March payouts.
      pobierzInformacjeZKatotekiUrlopow(w, osoba, dawca, wpisy(urlopy, nr), K, L);
      const std::vector<size_t> wziete =
          pobierzInformacjeZKatotekiZasilkow(w, osoba, dawca, wpisy(zasilki, nr), K);
      const DaneWyliczenia dane{osoba, dawca, stawki, skala, minimalna};
      ubruttowijDodatekNetto(w, dane, s.G, s.B);
      if (w.tekst("LpMcWypla") == "03") pobierzInformacjePIT40(w, wpisy(pity, nr), K);

      // 14. The computation, then the row and the payout stamp of its sickness entries as
      // one unit.
      for (std::string& k : WyliczListePlac(w, dane)) wynik.komunikaty.push_back(std::move(k));
      w.ustawDate("DatPodatek", p.T);
      db::UnitOfWork zapis(bl.bListaPlac.folder(), "lista płac: " + opisOsoby(osoba),
                           db::Durability::Bulk);
      zapis.enlist(**lista);
      if (!wziete.empty()) {
        if (!zasilkiZapis) zasilkiZapis.emplace(bl.bZasilki);
        zapis.enlist(**zasilkiZapis);
      }
      (*lista)->append();
      w.zapisz(**lista);
      (*lista)->post();
      for (size_t i : wziete) {
        db::Table& z = **zasilkiZapis;
        z.setRecNo(zasilkiRekordy[nr][i]);
        z.edit();
        z.fieldByName("LpRkWypla").setAsString(w.tekst("LpRkWypla"));
        z.fieldByName("LpMcWypla").setAsString(w.tekst("LpMcWypla"));
        z.fieldByName("DataWypla").setAsDate(p.W);
        z.post();
      }
      zapis.commit();
      ++wynik.utworzonych;
    } catch (const std::exception&) {
      // 15. The row is cancelled; creation goes on with the next person and names this one.
      if ((*lista)->state() != db::DataSetState::Browse) (*lista)->cancel();
      if (zasilkiZapis && (**zasilkiZapis).state() != db::DataSetState::Browse)
        (**zasilkiZapis).cancel();
      wynik.nieudane.push_back(opisOsoby(osoba));
    }
  }
  try {
    (*lista)->flush();
    if (zasilkiZapis) (**zasilkiZapis).flush();
  } catch (const std::exception&) {
    return przerwij(kBrakListy);
  }
  return wynik;
}
