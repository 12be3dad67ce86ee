/*
 * Turns one HTTP request into a verdict. The cheap checks on path, method, body size and media
 * type come first. Then the body is read as iSpindel JSON or as Tilt form data, and the token is
 * compared. Only after that is the reading's own problem reported.
 */
#include "receiver/readingrequest.h"

#include <algorithm>
#include <cctype>

#include "receiver/formdata.h"

namespace {

enum class Payload { json, form, other };

// The media type alone, lower case, without its parameters ("; charset=...").
Payload payloadkind(std::string_view contenttype)
{
    // Example: "Application/JSON; charset=utf-8" becomes "application/json" after cutting at ';',
    // dropping the spaces and lowering the case.
    std::string type(contenttype.substr(0, contenttype.find(';')));
    type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
    std::transform(
        type.begin(), type.end(), type.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (type == "application/json" || type == "text/json")
        return Payload::json;
    if (type == "application/x-www-form-urlencoded")
        return Payload::form;
    return Payload::other;
}

RequestVerdict refusal(int status, std::string reason)
{
    return { status, std::move(reason), std::nullopt };
}

} // namespace

bool sametoken(std::string_view a, std::string_view b)
{
    // A size mismatch sets the flag from the start. The loop always runs over all of a, with no
    // early exit, and past the end of b each byte of a is compared with zero.
    unsigned char differ = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        differ |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return differ == 0;
}

RequestVerdict checkreadingrequest(const ReadingRequest& request, std::string_view token)
{
    if (request.path != readingspath)
        return refusal(404, "unknown address");
    if (request.method != "POST")
        return refusal(405, "not a POST");
    if (request.body.size() > maxbodysize)
        return refusal(413, "body too large");
    const Payload kind = payloadkind(request.contenttype);
    if (kind == Payload::other)
        return refusal(415, "neither JSON nor a form");
    const ReadingParse parse
        = kind == Payload::json ? readispindeljson(request.body) : readtiltform(request.body);
    const auto queryfields = readformfields(request.query);
    const auto querytoken = queryfields.find("token");
    // A token in the query wins over one in the payload, so the Tilt address with "?token=" works
    // whatever its form holds.
    const std::string& sent = querytoken != queryfields.end() ? querytoken->second : parse.token;
    if (token.empty() || !sametoken(sent, token)) {
        // A payload without the right token gets 403 whatever it holds, so
        // that a stranger learns nothing about what would be accepted.
        return refusal(403, sent.empty() ? "no token" : "wrong token");
    }
    if (!parse.reading)
        return refusal(422, parse.problem);
    return { 200, {}, parse.reading };
}
