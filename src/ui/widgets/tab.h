#pragma once

#include "core/settingsfiles.h"

#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class ComboBoxEx;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class VelButtonGroup;
class VelCheckBoxButton;
class vChoice;
class vOption;

// Base of every option tab: binds widgets to options of the current
// catalogue by keyword, loads them from the model and the stored values,
// pushes changes back into the model, greys out blocked choices and marks
// conflicts. The tab never calls the window: it emits optionChanged after
// the model has taken a change, and the window runs its constraint pass.
// Process-wide: true when the last constraint pass found no conflict on
// any tab (Apply, OK and "Save As..." follow it).
bool constraintsSatisfied();
void setConstraintsSatisfied(bool satisfied);

// While any tab loads its widgets (a queue, a profile, the stored values),
// what the tab writes into its fields is not the user's editing.
class TabsLoading
{
public:
    TabsLoading() { ++s_depth; }
    ~TabsLoading() { --s_depth; }
    TabsLoading(const TabsLoading &) = delete;
    TabsLoading &operator=(const TabsLoading &) = delete;
    static bool active() { return s_depth > 0; }

private:
    static int s_depth;
};

class Tab : public QWidget
{
    Q_OBJECT
public:
    // `title` is the tab's name as written in the subclass (QT_TR_NOOP),
    // translated in the subclass's context; `shortName` picks the icons
    // ":/icons/tab-<shortName>" and "...-constraint".
    explicit Tab(QWidget *window, const char *title = nullptr, const char *shortName = "basic");
    ~Tab() override;

    void connectWidgets();
    void blockWidgetSignals(bool block);
    void updateLabels();
    void addCustomMark(QWidget *widget);
    void removeCustomMark(QWidget *widget);
    QString tabName();
    // The tab's name as written in the code, the same in every language.
    QString sourceName() const;
    void setConflictFlag(bool flag) { conflictFlag = flag; }
    QString widgetValue(QWidget *widget, vOption *option) const;
    static QString choiceNameForText(const vOption *option, const QString &text);
    // Marks every bound option whose current choice the constraints still
    // block after the widgets were moved: such a value cannot be applied.
    void markBlockedChoices();
    // Enabled and shown as far as the tab goes.
    bool isReachable(const QWidget *widget) const;

    QWidget *mainWindow() const { return m_window; }
    const QString &shortName() const { return m_shortName; }
    const QHash<QString, QWidget *> &boundWidgets() const { return optionWidgets; }
    const QHash<QString, QWidget *> &boundLabels() const { return optionLabels; }

    // The choice a button of a group stands for: by the choice names the
    // button carries, or else by its name against the choices' texts.
    static vChoice *choiceForButton(const VelButtonGroup *group, const vOption *option, int index);
    static int buttonForChoice(const VelButtonGroup *group, const vChoice *choice);
    // Appends a list item for a choice: its text shown, its name as data.
    static void addChoiceItem(QComboBox *combo, const vChoice *choice);

    // Routes a widget's change signal to markOption and then optionChanged.
    template<typename Sender, typename Signal>
    void relayChange(Sender *sender, Signal signal);
    // Calls `func` on every change of the field's text that the user made:
    // typed, pasted, or set by assistive technology (which Qt reports as a
    // change of the text only, never as an edit); not on the tabs' loading.
    void relayEdits(QLineEdit *edit, std::function<void()> func);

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

signals:
    // A bound widget changed and the model holds its new value.
    void optionChanged();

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
    // Blocks the signals of every bound widget for as long as it lives, so
    // that loading neither writes back into the model nor starts a pass.
    class BoundSignalsBlocked
    {
    public:
        explicit BoundSignalsBlocked(const Tab &tab);

    private:
        std::vector<QSignalBlocker> m_blockers;
    };

    // Steps of refresh that tabs adapt: the titles (by default the
    // options' own texts), and what follows the constraint state.
    virtual void refreshLabels();
    virtual void afterRefresh();

    // True when a catalogue is current and it has an option for at least
    // one bound keyword: what most tabs need to be shown at all.
    bool hasBoundOption() const;
    // A plain separator line on the tab (QFrame::HLine or VLine).
    QFrame *separatorLine(QFrame::Shape shape);

    // Builders that create a widget, give it its accessible name (kind
    // prefix and keyword) and enter it in the binding hashes. `parent`
    // defaults to the tab.
    QString translated(const char *source) const;
    // A label that is not an option's title (section titles, detail captions).
    QLabel *addTitle(const QString &accessibleName, const QString &text, QWidget *parent = nullptr);
    QLabel *addLabel(const QString &keyword, const QString &text, QWidget *parent = nullptr);
    ComboBoxEx *addComboBox(const QString &keyword, QWidget *parent = nullptr);
    // A line edit that no option is bound to: at most `maxLength`
    // characters and, with a pattern, only texts it matches in whole.
    QLineEdit *addLineEdit(const QString &accessibleName, int maxLength, const QString &pattern = QString(),
                           bool password = false, QWidget *parent = nullptr);
    QCheckBox *addCheckBox(const QString &keyword, const QString &text, bool isTitle = true, QWidget *parent = nullptr);
    struct ButtonSpec {
        const char *text; // QT_TR_NOOP in the subclass; also the accessible name
        const char *icon;
        QStringList choices; // the choice names the button stands for
    };
    VelButtonGroup *addButtonGroup(const QString &keyword, const QString &accessibleName, const QString &title,
                                   const QList<ButtonSpec> &buttons, bool isTitle = true);
    VelCheckBoxButton *addSectionToggle(const QString &keyword, const QString &accessibleName, const QString &iconPath);

    // Greys out one item of a combo box, or frees it again; a blocked item
    // tells why.
    static void setComboItemBlocked(QComboBox *combo, int index, bool blocked, const QString &reason = QString());
    // Forces a check box or section toggle off or on without a nested
    // constraint pass, and stores the new value in the model.
    void forceChecked(QWidget *widget, bool checked);
    // Shared by check boxes and section toggles: off and locked while "True"
    // is blocked, on and locked while only "False" is.
    bool enableToggle(QWidget *widget, vOption *option);

    QWidget *m_window = nullptr;
    QString m_tabName;
    bool conflictFlag = false;
    QSet<QWidget *> customMarks;
    QHash<QString, QWidget *> optionWidgets;
    QHash<QString, QWidget *> optionLabels;
    QHash<QString, QWidget *> optionCompanions;
    QList<VelCheckBoxButton *> checkBoxButtons;
    QHash<QString, QString> collectedValues;

private:
    const char *m_titleSource = nullptr;
    QString m_shortName;
};

template<typename Sender, typename Signal>
void Tab::relayChange(Sender *sender, Signal signal)
{
    using Arg = typename QtPrivate::FunctionPointer<Signal>::Arguments::Car;
    connect(sender, signal, this, qOverload<Arg>(&Tab::markOption), Qt::UniqueConnection);
    connect(sender, signal, this, &Tab::optionChanged, Qt::UniqueConnection);
}
