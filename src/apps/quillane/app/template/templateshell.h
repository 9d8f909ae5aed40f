#pragma once

// How the shell wires the template presenter to the project creator and to the user's messages;
// kept apart from the launcher so that the wiring is tested on its own.

namespace Utils {
class INotifyService;
}

namespace App {

class ProjectCreator;
class TemplatePresenter;

namespace Private {

// The presenter's errors reach the user through `messages`; a template a creation installs into
// or reads from is not removed under it.
void connectTemplatePresenter(ProjectCreator& creator, TemplatePresenter& templates,
                              Utils::INotifyService* messages);

} // namespace Private

} // namespace App
