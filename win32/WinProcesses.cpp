// Processes: Tool Help and PSAPI looked up at run time, starting programs.
#include <windows.h>
#include <tlhelp32.h>

#include "SystemLibrary.h"
#include "Wide.h"
#include "WinPlatform.h"

namespace wd::win32 {

namespace {

// The longest path the system knows (with the \\?\ prefix).
constexpr std::size_t kLongestPath = 32768;

using CreateSnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
using ProcessWalkFn = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32W*);

constexpr DWORD kQueryLimitedInformation = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION

// A process handle for reading names: the limited right where the system
// knows it, the full one on older systems.
Handle openForQuery(DWORD pid) {
    // The limited right, known since Windows Vista, is granted for many processes that refuse the
    // full one, such as elevated ones. Any failure leads to the second try, so a process that has
    // ended fails twice and the handle comes back empty.
    HANDLE h = OpenProcess(kQueryLimitedInformation, FALSE, pid);
    if (!h) h = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid);
    return Handle(h);
}

// "C:\Windows\notepad.exe" has its last slash at index 10, so the result starts at 11:
// "notepad.exe". A name without a slash comes back whole, and a path ending in one gives an empty
// name.
std::wstring fileName(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Walks one Tool Help snapshot of the processes until `visit` says stop.
template <class Visit>
void walkSnapshot(Visit visit) {
    // This takes no reference on kernel32, which stays loaded for the life of the process, so
    // there is nothing to free.
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto createSnapshot = lookup<CreateSnapshotFn>(kernel, "CreateToolhelp32Snapshot");
    auto first = lookup<ProcessWalkFn>(kernel, "Process32FirstW");
    auto next = lookup<ProcessWalkFn>(kernel, "Process32NextW");
    // `visit` is then never called, and the callers return their empty name or list.
    if (!createSnapshot || !first || !next) return;
    // The call reports failure as INVALID_HANDLE_VALUE, not as null, so the wrapper has to count
    // that value as empty.
    File snapshot(createSnapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL ok = first(snapshot.get(), &entry); ok; ok = next(snapshot.get(), &entry))
        if (!visit(entry)) return;
}

// The handle CreateProcess gave, kept until the start's last wait is over.
class HeldProcess final : public StartedProcess {
public:
    explicit HeldProcess(Handle process) : process_(std::move(process)) {}
    // The result is dropped, so the caller cannot tell a program that is ready from one that ran
    // out the time or has no message queue.
    void waitForInputIdle(std::uint32_t ms) override { WaitForInputIdle(process_.get(), ms); }

private:
    Handle process_;
};

}  // namespace

