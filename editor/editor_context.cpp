/*
 * Keeps one editor context, constructed on the first call.
 */
#include "editor/editor_context.h"

EditorContext& editor_context() {
    static EditorContext context;
    return context;
}
