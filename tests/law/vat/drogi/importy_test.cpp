// The importers' roads: the generated documents written as the source file of another vendor's
// system, in its own format and code page, and imported month by month as the user imports the
// same file into each working month of the period (and the month before it). The program's
// fetch, computation and file compared with the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <filesystem>
#include <functional>

#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "firma_programu.h"
#include "fixtures/uklad_kott.h"
#include "maintenance/import_dokumentow.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

using law::vat::Grosze;
using law::vat::Linia;
using law::vat::Rodzaj;
using law::vat::Symbol;

// "123.45", "-0.05".
std::string kropka(Grosze g) {
  std::string t = kwotaTekst(g);
  std::replace(t.begin(), t.end(), ',', '.');
  return t;
}

// The rate text a source system writes: the percent as a number, or with a percent sign the
// audit found in the sources ("23%", "8 %").
std::string stawkaTekstem(Symbol s, int wariant) {
  if (law::vat::procent(s) == 0) return law::vat::nazwa(s);  // "0", "zw", "np", "oo"
  const std::string p = std::to_string(law::vat::procent(s));
  return wariant == 1 ? p + "%" : wariant == 2 ? p + " %" : p;
}

// A text source: the file's bytes of the documents, with the rates written as `wariant` says.
using Tekst = std::string (*)(const std::vector<Dokument>&, int);
// A source of the month `miesiac` written into the folder `katalog`: the path the user gives
// the importer (KONFIG's Path1: a folder, or a folder with the file's name).
using Zrodlo = std::function<std::string(const std::string& katalog, core::Date miesiac,
                                         const std::vector<Dokument>&, int wariant)>;

Zrodlo plikTekstowy(Tekst tekst) {
  return [tekst](const std::string& katalog, core::Date, const std::vector<Dokument>& d, int w) {
    const std::string plik = katalog + "zrodlo.txt";
    core::writeFile(plik, tekst(d, w));
    return plik;
  };
}

// The month a source system exports a document in: a sale (a supply taxed at the buyer too) by
// the earlier of its issue and its supply, a correction and a purchase by its issue.
core::Date miesiacZrodla(const Dokument& d) {
  if (d.koryguje || !law::vat::sprzedaz(d.rodzaj)) return d.wystawiono;
  return std::min(d.wystawiono, d.dostawa);
}

// Each working month from the month before the period to its last imports the source file of
// its own documents (miesiacZrodla), as the
// source system exports a month.
void importujOkres(FolderFirmy& f, const Przypadek& c, const std::string& system,
                   const Zrodlo& zrodlo, int wariant) {
  const std::string katalog = f.folder() + "zrodla/";
  std::filesystem::create_directories(katalog);
  core::Date m = core::Date::fromYmd(c.okres.year(), c.okres.firstMonth(), 1).addMonths(-1);
  const core::Date koniec = core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1);
  for (; m <= koniec; m = m.addMonths(1)) {
    std::vector<Dokument> miesiaca;
    for (const Dokument& d : c.dokumenty)
      if (core::Period::monthOf(miesiacZrodla(d)) == core::Period::monthOf(m))
        miesiaca.push_back(d);
    if (miesiaca.empty()) continue;
    f.przygotuj(m);
    for (const auto& e : std::filesystem::directory_iterator(katalog))
      std::filesystem::remove(e.path());
    const std::string path1 = zrodlo(katalog, m, miesiaca, wariant);
    Rozmowa rozmowa;
    Postep postep;
    importujDokumenty({f.folder(), core::Period::monthOf(m)}, system, path1, rozmowa, postep);
  }
}

// The document kind of the Symfonia and Super Apteka formats.
std::string typDokumentu(const Dokument& d) {
  const bool oo = std::all_of(d.linie.begin(), d.linie.end(),
                              [](const Linia& l) { return l.symbol == Symbol::oo; });
  if (d.rodzaj == Rodzaj::Sprzedaz && oo) return "SRSz";
  if (d.rodzaj == Rodzaj::Wdt) return "WDT";
  if (d.rodzaj == Rodzaj::Wnt) return "WNT";
  if (d.rodzaj == Rodzaj::Zakup) return "FVZ";
  return d.koryguje ? "FKS" : "FVS";
}

