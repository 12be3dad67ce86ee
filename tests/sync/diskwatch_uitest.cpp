#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <filesystem>

#include "sync/diskwatch.h"

namespace {

void writefile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// A sync tool writes the new version beside the file and renames it over: the
// watch keeps telling after the file it watched is gone, and a burst of
// changes comes as one signal.
TEST(DiskWatch, SeesEveryReplacementByRenameAndSettlesBursts)
{
    QTemporaryDir folder;
    const QString data = folder.filePath("malvora.dat");
    writefile(data, "one");
    DiskWatch watch;
    watch.setsettle(100);
    watch.watch(data);
    QSignalSpy spy(&watch, &DiskWatch::changed);
    for (int round = 0; round < 2; ++round) {
        writefile(folder.filePath(".malvora.dat.part"), "two");
        std::filesystem::rename(folder.filePath(".malvora.dat.part").toStdString(), data.toStdString());
        ASSERT_TRUE(spy.wait(5000)) << "round " << round;
        EXPECT_EQ(spy.count(), round + 1);
    }
    writefile(folder.filePath("malvora-LAPTOP.dat"), "a conflict copy");
    EXPECT_TRUE(spy.wait(5000));

    watch.watch({});
    writefile(data, "three");
    EXPECT_FALSE(spy.wait(400));
}
