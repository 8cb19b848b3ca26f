#include "veldialog.h"

#include "core/lpoptions.h"
#include "ui/tabs/collectvalues.h"
#include "ui/widgets/accessibility.h"
#include "core/desktopsettings.h"
#include "ui/dialogs/infodialogs.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "ui/dialogs/passwordprompt.h"
#include "core/settingsfiles.h"
#include "ui/tabs/booklettab.h"
#include "ui/tabs/finishingtab.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/imagingtab.h"
#include "ui/tabs/jobtab.h"
#include "ui/tabs/watermarktab.h"
#include "ui/dialogs/profiledialogs.h"
#include "ui/tabs/pgttab.h"
#include "ui/tabs/printertab.h"
#include "ui/tabs/publishingtab.h"
#include "core/queuelist.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/plaintext.h"
#include "ui/widgets/resourceicon.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/veltabwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QGridLayout>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTimer>
#include <QPainter>

#include <memory>

#include <unistd.h>

namespace {

// The button's style pulls its contents 20 pixels to the left and it is
// narrower than the icon; drawn as is, the mark loses its left part. The
// logo is drawn shifted right by the same 20 pixels and scaled to the
// visible width, so the padding shows it whole. It is drawn when the button
// is first painted.
QIcon logoIcon()
{
    const QString path = QStringLiteral(":/icons/logo");
    return deferredIcon(path, [path] {
        const QSize size(170, 32);
        // The picture's own size, read without drawing it. Named as SVG and
        // not guessed: guessing loads every image plugin there is.
        QImageReader reader(path, QByteArrayLiteral("svg"));
        reader.setAutoDetectImageFormat(false);
        const QSize logo = reader.size();
        const QSize fitted = logo.scaled(QSize(120, 32), Qt::KeepAspectRatio);
        const QRect target(QPoint(20, (size.height() - fitted.height()) / 2), fitted);
        // The sharp copy only where a screen has the pixels for it: each
        // copy draws the picture, its text included, once more.
        QList<qreal> ratios{ 1.0 };
        if (qGuiApp->devicePixelRatio() > 1.0)
            ratios << 2.0;
        QIcon icon;
        for (const qreal ratio : qAsConst(ratios)) {
            QPixmap pixmap(size * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            resourceIcon(path).paint(&painter, target);
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    });
}
}

bool refuseRoot(uid_t effectiveUid, QWidget *parent)
{
    if (effectiveUid != 0)
        return false;
    QMessageBox box(QMessageBox::Warning, VelDialog::tr("Optidesk"),
                    VelDialog::tr("Please do not run %1 as root.").arg(VelDialog::tr("Velmora Optidesk")),
                    QMessageBox::Ok, parent);
    box.exec();
    return true;
}

VelDialog::VelDialog(QWidget *parent)
    : VelDialog(std::future<QueueListing>(), parent)
{
}

VelDialog::VelDialog(std::future<QueueListing> firstListing, QWidget *parent)
    : QDialog(parent)
{
    setSettingsDir(settingsDirFromEnvironment());
    if (refuseRoot(::geteuid(), nullptr)) {
        m_refused = true;
        return;
    }
    queueCheckTimer = new QTimer(this);
    queueCheckTimer->setSingleShot(true);
    queueCheckTimer->setInterval(1000);
    connect(queueCheckTimer, &QTimer::timeout, this, &VelDialog::checkQueuesChanged);

    bool asked = false;
    if (settingsDirState(settingsDir()) == SettingsDirState::ForeignOwner) {
        asked = true;
        showPlainMessage(this, QMessageBox::Warning, tr("Error"),
                         tr("The folder %1 belongs to another account or is not a real folder, so your "
                            "settings can be neither read nor saved: the printers' defaults are shown and "
                            "Apply changes nothing. Ask your administrator to remove it.")
                             .arg(settingsDir()));
    }

    // First start: the consent question comes before the window. A folder
    // of another account cannot hold the answer, so it is not asked there.
    if (settingsDirState(settingsDir()) != SettingsDirState::ForeignOwner && !settingsFileExists(settingsDir())) {
        TelemetryDialog consent;
        consent.exec();
        asked = true;
    }
    if (asked)
        firstListing = std::future<QueueListing>(); // waits for it, so no two listings overlap

    setFixedSize(800, 735);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *grid = new QGridLayout(this);
    // The window's light diagonal gradient, painted straight into the
    // window when it is drawn: a picture of the whole window made at start
    // cost more in fresh memory than drawing it does.
    QLinearGradient gradient(0, 0, 0.35, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0xfb, 0xfc, 0xfd));
    gradient.setColorAt(1, QColor(0xe8, 0xee, 0xf3));
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(gradient));
    setPalette(background);

