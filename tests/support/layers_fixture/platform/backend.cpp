// A backend that reaches into the course: the layer check refuses it.
#include "platform/graph.h"
#include "texts/text_files.h"
