#pragma once
// A queue of display events worked off by its current index. Every look-up
// outside the queued events answers the queue's default event (kind
// "Damage None", amount 0), so no index can read outside the list.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/damage_event.h"

class cDamageEventQueue {
public:
    std::vector<cDamageEvent>& getEvents() { return m_events; }
    const std::vector<cDamageEvent>& getEvents() const { return m_events; }
    std::int32_t size() const { return static_cast<std::int32_t>(m_events.size()); }
    bool isEmpty() const { return m_events.empty(); }

    std::int32_t getIndex() const { return m_index; }
    void setIndex(std::int32_t index) { m_index = index; }
    // Raise or lower the current index by one.
    void next() { ++m_index; }
    void previous() { --m_index; }
    // The current index is at or past the last event.
    bool isAtEnd() const { return m_index >= size(); }

    // Event i; the default event for any i outside the queue.
    const cDamageEvent& event(std::int32_t i) const;
    cDamageEvent& event(std::int32_t i);
    // The event at the current index, or the default event.
    const cDamageEvent& current() const { return event(m_index); }
    // The event before the current index, or the default event.
    const cDamageEvent& previousEvent() const { return event(m_index - 1); }
    // Whether the event at the current index, or the one after it, shows an
    // amount above 0 (the default event shows none).
    bool currentHasAmount() const { return current().getAmount() > 0; }
    bool nextHasAmount() const { return event(m_index + 1).getAmount() > 0; }
    const cDamageEvent& getDefaultEvent() const { return m_defaultEvent; }

    void append(const cDamageEvent& event) { m_events.push_back(event); }
    // Drops every event and puts the index back to 0; the default event stays.
    void clear();
    // Appends a "Damage None" event over the creature: no amount, sound or
    // captions, shown for the frames given.
    void queueNoDamageEvent(cCreature* creature, std::int32_t frames);

private:
    std::vector<cDamageEvent> m_events;
    std::int32_t m_index = 0;
    cDamageEvent m_defaultEvent;
    // Handed out by the writable look-up outside the queue, so that writes
    // there never reach the default event.
    cDamageEvent m_scratchEvent;
};
