/*
 * Adds up revenue, costs and tax for two kinds of record from the rows of the month tables. The
 * row functions read the current row of an open data set and do not move it;
 * sumyPoprzednichMiesiecy moves through whole tables and calls kwotyUproszczone for each row.
 */
#include "ledger_reports/podsumowania_ewidencji.h"

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

PodsumowanieRyczaltu podsumujRyczalt(const std::array<core::Currency, 5>& razem,
                                     const std::array<double, 5>& stawki) {
  PodsumowanieRyczaltu p;
  core::Currency ogolem;
  for (int n = 0; n < 5; ++n) {
    // Each tax is rounded before it is added, so the sum agrees with the five printed amounts:
    // 100,05 at 8,5% is 8,50425 and counts as 8,50.
    p.podatki[n] = zaokraglijDoGroszy(procentKwoty(razem[n], core::Rate(stawki[n])));
    p.sumaPodatku += p.podatki[n];
    ogolem += razem[n];
  }
  // Guards the division. Shares are rounded one by one, so three equal totals give 33,33 each and
  // 99,99 together.
  if (!ogolem.isZero())
    for (int n = 0; n < 5; ++n)
      p.udzialy[n] =
          zaokraglijDoGroszy(czescKwoty(core::Currency::fromUnits(100), razem[n], ogolem));
  return p;
}

int grupaRyczaltu(const std::string& typFaktury) {
  const std::string t = core::trim(typFaktury);
  // The digit becomes an index from 0: "3" gives 2. A longer text such as "23" falls to group 0.
  if (t.size() == 1 && t[0] >= '2' && t[0] <= '5') return t[0] - '1';
  return 0;
}

std::array<core::Currency, 5> kwotyRyczaltu(db::DataSet& d) {
  std::array<core::Currency, 5> k{};
  auto c = [&d](const char* p) { return d.fieldByName(p).asCurrency(); };
  const std::string typ = d.fieldByName("TYPFAKTURY").asString();
  if (core::trim(typ) == "&") {
    k = {c("PRZYCHOD1"), c("PRZYCHOD2"), c("PRZYCHOD3"), c("ZAKUP1"), c("ZAKUP2")};
  } else {
    k[grupaRyczaltu(typ)] = c("PRZYCHOD1") + c("PRZYCHOD2");
  }
  return k;
}

KwotyUproszczone kwotyUproszczone(db::DataSet& d) {
  auto c = [&d](const char* p) { return d.fieldByName(p).asCurrency(); };
  KwotyUproszczone k;
  k.przychody = c("PRZYCHOD1") + c("PRZYCHOD2");
  k.koszty = c("ZAKUP1") + c("ZAKUP2") + c("WYDATKI1") + c("WYDATKI2") + c("WYDATKI3") +
             c("WYDATKI4");
  if (core::trim(d.fieldByName("REJESTR_SZ").asString()) == "S") k.brutto = c("KWOTA_BRUT");
  return k;
}

KwotyUproszczone sumyPoprzednichMiesiecy(db::Table& pomoc, const std::string& folder,
                                         core::Period okresRoboczy) {
  KwotyUproszczone s;
  // Stops before the working month: March reads months 1 and 2, January reads none and returns
  // zeros.
  for (int m = 1; m < okresRoboczy.month(); ++m) {
    const std::string plik = nazwaMiesiaca(1, m, okresRoboczy.yearText());
    if (!core::fileExistsIgnoreCase(folder, plik)) continue;
    // The shared table is closed before its folder and name change; t then holds it open for this
    // month only.
    pomoc.close();
    pomoc.setFolder(folder);
    pomoc.setIndexName("");
    pomoc.setTableName(plik);
    OtwartaTabela t(pomoc);
    for (pomoc.first(); !pomoc.eof(); pomoc.next()) {
      const KwotyUproszczone k = kwotyUproszczone(pomoc);
      s.przychody += k.przychody;
      s.koszty += k.koszty;
      s.brutto += k.brutto;
    }
  }
  return s;
}
