/*
 * Runs a WMI query over COM and turns each result object into one line of text. queryWmi opens a
 * WmiConnection for the single call, starts the query, then pulls objects one at a time and has
 * wmiRowText join their properties. Each failing step maps to its own error code, and the
 * connection's destructor undoes however many steps had succeeded. COM is initialized and released
 * on the calling thread, so the connection has to stay on it.
 */
#include "utils/platform/wmi.h"

#include "base/softassert.h"

#define _WIN32_DCOM
#include <comdef.h>
#include <wbemidl.h>
#include <windows.h>

namespace Utils {

namespace {

// How long one Next may wait for the service: a WMI that never answers must not hold a job-queue
// thread for good (the program waits for an idle queue before it quits).
constexpr long nextTimeoutMs = 30000;

const CLSID clsidWbemLocator
    = { 0x4590F811, 0x1D3A, 0x11D0, { 0x89, 0x1F, 0x00, 0xAA, 0x00, 0x4B, 0x2E, 0x24 } };
const IID iidWbemLocator
    = { 0xDC12A687, 0x737F, 0x11CF, { 0x88, 0x4D, 0x00, 0xAA, 0x00, 0x4B, 0x2E, 0x24 } };

// The caller owns the result and frees it with SysFreeString. The cast works because QString and
// OLECHAR both use 16-bit units here.
BSTR toBstr(const char* text)
{
    return SysAllocString(reinterpret_cast<const OLECHAR*>(QString::fromLocal8Bit(text).utf16()));
}

} // namespace

// The connection of one call: services object and the outcome of the connection steps.
class WmiConnection
{
public:
    WmiConnection() = default;
    WmiConnection(const WmiConnection&) = delete;
    WmiConnection& operator=(const WmiConnection&) = delete;
    ~WmiConnection()
    {
        // The services pointer has to be released while COM is still initialized, hence before
        // CoUninitialize.
        if (services_)
            services_->Release();
        if (comInitialized_)
            CoUninitialize();
    }

    // Returns 0 or the code of the step that failed; services() is usable only after 0. To be
    // called once per object, since a second call would overwrite the pointer held.
    int connect()
    {
        HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // The thread already belongs to a multithreaded apartment, so that mode is joined instead.
        if (hr == RPC_E_CHANGED_MODE)
            hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        if (FAILED(hr))
            return error_ = WmiInitFailed;
        // S_FALSE, for a thread already initialized, is a success too and also needs its matching
        // CoUninitialize.
        comInitialized_ = true;

        IWbemLocator* locator = nullptr;
        hr = CoCreateInstance(clsidWbemLocator, nullptr, CLSCTX_INPROC_SERVER, iidWbemLocator,
                              reinterpret_cast<LPVOID*>(&locator));
        if (FAILED(hr) || !locator)
            return error_ = WmiLocatorFailed;

        BSTR ns = SysAllocString(L"ROOT\\CIMV2");
        hr = locator->ConnectServer(ns, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &services_);
        SysFreeString(ns);
        locator->Release();
        if (FAILED(hr) || !services_)
            return error_ = WmiConnectFailed;

        // WMI acts under the caller's identity, so the proxy must allow impersonation before the
        // first query goes through it.
        hr = CoSetProxyBlanket(services_, RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                               RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr,
                               EOAC_NONE);
        if (FAILED(hr))
            return error_ = WmiSecurityFailed;
        return error_ = 0;
    }

    IWbemServices* services() const { return services_; }
    int error() const { return error_; }

private:
    IWbemServices* services_ = nullptr;
    bool comInitialized_ = false;
    int error_ = 0;
};

// The text of one result object, or 108 when a property cannot be read.
tl::expected<QString, int> wmiRowText(IWbemClassObject* object,
                                      const QVector<const char*>& properties, const char* separator)
{
    QString text;
    bool first = true;
    for (const char* property : properties) {
        VARIANT value;
        VariantInit(&value);
        BSTR name = toBstr(property);
        const HRESULT hr = object->Get(name, 0, &value, nullptr, nullptr);
        SysFreeString(name);
        if (FAILED(hr))
            return tl::make_unexpected(int(WmiGetFailed));
        // A flag, not a test for empty text, decides on the separator: with a null first value and
        // "B" second, the row still reads separator, then "B".
        if (!first)
            text += QString::fromLocal8Bit(separator);
        first = false;
        switch (value.vt) {
        case VT_NULL:
            break;
        case VT_I4:
            // WMI delivers unsigned 32-bit properties as signed VT_I4; the cast turns -1048576
            // back into 4293918720.
            text += QString::number(quint32(value.lVal));
            break;
        case VT_BSTR:
            text += QString::fromWCharArray(value.bstrVal, int(SysStringLen(value.bstrVal)));
            break;
        default:
            SOFT_ASSERT(false, );
            break;
        }
        VariantClear(&value);
    }
    return text;
}

tl::expected<QStringList, int> queryWmi(const char* query, const QVector<const char*>& properties,
                                        const char* separator)
{
    WmiConnection connection;
    if (const int error = connection.connect())
        return tl::make_unexpected(error);

    IEnumWbemClassObject* enumerator = nullptr;
    BSTR language = toBstr("WQL");
    BSTR text = toBstr(query);
    // With WBEM_FLAG_RETURN_IMMEDIATELY the call does not wait for results, so errors in running
    // the query can first show up in Next.
    HRESULT hr = connection.services()->ExecQuery(
        language, text, WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
        &enumerator);
    SysFreeString(text);
    SysFreeString(language);
    if (FAILED(hr) || !enumerator)
        return tl::make_unexpected(int(WmiQueryFailed));

    QStringList rows;
    int error = 0;
    for (;;) {
        IWbemClassObject* object = nullptr;
        ULONG returned = 0;
        hr = enumerator->Next(nextTimeoutMs, 1, &object, &returned);
        // WBEM_S_TIMEDOUT is a success code that FAILED does not catch; unchecked, it would pass
        // for the end of the results.
        if (FAILED(hr) || hr == WBEM_S_TIMEDOUT) {
            if (object)
                object->Release();
            error = WmiNextFailed;
            break;
        }
        if (returned == 0 || !object)
            break;
        const tl::expected<QString, int> row = wmiRowText(object, properties, separator);
        // The row holds its own copy of the text, so the object can go before the outcome is
        // examined.
        object->Release();
        if (!row) {
            error = row.error();
            break;
        }
        rows.append(*row);
    }
    enumerator->Release();
    // An error partway discards the rows gathered so far; callers get the complete list or a code,
    // and an empty list when nothing matched.
    if (error)
        return tl::make_unexpected(error);
    return rows;
}

} // namespace Utils
