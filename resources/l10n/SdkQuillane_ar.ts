<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddOnsStoreView</name>
    <message>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>منذ الإصدار 2.17 تُنزَّل الأصول &lt;b&gt;مباشرةً من متجر الملحقات.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>يمكنك فتح حزم الأصول التي نزّلتها وفك ضغطها داخل المحرر مباشرةً.</translation>
    </message>
    <message>
        <source>GO TO ADD-ON STORE</source>
        <translation>الانتقال إلى متجر الملحقات</translation>
    </message>
</context>
<context>
    <name>AddSdkPopup</name>
    <message>
        <source>Add SDK</source>
        <translation>إضافة SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>النسخة</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>تثبيت %1</translation>
    </message>
    <message>
        <source>Installation settings</source>
        <translation>إعدادات التثبيت</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>اختر مجلد التثبيت</translation>
    </message>
    <message>
        <source>SDK installation path</source>
        <translation>مسار تثبيت SDK</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>مسار تثبيت الأمثلة</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>حجم التنزيل:</translation>
    </message>
    <message>
        <source>Installed Size:</source>
        <translation>الحجم بعد التثبيت:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alternatively&lt;/b&gt;, you can &lt;a href=&apos; &apos;&gt;add the already installed&lt;/a&gt; Corvane SDK from your local drive.</source>
        <translation>&lt;b&gt;بدلاً من ذلك&lt;/b&gt;، يمكنك &lt;a href=&apos; &apos;&gt;إضافة Corvane SDK المثبت مسبقاً&lt;/a&gt; من قرصك المحلي.</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <source>Add-Ons</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>اسحب إضافة متاحة إلى القائمة اليمنى لإضافتها.</translation>
    </message>
    <message>
        <source>Manage installed add-ons</source>
        <translation>إدارة الإضافات المثبتة</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Read more in the documentation</source>
        <translation>اقرأ المزيد في الوثائق</translation>
    </message>
    <message>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>يأتي المحرر مع SDK ولا يُبنى من مشروعك.</translation>
    </message>
    <message>
        <source>Please provide a project name</source>
        <translation>يرجى إدخال اسم المشروع</translation>
    </message>
    <message>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>اسم المشروع &quot;%1&quot; محجوز.</translation>
    </message>
    <message>
        <source>Project name is allowed to contain only spaces, letters, numbers and the underscore-symbols. The name can&apos;t start with a digit!</source>
        <translation>يجوز أن يحتوي اسم المشروع على المسافات والحروف والأرقام والشرطات السفلية فقط. ولا يجوز أن يبدأ الاسم برقم!</translation>
    </message>
    <message>
        <source>Please provide project location path</source>
        <translation>يرجى إدخال مسار موقع المشروع</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>مسار موقع المشروع غير صالح</translation>
    </message>
    <message>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>لم يُعثر على التطبيق: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project and try again.</source>
        <translation>ابنِ المشروع وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>لتغيير التطبيق الذي يُشغَّل، استخدم مربع الحوار &lt;b&gt;تخصيص خيارات التشغيل&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>المحرر مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>شغّل &lt;b&gt;تهيئة&lt;/b&gt; للمشروع لنسخه مرة أخرى.</translation>
    </message>
    <message>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>محرر Debug مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>محرر Release مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>شغّل &lt;b&gt;تهيئة&lt;/b&gt; للمشروع لنسخه مرة أخرى. لفتح محرر Release بدلًا منه، أوقف الخيار &lt;b&gt;تصحيح&lt;/b&gt; في مربع الحوار &lt;b&gt;تخصيص خيارات محرر Corvane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Corvane Editor Options&lt;/b&gt; dialog.</source>
        <translation>شغّل &lt;b&gt;تهيئة&lt;/b&gt; للمشروع لنسخه مرة أخرى. لتشغيل محرر Debug بدلًا منه، فعّل الخيار &lt;b&gt;تصحيح&lt;/b&gt; في مربع الحوار &lt;b&gt;تخصيص خيارات محرر Corvane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>بنية Debug مفقودة: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>بنية Release مفقودة: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>ابنِ المشروع بوضع Debug، أو أوقف الخيار &lt;b&gt;تصحيح&lt;/b&gt; في مربع الحوار &lt;b&gt;تخصيص خيارات التشغيل&lt;/b&gt; لتشغيل بنية Release.</translation>
    </message>
    <message>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>ابنِ المشروع بوضع Release، أو فعّل الخيار &lt;b&gt;تصحيح&lt;/b&gt; في مربع الحوار &lt;b&gt;تخصيص خيارات التشغيل&lt;/b&gt; لتشغيل بنية Debug.</translation>
    </message>
    <message>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>لم يُعثر على التطبيق المحدد في خيارات التشغيل: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>تحقق من الاسم في الحقل &lt;b&gt;الملف التنفيذي&lt;/b&gt;، أو أعِد &lt;b&gt;التطبيق&lt;/b&gt; إلى &lt;b&gt;افتراضي&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>يوجد الخياران في مربع الحوار &lt;b&gt;تخصيص خيارات التشغيل&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>لم يُعثر على الأمر &lt;b&gt;dotnet&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>تُشغَّل مشاريع C# عبر .NET. ثبّته وتأكد من وجود &lt;b&gt;dotnet&lt;/b&gt; في PATH ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>الملف موجود لكنه لم يبدأ: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>يفيد النظام: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>تحقق من صلاحيات الوصول إلى الملف، وتأكد من أنه غير مقفل من برنامج آخر أو محظور من برنامج مكافحة الفيروسات.</translation>
    </message>
    <message>
        <source>The application could not be started.</source>
        <translation>تعذر تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Project name is too long: it can have at most %1 characters.</source>
        <translation>اسم المشروع طويل جدًا: لا يجوز أن يتجاوز %1 حرفًا.</translation>
    </message>
    <message>
        <source>Project name can&apos;t start with a hyphen or a space.</source>
        <translation>لا يجوز أن يبدأ اسم المشروع بشرطة أو بمسافة.</translation>
    </message>
    <message>
        <source>Project name can&apos;t end with a space.</source>
        <translation>لا يجوز أن ينتهي اسم المشروع بمسافة.</translation>
    </message>
</context>
<context>
    <name>App::AddonPresenter</name>
    <message>
        <source>Addon install error</source>
        <translation>خطأ في تثبيت الإضافة</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <source>Asset install error</source>
        <translation>خطأ في تثبيت المورد</translation>
    </message>
    <message>
        <source>Sdk warning</source>
        <translation>تحذير SDK</translation>
    </message>
    <message>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>عيّن SDK بالإصدار 2.15.1 أو أحدث كـ SDK افتراضي لعرض هذا المورد.</translation>
    </message>
    <message>
        <source>This asset is not supported by the default SDK.</source>
        <translation>لا يدعم SDK الافتراضي هذا المورد.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <source>Demo install error</source>
        <translation>خطأ في تثبيت العرض التوضيحي</translation>
    </message>
</context>
<context>
    <name>App::DocPresenter</name>
    <message>
        <source>Documentation install error</source>
        <translation>خطأ في تثبيت الوثائق</translation>
    </message>
</context>
<context>
    <name>App::Private::Pipeline</name>
    <message>
        <source>The download of %1 was stopped.</source>
        <translation>تم إيقاف تنزيل %1.</translation>
    </message>
    <message>
        <source>%1 could not be installed.</source>
        <translation>تعذّر تثبيت %1.</translation>
    </message>
    <message>
        <source>The package could not be queued for installation.</source>
        <translation>تعذّر إضافة الحزمة إلى قائمة انتظار التثبيت.</translation>
    </message>
    <message>
        <source>The SDK is not in the service&apos;s catalogue.</source>
        <translation>حزمة SDK غير موجودة في كتالوج الخدمة.</translation>
    </message>
    <message>
        <source>The installed SDK could not be registered.</source>
        <translation>تعذّر تسجيل حزمة SDK المثبّتة.</translation>
    </message>
    <message>
        <source>The template is not in the service&apos;s catalogue.</source>
        <translation>القالب غير موجود في كتالوج الخدمة.</translation>
    </message>
    <message>
        <source>The installed template could not be registered.</source>
        <translation>تعذّر تسجيل القالب المثبّت.</translation>
    </message>
