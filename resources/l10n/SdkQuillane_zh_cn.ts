<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddOnsStoreView</name>
    <message>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>自 2.17 起，资源&lt;b&gt;直接从扩展商店下载。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>您可以直接在编辑器中打开并解压已下载的资源包。</translation>
    </message>
    <message>
        <source>GO TO ADD-ON STORE</source>
        <translation>前往扩展商店</translation>
    </message>
</context>
<context>
    <name>AddSdkPopup</name>
    <message>
        <source>Add SDK</source>
        <translation>添加 SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>版本类型</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>安装 %1</translation>
    </message>
    <message>
        <source>Installation settings</source>
        <translation>安装设置</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>选择安装文件夹</translation>
    </message>
    <message>
        <source>SDK installation path</source>
        <translation>SDK 安装路径</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>示例安装路径</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>下载大小：</translation>
    </message>
    <message>
        <source>Installed Size:</source>
        <translation>安装后大小：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alternatively&lt;/b&gt;, you can &lt;a href=&apos; &apos;&gt;add the already installed&lt;/a&gt; Corvane SDK from your local drive.</source>
        <translation>&lt;b&gt;或者&lt;/b&gt;，您可以从本地磁盘&lt;a href=&apos; &apos;&gt;添加已安装的&lt;/a&gt; Corvane SDK。</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <source>Add-Ons</source>
        <translation>附加组件</translation>
    </message>
    <message>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>将可用的附加组件拖到右侧列表即可添加。</translation>
    </message>
    <message>
        <source>Manage installed add-ons</source>
        <translation>管理已安装的附加组件</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Read more in the documentation</source>
        <translation>在文档中了解更多</translation>
    </message>
    <message>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>编辑器随 SDK 提供，不会从您的项目构建。</translation>
    </message>
    <message>
        <source>Please provide a project name</source>
        <translation>请输入项目名称</translation>
    </message>
    <message>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>项目名称“%1”为保留名称。</translation>
    </message>
    <message>
        <source>Project name is allowed to contain only spaces, letters, numbers and the underscore-symbols. The name can&apos;t start with a digit!</source>
        <translation>项目名称只能包含空格、字母、数字和下划线，且不能以数字开头！</translation>
    </message>
    <message>
        <source>Please provide project location path</source>
        <translation>请输入项目位置路径</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>项目位置路径无效</translation>
    </message>
    <message>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>未找到应用程序：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project and try again.</source>
        <translation>请构建项目后重试。</translation>
    </message>
    <message>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>如需更改启动的应用程序，请使用 &lt;b&gt;自定义运行选项&lt;/b&gt; 对话框。</translation>
    </message>
    <message>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少编辑器：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>对项目运行 &lt;b&gt;配置&lt;/b&gt; 以重新复制。</translation>
    </message>
    <message>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Debug 编辑器：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Release 编辑器：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>对项目运行 &lt;b&gt;配置&lt;/b&gt; 以重新复制。如需改为打开 Release 编辑器，请在 &lt;b&gt;自定义 Corvane 编辑器选项&lt;/b&gt; 对话框中关闭 &lt;b&gt;调试&lt;/b&gt; 选项。</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>对项目运行 &lt;b&gt;配置&lt;/b&gt; 以重新复制。如需改为启动 Debug 编辑器，请在 &lt;b&gt;自定义 Corvane 编辑器选项&lt;/b&gt; 对话框中开启 &lt;b&gt;调试&lt;/b&gt; 选项。</translation>
    </message>
    <message>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Debug 构建：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Release 构建：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>请以 Debug 构建项目，或在 &lt;b&gt;自定义运行选项&lt;/b&gt; 对话框中关闭 &lt;b&gt;调试&lt;/b&gt; 选项以运行 Release 构建。</translation>
    </message>
    <message>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>请以 Release 构建项目，或在 &lt;b&gt;自定义运行选项&lt;/b&gt; 对话框中开启 &lt;b&gt;调试&lt;/b&gt; 选项以运行 Debug 构建。</translation>
    </message>
    <message>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>未找到运行选项中设置的应用程序：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>请检查 &lt;b&gt;可执行文件&lt;/b&gt; 字段中的名称，或将 &lt;b&gt;应用程序&lt;/b&gt; 设回 &lt;b&gt;默认&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>这两个选项都在 &lt;b&gt;自定义运行选项&lt;/b&gt; 对话框中。</translation>
    </message>
    <message>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>未找到 &lt;b&gt;dotnet&lt;/b&gt; 命令。</translation>
    </message>
    <message>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>C# 项目通过 .NET 启动。请安装 .NET，确认 &lt;b&gt;dotnet&lt;/b&gt; 位于 PATH 中，然后重试。</translation>
    </message>
    <message>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>文件存在，但未能启动：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>系统报告：&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>请检查该文件的访问权限，并确认它未被其他程序锁定或被杀毒软件拦截。</translation>
    </message>
    <message>
        <source>The application could not be started.</source>
        <translation>无法启动应用程序。</translation>
    </message>
    <message>
        <source>Project name is too long: it can have at most %1 characters.</source>
        <translation>项目名称过长：最多只能有 %1 个字符。</translation>
    </message>
    <message>
        <source>Project name can&apos;t start with a hyphen or a space.</source>
        <translation>项目名称不能以连字符或空格开头。</translation>
    </message>
    <message>
        <source>Project name can&apos;t end with a space.</source>
        <translation>项目名称不能以空格结尾。</translation>
    </message>
</context>
<context>
    <name>App::AddonPresenter</name>
    <message>
        <source>Addon install error</source>
        <translation>附加组件安装错误</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <source>Asset install error</source>
        <translation>资源安装错误</translation>
    </message>
    <message>
        <source>Sdk warning</source>
        <translation>SDK 警告</translation>
    </message>
    <message>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>请将 2.15.1 或更高版本的 SDK 设为默认 SDK 以查看此资源。</translation>
    </message>
    <message>
        <source>This asset is not supported by the default SDK.</source>
        <translation>默认 SDK 不支持此资源。</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <source>Demo install error</source>
        <translation>演示安装错误</translation>
    </message>
</context>
<context>
    <name>App::DocPresenter</name>
    <message>
        <source>Documentation install error</source>
        <translation>文档安装错误</translation>
    </message>
</context>
<context>
    <name>App::Private::Pipeline</name>
    <message>
        <source>The download of %1 was stopped.</source>
        <translation>%1 的下载已停止。</translation>
    </message>
    <message>
        <source>%1 could not be installed.</source>
        <translation>无法安装 %1。</translation>
    </message>
    <message>
        <source>The package could not be queued for installation.</source>
        <translation>无法将该软件包加入安装队列。</translation>
    </message>
    <message>
        <source>The SDK is not in the service&apos;s catalogue.</source>
        <translation>该 SDK 不在服务的目录中。</translation>
    </message>
    <message>
        <source>The installed SDK could not be registered.</source>
        <translation>无法注册已安装的 SDK。</translation>
    </message>
    <message>
        <source>The template is not in the service&apos;s catalogue.</source>
        <translation>该模板不在服务的目录中。</translation>
    </message>
    <message>
        <source>The installed template could not be registered.</source>
        <translation>无法注册已安装的模板。</translation>
    </message>
