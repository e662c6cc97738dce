// The quest journal of a game in play: the quests the module's scripts create
// and update, in the order they were made, saved as Journal.dat.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct cQuest
{
    enum eStatus : std::int32_t
    {
        kNotGiven = 0,  // "Not yet given to the PCs"
        kOngoing = 1,   // "Given to the PCs"
        kCompleted = 2,
        kFailed = 3,
        kCancelled = 4,
    };

    std::string name;            // the key of the journal
    std::string description;
    std::int32_t status = kNotGiven;
    std::string parentQuest;     // the quest the journal window lists it under
    std::string deadlineScript;  // run when the deadline passes; empty or "None" for none
    bool hasDeadline = false;
    std::int32_t deadlineHour = 0;  // days * 24 + hours

    bool operator==(const cQuest& o) const
    {
        return name == o.name && description == o.description && status == o.status &&
               parentQuest == o.parentQuest && deadlineScript == o.deadlineScript &&
               hasDeadline == o.hasDeadline && deadlineHour == o.deadlineHour;
    }
};

class cJournal
{
public:
    // The first quest of that name, or null.
    cQuest* find(const std::string& name);
    const cQuest* find(const std::string& name) const;
    // Appends a quest of that name with every other member at its default.
    cQuest& add(const std::string& name);
    // The script command "Create quest": for a name that is neither empty nor
    // "None" and not in the journal yet, appends the quest as given to the
    // party. Null when nothing was made.
    cQuest* create(const std::string& name);

    std::int32_t getCount() const { return static_cast<std::int32_t>(quests.size()); }
    // The caller keeps i within 0 ... count - 1.
    cQuest& at(std::int32_t i) { return quests[static_cast<std::size_t>(i)]; }
    const cQuest& at(std::int32_t i) const { return quests[static_cast<std::size_t>(i)]; }
    void clear() { quests.clear(); }

    // Fails every ongoing quest whose deadline (an hour count) is not above
    // the given hour count, and gives the scripts of those quests that name
    // one, in journal order.
    std::vector<std::string> expireDeadlines(std::int32_t hourCount);

    // The file is replaced only when complete; false on any failure.
    bool write(const std::string& path) const;
    // Replaces the quests with those of the file; false, keeping them, when
    // the file cannot be opened or is cut short or corrupt.
    bool read(const std::string& path);

private:
    // Appending never moves a quest.
    std::deque<cQuest> quests;
};
