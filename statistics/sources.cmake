list(APPEND MALVORA_CORE_SOURCES
  statistics/brewstats.cpp
)
list(APPEND MALVORA_UI_SOURCES
  statistics/chartfile.cpp
  statistics/statcharts.cpp
  statistics/statisticsform.cpp
)
