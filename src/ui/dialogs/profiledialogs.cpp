/*
 * Lets the user save, edit, delete, export, import and load profiles, and shows a summary of the
 * selected one. A common form holds the name and description fields and enables Ok while both are
 * acceptable; the save and edit dialogs derive from it and add what Ok does. The list dialog owns
 * one of each and refills its table after they return. The work on the profiles themselves is done
 * by free functions, several of which share a name with a method here and are therefore called
 * with a leading "::". Row 0 of the table is the factory default, which can be loaded but not
 * edited, deleted or exported.
 */
#include "ui/dialogs/profiledialogs.h"

#include "ui/widgets/plaintext.h"
#include "ui/widgets/rowtable.h"

#include "core/profilefiles.h"
#include "ui/tabs/collectvalues.h"
#include "ui/widgets/tab.h"

#include "core/optionmodel.h"
#include "ui/tabs/finishingtab.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

// Builds the fields and wires up Cancel. What Ok does, and which signals trigger checkFields(), is
// left to the derived dialogs, so a new one has to connect both.
ProfileFormDialog::ProfileFormDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(350, 200);
    m_nameLabel = new QLabel(this);
    m_name = new QLineEdit(this);
    m_name->setAccessibleName(QStringLiteral("lnEditProfileName"));
    m_name->setMaxLength(kMaxProfileNameLength);
    // The lower bound of 0 keeps an empty field acceptable to the validator, so the user can clear
    // the name; whether a name may be used is decided in checkFields().
    m_name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(".{0,%1}").arg(kMaxProfileNameLength)), m_name));
    m_descriptionLabel = new QLabel(this);
    m_description = new QPlainTextEdit(this);
    m_description->setAccessibleName(QStringLiteral("txtEditProfileDescription"));
    m_description->setMaximumSize(400, 50);
    // Tab moves on to the buttons instead of being typed into the description.
    m_description->setTabChangesFocus(true);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Disabled until checkFields() has judged the texts.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_descriptionLabel, 2, 0);
    grid->addWidget(m_description, 3, 0);
    grid->addWidget(m_buttons, 4, 0);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

void ProfileFormDialog::setTexts(const QString &title, const QString &nameLabel, const QString &descriptionLabel)
{
    setWindowTitle(title);
    m_nameLabel->setText(nameLabel);
    m_descriptionLabel->setText(descriptionLabel);
}

// The list is kept because checkFields() runs at each change of text and compares against this
// copy. It is as old as the last call, so the dialogs read it again when they open.
void ProfileFormDialog::readQueueNames()
{
    m_queueNames = systemQueueNames();
}

// Judges both fields together and sets Ok to match, so a description that is too long blocks Ok
// even with a good name. A description of exactly kMaxProfileDescriptionLength characters still
// passes. The limit is tested here because QPlainTextEdit has no maximum length of its own.
bool ProfileFormDialog::checkFields()
{
    const bool valid = checkProfileName(m_name->text(), m_queueNames) == ProfileNameProblem::None
        && m_description->toPlainText().size() <= kMaxProfileDescriptionLength;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
    return valid;
}

// ---------------------------------------------------------------- save

ProfileSaveDialog::ProfileSaveDialog(QWidget *parent, std::shared_ptr<QList<Tab *>> tabs)
    : ProfileFormDialog(parent)
    , m_tabs(std::move(tabs))
{
    setTexts(tr("Save Profile"), tr("Name:"), tr("Description") + QLatin1Char(':'));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ProfileSaveDialog::saveProfile);
    connect(m_name, &QLineEdit::textChanged, this, &ProfileSaveDialog::checkProfileNameAndDescription);
    connect(m_description, &QPlainTextEdit::textChanged, this, &ProfileSaveDialog::checkProfileNameAndDescription);
}

