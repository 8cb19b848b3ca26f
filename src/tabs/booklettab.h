/*
 * Declares a tab whose two widgets stand for one printer option each.
 */
#pragma once

#include "widgets/tab.h"

class QCheckBox;
class VelButtonGroup;

// The "Layout" tab: booklet binding and booklet fold.
class BookletTab : public Tab
{
    Q_OBJECT
public:
    explicit BookletTab(VelDialog *window);

    void updateTabName() override;
    QIcon tabIcon() override;
    QIcon tabConstraintIcon() override;
    bool isAvailable() override;
    void createWidgets() override;

private:
    // Both are set by createWidgets(), which the constructor calls first.
    VelButtonGroup *butGroupVQBooklet = nullptr;
    QCheckBox *chkBxFold = nullptr;
};
