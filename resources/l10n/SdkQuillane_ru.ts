<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddOnsStoreView</name>
    <message>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>Начиная с версии 2.17 ресурсы загружаются &lt;b&gt;прямо из магазина расширений.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>Загруженные пакеты ресурсов можно открыть и распаковать прямо в редакторе.</translation>
    </message>
    <message>
        <source>GO TO ADD-ON STORE</source>
        <translation>В МАГАЗИН РАСШИРЕНИЙ</translation>
    </message>
</context>
<context>
    <name>AddSdkPopup</name>
    <message>
        <source>Add SDK</source>
        <translation>Добавить SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Установить %1</translation>
    </message>
    <message>
        <source>Installation settings</source>
        <translation>Параметры установки</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Выберите папку установки</translation>
    </message>
    <message>
        <source>SDK installation path</source>
        <translation>Путь установки SDK</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Путь установки примеров</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Размер загрузки:</translation>
    </message>
    <message>
        <source>Installed Size:</source>
        <translation>Размер после установки:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alternatively&lt;/b&gt;, you can &lt;a href=&apos; &apos;&gt;add the already installed&lt;/a&gt; Corvane SDK from your local drive.</source>
        <translation>&lt;b&gt;Кроме того&lt;/b&gt;, можно &lt;a href=&apos; &apos;&gt;добавить уже установленный&lt;/a&gt; Corvane SDK с локального диска.</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <source>Add-Ons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>Перетащите доступное дополнение в правый список, чтобы добавить его.</translation>
    </message>
    <message>
        <source>Manage installed add-ons</source>
        <translation>Управление установленными дополнениями</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Read more in the documentation</source>
        <translation>Подробнее в документации</translation>
    </message>
    <message>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>Редактор поставляется с SDK и не собирается из вашего проекта.</translation>
    </message>
    <message>
        <source>Please provide a project name</source>
        <translation>Укажите имя проекта</translation>
    </message>
    <message>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>Имя проекта «%1» зарезервировано.</translation>
    </message>
    <message>
        <source>Project name is allowed to contain only spaces, letters, numbers and the underscore-symbols. The name can&apos;t start with a digit!</source>
        <translation>Имя проекта может содержать только пробелы, буквы, цифры и знаки подчёркивания. Имя не может начинаться с цифры!</translation>
    </message>
    <message>
        <source>Please provide project location path</source>
        <translation>Укажите расположение проекта</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>Недопустимое расположение проекта</translation>
    </message>
    <message>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Приложение не найдено: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project and try again.</source>
        <translation>Соберите проект и повторите попытку.</translation>
    </message>
    <message>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Чтобы изменить запускаемое приложение, воспользуйтесь диалогом &lt;b&gt;Параметры запуска&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Редактор отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>Выполните &lt;b&gt;Настроить&lt;/b&gt; для проекта, чтобы скопировать его снова.</translation>
    </message>
    <message>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Отладочный редактор (Debug) отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Редактор Release отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Выполните &lt;b&gt;Настроить&lt;/b&gt; для проекта, чтобы скопировать его снова. Чтобы открыть редактор Release, отключите параметр &lt;b&gt;Отладка&lt;/b&gt; в диалоге &lt;b&gt;Параметры редактора Corvane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>Выполните &lt;b&gt;Настроить&lt;/b&gt; для проекта, чтобы скопировать его снова. Чтобы запустить редактор Debug, включите параметр &lt;b&gt;Отладка&lt;/b&gt; в диалоге &lt;b&gt;Параметры редактора Corvane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Сборка Debug отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Сборка Release отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>Соберите проект в конфигурации Debug или отключите параметр &lt;b&gt;Отладка&lt;/b&gt; в диалоге &lt;b&gt;Параметры запуска&lt;/b&gt;, чтобы запустить сборку Release.</translation>
    </message>
    <message>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>Соберите проект в конфигурации Release или включите параметр &lt;b&gt;Отладка&lt;/b&gt; в диалоге &lt;b&gt;Параметры запуска&lt;/b&gt;, чтобы запустить сборку Debug.</translation>
    </message>
    <message>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Приложение, заданное в параметрах запуска, не найдено: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>Проверьте имя в поле &lt;b&gt;Исполняемый файл&lt;/b&gt; или верните для &lt;b&gt;Приложение&lt;/b&gt; значение &lt;b&gt;По умолчанию&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Оба параметра находятся в диалоге &lt;b&gt;Параметры запуска&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>Команда &lt;b&gt;dotnet&lt;/b&gt; не найдена.</translation>
    </message>
    <message>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>Проекты C# запускаются через .NET. Установите его, убедитесь, что &lt;b&gt;dotnet&lt;/b&gt; есть в PATH, и повторите попытку.</translation>
    </message>
    <message>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Файл на месте, но не запустился: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Сообщение системы: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>Проверьте права доступа к файлу и убедитесь, что он не заблокирован другой программой или антивирусом.</translation>
    </message>
    <message>
        <source>The application could not be started.</source>
        <translation>Не удалось запустить приложение.</translation>
    </message>
    <message>
        <source>Project name is too long: it can have at most %1 characters.</source>
        <translation>Имя проекта слишком длинное: оно может содержать не более %1 символов.</translation>
    </message>
    <message>
        <source>Project name can&apos;t start with a hyphen or a space.</source>
        <translation>Имя проекта не может начинаться с дефиса или пробела.</translation>
    </message>
    <message>
        <source>Project name can&apos;t end with a space.</source>
        <translation>Имя проекта не может заканчиваться пробелом.</translation>
    </message>
</context>
<context>
    <name>App::AddonPresenter</name>
    <message>
        <source>Addon install error</source>
        <translation>Ошибка установки дополнения</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <source>Asset install error</source>
        <translation>Ошибка установки ассета</translation>
    </message>
    <message>
        <source>Sdk warning</source>
        <translation>Предупреждение SDK</translation>
    </message>
    <message>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>Чтобы открыть этот ассет, выберите SDK версии 2.15.1 или новее в качестве SDK по умолчанию.</translation>
    </message>
    <message>
        <source>This asset is not supported by the default SDK.</source>
        <translation>Этот ассет не поддерживается SDK по умолчанию.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <source>Demo install error</source>
        <translation>Ошибка установки демо</translation>
    </message>
</context>
<context>
    <name>App::DocPresenter</name>
    <message>
        <source>Documentation install error</source>
        <translation>Ошибка установки документации</translation>
    </message>
</context>
<context>
    <name>App::Private::Pipeline</name>
    <message>
        <source>The download of %1 was stopped.</source>
        <translation>Загрузка %1 была остановлена.</translation>
    </message>
    <message>
        <source>%1 could not be installed.</source>
        <translation>Не удалось установить %1.</translation>
    </message>
    <message>
        <source>The package could not be queued for installation.</source>
        <translation>Не удалось поставить пакет в очередь на установку.</translation>
    </message>
    <message>
        <source>The SDK is not in the service&apos;s catalogue.</source>
        <translation>Этого SDK нет в каталоге сервиса.</translation>
    </message>
    <message>
        <source>The installed SDK could not be registered.</source>
        <translation>Не удалось зарегистрировать установленный SDK.</translation>
    </message>
    <message>
        <source>The template is not in the service&apos;s catalogue.</source>
        <translation>Этого шаблона нет в каталоге сервиса.</translation>
    </message>
    <message>
        <source>The installed template could not be registered.</source>
        <translation>Не удалось зарегистрировать установленный шаблон.</translation>
    </message>
