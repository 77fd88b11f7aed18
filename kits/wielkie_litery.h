#pragma once
#include <QValidator>

class QLineEdit;

// Turns what is typed into capitals as it is typed (the short names, the symbols).
class WielkieLitery : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& tekst, int& pozycja) const override;
};
// Gives an edit box the capitals validator.
void wielkieLitery(QLineEdit& pole);
