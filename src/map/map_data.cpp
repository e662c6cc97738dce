#include "map/map_data.h"

void cMapData::resize(int32_t columns, int32_t rows)
{
    width = columns > 0 ? columns : 0;
    height = rows > 0 ? rows : 0;
}
