// The program's name and version as the About box shows them.
#pragma once

#include "base/version.h" // programversion: the program's own version, whatever the data file's

inline constexpr char programname[] = "Malvora";
