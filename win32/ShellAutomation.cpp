// The shell's automation object, called late-bound by method name.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>


#include "Wide.h"
#include "WinPlatform.h"

namespace wd::win32 {

namespace {

constexpr const char* kProgId = "Shell.Application.1";

// Releases a COM interface when the call ends, also on failure.
template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

// Does not return, so callers need nothing after it; the text names the method, the stage that
// failed, the system's message and the code.
[[noreturn]] void fail(const std::string& method, const std::string& what, HRESULT hr) {
    throw AppError(std::string(kProgId) + " " + method + ": " + what + " (" + systemMessage(static_cast<DWORD>(hr)) +
                   ", " + hexCode(static_cast<DWORD>(hr)) + ")");
}

}  // namespace

// COM must already be initialized on the calling thread, since nothing here does it. Each stage
// throws AppError on failure, so the next can rely on its result.
void WinShell::shellAutomation(const std::string& method) {
    CLSID clsid{};
    const std::wstring progId = widen(kProgId);
    HRESULT hr = CLSIDFromProgID(progId.c_str(), &clsid);
    if (FAILED(hr)) fail(method, "not registered", hr);

    Released<IDispatch> shell;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(&shell.p));
    if (FAILED(hr) || !shell.p) fail(method, "cannot be created", hr);

    std::wstring name = widen(method);
    // GetIDsOfNames takes an array of writable strings; the single entry is the method, with no
    // argument names after it.
    LPOLESTR names[1] = {name.data()};
    DISPID id = 0;
    hr = shell.p->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) fail(method, "no such method", hr);

    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO error{};
    UINT badArgument = 0;
    hr = shell.p->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &result, &error, &badArgument);
    VariantClear(&result);
    if (hr == DISP_E_EXCEPTION) {
        // The method itself failed: its own description, or its code's text.
        if (error.pfnDeferredFillIn) error.pfnDeferredFillIn(&error);
        std::string description = error.bstrDescription ? narrow(error.bstrDescription) : std::string();
        // The callee fills in either scode or wCode: with scode 0 and wCode 1001 the code becomes
        // 0x000003E9.
        const HRESULT code = error.scode ? error.scode : static_cast<HRESULT>(error.wCode);
        // These strings belong to the caller, and both exits below throw, so they are freed first;
        // SysFreeString accepts null.
        SysFreeString(error.bstrSource);
        SysFreeString(error.bstrDescription);
        SysFreeString(error.bstrHelpFile);
        if (!description.empty()) throw AppError(std::string(kProgId) + " " + method + ": " + description);
        fail(method, "failed", code);
    }
    if (FAILED(hr)) fail(method, "failed", hr);
}

}  // namespace wd::win32
