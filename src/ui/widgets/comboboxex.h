#pragma once

#include <QComboBox>

// A combo box whose drop-down list is always wide enough for its longest
// item, and whose closed box shortens a text too long for it with "…"
// (the whole text is then its tool tip). Items bound to an option carry
// the choice name as their data.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // An item selected in the closed list (what assistive technology does
    // to choose one) becomes the current item, as a click would make it.
    void takeSelectedItem();
};
