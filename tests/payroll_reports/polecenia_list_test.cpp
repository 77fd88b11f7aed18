// The payroll command dispatcher over the basic, additional, special and lump-sum list
// commands: per code the question, the choice, the rows, the title, the variant and the form;
// the summaries; one run at a time; unknown codes and No answers change nothing.
#include <gtest/gtest.h>

#include "app/xD_sData.h"
#include "firma_raportow_plac.h"
#include "payroll/lL_wDoda.h"
#include "payroll_reports/lSqlMenu.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "platform/forms/edit_form.h"

namespace polecenia_list_test {

using namespace raporty_plac;
using T = std::vector<std::string>;

namespace {

// What the user picks when a command asks.
void wybory(FirmaRaportow& f) {
  f.wybory(core::Date::fromYmd(2024, 3, 11), core::Date::fromYmd(2024, 4, 30));
  f.driver.onForm<TStanowiskaWFirmie_Szukaj>([](TStanowiskaWFirmie_Szukaj& p) {
    BazyLista->bStanowisko.locate("Kod_Stanow", {db::Value(std::string("S1"))});
    p.setModalResult(ui::mrOk);
  });
  f.driver.onForm<TWybor_Dodatkowej_ListyPlac>([](TWybor_Dodatkowej_ListyPlac& p) {
    EXPECT_EQ(p.EditNumer->text().toStdString(), "1");
    p.confirm();
  });
}

struct Przypadek {
  int kod;
  const char* pytanie;
  const char* tytul;
  int wariant;
  const char* zadanie;  // print-job title: which form
  T wiersze;            // first name-block line of each printed row
};

}  // namespace

TEST(PoleceniaList, KazdyKodPytanieWyborWierszeTytulWariantFormularz) {
  const Przypadek przypadki[] = {
      {11,
       "Czy wydrukować \"Listę płac\" za miesiąc  MARZEC 2024  ?",
       "LISTA PŁAC za MARZEC 2024",
       0,
       "Lista płac",
       {"Kowalski", "Nowak", "Zieliński"}},
      {12,
       "Czy wydrukować \"Listę płac\" dla wybranej komórki organizacyjnej za miesiąc  MARZEC 2024 "
       "?",
       "LISTA PŁAC za MARZEC 2024 dla komórki organizacyjnej A1.",
       0,
       "Lista płac",
       {"Kowalski", "Nowak"}},
      {13,
       "Czy wydrukować \"Listy płac\" dla pojedynczego pracownika za miesiąc  MARZEC 2024 ?",
       "LISTA PŁAC za MARZEC 2024.",
       0,
       "Lista płac",
       {"Nowak"}},
      {16,
       "Czy wydrukować \"Listę płac\" dla wybranego stanowiska w firmie za miesiąc  MARZEC 2024 ?",
       "LISTA PŁAC za MARZEC 2024 dla stanowiska w firmie S1.",
       0,
       "Lista płac",
       {"Kowalski", "Zieliński"}},
      {18,
       "Czy wydrukować \"Listę płac\" wg daty wypłaty za miesiąc  MARZEC 2024 ?",
       "LISTA PŁAC za MARZEC 2024 dla wypłaty w dniach od 11-03-2024 do 30-04-2024.",
       0,
       "Lista płac",
       {"Nowak", "Zieliński"}},
      {14,
       "Czy wydrukować podsumowanie \"Listy płac\" zgodnie z wybranym kryterium\rza miesiąc  "
       "MARZEC 2024  ?",
       "Podsumowanie \"Podstawowej listy płac\" dla wszystkich pracowników za miesiąc MARZEC "
       "2024.",
       1,
       "Lista płac",
       {"03  2024"}},
      {15, nullptr, nullptr, 2, "Lista płac", {"A1", ""}},
      {17, nullptr, nullptr, 3, "Lista płac", {"S1", "S2"}},
      {21,
       "Czy wydrukować wszystkie \"Dodatkowe listy płac\"\rza miesiąc  MARZEC 2024  ?",
       "Wszystkie dodatkowe Listy Płac za MARZEC 2024",
       3,
       "DLista",
       {"Kowalski", "Nowak", "Nowak"}},
      {22,
       "Czy wydrukować pojedynczą \"Dodatkową listę płac\"\rza miesiąc  MARZEC 2024  ?",
       "Dodatkowa Lista Płac numer 001 za miesiąc MARZEC 2024",
       3,
       "DLista",
       {"Kowalski", "Nowak"}},
      {23, nullptr, "Wszystkie specjalne Listy Płac za MARZEC 2024", 3, "DLista", {"Zieliński"}},
      {24,
       nullptr,
       "Specjalna Lista Płac numer 001 za miesiąc MARZEC 2024",
       3,
       "DLista",
       {"Zieliński"}},
      {25, nullptr, "Wszystkie zryczałtowane Listy Płac za MARZEC 2024", 3, "DLista", {"Kowalski"}},
      {26,
       nullptr,
       "Zryczałtowana Lista Płac numer 001 za miesiąc MARZEC 2024",
       3,
       "DLista",
       {"Kowalski"}},
      {27,
       "Czy wydrukować podsumowanie \"Dodatkowych list płac\" zgodnie z wybranym "
       "kryterium\rza miesiąc  MARZEC 2024  ?",
       "Podsumowanie Dodatkowej Listy Płac wg \"numeru listy\" za miesiąc MARZEC 2024",
       0,
       "DLista",
       {"001", "002"}},
      {28,
       nullptr,
       "Podsumowanie Dodatkowej Listy Płac wg \"komórki organizacyjnej\" za miesiąc MARZEC 2024",
       1,
       "DLista",
       {"A1"}},
      {29,
       nullptr,
       "Podsumowanie Specjalnej Listy Płac wg \"numeru listy\" za miesiąc MARZEC 2024",
       0,
       "DLista",
       {"001"}},
      {30, nullptr, nullptr, 1, "DLista", {""}},
      {127,
       "Czy wydrukować wszystkie \"Zryczałtowane listy płac\" za rok  2024 ?",
       "\"Zryczałtowane listy płac\"  za rok  2024.",
       3,
       "DLista",
       {"Kowalski", "Nowak"}},
  };
  // One company per orientation: each run must leave it as it found it for the next.
  for (bool pozioma : {false, true}) {
    FirmaRaportow f;
    if (pozioma) f.konfig("Wydruk_A4L", "L");
    wybory(f);
    for (const Przypadek& c : przypadki) {
      SCOPED_TRACE(std::to_string(c.kod) + (pozioma ? " L" : ""));
      f.podglady.clear();
      f.driver.clearRecords();
      f.driver.onMessage("Czy ", ui::mrYes, 1);
      wykonajPolecenieSqlMenu(c.kod);
      ASSERT_EQ(f.podglady.size(), 1u);
      const Podglad& p = f.podglady[0];
      if (c.pytanie) {
        EXPECT_EQ(f.driver.messageTexts().at(0), c.pytanie);
      }
      if (c.tytul) {
        EXPECT_EQ(p.tytul, c.tytul);
      }
      EXPECT_EQ(p.wariant, c.wariant);
      EXPECT_EQ(p.zadanie, c.zadanie);
      // The turned form only for the basic list commands and their summaries.
      const bool obrocony = pozioma && std::string(c.zadanie) == "Lista płac";
      EXPECT_EQ(p.orientacja, obrocony ? rep::Orientation::Landscape : rep::Orientation::Portrait);
      EXPECT_EQ(teksty(p.strony, "QRLabel154"), c.wiersze);
      EXPECT_FALSE(BazyLista->bQueryPomoc.active());
      EXPECT_FALSE(BazyLista->bDawca.active());
      EXPECT_FALSE(BazyKsiega->bKonfig.active());
      EXPECT_FALSE(BazyLista->bBiorca.active());
      EXPECT_FALSE(BazyLista->bBiorca.filtered());
    }
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

// The per-unit summary: the two persons of A1 in one row with the later payout date, the
// person without a unit in a row of its own; the work table stays for the next run.
TEST(PoleceniaList, PodsumowanieWgKomorekSumujeIBierzePozniejszaDate) {
  FirmaRaportow f;
  const std::string rokRoboczy = BazyLista->bListaPlac.tableName();
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(15);
  ASSERT_EQ(f.podglady.size(), 1u);
  const rep::Document& d = f.podglady[0].strony;
  EXPECT_EQ(teksty(d, "QRLabel30"), T({"7 000,00", "1 000,00"}));
  EXPECT_EQ(teksty(d, "QRLabel115"), T({"8000,00"}));
  EXPECT_EQ(teksty(d, "QRLabelDataWyplaty"), T({"05-04-2024"}));
  db::Table pomoc;
  pomoc.setFolder(f.firma.program);
  pomoc.setTableName("LP_POMOC.DBF");
  pomoc.open();
  ASSERT_EQ(pomoc.recordCount(), 2);
  pomoc.first();
  EXPECT_EQ(pomoc.fieldByName("DataWypla").asDate(), core::Date::fromYmd(2024, 3, 12));
  EXPECT_EQ(pomoc.fieldByName("LpNrIndeks").asString(), "202403000");
  EXPECT_EQ(pomoc.fieldByName("PlatEmeryt").asCurrency(), core::Currency::fromUnits(20));
  EXPECT_EQ(BazyLista->bListaPlac.tableName(), rokRoboczy);
}

// A summary whose year table cannot be read stops after the message and prints nothing.
TEST(PoleceniaList, PodsumowanieBezTabeliRokuNicNieDrukuje) {
  FirmaRaportow f;
  std::filesystem::remove(std::filesystem::u8path(f.firma.program + "LPMC2024.dBF"));
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  f.driver.onMessage(
      "Brak pliku  LpMc2024.dbf  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.", ui::mrOk,
      1);
  wykonajPolecenieSqlMenu(27);
  EXPECT_TRUE(f.podglady.empty());
  EXPECT_TRUE(f.driver.failures().empty());
}

// Cancelled pickers and the list dialog print nothing and leave no table open; a No answer
// changes nothing; codes outside the table do nothing at all.
TEST(PoleceniaList, RezygnacjaNieIObceKodyNicNieDrukuja) {
  for (int kod : {12, 13, 16, 18, 22, 112, 126}) {
    SCOPED_TRACE(kod);
    FirmaRaportow f;
    f.driver.onForm<TKomorkaOrganizacyjna_Szukaj>(ui::mrCancel);
    f.driver.onForm<TStanowiskaWFirmie_Szukaj>(ui::mrCancel);
    f.driver.onForm<TSzukaj_Pracownikow>(ui::mrCancel);
    f.driver.onForm<TSzukaj_ZakresDaty>(ui::mrCancel);
    f.driver.onForm<TWybor_Dodatkowej_ListyPlac>(ui::mrCancel);
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    wykonajPolecenieSqlMenu(kod);
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_EQ(f.driver.formsShown().size(), 1u);
    EXPECT_FALSE(BazyLista->bQueryPomoc.active());
    EXPECT_FALSE(BazyLista->bKomorka.active());
    EXPECT_FALSE(BazyLista->bBiorca.active());
    EXPECT_EQ(BazyLista->bBiorca.filter(), "");
    EXPECT_TRUE(f.driver.failures().empty());
  }
  FirmaRaportow f;
  MKsiega().parametrOkna = "bez zmian";
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(7);
  f.driver.onMessage("Czy ", ui::mrNo, 1);
  wykonajPolecenieSqlMenu(14);
  EXPECT_EQ(MKsiega().parametrOkna, "bez zmian");
  EXPECT_EQ(MKsiega().wartoscPrzekazana, core::Currency::fromUnits(7));
  for (int kod : {19, 203, 0, 99, 300, -1}) wykonajPolecenieSqlMenu(kod);
  EXPECT_TRUE(f.podglady.empty());
  EXPECT_EQ(f.driver.messageTexts().size(), 1u);
  EXPECT_TRUE(f.driver.failures().empty());
}

// While a preview is open, another dispatcher command does nothing.
TEST(PoleceniaList, JednoWykonanieNaRaz) {
  FirmaRaportow f;
  f.wPodgladzie = [] { wykonajPolecenieSqlMenu(21); };
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(11);
  EXPECT_EQ(f.podglady.size(), 1u);
  f.wPodgladzie = nullptr;
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(21);
  EXPECT_EQ(f.podglady.size(), 2u);
  EXPECT_TRUE(f.driver.failures().empty());
}

// The list number is bound as a parameter: a typed number never becomes query text.
TEST(PoleceniaList, WarunkiZParametrami) {
  const PolecenieListy* p = polecenieListy(22);
  ASSERT_TRUE(p);
  EXPECT_EQ(warunekPolecenia(*p, core::Period::month(2024, 3)),
            "where (LpTypListy='LD') and (LpRok='2024') and (LpMiesiac='03') and "
            "(LPNRSYSTEM=:nrListy)");
  EXPECT_EQ(warunekPolecenia(*polecenieListy(127), core::Period::month(2024, 3)),
            "where (LpTypListy='LR') and (LpRok='2024')");
  EXPECT_EQ(warunekPolecenia(*polecenieListy(12), core::Period::month(2024, 3)),
            "where (LpTypListy='LP') and (LpRok='2024') and (LpMiesiac='03') and "
            "(KomorkaOrg=:cNazwiskoImie)");
}

// A year table another workstation holds: the basic list commands name the query, the other
// lists the tables; nothing is printed and nothing stays open. A year table that is gone is
// named as missing.
TEST(PoleceniaList, BladZapytaniaKomunikatEtapu) {
  for (auto [kod, tekst] : std::vector<std::pair<int, std::string>>{
           {11, "Błąd otwarcia:  baza zapytań SQL!    Powtórz za chwilę ..."},
           {21,
            "Błąd otwarcia:  lista płac, konfiguracja, informacje o firmie!    Powtórz za chwilę "
            "..."}}) {
    SCOPED_TRACE(kod);
    FirmaRaportow f;
    db::Table inna;
    inna.setFolder(f.firma.program);
    inna.setTableName("LPMC2024.dBF");
    inna.setExclusive(true);
    inna.open();
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    f.driver.onMessage(tekst, ui::mrOk, 1);
    wykonajPolecenieSqlMenu(kod);
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_FALSE(BazyLista->bQueryPomoc.active());
    EXPECT_FALSE(BazyKsiega->bKonfig.active());
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

// Without the preview the list goes straight to the printer last chosen, both sides when set.
TEST(PoleceniaList, BezPodgladuDrukujeNaDrukarceDwustronnie) {
  FirmaRaportow f;
  MKsiega().podgladWydruku = false;
  MKsiega().wydrukDwustronny = true;
  MKsiega().indeksDrukarki = -1;
  std::vector<rep::PrintSettings> wydruki;
  urzadzeniaWydruku().print = [&](const rep::Document& d, const rep::PrintSettings& s) {
    EXPECT_EQ(d.pageCount(), 1);
    wydruki.push_back(s);
  };
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(25);
  ASSERT_EQ(wydruki.size(), 1u);
  EXPECT_TRUE(wydruki[0].duplex);
  EXPECT_EQ(wydruki[0].printerIndex, -1);
  EXPECT_TRUE(f.podglady.empty());
  EXPECT_TRUE(f.driver.failures().empty());
}

}  // namespace polecenia_list_test
