#include "maintenance/import_dokumentow.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "data/okres_vat.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/numer_systemowy.h"
#include "ledger/sumy_roku.h"
#include "maintenance/import_zrodla.h"
#include "maintenance/roczne_zestawienia.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

using core::copy;
using core::Currency;

std::string brakZbioruDbf(const std::string& nazwa) {
  return "Brak pomocniczego zbioru do transmisji danych o nazwie " + nazwa + " !  Sprawdź ...";
}
std::string bladZbioruDbf(const std::string& nazwa) {
  return "Błędny zbiór do transmisji danych o nazwie " + nazwa + " !  Sprawdź ...";
}
std::string brakZbioruTekstowego(const std::string& path1) {
  return "Brak pomocniczego zbioru do transmisji danych o nazwie  \"" + path1 +
         "\"  !  Sprawdź ...";
}
std::string bladZbioruTekstowego() {
  return "Błąd otwarcia pliku tekstowego z dołączanymi dokumentami!  Sprawdź ...";
}

namespace {

// Up to ten documents named, and how many more.
std::string listaDokumentow(const std::vector<std::string>& dokumenty) {
  constexpr std::size_t kWymienione = 10;
  std::string lista;
  for (std::size_t i = 0; i < dokumenty.size() && i < kWymienione; ++i)
    lista += (i ? ",  " : "") + dokumenty[i];
  if (dokumenty.size() > kWymienione)
    lista += "  i " + std::to_string(dokumenty.size() - kWymienione) + " innych";
  return lista;
}

// The documents of other months, with where they belong.
std::string pozaMiesiacemTekst(const std::vector<std::string>& dokumenty) {
  return "Dokumenty z innego miesiąca niż miesiąc roboczy nie zostały dołączone (" +
         std::to_string(dokumenty.size()) + "):  " + listaDokumentow(dokumenty) +
         "\nDołącz je w miesiącu, do którego należą: sprzedaż w miesiącu dostawy towaru lub "
         "wykonania usługi (albo wcześniejszego wystawienia faktury), zakup i korektę w miesiącu "
         "wystawienia.";
}

// The purchases found booked in an earlier month, up to ten named.
std::string wczesniejTekst(const std::vector<std::string>& dokumenty) {
  return "Dokumenty zakupu zaksięgowane już we wcześniejszym miesiącu roku nie zostały dołączone "
         "ponownie (" +
         std::to_string(dokumenty.size()) + "):  " + listaDokumentow(dokumenty);
}

}  // namespace

std::string komunikatImportu(const WynikImportu& w) {
  return "W zbiorze pomocniczym znajdowało się  " + std::to_string(w.znalezione) +
         "  dokumentów.  Do \"Systemu TOLMAR\" dołączono  " + std::to_string(w.dolaczone) +
         "  dokumentów.\nUwaga!  NUMER DOKUMENTU oraz NIP KONTRAHENTA  muszą być różne dla "
         "wszystkich dołączanych dokumentów." +
         (w.pozaMiesiacem.empty() ? std::string() : "\n" + pozaMiesiacemTekst(w.pozaMiesiacem)) +
         (w.wczesniej.empty() ? std::string() : "\n" + wczesniejTekst(w.wczesniej));
}

std::string sciezkaDoPath1(const std::string& wybrana, std::string& blad) {
  blad.clear();
  if (static_cast<int>(core::length(wybrana)) <= kDlugoscPath1) return wybrana;
  blad = "Ścieżka dostępu do zbioru  \"" + wybrana + "\"  ma " +
         std::to_string(core::length(wybrana)) + " znaków, a może mieć najwyżej " +
         std::to_string(kDlugoscPath1) +
         " znaków.\nPrzenieś zbiór do folderu o krótszej ścieżce dostępu.  Sprawdź ...";
  return {};
}

namespace {

// --- Field helpers of the month row and the cards ---

void tekst(db::DataSet& t, const char* pole, const std::string& wartosc) {
  if (db::Field* f = t.findField(pole)) f->setAsString(core::left(wartosc, f->width()));
}
void kwota(db::DataSet& t, const char* pole, Currency wartosc) {
  t.fieldByName(pole).setAsCurrency(wartosc);
}
void dodaj(db::DataSet& t, const char* pole, Currency wartosc) {
  db::Field& f = t.fieldByName(pole);
  f.setAsCurrency(f.asCurrency() + wartosc);
}
Currency ile(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asCurrency();
}
void data(db::DataSet& t, const char* pole, core::Date d) {
  t.fieldByName(pole).setAsDate(d);
}
std::string mazovia(const std::string& t) {
  return konwertujPolskieZnaki(t, 3);
}
std::string duzeBezSpacji(const std::string& t) {
  return core::upper(core::trim(t));
}

// The document's totals recomputed from its rate columns; CDN's totals leave out the net
// at 0 % export and the net not subject to VAT. Returns the net total.
Currency przeliczSumy(db::DataSet& m, bool zEksportemIBezVat) {
  Currency netto = ile(m, "KWOTA_N22") + ile(m, "KWOTA_N7") + ile(m, "KWOTA_N12") +
                   ile(m, "KWOTA_N2") + ile(m, "KWOTA_N0K") + ile(m, "KWOTA_NZW");
  if (zEksportemIBezVat) netto += ile(m, "KWOTA_N0E") + ile(m, "KWOTA_NBR");
  const Currency podatek =
      ile(m, "KWOTA_V22") + ile(m, "KWOTA_V7") + ile(m, "KWOTA_V12") + ile(m, "KWOTA_V2");
  kwota(m, "KWOTA_NETT", netto);
  kwota(m, "KWOTA_VATT", podatek);
  kwota(m, "KWOTA_BRUT", netto + podatek);
  return netto;
}

// The columns the text importers fill in a daily summary row, zeroed before a run sums the
// receipts afresh.
const char* const kKolumnyDzienne[] = {
    "KWOTA_N22",  "KWOTA_V22",  "KWOTA_N7",  "KWOTA_V7",  "KWOTA_N12", "KWOTA_V12",
    "KWOTA_N2",   "KWOTA_V2",   "KWOTA_N0K", "KWOTA_NZW", "KWOTA_NBR", "KWOTA_NETT",
    "KWOTA_VATT", "KWOTA_BRUT", "PRZYCHOD1", "ZAKUP1",    "WYDATKI3"};

// A day's summary row of receipts as a source names it.
struct DzienPodsumowania {
  std::string numer, nip;
};

struct Karta {
  int numer = 0;
  std::string cyfryNip, nrNip, nazwa1, nazwa2, adres1, adres2, kodPocz;
  std::string numerUE;  // numerVatUE of the card
};
// A card to add: the fields an importer maps.
struct NowaKarta {
  std::string nazwa0, nazwa1, nazwa2, adres1, adres2, kodPocz, nrNip, bank, konto, telefon;
};

// The tables an import writes, held for the run, and the run's unit of work: the month rows,
// KONFIG's next number, the year row and the cards change together or not at all, also under a
// power failure at any flush of the commit (its journal reaches the disk before the tables).
// The dates of a source document that decide its month (okresDokumentu).
using DatyDokumentu = DatyObowiazku;

class CelImportu {
 public:
  struct Wiersz {
    int recNo = 0;
    std::string nrFaktury, nrNip, nrWlasny, adres;
  };
  // How a document is recognised in the month, with the row's NIP as digits in each: the
  // number trimmed and upper-cased, the number trimmed, or the own number trimmed.
  enum class Klucz { Numer, NumerDokladny, Wlasny };

  CelImportu(const FirmaImportu& f, const std::string& opis, Rozmowa& rozmowa)
      : rozmowa_(rozmowa),
        folder_(f.folder),
        okres_(f.okres),
        konfig_(tabela(f.folder, "KONFIG.dBF", "bKonfig")),
        miesiac_(tabela(f.folder, nazwaMiesiaca(1, f.okres), "bMiesiac")),
        rok_(tabela(f.folder, nazwaMiesiaca(1, 13, f.okres.yearText()), "bRok")),
        kontrah_(tabela(f.folder, "KONTRAH.dBF", "bKontrahent")),
        otwartyKonfig_(*konfig_),
        otwartyMiesiac_(*miesiac_),
        otwartyRok_(*rok_),
        otwartyKontrah_(*kontrah_),
        zapis_(f.folder, opis, db::Durability::AtCommit) {
    rok_->first();
    rok_->moveBy(f.okres.month() - 1);
    konfig_->first();
    zapis_.enlist(*miesiac_);
    zapis_.enlist(*kontrah_);
    zapis_.lockRows({{konfig_.get(), static_cast<std::uint32_t>(konfig_->recNo())},
                     {rok_.get(), static_cast<std::uint32_t>(rok_->recNo())}});
    rok_->edit();
    for (miesiac_->first(); !miesiac_->eof(); miesiac_->next())
      wiersze.push_back({miesiac_->recNo(), tekstPrzycietyZPrawej(*miesiac_, "NR_FAKTURY"),
                         tekstPrzycietyZPrawej(*miesiac_, "NRNIP"),
                         tekstPrzycietyZPrawej(*miesiac_, "NR_WLASNY"),
                         tekstPrzycietyZPrawej(*miesiac_, "ADRES")});
    for (int i = 0; i < static_cast<int>(wiersze.size()); ++i) indeksuj(i);
    const db::Field* kodKraju = kontrah_->findField("KODKRAJU");
    for (kontrah_->first(); !kontrah_->eof(); kontrah_->next()) {
      Karta k{static_cast<int>(kontrah_->fieldByName("NRKONTRAH").asInteger()),
              tylkoCyfry(kontrah_->fieldByName("NRNIP").asString()),
              tekstPrzycietyZPrawej(*kontrah_, "NRNIP"),
              tekstPrzycietyZPrawej(*kontrah_, "NAZWA1"),
              tekstPrzycietyZPrawej(*kontrah_, "NAZWA2"),
              tekstPrzycietyZPrawej(*kontrah_, "ADRES1"),
              tekstPrzycietyZPrawej(*kontrah_, "ADRES2"),
              tekstPrzycietyZPrawej(*kontrah_, "KODPOCZ"),
              numerVatUE(kontrah_->fieldByName("NRNIP").asString(),
                         kodKraju ? kodKraju->asString() : std::string())};
      najwyzszaKarta_ = std::max(najwyzszaKarta_, k.numer);
      karty_.push_back(std::move(k));
    }
  }

  ~CelImportu() {
    if (!zapis_.active()) return;
    for (db::Table* t : {miesiac_.get(), rok_.get(), kontrah_.get()})
      if (t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert)
        t->cancel();
    try {
      zapis_.rollback();
    } catch (...) {
      // The unit's journal stays and is rolled back at the next opening of the folder.
    }
  }

  db::Table& m() { return *miesiac_; }

