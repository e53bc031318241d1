#pragma once

#include "engine/assets/source.h"

namespace qm {

// Turns a template or asset as it is written (with "base", exposed names and dotted keys) into a plain
// document. docs/content.md describes the rules.
Json Expand(const Source& written);

// Lays a written fragment over an expanded document.
void Overlay(Json& document, const Source& patch);

bool IsAssetDocument(const Json& document);
bool IsComponentKey(std::string_view key);

}  // namespace qm
