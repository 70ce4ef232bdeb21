#include "screens/SaveWarning.h"

#include "engine/SaveStatus.h"
#include "engine/Translate.h"
#include "ui/MessageManager.h"

namespace zellora {

std::string SaveWarning::MessageFor(const std::string& reason) {
    return reason.empty() ? eng::Tr("Progress cannot be saved")
                          : eng::Fill(eng::Tr("Progress cannot be saved: {0}"), {reason});
}

void SaveWarning::Start() {
    _listener = eng::SaveStatus::AddFailureListener(
        [](const std::string& reason) { MessageManager::ShowMessage(MessageFor(reason)); });
    // A save that failed while the scene was being built had no one to show it.
    if (eng::SaveStatus::Failing()) MessageManager::ShowMessage(MessageFor(eng::SaveStatus::LastReason()));
}

void SaveWarning::OnDestroy() {
    if (_listener) eng::SaveStatus::RemoveListener(_listener);
    _listener = 0;
}

}  // namespace zellora
