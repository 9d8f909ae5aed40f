/*
 * Assembles the processor's brand text from CPUID on x86 builds; elsewhere, or without the brand
 * leaves, it returns false and leaves the output untouched.
 */
#include "utils/platform/systeminfo.h"

#include <QtGlobal>

#include <cstring>

#if defined(Q_PROCESSOR_X86_64) || defined(Q_PROCESSOR_X86_32)
#if defined(_MSC_VER)
#include <intrin.h>
#else
#include <cpuid.h>
#endif
#define QUILLANE_HAS_CPUID 1
#endif

namespace Utils {

namespace {

#ifdef QUILLANE_HAS_CPUID
void cpuid(unsigned leaf, unsigned regs[4])
{
#if defined(_MSC_VER)
    int r[4];
    __cpuid(r, int(leaf));
    for (int i = 0; i < 4; ++i)
        regs[i] = unsigned(r[i]);
#else
    __cpuid(leaf, regs[0], regs[1], regs[2], regs[3]);
#endif
}
#endif

} // namespace

bool cpuidBrand(QString* brand)
{
#ifdef QUILLANE_HAS_CPUID
    unsigned regs[4] = {};
    // This leaf returns the highest extended leaf in EAX, here regs[0]; the brand needs all three
    // up to 0x80000004.
    cpuid(0x80000000u, regs);
    if (regs[0] < 0x80000004u)
        return false;
    QString text;
    // Three leaves of 16 bytes give at most 48 characters; the 17th byte of block stays zero and
    // ends the string.
    for (unsigned leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
        // Each block is read up to its first zero byte: a short brand pads with zeros.
        char block[17] = {};
        cpuid(leaf, regs);
        std::memcpy(block, regs, 16);
        text += QString::fromLocal8Bit(block);
    }
    *brand = text;
    return true;
#else
    Q_UNUSED(brand);
    return false;
#endif
}

} // namespace Utils