  // A date in the working month; a document without a date belongs to the month it is
  // imported into.
  bool wMiesiacuRoboczym(core::Date data) const { return data.isEmpty() || okres_.contains(data); }
  // False for a document of another month, which is named in the run's summary (a day row
  // of receipts once). A document belongs to the month of its ledger date by the rule of the
  // tax point (okresDokumentu), and its VAT to that month or the next (the mark the next new
  // row takes); a sale whose VAT falls in another month is named too. A purchase issued in an
  // earlier month may be deducted in the month it was received in (art. 86 ust. 10b): the user
  // is asked once whether such purchases are taken into this month; one an earlier month of the
  // year already holds (its number and NIP) is named and not taken again, its tax deducted once.
  bool przyjmij(const DatyDokumentu& d, const std::string& numer, const std::string& nip) {
    const OkresDokumentu okres = okresDokumentu(d);
    const core::Date data = okres.ksiega;
    okresVat_ = rejestrTNWMiesiacu(okres.vat, okres_);
    if (wMiesiacuRoboczym(data) && !okresVat_.empty()) return true;
    okresVat_ = "A";
    if (d.zakup && core::Period::monthOf(data) < okres_) {
      if (const int mc = miesiacWczesniejszy(numer, nip); mc > 0) {
        const std::string opis = "\"" + core::trim(numer) + "\" (" + dopelnijLiczbe(mc, 2, "0") +
                                 "/" + okres_.yearText() + ")";
        if (std::find(wczesniej.begin(), wczesniej.end(), opis) == wczesniej.end())
          wczesniej.push_back(opis);
        return false;
      }
      if (!zakupyWczesniejsze_)
        zakupyWczesniejsze_ = rozmowa_.pytaj(
            "Zbiór zawiera dokument zakupu  \"" + core::trim(numer) + "\"  wystawiony " +
            data.toString() + ", przed miesiącem " + okres_.monthText() + "/" + okres_.yearText() +
            ".\nCzy dołączyć do tego miesiąca dokumenty zakupu wystawione w poprzednich "
            "miesiącach, a otrzymane w tym miesiącu (art. 86 ust. 10b ustawy o VAT) ?\nNie - "
            "zostaną pominięte i wymienione w podsumowaniu.");
      if (*zakupyWczesniejsze_) return true;
    }
    const core::Date naleznosc = wMiesiacuRoboczym(data) ? okres.vat : data;
    const std::string opis = "\"" + core::trim(numer) + "\" (" + naleznosc.toString() + ")";
    if (std::find(pozaMiesiacem.begin(), pozaMiesiacem.end(), opis) == pozaMiesiacem.end())
      pozaMiesiacem.push_back(opis);
    return false;
  }
  std::vector<std::string> pozaMiesiacem;
  // Purchases of earlier months found in an earlier month of the year: number and month.
  std::vector<std::string> wczesniej;
  // The date a document is posted with in the ledger (okresDokumentu).
  static core::Date dataOkresu(const DatyDokumentu& d) { return okresDokumentu(d).ksiega; }
  // The VAT period mark of the document last taken by `przyjmij`.
  const std::string& okresVat() const { return okresVat_; }
  db::Table& rok() { return *rok_; }
  int liczbaWierszy() const { return static_cast<int>(wiersze.size()); }

  // The first row of the month whose number (of the kind) and NIP digits are these, or -1.
  // The month is read once; the rows are found through their keys, as a scan from the first
  // row would find them, without a scan per document.
  int szukaj(Klucz rodzaj, const std::string& numer, const std::string& nip) const {
    const auto& mapa = indeks_[static_cast<int>(rodzaj)];
    const auto it = mapa.find(klucz(rodzaj, numer, nip));
    return it == mapa.end() ? -1 : it->second;
  }

  // A new row with the shared beginnings: the next System_Nr, VAT this month, no open item,
  // no card yet.
  void nowy() {
    miesiac_->append();
    biezacy_ = -1;
    numeruj();
    tekst(*miesiac_, "REJESTR_TN", okresVat_);
    tekst(*miesiac_, "PLATNOSC_T", "_");
    miesiac_->fieldByName("NRKONTRAH").setAsInteger(0);
  }
  void numeruj() {
    miesiac_->fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(*konfig_));
  }
  void edytuj(int indeks) {
    miesiac_->setRecNo(wiersze[indeks].recNo);
    miesiac_->edit();
    biezacy_ = indeks;
  }
  void zapisz() {
    miesiac_->post();
    if (biezacy_ >= 0 && !zerowanie_) ++zapisyWiersza_[biezacy_];
    Wiersz w{miesiac_->recNo(), tekstPrzycietyZPrawej(*miesiac_, "NR_FAKTURY"),
             tekstPrzycietyZPrawej(*miesiac_, "NRNIP"),
             tekstPrzycietyZPrawej(*miesiac_, "NR_WLASNY"),
             tekstPrzycietyZPrawej(*miesiac_, "ADRES")};
    if (biezacy_ < 0) {
      wiersze.push_back(std::move(w));
      indeksuj(static_cast<int>(wiersze.size()) - 1);
    } else {
      const bool inne = w.nrFaktury != wiersze[biezacy_].nrFaktury ||
                        w.nrNip != wiersze[biezacy_].nrNip ||
                        w.nrWlasny != wiersze[biezacy_].nrWlasny;
      wiersze[biezacy_] = std::move(w);
      if (inne) {
        for (auto& mapa : indeks_) mapa.clear();
        for (int i = 0; i < static_cast<int>(wiersze.size()); ++i) indeksuj(i);
      }
    }
  }

  // The lines taxed at the buyer of the sale just posted, beside its other lines: a row of the
  // supply taxed at the buyer ("A") with the same document, buyer and dates and its own
  // number, its net alone (P_31) and in the revenue, as every sale's row of the importers.
  void dopiszOdwrotne(Currency netto) {
    db::Table& m = *miesiac_;
    std::vector<std::pair<int, std::string>> teksty;
    std::vector<std::pair<int, core::Date>> daty;
    std::vector<std::pair<int, bool>> znaczniki;
    for (int i = 0; i < m.fieldCount(); ++i) {
      db::Field& f = m.field(i);
      if (f.type() == db::FieldType::Character)
        teksty.push_back({i, f.asString()});
      else if (f.type() == db::FieldType::Date)
        daty.push_back({i, f.asDate()});
      else if (f.type() == db::FieldType::Logical)
        znaczniki.push_back({i, f.asBoolean()});
    }
    const long long kontrahent = m.fieldByName("NRKONTRAH").asInteger();
    nowy();
    for (const auto& [i, t] : teksty) m.field(i).setAsString(t);
    for (const auto& [i, d] : daty) m.field(i).setAsDate(d);
    for (const auto& [i, z] : znaczniki) m.field(i).setAsBoolean(z);
    m.fieldByName("NRKONTRAH").setAsInteger(kontrahent);
    tekst(m, "REJESTR_SZ", "A");
    for (const char* pole : {"KWOTA_NBR", "KWOTA_NETT", "KWOTA_BRUT", "PRZYCHOD1"})
      kwota(m, pole, netto);
    zapisz();
  }

  // The year row: the month row the table stands on added (znak 1) or taken out (-1), by the
  // ledger's one rule of what a row gives to its year row.
  void rokDodaj(int znak) {
    KwotyWierszaRoku kwoty = wkladDoWierszaRoku(*miesiac_);
    if (znak < 0)
      for (Currency& k : kwoty) k = -k;
    dodajDoWierszaRoku(*rok_, kwoty);
  }
  void rokZeruj() { uaktualnijBazeRoczneZestawienia(0, *miesiac_, *rok_); }
  void rokPrzebuduj() {
    uaktualnijBazeRoczneZestawienia(0, *miesiac_, *rok_);
    for (miesiac_->first(); !miesiac_->eof(); miesiac_->next())
      uaktualnijBazeRoczneZestawienia(1, *miesiac_, *rok_);
  }

  // Zeroes the daily summary rows of the days the source holds (each a number and NIP, as
  // its receipts find their row), keeping what each held, so that the source's receipts sum
  // alone into them and `rozstrzygnijDni` can tell a repeated source from another one.
  void zerujDzienne(const std::vector<DzienPodsumowania>& dni) {
    zerowanie_ = true;
    struct Koniec {
      bool& z;
      ~Koniec() { z = false; }
    } koniec{zerowanie_};
    for (const DzienPodsumowania& d : dni) {
      const int i = szukaj(Klucz::Numer, d.numer, d.nip);
      if (i < 0) continue;
      bool byl = false;
      for (const DzienPrzed& p : dniPrzed_) byl = byl || p.indeks == i;
      if (byl) continue;
      edytuj(i);
      DzienPrzed p{i, {}};
      for (std::size_t k = 0; k < std::size(kKolumnyDzienne); ++k) {
        p.kwoty[k] = ile(*miesiac_, kKolumnyDzienne[k]);
        kwota(*miesiac_, kKolumnyDzienne[k], Currency());
      }
      zapisz();
      dniPrzed_.push_back(std::move(p));
    }
  }

  // After the source's receipts were summed: a day row that held nothing keeps the source's
  // sums. A day row that held receipts cannot tell whether the source repeats them (the same
  // file again) or brings others (a second till, a later part of the day), even when the sums
  // are equal, so the user is asked once for all such days: Yes adds the source's receipts to
  // what the day held, No leaves the day as it was. Returns how many of the source's posts
  // went into the days left as they were (they are not counted as taken).
  int rozstrzygnijDni(Rozmowa& rozmowa) {
    std::vector<const DzienPrzed*> inne;
    for (const DzienPrzed& p : dniPrzed_) {
      bool pusty = true;
      for (std::size_t k = 0; k < std::size(kKolumnyDzienne); ++k)
        pusty = pusty && p.kwoty[k] == Currency();
      if (!pusty) inne.push_back(&p);
    }
    if (inne.empty()) return 0;
    const bool dodac = rozmowa.pytaj(pytanieODni(inne));
    int pominiete = 0;
    if (!dodac)
      for (const DzienPrzed* p : inne) pominiete += zapisyWiersza_[p->indeks];
    for (const DzienPrzed* p : inne) {
      edytuj(p->indeks);
      for (std::size_t k = 0; k < std::size(kKolumnyDzienne); ++k)
        kwota(*miesiac_, kKolumnyDzienne[k],
              p->kwoty[k] + (dodac ? ile(*miesiac_, kKolumnyDzienne[k]) : Currency()));
      zapisz();
    }
    return pominiete;
  }

  const Karta* kartaWgNip(const std::string& cyfry) const {
    for (const Karta& k : karty_)
      if (k.cyfryNip == cyfry) return &k;
    return nullptr;
  }
  // The card of a counterparty of another EU state by the VAT number the source gives with its
  // country code: an intra-EU supply or acquisition, or a service bought from such a taxpayer,
  // needs its card for the VAT-UE and for its place in the declaration. Never a new card: the
  // source does not say enough of a foreign counterparty.
  const Karta* kartaWgNumeruUE(const std::string& nip) const {
    const std::string n = numerVatUE(nip);
    if (n.empty()) return nullptr;
    for (const Karta& k : karty_)
      if (k.numerUE == n) return &k;
    return nullptr;
  }
  // The card of a source's NIP: a Polish one by its ten digits, another EU state's by its
  // number with the country code.
  const Karta* kartaKontrahenta(const std::string& nip) const {
    const std::string cyfry = tylkoCyfry(nip);
    return cyfry.size() == 10 ? kartaWgNip(cyfry) : kartaWgNumeruUE(nip);
  }
  // The card's number, name and address into the month row.
  void wezKarte(const Karta& k) {
    miesiac_->fieldByName("NRKONTRAH").setAsInteger(k.numer);
    tekst(*miesiac_, "NRNIP", k.nrNip);
    tekst(*miesiac_, "KONTRAHENT", k.nazwa1 + " " + k.nazwa2);
    tekst(*miesiac_, "ADRES", k.kodPocz + " " + k.adres2 + " " + k.adres1);
  }
  int dodajKarte(const NowaKarta& n) {
    if (najwyzszaKarta_ >= 65535) throw BladImportu("Brak wolnego numeru kontrahenta.");
    const int numer = najwyzszaKarta_ + 1;
    kontrah_->append();
    kontrah_->fieldByName("NRKONTRAH").setAsInteger(numer);
    tekst(*kontrah_, "NAZWA0", n.nazwa0);
    tekst(*kontrah_, "NAZWA1", n.nazwa1);
    tekst(*kontrah_, "NAZWA2", n.nazwa2);
    tekst(*kontrah_, "ADRES1", n.adres1);
    tekst(*kontrah_, "ADRES2", n.adres2);
    tekst(*kontrah_, "KODPOCZ", n.kodPocz);
    tekst(*kontrah_, "NRNIP", n.nrNip);
    tekst(*kontrah_, "BANK", n.bank);
    tekst(*kontrah_, "KONTO", n.konto);
    tekst(*kontrah_, "TELEFON", n.telefon);
    kontrah_->fieldByName("PLATNIKVAT").setAsBoolean(true);
    kontrah_->post();
    najwyzszaKarta_ = numer;
    karty_.push_back(
        {numer, tylkoCyfry(n.nrNip), tekstPrzycietyZPrawej(*kontrah_, "NRNIP"),
         tekstPrzycietyZPrawej(*kontrah_, "NAZWA1"), tekstPrzycietyZPrawej(*kontrah_, "NAZWA2"),
         tekstPrzycietyZPrawej(*kontrah_, "ADRES1"), tekstPrzycietyZPrawej(*kontrah_, "ADRES2"),
         tekstPrzycietyZPrawej(*kontrah_, "KODPOCZ"), numerVatUE(n.nrNip)});
    return numer;
  }

