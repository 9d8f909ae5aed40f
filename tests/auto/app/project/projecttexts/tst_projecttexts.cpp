/*
 * Checks the user-facing texts for project name errors, location errors and failed launches
 * against exact wording. Each data function fills a table of inputs and expected strings, and the
 * test function of the same name runs once per row. Launch rows carry an error payload through a
 * shared base pointer, plus a flag that says whether the editor was being started. The resulting
 * rich text is cut into paragraphs and compared as a list, so wording, order and paragraph count
 * are all pinned. The last test checks only the form of the documentation address.
 */
#include "app/project/projecttexts.h"

#include <QtTest>

#include <memory>

namespace {

const QString folder = QStringLiteral("/home/user/projects/Game");
// The angle brackets are deliberate: they show whether a path is escaped before it goes into rich
// text.
const QString inside = QStringLiteral("/home/user/projects/Game/bin/app<1>");
const QString outside = QStringLiteral("/opt/tools/app");

// Takes the address from the tested library, so the expected rows stay valid when the address
// changes; only the markup and the link caption are fixed here.
QString link()
{
    return QStringLiteral("<a href=\"%1\">Read more in the documentation</a>")
        .arg(App::runOptionsDocumentationUrl());
}

// Returns the base pointer type because the table column holds exactly that type.
std::shared_ptr<Pr::RunErrorPayload> applicationNotFound(const QString& path)
{
    auto payload = std::make_shared<Pr::ApplicationNotFoundPayload>();
    payload->path = path;
    return payload;
}

// The paths stay the same for both values of debug, so only the flag can switch the wording
// between Debug and Release. That is why the Release rows also expect bin/main_x64d. No expected
// text mentions otherPath.
std::shared_ptr<Pr::RunErrorPayload> mismatch(bool debug)
{
    auto payload = std::make_shared<Pr::ConfigurationMismatchPayload>();
    payload->path = folder + QStringLiteral("/bin/main_x64d");
    payload->otherPath = folder + QStringLiteral("/bin/main_x64");
    payload->debug = debug;
    return payload;
}

std::shared_ptr<Pr::RunErrorPayload> launchFailed(const QString& error)
{
    auto payload = std::make_shared<Pr::LaunchFailedPayload>();
    payload->path = outside;
    payload->error = error;
    return payload;
}

} // namespace

// Qt Test stores column values by meta type. The declaration must stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::shared_ptr<Pr::RunErrorPayload>)

class tst_ProjectTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests among the private slots and pairs them by name: the slot ending in
    // _data runs first and supplies the rows. Renaming one of a pair breaks the link.
    void nameErrors_data();
    void nameErrors();
    void locationErrors_data();
    void locationErrors();
    void nameFormErrors_data();
    void nameFormErrors();
    void explanation_data();
    void explanation();
    void documentationAddress();
};

void tst_ProjectTexts::nameErrors_data()
{
    QTest::addColumn<Pr::Error>("code");
    QTest::addColumn<QString>("expected");
    // Values must be streamed in the order of the columns. A plain literal is stored as a QString,
    // which is why the text column has that type.
    QTest::newRow("empty") << Pr::Error::Empty << "Please provide a project name";
    QTest::newRow("reserved") << Pr::Error::ReservedName << "Project name \"COM1\" is reserved.";
    // The test passes COM1 as the name, which is short, starts with a letter and doesn't end with
    // a space, so the general line is expected here.
    QTest::newRow("characters")
        << Pr::Error::InvalidCharacters
        << "Project name is allowed to contain only spaces, letters, numbers and the "
           "underscore-symbols. The name can't start with a digit!";
    // A code with no text of its own for names gives an empty string.
    QTest::newRow("other") << Pr::Error::NotFound << "";
}

void tst_ProjectTexts::nameErrors()
{
    QFETCH(Pr::Error, code);
    QFETCH(QString, expected);
    QCOMPARE(App::projectNameErrorText(code, QStringLiteral("COM1")), expected);
}

