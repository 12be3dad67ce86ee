#include "platform/digitvalidator.h"

#include <QLineEdit>

#include "platform/qtext.h"

DigitValidator::DigitValidator(KeyFilter filter, const FormatSettings& fs, QObject* parent)
    : QValidator(parent)
    , filter_(filter)
    , fs_(fs)
{
}

// Only the number of digits is judged here: other characters are the key
// filter's business, and a text that reads as no number is stored as "not
// given" as before.
QValidator::State DigitValidator::validate(QString& input, int&) const
{
    return withindigitlimit(filter_, fromqs(input), fs_) ? Acceptable : Invalid;
}

void limitdigits(QLineEdit* box, KeyFilter filter, const FormatSettings& fs)
{
    box->setValidator(new DigitValidator(filter, fs, box));
}
