// The second files sync tools leave beside a file when two computers changed
// it before they had synced:
//   Dropbox             malvora (Jane's conflicted copy 2026-12-12).dat
//   Nextcloud/ownCloud  malvora (conflicted copy 2026-12-12 101010).dat
//                       malvora_conflict-20261212-101010.dat
//   Syncthing           malvora.sync-conflict-20261212-101010-ABCDEFG.dat
//   OneDrive            malvora-LAPTOP.dat (the computer's name, upper case)
// The same patterns serve any file: the readings database's copies are found
// by giving its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SyncTool { dropbox, nextcloud, syncthing, onedrive };

// Which tool's conflict copy of the file named `original` the file named
// `name` is, if any. Both are names without a folder; case counts.
std::optional<SyncTool> conflictcopyof(std::string_view original, std::string_view name);

// The paths among `paths` that are conflict copies of the file at `path`,
// in the order given.
std::vector<std::string> findconflictcopies(const std::string& path, const std::vector<std::string>& paths);
