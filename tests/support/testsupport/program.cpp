#include "testsupport/program.h"

#include "testsupport/home.h"

#include <QFile>

namespace TestSupport {

namespace {

bool writeStandInMirrorList(const QString& path, const QString& mirrorName, int port)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<quillane><api><mirror id=\"local\" name=\"%1\">"
                              "<host>http://127.0.0.1:%2</host></mirror></api></quillane>")
                   .arg(mirrorName)
                   .arg(port)
                   .toUtf8());
    return true;
}

} // namespace

bool StandInProgram::setUp(const QString& mirrorName)
{
    if (!home_.isValid())
        return false;
    setHomeEnvironment(home_.path());
    return service_.start(QProcess::ForwardedErrorChannel)
        && writeStandInMirrorList(mirrorListPath(), mirrorName, service_.port());
}

QString StandInProgram::mirrorListPath() const
{
    return home_.filePath(QStringLiteral("quillane.xml"));
}

} // namespace TestSupport
