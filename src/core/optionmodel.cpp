#include "core/optionmodel.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>

vOptionCatalog *currentCatalog = nullptr;

namespace {
const QString kNull = QStringLiteral("VNULL");
std::unique_ptr<vOptionCatalog> g_current;
std::unique_ptr<vOptionCatalog> g_previous;

// Holds a replaced catalogue until control is back in the event loop that
// was running when it was replaced: every slot, nested constraint pass or
// message box that started before still finds its options alive.
class RetiredCatalog : public QObject
{
public:
    RetiredCatalog(std::unique_ptr<vOptionCatalog> catalog, QObject *parent)
        : QObject(parent)
        , m_catalog(std::move(catalog))
    {
    }

private:
    std::unique_ptr<vOptionCatalog> m_catalog;
};
}

void installCurrentCatalog(std::unique_ptr<vOptionCatalog> catalog)
{
    std::unique_ptr<vOptionCatalog> old = std::move(g_current);
    g_current = std::move(catalog);
    currentCatalog = g_current.get();
    if (!old)
        return;
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // Parented to the application, so one never deleted by the event
        // loop goes with the application.
        (new RetiredCatalog(std::move(old), app))->deleteLater();
    } else {
        // Without an event loop there is no later: keep one generation.
        g_previous = std::move(old);
    }
}

// ---------------------------------------------------------------- vChoice

vChoice::vChoice()
    : m_name(kNull)
    , m_text(kNull)
{
}

vChoice::vChoice(vOption *option, const QString &name, const QString &text)
    : m_name(name)
    , m_text(text)
    , m_option(option)
{
}

namespace {

// Lists shorter than this are searched; longer ones keep an index.
const int kIndexFrom = 16;

// Appends `item` unless the list holds it. `index` mirrors a long list and
// is empty for a short one.
template<typename List, typename T>
bool appendUnique(List &list, FlatSet<T> &index, const T &item)
{
    if (list.size() < kIndexFrom) {
        if (!index.isEmpty())
            index.clear();
        if (list.contains(item))
            return false;
    } else {
        if (index.isEmpty()) {
            for (const T &member : list)
                index.insert(member);
        }
        if (!index.insert(item))
            return false;
    }
    list.append(item);
    return true;
}

template<typename List, typename T>
void removeListed(List &list, FlatSet<T> &index, const T &item)
{
    if (!index.isEmpty() && !index.remove(item))
        return;
    list.removeOne(item);
}

} // namespace

void vChoice::addConflict(vOption *option, vChoice *choice)
{
    // Most choices gather a few conflicts: room for four at once spares
    // the loader thousands of reallocations.
    if (m_conflicts.size() == m_conflicts.capacity())
        m_conflicts.reserve(std::max(4, 2 * m_conflicts.size()));
    appendUnique(m_conflicts, m_conflictSet, ChoiceRef(option, choice));
}

void vChoice::addGroupConflict(const RefList &group)
{
    // A choice may sit in thousands of groups: the index keeps this linear.
    appendUnique(m_groupConflicts, m_groupConflictSet, group);
}

void vChoice::addConflictMark(const ChoiceRef &ref)
{
    appendUnique(m_conflictMarks, m_conflictMarkSet, ref);
}

void vChoice::removeConflictMark(const ChoiceRef &ref)
{
    removeListed(m_conflictMarks, m_conflictMarkSet, ref);
}

void vChoice::addGroupMark(const RefList &group)
{
    if (!m_groupMarks.contains(group))
        m_groupMarks.append(group);
}

void vChoice::removeGroupMark(const RefList &group)
{
    m_groupMarks.removeAll(group);
}

void vChoice::applyMarks()
{
    const ChoiceRef self(m_option, this);
    const qint32 ownLevel = m_option ? m_option->priority() : 99;
    for (const ChoiceRef &other : qAsConst(m_conflicts)) {
        // A lower level dominates: only options at our level or above get blocked.
        if (other.first->priority() >= ownLevel)
            other.second->addConflictMark(self);
    }
    for (const RefList &group : qAsConst(m_groupConflicts)) {
        if (group.isEmpty())
            continue;
        const ChoiceRef &last = group.last();
        for (const ChoiceRef &member : group) {
            if (member == last) {
                last.second->addGroupMark(group);
                break;
            }
            const vChoice *current = member.first->currentChoice();
            if (!current || current->name() != member.second->name())
                break;
        }
    }
}

void vChoice::withdrawMarks()
{
    const ChoiceRef self(m_option, this);
    for (const ChoiceRef &other : qAsConst(m_conflicts))
        other.second->removeConflictMark(self);
    for (const RefList &group : qAsConst(m_groupConflicts)) {
        if (group.isEmpty())
            continue;
        // The blocked member keeps its mark when it is deselected itself.
        if (group.last().second != this)
            group.last().second->removeGroupMark(group);
    }
}

// ---------------------------------------------------------------- vOption

vOption::vOption()
    : m_keyword(kNull)
    , m_text(kNull)
{
}

