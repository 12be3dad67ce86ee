// What a wireless hydrometer posts, read into one reading: the iSpindel's and
// GravityMon's JSON, and the form that the Tilt app and TiltPi post.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "readings/reading.h"

// The sane ranges beside the gravity's (readings/reading.h): a reading
// outside them is refused, not stored.
inline constexpr double highestplato = 40.0; // °P; 0 is the lowest
inline constexpr double lowesttemperature = -10.0; // °C, or the same in °F or K
inline constexpr double highesttemperature = 110.0;

struct DeviceReading {
    std::string device; // the name the device reports ("iSpindel001", "Tilt RED")
    std::string deviceid; // its chip id, when it sends one
    double gravity = 0; // specific gravity
    std::optional<double> temperature; // °C
    std::optional<double> battery; // volts
};

struct ReadingParse {
    std::optional<DeviceReading> reading;
    std::string token; // the token the body carried, if any, also when it holds no reading
    std::string problem; // why there is no reading, for the refusal list
};

// The iSpindel's and GravityMon's JSON. GravityMon's `corr-gravity` wins over
// `gravity`; `gravity-format` "P" (or a value above the specific-gravity range
// without one) is °Plato and is converted; `temp_units` "C", "F" or "K".
ReadingParse readispindeljson(std::string_view body);

// The Tilt's form fields (`SG`, `Temp` in °F, `Color`, `Beer`, ...).
ReadingParse readtiltform(std::string_view body);
