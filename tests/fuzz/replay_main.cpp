// The main of the replay tests: feeds the empty input and every file of the
// folders (or files) named on the command line to the harness, in name order.
// A missing folder holds nothing. A harness's failed check ends the process.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        const fs::path where(argv[i]);
        if (fs::is_regular_file(where, ec)) {
            inputs.push_back(where);
            continue;
        }
        if (!fs::is_directory(where, ec))
            continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(where, ec))
            if (e.is_regular_file(ec) && e.path().filename().string()[0] != '.')
                inputs.push_back(e.path());
    }
    std::sort(inputs.begin(), inputs.end());

    static const uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(&nothing, 0);
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("%s (%zu bytes)\n", p.string().c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size() + 1);
    return 0;
}
