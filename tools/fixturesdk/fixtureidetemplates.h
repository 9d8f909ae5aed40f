#pragma once

// The IDE and build-file templates of a fixture SDK: small but real files of each kind, each
// carrying every placeholder its generator fills, so that generated files can be compared with
// expected ones and handed to make, cmake or an XML or JSON parser.

#include "project/core/enums.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Pr {
struct Sdk;
}

namespace FixtureSdk {

// The template files of one API, relative to its IDE template folder; empty for CvScript.
QStringList ideTemplateFiles(Pr::AppApi api);
// The text of one of them.
QByteArray ideTemplateFile(Pr::AppApi api, const QString& relative);
// Writes them below ideTemplatePath(sdk, api); true when every file was written.
bool writeIdeTemplate(const Pr::Sdk& sdk, Pr::AppApi api);

// The Qt main sources, relative to mainSourcePath(sdk, Cpp_QMake): the entry point, which the
// CMake list never names, and one window header.
QStringList qtMainSourceFiles();
bool writeQtMainSources(const Pr::Sdk& sdk);

} // namespace FixtureSdk
