list(APPEND MALVORA_CORE_SOURCES
  cellar/cellarstatus.cpp
  cellar/cellarreadings.cpp
)
list(APPEND MALVORA_UI_SOURCES
  cellar/cellarmodel.cpp
  cellar/cellartab.cpp
)
