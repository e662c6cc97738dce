// Look-ups, clearing and appending of the display-event queues.
#include "battle/damage_event_queue.h"

const cDamageEvent& cDamageEventQueue::event(std::int32_t i) const
{
    if (i < 0 || i >= size())
        return m_defaultEvent;
    return m_events[static_cast<std::size_t>(i)];
}

cDamageEvent& cDamageEventQueue::event(std::int32_t i)
{
    if (i < 0 || i >= size()) {
        m_scratchEvent = m_defaultEvent;
        return m_scratchEvent;
    }
    return m_events[static_cast<std::size_t>(i)];
}

void cDamageEventQueue::clear()
{
    m_events.clear();
    m_index = 0;
}

void cDamageEventQueue::queueNoDamageEvent(cCreature* creature, std::int32_t frames)
{
    cDamageEvent none;
    none.setCreature(creature);
    none.setDisplayFrames(frames);
    m_events.push_back(none);
}
