# A data file shared by two computers: the merges, the file's fingerprint, the
# sync tools' conflict copies and the note that says who has the file open.
list(APPEND MALVORA_CORE_SOURCES
  sync/brewmerge.cpp
  sync/brewpairing.cpp
  sync/mergesettle.cpp
  sync/mergesummary.cpp
  sync/shoppingmerge.cpp
  sync/brewfieldtable.cpp
  sync/conflictcopies.cpp
  sync/conflictcopyfiles.cpp
  sync/opennote.cpp
  sync/fingerprint.cpp
  sync/fingerprintops.cpp
  sync/sharedfile.cpp
  sync/datafilemove.cpp
)
list(APPEND MALVORA_UI_SOURCES
  sync/conflictdialog.cpp
  sync/diskwatch.cpp
  sync/opennotekeeper.cpp
)
