// Messages that keep the last text instead of showing it, for a load whose
// failure is told with more words around it (or not at all).
#pragma once

#include <string>

#include "base/messages.h"

struct KeptMessage : Messages {
    std::string text;
    void showmsg(const std::string& message, const std::string& detail, const std::string&) override
    {
        text = detail.empty() ? message : message + " " + detail;
    }
    bool askyesno(const std::string&, const std::string&) override { return false; }
    Answer askyesnocancel(const std::string&, const std::string&) override { return Answer::cancel; }
    void plainmsg(const std::string& message) override { text = message; }
};
