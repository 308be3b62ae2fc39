#include "game/RegisterGame.h"

void RegisterGameCoreComponents();
void RegisterGameAdsComponents();
void RegisterGameMenuComponents();

void RegisterGameComponents() {
    RegisterGameCoreComponents();
    RegisterGameAdsComponents();
    RegisterGameMenuComponents();
}
