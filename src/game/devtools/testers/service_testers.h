#pragma once

#include "engine/scene/component.h"

// Each of these drives one service by hand. A button does nothing until start-up has finished.

namespace pellowin {

class Button;

/// Shows a rewarded ad that rewards nothing.
class AdsTester final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Button> button;
};

/// Plays a piece of music or a sound as it starts.
class AudioTester final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("playMusic", playMusic); }

private:
    void OnStart() override;

    bool playMusic = false;
};

/// A button for trying out an analytics event. It sends none.
class AnalyticTester final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    Ref<Button> button;
};

/// Buys a product with an ad.
class ProductTester final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Button> button;
};

/// Schedules a notification a few seconds ahead.
class NotifAll final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Button> test;
};

/// Completes every tutorial objective.
class TutorialCompleteTest final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Button> test;
};

}  // namespace pellowin
