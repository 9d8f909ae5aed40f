#pragma once

// How the shell wires the session's SDK presenter to the catalogues that follow its SDKs; kept
// apart from the launcher so that the wiring is tested on its own.

namespace App {

class DemoPresenter;
class DocPresenter;
class SdkPresenter;

namespace Private {

// An SDK's removal takes its demos and documentation with it.
void connectSdkRemovals(SdkPresenter& sdk, DemoPresenter& demos, DocPresenter& docs);

} // namespace Private

} // namespace App
