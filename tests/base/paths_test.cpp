#include <gtest/gtest.h>

#include "base/paths.h"

namespace {

TEST(PathParts, NameAndFolderWithItsSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    for (const Case c : {
             Case { "/home/ann/.local/share/Orvanti/Malvora/malvora.dat",
                 "/home/ann/.local/share/Orvanti/Malvora/", "malvora.dat" },
             Case { "malvora.dat", "", "malvora.dat" },
             Case { "/malvora.dat", "/", "malvora.dat" },
             Case { "/home/ann/", "/home/ann/", "" },
         }) {
        const PathParts parts = splitpath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
}

} // namespace
