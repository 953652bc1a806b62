/*
 * Carries out a script, one command a line. RunScript skips blank lines and those that start with
 * #, and hands each other line to Interpreter::Run, which looks up its first word and calls the
 * function for it. That function takes its arguments off the same ScriptLine and has to leave it
 * empty, or Run fails. Failures travel as exceptions, get the line number added in RunScript and
 * end the script there.
 */
#include "playtest/script.h"

#include <istream>
#include <map>
#include <ostream>

#include "core/json.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/game_view.h"
#include "playtest/monkey.h"
#include "playtest/profile_query.h"
#include "playtest/script_line.h"

namespace pellowin {
namespace {

/// Carries out the lines of a script: one function for each first word.
class Interpreter {
public:
    Interpreter(Playtester& tester, std::ostream& out) : tester(tester), out(out) {}

    // Takes its own copy of the line, since the words are used up as they are read.
    void Run(ScriptLine line) {
        using Command = void (Interpreter::*)(ScriptLine&);
        static const std::map<std::string_view, Command> kCommands{
            {"ads", &Interpreter::Ads},
            {"advance-clock", &Interpreter::AdvanceClock},
            {"allow-error", &Interpreter::AllowError},
            {"autoplay", &Interpreter::Autoplay},
            {"background", &Interpreter::Send<BackgroundEvent>},
            {"check-texts", &Interpreter::CheckTexts},
            {"drag", &Interpreter::Drag},
            {"expect", &Interpreter::Expect},
            {"fingers", &Interpreter::Fingers},
            {"foreground", &Interpreter::Send<ForegroundEvent>},
            {"given", &Interpreter::Given},
            {"key", &Interpreter::Key},
            {"monkey", &Interpreter::Monkey},
            {"network", &Interpreter::Network},
            {"print", &Interpreter::Print},
            {"repeat", &Interpreter::Repeat},
            {"restart", &Interpreter::Restart},
            {"shot", &Interpreter::Shot},
            {"tap", &Interpreter::Tap},
            {"type", &Interpreter::Type},
            {"wait", &Interpreter::Wait},
            {"wait-for", &Interpreter::WaitFor},
        };
        (this->*Choose(kCommands, line))(line);
        // Checked after the command has run: "restart now" quits the game and then fails, as "now"
        // was left over.
        if (!line.IsEmpty()) throw PlaytestFailure(fmt::format("\"{}\" is too much", line.TakeRest()));
    }

private:
    /// What the line's next word stands for.
    template <class Meaning>
    static Meaning Choose(const std::map<std::string_view, Meaning>& words, ScriptLine& line) {
        const std::string_view word = line.TakeWord();
        if (const auto found = words.find(word); found != words.end()) return found->second;
        std::string known;
        for (const auto& [name, meaning] : words) known.append(" ").append(name);
        throw PlaytestFailure(fmt::format("\"{}\" is none of:{}", word, known));
    }

    void Given(ScriptLine& line) {
        if (line.TakeIf("tutorial-done")) return tester.Given("TutorialProfile", FinishedTutorialJson());
        const std::string_view key = line.TakeWord();
        tester.Given(key, std::string(line.TakeRest()));
    }

    void AllowError(ScriptLine& line) { tester.AllowError(std::string(line.TakeRest())); }

    void Repeat(ScriptLine& line) {
        // Each round runs a fresh copy, and the repeated command can itself be a repeat: 3 times 2
        // gives 6 runs. With a count of zero the rest is not even checked.
        const int count = line.TakeWholeNumber();
        const ScriptLine repeated(line.TakeRest());
        for (int i = 0; i < count; ++i) Run(repeated);
    }

    // The game stays down until a later command needs it, so the clock or the network can be
    // changed in between.
    void Restart(ScriptLine&) { tester.Quit(); }

    void Wait(ScriptLine& line) { tester.Wait(line.TakeNumber()); }

    void WaitFor(ScriptLine& line) {
        using Test = bool (*)(Playtester&, std::string_view);
        // The event and log tests see what was heard since the last wait that succeeded. "gone"
        // also holds for an object that has not appeared yet.
        static const std::map<std::string_view, Test> kTests{
            {"screen", [](Playtester&, std::string_view name) { return IsShowingScreen(name); }},
            {"popup", [](Playtester&, std::string_view name) { return IsShowingPopup(name); }},
            {"event", [](Playtester& tester, std::string_view key) { return tester.HeardEvent(key); }},
            {"log", [](Playtester& tester, std::string_view text) { return tester.HeardLog(text); }},
            {"object", [](Playtester&, std::string_view path) { return FindActive(path) != nullptr; }},
            {"gone", [](Playtester&, std::string_view path) { return FindActive(path) == nullptr; }},
            {"text", [](Playtester&, std::string_view text) { return IsShowingText(text); }},
        };
        // Comes off the end first, so that the subject can be all that is left, spaces included:
        // "text Well done within 5" waits up to 5 seconds for "Well done".
        const double patience = line.TakeEnding("within").value_or(Playtester::kUsualPatience);
        const Test test = Choose(kTests, line);
        const std::string_view subject = line.TakeRest();
        tester.WaitUntil([&] { return test(tester, subject); }, subject, patience);
    }

