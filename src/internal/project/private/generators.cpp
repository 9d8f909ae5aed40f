/*
 * Gives the generators and their text helpers empty bodies: no template is touched, the helpers
 * return empty values, and no file counts as a header. The parameters are unnamed because nothing
 * reads them, so even a null file system does no harm. The signatures match the working
 * definitions in the generators folder, so one program can define just one of the two sets.
 */
#include "project/private/generators.h"

#include "project/core/types.h"

namespace Pr::Private {

void generateVcxproj(const QString&, const Config&, const Sdk&) { }

QByteArray itemGroup(const QString&, const QStringList&)
{
    return {};
}

bool isHeaderFile(QStringView)
{
    return false;
}

void generateMakefile(const QString&, const Config&, const Sdk&) { }
void generateQmakeProject(const QString&, const Config&, const Sdk&) { }
void generateCMakeLists(const QString&, const Config&, const Sdk&, Fs::IFileSystem*) { }
void generateQtCMakeLists(const QString&, const Config&, const Sdk&, Fs::IFileSystem*) { }

QByteArray qmakeAssignment(const QDir&, const QString&, const QStringList&)
{
    return {};
}

QString escapedProjectName(const Config&)
{
    return {};
}

void generateCsproj(const QString&, const Config&, const Sdk&) { }
void generateDotNetProject(const QString&, const Config&, const Sdk&) { }
void dotNetMigrationReplacements(const Config&, const Sdk&, const Project&, Replacements&) { }

} // namespace Pr::Private
