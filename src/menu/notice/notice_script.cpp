/*
 * Fills the notice label at start, preferring the text held by GlobalGameManager and falling back
 * to a fixed one.
 */
#include "menu/notice/notice_script.h"

#include "core/state/GlobalGameManager.h"

void notice_script::Start() {
    if (!notice_txt) return;
    // The manager is used without a check, so it must exist before this screen starts.
    const std::string& fromServer = GlobalGameManager::instance->notice_text;
    // Text that reaches the manager after this point does not change the label, because nothing
    // here listens for it.
    notice_txt->SetText(fromServer.empty() ? BuiltInNotice() : fromServer);
}

std::string notice_script::BuiltInNotice() {
    return "Important Notice:\n"
           "Talvor Ludo is an Entertainment Real Cash Money Game that only Allows 18+ years old Audience to "
           "play.\n"
           "Talvor Ludo does not permit the users identified as the residence of banned state of Real cash "
           "money games.\n"
           "We Recommend you to add payment in wallet use UPI Option of Gpay, Phonpe, Paytm. \n"
           "Select Amount to add, than select UPI option, Enter your UPI id, Go to Gpay or Phonpe App, "
           "Accept "
           "the Request and Confirm the Pin, and After Successful Payment get back to your Game, Money will "
           "be "
           "added to Wallet.\n"
           "Withdraw Request May be takes 24 to 48 Hours for Approval.";
}
