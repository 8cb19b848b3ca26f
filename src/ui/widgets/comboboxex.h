#pragma once

#include <QComboBox>

// A combo box whose drop-down list is always wide enough for its longest
// item, which asks its layout for the width of that item, and whose closed
// box shortens a text too long for the room it got with "…" (the whole
// text is then its tool tip). Items bound to an option carry the choice
// name as their data.
class ComboBoxEx : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBoxEx(QWidget *parent = nullptr);

    // The pop-up width the list gets when it opens.
    int popupWidth() const;

    // The item standing for a choice name: by its data, or else by its
    // text (items added without data). -1 when there is none.
    int findChoiceItem(const QString &choiceName) const;
    // The choice name of an item: its data, or null for items without.
    QString choiceAt(int index) const;

    void showPopup() override;
    // The longest item's width, as the closed box draws it.
    QSize sizeHint() const override;
    // A few characters: where the layout has less room than the longest
    // item, the box takes what there is and shortens its text.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The current text as the closed box shows it: whole or shortened.
    QString shownText() const;
    void updateToolTip();
    // An item selected in the closed list (what assistive technology does
    // to choose one) becomes the current item, as a click would make it.
    void takeSelectedItem();

    // What the tool tip was worked out for: the constraint pass touches
    // the current item of many boxes on every click without changing
    // their text.
    QString m_tipText;
    int m_tipWidth = -1;
};
