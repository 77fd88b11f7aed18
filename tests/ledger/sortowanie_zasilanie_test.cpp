// The month's sort under a power failure at any moment of it and of the next save after it,
// by another workstation: the month table the disk then holds opens with every document.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/model_zasilania.h"
#include "ledger/sortowanie_miesiaca.h"
#include "ledger/sumy_roku.h"
#include "ledger/zapis_dokumentu.h"
#include "platform/core/files.h"
#include "platform/dbase/process_fixture.h"
#include "stanowisko/proces.h"
#include "tabele_ksiegi.h"

TOLMAR_UTRWALENIA_PRZEZ_MODEL_ZASILANIA()

namespace sortowanie_zasilanie_test {
namespace {

namespace fs = std::filesystem;

constexpr int kDokumentow = 40;

// The documents of a month table file, -1 when it does not open.
int dokumentyWPliku(const std::string& folder, const std::string& plik) {
  db::Table t("bMiesiac");
  t.setFolder(folder);
  t.setTableName(plik);
  t.setReadOnly(true);
  try {
    t.open();
  } catch (const std::exception&) {
    return -1;
  }
  const int n = t.recordCount();
  t.close();
  return n;
}

// One document saved as the document grid saves it, through tables of its own.
void zapiszJedenDokument(const std::string& folder, const std::string& numer) {
  db::Table bMiesiac{"bMiesiac"}, bRok{"bRok"}, bKonfig{"bKonfig"}, bRozrachunki{"bRozrachunki"},
      bKasa{"bKasa"}, bKontrahent{"bKontrahent"};
  for (auto [t, nazwa] : {std::pair<db::Table*, const char*>{&bMiesiac, "MAR2012.dBF"},
                          {&bRok, "ROK2012.dBF"},
                          {&bKonfig, "KONFIG.dBF"},
                          {&bRozrachunki, "Roz2012.dbf"},
                          {&bKasa, "KAS2012.dBF"},
                          {&bKontrahent, "KONTRAH.dBF"}}) {
    t->setFolder(folder);
    t->setTableName(nazwa);
  }
  for (db::Table* t : {&bMiesiac, &bRok, &bKonfig, &bKontrahent}) t->open();
  bRok.setRecNo(3);
  const TabeleDokumentu tabele{bMiesiac, bRok, bKonfig, bRozrachunki, bKasa, bKontrahent};
  RoznicaSumMiesiaca roznica;
  bMiesiac.append();
  for (auto [pole, wartosc] : {std::pair<const char*, std::string>{"NR_FAKTURY", numer},
                               {"KSIEGOWANO", "15-03-2012"},
                               {"REJESTR_SZ", "S"},
                               {"REJESTR_KP", "K"},
                               {"NRKONTRAH", "7"},
                               {"KWOTA_N22", "100"},
                               {"KWOTA_V22", "22"},
                               {"PRZYCHOD1", "100"}})
    bMiesiac.fieldByName(pole).setAsString(wartosc);
  zapiszDokument(tabele, ZapisDokumentu::Nowy, roznica);
}

// The documents are saved by another workstation; the month is sorted here, and another
// workstation then saves one more. Cut at every flush of the two, the disk holds the month
// with all its documents (before the sort, sorted, or with the new one too).
TEST(SortowanieMiesiaca, ZanikZasilaniaPoSortowaniuINastepnymZapisie) {
  ksiega_test::TabeleKsiegi t;
  t.bKontrahent.append();
  t.bKontrahent.fieldByName("NRKONTRAH").setAsInteger(7);
  t.bKontrahent.post();
  t.bKontrahent.close();
  t.bMiesiac.close();
  ASSERT_EQ(stanowisko_test::kodWyjscia(
                stanowisko_test::uruchom({t.folder, std::to_string(kDokumentow), "FV"})),
            0);
  t.bKontrahent.open();
  fixtures::TempFolder model("zasilanie");
  fixtures::zasilanie::zacznijModelZasilania(t.folder, model.path());

  sortujMiesiac(t.bMiesiac, RodzajSortowania::DataINumer, 1);
  t.bMiesiac.close();
  const pid_t drugie = dbtest::spawn([&] {
    zapiszJedenDokument(t.folder, "PO/1");
    _exit(0);
  });
  EXPECT_EQ(dbtest::exitCode(drugie), 0);
  fixtures::zasilanie::zakonczModelZasilania();

  EXPECT_EQ(dokumentyWPliku(t.folder, "MAR2012.dBF"), kDokumentow + 1);
  int ciec = 0;
  for (; fs::exists(model.path() + "/ciecie-" + std::to_string(ciec)); ++ciec) {
    const int dokumenty =
        dokumentyWPliku(model.path() + "/ciecie-" + std::to_string(ciec) + "/", "MAR2012.dBF");
    EXPECT_GE(dokumenty, kDokumentow)
        << "a power failure at flush " << ciec << " leaves the month without its documents";
  }
  EXPECT_GT(ciec, 2) << "the sort and the save flushed nothing";
}

}  // namespace
}  // namespace sortowanie_zasilanie_test
