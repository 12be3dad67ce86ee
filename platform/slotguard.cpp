/*
 * Runs work and turns any exception into a message: its what() text, or a fixed text.
 */
#include "platform/slotguard.h"

#include <exception>

#include "base/messages.h"

bool runguarded(Messages& messages, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        messages.showmsg(e.what());
    } catch (...) {
        messages.showmsg("An unexpected error occurred.");
    }
    return false;
}
