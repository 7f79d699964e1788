#pragma once

#include <QString>

namespace tulva::platform {

// A plug-in library loaded by file name, as the host loads ours.
class PluginLibrary {
public:
    explicit PluginLibrary(const QString& path); // throws Error when it cannot be loaded
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    void* symbol(const char* name) const; // nullptr when the library does not export it
    template <typename F> F function(const char* name) const { return reinterpret_cast<F>(symbol(name)); }
    const QString& path() const { return path_; }

private:
    QString path_;
    void* handle_;
};

} // namespace tulva::platform