  // The shared counterparty step: a card found by the row's ten NIP digits gives the row its
  // number, name and address; with none, the card `nowa` is added (with the row's NIP).
  void przypiszKontrahentaWgNip(NowaKarta nowa) {
    const std::string nip = miesiac_->fieldByName("NRNIP").asString();
    const std::string cyfry = tylkoCyfry(nip);
    if (cyfry.size() != 10) {
      if (const Karta* k = kartaWgNumeruUE(nip)) wezKarte(*k);
      return;
    }
    if (const Karta* k = kartaWgNip(cyfry)) {
      wezKarte(*k);
      return;
    }
    nowa.nrNip = tekstPrzycietyZPrawej(*miesiac_, "NRNIP");
    miesiac_->fieldByName("NRKONTRAH").setAsInteger(dodajKarte(nowa));
  }

  // The commit flushes the unit's tables.
  void zatwierdz() {
    rok_->post();
    zapis_.commit();
  }

  std::vector<Wiersz> wiersze;

 private:
  static std::unique_ptr<db::Table> tabela(const std::string& folder, const std::string& nazwa,
                                           const char* komponent) {
    auto t = std::make_unique<db::Table>(komponent);
    t->setFolder(folder);
    t->setTableName(core::fileNameOf(core::resolveFile(folder, nazwa)));
    return t;
  }

  // The earlier month of the working year (1..) whose table holds a row of this number and NIP,
  // or 0. The tables are read once, at the first question; one that cannot be read stops the
  // run with its failure, so that nothing is deducted twice on a guess.
  int miesiacWczesniejszy(const std::string& numer, const std::string& nip) {
    if (!wczesniejsze_) {
      wczesniejsze_.emplace();
      const std::string rok = okres_.yearText();
      for (int mc = 1; mc < okres_.month(); ++mc) {
        const std::string plik = nazwaMiesiaca(1, mc, rok);
        if (!core::fileExistsIgnoreCase(folder_, plik)) continue;
        std::unique_ptr<db::Table> t = tabela(folder_, plik, "bBazaPomoc");
        OtwartaTabela otwarta(*t);
        db::Field& nr = t->fieldByName("NR_FAKTURY");
        db::Field& nipPole = t->fieldByName("NRNIP");
        for (t->first(); !t->eof(); t->next())
          wczesniejsze_->emplace(klucz(Klucz::Numer, nr.asString(), nipPole.asString()), mc);
      }
    }
    const auto it = wczesniejsze_->find(klucz(Klucz::Numer, numer, nip));
    return it == wczesniejsze_->end() ? 0 : it->second;
  }

  static std::string klucz(Klucz rodzaj, const std::string& numer, const std::string& nip) {
    // The number as the month row stores it, so that a number cut to the field on one side
    // meets its stored form on the other.
    const std::string zapis = core::trimRight(core::left(numer, kDlugoscNumeru));
    const std::string n = rodzaj == Klucz::Numer ? duzeBezSpacji(zapis) : core::trim(zapis);
    return n + '\x1f' + tylkoCyfry(nip);
  }
  void indeksuj(int i) {
    const Wiersz& w = wiersze[i];
    indeks_[0].emplace(klucz(Klucz::Numer, w.nrFaktury, w.nrNip), i);
    indeks_[1].emplace(klucz(Klucz::NumerDokladny, w.nrFaktury, w.nrNip), i);
    indeks_[2].emplace(klucz(Klucz::Wlasny, w.nrWlasny, w.nrNip), i);
  }

  Rozmowa& rozmowa_;
  std::optional<bool> zakupyWczesniejsze_;
  std::optional<std::unordered_map<std::string, int>> wczesniejsze_;
  std::string folder_;
  std::string okresVat_ = "A";
  core::Period okres_;
  std::unique_ptr<db::Table> konfig_, miesiac_, rok_, kontrah_;
  std::unordered_map<std::string, int> indeks_[3];
  OtwartaTabela otwartyKonfig_, otwartyMiesiac_, otwartyRok_, otwartyKontrah_;
  db::UnitOfWork zapis_;
  std::vector<Karta> karty_;
  int najwyzszaKarta_ = 0;
  int biezacy_ = -1;
  // Posts of the run into each existing row (by its index), the day rows' zeroing left out.
  std::unordered_map<int, int> zapisyWiersza_;
  bool zerowanie_ = false;
  // A day row of the source's days with the amounts it held before the run.
  struct DzienPrzed {
    int indeks;
    std::array<Currency, std::size(kKolumnyDzienne)> kwoty;
  };
  std::vector<DzienPrzed> dniPrzed_;

  Currency kwotaWiersza(int indeks, const char* pole) {
    miesiac_->setRecNo(wiersze[indeks].recNo);
    return ile(*miesiac_, pole);
  }
  std::string pytanieODni(const std::vector<const DzienPrzed*>& dni) {
    auto netto = [](Currency n, Currency v) {
      return "netto " + core::formatFloat(",0.00", n) + " zł, VAT " +
             core::formatFloat(",0.00", v) + " zł";
    };
    constexpr std::size_t kNetto = 11, kVat = 12;  // KWOTA_NETT, KWOTA_VATT
    constexpr std::size_t kWymienione = 10;
    std::string lista;
    for (std::size_t i = 0; i < dni.size() && i < kWymienione; ++i) {
      const DzienPrzed& p = *dni[i];
      lista += "\n\"" + wiersze[p.indeks].nrFaktury + "\":  w miesiącu " +
               netto(p.kwoty[kNetto], p.kwoty[kVat]) + ",  w tym zbiorze " +
               netto(kwotaWiersza(p.indeks, "KWOTA_NETT"), kwotaWiersza(p.indeks, "KWOTA_VATT"));
    }
    if (dni.size() > kWymienione)
      lista += "\ni " + std::to_string(dni.size() - kWymienione) + " innych dni";
    return "Miesiąc zawiera już inne paragony dni, których paragony są w tym zbiorze:" + lista +
           "\n\nCzy dodać paragony zbioru do paragonów tych dni (np. paragony drugiej kasy)?"
           "\nNie - dni pozostaną bez zmian (np. zbiór był już dołączony). Aby zastąpić dzień "
           "nowszym eksportem, usuń jego wiersz i dołącz zbiór ponownie.";
  }
};

// --- The importer contract ---

class Importer {
 public:
  virtual ~Importer() = default;
  // Reads and checks the whole source. False when it is missing (the message is told);
  // a source that cannot be read throws BladImportu.
  virtual bool wczytaj(Rozmowa& rozmowa) = 0;
  virtual int znalezione() const = 0;
  // The year row rebuilt from the month after the run, or added per document.
  virtual bool przebudowaRoku() const = 0;
  virtual void zapisz(CelImportu& cel, Rozmowa& rozmowa, Postep& postep, int& licznik) = 0;
  // The read-error message, for a failure while registering.
  virtual std::string bladZapisu() const = 0;
  // The run counts a receipt added to an existing day row as taken (EDI++ counts new rows).
  virtual bool liczyParagonyDnia() const { return true; }
};

std::string wczytajPlik(const std::string& sciezka) {
  try {
    if (core::fileSize(sciezka) > kNajwiekszyZbiorImportu)
      throw BladZrodla(
          0, "zbiór jest większy niż " + std::to_string(kNajwiekszyZbiorImportu >> 20) + " MB");
    return core::readFile(sciezka);
  } catch (const BladZrodla&) {
    throw;
  } catch (const std::exception&) {
    throw BladZrodla(0, "zbioru nie można odczytać");
  }
}

std::string opisBledu(const BladZrodla& e, const char* co) {
  if (e.pozycja() <= 0) return std::string("\n(") + e.what() + ")";
  return "\n(" + std::string(co) + " nr " + std::to_string(e.pozycja()) + ": " + e.what() + ")";
}

// A text file named by Path1 in full.
class ImporterTekstowy : public Importer {
 public:
  explicit ImporterTekstowy(std::string path1) : path1_(core::trim(path1)) {}
  bool wczytaj(Rozmowa& rozmowa) override {
    if (!core::fileExists(path1_) || core::folderExists(path1_)) {
      rozmowa.komunikat(brakZbioruTekstowego(path1_));
      return false;
    }
    try {
      czytaj(wczytajPlik(path1_));
    } catch (const BladZrodla& e) {
      throw BladImportu(bladZbioruTekstowego() + opisBledu(e, "wiersz"));
    }
    return true;
  }
  bool przebudowaRoku() const override { return true; }
  std::string bladZapisu() const override { return bladZbioruTekstowego(); }

 protected:
  virtual void czytaj(const std::string& bajty) = 0;
  std::string path1_;
};

// --- Kinds of document shared by Symfonia and Super Apteka 2000 ---

struct RodzajDokumentu {
  const char *typFaktury, *rejestrSZ, *typOpisVat;
  bool wlasnyNumer;
  std::string zdarzenie;
  const char* kolumna;
};

RodzajDokumentu rodzajDokumentu(const std::string& typ, const std::string& numer) {
  auto jest = [&](std::initializer_list<const char*> l) {
    for (const char* k : l)
      if (typ == k) return true;
    return false;
  };
  const std::string dokument = "Dokument " + numer;
  if (typ == "FVS") return {"F", "S", "", false, "Sprzedaż " + numer, "PRZYCHOD1"};
  if (jest({"FVW", "FZS", "RUS"})) return {"F", "S", "", false, dokument, "PRZYCHOD1"};
  if (typ == "FKS") return {"K", "S", "", false, "Sprzedaż (korekta)", "PRZYCHOD1"};
  if (jest({"FKW", "ZKS", "RKS"})) return {"K", "S", "", false, dokument, "PRZYCHOD1"};
  if (typ == "PAR") return {"D", "S", "", false, "Sprzedaż detaliczna (paragon)", "PRZYCHOD1"};
  if (typ == "PRK") return {"D", "S", "", false, dokument, "PRZYCHOD1"};
  if (jest({"FWS", "WKS"})) return {"W", "S", "", false, dokument, "PRZYCHOD1"};
  if (typ == "SRS") return {"R", "S", "", false, "Sprzedaż detaliczna (paragon)", "PRZYCHOD1"};
  if (typ == "SRSz") return {"R", "A", "", false, "Dostawa,podatnikiem nabywca", "PRZYCHOD1"};
  if (jest({"WDT", "WDTK"}))
    return {typ == "WDT" ? "F" : "K", "D", "", false, "Wewnątrzwspólnotowa dostawa", "PRZYCHOD1"};
  if (jest({"WNT", "WNTK"}))
    return {typ == "WNT" ? "F" : "K", "N", "T", true, "Wewnątrzwspólnotowe nabycie", "ZAKUP1"};
  if (jest({"FVZ", "FKZ"}))
    return {typ == "FVZ" ? "F" : "K", "Z", "T", true, "Zakup towaru handlowego", "ZAKUP1"};
  if (jest({"FVP", "FKP"}))
    return {typ == "FVP" ? "F" : "K", "Z", "T", true, "Pozostałe wydatki", "WYDATKI3"};
  if (typ == "DIM") return {"F", "Z", "T", true, dokument, "ZAKUP1"};
  return {"F", "Z", "T", true, dokument, "WYDATKI3"};
}