</context>
<context>
    <name>App::ProjectPresenter</name>
    <message>
        <source>Content Migration Log</source>
        <translation>سجل ترحيل المحتوى</translation>
    </message>
    <message>
        <source>Source Migration Log</source>
        <translation>سجل ترحيل الشيفرة المصدرية</translation>
    </message>
    <message>
        <source>Template Migration Log</source>
        <translation>سجل ترحيل القالب</translation>
    </message>
    <message>
        <source>Project Operation Failed</source>
        <translation>فشلت عملية المشروع</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed.</source>
        <translation>تعذّر إكمال العملية على المشروع &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>فشل النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>The backup of project &lt;b&gt;%1&lt;/b&gt; into %2 failed. The project was not changed.</source>
        <translation>فشل النسخ الاحتياطي للمشروع &lt;b&gt;%1&lt;/b&gt; إلى %2. لم يتغيّر المشروع.</translation>
    </message>
    <message>
        <source>Project Creation Cancelled</source>
        <translation>أُلغي إنشاء المشروع</translation>
    </message>
    <message>
        <source>The folder %1 already held files before the project was created, so it was kept. Remove what you do not need by hand.</source>
        <translation>كان المجلد %1 يحتوي على ملفات قبل إنشاء المشروع، لذا تم الاحتفاظ به. احذف ما لا تحتاجه يدويًا.</translation>
    </message>
    <message>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>تعذّرت الترقية إلى مشروع متعدد الأنظمة</translation>
    </message>
    <message>
        <source>No Corvane SDK %1 is available for this OS.</source>
        <translation>لا تتوفر Corvane SDK %1 لهذا النظام.</translation>
    </message>
    <message>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>تعذّرت إزالة دعم الأنظمة المتعددة</translation>
    </message>
    <message>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>حزمة SDK التي أُنشئ بها هذا المشروع غير مثبتة: %1.</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>فشلت إعادة التسمية</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>فشلت إعادة تسمية المشروع</translation>
    </message>
    <message>
        <source>You already have project %1 in this location</source>
        <translation>لديك بالفعل المشروع %1 في هذا الموقع</translation>
    </message>
    <message>
        <source>Target project location is unavailable.</source>
        <translation>موقع المشروع الهدف غير متاح.</translation>
    </message>
    <message>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>يوجد بالفعل مكوّن إضافي بالاسم والمورّد اللذين أدخلتهما.</translation>
    </message>
    <message>
        <source>C++ Files</source>
        <translation>ملفات C++</translation>
    </message>
    <message>
        <source>VS Code Files</source>
        <translation>ملفات VS Code</translation>
    </message>
    <message>
        <source>.csproj Files</source>
        <translation>ملفات .csproj</translation>
    </message>
    <message>
        <source>invalid format, try updating SDK Quillane</source>
        <translation>تنسيق غير صالح، حاول تحديث SDK Quillane</translation>
    </message>
    <message>
        <source>this project is already added</source>
        <translation>هذا المشروع مضاف بالفعل</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>رمز الخطأ %1</translation>
    </message>
    <message>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>تعذّر استيراد المشروع &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Cannot Open Editor</source>
        <translation>تعذّر فتح المحرر</translation>
    </message>
    <message>
        <source>Cannot Run Project</source>
        <translation>تعذّر تشغيل المشروع</translation>
    </message>
    <message>
        <source>Project Import Failed</source>
        <translation>فشل استيراد المشروع</translation>
    </message>
    <message>
        <source>Target project location is unavailable: %1 is a file, not a folder.</source>
        <translation>موقع المشروع الهدف غير متاح: %1 ملف وليس مجلدًا.</translation>
    </message>
    <message>
        <source>Target project location is unavailable: you can&apos;t create folders in %1.</source>
        <translation>موقع المشروع الهدف غير متاح: لا يمكنك إنشاء مجلدات في %1.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: its project file could not be written (%2). What was made so far is in %3.</source>
        <translation>تعذّر إنشاء المشروع &lt;b&gt;%1&lt;/b&gt;: تعذّرت كتابة ملف المشروع (%2). ما أُنشئ حتى الآن موجود في %3.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: its project file could not be written (%2). The project file was left as it was.</source>
        <translation>تعذّر تكوين المشروع &lt;b&gt;%1&lt;/b&gt;: تعذّرت كتابة ملف المشروع (%2). بقي ملف المشروع كما كان.</translation>
    </message>
    <message>
        <source>Failed to rename project: the disk is full</source>
        <translation>تعذّرت إعادة تسمية المشروع: القرص ممتلئ</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>لا يمكن الكتابة في المجلد</translation>
    </message>
    <message>
        <source>a write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
    <message>
        <source>The operation on project &lt;b&gt;%1&lt;/b&gt; could not be completed: %2</source>
        <translation>تعذّر إكمال العملية على المشروع &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2</source>
        <translation>تعذّر إنشاء المشروع &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>المجلد غير موجود.</translation>
    </message>
    <message>
        <source>The folder holds no project file (*.project). Choose the folder of a project or its project file.</source>
        <translation>لا يحتوي المجلد على ملف مشروع (*.project). اختر مجلد مشروع أو ملف مشروعه.</translation>
    </message>
    <message>
        <source>The folder holds more than one project file: choose one of them.</source>
        <translation>يحتوي المجلد على أكثر من ملف مشروع: اختر واحدًا منها.</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be created: %2 of its steps failed. The first ones:</source>
        <translation>تعذّر إنشاء المشروع &lt;b&gt;%1&lt;/b&gt;: فشلت %2 من خطواته. أولها:</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; could not be configured: %2 of its steps failed, so it may be only partly configured. The first ones:</source>
        <translation>تعذّرت تهيئة المشروع &lt;b&gt;%1&lt;/b&gt;: فشلت %2 من خطواته، لذا قد يكون مهيّأً جزئيًا فقط. أولها:</translation>
    </message>
    <message>
        <source>Every failed step is in the log file %1.</source>
        <translation>كل خطوة فاشلة مذكورة في ملف السجل %1.</translation>
    </message>
    <message>
        <source>The half-made project folder %1 was removed.</source>
        <translation>أُزيل مجلد المشروع غير المكتمل %1.</translation>
    </message>
    <message>
        <source>What was made so far is in %1.</source>
        <translation>ما أُنجز حتى الآن موجود في %1.</translation>
    </message>
    <message>
        <source>The backup of the project as it was is in %1.</source>
        <translation>النسخة الاحتياطية للمشروع كما كان موجودة في %1.</translation>
    </message>
</context>
<context>
    <name>App::QuillanePresenter</name>
    <message>
        <source>NEW SDK QUILLANE</source>
        <translation>SDK QUILLANE جديد</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>حدّث الآن</translation>
    </message>
    <message>
        <source>Quillane install error</source>
        <translation>خطأ في تثبيت Quillane</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <source>Samples Installation Error</source>
        <translation>خطأ في تثبيت العينات</translation>
    </message>
    <message>
        <source>Installing Samples</source>
        <translation>تثبيت العينات</translation>
    </message>
    <message>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>تعذّر إلغاء تثبيت العينات.</translation>
    </message>
    <message>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>توجد حزمة بالمعرّف نفسه أو مسار الملف نفسه بالفعل.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>ملف البيان غير موجود أو يتعذّر الوصول إليه. يُرجى التأكد من وجود الملف ومن امتلاكك الأذونات اللازمة للوصول إليه.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>تنسيق الملف غير صالح أو أن الملف تالف.</translation>
    </message>
    <message>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>مجلد العينات غير صالح. حزمة العينات هذه مخصّصة لنظام تشغيل آخر.</translation>
    </message>
    <message>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>حدث خطأ أثناء تنزيل العينات من الخادم البعيد.</translation>
    </message>
    <message>
        <source>At least %1 of free space is required.</source>
        <translation>يلزم توفّر %1 على الأقل من المساحة الحرة.</translation>
    </message>
    <message>
        <source>Insufficient hard disk space.</source>
        <translation>لا توجد مساحة كافية على القرص الصلب.</translation>
    </message>
    <message>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>مجلد التثبيت الهدف غير متاح. تأكّد من وجود المجلد ومن امتلاكك الأذونات الكافية للوصول إليه.</translation>
    </message>
    <message>
        <source>Samples are already installed.</source>
        <translation>العينات مثبّتة بالفعل.</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>تمت إضافة حزمة SDK هذه بالفعل.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>مجلد حزمة SDK غير صالح.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>حزمة SDK هذه مخصصة لنظام تشغيل آخر.</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>حزمة SDK</translation>
    </message>
    <message>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>حزمة SDK مستخدمة حاليًا في مشروع واحد أو أكثر ولا يمكن ترقيتها أو إلغاء تثبيتها.</translation>
    </message>
    <message>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>يجري الآن تثبيت حزمة SDK أو ترقيتها أو إلغاء تثبيتها. يرجى الانتظار حتى تنتهي العملية.</translation>
    </message>
    <message>
        <source>SDK install error</source>
        <translation>خطأ في تثبيت حزمة SDK</translation>
    </message>
    <message>
        <source>Import SDK</source>
        <translation>استيراد حزمة SDK</translation>
    </message>
    <message>
        <source>Install SDK</source>
        <translation>تثبيت حزمة SDK</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <source>Session expired</source>
        <translation>انتهت صلاحية الجلسة</translation>
    </message>
    <message>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>انتهت صلاحية الجلسة أو تم استخدام حسابك لتسجيل الدخول من جهاز كمبيوتر آخر.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>لا يمكن تسجيل الخروج أثناء تنفيذ العملية الحالية.</translation>
    </message>
    <message>
        <source>Login could not be found.</source>
        <translation>تعذّر العثور على اسم المستخدم.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and &lt;a href=&apos;%1&apos;&gt;email is verified&lt;/a&gt;.</source>
        <translation>&lt;b&gt;بيانات الاعتماد غير صالحة&lt;/b&gt;&lt;br/&gt;تأكد من صحة اسم المستخدم وكلمة المرور ومن &lt;a href=&apos;%1&apos;&gt;تأكيد البريد الإلكتروني&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The account is blocked.</source>
        <translation>الحساب محظور.</translation>
    </message>
    <message>
        <source>The account is disabled.</source>
        <translation>الحساب معطّل.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;البريد الإلكتروني مستخدم بالفعل&lt;/b&gt;&lt;br/&gt;جرّب عنوان بريد إلكتروني آخر.</translation>
    </message>
    <message>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;الرمز غير صحيح&lt;/b&gt;&lt;br/&gt; انسخ الرمز من البريد الإلكتروني الذي وصلك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Login already in use.</source>
        <translation>اسم المستخدم مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>Unknown REST error occured (%1).</source>
        <translation>حدث خطأ REST غير معروف (%1).</translation>
    </message>
    <message>
        <source>The network is unavailable.</source>
        <translation>الشبكة غير متاحة.</translation>
    </message>
    <message>
        <source>An internal error occured (%1).</source>
        <translation>حدث خطأ داخلي (%1).</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>الولايات المتحدة</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <source>template</source>
        <translation>قالب</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>استيراد قالب</translation>
    </message>
