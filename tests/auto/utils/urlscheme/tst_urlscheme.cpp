/*
 * Tests how registerUrlScheme makes the program the desktop's handler for its link scheme: it
 * writes a desktop entry into the data folder and a default into mimeapps.list in the config
 * folder. Most tests register into a temporary folder and compare the resulting files byte for
 * byte; one lets the gio tool resolve and open a link for real. The failure tests lock a folder or
 * file first and expect a refusal that leaves the user's lines alone. File permissions do not stop
 * root, so under root the program starts itself again as an unprivileged user, and main() handles
 * that second role.
 */
#include "utils/utils.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

// Lets the optional type travel through a test table, where addColumn and QFETCH need a registered
// metatype.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

const QString desktopFile = QStringLiteral("sdkquillane-ruradidoza.desktop");
// Shared by unwritable(), which passes it, and main(), which recognises it. Both must agree on it
// and on the order of the arguments after it.
const char helperOption[] = "--register-url-scheme";

// A file that is missing or unreadable gives the same empty result as an empty one, so tests that
// must tell them apart ask QFile::exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces any earlier content. A write that takes fewer bytes than given counts as failure.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Gives the first line that starts with Exec=, without its line break, or nothing if there is
// none.
QByteArray execLineOf(const QByteArray& entry)
{
    const QList<QByteArray> lines = entry.split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("Exec="))
            return line;
    }
    return {};
}

// The registration's folders inside one temporary folder.
struct Homes
{
    // Only puts the paths together. No folder is created, so a test decides which ones exist
    // before the registration runs.
    explicit Homes(const QString& root)
        : data(root + QStringLiteral("/data"))
        , config(root + QStringLiteral("/config"))
    {
    }
    QString applications() const { return data + QStringLiteral("/applications"); }
    QString entry() const { return applications() + QLatin1Char('/') + desktopFile; }
    QString mimeApps() const { return config + QStringLiteral("/mimeapps.list"); }

    QString data;
    QString config;
};

// Hands the whole tree to another user, the root folder first and then what lies below it. It
// stops at the first failure and may leave the tree half changed. Giving files away takes root
// rights.
bool chownTree(const QString& root, uid_t uid, gid_t gid)
{
    if (::chown(QFile::encodeName(root).constData(), uid, gid) != 0)
        return false;
    // Hidden and system entries are left out by default, so they are asked for by name. The two
    // dot entries are excluded to keep the walk inside the tree.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // lchown changes a symbolic link itself. Plain chown would follow it and could reach a
        // file outside the tree.
        if (::lchown(QFile::encodeName(it.next()).constData(), uid, gid) != 0)
            return false;
    }
    return true;
}

} // namespace

class tst_UrlScheme : public QObject
{
    Q_OBJECT

private slots:
    void execLine_data();
    void execLine();
    void mimeApps_data();
    void mimeApps();
    void defaultFolders();
    void desktopFollowsRegistration();
    void unwritable_data();
    void unwritable();
};

void tst_UrlScheme::execLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain path") << "/opt/quillane2/SdkQuillane"
                                << QByteArray(R"(Exec="/opt/quillane2/SdkQuillane" -- %u)");
    QTest::newRow("spaces") << "/home/user/My Programs/quillane2/SdkQuillane"
                            << QByteArray(
                                   R"(Exec="/home/user/My Programs/quillane2/SdkQuillane" -- %u)");
    // Two layers of escaping meet here. Quoting in Exec puts one backslash before the double
    // quote, and the string rules of desktop entries then double that backslash.
    QTest::newRow("double quote") << R"(/opt/a"b/SdkQuillane)"
                                  << QByteArray(R"(Exec="/opt/a\\"b/SdkQuillane" -- %u)");
    // A single quote means nothing special inside double quotes, so it passes unchanged.
    QTest::newRow("single quote") << "/opt/it's/SdkQuillane"
                                  << QByteArray(R"(Exec="/opt/it's/SdkQuillane" -- %u)");
    // The same two layers turn one backslash into four: quoting makes it two, and the string rules
    // double each of those.
    QTest::newRow("backslash") << R"(/opt/a\b/SdkQuillane)"
                               << QByteArray(R"(Exec="/opt/a\\\\b/SdkQuillane" -- %u)");
    // Both characters keep a meaning inside double quotes and would be expanded by a shell, so
    // they are escaped like the double quote.
    QTest::newRow("dollar and backticks")
        << "/opt/$HOME/`id`/SdkQuillane"
        << QByteArray(R"(Exec="/opt/\\$HOME/\\`id\\`/SdkQuillane" -- %u)");
    // A percent sign starts a field code in Exec. Doubling it keeps %u in a folder name from being
    // replaced by the link, while the real %u at the end stays single.
    QTest::newRow("percent, also as a field code")
        << "/opt/100%u/SdkQuillane" << QByteArray(R"(Exec="/opt/100%%u/SdkQuillane" -- %u)");
    QTest::newRow("non-ASCII")
        << QStringLiteral("/opt/Квиллан/SdkQuillane")
        << QStringLiteral("Exec=\"/opt/Квиллан/SdkQuillane\" -- %u").toUtf8();
}

