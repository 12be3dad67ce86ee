# The program's start: the command line. main() itself is the program's own
# file and stays out of the libraries.
list(APPEND MALVORA_UI_SOURCES
  app/commandline.cpp
)
