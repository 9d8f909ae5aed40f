#pragma once

namespace QtExtras {

// QML names of this library: the item-model helpers of com.corvane.qtextras and the search proxy.
void registerQmlTypes();

} // namespace QtExtras
