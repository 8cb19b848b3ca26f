#pragma once

#include "ui/widgets/tab.h"

class QCheckBox;
class VelButtonGroup;

// The "Layout" tab: booklet binding and booklet fold.
class BookletTab : public Tab
{
    Q_OBJECT
public:
    explicit BookletTab(QWidget *window);

    bool isAvailable() override;
    void createWidgets() override;

private:
    VelButtonGroup *butGroupVQBooklet = nullptr;
    QCheckBox *chkBxFold = nullptr;
};
