// The one request the receiver answers: POST /api/readings with one reading,
// as JSON (iSpindel, GravityMon) or as a form (Tilt), carrying the token. Every
// other request is refused with its status and a reason, and adds nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "receiver/devicereading.h"

inline constexpr std::string_view readingspath = "/api/readings";
inline constexpr std::size_t maxbodysize = 4096;

struct ReadingRequest {
    std::string_view method; // "POST"
    std::string_view path; // "/api/readings"
    std::string_view query; // after the "?", without it
    std::string_view contenttype; // the Content-Type header as sent
    std::string_view body;
};

struct RequestVerdict {
    int status = 200; // the HTTP status to answer with
    std::string reason; // why it was refused; empty when it was not
    std::optional<DeviceReading> reading; // what to store, when accepted
};

// Checks the request in this order: path (404), method (405), body size (413),
// content type (415), the payload (422), the token (403), the ranges (422).
// `token` is the receiver's own; an empty one accepts nothing.
RequestVerdict checkreadingrequest(const ReadingRequest& request, std::string_view token);

// Compares in a time that does not depend on where the texts differ.
bool sametoken(std::string_view a, std::string_view b);
