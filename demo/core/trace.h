// Call trace of a frame: with a sink installed, the effect, draw and layer calls report
// themselves, in order and with their arguments, so a test can compare what a part draws
// with its script. Calls made from inside a reported call (fxEndFrame's own toggle reset,
// the animations an overlay draws) are not reported. Without a sink it costs one test.
#pragma once

#include <cstddef>

// name: the procedure; object: the animation of ifeDraw, else null.
using DemoTraceSink = void (*)(const char* name, const void* object, const double* args, size_t count);
inline DemoTraceSink demoTraceSink = nullptr;
inline int demoTraceDepth = 0;

class DemoTraced {
public:
    template <class... Args>
    DemoTraced(const char* name, const void* object, Args... args) : counted_(demoTraceSink != nullptr)
    {
        if (counted_ && demoTraceDepth++ == 0) {
            const double values[sizeof...(Args) + 1] = {static_cast<double>(args)..., 0.0};
            demoTraceSink(name, object, values, sizeof...(Args));
        }
    }
    ~DemoTraced()
    {
        if (counted_)
            demoTraceDepth--;
    }
    DemoTraced(const DemoTraced&) = delete;
    DemoTraced& operator=(const DemoTraced&) = delete;

private:
    bool counted_;
};