// A purchase kind of the register: dated by its invoice (art. 86 ust. 10b pkt 1). A sale, an
// intra-EU supply and a supply taxed at the buyer ("A", art. 17 ust. 1 pkt 7) go by their supply
// (art. 19a ust. 1; the intra-EU supply by art. 20 ust. 1).
bool rejestrZakupu(std::string_view rejestr) {
  return rejestr != "S" && rejestr != "D" && rejestr != "A";
}

bool paragon(const std::string& typ) {
  return typ == "PAR" || typ == "PRK";
}

// The eleven sums of a block: net and VAT of slots 22, 7, 12, 2, net of 0K, ZW, BR.
// The box of the month row a source's rate goes to: a rate slot by its percent (23/22, 8/7, 5/3,
// any other above 0), 0 %, or by its symbol, in any letter case: "zw" exempt (P_10), "np" and
// EDI++'s "K" outside the country (P_11), "oo" the supply taxed at the buyer (P_31); Symfonia
// writes -1 for exempt and -2 for outside the country. A percent may carry its sign and spaces
// ("23%", "8 %"). Any other text names no box: nothing (the source is refused by its line).
enum class PoleStawki { Slot22, Slot7, Slot12, Slot2, Zero, Zwolniona, PozaKrajem, Odwrotne };

std::optional<PoleStawki> poleStawki(const std::string& stawka) {
  std::string s = core::upper(core::trim(stawka));
  if (s == "ZW" || s == "-1") return PoleStawki::Zwolniona;
  if (s == "NP" || s == "K" || s == "-2") return PoleStawki::PozaKrajem;
  if (s == "OO") return PoleStawki::Odwrotne;
  if (!s.empty() && s.back() == '%') s = core::trim(s.substr(0, s.size() - 1));
  const std::size_t separator = s.find_first_of(".,");
  if (s.empty() || s.find_first_not_of("0123456789.,") != std::string::npos ||
      s.find_first_not_of("0123456789") == 0 ||
      (separator != std::string::npos && s.find_first_of(".,", separator + 1) != std::string::npos))
    return std::nullopt;
  const Currency r = tekstNaKwote(s);
  if (r >= Currency::fromUnits(22)) return PoleStawki::Slot22;
  if (r >= Currency::fromUnits(7)) return PoleStawki::Slot7;
  if (r >= Currency::fromUnits(3)) return PoleStawki::Slot12;
  if (r > Currency()) return PoleStawki::Slot2;
  return PoleStawki::Zero;
}

// Refuses a rate that names no box, by its line: filed as some slot, its amounts would go
// into a box of another rate.
void sprawdzStawke(const std::string& stawka, int linia) {
  if (!poleStawki(stawka))
    throw BladZrodla(linia, "nieznana stawka VAT \"" + core::trim(stawka) +
                                "\" (znane: 23, 22, 8, 7, 5, 3, 0, także ze znakiem %, oraz zw, "
                                "np, oo)");
}

// The net and VAT fields of a box; a box without VAT has none.
std::pair<const char*, const char*> polaStawki(PoleStawki p) {
  switch (p) {
    case PoleStawki::Slot22:
      return {"KWOTA_N22", "KWOTA_V22"};
    case PoleStawki::Slot7:
      return {"KWOTA_N7", "KWOTA_V7"};
    case PoleStawki::Slot12:
      return {"KWOTA_N12", "KWOTA_V12"};
    case PoleStawki::Slot2:
      return {"KWOTA_N2", "KWOTA_V2"};
    case PoleStawki::Zero:
      return {"KWOTA_N0K", nullptr};
    case PoleStawki::Zwolniona:
      return {"KWOTA_NZW", nullptr};
    case PoleStawki::PozaKrajem:
    case PoleStawki::Odwrotne:
      break;
  }
  return {"KWOTA_NBR", nullptr};
}

struct SumyBloku {
  Currency n22, v22, n7, v7, n12, v12, n2, v2, n0k, nzw, nbr;
  Currency odwrotne;  // of nbr, the lines taxed at the buyer
  // One rate line of the document.
  void dodajStawke(const std::string& stawka, Currency netto, Currency vat) {
    switch (poleStawki(stawka).value_or(PoleStawki::Slot2)) {
      case PoleStawki::Slot22:
        n22 += netto, v22 += vat;
        break;
      case PoleStawki::Slot7:
        n7 += netto, v7 += vat;
        break;
      case PoleStawki::Slot12:
        n12 += netto, v12 += vat;
        break;
      case PoleStawki::Slot2:
        n2 += netto, v2 += vat;
        break;
      case PoleStawki::Zero:
        n0k += netto;
        break;
      case PoleStawki::Zwolniona:
        nzw += netto;
        break;
      case PoleStawki::PozaKrajem:
        nbr += netto;
        break;
      case PoleStawki::Odwrotne:
        nbr += netto;
        odwrotne += netto;
        break;
    }
  }
  Currency netto() const { return n22 + n7 + n12 + n2 + n0k + nzw + nbr; }
  Currency podatek() const { return v22 + v7 + v12 + v2; }
  void zmienZnak() {
    for (Currency* c : {&n22, &v22, &n7, &v7, &n12, &v12, &n2, &v2, &n0k, &nzw, &nbr}) *c = -*c;
  }
  void dodajDo(db::DataSet& t) const {
    dodaj(t, "KWOTA_N22", n22);
    dodaj(t, "KWOTA_V22", v22);
    dodaj(t, "KWOTA_N7", n7);
    dodaj(t, "KWOTA_V7", v7);
    dodaj(t, "KWOTA_N12", n12);
    dodaj(t, "KWOTA_V12", v12);
    dodaj(t, "KWOTA_N2", n2);
    dodaj(t, "KWOTA_V2", v2);
    dodaj(t, "KWOTA_N0K", n0k);
    dodaj(t, "KWOTA_NZW", nzw);
    dodaj(t, "KWOTA_NBR", nbr);
    dodaj(t, "KWOTA_NETT", netto());
    dodaj(t, "KWOTA_VATT", podatek());
    dodaj(t, "KWOTA_BRUT", netto() + podatek());
  }
};

// The net total into the ledger column of the kind (sales and intra-EU supply: revenue).
void kolumnaKsiegi(db::DataSet& t, const RodzajDokumentu& r, Currency netto) {
  const std::string rej = core::trim(t.fieldByName("REJESTR_SZ").asString());
  dodaj(t, rej == "S" || rej == "D" || rej == "A" ? "PRZYCHOD1" : r.kolumna, netto);
}

// The block's sums added into its row, the net total into the ledger column; the row posted
// and counted.
void dopiszBlok(CelImportu& cel, const RodzajDokumentu& r, const SumyBloku& s, int& licznik) {
  SumyBloku w = s;
  // A sale all of whose lines are taxed at the buyer is a supply of that kind; such a supply is
  // reported by its net alone (P_31), whatever its lines' rates. Each line is judged by its own
  // symbol: beside other lines, the lines taxed at the buyer make a row of their own kind.
  std::string rodzaj = core::trim(cel.m().fieldByName("REJESTR_SZ").asString());
  Currency odwrotneObok;
  if (rodzaj == "S" && !s.odwrotne.isZero() && s.odwrotne == s.netto()) {
    rodzaj = "A";
    tekst(cel.m(), "REJESTR_SZ", rodzaj);
  } else if (rodzaj == "S" && !s.odwrotne.isZero()) {
    odwrotneObok = s.odwrotne;
    w.nbr -= s.odwrotne;
    w.odwrotne = Currency();
  }
  if (rodzaj == "A") {
    w.nbr = w.netto();
    w.n22 = w.n7 = w.n12 = w.n2 = w.n0k = w.nzw = Currency();
  }
  w.dodajDo(cel.m());
  kolumnaKsiegi(cel.m(), r, w.netto());
  ++licznik;
  cel.zapisz();
  if (!odwrotneObok.isZero()) cel.dopiszOdwrotne(odwrotneObok);
}

// The documents already in the month, told once after the run: a single one by its own
// message, several in one summary (a source imported again repeats all of its numbers).
class Powtorzone {
 public:
  void dodaj(const std::string& numer) { numery_.push_back(numer); }
  void zglos(Rozmowa& rozmowa) const {
    if (numery_.empty()) return;
    if (numery_.size() == 1) {
      rozmowa.komunikat("Dokument numer  \"" + numery_[0] +
                        "  jest powtórzony\nDokument nie zostanie dołączony. Sprawdź ...");
      return;
    }
    constexpr std::size_t kWymienione = 10;
    std::string lista;
    for (std::size_t i = 0; i < numery_.size() && i < kWymienione; ++i)
      lista += (i ? ",  \"" : "\"") + numery_[i] + "\"";
    if (numery_.size() > kWymienione)
      lista += "  i " + std::to_string(numery_.size() - kWymienione) + " innych";
    rozmowa.komunikat("Powtórzone dokumenty (" + std::to_string(numery_.size()) + "):  " + lista +
                      "\nDokumenty te nie zostaną dołączone. Sprawdź ...");
  }

 private:
  std::vector<std::string> numery_;
};

// A block of Symfonia or Super Apteka: a receipt extends its day's row, another document
// already in the month is refused (and told after the run).
template <class Wypelnij>
bool blokDokumentu(CelImportu& cel, Powtorzone& powtorzone, const std::string& typ,
                   const std::string& numer, const std::string& nip, Wypelnij wypelnij) {
  const int znaleziony = cel.szukaj(CelImportu::Klucz::Numer, numer, nip);
  if (znaleziony >= 0 && !paragon(typ)) {
    powtorzone.dodaj(numer);
    return false;
  }
  if (znaleziony >= 0)
    cel.edytuj(znaleziony);
  else
    wypelnij();
  return true;
}

void wspolneWiersza(db::DataSet& m, const RodzajDokumentu& r, const std::string& numer,
                    const std::string& wlasny) {
  tekst(m, "REJESTR_KP", "K");
  tekst(m, "TYPREJESTR", "");
  tekst(m, "NR_FAKTURY", numer);
  tekst(m, "TYPFAKTURY", r.typFaktury);
  tekst(m, "REJESTR_SZ", r.rejestrSZ);
  tekst(m, "TYPOPISVAT", r.typOpisVat);
  tekst(m, "NR_WLASNY", r.wlasnyNumer ? wlasny : "");
  tekst(m, "ZDARZENIE", r.zdarzenie);
}

// ===================== Symfonia =====================

class DokumentySymfonia : public ImporterTekstowy {
 public:
  using ImporterTekstowy::ImporterTekstowy;
  int znalezione() const override { return static_cast<int>(dokumenty_.size()); }
  void zapisz(CelImportu& cel, Rozmowa& rozmowa, Postep& postep, int& licznik) override {
    std::vector<DzienPodsumowania> dni;
    for (const DokumentSymfonia& d : dokumenty_)
      if (paragon(d.typ) && cel.wMiesiacuRoboczym(d.data))
        dni.push_back({numerSymfonii(d), d.khnip});
    cel.zerujDzienne(dni);
    postep.pokaz(znalezione(), 0);
    int n = 0;
    Powtorzone powtorzone;
    for (const DokumentSymfonia& d : dokumenty_) {
      postep.ustaw(++n);
      if (cel.przyjmij(datySymfonii(d), numerSymfonii(d), d.khnip))
        wczytajDokumentSymfonia(cel, powtorzone, d, licznik);
    }
    powtorzone.zglos(rozmowa);
  }

