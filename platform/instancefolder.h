// The folder that holds the running copy's lock and socket. It must be the
// user's alone: a folder other users can write to would let them block or
// impersonate the running copy with a file of their own.
#pragma once

#include <string>

struct InstanceFolder {
    std::string path; // empty when no folder could be had
    std::string problem; // why, when path is empty
};

// The runtime folder when it is usable (a folder owned by this user that no
// one else can enter), otherwise "Orvanti/Malvora" under the cache folder,
// created with mode 0700 (an existing one owned by this user is closed to
// others first). Either argument may be empty when unknown.
InstanceFolder chooseinstancefolder(const std::string& runtimedir, const std::string& cachedir);

// True for an existing folder (not a link) owned by this user that no other
// user can read, write or enter.
bool isprivatefolder(const std::string& path);