// --- Symfonia: "Dokument{" blocks of "pole =wartość" lines, a purchase's amounts negative.
std::string symfonia(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t = "naglowek\n";
  for (const Dokument& d : dokumenty) {
    const std::string typ = typDokumentu(d);
    const int znak = d.rodzaj == Rodzaj::Zakup ? -1 : 1;
    t += "Dokument{\n\tkod =F " + std::to_string(d.id) + "\n\tdata =" + d.wystawiono.toIso() +
         "\n\tdatasp =" + d.dostawa.toIso() + "\n\ttyp_dk =" + typ +
         "\n\tkhnazwa =Kontrahent łódzki " + std::to_string(d.kontrahent) +
         "\n\tkhadres =Żeglarska\n\tkhdom =3\n\tkhlokal =5a\n\tkhmiasto =Toruń\n\tkhkodpocz "
         "=87-100\n\tkhnip =" +
         (d.kraj == "PL" ? "52600012" + std::to_string(10 + d.kontrahent % 90)
                         : (d.nrUE.empty() ? "" : d.kraj + d.nrUE)) +
         "\n\tkod_obcy =OBCY/" + std::to_string(d.id) + "\n";
    for (const Linia& l : d.linie) {
      std::string st = stawkaTekstem(l.symbol, wariant);
      if (l.symbol == Symbol::zw) st = "-1";
      if (l.symbol == Symbol::np) st = "-2";
      t += "\tPozycja dokumentu{\n\t\twartNetto =" + kropka(znak * l.netto) +
           "\n\t\twartvat =" + kropka(znak * l.vat) + "\n\t\tstawkaVAT =" + st + "\n\t}\n";
    }
    t += "}\n";
  }
  return core::fromUtf8(t, core::CodePage::Windows1250);
}

// --- EDI++: [NAGLOWEK] records of 51 comma-separated fields, each with its [ZAWARTOSC] of VAT
// lines (symbol, rate, net, tax).
std::string edi(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t = "[INFO]\r\n\"1.05\",3,1250,\"Subiekt GT\"\r\n\r\n";
  auto data = [](core::Date d) {
    return d.toIso().substr(0, 4) + d.toIso().substr(5, 2) + d.toIso().substr(8, 2) + "000000";
  };
  for (const Dokument& d : dokumenty) {
    std::vector<std::string> p(51);
    const bool sprzedaz = law::vat::sprzedaz(d.rodzaj);
    p[0] = std::string("\"") +
           (sprzedaz ? (d.koryguje ? "KFS" : "FS") : (d.koryguje ? "KFZ" : "FZ")) + "\"";
    p[4] = "\"W " + std::to_string(d.id) + "\"";
    p[6] = "\"F " + std::to_string(d.id) + "\"";
    p[11] = "\"K" + std::to_string(d.kontrahent) + "\"";
    p[12] = "\"Kontrahent, Handlowy\"";
    p[14] = "\"Kraków\"";
    p[15] = "\"30-001\"";
    p[16] = "\"Długa 1\"";
    p[17] = "\"52600012" + std::to_string(10 + d.kontrahent % 90) + "\"";
    p[21] = data(d.wystawiono);
    p[22] = data(d.dostawa);
    p[27] = kropka(d.netto());
    p[50] = "\"Opis\"";
    std::string r;
    for (std::size_t i = 0; i < p.size(); ++i) r += (i ? "," : "") + p[i];
    t += "[NAGLOWEK]\r\n" + r + "\r\n\r\n[ZAWARTOSC]\r\n";
    for (const Linia& l : d.linie)
      t += "\"" + stawkaTekstem(l.symbol, wariant) + "\"," +
           std::to_string(law::vat::procent(l.symbol)) + "," + kropka(l.netto) + "," +
           kropka(l.vat) + "\r\n";
    t += "\r\n";
  }
  return core::fromUtf8(t, core::CodePage::Windows1250);
}

