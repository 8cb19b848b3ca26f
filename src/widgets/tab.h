#pragma once

#include "app/settingsfiles.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class ComboBoxEx;
class QCheckBox;
class QComboBox;
class VelButtonGroup;
class VelCheckBoxButton;
class VelDialog;
class vOption;

// Base of every option tab: binds widgets to options of the current
// catalogue by keyword, loads them from the model and the stored values,
// pushes changes back into the model, greys out blocked choices and marks
// conflicts.
class Tab : public QWidget
{
    Q_OBJECT
public:
    explicit Tab(VelDialog *window);
    ~Tab() override;

    void connectWidgets();
    void blockWidgetSignals(bool block);
    void updateLabels();
    void addCustomMark(QWidget *widget);
    void removeCustomMark(QWidget *widget);
    QString tabName();
    void setConflictFlag(bool flag) { conflictFlag = flag; }
    QString widgetValue(QWidget *widget, vOption *option) const;
    static QString choiceNameForText(const vOption *option, const QString &text);

    VelDialog *mainWindow() const { return m_window; }
    const QHash<QString, QWidget *> &boundWidgets() const { return optionWidgets; }
    const QHash<QString, QWidget *> &boundLabels() const { return optionLabels; }

    virtual void updateTabName();
    virtual void loadWidgetValues();
    virtual void loadComboBox(QComboBox *combo, vOption *option);
    virtual void fillComboBoxItems(QComboBox *combo, vOption *option);
    virtual void createWidgets();
    virtual void afterLoadValues();
    virtual void connectComboBox(QComboBox *combo);
    virtual void connectCheckBox(QObject *box);
    virtual void connectSlider(QObject *slider);
    virtual void connectButtonGroup(QObject *group);
    virtual void setConflictIndicator(QWidget *widget, const QString &message, bool on);
    virtual void beforeRefresh();
    virtual QIcon tabIcon();
    virtual QIcon tabConstraintIcon();
    virtual bool isAvailable();
    virtual void refresh();
    virtual QHash<QString, QString> collectValues();
    // Extra values may repeat a keyword (stored lists).
    virtual ValueHash collectExtraValues();
    virtual void markOptionConflict(const QString &keyword, const QString &choice);
    virtual void clearConflictIndicators();
    virtual void beforeMarkConstraints();
    virtual bool hasConflicts();
    virtual void queueChanged();
    virtual void markOptionFromWidget(int value, QWidget *widget);
    virtual void storeWidgetValues();
    virtual void markCustomConstraints();
    virtual void resetWhileDisabled();

public slots:
    void markOption(bool value);
    void markOption(int value);
    virtual bool enableOptions();
    virtual bool enableOptionsForComboBox(ComboBoxEx *combo_box, vOption *option);
    virtual bool enableOptionsForCheckBox(QCheckBox *check_box, vOption *option);
    virtual bool enableOptionsForCheckBoxButton(VelCheckBoxButton *checkbox_button, vOption *option);
    virtual bool enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option);
    void CheckBoxMarkConstraints();
    void CheckBoxMarkConstraintsWithSender(VelCheckBoxButton *check_button);

protected:
    // Greys out one item of a combo box, or frees it again.
    static void setComboItemBlocked(QComboBox *combo, int index, bool blocked);
    // Forces a check box or section toggle off or on without a nested
    // constraint pass, and stores the new value in the model.
    void forceChecked(QWidget *widget, bool checked);
    // Shared by check boxes and section toggles: off and locked while "True"
    // is blocked, on and locked while only "False" is.
    bool enableToggle(QWidget *widget, vOption *option);

    VelDialog *m_window = nullptr;
    QString m_tabName;
    bool conflictFlag = false;
    QSet<QWidget *> customMarks;
    QHash<QString, QWidget *> optionWidgets;
    QHash<QString, QWidget *> optionLabels;
    QHash<QString, QWidget *> optionCompanions;
    QList<VelCheckBoxButton *> checkBoxButtons;
    QHash<QString, QString> collectedValues;
};
