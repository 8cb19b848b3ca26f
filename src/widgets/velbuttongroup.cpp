/*
 * Keeps three things in step: the checked button, the icons and the title line. A click,
 * setButton() and selectButtonByName() meet in selectButtonByName(), which swaps the icons, checks
 * the button and has constructLabel() rebuild the title. Buttons are found by accessible name, so
 * names should differ within a group. The title's look comes from m_labelColor and m_errorToolTip;
 * whoever changes one of them must call applyLabelStyle() afterwards.
 */
#include "velbuttongroup.h"

#include "errormark.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kToolTipStyle = QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");
}

// The normal title colour is read once from the parent's palette, or from the group's own when
// there is no parent; a later palette change doesn't reach it.
VelButtonGroup::VelButtonGroup(QWidget *parent, const QString &title)
    : QFrame(parent)
    , m_layout(new QGridLayout(this))
    , m_group(std::make_unique<QButtonGroup>())
    , m_label(new QLabel(title, this))
    , m_title(title)
    , m_normalColor((parent ? parent->palette() : palette()).color(QPalette::WindowText))
{
    m_layout->setSpacing(3);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The title spans four columns of row 0; addButton() fills row 1 from the left.
    m_layout->addWidget(m_label, 0, 0, 1, 4, Qt::AlignLeft);
    m_labelColor = m_normalColor.name();
    applyLabelStyle();
    setStyleSheet(QStringLiteral("QPushButton{ border: none; outline: none; }"));
    setFocusPolicy(Qt::StrongFocus);
    m_group->setExclusive(true);
    // Qt runs slots in the order they were connected, so setButton() has updated selection, icons
    // and title before emit_buttonClicked() tells the listeners.
    connect(m_group.get(), qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            qOverload<QAbstractButton *>(&VelButtonGroup::setButton), Qt::UniqueConnection);
    connect(m_group.get(), qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &VelButtonGroup::emit_buttonClicked);
}

VelButtonGroup::~VelButtonGroup() = default;

// Appends to m_buttons and m_iconPaths together, as the other methods use one index for both. The
// new button is unchecked; nothing is selected until a click or a select call.
void VelButtonGroup::addButton(const QString &name, const QString &iconPath)
{
    auto *button = new QPushButton(this);
    button->setAccessibleName(name);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(50, 50));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::StrongFocus);
    m_buttons.append(button);
    m_iconPaths.append(iconPath);
    m_group->addButton(button);
    m_layout->addWidget(button, 1, m_buttonCount++, Qt::AlignLeft);
}

// Selects from code or after a click. setChecked() doesn't emit clicked, so a selection made by a
// caller sends no buttonClicked. Without buttons it does nothing.
void VelButtonGroup::selectButtonByName(const QString &name)
{
    if (m_buttons.isEmpty())
        return;
    bool matched = false;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton *button = m_buttons.at(i);
        if (button->accessibleName() == name) {
            button->setIcon(QIcon(m_iconPaths.at(i) + QLatin1String("-selected")));
            button->setChecked(true);
            matched = true;
        } else {
            // Only the icon is put back here; the exclusive group unchecks the previous button by
            // itself.
            button->setIcon(QIcon(m_iconPaths.at(i)));
        }
    }
    // An unknown name falls back to the first button, so a group with buttons doesn't stay without
    // a selection.
    if (!matched) {
        m_buttons.first()->setIcon(QIcon(m_iconPaths.first() + QLatin1String("-selected")));
        m_buttons.first()->setChecked(true);
    }
    if (selectedIndex() >= 0)
        constructLabel();
    else
        m_label->setText(m_title);
}

QString VelButtonGroup::selectedName() const
{
    const int index = selectedIndex();
    return index < 0 ? QString() : m_buttons.at(index)->accessibleName();
}

// Gives -1 while nothing is checked, which selectedName() turns into a null string.
int VelButtonGroup::selectedIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

QStringList VelButtonGroup::buttonNames() const
{
    QStringList names;
    for (const QPushButton *button : m_buttons)
        names << button->accessibleName();
    return names;
}

// An index outside the row, such as -1, leaves the selection as it is.
void VelButtonGroup::setButton(int button_index)
{
    if (button_index >= 0 && button_index < m_buttons.size())
        selectButtonByName(m_buttons.at(button_index)->accessibleName());
}

void VelButtonGroup::setButton(QAbstractButton *button)
{
    if (button)
        selectButtonByName(button->accessibleName());
}

void VelButtonGroup::enableButton(QAbstractButton *button, bool enabled)
{
    // A disabled group keeps its buttons as they are.
    if (button && isEnabled())
        button->setEnabled(enabled);
}

void VelButtonGroup::enableButton(int index, bool enabled)
{
    if (index >= 0 && index < m_buttons.size())
        enableButton(m_buttons.at(index), enabled);
}

// The error mark is part of the label's text and setText() would drop it, so it is looked for
// first and put back after. Title "Duplex" with "Off" selected reads "Duplex Off".
void VelButtonGroup::constructLabel()
{
    const bool marked = m_label->text().contains(errorMarkText());
    m_label->setText(m_title + QLatin1Char(' ') + selectedName());
    if (marked)
        setLabelErrorMark(m_label, true);
}

void VelButtonGroup::setGroupEnabled(bool enabled)
{
    setEnabled(enabled);
    setLabelNormal(enabled);
}

void VelButtonGroup::setLabelNormal(bool normal)
{
    // A style sheet, not the palette: the tabs' style sheets make Qt
    // re-polish the label when the group is disabled, which would bring
    // back the disabled colour and so grey a title meant to stay normal.
    m_labelColor = normal ? m_normalColor.name() : QStringLiteral("#9f9e9e");
    applyLabelStyle();
}

// setStyleSheet() replaces the whole sheet, so colour and tool tip rule are put together anew each
// time.
void VelButtonGroup::applyLabelStyle()
{
    QString style = QStringLiteral("QLabel { color: %1; }").arg(m_labelColor);
    if (m_errorToolTip)
        style += kToolTipStyle;
    m_label->setStyleSheet(style);
}

void VelButtonGroup::setErrorMark(bool on)
{
    setLabelErrorMark(m_label, on);
}

void VelButtonGroup::setErrorToolTip(const QString &message)
{
    setErrorMark(true);
    m_label->setToolTip(message);
    m_errorToolTip = true;
    applyLabelStyle();
}

void VelButtonGroup::clearErrorToolTip()
{
    setErrorMark(false);
    m_label->setToolTip(QString());
    m_errorToolTip = false;
    applyLabelStyle();
}

// Sends both overloads, pointer first, then the position in m_buttons. The cast holds because
// addButton() puts only QPushButtons into the group.
void VelButtonGroup::emit_buttonClicked(QAbstractButton *button)
{
    emit buttonClicked(button);
    emit buttonClicked(static_cast<int>(m_buttons.indexOf(static_cast<QPushButton *>(button))));
}
