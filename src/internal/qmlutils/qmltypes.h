#pragma once

namespace QmlUtils {

// The file dialog type and the resources of the control kit and theme modules.
void registerQmlTypes();

} // namespace QmlUtils
