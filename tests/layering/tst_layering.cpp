// The layers of src/ and which way includes go: core (no Qt Gui or
// Widgets) < ui < app, and cli on core alone. Every #include of every
// source file is read; a file that reaches up a layer, or a core file that
// includes a Qt Gui or Widgets header, fails the test.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The layer (first folder) of a path below src/, empty for main.cpp.
QString layerOf(const QString &path)
{
    const QString first = path.section(QLatin1Char('/'), 0, 0);
    return path.contains(QLatin1Char('/')) ? first : QString();
}

// Which layers each layer may include.
bool mayInclude(const QString &own, const QString &target)
{
    static const QHash<QString, QStringList> allowed = {
        { QStringLiteral("core"), { QStringLiteral("core") } },
        { QStringLiteral("ui"), { QStringLiteral("core"), QStringLiteral("ui") } },
        { QStringLiteral("cli"), { QStringLiteral("core"), QStringLiteral("cli") } },
        { QStringLiteral("app"), { QStringLiteral("core"), QStringLiteral("ui"), QStringLiteral("app") } },
    };
    return allowed.value(own).contains(target);
}

bool isQtGuiHeader(const QString &name)
{
    static const QStringList dirs = QString::fromUtf8(OPTIDESK_QT_GUI_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &dir : dirs) {
        if (QFileInfo::exists(dir + QLatin1Char('/') + name))
            return true;
    }
    return name.startsWith(QLatin1String("QtGui/")) || name.startsWith(QLatin1String("QtWidgets/"));
}

// What is wrong with the includes of one file (`path` below src/).
QStringList violations(const QString &path, const QByteArray &text)
{
    QStringList found;
    const QString own = layerOf(path);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([\"<])([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    auto it = include.globalMatch(QString::fromUtf8(text));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(2);
        if (match.captured(1) == QLatin1String("<")) {
            if (own == QLatin1String("core") && isQtGuiHeader(name))
                found << path + QStringLiteral(": Qt Gui/Widgets header <") + name + QLatin1Char('>');
            continue;
        }
        // Quoted includes name a path below src/ (moc files and the like
        // have no folder and are generated beside the source).
        if (own.isEmpty() || !name.contains(QLatin1Char('/')))
            continue;
        if (!mayInclude(own, layerOf(name)))
            found << path + QStringLiteral(": includes \"") + name + QLatin1Char('"');
    }
    return found;
}

} // namespace

class TestLayering : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void sourceTree();
};

// The rule itself, on files made up for it: each upward include is caught.
void TestLayering::rules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fine");
    QTest::newRow("core on core") << "core/a.cpp" << QByteArray("#include \"core/b.h\"\n#include <QFile>\n") << true;
    QTest::newRow("core on ui") << "core/a.cpp" << QByteArray("#include \"ui/widgets/tab.h\"\n") << false;
    QTest::newRow("core on app") << "core/a.h" << QByteArray("  #  include \"app/veldialog.h\"\n") << false;
    QTest::newRow("core on a widget header") << "core/a.cpp" << QByteArray("#include <QWidget>\n") << false;
    QTest::newRow("core on a gui header") << "core/a.cpp" << QByteArray("#include <QIcon>\n") << false;
    QTest::newRow("ui on core and ui") << "ui/tabs/a.cpp"
                                       << QByteArray("#include \"core/b.h\"\n#include \"ui/widgets/c.h\"\n#include <QWidget>\n")
                                       << true;
    QTest::newRow("ui on app") << "ui/dialogs/a.cpp" << QByteArray("#include \"app/veldialog.h\"\n") << false;
    QTest::newRow("app on everything below") << "app/a.cpp"
                                             << QByteArray("#include \"core/b.h\"\n#include \"ui/tabs/c.h\"\n") << true;
    QTest::newRow("cli on ui") << "cli/a.cpp" << QByteArray("#include \"ui/widgets/tab.h\"\n") << false;
    QTest::newRow("cli on core") << "cli/a.cpp" << QByteArray("#include \"core/b.h\"\n") << true;
    QTest::newRow("an old folder") << "ui/a.cpp" << QByteArray("#include \"widgets/tab.h\"\n") << false;
}

void TestLayering::rules()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, text);
    QFETCH(bool, fine);
    QCOMPARE(violations(path, text).isEmpty(), fine);
}

void TestLayering::sourceTree()
{
    const QDir src(QStringLiteral(OPTIDESK_SOURCE_DIR) + QStringLiteral("/src"));
    QVERIFY(src.exists());
    QStringList found;
    int files = 0;
    QDirIterator it(src.path(), { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = src.relativeFilePath(it.next());
        QFile file(it.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        found << violations(path, file.readAll());
        ++files;
    }
    QVERIFY(files > 50);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