    // Style sheets before the widgets they style, and every page made in
    // the strip's own stack: a style sheet set above finished widgets, or
    // a page moved below one, polishes the whole tree again, which was
    // most of the start-up time.
    setStyleSheet(QStringLiteral("ComboBoxEx { padding-left: 4px } "));

    // Every button is reached with Tab and has a mnemonic: the panel is
    // usable with the keyboard alone. The buttons are made before the
    // strip, so the keyboard meets them in this order, then the strip.
    saveAsButton = new QPushButton(tr("&Save As..."), this);
    saveAsButton->setAccessibleName(QStringLiteral("saveAsButton"));
    saveAsButton->setEnabled(false);
    saveAsButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    profilesButton = new QPushButton(tr("&Profiles..."), this);
    profilesButton->setAccessibleName(QStringLiteral("profilesButton"));
    profilesButton->setEnabled(false);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttonBox->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
    // The platform's own texts lack mnemonics on some desktops; the
    // catalogues carry these under the button box's context.
    buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("QDialogButtonBox", "&OK"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("QDialogButtonBox", "&Cancel"));
    for (QAbstractButton *button : buttonBox->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);

    helpButton = new QPushButton(QStringLiteral("?"), this);
    helpButton->setFixedSize(32, 32);
    helpButton->setAccessibleName(QStringLiteral("butHelp"));
    helpButton->setAccessibleDescription(tr("Help for this tab (F1)"));
    helpButton->setToolTip(helpButton->accessibleDescription());

    logoButton = new QPushButton(this);
    logoButton->setIcon(logoIcon());
    logoButton->setIconSize(QSize(170, 32));
    logoButton->setStyleSheet(QStringLiteral("padding-left: -20px; border: none; outline: none;"));
    logoButton->setFixedWidth(140);
    logoButton->setAccessibleName(QStringLiteral("butAbout"));
    logoButton->setAccessibleDescription(tr("About Velmora Optidesk"));
    logoButton->setToolTip(logoButton->accessibleDescription());

    tabWidget = new VelTabWidget(this);
    tabWidget->applyStripStyle();
    m_printerTab = new PrinterTab(tabWidget->pageParent(), std::move(firstListing));
    addPages({ m_printerTab });

    // After the Printer tab's own connection, which loads the queue.
    connect(m_printerTab->queueTable(), &QTableWidget::currentCellChanged, this, &VelDialog::printerChanged);
    connect(saveAsButton, &QPushButton::clicked, this, [this] { profileSaveDialog()->show(); });
    connect(profilesButton, &QPushButton::clicked, this, [this] {
        profileDialog()->fillProfileTable();
        profileDialog()->show();
    });
    connect(buttonBox, &QDialogButtonBox::accepted, this, &VelDialog::accept);
    connect(buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &VelDialog::slotButtonApply);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &VelDialog::reject);
    connect(tabWidget, &QTabWidget::currentChanged, this, &VelDialog::tabSelected);
    connect(m_printerTab, &PrinterTab::resetRequested, this, &VelDialog::resetToPrinterDefaults);
    connect(helpButton, &QPushButton::clicked, this, [this] { help()->exec(); });
    connect(logoButton, &QPushButton::clicked, this, [this] { about()->exec(); });

    grid->addWidget(tabWidget, 1, 1, 1, 8);
    grid->addWidget(saveAsButton, 2, 6, 1, 2, Qt::AlignRight);
    grid->addWidget(profilesButton, 2, 8);
    grid->addItem(new QSpacerItem(1, 50, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 1, 1, 3);
    grid->addWidget(logoButton, 4, 1, Qt::AlignBottom);
    grid->addWidget(helpButton, 4, 2, Qt::AlignBottom | Qt::AlignHCenter);
    grid->addWidget(buttonBox, 4, 4, 1, 6, Qt::AlignBottom | Qt::AlignRight);

    setWindowTitle(tr("Velmora Optidesk"));
    buttonBox->button(QDialogButtonBox::Ok)->clearFocus();
    constraintPassCount = 0;
    installAccessibleInterfaces();
}

VelDialog::~VelDialog() = default;

