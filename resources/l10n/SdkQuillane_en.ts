<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddOnsStoreView</name>
    <message>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>You can open and unpack downloaded asset packages right in the Editor.</translation>
    </message>
    <message>
        <source>GO TO ADD-ON STORE</source>
        <translation>GO TO ADD-ON STORE</translation>
    </message>
</context>
<context>
    <name>AddSdkPopup</name>
    <message>
        <source>Add SDK</source>
        <translation>Add SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Install %1</translation>
    </message>
    <message>
        <source>Installation settings</source>
        <translation>Installation settings</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Select installation folder</translation>
    </message>
    <message>
        <source>SDK installation path</source>
        <translation>SDK installation path</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Samples installation path</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALL</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Download Size:</translation>
    </message>
    <message>
        <source>Installed Size:</source>
        <translation>Installed Size:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alternatively&lt;/b&gt;, you can &lt;a href=&apos; &apos;&gt;add the already installed&lt;/a&gt; Corvane SDK from your local drive.</source>
        <translation>&lt;b&gt;Alternatively&lt;/b&gt;, you can &lt;a href=&apos; &apos;&gt;add the already installed&lt;/a&gt; Corvane SDK from your local drive.</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <source>Add-Ons</source>
        <translation>Add-Ons</translation>
    </message>
    <message>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>Drag available add-on to the right list to add it.</translation>
    </message>
    <message>
        <source>Manage installed add-ons</source>
        <translation>Manage installed add-ons</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Read more in the documentation</source>
        <translation>Read more in the documentation</translation>
    </message>
    <message>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>The editor comes with the SDK and is not built from your project.</translation>
    </message>
    <message>
        <source>Please provide a project name</source>
        <translation>Please provide a project name</translation>
    </message>
    <message>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>Project name &quot;%1&quot; is reserved.</translation>
    </message>
    <message>
        <source>Project name is allowed to contain only spaces, letters, numbers and the underscore-symbols. The name can&apos;t start with a digit!</source>
        <translation>Project name is allowed to contain only spaces, letters, numbers and the underscore-symbols. The name can&apos;t start with a digit!</translation>
    </message>
    <message>
        <source>Please provide project location path</source>
        <translation>Please provide project location path</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>Project location path is invalid</translation>
    </message>
    <message>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Application not found: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project and try again.</source>
        <translation>Build the project and try again.</translation>
    </message>
    <message>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</translation>
    </message>
    <message>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</translation>
    </message>
    <message>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</translation>
    </message>
    <message>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</translation>
    </message>
    <message>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</translation>
    </message>
    <message>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</translation>
    </message>
    <message>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</translation>
    </message>
    <message>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>The system reports: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</translation>
    </message>
    <message>
        <source>The application could not be started.</source>
        <translation>The application could not be started.</translation>
    </message>
    <message>
        <source>Project name is too long: it can have at most %1 characters.</source>
        <translation>Project name is too long: it can have at most %1 characters.</translation>
    </message>
    <message>
        <source>Project name can&apos;t start with a hyphen or a space.</source>
        <translation>Project name can&apos;t start with a hyphen or a space.</translation>
    </message>
    <message>
        <source>Project name can&apos;t end with a space.</source>
        <translation>Project name can&apos;t end with a space.</translation>
    </message>
</context>
<context>
    <name>App::AddonPresenter</name>
    <message>
        <source>Addon install error</source>
        <translation>Addon install error</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <source>Asset install error</source>
        <translation>Asset install error</translation>
    </message>
    <message>
        <source>Sdk warning</source>
        <translation>Sdk warning</translation>
    </message>
    <message>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>Set SDK 2.15.1+ as the default SDK to view this asset.</translation>
    </message>
    <message>
        <source>This asset is not supported by the default SDK.</source>
        <translation>This asset is not supported by the default SDK.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <source>Demo install error</source>
        <translation>Demo install error</translation>
    </message>
</context>
<context>
    <name>App::DocPresenter</name>
    <message>
        <source>Documentation install error</source>
        <translation>Documentation install error</translation>
    </message>
</context>
<context>
    <name>App::Private::Pipeline</name>
    <message>
        <source>The download of %1 was stopped.</source>
        <translation>The download of %1 was stopped.</translation>
    </message>
    <message>
        <source>%1 could not be installed.</source>
        <translation>%1 could not be installed.</translation>
    </message>
    <message>
        <source>The package could not be queued for installation.</source>
        <translation>The package could not be queued for installation.</translation>
    </message>
    <message>
        <source>The SDK is not in the service&apos;s catalogue.</source>
        <translation>The SDK is not in the service&apos;s catalogue.</translation>
    </message>
    <message>
        <source>The installed SDK could not be registered.</source>
        <translation>The installed SDK could not be registered.</translation>
    </message>
    <message>
        <source>The template is not in the service&apos;s catalogue.</source>
        <translation>The template is not in the service&apos;s catalogue.</translation>
    </message>
    <message>
        <source>The installed template could not be registered.</source>
        <translation>The installed template could not be registered.</translation>
    </message>