 private:
  // A receipt belongs to its day; another document by the rule of `przyjmij`.
  static DatyDokumentu datySymfonii(const DokumentSymfonia& d) {
    if (paragon(d.typ)) return {d.data, {}, false};
    const RodzajDokumentu r = rodzajDokumentu(d.typ, d.kod);
    const std::string_view rejestr = r.rejestrSZ;
    return {d.data, d.datasp, rejestrZakupu(rejestr), std::string_view(r.typFaktury) == "K",
            rejestr == "D"};
  }
  static std::string numerSymfonii(const DokumentSymfonia& d) {
    return paragon(d.typ) ? "PAR-" + d.data.toString() : d.kod;
  }
  // One block written as a month row or added to its day row (false: skipped).
  bool wczytajDokumentSymfonia(CelImportu& cel, Powtorzone& powtorzone, const DokumentSymfonia& d,
                               int& licznik) {
    const std::string numer = numerSymfonii(d);
    const RodzajDokumentu r = rodzajDokumentu(d.typ, d.kod);
    db::Table& m = cel.m();
    if (!blokDokumentu(cel, powtorzone, d.typ, numer, d.khnip, [&] {
          cel.nowy();
          wspolneWiersza(m, r, numer, d.kodObcy);
          tekst(m, "KONTRAHENT", d.khnazwa);
          tekst(m, "ADRES", d.khkodpocz + " " + d.khmiasto + " " + d.ulica);
          tekst(m, "NRNIP", d.khnip);
          data(m, "WYSTAWIONO", d.data);
          data(m, "SPRZEDANO", d.datasp);
          data(m, "KSIEGOWANO", CelImportu::dataOkresu(datySymfonii(d)));
          NowaKarta k;
          k.nazwa0 = core::upper(core::left(d.khnazwa, 15));
          k.nazwa1 = d.khnazwa;
          k.adres1 = d.ulica;
          k.adres2 = d.khmiasto;
          k.kodPocz = d.khkodpocz;
          cel.przypiszKontrahentaWgNip(k);
        }))
      return false;
    SumyBloku s;
    for (const PozycjaSymfonia& p : d.pozycje) s.dodajStawke(p.stawka, p.netto, p.vat);
    if (core::trim(m.fieldByName("REJESTR_SZ").asString()) == "Z") s.zmienZnak();
    dopiszBlok(cel, r, s, licznik);
    return true;
  }

  void czytaj(const std::string& bajty) override {
    dokumenty_ = czytajSymfonie(bajty);
    for (DokumentSymfonia& d : dokumenty_) {
      sprawdzNumer(numerSymfonii(d), d.linia);
      d.khnip = nipDoZapisu(d.khnip, d.linia);
      if (std::string_view(rodzajDokumentu(d.typ, d.kod).rejestrSZ) == "D")
        sprawdzNumerVatNabywcyUE(d.khnip, d.linia);
      for (const PozycjaSymfonia& p : d.pozycje) sprawdzStawke(p.stawka, p.linia);
    }
  }
  std::vector<DokumentSymfonia> dokumenty_;
};

// ===================== Super Apteka 2000 =====================

class DokumentyApteka2000 : public ImporterTekstowy {
 public:
  using ImporterTekstowy::ImporterTekstowy;
  int znalezione() const override {
    int n = 0;
    for (const BlokApteki& b : bloki_) n += b.kontrahent ? 0 : 1;
    return n;
  }
  void zapisz(CelImportu& cel, Rozmowa& rozmowa, Postep& postep, int& licznik) override {
    std::vector<DzienPodsumowania> dni;
    for (const BlokApteki& b : bloki_)
      if (!b.kontrahent && paragon(b.d.symbol) && cel.wMiesiacuRoboczym(b.d.wystawiono))
        dni.push_back({numerApteki(b.d), b.d.khkod});
    cel.zerujDzienne(dni);
    postep.pokaz(znalezione(), 0);
    int n = 0;
    Powtorzone powtorzone;
    for (const BlokApteki& b : bloki_) {
      if (b.kontrahent) {
        wczytajKontrahentaApteka2000(cel, b.k);
      } else {
        postep.ustaw(++n);
        wczytajDokumentApteka2000(cel, powtorzone, b.d, licznik);
      }
    }
    powtorzone.zglos(rozmowa);
  }

 private:
  // A contractor block: its card added unless one holds the NIP's digits.
  static void wczytajKontrahentaApteka2000(CelImportu& cel, const KontrahentApteki& kh) {
    const std::string cyfry = tylkoCyfry(kh.nip);
    if (cyfry.empty() || cel.kartaWgNip(cyfry)) return;
    NowaKarta k;
    k.nazwa0 = core::upper(core::left(kh.nazwa, 15));
    k.nazwa1 = kh.nazwa;
    k.adres1 = kh.ulica;
    k.adres2 = kh.miejscowosc;
    k.kodPocz = kh.kodpocz;
    k.nrNip = cyfry;
    cel.dodajKarte(k);
  }

  // A document block written as a month row or added to its day row.
  static std::string numerApteki(const DokumentApteki& d) {
    return paragon(d.symbol) ? "PAR-" + d.wystawiono.toString() : d.nazwa;
  }
  static void wczytajDokumentApteka2000(CelImportu& cel, Powtorzone& powtorzone,
                                        const DokumentApteki& d, int& licznik) {
    if (core::trim(d.symbol).empty()) return;
    const std::string numer = numerApteki(d);
    const RodzajDokumentu r = rodzajDokumentu(d.symbol, d.nazwa);
    const std::string_view rejestr = r.rejestrSZ;
    const DatyDokumentu daty =
        paragon(d.symbol) ? DatyDokumentu{d.wystawiono, {}, false}
                          : DatyDokumentu{d.wystawiono, d.sprzedano, rejestrZakupu(rejestr),
                                          std::string_view(r.typFaktury) == "K", rejestr == "D"};
    if (!cel.przyjmij(daty, numer, d.khkod)) return;
    db::Table& m = cel.m();
    if (!blokDokumentu(cel, powtorzone, d.symbol, numer, d.khkod, [&] {
          cel.nowy();
          wspolneWiersza(m, r, numer, d.opis);
          tekst(m, "KONTRAHENT", "");
          tekst(m, "ADRES", "");
          tekst(m, "NRNIP", d.khkod);
          data(m, "WYSTAWIONO", d.wystawiono);
          data(m, "SPRZEDANO", d.sprzedano);
          data(m, "PLATNOSC", d.termin);
          data(m, "KSIEGOWANO", CelImportu::dataOkresu(daty));
          // A month table not brought to the current layout stops the run here.
          m.fieldByName("STATUSDOKU").setAsString("B");
          if (const Karta* k = cel.kartaKontrahenta(d.khkod)) cel.wezKarte(*k);
        }))
      return;
    SumyBloku s;
    for (const RejestrApteki& rj : d.rejestry) s.dodajStawke(rj.stawka, rj.netto, rj.vat);
    dopiszBlok(cel, r, s, licznik);
  }

  void czytaj(const std::string& bajty) override {
    bloki_ = czytajApteke(bajty);
    for (BlokApteki& b : bloki_) {
      if (b.kontrahent || core::trim(b.d.symbol).empty()) continue;
      sprawdzNumer(numerApteki(b.d), b.d.linia);
      b.d.khkod = nipDoZapisu(b.d.khkod, b.d.linia);
      if (std::string_view(rodzajDokumentu(b.d.symbol, b.d.nazwa).rejestrSZ) == "D")
        sprawdzNumerVatNabywcyUE(b.d.khkod, b.d.linia);
      for (const RejestrApteki& rj : b.d.rejestry) sprawdzStawke(rj.stawka, rj.linia);
    }
  }
  std::vector<BlokApteki> bloki_;
};

// ===================== CDN Klasyka =====================

// The rates of slots 22, 7, 12 and 2 in the company's working month.
std::array<double, 4> stawkiMiesiaca(const FirmaImportu& f) {
  db::Table k("bKonfig");
  k.setFolder(f.folder);
  k.setTableName(core::fileNameOf(core::resolveFile(f.folder, "KONFIG.dBF")));
  OtwartaTabela otwarta(k);
  k.first();
  return stawkiOkresu(k, f.okres).stawki;
}

class DokumentyCDNKlasyka : public ImporterTekstowy {
 public:
  DokumentyCDNKlasyka(std::string path1, const FirmaImportu& firma)
      : ImporterTekstowy(std::move(path1)), firma_(firma) {}
  int znalezione() const override { return zrodlo_.wierszy; }
  void zapisz(CelImportu& cel, Rozmowa&, Postep& postep, int& licznik) override {
    std::vector<DzienPodsumowania> dni;
    for (const DokumentCdn& d : zrodlo_.dokumenty)
      if (paragonCdn(d) && cel.wMiesiacuRoboczym(d.wystawiono))
        dni.push_back({numerCdn(d), poleCdn(d, 19)});
    cel.zerujDzienne(dni);
    postep.pokaz(znalezione(), 0);
    for (const DokumentCdn& d : zrodlo_.dokumenty) {
      postep.ustaw(d.linia);
      wczytajDokumentCdnKlasyka(cel, d, licznik);
    }
  }

 private:
  // One line written as a month row or added to its day row (false: a document already in
  // the month).
  static bool paragonCdn(const DokumentCdn& d) { return core::trim(poleCdn(d, 2)) == "PA"; }
  static std::string numerCdn(const DokumentCdn& d) {
    return paragonCdn(d) ? "PA-" + d.wystawiono.toString() : poleCdn(d, 6);
  }
  static bool wczytajDokumentCdnKlasyka(CelImportu& cel, const DokumentCdn& d, int& licznik) {
    auto pole = [&](std::size_t n) -> const std::string& { return poleCdn(d, n); };
    const bool pa = paragonCdn(d);
    const std::string numer = numerCdn(d);
    const bool sprzedazCdn = core::trim(pole(8)) == "2";
    const DatyDokumentu daty = pa ? DatyDokumentu{d.wystawiono, {}, false}
                                  : DatyDokumentu{d.wystawiono, d.sprzedano, !sprzedazCdn};
    if (!cel.przyjmij(daty, numer, pole(19))) return false;
    const int znaleziony = cel.szukaj(CelImportu::Klucz::Numer, numer, pole(19));
    db::Table& m = cel.m();
    if (znaleziony >= 0 && !pa) return false;
    if (znaleziony >= 0) {
      cel.edytuj(znaleziony);
    } else {
      cel.nowy();
      tekst(m, "REJESTR_KP", "K");
      tekst(m, "KONTRAHENT", mazovia(pole(14)) + " " + mazovia(pole(15)));
      tekst(m, "ADRES", pole(17) + " " + mazovia(pole(18)) + " " + mazovia(pole(16)));
      tekst(m, "NRNIP", pole(19));
      tekst(m, "TYPFAKTURY", "F");
      tekst(m, "TYPREJESTR", "");
      tekst(m, "NR_FAKTURY", numer);
      const bool sprzedaz = core::trim(pole(8)) == "2";
      tekst(m, "REJESTR_SZ", sprzedaz ? "S" : "Z");
      tekst(m, "TYPOPISVAT", sprzedaz ? "" : "T");
      tekst(m, "ZDARZENIE", mazovia(pole(25)));
      if (!d.wystawiono.isEmpty()) {
        data(m, "WYSTAWIONO", d.wystawiono);
        data(m, "KSIEGOWANO", CelImportu::dataOkresu(daty));
      }
      if (!d.sprzedano.isEmpty()) data(m, "SPRZEDANO", d.sprzedano);
      NowaKarta k;
      k.nazwa0 = core::upper(core::left(mazovia(pole(13)), 15));
      k.nazwa1 = mazovia(pole(14));
      k.adres1 = mazovia(pole(16));
      k.adres2 = mazovia(pole(18));
      k.kodPocz = pole(17);
      cel.przypiszKontrahentaWgNip(k);
    }
    const std::pair<const char*, std::size_t> kwoty[] = {
        {"KWOTA_N22", 29}, {"KWOTA_V22", 32}, {"KWOTA_N7", 28},  {"KWOTA_V7", 31},
        {"KWOTA_N0K", 27}, {"KWOTA_NZW", 26}, {"KWOTA_N12", 50}, {"KWOTA_V12", 52},
        {"KWOTA_N2", 51},  {"KWOTA_V2", 53}};
    for (const auto& [kolumna, n] : kwoty) dodaj(m, kolumna, tekstNaKwote(pole(n)));
    const Currency netto = przeliczSumy(m, false);
    if (core::trim(m.fieldByName("REJESTR_SZ").asString()) == "S") kwota(m, "PRZYCHOD1", netto);
    cel.zapisz();
    ++licznik;
    return true;
  }

