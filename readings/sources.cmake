# The fermentation log: readings of gravity and temperature for each brew.
# The figures, the verdict and the importers are Qt-free core; the store over
# SQLite's C library is a library of its own beside core (the Windows
# cross-build of the core has no SQLite); the window and the command line are
# Qt.
list(APPEND MALVORA_CORE_SOURCES
  readings/reading.cpp
  readings/isotime.cpp
  readings/fermentation.cpp
  readings/delimitedtext.cpp
  readings/filetimes.cpp
  readings/readingsimport.cpp
  readings/readingsexport.cpp
  readings/devicechoice.cpp
)
list(APPEND MALVORA_READINGS_SOURCES
  readings/sqlitecall.cpp
  readings/readingschema.cpp
  readings/readingsopen.cpp
  readings/readingstore.cpp
  readings/readingsfile.cpp
)
list(APPEND MALVORA_UI_SOURCES
  readings/systemzone.cpp
  readings/readingscommandline.cpp
  readings/readingsdocument.cpp
  readings/readingsundo.cpp
  readings/readingsmodel.cpp
  readings/readingschart.cpp
  readings/readingsform.cpp
  readings/readingsimportdialog.cpp
  readings/readingscommands.cpp
  readings/reportreadings.cpp
)
