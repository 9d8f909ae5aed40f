.pragma library
.import com.corvane.quillane 1.0 as Quil
.import "../notify/Utils.js" as NotifyUtils

// What the demo card and the detail page do: installing and running first ask about an SDK
// version this program may not support.

// Running a demo is the project presenter's.
function canRun() {
    return typeof Quil.Project.runDemo === "function"
}

// Copying a demo into a project asks the project presenter for the demo's record.
function canCopy() {
    return typeof Quil.Project.getDemoById === "function"
}

function install(demo, parent) {
    if (!demo)
        return
    const id = demo.id
    NotifyUtils.checkSdkVersionSupported(String(demo.version), parent, function() {
        Quil.Demo.install(id)
    })
}

function run(demo, parent) {
    if (!demo || !canRun())
        return
    const id = demo.id
    NotifyUtils.checkSdkVersionSupported(String(demo.version), parent, function() {
        if (canRun())
            Quil.Project.runDemo(id)
    })
}
