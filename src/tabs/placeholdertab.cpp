#include "placeholdertab.h"

PlaceholderTab::PlaceholderTab(VelDialog *window, const char *name, const QString &shortName)
    : Tab(window)
    , m_name(name)
    , m_shortName(shortName)
{
    updateTabName();
    connectWidgets();
}

void PlaceholderTab::updateTabName()
{
    m_tabName = tr(m_name);
}

QIcon PlaceholderTab::tabIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-") + m_shortName);
}

QIcon PlaceholderTab::tabConstraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-") + m_shortName + QLatin1String("-constraint"));
}
