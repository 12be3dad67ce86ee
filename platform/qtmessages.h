// The message routines as message boxes.
#pragma once

#include "base/messages.h"

class QtMessages : public Messages {
public:
    // From now on nobody is there to answer (the program is being ended from
    // outside): messages go to standard error and questions are answered No.
    void setunattended() { unattended_ = true; }

    void showmsg(
        const std::string& message, const std::string& detail = {}, const std::string& caption = {}) override;
    bool askyesno(const std::string& question, const std::string& detail = {}) override;
    Answer askyesnocancel(const std::string& question, const std::string& detail = {}) override;
    void plainmsg(const std::string& text) override;
    void showcopyablemsg(const std::string& message, const std::string& text) override;

private:
    bool unattended_ = false;
};