</context>
<context>
    <name>App::ProjectPresenter</name>
    <message>
        <source>Content Migration Log</source>
        <translation>内容迁移日志</translation>
    </message>
    <message>
        <source>Source Migration Log</source>
        <translation>源代码迁移日志</translation>
    </message>
    <message>
        <source>Template Migration Log</source>
        <translation>模板迁移日志</translation>
    </message>
    <message>
        <source>Project Operation Failed</source>
        <translation>项目操作失败</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed.</source>
        <translation>无法完成对项目 &lt;b&gt;%1&lt;/b&gt; 的操作。</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>The backup of project &lt;b&gt;%1&lt;/b&gt; into %2 failed. The project was not changed.</source>
        <translation>将项目 &lt;b&gt;%1&lt;/b&gt; 备份到 %2 失败。项目未被更改。</translation>
    </message>
    <message>
        <source>Project Creation Cancelled</source>
        <translation>已取消创建项目</translation>
    </message>
    <message>
        <source>The folder %1 already held files before the project was created, so it was kept. Remove what you do not need by hand.</source>
        <translation>文件夹 %1 在创建项目之前已包含文件，因此已保留。请手动删除不需要的内容。</translation>
    </message>
    <message>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>无法升级为跨操作系统</translation>
    </message>
    <message>
        <source>No Corvane SDK %1 is available for this OS.</source>
        <translation>此操作系统没有可用的 Corvane SDK %1。</translation>
    </message>
    <message>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>无法移除跨操作系统支持</translation>
    </message>
    <message>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>创建此项目所用的 SDK 未安装：%1。</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>重命名项目失败</translation>
    </message>
    <message>
        <source>You already have project %1 in this location</source>
        <translation>此位置已有您的项目 %1</translation>
    </message>
    <message>
        <source>Target project location is unavailable.</source>
        <translation>目标项目位置不可用。</translation>
    </message>
    <message>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>已存在具有您提供的名称和供应商的插件。</translation>
    </message>
    <message>
        <source>C++ Files</source>
        <translation>C++ 文件</translation>
    </message>
    <message>
        <source>VS Code Files</source>
        <translation>VS Code 文件</translation>
    </message>
    <message>
        <source>.csproj Files</source>
        <translation>.csproj 文件</translation>
    </message>
    <message>
        <source>invalid format, try updating SDK Quillane</source>
        <translation>格式无效，请尝试更新 SDK Quillane</translation>
    </message>
    <message>
        <source>this project is already added</source>
        <translation>此项目已添加</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>错误代码 %1</translation>
    </message>
    <message>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>无法导入项目 &lt;b&gt;%1&lt;/b&gt;：%2</translation>
    </message>
    <message>
        <source>Cannot Open Editor</source>
        <translation>无法打开编辑器</translation>
    </message>
    <message>
        <source>Cannot Run Project</source>
        <translation>无法运行项目</translation>
    </message>
    <message>
        <source>Project Import Failed</source>
        <translation>项目导入失败</translation>
    </message>
    <message>
        <source>Target project location is unavailable: %1 is a file, not a folder.</source>
        <translation>目标项目位置不可用：%1 是文件，而不是文件夹。</translation>
    </message>
    <message>
        <source>Target project location is unavailable: you can&apos;t create folders in %1.</source>
        <translation>目标项目位置不可用：您无法在 %1 中创建文件夹。</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: its project file could not be written (%2). What was made so far is in %3.</source>
        <translation>无法创建项目 &lt;b&gt;%1&lt;/b&gt;：无法写入其项目文件（%2）。已创建的内容位于 %3。</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: its project file could not be written (%2). The project file was left as it was.</source>
        <translation>无法配置项目 &lt;b&gt;%1&lt;/b&gt;：无法写入其项目文件（%2）。项目文件保持原样。</translation>
    </message>
    <message>
        <source>Failed to rename project: the disk is full</source>
        <translation>无法重命名项目：磁盘已满</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>无法写入该文件夹</translation>
    </message>
    <message>
        <source>a write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed: %2</source>
        <translation>无法完成对项目 &lt;b&gt;%1&lt;/b&gt; 的操作：%2</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2</source>
        <translation>无法创建项目 &lt;b&gt;%1&lt;/b&gt;：%2</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>该文件夹不存在。</translation>
    </message>
    <message>
        <source>The folder holds no project file (*.project). Choose the folder of a project or its project file.</source>
        <translation>该文件夹中没有项目文件 (*.project)。请选择项目的文件夹或其项目文件。</translation>
    </message>
    <message>
        <source>The folder holds more than one project file: choose one of them.</source>
        <translation>该文件夹中有多个项目文件：请选择其中一个。</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2 of its steps failed. The first ones:</source>
        <translation>无法创建项目 &lt;b&gt;%1&lt;/b&gt;：有 %2 个步骤失败。最先失败的几个：</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: %2 of its steps failed, so it may be only partly configured. The first ones:</source>
        <translation>无法配置项目 &lt;b&gt;%1&lt;/b&gt;：有 %2 个步骤失败，因此它可能只配置了一部分。最先失败的几个：</translation>
    </message>
    <message>
        <source>Every failed step is in the log file %1.</source>
        <translation>每个失败的步骤都记录在日志文件 %1 中。</translation>
    </message>
    <message>
        <source>The half-made project folder %1 was removed.</source>
        <translation>已删除未完成的项目文件夹 %1。</translation>
    </message>
    <message>
        <source>What was made so far is in %1.</source>
        <translation>目前已完成的内容位于 %1。</translation>
    </message>
    <message>
        <source>The backup of the project as it was is in %1.</source>
        <translation>项目原先状态的备份位于 %1。</translation>
    </message>
