# The adapters to the operating system and to Qt.
list(APPEND MALVORA_CORE_SOURCES
  platform/posixfileops.cpp
  platform/datafolder.cpp
)
list(APPEND MALVORA_UI_SOURCES
  platform/qtext.cpp
  platform/qtmessages.cpp
  platform/qtclock.cpp
  platform/readablecolour.cpp
  platform/guardedapplication.cpp
  platform/slotguard.cpp
  platform/colourscheme.cpp
  platform/digitvalidator.cpp
  platform/linklabel.cpp
  platform/qtsettingsstore.cpp
  platform/qtstartpaths.cpp
  platform/shell.cpp
  platform/singleinstance.cpp
  platform/systemlocale.cpp
  platform/themeicons.cpp
)