</context>
<context>
    <name>App::ProjectPresenter</name>
    <message>
        <source>Content Migration Log</source>
        <translation>Журнал миграции контента</translation>
    </message>
    <message>
        <source>Source Migration Log</source>
        <translation>Журнал миграции исходного кода</translation>
    </message>
    <message>
        <source>Template Migration Log</source>
        <translation>Журнал миграции шаблона</translation>
    </message>
    <message>
        <source>Project Operation Failed</source>
        <translation>Операция с проектом не выполнена</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed.</source>
        <translation>Не удалось завершить операцию с проектом &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Ошибка резервного копирования</translation>
    </message>
    <message>
        <source>The backup of project &lt;b&gt;%1&lt;/b&gt; into %2 failed. The project was not changed.</source>
        <translation>Не удалось создать резервную копию проекта &lt;b&gt;%1&lt;/b&gt; в %2. Проект не изменён.</translation>
    </message>
    <message>
        <source>Project Creation Cancelled</source>
        <translation>Создание проекта отменено</translation>
    </message>
    <message>
        <source>The folder %1 already held files before the project was created, so it was kept. Remove what you do not need by hand.</source>
        <translation>Папка %1 уже содержала файлы до создания проекта, поэтому она сохранена. Удалите ненужное вручную.</translation>
    </message>
    <message>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>Не удаётся перейти на кросс-ОС</translation>
    </message>
    <message>
        <source>No Corvane SDK %1 is available for this OS.</source>
        <translation>Corvane SDK %1 для этой ОС недоступен.</translation>
    </message>
    <message>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>Не удаётся отключить поддержку кросс-ОС</translation>
    </message>
    <message>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>SDK, в котором создан этот проект, не установлен: %1.</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Не удалось переименовать проект</translation>
    </message>
    <message>
        <source>You already have project %1 in this location</source>
        <translation>В этом месте уже есть ваш проект %1</translation>
    </message>
    <message>
        <source>Target project location is unavailable.</source>
        <translation>Целевое расположение проекта недоступно.</translation>
    </message>
    <message>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>Плагин с указанными именем и поставщиком уже существует.</translation>
    </message>
    <message>
        <source>C++ Files</source>
        <translation>Файлы C++</translation>
    </message>
    <message>
        <source>VS Code Files</source>
        <translation>Файлы VS Code</translation>
    </message>
    <message>
        <source>.csproj Files</source>
        <translation>Файлы .csproj</translation>
    </message>
    <message>
        <source>invalid format, try updating SDK Quillane</source>
        <translation>неверный формат, попробуйте обновить SDK Quillane</translation>
    </message>
    <message>
        <source>this project is already added</source>
        <translation>этот проект уже добавлен</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>код ошибки %1</translation>
    </message>
    <message>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>Не удалось импортировать проект &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Cannot Open Editor</source>
        <translation>Не удаётся открыть редактор</translation>
    </message>
    <message>
        <source>Cannot Run Project</source>
        <translation>Не удаётся запустить проект</translation>
    </message>
    <message>
        <source>Project Import Failed</source>
        <translation>Не удалось импортировать проект</translation>
    </message>
    <message>
        <source>Target project location is unavailable: %1 is a file, not a folder.</source>
        <translation>Целевое расположение проекта недоступно: %1 — это файл, а не папка.</translation>
    </message>
    <message>
        <source>Target project location is unavailable: you can&apos;t create folders in %1.</source>
        <translation>Целевое расположение проекта недоступно: вы не можете создавать папки в %1.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: its project file could not be written (%2). What was made so far is in %3.</source>
        <translation>Не удалось создать проект &lt;b&gt;%1&lt;/b&gt;: не удалось записать файл проекта (%2). Уже созданное находится в %3.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: its project file could not be written (%2). The project file was left as it was.</source>
        <translation>Не удалось настроить проект &lt;b&gt;%1&lt;/b&gt;: не удалось записать файл проекта (%2). Файл проекта остался без изменений.</translation>
    </message>
    <message>
        <source>Failed to rename project: the disk is full</source>
        <translation>Не удалось переименовать проект: диск заполнен</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>в папку нельзя записывать</translation>
    </message>
    <message>
        <source>a write error</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed: %2</source>
        <translation>Не удалось завершить операцию над проектом &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2</source>
        <translation>Не удалось создать проект &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>The folder holds no project file (*.project). Choose the folder of a project or its project file.</source>
        <translation>В папке нет файла проекта (*.project). Выберите папку проекта или его файл проекта.</translation>
    </message>
    <message>
        <source>The folder holds more than one project file: choose one of them.</source>
        <translation>В папке больше одного файла проекта: выберите один из них.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2 of its steps failed. The first ones:</source>
        <translation>Не удалось создать проект &lt;b&gt;%1&lt;/b&gt;: не выполнено шагов: %2. Первые из них:</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: %2 of its steps failed, so it may be only partly configured. The first ones:</source>
        <translation>Не удалось настроить проект &lt;b&gt;%1&lt;/b&gt;: не выполнено шагов: %2, поэтому он может быть настроен лишь частично. Первые из них:</translation>
    </message>
    <message>
        <source>Every failed step is in the log file %1.</source>
        <translation>Все невыполненные шаги записаны в файл журнала %1.</translation>
    </message>
    <message>
        <source>The half-made project folder %1 was removed.</source>
        <translation>Частично созданная папка проекта %1 удалена.</translation>
    </message>
    <message>
        <source>What was made so far is in %1.</source>
        <translation>То, что уже создано, находится в %1.</translation>
    </message>
    <message>
        <source>The backup of the project as it was is in %1.</source>
        <translation>Резервная копия проекта в прежнем виде находится в %1.</translation>
    </message>
</context>
<context>
    <name>App::QuillanePresenter</name>
    <message>
        <source>NEW SDK QUILLANE</source>
        <translation>НОВЫЙ SDK QUILLANE</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Quillane install error</source>
        <translation>Ошибка установки Quillane</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <source>Samples Installation Error</source>
        <translation>Ошибка установки примеров</translation>
    </message>
    <message>
        <source>Installing Samples</source>
        <translation>Установка примеров</translation>
    </message>
    <message>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>Не удалось удалить примеры.</translation>
    </message>
    <message>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>Пакет с таким же идентификатором или путём к файлу уже существует.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Файл манифеста не найден или недоступен. Убедитесь, что файл существует и у вас есть права на доступ к нему.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Недопустимый формат файла или файл повреждён.</translation>
    </message>
    <message>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>Папка примеров недействительна. Этот пакет примеров предназначен для другой операционной системы.</translation>
    </message>
    <message>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>Произошла ошибка при загрузке примеров с удалённого сервера.</translation>
    </message>
    <message>
        <source>At least %1 of free space is required.</source>
        <translation>Требуется не менее %1 свободного места.</translation>
    </message>
    <message>
        <source>Insufficient hard disk space.</source>
        <translation>Недостаточно места на жёстком диске.</translation>
    </message>
    <message>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>Целевая папка установки недоступна. Убедитесь, что папка существует и у вас достаточно прав для доступа к ней.</translation>
    </message>
    <message>
        <source>Samples are already installed.</source>
        <translation>Примеры уже установлены.</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>Этот SDK уже добавлен.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>Папка SDK недействительна.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>Этот SDK предназначен для другой ОС.</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>SDK сейчас используется одним или несколькими проектами, его нельзя обновить или удалить.</translation>
    </message>
    <message>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>SDK сейчас устанавливается, обновляется или удаляется. Дождитесь завершения операции.</translation>
    </message>
    <message>
        <source>SDK install error</source>
        <translation>Ошибка установки SDK</translation>
    </message>
    <message>
        <source>Import SDK</source>
        <translation>Импорт SDK</translation>
    </message>
    <message>
        <source>Install SDK</source>
        <translation>Установка SDK</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <source>Session expired</source>
        <translation>Сеанс истёк</translation>
    </message>
    <message>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>Сеанс истёк, или с вашей учётной записью выполнен вход на другом компьютере.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Нельзя выйти, пока выполняется текущая операция.</translation>
    </message>
    <message>
        <source>Login could not be found.</source>
        <translation>Логин не найден.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and &lt;a href=&apos;%1&apos;&gt;email is verified&lt;/a&gt;.</source>
        <translation>&lt;b&gt;НЕВЕРНЫЕ УЧЁТНЫЕ ДАННЫЕ&lt;/b&gt;&lt;br/&gt;Проверьте логин и пароль и убедитесь, что &lt;a href=&apos;%1&apos;&gt;адрес электронной почты подтверждён&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The account is blocked.</source>
        <translation>Учётная запись заблокирована.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>Учётная запись отключена.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;АДРЕС ЭЛЕКТРОННОЙ ПОЧТЫ УЖЕ ИСПОЛЬЗУЕТСЯ&lt;/b&gt;&lt;br/&gt;Попробуйте другой адрес.</translation>
    </message>
    <message>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;НЕВЕРНЫЙ КОД&lt;/b&gt;&lt;br/&gt; Скопируйте код из полученного письма и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Login already in use.</source>
        <translation>Этот логин уже занят.</translation>
    </message>
    <message>
        <source>Unknown REST error occured (%1).</source>
        <translation>Неизвестная ошибка REST (%1).</translation>
    </message>
    <message>
        <source>The network is unavailable.</source>
        <translation>Сеть недоступна.</translation>
    </message>
    <message>
        <source>An internal error occured (%1).</source>
        <translation>Произошла внутренняя ошибка (%1).</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>США</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <source>template</source>
        <translation>шаблон</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Импорт шаблона</translation>
    </message>
