#pragma once

#include "ui/widgets/tab.h"

#include <QList>

class ComboBoxEx;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class VelCheckBoxButton;

// What a typed page list amounts to: the message for the user (empty when
// there is none), the pages in ascending order joined by "," when the list
// is good, and whether it is good.
struct PageListCheck {
    enum class Message { None, Keep, TypeRange, SpecifyPages, TooMany, From3, From2 };
    Message message = Message::None;
    QString normalized;
    bool valid = false;
};

// Checks a page list for "insert before pages". The work is bounded by the
// limits, whatever the text: no range is expanded past what they allow.
PageListCheck checkPageList(const QString &text, bool frontCoverBothSides);

// The "Publishing" tab: covers from another source (front, or front and
// back, optionally printed on), page inserts before given pages, and
// transparency interleaving. The sections' states are program options;
// the panel's own values ("Vx..." keys, "Pins") are extra values.
class PublishingTab : public Tab
{
    Q_OBJECT
public:
    explicit PublishingTab(QWidget *window);

    bool isAvailable() override;
    void createWidgets() override;
    ValueHash collectExtraValues() override;
    void clearConflictIndicators() override;
    void beforeMarkConstraints() override;
    bool hasConflicts() override;
    void queueChanged() override;
    void markCustomConstraints() override;

    // Printing onto a cover taken from an inserter is excluded by the
    // rules: its print side label greys. Decided by the choice, not the
    // text, so it holds in every language.
    void applyInserterRule();

protected slots:
    void checkPageInsertInputText();
    void BlockAllSignals(bool block);
    void coverRadioButtonSelectionChanged();
    void coverModeToggled(bool toggleState);
    void pageInsertToggled(bool toggleState);
    void interleaveToggled(bool toggleState);

protected:
    void beforeRefresh() override;
    void afterLoadValues() override;
    void afterRefresh() override;

private:
    void retranslate();
    QList<QWidget *> ownSignalWidgets() const;
    void setPageMessage(PageListCheck::Message message);

    QLabel *lblCvrMode = nullptr;
    VelCheckBoxButton *chkButCvr = nullptr;
    QRadioButton *rdButCvrFront = nullptr;
    QRadioButton *rdButCvrFrontBack = nullptr;
    QLabel *lblCvrPrintOnto = nullptr;
    QLabel *lblCvrFront = nullptr;
    QCheckBox *chkBxCvrFrontOut = nullptr;
    QCheckBox *chkBxCvrFrontIn = nullptr;
    QLabel *lblCvrBack = nullptr;
    QCheckBox *chkBxCvrBackOut = nullptr;
    QCheckBox *chkBxCvrBackIn = nullptr;
    QLabel *lblCvrM = nullptr;
    ComboBoxEx *cmbBxCvrM = nullptr;
    QLabel *lblBackCvrM = nullptr;
    ComboBoxEx *cmbBxBackCvrM = nullptr;
    QLabel *lblPins = nullptr;
    VelCheckBoxButton *chkButPins = nullptr;
    QCheckBox *chkBxPinsPrintOntoFront = nullptr;
    QCheckBox *chkBxPinsPrintOntoBack = nullptr;
    QLabel *lblPinsPage = nullptr;
    QLineEdit *lnEditPinsPage = nullptr;
    QLabel *lblPMed = nullptr;
    ComboBoxEx *cmbBxPMed = nullptr;
    QLabel *lblTint = nullptr;
    VelCheckBoxButton *chkButTint = nullptr;
    QCheckBox *chkBxTintPrintOnto = nullptr;
    QLabel *lblTMed = nullptr;
    ComboBoxEx *cmbBxTMed = nullptr;

    QString m_pageList;
    bool m_pageListInvalid = false;
};
