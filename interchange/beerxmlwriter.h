// Writing brews as a BeerXML 1.0 document: UTF-8, the XML declaration on
// the first line, one RECIPES set with one RECIPE per brew, and in every
// RECIPE each record and record set that strict readers expect, empty where
// a brew log has nothing to put in them.
#pragma once

#include <string>
#include <vector>

#include "records/recordlist.h"
#include "records/tbaccrec.h"

class QIODevice;

// Every brew of the list, in list order, as the writers below take them.
std::vector<const tbaccrec*> brewpointers(const RecordList& list);

// Writes the document for the brews, in the given order. `metric` says
// which units their amounts were typed in. False when the device failed;
// `error` then says what the system said.
bool writebeerxml(QIODevice& out, const std::vector<const tbaccrec*>& brews, bool metric);
bool writebeerxml(QIODevice& out, const std::vector<const tbaccrec*>& brews, bool metric, std::string& error);

// Writes the document to the file at `path` (created or replaced whole; a
// failed export leaves any earlier file as it was). On failure, `error`
// says why.
bool writebeerxmlfile(
    const std::string& path, const std::vector<const tbaccrec*>& brews, bool metric, std::string& error);

// The name the user chose with ".xml" added unless it ends in ".xml" (any
// case).
std::string beerxmlfilename(const std::string& chosen);
