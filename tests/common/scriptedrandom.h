// A random source for tests, shared by the engine's and the windows' tests.
#pragma once

#include "generation.h"

#include <deque>
#include <initializer_list>

// Draws the scripted values first, then random ones, so a test can choose the circuit
// type (first draw, 0 series, 1 parallel) and the given-value case (second draw, case - 1).
class TScriptedRandom final : public rlc::TRandomSource {
public:
    explicit TScriptedRandom(std::deque<int> script = {}) : script_(std::move(script)) {}
    void push(std::initializer_list<int> draws) { script_.insert(script_.end(), draws); }
    int Draw(int n) override
    {
        if (script_.empty())
            return fallback_.Draw(n);
        const int value = script_.front();
        script_.pop_front();
        return value % n;
    }

private:
    std::deque<int> script_;
    rlc::TStdRandomSource fallback_{12345};
};
