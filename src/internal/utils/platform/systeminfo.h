#pragma once

#include <QString>
#include <QtGlobal>

namespace Utils {

// The machine facts the usage statistics report, behind one interface so that tests can read
// them from fixture files.
class ISystemInfo
{
public:
    virtual ~ISystemInfo() = default;
    // Logical processors; 0 when unknown.
    virtual quint32 processorCount() const = 0;
    // Total physical memory in bytes; 0 when unknown.
    virtual quint64 totalMemory() const = 0;
    // The processor's brand text as the processor names itself, not trimmed; empty when unknown.
    virtual QString processorBrand() const = 0;
};

// The running machine. On Linux `root` replaces "/" for the files read (tests).
class SystemInfo final : public ISystemInfo
{
public:
    explicit SystemInfo(QString root = QStringLiteral("/"));

    quint32 processorCount() const override;
    quint64 totalMemory() const override;
    QString processorBrand() const override;

private:
    QString root_;
};

// The brand from the CPUID brand-string leaves; nothing where CPUID is not available.
bool cpuidBrand(QString* brand);

// Linux: the first "model name" of <root>/proc/cpuinfo; empty when there is none.
QString cpuInfoModelName(const QString& root);

} // namespace Utils
