// Keeps a number box within the digits its value can hold, whatever route the
// text takes in: typing, pasting or dropping.
#pragma once

#include <QValidator>

#include "base/formatsettings.h"
#include "base/keyfilter.h"

class DigitValidator : public QValidator {
    Q_OBJECT
public:
    DigitValidator(KeyFilter filter, const FormatSettings& fs, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    KeyFilter filter_;
    FormatSettings fs_;
};

class QLineEdit;
// Gives `box` the digit limit of its key filter.
void limitdigits(QLineEdit* box, KeyFilter filter, const FormatSettings& fs);
