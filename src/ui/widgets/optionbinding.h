#pragma once

#include "core/constraintreason.h"

#include <QString>

class QWidget;
class Tab;
class vChoice;
class vOption;

// Everything the tab framework does with one kind of bound widget: how it
// tells of a change, how it shows a stored value, which choice it shows,
// what it collects and how the constraint state reaches it. Each kind
// (list, check box, radio button, slider, button group, section toggle) is
// described once here; the Tab base class only asks `bindingFor`.
class WidgetBinding
{
public:
    virtual ~WidgetBinding() = default;

    // Connects the widget's change signal to the tab's markOption and, after
    // it, to the tab's optionChanged signal (model first, then the pass).
    virtual void connect(Tab &tab, QWidget *widget) const = 0;
    // Shows the stored choice name, or the option's default; a missing
    // option disables the widget.
    virtual void load(Tab &tab, QWidget *widget, vOption *option, const QString &stored) const = 0;
    // The value the widget's change signal would carry now.
    virtual int state(const QWidget *widget) const = 0;
    // The choice the widget shows, given the value of its change signal;
    // null when it shows none.
    virtual vChoice *shownChoice(const QWidget *widget, const vOption *option, int value) const = 0;
    // The choice name collected for the print system (empty when none).
    virtual QString value(const QWidget *widget, const vOption *option) const = 0;
    // Applies the constraint state; true when the widget's value was moved
    // off a blocked choice.
    virtual bool enable(Tab &tab, QWidget *widget, vOption *option) const = 0;
};

// The binding for a widget, or null for widgets the framework ignores.
const WidgetBinding *bindingFor(const QWidget *widget);

// Widgets that show an option's title (labels, check boxes, button
// groups): the title, the conflict mark and the reason for it.
namespace OptionTitle {
// The dynamic property in which a check box or section toggle keeps why
// the constraints lock it; its tool tip falls back to it.
extern const char *const kLockReason;
// Shows the option's text, or disables the widget when the option is missing.
void update(QWidget *title, const vOption *option);
// Removes the conflict mark and its reason.
void clear(QWidget *title);
// Sets the conflict mark, with the reason as tool tip and accessible
// description when there is one.
void mark(QWidget *title, const QString &reason);
}

