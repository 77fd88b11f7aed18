#include "contracts/umowy_kilkuletnie.h"

#include <cmath>

#include "contracts/dokumenty_umow.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/zU_eUmow.h"
#include "data/GBazyUmo.h"
#include "data/kwota_pola.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"

namespace umowy {

using core::Currency;

namespace {

Currency kwotaUmowyKilkuletnie(db::DataSet& t, const char* pole) {
  const db::Field* f = t.findField(pole);
  return f && !f->isNull() ? f->asCurrency() : Currency();
}

// Copies one field between rows of different tables, a text cut to the target's width.
void kopiujPole(db::DataSet& z, db::DataSet& c, const std::string& pole) {
  db::Field* zf = z.findField(pole);
  db::Field* cf = c.findField(pole);
  if (!zf || !cf) return;
  if (cf->type() == db::FieldType::Character)
    cf->setAsString(core::left(zf->asString(), cf->width()));
  else if (zf->isNull())
    cf->clear();
  else
    cf->setValue(zf->asValue());
}

bool wymienPole(const std::string& nazwa) {
  return core::upper(nazwa).rfind("UMLINIA", 0) == 0;
}

void anuluj(db::DataSet& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

// A bill whose gross cannot be found.
struct NieObliczono {};

std::string nazwaUmowy(db::DataSet& k) {
  const std::string nazwisko = tekstPrzycietyJesliJest(k, "NazwiskoIm");
  const std::string numer =
      tekstPrzycietyJesliJest(k, "UmNrUmowy") + tekstPrzycietyJesliJest(k, "UmNrUmOpis");
  return "\"" + nazwisko + "\"" + (numer.empty() || numer == "0" ? "" : " (nr " + numer + ")");
}

}  // namespace

std::string rodzajRachunkuKilkaLat(const std::string& rodzajUmowy) {
  static const std::pair<const char*, const char*> pary[] = {
      {"U1", "R1"}, {"D1", "R2"}, {"A1", "R3"}, {"M1", "R4"}, {"B1", "R6"}};
  for (const auto& [u, r] : pary)
    if (rodzajUmowy == u) return r;
  return "";
}

double dzielnikBrutto(const StawkiNetto& st) {
  const double s = st.s, t = st.t, zz = st.zz, zo = st.zo, k = st.k;
  return 100 - s - t + s * t / 100 - zz + zo + s * zz / 100 - s * zo / 100 + t * k / 100 -
         t * (s * k / 100) / 100;
}

namespace {

// N × 100 / D exactly, the divisor factored as (100 - s) / 100 × (100 - t - zz + zo + t × k / 100),
// the second factor in 10^-10 percent an integer; nothing when the divisor is not positive.
std::optional<DokladnaKwota> bruttoZDzielnika(Currency netto, const StawkiNetto& st) {
  const std::int64_t sto = 100 * core::Rate::kScale;
  const core::Rate s(st.s), t(st.t), zz(st.zz), zo(st.zo), k(st.k);
  const std::int64_t a = sto - s.raw();
  const std::int64_t czynnik =
      (sto - t.raw() - zz.raw() + zo.raw()) * 1'000'000 + t.raw() * k.raw();
  if (a == 0 || czynnik == 0 || (a < 0) != (czynnik < 0)) return std::nullopt;
  return kwotaRazy(netto, 100 * sto, a).scaled(core::Rate::kScale * 1'000'000, czynnik);
}

}  // namespace

StawkiNetto stawkiNetto(db::DataSet& ubskala, db::DataSet& poddoch, const std::string& rodzaj,
                        const std::string& czySpolecz, const std::string& czyZdrowot) {
  StawkiNetto st;
  if (czySpolecz != "N")
    for (const char* p :
         {"PracEmeryt", "PracRentow", "PracChorob", "PracWypadk", "PracFunPra", "PracFunGSP"})
      st.s += liczbaPolaJesliJest(ubskala, p);
  if (czyZdrowot != "N") {
    st.zz = liczbaPolaJesliJest(ubskala, "PracZdrZus");
    st.zo = liczbaPolaJesliJest(ubskala, "PracZdrowo");
  }
  st.k =
      liczbaPolaJesliJest(poddoch, rodzaj == "A1" || rodzaj == "R3" ? "UmKosztyUA" : "UmKosztyUZ");
  st.t = liczbaPolaJesliJest(poddoch, "UmPodatek");
  return st;
}

void umiescKwoteBrutto(Rachunek& r, Currency brutto) {
  for (const char* pole : {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"})
    r.kwoty.ustaw(pole, Currency());
  r.kwoty.ustaw(poleKwotyBrutto(r.czySpolecz == "T", r.czyZdrowot == "T", r.czyPodatek == "T"),
                brutto);
  r.kwotaBruto = brutto;
}

std::optional<Currency> bruttoDlaWyplaty(const Rachunek& wzor, const DaneDoRachunku& dane,
                                         Currency netto, const StawkiNetto& stawki,
                                         int limitKrokow) {
  const std::optional<DokladnaKwota> szacunek = bruttoZDzielnika(netto, stawki);
  if (!szacunek) return std::nullopt;
  const Currency cel = zaokraglijDoGroszy(netto);
  Currency brutto = zaokraglijDoGroszy(*szacunek);
  const Currency grosz = Currency::parse("0,01");
  int kierunek = 0;  // +1 up, -1 down, 0 not yet known
  // One bill computed again at each step: the computation writes only its results, which it
  // does not read back.
  Rachunek r = wzor;
  for (int krok = 0; krok <= limitKrokow; ++krok) {
    umiescKwoteBrutto(r, brutto);
    obliczRachunek(r, dane);
    const Currency wyplata = zaokraglijDoGroszy(r.kwoty["Wypla001M4"] + r.kwoty["Wypla002M4"]);
    if (wyplata == cel) return brutto;
    if (wyplata < cel) {
      if (kierunek < 0) return brutto;
      kierunek = 1;
      brutto += grosz;
    } else {
      if (kierunek > 0) return brutto;
      kierunek = -1;
      brutto -= grosz;
    }
  }
  return std::nullopt;
}

void wypelnijNowaUmoweKilkaLat(db::DataSet& w, const std::string& rodzaj, db::DataSet& biorca,
                               core::Date dataUmowy) {
  wypelnijNowaUmowe(w, rodzaj, biorca, dataUmowy);
  w.fieldByName("CzyAktywna").setAsString("T");
  w.fieldByName("ZnakPomoc").setAsString(" ");
}

bool kopiujTrescWzoru(db::DataSet& w, const std::string& rodzaj) {
  const RodzinaUmow* rodzina = rodzinaRodzaju(rodzaj);
  if (!rodzina) return false;
  const db::Table& wspolny = BazyUmowy->wzorUmowy(rodzina->wzorUmowy);
  // A component of its own, read-only: the copy can never write the template.
  db::Table wzor("bWzorKilkaLat");
  wzor.setFolder(wspolny.folder());
  wzor.setTableName(wspolny.tableName());
  wzor.setReadOnly(true);
  wzor.open();
  if (wzor.isEmpty()) return false;
  for (int i = 0; i < w.fieldCount(); ++i) {
    const std::string& nazwa = w.field(i).name();
    if (wymienPole(nazwa)) kopiujPole(wzor, w, nazwa);
  }
  return true;
}

void przelaczZnakKilkaLat(db::DataSet& k) {
  if (!k.active() || k.isEmpty()) return;
  try {
    k.edit();
    const bool aktywna = tekstPrzycietyJesliJest(k, "CzyAktywna") == "T";
    const bool znak = tekstPrzycietyJesliJest(k, "ZnakPomoc") == "#";
    k.fieldByName("ZnakPomoc").setAsString(aktywna && !znak ? "#" : " ");
    k.post();
  } catch (const db::Error&) {
    // Sound fallback: the mark shows in the grid, so a row left unmarked is seen.
    anuluj(k);
  }
}

void zaznaczAktywne(db::DataSet& k, bool zaznacz) {
  if (!k.active() || k.isEmpty()) return;
  k.disableControls();
  try {
    for (k.first(); !k.eof(); k.next()) {
      if (tekstPrzycietyJesliJest(k, "CzyAktywna") != "T") continue;
      try {
        k.edit();
        k.fieldByName("ZnakPomoc").setAsString(zaznacz ? "#" : " ");
        k.post();
      } catch (const db::Error&) {
        // Sound fallback: the mark shows in the grid, so a row left unmarked is seen.
        anuluj(k);
      }
    }
    k.first();
  } catch (...) {
    k.enableControls();
    throw;
  }
  k.enableControls();
}

void przeliczStawkeKilkaLat(db::DataSet& k, const std::string& pole) {
  db::Field& f = k.fieldByName(pole);
  f.setAsCurrency(f.isNull() ? Currency() : kwotaPolaWGroszach(f));
  const std::string nazwa = core::upper(pole);
  for (const char* para : {"LISTA001", "LISTA002"})
    if (nazwa == std::string(para) + "M7" || nazwa == std::string(para) + "M8")
      k.fieldByName(std::string(para) + "M4")
          .setAsCurrency(zaokraglijDoGroszy(core::ExactAmount::product(
              kwotaPolaJesliJest(k, (std::string(para) + "M7").c_str()),
              kwotaPolaJesliJest(k, (std::string(para) + "M8").c_str()))));
}

WynikPowtorzenia powtorzUmoweKilkaLat(db::Table& k, db::DataSet& biorca, db::Table* konfig) {
  WynikPowtorzenia wynik;
  if (!k.active() || k.isEmpty()) return wynik;
  const long long numer = najwiekszyNumerReczny(k) + 1;
  const std::string rodzaj = tekstPrzycietyJesliJest(k, "LpTypListy");
  // What the copy takes from the contract, read before the insert moves the cursor.
  std::vector<std::pair<std::string, db::Value>> zUmowy;
  static const char* const kopiowane[] = {"LpTypListy", "LpNrIndeks", "UmCzyUmowa", "DataUmowy",
                                          "DataRachun", "KodUmTresc", "TrescOpis1", "TrescOpis2",
                                          "TrescOpis3", "TrescOpis4", "Od_KiedyUM", "Do_KiedyUM",
                                          "CzySpolecz", "CzyZdrowot", "CzyPodatek", "CzyAktywna"};
  for (const char* p : kopiowane) zUmowy.emplace_back(p, k.fieldByName(p).asValue());
  for (int i = 0; i < k.fieldCount(); ++i)
    if (wymienPole(k.field(i).name())) zUmowy.emplace_back(k.field(i).name(), k.field(i).asValue());
  try {
    k.append();
    // The contractor's data as for a new contract; the contract's own then override the rest.
    wypelnijNowaUmowe(k, rodzaj, biorca, {});
    for (auto& [pole, wartosc] : zUmowy) k.fieldByName(pole).setValue(wartosc);
    k.fieldByName("UmNrUmowy").clear();
    k.fieldByName("UmNrUmOpis").setAsString("");
    k.fieldByName("ZnakPomoc").setAsString(" ");
    if (!konfig) {
      wynik.bladLicznika = true;
    } else {
      try {
        podniesLicznikUmow(*konfig, k, false);
      } catch (const db::Error&) {
        // Reported: the command says the counter could not be raised.
        wynik.bladLicznika = true;
      }
    }
    k.fieldByName("LpNrReczny").setAsString(std::to_string(numer));
    k.post();
    wynik.dodana = true;
  } catch (const db::Error&) {
    // Reported: the contract is not added, and the command says so.
    anuluj(k);
  }
  return wynik;
}

WynikRachunkow wystawRachunkiKilkaLat(db::Table& k, db::Table& u, TabeleRachunkow tab,
                                      core::Date dataRach, core::Date dataWyplaty,
                                      const std::string& folderFirmy) {
  WynikRachunkow wynik;
  if (!k.active() || k.isEmpty()) return wynik;
  long long numer = najwiekszyNumerReczny(u) + 1;
  // The year's bills are gathered once; each bill of the run joins them for the annual cap.
  const int rok = dataWyplaty.year();
  std::vector<WczesniejszyRachunek> wczesniejsze = rachunkiRokuDlaSerii(folderFirmy, rok, u);
  const std::size_t przedSeria = wczesniejsze.size();
  const core::Date poczatek = core::Date::fromYmd(dataRach.year(), dataRach.month(), 1);
  tab.biorca.setIndexName("");
  k.disableControls();
  u.disableControls();
  try {
    for (k.first(); !k.eof(); k.next()) {
      if (tekstPrzycietyJesliJest(k, "ZnakPomoc") != "#") continue;
      const long long nr = k.fieldByName("NrPracowni").asInteger();
      if (!tab.biorca.locate("NrPracowni", {db::Value(nr)})) {
        wynik.komunikaty.push_back("Brak zleceniobiorcy numer  \"" + std::to_string(nr) +
                                   "\"  w tabeli z pracownikami !");
        continue;
      }
      const std::string rodzaj = rodzajRachunkuKilkaLat(tekstPrzycietyJesliJest(k, "LpTypListy"));
      bool wystawiony = false;
      try {
        if (rodzaj.empty()) throw NieObliczono{};
        u.append();
        u.fieldByName("LpTypListy").setAsString(rodzaj);
        u.fieldByName("UmCzyUmowa").setAsString("K");
        for (const char* p :
             {"NrPracowni", "Nazwisko",   "PierwszeIm", "BiorcPESEL", "KomorkaOrg", "NazwiskoIm",
              "AdresMiesz", "KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4", "BIORKONTO3",
              "DataUmowy",  "UmNrUmowy",  "UmNrUmOpis", "KodUmTresc", "TrescOpis1", "TrescOpis2",
              "CzySpolecz", "CzyZdrowot", "CzyPodatek"})
          kopiujPole(k, u, p);
        u.fieldByName("DataRachun").setAsDate(dataRach);
        u.fieldByName("DataWypla").setAsDate(dataWyplaty);
        // The contract holds no rate of its own: a flat-rate bill ("B1" contract) takes the rate
        // the bill forms propose, so that its tax is withheld.
        u.fieldByName("Rozne012M9").setAsInteger(stawkaRyczaltuNowegoRachunku(rodzaj));
        ustawOkresRachunku(u);
        u.fieldByName("DatPodatek").setAsDate(terminDo20Dnia(dataWyplaty));
        u.fieldByName("Od_KiedyUM").setAsDate(poczatek);
        u.fieldByName("Do_KiedyUM").setAsDate(ostatniDzienMiesiaca(poczatek));

        DaneDoRachunku dane =
            daneZTabel(tab.poddoch, tab.ubskala, tab.minima, tab.biorca, tab.dawca);
        Rachunek r = rachunekZWiersza(u);
        // A bill to the payer's own employee is insured as his employment: its gross is found
        // with the contributions it will bear.
        if (jakZeStosunkuPracy(r.rodzaj) && pracownikPlatnikaUmowy(dane.biorca, czasUmowy(r))) {
          r.czySpolecz = r.czyZdrowot = "T";
          u.fieldByName("CzySpolecz").setAsString("T");
          u.fieldByName("CzyZdrowot").setAsString("T");
        }
        dane.wykorzystanaPodstawa = wykorzystanaPodstawaRoku(wczesniejsze, static_cast<int>(nr),
                                                             dataRachunku(r), kRachunekNowy);
        dane.wykorzystaneKosztyAutorskie = wykorzystaneKosztyAutorskieRoku(
            wczesniejsze, static_cast<int>(nr), dataRachunku(r), kRachunekNowy);
        Currency brutto = kwotaUmowyKilkuletnie(k, "KwotaUmowy");
        if (!(kwotaUmowyKilkuletnie(k, "Lista001M4") == Currency())) {
          const Currency netto =
              kwotaUmowyKilkuletnie(k, "Lista001M4") + kwotaUmowyKilkuletnie(k, "Lista002M4");
          const auto g = bruttoDlaWyplaty(
              r, dane, netto,
              stawkiNetto(tab.ubskala, tab.poddoch, rodzaj, r.czySpolecz, r.czyZdrowot));
          if (!g) throw NieObliczono{};
          brutto = *g;
        }
        brutto += kwotaUmowyKilkuletnie(k, "Lista004M4") + kwotaUmowyKilkuletnie(k, "Lista005M4");
        u.fieldByName("KwotaUmowy").setAsCurrency(brutto);
        u.fieldByName("KwotaBruto").setAsCurrency(brutto);
        rozdzielKwoteBrutto(u);
        przeliczRachunek(u, dane, wczesniejsze, kRachunekNowy);
        u.fieldByName("LpNrReczny").setAsString(std::to_string(numer));
        const core::Date data = dataRachunku(rachunekZWiersza(u));
        const Currency podstawa = u.fieldByName("PodSkEmRen").asCurrency();
        const Currency koszty = u.fieldByName("LpKoszty").asCurrency();
        u.post();
        ++numer;
        ++wynik.wystawione;
        wczesniejsze.push_back(
            {static_cast<int>(nr), data, podstawa, rodzaj, koszty, miejsceWiersza(u)});
        wystawiony = true;
      } catch (const db::Error&) {
        // Reported: the contract is named among those left without a bill.
        anuluj(u);
      } catch (const NieObliczono&) {
        // Reported: the contract is named among those left without a bill.
        anuluj(u);
      }
      if (!wystawiony) {
        wynik.pozostawione.push_back(nazwaUmowy(k));
        continue;
      }
      try {
        k.edit();
        k.fieldByName("ZnakPomoc").setAsString(" ");
        k.post();
      } catch (const db::Error&) {
        // Sound fallback: the mark shows in the grid, so a row left marked is seen.
        anuluj(k);
      }
    }
    // The bills of the run stand among the contractors' bills of the year: those whose limits
    // they changed are named.
    const std::string doPrzeliczenia = komunikatRachunkowDoPrzeliczenia(
        rachunkiDoPrzeliczeniaPoSerii(folderFirmy, rok, wczesniejsze, przedSeria, tab.poddoch,
                                      tab.ubskala, tab.minima, tab.biorca, tab.dawca,
                                      u.tableName()),
        rok);
    if (!doPrzeliczenia.empty()) wynik.komunikaty.push_back(doPrzeliczenia);
    k.first();
  } catch (...) {
    anuluj(u);
    k.enableControls();
    u.enableControls();
    throw;
  }
  k.enableControls();
  u.enableControls();
  return wynik;
}

std::string komunikatPozostawionych(const std::vector<std::string>& nazwy) {
  if (nazwy.empty()) return "";
  std::string t = "Nie udało się obliczyć lub zapisać rachunku do umów (pozostają zaznaczone) :";
  for (const std::string& n : nazwy) t += "\n" + n;
  return t;
}

}  // namespace umowy
