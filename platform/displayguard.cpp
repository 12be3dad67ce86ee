#include "platform/displayguard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
std::vector<HeldMessage> held;

// The platform plugins' own messages say why there is no display ("could not
// connect to display :1"); they are held back until it is known whether the
// program can start.
bool fromplatform(const QMessageLogContext& context)
{
    return context.category && QByteArray(context.category).startsWith("qt.qpa");
}

// The plugin loader's own line only repeats that the platform failed.
bool saysmore(const HeldMessage& message)
{
    return message.category != "qt.qpa.plugin";
}

// Qt's own end names plugins; its first line is the reason only when the
// platform said nothing.
[[noreturn]] void nodisplay(const QString& fatal)
{
    QString reasons;
    for (const HeldMessage& message : held)
        if (saysmore(message))
            reasons += QStringLiteral("  %1\n").arg(message.text.trimmed());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        reasons += QStringLiteral("  (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    if (reasons.isEmpty())
        reasons = QStringLiteral("  %1\n").arg(fatal.section('\n', 0, 0));
    std::fprintf(stderr,
        "Malvora needs a graphical display, and none could be opened:\n%s"
        "Start Malvora from a desktop session. The export and import options (malvora --help) "
        "work without a display.\n",
        qPrintable(reasons));
    std::fflush(stderr);
    // The application object is half made: nothing of it may run on the way out.
    std::_Exit(1);
}

void guard(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        nodisplay(text);
    if (fromplatform(context))
        held.push_back({ type, context.category, text });
    else
        previous(type, context, text);
}

} // namespace

DisplayGuard::DisplayGuard()
{
    previous = qInstallMessageHandler(guard);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    held.clear();
}
