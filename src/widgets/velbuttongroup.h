/*
 * Declares a button row whose buttons are added one by one with a name and an icon path, then
 * selected by name, index or pointer. Clicks are reported through two buttonClicked overloads,
 * after the selection has changed.
 */
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;

// A titled row of checkable icon buttons of which exactly one is selected;
// the title line shows the selected button's name.
class VelButtonGroup : public QFrame
{
    Q_OBJECT
public:
    VelButtonGroup(QWidget *parent, const QString &title);
    // Defined in the .cpp, where QButtonGroup is complete; the unique_ptr couldn't delete it here.
    ~VelButtonGroup() override;

    void addButton(const QString &name, const QString &iconPath);
    void selectButtonByName(const QString &name);
    QString selectedName() const;
    int selectedIndex() const;
    QStringList buttonNames() const;
    QList<QPushButton *> buttons() const { return m_buttons; }
    QLabel *label() const { return m_label; }
    const QString &title() const { return m_title; }

    void setLabelNormal(bool normal);
    void setErrorMark(bool on);
    void setErrorToolTip(const QString &message);
    void clearErrorToolTip();

    // Also sets the title colour to match; call setLabelNormal(true) afterwards to keep a disabled
    // group's title normal.
    virtual void setGroupEnabled(bool enabled);

signals:
    void buttonClicked(int index);
    void buttonClicked(QAbstractButton *button);

public slots:
    virtual void setButton(int button_index);
    virtual void setButton(QAbstractButton *button);
    void enableButton(QAbstractButton *button, bool enabled);
    void enableButton(int index, bool enabled);
    void constructLabel();

private slots:
    void emit_buttonClicked(QAbstractButton *button);

private:
    void applyLabelStyle();

    QGridLayout *m_layout = nullptr;
    std::unique_ptr<QButtonGroup> m_group;
    QList<QPushButton *> m_buttons;
    // Icon path of the button at the same index; the selected look is this path plus "-selected".
    QStringList m_iconPaths;
    QLabel *m_label = nullptr;
    QString m_title;
    // Next free column in the button row.
    int m_buttonCount = 0;
    QColor m_normalColor;
    QString m_labelColor;
    bool m_errorToolTip = false;
};
