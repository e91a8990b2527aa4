#pragma once

namespace foundation {

// The callers' twin of CooldownTimer: Call() is true once the game time has passed nextTime, and re-arms.
// The base never re-arms by itself.
class Caller {
public:
    float nextTime = 0.f;

    virtual ~Caller() = default;

    bool CanCall() const;
    bool Call();
    virtual void ResetNextTime() {}
    void SetNextTime(float time) { nextTime = time; }
    float GetTimeLeft() const;
};

}  // namespace foundation
