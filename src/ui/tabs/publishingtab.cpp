/*
 * Runs the tab for covers, page inserts and transparency interleaving, and checks the typed list
 * of insert pages. Each of the three sections has a toggle that governs its widgets; switching it
 * off puts them back to their defaults. On a refresh, beforeRefresh fits the cover section to the
 * printer, afterLoadValues fills the widgets from stored values with signals blocked and then
 * updates the model, and afterRefresh applies the inserter rule. Edits of the page field go
 * through checkPageList, whose result is kept in m_pageList and m_pageListInvalid for hasConflicts
 * and collectExtraValues. The values collectExtraValues writes are the encoding afterLoadValues
 * reads back, so the two must change together.
 */
#include "ui/tabs/publishingtab.h"

#include "core/optionmodel.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/optionbinding.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QSignalBlocker>

#include <set>
#include <vector>

namespace {

// The upper limits checkPageList applies: how many different pages a list may name, and the
// highest page number. The message texts in setPageMessage repeat both numbers and have to be
// changed along with them.
const int kMaxPages = 50;
const int kLastPage = 511;

// A pasted list may hold thousands of tokens: each pattern is compiled once.
bool exactly(const char *pattern, const QString &text)
{
    // Keyed by the pointer, not by the characters behind it. Patterns must therefore be string
    // literals or other text that keeps its address and contents; a reused buffer would find the
    // expression compiled for its earlier text.
    static QHash<const char *, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern))));
    return it->match(text).hasMatch();
}

bool hasDigit(const QString &text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

// A page number as typed; anything longer than seven digits is simply far
// beyond the last page, so it is never read in full.
int pageNumber(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.size() > 7)
        return 10000000;
    bool ok = false;
    const int value = digits.toInt(&ok);
    // Text that is not a number gives 0, which lies below the first page allowed.
    return ok ? value : 0;
}

void toFirstItem(ComboBoxEx *combo)
{
    // An empty list is left alone. Otherwise a real change of index still emits its signals, so
    // the slots connected to the list run.
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

QString choiceShown(const ComboBoxEx *combo)
{
    // This is the text on display; applyInserterRule compares the item's data instead.
    return combo->currentText();
}

} // namespace

