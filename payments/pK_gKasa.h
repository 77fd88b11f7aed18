#pragma once
// TTabela_DokumentowKasowychBankowych: the year's cash and bank documents in one of three
// modes: the cash vouchers (correct, delete, print), the entries of one company bank account
// (register money in and out, correct, delete) and the payments of one counterparty (print).
// Corrections and deletions change the open items the documents pay, each as one unit.
#include "payments/dokument_zaplaty.h"
#include "platform/forms/grid_form_kit.h"

enum class TrybArchiwum { Kasowy, Bankowy, Kontrahenta };

class TTabela_DokumentowKasowychBankowych : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_DokumentowKasowychBankowych(TrybArchiwum tryb = TrybArchiwum::Kasowy,
                                               QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QPushButton* BitBtn1 = nullptr;  // "Wpłata na konto bankowe"
  QPushButton* BitBtn2 = nullptr;  // "Wypłata z konta bankowego"
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawWydruk = nullptr;

  TrybArchiwum tryb() const { return tryb_; }
  const PropozycjeWyciagu& propozycje() const { return propozycje_; }

  // A new bank entry: "KP" money in, "KW" money out.
  void BitBtn1Click(const std::string& rodzaj);
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawWydrukClick();

 private:
  TrybArchiwum tryb_;
  PropozycjeWyciagu propozycje_;
};