vOption::vOption(const QString &keyword, const QString &text)
    : m_keyword(keyword)
    , m_text(text)
{
}

vOption::~vOption()
{
    qDeleteAll(m_choices);
}

bool vOption::isNull() const
{
    return m_keyword == kNull && m_text == kNull;
}

vChoice *vOption::findChoice(const QString &name) const
{
    for (vChoice *choice : m_choices) {
        if (choice->name() == name)
            return choice;
    }
    return nullptr;
}

vChoice *vOption::findChoice(QLatin1String name) const
{
    // The loader asks this for every constraint line: the lengths first.
    for (vChoice *choice : m_choices) {
        if (choice->name().size() == name.size() && choice->name() == name)
            return choice;
    }
    return nullptr;
}

vChoice *vOption::findChoiceByText(const QString &text) const
{
    for (vChoice *choice : m_choices) {
        if (choice->text() == text)
            return choice;
    }
    return nullptr;
}

void vOption::selectChoice(vChoice *choice)
{
    if (m_currentChoice)
        m_currentChoice->withdrawMarks();
    if (!choice || !m_choices.contains(choice))
        return;
    m_currentChoice = choice;
    choice->applyMarks();
}

void vOption::setDefaultChoice(vChoice *choice)
{
    if (choice && m_choices.contains(choice))
        m_defaultChoice = choice;
}

vChoice *vOption::addChoice(const QString &name, const QString &text)
{
    auto *choice = new vChoice(this, name, text);
    m_choices.append(choice);
    return choice;
}

QString vOption::defaultValue() const
{
    if (m_defaultChoice)
        return m_defaultChoice->name();
    return m_keyword + QLatin1String("NULL");
}

// ---------------------------------------------------------------- vOptionCatalog

vOptionCatalog::vOptionCatalog() = default;

vOptionCatalog::~vOptionCatalog()
{
    // Options are destroyed together; nothing withdraws marks on the way out.
    m_options.clear();
}

void vOptionCatalog::insertOption(vOption *option)
{
    if (!option)
        return;
    m_owned.emplace_back(option);
    m_options.insert(option->keyword(), option);
}

void vOptionCatalog::setPriority(const QString &keyword, qint32 level)
{
    if (vOption *option = lookup(keyword))
        option->setPriority(level);
}

void vOptionCatalog::selectByName(const QString &keyword, const QString &choiceName)
{
    vOption *option = lookup(keyword);
    if (!option)
        return;
    if (vChoice *choice = option->findChoice(choiceName))
        option->selectChoice(choice);
}

void vOptionCatalog::addConstraint(const QString &keyword1, const QString &choice1,
                                   const QString &keyword2, const QString &choice2)
{
    vOption *option1 = lookup(keyword1);
    vOption *option2 = lookup(keyword2);
    vChoice *c1 = option1 ? option1->findChoice(choice1) : nullptr;
    vChoice *c2 = option2 ? option2->findChoice(choice2) : nullptr;
    if (c1 && c2)
        addConstraint(c1, c2);
}

void vOptionCatalog::addConstraint(vChoice *choice1, vChoice *choice2)
{
    choice1->addConflict(choice2->option(), choice2);
    choice2->addConflict(choice1->option(), choice1);
}

void vOptionCatalog::addGroupConstraint(const QList<QPair<QString, QString>> &members)
{
    RefList group;
    for (const auto &member : members) {
        vOption *option = lookup(member.first);
        vChoice *choice = option ? option->findChoice(member.second) : nullptr;
        if (!choice)
            return;
        group.append(ChoiceRef(option, choice));
    }
    addGroupConstraint(std::move(group));
}

void vOptionCatalog::addGroupConstraint(RefList group)
{
    if (group.size() != 3)
        return;
    // Stable: equal levels keep the order the rule gave them. An insertion
    // sort, since std::stable_sort takes a buffer from the heap for three.
    for (int i = 1; i < group.size(); ++i) {
        for (int j = i; j > 0 && group.at(j).first->priority() < group.at(j - 1).first->priority(); --j)
            std::swap(group[j], group[j - 1]);
    }
    for (const ChoiceRef &member : qAsConst(group))
        member.second->addGroupConflict(group);
}

QList<vOption *> vOptionCatalog::installedOptions() const
{
    static const char *const keywords[] = {
        "Option17", "Option8", "Option18", "Option19", "Option20", "Option01", "Option21",
        "Option22", "Option23", "Option24", "Option25", "Option26", "Option27", "Option28",
    };
    QList<vOption *> result;
    for (const char *keyword : keywords) {
        if (vOption *option = lookup(QLatin1String(keyword)))
            result.append(option);
    }
    return result;
}

void vOptionCatalog::clearAllMarks()
{
    for (vOption *option : qAsConst(m_options)) {
        for (vChoice *choice : option->choices())
            choice->withdrawMarks();
    }
}

vOption *lookup(const QString &keyword)
{
    return currentCatalog ? currentCatalog->lookup(keyword) : nullptr;
}

vOption *lookup(const char *keyword)
{
    return lookup(QLatin1String(keyword));
}
