#include "ledger/zapis_dokumentu.h"

#include <optional>

#include "ledger/numer_systemowy.h"
#include "platform/dbase/error.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

namespace {

// A table opened shared for one posting when it was closed, and closed again after it.
class OtwartaNaZapis {
 public:
  explicit OtwartaNaZapis(db::Table& t) : t_(t) {
    t_.setFiltered(false);
    if (t_.active()) return;
    t_.setExclusive(false);
    t_.open();
    otwarta_ = true;
  }
  ~OtwartaNaZapis() {
    if (!otwarta_) return;
    try {
      t_.close();
    } catch (const db::Error&) {
    }
  }
  OtwartaNaZapis(const OtwartaNaZapis&) = delete;
  OtwartaNaZapis& operator=(const OtwartaNaZapis&) = delete;

 private:
  db::Table& t_;
  bool otwarta_ = false;
};

}  // namespace

std::string opisZapisuDokumentu(ZapisDokumentu rodzaj, const std::string& numer) {
  const char* co = rodzaj == ZapisDokumentu::Nowy     ? "zapis"
                   : rodzaj == ZapisDokumentu::Zmiana ? "poprawa"
                                                      : "usunięcie";
  return std::string(co) + " dokumentu numer \"" + numer + "\"";
}

namespace {

// The posting; with `warunek` false under the locks nothing is written (`zapisano` false).
WynikRozrachunku zapisz(const TabeleDokumentu& t, ZapisDokumentu rodzaj,
                        RoznicaSumMiesiaca& roznica, const std::function<bool()>& warunek,
                        bool& zapisano) {
  zapisano = false;
  db::Table& m = t.bMiesiac;
  const bool zRozrachunkiem =
      rodzaj != ZapisDokumentu::Nowy || m.fieldByName("PLATNOSC_T").asString() == "P";
  std::optional<OtwartaNaZapis> rozrachunki, kasa;
  WynikRozrachunku wynik;
  // Kept open by the caller across postings, the open-item table keeps its tag of the numbers.
  const bool rozrachunkiOtwarte = t.bRozrachunki.active();
  try {
    if (zRozrachunkiem) {
      rozrachunki.emplace(t.bRozrachunki);
      kasa.emplace(t.bKasa);
    }
    db::UnitOfWork zapis(t.bKonfig.folder(),
                         opisZapisuDokumentu(rodzaj, m.fieldByName("NR_FAKTURY").asString()));
    std::vector<std::pair<db::Table*, std::uint32_t>> wiersze{
        {&t.bRok, static_cast<std::uint32_t>(t.bRok.recNo())}};
    if (rodzaj == ZapisDokumentu::Nowy) {
      t.bKonfig.first();
      wiersze.push_back({&t.bKonfig, static_cast<std::uint32_t>(t.bKonfig.recNo())});
    } else {
      wiersze.push_back({&m, static_cast<std::uint32_t>(m.recNo())});
    }
    zapis.enlist(m);
    if (zRozrachunkiem) zapis.enlist(t.bRozrachunki);
    zapis.lockRows(std::move(wiersze));
    if (warunek && !warunek()) {
      m.cancel();
      return wynik;
    }
    // A new document's row and open item (its number is new) are appended into records
    // reserved now, so the journal is written and flushed once, before the first change.
    if (rodzaj == ZapisDokumentu::Nowy) {
      zapis.reserveAppends(m, 1);
      if (zRozrachunkiem) zapis.reserveAppends(t.bRozrachunki, 1);
    }
    switch (rodzaj) {
      case ZapisDokumentu::Nowy:
        roznica.wyczysc();
        m.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(t.bKonfig));
        m.post();
        roznica.dodaj(m);
        break;
      case ZapisDokumentu::Zmiana:
        m.post();
        roznica.dodaj(m);
        break;
      case ZapisDokumentu::Usuniecie:
        // Minus the row as it stands under the lock.
        roznica.wyczysc();
        roznica.odejmij(m);
        break;
    }
    if (zRozrachunkiem) {
      wynik = zapiszRozrachunki(m, t.bRozrachunki, t.bKasa, t.bKontrahent,
                                rodzaj == ZapisDokumentu::Usuniecie, rozrachunkiOtwarte);
      if (!wynik.ok())
        throw db::Error(t.bRozrachunki.path(), "The open item could not be written",
                        db::ErrorKind::Write);
    }
    if (rodzaj == ZapisDokumentu::Usuniecie) m.remove();
    roznica.zapisz(t.bRok);
    zapis.commit();
    zapisano = true;
  } catch (...) {
    if (m.active() && m.state() != db::DataSetState::Browse) m.cancel();
    throw;
  }
  return wynik;
}

}  // namespace

WynikRozrachunku zapiszDokument(const TabeleDokumentu& t, ZapisDokumentu rodzaj,
                                RoznicaSumMiesiaca& roznica) {
  bool zapisano = false;
  return zapisz(t, rodzaj, roznica, {}, zapisano);
}

bool zapiszNowyDokumentPodWarunkiem(const TabeleDokumentu& t, RoznicaSumMiesiaca& roznica,
                                    const std::function<bool()>& warunek) {
  bool zapisano = false;
  zapisz(t, ZapisDokumentu::Nowy, roznica, warunek, zapisano);
  return zapisano;
}