</context>
<context>
    <name>App::QuillanePresenter</name>
    <message>
        <source>NEW SDK QUILLANE</source>
        <translation>新版 SDK QUILLANE</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Quillane install error</source>
        <translation>Quillane 安装错误</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <source>Samples Installation Error</source>
        <translation>示例安装错误</translation>
    </message>
    <message>
        <source>Installing Samples</source>
        <translation>正在安装示例</translation>
    </message>
    <message>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>无法卸载示例。</translation>
    </message>
    <message>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>已存在具有相同 ID 或文件路径的包。</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>未找到清单文件或无法访问该文件。请确保该文件存在，并且您拥有访问它所需的权限。</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>文件格式无效或文件已损坏。</translation>
    </message>
    <message>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>示例文件夹无效。此示例包适用于其他操作系统。</translation>
    </message>
    <message>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>从远程服务器下载示例时出错。</translation>
    </message>
    <message>
        <source>At least %1 of free space is required.</source>
        <translation>至少需要 %1 的可用空间。</translation>
    </message>
    <message>
        <source>Insufficient hard disk space.</source>
        <translation>硬盘空间不足。</translation>
    </message>
    <message>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>目标安装文件夹不可用。请确保该文件夹存在，并且您拥有足够的访问权限。</translation>
    </message>
    <message>
        <source>Samples are already installed.</source>
        <translation>示例已安装。</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>此 SDK 已添加。</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>SDK 文件夹无效。</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>此 SDK 适用于其他操作系统。</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>该 SDK 正被一个或多个项目使用，无法升级或卸载。</translation>
    </message>
    <message>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>该 SDK 正在安装、升级或卸载。请等待操作完成。</translation>
    </message>
    <message>
        <source>SDK install error</source>
        <translation>SDK 安装错误</translation>
    </message>
    <message>
        <source>Import SDK</source>
        <translation>导入 SDK</translation>
    </message>
    <message>
        <source>Install SDK</source>
        <translation>安装 SDK</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
    <message>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>会话已过期，或您的帐户已在另一台计算机上登录。</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>当前操作正在进行，无法退出登录。</translation>
    </message>
    <message>
        <source>Login could not be found.</source>
        <translation>找不到该登录名。</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and &lt;a href=&apos;%1&apos;&gt;email is verified&lt;/a&gt;.</source>
        <translation>&lt;b&gt;凭据无效&lt;/b&gt;&lt;br/&gt;请确认登录名和密码正确，并且&lt;a href=&apos;%1&apos;&gt;电子邮件已验证&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>The account is blocked.</source>
        <translation>该帐户已被封禁。</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>该帐户已被停用。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;电子邮件已被使用&lt;/b&gt;&lt;br/&gt;请尝试使用其他电子邮件地址。</translation>
    </message>
    <message>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;验证码不正确&lt;/b&gt;&lt;br/&gt; 请从收到的电子邮件中复制验证码后重试。</translation>
    </message>
    <message>
        <source>Login already in use.</source>
        <translation>该登录名已被使用。</translation>
    </message>
    <message>
        <source>Unknown REST error occured (%1).</source>
        <translation>发生未知的 REST 错误 (%1)。</translation>
    </message>
    <message>
        <source>The network is unavailable.</source>
        <translation>网络不可用。</translation>
    </message>
    <message>
        <source>An internal error occured (%1).</source>
        <translation>发生内部错误 (%1)。</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美国</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <source>template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>导入模板</translation>
    </message>
</context>
<context>
    <name>App::ToolsPresenter</name>
    <message>
        <source>Tool install error</source>
        <translation>工具安装错误</translation>
    </message>
    <message>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 已安装。请先卸载它再下载其他版本。</translation>
    </message>
    <message>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>%1 的另一个版本正在下载中。</translation>
    </message>
</context>
<context>
    <name>AppApi</name>
    <message>
        <source>CorvaneScript only</source>
        <translation>仅 CorvaneScript</translation>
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
        <translation>C++（基于 Qt）</translation>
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
        <translation>空</translation>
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
        <translation>资源</translation>
    </message>
    <message>
        <source>Drag available asset to the right list to add it.</source>
        <translation>将可用的资源拖到右侧列表即可添加。</translation>
    </message>
    <message>
        <source>Manage installed assets</source>
        <translation>管理已安装的资源</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <source>ASSET STORE</source>
        <translation>资源商店</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>BundleItem</name>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>正在卸载</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>正在删除</translation>
    </message>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>至少需要 %1 可用空间。</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A download&apos;s progress: bytes received of the archive&apos;s bytes.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>CannotQuitMessage</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Do Not Close</source>
        <translation>不要关闭</translation>
    </message>
    <message>
        <source>Cannot close the application while the current operation is in progress. </source>
        <translation>当前操作正在进行，无法关闭应用程序。</translation>
    </message>
    <message>
        <source>SDK Quillane will close once the operation is complete.</source>
        <translation>操作完成后 SDK Quillane 将自动关闭。</translation>
    </message>
</context>
<context>
    <name>CdnComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>下载服务器</translation>
    </message>
    <message>
        <source>Sync in progress, please wait</source>
        <translation>正在同步，请稍候</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>同步失败</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <source>Configure Project</source>
        <translation>配置项目</translation>
    </message>
    <message>
        <source>CONFIGURE PROJECT</source>
        <translation>配置项目</translation>
    </message>
    <message>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>项目将升级到所选的 SDK 版本</translation>
    </message>
</context>
<context>
    <name>ConnectionLostIcon</name>
    <message>
        <source>The remote host cannot be reached. Please make sure 
that &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; is accessible.</source>
        <translation>无法连接远程主机。请确认
&lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; 可以访问。</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>创建新项目</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, </source>
        <translation>对于 2.21 及以上版本的 SDK，只能使用模板创建项目。要选择模板，请</translation>
    </message>
    <message>
        <source>go to the Templates tab</source>
        <translation>前往“模板”选项卡</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <source>FOREIGN OS</source>
        <translation>其他操作系统</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>跨操作系统</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <source>Keep Cross-OS Support?</source>
        <translation>保留跨操作系统支持？</translation>
    </message>
    <message>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>此项目支持跨操作系统。重新配置将更新当前操作系统的文件。是否保留跨操作系统支持？&lt;p&gt;&lt;b&gt;保留&lt;/b&gt;：更新当前操作系统的文件，并将另一操作系统的文件标记为需要升级。&lt;/p&gt;&lt;p&gt;&lt;b&gt;放弃&lt;/b&gt;：删除另一操作系统的文件，并将项目转换为单操作系统配置。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DROP CROSS-OS</source>
        <translation>放弃跨系统</translation>
    </message>
    <message>
        <source>KEEP CROSS-OS</source>
        <translation>保留跨系统</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <source>Cross-OS Upgrade Required</source>
        <translation>需要跨操作系统升级</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>此跨操作系统项目需要针对当前操作系统进行升级。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>DemoDelegate</name>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Copy as Project</source>
        <translation>复制为项目</translation>
    </message>
</context>
<context>
    <name>DemoView</name>
    <message>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>此 SDK 版本（&lt;b&gt;%1&lt;/b&gt;）已不再提供演示。请升级到 &lt;b&gt;%2&lt;/b&gt;，或选择其他 SDK。</translation>
    </message>
</context>
<context>
    <name>DocDelegate</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>双击以重命名</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <source>NO DEMOS</source>
        <translation>没有演示</translation>
    </message>
    <message>
        <source>You do not have any demos installed yet.</source>
        <translation>您尚未安装任何演示。</translation>
    </message>
    <message>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>默认 SDK 没有可用的演示。请尝试选择其他 SDK 版本。</translation>
    </message>
    <message>
        <source>NO PROJECTS</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <source>You do not have projects yet.</source>
        <translation>您还没有项目。</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>要开始工作，您可以：</translation>
    </message>
    <message>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ 创建新项目（需要已安装 SDK）。</translation>
    </message>
    <message>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ 从本地磁盘添加现有项目（之后即可在此处方便地进行编辑、升级或其他操作）。</translation>
    </message>
