/*
 * Ties the SDK presenter's removal signals to the demo and documentation presenters; Qt drops a
 * connection when either end is destroyed, and a second call would connect twice.
 */
#include "sdkshell.h"
#include "SdkPresenter.h"

#include "app/demo/DemoPresenter.h"
#include "app/doc/DocPresenter.h"

namespace App::Private {

void connectSdkRemovals(SdkPresenter& sdk, DemoPresenter& demos, DocPresenter& docs)
{
    QObject::connect(&sdk, &SdkPresenter::requestDemosRemoval, &demos,
                     &DemoPresenter::removeAllDemosForVersion);
    QObject::connect(&sdk, &SdkPresenter::requestDocsRemoval, &docs,
                     &DocPresenter::removeAllDocsForVersion);
}

} // namespace App::Private
