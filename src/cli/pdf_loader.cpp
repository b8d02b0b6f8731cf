// Finds and loads sefirune-pdf.so for `sefirune report --pdf`.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>

#include "pdf_module.h"

namespace sefirune::cli {
namespace {

const PdfModule* loaded = nullptr;

// The folder the running tool is in.
std::string ToolFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string tool(path, static_cast<std::size_t>(length));
    return tool.substr(0, tool.rfind('/'));
}

}  // namespace

const PdfModule* LoadPdfModule(std::string& problem) {
    if (loaded) return loaded;
    // SEFIRUNE_PDF_MODULE: the module's path from the tool's folder.
    const std::string path = ToolFolder() + "/" + SEFIRUNE_PDF_MODULE;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        problem = ::dlerror();
        return nullptr;
    }
    const auto entry =
        reinterpret_cast<decltype(&sefirune_pdf_module)>(::dlsym(module, "sefirune_pdf_module"));
    if (!entry) {
        problem = path + " is not the tool's PDF writer";
        return nullptr;
    }
    loaded = entry();
    return loaded;
}

const PdfModule* LoadedPdfModule() {
    return loaded;
}

}  // namespace sefirune::cli
