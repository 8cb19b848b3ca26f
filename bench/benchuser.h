#pragma once

#include "core/settingsfiles.h"

#include <QByteArray>
#include <QDir>

#include <unistd.h>

// A user of the benchmark's own for the window: its settings folder below
// /usr/share/velmora, the data collection question answered (no window
// asks it), and the folder removed again at the end.
class BenchUser
{
public:
    BenchUser()
        : m_name("optidesk-bench-" + QByteArray::number(qint64(getpid())))
    {
        qputenv("USER", m_name);
        m_dir = settingsDirFromEnvironment();
        ensureSettingsDirLastLevel(m_dir);
        writeTelemetryLine(m_dir, false);
    }
    ~BenchUser() { QDir(m_dir).removeRecursively(); }
    BenchUser(const BenchUser &) = delete;
    BenchUser &operator=(const BenchUser &) = delete;

private:
    QByteArray m_name;
    QString m_dir;
};