</context>
<context>
    <name>App::ToolsPresenter</name>
    <message>
        <source>Tool install error</source>
        <translation>خطأ في تثبيت الأداة</translation>
    </message>
    <message>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 مثبّت بالفعل. أزل تثبيته لتنزيل إصدار آخر.</translation>
    </message>
    <message>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>يجري بالفعل تنزيل إصدار آخر من %1.</translation>
    </message>
</context>
<context>
    <name>AppApi</name>
    <message>
        <source>CorvaneScript only</source>
        <translation>⁦CorvaneScript⁩ فقط</translation>
    </message>
    <message>
        <source>C++ (Visual Studio 2015+)</source>
        <translation>⁦C++ (Visual Studio 2015+)⁩</translation>
    </message>
    <message>
        <source>C++ (Visual Studio 2013 / 2015)</source>
        <translation>⁦C++ (Visual Studio 2013 / 2015)⁩</translation>
    </message>
    <message>
        <source>C++ SDL2</source>
        <translation>⁦C++ SDL2⁩</translation>
    </message>
    <message>
        <source>C++ (GNU Make)</source>
        <translation>⁦C++ (GNU Make)⁩</translation>
    </message>
    <message>
        <source>C++ (Qt-based)</source>
        <translation>⁦C++⁩ (مبني على ⁦Qt⁩)</translation>
    </message>
    <message>
        <source>C++ (CMake)</source>
        <translation>⁦C++ (CMake)⁩</translation>
    </message>
    <message>
        <source>C++ (CMake + Qt)</source>
        <translation>⁦C++ (CMake + Qt)⁩</translation>
    </message>
    <message>
        <source>C# (.NET)</source>
        <translation>⁦C# (.NET)⁩</translation>
    </message>
    <message>
        <source>C# (.NET Framework)</source>
        <translation>⁦C# (.NET Framework)⁩</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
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
        <translation>الأصول</translation>
    </message>
    <message>
        <source>Drag available asset to the right list to add it.</source>
        <translation>اسحب أصلًا متاحًا إلى القائمة اليمنى لإضافته.</translation>
    </message>
    <message>
        <source>Manage installed assets</source>
        <translation>إدارة الأصول المثبتة</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <source>ASSET STORE</source>
        <translation>متجر الأصول</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّتة</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاحة</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>BundleItem</name>
    <message>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>جارٍ إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>جارٍ الحذف</translation>
    </message>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>يلزم %1 على الأقل من المساحة الحرة.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>لا توجد مساحة كافية على القرص.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A download&apos;s progress: bytes received of the archive&apos;s bytes.</extracomment>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>CannotQuitMessage</name>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Do Not Close</source>
        <translation>عدم الإغلاق</translation>
    </message>
    <message>
        <source>Cannot close the application while the current operation is in progress. </source>
        <translation>لا يمكن إغلاق التطبيق أثناء تنفيذ العملية الحالية. </translation>
    </message>
    <message>
        <source>SDK Quillane will close once the operation is complete.</source>
        <translation>سيُغلق SDK Quillane فور اكتمال العملية.</translation>
    </message>
</context>
<context>
    <name>CdnComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>خادم التنزيل</translation>
    </message>
    <message>
        <source>Sync in progress, please wait</source>
        <translation>جارٍ المزامنة، يُرجى الانتظار</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>فشلت المزامنة</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <source>Configure Project</source>
        <translation>تكوين المشروع</translation>
    </message>
    <message>
        <source>CONFIGURE PROJECT</source>
        <translation>تكوين المشروع</translation>
    </message>
    <message>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>ستتم ترقية المشروع إلى إصدار SDK المحدد</translation>
    </message>
</context>
<context>
    <name>ConnectionLostIcon</name>
    <message>
        <source>The remote host cannot be reached. Please make sure 
that &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt; is accessible.</source>
        <translation>تعذّر الوصول إلى الخادم البعيد. تأكد 
من إمكانية الوصول إلى &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <source>Create New Project</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
    <message>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, </source>
        <translation>في إصدارات SDK ‏2.21 وما بعدها لا يمكن إنشاء المشاريع إلا من قالب. لاختيار قالب، </translation>
    </message>
    <message>
        <source>go to the Templates tab</source>
        <translation>انتقل إلى علامة تبويب القوالب</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <source>FOREIGN OS</source>
        <translation>نظام تشغيل آخر</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>يلزم التحديث</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>متعدد الأنظمة</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <source>Keep Cross-OS Support?</source>
        <translation>هل تريد الإبقاء على دعم أنظمة التشغيل المتعددة؟</translation>
    </message>
    <message>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>يدعم هذا المشروع أنظمة تشغيل متعددة. ستؤدي إعادة التكوين إلى تحديث ملفات نظام التشغيل الحالي. هل تريد الإبقاء على دعم أنظمة التشغيل المتعددة؟&lt;p&gt;&lt;b&gt;إبقاء&lt;/b&gt;: يحدّث ملفات نظام التشغيل الحالي ويضع علامة على ملفات نظام التشغيل الآخر بأنها تحتاج إلى ترقية.&lt;/p&gt;&lt;p&gt;&lt;b&gt;إسقاط&lt;/b&gt;: يزيل ملفات نظام التشغيل الآخر ويحوّل المشروع إلى تكوين لنظام تشغيل واحد.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>DROP CROSS-OS</source>
        <translation>إسقاط تعدد الأنظمة</translation>
    </message>
    <message>
        <source>KEEP CROSS-OS</source>
        <translation>إبقاء تعدد الأنظمة</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <source>Cross-OS Upgrade Required</source>
        <translation>يلزم ترقية متعددة الأنظمة</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>يتطلب هذا المشروع متعدد الأنظمة ترقية لنظام التشغيل الحالي.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>ترقية</translation>
    </message>
</context>
<context>
    <name>DemoDelegate</name>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Copy as Project</source>
        <translation>نسخ كمشروع</translation>
    </message>
</context>
<context>
    <name>DemoView</name>
    <message>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>لم تعد العروض التوضيحية متاحة لإصدار SDK هذا (&lt;b&gt;%1&lt;/b&gt;). قم بالترقية إلى &lt;b&gt;%2&lt;/b&gt;، أو اختر SDK آخر.</translation>
    </message>
</context>
<context>
    <name>DocDelegate</name>
    <message>
        <source>Version:</source>
        <translation>النسخة:</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>انقر نقرًا مزدوجًا لإعادة التسمية</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <source>NO DEMOS</source>
        <translation>لا توجد عروض توضيحية</translation>
    </message>
    <message>
        <source>You do not have any demos installed yet.</source>
        <translation>لم تقم بتثبيت أي عروض توضيحية بعد.</translation>
    </message>
    <message>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>لا توجد عروض توضيحية متاحة لـ SDK الافتراضي. حاول اختيار إصدار SDK آخر.</translation>
    </message>
    <message>
        <source>NO PROJECTS</source>
        <translation>لا توجد مشاريع</translation>
    </message>
    <message>
        <source>You do not have projects yet.</source>
        <translation>ليس لديك مشاريع بعد.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>لبدء العمل، يمكنك:</translation>
    </message>
    <message>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ إنشاء مشروع جديد (يجب أن تكون قد ثبّتّ SDK).</translation>
    </message>
    <message>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ إضافة مشروع موجود من محرك الأقراص المحلي (بعد ذلك يمكن الوصول إليه بسهولة من هنا للتحرير أو الترقية أو إجراءات أخرى).</translation>
    </message>
</context>
<context>
    <name>EmptyDelegate</name>
    <message>
        <source>NO SDKs</source>
        <translation>لا توجد حزم SDK</translation>
    </message>
    <message>
        <source>To start working, &lt;b&gt;you should install Corvane SDK&lt;/b&gt; (Software Development Kit):&lt;br&gt;</source>
        <translation>لبدء العمل، &lt;b&gt;عليك تثبيت Corvane SDK&lt;/b&gt; (حزمة تطوير البرمجيات):&lt;br&gt;</translation>
    </message>
    <message>
        <source>1. Sign in with your Corvane developer account.&lt;br&gt;</source>
        <translation>1. سجّل الدخول بحساب مطوّر Corvane الخاص بك.&lt;br&gt;</translation>
    </message>
    <message>
        <source>2. Choose the edition and version in the form on the left.&lt;br&gt;</source>
        <translation>2. اختر الإصدار والنسخة في النموذج على اليسار.&lt;br&gt;</translation>
    </message>
    <message>
        <source>3. Click &apos;Install&apos;&lt;br&gt;&lt;br&gt;</source>
        <translation>3. انقر على &apos;تثبيت&apos;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Alternatively, you can add the already installed Corvane SDK from your local drive.&lt;br&gt;&lt;br&gt;</source>
        <translation>بدلاً من ذلك، يمكنك إضافة Corvane SDK المثبّت مسبقًا من القرص المحلي.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Note: only the SDKs compatible with your operating system are offered for download.&lt;/i&gt;</source>
        <translation>&lt;i&gt;ملاحظة: تُعرض للتنزيل حزم SDK المتوافقة مع نظام التشغيل لديك فقط.&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <source>Foreign OS Project</source>
        <translation>مشروع من نظام تشغيل آخر</translation>
    </message>
    <message>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>تم إنشاء هذا المشروع على &lt;b&gt;%1&lt;/b&gt;. هل تريد ترقيته ليدعم نظامي التشغيل كليهما؟</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>سيتم تنزيل %1 (%2) إلى مسار &lt;b&gt;التخزين&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No CORVANE SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>لا يتوفر CORVANE SDK لهذا النظام لبناء المشروع. ثبّت إصدار SDK المطابق أو نزّله أولاً.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>ترقية</translation>
    </message>
