#pragma once
// The problems found in a content tree, one "file: field: problem" line each (Add), in the
// order they were found. Field "(file)" stands for the file as a whole (unreadable, not
// JSON, ...). Loading never stops at the first problem: authors see the whole list.
#include "engine/core/JsonProblems.h"

class ContentProblems : public engine::JsonProblems {
public:
    ContentProblems() : JsonProblems(Keep::All) {}
};
