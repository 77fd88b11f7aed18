// The month's documents sent to a drive and fetched from it, and the year-row update; the
// fetch under a power failure at each of its flushes.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/model_zasilania.h"
#include "maintenance/roczne_zestawienia.h"
#include "maintenance/yT_kTran.h"
#include "platform/core/currency.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/recovery.h"
#include "wspolne.h"

namespace {

using core::Currency;
using testy::bajty;

// A company in March 2024: KONFIG (next number 1), the month table and the year table.
struct FirmaMiesiaca : testy::Foldery {
  std::string naped = temp.subfolder("pendrive") + "/";
  std::string plik = nazwaMiesiaca(1, 3, "2024");
  FirmaMiesiaca() {
    MKsiega().okresRoboczy = core::Period::month(2024, 3);
    db::Table konfig("bKonfig");
    konfig.setFolder(firma);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    testy::nowaTabela(firma, plik, "MIESIAC");
    testy::nowaTabela(firma, "ROK2024.dBF", "ROK");
    for (int i = 1; i <= 13; ++i)
      testy::dodajWiersz(firma, "ROK2024.dBF", {{"SYSTEM_NR", std::to_string(i)}});
  }
  ~FirmaMiesiaca() { MKsiega() = StanProgramu{}; }
};

struct Dokument {
  const char *numer, *nip, *rejestr, *v22, *wydatki5;
};

void dodajDokumenty(const std::string& folder, const std::string& plik,
                    std::initializer_list<Dokument> dokumenty) {
  for (const Dokument& d : dokumenty)
    testy::dodajWiersz(folder, plik,
                       {{"SYSTEM_NR", "500"},
                        {"SYSTEM_KPR", "4"},
                        {"NRKONTRAH", "9"},
                        {"PLATNOSC_T", "P"},
                        {"NR_FAKTURY", d.numer},
                        {"NRNIP", d.nip},
                        {"REJESTR_SZ", d.rejestr},
                        {"REJESTR_KP", "K"},
                        {"KWOTA_V22", d.v22},
                        {"WYDATKI5", d.wydatki5},
                        {"STATUSDOKU", "B"}});
}

Currency wRoku(const FirmaMiesiaca& f, const char* pole, int miesiac = 3) {
  testy::Tabela t(f.firma, "ROK2024.dBF");
  t.open();
  t.first();
  t.moveBy(miesiac - 1);
  const Currency c = t.fieldByName(pole).asCurrency();
  t.close();
  return c;
}

TEST(WierszRoku, ZnakWgRejestru) {
  FirmaMiesiaca f;
  dodajDokumenty(f.firma, f.plik,
                 {{"FZ 1", "111", "Z", "23", "10"},
                  {"FV 1", "222", "S", "23", "10"},
                  {"FV 2", "333", "X", "5", "0"},
                  {"W 1", "", "_", "2", "0"}});
  testy::Tabela m(f.firma, f.plik), r(f.firma, "ROK2024.dBF");
  m.open();
  r.open();
  r.first();
  r.moveBy(2);
  r.edit();
  r.fieldByName("KWOTA_V22").setAsCurrency(Currency::fromUnits(100));
  uaktualnijBazeRoczneZestawienia(0, m, r);
  EXPECT_EQ(r.fieldByName("KWOTA_V22").asCurrency(), Currency());
  // The ledger's signs: Z -1, S and X +1; a row outside the registers ("_") adds no VAT.
  const Currency oczekiwane[] = {Currency::parse("-23"), Currency(), Currency::parse("5"),
                                 Currency::parse("5")};
  int i = 0;
  for (m.first(); !m.eof(); m.next()) {
    uaktualnijBazeRoczneZestawienia(1, m, r);
    EXPECT_EQ(r.fieldByName("KWOTA_V22").asCurrency(), oczekiwane[i++]);
  }
  EXPECT_EQ(r.fieldByName("WYDATKI5").asCurrency(), Currency::fromUnits(20));
  r.post();
  r.close();
  m.close();
}

TEST(TransmisjaMiesiaca, WyslanieNadpisujePoprzednie) {
  FirmaMiesiaca f;
  core::writeFile(f.naped + f.plik, "starszy plik");
  dodajDokumenty(f.firma, f.plik, {{"FV 1", "111", "S", "23", "0"}});
  EXPECT_TRUE(wyslijMiesiac(f.firma, f.naped, core::Period::month(2024, 3)));
  EXPECT_EQ(bajty(f.naped + f.plik), bajty(f.firma + f.plik));
  EXPECT_FALSE(wyslijMiesiac(f.firma, f.naped, core::Period::month(2024, 4))) << "no April table";
  EXPECT_THROW(wyslijMiesiac(f.firma, f.firma, core::Period::month(2024, 3)), std::runtime_error);
  EXPECT_EQ(bajty(f.naped + f.plik), bajty(f.firma + f.plik)) << "the table itself is intact";
}

// The month's name on the drive is a link to another firm's table: the month sent takes the
// link's place, the other table stays as it was.
TEST(TransmisjaMiesiaca, WyslanieZastepujeDowiazanieNaNapedzie) {
  FirmaMiesiaca f;
  const std::string obcy = f.naped + "obca.dbf";
  core::writeFile(obcy, "tabela innej firmy");
  std::filesystem::create_symlink(obcy, f.naped + f.plik);
  dodajDokumenty(f.firma, f.plik, {{"FV 1", "111", "S", "23", "0"}});
  EXPECT_TRUE(wyslijMiesiac(f.firma, f.naped, core::Period::month(2024, 3)));
  EXPECT_EQ(bajty(obcy), "tabela innej firmy");
  EXPECT_FALSE(std::filesystem::is_symlink(f.naped + f.plik));
  EXPECT_EQ(bajty(f.naped + f.plik), bajty(f.firma + f.plik));
}

TEST(TransmisjaMiesiaca, PobranieDolaczaNoweDokumentyRazJeden) {
  FirmaMiesiaca f;
  dodajDokumenty(f.firma, f.plik, {{"FV 1", "111-22-33", "S", "0", "0"}});
  // The sender's month: one document already here, one whose NIP differs by a blank, a new
  // purchase, and a repeat of it.
  testy::nowaTabela(f.naped, f.plik, "MIESIAC");
  dodajDokumenty(f.naped, f.plik,
                 {{"FV 1", "111-22-33", "S", "23", "0"},
                  {"FV 1", "111-22- 33", "S", "23", "0"},
                  {"FZ 9", "555", "Z", "23", "10"},
                  {"FZ 9", "555", "Z", "23", "10"}});
  testy::ZapisPostepu postep;
  const WynikPobrania w = pobierzMiesiac(f.firma, f.naped, core::Period::month(2024, 3), postep);
  EXPECT_TRUE(w.jestPlik);
  EXPECT_EQ(w.wPliku, 4);
  EXPECT_EQ(w.dolaczone, 2);
  EXPECT_EQ(postep.pozycja, 4);
  EXPECT_EQ(wRoku(f, "KWOTA_V22"), Currency());  // +23 for the sale, -23 for the purchase
  EXPECT_EQ(wRoku(f, "WYDATKI5"), Currency::fromUnits(10));

  testy::Tabela m(f.firma, f.plik);
  m.open();
  ASSERT_EQ(m.recordCount(), 3);
  m.first();
  m.next();
  EXPECT_EQ(m.fieldByName("NRNIP").asString(), "111-22- 33");
  EXPECT_EQ(m.fieldByName("SYSTEM_NR").asInteger(), 1);
  EXPECT_EQ(m.fieldByName("SYSTEM_KPR").asInteger(), 4) << "the sender's ledger number stays";
  EXPECT_EQ(m.fieldByName("NRKONTRAH").asInteger(), 0);
  EXPECT_EQ(m.fieldByName("PLATNOSC_T").asString(), "_");
  EXPECT_EQ(m.fieldByName("STATUSDOKU").asString(), "B");
  m.next();
  EXPECT_EQ(m.fieldByName("SYSTEM_NR").asInteger(), 2);
  m.close();
  testy::Tabela k(f.firma, "KONFIG.dBF");
  k.open();
  EXPECT_EQ(k.fieldByName("SYSTEM_NR").asInteger(), 3);
  k.close();

  const WynikPobrania drugi =
      pobierzMiesiac(f.firma, f.naped, core::Period::month(2024, 3), postep);
  EXPECT_EQ(drugi.wPliku, 4);
  EXPECT_EQ(drugi.dolaczone, 0);
  EXPECT_EQ(komunikatPobrania(drugi),
            "W dołączanym pliku znajdowało się  4  dokumentów.  Do systemu \"TOLMAR\" dołączono  "
            "0  dokumentów.\nUwaga!\nNUMER DOKUMENTU plus NUMER NIP KONTRAHENTA muszą być różne "
            "dla wszystkich dołączanych dokumentów.");
}

// The fetched rows take the receiver's own cards by the document's NIP (the sender's card
// numbers mean nothing here): a Polish NIP by its ten digits however written, an EU VAT number
// with or without its country code; a NIP no card holds gives no card.
TEST(TransmisjaMiesiaca, PobranieBierzeKartyOdbiorcyWgNip) {
  FirmaMiesiaca f;
  testy::nowaTabela(f.firma, "KONTRAH.dBF", "KONTRAH");
  testy::dodajWiersz(f.firma, "KONTRAH.dBF", {{"NRKONTRAH", "3"}, {"NRNIP", "526-000-12-10"}});
  testy::dodajWiersz(f.firma, "KONTRAH.dBF",
                     {{"NRKONTRAH", "4"}, {"KODKRAJU", "DE"}, {"NRNIP", "987654321"}});
  testy::nowaTabela(f.naped, f.plik, "MIESIAC");
  dodajDokumenty(f.naped, f.plik,
                 {{"FV 1", "5260001210", "S", "23", "0"},
                  {"IU 1", "987654321", "U", "23", "0"},
                  {"WNT 1", "DE 987654321", "N", "23", "0"},
                  {"FV 2", "5260001299", "S", "23", "0"},
                  {"FV 3", "", "S", "23", "0"}});
  testy::ZapisPostepu postep;
  EXPECT_EQ(pobierzMiesiac(f.firma, f.naped, core::Period::month(2024, 3), postep).dolaczone, 5);
  testy::Tabela m(f.firma, f.plik);
  m.open();
  std::vector<long long> karty;
  for (m.first(); !m.eof(); m.next()) karty.push_back(m.fieldByName("NRKONTRAH").asInteger());
  m.close();
  EXPECT_EQ(karty, (std::vector<long long>{3, 4, 4, 0, 0}));
}

TEST(TransmisjaMiesiaca, StarszyUkladIBrakPliku) {
  FirmaMiesiaca f;
  testy::ZapisPostepu postep;
  EXPECT_FALSE(pobierzMiesiac(f.firma, f.naped, core::Period::month(2024, 3), postep).jestPlik);
  testy::staraTabela(f.naped, f.plik, "MIESIAC", 1);  // without StatusDoku
  testy::dodajWiersz(f.naped, f.plik, {{"NR_FAKTURY", "FV 7"}, {"REJESTR_SZ", "S"}});
  EXPECT_EQ(pobierzMiesiac(f.firma, f.naped, core::Period::month(2024, 3), postep).dolaczone, 1);
  testy::Tabela m(f.firma, f.plik);
  m.open();
  m.first();
  EXPECT_EQ(m.fieldByName("NR_FAKTURY").asString(), "FV 7");
  EXPECT_EQ(m.fieldByName("STATUSDOKU").asString(), "");
  m.close();
}

// What a company folder holds of a fetch: the month's documents, two columns of the March
// year row and the next number.
struct StanPobrania {
  int dokumenty;
  Currency v22, wydatki5;
  long long licznik;
  bool operator==(const StanPobrania&) const = default;
};
std::ostream& operator<<(std::ostream& o, const StanPobrania& s) {
  return o << s.dokumenty << " dokumentów, V22 " << s.v22.toString() << ", W5 "
           << s.wydatki5.toString() << ", licznik " << s.licznik;
}

StanPobrania stanPobrania(const std::string& folder, const std::string& plik) {
  StanPobrania s{};
  testy::Tabela m(folder, plik), r(folder, "ROK2024.dBF"), k(folder, "KONFIG.dBF");
  m.open();
  for (m.first(); !m.eof(); m.next()) ++s.dokumenty;
  m.close();
  r.open();
  r.setRecNo(3);
  s.v22 = r.fieldByName("KWOTA_V22").asCurrency();
  s.wydatki5 = r.fieldByName("WYDATKI5").asCurrency();
  r.close();
  k.open();
  k.first();
  s.licznik = k.fieldByName("SYSTEM_NR").asInteger();
  k.close();
  return s;
}

// Holds invariant 1, invariant 2, invariant 4 and invariant 6 of the unit of work.
// A month of 150 documents fetched in another process, the power failing at each flush of it:
// the disk then holds, once the company is opened again, the month without any of them and the
// year row as it was, or all of them with their whole share of the year row (23,00 VAT and
// 10,00 of column 5 each) and their numbers; never the documents without their share. The next
// fetch from each such disk ends with all of them, each once.
TEST(TransmisjaMiesiaca, PobranieZanikZasilaniaNaKazdymUtrwaleniuCaleAlboWcale) {
  constexpr int kDokumentow = 150;
  FirmaMiesiaca f;
  testy::nowaTabela(f.naped, f.plik, "MIESIAC");
  {
    testy::Tabela z(f.naped, f.plik);
    z.open();
    for (int i = 1; i <= kDokumentow; ++i) {
      z.append();
      for (auto [pole, wartosc] :
           {std::pair<const char*, std::string>{"NR_FAKTURY", "FV " + std::to_string(i)},
            {"NRNIP", "111"},
            {"REJESTR_SZ", "S"},
            {"REJESTR_KP", "K"},
            {"KWOTA_V22", "23"},
            {"WYDATKI5", "10"}})
        z.fieldByName(pole).setAsString(wartosc);
      z.post();
    }
    z.close();
  }
  const StanPobrania przed{0, Currency(), Currency(), 1};
  const StanPobrania po{kDokumentow, Currency::parse("3450"), Currency::parse("1500"),
                        kDokumentow + 1};
  ASSERT_EQ(stanPobrania(f.firma, f.plik), przed);
  const std::string model = f.temp.subfolder("zasilanie");
  const pid_t pobranie = dbtest::spawn([&] {
    fixtures::zasilanie::zacznijModelZasilania(f.firma, model);
    Postep postep;
    pobierzMiesiac(f.firma, f.naped, core::Period::month(2024, 3), postep);
    fixtures::zasilanie::zakonczModelZasilania();
  });
  ASSERT_EQ(dbtest::exitCode(pobranie), 0);
  ASSERT_EQ(stanPobrania(f.firma, f.plik), po);

  int ciec = 0;
  for (; std::filesystem::exists(model + "/ciecie-" + std::to_string(ciec)); ++ciec) {
    SCOPED_TRACE("a power failure at flush " + std::to_string(ciec));
    const std::string ciecie = model + "/ciecie-" + std::to_string(ciec) + "/";
    db::recoverUnits(ciecie);
    const StanPobrania s = stanPobrania(ciecie, f.plik);
    EXPECT_TRUE(s == przed || s == po) << s;
    testy::ZapisPostepu postep;
    pobierzMiesiac(ciecie, f.naped, core::Period::month(2024, 3), postep);
    EXPECT_EQ(stanPobrania(ciecie, f.plik), po);
  }
  EXPECT_GE(ciec, 3) << "the fetch flushed its journal and its tables";
}

}  // namespace
