// What an operation on the brew log did: done, or not done with the reason.
// The core returns one and never shows it; the window that asked decides how
// the user sees it (through the message routines, the status bar, a log).
//
//     const Status saved = brewlog.save(...);
//     if (!saved.isok())
//         messages.showmsg(saved.message(), saved.detail());
#pragma once

#include <string>
#include <utility>

class Status {
public:
    static Status ok() { return Status(); }
    // `message` is what went wrong, as the user reads it ("File write
    // error"); `detail` the system's reason or the file's name.
    static Status failed(std::string message, std::string detail = {})
    {
        return Status(std::move(message), std::move(detail));
    }

    bool isok() const { return message_.empty(); }
    const std::string& message() const { return message_; }
    const std::string& detail() const { return detail_; }

private:
    Status() = default;
    Status(std::string message, std::string detail)
        : message_(message.empty() ? std::string("Failed") : std::move(message))
        , detail_(std::move(detail))
    {
    }

    std::string message_;
    std::string detail_;
};
