/*
 * Hands the catalogue work on demos to catalogue_ and works out the API and precision that a
 * project copied from a demo starts with. An answer reaches the records through
 * onDemosResponseReceived(), so forEachDemoImage() sees only what has been taken by then.
 */
#include "DemoPresenter.h"

#include "PkDemoModel.h"
#include "app/models/installedform.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "utils/utils.h"

namespace App {

namespace Private {

// One pass over the files sets the flags, then the order of the tests decides, not the order of
// the files. A CMakeLists.txt next to a Makefile gives Cpp_CMake; a .vcxproj and a Makefile give
// Cpp_GnuMake anywhere but on Windows. An empty list ends at CvScript.
Pr::AppApi demoApi(const QStringList& files, Utils::OsType os)
{
    bool csproj = false;
    bool vcxproj = false;
    bool cmake = false;
    bool makefile = false;
    for (const QString& file : files) {
        csproj = csproj || Fs::hasExtension(file, u"csproj");
        vcxproj = vcxproj || Fs::hasExtension(file, u"vcxproj");
        const QString name = Fs::fileName(file);
        // The whole name is compared with its case, so "makefile" does not count.
        cmake = cmake || name == QLatin1String("CMakeLists.txt");
        makefile = makefile || name == QLatin1String("Makefile");
    }
    if (csproj)
        return Pr::AppApi::Cs_Dnc;
    if (os == Utils::Win && vcxproj)
        return Pr::AppApi::Cpp_Vs2015;
    if (cmake)
        return Pr::AppApi::Cpp_CMake;
    if (makefile)
        return Pr::AppApi::Cpp_GnuMake;
    return Pr::AppApi::CvScript;
}

void CatalogueParts<Pk::DemoKind>::addCard(Model& model, const Pk::Demo& demo, bool installed)
{
    model.addDemo(demo, installed);
}

} // namespace Private

DemoPresenter::FetchFuture DemoPresenter::fetchDemos()
{
    return catalogue_.fetch();
}

void DemoPresenter::forEachDemoImage(const QString& sdk_version,
                                     const std::function<void(QUrl)>& function)
{
    // qAsConst keeps the loop from detaching the vector. The callback must not change the records
    // while the loop runs.
    for (const Pk::Demo& demo : qAsConst(catalogue_.records())) {
        if (matchesSdkVersion(QString::fromLatin1(demo.version), sdk_version))
            function(demo.cardImage);
    }
}

void DemoPresenter::onDemosResponseReceived(Pk::Result<QVector<Pk::Demo>> re)
{
    catalogue_.take(re);
}

void DemoPresenter::removeAllDemosForVersion(const QString& sdk_version)
{
    catalogue_.uninstallForSdkVersion(sdk_version);
}

int DemoPresenter::getDemoApi(const Pr::Demo& demo) const
{
    return int(Private::demoApi(Fs::filesRecursive(demo.path), Utils::Host::osType()));
}

int DemoPresenter::getDemoPrecision(const Pr::Demo& demo) const
{
    // A demo made for both precisions starts as double.
    return int(demo.precision == Pr::Precision::Both ? Pr::Precision::Double : demo.precision);
}

QString DemoPresenter::installErrorTitle() const
{
    return tr("Demo install error");
}

} // namespace App
