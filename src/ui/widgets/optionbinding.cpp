/*
 * Lets a tab treat six kinds of option widget alike. One stateless WidgetBinding per kind connects
 * the widget to the Tab, loads a stored choice where the kind supports it, and turns what the
 * widget shows back into a vChoice or a value string. bindingFor() picks the binding by the
 * widget's class; the bindings then static_cast to that class unchecked, so each must be given
 * only widgets it was picked for. OptionTitle handles the widget that names an option: update()
 * sets its text and availability, while mark() and clear() put on and withdraw a conflict, sharing
 * the reason through a dynamic property on that widget.
 */
#include "ui/widgets/optionbinding.h"

#include "ui/widgets/accessibility.h"

#include "ui/widgets/comboboxex.h"
#include "ui/widgets/errormark.h"
#include "core/optionmodel.h"
#include "ui/widgets/plaintext.h"
#include "ui/widgets/resourceicon.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace {

// These are compared with choice names and also returned as values, so spelling and case must
// match the option's choices exactly.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kToolTipStyle = QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");

// Whether a check box loads as checked from the stored value and the option.
bool loadsChecked(const vOption *option, const QString &stored)
{
    // An option without a default choice counts as off.
    const vChoice *defaultChoice = option->defaultChoice();
    const bool defaultOn = defaultChoice && defaultChoice->name() == kTrue;
    if (stored.isEmpty())
        return defaultOn;
    // A stored name wins only if the option still has that choice: with default "True", a stored
    // "False" loads unchecked, but a name the option doesn't know loads checked, like the default.
    if (const vChoice *choice = option->findChoice(stored))
        return choice->name() == kTrue;
    return defaultOn;
}

// Null when the option is missing or has no choice named "True" or "False", so callers must expect
// null even for a valid option.
vChoice *switchChoice(const vOption *option, bool on)
{
    return option ? option->findChoice(on ? kTrue : kFalse) : nullptr;
}

// Builds the text a slider position stands for, which SliderBinding looks up among the choices'
// texts, so the format must match them to the character. For "CaHueMaster" 3 gives "30" and -2
// gives "-20"; for other keywords 5 gives "5.0" and -3 gives "-3.0".
QString sliderText(const QString &keyword, int value)
{
    if (keyword == QLatin1String("CaHueMaster"))
        return QString::number(value * 10);
    // Zero has no decimal part: "0", not "0.0".
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value) + QLatin1String(".0");
}

// No choice becomes a null string, so value() can pass on a failed lookup without a check of its
// own.
QString nameOf(const vChoice *choice)
{
    return choice ? choice->name() : QString();
}

class ComboBinding : public WidgetBinding
{
public:
    void connect(Tab &tab, QWidget *widget) const override { tab.connectComboBox(static_cast<ComboBoxEx *>(widget)); }
    void load(Tab &tab, QWidget *widget, vOption *option, const QString &) const override
    {
        tab.loadComboBox(static_cast<ComboBoxEx *>(widget), option);
    }
    int state(const QWidget *widget) const override { return static_cast<const ComboBoxEx *>(widget)->currentIndex(); }
    // The value argument is ignored; the current item decides.
    vChoice *shownChoice(const QWidget *widget, const vOption *option, int) const override
    {
        if (!option)
            return nullptr;
        const auto *combo = static_cast<const ComboBoxEx *>(widget);
        const int index = combo->currentIndex();
        if (index < 0)
            return nullptr;
        const QString name = combo->choiceAt(index);
        // Items with data are found by choice name, items without by their visible text. The test
        // is isNull, not isEmpty, so an item whose data is an empty but non-null string is still
        // looked up by name.
        return name.isNull() ? option->findChoiceByText(combo->itemText(index)) : option->findChoice(name);
    }
    QString value(const QWidget *widget, const vOption *option) const override
    {
        return nameOf(shownChoice(widget, option, 0));
    }
    bool enable(Tab &tab, QWidget *widget, vOption *option) const override
    {
        return tab.enableOptionsForComboBox(static_cast<ComboBoxEx *>(widget), option);
    }
};

class CheckBoxBinding : public WidgetBinding
{
public:
    void connect(Tab &tab, QWidget *widget) const override { tab.connectCheckBox(widget); }
    void load(Tab &, QWidget *widget, vOption *option, const QString &stored) const override
    {
        // Without an option the box keeps its check state; nothing is reset here.
        if (option)
            static_cast<QCheckBox *>(widget)->setChecked(loadsChecked(option, stored));
    }
    int state(const QWidget *widget) const override { return static_cast<const QCheckBox *>(widget)->isChecked(); }
    vChoice *shownChoice(const QWidget *, const vOption *option, int value) const override
    {
        return switchChoice(option, value != 0);
    }
    // Read from the box alone, so it gives "True" or "False" even when the option is missing or
    // has no such choice.
    QString value(const QWidget *widget, const vOption *) const override
    {
        return static_cast<const QCheckBox *>(widget)->isChecked() ? kTrue : kFalse;
    }
    bool enable(Tab &tab, QWidget *widget, vOption *option) const override
    {
        return tab.enableOptionsForCheckBox(static_cast<QCheckBox *>(widget), option);
    }
};