</context>
<context>
    <name>App::ToolsPresenter</name>
    <message>
        <source>Tool install error</source>
        <translation>Ошибка установки инструмента</translation>
    </message>
    <message>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 уже установлен. Удалите его, чтобы загрузить другую версию.</translation>
    </message>
    <message>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>Другая версия %1 уже загружается.</translation>
    </message>
</context>
<context>
    <name>AppApi</name>
    <message>
        <source>CorvaneScript only</source>
        <translation>Только CorvaneScript</translation>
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
        <translation>C++ (на основе Qt)</translation>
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
        <translation>Пустой</translation>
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
        <translation>Ассеты</translation>
    </message>
    <message>
        <source>Drag available asset to the right list to add it.</source>
        <translation>Перетащите доступный ассет в правый список, чтобы добавить его.</translation>
    </message>
    <message>
        <source>Manage installed assets</source>
        <translation>Управление установленными ассетами</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <source>ASSET STORE</source>
        <translation>МАГАЗИН РЕСУРСОВ</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установленные</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступные</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>BundleItem</name>
    <message>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Требуется не менее %1 свободного места.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A download&apos;s progress: bytes received of the archive&apos;s bytes.</extracomment>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>CannotQuitMessage</name>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Do Not Close</source>
        <translation>Не закрывать</translation>
    </message>
    <message>
        <source>Cannot close the application while the current operation is in progress. </source>
        <translation>Нельзя закрыть приложение, пока выполняется текущая операция. </translation>
    </message>
    <message>
        <source>SDK Quillane will close once the operation is complete.</source>
        <translation>SDK Quillane закроется, как только операция завершится.</translation>
    </message>
</context>
<context>
    <name>CdnComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Сервер загрузки</translation>
    </message>
    <message>
        <source>Sync in progress, please wait</source>
        <translation>Идёт синхронизация, подождите</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Ошибка синхронизации</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <source>Configure Project</source>
        <translation>Настройка проекта</translation>
    </message>
    <message>
        <source>CONFIGURE PROJECT</source>
        <translation>НАСТРОИТЬ ПРОЕКТ</translation>
    </message>
    <message>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>Проект будет обновлён до выбранной версии SDK</translation>
    </message>
</context>
<context>
    <name>ConnectionLostIcon</name>
    <message>
        <source>The remote host cannot be reached. Please make sure 
that &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; is accessible.</source>
        <translation>Удалённый сервер недоступен. Убедитесь, 
что &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; доступен.</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Создание проекта</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>Создание проекта</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
    <message>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, </source>
        <translation>Начиная с SDK 2.21 проекты создаются только из шаблона. Чтобы выбрать шаблон, </translation>
    </message>
    <message>
        <source>go to the Templates tab</source>
        <translation>перейдите на вкладку «Шаблоны»</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <source>FOREIGN OS</source>
        <translation>ДРУГАЯ ОС</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>НУЖНО ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>КРОССПЛАТФОРМЕННЫЙ</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <source>Keep Cross-OS Support?</source>
        <translation>Сохранить поддержку нескольких ОС?</translation>
    </message>
    <message>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>Этот проект поддерживает несколько ОС. Перенастройка обновит файлы для текущей операционной системы. Сохранить поддержку нескольких ОС?&lt;p&gt;&lt;b&gt;Сохранить&lt;/b&gt;: обновляет файлы для текущей ОС и помечает файлы для другой ОС как требующие обновления.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Отказаться&lt;/b&gt;: удаляет файлы для другой ОС и переводит проект на конфигурацию для одной ОС.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>DROP CROSS-OS</source>
        <translation>ОТКАЗАТЬСЯ ОТ НЕСКОЛЬКИХ ОС</translation>
    </message>
    <message>
        <source>KEEP CROSS-OS</source>
        <translation>СОХРАНИТЬ НЕСКОЛЬКО ОС</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <source>Cross-OS Upgrade Required</source>
        <translation>Требуется кроссплатформенное обновление</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>Этот кроссплатформенный проект требует обновления для текущей операционной системы.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>DemoDelegate</name>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copy as Project</source>
        <translation>Копировать как проект</translation>
    </message>
</context>
<context>
    <name>DemoView</name>
    <message>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Демо больше недоступны для этой версии SDK (&lt;b&gt;%1&lt;/b&gt;). Обновитесь до &lt;b&gt;%2&lt;/b&gt; или выберите другой SDK.</translation>
    </message>
</context>
<context>
    <name>DocDelegate</name>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Дважды щёлкните, чтобы переименовать</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <source>NO DEMOS</source>
        <translation>НЕТ ДЕМО</translation>
    </message>
    <message>
        <source>You do not have any demos installed yet.</source>
        <translation>У вас пока не установлено ни одного демо.</translation>
    </message>
    <message>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>Для SDK по умолчанию нет доступных демо. Попробуйте выбрать другую версию SDK.</translation>
    </message>
    <message>
        <source>NO PROJECTS</source>
        <translation>НЕТ ПРОЕКТОВ</translation>
    </message>
    <message>
        <source>You do not have projects yet.</source>
        <translation>У вас пока нет проектов.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>Чтобы начать работу, вы можете:</translation>
    </message>
    <message>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ Создать новый проект (должен быть установлен SDK).</translation>
    </message>
    <message>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ Добавить существующий проект с локального диска (после этого он будет доступен здесь для редактирования, обновления и других действий).</translation>
    </message>
