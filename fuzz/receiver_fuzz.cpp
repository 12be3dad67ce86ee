// The receiver's reading of a request: any method, address, content type and
// body is checked, and a request that is accepted holds a reading in the sane
// ranges. The JSON and form readers also take the whole input on their own.
//   input: [method] \n [path?query] \n [content type] \n [body]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzzsupport.h"
#include "readings/fermentation.h"
#include "receiver/flatjson.h"
#include "receiver/formdata.h"
#include "receiver/readingrequest.h"

namespace {

std::string_view line(std::string_view* text)
{
    const std::size_t end = text->find('\n');
    const std::string_view first = text->substr(0, end);
    *text = end == std::string_view::npos ? std::string_view() : text->substr(end + 1);
    return first;
}

void checkreading(const DeviceReading& reading)
{
    // Either scale's range: up to 1.200 as specific gravity, up to 40 °P
    // (about 1.179) as Plato.
    const double highest = std::max(highestreadinggravity, gravityofplato(highestplato));
    if (!(reading.gravity >= lowestreadinggravity && reading.gravity <= highest))
        fuzzfinding("accepted a gravity out of range");
    if (reading.temperature
        && !(*reading.temperature >= lowesttemperature - 1e-6
            && *reading.temperature <= highesttemperature + 1e-6))
        fuzzfinding("accepted a temperature out of range");
    if (reading.device.empty())
        fuzzfinding("accepted a reading without a device");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    readflatjson(input);
    readformfields(input);

    std::string_view rest = input;
    const std::string_view method = line(&rest);
    const std::string_view address = line(&rest);
    const std::string_view type = line(&rest);
    const std::size_t question = address.find('?');
    const std::string_view path = address.substr(0, question);
    const std::string_view query
        = question == std::string_view::npos ? std::string_view() : address.substr(question + 1);
    const RequestVerdict verdict
        = checkreadingrequest({ method, path, query, type, rest }, "k7m2qx9wr4tp8vha");
    if (verdict.reading.has_value() != (verdict.status == 200))
        fuzzfinding("a reading without 200, or 200 without one");
    if (verdict.reading)
        checkreading(*verdict.reading);
    return 0;
}
