/*
 * Opens a path or address with the desktop's handler through QDesktopServices. On failure it shows
 * the path or address in a copyable message, with wording that depends on whether it is an
 * address.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/messages.h"
#include "platform/qtext.h"

namespace {

bool isaddress(const QString& fileoraddress)
{
    return fileoraddress.contains("://") || fileoraddress.startsWith("mailto:", Qt::CaseInsensitive);
}

std::string notopened(bool address)
{
    const std::string what = address ? "this address" : "this file";
    const std::string how = address ? "Open it in your web browser yourself:" : "Open it yourself from here:";
    return "Malvora could not open " + what
        + ": the desktop has no program to open it with (such as xdg-open, from the xdg-utils "
          "package). "
        + how;
}

} // namespace

bool shellopen(const QString& fileoraddress, Messages& messages)
{
    const bool address = isaddress(fileoraddress);
    const QUrl url = address ? QUrl(fileoraddress) : QUrl::fromLocalFile(fileoraddress);
    if (QDesktopServices::openUrl(url))
        return true;
    messages.showcopyablemsg(notopened(address), fromqs(fileoraddress));
    return false;
}
