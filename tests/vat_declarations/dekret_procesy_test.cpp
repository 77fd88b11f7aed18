// The income-tax correcting entry posted while another workstation saves documents in the
// same month: every number once, the counter past them all, the year row the documents' sum
// plus the entry, the register rows marked only when the entry stands.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "korekty_pomoc.h"
#include "ledger/tabele_ksiegi.h"
#include "platform/dbase/error.h"

namespace {

using namespace korekty_test;

// Forks and replaces the child with the TOLMAR_STANOWISKO program, so the second workstation is a
// real separate process. Returns at once, which lets the caller post its entry while the child
// works; the pid must later go to kodWyjscia to be reaped.
pid_t stanowisko(const std::string& folder, int liczba) {
  const std::string ile = std::to_string(liczba);
  const pid_t pid = fork();
  if (pid == 0) {
    execl(TOLMAR_STANOWISKO, TOLMAR_STANOWISKO, folder.c_str(), ile.c_str(), "S",
          static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit leaves without running the exit handlers or flushing
    // the buffers copied from the test process.
    _exit(127);
  }
  return pid;
}

// Blocks until the child ends; death by a signal gives -1, so it cannot pass for exit code 0.
int kodWyjscia(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DekretKorygujacyProcesy, ZDrugimStanowiskiemNicNieGinie) {
  ksiega_test::TabeleKsiegi t;
  for (db::Table* k : {&t.bMiesiac, &t.bRok, &t.bKontrahent, &t.bKonfig}) k->close();
  t.bKonfig.open();
  // Read before the child starts, as the baseline for the final counter check.
  const long long licznik = t.bKonfig.fieldByName("SYSTEM_NR").asInteger();
  t.bKonfig.close();
  db::Table r;
  r.setFolder(t.folder);
  utworzKorektePD(r, "K_PD2012.dBF");
  r.setTableName("K_PD2012.dBF");
  r.setIndexName("Ind_SYSTEM");
  r.open();
  wiersz(r, {{"SYSTEM_NR", "900"},
             {"DOKZAPLATA", kDokument},
             {"WYDATKI3", "1000"},
             {"DEKLARA_MC", "03"},
             {"DEKLARA_RK", "2012"}});
  wiersz(r, {{"SYSTEM_NR", "900"},
             {"DOKZAPLATA", kZaplata},
             {"WYDATKI3", "300"},
             {"DEKLARA_MC", "03"},
             {"DEKLARA_RK", "2012"}});
  const int dokumentow = 20;
  const pid_t pid = stanowisko(t.folder, dokumentow);
  int nieoznaczone = 0;
  bool zapisany = false;
  try {
    zapisany =
        wpiszDekretKorygujacy({r, t.bKonfig, t.bRok, t.bMiesiac}, core::Period::month(2012, 3),
                              nieoznaczone) == WynikDekretu::Zapisany;
  } catch (const db::Error&) {
    // Held past the bounded wait: nothing written, nothing marked (checked below).
  }
  // Waiting here also ensures that the child has finished writing before the tables are read.
  ASSERT_EQ(kodWyjscia(pid), 0);

  std::set<long long> numery;
  int wierszy = 0;
  t.bMiesiac.open();
  for (t.bMiesiac.first(); !t.bMiesiac.eof(); t.bMiesiac.next()) {
    ++wierszy;
    numery.insert(t.bMiesiac.fieldByName("SYSTEM_NR").asInteger());
  }
  t.bMiesiac.close();
  // 21 when the entry was posted, 20 when it was refused or the wait ran out.
  const int razem = dokumentow + (zapisany ? 1 : 0);
  EXPECT_EQ(wierszy, razem);
  // A number given out twice would leave the set smaller than the row count.
  EXPECT_EQ(static_cast<int>(numery.size()), razem);
  t.bKonfig.open();
  EXPECT_EQ(t.bKonfig.fieldByName("SYSTEM_NR").asInteger(), licznik + razem);
  t.bKonfig.close();
  t.bRok.open();
  t.bRok.first();
  // Two steps from the first row reach the third, the row for March.
  t.bRok.moveBy(2);
  // 300 - 1000 = -700 from the two register rows; the documents add nothing to this column.
  EXPECT_EQ(t.bRok.fieldByName("WYDATKI3").asCurrency(),
            core::Currency::parse(zapisany ? "-700" : "0"));
  t.bRok.close();
  EXPECT_EQ(wiersze(r, {"STATUS_NR1"}), (std::vector<std::string>(2, zapisany ? "B" : "")));
  EXPECT_EQ(nieoznaczone, 0);
}

}  // namespace
