#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QIcon;
class QLabel;
class QPushButton;

// A titled row of checkable icon buttons of which exactly one is selected;
// the title line shows the selected button's name.
//
// A button has three identities: its name (the translated text shown in
// the title), its accessible name (fixed in every language, for assistive
// technology and automation) and the option choices it stands for (the
// language-independent link to the model).
class VelButtonGroup : public QFrame
{
    Q_OBJECT
public:
    VelButtonGroup(QWidget *parent, const QString &title);
    ~VelButtonGroup() override;

    // `choices` are the choice names the button stands for, tried in order;
    // `accessibleName` defaults to the name.
    void addButton(const QString &name, const QString &iconPath, const QStringList &choices = QStringList(),
                   const QString &accessibleName = QString());
    void selectButtonByName(const QString &name);
    // Selects button `index` without emitting anything: loading and the
    // constraint pass use it. Out of range selects the first button.
    void selectButtonAt(int index);
    QString selectedName() const;
    int selectedIndex() const;
    QStringList buttonNames() const;
    QString nameAt(int index) const;
    QStringList choicesAt(int index) const;
    // The button that stands for a choice name, or -1.
    int indexForChoice(const QString &choiceName) const;
    int indexOfName(const QString &name) const;
    QList<QPushButton *> buttons() const { return m_buttons; }
    QLabel *label() const { return m_label; }
    const QString &title() const { return m_title; }

    void setLabelNormal(bool normal);
    void setErrorMark(bool on);
    void setErrorToolTip(const QString &message);
    void clearErrorToolTip();
    // Why a button is locked (empty: it is not); shown as its tool tip and
    // given to screen readers as its description.
    void setButtonReason(int index, const QString &reason);

    virtual void setGroupEnabled(bool enabled);

    // The icon of a button path as the group draws it: the plain picture,
    // and for the disabled state a faded grey one with a lock, so a locked
    // choice reads as locked rather than merely lighter.
    static QIcon buttonIcon(const QString &path);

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
    void buttonToggled(QAbstractButton *button, bool checked);

private:
    void applyLabelStyle();
    void showSelection(int index);

    QGridLayout *m_layout = nullptr;
    std::unique_ptr<QButtonGroup> m_group;
    QList<QPushButton *> m_buttons;
    QStringList m_iconPaths;
    QStringList m_names;
    QList<QStringList> m_choices;
    QLabel *m_label = nullptr;
    QString m_title;
    int m_buttonCount = 0;
    QColor m_normalColor;
    QString m_labelColor;
    bool m_errorToolTip = false;
    bool m_selecting = false;
};