</context>
<context>
    <name>EmptyDelegate</name>
    <message>
        <source>NO SDKs</source>
        <translation>НЕТ SDK</translation>
    </message>
    <message>
        <source>To start working, &lt;b&gt;you should install Corvane SDK&lt;/b&gt; (Software Development Kit):&lt;br&gt;</source>
        <translation>Чтобы начать работу, &lt;b&gt;установите Corvane SDK&lt;/b&gt; (комплект средств разработки):&lt;br&gt;</translation>
    </message>
    <message>
        <source>1. Sign in with your Corvane developer account.&lt;br&gt;</source>
        <translation>1. Войдите в свою учётную запись разработчика Corvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>2. Choose the edition and version in the form on the left.&lt;br&gt;</source>
        <translation>2. Выберите редакцию и версию в форме слева.&lt;br&gt;</translation>
    </message>
    <message>
        <source>3. Click &apos;Install&apos;&lt;br&gt;&lt;br&gt;</source>
        <translation>3. Нажмите «Установить»&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Alternatively, you can add the already installed Corvane SDK from your local drive.&lt;br&gt;&lt;br&gt;</source>
        <translation>Также можно добавить уже установленный Corvane SDK с локального диска.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Note: only the SDKs compatible with your operating system are offered for download.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Примечание: для загрузки предлагаются только SDK, совместимые с вашей операционной системой.&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <source>Foreign OS Project</source>
        <translation>Проект другой ОС</translation>
    </message>
    <message>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>Этот проект создан в &lt;b&gt;%1&lt;/b&gt;. Обновить его для поддержки обеих операционных систем?</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) будет загружен в папку &lt;b&gt;хранилища&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>Для этой ОС нет CORVANE SDK, чтобы собрать проект. Сначала установите или загрузите подходящую версию SDK.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>Fs</name>
    <message>
        <source>The source file does not exist.</source>
        <translation>Исходный файл не существует.</translation>
    </message>
    <message>
        <source>The destination directory is not exists.</source>
        <translation>Папка назначения не существует.</translation>
    </message>
    <message>
        <source>The source file could not be opened.</source>
        <translation>Не удалось открыть исходный файл.</translation>
    </message>
    <message>
        <source>The destination file could not be opened.</source>
        <translation>Не удалось открыть файл назначения.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>При чтении файла произошла ошибка.</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file (Out of memory, permission denied, etc.).</source>
        <translation>При записи в файл произошла ошибка (нехватка памяти, отказано в доступе и т. п.).</translation>
    </message>
    <message>
        <source>Not enough free disk space.</source>
        <translation>Недостаточно свободного места на диске.</translation>
    </message>
    <message>
        <source>Failed to set file permissions (due to access rights restrictions, the file is unavailable, the access rights format is incorrect, or system errors)</source>
        <translation>Не удалось установить права доступа к файлу (ограничения прав доступа, файл недоступен, неверный формат прав или системная ошибка)</translation>
    </message>
</context>
<context>
    <name>GroupButton</name>
    <message>
        <source>Interrupted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;Неизвестная точность&gt;</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>Импорт проекта</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>Недопустимое расположение проекта</translation>
    </message>
    <message>
        <source>Project path</source>
        <translation>Путь к проекту</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>Выберите файл проекта</translation>
    </message>
    <message>
        <source>Project File (*%1)</source>
        <translation>Файл проекта (*%1)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>IMPORT PROJECT</source>
        <translation>ИМПОРТИРОВАТЬ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>InstallDialog</name>
    <message>
        <source>Create New Samples Project</source>
        <translation>Создать новый проект примеров</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Выберите папку установки</translation>
    </message>
    <message>
        <source>Samples Installation Path</source>
        <translation>Путь установки примеров</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ НОВЫЙ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>InstallSdkDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>KnowledgeView</name>
    <message>
        <source>ONLINE DOCS</source>
        <translation>ОНЛАЙН-ДОКУМЕНТАЦИЯ</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within CORVANE.

Online version is constantly updated by the team of technical writers.</source>
        <translation>Наша подробная и хорошо организованная документация охватывает все аспекты разработки в CORVANE.

Онлайн-версия постоянно обновляется командой технических писателей.</translation>
    </message>
    <message>
        <source>OFFLINE DOCS</source>
        <translation>ОФЛАЙН-ДОКУМЕНТАЦИЯ</translation>
    </message>
    <message>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>Офлайн-версия — это снимок онлайн-документации в формате CHM (может потребоваться установить программу просмотра).</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>ФОРУМ</translation>
    </message>
    <message>
        <source>There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others.</source>
        <translation>Существует замечательное и дружелюбное сообщество профессионалов 3D в реальном времени, которые делятся знаниями онлайн. Присоединяйтесь, просите помощи или делитесь идеями с другими.</translation>
    </message>
    <message>
        <source>DISCORD SERVER</source>
        <translation>СЕРВЕР DISCORD</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what&apos;s important for you.</source>
        <translation>Самый быстрый способ связаться с энтузиастами CORVANE и командой разработчиков. Обсуждайте в реальном времени то, что важно для вас.</translation>
    </message>
    <message>
        <source>PRIVATE SUPPORT</source>
        <translation>ЧАСТНАЯ ПОДДЕРЖКА</translation>
    </message>
    <message>
        <source>Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA.</source>
        <translation>Специальная служба поддержки работает вместе с инженерами базовой технологии, чтобы помочь решить любой вопрос при работе с CORVANE. Получите профессиональную помощь быстро! Используйте этот защищённый канал, если нужно обсудить что-либо, подпадающее под соглашение о неразглашении.</translation>
    </message>
