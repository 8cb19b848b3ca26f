#pragma once

#include "widgets/tab.h"

// Stands in for an option tab that is not built yet: it has its place,
// name and icons in the strip but never anything to show.
class PlaceholderTab : public Tab
{
    Q_OBJECT
public:
    PlaceholderTab(QWidget *window, const char *name, const char *shortName);

    bool isAvailable() override { return false; }
};
