#pragma once
// The KEDU documents of the settlement set: the personal reports ZUSRCA, ZUSRSA and ZUSRZA of
// the payer, the payer's declaration ZUSDRA and one ZUSDRA for every owner who files his own
// contributions apart from the staff.
#include <string>

#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "zus/plik_kedu.h"
#include "zus/zestaw_rozliczeniowy.h"

namespace zus {

// What the documents take from the settlement form besides the rows.
struct NaglowekRozliczenia {
  core::Period okres;
  std::string terminSkladek;   // TerminSkla of the payer record
  std::string stopaWypadkowa;  // the period's accident rate as a KEDU amount ("1.80")
  IdentyfikacjaPlatnika identyfikacja;
  core::Date dataWypelnienia;  // dataPodpowiadana
};

// Writes the documents in their order after the envelope of `kedu`: RCA, RSA and RZA each when
// it has rows, the payer's DRA when any has, numbered 1, 2, ...; then the owners' DRAs of the
// taxpayer records (open, or null when unreadable) numbered again from 1, each with the bases of
// the UBDZIAL row valid on the period's first day, or his own bases and accident rate when he
// has individual components. Failures of the owners' tables are told through `komunikat`, and
// so is an owner filing alone whose insurance title lacks a part (he gets no DRA). False when
// an owner's DRA is missing for either cause: the file is then not whole.
bool dopiszDokumentyRozliczeniowe(PlikKedu& kedu, const ZestawRozliczeniowy& zestaw,
                                  const NaglowekRozliczenia& naglowek, db::DataSet* podatnik,
                                  db::DataSet* ubdzial, const Komunikat& komunikat);

}  // namespace zus
