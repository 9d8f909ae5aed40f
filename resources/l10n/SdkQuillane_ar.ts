<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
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
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>لا يستطيع SDK Quillane استقبال الروابط من عمليات التشغيل اللاحقة: تعذّر فتح قناة النسخة الواحدة (%1).</translation>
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
</TS>