// A radio button stands for an on/off option when loaded or asked for its choice, but it yields no
// value string and takes no part in enabling.
class RadioBinding : public WidgetBinding
{
public:
    void connect(Tab &tab, QWidget *widget) const override
    {
        tab.relayChange(static_cast<QRadioButton *>(widget), &QRadioButton::toggled);
    }
    void load(Tab &, QWidget *widget, vOption *option, const QString &stored) const override
    {
        if (option)
            static_cast<QRadioButton *>(widget)->setChecked(loadsChecked(option, stored));
    }
    int state(const QWidget *widget) const override { return static_cast<const QRadioButton *>(widget)->isChecked(); }
    vChoice *shownChoice(const QWidget *, const vOption *option, int value) const override
    {
        // toggled is emitted when a button goes off as well as on, so value decides between the
        // two choices: 0 gives "False", anything else "True".
        return switchChoice(option, value != 0);
    }
    QString value(const QWidget *, const vOption *) const override { return QString(); }
    bool enable(Tab &, QWidget *, vOption *) const override { return false; }
};

class SliderBinding : public WidgetBinding
{
public:
    void connect(Tab &tab, QWidget *widget) const override { tab.connectSlider(widget); }
    // The stored value doesn't move the slider: loading through this binding leaves its position
    // alone.
    void load(Tab &, QWidget *, vOption *, const QString &) const override {}
    int state(const QWidget *widget) const override { return static_cast<const QSlider *>(widget)->value(); }
    vChoice *shownChoice(const QWidget *, const vOption *option, int value) const override
    {
        return option ? option->findChoiceByText(sliderText(option->keyword(), value)) : nullptr;
    }
    QString value(const QWidget *widget, const vOption *option) const override
    {
        // Returns the position's text, not a choice name, and doesn't check that a choice has it.
        // With no option the keyword is empty, so the general format applies: 4 gives "4.0".
        return sliderText(option ? option->keyword() : QString(), static_cast<const QSlider *>(widget)->value());
    }
    bool enable(Tab &, QWidget *, vOption *) const override { return false; }
};

class ButtonGroupBinding : public WidgetBinding
{
public:
    void connect(Tab &tab, QWidget *widget) const override { tab.connectButtonGroup(widget); }
    void load(Tab &, QWidget *widget, vOption *option, const QString &stored) const override
    {
        auto *group = static_cast<VelButtonGroup *>(widget);
        if (!option) {
            group->setGroupEnabled(false);
            return;
        }
        // Enabled before the choice is worked out, because an earlier load without an option or a
        // default may have left the group disabled.
        group->setGroupEnabled(true);
        const vChoice *choice = stored.isEmpty() ? nullptr : option->findChoice(stored);
        // An empty stored value and one the option no longer has both fall back to the default.
        if (!choice)
            choice = option->defaultChoice();
        // With neither a stored nor a default choice there is no button to select, so the group is
        // disabled and its selection left as it was.
        if (!choice)
            group->setGroupEnabled(false);
        else
            group->selectButtonAt(Tab::buttonForChoice(group, choice));
    }
    // Constant, so it says nothing about the selection; shownChoice() reads the group's selected
    // index instead.
    int state(const QWidget *) const override { return 0; }
    vChoice *shownChoice(const QWidget *widget, const vOption *option, int) const override
    {
        const auto *group = static_cast<const VelButtonGroup *>(widget);
        const int index = group->selectedIndex();
        // A negative index means no button is selected: the result is null, and value() then
        // returns a null string.
        return option && index >= 0 ? Tab::choiceForButton(group, option, index) : nullptr;
    }
    QString value(const QWidget *widget, const vOption *option) const override
    {
        return nameOf(shownChoice(widget, option, 0));
    }
    bool enable(Tab &tab, QWidget *widget, vOption *option) const override
    {
        return tab.enableOptionsForButtonGroup(static_cast<VelButtonGroup *>(widget), option);
    }
};

class SectionToggleBinding : public WidgetBinding
{
public:
    void connect(Tab &tab, QWidget *widget) const override
    {
        // qOverload picks the toggled signal that carries an int.
        tab.relayChange(static_cast<VelCheckBoxButton *>(widget), qOverload<int>(&VelCheckBoxButton::toggled));
    }
    // A section this printer does not have is off and locked.
    void load(Tab &, QWidget *widget, vOption *option, const QString &stored) const override
    {
        auto *toggle = static_cast<VelCheckBoxButton *>(widget);
        if (!option) {
            toggle->setChecked(false);
            toggle->setEnabled(false);
            return;
        }
        toggle->setChecked(loadsChecked(option, stored));
    }
    int state(const QWidget *widget) const override
    {
        return static_cast<const VelCheckBoxButton *>(widget)->isChecked();
    }
    // The button's own state counts, not the signal's value.
    vChoice *shownChoice(const QWidget *widget, const vOption *option, int) const override
    {
        return switchChoice(option, static_cast<const VelCheckBoxButton *>(widget)->isChecked());
    }
    QString value(const QWidget *widget, const vOption *) const override
    {
        return static_cast<const VelCheckBoxButton *>(widget)->isChecked() ? kTrue : kFalse;
    }
    bool enable(Tab &tab, QWidget *widget, vOption *option) const override
    {
        return tab.enableOptionsForCheckBoxButton(static_cast<VelCheckBoxButton *>(widget), option);
    }
};

} // namespace