// Readies the form for a new profile, or returns false when the limit is reached, in which case
// show() and exec() do not open the dialog. The test is "at least", so a count already above the
// limit is refused too.
bool ProfileSaveDialog::prepare()
{
    if (countProfiles() >= kMaxProfiles) {
        // The warning belongs to the parent window, as this dialog is not on screen yet. The
        // number stands in the translated text itself, so a change to kMaxProfiles has to be
        // carried over here and to the import message.
        QMessageBox::warning(parentWidget(), tr("Save Profile"),
                             tr("The profile could not be added. A maximum profile count of 25 has been reached."));
        return false;
    }
    // Clearing a filled field already triggers a check, but against the old queue names, and
    // clearing an empty one triggers none. The explicit check after readQueueNames() settles the
    // state of Ok in both cases.
    m_name->clear();
    m_description->clear();
    readQueueNames();
    checkFields();
    return true;
}

// QWidget::show() is not virtual, so this version runs when called on the type itself; a call
// through a base pointer would skip prepare().
void ProfileSaveDialog::show()
{
    if (prepare())
        QDialog::show();
}

int ProfileSaveDialog::exec()
{
    // A full profile list gives the same result as Cancel. QDialog::exec() shows the window
    // through the base class, so prepare() is not run a second time.
    return prepare() ? QDialog::exec() : QDialog::Rejected;
}

void ProfileSaveDialog::checkProfileNameAndDescription()
{
    checkFields();
}

// Checks the name again, stores the profile and closes the form on success. On each failure it
// returns with the form still open and the texts in place, so the user can correct them and try
// again.
void ProfileSaveDialog::saveProfile()
{
    const QString name = m_name->text();
    if (name.isEmpty()) {
        QMessageBox::warning(this, tr("Save Profile"), tr("You must enter a profile name"));
        return;
    }
    // Queues may have come or gone since the dialog opened.
    readQueueNames();
    if (checkProfileName(name, m_queueNames) != ProfileNameProblem::None) {
        // Brings Ok in line with the fresh queue list: it was enabled under the old one and now
        // goes grey until the name changes.
        checkFields();
        QMessageBox::warning(this, tr("Save Profile"), tr("This name is reserved"));
        return;
    }
    QString problem;
    // The tab list is reached through a shared pointer at the moment of saving, so tabs added to
    // it after this dialog was built are included. A null pointer counts as no tabs.
    if (!::saveProfile(name, m_description->toPlainText(), m_tabs ? *m_tabs : QList<Tab *>(), &problem)) {
        // Nothing was stored: saying nothing would look like success.
        QMessageBox box(QMessageBox::Warning, tr("Save Profile"), tr("The profile could not be saved."),
                        QMessageBox::Ok, this);
        box.setDetailedText(problem);
        box.exec();
        return;
    }
    accept();
}

// ---------------------------------------------------------------- edit