void tst_UrlScheme::execLine()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Homes homes(dir.path());

    // The program does not exist at these paths. Registration has to succeed all the same, as it
    // is only the text of the entry that counts here.
    QVERIFY(Utils::registerUrlScheme(program, homes.data, homes.config));
    QCOMPARE(execLineOf(readFile(homes.entry())), expected);

    const QString validator
        = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // An extra check that runs only where the tool is installed. Its output becomes the failure
    // message.
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, { homes.entry() });
        QVERIFY(validate.waitForFinished());
        QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0,
                 validate.readAll().constData());
    }
}

void tst_UrlScheme::mimeApps_data()
{
    QTest::addColumn<std::optional<QByteArray>>("before");
    QTest::addColumn<QByteArray>("after");

    const QByteArray ours = "x-scheme-handler/ruradidoza=sdkquillane-ruradidoza.desktop";

    // An empty optional means the file is not created at all, while the next row creates one with
    // no content. Both must end the same.
    QTest::newRow("no file yet") << std::optional<QByteArray>()
                                 << "[Default Applications]\n" + ours + '\n';
    QTest::newRow("empty file") << std::optional<QByteArray>("")
                                << "[Default Applications]\n" + ours + '\n';
    // Our line goes to the end of its own section, before the blank line that separates it from
    // the next one. The other sections keep their order and content.
    QTest::newRow("other sections and defaults kept")
        << std::optional<QByteArray>("[Added Associations]\n"
                                     "text/plain=gedit.desktop;\n"
                                     "\n"
                                     "[Default Applications]\n"
                                     "text/html=firefox.desktop\n"
                                     "x-scheme-handler/https=firefox.desktop\n"
                                     "\n"
                                     "[Removed Associations]\n"
                                     "image/png=gimp.desktop;\n")
        << "[Added Associations]\n"
           "text/plain=gedit.desktop;\n"
           "\n"
           "[Default Applications]\n"
           "text/html=firefox.desktop\n"
           "x-scheme-handler/https=firefox.desktop\n"
            + ours
            + "\n"
              "\n"
              "[Removed Associations]\n"
              "image/png=gimp.desktop;\n";
    // The new default takes the place of the old one instead of being added at the end of the
    // section.
    QTest::newRow("older default for our scheme replaced in place")
        << std::optional<QByteArray>("[Default Applications]\n"
                                     "x-scheme-handler/ruradidoza=old-launcher.desktop\n"
                                     "text/html=firefox.desktop\n")
        << "[Default Applications]\n" + ours
            + "\n"
              "text/html=firefox.desktop\n";
    // Keys match despite blanks around the equals sign and regardless of case. The first match is
    // replaced and the later one removed, which leaves a single default.
    QTest::newRow("spaced and repeated old defaults collapse")
        << std::optional<QByteArray>("[Default Applications]\n"
                                     "x-scheme-handler/ruradidoza = old-launcher.desktop\n"
                                     "text/html=firefox.desktop\n"
                                     "X-Scheme-Handler/Ruradidoza=other.desktop\n")
        << "[Default Applications]\n" + ours
            + "\n"
              "text/html=firefox.desktop\n";
    // The same key under Added Associations is a different setting and stays. Only the Default
    // Applications section, created here after a blank line, receives our line.
    QTest::newRow("section added after the others")
        << std::optional<QByteArray>("[Added Associations]\n"
                                     "x-scheme-handler/ruradidoza=other.desktop;\n")
        << "[Added Associations]\n"
           "x-scheme-handler/ruradidoza=other.desktop;\n"
           "\n"
           "[Default Applications]\n"
            + ours + '\n';
    // The last line has no line break, so one must be added first. Otherwise our line would be
    // glued to the browser's.
    QTest::newRow("comments and missing final newline")
        << std::optional<QByteArray>("# kept by hand\n"
                                     "[Default Applications]\n"
                                     "# browsers\n"
                                     "text/html=firefox.desktop")
        << "# kept by hand\n"
           "[Default Applications]\n"
           "# browsers\n"
           "text/html=firefox.desktop\n"
            + ours + '\n';
}

