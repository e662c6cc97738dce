#pragma once
// Constant tables behind the rules database's feat catalogue: the help page
// of each feat, class feature and special ability, and the list of full feat
// names that an effect can grant. The rules database copies them into its own
// members when it is filled; nothing else should need these directly.
#include <cstddef>
#include <cstdint>

// One row of the help-topic table: a display name and the number of the help
// page that explains it (never 0).
struct cFeatHelpTopicRow
{
    const char* name;
    std::int32_t topic;
};

struct cFeatHelpTopicTable
{
    const cFeatHelpTopicRow* rows;
    std::size_t count;
};

struct cFeatNameTable
{
    const char* const* names;
    std::size_t count;
};

// The 790 help-topic rows, in fill order.
cFeatHelpTopicTable featHelpTopicTable();

// The 711 full feat names ("[All] Point Blank Shot" ...), in fill order.
cFeatNameTable featNameTable();
