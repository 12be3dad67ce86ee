// Payloads as the devices post them, written here after their HTTP services'
// documented fields, with the token the tests' receivers use.
#pragma once

inline constexpr const char* testtoken = "k7m2qx9wr4tp8vha";

// An iSpindel set to the HTTP service, gravity in SG from its formula.
inline constexpr const char* ispindelpayload
    = R"({"name":"iSpindel001","ID":1234567,"token":"k7m2qx9wr4tp8vha","angle":56.33,)"
      R"("temperature":19.75,"temp_units":"C","battery":4.081,"gravity":1.0512,"interval":900,"RSSI":-71})";

// GravityMon, gravity in °Plato, temperature in °F, with its corrected gravity.
inline constexpr const char* gravitymonpayload
    = R"({"name":"gravmon","ID":"e3a4b2","token":"k7m2qx9wr4tp8vha","interval":900,"temperature":67.1,)"
      R"("temp_units":"F","gravity":12.61,"corr-gravity":12.4,"angle":48.12,"battery":3.91,"RSSI":-64,)"
      R"("gravity-format":"P","run-time":4.2})";

// The Tilt app's cloud URL post (the token is in the address's query).
inline constexpr const char* tiltpayload
    = "Timepoint=45272.73097&Temp=68&SG=1.050&Beer=Pale%20Ale%2C%20batch%2012&Color=RED&Comment=";
