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
  return rodzajRyczaltowy(r);
}

Currency grosze(Currency kwota) {
  return zaokraglijDoGroszy(kwota);
}
// rate × amount / 100, exact and rounded once to the grosz: the costs in percent of revenue.
Currency procent(core::Rate stawka, Currency kwota) {
  return stawka.of(kwota).round(core::kGrosz, core::Rounding::HalfAwayFromZero);
}
using core::skladka;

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
    "Umowa zlecenia lub o dzieło na kwotę nie wyższą niż 200 zł zawarta z osobą, która nie jest "
    "pracownikiem "
    "płatnika: podatek pobiera się w formie ryczałtu 18 % przychodu (art. 30 ust. 1 pkt 5a "
    "ustawy o podatku dochodowym od osób fizycznych), a rachunek został policzony według "
    "skali.\nWystaw go jako rachunek ryczałtowy ( 'B' lub 'C' ) ze stawką 18 %.";

const char* const kJakZeStosunkuPracy =
    "Rachunek do umowy z własnym pracownikiem płatnika: zleceniobiorca podlega ubezpieczeniom "
    "jak pracownik, a przychód z umowy wchodzi do jednej podstawy z jego wynagrodzeniem (art. 8 "
    "ust. 2a ustawy o systemie ubezpieczeń społecznych).\nRachunek został policzony ze "
    "składkami na ubezpieczenia społeczne i zdrowotne.";

const char* const kRyczaltPracownika =
    "Rachunek ryczałtowy do umowy z własnym pracownikiem płatnika: ryczałt 18 % dotyczy tylko "
    "osoby, która nie jest pracownikiem płatnika (art. 30 ust. 1 pkt 5a ustawy o podatku "
    "dochodowym od osób fizycznych).\nRachunek został policzony według skali, z kosztami i "
    "zaliczką jak rachunek do umowy o dzieło; wykazuje się go w PIT-4R i PIT-11, nie w PIT-8AR.";

const char* const kRyczaltPonad200 =
    "Rachunek ryczałtowy do umowy na kwotę wyższą niż 200 zł: ryczałt 18 % dotyczy tylko umowy "
    "na kwotę nie wyższą niż 200 zł (art. 30 ust. 1 pkt 5a ustawy o podatku dochodowym od osób "
    "fizycznych).\nRachunek został policzony według skali, z kosztami i zaliczką jak rachunek do "
    "umowy o dzieło; wykazuje się go w PIT-4R i PIT-11, nie w PIT-8AR.";

bool pracownikPlatnika(const Zleceniobiorca& b, core::Date dzien) {
  if (b.widocznyLP != "X" || b.przyjecie.isEmpty() || dzien.isEmpty()) return false;
  return b.przyjecie <= dzien && (b.zwolnienie.isEmpty() || !(b.zwolnienie < dzien));
}

bool pracownikPlatnikaUmowy(const Zleceniobiorca& b, const CzasUmowy& c) {
  if (!c.zawarcie.isEmpty() && pracownikPlatnika(b, c.zawarcie)) return true;
  if (!c.od.isEmpty() || !c.do_.isEmpty()) {
    // Employed on some day of the period: hired by its end, not dismissed before its start.
    const core::Date od = c.od.isEmpty() ? c.do_ : c.od, doDnia = c.do_.isEmpty() ? c.od : c.do_;
    return pracownikPlatnika(b, b.przyjecie < od ? od : b.przyjecie) && !(b.przyjecie > doDnia);
  }
  if (!c.rachunek.isEmpty()) return pracownikPlatnika(b, c.rachunek);
  return c.zawarcie.isEmpty() && pracownikPlatnika(b, c.wyplata);
}

CzasUmowy czasUmowy(const Rachunek& r) {
  return {r.dataUmowy, r.odKiedy, r.doKiedy, r.dataRachun, r.dataWypla};
}

bool jakZeStosunkuPracy(const std::string& rodzaj) {
  return !rodzaj.empty() && !jakPraca(rodzaj) &&
         jedenZ(rodzaj, {"UZ", "R1", "UD", "R2", "UA", "R3", "UM", "R4", "UB", "R6", "UC", "R7"});
}

bool rodzajRyczaltowy(const std::string& r) {
  return jedenZ(r, {"UB", "R6", "UC", "R7"});
}

int stawkaRyczaltuNowegoRachunku(const std::string& rodzaj) {
  return rodzajRyczaltowy(rodzaj) ? 18 : 0;
}

const char* poleKwotyBrutto(bool spolecz, bool zdrowot, bool podatek) {
  if (spolecz) return "Lista007M4";
  if (zdrowot) return "Rozne001M4";
  if (podatek) return "Rozne005M4";
  return "Rozne010M4";
}

core::Date dataRachunku(const Rachunek& r) {
  return r.dataWypla.isEmpty() ? r.dataRachun : r.dataWypla;
}

