#pragma once
// The combat actions the player can order from the action list: the fixed
// master table (caption with its shortcut key, help topic) indexed by the
// action's code, and the rows offered to the acting creature right now, with
// a label and a number each and the captions that replace those of some
// attack actions while they are set.
#include <cstdint>
#include <string>
#include <vector>

class cCombatActionTable {
public:
    static constexpr std::int32_t kRowCount = 79;
    // Rows of the manoeuvres.
    static constexpr std::int32_t kBullRush = 5, kPull = 6, kSlide = 7, kDisarm = 9, kSunder = 10,
                                  kGrapple = 12, kFeint = 30, kTrip = 31;

    cCombatActionTable() { buildCombatActionTable(); }

    // Fills the master table afresh (79 rows, however often it runs).
    void buildCombatActionTable();

    // ---- master table, by row: "" and 0 outside it --------------------------
    std::int32_t getRowCount() const { return static_cast<std::int32_t>(m_actionCaptions.size()); }
    std::string getActionCaption(std::int32_t row) const;
    std::int32_t getActionHelpTopic(std::int32_t row) const;

    // ---- offered actions -----------------------------------------------------
    // Empties the offered rows only (the caller empties the names and values).
    void clearOfferedRows() { m_offeredRows.clear(); }
    void addOfferedAction(std::int32_t row, const std::string& label, std::int32_t number);
    bool offersAction(std::int32_t row) const;
    std::int32_t getOfferedCount() const { return static_cast<std::int32_t>(m_offeredRows.size()); }
    // Offered entry i: row -1, "" and 0 outside the list.
    std::int32_t getOfferedRow(std::int32_t i) const;
    std::string getOfferedName(std::int32_t i) const;
    std::int32_t getOfferedValue(std::int32_t i) const;
    std::vector<std::int32_t>& getOfferedRows() { return m_offeredRows; }
    std::vector<std::string>& getOfferedNames() { return m_offeredNames; }
    std::vector<std::int32_t>& getOfferedValues() { return m_offeredValues; }

    // ---- captions replacing a master caption while not empty ----------------
    std::string getMeleeAttackCaption() const { return m_meleeAttackCaption; }
    void setMeleeAttackCaption(const std::string& v) { m_meleeAttackCaption = v; }
    std::string getRangedAttackCaption() const { return m_rangedAttackCaption; }
    void setRangedAttackCaption(const std::string& v) { m_rangedAttackCaption = v; }
    std::string getSmiteAttackCaption() const { return m_smiteAttackCaption; }
    void setSmiteAttackCaption(const std::string& v) { m_smiteAttackCaption = v; }
    std::string getBlindingStrikeCaption() const { return m_blindingStrikeCaption; }
    void setBlindingStrikeCaption(const std::string& v) { m_blindingStrikeCaption = v; }
    std::string getStunningFistCaption() const { return m_stunningFistCaption; }
    void setStunningFistCaption(const std::string& v) { m_stunningFistCaption = v; }
    std::string getCarefulShotCaption() const { return m_carefulShotCaption; }
    void setCarefulShotCaption(const std::string& v) { m_carefulShotCaption = v; }
    std::string getCriticalShotCaption() const { return m_criticalShotCaption; }
    void setCriticalShotCaption(const std::string& v) { m_criticalShotCaption = v; }
    std::string getFlurryOfBlowsCaption() const { return m_flurryOfBlowsCaption; }
    void setFlurryOfBlowsCaption(const std::string& v) { m_flurryOfBlowsCaption = v; }
    std::string getRapidShotCaption() const { return m_rapidShotCaption; }
    void setRapidShotCaption(const std::string& v) { m_rapidShotCaption = v; }
    std::string getDefensiveCastCaption() const { return m_defensiveCastCaption; }
    void setDefensiveCastCaption(const std::string& v) { m_defensiveCastCaption = v; }
    std::string getAutoFlurryCaption() const { return m_autoFlurryCaption; }
    void setAutoFlurryCaption(const std::string& v) { m_autoFlurryCaption = v; }

private:
    std::vector<std::int32_t> m_offeredRows;
    std::vector<std::string> m_actionCaptions;
    std::vector<std::int32_t> m_actionHelpTopics;
    std::string m_meleeAttackCaption;
    std::string m_rangedAttackCaption;
    std::string m_smiteAttackCaption;
    std::string m_blindingStrikeCaption;
    std::string m_stunningFistCaption;
    std::string m_carefulShotCaption;
    std::string m_criticalShotCaption;
    std::string m_flurryOfBlowsCaption;
    std::string m_rapidShotCaption;
    std::string m_defensiveCastCaption;
    std::vector<std::string> m_offeredNames;
    std::vector<std::int32_t> m_offeredValues;
    std::string m_autoFlurryCaption;
};