// The bindings hold no data, so one static instance per kind serves all widgets; callers get a
// pointer that lasts for the program and must not delete it. qobject_cast also accepts subclasses,
// so the first matching test wins. A null widget or another class, such as a plain QComboBox,
// gives null.
const WidgetBinding *bindingFor(const QWidget *widget)
{
    static const ComboBinding combo;
    static const CheckBoxBinding checkBox;
    static const RadioBinding radio;
    static const SliderBinding slider;
    static const ButtonGroupBinding group;
    static const SectionToggleBinding toggle;
    if (qobject_cast<const ComboBoxEx *>(widget))
        return &combo;
    if (qobject_cast<const QCheckBox *>(widget))
        return &checkBox;
    if (qobject_cast<const QRadioButton *>(widget))
        return &radio;
    if (qobject_cast<const QSlider *>(widget))
        return &slider;
    if (qobject_cast<const VelButtonGroup *>(widget))
        return &group;
    if (qobject_cast<const VelCheckBoxButton *>(widget))
        return &toggle;
    return nullptr;
}

namespace OptionTitle {

const char *const kLockReason = "optideskLockReason";

// Without an option the title keeps its old text and is disabled. Widgets other than labels and
// check boxes are left untouched.
void update(QWidget *title, const vOption *option)
{
    if (auto *label = qobject_cast<QLabel *>(title)) {
        // Goes through setLabelText so that a conflict mark already on the label survives the new
        // text; "Paper size" is shown as "Paper size:".
        if (option)
            setLabelText(label, option->text() + QLatin1Char(':'));
        label->setEnabled(option != nullptr);
    } else if (auto *box = qobject_cast<QCheckBox *>(title)) {
        // A box shows the option's text without the colon. If the option is missing it is also
        // unchecked, which emits toggled when it was checked.
        if (option)
            box->setText(option->text());
        else
            box->setChecked(false);
        box->setEnabled(option != nullptr);
    }
}

// Reasons set by mark() are withdrawn by clear(); a tool tip a tab set
// for its own rule (setConflictIndicator) is left to the tab.
const char *const kMarkReason = "optideskMarkReason";

void clear(QWidget *title)
{
    // Must be read before the next line, since setting an invalid QVariant removes the property.
    const bool hadReason = !title->property(kMarkReason).toString().isEmpty();
    title->setProperty(kMarkReason, QVariant());
    if (auto *label = qobject_cast<QLabel *>(title)) {
        setLabelErrorMark(label, false);
        if (hadReason) {
            label->setToolTip(QString());
            setReasonDescription(label, QString());
        }
    } else if (auto *box = qobject_cast<QCheckBox *>(title)) {
        box->setIcon(QIcon());
        box->setText(box->text().remove(errorMarkText()));
        // A locked box keeps saying why it is locked.
        const QString lockReason = box->property(kLockReason).toString();
        // Unlike a label's, a box's tool tip and description are rewritten on every clear, whether
        // or not mark() gave a reason; with no lock reason both are set from an empty string.
        box->setToolTip(plainToolTip(lockReason));
        setReasonDescription(box, lockReason);
    } else if (auto *group = qobject_cast<VelButtonGroup *>(title)) {
        // Mirrors mark(): a group marked with a reason got an error tool tip, one marked without
        // got only the error mark, and each is withdrawn by its own call.
        if (hadReason)
            group->clearErrorToolTip();
        else
            group->setErrorMark(false);
    }
}

void mark(QWidget *title, const QString &reason)
{
    // An empty reason doesn't overwrite one from an earlier mark(), so clear() still knows there
    // is a reason to withdraw.
    if (!reason.isEmpty())
        title->setProperty(kMarkReason, reason);
    if (auto *label = qobject_cast<QLabel *>(title)) {
        setLabelErrorMark(label, true);
        if (!reason.isEmpty()) {
            label->setToolTip(plainToolTip(reason));
            setReasonDescription(label, reason);
            // clear() leaves this sheet on the label, so marking it again finds the same sheet and
            // skips the repolish.
            updateStyleSheet(label, kToolTipStyle);
        }
    } else if (auto *box = qobject_cast<QCheckBox *>(title)) {
        box->setIcon(resourceIcon(QStringLiteral(":/icons/error")));
        if (!reason.isEmpty()) {
            box->setToolTip(plainToolTip(reason));
            setReasonDescription(box, reason);
        }
    } else if (auto *group = qobject_cast<VelButtonGroup *>(title)) {
        if (reason.isEmpty())
            group->setErrorMark(true);
        else
            group->setErrorToolTip(reason);
    }
}

} // namespace OptionTitle
