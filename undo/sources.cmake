# Undo and redo of the brew commands: the record-list steps (core) and the
# QUndoCommands over them.
list(APPEND MALVORA_CORE_SOURCES
  undo/brewedits.cpp
)
list(APPEND MALVORA_UI_SOURCES
  undo/brewcommands.cpp
)
