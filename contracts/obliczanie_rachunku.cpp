#include "contracts/obliczanie_rachunku.h"

#include <algorithm>

#include "data/pomocnicze.h"
#include "kits/zaliczka_podatku.h"

namespace umowy {

using core::Currency;

Currency KwotyRachunku::operator[](const std::string& pole) const {
  const auto it = kwoty_.find(pole);
  return it == kwoty_.end() ? Currency() : it->second;
}

namespace {

bool jedenZ(const std::string& rodzaj, std::initializer_list<const char*> kody) {
  return std::any_of(kody.begin(), kody.end(), [&](const char* k) { return rodzaj == k; });
}
bool kosztyUZ(const std::string& r) {
  return jedenZ(r, {"UZ", "UD", "R1", "R2"});
}
bool kosztyUA(const std::string& r) {
  return jedenZ(r, {"UA", "R3"});
}
bool kosztyStale(const std::string& r) {
  return jedenZ(r, {"UM", "R4"});
}
bool jakPraca(const std::string& r) {
  return jedenZ(r, {"UN", "R5"});
}
bool ryczalt(const std::string& r) {
  return jedenZ(r, {"UB", "R6", "UC", "R7"});
}

Currency grosze(Currency kwota) {
  return zaokraglijDoGroszy(kwota);
}
// rate × base / 100, rounded to the grosz.
Currency procent(double stawka, Currency podstawa) {
  return zaokraglijDoGroszy(stawka * podstawa.toDouble() / 100.0);
}

// "Lista007M4" and the like.
std::string nazwa(const char* przedrostek, int n) {
  std::string liczba = std::to_string(n);
  return przedrostek + std::string(3 - liczba.size(), '0') + liczba + "M4";
}

std::string przytnijObliczanieRachunku(const std::string& t) {
  const auto a = t.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Whether a fund exemption period covers the date; a period ending before it starts is a fault
// the user is told of, and the fund stays charged.
bool zwolnienie(core::Date od, core::Date doKiedy, core::Date data, const char* komunikat,
                std::vector<std::string>& komunikaty) {
  if (od.isEmpty()) return false;
  if (doKiedy.isEmpty()) return od <= data;
  if (doKiedy < od) {
    komunikaty.push_back(komunikat);
    return false;
  }
  return od <= data && data <= doKiedy;
}

}  // namespace

const char* const kRyczaltDo200 =
    "Umowa zlecenia na kwotę nie wyższą niż 200 zł zawarta z osobą, która nie jest pracownikiem "
    "płatnika: podatek pobiera się w formie ryczałtu 18 % przychodu (art. 30 ust. 1 pkt 5a "
    "ustawy o podatku dochodowym od osób fizycznych), a rachunek został policzony według "
    "skali.\nWystaw go jako rachunek ryczałtowy ( 'B' lub 'C' ) ze stawką 18 %.";

core::Date dataRachunku(const Rachunek& r) {
  return r.dataWypla.isEmpty() ? r.dataRachun : r.dataWypla;
}

std::vector<std::string> obliczRachunek(Rachunek& r, const DaneDoRachunku& d) {
  std::vector<std::string> komunikaty;
  KwotyRachunku& k = r.kwoty;
  const std::string& rodzaj = r.rodzaj;
  const bool spolecz = r.czySpolecz == "T";
  const bool zdrowot = r.czyZdrowot == "T";
  const bool podatek = r.czyPodatek == "T";
  const Currency talony = k["Lista011M4"];
  // Vouchers outside social insurance enter the gross after the contributions; the health base
  // then holds them already, so they are added to the cost base, the tax base and the payout
  // by hand only when no health base is formed.
  const bool talonyPoza = !spolecz && r.czyZdrowot == "N";

  Currency brutto;
  for (int n = 1; n <= 10; ++n) brutto += k[nazwa("Lista", n)];
  brutto = grosze(brutto);
  if (spolecz) brutto += talony;
  k.ustaw("Lista012M4", brutto);

  const bool wlasne = d.biorca.inneSklZus == "X";
  const StawkiSkladek& s = wlasne ? d.biorca.wlasneStawki : d.skala;
  auto tytul = [&](const std::string& t) { return wlasne || t == "X"; };

  const Currency limit = d.rok.ogranicz30, uzyte = d.wykorzystanaPodstawa;
  Currency podstawaER;
  if (limit <= uzyte)
    podstawaER = Currency();
  else if (limit <= uzyte + brutto)
    podstawaER = grosze(limit - uzyte);
  else
    podstawaER = brutto;
  k.ustaw("PodSkEmRen", podstawaER);

  const bool em = tytul(d.biorca.emerytalne), re = tytul(d.biorca.rentowe);
  k.ustaw("Ubezp001M4", em ? procent(s.pracEmeryt, podstawaER) : Currency());
  k.ustaw("PlatEmeryt", em ? procent(s.platEmeryt, podstawaER) : Currency());
  k.ustaw("Ubezp002M4", re ? procent(s.pracRentow, podstawaER) : Currency());
  k.ustaw("PlatRentow", re ? procent(s.platRentow, podstawaER) : Currency());
  k.ustaw("Ubezp003M4", tytul(d.biorca.chorobowe) ? procent(s.pracChorob, brutto) : Currency());
  k.ustaw("PlatWypadk", tytul(d.biorca.wypadkowe) ? procent(s.platWypadk, brutto) : Currency());
  // The Labour Fund and FGŚP are due on the pension and disability base, so they stop with it
  // at the yearly cap.
  Currency fp = procent(s.platFunPra, podstawaER), fg = procent(s.platFunGSP, podstawaER);

  if (d.kwotaMinimalna > brutto + k["Rozne001M4"]) {
    const std::string f = przytnijObliczanieRachunku(d.biorca.czyFPracy);
    if (f.empty() || f == "N") fp = Currency();
  }
  const core::Date data = dataRachunku(r);
  if (data >= core::Date::fromYmd(2009, 7, 1)) {
    if (zwolnienie(d.biorca.fpOdKiedy, d.biorca.fpDoKiedy, data,
                   "FUNDUSZ PRACY. Data końca okresu musi być większa od daty początku okresu! "
                   "Sprawdź ...",
                   komunikaty))
      fp = Currency();
    if (zwolnienie(d.biorca.fgOdKiedy, d.biorca.fgDoKiedy, data,
                   "FGŚP. Data końca okresu musi być większa od daty początku okresu! Sprawdź ...",
                   komunikaty))
      fg = Currency();
  }
  k.ustaw("PlatFunPra", fp);
  k.ustaw("PlatFunGSP", fg);
  const Currency u1 = k["Ubezp001M4"], u2 = k["Ubezp002M4"], u3 = k["Ubezp003M4"];
  k.ustaw("UbezpZus51", grosze(u1 + u2 + u3 + k["PlatEmeryt"] + k["PlatRentow"] + k["PlatWypadk"]));
  k.ustaw("UbezpZus53", grosze(fp + fg));

  if (!spolecz) brutto += talony;
  k.ustaw("Lista012M4", brutto);

  const Currency zdrowotnaPodstawa =
      zdrowot ? grosze(brutto + k["Rozne001M4"] - u1 - u2 - u3) : Currency();
  k.ustaw("Rozne002M4", zdrowotnaPodstawa);
  Currency zdrowotna = procent(s.pracZdrZus, zdrowotnaPodstawa);
  Currency odliczana = procent(s.pracZdrowo, zdrowotnaPodstawa);
  k.ustaw("PracZdrZus", zdrowotna);

  Currency koszty = grosze(zdrowotnaPodstawa + k["Rozne005M4"]);
  if (talonyPoza) koszty += talony;
  if (kosztyUZ(rodzaj))
    koszty = procent(d.rok.umKosztyUZ, koszty);
  else if (kosztyUA(rodzaj)) {
    koszty = procent(d.rok.umKosztyUA, koszty);
    // The yearly limit of these costs, counting what earlier bills of the year gave.
    if (d.rok.limitKosztowAutorskich && koszty > Currency())
      koszty = std::min(koszty, std::max(Currency(), *d.rok.limitKosztowAutorskich -
                                                         d.wykorzystaneKosztyAutorskie));
  } else if (kosztyStale(rodzaj))
    koszty = d.rok.prKosztyNo;
  else if (jakPraca(rodzaj))
    koszty = d.biorca.kosztyPrzy == "X"   ? d.rok.prKosztyPo
             : d.biorca.kosztyPrzy == "_" ? d.rok.prKosztyNo
                                          : Currency();
  else if (ryczalt(rodzaj))
    koszty = Currency();
  if (d.biorca.kosztyPrzy == "0") koszty = Currency();
  const Currency przychod = brutto + k["Rozne001M4"] + k["Rozne005M4"] + k["Rozne006M4"];
  // The costs of a negative bill in percent of it are negative and are not capped, so that
  // they never turn into a taxed difference; fixed costs of a negative bill are none.
  if (koszty > przychod && koszty > Currency()) koszty = std::max(przychod, Currency());
  const bool bezPodatku = !podatek && (spolecz || zdrowot);
  if (bezPodatku) koszty = Currency();
  k.ustaw("LpKoszty", koszty);

  const Currency dochodyPodatkowe =
      zdrowotnaPodstawa + k["Rozne003M4"] + k["Rozne004M4"] + k["Rozne005M4"] + k["Rozne006M4"];
  Currency podstawa;
  if (ryczalt(rodzaj)) {
    podstawa = r.kwotaBruto;
    if (!spolecz) podstawa += talony;  // the bill's gross holds no vouchers
  } else {
    podstawa = grosze(dochodyPodatkowe - koszty);
    if (talonyPoza) podstawa += talony;
  }
  k.ustaw("LpPodstawa", podstawa);

  Currency ulga;
  if (jakPraca(rodzaj)) {
    if (d.biorca.ulgaTakNie == "X")
      ulga = d.rok.prUlga;
    else if (d.biorca.ulgaTakNie == "2")
      ulga = d.rok.prUlga * 2;
  }
  k.ustaw("LpUlga", ulga);

  // A negative base (a negative bill) returns the tax on it: no relief is taken off and the
  // tax is not raised to zero; the advance follows the rule the payroll rows use.
  const Currency podstawaZl = zaokraglijDoZlotych(podstawa);
  const bool zwrot = podstawaZl < Currency();
  const double stawka = ryczalt(rodzaj) ? r.stawkaRyczaltu : d.rok.umPodatek;
  Currency podatekKw = zaokraglijDoGroszy(stawka / 100.0 * podstawaZl.toDouble());
  if (!zwrot) {
    podatekKw -= ulga;
    if (podatekKw < Currency()) podatekKw = Currency();
  }

  Currency roznica = k["LpRoznica"], zaliczka;
  if (bezPodatku) {
    podatekKw = Currency();
    roznica = Currency();
  } else if (ryczalt(rodzaj)) {
    zaliczka = zaokraglijDoZlotych(podatekKw);
  } else {
    const ZdrowotnaIZaliczka z = zdrowotnaWGranicachPodatku(
        podatekKw, zdrowotna, odliczana, data >= core::Date::fromYmd(2006, 1, 1));
    zdrowotna = z.zdrowotna;
    odliczana = z.odliczana;
    roznica = z.roznica;
    zaliczka = z.zaliczka;
  }
  // A contract of mandate up to 200 zł with someone outside the staff is taxed flat by the act;
  // the user is told and the flat kind is proposed.
  if (jedenZ(rodzaj, {"UZ", "R1"}) && podatek && d.biorca.widocznyLP != "X" &&
      r.kwotaUmowy > Currency() && r.kwotaUmowy <= Currency::fromUnits(200))
    komunikaty.push_back(kRyczaltDo200);
  k.ustaw("LpPodatek", podatekKw);
  k.ustaw("LpRoznica", roznica);
  k.ustaw("Rozne008M4", zaliczka);
  k.ustaw("Rozne007M4", zdrowotna);
  k.ustaw("PracZdrowo", odliczana);

  Currency wyplata = grosze(dochodyPodatkowe);
  if (talonyPoza) wyplata += talony;
  wyplata = grosze(wyplata - zaliczka - zdrowotna + k["Rozne009M4"] + k["Rozne010M4"] +
                   k["Rozne011M4"] + k["Rozne012M4"]);
  for (int n = 1; n <= 4; ++n) {
    const Currency p = k[nazwa("Potro", n)];
    wyplata = grosze(d.platnik.potracenia[n - 1] == "T" ? wyplata + p : wyplata - p);
  }
  if (d.platnik.lista011M5 == "T") wyplata = grosze(wyplata - talony);
  k.ustaw("Wypla001M4", wyplata);
  k.ustaw("Wypla002M4", Currency());

  k.ustaw("Pracodawca",
          grosze(przychod + k["PlatEmeryt"] + k["PlatRentow"] + k["PlatWypadk"] + fp + fg));
  return komunikaty;
}

const std::vector<std::string>& polaZnakuRachunku() {
  static const std::vector<std::string> pola = [] {
    std::vector<std::string> p = {"LpKoszty", "LpUlga", "KwotaUmowy", "KwotaBruto"};
    for (int n = 1; n <= 12; ++n) p.push_back(nazwa("Lista", n));
    p.push_back("PodSkEmRen");
    for (int n = 1; n <= 3; ++n) p.push_back(nazwa("Ubezp", n));
    for (int n = 1; n <= 6; ++n) p.push_back(nazwa("Rozne", n));
    for (const char* n : {"LpPodstawa", "Rozne007M4", "LpPodatek"}) p.push_back(n);
    for (int n = 8; n <= 14; ++n) p.push_back(nazwa("Rozne", n));
    for (int n = 1; n <= 5; ++n) p.push_back(nazwa("Potro", n));
    for (const char* n : {"Wypla001M4", "Wypla002M4", "PracZdrowo", "PracZdrZus", "LpRoznica",
                          "PlatEmeryt", "PlatRentow", "PlatWypadk", "PlatFunPra", "PlatFunGSP",
                          "UbezpZus51", "UbezpZus53", "Pracodawca"})
      p.push_back(n);
    return p;
  }();
  return pola;
}

bool rachunekWczesniejszy(const WczesniejszyRachunek& r, int nrPracowni, core::Date data,
                          MiejsceRachunku miejsce) {
  if (r.nrPracowni != nrPracowni || r.data.isEmpty() || r.data.year() != data.year()) return false;
  return r.data < data || (r.data == data && r.miejsce < miejsce);
}

Currency wykorzystanaPodstawaRoku(const std::vector<WczesniejszyRachunek>& rachunki, int nrPracowni,
                                  core::Date data, MiejsceRachunku miejsce) {
  Currency suma;
  for (const WczesniejszyRachunek& r : rachunki)
    if (rachunekWczesniejszy(r, nrPracowni, data, miejsce)) suma += r.podSkEmRen;
  return suma;
}

Currency wykorzystaneKosztyAutorskieRoku(const std::vector<WczesniejszyRachunek>& rachunki,
                                         int nrPracowni, core::Date data, MiejsceRachunku miejsce) {
  Currency suma;
  for (const WczesniejszyRachunek& r : rachunki)
    if (kosztyUA(r.rodzaj) && rachunekWczesniejszy(r, nrPracowni, data, miejsce))
      suma += r.lpKoszty;
  return suma;
}

ZasilkiRachunku zasilkiDoRachunku(const std::string& okres, int nrPracowni, Currency kwotaUmowy,
                                  bool platnikWyplacaZasilki,
                                  const std::vector<WpisZasilku>& wpisy) {
  ZasilkiRachunku wynik;
  wynik.kwotaBruto = kwotaUmowy;
  const std::string rok = okres.substr(0, 4), miesiac = okres.size() >= 6 ? okres.substr(4, 2) : "";
  const Currency dzienna = zaokraglijDoGroszy(kwotaUmowy.toDouble() / 30.0);
  int dni = 0;
  for (std::size_t i = 0; i < wpisy.size(); ++i) {
    const WpisZasilku& w = wpisy[i];
    if (w.lpRok != rok || w.lpMiesiac != miesiac || w.nrPracowni != nrPracowni) continue;
    if (platnikWyplacaZasilki) wynik.rozne003M4 += w.kl4Wyplaty;
    dni += w.dniZasilek;
    wynik.kwotaBruto = kwotaUmowy - dzienna * dni;
    if (wynik.kwotaBruto < Currency()) wynik.kwotaBruto = Currency();
    wynik.wpisy.push_back(i);
  }
  return wynik;
}

}  // namespace umowy