// The message says what is wrong with the name's form where the general line does not.
void tst_ProjectTexts::nameFormErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QString characters
        = QStringLiteral("Project name is allowed to contain only spaces, letters, numbers and the "
                         "underscore-symbols. The name can't start with a digit!");
    // One character over the limit of 64, the shortest name that must get this message.
    QTest::newRow("too long") << QString(65, QLatin1Char('a'))
                              << "Project name is too long: it can have at most 64 characters.";
    QTest::newRow("hyphen first") << "-Game"
                                  << "Project name can't start with a hyphen or a space.";
    QTest::newRow("blank first") << " Game"
                                 << "Project name can't start with a hyphen or a space.";
    QTest::newRow("blank last") << "Game "
                                << "Project name can't end with a space.";
    // A line break inside the name and a leading digit have no message of their own, so both fall
    // back to the general line.
    QTest::newRow("line break") << "Ga\nme" << characters;
    QTest::newRow("digit first") << "1Game" << characters;
}

void tst_ProjectTexts::nameFormErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The code is fixed, so the name alone decides which message comes back.
    QCOMPARE(App::projectNameErrorText(Pr::Error::InvalidCharacters, name), expected);
}

void tst_ProjectTexts::locationErrors_data()
{
    QTest::addColumn<Pr::Error>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << Pr::Error::Empty << "Please provide project location path";
    QTest::newRow("invalid") << Pr::Error::InvalidCharacters << "Project location path is invalid";
    // The same code gives a text for names, but must give none for locations.
    QTest::newRow("reserved is no location error") << Pr::Error::ReservedName << "";
}

void tst_ProjectTexts::locationErrors()
{
    QFETCH(Pr::Error, code);
    QFETCH(QString, expected);
    QCOMPARE(App::projectLocationErrorText(code), expected);
}

