/*
 * Keeps a page of option widgets and the options of the current catalogue in step. A refresh loads
 * stored values into the widgets, copies the widgets' state into the options, then applies the
 * constraints, all with the option widgets' signals blocked. Between refreshes, a change by the
 * user reaches markOptionFromWidget through the markOption slots, and after that the window's
 * constraint pass. The shared state is a set of maps keyed by option keyword, one for the widgets
 * and one for their labels, plus the list of section toggles. Their keys and pointers must agree,
 * since a widget's option is found by reverse lookup.
 */
#include "tab.h"

#include "app/veldialog.h"
#include "comboboxex.h"
#include "errormark.h"
#include "model/optionmodel.h"
#include "velbuttongroup.h"
#include "velcheckboxbutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kToolTipStyle = QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");

// Gives null both when no catalogue is loaded and when the catalogue lacks the keyword, so callers
// need a single null check for either case.
vOption *lookupOption(const QString &keyword)
{
    return currentCatalog ? currentCatalog->lookup(keyword) : nullptr;
}

// Whether a check box loads as checked from the stored value and the option.
bool loadsChecked(const vOption *option, const QString &stored)
{
    const vChoice *defaultChoice = option->defaultChoice();
    const bool defaultOn = defaultChoice && defaultChoice->name() == kTrue;
    if (stored.isEmpty())
        return defaultOn;
    if (const vChoice *choice = option->findChoice(stored))
        return choice->name() == kTrue;
    return defaultOn;
}

// A choice the option does not have counts as not blocked, so enableToggle leaves a toggle usable
// when its option lacks a "True" or "False" choice.
bool isBlocked(const vOption *option, const QString &name)
{
    const vChoice *choice = option->findChoice(name);
    return choice && choice->isConstrained();
}

bool widgetChecked(QWidget *widget)
{
    if (auto *button = qobject_cast<VelCheckBoxButton *>(widget))
        return button->isChecked();
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box->isChecked();
    return false;
}

// The result has to equal a choice's text exactly, because markOptionFromWidget looks the choice
// up by it. Position 3 gives "30" for CaHueMaster and "3.0" for other keywords; position 0 gives
// "0" for both.
QString sliderText(const QString &keyword, int value)
{
    if (keyword == QLatin1String("CaHueMaster"))
        return QString::number(value * 10);
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value) + QLatin1String(".0");
}

} // namespace

Tab::Tab(VelDialog *window)
    : QWidget(window)
    , m_window(window)
{
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 8px }VelButtonGroup{ margin-bottom: 8px }"
                                 "QCheckBox{ margin-bottom: 8px }VelCheckBoxButton{ margin-bottom: 8px }"));
    setContentsMargins(10, 10, 10, 10);
}

Tab::~Tab() = default;

// For each widget the marking slot is connected before the window's setConstraints. Qt calls
// direct connections in the order they were made, so the option already holds the new choice when
// the constraints are worked out. Qt::UniqueConnection makes it harmless to call this again after
// more widgets were added.
void Tab::connectWidgets()
{
    for (QWidget *widget : qAsConst(optionWidgets)) {
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget)) {
            connectComboBox(combo);
        } else if (auto *button = qobject_cast<VelCheckBoxButton *>(widget)) {
            connect(button, qOverload<int>(&VelCheckBoxButton::toggled), this, qOverload<int>(&Tab::markOption),
                    Qt::UniqueConnection);
            if (m_window)
                connect(button, qOverload<int>(&VelCheckBoxButton::toggled), m_window, &VelDialog::setConstraints,
                        Qt::UniqueConnection);
        } else if (qobject_cast<QCheckBox *>(widget)) {
            connectCheckBox(widget);
        } else if (qobject_cast<QSlider *>(widget)) {
            connectSlider(widget);
        } else if (qobject_cast<VelButtonGroup *>(widget)) {
            connectButtonGroup(widget);
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            connect(radio, &QRadioButton::toggled, this, qOverload<bool>(&Tab::markOption), Qt::UniqueConnection);
            if (m_window)
                connect(radio, &QRadioButton::toggled, m_window, &VelDialog::setConstraints, Qt::UniqueConnection);
        }
    }
    // Section toggles use their second, bool signal for this: the int one records the toggle's own
    // option, the bool one updates the options of the lists it governs.
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        connect(button, qOverload<bool>(&VelCheckBoxButton::toggled), this, &Tab::CheckBoxMarkConstraints,
                Qt::UniqueConnection);
        if (m_window)
            connect(button, qOverload<bool>(&VelCheckBoxButton::toggled), m_window, &VelDialog::setConstraints,
                    Qt::UniqueConnection);
    }
}

