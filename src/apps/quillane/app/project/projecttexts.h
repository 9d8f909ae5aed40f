#pragma once

// The messages of the project dialogs and of a failed project or editor start.

#include "project/core/enums.h"
#include "project/startapplication.h"

#include <QString>

namespace App {

// The line under the name field; empty for codes the name check does not give.
QString projectNameErrorText(Pr::Error code, const QString& name);
// The line under the location field; empty for codes the location check does not give.
QString projectLocationErrorText(Pr::Error code);
// Rich text: why the start failed and what to do. `payload` may be null; paths are shown below
// `projectFolder` when they lie inside it.
QString cannotRunExplanation(const Pr::RunErrorPayload* payload, const QString& projectFolder,
                             bool editor);

// Where the run-options link of the explanation points.
QString runOptionsDocumentationUrl();

} // namespace App
