/*
 * Collects one month's ZUS settlement from the payroll, contract, benefit, leave and owner tables
 * and writes the result as three dBase tables. Zbieranie loads the persons, then builds RCA, RSA
 * and RZA rows in one shared result, moves health-only amounts into a matching RCA row, recodes
 * people who left earlier and counts the insured. The order of steps matters, because later ones
 * look up or change rows left by earlier ones. A missing person or most read failures are told
 * through the message callback and the run goes on with what it has.
 */
#include "zus/zestaw_rozliczeniowy.h"

#include <set>
#include <unordered_map>

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/wiersz_wazny.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace zus {

namespace {

core::Currency kw(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asCurrency();
}

core::Date data(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asDate();
}

int numer(db::DataSet& t) {
  return static_cast<int>(t.fieldByName("NrPracowni").asInteger());
}

// "Brak pracownika nr  12  w katalogu ..." (the benefit steps write single spaces).
std::string brakPracownika(int nr, bool podwojneOdstepy = true) {
  const std::string o = podwojneOdstepy ? "  " : " ";
  return "Brak pracownika nr" + o + std::to_string(nr) + o + "w katalogu pracowników! Sprawdź ...";
}

// Year and month of a date as "yyyymm"; empty for an empty date.
std::string rokMiesiacDaty(core::Date d) {
  // Year before month makes the texts sort in time order, which the range tests below rely on:
  // "202312" < "202401".
  return d.isEmpty() ? std::string{} : czescDaty('R', d) + czescDaty('M', d);
}

core::Date wMiesiacu(core::Date d, core::Period o, core::Date zamiast) {
  // Both ends of the month count as inside. A leave from 20 March to 10 April, cut to April,
  // starts on the substitute 1 April and keeps 10 April as its end.
  return (!d.isEmpty() && d >= o.firstDay() && d <= o.lastDay()) ? d : zamiast;
}

// A person record as the steps read it.
struct Osoba {
  std::string nazwisko, imie, pesel, nip, rodzajDoku, seriaNumer;
  std::string kod1, kod2, kod3, kod4, przekrocze, wym1, wym2, widocznyLP, widocznyUZ;
  core::Date przyjecie, zwolnienie;
  int nr = 0;
};

// The identification rule: an 11-character PESEL, else a 10-digit NIP, else the identity
// document.
void identyfikuj(OsobaZus& w, const std::string& pesel, const std::string& nip,
                 const std::string& rodzaj, const std::string& seria) {
  const std::string p = core::trim(pesel);
  // Separators are dropped before counting, so a NIP written with dashes still qualifies by its
  // ten digits.
  const std::string cyfry = tylkoCyfry(nip);
  if (core::length(p) == 11) {
    w.typ = "P";
    w.identyfikator = p;
  } else if (cyfry.size() == 10) {
    w.typ = "N";
    w.identyfikator = cyfry;
  } else {
    // Both texts may be empty here; such a person is not matched between reports and is counted by
    // number or owner record instead.
    w.typ = core::trim(rodzaj);
    w.identyfikator = core::trim(seria);
  }
}

bool pelnyTytul(const std::string& k1, const std::string& k2, const std::string& k3,
                const std::string& k4) {
  // The parts are stored as 2 + 2 + 1 + 1 characters, so a joined length of 6 means all four are
  // filled. "05", "70", "0" and an empty part give 5 and fail.
  return core::length(core::trim(k1) + core::trim(k2) + core::trim(k3) + core::trim(k4)) == 6;
}

bool pelnyTytul(db::DataSet& t) {
  return pelnyTytul(tekstPrzyciety(t, "KodTytulu1"), tekstPrzyciety(t, "KodTytulu2"),
                    tekstPrzyciety(t, "KodTytulu3"), tekstPrzyciety(t, "KodTytulu4"));
}

class Zbieranie {
 public:
  // Sources and callback are kept by reference and must outlive the object.
  Zbieranie(core::Period o, const ZrodlaZestawu& z, const Komunikat& k) : o_(o), z_(z), k_(k) {}

  // Runs once per object, since the result is moved out at the end. Rows from actual payments come
  // before the two steps that add rows for people without any, and merging comes before recoding
  // and counting so that both see the final rows.
  ZestawRozliczeniowy wykonaj() {
    wczytajOsoby();
    wypelnijBazeZusRcx();
    sprawdzDatyZatrudnienia();
    sprawdzUmowyZlecenia();
    wypelnijBazeZusRsa();
    wypelnijBazeZusRza();
    sprawdzamCzyRzaMaBycWRsa();
    sprawdzDatyZwolnienia();
    policzUbezpieczonych();
    return std::move(w_);
  }

 private:
  core::Period o_;
  const ZrodlaZestawu& z_;
  const Komunikat& k_;
  // Keeps the outdated-row message to one per run, although several owners may ask for the table
  // in both the RCA and RZA steps.
  bool ostrzezonoUbdzial_ = false;
  ZestawRozliczeniowy w_;
  std::vector<Osoba> osoby_;
  // Number to position in osoby_.
  std::unordered_map<int, std::size_t> osobaNr_;
  // Number to position of the person's first row in w_.rcx or w_.rza. Positions are kept rather
  // than pointers because the vectors grow.
  std::unordered_map<int, std::size_t> rcxNr_, rzaNr_;
  // Owners are told apart by their taxpayer record.
  std::vector<int> rcxWlasciciel_, rzaWlasciciel_;

  void blad(db::DataSet& t) {
    k_("Błąd w dostępie do bazy danych  " + t.errorSource() + " ! Sprawdź  ...");
  }
  void bladOtwarcia(const std::string& plik) { k_("Błąd otwarcia:  " + plik); }

  // Compared as text, so the stored year and month must be written just as the period writes them.
  bool wyplaconyWOkresie(db::DataSet& t) {
    return tekstPrzyciety(t, "LpRkWypla") == o_.yearText() &&
           tekstPrzyciety(t, "LpMcWypla") == o_.monthText();
  }

  // The pointer stays valid for the rest of the run because osoby_ is not changed after
  // wczytajOsoby.
  const Osoba* osoba(int nr) const {
    auto it = osobaNr_.find(nr);
    return it == osobaNr_.end() ? nullptr : &osoby_[it->second];
  }

  void wczytajOsoby() {
    // Without a person table the list stays empty, and the lookups of later steps find nobody.
    if (!z_.osoby) return;
    db::DataSet& t = *z_.osoby;
    for (t.first(); !t.eof(); t.next()) {
      Osoba os;
      os.nr = numer(t);
      os.nazwisko = tekstPrzyciety(t, "Nazwisko");
      os.imie = tekstPrzyciety(t, "PierwszeIm");
      os.pesel = tekstPrzyciety(t, "BiorcPESEL");
      os.nip = tekstPrzyciety(t, "BiorcaNIP");
      os.rodzajDoku = tekstPrzyciety(t, "RodzajDoku");
      os.seriaNumer = tekstPrzyciety(t, "SeriaNumer");
      os.kod1 = tekstPrzyciety(t, "KodTytulu1");
      os.kod2 = tekstPrzyciety(t, "KodTytulu2");
      os.kod3 = tekstPrzyciety(t, "KodTytulu3");
      os.kod4 = tekstPrzyciety(t, "KodTytulu4");
      os.przekrocze = tekstPrzyciety(t, "Przekrocze");
      os.wym1 = tekstPrzyciety(t, "WymPracyC1");
      os.wym2 = tekstPrzyciety(t, "WymPracyC2");
      os.widocznyLP = tekstPrzyciety(t, "WidocznyLP");
      os.widocznyUZ = tekstPrzyciety(t, "WidocznyUZ");
      os.przyjecie = data(t, "Przyjecie");
      os.zwolnienie = data(t, "Zwolnienie");
      // size() is the position the record is about to take, so this must come before push_back.
      // For a repeated number emplace keeps the first record, and lookups return that one.
      osobaNr_.emplace(os.nr, osoby_.size());
      osoby_.push_back(std::move(os));
    }
  }

  static void zOsoby(OsobaZus& w, const Osoba& os) {
    w.nr = os.nr;
    w.nazwisko = os.nazwisko;
    w.imie = os.imie;
    identyfikuj(w, os.pesel, os.nip, os.rodzajDoku, os.seriaNumer);
    w.kod1 = os.kod1;
    w.kod2 = os.kod2;
    w.kod3 = os.kod3;
    w.kod4 = os.kod4;
  }

  static void tytulZ(OsobaZus& w, db::DataSet& t, const char* k1, const char* k2, const char* k3,
                     const char* k4) {
    w.kod1 = tekstPrzyciety(t, k1);
    w.kod2 = tekstPrzyciety(t, k2);
    w.kod3 = tekstPrzyciety(t, k3);
    w.kod4 = tekstPrzyciety(t, k4);
  }

  // Adds the row, its owner mark and its index entry together, so that rcxWlasciciel_[i] always
  // describes w_.rcx[i]. Owner rows have number 0 and stay out of the index, or a lookup of person
  // 0 would land on an owner. The returned reference holds only until the next row is added.
  WierszRcx& nowyRcx(WierszRcx w, int wlasciciel = -1) {
    if (w.nr != 0 || wlasciciel < 0) rcxNr_.emplace(w.nr, w_.rcx.size());
    rcxWlasciciel_.push_back(wlasciciel);
    w_.rcx.push_back(std::move(w));
    return w_.rcx.back();
  }

  // Follows the same rules as nowyRcx, with the RZA rows, index and owner marks.
  WierszRza& nowyRza(WierszRza w, int wlasciciel = -1) {
    if (w.nr != 0 || wlasciciel < 0) rzaNr_.emplace(w.nr, w_.rza.size());
    rzaWlasciciel_.push_back(wlasciciel);
    w_.rza.push_back(std::move(w));
    return w_.rza.back();
  }

  // Walks every open table of `tabele`; a failure while reading is told and ends that table.
  template <class F>
  void przejdz(const std::vector<db::DataSet*>& tabele, F&& f) {
    // Rows handled before a failure stay in the result, and the next table is still read.
    for (db::DataSet* t : tabele) {
      if (!t) continue;
      try {
        for (t->first(); !t->eof(); t->next()) f(*t);
      } catch (const db::Error&) {
        // Reported: the table is named by the set's failure messages.
        blad(*t);
      }
    }
  }

  // --- RCA ---

  // A payroll row ("NOWY"/"DODAJ") or a contract bill ("NOWY_UZ"/"DODAJ_UZ").
  void wypelnijZusRcxOsoby(db::DataSet& zr, bool umowa) {
    // Finds or opens the person's row and adds this payment to it, so two payrolls paid in one
    // month end as one row. Payrolls are read before bills, so someone with both keeps the title
    // from the person record; a bill's title is used only when the bill opens the row.
    const int nr = numer(zr);
    const Osoba* os = osoba(nr);
    if (!os) {
      k_(brakPracownika(nr));
      return;
    }
    auto it = rcxNr_.find(nr);
    WierszRcx* w = nullptr;
    if (it != rcxNr_.end()) {
      w = &w_.rcx[it->second];
    } else {
      WierszRcx n;
      zOsoby(n, *os);
      if (umowa) tytulZ(n, zr, "KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4");
      // A row is opened only under a full title; otherwise this payment adds nothing.
      if (!pelnyTytul(n.kod1, n.kod2, n.kod3, n.kod4)) return;
      n.wym1 = os->wym1;
      n.wym2 = os->wym2;
      n.liczony = true;
      w = &nowyRcx(std::move(n));
    }
    // The person's code is carried only when the sickness and accident base exceeds the pension
    // base, for example 20000 against 18000. A later payment without such a difference does not
    // clear it.
    if (!umowa && kw(zr, "Lista012M4") > kw(zr, "PodSkEmRen")) w->przekrocze = os->przekrocze;
    w->pwsEmRent += kw(zr, "PodSkEmRen");
    w->pwsChoWyp += kw(zr, "Lista012M4");
    w->pwsZdrowo += kw(zr, "Rozne002M4");
    w->pracEmeryt += kw(zr, "Ubezp001M4");
    w->pracRentow += kw(zr, "Ubezp002M4");
    w->pracChorob += kw(zr, "Ubezp003M4");
    w->pracZdrZus += kw(zr, "Rozne007M4");
    w->platEmeryt += kw(zr, "PlatEmeryt");
    w->platRentow += kw(zr, "PlatRentow");
    w->platWypadk += kw(zr, "PlatWypadk");
    w->kObnizenia = {};
    // Recomputed from the accumulated amounts, so calling it after each payment does not count
    // earlier ones twice. The two funds added below are not part of this total.
    w->zsumuj();
    if (umowa) {
      w->kwZasiRodz += kw(zr, "Rozne012M4");
      w->kwZasiWych += kw(zr, "Rozne009M4");
      w->kwZasiPiel += kw(zr, "Rozne011M4");
      // Also built from the running sums, so it is assigned and not added.
      w->suZasilkow = w->kwZasiRodz + w->kwZasiWych + w->kwZasiPiel;
    }
    w->platFunPra += kw(zr, "PlatFunPra");
    w->platFunGSP += kw(zr, "PlatFunGSP");
  }

  // The owners' amounts row valid on the first day of the period; none when no row starts by
  // then (the owner then carries no amounts from the table).
  bool wierszUbdzial() {
    if (!z_.ubdzial) {
      bladOtwarcia("UBDZIAL.DBF");
      return false;
    }
    try {
      // Leaves the table standing on the row found; callers read their amounts from that position
      // right after a true result.
      if (!ustawWierszNaDzien(*z_.ubdzial, o_.firstDay())) return false;
      // A period past the year of the newest row is said once, before the owners' amounts
      // are taken from that row.
      if (!ostrzezonoUbdzial_) {
        // Set before the check, so the check itself also runs once.
        ostrzezonoUbdzial_ = true;
        const std::string o =
            ostrzezenieNajnowszegoWiersza(*z_.ubdzial, "UBDZIAL.DBF", o_.firstDay());
        if (!o.empty()) k_(o);
      }
      return true;
    } catch (const db::Error&) {
      // Reported: the table is named by the set's failure messages.
      bladOtwarcia("UBDZIAL.DBF");
      return false;
    }
  }

  // Builds an owner's row from one of two sources: ready amounts from the owners' amounts table,
  // or, when InneSklZus is "X", bases and rates from the owner's own record. The row has number 0
  // and is known by the record's index.
  void wlascicielRcx(db::DataSet& p, int indeks) {
    WierszRcx w;
    w.nazwisko = tekstPrzyciety(p, "P_Nazwis");
    w.imie = tekstPrzyciety(p, "P_Imie1");
    identyfikuj(w, p.fieldByName("P_PESEL").asString(), p.fieldByName("P_NIP").asString(),
                p.fieldByName("RodzajDoku").asString(), p.fieldByName("SeriaNumer").asString());
    tytulZ(w, p, "KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4");
    const bool wlasciciel = tekstPrzyciety(p, "CzyWlascic") == "X";
    // The same two contributions go to the insured's side for a record marked as owner and to the
    // payer's side otherwise. The total is the same either way, because zsumuj adds both sides.
    auto emerytalneIRentowe = [&](core::Currency em, core::Currency re) {
      (wlasciciel ? w.pracEmeryt : w.platEmeryt) = em;
      (wlasciciel ? w.pracRentow : w.platRentow) = re;
    };
    if (tekstPrzyciety(p, "InneSklZus") != "X") {
      if (wierszUbdzial()) {
        db::DataSet& u = *z_.ubdzial;
        w.pwsEmRent = w.pwsChoWyp = R2(kw(u, "UbPodstawa"));
        w.pwsZdrowo = R2(kw(u, "ZdPodstawa"));
        emerytalneIRentowe(R2(kw(u, "Emerytalne")), R2(kw(u, "Rentowe")));
        w.pracChorob = R2(kw(u, "Chorobowe"));
        w.pracZdrZus = R2(kw(u, "ZdrDlaZus"));
        w.platWypadk = R2(kw(u, "Wypadkowe"));
        w.platFunPra = R2(kw(u, "FunPracy"));
        w.platFunGSP = R2(kw(u, "FunGwSwPra"));
      }
    } else {
      // The bases must be set first, as each contribution below is worked out from a rate and one
      // of them. Health uses its own base, the other lines the shared one.
      w.pwsEmRent = w.pwsChoWyp = kw(p, "UbPodstawa");
      w.pwsZdrowo = kw(p, "ZdPodstawa");
      emerytalneIRentowe(skladka(kw(p, "Emerytalne"), w.pwsEmRent),
                         skladka(kw(p, "Rentowe"), w.pwsEmRent));
      w.pracChorob = skladka(kw(p, "Chorobowe"), w.pwsChoWyp);
      w.pracZdrZus = skladka(kw(p, "ZdrDlaZus"), w.pwsZdrowo);
      w.platWypadk = skladka(kw(p, "Wypadkowe"), w.pwsChoWyp);
      w.platFunPra = skladka(kw(p, "FunPracy"), w.pwsChoWyp);
      w.platFunGSP = skladka(kw(p, "FunGwSwPra"), w.pwsChoWyp);
    }
    // An owner on the preferential base of his first 24 months (title 0570) pays no Labour
    // Fund, and no owner pays the FGŚP on his own insurance (it is the employer's on the pay of
    // those he employs), whatever the owners' amounts hold.
    if (w.tytul() == "0570") w.platFunPra = {};
    w.platFunGSP = {};
    // Runs after all amounts are in place, whichever source they came from.
    w.zsumuj();
    w.liczony = true;
    nowyRcx(std::move(w), indeks);
  }

  // "ZASILEK_2" and "ZASILEK_4": a row of its own under the entry's title.
  void zasilekRcx(db::DataSet& z, bool wychowawczy) {
    const int nr = numer(z);
    const Osoba* os = osoba(nr);
    if (!os) {
      k_(brakPracownika(nr, false));
      return;
    }
    WierszRcx w;
    zOsoby(w, *os);
    tytulZ(w, z, "Kod1Tytul1", "Kod1Tytul2", "Kod1Tytul3", "Kod1Tytul4");
    w.przekrocze = os->przekrocze;
    w.wym1 = os->wym1;
    w.wym2 = os->wym2;
    // The benefit paid serves as the pension base.
    w.pwsEmRent = kw(z, "KL4Wyplaty");
    // Only childcare leave gets a health base, the fixed one given with the sources; the other
    // kind has zero.
    w.pwsZdrowo = wychowawczy ? z_.podstawaZdrowotnaWychowawczego : core::Currency{};
    // The total rates of the row valid for the period (the run has made sure there is one).
    if (z_.ubskala && ustawWierszNaDzien(*z_.ubskala, o_.lastDay())) {
      db::DataSet& s = *z_.ubskala;
      w.pracZdrZus = skladka(kw(s, "ZdrDlaZus"), w.pwsZdrowo);
      // The whole pension and disability rates are put on the payer's side, and nothing is entered
      // on the insured's side.
      w.platEmeryt = skladka(kw(s, "Emerytalne"), w.pwsEmRent);
      w.platRentow = skladka(kw(s, "Rentowe"), w.pwsEmRent);
    }
    w.zsumuj();
    // Added without setting liczony, unlike the other RCA rows, so a benefit row does not by
    // itself put the person in the count.
    w_.rcx.push_back(std::move(w));
    rcxWlasciciel_.push_back(-1);
    // emplace leaves an existing entry alone, so someone with a payroll row is still found there.
    // Someone without one becomes known through this row, and sprawdzDatyZatrudnienia then adds no
    // empty row for him.
    rcxNr_.emplace(nr, w_.rcx.size() - 1);
  }

  // Goes through payrolls, bills, owners and benefits in that order. The order decides whose title
  // opens a shared row and which row comes first when health amounts are merged later.
  void wypelnijBazeZusRcx() {
    przejdz(z_.listyPlac, [&](db::DataSet& t) {
      if (wyplaconyWOkresie(t)) wypelnijZusRcxOsoby(t, false);
    });
    przejdz(z_.rachunki, [&](db::DataSet& t) {
      // A bill belongs here only with both social and health insurance; health-only bills are
      // taken by wypelnijBazeZusRza.
      if (wyplaconyWOkresie(t) && tekstPrzyciety(t, "CzySpolecz") == "T" &&
          tekstPrzyciety(t, "CzyZdrowot") == "T")
        wypelnijZusRcxOsoby(t, true);
    });
    if (z_.podatnik) {
      int indeks = 0;
      przejdz({z_.podatnik}, [&](db::DataSet& p) {
        // "_" in CzyJestRza sends the owner to RCA, and "X" leaves him for wypelnijBazeZusRza.
        if (tekstPrzyciety(p, "SamWlascic") == "X" && tekstPrzyciety(p, "CzyJestRza") == "_") {
          if (pelnyTytul(p)) {
            wlascicielRcx(p, indeks);
          } else {
            k_(niepelnyTytulWlasciciela(p));
            // Tells the caller that the set lacks this owner's contributions, beyond the message
            // just given.
            w_.wlascicielPominiety = true;
          }
        }
        // Counts every record, skipped ones too, so that an index means the same taxpayer record
        // here and in the RZA step.
        ++indeks;
      });
    }
    if (z_.zasilki) {
      przejdz({z_.zasilki}, [&](db::DataSet& z) {
        const std::string kod = tekstPrzyciety(z, "KodZasilku");
        // Entries without an amount give no RCA row, and a leave among them is not stamped either.
        if (kw(z, "KL4Wyplaty").isZero()) return;
        if (kod == "2" && wyplaconyWOkresie(z)) {
          zasilekRcx(z, false);
        } else if (kod == "4") {
          const std::string od = rokMiesiacDaty(data(z, "DataOdDnia"));
          const std::string do_ = rokMiesiacDaty(data(z, "DataDoDnia"));
          // Passes when the period lies between the two months, ends included: a leave from
          // November 2023 to February 2024 covers January because "202311" <= "202401" <=
          // "202402". A missing date at either end skips the entry.
          if (od.empty() || do_.empty() || od > o_.compactText() || do_ < o_.compactText()) return;
          // The leave is paid in every month it runs through: the entry is stamped with the
          // period so the benefit report finds it.
          z.edit();
          // This writes to the source table, and a stamp from an earlier month is replaced.
          z.fieldByName("LpRkWypla").setAsString(o_.yearText());
          z.fieldByName("LpMcWypla").setAsString(o_.monthText());
          z.post();
          zasilekRcx(z, true);
        }
      });
    }
  }

  // Adds a row without amounts for each payroll person who had no payment this month. Someone
  // dismissed earlier gets one too, and sprawdzZwolnienie later changes his title.
  void sprawdzDatyZatrudnienia() {
    for (const Osoba& os : osoby_) {
      if (!pelnyTytul(os.kod1, os.kod2, os.kod3, os.kod4) || os.widocznyLP != "X") continue;
      // Hired on the last day of the month still counts; an empty hire date does not exclude
      // anyone.
      if (!os.przyjecie.isEmpty() && os.przyjecie > o_.lastDay()) continue;
      // Also true for persons whose only row comes from a benefit.
      if (rcxNr_.count(os.nr)) continue;
      WierszRcx w;
      zOsoby(w, os);
      w.przekrocze = os.przekrocze;
      w.wym1 = os.wym1;
      w.wym2 = os.wym2;
      w.liczony = true;
      nowyRcx(std::move(w));
    }
  }

  // Covers contracts running in the month, with or without a bill. Social insurance leads to RCA,
  // health alone to RZA, and the rows start without amounts.
  void sprawdzUmowyZlecenia() {
    przejdz(z_.umowyTrwajace, [&](db::DataSet& u) {
      if (tekstPrzyciety(u, "UmCzyUmowa") != "U") return;
      const bool spoleczne = tekstPrzyciety(u, "CzySpolecz") == "T";
      if (!spoleczne && tekstPrzyciety(u, "CzyZdrowot") != "T") return;
      const std::string od = rokMiesiacDaty(data(u, "Od_KiedyUM"));
      const std::string do_ = rokMiesiacDaty(data(u, "Do_KiedyUM"));
      // An empty start sorts before any month and so counts as already begun, while an empty end
      // skips the contract.
      if (do_.empty() || od > o_.compactText() || do_ < o_.compactText()) return;
      const int nr = numer(u);
      const Osoba* os = osoba(nr);
      // An unknown person is passed over without a message here, unlike in the payment steps.
      if (!os || os->widocznyUZ != "X") return;
      OsobaZus w;
      w.nr = nr;
      w.nazwisko = tekstPrzyciety(u, "Nazwisko");
      w.imie = tekstPrzyciety(u, "PierwszeIm");
      // The PESEL comes from the contract, the other identification from the person record.
      identyfikuj(w, tekstPrzyciety(u, "BiorcPESEL"), os->nip, os->rodzajDoku, os->seriaNumer);
      tytulZ(w, u, "KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4");
      if (!spoleczne) {
        WierszRza r;
        // Copies only the shared person part; the amounts keep their initial values.
        // wypelnijBazeZusRza finds this row by number and adds the bills to it.
        static_cast<OsobaZus&>(r) = w;
        nowyRza(std::move(r));
      } else if (!rcxNr_.count(nr)) {
        WierszRcx r;
        static_cast<OsobaZus&>(r) = w;
        r.liczony = true;
        nowyRcx(std::move(r));
      }
    });
  }

  // --- RSA and RZA ---

  void wypelnijBazeZusRsa() {
    if (z_.zasilki) {
      try {
        db::DataSet& z = *z_.zasilki;
        for (z.first(); !z.eof(); z.next()) {
          // Childcare leaves pass this test thanks to the stamp written in wypelnijBazeZusRcx, so
          // that step must have run before.
          if (!wyplaconyWOkresie(z)) continue;
          const int nr = numer(z);
          const Osoba* os = osoba(nr);
          if (!os) {
            k_(brakPracownika(nr, false));
            continue;
          }
          WierszRsa w;
          zOsoby(w, *os);
          w.kodChoroby = tekstPrzyciety(z, "KodChoroby");
          w.kodPrzerwy = tekstPrzyciety(z, "KodPrzerwy");
          // Other benefits keep their own dates even across months, with amount and days; the days
          // are zero when nothing was paid.
          if (tekstPrzyciety(z, "KodZasilku") != "4") {
            w.od = data(z, "DataOdDnia");
            w.do_ = data(z, "DataDoDnia");
            w.kwota = kw(z, "KL4Wyplaty");
            w.dni =
                w.kwota.isZero() ? 0 : static_cast<int>(z.fieldByName("DniZasilek").asInteger());
          } else {
            // A leave is cut to the month and carries no amount or days. One from 15 November to
            // 10 February gives 1 to 31 January.
            w.od = wMiesiacu(data(z, "DataOdDnia"), o_, o_.firstDay());
            w.do_ = wMiesiacu(data(z, "DataDoDnia"), o_, o_.lastDay());
          }
          w_.rsa.push_back(std::move(w));
        }
      } catch (const db::Error&) {
        // Reported: the table is named by the set's failure messages.
        bladOtwarcia("LPZASILK.DBF");
      }
    }
    if (z_.urlopy) {
      try {
        db::DataSet& u = *z_.urlopy;
        for (u.first(); !u.eof(); u.next()) {
          // Takes leaves booked to this month and marked as unpaid; paid ones give no RSA row.
          if (tekstPrzyciety(u, "LpRok") != o_.yearText() ||
              tekstPrzyciety(u, "LpMiesiac") != o_.monthText() ||
              tekstPrzyciety(u, "CzyPlatny") != "N")
            continue;
          const int nr = numer(u);
          const Osoba* os = osoba(nr);
          if (!os) {
            k_(brakPracownika(nr, false));
            continue;
          }
          WierszRsa w;
          zOsoby(w, *os);
          w.kodPrzerwy = tekstPrzyciety(u, "KodPrzerwy");
          w.od = wMiesiacu(data(u, "DataOdDnia"), o_, o_.firstDay());
          w.do_ = wMiesiacu(data(u, "DataDoDnia"), o_, o_.lastDay());
          w_.rsa.push_back(std::move(w));
        }
      } catch (const db::Error&) {
        // Reported: the table is named by the set's failure messages.
        bladOtwarcia("LPURLOPY.DBF");
      }
    }
  }

  // Fills only the health base and contribution, from the same two sources as wlascicielRcx. The
  // title is not tested here; sprawdzZwolnienie tells an incomplete one.
  void wlascicielRza(db::DataSet& p, int indeks) {
    WierszRza w;
    w.nazwisko = tekstPrzyciety(p, "P_Nazwis");
    w.imie = tekstPrzyciety(p, "P_Imie1");
    identyfikuj(w, p.fieldByName("P_PESEL").asString(), p.fieldByName("P_NIP").asString(),
                p.fieldByName("RodzajDoku").asString(), p.fieldByName("SeriaNumer").asString());
    tytulZ(w, p, "KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4");
    if (tekstPrzyciety(p, "InneSklZus") != "X") {
      if (wierszUbdzial()) {
        w.pwsZdrowo = kw(*z_.ubdzial, "ZdPodstawa");
        w.pracZdrZus = R2(kw(*z_.ubdzial, "ZdrDlaZus"));
      }
    } else {
      w.pwsZdrowo = kw(p, "ZdPodstawa");
      w.pracZdrZus = skladka(kw(p, "ZdrDlaZus"), w.pwsZdrowo);
    }
    nowyRza(std::move(w), indeks);
  }

  // Adds the health-only bills paid in the month, then the owners marked for RZA.
  void wypelnijBazeZusRza() {
    przejdz(z_.rachunki, [&](db::DataSet& u) {
      if (!wyplaconyWOkresie(u) || tekstPrzyciety(u, "CzySpolecz") != "N" ||
          tekstPrzyciety(u, "CzyZdrowot") != "T")
        return;
      const int nr = numer(u);
      WierszRza* w = nullptr;
      // The row may already exist from an earlier bill or from sprawdzUmowyZlecenia; amounts are
      // added to it.
      if (auto it = rzaNr_.find(nr); it != rzaNr_.end()) {
        w = &w_.rza[it->second];
      } else {
        const Osoba* os = osoba(nr);
        if (!os) {
          k_(brakPracownika(nr));
          return;
        }
        WierszRza n;
        zOsoby(n, *os);
        // The pointer into the vector is used at once, before another row can move the storage.
        w = &nowyRza(std::move(n));
      }
      w->pwsZdrowo += kw(u, "Rozne002M4");
      w->pracZdrZus += kw(u, "Rozne007M4");
    });
    if (z_.podatnik) {
      int indeks = 0;
      try {
        db::DataSet& p = *z_.podatnik;
        // The index advances in the loop header, so skipped records count as they do for RCA.
        for (p.first(); !p.eof(); p.next(), ++indeks)
          if (tekstPrzyciety(p, "SamWlascic") == "X" && tekstPrzyciety(p, "CzyJestRza") == "X")
            wlascicielRza(p, indeks);
      } catch (const db::Error&) {
        // Reported: the table is named by the set's failure messages.
        bladOtwarcia("PODATNIK.DBF");
      }
    }
  }

  // A person insured for health only who also has an RCA row: the health amounts go into that
  // row. The row is the one of the same identification kind and the same identifier, never an
  // empty one.
  void sprawdzamCzyRzaMaBycWRsa() {
    // Rows that stay are gathered anew with their owner marks, keeping both lists in step.
    std::vector<WierszRza> zostaja;
    std::vector<int> wlasciciele;
    for (std::size_t i = 0; i < w_.rza.size(); ++i) {
      const WierszRza& r = w_.rza[i];
      WierszRcx* cel = nullptr;
      // Without this test two people lacking any identification would match each other.
      if (!r.identyfikator.empty())
        for (WierszRcx& c : w_.rcx)
          if (c.typ == r.typ && c.identyfikator == r.identyfikator) {
            cel = &c;
            // The first match wins. Payroll rows stand before benefit rows, so a person with both
            // gets the amounts on the payroll one.
            break;
          }
      if (!cel) {
        zostaja.push_back(r);
        wlasciciele.push_back(rzaWlasciciel_[i]);
        continue;
      }
      cel->pwsZdrowo += r.pwsZdrowo;
      cel->pracZdrZus += r.pracZdrZus;
      // Raised by the same contribution, so the total stays what zsumuj would give.
      cel->sumSkladek += r.pracZdrZus;
      // The person was counted by his health-only row; a benefit row keeps that count.
      cel->liczony = true;
    }
    // The rzaNr_ positions are not renewed, so it must not be used for lookups after this step.
    w_.rza = std::move(zostaja);
    rzaWlasciciel_ = std::move(wlasciciele);
  }

  // Tells of incomplete titles and recodes people dismissed before the month. The title is tested
  // first, on the codes the row was built with.
  template <class W>
  void sprawdzZwolnienie(std::vector<W>& wiersze, const char* raport) {
    for (W& w : wiersze) {
      if (!pelnyTytul(w.kod1, w.kod2, w.kod3, w.kod4))
        k_(std::string("Brak kodu ubezpieczeń na ") + raport + " dla : \r\r" + w.nazwisko + " " +
           w.imie);
      // Number 0 marks an owner, who has no person record to look up.
      if (w.nr == 0) continue;
      const Osoba* os = osoba(w.nr);
      if (!os) {
        k_(brakPracownika(w.nr));
        continue;
      }
      // Dismissal on 31 March changes the April rows; dismissal on 1 April does not.
      if (!os->zwolnienie.isEmpty() && os->zwolnienie < o_.firstDay()) {
        // Only the first two parts change, so "01", "10", "0", "0" becomes "30", "00", "0", "0".
        w.kod1 = "30";
        w.kod2 = "00";
      }
    }
  }

  void sprawdzDatyZwolnienia() {
    sprawdzZwolnienie(w_.rcx, "RCA");
    sprawdzZwolnienie(w_.rza, "RZA");
    sprawdzZwolnienie(w_.rsa, "RSA");
  }

  // Each insured person once, however many rows and reports hold him: by identification where
  // there is one, else by person number, owners by their taxpayer record.
  void policzUbezpieczonych() {
    // A set drops repeated keys, so a person with rows in both reports adds one.
    std::set<std::string> osoby;
    // The leading letter keeps the three kinds of key apart: without it owner record 5 and person
    // number 5 would count as one.
    auto klucz = [](const OsobaZus& w, int wlasciciel) {
      if (!w.identyfikator.empty()) return "I" + w.typ + ":" + w.identyfikator;
      if (wlasciciel >= 0) return "W" + std::to_string(wlasciciel);
      return "N" + std::to_string(w.nr);
    };
    // Reads two lists by one index, which holds because each added row also adds its owner mark.
    // Only rows marked liczony take part.
    for (std::size_t i = 0; i < w_.rcx.size(); ++i)
      if (w_.rcx[i].liczony) osoby.insert(klucz(w_.rcx[i], rcxWlasciciel_[i]));
    // Rows moved into an RCA row have left; their persons are counted there.
    for (std::size_t i = 0; i < w_.rza.size(); ++i)
      osoby.insert(klucz(w_.rza[i], rzaWlasciciel_[i]));
    w_.liczbaUbezpieczonych = static_cast<int>(osoby.size());
  }
};

}  // namespace

// Adds the seven insurance contributions of both sides. Labour Fund, FGŚP and family benefits are
// kept out and stand in their own fields.
void WierszRcx::zsumuj() {
  sumSkladek =
      pracEmeryt + pracRentow + pracChorob + pracZdrZus + platEmeryt + platRentow + platWypadk;
}

// Gives an empty period for input it cannot use. The month needs its leading zero: "03" is taken,
// "3" is too short.
core::Period okresRozliczeniowy(const std::string& rok, const std::string& miesiac) {
  const std::string r = core::trim(rok);
  if (core::length(r) < 4 || miesiac.size() < 2 || miesiac < "01" || miesiac > "12") return {};
  return core::Period::fromTexts(r, miesiac.substr(0, 2));
}

std::string okresKedu(core::Period okres) {
  return okres.yearText() + "-" + okres.monthText();
}

// No value means no row is valid by the end of the month, which callers can tell from a rate of
// zero. The table is left on the row found.
std::optional<core::Currency> stopaWypadkowaOkresu(db::DataSet& ubskala, core::Period okres) {
  if (!ustawWierszNaDzien(ubskala, okres.lastDay())) return std::nullopt;
  return kw(ubskala, "PlatWypadk");
}

// Serves as both test and message: an empty text means the record is no owner or the title is
// full.
std::string niepelnyTytulWlasciciela(db::DataSet& p) {
  const std::string sam = tekstPrzyciety(p, "SamWlascic");
  if ((sam != "X" && sam != "_") || pelnyTytul(p)) return "";
  return "Właściciel  \"" + tekstPrzyciety(p, "P_Nazwis") + " " + tekstPrzyciety(p, "P_Imie1") +
         "\"  ma niepełny kod tytułu ubezpieczenia: wybierz wszystkie cztery jego części w  "
         "Tabela → \"Informacje  o właścicielach firmy\". Jego składki nie mogą "
         "być rozliczone w tym pliku.";
}

// The sources and the callback are needed only during this call.
ZestawRozliczeniowy zbierzZestawRozliczeniowy(core::Period okres, const ZrodlaZestawu& zrodla,
                                              const Komunikat& komunikat) {
  return Zbieranie(okres, zrodla, komunikat).wykonaj();
}

namespace {

using F = db::FieldDef;

// These fields open all three tables. Names must agree with those zapiszOsobe writes.
std::vector<F> polaOsoby() {
  return {
      F::word("NrPracowni"),         F::character("Nazwisko", 31),   F::character("PierwszeIm", 22),
      F::character("TypIdentyf", 1), F::character("Identyfika", 11), F::character("KodTytulu1", 2),
      F::character("KodTytulu2", 2), F::character("KodTytulu3", 1),  F::character("KodTytulu4", 1)};
}

void zapiszOsobe(db::Table& t, const OsobaZus& w) {
  t.fieldByName("NrPracowni").setAsInteger(w.nr);
  t.fieldByName("Nazwisko").setAsString(w.nazwisko);
  t.fieldByName("PierwszeIm").setAsString(w.imie);
  t.fieldByName("TypIdentyf").setAsString(w.typ);
  t.fieldByName("Identyfika").setAsString(w.identyfikator);
  t.fieldByName("KodTytulu1").setAsString(w.kod1);
  t.fieldByName("KodTytulu2").setAsString(w.kod2);
  t.fieldByName("KodTytulu3").setAsString(w.kod3);
  t.fieldByName("KodTytulu4").setAsString(w.kod4);
}

// Creates the table, then appends one record per row: the shared person fields first, the report's
// own through zapis, and a single post for both.
template <class W, class Zapis>
void zapiszTabele(const std::string& folder, const char* nazwa, const std::vector<F>& pola,
                  const std::vector<W>& wiersze, Zapis&& zapis) {
  // Folder and name are joined as they are, so the folder must end with its separator.
  db::createTable(folder + nazwa, pola, {});
  db::Table t;
  t.setFolder(folder);
  t.setTableName(nazwa);
  t.setExclusive(true);
  t.open();
  // The new table is the program's alone: its rows go in one batch of appends.
  db::AppendBatch wsad(t);
  for (const W& w : wiersze) {
    t.append();
    zapiszOsobe(t, w);
    zapis(t, w);
    t.post();
  }
  // The batch is ended while the table is still open, before close.
  wsad.end();
  t.close();
}

}  // namespace

// Writes the three tables one after another, so a failure in a later one leaves the earlier ones
// on disk.
void zapiszTabeleZestawu(const std::string& folder, const ZestawRozliczeniowy& z) {
  std::vector<F> rcx = polaOsoby();
  rcx.push_back(F::character("Przekrocze", 3));
  rcx.push_back(F::character("WymPracyC1", 3));
  rcx.push_back(F::character("WymPracyC2", 3));
  const char* kwotyRcx[] = {"Pws_EmRent", "Pws_ChoWyp", "Pws_Zdrowo", "PracEmeryt",
                            "PracRentow", "PracChorob", "PracZdrZus", "PlatEmeryt",
                            "PlatRentow", "PlatWypadk", "KObnizenia", "SumSkladek"};
  for (const char* p : kwotyRcx) rcx.push_back(F::floating(p));
  rcx.push_back(F::word("LiczOsRodz"));
  rcx.push_back(F::floating("KwZasiRodz"));
  rcx.push_back(F::floating("KwZasiWych"));
  rcx.push_back(F::word("LiczOsPiel"));
  for (const char* p : {"KwZasiPiel", "SuZasilkow", "PlatFunPra", "PlatFunGSP"})
    rcx.push_back(F::floating(p));
  zapiszTabele(folder, "Zus_RCX.dbf", rcx, z.rcx, [](db::Table& t, const WierszRcx& w) {
    t.fieldByName("Przekrocze").setAsString(w.przekrocze);
    t.fieldByName("WymPracyC1").setAsString(w.wym1);
    t.fieldByName("WymPracyC2").setAsString(w.wym2);
    const std::pair<const char*, core::Currency> kwoty[] = {
        {"Pws_EmRent", w.pwsEmRent},  {"Pws_ChoWyp", w.pwsChoWyp},  {"Pws_Zdrowo", w.pwsZdrowo},
        {"PracEmeryt", w.pracEmeryt}, {"PracRentow", w.pracRentow}, {"PracChorob", w.pracChorob},
        {"PracZdrZus", w.pracZdrZus}, {"PlatEmeryt", w.platEmeryt}, {"PlatRentow", w.platRentow},
        {"PlatWypadk", w.platWypadk}, {"KObnizenia", w.kObnizenia}, {"SumSkladek", w.sumSkladek},
        {"KwZasiRodz", w.kwZasiRodz}, {"KwZasiWych", w.kwZasiWych}, {"KwZasiPiel", w.kwZasiPiel},
        {"SuZasilkow", w.suZasilkow}, {"PlatFunPra", w.platFunPra}, {"PlatFunGSP", w.platFunGSP}};
    // Amounts are written by name, so their order is free, but each name must be among the fields
    // defined above: 12 from kwotyRcx, 2 family amounts and 4 from the last list match the 18
    // pairs.
    for (const auto& [pole, kwota] : kwoty) t.fieldByName(pole).setAsCurrency(kwota);
  });
  std::vector<F> rsa = polaOsoby();
  rsa.push_back(F::character("KodPrzerwy", 3));
  rsa.push_back(F::date("OkresOdRsa"));
  rsa.push_back(F::date("OkresDoRsa"));
  rsa.push_back(F::word("DniZasilek"));
  rsa.push_back(F::character("KodChoroby", 2));
  rsa.push_back(F::floating("KL4Wyplaty"));
  zapiszTabele(folder, "Zus_RSA.dbf", rsa, z.rsa, [](db::Table& t, const WierszRsa& w) {
    t.fieldByName("KodPrzerwy").setAsString(w.kodPrzerwy);
    t.fieldByName("OkresOdRsa").setAsDate(w.od);
    t.fieldByName("OkresDoRsa").setAsDate(w.do_);
    t.fieldByName("DniZasilek").setAsInteger(w.dni);
    t.fieldByName("KodChoroby").setAsString(w.kodChoroby);
    t.fieldByName("KL4Wyplaty").setAsCurrency(w.kwota);
  });
  std::vector<F> rza = polaOsoby();
  rza.push_back(F::floating("Pws_Zdrowo"));
  rza.push_back(F::floating("PracZdrZus"));
  zapiszTabele(folder, "Zus_RZA.dbf", rza, z.rza, [](db::Table& t, const WierszRza& w) {
    t.fieldByName("Pws_Zdrowo").setAsCurrency(w.pwsZdrowo);
    t.fieldByName("PracZdrZus").setAsCurrency(w.pracZdrZus);
  });
}

}  // namespace zus