// Reaches the widgets in optionWidgets and no others. Passing false unblocks them whatever their
// state was before, so calls do not nest.
void Tab::blockWidgetSignals(bool block)
{
    for (QWidget *widget : qAsConst(optionWidgets))
        widget->blockSignals(block);
}

// Without a catalogue the labels stay as they are. With one, a label whose option is missing keeps
// its old text but is disabled, together with its companion widget if it has one.
void Tab::updateLabels()
{
    if (!currentCatalog)
        return;
    for (auto it = optionLabels.constBegin(); it != optionLabels.constEnd(); ++it) {
        const vOption *option = currentCatalog->lookup(it.key());
        if (QWidget *companion = optionCompanions.value(it.key()))
            companion->setEnabled(option != nullptr);
        if (auto *label = qobject_cast<QLabel *>(it.value())) {
            if (option)
                label->setText(option->text() + QLatin1Char(':'));
            label->setEnabled(option != nullptr);
        } else if (auto *box = qobject_cast<QCheckBox *>(it.value())) {
            if (option) {
                box->setText(option->text());
            } else {
                // A box whose option is missing must not go on showing a check from an earlier
                // catalogue.
                box->setChecked(false);
            }
            box->setEnabled(option != nullptr);
        }
    }
}

// Takes effect when markCustomConstraints next runs, and lasts until it is removed or refresh
// clears the set.
void Tab::addCustomMark(QWidget *widget)
{
    customMarks.insert(widget);
}

void Tab::removeCustomMark(QWidget *widget)
{
    customMarks.remove(widget);
}

QString Tab::tabName()
{
    if (!m_tabName.isEmpty())
        return m_tabName;
    QMessageBox::critical(this, tr("Error"), tr("ERROR: tabName not init'd!"));
    return QStringLiteral("ERROR");
}

// Turns the text shown to the user back into the choice's name. The result is empty for a null
// option or an unknown text, which collectValues takes as nothing to report.
QString Tab::choiceNameForText(const vOption *option, const QString &text)
{
    const vChoice *choice = option ? option->findChoiceByText(text) : nullptr;
    return choice ? choice->name() : QString();
}

// Lists and button groups go through the option, as they show texts while names are wanted. Check
// boxes and toggles give "True" or "False" directly. A slider needs the option's keyword for its
// scale. Other kinds of widget give an empty string.
QString Tab::widgetValue(QWidget *widget, vOption *option) const
{
    if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
        return choiceNameForText(option, combo->currentText());
    if (auto *button = qobject_cast<VelCheckBoxButton *>(widget))
        return button->isChecked() ? kTrue : QStringLiteral("False");
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box->isChecked() ? kTrue : QStringLiteral("False");
    if (auto *slider = qobject_cast<QSlider *>(widget))
        return sliderText(option ? option->keyword() : QString(), slider->value());
    if (auto *group = qobject_cast<VelButtonGroup *>(widget))
        return choiceNameForText(option, group->selectedName());
    return QString();
}

void Tab::updateTabName()
{
}

// Expects the widgets' signals to be blocked, as refresh does; otherwise each value set here would
// start a constraint pass on a half-loaded page.
void Tab::loadWidgetValues()
{
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        vOption *option = lookupOption(it.key());
        const QString stored = readValue(it.key());
        QWidget *widget = it.value();
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget)) {
            loadComboBox(combo, option);
        } else if (auto *button = qobject_cast<VelCheckBoxButton *>(widget)) {
            if (option)
                button->setChecked(loadsChecked(option, stored));
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            if (option)
                box->setChecked(loadsChecked(option, stored));
        } else if (auto *group = qobject_cast<VelButtonGroup *>(widget)) {
            if (!option) {
                group->setGroupEnabled(false);
                continue;
            }
            group->setGroupEnabled(true);
            // The stored choice comes first, then the option's default. With neither there is
            // nothing to select, and the group is disabled.
            const vChoice *choice = stored.isEmpty() ? nullptr : option->findChoice(stored);
            if (!choice)
                choice = option->defaultChoice();
            if (!choice)
                group->setGroupEnabled(false);
            else
                group->selectButtonByName(choice->text());
        }
    }
    // Has to wait until the loop has filled the lists, because a toggle judges by their contents
    // whether its section has anything to choose.
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons))
        button->prepareGoverned();
}

