#pragma once

#include <QTableWidget>

// A table of rows to pick one from (queues, profiles). The current row is
// the pick; a row that assistive technology selects becomes the current
// row, as a click makes it, since Qt only selects it.
class RowTable : public QTableWidget
{
    Q_OBJECT
public:
    RowTable(int rows, int columns, QWidget *parent = nullptr);
};
