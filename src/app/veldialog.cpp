#include "veldialog.h"

#include "settingsfiles.h"

#include <QMessageBox>

#include <unistd.h>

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
    : QDialog(parent)
{
    setSettingsDir(settingsDirFromEnvironment());
    if (refuseRoot(::geteuid(), nullptr)) {
        m_refused = true;
        return;
    }

    if (settingsDirState(settingsDir()) == SettingsDirState::ForeignOwner) {
        QMessageBox::warning(this, tr("Error"),
                             tr("The folder %1 belongs to another account, so your settings cannot be saved. "
                                "Ask your administrator to remove it.")
                                 .arg(settingsDir()));
    }

    setFixedSize(800, 735);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Velmora Optidesk"));
}

VelDialog::~VelDialog() = default;

void VelDialog::setConstraints()
{
}