void tst_UrlScheme::mimeApps()
{
    QFETCH(std::optional<QByteArray>, before);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Homes homes(dir.path());
    // Without a previous file even the config folder is missing, so the registration must create
    // it.
    if (before) {
        QVERIFY(QDir().mkpath(homes.config));
        QVERIFY(writeFile(homes.mimeApps(), *before));
    }

    const QString program = QStringLiteral("/opt/quillane2/SdkQuillane");
    QVERIFY(Utils::registerUrlScheme(program, homes.data, homes.config));
    QCOMPARE(readFile(homes.mimeApps()), after);
    // Remembered so that the second registration can be compared with the first.
    const QByteArray entry = readFile(homes.entry());

    // Every start registers again; nothing may pile up.
    QVERIFY(Utils::registerUrlScheme(program, homes.data, homes.config));
    QCOMPARE(readFile(homes.mimeApps()), after);
    QCOMPARE(readFile(homes.entry()), entry);
    // The folder must list the entry alone, so a visible copy or leftover beside it fails the
    // test.
    QCOMPARE(QDir(homes.applications()).entryList(QDir::Files), QStringList { desktopFile });
}

void tst_UrlScheme::defaultFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Homes homes(dir.path());
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Called without arguments, the registration finds its folders through these variables. They
    // point into the temporary folder so that the user's real settings stay untouched.
    qputenv("XDG_DATA_HOME", QFile::encodeName(homes.data));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(homes.config));
    const bool registered = Utils::registerUrlScheme();
    // Put back before the first check, because a failing QVERIFY returns at once and would leave
    // the temporary paths in place for later tests.
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    QVERIFY(registered);
    // With no program given, the entry names the running test program. The path is inserted as it
    // is, so this comparison holds only if it has no characters that Exec must escape.
    QCOMPARE(readFile(homes.entry()),
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=SdkQuillane\n"
             "Exec=\""
                 + QFile::encodeName(QCoreApplication::applicationFilePath())
                 + "\" -- %u\n"
                   "Terminal=false\n"
                   "NoDisplay=true\n"
                   "MimeType=x-scheme-handler/ruradidoza;\n");
    QCOMPARE(readFile(homes.mimeApps()),
             QByteArray("[Default Applications]\n"
                        "x-scheme-handler/ruradidoza=sdkquillane-ruradidoza.desktop\n"));
}

void tst_UrlScheme::desktopFollowsRegistration()
{
    // The desktop's own library must take us as the handler and start the program with "--" and
    // the link as separate arguments, whatever characters the program's folder holds.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        QSKIP("gio is not installed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Homes homes(dir.path());
    // No "%" here: GLib looks for the program before it undoes the "%%" escape, so it ignores
    // an entry whose program path holds one (the entry itself is right, see execLine).
    const QString programDir = dir.path() + QStringLiteral(R"(/Corvane "SDK" $HOME `id` a\b it's)");
    // The folder and the script must really exist, since the desktop's library skips an entry
    // whose program it cannot find.
    QVERIFY(QDir().mkpath(programDir));
    const QString program = programDir + QStringLiteral("/SdkQuillane");
    const QString argsFile = dir.path() + QStringLiteral("/args.txt");
    // Written aside and renamed, so the file appears whole.
    const QByteArray script = "#!/bin/sh\n"
                              "{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                              "done; } > '"
        + QFile::encodeName(argsFile) + ".part' && mv '" + QFile::encodeName(argsFile) + ".part' '"
        + QFile::encodeName(argsFile) + "'\n";
    // The script notes its own path and then each argument on a line of its own, so a link that
    // was split or joined with "--" would show.
    QVERIFY(writeFile(program, script));
    // A new file is not executable, and without that permission the entry would not count as a
    // usable handler.
    QVERIFY(QFile::setPermissions(program,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadOther | QFile::ExeOther));

    QVERIFY(Utils::registerUrlScheme(program, homes.data, homes.config));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), homes.data);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), homes.config);
    // Only our folders: no handler of the machine may answer instead.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dir.path() + QStringLiteral("/none"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.path() + QStringLiteral("/none"));

    QProcess query;
    query.setProcessEnvironment(environment);
    query.start(gio, { QStringLiteral("mime"), QStringLiteral("x-scheme-handler/ruradidoza") });
    QVERIFY(query.waitForFinished());
    const QString answer = QString::fromUtf8(query.readAllStandardOutput());
    // Looks for our entry after a colon and not for a full sentence, as the surrounding words are
    // the tool's own.
    QVERIFY2(query.exitCode() == 0 && answer.contains(QStringLiteral(": ") + desktopFile),
             qPrintable(answer + QString::fromUtf8(query.readAllStandardError())));

    const QString link = QStringLiteral("ruradidoza://navigate/?asset=42");
    QProcess open;
    open.setProcessEnvironment(environment);
    open.start(gio, { QStringLiteral("open"), link });
    QVERIFY(open.waitForFinished());
    QVERIFY2(open.exitCode() == 0, open.readAllStandardError().constData());
    // The tool may return before the program it started has finished, so the file is waited for.
    // Thanks to the rename it is complete once it exists.
    QTRY_VERIFY(QFile::exists(argsFile));
    QCOMPARE(QString::fromUtf8(readFile(argsFile)),
             program + QStringLiteral("\n--\n") + link + QLatin1Char('\n'));
}

