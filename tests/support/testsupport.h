#pragma once

// Helpers of the window and widget tests, on top of the core ones.
#include "coresupport.h"

#include <QWidget>

#include <functional>
#include <memory>

// The lightness (0 to 255) of the darkest pixel a widget draws: dark text
// stays well below 100, the greyed-out text colour well above.
int darkestLightness(QWidget *widget);

class QAbstractButton;
class QMessageBox;
// Answers every message box that comes up while `action` runs; returns
// "title|text" of each, in order. `choose` may name the button to click
// (null: the box is accepted).
QStringList answerMessageBoxes(const std::function<void()> &action,
                               const std::function<QAbstractButton *(QMessageBox *)> &choose = {});

// The child widget with the given accessible name, or null.
template<typename T>
T *findNamed(QWidget *parent, const char *accessibleName)
{
    for (T *widget : parent->template findChildren<T *>()) {
        if (widget->accessibleName() == QLatin1String(accessibleName))
            return widget;
    }
    return nullptr;
}

class QPushButton;
class VelButtonGroup;
// The button of a group with the given accessible name (the English name,
// the same in every language), or null.
QPushButton *groupButton(VelButtonGroup *group, const QString &accessibleName);

class VelDialog;
// The row of a queue in the window's queue table, or -1.
int queueRow(VelDialog &window, const QString &queue);

class ComboBoxEx;
class VelCheckBoxButton;
// The child with the accessible name; the test stops when there is none.
template<typename T>
T *widget(QWidget &parent, const char *name)
{
    T *found = findNamed<T>(&parent, name);
    if (!found)
        qFatal("no widget %s", name);
    return found;
}
// Clicks a section toggle's icon, as a user switches the section.
void click(VelCheckBoxButton *toggle);
// Selects the list item standing for a choice name; the test stops when
// there is none.
void choose(ComboBoxEx *combo, const char *choice);
// "title|text" of the window's box after a successful Apply.
QString successBox();

// One window test's world: a fresh user (own settings folder, no print
// defaults), no catalogue before and after, and the window opened on a
// queue. Create it in init() and drop it in cleanup().
class WindowSession
{
public:
    WindowSession();
    ~WindowSession();
    WindowSession(const WindowSession &) = delete;
    WindowSession &operator=(const WindowSession &) = delete;

    // A new window with `queue` selected (any window before is closed);
    // the test stops when the queue does not load.
    VelDialog *open(const QString &queue);
    VelDialog *window() const { return m_window.get(); }
    void closeWindow();
    const ScopedTestUser &user() const { return m_user; }

private:
    ScopedTestUser m_user;
    std::unique_ptr<VelDialog> m_window;
};

