#pragma once

#include <QString>

// Points USER and the process-wide settings directory at a per-process
// name below /usr/share/velmora, and removes that directory again.
class ScopedTestUser
{
public:
    ScopedTestUser();
    ~ScopedTestUser();
    ScopedTestUser(const ScopedTestUser &) = delete;
    ScopedTestUser &operator=(const ScopedTestUser &) = delete;

    const QString &name() const { return m_name; }
    const QString &dir() const { return m_dir; }

private:
    QByteArray m_oldUser;
    QString m_name;
    QString m_dir;
};

// Absolute path of a fixture under tests/fixtures.
QString fixturePath(const QString &fileName);

// Whole content of a file, or a null array when it cannot be read.
QByteArray readFileBytes(const QString &path);
void writeFileBytes(const QString &path, const QByteArray &content);
