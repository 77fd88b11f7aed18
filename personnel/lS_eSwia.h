#pragma once
// TOknoEdycjiSwiadectwaPracy: the work certificate's editor, four pages of the certificate's
// points; a new certificate computes its leave, sickness and period lines from the person's
// leave and sickness files.
#include "personnel/dokumenty_kadr.h"
#include "personnel/lS_eDoku.h"

class TOknoEdycjiSwiadectwaPracy : public TOknoEdycjiDokumentu {
  Q_OBJECT
 public:
  explicit TOknoEdycjiSwiadectwaPracy(QWidget* rodzic = nullptr);

 protected:
  void wypelnijNowy(db::Table& dokument) override;
  bool validate() override;
};

// The computed lines of a new certificate for the current person of LPBIORCA, from the leave
// and sickness files (each opened for the scan and closed again; one that cannot be opened
// shows its message and the lines keep what was gathered).
LinieSwiadectwa linieSwiadectwaOsoby(core::Date dataPodpowiadana);
