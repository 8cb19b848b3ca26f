#pragma once

#include "widgets/tab.h"

// Stands in for an option tab that is not built yet: it has its place,
// name and icons in the strip but never anything to show.
class PlaceholderTab : public Tab
{
    Q_OBJECT
public:
    PlaceholderTab(VelDialog *window, const char *name, const QString &shortName);

    void updateTabName() override;
    QIcon tabIcon() override;
    QIcon tabConstraintIcon() override;
    bool isAvailable() override { return false; }

private:
    const char *m_name;
    QString m_shortName;
};
