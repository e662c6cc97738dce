// Reading the tab-separated tables of data-src/ that the base-data tools
// turn into the program's data files.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace basedata {

struct cRow
{
    std::string file;
    int line = 0;
    std::vector<std::string> cells;
};

[[noreturn]] inline void fail(const cRow& row, const std::string& message)
{
    std::cerr << row.file << ":" << row.line << ": " << message << "\n";
    std::exit(1);
}

// The rows of a table: every line that is neither empty nor a comment, split
// at tabs, each with the number of columns given.
inline std::vector<cRow> readTable(const std::string& path, std::size_t columns)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        std::cerr << path << ": cannot be read\n";
        std::exit(1);
    }
    std::vector<cRow> rows;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
    {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        cRow row;
        row.file = path;
        row.line = line;
        std::stringstream cells(text);
        for (std::string cell; std::getline(cells, cell, '\t');)
            row.cells.push_back(cell);
        if (row.cells.size() != columns)
            fail(row, "expected " + std::to_string(columns) + " columns, found " + std::to_string(row.cells.size()));
        rows.push_back(row);
    }
    return rows;
}

inline std::string text(const cRow& row, std::size_t column)
{
    return row.cells[column] == "-" ? std::string() : row.cells[column];
}

inline int number(const cRow& row, std::size_t column)
{
    const std::string& cell = row.cells[column];
    if (cell == "-")
        return 0;
    std::size_t used = 0;
    try
    {
        const int value = std::stoi(cell, &used);
        if (used == cell.size())
            return value;
    }
    catch (const std::exception&)
    {
    }
    fail(row, "column " + std::to_string(column + 1) + ": \"" + cell + "\" is not a whole number");
}

// A number of zero or more with or without decimals; what names what the
// column holds in the message of a bad cell.
inline float decimal(const cRow& row, std::size_t column, const char* what = "number")
{
    const std::string& cell = row.cells[column];
    std::size_t used = 0;
    try
    {
        const float value = std::stof(cell, &used);
        if (used == cell.size() && value >= 0)
            return value;
    }
    catch (const std::exception&)
    {
    }
    fail(row, "column " + std::to_string(column + 1) + ": \"" + cell + "\" is not a " + what);
}

inline float weightOf(const cRow& row, std::size_t column) { return decimal(row, column, "weight"); }

}  // namespace basedata
