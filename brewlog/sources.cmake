# The brew log: the document (core) and its Qt model for the views.
list(APPEND MALVORA_CORE_SOURCES
  brewlog/brewlog.cpp
)
list(APPEND MALVORA_UI_SOURCES
  brewlog/brewlogmodel.cpp
)
