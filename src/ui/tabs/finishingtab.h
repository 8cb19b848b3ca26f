#pragma once

#include "ui/widgets/tab.h"

class ComboBoxEx;
class QFrame;
class QGridLayout;
class QLabel;
class VelButtonGroup;
class VelCheckBoxButton;

// The "Finishing" tab: job separation, the four folds (which share the PPD
// option "FldA"), stapling, punching and rotation. Folds, staple and punch
// are sections: a toggle bound to a program option ("cTriFld", "cStpl" ...)
// governs the detail lists, and a section switched off writes "None" for
// each of them.
class FinishingTab : public Tab
{
    Q_OBJECT
public:
    explicit FinishingTab(QWidget *window);

    bool isAvailable() override;
    void createWidgets() override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    void markOptionConflict(const QString &keyword, const QString &choice) override;
    void clearConflictIndicators() override;
    bool hasConflicts() override;
    void resetWhileDisabled() override;
    virtual void connectFinishingSignals();

public slots:
    bool enableOptionsForCheckBoxButton(VelCheckBoxButton *checkbox_button, vOption *option) override;

    // "Rotate 180°" in the system locale's language; the profile summary
    // uses it too.
    static QString localizedRotateTitle();

private slots:
    void markFold();
    void checkFoldConstraints();
    void toggleStaple(bool toggled);
    void togglePunch(bool toggled);
    void toggleTriFold(bool toggled);
    void toggleBiFold(bool toggled);
    void toggleZFold(bool toggled);
    void hideZFold();
    void hideBiFoldPrintSide();
    void hideZFoldOptions();

private:
    void refreshFolds();
    void refreshStaple();
    void refreshPunch();
    void refreshRotation();
    void refreshSeparation();
    // Layout-only parts of hideZFold and hideBiFoldPrintSide: what the
    // catalogue offers decides what is shown, before anything is loaded.
    void showFoldUnits();
    QList<VelCheckBoxButton *> foldToggles() const;
    QList<QLabel *> foldTitles() const;
    bool has(const char *keyword) const;

    VelButtonGroup *butGroupSep = nullptr;
    QLabel *lblTriFld = nullptr;
    VelCheckBoxButton *chkButTriFld = nullptr;
    QLabel *lblFldB = nullptr;
    ComboBoxEx *cmbBxFldB = nullptr;
    QLabel *lblFldC = nullptr;
    ComboBoxEx *cmbBxFldC = nullptr;
    QLabel *lblFldD = nullptr;
    ComboBoxEx *cmbBxFldD = nullptr;
    QLabel *lblTriFldZ = nullptr;
    VelCheckBoxButton *chkButTriFldZ = nullptr;
    QLabel *lblZFldC = nullptr;
    ComboBoxEx *cmbBxZFldC = nullptr;
    QLabel *lblZFldD = nullptr;
    ComboBoxEx *cmbBxZFldD = nullptr;
    QLabel *lblBiFld = nullptr;
    VelCheckBoxButton *chkButBiFld = nullptr;
    QLabel *cmbBxLblBiFld = nullptr;
    ComboBoxEx *cmbBxBiFld = nullptr;
    QLabel *lblBFpS = nullptr;
    ComboBoxEx *cmbBxFldA = nullptr;
    QLabel *lblHalfZFld = nullptr;
    VelCheckBoxButton *chkButHalfZFld = nullptr;
    QFrame *engineeringLine = nullptr;
    QLabel *lblStaple = nullptr;
    VelCheckBoxButton *chkButStpl = nullptr;
    QLabel *lblStpl = nullptr;
    ComboBoxEx *cmbBxStpl = nullptr;
    QLabel *lblScnt = nullptr;
    ComboBoxEx *cmbBxScnt = nullptr;
    QLabel *lblHolePunch = nullptr;
    VelCheckBoxButton *chkButPnch = nullptr;
    QLabel *lblPnch = nullptr;
    ComboBoxEx *cmbBxPnch = nullptr;
    VelButtonGroup *butGroupRot = nullptr;
    QGridLayout *leftGrid = nullptr;
};
