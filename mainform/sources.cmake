list(APPEND MALVORA_CORE_SOURCES
  mainform/gridsort.cpp
  mainform/brewrows.cpp
  mainform/settings.cpp
  mainform/windowfit.cpp
  mainform/columnwidths.cpp
)
list(APPEND MALVORA_UI_SOURCES
  mainform/tform1.cpp
  mainform/tform1_files.cpp
  mainform/tform1_brews.cpp
  mainform/tform1_reports.cpp
  mainform/tform1_dialogs.cpp
  mainform/tform1_history.cpp
  mainform/tform1_ending.cpp
  mainform/tform1_sync.cpp
  mainform/tform1_cellar.cpp
  mainform/tform1_receiver.cpp
  mainform/maincommands.cpp
  mainform/brewstab.cpp
  mainform/shoppingtab.cpp
  mainform/linkstab.cpp
  mainform/tsortgrid.cpp
  mainform/tsortgridmodel.cpp
  mainform/tsortgridheader.cpp
  mainform/tsortgriddelegate.cpp
)
