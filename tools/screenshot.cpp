// Renders parts of the panel offscreen into PNG files, so anyone can see
// what a tab or the window shows without a display.
//
//   optidesk-screenshot tabstrip OUT.png
//   optidesk-screenshot window OUT.png [QUEUE [TAB]]
//   optidesk-screenshot dialog OUT.png QUEUE NAME
//   optidesk-screenshot printgate OUT.png QUEUE SERVER PORT USER PASSWORD
//
// NAME is "adjustment" or "mono" (the colour dialogs of the Imaging tab) or
// "accounts" (the Job tab's account ID list, filled with three examples),
// "profiles" (the profile list with the summary of a profile saved from
// QUEUE's defaults; its model PPD is looked up as the panel does, see
// OPTIDESK_MODEL_PPD_DIR), "profile-save" or "profile-edit", or "password"
// (the root password prompt that installed options ask for).
//
// TAB is a tab's short name ("basic", "layout", "finishing" ...) or its
// title as shown. Texts follow the locale (LANG=de_DE.UTF-8 ...), as in
// the panel.
//
// The window is shown for a throw-away user (its own HOME and settings
// folder), so taking a picture changes nobody's print defaults.
#include "app/startup.h"
#include "app/veldialog.h"
#include "core/settingsfiles.h"
#include "ui/dialogs/infodialogs.h"
#include "ui/dialogs/passwordprompt.h"
#include "ui/dialogs/profiledialogs.h"
#include "core/profilefiles.h"
#include "ui/tabs/collectvalues.h"
#include "ui/tabs/adjustmentdialog.h"
#include "ui/tabs/jobtab.h"
#include "ui/tabs/imagingtab.h"
#include "ui/tabs/pgttab.h"
#include "core/vcurl.h"
#include "ui/widgets/tab.h"
#include "ui/tabs/printertab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/veltabwidget.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: optidesk-screenshot tabstrip OUT.png\n"
                           "       optidesk-screenshot window OUT.png [QUEUE [TAB]]\n"
                           "       optidesk-screenshot dialog OUT.png QUEUE adjustment|mono|accounts|profiles|profile-save|profile-edit|password\n"
                           "       optidesk-screenshot printgate OUT.png QUEUE SERVER PORT USER PASSWORD\n"
                           "       optidesk-screenshot info OUT.png help [TAB]|about|license|telemetry\n";
    return 2;
}

bool save(QWidget *widget, const QString &path)
{
    widget->show();
    // A list that changed its items asks for a new size, and its layout
    // settles in the next round: take the picture once that is done.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    const bool ok = widget->grab().save(path);
    QTextStream(ok ? stdout : stderr) << (ok ? "wrote " : "cannot write ") << path << '\n';
    return ok;
}

// The strip with two of its nine tabs available, as before a queue is known
// to have more.
int tabStrip(const QString &out)
{
    VelTabWidget strip;
    strip.resize(400, 735);
    static const char *const names[][2] = {
        { "Printer", "printer" }, { "Basic", "basic" },       { "Layout", "layout" },
        { "Finishing", "finishing" }, { "Imaging", "imaging" }, { "Publishing", "publishing" },
        { "Job", "job" },         { "Watermark", "watermark" }, { "Printgate", "pgt" },
    };
    for (const auto &name : names) {
        strip.addTab(new QLabel(QLatin1String(name[0])), QIcon(QStringLiteral(":/icons/tab-") + QLatin1String(name[1])),
                     QLatin1String(name[0]));
    }
    for (int i = 2; i < 9; ++i)
        strip.setTabEnabled(i, false);
    strip.applyStripStyle();
    return save(&strip, out) ? 0 : 1;
}

bool selectQueue(VelDialog &dialog, const QString &queue)
{
    QTableWidget *table = dialog.printerTab()->queueTable();
    for (int i = 0; i < table->rowCount(); ++i) {
        if (table->item(i, 0)->text() == queue) {
            table->setCurrentCell(i, 0);
            return true;
        }
    }
    QTextStream(stderr) << "no queue " << queue << " of the maker in CUPS\n";
    return false;
}

