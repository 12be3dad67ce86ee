/*
 * Shows the data file's shopping list in a monospaced memo and keeps it within shoppingtextmax
 * characters as the file counts them, where each line break takes two. Every change to the memo's
 * document runs limitmemo, which trims what was just inserted from its end until the whole fits.
 * filetext and setfiletext convert between the memo's "\n" text and the file's single-byte CR LF
 * form, and fullness turns the counted length into a rounded percentage for the status bar.
 */
#include "mainform/shoppingtab.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

#include "base/lineends.h"
#include "platform/qtext.h"
#include "records/datafile.h"

namespace {

// The memo's length as the data file counts it: a line break takes two
// characters there.
int memolength(QStringView text)
{
    // For example, "ab\ncd" is 5 characters with one break, so it counts as 6.
    return int(text.size() + text.count(u'\n'));
}

// Cuts what was just typed or pasted at `position` so that the memo holds no
// more than the data file's shopping list can.
void limitmemo(QPlainTextEdit* memo, int position, int added)
{
    if (added <= 0)
        return;
    const QString text = memo->toPlainText();
    const int limit = int(shoppingtextmax);
    const int length = memolength(text);
    // Nothing is cut while the whole fits, nor when the reported insertion does not lie inside the
    // current text, since it could not be read or removed.
    if (length <= limit || position + added > text.size())
        return;
    const QStringView inserted = QStringView(text).mid(position, added);
    // The room is the limit less what the memo held without the insertion. For example, with a
    // limit of 10, a memo of 8 and "abc" typed, the length is 11 and the room is 10 - 8 = 2.
    const int room = limit - (length - memolength(inserted));
    int keep = 0;
    // Counts the inserted characters that fit, a break taking 2, so a break that would only half
    // fit is cut as well. Continuing the example, used reaches 3 at the third character, so keep
    // is 2 and only "c" is removed.
    for (int used = 0; keep < added; ++keep) {
        used += inserted[keep] == u'\n' ? 2 : 1;
        if (used > room)
            break;
    }
    // The removal reports a change with nothing added, so limitmemo returns at once on it.
    QTextCursor cut(memo->document());
    cut.setPosition(position + keep);
    cut.setPosition(position + added, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

QFont memofont(int points)
{
    // The monospace style hint lets a fixed-width font stand in where this family is missing.
    QFont font("Consolas", points);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

ShoppingTab::ShoppingTab(QWidget* parent)
    : QWidget(parent)
{
    shoppinglabel_ = new QLabel(tr("Shopping List"), this);
    shoppinglabel_->setObjectName("shoppinglabel");
    shoppingmemo_ = new QPlainTextEdit(this);
    shoppingmemo_->setObjectName("shoppingmemo");
    shoppinglabel_->setBuddy(shoppingmemo_);
    shoppingmemo_->setAccessibleName(tr("Shopping List"));
    shoppingmemo_->setFont(memofont(13));
    shoppingmemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(shoppingmemo_->document(), &QTextDocument::contentsChange, this,
        [this](int position, int, int added) { limitmemo(shoppingmemo_, position, added); });
    connect(shoppingmemo_, &QPlainTextEdit::textChanged, this, &ShoppingTab::edited);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 10, 30, 20);
    layout->addWidget(shoppinglabel_);
    layout->addWidget(shoppingmemo_);
}

std::string ShoppingTab::filetext() const
{
    return crlflines(toansi(shoppingmemo_->toPlainText()));
}

// The memo keeps "\n" line ends.
void ShoppingTab::setfiletext(const std::string& filetext)
{
    shoppingmemo_->setPlainText(fromansi(unixlines(filetext)));
    shoppingmemo_->document()->setModified(true);
}

bool ShoppingTab::modified() const
{
    return shoppingmemo_->document()->isModified();
}

QString ShoppingTab::fullness() const
{
    const double length = memolength(shoppingmemo_->toPlainText());
    const int percent = int(std::nearbyint(length / double(shoppingtextmax) * 100.0));
    return QString("     %1 % full").arg(percent);
}

void ShoppingTab::enter()
{
    shoppingmemo_->setFocus();
}
