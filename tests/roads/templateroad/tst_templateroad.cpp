// Runs the whole program against the developer-service stand-in with a default SDK that knows
// project templates, and creates a project from a template as a user does, through the views by
// object name: CREATE NEW on My Projects leads to Templates, a template card's create dialog
// makes the project (its template downloaded on the way), and the project's card shows on My
// Projects. Exit code 0 when every step was seen.
#include "fixturesdk.h"
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QStandardPaths>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using namespace TestSupport::Road;

// Drives one straight path on which each step hands on to the next: addTemplateSdk() writes an SDK
// below homeDir and imports it, road() then works through the views, and runScript() puts both
// between the sign-in and the exit. A step the rest depends on returns false and ends the road,
// while the closing checks on the project file and the message popup call fail() and let it run
// on. homeDir is filled by the lambda in main() and read when the SDK folder is chosen. The exit
// code is taken from Road::exitCode() however the road ended.
constexpr int longWaitMs = 120000;
// Goes into the object names of the card and its button, as in
// TemplateCard.empty_cpp.CreateProjectButton. The project file check in road() spells the same
// name out in a literal, so the two have to change together.
const QString templateName = QStringLiteral("empty_cpp");
const QString dialog = QStringLiteral("TemplateCreateProjectDialog");

QString homeDir;

// Null for an item that exists but is hidden, which lets road() use it for "is there" and "is
// gone" alike.
QQuickItem* shown(const QString& name)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly);
}

// An SDK on disk whose internal version knows templates, added as the user's first SDK.
bool addTemplateSdk()
{
    FixtureSdk::Options options;
    // The version comes back in the folder name below and, right behind the template's name, in
    // the project file check of road().
    options.version = QStringLiteral("2.21.0");
    options.internalVersion = 58;
    options.edition = Pr::Edition::Brenna;
    options.products = QStringList { QStringLiteral("brenna") };
    options.engineLibraries = true;
    options.templates = { Pr::AppTemplate::Empty };
    options.ideFolders = { Pr::AppApi::Cpp_CMake };
    options.ideTemplateFiles = true;
    // Whatever else a creation copies is there too: its steps all succeed.
    options.lib = true;
    options.copiedContent = true;
    const QString folder = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-2.21.0"));
    const std::optional<Pr::Sdk> built = FixtureSdk::build(folder, options);
    QObject* sdks = TestSupport::sdkPresenter();
    if (!built || !sdks) {
        fail(QStringLiteral("the SDK could not be written"));
        return false;
    }
    // Whether the import worked is judged by its outcome: the wait below asks the presenter for
    // the default SDK until it answers with this version.
    QMetaObject::invokeMethod(sdks, "import", Q_ARG(QString, folder));
    return expect(QStringLiteral("the SDK did not become the default"), [sdks, &built] {
        QByteArray id;
        QMetaObject::invokeMethod(sdks, "getDefaultSdkVersion", Q_RETURN_ARG(QByteArray, id));
        return id == built->version.toUtf8();
    });
}

// Scrolls the Templates page until the template's card shows; null when it never does.
QQuickItem* templateCard()
{
    QQuickItem* list = shown(QStringLiteral("TemplateView.Categories"));
    const QString card = QStringLiteral("TemplateCard.") + templateName;
    // At most 40 steps of 200, so 8000 in all. The search starts from where the list stands, so a
    // repeated call goes on downwards from there. Without a list the loop does not run and the
    // result is null.
    for (int step = 0; list && step < 40; ++step) {
        if (QQuickItem* found = TestSupport::findNamedItem(list, card, ItemVisibility::VisibleOnly))
            return found;
        // Tested after the lookup, so the last screenful is searched too before the loop gives up.
        if (list->property("atYEnd").toBool())
            break;
        list->setProperty("contentY", list->property("contentY").toReal() + 200);
        // The predicate is never true, which makes this a pure pause between the scroll and the
        // next lookup.
        TestSupport::waitUntil([] { return false; }, 50);
    }
    return nullptr;
}

