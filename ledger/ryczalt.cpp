/*
 * Splits a month's revenue into five flat-rate classes, spreads the deductions over them in
 * proportion and taxes each class at its own percentage. Revenue, rates and results share one
 * class index, 0 to 4, so the array from the table walk and the rates read from RYCZALT1..5 meet
 * position by position in the calculation. The contributions to deduct come from the owner's own
 * card or from the contributions table. The walks move the cursor of the dataset they are given
 * and do not put it back.
 */
#include "ledger/ryczalt.h"

#include "data/pomocnicze.h"
#include "data/skladki_wlasciciela.h"
#include "platform/core/period.h"
#include "platform/core/text.h"

KwotyKlas przychodyWgKlas(db::DataSet& m, const std::function<void(long long)>& postep) {
  KwotyKlas r{};
  long long numer = 0;
  for (m.first(); !m.eof(); m.next()) {
    if (postep) postep(++numer);
    const std::string typ = m.fieldByName("TYPFAKTURY").asString();
    int klasa = 0;
    // "3" gives '3' - '1' = index 2; an empty, longer or other symbol stays at index 0.
    if (typ.size() == 1 && typ[0] >= '2' && typ[0] <= '5') klasa = typ[0] - '1';
    r[klasa] += m.fieldByName("PRZYCHOD1").asCurrency() + m.fieldByName("PRZYCHOD2").asCurrency();
  }
  return r;
}

PodatekRyczaltu obliczRyczalt(const KwotyKlas& przychody, const std::array<double, 5>& stawki,
                              core::Currency spoleczne, core::Currency inne,
                              core::Currency zdrowotne, const std::string& rok) {
  PodatekRyczaltu p;
  core::Currency razem;
  for (const auto& r : przychody) razem += r;
  // The total divides each share below; revenues that cancel out to zero stop here too.
  if (razem.isZero()) return p;
  core::Currency podatek;
  for (int i = 0; i < 5; ++i) {
    // The share is shown; the deduction is the exact part of the whole that falls on the class.
    p.udzialy[i] = przychody[i].toDouble() * 100.0 / razem.toDouble();
    // A deduction of 100 over revenues of 3000 and 1000 gives 75 and 25. Each part is rounded on
    // its own, so three equal classes get 33.33 each, 99.99 together.
    p.odliczenia[i] = zaokraglijDoGroszy(czescKwoty(spoleczne + inne, przychody[i], razem));
    p.podstawy[i] = zaokraglijDoZlotych(przychody[i] - p.odliczenia[i]);
    p.podatki[i] = zaokraglijDoGroszy(procentKwoty(p.podstawy[i], core::Rate(stawki[i])));
    podatek += p.podatki[i];
  }
  // May fall below zero and is kept so; only the rounded amount then stays 0.
  p.doZaplaty = podatek - zdrowotne;
  if (p.doZaplaty > core::Currency())
    p.doZaplatyZaokraglony = core::Period::yearFromText(rok) < 2006
                                 ? zaokraglijDoDziesiatekGroszy(p.doZaplaty)
                                 : zaokraglijDoZlotych(p.doZaplaty);
  return p;
}

std::string komunikatZapisuRyczaltu(bool zapisany, const std::string& nazwa) {
  if (!zapisany) return "Błąd w przygotowaniu wydruku \"Ryczałt\"!";
  return "Zryczałtowany przychód został zapisany w pliku:\n\"" + nazwa + "\"";
}

std::optional<std::array<double, 5>> stawkiRyczaltu(db::DataSet& t, const std::string& rok) {
  const std::string szukany = core::upper(core::trim(rok));
  for (t.first(); !t.eof(); t.next()) {
    const std::string wiersz = core::upper(core::trim(t.fieldByName("ROK").asString()));
    if (wiersz.compare(0, szukany.size(), szukany) != 0) continue;
    std::array<double, 5> s{};
    for (int i = 0; i < 5; ++i) s[i] = t.fieldByName("RYCZALT" + std::to_string(i + 1)).asFloat();
    return s;
  }
  return std::nullopt;
}

SkladkiWlasciciela skladkiPrzedMiesiacem(db::DataSet& t, core::Date pierwszyDzien) {
  // The row nearest the end of the table wins, whatever later dates stand above it, so the rows
  // must be kept in date order. One starting on the first day itself is passed over.
  for (t.last(); !t.bof(); t.prior()) {
    if (t.fieldByName("DATAODDNIA").asDate() < pierwszyDzien)
      return {t.fieldByName("SPOLECZNE").asCurrency(), t.fieldByName("ZDROWOTNE").asCurrency()};
  }
  return {};
}

SkladkiWlasciciela skladkiWlascicielaRyczaltu(db::DataSet& u, db::DataSet& podatnik,
                                              core::Date pierwszyDzien) {
  // The only card: the first row, with no second one after it.
  podatnik.first();
  bool jedenWlasciciel = !podatnik.eof();
  if (jedenWlasciciel) {
    podatnik.next();
    jedenWlasciciel = podatnik.eof();
    // The probe for a second card moved off the first one; the checks below are handed the dataset
    // and need it back on the card.
    podatnik.first();
  }
  if (jedenWlasciciel && wlasnePodstawyWlasciciela(podatnik)) {
    const SkladkiWlasnychPodstaw s = skladkiWlasnychPodstaw(podatnik);
    return {s.spoleczne, s.zdrowotne};
  }
  SkladkiWlasciciela s = skladkiPrzedMiesiacem(u, pierwszyDzien);
  if (jedenWlasciciel && tylkoZdrowotnaWlasciciela(podatnik)) s.spoleczne = {};
  return s;
}