// One of the main window's dialogs for QUEUE, as it opens, with its
// adjustment switched on so that every control shows.
int dialog(const QString &out, const QString &queue, const QString &name)
{
    if (name == QLatin1String("accounts")) {
        // The list as a user who keeps three IDs and prints with one sees it
        // (the descriptions are the user's own words, not panel texts).
        ValueHash values;
        values.insert(QStringLiteral("CustomAccountID"), QStringLiteral("1024"));
        values.insert(QStringLiteral("CustomAccountIDStore"), QStringLiteral("1024=Marketing"));
        values.insert(QStringLiteral("CustomAccountIDStore"), QStringLiteral("77=Design studio"));
        values.insert(QStringLiteral("CustomAccountIDStore"), QStringLiteral("300=Front desk"));
        QString problem;
        setSettingsDir(settingsDirFromEnvironment());
        if (!ensureSettingsDir() || !writeValuesFile(queueValuesFile(queue), values, &problem)) {
            QTextStream(stderr) << "cannot write the values file: " << problem << '\n';
            return 1;
        }
    }
    VelDialog window;
    if (window.refused() || !selectQueue(window, queue))
        return 1;
    QDialog *shown = nullptr;
    if (name == QLatin1String("adjustment")) {
        adjustmentDialog *colour = window.imagingTab()->colorDialog();
        colour->updateControls();
        colour->customBox()->setChecked(true);
        shown = colour;
    } else if (name == QLatin1String("mono")) {
        monoDialog *mono = window.imagingTab()->monochromeDialog();
        mono->updateControls();
        mono->customBox()->setChecked(true);
        shown = mono;
    } else if (name == QLatin1String("accounts")) {
        JobTab *job = window.findChild<JobTab *>();
        for (QPushButton *button : job->findChildren<QPushButton *>()) {
            if (button->accessibleName() == QLatin1String("butAccountID"))
                button->click();
        }
        shown = job->accountListDialog();
        if (!shown->isVisible()) {
            QTextStream(stderr) << "the account ID list is not offered for " << queue << '\n';
            return 1;
        }
    }
    if (name.startsWith(QLatin1String("profile"))) {
        const QString example = QStringLiteral("Office A4");
        const QString description = QStringLiteral("Letterhead from tray 2\nDouble-sided");
        if (!saveProfile(example, description, window.allTabs()))
            return 1;
        ProfileDialog *profiles = window.profileDialog();
        if (name == QLatin1String("profiles")) {
            profiles->fillProfileTable();
            profiles->show();
            profiles->table()->setCurrentCell(1, 0);
            shown = profiles;
        } else if (name == QLatin1String("profile-save")) {
            window.profileSaveDialog()->show();
            window.profileSaveDialog()->nameField()->setText(QStringLiteral("Office A3"));
            window.profileSaveDialog()->descriptionField()->setPlainText(description);
            shown = window.profileSaveDialog();
        } else if (name == QLatin1String("profile-edit")) {
            profiles->editDialog()->setProfile(example, description);
            profiles->editDialog()->show();
            shown = profiles->editDialog();
        }
    }
    std::unique_ptr<PasswordPrompt> prompt;
    if (name == QLatin1String("password")) {
        // As OK shows it after a change of the installed options; nothing
        // is typed, so nothing runs.
        prompt = std::make_unique<PasswordPrompt>(&window, &window, QStringList{ QStringLiteral("Option18=None") });
        prompt->show();
        shown = prompt.get();
    }
    if (!shown)
        return usage();
    shown->adjustSize();
    return save(shown, out) ? 0 : 1;
}