  void czytaj(const std::string& bajty) override {
    zrodlo_ = czytajCdn(bajty);
    const std::array<double, 4> stawki = stawkiMiesiaca(firma_);
    for (DokumentCdn& d : zrodlo_.dokumenty) {
      sprawdzPodatekCdn(d, stawki);
      sprawdzNumer(numerCdn(d), d.linia);
      d.pola[18] = nipDoZapisu(d.pola[18], d.linia);
    }
  }
  FirmaImportu firma_;
  ZrodloCdn zrodlo_;
};

// ===================== EDI++ =====================

class DokumentyEDIPP : public ImporterTekstowy {
 public:
  using ImporterTekstowy::ImporterTekstowy;
  int znalezione() const override { return static_cast<int>(zrodlo_.dokumenty.size()); }
  bool liczyParagonyDnia() const override { return false; }
  void zapisz(CelImportu& cel, Rozmowa&, Postep& postep, int& licznik) override {
    std::vector<DzienPodsumowania> dni;
    for (const DokumentEdi& d : zrodlo_.dokumenty)
      if (dziennyEdi(d) && cel.wMiesiacuRoboczym(wystawionoEdi(d)))
        dni.push_back({numerEdi(d), poleEdi(d, 18)});
    cel.zerujDzienne(dni);
    postep.pokaz(znalezione(), 0);
    const int tryb = zrodlo_.kodowanie852 ? 7 : 0;
    int n = 0;
    for (const DokumentEdi& d : zrodlo_.dokumenty) {
      postep.ustaw(++n);
      if (!wczytajNaglowekEdi(cel, d, tryb, licznik)) continue;
      // A sale's lines taxed at the buyer beside its other lines make a row of their own kind.
      const bool sprzedaz = core::trim(cel.m().fieldByName("REJESTR_SZ").asString()) == "S";
      Currency odwrotneObok;
      for (const std::string& linia : d.stawki) {
        if (sprzedaz && poleStawki(symbolStawkiEdi(linia)) == PoleStawki::Odwrotne) {
          odwrotneObok += nettoStawkiEdi(linia);
          continue;
        }
        wczytajStawkeVatEdi(cel.m(), linia);
      }
      cel.zapisz();
      if (!odwrotneObok.isZero()) cel.dopiszOdwrotne(odwrotneObok);
    }
  }

 private:
  // The document's header: true when the month table stands on a row (new, or the day row
  // of a receipt) for its VAT lines; false for a document already in the month.
  // Receipts and their returns are summed into one row per day.
  static bool dziennyEdi(const DokumentEdi& d) { return d.rodzaj == "PA" || d.rodzaj == "ZW"; }
  // A correction invoice, settled in its own period.
  static bool korektaEdi(const DokumentEdi& d) { return d.rodzaj == "KFS" || d.rodzaj == "KFZ"; }
  static std::string numerEdi(const DokumentEdi& d) {
    const std::string& r = d.rodzaj;
    if (r == "FS" || r == "KFS") return poleEdi(d, 7) + "/" + (r == "FS" ? "FS" : "KF");
    if (dziennyEdi(d)) {
      const std::string& d22 = poleEdi(d, 22);
      return (core::trim(d22).empty() ? poleEdi(d, 7) : dataEdi(d22)) + (r == "PA" ? "/DS" : "/DZ");
    }
    return poleEdi(d, 5);
  }
  static bool wczytajNaglowekEdi(CelImportu& cel, const DokumentEdi& d, int tryb, int& licznik) {
    auto konw = [&](const std::string& t) { return konwertujPolskieZnaki(t, tryb); };
    auto pole = [&](std::size_t i) -> const std::string& { return poleEdi(d, i); };
    const std::string& r = d.rodzaj;
    const bool dzienny = dziennyEdi(d);
    const bool sprzedaz = dzienny || r == "FS" || r == "KFS";
    const std::string numer = numerEdi(d);
    const DatyDokumentu daty =
        dzienny ? DatyDokumentu{wystawionoEdi(d), {}, false}
                : DatyDokumentu{wystawionoEdi(d), dataEdiPola(d, 23), !sprzedaz, korektaEdi(d)};
    if (!cel.przyjmij(daty, numer, pole(18))) return false;
    const int znaleziony = cel.szukaj(CelImportu::Klucz::Numer, numer, pole(18));
    db::Table& m = cel.m();
    if (znaleziony >= 0 && !dzienny) return false;
    if (znaleziony >= 0) {
      cel.edytuj(znaleziony);
    } else {
      cel.nowy();
      tekst(m, "REJESTR_KP", "K");
      tekst(m, "KONTRAHENT", konw(pole(13)));
      tekst(m, "ADRES", pole(16) + " " + konw(pole(15)) + " " + konw(pole(17)));
      tekst(m, "NRNIP", pole(18));
      tekst(m, "TYPFAKTURY", r == "FS" || r == "FZ" || r == "VPZ" ? "F" : (r == "PA" ? "D" : "K"));
      tekst(m, "TYPREJESTR", "");
      tekst(m, "NR_FAKTURY", numer);
      if (sprzedaz) {
        tekst(m, "REJESTR_SZ", odwrotneEdi(d) ? "A" : "S");
        tekst(m, "TYPOPISVAT", "");
        tekst(m, "NR_WLASNY", pole(5));
        tekst(m, "ZDARZENIE",
              r == "PA"   ? "Sprzedaż detaliczna (paragon)"
              : r == "ZW" ? "Sprzedaż detaliczna (korekta)"
                          : "Sprzedaż " + pole(7));
      } else {
        tekst(m, "REJESTR_SZ", "Z");
        tekst(m, "TYPOPISVAT", "T");
        tekst(m, "NR_WLASNY", pole(7));
        const Currency netto = tekstNaKwote(pole(28));
        const std::string& kat = pole(19);
        const std::string& uwaga = pole(49);
        if (!kat.empty()) {
          dodaj(m, core::upper(copy(kat, 1, 5)) == "TOWAR" ? "ZAKUP1" : "WYDATKI3", netto);
          tekst(m, "ZDARZENIE", konw(pole(51)));
        } else if (core::upper(copy(uwaga, 1, 5)) == "KOSZT") {
          dodaj(m, "WYDATKI3", netto);
          tekst(m, "ZDARZENIE", konw(copy(uwaga, 7, 30)));
        } else {
          dodaj(m, "ZAKUP1", netto);
          tekst(m, "ZDARZENIE", konw(uwaga));
        }
      }
      auto dataPola = [&](const char* kolumna, std::size_t i) {
        const std::string& t = pole(i);
        if (core::trim(t).empty()) return;
        data(m, kolumna,
             core::Date::fromYmd(std::stoi(copy(t, 1, 4)), std::stoi(copy(t, 5, 2)),
                                 std::stoi(copy(t, 7, 2))));
      };
      dataPola("WYSTAWIONO", 22);
      if (!wystawionoEdi(d).isEmpty()) data(m, "KSIEGOWANO", CelImportu::dataOkresu(daty));
      dataPola("SPRZEDANO", 23);
      dataPola("PLATNOSC", 35);
      tekst(m, "PLATNOSC_T", "_");
      tekst(m, "STATUSDOKU", "B");
      ++licznik;
      NowaKarta k;
      k.nazwa0 = core::upper(konw(core::left(pole(12), 15)));
      k.nazwa1 = konw(pole(13));
      k.adres1 = konw(pole(17));
      k.adres2 = konw(pole(15));
      k.kodPocz = pole(16);
      cel.przypiszKontrahentaWgNip(k);
    }
    return true;
  }

  // The issue date of field 22 (checked by the reader), empty when the field is blank.
  static core::Date wystawionoEdi(const DokumentEdi& d) { return dataEdiPola(d, 22); }
  // The date of field `i` ("yyyymmdd..."), empty when the field is blank or no date.
  static core::Date dataEdiPola(const DokumentEdi& d, std::size_t i) {
    const std::string& t = poleEdi(d, i);
    if (core::trim(t).empty()) return {};
    try {
      return core::Date::fromYmd(std::stoi(copy(t, 1, 4)), std::stoi(copy(t, 5, 2)),
                                 std::stoi(copy(t, 7, 2)));
    } catch (const std::exception&) {
      return {};
    }
  }
  static std::string dataEdi(const std::string& t) {
    return copy(t, 7, 2) + "-" + copy(t, 5, 2) + "-" + copy(t, 1, 4);
  }
  // The rate symbol of a VAT line: its first field without the quotes.
  static std::string symbolStawkiEdi(const std::string& linia) {
    const std::vector<std::string> p = core::split(linia, ',');
    std::string s = p.empty() ? std::string() : p.front();
    s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
    return s;
  }
  // A sale whose every VAT line is "oo": a supply taxed at the buyer.
  static bool odwrotneEdi(const DokumentEdi& d) {
    if (d.stawki.empty()) return false;
    for (const std::string& l : d.stawki)
      if (poleStawki(symbolStawkiEdi(l)) != PoleStawki::Odwrotne) return false;
    return true;
  }
  static Currency nettoStawkiEdi(const std::string& linia) {
    const std::vector<std::string> p = core::split(linia, ',');
    return p.size() >= 3 ? tekstNaKwote(p[2]) : Currency();
  }
  // One line of the document's VAT table added into the row the month table stands on.
  static void wczytajStawkeVatEdi(db::DataSet& m, const std::string& linia) {
    const std::vector<std::string> p = core::split(linia, ',');
    const Currency netto = nettoStawkiEdi(linia);
    const Currency podatek = p.size() >= 4 ? tekstNaKwote(p[3]) : Currency();
    const auto [kn, kv] =
        polaStawki(poleStawki(symbolStawkiEdi(linia)).value_or(PoleStawki::Slot2));
    dodaj(m, kn, netto);
    if (kv) dodaj(m, kv, podatek);
    dodaj(m, "KWOTA_NETT", netto);
    dodaj(m, "KWOTA_VATT", podatek);
    dodaj(m, "KWOTA_BRUT", netto + podatek);
    const std::string rodzaj = core::trim(m.fieldByName("REJESTR_SZ").asString());
    if (rodzaj == "S" || rodzaj == "A") dodaj(m, "PRZYCHOD1", netto);
  }

  void czytaj(const std::string& bajty) override {
    zrodlo_ = czytajEdi(bajty);
    for (DokumentEdi& d : zrodlo_.dokumenty) {
      sprawdzNumer(numerEdi(d), d.linia + 1);
      d.pola[17] = nipDoZapisu(d.pola[17], d.linia + 1);
      for (std::size_t i = 0; i < d.stawki.size(); ++i)
        sprawdzStawke(symbolStawkiEdi(d.stawki[i]), d.linieStawek[i]);
    }
  }
  ZrodloEdi zrodlo_;
};

// ===================== dBase sources =====================

