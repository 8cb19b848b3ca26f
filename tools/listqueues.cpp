// Prints the names of the maker's CUPS queues, one a line, as the panel
// would list them. The run command uses it to decide whether to offer
// demo queues.
#include "core/queuelist.h"

#include <QTextStream>

int main()
{
    QTextStream out(stdout);
    for (const QueueRow &row : listMakerQueues(nullptr))
        out << row.name << '\n';
    return 0;
}