void tst_ProjectTexts::explanation_data()
{
    QTest::addColumn<std::shared_ptr<Pr::RunErrorPayload>>("payload");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QStringList>("lines");

    const QString editorNotBuilt
        = QStringLiteral("The editor comes with the SDK and is not built from your project.");
    // The folder prefix and its slash are dropped, leaving bin/app<1>, which is then escaped to
    // bin/app&lt;1&gt;.
    QTest::newRow("application inside the folder, escaped")
        << applicationNotFound(inside) << false
        << QStringList { "Application not found: <b>bin/app&lt;1&gt;</b>",
                         "Build the project and try again.",
                         "If you want to change the application that is launched, use the "
                         "<b>Customize Run Options</b> dialog.<br>"
                             + link() };
    // This path doesn't start with the project folder, so it is shown in full.
    QTest::newRow("application outside the folder")
        << applicationNotFound(outside) << false
        << QStringList { "Application not found: <b>/opt/tools/app</b>",
                         "Build the project and try again.",
                         "If you want to change the application that is launched, use the "
                         "<b>Customize Run Options</b> dialog.<br>"
                             + link() };
    {
        auto payload = std::make_shared<Pr::EditorNotFoundPayload>();
        payload->path = folder + QStringLiteral("/bin/editor");
        QTest::newRow("editor missing")
            << std::shared_ptr<Pr::RunErrorPayload>(payload) << true
            << QStringList { "The editor is missing: <b>bin/editor</b>", editorNotBuilt,
                             "Run <b>Configure</b> for the project to copy it again." };
    }
    // The next four rows cover each pairing of the debug flag with the editor flag. The editor
    // flag picks both the noun and the advice: run Configure for the editor, build the project for
    // an application.
    QTest::newRow("debug editor")
        << mismatch(true) << true
        << QStringList { "The Debug editor is missing: <b>bin/main_x64d</b>", editorNotBuilt,
                         "Run <b>Configure</b> for the project to copy it again. To open the "
                         "Release editor instead, turn off the <b>Debug</b> option in the "
                         "<b>Customize Corvane Editor Options</b> dialog." };
    QTest::newRow("release editor")
        << mismatch(false) << true
        << QStringList { "The Release editor is missing: <b>bin/main_x64d</b>", editorNotBuilt,
                         "Run <b>Configure</b> for the project to copy it again. To start the "
                         "Debug editor instead, turn on the <b>Debug</b> option in the "
                         "<b>Customize Corvane Editor Options</b> dialog." };
    QTest::newRow("debug build")
        << mismatch(true) << false
        << QStringList { "The Debug build is missing: <b>bin/main_x64d</b>",
                         "Build the project in Debug, or turn off the <b>Debug</b> option in the "
                         "<b>Customize Run Options</b> dialog to run the Release build." };
    QTest::newRow("release build")
        << mismatch(false) << false
        << QStringList { "The Release build is missing: <b>bin/main_x64d</b>",
                         "Build the project in Release, or turn on the <b>Debug</b> option in "
                         "the <b>Customize Run Options</b> dialog to run the Debug build." };
    {
        auto payload = std::make_shared<Pr::CustomApplicationNotFoundPayload>();
        // The bare name isn't expected in the text; the message shows the path relative to the
        // folder.
        payload->application = QStringLiteral("tool");
        payload->path = folder + QStringLiteral("/bin/tool");
        QTest::newRow("custom application")
            << std::shared_ptr<Pr::RunErrorPayload>(payload) << false
            << QStringList { "The application set in the run options was not found: "
                             "<b>bin/tool</b>",
                             "Check the name in the <b>Binary</b> field, or set "
                             "<b>Application</b> back to <b>Default</b>.",
                             "Both options are in the <b>Customize Run Options</b> dialog.<br>"
                                 + link() };
    }
    QTest::newRow("dotnet")
        << std::shared_ptr<Pr::RunErrorPayload>(std::make_shared<Pr::DotnetNotFoundPayload>())
        << false
        << QStringList { "The <b>dotnet</b> command was not found.",
                         "C# projects are started through .NET. Install it, check that "
                         "<b>dotnet</b> is in PATH, and try again." };
    const QString accessRights = QStringLiteral(
        "Check the access rights for the file, and make sure it is not locked by another program "
        "or blocked by antivirus software.");
    // With no system text the middle paragraph is left out entirely, giving two entries instead of
    // three.
    QTest::newRow("launch failed without system text")
        << launchFailed(QString()) << false
        << QStringList { "The file is in place, but it did not start: <b>/opt/tools/app</b>",
                         accessRights };
    // Each special character is escaped once: the ampersand becomes &amp;, while the one in &lt;
    // is not escaped again.
    QTest::newRow("launch failed, system text escaped")
        << launchFailed(QStringLiteral("Permission <denied> & more")) << true
        << QStringList { "The file is in place, but it did not start: <b>/opt/tools/app</b>",
                         "The system reports: <i>Permission &lt;denied&gt; &amp; more</i>",
                         accessRights };
    QTest::newRow("unknown") << std::shared_ptr<Pr::RunErrorPayload>(
        std::make_shared<Pr::UnknownErrorPayload>())
                             << true << QStringList { "The application could not be started." };
    // An empty pointer reaches the function as null and must give the same fallback as the unknown
    // error.
    QTest::newRow("no payload") << std::shared_ptr<Pr::RunErrorPayload>() << false
                                << QStringList { "The application could not be started." };
}

void tst_ProjectTexts::explanation()
{
    QFETCH(std::shared_ptr<Pr::RunErrorPayload>, payload);
    QFETCH(bool, editor);
    QFETCH(QStringList, lines);
    // The function gets a raw pointer; the fetched shared pointer keeps the payload alive during
    // the call.
    const QString text = App::cannotRunExplanation(payload.get(), folder, editor);
    // Only a double break separates paragraphs. The single break before the link stays inside its
    // entry, as the expected rows show.
    QCOMPARE(text.split(QStringLiteral("<br><br>")), lines);
    QVERIFY(!text.endsWith(QStringLiteral("<br>")));
}

void tst_ProjectTexts::documentationAddress()
{
    // A placeholder under a reserved example domain until the build sets the real page.
    const QUrl url(App::runOptionsDocumentationUrl());
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    // The address must lead to a section within the page, not just to the page.
    QVERIFY(!url.fragment().isEmpty());
}

// The class is declared in a .cpp file, so its moc output has to be included after the class
// definition.
QTEST_MAIN(tst_ProjectTexts)

#include "tst_projecttexts.moc"