void tst_UrlScheme::unwritable_data()
{
    QTest::addColumn<QString>("lockedPath"); // relative to the temporary folder
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("entryWritten");

    // Mode 0555 lets a folder be read and entered but refuses new files in it.
    QTest::newRow("applications folder read-only") << "data/applications" << false << 0555 << false;
    // Only the data folder is made, so here the failing step is the creation of the applications
    // folder.
    QTest::newRow("data folder read-only, applications missing")
        << "data" << false << 0555 << false;
    // The desktop entry is written before the defaults, so it exists although the registration as
    // a whole fails.
    QTest::newRow("config folder read-only") << "config" << false << 0555 << true;
    QTest::newRow("mimeapps.list read-only") << "config/mimeapps.list" << true << 0444 << true;
    // The file could be written but not read. Its old lines are then unknown, and replacing it
    // would lose them.
    QTest::newRow("mimeapps.list unreadable") << "config/mimeapps.list" << true << 0200 << true;
}

void tst_UrlScheme::unwritable()
{
    QFETCH(QString, lockedPath);
    QFETCH(bool, isFile);
    QFETCH(int, mode);
    QFETCH(bool, entryWritten);

    // Root passes over permission bits, so locking would have no effect and the registration has
    // to run as someone else.
    const bool root = ::geteuid() == 0;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (root && setpriv.isEmpty())
        QSKIP("needs setpriv to drop root, who may write anywhere");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Homes homes(dir.path());
    const QString locked = dir.filePath(lockedPath);
    const QByteArray userLines = "[Default Applications]\ntext/html=firefox.desktop\n";
    if (isFile) {
        QVERIFY(QDir().mkpath(QFileInfo(locked).path()));
        QVERIFY(writeFile(locked, userLines));
    } else {
        QVERIFY(QDir().mkpath(locked));
    }
    // Done once the files are in place, so that they change hands too. The temporary folder is
    // open to its owner only, and the helper could not enter it otherwise.
    if (root)
        QVERIFY(chownTree(dir.path(), 65534, 65534));
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), mode_t(mode)) == 0);

    const QString program = QStringLiteral("/opt/quillane2/SdkQuillane");
    bool registered = false;
    if (root) {
        // As nobody, who owns the tree but not the permission to write where it is locked.
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this same program under the other user. The lone "--" ends the options of
        // setpriv, and what follows matches the five arguments main() looks for.
        helper.start(setpriv,
                     { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups"), QStringLiteral("--"),
                       QCoreApplication::applicationFilePath(), QString::fromLatin1(helperOption),
                       program, homes.data, homes.config });
        QVERIFY(helper.waitForFinished());
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        // The helper branch of main() ends with 0 for success or 1 for failure. Another code means
        // that the registration was never tried.
        QVERIFY2(helper.exitCode() == 0 || helper.exitCode() == 1, "the helper did not run");
        registered = helper.exitCode() == 0;
    } else {
        registered = Utils::registerUrlScheme(program, homes.data, homes.config);
    }
    // Unlocked before the checks: the unreadable file has to be read below, and a failing check
    // returns early while the folder must still be removable.
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), isFile ? 0644 : 0755) == 0);

    QVERIFY2(!registered, "a failed write was reported as success");
    QCOMPARE(QFile::exists(homes.entry()), entryWritten);
    // An existing file must keep the user's lines exactly. Where there was none, a failed
    // registration must not leave one behind.
    if (isFile)
        QCOMPARE(readFile(homes.mimeApps()), userLines);
    else
        QVERIFY(!QFile::exists(homes.mimeApps()));
}

// The test program doubles as the helper that registers as another user.
int main(int argc, char** argv)
{
    // Five counts the program's name, the option and three values: program, data folder and config
    // folder. This comes before the test framework sees the arguments, as it would not know the
    // option.
    if (argc == 5 && qstrcmp(argv[1], helperOption) == 0) {
        QCoreApplication app(argc, argv);
        return Utils::registerUrlScheme(QString::fromLocal8Bit(argv[2]),
                                        QString::fromLocal8Bit(argv[3]),
                                        QString::fromLocal8Bit(argv[4]))
            ? 0
            : 1;
    }
    QCoreApplication app(argc, argv);
    tst_UrlScheme test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_urlscheme.moc"
