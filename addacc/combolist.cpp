/*
 * Keeps a combo box's items, selected position and shown text in step without a widget. foldcase
 * folds each Windows-1252 byte to upper case, and both the sort comparison and find's equality use
 * it, so sorted order and lookups agree on what counts as equal. add, insertfirst and makesorted
 * move the selected index along with its item. select and selecttext set the index and text
 * together, while settext changes the text alone.
 */
#include "addacc/combolist.h"

#include <algorithm>

namespace {

// Upper case of one Windows-1252 byte.
unsigned char foldcase(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à to þ, but not ÷
        return static_cast<unsigned char>(c - 0x20);
    // The remaining lower-case letters, whose capitals do not sit 0x20 below them.
    switch (c) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return c;
    }
}

bool lessignoringcase(std::string_view a, std::string_view b)
{
    // Compares folded bytes in order, so "apple" sorts before "Banana", and a text that is a
    // prefix of another sorts first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldcase(static_cast<unsigned char>(x)) < foldcase(static_cast<unsigned char>(y));
    });
}

} // namespace

bool sametextignoringcase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldcase(static_cast<unsigned char>(x)) == foldcase(static_cast<unsigned char>(y));
    });
}

ComboList::ComboList(std::vector<std::string> items, bool sorted)
    : items_(std::move(items))
    , sorted_(sorted)
{
    if (sorted_)
        makesorted();
}

int ComboList::find(std::string_view text) const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (sametextignoringcase(items_[i], text))
            return static_cast<int>(i);
    }
    return -1;
}

int ComboList::add(std::string item)
{
    auto at = items_.end();
    // upper_bound places the new item after any that compare equal, so same-text items keep their
    // arrival order. For example, "ale" added to { "Ale", "Stout" } goes to position 1.
    if (sorted_)
        at = std::upper_bound(items_.begin(), items_.end(), item, lessignoringcase);
    const int pos = static_cast<int>(at - items_.begin());
    items_.insert(at, std::move(item));
    // A selection at or after the insertion point shifts down one place: selected 1, insert at 1,
    // now 2. A selection of -1 stays, since pos is never negative.
    if (index_ >= pos)
        ++index_;
    return pos;
}

void ComboList::insertfirst(std::string item)
{
    items_.insert(items_.begin(), std::move(item));
    if (index_ >= 0)
        ++index_;
}

void ComboList::makesorted()
{
    sorted_ = true;
    // The selected text is copied before sorting so the selection can be found again. find returns
    // the first equal item ignoring case, so with duplicates the index goes to the earliest of
    // them.
    const std::string selected = index_ >= 0 ? items_[static_cast<std::size_t>(index_)] : std::string();
    std::stable_sort(items_.begin(), items_.end(), lessignoringcase);
    if (index_ >= 0)
        index_ = find(selected);
}

void ComboList::select(int i)
{
    // Any position outside the list, not only -1, clears both the selection and the text.
    if (i < 0 || i >= static_cast<int>(items_.size())) {
        index_ = -1;
        text_.clear();
        return;
    }
    index_ = i;
    text_ = items_[static_cast<std::size_t>(i)];
}

bool ComboList::selecttext(std::string_view text)
{
    const int i = find(text);
    if (i >= 0)
        select(i);
    return i >= 0;
}
