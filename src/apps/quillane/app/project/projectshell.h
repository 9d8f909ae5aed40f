#pragma once

// How the shell wires the project creator, the project presenter and the session's SDK
// presenter together; kept apart from the launcher so that the wiring is tested on its own.

#include <functional>

namespace App {

class ProjectCreator;
class ProjectPresenter;
class SdkPresenter;

namespace Private {

// What a running project operation holds back: quitting, a program update and signing out.
struct OperationBlocks
{
    std::function<void()> blockQuit;
    std::function<void()> unblockQuit;
    std::function<void()> blockUpdate;
    std::function<void()> unblockUpdate;
    std::function<void()> blockLogout;
    std::function<void()> unblockLogout;
};

// The creator's five operation signals to the presenter; each started operation takes the three
// blocks, each finished or cancelled one releases them.
void connectProjectPresenter(ProjectCreator& creator, ProjectPresenter& presenter,
                             OperationBlocks blocks);

// The creator's SDK blocks become uses of the SDK card, and the SDK presenter's samples removal
// reaches the project presenter. The creator learns of the new presenter; call
// sdkPresenterDeleted on it before deleting this one.
void connectSdkPresenter(ProjectCreator& creator, ProjectPresenter& projects, SdkPresenter& sdk);

} // namespace Private

} // namespace App
