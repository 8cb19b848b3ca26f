#pragma once

#include <QHashFunctions>

#include <utility>
#include <vector>

// A set in one block of memory, for the membership indexes beside the
// catalogue's long lists. A QSet allocates a node for every member, and a
// large PPD puts thousands of members in such indexes on every load.
// Nothing iterates it, so no order can leak out of it.
template<typename T>
class FlatSet
{
public:
    bool isEmpty() const { return m_size == 0; }

    void clear()
    {
        std::vector<Slot>().swap(m_slots);
        m_size = 0;
    }

    bool contains(const T &value) const
    {
        if (m_slots.empty())
            return false;
        const uint hash = hashOf(value);
        return m_slots[find(value, hash)].hash == hash;
    }

    // False when the value was there already.
    bool insert(const T &value)
    {
        // At most half full, so that a search ends soon.
        if (2 * (m_size + 1) > int(m_slots.size()))
            rehash(m_slots.empty() ? 32 : 2 * m_slots.size());
        const uint hash = hashOf(value);
        Slot &slot = m_slots[find(value, hash)];
        if (slot.hash == hash)
            return false;
        slot.hash = hash;
        slot.value = value;
        ++m_size;
        return true;
    }

    // False when the value was not there.
    bool remove(const T &value)
    {
        if (m_slots.empty())
            return false;
        const uint hash = hashOf(value);
        size_t hole = find(value, hash);
        if (m_slots[hole].hash != hash)
            return false;
        // Moves later members of the run back, so no search stops early.
        const size_t mask = m_slots.size() - 1;
        for (size_t next = (hole + 1) & mask; m_slots[next].hash; next = (next + 1) & mask) {
            const size_t home = m_slots[next].hash & mask;
            // Whether `home` lies cyclically in (hole, next]; if not, the
            // member may fill the hole.
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                m_slots[hole] = std::move(m_slots[next]);
                hole = next;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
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

    // The slot that holds `value`, or the empty one where it would go.
    size_t find(const T &value, uint hash) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i].hash && !(m_slots[i].hash == hash && m_slots[i].value == value))
            i = (i + 1) & mask;
        return i;
    }

    void rehash(size_t size)
    {
        std::vector<Slot> old(size);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (Slot &slot : old) {
            if (!slot.hash)
                continue;
            size_t i = slot.hash & mask;
            while (m_slots[i].hash)
                i = (i + 1) & mask;
            m_slots[i] = std::move(slot);
        }
    }

    std::vector<Slot> m_slots; // a power of two in size, or empty
    int m_size = 0;
};
