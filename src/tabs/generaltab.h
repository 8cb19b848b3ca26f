/*
 * Declares the tab that shows the basic options and overrides how the base class fills, refreshes
 * and collects them.
 */
#pragma once

#include "widgets/tab.h"

class QLabel;
class ComboBoxEx;
class VelButtonGroup;

// The "Basic" tab: paper, source, destination, collation, two-sided
// printing and colour mode.
class GeneralTab : public Tab
{
    Q_OBJECT
public:
    explicit GeneralTab(VelDialog *window);

    void updateTabName() override;
    QIcon tabIcon() override;
    QIcon tabConstraintIcon() override;
    bool isAvailable() override;
    void createWidgets() override;
    // Leaves out the choice named Custom.
    void fillComboBoxItems(QComboBox *combo, vOption *option) override;
    void refresh() override;
    // The page size is returned under several keywords, not just its own.
    QHash<QString, QString> collectValues() override;
    void clearConflictIndicators() override;
    // Virtual, so a derived tab can set other captions; refresh() calls it each time.
    virtual void updateLabelTexts();

    // The tab stays the owner; callers must not delete the group.
    VelButtonGroup *colorGroup() const { return butGroupColorModelGeneral; }

public slots:
    bool enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option) override;

private:
    void lockColorToBlackAndWhite();

    // These pointers are null until createWidgets() runs in the constructor; the widgets are
    // children of the tab.
    QLabel *lblPageSize = nullptr;
    ComboBoxEx *cmbBxPageSize = nullptr;
    QLabel *lblMediaType = nullptr;
    ComboBoxEx *cmbBxMediaType = nullptr;
    QLabel *lblInputSlot = nullptr;
    ComboBoxEx *cmbBxInputSlot = nullptr;
    QLabel *lblOutputBin = nullptr;
    ComboBoxEx *cmbBxOutputBin = nullptr;
    VelButtonGroup *butGroupCol = nullptr;
    VelButtonGroup *butGroupDuplex = nullptr;
    VelButtonGroup *butGroupColorModelGeneral = nullptr;
};