ProfileEditDialog::ProfileEditDialog(QWidget *parent)
    : ProfileFormDialog(parent)
{
    // The texts are set before the signals are connected. setProfile() fills the fields later and
    // so does trigger the checks.
    setTexts(tr("Edit Profile"), tr("Name:"), tr("Description:"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ProfileEditDialog::editProfile);
    connect(m_name, &QLineEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
    connect(m_description, &QPlainTextEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
}

// Has to be called before the dialog is opened. The name is stored apart from the field because
// the user may change the field, and editProfile() still needs to know which profile is meant.
void ProfileEditDialog::setProfile(const QString &name, const QString &description)
{
    m_oldName = name;
    m_name->setText(name);
    m_description->setPlainText(description);
}

void ProfileEditDialog::show()
{
    // setProfile() has already checked the fields, but against the queue names of an earlier
    // opening or none at all, so the names are read and the check repeated.
    readQueueNames();
    checkFields();
    QDialog::show();
}

int ProfileEditDialog::exec()
{
    readQueueNames();
    checkFields();
    return QDialog::exec();
}

// Within this class the method hides the free function of the same name. The free one is still
// what judges the name, called from checkFields() in the base class.
void ProfileEditDialog::checkProfileName()
{
    checkFields();
}

void ProfileEditDialog::editProfile()
{
    if (!checkFields())
        return;
    QString problem;
    // The old name selects the profile and the fields give its new name and description. On
    // failure the form stays open with what was typed.
    if (!::editProfile(m_oldName, m_name->text(), m_description->toPlainText(), &problem)) {
        // The old profile is untouched; the user learns why nothing changed.
        QMessageBox box(QMessageBox::Warning, tr("Edit Profile"), tr("The profile could not be changed."),
                        QMessageBox::Ok, this);
        box.setDetailedText(problem);
        box.exec();
        return;
    }
    accept();
}

// ---------------------------------------------------------------- list

namespace {

// Says when showSummary() leaves a section out: NoVpsl when the summary has a "VPSL" key,
// NoVpslNoGeneric when it has that or a "Generic" key. The presence of the key counts, not its
// value.
enum class Shown { Always, NoVpsl, NoVpslNoGeneric, PrintgateAlways };

// One line of the summary: the key to look up in the summary hash and the label shown for it.
struct SummaryRow {
    const char *key;
    const char *label; // QT_TRANSLATE_NOOP in "ProfileDialog"; null: the rotation title
};

// A top-level entry of the summary tree with its rows. The heading is translated when it is shown,
// not when the table is built.
struct SummarySection {
    const char *heading;
    Shown shown;
    std::initializer_list<SummaryRow> rows;
};

// The order here is the order on screen. QT_TRANSLATE_NOOP only marks a string for the translation
// tools under the "ProfileDialog" context; the tr() calls in showSummary() look it up there, so a
// string added without the mark would not be picked up for translation. Keys have to match those
// of the summary hash exactly, as a row whose key is absent is left out.
const SummarySection kSections[] = {
    { QT_TRANSLATE_NOOP("ProfileDialog", "Profiles"), Shown::Always,
      { { "ProfileDescription", QT_TRANSLATE_NOOP("ProfileDialog", "Description") } } },
    { QT_TRANSLATE_NOOP("ProfileDialog", "Basic"), Shown::Always,
      { { "PageSize", QT_TRANSLATE_NOOP("ProfileDialog", "Print size") },
        { "MediaType", QT_TRANSLATE_NOOP("ProfileDialog", "Media type") },
        { "InputSlot", QT_TRANSLATE_NOOP("ProfileDialog", "Source") },
        { "OutputBin", QT_TRANSLATE_NOOP("ProfileDialog", "Destination") },
        { "Coll", QT_TRANSLATE_NOOP("ProfileDialog", "Collate") },
        { "Duplex", QT_TRANSLATE_NOOP("ProfileDialog", "Duplex") } } },
    { QT_TRANSLATE_NOOP("ProfileDialog", "Layout"), Shown::NoVpsl,
      { { "VQBooklet", QT_TRANSLATE_NOOP("ProfileDialog", "Booklet") } } },
    { QT_TRANSLATE_NOOP("ProfileDialog", "Finishing"), Shown::NoVpsl,
      { { "Sep", QT_TRANSLATE_NOOP("ProfileDialog", "Separation") },
        { "FldA", QT_TRANSLATE_NOOP("ProfileDialog", "Folding mode") },
        { "FldB", QT_TRANSLATE_NOOP("ProfileDialog", "Folding side") },
        { "FldC", QT_TRANSLATE_NOOP("ProfileDialog", "Folding direction") },
        { "FldD", QT_TRANSLATE_NOOP("ProfileDialog", "Folding method") },
        { "ZFldC", QT_TRANSLATE_NOOP("ProfileDialog", "Z-Folding direction") },
        { "ZFldD", QT_TRANSLATE_NOOP("ProfileDialog", "Z-Folding method") },
        { "BiFldB", QT_TRANSLATE_NOOP("ProfileDialog", "Bi-Folding side") },
        { "BFpS", QT_TRANSLATE_NOOP("ProfileDialog", "Bi-Fold folding method") },
        { "Stpl", QT_TRANSLATE_NOOP("ProfileDialog", "Staple") },
        { "Scnt", QT_TRANSLATE_NOOP("ProfileDialog", "Staple method") },
        { "Pnch", QT_TRANSLATE_NOOP("ProfileDialog", "Punch") },
        { "Rotate", nullptr } } },
    { QT_TRANSLATE_NOOP("ProfileDialog", "Imaging"), Shown::Always,
      { { "Trap", QT_TRANSLATE_NOOP("ProfileDialog", "Trapping") },
        { "VQGlossmode", QT_TRANSLATE_NOOP("ProfileDialog", "Gloss mode") },
        { "CIE", QT_TRANSLATE_NOOP("ProfileDialog", "CIE optimization") },
        { "VSCREENMODE", QT_TRANSLATE_NOOP("ProfileDialog", "Halftone screen") },
        { "Resolution", QT_TRANSLATE_NOOP("ProfileDialog", "Resolution") },
        { "Tsav", QT_TRANSLATE_NOOP("ProfileDialog", "TonerSave") },
        { "CaColorSpace", QT_TRANSLATE_NOOP("ProfileDialog", "HSL/Color Balance") },
        { "Cadj", QT_TRANSLATE_NOOP("ProfileDialog", "Color adjustment") },
        { "Madj", QT_TRANSLATE_NOOP("ProfileDialog", "Monochrome adjustment") },
        { "ColorModel", QT_TRANSLATE_NOOP("ProfileDialog", "Color mode") },
        { "Crep", QT_TRANSLATE_NOOP("ProfileDialog", "Color reproduction") },
        { "RCM", QT_TRANSLATE_NOOP("ProfileDialog", "Color conversion") },
        { "Smoothing", QT_TRANSLATE_NOOP("ProfileDialog", "VIR") },
        { "GBTn", QT_TRANSLATE_NOOP("ProfileDialog", "Print grays with black toner") },
        { "VMoirePrevention", QT_TRANSLATE_NOOP("ProfileDialog", "Moire Prevention") } } },
    { QT_TRANSLATE_NOOP("ProfileDialog", "Publishing"), Shown::NoVpslNoGeneric,
      { { "VxCoverModeEnabled", QT_TRANSLATE_NOOP("ProfileDialog", "Cover mode") },
        { "VxPageInsertEnabled", QT_TRANSLATE_NOOP("ProfileDialog", "Page insert") },
        { "VxIntLvEnabled", QT_TRANSLATE_NOOP("ProfileDialog", "Transparency interleaving") } } },
    { QT_TRANSLATE_NOOP("ProfileDialog", "Job"), Shown::NoVpsl,
      { { "VQCollate1", QT_TRANSLATE_NOOP("ProfileDialog", "Job settings") },
        { "VxManagment", QT_TRANSLATE_NOOP("ProfileDialog", "Job accounting") },
        { "CustomJobName", QT_TRANSLATE_NOOP("ProfileDialog", "Job name") },
        { "EMailNotification", QT_TRANSLATE_NOOP("ProfileDialog", "Job e-mail notification") },
        { "UserLogin", QT_TRANSLATE_NOOP("ProfileDialog", "User login") } } },
    { QT_TRANSLATE_NOOP("ProfileDialog", "Watermark"), Shown::NoVpsl,
      { { "Wren", QT_TRANSLATE_NOOP("ProfileDialog", "Watermark") },
        { "Wtxt", QT_TRANSLATE_NOOP("ProfileDialog", "Text") } } },
};

} // namespace

ProfileDialog::ProfileDialog(QWidget *window, std::shared_ptr<QList<Tab *>> tabs)
    : QDialog(window)
{
    setWindowTitle(tr("Profiles"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint));
    setMinimumSize(450, 500);
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(new QLabel(tr("Select profile:"), this), 1, 1);
    m_table = new RowTable(0, 1, this);
    m_table->setAccessibleName(QStringLiteral("tblProfiles"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    // The table spans rows 2 to 7, next to the five buttons in rows 2 to 6, so the last row takes
    // up the height the buttons do not need.
    grid->addWidget(m_table, 2, 1, 6, 1);
    m_save = new QPushButton(tr("Save") + QLatin1String("..."), this);
    m_edit = new QPushButton(tr("Edit..."), this);
    m_delete = new QPushButton(tr("Delete"), this);
    grid->addWidget(m_save, 2, 2);
    grid->addWidget(m_edit, 3, 2);
    grid->addWidget(m_delete, 4, 2);
    // Profiles travel between machines and colleagues as their files.
    m_export = new QPushButton(tr("Export..."), this);
    m_import = new QPushButton(tr("Import..."), this);
    grid->addWidget(m_export, 5, 2);
    grid->addWidget(m_import, 6, 2);
    // Chooses the file for export (true) or import (false) and returns its path, empty when the
    // user cancels. The suggestion is used for export; import starts in the home directory. Being
    // a member, the function can be replaced without touching exportProfile() or importProfile().
    m_pickFile = [this](bool save, const QString &suggested) {
        const QString filter = tr("Profiles (*.cfg)");
        return save ? QFileDialog::getSaveFileName(this, tr("Export Profile"), suggested, filter)
                    : QFileDialog::getOpenFileName(this, tr("Import Profile"), QDir::homePath(), filter);
    };
    m_tree = new QTreeWidget(this);
    m_tree->setAccessibleName(QStringLiteral("treeProfileSummary"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({ tr("Item"), tr("Detail") });
    m_tree->setColumnWidth(0, 190);
    m_tree->setMinimumHeight(260);
    m_tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->addWidget(m_tree, 8, 1, 1, 2);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    grid->addWidget(line, 9, 1, 1, 2);
    m_buttons = new QDialogButtonBox(this);
    m_buttons->addButton(QDialogButtonBox::Ok);
    m_buttons->addButton(QDialogButtonBox::Close);
    m_buttons->addButton(QDialogButtonBox::Apply);
    grid->addWidget(m_buttons, 10, 1, 1, 2, Qt::AlignRight);

    m_saveDialog = new ProfileSaveDialog(this, std::move(tabs));
    // Replaces the "Save Profile" title that the save dialog gave itself.
    m_saveDialog->setWindowTitle(tr("Save Profiles"));
    m_editDialog = new ProfileEditDialog(this);

    connect(m_table, &QTableWidget::currentCellChanged, this, &ProfileDialog::loadDetailsFromCell);
    // Ok loads the selected profile, announces it and closes. Since close() ends a dialog as
    // rejected, listeners have to rely on profileLoaded and not on the dialog's result.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        loadProfile();
        emit profileLoaded();
        close();
    });
    // The button box emits neither accepted nor rejected for Apply, so its click is connected
    // directly. It does the same as Ok but keeps the dialog open.
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
        loadProfile();
        emit profileLoaded();
    });
    // Slots on one signal run in the order they were connected, and exec() returns when the save
    // dialog is closed. The refill connected next therefore sees the new profile; swapping the two
    // would list the state before saving. Edit, delete and import rely on the same order. Export
    // leaves the list as it is and has no refill.
    connect(m_save, &QPushButton::clicked, m_saveDialog, &ProfileSaveDialog::exec);
    connect(m_save, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(m_edit, &QPushButton::clicked, this, &ProfileDialog::launchProfileEditDialog);
    connect(m_edit, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(m_delete, &QPushButton::clicked, this, &ProfileDialog::deleteProfile);
    connect(m_delete, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(m_export, &QPushButton::clicked, this, &ProfileDialog::exportProfile);
    connect(m_import, &QPushButton::clicked, this, &ProfileDialog::importProfile);
    connect(m_import, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Whether saving is possible is decided each time the dialog is shown this way. QDialog::exec()
// does not pass through here and would leave the button as it was.
void ProfileDialog::show()
{
    m_save->setEnabled(constraintsSatisfied());
    QDialog::show();
}

// Gives an empty string when no row is current. For row 0 it gives the translated name, so callers
// that need a stored profile test the row as well.
QString ProfileDialog::currentName() const
{
    const QTableWidgetItem *item = m_table->item(m_table->currentRow(), 0);
    return item ? item->text() : QString();
}

// Rebuilds the table from the profiles on disk and picks the row to select. The names before and
// after are compared, which finds a saved, renamed or imported profile without being told its
// name.
void ProfileDialog::fillProfileTable()
{
    // Emptying and refilling the table would otherwise fire currentCellChanged and build summaries
    // for passing states.
    const QSignalBlocker blocker(m_table);
    // Has to be read before the rows are removed below, as must the list of old names.
    const QString remembered = currentName();
    QStringList before;
    for (int row = 0; row < m_table->rowCount(); ++row)
        before << m_table->item(row, 0)->text();
    // On the first fill each name would count as new and the last one would win, so the search for
    // new names is skipped then.
    const bool firstFill = before.isEmpty();
    m_table->setRowCount(0);
    // Row 0 carries the untranslated name as its data: it is the only row
    // that is no file.
    const QStringList names = QStringList({ tr(kFactoryDefault) }) + listProfiles();
    for (const QString &name : names) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, 0, new QTableWidgetItem(name));
    }
    int current = -1;
    // A new name takes the selection even from the remembered row. With Default, A and B listed
    // and A selected, saving C gives row 1 for A and then row 3 for C, which stays. If the new
    // name sorts before A, A no longer matches because current is already set.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString name = m_table->item(row, 0)->text();
        // A profile that is new since the last fill (the one just saved or
        // renamed) becomes current; so does the one that was.
        if ((!firstFill && !before.contains(name)) || (current < 0 && name == remembered))
            current = row;
    }
    // The remembered profile is gone, for example just deleted, or there was none: the factory
    // default is selected.
    if (current < 0)
        current = 0;
    m_table->setCurrentCell(current, 0);
    // Called by hand, since the blocked signal does not reach loadDetailsFromCell().
    showSummary(current);
}

void ProfileDialog::loadDetailsFromCell(int row_end, int col_end, int row_start, int col_start)
{
    Q_UNUSED(col_end)
    Q_UNUSED(row_start)
    Q_UNUSED(col_start)
    showSummary(row_end);
}

// Rebuilds the summary tree for a row and sets which buttons can be used. A row without an item,
// such as -1, leaves the tree empty and Edit, Delete and Export disabled.
void ProfileDialog::showSummary(int row)
{
    m_tree->clear();
    const bool item = m_table->item(row, 0) != nullptr;
    // Row 0 is the factory default, which has no file to change, remove or export.
    m_edit->setEnabled(item && row != 0);
    m_delete->setEnabled(item && row != 0);
    m_export->setEnabled(item && row != 0);
    if (!item)
        return;
    // The factory default is summarised from the current catalog, a stored profile by its name.
    const QHash<QString, QString> summary =
        row == 0 ? factoryDefaultSummary(currentCatalog) : profileSummary(m_table->item(row, 0)->text());
    const bool vpsl = summary.contains(QStringLiteral("VPSL"));
    const bool generic = summary.contains(QStringLiteral("Generic"));
    // Collects a section's rows first and adds its heading only if there are some. A summary
    // holding just "Duplex" gives Basic with that one row, followed by Printgate, and no empty
    // headings.
    for (const SummarySection &section : kSections) {
        if ((section.shown == Shown::NoVpsl && vpsl) || (section.shown == Shown::NoVpslNoGeneric && (vpsl || generic)))
            continue;
        QList<QTreeWidgetItem *> children;
        for (const SummaryRow &entry : section.rows) {
            const QString key = QLatin1String(entry.key);
            if (!summary.contains(key))
                continue;
            // A description keeps its line breaks as a backslash followed by "n"; they become real
            // line breaks for display.
            QString text = summary.value(key);
            if (key == QLatin1String("ProfileDescription"))
                text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            // Rotation is the row with a null label and takes its title from the finishing tab.
            const QString label = entry.label ? tr(entry.label) : FinishingTab::localizedRotateTitle();
            children << new QTreeWidgetItem({ label, text });
        }
        if (children.isEmpty())
            continue;
        auto *heading = new QTreeWidgetItem(m_tree, { tr(section.heading), QString() });
        heading->addChildren(children);
    }
    // Printgate stands outside the table because it is shown even when its key is missing, then as
    // "Off". It is left out when the summary has a "VPSL" key.
    if (!vpsl) {
        auto *printgate = new QTreeWidgetItem(m_tree, { QStringLiteral("Printgate"), QString() });
        const QString value = summary.value(QStringLiteral("PGT_enabled"), tr("Off"));
        printgate->addChild(new QTreeWidgetItem({ QStringLiteral("Printgate"), value }));
    }
    m_tree->expandAll();
}

void ProfileDialog::loadProfile()
{
    // No selection (-1) is treated like row 0 and loads the factory default. That goes by its
    // fixed name, since the table shows the translated one.
    const int row = m_table->currentRow();
    ::loadProfile(row <= 0 ? QString::fromLatin1(kFactoryDefault) : currentName());
}

void ProfileDialog::deleteProfile()
{
    // Covers both no selection and the factory default. The table is refilled by the slot
    // connected after this one.
    if (m_table->currentRow() <= 0)
        return;
    ::deleteProfile(currentName());
}

void ProfileDialog::launchProfileEditDialog()
{
    const QString name = currentName();
    if (name.isEmpty() || m_table->currentRow() <= 0)
        return;
    // Read from the file itself: the summary shows "ERROR 3" for every
    // value when the model's PPD is missing, which is no description.
    m_editDialog->setProfile(name, profileDescription(name));
    m_editDialog->exec();
}

void ProfileDialog::exportProfile()
{
    // The name serves as the profile to export and as the suggested file: "Draft" suggests
    // "Draft.cfg" in the home directory.
    const QString name = currentName();
    if (m_table->currentRow() <= 0 || name.isEmpty())
        return;
    const QString target = m_pickFile(true, QDir::home().filePath(name + QStringLiteral(".cfg")));
    // An empty path means the file dialog was cancelled, which is no error and gets no message.
    if (target.isEmpty())
        return;
    QString problem;
    if (!::exportProfile(name, target, &problem)) {
        QMessageBox box(QMessageBox::Warning, tr("Export Profile"), tr("The profile could not be exported."),
                        QMessageBox::Ok, this);
        box.setDetailedText(problem);
        box.exec();
    }
}

// Imports the chosen file and explains a refusal. After success the refill connected to the same
// button selects the new profile, as its name was not in the table before.
void ProfileDialog::importProfile()
{
    const QString source = m_pickFile(false, QString());
    if (source.isEmpty())
        return;
    QString name;
    QString message;
    // importProfile() also hands back the name, which two of the messages quote. There is no
    // default branch: a new ProfileImport value needs its own case here, or the warning would
    // appear without text.
    switch (::importProfile(source, &name)) {
    case ProfileImport::Done:
        return;
    case ProfileImport::Unreadable:
        message = tr("The file could not be read.");
        break;
    case ProfileImport::NotAProfile:
        message = tr("This file is not a profile.");
        break;
    case ProfileImport::BadName:
        message = tr("\"%1\" cannot be used as a profile name.").arg(name);
        break;
    case ProfileImport::Exists:
        message = tr("A profile named \"%1\" already exists.").arg(name);
        break;
    case ProfileImport::LimitReached:
        message = tr("The profile could not be added. A maximum profile count of 25 has been reached.");
        break;
    case ProfileImport::NotWritten:
        message = tr("The profile could not be saved.");
        break;
    }
    // The message may quote a name that came with the file, and a plain QMessageBox by default
    // renders text that looks like HTML as markup.
    showPlainMessage(this, QMessageBox::Warning, tr("Import Profile"), message);
}
