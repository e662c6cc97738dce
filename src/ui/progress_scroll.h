// The "Loading" / "Saving" picture drawn and shown at once before a long load
// or save, while the main loop is blocked.
#pragma once

namespace cp {
class cpContext;
}

void showProgressScroll(cp::cpContext& context, bool loading);
