# The Qt-free ground every layer stands on: the date type and calendar, value
# parsing, the locale's formatting, the code page, paths, the key filter, and
# the message, clock and settings-store interfaces.
list(APPEND MALVORA_CORE_SOURCES
  base/calendar.cpp
  base/codepage.cpp
  base/contrast.cpp
  base/datepattern.cpp
  base/datetimeformat.cpp
  base/decimaldigits.cpp
  base/formatsettings.cpp
  base/keyfilter.cpp
  base/lineends.cpp
  base/localeformat.cpp
  base/nativepath.cpp
  base/paths.cpp
  base/valueparse.cpp
)
