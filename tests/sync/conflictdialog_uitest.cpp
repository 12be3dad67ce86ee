// The conflict dialog: both versions side by side, the differing fields
// marked, one choice per brew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/colourscheme.h"
#include "platform/readablecolour.h"
#include "sync/conflictdialog.h"

namespace {

// Every brew has the same original gravity, so that row never differs between the two versions.
std::unique_ptr<tbaccrec> brew(int num, const char* kit, const char* notes)
{
    BrewFields f;
    f.num = num;
    f.kit = kit;
    f.notes = notes;
    f.origgrav = 1040;
    return makerecord(f);
}

// The second conflict has no other version, as for a brew deleted on the other side.
std::vector<BrewConflict> twoconflicts()
{
    std::vector<BrewConflict> out;
    out.push_back({ brew(12, "Coopers Lager", "crisp"), brew(12, "Coopers Stout", "dark and smooth"), 0 });
    out.push_back({ brew(14, "Muntons Bitter", "changed here"), nullptr, 1 });
    return out;
}

// Looks a row up by the field name in column 0 and gives -1 when there is none, which the
// ASSERT_GE checks catch before any use.
int rowof(QTableWidget* table, const QString& field)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == field)
            return row;
    return -1;
}

} // namespace

TEST(ConflictDialog, ShowsBothVersionsAndTakesOneChoicePerBrew)
{
    const std::vector<BrewConflict> conflicts = twoconflicts();
    // The second argument becomes the heading of column 3, the other version's column.
    ConflictDialog dialog(conflicts, "Other computer", FormatSettings {});
    QTableWidget* table = dialog.fieldtable;
    EXPECT_EQ(dialog.counterlabel->text(), "Brew 1 of 2 to decide");
    EXPECT_TRUE(dialog.headinglabel->text().startsWith("Brew 12 was changed here and in the other version"));
    // Column 0 holds field names, 1 a mark on differing fields, 2 our value and 3 the other
    // version's value.
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "Other computer");

    const int kit = rowof(table, "Brew kit");
    const int gravity = rowof(table, "Original gravity");
    ASSERT_GE(kit, 0);
    ASSERT_GE(gravity, 0);
    EXPECT_EQ(table->item(kit, 2)->text(), "Coopers Lager");
    EXPECT_EQ(table->item(kit, 3)->text(), "Coopers Stout");
    // A differing field gets a mark in column 1 and a bold value, while an equal field such as the
    // gravity gets neither.
    EXPECT_EQ(table->item(kit, 1)->text(), QString("\u2260"));
    EXPECT_TRUE(table->item(kit, 2)->font().bold());
    EXPECT_EQ(table->item(gravity, 2)->text(), "1040");
    EXPECT_EQ(table->item(gravity, 1)->text(), "");
    EXPECT_FALSE(table->item(gravity, 2)->font().bold());
    EXPECT_TRUE(table->item(rowof(table, "Notes"), 3)->text() == "dark and smooth");
    EXPECT_TRUE(dialog.keepbothbutton->isEnabled());

    // A choice moves on to the next brew without closing the dialog, so the result stays Rejected
    // until the last brew is decided.
    dialog.keeptheirsbutton->click();
    EXPECT_EQ(dialog.counterlabel->text(), "Brew 2 of 2 to decide");
    EXPECT_TRUE(dialog.headinglabel->text().startsWith("Brew 14 was changed here and deleted"));
    // With one version deleted, its column reads "(deleted)", its button offers deletion, and
    // keeping both is disabled because only one version exists.
    EXPECT_EQ(table->item(kit, 3)->text(), "(deleted)");
    EXPECT_EQ(dialog.keeptheirsbutton->text(), "&Delete it");
    EXPECT_FALSE(dialog.keepbothbutton->isEnabled());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // The last choice accepts the dialog, and choices() lists them in conflict order.
    dialog.keepoursbutton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.choices(), (std::vector<Keep> { Keep::theirs, Keep::ours }));
}

// Closing with the later button leaves the dialog rejected and at least one brew without a choice.
TEST(ConflictDialog, DecidingLaterDecidesNothing)
{
    const std::vector<BrewConflict> conflicts = twoconflicts();
    ConflictDialog dialog(conflicts, "Conflict copy", FormatSettings {});
    dialog.keepbothbutton->click();
    dialog.laterbutton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_LT(dialog.choices().size(), conflicts.size());
}

// The marked fields read well in the light and the dark colours; with
// MALVORA_SHOTS naming a folder, the dialog is also drawn there in both.
TEST(ConflictDialog, MarkedFieldsReadInLightAndDark)
{
    // With the variable unset the text is empty, and no images are saved.
    const QString folder = qEnvironmentVariable("MALVORA_SHOTS");
    const std::vector<BrewConflict> conflicts = twoconflicts();
    for (auto [scheme, name] :
        { std::pair { ColourScheme::light, "light" }, std::pair { ColourScheme::dark, "dark" } }) {
        // The dialog is built after the scheme is applied, so its palette and marking follow that
        // scheme.
        applycolourscheme(scheme);
        ConflictDialog dialog(conflicts, "Other computer", FormatSettings {});
        const QTableWidgetItem* marked = dialog.fieldtable->item(rowof(dialog.fieldtable, "Brew kit"), 2);
        const QColor text = dialog.fieldtable->palette().color(QPalette::Text);
        // The marked cell's background must contrast with the table's text colour by at least
        // readablecontrast.
        EXPECT_GE(contrastratio(torgb(text), torgb(marked->background().color())), readablecontrast) << name;
        if (!folder.isEmpty()) {
            dialog.show();
            // Processing events lets the shown dialog lay out and paint before it is grabbed.
            QApplication::processEvents();
            EXPECT_TRUE(dialog.grab().save(folder + "/conflictdialog-" + name + ".png"));
        }
    }
    // Restores the desktop scheme so later tests in the same QApplication start from it.
    applycolourscheme(ColourScheme::desktop);
}