// The stored value is a choice name while the rows show choice texts, so the name is first
// resolved to a choice and the row then found by its text. A choice named "None" with the text
// "Off", for instance, selects the row reading "Off".
void Tab::loadComboBox(QComboBox *combo, vOption *option)
{
    combo->clear();
    if (!option) {
        combo->setEnabled(false);
        return;
    }
    combo->setEnabled(true);
    fillComboBoxItems(combo, option);
    const QString stored = readValue(option->keyword());
    int index = -1;
    if (!stored.isEmpty()) {
        if (const vChoice *choice = option->findChoice(stored))
            index = combo->findText(choice->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    if (index < 0 && option->defaultChoice())
        index = combo->findText(option->defaultChoice()->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Qt selects row 0 by itself when the first item is added to an empty list. If neither the
    // stored value nor the default was found, the index is still -1 and this clears that
    // selection.
    combo->setCurrentIndex(index);
}

// Adds constrained choices too; enableOptionsForComboBox greys them out afterwards, so a row can
// become free again without refilling the list.
void Tab::fillComboBoxItems(QComboBox *combo, vOption *option)
{
    for (const vChoice *choice : option->choices())
        combo->addItem(QIcon(), choice->text());
}

void Tab::createWidgets()
{
}

void Tab::afterLoadValues()
{
}

void Tab::connectComboBox(QComboBox *combo)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, qOverload<int>(&Tab::markOption),
            Qt::UniqueConnection);
    if (m_window)
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), m_window, &VelDialog::setConstraints,
                Qt::UniqueConnection);
}

// Takes a QObject and ignores anything that is not a check box. The signal carries a
// Qt::CheckState, which is 2 for checked, so markOptionFromWidget tests for non-zero and not for
// 1.
void Tab::connectCheckBox(QObject *box)
{
    auto *checkBox = qobject_cast<QCheckBox *>(box);
    if (!checkBox)
        return;
    connect(checkBox, &QCheckBox::stateChanged, this, qOverload<int>(&Tab::markOption), Qt::UniqueConnection);
    if (m_window)
        connect(checkBox, &QCheckBox::stateChanged, m_window, &VelDialog::setConstraints, Qt::UniqueConnection);
}

void Tab::connectSlider(QObject *slider)
{
    auto *s = qobject_cast<QSlider *>(slider);
    if (!s)
        return;
    connect(s, &QSlider::valueChanged, this, qOverload<int>(&Tab::markOption), Qt::UniqueConnection);
    if (m_window)
        connect(s, &QSlider::valueChanged, m_window, &VelDialog::setConstraints, Qt::UniqueConnection);
}

void Tab::connectButtonGroup(QObject *group)
{
    auto *g = qobject_cast<VelButtonGroup *>(group);
    if (!g)
        return;
    connect(g, qOverload<int>(&VelButtonGroup::buttonClicked), this, qOverload<int>(&Tab::markOption),
            Qt::UniqueConnection);
    if (m_window)
        connect(g, qOverload<int>(&VelButtonGroup::buttonClicked), m_window, &VelDialog::setConstraints,
                Qt::UniqueConnection);
}

// For a label this sets both the mark and the tool tip. For a button group it changes the tool tip
// alone; the group's mark is set by markOptionConflict and markCustomConstraints.
void Tab::setConflictIndicator(QWidget *widget, const QString &message, bool on)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        setLabelErrorMark(label, on);
        if (on) {
            label->setToolTip(message);
            label->setStyleSheet(kToolTipStyle);
        } else {
            label->setToolTip(QString());
        }
    } else if (auto *group = qobject_cast<VelButtonGroup *>(widget)) {
        if (on)
            group->setErrorToolTip(message);
        else
            group->clearErrorToolTip();
    }
}

void Tab::beforeRefresh()
{
}

QIcon Tab::tabIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic"));
}

QIcon Tab::tabConstraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic-constraint"));
}

bool Tab::isAvailable()
{
    return false;
}

// The order of the steps matters: values must be in the widgets before they are copied to the
// options, and the options must hold their current choice before enableOptions can tell whether it
// is blocked.
void Tab::refresh()
{
    blockWidgetSignals(true);
    updateTabName();
    // Cleared before beforeRefresh runs, so that marks added by that step survive.
    customMarks.clear();
    beforeRefresh();
    clearConflictIndicators();
    updateLabels();
    loadWidgetValues();
    // With the signals blocked, loading did not reach the markOption slots, so the choices are
    // recorded here by hand.
    storeWidgetValues();
    afterLoadValues();
    enableOptions();
    blockWidgetSignals(false);
}

