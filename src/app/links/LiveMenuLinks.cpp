/*
 * Opens a registration page through the RegistrationManager found on the node the caller supplies.
 */
#include "app/links/LiveMenuLinks.h"

#include "account/RegistrationManager.h"

void LiveMenuLinks::ShowRegistrationPage(engine::Node& registrationScreen, RegistrationScreens page) {
    if (auto* registration = registrationScreen.GetComponent<RegistrationManager>())
        registration->ShowScreen(page);
}