</context>
<context>
    <name>EmptyDelegate</name>
    <message>
        <source>NO SDKs</source>
        <translation>没有 SDK</translation>
    </message>
    <message>
        <source>To start working, &lt;b&gt;you should install Corvane SDK&lt;/b&gt; (Software Development Kit):&lt;br&gt;</source>
        <translation>开始工作前，&lt;b&gt;您需要安装 Corvane SDK&lt;/b&gt;（软件开发工具包）：&lt;br&gt;</translation>
    </message>
    <message>
        <source>1. Sign in with your Corvane developer account.&lt;br&gt;</source>
        <translation>1. 使用您的 Corvane 开发者账户登录。&lt;br&gt;</translation>
    </message>
    <message>
        <source>2. Choose the edition and version in the form on the left.&lt;br&gt;</source>
        <translation>2. 在左侧表单中选择版本类型和版本号。&lt;br&gt;</translation>
    </message>
    <message>
        <source>3. Click &apos;Install&apos;&lt;br&gt;&lt;br&gt;</source>
        <translation>3. 点击“安装”&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Alternatively, you can add the already installed Corvane SDK from your local drive.&lt;br&gt;&lt;br&gt;</source>
        <translation>您也可以从本地磁盘添加已安装的 Corvane SDK。&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Note: only the SDKs compatible with your operating system are offered for download.&lt;/i&gt;</source>
        <translation>&lt;i&gt;注意：仅提供与您的操作系统兼容的 SDK 供下载。&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <source>Foreign OS Project</source>
        <translation>其他操作系统的项目</translation>
    </message>
    <message>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>此项目是在 &lt;b&gt;%1&lt;/b&gt; 上创建的。是否升级以支持两种操作系统？</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1（%2）将被下载到&lt;b&gt;存储&lt;/b&gt;路径。</translation>
    </message>
    <message>
        <source>No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>没有适用于此操作系统的 CORVANE SDK 来构建项目。请先安装或下载匹配的 SDK 版本。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>Fs</name>
    <message>
        <source>The source file does not exist.</source>
        <translation>源文件不存在。</translation>
    </message>
    <message>
        <source>The destination directory is not exists.</source>
        <translation>目标文件夹不存在。</translation>
    </message>
    <message>
        <source>The source file could not be opened.</source>
        <translation>无法打开源文件。</translation>
    </message>
    <message>
        <source>The destination file could not be opened.</source>
        <translation>无法打开目标文件。</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>读取文件时出错。</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file (Out of memory, permission denied, etc.).</source>
        <translation>写入文件时出错（内存不足、权限被拒绝等）。</translation>
    </message>
    <message>
        <source>Not enough free disk space.</source>
        <translation>磁盘可用空间不足。</translation>
    </message>
    <message>
        <source>Failed to set file permissions (due to access rights restrictions, the file is unavailable, the access rights format is incorrect, or system errors)</source>
        <translation>无法设置文件权限（访问权限受限、文件不可用、权限格式不正确或系统错误）</translation>
    </message>
</context>
<context>
    <name>GroupButton</name>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;未知精度&gt;</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>导入项目</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>项目位置路径无效</translation>
    </message>
    <message>
        <source>Project path</source>
        <translation>项目路径</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>选择项目文件</translation>
    </message>
    <message>
        <source>Project File (*%1)</source>
        <translation>项目文件 (*%1)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>版本类型</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IMPORT PROJECT</source>
        <translation>导入项目</translation>
    </message>
</context>
<context>
    <name>InstallDialog</name>
    <message>
        <source>Create New Samples Project</source>
        <translation>新建示例项目</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>选择安装文件夹</translation>
    </message>
    <message>
        <source>Samples Installation Path</source>
        <translation>示例安装路径</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>新建项目</translation>
    </message>
</context>
<context>
    <name>InstallSdkDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KnowledgeView</name>
    <message>
        <source>ONLINE DOCS</source>
        <translation>在线文档</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within CORVANE.

Online version is constantly updated by the team of technical writers.</source>
        <translation>我们详尽而条理清晰的文档涵盖了 CORVANE 开发的方方面面。

在线版本由技术写作团队持续更新。</translation>
    </message>
    <message>
        <source>OFFLINE DOCS</source>
        <translation>离线文档</translation>
    </message>
    <message>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>离线版本是在线文档的 CHM 格式快照（您可能需要安装查看器）。</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>论坛</translation>
    </message>
    <message>
        <source>There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others.</source>
        <translation>这里有一个出色而友好的实时 3D 专业人士社区，他们在线分享知识。加入并寻求帮助，或与他人分享您的想法。</translation>
    </message>
    <message>
        <source>DISCORD SERVER</source>
        <translation>DISCORD 服务器</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what&apos;s important for you.</source>
        <translation>与 CORVANE 爱好者和开发团队取得联系的最快方式。实时讨论对您重要的事情。</translation>
    </message>
    <message>
        <source>PRIVATE SUPPORT</source>
        <translation>专属支持</translation>
    </message>
    <message>
        <source>Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA.</source>
        <translation>专属支持人员与核心技术工程师携手，帮助您解决使用 CORVANE 时遇到的任何问题。快速获得专业帮助！如果您需要讨论受保密协议约束的内容，请使用此安全渠道。</translation>
    </message>
