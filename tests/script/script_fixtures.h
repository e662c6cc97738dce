// Shared helpers of the script tests: a temporary folder, whole-file bytes,
// and lines built by hand.
#pragma once

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include <boost/filesystem.hpp>

#include "script/command_catalogue.h"
#include "script/script.h"

namespace scripttest {

// A fresh folder under the temporary directory, removed with its contents.
struct TempFolder {
    TempFolder()
        : path((boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("script-test-%%%%-%%%%"))
                   .string())
    {
        boost::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        boost::system::error_code ec;
        boost::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An entry of a text kind holding text, or of a value kind holding value.
inline namespace_ScriptEditor::cScriptEntry textEntry(int32_t kind, const std::string& text)
{
    namespace_ScriptEditor::cScriptEntry e;
    e.setType(kind);
    e.setText(text);
    return e;
}

inline namespace_ScriptEditor::cScriptEntry valueEntry(int32_t kind, int32_t value)
{
    namespace_ScriptEditor::cScriptEntry e;
    e.setType(kind);
    e.setLength(value);
    return e;
}

inline namespace_ScriptEditor::cScriptLine makeLine(const std::string& command,
                                                    std::initializer_list<namespace_ScriptEditor::cScriptEntry> entries = {})
{
    namespace_ScriptEditor::cScriptLine line;
    line.setCommand(command);
    line.setEntryCount(static_cast<int32_t>(entries.size()));
    int32_t i = 0;
    for (const auto& e : entries)
        *line.entryAt(i++) = e;
    return line;
}

// A line whose entries are all TEXT.
inline namespace_ScriptEditor::cScriptLine textLine(const std::string& command, std::initializer_list<const char*> texts = {})
{
    namespace_ScriptEditor::cScriptLine line;
    line.setCommand(command);
    line.setEntryCount(static_cast<int32_t>(texts.size()));
    int32_t i = 0;
    for (const char* t : texts)
        *line.entryAt(i++) = textEntry(namespace_ScriptEditor::kEntryText, t);
    return line;
}

inline namespace_ScriptEditor::cScript makeScript(std::initializer_list<namespace_ScriptEditor::cScriptLine> lines)
{
    namespace_ScriptEditor::cScript script;
    for (const auto& l : lines)
        script.appendLine(l);
    return script;
}

// A command definition with entries of the given kinds (no ranges or options).
inline namespace_ScriptEditor::cCommandDefinition command(const std::string& name, const std::string& templateText,
                                                          std::initializer_list<int32_t> kinds = {})
{
    namespace_ScriptEditor::cCommandDefinition def;
    def.setName(name);
    def.setTemplate(templateText);
    std::vector<namespace_ScriptEditor::cEntryDefinition> entries;
    for (int32_t kind : kinds) {
        namespace_ScriptEditor::cEntryDefinition e;
        e.setKind(kind);
        entries.push_back(e);
    }
    def.setEntryDefinitions(entries);
    return def;
}

}  // namespace scripttest
