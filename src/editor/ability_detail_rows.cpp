#include "editor/ability_detail_rows.h"

#include "rules/ability_parameter_table.h"
#include "ui/list_box.h"

void specialAbilityListRow(const std::string& name, const std::vector<std::int8_t>& dataBytes,
                           cp::cpListBox& listBox)
{
    cp::cListBoxDataCellHandle work;
    for (const cSpecialAbilityRow& row : specialAbilityRows(name, dataBytes)) {
        cp::cListBoxDataCellHandle label = cp::cpListBox::setTextCell(work, row.label);
        cp::cListBoxDataCellHandle value = cp::cpListBox::setNumberCell(work, row.value);
        cp::listBoxAddRow(listBox, label, value);
    }
}