</context>
<context>
    <name>LanguageComboBox</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane не может получать ссылки от последующих запусков: не удалось открыть канал единственного экземпляра (%1).</translation>
    </message>
    <message>
        <source>Incompatible libraries found. Required Microsoft Visual C++ Redistributable version: %1. Please download and install the latest version here: </source>
        <translation>Обнаружены несовместимые библиотеки. Требуемая версия Microsoft Visual C++ Redistributable: %1. Скачайте и установите последнюю версию отсюда: </translation>
    </message>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
    <message>
        <source>Cannot write to the installation directory %1. Reinstall SDK Quillane into a writable location.</source>
        <translation>Нет доступа на запись в папку установки %1. Переустановите SDK Quillane в папку, доступную для записи.</translation>
    </message>
    <message>
        <source>Error occurred</source>
        <translation>Произошла ошибка</translation>
    </message>
    <message>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>Не удалось подключиться. Переход в автономный режим.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>%1 could not be installed. %2</source>
        <translation>Не удалось установить %1. %2</translation>
    </message>
    <message>
        <source>The service answered a catalogue request with the error %1, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>Сервис ответил на запрос каталога ошибкой %1, поэтому некоторые списки пусты. Выйдите и войдите снова, чтобы загрузить их, когда сервис снова заработает.</translation>
    </message>
    <message>
        <source>Some catalogues could not be loaded: the connection to the service failed, so some lists are empty. Sign out and in again to load them once the service can be reached.</source>
        <translation>Не удалось загрузить некоторые каталоги: соединение с сервисом не удалось, поэтому некоторые списки пусты. Выйдите и войдите снова, чтобы загрузить их, когда сервис станет доступен.</translation>
    </message>
    <message>
        <source>Catalogues not loaded</source>
        <translation>Каталоги не загружены</translation>
    </message>
    <message>
        <source>SDK Quillane cannot start: it has no list of the developer service&apos;s mirrors to connect to.</source>
        <translation>SDK Quillane не может запуститься: нет списка зеркал сервиса разработчика для подключения.</translation>
    </message>
    <message>
        <source>Start it with --config &lt;file&gt; naming a mirror list, or place quillane.xml beside the program.</source>
        <translation>Запустите его с --config &lt;файл&gt;, указав список зеркал, или положите quillane.xml рядом с программой.</translation>
    </message>
    <message>
        <source>SDK Quillane is already running for this user, but this start cannot reach it (%1). It may run in another session of yours (another login or desktop): use it there, or close it there and start SDK Quillane here again.</source>
        <translation>SDK Quillane уже запущен для этого пользователя, но этот запуск не может с ним связаться (%1). Возможно, он работает в другом вашем сеансе (другой вход или рабочий стол): используйте его там или закройте его там и снова запустите SDK Quillane здесь.</translation>
    </message>
    <message>
        <source>The service&apos;s answer to a catalogue request could not be read, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>Ответ сервиса на запрос каталога не удалось прочитать, поэтому некоторые списки пусты. Выйдите и войдите снова, чтобы загрузить их, когда сервис снова заработает.</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Welcome to SDK Quillane</source>
        <translation>Добро пожаловать в SDK Quillane</translation>
    </message>
    <message>
        <source>Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.</source>
        <translation>Управляйте всеми проектами и SDK CORVANE, изучайте демо и обширную библиотеку примеров для художников и программистов — в одном приложении.</translation>
    </message>
    <message>
        <source>Login or Email</source>
        <translation>Логин или e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>New to CORVANE?</source>
        <translation>Впервые в CORVANE?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать учётную запись</translation>
    </message>
    <message>
        <source>Having problems?</source>
        <translation>Возникли проблемы?</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Работать автономно</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>(build %1)</source>
        <translation>(сборка %1)</translation>
    </message>
    <message>
        <source>© Corvane. All rights reserved.</source>
        <translation>© Corvane. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>MainViewHeader</name>
    <message>
        <source>No SDKs. Add</source>
        <translation>Нет SDK. Добавить</translation>
    </message>
    <message>
        <source>Select SDK folder</source>
        <translation>Выберите папку SDK</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>Шаблон, необходимый для обновления проекта, недоступен в автономном режиме. Он будет автоматически загружен в &lt;b&gt;Путь установки шаблонов&lt;/b&gt; во время обновления. Подключитесь к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>Требуется шаблон %1 (%2). Он будет автоматически загружен в &lt;b&gt;Путь установки шаблонов&lt;/b&gt; во время обновления проекта.</translation>
    </message>
    <message>
        <source>Backup Path</source>
        <translation>Путь резервной копии</translation>
    </message>
    <message>
        <source>Upgrade Project</source>
        <translation>Обновление проекта</translation>
    </message>
    <message>
        <source>You are going to upgrade the project to &lt;b&gt;%1 (%2)&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>Проект будет обновлён до &lt;b&gt;%1 (%2)&lt;/b&gt;. Отменить это действие или позже вернуть проект к прежней версии будет нельзя. Учтите, что некоторые плагины и дополнения могут стать недоступными или работать неправильно.</translation>
    </message>
    <message>
        <source>Make Backup</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Расположение резервной копии</translation>
    </message>
    <message>
        <source>Migrate Content</source>
        <translation>Перенести контент</translation>
    </message>
    <message>
        <source>Patch Project Files</source>
        <translation>Исправить файлы проекта</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>UPGRADE PROJECT</source>
        <translation>ОБНОВИТЬ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <source>Project Migration Problems</source>
        <translation>Проблемы миграции проекта</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt; Проект перенесён с ошибками.&lt;br&gt;Некоторые файлы проекта могли не обновиться.</translation>
    </message>
    <message>
        <source>An upgrade script did not finish successfully.</source>
        <translation>Сценарий обновления не завершился успешно.</translation>
    </message>
    <message>
        <source>ERRORS</source>
        <translation>ОШИБКИ</translation>
    </message>
    <message>
        <source>...and %1 more.</source>
        <translation>...и ещё %1.</translation>
    </message>
    <message>
        <source>See the migration logs for details:</source>
        <translation>Подробности смотрите в журналах миграции:</translation>
    </message>
    <message>
        <source>A backup of the original project was saved to %1.</source>
        <translation>Резервная копия исходного проекта сохранена в %1.</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>УСТРАНЕНИЕ НЕПОЛАДОК</translation>
    </message>
    <message>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>Узнайте, как исправить проблемы миграции, в документации</translation>
    </message>
    <message>
        <source>Ask the community on Discord</source>
        <translation>Спросите сообщество в Discord</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>NavigationMenu</name>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>My Projects</source>
        <translation>Мои проекты</translation>
    </message>
    <message>
        <source>SDKs</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Add-Ons</source>
        <translation>Расширения</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Демо</translation>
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
        <translation>Сторонние</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Знания</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Offline Docs</source>
        <translation>Офлайн-документация</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Private Support</source>
        <translation>Персональная поддержка</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>Общие настройки</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <source>Corvane %1 is now available for download! See what&apos;s new in our &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</source>
        <translation>Corvane %1 доступен для загрузки! Что нового — в нашем &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <source>hotfix</source>
        <translation>исправление</translation>
    </message>
    <message>
        <source>is now available</source>
        <translation>уже доступен</translation>
    </message>
    <message>
        <source>INSTALL NEW VERSION</source>
        <translation>УСТАНОВИТЬ НОВУЮ ВЕРСИЮ</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ЧТО НОВОГО</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <source>NO ASSETS</source>
        <translation>НЕТ РЕСУРСОВ</translation>
    </message>
    <message>
        <source>You don&apos;t have any assets yet.</source>
        <translation>У вас пока нет ресурсов.</translation>
    </message>
    <message>
        <source>You can get new assets in </source>
        <translation>Новые ресурсы можно получить в </translation>
    </message>
    <message>
        <source>Asset Store</source>
        <translation>магазине ресурсов</translation>
    </message>
    <message>
        <source>: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>: нажмите кнопку GET на сайте магазина ресурсов, и выбранный ресурс станет доступен на этой вкладке для загрузки и использования.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Папка не существует</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>Путь хранения</translation>
    </message>
    <message>
        <source>Select storage path</source>
        <translation>Выберите путь хранения</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <translation>Показывать экран приветствия</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Qt Path</source>
        <translation>Путь к Qt</translation>
    </message>
    <message>
        <source>Select Qt folder</source>
        <translation>Выберите папку Qt</translation>
    </message>
    <message>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>ПАРАМЕТРЫ ВИДЕО ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Отладка видео</translation>
    </message>
    <message>
        <source>Offscreen</source>
        <translation>Без вывода на экран</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Мониторы</translation>
    </message>
    <message>
        <source>Stereo 3D</source>
        <translation>Стерео 3D</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
    <message>
        <source>The desktop has no system tray to close to.</source>
        <translation>На рабочем столе нет системного трея, в который можно свернуть окно.</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>PackageDetail</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>OPEN FOLDER</source>
        <translation>ОТКРЫТЬ ПАПКУ</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Возможности</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Системные требования</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
    <message>
        <source>COPY AS PROJECT</source>
        <translation>КОПИРОВАТЬ КАК ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>PackagePickerDialog</name>
    <message>
        <source>AVAILABLE</source>
        <translation>ДОСТУПНЫЕ</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>ИСПОЛЬЗУЮТСЯ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
</context>
<context>
    <name>Pk</name>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>Требуется не менее %1 свободного места.</translation>
    </message>
    <message>
        <source>Target installation folder is unavailable.</source>
        <translation>Целевая папка установки недоступна.</translation>
    </message>
    <message>
        <source>The provided package is already queued.</source>
        <translation>Этот пакет уже в очереди.</translation>
    </message>
    <message>
        <source>A %1 with the same ID or filepath already exists.</source>
        <translation>Объект %1 с таким же ID или путём уже существует.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Файл манифеста не найден или недоступен. Убедитесь, что файл существует и у вас есть права на доступ к нему.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>Неверный формат файла или файл повреждён.</translation>
    </message>
    <message>
        <source>Archive extraction stopped: the archive could not be read (%1)</source>
        <translation>Распаковка архива остановлена: не удалось прочитать архив (%1)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>no progress</source>
        <translation>нет продвижения</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>аварийное завершение</translation>
    </message>
    <message>
        <source>This %1 is intended for other Operating System.</source>
        <translation>Этот объект (%1) предназначен для другой операционной системы.</translation>
    </message>
    <message>
        <source>The connection to the service was lost or timed out. The download goes on when the service can be reached again.</source>
        <translation>Соединение со службой потеряно или истекло время ожидания. Загрузка продолжится, когда служба снова станет доступна.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Служба недоступна.</translation>
    </message>
    <message>
        <source>The archive could not be written to the disk.</source>
        <translation>Не удалось записать архив на диск.</translation>
    </message>
    <message>
        <source>The service answered the download with the error %1.</source>
        <translation>Служба ответила на загрузку ошибкой %1.</translation>
    </message>
    <message>
        <source>The service sent something other than the archive (such as a web page).</source>
        <translation>Служба прислала не архив, а что-то другое (например, веб-страницу).</translation>
    </message>
    <message>
        <source>The sign-in has expired. Sign in again to go on.</source>
        <translation>Срок действия входа истёк. Войдите снова, чтобы продолжить.</translation>
    </message>
    <message>
        <source>The service refused the download (%1).</source>
        <translation>Служба отклонила загрузку (%1).</translation>
    </message>
    <message>
        <source>The service refused the download: %1</source>
        <translation>Служба отклонила загрузку: %1</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged or incomplete and could not be unpacked.</source>
        <translation>Загруженный архив повреждён или неполон, его не удалось распаковать.</translation>
    </message>
    <message>
        <source>The service could not be reached, or the connection was lost, at each of %1 automatic retries. Install the package again to start over.</source>
        <translation>Сервис был недоступен или соединение обрывалось при каждой из %1 автоматических повторных попыток. Установите пакет снова, чтобы начать заново.</translation>
    </message>
    <message>
        <source>The downloaded archive has %1 bytes, but the catalogue gives %2 bytes for it. It was removed without being unpacked.</source>
        <translation>Загруженный архив имеет размер %1 байт, но в каталоге для него указано %2 байт. Он удалён без распаковки.</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <source>Required by %1</source>
        <translation>Требуется для %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
