#pragma once

namespace QmlUtils {

// The file dialog and delegate order types and the resources of the control kit and theme modules.
void registerQmlTypes();

} // namespace QmlUtils
