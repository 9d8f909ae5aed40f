pragma Singleton
import QtQuick 2.15

// The project presenter as the template dialogs use it: every call is recorded in order.
QtObject {
    // What validateProject answers next; empty accepts.
    property string validationError
    property var calls: []
    property var lastConfig: null
    // Names that isTemplatePlugin knows, as "vendor/name" in lower case.
    property var samplePlugins: []

    function record(call) {
        calls = calls.concat([call])
    }

    function reset() {
        validationError = ""
        calls = []
        lastConfig = null
        samplePlugins = []
    }

    function makeUniqueProjectName(location, name) { return name + "_project" }
    function defaultProjectPath() { return "/home/user/projects" }
    function defaultEditorPluginVendor() { return "Local" }
    function defaultEnginePluginVendor() { return "Local" }
    function isTemplatePlugin(vendor, name, sdk) {
        return samplePlugins.indexOf((vendor + "/" + name).toLowerCase()) >= 0
    }
    function validateProject(config) {
        record("validateProject")
        lastConfig = config
        return validationError
    }
    function createNewProjectTask(config) {
        record("createNewProjectTask")
        lastConfig = config
    }
}