</context>
<context>
    <name>LanguageComboBox</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane 无法接收之后启动传来的链接：无法打开其单实例通道（%1）。</translation>
    </message>
    <message>
        <source>Incompatible libraries found. Required Microsoft Visual C++ Redistributable version: %1. Please download and install the latest version here: </source>
        <translation>发现不兼容的库。所需的 Microsoft Visual C++ Redistributable 版本：%1。请从此处下载并安装最新版本： </translation>
    </message>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
    <message>
        <source>Cannot write to the installation directory %1. Reinstall SDK Quillane into a writable location.</source>
        <translation>无法写入安装目录 %1。请将 SDK Quillane 重新安装到可写的位置。</translation>
    </message>
    <message>
        <source>Error occurred</source>
        <translation>发生错误</translation>
    </message>
    <message>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>无法联网。正在切换到离线模式。</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>%1 could not be installed. %2</source>
        <translation>无法安装 %1。%2</translation>
    </message>
    <message>
        <source>The service answered a catalogue request with the error %1, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>服务对目录请求返回了错误 %1，因此部分列表为空。服务恢复后，请注销并重新登录以加载它们。</translation>
    </message>
    <message>
        <source>Some catalogues could not be loaded: the connection to the service failed, so some lists are empty. Sign out and in again to load them once the service can be reached.</source>
        <translation>部分目录无法加载：与服务的连接失败，因此部分列表为空。服务可访问后，请注销并重新登录以加载它们。</translation>
    </message>
    <message>
        <source>Catalogues not loaded</source>
        <translation>目录未加载</translation>
    </message>
    <message>
        <source>SDK Quillane cannot start: it has no list of the developer service&apos;s mirrors to connect to.</source>
        <translation>SDK Quillane 无法启动：没有可连接的开发者服务镜像列表。</translation>
    </message>
    <message>
        <source>Start it with --config &lt;file&gt; naming a mirror list, or place quillane.xml beside the program.</source>
        <translation>请使用 --config &lt;文件&gt; 指定镜像列表启动，或将 quillane.xml 放在程序旁边。</translation>
    </message>
    <message>
        <source>SDK Quillane is already running for this user, but this start cannot reach it (%1). It may run in another session of yours (another login or desktop): use it there, or close it there and start SDK Quillane here again.</source>
        <translation>SDK Quillane 已在此用户下运行，但本次启动无法连接到它（%1）。它可能运行在您的另一个会话中（另一次登录或另一个桌面）：请在那里使用它，或在那里关闭它后在此处重新启动 SDK Quillane。</translation>
    </message>
    <message>
        <source>The service&apos;s answer to a catalogue request could not be read, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>无法读取服务对目录请求的应答，因此部分列表为空。服务恢复后，请注销并重新登录以加载它们。</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Welcome to SDK Quillane</source>
        <translation>欢迎使用 SDK Quillane</translation>
    </message>
    <message>
        <source>Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.</source>
        <translation>在一个应用中管理您所有的 CORVANE 项目和 SDK，浏览演示以及为美术人员和程序员准备的丰富示例库。</translation>
    </message>
    <message>
        <source>Login or Email</source>
        <translation>登录名或电子邮件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>New to CORVANE?</source>
        <translation>初次使用 CORVANE？</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建帐户</translation>
    </message>
    <message>
        <source>Having problems?</source>
        <translation>遇到问题？</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>离线使用</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>(build %1)</source>
        <translation>(内部版本 %1)</translation>
    </message>
    <message>
        <source>© Corvane. All rights reserved.</source>
        <translation>© Corvane。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>MainViewHeader</name>
    <message>
        <source>No SDKs. Add</source>
        <translation>没有 SDK。添加</translation>
    </message>
    <message>
        <source>Select SDK folder</source>
        <translation>选择 SDK 文件夹</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>升级项目所需的模板在离线状态下不可用。升级过程中它将被自动下载到&lt;b&gt;模板安装路径&lt;/b&gt;。请连接互联网后重试。</translation>
    </message>
    <message>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>需要 %1 模板（%2）。项目升级过程中它将被自动下载到&lt;b&gt;模板安装路径&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Backup Path</source>
        <translation>备份路径</translation>
    </message>
    <message>
        <source>Upgrade Project</source>
        <translation>升级项目</translation>
    </message>
    <message>
        <source>You are going to upgrade the project to &lt;b&gt;%1 (%2)&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>您将把项目升级到 &lt;b&gt;%1 (%2)&lt;/b&gt;。此操作无法撤销，之后也无法将项目降级。请注意，某些插件/附加组件可能会不可用或无法正常工作。</translation>
    </message>
    <message>
        <source>Make Backup</source>
        <translation>创建备份</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <source>Migrate Content</source>
        <translation>迁移内容</translation>
    </message>
    <message>
        <source>Patch Project Files</source>
        <translation>修补项目文件</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UPGRADE PROJECT</source>
        <translation>升级项目</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <source>Project Migration Problems</source>
        <translation>项目迁移问题</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;警告！&lt;/b&gt;项目迁移时出现错误。&lt;br&gt;部分项目文件可能未被升级。</translation>
    </message>
    <message>
        <source>An upgrade script did not finish successfully.</source>
        <translation>某个升级脚本未成功完成。</translation>
    </message>
    <message>
        <source>ERRORS</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>...and %1 more.</source>
        <translation>……以及另外 %1 个。</translation>
    </message>
    <message>
        <source>See the migration logs for details:</source>
        <translation>详情请查看迁移日志：</translation>
    </message>
    <message>
        <source>A backup of the original project was saved to %1.</source>
        <translation>原始项目的备份已保存到 %1。</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>故障排除</translation>
    </message>
    <message>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>在文档中了解如何解决迁移问题</translation>
    </message>
    <message>
        <source>Ask the community on Discord</source>
        <translation>在 Discord 上向社区提问</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>联系支持</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>NavigationMenu</name>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>My Projects</source>
        <translation>我的项目</translation>
    </message>
    <message>
        <source>SDKs</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Add-Ons</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>演示</translation>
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
        <translation>第三方</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>知识库</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Offline Docs</source>
        <translation>离线文档</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>论坛</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Private Support</source>
        <translation>专属支持</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>全局选项</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <source>Corvane %1 is now available for download! See what&apos;s new in our &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</source>
        <translation>Corvane %1 现已可供下载！在我们的&lt;a href=&quot;devlog&quot;&gt;开发日志&lt;/a&gt;中查看新内容</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <source>hotfix</source>
        <translation>热修复</translation>
    </message>
    <message>
        <source>is now available</source>
        <translation>现已推出</translation>
    </message>
    <message>
        <source>INSTALL NEW VERSION</source>
        <translation>安装新版本</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>新功能</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <source>NO ASSETS</source>
        <translation>没有资源</translation>
    </message>
    <message>
        <source>You don&apos;t have any assets yet.</source>
        <translation>您还没有任何资源。</translation>
    </message>
    <message>
        <source>You can get new assets in </source>
        <translation>您可以在</translation>
    </message>
    <message>
        <source>Asset Store</source>
        <translation>资源商店</translation>
    </message>
    <message>
        <source>: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>获取新资源：在资源商店网站上点击 GET 按钮，所选资源即可在此标签页中下载和使用。</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>目录不存在</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>存储路径</translation>
    </message>
    <message>
        <source>Select storage path</source>
        <translation>选择存储路径</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <translation>显示欢迎屏幕</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Qt Path</source>
        <translation>Qt 路径</translation>
    </message>
    <message>
        <source>Select Qt folder</source>
        <translation>选择 Qt 文件夹</translation>
    </message>
    <message>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>默认视频选项</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>视频调试</translation>
    </message>
    <message>
        <source>Offscreen</source>
        <translation>离屏渲染</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Stereo 3D</source>
        <translation>立体 3D</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The desktop has no system tray to close to.</source>
        <translation>桌面没有可关闭到的系统托盘。</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
</context>
<context>
    <name>PackageDetail</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>OPEN FOLDER</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>系统要求</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>COPY AS PROJECT</source>
        <translation>复制为项目</translation>
    </message>
