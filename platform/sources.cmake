# The adapters to the operating system and to Qt.
list(APPEND MALVORA_CORE_SOURCES
  platform/datafolder.cpp
)
# The file layer of the system the build is for. The single-instance folder
# rests on POSIX owners and modes; on Windows the lock goes to the user's own
# temp folder.
if(WIN32)
  list(APPEND MALVORA_CORE_SOURCES platform/windowsfileops.cpp)
else()
  list(APPEND MALVORA_CORE_SOURCES platform/posixfileops.cpp platform/instancefolder.cpp)
endif()
list(APPEND MALVORA_UI_SOURCES
  platform/qtext.cpp
  platform/qtmessages.cpp
  platform/qtclock.cpp
  platform/readablecolour.cpp
  platform/rowtableview.cpp
  platform/guardedapplication.cpp
  platform/slotguard.cpp
  platform/colourscheme.cpp
  platform/fusionstyle.cpp
  platform/dialogfolder.cpp
  platform/digitvalidator.cpp
  platform/displayguard.cpp
  platform/linklabel.cpp
  platform/qtsettingsstore.cpp
  platform/qtstartpaths.cpp
  platform/shell.cpp
  platform/singleinstance.cpp
  platform/systemlocale.cpp
  platform/terminationsignals.cpp
  platform/themeicons.cpp
  platform/windowroom.cpp
)