</context>
<context>
    <name>Fs</name>
    <message>
        <source>The source file does not exist.</source>
        <translation>الملف المصدر غير موجود.</translation>
    </message>
    <message>
        <source>The destination directory is not exists.</source>
        <translation>مجلد الوجهة غير موجود.</translation>
    </message>
    <message>
        <source>The source file could not be opened.</source>
        <translation>تعذّر فتح الملف المصدر.</translation>
    </message>
    <message>
        <source>The destination file could not be opened.</source>
        <translation>تعذّر فتح ملف الوجهة.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>حدث خطأ أثناء القراءة من الملف.</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file (Out of memory, permission denied, etc.).</source>
        <translation>حدث خطأ أثناء الكتابة إلى الملف (نفاد الذاكرة، رفض الإذن، إلخ).</translation>
    </message>
    <message>
        <source>Not enough free disk space.</source>
        <translation>لا توجد مساحة خالية كافية على القرص.</translation>
    </message>
    <message>
        <source>Failed to set file permissions (due to access rights restrictions, the file is unavailable, the access rights format is incorrect, or system errors)</source>
        <translation>تعذّر تعيين أذونات الملف (بسبب قيود صلاحيات الوصول، أو لأن الملف غير متاح، أو لأن صيغة الصلاحيات غير صحيحة، أو بسبب أخطاء في النظام)</translation>
    </message>
</context>
<context>
    <name>GroupButton</name>
    <message>
        <source>Interrupted</source>
        <translation>متقطع</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;دقة غير معروفة&gt;</translation>
    </message>
    <message>
        <source>Import Project</source>
        <translation>استيراد مشروع</translation>
    </message>
    <message>
        <source>Project location path is invalid</source>
        <translation>مسار موقع المشروع غير صالح</translation>
    </message>
    <message>
        <source>Project path</source>
        <translation>مسار المشروع</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>اختر ملف المشروع</translation>
    </message>
    <message>
        <source>Project File (*%1)</source>
        <translation>ملف المشروع (*%1)</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>اسم المشروع</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>حزمة SDK</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IMPORT PROJECT</source>
        <translation>استيراد المشروع</translation>
    </message>
</context>
<context>
    <name>InstallDialog</name>
    <message>
        <source>Create New Samples Project</source>
        <translation>إنشاء مشروع عينات جديد</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>اختر مجلد التثبيت</translation>
    </message>
    <message>
        <source>Samples Installation Path</source>
        <translation>مسار تثبيت العينات</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
</context>
<context>
    <name>InstallSdkDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>KnowledgeView</name>
    <message>
        <source>ONLINE DOCS</source>
        <translation>الوثائق عبر الإنترنت</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within CORVANE.

Online version is constantly updated by the team of technical writers.</source>
        <translation>تغطي وثائقنا الشاملة والمنظمة جيدًا جميع جوانب التطوير في CORVANE.

يتم تحديث النسخة عبر الإنترنت باستمرار من قبل فريق الكتّاب التقنيين.</translation>
    </message>
    <message>
        <source>OFFLINE DOCS</source>
        <translation>الوثائق دون اتصال</translation>
    </message>
    <message>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>النسخة دون اتصال هي لقطة من الوثائق عبر الإنترنت بتنسيق CHM (قد تحتاج إلى تثبيت عارض).</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others.</source>
        <translation>هناك مجتمع رائع وودود من محترفي الأبعاد الثلاثية في الوقت الحقيقي يشاركون معرفتهم عبر الإنترنت. انضم واطلب المساعدة أو شارك أفكارك مع الآخرين.</translation>
    </message>
    <message>
        <source>DISCORD SERVER</source>
        <translation>خادم DISCORD</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what&apos;s important for you.</source>
        <translation>أسرع طريقة للتواصل مع محبي CORVANE وفريق التطوير. ناقش في الوقت الحقيقي ما يهمك.</translation>
    </message>
    <message>
        <source>PRIVATE SUPPORT</source>
        <translation>الدعم الخاص</translation>
    </message>
    <message>
        <source>Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA.</source>
        <translation>يعمل فريق دعم مخصص مع مهندسي التقنية الأساسية لمساعدتك في حل أي مسألة أثناء استخدام CORVANE. احصل على مساعدة احترافية بسرعة! يجب استخدام هذه القناة الآمنة إذا كنت بحاجة إلى مناقشة أي أمر تشمله اتفاقية عدم الإفصاح.</translation>
    </message>
</context>
<context>
    <name>LanguageComboBox</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>لا يستطيع SDK Quillane استقبال الروابط من عمليات التشغيل اللاحقة: تعذّر فتح قناة النسخة الواحدة (%1).</translation>
    </message>
    <message>
        <source>Incompatible libraries found. Required Microsoft Visual C++ Redistributable version: %1. Please download and install the latest version here: </source>
        <translation>تم العثور على مكتبات غير متوافقة. إصدار Microsoft Visual C++ Redistributable المطلوب: %1. يُرجى تنزيل أحدث إصدار وتثبيته من هنا: </translation>
    </message>
    <message>
        <source>Corvane SDK Quillane</source>
        <translation>Corvane SDK Quillane</translation>
    </message>
    <message>
        <source>Cannot write to the installation directory %1. Reinstall SDK Quillane into a writable location.</source>
        <translation>تتعذّر الكتابة في مجلد التثبيت %1. أعد تثبيت SDK Quillane في موقع قابل للكتابة.</translation>
    </message>
    <message>
        <source>Error occurred</source>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>تعذّر الاتصال بالإنترنت. جارٍ التبديل إلى وضع عدم الاتصال.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>فشل التثبيت</translation>
    </message>
    <message>
        <source>%1 could not be installed. %2</source>
        <translation>تعذر تثبيت %1. %2</translation>
    </message>
    <message>
        <source>The service answered a catalogue request with the error %1, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>ردّت الخدمة على طلب كتالوج بالخطأ %1، لذا بعض القوائم فارغة. سجّل الخروج ثم الدخول مجددًا لتحميلها عندما تعود الخدمة إلى العمل.</translation>
    </message>
    <message>
        <source>Some catalogues could not be loaded: the connection to the service failed, so some lists are empty. Sign out and in again to load them once the service can be reached.</source>
        <translation>تعذّر تحميل بعض الكتالوجات: فشل الاتصال بالخدمة، لذا بعض القوائم فارغة. سجّل الخروج ثم الدخول مجددًا لتحميلها عندما يمكن الوصول إلى الخدمة.</translation>
    </message>
    <message>
        <source>Catalogues not loaded</source>
        <translation>لم يتم تحميل الكتالوجات</translation>
    </message>
    <message>
        <source>SDK Quillane cannot start: it has no list of the developer service&apos;s mirrors to connect to.</source>
        <translation>لا يمكن تشغيل SDK Quillane: لا توجد لديه قائمة بمرايا خدمة المطورين للاتصال بها.</translation>
    </message>
    <message>
        <source>Start it with --config &lt;file&gt; naming a mirror list, or place quillane.xml beside the program.</source>
        <translation>شغّله مع ‎--config &lt;ملف&gt;‎ يحدد قائمة المرايا، أو ضع quillane.xml بجانب البرنامج.</translation>
    </message>
    <message>
        <source>SDK Quillane is already running for this user, but this start cannot reach it (%1). It may run in another session of yours (another login or desktop): use it there, or close it there and start SDK Quillane here again.</source>
        <translation>يعمل SDK Quillane بالفعل لهذا المستخدم، لكن هذا التشغيل لا يستطيع الوصول إليه (%1). قد يكون يعمل في جلسة أخرى لك (تسجيل دخول أو سطح مكتب آخر): استخدمه هناك، أو أغلقه هناك ثم شغّل SDK Quillane هنا مرة أخرى.</translation>
    </message>
    <message>
        <source>The service&apos;s answer to a catalogue request could not be read, so some lists are empty. Sign out and in again to load them once the service works again.</source>
        <translation>تعذّرت قراءة ردّ الخدمة على طلب كتالوج، لذا بعض القوائم فارغة. سجّل الخروج ثم الدخول مجددًا لتحميلها عندما تعود الخدمة إلى العمل.</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Welcome to SDK Quillane</source>
        <translation>مرحبًا بك في SDK Quillane</translation>
    </message>
    <message>
        <source>Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.</source>
        <translation>أدِر جميع مشاريع CORVANE وحزم SDK الخاصة بك، واستكشف العروض التوضيحية ومكتبة واسعة من الأمثلة للفنانين والمبرمجين في تطبيق واحد.</translation>
    </message>
    <message>
        <source>Login or Email</source>
        <translation>اسم المستخدم أو البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>New to CORVANE?</source>
        <translation>جديد على CORVANE؟</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Having problems?</source>
        <translation>هل تواجه مشكلة؟</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>(build %1)</source>
        <translation>(البناء %1)</translation>
    </message>
    <message>
        <source>© Corvane. All rights reserved.</source>
        <translation>© Corvane. جميع الحقوق محفوظة.</translation>
    </message>
