#include "testsupport.h"

#include "app/settingsfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {
int g_serial = 0;
}

ScopedTestUser::ScopedTestUser()
    : m_oldUser(qgetenv("USER"))
{
    m_name = QStringLiteral("optidesk-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++g_serial);
    qputenv("USER", m_name.toLocal8Bit());
    m_dir = settingsDirForUser(m_name);
    setSettingsDir(m_dir);
    QDir(m_dir).removeRecursively();
    if (!QFileInfo(QStringLiteral("/usr/share/velmora")).isWritable())
        qFatal("/usr/share/velmora must exist and be writable by every user (mode 1777); the test command creates it");
}

ScopedTestUser::~ScopedTestUser()
{
    QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(m_dir).removeRecursively();
    qputenv("USER", m_oldUser);
    setActiveValuesFile(QString());
}

QString fixturePath(const QString &fileName)
{
    return QString::fromLocal8Bit(qgetenv("OPTIDESK_FIXTURES")) + QLatin1Char('/') + fileName;
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFileBytes(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}