</context>
<context>
    <name>PackagePickerDialog</name>
    <message>
        <source>AVAILABLE</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>Pk</name>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>至少需要 %1 的可用空间。</translation>
    </message>
    <message>
        <source>Target installation folder is unavailable.</source>
        <translation>目标安装文件夹不可用。</translation>
    </message>
    <message>
        <source>The provided package is already queued.</source>
        <translation>该软件包已在队列中。</translation>
    </message>
    <message>
        <source>A %1 with the same ID or filepath already exists.</source>
        <translation>已存在具有相同 ID 或文件路径的 %1。</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>找不到清单文件或无法访问。请确认该文件存在且您拥有访问它所需的权限。</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>文件格式无效或文件已损坏。</translation>
    </message>
    <message>
        <source>Archive extraction stopped: the archive could not be read (%1)</source>
        <translation>归档解压已停止：无法读取该归档（%1）</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>no progress</source>
        <translation>没有进展</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>已崩溃</translation>
    </message>
    <message>
        <source>This %1 is intended for other Operating System.</source>
        <translation>此 %1 适用于其他操作系统。</translation>
    </message>
    <message>
        <source>The connection to the service was lost or timed out. The download goes on when the service can be reached again.</source>
        <translation>与服务的连接已断开或超时。服务恢复可用后，下载将继续。</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>无法连接到服务。</translation>
    </message>
    <message>
        <source>The archive could not be written to the disk.</source>
        <translation>无法将归档写入磁盘。</translation>
    </message>
    <message>
        <source>The service answered the download with the error %1.</source>
        <translation>服务对下载返回了错误 %1。</translation>
    </message>
    <message>
        <source>The service sent something other than the archive (such as a web page).</source>
        <translation>服务发送的不是归档，而是其他内容（例如网页）。</translation>
    </message>
    <message>
        <source>The sign-in has expired. Sign in again to go on.</source>
        <translation>登录已过期。请重新登录以继续。</translation>
    </message>
    <message>
        <source>The service refused the download (%1).</source>
        <translation>服务拒绝了下载（%1）。</translation>
    </message>
    <message>
        <source>The service refused the download: %1</source>
        <translation>服务拒绝了下载：%1</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged or incomplete and could not be unpacked.</source>
        <translation>下载的归档已损坏或不完整，无法解压。</translation>
    </message>
    <message>
        <source>The service could not be reached, or the connection was lost, at each of %1 automatic retries. Install the package again to start over.</source>
        <translation>在 %1 次自动重试中，每次都无法访问服务或连接中断。请重新安装该软件包以从头开始。</translation>
    </message>
    <message>
        <source>The downloaded archive has %1 bytes, but the catalogue gives %2 bytes for it. It was removed without being unpacked.</source>
        <translation>下载的归档为 %1 字节，但目录中给出的大小为 %2 字节。它已被删除，未解压。</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Required by %1</source>
        <translation>被 %1 依赖</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>Pr::StepFailure</name>
    <message>
        <source>Can&apos;t open file (%1)</source>
        <translation>无法打开文件（%1）</translation>
    </message>
    <message>
        <source>File writing error(%1)</source>
        <translation>写入文件出错（%1）</translation>
    </message>
    <message>
        <source>Folder could not be made (%1)</source>
        <translation>无法创建文件夹（%1）</translation>
    </message>
    <message>
        <source>Path outside the project folder refused: %1</source>
        <translation>已拒绝项目文件夹之外的路径：%1</translation>
    </message>
    <message>
        <source>Copying failed: %1 (%2 =&gt; %3)</source>
        <translation>复制失败：%1（%2 =&gt; %3）</translation>
    </message>
    <message>
        <source>Source directory isn&apos;t found (%1)</source>
        <translation>未找到源文件夹（%1）</translation>
    </message>
    <message>
        <source>Destination directory isn&apos;t available (%1)</source>
        <translation>目标文件夹不可用（%1）</translation>
    </message>
    <message>
        <source>Packer could not be started: %1</source>
        <translation>无法启动打包工具：%1</translation>
    </message>
    <message>
        <source>Setting XML attribute failed filepath: %1, attribute: %2, value: %3, description: %4</source>
        <translation>设置 XML 属性失败，文件：%1，属性：%2，值：%3，说明：%4</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <source>Select project folder</source>
        <translation>选择项目文件夹</translation>
    </message>
    <message>
        <source>Cross-OS Project</source>
        <translation>跨操作系统项目</translation>
    </message>
    <message>
        <source>This project is configured for multiple operating systems.</source>
        <translation>此项目已配置为支持多个操作系统。</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>移除跨系统支持</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>组件系统</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>命令行运行时生成器</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>命令行构建工具</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed 与无界面模式</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>AI 工具包</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>模板编辑器插件</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>模板引擎插件</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>附加组件</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProjectDelegate</name>
    <message>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;缺少重要的项目文件。&lt;/b&gt;&lt;br&gt;要恢复它们，请在&lt;b&gt;配置项目&lt;/b&gt;窗口中选择合适的 SDK 版本。</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Make Cross-OS</source>
        <translation>设为跨操作系统</translation>
    </message>
    <message>
        <source>Upgrade Cross-OS</source>
        <translation>跨操作系统升级</translation>
    </message>
    <message>
        <source>Open Editor</source>
        <translation>打开编辑器</translation>
    </message>
    <message>
        <source>Open Code IDE</source>
        <translation>打开代码 IDE</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>该项目可以升级。建议在升级前进行备份，因为升级后的项目无法还原。</translation>
    </message>
    <message>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>此项目是在其他操作系统上创建的。请启用跨操作系统支持以在此构建和运行。</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>此跨操作系统项目需要针对当前操作系统升级后才能运行。</translation>
    </message>
    <message>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>配置并升级</translation>
    </message>
    <message>
        <source>MAKE CROSS-OS</source>
        <translation>设为跨操作系统</translation>
    </message>
    <message>
        <source>UPGRADE CROSS-OS</source>
        <translation>跨操作系统升级</translation>
    </message>
    <message>
        <source>FOREIGN OS</source>
        <translation>其他操作系统</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>跨操作系统</translation>
    </message>
    <message>
        <source>SDK not installed</source>
        <translation>SDK 未安装</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No suitable SDKs</source>
        <translation>没有合适的 SDK</translation>
    </message>
    <message>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>您没有可用于升级项目的合适 SDK</translation>
    </message>
    <message>
        <source>Other OS Needs Upgrade</source>
        <translation>其他操作系统需要升级</translation>
    </message>
    <message>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>此操作系统的文件已更新。请在另一操作系统上打开项目以同步并更新其文件。</translation>
    </message>
    <message>
        <source>CREATE NEW</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>ADD EXISTING</source>
        <translation>添加现有项目</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Default IDE</source>
        <translation>默认 IDE</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <source>Development</source>
        <translation>开发</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>单精度</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双精度</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>正在卸载</translation>
    </message>
    <message>
        <source>Creating Project</source>
        <translation>正在创建项目</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>正在配置项目</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>正在删除项目</translation>
    </message>
</context>
<context>
    <name>RegionComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>下载服务器</translation>
    </message>
</context>
<context>
    <name>ReinstallDialog</name>
    <message>
        <source>Reinstall samples</source>
        <translation>重新安装示例</translation>
    </message>
    <message>
        <source>You are about to remove the sample files and reinstall them.</source>
        <translation>即将删除示例文件并重新安装。</translation>
    </message>
    <message>
        <source> What should be done with your existing sample project?</source>
        <translation> 如何处理现有的示例项目？</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>选择安装文件夹</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>示例安装路径</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <source>Remove Cross-OS Support?</source>
        <translation>移除跨操作系统支持？</translation>
    </message>
    <message>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>这将删除另一操作系统的二进制文件，并将项目转换为单操作系统配置。当前操作系统的文件将被保留。您之后可以重新启用跨操作系统支持。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>移除跨系统支持</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <source>Delete Project</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&apos;Delete All&apos;&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Keep Data&apos;&lt;/b&gt;  deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ folder and its contents&lt;/li&gt;&lt;li&gt;source/ folder and its contents&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;“全部删除”&lt;/b&gt;将永久删除项目文件夹及其全部内容。&lt;/p&gt;&lt;p&gt;&lt;b&gt;“保留数据”&lt;/b&gt;  将删除除以下内容外的所有项目文件：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ 文件夹及其内容&lt;/li&gt;&lt;li&gt;source/ 文件夹及其内容&lt;/li&gt;&lt;li&gt;用户创建的文件&lt;/li&gt;&lt;li&gt;用户修改的文件&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>KEEP DATA</source>
        <translation>保留数据</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; in %2</source>
        <translation>项目 &lt;b&gt;%1&lt;/b&gt;，位于 %2</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <source>UPGRADE SDK</source>
        <translation>升级 SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <source>Customize Corvane Editor Options</source>
        <translation>自定义 Corvane 编辑器选项</translation>
    </message>
    <message>
        <source>Additional arguments</source>
        <translation>附加参数</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>启用 Microprofile</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <source>Customize Code Options</source>
        <translation>自定义代码选项</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <source>Select IDE</source>
        <translation>选择 IDE</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>$(Folder) — Project folder path (e.g., %1)</source>
        <translation>$(Folder) — 项目文件夹路径（例如 %1）</translation>
    </message>
    <message>
        <source>$(File) — IDE project file path (e.g., %1)</source>
        <translation>$(File) — IDE 项目文件路径（例如 %1）</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <source>Customize Run Options</source>
        <translation>自定义运行选项</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>启用 Microprofile</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <source>Samples are not currently installed.&lt;br/&gt;To view and edit them, click the &lt;b&gt;INSTALL&lt;/b&gt; button above.</source>
        <translation>示例当前尚未安装。&lt;br/&gt;要查看和编辑示例，请点击上方的&lt;b&gt;安装&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Edit in Editor</source>
        <translation>在编辑器中编辑</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>打开源代码</translation>
    </message>