</context>
<context>
    <name>App::ProjectPresenter</name>
    <message>
        <source>Content Migration Log</source>
        <translation>Content Migration Log</translation>
    </message>
    <message>
        <source>Source Migration Log</source>
        <translation>Source Migration Log</translation>
    </message>
    <message>
        <source>Template Migration Log</source>
        <translation>Template Migration Log</translation>
    </message>
    <message>
        <source>Project Operation Failed</source>
        <translation>Project Operation Failed</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed.</source>
        <translation>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup Failed</translation>
    </message>
    <message>
        <source>The backup of project &lt;b&gt;%1&lt;/b&gt; into %2 failed. The project was not changed.</source>
        <translation>The backup of project &lt;b&gt;%1&lt;/b&gt; into %2 failed. The project was not changed.</translation>
    </message>
    <message>
        <source>Project Creation Cancelled</source>
        <translation>Project Creation Cancelled</translation>
    </message>
    <message>
        <source>The folder %1 already held files before the project was created, so it was kept. Remove what you do not need by hand.</source>
        <translation>The folder %1 already held files before the project was created, so it was kept. Remove what you do not need by hand.</translation>
    </message>
    <message>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>Cannot Upgrade to Cross-OS</translation>
    </message>
    <message>
        <source>No Corvane SDK %1 is available for this OS.</source>
        <translation>No Corvane SDK %1 is available for this OS.</translation>
    </message>
    <message>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>Cannot Remove Cross-OS Support</translation>
    </message>
    <message>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>The SDK this project was created with is not installed: %1.</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Rename failed</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Failed to rename project</translation>
    </message>
    <message>
        <source>You already have project %1 in this location</source>
        <translation>You already have project %1 in this location</translation>
    </message>
    <message>
        <source>Target project location is unavailable.</source>
        <translation>Target project location is unavailable.</translation>
    </message>
    <message>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>A plugin with the name and vendor you provided already exists.</translation>
    </message>
    <message>
        <source>C++ Files</source>
        <translation>C++ Files</translation>
    </message>
    <message>
        <source>VS Code Files</source>
        <translation>VS Code Files</translation>
    </message>
    <message>
        <source>.csproj Files</source>
        <translation>.csproj Files</translation>
    </message>
    <message>
        <source>invalid format, try updating SDK Quillane</source>
        <translation>invalid format, try updating SDK Quillane</translation>
    </message>
    <message>
        <source>this project is already added</source>
        <translation>this project is already added</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>error code %1</translation>
    </message>
    <message>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Cannot Open Editor</source>
        <translation>Cannot Open Editor</translation>
    </message>
    <message>
        <source>Cannot Run Project</source>
        <translation>Cannot Run Project</translation>
    </message>
    <message>
        <source>Project Import Failed</source>
        <translation>Project Import Failed</translation>
    </message>
    <message>
        <source>Target project location is unavailable: %1 is a file, not a folder.</source>
        <translation>Target project location is unavailable: %1 is a file, not a folder.</translation>
    </message>
    <message>
        <source>Target project location is unavailable: you can&apos;t create folders in %1.</source>
        <translation>Target project location is unavailable: you can&apos;t create folders in %1.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: its project file could not be written (%2). What was made so far is in %3.</source>
        <translation>Project &lt;b&gt;%1&lt;/b&gt; could not be created: its project file could not be written (%2). What was made so far is in %3.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: its project file could not be written (%2). The project file was left as it was.</source>
        <translation>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: its project file could not be written (%2). The project file was left as it was.</translation>
    </message>
    <message>
        <source>Failed to rename project: the disk is full</source>
        <translation>Failed to rename project: the disk is full</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>the folder cannot be written to</translation>
    </message>
    <message>
        <source>a write error</source>
        <translation>a write error</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed: %2</source>
        <translation>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed: %2</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2</source>
        <translation>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>The folder holds no project file (*.project). Choose the folder of a project or its project file.</source>
        <translation>The folder holds no project file (*.project). Choose the folder of a project or its project file.</translation>
    </message>
    <message>
        <source>The folder holds more than one project file: choose one of them.</source>
        <translation>The folder holds more than one project file: choose one of them.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2 of its steps failed. The first ones:</source>
        <translation>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2 of its steps failed. The first ones:</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: %2 of its steps failed, so it may be only partly configured. The first ones:</source>
        <translation>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: %2 of its steps failed, so it may be only partly configured. The first ones:</translation>
    </message>
    <message>
        <source>Every failed step is in the log file %1.</source>
        <translation>Every failed step is in the log file %1.</translation>
    </message>
    <message>
        <source>The half-made project folder %1 was removed.</source>
        <translation>The half-made project folder %1 was removed.</translation>
    </message>
    <message>
        <source>What was made so far is in %1.</source>
        <translation>What was made so far is in %1.</translation>
    </message>
    <message>
        <source>The backup of the project as it was is in %1.</source>
        <translation>The backup of the project as it was is in %1.</translation>
    </message>
</context>
<context>
    <name>App::QuillanePresenter</name>
    <message>
        <source>NEW SDK QUILLANE</source>
        <translation>NEW SDK QUILLANE</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Quillane install error</source>
        <translation>Quillane install error</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <source>Samples Installation Error</source>
        <translation>Samples Installation Error</translation>
    </message>
    <message>
        <source>Installing Samples</source>
        <translation>Installing Samples</translation>
    </message>
    <message>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>Couldn&apos;t uninstall samples.</translation>
    </message>
    <message>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>A package with the same ID or filepath already exists.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Invalid file format or the file is broken.</translation>
    </message>
    <message>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>The samples folder is invalid. This samples pack is intended for other Operating System.</translation>
    </message>
    <message>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>An error occurred while downloading samples from the remote server.</translation>
    </message>
    <message>
        <source>At least %1 of free space is required.</source>
        <translation>At least %1 of free space is required.</translation>
    </message>
    <message>
        <source>Insufficient hard disk space.</source>
        <translation>Insufficient hard disk space.</translation>
    </message>
    <message>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</translation>
    </message>
    <message>
        <source>Samples are already installed.</source>
        <translation>Samples are already installed.</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>This SDK is already added.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>The SDK folder is invalid.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>This SDK is intended for another OS.</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</translation>
    </message>
    <message>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</translation>
    </message>
    <message>
        <source>SDK install error</source>
        <translation>SDK install error</translation>
    </message>
    <message>
        <source>Import SDK</source>
        <translation>Import SDK</translation>
    </message>
    <message>
        <source>Install SDK</source>
        <translation>Install SDK</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <source>Session expired</source>
        <translation>Session expired</translation>
    </message>
    <message>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>Session has expired or your account has been used to login from another computer.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Cannot logout while the current operation is in progress.</translation>
    </message>
    <message>
        <source>Login could not be found.</source>
        <translation>Login could not be found.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and &lt;a href=&apos;%1&apos;&gt;email is verified&lt;/a&gt;.</source>
        <translation>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and &lt;a href=&apos;%1&apos;&gt;email is verified&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The account is blocked.</source>
        <translation>The account is blocked.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>The account is disabled.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</translation>
    </message>
    <message>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</translation>
    </message>
    <message>
        <source>Login already in use.</source>
        <translation>Login already in use.</translation>
    </message>
    <message>
        <source>Unknown REST error occured (%1).</source>
        <translation>Unknown REST error occured (%1).</translation>
    </message>
    <message>
        <source>The network is unavailable.</source>
        <translation>The network is unavailable.</translation>
    </message>
    <message>
        <source>An internal error occured (%1).</source>
        <translation>An internal error occured (%1).</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>United States</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <source>template</source>
        <translation>template</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Import Template</translation>
    </message>
</context>
<context>
    <name>App::ToolsPresenter</name>
    <message>
        <source>Tool install error</source>
        <translation>Tool install error</translation>
    </message>
    <message>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 is already installed. Uninstall it to download another version.</translation>
    </message>
    <message>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>Another version of %1 is already being downloaded.</translation>
    </message>
