/*
 * Ties system handles to C++ scope. Owned holds one handle and leaves it to its Traits to say
 * which value means empty and which call frees it; the aliases pair the two for each kind. A
 * handle leaves its owner either through release, which hands it out unfreed, or through reset,
 * which frees it. lookup borrows a module and owns nothing.
 */
#pragma once
// One small owner per kind of system handle: not copyable, movable, freed
// with the call its kind needs.
#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace wd::win32 {

template <class H, class Traits>
class Owned {
public:
    Owned() = default;
    explicit Owned(H h) : h_(h) {}
    ~Owned() { reset(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& o) noexcept : h_(o.release()) {}
    Owned& operator=(Owned&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }

    H get() const { return h_; }
    explicit operator bool() const { return h_ != Traits::null(); }
    H release() { return std::exchange(h_, Traits::null()); }
    void reset(H h = Traits::null()) {
        // The new handle is stored before the old one is freed, because DestroyWindow sends
        // messages whose handlers may read this object again. Passing the handle already held
        // would free it and still keep it.
        H old = std::exchange(h_, h);
        if (old != Traits::null()) Traits::free(old);
    }

private:
    H h_ = Traits::null();
};

struct WindowTraits {
    static HWND null() { return nullptr; }
    // Works only on the thread that created the window.
    static void free(HWND h) { DestroyWindow(h); }
};
struct IconTraits {
    static HICON null() { return nullptr; }
    static void free(HICON h) { DestroyIcon(h); }
};
struct MenuTraits {
    static HMENU null() { return nullptr; }
    static void free(HMENU h) { DestroyMenu(h); }
};
struct KernelTraits {
    static HANDLE null() { return nullptr; }
    static void free(HANDLE h) { CloseHandle(h); }
};
// CreateFile and CreateToolhelp32Snapshot report failure as this value.
struct FileTraits {
    // Null counts as a held handle here, so calls that fail with null belong in Handle instead.
    static HANDLE null() { return INVALID_HANDLE_VALUE; }
    static void free(HANDLE h) { CloseHandle(h); }
};
struct ModuleTraits {
    static HMODULE null() { return nullptr; }
    static void free(HMODULE h) { FreeLibrary(h); }
};
template <class G>
struct GdiTraits {
    static G null() { return nullptr; }
    // Deselect the object from its device context before this runs, or DeleteObject fails.
    static void free(G h) { DeleteObject(h); }
};
struct ImageListTraits {
    static HIMAGELIST null() { return nullptr; }
    static void free(HIMAGELIST h) { ImageList_Destroy(h); }
};

using Window = Owned<HWND, WindowTraits>;
using Icon = Owned<HICON, IconTraits>;
using Menu = Owned<HMENU, MenuTraits>;
using Handle = Owned<HANDLE, KernelTraits>;
using File = Owned<HANDLE, FileTraits>;
using Module = Owned<HMODULE, ModuleTraits>;
using Font = Owned<HFONT, GdiTraits<HFONT>>;
using Brush = Owned<HBRUSH, GdiTraits<HBRUSH>>;
using Pen = Owned<HPEN, GdiTraits<HPEN>>;
using Bitmap = Owned<HBITMAP, GdiTraits<HBITMAP>>;
using Region = Owned<HRGN, GdiTraits<HRGN>>;
using ImageList = Owned<HIMAGELIST, ImageListTraits>;

// A function of a system library that may be missing, looked up once.
template <class Fn>
Fn lookup(HMODULE module, const char* name) {
    // Callers test one result for both a missing library and a missing function.
    if (!module) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace wd::win32
