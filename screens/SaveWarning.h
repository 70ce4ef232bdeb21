#pragma once
// Tells the player, with a toast, when their progress stops being saved: once when saving starts
// failing, and again if it fails anew after having worked. The game goes on either way.
#include <string>

#include "engine/Component.h"

namespace zellora {

class SaveWarning : public eng::Component {
public:
    static std::string MessageFor(const std::string& reason);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int _listener = 0;
};

}  // namespace zellora
