#pragma once

#include <QString>

// Brings desktop applications' own print settings in line with the new
// defaults after every successful write.
void refreshDesktopPrintSettings(const QString &pageSize);
