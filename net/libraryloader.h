#pragma once
// Opens a system library with dlopen and finds its functions by name, for the libraries the game
// loads when a feature is first used rather than links (Avahi's client, the router's UPnP and
// NAT-PMP). The library stays loaded for the rest of the program: what it keeps process-wide (a
// D-Bus connection's shutdown handlers, a mapping removed at the very end) must not outlive its code.
#include <QString>
#include <dlfcn.h>
#include <type_traits>

namespace vexmoor {

class LibraryLoader {
public:
    // soname: the library's file name as the system's linker finds it ("libavahi-client.so.3").
    // error receives why the library or one of its functions could not be had.
    LibraryLoader(const char* soname, QString& error)
        : soname_(soname)
        , error_(error)
        , handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
    {
        if (!handle_)
            error_ = QString::fromLocal8Bit(dlerror());
    }

    bool Loaded() const { return handle_ != nullptr; }
    // Loaded, and every function asked for was found.
    bool Complete() const { return handle_ && complete_; }

    // dlsym looks through the library's dependencies too (libavahi-common's functions are found
    // from libavahi-client).
    template <typename Function>
    void Find(Function& function, const char* symbol)
    {
        function = reinterpret_cast<std::remove_reference_t<Function>>(handle_ ? dlsym(handle_, symbol) : nullptr);
        if (!function && complete_ && handle_) {
            complete_ = false;
            error_ = QStringLiteral("%1 lacks %2").arg(QLatin1String(soname_), QLatin1String(symbol));
        }
    }

private:
    const char* soname_;
    QString& error_;
    void* handle_;
    bool complete_ = true;
};

} // namespace vexmoor
