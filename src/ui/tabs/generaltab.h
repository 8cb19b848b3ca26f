#pragma once

#include "ui/widgets/tab.h"

class QLabel;
class ComboBoxEx;
class VelButtonGroup;

// The "Basic" tab: paper, source, destination, collation, two-sided
// printing and colour mode.
class GeneralTab : public Tab
{
    Q_OBJECT
public:
    explicit GeneralTab(QWidget *window);

    bool isAvailable() override;
    void createWidgets() override;
    void fillComboBoxItems(QComboBox *combo, vOption *option) override;
    QHash<QString, QString> collectValues() override;
    void clearConflictIndicators() override;
    virtual void updateLabelTexts();

    // The window keeps the Imaging tab in step with this group and updates
    // the Publishing tab when the media type changes.
    VelButtonGroup *colorGroup() const { return butGroupColorModelGeneral; }
    ComboBoxEx *mediaTypeList() const { return cmbBxMediaType; }

public slots:
    bool enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option) override;

protected:
    void refreshLabels() override;
    void afterRefresh() override;

private:
    void lockColorToBlackAndWhite();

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
