#pragma once
// The monthly settlement set for the payer program: the rows of the reports ZUS RCA (bases and
// contributions per insured person and title), ZUS RSA (benefit and break periods) and ZUS RZA
// (health contribution only), gathered from the payroll rows, contract bills, running
// contracts, owners, benefit and leave entries of the period, checked, and kept in the work
// tables Zus_RCX, Zus_RSA and Zus_RZA.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"

namespace zus {

// The settlement month from the form's year and month texts; the empty period unless the year
// has four characters and the month lies between "01" and "12".
core::Period okresRozliczeniowy(const std::string& rok, const std::string& miesiac);
// The settlement month as the KEDU documents name it: "2016-03".
std::string okresKedu(core::Period okres);

// What each row of the three work tables begins with: the person and the insurance title.
struct OsobaZus {
  int nr = 0;  // 0 for an owner
  std::string nazwisko, imie;
  std::string typ, identyfikator;  // "P" PESEL, "N" NIP, else the identity-document type
  std::string kod1, kod2, kod3, kod4;
  // The four-digit title, KodTytulu1 + KodTytulu2.
  std::string tytul() const { return kod1 + kod2; }
};

struct WierszRcx : OsobaZus {
  std::string przekrocze, wym1, wym2;
  core::Currency pwsEmRent, pwsChoWyp, pwsZdrowo;
  core::Currency pracEmeryt, pracRentow, pracChorob, pracZdrZus;
  core::Currency platEmeryt, platRentow, platWypadk, kObnizenia, sumSkladek;
  core::Currency kwZasiRodz, kwZasiWych, kwZasiPiel, suZasilkow;
  core::Currency platFunPra, platFunGSP;
  // Counted among the insured persons (benefit rows are not).
  bool liczony = false;
  // The seven contributions added up into SumSkladek.
  void zsumuj();
};

struct WierszRsa : OsobaZus {
  std::string kodPrzerwy, kodChoroby;
  core::Date od, do_;
  int dni = 0;
  core::Currency kwota;
};

struct WierszRza : OsobaZus {
  core::Currency pwsZdrowo, pracZdrZus;
};

struct ZestawRozliczeniowy {
  std::vector<WierszRcx> rcx;
  std::vector<WierszRsa> rsa;
  std::vector<WierszRza> rza;
  // Insured persons of the payer's DRA, each person once.
  int liczbaUbezpieczonych = 0;
  // An owner filing with the staff was left out for a title lacking a part (he was named).
  bool wlascicielPominiety = false;
};

// The owner of a taxpayer record who files (with the staff, "X", or alone, "_") while his
// insurance title lacks a part of its 2 + 2 + 1 + 1 characters: what the user is told, naming
// him; empty when the title is whole or he files nothing.
std::string niepelnyTytulWlasciciela(db::DataSet& podatnik);

// The tables the set is gathered from, all open; a null entry is a table the company lacks.
struct ZrodlaZestawu {
  std::vector<db::DataSet*> listyPlac;      // payroll rows of the year before and of the year
  std::vector<db::DataSet*> rachunki;       // contract bills of the year before and of the year
  std::vector<db::DataSet*> umowyTrwajace;  // UM_KILKA, then the working year's contracts
  db::DataSet* osoby = nullptr;             // LPBIORCA
  db::DataSet* podatnik = nullptr;          // PODATNIK
  db::DataSet* ubdzial = nullptr;           // UBDZIAL
  db::DataSet* ubskala = nullptr;           // UBSKALA
  db::DataSet* zasilki = nullptr;           // LPZASILK (child-care entries get the period stamped)
  db::DataSet* urlopy = nullptr;            // LPURLOPY
  // The health base of a person on child-care leave (SWIADCENIE of the payer record).
  core::Currency podstawaZdrowotnaWychowawczego;
};

using Komunikat = std::function<void(const std::string&)>;

// The accident rate of the payer's DRA: PlatWypadk of the UBSKALA row valid on the last day of
// the period; none when no row is.
std::optional<core::Currency> stopaWypadkowaOkresu(db::DataSet& ubskala, core::Period okres);

// The whole set of the period: RCA rows (payroll, bills, owners filing with the staff, maternity
// and child-care benefits, employed persons without pay, running contracts), RSA rows, RZA rows,
// the health-only rows of persons who also have an RCA row moved into it, the title checks and
// title 3000 for persons who left before the month. UBSKALA must hold a row valid for the
// period. Missing persons and unreadable sources are told through `komunikat` and skipped.
ZestawRozliczeniowy zbierzZestawRozliczeniowy(core::Period okres, const ZrodlaZestawu& zrodla,
                                              const Komunikat& komunikat);

// Recreates the three work tables in `folder` and writes the rows in their order.
void zapiszTabeleZestawu(const std::string& folder, const ZestawRozliczeniowy& zestaw);

}  // namespace zus
