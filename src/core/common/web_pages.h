#pragma once
// The maker's web pages that menus, banners and link labels open.
#include <string>

namespace sefirune {

enum class WebPage { Home, OnlineHelp, Download, Donation, BrandingOffer };

// The full address of a page on the configured hosts.
std::string WebPageAddress(WebPage page);

}  // namespace sefirune