</context>
<context>
    <name>SampleListElement</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Edit Content</source>
        <translation>编辑内容</translation>
    </message>
    <message>
        <source>Edit in IDE</source>
        <translation>在 IDE 中编辑</translation>
    </message>
</context>
<context>
    <name>SampleView</name>
    <message>
        <source>DEMOS</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>See the power of CORVANE in various demos showcasing different technology features.</source>
        <translation>通过展示各种技术功能的演示，感受 CORVANE 的强大。</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>500+ samples in CorvaneScript covering virtually every feature in the engine</source>
        <translation>500 多个 CorvaneScript 示例，几乎涵盖引擎的所有功能</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>C++ API</translation>
    </message>
    <message>
        <source>C++ API usage examples.</source>
        <translation>C++ API 使用示例。</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>C# API</translation>
    </message>
    <message>
        <source>C# API usage examples.</source>
        <translation>C# API 使用示例。</translation>
    </message>
    <message>
        <source>3RD PARTY</source>
        <translation>第三方</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.</source>
        <translation>集成示例，演示如何让 CORVANE 与各种第三方平台和系统协同工作。</translation>
    </message>
</context>
<context>
    <name>SamplesPackGridView</name>
    <message>
        <source>3RD PARTY</source>
        <translation>第三方</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.</source>
        <translation>集成示例，展示如何让 Corvane 与各种第三方平台和系统协同工作。</translation>
    </message>
    <message>
        <source>Samples are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>此 SDK 版本（&lt;b&gt;%1&lt;/b&gt;）的示例已不再提供。请升级到 &lt;b&gt;%2&lt;/b&gt;，或选择其他 SDK。</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>将示例包安装为项目</translation>
    </message>
    <message>
        <source>SAMPLES PROJECT</source>
        <translation>示例项目</translation>
    </message>
    <message>
        <source>REINSTALL</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>在 GITHUB 上查看源代码</translation>
    </message>
</context>
<context>
    <name>SdkDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
</context>
<context>
    <name>SdkInfoItem</name>
    <message>
        <source>Default SDK:</source>
        <translation>默认 SDK：</translation>
    </message>
</context>
<context>
    <name>SdkView</name>
    <message>
        <source>Select SDK folder</source>
        <translation>选择 SDK 文件夹</translation>
    </message>
    <message>
        <source>ADD SDK</source>
        <translation>添加 SDK</translation>
    </message>
</context>
<context>
    <name>SignUpStep1</name>
    <message>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;输入无效&lt;/b&gt;&lt;br/&gt;请确保该值少于 50 个字符，且只包含字母、数字、&apos;-&apos;、&apos;_&apos;、&apos;.&apos; 或空格。</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;凭据无效&lt;/b&gt;&lt;br/&gt;请确保电子邮件地址有效，且密码至少包含 6 个字符。</translation>
    </message>
    <message>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>您必须确认接受 EULA 和隐私政策条款！请勾选相应选项以完成注册。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建帐户</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>Auto-detect...</source>
        <translation>正在自动检测...</translation>
    </message>
    <message>
        <source>I agree to receive information about CORVANE updates</source>
        <translation>我同意接收有关 CORVANE 更新的信息</translation>
    </message>
    <message>
        <source>I confirm that I read and agree with </source>
        <translation>我确认已阅读并同意</translation>
    </message>
    <message>
        <source>the Privacy Policy Terms</source>
        <translation>隐私政策条款</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>已有帐户？</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>SignUpStep2</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>输入验证码</translation>
    </message>
    <message>
        <source>Please check &lt;b&gt;%1&lt;/b&gt; inbox for a verification message. If you can&apos;t find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:</source>
        <translation>请在 &lt;b&gt;%1&lt;/b&gt; 的收件箱中查找验证邮件。如果找不到，请检查垃圾邮件文件夹。点击邮件中的链接，或在此处提交邮件中的验证码：</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Haven&apos;t received the email?</source>
        <translation>没有收到邮件？</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>重新发送</translation>
    </message>
</context>
<context>
    <name>SignUpSuccess</name>
    <message>
        <source>Email is verified</source>
        <translation>电子邮件已验证</translation>
    </message>
    <message>
        <source>Congratulations! Now you can sign in and start using CORVANE SDK.</source>
        <translation>恭喜！现在您可以登录并开始使用 CORVANE SDK。</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>离线使用</translation>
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
        <translation>论坛</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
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
        <translation>字节</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>KB</translation>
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
        <translation>1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <translation>打开 SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>退出 SDK Quillane</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <source>Creating Project</source>
        <translation>正在创建项目</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>正在配置项目</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>正在删除项目</translation>
    </message>
    <message>
        <source>Backing Up Project</source>
        <translation>正在备份项目</translation>
    </message>
    <message>
        <source>Upgrading to Cross-OS</source>
        <translation>正在升级为跨系统</translation>
    </message>
</context>
<context>
    <name>TaskDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>SDK version: %1</source>
        <translation>SDK 版本：%1</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>创建项目</translation>
    </message>
    <message>
        <source>none for your platform</source>
        <translation>没有适用于您平台的版本</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <source>Create Project from %1</source>
        <translation>从 %1 创建项目</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Select project folder</source>
        <translation>选择项目文件夹</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Select template installation folder</source>
        <translation>选择模板安装文件夹</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>模板安装路径</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>组件系统</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>命令行运行时生成器</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>命令行构建工具</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock 分布式与无界面模式</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>模板编辑器插件</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>模板引擎插件</translation>
    </message>
    <message>
        <source>Plugins (%1)</source>
        <translation>插件 (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) 将下载到&lt;b&gt;存储&lt;/b&gt;路径。</translation>
    </message>
    <message>
        <source>%1 %2 (%3) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (%3) 将下载到&lt;b&gt;模板安装路径&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>AI 工具包</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <source>NO TEMPLATES</source>
        <translation>没有模板</translation>
    </message>
    <message>
        <source>You do not have templates yet.</source>
        <translation>您还没有模板。</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>要开始工作，您可以：</translation>
    </message>
    <message>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ 从本地磁盘添加现有模板（之后即可在此处方便地使用）。</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>CREATE PROJECT</source>
        <translation>创建项目</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Supported SDK Versions</source>
        <translation>支持的 SDK 版本</translation>
    </message>
    <message>
        <source>Hide Info</source>
        <translation>隐藏信息</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>选择安装文件夹</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>模板安装路径</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>引擎插件和编辑器插件不能同名</translation>
    </message>
    <message>
        <source>Plugin name should be a valid identifier</source>
        <translation>插件名称必须是有效的标识符</translation>
    </message>
    <message>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>插件供应商必须是有效的标识符</translation>
    </message>
    <message>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>插件名称不能与现有示例插件的名称相同</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>插件名称</translation>
    </message>
    <message>
        <source>Plugin Vendor</source>
        <translation>插件供应商</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <source>Version manager</source>
        <translation>版本管理</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
