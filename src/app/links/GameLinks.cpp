/*
 * Installs one live object for each of the eleven link types, giving the game's seams their real
 * targets. The calls share no state here.
 */
#include "app/links/GameLinks.h"

#include "app/links/LiveBoardLinks.h"
#include "app/links/LiveFriendsLinks.h"
#include "app/links/LiveInGameLinks.h"
#include "app/links/LiveManagerLinks.h"
#include "app/links/LiveMatchEndLinks.h"
#include "app/links/LiveMatchSyncLinks.h"
#include "app/links/LiveMenuLinks.h"
#include "app/links/LiveResumeProbeLinks.h"
#include "app/links/LiveSocketLinks.h"
#include "app/links/LiveTableIdLinks.h"
#include "app/links/LiveWaitingRoomLinks.h"

namespace {

// One live object per seam for the run, made on first use.
template <class Live>
void InstallOnce() {
    // Each instantiation has its own static, built on the first call and kept until the program
    // exits, so the installed reference stays valid. A repeated call passes the same object again.
    static Live live;
    Live::Install(live);
}

}  // namespace

void GameLinks::Install() {
    InstallOnce<LiveManagerLinks>();
    InstallOnce<LiveMenuLinks>();
    InstallOnce<LiveBoardLinks>();
    InstallOnce<LiveInGameLinks>();
    InstallOnce<LiveMatchEndLinks>();
    InstallOnce<LiveMatchSyncLinks>();
    InstallOnce<LiveSocketLinks>();
    InstallOnce<LiveWaitingRoomLinks>();
    InstallOnce<LiveFriendsLinks>();
    InstallOnce<LiveResumeProbeLinks>();
    InstallOnce<LiveTableIdLinks>();
}
