/*
 * Builds the store link from the settings and hands it to the platform's URL opener. An empty link
 * and a refused one are logged differently but end in the same toast.
 */
#include "services/ReviewPage.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/Log.h"
#include "services/ServiceSettings.h"
#include "ui/MessageManager.h"

namespace zellora {

namespace {

// The identifier goes into a query value: anything but unreserved characters is escaped.
std::string QueryEscape(const std::string& text) {
    // Works byte by byte; the unsigned type keeps the table index within 0-15 for bytes above 127.
    // A space (0x20) becomes "%20".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string ReviewPage::StoreLink() {
    std::string link = ServiceSettings("ReviewPage").String("storeLink", "");
    const std::string placeholder = "{identifier}";
    // The search resumes after the inserted text, so an identifier just filled in is not scanned
    // again.
    for (size_t at = link.find(placeholder); at != std::string::npos; at = link.find(placeholder, at)) {
        std::string id = QueryEscape(eng::Application::Identifier());
        link.replace(at, placeholder.size(), id);
        at += id.size();
    }
    return link;
}

void ReviewPage::OpenStore() {
    std::string link = StoreLink();
    // A missing or non-text setting arrives here as an empty link, which is not passed to the
    // opener.
    if (link.empty()) {
        eng::Log::Error("The store link is not set; the store page is not opened");
    } else if (eng::Application::OpenURL(link)) {
        return;
    } else {
        eng::Log::Warning("The store link " + link + " could not be opened");
    }
    // The player pressed a button and must see why nothing opened.
    if (MessageManager::Find()) MessageManager::ShowMessage(eng::Tr(kNoStoreMessage));
}

}  // namespace zellora