</context>
<context>
    <name>AppApi</name>
    <message>
        <source>CorvaneScript only</source>
        <translation>CorvaneScript only</translation>
    </message>
    <message>
        <source>C++ (Visual Studio 2015+)</source>
        <translation>C++ (Visual Studio 2015+)</translation>
    </message>
    <message>
        <source>C++ (Visual Studio 2013 / 2015)</source>
        <translation>C++ (Visual Studio 2013 / 2015)</translation>
    </message>
    <message>
        <source>C++ SDL2</source>
        <translation>C++ SDL2</translation>
    </message>
    <message>
        <source>C++ (GNU Make)</source>
        <translation>C++ (GNU Make)</translation>
    </message>
    <message>
        <source>C++ (Qt-based)</source>
        <translation>C++ (Qt-based)</translation>
    </message>
    <message>
        <source>C++ (CMake)</source>
        <translation>C++ (CMake)</translation>
    </message>
    <message>
        <source>C++ (CMake + Qt)</source>
        <translation>C++ (CMake + Qt)</translation>
    </message>
    <message>
        <source>C# (.NET)</source>
        <translation>C# (.NET)</translation>
    </message>
    <message>
        <source>C# (.NET Framework)</source>
        <translation>C# (.NET Framework)</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>IG</source>
        <translation>IG</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>IG + VR</source>
        <translation>IG + VR</translation>
    </message>
</context>
<context>
    <name>AssetDialog</name>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Drag available asset to the right list to add it.</source>
        <translation>Drag available asset to the right list to add it.</translation>
    </message>
    <message>
        <source>Manage installed assets</source>
        <translation>Manage installed assets</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <source>ASSET STORE</source>
        <translation>ASSET STORE</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>BundleItem</name>
    <message>
        <source>Installing</source>
        <translation>Installing</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Uninstalling</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Removing</translation>
    </message>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Required at least %1 of free space.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Not enough disk space.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A download&apos;s progress: bytes received of the archive&apos;s bytes.</extracomment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>CannotQuitMessage</name>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Do Not Close</source>
        <translation>Do Not Close</translation>
    </message>
    <message>
        <source>Cannot close the application while the current operation is in progress. </source>
        <translation>Cannot close the application while the current operation is in progress. </translation>
    </message>
    <message>
        <source>SDK Quillane will close once the operation is complete.</source>
        <translation>SDK Quillane will close once the operation is complete.</translation>
    </message>
</context>
<context>
    <name>CdnComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Download Server</translation>
    </message>
    <message>
        <source>Sync in progress, please wait</source>
        <translation>Sync in progress, please wait</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Sync failed</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <source>Configure Project</source>
        <translation>Configure Project</translation>
    </message>
    <message>
        <source>CONFIGURE PROJECT</source>
        <translation>CONFIGURE PROJECT</translation>
    </message>
    <message>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>Project will be upgraded to the selected SDK version</translation>
    </message>
</context>
<context>
    <name>ConnectionLostIcon</name>
    <message>
        <source>The remote host cannot be reached. Please make sure 
that &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; is accessible.</source>
        <translation>The remote host cannot be reached. Please make sure 
that &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; is accessible.</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Create New Project</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CREATE NEW PROJECT</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Create New Project</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CREATE NEW PROJECT</translation>
    </message>
    <message>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, </source>
        <translation>For SDK versions 2.21+, projects can only be created using a template. To select one, </translation>
    </message>
    <message>
        <source>go to the Templates tab</source>
        <translation>go to the Templates tab</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <source>FOREIGN OS</source>
        <translation>FOREIGN OS</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>UPDATE NEEDED</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>CROSS-OS</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <source>Keep Cross-OS Support?</source>
        <translation>Keep Cross-OS Support?</translation>
    </message>
    <message>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>DROP CROSS-OS</source>
        <translation>DROP CROSS-OS</translation>
    </message>
    <message>
        <source>KEEP CROSS-OS</source>
        <translation>KEEP CROSS-OS</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <source>Cross-OS Upgrade Required</source>
        <translation>Cross-OS Upgrade Required</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>This cross-OS project requires an upgrade for the current Operating System.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>UPGRADE</translation>
    </message>
</context>
<context>
    <name>DemoDelegate</name>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Copy as Project</source>
        <translation>Copy as Project</translation>
    </message>
</context>
<context>
    <name>DemoView</name>
    <message>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</translation>
    </message>
</context>
<context>
    <name>DocDelegate</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALL</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>UNINSTALL</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OPEN</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Double click to rename</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <source>NO DEMOS</source>
        <translation>NO DEMOS</translation>
    </message>
    <message>
        <source>You do not have any demos installed yet.</source>
        <translation>You do not have any demos installed yet.</translation>
    </message>
    <message>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>There are no demos available for the default SDK. Try choosing another SDK version.</translation>
    </message>
    <message>
        <source>NO PROJECTS</source>
        <translation>NO PROJECTS</translation>
    </message>
    <message>
        <source>You do not have projects yet.</source>
        <translation>You do not have projects yet.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>To start working, you can:</translation>
    </message>
    <message>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ Create a new project (you should have an SDK installed).</translation>
    </message>
    <message>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</translation>
    </message>
</context>
<context>
    <name>EmptyDelegate</name>
    <message>
        <source>NO SDKs</source>
        <translation>NO SDKs</translation>
    </message>
    <message>
        <source>To start working, &lt;b&gt;you should install Corvane SDK&lt;/b&gt; (Software Development Kit):&lt;br&gt;</source>
        <translation>To start working, &lt;b&gt;you should install Corvane SDK&lt;/b&gt; (Software Development Kit):&lt;br&gt;</translation>
    </message>
    <message>
        <source>1. Sign in with your Corvane developer account.&lt;br&gt;</source>
        <translation>1. Sign in with your Corvane developer account.&lt;br&gt;</translation>
    </message>
    <message>
        <source>2. Choose the edition and version in the form on the left.&lt;br&gt;</source>
        <translation>2. Choose the edition and version in the form on the left.&lt;br&gt;</translation>
    </message>
    <message>
        <source>3. Click &apos;Install&apos;&lt;br&gt;&lt;br&gt;</source>
        <translation>3. Click &apos;Install&apos;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Alternatively, you can add the already installed Corvane SDK from your local drive.&lt;br&gt;&lt;br&gt;</source>
        <translation>Alternatively, you can add the already installed Corvane SDK from your local drive.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Note: only the SDKs compatible with your operating system are offered for download.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Note: only the SDKs compatible with your operating system are offered for download.&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <source>Foreign OS Project</source>
        <translation>Foreign OS Project</translation>
    </message>
    <message>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</translation>
    </message>
    <message>
        <source>No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>UPGRADE</translation>
    </message>