// Checks run from form to content: allowed characters, the shape of each token, the number of
// pages, then their range. The first failure decides the message. Only the last return sets valid
// and normalized, so a caller must look at valid and not just at the message.
PageListCheck checkPageList(const QString &text, bool frontCoverBothSides)
{
    using Message = PageListCheck::Message;
    PageListCheck result;
    if (text.isEmpty()) {
        result.message = Message::TypeRange;
        return result;
    }
    // The field's validator limits typing, but this test makes the function hold for any text,
    // such as a list read from the values file.
    if (!exactly("(\\d|-|,| )*", text)) {
        result.message = Message::SpecifyPages;
        return result;
    }
    // Empty parts are kept: "3,,5" gives an empty middle token, which is refused below, while "3,"
    // gives an empty last token, which is let through as unfinished.
    const QStringList tokens = text.split(QLatin1Char(','));
    const int last = tokens.size() - 1;
    const char *closedRange = "( *\\d+ *\\- *\\d+ *$)";
    // A range without its end, such as "5-", is accepted as the last token only, while the user
    // may still be typing. Its start must be 2 or more, without a leading zero.
    const char *openRange = " *([2-9]|[1-9]\\d+) *- *";
    for (int i = 0; i <= last; ++i) {
        const QString &token = tokens.at(i);
        const bool digits = hasDigit(token);
        if (token.contains(QLatin1Char('-')) && !exactly(closedRange, token) && !(i == last && exactly(openRange, token))) {
            result.message = Message::SpecifyPages;
            return result;
        }
        // Refuses a token without digits unless it is the last, and two numbers with just blanks
        // between them: "3 5" needs a comma.
        if ((i < last && !digits) || exactly(" *\\d+ +\\d+ *", token)) {
            result.message = Message::SpecifyPages;
            return result;
        }
    }
    // A set, so repeated and overlapping entries count once and the pages come out in ascending
    // order: "3-5,4" holds three pages.
    std::set<int> pages;
    bool tooMany = false;
    for (const QString &raw : tokens) {
        const QString token = raw.trimmed();
        if (token.isEmpty())
            continue;
        if (!token.contains(QLatin1Char('-'))) {
            pages.insert(pageNumber(token));
        } else if (exactly(closedRange, token)) {
            // Either order is accepted: "5-3" is swapped and means pages 3, 4 and 5.
            int low = pageNumber(token.section(QLatin1Char('-'), 0, 0));
            int high = pageNumber(token.section(QLatin1Char('-'), 1, 1));
            if (low > high)
                std::swap(low, high);
            // Never expanded past the limit: a wider range is too many.
            if (high - low >= kMaxPages) {
                // The difference is one less than the number of pages: 2-51 differs by 49 and
                // holds 50 pages, which is allowed; 2-52 differs by 50 and is refused before the
                // loop runs.
                tooMany = true;
                break;
            }
            for (int page = low; page <= high; ++page)
                pages.insert(page);
        }
        // Tested after every token, so several small ranges that add up to more than 50 pages stop
        // here as well.
        if (int(pages.size()) > kMaxPages) {
            tooMany = true;
            break;
        }
    }
    if (tooMany) {
        result.message = Message::TooMany;
        return result;
    }
    // Blanks alone, or a lone "5-", name no page yet. The message is None, which clears the
    // indicator, but the result stays invalid.
    if (pages.empty()) {
        result.message = Message::None;
        return result;
    }
    // The set is sorted, so its two ends are enough to test the range of the whole list.
    const int first = *pages.begin();
    const int lastPage = *pages.rbegin();
    // When the front cover is printed on both sides, inserts start at page 3, so page 2 is refused
    // here although the general limit below would take it.
    if (first <= 2 && frontCoverBothSides) {
        result.message = Message::From3;
        return result;
    }
    if (lastPage > kLastPage || first < 2) {
        result.message = Message::From2;
        return result;
    }
    // A trailing "," or blank: still being typed.
    if (!hasDigit(tokens.at(last))) {
        result.message = Message::Keep;
        return result;
    }
    // Ranges are written out: "7, 3-5" becomes "3,4,5,7".
    QStringList numbers;
    for (int page : pages)
        numbers << QString::number(page);
    result.normalized = numbers.join(QLatin1Char(','));
    result.valid = true;
    return result;
}

