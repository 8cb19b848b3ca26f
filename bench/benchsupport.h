#pragma once

#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "core/settingsfiles.h"
#include "ui/tabs/printertab.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTableWidget>

#include <algorithm>
#include <vector>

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

// Picks a queue in the window's table as a click does and lets the event
// loop's work happen, widgets given up with deleteLater included
// (processEvents alone keeps them). True when the queue loaded.
inline bool selectQueue(VelDialog &window, const QString &queue)
{
    QTableWidget *table = window.printerTab()->queueTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == queue)
            table->setCurrentCell(row, 0);
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return currentCatalog && currentCatalog->queueName() == queue;
}

// The middle value, 0 for none.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
