// What an import will do to the list: which brews it adds, under which batch
// numbers, and which it leaves out because the list has them already.
#pragma once

#include <string>
#include <vector>

#include "base/formatsettings.h"
#include "interchange/importedbrew.h"

struct PlannedBrew {
    ImportedBrew brew;
    bool checked = true; // to be added
    bool duplicate = false; // the list has a brew of the same name and date down
    std::int32_t number = notgivenint; // the batch number it will get, when checked
};

using ImportPlan = std::vector<PlannedBrew>;

// Every brew checked except those the list has already, then numbered.
ImportPlan planimport(std::vector<ImportedBrew> brews, const RecordList& list);

// Gives the checked brews their numbers: a brew's own number (from a CSV
// file) when no brew in the list or before it in the plan has it, otherwise
// the next after the highest number in the list. Unchecked brews get none.
void numberplan(ImportPlan& plan, const RecordList& list);

// Appends the checked brews to the list, in plan order; returns how many.
std::size_t applyimport(const ImportPlan& plan, RecordList& list);

// One line of the preview for scripts, tab-separated: number, name, kit,
// kind, date down (ISO), OG, FG, water, yeast, and what could not be read
// ("; " between the notes). UTF-8, without a line end.
std::string previewline(const PlannedBrew& planned);
// The same notes for the preview window, "already in the list" first.
std::string problemstext(const PlannedBrew& planned);