PublishingTab::PublishingTab(QWidget *window)
    : Tab(window, QT_TR_NOOP("Publishing"), "publishing")
{
    // Before the widgets, as on the Job tab.
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 0px }VelButtonGroup{ margin-bottom: 0px }QCheckBox{ "
                                 "margin-bottom: 0px }VelCheckBoxButton{ margin-bottom: 0px; }"));
    // The layouts below place widgets that createWidgets makes, so it has to run first.
    createWidgets();
    connectWidgets();

    auto *page = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    page->addLayout(row);
    auto *left = new QGridLayout;
    left->setHorizontalSpacing(4);
    int r = 0;
    left->addWidget(lblCvrMode, r++, 0, 1, 3, Qt::AlignLeft);
    // The toggle spans two rows and leaves the row counter alone, so the first radio button starts
    // beside it in the same row.
    left->addWidget(chkButCvr, r, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(rdButCvrFront, r++, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(rdButCvrFrontBack, r++, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(lblCvrPrintOnto, r++, 1, 1, 2, Qt::AlignLeft);
    lblCvrFront->setStyleSheet(QStringLiteral("margin-left: 20px"));
    lblCvrBack->setStyleSheet(QStringLiteral("margin-left: 20px"));
    const QString indent = QStringLiteral("margin-bottom: 0px; margin-left: 40px");
    for (QCheckBox *box : { chkBxCvrFrontOut, chkBxCvrFrontIn, chkBxCvrBackIn, chkBxCvrBackOut })
        box->setStyleSheet(indent);
    left->addWidget(lblCvrFront, r++, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(chkBxCvrFrontOut, r++, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(chkBxCvrFrontIn, r++, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(lblCvrBack, r++, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(chkBxCvrBackIn, r++, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(chkBxCvrBackOut, r++, 1, 1, 2, Qt::AlignLeft);
    for (ComboBoxEx *combo : { cmbBxCvrM, cmbBxBackCvrM })
        combo->setStyleSheet(QStringLiteral("margin-bottom: 15px"));
    // The sources sit below the toggle's column: long captions need the room.
    left->addWidget(lblCvrM, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(cmbBxCvrM, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblBackCvrM, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(cmbBxBackCvrM, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    left->setColumnStretch(2, 1);
    left->setRowStretch(r, 1);
    row->addLayout(left, 1);
    row->addWidget(separatorLine(QFrame::VLine));

    auto *right = new QGridLayout;
    right->setHorizontalSpacing(4);
    r = 0;
    right->addWidget(lblPins, r++, 0, 1, 3, Qt::AlignLeft);
    right->addWidget(chkButPins, r, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(chkBxPinsPrintOntoFront, r++, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(chkBxPinsPrintOntoBack, r++, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(lblPinsPage, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(lnEditPinsPage, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(lblPMed, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(cmbBxPMed, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    right->setColumnStretch(2, 1);
    right->setRowStretch(r, 1);
    row->addLayout(right, 1);

    // Transparency interleaving across the whole tab: half of it is too
    // narrow for its captions in the longer languages.
    page->addWidget(separatorLine(QFrame::HLine));
    auto *tint = new QGridLayout;
    tint->setHorizontalSpacing(4);
    r = 0;
    tint->addWidget(lblTint, r++, 0, 1, 3, Qt::AlignLeft);
    tint->addWidget(chkButTint, r, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    tint->addWidget(chkBxTintPrintOnto, r++, 1, 1, 2, Qt::AlignLeft);
    // The toggle covers rows 1 and 2 but has a single box beside it in row 1. Skipping row 2 puts
    // the label in row 3, clear of the icon.
    r++;
    tint->addWidget(lblTMed, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    tint->addWidget(cmbBxTMed, r++, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    tint->setColumnStretch(2, 1);
    page->addLayout(tint);

    // The overload is named once here because a plain address of toggled would be ambiguous for
    // connect.
    const auto toggled = qOverload<bool>(&VelCheckBoxButton::toggled);
    connect(chkButCvr, toggled, this, &PublishingTab::coverModeToggled);
    for (QRadioButton *radio : { rdButCvrFront, rdButCvrFrontBack })
        connect(radio, &QRadioButton::toggled, this, &PublishingTab::coverRadioButtonSelectionChanged);
    for (ComboBoxEx *combo : { cmbBxCvrM, cmbBxBackCvrM })
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &PublishingTab::applyInserterRule);
    connect(chkButTint, toggled, this, &PublishingTab::interleaveToggled);
    connect(chkButPins, toggled, this, &PublishingTab::pageInsertToggled);
    // The check runs before optionChanged goes out, so a listener asking hasConflicts gets the
    // answer for the new text.
    relayEdits(lnEditPinsPage, [this] {
        checkPageInsertInputText();
        emit optionChanged();
    });
    // Only the front cover boxes matter here: both ticked together raise the lowest page allowed
    // from 2 to 3, so a list already typed can become wrong or right again.
    for (QCheckBox *box : { chkBxCvrFrontIn, chkBxCvrFrontOut })
        connect(box, &QCheckBox::stateChanged, this, &PublishingTab::checkPageInsertInputText);
}

bool PublishingTab::isAvailable()
{
    return hasBoundOption();
}

void PublishingTab::createWidgets()
{
    updateTabName();
    auto box = [this](const char *keyword, const char *name) {
        QCheckBox *check = addCheckBox(QLatin1String(keyword), QString(), false);
        check->setAccessibleName(QLatin1String(name));
        return check;
    };
    // Radio buttons are entered in optionWidgets by hand, under their option's keyword.
    auto radio = [this](const char *keyword, const char *name) {
        auto *button = new QRadioButton(this);
        button->setAccessibleName(QLatin1String(name));
        optionWidgets.insert(QLatin1String(keyword), button);
        return button;
    };
    // Makes a label and a list for one paper source; the list is returned and the label comes back
    // through the last parameter.
    auto source = [this](const char *keyword, const char *labelName, const char *listName, QLabel **label) {
        *label = addLabel(QLatin1String(keyword), QString());
        (*label)->setAccessibleName(QLatin1String(labelName));
        ComboBoxEx *combo = addComboBox(QLatin1String(keyword));
        combo->setAccessibleName(QLatin1String(listName));
        combo->setMinimumWidth(190);
        return combo;
    };

    // Captions start out empty. retranslate fills them in at the end, so each widget it touches
    // has to be created before that call.
    lblCvrMode = addTitle(QStringLiteral("lblCvrMode"), QString());
    chkButCvr = addSectionToggle(QStringLiteral("cCovBut"), QStringLiteral("chkButCvr"), QStringLiteral(":/icons/covermode"));
    rdButCvrFront = radio("cCovTRad", "rdButCvrFront");
    rdButCvrFrontBack = radio("cCovBRad", "rdButCvrFrontBack");
    lblCvrPrintOnto = addTitle(QStringLiteral("lblCvrPrintOnto"), QString());
    lblCvrFront = addTitle(QStringLiteral("lblCvrFront"), QString());
    chkBxCvrFrontOut = box("cCovPOFO", "chkBxCvrFrontOut");
    chkBxCvrFrontIn = box("cCovPOFI", "chkBxCvrFrontIn");
    lblCvrBack = addTitle(QStringLiteral("lblCvrBack"), QString());
    chkBxCvrBackOut = box("cCovPOBO", "chkBxCvrBackOut");
    chkBxCvrBackIn = box("cCovPOBI", "chkBxCvrBackIn");
    cmbBxCvrM = source("CvrM", "lblCvrM", "cmbBxCvrM", &lblCvrM);
    cmbBxBackCvrM = source("BackCvrM", "lblBackCvrM", "cmbBxBackCvrM", &lblBackCvrM);

    lblPins = addTitle(QStringLiteral("lblPins"), QString());
    chkButPins = addSectionToggle(QStringLiteral("cInsBut"), QStringLiteral("chkButPins"), QStringLiteral(":/icons/pageinsert"));
    chkBxPinsPrintOntoFront = box("cInsPrnF", "chkBxPinsPrintOntoFront");
    chkBxPinsPrintOntoBack = box("cInsPrnB", "chkBxPinsPrintOntoBack");
    lblPinsPage = addTitle(QStringLiteral("lblPinsPage"), QString());
    lnEditPinsPage = new QLineEdit(this);
    lnEditPinsPage->setAccessibleName(QStringLiteral("lnEditPinsPage"));
    // The first character must be a digit; after it digits, blanks, commas and hyphens may follow
    // in any order. Whether they form a proper list is left to checkPageList.
    lnEditPinsPage->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d[\\d ,-]*")), lnEditPinsPage));
    lnEditPinsPage->setFixedWidth(190);
    cmbBxPMed = source("Pmed", "lblPMed", "cmbBxPMed", &lblPMed);

    lblTint = addTitle(QStringLiteral("lblTint"), QString());
    chkButTint = addSectionToggle(QStringLiteral("cIntBut"), QStringLiteral("chkButTint"), QStringLiteral(":/icons/transparency"));
    chkBxTintPrintOnto = box("cIntPrn", "chkBxTintPrintOnto");
    cmbBxTMed = source("Tmed", "lblTMed", "cmbBxTMed", &lblTMed);
    retranslate();

    // The back cover label and list are included for now; beforeRefresh takes them out for a
    // printer that has no such source.
    for (QWidget *widget : std::initializer_list<QWidget *>{ rdButCvrFront, rdButCvrFrontBack, lblCvrPrintOnto, lblCvrFront,
                                                            chkBxCvrFrontOut, chkBxCvrFrontIn, lblCvrBack, chkBxCvrBackOut,
                                                            chkBxCvrBackIn, lblCvrM, cmbBxCvrM, lblBackCvrM, cmbBxBackCvrM })
        chkButCvr->addGoverned(widget, VelCheckBoxButton::kNoDefault);
    for (QWidget *widget : std::initializer_list<QWidget *>{ chkBxPinsPrintOntoFront, chkBxPinsPrintOntoBack, lblPinsPage,
                                                            lnEditPinsPage, lblPMed, cmbBxPMed })
        chkButPins->addGoverned(widget, VelCheckBoxButton::kNoDefault);
    for (QWidget *widget : std::initializer_list<QWidget *>{ chkBxTintPrintOnto, lblTMed, cmbBxTMed })
        chkButTint->addGoverned(widget, VelCheckBoxButton::kNoDefault);
    checkBoxButtons = { chkButCvr, chkButPins, chkButTint };
}

void PublishingTab::retranslate()
{
    updateTabName();
    lblCvrMode->setText(tr("Cover mode:"));
    rdButCvrFront->setText(tr("Front"));
    rdButCvrFrontBack->setText(tr("Front and back"));
    lblCvrPrintOnto->setText(tr("Print onto:"));
    lblCvrFront->setText(tr("Front"));
    chkBxCvrFrontOut->setText(tr("Outside"));
    chkBxCvrFrontIn->setText(tr("Inside"));
    lblCvrBack->setText(tr("Back"));
    chkBxCvrBackOut->setText(tr("Outside"));
    chkBxCvrBackIn->setText(tr("Inside"));
    lblCvrM->setText(tr("Paper source for front cover:"));
    lblBackCvrM->setText(tr("Paper source for back cover:"));
    lblPins->setText(tr("Page insert:"));
    chkBxPinsPrintOntoFront->setText(tr("Print onto front"));
    chkBxPinsPrintOntoBack->setText(tr("Print onto back"));
    lblPinsPage->setText(tr("Insert before pages:"));
    lblPMed->setText(tr("Paper source for page:"));
    lblTint->setText(tr("Transparency interleaving:"));
    chkBxTintPrintOnto->setText(tr("Print onto backing"));
    lblTMed->setText(tr("Paper source for backing:"));
}

QList<QWidget *> PublishingTab::ownSignalWidgets() const
{
    // afterLoadValues and BlockAllSignals both work from this list. A new widget with a slot
    // connected to it belongs here, or loading values would set off that slot.
    return { rdButCvrFront,     rdButCvrFrontBack,       chkBxCvrFrontOut,       chkBxCvrFrontIn, chkBxCvrBackOut,
             chkBxCvrBackIn,    cmbBxCvrM,               cmbBxBackCvrM,          chkButCvr,       chkButPins,
             chkButTint,        chkBxPinsPrintOntoFront, chkBxPinsPrintOntoBack, lnEditPinsPage,  cmbBxPMed,
             cmbBxTMed,         chkBxTintPrintOnto };
}

void PublishingTab::BlockAllSignals(bool block)
{
    // Sets the state outright: passing false turns signals on even if they were blocked before the
    // matching call with true.
    for (QWidget *widget : ownSignalWidgets())
        widget->blockSignals(block);
}

void PublishingTab::beforeRefresh()
{
    // A printer without a back cover source: its label and list are not
    // part of the cover section.
    const bool back = currentCatalog && currentCatalog->lookup(QStringLiteral("BackCvrM"));
    if (back) {
        // Refreshes repeat, so the pair is added only when it is not yet governed by the toggle.
        if (!chkButCvr->governedWidgets().contains(lblBackCvrM)) {
            chkButCvr->addGoverned(lblBackCvrM, VelCheckBoxButton::kNoDefault);
            chkButCvr->addGoverned(cmbBxBackCvrM, VelCheckBoxButton::kNoDefault);
        }
    } else {
        chkButCvr->removeGoverned(lblBackCvrM);
        chkButCvr->removeGoverned(cmbBxBackCvrM);
    }
    lblBackCvrM->setVisible(back);
    cmbBxBackCvrM->setVisible(back);
    // Emptied without running the page check. afterLoadValues writes the field only if pages are
    // stored, so without this the text of the previous queue would remain.
    const QSignalBlocker blocker(lnEditPinsPage);
    lnEditPinsPage->clear();
}

void PublishingTab::afterLoadValues()
{
    // The blockers live in the vector until the function returns. The slots therefore stay quiet,
    // and those whose effect is needed are called directly.
    std::vector<QSignalBlocker> blockers;
    for (QWidget *widget : ownSignalWidgets())
        blockers.emplace_back(widget);
    chkButCvr->setChecked(readValue(QStringLiteral("VxCoverModeEnabled")) == QLatin1String("True"));
    // Anything other than "2", a missing value included, means front only.
    const bool frontAndBack = readValue(QStringLiteral("VxCovermodeRadioButtonState")) == QLatin1String("2");
    // Qt does not let the checked button of an exclusive pair be unchecked, so the call that
    // passes true makes the switch; with both calls the order does not matter.
    rdButCvrFrontBack->setChecked(frontAndBack);
    rdButCvrFront->setChecked(!frontAndBack);
    // One bit for each printed cover side: 5 is 1 + 4 and ticks the outside of front and back. The
    // 16 and 32 written for covers without print share no bit with these four, so they tick
    // nothing.
    const int mask = readValue(QStringLiteral("VxCoverModeValue")).toInt();
    chkBxCvrFrontOut->setChecked(mask & 1);
    chkBxCvrFrontIn->setChecked(mask & 2);
    chkBxCvrBackOut->setChecked(mask & 4);
    chkBxCvrBackIn->setChecked(mask & 8);
    // Called by hand because the radio buttons' signals are blocked; it enables or greys the back
    // cover widgets.
    coverRadioButtonSelectionChanged();

    chkButPins->setChecked(readValue(QStringLiteral("VxPageInsertEnabled")) == QLatin1String("True"));
    const QString pages = readValue(QStringLiteral("VxPageinsertNums"));
    if (!pages.isEmpty()) {
        // What the values file says is only taken as far as the field takes it.
        lnEditPinsPage->setText(pages.left(lnEditPinsPage->maxLength()));
        checkPageInsertInputText();
    }
    // The stored value is -1 while the section is off, and -1 has every bit set. The test for at
    // least 1 keeps it from ticking both boxes; 3 ticks both, 2 just the back.
    const int insert = readValue(QStringLiteral("VxPageinsertValue")).toInt();
    chkBxPinsPrintOntoFront->setChecked(insert >= 1 && (insert & 1));
    chkBxPinsPrintOntoBack->setChecked(insert >= 1 && (insert & 2));

    chkButTint->setChecked(readValue(QStringLiteral("VxIntLvEnabled")) == QLatin1String("True"));
    chkBxTintPrintOnto->setChecked(readValue(QStringLiteral("VxIntLvValue")) == QLatin1String("2"));
    // The model follows what was just shown.
    storeWidgetValues();
}

void PublishingTab::afterRefresh()
{
    // The rule looks at which lists are enabled, so it is applied after the refresh has settled
    // that.
    applyInserterRule();
}

void PublishingTab::applyInserterRule()
{
    // With the section off, its toggle decides the greying and this rule must not enable a heading
    // again.
    if (!chkButCvr->isChecked())
        return;
    // Compares the item's data and not its caption, so the language of the interface makes no
    // difference.
    auto fromInserter = [](const ComboBoxEx *combo) {
        const QString choice = combo->currentData().toString();
        return choice == QLatin1String("Inserter1") || choice == QLatin1String("Inserter2");
    };
    if (cmbBxCvrM->isEnabled())
        lblCvrFront->setEnabled(!fromInserter(cmbBxCvrM));
    // isHidden tells whether the list itself was hidden for lack of a back cover source. isVisible
    // would also be false whenever another tab is in front.
    if (cmbBxBackCvrM->isEnabled() && !cmbBxBackCvrM->isHidden())
        lblCvrBack->setEnabled(!fromInserter(cmbBxBackCvrM));
}

void PublishingTab::coverRadioButtonSelectionChanged()
{
    if (!chkButCvr->isChecked())
        return;
    // A change of the pair emits toggled from both buttons, so this slot runs twice. It reads the
    // state instead of taking the signal's argument, so both runs do the same.
    const bool front = rdButCvrFront->isChecked();
    lblCvrBack->setEnabled(!front);
    if (currentCatalog) {
        // The two options are kept opposite: front only gives True and False, front and back gives
        // False and True.
        currentCatalog->selectByName(QStringLiteral("cCovTRad"), front ? QStringLiteral("True") : QStringLiteral("False"));
        currentCatalog->selectByName(QStringLiteral("cCovBRad"), front ? QStringLiteral("False") : QStringLiteral("True"));
    }
    // Disabled before toFirstItem moves the index below. That move runs applyInserterRule, which
    // skips a disabled list and so leaves the back heading grey.
    lblBackCvrM->setEnabled(!front);
    cmbBxBackCvrM->setEnabled(!front);
    if (front)
        toFirstItem(cmbBxBackCvrM);
}

void PublishingTab::coverModeToggled(bool toggleState)
{
    // Switched on, the section still depends on the radio pair: front only keeps the back cover
    // widgets greyed.
    if (toggleState) {
        coverRadioButtonSelectionChanged();
        return;
    }
    // Switched off, the section returns to its defaults: front only, the first paper source in
    // both lists and no side printed.
    rdButCvrFront->setChecked(true);
    toFirstItem(cmbBxCvrM);
    toFirstItem(cmbBxBackCvrM);
    for (QCheckBox *box : { chkBxCvrFrontOut, chkBxCvrFrontIn, chkBxCvrBackOut, chkBxCvrBackIn })
        box->setChecked(false);
}

void PublishingTab::pageInsertToggled(bool toggleState)
{
    // Only switching off needs work. Clearing the field means the user starts with an empty page
    // list when the section is switched on again.
    if (toggleState)
        return;
    chkBxPinsPrintOntoFront->setChecked(false);
    chkBxPinsPrintOntoBack->setChecked(false);
    lnEditPinsPage->clear();
    toFirstItem(cmbBxPMed);
}

void PublishingTab::interleaveToggled(bool toggleState)
{
    if (toggleState)
        return;
    chkBxTintPrintOnto->setChecked(false);
    toFirstItem(cmbBxTMed);
}

void PublishingTab::setPageMessage(PageListCheck::Message message)
{
    using Message = PageListCheck::Message;
    // Keep leaves the indicator as it is, so it does not flicker while a list is being typed after
    // a comma; None removes it. The remaining cases show their text on the section's title.
    switch (message) {
    case Message::Keep:
        return;
    case Message::None:
        setConflictIndicator(lblPins, QString(), false);
        return;
    case Message::TypeRange:
        setConflictIndicator(lblPins, tr("Please type a page range."), true);
        return;
    case Message::SpecifyPages:
        setConflictIndicator(lblPins, tr("Please enter your specified pages."), true);
        return;
    case Message::TooMany:
        setConflictIndicator(lblPins, tr("You can only insert up to 50 pages."), true);
        return;
    case Message::From3:
        setConflictIndicator(lblPins, tr("You can only enter page numbers between 3 and 511"), true);
        return;
    case Message::From2:
        setConflictIndicator(lblPins, tr("You can only enter page numbers between 2 and 511"), true);
        return;
    }
}

void PublishingTab::checkPageInsertInputText()
{
    // With the section off nothing is checked, and m_pageList and m_pageListInvalid keep their
    // last values. Readers must look at the toggle as well.
    if (!chkButPins->isChecked())
        return;
    const PageListCheck check =
        checkPageList(lnEditPinsPage->text(), chkBxCvrFrontOut->isChecked() && chkBxCvrFrontIn->isChecked());
    // The normalized list is stored, not the text as typed.
    m_pageList = check.normalized;
    m_pageListInvalid = !check.valid;
    setPageMessage(check.message);
}

void PublishingTab::beforeMarkConstraints()
{
    // Interleaving cannot be combined with covers or with page inserts, while those two can go
    // together. Each side of a clash is marked on its title.
    const bool interleave = chkButTint->isChecked();
    const bool cover = interleave && chkButCvr->isChecked();
    const bool insert = interleave && chkButPins->isChecked();
    if (cover) {
        addCustomMark(lblTint);
        addCustomMark(lblCvrMode);
    } else {
        removeCustomMark(lblCvrMode);
    }
    if (insert) {
        addCustomMark(lblTint);
        addCustomMark(lblPins);
    } else {
        removeCustomMark(lblPins);
    }
    // The interleaving title is shared by both clashes, so its mark goes only when neither is
    // left. Removing it in the branches above would lose the mark of the other clash.
    if (!cover && !insert)
        removeCustomMark(lblTint);
}

void PublishingTab::markCustomConstraints()
{
    Tab::markCustomConstraints();
    // Runs after the base class, so the page message is set last on the title it shares with the
    // marks.
    checkPageInsertInputText();
}

void PublishingTab::clearConflictIndicators()
{
    Tab::clearConflictIndicators();
    for (QLabel *label : { lblCvrMode, lblPins, lblTint })
        OptionTitle::clear(label);
}

bool PublishingTab::hasConflicts()
{
    if (!isAvailable())
        return false;
    // The toggle is tested because m_pageListInvalid may be left over from before the section was
    // switched off. The test for empty text covers a refresh that cleared the field and found no
    // stored pages, where the page check was not run.
    const bool insert = chkButPins->isChecked();
    return conflictFlag || (insert && m_pageListInvalid) || (insert && lnEditPinsPage->text().isEmpty());
}

void PublishingTab::queueChanged()
{
    retranslate();
    update();
}

ValueHash PublishingTab::collectExtraValues()
{
    ValueHash values;
    auto yes = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    // With the section off, only the enabled flag is written for it; the mask, radio state and
    // media are left out.
    const bool cover = chkButCvr->isChecked();
    values.insert(QStringLiteral("VxCoverModeEnabled"), yes(cover));
    if (cover) {
        // Front outside and back inside give 1 + 8 = 9. With no side ticked the mask would be 0,
        // so 16 for front only or 32 for front and back tells which covers are wanted without
        // print.
        int mask = (chkBxCvrFrontOut->isChecked() ? 1 : 0) | (chkBxCvrFrontIn->isChecked() ? 2 : 0)
            | (chkBxCvrBackOut->isChecked() ? 4 : 0) | (chkBxCvrBackIn->isChecked() ? 8 : 0);
        if (mask == 0)
            mask = rdButCvrFront->isChecked() ? 16 : rdButCvrFrontBack->isChecked() ? 32 : 0;
        values.insert(QStringLiteral("VxCoverModeValue"), QString::number(mask));
        values.insert(QStringLiteral("VxCovermodeRadioButtonState"),
                      rdButCvrFront->isChecked()       ? QStringLiteral("1")
                      : rdButCvrFrontBack->isChecked() ? QStringLiteral("2")
                                                       : QStringLiteral("-1"));
        values.insert(QStringLiteral("VXCoverMedia"), choiceShown(cmbBxCvrM));
        values.insert(QStringLiteral("VXCoverMedia2"), choiceShown(cmbBxBackCvrM));
    }
    const bool insert = chkButPins->isChecked();
    values.insert(QStringLiteral("VxPageInsertEnabled"), yes(insert));
    values.insert(QStringLiteral("Pins"), insert ? QStringLiteral("On") : QStringLiteral("Off"));
    // -1 means the section is off and 0 means inserts without print; otherwise 1 stands for the
    // front, 2 for the back and 3 for both.
    values.insert(QStringLiteral("VxPageinsertValue"),
                  !insert ? QStringLiteral("-1")
                          : QString::number((chkBxPinsPrintOntoFront->isChecked() ? 1 : 0)
                                            | (chkBxPinsPrintOntoBack->isChecked() ? 2 : 0)));
    if (insert) {
        // Empty while the typed list is invalid, because checkPageList fills in the normalized
        // list on success alone.
        values.insert(QStringLiteral("VxPageinsertNums"), m_pageList);
        values.insert(QStringLiteral("VXPageinsertMedia"), choiceShown(cmbBxPMed));
    }
    const bool interleave = chkButTint->isChecked();
    values.insert(QStringLiteral("VxIntLvEnabled"), yes(interleave));
    // 0 is off, 1 interleaves blank sheets and 2 prints onto them; afterLoadValues ticks the box
    // for "2" only.
    values.insert(QStringLiteral("VxIntLvValue"), !interleave                    ? QStringLiteral("0")
                                                  : chkBxTintPrintOnto->isChecked() ? QStringLiteral("2")
                                                                                    : QStringLiteral("1"));
    if (interleave)
        values.insert(QStringLiteral("VXTransparencyinterleavingMedia"), choiceShown(cmbBxTMed));
    return values;
}