    void Tap(ScriptLine& line) { line.StartsWithNumber() ? tester.Tap(line.TakePoint()) : tester.Tap(line.TakeRest()); }

    /// Each end is a pixel or the path of an object.
    void Drag(ScriptLine& line) {
        // Finding an object reads the scene, so the game has to exist first.
        tester.Start();
        // A path is one word here, unlike in Tap, and the object must be there already, because
        // CenterOf does not wait.
        const auto end = [&] { return line.StartsWithNumber() ? line.TakePoint() : CenterOf(line.TakeWord()); };
        const Vec2 from = end();
        const Vec2 to = end();
        tester.Drag(from, to, line.TakeNumber());
    }

    void Fingers(ScriptLine& line) { tester.Touch(line.TakeWholeNumber()); }
    void Key(ScriptLine& line) { tester.PressKey(std::string(line.TakeRest())); }

    void Type(ScriptLine& line) {
        tester.Send(TextEvent{std::string(line.TakeRest())});
        tester.Step();
    }

    void Monkey(ScriptLine& line) { RunMonkey(tester, line.TakeNumber()); }

    void Autoplay(ScriptLine& line) {
        if (!line.TakeIf("until-level")) throw PlaytestFailure("until-level is missing");
        AutoplayPlan plan{.untilLevel = line.TakeWholeNumber()};
        // The options are read in this fixed order. One out of its place stays in the line, and
        // Run complains about it after the game has been played.
        if (line.TakeIf("max-runs")) plan.maxRuns = line.TakeWholeNumber();
        plan.buysNothing = line.TakeIf("buy-nothing");
        if (line.TakeIf("favour")) {
            plan.favourite = ParseEnum<WeaponName>(line.TakeWord());
            if (!plan.favourite) throw PlaytestFailure("there is no such weapon");
        }
        // The qualified name is needed because the member function hides the free one.
        pellowin::Autoplay(tester, plan, out);
    }

    void Ads(ScriptLine& line) {
        using enum AdConduct;
        tester.SetAdConduct(
            Choose<AdConduct>({{"watch", Watch}, {"skip", Skip}, {"fail", Fail}, {"hang", Hang}}, line));
    }

    void Network(ScriptLine& line) {
        tester.GetDevice().network->online = Choose<bool>({{"on", true}, {"off", false}}, line);
    }

    void AdvanceClock(ScriptLine& line) { tester.AdvanceClock(std::chrono::duration<double>(line.TakeNumber())); }

    // The frame after it lets the game act on the event before the next command.
    template <class Event>
    void Send(ScriptLine&) {
        tester.Send(Event{});
        tester.Step();
    }

    void Expect(ScriptLine& line) {
        tester.WaitForStartUp();
        const std::string_view path = line.TakeWord();
        const std::string_view comparison = line.TakeWord();
        const DataNode actual = ReadProfileMember(path);
        if (!Compare(actual, comparison, line.TakeRest())) throw PlaytestFailure("it is " + PrintJson(actual));
    }

    void CheckTexts(ScriptLine&) {
        tester.Start();
        // Collects the faults of all visible texts before failing, so that one run shows them
        // together.
        std::string faults;
        for (const std::string& fault : TextFaults()) faults += "\n  " + fault;
        if (!faults.empty()) throw PlaytestFailure("these texts are not right:" + faults);
    }

    void Print(ScriptLine& line) {
        tester.WaitForStartUp();
        if (line.TakeIf("buttons")) {
            for (const TappableControl& control : FindTappableControls()) {
                // Prints the path, then left, top, width and height in whole pixels.
                const Rect& area = control.rect;
                out << fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}\n", control.path, area.min.x, area.min.y,
                                   area.Width(), area.Height());
            }
        } else if (line.TakeIf("texts")) {
            for (const VisibleText& text : FindVisibleTexts()) out << text.path << ": " << text.text << '\n';
        } else {
            out << PrintJson(ReadProfileMember(line.TakeWord())) << '\n';
        }
    }

    // Shows the state after the last frame; taking a picture runs none.
    void Shot(ScriptLine& line) { tester.Picture().SavePng(line.TakeRest()); }

    Playtester& tester;
    std::ostream& out;
};

}  // namespace

void RunScript(Playtester& tester, std::istream& script, std::ostream& out) {
    Interpreter interpreter(tester, out);
    std::string text;
    // Counts the skipped lines too, so that the number fits the script file.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            interpreter.Run(ScriptLine(line));
        } catch (const std::exception& failure) {
            // A line can be long, such as a stored profile for "given", so no more than its first
            // 200 characters are quoted.
            throw PlaytestFailure(fmt::format("line {}: {}: {}", number, line.substr(0, 200), failure.what()));
        }
    }
}

}  // namespace pellowin
