/*
 * Builds and drives the settings tab for job storage, job accounting, user login, job name and
 * e-mail notification. The constructor creates the widgets, lays them out and connects them, so
 * that a toggle or edit runs a slot that shows, clears or checks inputs and the change is
 * announced through optionChanged. Stored values enter through afterLoadValues, whose load methods
 * fill one section at a time, and leave through collectValues and collectExtraValues. Account IDs
 * are kept twice: accountIds is the committed list, and pendingAccountIds is the copy the list
 * dialog works on until OK copies it back. Selections have to be made before the fields they
 * govern are filled, because several of the slots empty those fields.
 */
#include "ui/tabs/jobtab.h"

#include "core/secretcodec.h"
#include "core/optionmodel.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/resourceicon.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// These strings serve both as item data in the storage selector and as values written under
// VQCollate1. storageShown and collectExtraValues rely on the same spelling, so a change here also
// changes what stored values match.
const QString kPrivatePrint = QStringLiteral("Custom1");
const QString kCustomBox = QStringLiteral("Custom2");
const QString kJobStorage = QStringLiteral("JobStorage");
// The %1 takes a colour name. The constructor passes the tab's background colour, so the one-pixel
// border takes up space without standing out.
const QString kErrorStyle = QStringLiteral(
    "QLabel{color: red; font-family: Sans; font-size: 12px; border-width: 1px; border-color: %1; border-style: solid}");
// One leading character plus up to 255 more, so a full match has 1 to 256 characters. A space is
// accepted from the second character on: "a b" matches, " ab" does not.
const char *const kNamePattern = "[^\" \\x00-\\x1f\\x7f][^\"\\x00-\\x1f\\x7f]{0,255}";
const char *const kEmailPattern =
    "^[a-zA-Z0-9!#$%&'*+\\-\\/=?^_`{|}~]+(\\.{0,1}[!#$%&'*+\\-\\/=?^_`{|}~]*[a-zA-Z0-9]+)*[!#$%&'*+\\-\\/=?^_`{|}~]*@"
    "[a-zA-Z0-9]+([-.][a-zA-Z0-9]+)*\\.[a-zA-Z]{2,}$";


// A line of rich text as the two rich-text labels show it.
QString richText(const QString &text)
{
    // Escaping has to come first; done after the replacement it would turn the inserted <br> tags
    // into visible text. The sequence replaced is a backslash followed by the letter n, not a real
    // line break.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    return QStringLiteral("<font>") + html + QStringLiteral("</font>");
}

// Leaves the selection alone when no item carries the data. Loading relies on this for choices
// that the current queue may not offer.
void selectData(ComboBoxEx *combo, const QString &data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

// Orders digit strings by value without converting them to numbers, so no length can overflow: 9,
// 10, 100. Leading zeros count as length, which puts 007 after 12.
bool accountIdLess(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    // At equal length, comparing character by character is already the numeric order for digits:
    // 12 comes before 21.
    return a < b;
}

// QTableWidget calls this when it sorts. Both columns of the account table hold this item type, so
// it has to deal with descriptions as well as with IDs.
bool JobTab::CustomAccountIdItem::operator<(const QTableWidgetItem &other) const
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Both texts must consist of digits for the numeric order. Plain text order would put 10
    // before 9; with this branch 9 comes first.
    if (digits.match(text()).hasMatch() && digits.match(other.text()).hasMatch())
        return accountIdLess(text(), other.text());
    return text() < other.text();
}

