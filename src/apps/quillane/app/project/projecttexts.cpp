/*
 * Turns error codes and start-failure payloads into translated messages for the user. The name and
 * location functions map a code to one line, while cannotRunExplanation gathers paragraphs of rich
 * text from the payload's type and fields. The small helpers before them supply the parts these
 * paragraphs share: an escaped path, the documentation link and the note on the editor. Nothing is
 * stored, so each result depends on the arguments and the current translation.
 */
#include "projecttexts.h"

#include "fs/paths.h"
#include "project/rules.h"

#include <QCoreApplication>
#include <QStringList>

#ifndef QUILLANE_RUN_OPTIONS_DOC_URL
// A build may define its own address. It has to be a string literal, since QStringLiteral takes it
// at compile time.
#define QUILLANE_RUN_OPTIONS_DOC_URL                                                               \
    "https://developer.example.com/docs/projects/cpp/#custom-run-options"
#endif

namespace App {

namespace {

QString shownPath(const QString& path, const QString& folder)
{
    // The path is shortened first and escaped last, so relativePath works on the real characters
    // and the result can go straight into rich text. Without the escaping, an ampersand or angle
    // bracket in a folder name would be read as markup.
    return Fs::relativePath(path, folder).toHtmlEscaped();
}

QString documentationLink()
{
    // Both values go in through one arg call, so a percent sequence in the address is not taken
    // for the placeholder of the link text.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(runOptionsDocumentationUrl().toHtmlEscaped(),
             QCoreApplication::translate("App", "Read more in the documentation"));
}

QString editorNotBuilt()
{
    return QCoreApplication::translate(
        "App", "The editor comes with the SDK and is not built from your project.");
}

} // namespace

QString runOptionsDocumentationUrl()
{
    return QStringLiteral(QUILLANE_RUN_OPTIONS_DOC_URL);
}

QString projectNameErrorText(Pr::Error code, const QString& name)
{
    // Codes without a case give an empty string, which leaves the line blank.
    switch (code) {
    case Pr::Error::Empty:
        return QCoreApplication::translate("App", "Please provide a project name");
    case Pr::Error::ReservedName:
        return QCoreApplication::translate("App", "Project name \"%1\" is reserved.").arg(name);
    // The code alone doesn't say which rule of form was broken, so the name is examined again
    // here. The caller must pass the same name that produced the code, or the message may describe
    // another fault.
    case Pr::Error::InvalidCharacters:
        // The form's faults the general line does not tell.
        switch (Pr::projectNameFault(name)) {
        case Pr::ProjectNameFault::TooLong:
            // The limit comes from the rule's own constant, so the text follows when it changes.
            return QCoreApplication::translate(
                       "App", "Project name is too long: it can have at most %1 characters.")
                .arg(Pr::MaxProjectNameLength);
        case Pr::ProjectNameFault::BadStart:
            return QCoreApplication::translate(
                "App", "Project name can't start with a hyphen or a space.");
        case Pr::ProjectNameFault::BadEnd:
            return QCoreApplication::translate("App", "Project name can't end with a space.");
        default:
            return QCoreApplication::translate(
                "App",
                "Project name is allowed to contain only spaces, letters, numbers and the "
                "underscore-symbols. The name can't start with a digit!");
        }
    default:
        return {};
    }
}

QString projectLocationErrorText(Pr::Error code)
{
    switch (code) {
    case Pr::Error::Empty:
        return QCoreApplication::translate("App", "Please provide project location path");
    case Pr::Error::InvalidCharacters:
        return QCoreApplication::translate("App", "Project location path is invalid");
    default:
        return {};
    }
}

