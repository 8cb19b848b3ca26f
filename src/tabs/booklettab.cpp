/*
 * Builds the tab for the VQBooklet and Fold options and offers it when the catalog has at least
 * one of them. createWidgets() enters each widget in the option maps under its keyword, which is
 * how it is tied to its option.
 */
#include "booklettab.h"

#include "model/optionmodel.h"
#include "widgets/velbuttongroup.h"

#include <QCheckBox>
#include <QGridLayout>

BookletTab::BookletTab(VelDialog *window)
    : Tab(window)
{
    // The widgets must exist before they are connected or laid out, as their pointers are null
    // until createWidgets() has run.
    createWidgets();
    connectWidgets();
    auto *grid = new QGridLayout(this);
    grid->addWidget(butGroupVQBooklet, 0, 1, Qt::AlignLeft);
    grid->addWidget(chkBxFold, 1, 1, Qt::AlignLeft);
    // The empty column and row take up spare space, which keeps the widgets at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
}

void BookletTab::updateTabName()
{
    m_tabName = tr("Layout");
}

QIcon BookletTab::tabIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-layout"));
}

QIcon BookletTab::tabConstraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-layout-constraint"));
}

bool BookletTab::isAvailable()
{
    return currentCatalog
        && (currentCatalog->lookup(QStringLiteral("VQBooklet")) || currentCatalog->lookup(QStringLiteral("Fold")));
}

void BookletTab::createWidgets()
{
    updateTabName();
    butGroupVQBooklet = new VelButtonGroup(this, tr("Booklet") + QLatin1Char(':'));
    butGroupVQBooklet->setAccessibleName(QStringLiteral("butGroupVQBooklet"));
    butGroupVQBooklet->addButton(tr("Off"), QStringLiteral(":/icons/booklet-off"));
    butGroupVQBooklet->addButton(tr("Left edge binding"), QStringLiteral(":/icons/booklet-left"));
    butGroupVQBooklet->addButton(tr("Right edge binding"), QStringLiteral(":/icons/booklet-right"));
    optionWidgets.insert(QStringLiteral("VQBooklet"), butGroupVQBooklet);
    // The group carries its own title, so it serves as the option's label too.
    optionLabels.insert(QStringLiteral("VQBooklet"), butGroupVQBooklet);

    chkBxFold = new QCheckBox(tr("Booklet fold"), this);
    chkBxFold->setAccessibleName(QStringLiteral("chkBxFold"));
    optionWidgets.insert(QStringLiteral("Fold"), chkBxFold);
    optionLabels.insert(QStringLiteral("Fold"), chkBxFold);
}