</context>
<context>
    <name>Fs</name>
    <message>
        <source>The source file does not exist.</source>
        <translation>The source file does not exist.</translation>
    </message>
    <message>
        <source>The destination directory is not exists.</source>
        <translation>The destination directory is not exists.</translation>
    </message>
    <message>
        <source>The source file could not be opened.</source>
        <translation>The source file could not be opened.</translation>
    </message>
    <message>
        <source>The destination file could not be opened.</source>
        <translation>The destination file could not be opened.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>An error occurred when reading from the file.</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file (Out of memory, permission denied, etc.).</source>
        <translation>An error occurred when writing to the file (Out of memory, permission denied, etc.).</translation>
    </message>
    <message>
        <source>Not enough free disk space.</source>
        <translation>Not enough free disk space.</translation>
    </message>
    <message>
        <source>Failed to set file permissions (due to access rights restrictions, the file is unavailable, the access rights format is incorrect, or system errors)</source>
        <translation>Failed to set file permissions (due to access rights restrictions, the file is unavailable, the access rights format is incorrect, or system errors)</translation>
    </message>
</context>
<context>
    <name>GroupButton</name>
    <message>
        <source>Interrupted</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;Unknown precision&gt;</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>Import Project</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>Project location path is invalid</translation>
    </message>
    <message>
        <source>Project path</source>
        <translation>Project path</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>Select project file</translation>
    </message>
    <message>
        <source>Project File (*%1)</source>
        <translation>Project File (*%1)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>IMPORT PROJECT</source>
        <translation>IMPORT PROJECT</translation>
    </message>
</context>
<context>
    <name>InstallDialog</name>
    <message>
        <source>Create New Samples Project</source>
        <translation>Create New Samples Project</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Select installation folder</translation>
    </message>
    <message>
        <source>Samples Installation Path</source>
        <translation>Samples Installation Path</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CREATE NEW PROJECT</translation>
    </message>
</context>
<context>
    <name>InstallSdkDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>KnowledgeView</name>
    <message>
        <source>ONLINE DOCS</source>
        <translation>ONLINE DOCS</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within CORVANE.

Online version is constantly updated by the team of technical writers.</source>
        <translation>Our thorough and well-organized documentation covers all aspects of development within CORVANE.

Online version is constantly updated by the team of technical writers.</translation>
    </message>
    <message>
        <source>OFFLINE DOCS</source>
        <translation>OFFLINE DOCS</translation>
    </message>
    <message>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>FORUM</translation>
    </message>
    <message>
        <source>There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others.</source>
        <translation>There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others.</translation>
    </message>
    <message>
        <source>DISCORD SERVER</source>
        <translation>DISCORD SERVER</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what&apos;s important for you.</source>
        <translation>The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what&apos;s important for you.</translation>
    </message>
    <message>
        <source>PRIVATE SUPPORT</source>
        <translation>PRIVATE SUPPORT</translation>
    </message>
    <message>
        <source>Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA.</source>
        <translation>Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA.</translation>
    </message>
</context>
<context>
    <name>LanguageComboBox</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</translation>
    </message>
    <message>
        <source>Incompatible libraries found. Required Microsoft Visual C++ Redistributable version: %1. Please download and install the latest version here: </source>
        <translation>Incompatible libraries found. Required Microsoft Visual C++ Redistributable version: %1. Please download and install the latest version here: </translation>
    </message>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
    <message>
        <source>Cannot write to the installation directory %1. Reinstall SDK Quillane into a writable location.</source>
        <translation>Cannot write to the installation directory %1. Reinstall SDK Quillane into a writable location.</translation>
    </message>
    <message>
        <source>Error occurred</source>
        <translation>Error occurred</translation>
    </message>
    <message>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>Failed to go online. Switching to offline mode.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installation failed</translation>
    </message>
    <message>
        <source>%1 could not be installed. %2</source>
        <translation>%1 could not be installed. %2</translation>
    </message>
    <message>
        <source>The service answered a catalogue request with the error %1, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>The service answered a catalogue request with the error %1, so some lists are empty. Sign out and in again to load them once the service works again.</translation>
    </message>
    <message>
        <source>Some catalogues could not be loaded: the connection to the service failed, so some lists are empty. Sign out and in again to load them once the service can be reached.</source>
        <translation>Some catalogues could not be loaded: the connection to the service failed, so some lists are empty. Sign out and in again to load them once the service can be reached.</translation>
    </message>
    <message>
        <source>Catalogues not loaded</source>
        <translation>Catalogues not loaded</translation>
    </message>
    <message>
        <source>SDK Quillane cannot start: it has no list of the developer service&apos;s mirrors to connect to.</source>
        <translation>SDK Quillane cannot start: it has no list of the developer service&apos;s mirrors to connect to.</translation>
    </message>
    <message>
        <source>Start it with --config &lt;file&gt; naming a mirror list, or place quillane.xml beside the program.</source>
        <translation>Start it with --config &lt;file&gt; naming a mirror list, or place quillane.xml beside the program.</translation>
    </message>
    <message>
        <source>SDK Quillane is already running for this user, but this start cannot reach it (%1). It may run in another session of yours (another login or desktop): use it there, or close it there and start SDK Quillane here again.</source>
        <translation>SDK Quillane is already running for this user, but this start cannot reach it (%1). It may run in another session of yours (another login or desktop): use it there, or close it there and start SDK Quillane here again.</translation>
    </message>
    <message>
        <source>The service&apos;s answer to a catalogue request could not be read, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>The service&apos;s answer to a catalogue request could not be read, so some lists are empty. Sign out and in again to load them once the service works again.</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Welcome to SDK Quillane</source>
        <translation>Welcome to SDK Quillane</translation>
    </message>
    <message>
        <source>Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.</source>
        <translation>Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.</translation>
    </message>
    <message>
        <source>Login or Email</source>
        <translation>Login or Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Forgot Password?</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>SIGN IN</translation>
    </message>
    <message>
        <source>New to CORVANE?</source>
        <translation>New to CORVANE?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>Having problems?</source>
        <translation>Having problems?</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Go Offline</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>(build %1)</source>
        <translation>(build %1)</translation>
    </message>
    <message>
        <source>© Corvane. All rights reserved.</source>
        <translation>© Corvane. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>MainViewHeader</name>
    <message>
        <source>No SDKs. Add</source>
        <translation>No SDKs. Add</translation>
    </message>
    <message>
        <source>Select SDK folder</source>
        <translation>Select SDK folder</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</translation>
    </message>
    <message>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</translation>
    </message>
    <message>
        <source>Backup Path</source>
        <translation>Backup Path</translation>
    </message>
    <message>
        <source>Upgrade Project</source>
        <translation>Upgrade Project</translation>
    </message>
    <message>
        <source>You are going to upgrade the project to &lt;b&gt;%1 (%2)&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>You are going to upgrade the project to &lt;b&gt;%1 (%2)&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.</translation>
    </message>
    <message>
        <source>Make Backup</source>
        <translation>Make Backup</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Backup Location</translation>
    </message>
    <message>
        <source>Migrate Content</source>
        <translation>Migrate Content</translation>
    </message>
    <message>
        <source>Patch Project Files</source>
        <translation>Patch Project Files</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>UPGRADE PROJECT</source>
        <translation>UPGRADE PROJECT</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <source>Project Migration Problems</source>
        <translation>Project Migration Problems</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</translation>
    </message>
    <message>
        <source>An upgrade script did not finish successfully.</source>
        <translation>An upgrade script did not finish successfully.</translation>
    </message>
    <message>
        <source>ERRORS</source>
        <translation>ERRORS</translation>
    </message>
    <message>
        <source>...and %1 more.</source>
        <translation>...and %1 more.</translation>
    </message>
    <message>
        <source>See the migration logs for details:</source>
        <translation>See the migration logs for details:</translation>
    </message>
    <message>
        <source>A backup of the original project was saved to %1.</source>
        <translation>A backup of the original project was saved to %1.</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>TROUBLESHOOTING</translation>
    </message>
    <message>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>Learn how to fix migration issues in the documentation</translation>
    </message>
    <message>
        <source>Ask the community on Discord</source>
        <translation>Ask the community on Discord</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contact Support</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CLOSE</translation>
    </message>
