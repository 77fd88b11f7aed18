#include "zus/dokumenty_rozliczeniowe.h"

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/wiersz_wazny.h"
#include "data/znaki.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

namespace zus {

namespace {

std::string el(const std::string& znacznik, const std::string& wartosc) {
  return "<" + znacznik + ">" + konwertujPolskieZnaki(core::trim(wartosc), 8) + "</" + znacznik +
         ">";
}

void identyfikatorDeklaracji(PlikXml& x, const std::string& okres) {
  x.wiersz("<I><p1><p1>01</p1><p2>" + okres + "</p2></p1></I>");
}

void identyfikatorDra(PlikXml& x, const std::string& termin, const std::string& okres) {
  x.wiersz("<I>" + el("p1", termin) + "<p2><p1>01</p1><p2>" + okres + "</p2></p2></I>");
}

void otworzBlokIII(PlikXml& x, int numer) {
  x.otworz("III", {{"status_kontroli", "0"}, {"id_bloku", std::to_string(numer)}});
}

void osobaA(PlikXml& x, const OsobaZus& w) {
  x.otworz("A");
  x.element("p1", w.nazwisko);
  x.element("p2", w.imie);
  x.element("p3", w.typ);
  x.element("p4", w.identyfikator);
  x.zamknij("A");
}

void grupaTytulu(PlikXml& x, const std::string& k1, const std::string& k2, const std::string& k3,
                 const std::string& k4) {
  x.otworz("p1");
  x.element("p1", k1 + k2);
  x.element("p2", k3);
  x.element("p3", k4);
  x.zamknij("p1");
}

void grupaTytulu(PlikXml& x, const OsobaZus& w) {
  grupaTytulu(x, w.kod1, w.kod2, w.kod3, w.kod4);
}

void kwota(PlikXml& x, const std::string& znacznik, core::Currency k) {
  x.element(znacznik, kwotaDoKedu(k));
}

void dataWiersz(PlikXml& x, const char* blok, core::Date d) {
  x.elementWBloku(blok, "p1", dataKedu(d));
}

bool liczbaCalkowita(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

void blokRca(PlikXml& x, const WierszRcx& w, int numer) {
  const std::string tytul = w.tytul();
  const bool wypadkowe0510 = tytul == "0510" || tytul == "0570";
  const bool emeryt12 = w.kod1 == "12";
  otworzBlokIII(x, numer);
  osobaA(x, w);
  x.otworz("B");
  grupaTytulu(x, w);
  if (!w.przekrocze.empty()) x.element("p2", w.przekrocze);
  if (!w.wym1.empty() || !w.wym2.empty()) {
    x.otworz("p3");
    if (liczbaCalkowita(w.wym1))
      x.element("p1", wymiarDoKedu(static_cast<int>(core::strToIntDef(w.wym1, 0))));
    if (liczbaCalkowita(w.wym2))
      x.element("p2", wymiarDoKedu(static_cast<int>(core::strToIntDef(w.wym2, 0))));
    x.zamknij("p3");
  }
  kwota(x, "p4", w.pwsEmRent);
  // The sickness and accident bases go with their contributions; an employee (01xx) is insured
  // for both (art. 11 ust. 1, art. 12 ust. 1), so his base is written also when it is too small
  // to give a grosz of either (a month's pay of 0,10 zł left after the days of leave).
  const bool podstawaPracownika = w.kod1 == "01" && w.pwsChoWyp > core::Currency{};
  if (podstawaPracownika || w.pracChorob > core::Currency{}) kwota(x, "p5", w.pwsChoWyp);
  if (podstawaPracownika || w.platWypadk > core::Currency{}) kwota(x, "p6", w.pwsChoWyp);
  kwota(x, "p7", w.pracEmeryt);
  kwota(x, "p8", w.pracRentow);
  if (tytul != "0511") kwota(x, "p9", w.pracChorob);
  if (wypadkowe0510) kwota(x, "p10", w.platWypadk);
  if (!emeryt12) {
    kwota(x, "p11", w.platEmeryt);
    kwota(x, "p12", w.platRentow);
  }
  if (tytul == "0511") kwota(x, "p13", w.pracChorob);
  if (!wypadkowe0510) kwota(x, "p14", w.platWypadk);
  if (emeryt12) {
    kwota(x, "p15", w.platEmeryt);
    kwota(x, "p16", w.platRentow);
  }
  if (!w.kObnizenia.isZero()) kwota(x, "p27", w.kObnizenia);
  kwota(x, "p28", w.sumSkladek - w.pracZdrZus);
  x.zamknij("B");
  x.otworz("C");
  kwota(x, "p1", w.pwsZdrowo);
  kwota(x, emeryt12 ? "p3" : tytul == "0511" ? "p2" : "p4", w.pracZdrZus);
  x.zamknij("C");
  x.otworz("D");
  kwota(x, "p1", w.kwZasiRodz);
  kwota(x, "p2", w.kwZasiWych);
  kwota(x, "p3", w.kwZasiPiel);
  kwota(x, "p4", w.suZasilkow);
  x.zamknij("D");
  x.zamknij("III");
}

void blokRsa(PlikXml& x, const WierszRsa& w, int numer) {
  otworzBlokIII(x, numer);
  osobaA(x, w);
  x.otworz("B");
  grupaTytulu(x, w);
  x.element("p2", core::length(w.kodPrzerwy) == 3 ? w.kodPrzerwy : std::string("000"));
  x.element("p3", dataKedu(w.od));
  x.element("p4", dataKedu(w.do_));
  if (w.dni > 0) x.element("p5", std::to_string(w.dni));
  if (!w.kwota.isZero()) kwota(x, "p6", w.kwota);
  x.zamknij("B");
  x.zamknij("III");
}

void blokRza(PlikXml& x, const WierszRza& w, int numer) {
  otworzBlokIII(x, numer);
  osobaA(x, w);
  x.otworz("B");
  grupaTytulu(x, w);
  kwota(x, "p2", w.pwsZdrowo);
  kwota(x, "p5", w.pracZdrZus);
  x.zamknij("B");
  x.zamknij("III");
}

template <class W, class Blok>
void raport(PlikKedu& kedu, const char* nazwa, int& numer, const std::vector<W>& wiersze,
            const NaglowekRozliczenia& n, const char* blokDaty, Blok&& blok) {
  if (wiersze.empty()) return;
  PlikXml& x = kedu.xml();
  kedu.otworzDokument(nazwa, numer++);
  identyfikatorDeklaracji(x, okresKedu(n.okres));
  kedu.blokII(n.identyfikacja);
  int blokNr = 1;
  for (const W& w : wiersze) blok(x, w, blokNr++);
  dataWiersz(x, blokDaty, n.dataWypelnienia);
  kedu.zamknijDokument(nazwa);
}

void blokIII(PlikXml& x, int liczba, const std::string& stopa) {
  x.otworz("III");
  x.element("p1", std::to_string(liczba));
  x.element("p3", stopa);
  x.zamknij("III");
}

// The owner's own DRA of the current taxpayer record.
void draWlasciciela(PlikKedu& kedu, int numer, db::DataSet& p, db::DataSet* ubdzial,
                    const NaglowekRozliczenia& n, const Komunikat& komunikat, bool& ostrzezono) {
  core::Currency spoleczna, zdrowotna;
  // The period's rate unless this owner has components of his own.
  std::string stopa = n.stopaWypadkowa;
  if (tekstPrzyciety(p, "InneSklZus") != "X") {
    try {
      if (!ubdzial) throw db::Error("UBDZIAL.DBF", "not open");
      if (ustawWierszNaDzien(*ubdzial, n.okres.firstDay())) {
        spoleczna = ubdzial->fieldByName("UbPodstawa").asCurrency();
        zdrowotna = ubdzial->fieldByName("ZdPodstawa").asCurrency();
        // A period past the year of the newest row is said once, before its bases are taken.
        if (!ostrzezono) {
          ostrzezono = true;
          const std::string o =
              ostrzezenieNajnowszegoWiersza(*ubdzial, "UBDZIAL.DBF", n.okres.firstDay());
          if (!o.empty()) komunikat(o);
        }
      }
    } catch (const db::Error& e) {
      komunikat(ui::failureText(e, "Błąd otwarcia:  UBDZIAL.DBF"));
    }
  } else {
    spoleczna = p.fieldByName("UbPodstawa").asCurrency();
    zdrowotna = p.fieldByName("ZdPodstawa").asCurrency();
    stopa = kwotaDoKedu(p.fieldByName("Wypadkowe").asCurrency());
  }
  PlikXml& x = kedu.xml();
  kedu.otworzDokument("ZUSDRA", numer);
  identyfikatorDra(x, tekstPrzyciety(p, "TerminSkla"), okresKedu(n.okres));
  x.otworz("II");
  const std::pair<const char*, std::string> pola[] = {
      {"p1", tylkoCyfry(tekstPrzyciety(p, "P_NIP"))}, {"p2", tekstPrzyciety(p, "P_REGON")},
      {"p3", tekstPrzyciety(p, "P_PESEL")},           {"p4", tekstPrzyciety(p, "RodzajDoku")},
      {"p5", tekstPrzyciety(p, "SeriaNumer")},        {"p6", tekstPrzyciety(p, "NazwaSkrot")},
      {"p7", tekstPrzyciety(p, "P_Nazwis")},          {"p8", tekstPrzyciety(p, "P_Imie1")}};
  for (const auto& [znacznik, wartosc] : pola)
    if (!wartosc.empty()) x.element(znacznik, wartosc);
  const core::Date urodziny = p.fieldByName("P_Urodziny").asDate();
  if (!urodziny.isEmpty()) x.element("p9", dataKedu(urodziny));
  x.zamknij("II");
  blokIII(x, 1, stopa);
  x.otworz("X");
  grupaTytulu(x, tekstPrzyciety(p, "KodTytulu1"), tekstPrzyciety(p, "KodTytulu2"),
              tekstPrzyciety(p, "KodTytulu3"), tekstPrzyciety(p, "KodTytulu4"));
  if (tekstPrzyciety(p, "CzyJestRza") != "X")
    for (const char* z : {"p2", "p3", "p4"}) kwota(x, z, spoleczna);
  kwota(x, "p5", zdrowotna);
  x.zamknij("X");
  dataWiersz(x, "XI", n.dataWypelnienia);
  kedu.zamknijDokument("ZUSDRA");
}

}  // namespace

bool dopiszDokumentyRozliczeniowe(PlikKedu& kedu, const ZestawRozliczeniowy& z,
                                  const NaglowekRozliczenia& n, db::DataSet* podatnik,
                                  db::DataSet* ubdzial, const Komunikat& komunikat) {
  int numer = 1;
  raport(kedu, "ZUSRCA", numer, z.rcx, n, "V", blokRca);
  raport(kedu, "ZUSRSA", numer, z.rsa, n, "XI", blokRsa);
  raport(kedu, "ZUSRZA", numer, z.rza, n, "VIII", blokRza);
  if (!z.rcx.empty() || !z.rsa.empty() || !z.rza.empty()) {
    PlikXml& x = kedu.xml();
    kedu.otworzDokument("ZUSDRA", numer++);
    identyfikatorDra(x, n.terminSkladek, okresKedu(n.okres));
    kedu.blokII(n.identyfikacja);
    blokIII(x, z.liczbaUbezpieczonych, n.stopaWypadkowa);
    core::Currency fp, fgsp;
    for (const WierszRcx& w : z.rcx) {
      fp += w.platFunPra;
      fgsp += w.platFunGSP;
    }
    x.otworz("VIII");
    kwota(x, "p1", fp);
    kwota(x, "p2", fgsp);
    kwota(x, "p3", fp + fgsp);
    x.zamknij("VIII");
    dataWiersz(x, "XI", n.dataWypelnienia);
    kedu.zamknijDokument("ZUSDRA");
  }
  if (!podatnik) {
    komunikat("Błąd otwarcia:  PODATNIK.DBF");
    return false;
  }
  bool wszystkie = true;
  bool ostrzezono = false;
  // The owners' DRAs go on with the numbers of the file: each document has its own.
  try {
    for (podatnik->first(); !podatnik->eof(); podatnik->next()) {
      db::DataSet& p = *podatnik;
      if (tekstPrzyciety(p, "SamWlascic") != "_") continue;
      if (const std::string brak = niepelnyTytulWlasciciela(p); !brak.empty()) {
        komunikat(brak);
        wszystkie = false;
        continue;
      }
      draWlasciciela(kedu, numer++, p, ubdzial, n, komunikat, ostrzezono);
    }
  } catch (const db::Error& e) {
    komunikat(ui::failureText(e, "Błąd otwarcia:  PODATNIK.DBF"));
    return false;
  }
  return wszystkie;
}

}  // namespace zus
