// What the number, date and text boxes accept as typed characters. Enter
// moves on to the next control in every filter. The full stop is the decimal
// key on every keypad, so it is taken for the locale's decimal separator and
// a user whose locale writes 2,5 can type the fraction with either key.
#pragma once

#include <string>
#include <string_view>

#include "base/formatsettings.h"

enum class KeyFilter {
    anykey, // names and free text
    numberkeys, // digits and the decimal separator; "." is taken for it
    signednumberkeys, // as numberkeys, and the minus sign
    digitsonly, // batch number, gravities, days
    datekeys, // digits and the date separator; "-", "/" and "\" are taken for it
};

struct KeyVerdict {
    enum Action { accept, refuse, replace, nextcontrol };
    Action action = accept;
    std::string text; // what to type instead, for replace
};

// `typed` is the UTF-8 text of one typed character: "\r" for Enter, "\b" for
// Backspace, a control character for a shortcut such as Ctrl+V. Ctrl+A
// ("\x01") selects all in every box: selecting is not pasting.
KeyVerdict filterkey(KeyFilter filter, std::string_view typed, const FormatSettings& fs);

// The most digits a number box takes before its decimal separator. A whole
// number must fit its 32-bit field (a longer one would be stored as "not
// given"); a real must be shown again in fixed-point notation with all its
// digits, which takes at most 7 before the separator.
inline constexpr int wholenumberdigits = 9;
inline constexpr int realnumberdigits = 7;

// Whether `text`, the whole content a box would have after an edit, keeps
// within the digit limit of a box with this filter. Boxes for dates and free
// text have no digit limit.
bool withindigitlimit(KeyFilter filter, std::string_view text, const FormatSettings& fs);
