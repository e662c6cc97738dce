#pragma once
// The map editor's tools, in the order of its tool menus.

constexpr int kMapEditorToolCount = 141;
extern const char* const mapEditorToolNames[kMapEditorToolCount];
