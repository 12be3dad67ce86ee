# The fermentation log: readings of gravity and temperature for each brew.
# The figures, the verdict and the importers are Qt-free core; the store over
# SQLite's C library is a library of its own beside core (the Windows
# cross-build of the core has no SQLite); the window and the command line are
# Qt.
list(APPEND MALVORA_CORE_SOURCES
  readings/isotime.cpp
  readings/fermentation.cpp
)
list(APPEND MALVORA_READINGS_SOURCES
  readings/sqlitecall.cpp
  readings/readingschema.cpp
  readings/readingsopen.cpp
  readings/readingstore.cpp
)
