pragma Singleton
import QtQuick 2.15

// The project presenter for runners whose views only meet it in passing: no project, and none
// of the demo actions, which only the project runners test.
QtObject {
    function projectsUsingSdk(sdkId) {
        return []
    }
}
