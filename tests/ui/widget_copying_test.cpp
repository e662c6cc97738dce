// Widgets are linked to their owner, their context and their children by
// pointer; a copy would share or leave dangling those links. Copying is
// deleted at the root, so no widget kind can be copied or assigned. These
// checks fail the build if a widget becomes copyable again.
#include <type_traits>

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/drop_down_box.h"
#include "ui/labelled_window.h"
#include "ui/list_box.h"
#include "ui/object.h"
#include "ui/text_box.h"

namespace {

template <typename Widget>
constexpr bool isCopyable = std::is_copy_constructible_v<Widget> || std::is_copy_assignable_v<Widget>;

static_assert(!isCopyable<cp::cpObject>, "widgets are not copyable");
static_assert(!isCopyable<cp::cpButton>, "widgets are not copyable");
static_assert(!isCopyable<cp::cpCheckBox>, "widgets are not copyable");
static_assert(!isCopyable<cp::cpDropDownBox>, "widgets are not copyable");
static_assert(!isCopyable<cp::cpLabelledWindow>, "widgets are not copyable");
static_assert(!isCopyable<cp::cpListBox>, "widgets are not copyable");
static_assert(!isCopyable<cp::cpTextBox>, "widgets are not copyable");

}  // namespace
