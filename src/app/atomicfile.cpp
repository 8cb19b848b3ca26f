/*
 * Writes and syncs the new content under a temporary name first, so the rename never exposes a
 * half-written file.
 */
#include "atomicfile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

bool writeFileAtomically(const QString &path, const QByteArray &content)
{
    const QFileInfo info(path);
    QTemporaryFile temp(info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(".XXXXXX"));
    if (!temp.open())
        return false;
    if (temp.write(content) != content.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
        return false;
    temp.close();
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    // Until here each early return leaves auto-removal on, which deletes the temporary file.
    temp.setAutoRemove(false);
    return true;
}
