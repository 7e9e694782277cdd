/*
 * Builds the full address of each server operation once, so that later lookups by `RequestType`
 * are plain array reads. `Configure` reads four base addresses from the settings, joins them with
 * the fixed paths of `kEndpoints` and writes the results into the static strings of
 * `GameConstant`. Until it has run, those strings and the `GAME_URLS` entries are empty; running
 * it again overwrites them all.
 */
#include "core/net/GameConstant.h"

#include <string_view>

#include "engine/app/Settings.h"

namespace {

enum class Host { Api, Tournament, Payment, SecondPayment };

// The path starts with a slash because `Base` has stripped the one at the end of the address.
struct Endpoint {
    Host host;
    const char* path;
};

// In RequestType order.
constexpr Endpoint kEndpoints[kRequestTypeCount] = {
    {Host::Api, "/signUp"},
    {Host::Api, "/login"},
    {Host::Api, "/OtpVerify"},
    {Host::Api, "/resendOtp"},
    {Host::Api, "/resendOtp"},
    {Host::Api, "/updateDevice"},
    {Host::Api, "/updateProfile"},
    {Host::Api, "/changePassword"},
    {Host::Payment, "/index.php/Kyc/getKyc"},
    {Host::Payment, "/index.php/Kyc/addKyc"},
    {Host::Api, "/transition"},
    {Host::Api, "/purchaseDice"},
    {Host::Api, "/getRoomDetails"},
    {Host::Api, "/updateplayerProgress"},
    {Host::Api, "/getplayerProgress"},
    {Host::Api, "/support"},
    {Host::Api, "/getItems"},
    {Host::SecondPayment, "/PhpApis/index.php/Withdraw/addWithdrawAmount"},
    {Host::Payment, "/Withdraw/addWithdrawAmount"},
    {Host::Api, "/getadminPercent"},
    {Host::Api, "/leaderboard"},
    {Host::Api, "/getGameVersion"},
    {Host::Api, "/getMaintainance"},
    {Host::Api, "/updateProfile"},
    {Host::Api, "/updateReferToBalance"},
    {Host::Api, "/getCoupons"},
    {Host::Api, "/getSpinPrices"},
    {Host::Api, "/addSpinWheel"},
    {Host::Api, "/getSettings"},
    {Host::Api, "/myReferrRecord"},
    {Host::Api, "/getGameHistory"},
    {Host::Api, "/myWithdrawalHistory"},
    {Host::Tournament, "/getTournaments"},
    {Host::Tournament, "/getTournamentListByUserId"},
    {Host::Tournament, "/tournamentRegistration"},
    {Host::Tournament, "/tournamentUnRegistration"},
    {Host::Tournament, "/getTournamentUsers"},
    {Host::Tournament, "/getCurrentTime"},
    {Host::Tournament, "/getWinLossTourHistory"},
};

// A base address without its trailing slash, so that appended paths never double it.
std::string Base(const engine::Settings& settings, const char* key) {
    // Strips every trailing slash, so "host//" gives "host"; an empty setting stays empty and
    // leaves the bare path as the address.
    std::string base = settings.GetString(key);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace

void GameConstant::Configure(const engine::Settings& settings) {
    const std::string api = Base(settings, "apiBaseUrl");
    const std::string tournament = Base(settings, "tournamentBaseUrl");
    const std::string payment = Base(settings, "paymentBaseUrl");
    const std::string secondPayment = Base(settings, "secondPaymentBaseUrl");

    // The page, match server and image addresses are stored exactly as set; a trailing slash
    // stays.
    GAME_PORTAL_URL = settings.GetString("gamePortalUrl");
    PRIVACY_POLICY_URL = settings.GetString("privacyPolicyUrl");
    TERMS_AND_CONDITIONS_URL = settings.GetString("termsUrl");
    BASE_URL = BASE_URL1 = api;
    TOURNAMENT_BASE_URL = tournament;
    SOCKET_BASE_URL = settings.GetString("matchServerUrl");
    BASE_URL_img = settings.GetString("imageBaseUrl");
    // The pay addresses mix two hosts: these first two are on the second payment host, the UPI
    // page on the first. Both pay pages keep their closing slash.
    PAYMENT_BASE_URL = secondPayment + "/PhpApis/index.php";
    PAYTM_PAYMENT_URL = secondPayment + "/PhpApis/Register/pay/";
    UPI_PAYMENT_URL = payment + "/index.php/Register/payupi/";

    for (int i = 0; i < kRequestTypeCount; ++i) {
        const Endpoint& e = kEndpoints[i];
        // The last branch takes whatever the three tests leave, so a new `Host` value needs its
        // own test here or it gets the second payment address.
        const std::string& base = e.host == Host::Api          ? api
                                  : e.host == Host::Tournament ? tournament
                                  : e.host == Host::Payment    ? payment
                                                               : secondPayment;
        // Row 8 (`GetKycDetails`) is on the payment host: with a payment setting of "host/" the
        // entry becomes "host/index.php/Kyc/getKyc".
        GAME_URLS[i] = base + e.path;
    }
}