namespace {

// A bill to the payer's own employee: insured as his employment (its gross moved from the
// column of its old switches to the insured pay's), and a flat-rate kind taxed by the scale.
// Returns whether it is such a bill.
bool rachunekPracownika(Rachunek& r, const DaneDoRachunku& d,
                        std::vector<std::string>& komunikaty) {
  if (!jakZeStosunkuPracy(r.rodzaj) || !pracownikPlatnikaUmowy(d.biorca, czasUmowy(r)))
    return false;
  if (r.czySpolecz != "T" || r.czyZdrowot != "T") {
    KwotyRachunku& k = r.kwoty;
    const char* stare = poleKwotyBrutto(false, r.czyZdrowot == "T", r.czyPodatek == "T");
    k.ustaw("Lista007M4", k["Lista007M4"] + k[stare]);
    k.ustaw(stare, Currency());
    r.czySpolecz = r.czyZdrowot = "T";
    komunikaty.push_back(kJakZeStosunkuPracy);
  }
  if (ryczalt(r.rodzaj) && r.stawkaRyczaltu != 0) {
    r.stawkaRyczaltu = 0;
    komunikaty.push_back(kRyczaltPracownika);
  }
  return true;
}

// A flat-rate bill at the 18 % of art. 30 ust. 1 pkt 5a whose contract states more than the
// 200 zł that point is for (the bill's gross without a contract amount, a correction by its
// size): taxed by the scale instead, its rate 0, and said so. Another rate (a non-resident's
// 20 % of art. 29 ust. 1, which has no such limit) is the user's.
bool ryczaltPonad200(Rachunek& r, std::vector<std::string>& komunikaty) {
  if (!ryczalt(r.rodzaj) || r.stawkaRyczaltu != 18) return false;
  Currency kwota = r.kwotaUmowy.isZero() ? r.kwotaBruto : r.kwotaUmowy;
  if (kwota < Currency()) kwota = -kwota;
  if (kwota <= Currency::fromUnits(200)) return false;
  r.stawkaRyczaltu = 0;
  komunikaty.push_back(kRyczaltPonad200);
  return true;
}

}  // namespace

std::vector<std::string> obliczRachunek(Rachunek& r, const DaneDoRachunku& d) {
  std::vector<std::string> komunikaty;
  const bool pracownika = rachunekPracownika(r, d, komunikaty);
  KwotyRachunku& k = r.kwoty;
  // A flat-rate kind of the payer's own employee, or above 200 zł, is taxed as a contract for
  // specific work.
  const bool wedlugSkali = pracownika || ryczaltPonad200(r, komunikaty);
  const std::string rodzaj = wedlugSkali && ryczalt(r.rodzaj) ? std::string("UD") : r.rodzaj;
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
  k.ustaw("Ubezp001M4", em ? skladka(s.pracEmeryt, podstawaER) : Currency());
  k.ustaw("PlatEmeryt", em ? skladka(s.platEmeryt, podstawaER) : Currency());
  k.ustaw("Ubezp002M4", re ? skladka(s.pracRentow, podstawaER) : Currency());
  k.ustaw("PlatRentow", re ? skladka(s.platRentow, podstawaER) : Currency());
  k.ustaw("Ubezp003M4", tytul(d.biorca.chorobowe) ? skladka(s.pracChorob, brutto) : Currency());
  k.ustaw("PlatWypadk", tytul(d.biorca.wypadkowe) ? skladka(s.platWypadk, brutto) : Currency());
  // The Labour Fund and FGŚP are due on the pension and disability base, so they stop with it
  // at the yearly cap.
  Currency fp = skladka(s.platFunPra, podstawaER), fg = skladka(s.platFunGSP, podstawaER);

  // The Labour Fund is due when the month's base from this payer reaches the minimum wage: a
  // mandate's bill is one base with the contractor's other bills of the month, and a bill
  // insured as the employee's employment one base with his pay as well.
  const Currency podstawaFp = brutto + k["Rozne001M4"] + d.podstawaMiesiaca;
  if (d.kwotaMinimalna > podstawaFp) {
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
  Currency zdrowotna = skladka(s.pracZdrZus, zdrowotnaPodstawa);
  Currency odliczana = skladka(s.pracZdrowo, zdrowotnaPodstawa);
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
  const core::Rate stawka = ryczalt(rodzaj) ? core::Rate(r.stawkaRyczaltu) : d.rok.umPodatek;
  Currency podatekKw = procent(stawka, podstawaZl);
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
  // A mandate or a contract for specific work up to 200 zł with someone outside the staff (art.
  // 13 pkt 8 and 9, among the points art. 30 ust. 1 pkt 5a names; authors' rights are art. 18,
  // which it does not) is taxed flat by the act; the user is told and the flat kind is proposed.
  if (jedenZ(rodzaj, {"UZ", "R1", "UD", "R2", "UM", "R4"}) && podatek && !pracownika &&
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

Currency podstawaMiesiacaOsoby(const std::vector<WczesniejszyRachunek>& rachunki, int nrPracowni,
                               core::Date data, MiejsceRachunku miejsce) {
  Currency suma;
  for (const WczesniejszyRachunek& r : rachunki)
    if (r.nrPracowni == nrPracowni && r.miejsce != miejsce && !r.data.isEmpty() &&
        r.data.year() == data.year() && r.data.month() == data.month())
      suma += r.placaFunduszu.value_or(r.podSkEmRen);
  return suma;
}

ZasilkiRachunku zasilkiDoRachunku(core::Period okres, int nrPracowni, Currency kwotaUmowy,
                                  bool platnikWyplacaZasilki,
                                  const std::vector<WpisZasilku>& wpisy) {
  ZasilkiRachunku wynik;
  wynik.kwotaBruto = kwotaUmowy;
  if (!okres.isMonth()) return wynik;
  const Currency dzienna = zaokraglijDoGroszy(kwotaRazy(kwotaUmowy, 1, 30));
  int dni = 0;
  for (std::size_t i = 0; i < wpisy.size(); ++i) {
    const WpisZasilku& w = wpisy[i];
    if (core::Period::fromTexts(w.lpRok, w.lpMiesiac) != okres || w.nrPracowni != nrPracowni)
      continue;
    if (platnikWyplacaZasilki) wynik.rozne003M4 += w.kl4Wyplaty;
    dni += w.dniZasilek;
    wynik.kwotaBruto = kwotaUmowy - dzienna * dni;
    if (wynik.kwotaBruto < Currency()) wynik.kwotaBruto = Currency();
    wynik.wpisy.push_back(i);
  }
  return wynik;
}

}  // namespace umowy