// What the table engine found, in the user's words (its own texts are English).
std::string coZnalazlSilnik(const std::exception& e) {
  const auto* b = dynamic_cast<const db::Error*>(&e);
  if (!b) return "nieoczekiwany błąd odczytu";
  const std::string t = b->what();
  static const std::pair<const char*, const char*> kOpisy[] = {
      {"Table is shorter than its header says",
       "tabela jest krótsza, niż podaje jej nagłówek (zbiór ucięty)"},
      {"Truncated table header", "nagłówek tabeli jest ucięty"},
      {"Damaged table header", "nagłówek tabeli jest uszkodzony"},
      {"Damaged field descriptor", "opis pola tabeli jest uszkodzony"},
      {"Not a dBase table", "zbiór nie jest tabelą dBase"},
      {"Not a table file", "zbiór nie jest tabelą dBase"},
      {"Table is in use by another program", "tabela jest używana przez inny program"},
      {"Unsupported type of field", "tabela ma pole nieobsługiwanego typu"},
      {"Duplicate field name", "tabela ma dwa pola o tej samej nazwie"},
      {"Too many fields", "tabela ma zbyt wiele pól"},
      {"Record too long", "rekord tabeli jest zbyt długi"},
  };
  for (const auto& [angielski, polski] : kOpisy)
    if (t.rfind(angielski, 0) == 0) return polski;
  if (t.rfind("Field ", 0) == 0 && t.find(" not found") != std::string::npos)
    return "w tabeli brak pola " + t.substr(6, t.find(" not found") - 6);
  switch (b->kind()) {
    case db::ErrorKind::Open:
      return "tabeli nie można otworzyć";
    case db::ErrorKind::Missing:
      return "brak tabeli";
    case db::ErrorKind::Read:
      return "błąd odczytu tabeli";
    case db::ErrorKind::Damaged:
      return "tabela jest uszkodzona";
    case db::ErrorKind::Locked:
    case db::ErrorKind::RecordInUse:
      return "tabela jest zablokowana przez inne stanowisko";
    default:
      return "błąd pracy z tabelą";
  }
}

// A foreign table opened read-only and read whole; every failure names the table and the
// record.
template <class Rekord, class Czytaj>
std::vector<Rekord> czytajTabele(const std::string& folder, const std::string& plik,
                                 Czytaj czytaj) {
  std::vector<Rekord> rekordy;
  int numer = 0;
  try {
    db::Table t("bBazaPomoc");
    t.setFolder(folder);
    t.setTableName(core::fileNameOf(core::resolveFile(folder, plik)));
    t.setReadOnly(true);
    t.open();
    struct Zamknij {
      db::Table& t;
      ~Zamknij() { t.close(); }
    } zamknij{t};
    for (t.first(); !t.eof(); t.next()) {
      numer = t.recNo();
      rekordy.push_back(czytaj(t));
    }
  } catch (const std::exception& e) {
    std::string opis = "\n(";
    if (numer > 0) opis += "rekord nr " + std::to_string(numer) + ": ";
    throw BladImportu(bladZbioruDbf(dodajUkosnik(folder) + plik) + opis + coZnalazlSilnik(e) + ")");
  }
  return rekordy;
}

Currency kwotaPola(db::Table& t, const char* pole) {
  db::Field* f = t.findField(pole);
  return f ? f->asCurrency() : Currency();
}
std::string tekstPola(db::Table& t, const char* pole) {
  db::Field* f = t.findField(pole);
  return f ? core::trimRight(f->asString()) : std::string();
}
core::Date dataPola(db::Table& t, const char* pole) {
  db::Field* f = t.findField(pole);
  return f ? f->asDate() : core::Date();
}

// ===================== KOTT =====================

class DokumentyDosKOTT : public Importer {
 public:
  DokumentyDosKOTT(const std::string& path1, const FirmaImportu& firma)
      : folder_(dodajUkosnik(core::trim(path1))),
        plik_(core::left(nazwaMiesiaca(1, firma.okres), 7) + "F.DBF") {}

  bool wczytaj(Rozmowa& rozmowa) override {
    if (!core::fileExistsIgnoreCase(folder_, plik_)) {
      rozmowa.komunikat(brakZbioruDbf(folder_ + plik_));
      return false;
    }
    rekordy_ = czytajTabele<Rekord>(folder_, plik_, [](db::Table& t) {
      Rekord r;
      r.rekord = t.recNo();
      r.nrFaktury = tekstPola(t, "NR_FAKTURY");
      r.nrNip = tekstPola(t, "NRNIP");
      r.operacja = tekstPola(t, "OPERACJA");
      r.kontrahent = mazovia(tekstPola(t, "KONTRAHENT"));
      r.adres = mazovia(tekstPola(t, "ADRES"));
      r.zdarzenie = mazovia(tekstPola(t, "ZDARZENIE"));
      r.typFaktury = tekstPola(t, "TYPFAKTURY");
      r.wystawiono = dataPola(t, "WYSTAWIONO");
      r.sprzedano = dataPola(t, "SPRZEDANO");
      r.termin = dataPola(t, "TERMIN_PLA");
      r.n22 = t.fieldByName("KWOTA_22").asCurrency();
      r.v22 = t.fieldByName("VAT_22").asCurrency();
      r.n7 = t.fieldByName("KWOTA_7").asCurrency();
      r.v7 = t.fieldByName("VAT_7").asCurrency();
      r.n2 = t.fieldByName("KWOTA_2").asCurrency();
      r.v2 = t.fieldByName("VAT_2").asCurrency();
      r.n0k = t.fieldByName("KWOTA_0K").asCurrency();
      r.n0e = t.fieldByName("KWOTA_0E").asCurrency();
      r.nzw = t.fieldByName("KWOTA_ZW").asCurrency();
      if (t.fieldExists("KWOTA_NBR")) r.nbr = t.fieldByName("KWOTA_NBR").asCurrency();
      r.tOperacji = tekstPola(t, "T_OPERACJI");
      r.suma = t.fieldByName("KWOTA_SUMA").asCurrency();
      r.uwagi = tekstPola(t, "UWAGI");
      return r;
    });
    // A number longer than the month row's field would be stored cut and never recognised.
    for (const Rekord& r : rekordy_) {
      try {
        sprawdzNumer(r.nrFaktury, r.rekord);
        if (r.operacja == "D") sprawdzNumerVatNabywcyUE(r.nrNip, r.rekord);
      } catch (const BladZrodla& e) {
        throw BladImportu(bladZbioruDbf(folder_ + plik_) + opisBledu(e, "rekord"));
      }
    }
    ksiegaSprzedazy_ = rozmowa.pytaj(
        "Dokumenty sprzedaży i zakupów zostaną umieszczone w \"Rejestrach VAT\" Systemu "
        "TOLMAR,a dokumenty zakupów dodatkowo w \"Księdze przychodów\" !\nCzy dokumenty "
        "sprzedaży mają również zostać umieszczone  w \"Księdze przychodów\" ?");
    if (!core::fileExistsIgnoreCase(folder_, "kontra.dbf")) {
      rozmowa.komunikat(
          "Brak zbioru  z pełnym opisem kontrahentów KONTRA.DBF !\nProgram dołączy dokumenty "
          "na podstawie opisu kontrahenta przekazanego razem z dokumentem.");
    } else {
      kontra_ = czytajTabele<Kontra>(folder_, "kontra.dbf", [](db::Table& t) {
        Kontra k;
        k.nip = tekstPola(t, "NIP");
        k.nazwa = mazovia(tekstPola(t, "NAZWA"));
        k.nazwa2 = mazovia(tekstPola(t, "NAZWA2"));
        k.adr1 = mazovia(tekstPola(t, "ADR1"));
        k.adr2 = mazovia(tekstPola(t, "ADR2"));
        k.bank = mazovia(tekstPola(t, "BANK"));
        k.kodp = tekstPola(t, "KODP");
        k.konto = tekstPola(t, "KONTO");
        k.tel = tekstPola(t, "TEL");
        return k;
      });
    }
    return true;
  }
  int znalezione() const override { return static_cast<int>(rekordy_.size()); }
  bool przebudowaRoku() const override { return false; }
  std::string bladZapisu() const override { return bladZbioruDbf(folder_ + plik_); }

  void zapisz(CelImportu& cel, Rozmowa&, Postep& postep, int& licznik) override {
    postep.pokaz(znalezione(), 0);
    int n = 0;
    for (const Rekord& r : rekordy_) {
      postep.ustaw(++n);
      // The whole number and the NIP's digits on both sides: a long number or a NIP with
      // dashes is recognised when the file is imported again.
      const std::string numer = core::trim(r.nrFaktury);
      const std::string& op = r.operacja;
      const bool zakup = op == "Z" || op == "P" || op == "N" || op == "U" || op == "T" || op == "z";
      if (!cel.przyjmij(datyKott(r, zakup), numer, r.nrNip)) continue;
      const int znaleziony = cel.szukaj(CelImportu::Klucz::NumerDokladny, numer, r.nrNip);
      db::Table& m = cel.m();
      if (znaleziony >= 0) {
        if (core::left(cel.wiersze[znaleziony].adres, 5) != "DETAL") continue;
        cel.edytuj(znaleziony);
        cel.rokDodaj(-1);
        cel.numeruj();
        tekst(m, "REJESTR_TN", cel.okresVat());
        tekst(m, "PLATNOSC_T", "_");
        m.fieldByName("NRKONTRAH").setAsInteger(0);
      } else {
        cel.nowy();
      }
      wypelnij(cel, m, r);
      cel.zapisz();
      ++licznik;
      cel.rokDodaj(1);
    }
  }

 private:
  struct Rekord {
    int rekord = 0;  // the record's number in the table
    std::string nrFaktury, nrNip, operacja, kontrahent, adres, zdarzenie, typFaktury, tOperacji,
        uwagi;
    core::Date wystawiono, sprzedano, termin;
    Currency n22, v22, n7, v7, n2, v2, n0k, n0e, nzw, suma;
    std::optional<Currency> nbr;
  };
  struct Kontra {
    std::string nip, nazwa, nazwa2, adr1, adr2, bank, kodp, konto, tel;
  };
  // A sale's kind "K" is a correction, settled in its own period. Of the intra-EU register
  // "D" only a supply of goods is taxed with its invoice (art. 20 ust. 1); a record of services
  // alone (its amount not subject to the tax: a service of art. 28b to an EU taxpayer) is taxed
  // when the service is performed, as any (art. 19a ust. 1).
  static DatyDokumentu datyKott(const Rekord& r, bool zakup) {
    const bool towary =
        !(r.n22 + r.n7 + r.n2 + r.n0k + r.n0e + r.nzw).isZero() || !r.nbr || r.nbr->isZero();
    return {r.wystawiono, r.sprzedano, zakup, !zakup && core::trim(r.typFaktury) == "K",
            r.operacja == "D" && towary};
  }

