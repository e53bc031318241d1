/*
 * Turns XML text into a tree of elements and back. GLib's streaming parser calls the handlers of
 * kParser as it meets tags and text, and they keep a stack of open elements. Each end tag moves
 * the finished element into the one below it, so the root ends up under the nameless bottom entry,
 * where Parse picks it up.
 */
#include "engine/base/xml.h"

#include <glib.h>

#include <memory>

#include "engine/base/strings.h"

namespace qm {
namespace {

// The elements that are open, outermost first, under a nameless one that collects the roots.
using OpenElements = std::vector<XmlElement>;

constexpr GMarkupParser kParser{
    .start_element =
        [](GMarkupParseContext*, const gchar* name, const gchar** keys, const gchar** values, gpointer open,
           GError**) {
            XmlElement& element = static_cast<OpenElements*>(open)->emplace_back(XmlElement{name});
            for (; *keys != nullptr; ++keys, ++values) element.attributes[*keys] = *values;
        },
    .end_element =
        [](GMarkupParseContext*, const gchar*, gpointer state, GError**) {
            OpenElements& open = *static_cast<OpenElements*>(state);
            // Drops the indentation between child tags. A leaf keeps its blank text, since a lone
            // space may be its data.
            if (!open.back().children.empty() && IsBlank(open.back().text)) open.back().text.clear();
            // The nameless bottom entry makes sure that even a root has a parent at this index.
            open[open.size() - 2].children.push_back(std::move(open.back()));
            open.pop_back();
        },
    .text = [](GMarkupParseContext*, const gchar* text, gsize length, gpointer open,
               GError**) { static_cast<OpenElements*>(open)->back().text.append(text, length); },
    .passthrough = nullptr,
    .error = nullptr,
};

std::string Escape(const std::string& text) {
    return std::unique_ptr<gchar, decltype(&g_free)>(g_markup_escape_text(text.c_str(), -1), g_free).get();
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    OpenElements open(1);
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr),
        g_markup_parse_context_free);
    // An empty view may hold a null pointer, which GLib does not take.
    const bool wellFormed =
        !document.empty() &&
        g_markup_parse_context_parse(context.get(), document.data(), std::ssize(document), nullptr) &&
        g_markup_parse_context_end_parse(context.get(), nullptr);
    if (!wellFormed || open.front().children.size() != 1) Fail("the text is not a well-formed XML document");
    return std::move(open.front().children.front());
}

std::string XmlElement::ToText() const {
    std::string xml = '<' + name;
    for (const auto& [key, value] : attributes) xml += fmt::format(" {}=\"{}\"", key, Escape(value));
    // Text goes before all children, wherever it stood between them in a parsed document.
    xml += '>' + Escape(text);
    for (const XmlElement& child : children) xml += child.ToText();
    return xml + fmt::format("</{}>", name);
}

}  // namespace qm
