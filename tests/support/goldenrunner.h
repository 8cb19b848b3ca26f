#pragma once

#include <QString>
#include <QStringList>

class VelDialog;

// A golden case: a queue, then "do:" and "expect:" lines played in order
// on the real main window (see tests/fixtures/golden/*.golden for the
// grammar). Shared by the tabs' golden tables.
struct GoldenCase {
    QString name;
    QString queue;
    QStringList steps;
};

// Every case of a golden file under tests/fixtures/golden.
QList<GoldenCase> readGoldenFile(const QString &fileName);

// Plays one step; returns an empty text when it held, else what was
// found instead.
QString playGoldenStep(VelDialog &window, const QString &step);