</context>
<context>
    <name>Pr::StepFailure</name>
    <message>
        <source>Can&apos;t open file (%1)</source>
        <translation>Не удаётся открыть файл (%1)</translation>
    </message>
    <message>
        <source>File writing error(%1)</source>
        <translation>Ошибка записи файла (%1)</translation>
    </message>
    <message>
        <source>Folder could not be made (%1)</source>
        <translation>Не удалось создать папку (%1)</translation>
    </message>
    <message>
        <source>Path outside the project folder refused: %1</source>
        <translation>Путь вне папки проекта отклонён: %1</translation>
    </message>
    <message>
        <source>Copying failed: %1 (%2 =&gt; %3)</source>
        <translation>Ошибка копирования: %1 (%2 =&gt; %3)</translation>
    </message>
    <message>
        <source>Source directory isn&apos;t found (%1)</source>
        <translation>Исходная папка не найдена (%1)</translation>
    </message>
    <message>
        <source>Destination directory isn&apos;t available (%1)</source>
        <translation>Папка назначения недоступна (%1)</translation>
    </message>
    <message>
        <source>Packer could not be started: %1</source>
        <translation>Не удалось запустить упаковщик: %1</translation>
    </message>
    <message>
        <source>Setting XML attribute failed filepath: %1, attribute: %2, value: %3, description: %4</source>
        <translation>Не удалось задать XML-атрибут, файл: %1, атрибут: %2, значение: %3, описание: %4</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <source>Select project folder</source>
        <translation>Выберите папку проекта</translation>
    </message>
    <message>
        <source>Cross-OS Project</source>
        <translation>Проект для нескольких ОС</translation>
    </message>
    <message>
        <source>This project is configured for multiple operating systems.</source>
        <translation>Этот проект настроен для нескольких операционных систем.</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>УБРАТЬ ПОДДЕРЖКУ НЕСКОЛЬКИХ ОС</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ПРИЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>ВОЗМОЖНОСТИ</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Система компонентов</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Генератор среды выполнения для командной строки</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Инструмент сборки для командной строки</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed и режим без интерфейса</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>Набор инструментов ИИ</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Плагин редактора из шаблона</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Плагин движка из шаблона</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ассеты</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>ProjectDelegate</name>
    <message>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;Отсутствуют важные файлы проекта.&lt;/b&gt;&lt;br&gt;Чтобы восстановить их, выберите подходящую версию SDK в окне &lt;b&gt;Настройка проекта&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Make Cross-OS</source>
        <translation>Сделать кроссплатформенным</translation>
    </message>
    <message>
        <source>Upgrade Cross-OS</source>
        <translation>Кроссплатформенное обновление</translation>
    </message>
    <message>
        <source>Open Editor</source>
        <translation>Открыть редактор</translation>
    </message>
    <message>
        <source>Open Code IDE</source>
        <translation>Открыть IDE</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>Проект можно обновить. Рекомендуем сделать резервную копию перед обновлением, так как обновлённый проект нельзя вернуть.</translation>
    </message>
    <message>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>Этот проект создан в другой операционной системе. Включите кроссплатформенную поддержку, чтобы собирать и запускать его здесь.</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>Этот кроссплатформенный проект нужно обновить для текущей операционной системы, прежде чем запускать.</translation>
    </message>
    <message>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>НАСТРОИТЬ И ОБНОВИТЬ</translation>
    </message>
    <message>
        <source>MAKE CROSS-OS</source>
        <translation>СДЕЛАТЬ КРОССПЛАТФОРМЕННЫМ</translation>
    </message>
    <message>
        <source>UPGRADE CROSS-OS</source>
        <translation>КРОССПЛАТФОРМЕННОЕ ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>FOREIGN OS</source>
        <translation>ДРУГАЯ ОС</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>НУЖНО ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>КРОССПЛАТФОРМЕННЫЙ</translation>
    </message>
    <message>
        <source>SDK not installed</source>
        <translation>SDK не установлен</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No suitable SDKs</source>
        <translation>Нет подходящих SDK</translation>
    </message>
    <message>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>У вас нет подходящих SDK для обновления проекта</translation>
    </message>
    <message>
        <source>Other OS Needs Upgrade</source>
        <translation>Другой ОС нужно обновление</translation>
    </message>
    <message>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>Файлы для этой операционной системы обновлены. Откройте проект в другой операционной системе, чтобы синхронизировать и обновить её файлы.</translation>
    </message>
    <message>
        <source>CREATE NEW</source>
        <translation>СОЗДАТЬ</translation>
    </message>
    <message>
        <source>ADD EXISTING</source>
        <translation>ДОБАВИТЬ СУЩЕСТВУЮЩИЙ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Default IDE</source>
        <translation>IDE по умолчанию</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другая</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <source>Development</source>
        <translation>Разработка</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Одинарная</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Двойная</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Creating Project</source>
        <translation>Создание проекта</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Настройка проекта</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Удаление проекта</translation>
    </message>
</context>
<context>
    <name>RegionComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>Сервер загрузки</translation>
    </message>
</context>
<context>
    <name>ReinstallDialog</name>
    <message>
        <source>Reinstall samples</source>
        <translation>Переустановка примеров</translation>
    </message>
    <message>
        <source>You are about to remove the sample files and reinstall them.</source>
        <translation>Файлы примеров будут удалены и установлены заново.</translation>
    </message>
    <message>
        <source> What should be done with your existing sample project?</source>
        <translation> Что сделать с вашим текущим проектом примеров?</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Выберите папку установки</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>Путь установки примеров</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <source>Remove Cross-OS Support?</source>
        <translation>Убрать поддержку нескольких ОС?</translation>
    </message>
    <message>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>Двоичные файлы для другой операционной системы будут удалены, а проект переведён на конфигурацию для одной ОС. Файлы для текущей ОС сохранятся. Поддержку нескольких ОС можно снова включить позже.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>УБРАТЬ ПОДДЕРЖКУ НЕСКОЛЬКИХ ОС</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <source>Delete Project</source>
        <translation>Удаление проекта</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&apos;Delete All&apos;&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Keep Data&apos;&lt;/b&gt;  deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ folder and its contents&lt;/li&gt;&lt;li&gt;source/ folder and its contents&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;«Удалить всё»&lt;/b&gt; безвозвратно удаляет папку проекта со всем содержимым.&lt;/p&gt;&lt;p&gt;&lt;b&gt;«Сохранить данные»&lt;/b&gt;  удаляет все файлы проекта, кроме:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;папки data/%project_name%/ и её содержимого&lt;/li&gt;&lt;li&gt;папки source/ и её содержимого&lt;/li&gt;&lt;li&gt;файлов, созданных пользователем&lt;/li&gt;&lt;li&gt;файлов, изменённых пользователем&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>УДАЛИТЬ ВСЁ</translation>
    </message>
    <message>
        <source>KEEP DATA</source>
        <translation>СОХРАНИТЬ ДАННЫЕ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; in %2</source>
        <translation>Проект &lt;b&gt;%1&lt;/b&gt; в %2</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <source>UPGRADE SDK</source>
        <translation>ОБНОВИТЬ SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <source>Customize Corvane Editor Options</source>
        <translation>Параметры редактора Corvane</translation>
    </message>
    <message>
        <source>Additional arguments</source>
        <translation>Дополнительные аргументы</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile включён</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <source>Customize Code Options</source>
        <translation>Параметры среды разработки</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <source>Select IDE</source>
        <translation>Выберите IDE</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>$(Folder) — Project folder path (e.g., %1)</source>
        <translation>$(Folder) — путь к папке проекта (например, %1)</translation>
    </message>
    <message>
        <source>$(File) — IDE project file path (e.g., %1)</source>
        <translation>$(File) — путь к файлу проекта IDE (например, %1)</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <source>Customize Run Options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>Microprofile включён</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <source>Samples are not currently installed.&lt;br/&gt;To view and edit them, click the &lt;b&gt;INSTALL&lt;/b&gt; button above.</source>
        <translation>Примеры сейчас не установлены.&lt;br/&gt;Чтобы просматривать и изменять их, нажмите кнопку &lt;b&gt;УСТАНОВИТЬ&lt;/b&gt; выше.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Edit in Editor</source>
        <translation>Изменить в редакторе</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Открыть исходный код</translation>
    </message>
