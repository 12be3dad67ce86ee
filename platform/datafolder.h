// Where the data file lives.
#pragma once

#include <string>

inline constexpr const char* datafiledefaultname = "malvora.dat";

struct DataFileChoice {
    std::string filename; // the data file's full name
    // Empty, or why the data folder could not be made, in words for the user:
    // the brews cannot be saved until it can.
    std::string problem;
};

// The data file's full name. Beside the program when the program runs from a
// removable drive (the data travels with it) or when there is no
// application-data folder; otherwise "Orvanti/Malvora/malvora.dat" inside
// `appdatafolder`, creating the folders as needed. When they cannot be
// created the file goes beside the program if the user can write there (a
// portable folder); an installed program's folder is read-only, so then the
// name stays in the data folder and `problem` says which folder could not be
// made and why.
DataFileChoice choosedatafilename(
    const std::string& programdir, const std::string& appdatafolder, bool removable);

// The same name, for the options that only read or tell (--paths, the
// exports and the import preview): no folder is made, and `problem` says when
// making it would fail.
DataFileChoice finddatafilename(
    const std::string& programdir, const std::string& appdatafolder, bool removable);

// Whether the block device `device` (as "/dev/sdb1") is on a removable disk,
// as the kernel's sysfs tree under `sysroot` (normally "/sys") tells.
bool blockdeviceremovable(const std::string& sysroot, const std::string& device);
