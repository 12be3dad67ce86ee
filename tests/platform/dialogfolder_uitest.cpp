// The file dialogs open in the user's documents folder the first time, then
// in the folder of the file chosen last, whichever dialog chose it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>

#include "platform/dialogfolder.h"
#include "tests/support/tempfolder.h"

namespace {

// Answers the next file dialog with `file` and notes the folder it showed.
void answer(const QString& file, QString& shownfolder)
{
    // The dialog blocks in its own event loop, so the answer is queued on a zero timer and runs
    // once that loop is going. An ASSERT here returns only from the lambda.
    QTimer::singleShot(0, [file, &shownfolder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownfolder = dialog->directory().absolutePath();
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST(DialogFolder, FirstTheDocumentsFolderThenTheFolderUsedLast)
{
    TempFolder temp;
    const QString documents = QString::fromStdString(temp.file("Documents"));
    std::filesystem::create_directories(documents.toStdString());
    // Points Qt's documents folder at the temporary Documents folder through the user-dirs file
    // under XDG_CONFIG_HOME; the ASSERT checks that this took effect.
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    dirs.close();
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);

    const QString exports = QString::fromStdString(temp.file("exports"));
    std::filesystem::create_directories(exports.toStdString());
    QString shown;
    QString filter;
    // The first dialog opens in the documents folder. Choosing the SVG name still leaves the
    // filter output at the first filter, the PNG one.
    answer(exports + "/chart.svg", shown);
    const QString saved
        = choosesavefile(nullptr, "Save", "chart.png", "PNG image (*.png);;SVG image (*.svg)", &filter);
    EXPECT_EQ(shown, documents);
    EXPECT_EQ(saved, exports + "/chart.svg");
    EXPECT_EQ(filter, "PNG image (*.png)");

    QFile csv(exports + "/brews.csv");
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.close();
    // The open dialog then starts in exports, where the saved file went, and dialogpath joins a
    // name onto that same folder.
    answer(csv.fileName(), shown);
    EXPECT_EQ(chooseopenfile(nullptr, "Import", "CSV files (*.csv)"), csv.fileName());
    EXPECT_EQ(shown, exports);
    EXPECT_EQ(dialogpath("malvora.xml"), exports + "/malvora.xml");
}

} // namespace
