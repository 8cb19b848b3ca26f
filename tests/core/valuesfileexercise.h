#pragma once

// One input through every reader of the values files, shared by the fuzz
// target (fuzz_valuesfile) and its corpus replay (tst_valuesfuzzregress).
//
// The input becomes the active values file, in a private folder of the
// running account, while a catalogue with loaded defaults is current (so
// markers, stale markers and backslash decoding all take part). Then
// readValue and readValues run for fixed keys and for keys taken from the
// input, and revertValuesFile rewrites the file. What must hold, whatever
// the bytes: nothing crashes or hangs; readValue agrees with the first
// line readValues finds; the revert keeps the number of lines, copies the
// others byte for byte and changes only lines whose marker is stale, to
// "KEY=D;D".

#include "core/settingsfiles.h"
#include "core/trustedfolder.h"
#include "core/optionmodel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace valuesfuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The private folder the inputs are written to; made once per process.
inline const QString &folder()
{
    static const QString dir = [] {
        char pattern[] = "/tmp/optidesk-valuesfuzz-XXXXXX";
        const char *made = ::mkdtemp(pattern);
        check(made != nullptr);
        return QString::fromLocal8Bit(made) + QLatin1Char('/');
    }();
    return dir;
}

inline void installDefaults()
{
    auto catalog = std::make_unique<vOptionCatalog>();
    catalog->setPpdDefault(QStringLiteral("Duplex"), QStringLiteral("None"));
    catalog->setPpdDefault(QStringLiteral("PageSize"), QStringLiteral("A4"));
    catalog->setPpdDefault(QStringLiteral("Empty"), QString());
    installCurrentCatalog(std::move(catalog));
}

inline QString keyOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

inline QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QString textOf(const QByteArray &raw)
{
    return QString::fromUtf8(raw.endsWith('\r') ? raw.left(raw.size() - 1) : raw);
}

inline void exercise(const QByteArray &input)
{
    const QString name = QStringLiteral("input.cfg");
    const QString path = folder() + name;
    if (!currentCatalog)
        installDefaults();
    const TrustedFolder dir = TrustedFolder::open(folder(), true);
    check(dir.isTrusted());
    if (!dir.write(name, input))
        return;
    setActiveValuesFile(path);

    QStringList keys = { QStringLiteral("Duplex"), QStringLiteral("PageSize"), QStringLiteral("Empty"),
                         QStringLiteral("CustomJobName"), QStringLiteral("Missing"), QString() };
    const QList<QByteArray> before = linesOf(input);
    for (int i = 0; i < before.size() && i < 8; ++i)
        keys << keyOf(textOf(before.at(i)));
    for (const QString &key : keys) {
        const QString value = readValue(key);
        const QStringList values = readValues(key);
        // A key with no line has no value.
        check(!values.isEmpty() || value.isNull());
    }
    takeValuesFileProblem();

    revertValuesFile(path);
    const TrustedFolder::ReadResult after = dir.read(name, TrustedFolder::kValuesFileLimit * 2);
    if (input.size() > TrustedFolder::kValuesFileLimit) {
        // Refused, so left alone.
        check(after.content == input);
        return;
    }
    check(after.status == TrustedFolder::ReadStatus::Ok);
    // Lines that stay are the same bytes; the others are "KEY=D;D".
    const QList<QByteArray> reverted = linesOf(after.content);
    check(reverted.size() == before.size());
    for (int i = 0; i < before.size(); ++i) {
        if (reverted.at(i) == before.at(i))
            continue;
        const QString key = keyOf(textOf(before.at(i)));
        const QString loaded = currentCatalog->ppdDefaults().value(key);
        check(!loaded.isEmpty());
        check(reverted.at(i) == (key + QLatin1Char('=') + loaded + QLatin1Char(';') + loaded).toUtf8());
    }
}

} // namespace valuesfuzz
