#pragma once
// What the travel rules tell the screens (stand-in until the game's signal source lands).
namespace sw {
struct TravelNotices {
    void journeyStarted() {}
    void journeyMoved() {}
    void journeyEnded() {}
    void policeStop() {}
    void inspectorNotice() {}
    void stayExpired() {}
    void sentHome() {}
};
inline TravelNotices& travelNotices() {
    static TravelNotices n;
    return n;
}
}  // namespace sw
