#pragma once

namespace foundation {

// A poll-style period timer: Call() is true once the game time has passed the due moment, and re-arms it.
// Due checks read the scaled game time (so timers stop during pauses); `fixedTime` only makes the next
// due moment count from the physics clock. The base never re-arms by itself.
class CooldownTimer {
public:
    bool fixedTime = false;
    float nextTime = 0.f;

    virtual ~CooldownTimer() = default;

    bool CanCall() const;
    bool Call();
    virtual void ResetNextTime() {}
    void SetNextTime(float time) { nextTime = time; }
    float GetTimeLeft() const;
    // The physics clock when fixedTime, else the game time.
    float CurrentTime() const;
};

}  // namespace foundation