</context>
<context>
    <name>NavigationMenu</name>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>My Projects</source>
        <translation>My Projects</translation>
    </message>
    <message>
        <source>SDKs</source>
        <translation>SDKs</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Add-Ons</source>
        <translation>Add-Ons</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Demos</translation>
    </message>
    <message>
        <source>CorvaneScript</source>
        <translation>CorvaneScript</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>C++ API</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>C# API</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>3rd Party</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Knowledge</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Docs</translation>
    </message>
    <message>
        <source>Offline Docs</source>
        <translation>Offline Docs</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Private Support</source>
        <translation>Private Support</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>Global Options</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <source>Corvane %1 is now available for download! See what&apos;s new in our &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</source>
        <translation>Corvane %1 is now available for download! See what&apos;s new in our &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <source>hotfix</source>
        <translation>hotfix</translation>
    </message>
    <message>
        <source>is now available</source>
        <translation>is now available</translation>
    </message>
    <message>
        <source>INSTALL NEW VERSION</source>
        <translation>INSTALL NEW VERSION</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>WHAT&apos;S NEW</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <source>NO ASSETS</source>
        <translation>NO ASSETS</translation>
    </message>
    <message>
        <source>You don&apos;t have any assets yet.</source>
        <translation>You don&apos;t have any assets yet.</translation>
    </message>
    <message>
        <source>You can get new assets in </source>
        <translation>You can get new assets in </translation>
    </message>
    <message>
        <source>Asset Store</source>
        <translation>Asset Store</translation>
    </message>
    <message>
        <source>: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Directory does not exist</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>Storage Path</translation>
    </message>
    <message>
        <source>Select storage path</source>
        <translation>Select storage path</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <translation>Show Welcome Screen</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Close to tray</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>Qt Path</source>
        <translation>Qt Path</translation>
    </message>
    <message>
        <source>Select Qt folder</source>
        <translation>Select Qt folder</translation>
    </message>
    <message>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>DEFAULT VIDEO OPTIONS</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Video Debug</translation>
    </message>
    <message>
        <source>Offscreen</source>
        <translation>Offscreen</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <source>Stereo 3D</source>
        <translation>Stereo 3D</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLY</translation>
    </message>
    <message>
        <source>The desktop has no system tray to close to.</source>
        <translation>The desktop has no system tray to close to.</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
</context>
<context>
    <name>PackageDetail</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALL</translation>
    </message>
    <message>
        <source>OPEN FOLDER</source>
        <translation>OPEN FOLDER</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>UNINSTALL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>System Requirements</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>RUN</translation>
    </message>
    <message>
        <source>COPY AS PROJECT</source>
        <translation>COPY AS PROJECT</translation>
    </message>
</context>
<context>
    <name>PackagePickerDialog</name>
    <message>
        <source>AVAILABLE</source>
        <translation>AVAILABLE</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>IN USE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADD</translation>
    </message>
</context>
<context>
    <name>Pk</name>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Required at least %1 of free space.</translation>
    </message>
    <message>
        <source>Target installation folder is unavailable.</source>
        <translation>Target installation folder is unavailable.</translation>
    </message>
    <message>
        <source>The provided package is already queued.</source>
        <translation>The provided package is already queued.</translation>
    </message>
    <message>
        <source>A %1 with the same ID or filepath already exists.</source>
        <translation>A %1 with the same ID or filepath already exists.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Invalid file format or the file is broken.</translation>
    </message>
    <message>
        <source>Archive extraction stopped: the archive could not be read (%1)</source>
        <translation>Archive extraction stopped: the archive could not be read (%1)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>no progress</source>
        <translation>no progress</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>crashed</translation>
    </message>
    <message>
        <source>This %1 is intended for other Operating System.</source>
        <translation>This %1 is intended for other Operating System.</translation>
    </message>
    <message>
        <source>The connection to the service was lost or timed out. The download goes on when the service can be reached again.</source>
        <translation>The connection to the service was lost or timed out. The download goes on when the service can be reached again.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>The service cannot be reached.</translation>
    </message>
    <message>
        <source>The archive could not be written to the disk.</source>
        <translation>The archive could not be written to the disk.</translation>
    </message>
    <message>
        <source>The service answered the download with the error %1.</source>
        <translation>The service answered the download with the error %1.</translation>
    </message>
    <message>
        <source>The service sent something other than the archive (such as a web page).</source>
        <translation>The service sent something other than the archive (such as a web page).</translation>
    </message>
    <message>
        <source>The sign-in has expired. Sign in again to go on.</source>
        <translation>The sign-in has expired. Sign in again to go on.</translation>
    </message>
    <message>
        <source>The service refused the download (%1).</source>
        <translation>The service refused the download (%1).</translation>
    </message>
    <message>
        <source>The service refused the download: %1</source>
        <translation>The service refused the download: %1</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged or incomplete and could not be unpacked.</source>
        <translation>The downloaded archive is damaged or incomplete and could not be unpacked.</translation>
    </message>
    <message>
        <source>The service could not be reached, or the connection was lost, at each of %1 automatic retries. Install the package again to start over.</source>
        <translation>The service could not be reached, or the connection was lost, at each of %1 automatic retries. Install the package again to start over.</translation>
    </message>
    <message>
        <source>The downloaded archive has %1 bytes, but the catalogue gives %2 bytes for it. It was removed without being unpacked.</source>
        <translation>The downloaded archive has %1 bytes, but the catalogue gives %2 bytes for it. It was removed without being unpacked.</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Required by %1</source>
        <translation>Required by %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADD</translation>
    </message>
