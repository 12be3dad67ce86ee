list(APPEND MALVORA_CORE_SOURCES brewlog / brewlog.cpp)
    list(APPEND MALVORA_UI_SOURCES brewlog / brewlogmodel.cpp)
