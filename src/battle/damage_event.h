#pragma once
// One combat result queued for display on the map: what happened, to whom,
// the number and texts shown with it and the sound played when it is first
// drawn.
#include <cstdint>
#include <string>

class cCreature;

class cDamageEvent {
public:
    // The kind that draws nothing.
    static constexpr const char* kNoDamage = "Damage None";

    // Kind word, such as "Damage Fire", "Damage Removed From Combat",
    // "Damage Red Sparkle" or "On area: cloud"; kNoDamage draws nothing.
    const std::string& getKind() const { return m_kind; }
    void setKind(const std::string& v) { m_kind = v; }
    // The number shown (damage dealt, hit points healed); 0 for none.
    std::int32_t getAmount() const { return m_amount; }
    void setAmount(std::int32_t v) { m_amount = v; }
    // The creature the event is shown over; not owned, may be none.
    cCreature* getCreature() const { return m_creature; }
    void setCreature(cCreature* v) { m_creature = v; }
    // Sound file played when the event is first drawn ("" for none).
    const std::string& getSoundFile() const { return m_soundFile; }
    void setSoundFile(const std::string& v) { m_soundFile = v; }
    // Set by the map drawing once it has started the sound.
    bool isSoundPlayed() const { return m_soundPlayed != 0; }
    void setSoundPlayed(bool v) { m_soundPlayed = v ? 1 : 0; }
    // How many frames the event stays on screen.
    std::int32_t getDisplayFrames() const { return m_displayFrames; }
    void setDisplayFrames(std::int32_t v) { m_displayFrames = v; }
    // Label put above the creature when the event starts ("Stunned", "Held").
    const std::string& getFloatingText() const { return m_floatingText; }
    void setFloatingText(const std::string& v) { m_floatingText = v; }
    // Extra text drawn with the event's picture (the name of a broken item).
    const std::string& getCaption() const { return m_caption; }
    void setCaption(const std::string& v) { m_caption = v; }

private:
    std::string m_kind = kNoDamage;
    std::int32_t m_amount = 0;
    cCreature* m_creature = nullptr;
    std::string m_soundFile;
    std::uint8_t m_soundPlayed = 0;
    std::int32_t m_displayFrames = 0;
    std::string m_floatingText;
    std::string m_caption;
};
