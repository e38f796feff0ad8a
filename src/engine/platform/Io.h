// Keeps track of the input and output under way, all of which advances on the main thread. Reach it as Service<Io>().
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

namespace ff {

// A socket or a request. It is known to the world's Io for as long as it lives.
class IoTask {
public:
    IoTask();
    virtual ~IoTask();
    IoTask(const IoTask&) = delete;
    IoTask& operator=(const IoTask&) = delete;

    // Does what can be done without waiting. Never calls the game.
    virtual void Poll() = 0;
    // Whether something has begun that will end by itself.
    virtual bool IsBusy() const = 0;

private:
    std::shared_ptr<std::vector<IoTask*>> _tasks;
};

// Each frame begins by advancing every task and then making the posted calls.
class Io : public Tracked {
public:
    Io();

    // Makes a call at the start of the next frame, which is how an outside service answers.
    void Post(std::function<void()> call);

    bool IsBusy() const;
    // For runs that are faster than real time: blocks until no task is busy. False when the patience ran out first.
    bool Settle(std::chrono::milliseconds patience);

private:
    friend class IoTask;

    void Poll();
    void PollTasks();

    std::shared_ptr<std::vector<IoTask*>> _tasks = std::make_shared<std::vector<IoTask*>>();
    std::vector<std::function<void()>> _posted;
};

}  // namespace ff
