#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QCheckBox;
class QGridLayout;
class QIcon;
class QPushButton;

// A section toggle: an icon with a small check box in its lower left
// corner. It switches a feature on or off and governs the feature's other
// widgets: they are enabled only while it is on, and each may name the
// choice that stands for "off" (by choice name, which a list item carries
// as its data, so it holds in every language).
class VelCheckBoxButton : public QFrame
{
    Q_OBJECT
public:
    VelCheckBoxButton(QWidget *parent, const QIcon &icon);

    // The off value of a governed widget that has no choice standing for
    // "off" (labels, inputs, lists that keep their value).
    static const QString kNoDefault;

    bool isChecked() const;
    void setChecked(bool checked);
    void addGoverned(QWidget *widget, const QString &offValue);
    // Stops governing a widget (for a part of the section this printer lacks).
    void removeGoverned(QWidget *widget);
    QList<QWidget *> governedWidgets() const { return m_governed; }
    QString offValueFor(QWidget *widget) const;
    void prepareGoverned();
    // False when the last prepareGoverned found a governed list that the
    // printer offers but with nothing left to choose besides "off": the
    // section cannot be switched on, whatever the constraint pass allows,
    // until the next load finds choices again.
    bool hasChoices() const { return m_hasChoices; }

    QCheckBox *checkBox() const { return m_checkBox; }
    QPushButton *iconButton() const { return m_iconButton; }

protected:
    // The toggle is one focus stop: Space switches it, a focus frame shows it.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

signals:
    void toggled(bool state);
    void toggled(int state);

private slots:
    void emit_toggled();
    void fire_signals();
    void set_enabled(bool toggle);

private:
    QPushButton *m_iconButton = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QGridLayout *m_layout = nullptr;
    QList<QWidget *> m_governed;
    QStringList m_offValues;
    bool m_hasChoices = true;
};