</context>
<context>
    <name>SampleListElement</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Edit Content</source>
        <translation>Изменить содержимое</translation>
    </message>
    <message>
        <source>Edit in IDE</source>
        <translation>Изменить в IDE</translation>
    </message>
</context>
<context>
    <name>SampleView</name>
    <message>
        <source>DEMOS</source>
        <translation>ДЕМО</translation>
    </message>
    <message>
        <source>See the power of CORVANE in various demos showcasing different technology features.</source>
        <translation>Оцените возможности CORVANE в демо, показывающих разные технологические функции.</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>СКРИПТЫ</translation>
    </message>
    <message>
        <source>500+ samples in CorvaneScript covering virtually every feature in the engine</source>
        <translation>Более 500 примеров на CorvaneScript, охватывающих почти все возможности движка</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>C++ API</translation>
    </message>
    <message>
        <source>C++ API usage examples.</source>
        <translation>Примеры использования C++ API.</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>C# API</translation>
    </message>
    <message>
        <source>C# API usage examples.</source>
        <translation>Примеры использования C# API.</translation>
    </message>
    <message>
        <source>3RD PARTY</source>
        <translation>СТОРОННИЕ</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.</source>
        <translation>Примеры интеграции, показывающие, как использовать CORVANE с различными сторонними платформами и системами.</translation>
    </message>
</context>
<context>
    <name>SamplesPackGridView</name>
    <message>
        <source>3RD PARTY</source>
        <translation>СТОРОННИЕ</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.</source>
        <translation>Примеры интеграции, показывающие, как заставить Corvane работать с различными сторонними платформами и системами.</translation>
    </message>
    <message>
        <source>Samples are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Примеры больше недоступны для этой версии SDK (&lt;b&gt;%1&lt;/b&gt;). Обновитесь до &lt;b&gt;%2&lt;/b&gt; или выберите другой SDK.</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>УСТАНОВИТЬ НАБОР ПРИМЕРОВ КАК ПРОЕКТ</translation>
    </message>
    <message>
        <source>SAMPLES PROJECT</source>
        <translation>ПРОЕКТ ПРИМЕРОВ</translation>
    </message>
    <message>
        <source>REINSTALL</source>
        <translation>ПЕРЕУСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>ИСХОДНИКИ НА GITHUB</translation>
    </message>
</context>
<context>
    <name>SdkDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SdkInfoItem</name>
    <message>
        <source>Default SDK:</source>
        <translation>SDK по умолчанию:</translation>
    </message>
</context>
<context>
    <name>SdkView</name>
    <message>
        <source>Select SDK folder</source>
        <translation>Выберите папку SDK</translation>
    </message>
    <message>
        <source>ADD SDK</source>
        <translation>ДОБАВИТЬ SDK</translation>
    </message>
</context>
<context>
    <name>SignUpStep1</name>
    <message>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;НЕДОПУСТИМОЕ ЗНАЧЕНИЕ&lt;/b&gt;&lt;br/&gt;Значение должно быть короче 50 символов и содержать только буквы, цифры, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; или пробелы.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;НЕВЕРНЫЕ УЧЁТНЫЕ ДАННЫЕ&lt;/b&gt;&lt;br/&gt;Проверьте адрес электронной почты; пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>Необходимо подтвердить согласие с EULA и политикой конфиденциальности! Отметьте соответствующий пункт, чтобы завершить регистрацию.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать учётную запись</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Auto-detect...</source>
        <translation>Автоопределение...</translation>
    </message>
    <message>
        <source>I agree to receive information about CORVANE updates</source>
        <translation>Я согласен получать информацию об обновлениях CORVANE</translation>
    </message>
    <message>
        <source>I confirm that I read and agree with </source>
        <translation>Я подтверждаю, что прочитал и принимаю </translation>
    </message>
    <message>
        <source>the Privacy Policy Terms</source>
        <translation>условия политики конфиденциальности</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ОТПРАВИТЬ</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Уже есть учётная запись?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>SignUpStep2</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>Введите код подтверждения</translation>
    </message>
    <message>
        <source>Please check &lt;b&gt;%1&lt;/b&gt; inbox for a verification message. If you can&apos;t find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:</source>
        <translation>Проверьте папку «Входящие» ящика &lt;b&gt;%1&lt;/b&gt;: туда должно прийти письмо с подтверждением. Если его нет, загляните в папку «Спам». Перейдите по ссылке из письма или введите здесь код подтверждения из письма:</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Код подтверждения</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ОТПРАВИТЬ</translation>
    </message>
    <message>
        <source>Haven&apos;t received the email?</source>
        <translation>Не получили письмо?</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Отправить ещё раз</translation>
    </message>
</context>
<context>
    <name>SignUpSuccess</name>
    <message>
        <source>Email is verified</source>
        <translation>Адрес электронной почты подтверждён</translation>
    </message>
    <message>
        <source>Congratulations! Now you can sign in and start using CORVANE SDK.</source>
        <translation>Поздравляем! Теперь вы можете войти и начать работу с CORVANE SDK.</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>НАЧАТЬ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Работать автономно</translation>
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
        <translation>Форум</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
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
        <translation>байт</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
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
        <translation>Открыть SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>Выйти из SDK Quillane</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <source>Creating Project</source>
        <translation>Создание проекта</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>Настройка проекта</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>Удаление проекта</translation>
    </message>
    <message>
        <source>Backing Up Project</source>
        <translation>Резервное копирование проекта</translation>
    </message>
    <message>
        <source>Upgrading to Cross-OS</source>
        <translation>Переход на кросс-ОС</translation>
    </message>
</context>
<context>
    <name>TaskDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>SDK version: %1</source>
        <translation>Версия SDK: %1</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>Создать проект</translation>
    </message>
    <message>
        <source>none for your platform</source>
        <translation>нет для вашей платформы</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <source>Create Project from %1</source>
        <translation>Создание проекта из %1</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Select project folder</source>
        <translation>Выберите папку проекта</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Select template installation folder</source>
        <translation>Выберите папку установки шаблона</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Путь установки шаблона</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>ВОЗМОЖНОСТИ</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>Система компонентов</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>Генератор сред выполнения для командной строки</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>Инструмент сборки для командной строки</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Распределённый и безынтерфейсный режим Varnock</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>Плагин редактора из шаблона</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>Плагин движка из шаблона</translation>
    </message>
    <message>
        <source>Plugins (%1)</source>
        <translation>Плагины (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) будет загружен в путь &lt;b&gt;хранилища&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>%1 %2 (%3) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (%3) будет загружен в &lt;b&gt;путь установки шаблона&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ НОВЫЙ ПРОЕКТ</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>Инструменты ИИ</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <source>NO TEMPLATES</source>
        <translation>НЕТ ШАБЛОНОВ</translation>
    </message>
    <message>
        <source>You do not have templates yet.</source>
        <translation>У вас пока нет шаблонов.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>Чтобы начать работу, вы можете:</translation>
    </message>
    <message>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ Добавить существующий шаблон с локального диска (после этого он будет легко доступен здесь).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗИТЬ</translation>
    </message>
    <message>
        <source>CREATE PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Supported SDK Versions</source>
        <translation>Поддерживаемые версии SDK</translation>
    </message>
    <message>
        <source>Hide Info</source>
        <translation>Скрыть сведения</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Ещё...</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <source>Download Template</source>
        <translation>Загрузка шаблона</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>Выберите папку установки</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>Путь установки шаблона</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗИТЬ</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Плагины движка и редактора не могут называться одинаково</translation>
    </message>
    <message>
        <source>Plugin name should be a valid identifier</source>
        <translation>Имя плагина должно быть допустимым идентификатором</translation>
    </message>
    <message>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Поставщик плагина должен быть допустимым идентификатором</translation>
    </message>
    <message>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Имя плагина не может совпадать с именем существующего плагина-примера</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Имя плагина</translation>
    </message>
    <message>
        <source>Plugin Vendor</source>
        <translation>Поставщик плагина</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <source>Version manager</source>
        <translation>Управление версиями</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Ещё...</translation>
    </message>
