#pragma once
// A company folder of the program for the roads of the VAT oracle: the month, year, open-item and
// cash tables of the years a case needs, the counterparty cards, KONFIG and the VAT correction
// register; documents posted into it as the user's entries, and the program's own fetch,
// computation and file of the declaration, read back.
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "law/pokrycie.h"
#include "law/vat/akt.h"
#include "law/vat/generatory.h"
#include "platform/dbase/table.h"
#include "vat_declarations/deklaracja_vat7.h"

namespace vat_drogi {

using law::vat::Dokument;
using law::vat::Firma;
using law::vat::Przypadek;

class FolderFirmy {
 public:
  FolderFirmy();
  ~FolderFirmy();
  // Empties the folder of every table of the case before.
  void oproznij();

  const std::string& folder() const { return folder_; }
  std::string plikKorekt() const { return folder_ + "KVAT2016.dBF"; }

  // The counterparty card of a document (its number, country, NIP or EU number).
  void karta(const Dokument& d);
  // A month row posted by the register's save (zapiszDokument) into the month table of
  // `ksiega`, its VAT in that month ("A") or the next ("N"), with the amounts of `wiersz`
  // (field name to value text).
  void zaksieguj(core::Date ksiega, const std::map<std::string, std::string>& wiersz,
                 const std::function<void(db::Table&)>& uzupelnij = {});
  // KONFIG of a small taxpayer on the cash method ("M"), with the rates of 2011 on typed in its
  // slots as the installation asks for them.
  void metodaKasowa();
  // A document waiting in the cash-method register of the year `rok` with the fields of
  // `wiersz`.
  void dokumentKasowy(int rok, const std::map<std::string, std::string>& wiersz);
  // The payment panel's accept of the waiting document `nrFaktury`, as the user works in the
  // month of `data`: the amount paid and its day typed, every question answered "Tak". An
  // amount 0 moves the unpaid rest on the day of its tax obligation. False when no waiting
  // document has the number.
  bool zaplataKasowa(const std::string& nrFaktury, core::Date data, law::vat::Grosze kwota);
  // Whether the cash-method register marks the waiting document `nrFaktury` as due ("?") when
  // the user opens it in the month of `data`.
  bool oznaczonyKasowy(const std::string& nrFaktury, core::Date data);

  // The year and month tables a month's work needs.
  void przygotuj(core::Date data) {
    rok(data.year());
    miesiac(data);
  }
  // A row of the VAT correction register.
  void korekta(const std::map<std::string, std::string>& wiersz);