</context>
<context>
    <name>MainViewHeader</name>
    <message>
        <source>No SDKs. Add</source>
        <translation>لا توجد حزم SDK. إضافة</translation>
    </message>
    <message>
        <source>Select SDK folder</source>
        <translation>اختر مجلد SDK</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>القالب المطلوب لترقية مشروعك غير متاح دون اتصال. سيتم تنزيله تلقائيًا إلى &lt;b&gt;مسار تثبيت القوالب&lt;/b&gt; أثناء عملية الترقية. يرجى الاتصال بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>القالب %1 ‏(%2) مطلوب. سيتم تنزيله تلقائيًا إلى &lt;b&gt;مسار تثبيت القوالب&lt;/b&gt; أثناء ترقية المشروع.</translation>
    </message>
    <message>
        <source>Backup Path</source>
        <translation>مسار النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Upgrade Project</source>
        <translation>ترقية المشروع</translation>
    </message>
    <message>
        <source>You are going to upgrade the project to &lt;b&gt;%1 (%2)&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>ستقوم بترقية المشروع إلى &lt;b&gt;%1 (%2)&lt;/b&gt;. لن تتمكن من التراجع عن هذه العملية أو خفض إصدار المشروع لاحقًا. يرجى ملاحظة أن بعض المكونات الإضافية أو الإضافات قد تصبح غير متاحة أو تعمل بشكل غير صحيح.</translation>
    </message>
    <message>
        <source>Make Backup</source>
        <translation>إنشاء نسخة احتياطية</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>موقع النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Migrate Content</source>
        <translation>ترحيل المحتوى</translation>
    </message>
    <message>
        <source>Patch Project Files</source>
        <translation>تصحيح ملفات المشروع</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>UPGRADE PROJECT</source>
        <translation>ترقية المشروع</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <source>Project Migration Problems</source>
        <translation>مشكلات ترحيل المشروع</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;تحذير!&lt;/b&gt; تم ترحيل المشروع مع أخطاء.&lt;br&gt;ربما لم تتم ترقية بعض ملفات المشروع.</translation>
    </message>
    <message>
        <source>An upgrade script did not finish successfully.</source>
        <translation>لم ينتهِ أحد نصوص الترقية بنجاح.</translation>
    </message>
    <message>
        <source>ERRORS</source>
        <translation>الأخطاء</translation>
    </message>
    <message>
        <source>...and %1 more.</source>
        <translation>...و%1 أخرى.</translation>
    </message>
    <message>
        <source>See the migration logs for details:</source>
        <translation>راجع سجلات الترحيل للتفاصيل:</translation>
    </message>
    <message>
        <source>A backup of the original project was saved to %1.</source>
        <translation>تم حفظ نسخة احتياطية من المشروع الأصلي في %1.</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>استكشاف الأخطاء وإصلاحها</translation>
    </message>
    <message>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>تعرّف على كيفية إصلاح مشكلات الترحيل في الوثائق</translation>
    </message>
    <message>
        <source>Ask the community on Discord</source>
        <translation>اسأل المجتمع على Discord</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>اتصل بالدعم</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>NavigationMenu</name>
    <message>
        <source>Templates</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>My Projects</source>
        <translation>مشاريعي</translation>
    </message>
    <message>
        <source>SDKs</source>
        <translation>حزم SDK</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <source>Add-Ons</source>
        <translation>الملحقات</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>الأمثلة</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>العروض التوضيحية</translation>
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
        <translation>جهات خارجية</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>المعرفة</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Offline Docs</source>
        <translation>المستندات دون اتصال</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Private Support</source>
        <translation>الدعم الخاص</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>الخيارات العامة</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <source>Corvane %1 is now available for download! See what&apos;s new in our &lt;a href=&quot;devlog&quot;&gt;devlog&lt;/a&gt;</source>
        <translation>Corvane %1 متاح الآن للتنزيل! اطّلع على الجديد في &lt;a href=&quot;devlog&quot;&gt;مدونة التطوير&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <source>hotfix</source>
        <translation>إصلاح عاجل</translation>
    </message>
    <message>
        <source>is now available</source>
        <translation>متاح الآن</translation>
    </message>
    <message>
        <source>INSTALL NEW VERSION</source>
        <translation>تثبيت النسخة الجديدة</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ما الجديد</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <source>NO ASSETS</source>
        <translation>لا توجد أصول</translation>
    </message>
    <message>
        <source>You don&apos;t have any assets yet.</source>
        <translation>ليست لديك أي أصول بعد.</translation>
    </message>
    <message>
        <source>You can get new assets in </source>
        <translation>يمكنك الحصول على أصول جديدة من </translation>
    </message>
    <message>
        <source>Asset Store</source>
        <translation>متجر الأصول</translation>
    </message>
    <message>
        <source>: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>: انقر زر GET في موقع متجر الأصول وسيصبح الأصل المختار متاحًا في هذا التبويب للتنزيل والاستخدام.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>مسار التخزين</translation>
    </message>
    <message>
        <source>Select storage path</source>
        <translation>اختر مسار التخزين</translation>
    </message>
    <message>
        <source>Show Welcome Screen</source>
        <translation>إظهار شاشة الترحيب</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>الإغلاق إلى علبة النظام</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>Qt Path</source>
        <translation>مسار Qt</translation>
    </message>
    <message>
        <source>Select Qt folder</source>
        <translation>اختر مجلد Qt</translation>
    </message>
    <message>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>خيارات الفيديو الافتراضية</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>تصحيح الفيديو</translation>
    </message>
    <message>
        <source>Offscreen</source>
        <translation>خارج الشاشة</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>Stereo 3D</source>
        <translation>العرض المجسم ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>The desktop has no system tray to close to.</source>
        <translation>لا يحتوي سطح المكتب على علبة نظام يمكن الإغلاق إليها.</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>PackageDetail</name>
    <message>
        <source>Version</source>
        <translation>النسخة</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>OPEN FOLDER</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>متطلبات النظام</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>COPY AS PROJECT</source>
        <translation>نسخ كمشروع</translation>
    </message>
