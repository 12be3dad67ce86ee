list(APPEND MALVORA_CORE_SOURCES
  statistics/brewstats.cpp
  statistics/chartscales.cpp
)
list(APPEND MALVORA_UI_SOURCES
  statistics/chartcallout.cpp
  statistics/chartfile.cpp
  statistics/statcharts.cpp
  statistics/statisticsform.cpp
)
