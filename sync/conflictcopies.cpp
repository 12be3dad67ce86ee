/*
 * Recognises a sync tool's conflict copy by its name. The candidate must start with the original's
 * stem and end with its extension, and what lies between must match one tool's pattern in full.
 * The pattern table is built once, on first use, and is tried in order: the first match names the
 * tool.
 */
#include "sync/conflictcopies.h"

#include <algorithm>
#include <regex>

namespace {

// What a tool puts between the original's stem and its extension.
struct Pattern {
    SyncTool tool;
    std::regex infix;
};

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all = {
        { SyncTool::dropbox, std::regex(R"( \(.+'s conflicted copy \d{4}-\d{2}-\d{2}( \(\d+\))?\))") },
        { SyncTool::nextcloud, std::regex(R"( \(conflicted copy \d{4}-\d{2}-\d{2} \d{6}\))") },
        { SyncTool::nextcloud, std::regex(R"(_conflict-\d{8}-\d{6})") },
        { SyncTool::syncthing, std::regex(R"(\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]{7})") },
        // A Windows computer name: up to 15 capitals, digits and hyphens, not
        // all digits, so "malvora-2025.dat" or "malvora-old.dat" are not taken.
        { SyncTool::onedrive, std::regex(R"(-(?=[A-Z0-9-]*[A-Z])[A-Z0-9][A-Z0-9-]{0,14})") },
    };
    return all;
}

std::string_view filename(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

std::optional<SyncTool> conflictcopyof(std::string_view original, std::string_view name)
{
    // A name without a dot, or whose only dot comes first, is all stem with an empty extension.
    // For "malvora.dat" the stem is "malvora" and the extension ".dat", so "malvora-LAPTOP.dat"
    // leaves the infix "-LAPTOP".
    const std::size_t dot = original.rfind('.');
    const std::string_view stem
        = dot == std::string_view::npos || dot == 0 ? original : original.substr(0, dot);
    const std::string_view ext = original.substr(stem.size());
    // A name no longer than the original cannot hold an infix, so the original is never taken for
    // its own copy.
    if (name.size() <= original.size() || !name.starts_with(stem) || !name.ends_with(ext))
        return std::nullopt;
    const std::string infix(name.substr(stem.size(), name.size() - stem.size() - ext.size()));
    for (const Pattern& p : patterns())
        if (std::regex_match(infix, p.infix))
            return p.tool;
    return std::nullopt;
}

std::vector<std::string> findconflictcopies(const std::string& path, const std::vector<std::string>& paths)
{
    std::vector<std::string> out;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(out),
        [&](const std::string& p) { return conflictcopyof(filename(path), filename(p)).has_value(); });
    return out;
}
