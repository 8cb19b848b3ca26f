#pragma once

#include "ui/widgets/tab.h"

class ComboBoxEx;
class QCheckBox;
class QLabel;
class QPushButton;
class VelButtonGroup;
class adjustmentDialog;
class monoDialog;

// The "Imaging" tab: print quality, resolution, toner saving (one PPD
// option shown as an on/off group and a level list), colour mode (the
// second view of the Basic tab's), colour reproduction and conversion,
// and the colour and monochrome adjustment dialogs.
class ImagingTab : public Tab
{
    Q_OBJECT
public:
    explicit ImagingTab(QWidget *window);

    bool isAvailable() override;
    void createWidgets() override;
    QHash<QString, QString> collectValues() override;
    void clearConflictIndicators() override;
    void queueChanged() override;

    VelButtonGroup *colorGroup() const { return butGroupColorModelImaging; }
    adjustmentDialog *colorDialog() const { return m_adjustment; }
    monoDialog *monochromeDialog() const { return m_mono; }

public slots:
    bool enableOptions() override;
    bool enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option) override;
    void clearDialogSettings(int selection);
    void clearDialogSettings();

protected:
    void beforeRefresh() override;
    void afterLoadValues() override;

protected slots:
    void tonersaveButtonToggled();
    void tonersaveComboBoxChanged();
    void showAdjustmentDialog();

private:
    void refreshTonerSave();
    void lockColorToBlackAndWhite();

    QLabel *iconTrapping = nullptr;
    QLabel *lblPrintQuality = nullptr;
    QLabel *lblResolution = nullptr;
    ComboBoxEx *cmbBxResolution = nullptr;
    VelButtonGroup *butGroupTsav = nullptr;
    ComboBoxEx *cmbBxTsav = nullptr;
    VelButtonGroup *butGroupColorModelImaging = nullptr;
    QLabel *lblAdjustment = nullptr;
    QPushButton *butAdjustment = nullptr;
    adjustmentDialog *m_adjustment = nullptr;
    monoDialog *m_mono = nullptr;
};