QHash<QString, QString> Tab::collectValues()
{
    collectedValues.clear();
    // Options the catalogue lacks, and widgets whose value is empty, are left out of the result
    // and not entered with an empty value.
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        vOption *option = lookupOption(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        for (QWidget *governed : button->governedWidgets()) {
            const QString offValue = button->offValueFor(governed);
            if (optionWidgets.key(governed).isEmpty() || offValue == QLatin1String("no_default"))
                continue;
            if (vOption *option = lookupOption(offValue))
                collectedValues.insert(option->keyword(), widgetValue(governed, option));
        }
    }
    return collectedValues;
}

ValueHash Tab::collectExtraValues()
{
    return ValueHash();
}

void Tab::markOptionConflict(const QString &keyword, const QString &choice)
{
    Q_UNUSED(choice)
    if (auto *label = qobject_cast<QLabel *>(optionLabels.value(keyword))) {
        conflictFlag = true;
        setLabelErrorMark(label, true);
    } else if (auto *box = qobject_cast<QCheckBox *>(optionWidgets.value(keyword))) {
        // The box for this keyword gets neither the error icon nor the conflict flag.
        if (keyword != QLatin1String("Cadj")) {
            conflictFlag = true;
            box->setIcon(QIcon(QStringLiteral(":/icons/error")));
        }
    }
    // A separate test and not a further else: a keyword can have a plain label in optionLabels and
    // a section toggle in optionWidgets, and both need handling. The toggle gets no mark here, it
    // only raises the flag.
    if (auto *group = qobject_cast<VelButtonGroup *>(optionLabels.value(keyword))) {
        conflictFlag = true;
        group->setErrorMark(true);
    } else if (qobject_cast<VelCheckBoxButton *>(optionWidgets.value(keyword))) {
        conflictFlag = true;
    }
}

// Check boxes can carry the mark as an icon or as text, so both are removed.
void Tab::clearConflictIndicators()
{
    for (QWidget *widget : qAsConst(optionLabels)) {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            setLabelErrorMark(label, false);
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            box->setIcon(QIcon());
            box->setText(box->text().remove(errorMarkText()));
        } else if (auto *group = qobject_cast<VelButtonGroup *>(widget)) {
            group->setErrorMark(false);
        }
    }
}

void Tab::beforeMarkConstraints()
{
}

bool Tab::hasConflicts()
{
    return conflictFlag;
}

void Tab::queueChanged()
{
}

// Every recorded change of a widget ends here. The value counts for check boxes, radio buttons and
// sliders; the other kinds are asked for their state directly. A null widget, one that is not in
// optionWidgets, or one whose option is missing is ignored.
void Tab::markOptionFromWidget(int value, QWidget *widget)
{
    if (!widget)
        return;
    const QString keyword = optionWidgets.key(widget);
    vOption *option = keyword.isEmpty() ? nullptr : lookupOption(keyword);
    if (!option)
        return;
    // Compares the exact class name, unlike the casts used elsewhere. A subclass with a
    // meta-object of its own matches none of the branches and would get the option's default
    // choice.
    const QByteArray className = widget->metaObject()->className();
    vChoice *choice = nullptr;
    if (className == "VelCheckBoxButton") {
        choice = option->findChoice(static_cast<VelCheckBoxButton *>(widget)->isChecked() ? kTrue : QStringLiteral("False"));
    } else if (className == "QCheckBox" || className == "QRadioButton") {
        choice = option->findChoice(value != 0 ? kTrue : QStringLiteral("False"));
    } else if (className == "ComboBoxEx") {
        choice = option->findChoiceByText(static_cast<ComboBoxEx *>(widget)->currentText());
    } else if (className == "QSlider") {
        choice = option->findChoiceByText(sliderText(keyword, value));
    } else if (className == "VelButtonGroup") {
        choice = option->findChoiceByText(static_cast<VelButtonGroup *>(widget)->selectedName());
    }
    // If no choice fits the widget's state, such as a list with no current row, the option goes
    // back to its default.
    option->selectChoice(choice ? choice : option->defaultChoice());
}

