/*
 * Sets up a tab with a name and connections but no widgets.
 */
#include "placeholdertab.h"

PlaceholderTab::PlaceholderTab(QWidget *window, const char *name, const char *shortName)
    : Tab(window, name, shortName)
{
    updateTabName();
    connectWidgets();
}