// --- Super Apteka 2000: "Dokument{" blocks with "Rejestr{" sub-blocks of net, tax and rate.
std::string apteka(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t;
  for (const Dokument& d : dokumenty) {
    const std::string typ = typDokumentu(d);
    t += "Dokument{\n\tpominięta\n\tsymbol FK=" + typ + "\n\tFK Nazwa=F " + std::to_string(d.id) +
         "\n\topis FK=WL/" + std::to_string(d.id) + "\n\tdataWystawienia=" + d.wystawiono.toIso() +
         "\n\tdataSprzedazy=" + d.dostawa.toIso() +
         "\n\tterminPlatnosci=" + d.wystawiono.addDays(14).toIso() + "\n\t\tkhkod=" +
         (d.kraj == "PL" ? "52600012" + std::to_string(10 + d.kontrahent % 90)
                         : (d.nrUE.empty() ? "" : d.kraj + d.nrUE)) +
         "\n";
    for (const Linia& l : d.linie)
      t += "\tRejestr{\n\t\tsumanetto=" + kropka(l.netto) + "\n\t\tsumavat=" + kropka(l.vat) +
           "\n\t\tstawka=" + stawkaTekstem(l.symbol, wariant) + "\n\t}\n";
    t += "}\n";
  }
  return core::fromUtf8(t, core::CodePage::Windows1250);
}

// --- CDN Klasyka: one line of 53 comma-separated fields per document (COMMA), in Mazovia. With
// `wariant` 1 an amount of a thousand złoty and more is written with a thousands separator
// outside quotes ("1,200.00"), as the audit found such sources.
std::string cdn(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t;
  auto data = [](core::Date d) {
    return d.toIso().substr(2, 2) + "-" + d.toIso().substr(5, 2) + "-" + d.toIso().substr(8, 2);
  };
  auto kwotaCdn = [wariant](Grosze g) {
    std::string k = kropka(g);
    if (wariant == 1) {
      const std::size_t kropkaPoz = k.find('.');
      const std::size_t start = k[0] == '-' ? 1 : 0;
      if (kropkaPoz - start > 3) k.insert(kropkaPoz - 3, ",");
    }
    return k;
  };
  for (const Dokument& d : dokumenty) {
    std::vector<std::string> p(53);
    const bool sprzedaz = law::vat::sprzedaz(d.rodzaj);
    p[1] = sprzedaz ? "FS" : "FZ";
    p[2] = data(d.wystawiono);
    p[3] = data(d.dostawa);
    p[5] = "F/" + std::to_string(d.id);
    p[7] = sprzedaz ? "2" : "1";
    p[12] = "K" + std::to_string(d.kontrahent);
    p[13] = "\"Kontrahent, Handlowy\"";
    p[14] = "Spółka";
    p[15] = "Polna 1";
    p[16] = "33-100";
    p[17] = "Tarnów";
    p[18] = nipKarty(d.kontrahent);
    std::map<int, Grosze> pola;
    for (const Linia& l : d.linie) switch (l.symbol) {
        case Symbol::s23:
          pola[29] += l.netto, pola[32] += l.vat;
          break;
        case Symbol::s8:
          pola[28] += l.netto, pola[31] += l.vat;
          break;
        case Symbol::s5:
          pola[50] += l.netto, pola[52] += l.vat;
          break;
        case Symbol::s0:
          pola[27] += l.netto;
          break;
        case Symbol::zw:
          pola[26] += l.netto;
          break;
        default:
          break;
      }
    for (const auto& [n, g] : pola) p[n - 1] = kwotaCdn(g);
    std::string r;
    for (std::size_t i = 0; i < p.size(); ++i) r += (i ? "," : "") + p[i];
    t += r + "\r\n";
  }
  return core::fromUtf8(t, core::CodePage::Mazovia);
}

