/*
 * Connects the presenter's errors to the message service and the creator's block requests to the
 * presenter; a second call for the same pair would deliver each signal twice.
 */
#include "templateshell.h"
#include "TemplatePresenter.h"

#include "app/project/ProjectCreator.h"
#include "notify/inotifyservice.h"

namespace App::Private {

void connectTemplatePresenter(ProjectCreator& creator, TemplatePresenter& templates,
                              Utils::INotifyService* messages)
{
    // The lambda keeps the raw `messages` pointer, so the service must outlive the presenter.
    QObject::connect(&templates, &TemplatePresenter::errorOccurred, &templates,
                     [messages](const QString& title, const QString& message) {
                         messages->showError(title, message);
                     });
    QObject::connect(&creator, &ProjectCreator::requestBlockTemplate, &templates,
                     &TemplatePresenter::blockTemplate);
    QObject::connect(&creator, &ProjectCreator::requestUnblockTemplate, &templates,
                     &TemplatePresenter::unblockTemplate);
}

} // namespace App::Private