 private:
  fixtures::TempFolder katalog_{"wyrocznia-vat"};
  std::string folder_;
  int numer_ = 0;
  std::map<int, bool> lata_;
  std::map<std::string, bool> miesiace_;
  void rok(int r);
  void miesiac(core::Date data);
};

// The amounts of a document's lines by the month row's columns (the invoice header has the same
// names): each rate's net and tax, 0 % at home or in export, exempt; the lines outside the
// country and at the buyer in `kolumnaNp` ("" leaves them out).
std::map<std::string, law::vat::Grosze> kolumnyStawek(const Dokument& d,
                                                      const std::string& kolumnaNp);

// The month row of a document as the user enters it in the VAT register: its register kind, its
// slots and its purchase kind. Empty when the register holds no such document in one row.
std::map<std::string, std::string> wierszRejestru(const Dokument& d,
                                                  const law::vat::Wpis& wpis = {});
// The NIP of a Polish counterparty card written as the user writes it.
std::string nipTekstem(int kontrahent, int zapis);

// The document entered by the user in the VAT register and saved by its save (an unpaid sale
// of the period's correction goes into the correction register instead), with the payment
// status `status` ("A" unpaid, "B" paid) when given.
void wprowadzDoRejestru(FolderFirmy& f, const Przypadek& c, const Dokument& d,
                        const std::string& status = "");
// "1234,56".
std::string kwotaTekst(law::vat::Grosze g);
// The payments of a document waiting in the cash-method register as `nrFaktury`, each accepted
// on the payment panel in the month it was made, up to the period's end; a sale to a buyer who
// is no VAT payer left unpaid is moved in the month of its 180th day (the act's day, which the
// program must have named as its tax obligation).
void zaplatyKasowe(FolderFirmy& f, const Przypadek& c, const Dokument& d,
                   const std::string& nrFaktury);

// What the program gives for the period.
struct Wynik {
  TDeklaracjaVat7 d;
  std::vector<std::string> bledy;
  std::map<int, long long> xml;  // P_n of the file, read back
  bool zalacznikZD = false;      // the file carries a VAT-ZD
  std::string p67;               // "1" or "2"
  int pozycjiZD = 0;
  // The VAT-UE's positions as the summary gathers them (country, number, whole złoty) and the
  // VAT-27's part C (the buyer's NIP, whole złoty).
  std::vector<law::vat::PozycjaUE> ueC, ueD, ueE;
  std::vector<law::vat::PozycjaVat27> vat27C;
};
// The country code of a counterparty's card as the user picks it from the card's list, which
// holds Poland and the other EU states: a counterparty outside the EU has none ("- z poza
// Unii,Polska"). The invoice's header takes the card's.
std::string kodKrajuKarty(const Dokument& d);
// The NIP of a Polish counterparty card of the generated cases.
std::string nipKarty(int kontrahent);
// The declaration of the case's period, continuing `poprzednia` (the previous period's, as the
// declarations table keeps it) when given, with the refund the case types.
Wynik programu(const FolderFirmy& f, const Przypadek& c,
               const TDeklaracjaVat7* poprzednia = nullptr);

// A disagreement known from the audit and not yet mended: the position and the road whose
// difference is reported as "known fault" and not failed.
struct ZnanyBlad {
  std::string droga;
  // P_n; 0 the VAT-ZD attachment, 68 its documents; 100, 101, 102 the VAT-UE's parts C, D, E;
  // 127 the VAT-27's part C.
  std::vector<int> pozycje;
  std::string wiersz, punkt;
  // Whether the case is the one the point names (so that a sibling is not hidden by it).
  bool (*dotyczy)(const Przypadek&);
};

// Compares every position of the oracle with the program's fetched, computed and filed figures.
// Returns the text of the disagreements not in `znane` (empty: none); reports the known ones.
std::string porownaj(const std::string& droga, const Przypadek& c, const Wynik& w,
                     const std::vector<ZnanyBlad>& znane, law::Pokrycie& pokrycie);

// One road's property: each generated case of `profil` entered into an emptied company folder by
// `wprowadz` (false: the road refused the case with its message, nothing to compare; a document
// the program refuses with its message and the user therefore leaves out, the road takes out of
// the case), then the
// program's figures compared with the oracle's. Prints the coverage table; fails on a
// disagreement not known and on an expected cell no case reached.
// The cells of the values its generator walks are expected but those of `bezWartosci` (the
// values a road refuses with its message).
void sprawdzDroge(const std::string& droga, law::Pokrycie& pokrycie, const law::vat::Profil& profil,
                  const std::function<bool(FolderFirmy&, Przypadek&)>& wprowadz,
                  const std::vector<std::string>& bezWartosci = {});
// Expects of `pokrycie` every value cell of `profil` on `droga` but `bez`.
void oczekujWartosci(law::Pokrycie& pokrycie, const std::string& droga,
                     const law::vat::Profil& profil, const std::vector<std::string>& bez = {});

// The rows of docs/law the oracle's rules name, which the roads must reach.
const std::vector<std::string>& wierszeVat7();
// Those rows but `bez` (the rules a road cannot carry).
std::vector<std::string> wierszeVat7Bez(std::initializer_list<const char*> bez);
// The kinds of firm a road of the accrual method reaches when it carries every kind of document
// the register holds: all of the design's list but the cash method's, and the firm with fixed
// assets.
std::vector<std::string> rodzajeFirmyMemorialowej();

// Every kind of document the VAT register holds, a plain sale twice as often as the others: the
// kinds of the roads that enter documents into the register themselves.
inline const std::vector<law::vat::Rodzaj> kRodzajeRejestru = {
    law::vat::Rodzaj::Sprzedaz, law::vat::Rodzaj::Sprzedaz,    law::vat::Rodzaj::Eksport,
    law::vat::Rodzaj::Wdt,      law::vat::Rodzaj::UslugaUE,    law::vat::Rodzaj::Zakup,
    law::vat::Rodzaj::Wnt,      law::vat::Rodzaj::ImportUslug, law::vat::Rodzaj::ZakupOdwrotny};

}  // namespace vat_drogi
