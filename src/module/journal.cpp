#include "module/journal.h"

#include "base/binary_file.h"
#include "module/whole_file_read.h"
#include "platform/paths.h"

namespace {

const char* const kQuestMarker = "BASIC DATA VERSION 1";
const char* const kQuestEnd = "QUEST DATA END";

}  // namespace

cQuest* cJournal::find(const std::string& name)
{
    for (cQuest& q : quests)
        if (q.name == name) return &q;
    return nullptr;
}

const cQuest* cJournal::find(const std::string& name) const
{
    for (const cQuest& q : quests)
        if (q.name == name) return &q;
    return nullptr;
}

cQuest& cJournal::add(const std::string& name)
{
    quests.push_back(cQuest());
    quests.back().name = name;
    return quests.back();
}

cQuest* cJournal::create(const std::string& name)
{
    if (name.empty() || name == "None" || find(name)) return nullptr;
    cQuest& quest = add(name);
    quest.status = cQuest::kOngoing;
    return &quest;
}

std::vector<std::string> cJournal::expireDeadlines(std::int32_t hourCount)
{
    std::vector<std::string> scripts;
    for (cQuest& q : quests) {
        if (!q.hasDeadline || q.status != cQuest::kOngoing || q.deadlineHour > hourCount) continue;
        q.status = cQuest::kFailed;
        if (!q.deadlineScript.empty() && q.deadlineScript != "None") scripts.push_back(q.deadlineScript);
    }
    return scripts;
}

bool cJournal::write(const std::string& path) const
{
    return writeFileReplacing(resolvePathNoCase(path).string(), [this](FILE* f) {
        bool ok = writeInt32(getCount(), f);
        for (const cQuest& q : quests) {
            ok = writeString(kQuestMarker, f) && ok;
            ok = writeString(q.name, f) && ok;
            ok = writeString(q.description, f) && ok;
            ok = writeInt32(q.status, f) && ok;
            ok = writeString(q.parentQuest, f) && ok;
            ok = writeString(q.deadlineScript, f) && ok;
            ok = writeByte(q.hasDeadline ? 1 : 0, f) && ok;
            ok = writeInt32(q.deadlineHour, f) && ok;
            ok = writeString(kQuestEnd, f) && ok;
        }
        return ok;
    });
}

bool cJournal::read(const std::string& path)
{
    std::deque<cQuest> loaded;
    const bool read = readWholeFile(path, [&loaded](FILE* f, bool& ok) {
        const std::int32_t count = readInt32(f, &ok);
        // A quest is at least the text that ends it.
        if (!ok || count < 0 || count > bytesRemaining(f) / 5) ok = false;
        for (std::int32_t i = 0; ok && i < count; ++i) {
            cQuest q;
            for (;;) {
                const std::string marker = readString(f, &ok);
                if (!ok || marker.empty() || marker == kQuestEnd) break;
                if (marker != kQuestMarker) continue;  // a block this version does not know
                q.name = readString(f, &ok);
                q.description = readString(f, &ok);
                q.status = readInt32(f, &ok);
                q.parentQuest = readString(f, &ok);
                q.deadlineScript = readString(f, &ok);
                q.hasDeadline = readUnsignedByte(f, &ok) != 0;
                q.deadlineHour = readInt32(f, &ok);
            }
            loaded.push_back(std::move(q));
        }
    });
    if (!read) return false;
    quests.swap(loaded);
    return true;
}
