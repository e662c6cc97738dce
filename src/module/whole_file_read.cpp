#include "module/whole_file_read.h"

#include <new>

#include "platform/paths.h"

bool readWholeFile(const std::string& path, const std::function<void(FILE*, bool&)>& read)
{
    FILE* f = openForReadNoCase(path, "rb");
    if (!f) return false;
    bool ok = true;
    try {
        read(f, ok);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    std::fclose(f);
    return ok;
}