</context>
<context>
    <name>Pr::StepFailure</name>
    <message>
        <source>Can&apos;t open file (%1)</source>
        <translation>Can&apos;t open file (%1)</translation>
    </message>
    <message>
        <source>File writing error(%1)</source>
        <translation>File writing error(%1)</translation>
    </message>
    <message>
        <source>Folder could not be made (%1)</source>
        <translation>Folder could not be made (%1)</translation>
    </message>
    <message>
        <source>Path outside the project folder refused: %1</source>
        <translation>Path outside the project folder refused: %1</translation>
    </message>
    <message>
        <source>Copying failed: %1 (%2 =&gt; %3)</source>
        <translation>Copying failed: %1 (%2 =&gt; %3)</translation>
    </message>
    <message>
        <source>Source directory isn&apos;t found (%1)</source>
        <translation>Source directory isn&apos;t found (%1)</translation>
    </message>
    <message>
        <source>Destination directory isn&apos;t available (%1)</source>
        <translation>Destination directory isn&apos;t available (%1)</translation>
    </message>
    <message>
        <source>Packer could not be started: %1</source>
        <translation>Packer could not be started: %1</translation>
    </message>
    <message>
        <source>Setting XML attribute failed filepath: %1, attribute: %2, value: %3, description: %4</source>
        <translation>Setting XML attribute failed filepath: %1, attribute: %2, value: %3, description: %4</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <source>Select project folder</source>
        <translation>Select project folder</translation>
    </message>
    <message>
        <source>Cross-OS Project</source>
        <translation>Cross-OS Project</translation>
    </message>
    <message>
        <source>This project is configured for multiple operating systems.</source>
        <translation>This project is configured for multiple operating systems.</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>REMOVE CROSS-OS SUPPORT</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APPLICATION</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FEATURES</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Component System</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Command-line Runtimes Generator</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Command-line Build Tool</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed &amp; Headless Mode</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>AI Toolkit</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Template Editor Plugin</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Template Engine Plugin</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>ProjectDelegate</name>
    <message>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Make Cross-OS</source>
        <translation>Make Cross-OS</translation>
    </message>
    <message>
        <source>Upgrade Cross-OS</source>
        <translation>Upgrade Cross-OS</translation>
    </message>
    <message>
        <source>Open Editor</source>
        <translation>Open Editor</translation>
    </message>
    <message>
        <source>Open Code IDE</source>
        <translation>Open Code IDE</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</translation>
    </message>
    <message>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>This cross-OS project requires an upgrade for the current Operating System before it can run.</translation>
    </message>
    <message>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>CONFIGURE AND UPGRADE</translation>
    </message>
    <message>
        <source>MAKE CROSS-OS</source>
        <translation>MAKE CROSS-OS</translation>
    </message>
    <message>
        <source>UPGRADE CROSS-OS</source>
        <translation>UPGRADE CROSS-OS</translation>
    </message>
    <message>
        <source>FOREIGN OS</source>
        <translation>FOREIGN OS</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>UPDATE NEEDED</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>CROSS-OS</translation>
    </message>
    <message>
        <source>SDK not installed</source>
        <translation>SDK not installed</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No suitable SDKs</source>
        <translation>No suitable SDKs</translation>
    </message>
    <message>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>You have no suitable SDKs to upgrade project</translation>
    </message>
    <message>
        <source>Other OS Needs Upgrade</source>
        <translation>Other OS Needs Upgrade</translation>
    </message>
    <message>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</translation>
    </message>
    <message>
        <source>CREATE NEW</source>
        <translation>CREATE NEW</translation>
    </message>
    <message>
        <source>ADD EXISTING</source>
        <translation>ADD EXISTING</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Default IDE</source>
        <translation>Default IDE</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <source>Development</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installing</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Uninstalling</translation>
    </message>
    <message>
        <source>Creating Project</source>
        <translation>Creating Project</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Configuring Project</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Removing Project</translation>
    </message>
</context>
<context>
    <name>RegionComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Download Server</translation>
    </message>
</context>
<context>
    <name>ReinstallDialog</name>
    <message>
        <source>Reinstall samples</source>
        <translation>Reinstall samples</translation>
    </message>
    <message>
        <source>You are about to remove the sample files and reinstall them.</source>
        <translation>You are about to remove the sample files and reinstall them.</translation>
    </message>
    <message>
        <source> What should be done with your existing sample project?</source>
        <translation> What should be done with your existing sample project?</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Select installation folder</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Samples installation path</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <source>Remove Cross-OS Support?</source>
        <translation>Remove Cross-OS Support?</translation>
    </message>
    <message>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>REMOVE CROSS-OS SUPPORT</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <source>Delete Project</source>
        <translation>Delete Project</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&apos;Delete All&apos;&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Keep Data&apos;&lt;/b&gt;  deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ folder and its contents&lt;/li&gt;&lt;li&gt;source/ folder and its contents&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;Delete All&apos;&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Keep Data&apos;&lt;/b&gt;  deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ folder and its contents&lt;/li&gt;&lt;li&gt;source/ folder and its contents&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>DELETE ALL</translation>
    </message>
    <message>
        <source>KEEP DATA</source>
        <translation>KEEP DATA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; in %2</source>
        <translation>Project &lt;b&gt;%1&lt;/b&gt; in %2</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <source>UPGRADE SDK</source>
        <translation>UPGRADE SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <source>Customize Corvane Editor Options</source>
        <translation>Customize Corvane Editor Options</translation>
    </message>
    <message>
        <source>Additional arguments</source>
        <translation>Additional arguments</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile Enabled</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Remember</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>RUN</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <source>Customize Code Options</source>
        <translation>Customize Code Options</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Select IDE</source>
        <translation>Select IDE</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>$(Folder) — Project folder path (e.g., %1)</source>
        <translation>$(Folder) — Project folder path (e.g., %1)</translation>
    </message>
    <message>
        <source>$(File) — IDE project file path (e.g., %1)</source>
        <translation>$(File) — IDE project file path (e.g., %1)</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Remember</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>RUN</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <source>Customize Run Options</source>
        <translation>Customize Run Options</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile Enabled</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Remember</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>RUN</translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <source>Samples are not currently installed.&lt;br/&gt;To view and edit them, click the &lt;b&gt;INSTALL&lt;/b&gt; button above.</source>
        <translation>Samples are not currently installed.&lt;br/&gt;To view and edit them, click the &lt;b&gt;INSTALL&lt;/b&gt; button above.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Edit in Editor</source>
        <translation>Edit in Editor</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Open Source</translation>
    </message>