</context>
<context>
    <name>ToolDelegate</name>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>UninstallDialog</name>
    <message>
        <source>SDK Upgrade</source>
        <translation>SDK 升级</translation>
    </message>
    <message>
        <source>SDK Uninstall</source>
        <translation>SDK 卸载</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be upgraded to &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; 将升级到 &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be removed&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; 将被移除&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed during the upgrade. </source>
        <translation>&lt;p&gt;&lt;b&gt;警告：&lt;/b&gt;升级期间将完全移除当前 SDK 版本。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed. </source>
        <translation>&lt;p&gt;&lt;b&gt;警告：&lt;/b&gt;将完全移除当前 SDK 版本。</translation>
    </message>
    <message>
        <source>Any modifications to its files and structure will be lost.&lt;/p&gt;</source>
        <translation>对其文件和结构的任何修改都将丢失。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you sure you want to continue?&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;确定要继续吗？&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This version may also have installed demo, documentation, and sample projects that are not </source>
        <translation>&lt;p&gt;此版本可能还安装了演示项目、文档和示例项目，它们</translation>
    </message>
    <message>
        <source>compatible with the new SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>与新 SDK 不兼容，如不移除将保留在磁盘上。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>compatible with any other SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>与其他任何 SDK 都不兼容，如不移除将保留在磁盘上。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Choose how to handle them using the options below:&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;请使用下面的选项选择如何处理它们：&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove demo projects and documentation</source>
        <translation>移除演示项目和文档</translation>
    </message>
    <message>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>移除示例项目（可能包含您的修改）</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;These projects use this SDK&lt;/b&gt; and cannot be run or edited until they are configured with another SDK:&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;以下项目使用此 SDK&lt;/b&gt;，在用其他 SDK 配置之前将无法运行或编辑：&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UnsupportedText</name>
    <message>
        <source>&lt;b&gt;SDK QUILLANE 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the </source>
        <translation>&lt;b&gt;SDK QUILLANE 2 不支持此项目版本&lt;/b&gt;，因此运行项目时可能出错。请使用 SDK Quillane 1.9.* 或按照</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>UpdateQuillaneDialog</name>
    <message>
        <source>Install New SDK Quillane Update?</source>
        <translation>安装新的 SDK Quillane 更新？</translation>
    </message>
    <message>
        <source>The new SDK Quillane version required for flawless running of the latest SDK version</source>
        <translation>需要新版 SDK Quillane 才能顺利运行最新版本的 SDK</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Manage Account</source>
        <translation>管理帐户</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Float</source>
        <translation>单精度</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双精度</translation>
    </message>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>引擎插件和编辑器插件不能同名</translation>
    </message>
    <message>
        <source>Float Precision</source>
        <translation>单精度</translation>
    </message>
    <message>
        <source>Double Precision</source>
        <translation>双精度</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
</context>
<context>
    <name>VersionNotSupportedPopup</name>
    <message>
        <source>Incompatible SDK Version</source>
        <translation>SDK 版本不兼容</translation>
    </message>
    <message>
        <source>The SDK Quillane version does not match the SDK version in use. This may lead to unstable or unexpected behavior.</source>
        <translation>SDK Quillane 的版本与正在使用的 SDK 版本不匹配。这可能导致不稳定或意外的行为。</translation>
    </message>
    <message>
        <source>UPDATE SDK QUILLANE</source>
        <translation>更新 SDK QUILLANE</translation>
    </message>
    <message>
        <source>PROCEED ANYWAY (NOT RECOMMENDED)</source>
        <translation>仍然继续（不推荐）</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单显示器</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>%1 (Experimental)</source>
        <translation>%1（实验性）</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <source>Welcome to Corvane</source>
        <translation>欢迎使用 Corvane</translation>
    </message>
    <message>
        <source>You&apos;re about to download SDK and start developing your application.</source>
        <translation>您即将下载 SDK 并开始开发您的应用程序。</translation>
    </message>
    <message>
        <source>What else you can do:</source>
        <translation>您还可以：</translation>
    </message>
    <message>
        <source>Watch the </source>
        <translation>观看</translation>
    </message>
    <message>
        <source>video tutorial</source>
        <translation>视频教程</translation>
    </message>
    <message>
        <source> on how to &lt;b&gt;use SDK Quillane&lt;/b&gt;.</source>
        <translation>，了解&lt;b&gt;如何使用 SDK Quillane&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Check out &lt;b&gt;Samples&lt;/b&gt; and learn something new.</source>
        <translation>查看&lt;b&gt;示例&lt;/b&gt;，学习新知识。</translation>
    </message>
    <message>
        <source>Adjust storage path, graphics settings and video mode in &lt;b&gt;Options menu&lt;/b&gt;.</source>
        <translation>在&lt;b&gt;选项菜单&lt;/b&gt;中调整存储路径、图形设置和视频模式。</translation>
    </message>
    <message>
        <source>Use assets from &lt;b&gt;Add-Ons&lt;/b&gt; in your projects.</source>
        <translation>在项目中使用&lt;b&gt;扩展&lt;/b&gt;中的资源。</translation>
    </message>
    <message>
        <source>Read the </source>
        <translation>阅读</translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>List of </source>
        <translation>这组</translation>
    </message>
    <message>
        <source>video tutorials</source>
        <translation>视频教程</translation>
    </message>
    <message>
        <source> will guide you through the main aspects of the technology.</source>
        <translation>将带您了解该技术的主要方面。</translation>
    </message>
    <message>
        <source>Search the </source>
        <translation>在</translation>
    </message>
    <message>
        <source>forum</source>
        <translation>论坛</translation>
    </message>
    <message>
        <source> to find answers to your questions.</source>
        <translation>中搜索问题的答案。</translation>
    </message>
    <message>
        <source>Join our </source>
        <translation>加入我们的</translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>Discord 服务器</translation>
    </message>
    <message>
        <source> to discuss in real-time what&apos;s important for you.</source>
        <translation>，实时讨论您关心的话题。</translation>
    </message>
    <message>
        <source>START CREATING</source>
        <translation>开始创作</translation>
    </message>
    <message>
        <source>Do not show this screen in the future</source>
        <translation>以后不再显示此屏幕</translation>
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
