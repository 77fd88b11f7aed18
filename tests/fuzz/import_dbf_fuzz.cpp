// Fuzz target of the dBase importers (KAMSOFT and KOTT): any bytes as the source table must be
// imported or refused with the importer's message (BladImportu), and a refused source leaves
// the company's tables byte for byte as they were; never a crash or a hang.
//
// Build and run (from the repository root, after the regular build in build/):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I.
//     tests/fuzz/import_dbf_fuzz.cpp -Wl,--start-group build/libtolmar_*.a -Wl,--end-group
//     $(pkg-config --libs Qt6Widgets Qt6PrintSupport) -lcrypto -ljpeg -o /tmp/import_dbf_fuzz
//   mkdir -p /tmp/import_dbf_corpus && cp tests/fixtures/dbase/*.dbf /tmp/import_dbf_corpus/
//   /tmp/import_dbf_fuzz -max_total_time=120 -max_len=4096 /tmp/import_dbf_corpus
// The first run adds a KAMSOFT and a KOTT table of two records each to the corpus folder given
// as the environment variable IMPORT_DBF_SEEDS (when set), as seeds.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/tworzenie_ksiegowosc.h"
#include "maintenance/import_dokumentow.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace {

std::string nowyFolder() {
  std::string p = "/tmp/import-dbf-fuzz-XXXXXX";
  if (!mkdtemp(p.data())) abort();
  return p + "/";
}

// One company in March 2024 with its tables, made once; each input starts from their bytes.
struct Firma {
  std::string folder = nowyFolder();
  std::string zrodla = nowyFolder();
  std::vector<std::pair<std::string, std::string>> pliki;
  Firma() {
    db::Table m("bMiesiac"), rok("bRok"), konfig("bKonfig"), k("bKontrahent");
    for (db::Table* t : {&m, &rok, &konfig, &k}) t->setFolder(folder);
    utworzBazeMiesiaca(m, "MAR2024.dBF");
    utworzBazeMiesiaca(rok, "ROK2024.dBF");
    rok.open();
    for (int i = 1; i <= 13; ++i) {
      rok.append();
      rok.fieldByName("SYSTEM_NR").setAsInteger(i);
      rok.post();
    }
    rok.close();
    k.setTableName("KONTRAH.dBF");
    utworzKontrahentow(k);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    for (const char* p : {"MAR2024.dBF", "ROK2024.dBF", "KONTRAH.dBF", "KONFIG.dBF"})
      pliki.emplace_back(folder + p, core::readFile(folder + p));
    if (const char* ziarna = std::getenv("IMPORT_DBF_SEEDS")) zasiej(ziarna);
  }
  void przywroc() {
    for (const auto& [p, bajty] : pliki) core::writeFile(p, bajty);
  }
  void zasiej(const std::string& katalog) {
    using F = db::FieldDef;
    const std::string k = zrodla + "ziarno.dbf";
    db::createTable(
        k, {F::character("OSID", 30), F::character("TYPD", 3), F::character("NIPK", 13),
            F::character("NDOK", 20), F::date("DTA2"), F{"P51", db::FieldType::Numeric, 12, 2}});
    db::Table t("bTest");
    t.setFolder(zrodla);
    t.setTableName("ziarno.dbf");
    t.open();
    for (const char* typ : {"FZV", "FSV"}) {
      t.append();
      t.fieldByName("OSID").setAsString("0001FZ-1");
      t.fieldByName("TYPD").setAsString(typ);
      t.fieldByName("P51").setAsString("12.5");
      t.fieldByName("DTA2").setAsString("05-03-2024");
      t.post();
    }
    t.close();
    core::copyFile(k, katalog + "/kamsoft-ziarno.dbf");
  }
};

struct Cicho : Rozmowa {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Firma f;
  const std::string bajty(reinterpret_cast<const char*>(data), size);
  for (const char* system : {"M", "K"}) {
    const std::string plik = f.zrodla + (system[0] == 'M' ? "kamsoft.dbf" : "MAR2024F.DBF");
    core::writeFile(plik, bajty);
    Cicho rozmowa;
    Postep postep;
    try {
      importujDokumenty({f.folder, "2024", 3}, system, system[0] == 'M' ? plik : f.zrodla, rozmowa,
                        postep);
    } catch (const BladImportu&) {
      for (const auto& [p, przed] : f.pliki)
        if (core::readFile(p) != przed) abort();  // a refused source changed a table
    }
    core::removeFile(plik);
    f.przywroc();
  }
  return 0;
}