</context>
<context>
    <name>SampleListElement</name>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Edit Content</source>
        <translation>Edit Content</translation>
    </message>
    <message>
        <source>Edit in IDE</source>
        <translation>Edit in IDE</translation>
    </message>
</context>
<context>
    <name>SampleView</name>
    <message>
        <source>DEMOS</source>
        <translation>DEMOS</translation>
    </message>
    <message>
        <source>See the power of CORVANE in various demos showcasing different technology features.</source>
        <translation>See the power of CORVANE in various demos showcasing different technology features.</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>500+ samples in CorvaneScript covering virtually every feature in the engine</source>
        <translation>500+ samples in CorvaneScript covering virtually every feature in the engine</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>C++ API</translation>
    </message>
    <message>
        <source>C++ API usage examples.</source>
        <translation>C++ API usage examples.</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>C# API</translation>
    </message>
    <message>
        <source>C# API usage examples.</source>
        <translation>C# API usage examples.</translation>
    </message>
    <message>
        <source>3RD PARTY</source>
        <translation>3RD PARTY</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.</source>
        <translation>Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.</translation>
    </message>
</context>
<context>
    <name>SamplesPackGridView</name>
    <message>
        <source>3RD PARTY</source>
        <translation>3RD PARTY</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.</source>
        <translation>Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.</translation>
    </message>
    <message>
        <source>Samples are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Samples are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>INSTALL SAMPLE PACK AS PROJECT</translation>
    </message>
    <message>
        <source>SAMPLES PROJECT</source>
        <translation>SAMPLES PROJECT</translation>
    </message>
    <message>
        <source>REINSTALL</source>
        <translation>REINSTALL</translation>
    </message>
    <message>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>VIEW SOURCES ON GITHUB</translation>
    </message>
</context>
<context>
    <name>SdkDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Make Default</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
</context>
<context>
    <name>SdkInfoItem</name>
    <message>
        <source>Default SDK:</source>
        <translation>Default SDK:</translation>
    </message>
</context>
<context>
    <name>SdkView</name>
    <message>
        <source>Select SDK folder</source>
        <translation>Select SDK folder</translation>
    </message>
    <message>
        <source>ADD SDK</source>
        <translation>ADD SDK</translation>
    </message>
</context>
<context>
    <name>SignUpStep1</name>
    <message>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</translation>
    </message>
    <message>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Auto-detect...</source>
        <translation>Auto-detect...</translation>
    </message>
    <message>
        <source>I agree to receive information about CORVANE updates</source>
        <translation>I agree to receive information about CORVANE updates</translation>
    </message>
    <message>
        <source>I confirm that I read and agree with </source>
        <translation>I confirm that I read and agree with </translation>
    </message>
    <message>
        <source>the Privacy Policy Terms</source>
        <translation>the Privacy Policy Terms</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>SUBMIT</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Already have an account?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>SignUpStep2</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>Enter verification code</translation>
    </message>
    <message>
        <source>Please check &lt;b&gt;%1&lt;/b&gt; inbox for a verification message. If you can&apos;t find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:</source>
        <translation>Please check &lt;b&gt;%1&lt;/b&gt; inbox for a verification message. If you can&apos;t find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>SUBMIT</translation>
    </message>
    <message>
        <source>Haven&apos;t received the email?</source>
        <translation>Haven&apos;t received the email?</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Send again</translation>
    </message>
</context>
<context>
    <name>SignUpSuccess</name>
    <message>
        <source>Email is verified</source>
        <translation>Email is verified</translation>
    </message>
    <message>
        <source>Congratulations! Now you can sign in and start using CORVANE SDK.</source>
        <translation>Congratulations! Now you can sign in and start using CORVANE SDK.</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>GET STARTED</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Go Offline</translation>
    </message>
</context>
<context>
    <name>SocialView</name>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>Str</name>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a size: number and unit</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>Open SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimize to tray</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>Quit SDK Quillane</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <source>Creating Project</source>
        <translation>Creating Project</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Configuring Project</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Removing Project</translation>
    </message>
    <message>
        <source>Backing Up Project</source>
        <translation>Backing Up Project</translation>
    </message>
    <message>
        <source>Upgrading to Cross-OS</source>
        <translation>Upgrading to Cross-OS</translation>
    </message>
