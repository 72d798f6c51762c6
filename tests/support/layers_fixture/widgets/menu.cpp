// A widget that reaches up into the application: the layer check refuses it.
#include "platform/graph.h"
#include "widgets/widgets.h"
#include "app/app.h"
