# Exchanging brews with other programs: BeerXML export and import, CSV import.
# The mapping, the CSV reader and the import plan are Qt-free core; the XML
# reader and writer and the command line use Qt Core only, in a library of
# their own; the dialogs are widgets.
list(APPEND MALVORA_CORE_SOURCES
  interchange/exchangeunits.cpp
  interchange/isodate.cpp
  interchange/filedates.cpp
  interchange/textencoding.cpp
  interchange/tastenotes.cpp
  interchange/importedbrew.cpp
  interchange/recipeexport.cpp
  interchange/recipeimport.cpp
  interchange/csvimport.cpp
  interchange/importplan.cpp
)
list(APPEND MALVORA_INTERCHANGE_SOURCES
  interchange/beerxmlwriter.cpp
  interchange/beerxmltext.cpp
  interchange/beerxmlreader.cpp
  interchange/importfile.cpp
  interchange/commandline.cpp
)
list(APPEND MALVORA_UI_SOURCES
  interchange/importpreview.cpp
  interchange/interchangecommands.cpp
)
