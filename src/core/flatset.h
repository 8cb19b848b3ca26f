#pragma once

#include <QHashFunctions>

#include <memory>
#include <utility>
#include <vector>

// A set in one block of memory, for the membership indexes beside the
// catalogue's long lists. A QSet allocates a node for every member, and a
// large PPD puts thousands of members in such indexes on every load.
// Nothing iterates it, so no order can leak out of it. An empty set is one
// null pointer: most lists never get an index.
template<typename T>
class FlatSet
{
public:
    bool isEmpty() const { return !m_table; }

    void clear() { m_table.reset(); }

    // False when the value was there already.
    bool insert(const T &value)
    {
        if (!m_table)
            m_table.reset(new Table{ std::vector<Slot>(32), 0 });
        // At most half full, so that a search ends soon.
        else if (2 * (m_table->size + 1) > m_table->cells.size())
            rehash(2 * m_table->cells.size());
        const uint hash = hashOf(value);
        Slot &slot = m_table->cells[find(value, hash)];
        if (slot.hash == hash)
            return false;
        slot.hash = hash;
        slot.value = value;
        ++m_table->size;
        return true;
    }

    // False when the value was not there.
    bool remove(const T &value)
    {
        if (!m_table)
            return false;
        std::vector<Slot> &cells = m_table->cells;
        const uint hash = hashOf(value);
        size_t hole = find(value, hash);
        if (cells[hole].hash != hash)
            return false;
        // Moves later members of the run back, so no search stops early.
        const size_t mask = cells.size() - 1;
        for (size_t next = (hole + 1) & mask; cells[next].hash; next = (next + 1) & mask) {
            const size_t home = cells[next].hash & mask;
            // Whether `home` lies cyclically in (hole, next]; if not, the
            // member may fill the hole.
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                cells[hole] = std::move(cells[next]);
                hole = next;
            }
        }
        cells[hole] = Slot();
        if (--m_table->size == 0)
            m_table.reset();
        return true;
    }

private:
    // A hash of zero marks an empty slot.
    struct Slot {
        uint hash = 0;
        T value{};
    };

    static uint hashOf(const T &value)
    {
        const uint hash = qHash(value, 0);
        return hash ? hash : 1;
    }

    struct Table {
        std::vector<Slot> cells; // a power of two in size
        size_t size;
    };

    // The slot that holds `value`, or the empty one where it would go.
    size_t find(const T &value, uint hash) const
    {
        const std::vector<Slot> &cells = m_table->cells;
        const size_t mask = cells.size() - 1;
        size_t i = hash & mask;
        while (cells[i].hash && !(cells[i].hash == hash && cells[i].value == value))
            i = (i + 1) & mask;
        return i;
    }

    void rehash(size_t size)
    {
        std::vector<Slot> old(size);
        old.swap(m_table->cells);
        std::vector<Slot> &cells = m_table->cells;
        const size_t mask = cells.size() - 1;
        for (Slot &slot : old) {
            if (!slot.hash)
                continue;
            size_t i = slot.hash & mask;
            while (cells[i].hash)
                i = (i + 1) & mask;
            cells[i] = std::move(slot);
        }
    }

    std::unique_ptr<Table> m_table;
};
