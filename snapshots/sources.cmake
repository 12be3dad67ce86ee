# Dated snapshots of the data file and the dialog that restores one.
list(APPEND MALVORA_CORE_SOURCES
  snapshots/snapshotfolder.cpp
)
list(APPEND MALVORA_UI_SOURCES
  snapshots/restoredialog.cpp
)