// The Printgate tab switched on with the given server and credentials,
// after Verify has had its answer (its boxes closed unseen).
int printgate(const QString &out, const QStringList &args)
{
    if (args.size() < 5)
        return usage();
    VelDialog window;
    if (window.refused() || !selectQueue(window, args.at(0)))
        return 1;
    PGTTab *tab = window.pgtTab();
    window.strip()->setCurrentIndex(window.allTabs().indexOf(tab));
    tab->switchGroup()->buttons().at(1)->click();
    const QList<QLineEdit *> fields{ tab->serverField(), tab->portField(), tab->userField(), tab->passwordField() };
    for (int i = 0; i < fields.size(); ++i) {
        fields.at(i)->setText(args.at(i + 1));
        emit fields.at(i)->textEdited(fields.at(i)->text());
    }
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
    closer.start(50);
    QEventLoop answered;
    vcurl *client = tab->loginClient();
    for (auto signal : { &vcurl::messageReady, &vcurl::errorReady })
        QObject::connect(client, signal, &answered, &QEventLoop::quit);
    QObject::connect(client, &vcurl::certificateMismatch, &answered, &QEventLoop::quit);
    tab->verifyButton()->click();
    answered.exec();
    return save(&window, out) ? 0 : 1;
}

// The main window, with QUEUE selected and the tab named TAB shown.
int window(const QString &out, const QString &queue, const QString &tabName)
{
    VelDialog dialog;
    if (dialog.refused())
        return 1;
    if (!queue.isEmpty()) {
        QTableWidget *table = dialog.printerTab()->queueTable();
        int row = -1;
        for (int i = 0; i < table->rowCount(); ++i) {
            if (table->item(i, 0)->text() == queue)
                row = i;
        }
        if (row < 0) {
            QTextStream(stderr) << "no queue " << queue << " of the maker in CUPS\n";
            return 1;
        }
        table->setCurrentCell(row, 0);
    }
    if (!tabName.isEmpty()) {
        int index = -1;
        for (int i = 0; i < dialog.strip()->count(); ++i) {
            if (dialog.strip()->tabText(i) == tabName || dialog.allTabs().at(i)->shortName() == tabName)
                index = i;
        }
        if (index < 0 || !dialog.strip()->isTabEnabled(index)) {
            QTextStream(stderr) << "no tab " << tabName << " to show for this queue\n";
            return 1;
        }
        dialog.strip()->setCurrentIndex(index);
    }
    return save(&dialog, out) ? 0 : 1;
}

// An information dialog as it opens; the help page is the one of the tab
// with the English name TAB (the Printer tab's when none is given).
int info(const QString &out, const QString &name, const QString &tab)
{
    std::unique_ptr<QDialog> shown;
    if (name == QLatin1String("help")) {
        auto help = std::make_unique<HelpDialog>();
        help->showPage(tab.isEmpty() ? QStringLiteral("Printer") : tab);
        shown = std::move(help);
    } else if (name == QLatin1String("about")) {
        shown = std::make_unique<AboutDialog>();
    } else if (name == QLatin1String("license")) {
        shown = std::make_unique<LicenseDialog>();
    } else if (name == QLatin1String("telemetry")) {
        shown = std::make_unique<TelemetryDialog>();
    } else {
        return usage();
    }
    return save(shown.get(), out) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto translator = installSystemCatalogue();
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return usage();
    if (args.at(1) == QLatin1String("tabstrip"))
        return tabStrip(args.at(2));
    if (args.at(1) == QLatin1String("window") || args.at(1) == QLatin1String("dialog")
        || args.at(1) == QLatin1String("printgate")) {
        QTemporaryDir home;
        const QString user = QStringLiteral("optidesk-screenshot-%1").arg(QCoreApplication::applicationPid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("USER", user.toLocal8Bit());
        // A fresh account would be asked for its consent first.
        writeTelemetryLine(settingsDirForUser(user), false);
        const QString out = QFileInfo(args.at(2)).absoluteFilePath();
        int status = 0;
        if (args.at(1) == QLatin1String("window"))
            status = window(out, args.value(3), args.value(4));
        else if (args.at(1) == QLatin1String("dialog"))
            status = dialog(out, args.value(3), args.value(4));
        else
            status = printgate(out, args.mid(3));
        QDir(QStringLiteral("/usr/share/velmora/") + user).removeRecursively();
        return status;
    }
    if (args.at(1) == QLatin1String("info"))
        return info(QFileInfo(args.at(2)).absoluteFilePath(), args.value(3), args.value(4));
    return usage();
}