</context>
<context>
    <name>ToolDelegate</name>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗИТЬ</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>UninstallDialog</name>
    <message>
        <source>SDK Upgrade</source>
        <translation>Обновление SDK</translation>
    </message>
    <message>
        <source>SDK Uninstall</source>
        <translation>Удаление SDK</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be upgraded to &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; будет обновлён до &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be removed&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; будет удалён&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed during the upgrade. </source>
        <translation>&lt;p&gt;&lt;b&gt;Внимание:&lt;/b&gt; текущая версия SDK будет полностью удалена во время обновления. </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed. </source>
        <translation>&lt;p&gt;&lt;b&gt;Внимание:&lt;/b&gt; текущая версия SDK будет полностью удалена. </translation>
    </message>
    <message>
        <source>Any modifications to its files and structure will be lost.&lt;/p&gt;</source>
        <translation>Все изменения её файлов и структуры будут потеряны.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you sure you want to continue?&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Вы уверены, что хотите продолжить?&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This version may also have installed demo, documentation, and sample projects that are not </source>
        <translation>&lt;p&gt;Эта версия также могла установить демо-проекты, документацию и проекты примеров, которые не </translation>
    </message>
    <message>
        <source>compatible with the new SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>совместимы с новым SDK и останутся на диске, если их не удалить.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>compatible with any other SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>совместимы ни с одним другим SDK и останутся на диске, если их не удалить.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Choose how to handle them using the options below:&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Выберите, что с ними сделать, с помощью параметров ниже:&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove demo projects and documentation</source>
        <translation>Удалить демо-проекты и документацию</translation>
    </message>
    <message>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>Удалить проекты примеров (могут содержать ваши изменения)</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;These projects use this SDK&lt;/b&gt; and cannot be run or edited until they are configured with another SDK:&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Эти проекты используют этот SDK&lt;/b&gt;, и их нельзя будет запустить или редактировать, пока они не будут настроены с другим SDK:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UnsupportedText</name>
    <message>
        <source>&lt;b&gt;SDK QUILLANE 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the </source>
        <translation>&lt;b&gt;SDK QUILLANE 2 НЕ ПОДДЕРЖИВАЕТ ЭТУ ВЕРСИЮ ПРОЕКТА&lt;/b&gt;, поэтому при запуске проекта возможны ошибки. Используйте SDK Quillane 1.9.* или следуйте </translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>инструкциям</translation>
    </message>
</context>
<context>
    <name>UpdateQuillaneDialog</name>
    <message>
        <source>Install New SDK Quillane Update?</source>
        <translation>Установить новое обновление SDK Quillane?</translation>
    </message>
    <message>
        <source>The new SDK Quillane version required for flawless running of the latest SDK version</source>
        <translation>Новая версия SDK Quillane необходима для безупречной работы последней версии SDK</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>ПОЗЖЕ</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Manage Account</source>
        <translation>Управление учётной записью</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Float</source>
        <translation>Одинарная</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Двойная</translation>
    </message>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Плагины движка и редактора не могут иметь одинаковые имена</translation>
    </message>
    <message>
        <source>Float Precision</source>
        <translation>Одинарная точность</translation>
    </message>
    <message>
        <source>Double Precision</source>
        <translation>Двойная точность</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
</context>
<context>
    <name>VersionNotSupportedPopup</name>
    <message>
        <source>Incompatible SDK Version</source>
        <translation>Несовместимая версия SDK</translation>
    </message>
    <message>
        <source>The SDK Quillane version does not match the SDK version in use. This may lead to unstable or unexpected behavior.</source>
        <translation>Версия SDK Quillane не соответствует используемой версии SDK. Это может привести к нестабильной или непредсказуемой работе.</translation>
    </message>
    <message>
        <source>UPDATE SDK QUILLANE</source>
        <translation>ОБНОВИТЬ SDK QUILLANE</translation>
    </message>
    <message>
        <source>PROCEED ANYWAY (NOT RECOMMENDED)</source>
        <translation>ПРОДОЛЖИТЬ ВСЁ РАВНО (НЕ РЕКОМЕНДУЕТСЯ)</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <source>Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системное</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательское</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один монитор</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>%1 (Experimental)</source>
        <translation>%1 (экспериментально)</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <source>Welcome to Corvane</source>
        <translation>Добро пожаловать в Corvane</translation>
    </message>
    <message>
        <source>You&apos;re about to download SDK and start developing your application.</source>
        <translation>Сейчас вы скачаете SDK и начнёте разрабатывать своё приложение.</translation>
    </message>
    <message>
        <source>What else you can do:</source>
        <translation>Что ещё можно сделать:</translation>
    </message>
    <message>
        <source>Watch the </source>
        <translation>Посмотрите </translation>
    </message>
    <message>
        <source>video tutorial</source>
        <translation>видеоурок</translation>
    </message>
    <message>
        <source> on how to &lt;b&gt;use SDK Quillane&lt;/b&gt;.</source>
        <translation> о том, &lt;b&gt;как работать с SDK Quillane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Check out &lt;b&gt;Samples&lt;/b&gt; and learn something new.</source>
        <translation>Изучите &lt;b&gt;примеры&lt;/b&gt; и узнайте что-то новое.</translation>
    </message>
    <message>
        <source>Adjust storage path, graphics settings and video mode in &lt;b&gt;Options menu&lt;/b&gt;.</source>
        <translation>Настройте путь хранения, параметры графики и видеорежим в &lt;b&gt;меню настроек&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use assets from &lt;b&gt;Add-Ons&lt;/b&gt; in your projects.</source>
        <translation>Используйте ресурсы из &lt;b&gt;расширений&lt;/b&gt; в своих проектах.</translation>
    </message>
    <message>
        <source>Read the </source>
        <translation>Прочитайте </translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>документацию</translation>
    </message>
    <message>
        <source>List of </source>
        <translation>Список </translation>
    </message>
    <message>
        <source>video tutorials</source>
        <translation>видеоуроков</translation>
    </message>
    <message>
        <source> will guide you through the main aspects of the technology.</source>
        <translation> познакомит вас с основными возможностями технологии.</translation>
    </message>
    <message>
        <source>Search the </source>
        <translation>Ищите на </translation>
    </message>
    <message>
        <source>forum</source>
        <translation>форуме</translation>
    </message>
    <message>
        <source> to find answers to your questions.</source>
        <translation> ответы на свои вопросы.</translation>
    </message>
    <message>
        <source>Join our </source>
        <translation>Присоединяйтесь к нашему </translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>серверу Discord</translation>
    </message>
    <message>
        <source> to discuss in real-time what&apos;s important for you.</source>
        <translation>, чтобы обсуждать в реальном времени то, что для вас важно.</translation>
    </message>
    <message>
        <source>START CREATING</source>
        <translation>НАЧАТЬ РАБОТУ</translation>
    </message>
    <message>
        <source>Do not show this screen in the future</source>
        <translation>Больше не показывать этот экран</translation>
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
