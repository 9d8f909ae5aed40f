/*
 * Wires the three long-lived objects of the project view with direct Qt connections and keeps no
 * state of its own. An operation's signal runs from the creator to the presenter, and the
 * presenter's own task signals then drive the caller's block and unblock callbacks. The SDK wiring
 * is a separate step, as it needs an SdkPresenter. Repeating either function for the same objects
 * would double the connections, and with them each callback.
 */
#include "projectshell.h"

#include "ProjectCreator.h"
#include "ProjectPresenter.h"
#include "app/sdk/SdkPresenter.h"

#include <QObject>

namespace App::Private {

void connectProjectPresenter(ProjectCreator& creator, ProjectPresenter& presenter,
                             OperationBlocks blocks)
{
    QObject::connect(&creator, &ProjectCreator::taskStarted, &presenter,
                     &ProjectPresenter::onCreationStarted);
    QObject::connect(&creator, &ProjectCreator::taskProgressChanged, &presenter,
                     &ProjectPresenter::onCreationProgressChanged);
    QObject::connect(&creator, &ProjectCreator::taskFinished, &presenter,
                     &ProjectPresenter::onCreationFinished);
    QObject::connect(&creator, &ProjectCreator::taskFailed, &presenter,
                     &ProjectPresenter::onCreationFailed);
    QObject::connect(&creator, &ProjectCreator::taskCancelled, &presenter,
                     &ProjectPresenter::onCreationCancelled);

    // The callbacks are captured by value, so they outlive the argument. Each is tested first
    // because calling an empty std::function throws; a caller may leave out those it doesn't need.
    auto block = [blocks] {
        if (blocks.blockQuit)
            blocks.blockQuit();
        if (blocks.blockUpdate)
            blocks.blockUpdate();
        if (blocks.blockLogout)
            blocks.blockLogout();
    };
    auto release = [blocks] {
        if (blocks.unblockQuit)
            blocks.unblockQuit();
        if (blocks.unblockUpdate)
            blocks.unblockUpdate();
        if (blocks.unblockLogout)
            blocks.unblockLogout();
    };
    QObject::connect(&presenter, &ProjectPresenter::taskStarted, &presenter, block);
    QObject::connect(&presenter, &ProjectPresenter::taskFinished, &presenter, release);
    QObject::connect(&presenter, &ProjectPresenter::taskCancelled, &presenter, release);
    // A failure must release as well, or the blocks taken at the start would stay held.
    QObject::connect(&presenter, &ProjectPresenter::taskFailed, &presenter, release);
}

void connectSdkPresenter(ProjectCreator& creator, ProjectPresenter& projects, SdkPresenter& sdk)
{
    QObject::connect(&creator, &ProjectCreator::requestBlockSdk, &sdk,
                     &SdkPresenter::acquireSdkUse);
    QObject::connect(&creator, &ProjectCreator::requestUnblockSdk, &sdk,
                     &SdkPresenter::releaseSdkUse);
    QObject::connect(&sdk, &SdkPresenter::requestSamplesRemoval, &projects,
                     &ProjectPresenter::removeSamplePacksForSdk);
    // Comes last, so whatever the creator emits from within this call already finds its slots
    // connected.
    creator.sdkPresenterConnected();
}

} // namespace App::Private
