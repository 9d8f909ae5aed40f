.pragma library

// The check of a form's two template-plugin fields (TemplatePlugin), shared by every form that
// offers them. `editor` and `engine` are the fields.
function checkPluginFieldsValid(editor, engine) {
    const sameNameError = editor.sameNameError
    let valid = true
    if (editor.hasPlugin())
        valid = valid && !editor.areFieldsEmpty()
    if (engine.hasPlugin())
        valid = valid && !engine.areFieldsEmpty()
    if (valid && editor.hasPlugin() && engine.hasPlugin()
            && editor.pluginName.toLowerCase() === engine.pluginName.toLowerCase()
            && editor.pluginVendor.toLowerCase() === engine.pluginVendor.toLowerCase()) {
        editor.showNameError(sameNameError)
        engine.showNameError(sameNameError)
        valid = false
    }
    if (editor.hasPlugin())
        valid = valid && editor.isNameValid()
    if (engine.hasPlugin())
        valid = valid && engine.isNameValid()
    return valid
}

// A later edit of either name or vendor takes the same-name message away wherever it shows.
function hidePluginNamesMatchErrors(editor, engine) {
    const sameNameError = editor.sameNameError
    if (editor.getCurrentNameError() === sameNameError)
        editor.hideNameError()
    if (engine.getCurrentNameError() === sameNameError)
        engine.hideNameError()
}
