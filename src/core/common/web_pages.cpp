/*
 * Maps each page to its full address by joining one of the two configured site roots with a fixed
 * path.
 */
#include "common/web_pages.h"

#include "common/site_config.h"

namespace sefirune {

std::string WebPageAddress(WebPage page) {
    // The main root serves home, help and download; the help root serves the donation and branding
    // pages.
    const std::string main(kMainSite);
    const std::string help(kHelpSite);
    switch (page) {
        case WebPage::Home:
            return main;
        case WebPage::OnlineHelp:
            return main + "/zorvane-free-sefirune/zorvane-free-sefirune-help.html";
        case WebPage::Download:
            return main + "/zorvane-free-sefirune/download-zorvane-free-sefirune.html";
        case WebPage::Donation:
            return help + "/donate.html";
        case WebPage::BrandingOffer:
            return help + "/fully-branded.html";
    }
    // Reached only for a value outside the named pages; such a value falls back to the home
    // address.
    return main;
}

}  // namespace sefirune
