/*
 * Turns a lone selected row into the current row.
 */
#include "ui/widgets/rowtable.h"

#include <QItemSelectionModel>

RowTable::RowTable(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = selectionModel()->selectedRows();
        // setCurrentCell() can change the selection and come back here; the row check stops that.
        if (selected.size() == 1 && selected.first().row() != currentRow())
            setCurrentCell(selected.first().row(), 0);
    });
}