void VelDialog::addPages(const QList<Tab *> &pages)
{
    for (Tab *tab : pages) {
        tabs << tab;
        const int index = tabWidget->addTab(tab, tab->tabIcon(), tab->tabName());
        // The page's identifier for automation, the same in every language.
        tab->setAccessibleName(QStringLiteral("tab") + QString(tab->sourceName()).remove(QLatin1Char(' ')));
        applyAvailability(index);
        // Every tab has stored a change in the model before it says so;
        // the pass then sees the new value.
        connect(tab, &Tab::optionChanged, this, &VelDialog::setConstraints);
    }
}

void VelDialog::ensureOptionTabs()
{
    if (m_generalTab)
        return;
    // The option tabs are hidden until a queue is chosen, and they were
    // most of the start-up time: they are made when first needed.
    QWidget *const pages = tabWidget->pageParent();
    m_generalTab = new GeneralTab(pages);
    auto *const bookletTab = new BookletTab(pages);
    auto *const finishingTab = new FinishingTab(pages);
    m_imagingTab = new ImagingTab(pages);
    m_publishingTab = new PublishingTab(pages);
    auto *const jobTab = new JobTab(pages);
    auto *const watermarkTab = new WatermarkTab(pages);
    m_pgtTab = new PGTTab(pages);
    addPages({ m_generalTab, bookletTab, finishingTab, m_imagingTab, m_publishingTab, jobTab, watermarkTab, m_pgtTab });

    connect(m_generalTab->colorGroup(), qOverload<int>(&VelButtonGroup::buttonClicked), this,
            &VelDialog::toggleColorMode);
    connect(m_imagingTab->colorGroup(), qOverload<int>(&VelButtonGroup::buttonClicked), this,
            &VelDialog::toggleColorMode);
    connect(m_pgtTab, &PGTTab::colorchanged, this, &VelDialog::toggleColorMode, Qt::UniqueConnection);
    connect(m_generalTab->mediaTypeList(), qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VelDialog::togglePublishingFronAndBackLabel);

    const auto sharedTabs = std::make_shared<QList<Tab *>>(tabs);
    m_profileSaveDialog = new ProfileSaveDialog(this, sharedTabs);
    m_profileDialog = new ProfileDialog(this, sharedTabs);
    connect(m_profileDialog, &ProfileDialog::profileLoaded, this, &VelDialog::profileChanged);
    connect(m_profileDialog, &ProfileDialog::profileLoaded, this, &VelDialog::setConstraints);
}

const QList<Tab *> &VelDialog::allTabs()
{
    ensureOptionTabs();
    return tabs;
}

GeneralTab *VelDialog::generalTab()
{
    ensureOptionTabs();
    return m_generalTab;
}

ImagingTab *VelDialog::imagingTab()
{
    ensureOptionTabs();
    return m_imagingTab;
}

PGTTab *VelDialog::pgtTab()
{
    ensureOptionTabs();
    return m_pgtTab;
}

PublishingTab *VelDialog::publishingTab()
{
    ensureOptionTabs();
    return m_publishingTab;
}

ProfileSaveDialog *VelDialog::profileSaveDialog()
{
    ensureOptionTabs();
    return m_profileSaveDialog;
}

ProfileDialog *VelDialog::profileDialog()
{
    ensureOptionTabs();
    return m_profileDialog;
}

HelpDialog *VelDialog::help()
{
    if (!helpDialog) {
        helpDialog = new HelpDialog(this);
        tabSelected();
    }
    return helpDialog;
}

AboutDialog *VelDialog::about()
{
    if (!aboutDialog)
        aboutDialog = new AboutDialog(this);
    return aboutDialog;
}

void VelDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter acts on the widget that has the focus (a button is pressed, a
    // list opens); it never stands for OK, which would apply and close
    // the panel from wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget *focus = focusWidget();
        if (auto *button = qobject_cast<QAbstractButton *>(focus)) {
            if (button->isEnabled())
                button->click();
        } else if (auto *combo = qobject_cast<QComboBox *>(focus)) {
            combo->showPopup();
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::HelpContents)) {
        // The help page of the tab shown.
        event->accept();
        helpButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VelDialog::applyAvailability(int index)
{
    tabWidget->setTabEnabled(index, tabs.at(index)->isAvailable());
}

void VelDialog::printerChanged(int row, int collumn, int prev_row, int)
{
    Q_UNUSED(collumn)
    if (row == prev_row)
        return;
    saveAsButton->setEnabled(false);
    profilesButton->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);

    if (!currentCatalog) {
        m_printerTab->clearConflictIndicators();
        setWindowTitle(tr("Velmora Optidesk"));
        checkQueuesChanged();
        buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
        return;
    }
    ensureOptionTabs();
    {
        const TabsLoading loading;
        for (Tab *tab : qAsConst(tabs))
            tab->queueChanged();
    }
    setWindowTitle(tr("Velmora Optidesk") + QLatin1String(" - ") + currentCatalog->queueName());
    for (int i = 0; i < tabs.size(); ++i)
        applyAvailability(i);
    takeValuesFileProblem();
    queueSwitching = true;
    profileChanged();
    queueSwitching = false;
    reportUnreadValues();
    // The first selection of a queue makes its values the user's defaults;
    // not where nothing can be stored (the user was told why).
    const QString queue = currentCatalog->queueName();
    if (queueValuesFile(queue).isEmpty()) {
        showPlainMessage(this, QMessageBox::Warning, tr("Error"),
                         tr("The printer name \"%1\" cannot be used as a file name, so no settings can be "
                            "stored for this printer.")
                             .arg(queue));
    } else if (settingsDirState(settingsDir()) != SettingsDirState::ForeignOwner
               && !queueValuesFileExists(queue)) {
        writeTolpoptions();
    }
    setConstraints();
    if (!currentCatalog)
        return;
    saveAsButton->setEnabled(constraintsSatisfied());
    profilesButton->setEnabled(true);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(constraintsSatisfied());
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(constraintsSatisfied());
}

void VelDialog::reportUnreadValues()
{
    const QString problem = takeValuesFileProblem();
    if (problem.isEmpty())
        return;
    showPlainMessage(this, QMessageBox::Warning, tr("Error"),
                     tr("Your saved settings for this printer were not read: %1 The printer's defaults are "
                        "shown instead; Apply replaces the file.")
                         .arg(problem));
}

void VelDialog::profileChanged()
{
    if (!currentCatalog)
        return;
    currentCatalog->clearAllMarks();
    const TabsLoading loading;
    for (int i = 0; i < tabs.size(); ++i) {
        Tab *tab = tabs.at(i);
        if (tab == m_printerTab) {
            if (queueSwitching)
                tab->refresh();
            else
                m_printerTab->refreshForProfile();
        } else if (tabWidget->isTabEnabled(i)) {
            tab->refresh();
        } else {
            tab->resetWhileDisabled();
        }
    }
}

void VelDialog::setConstraints()
{
    constraintPass(0);
}

void VelDialog::constraintPass(int depth)
{
    if (!currentCatalog)
        return;
    for (Tab *tab : qAsConst(tabs))
        tab->setConflictFlag(false);
    bool changed = false;
    for (Tab *tab : qAsConst(tabs))
        changed |= tab->enableOptions();
    bool conflicts = false;
    for (int i = 0; i < tabs.size(); ++i) {
        Tab *tab = tabs.at(i);
        if (!tab->isAvailable())
            continue;
        tab->beforeMarkConstraints();
        tab->clearConflictIndicators();
        tab->markCustomConstraints();
        // A value that stayed on a blocked choice (nothing free to move to)
        // is a conflict too: it must not be applied unmarked.
        tab->markBlockedChoices();
        conflicts |= tab->hasConflicts();
        // Set only when it changes: the strip lays itself out anew on every icon.
        const QIcon icon = tab->hasConflicts() ? tab->tabConstraintIcon() : tab->tabIcon();
        if (tabWidget->tabIcon(i).cacheKey() != icon.cacheKey())
            tabWidget->setTabIcon(i, icon);
    }
    setConstraintsSatisfied(!conflicts);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(!conflicts);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!conflicts);
    saveAsButton->setEnabled(!conflicts);

    if (changed && constraintPassCount <= 9) {
        ++constraintPassCount;
        constraintPass(depth + 1);
    } else {
        constraintPassCount = 0;
    }
    // After the repeated passes, and at most once a second however fast
    // the user clicks or types: each look costs a round trip to CUPS.
    if (depth == 0 && queueCheckTimer && !queueCheckTimer->isActive())
        queueCheckTimer->start();
}