</context>
<context>
    <name>PackagePickerDialog</name>
    <message>
        <source>AVAILABLE</source>
        <translation>المتاحة</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>Pk</name>
    <message>
        <source>Required at least %1 of free space.</source>
        <translation>يلزم توفر %1 على الأقل من المساحة الحرة.</translation>
    </message>
    <message>
        <source>Target installation folder is unavailable.</source>
        <translation>مجلد التثبيت الهدف غير متاح.</translation>
    </message>
    <message>
        <source>The provided package is already queued.</source>
        <translation>الحزمة المحددة موجودة بالفعل في قائمة الانتظار.</translation>
    </message>
    <message>
        <source>A %1 with the same ID or filepath already exists.</source>
        <translation>يوجد بالفعل %1 بنفس المعرّف أو مسار الملف.</translation>
    </message>
    <message>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>ملف البيان غير موجود أو يتعذّر الوصول إليه. تأكد من وجود الملف ومن امتلاكك الأذونات اللازمة للوصول إليه.</translation>
    </message>
    <message>
        <source>Invalid file format or the file is broken.</source>
        <translation>تنسيق الملف غير صالح أو الملف تالف.</translation>
    </message>
    <message>
        <source>Archive extraction stopped: the archive could not be read (%1)</source>
        <translation>توقف استخراج الأرشيف: تعذرت قراءة الأرشيف (%1)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>no progress</source>
        <translation>لا يوجد تقدم</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>تعطل</translation>
    </message>
    <message>
        <source>This %1 is intended for other Operating System.</source>
        <translation>هذا %1 مخصص لنظام تشغيل آخر.</translation>
    </message>
    <message>
        <source>The connection to the service was lost or timed out. The download goes on when the service can be reached again.</source>
        <translation>انقطع الاتصال بالخدمة أو انتهت مهلته. سيستمر التنزيل عندما يصبح الوصول إلى الخدمة ممكنًا مجددًا.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>تعذر الوصول إلى الخدمة.</translation>
    </message>
    <message>
        <source>The archive could not be written to the disk.</source>
        <translation>تعذرت كتابة الأرشيف على القرص.</translation>
    </message>
    <message>
        <source>The service answered the download with the error %1.</source>
        <translation>ردّت الخدمة على التنزيل بالخطأ %1.</translation>
    </message>
    <message>
        <source>The service sent something other than the archive (such as a web page).</source>
        <translation>أرسلت الخدمة شيئًا غير الأرشيف (مثل صفحة ويب).</translation>
    </message>
    <message>
        <source>The sign-in has expired. Sign in again to go on.</source>
        <translation>انتهت صلاحية تسجيل الدخول. سجّل الدخول مجددًا للمتابعة.</translation>
    </message>
    <message>
        <source>The service refused the download (%1).</source>
        <translation>رفضت الخدمة التنزيل (%1).</translation>
    </message>
    <message>
        <source>The service refused the download: %1</source>
        <translation>رفضت الخدمة التنزيل: %1</translation>
    </message>
    <message>
        <source>The downloaded archive is damaged or incomplete and could not be unpacked.</source>
        <translation>الأرشيف الذي تم تنزيله تالف أو غير مكتمل وتعذر فك ضغطه.</translation>
    </message>
    <message>
        <source>The service could not be reached, or the connection was lost, at each of %1 automatic retries. Install the package again to start over.</source>
        <translation>تعذّر الوصول إلى الخدمة، أو انقطع الاتصال، في كل محاولة من %1 محاولات إعادة تلقائية. ثبّت الحزمة مجددًا للبدء من جديد.</translation>
    </message>
    <message>
        <source>The downloaded archive has %1 bytes, but the catalogue gives %2 bytes for it. It was removed without being unpacked.</source>
        <translation>يحتوي الأرشيف الذي تم تنزيله على %1 بايت، لكن الكتالوج يذكر %2 بايت له. تمت إزالته دون فك ضغطه.</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <source>Plugins</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <source>Required by %1</source>
        <translation>مطلوب من قبل %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>Pr::StepFailure</name>
    <message>
        <source>Can&apos;t open file (%1)</source>
        <translation>تعذّر فتح الملف (%1)</translation>
    </message>
    <message>
        <source>File writing error(%1)</source>
        <translation>خطأ في كتابة الملف (%1)</translation>
    </message>
    <message>
        <source>Folder could not be made (%1)</source>
        <translation>تعذّر إنشاء المجلد (%1)</translation>
    </message>
    <message>
        <source>Path outside the project folder refused: %1</source>
        <translation>رُفض مسار خارج مجلد المشروع: %1</translation>
    </message>
    <message>
        <source>Copying failed: %1 (%2 =&gt; %3)</source>
        <translation>فشل النسخ: %1 (%2 =&gt; %3)</translation>
    </message>
    <message>
        <source>Source directory isn&apos;t found (%1)</source>
        <translation>لم يُعثر على المجلد المصدر (%1)</translation>
    </message>
    <message>
        <source>Destination directory isn&apos;t available (%1)</source>
        <translation>مجلد الوجهة غير متاح (%1)</translation>
    </message>
    <message>
        <source>Packer could not be started: %1</source>
        <translation>تعذّر تشغيل أداة الحزم: %1</translation>
    </message>
    <message>
        <source>Setting XML attribute failed filepath: %1, attribute: %2, value: %3, description: %4</source>
        <translation>فشل تعيين سمة XML، الملف: %1، السمة: %2، القيمة: %3، الوصف: %4</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <source>Select project folder</source>
        <translation>اختر مجلد المشروع</translation>
    </message>
    <message>
        <source>Cross-OS Project</source>
        <translation>مشروع متعدد أنظمة التشغيل</translation>
    </message>
    <message>
        <source>This project is configured for multiple operating systems.</source>
        <translation>تم تكوين هذا المشروع لأنظمة تشغيل متعددة.</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>إزالة دعم تعدد الأنظمة</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>اسم المشروع</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>القالب</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>نظام المكونات</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>مولّد بيئات التشغيل عبر سطر الأوامر</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>أداة البناء عبر سطر الأوامر</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>Varnock Distributed ووضع التشغيل دون واجهة</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>أدوات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>مكوّن المحرر الإضافي من القالب</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>مكوّن المحرك الإضافي من القالب</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>المكونات الإضافية</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ProjectDelegate</name>
    <message>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;ملفات مهمة في المشروع مفقودة.&lt;/b&gt;&lt;br&gt;لاستعادتها، اختر إصدار SDK المناسب في نافذة &lt;b&gt;تهيئة المشروع&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Make Cross-OS</source>
        <translation>جعله متعدد الأنظمة</translation>
    </message>
    <message>
        <source>Upgrade Cross-OS</source>
        <translation>ترقية متعددة الأنظمة</translation>
    </message>
    <message>
        <source>Open Editor</source>
        <translation>فتح المحرر</translation>
    </message>
    <message>
        <source>Open Code IDE</source>
        <translation>فتح بيئة التطوير</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>يمكن ترقية المشروع. ننصح بعمل نسخة احتياطية قبل ترقية المشروع، لأنه لا يمكن التراجع عن الترقية.</translation>
    </message>
    <message>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>تم إنشاء هذا المشروع على نظام تشغيل مختلف. فعّل الدعم متعدد الأنظمة لبنائه وتشغيله هنا.</translation>
    </message>
    <message>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>يتطلب هذا المشروع متعدد الأنظمة ترقية لنظام التشغيل الحالي قبل أن يعمل.</translation>
    </message>
    <message>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>التهيئة والترقية</translation>
    </message>
    <message>
        <source>MAKE CROSS-OS</source>
        <translation>جعله متعدد الأنظمة</translation>
    </message>
    <message>
        <source>UPGRADE CROSS-OS</source>
        <translation>ترقية متعددة الأنظمة</translation>
    </message>
    <message>
        <source>FOREIGN OS</source>
        <translation>نظام تشغيل آخر</translation>
    </message>
    <message>
        <source>UPDATE NEEDED</source>
        <translation>يلزم التحديث</translation>
    </message>
    <message>
        <source>CROSS-OS</source>
        <translation>متعدد الأنظمة</translation>
    </message>
    <message>
        <source>SDK not installed</source>
        <translation>حزمة SDK غير مثبتة</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No suitable SDKs</source>
        <translation>لا توجد حزم SDK مناسبة</translation>
    </message>
    <message>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>ليس لديك حزم SDK مناسبة لترقية المشروع</translation>
    </message>
    <message>
        <source>Other OS Needs Upgrade</source>
        <translation>يحتاج النظام الآخر إلى ترقية</translation>
    </message>
    <message>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>تم تحديث ملفات نظام التشغيل هذا. افتح المشروع على نظام التشغيل الآخر لمزامنة ملفاته وتحديثها.</translation>
    </message>
    <message>
        <source>CREATE NEW</source>
        <translation>إنشاء جديد</translation>
    </message>
    <message>
        <source>ADD EXISTING</source>
        <translation>إضافة موجود</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Default IDE</source>
        <translation>بيئة التطوير الافتراضية</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصصة</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <source>Development</source>
        <translation>تطوير</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>إصدار</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>أحادية</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>مزدوجة</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>جارٍ إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Creating Project</source>
        <translation>جارٍ إنشاء المشروع</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>جارٍ إعداد المشروع</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>جارٍ حذف المشروع</translation>
    </message>
</context>
<context>
    <name>RegionComboBox</name>
    <message>
        <source>Download Server</source>
        <translation>خادم التنزيل</translation>
    </message>
</context>
<context>
    <name>ReinstallDialog</name>
    <message>
        <source>Reinstall samples</source>
        <translation>إعادة تثبيت العينات</translation>
    </message>
    <message>
        <source>You are about to remove the sample files and reinstall them.</source>
        <translation>أنت على وشك إزالة ملفات العينات وإعادة تثبيتها.</translation>
    </message>
    <message>
        <source> What should be done with your existing sample project?</source>
        <translation> ماذا يجب أن يحدث لمشروع العينات الحالي؟</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>اختر مجلد التثبيت</translation>
    </message>
    <message>
        <source>Samples installation path</source>
        <translation>مسار تثبيت العينات</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <source>Remove Cross-OS Support?</source>
        <translation>هل تريد إزالة دعم أنظمة التشغيل المتعددة؟</translation>
    </message>
    <message>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>سيؤدي هذا إلى إزالة الملفات الثنائية لنظام التشغيل الآخر وتحويل المشروع إلى تكوين لنظام تشغيل واحد. سيتم الاحتفاظ بملفات نظام التشغيل الحالي. يمكنك إعادة تفعيل دعم أنظمة التشغيل المتعددة لاحقًا.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>إزالة دعم تعدد الأنظمة</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <source>Delete Project</source>
        <translation>حذف المشروع</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&apos;Delete All&apos;&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;Keep Data&apos;&lt;/b&gt;  deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data/%project_name%/ folder and its contents&lt;/li&gt;&lt;li&gt;source/ folder and its contents&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;حذف الكل&apos;&lt;/b&gt; يحذف مجلد المشروع وكل محتوياته نهائياً.&lt;/p&gt;&lt;p&gt;&lt;b&gt;&apos;الاحتفاظ بالبيانات&apos;&lt;/b&gt;  يحذف كل ملفات المشروع باستثناء:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;المجلد ⁦data/%project_name%/⁩ ومحتوياته&lt;/li&gt;&lt;li&gt;المجلد ⁦source/⁩ ومحتوياته&lt;/li&gt;&lt;li&gt;الملفات التي أنشأها المستخدم&lt;/li&gt;&lt;li&gt;الملفات التي عدّلها المستخدم&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>DELETE ALL</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>KEEP DATA</source>
        <translation>الاحتفاظ بالبيانات</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Project &lt;b&gt;%1&lt;/b&gt; in %2</source>
        <translation>المشروع &lt;b&gt;%1&lt;/b&gt; في %2</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <source>UPGRADE SDK</source>
        <translation>ترقية SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <source>Customize Corvane Editor Options</source>
        <translation>تخصيص خيارات محرر Corvane</translation>
    </message>
    <message>
        <source>Additional arguments</source>
        <translation>وسائط إضافية</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>تفعيل Microprofile</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>تذكّر</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <source>Customize Code Options</source>
        <translation>تخصيص خيارات الشيفرة</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>المحرر</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>الملف التنفيذي</translation>
    </message>
    <message>
        <source>Select IDE</source>
        <translation>اختر بيئة التطوير</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>$(Folder) — Project folder path (e.g., %1)</source>
        <translation>$(Folder) — مسار مجلد المشروع (مثلاً %1)</translation>
    </message>
    <message>
        <source>$(File) — IDE project file path (e.g., %1)</source>
        <translation>$(File) — مسار ملف مشروع بيئة التطوير (مثلاً %1)</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>تذكّر</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <source>Customize Run Options</source>
        <translation>تخصيص خيارات التشغيل</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <source>Microprofile Enabled</source>
        <translation>تفعيل Microprofile</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>الملف التنفيذي</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>تذكّر</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <source>Samples are not currently installed.&lt;br/&gt;To view and edit them, click the &lt;b&gt;INSTALL&lt;/b&gt; button above.</source>
        <translation>العينات غير مثبتة حاليًا.&lt;br/&gt;لعرضها وتحريرها، انقر على زر &lt;b&gt;التثبيت&lt;/b&gt; أعلاه.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Edit in Editor</source>
        <translation>تحرير في المحرر</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>فتح المصدر</translation>
    </message>