WinProcesses::WinProcesses() {
    queryFullProcessImageName_ =
        lookup<QueryFullProcessImageNameFn>(GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW");
}

ProcessId WinProcesses::currentProcessId() { return GetCurrentProcessId(); }

std::string WinProcesses::snapshotExeName(ProcessId pid) {
    std::string name;
    walkSnapshot([&](const PROCESSENTRY32W& entry) {
        // True means go on to the next process. If none matches, the name stays empty, just as
        // when no snapshot could be taken.
        if (entry.th32ProcessID != pid) return true;
        name = narrow(fileName(entry.szExeFile));
        return false;
    });
    return name;
}

std::vector<ProcessEntry> WinProcesses::snapshotProcesses() {
    std::vector<ProcessEntry> all;
    walkSnapshot([&](const PROCESSENTRY32W& entry) {
        all.push_back({entry.th32ProcessID, narrow(fileName(entry.szExeFile))});
        return true;
    });
    return all;
}

void WinProcesses::loadPsapi() {
    if (psapiLooked_) return;
    psapiLooked_ = true;
    psapi_.reset(LoadSystemLibrary(L"psapi.dll"));
    enumProcesses_ = lookup<EnumProcessesFn>(psapi_.get(), "EnumProcesses");
    enumProcessModules_ = lookup<EnumProcessModulesFn>(psapi_.get(), "EnumProcessModules");
    getModuleFileNameEx_ = lookup<GetModuleFileNameExFn>(psapi_.get(), "GetModuleFileNameExW");
}

bool WinProcesses::psapiAvailable() {
    loadPsapi();
    return enumProcesses_ && enumProcessModules_ && getModuleFileNameEx_;
}

bool WinProcesses::enumProcesses(std::size_t capacity, std::vector<ProcessId>& ids) {
    ids.clear();
    // `ids` is already cleared here, so a failed call never leaves the previous list behind.
    if (!psapiAvailable() || capacity == 0) return false;
    std::vector<DWORD> buffer(capacity);
    DWORD bytes = 0;
    // The function counts in bytes: a capacity of 256 is passed as 1024, and 400 bytes returned
    // mean 100 ids. It does not report a buffer that is too small, so a result of exactly
    // `capacity` ids may be cut short.
    if (!enumProcesses_(buffer.data(), static_cast<DWORD>(capacity * sizeof(DWORD)), &bytes)) return false;
    ids.assign(buffer.begin(), buffer.begin() + bytes / sizeof(DWORD));
    return true;
}

ModuleQuery WinProcesses::firstModulePath(ProcessId pid) {
    if (!psapiAvailable()) return {};
    // Reading the module list takes the right to read the other process's memory as well as the
    // right to query it.
    Handle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
    if (!process) return {};
    HMODULE module = nullptr;
    DWORD needed = 0;
    // There is room for one module only, and the first is the program itself. A larger `needed` is
    // no error here.
    if (!enumProcessModules_(process.get(), &module, sizeof module, &needed) || !module) return {};
    ModuleQuery q;
    // Set before the name is read, so a process that was opened but gave no name differs from one
    // that could not be examined.
    q.opened = true;
    // A path of any length the system allows: the buffer grows until the
    // name fits (a cut name fills it to the last character).
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = getModuleFileNameEx_(process.get(), module, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return q;
        // With 260 characters, a length up to 258 counts as complete, while 259 or 260 may be a
        // cut name and doubles the buffer to 520. Doubling ends at 33280, the first size past the
        // limit, where whatever came back is taken.
        if (n < path.size() - 1 || path.size() >= kLongestPath) {
            q.path = narrow(path.data(), static_cast<int>(n));
            return q;
        }
        path.resize(path.size() * 2);
    }
}

std::string WinProcesses::fullImageName(ProcessId pid) {
    if (!queryFullProcessImageName_) return {};
    Handle process = openForQuery(pid);
    if (!process) return {};
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // Goes in as the buffer's size and comes back as the name's length without the terminator,
        // so it must be set again for each try.
        DWORD size = static_cast<DWORD>(path.size());
        if (queryFullProcessImageName_(process.get(), 0, path.data(), &size))
            return narrow(path.data(), static_cast<int>(size));
        // Only a short buffer is worth another try. The error code has to be read before any other
        // call can replace it.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() >= kLongestPath) return {};
        path.resize(path.size() * 2);
    }
}

StartResult WinProcesses::createProcess(const StartInfo& info) {
    const std::wstring application = widen(info.application);
    std::wstring commandLine = widen(info.commandLine);  // CreateProcessW may write to it
    const std::wstring folder = widen(info.folder);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(info.showCommand);
    // The system only passes these on as defaults: they affect a first window created with
    // CW_USEDEFAULT. A negative left edge survives the cast, since -1280 keeps its bits as
    // 4294966016.
    if (info.usePlacement) {
        si.dwFlags |= STARTF_USESIZE | STARTF_USEPOSITION;
        si.dwX = static_cast<DWORD>(info.placement.left);
        si.dwY = static_cast<DWORD>(info.placement.top);
        si.dwXSize = static_cast<DWORD>(info.placement.width());
        si.dwYSize = static_cast<DWORD>(info.placement.height());
    }
    PROCESS_INFORMATION pi{};
    // Empty strings must become null: without an application the program is taken from the start
    // of the command line, and without a folder it starts in ours. The program inherits no handles
    // and gets the default error mode, not this process's.
    const BOOL ok = CreateProcessW(application.empty() ? nullptr : application.c_str(),
                                   commandLine.empty() ? nullptr : commandLine.data(), nullptr, nullptr, FALSE,
                                   CREATE_DEFAULT_ERROR_MODE, nullptr, folder.empty() ? nullptr : folder.c_str(),
                                   &si, &pi);
    if (!ok) return StartResult{false, GetLastError(), 0, nullptr};
    // Closes the thread's handle on return, while the process handle moves into the result.
    // Closing either does not end the program.
    Handle thread(pi.hThread);
    return StartResult{true, 0, pi.dwProcessId, std::make_unique<HeldProcess>(Handle(pi.hProcess))};
}

void WinProcesses::winExec(const std::string& commandLine) {
    StartInfo info;
    info.commandLine = commandLine;
    info.showCommand = SW_SHOWNORMAL;
    // The result is discarded, which closes the process handle at once and leaves a failed start
    // unreported.
    createProcess(info);
}

std::string WinProcesses::errorText(std::uint32_t code) { return systemMessage(code); }

}  // namespace wd::win32