bool VelDialog::checkQueuesChanged()
{
    const QStringList destinations = listDestinations();
    const QSet<QString> now(destinations.cbegin(), destinations.cend());
    if (now == knownQueues())
        return false;
    bool lost = true;
    if (currentCatalog) {
        const QString &queue = currentCatalog->queueName();
        lost = knownQueues().contains(queue) && !now.contains(queue);
    }
    m_printerTab->reloadQueueTable();
    if (lost) {
        unselectPrinters();
        QMessageBox::critical(this, tr("Error"), tr("It looks like your installed printers have changed.\nReloading list now."));
    }
    return true;
}

void VelDialog::unselectPrinters()
{
    installCurrentCatalog(nullptr);
    setActiveValuesFile(QString());
    m_printerTab->deselectQueue();
    for (int i = 0; i < tabs.size(); ++i)
        applyAvailability(i);
    setWindowTitle(tr("Velmora Optidesk"));
    saveAsButton->setEnabled(false);
    profilesButton->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
}

void VelDialog::showWriteError(const QString &details)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Error: Printer does not exist or lpoptions failed."),
                    QMessageBox::Ok, this);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
    tabWidget->setCurrentIndex(tabs.indexOf(m_printerTab));
}

void VelDialog::showSuccess()
{
    QMessageBox box(QMessageBox::Information, tr("Success"), tr("Settings applied."), QMessageBox::Ok, this);
    box.setMinimumSize(100, 100);
    // Why gedit or the office suite forgot their last print settings.
    if (!desktopDetails.isEmpty())
        box.setDetailedText(desktopDetails);
    box.exec();
}

bool VelDialog::writeTolpoptions()
{
    desktopDetails.clear();
    const QString queue = currentCatalog ? currentCatalog->queueName() : QString();
    if (queue.isEmpty()) {
        showWriteError(QString());
        checkQueuesChanged();
        return false;
    }
    const ValueHash values = collectAllValues(tabs);
    // Without the PPD there is no list of options to write; nothing is
    // written then, not even the values file. A queue that is gone has no
    // PPD either: the destinations are listed only then, to tell the two
    // apart.
    const FetchedPPD fetched(queue);
    if (!fetched.ppd()) {
        showWriteError(listDestinations().contains(queue) ? tr("The printer's PPD file could not be read.")
                                                          : QString());
        checkQueuesChanged();
        return false;
    }
    // A value that lpoptions would split into options of its own (read
    // from a file, where no field checked it) is reported; nothing is
    // applied, so the print system never holds half of the settings.
    QStringList unsafe;
    const QStringList arguments = lpoptionsArguments(fetched.ppd(), queue, values, &unsafe);
    if (!unsafe.isEmpty()) {
        QStringList names;
        for (const QString &keyword : qAsConst(unsafe)) {
            const vOption *option = currentCatalog->lookup(keyword);
            names << (option ? QStringLiteral("%1 (%2)").arg(option->text(), keyword) : keyword);
        }
        QMessageBox box(QMessageBox::Critical, tr("Error"),
                        tr("These settings hold a line break, a tab or another control character, which the print "
                           "system cannot store, so nothing was applied:")
                            + QLatin1Char('\n') + names.join(QLatin1Char('\n')),
                        QMessageBox::Ok, this);
        makePlain(box);
        box.exec();
        return false;
    }
    // Values that cannot be kept are not applied: the next start would
    // show something else than the print system then holds.
    const QString valuesFile = queueValuesFile(queue);
    QString problem = tr("The printer name \"%1\" cannot be used as a file name.").arg(queue);
    if (valuesFile.isEmpty() || !writeValuesFile(valuesFile, values, &problem)) {
        showWriteError(tr("Your settings could not be saved, so nothing was applied.") + QLatin1Char('\n') + problem);
        return false;
    }
    const CommandResult result = runLpoptions(arguments);
    if (!result.ok) {
        showWriteError(result.details);
        checkQueuesChanged();
        return false;
    }
    refreshDesktopApplications(values.value(QStringLiteral("PageSize")));
    return true;
}

