#pragma once
// Form2: the 90-ball ticket sheet. Loading it reads the ticket and card
// stores once per run, behind the splash.
#include "platform/form.h"

namespace tallyhall {

class Application;

class Form2 : public platform::Form {
    Q_OBJECT
public:
    explicit Form2(Application &app);
    // Reads both stores unless they are already read; throws StartupError.
    static void loadStores(Application &app);
};

}  // namespace tallyhall
