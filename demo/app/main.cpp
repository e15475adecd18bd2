// ombrel: the demo's executable.
#include "demo/app/startup.h"

int main(int argc, char** argv)
{
    return DemoMain(argc, argv);
}
