#pragma once

namespace App {

// The project views' types: the dialog models of com.corvane.quillane and the project records of
// com.corvane.project. Once per process; later calls do nothing.
void registerProjectQmlTypes();

} // namespace App