// --- KOTT (FAH-USL): the month's dBase table MMMRRRRF.DBF in the folder Path1 names, a row per
// document with its register letter, the rate columns, the ledger column and its amount; the
// texts in Mazovia. No kontra.dbf: the cards come from the company's own.
std::string kott(const std::string& katalog, core::Date miesiac,
                 const std::vector<Dokument>& dokumenty, int) {
  const std::string plik =
      core::left(nazwaMiesiaca(1, miesiac.month(), std::to_string(miesiac.year())), 7) + "F.DBF";
  db::createTable(katalog + plik, fixtures::polaKott());
  db::Table t("bZrodlo");
  t.setFolder(katalog);
  t.setTableName(plik);
  t.open();
  // The source's column of each rate slot of the month row.
  const std::pair<const char*, const char*> kolumny[] = {
      {"KWOTA_N22", "KWOTA_22"}, {"KWOTA_V22", "VAT_22"},   {"KWOTA_N7", "KWOTA_7"},
      {"KWOTA_V7", "VAT_7"},     {"KWOTA_N12", "KWOTA_2"},  {"KWOTA_V12", "VAT_2"},
      {"KWOTA_N0K", "KWOTA_0K"}, {"KWOTA_N0E", "KWOTA_0E"}, {"KWOTA_NZW", "KWOTA_ZW"},
      {"KWOTA_NBR", "KWOTA_NBR"}};
  for (const Dokument& d : dokumenty) {
    const auto w = wierszRejestru(d);
    t.append();
    auto ustaw = [&t](const char* pole, const std::string& v) {
      t.fieldByName(pole).setAsString(v);
    };
    const bool sprzedaz = law::vat::sprzedaz(d.rodzaj);
    ustaw("NR_FAKTURY", w.at("NR_FAKTURY"));
    ustaw("NRNIP", d.kraj == "PL" ? nipKarty(d.kontrahent)
                                  : (d.nrUE.empty() ? std::string() : d.kraj + d.nrUE));
    ustaw("OPERACJA", w.at("REJESTR_SZ"));
    ustaw("KONTRAHENT",
          konwertujPolskieZnaki("Kontrahent łódzki " + std::to_string(d.kontrahent), 2));
    ustaw("ADRES", konwertujPolskieZnaki("90-001 Łódź, Źródłowa 5", 2));
    ustaw("ZDARZENIE", konwertujPolskieZnaki(sprzedaz ? "Sprzedaż towarów" : "Zakup towarów", 2));
    // A sale's invoice kind ("K" a correction), a purchase's kind of deduction.
    ustaw("TYPFAKTURY", sprzedaz ? (d.koryguje ? "K" : "") : w.at("TYPOPISVAT"));
    ustaw("WYSTAWIONO", d.wystawiono.toString());
    if (!d.dostawa.isEmpty()) ustaw("SPRZEDANO", d.dostawa.toString());
    ustaw("TERMIN_PLA", d.wystawiono.addDays(14).toString());
    for (const auto& [wiersz, zrodla] : kolumny)
      if (auto it = w.find(wiersz); it != w.end()) ustaw(zrodla, it->second);
    ustaw("T_OPERACJI", sprzedaz ? "TU" : "TM");
    ustaw("KWOTA_SUMA", kwotaTekst(d.netto()));
    t.post();
  }
  t.close();
  return katalog;
}

