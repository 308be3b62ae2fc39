#include "game/RegisterGame.h"

void RegisterGameCoreComponents();
void RegisterGameAdsComponents();

void RegisterGameComponents() {
    RegisterGameCoreComponents();
    RegisterGameAdsComponents();
}