void VelDialog::refreshDesktopApplications(const QString &pageSize)
{
    // The walk runs on this thread; the window keeps repainting meanwhile
    // but takes no clicks.
    QElapsedTimer sincePaint;
    sincePaint.start();
    const auto keepAlive = [&sincePaint] {
        if (sincePaint.elapsed() >= 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sincePaint.restart();
        }
    };
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const DesktopRefresh refresh = refreshDesktopPrintSettings(pageSize, keepAlive);
    QApplication::restoreOverrideCursor();
    QStringList lines;
    if (!refresh.homeFound) {
        lines << tr("No home folder was found, so the print settings that desktop applications keep were left "
                    "as they are.");
    } else if (!refresh.removed.isEmpty() || !refresh.rewritten.isEmpty()) {
        lines << tr("Print settings kept by desktop applications were brought in line with the new defaults:");
        for (const QString &path : refresh.removed)
            lines << tr("Removed: %1").arg(path);
        for (const QString &path : refresh.rewritten)
            lines << tr("Rewritten: %1").arg(path);
    }
    desktopDetails = lines.join(QLatin1Char('\n'));
}

void VelDialog::slotButtonApply()
{
    closeAllowed = true;
    m_printerTab->reloadQueueTable();
    if (!currentCatalog) {
        QMessageBox box(QMessageBox::NoIcon, QString(), tr("Select a printer."), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    if (m_printerTab->installedChanged()) {
        applyInstalledOptions();
        return;
    }
    if (writeTolpoptions())
        showSuccess();
}

void VelDialog::applyInstalledOptions()
{
    const QHash<QString, QString> installed = m_printerTab->collectValues();
    QStringList keywords = installed.keys();
    keywords.sort();
    QStringList assignments;
    for (const QString &keyword : qAsConst(keywords))
        assignments << keyword + QLatin1Char('=') + installed.value(keyword);
    PasswordPrompt prompt(this, this, assignments);
    prompt.exec();
}

void VelDialog::accept()
{
    slotButtonApply();
    if (closeAllowed)
        QDialog::accept();
}

void VelDialog::reject()
{
    if (!activeValuesFile().isEmpty() && currentCatalog)
        revertValuesFile(activeValuesFile());
    QDialog::reject();
}

void VelDialog::installedOptionsUpdated()
{
    m_printerTab->takeInstalledSnapshot();
    if (writeTolpoptions())
        showSuccess();
}

void VelDialog::resetToPrinterDefaults()
{
    if (!currentCatalog)
        return;
    const QString queue = currentCatalog->queueName();
    QMessageBox question(QMessageBox::Question, tr("Reset to the printer's defaults"),
                         tr("Your own defaults for \"%1\" and the settings this panel keeps for it will be "
                            "removed. Every application then prints with the printer's defaults.")
                             .arg(queue),
                         QMessageBox::Yes | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    makePlain(question);
    if (question.exec() != QMessageBox::Yes)
        return;
    // lpoptions first: when it fails, the panel's values still say what the
    // print system holds.
    const CommandResult result = runLpoptions({ QStringLiteral("-x"), queue });
    if (!result.ok) {
        showWriteError(result.details);
        return;
    }
    const QString valuesFile = queueValuesFile(queue);
    if (!valuesFile.isEmpty() && QFile::exists(valuesFile) && !QFile::remove(valuesFile)) {
        showWriteError(tr("The settings this panel keeps for the printer could not be removed."));
        return;
    }
    // Loaded afresh, as on a first selection.
    const int row = m_printerTab->queueTable()->currentRow();
    m_printerTab->changePrinter(row, 0, -1, 0);
    printerChanged(row, 0, -1, 0);
    showPlainMessage(this, QMessageBox::Information, tr("Success"),
                     tr("The printer's defaults apply again to \"%1\".").arg(queue));
}

void VelDialog::tabSelected()
{
    // By the tab's own untranslated name: the shown name is translated and
    // would find no page outside English.
    const int index = tabWidget->currentIndex();
    if (helpDialog && index >= 0 && index < tabs.size())
        helpDialog->showPage(tabs.at(index)->sourceName());
}

void VelDialog::toggleColorMode()
{
    // Both groups show one option: each follows the other, and the
    // adjustments of the mode that was left are reset.
    ensureOptionTabs();
    VelButtonGroup *basic = m_generalTab->colorGroup();
    VelButtonGroup *imaging = m_imagingTab->colorGroup();
    if (sender() == basic) {
        imaging->setButton(basic->selectedIndex());
        m_imagingTab->clearDialogSettings();
    } else if (sender() == imaging) {
        basic->setButton(imaging->selectedIndex());
    } else {
        m_imagingTab->clearDialogSettings(1);
    }
}

void VelDialog::togglePublishingFronAndBackLabel()
{
    ensureOptionTabs();
    m_publishingTab->applyInserterRule();
}
