/*
 * Builds the VAT correction grid and its row editor, with captions and rates taken from KONFIG for
 * the working period. The grid gets its description from opisVAT and hands its print buttons to
 * drukujKorekteVAT. In the editor, leaving an amount field recalculates the row, and the period
 * buttons are kept in step with DEKLARA_MC and DEKLARA_KW by ustawOkres and zapiszOkres. The field
 * arrays below share their index with KolumnyVat, and the position in kOkresyVat serves as the
 * button id, so the order in these lists is part of the logic.
 */
#include "vat_declarations/korekta_vat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "data/GBazy.h"
#include "data/stan.h"
#include "platform/forms/qt_text.h"
#include "vat_declarations/korekta_vat_wydruk.h"

using ui::qs;

namespace {

// The eight net / VAT amount fields of the rate slots, slot by slot.
constexpr const char* kNetto[4] = {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12", "KWOTA_N2"};
constexpr const char* kVat[4] = {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"};
// Entry i belongs to position 4 + i of KolumnyVat::symbole and uzywane; these amounts carry no VAT
// field.
constexpr const char* kPozostale[4] = {"KWOTA_N0K", "KWOTA_N0E", "KWOTA_NZW", "KWOTA_NBR"};

// Positions 0 to 11 are the months and 12 to 15 the quarters. The arithmetic in ustawOkres and
// zapiszOkres depends on this split.
const std::vector<std::string> kOkresyVat{"1", "2",  "3",  "4",  "5", "6",  "7",   "8",
                                          "9", "10", "11", "12", "I", "II", "III", "IV"};

// The rate columns take their headings from KONFIG, so a slot follows the rate set of the period
// although its field name does not change. The four columns without VAT have fixed headings here,
// unlike in the editor.
std::vector<ui::GridColumn> kolumnyVAT(const KolumnyVat& k) {
  std::vector<ui::GridColumn> c = kolumnyDokumentuKorekty("DATAKORVAT", "Korekta VAT");
  for (int i = 0; i < 4; ++i) {
    c.push_back({kNetto[i], "Kwota " + k.symbole[i], 90});
    c.push_back({kVat[i], "Vat " + k.symbole[i], 80});
  }
  const char* tytuly[4] = {"Kwota 0%Kraj", "Kwota 0%Export", "Kwota zwolniona", "Nie podlega Vat"};
  for (int i = 0; i < 4; ++i) c.push_back({kPozostale[i], tytuly[i], 90});
  c.push_back({"KWOTA_NETT", "Suma NETTO", 90});
  c.push_back({"KWOTA_VATT", "Suma VAT", 90});
  c.push_back({"KWOTA_BRUT", "Kwota BRUTTO", 90});
  c.push_back({"ADRES", "Adres", 160});
  c.push_back({"NRNIP", "NIP", 100});
  c.push_back({"STATUS_NR1", "blokada", 50});
  return c;
}

// Runs while the base class of the grid is being constructed, so BazyKsiega and the program state
// must already exist. The headings are fixed at that moment; a working period changed later does
// not rename the columns of an open grid.
OpisTabeliKorekty opisVAT() {
  const KolumnyVat k = kolumnyVat(BazyKsiega->bKonfig, MKsiega().okresRoboczy);
  pokazBladKonfiguracji(k);
  OpisTabeliKorekty o{RodzajKorekty::PodatekVat,
                      "Tabela zawiera dokumenty korekty podatku VAT",
                      kolumnyVAT(k),
                      "  Wybierz deklarację ( miesiąc / kwartał ) dla której w tabeli mają być "
                      "widoczne dokumenty korygujące  ",
                      kOkresyVat,
                      false,
                      "Błąd w przygotowaniu \"Korekta VAT\"!",
                      [] { return std::make_unique<TKorektaPodatkuVAT_Popraw>(); },
                      panelDokumentuKorekty("DATAKORVAT", "Data korekty VAT ")};
  // The side panel shows net and VAT for the first two rate slots; slots 12 and 2 appear only
  // through the totals.
  o.panel.insert(o.panel.end(), {{"Kwota " + k.symbole[0] + " ", "KWOTA_N22"},
                                 {"Vat " + k.symbole[0] + " ", "KWOTA_V22"},
                                 {"Kwota " + k.symbole[1] + " ", "KWOTA_N7"},
                                 {"Vat " + k.symbole[1] + " ", "KWOTA_V7"},
                                 {"Suma netto ", "KWOTA_NETT"},
                                 {"Suma VAT ", "KWOTA_VATT"},
                                 {"Kwota brutto ", "KWOTA_BRUT"},
                                 {"Deklaracja - miesiąc ", "DEKLARA_MC"},
                                 {"Deklaracja - kwartał ", "DEKLARA_KW"},
                                 {"Deklaracja - rok ", "DEKLARA_RK"}});
  return o;
}

}  // namespace

// The settings are read before the body runs, because the captions need them. The same copy
// supplies the rates for DBEditExitRejestr as long as the editor lives.
TKorektaPodatkuVAT_Popraw::TKorektaPodatkuVAT_Popraw(QWidget* rodzic)
    : EdycjaKorekty(RodzajKorekty::PodatekVat, &BazyKsiega->dsKorektaVAT, rodzic),
      kolumny_(kolumnyVat(BazyKsiega->bKonfig, MKsiega().okresRoboczy)) {
  pokazBladKonfiguracji(kolumny_);
  db::DataSource* ds = &BazyKsiega->dsKorektaVAT;
  const auto etykieta = [this, ds](const char* pole) {
    auto* l = new ui::DBLabel(this);
    l->bind(ds, pole);
    return l;
  };
  addRow("Kontrahent ", {etykieta("KONTRAHENT"), etykieta("NRNIP")});
  addLabel("Adres ", ds, "ADRES");
  addRow("Numer dokumentu, data księgowania ", {etykieta("NR_FAKTURY"), etykieta("KSIEGOWANO")});
  addLabel("Zdarzenie ", ds, "ZDARZENIE");
  // Captions and stored codes are paired by position, so "Import Usług" is stored as U. These
  // codes decide later whether the row is printed among receivables or payables.
  addRadio("Rejestr ", ds, "REJESTR_SZ",
           {"SPRZEDAŻ ( dostawa w kraju )", "ZAKUP  ( nabycie w kraju )", "  nie dotyczy",
            "Dostawa wewnątrzwspólnotowa", "Nabycie wewnątrzwspólnotowe", "Import Usług",
            "dostawa, podatnikiem jest nabywca"},
           {"S", "Z", "_", "D", "N", "U", "T"}, 4);
  auto* wystawiono = new ui::DBDateEdit(this);
  wystawiono->bind(ds, "WYSTAWIONO");
  auto* sprzedano = new ui::DBDateEdit(this);
  sprzedano->bind(ds, "SPRZEDANO");
  addRow("Data wystawienia, sprzedaży ", {wystawiono, sprzedano});
  for (int i = 0; i < 4; ++i) {
    // The names are copied into the handlers, which run when the user leaves a field, long after
    // this loop has ended.
    const std::string netto = kNetto[i], vat = kVat[i];
    const std::string symbol = kolumny_.symbole[i];
    addRow("Kwota, Vat " + symbol + " ",
           {nowaKwota("Kwota " + symbol + " ", netto, [this, netto] { DBEditExitRejestr(netto); }),
            nowaKwota("Vat " + symbol + " ", vat, [this, vat] { DBEditExitRejestr(vat); })});
  }
  // Two amounts share a row. With i = 0 the symbols are at 4 and 5 (0K and 0E), with i = 2 at 6
  // and 7 (ZW and BR).
  for (int i = 0; i < 4; i += 2) {
    const std::string a = kPozostale[i], b = kPozostale[i + 1];
    addRow("Kwota " + kolumny_.symbole[4 + i] + ",  " + kolumny_.symbole[5 + i] + " ",
           {nowaKwota("Kwota " + kolumny_.symbole[4 + i] + " ", a,
                      [this, a] { DBEditExitRejestr(a); }),
            nowaKwota("Kwota " + kolumny_.symbole[5 + i] + " ", b,
                      [this, b] { DBEditExitRejestr(b); })});
  }
  addRow("Suma netto, VAT, brutto ",
         {etykieta("KWOTA_NETT"), etykieta("KWOTA_VATT"), etykieta("KWOTA_BRUT")});
  addEdit("Numer dokumentu zapłaty ", ds, "NR_WLASNY");

  auto* okres = new QGroupBox(this);
  auto* siatka = new QGridLayout(okres);
  auto* napis = new QLabel(qs("  Wprowdź poprawnie ( miesiąc / kwartał ),  w którym dokument ma "
                              "korygować podatek VAT  "),
                           okres);
  siatka->addWidget(napis, 0, 0, 1, 8);
  RG_Filtrowanie = new QButtonGroup(okres);
  for (int i = 0; i < static_cast<int>(kOkresyVat.size()); ++i) {
    auto* r = new QRadioButton(qs(kOkresyVat[i]), okres);
    RG_Filtrowanie->addButton(r, i);
    // Eight buttons go in a row beneath the caption in row 0. Quarter "I" has i = 12, so it lands
    // in row 2, column 4.
    siatka->addWidget(r, 1 + i / 8, i % 8);
  }
  // idClicked is sent for the user's clicks and not for setChecked, so ustawOkres can show the
  // stored period without writing it back to the row.
  connect(RG_Filtrowanie, &QButtonGroup::idClicked, this, [this](int) { zapiszOkres(); });
  addWide(okres);
  dodajDatyZaplaty("DATAKORVAT", "Data korekty VAT ");
}

// The period buttons are not bound to a field, so the choice has to be set by hand each time the
// form is shown.
void TKorektaPodatkuVAT_Popraw::formShow() {
  EdycjaKorekty::formShow();
  ustawOkres();
}

// Called when an amount field is left. Leaving a net amount overwrites the VAT of its slot, so a
// VAT typed by hand has to be entered after the net. A VAT field or one of the four other amounts
// matches nothing in the loop and leads straight to the totals.
void TKorektaPodatkuVAT_Popraw::DBEditExitRejestr(const std::string& pole) {
  db::DataSet* t = zrodlo_->dataSet;
  // A row in Browse state is not being edited, and its fields must not be written.
  if (!t || t->state() == db::DataSetState::Browse) return;
  for (int i = 0; i < 4; ++i)
    if (pole == kNetto[i]) {
      // The slot's rate in ten-thousandths of a per cent (23 % = 230 000).
      const long long stawka = static_cast<long long>(kolumny_.stawki[i] * 10000 + 0.5);
      t->fieldByName(kVat[i]).setAsCurrency(
          kwotaWProcencie(t->fieldByName(pole).asCurrency(), stawka));
    }
  zsumujKwotyVat(*t);
}

// Turns the stored period into a button position: month "03" gives 2, quarter "2" gives 13. A
// filled month takes precedence over a quarter.
void TKorektaPodatkuVAT_Popraw::ustawOkres() {
  db::DataSet* t = zrodlo_->dataSet;
  if (!t || !t->active()) return;
  int pozycja = -1;
  const std::string mc = t->fieldByName("DEKLARA_MC").asString();
  const std::string kw = t->fieldByName("DEKLARA_KW").asString();
  try {
    if (!mc.empty())
      pozycja = std::stoi(mc) - 1;
    else if (!kw.empty())
      pozycja = 11 + std::stoi(kw);
  } catch (const std::exception&) {
    // Sound fallback: a filter that cannot be read leaves the filter buttons as they are.
  }
  // The range check keeps a stored value such as month "13" or quarter "5" from checking the wrong
  // button or reaching for one that does not exist. With month "13" the position is 12, which is
  // still in range.
  if (pozycja >= 0 && pozycja < 16) RG_Filtrowanie->button(pozycja)->setChecked(true);
}

// The reverse of ustawOkres: position 2 is stored as month "03", position 11 as "12" and position
// 13 as quarter "2". The field of the other kind is emptied, so a row never keeps a month and a
// quarter from two different choices.
void TKorektaPodatkuVAT_Popraw::zapiszOkres() {
  db::DataSet* t = zrodlo_->dataSet;
  const int i = RG_Filtrowanie->checkedId();
  if (!t || t->state() == db::DataSetState::Browse || i < 0) return;
  const bool miesiac = i < 12;
  t->fieldByName("DEKLARA_MC")
      .setAsString(miesiac ? (i < 9 ? "0" : "") + std::to_string(i + 1) : "");
  t->fieldByName("DEKLARA_KW").setAsString(miesiac ? "" : std::to_string(i - 11));
}

TKorektaPodatkuVAT_Tabela::TKorektaPodatkuVAT_Tabela(QWidget* rodzic)
    : TabelaKorekty(opisVAT(), rodzic) {
  KlawZdejmijFiltr =
      dodajPrzycisk("KlawZdejmijFiltr", "Wszystkie dokumenty", [this] { KlawZdejmijFiltrClick(); });
  KlawZdejmijFiltr->setToolTip(qs("  Ustawia, że wszystkie dokumenty w tabeli są widoczne  "));
  // The names passed by the print buttons are the modes compared in korekta_vat_wydruk.cpp; a
  // changed name has to be changed there too.
  KlawNaleznosci = dodajPrzycisk("KlawNaleznosci", " Wydruk dok.korygujących ( należności )",
                                 [this] { KlawWydrukiClick("KlawNaleznosci"); });
  KlawZobowiazania = dodajPrzycisk("KlawZobowiazania", " Wydruk dok.korygujących ( zobowiązania )",
                                   [this] { KlawWydrukiClick("KlawZobowiazania"); });
  KlawNieNaleznosci = dodajPrzycisk("KlawNieNaleznosci", " Wydruk nierozliczonych należności ",
                                    [this] { KlawWydrukiClick("KlawNieNaleznosci"); });
  KlawNieZobowiazania = dodajPrzycisk("KlawNieZobowiazania", " Wydruk nierozliczonych zobowiązań",
                                      [this] { KlawWydrukiClick("KlawNieZobowiazania"); });
  for (QPushButton* k : {KlawZdejmijFiltr, KlawNaleznosci, KlawZobowiazania, KlawNieNaleznosci,
                         KlawNieZobowiazania, KlawPobierzDokumenty})
    k->setStyleSheet("text-align: left; padding: 3px 6px;");
  panelBoczny->addStretch(1);
  addExitCommand();
}

// Here -1 stands for no period chosen. The VAT list has no item for the whole year, unlike the
// income-tax list, where position 0 has that role.
void TKorektaPodatkuVAT_Tabela::KlawZdejmijFiltrClick() {
  ustawOkres(-1);
}

void TKorektaPodatkuVAT_Tabela::KlawWydrukiClick(const std::string& przycisk) {
  drukujKorekteVAT(*this, przycisk);
}
