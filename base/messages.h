// The four message routines through which the program talks to the user. The
// window implementation shows message boxes; tests use FakeMessages.
//
// Errors: the core reports by return value (an outcome, or the text to show)
// and never opens a message itself; the window that asked shows the text here.
// What the core throws (a date outside the calendar)
// stays inside the core: callers check first (isvaliddate) or get an outcome.
// The one guard for what is left is platform/slotguard.h.
#pragma once

#include <string>

enum class Answer { yes, no, cancel };

class Messages {
public:
    virtual ~Messages() = default;
    // Every information and error message. The caption defaults to "Malvora".
    virtual void showmsg(
        const std::string& message, const std::string& detail = {}, const std::string& caption = {})
        = 0;
    // A question with the caption "Verify"; true for Yes.
    virtual bool askyesno(const std::string& question, const std::string& detail = {}) = 0;
    // Yes, No or Cancel; closing the box counts as Cancel.
    virtual Answer askyesnocancel(const std::string& question, const std::string& detail = {}) = 0;
    // A plain message box.
    virtual void plainmsg(const std::string& text) = 0;
    // A message about a text the user needs elsewhere (a file's path, a web
    // address): shown under the message, with a button that copies it.
    virtual void showcopyablemsg(const std::string& message, const std::string& text)
    {
        showmsg(message, text);
    }
};
