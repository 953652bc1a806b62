#pragma once

namespace pellowin {

/// The entrance of an object, which the tower plays on a newly built block.
class IStartupAnimation {
public:
    virtual ~IStartupAnimation() = default;

    virtual void Play() = 0;
};

}  // namespace pellowin
