#include "module/game_variables.h"

#include "base/binary_file.h"
#include "module/whole_file_read.h"
#include "platform/paths.h"

namespace {

bool namesVariable(const std::string& name) { return !name.empty() && name != "None"; }

}  // namespace

cNamedValue* cGameVariables::findOrAdd(const std::string& name, bool add)
{
    if (!namesVariable(name)) return nullptr;
    for (cNamedValue& v : variables)
        if (v.key == name) return &v;
    if (!add) return nullptr;
    variables.push_back(cNamedValue{name, std::string()});
    return &variables.back();
}

const cNamedValue* cGameVariables::find(const std::string& name) const
{
    if (!namesVariable(name)) return nullptr;
    for (const cNamedValue& v : variables)
        if (v.key == name) return &v;
    return nullptr;
}

void cGameVariables::add(const std::string& name, const std::string& value)
{
    variables.push_back(cNamedValue{name, value});
}

std::string cGameVariables::getValue(const std::string& name) const
{
    const cNamedValue* v = find(name);
    return v ? v->value : std::string();
}

void cGameVariables::setValue(const std::string& name, const std::string& value)
{
    if (cNamedValue* v = findOrAdd(name, true)) v->value = value;
}

bool cGameVariables::write(const std::string& path) const
{
    return writeFileReplacing(resolvePathNoCase(path).string(), [this](FILE* f) {
        bool ok = writeInt32(getCount(), f);
        for (const cNamedValue& v : variables) {
            ok = writeString(v.key, f) && ok;
            ok = writeString(v.value, f) && ok;
        }
        return ok;
    });
}

bool cGameVariables::read(const std::string& path)
{
    std::vector<cNamedValue> loaded;
    const bool read = readWholeFile(path, [&loaded](FILE* f, bool& ok) {
        const std::int32_t count = readInt32(f, &ok);
        // A variable is at least two empty texts.
        if (!ok || count < 0 || count > bytesRemaining(f) / 10) ok = false;
        for (std::int32_t i = 0; ok && i < count; ++i) {
            cNamedValue v;
            v.key = readString(f, &ok);
            v.value = readString(f, &ok);
            loaded.push_back(std::move(v));
        }
    });
    if (!read) return false;
    variables.swap(loaded);
    return true;
}