// --- KAMSOFT (pharmacy sales): one dBase table, its full name in Path1, a row per invoice of
// kind FSV / KSV (a sale, its correction) or FZV / KZV (a purchase), the net and tax of the
// rate slots 22, 7, 12 and 2 and the net at 0 %; the texts in Mazovia.
std::string kamsoft(const std::string& katalog, core::Date, const std::vector<Dokument>& dokumenty,
                    int) {
  using F = db::FieldDef;
  std::vector<F> pola = {
      F::character("OSID", 30), F::character("TYPD", 3),  F::character("NIPK", 13),
      F::character("NZWK", 40), F::character("ADRK", 40), F::character("NDOK", 20),
      F::date("DTA2"),          F::date("DTA3"),          F::date("DTA4")};
  for (const char* p : {"P51", "P61", "P52", "P62", "P53", "P63", "P04", "P09", "P10", "P11"})
    pola.push_back(F{p, db::FieldType::Numeric, 12, 2});
  const std::string plik = katalog + "kamsoft.dbf";
  db::createTable(plik, pola);
  db::Table t("bZrodlo");
  t.setFolder(katalog);
  t.setTableName("kamsoft.dbf");
  t.open();
  const std::pair<const char*, const char*> kolumny[] = {
      {"KWOTA_N22", "P51"}, {"KWOTA_V22", "P61"}, {"KWOTA_N7", "P52"}, {"KWOTA_V7", "P62"},
      {"KWOTA_N12", "P53"}, {"KWOTA_V12", "P63"}, {"KWOTA_N0K", "P10"}};
  for (const Dokument& d : dokumenty) {
    const auto w = wierszRejestru(d);
    const bool sprzedaz = law::vat::sprzedaz(d.rodzaj);
    t.append();
    auto ustaw = [&t](const char* pole, const std::string& v) {
      t.fieldByName(pole).setAsString(v);
    };
    // Characters 5 to 23 of the record's identifier are the document's own.
    std::string id = (sprzedaz ? "FV-2016-" : "FZ-2016-") + std::to_string(100000 + d.id);
    ustaw("OSID", "0001" + id + std::string(19 - id.size(), ' ') + "X");
    ustaw("TYPD", sprzedaz ? (d.koryguje ? "KSV" : "FSV") : "FZV");
    ustaw("NIPK", nipKarty(d.kontrahent));
    ustaw("NZWK", konwertujPolskieZnaki("Hurtownia Leków " + std::to_string(d.kontrahent), 2));
    ustaw("ADRK", konwertujPolskieZnaki("Gdańsk, Długa 1", 2));
    ustaw("NDOK", w.at("NR_FAKTURY"));
    ustaw("DTA2", d.wystawiono.toString());
    if (!d.dostawa.isEmpty()) ustaw("DTA3", d.dostawa.toString());
    ustaw("DTA4", d.wystawiono.addDays(30).toString());
    for (const auto& [wiersz, zrodla] : kolumny)
      if (auto it = w.find(wiersz); it != w.end()) ustaw(zrodla, it->second);
    t.post();
  }
  t.close();
  return plik;
}

struct Importer {
  std::string droga, system;
  Zrodlo zrodlo;
  law::vat::Profil profil;
  // The rows of docs/law and the kinds of firm every run of the road must reach.
  std::vector<std::string> wiersze, rodzajeFirmy;
  // The importer refuses a part of the cases whole ("Błąd otwarcia pliku tekstowego ...").
  bool odrzucaPrzypadki = false;
};

const std::vector<std::string> kWierszeImportu = {
    "VAT-7 P_13",       "VAT-7 P_15, P_16", "VAT-7 P_17, P_18",
    "VAT-7 P_19, P_20", "VAT-7 P_39, P_40", "VAT-7 P_42, P_43 / P_44, P_45"};
const std::vector<std::string> kRodzajeImportu = {
    "monthly VAT payer with employees", "owner paying his own ZUS",
    "partnership or company (not a natural person)",
    "a firm starting in the year the program serves last"};

