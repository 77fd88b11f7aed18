/*
 * Capitals are forced by rewriting the text inside the validator, which accepts whatever results.
 */
#include "kits/wielkie_litery.h"

#include <QLineEdit>

QValidator::State WielkieLitery::validate(QString& tekst, int&) const {
  tekst = tekst.toUpper();
  return Acceptable;
}

// The box owns its validator as parent.
void wielkieLitery(QLineEdit& pole) {
  pole.setValidator(new WielkieLitery(&pole));
}
