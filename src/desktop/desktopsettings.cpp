#include "desktopsettings.h"

void refreshDesktopPrintSettings(const QString &pageSize)
{
    Q_UNUSED(pageSize)
}