template <class T>
std::vector<T> razem(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A text format's road: `npIOo` the format has lines abroad and at the buyer (beside the other
// symbols too) and corrections.
Importer tekstowy(const std::string& droga, const std::string& system, Tekst tekst,
                  std::vector<Rodzaj> rodzaje, bool npIOo = true) {
  Importer imp{droga, system, plikTekstowy(tekst), {}, kWierszeImportu, kRodzajeImportu};
  law::vat::Profil& p = imp.profil;
  p.rodzaje = std::move(rodzaje);
  p.kasowa = false;
  p.korekty = npIOo;
  p.ooObokInnych = npIOo;
  p.bezOo = p.bezNp = !npIOo;
  p.bezSrodkow = true;
  imp.wiersze.push_back("VAT-7 P_10");
  if (npIOo) imp.wiersze = razem(imp.wiersze, {"VAT-7 P_11", "VAT-7 P_31"});
  const bool ue = std::count(p.rodzaje.begin(), p.rodzaje.end(), Rodzaj::Wdt) > 0;
  if (ue) {
    imp.wiersze = razem(imp.wiersze, {"VAT-7 P_21", "VAT-7 P_23, P_24", "VAT-UE part C: P_Dc",
                                      "VAT-UE part D: P_Na .. P_Nd"});
    imp.rodzajeFirmy.push_back("firm trading in the EU");
  }
  return imp;
}

void drogaImportu(const Importer& imp) {
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: " + imp.droga);
  pokrycie.oczekujWszystkich(imp.wiersze, {imp.droga}, {"*"});
  pokrycie.oczekujWszystkich({"*"}, {imp.droga}, imp.rodzajeFirmy);
  // A road that refuses whole cases with its message reaches the periods by the odds only.
  std::vector<std::string> bez;
  if (imp.odrzucaPrzypadki)
    for (const std::string& w : law::vat::wszystkieWartosci(imp.profil))
      if (w.starts_with("okres ")) bez.push_back(w);
  sprawdzDroge(
      imp.droga, pokrycie, imp.profil,
      [&imp](FolderFirmy& f, Przypadek& c) {
        for (const Dokument& d : c.dokumenty) f.karta(d);
        try {
          importujOkres(f, c, imp.system, imp.zrodlo, c.zapisStawek);
        } catch (const BladImportu& e) {
          std::printf("%s odrzuca przypadek: %s\n", imp.droga.c_str(), e.what());
          return false;  // refused with its message: nothing to compare
        }
        return true;
      },
      bez);
}

}  // namespace

TEST(WyroczniaVat, ImportSymfonia) {
  drogaImportu(
      tekstowy("import Symfonia", "F", symfonia,
               {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Wdt, Rodzaj::Wnt, Rodzaj::Zakup}));
}

TEST(WyroczniaVat, ImportEdi) {
  drogaImportu(
      tekstowy("import EDI++", "S", edi, {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Zakup}));
}

TEST(WyroczniaVat, ImportCdn) {
  Importer imp =
      tekstowy("import CDN", "C", cdn, {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Zakup}, false);
  imp.odrzucaPrzypadki = true;
  drogaImportu(imp);
}

TEST(WyroczniaVat, ImportSuperApteka) {
  drogaImportu(
      tekstowy("import Super Apteka", "A", apteka,
               {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Wdt, Rodzaj::Wnt, Rodzaj::Zakup}));
}

// KOTT writes the register's own kinds: every kind of document the register holds, a document
// wholly at the buyer ("A") but none mixing "oo" with other symbols in one row, a purchase's
// kind of deduction (fixed assets, mixed use).
TEST(WyroczniaVat, ImportKott) {
  Importer imp{"import KOTT", "K", kott, {}, kWierszeImportu, kRodzajeImportu};
  imp.profil.rodzaje = kRodzajeRejestru;
  imp.profil.kasowa = false;
  imp.profil.korekty = true;
  const std::vector<std::string> wiersze = wierszeVat7Bez(
      {"VAT-7 P_19, P_20 (a sale of the cash method paid later)", "VAT-7 P_67 and the VAT-ZD"});
  imp.wiersze = razem(wiersze, {"VAT-UE part C: P_Dc", "VAT-UE part D: P_Na .. P_Nd",
                                "VAT-UE part E: P_Ua .. P_Uc", "VAT-27 P_C4 (part C, column d)"});
  imp.rodzajeFirmy = razem(
      imp.rodzajeFirmy,
      {"firm trading in the EU", "firm with exempt and taxed sales", law::vat::kFirmaZeSrodkami});
  drogaImportu(imp);
}

// KAMSOFT's invoices: domestic sales at 23, 8, 5 and 0 % and their corrections, purchases.
TEST(WyroczniaVat, ImportKamsoft) {
  Importer imp{"import KAMSOFT", "M", kamsoft, {}, kWierszeImportu, kRodzajeImportu};
  law::vat::Profil& p = imp.profil;
  p.rodzaje = {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Zakup};
  p.kasowa = false;
  p.korekty = true;
  p.wszystkieSymbole = false;
  p.bezOo = p.bezNp = p.bezSrodkow = true;
  drogaImportu(imp);
}

}  // namespace vat_drogi
