/*
 * Offers the booklet binding buttons and the fold check box, each tied to one catalogue keyword,
 * in a small grid. The constructor creates the widgets first, because the layout uses the pointers
 * that createWidgets() sets.
 */
#include "ui/tabs/booklettab.h"

#include "core/optionmodel.h"
#include "ui/widgets/velbuttongroup.h"

#include <QCheckBox>
#include <QGridLayout>

BookletTab::BookletTab(QWidget *window)
    : Tab(window, QT_TR_NOOP("Layout"), "layout")
{
    createWidgets();
    connectWidgets();
    auto *grid = new QGridLayout(this);
    grid->addWidget(butGroupVQBooklet, 0, 1, Qt::AlignLeft);
    grid->addWidget(chkBxFold, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
}

bool BookletTab::isAvailable()
{
    // One of the two options is enough for the tab to be offered; without a catalogue it is not
    // available.
    return currentCatalog
        && (currentCatalog->lookup(QStringLiteral("VQBooklet")) || currentCatalog->lookup(QStringLiteral("Fold")));
}

void BookletTab::createWidgets()
{
    updateTabName();
    butGroupVQBooklet = addButtonGroup(
        QStringLiteral("VQBooklet"), QStringLiteral("butGroupVQBooklet"), tr("Booklet") + QLatin1Char(':'),
        { { QT_TR_NOOP("Off"), ":/icons/booklet-off", { QStringLiteral("None") } },
          { QT_TR_NOOP("Left edge binding"), ":/icons/booklet-left", { QStringLiteral("Left") } },
          { QT_TR_NOOP("Right edge binding"), ":/icons/booklet-right", { QStringLiteral("Right") } } });
    chkBxFold = addCheckBox(QStringLiteral("Fold"), tr("Booklet fold"));
}
