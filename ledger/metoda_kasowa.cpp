/*
 * Moves accepted payments from waiting cash-method documents into the working month's table.
 * zatwierdzZaplate is the entry step: it compares the amount with what is still unpaid, asks the
 * user, stands bRok on the month's row and calls przeniesZaplate, which splits the payment through
 * rozbijZaplate and writes the three tables in one unit of work. The tables' current rows act as
 * arguments throughout, so a caller must have them positioned first. MK_KWBRUTO links successive
 * payments: a split starts from it and a partial move raises it afterwards.
 */
#include "ledger/metoda_kasowa.h"

#include <cctype>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/sumy_roku.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

namespace {

// An index stands for the same rate slot in both lists and in the netto and podatek arrays of the
// two structs. Reordering only one list would pair the net of one rate with the VAT of another.
constexpr const char* kNetto[4] = {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12", "KWOTA_N2"};
constexpr const char* kPodatek[4] = {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"};

core::Currency kwota(db::DataSet& dane, const char* pole) {
  return dane.fieldByName(pole).asCurrency();
}

// Leaves the new row posted; przeniesZaplate then hands bMiesiac straight to the year-row
// difference, so nothing may move the table in between.
void dopiszWierszMiesiaca(db::Table& bMetodaKasowa, db::Table& bMiesiac, const RozbicieZaplaty& r,
                          core::Date data, core::Currency kwotaZaplaty) {
  bMiesiac.append();
  auto ustaw = [&](const char* pole, const std::string& wartosc) {
    bMiesiac.fieldByName(pole).setAsString(wartosc);
  };
  bMiesiac.fieldByName("SYSTEM_NR")
      .setAsInteger(bMetodaKasowa.fieldByName("SYSTEM_NR").asInteger());
  for (const char* pole : {"SYSTEM_KPR", "SYSTEM_SPR", "SYSTEM_ZAK"})
    bMiesiac.fieldByName(pole).setAsInteger(0);
  ustaw("REJESTR_TN", "A");
  // A waiting sale "X" becomes "S"; every other kind, the waiting purchase "P" included, becomes
  // "Z".
  ustaw("REJESTR_SZ", znakPola(bMetodaKasowa, "REJESTR_SZ") == 'X' ? "S" : "Z");
  ustaw("REJESTR_KP", "_");
  for (const char* pole :
       {"NRKONTRAH", "KONTRAHENT", "ADRES", "NRNIP", "ZDARZENIE", "TYPFAKTURY", "TYPREJESTR",
        "TYPOPISVAT", "NR_FAKTURY", "NR_WLASNY", "WYSTAWIONO", "UWAGI"})
    bMiesiac.fieldByName(pole).setValue(bMetodaKasowa.fieldByName(pole).asValue());
  // Both dates come from the move, not from the waiting row: the payment date, or the
  // tax-obligation date when an unpaid rest is moved. WYSTAWIONO above stays the invoice's own.
  bMiesiac.fieldByName("SPRZEDANO").setAsDate(data);
  bMiesiac.fieldByName("KSIEGOWANO").setAsDate(data);
  ustaw("PLATNOSC", "");
  for (int i = 0; i < 4; ++i) {
    bMiesiac.fieldByName(kNetto[i]).setAsCurrency(r.netto[i]);
    bMiesiac.fieldByName(kPodatek[i]).setAsCurrency(r.podatek[i]);
  }
  bMiesiac.fieldByName("KWOTA_N0K").setAsCurrency(r.czesc0K);
  bMiesiac.fieldByName("KWOTA_N0E").setAsCurrency(r.czesc0E);
  bMiesiac.fieldByName("KWOTA_NZW").setAsCurrency(r.czescZW);
  bMiesiac.fieldByName("KWOTA_NBR").setAsCurrency(r.czescBR);
  for (const char* pole : kPolaKsiegi) bMiesiac.fieldByName(pole).setAsCurrency(core::Currency());
  ustaw("PLATNOSC_T", "_");
  // Net and VAT are sums of separately rounded parts, while the gross is the payment itself, so
  // they can differ by a grosz. Three slots of 1.00 in a document of 3.00 with 1.00 paid give 0.33
  // each: net 0.99, gross 1.00.
  bMiesiac.fieldByName("KWOTA_NETT").setAsCurrency(r.sumaNetto());
  bMiesiac.fieldByName("KWOTA_VATT").setAsCurrency(r.sumaPodatku());
  bMiesiac.fieldByName("KWOTA_BRUT").setAsCurrency(kwotaZaplaty);
  // The column is optional: a month table without it still gets the row.
  if (db::Field* status = bMiesiac.findField("STATUSDOKU")) status->setAsString("B");
  bMiesiac.post();
}

std::string zlaData(core::Date data, core::Period okres, const char* odstep) {
  return "Data zapłaty dokumentu " + data.toString() + odstep +
         "nie jest zgodna z bieżącym miesiącem księgowym " + okres.monthText() + "/" +
         okres.yearText() + " !\nSprawdź ...";
}

}  // namespace

// A snapshot of the current row: later edits of the row do not reach it, so it has to be taken
// again after MK_KWBRUTO changes.
KwotyDokumentuKasowego kwotyDokumentuKasowego(db::DataSet& b) {
  KwotyDokumentuKasowego k;
  for (int i = 0; i < 4; ++i) {
    k.netto[i] = kwota(b, kNetto[i]);
    k.podatek[i] = kwota(b, kPodatek[i]);
  }
  k.netto0K = kwota(b, "KWOTA_N0K");
  k.netto0E = kwota(b, "KWOTA_N0E");
  k.nettoZW = kwota(b, "KWOTA_NZW");
  k.nettoBR = kwota(b, "KWOTA_NBR");
  k.brutto = kwota(b, "KWOTA_BRUT");
  k.zaplacono = kwota(b, "MK_KWBRUTO");
  return k;
}

bool metodaKasowaFirmy(db::DataSet& bKonfig) {
  // The order of the tests matters: the field is read only once there is an open table with a row.
  // A closed or empty KONFIG counts as not using the method.
  return bKonfig.active() && !bKonfig.isEmpty() &&
         core::trim(bKonfig.fieldByName("MAPODATNIK").asString()) == "M";
}

bool rodzajPozaMetodaKasowa(const std::string& rejestrSZ) {
  const std::string r = core::trim(rejestrSZ);
  return r == "D" || r == "N" || r == "U" || r == "T" || r == "B" || r == "A";
}

bool uslugaDlaPodatnikaUE(db::DataSet& b, db::Table& bKontrahent) {
  if (znakPola(b, "REJESTR_SZ") != 'X') return false;
  const KwotyDokumentuKasowego k = kwotyDokumentuKasowego(b);
  for (int i = 0; i < 4; ++i)
    if (!k.netto[i].isZero() || !k.podatek[i].isZero()) return false;
  // The last test runs the other way: KWOTA_NBR must hold an amount while all the other slots are
  // zero.
  if (!k.netto0K.isZero() || !k.netto0E.isZero() || !k.nettoZW.isZero() || k.nettoBR.isZero())
    return false;
  // Remembers who opened the card file: it is closed here, also after an error, only if it was
  // opened here. In a table the caller had open, the search moves the current row.
  const bool otwarta = bKontrahent.active();
  std::string kraj, numer;
  try {
    if (!otwarta) bKontrahent.open();
    if (bKontrahent.locate("NRKONTRAH", {db::Value(b.fieldByName("NRKONTRAH").asInteger())})) {
      kraj = core::upper(core::trim(bKontrahent.fieldByName("KODKRAJU").asString()));
      numer = bKontrahent.fieldByName("NRNIP").asString();
    }
    if (!otwarta) bKontrahent.close();
  } catch (const db::Error&) {
    if (!otwarta && bKontrahent.active()) bKontrahent.close();
    return false;
  }
  // A buyer without a card ends here too, because kraj is then still empty.
  if (kraj.empty() || kraj == "PL") return false;
  // The VAT number: a letter or digit beyond the country's prefix.
  std::string n;
  for (char c : numer)
    if (std::isalnum(static_cast<unsigned char>(c)))
      n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // With country "DE", "de 12-3" is reduced to "DE123" and passes; "DE" alone, or a field of
  // dashes, does not.
  return !n.empty() && n != kraj;
}

core::Date obowiazekBezZaplaty(core::Date wydanie) {
  // The delivery day itself is not counted: 1 January of a common year gives 30 June.
  return wydanie.addDays(180);
}

void ustawNowyDokumentKasowy(db::DataSet& b, core::Date dataPodpowiadana) {
  b.fieldByName("REJESTR_SZ").setAsString("P");
  b.fieldByName("REJESTR_TN").setAsString("A");
  b.fieldByName("REJESTR_KP").setAsString("_");
  b.fieldByName("TYPFAKTURY").setAsString(" ");
  b.fieldByName("TYPREJESTR").setAsString("     ");
  b.fieldByName("TYPOPISVAT").setAsString(" ");
  b.fieldByName("KSIEGOWANO").setAsDate(dataPodpowiadana);
}

// Expects the row in insert or edit and leaves posting to the caller. The gross set here is what
// rozbijZaplate later measures payments against, so it must be recomputed whenever a slot changes.
void policzSumyKasowe(db::DataSet& b) {
  const KwotyDokumentuKasowego k = kwotyDokumentuKasowego(b);
  core::Currency netto = k.netto0K + k.netto0E + k.nettoZW + k.nettoBR, podatek;
  for (int i = 0; i < 4; ++i) {
    netto += k.netto[i];
    podatek += k.podatek[i];
  }
  b.fieldByName("KWOTA_NETT").setAsCurrency(netto);
  b.fieldByName("KWOTA_VATT").setAsCurrency(podatek);
  b.fieldByName("KWOTA_BRUT").setAsCurrency(netto + podatek);
}

void zaznaczDokumentyMiesiaca(db::Table& b, core::Period okres) {
  if (b.isEmpty()) return;
  for (b.first(); !b.eof(); b.next()) {
    try {
      b.edit();
      const bool wMiesiacu = okres.contains(b.fieldByName("MK_ZAPLATY").asDate());
      b.fieldByName("ZNAKWYBORU").setAsString(wMiesiacu ? "?" : "");
      b.post();
    } catch (const db::Error&) {
      // Drops the unfinished edit so that the walk can go on to the next row; when edit() itself
      // failed there may be nothing to cancel.
      if (b.state() != db::DataSetState::Browse) b.cancel();
    }
  }
  b.first();
}

core::Currency RozbicieZaplaty::sumaNetto() const {
  core::Currency s = czesc0K + czesc0E + czescZW + czescBR;
  for (const auto& n : netto) s += n;
  return s;
}

core::Currency RozbicieZaplaty::sumaPodatku() const {
  core::Currency s;
  for (const auto& v : podatek) s += v;
  return s;
}

// Example: net 100.00, VAT 23.00, gross 123.00, paid in three parts of 41.00. The running net
// shares are 33.33, 66.67 and 100.00, so the parts are 33.33, 33.34 and 33.33; VAT gives 7.67,
// 7.66 and 7.67. Rounding each payment on its own would lose a grosz of the net.
RozbicieZaplaty rozbijZaplate(const KwotyDokumentuKasowego& d, core::Currency kwotaZaplaty) {
  RozbicieZaplaty r;
  if (d.brutto.isZero()) return r;
  // The share of an amount in what has been paid up to and with this payment, less the share
  // paid before: the parts of a document add up to its own amounts, the last one taking the rest.
  const core::Currency przed = d.zaplacono, po = d.zaplacono + kwotaZaplaty;
  auto czesc = [&](core::Currency kwota) {
    return zaokraglijDoGroszy(czescKwoty(kwota, po, d.brutto)) -
           zaokraglijDoGroszy(czescKwoty(kwota, przed, d.brutto));
  };
  for (int i = 0; i < 4; ++i) {
    r.netto[i] = czesc(d.netto[i]);
    r.podatek[i] = czesc(d.podatek[i]);
  }
  r.czesc0K = czesc(d.netto0K);
  r.czesc0E = czesc(d.netto0E);
  // An exempt supply (P_10) and one outside the country (P_11) keep their own boxes.
  r.czescZW = czesc(d.nettoZW);
  r.czescBR = czesc(d.nettoBR);
  return r;
}

void przeniesZaplate(db::Table& bMetodaKasowa, db::Table& bMiesiac, db::Table& bRok,
                     core::Date data, core::Currency kwotaZaplaty, bool calosc) {
  // Computed before any write: the steps below raise MK_KWBRUTO or remove the row the split is
  // read from.
  const RozbicieZaplaty r = rozbijZaplate(kwotyDokumentuKasowego(bMetodaKasowa), kwotaZaplaty);
  // The month row, the year row and the waiting document are one unit: a failure or a kill
  // leaves none of them changed. The year row and the waiting document are locked first
  // (bounded waits), so nothing is written while another workstation holds either.
  db::UnitOfWork zapis(bMiesiac.folder(), "przeniesienie dokumentu numer \"" +
                                              bMetodaKasowa.fieldByName("NR_FAKTURY").asString() +
                                              "\" z metody kasowej do ewidencji Vat");
  try {
    zapis.enlist(bMiesiac);
    // Locks go by record number, so bRok and the waiting table must already stand on the rows to
    // be changed.
    zapis.lockRows({{&bRok, static_cast<std::uint32_t>(bRok.recNo())},
                    {&bMetodaKasowa, static_cast<std::uint32_t>(bMetodaKasowa.recNo())}});
    dopiszWierszMiesiaca(bMetodaKasowa, bMiesiac, r, data, kwotaZaplaty);
    // The year row is raised by the amounts of the month row just posted, which is why this
    // follows the append.
    RoznicaSumMiesiaca roznica;
    roznica.wyczysc();
    roznica.dodaj(bMiesiac);
    roznica.zapisz(bRok);
    // `calosc` is taken on trust from the caller: the row is removed without comparing the paid
    // total with the gross. zatwierdzZaplate passes true only with an amount that completes it.
    if (calosc) {
      bMetodaKasowa.remove();
    } else {
      bMetodaKasowa.edit();
      auto& zaplacono = bMetodaKasowa.fieldByName("MK_KWBRUTO");
      zaplacono.setAsCurrency(zaplacono.asCurrency() + kwotaZaplaty);
      bMetodaKasowa.post();
    }
    zapis.commit();
  } catch (...) {
    // Takes the tables out of insert or edit first; the uncommitted unit is destroyed only
    // afterwards, when the exception leaves the function.
    for (db::Table* t : {&bMiesiac, &bRok, &bMetodaKasowa})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
    throw;
  }
}

void zatwierdzZaplate(db::Table& bMetodaKasowa, db::Table& bMiesiac, db::Table& bRok,
                      db::Table& bKonfig, core::Period okres, core::Currency a, core::Date d,
                      const RozmowaZaplaty& rozmowa) {
  bool malyPodatnik = false;
  try {
    OtwartaTabela konfig(bKonfig);
    malyPodatnik = metodaKasowaFirmy(bKonfig);
  } catch (const db::Error& e) {
    rozmowa.pokaz(ui::failureText(e, "Błąd otwarcia: konfiguracja stawek VAT!  Powtórz ..."));
    return;
  }
  const std::string numer = bMetodaKasowa.fieldByName("NR_FAKTURY").asString();
  const char rejestr = znakPola(bMetodaKasowa, "REJESTR_SZ");
  const core::Currency B = kwota(bMetodaKasowa, "KWOTA_BRUT");
  // The total paid before this call. A partial move below raises the field but not this copy.
  const core::Currency P = kwota(bMetodaKasowa, "MK_KWBRUTO");
  const core::Date obowiazek = bMetodaKasowa.fieldByName("MK_ZAPLATY").asDate();
  const bool dWMiesiacu = okres.contains(d);
  const std::string dataZaplaty = d.toString();

  // False when a step of the move failed: the failure has been shown and nothing follows.
  auto przenies = [&](core::Date data, core::Currency ile, bool calosc) {
    try {
      // The moved amounts go into the working month's row of the year table (row = month).
      bRok.first();
      bRok.moveBy(okres.month() - 1);
      przeniesZaplate(bMetodaKasowa, bMiesiac, bRok, data, ile, calosc);
      // Rereads the waiting row, because the purchase branch may go on to compute the rest from
      // its new paid total.
      bMetodaKasowa.refresh();
      return true;
    } catch (const db::Error& e) {
      rozmowa.pokaz(ui::errorText(e));
      return false;
    } catch (const core::UserError& e) {
      // A split past the range of an amount: nothing was written.
      rozmowa.pokaz(e.what());
      return false;
    }
  };

  // An amount above the unpaid rest ends the step without a message. With B 123.00 and P 82.00,
  // 41.00 is a full payment, 40.00 a partial one and 42.00 stops here. Zero or less sets neither
  // flag.
  if (P + a > B) return;
  const bool calaZaplata = P + a == B && a > core::Currency();
  const bool czescZaplaty = P + a < B && a > core::Currency();
  // A purchase can meet two questions in one call. After a partial payment, a No or a payment date
  // outside the month, control goes on to the move of the unpaid rest by its obligation date.
  if (rejestr == 'P') {
    const std::string ewidencja = "\"Ewidencji zakupów Vat\"";
    if (calaZaplata) {
      if (!dWMiesiacu) {
        rozmowa.pokaz(zlaData(d, okres, "  "));
      } else if (rozmowa.zapytaj("Czy usunąć dokument  " + numer + "  i przenieść go do " +
                                 ewidencja + " z datą zapłaty " + dataZaplaty + " ?")) {
        przenies(d, a, true);
        return;
      }
    } else if (czescZaplaty) {
      if (!dWMiesiacu) {
        rozmowa.pokaz(zlaData(d, okres, "  "));
      } else if (rozmowa.zapytaj("Czy dla dokumentu  " + numer +
                                 " wprowadzić częściową zapłatę i przenieść ją do \"Ewidencji "
                                 "Zakupów Vat\" z datą zapłaty " +
                                 dataZaplaty + " ?")) {
        if (!przenies(d, a, false)) return;
      }
    }
    // For a company on the cash method the unpaid purchase keeps waiting for its payment.
    if (malyPodatnik) return;
    if (!okres.contains(obowiazek)) {
      rozmowa.pokaz(zlaData(obowiazek, okres, " "));
    } else if (rozmowa.zapytaj("Czy usunąć niezapłacony dokument " + numer +
                               " i przenieść go do \"Ewidencji Zakupów Vat\" z datą obowiązku "
                               "podatkowego " +
                               obowiazek.toString() + "  ?")) {
      // The paid total is read again, since a partial payment may just have been moved. With B
      // 123.00, P zero and 41.00 moved above, the rest is 82.00; B - P would move 123.00.
      przenies(obowiazek, B - kwota(bMetodaKasowa, "MK_KWBRUTO"), true);
    }
  } else if (rejestr == 'X') {
    // A waiting sale was made while the company kept the cash method: its tax falls due by the
    // method also when it is paid after the company left it (art. 21 ust. 2).
    const std::string ewidencja = "\"Ewidencji Sprzedaży Vat\"";
    // Unlike a purchase, a sale gets one question at most: after a No, or a date outside the
    // month, it stays waiting.
    if (calaZaplata || czescZaplaty) {
      if (!dWMiesiacu) {
        rozmowa.pokaz(zlaData(d, okres, "  "));
      } else if (calaZaplata) {
        if (rozmowa.zapytaj("Czy usunąć dokument  " + numer + "  i przenieść go do " + ewidencja +
                            " z datą zapłaty " + dataZaplaty + " ?"))
          przenies(d, a, true);
      } else if (rozmowa.zapytaj("Czy dla dokumentu  " + numer +
                                 " wprowadzić częściową zapłatę i przenieść ją do " + ewidencja +
                                 " z datą zapłaty " + dataZaplaty + " ?")) {
        przenies(d, a, false);
      }
    } else if (P < B && a.isZero()) {
      if (!dWMiesiacu) {
        rozmowa.pokaz(zlaData(d, okres, " "));
      } else if (rozmowa.zapytaj("Czy usunąć niezapłacony dokument " + numer +
                                 " i przenieść go do " + ewidencja +
                                 " z datą obowiązku podatkowego " + obowiazek.toString() + "  ?")) {
        // No payment has been moved on this path, so P is still current and B - P is the whole
        // unpaid rest.
        przenies(obowiazek, B - P, true);
      }
    }
  }
}
