// Hands a file or a web address to the desktop, which opens it with the
// user's program for its kind.
#pragma once

#include <QString>

class Messages;

// Opens `fileoraddress` (a local file's path, or an address such as
// "https://..." or "mailto:..."). When the desktop has no program to hand it
// to (on Linux: no xdg-open and no browser it knows), tells the user through
// `messages` with the path or address to copy, and returns false. A launcher
// that starts but then fails is the desktop's to report.
bool shellopen(const QString& fileoraddress, Messages& messages);
