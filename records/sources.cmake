list(APPEND MALVORA_CORE_SOURCES
  records/tbaccrec.cpp
  records/recordlist.cpp
  records/datafile.cpp
  records/wholefile.cpp
  records/brandtally.cpp
)
