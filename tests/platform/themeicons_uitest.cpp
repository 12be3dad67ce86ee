#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/themeicons.h"
#include "tests/support/imagecolour.h"

namespace {

// A theme with no icons in it, so our own drawings are used.
class OwnIconsTest : public ::testing::Test {
protected:
    QString theme;
    void SetUp() override
    {
        theme = QIcon::themeName();
        QIcon::setThemeName("malvora-test-no-such-theme");
    }
    void TearDown() override { QIcon::setThemeName(theme); }
};

TEST_F(OwnIconsTest, EveryToolbarNameHasADrawingOfOurOwn)
{
    const QStringList names = ownthemeiconnames();
    for (const char* name : { "list-add", "document-edit", "edit-delete", "document-properties",
             "preferences-system", "help-about", "help-contents", "application-exit", "document-export" }) {
        EXPECT_TRUE(names.contains(name)) << name;
        EXPECT_FALSE(themeicon(name).isNull()) << name;
    }
}

// Enabled icons are in full colour and disabled ones are plainly greyed, so
// a button looks disabled exactly when it is.
TEST_F(OwnIconsTest, EnabledIconsAreColouredAndDisabledOnesGrey)
{
    for (const QString& name : ownthemeiconnames()) {
        const QIcon icon = themeicon(name);
        const QImage normal = icon.pixmap(24, 24, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(24, 24, QIcon::Disabled).toImage();
        EXPECT_GT(colouredshare(normal), 0.15) << name.toStdString();
        EXPECT_LT(colouredshare(disabled), 0.02) << name.toStdString();
    }
}

TEST_F(OwnIconsTest, ApplicationIconIsDrawnAtTheThemesSizes)
{
    const QIcon icon = applicationicon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : { 16, 32, 256 })
        EXPECT_EQ(icon.pixmap(size, size).width(), size);
    EXPECT_GT(colouredshare(icon.pixmap(16, 16).toImage()), 0.5);
}

} // namespace