JobTab::JobTab(QWidget *window)
    : Tab(window, QT_TR_NOOP("Job"), "job")
{
    // The tab's own sheet comes before its widgets: one set over finished
    // widgets keeps the margins of the sheet it replaced.
    setStyleSheet(QStringLiteral("QLineEdit:disabled{background-color: rgba(204, 204, 204, 100) }"));
    // Sets the widget pointers that the styling, layout and connections below use, so it has to
    // run before them.
    createWidgets();
    const QString errorStyle = kErrorStyle.arg(QApplication::palette().brush(backgroundRole()).color().name());
    for (QLabel *error : { lblStorageErrorMessage, lblAccountIDError, lblJobNameError, lblJobEmailError }) {
        error->setStyleSheet(errorStyle);
        error->setWordWrap(true);
        error->hide();
    }

    auto *row = new QHBoxLayout(this);
    auto *left = new QGridLayout;
    left->addWidget(lblVQCollate1, 0, 0, 1, 2, Qt::AlignLeft);
    left->addWidget(chkButVQCollate1, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(cmbBxVQCollate1, 1, 1, Qt::AlignLeft);
    // The access code and the box number share their cells.
    left->addWidget(lblAccesCodeLabel, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(lnEditJobStorage, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblBoxNumber, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(lnEditBoxNumber, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblBoxPassword, 4, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(lnEditBoxPassword, 5, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblStorageErrorMessage, 6, 1);
    left->addWidget(separatorLine(QFrame::HLine), 8, 0, 1, 2);
    left->addWidget(lblVxManagment, 9, 0, 1, 2, Qt::AlignLeft);
    left->addWidget(chkButVxManagment, 10, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(cmbBxVxManagment, 10, 1, Qt::AlignLeft);
    left->addWidget(lblSelectAccountID, 11, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(lnEditAccountID, 12, 1, Qt::AlignLeft | Qt::AlignTop);
    // Shares its cell with the typed account ID; selectJobAccount shows one of the two and hides
    // the other.
    left->addWidget(cmbBxAccountID, 12, 1, Qt::AlignLeft | Qt::AlignTop);
    // Below the list rather than beside it: half the tab is too narrow for
    // both in most languages.
    left->addWidget(butAccountID, 13, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblAccountIDError, 14, 1);
    left->addWidget(iconAccounting, 12, 0, Qt::AlignLeft);
    left->addWidget(separatorLine(QFrame::HLine), 15, 0, 1, 2);
    left->addWidget(lblUserLogin, 16, 0, 1, 2, Qt::AlignLeft);
    left->addWidget(chkButUserLogin, 17, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblLoginUserName, 17, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(lnEditLoginUserName, 18, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblLoginPassword, 19, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(lnEditLoginPassword, 20, 1, Qt::AlignLeft | Qt::AlignTop);
    left->setColumnStretch(1, 1);
    // The empty last row takes the spare height, which keeps the sections packed at the top
    // instead of spread over the tab.
    left->setRowStretch(21, 1);
    // Both halves get stretch 1 and the line between them gets none, so the two columns share the
    // spare width equally.
    row->addLayout(left, 1);
    row->addWidget(separatorLine(QFrame::VLine));

    auto *right = new QGridLayout;
    right->addWidget(lblJobName, 0, 0, 1, 2, Qt::AlignLeft);
    right->addWidget(iconJobName, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(cmbBxJobName, 1, 1, Qt::AlignLeft);
    right->addWidget(lnEditJobName, 2, 1, Qt::AlignLeft);
    // Below the icon as well: its choices are the longest texts of the tab.
    right->addWidget(lblOverwrite, 3, 0, 1, 2, Qt::AlignBottom);
    right->addWidget(cmbBxOverwrite, 4, 0, 1, 2, Qt::AlignTop);
    right->addWidget(lblJobNameError, 5, 1);
    right->addWidget(separatorLine(QFrame::HLine), 6, 0, 1, 2);
    right->addWidget(lblJobEmail, 7, 0, 1, 2);
    right->addWidget(chkButJobEmail, 8, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(lnEditJobEmail, 8, 1);
    right->addWidget(lblJobEmailError, 10, 1);
    right->setColumnStretch(1, 1);
    right->setRowStretch(11, 1);
    row->addLayout(right, 1);

    // Each change is taken in by the tab first, then the window's pass runs.
    const auto toggled = qOverload<bool>(&VelCheckBoxButton::toggled);
    // In Qt 5 this signal exists with an int and with a QString argument, so the wanted version
    // has to be named.
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(cmbBxJobName, indexChanged, this, &Tab::optionChanged);
    // Slots run in the order they are connected. The name field is emptied or enabled here before
    // verifyjobName looks at its text, so choosing "Custom" marks the still empty name at once.
    connect(cmbBxJobName, indexChanged, this, &JobTab::enableCustomJobNameSettings);
    connect(cmbBxJobName, indexChanged, this, &JobTab::verifyjobName);
    relayEdits(lnEditJobName, [this] {
        verifyjobName();
        emit optionChanged();
    });
    connect(chkButVxManagment, toggled, this, &JobTab::verifySpecificJobAccountID);
    relayEdits(lnEditAccountID, [this] {
        verifySpecificJobAccountID();
        emit optionChanged();
    });
    // These three connections depend on their order. The first copies accountIds to
    // pendingAccountIds, the second fills the table from that copy, and the third sets the buttons
    // for the new table. Filling the table first would show the copy left over from an earlier
    // opening.
    connect(butAccountID, &QPushButton::clicked, this, &JobTab::showCustomAccountIDDialog);
    connect(butAccountID, &QPushButton::clicked, this, &JobTab::loadCustomIDTable);
    connect(butAccountID, &QPushButton::clicked, this, &JobTab::checkCustomIDButtonStates);
    // The selector already stands at its first item and gives no signal for it, so the name field
    // is put into its disabled state by hand.
    enableCustomJobNameSettings(0);
    // selectJobAccount switches the inputs and may clear the typed ID, so it is connected ahead of
    // the check that reads them.
    connect(cmbBxVxManagment, indexChanged, this, &JobTab::selectJobAccount);
    connect(cmbBxVxManagment, indexChanged, this, &JobTab::verifySpecificJobAccountID);
    connect(cmbBxVxManagment, indexChanged, this, &Tab::optionChanged);
    connect(chkButUserLogin, toggled, this, &JobTab::toggleUserLogin);
    for (QLineEdit *login : { lnEditLoginUserName, lnEditLoginPassword }) {
        connect(login, &QLineEdit::textChanged, this, &JobTab::verifyUserLogin);
        connect(login, &QLineEdit::textChanged, this, &Tab::optionChanged);
    }
    connect(chkButVQCollate1, toggled, this, &JobTab::toggleJobSettingsCheckBox);
    // The slot needs the new item's data rather than its index or its text, which depends on the
    // language.
    connect(cmbBxVQCollate1, indexChanged, this,
            [this] { toggleJobSettingsInput(cmbBxVQCollate1->currentData().toString()); });
    // Slots connected above run before any that this call adds to the same signals.
    connectWidgets();
    for (QLineEdit *storage : { lnEditJobStorage, lnEditBoxNumber, lnEditBoxPassword })
        relayEdits(storage, [this] { emit optionChanged(); });
    connect(lnEditJobEmail, &QLineEdit::textChanged, this, &JobTab::verifyJobEmail);
    connect(lnEditJobEmail, &QLineEdit::textChanged, this, &Tab::optionChanged);
    connect(chkButJobEmail, toggled, this, &JobTab::jobEMailNotificationToggle);
    // jobEMailNotificationToggle empties the field with its signals blocked, so textChanged does
    // not start the check. Connecting the check to the button as well marks the empty address as
    // soon as the section is switched on.
    connect(chkButJobEmail, toggled, this, &JobTab::verifyJobEmail);

    // Inputs of the alternative modes start hidden; showStorageInputs and selectJobAccount bring
    // them up. The casts give the brace list a single element type, without which the loop could
    // not deduce one.
    for (QWidget *hidden : { static_cast<QWidget *>(cmbBxAccountID), static_cast<QWidget *>(butAccountID),
                             static_cast<QWidget *>(lblBoxNumber), static_cast<QWidget *>(lnEditBoxNumber),
                             static_cast<QWidget *>(lblBoxPassword), static_cast<QWidget *>(lnEditBoxPassword) })
        hidden->hide();
}

// Runs once, from the constructor. Widgets are created without visible text where they have one;
// retranslate supplies it at the end, so the same method can also change the texts later.
void JobTab::createWidgets()
{
    updateTabName();
    // Job storage.
    lblVQCollate1 = addLabel(QStringLiteral("VQCollate1"), QString());
    chkButVQCollate1 = addSectionToggle(QStringLiteral("cJobStore"), QStringLiteral("chkButVQCollate1"),
                                        QStringLiteral(":/icons/storage"));
    cmbBxVQCollate1 = addComboBox(QStringLiteral("VQCollate1"));
    cmbBxVQCollate1->setMinimumWidth(180);
    lblAccesCodeLabel = addTitle(QStringLiteral("lblAccesCodeLabel"), QString());
    lnEditJobStorage = addLineEdit(QStringLiteral("lnEditJobStorage"), 4, QString(), true);
    lblBoxNumber = addTitle(QStringLiteral("lblBoxNumber"), QString());
    // The pattern keeps out anything but digits. The range 1 to 1000 is a separate check in
    // verifyJobStorage, because a half-typed number must remain possible.
    lnEditBoxNumber = addLineEdit(QStringLiteral("lnEditBoxNumber"), 4, QStringLiteral("[0-9]*"));
    lblStorageErrorMessage = addTitle(QStringLiteral("lblStorageErrorMessage"), QString());
    lblBoxPassword = addTitle(QStringLiteral("lblBoxPassword"), QString());
    lnEditBoxPassword = addLineEdit(QStringLiteral("lnEditBoxPassword"), 16, QString(), true);

    // Job accounting.
    lblVxManagment = addLabel(QStringLiteral("VxManagment"), QString());
    chkButVxManagment = addSectionToggle(QStringLiteral("cJobAccount"), QStringLiteral("chkButVxManagment"),
                                         QStringLiteral(":/icons/accounting"));
    iconAccounting = addTitle(QStringLiteral("iconAccounting"), QString());
    iconAccounting->setPixmap(resourceIcon(QStringLiteral(":/icons/jobaccounting")).pixmap(32, 32));
    optionCompanions.insert(QStringLiteral("VxManagment"), iconAccounting);
    // Its two items are ways of entering an ID and carry no choice data. They are filled in by
    // retranslate, and the rest of the class tells them apart by index: 0 for a typed ID, 1 for
    // the list.
    cmbBxVxManagment = new ComboBoxEx(this);
    cmbBxVxManagment->setAccessibleName(QStringLiteral("cmbBxVxManagment"));
    lnEditAccountID = addLineEdit(QStringLiteral("lnEditAccountID"), 8, QStringLiteral("[0-9]*"));
    lblAccountIDError = addTitle(QStringLiteral("lblAccountIDError"), QString());
    lblSelectAccountID = addTitle(QStringLiteral("lblSelectAccountID"), QString());
    cmbBxAccountID = new ComboBoxEx(this);
    cmbBxAccountID->setAccessibleName(QStringLiteral("cmbBxAccountID"));
    // Lets the width follow the IDs when refillAccountIdSelector replaces the items.
    cmbBxAccountID->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    butAccountID = new QPushButton(this);
    butAccountID->setAccessibleName(QStringLiteral("butAccountID"));

    // User login.
    lblUserLogin = addTitle(QStringLiteral("lblUserLogin"), QString());
    chkButUserLogin = addSectionToggle(QStringLiteral("cUserLogin"), QStringLiteral("chkButUserLogin"),
                                       QStringLiteral(":/icons/user"));
    lblLoginUserName = addTitle(QStringLiteral("lblLoginUserName"), QString());
    // No double quote anywhere, no blank first, and no control character
    // (a pasted line break would end the value in the files it goes to).
    lnEditLoginUserName = addLineEdit(QStringLiteral("lnEditLoginUserName"), 256, QLatin1String(kNamePattern));
    lblLoginPassword = addTitle(QStringLiteral("lblLoginPassword"), QString());
    // Differs from the name pattern in allowing a leading space. verifyUserLogin reports a missing
    // name but not a missing password.
    lnEditLoginPassword = addLineEdit(QStringLiteral("lnEditLoginPassword"), 256, QStringLiteral("[^\"\\x00-\\x1f\\x7f]+"), true);

    // Job name.
    lblJobName = addTitle(QStringLiteral("lblJobName"), QString());
    iconJobName = addTitle(QStringLiteral("iconJobName"), QString());
    iconJobName->setPixmap(resourceIcon(QStringLiteral(":/icons/name")).pixmap(40, 40));
    cmbBxJobName = new ComboBoxEx(this);
    cmbBxJobName->setAccessibleName(QStringLiteral("cmbBxJobName"));
    lnEditJobName = addLineEdit(QStringLiteral("lnEditJobName"), 128, QLatin1String(kNamePattern));
    lblOverwrite = addTitle(QStringLiteral("lblOverwrite"), QString());
    // The text comes from richText with its tags, so the label is told to read it as rich text
    // instead of guessing the format.
    lblOverwrite->setTextFormat(Qt::RichText);
    lblOverwrite->setWordWrap(true);
    cmbBxOverwrite = new ComboBoxEx(this);
    cmbBxOverwrite->setAccessibleName(QStringLiteral("cmbBxOverwrite"));
    cmbBxOverwrite->setMinimumWidth(200);
    lblJobNameError = addTitle(QStringLiteral("lblJobNameError"), QString());

    // E-mail notification.
    lblJobEmail = addTitle(QStringLiteral("lblJobEmail"), QString());
    lblJobEmail->setTextFormat(Qt::RichText);
    lblJobEmail->setWordWrap(true);
    chkButJobEmail = addSectionToggle(QStringLiteral("cEmail"), QStringLiteral("chkButJobEmail"),
                                      QStringLiteral(":/icons/email"));
    // Filters characters only, so an incomplete address can stand in the field while it is being
    // typed. Whether it is a well-formed address is decided by verifyJobEmail.
    lnEditJobEmail = addLineEdit(QStringLiteral("lnEditJobEmail"), 128, QStringLiteral("[A-Za-z0-9.!#$%&'*+\\-/=?^_`{|}~@]{0,128}"));
    lnEditJobEmail->setMinimumWidth(180);
    lblJobEmailError = addTitle(QStringLiteral("lblJobEmailError"), QString());

    for (QWidget *widget : std::initializer_list<QWidget *>{ lblAccesCodeLabel, lnEditJobStorage, lblBoxNumber,
                                                            lnEditBoxNumber, lblStorageErrorMessage, lblBoxPassword,
                                                            lnEditBoxPassword })
        chkButVQCollate1->addGoverned(widget, VelCheckBoxButton::kNoDefault);
    // Before the inputs in the Part's order; the storage list's "off" is "None".
    chkButVQCollate1->removeGoverned(lblAccesCodeLabel);
    chkButVQCollate1->addGoverned(cmbBxVQCollate1, QStringLiteral("None"));
    chkButVQCollate1->addGoverned(lblAccesCodeLabel, VelCheckBoxButton::kNoDefault);
    for (QWidget *widget : std::initializer_list<QWidget *>{ cmbBxVxManagment, lnEditAccountID, lblAccountIDError,
                                                            lblSelectAccountID, cmbBxAccountID, butAccountID })
        chkButVxManagment->addGoverned(widget, VelCheckBoxButton::kNoDefault);
    // Only storage and accounting govern through the base; login and
    // e-mail manage their inputs themselves.
    checkBoxButtons = { chkButVQCollate1, chkButVxManagment };

    // Has to come before retranslate, which also writes the titles, headers and button texts of
    // the dialogs built here.
    buildAccountDialogs();
    retranslate();
}

// Creates the list dialog and the entry dialog once; afterwards they are shown and hidden, not
// rebuilt. The tab is the parent of the first and the first is the parent of the second, so Qt
// deletes both together with the tab.
void JobTab::buildAccountDialogs()
{
    // A mask with these three bits cleared. Combined by AND with a dialog's flags, it drops the
    // title bar buttons and keeps the other flags.
    const Qt::WindowFlags noButtons = ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                        | Qt::WindowContextHelpButtonHint);
    m_listDialog = new QDialog(this);
    m_listDialog->setWindowFlags(m_listDialog->windowFlags() & noButtons);
    // The dialog is opened with show(), which returns at once, so its outcome arrives through the
    // button slots and not as a return value.
    m_listDialog->setWindowModality(Qt::WindowModal);
    tblCustomAccountID = new QTableWidget(0, 2, m_listDialog);
    tblCustomAccountID->setAccessibleName(QStringLiteral("tblCustomAccountID"));
    tblCustomAccountID->setColumnWidth(0, 143);
    tblCustomAccountID->setColumnWidth(1, 142);
    tblCustomAccountID->verticalHeader()->hide();
    tblCustomAccountID->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCustomAccountID->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place. Changes go through the entry dialog, so the empty and
    // duplicate checks in createNewCustomAccountID apply to them.
    tblCustomAccountID->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCustomAccountID->horizontalHeader()->setStretchLastSection(true);
    tblCustomAccountID->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The Tab key leaves the table for the buttons instead of stepping from cell to cell.
    tblCustomAccountID->setTabKeyNavigation(false);
    // From here on the table keeps itself sorted, which is why loadCustomIDTable has to switch
    // sorting off while it fills rows.
    tblCustomAccountID->setSortingEnabled(true);
    tblCustomAccountID->sortByColumn(0, Qt::AscendingOrder);
    tblCustomAccountID->setStyleSheet(
        QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
    butNewCustomAccountID = new QPushButton(m_listDialog);
    butNewCustomAccountID->setAccessibleName(QStringLiteral("butNewCustomAccountID"));
    butEditCustomAccountID = new QPushButton(m_listDialog);
    butEditCustomAccountID->setAccessibleName(QStringLiteral("butEditCustomAccountID"));
    butDeleteCustomAccountID = new QPushButton(m_listDialog);
    butDeleteCustomAccountID->setAccessibleName(QStringLiteral("butDeleteCustomAccountID"));
    // There is no row to edit or delete yet; checkCustomIDButtonStates enables both once a row is
    // current.
    butEditCustomAccountID->setEnabled(false);
    butDeleteCustomAccountID->setEnabled(false);
    butBoxCustomAccountID = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_listDialog);
    auto *grid = new QGridLayout(m_listDialog);
    grid->addWidget(tblCustomAccountID, 0, 0, 4, 2);
    grid->addWidget(butNewCustomAccountID, 0, 2);
    grid->addWidget(butEditCustomAccountID, 1, 2);
    grid->addWidget(butDeleteCustomAccountID, 2, 2);
    grid->addWidget(butBoxCustomAccountID, 4, 1, 1, 2);
    grid->setRowStretch(4, 1);
    m_listDialog->setFixedSize(400, 200);

    m_entryDialog = new QDialog(m_listDialog);
    m_entryDialog->setWindowFlags(m_entryDialog->windowFlags() & noButtons);
    lblEntryId = new QLabel(m_entryDialog);
    lnEditEntryId = addLineEdit(QStringLiteral("lnEditEntryId"), 8, QStringLiteral("[0-9]*"), false, m_entryDialog);
    lblEntryDescription = new QLabel(m_entryDialog);
    // loadJobAccounting cuts stored descriptions to the same 31 characters, so the two limits have
    // to be changed together.
    lnEditEntryDescription = addLineEdit(QStringLiteral("lnEditEntryDescription"), 31, QStringLiteral(".{0,31}"), false, m_entryDialog);
    auto *entryButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_entryDialog);
    auto *column = new QVBoxLayout(m_entryDialog);
    for (QWidget *widget : { static_cast<QWidget *>(lblEntryId), static_cast<QWidget *>(lnEditEntryId),
                             static_cast<QWidget *>(lblEntryDescription), static_cast<QWidget *>(lnEditEntryDescription),
                             static_cast<QWidget *>(entryButtons) })
        column->addWidget(widget);

    connect(tblCustomAccountID, &QTableWidget::itemSelectionChanged, this, &JobTab::checkCustomIDButtonStates);
    connect(tblCustomAccountID, &QTableWidget::cellDoubleClicked, this, &JobTab::customAccountIDDoubleClicked);
    connect(butNewCustomAccountID, &QPushButton::clicked, this, &JobTab::showNewCustomAccountIDDialog);
    connect(butEditCustomAccountID, &QPushButton::clicked, this, &JobTab::editCustomAccountID);
    connect(butDeleteCustomAccountID, &QPushButton::clicked, this, &JobTab::deleteCustomAccountID);
    for (QLineEdit *field : { lnEditEntryId, lnEditEntryDescription })
        connect(field, &QLineEdit::textChanged, this, &JobTab::checkCustomIDButtonStates);
    // Connected to the button itself and not to the dialog's accept, so OK does not close the
    // dialog by its own effect. createNewCustomAccountID closes it after the entry has passed, and
    // a refused ID leaves the user's input standing.
    connect(entryButtons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &JobTab::createNewCustomAccountID);
    connect(entryButtons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, m_entryDialog, &QDialog::hide);
    // OK runs three slots in this order: commit the list and refill the selector, announce the
    // change, check the accounting section. The check reads the selector's text, so it would judge
    // the old list if it ran first.
    connect(butBoxCustomAccountID->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &JobTab::saveTempAccountIDs);
    connect(butBoxCustomAccountID->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &Tab::optionChanged);
    connect(butBoxCustomAccountID->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &JobTab::verifySpecificJobAccountID);
    // Cancel needs no undo. The edits are confined to pendingAccountIds, which
    // showCustomAccountIDDialog overwrites at the next opening.
    connect(butBoxCustomAccountID->button(QDialogButtonBox::Cancel), &QPushButton::clicked, m_listDialog,
            &QDialog::hide);
}

// Runs at creation and again from queueChanged. It writes to widgets of the tab and of both
// dialogs, so all of them have to exist.
void JobTab::retranslate()
{
    updateTabName();
    lblVQCollate1->setText(tr("Job settings") + QLatin1Char(':'));
    lblAccesCodeLabel->setText(tr("Access code:"));
    lblBoxNumber->setText(tr("Box number") + QLatin1Char(':'));
    lblBoxPassword->setText(tr("Password") + QLatin1Char(':'));
    lblVxManagment->setText(tr("Job accounting") + QLatin1Char(':'));
    lblAccountIDError->setText(tr("Account ID must be 1 to 8 numbers in length"));
    lblSelectAccountID->setText(tr("Select account ID"));
    butAccountID->setText(tr("Account ID List"));
    lblUserLogin->setText(tr("User Login") + QLatin1Char(':'));
    lblLoginUserName->setText(tr("Name:"));
    lblLoginPassword->setText(tr("Password:"));
    lblJobName->setText(tr("Job name:"));
    lblOverwrite->setText(richText(tr("Overwrite job name:")));
    lblJobEmail->setText(richText(tr("Job e-mail notification") + QLatin1Char(':')));
    m_listDialog->setWindowTitle(tr("Account ID"));
    tblCustomAccountID->setHorizontalHeaderLabels({ tr("Account ID"), tr("Description") });
    butNewCustomAccountID->setText(tr("New"));
    butEditCustomAccountID->setText(tr("Edit"));
    butDeleteCustomAccountID->setText(tr("Delete"));
    lblEntryId->setText(tr("Account ID:"));
    lblEntryDescription->setText(tr("Description:"));
    // The three selectors are filled again, and stand at their first item.
    const QSignalBlocker nameBlocker(cmbBxJobName);
    const QSignalBlocker overwriteBlocker(cmbBxOverwrite);
    const QSignalBlocker modeBlocker(cmbBxVxManagment);
    // Without the blockers, clear() would report index -1 to enableCustomJobNameSettings, which
    // empties the name field for any index other than 1.
    cmbBxJobName->clear();
    // The order of the items added here is fixed. Elsewhere index 1 is read as a custom name, as
    // replacing the existing file and as the account list, so an item inserted in front would
    // change those meanings.
    cmbBxJobName->addItem(tr("Application defined"));
    cmbBxJobName->addItem(tr("Custom"));
    cmbBxOverwrite->clear();
    cmbBxOverwrite->addItem(tr("Use job name + date and time"));
    cmbBxOverwrite->addItem(tr("Replace existing file"));
    cmbBxVxManagment->clear();
    cmbBxVxManagment->addItem(tr("Use specific account ID"));
    cmbBxVxManagment->addItem(tr("Select account ID"));
}

// refresh blocks the signals of the widgets listed here while values are loaded. A widget left out
// keeps running its slots during loading.
QList<QWidget *> JobTab::ownWidgets() const
{
    return { cmbBxVxManagment, cmbBxJobName,     cmbBxOverwrite, lnEditJobStorage,    lnEditBoxNumber,
             lnEditBoxPassword, lnEditAccountID, cmbBxAccountID, lnEditLoginUserName, lnEditLoginPassword,
             lnEditJobName,    lnEditJobEmail,   chkButJobEmail, chkButUserLogin };
}

// hasConflicts asks this first and reports no conflict for a tab that is not available.
bool JobTab::isAvailable()
{
    return hasBoundOption();
}

// Asks only whether the keyword exists, not what it is set to. The two private print keywords lead
// to different rules: with ePrivatePrint the access code may stay empty, with cPrivatePrint it
// must have four characters.
bool JobTab::privatePrintOption(const char *keyword) const
{
    return lookup(keyword) != nullptr;
}

// Goes by the item's data, so it works in any language. An empty selector, or a choice such as
// "ProofHold", gives Storage::Other, which stands for a mode without inputs of its own.
JobTab::Storage JobTab::storageShown() const
{
    const QString choice = cmbBxVQCollate1->currentData().toString();
    if (choice == kJobStorage)
        return Storage::JobStorage;
    if (choice == kPrivatePrint)
        return Storage::PrivatePrint;
    if (choice == kCustomBox)
        return Storage::CustomBox;
    return Storage::Other;
}

// Shows the access code, the box fields or neither, for the mode passed in. Callers pass
// Storage::Other to hide everything while the section is off, whatever the selector shows. Texts
// are left untouched.
void JobTab::showStorageInputs(Storage storage)
{
    const bool code = storage == Storage::JobStorage || storage == Storage::PrivatePrint;
    const bool box = storage == Storage::CustomBox;
    lblAccesCodeLabel->setVisible(code);
    lnEditJobStorage->setVisible(code);
    for (QWidget *widget : { static_cast<QWidget *>(lblBoxNumber), static_cast<QWidget *>(lnEditBoxNumber),
                             static_cast<QWidget *>(lblBoxPassword), static_cast<QWidget *>(lnEditBoxPassword) })
        widget->setVisible(box);
}

// The storage modes a queue offers follow its storage device: private print
// needs one, custom boxes need a drive.
void JobTab::updateStorageChoices()
{
    // Does nothing for an absent item, so the method can be run again on each pass.
    auto removeItem = [this](const QString &choice) {
        const int index = cmbBxVQCollate1->findData(choice);
        if (index < 0)
            return;
        // Moving to the first item beforehand decides where the selection lands. Left to
        // QComboBox, removing the current item would select one of its neighbours.
        if (cmbBxVQCollate1->currentIndex() == index)
            cmbBxVQCollate1->setCurrentIndex(0);
        cmbBxVQCollate1->removeItem(index);
    };
    // Without the option itself the two added modes have nothing to belong to. Other items in the
    // selector stay.
    if (!lookup("VQCollate1")) {
        removeItem(kPrivatePrint);
        removeItem(kCustomBox);
        return;
    }
    // With no storage device choice to go by, the list stays as it is.
    const vOption *device = lookup("Option18");
    if (!device || !device->currentChoice())
        return;
    const QString storage = device->currentChoice()->name();
    // Either keyword is enough. Under "None" the item goes; under any other device it is added,
    // unless findData shows that an earlier pass already did so, which prevents duplicates.
    if (privatePrintOption("cPrivatePrint") || privatePrintOption("ePrivatePrint")) {
        if (storage == QLatin1String("None"))
            removeItem(kPrivatePrint);
        else if (cmbBxVQCollate1->findData(kPrivatePrint) < 0)
            cmbBxVQCollate1->addItem(tr("Private print"), kPrivatePrint);
    }
    // The rule is narrower than for private print. "HardDisk" and "SSDrive" give both modes, while
    // a device with any other name except "None" gives private print but no custom box.
    if (privatePrintOption("cCustomBox")) {
        if (storage == QLatin1String("SSDrive") || storage == QLatin1String("HardDisk")) {
            if (cmbBxVQCollate1->findData(kCustomBox) < 0)
                cmbBxVQCollate1->addItem(tr("Custom box"), kCustomBox);
        } else {
            removeItem(kCustomBox);
        }
    }
}

// Runs when another storage mode is picked and swaps the visible inputs.
void JobTab::toggleJobSettingsInput(const QString &choice)
{
    Q_UNUSED(choice)
    // The mode is told by the item's choice, not by its text.
    const Storage storage = storageShown();
    // An access code or box number belongs to the mode it was typed for, so the fields start empty
    // in the new one. The blockers keep these clears from passing as edits. For Other the texts
    // may remain, since collectExtraValues does not write them in that mode.
    if (storage != Storage::Other) {
        const QSignalBlocker code(lnEditJobStorage);
        const QSignalBlocker number(lnEditBoxNumber);
        const QSignalBlocker password(lnEditBoxPassword);
        lnEditJobStorage->clear();
        lnEditBoxNumber->clear();
        lnEditBoxPassword->clear();
    }
    showStorageInputs(storage);
}

// Switching on needs no work here. Switching off moves the selector to a neutral item while the
// option itself is set to "None", so the item on display and the option's choice differ on
// purpose.
void JobTab::toggleJobSettingsCheckBox(bool toggled)
{
    if (toggled)
        return;
    // With the selector's signals blocked toggleJobSettingsInput does not run, so the inputs are
    // hidden by hand at the end.
    const QSignalBlocker blocker(cmbBxVQCollate1);
    const int proof = cmbBxVQCollate1->findData(QStringLiteral("ProofHold"));
    // findData gives -1 when the queue has no "ProofHold" item; the first item is taken then.
    cmbBxVQCollate1->setCurrentIndex(proof >= 0 ? proof : 0);
    if (currentCatalog)
        currentCatalog->selectByName(QStringLiteral("VQCollate1"), QStringLiteral("None"));
    // The fallback item may be job storage; its inputs stay hidden while off.
    showStorageInputs(Storage::Other);
}

// Enforces digits in the access code: "12a4" becomes "124". verifyJobStorage looks at the length
// alone, so this is the step that keeps letters out.
void JobTab::verifyJobStoragePasswordLineEdit()
{
    QString code = lnEditJobStorage->text();
    code.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // Writing back only on a difference avoids resetting the cursor and raising textChanged on
    // each pass over a correct code.
    if (code != lnEditJobStorage->text())
        lnEditJobStorage->setText(code);
}

// Puts at most one message on the storage label. It covers the selected mode; a section that is
// off has no error.
void JobTab::verifyJobStorage()
{
    // Cleared up front, so a corrected value loses its mark without a separate branch for the good
    // case.
    setConflictIndicator(lblVQCollate1, QString(), false);
    if (!chkButVQCollate1->isChecked())
        return;
    const int length = lnEditJobStorage->text().size();
    // True for 0 and 4 characters, false for 1 to 3. This is the rule for modes in which the code
    // may be left out.
    const bool codeOptional = length == 0 || length == 4;
    const Storage storage = storageShown();
    // For an empty code, job storage and ePrivatePrint pass while cPrivatePrint fails. If both
    // private print keywords exist, the stricter one decides, since either part of the condition
    // is enough to report.
    if ((storage == Storage::JobStorage && !codeOptional)
        || (storage == Storage::PrivatePrint
            && ((privatePrintOption("ePrivatePrint") && !codeOptional) || (privatePrintOption("cPrivatePrint") && length != 4)))) {
        setConflictIndicator(lblVQCollate1, tr("Access code must be 4 numbers in length."), true);
    } else if (storage == Storage::CustomBox) {
        // toInt() gives 0 for an empty field, which the range test then rejects. Leading zeros do
        // no harm: "0042" is read as 42.
        const int number = lnEditBoxNumber->text().toInt();
        if (number < 1 || number > 1000)
            setConflictIndicator(lblVQCollate1, tr("Enter a custom box number between 1 and 1000."), true);
    }
}

// Switches between the typed ID and the list. The typed ID is dropped when the list takes over,
// with signals blocked so that this does not count as an edit.
void JobTab::selectJobAccount()
{
    const bool fromList = cmbBxVxManagment->currentIndex() == 1;
    if (fromList) {
        const QSignalBlocker blocker(lnEditAccountID);
        lnEditAccountID->clear();
    }
    lnEditAccountID->setVisible(!fromList);
    lblSelectAccountID->setVisible(fromList);
    cmbBxAccountID->setVisible(fromList);
    butAccountID->setVisible(fromList);
}

// Reports a missing account ID for the entry mode in use. Digits and length are left to the
// field's validator and maximum length, so emptiness is what remains to be checked.
void JobTab::verifySpecificJobAccountID()
{
    // Switching the section off discards the typed ID; switching it on again starts with an empty
    // field.
    if (!chkButVxManagment->isChecked()) {
        const QSignalBlocker blocker(lnEditAccountID);
        lnEditAccountID->clear();
        setConflictIndicator(lblVxManagment, QString(), false);
        return;
    }
    // In list mode an empty text means that the selector has no items, which is why the message
    // asks for an ID to be added.
    if (cmbBxVxManagment->currentIndex() == 0 && lnEditAccountID->text().isEmpty())
        setConflictIndicator(lblVxManagment, tr("Account ID must be 1 to 8 numbers in length"), true);
    else if (cmbBxVxManagment->currentIndex() == 1 && cmbBxAccountID->currentText().isEmpty())
        setConflictIndicator(lblVxManagment, tr("You must add an account ID to the list."), true);
    else
        setConflictIndicator(lblVxManagment, QString(), false);
}

// The login inputs follow the section: usable while it is on, empty off.
void JobTab::toggleUserLogin()
{
    // The button alone is not enough: the inputs also stay disabled when lookup finds no
    // cUserLogin.
    const bool on = chkButUserLogin->isChecked();
    for (QWidget *widget : { static_cast<QWidget *>(lblLoginUserName), static_cast<QWidget *>(lnEditLoginUserName),
                             static_cast<QWidget *>(lblLoginPassword), static_cast<QWidget *>(lnEditLoginPassword) })
        widget->setEnabled(on && lookup("cUserLogin"));
    if (!on) {
        // These clears are not blocked. A field that held text sends textChanged, and
        // verifyUserLogin then removes the mark because the section is off.
        lnEditLoginUserName->clear();
        lnEditLoginPassword->clear();
    }
}

void JobTab::verifyUserLogin()
{
    const bool on = chkButUserLogin->isChecked();
    const QChar quote(QLatin1Char('"'));
    // The quote test comes first, so a quote in the password is reported even while the name is
    // empty. With the section off, both tests fail and the last branch clears the mark.
    if (on && (lnEditLoginUserName->text().contains(quote) || lnEditLoginPassword->text().contains(quote)))
        setConflictIndicator(lblUserLogin, tr("Value cannot contain the double quote (\") character."), true);
    else if (on && lnEditLoginUserName->text().isEmpty())
        setConflictIndicator(lblUserLogin, tr("User name must be at least one character long."), true);
    else
        setConflictIndicator(lblUserLogin, QString(), false);
}

// Index 1 is the "Custom" item. Any other index, including the -1 of an empty selector, disables
// the field and discards its text.
void JobTab::enableCustomJobNameSettings(int choice)
{
    lnEditJobName->setEnabled(choice == 1);
    if (choice != 1)
        lnEditJobName->clear();
}

// Any item but the first needs a name. The maximum length is left to the field.
void JobTab::verifyjobName()
{
    if (cmbBxJobName->currentIndex() != 0 && lnEditJobName->text().isEmpty())
        setConflictIndicator(lblJobName, tr("The custom job name field requires a name within a 128 character limit."),
                             true);
    else
        setConflictIndicator(lblJobName, QString(), false);
}

// Empties the address in both directions, so switching the section off and on again does not bring
// the old one back. Code that sets an address has to do so after changing the button, as loadEmail
// does.
void JobTab::jobEMailNotificationToggle(bool checked)
{
    lnEditJobEmail->setEnabled(checked);
    const QSignalBlocker blocker(lnEditJobEmail);
    lnEditJobEmail->clear();
}

// The expression is static, so it is compiled once and not on each keystroke. An empty address
// does not match and is reported while the section is on.
void JobTab::verifyJobEmail()
{
    static const QRegularExpression address{QLatin1String(kEmailPattern)};
    if (chkButJobEmail->isChecked() && !address.match(lnEditJobEmail->text()).hasMatch())
        setConflictIndicator(lblJobEmail,
                             tr("Enter the e-mail address in a valid format.") + QLatin1Char('\n')
                                 + tr("For example: ") + QStringLiteral("ann.smith@example.com"),
                             true);
    else
        setConflictIndicator(lblJobEmail, QString(), false);
}

// Adds the labels marked by this tab's own checks to what the base class clears. The verify
// methods set the marks again if their cause persists.
void JobTab::clearConflictIndicators()
{
    Tab::clearConflictIndicators();
    for (QLabel *label : { lblVxManagment, lblUserLogin, lblJobEmail, lblJobName })
        setConflictIndicator(label, QString(), false);
}

// The storage choices come first because an item that goes away can change the selected mode. The
// access code is reduced to digits here, apart from the length check in verifyJobStorage.
void JobTab::beforeMarkConstraints()
{
    updateStorageChoices();
    verifyjobName();
    verifyJobStoragePasswordLineEdit();
}

// The tab's checks run after those of the base. Each of them either sets or clears its label, so
// for these labels their result is the one that stands.
void JobTab::markCustomConstraints()
{
    Tab::markCustomConstraints();
    verifyJobStorage();
    verifyJobEmail();
    verifyUserLogin();
    verifySpecificJobAccountID();
    verifyjobName();
}

// Tells whether the tab has a problem. Most rules are evaluated again from the widgets instead of
// being read from the labels, so the answer does not depend on the verify methods having just run.
bool JobTab::hasConflicts()
{
    if (!isAvailable())
        return false;
    const int codeLength = lnEditJobStorage->text().size();
    const Storage storage = storageShown();
    const bool storageOn = chkButVQCollate1->isChecked();
    // Storage and e-mail errors are recognised by a tooltip on the section's label; the rest
    // repeat the rules of the verify methods. A change to a rule in one of those has to be made
    // here too. The job name is trimmed first, so a name made of blanks counts as missing.
    const bool ownError =
        (storageOn && !lblVQCollate1->toolTip().isEmpty())
        || (chkButJobEmail->isChecked() && (!lblJobEmail->toolTip().isEmpty() || lnEditJobEmail->text().isEmpty()))
        || (chkButUserLogin->isChecked() && lnEditLoginUserName->text().isEmpty())
        || (cmbBxJobName->currentIndex() == 1 && lnEditJobName->text().trimmed().isEmpty())
        || (storageOn && storage == Storage::CustomBox && lnEditBoxNumber->text().isEmpty())
        || (storageOn && storage == Storage::PrivatePrint && privatePrintOption("ePrivatePrint") && codeLength != 0
            && codeLength != 4)
        || (storageOn && storage == Storage::PrivatePrint && privatePrintOption("cPrivatePrint") && codeLength != 4)
        || (chkButVxManagment->isChecked()
            && ((cmbBxVxManagment->currentIndex() == 1 && cmbBxAccountID->currentText().isEmpty())
                || (cmbBxVxManagment->currentIndex() == 0 && lnEditAccountID->text().isEmpty())));
    // The flag is raised here and not lowered, so a conflict recorded before this call is still
    // returned.
    if (ownError)
        conflictFlag = true;
    return conflictFlag;
}

void JobTab::queueChanged()
{
    // Silences signals sent by the tab itself, such as optionChanged. Signals of the child widgets
    // are not covered; retranslate blocks the selectors it refills on its own.
    const QSignalBlocker tabBlocker(this);
    retranslate();
}

// ------------------------------------------------------------ values

QHash<QString, QString> JobTab::collectValues()
{
    // The base fills collectedValues, and the lines below correct that shared map. Called later,
    // it could overwrite the corrections.
    Tab::collectValues();
    // These modes are written with their own keys as extra values.
    if (storageShown() != Storage::Other)
        collectedValues.remove(QStringLiteral("VQCollate1"));
    // "true" goes with the first item, job name plus date and time; "false" means that the
    // existing file is replaced.
    collectedValues.insert(QStringLiteral("JobDate"),
                           cmbBxOverwrite->currentIndex() == 1 ? QStringLiteral("false") : QStringLiteral("true"));
    collectedValues.insert(QStringLiteral("Email"), chkButJobEmail->isChecked() ? lnEditJobEmail->text()
                                                                               : QStringLiteral("off"));
    // A custom name is not handled here but written as CustomJobName by collectExtraValues.
    if (cmbBxJobName->currentIndex() != 1)
        collectedValues.insert(QStringLiteral("JobName"), QStringLiteral("off"));
    return collectedValues;
}

// Gathers the values written under their own keys. The result has to keep several values for one
// key, because each account ID goes in under CustomAccountIDStore and loadJobAccounting reads them
// back as a list.
ValueHash JobTab::collectExtraValues()
{
    ValueHash values;
    values.insert(QStringLiteral("EMailNotification"),
                  chkButJobEmail->isChecked() ? lnEditJobEmail->text() : QStringLiteral("off"));
    if (cmbBxJobName->currentIndex() == 1)
        values.insert(QStringLiteral("CustomJobName"), lnEditJobName->text());
    if (cmbBxOverwrite->currentIndex() == 1) {
        values.insert(QStringLiteral("ReplaceJob"), QStringLiteral("true"));
        values.insert(QStringLiteral("JobDate"), QStringLiteral("false"));
    }
    const QString code = lnEditJobStorage->text();
    // With the section off no storage key is written, whatever text is left in the fields.
    if (chkButVQCollate1->isChecked()) {
        switch (storageShown()) {
        case Storage::JobStorage:
            values.insert(QStringLiteral("JobStorage"), QStringLiteral("True"));
            values.insert(QStringLiteral("VQCollate1"), kJobStorage);
            // A code of 1 to 3 characters is left out instead of being written incomplete. The
            // code is written encoded, and loadJobStorage decodes it.
            if (code.size() == 4)
                values.insert(QStringLiteral("AccessCode"), encodeSecret(code));
            break;
        case Storage::PrivatePrint:
            values.insert(QStringLiteral("PrivatePrint"), QStringLiteral("True"));
            values.insert(QStringLiteral("VQCollate1"), kPrivatePrint);
            if (code.size() == 4)
                values.insert(QStringLiteral("AccessCode"), encodeSecret(code));
            break;
        case Storage::CustomBox: {
            // Box numbers are written with four digits: "7" becomes "0007" and "1000" stays as it
            // is.
            const QString number = lnEditBoxNumber->text().rightJustified(4, QLatin1Char('0'));
            // The padded number is put back into the field so that display and written value
            // agree. The blocker matters because collecting values must not itself look like an
            // edit.
            if (number != lnEditBoxNumber->text()) {
                const QSignalBlocker blocker(lnEditBoxNumber);
                lnEditBoxNumber->setText(number);
            }
            values.insert(QStringLiteral("CustomBox"), number);
            values.insert(QStringLiteral("VQCollate1"), kCustomBox);
            // A missing password is written as an empty value without encoding; loadJobStorage
            // skips an empty value and leaves the field alone.
            values.insert(QStringLiteral("CustomBoxPassword"),
                          lnEditBoxPassword->text().isEmpty() ? QString() : encodeSecret(lnEditBoxPassword->text()));
            break;
        }
        case Storage::Other:
            break;
        }
    }
    if (lookup("VxManagment")) {
        // "Default" is the written form of switched-off accounting, and loadJobAccounting unchecks
        // the section when it reads it.
        if (!chkButVxManagment->isEnabled() || !chkButVxManagment->isChecked()) {
            values.insert(QStringLiteral("VxManagment"), QStringLiteral("Default"));
        } else {
            const QString id = cmbBxVxManagment->currentIndex() == 0 ? lnEditAccountID->text() : cmbBxAccountID->currentText();
            // Without an ID both keys are left out, so no empty account is written.
            if (!id.isEmpty()) {
                values.insert(QStringLiteral("CustomAccountID"), id);
                values.insert(QStringLiteral("VxManagment"), id);
            }
        }
    }
    // The list is written even while accounting is off, so the user's IDs outlive a switched-off
    // section. Each entry has the form id=description, for example "12=Lab". The ID has no "=" in
    // it, so the first one is the separator even if the description contains more.
    QStringList ids = accountIds.keys();
    std::sort(ids.begin(), ids.end(), accountIdLess);
    for (const QString &id : qAsConst(ids))
        values.insert(QStringLiteral("CustomAccountIDStore"), id + QLatin1Char('=') + accountIds.value(id));
    // The flag is written in both states, name and password only while the section is on. Loading
    // goes by the stored name and not by this flag.
    const bool login = chkButUserLogin->isChecked();
    values.insert(QStringLiteral("UserLogin"), login ? QStringLiteral("True") : QStringLiteral("False"));
    if (login) {
        values.insert(QStringLiteral("UserLoginName"), encodeSecret(lnEditLoginUserName->text()));
        values.insert(QStringLiteral("UserLoginPass"), encodeSecret(lnEditLoginPassword->text()));
    }
    return values;
}

// ------------------------------------------------------------ loading

// A value from a values file is shown only as far as the field takes it:
// cut to its length, refused (empty) where its rules refuse it.
void JobTab::setLoadedText(QLineEdit *edit, const QString &text)
{
    // The cut comes before the validation, so a long value is judged by the part that fits: with a
    // limit of 8 digits "123456789" is shown as "12345678", whereas "12a" is refused and leaves
    // the field empty.
    QString value = text.left(edit->maxLength());
    // validate() takes both arguments by reference and may change them, so it needs local
    // variables.
    int position = 0;
    // A value that is merely incomplete is accepted, since only Invalid clears it. The verify
    // methods report what is still missing.
    if (const QValidator *validator = edit->validator()) {
        if (validator->validate(value, position) == QValidator::Invalid)
            value.clear();
    }
    edit->setText(value);
}

void JobTab::refresh()
{
    // A blocker restores signals when it is destroyed. Keeping them in a vector that lives to the
    // end of the method holds the widgets silent throughout the base refresh.
    std::vector<QSignalBlocker> blockers;
    for (QWidget *widget : ownWidgets())
        blockers.emplace_back(widget);
    for (QLabel *error : { lblStorageErrorMessage, lblAccountIDError, lblJobNameError, lblJobEmailError })
        error->hide();
    Tab::refresh();
}

// Takes the values of the current queue into the widgets: first the available choices and the
// enabled state, then the contents section by section.
void JobTab::afterLoadValues()
{
    updateStorageChoices();
    const bool email = lookup("cEmail");
    for (QWidget *widget : { static_cast<QWidget *>(chkButJobEmail), static_cast<QWidget *>(lnEditJobEmail),
                             static_cast<QWidget *>(lblJobEmail) })
        widget->setEnabled(email);
    const bool jobName = lookup("cJobName");
    for (QWidget *widget : { static_cast<QWidget *>(cmbBxJobName), static_cast<QWidget *>(lblJobName),
                             static_cast<QWidget *>(iconJobName), static_cast<QWidget *>(cmbBxOverwrite),
                             static_cast<QWidget *>(lblOverwrite) })
        widget->setEnabled(jobName);
    // Without the option the accounting section is switched off and locked; loadJobAccounting then
    // just empties the selector.
    if (!lookup("VxManagment")) {
        chkButVxManagment->setChecked(false);
        chkButVxManagment->setEnabled(false);
    }
    loadEmail();
    loadJobName();
    loadJobStorage();
    loadJobAccounting();
    loadUserLogin();
    // Comes after the five load methods so that it sees the widgets in their loaded state.
    storeWidgetValues();
    // The address may have been set while refresh held the field's signals back, so its check is
    // started by hand.
    verifyJobEmail();
}

// Shows a stored address if there is one and otherwise falls back on the choice of the cEmail
// option.
void JobTab::loadEmail()
{
    vOption *email = lookup("cEmail");
    // Sets all three states directly, because the button's own slot does not run while its signals
    // are blocked.
    auto switchOff = [this] {
        chkButJobEmail->setChecked(false);
        lnEditJobEmail->setEnabled(false);
        lnEditJobEmail->clear();
    };
    if (!email) {
        switchOff();
        return;
    }
    // Anything but a stored "True", including no value at all, selects "False".
    currentCatalog->selectByName(QStringLiteral("cEmail"), readValue(QStringLiteral("cEmail")) == QLatin1String("True")
                                                               ? QStringLiteral("True")
                                                               : QStringLiteral("False"));
    if (!email->currentChoice()) {
        switchOff();
        return;
    }
    const QString stored = readValue(QStringLiteral("EMailNotification"));
    const QString choice = email->currentChoice()->name();
    // A usable stored address wins over the option's choice. A stored "off" or "False" fails this
    // test but is not empty, so the next branch switches the section off. The last branch is
    // reached only with nothing stored and a choice that is neither "off" nor "False".
    if (!stored.isEmpty() && stored != QLatin1String("False") && stored != QLatin1String("off")) {
        chkButJobEmail->setChecked(true);
        lnEditJobEmail->setEnabled(true);
        setLoadedText(lnEditJobEmail, stored);
    } else if (choice == QLatin1String("off") || choice == QLatin1String("False") || !stored.isEmpty()) {
        switchOff();
    } else {
        chkButJobEmail->setChecked(true);
        lnEditJobEmail->setEnabled(true);
        // The choice is copied because remove() changes the string it is called on. A choice named
        // "Custom.abc" leaves "abc" for the field.
        setLoadedText(lnEditJobEmail, QString(choice).remove(QLatin1String("Custom.")));
    }
}

// Looks for the name in order of priority: a stored custom name, then the default of the JobName
// option, then "Application defined". The field is enabled or disabled in each branch, as the
// selector's slot may be blocked during loading.
void JobTab::loadJobName()
{
    const QString custom = readValue(QStringLiteral("CustomJobName"));
    const QString date = readValue(QStringLiteral("JobDate"));
    const vOption *jobName = lookup("JobName");
    const vOption *jobDate = lookup("JobDate");
    if (!custom.isEmpty()) {
        cmbBxJobName->setCurrentIndex(1);
        lnEditJobName->setEnabled(true);
        setLoadedText(lnEditJobName, custom);
    } else if (jobName && jobName->defaultValue() != QLatin1String("off") && date.isEmpty()) {
        // Reached only when no JobDate is stored either. With a stored JobDate the default is
        // passed over, and the missing custom name is read as "Application defined".
        cmbBxJobName->setCurrentIndex(1);
        lnEditJobName->setEnabled(true);
        // Drops the first seven characters of the default: "Custom.Report" gives "Report".
        setLoadedText(lnEditJobName, jobName->defaultValue().mid(7));
    } else {
        cmbBxJobName->setCurrentIndex(0);
        lnEditJobName->clear();
        lnEditJobName->setEnabled(false);
    }
    // A stored date setting decides by itself; the option's default counts only when there is
    // none.
    if (!date.isEmpty())
        cmbBxOverwrite->setCurrentIndex(date == QLatin1String("false") ? 1 : 0);
    else
        cmbBxOverwrite->setCurrentIndex(jobDate && jobDate->defaultValue() == QLatin1String("false") ? 1 : 0);
}

// Works in three steps: pick the mode, fill its fields, then decide whether the section is on.
// Picking comes first because a change of mode runs toggleJobSettingsInput, which empties the
// three fields.
void JobTab::loadJobStorage()
{
    // The two modes that depend on the storage device have to be in the list before findData and
    // selectData look for them.
    updateStorageChoices();
    const vOption *storage = lookup("VQCollate1");
    const QString stored = readValue(QStringLiteral("VQCollate1"));
    if (storage) {
        // The option's default is used only if nothing is stored. The section is switched on along
        // with it, and the test for "None" further down can switch it off again.
        const int index = cmbBxVQCollate1->findData(storage->defaultValue());
        if (index >= 0 && stored.isEmpty()) {
            cmbBxVQCollate1->setCurrentIndex(index);
            chkButVQCollate1->setChecked(true);
        }
    }
    // The mode keys are tried in turn and a later one overrides an earlier one, so with both
    // stored private print wins over job storage. The custom box follows last.
    if (!readValue(QStringLiteral("JobStorage")).isEmpty())
        selectData(cmbBxVQCollate1, kJobStorage);
    if (!readValue(QStringLiteral("PrivatePrint")).isEmpty())
        selectData(cmbBxVQCollate1, kPrivatePrint);
    // An old values file may hold the four digits themselves.
    const QString code = readValue(QStringLiteral("AccessCode"));
    if (code.isEmpty())
        lnEditJobStorage->clear();
    else if (QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(code).hasMatch())
        lnEditJobStorage->setText(code);
    else
        setLoadedText(lnEditJobStorage, decodeSecret(code));
    const QString box = readValue(QStringLiteral("CustomBox"));
    // A stored box is ignored if the queue does not offer the mode; selecting nothing and still
    // filling the number would leave a value in a hidden field.
    if (!box.isEmpty() && cmbBxVQCollate1->findData(kCustomBox) >= 0) {
        selectData(cmbBxVQCollate1, kCustomBox);
        setLoadedText(lnEditBoxNumber, box);
    }
    const QString boxPassword = readValue(QStringLiteral("CustomBoxPassword"));
    if (!boxPassword.isEmpty())
        setLoadedText(lnEditBoxPassword, decodeSecret(boxPassword));

    const Storage shown = storageShown();
    // Starts as true so that a queue without the option also takes the early exit that hides the
    // inputs.
    bool off = true;
    if (!storage) {
        chkButVQCollate1->setEnabled(false);
        chkButVQCollate1->setChecked(false);
    } else {
        chkButVQCollate1->setEnabled(true);
        // "None" counts as off when it is stored, or when it is the default and nothing is stored.
        off = stored == QLatin1String("None")
            || (stored.isEmpty() && storage->defaultChoice()
                && storage->defaultChoice()->name() == QLatin1String("None"));
        if (off) {
            chkButVQCollate1->setChecked(false);
            selectData(cmbBxVQCollate1, QStringLiteral("ProofHold"));
        } else if (shown == Storage::Other) {
            chkButVQCollate1->setChecked(true);
        }
    }
    // Without a "Proof and hold" item the selector falls back to its first
    // item, which may be job storage; a switched-off section stays off
    // rather than turning that fallback into the user's choice.
    if (off) {
        showStorageInputs(Storage::Other);
        return;
    }
    showStorageInputs(storageShown());
    if (storageShown() != Storage::Other)
        chkButVQCollate1->setChecked(true);
}

// Restores the saved ID list and then the ID in use. The list has to come first, since whether the
// ID is found in it decides between list mode and a typed ID.
void JobTab::loadJobAccounting()
{
    const vOption *accounting = lookup("VxManagment");
    const QString stored = readValue(QStringLiteral("VxManagment"));
    if (!accounting) {
        cmbBxAccountID->clear();
        return;
    }
    // The option's default is used only when nothing is stored; otherwise this stays "Default".
    QString value = QStringLiteral("Default");
    if (stored.isEmpty() && accounting->defaultChoice())
        value = accounting->defaultChoice()->name();
    // An empty stored value also checks the button at this point. The last block takes that back
    // when there is no ID and no other default.
    chkButVxManagment->setChecked(stored != QLatin1String("Default"));
    accountIds.clear();
    lnEditAccountID->clear();
    static const QRegularExpression validId(QStringLiteral("^[0-9]{1,8}$"));
    for (const QString &entry : readValues(QStringLiteral("CustomAccountIDStore"))) {
        const QString decoded = decodeStoredValue(QStringLiteral("CustomAccountIDStore"), entry);
        // The first "=" ends the ID and the rest belongs to the description: "12=Lab=A" gives ID
        // 12 and description "Lab=A".
        const QString id = decoded.section(QLatin1Char('='), 0, 0);
        // Only what the entry dialog would accept.
        if (validId.match(id).hasMatch())
            accountIds.insert(id, decoded.section(QLatin1Char('='), 1).left(31));
    }
    // The selector needs its items before findText below can find the stored ID.
    refillAccountIdSelector();
    const QString custom = readValue(QStringLiteral("CustomAccountID"));
    if (accountIds.contains(custom)) {
        cmbBxVxManagment->setCurrentIndex(1);
        cmbBxAccountID->setCurrentIndex(cmbBxAccountID->findText(custom));
    } else if (!custom.isEmpty()) {
        cmbBxVxManagment->setCurrentIndex(0);
        setLoadedText(lnEditAccountID, custom);
    }
    // With no stored ID, "Default" switches the section off and leaves list mode ready for later.
    // Any other default is treated as a typed ID.
    if (custom.isEmpty()) {
        if (value == QLatin1String("Default")) {
            chkButVxManagment->setChecked(false);
            cmbBxVxManagment->setCurrentIndex(1);
        } else {
            cmbBxVxManagment->setCurrentIndex(0);
            // Removes the two markers that may come with the digits: both "MG123" and "Custom.123"
            // give "123".
            setLoadedText(lnEditAccountID, QString(value).remove(QLatin1String("MG")).remove(QLatin1String("Custom.")));
        }
    }
    // Called directly because the selector gives no signal when it is blocked or when its index
    // did not change. In typed mode it leaves the ID filled in above alone.
    selectJobAccount();
}

void JobTab::loadUserLogin()
{
    const QList<QWidget *> inputs = { lblUserLogin, lblLoginUserName, lblLoginPassword, lnEditLoginUserName,
                                      lnEditLoginPassword };
    // Emptied before anything else, so a name or password from an earlier load does not stay
    // behind when this one has none.
    lnEditLoginUserName->clear();
    lnEditLoginPassword->clear();
    if (!lookup("cUserLogin")) {
        chkButUserLogin->setEnabled(false);
        chkButUserLogin->setChecked(false);
        for (QWidget *widget : inputs)
            widget->setEnabled(false);
        return;
    }
    chkButUserLogin->setEnabled(true);
    lblUserLogin->setEnabled(true);
    const QString name = readValue(QStringLiteral("UserLoginName"));
    const QString password = readValue(QStringLiteral("UserLoginPass"));
    // A stored name is what marks the section as on.
    chkButUserLogin->setChecked(!name.isEmpty());
    // Has to run before the fields are filled: it enables the inputs, and with the section off it
    // clears them. The direct call is needed because refresh blocks the button's signals.
    toggleUserLogin();
    if (!name.isEmpty())
        setLoadedText(lnEditLoginUserName, decodeSecret(name));
    if (!password.isEmpty())
        setLoadedText(lnEditLoginPassword, decodeSecret(password));
}

// ------------------------------------------------------------ account IDs

void JobTab::refillAccountIdSelector()
{
    // Shows the committed list, not the dialog's copy. Refilling leaves the first ID selected, so
    // a caller that wants another one has to select it afterwards, as loadJobAccounting does.
    QStringList ids = accountIds.keys();
    std::sort(ids.begin(), ids.end(), accountIdLess);
    const QSignalBlocker blocker(cmbBxAccountID);
    cmbBxAccountID->clear();
    cmbBxAccountID->addItems(ids);
}

void JobTab::showCustomAccountIDDialog()
{
    // The dialog edits this copy, so nothing outside it changes until saveTempAccountIDs runs.
    pendingAccountIds = accountIds;
    m_listDialog->show();
}

// Rebuilds the whole table from pendingAccountIds and keeps the sort column and direction the user
// had chosen.
void JobTab::loadCustomIDTable()
{
    QHeaderView *header = tblCustomAccountID->horizontalHeader();
    const int column = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    // With sorting on, setting the ID could move the new row at once, and the description would
    // then be put into a different row.
    tblCustomAccountID->setSortingEnabled(false);
    // Deletes the old items and with them the current row. Callers follow up with
    // checkCustomIDButtonStates for that reason.
    tblCustomAccountID->setRowCount(0);
    QStringList ids = pendingAccountIds.keys();
    std::sort(ids.begin(), ids.end(), accountIdLess);
    for (const QString &id : qAsConst(ids)) {
        const int row = tblCustomAccountID->rowCount();
        tblCustomAccountID->insertRow(row);
        tblCustomAccountID->setItem(row, 0, new CustomAccountIdItem(id));
        tblCustomAccountID->setItem(row, 1, new CustomAccountIdItem(pendingAccountIds.value(id)));
    }
    tblCustomAccountID->setSortingEnabled(true);
    tblCustomAccountID->sortByColumn(column, order);
}

// Edit and Delete act on the current row, so both are disabled when the table is empty or no row
// is current.
void JobTab::checkCustomIDButtonStates()
{
    const bool current = tblCustomAccountID->rowCount() > 0 && tblCustomAccountID->currentRow() >= 0;
    butEditCustomAccountID->setEnabled(current);
    butDeleteCustomAccountID->setEnabled(current);
}

void JobTab::showNewCustomAccountIDDialog()
{
    m_entryDialog->setWindowTitle(tr("New Account ID"));
    lnEditEntryId->setEnabled(true);
    lnEditEntryId->clear();
    lnEditEntryDescription->clear();
    m_entryDialog->setWindowModality(Qt::WindowModal);
    m_entryDialog->setFixedSize(300, 165);
    m_entryDialog->show();
    // Setting the mode after show() is early enough, because show() does not wait for the user; OK
    // cannot be handled before this method returns.
    newAccountIdMode = true;
    accountIdBeforeEdit.clear();
}

// Opens the entry dialog with the values of the current row. Nothing changes in the list until OK
// runs createNewCustomAccountID.
void JobTab::editCustomAccountID()
{
    const int row = tblCustomAccountID->currentRow();
    if (row < 0)
        return;
    m_entryDialog->setWindowTitle(tr("Edit Account ID"));
    // Copied as a string before the table is reloaded below, since the reload deletes the item it
    // comes from.
    const QString id = tblCustomAccountID->item(row, 0)->text();
    lnEditEntryId->setText(id);
    lnEditEntryDescription->setText(tblCustomAccountID->item(row, 1) ? tblCustomAccountID->item(row, 1)->text()
                                                                     : QString());
    m_entryDialog->setWindowModality(Qt::WindowModal);
    m_entryDialog->show();
    loadCustomIDTable();
    checkCustomIDButtonStates();
    newAccountIdMode = false;
    // Remembers which entry is being edited. The reload has dropped the current row, so this ID is
    // the link back to the entry.
    accountIdBeforeEdit = id;
}

void JobTab::customAccountIDDoubleClicked(int row, int column)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    editCustomAccountID();
}

// Handles OK for new and for edited entries. Editing 12 without touching the ID replaces its
// description; changing 12 to a free 15 removes 12 and adds 15; changing it to an existing 15 is
// refused, as is a new entry with a known ID.
void JobTab::createNewCustomAccountID()
{
    const QString id = lnEditEntryId->text();
    // Compared as text, so 012 and 12 are different IDs here and in the list.
    const bool changed = !newAccountIdMode && id != accountIdBeforeEdit;
    if (id.isEmpty()) {
        QMessageBox::warning(m_entryDialog, tr("Account ID Error"), tr("Account ID must be 1 to 8 numbers in length"));
        return;
    }
    if (pendingAccountIds.contains(id)) {
        if (newAccountIdMode || changed) {
            QMessageBox::warning(m_entryDialog, tr("Account ID Error"), tr("This Account ID already exists."));
            return;
        }
    } else if (changed) {
        // A renamed entry would otherwise stay in the list under its old ID as well.
        pendingAccountIds.remove(accountIdBeforeEdit);
    }
    // For an ID that is already in the list this replaces the description.
    pendingAccountIds.insert(id, lnEditEntryDescription->text());
    loadCustomIDTable();
    checkCustomIDButtonStates();
    // Reached only by an accepted entry; the refusals above return with the dialog still open.
    m_entryDialog->close();
}

void JobTab::deleteCustomAccountID()
{
    const int row = tblCustomAccountID->currentRow();
    if (row < 0)
        return;
    // The ID is read before the reload deletes the row's item. Only the copy is changed, so Cancel
    // in the list dialog brings the entry back.
    pendingAccountIds.remove(tblCustomAccountID->item(row, 0)->text());
    loadCustomIDTable();
    checkCustomIDButtonStates();
    // The selector shows the committed list; Cancel keeps it.
    refillAccountIdSelector();
}

void JobTab::saveTempAccountIDs()
{
    // The one place where edits from the dialog become the committed list. The selector is
    // refilled after it because it reads accountIds; OK's remaining slots then announce and check
    // the result.
    accountIds = pendingAccountIds;
    m_listDialog->hide();
    refillAccountIdSelector();
}