// Does for all widgets what the markOption slots do for one. The 0 passed for a button group is a
// filler, as its selected name is read instead.
void Tab::storeWidgetValues()
{
    for (QWidget *widget : qAsConst(optionWidgets)) {
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
            markOptionFromWidget(combo->currentIndex(), combo);
        else if (auto *button = qobject_cast<VelCheckBoxButton *>(widget))
            markOptionFromWidget(button->isChecked(), button);
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            markOptionFromWidget(box->isChecked(), box);
        else if (auto *slider = qobject_cast<QSlider *>(widget))
            markOptionFromWidget(slider->value(), slider);
        else if (qobject_cast<VelButtonGroup *>(widget))
            markOptionFromWidget(0, widget);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            markOptionFromWidget(radio->isChecked(), radio);
    }
    // Comes after the loop, which records each list's own row; the other way round, that row would
    // replace what a switched-off section had set.
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons))
        CheckBoxMarkConstraintsWithSender(button);
}

// The flag is raised inside the loop, so an empty set of custom marks reports no conflict.
void Tab::markCustomConstraints()
{
    for (QWidget *widget : qAsConst(customMarks)) {
        conflictFlag = true;
        if (auto *label = qobject_cast<QLabel *>(widget))
            setLabelErrorMark(label, true);
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            box->setIcon(QIcon(QStringLiteral(":/icons/error")));
        else if (auto *group = qobject_cast<VelButtonGroup *>(widget))
            group->setErrorMark(true);
    }
}

void Tab::resetWhileDisabled()
{
}

// Works only as a slot: sender() is null in a plain call, and markOptionFromWidget then returns at
// once.
void Tab::markOption(bool value)
{
    markOptionFromWidget(value, qobject_cast<QWidget *>(sender()));
}

void Tab::markOption(int value)
{
    markOptionFromWidget(value, qobject_cast<QWidget *>(sender()));
}

// Returns true if any widget's selection had to move off a blocked choice. The |= always runs the
// call on its right, so the remaining widgets are still updated after the first change.
bool Tab::enableOptions()
{
    bool changed = false;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        vOption *option = lookupOption(it.key());
        if (!option)
            continue;
        QWidget *widget = it.value();
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
            changed |= enableOptionsForComboBox(combo, option);
        else if (auto *button = qobject_cast<VelCheckBoxButton *>(widget))
            changed |= enableOptionsForCheckBoxButton(button, option);
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            changed |= enableOptionsForCheckBox(box, option);
        else if (auto *group = qobject_cast<VelButtonGroup *>(widget))
            changed |= enableOptionsForButtonGroup(group, option);
    }
    return changed;
}

void Tab::setComboItemBlocked(QComboBox *combo, int index, bool blocked)
{
    // Rows can be greyed only in a QStandardItemModel, which QComboBox uses by default. With
    // another model this does nothing.
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    QStandardItem *item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    if (blocked) {
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setForeground(combo->palette().color(QPalette::Disabled, QPalette::Text));
    } else {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // An empty value removes the grey set earlier, and the row takes its colour from the
        // palette again.
        item->setData(QVariant(), Qt::ForegroundRole);
    }
}