bool road()
{
    if (!addTemplateSdk() || !TestSupport::Road::menuEntry(QStringLiteral("Projects"))
        || !TestSupport::waitForView(QStringLiteral("ProjectView"),
                                     { QStringLiteral("ProjectView.CreateButton") }))
        return false;
    if (!click(shown(QStringLiteral("ProjectView.CreateButton")), QStringLiteral("CREATE NEW")))
        return false;
    // Both halves count: the Templates page has to come, and CreateProjectDialog must not be open,
    // since CREATE NEW leads to a page here and not to that dialog.
    if (!TestSupport::waitForView(QStringLiteral("TemplateView"),
                                  { QStringLiteral("TemplateView.Categories") })
        || TestSupport::namedView(QStringLiteral("CreateProjectDialog"))) {
        fail(QStringLiteral("CREATE NEW did not lead to Templates"));
        return false;
    }
    QQuickItem* card = nullptr;
    // The predicate stores the card it finds, because the create button is then looked up inside
    // this card only.
    if (!expect(QStringLiteral("Templates shows no card of %1").arg(templateName),
                [&] { return (card = templateCard()) != nullptr; }))
        return false;
    picture(QStringLiteral("templateroad-templates"));
    const QString create = QStringLiteral("TemplateCard.%1.CreateProjectButton").arg(templateName);
    if (!click(TestSupport::findNamedItem(card, create, ItemVisibility::VisibleOnly),
               QStringLiteral("the card's create button"))
        || !TestSupport::waitForView(
            dialog,
            { QStringLiteral("TemplateCreateProjectDialog.NameField"),
              QStringLiteral("TemplateCreateProjectDialog.CreateButton") })) {
        fail(QStringLiteral("the template's create dialog did not open"));
        return false;
    }
    QQuickItem* accept = nullptr;
    if (!expect(QStringLiteral("CREATE NEW PROJECT is not enabled"), [&] {
            accept = TestSupport::viewItem(dialog, "TemplateCreateProjectDialog.CreateButton");
            return accept && accept->isEnabled();
        }))
        return false;
    // Nothing is typed: the name is the one the dialog proposes. It has to be read before the
    // click, because the dialog is gone afterwards and the project's card and file are found by
    // this name.
    const QString name
        = textOf(TestSupport::viewItem(dialog, "TemplateCreateProjectDialog.NameField"));
    picture(QStringLiteral("templateroad-create-dialog"));
    if (name.isEmpty() || !click(accept, QStringLiteral("CREATE NEW PROJECT"))
        || !TestSupport::waitForViewGone(dialog)) {
        fail(QStringLiteral("the create dialog did not create \"%1\"").arg(name));
        return false;
    }
    if (!TestSupport::Road::menuEntry(QStringLiteral("Projects")))
        return false;
    const QString projectCard = QStringLiteral("ProjectView.%1.Card").arg(name);
    // The card alone is not enough: the project counts as made once its TaskCard no longer shows.
    if (!expect(
            QStringLiteral("the project made from the template got no card"),
            [&] {
                return shown(projectCard)
                    && !shown(QStringLiteral("ProjectView.%1.TaskCard").arg(name));
            },
            longWaitMs))
        return false;
    picture(QStringLiteral("templateroad-project"));
    // The project is the template's: its file names the template's version.
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                   .filePath(QStringLiteral("Corvane Projects/%1/%1.project").arg(name)));
    // One arg() call fills both %1, so a project named Tour is read from Tour/Tour.project. The
    // text looked for is the template's name followed directly by the SDK version, and a file that
    // does not open gives the same message.
    if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains("template_empty_cpp2.21.0"))
        fail(QStringLiteral("the project file %1 does not name the template").arg(file.fileName()));
    if (TestSupport::namedView(QStringLiteral("MessagePopup")))
        fail(QStringLiteral("the creation reported: %1")
                 .arg(textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"), "Message"))));
    return true;
}

// The exit call stands outside the condition, so the program also ends when the sign-in or a step
// failed.
void runScript()
{
    if (TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"),
                                         longWaitMs))
        road();
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("templateroad"), runScript,
        [](TestSupport::DevService&, const QString& home) { homeDir = home; });
}
