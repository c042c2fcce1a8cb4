#include "app/GameApp.h"

// The SDK's own process entry finds this one instance and calls its main.
GameApp zorvexApp;