// Greys out blocked rows and, if the current one is blocked, moves to the first free row. With
// rows A, B and C, where A is current and A and B are blocked, firstFree ends at 2, C is selected
// and the result is true. A disabled list is left alone, for example one that loadComboBox found
// no option for.
bool Tab::enableOptionsForComboBox(ComboBoxEx *combo_box, vOption *option)
{
    if (!combo_box->isEnabled())
        return false;
    int firstFree = -1;
    bool currentBlocked = false;
    for (const vChoice *choice : option->choices()) {
        const int index = combo_box->findText(choice->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            continue;
        const bool blocked = choice->isConstrained();
        if (index == combo_box->currentIndex() && blocked)
            currentBlocked = true;
        else if (!blocked && firstFree < 0)
            firstFree = index;
        setComboItemBlocked(combo_box, index, blocked);
    }
    if (!currentBlocked)
        return false;
    // The move must not run the connected slots, which would start another constraint pass from
    // within this one. The option is updated directly below, and the earlier blocking state is put
    // back because refresh calls this with signals already blocked.
    const bool wasBlocked = combo_box->blockSignals(true);
    if (firstFree < 0) {
        combo_box->setCurrentIndex(0);
        combo_box->blockSignals(wasBlocked);
        return false;
    }
    combo_box->setCurrentIndex(firstFree);
    combo_box->blockSignals(wasBlocked);
    markOptionFromWidget(firstFree, combo_box);
    return true;
}

// Sets the state without emitting signals, then records it in the option itself, for the same
// reason as in enableOptionsForComboBox.
void Tab::forceChecked(QWidget *widget, bool checked)
{
    if (auto *button = qobject_cast<VelCheckBoxButton *>(widget)) {
        const bool wasBlocked = button->blockSignals(true);
        button->setChecked(checked);
        button->blockSignals(wasBlocked);
        markOptionFromWidget(checked, button);
        // Governed lists follow the section, as a click would make them.
        CheckBoxMarkConstraintsWithSender(button);
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        const bool wasBlocked = box->blockSignals(true);
        box->setChecked(checked);
        box->blockSignals(wasBlocked);
        markOptionFromWidget(checked, box);
    }
}

// If "True" is blocked, the widget is forced off and disabled, even when "False" is blocked as
// well. If only "False" is blocked, it is forced on and disabled. If neither is, it is enabled and
// keeps its state. The result is true just when the state was flipped, so a box that is already
// off and gets disabled returns false.
bool Tab::enableToggle(QWidget *widget, vOption *option)
{
    bool changed = false;
    if (isBlocked(option, kTrue)) {
        if (widgetChecked(widget)) {
            forceChecked(widget, false);
            changed = true;
        }
        widget->setEnabled(false);
    } else if (!isBlocked(option, QStringLiteral("False"))) {
        widget->setEnabled(true);
    } else {
        if (!widgetChecked(widget)) {
            forceChecked(widget, true);
            changed = true;
        }
        widget->setEnabled(false);
    }
    return changed;
}

bool Tab::enableOptionsForCheckBox(QCheckBox *check_box, vOption *option)
{
    return enableToggle(check_box, option);
}

bool Tab::enableOptionsForCheckBoxButton(VelCheckBoxButton *checkbox_button, vOption *option)
{
    return enableToggle(checkbox_button, option);
}

// Buttons are matched to choices by their text, and a button without a choice is skipped. Whether
// the selection must move is judged by the option's current choice and not by the pressed button,
// so the option has to be up to date before this runs.
bool Tab::enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option)
{
    button_group->setGroupEnabled(true);
    int firstFree = -1;
    int blockedCount = 0;
    bool result = false;
    const QStringList names = button_group->buttonNames();
    for (int i = 0; i < names.size(); ++i) {
        vChoice *choice = option->findChoiceByText(names.at(i));
        if (!choice)
            continue;
        const bool blocked = choice->isConstrained();
        button_group->enableButton(i, !blocked);
        if (!blocked && firstFree < 0)
            firstFree = i;
        else if (blocked)
            ++blockedCount;
        if (choice == option->currentChoice() && blocked)
            result = true;
    }
    if (result) {
        if (firstFree < 0) {
            // Leaves the option without a choice for the moment; if all its choices turn out to be
            // blocked, the first one is selected below.
            option->selectChoice(nullptr);
        } else {
            option->selectChoice(option->findChoiceByText(names.at(firstFree)));
            button_group->setButton(firstFree);
        }
    }
    const int n = option->choiceCount();
    // With 3 choices, 3 blocked disables the group and falls back to the first choice; 2 blocked
    // also disables it, since one choice is no choice; 1 or 0 blocked leaves it enabled. An option
    // with a single free choice is disabled too, as 0 equals 1 - 1. With no choices at all the
    // first branch runs, hence the test for an empty list.
    if (blockedCount == n) {
        button_group->setGroupEnabled(false);
        button_group->setLabelNormal(true);
        if (!option->choices().isEmpty())
            option->selectChoice(option->choices().first());
        button_group->setButton(0);
    } else if (blockedCount == n - 1) {
        button_group->setGroupEnabled(false);
        button_group->setLabelNormal(true);
    } else {
        button_group->setGroupEnabled(true);
    }
    return result;
}

void Tab::CheckBoxMarkConstraints()
{
    if (auto *button = qobject_cast<VelCheckBoxButton *>(sender()))
        CheckBoxMarkConstraintsWithSender(button);
}

// Handles the drop-down lists among the governed widgets and passes over the rest. It changes the
// lists' options, not the rows they show.
void Tab::CheckBoxMarkConstraintsWithSender(VelCheckBoxButton *check_button)
{
    for (QWidget *widget : check_button->governedWidgets()) {
        auto *combo = qobject_cast<ComboBoxEx *>(widget);
        if (!combo)
            continue;
        // Switching the section on records the row each list shows, so the option matches what the
        // user sees again.
        if (check_button->isChecked()) {
            markOptionFromWidget(combo->currentIndex(), combo);
            continue;
        }
        vOption *option = lookupOption(optionWidgets.key(combo));
        if (!option)
            continue;
        if (vChoice *off = option->findChoiceByText(check_button->offValueFor(combo)))
            option->selectChoice(off);
    }
}
