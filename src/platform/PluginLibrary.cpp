// A plug-in library loaded by file name, as the host loads ours.
#include "platform/PluginLibrary.h"

#include "platform/Error.h"

#include <dlfcn.h>

namespace tulva::platform {

PluginLibrary::PluginLibrary(const QString& path) : path_(path)
{
    // RTLD_LOCAL: each library keeps its own copy of the frame (its globals, its data module).
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw Error(QStringLiteral("Não foi possível carregar %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
}

PluginLibrary::~PluginLibrary()
{
    if (handle_) dlclose(handle_);
}

void* PluginLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

} // namespace tulva::platform
