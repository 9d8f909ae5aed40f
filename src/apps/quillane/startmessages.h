#pragma once

#include <QString>

namespace App::Private {

// The settings key of the mirror list that the last start read.
QString lastMirrorListKey();
// The mirror list a start reads: the one given with "--config"; else "quillane.xml" beside the
// program when it exists; else, when it still is a file, the one the last start read (the updater
// restarts the program without arguments, so a list given on the command line must
// be found again); else "quillane.xml" beside the program, whose absence is then reported.
QString chooseMirrorList(const QString& given, const QString& besideProgram,
                         const QString& lastRead);
// Whether the window system can show a message box (not so on the offscreen and minimal
// platforms, where nobody could close it).
bool canShowMessageBoxes();
// What the user reads when the start ends for want of a mirror list; reason is the reading error.
QString noMirrorListText(const QString& reason);
// What a second start tells the user when it cannot reach the running instance; reason is the
// channel's error.
QString unreachedInstanceText(const QString& reason);
// Tells the user, in a message box where one can be shown, that the start ends for want of a
// mirror list.
void reportNoMirrorList(const QString& reason);
// Tells the user, on the error stream and in a message box where one can be shown, that this
// start could not reach the running instance; reason is the channel's error.
void reportUnreachedInstance(const QString& reason);
// What a first start tells the user when its single-instance channel could not be opened.
QString unopenedChannelText(const QString& reason);
// What the user reads when the start ends because the program's folder is not writable.
QString unwritableProgramFolderText(const QString& folder);

} // namespace App::Private