</context>
<context>
    <name>SampleListElement</name>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Edit Content</source>
        <translation>تحرير المحتوى</translation>
    </message>
    <message>
        <source>Edit in IDE</source>
        <translation>تحرير في بيئة التطوير</translation>
    </message>
</context>
<context>
    <name>SampleView</name>
    <message>
        <source>DEMOS</source>
        <translation>العروض التوضيحية</translation>
    </message>
    <message>
        <source>See the power of CORVANE in various demos showcasing different technology features.</source>
        <translation>شاهد قوة CORVANE في عروض توضيحية متنوعة تبرز ميزات تقنية مختلفة.</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>البرمجة النصية</translation>
    </message>
    <message>
        <source>500+ samples in CorvaneScript covering virtually every feature in the engine</source>
        <translation>أكثر من 500 مثال بلغة CorvaneScript تغطي تقريبًا كل ميزة في المحرك</translation>
    </message>
    <message>
        <source>C++ API</source>
        <translation>واجهة C++ البرمجية</translation>
    </message>
    <message>
        <source>C++ API usage examples.</source>
        <translation>أمثلة على استخدام واجهة C++ البرمجية.</translation>
    </message>
    <message>
        <source>C# API</source>
        <translation>واجهة C# البرمجية</translation>
    </message>
    <message>
        <source>C# API usage examples.</source>
        <translation>أمثلة على استخدام واجهة C# البرمجية.</translation>
    </message>
    <message>
        <source>3RD PARTY</source>
        <translation>جهات خارجية</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.</source>
        <translation>أمثلة تكامل توضح كيفية تشغيل CORVANE مع منصات وأنظمة خارجية متنوعة.</translation>
    </message>
</context>
<context>
    <name>SamplesPackGridView</name>
    <message>
        <source>3RD PARTY</source>
        <translation>جهات خارجية</translation>
    </message>
    <message>
        <source>Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.</source>
        <translation>عينات تكامل توضح كيفية تشغيل Corvane مع مختلف المنصات والأنظمة الخارجية.</translation>
    </message>
    <message>
        <source>Samples are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>لم تعد العينات متاحة لإصدار SDK هذا (&lt;b&gt;%1&lt;/b&gt;). قم بالترقية إلى &lt;b&gt;%2&lt;/b&gt; أو اختر SDK آخر.</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>تثبيت حزمة العينات كمشروع</translation>
    </message>
    <message>
        <source>SAMPLES PROJECT</source>
        <translation>مشروع العينات</translation>
    </message>
    <message>
        <source>REINSTALL</source>
        <translation>إعادة التثبيت</translation>
    </message>
    <message>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>عرض المصادر على GITHUB</translation>
    </message>
</context>
<context>
    <name>SdkDelegate</name>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>تعيين كافتراضي</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>SdkInfoItem</name>
    <message>
        <source>Default SDK:</source>
        <translation>SDK الافتراضي:</translation>
    </message>
</context>
<context>
    <name>SdkView</name>
    <message>
        <source>Select SDK folder</source>
        <translation>اختر مجلد SDK</translation>
    </message>
    <message>
        <source>ADD SDK</source>
        <translation>إضافة SDK</translation>
    </message>
</context>
<context>
    <name>SignUpStep1</name>
    <message>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;إدخال غير صالح&lt;/b&gt;&lt;br/&gt;تأكد من أن القيمة أقل من 50 حرفًا ولا تحتوي إلا على أحرف أو أرقام أو &apos;-&apos; أو &apos;_&apos; أو &apos;.&apos; أو مسافات.</translation>
    </message>
    <message>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;بيانات الاعتماد غير صالحة&lt;/b&gt;&lt;br/&gt;تأكد من صحة البريد الإلكتروني ومن أن كلمة المرور تحتوي على 6 رموز على الأقل.</translation>
    </message>
    <message>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>يجب عليك تأكيد قبول شروط اتفاقية الترخيص وسياسة الخصوصية! حدّد الخيار المقابل لإكمال التسجيل.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <source>Auto-detect...</source>
        <translation>الكشف التلقائي...</translation>
    </message>
    <message>
        <source>I agree to receive information about CORVANE updates</source>
        <translation>أوافق على تلقي معلومات حول تحديثات CORVANE</translation>
    </message>
    <message>
        <source>I confirm that I read and agree with </source>
        <translation>أؤكد أنني قرأت ووافقت على </translation>
    </message>
    <message>
        <source>the Privacy Policy Terms</source>
        <translation>شروط سياسة الخصوصية</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>لديك حساب بالفعل؟</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>SignUpStep2</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Enter verification code</source>
        <translation>أدخل رمز التحقق</translation>
    </message>
    <message>
        <source>Please check &lt;b&gt;%1&lt;/b&gt; inbox for a verification message. If you can&apos;t find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:</source>
        <translation>يُرجى التحقق من صندوق الوارد في &lt;b&gt;%1&lt;/b&gt; بحثًا عن رسالة التحقق. إذا لم تجدها، فتحقق من مجلد البريد العشوائي. انقر على الرابط في البريد الإلكتروني، أو أدخل هنا رمز التحقق الوارد فيه:</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Haven&apos;t received the email?</source>
        <translation>لم تستلم البريد الإلكتروني؟</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>إعادة الإرسال</translation>
    </message>
</context>
<context>
    <name>SignUpSuccess</name>
    <message>
        <source>Email is verified</source>
        <translation>تم التحقق من البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Congratulations! Now you can sign in and start using CORVANE SDK.</source>
        <translation>تهانينا! يمكنك الآن تسجيل الدخول والبدء في استخدام CORVANE SDK.</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>العمل دون اتصال</translation>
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
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>الوثائق</translation>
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
        <translation>بايت</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>ك.ب</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.ب</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ج.ب</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ت.ب</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ب.ب</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 بايت</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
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
        <translation>فتح SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>تصغير إلى علبة النظام</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>إنهاء SDK Quillane</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <source>Creating Project</source>
        <translation>جارٍ إنشاء المشروع</translation>
    </message>
    <message>
        <source>Configuring Project</source>
        <translation>جارٍ تكوين المشروع</translation>
    </message>
    <message>
        <source>Removing Project</source>
        <translation>جارٍ إزالة المشروع</translation>
    </message>
    <message>
        <source>Backing Up Project</source>
        <translation>جارٍ نسخ المشروع احتياطيًا</translation>
    </message>
    <message>
        <source>Upgrading to Cross-OS</source>
        <translation>جارٍ الترقية إلى متعدد الأنظمة</translation>
    </message>
