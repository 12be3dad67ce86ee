/*
 * Builds a tab whose caption and link label sit side by side at the top left, kept there by
 * stretches inside 30-pixel margins.
 */
#include "mainform/linkstab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "mainform/orvanti.h"
#include "platform/linklabel.h"

LinksTab::LinksTab(Messages& messages, QWidget* parent)
    : QWidget(parent)
{
    auto* caption = new QLabel(tr("Orvanti's Software Page:"), this);
    auto* link = new LinkLabel(orvantisoftwarepage, messages, this);
    link->setObjectName("linklabel");
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(link);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->addLayout(row);
    layout->addStretch();
}
