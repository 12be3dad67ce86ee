# The receiver for wireless hydrometers: the request checks and payload
# readers (core), and the HTTP server over Qt's HTTP server module.
list(APPEND MALVORA_CORE_SOURCES
  receiver/devicereading.cpp
  receiver/flatjson.cpp
  receiver/formdata.cpp
  receiver/ratelimit.cpp
  receiver/readingrequest.cpp
  receiver/receiversettings.cpp
  receiver/receiverstatus.cpp
  receiver/refusallog.cpp
)
list(APPEND MALVORA_UI_SOURCES
  receiver/assignmenu.cpp
  receiver/guardedtcpserver.cpp
  receiver/readingsreceiver.cpp
  receiver/receivecommand.cpp
  receiver/receiveroptions.cpp
  receiver/windowreceiver.cpp
)
# Into the readings database: beside the store, which needs SQLite.
list(APPEND MALVORA_READINGS_SOURCES
  receiver/storesink.cpp
)
