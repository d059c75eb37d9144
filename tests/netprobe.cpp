// Prints whether the update check sees a network connection.
#include "mainwin/UpdateNetwork.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::puts(lc::networkIsConnected() ? "connected" : "not connected");
    return 0;
}