</context>
<context>
    <name>TaskDelegate</name>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>SDK version: %1</source>
        <translation>إصدار SDK: %1</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>إنشاء مشروع</translation>
    </message>
    <message>
        <source>none for your platform</source>
        <translation>لا يوجد لمنصتك</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <source>Create Project from %1</source>
        <translation>إنشاء مشروع من %1</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>اسم المشروع</translation>
    </message>
    <message>
        <source>Select project folder</source>
        <translation>اختر مجلد المشروع</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Select template installation folder</source>
        <translation>اختر مجلد تثبيت القالب</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>مسار تثبيت القالب</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Component System</source>
        <translation>نظام المكونات</translation>
    </message>
    <message>
        <source>Command-line Runtimes Generator</source>
        <translation>مولّد بيئات التشغيل من سطر الأوامر</translation>
    </message>
    <message>
        <source>Command-line Build Tool</source>
        <translation>أداة البناء من سطر الأوامر</translation>
    </message>
    <message>
        <source>Varnock Distributed &amp; Headless Mode</source>
        <translation>وضع Varnock الموزّع وبدون واجهة</translation>
    </message>
    <message>
        <source>Template Editor Plugin</source>
        <translation>إضافة المحرر من القالب</translation>
    </message>
    <message>
        <source>Template Engine Plugin</source>
        <translation>إضافة المحرك من القالب</translation>
    </message>
    <message>
        <source>Plugins (%1)</source>
        <translation>الإضافات (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>سيتم تنزيل %1 (%2) إلى مسار &lt;b&gt;التخزين&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>%1 %2 (%3) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>سيتم تنزيل %1 %2 (%3) إلى &lt;b&gt;مسار تثبيت القالب&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
    <message>
        <source>AI Toolkit</source>
        <translation>أدوات الذكاء الاصطناعي</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <source>NO TEMPLATES</source>
        <translation>لا توجد قوالب</translation>
    </message>
    <message>
        <source>You do not have templates yet.</source>
        <translation>ليست لديك قوالب بعد.</translation>
    </message>
    <message>
        <source>To start working, you can:</source>
        <translation>لبدء العمل، يمكنك:</translation>
    </message>
    <message>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ إضافة قالب موجود من قرصك المحلي (بعد ذلك سيكون متاحًا بسهولة من هنا للاستخدام).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>CREATE PROJECT</source>
        <translation>إنشاء مشروع</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Supported SDK Versions</source>
        <translation>إصدارات SDK المدعومة</translation>
    </message>
    <message>
        <source>Hide Info</source>
        <translation>إخفاء المعلومات</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <source>Download Template</source>
        <translation>تنزيل القالب</translation>
    </message>
    <message>
        <source>Select installation folder</source>
        <translation>اختر مجلد التثبيت</translation>
    </message>
    <message>
        <source>Template Installation Path</source>
        <translation>مسار تثبيت القالب</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>تنزيل</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>لا يمكن أن يكون لإضافتي المحرك والمحرر الاسم نفسه</translation>
    </message>
    <message>
        <source>Plugin name should be a valid identifier</source>
        <translation>يجب أن يكون اسم الإضافة معرّفًا صالحًا</translation>
    </message>
    <message>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>يجب أن يكون مورّد الإضافة معرّفًا صالحًا</translation>
    </message>
    <message>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>لا يمكن أن يطابق اسم إضافتك اسم إضافة نموذجية موجودة</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>اسم الإضافة</translation>
    </message>
    <message>
        <source>Plugin Vendor</source>
        <translation>مورّد الإضافة</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <source>Version manager</source>
        <translation>مدير الإصدارات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
</context>
<context>
    <name>ToolDelegate</name>
    <message>
        <source>Documentation</source>
        <translation>الوثائق</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>UninstallDialog</name>
    <message>
        <source>SDK Upgrade</source>
        <translation>ترقية SDK</translation>
    </message>
    <message>
        <source>SDK Uninstall</source>
        <translation>إلغاء تثبيت SDK</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be upgraded to &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;ستتم ترقية &lt;b&gt;%1&lt;/b&gt; إلى &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; will be removed&lt;/p&gt;</source>
        <translation>&lt;p&gt;ستتم إزالة &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed during the upgrade. </source>
        <translation>&lt;p&gt;&lt;b&gt;تحذير:&lt;/b&gt; ستتم إزالة نسخة SDK الحالية بالكامل أثناء الترقية. </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; The current SDK version will be completely removed. </source>
        <translation>&lt;p&gt;&lt;b&gt;تحذير:&lt;/b&gt; ستتم إزالة نسخة SDK الحالية بالكامل. </translation>
    </message>
    <message>
        <source>Any modifications to its files and structure will be lost.&lt;/p&gt;</source>
        <translation>ستُفقد أي تعديلات على ملفاتها وبنيتها.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you sure you want to continue?&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;هل أنت متأكد من أنك تريد المتابعة؟&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This version may also have installed demo, documentation, and sample projects that are not </source>
        <translation>&lt;p&gt;ربما ثبّتت هذه النسخة أيضًا مشاريع عرض ووثائق ومشاريع أمثلة غير </translation>
    </message>
    <message>
        <source>compatible with the new SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>متوافقة مع SDK الجديد وقد تبقى على القرص إن لم تُحذف.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>compatible with any other SDK and may remain on disk if not removed.&lt;/p&gt;&lt;br&gt;</source>
        <translation>متوافقة مع أي SDK آخر وقد تبقى على القرص إن لم تُحذف.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Choose how to handle them using the options below:&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;اختر كيفية التعامل معها باستخدام الخيارات أدناه:&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove demo projects and documentation</source>
        <translation>إزالة مشاريع العرض والوثائق</translation>
    </message>
    <message>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>إزالة مشاريع الأمثلة (قد تحتوي على تعديلاتك)</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;These projects use this SDK&lt;/b&gt; and cannot be run or edited until they are configured with another SDK:&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;هذه المشاريع تستخدم حزمة SDK هذه&lt;/b&gt; ولا يمكن تشغيلها أو تحريرها حتى تُهيّأ بحزمة SDK أخرى:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UnsupportedText</name>
    <message>
        <source>&lt;b&gt;SDK QUILLANE 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the </source>
        <translation>&lt;b&gt;لا يدعم SDK Quillane 2 إصدار هذا المشروع&lt;/b&gt;، لذا قد تحدث أخطاء عند تشغيل المشروع. استخدم SDK Quillane 1.9.* أو اتبع </translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>التعليمات</translation>
    </message>
</context>
<context>
    <name>UpdateQuillaneDialog</name>
    <message>
        <source>Install New SDK Quillane Update?</source>
        <translation>هل تريد تثبيت تحديث SDK Quillane الجديد؟</translation>
    </message>
    <message>
        <source>The new SDK Quillane version required for flawless running of the latest SDK version</source>
        <translation>إصدار SDK Quillane الجديد مطلوب لتشغيل أحدث إصدار من SDK دون مشاكل</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Manage Account</source>
        <translation>إدارة الحساب</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Float</source>
        <translation>أحادية</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>مزدوجة</translation>
    </message>
    <message>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>لا يمكن أن يحمل مكوّنا المحرك والمحرر الاسم نفسه</translation>
    </message>
    <message>
        <source>Float Precision</source>
        <translation>دقة أحادية</translation>
    </message>
    <message>
        <source>Double Precision</source>
        <translation>دقة مزدوجة</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
</context>
<context>
    <name>VersionNotSupportedPopup</name>
    <message>
        <source>Incompatible SDK Version</source>
        <translation>إصدار SDK غير متوافق</translation>
    </message>
    <message>
        <source>The SDK Quillane version does not match the SDK version in use. This may lead to unstable or unexpected behavior.</source>
        <translation>إصدار SDK Quillane لا يتوافق مع إصدار SDK المستخدم. قد يؤدي ذلك إلى سلوك غير مستقر أو غير متوقع.</translation>
    </message>
    <message>
        <source>UPDATE SDK QUILLANE</source>
        <translation>تحديث SDK QUILLANE</translation>
    </message>
    <message>
        <source>PROCEED ANYWAY (NOT RECOMMENDED)</source>
        <translation>المتابعة على أي حال (غير مستحسن)</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>System</source>
        <translation>دقة النظام</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>شاشة واحدة</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطل</translation>
    </message>
    <message>
        <source>%1 (Experimental)</source>
        <translation>%1 (تجريبي)</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <source>Welcome to Corvane</source>
        <translation>مرحبًا بك في Corvane</translation>
    </message>
    <message>
        <source>You&apos;re about to download SDK and start developing your application.</source>
        <translation>أنت على وشك تنزيل SDK والبدء في تطوير تطبيقك.</translation>
    </message>
    <message>
        <source>What else you can do:</source>
        <translation>ما يمكنك فعله أيضًا:</translation>
    </message>
    <message>
        <source>Watch the </source>
        <translation>شاهد </translation>
    </message>
    <message>
        <source>video tutorial</source>
        <translation>الفيديو التعليمي</translation>
    </message>
    <message>
        <source> on how to &lt;b&gt;use SDK Quillane&lt;/b&gt;.</source>
        <translation> حول &lt;b&gt;كيفية استخدام SDK Quillane&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Check out &lt;b&gt;Samples&lt;/b&gt; and learn something new.</source>
        <translation>اطّلع على &lt;b&gt;الأمثلة&lt;/b&gt; وتعلّم شيئًا جديدًا.</translation>
    </message>
    <message>
        <source>Adjust storage path, graphics settings and video mode in &lt;b&gt;Options menu&lt;/b&gt;.</source>
        <translation>اضبط مسار التخزين وإعدادات الرسومات ووضع الفيديو من &lt;b&gt;قائمة الخيارات&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use assets from &lt;b&gt;Add-Ons&lt;/b&gt; in your projects.</source>
        <translation>استخدم الأصول من &lt;b&gt;الملحقات&lt;/b&gt; في مشاريعك.</translation>
    </message>
    <message>
        <source>Read the </source>
        <translation>اقرأ </translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>الوثائق</translation>
    </message>
    <message>
        <source>List of </source>
        <translation>ستُرشدك قائمة </translation>
    </message>
    <message>
        <source>video tutorials</source>
        <translation>الفيديوهات التعليمية</translation>
    </message>
    <message>
        <source> will guide you through the main aspects of the technology.</source>
        <translation> عبر الجوانب الرئيسية للتقنية.</translation>
    </message>
    <message>
        <source>Search the </source>
        <translation>ابحث في </translation>
    </message>
    <message>
        <source>forum</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source> to find answers to your questions.</source>
        <translation> للعثور على إجابات لأسئلتك.</translation>
    </message>
    <message>
        <source>Join our </source>
        <translation>انضم إلى </translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>خادم Discord</translation>
    </message>
    <message>
        <source> to discuss in real-time what&apos;s important for you.</source>
        <translation> الخاص بنا لمناقشة ما يهمك في الوقت الفعلي.</translation>
    </message>
    <message>
        <source>START CREATING</source>
        <translation>ابدأ الإنشاء</translation>
    </message>
    <message>
        <source>Do not show this screen in the future</source>
        <translation>عدم إظهار هذه الشاشة مستقبلاً</translation>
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
