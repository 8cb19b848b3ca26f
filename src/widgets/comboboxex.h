#pragma once

#include <QComboBox>

// A combo box whose drop-down list is always wide enough for its longest item.
class ComboBoxEx : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // The pop-up width the list gets when it opens.
    int popupWidth() const;

    void showPopup() override;
};