QString cannotRunExplanation(const Pr::RunErrorPayload* payload, const QString& projectFolder,
                             bool editor)
{
    // Each entry becomes one paragraph. A line that belongs to the paragraph before it, such as
    // the documentation link, is appended to that entry with a single break instead of being added
    // to the list.
    QStringList lines;
    const auto path = [&projectFolder](const QString& p) { return shownPath(p, projectFolder); };
    // A null payload is treated as UnknownError, so the cases that dereference it are reached only
    // when it exists. Each cast below relies on type() naming the payload's real class; a new type
    // needs its own case with the matching cast.
    switch (payload ? payload->type() : Pr::RunErrorType::UnknownError) {
    case Pr::RunErrorType::ApplicationNotFound: {
        const auto& error = static_cast<const Pr::ApplicationNotFoundPayload&>(*payload);
        // The plus binds tighter than the stream operator, so the link joins the third text. The
        // list gets three entries, and the link sits directly below the last.
        lines << QCoreApplication::translate("App", "Application not found: <b>%1</b>")
                     .arg(path(error.path))
              << QCoreApplication::translate("App", "Build the project and try again.")
              << QCoreApplication::translate(
                     "App",
                     "If you want to change the application that is launched, use the "
                     "<b>Customize Run Options</b> dialog.")
                + QStringLiteral("<br>") + documentationLink();
        break;
    }
    case Pr::RunErrorType::EditorNotFound: {
        const auto& error = static_cast<const Pr::EditorNotFoundPayload&>(*payload);
        // The editor flag plays no part here: the payload type already says that it is the editor
        // that is missing.
        lines << QCoreApplication::translate("App", "The editor is missing: <b>%1</b>")
                     .arg(path(error.path))
              << editorNotBuilt()
              << QCoreApplication::translate(
                     "App", "Run <b>Configure</b> for the project to copy it again.");
        break;
    }
    case Pr::RunErrorType::ConfigurationMismatch: {
        const auto& error = static_cast<const Pr::ConfigurationMismatchPayload&>(*payload);
        // The flag chooses between two remedies for the same payload: a missing editor is copied
        // again by Configure, a missing application has to be built.
        if (editor) {
            // error.debug tells which variant was looked for and not found, so the advice offers
            // the opposite one. With debug true, the text names the Debug editor as missing and
            // suggests turning Debug off to open the Release editor.
            lines << (error.debug ? QCoreApplication::translate(
                          "App", "The Debug editor is missing: <b>%1</b>")
                                  : QCoreApplication::translate(
                                      "App", "The Release editor is missing: <b>%1</b>"))
                         .arg(path(error.path))
                  << editorNotBuilt()
                  << (error.debug
                          ? QCoreApplication::translate(
                              "App",
                              "Run <b>Configure</b> for the project to copy it again. To open "
                              "the Release editor instead, turn off the <b>Debug</b> option in "
                              "the <b>Customize Corvane Editor Options</b> dialog.")
                          : QCoreApplication::translate(
                              "App",
                              "Run <b>Configure</b> for the project to copy it again. To start "
                              "the Debug editor instead, turn on the <b>Debug</b> option in the "
                              "<b>Customize Corvane Editor Options</b> dialog."));
        } else {
            // The brackets around the choice make arg apply to whichever text was picked; without
            // them the path would go into the Release text alone.
            lines << (error.debug ? QCoreApplication::translate(
                          "App", "The Debug build is missing: <b>%1</b>")
                                  : QCoreApplication::translate(
                                      "App", "The Release build is missing: <b>%1</b>"))
                         .arg(path(error.path))
                  << (error.debug ? QCoreApplication::translate(
                          "App",
                          "Build the project in Debug, or turn off the <b>Debug</b> "
                          "option in the <b>Customize Run Options</b> dialog to run "
                          "the Release build.")
                                  : QCoreApplication::translate(
                                      "App",
                                      "Build the project in Release, or turn on the "
                                      "<b>Debug</b> option in the <b>Customize Run Options</b> "
                                      "dialog to run the Debug build."));
        }
        break;
    }
    case Pr::RunErrorType::CustomApplicationNotFound: {
        const auto& error = static_cast<const Pr::CustomApplicationNotFoundPayload&>(*payload);
        lines << QCoreApplication::translate(
                     "App", "The application set in the run options was not found: <b>%1</b>")
                     .arg(path(error.path))
              << QCoreApplication::translate(
                     "App",
                     "Check the name in the <b>Binary</b> field, or set <b>Application</b> "
                     "back to <b>Default</b>.")
              << QCoreApplication::translate(
                     "App", "Both options are in the <b>Customize Run Options</b> dialog.")
                + QStringLiteral("<br>") + documentationLink();
        break;
    }
    case Pr::RunErrorType::DotnetNotFound:
        // No payload fields are read, since the missing part is a command looked up in PATH and
        // not a file with a path to show.
        lines << QCoreApplication::translate("App", "The <b>dotnet</b> command was not found.")
              << QCoreApplication::translate(
                     "App",
                     "C# projects are started through .NET. Install it, check that "
                     "<b>dotnet</b> is in PATH, and try again.");
        break;
    case Pr::RunErrorType::LaunchFailed: {
        const auto& error = static_cast<const Pr::LaunchFailedPayload&>(*payload);
        lines << QCoreApplication::translate(
                     "App", "The file is in place, but it did not start: <b>%1</b>")
                     .arg(path(error.path));
        // The system's reason is optional. With one the message has three paragraphs, without one
        // it has two, so no empty "reports" line appears. The text comes from outside and is
        // escaped for the same reason as the paths.
        if (!error.error.isEmpty()) {
            lines << QCoreApplication::translate("App", "The system reports: <i>%1</i>")
                         .arg(error.error.toHtmlEscaped());
        }
        lines << QCoreApplication::translate(
            "App",
            "Check the access rights for the file, and make sure it is not locked by "
            "another program or blocked by antivirus software.");
        break;
    }
    // Shared with default, so a type without its own case still yields a message.
    case Pr::RunErrorType::UnknownError:
    default:
        lines << QCoreApplication::translate("App", "The application could not be started.");
        break;
    }
    // The separator goes only between entries, so a message of one paragraph, as for an unknown
    // error, carries no trailing breaks.
    return lines.join(QStringLiteral("<br><br>"));
}

} // namespace App