</context>
<context>
    <name>TaskDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>SDK version: %1</source>
        <translation>SDK version: %1</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>Create project</translation>
    </message>
    <message>
        <source>none for your platform</source>
        <translation>none for your platform</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <source>Create Project from %1</source>
        <translation>Create Project from %1</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>Select project folder</source>
        <translation>Select project folder</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Select template installation folder</source>
        <translation>Select template installation folder</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Template Installation Path</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FEATURES</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Component System</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Command-line Runtimes Generator</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Command-line Build Tool</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed &amp; Headless Mode</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Template Editor Plugin</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Template Engine Plugin</translation>
    </message>
    <message>
        <source>Plugins (%1)</source>
        <translation>Plugins (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</translation>
    </message>
    <message>
        <source>%1 %2 (%3) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (%3) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>CREATE NEW PROJECT</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>AI Toolkit</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <source>NO TEMPLATES</source>
        <translation>NO TEMPLATES</translation>
    </message>
    <message>
        <source>You do not have templates yet.</source>
        <translation>You do not have templates yet.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>To start working, you can:</translation>
    </message>
    <message>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <source>UNINSTALL</source>
        <translation>UNINSTALL</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>CREATE PROJECT</source>
        <translation>CREATE PROJECT</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Supported SDK Versions</source>
        <translation>Supported SDK Versions</translation>
    </message>
    <message>
        <source>Hide Info</source>
        <translation>Hide Info</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Show Info</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>More...</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <source>Download Template</source>
        <translation>Download Template</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Select installation folder</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Template Installation Path</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Your Engine and Editor plugins cannot have the same name</translation>
    </message>
    <message>
        <source>Plugin name should be a valid identifier</source>
        <translation>Plugin name should be a valid identifier</translation>
    </message>
    <message>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Plugin vendor should be a valid identifier</translation>
    </message>
    <message>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Your plugin name cannot be the same as the existing sample plugin name</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Plugin Name</translation>
    </message>
    <message>
        <source>Plugin Vendor</source>
        <translation>Plugin Vendor</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <source>Version manager</source>
        <translation>Version manager</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>More...</translation>
    </message>
</context>
<context>
    <name>ToolDelegate</name>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>UNINSTALL</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OPEN</translation>
    </message>
</context>
<context>
    <name>UninstallDialog</name>
    <message>
        <source>SDK Upgrade</source>
        <translation>SDK Upgrade</translation>
    </message>
    <message>
        <source>SDK Uninstall</source>
        <translation>SDK Uninstall</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be upgraded to &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be upgraded to &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be removed&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be removed&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed during the upgrade. </source>
        <translation>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed during the upgrade. </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed. </source>
        <translation>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed. </translation>
    </message>
    <message>
        <source>Any modifications to its files and structure will be lost.&lt;/p&gt;</source>
        <translation>Any modifications to its files and structure will be lost.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you sure you want to continue?&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Are you sure you want to continue?&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This version may also have installed demo, documentation, and sample projects that are not </source>
        <translation>&lt;p&gt;This version may also have installed demo, documentation, and sample projects that are not </translation>
    </message>
    <message>
        <source>compatible with the new SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>compatible with the new SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>compatible with any other SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>compatible with any other SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Choose how to handle them using the options below:&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Choose how to handle them using the options below:&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove demo projects and documentation</source>
        <translation>Remove demo projects and documentation</translation>
    </message>
    <message>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>Remove sample projects (may contain your modifications)</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>UPGRADE</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>UNINSTALL</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;These projects use this SDK&lt;/b&gt; and cannot be run or edited until they are configured with another SDK:&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;These projects use this SDK&lt;/b&gt; and cannot be run or edited until they are configured with another SDK:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UnsupportedText</name>
    <message>
        <source>&lt;b&gt;SDK QUILLANE 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the </source>
        <translation>&lt;b&gt;SDK QUILLANE 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the </translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>instructions</translation>
    </message>
</context>
<context>
    <name>UpdateQuillaneDialog</name>
    <message>
        <source>Install New SDK Quillane Update?</source>
        <translation>Install New SDK Quillane Update?</translation>
    </message>
    <message>
        <source>The new SDK Quillane version required for flawless running of the latest SDK version</source>
        <translation>The new SDK Quillane version required for flawless running of the latest SDK version</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>LATER</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALL</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Manage Account</source>
        <translation>Manage Account</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Your Engine and Editor plugins cannot have the same name</translation>
    </message>
    <message>
        <source>Float Precision</source>
        <translation>Float Precision</translation>
    </message>
    <message>
        <source>Double Precision</source>
        <translation>Double Precision</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
</context>
<context>
    <name>VersionNotSupportedPopup</name>
    <message>
        <source>Incompatible SDK Version</source>
        <translation>Incompatible SDK Version</translation>
    </message>
    <message>
        <source>The SDK Quillane version does not match the SDK version in use. This may lead to unstable or unexpected behavior.</source>
        <translation>The SDK Quillane version does not match the SDK version in use. This may lead to unstable or unexpected behavior.</translation>
    </message>
    <message>
        <source>UPDATE SDK QUILLANE</source>
        <translation>UPDATE SDK QUILLANE</translation>
    </message>
    <message>
        <source>PROCEED ANYWAY (NOT RECOMMENDED)</source>
        <translation>PROCEED ANYWAY (NOT RECOMMENDED)</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>%1 (Experimental)</source>
        <translation>%1 (Experimental)</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <source>Welcome to Corvane</source>
        <translation>Welcome to Corvane</translation>
    </message>
    <message>
        <source>You&apos;re about to download SDK and start developing your application.</source>
        <translation>You&apos;re about to download SDK and start developing your application.</translation>
    </message>
    <message>
        <source>What else you can do:</source>
        <translation>What else you can do:</translation>
    </message>
    <message>
        <source>Watch the </source>
        <translation>Watch the </translation>
    </message>
    <message>
        <source>video tutorial</source>
        <translation>video tutorial</translation>
    </message>
    <message>
        <source> on how to &lt;b&gt;use SDK Quillane&lt;/b&gt;.</source>
        <translation> on how to &lt;b&gt;use SDK Quillane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Check out &lt;b&gt;Samples&lt;/b&gt; and learn something new.</source>
        <translation>Check out &lt;b&gt;Samples&lt;/b&gt; and learn something new.</translation>
    </message>
    <message>
        <source>Adjust storage path, graphics settings and video mode in &lt;b&gt;Options menu&lt;/b&gt;.</source>
        <translation>Adjust storage path, graphics settings and video mode in &lt;b&gt;Options menu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use assets from &lt;b&gt;Add-Ons&lt;/b&gt; in your projects.</source>
        <translation>Use assets from &lt;b&gt;Add-Ons&lt;/b&gt; in your projects.</translation>
    </message>
    <message>
        <source>Read the </source>
        <translation>Read the </translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>documentation</translation>
    </message>
    <message>
        <source>List of </source>
        <translation>List of </translation>
    </message>
    <message>
        <source>video tutorials</source>
        <translation>video tutorials</translation>
    </message>
    <message>
        <source> will guide you through the main aspects of the technology.</source>
        <translation> will guide you through the main aspects of the technology.</translation>
    </message>
    <message>
        <source>Search the </source>
        <translation>Search the </translation>
    </message>
    <message>
        <source>forum</source>
        <translation>forum</translation>
    </message>
    <message>
        <source> to find answers to your questions.</source>
        <translation> to find answers to your questions.</translation>
    </message>
    <message>
        <source>Join our </source>
        <translation>Join our </translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>Discord Server</translation>
    </message>
    <message>
        <source> to discuss in real-time what&apos;s important for you.</source>
        <translation> to discuss in real-time what&apos;s important for you.</translation>
    </message>
    <message>
        <source>START CREATING</source>
        <translation>START CREATING</translation>
    </message>
    <message>
        <source>Do not show this screen in the future</source>
        <translation>Do not show this screen in the future</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
</context>
</TS>
