/*
 * Asks for the root password, runs the PPD writer once with it and reports the outcome to the host
 * window. The constructor forbids the host to close, and success in okButtonSlot() is what allows
 * it again. Failure and cancelling both end the prompt and leave closing forbidden.
 */
#include "ui/dialogs/passwordprompt.h"

#include "core/optionmodel.h"
#include "core/privilegedcommand.h"
#include "ui/widgets/comboboxex.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

PasswordPrompt::PasswordPrompt(QWidget *window, PrivilegedUpdateHost *host, const QStringList &assignments)
    : QDialog(window)
    , host(host)
    , assignments(assignments)
{
    setWindowTitle(tr("Password Prompt"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblPrompt = new QLabel(tr("Please enter the root password."), this);

    cboMethod = new ComboBoxEx(this);
    // Each entry carries its RootMethod value as item data, which okButtonSlot() reads back, so
    // neither the text nor the position decides the method.
    cboMethod->setAccessibleName(QStringLiteral("cboMethod"));
    // Command names: the same in every language.
    cboMethod->addItem(QStringLiteral("sudo"), int(RootMethod::Sudo));
    cboMethod->addItem(QStringLiteral("su"), int(RootMethod::Su));
    cboMethod->setCurrentIndex(0);

    edtPassword = new QLineEdit(this);
    edtPassword->setAccessibleName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setAccessibleName(QStringLiteral("btnOK"));
    // As the default button, OK also answers the Enter key in the password field.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &PasswordPrompt::okButtonSlot);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(lblPrompt, 1, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(cboMethod, 2, 1, Qt::AlignRight);
    grid->addWidget(edtPassword, 2, 2, Qt::AlignLeft);
    grid->addWidget(btnOK, 3, 2, Qt::AlignRight);

    edtPassword->setFocus();
    // OK on the main window closes it only once the update succeeded.
    host->setCloseAllowed(false);
}

void PasswordPrompt::okButtonSlot()
{
    const auto method = RootMethod(cboMethod->currentData().toInt());
    QString typed = edtPassword->text();
    edtPassword->clear();
    QByteArray password = typed.toUtf8();
    // The field no longer shares the text: this clears the last copy of it.
    std::fill(typed.begin(), typed.end(), QChar(0));
    // Without a catalog there is no queue name, and the writer call below is skipped.
    const QString queue = currentCatalog ? currentCatalog->queueName() : QString();

    PrivilegedResult result;
    {
        // Override cursors stack, so this needs its matching restore before the error box opens,
        // or the box would show the wait cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        forgetSudoCredentials();
        if (!queue.isEmpty())
            result = runPpdWriter(method, queue, assignments, password);
        // At once, not after the boxes below: nothing cached while they wait.
        forgetSudoCredentials();
        QApplication::restoreOverrideCursor();
    }
    // The UTF-8 bytes are a buffer apart from the typed text and need their own overwriting, after
    // the writer has used them.
    password.fill('\0');

    if (!result.ok) {
        QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Could not authorize."), QMessageBox::Ok, this);
        if (!result.output.isEmpty())
            box.setDetailedText(result.output.join(QLatin1Char('\n')));
        box.exec();
        // The prompt ends after one failed attempt; a further try needs a new prompt.
        done(QDialog::Rejected);
        return;
    }
    // Closing is allowed before the host is told to go on, so the host's follow-up already runs
    // with permission to close. The prompt itself ends last.
    host->setCloseAllowed(true);
    host->installedOptionsUpdated();
    done(QDialog::Accepted);
}

// Also covers Escape and the window's close button, so a half-typed password does not stay in the
// field.
void PasswordPrompt::reject()
{
    edtPassword->clear();
    QDialog::reject();
}

void PasswordPrompt::authenticationPassed(QString message, QString root)
{
    Q_UNUSED(message)
    Q_UNUSED(root)
}