  void wypelnij(CelImportu& cel, db::Table& m, const Rekord& r) {
    for (const char* pole : {"SYSTEM_KPR", "SYSTEM_SPR", "SYSTEM_ZAK"})
      m.fieldByName(pole).setAsInteger(0);
    const std::string op = r.operacja;
    tekst(m, "REJESTR_SZ", op);
    tekst(m, "KONTRAHENT", r.kontrahent);
    tekst(m, "ADRES", r.adres);
    tekst(m, "ZDARZENIE", r.zdarzenie);
    tekst(m, "NRNIP", r.nrNip);
    tekst(m, "TYPREJESTR", "");
    tekst(m, "NR_FAKTURY", r.nrFaktury);
    tekst(m, "NR_WLASNY", "");
    data(m, "WYSTAWIONO", r.wystawiono);
    data(m, "SPRZEDANO", r.sprzedano);
    data(m, "PLATNOSC", r.termin);
    tekst(m, "UWAGI", r.uwagi);
    const bool zakupKsiegi = op == "Z" || op == "P" || op == "N" || op == "U" || op == "T";
    const bool zakup = zakupKsiegi || op == "z";
    data(m, "KSIEGOWANO", CelImportu::dataOkresu(datyKott(r, zakup)));
    tekst(m, "TYPFAKTURY", zakup ? "" : r.typFaktury);
    tekst(m, "TYPOPISVAT", zakup ? r.typFaktury : "");
    kwota(m, "KWOTA_N22", r.n22);
    kwota(m, "KWOTA_V22", r.v22);
    kwota(m, "KWOTA_N7", r.n7);
    kwota(m, "KWOTA_V7", r.v7);
    kwota(m, "KWOTA_N12", r.n2);
    kwota(m, "KWOTA_V12", r.v2);
    kwota(m, "KWOTA_N2", Currency());
    kwota(m, "KWOTA_V2", Currency());
    kwota(m, "KWOTA_N0K", r.n0k);
    kwota(m, "KWOTA_N0E", r.n0e);
    kwota(m, "KWOTA_NZW", r.nzw);
    if (r.nbr) kwota(m, "KWOTA_NBR", *r.nbr);
    przeliczSumy(m, true);
    if (op == "S" || op == "X" || op == "D" || op == "s") {
      for (const char* pole : {"PRZYCHOD1", "PRZYCHOD2", "PRZYCHOD3"}) kwota(m, pole, Currency());
      if (op == "s" || !ksiegaSprzedazy_) {
        if (op == "s") tekst(m, "REJESTR_SZ", "S");
        tekst(m, "REJESTR_KP", "_");
      } else {
        tekst(m, "REJESTR_KP", "K");
        if (r.tOperacji == "TU") kwota(m, "PRZYCHOD1", r.suma);
        if (r.tOperacji == "PS") kwota(m, "PRZYCHOD2", r.suma);
      }
    } else {
      for (const char* pole :
           {"ZAKUP1", "ZAKUP2", "WYDATKI1", "WYDATKI2", "WYDATKI3", "WYDATKI4", "WYDATKI5"})
        kwota(m, pole, Currency());
      if (zakupKsiegi) {
        tekst(m, "REJESTR_KP", "K");
        if (r.tOperacji == "TM") kwota(m, "ZAKUP1", r.suma);
        if (r.tOperacji == "KU") kwota(m, "ZAKUP2", r.suma);
        if (r.tOperacji == "PZ")
          kwota(m, "WYDATKI3", core::trim(r.typFaktury) == "N" ? ile(m, "KWOTA_BRUT") : r.suma);
        if (r.tOperacji == "SI") tekst(m, "REJESTR_KP", "_");
      } else if (op == "z") {
        tekst(m, "REJESTR_SZ", "Z");
        tekst(m, "REJESTR_KP", "_");
      }
    }
    kontrahent(cel, m, r);
  }

  // The KOTT variant of the counterparty step: a card by the NIP, the full description from
  // kontra.dbf, and a card from kontra.dbf when KONTRAH.DBF has none. No card is made from
  // the document's own fields.
  void kontrahent(CelImportu& cel, db::Table& m, const Rekord& r) {
    if (core::length(r.nrNip) != 10) {
      if (const Karta* k = cel.kartaWgNumeruUE(r.nrNip)) cel.wezKarte(*k);
      return;
    }
    const Karta* karta = cel.kartaWgNip(r.nrNip);
    if (karta) cel.wezKarte(*karta);
    for (const Kontra& k : kontra_) {
      if (tylkoCyfry(k.nip) != r.nrNip) continue;
      if (!karta) {
        NowaKarta n{core::left(k.nazwa, 15),
                    k.nazwa,
                    k.nazwa2,
                    k.adr1,
                    k.adr2,
                    k.kodp,
                    k.nip,
                    k.bank,
                    k.konto,
                    k.tel};
        m.fieldByName("NRKONTRAH").setAsInteger(cel.dodajKarte(n));
      }
      tekst(m, "KONTRAHENT", k.nazwa + " " + k.nazwa2);
      tekst(m, "ADRES", k.kodp + " " + k.adr2 + " " + k.adr1);
      break;
    }
  }

  std::string folder_, plik_;
  std::vector<Rekord> rekordy_;
  std::vector<Kontra> kontra_;
  bool ksiegaSprzedazy_ = false;
};

// ===================== KAMSOFT =====================

class DokumentyKamsoft : public Importer {
 public:
  explicit DokumentyKamsoft(const std::string& path1) : path1_(core::trim(path1)) {
    const std::size_t p = path1_.find_last_of('/');
    folder_ = p == std::string::npos ? std::string("./") : path1_.substr(0, p + 1);
    plik_ = p == std::string::npos ? path1_ : path1_.substr(p + 1);
  }

  bool wczytaj(Rozmowa& rozmowa) override {
    if (plik_.empty() || !core::fileExistsIgnoreCase(folder_, plik_)) {
      rozmowa.komunikat(brakZbioruDbf(path1_));
      return false;
    }
    sprzedaz_ = rozmowa.pytaj(
        "Faktury zakupowe zostaną przesłane do \"Systemu TOLMAR\"!\n\nCzy faktury sprzedaży "
        "mają również zostać przesłane do \"Systemu TOLMAR\" ?");
    rekordy_ = czytajTabele<Rekord>(folder_, plik_, [](db::Table& t) {
      Rekord r;
      r.osid = t.fieldByName("OSID").asString();
      r.typ = core::trim(t.fieldByName("TYPD").asString());
      r.nip = tekstPola(t, "NIPK");
      r.nazwa = mazovia(tekstPola(t, "NZWK"));
      r.adres = mazovia(tekstPola(t, "ADRK"));
      r.numer = tekstPola(t, "NDOK");
      r.wystawiono = dataPola(t, "DTA2");
      r.sprzedano = dataPola(t, "DTA3");
      r.platnosc = dataPola(t, "DTA4");
      const char* const pola[] = {"P51", "P61", "P52", "P62", "P53", "P63", "P04", "P09", "P10"};
      for (int i = 0; i < 9; ++i) r.p[i] = kwotaPola(t, pola[i]);
      r.p11 = kwotaPola(t, "P11");
      return r;
    });
    return true;
  }
  int znalezione() const override { return static_cast<int>(rekordy_.size()); }
  bool przebudowaRoku() const override { return false; }
  std::string bladZapisu() const override { return bladZbioruDbf(path1_); }

  void zapisz(CelImportu& cel, Rozmowa&, Postep& postep, int& licznik) override {
    postep.pokaz(znalezione(), 0);
    int n = 0;
    for (const Rekord& r : rekordy_) {
      postep.ustaw(++n);
      const std::string wlasny = copy(r.osid, 5, 19);
      const std::string klucz = core::trim(wlasny);
      if (cel.szukaj(CelImportu::Klucz::Wlasny, klucz, r.nip) >= 0) continue;
      const bool sprzedaz = r.typ == "FSV" || r.typ == "KSV";
      const bool zakup = r.typ == "FZV" || r.typ == "KZV" || r.typ == "FZN" || r.typ == "KZN";
      if ((sprzedaz && !sprzedaz_) || (!sprzedaz && !zakup)) continue;
      const DatyDokumentu daty{r.wystawiono, r.sprzedano, !sprzedaz,
                               r.typ.size() == 3 && r.typ[0] == 'K'};
      if (!cel.przyjmij(daty, r.numer, r.nip)) continue;
      db::Table& m = cel.m();
      cel.nowy();
      for (const char* pole : {"SYSTEM_KPR", "SYSTEM_SPR", "SYSTEM_ZAK"})
        m.fieldByName(pole).setAsInteger(0);
      tekst(m, "REJESTR_SZ", sprzedaz ? "S" : "Z");
      tekst(m, "ZDARZENIE", sprzedaz ? "Sprzedaż towarów handlowych" : "Zakup towarów handlowych");
      tekst(m, "KONTRAHENT", r.nazwa);
      tekst(m, "ADRES", r.adres);
      tekst(m, "NRNIP", r.nip);
      for (const char* pole : {"TYPREJESTR", "TYPFAKTURY", "TYPOPISVAT", "UWAGI"})
        tekst(m, pole, "");
      tekst(m, "NR_FAKTURY", r.numer);
      tekst(m, "NR_WLASNY", wlasny);
      data(m, "WYSTAWIONO", r.wystawiono);
      data(m, "SPRZEDANO", r.sprzedano);
      data(m, "PLATNOSC", r.platnosc);
      data(m, "KSIEGOWANO", CelImportu::dataOkresu(daty));
      const char* const kolumny[] = {"KWOTA_N22", "KWOTA_V22", "KWOTA_N7", "KWOTA_V7", "KWOTA_N12",
                                     "KWOTA_V12", "KWOTA_N2",  "KWOTA_V2", "KWOTA_N0K"};
      for (int i = 0; i < 9; ++i) kwota(m, kolumny[i], r.p[i]);
      kwota(m, "KWOTA_NBR", r.typ == "FZN" || r.typ == "KZN" ? r.p11 : Currency());
      const Currency netto = przeliczSumy(m, true);
      tekst(m, "REJESTR_KP", "K");
      if (zakup) {
        for (const char* pole :
             {"ZAKUP2", "WYDATKI1", "WYDATKI2", "WYDATKI3", "WYDATKI4", "WYDATKI5"})
          kwota(m, pole, Currency());
        kwota(m, "ZAKUP1", netto);
      } else {
        for (const char* pole : {"PRZYCHOD2", "PRZYCHOD3"}) kwota(m, pole, Currency());
        kwota(m, "PRZYCHOD1", netto);
      }
      tekst(m, "STATUSDOKU", "B");
      cel.zapisz();
      ++licznik;
      cel.rokDodaj(1);
    }
  }

 private:
  struct Rekord {
    std::string osid, typ, nip, nazwa, adres, numer;
    core::Date wystawiono, sprzedano, platnosc;
    Currency p[9], p11;
  };
  std::string path1_, folder_, plik_;
  std::vector<Rekord> rekordy_;
  bool sprzedaz_ = false;
};

std::unique_ptr<Importer> importerSystemu(const std::string& jakiSystem, const std::string& path1,
                                          const FirmaImportu& firma) {
  const std::string s = core::trim(jakiSystem);
  if (s == "K") return std::make_unique<DokumentyDosKOTT>(path1, firma);
  if (s == "S") return std::make_unique<DokumentyEDIPP>(path1);
  if (s == "F") return std::make_unique<DokumentySymfonia>(path1);
  if (s == "C") return std::make_unique<DokumentyCDNKlasyka>(path1, firma);
  if (s == "A") return std::make_unique<DokumentyApteka2000>(path1);
  if (s == "M") return std::make_unique<DokumentyKamsoft>(path1);
  return nullptr;
}

}  // namespace

WynikImportu importujDokumenty(const FirmaImportu& firma, const std::string& jakiSystem,
                               const std::string& path1, Rozmowa& rozmowa, Postep& postep) {
  WynikImportu w;
  std::unique_ptr<Importer> importer = importerSystemu(jakiSystem, path1, firma);
  if (!importer || !importer->wczytaj(rozmowa)) return w;
  w.znalezione = importer->znalezione();
  CelImportu cel(firma, "import dokumentów z innego systemu", rozmowa);
  int licznik = 0;
  try {
    if (importer->przebudowaRoku()) cel.rokZeruj();
    importer->zapisz(cel, rozmowa, postep, licznik);
    const int pominiete = cel.rozstrzygnijDni(rozmowa);
    if (importer->liczyParagonyDnia()) licznik -= pominiete;
    if (importer->przebudowaRoku()) cel.rokPrzebuduj();
    cel.zatwierdz();
    w.pozaMiesiacem = cel.pozaMiesiacem;
    w.wczesniej = cel.wczesniej;
  } catch (const BladImportu&) {
    throw;
  } catch (const std::exception& e) {
    const bool silnik = dynamic_cast<const db::Error*>(&e) != nullptr;
    throw BladImportu(importer->bladZapisu() + "\n(" +
                      (silnik ? coZnalazlSilnik(e) : ui::failureText(e, {})) + ")");
  }
  w.dolaczone = licznik;
  return w;
}
